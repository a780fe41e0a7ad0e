// The force grids of the other external forces page, without widgets: their columns
// (name, V, H, X, Y, the passive-resistance and moment switches, MV, MH, four factors and
// one switch per check point), the rows a fill writes from a force table, and the store of
// a grid's cells back into its rows. The grids of the limit-state and trial forces store
// with the same function.
#pragma once
#include "design/model/dataset.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace design {

// Columns 0 (row number) to 13; column 14 + j belongs to check point j.
inline constexpr int kForceColumns = 14;
inline constexpr int kFirstCheckPointColumn = 14;
inline constexpr int kForceGridRows = 20;  // data rows of a grid
inline constexpr int kForceNameCharacters = 20;

inline constexpr std::string_view kOrdinaryForce = "水平力", kPassiveResistance = "受働抵抗";
inline constexpr std::string_view kMomentsComputed = "計算値", kMomentsEntered = "入力値";

struct ForceColumn {
    const char* heading;  // two lines joined by CR LF where the column has two
    int width;            // twips
    const char* pattern;  // number pattern, "" none
    const char* hint;     // "" none
};
const std::array<ForceColumn, kForceColumns>& forceColumns();
// The check-point columns: width, pattern and hint.
inline constexpr int kCheckPointColumnWidth = 270;
inline constexpr std::string_view kCheckPointColumnHint =
    "登録済の各検討点で、1:考慮する or 0:考慮しない を設定して下さい。";

// The captions of the 24 grid frames: the tide name and the case ("H.W.L. 波圧作用時－波の山").
std::string forceFrameCaption(const std::string& tideName, int loadCase);

// The data rows of a grid built from `count` force rows (at most the rows given): fields
// joined by TAB, in column order, with `checkPoints` switch columns. MV and MH show
// `momentDecimals` decimals; without `factors` the four factor columns are left out and the
// switches follow MH.
std::vector<std::string> forceGridRows(std::span<const OtherForceRow> rows, int count, int checkPoints,
                                       int momentDecimals = 3, bool factors = true);

// The grid rows a case needs: `least` (20 on the page), or its row count when that is
// larger, at most the capacity.
int forceGridDataRows(int count, int capacity, int least = kForceGridRows);

// A force name as stored: blanks at either end dropped, characters that CP932 cannot hold
// dropped, at most 20 characters.
std::string storedForceName(std::string_view text);

// The text of a cell (row, column) as the grid shows it.
using ForceCellText = std::function<std::string(int row, int column)>;

// Stores one force grid into its rows: every row given is emptied first (empty name,
// values and switches 0, factors 1), then grid rows 1 to `dataRows` that carry a force (or,
// with "入力値", an entered moment) fill the rows from the first on; `count` becomes their
// number. `columns` is the grid's column count: a check point below `checkPoints` without a
// column stores 0 and makes the result true (a column is missing).
bool storeForceRows(const ForceCellText& cell, int dataRows, int columns, int checkPoints,
                    std::span<OtherForceRow> rows, int16_t& count);

inline constexpr std::string_view kMissingColumnCaption = "確認";
inline constexpr std::string_view kMissingColumnText =
    "検討点追加後、その他外力の設定が行われていません。\nその他外力の検討点考慮SWを確認して下さい。\n"
    "現時点では｢考慮しない｣となります。";

}  // namespace design
