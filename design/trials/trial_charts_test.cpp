// The two trial charts drawn on recording canvases: axes, grid, labels, curves, legend,
// calculation window; the summary texts; the detail file and the safety-factor axes.
#include "design/trials/trial_charts.h"

#include "design/model/water_history.h"
#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace design {
namespace {

const RoundingSwitches kSwitches{1, 0};

// Rows at 0, 1200, 2400, 3599.5 s; front 0, 4.56, -3.21, 1.00; back 0, 1.20, -0.50, 2.00.
WaterLevelHistory history() {
    WaterLevelHistory h;
    h.rowCount = 4;
    h.times = {0, 1200, 2400, 3599.5, 0};
    h.frontLevels = {0, 4.56, -3.21, 1.00, 0};
    h.backLevels = {0, 1.20, -0.50, 2.00, 0};
    h.frontMinusBack.resize(5);
    h.backMinusFront.resize(5);
    for (std::size_t i = 0; i < 5; ++i) {
        h.frontMinusBack[i] = h.frontLevels[i] - h.backLevels[i];
        h.backMinusFront[i] = h.backLevels[i] - h.frontLevels[i];
    }
    summariseWaterLevelHistory(h);
    return h;
}

std::vector<std::string> textsOf(const RecordingCanvas& c) {
    std::vector<std::string> t;
    for (const DrawOp& o : c.texts()) t.push_back(o.text);
    return t;
}

bool hasText(const RecordingCanvas& c, const std::string& t) {
    const auto all = textsOf(c);
    return std::find(all.begin(), all.end(), t) != all.end();
}

TEST(WaterLevelChart, AxesGridLabelsAndCurvesOfAWorkedHistory) {
    const WaterLevelHistory h = history();
    // Levels -3.21..4.56 (difference 3.36 and -2.71 inside), half a pitch out: -4.21, 5.56,
    // rounded outwards to 2 m: -6, 6. Times 0..3599.5, 3599.5 up to 5 s: 3600.
    WaterLevelChartState st;
    st.axes = waterLevelAxes(h, kSwitches);
    EXPECT_DOUBLE_EQ(st.axes.valueMin, -6.0);
    EXPECT_DOUBLE_EQ(st.axes.valueMax, 6.0);
    EXPECT_DOUBLE_EQ(st.axes.timeMin, 0.0);
    EXPECT_DOUBLE_EQ(st.axes.timeMax, 3600.0);
    st.calcStart = 0;
    st.calcEnd = 3599.5;
    st.crestLevel = 3.0;
    // The plot area 7200 x 2400 twips: 0.5 s and 200 m^-1... 1 s = 2 twips, 1 m = 200 twips.
    const ChartSize size{7200, 2400};
    RecordingCanvas frame(8160, 3240), plot(7200, 2400);
    drawWaterLevelChart(frame, plot, size, h, st);
    // Level labels 6.0 down to -6.0 right-aligned at the plot's left edge (480), centred on
    // their level: 6.0 at y 360 + 0 - 90, -6.0 at 360 + 2400 - 90.
    std::vector<std::string> labels;
    for (const DrawOp& o : frame.texts())
        if (o.text.back() == ' ') {
            labels.push_back(o.text);
            EXPECT_EQ(o.x1 + static_cast<int>(o.text.size()) * 90, 480) << o.text;
        }
    EXPECT_EQ(labels, (std::vector<std::string>{"6.0 ", "4.0 ", "2.0 ", "0.0 ", "-2.0 ", "-4.0 ", "-6.0 "}));
    EXPECT_EQ(frame.texts().front().y1, 270);
    // Time labels 0, 1800, 3600 with (0), (30), (60) beneath; "1800" (360 twips) centred on
    // 480 + 3600 and half a line (90) under the plot's bottom at 2760.
    for (const char* t : {"0", "1800", "3600", "(0)", "(30)", "(60)"}) EXPECT_TRUE(hasText(frame, t)) << t;
    for (const DrawOp& o : frame.texts()) {
        if (o.text == "1800") {
            EXPECT_EQ(o.x1, 480 + 3600 - 180);
            EXPECT_EQ(o.y1, 2760 + 90);
        }
        if (o.text == "(60)") {
            EXPECT_EQ(o.y1, 2760 + 270);
        }
    }
    // Grid: level lines at 4 .. -4 only (y 400, 800, ..., 2000), time lines at 0 and 1800 only.
    std::vector<int> levelGrid, timeGrid;
    for (const DrawOp& o : plot.lines()) {
        if (o.colour == Rgb{220, 220, 220}) levelGrid.push_back(o.y1);
        if (o.colour == Rgb{191, 191, 191}) timeGrid.push_back(o.x1);
    }
    EXPECT_EQ(levelGrid, (std::vector<int>{400, 800, 1200, 1600, 2000}));
    EXPECT_EQ(timeGrid, (std::vector<int>{0, 3600}));
    // The front curve: three blue segments, the second from (2400, 1200 - 912) to
    // (4800, 1200 + 642).
    std::vector<DrawOp> blue;
    for (const DrawOp& o : plot.lines())
        if (o.colour == Rgb{0, 0, 255} && o.penWidth == 1) blue.push_back(o);
    ASSERT_EQ(blue.size(), 3u);
    EXPECT_EQ(blue[1].x1, 2400);
    EXPECT_EQ(blue[1].y1, 288);
    EXPECT_EQ(blue[1].x2, 4800);
    EXPECT_EQ(blue[1].y2, 1842);
    // Legend: "前面水位" (720 twips) from 7200 - 1440; the window lines 2 pixels wide.
    for (const DrawOp& o : plot.texts())
        if (o.text == "前面水位") {
            EXPECT_EQ(o.x1, 5760);
        }
    // The labels of the window two pixels (30 twips) beside their lines: "開始 0s" right of
    // x 0; "終了 3599.5s" (12 bytes, 1080 twips) does not fit right of 7199: it ends 30 left of
    // it. Both stand at the foot of the plot, a line of the picture font (195) high.
    for (const DrawOp& o : plot.texts()) {
        if (o.text == "終了 3599.5s") {
            EXPECT_EQ(o.x1, 7199 - 30 - 1080);
            EXPECT_EQ(o.y1, 2400 - 195);
        }
        if (o.text == "開始 0s") {
            EXPECT_EQ(o.x1, 30);
        }
    }
    for (const DrawOp& o : plot.lines())
        if (o.colour == Rgb{255, 0, 255} || o.colour == Rgb{0, 255, 255}) {
            EXPECT_EQ(o.penWidth, 2);
        }
}

TEST(WaterLevelChart, HiddenCurvesAndUnusableAxes) {
    const WaterLevelHistory h = history();
    WaterLevelChartState st;
    st.axes = waterLevelAxes(h, kSwitches);
    st.shown = {false, false, false};
    RecordingCanvas frame(8160, 3240), plot(7200, 2400);
    drawWaterLevelChart(frame, plot, {7200, 2400}, h, st);
    for (const DrawOp& o : plot.lines()) {
        EXPECT_NE(o.colour, (Rgb{0, 0, 255}));
        if (o.colour == Rgb{255, 0, 255}) {
            EXPECT_EQ(o.penWidth, 1);
        }
    }
    EXPECT_FALSE(hasText(plot, "前面水位"));
    // A pitch of 0, a maximum not above the minimum, too many lines or no plot: nothing.
    for (auto change : {+[](ChartAxes& a) { a.valuePitch = 0; }, +[](ChartAxes& a) { a.timePitch = -5; },
                        +[](ChartAxes& a) { a.valueMax = a.valueMin; }, +[](ChartAxes& a) { a.timePitch = 0.1; }}) {
        WaterLevelChartState bad = st;
        change(bad.axes);
        EXPECT_FALSE(chartAxesUsable(bad.axes));
        RecordingCanvas f(10, 10), p(10, 10);
        drawWaterLevelChart(f, p, {7200, 2400}, h, bad);
        EXPECT_TRUE(f.ops.empty() && p.ops.empty());
    }
    RecordingCanvas f(10, 10), p(10, 10);
    drawWaterLevelChart(f, p, {0, 2400}, h, st);
    EXPECT_TRUE(p.ops.empty());
    // A single row: a 5 s axis.
    WaterLevelHistory one = h;
    one.rowCount = 1;
    const ChartAxes a = waterLevelAxes(one, kSwitches);
    EXPECT_DOUBLE_EQ(a.timeMax - a.timeMin, 5.0);
    EXPECT_TRUE(chartAxesUsable(a));
}

TEST(WaterLevelChart, ExtremesAndDifferenceTables) {
    const WaterLevelHistory h = history();
    EXPECT_EQ(waterLevelExtremesText(h),
              "前面                      \n"
              " 最高水位   +4.560 ( 1200.0)\n"
              " 最低水位   -3.210 ( 2400.0)\n"
              "                          \n"
              "背面                      \n"
              " 最高水位   +2.000 ( 3599.5)\n"
              " 最低水位   -0.500 ( 2400.0)");
    std::string push = "押し波時\n 水位差    時刻    前面    背面 \n  3.360   1200.0  +4.560  +1.200";
    for (int k = 0; k < 9; ++k) push += "\n  0.000      0.0   0.000   0.000";
    EXPECT_EQ(waterLevelDifferenceTable(h, true), push);
    const std::string pull = waterLevelDifferenceTable(h, false);
    EXPECT_EQ(pull.substr(0, pull.find("\n  0.000")),
              "引き波時\n 水位差    時刻    前面    背面 \n  2.710   2400.0  -3.210  -0.500\n  1.000   3599.5  +1.000  "
              "+2.000");
    EXPECT_EQ(chartNumberText(1200), " 1200");
    EXPECT_EQ(chartNumberText(0.5), " .5");
    EXPECT_EQ(chartNumberText(-0.5), "-.5");
    EXPECT_EQ(chartNumberText(-12.25), "-12.25");
}

// A detail file of two check points; `b` holds the second point's sliding and overturning.
std::vector<std::string> detailFile(const std::vector<std::array<std::string, 3>>& rows) {
    std::vector<std::string> l = {"見出し", "時刻,前面水位,背面水位,水位差,静水位,,,,,,Fs,Fo,Fs,Fo,P1"};
    for (const auto& r : rows) l.push_back(r[0] + ",1,0,1,0,,押し波,越流,谷本式,,5.0,5.0," + r[1] + "," + r[2] + ",9");
    l.push_back("");
    l.push_back("滑動 最小Fs");
    return l;
}

TEST(FactorChart, DetailRowsAxesAndGaps) {
    const TrialDetailRows d = parseTrialDetails(
        detailFile({{"0.0", "0.83", "1.47"}, {"10.0", "----", "1.2"}, {"20.0", "1.0", "1.1"}, {"30.0", "1.1", "1.0"}}));
    ASSERT_EQ(d.rowCount(), 4);
    EXPECT_EQ(d.pairs, 2);
    EXPECT_TRUE(d.slidingMissing[1][1]);
    EXPECT_DOUBLE_EQ(d.overturning[1][0], 1.47);
    // Values 0.83..5.0 over both points: 5.0 is a value of the first point. Step 1: top 6,
    // bottom 0, 6 steps; step 2: top 6, bottom 0, 3 steps -> 6..0, pitch 2.
    ChartAxes a = factorChartAxes(d, kSwitches);
    EXPECT_DOUBLE_EQ(a.valueMax, 6.0);
    EXPECT_DOUBLE_EQ(a.valueMin, 0.0);
    EXPECT_DOUBLE_EQ(a.valuePitch, 2.0);
    EXPECT_DOUBLE_EQ(a.timeMax, 30.0);
    // The curves of the last point: sliding loses both segments at the "----" row.
    RecordingCanvas frame(6000, 3000), plot(5040, 2160);
    drawFactorChart(frame, plot, {5040, 2160}, d, a);
    int blue = 0, red = 0;
    for (const DrawOp& o : plot.lines()) {
        blue += o.colour == Rgb{0, 0, 255} && o.penWidth == 1;
        red += o.colour == Rgb{255, 0, 0} && o.penWidth == 1;
    }
    EXPECT_EQ(blue, 1);
    EXPECT_EQ(red, 3);
    EXPECT_TRUE(hasText(frame, "6 "));
    EXPECT_TRUE(hasText(frame, "0 "));
}

TEST(FactorChart, AxisStepsFromTheSeries) {
    // values, expected top, bottom, pitch, label of the top
    const struct {
        double lo, hi, top, bottom, pitch;
        const char* label;
    } cases[] = {
        // 0.1: 1.5 .. 0.8 is 7 steps; 0.2: 1.6 .. 0.8, 4 steps.
        {0.83, 1.47, 1.6, 0.8, 0.2, "1.6 "},
        // 0.1 .. 0.5 span too many steps; 1: 4 .. 1, 3 steps.
        {1.25, 3.75, 4.0, 1.0, 1.0, "4 "},
        // 250 cut to 100: 25 gives 125 .. 0 in 5 steps.
        {1.0, 250, 125, 0, 25, "125 "},
        // 0.1: 1.3 .. 0.3, 10 steps; 0.2: 1.4 .. 0.2, 6; 0.25: 1.5 .. 0.25, 5 steps.
        {0.33, 1.27, 1.5, 0.25, 0.25, "1.50 "},
    };
    for (const auto& c : cases) {
        const std::string lo = platform::formatRealGeneral(c.lo), hi = platform::formatRealGeneral(c.hi);
        const TrialDetailRows d = parseTrialDetails(detailFile({{"0", lo, hi}, {"60", hi, lo}}));
        // The first point's 5.0 would widen the range: one point only.
        TrialDetailRows one = d;
        one.pairs = 1;
        one.sliding.erase(one.sliding.begin());
        one.overturning.erase(one.overturning.begin());
        one.slidingMissing.erase(one.slidingMissing.begin());
        one.overturningMissing.erase(one.overturningMissing.begin());
        const ChartAxes a = factorChartAxes(one, kSwitches);
        EXPECT_NEAR(a.valueMax, c.top, 1e-12) << c.hi;
        EXPECT_NEAR(a.valueMin, c.bottom, 1e-12) << c.hi;
        EXPECT_NEAR(a.valuePitch, c.pitch, 1e-12) << c.hi;
        RecordingCanvas frame(6000, 3000), plot(5040, 2160);
        drawFactorChart(frame, plot, {5040, 2160}, one, a);
        ASSERT_FALSE(frame.texts().empty());
        EXPECT_EQ(frame.texts().front().text, c.label) << c.hi;
    }
}

}  // namespace
}  // namespace design
