// The caisson editors' section sketch and dimension marks, drawn on the recording canvas:
// line lists worked by hand from the picture's fixed layout (room pitch, section edges).
#include "design/blocks/caisson_sketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "design/blocks/caisson_editing.h"
#include "design/blocks/sloping_caisson_editing.h"
#include "design/drawing/canvas.h"

namespace design {
namespace {

constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGreen{0, 255, 0};
constexpr PenStyle S = PenStyle::Solid, D = PenStyle::Dotted;
// Half the picture's inner height of 5400: the longitudinal section starts at 2700 + 220.
constexpr int kHalf = 2700;

// A line as drawn, its ends in either order.
struct Line {
    int x1, y1, x2, y2;
    Rgb colour = kWhite;
    PenStyle style = S;
    auto key() const {
        const auto a = std::make_pair(x1, y1), b = std::make_pair(x2, y2);
        const auto lo = std::min(a, b), hi = std::max(a, b);
        return std::make_tuple(lo, hi, colour.r, colour.g, colour.b, style);
    }
    bool operator<(const Line& o) const { return key() < o.key(); }
    bool operator==(const Line& o) const { return key() == o.key(); }
};

std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ") rgb " << l.colour.r << ","
              << l.colour.g << "," << l.colour.b << (l.style == D ? " dotted" : "");
}

std::multiset<Line> linesOf(const RecordingCanvas& c) {
    std::multiset<Line> out;
    for (const DrawOp& op : c.lines()) out.insert({op.x1, op.y1, op.x2, op.y2, op.colour, op.style});
    return out;
}

// Lines given without colour: the marks, drawn in the canvas's colour (white here).
std::multiset<Line> plain(const std::vector<std::array<int, 4>>& ls) {
    std::multiset<Line> out;
    for (const auto& l : ls) out.insert({l[0], l[1], l[2], l[3]});
    return out;
}

bool has(const RecordingCanvas& c, const Line& l) { return linesOf(c).count(l) > 0; }

// An upright line from y a to y b, drawn either way.
bool upright(const DrawOp& op, int a, int b) {
    return op.x1 == op.x2 && std::min(op.y1, op.y2) == a && std::max(op.y1, op.y2) == b;
}

RecordingCanvas sketch(int across, int along, int footingType, bool cellular = false) {
    RecordingCanvas c(kPreviewWidth, kPreviewInnerHeight);
    drawCaissonSketch(c, sectionSketch(across, along, footingType - 1, kHalf), cellular);
    return c;
}

RecordingCanvas marks(int across, int along, int footingType, int box, bool cellular = false) {
    RecordingCanvas c(kPreviewWidth, kPreviewInnerHeight);
    drawCaissonMarks(c, sectionSketch(across, along, footingType - 1, kHalf), cellular, box);
    return c;
}

RecordingCanvas slopingSketch(int across, int along, int footingType) {
    RecordingCanvas c(kPreviewWidth, kPreviewInnerHeight);
    drawSlopingCaissonSketch(c, sectionSketch(across, along, footingType - 1, kHalf));
    return c;
}

RecordingCanvas slopingMarks(int across, int along, int footingType, int box) {
    RecordingCanvas c(kPreviewWidth, kPreviewInnerHeight);
    drawSlopingCaissonMarks(c, sectionSketch(across, along, footingType - 1, kHalf), box);
    return c;
}

// The x of the full-height solid faces of the cross section (from its top down to the
// chamfers of a caisson, 180 above its bottom at 2260).
std::vector<int> roomFaces(const RecordingCanvas& c) {
    std::vector<int> xs;
    for (const DrawOp& op : c.lines())
        if (op.style == S && upright(op, 220, 2080)) xs.push_back(op.x1);
    std::sort(xs.begin(), xs.end());
    return xs;
}

// ---------------------------------------------------------------------------------------
// The caisson and cellular sketch

TEST(CaissonSketch, OneRoomEachWayWithFootingsOnBothSidesLineByLine) {
    // X0 = (5100 - 1260) / 2 + 480 = 2400, X1 = 2400 + 1260 + 180 = 3840, Y0 220, Y1 2260;
    // the room from L = 2520 to R = 2520 + 1260 - 60 = 3720; along the same x from 2920 to
    // 4960.
    const RecordingCanvas c = sketch(1, 1, 1);
    const std::multiset<Line> expected = {
        // the cross section's outline
        {2400, 220, 3840, 220},
        {3840, 220, 3840, 2260},
        {3840, 2260, 2400, 2260},
        {2400, 2260, 2400, 220},
        // its room: faces, chamfers, slab top, the dotted lines 60 inside and across at 2080
        {2520, 220, 2520, 2080},
        {2520, 2080, 2580, 2140},
        {2580, 2140, 3660, 2140},
        {3660, 2140, 3720, 2080},
        {3720, 2080, 3720, 220},
        {2580, 220, 2580, 2140, kWhite, D},
        {3660, 220, 3660, 2140, kWhite, D},
        {2520, 2080, 3720, 2080, kWhite, D},
        // the horizontal footings: 360 out, 240 high with a 60 x 60 haunch, black joints
        {2400, 1960, 2340, 2020},
        {2340, 2020, 2040, 2020},
        {2040, 2020, 2040, 2260},
        {2040, 2260, 2400, 2260},
        {2400, 1975, 2400, 2245, kBlack},
        {3840, 1960, 3900, 2020},
        {3900, 2020, 4200, 2020},
        {4200, 2020, 4200, 2260},
        {4200, 2260, 3840, 2260},
        {3840, 1975, 3840, 2245, kBlack},
        // the longitudinal section
        {2400, 2920, 3840, 2920},
        {3840, 2920, 3840, 4960},
        {3840, 4960, 2400, 4960},
        {2400, 4960, 2400, 2920},
        {2520, 2920, 2520, 4780},
        {2520, 4780, 2580, 4840},
        {2580, 4840, 3660, 4840},
        {3660, 4840, 3720, 4780},
        {3720, 4780, 3720, 2920},
        {2580, 2920, 2580, 4840, kWhite, D},
        {3660, 2920, 3660, 4840, kWhite, D},
        {2520, 4780, 3720, 4780, kWhite, D}};
    EXPECT_EQ(linesOf(c), expected);

    // The black joints come after the outline they cut.
    const auto ops = c.lines();
    const auto firstBlack = std::find_if(ops.begin(), ops.end(), [](const DrawOp& o) { return o.colour == kBlack; });
    const auto outlineLeft =
        std::find_if(ops.begin(), ops.end(), [](const DrawOp& o) { return o.x1 == 2400 && upright(o, 220, 2260); });
    EXPECT_LT(outlineLeft - ops.begin(), firstBlack - ops.begin());

    // The labels, green, one character every 240 twips from 550 below each section's top.
    const std::vector<std::tuple<int, int, std::string>> labels = {
        {120, 770, "横"},  {120, 1010, "断"}, {120, 1250, "方"}, {120, 1490, "向"},
        {120, 3470, "縦"}, {120, 3710, "断"}, {120, 3950, "方"}, {120, 4190, "向"}};
    std::vector<std::tuple<int, int, std::string>> drawn;
    for (const DrawOp& t : c.texts()) {
        drawn.emplace_back(t.x1, t.y1, t.text);
        EXPECT_EQ(t.colour, kGreen);
    }
    EXPECT_EQ(drawn, labels);
    EXPECT_EQ(c.foreColour(), kWhite);
    EXPECT_EQ(c.penStyle(), D);
}

TEST(CaissonSketch, RoomPitchAndOutlineFollowTheRoomCount) {
    // Pitch w: 1260, 960, then 840 - 60 (n - 3); X0 = (5100 - n w) / 2 + 480, X1 = X0 + n w
    // + 180; room i from X0 + 120 + i w to there + w - 60.
    struct Case {
        int rooms, left, right;
        std::vector<int> faces;
    };
    const std::vector<Case> cases = {
        {1, 2400, 3840, {2520, 3720}},
        {2, 2070, 4170, {2190, 3090, 3150, 4050}},
        {3, 1770, 4470, {1890, 2670, 2730, 3510, 3570, 4350}},
        {8, 870, 5370, {990, 1470, 1530, 2010, 2070, 2550, 2610, 3090, 3150, 3630, 3690, 4170, 4230, 4710, 4770, 5250}},
        {9,
         870,
         5370,
         {990, 1410, 1470, 1890, 1950, 2370, 2430, 2850, 2910, 3330, 3390, 3810, 3870, 4290, 4350, 4770, 4830, 5250}},
        {10, 930, 5310, {1050, 1410, 1470, 1830, 1890, 2250, 2310, 2670, 2730, 3090,
                         3150, 3510, 3570, 3930, 3990, 4350, 4410, 4770, 4830, 5190}},
    };
    for (const Case& k : cases) {
        const RecordingCanvas c = sketch(k.rooms, 2, 5);
        EXPECT_TRUE(has(c, {k.left, 220, k.right, 220})) << k.rooms;
        EXPECT_TRUE(has(c, {k.left, 2260, k.right, 2260})) << k.rooms;
        EXPECT_EQ(roomFaces(c), k.faces) << k.rooms;
    }
    // Along: two rooms from 2070 to 4170 below the middle.
    EXPECT_TRUE(has(sketch(3, 2, 5), {2070, 2920, 4170, 2920}));
    EXPECT_TRUE(has(sketch(3, 2, 5), {2070, 4960, 4170, 4960}));
}

TEST(CaissonSketch, FootingsBySideAndShape) {
    // Eight rooms: X0 870, X1 5370; a footing reaches 360 out, to 510 and 5730.
    struct Case {
        int type;
        bool seaFlat, seaSloped, landFlat, landSloped;
    };
    const std::vector<Case> cases = {
        {1, true, false, true, false},  {2, false, true, false, true},   {3, true, false, false, false},
        {4, false, true, false, false}, {5, false, false, false, false}, {6, false, false, true, false},
        {7, false, false, false, true},
    };
    for (const Case& k : cases) {
        const RecordingCanvas c = sketch(8, 8, k.type);
        // a horizontal footing's top at 2020, a trapezoid's falling from 2020 to 2110
        EXPECT_EQ(has(c, {810, 2020, 510, 2020}), k.seaFlat) << k.type;
        EXPECT_EQ(has(c, {870, 2020, 510, 2110}), k.seaSloped) << k.type;
        EXPECT_EQ(has(c, {5430, 2020, 5730, 2020}), k.landFlat) << k.type;
        EXPECT_EQ(has(c, {5370, 2020, 5730, 2110}), k.landSloped) << k.type;
        EXPECT_EQ(has(c, {510, 2020, 510, 2260}) || has(c, {510, 2110, 510, 2260}), k.seaFlat || k.seaSloped);
        EXPECT_EQ(has(c, {5730, 2020, 5730, 2260}) || has(c, {5730, 2110, 5730, 2260}), k.landFlat || k.landSloped);
        int black = 0;
        for (const DrawOp& op : c.lines()) black += op.colour == kBlack;
        EXPECT_EQ(black, int(k.seaFlat || k.seaSloped) + int(k.landFlat || k.landSloped)) << k.type;
        // Nothing of a footing in the longitudinal section: no line left of its outline.
        for (const DrawOp& op : c.lines())
            if (op.y1 > kHalf) {
                EXPECT_GE(std::min(op.x1, op.x2), 870) << k.type;
            }
    }
    // "5.なし": the outline's bottom corners stay closed, nothing black is drawn over them.
    const RecordingCanvas none = sketch(8, 8, 5);
    EXPECT_TRUE(has(none, {870, 220, 870, 2260}));
    EXPECT_TRUE(has(none, {5370, 220, 5370, 2260}));
}

TEST(CaissonSketch, CellularRoomsHaveFourFullHeightLinesAndNoSlab) {
    // One room: faces 2520 and 3720 and the dotted lines 60 inside, all from 220 to 2260.
    const RecordingCanvas one = sketch(1, 1, 5, true);
    const std::multiset<Line> cross = {{2400, 220, 3840, 220},
                                       {3840, 220, 3840, 2260},
                                       {3840, 2260, 2400, 2260},
                                       {2400, 2260, 2400, 220},
                                       {2520, 220, 2520, 2260},
                                       {3720, 220, 3720, 2260},
                                       {2580, 220, 2580, 2260, kWhite, D},
                                       {3660, 220, 3660, 2260, kWhite, D}};
    std::multiset<Line> upper;
    for (const Line& l : linesOf(one))
        if (l.y1 < kHalf) upper.insert(l);
    EXPECT_EQ(upper, cross);
    // Three rooms with footings: 12 room lines across, the footings of a caisson.
    const RecordingCanvas three = sketch(3, 3, 1, true);
    int full = 0;
    for (const DrawOp& op : three.lines()) full += upright(op, 220, 2260) && op.x1 > 1770 && op.x1 < 4470;
    EXPECT_EQ(full, 12);
    EXPECT_TRUE(has(three, {1710, 2020, 1410, 2020}));
    EXPECT_TRUE(has(three, {1770, 1975, 1770, 2245, kBlack}));
}

// ---------------------------------------------------------------------------------------
// The caisson and cellular marks

TEST(CaissonMarks, ThreeRoomsAcrossLineByLine) {
    // w 840, J 420, X0 1770, X1 4470, Y0 220, Y1 2260; along the same with V0 2920, V1 4960.
    struct Case {
        int box, footing;
        std::vector<std::array<int, 4>> lines;
    };
    const std::vector<Case> cases = {
        // both side walls: tips at 1755, 1905, 4335 and 4485 on 220 + 900
        {1,
         1,
         {{1575, 1120, 1755, 1120},
          {1755, 1120, 1665, 1075},
          {1755, 1120, 1665, 1165},
          {2085, 1120, 1905, 1120},
          {1905, 1120, 1995, 1075},
          {1905, 1120, 1995, 1165},
          {4155, 1120, 4335, 1120},
          {4335, 1120, 4245, 1075},
          {4335, 1120, 4245, 1165},
          {4665, 1120, 4485, 1120},
          {4485, 1120, 4575, 1075},
          {4485, 1120, 4575, 1165}}},
        // the slab in the first room, x 1770 + 420 + 120: tips at 2260 - 135 and 2260 + 15
        {7,
         1,
         {{2310, 1945, 2310, 2125},
          {2310, 2125, 2265, 2035},
          {2310, 2125, 2355, 2035},
          {2310, 2455, 2310, 2275},
          {2310, 2275, 2265, 2365},
          {2310, 2275, 2355, 2365},
          {2310, 4645, 2310, 4825},
          {2310, 4825, 2265, 4735},
          {2310, 4825, 2355, 4735},
          {2310, 5155, 2310, 4975},
          {2310, 4975, 2265, 5065},
          {2310, 4975, 2355, 5065}}},
        // the third room across, 1770 + 2 x 840 + 120 = 3570 to 1770 + 3 x 840 + 60 = 4350
        {14,
         1,
         {{3585, 1120, 4335, 1120},
          {3585, 1120, 3675, 1075},
          {3585, 1120, 3675, 1165},
          {4335, 1120, 4245, 1075},
          {4335, 1120, 4245, 1165}}},
        // the overall width below the section
        {0,
         5,
         {{1770, 2320, 1770, 2500},
          {4470, 2320, 4470, 2500},
          {1785, 2410, 4455, 2410},
          {1785, 2410, 1875, 2365},
          {1785, 2410, 1875, 2455},
          {4455, 2410, 4365, 2365},
          {4455, 2410, 4365, 2455}}},
        // the two partitions: 1770 + 840 + 60 .. + 120 and 1770 + 1680 + 60 .. + 120
        {2,
         5,
         {{2475, 1120, 2655, 1120},
          {2655, 1120, 2565, 1075},
          {2655, 1120, 2565, 1165},
          {2925, 1120, 2745, 1120},
          {2745, 1120, 2835, 1075},
          {2745, 1120, 2835, 1165},
          {3315, 1120, 3495, 1120},
          {3495, 1120, 3405, 1075},
          {3495, 1120, 3405, 1165},
          {3765, 1120, 3585, 1120},
          {3585, 1120, 3675, 1075},
          {3585, 1120, 3675, 1165}}},
        // the height without a land-side footing: at 4470 + 150, and along at 4470 + 150
        {6,
         3,
         {{4530, 220, 4710, 220},
          {4530, 2260, 4710, 2260},
          {4620, 235, 4620, 2245},
          {4620, 235, 4575, 325},
          {4620, 235, 4665, 325},
          {4620, 2245, 4575, 2155},
          {4620, 2245, 4665, 2155},
          {4530, 2920, 4710, 2920},
          {4530, 4960, 4710, 4960},
          {4620, 2935, 4620, 4945},
          {4620, 2935, 4575, 3025},
          {4620, 2935, 4665, 3025},
          {4620, 4945, 4575, 4855},
          {4620, 4945, 4665, 4855}}},
        // the height of a horizontal footing on the sea side, x 1770 - 510, heads 75 long
        {9,
         3,
         {{1350, 2020, 1170, 2020},
          {1350, 2260, 1170, 2260},
          {1260, 2035, 1260, 2245},
          {1260, 2035, 1215, 2110},
          {1260, 2035, 1305, 2110},
          {1260, 2245, 1215, 2170},
          {1260, 2245, 1305, 2170}}},
        // a trapezoid's end, 150 high: two arrows from outside at 2110 and 2260
        {9,
         2,
         {{1350, 2110, 1170, 2110},
          {1350, 2260, 1170, 2260},
          {1260, 1915, 1260, 2095},
          {1260, 2095, 1215, 2005},
          {1260, 2095, 1305, 2005},
          {1260, 2455, 1260, 2275},
          {1260, 2275, 1215, 2365},
          {1260, 2275, 1305, 2365}}},
        // the haunch of a land-side horizontal footing, mirrored about 4470
        {11,
         6,
         {{4530, 1960, 5070, 1960},
          {4890, 2020, 5070, 2020},
          {4980, 1765, 4980, 1945},
          {4980, 1945, 4935, 1855},
          {4980, 1945, 5025, 1855},
          {4980, 2215, 4980, 2035},
          {4980, 2035, 4935, 2125},
          {4980, 2035, 5025, 2125}}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(linesOf(marks(3, 3, k.footing, k.box)), plain(k.lines))
            << "box " << k.box << " footing " << k.footing;
}

TEST(CaissonMarks, SidesAndFormsFollowRoomsFootingAndKind) {
    // Field 2 with one room: no partition, nothing drawn; with n rooms n - 1 pairs.
    EXPECT_TRUE(marks(1, 1, 1, 2).ops.empty());
    EXPECT_EQ(marks(10, 1, 1, 2).lines().size(), 9u * 6u);
    EXPECT_EQ(marks(1, 4, 1, 5).lines().size(), 3u * 6u);
    // Footing 6: the length below the land-side footing, from 4470 + 15 to 4470 + 345.
    EXPECT_TRUE(has(marks(3, 3, 6, 10), {4485, 2410, 4815, 2410}));
    EXPECT_TRUE(has(marks(3, 3, 7, 10), {4830, 2320, 4830, 2500}));
    // Footings 1 to 4 mark the sea side: 1770 - 345 .. 1770 - 15.
    for (int t : {1, 2, 3, 4}) EXPECT_TRUE(has(marks(3, 3, t, 10), {1425, 2410, 1755, 2410})) << t;
    // Footings 1, 2, 6, 7: the height stands at 4470 + 510 clear of the land-side footing.
    for (int t : {1, 2, 6, 7}) {
        const RecordingCanvas c = marks(3, 3, t, 6);
        EXPECT_TRUE(has(c, {4980, 235, 4980, 2245})) << t;
        EXPECT_TRUE(has(c, {4890, 2260, 5070, 2260})) << t;
        EXPECT_TRUE(has(c, {4530, 220, 5070, 220})) << t;
    }
    // "5.なし": the footing boxes draw nothing.
    for (int box : {9, 10, 11}) EXPECT_TRUE(marks(3, 3, 5, box).ops.empty()) << box;
    // Field 8: the haunch's width in both sections, its height only for a caisson.
    const RecordingCanvas cellular = marks(3, 3, 1, 8, true), caisson = marks(3, 3, 1, 8);
    EXPECT_EQ(cellular.lines().size(), 12u);
    for (const DrawOp& op : cellular.lines()) EXPECT_NE(op.x1, op.x2) << "no upright arrow";
    EXPECT_TRUE(has(cellular, {1695, 1120, 1875, 1120}));  // →(1770 + 105)
    EXPECT_TRUE(has(cellular, {2145, 3820, 1965, 3820}));  // ←(1770 + 195) along, 2920 + 900
    EXPECT_EQ(caisson.lines().size(), 24u);
    EXPECT_TRUE(has(caisson, {2310, 1885, 2310, 2065}));  // ↓(2310, 2260 - 195)
    EXPECT_TRUE(has(caisson, {2310, 2335, 2310, 2155}));  // ↑(2310, 2260 - 105)
    // An index outside the table draws nothing, in solid copy pen.
    for (int box : {-1, 32, 36, 100}) {
        const RecordingCanvas c = marks(3, 3, 1, box);
        EXPECT_TRUE(c.ops.empty()) << box;
        EXPECT_EQ(c.penStyle(), S);
    }
    // The marks take the canvas's colour.
    RecordingCanvas yellow(kPreviewWidth, kPreviewInnerHeight);
    yellow.setForeColour({255, 255, 0});
    yellow.setPenStyle(D);
    drawCaissonMarks(yellow, sectionSketch(3, 3, 0, kHalf), false, 0);
    for (const DrawOp& op : yellow.lines()) {
        EXPECT_EQ(op.colour, (Rgb{255, 255, 0}));
        EXPECT_EQ(op.style, S);
    }
}

// ---------------------------------------------------------------------------------------
// The sloping-top caisson sketch

TEST(SlopingCaissonSketch, OneRoomUnderTheSlopeLineByLine) {
    // X0 2400, X1 3840, J = 1260 / 2 = 630; the room from L 2520 to R 3720.
    const RecordingCanvas c = slopingSketch(1, 1, 5);
    std::multiset<Line> upper;
    for (const Line& l : linesOf(c))
        if (l.y1 < kHalf) upper.insert(l);
    const std::multiset<Line> expected = {
        // the outline with its corner cut from (3030, 220) to (2400, 850)
        {2400, 2260, 3840, 2260},
        {3840, 2260, 3840, 220},
        {3840, 220, 3030, 220},
        {3030, 220, 2400, 850},
        {2400, 850, 2400, 2260},
        // the inner face along the slope, down the left face, the slab and the chamfers
        {3210, 220, 2520, 910},
        {2520, 910, 2520, 2080},
        {2520, 2080, 2580, 2140},
        {2580, 2140, 3660, 2140},
        {3660, 2140, 3720, 2080},
        // the right face only up to 220 + 630, closed by the line from R - 60 to R + 120
        {3720, 2080, 3720, 850},
        {3660, 850, 3840, 850},
        // dotted: parallel to the slope 60 further in, inside the right face, across at 2080
        {3270, 220, 2580, 910, kWhite, D},
        {2580, 910, 2580, 2140, kWhite, D},
        {3660, 850, 3660, 2140, kWhite, D},
        {2520, 2080, 3720, 2080, kWhite, D}};
    EXPECT_EQ(upper, expected);
}

TEST(SlopingCaissonSketch, SlopeSizeByRoomsAndTheFirstPartition) {
    // Two rooms: X0 2070, w 960, J 480. Room 0 from 2190 to 3090 with the partition's top at
    // 220 + 480 from 3030 to 3210; room 1 from 3150 starts at that height.
    const RecordingCanvas two = slopingSketch(2, 1, 5);
    EXPECT_TRUE(has(two, {2550, 220, 2070, 700}));
    EXPECT_TRUE(has(two, {3090, 2080, 3090, 700}));
    EXPECT_TRUE(has(two, {3030, 700, 3210, 700}));
    EXPECT_TRUE(has(two, {3150, 700, 3150, 2080}));
    EXPECT_TRUE(has(two, {3210, 700, 3210, 2140, kWhite, D}));
    EXPECT_TRUE(has(two, {4050, 2080, 4050, 220})) << "the last room's right face up to the top";
    // Ten rooms: X0 930, J 210, the smallest slope.
    const RecordingCanvas ten = slopingSketch(10, 1, 5);
    EXPECT_TRUE(has(ten, {1140, 220, 930, 430}));
    EXPECT_TRUE(has(ten, {1320, 220, 1050, 490}));
    // Footings as a caisson's: types 3 and 4 under the slope (left), 6 and 7 on the right.
    EXPECT_TRUE(has(slopingSketch(3, 3, 3), {1710, 2020, 1410, 2020}));
    EXPECT_TRUE(has(slopingSketch(3, 3, 7), {4470, 2020, 4830, 2110}));
    EXPECT_FALSE(has(slopingSketch(3, 3, 7), {1770, 2020, 1410, 2110}));
}

TEST(SlopingCaissonSketch, LongitudinalSectionAndLabelsAreTheCaissons) {
    for (int rooms : {1, 3, 10}) {
        const RecordingCanvas s = slopingSketch(3, rooms, 1), k = sketch(3, rooms, 1);
        std::multiset<Line> lowerS, lowerK;
        for (const Line& l : linesOf(s))
            if (l.y1 > kHalf) lowerS.insert(l);
        for (const Line& l : linesOf(k))
            if (l.y1 > kHalf) lowerK.insert(l);
        EXPECT_EQ(lowerS, lowerK) << rooms;
        EXPECT_FALSE(lowerS.empty());
        ASSERT_EQ(s.texts().size(), k.texts().size());
        for (std::size_t i = 0; i < s.texts().size(); ++i) {
            EXPECT_EQ(s.texts()[i].text, k.texts()[i].text);
            EXPECT_EQ(s.texts()[i].y1, k.texts()[i].y1);
        }
    }
}

// ---------------------------------------------------------------------------------------
// The sloping-top caisson marks

TEST(SlopingCaissonMarks, ThreeRoomsAcrossLineByLine) {
    // w 840, J 420, Q 210, X0 1770, X1 4470, Y0 220, Y1 2260; P = (1980, 430).
    struct Case {
        int box;
        std::vector<std::array<int, 4>> lines;
    };
    const std::vector<Case> cases = {
        {kSlpFrontWall,
         {{1575, 1120, 1755, 1120},
          {1755, 1120, 1665, 1075},
          {1755, 1120, 1665, 1165},
          {2085, 1120, 1905, 1120},
          {1905, 1120, 1995, 1075},
          {1905, 1120, 1995, 1165}}},
        {kSlpRearWall,
         {{4155, 1120, 4335, 1120},
          {4335, 1120, 4245, 1075},
          {4335, 1120, 4245, 1165},
          {4665, 1120, 4485, 1120},
          {4485, 1120, 4575, 1075},
          {4485, 1120, 4575, 1165}}},
        // square to the slope from P - 150 to P + 240, heads at P and at P + (90, 90)
        {kSlpSlopeThickness,
         {{1830, 280, 2220, 670},
          {1980, 430, 1875, 385},
          {1980, 430, 1935, 325},
          {2070, 520, 2175, 565},
          {2070, 520, 2115, 625}}},
        // left of the section at 1770 - 195, from 220 + 15 to 220 + 420 - 15, heads 105
        {kSlpSlopeHeight,
         {{2130, 220, 1470, 220},
          {1710, 640, 1470, 640},
          {1575, 235, 1575, 625},
          {1575, 235, 1530, 340},
          {1575, 235, 1620, 340},
          {1575, 625, 1530, 520},
          {1575, 625, 1620, 520}}},
        // beside the first partition at 1770 + 840 - 120
        {kSlpFirstPartition,
         {{2580, 220, 2430, 220},
          {2580, 640, 2430, 640},
          {2490, 235, 2490, 625},
          {2490, 235, 2445, 340},
          {2490, 235, 2535, 340},
          {2490, 625, 2445, 520},
          {2490, 625, 2535, 520}}},
        // the level through the slope's foot and the line up to (1965, 445) on the slope
        {kSlpSlopeAngle,
         {{1770, 640, 2220, 640}, {2070, 640, 1965, 445}, {1965, 445, 2070, 490}, {1965, 445, 1950, 565}}},
        {kSlpSlopeHaunch,
         {{1950, 400, 2070, 520},
          {2070, 520, 1965, 475},
          {2070, 520, 2025, 415},
          {2115, 565, 2250, 700},
          {2115, 565, 2235, 625},
          {2115, 565, 2175, 685}}},
        // from under the slope (220 + 420 + 120) down to 2260 - 150 at 1770 + 270
        {kSlpHaunchEnd,
         {{1890, 760, 2190, 760},
          {2040, 760, 2040, 2110},
          {2040, 760, 1995, 865},
          {2040, 760, 2085, 865},
          {2040, 2110, 1995, 2005},
          {2040, 2110, 2085, 2005}}},
    };
    for (const Case& k : cases) EXPECT_EQ(linesOf(slopingMarks(3, 3, 1, k.box)), plain(k.lines)) << "box " << k.box;
}

TEST(SlopingCaissonMarks, SharedBoxesAreTheCaissonsAndTheRestByRooms) {
    // Boxes 0, 2..7 and 9..31 as the caisson editor's, whatever rooms and footing.
    for (int rooms : {1, 3, 10})
        for (int t = 1; t <= 7; ++t)
            for (int box = 0; box < 32; ++box) {
                if (box == 1 || box == 8) continue;
                EXPECT_EQ(linesOf(slopingMarks(rooms, 4, t, box)), linesOf(marks(rooms, 4, t, box)))
                    << rooms << " rooms, footing " << t << ", box " << box;
            }
    // Field 8 always draws its four pairs; the front and back walls together are the
    // caisson's side walls.
    for (int t : {1, 5}) EXPECT_EQ(linesOf(slopingMarks(3, 3, t, 8)), linesOf(marks(3, 3, t, 8)));
    std::multiset<Line> walls = linesOf(slopingMarks(3, 3, 1, kSlpFrontWall));
    walls.merge(linesOf(slopingMarks(3, 3, 1, kSlpRearWall)));
    EXPECT_EQ(walls, linesOf(marks(3, 3, 1, 1)));
    // One room: the first-partition mark stands 1140 right of 2400, over J = 630.
    EXPECT_TRUE(has(slopingMarks(1, 1, 1, kSlpFirstPartition), {3540, 235, 3540, 835}));
    // The slope's marks ignore the footing and the rooms along.
    for (int box = kSlpSlopeThickness; box < kSlopingBoxes; ++box) {
        if (box == kSlpRearWall) continue;
        EXPECT_EQ(linesOf(slopingMarks(3, 1, 5, box)), linesOf(slopingMarks(3, 9, 2, box))) << box;
    }
    for (int box : {-1, 39, 50}) EXPECT_TRUE(slopingMarks(3, 3, 1, box).ops.empty()) << box;
}

}  // namespace
}  // namespace design
