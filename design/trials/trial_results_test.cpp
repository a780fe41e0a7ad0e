// The results of a trial step: reading, the pass rule and the table cells, the table
// layout and the lines of the trial table file.
#include "design/trials/trial_results.h"

#include "design/model/defaults.h"
#include "design/trials/trial_test_support.h"

#include <gtest/gtest.h>

namespace design {
namespace {

using test::StepCase;
using test::StepPoint;

// Checks the path from the engine's files to the grid cells and the table lines without touching
// the disk. readBack has the support code write both files as lines for a list of step cases,
// parses them and returns the filled TrialResults, which the reading, view and file line tests
// then examine. tableDataSet supplies the matching data set, with load cases 0 and 9 switched on,
// for the layout and file line tests. Its switches and the cases given to readBack have to agree,
// or headers and rows would differ in their columns.
TrialResults readBack(const std::vector<StepCase>& cases, int method = 0) {
    const ResultFileRead read = parseResultFile(test::resultFileLines(cases, method));
    EXPECT_EQ(read.status, ResultFileRead::Ok) << read.line;
    TrialResults r;
    takeResultFile(read.file, r);
    EXPECT_TRUE(takeEccentricLoadLines(test::eccentricFileLines(cases), r));
    return r;
}

TEST(TrialStepResults, CasesGoToTheirLoadCaseIndex) {
    // Tide 1 case 3 is load case 9, tide 0 case 0 load case 0.
    const TrialResults r = readBack({{0, 0, {{1.1, 0, 2.2, 0}}, 150, 50, 10}, {1, 3, {{0.9, 1, 1.3, 0}}, 160, 40, 12}});
    EXPECT_EQ(r.resultCheckPointCount, 1);
    EXPECT_EQ(r.cases[0].caseIndex, 0);
    EXPECT_EQ(r.cases[9].caseIndex, 9);
    // The gaps next to the two filled slots and the last slot must read as absent, although a
    // fresh TrialCaseResult starts with index 0.
    for (int k : {1, 2, 6, 8, 10, 23}) EXPECT_EQ(r.cases[k].caseIndex, -1) << k;
    EXPECT_DOUBLE_EQ(r.cases[9].points[0].sliding[0].value, 0.9);
    EXPECT_EQ(r.cases[9].points[0].sliding[0].judgement, 1);
    EXPECT_DOUBLE_EQ(r.cases[9].p1, 160);
    EXPECT_DOUBLE_EQ(r.cases[9].p2, 40);
    EXPECT_DOUBLE_EQ(r.cases[9].b, 12);
    // Load case 9: 0.1 x 10 = 1.0 times 1, 2, 3, 4 for i, q, H, 2b'; direction 1.
    const TrialEccentricLoad& e = r.cases[9].eccentric;
    EXPECT_DOUBLE_EQ(e.inclination, 1.0);
    EXPECT_DOUBLE_EQ(e.load, 2.0);
    EXPECT_DOUBLE_EQ(e.horizontal, 3.0);
    EXPECT_DOUBLE_EQ(e.width, 4.0);
    EXPECT_EQ(e.direction, 1);
}

// Each entry spoils a valid three-line file in one way. Only the return value is checked, so one
// TrialResults can serve for all of them.
TEST(TrialStepResults, DamagedEccentricLoadFiles) {
    auto lines = test::eccentricFileLines({{0, 0, {{}}}});
    TrialResults r;
    const std::vector<std::vector<std::string>> damaged = {
        {lines[0]},                                      // no count line
        {lines[0], lines[1]},                            // the case line missing
        {lines[0], lines[1], lines[2].substr(0, 40)},    // a short case line
        {lines[0], lines[1], "4" + lines[2].substr(1)},  // tide 4
        {lines[0], "   1,  25,   1", lines[2]},          // 25 cases
    };
    for (const auto& d : damaged) EXPECT_FALSE(takeEccentricLoadLines(d, r)) << d.back();
}

TEST(TrialStepView, VerdictCodesColoursAndThePassRule) {
    struct Case {
        int code;
        const char* text;
        CellColour colour;
        bool fails;
    };
    const Case cases[] = {
        {0, "1.234", CellColour::Blue, false}, {1, "1.234", CellColour::Red, true},
        {2, "--- ", CellColour::Black, false}, {3, "--- ", CellColour::Black, false},
        {4, "1.234", CellColour::Red, true},   {5, "1.234", CellColour::Red, true},
        {6, "1.234", CellColour::Keep, true},  {-1, "1.234", CellColour::Keep, false},
    };
    TrialElementTable t;
    // With trial method 0 a check point counts for the verdict only if its set has elements;
    // without this line the fail column of the table could not be tested.
    t.sets[0].hasElements = 1;
    for (const Case& c : cases) {
        // The overturning verdict stays at code 0, so v.fail can come from the sliding code alone.
        // The value 1.2344 also shows the rounding to three decimals, 1.234.
        const TrialResults r = readBack({{0, 0, {{1.2344, c.code, 2.0, 0}}}});
        const TrialStepView v = trialStepView(r, t, 0, 0, 0, TrialPitch{100});
        ASSERT_EQ(v.cells.size(), 2u);
        // Check point 0 and load case 0 give row 3 and column 2, the first cell after the
        // headings.
        EXPECT_EQ(v.cells[0], (TrialCell{3, 2, {c.text, c.colour}})) << c.code;
        EXPECT_EQ(v.cells[1], (TrialCell{4, 2, {"2.000", CellColour::Blue}})) << c.code;
        EXPECT_EQ(v.fail, c.fails) << c.code;
    }
}

TEST(TrialStepView, WhichCheckPointsAreShownAndConsidered) {
    // Three check points, method 0, check point 2 under trial; check point 0 fails but has
    // no elements, so it is shown and not considered, unless the trial runs by method 1.
    const TrialResults r = readBack({{1, 2, {{0.8, 1, 2.0, 0}, {1.5, 0, 2.0, 0}, {1.5, 0, 2.0, 0}}}});
    TrialElementTable t;
    t.sets[2].hasElements = 1;
    TrialStepView v = trialStepView(r, t, 0, 2, 3, TrialPitch{100});
    EXPECT_FALSE(v.fail);
    ASSERT_EQ(v.cells.size(), 6u);
    // Tide 1 with case 2 is load case 1 * 6 + 2 = 8, hence column 2 + 8.
    EXPECT_EQ(v.cells[0], (TrialCell{3, 2 + 8, {"0.800", CellColour::Red}}));
    // The last cell is the overturning verdict of check point 2, in row 4 + 2 * 2 = 8.
    EXPECT_EQ(v.cells[5].row, 8);
    EXPECT_EQ(v.trialText, "試行回数 3回");
    EXPECT_EQ(v.incrementText, "増分 0.3m");
    // Method 1 considers check points without elements too, so the failure at check point 0 now
    // counts.
    EXPECT_TRUE(trialStepView(r, t, 1, 2, 3, TrialPitch{100}).fail);
    // Giving check point 0 elements has the same effect under method 0.
    t.sets[0].hasElements = 1;
    EXPECT_TRUE(trialStepView(r, t, 0, 2, 3, TrialPitch{100}).fail);
    // Check point 1 under trial: check point 2's cells are left as they were.
    v = trialStepView(r, t, 0, 1, 0, TrialPitch{100});
    // With Q = 1 two check points are shown, at two cells each in the single case.
    EXPECT_EQ(v.cells.size(), 4u);
    EXPECT_EQ(v.incrementText, "増分 0m");
    // Seven steps of 50 mm are 350 mm, which come out as 0.35 without a rounding tail.
    EXPECT_EQ(trialStepView(r, t, 0, 0, 7, TrialPitch{50}).incrementText, "増分 0.35m");
}

DataSet tableDataSet() {
    DataSet ds;
    resetDataToDefaults(ds);
    // Switches everything off first, whatever the defaults are: 2 is not 1, the only value that
    // counts as on.
    for (auto& tide : ds.activeCases.caseSwitch)
        for (auto& action : tide) action = {2, 2, 2};
    ds.activeCases.caseSwitch[0][0][0] = 1;  // load case 0
    // The indices are tide, action and direction: 1 * 6 + 1 * 2 + 1 = 9.
    ds.activeCases.caseSwitch[1][1][1] = 1;  // load case 9
    ds.tideLevels.names[0] = "H.W.L.";
    ds.tideLevels.names[1] = "L.W.L.";
    ds.checkPoints.CheckPointCount = 2;
    ds.checkPoints.records[0].pointX[0] = 1.5;
    ds.checkPoints.records[0].pointLevel[0] = 2.0;
    ds.checkPoints.records[1].pointX[0] = -0.25;
    ds.checkPoints.records[1].pointLevel[0] = -16.0;
    BlockRecord& c = ds.blocks.slots[0];
    c.blockType = kBlockCaisson;
    c.caisson.name = "ケーソン";
    c.caisson.width = 16.1;
    c.caisson.roomCountTransverse = 2;
    c.caisson.roomWidthsTransverse[0] = 7.5;
    c.caisson.roomWidthsTransverse[1] = 7.55;
    // A block in use that is neither caisson nor cellular, so the file lines below also show that
    // it gets no columns.
    ds.blocks.slots[1].blockType = kBlockArbitrary;
    ds.blocks.BlockCount = 2;
    return ds;
}

TEST(TrialTable, LayoutOfTheSwitchedOnCasesAndTheCheckPointsInUse) {
    const DataSet ds = tableDataSet();
    const TrialTableLayout t = trialTableLayout(ds);
    EXPECT_EQ(t.text[0][2], "H.W.L.");
    EXPECT_EQ(t.text[1][2], "波圧時");
    EXPECT_EQ(t.text[2][2], "波の山");
    // Load case 9 stands in column 2 + 9 = 11 although cases 1 to 8 are off, because hidden
    // columns keep their place.
    EXPECT_EQ(t.text[0][11], "L.W.L.");
    EXPECT_EQ(t.text[1][11], "地震時");
    EXPECT_EQ(t.text[2][11], "港内側");
    EXPECT_EQ(t.widths[3], 0) << "a case switched off";
    EXPECT_EQ(t.text[2][3], "");
    EXPECT_EQ(t.text[5][0], "検討点b");
    EXPECT_EQ(t.text[6][0], "検討点b");
    EXPECT_EQ(t.text[6][1], "転倒");
    EXPECT_EQ(t.heights[6], 240);
    // Row 7 is 3 + 2 * 2, the sliding row of the third check point, while the data set uses two.
    EXPECT_EQ(t.heights[7], 0) << "check point c is not in use";
    EXPECT_EQ(t.text[0][0], " ");
    EXPECT_EQ(t.text[1][1], "  ");
    // Columns 0, 2 and 11 at 960, column 1 at 510, plus 150; rows 0..6 at 240, plus 150.
    EXPECT_EQ(t.width, 3 * 960 + 510 + 150);
    EXPECT_EQ(t.height, 7 * 240 + 150);
}

TEST(TrialTable, FileLines) {
    const DataSet ds = tableDataSet();
    const auto labels = trialCaseLabels(ds);
    // The caisson name is followed by commas for its two rooms, and one more for the blank column
    // that closes the block part.
    EXPECT_EQ(trialTableHeader1(ds, labels),
              "\"対象検討点\",,\"試行回数\",\"H.W.L. 波圧時 波の山\",,\"L.W.L. 地震時 港内側\",,,\"ケーソン\",,,,"
              "\"H.W.L. 波圧時 波の山\",,,\"L.W.L. 地震時 港内側\",,,,"
              "\"H.W.L. 波圧時 波の山\",,,\"L.W.L. 地震時 港内側\",,,");
    EXPECT_EQ(trialTableHeader2(ds),
              ",,,\"滑動\",\"転倒\",\"滑動\",\"転倒\",,\"A室\",\"B室\",\"幅\",,"
              "\"p1\",\"p2\",\"b\",\"p1\",\"p2\",\"b\",,\"H\",\"q\",\"2b'\",\"H\",\"q\",\"2b'\",");
    const TrialResults r = readBack({{0, 0, {{1.1, 0, 2.2, 0}, {1.3, 0, 2.4, 0}}, 150, 50, 10},
                                     {1, 3, {{0.9, 1, 1.25, 0}, {1.0, 1, 1.5, 0}}, 160, 40, 12}});
    // Check point a: only its values and the block; b (the last) also the bottom reactions
    // and H, q, 2b' (load case 0: 0.3, 0.2, 0.4; load case 9: 3, 2, 4).
    EXPECT_EQ(trialTableRow(ds, r, 0, 2), "\"a\",\"(  1.500,  2.000)\",2,1.1,2.2,0.9,1.25,,7.5,7.55,16.1,,");
    // Trial number 0 is printed as 0, unlike a row without a trial number, which leaves the column
    // empty.
    EXPECT_EQ(trialTableRow(ds, r, 1, 0),
              "\"b\",\"( -0.250,-16.000)\",0,1.3,2.4,1,1.5,,7.5,7.55,16.1,,150,50,10,160,40,12,,0.3,0.2,0.4,3,2,4,");
    const auto closing = trialTableClosing(ds, r);
    // One empty line and one row for each of the two check points in the results.
    ASSERT_EQ(closing.size(), 3u);
    EXPECT_EQ(closing[0], "");
    // The same as the row of trial 2 above except for the third column, which is empty in a
    // closing row.
    EXPECT_EQ(closing[1], "\"a\",\"(  1.500,  2.000)\",,1.1,2.2,0.9,1.25,,7.5,7.55,16.1,,");
}

}  // namespace
}  // namespace design
