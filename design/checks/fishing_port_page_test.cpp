// The page and figures of the fishing-port check, on the caisson example's H.W.L. wave-crest
// row (V 3894.267, H 1630.475, B 18, e 5.093) read on the fictitious charts of
// testdata/fishing_port. Every record checked here is worked by hand in its comment.
#include "design/checks/fishing_port_page.h"

#include "design/model/defaults.h"
#include "design/shell/test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace design {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const fs::path kCharts = fs::path(KZ_SOURCE_DIR) / "testdata" / "fishing_port";

bool has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines that follow `head` (exclusive), `count` of them.
Lines after(const Lines& lines, const std::string& head, std::size_t count) {
    const auto at = std::find(lines.begin(), lines.end(), head);
    if (at == lines.end() || static_cast<std::size_t>(lines.end() - at) <= count) return {};
    return Lines(at + 1, at + 1 + static_cast<std::ptrdiff_t>(count));
}

class FishingPortPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetDataToDefaults(ds);
        ds.groundSections.sections[0].unitWeights[0][1] = 10.0;
        charts = readChartFiles(kCharts).table;
        file.date = {26, 12, 17};
        file.time = {9, 5, 7};
        file.title = "堤体";
    }
    // A row of tide t and pattern p with the worked loads and φ; its check computed.
    void addRow(int t, int p, double phi, double level = 1.8) {
        EccentricLoadRow row;
        auto& c = row.columns;
        c[kEclTide] = t;
        c[kEclCaseCode] = p;
        c[kEclTideLevel] = level;
        c[kEclV] = 3894.267;
        c[kEclH] = 1630.475;
        c[kEclB] = 18;
        c[kEclE] = 5.093;
        c[kEclAllowableF] = 1.0;
        const std::size_t i = file.rows.size();
        file.rows.push_back(row);
        checks[i].phi = phi;
        ASSERT_FALSE(computeChartRow(checks[i], row, {&charts, 10.0, {1, 0}}));
        ds.activeCases
            .caseSwitch[static_cast<std::size_t>(t)][static_cast<std::size_t>(p / 2)][static_cast<std::size_t>(p % 2)] =
            1;
    }
    FishingPortPageLines lines() { return fishingPortPageLines({file, checks, charts, names, ds}); }

    DataSet ds;
    ChartCurveTable charts;
    EccentricLoadFile file;
    ChartCheckTable checks{};
    std::array<std::string, 4> names{"H.W.L.", "L.W.L.", "", ""};
};

TEST(FishingPortPageNames, CoordinatesFigureNamesAndStems) {
    EXPECT_EQ(padCoordinate(7), "    7");
    EXPECT_EQ(padCoordinate(-12), "  -12");
    EXPECT_EQ(padCoordinate(12345), "12345");
    EXPECT_EQ(fishingPortFigureName(1, 4), "B_HSK14A.PZK");
    EXPECT_EQ(fishingPortFigureName(0, 3), "B_HSK03A.PZK");
    EXPECT_EQ(fishingPortStem(7), "07HSKKJ");
    EXPECT_EQ(fishingPortStem(123), "123HSKKJ");
}

TEST_F(FishingPortPageTest, ARowReadFromOneChart) {
    addRow(0, 0, 45);
    const auto out = lines();
    const Lines expected = {
        "偏心荷重荷重の検討(漁港旧基準)",
        "  26  12  17   9   5   7        堤体",
        "$M0 偏心傾斜荷重の検討",
        "$0  1行.PFM",
        "$M1 H.W.L. +1.800m 波圧作用時－波の山が作用する場合",
        "$0  1行.PFM",
        "$0  VEY_HKG1.PFM    B_HSK00A.PZK",
        "00  1630.475",
        "01  3894.267",
        "02   0.419",
        "03   5.093",
        "04  18.000",
        "05   0.566",
        "06   11.70",
        "07  1.000",
        "08  1053.000",
        "09   4.867",
        "13  10.000",
        "10  ≧",
        "11  OK",
        "$E",
    };
    EXPECT_EQ(out.page, expected);

    const Lines& fig = out.figures;
    ASSERT_GE(fig.size(), 4u);
    EXPECT_EQ(fig[0], "B_HSK00A.PZK");
    EXPECT_EQ(fig[1], "46  35");
    EXPECT_EQ(fig[fig.size() - 2], "$E") << "the figure's own end";
    EXPECT_EQ(fig.back(), "$E") << "the list's end";
    // Scale 18.91 from (1800, 2700). The 0.2 curve from (20, 80) to (20, 0):
    // 1800 + trunc(378.2), 2700 - trunc(1512.8).
    EXPECT_EQ(fig[2], "L 2178 1188 2178 2700 0 3");
    const Lines records = {
        // The last vertical grid line: 1800 + trunc(100 x 18.91) = 3691 up to 1188; its label
        // "1.0" at 3691 - 3 x 50 / 4 = 3653.5 -> 3654 (halves to even), 2700 + 75.
        "L 3691 2700 3691 1188 0 2",
        "K 3654 2775   50   50    0 2",
        // "0.2" under 2178: 2140.5 -> 2140.
        "K 2140 2775   50   50    0 2",
        // ε at 1800 + trunc(1701.9) - 30, 2700 + trunc(156), its bars 60 high.
        "K 3471 2856   60   60    0 2",
        "L 3471 2796 3471 2856 0 2",
        "L 3531 2796 3531 2856 0 2",
        // The top grid line at 0.8 and its label at 1800 - 25 - 3 x 25, 1188 + 25.
        "L 1800 1188 3691 1188 0 2",
        "K 1700 1213   50   50    0 2",
        // tanθ at 1800 - 300, 2700 - trunc(75 x 18.91) + 30.
        "K 1500 1312   60   60    0 2",
        // The title at 1800 + trunc(945.5) - 105, 1188 - 30.
        "K 2640 1158   60   60    0 2",
        // Label "30" of curve 0 at (22, 75) -> (2216, 1282): 2216 - round(27.5), 1282 + 27.5
        // (both halves to even).
        "K 2188 1310   55   55    0 2",
        // "N=" beside the last curve's label (62, 75) -> (2972, 1282): 2972 + 27.5, 1282 - 55.
        "K 3000 1227   55   55    0 2",
        // The point (56.6, 41.9) -> (1800 + trunc(1070.3), 2700 - trunc(792.3)).
        "L 2870 1908 1800 1908 0 2",
        "L 2870 1908 2870 2700 0 2",
        // "0.566" at 2870 - 62.5 -> 2808, 2700 + 130, in a box 2796..2946 by 2775..2835.
        "K 2808 2830   50   50    0 2",
        "L 2796 2835 2796 2775 0 2",
        "L 2796 2775 2946 2775 0 2",
        "L 2946 2775 2946 2835 0 2",
        "L 2946 2835 2796 2835 0 2",
        // "0.419" at 1800 - 125 - 125, 1908 + 25.
        "K 1550 1933   50   50    0 2",
    };
    for (const std::string& r : records) EXPECT_TRUE(has(fig, r)) << r;
    EXPECT_EQ(after(fig, "K 3471 2856   60   60    0 2", 1), (Lines{"ε"}));
    EXPECT_EQ(after(fig, "K 1500 1312   60   60    0 2", 1), (Lines{"tanθ"}));
    EXPECT_EQ(after(fig, "K 2640 1158   60   60    0 2", 1), (Lines{"φ＝45ﾟ"}));
    EXPECT_EQ(after(fig, "K 2188 1310   55   55    0 2", 1), (Lines{"30"}));
    EXPECT_EQ(after(fig, "K 3000 1227   55   55    0 2", 1), (Lines{"N="}));
    // The 45° chart labels curves 0 and 1 but not curve 2.
    EXPECT_TRUE(has(fig, "20"));
    EXPECT_FALSE(has(fig, "10"));
    EXPECT_EQ(std::count_if(fig.begin(), fig.end(), [](const std::string& l) { return l.rfind("L", 0) == 0; }),
              3 + 11 + 2 + 9 + 2 + 4 + 4);
}

TEST_F(FishingPortPageTest, ARowReadFromTwoChartsAndARowWithoutCharts) {
    addRow(0, 0, 42);
    addRow(0, 1, 0);
    checks[1].n = 5;  // typed by the user
    const auto out = lines();
    EXPECT_EQ(after(out.page, "$0  VEY_HKG2.PFM", 1), (Lines{"00  1630.475"}));
    EXPECT_EQ(after(out.page, "11  OK", 4),
              (Lines{"$0                  B_HSK00A.PZK", "$0  VEY_HKG3.PFM", "00    6.70", "01   11.70"}));
    EXPECT_TRUE(has(out.page, "06    8.70"));
    // The row of φ 0 gets its form and values but no figure.
    EXPECT_EQ(after(out.page, "$0  VEY_HKG0.PFM", 1), (Lines{"00  1630.475"}));
    EXPECT_TRUE(has(out.page, "06    5.00"));
    EXPECT_FALSE(has(out.figures, "B_HSK01A.PZK"));

    const Lines& fig = out.figures;
    ASSERT_GE(fig.size(), 3u);
    EXPECT_EQ(fig[0], "B_HSK00A.PZK");
    EXPECT_EQ(fig[1], "46  16");
    // Scale 11.82: the 0.2 curve of the 40° chart from (500 + trunc(236.4), 1300 -
    // trunc(945.6)), and of the 45° chart 2000 further right.
    EXPECT_EQ(fig[2], "L  736  355  736 1300 0 3");
    EXPECT_TRUE(has(fig, "L 2736  355 2736 1300 0 3"));
    EXPECT_TRUE(has(fig, "φ＝40ﾟ"));
    EXPECT_TRUE(has(fig, "φ＝45ﾟ"));
    EXPECT_EQ(std::count(fig.begin(), fig.end(), "$E"), 2) << "one figure and the list's end";
}

TEST_F(FishingPortPageTest, TheVerdictHasNoTolerance) {
    addRow(0, 0, 45);
    for (const auto& [f, sign, verdict] :
         {std::tuple{1.199, "10  ＜", "11  OUT"}, std::tuple{1.2, "10  ≧", "11  OK"}}) {
        checks[0].f = f;
        file.rows[0].columns[kEclAllowableF] = 1.2;
        const auto out = lines();
        EXPECT_EQ(after(out.page, "13  10.000", 2), (Lines{sign, verdict})) << f;
    }
}

// Curves are drawn through every fifth point and the last.
TEST_F(FishingPortPageTest, LongCurvesAreDrawnThroughEveryFifthPoint) {
    for (int n : {8, 9}) {
        ChartCurve c{1, 0, 0, {}};
        for (int k = 0; k < n; ++k) c.points.push_back({10.0 * k, 0});
        charts.charts[3] = {c};
        ChartCheckRow row;
        row.phi = 45;
        row.chartIndex = {3, 3};
        Lines fig;
        writeFishingPortFigure(fig, "F.PZK", row, charts);
        Lines curve;
        for (const std::string& l : fig)
            if (l.size() > 2 && l.substr(l.size() - 2) == " 3") curve.push_back(l);
        // x = 1800 + trunc(10 k x 18.91): k 1 -> 1989, 6 -> 2934, 7 -> 3123, 8 -> 3312.
        if (n == 8)
            EXPECT_EQ(curve, (Lines{"L 1800 2700 1989 2700 0 3", "L 1989 2700 3123 2700 0 3"}));
        else
            EXPECT_EQ(curve,
                      (Lines{"L 1800 2700 1989 2700 0 3", "L 1989 2700 2934 2700 0 3", "L 2934 2700 3312 2700 0 3"}));
    }
}

TEST_F(FishingPortPageTest, GroupAndCaseHeadingsInTheReportOrder) {
    ds.report.headingSwitch = 1;
    addRow(1, 0, 45, 0.0);  // file order differs from the report order; a level of 0 has no "+"
    addRow(0, 0, 45);
    addRow(0, 1, 45);
    ds.activeCases.caseSwitch[2][0][0] = 1;  // switched on without a row: nothing
    const auto out = lines();
    Lines heads;
    for (const std::string& l : out.page)
        if (l.rfind("$M", 0) == 0 || l.find("1行.PFM") != std::string::npos) heads.push_back(l);
    EXPECT_EQ(heads, (Lines{"$M0 偏心傾斜荷重の検討", "$0  1行.PFM", "$M1 H.W.L. +1.800m ", "$0  1行.PFM",
                            "$M2 H.W.L. +1.800m 波圧作用時－波の山が作用する場合", "$0  1行.PFM",
                            "$M2 H.W.L. +1.800m 波圧作用時－波の谷が作用する場合", "$1  1行.PFM", "$M1 L.W.L.  0.000m ",
                            "$1  1行.PFM", "$M2 L.W.L.  0.000m 波圧作用時－波の山が作用する場合", "$0  1行.PFM"}));
    // By action: the state title heads the group, the tide follows the direction.
    ds.report.CaseOrder = 1;
    Lines byAction;
    for (const std::string& l : lines().page)
        if (l.rfind("$M", 0) == 0) byAction.push_back(l);
    EXPECT_EQ(byAction,
              (Lines{"$M0 偏心傾斜荷重の検討", "$M1 波圧作用時", "$M2 波圧作用時－波の山が作用する場合 H.W.L. +1.800m ",
                     "$M2 波圧作用時－波の山が作用する場合 L.W.L.  0.000m ",
                     "$M2 波圧作用時－波の谷が作用する場合 H.W.L. +1.800m "}));
}

TEST_F(FishingPortPageTest, ThePageAndItsListAreWrittenUnderThePageNumber) {
    addRow(0, 0, 45);
    test::TempFolder folder;
    EXPECT_FALSE(writeFishingPortPage(folder.path(), 7, {file, checks, charts, names, ds}));
    const auto page = platform::readTextLines(folder.path() / "07HSKKJ.PDT");
    const auto list = platform::readTextLines(folder.path() / "07HSKKJ.PZA");
    ASSERT_TRUE(page && list);
    EXPECT_EQ(page->front(), "偏心荷重荷重の検討(漁港旧基準)");
    EXPECT_EQ(list->front(), "B_HSK00A.PZK");
    // Nothing with the switched-on case off: the head and "$E"; the list "$E" alone.
    ds.activeCases.caseSwitch[0][0][0] = 2;
    const auto empty = lines();
    EXPECT_EQ(empty.page.size(), 5u);
    EXPECT_EQ(empty.figures, (Lines{"$E"}));
    fs::create_directory(folder.path() / "08HSKKJ.PZA");
    EXPECT_EQ(writeFishingPortPage(folder.path(), 8, {file, checks, charts, names, ds}),
              std::optional<fs::path>(folder.path() / "08HSKKJ.PZA"));
}

}  // namespace
}  // namespace design
