// The port-standard wave grids of the wave conditions page, without widgets: their layout
// (19 columns, one per wave quantity or switch), the rows that a build writes from the data
// set and the store of the cells back into it. The same layout serves the three kinds of
// grid: the basic design waves (one row per tide level), the limit-state waves (ultimate and
// serviceability at H.W.L. and L.W.L.) and the fatigue waves (up to 25 wave-height ranks).
//
// Columns 8 and 9 are the sea-bed levels at positions A (five significant wave heights
// seaward, the data set's offshoreGroundLevel) and B (the wall front, frontGroundLevel).
#pragma once
#include "design/model/dataset.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace design {

// The kind of wave grid a builder lays out.
enum WaveGridKind : int { kBasicWaves = 0, kLimitStateWaves = 1, kFatigueWaves = 2 };

inline constexpr int kPortWaveColumns = 19;
inline constexpr int kFatigueRanks = 25;
inline constexpr int kHeadingRowHeight = 750;

struct GridLockRule {
    int target, controlling;
    const char* text;
};

// The layout of one grid kind; headings of several lines are joined by CR LF.
struct PortGridLayout {
    int rows = 0;  // the heading row included
    int fixedColumns = 0;
    int dataRowHeight = 0;  // twips
    std::array<std::string, kPortWaveColumns> headings;
    std::array<int, kPortWaveColumns> widths{};         // twips; 0 hides the column
    std::array<std::string, kPortWaveColumns> choices;  // items joined by "|"
    std::array<std::string, kPortWaveColumns> hints;
    std::vector<int> centred;
    std::vector<GridLockRule> locks;
};
PortGridLayout portGridLayout(int kind);

// The texts of the codes of the choice columns (2, 5, 11, 12, 15): "" for a code that none
// stands for. The code of a text: the fallback of the column for a text that is none of
// its items (2 in column 2, 1 in 5, 11 and 15, 0 in 12).
std::string choiceText(int column, int16_t code);
int16_t choiceCode(int column, std::string_view text);

// Codes that no item of their column shows, by (row, column): the build shows an empty
// cell, and the store keeps the code while the cell stays as built.
using KeptCodes = std::map<std::pair<int, int>, int16_t>;

struct PortGridRows {
    std::vector<std::string> rows;  // rows 1 to n: 19 fields joined by TAB
    KeptCodes kept;
    int rankCountCut = 0;  // fatigue: the rank count of the data set when above 25, else 0
};
PortGridRows portGridRows(int kind, const DataSet& ds);

// The text of a cell (row, column) as the grid shows it.
using CellText = std::function<std::string(int row, int column)>;
// Stores the grid of a kind: the basic and limit-state grids their four rows, the fatigue
// grid its `dataRows` ranks (the rank count becomes `dataRows`). Numbers by the leading
// number rule, codes by their texts, whatever the lock rules say.
void storePortGrid(int kind, const CellText& cell, int dataRows, const KeptCodes& kept, DataSet& ds);

}  // namespace design
