// The results window's records of the last calculation: the header values of VEXRES.DAT and
// one ResultCase per active load case, mapped from the file record of result_file.h. The
// results of all three methods stay side by side ([m]: 0 safety factors, 1 the 2007
// standard, 2 the 2018 standard); the window shows those of the file's method. No Qt.
#pragma once
#include "design/results/result_file.h"

#include <array>
#include <cstdint>

namespace design {

// The results at one check point in one case.
struct ResultCheckPointRow {
    double checkPointX = 0, checkPointLevel = 0;
    std::array<double, kResultMethods> slidingValue{}, slidingLimit{};
    std::array<int16_t, kResultMethods> slidingJudgement{};
    std::array<double, kResultMethods> overturningValue{}, overturningLimit{};
    std::array<int16_t, kResultMethods> overturningJudgement{};
    int16_t backFillFlag = 0;  // 0 none; 1 sliding and overturning; 2 to 4 sliding only; 5 the 2018 kind
    std::array<double, kResultMethods> backFillSlidingValue{}, backFillSlidingLimit{};
    std::array<int16_t, kResultMethods> backFillSlidingJudgement{};
    // Entries 0 and 1 only: the file has no back-fill overturning of the 2018 method.
    std::array<double, kResultMethods> backFillOverturningValue{}, backFillOverturningLimit{};
    std::array<int16_t, kResultMethods> backFillOverturningJudgement{};
    double beforeAnchorSlidingValue = 0, beforeAnchorSlidingLimit = 0;
    double beforeAnchorOverturningValue = 0, beforeAnchorOverturningLimit = 0;
    int16_t anchorFlag = 0;
    int16_t fillFlag = 0;
    std::array<double, kResultMethods> fillValue{}, fillLimit{};
    std::array<int16_t, kResultMethods> fillJudgement{};
    double eccentricity = 0, eccentricityLimit = 0;
    int16_t eccentricityJudgement = 0, eccentricityLimitKind = 0;
};

// The bearing check of one ground section in one case; layers the kind lacks hold zeros.
struct ResultGroundRow {
    int16_t groundKindCode = 0;  // ground kind minus 1: 0 sandy ... 5 rock
    BearingValues sandy, clayey, improved, rock;
    int16_t groundPressureKind = 0;
};

struct ResultCase {
    int16_t tideIndex = 0, caseCode = 0, formulaCode = 0;
    double tideLevel = 0;
    int16_t hasBackFillRows = 0, hasFillRows = 0;
    int16_t anchorUsed = 0;  // 1 when a check point's anchor flag is 1
    std::array<ResultCheckPointRow, kResultCheckPoints> checkPoints{};
    BearingValues bottomReaction;
    std::array<ResultGroundRow, kResultGroundSections> groundRows{};
};

// The window-level values and the records, in the order of the file.
struct ResultCaseSet {
    int16_t resultCheckPointCount = 0, resultGroundSectionCount = 0, resultMethod = 0;
    int16_t eccentricOverturnSwitch = 0;
    int16_t resultCaseCount = 0;
    double rockGroundPresent = 0;  // 1.0 when a ground row of any case is rock
    std::array<ResultCase, kResultCases> cases{};

    // The index of the case of a tide tab and case code, -1 when the file has none.
    int caseIndex(int tab, int caseCode) const;
    // The smallest case code of the tab's cases, -1 when the tab has none.
    int firstCaseCode(int tab) const;
};

ResultCaseSet resultCasesOf(const ResultFile& file);

}  // namespace design
