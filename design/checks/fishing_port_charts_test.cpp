// The N charts of the fishing-port check: reading the chart files, reading N between the
// curves, the choice of charts by φ and the computation of a row. The charts are the
// fictitious ones of testdata/fishing_port (three vertical curves at |ε| 0.2, 0.4, 0.6 with
// N 15, 10, 5 at 30°, 20, 15, 10 at 35°, 25, 15, 5 at 40° and 30, 20, 10 at 45°), so every
// expected N follows by hand from the distances to two vertical lines.
#include "design/checks/fishing_port_charts.h"

#include "design/shell/test_support.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;

const fs::path kCharts = fs::path(KZ_SOURCE_DIR) / "testdata" / "fishing_port";
const RoundingSwitches kHalfUp{1, 0};

const ChartCurveTable& fixtureCharts() {
    static const ChartFilesRead read = readChartFiles(kCharts);
    return read.table;
}

ChartCheckRow pointAt(double absEpsilon, double tanTheta, double phi) {
    ChartCheckRow r;
    r.absEpsilon = absEpsilon;
    r.tanTheta = tanTheta;
    r.phi = phi;
    return r;
}

TEST(FishingPortCharts, TheFixtureChartsReadWhole) {
    const ChartFilesRead read = readChartFiles(kCharts);
    ASSERT_TRUE(read.whole) << read.message;
    const auto& c45 = read.table.charts[3];
    ASSERT_EQ(c45.size(), 3u);
    EXPECT_EQ(c45[1].n, 20);
    EXPECT_EQ(c45[1].labelX, 42);
    ASSERT_EQ(c45[1].points.size(), 2u);
    EXPECT_EQ(c45[1].points[0].y, 80);
    EXPECT_EQ(c45[1].points[1].x, 40);
}

// A chart file that does not fit the tables, ends early or holds a non-number is damaged at
// the line where it stops making sense.
TEST(FishingPortCharts, DamagedChartFilesNameTheirLine) {
    std::vector<std::string> tooManyPoints{"1", "5,126,1,1"};
    for (int k = 0; k < 126; ++k) tooManyPoints.push_back("1,1");
    const struct {
        const char* what;
        std::vector<std::string> lines;
        int line;
    } cases[] = {
        {"26 curves", {"26", "5,2,1,1", "0,0,1,1"}, 1},
        {"126 points", tooManyPoints, 2},
        {"no points", {"1", "5,0,1,1"}, 2},
        {"ends inside a curve", {"2", "5,2,1,1", "0,0,1,1", "4,2,1,1", "0,0"}, 6},  // after the last line
        {"a non-number", {"1", "5,2,1,1", "0,x,1,1"}, 3},
        {"empty", {}, 1},
    };
    for (const auto& c : cases) {
        const ChartFileRead read = parseChartFile(c.lines);
        EXPECT_EQ(read.status, ChartFileRead::Damaged) << c.what;
        EXPECT_EQ(read.line, c.line) << c.what;
        EXPECT_TRUE(read.curves.empty()) << c.what;
    }
    // 25 curves of 125 points fit.
    std::vector<std::string> full{"25"};
    for (int j = 0; j < 25; ++j) {
        full.push_back(std::to_string(j) + ",125,1,1");
        for (int k = 0; k < 125; ++k) full.push_back(std::to_string(j) + "," + std::to_string(125 - k));
    }
    EXPECT_EQ(parseChartFile(full).status, ChartFileRead::Ok);
}

TEST(FishingPortCharts, AMissingOrDamagedChartFileStopsTheReadingWithItsBox) {
    test::TempFolder folder;
    for (const char* name : {"FAI30.CSV", "fai40.csv", "FAI45.CSV"})
        fs::copy_file(kCharts / "FAI30.CSV", folder.path() / name);
    ChartFilesRead read = readChartFiles(folder.path());
    EXPECT_FALSE(read.whole);
    EXPECT_EQ(read.message, "--- ERROR ---\n\nデータファイルFAI35.CSVが開けません!\n");
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "FAI35.CSV", {"1", "5,2,1,1", "0,0"}));
    read = readChartFiles(folder.path());
    EXPECT_FALSE(read.whole);
    // The second point is missing: the file ends before line 4.
    EXPECT_EQ(read.message, "--- ERROR ---\n\nデータファイルFAI35.CSVが正しく読めません!\n4 行目");
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "FAI35.CSV", {"1", "5,2,1,1", "0,0,1,1"}));
    EXPECT_TRUE(readChartFiles(folder.path()).whole) << "names are found in any case";
}

// Reading one chart at the 45° fixture (curves at x 20, 40, 60 with N 30, 20, 10).
TEST(FishingPortCharts, NBetweenBeforeAndBeyondTheCurves) {
    const struct {
        double absEpsilon, tanTheta, n;
        const char* working;
    } cases[] = {
        // X 56.6 lies between curves 1 and 2 at 16.6 and 3.4: 20 - 10 x 16.6 / 20.
        {0.566, 0.419, 11.7, "between"},
        // X 54: 14 and 6 from curves 1 and 2: 20 - 10 x 14 / 20.
        {0.540, 0.408, 13.0, "between"},
        // X 10 before the first curve: 30 + 10 x 10 / (30 - 10).
        {0.1, 0.4, 35.0, "before the first"},
        // X 70 beyond the last: 10 - 10 x 10 / (30 - 10).
        {0.7, 0.4, 5.0, "beyond the last"},
        // X 40 on curve 1: its own N.
        {0.4, 0.3, 20.0, "on a curve"},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(readNFromChart(fixtureCharts(), 3, c.absEpsilon, c.tanTheta, kHalfUp), c.n) << c.working;
}

// A chart without two curves, or a point that lies on two curves at once, has nothing to
// divide by: the chart reads 0.
TEST(FishingPortCharts, ChartsWithoutAPairReadZero) {
    ChartCurveTable one;
    one.charts[0] = {ChartCurve{5, 1, 1, {{20, 80}, {20, 0}}}};
    EXPECT_EQ(readNFromChart(one, 0, 0.5, 0.3, kHalfUp), 0) << "a single curve";
    EXPECT_EQ(readNFromChart(ChartCurveTable{}, 1, 0.5, 0.3, kHalfUp), 0) << "a chart without curves";
    // Two curves on top of each other: the point on both has no distance to divide by.
    ChartCurveTable same;
    same.charts[0] = {ChartCurve{5, 1, 1, {{20, 80}, {20, 0}}}, ChartCurve{3, 1, 1, {{20, 80}, {20, 0}}}};
    EXPECT_EQ(readNFromChart(same, 0, 0.2, 0.3, kHalfUp), 0);
}

// The reading is rounded to 0.1 when the second curve's N is 1 or more, else to 0.01.
TEST(FishingPortCharts, TheReadingIsRoundedByTheSecondCurve) {
    ChartCurveTable t;
    // X 22: 2 and 18 from the curves at 20 and 40.
    t.charts[0] = {ChartCurve{3.3, 1, 1, {{20, 80}, {20, 0}}}, ChartCurve{1, 1, 1, {{40, 80}, {40, 0}}}};
    // 3.3 - 2.3 x 2 / 20 = 3.07 -> 3.1
    EXPECT_DOUBLE_EQ(readNFromChart(t, 0, 0.22, 0.3, kHalfUp), 3.1);
    // X 27: 0.9 - 0.4 x 7 / 20 = 0.76, kept to 0.01
    t.charts[0] = {ChartCurve{0.9, 1, 1, {{20, 80}, {20, 0}}}, ChartCurve{0.5, 1, 1, {{40, 80}, {40, 0}}}};
    EXPECT_DOUBLE_EQ(readNFromChart(t, 0, 0.27, 0.3, kHalfUp), 0.76);
}

// Curves of several segments: the horizontal line meets the bent curve on its second segment
// and the distance is taken to the nearest segment.
TEST(FishingPortCharts, BentCurvesAreMetOnTheRightSegment) {
    ChartCurveTable t;
    // Curve 0 from (10, 80) to (20, 40) to (20, 0); curve 1 vertical at 40.
    t.charts[0] = {ChartCurve{10, 1, 1, {{10, 80}, {20, 40}, {20, 0}}}, ChartCurve{5, 1, 1, {{40, 80}, {40, 0}}}};
    // At Y 20 curve 0 is met at x 20; X 30 lies 10 from each: 10 - 5 x 10 / 20 = 7.5.
    EXPECT_DOUBLE_EQ(readNFromChart(t, 0, 0.30, 0.20, kHalfUp), 7.5);
}

TEST(FishingPortCharts, TheChartsOfAnAngleAndTheirCombination) {
    // At X 50 (10 from curves 1 and 2) each chart reads the mean of its curves 1 and 2:
    // 7.5 (30°), 12.5 (35°), 10 (40°), 15 (45°).
    const struct {
        double phi;
        int count, low;
        double phiLow, phiHigh, n;
    } cases[] = {
        {25, 2, 0, 30, 35, 2.5},                               // 7.5 - (12.5 - 7.5)
        {30, 1, 0, 0, 0, 7.5},                                 // one chart
        {32.5, 2, 0, 30, 35, 10.0},                            // the mean of 7.5 and 12.5
        {37, 2, 1, 35, 40, 11.5},                              // 12.5 + 2 / 5 x (10 - 12.5)
        {40, 1, 2, 0, 0, 10.0},     {42, 2, 2, 40, 45, 12.0},  // 10 + 2 / 5 x 5
        {45, 1, 3, 0, 0, 15.0},     {50, 2, 2, 40, 45, 20.0},  // 10 + 2 x 5
    };
    for (const auto& c : cases) {
        ChartCheckRow r = pointAt(0.5, 0.3, c.phi);
        computeRowN(r, fixtureCharts(), 1, kHalfUp);
        EXPECT_EQ(r.chartCount, c.count) << c.phi;
        EXPECT_EQ(r.chartIndex[0], c.low) << c.phi;
        if (c.count == 2) {
            EXPECT_EQ(r.chartIndex[1], c.low + 1) << c.phi;
            EXPECT_EQ(r.phiLow, c.phiLow) << c.phi;
            EXPECT_EQ(r.phiHigh, c.phiHigh) << c.phi;
        }
        EXPECT_NEAR(r.n, c.n, 1e-9) << c.phi;
    }
}

TEST(FishingPortCharts, TheRangeOfTheChartsByAngle) {
    const struct {
        double tanTheta, phi;
        bool inside;
    } cases[] = {
        {0.65, 30, false}, {0.65, 31, true},  {0.6, 30, true},    {0.71, 35, false},
        {0.8, 36, true},   {0.81, 45, false}, {-0.01, 45, false},
    };
    for (const auto& c : cases) {
        ChartCheckRow r = pointAt(0.5, c.tanTheta, c.phi);
        r.chartN = {9, 9};
        computeRowN(r, fixtureCharts(), 1, kHalfUp);
        EXPECT_EQ(r.n != 0, c.inside) << c.tanTheta << " at " << c.phi;
        if (!c.inside) {
            EXPECT_EQ(r.chartN[0], 9) << "the readings stay";
        }
    }
    for (double e : {-0.001, 1.001}) {
        ChartCheckRow r = pointAt(e, 0.3, 45);
        computeRowN(r, fixtureCharts(), 1, kHalfUp);
        EXPECT_EQ(r.n, 0) << e;
    }
}

TEST(FishingPortCharts, TheKeepFlagKeepsAnNThatIsNotZero) {
    ChartCheckRow r = pointAt(0.566, 0.419, 45);
    r.n = 7;
    computeRowN(r, fixtureCharts(), 0, kHalfUp);
    EXPECT_EQ(r.n, 7);
    EXPECT_DOUBLE_EQ(r.chartN[0], 11.7) << "the reading is taken anew";
    computeRowN(r, fixtureCharts(), 1, kHalfUp);
    EXPECT_DOUBLE_EQ(r.n, 11.7);
}

EccentricLoadRow loads(double v, double h, double b, double e) {
    EccentricLoadRow row;
    row.columns[kEclV] = v;
    row.columns[kEclH] = h;
    row.columns[kEclB] = b;
    row.columns[kEclE] = e;
    return row;
}

// The caisson example's rows at γa' 10.
TEST(FishingPortCharts, TheRowsOfTheCaissonExample) {
    const ChartRowInputs in{&fixtureCharts(), 10.0, kHalfUp};
    const struct {
        const char* row;
        double v, h, e, phi;
        double tanTheta, absEpsilon, n, q, f;
    } cases[] = {
        // 1630.475 / 3894.267 = 0.41868; 2 x 5.093 / 18 = 0.56589; q = 10 x 18 x 11.7 / 2;
        // F = 1053 x 18 / 3894.267 = 4.86716
        {"H.W.L. crest", 3894.267, 1630.475, 5.093, 45, 0.419, 0.566, 11.7, 1053.0, 4.867},
        // N = 6.7 + 2 / 5 x (11.7 - 6.7); q = 10 x 18 x 8.7 / 2; F = 783 x 18 / 3894.267 = 3.61917
        {"H.W.L. crest at 42°", 3894.267, 1630.475, 5.093, 42, 0.419, 0.566, 8.7, 783.0, 3.619},
        // 1694.541 / 4151.676 = 0.40816; 9.716 / 18 = 0.53978; F = 1170 x 18 / 4151.676 = 5.07264
        {"L.W.L. crest", 4151.676, 1694.541, 4.858, 45, 0.408, 0.540, 13.0, 1170.0, 5.072},
    };
    for (const auto& c : cases) {
        ChartCheckRow r;
        r.phi = c.phi;
        ASSERT_FALSE(computeChartRow(r, loads(c.v, c.h, 18, c.e), in)) << c.row;
        EXPECT_DOUBLE_EQ(r.tanTheta, c.tanTheta) << c.row;
        EXPECT_DOUBLE_EQ(r.absEpsilon, c.absEpsilon) << c.row;
        EXPECT_NEAR(r.n, c.n, 1e-9) << c.row;
        EXPECT_NEAR(r.q, c.q, 1e-9) << c.row;
        EXPECT_DOUBLE_EQ(r.f, c.f) << c.row;
    }
}

TEST(FishingPortCharts, TheRoundingOfARow) {
    const ChartRowInputs in{&fixtureCharts(), 10.0, kHalfUp};
    // 2e / B = -2.469 / 20 = -0.12345 is rounded first (-0.123) and then made positive.
    ChartCheckRow r;
    ASSERT_FALSE(computeChartRow(r, loads(100, 10, 20, -1.2345), in));
    EXPECT_DOUBLE_EQ(r.absEpsilon, 0.123);
    // F is rounded down: q = 10 x 1 x 2.4698 / 2 = 12.349, q x B / V = 12.349 / 10 = 1.2349.
    r.n = 2.4698;
    computeBearing(r, 10, 1, 10.0, kHalfUp);
    EXPECT_DOUBLE_EQ(r.q, 12.349);
    EXPECT_DOUBLE_EQ(r.f, 1.234);
    // A row outside the charts has N, q and F of 0.
    ChartCheckRow out;
    out.phi = 30;
    ASSERT_FALSE(computeChartRow(out, loads(100, 65, 20, 1), in));  // tanθ 0.65 above 0.6
    EXPECT_EQ(out.n, 0);
    EXPECT_EQ(out.q, 0);
    EXPECT_EQ(out.f, 0);
}

TEST(FishingPortCharts, AZeroVOrBIsRefused) {
    const ChartRowInputs in{&fixtureCharts(), 10.0, kHalfUp};
    ChartCheckRow r;
    EXPECT_EQ(computeChartRow(r, loads(0, 1, 18, 1), in), std::optional<std::string>("鉛直力(t)が不正です！"));
    EXPECT_EQ(computeChartRow(r, loads(1, 1, 0, 1), in), std::optional<std::string>("壁体底面幅(m)が不正です！"));
    EXPECT_FALSE(computeChartRow(r, loads(-100, 1, -18, 1), in)) << "negative values are computed";
}

}  // namespace
}  // namespace design
