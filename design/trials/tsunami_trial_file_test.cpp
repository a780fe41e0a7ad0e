// The tsunami trial's summary file: versions, item order, bad files; and what the result
// window's grids show of a row.
#include "design/trials/tsunami_trial_file.h"
#include "design/trials/tsunami_trial_view.h"

#include "design/shell/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace design {
namespace {

// A version-4 list row of 14 items whose value is `v` and whose time is `t`.
std::string row4(double v, double t) {
    return std::to_string(v) + ",0," + std::to_string(t) + ",1.5,-0.5,1,5,0.1,0.2,0.3,0.4,0.5,0.6,0.7\n";
}
std::string bottom4(double p1) { return std::to_string(p1) + ",20,3,12.5,1,2,0,2,0.1,0.2,0.3,0.4,0.5,0,0\n"; }

TEST(TsunamiTrialFile, Version4FillsTheCountsOfEachListAndTheBottomReactions) {
    // One check point: push sliding 0 rows, push overturning 3, pull sliding 20, pull
    // overturning 1; bottom reactions 2 and 0. A count of 0 is followed by the next count.
    std::string text = "#0004\n26,12,17,9,5,7\n1\n0\n3\n";
    for (int r = 0; r < 3; ++r) text += row4(1.1 + r, 10 * r);
    text += "20\n";
    for (int r = 0; r < 20; ++r) text += row4(2.0, r);
    text += "1\n" + row4(3.25, 99) + "2\n" + bottom4(150) + bottom4(140) + "0\n";
    TsunamiTrialData d;
    ASSERT_EQ(parseTrialResults(text, d), TrialFileStatus::Ok);
    EXPECT_EQ(d.version, 4);
    EXPECT_EQ(d.checkPointCount, 1);
    EXPECT_EQ(d.runDate, (std::array<int16_t, 3>{26, 12, 17}));
    EXPECT_EQ(d.runTime, (std::array<int16_t, 3>{9, 5, 7}));
    // Lists: push sliding, push overturning, pull sliding, pull overturning.
    EXPECT_EQ(d.list(0, 0, 0).count, 0);
    EXPECT_EQ(d.list(0, 0, 1).count, 3);
    EXPECT_EQ(d.list(1, 0, 0).count, 20);
    EXPECT_EQ(d.list(1, 0, 1).count, 1);
    const TrialRankRow& r = d.list(0, 0, 1).rows[2];
    EXPECT_DOUBLE_EQ(r.value, 3.1);
    EXPECT_DOUBLE_EQ(r.step.time, 20);
    EXPECT_EQ(r.step.overflow, 1);
    EXPECT_EQ(r.step.formula, 5);
    EXPECT_DOUBLE_EQ(r.step.alphaRear, 0.5);
    EXPECT_DOUBLE_EQ(r.step.alpha, 0.6);
    EXPECT_DOUBLE_EQ(r.step.lambda, 0.7);
    EXPECT_DOUBLE_EQ(d.list(1, 0, 1).rows[0].value, 3.25);
    EXPECT_EQ(d.bottom[0].count, 2);
    EXPECT_DOUBLE_EQ(d.bottom[0].rows[1].p1, 140);
    EXPECT_DOUBLE_EQ(d.bottom[0].rows[1].step.time, 12.5);
    EXPECT_EQ(d.bottom[0].rows[1].step.formula, 2);
    EXPECT_EQ(d.bottom[1].count, 0);
}

TEST(TsunamiTrialFile, OlderVersionsReadTheirOwnItems) {
    TsunamiTrialData d;
    // Version 0: line 1 is the count, 5 items a row, no stamp, no bottom reactions.
    std::string v0 = "3\n";
    for (int l = 0; l < 12; ++l) v0 += l == 5 ? "1\n0.9,0,30,2,1\n" : "0\n";
    ASSERT_EQ(parseTrialResults(v0, d), TrialFileStatus::Ok);
    EXPECT_EQ(d.version, 0);
    EXPECT_EQ(d.checkPointCount, 3);
    EXPECT_EQ(d.runDate, (std::array<int16_t, 3>{}));
    // List 5 in file order is push overturning of check point c (d 0, c 1, k 2).
    EXPECT_EQ(d.list(0, 2, 1).count, 1);
    EXPECT_DOUBLE_EQ(d.list(0, 2, 1).rows[0].step.frontLevel, 2);
    // "#0004 " is no version line: version 0 with no leading number, count 0.
    ASSERT_EQ(parseTrialResults("#0004 \n1,2,3,4,5,6\n1\n", d), TrialFileStatus::Ok);
    EXPECT_EQ(d.version, 0);
    EXPECT_EQ(d.checkPointCount, 0);
    // Version 2: 12 items a row, no alpha and lambda, no bottom reactions; version 3: bottom
    // rows of 13 items.
    const std::string row12 = "1.5,0,10,1,2,1,5,0.1,0.2,0.3,0.4,0.5\n";
    ASSERT_EQ(parseTrialResults("#0002\n1,2,3,4,5,6\n1\n1\n" + row12 + "0\n0\n0\n", d), TrialFileStatus::Ok);
    EXPECT_EQ(d.version, 2);
    EXPECT_DOUBLE_EQ(d.list(0, 0, 0).rows[0].step.alphaRear, 0.5);
    EXPECT_DOUBLE_EQ(d.list(0, 0, 0).rows[0].step.alpha, 0);
    ASSERT_EQ(parseTrialResults("#0003\n1,2,3,4,5,6\n1\n0\n0\n0\n0\n1\n9,8,7,6,5,4,1,3,0.1,0.2,0.3,0.4,0.5\n0\n", d),
              TrialFileStatus::Ok);
    EXPECT_EQ(d.version, 3);
    EXPECT_DOUBLE_EQ(d.bottom[0].rows[0].b, 7);
    EXPECT_DOUBLE_EQ(d.bottom[0].rows[0].step.alphaRear, 0.5);
}

TEST(TsunamiTrialFile, LineBreaksDoNotMatterAndTwoCheckPointsReadInFileOrder) {
    // Two check points, one row per list; the value tells the list's place in the file.
    std::string lines = "#0001\n1,2,3,4,5,6\n2\n";
    std::string packed = "#0001\n1\n2\n3\n4\n5\n6\n2\n";
    for (int l = 0; l < 8; ++l) {
        lines += "1\n" + std::to_string(l) + ",0,0,0,0\n";
        packed += "1," + std::to_string(l) + ",0\n0\n0,0\n";
    }
    TsunamiTrialData a, b;
    ASSERT_EQ(parseTrialResults(lines, a), TrialFileStatus::Ok);
    ASSERT_EQ(parseTrialResults(packed, b), TrialFileStatus::Ok);
    // push sliding a, b, push overturning a, b, pull sliding a, b, pull overturning a, b
    int place = 0;
    for (int d = 0; d < 2; ++d)
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < 2; ++k, ++place) {
                EXPECT_DOUBLE_EQ(a.list(d, k, c).rows[0].value, place);
                EXPECT_DOUBLE_EQ(b.list(d, k, c).rows[0].value, place);
            }
}

TEST(TsunamiTrialFile, BadFilesLeaveTheDataEmpty) {
    const std::string row = "1,0,0,0,0\n";
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"ends within a row", "#0001\n1,2,3,4,5,6\n1\n1\n1,0,0\n"},
        {"ends before the last list", "#0001\n1,2,3,4,5,6\n1\n0\n0\n0\n"},
        {"ends within the stamp", "#0004\n1,2,3\n"},
        {"negative row count", "#0001\n1,2,3,4,5,6\n1\n-1\n0\n0\n0\n"},
        {"21 rows in a list", "#0001\n1,2,3,4,5,6\n1\n21\n"},
        {"16 check points", "16\n"},
        {"negative check-point count", "-2\n"},
    };
    for (const auto& c : cases) {
        TsunamiTrialData d;
        d.list(0, 0, 0).count = 3;
        EXPECT_EQ(parseTrialResults(c.text, d), TrialFileStatus::Damaged) << c.why;
        EXPECT_EQ(d.list(0, 0, 0).count, 0) << c.why;
        EXPECT_EQ(d.checkPointCount, 0) << c.why;
    }
}

TEST(TsunamiTrialFile, TheFileIsFoundByItsStemAndAMissingOneIsTold) {
    test::TempFolder dir;
    TsunamiTrialData d;
    EXPECT_EQ(readTrialResultsFile((dir.path() / "case").string(), d), TrialFileStatus::Missing);
    test::writeFile(dir.path() / "case_tures.csv", "#0001\r\n1,2,3,4,5,6\r\n0\r\n");
    EXPECT_EQ(readTrialResultsFile((dir.path() / "case").string(), d), TrialFileStatus::Ok);
    EXPECT_EQ(d.version, 1);
}

TEST(TsunamiTrialView, ValueColoursAtTheThresholds) {
    const struct {
        double v, t;
        int method;
        CellColour colour;
    } cases[] = {
        {1.2000, 1.2, 0, CellColour::Blue}, {1.20009, 1.2, 0, CellColour::Blue}, {1.25, 1.2, 0, CellColour::Blue},
        {1.19, 1.2, 0, CellColour::Red},    {0.99, 1.0, 1, CellColour::Red},     {1.00005, 1.0, 2, CellColour::Blue},
        {1.01, 1.0, 2, CellColour::Red},    {0.98, 1.0, 2, CellColour::Blue},
    };
    for (const auto& c : cases) EXPECT_EQ(trialValueColour(c.v, c.t, c.method), c.colour) << c.v << " " << c.method;
}

TEST(TsunamiTrialView, RowCellsHeadingsAndThresholds) {
    TrialRankRow r;
    r.value = 1.19;
    r.step.time = 1200;
    r.step.frontLevel = 4.56;
    r.step.backLevel = -0.5;
    auto c = trialRankCells(r, "a点", {1.2, 1.0}, 0);
    EXPECT_EQ(c[1].text, "a点");
    EXPECT_EQ(c[2].text, "1.190");
    EXPECT_EQ(c[2].colour, CellColour::Red);
    EXPECT_EQ(c[3].text, "----");
    EXPECT_EQ(c[3].colour, CellColour::Keep);
    EXPECT_EQ(c[4].text, "1200.0");
    EXPECT_EQ(c[5].text, "4.560");
    EXPECT_EQ(c[6].text, "-0.500");
    r.valueWithBackfill = 1.05;
    c = trialRankCells(r, "a点", {1.2, 1.0}, 0);
    EXPECT_EQ(c[3].text, "1.050");
    EXPECT_EQ(c[3].colour, CellColour::Blue);
    EXPECT_EQ(trialCheckPointLabel(2, 0), "c点");
    EXPECT_EQ(trialCheckPointLabel(2, 1), "Sec.3");
    EXPECT_EQ(trialRankHeadings(1, 0, "")[2], "Fo");
    EXPECT_EQ(trialRankHeadings(2, 0, "")[3], "Fs(裏込時)");
    EXPECT_EQ(trialRankHeadings(0, 1, "")[3], "(裏込時)\n耐力作用比");
    EXPECT_EQ(trialRankHeadings(3, 2, "作用耐力比")[2], "作用耐力比");
    EXPECT_EQ(trialRankColumnWidths(4)[3], 0);
    EXPECT_EQ(trialRankColumnWidths(3)[3], 1050);
    RequiredSafetyFactorTable f;
    f.sliding = {1.2, 1.0, 1.3};
    f.overturningWithBackFill = {1.2, 1.1, 1.05};
    EXPECT_EQ(trialRankThresholds(2, 0, f)[0], 1.3);
    EXPECT_EQ(trialRankThresholds(3, 0, f)[1], 1.05);
    EXPECT_EQ(trialRankThresholds(3, 2, f)[0], 1.0);
}

}  // namespace
}  // namespace design
