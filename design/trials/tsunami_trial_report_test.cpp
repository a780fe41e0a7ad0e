// The trial report pages: the history part, the ranked rows and their "$R" counts, the
// formula columns, the three writers' differences and the figure list.
#include "design/trials/tsunami_trial_report.h"

#include "design/model/water_history.h"
#include "design/shell/test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace design {
namespace {

// Rows at 0, 1200, 2400, 3599.5 s; front 0, 4.56, -3.21, 1.00; back 0, 1.20, -0.50, 2.00.
WaterLevelHistory history() {
    // Each column has a fifth entry beyond rowCount 4. The differences front minus back are 0,
    // 3.36, -2.71 and -1.00, so the largest push difference is 3.36 at 1200 s and the largest pull
    // difference 2.71 at 2400 s.
    WaterLevelHistory h;
    h.fileTitle = "wave.txt";
    h.rowCount = 4;
    h.times = {0, 1200, 2400, 3599.5, 0};
    h.frontLevels = {0, 4.56, -3.21, 1.00, 0};
    h.backLevels = {0, 1.20, -0.50, 2.00, 0};
    for (std::size_t i = 0; i < 5; ++i) {
        h.frontMinusBack.resize(5);
        h.backMinusFront.resize(5);
        h.frontMinusBack[i] = h.frontLevels[i] - h.backLevels[i];
        h.backMinusFront[i] = h.backLevels[i] - h.frontLevels[i];
    }
    // Comes after the difference columns are filled, because the pages print the extremes and
    // ranked differences found here.
    summariseWaterLevelHistory(h);
    return h;
}

// Two check points, every list and both bottom-reaction lists with three rows.
TsunamiTrialData trial(int version) {
    // The three rows of every list have the values 1.1, 1.2 and 1.3 at 0, 100 and 200 s. Tests
    // then change single rows, so an expected line can be traced to one list.
    TsunamiTrialData d;
    d.version = static_cast<int16_t>(version);
    d.checkPointCount = 2;
    d.runDate = {26, 12, 17};
    d.runTime = {9, 5, 7};
    for (int dir = 0; dir < 2; ++dir)
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < 2; ++c) {
                TrialRankList& l = d.list(dir, k, c);
                l.count = 3;
                for (int r = 0; r < 3; ++r) {
                    l.rows[static_cast<std::size_t>(r)].value = 1.1 + 0.1 * r;
                    l.rows[static_cast<std::size_t>(r)].step.time = 100.0 * r;
                }
            }
    // Only row 0 gets pressures and a width; the other two rows are there for the counts.
    for (auto& b : d.bottom) {
        b.count = 3;
        b.rows[0].p1 = 150;
        b.rows[0].b = 4;
    }
    return d;
}

// Owns the trial and the history that the inputs point to. A copy would still point into the
// object it was copied from, so each test builds its fixture in place.
struct Fixture {
    explicit Fixture(int version, int rank) : data(trial(version)), h(history()) {
        data.reportRankCount = static_cast<int16_t>(rank);
        in.trial = &data;
        in.history = &h;
        in.dataName = "case";
        in.bitmapName = "TSUWTL.BMP";
        in.bitmapWidth = 760;
        in.bitmapHeight = 400;
    }
    // Runs the complete report and keeps the "$R" lines in page order: sliding and overturning for
    // push, the same for pull, then the bottom reactions.
    std::vector<std::string> repeats() const {
        std::vector<std::string> r;
        for (const std::string& l : trialReport(in).page)
            if (l.rfind("$R", 0) == 0) r.push_back(l);
        return r;
    }
    TsunamiTrialData data;
    WaterLevelHistory h;
    TrialReportInputs in;
};

bool contains(const std::vector<std::string>& lines, const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
}

TEST(TrialReport, RepeatCountsFollowTheRowsPrinted) {
    // cp 2, r 3: push 2*2*3+5 = 17, overturning 16; bottom 2*3+6 = 12, second 10; the same
    // for the pull wave.
    EXPECT_EQ(Fixture(4, 3).repeats(),
              (std::vector<std::string>{"$R  17", "$R  16", "$R  17", "$R  16", "$R  12", "$R  10"}));
    // No rows are asked for but the lists are not empty, so the blocks remain with their fixed
    // parts only: 5 and 4 per direction, then 6 and 4 for the bottom reactions.
    EXPECT_EQ(Fixture(4, 0).repeats(),
              (std::vector<std::string>{"$R  5", "$R  4", "$R  5", "$R  4", "$R  6", "$R  4"}));
    // Lists of fewer rows than asked print their rows only, and the counts say so: with 5
    // asked, 3 rows per point, push sliding of point b emptied -> 2*3+5 = 11.
    Fixture f(4, 5);
    f.data.list(0, 1, 0).count = 0;
    EXPECT_EQ(f.repeats()[0], "$R  11");
    // A direction without rows is left out; both left out: "$2  1行.PFM" after the window line.
    Fixture none(2, 3);
    // Version 2 has no bottom reactions, so nothing can follow the closing form once all the lists
    // are empty.
    for (int d = 0; d < 2; ++d)
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < 2; ++c) none.data.list(d, k, c).count = 0;
    const std::vector<std::string> page = trialReport(none.in).page;
    const auto at =
        std::find_if(page.begin(), page.end(), [](const std::string& l) { return l.rfind("00    検討潮位", 0) == 0; });
    ASSERT_NE(at, page.end());
    EXPECT_EQ(*(at + 1), "$2  1行.PFM");
    EXPECT_EQ(at + 2, page.end());
}

TEST(TrialReport, Version4PageHistoryAndRows) {
    Fixture f(4, 1);
    f.in.tideLevel = 1.3;
    f.in.startTime = 0;
    f.in.endTime = 3599.5;
    // The order is time, front and back level, overflow, formula, then aI, ηf, ηr, αf, αr, α and
    // λ. With formula 5 the values 0.2, 0.4 and 0.5 must not appear on the page, as dashes take
    // their places.
    f.data.list(0, 0, 0).rows[0].step = {100, 4.56, -0.5, 1, 5, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7};
    f.data.list(0, 0, 0).rows[0].value = 1.234;
    const TrialReport r = trialReport(f.in);
    const std::vector<std::string>& p = r.page;
    ASSERT_GE(p.size(), 20u);
    EXPECT_EQ(p[0], "水位トライアル結果");
    EXPECT_EQ(p[1], "  26  12  17   9   5   7        case");
    // Six title and form lines come first, so the chart's file line has index 6 and its form line
    // index 7.
    EXPECT_EQ(p[6], "01    File [wave.txt]");
    EXPECT_EQ(p[7], "$0                  TRIAL.PZK");
    EXPECT_TRUE(contains(p, "02       最高   +4.560   1200.0" + std::string(18, ' ') + "最高   +2.000   3599.5"));
    // Left 4.56 - 1.20 = 3.36 at 1200 s, right -0.50 + 3.21 = 2.71 at 2400 s, each beside the two
    // levels of its own row.
    EXPECT_TRUE(contains(p, "00     3.360   1200.0    +4.560    +1.200       2.710   2400.0    -3.210    -0.500"));
    EXPECT_TRUE(contains(p, "00    検討潮位 +1.300(m)    計算時刻 0(sec) ～ 3599.5(sec)"));
    EXPECT_TRUE(contains(p, "$M1 トライアル結果－滑動、転倒"));
    // The first row of push sliding: label a点 padded to 7 bytes, formula 5 with α and λ.
    const auto row = std::find(p.begin(), p.end(), "01   a点" + std::string(7, ' ') + "1.234");
    ASSERT_NE(row, p.end());
    EXPECT_EQ(*(row + 1), "02     100.0   +4.560   -0.500");
    EXPECT_EQ(*(row + 2), "12   越流  ,谷本式(消波被覆時)");
    EXPECT_EQ(*(row + 3), "03      0.100     ----   +0.300");
    EXPECT_EQ(*(row + 4), "13        ---      ---      0.6     0.70");
    EXPECT_TRUE(contains(p, "01    p1(kN/m$U2$Z)   b(m)"));
    EXPECT_TRUE(contains(p, "01     150.000   4.000"));
    // 760 x 400: s = 1300/400 = 3.25 (3800/760 = 5 is larger): W 2470, H 1300, n 14.
    EXPECT_EQ(r.figureList,
              (std::vector<std::string>{"TRIAL.PZK", "45  14", "B   50    0 2470 1300 1 0", "TSUWTL.BMP"}));
}

TEST(TrialReport, FigurePlacementAndNoChart) {
    // Covers both layouts, height-limited scaling, equal scales and the upper limit of the version
    // 1 height.
    const struct {
        int w, h;
        bool v1;
        int width, height, lines;
    } cases[] = {
        {760, 400, false, 2470, 1300, 14},  // 3.25 x
        {760, 400, true, 3200, 1685, 17},   // 3200 * 400 / 760 = 1684.2
        {759, 386, false, 2556, 1300, 14},  // 1300/386 = 3.3679; 759 x that = 2556.2
        {759, 386, true, 3200, 1628, 17},   // 3200 * 386 / 759 = 1627.4
        {751, 352, false, 2774, 1300, 14},  // 1300/352 = 3.6932; 751 x that = 2773.6
        {380, 130, false, 3800, 1300, 14},  // both 10
        // 3200 x 2147483647 / 1 would not fit an int: the height stops at 1 000 000.
        {1, 2147483647, true, 3200, 1000000, 10001},
    };
    for (const auto& c : cases) {
        const TrialFigurePlacement p = trialFigurePlacement(c.w, c.h, c.v1);
        EXPECT_EQ(p.width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(p.height, c.height) << c.w << "x" << c.h;
        EXPECT_EQ(p.lines, c.lines) << c.w << "x" << c.h;
    }
    // The first pass clears the history's title, the second the bitmap name; either one alone has
    // to remove the chart. The extremes' form then moves up to index 6, where the file line would
    // stand.
    for (int change = 0; change < 2; ++change) {
        Fixture f(4, 1);
        (change == 0 ? f.h.fileTitle = "" : f.in.bitmapName = "");
        const TrialReport r = trialReport(f.in);
        EXPECT_TRUE(r.figureList.empty());
        EXPECT_EQ(r.page[6], "$0  4行.PFM");
    }
}

TEST(TrialReport, FormulaColumns) {
    // Formula 2 is outside the aI group: aI becomes dashes, ηf and both direction coefficients are
    // printed, and α and λ stay dashes although they are set to 0.6 and 0.7.
    TrialStepConditions s{0, 0, 0, 0, 2, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7};
    EXPECT_EQ(formatTrialFormulaColumns(0, true, s), "非越流,静水圧差式        ");
    EXPECT_EQ(formatTrialFormulaColumns(1, true, s), "     ----   +0.200   +0.300");
    EXPECT_EQ(formatTrialFormulaColumns(2, true, s), "     0.40     0.50      ---      ---");
    EXPECT_EQ(formatTrialFormulaColumnsCompact(1, false, s), "    ----  +0.200  +0.300  0.40  0.50");
    // Formula 5 reverses the choice: aI appears, ηf, αf and αr turn to dashes, and α and λ are
    // printed.
    s.formula = 5;
    EXPECT_EQ(formatTrialFormulaColumnsCompact(1, true, s), "   0.100    ----  +0.300   ---   ---  0.6  0.70");
    // Beyond the name table, so nothing may follow the comma.
    s.formula = 9;
    s.overflow = 1;
    EXPECT_EQ(formatTrialFormulaColumns(0, true, s), "越流  ,");
}

TEST(TrialReport, Version2BackFillAndLabels) {
    Fixture f(2, 2);
    f.in.labelStyle = 1;
    f.in.tideLevel = -0.5;
    // Back fill in the pull sliding lists only: row 0 of point a has it, row 1 not.
    f.data.list(1, 0, 0).rows[0].valueWithBackfill = 1.05;
    const std::vector<std::string> p = trialReport(f.in).page;
    // The short title without sliding and overturning belongs to version 2, which has no section
    // for bottom reactions either.
    EXPECT_TRUE(contains(p, "$M1 トライアル結果"));
    EXPECT_FALSE(contains(p, "$M1 トライアル結果－底面反力"));
    EXPECT_TRUE(std::any_of(p.begin(), p.end(),
                            [](const std::string& l) { return l.rfind("00    検討潮位 -0.500(m)", 0) == 0; }));
    EXPECT_EQ(std::count(p.begin(), p.end(), "11            (裏込時) "), 1);
    EXPECT_TRUE(contains(p, "11             1.050"));
    EXPECT_TRUE(contains(p, "11             ---- "));
    EXPECT_EQ(std::count(p.begin(), p.end(), "11" + std::string(18, ' ')),
              3 * 2 * 2);  // the other three blocks, 2 points x 2 rows
    // Label style 1 gives 5 bytes, padded to 7 before the value in 8 columns.
    EXPECT_TRUE(contains(p, "01   Sec.1     1.100"));
    EXPECT_TRUE(contains(p, "01   Sec.2     1.100"));
    EXPECT_TRUE(contains(p, "03   津波式諸元          "));
}

TEST(TrialReport, Version1DirectionTables) {
    // Asks for 7 rows to show that the request has no effect: these tables print the worst row
    // only and write no "$R" line.
    Fixture f(1, 7);
    // Push direction, second check point, overturning. Only the right half of the push table's
    // heading may therefore mention the backfill.
    f.data.list(0, 1, 1).rows[0].valueWithBackfill = 1.5;
    const TrialReport r = trialReport(f.in);
    const std::vector<std::string>& p = r.page;
    EXPECT_TRUE(std::none_of(p.begin(), p.end(), [](const std::string& l) { return l.rfind("$R", 0) == 0; }));
    EXPECT_TRUE(contains(p, "00    計算時刻 0(sec) ～ 0(sec)"));
    // Times have no decimals in this layout, so 3599.5 appears as 3600.
    EXPECT_TRUE(contains(p, "02       最高   +4.560    1200" + std::string(18, ' ') + "最高   +2.000    3600"));
    EXPECT_TRUE(contains(p, "02                     (sec)     (m)       (m)    (裏込時) (sec)     (m)       (m)"));
    // Label padded to 6 bytes, value 8/3, time 6/0, levels 10/3 with a plus for values above 0.
    EXPECT_TRUE(contains(p, "00     a点   " + std::string("   1.100     0     0.000     0.000") + "  " +
                                "   1.100     0     0.000     0.000"));
    // The sliding bracket is replaced by 9 blanks; 25 more complete that half and 2 separate the
    // halves, which puts the number under overturning.
    EXPECT_TRUE(contains(p, "00           " + std::string(9 + 25 + 2, ' ') + "(  1.500)"));
    // Stands between the two tables and not after the second, hence once.
    EXPECT_EQ(std::count(p.begin(), p.end(), "$2  2行.PFM"), 1);
    EXPECT_EQ(r.figureList[2], "B   50    0 3200 1685 1 0");
}

TEST(TrialReport, FilesAreWrittenByPageNumberAndAFailureNamesTheFile) {
    test::TempFolder dir;
    Fixture f(4, 1);
    const TrialReport r = trialReport(f.in);
    EXPECT_TRUE(writeTrialReport(dir.path(), 24, r).empty());
    const auto page = platform::readTextLines(dir.path() / "24TRIAL.PDT");
    ASSERT_TRUE(page);
    EXPECT_EQ(*page, r.page);
    EXPECT_TRUE(platform::readTextLines(dir.path() / "24TRIAL.PZA"));
    // The folder does not exist, so the page, which is written first, is the file reported.
    EXPECT_EQ(writeTrialReport(dir.path() / "none", 24, r), dir.path() / "none" / "24TRIAL.PDT");
}

}  // namespace
}  // namespace design
