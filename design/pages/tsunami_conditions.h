// The rules of the tsunami tab of the wave conditions page, without widgets: the layout of
// the push-wave and pull-wave grids, the rows they are filled with, the summary of the
// water levels beside them, the wall-level labels, and the store of both grids with the
// hidden tsunami load-case switches.
//
// Fields are those of design/model/dataset.h: TsunamiConditions is indexed [tide] or
// [tide][direction] (0 push, 1 pull); the load-case switches are
// ActiveCaseTable::caseSwitch[tide][2][direction].
#pragma once
#include "design/model/dataset.h"
#include "design/pages/port_wave_grids.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace design {

// The six tsunami formulas, by their code.
const std::array<const char*, 6>& tsunamiFormulaNames();
// The name of a code; the empty text for a code outside the list.
std::string tsunamiFormulaName(int code);
// "谷本式", "修正谷本式" and "谷本式(消波被覆時)" work from the amplitude aI.
bool isAmplitudeFormula(std::string_view name);

inline constexpr int kTsunamiRows = 4;  // one per tide level, below the heading row
inline constexpr int kPushColumns = 13;
inline constexpr int kPullColumns = 8;

// One column of a tsunami grid: heading (lines joined by CR LF), width in twips (0: the
// grid's default), choice items joined by "|" ("" none), number pattern ("" none) and hint.
struct TsunamiColumn {
    const char* heading;
    int width;
    const char* choices;
    const char* pattern;
    const char* hint;
};
struct TsunamiGridLayout {
    std::vector<TsunamiColumn> columns;
    std::vector<GridLockRule> locks;
};
const TsunamiGridLayout& pushGridLayout();
const TsunamiGridLayout& pullGridLayout();
inline constexpr int kTsunamiHeadingHeight = 630, kTsunamiRowHeight = 270;

// The row of tide level t, fields joined by TAB in column order.
std::string pushRowText(const DataSet& ds, int t);
std::string pullRowText(const DataSet& ds, int t);

// One row of a summary grid: the acting height and the front and back levels as shown, and
// whether each level lies below the wall bottom (shown red).
struct TsunamiSummaryRow {
    std::string acting, front, back;
    bool frontBelow = false, backBelow = false;
    friend bool operator==(const TsunamiSummaryRow&, const TsunamiSummaryRow&) = default;
};
// From the texts of a push row: the tide level (column 1), the formula (2), aI (3), ηf (4)
// and ηr (5).
TsunamiSummaryRow pushSummaryRow(std::string_view level, std::string_view formula, std::string_view amplitude,
                                 std::string_view frontRise, std::string_view backRise, double wallBottom);
// From the texts of a pull row: the tide level, ηf and ηr; the formula is not consulted.
TsunamiSummaryRow pullSummaryRow(std::string_view level, std::string_view frontRise, std::string_view backRise,
                                 double wallBottom);

inline constexpr std::array<const char*, 3> kSummaryHeadings = {"作用高\r\nη* (m)", "前面水位\r\n(m)",
                                                                "背面水位\r\n(m)"};
// The status-bar hint of a summary grid's column (pull: the pull-wave grid's).
std::string summaryHint(bool pull, int column);

// "壁体天端高 +10.000m" and "壁体底面高  -6.500m".
std::string wallCrestCaption(double crest);
std::string wallBottomCaption(double bottom);

// The hidden switches Chk_gm2(0..7): 0-3 the push cases of tides 0-3, 4-7 the pull cases.
std::array<bool, 8> tsunamiSwitchesOf(const DataSet& ds);

// The cell texts of a grid by row and column.
using CellText = std::function<std::string(int row, int column)>;
// Stores both grids and the switches: formulas by their text (push: an unknown text 5, pull:
// 4), the numbers of every row whatever the formula, the inputs of "谷本式(消波被覆時)" only
// for a row of that formula, the tsunami load cases and the tide levels in use.
void storeTsunamiConditions(const CellText& push, const CellText& pull, const std::array<bool, 8>& switches,
                            DataSet& ds);

// TideLevelTable::inUse of the four tide levels: 1 when any of their six load cases is on.
void deriveTidesInUse(DataSet& ds);

}  // namespace design
