/*
 * Checks the tsunami grid rules on plain data, with no window open. A DataSet is reset to its
 * defaults, changed in a few fields and turned into TAB-joined row texts, which are compared
 * whole. For the store, the same texts are split into a map of cells, some are overwritten, and
 * the map is read back into the DataSet through the CellText callbacks. In that map tide t stands
 * in row t + 1, because row 0 is the heading.
 */
#include "design/pages/tsunami_conditions.h"

#include "design/model/defaults.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

namespace design {
namespace {

// Splits at each TAB and keeps empty fields, so that a field's position stays its column number.
// At the last field tab is npos, and npos - start is still no less than the rest of the row, so
// substr takes all that remains. An empty row gives one empty field.
std::vector<std::string> fields(const std::string& row) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = row.find('\t', start);
        out.push_back(row.substr(start, tab - start));
        if (tab == std::string::npos) return out;
        start = tab + 1;
    }
}

// A grid of cell texts for the store.
struct Cells {
    std::map<std::pair<int, int>, std::string> text;
    // The returned function holds a pointer to this object, so the Cells must outlive it; a text
    // changed later is seen by the next read. A cell that was never set reads as the empty text.
    CellText reader() const {
        return [this](int r, int c) {
            auto it = text.find({r, c});
            return it == text.end() ? std::string() : it->second;
        };
    }
};

Cells cellsOfRows(const DataSet& ds, bool pull) {
    Cells cells;
    for (int t = 0; t < kTsunamiRows; ++t) {
        const auto f = fields(pull ? pullRowText(ds, t) : pushRowText(ds, t));
        for (std::size_t c = 0; c < f.size(); ++c) cells.text[{t + 1, static_cast<int>(c)}] = f[c];
    }
    return cells;
}

TEST(TsunamiConditions, ANewDataSetShowsTanimotoPushAndHydrostaticPullRows) {
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    ds->tideLevels.levels[0] = 1.5;
    EXPECT_EQ(pushRowText(*ds, 0),
              "H.W.L.\t1.500\t谷本式\t0.0000\t0.000\t0.000\t0.00\t0.00\t入力値\t2.2\t1.00\thc/HD=0.6\t0.000");
    EXPECT_EQ(pullRowText(*ds, 1), "L.W.L.\t0.000\t静水圧差式\t0.000\t0.000\t0.000\t0.00\t0.00");
    // aI = 0: the acting height and both levels are the tide level.
    EXPECT_EQ(pushSummaryRow("1.500", "谷本式", "0.0000", "0.000", "0.000", -10),
              (TsunamiSummaryRow{"1.500", "1.500", "1.500", false, false}));
}

TEST(TsunamiConditions, RowsShowEveryValueInItsFormat) {
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    TsunamiConditions& ts = ds->tsunami;
    ts.formula[2] = {5, 3};
    // The push row rounds this to four decimals, 1.2346, while the pull row below still shows
    // 0.000 in the same column.
    ts.amplitude[2] = 1.23456;
    ts.frontRise[2] = {0.5, -1.25};
    ts.backRise[2] = {-0.5, 2};
    ts.frontCorrection[2] = {1.05, 0.9};
    ts.backCorrection[2] = {0.9, 1.1};
    ts.coveredTanimotoComputed[2] = 1;
    // 2.75 has an exact binary form, so this is a true tie and not a value a little under it.
    ts.coveredTanimotoAlpha[2] = 2.75;  // one decimal: 2.8 (a tie goes up)
    ts.coveredTanimotoLambda[2] = 0.9;
    ts.coveredTanimotoLambdaFormula[2] = 1;
    ts.coveredTanimotoGroundLevel[2] = -12.5;
    ds->tideLevels.names[2] = "H.H.W.L.";
    ds->tideLevels.levels[2] = 2.1;
    EXPECT_EQ(pushRowText(*ds, 2),
              "H.H.W.L.\t2.100\t谷本式(消波被覆時)\t1.2346\t0.500\t-0.500\t1.05\t0.90\t計算値\t2."
              "8\t0.90\thc/HD=1.0\t-12.500");
    EXPECT_EQ(pullRowText(*ds, 2), "H.H.W.L.\t2.100\t水工研提案式\t0.000\t-1.250\t2.000\t0.90\t1.10");
}

TEST(TsunamiConditions, SummaryRows) {
    struct Case {
        const char *level, *formula, *amplitude, *frontRise, *backRise;
        TsunamiSummaryRow expected;
    };
    // The wall bottom passed in the loop is -10, under each of these levels, so both flags stay at
    // their default false. In the first case ηf is 9 and has no effect: an amplitude formula takes
    // the front level from aI.
    const Case cases[] = {
        // 1.0 + 3 x 1.5 = 5.5, 1.0 + 2 x 1.5 = 4.0, 1.0 + 0.25 = 1.25.
        {"1.000", "修正谷本式", "1.5000", "9", "0.250", {"5.500", "4.000", "1.250"}},
        // 2.1 + 3 x 2.35 = 9.15, 2.1 + 2 x 2.35 = 6.8, 2.1 - 0.5 = 1.6.
        {"2.100", "谷本式", "2.3500", "0", "-0.500", {"9.150", "6.800", "1.600"}},
        {"2.100", "谷本式(消波被覆時)", "2.3500", "0", "-0.500", {"9.150", "6.800", "1.600"}},
        // A water-level formula: no acting height; 1.0 + 0.8 = 1.8 in front.
        {"1.000", "静水圧差式", "1.5000", "0.800", "0.250", {"----", "1.800", "1.250"}},
        {"1.000", "水工研提案式", "1.5000", "0.800", "0.250", {"----", "1.800", "1.250"}},
        {"1.000", "静水圧差式(非越流時)", "1.5000", "0.800", "0.250", {"----", "1.800", "1.250"}},
        // Any other text counts as a water-level formula; a text without a number reads 0.
        {"1.000", "", "1.5000", "x", "0.250", {"----", "1.000", "1.250"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pushSummaryRow(c.level, c.formula, c.amplitude, c.frontRise, c.backRise, -10), c.expected)
            << c.formula;
    // The pull wave never shows an acting height.
    EXPECT_EQ(pullSummaryRow("1.000", "-0.5", "0.25", -10), (TsunamiSummaryRow{"----", "0.500", "1.250"}));
}

TEST(TsunamiConditions, LevelsBelowTheWallBottomAreMarked) {
    // Wall bottom -6.5: -6.501 lies 0.001 below it, -6.500 at it.
    auto below = pushSummaryRow("-6.000", "静水圧差式", "0", "-0.501", "-0.500", -6.5);
    // The front is -6.000 - 0.501 = -6.501, under -6.5; the back is -6.000 - 0.500, equal to it.
    // The comparison is strict, so a level at the bottom stays unmarked.
    EXPECT_TRUE(below.frontBelow);
    EXPECT_FALSE(below.backBelow);
    // An amplitude formula: -7.0 + 2 x 0.25 = -6.5 in front, at the bottom; -7.0 + 3 x 0.25 acts.
    auto atBottom = pushSummaryRow("-7.000", "谷本式", "0.25", "0", "0.499", -6.5);
    EXPECT_EQ(atBottom.front, "-6.500");
    EXPECT_FALSE(atBottom.frontBelow);
    // ηr is added as it stands even for an amplitude formula: -7.0 + 0.499 = -6.501.
    EXPECT_EQ(atBottom.back, "-6.501");
    EXPECT_TRUE(atBottom.backBelow);
    auto pull = pullSummaryRow("-6.000", "-0.500", "-0.501", -6.5);
    EXPECT_FALSE(pull.frontBelow);
    EXPECT_TRUE(pull.backBelow);
}

TEST(TsunamiConditions, LabelsAndHints) {
    EXPECT_EQ(wallCrestCaption(10), "壁体天端高 +10.000m");
    EXPECT_EQ(wallBottomCaption(-6.5), "壁体底面高  -6.500m");
    EXPECT_EQ(summaryHint(false, 0), "作用高  η* = 3.0･aI");
    EXPECT_EQ(summaryHint(true, 0), "");
    EXPECT_EQ(summaryHint(true, 2), "背面水位    SWL + ηB");
}

TEST(TsunamiConditions, StoreReadsFormulasByTextAndKeepsCoverInputsOfOtherFormulas) {
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    TsunamiConditions& ts = ds->tsunami;
    ts.coveredTanimotoAlpha = {3.0, 3.0, 3.0, 3.0, 0};
    ts.coveredTanimotoComputed = {1, 1, 1, 1, 0};
    Cells push = cellsOfRows(*ds, false), pull = cellsOfRows(*ds, true);
    // Row 1: an unknown formula text (stored as 5) with its cover inputs; row 2: a
    // water-level formula whose cover cells show other values than the data set.
    push.text[{1, 2}] = "谷本";
    push.text[{1, 8}] = "入力値";
    push.text[{1, 9}] = "2.5";
    push.text[{1, 11}] = "hc/HD=0.6";
    push.text[{1, 12}] = "-9.5";
    push.text[{2, 2}] = "水工研提案式";
    push.text[{2, 3}] = "1.25";
    push.text[{2, 9}] = "2.8";
    push.text[{2, 8}] = "入力値";
    pull.text[{1, 2}] = "";
    pull.text[{2, 2}] = "水工研提案式";
    pull.text[{2, 3}] = "7";  // never read
    pull.text[{2, 5}] = "";
    // Index 0 is the push case of tide 0; index 5 is 4 + 1, the pull case of tide 1.
    const std::array<bool, 8> on = {true, false, false, false, false, true, false, false};
    storeTsunamiConditions(push.reader(), pull.reader(), on, *ds);
    // The unknown text became 5, the code of the formula with cover inputs, so the cover cells of
    // row 1 are stored too: 2.5 for alpha and -9.5 for the ground level.
    EXPECT_EQ(ts.formula[0][0], 5);
    EXPECT_EQ(ts.coveredTanimotoComputed[0], 0);
    EXPECT_EQ(ts.coveredTanimotoAlpha[0], 2.5);
    EXPECT_EQ(ts.coveredTanimotoGroundLevel[0], -9.5);
    EXPECT_EQ(ts.formula[1][0], 3);
    EXPECT_EQ(ts.amplitude[1], 1.25) << "stored whatever the formula";
    EXPECT_EQ(ts.coveredTanimotoAlpha[1], 3.0) << "kept";
    EXPECT_EQ(ts.coveredTanimotoComputed[1], 1) << "kept";
    EXPECT_EQ(ts.formula[0][1], 4) << "an unknown pull text";
    EXPECT_EQ(ts.formula[1][1], 3);
    EXPECT_EQ(ts.formula[2][1], 2);
    EXPECT_EQ(ts.backRise[1][1], 0);
    // The cases and the tide levels in use: tide 0 by its push wave, tide 1 by its pull wave;
    // tide 2 has only the tsunami cases in this data set and none of them is on.
    for (auto& tide : ds->activeCases.caseSwitch)
        for (int a = 0; a < 2; ++a) tide[a] = {2, 2, 2};
    // The store has to run again because inUse is derived from the load cases just switched off; 1
    // means on and 2 off.
    storeTsunamiConditions(push.reader(), pull.reader(), on, *ds);
    EXPECT_EQ(ds->activeCases.caseSwitch[0][2][0], 1);
    EXPECT_EQ(ds->activeCases.caseSwitch[0][2][1], 2);
    EXPECT_EQ(ds->activeCases.caseSwitch[1][2][1], 1);
    EXPECT_EQ(ds->tideLevels.inUse[0], 1);
    EXPECT_EQ(ds->tideLevels.inUse[1], 1);
    EXPECT_EQ(ds->tideLevels.inUse[2], 2);
    EXPECT_EQ(ds->tideLevels.inUse[3], 2);
    EXPECT_EQ(tsunamiSwitchesOf(*ds), on);
}

TEST(TsunamiConditions, FillAndStoreKeepADataSetOfShownDecimals) {
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    TsunamiConditions& ts = ds->tsunami;
    for (int t = 0; t < 4; ++t) {
        // Push codes run 2, 3, 4, 5 and pull codes 2, 3, 4, 2, so only the last row has the
        // formula whose cover inputs are stored.
        ts.formula[t] = {static_cast<int16_t>(t + 2), static_cast<int16_t>(2 + t % 3)};
        // 0, 0.125, 0.25 and 0.375 fit the four decimals shown, so reading the text back gives the
        // same double.
        ts.amplitude[t] = 0.125 * t;
        ts.frontRise[t] = {0.25 * t, -0.5};
        ts.coveredTanimotoLambdaFormula[t] = 1;
    }
    // The store derives inUse as well. Without this call the copy below could hold flags that the
    // store then changes, and the comparison would fail for that reason alone.
    deriveTidesInUse(*ds);
    auto before = std::make_unique<DataSet>(*ds);
    const Cells push = cellsOfRows(*ds, false), pull = cellsOfRows(*ds, true);
    storeTsunamiConditions(push.reader(), pull.reader(), tsunamiSwitchesOf(*ds), *ds);
    EXPECT_TRUE(*ds == *before);
}

}  // namespace
}  // namespace design
