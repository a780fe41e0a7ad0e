// The selection logic of the summary window, without widgets: which record each tide level
// and pattern tab shows, the keys and captions of the tide and pattern tabs, the captions
// of the two column headings, the scroll range of the check points and the layout with and
// without the eccentricity frame.
#pragma once
#include "design/model/dataset.h"
#include "design/results/summary_records.h"

#include <array>
#include <string>
#include <vector>

namespace design {

inline constexpr int kSummaryPatterns = 3;  // records of one tide level at most
inline constexpr double kNoTideLevel = -99999;

// A tab of a strip: its key ("A0" .. "A3", "B0" .. "B2") and caption.
struct SummaryTab {
    std::string key, caption;
    friend bool operator==(const SummaryTab&, const SummaryTab&) = default;
};

// The records of the tide levels: recordByTidePattern[tide][ordinal] (-1 where none) and
// the level of each tide index that has records (kNoTideLevel where none).
struct SummaryTideMap {
    std::array<std::array<int, kSummaryPatterns>, kResultTides> recordByTidePattern{};
    std::array<double, kResultTides> tideTabLevels{};
    int firstTide = kResultTides - 1;  // the lowest tide index with records (3 when none)
};
SummaryTideMap summaryTideMap(const SummaryTable& table);

// "+" for a level of 0 or above, else nothing (the number carries its "-").
std::string levelSignPrefix(double value);
// The tide tabs in tide order: key "A" + index, caption name + sign + "#0.000" + "m".
std::vector<SummaryTab> summaryTideTabs(const SummaryTideMap& map, const TideLevelTable& tides);

// The pattern tabs of a tide level: the title of each case code present (the action's
// short heading, "-", the direction's short title) and tabs of two titles joined by "，".
struct SummaryPatterns {
    std::array<std::string, kResultCaseCodes> caseTabTexts{};
    std::vector<SummaryTab> tabs;
};
SummaryPatterns summaryPatterns(const SummaryTable& table, const SummaryTideMap& map, int tide,
                                const CaseTitleTable& titles);
// The captions of Lbl(6) and Lbl(7) for pattern p: the non-empty case titles 2p and 2p + 1.
std::array<std::string, 2> patternHeadings(const std::array<std::string, kResultCaseCodes>& caseTabTexts, int pattern);

// The maximum of the three scroll bars for n check points; -1 when they are hidden (n <= 3).
int checkPointScrollMaximum(int checkPoints);

// The places (twips) that depend on the eccentricity check.
struct SummaryLayout {
    bool frame2Shown = true;
    int frame3Top = 0;
    std::array<int, 3> stripHeights{};  // Tbs1, Tbs2, Tbs3
    int closeTop = 0, cancelTop = 0;    // cmnClose, Command1
    int windowHeight = 0;
};
SummaryLayout summaryLayout(bool eccentricCheck);

}  // namespace design
