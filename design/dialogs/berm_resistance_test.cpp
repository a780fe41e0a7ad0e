// The rules of the harbour-side berm dialog, by tables: row labels, the texts of a new data
// set, and the store in both entry modes.
#include "design/dialogs/berm_resistance.h"

#include "design/model/defaults.h"

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

// Slots 0 and 2 are in use, the latter with record index 1, which shows that the letter and number
// follow the slot and not the record index. All other slots keep the negative index that marks
// them unused.
TEST(BermResistance, RowLabels) {
    CheckPointTable points{};
    points.records[0].index = 0;
    points.records[0].pointLevel[0] = -5.0;
    points.records[2].index = 1;
    // Has more decimals than the label shows, so the expected 12.346 also covers rounding.
    points.records[2].pointLevel[0] = 12.3456;
    const struct {
        int slot;
        int16_t notation;
        const char* label;
    } cases[] = {
        {0, 0, "a点 ( -5.000m)"}, {0, 1, "Sec.1 ( -5.000m)"},
        {2, 0, "c点 ( 12.346m)"}, {4, 0, "e"},
        {4, 1, "Sec.5"},          {14, 0, "o"},
        {14, 1, "Sec.15"},
    };
    for (const auto& c : cases) EXPECT_EQ(bermRowLabel(points, c.notation, c.slot), c.label) << c.slot;
}

// Ties the default values to their display, then checks the reformatting after an edit: text that
// is no number, a leading blank, and rounding of a negative number.
TEST(BermResistance, NewDataSetTexts) {
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    const BermGridTexts grid = bermGridTexts(ds->berm, ds->checkPoints, 0);
    for (int i = 0; i < kBermRows; ++i)
        for (int c = 1; c < kBermColumns; ++c) EXPECT_EQ(grid[i][c], "0.000");
    const std::array<std::string, 5> dims = {"0.000", "0.000", "2.00", "15.00", "0.50"};
    EXPECT_EQ(bermDimensionTexts(ds->berm), dims);
    EXPECT_EQ(bermDimensionTextAfterEdit("abc", 0), "0.000");
    EXPECT_EQ(bermDimensionTextAfterEdit(" 1.5", 2), "1.50");
    EXPECT_EQ(bermDimensionTextAfterEdit("-2.0004", 1), "-2.000");
}

TEST(BermResistance, StoreInBothEntryModes) {
    // Row i, tide k: PH2max 100 i + 10 k + 1, PV 100 i + 10 k + 2.
    BermGridTexts grid;
    // Every cell gets its own number, so a swapped row, tide or column would show up in the store.
    for (int i = 0; i < kBermRows; ++i) {
        grid[i][0] = "label";
        for (int k = 0; k < kBermTides; ++k) {
            grid[i][2 * k + 1] = std::to_string(100 * i + 10 * k + 1);
            grid[i][2 * k + 2] = std::to_string(100 * i + 10 * k + 2);
        }
    }
    // Column 4 is the PV of tide 1, so this lands in frictionForce[1][3]; column 1 of row 5 lands
    // in maxResistance[0][5].
    grid[3][4] = "abc";
    grid[5][1] = "-7.5";
    const std::array<std::string, 5> dims = {"1.5", "-2", "x", "20", "0.4"};

    BermConditions perTide{};
    // Set beforehand to prove that the store leaves fields outside the dialog alone.
    perTide.bermCheck = 1;
    storeBerm(perTide, 1, 1, dims, grid);
    EXPECT_EQ(perTide.bermCheck, 1);
    EXPECT_EQ(perTide.perTideLevel, 1);
    EXPECT_EQ(perTide.bermKind, 1);
    EXPECT_EQ(perTide.crestWidth, 1.5);
    EXPECT_EQ(perTide.crestLevel, -2);
    EXPECT_EQ(perTide.slopeGradient, 0);
    EXPECT_EQ(perTide.wallFrictionAngle, 20);
    EXPECT_EQ(perTide.loadSharingRatio, 0.4);
    EXPECT_EQ(perTide.maxResistance[0][0], 1);
    EXPECT_EQ(perTide.frictionForce[3][0], 32);
    // Row 14, tide 2: 1400 + 20 + 1.
    EXPECT_EQ(perTide.maxResistance[2][14], 1421);
    EXPECT_EQ(perTide.frictionForce[1][3], 0) << "not a number";
    EXPECT_EQ(perTide.maxResistance[0][5], -7.5);
    EXPECT_EQ(perTide.maxResistance[4][0], 0) << "slot 4 is not a tide of the dialog";

    BermConditions common{};
    storeBerm(common, 0, 0, dims, grid);
    EXPECT_EQ(common.perTideLevel, 0);
    EXPECT_EQ(common.bermKind, 0);
    for (int k = 0; k < kBermTides; ++k) {
        // Row 1 of pair 0 gives 100 + 1 for every tide; a per-tide store would give 111 for tide
        // 1.
        EXPECT_EQ(common.maxResistance[k][1], 101);
        EXPECT_EQ(common.frictionForce[k][1], 102);
        EXPECT_EQ(common.maxResistance[k][14], 1401);
    }
}

}  // namespace
}  // namespace design
