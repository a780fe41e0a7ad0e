// The slit shapes of a cellular block as the dialog FrmBlkKsnSL edits them, without widgets:
// the 40 boxes of its four columns read from and written into the five slit records of one
// block (outside side wall, inside side wall, spare, partition across, side wall across).
// The spare record is neither shown nor written.
#pragma once
#include "design/model/dataset.h"

#include <array>
#include <string>

namespace design {

using SlitRecords = std::array<SlitShape, 5>;

inline constexpr int kSlitColumns = 4;
inline constexpr int kSlitRowsPerColumn = 10;
inline constexpr int kSlitBoxes = kSlitColumns * kSlitRowsPerColumn;

// The record of each column: inside side wall, partition across, outside side wall, side
// wall across.
inline constexpr std::array<int, kSlitColumns> kSlitColumnRecord = {1, 3, 0, 4};

// Box 10k + r of column k: row 0 the depth from the top, row 1 the opening height, rows
// 2..9 the widths of cells 1..8; each "0.000".
std::array<std::string, kSlitBoxes> slitBoxTexts(const SlitRecords& records);

// The boxes' values (the numbers they show) into the four records; a record is in use when
// its opening height or a width is above 0.0001.
void storeSlitBoxes(const std::array<std::string, kSlitBoxes>& texts, SlitRecords& records);

}  // namespace design
