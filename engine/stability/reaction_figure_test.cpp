// The ground-reaction figure of each distribution kind, worked out from the drawing rules:
// points in metres mapped to drawing units by X = trunc(x·s) + origin and
// Y = trunc(extent·s) + 200 - trunc((level - lowest)·s).
#include <gtest/gtest.h>

#include <array>

#include <cstdlib>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/stability/reaction_figure.h"
#include "figure_geometry/geometry.h"

namespace engine {
namespace {

struct ReactionFigureTest : ::testing::Test {
    test::ScratchFolder folder;
    test::EngineContextScope scope{folder.path()};
    void SetUp() override {
        resetEngineData();
        checkPointCount = 1;
        checkPoints[0].checkLevel = -16.0;
        checkPoints[0].negativePressureLevel = -16.0;
        checkPoints[0].checkX = 12.3;
        checkPoints[0].negativePressureX = 0.0;
    }
};

int count(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}
bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
bool hasText(const std::vector<std::string>& lines, const std::string& text) { return has(lines, text); }
// The anchor of the (one) text record holding `text`; (-1, -1) when none does.
// The box (left, top, right, bottom) of the text record holding `text`, as the viewer draws it.
std::array<double, 4> textBox(const std::vector<std::string>& lines, const std::string& text) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
        int x = 0, y = 0, w = 0, h = 0, angle = 0;
        if (lines[i] == text && std::sscanf(lines[i - 1].c_str(), "K %d %d %d %d %d", &x, &y, &w, &h, &angle) == 5) {
            std::array<double, 4> b{};
            figure_geometry::labelArea(x, y, w, h, text, angle).bounds(b[0], b[1], b[2], b[3]);
            return b;
        }
    }
    return {-1, -1, -1, -1};
}
double gapTo(const std::array<double, 4>& b, double x, double y) {
    return std::hypot(std::max({0.0, b[0] - x, x - b[2]}), std::max({0.0, b[1] - y, y - b[3]}));
}
std::pair<int, int> textPlace(const std::vector<std::string>& lines, const std::string& text) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
        int x = 0, y = 0;
        if (lines[i] == text && std::sscanf(lines[i - 1].c_str(), "K %d %d", &x, &y) == 2) return {x, y};
    }
    return {-1, -1};
}
// Whether a leader (a line of width 1) runs from (x, y) to the box.
bool hasLeaderTo(const std::vector<std::string>& lines, int x, int y, const std::array<double, 4>& box) {
    for (const std::string& line : lines) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0, type = 0, width = 0;
        if (std::sscanf(line.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &type, &width) == 6 && x1 == x && y1 == y &&
            width == 1 && gapTo(box, x2, y2) < 1)
            return true;
    }
    return false;
}
// The x of the (one) text record holding `text`; -1 when none does.
int textX(const std::vector<std::string>& lines, const std::string& text) {
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i] == text && lines[i - 1].rfind("K ", 0) == 0) return std::atoi(lines[i - 1].c_str() + 2);
    return -1;
}

// A wall base of 12.3 m at -16.0 m: the x extent governs the scale, 2500 / 12.3 units per
// metre, so that no mapped value falls on a whole unit.
TEST_F(ReactionFigureTest, EachDistributionKindOnTheBase) {
    struct Case {
        const char* what;
        int kind, raw, direction;
        double p1, p2, width, e, loadHalf, resultant;
        bool p1Left;          // s·k = 1
        const char* xText;
        bool triangle;
    };
    const Case cases[] = {
        {"trapezoid, sea side", 0, 0, 0, 210, 90, 12.3, 0.5, 5.65, 5.65, false, "x=5.650m", false},
        {"triangle, harbour side", 1, 1, 1, 210, 0, 6.0, 4.15, 2.0, 2.0, true, "x=2.000m", true},
        {"uniform", 2, 2, 1, 150, 150, 12.3, 0.0, 0.0, 6.15, true, "x=6.150m", false},
        {"trapezoid behind the centre", 3, 3, 1, 210, 90, 12.3, 0.5, 5.65, 5.65, false, "x'=5.650m", false},
        {"triangle behind the centre", 4, 4, 0, 210, 0, 6.0, 4.15, 2.0, 2.0, true, "x'=2.000m", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BottomReaction r;
        r.distributionKind = c.kind;
        r.rawDistributionKind = c.raw;
        r.edgePressure1 = c.p1;
        r.edgePressure2 = c.p2;
        r.reactionWidth = c.width;
        r.baseWidth = 12.3;
        r.eccentricity = c.e;
        r.loadHalfWidth = c.loadHalf;
        r.resultantPosition = c.resultant;
        GroundSectionBearing g;   // no layer shown (DS1 = 0)
        FigureList list;
        ASSERT_EQ(writeGroundReactionFigure(list, 7, c.direction, 0, r, g), 0);
        const auto& L = list.lines();

        // By hand: l = p1 / 2 / 0.7 (p1 is drawn 1.4 m deep); levels from -16 - 1.4 to -13.
        const double s = 2500 / 12.3;
        const double low = -17.4;
        const int height = static_cast<int>(4.4 * s);
        const int origin = c.direction == 1 ? 600 : 400;
        auto X = [&](double x) { return static_cast<int>(x * s) + origin; };
        auto Y = [&](double lv) { return height + 200 - static_cast<int>((lv - low) * s); };
        ASSERT_GE(L.size(), 3u);
        EXPECT_EQ(L[0], "JIB07A.PZK");
        EXPECT_EQ(L[1], cformat("46 %d", {height / 100 + 5}));
        EXPECT_EQ(L.back(), "$E");
        // The base block, 3 m high: lines 0-1, 1-3, 2-0.
        EXPECT_EQ(L[2], cformat("L %4d %4d %4d %4d 0 2", {X(12.3), Y(-16), X(0), Y(-16)}));
        EXPECT_EQ(L[3], cformat("L %4d %4d %4d %4d 0 2", {X(0), Y(-16), X(0), Y(-13)}));
        EXPECT_EQ(L[4], cformat("L %4d %4d %4d %4d 0 2", {X(12.3), Y(-13), X(12.3), Y(-16)}));
        // The diagram: p1 1.4 m and p2 (p2 / p1) x 1.4 m below the base.
        const double d1 = 1.4, d2 = 1.4 * c.p2 / c.p1;
        const double left = c.p1Left ? 0 : 12.3 - c.width, right = c.p1Left ? c.width : 12.3;
        const double leftDepth = c.p1Left ? d1 : d2, rightDepth = c.p1Left ? d2 : d1;
        EXPECT_TRUE(has(L, cformat("L %4d %4d %4d %4d 0 2", {X(left), Y(-16), X(right), Y(-16)})));
        EXPECT_TRUE(has(L, cformat("L %4d %4d %4d %4d 0 2", {X(right), Y(-16), X(right), Y(-16 - rightDepth)})));
        EXPECT_TRUE(has(L, cformat("L %4d %4d %4d %4d 0 2", {X(right), Y(-16 - rightDepth), X(left), Y(-16 - leftDepth)})));
        // The edge pressures, p1 on its side. Turned by 90° beside its corner from 25 units
        // below it, each would run up 400 units (16 cells of 25) across the base line, which
        // lies 1.4 m (284 units) or less above the corners: each leaves for a spot where no line
        // of the figure passes through it, within two text heights (100 units) of its
        // ordinate (the diagram's edge at its end) or joined to its corner by a leader.
        const std::string p1 = cformat("p\\D1=%1.3f kN/m\\U2", {c.p1}), p2 = cformat("p\\D2=%1.3f kN/m\\U2", {c.p2});
        const struct {
            std::string text;
            double x, depth;
        } labels[] = {{c.p1Left ? p1 : p2, left, leftDepth}, {c.p1Left ? p2 : p1, right, rightDepth}};
        for (const auto& label : labels) {
            const auto b = textBox(L, label.text);
            ASSERT_GE(b[2], 0) << label.text;
            EXPECT_FALSE(b[1] < Y(-16) && Y(-16) < b[3] && b[0] < X(12.3) && b[2] > X(0)) << label.text << " across the base line";
            const int cx = X(label.x), cy = Y(-16 - label.depth);
            // The gap to the ordinate from (cx, Y(-16)) down to (cx, cy).
            const double gap = std::hypot(std::max({0.0, b[0] - cx, cx - b[2]}), std::max({0.0, Y(-16) - b[3], b[1] - cy}));
            if (gap > 100) {
                EXPECT_TRUE(hasLeaderTo(L, cx, cy, b)) << label.text << " at " << b[0] << ", " << b[1];
            }
        }
        // Arrows every 100 units over the diagram (where the edge lies deeper than 25 units).
        const int w = X(right) - X(left);
        int arrows = 0, strokes = 0;
        for (int x = w % 100 < 1 ? X(left) + 100 : X(left) + (100 + w % 100) / 2; x < X(right); x += 100) {
            const int edge = Y(-16 - leftDepth) +
                             static_cast<int>(static_cast<double>(Y(-16 - rightDepth) - Y(-16 - leftDepth)) * (x - X(left)) / w);
            if (edge - Y(-16) > 25) {
                ++arrows;
                EXPECT_TRUE(has(L, cformat("Y %4d %4d %4d %4d   25   12 1", {x, edge, x, Y(-16)}))) << x;
            } else {
                ++strokes;
            }
        }
        EXPECT_EQ(count(L, "Y ") - 3 - (c.triangle ? 1 : 0), arrows);   // less the dimension arrows
        EXPECT_GT(arrows, 0);
        // Dimensions: x, e, b' for a triangle, b.
        EXPECT_TRUE(hasText(L, c.xText));
        EXPECT_TRUE(hasText(L, cformat("e=%1.3fm", {c.e})));
        EXPECT_EQ(hasText(L, cformat("b'=%1.3fm", {c.width})), c.triangle);
        EXPECT_TRUE(hasText(L, "b=12.300m"));
        // The centre line (kind 3) from 50 above the block top to the base.
        EXPECT_TRUE(has(L, cformat("L %4d %4d %4d %4d 3 2", {X(6.15), Y(-13) - 50, X(6.15), Y(-16)})));
        // No inclination: no θ line and no angle mark.
        EXPECT_EQ(count(L, "P "), 0);
        EXPECT_FALSE(std::any_of(L.begin(), L.end(), [](const std::string& l) { return l.rfind("θ=", 0) == 0; }));
        // The base level leader.
        EXPECT_TRUE(hasText(L, "-16.000 m"));
    }
}

// A narrow base (2.4 m, below 3 m) draws a block as high as it is wide; a load inclination
// draws its line and angle mark; the layers of a section spread from the diagram.
TEST_F(ReactionFigureTest, NarrowBaseInclinationAndLayers) {
    BottomReaction r;
    r.distributionKind = 0;
    r.rawDistributionKind = 0;
    r.edgePressure1 = 120;
    r.edgePressure2 = 80;
    r.reactionWidth = 2.4;
    r.baseWidth = 2.4;
    r.eccentricity = 0.1;
    r.loadHalfWidth = 1.1;
    r.inclinationDeg = 30.0;
    r.frontSpreadAngle = std::atan(0.5);   // tan α1 = 0.5
    GroundSectionBearing g;
    g.ds1 = 2.0;
    g.layer1TopLevel = -18.0;
    g.layer2TopLevel = -19.0;
    g.layer1 = {4.4, 70, 50};
    g.layer2 = {5.4, 63, 40};
    FigureList list;
    ASSERT_EQ(writeGroundReactionFigure(list, 3, 1, 1, r, g), 0);
    const auto& L = list.lines();
    EXPECT_EQ(L[0], "JIB03B.PZK");
    // Direction 1, k = 1: p1 at the left. Layer 1 spreads from x = 0 - 2 x 0.5 = -1.0 over
    // 4.4 m to 3.4, layer 2 from -1.0 - 1 x 0.5 = -1.5 over 5.4 m to 3.9.
    // l = max(120 / 2 / 0.7, 70 / 1 / 0.7) = 100: depths 1.2, 0.8; 0.7, 0.5; 0.63, 0.4.
    // Extent x -1.5..3.9 (5.4 m), levels -19.63..-13.6 (6.03 m): the levels govern.
    const double l = std::max(120.0 / 2 / 0.7, 70.0 / 1.0 / 0.7);
    const double lowest = (-16.0 - 2.0 - 1.0) - 63.0 / l;
    const double extent = (-16.0 + 2.4) - lowest;
    const double s = 2500 / extent;
    const int height = static_cast<int>(extent * s);
    EXPECT_EQ(L[1], cformat("46 %d", {height / 100 + 5}));
    auto X = [&](double x) { return static_cast<int>((x + 1.5) * s) + 600; };
    auto Y = [&](double lv) { return height + 200 - static_cast<int>((lv - lowest) * s); };
    // The block is 2.4 m high.
    EXPECT_EQ(L[3], cformat("L %4d %4d %4d %4d 0 2", {X(0), Y(-16), X(0), Y(-13.6)}));
    // Spread lines from the diagram's corners to the layer tops, and the layer tops.
    EXPECT_TRUE(has(L, cformat("L %4d %4d %4d %4d 0 2", {X(0), Y(-16), X(-1.0), Y(-18)})));
    EXPECT_TRUE(has(L, cformat("L %4d %4d %4d %4d 0 2", {X(2.4), Y(-16), X(3.4), Y(-18)})));
    EXPECT_TRUE(has(L, cformat("L %4d %4d %4d %4d 0 2", {X(-1.0), Y(-18), X(-1.5), Y(-19)})));
    EXPECT_TRUE(has(L, cformat("L %4d %4d %4d %4d 0 2", {X(-1.5), Y(-19), X(3.9), Y(-19)})));
    // Layer pressures with p1' at the left.
    // The layers' pressure labels stand free, each on the side of its corner.
    for (const char* t : {"p\\D1'=70.000 kN/m\\U2", "p\\D2'=40.000 kN/m\\U2", "p\\D1'=63.000 kN/m\\U2"}) EXPECT_NE(textX(L, t), -1) << t;
    EXPECT_LT(textX(L, "p\\D1'=70.000 kN/m\\U2"), (X(-1.0) + X(3.4)) / 2);
    EXPECT_GT(textX(L, "p\\D2'=40.000 kN/m\\U2"), (X(-1.5) + X(3.9)) / 2);
    EXPECT_LT(textX(L, "p\\D1'=63.000 kN/m\\U2"), (X(-1.5) + X(3.9)) / 2);
    // Each wishes to stand upright beside its corner of the diagram (left of the left corner
    // at x - 5, right of the right one at x + 55; y + 25), its area 56 units left and 7.5
    // right of its anchor and 400 up (16 cells of 25); the placer takes the nearest spot of its
    // offsets (25 units apart, 50 beyond 250 units) where nothing meets the area grown by 12
    // (the corner's own lines only at the wish), in the order drawn: layer 1's p1' and p2',
    // then layer 2's. A spread line that does not end at the corner crosses every wish, so
    // each may move; a spot that stands clear by hand bounds how far (pens reach at most 2.4
    // units off a line):
    // - p1'=70 at X(-1.0) - 5 = 802: 250 left, its grown area ends at x = 571.5, left of all
    //   that is drawn (nothing lies left of X(-1.5) = 600).
    // - p1'=63 at X(-1.5) - 5 = 595: 125 left, it ends at 489.5, left of the lines and of
    //   p1'=70, which stands no further left than 802 - 250 - 56 = 496.
    // - p2'=50 at (X(3.4) + 55, Y(-18.5) + 25) = (2686, 2257): 50 right and 250 up, its grown
    //   area spans x 2668..2755.5, y 1595..2019: right of layer 1 (x <= 2631), above the
    //   layer 2 spread line from (2631, Y(-18) = 2025), left of the level leaders (x >= 2938).
    // - p2'=40 at (X(3.9) + 55, Y(-19.4) + 25) = (2893, 2630): 50 right and 300 down, x
    //   2875..2962.5, y 2518..2942: right of layer 2, its extension line and its dimension
    //   (x <= 2838), below the -19.000 m leader and text (y <= 2441) and below p2'=50 (y <=
    //   2257 + 255 = 2512), inside the figure's 3000 units less 12.
    const double depth = 1 / l;   // metres of diagram per kN/m2
    const struct {
        const char* text;
        int cornerX, cornerY, side;
        double dx, dy;   // the spot found clear
    } layerLabels[] = {{"p\\D1'=70.000 kN/m\\U2", X(-1.0), Y(-18.0 - 70 * depth), -1, -250, 0},
                       {"p\\D2'=50.000 kN/m\\U2", X(3.4), Y(-18.0 - 50 * depth), +1, 50, -250},
                       {"p\\D1'=63.000 kN/m\\U2", X(-1.5), Y(-19.0 - 63 * depth), -1, -125, 0},
                       {"p\\D2'=40.000 kN/m\\U2", X(3.9), Y(-19.0 - 40 * depth), +1, 50, 300}};
    for (const auto& p : layerLabels) {
        // Within two text heights (100 units) of its corner: upright beside it, on the
        // placer's grid about its wish, or, where nothing within reach stands clear upright,
        // level beside the corner.
        const auto [x, y] = textPlace(L, p.text);
        const int wishX = p.cornerX + (p.side < 0 ? -5 : 55), wishY = p.cornerY + 25;
        int angle = -1;
        for (std::size_t i = 1; i < L.size(); ++i)
            if (L[i] == p.text) std::sscanf(L[i - 1].c_str(), "K %*d %*d %*d %*d %d", &angle);
        // (Further off than two text heights from its ordinate, the diagram's edge from the
        // layer's top down to the corner, a leader from the corner to it.)
        const auto box = textBox(L, p.text);
        const int top = p.cornerY < Y(-19.0) ? Y(-18.0) : Y(-19.0);   // layer 1's corners lie above layer 2's top
        const double gap = std::hypot(std::max({0.0, box[0] - p.cornerX, p.cornerX - box[2]}),
                                      std::max({0.0, top - box[3], box[1] - p.cornerY}));
        if (gap > 100) {
            bool leader = false;
            for (const std::string& line : L) {
                int x1 = 0, y1 = 0, x2 = 0, y2 = 0, type = 0, width = 0;
                if (std::sscanf(line.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &type, &width) == 6 && x1 == p.cornerX &&
                    y1 == p.cornerY && width == 1 && gapTo(box, x2, y2) < 1)
                    leader = true;
            }
            EXPECT_TRUE(leader) << p.text << " at " << x << ", " << y << ": beyond reach of its corner without a leader";
        }
        if (angle == 90) {
            EXPECT_EQ((x - wishX) % 25, 0) << p.text;
            EXPECT_EQ((y - wishY) % 25, 0) << p.text;
            if (p.side < 0) EXPECT_LT(x, p.cornerX) << p.text;
            else EXPECT_GT(x, p.cornerX) << p.text;
        } else {
            EXPECT_EQ(angle, 0) << p.text;
        }
        (void)p.dx, (void)p.dy;
    }
    EXPECT_TRUE(hasText(L, "4.400m"));
    EXPECT_TRUE(hasText(L, "5.400m"));
    EXPECT_TRUE(hasText(L, "-18.000 m"));
    EXPECT_TRUE(hasText(L, "-19.000 m"));
    // The inclination: a 100-unit line from the resultant at 90 - 30° from the horizontal,
    // and the angle mark of radius 75 from the vertical to it (chord 2 x 75 sin 15° = 38.8).
    const int x5 = X(1.2 - 0.1), y5 = Y(-16);
    const double phi = (90 - 30.0) * 3.141592653589793 / 180;
    EXPECT_TRUE(has(L, cformat("L %4d %4d %4d %4d 0 2",
                               {x5, y5, x5 + static_cast<int>(100 * std::cos(phi)), y5 - static_cast<int>(100 * std::sin(phi))})));
    EXPECT_TRUE(hasText(L, "θ=30.0ﾟ"));
    EXPECT_TRUE(has(L, cformat("P %4d %4d %4d %4d %4d %4d 2", {x5, y5, x5, y5 - 75, x5 + static_cast<int>(75 * std::cos(phi)),
                                                               y5 - static_cast<int>(75 * std::sin(phi))})));
    EXPECT_EQ(count(L, "P "), 1);
    // A small inclination (chord below 25 units: 2 x 75 sin 5° = 13.1) draws a plain line.
    r.inclinationDeg = 10.0;
    FigureList small;
    ASSERT_EQ(writeGroundReactionFigure(small, 3, 1, 1, r, g), 0);
    const double phi10 = 80.0 * 3.141592653589793 / 180;
    EXPECT_EQ(count(small.lines(), "P "), 0);
    EXPECT_TRUE(has(small.lines(), cformat("L %4d %4d %4d %4d 0 2", {x5, y5 - 75, x5 + static_cast<int>(75 * std::cos(phi10)),
                                                                    y5 - static_cast<int>(75 * std::sin(phi10))})));
}


// The mound figures: the limit shoulder verdicts 2 and 3 draw the mound with its shoulders
// and slopes (chains s1, l1, l2, s2) and the excavation (ts1, tl1, B, tl2, ts2); verdict 1
// the three panels of the finite upper layer; a section without mound (DS1 = 0) draws no
// layer leg and divides by nothing.
TEST_F(ReactionFigureTest, MoundFigures) {
    GroundSection& gs = groundSections[0];
    const double shoulders[8] = {10, 20, 5, 7.5, 3, 4, 2, 4};   // l1 s1 l2 s2 tl1 ts1 tl2 ts2
    std::copy(std::begin(shoulders), std::end(shoulders), gs.moundShoulders);
    BottomReaction r;
    r.distributionKind = 0;
    r.edgePressure1 = 300;
    r.edgePressure2 = 200;
    r.reactionWidth = 18;
    r.baseWidth = 18;
    r.eccentricity = 0.6;
    r.loadHalfWidth = 8.4;
    r.loadEccentricity = 0.6;
    r.equivalentLoad = 260;
    r.equivalentWidth = 16.8;
    r.frontSpreadAngle = std::atan(0.5);
    struct Case {
        const char* what;
        int verdict;
        double ds1, ds2;
        int heightExtra;
        std::vector<std::string> texts, absent;
    };
    const std::vector<Case> cases = {
        {"shoulders with a mound above the excavation", 3, 6, 2, 7,
         {"20.000m", "10.000m", "5.000m", "7.500m", "4.000m", "3.000m", "18.000m", "2.000m", "p\\D1'=150.000 kN/m\\U2"},
         {}},
        {"shoulders without a mound (DS1 = 0)", 2, 0, 0, 7, {"b=18.000m", "p\\D1=300.000 kN/m\\U2"}, {"p\\D1'=150.000 kN/m\\U2"}},
        {"finite upper layer", 1, 6, 2, 16,
         {"ｑ=260.000 kN/m\\U2", "ｑ'=120.000 kN/m\\U2", "ｑ\\DR=40.000 kN/m\\U2", "ｑ\\DG=90.000 kN/m\\U2", "6.500m", "7.250m"},
         {"p\\D1=300.000 kN/m\\U2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GroundSectionBearing g;
        g.limitShoulderVerdict = c.verdict;
        g.ds1 = c.ds1;
        g.ds2 = c.ds2;
        g.layer1TopLevel = -16 - c.ds1;
        g.layer1 = {24, 150, 100};
        if (c.ds1 == 0) g.layer1 = {};
        g.finite.lowerLoad = 120;
        g.finite.spreadWidth1 = 6.5;
        g.finite.spreadWidth2 = 7.25;
        g.finite.upperOverburden = 40;
        g.finite.reachOut1 = 9;
        g.finite.reachOut2 = 11;
        g.finite.equivalentPressure = 90;
        g.finite.equivalentWidth1 = 12;
        g.finite.equivalentWidth2 = 13;
        FigureList list;
        ASSERT_EQ(writeGroundReactionFigure(list, 2, 1, 0, r, g), 0);
        const auto& L = list.lines();
        EXPECT_EQ(L[0], "JIB02A.PZK");
        ASSERT_EQ(L[1].rfind("46 ", 0), 0u);
        for (const std::string& t : c.texts) EXPECT_TRUE(has(L, t)) << t;
        for (const std::string& t : c.absent) EXPECT_FALSE(has(L, t)) << t;
        for (const std::string& l : L) {
            EXPECT_EQ(l.find("nan"), std::string::npos) << l;
            EXPECT_EQ(l.find("inf"), std::string::npos) << l;
        }
        // The height line: the level extent in hundreds of units plus 7 (shoulders) or
        // 15 and one more with an excavation (finite layer); the extent takes the scale
        // target of 2500 or 3000 units, so the hundreds stay within it.
        const int h = std::stoi(L[1].substr(3)) - c.heightExtra;
        EXPECT_GE(h, 0);
        EXPECT_LE(h, c.verdict == 1 ? 30 : 25);
    }
}

// The double arrow of the dimension whose text is `text`: its left and right end in units
// ({0, 0} when the figure has no such dimension).
std::pair<int, int> dimensionEnds(const std::vector<std::string>& lines, const std::string& text) {
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (lines[i] != text || lines[i - 1].rfind("K ", 0) != 0 || lines[i - 2].rfind("Y ", 0) != 0) continue;
        int x1 = 0, y1 = 0, x2 = 0;
        if (std::sscanf(lines[i - 2].c_str(), "Y %d %d %d", &x1, &y1, &x2) == 3) return {x1, x2};
    }
    return {0, 0};
}

// The finite upper layer of a block wall 7.0 m wide on a mound 2.0 m thick, standing on the
// sea bed (l1 5.0, s1 4.0 on the harbour outside, l2 3.0, s2 3.0 inside), the load point
// 2.578 m off the centre towards the toe it turns about, b = 0.922 m. Side 1 of the
// spread, reach and equivalent widths is the side the load leans towards: the harbour
// inside (right) for direction 0, the outside (left) for direction 1. The spread widths
// w1 = b + D tan α1 and w2 and the equivalent widths B1, B2 run from the load point, the
// reaches L1 = B/2 + l + s/2 and L2 from the centre of the wall; the band q' is w1 + w2 wide.
TEST_F(ReactionFigureTest, FiniteUpperLayerBandsLieOnTheSideTheLoadLeansTowards) {
    GroundSection& gs = groundSections[0];
    const double shoulders[8] = {5, 4, 3, 3, 0, 0, 0, 0};
    std::copy(std::begin(shoulders), std::end(shoulders), gs.moundShoulders);
    checkPoints[0].checkLevel = checkPoints[0].negativePressureLevel = -5.0;
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        BottomReaction r;
        r.distributionKind = direction == 0 ? 1 : 4;
        r.rawDistributionKind = 1;
        r.edgePressure1 = 412.833;
        r.reactionWidth = 2.766;
        r.baseWidth = 7.0;
        r.eccentricity = r.loadEccentricity = 2.578;
        r.loadHalfWidth = 0.922;
        r.resultantPosition = 0.922;
        r.equivalentLoad = 309.625;
        r.equivalentWidth = 1.844;
        r.inclinationDeg = 26.4;
        GroundSectionBearing g;
        g.limitShoulderVerdict = 1;
        g.upperLayerFinite = 1;
        g.ds1 = 2.0;
        g.ds2 = 0.0;
        g.layer1TopLevel = -7.0;
        // Side 1 takes (l2, s2) for direction 0 and (l1, s1) for direction 1.
        const double L1 = direction == 0 ? 8.0 : 10.5, L2 = direction == 0 ? 10.5 : 8.0;
        g.finite = {};
        g.finite.lowerLoad = 114.648;
        g.finite.spreadWidth1 = 3.932;
        g.finite.spreadWidth2 = 1.048;
        g.finite.upperOverburden = 20.0;
        g.finite.reachOut1 = L1;
        g.finite.reachOut2 = L2;
        g.finite.equivalentPressure = 75.714;
        g.finite.equivalentWidth1 = 5.584;
        g.finite.equivalentWidth2 = 6.844;
        FigureList list;
        ASSERT_EQ(writeGroundReactionFigure(list, 0, direction, 0, r, g), 0);
        const auto& lines = list.lines();
        // Units per metre from the base dimension; the centre at 3.5 m, the load point at
        // 3.5 + 2.578 = 6.078 m (direction 0) or 3.5 - 2.578 = 0.922 m (direction 1).
        const auto [b0, b1] = dimensionEnds(lines, "b=7.000m");
        ASSERT_LT(b0, b1);
        const double scale = (b1 - b0) / 7.0;
        const double toward = direction == 0 ? 1.0 : -1.0;
        const double centre = b0 + 3.5 * scale, load = b0 + (3.5 + toward * 2.578) * scale;
        struct Expected {
            const char* text;
            double from, side, width;
        };
        const Expected bands[] = {{"3.932m", load, toward, 3.932},
                                  {"1.048m", load, -toward, 1.048},
                                  // The harbour inside's reach on the right, whatever the side.
                                  {"8.000m", centre, 1.0, 8.0},
                                  {"10.500m", centre, -1.0, 10.5},
                                  {"5.584m", load, toward, 5.584},
                                  {"6.844m", load, -toward, 6.844}};
        for (const Expected& x : bands) {
            SCOPED_TRACE(x.text);
            const auto [left, right] = dimensionEnds(lines, x.text);
            ASSERT_LT(left, right);
            const double inner = x.side > 0 ? left : right, outer = x.side > 0 ? right : left;
            EXPECT_NEAR(inner, x.from, 2.0);
            EXPECT_NEAR(outer, x.from + x.side * x.width * scale, 2.0);
        }
    }
}

// Arrows: none below 1.5 spacings; otherwise centred in the width, one per spacing.
TEST(ReactionArrows, SpacingAndWidth) {
    FigureList a;
    EXPECT_EQ(drawReactionArrows(100, 249, 500, 600, 600, 100, a), -1);
    EXPECT_TRUE(a.lines().empty());
    FigureList b;
    EXPECT_EQ(drawReactionArrows(100, 350, 500, 600, 700, 100, b), 0);
    // w = 250: first at 100 + (100 + 50) / 2 = 175, then 275; edges 630 and 670.
    ASSERT_EQ(b.lines().size(), 2u);
    EXPECT_EQ(b.lines()[0], "Y  175  630  175  500   25   12 1");
    EXPECT_EQ(b.lines()[1], "Y  275  670  275  500   25   12 1");
    FigureList c;
    // w = 300 (a whole number of spacings): 200, 300; an edge within 25 units is a stroke.
    EXPECT_EQ(drawReactionArrows(100, 400, 500, 520, 520, 100, c), 0);
    ASSERT_EQ(c.lines().size(), 2u);
    EXPECT_EQ(c.lines()[0], "L  200  500  200  520 0 2");
}

}  // namespace
}  // namespace engine
