/*
 * Checks both fishing-port grid sets on the data set the fixture provides: first the layouts, then
 * the rows built from that data, then the store of cells back into it. The typical path builds
 * rows, loads them into GridCells, overwrites some cells and hands the reader to the store, after
 * which the DataSet fields are compared. Grid rows count from 1 and columns from 0, so grid row r
 * belongs to array element r - 1. The store's row count matters here for the fatigue grid, and its
 * last argument carries the codes a build could not show.
 */
#include "design/pages/fishing_wave_grids.h"

#include "design/model/defaults.h"
#include "design/pages/wave_grids_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace design {
namespace {

using Cells = test::GridCells;

using FishingGridTest = test::DefaultDataSetTest;

// ---------------------------------------------------------------------------------------
// Older formulas

TEST_F(FishingGridTest, OldSetLayout) {
    const WaveGridLayout basic = oldFishingGridLayout(kBasicWaves), limit = oldFishingGridLayout(kLimitStateWaves),
                         fatigue = oldFishingGridLayout(kFatigueWaves);
    EXPECT_EQ(basic.columns, 10);
    // A heading row above the four tide levels makes 5 rows; the fatigue grid has the heading and
    // at most 25 ranks, which makes 26.
    EXPECT_EQ(basic.rows, 5);
    EXPECT_EQ(fatigue.rows, 26);
    // The basic grid also fixes column 1, whose tide level it does not store, while the
    // limit-state grid leaves that column open because it stores it.
    EXPECT_EQ(basic.fixedColumns, 2);
    EXPECT_EQ(limit.fixedColumns, 1);
    EXPECT_EQ(std::vector<int>({basic.widths[0], limit.widths[0], fatigue.widths[0]}),
              std::vector<int>({1140, 1500, 420}));
    // Width 0 leaves nothing of column 1 to see; the fatigue rows still carry an empty text there,
    // so the later columns keep their numbers.
    EXPECT_EQ(fatigue.widths[1], 0);
    EXPECT_EQ(basic.widths[4], 1200);
    EXPECT_EQ(basic.widths[3], 900);
    for (const WaveGridLayout* l : {&basic, &limit, &fatigue}) {
        EXPECT_FALSE(l->shown[3]) << "the largest height within 5H is hidden";
        EXPECT_FALSE(l->rowNumbering) << "the builder writes the rank numbers";
        // The bar separates the list's items, and their order gives the codes: the first is 0, the
        // second 1.
        EXPECT_EQ(l->choices[4], "Tより計算|L直接入力");
        // This has to be an ASSERT, since locks[0] and locks[1] are read below and a shorter list
        // would be read past its end.
        ASSERT_EQ(l->locks.size(), 2u);
    }
    // The two rules exclude each other: with the length entered directly the period in column 5 is
    // locked, with the length computed from the period column 6 is, so one of the two stays open.
    EXPECT_EQ(basic.locks[0].target, 5);
    EXPECT_STREQ(basic.locks[0].text, "L直接入力");
    EXPECT_EQ(basic.locks[1].target, 6);
    EXPECT_STREQ(basic.locks[1].text, "Tより計算");
    EXPECT_EQ(basic.headings[7], "波圧式\r\n係数α1");
    EXPECT_EQ(fatigue.headings[0], "No.");
    EXPECT_EQ(limit.headings[1], "潮位(m)");
    EXPECT_EQ(basic.hints[8], "砕波帯での波圧式の係数α  p＝α･ω･Ｈ (砕波:β≧45°)");
    EXPECT_TRUE(basic.hints[5].empty());
}

TEST_F(FishingGridTest, OldSetDefaults) {
    const WaveGridRows basic = oldFishingGridRows(kBasicWaves, *ds);
    ASSERT_EQ(basic.rows.size(), 4u);
    // A built row is one text with tabs between the columns, so the ten values must come in column
    // order. Numbers show three decimals, and the wave-length code 0 shows as its list text.
    EXPECT_EQ(basic.rows[0], "H.W.L.\t0.000\t0.000\t0.000\tTより計算\t0.000\t0.000\t1.500\t0.750\t0.000");
    // The seven characters are the tab after the empty name, the five characters of 0.000 and the
    // tab behind them.
    EXPECT_EQ(basic.rows[3].substr(0, 7), "\t0.000\t") << "the fourth tide level has no name";
    const WaveGridRows limit = oldFishingGridRows(kLimitStateWaves, *ds);
    EXPECT_EQ(limit.rows[1], "終局限界／L.W.L.\t0.000\t0.000\t0.000\tTより計算\t0.000\t0.000\t1.500\t0.750\t0.000");
    EXPECT_TRUE(oldFishingGridRows(kFatigueWaves, *ds).rows.empty());
}

// Fill and store without an edit: every field as it was, rounded to three decimals, the
// hidden column included; the tide level of column 1 is stored only in the limit-state grid.
TEST_F(FishingGridTest, OldSetRoundTripRoundsToThreeDecimals) {
    // w and ls refer into the fixture's data set, so the checks below see what the stores wrote
    // without fetching it again.
    WaveConditions& w = ds->waves;
    w.significantWaveHeight[0] = 3.12345;  // 3.123
    w.maximumHeightWithin5H[1] = 4.5678;   // 4.568
    w.waveLengthMode[1] = 1;
    w.wavePeriod[1] = 8.0004;       // 8.000
    w.waveLength[2] = 90.12349;     // 90.123
    w.pressureAlpha1[3] = 1.23456;  // 1.235
    w.pressureAlpha2[0] = 0.7;
    w.incidenceAngle[1] = 15;
    ds->tideLevels.levels[0] = 1.5;
    LimitStateWaveConditions& ls = ds->limitStateWaves;
    ls.ultimateSets.setLevel[2] = 2.25;
    ls.ultimateSets.maximumHeightWithin5H[3] = 6.0006;  // 6.001

    // Both grids are filled before the first store, so neither is built from values that the other
    // has already rounded.
    Cells basic, limit;
    basic.setRows(oldFishingGridRows(kBasicWaves, *ds));
    limit.setRows(oldFishingGridRows(kLimitStateWaves, *ds));
    EXPECT_EQ(basic.at(2, 3), "4.568") << "the hidden column is written";
    EXPECT_EQ(basic.at(2, 4), "L直接入力");
    basic.texts[{1, 1}] = "99";  // the basic grid's tide level is the design conditions page's
    storeOldFishingGrid(kBasicWaves, basic.reader(), 0, {}, *ds);
    storeOldFishingGrid(kLimitStateWaves, limit.reader(), 0, {}, *ds);
    // The comparisons are exact on purpose: a store must give the very number that the
    // three-decimal text stands for, not one close to it.
    EXPECT_EQ(w.significantWaveHeight[0], 3.123);
    EXPECT_EQ(w.maximumHeightWithin5H[1], 4.568);
    EXPECT_EQ(w.waveLengthMode[1], 1);
    EXPECT_EQ(w.waveLengthMode[0], 0);
    EXPECT_EQ(w.wavePeriod[1], 8.0);
    EXPECT_EQ(w.waveLength[2], 90.123);
    EXPECT_EQ(w.pressureAlpha1[3], 1.235);
    EXPECT_EQ(w.pressureAlpha2[0], 0.7);
    EXPECT_EQ(w.pressureAlpha2[1], 0.75);
    EXPECT_EQ(w.incidenceAngle[1], 15);
    // Cell (1, 1) said 99 at the store, yet the level set before the build is still 1.5.
    EXPECT_EQ(ds->tideLevels.levels[0], 1.5);
    EXPECT_EQ(ls.ultimateSets.setLevel[2], 2.25);
    EXPECT_EQ(ls.ultimateSets.maximumHeightWithin5H[3], 6.001);
}

TEST_F(FishingGridTest, OldSetWaveLengthSwitch) {
    // Any text but exactly "Tより計算" is stored as 1.
    const std::pair<const char*, int16_t> cases[] = {
        {"Tより計算", 0}, {"L直接入力", 1}, {"", 1}, {"Tより計算 ", 1}, {"abc", 1}};
    // The data set carries the code of the previous case into the next build; that does no harm,
    // as cell (2, 4) is overwritten before each store.
    for (const auto& [text, code] : cases) {
        Cells cells;
        cells.setRows(oldFishingGridRows(kBasicWaves, *ds));
        cells.texts[{2, 4}] = text;
        storeOldFishingGrid(kBasicWaves, cells.reader(), 0, {}, *ds);
        EXPECT_EQ(ds->waves.waveLengthMode[1], code) << text;
    }
    // A stored code that is neither 0 nor 1 shows an empty cell and is kept until the cell
    // changes.
    ds->waves.waveLengthMode[0] = 2;
    const WaveGridRows rows = oldFishingGridRows(kBasicWaves, *ds);
    // The key is grid row and column and the value is the code itself: row 1 stands for element 0,
    // column 4 for the wave-length switch.
    EXPECT_EQ(rows.kept, (KeptCodes{{{1, 4}, 2}}));
    Cells cells;
    cells.setRows(rows);
    EXPECT_EQ(cells.at(1, 4), "");
    storeOldFishingGrid(kBasicWaves, cells.reader(), 0, rows.kept, *ds);
    EXPECT_EQ(ds->waves.waveLengthMode[0], 2);
    // The same cells without the kept codes: the empty text now counts as an ordinary text and is
    // stored as 1.
    storeOldFishingGrid(kBasicWaves, cells.reader(), 0, {}, *ds);
    EXPECT_EQ(ds->waves.waveLengthMode[0], 1) << "emptied by the user";
}

TEST_F(FishingGridTest, OldSetNumbersByTheNumberRule) {
    Cells cells;
    cells.setRows(oldFishingGridRows(kBasicWaves, *ds));
    // Full-width digits with a full-width point read as 12.5, an empty cell reads as 0 and does
    // not fall back to the default 1.500, and a space before the sign is ignored.
    cells.texts[{1, 2}] = "１２．５";
    cells.texts[{1, 7}] = "";
    cells.texts[{1, 9}] = " -3";
    storeOldFishingGrid(kBasicWaves, cells.reader(), 0, {}, *ds);
    EXPECT_EQ(ds->waves.significantWaveHeight[0], 12.5);
    EXPECT_EQ(ds->waves.pressureAlpha1[0], 0);
    EXPECT_EQ(ds->waves.incidenceAngle[0], -3);
}

// The limit-state rows and the stored fatigue ranks take the common sea-bed level of the
// wall front, whatever they held; the fatigue ranks from the count on stay as they were.
TEST_F(FishingGridTest, OldSetSeaBedLevelsAndFatigueRanks) {
    // Just the first tide level is set, so finding -7.25 in all four limit-state rows shows that
    // they take element 0 and not the level of their own row.
    ds->waves.frontGroundLevel[0] = -7.25;
    LimitStateWaveConditions& ls = ds->limitStateWaves;
    // The levels 1 to 4, and below the 99 and 9 of the ranks, are markers: none equals a value the
    // stores write, so a field that was or was not touched can be told apart.
    for (int c = 0; c < 4; ++c) ls.ultimateSets.frontGroundLevel[c] = c + 1;
    for (int r = 0; r < 26; ++r) {
        ls.fatigueSets.frontGroundLevel[r] = 99;
        ls.fatigueSets.significantWaveHeight[r] = 9;
    }
    Cells limit;
    limit.setRows(oldFishingGridRows(kLimitStateWaves, *ds));
    storeOldFishingGrid(kLimitStateWaves, limit.reader(), 0, {}, *ds);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(ls.ultimateSets.frontGroundLevel[c], -7.25) << c;

    Cells fatigue;
    // The three ranks get the wave heights 3, 2 and 1. The text ends at column 5 with the period
    // 6, and the cells behind it are left unset.
    for (int r = 1; r <= 3; ++r) fatigue.setRow(r, "\t\t" + std::to_string(4 - r) + "\t\tTより計算\t6");
    storeOldFishingGrid(kFatigueWaves, fatigue.reader(), 3, {}, *ds);
    EXPECT_EQ(ls.fatigueSetCount, 3);
    EXPECT_EQ(ls.fatigueSets.significantWaveHeight[0], 3);
    EXPECT_EQ(ls.fatigueSets.significantWaveHeight[2], 1);
    EXPECT_EQ(ls.fatigueSets.wavePeriod[1], 6);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(ls.fatigueSets.frontGroundLevel[r], -7.25) << r;
    // Index 3 is the fourth rank, the first one behind the stored count of 3, and must still hold
    // its markers.
    for (int r = 3; r < 25; ++r) {
        EXPECT_EQ(ls.fatigueSets.significantWaveHeight[r], 9) << r;
        EXPECT_EQ(ls.fatigueSets.frontGroundLevel[r], 99) << r;
    }
    // The build numbers the stored ranks; column 1 stays empty.
    const WaveGridRows rows = oldFishingGridRows(kFatigueWaves, *ds);
    ASSERT_EQ(rows.rows.size(), 3u);
    // Nine characters cover the rank number 3, the empty column 1 and the height 1.000 with their
    // tabs; 1 is what the third row stored (4 - 3).
    EXPECT_EQ(rows.rows[2].substr(0, 9), "3\t\t1.000\t");
    // Nothing entered: no rank, nothing else changes.
    storeOldFishingGrid(kFatigueWaves, Cells{}.reader(), 0, {}, *ds);
    EXPECT_EQ(ls.fatigueSetCount, 0);
    EXPECT_EQ(ls.fatigueSets.significantWaveHeight[0], 3);
    // 26 ranks from a data file: 25 rows, and the count is told (as in the port set).
    ls.fatigueSetCount = 26;
    // Both sets read the same count and the same fatigue records, so one data set serves to check
    // the cut in both.
    for (const WaveGridRows& cut : {oldFishingGridRows(kFatigueWaves, *ds), godaGridRows(kFatigueWaves, *ds)}) {
        EXPECT_EQ(cut.rows.size(), 25u);
        // The value is the full count found in the data, 26, and not the number of ranks left out.
        EXPECT_EQ(cut.rankCountCut, 26);
    }
}

// ---------------------------------------------------------------------------------------
// Goda formula

TEST_F(FishingGridTest, GodaSetLayout) {
    const WaveGridLayout basic = godaGridLayout(kBasicWaves), limit = godaGridLayout(kLimitStateWaves),
                         fatigue = godaGridLayout(kFatigueWaves);
    EXPECT_EQ(basic.columns, 15);
    // The name column is 60 wider than in the older set for each of the three kinds, for example
    // 1200 against 1140.
    EXPECT_EQ(std::vector<int>({basic.widths[0], limit.widths[0], fatigue.widths[0]}),
              std::vector<int>({1200, 1560, 480}));
    EXPECT_EQ(fatigue.widths[1], 0);
    EXPECT_EQ(basic.widths[10], 1620);
    EXPECT_EQ(basic.widths[14], 900);
    EXPECT_EQ(basic.headings[7], "A位置\r\n(水深hb)\r\n標高(m)");
    EXPECT_EQ(basic.headings[14], "換算沖波波高\r\nHo'");
    // The order gives the λ-source codes 0, 1 and 2, as the wave-length list does for its own.
    EXPECT_EQ(basic.choices[10], "入力値|計算値(通常)|計算値(消波被覆)");
    EXPECT_FALSE(fatigue.rowNumbering);
    // The nine lock rules, in their order.
    const std::vector<std::tuple<int, int, std::string>> locks = {
        {5, 4, "L直接入力"},          {6, 4, "Tより計算"},          {11, 10, "計算値(通常)"},
        {12, 10, "計算値(通常)"},     {13, 10, "計算値(通常)"},     {11, 10, "計算値(消波被覆)"},
        {12, 10, "計算値(消波被覆)"}, {13, 10, "計算値(消波被覆)"}, {14, 10, "入力値"}};
    // A rule matches a single text, so λ1 to λ3 appear twice, once for each computed source. The
    // source 入力値 opens them and locks Ho' in column 14 instead. The size is asserted first because
    // the loop indexes both lists.
    ASSERT_EQ(basic.locks.size(), locks.size());
    for (std::size_t i = 0; i < locks.size(); ++i) {
        EXPECT_EQ(basic.locks[i].target, std::get<0>(locks[i])) << i;
        EXPECT_EQ(basic.locks[i].controlling, std::get<1>(locks[i])) << i;
        EXPECT_EQ(basic.locks[i].text, std::get<2>(locks[i])) << i;
    }
}

TEST_F(FishingGridTest, GodaSetDefaults) {
    const WaveGridRows basic = godaGridRows(kBasicWaves, *ds);
    ASSERT_EQ(basic.rows.size(), 4u);
    EXPECT_EQ(
        basic.rows[1],
        "L.W.L.\t0.000\t0.000\t0.000\tTより計算\t0.000\t0.000\t0.000\t0.000\t0.000\t計算値(通常)\t1.000\t1.000\t1."
        "000\t0.000");
    // Codes that have a list text can be read back from the cell, so the default data leaves
    // nothing to keep.
    EXPECT_TRUE(basic.kept.empty());
}

// Codes 2 and 3 show the lists' empty entry and are stored as that empty cell is; codes
// beyond it show the same empty cell and are kept.
TEST_F(FishingGridTest, GodaSetCodes) {
    struct Case {
        int column;
        const char* text;
        int16_t code;
    };
    const Case cases[] = {
        {4, "Tより計算", 0},     {4, "L直接入力", 1},         {4, "", 1},  {4, "入力値", 1},   {10, "入力値", 0},
        {10, "計算値(通常)", 1}, {10, "計算値(消波被覆)", 2}, {10, "", 2}, {10, "入力値 ", 2}, {10, "Tより計算", 2}};
    // The column picks the list: 入力値 is code 0 in column 10 but no item of column 4, where it
    // gives 1. Texts that match no item exactly, even by a trailing space, take the last item's
    // code, 1 or 2.
    for (const Case& c : cases) EXPECT_EQ(fishingTextCode(c.column, c.text), c.code) << c.column << " " << c.text;
    // (set, column, code) -> text; "-" for none.
    const std::tuple<int, int, int16_t, const char*> texts[] = {
        {2, 4, 0, "Tより計算"}, {2, 4, 1, "L直接入力"},         {2, 4, 2, ""},  {2, 4, 3, "-"}, {2, 4, -1, "-"},
        {1, 4, 2, "-"},         {2, 10, 2, "計算値(消波被覆)"}, {2, 10, 3, ""}, {2, 10, 4, "-"}};
    // The dash stands for nullopt, to tell it from the empty text. Code 2 in column 4 shows the
    // difference between the sets: set 2 has an empty entry for it, set 1 has no text at all.
    for (const auto& [set, column, code, text] : texts)
        EXPECT_EQ(fishingCodeText(set, column, code).value_or("-"), text) << set << " " << column << " " << code;
    WaveConditions& w = ds->waves;
    // The first tide level gets the codes of the empty entries, 2 and 3, and the second gets codes
    // beyond them, 5 and -1.
    w.waveLengthMode[0] = 2;
    w.lambdaCalculation[0] = 3;
    w.waveLengthMode[1] = 5;
    w.lambdaCalculation[1] = -1;
    const WaveGridRows rows = godaGridRows(kBasicWaves, *ds);
    // Only row 2 is kept. Both rows show the same empty cells, so this map is all that lets the
    // store tell them apart.
    EXPECT_EQ(rows.kept, (KeptCodes{{{2, 4}, 5}, {{2, 10}, -1}}));
    Cells cells;
    cells.setRows(rows);
    for (int row : {1, 2}) {
        EXPECT_EQ(cells.at(row, 4), "") << row;
        EXPECT_EQ(cells.at(row, 10), "") << row;
    }
    storeGodaGrid(kBasicWaves, cells.reader(), 0, rows.kept, *ds);
    // Row 1 falls back to the codes of an empty text, 1 and 2, while row 2 gets its 5 and -1 back
    // from the kept codes.
    EXPECT_EQ(w.waveLengthMode[0], 1);
    EXPECT_EQ(w.lambdaCalculation[0], 2);
    EXPECT_EQ(w.waveLengthMode[1], 5);
    EXPECT_EQ(w.lambdaCalculation[1], -1);
}

TEST_F(FishingGridTest, GodaSetStoresEveryColumnIntoItsField) {
    ds->waves.wavePeriod[0] = 8.12345;
    LimitStateWaveConditions& ls = ds->limitStateWaves;
    ls.fatigueSets.lambdaFactors[1][2] = 0.5;
    Cells basic;
    basic.setRows(godaGridRows(kBasicWaves, *ds));
    EXPECT_EQ(basic.at(1, 5), "8.123");
    // λ1 to λ3 and Ho' are stored whatever the locks say.
    basic.setRow(2, "x\t9\t6.3\t1.8\tL直接入力\t11\t120\t-7.583\t-7\t15\t入力値\t0.8\t0.1\t0.9\t4.5");
    // Row 2 has a different number in each numeric column, so two swapped columns would show up.
    // Ho' is 4.5 although the source 入力値 locks its column.
    storeGodaGrid(kBasicWaves, basic.reader(), 0, {}, *ds);
    const WaveConditions& w = ds->waves;
    EXPECT_EQ(w.wavePeriod[0], 8.123);
    EXPECT_EQ(w.significantWaveHeight[1], 6.3);
    EXPECT_EQ(w.lambda0[1], 1.8);
    EXPECT_EQ(w.waveLengthMode[1], 1);
    EXPECT_EQ(w.wavePeriod[1], 11);
    EXPECT_EQ(w.waveLength[1], 120);
    EXPECT_EQ(w.offshoreGroundLevel[1], -7.583) << "column 7: position A";
    EXPECT_EQ(w.frontGroundLevel[1], -7) << "column 8: position B";
    EXPECT_EQ(w.incidenceAngle[1], 15);
    EXPECT_EQ(w.lambdaCalculation[1], 0);
    EXPECT_EQ(w.lambdaFactors[1][0], 0.8);
    EXPECT_EQ(w.lambdaFactors[1][1], 0.1);
    EXPECT_EQ(w.lambdaFactors[1][2], 0.9);
    EXPECT_EQ(w.equivalentDeepWaterHeight[1], 4.5);
    EXPECT_EQ(ds->tideLevels.levels[1], 0) << "the basic tide level is not stored";

    Cells limit;
    limit.setRows(godaGridRows(kLimitStateWaves, *ds));
    // Row 4 is element 3, and column 13 is λ3, the last of the three factors: 13 - 11 = 2.
    limit.texts[{4, 1}] = "0.5";
    limit.texts[{4, 13}] = "0.7";
    storeGodaGrid(kLimitStateWaves, limit.reader(), 0, {}, *ds);
    EXPECT_EQ(ls.ultimateSets.setLevel[3], 0.5);
    EXPECT_EQ(ls.ultimateSets.lambdaFactors[3][2], 0.7);

    Cells fatigue;
    // The first rank stops after its wave height, so its code cells are empty; the second reaches
    // column 13, where 0.25 must replace the 0.5 set at the start.
    fatigue.setRow(1, "\t\t2");
    fatigue.setRow(2, "\t\t1\t\t\t\t\t\t\t\t\t\t\t0.25");
    storeGodaGrid(kFatigueWaves, fatigue.reader(), 2, {}, *ds);
    EXPECT_EQ(ls.fatigueSetCount, 2);
    EXPECT_EQ(ls.fatigueSets.significantWaveHeight[0], 2);
    EXPECT_EQ(ls.fatigueSets.lambdaFactors[1][2], 0.25);
    // Empty code cells do not become 0 as empty number cells do; they take the code of the list's
    // last item.
    EXPECT_EQ(ls.fatigueSets.lambdaCalculation[0], 2) << "an empty λ-source cell";
    EXPECT_EQ(ls.fatigueSets.waveLengthMode[0], 1) << "an empty wave-length cell";
}

}  // namespace
}  // namespace design
