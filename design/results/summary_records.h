// The records of the results summary: per ground section and pattern (up to two load cases
// of one tide level, in slots 0 and 1) every check of the wall, gathered from VEXRES.DAT,
// VEXHSK.DAT and VEXSBL.DAT when the summary window loads, and the readers that fill them.
// Each reader returns the text of its box ("--- ERROR ---", two line breaks, the message)
// when it fails, or the empty text. No Qt.
#pragma once
#include "design/results/eccentric_load_file.h"
#include "design/results/result_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace design {

inline constexpr int kSummarySections = 5;
inline constexpr int kSummaryRecords = 12;
inline constexpr int kSummarySlots = 2;
inline constexpr int kBearingSurfaces = 3;  // the wall bottom and two ground surfaces
inline constexpr int kSlipRows = 3;         // the straight slip and two circular slips

template <class T>
using PerSlot = std::array<T, kSummarySlots>;
template <class T>
using PerPointSlot = std::array<PerSlot<T>, kResultCheckPoints>;
template <class T>
using PerSurfaceSlot = std::array<PerSlot<T>, kBearingSurfaces>;

inline PerPointSlot<int16_t> pointSlotsFilledWith(int16_t v) {
    PerPointSlot<int16_t> a{};
    for (auto& p : a) p.fill(v);
    return a;
}

struct SummaryRecord {
    int16_t tideIndex = 0;
    double tideLevel = 0;
    PerSlot<int16_t> caseCode{-1, -1};  // -1: the slot is empty
    std::array<double, kResultCheckPoints> checkPointLevel{};
    PerPointSlot<double> slidingValue{}, slidingLimit{};
    PerPointSlot<int16_t> slidingJudgement{};
    PerPointSlot<double> overturningValue{}, overturningLimit{};
    PerPointSlot<int16_t> overturningJudgement{};
    PerPointSlot<int16_t> backFillFlag{};
    PerPointSlot<double> backFillSlidingValue{}, backFillSlidingLimit{};
    PerPointSlot<int16_t> backFillSlidingJudgement{};
    PerPointSlot<double> backFillOverturningValue{}, backFillOverturningLimit{};
    PerPointSlot<int16_t> backFillOverturningJudgement{};
    PerPointSlot<int16_t> pullOutFlag{};
    PerPointSlot<double> pullOutValue{}, pullOutLimit{};
    PerPointSlot<int16_t> pullOutJudgement = pointSlotsFilledWith(2);  // 2 until a pull-out row is read
    PerPointSlot<double> eccentricity{}, eccentricityLimit{};
    PerPointSlot<int16_t> eccentricityJudgement{}, eccentricityLimitKind{};
    int16_t bearingSurfaceCount = 0;  // 1: the wall bottom alone; 2 or 3 with ground surfaces
    std::array<double, kBearingSurfaces> bearingSurfaceLevel{};
    PerSurfaceSlot<double> bearingPressure1{}, bearingPressure2{}, bearingWidth{}, bearingAllowable{};
    std::array<std::string, kBearingSurfaces> bearingSurfaceName{}, bearingSurfaceLevelText{};
    int16_t eccentricLoadFlags = 0;  // 1: slot 0 has F and Fa; 2: slot 1 has them
    PerSlot<double> eccentricLoadF{}, eccentricLoadFa{};
    std::string eccentricLoadTitle;
    std::array<PerSlot<double>, kSlipRows> slipFmin{}, slipFa{};
    std::array<std::string, kSlipRows> slipRowCaption{};
    PerSlot<int16_t> groundPressureKind{};  // 1: the composite ground reaction qg
};

// "--- ERROR ---", two line breaks, then the message: the boxes of the summary's files.
inline std::string summaryErrorBox(const std::string& message) { return "--- ERROR ---\n\n" + message; }

// The summary's table and the values its readers set.
struct SummaryTable {
    std::array<std::array<SummaryRecord, kSummaryRecords>, kSummarySections> summaryRecords{};
    int16_t summaryRecordCount = 0;
    int16_t resultCheckPointCount = 0, resultGroundSectionCount = 0;
    int16_t summarySectionCount = 1;  // the sections whose records are filled
    int16_t eccentricOverturnSwitch = 0;
    std::string resultTitle;
    std::array<int16_t, 3> calculationDate{};  // year, month, day (line 2 of VEXHSK.DAT)
    std::array<int16_t, 3> calculationTime{};  // hour, minute, second
    int16_t straightSlipFileRead = 0;          // 1: VEXSBL.DAT read to its end, every line matched

    SummaryRecord& record(int section, int r) {
        return summaryRecords[static_cast<std::size_t>(section)][static_cast<std::size_t>(r)];
    }
    const SummaryRecord& record(int section, int r) const {
        return summaryRecords[static_cast<std::size_t>(section)][static_cast<std::size_t>(r)];
    }
    // The record and slot of section 0 that hold a tide level's case, first by record, then
    // slot 0 before slot 1; false when none does.
    bool findCase(int tide, int caseCode, int& record, int& slot) const;
};

// The box of results that were not calculated by the method now set: their lines of that
// method hold zeros, so no later reader of the summary runs after it.
std::string summaryMethodRefusal();

// Fills a fresh table from a read VEXRES.DAT, taking the result lines of `method` (the data
// set's CalculationMethod). Fails when the file's method is not `method` (its results were
// not made for the method now set) or when its cases pair into more than 12 records.
std::string summaryResultsFrom(SummaryTable& table, const ResultFile& file, int method);
// Reads VEXRES.DAT of the program folder into a fresh table (the missing, damaged and
// mismatch boxes).
std::string readSummaryResults(SummaryTable& table, const std::filesystem::path& folder, int method);

// Adds the eccentric inclined load of each row of VEXHSK.DAT to the record of its case and
// takes the date and time of the calculation. A row whose case no record holds, or whose
// section is not one of the table's, stops it with the mismatch box (earlier rows stay, no
// flags are set).
std::string summaryEccentricLoadsFrom(SummaryTable& table, const EccentricLoadFile& file);
std::string readSummaryEccentricLoads(SummaryTable& table, const std::filesystem::path& folder);

// One line of VEXSBL.DAT: the case and its straight-slip Fmin and Fa.
struct StraightSlipLine {
    int16_t tideIndex = 0, caseCode = 0;
    double fmin = 0, fa = 0;
};
using StraightSlipFileRead = FileRead<std::vector<StraightSlipLine>>;
// Reads the lines of VEXSBL.DAT: groups of four numbers to the end of the file. Damaged: a
// non-number, a file that ends inside a group, more than 24 groups, a tide index outside 0
// to 3 or a case code outside 0 to 5.
StraightSlipFileRead parseStraightSlipFile(const std::vector<std::string>& lines);

// Puts the straight-slip Fmin and Fa of each line into row 0 of the slip entries of its
// case; a line whose case no record holds stops it with the mismatch box. A missing file is
// no failure; straightSlipFileRead is 1 only when every line went in.
std::string summaryStraightSlipFrom(SummaryTable& table, const std::vector<StraightSlipLine>& lines);
std::string readSummaryStraightSlip(SummaryTable& table, const std::filesystem::path& folder);

}  // namespace design
