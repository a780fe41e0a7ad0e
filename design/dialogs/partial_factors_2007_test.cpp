// The rules of the 2007 partial-factor dialog, by tables: the boxes that accept input, the
// texts of a new data set's factors, the text after an edit, and the store.
#include "design/dialogs/partial_factors_2007.h"

#include "design/model/defaults.h"

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

H19PartialFactorTable newDataSetFactors() {
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    return ds->h19Factors;
}

TEST(PartialFactors2007, BoxesThatAcceptInput) {
    // Per row, the twelve columns (waves, earthquake, tsunami; each sliding, overturning,
    // bias, bearing): 1 accepts input.
    const char* const rows[kFactorTableRows] = {
        "1000"
        "1000"
        "1000",  // friction: sliding
        "1111"
        "0000"
        "1111",  // PH
        "1110"
        "0000"
        "1110",  // PV
        "1110"
        "0000"
        "1110",  // Pu
        "1110"
        "1100"
        "1110",  // tide level 0
        "1110"
        "1100"
        "1110",  // tide level 1
        "1110"
        "1100"
        "1110",  // tide level 2
        "1110"
        "1100"
        "1110",  // tide level 3
        "1110"
        "1100"
        "1110",  // RC
        "1110"
        "1100"
        "1110",  // NC
        "1110"
        "1100"
        "1110",  // sand
        "1110"
        "1100"
        "1110",  // other
        "0000"
        "1101"
        "0000",  // seismic coefficient
        "0000"
        "0000"
        "1000",  // sliding resistance
        "1100"
        "1100"
        "1100",  // structural analysis
    };
    for (int r = 0; r < kFactorTableRows; ++r)
        for (int c = 0; c < kFactorTableColumns; ++c)
            EXPECT_EQ(factorBoxEditable(r, c), rows[r][c] == '1') << "row " << r << " column " << c;
}

TEST(PartialFactors2007, NewDataSetShowsItsFactors) {
    const H19BoxTexts b = h19BoxTextsOf(newDataSetFactors());
    // (box, text): factor column c + 1 of row r in box 12 r + c; three decimals in the bias
    // columns.
    const std::pair<int, const char*> table[] = {
        {0, "0.79"},    {1, "1.00"},   {2, "1.000"},  {12, "1.04"},  {13, "1.15"},  {14, "0.740"}, {15, "1.12"},
        {26, "0.740"},  {48, "1.03"},  {49, "1.04"},  {96, "0.98"},  {98, "0.980"}, {120, "1.01"}, {121, "1.00"},
        {122, "1.020"}, {168, "1.00"}, {172, "1.20"}, {173, "1.10"}, {176, "1.20"}, {177, "1.20"}, {179, "1.00"},
    };
    for (auto [box, text] : table) EXPECT_EQ(b.table[box], text) << "Txt_Psf(" << box << ")";
    const char* const bishop[15] = {"0.91", "1.00", "1.00", "1.00", "1.00", "1.00", "0.96", "1.00",
                                    "1.00", "0.99", "1.00", "1.00", "1.00", "1.00", "1.00"};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(b.bishop[i], bishop[i]) << "Txt_PsfS(" << i << ")";
    const char* const frame[9] = {"1.00", "1.20", "1.00", "0.40", "0.40", "0.40", "0.66", "0.66", "0.66"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(b.frame[i], frame[i]) << "Txt_PsfZ(" << i << ")";
}

TEST(PartialFactors2007, TextAfterAnEdit) {
    const struct {
        const char* typed;
        int index;
        const char* shown;
    } cases[] = {
        {"0.00004", 0, "0.00"}, {"-1", 0, "-1.00"},
        {"1.236", 0, "1.24"},   {"0.7456", 2, "0.746"},
        {" 1.5 ", 14, "1.500"}, {"abc", 0, "abc"},
        {"1.2.5", 0, "1.2.5"},  {"", 0, ""},
        {"1e999", 0, "1e999"},  {"0.79", 12 * 13 + 8, "0.79"},
    };
    for (const auto& c : cases) EXPECT_EQ(factorTextAfterEdit(c.typed, c.index), c.shown) << c.typed;
}

TEST(PartialFactors2007, StoreOfANewDataSetChangesNothing) {
    const H19PartialFactorTable defaults = newDataSetFactors();
    H19PartialFactorTable t = defaults;
    ASSERT_TRUE(storeH19Boxes(h19BoxTextsOf(t), t));
    EXPECT_TRUE(t == defaults);
}

TEST(PartialFactors2007, StoreRoundsSetsColumnZeroAndFollowsTheSeismicRow) {
    H19PartialFactorTable t = newDataSetFactors();
    t.frictionCoefficient[0] = 0.5;
    t.tideLevel[3][0] = 2;
    t.dynamicWaterPressure[0] = 3;
    t.dynamicWaterPressure[9] = 0.7;  // columns 9-12 of the dynamic-pressure row stay
    t.dynamicWaterPressure[12] = 0.6;
    t.seismicCoefficient[9] = 1.4;  // even where the seismic row differs
    t.frictionCoefficient[13] = 7;  // column 13 is never touched
    H19BoxTexts b = h19BoxTextsOf(t);
    b.table[0] = "0.8";            // friction, waves, sliding
    b.table[14] = "0.7456 ";       // PH bias: what the box reads
    b.table[12 * 12 + 4] = "1.1";  // seismic coefficient, earthquake sliding -> column 5
    b.table[12 * 12 + 7] = "-1";   // a negative factor is stored
    b.bishop[14] = "1.3";
    b.frame[8] = "0.5";
    ASSERT_TRUE(storeH19Boxes(b, t));
    EXPECT_EQ(t.frictionCoefficient[1], 0.8);
    EXPECT_EQ(t.horizontalWaveForce[3], 0.7456);
    EXPECT_EQ(t.seismicCoefficient[5], 1.1);
    EXPECT_EQ(t.seismicCoefficient[8], -1);
    EXPECT_EQ(t.slipStructuralFactor[2], 1.3);
    EXPECT_EQ(t.clayeyBearingResistance[2], 0.5);
    for (const H19FactorRow* r : {&t.frictionCoefficient, &t.tideLevel[3], &t.dynamicWaterPressure})
        EXPECT_EQ((*r)[0], 1);
    // Columns 1-8 of the dynamic-pressure row are those of the seismic row after the store.
    EXPECT_EQ(t.dynamicWaterPressure[5], 1.1);
    EXPECT_EQ(t.dynamicWaterPressure[8], -1);
    EXPECT_EQ(t.dynamicWaterPressure[1], 1);
    EXPECT_EQ(t.dynamicWaterPressure[9], 0.7);
    EXPECT_EQ(t.dynamicWaterPressure[12], 0.6);
    EXPECT_EQ(t.seismicCoefficient[9], 1.4);
    EXPECT_EQ(t.frictionCoefficient[13], 7);
    // A factor held with more decimals comes back as its box shows it.
    t.uplift[1] = 1.23456;
    ASSERT_TRUE(storeH19Boxes(h19BoxTextsOf(t), t));
    EXPECT_EQ(t.uplift[1], 1.23);
}

TEST(PartialFactors2007, AZeroInAnyBoxRefusesTheStore) {
    const H19PartialFactorTable defaults = newDataSetFactors();
    struct Case {
        const char* what;
        int group, index;  // 0 table, 1 Bishop, 2 frames
        const char* text;
    };
    const Case cases[] = {
        {"0.00004 in an editable box", 0, 0, "0.00004"},
        {"zero in a disabled box", 0, 5, "0.00"},  // friction, earthquake overturning
        {"empty", 0, 179, ""},
        {"not a number", 1, 7, "abc"},
        {"negative near zero", 2, 8, "-0.00009"},
    };
    for (const Case& c : cases) {
        H19PartialFactorTable t = defaults;
        t.frictionCoefficient[1] = 0.5;  // differs from what the boxes show
        const H19PartialFactorTable before = t;
        H19BoxTexts b = h19BoxTextsOf(defaults);
        (c.group == 0 ? b.table[c.index] : c.group == 1 ? b.bishop[c.index] : b.frame[c.index]) = c.text;
        EXPECT_FALSE(storeH19Boxes(b, t)) << c.what;
        EXPECT_TRUE(t == before) << c.what;
    }
    // 0.0001 itself passes.
    H19BoxTexts b = h19BoxTextsOf(defaults);
    b.table[0] = "0.0001";
    H19PartialFactorTable t = defaults;
    EXPECT_TRUE(storeH19Boxes(b, t));
}

}  // namespace
}  // namespace design
