// The mound terrain: the points, the window of the circle centres, the model boundary, the
// foot configurations with their segments, the merge of coincident points and the blocks.
// Expected values are worked by hand in the comments.
#include "design/checks/mound_terrain.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace design {
namespace {

constexpr RoundingSwitches kHalfUp{1, 0};

// The caisson example's inputs: shoulders 10 outside, 5 inside; slopes 1:2 and 1:1.5; wall
// bottom and crests -16, mound bottoms -20; no foot-protection blocks; the soil defaults.
SlopeExportInputs caissonInputs() {
    return {10, 2, 5, 1.5, -16, 35, 20, 18, 20, 0, 45, 20, 18, 0, 0, -16, -20, -16, -20, 0, 0, 0, 0, 22.6, 10, 10};
}

// The wall bottom from 0 to 18 at -16, the strip 10.186..18, circles from left to right
// through its left end.
MoundTerrain caissonTerrain(const SlopeExportInputs& in = caissonInputs()) {
    const auto t = buildMoundTerrain({0, -16}, {18, -16}, {10.186, -16}, 2, 10.186, 18, in, 10.1, kHalfUp);
    EXPECT_TRUE(t);
    return t.value_or(MoundTerrain{});
}

std::string segmentText(const std::vector<RlpSegment>& segments, std::size_t from, std::size_t to) {
    std::ostringstream out;
    for (std::size_t k = from; k < to && k < segments.size(); ++k)
        out << (k > from ? " " : "") << segments[k].start << "-" << segments[k].end;
    return out.str();
}

std::set<int> dropped(const MoundTerrain& t) {
    std::set<int> out;
    for (int k = 0; k < kTerrainPoints; ++k)
        if (t.points[static_cast<std::size_t>(k)].number == -1) out.insert(k);
    return out;
}

TEST(MoundTerrain, TheCaissonExample) {
    const MoundTerrain t = caissonTerrain();
    // 3 = (0 - 10, -16); 4 = (-10 - 4 x 2, -20); 7 = (18 + 5, -16); 8 = (23 + 4 x 1.5, -20).
    // Centre of the circle through (10.186, -16), (19.593, -20), (29, -20): x = (19.593 + 29)
    // / 2 = 24.2965; 14.1105² + (y + 16)² = 4.7035² + (y + 20)² gives y = 4.1229; rounded to
    // 2 m: x 24, y (down) 4; window 20..28 x 0..8 (20 is not left of the strip's end 18).
    // Right boundary: 28 + 1.5 x 17.814 = 54.721 -> 55, less than 50 beyond the toe 29 ->
    // 79 -> 80. d = sqrt(17.814² + 16²) = 23.944; 0 - 35.917 -> -35 (towards zero), less
    // than 50 below the surface -20 -> -70 -> -70. Left boundary -18 - 50 = -68 -> -70.
    const double expected[kTerrainPoints][2] = {
        {0, -16},  {18, -16}, {10.186, -16}, {-10, -16}, {-18, -20}, {-70, -20}, {-70, -70},
        {23, -16}, {29, -20}, {80, -20},     {80, -70},  {18, -16},  {18, -16},  {18, -16},
        {18, -16}, {0, -16},  {0, -16},      {0, -16},   {0, -16},
    };
    for (int k = 0; k < kTerrainPoints; ++k) {
        const RlpPoint& p = t.points[static_cast<std::size_t>(k)];
        EXPECT_DOUBLE_EQ(p.x, expected[k][0]) << k;
        EXPECT_DOUBLE_EQ(p.y, expected[k][1]) << k;
        EXPECT_EQ(p.number, k >= 11 ? -1 : k) << k;
    }
    EXPECT_EQ((std::array<double, 4>{t.xMin, t.xMax, t.yMin, t.yMax}), (std::array<double, 4>{20, 28, 0, 8}));
    EXPECT_EQ(t.insideCode, 1);
    EXPECT_EQ(t.outsideCode, 1);
    EXPECT_EQ(segmentText(t.segments, 0, 99), "0-1 7-8 8-4 4-3 4-5 5-6 6-10 10-9 9-8 1-7 0-3 5-6 6-10 10-9");
    for (std::size_t k = 0; k < t.segments.size(); ++k) EXPECT_EQ(t.segments[k].kind, k < 11 ? 1 : 2) << k;
    ASSERT_EQ(t.blocks.size(), 2u);
    // Mound label ((-18 + 29) / 2, (-16 - 20) / 2); stratum ((-70 + 80) / 2, -20 - 2).
    EXPECT_DOUBLE_EQ(t.blocks[0].labelX, 5.5);
    EXPECT_DOUBLE_EQ(t.blocks[0].labelY, -18);
    EXPECT_DOUBLE_EQ(t.blocks[1].labelX, 5);
    EXPECT_DOUBLE_EQ(t.blocks[1].labelY, -22);
    EXPECT_EQ(t.blocks[0].colour, -7311296);
    EXPECT_EQ(t.blocks[1].colour, -8388608);
    EXPECT_EQ(t.blocks[0].soil, (std::array<std::optional<double>, 6>{20, 18, 10, 0, 20, 35}));
    EXPECT_EQ(t.blocks[1].soil, (std::array<std::optional<double>, 6>{20, 18, 10, 0, 0, 45}));
    EXPECT_EQ(t.blocks[0].extent, (std::array<double, 4>{29, -18, -16, -20}));
    EXPECT_EQ(t.blocks[1].extent, (std::array<double, 4>{80, -70, -20, -70}));
}

TEST(MoundTerrain, SlipCircleCentre) {
    const auto c = slipCircleCentre(10.186, -16, 29, -20);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->x, 24.2965, 1e-9);
    EXPECT_NEAR(c->y, 4.1229, 1e-4);
    // A, M and B in line; A straight above B (M falls on B).
    EXPECT_FALSE(slipCircleCentre(0, -16, 10, -16));
    EXPECT_FALSE(slipCircleCentre(10, -10, 10, -20));
}

TEST(MoundTerrain, CirclesFromRightToLeftAndTheBoundaryRoundings) {
    // Circles to the outside through the strip's right end x 7.814: the toe is point 4
    // (-18, -20); centre of (7.814, -16), (-5.093, -20), (-18, -20): x = -11.5465,
    // 19.3605² + (y + 16)² = 6.4535² + (y + 20)² gives y = 23.6477; rounded: x -12, y (down)
    // 22; window -16..-8 x 18..26 (-8 is not right of the strip's end 0, so it stays).
    // Left boundary: -16 - 1.5 x 23.814 = -51.721 -> -52 (magnitude up), less than 50
    // beyond the toe -18 -> -68 -> -70. d = sqrt(23.814² + 34²) = 41.51; 18 - 62.27 -> -44,
    // less than 50 below the surface -20 -> -70. Right boundary 29 + 50 = 79 -> 80.
    const auto t = buildMoundTerrain({0, -16}, {18, -16}, {7.814, -16}, 3, 0, 7.814, caissonInputs(), 10.1, kHalfUp);
    ASSERT_TRUE(t);
    EXPECT_EQ((std::array<double, 4>{t->xMin, t->xMax, t->yMin, t->yMax}), (std::array<double, 4>{-16, -8, 18, 26}));
    EXPECT_DOUBLE_EQ(t->points[5].x, -70);
    EXPECT_DOUBLE_EQ(t->points[6].y, -70);
    EXPECT_DOUBLE_EQ(t->points[9].x, 80);
    EXPECT_DOUBLE_EQ(t->points[10].y, -70);

    // A toe at 62 puts the left boundary at 12, which goes up in magnitude to 20; a bottom
    // at -63 goes to -70. Wall 80..98 at 0, outside crest 0 / bottom -4 (toe 70 - 8 = 62),
    // inside crest 0 / bottom -13 (toe 103 + 19.5 = 122.5). Centre of (90, 0), (106.25, -13),
    // (122.5, -13): x 114.375; 24.375² + y² = 8.125² + (y + 13)² gives y 13.8125 -> 114, 12;
    // window 110..118 x 8..16. Bottom: d = sqrt(28² + 8²) = 29.12, 8 - 43.68 -> -35, less
    // than 50 below -13 -> -63 -> -70. Right: 118 + 42 = 160, 37.5 beyond the toe -> 172.5
    // -> 180.
    SlopeExportInputs in = caissonInputs();
    in[kSiWallBottomLevel] = in[kSiOutsideMoundCrestLevel] = in[kSiInsideMoundCrestLevel] = 0;
    in[kSiOutsideMoundBottomLevel] = -4;
    in[kSiInsideMoundBottomLevel] = -13;
    const auto u = buildMoundTerrain({80, 0}, {98, 0}, {90, 0}, 2, 90, 98, in, 10.1, kHalfUp);
    ASSERT_TRUE(u);
    EXPECT_DOUBLE_EQ(u->points[4].x, 62);
    EXPECT_DOUBLE_EQ(u->points[5].x, 20);
    EXPECT_DOUBLE_EQ(u->points[6].x, 20);
    EXPECT_DOUBLE_EQ(u->points[10].y, -70);
    EXPECT_DOUBLE_EQ(u->points[9].x, 180);
}

TEST(MoundTerrain, EveryFootConfigurationOnEachSide) {
    // Wall bottom -16 (also the level of the check points); per code the block width and
    // height and the crest level of both sides.
    struct Case {
        int code;
        double width, height, crest;
        std::set<int> insideDropped, outsideDropped;
        const char* inside;   // the inside segments of the code
        const char* outside;  // the outside ones
    };
    const Case cases[] = {
        {1, 0, 0, -16, {11, 12, 13, 14}, {15, 16, 17, 18}, "1-7", "0-3"},
        {2, 0, 0, -15, {11, 12, 13}, {15, 16, 17}, "1-14 14-7", "0-18 18-3"},
        {3, 0, 0, -17, {11, 12, 13}, {15, 16, 17}, "1-14 14-7", "0-18 18-3"},
        {4, 2, 1, -15, {14}, {18}, "1-11 11-12 12-13 13-1 12-7", "0-15 15-16 16-17 17-0 16-3"},
        {5, 2, 2, -15, {}, {}, "1-11 11-12 12-14 14-13 13-1 14-7", "0-15 15-16 16-18 18-17 17-0 18-3"},
        {6, 2, 0.5, -15, {}, {}, "1-11 11-12 12-13 13-1 12-14 14-7", "0-15 15-16 16-17 17-0 16-18 18-3"},
        {7, 2, 1, -16, {14}, {18}, "1-11 11-12 12-13 13-1 13-7", "0-15 15-16 16-17 17-0 17-3"},
        {8, 2, 1, -17, {}, {}, "1-11 11-12 12-13 13-1 13-14 14-7", "0-15 15-16 16-17 17-0 17-18 18-3"},
    };
    for (const Case& c : cases) {
        SlopeExportInputs in = caissonInputs();
        in[kSiInsideBlockWidth] = in[kSiOutsideBlockWidth] = c.width;
        in[kSiInsideBlockHeight] = in[kSiOutsideBlockHeight] = c.height;
        in[kSiInsideMoundCrestLevel] = in[kSiOutsideMoundCrestLevel] = c.crest;
        const MoundTerrain t = caissonTerrain(in);
        EXPECT_EQ(t.insideCode, c.code);
        EXPECT_EQ(t.outsideCode, c.code);
        std::set<int> blockPoints;
        for (int k : dropped(t))
            if (k >= 11) blockPoints.insert(k);
        std::set<int> expected = c.insideDropped;
        expected.insert(c.outsideDropped.begin(), c.outsideDropped.end());
        EXPECT_EQ(blockPoints, expected) << c.code;
        const std::string all = segmentText(t.segments, 0, t.segments.size());
        const std::string expectAll =
            std::string("0-1 7-8 8-4 4-3 4-5 5-6 6-10 10-9 9-8 ") + c.inside + " " + c.outside + " 5-6 6-10 10-9";
        EXPECT_EQ(all, expectAll) << c.code;
        // A block record for each side with a block.
        EXPECT_EQ(t.blocks.size(), c.code >= 4 ? 4u : 2u) << c.code;
    }
}

TEST(MoundTerrain, EdgesOfTheBlocksAndSlopes) {
    // A block top 0.00005 below the crest counts as level with it.
    SlopeExportInputs in = caissonInputs();
    in[kSiInsideBlockWidth] = 2;
    in[kSiInsideBlockHeight] = 0.99995;
    in[kSiInsideMoundCrestLevel] = -15;
    EXPECT_EQ(caissonTerrain(in).insideCode, 4);

    // A block of unit weight 0 keeps its outline but has no record; the outside block keeps
    // number 3 without an inside one.
    in = caissonInputs();
    in[kSiOutsideBlockWidth] = in[kSiInsideBlockWidth] = 2;
    in[kSiOutsideBlockHeight] = in[kSiInsideBlockHeight] = 1;
    in[kSiOutsideMoundCrestLevel] = in[kSiInsideMoundCrestLevel] = -15;
    in[kSiBlockUnitWeight] = 0;
    MoundTerrain t = caissonTerrain(in);
    EXPECT_EQ(segmentText(t.segments, 9, 14), "1-11 11-12 12-13 13-1 12-7");
    EXPECT_EQ(t.blocks.size(), 2u);
    in[kSiBlockUnitWeight] = 22.6;
    in[kSiInsideBlockWidth] = 0;
    in[kSiInsideMoundCrestLevel] = -16;
    t = caissonTerrain(in);
    ASSERT_EQ(t.blocks.size(), 3u);
    EXPECT_EQ(t.blocks[2].number, 3);
    EXPECT_EQ(t.blocks[2].colourSlot, 3);
    // Label ((0 + -2) / 2, (-15 + -16) / 2); soil 22.6, 22.6, 22.6 - 10.1, then three fixed
    // zeros.
    EXPECT_DOUBLE_EQ(t.blocks[2].labelX, -1);
    EXPECT_DOUBLE_EQ(t.blocks[2].labelY, -15.5);
    EXPECT_EQ(t.blocks[2].soil, (std::array<std::optional<double>, 6>{22.6, 22.6, 22.6 - 10.1, std::nullopt,
                                                                      std::nullopt, std::nullopt}));
    EXPECT_EQ(t.blocks[2].drawing, (std::array<int, 4>{3, 4, 0, 0}));

    // An outside gradient of 0: the toe straight below the shoulder, the ground from the
    // shoulder to the left boundary at the crest level.
    in = caissonInputs();
    in[kSiOutsideSlopeGradient] = 0;
    t = caissonTerrain(in);
    EXPECT_DOUBLE_EQ(t.points[4].x, -10);
    EXPECT_DOUBLE_EQ(t.points[4].y, -20);
    EXPECT_DOUBLE_EQ(t.points[5].y, -16);
    EXPECT_EQ(segmentText(t.segments, 4, 5), "3-5");
    EXPECT_DOUBLE_EQ(t.points[5].x, -60) << "-10 - 50";
}

TEST(MoundTerrain, CoincidentPointsMerge) {
    // Two points within 0.0001: the later one is dropped, the segments use the earlier one,
    // a segment between them is dropped.
    std::vector<RlpPoint> p = {{0, 0, 0}, {1, 1, 0}, {2, 1.00009, -0.00009}};
    std::vector<RlpSegment> s = {{1, 0, 1}, {1, 1, 2}, {2, 2, 0}};
    mergeCoincidentPoints(p, s);
    EXPECT_EQ(p[2].number, -1);
    EXPECT_EQ(s, (std::vector<RlpSegment>{{1, 0, 1}, {-1, 1, 1}, {2, 1, 0}}));

    // A point falling on a point left out of the model keeps its own number; a point falling
    // on one merged before goes where that one went.
    p = {{0, 0, 0}, {-1, 5, 5}, {2, 5, 5}, {3, 0.00008, 0}, {4, 0.00016, 0}};
    s = {{1, 0, 2}, {1, 3, 4}, {1, 4, 2}};
    mergeCoincidentPoints(p, s);
    EXPECT_EQ(p[2].number, 2);
    EXPECT_EQ(p[3].number, -1);
    EXPECT_EQ(p[4].number, -1);
    EXPECT_EQ(s, (std::vector<RlpSegment>{{1, 0, 2}, {-1, 0, 0}, {1, 0, 2}}));

    // In the terrain: an inside block height without a width whose top lies at the crest
    // (code 2) puts the dropped point 11 on the crest point 14, which the segments use.
    SlopeExportInputs in = caissonInputs();
    in[kSiInsideBlockHeight] = 1;
    in[kSiInsideMoundCrestLevel] = -15;
    const MoundTerrain t = caissonTerrain(in);
    EXPECT_EQ(t.insideCode, 2);
    EXPECT_EQ(t.points[14].number, 14);
    EXPECT_EQ(segmentText(t.segments, 9, 11), "1-14 14-7");
    // A shoulder width of 0 puts point 3 on the crest point 18 beside the wall (code 2):
    // 18 goes to 3, the segment 18-3 between them is dropped.
    in = caissonInputs();
    in[kSiOutsideShoulderWidth] = 0;
    in[kSiOutsideMoundCrestLevel] = -15;
    const MoundTerrain u = caissonTerrain(in);
    EXPECT_EQ(u.outsideCode, 2);
    EXPECT_EQ(u.points[18].number, -1);
    EXPECT_EQ(segmentText(u.segments, 10, 12), "0-3 3-3");
    EXPECT_EQ(u.segments[11].kind, -1);
}

}  // namespace
}  // namespace design
