// The design-wave diagrams: records of the point marker worked out by hand, the marker's
// ranges, the solid and dashed parts of the surf-zone curves, the inset of the shoaling
// diagram, and points that a logarithmic axis cannot take.
#include "engine/water/wave_diagrams.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine_test_support.h"
#include "engine/water/wave_tables.h"

namespace engine {
namespace {

int countLines(const FigureList& f, const std::string& needle) {
    const auto lines = f.lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), needle));
}

bool has(const FigureList& f, const std::string& l) { return countLines(f, l) > 0; }

// Curve lines ("0 2" without a colour).
int curveLines(const FigureList& f) {
    int n = 0;
    for (const std::string& l : f.lines())
        if (l.rfind("L ", 0) == 0 && l.size() > 4 && l.compare(l.size() - 4, 4, " 0 2") == 0) ++n;
    return n;
}

TEST(WaveDiagrams, Lambda0PointMarkerByHand) {
    designWaveTables() = DesignWaveTables{};
    FigureList f;
    // x = 1.5 -> 600 + 975 = 1575; y = 1.6 -> 1500 - trunc(0.6 x 1300) = 720.
    drawLambda0Diagram(0, 1.5, 1.6, 2, 2, 600, 1500, f);
    EXPECT_EQ(f.lines().front(), "46  18");
    EXPECT_TRUE(has(f, "L 1575 1500 1575  720 0 2 0xFF0000"));
    // "1.50": 4 bytes; at (1575 - 70, 1500 + 175); its box from (1500, 1680), 150 wide, 80 high.
    EXPECT_TRUE(has(f, "K 1505 1675   70   70    0 2"));
    EXPECT_TRUE(has(f, "L 1500 1680 1500 1600 0 1 0xFF0000"));
    EXPECT_TRUE(has(f, "L 1500 1600 1650 1600 0 1 0xFF0000"));
    EXPECT_TRUE(has(f, "L 1650 1600 1650 1680 0 1 0xFF0000"));
    EXPECT_TRUE(has(f, "L 1650 1680 1500 1680 0 1 0xFF0000"));
    EXPECT_TRUE(has(f, "L  600  720 1575  720 0 2 0xFF0000"));
    // "1.60" at (600 - 140 - 125, 720 + 35).
    EXPECT_TRUE(has(f, "K  335  755   70   70    0 2"));
    // Grid: y = 1.05 .. 1.95 (19 lines; 1.1 .. 1.9 black), x = 0.1 .. 4.0 (40 lines, 8 black).
    int black = 0, grey = 0;
    for (const std::string& l : f.lines()) {
        black += l.size() > 9 && l.compare(l.size() - 9, 9, " 0x000000") == 0;
        grey += l.size() > 9 && l.compare(l.size() - 9, 9, " 0xC0C0C0") == 0;
    }
    EXPECT_EQ(black, 9 + 8);
    EXPECT_EQ(grey, 10 + 32);
    // Caption: "1/10" is 4 bytes: right - 12 x 70 / 2 - 70 = 3200 - 490.
    EXPECT_TRUE(has(f, "K 2710  305   70   70    0 2"));
    EXPECT_TRUE(has(f, "海底勾配1/10"));
    // An empty slope block draws no table curve: only the legend samples are curve lines.
    const int legendOnly = curveLines(f);
    designWaveTables().lambda0[0].count = 20;
    for (int i = 0; i < 20; ++i) designWaveTables().lambda0[0].rows[i] = {0.1 * (i + 1), 1.2, 1.3, 1.4, 1.5, 1.6, 1.7};
    FigureList g;
    drawLambda0Diagram(0, 1.5, 1.6, 2, 2, 600, 1500, g);
    // Curves: (G, H) = (3,2) 6 segments, (5,3) 3, (1,1) 19, (7,4) 2 + 2 dots, (2,1) 9, (4,2) 4.
    EXPECT_EQ(curveLines(g) - legendOnly, 6 + 3 + 19 + 4 + 9 + 4);
}

TEST(WaveDiagrams, MarkerOnlyInsideTheAxis) {
    designWaveTables() = DesignWaveTables{};
    for (double x : {0.0, 4.01}) {
        FigureList f;
        drawKsSaihaDiagram(2, x, 1.0, 2, 2, 600, 1500, f);
        for (const std::string& l : f.lines()) EXPECT_EQ(l.find("0xFF0000"), std::string::npos) << x;
    }
    FigureList edge;
    drawKsSaihaDiagram(2, 4.0, 1.0, 2, 2, 600, 1500, edge);
    EXPECT_TRUE(has(edge, "L 3200 1500 3200  850 0 2 0xFF0000"));
}

TEST(WaveDiagrams, SurfZoneCurvesSolidToTheAttenuationPointThenDashed) {
    DesignWaveTables& t = designWaveTables();
    t = DesignWaveTables{};
    t.breakingHeight[1].count = 20;
    for (int i = 0; i < 20; ++i) t.breakingHeight[1].rows[i] = {0.1 * (i + 1), 1, 1, 1, 1, 1, 1};
    t.attenuationLine[0] = {0.005, 0.45, 1.1};
    t.attenuationLine[1] = {0.01, 0.9, 1.2};
    setKsSaihaDiagramLabels(1);
    FigureList f;
    drawKsSaihaDiagram(1, 1.0, 1.0, 2, 2, 600, 1500, f);
    // Column 0.005: solid 0-1, 1-3, 3-5 (x 0.6 beyond 0.45), dashed 5-8, 11-14.
    // Column 0.01: solid to point 9 (x 1.0 beyond 0.9): 5, dashed 9-12 (15 is not below 14): 1.
    // The other four columns have no attenuation row: solid throughout, 10 each.
    EXPECT_EQ(curveLines(f), 5 + 6 + 40);
    // The attenuation line joins the two rows given; the zero rows are passed over.
    int attenuation = 0;
    for (const std::string& l : f.lines()) attenuation += l.size() > 4 && l.compare(l.size() - 4, 4, " 3 2") == 0;
    EXPECT_EQ(attenuation, 1);
    // Labels of 1/15 with arrows: first arrow (2.65, 1.5) - (2.52, 1.58).
    EXPECT_TRUE(has(f, "Y 2322  525 2238  473 20 12 1"));
    EXPECT_TRUE(has(f, "H\\D0'/L\\D0=0.005"));
    EXPECT_TRUE(has(f, "海底勾配1/15"));
}

TEST(WaveDiagrams, ShoalingDiagramInsetAndLowerLimit) {
    designWaveTables() = DesignWaveTables{};
    setKsDiagramLabels();
    EXPECT_EQ(ksDiagramLabels()[9].angle, -45);
    EXPECT_EQ(ksDiagramLabels()[12].text, "1/100");
    auto guideFromTop = [](const FigureList& f) {
        for (const std::string& l : f.lines())
            if (l.find("0xFF0000") != std::string::npos && l.compare(7, 4, " 250") == 0) return true;
        return false;
    };
    auto anyGuide = [](const FigureList& f) {
        for (const std::string& l : f.lines())
            if (l.find("0xFF0000") != std::string::npos) return true;
        return false;
    };
    FigureList inset, main, none;
    drawKsDiagram(0.089999, 0.95, 3, 2, 600, 1900, inset);
    drawKsDiagram(0.0899, 0.95, 3, 2, 600, 1900, main);
    drawKsDiagram(0.0039, 1.5, 3, 2, 600, 1900, none);
    EXPECT_EQ(inset.lines().front(), "46  22");
    EXPECT_TRUE(guideFromTop(inset));
    EXPECT_FALSE(guideFromTop(main));
    EXPECT_TRUE(anyGuide(main));
    EXPECT_FALSE(anyGuide(none));
    // Main axis: Ks 1.5 at 1900 - trunc(0.7 x 750) = 1375; h/L0 0.01 at 600 + trunc(log10(2.5) x 2800 / log10 25).
    FigureList p;
    drawKsDiagram(0.01, 1.5, 3, 2, 600, 1900, p);
    EXPECT_TRUE(has(p, "L  600 1375 1397 1375 0 2 0xFF0000"));
}

TEST(WaveDiagrams, ShoalingCurveDashedWhileAboveItsThreshold) {
    DesignWaveTables& t = designWaveTables();
    t = DesignWaveTables{};
    // Curve 5 (threshold 1.27): points 0..4 at Ks 1.5, 1.4, 1.3, 1.2, 1.1.
    t.shoalingCurves[5].count = 5;
    for (int i = 0; i < 5; ++i) t.shoalingCurves[5].points[i] = {0.01 * (i + 1), 1.5 - 0.1 * i};
    FigureList f;
    drawKsDiagram(0.5, 2.0, 3, 2, 600, 1900, f);
    int dashed = 0;
    for (const std::string& l : f.lines()) dashed += l.size() > 4 && l.compare(l.size() - 4, 4, " 1 2") == 0;
    EXPECT_EQ(dashed, 3);   // 0-1, 1-2, 2-3 start at Ks 1.5, 1.4, 1.3; 3-4 is solid
}

TEST(WaveDiagrams, LogarithmicAxesTakeNoNonPositiveValue) {
    test::ScratchFolder folder;
    test::EngineContextScope scope(folder.path());
    DesignWaveTables& t = designWaveTables();
    t = DesignWaveTables{};
    t.smallAmplitudeShoaling.count = 3;
    t.smallAmplitudeShoaling.points[0] = {0.0, 0.0};   // a zero row
    t.smallAmplitudeShoaling.points[1] = {0.01, 1.4};
    t.smallAmplitudeShoaling.points[2] = {0.1, 0.93};
    FigureList f;
    drawKsBishoDiagram(0.0, 1.2, 3, 2, 600, 1800, f);
    for (const std::string& l : f.lines()) {
        EXPECT_EQ(l.find("0xFF0000"), std::string::npos);   // no marker
        EXPECT_EQ(l.find("-2147483648"), std::string::npos);
    }
    EXPECT_EQ(countLines(f, "L  600 1800 3000 1800 0 1 0x808080"), 1);
    int curve = 0;
    for (const std::string& l : f.lines()) curve += l.find(" 0 3 0x000000") != std::string::npos;
    EXPECT_EQ(curve, 1);
    ASSERT_EQ(scope.notifier.shown.size(), 2u);   // the table point and the design point
    EXPECT_NE(scope.notifier.shown[1].text.find("h/L0 = 0.000"), std::string::npos);

    // A proper point: h/L0 0.01 and Ks 1.0 at (600 + 800, 1800 - 800).
    FigureList g;
    drawKsBishoDiagram(0.01, 1.0, 3, 2, 600, 1800, g);
    EXPECT_TRUE(has(g, "L 1400 1800 1400 1000 0 2 0xFF0000"));
}

}  // namespace
}  // namespace engine
