#include "engine/output/block_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/body/body_test_fixture.h"
#include "engine/core/engine_data.h"
#include "engine/core/section_polygons.h"

namespace engine {
namespace {

class BlockViewTest : public test::BodyTest {
protected:
    // A caisson 6.0 wide, 4.0 high, 7.0 long: walls 0.4, partitions 0.2 across and 0.3
    // along, 2 rooms across (2.5 each) and 2 along (2.8 and 3.1), haunches 0.2.
    BlockRecord& caisson(int footing = 5) {
        BlockRecord& b = block(0);
        b.kind = kBlockCaisson;
        b.name = "ケーソン";
        b.footingType = footing;
        b.placementX = 10;
        b.placementY = -8;
        b.caissonHeight = 4.0;
        b.bottomSlabThickness = 0.5;
        b.caissonWidth = 6.0;
        b.caissonLength = 7.0;
        b.sideWallThicknessAcross = 0.4;
        b.partitionThicknessAcross = 0.2;
        b.sideWallThicknessAlong = 0.4;
        b.partitionThicknessAlong = 0.3;
        b.verticalHaunch = 0.2;
        b.horizontalHaunch = 0.2;
        b.roomsAcross = 2;
        b.roomsAlong = 2;
        b.roomWidths[0] = b.roomWidths[1] = 2.5;
        b.roomLengths[0] = 2.8;   // 0.4 + 2.8 + 0.3 + 3.1 + 0.4 = 7.0
        b.roomLengths[1] = 3.1;
        if (footing != 5) {
            b.footingHeight = 0.6;
            b.footingLength = 0.8;
            b.footingHaunch = 0.3;
        }
        return b;
    }
    static int count(const std::vector<ViewLine>& lines, BlockView v, ViewLine::Kind k, bool hidden) {
        int n = 0;
        for (const auto& l : lines) n += l.view == v && l.kind == k && l.hidden == hidden;
        return n;
    }
    // The lines between one marker and the next.
    static std::vector<ViewLine> set(const std::vector<ViewLine>& lines, const std::string& marker) {
        std::vector<ViewLine> out;
        bool in = false;
        for (const auto& l : lines) {
            if (l.kind == ViewLine::Marker) {
                in = l.marker == marker;
                continue;
            }
            if (in) out.push_back(l);
        }
        return out;
    }
};

TEST_F(BlockViewTest, SideViewRoomsStepPastWallsAndPartitions) {
    BlockRecord& b = caisson();
    b.topBandOn = 1;
    b.bandDepthFromCrown = 0.5;
    b.bandHeight = 0.4;
    b.bandHaunchHeight = 0.1;
    b.bandSideWallWidening = 0.25;
    b.bandPartitionWidening = 0.15;
    const BlockViewPoints p = buildCaissonViewPoints(b);
    ASSERT_EQ(p.sideX.size(), 4u + 14 * 2);
    // Second room: left face 0.4 + 2.8 + 0.3 = 3.5, length 3.1; its left band part is the
    // partition's (0.15), its right one the end wall's (0.25).
    const double x[14] = {3.5, 3.5, 3.65, 3.65, 3.5, 3.5, 3.7, 6.4, 6.6, 6.6, 6.35, 6.35, 6.6, 6.6};
    const double y[14] = {4.0, 3.5, 3.5, 3.1, 3.0, 0.7, 0.5, 0.5, 0.7, 3.0, 3.1, 3.5, 3.5, 4.0};
    for (int k = 0; k < 14; ++k) {
        EXPECT_NEAR(p.sideX[static_cast<std::size_t>(18 + k)], x[k], 1e-12) << k;
        EXPECT_NEAR(p.sideY[static_cast<std::size_t>(18 + k)], y[k], 1e-12) << k;
    }
}

TEST_F(BlockViewTest, PlanOctagonsAndFootingsSetTheExtents) {
    BlockRecord& b = caisson(1);
    ASSERT_EQ(buildEngineBlockOutline(0), 0);
    const BlockViewPoints p = buildCaissonViewPoints(b);
    ASSERT_EQ(p.planX.size(), 4u + 8 * 4 + 8);
    // Room (along 1, across 1): x0 = 0.4 + 2.5 + 0.2 = 3.1, y0 = 0.4 + 2.8 + 0.3 = 3.5.
    const double x[8] = {3.1, 3.3, 5.4, 5.6, 5.6, 5.4, 3.3, 3.1};
    const double y[8] = {3.7, 3.5, 3.5, 3.7, 6.4, 6.6, 6.6, 6.4};
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(p.planX[static_cast<std::size_t>(28 + k)], x[k], 1e-12) << k;
        EXPECT_NEAR(p.planY[static_cast<std::size_t>(28 + k)], y[k], 1e-12) << k;
    }
    EXPECT_EQ(p.firstFootingPoint, 36);
    const ViewExtents e = computeBlockViewExtents(b, p);
    EXPECT_DOUBLE_EQ(e.plan.minX, -0.8);
    EXPECT_DOUBLE_EQ(e.plan.maxX, 6.8);
    EXPECT_DOUBLE_EQ(e.plan.height(), 7.0);
    EXPECT_DOUBLE_EQ(e.side.width(), 7.0);
    // The section: footings of 0.8 on both sides of the 6.0 body, placed at x = 10.
    EXPECT_DOUBLE_EQ(e.section.minX, 10.0);
    EXPECT_DOUBLE_EQ(e.section.width(), 7.6);
    EXPECT_DOUBLE_EQ(e.section.minY, -8.0);
    EXPECT_DOUBLE_EQ(e.section.height(), 4.0);
    // Footing lines of type 1: eight after the plan's room octagons.
    const auto lines = caissonViewLines(b, p);
    EXPECT_EQ(lines.back().kind, ViewLine::Plain);
    EXPECT_DOUBLE_EQ(lines.back().x1, 6.0 + 0.3);   // b+6 -> b+7 at x = B + k
    EXPECT_DOUBLE_EQ(lines.back().y2, 7.0);
}

// With lowered partitions under a top band the rooms lose their inner top segments and
// partition tops join them; the plan octagons become hidden lines and the band openings
// follow. Three rooms across: 12, 11 and 12 section segments and 2 joins.
TEST_F(BlockViewTest, LoweredTopBandJoinsRoomsAndHidesThePlanRooms) {
    BlockRecord& b = caisson();
    b.caissonWidth = 8.0;
    b.roomsAcross = 3;
    b.roomWidths[0] = b.roomWidths[1] = b.roomWidths[2] = 2.26666666666667;
    b.topBandOn = 1;
    b.partitionsLowered = 1;
    b.bandDepthFromCrown = 0.5;
    b.bandHeight = 0.4;
    b.bandHaunchHeight = 0.1;
    b.bandSideWallWidening = 0.25;
    b.bandPartitionWidening = 0.15;
    ASSERT_EQ(buildEngineBlockOutline(0), 0);
    const BlockViewPoints p = buildCaissonViewPoints(b);
    const auto lines = caissonViewLines(b, p);
    EXPECT_EQ(set(lines, "#断面図-室構成").size(), 12u + 11 + 12 + 2);
    EXPECT_EQ(set(lines, "#側面図-室構成").size(), 12u + 12 + 1);
    EXPECT_EQ(count(lines, BlockView::Plan, ViewLine::Plain, true), 6 * 8);
    EXPECT_EQ(set(lines, "#平面図-鉢巻き").size(), 6u * 8);

    b.partitionsLowered = 0;
    const auto whole = caissonViewLines(b, p);
    EXPECT_EQ(set(whole, "#断面図-室構成").size(), 3u * 13);
}

TEST_F(BlockViewTest, SlopingTopPlanSplitsAtTheSlopeFootAndDrawsHaunches) {
    BlockRecord& b = block(0);
    b.kind = kBlockSlopingTopCaisson;
    b.footingType = 5;
    b.caissonHeight = 10;
    b.bottomSlabThickness = 0.6;
    b.slopeHeight = 3;
    b.caissonWidth = 10;
    b.frontWallThickness = 0.6;
    b.rearWallThickness = 0.5;
    b.partitionThicknessAcross = 0.25;
    b.slopedWallThickness = 0.8;
    b.caissonLength = 8;
    b.sideWallThicknessAlong = 0.4;
    b.partitionThicknessAlong = 0.3;
    b.haunchLeg = 0.2;
    b.slopedHaunchThickness = 0.3;
    b.slopeAngle = 45;
    b.roomsAcross = 2;
    b.roomsAlong = 2;
    b.roomWidths[0] = 4.5;
    b.roomWidths[1] = 4.15;
    b.roomLengths[0] = 3.45;
    b.roomLengths[1] = 3.45;
    b.haunchKind = 1;   // rectangular, not at the ends
    ASSERT_EQ(buildEngineBlockOutline(0), 0);
    const BlockViewPoints p = buildSlopingTopCaissonViewPoints(b);
    const auto lines = slopingTopCaissonViewLines(b, p);
    // D = 3 / tan 45 + 0.8 / sin 45.
    const double C = 0.8 / std::sin(3.141592653589793 / 4), D = 3 / std::tan(3.141592653589793 / 4) + C;
    const auto plan = set(lines, "#平面図-室構成");
    int splits = 0;
    for (const auto& l : plan)
        if (l.kind == ViewLine::SplitAtX) {
            ++splits;
            EXPECT_DOUBLE_EQ(l.splitX, D);
        }
    EXPECT_EQ(splits, 4 * 8);
    // Code 1: rectangular haunches only at the inner faces (far face of room 0, near face
    // of room 1), two lines each, anchored at x = D.
    std::vector<ViewLine> haunches;
    for (const auto& l : plan)
        if (l.kind == ViewLine::Anchored) haunches.push_back(l);
    ASSERT_EQ(haunches.size(), 4u);
    EXPECT_DOUBLE_EQ(haunches[0].ay, 0.4 + 3.45);
    EXPECT_DOUBLE_EQ(haunches[0].y1, -0.2);
    EXPECT_DOUBLE_EQ(haunches[2].ay, 0.4 + 3.45 + 0.3);
    EXPECT_DOUBLE_EQ(haunches[2].y1, 0.2);
    EXPECT_NEAR(haunches[2].x2, 0.3 / std::sin(3.141592653589793 / 4), 1e-12);
}

}  // namespace
}  // namespace engine
