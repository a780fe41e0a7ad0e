/*
 * Checks the outline functions against coordinates written out by hand. Two helpers supply block
 * dimensions with round numbers, and a third compares a stretch of the resulting point list,
 * starting at a given offset, with the expected points. A table covers the outer polygon of the
 * three roomed kinds under each footing type; the tests after it look at the room lines behind
 * that polygon, at point counts and refused input, and at the four-corner outlines.
 */
#include "common/outline.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace design {
namespace {

using Points = std::vector<OutlinePoint>;

// Compares expected.size() points starting at index from. Surplus points do not fail here, so the
// point total needs its own check. The ASSERT stops a short list from being indexed past its end,
// but it returns from this helper only and the calling test goes on.
void expectPoints(const Points& expected, const Points& actual, std::size_t from, const std::string& what)
{
    ASSERT_GE(actual.size(), from + expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Exact equality would be too strict for the sloping-top block, whose points pass through
        // sin, tan and a square root.
        EXPECT_NEAR(actual[from + i].x, expected[i].x, 1e-9) << what << " point " << from + i;
        EXPECT_NEAR(actual[from + i].y, expected[i].y, 1e-9) << what << " point " << from + i;
    }
}

// Caisson and cellular block: placement (10, -5), H 8, slab 0.5, B 6, footing tf 1,
// bf 2, fh 0.5, side walls 0.5, partition 0.25, haunch 0.25 x 0.25, rooms 2.25 and 2.5
// (0.5 + 2.25 + 0.25 + 2.5 + 0.5 = 6).
RoomedBlockDimensions caissonDims(int kind, int footingType)
{
    RoomedBlockDimensions d;
    d.kind = kind;
    d.footingType = footingType;
    d.placementX = 10;
    d.placementY = -5;
    d.roomCount = 2;
    // Widths beyond the second stay 0 from the array's initializer, so a test may raise roomCount
    // without reading undefined values.
    d.roomWidths[0] = 2.25;
    d.roomWidths[1] = 2.5;
    d.height = 8;
    d.bottomSlabThickness = 0.5;
    d.width = 6;
    d.footingHeight = 1;
    d.footingLength = 2;
    d.footingHaunch = 0.5;
    d.sideWallThickness = 0.5;
    d.partitionThickness = 0.25;
    d.haunchWidth = 0.25;
    // The builder reads haunchHeight for the caisson alone, so the 0 has no effect on a cellular
    // block's points.
    d.haunchHeight = kind == kBlockCaisson ? 0.25 : 0;
    return d;
}

// Sloping-top caisson: placement (0, 0), H 10, slope height 4 at 45 degrees, B 8,
// footing tf 1, bf 1.5, fh 0.5, front wall 0.5, sloping wall 1/sqrt(2) square to the
// slope (horizontal thickness 1), slab 0.5, haunch 0.25, partition 0.25, first
// partition 1.5 below the crest, rooms 3 and 4.
RoomedBlockDimensions slopingDims(int footingType)
{
    RoomedBlockDimensions d;
    d.kind = kBlockSlopingTopCaisson;
    d.footingType = footingType;
    d.roomCount = 2;
    d.roomWidths[0] = 3;
    d.roomWidths[1] = 4;
    d.height = 10;
    d.bottomSlabThickness = 0.5;
    // Front wall 0.5, rooms 3 and 4 and partition 0.25 add up to 7.75, so a width of 8 leaves 0.25
    // for the rear wall, which is no input of its own for this kind.
    d.width = 8;
    d.footingHeight = 1;
    d.footingLength = 1.5;
    d.footingHaunch = 0.5;
    d.partitionThickness = 0.25;
    d.haunchWidth = 0.25;
    d.slopeHeight = 4;
    d.slopeAngle = 45;
    d.firstPartitionDrop = 1.5;
    d.frontWallThickness = 0.5;
    d.slopingWallThickness = std::sqrt(0.5);
    return d;
}

// One table row. The outer points stand in the order the builder appends them, and their number
// doubles as the expected outerCount.
struct OuterCase {
    int kind;
    int footingType;
    Points outer;
};

// Three kinds times footing types 1 to 7 give 21 rows. For caisson type 1 the toe is at 10, the
// body runs from 10 + 2 = 12 to 12 + 6 = 18, and the land-side footing ends at 18 + 2 = 20; the
// crest lies at -5 + 8 = 3.
TEST(BlockOutline, OuterOutlineOfEveryKindAndFootingType)
{
    const std::vector<OuterCase> cases = {
        // Caisson (front face at 12 with a front footing, else 10; rear face 6 further).
        {2, 1, {{10, -5}, {10, -4}, {11.5, -4}, {12, -3.5}, {12, 3}, {18, 3}, {18, -3.5}, {18.5, -4}, {20, -4}, {20, -5}, {18, -5}, {12, -5}}},
        {2, 2, {{10, -5}, {10, -4}, {12, -3.5}, {12, 3}, {18, 3}, {18, -3.5}, {20, -4}, {20, -5}, {18, -5}, {12, -5}}},
        {2, 3, {{10, -5}, {10, -4}, {11.5, -4}, {12, -3.5}, {12, 3}, {18, 3}, {18, -5}, {12, -5}}},
        {2, 4, {{10, -5}, {10, -4}, {12, -3.5}, {12, 3}, {18, 3}, {18, -5}, {12, -5}}},
        {2, 5, {{10, -5}, {10, 3}, {16, 3}, {16, -5}}},
        {2, 6, {{10, -5}, {10, 3}, {16, 3}, {16, -3.5}, {16.5, -4}, {18, -4}, {18, -5}, {16, -5}}},
        {2, 7, {{10, -5}, {10, 3}, {16, 3}, {16, -3.5}, {18, -4}, {18, -5}, {16, -5}}},
        // Cellular block: as the caisson, but the closing point also for types 6 and 7.
        {3, 1, {{10, -5}, {10, -4}, {11.5, -4}, {12, -3.5}, {12, 3}, {18, 3}, {18, -3.5}, {18.5, -4}, {20, -4}, {20, -5}, {18, -5}, {12, -5}}},
        {3, 2, {{10, -5}, {10, -4}, {12, -3.5}, {12, 3}, {18, 3}, {18, -3.5}, {20, -4}, {20, -5}, {18, -5}, {12, -5}}},
        {3, 3, {{10, -5}, {10, -4}, {11.5, -4}, {12, -3.5}, {12, 3}, {18, 3}, {18, -5}, {12, -5}}},
        {3, 4, {{10, -5}, {10, -4}, {12, -3.5}, {12, 3}, {18, 3}, {18, -5}, {12, -5}}},
        {3, 5, {{10, -5}, {10, 3}, {16, 3}, {16, -5}}},
        {3, 6, {{10, -5}, {10, 3}, {16, 3}, {16, -3.5}, {16.5, -4}, {18, -4}, {18, -5}, {16, -5}, {12, -5}}},
        {3, 7, {{10, -5}, {10, 3}, {16, 3}, {16, -3.5}, {18, -4}, {18, -5}, {16, -5}, {12, -5}}},
        // Sloping-top caisson: the slope runs 4 across and 4 up from the front face.
        {9, 1, {{0, 0}, {0, 1}, {1, 1}, {1.5, 1.5}, {1.5, 6}, {5.5, 10}, {9.5, 10}, {9.5, 1.5}, {10, 1}, {11, 1}, {11, 0}, {9.5, 0}, {1.5, 0}}},
        {9, 2, {{0, 0}, {0, 1}, {1.5, 1.5}, {1.5, 6}, {5.5, 10}, {9.5, 10}, {9.5, 1.5}, {11, 1}, {11, 0}, {9.5, 0}, {1.5, 0}}},
        {9, 3, {{0, 0}, {0, 1}, {1, 1}, {1.5, 1.5}, {1.5, 6}, {5.5, 10}, {9.5, 10}, {9.5, 0}, {1.5, 0}}},
        {9, 4, {{0, 0}, {0, 1}, {1.5, 1.5}, {1.5, 6}, {5.5, 10}, {9.5, 10}, {9.5, 0}, {1.5, 0}}},
        {9, 5, {{0, 0}, {0, 6}, {4, 10}, {8, 10}, {8, 0}}},
        {9, 6, {{0, 0}, {0, 6}, {4, 10}, {8, 10}, {8, 1.5}, {8.5, 1}, {9.5, 1}, {9.5, 0}, {8, 0}}},
        {9, 7, {{0, 0}, {0, 6}, {4, 10}, {8, 10}, {8, 1.5}, {9.5, 1}, {9.5, 0}, {8, 0}}},
    };
    for (const OuterCase& c : cases) {
        const std::string what = "kind " + std::to_string(c.kind) + " footing " + std::to_string(c.footingType);
        const RoomedBlockDimensions d = c.kind == 9 ? slopingDims(c.footingType) : caissonDims(c.kind, c.footingType);
        const RoomedBlockOutline o = buildRoomedBlockOutline(d);
        // An outline that was not built has no points, so the test stops here instead of comparing
        // the rest.
        ASSERT_EQ(o.status, OutlineStatus::Built) << what;
        EXPECT_EQ(o.outerCount, static_cast<int>(c.outer.size())) << what;
        expectPoints(c.outer, o.points, 0, what);
        // Both helpers set two rooms: a caisson room has 14 points, a cell 8, and the sloping-top
        // block 7 for its first room and 6 for its second.
        const std::size_t rooms = c.kind == 2 ? 28 : c.kind == 3 ? 16 : 13;
        EXPECT_EQ(o.points.size(), c.outer.size() + rooms) << what;
        EXPECT_EQ(o.footingZeroed, c.footingType == 5) << what;
    }
}

// Room points start at index 12, the outer count of footing type 1, and the second room follows 14
// points later at 26. The first room begins at x = 12 + 0.5 = 12.5, the second at 12.5 + 2.25 +
// 0.25 = 15.
TEST(BlockOutline, CaissonRoomsWithoutAndWithTopBand)
{
    RoomedBlockOutline o = buildRoomedBlockOutline(caissonDims(kBlockCaisson, 1));
    // Without a band the band points fall onto the wall faces.
    const Points room0 = {{12.5, 3}, {12.5, 3}, {12.5, 3}, {12.5, 3}, {12.5, 3}, {12.5, -4.25}, {12.75, -4.5},
                          {14.5, -4.5}, {14.75, -4.25}, {14.75, 3}, {14.75, 3}, {14.75, 3}, {14.75, 3}, {14.75, 3}};
    const Points room1 = {{15, 3}, {15, 3}, {15, 3}, {15, 3}, {15, 3}, {15, -4.25}, {15.25, -4.5},
                          {17.25, -4.5}, {17.5, -4.25}, {17.5, 3}, {17.5, 3}, {17.5, 3}, {17.5, 3}, {17.5, 3}};
    expectPoints(room0, o.points, 12, "no band room 0");
    expectPoints(room1, o.points, 26, "no band room 1");

    RoomedBlockDimensions d = caissonDims(kBlockCaisson, 1);
    // Measured down from the crest at 3, the band starts at 2.5, ends at 1.5, and its haunch meets
    // the wall at 1.25. The unequal thicknesses show which side is which: room 0 narrows by 0.25
    // on the left and 0.125 on the right, room 1 the other way round.
    d.topBandDepthFromTop = 0.5;
    d.topBandHeight = 1;
    d.topBandHaunchHeight = 0.25;
    d.topBandSideWallThickness = 0.25;
    d.topBandPartitionThickness = 0.125;
    o = buildRoomedBlockOutline(d);
    const Points band0 = {{12.5, 3}, {12.5, 2.5}, {12.75, 2.5}, {12.75, 1.5}, {12.5, 1.25}, {12.5, -4.25}, {12.75, -4.5},
                          {14.5, -4.5}, {14.75, -4.25}, {14.75, 1.25}, {14.625, 1.5}, {14.625, 2.5}, {14.75, 2.5}, {14.75, 3}};
    const Points band1 = {{15, 3}, {15, 2.5}, {15.125, 2.5}, {15.125, 1.5}, {15, 1.25}, {15, -4.25}, {15.25, -4.5},
                          {17.25, -4.5}, {17.5, -4.25}, {17.5, 1.25}, {17.25, 1.5}, {17.25, 2.5}, {17.5, 2.5}, {17.5, 3}};
    // The offsets are the same as without a band, because the band moves points but adds none.
    expectPoints(band0, o.points, 12, "band room 0");
    expectPoints(band1, o.points, 26, "band room 1");
}

TEST(BlockOutline, CellularLinesBySideWallMode)
{
    struct Case {
        int footingType;
        int sideWallMode;
        double s0;  // sea-side face of the first cell
    };
    // Footing type 1: 10 + bf 2 + wall 0.5; mode 2: no sea-side wall; type 6: no front footing.
    const std::vector<Case> cases = {{1, 0, 12.5}, {1, 1, 12.5}, {1, 2, 12}, {6, 0, 10.5}};
    for (const Case& c : cases) {
        RoomedBlockDimensions d = caissonDims(kBlockCellular, c.footingType);
        // Modes 0 and 1 give the same start; only 2 drops the sea-side wall.
        d.sideWallMode = c.sideWallMode;
        const RoomedBlockOutline o = buildRoomedBlockOutline(d);
        const double s0 = c.s0, s1 = c.s0 + 2.25 + 0.25;
        // The first two rows are the wall faces of both cells, the last two their haunch lines,
        // 0.25 inside the faces: s0 + 2 is s0 + 2.25 - 0.25.
        const Points lines = {{s0, 3}, {s0, -5}, {s0 + 2.25, 3}, {s0 + 2.25, -5},
                              {s1, 3}, {s1, -5}, {s1 + 2.5, 3}, {s1 + 2.5, -5},
                              {s0 + 0.25, 3}, {s0 + 0.25, -5}, {s0 + 2, 3}, {s0 + 2, -5},
                              {s1 + 0.25, 3}, {s1 + 0.25, -5}, {s1 + 2.25, 3}, {s1 + 2.25, -5}};
        // The offset comes from the result because it differs by row: 12 outer points for type 1,
        // 9 for type 6.
        expectPoints(lines, o.points, static_cast<std::size_t>(o.outerCount),
                     "cellular type " + std::to_string(c.footingType) + " mode " + std::to_string(c.sideWallMode));
    }
}

TEST(BlockOutline, SlopingTopRooms)
{
    const RoomedBlockOutline o = buildRoomedBlockOutline(slopingDims(1));
    // Inner face of the sloping wall: y = x + 3.5; it meets the crest at x = 6.5 and the
    // front wall's inner face (x = 2) at y = 5.5.
    const Points rooms = {{6.5, 10}, {2, 5.5}, {2, 0.75}, {2.25, 0.5}, {4.75, 0.5}, {5, 0.75}, {5, 8.5},
                          {5.25, 8.5}, {5.25, 0.75}, {5.5, 0.5}, {9, 0.5}, {9.25, 0.75}, {9.25, 10}};
    // The 13 is the number of outer points of type 1; that there are also 13 room points is a
    // coincidence.
    expectPoints(rooms, o.points, 13, "sloping rooms");

    RoomedBlockDimensions one = slopingDims(1);
    // The loop over the later rooms then does not run, leaving the first room's 7 points. The
    // outer polygon does not depend on the room count and keeps its 13.
    one.roomCount = 1;
    const RoomedBlockOutline o1 = buildRoomedBlockOutline(one);
    EXPECT_EQ(o1.points.size(), 13u + 7u);
    // The last room point lies the partition drop below the crest on the room's rear face.
    EXPECT_NEAR(o1.points.back().x, 5, 1e-9);
    EXPECT_NEAR(o1.points.back().y, 8.5, 1e-9);
}

TEST(BlockOutline, CountsAndRefusedInput)
{
    RoomedBlockDimensions ten = caissonDims(kBlockCaisson, 1);
    // Ten is the largest count accepted. Eight of the rooms have width 0, which is enough here
    // since only counts are checked: 12 + 10 * 14 = 152.
    ten.roomCount = 10;
    RoomedBlockOutline o = buildRoomedBlockOutline(ten);
    EXPECT_EQ(o.outerCount, 12);
    EXPECT_EQ(o.points.size(), 152u);

    ten.footingType = 5;
    o = buildRoomedBlockOutline(ten);
    // Without footings and closing point only the four corners of the body remain.
    EXPECT_EQ(o.outerCount, 4);

    RoomedBlockDimensions bad = caissonDims(kBlockCaisson, 1);
    bad.roomCount = 0;
    EXPECT_EQ(buildRoomedBlockOutline(bad).status, OutlineStatus::NoRooms);
    bad.roomCount = 11;
    EXPECT_EQ(buildRoomedBlockOutline(bad).status, OutlineStatus::InvalidInput);
    // Set back to a valid count first, so that the refusal that follows can come from the footing
    // type alone.
    bad.roomCount = 2;
    bad.footingType = 8;
    EXPECT_EQ(buildRoomedBlockOutline(bad).status, OutlineStatus::InvalidInput);
    // Both ends of the range are excluded, so 0 and 90 themselves must be refused.
    for (double angle : {0.0, 90.0, -10.0}) {
        RoomedBlockDimensions s = slopingDims(1);
        s.slopeAngle = angle;
        EXPECT_EQ(buildRoomedBlockOutline(s).status, OutlineStatus::InvalidInput) << angle;
    }
}

TEST(BlockOutline, SmallOutlines)
{
    const auto r = rectangleCorners(1, 2, 3, 4);
    // The arrays are copied into vectors because expectPoints takes nothing else.
    expectPoints({{1, 2}, {1, 6}, {4, 6}, {4, 2}}, Points(r.begin(), r.end()), 0, "rectangle");
    // The run is 0.25 * 4 = 1, so both top corners move from x = 1 and 4 to 2 and 5.
    const auto u = uprightBlockOutline(1, 2, 3, 4, 0.25);
    expectPoints({{1, 2}, {2, 6}, {5, 6}, {4, 2}}, Points(u.begin(), u.end()), 0, "upright");
    const auto u0 = uprightBlockOutline(1, 2, 3, 4, 0);
    expectPoints({{1, 2}, {1, 6}, {4, 6}, {4, 2}}, Points(u0.begin(), u0.end()), 0, "upright upright");
    // The two sides differ, so a mirrored result cannot be mistaken for the unmirrored one.
    const std::array<OutlinePoint, 4> shape = {{{0, 0}, {0, 2}, {1, 2}, {2, 0}}};
    const auto left = layeredBlockOutline(5, 1, 2, 0, shape);
    expectPoints({{5, 1}, {5, 3}, {6, 3}, {7, 1}}, Points(left.begin(), left.end()), 0, "facing left");
    // Mirror images of shape points 4, 3, 2, 1.
    const auto right = layeredBlockOutline(5, 1, 2, 1, shape);
    expectPoints({{5, 1}, {6, 3}, {7, 3}, {7, 1}}, Points(right.begin(), right.end()), 0, "facing right");
}

}  // namespace
}  // namespace design
