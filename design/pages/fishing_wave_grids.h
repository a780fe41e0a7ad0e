// The fishing-port wave grids of the wave conditions page, without widgets: the set of the
// older formulas (key "NAMI_B", 10 columns) and the set of the Goda formula of 2015 (key
// "NAMI_C", 15 columns), each with its layout, the rows a build writes from the data set and
// the store of the cells back into it (wave_grids.h has what the sets share).
//
// Older formulas: column 2 the significant wave height, 3 the largest wave height within
// five wave heights seaward (a hidden column whose values pass through), 4 the wave-length
// switch, 5 and 6 period and wave length, 7 and 8 the pressure coefficients α1 and α2, 9 the
// incident angle. The sea-bed level at the wall front (frontGroundLevel) is a common field of
// the page: the limit-state rows and the stored fatigue ranks take it on every store.
//
// Goda formula: column 2 the design wave height, 3 λ0, 4 the wave-length switch, 5 and 6
// period and wave length, 7 the level at position A (depth hb, offshoreGroundLevel), 8 at
// position B (depth h, frontGroundLevel), 9 the incident angle, 10 the source of λ1 to λ3
// (lambdaCalculation), 11 to 13 λ1 to λ3, 14 the equivalent deepwater height Ho'.
//
// The lists show one more, empty entry after their items: the Goda set's wave-length code 2
// and λ-source code 3 show an empty cell and are stored back as the empty text is (1 and 2).
// A code that neither an item nor that entry stands for (in the older set any code but 0
// and 1) also shows an empty cell and is kept while the cell stays as built.
#pragma once
#include "design/model/dataset.h"
#include "design/pages/wave_grids.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace design {

inline constexpr int kOldFishingWaveColumns = 10;
inline constexpr int kGodaWaveColumns = 15;

WaveGridLayout oldFishingGridLayout(int kind);
WaveGridRows oldFishingGridRows(int kind, const DataSet& ds);
// Stores a grid of the older set; the limit-state rows and the fatigue ranks stored take
// the sea-bed level at the wall front of the first tide level, which the common fields have
// stored before.
void storeOldFishingGrid(int kind, const CellText& cell, int dataRows, const KeptCodes& kept, DataSet& ds);

WaveGridLayout godaGridLayout(int kind);
WaveGridRows godaGridRows(int kind, const DataSet& ds);
void storeGodaGrid(int kind, const CellText& cell, int dataRows, const KeptCodes& kept, DataSet& ds);

// The wave-length switch (column 4 of both sets) and the Goda set's λ source (column 10):
// the text of a code (nullopt for a code beyond the list's empty entry) and the code of a
// text.
std::optional<std::string> fishingCodeText(int set, int column, int16_t code);
int16_t fishingTextCode(int column, std::string_view text);

}  // namespace design
