// The wave force page's case headings and the impulsive-coefficient chart with its
// installation file NAMI.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/water/impulsive_chart.h"
#include "engine/water/wave_page.h"
#include "engine/figure_roles_test_support.h"
#include "platform/cp932.h"
#include "platform/textfile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(WaveCaseHeading, LongJoinIsCutOnACharacterBoundary) {
    resetEngineData();
    condition.calculationMethod = 1;
    std::string state;
    for (int i = 0; i < 100; ++i) state += "波";   // 200 bytes
    condition.caseTitles[0][1] = state;
    condition.caseTitles[0][7] = "波の谷が作用する場合波の谷が作用する場合波の谷";   // 46 bytes
    const std::string h = waveCaseHeading(0, 1);
    // 200 + 2 ("－") + 46 = 248 bytes fit whole.
    EXPECT_EQ(h, state + "－" + condition.caseTitles[0][7]);
    condition.caseTitles[0][7] += "ですよね";   // 256 bytes: the last kanji would end at byte 256
    const std::string cut = waveCaseHeading(0, 1);
    EXPECT_EQ(platform::cp932Width(cut), 254);
    EXPECT_EQ(cut, state + "－" + condition.caseTitles[0][7].substr(0, condition.caseTitles[0][7].size() - 3));
    std::string back;
    EXPECT_TRUE(platform::cp932ToUtf8Strict(platform::utf8ToCp932(cut), back));
}

TEST(ImpulsiveChart, CoefficientAtPublishedPoints) {
    // The peak of Takahashi's chart: BM/L = 0.12, (h-d)/h = 0.6 gives δ11 = δ22 = 0, αI1 = 1.
    EXPECT_DOUBLE_EQ(impulsiveAlphaI1(0.12, 0.6), 1.0);
    // BM/L = 0.12, (h-d)/h = 0.7: δ11 = 0.036, δ22 = 0.093, δ1 = 0.54, δ2 = 0.279;
    // αI1 = 1 / (cosh 0.54 · sqrt(cosh 0.279)) = 1 / (1.14938 · 1.01940) = 0.85348.
    EXPECT_NEAR(impulsiveAlphaI1(0.12, 0.7), 0.85348, 0.00005);
    // (h-d)/h = 0.5: δ11 = -0.036, δ22 = -0.093, δ1 = -0.72, δ2 = -0.4557;
    // αI1 = cos 0.4557 / cosh 0.72 = 0.89795 / 1.27059 = 0.70672.
    EXPECT_NEAR(impulsiveAlphaI1(0.12, 0.5), 0.70672, 0.00005);
}

TEST(ImpulsiveChart, GeneratedCurvesLieOnTheirLevels) {
    const auto bytes = platform::readFileBytes(fs::path(KZ_PROGRAM_DIR) / "NAMI");
    ASSERT_TRUE(bytes);
    const auto curves = decodeChartCurves(*bytes);
    ASSERT_TRUE(curves);
    ASSERT_EQ(curves->size(), 11u);
    const double levels[11] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95};
    for (int c = 0; c < 11; ++c) {
        const ChartCurve& curve = (*curves)[static_cast<std::size_t>(c)];
        SCOPED_TRACE(c);
        EXPECT_GT(curve.size(), 20u);
        EXPECT_LE(curve.size(), 1000u);
        for (const ChartPoint& p : curve) {
            EXPECT_NEAR(impulsiveAlphaI1(p.b / 200.0, p.a / 100.0), levels[c], 0.005) << p.b << " " << p.a;
            EXPECT_TRUE(p.b >= 0 && p.b <= 80 && p.a >= 0 && p.a <= 100) << p.b << " " << p.a;
        }
    }
}

TEST(ImpulsiveChart, DecodeChecksCountsAndLength) {
    std::vector<ChartCurve> curves(11, ChartCurve{{50, 10}, {60, 20}});
    const std::string good = encodeChartCurves(curves);
    ASSERT_TRUE(decodeChartCurves(good));
    EXPECT_DOUBLE_EQ((*decodeChartCurves(good))[3][1].b, 20.0);
    EXPECT_FALSE(decodeChartCurves(good.substr(0, good.size() - 1)));   // truncated
    EXPECT_FALSE(decodeChartCurves(good + "x"));                         // bytes left over
    std::string tooMany = good;
    tooMany[0] = static_cast<char>(0xE9);   // 1001 points
    tooMany[1] = 0x03;
    EXPECT_FALSE(decodeChartCurves(tooMany));
    std::vector<ChartCurve> ten(10, ChartCurve{{50, 10}});
    EXPECT_FALSE(decodeChartCurves(encodeChartCurves(ten)));
}

TEST(ImpulsiveChart, FigureFromNamiAndSkippedWithoutIt) {
    test::ScratchFolder folder;
    test::EngineContextScope scope(folder.path());
    WavePressureResult r;
    r.bermWidthRatio = 0.1;
    r.impulsiveDepthRatio = 0.5;
    r.alphaI1 = 0.7065;

    EXPECT_FALSE(writeImpulsiveCoefficientChart(2, r));
    EXPECT_FALSE(folder.exists("B_SH02.PZK"));
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    EXPECT_NE(scope.notifier.shown[0].text.find("NAMI"), std::string::npos);

    std::vector<ChartCurve> curves(11, ChartCurve{{50, 10}, {60, 20}, {70, 30}});
    folder.writeBytes("NAMI", encodeChartCurves(curves));
    EXPECT_TRUE(writeImpulsiveCoefficientChart(2, r));
    const auto lines = folder.read("B_SH02.PZK");
    ASSERT_GT(lines.size(), 30u);
    EXPECT_EQ(lines[0], "B_SH02.PZK");
    EXPECT_EQ(lines[1], "46  30");
    // Chart point (b 10, a 50) at x = 2500 + 180, y = 500 + 900; two segments per curve.
    EXPECT_EQ(lines[2], "L 2680 1400 2860 1220 0 2");
    EXPECT_EQ(lines[3], "L 2860 1220 3040 1040 0 2");
    // The case point: x = 2500 + trunc(0.1·3600) = 2860, y = 500 + trunc(50·18) = 1400.
    bool point = false;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == "K 2895 1435   70   70    0 2") {
            EXPECT_EQ(lines[i + 1], "α\\dI\\d1=0.7065");
            point = true;
        }
    EXPECT_TRUE(point);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "L 2860 1400 2860 2300 0 2"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "L 2860 1400 2500 1400 0 2"), lines.end());
    EXPECT_NE(lines.back(), "$E");
}


// The chart of the installed NAMI (B_SH01 of the seed-117 design 12): where the drawing rule
// puts them, the contour labels stand on their curves and the crowded ones over each other
// ("0.4" at (3136, 1025), "0.5" at (3111, 1070): 45 apart, 50 high), and the fraction line at
// y 2412 runs through the lowered "M" of "B\dM" (its line at 2405, the "M" reaching 10.5
// below it). Placed, no text stands over another and no line runs through one but its own;
// the numerator stands 14 above the fraction line (10.5 + the half pen of 2.33 + 1, up to a
// whole unit); each label stands by its own curve, nearer to it than to any other labelled
// curve, or on a leader.
TEST(ImpulsiveChart, ContourLabelsStandBesideTheirCurves) {
    test::ScratchFolder folder;
    test::EngineContextScope scope(folder.path());
    fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "NAMI", folder.path() / "NAMI");
    WavePressureResult r;
    r.bermWidthRatio = 0.075;
    r.impulsiveDepthRatio = 0.7;
    r.alphaI1 = 0.6315;
    const test::FigureRolesOfARun roles;
    ASSERT_TRUE(writeImpulsiveCoefficientChart(1, r));
    const auto lines = folder.read("B_SH01.PZK");
    EXPECT_EQ(test::listed(test::placingFaultsOf(lines, "B_SH01.PZK", roles)), "");
    const auto at = std::find(lines.begin(), lines.end(), "B\\dM");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at - 1), "K 3365 2398   70   70    0 2");
    const viewer::Figure f = viewer::parseFigures(lines, "B_SH01.PZK")[0];
    const auto* noted = roles.of("B_SH01.PZK", f);
    ASSERT_TRUE(noted);
    int labels = 0;
    for (std::size_t i = 0; i < f.records.size(); ++i) {
        const figure_geometry::RecordRole& role = noted->roles[i];
        if (role.kind != figure_geometry::RecordRole::Free || role.family == 0) continue;
        ++labels;
        const auto& t = std::get<viewer::TextRecord>(f.records[i]);
        SCOPED_TRACE(t.text);
        EXPECT_NE(role.way, figure_geometry::Placement::Outside);
        if (role.way == figure_geometry::Placement::Leadered) continue;
        const figure_geometry::LabelArea area = figure_geometry::labelArea(t);
        const double own = figure_geometry::gapToPart(area, role.names);
        EXPECT_LE(own, figure_geometry::kLabelReach);
        for (const figure_geometry::RecordRole& other : noted->roles)
            if (other.kind == figure_geometry::RecordRole::Free && other.family == role.family && &other != &role) {
                EXPECT_GE(figure_geometry::gapToPart(area, other.names), own);
            }
    }
    EXPECT_EQ(labels, 10);
}

}  // namespace
}  // namespace engine
