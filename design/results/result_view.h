// What the results window shows, without widgets: tab captions, headings, and the texts and
// verdict colours of the cells of its three grids for one case. The window puts them into
// its grids (results_window.h). No Qt.
#pragma once
#include "design/results/result_cases.h"

#include <array>
#include <string>
#include <vector>

namespace design {

// The fore colour a cell gets: kept as it is, or set to black, light blue or light red.
enum class CellColour { Keep, Black, Blue, Red };

struct GridText {
    std::string text;
    CellColour colour = CellColour::Keep;
    friend bool operator==(const GridText&, const GridText&) = default;
};

// The name of a wave-pressure or tsunami formula code, 0 to 15 ("" for 9 and any other code).
std::string formulaName(int formulaCode);
// The caption of tide tab k: the tide level's name, or "潮位" and the letter A to D.
std::string tabCaption(const std::string& tideName, int tab);
// "《" name "時 " sign level "m》": "+" before a level of 0 or more.
std::string tideHeading(const std::string& tideName, double tideLevel);
// The heading of a case; the wave-crest and tsunami-push headings carry the formula name.
std::string caseHeading(int caseCode, int formulaCode);
// The caption of the case button of a case code.
std::string caseButtonCaption(int caseCode);
// The method's name in row 0 of the stability grid ("" for a code other than 0 to 2).
std::string methodName(int method);
// "a", "b", ... with the switch 0, "Sec.1", "Sec.2", ... otherwise.
std::string checkPointLabel(int index, int16_t labelSwitch);
// A limit with two decimals, rounded half away from zero on its three-decimal text
// (1.125 -> "1.13", 1.105 -> "1.11").
std::string limitText(double limit);
// A judgement code as a verdict: 0 "OK" light blue, 1 and 5 "OUT" light red, any other
// "---" black.
GridText verdictCell(int judgement);

// The results the stability grid shows: the plain checks, those with the back-fill
// resistance (`Chk_Zan`) or the pull-out of the cellular fill (`Chk_Snk`).
enum class StabilityView { Plain, BackFill, Fill };

// Columns 0 to 8 (0 to 11 with the eccentricity columns) of the stability grid's row of
// check point `point` in the case.
std::vector<GridText> stabilityRow(const ResultCase& c, int point, int method, StabilityView view,
                                   bool eccentricityColumns, int16_t labelSwitch);

// The wall-bottom grid's row: level, P1, P2, b, allowable toe pressure, verdict.
std::array<GridText, 6> bottomRow(const BearingValues& bottom);

// The bearing grid's rows for the case: per ground section the letter in column 0 and the
// six cells of each block (sandy, clayey, improved and, with rock, the rock block); a layer
// without values gives six empty texts. `shown` tells the blocks filled for a section.
struct BearingRows {
    std::vector<std::vector<GridText>> rows;  // 19 or 25 cells each
    std::array<bool, 4> shown{};
};
BearingRows bearingRows(const ResultCase& c, int sections, bool rock);

// The headings of a bearing block and its six column widths (twips) when shown.
inline constexpr const char* kBearingBlockNames[4] = {"砂質土地盤", "粘性土地盤", "改良地盤", "岩盤"};
inline constexpr const char* kBearingHeadings[6] = {"Level", "反力P1", "反力P2", "幅b", "許容qa", "判定"};
// Each column holds the widest value of its kind at our font: the level "-999.999" (900; the
// form's 720 cut "-20.000"), the reactions and the allowable bearing "9999.999" (960; the
// form's 840 cut a reaction of four digits), the width "999.999" (840).
inline constexpr int kBearingWidths[6] = {900, 960, 960, 840, 960, 540};

}  // namespace design
