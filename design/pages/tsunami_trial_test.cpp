/*
 * These tests pin down the exchange between a DataSet's waterLevelTrial settings and the text and
 * list items of the tsunami trial page. Most of them start from the defaults, read the fields with
 * tsunamiTrialFieldsOf, change a few, write them back with storeTsunamiTrialFields and look at the
 * settings. The last test needs no data set and checks only how a typed box text is reformatted.
 */
#include "design/pages/tsunami_trial.h"

#include "design/model/defaults.h"

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

std::unique_ptr<DataSet> newDataSet() {
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    return ds;
}

TEST(TsunamiTrial, ANewDataSetShowsTheInstituteFormulaAndItsFactors) {
    auto ds = newDataSet();
    const TsunamiTrialFields f = tsunamiTrialFieldsOf(*ds);
    // "水工研提案式" in each list: item 2 of row 0, 0 of rows 1 and 3, 1 of rows 2, 4 and 5.
    EXPECT_EQ(f.formulaItem, (std::array<int, 6>{2, 0, 1, 0, 1, 1}));
    EXPECT_EQ(f.factors, (std::array<std::string, 12>{"1.10", "0.90", "1.10", "0.90", "1.10", "0.90", "0.90", "1.10",
                                                      "0.90", "1.10", "0.90", "1.10"}));
    EXPECT_EQ(f.amplitudeOption, 0);
    EXPECT_EQ(f.lambdaOption, 0);
    EXPECT_EQ(f.alpha, "0.0");
    EXPECT_EQ(f.lambda, "0.00");
    EXPECT_EQ(f.crestOption, 0);
    EXPECT_EQ(f.groundLevel, "0.000");
    EXPECT_EQ(f.tideLevel, "0.000");
    EXPECT_EQ(f.fileTitle, "");
}

TEST(TsunamiTrial, ACodeTheListLacksSelectsNothingAndIsKept) {
    auto ds = newDataSet();
    ds->waterLevelTrial.patternFormula = {0, 2, 2, 2, 2, 2};
    TsunamiTrialFields f = tsunamiTrialFieldsOf(*ds);
    // Each row has its own list of codes, so the same code 2 is item 0 in rows 2, 4 and 5 but is
    // absent from rows 1 and 3, which give -1.
    EXPECT_EQ(f.formulaItem, (std::array<int, 6>{0, -1, 0, -1, 0, 0}));
    f.formulaItem[0] = 4;  // "谷本式(消波被覆時)"
    f.formulaItem[5] = 1;  // "水工研提案式"
    storeTsunamiTrialFields(f, *ds);
    // Items are turned back into codes: item 4 of row 0 is code 5 and item 1 of row 5 is code 3.
    // Rows 1 and 3 have item -1 and keep their 2.
    EXPECT_EQ(ds->waterLevelTrial.patternFormula, (std::array<int16_t, 6>{5, 2, 2, 2, 2, 3}));
}

TEST(TsunamiTrial, RowFourTakesRowThree) {
    auto ds = newDataSet();
    TsunamiTrialFields f = tsunamiTrialFieldsOf(*ds);
    f.formulaItem[3] = 1;  // "静水圧差式(非越流)"
    f.formulaItem[4] = 0;
    f.factors[6] = "0.95";
    f.factors[7] = "1.05";
    f.factors[8] = "7";
    f.factors[9] = "8";
    storeTsunamiTrialFields(f, *ds);
    const WaterLevelTrialSettings& s = ds->waterLevelTrial;
    // Item 1 of row 3 is code 4, and row 4 gets it although its own item was 0. The factors lie in
    // front and back pairs, so entries 6 and 7 belong to row 3 and replace the 7 and 8 typed for
    // row 4.
    EXPECT_EQ(s.patternFormula[4], 4);
    EXPECT_EQ(s.frontFactors[4], 0.95);
    EXPECT_EQ(s.backFactors[4], 1.05);
}

TEST(TsunamiTrial, StoreReadsEveryControl) {
    auto ds = newDataSet();
    TsunamiTrialFields f = tsunamiTrialFieldsOf(*ds);
    f.amplitudeOption = 1;
    f.lambdaOption = 1;
    f.crestOption = 1;
    f.alpha = "2.5";
    f.lambda = "no number";
    f.groundLevel = " -12.5";
    f.tideLevel = "1.8";
    f.factors[0] = "1.05";
    storeTsunamiTrialFields(f, *ds);
    const WaterLevelTrialSettings& s = ds->waterLevelTrial;
    EXPECT_EQ(s.amplitudeIsFullHeight, 1);
    EXPECT_EQ(s.coveredTanimotoComputed, 1);
    EXPECT_EQ(s.coveredTanimotoLambdaFormula, 1);
    EXPECT_EQ(s.coveredTanimotoAlpha, 2.5);
    // Text that is no number is stored as 0, while the leading blank of the ground level is
    // accepted.
    EXPECT_EQ(s.coveredTanimotoLambda, 0);
    EXPECT_EQ(s.coveredTanimotoGroundLevel, -12.5);
    EXPECT_EQ(s.stillWaterLevel, 1.8);
    EXPECT_EQ(s.frontFactors[0], 1.05);
    EXPECT_EQ(tsunamiTrialFieldsOf(*ds).groundLevel, "-12.500");
}

// Indexes 0, 11 and 13 show two decimals, 12 shows one, 14 and -1 show three. Rounding applies, as
// 0.27 becomes 0.3, and text that is not wholly a number stays as typed.
TEST(TsunamiTrial, BoxesShowTheirFormatWhenLeft) {
    struct Case {
        int index;
        const char *typed, *shown;
    };
    const Case cases[] = {
        {0, "1.5", "1.50"},   {11, "-0.9", "-0.90"}, {12, "0.27", "0.3"}, {13, "0.9", "0.90"},
        {14, "-3", "-3.000"}, {-1, "2.1", "2.100"},  {3, "abc", "abc"},   {12, "1.2x", "1.2x"},
    };
    for (const Case& c : cases) EXPECT_EQ(tsunamiTrialBoxText(c.index, c.typed), c.shown) << c.index << c.typed;
}

}  // namespace
}  // namespace design
