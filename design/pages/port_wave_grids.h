// The port-standard wave grids of the wave conditions page, without widgets: their layout
// (19 columns, one per wave quantity or switch), the rows that a build writes from the data
// set and the store of the cells back into it (wave_grids.h has what the three sets share).
//
// Columns 8 and 9 are the sea-bed levels at positions A (five significant wave heights
// seaward, the data set's offshoreGroundLevel) and B (the wall front, frontGroundLevel).
#pragma once
#include "design/model/dataset.h"
#include "design/pages/wave_grids.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace design {

inline constexpr int kPortWaveColumns = 19;

WaveGridLayout portGridLayout(int kind);

// The texts of the codes of the choice columns (2, 5, 11, 12, 15): "" for a code that none
// stands for. The code of a text: the fallback of the column for a text that is none of
// its items (2 in column 2, 1 in 5, 11 and 15, 0 in 12).
std::string choiceText(int column, int16_t code);
int16_t choiceCode(int column, std::string_view text);

WaveGridRows portGridRows(int kind, const DataSet& ds);
void storePortGrid(int kind, const CellText& cell, int dataRows, const KeptCodes& kept, DataSet& ds);

}  // namespace design
