/*
 * Checks the layout, the built rows and the store of the port-standard grids without widgets. The
 * store tests fill a cell table, mostly from a build so that untouched cells hold what the data
 * set shows, change single texts, store through the table's reader and look at the data set. Cell
 * rows count from 1 below the heading while entries count from 0, so cell {1, 3} belongs to entry
 * 0.
 */
#include "design/pages/port_wave_grids.h"

#include "design/model/defaults.h"
#include "design/pages/wave_grids_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

using Cells = test::GridCells;

using GridTest = test::DefaultDataSetTest;

// The defaults: "受けない", 0.000 for every number, "Tより計算", "考慮しない", "基本値",
// "入力値" and 1.000 for λ1 to λ3.
const std::string kDefaultValues =
    "受けない\t0.000\t0.000\tTより計算\t0.000\t0.000\t0.000\t0.000\t0.000\t考慮しない\t基本値\t0.000\t0.000\t入力値\t1."
    "000\t1.000\t1.000";

// A row is one text with a tab between columns: the name, the tide level, then columns 2 to 18.
// The fatigue grid is empty because the defaults have no ranks, and nothing is kept because each
// default code has an item.
TEST_F(GridTest, TheDefaultsInTheThreeGrids) {
    const WaveGridRows basic = portGridRows(kBasicWaves, *ds);
    ASSERT_EQ(basic.rows.size(), 4u);
    EXPECT_EQ(basic.rows[0], "H.W.L.\t0.000\t" + kDefaultValues);
    EXPECT_EQ(basic.rows[2], "H.H.W.L.\t0.000\t" + kDefaultValues);
    EXPECT_EQ(basic.rows[3], "\t0.000\t" + kDefaultValues) << "a fourth tide level without a name";
    const WaveGridRows limit = portGridRows(kLimitStateWaves, *ds);
    ASSERT_EQ(limit.rows.size(), 4u);
    EXPECT_EQ(limit.rows[0], "終局限界／H.W.L.\t0.000\t" + kDefaultValues);
    EXPECT_EQ(limit.rows[3], "使用限界／L.W.L.\t0.000\t" + kDefaultValues);
    EXPECT_TRUE(portGridRows(kFatigueWaves, *ds).rows.empty());
    EXPECT_TRUE(basic.kept.empty());
}

TEST_F(GridTest, Layout) {
    const WaveGridLayout basic = portGridLayout(kBasicWaves), limit = portGridLayout(kLimitStateWaves),
                         fatigue = portGridLayout(kFatigueWaves);
    // The heading row counts too: 5 is one heading and four tide levels, 26 is one heading and the
    // 25 ranks that are shown at most.
    EXPECT_EQ(basic.rows, 5);
    EXPECT_EQ(fatigue.rows, 26);
    // The tide level is fixed in the basic grid, which does not store it, and open in the limit
    // state grid, which does.
    EXPECT_EQ(basic.fixedColumns, 2);
    EXPECT_EQ(limit.fixedColumns, 1);
    EXPECT_EQ(fatigue.dataRowHeight, 250);
    EXPECT_EQ(limit.dataRowHeight, 270);
    EXPECT_EQ(basic.widths[0], 1140);
    EXPECT_EQ(limit.widths[0], 1500);
    EXPECT_EQ(fatigue.widths[0], 420);
    EXPECT_EQ(fatigue.widths[1], 0) << "the tide level column is hidden in the fatigue grid";
    EXPECT_EQ(fatigue.headings[0], "No.");
    EXPECT_EQ(basic.headings[1], "潮位(m)");
    EXPECT_EQ(basic.headings[12], "衝撃砕波\r\n水深ｈ\r\n波長Ｌ");
    EXPECT_EQ(basic.choices[5], "Tより計算|L直接入力");
    // Two locks hang on column 5, three on column 11, two on column 12 and three on column 15.
    EXPECT_EQ(basic.locks.size(), 10u);
    EXPECT_NE(basic.hints[2], limit.hints[2]);
    EXPECT_NE(limit.hints[2], fatigue.hints[2]);
    EXPECT_TRUE(basic.hints[3].empty());
}

TEST_F(GridTest, CodesAndTheirFallbacks) {
    struct Case {
        int column;
        int16_t code;
        const char* text;
        int16_t fallback;  // the code of a text that is none of the items
    };
    // Both items of a column carry the same fallback, since it depends on the column alone.
    const Case cases[] = {{2, 1, "受けない", 2},  {2, 2, "受ける", 2},      {5, 0, "Tより計算", 1},
                          {5, 1, "L直接入力", 1}, {11, 0, "考慮しない", 1}, {11, 1, "考慮する", 1},
                          {12, 0, "基本値", 0},   {12, 1, "専用値", 0},     {15, 0, "入力値", 1},
                          {15, 1, "自動計算", 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(choiceText(c.column, c.code), c.text);
        EXPECT_EQ(choiceCode(c.column, c.text), c.code);
        EXPECT_EQ(choiceCode(c.column, ""), c.fallback) << c.column;
        // Nothing is trimmed: "受けない" with a space after it is not the item and gives 2 instead of
        // 1.
        EXPECT_EQ(choiceCode(c.column, std::string(c.text) + " "), c.fallback) << "the whole text is compared";
    }
    // The codes of column 2 start at 1 and those of column 5 end at 1, so 0 and 2 lie just outside
    // them.
    EXPECT_EQ(choiceText(2, 0), "");
    EXPECT_EQ(choiceText(5, 2), "");
}

TEST_F(GridTest, StoreNumbersCodesAndLockedCells) {
    Cells cells;
    cells.setRows(portGridRows(kBasicWaves, *ds));
    // H.W.L.: H1/3 "12", Hmax empty, T typed with five decimals, L entered directly while
    // T stays locked; λ computed, its locked factors still stored.
    cells.texts[{1, 3}] = "12";
    // An empty number cell is stored as 0.
    cells.texts[{1, 4}] = "";
    cells.texts[{1, 5}] = "L直接入力";
    // The choice above locks this cell, yet its text is expected in the data set: the store does
    // not skip locked cells.
    cells.texts[{1, 6}] = "1.23456";
    cells.texts[{1, 7}] = "150";
    cells.texts[{1, 8}] = "-20.6";
    cells.texts[{1, 9}] = "-20";
    cells.texts[{1, 15}] = "自動計算";
    cells.texts[{1, 16}] = "0.8";
    // L.W.L.: both choice cells emptied.
    cells.texts[{2, 2}] = "";
    cells.texts[{2, 12}] = "";
    cells.texts[{1, 1}] = "99";  // the tide level is the design conditions page's
    storePortGrid(kBasicWaves, cells.reader(), 0, {}, *ds);
    const WaveConditions& w = ds->waves;
    EXPECT_EQ(w.significantWaveHeight[0], 12);
    EXPECT_EQ(w.maximumWaveHeight[0], 0);
    EXPECT_EQ(w.waveLengthMode[0], 1);
    EXPECT_EQ(w.wavePeriod[0], 1.23456) << "stored as typed";
    EXPECT_EQ(w.waveLength[0], 150);
    EXPECT_EQ(w.offshoreGroundLevel[0], -20.6) << "column 8: position A, seaward";
    EXPECT_EQ(w.frontGroundLevel[0], -20) << "column 9: position B, the wall front";
    EXPECT_EQ(w.lambdaMode[0], 1);
    EXPECT_EQ(w.lambdaFactors[0][0], 0.8);
    EXPECT_EQ(w.breakingEffect[1], 2) << "an empty cell in column 2";
    EXPECT_EQ(w.impulsiveDepthSource[1], 0) << "an empty cell in column 12";
    EXPECT_EQ(ds->tideLevels.levels[0], 0);

    // The next build shows 1.235; storing that build gives 1.235.
    Cells again;
    // The build writes three decimals, so 1.23456 becomes the text "1.235", and the further digits
    // are lost once that text is stored.
    const WaveGridRows rows = portGridRows(kBasicWaves, *ds);
    EXPECT_NE(rows.rows[0].find("\t1.235\t"), std::string::npos);
    again.setRows(rows);
    storePortGrid(kBasicWaves, again.reader(), 0, {}, *ds);
    EXPECT_EQ(ds->waves.wavePeriod[0], 1.235);
}

TEST_F(GridTest, TheLimitStateGridStoresItsTideLevels) {
    Cells cells;
    cells.setRows(portGridRows(kLimitStateWaves, *ds));
    // Row 3 is the last of the ultimate rows and goes to entry 2 of ultimateSets; row 4 is the
    // "使用限界" row.
    cells.texts[{3, 1}] = "2.1";
    cells.texts[{3, 3}] = "4.5";
    storePortGrid(kLimitStateWaves, cells.reader(), 0, {}, *ds);
    EXPECT_EQ(ds->limitStateWaves.ultimateSets.setLevel[2], 2.1);
    EXPECT_EQ(ds->limitStateWaves.ultimateSets.significantWaveHeight[2], 4.5);
}

TEST_F(GridTest, ACodeOutsideItsItemsShowsEmptyAndIsKeptUntilTheCellChanges) {
    // Neither code has an item in its column: column 2 knows 1 and 2, column 15 knows 0 and 1.
    ds->waves.breakingEffect[0] = 0;
    ds->waves.lambdaMode[2] = 5;
    const WaveGridRows rows = portGridRows(kBasicWaves, *ds);
    // The two tabs in a row after the tide level are the empty cell of column 2. The 16 characters
    // end inside the next number.
    EXPECT_EQ(rows.rows[0].substr(0, 16), "H.W.L.\t0.000\t\t0.");
    // The keys are cell row and column, so entry 2 appears as row 3.
    EXPECT_EQ(rows.kept, (KeptCodes{{{1, 2}, 0}, {{3, 15}, 5}}));
    Cells cells;
    cells.setRows(rows);
    storePortGrid(kBasicWaves, cells.reader(), 0, rows.kept, *ds);
    EXPECT_EQ(ds->waves.breakingEffect[0], 0);
    EXPECT_EQ(ds->waves.lambdaMode[2], 5);
    // The user chose an item: its code.
    KeptCodes kept = rows.kept;
    // The kept code goes when its cell changes, so that the new text decides what is stored.
    kept.erase({1, 2});
    cells.texts[{1, 2}] = "受ける";
    storePortGrid(kBasicWaves, cells.reader(), 0, kept, *ds);
    EXPECT_EQ(ds->waves.breakingEffect[0], 2);
}

TEST_F(GridTest, FatigueRanks) {
    LimitStateWaveConditions& ls = ds->limitStateWaves;
    // Entry 3 lies just past the three ranks stored below and shows whether the store writes too
    // far.
    ls.fatigueSets.significantWaveHeight[3] = 9;
    Cells cells;
    for (int r = 1; r <= 3; ++r) {
        // Columns 0 and 1 stay empty, column 2 is the choice, column 3 the height, column 4 is
        // empty and column 5 is the second choice.
        cells.setRow(r, "\t\t受ける\t" + std::to_string(r) + "\t\tTより計算");
    }
    // The row count passed here becomes fatigueSetCount.
    storePortGrid(kFatigueWaves, cells.reader(), 3, {}, *ds);
    EXPECT_EQ(ls.fatigueSetCount, 3);
    EXPECT_EQ(ls.fatigueSets.significantWaveHeight[2], 3);
    EXPECT_EQ(ls.fatigueSets.breakingEffect[0], 2);
    EXPECT_EQ(ls.fatigueSets.significantWaveHeight[3], 9) << "entries from the count on keep their values";
    const WaveGridRows rows = portGridRows(kFatigueWaves, *ds);
    ASSERT_EQ(rows.rows.size(), 3u);
    // The rank number is followed by the empty tide level, whose column stays in the text although
    // its width is 0.
    EXPECT_EQ(rows.rows[0].substr(0, 3), "1\t\t");
    EXPECT_EQ(rows.rows[2].substr(0, 3), "3\t\t");
    // No rank: count 0, every entry as it was.
    ls.fatigueSetCount = 0;
    storePortGrid(kFatigueWaves, Cells{}.reader(), 0, {}, *ds);
    EXPECT_EQ(ls.fatigueSetCount, 0);
    EXPECT_EQ(ls.fatigueSets.significantWaveHeight[2], 3);
    // 26 ranks from a data file: 25 shown, and told.
    ls.fatigueSetCount = 26;
    // Building cuts the rows to 25, and rankCountCut reports the full count of the data set.
    const WaveGridRows cut = portGridRows(kFatigueWaves, *ds);
    EXPECT_EQ(cut.rows.size(), 25u);
    EXPECT_EQ(cut.rankCountCut, 26);
    EXPECT_EQ(portGridRows(kFatigueWaves, *ds).rows.back().substr(0, 4), "25\t\t");
}

}  // namespace
}  // namespace design
