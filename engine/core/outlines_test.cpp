#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/section_polygons.h"

namespace engine {
namespace {

using test::EngineContextScope;
using test::ScratchFolder;

void expectPoints(const SectionPolygon& p, const std::vector<std::pair<double, double>>& expected) {
    ASSERT_EQ(p.count, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(p.x[i], expected[i].first, 1e-9) << i;
        EXPECT_NEAR(p.y[i], expected[i].second, 1e-9) << i;
    }
}

// The library shape of height 2 with an inner line across its middle.
TEST(ShapeTrace, OuterBoundaryAndSplitLines) {
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    BlockShape& s = blockShapes[0];
    blockShapeCount = 1;
    s.shapeHeight = 2;
    s.shapeCentroidX = 2;
    s.shapeCentroidY = 1;
    const double px[] = {0, 0, 4, 4, 0, 0, 4}, py[] = {0, 0, 0, 2, 2, 1, 1};
    s.shapePointCount = 6;
    for (int i = 1; i <= 6; ++i) s.pointX[i] = px[i], s.pointY[i] = py[i];
    const int rows[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}};
    s.shapeRowCount = 5;
    for (int i = 0; i < 5; ++i) s.shapeRows[i + 1] = {rows[i][0], rows[i][1], i == 4 ? 1 : 0};
    EXPECT_EQ(traceShapeOutline(0), 0);
    const int split[][3] = {{1, 2, 0}, {2, 6, 0}, {6, 3, 0}, {3, 4, 0}, {4, 5, 0}, {5, 1, 0}, {5, 6, 1}};
    ASSERT_EQ(s.shapeRowCount, 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(s.shapeRows[i + 1].segmentStart, split[i][0]) << i;
        EXPECT_EQ(s.shapeRows[i + 1].segmentEnd, split[i][1]) << i;
        EXPECT_EQ(s.shapeRows[i + 1].segmentKind, split[i][2]) << i;
    }
    // Points 4, 3, 6, 2, 1, 5.
    expectPoints(ShapeOutlineTable[0], {{0, 2}, {4, 2}, {4, 1}, {4, 0}, {0, 0}, {0, 1}});
}

TEST(ShapeTrace, OpenLineOutwardsStopsTheRun) {
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    BlockShape& s = blockShapes[0];
    blockShapeCount = 1;
    s.shapeHeight = 2;
    s.shapeCentroidX = 2;
    s.shapeCentroidY = 1;
    // A square whose top-left corner is missing: the boundary leaves into a free end (6, 2).
    const double px[] = {0, 0, 4, 4, 0, 6}, py[] = {0, 0, 0, 2, 2, 2};
    s.shapePointCount = 5;
    for (int i = 1; i <= 5; ++i) s.pointX[i] = px[i], s.pointY[i] = py[i];
    const int rows[][2] = {{1, 2}, {2, 3}, {3, 5}, {4, 1}};
    s.shapeRowCount = 4;
    for (int i = 0; i < 4; ++i) s.shapeRows[i + 1] = {rows[i][0], rows[i][1], 0};
    EXPECT_THROW(traceShapeOutline(0), EngineExit);
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    EXPECT_EQ(scope.notifier.shown[0].caption, "Warning");
    EXPECT_EQ(scope.notifier.shown[0].text, "直立消波ブロックのデータに不具合があります。\n結線情報などを確認して下さい。");
}

// Caisson of the basic fixture: footing type 1, two rooms, two fill layers.
class FixtureOutlines : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("VEXJKN.CAL", test::fixtureLines());
        run.run(folder);
        ASSERT_EQ(run.exitCode, 0);
    }
    ScratchFolder folder;
    test::EngineRun run;
};

TEST_F(FixtureOutlines, CaissonOutlineAndSectionOutline) {
    const BlockRecord& c = block(0);
    EXPECT_EQ(c.outerOutlineCount, 12);
    EXPECT_EQ(c.outlineCount, 40);
    // x0 = 10, y0 = -10, tf = 1, bf = 1.5, fh = 0.3, H = 12, B = 10.
    const double ox[] = {10, 10, 11.2, 11.5, 11.5, 21.5, 21.5, 21.8, 23, 23, 21.5, 11.5};
    const double oy[] = {-10, -9, -9, -8.7, 2, 2, -8.7, -9, -9, -10, -10, -10};
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(c.outlineX[i], ox[i], 1e-9) << i;
        EXPECT_NEAR(c.outlineY[i], oy[i], 1e-9) << i;
    }
    // Room 0 from its sea-side face s = 11.5 + 0.4, slab 0.5, haunches 0.2.
    EXPECT_NEAR(c.outlineX[12], 11.9, 1e-9);
    EXPECT_NEAR(c.outlineY[17], -9.3, 1e-9);
    EXPECT_NEAR(c.outlineX[19], 16.3, 1e-9);
    EXPECT_NEAR(c.outlineX[26], 16.7, 1e-9);   // room 1 starts after the 0.2 partition

    const SectionPolygon& p = SectionOutlineTable[0];
    EXPECT_EQ(p.count, 1 + 3 + 1 + 28 + 1 + 4);
    EXPECT_DOUBLE_EQ(p.unitWeight, 20.4);
    EXPECT_NEAR(p.x[4], 11.5, 1e-9);
    EXPECT_NEAR(p.y[4], 2, 1e-9);
    EXPECT_NEAR(p.x[5], 11.9, 1e-9);
    EXPECT_NEAR(p.x[33], 21.5, 1e-9);
    EXPECT_NEAR(p.y[37], -10, 1e-9);
    EXPECT_EQ(p.owner, -1);

    // The rectangle as stored (absolute corners), the layered block: no vertices, its weight.
    expectPoints(SectionOutlineTable[1], {{5, -10}, {5, -9}, {7, -9}, {7, -10}});
    EXPECT_DOUBLE_EQ(SectionOutlineTable[1].unitWeight, 23);
    EXPECT_EQ(SectionOutlineTable[2].count, 0);
    EXPECT_EQ(SectionOutlineTable[2].owner, 2);
    EXPECT_DOUBLE_EQ(SectionOutlineTable[2].unitWeight, 23);
    // Kind 8 facing left: the shape's points 1 to 4 placed at (0, -10).
    EXPECT_DOUBLE_EQ(c.outlineX[0], 10);
    const BlockRecord& u = block(2);
    const double ux[] = {0, 4, 4, 0}, uy[] = {-10, -10, -8, -8};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(u.outlineX[i], ux[i]);
        EXPECT_DOUBLE_EQ(u.outlineY[i], uy[i]);
    }
    EXPECT_DOUBLE_EQ(WallBottomLevel, -10);
}

TEST_F(FixtureOutlines, FillPiecesRoomByRoomFromTheTop) {
    // Room 0 spans x 11.9 to 16.5; the cover layer is 0.5 m from the crown at 2.
    int filled = 0;
    for (std::size_t k = 0; k < FillPieceTable.capacity(); ++k) {
        const SectionPolygon& p = std::as_const(FillPieceTable)[k];
        if (p.owner != -1 && p.count != 0) ++filled;
    }
    EXPECT_EQ(filled, 4);
    const SectionPolygon& top = FillPieceTable[0];
    EXPECT_DOUBLE_EQ(top.unitWeight, 23);
    EXPECT_EQ(top.owner, 0);
    double minY = 1e9, maxY = -1e9, minX = 1e9, maxX = -1e9;
    for (int i = 0; i < top.count; ++i) {
        minY = std::min(minY, top.y[i]), maxY = std::max(maxY, top.y[i]);
        minX = std::min(minX, top.x[i]), maxX = std::max(maxX, top.x[i]);
    }
    EXPECT_NEAR(minY, 1.5, 1e-9);
    EXPECT_NEAR(maxY, 2, 1e-9);
    EXPECT_NEAR(minX, 11.9, 1e-9);
    EXPECT_NEAR(maxX, 16.5, 1e-9);
    EXPECT_DOUBLE_EQ(FillPieceTable[1].unitWeight, 20);
    double lowest = 1e9;
    for (int i = 0; i < FillPieceTable[1].count; ++i) lowest = std::min(lowest, FillPieceTable[1].y[i]);
    EXPECT_NEAR(lowest, -9.5, 1e-9);   // down to the room floor on the slab
    EXPECT_DOUBLE_EQ(FillPieceTable[2].unitWeight, 23);
    EXPECT_EQ(FillPieceTable[4].owner, -1);
}

TEST(SectionOutline, UprightBlockRoundedCellularWithoutSeaWall) {
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    BlockRecord& u = block(0);
    u.kind = kBlockUprightByDimensions;
    u.placementX = 1.00049;
    u.placementY = 0;
    u.dimB = 2;
    u.dimH = 3;
    u.verticalFaceSlope = 0.5;
    buildSectionOutline(0);
    expectPoints(SectionOutlineTable[0], {{1.0, 0}, {2.5, 3}, {4.5, 3}, {3.0, 0}});
    EXPECT_DOUBLE_EQ(SectionOutlineTable[0].unitWeight, 22.6);

    BlockRecord& c = block(1);
    c.kind = kBlockCellular;
    c.footingType = 6;
    c.footingLength = 1;
    c.roomsAcross = 1;
    c.roomWidths[0] = 3;
    c.caissonHeight = 5;
    c.caissonWidth = 4;
    c.sideWallThicknessAcross = 0.5;
    c.sideWallOption = 2;
    buildSectionOutline(1);
    // Footing type 6: no sea-side footing; the first cell starts at x0 without a wall.
    EXPECT_NEAR(SectionOutlineTable[1].x[2], 0, 1e-12);
    EXPECT_NEAR(SectionOutlineTable[1].y[2], 5, 1e-12);
    EXPECT_NEAR(SectionOutlineTable[1].x[5], 3, 1e-12);
}


// Bounding box of a fill piece: x min, x max, y min, y max.
std::array<double, 4> pieceBox(const SectionPolygon& p) {
    std::array<double, 4> b{1e9, -1e9, 1e9, -1e9};
    for (int i = 0; i < p.count; ++i) {
        b[0] = std::min(b[0], p.x[i]), b[1] = std::max(b[1], p.x[i]);
        b[2] = std::min(b[2], p.y[i]), b[3] = std::max(b[3], p.y[i]);
    }
    return b;
}

// Sloping-top caisson at (0, 0), footing type 3 (tf 1, bf 1, fh 0.5), H 10, slab 1, B 10.9,
// slope 3 high at 45 degrees, sloping wall 0.6 square to the slope, front wall 0.5, haunch
// 0.3, partition 0.4 dropped 2 below the crest, rooms 5 and 3.5; two fill layers, the top
// one 1 thick. By hand: K = 0.6 / sin 45 = 0.848528, Q = K - 0.5, Y = 3, xs = 1.
TEST(SectionOutline, SlopingTopCaissonOutlineAndFillPieces) {
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    BlockRecord& b = block(0);
    b.kind = kBlockSlopingTopCaisson;
    b.footingType = 3;
    b.footingHeight = 1;
    b.footingLength = 1;
    b.footingHaunch = 0.5;
    b.caissonHeight = 10;
    b.bottomSlabThickness = 1;
    b.caissonWidth = 10.9;
    b.slopeHeight = 3;
    b.firstPartitionDrop = 2;
    b.frontWallThickness = 0.5;
    b.slopedWallThickness = 0.6;
    b.haunchLeg = 0.3;
    b.slopeAngle = 45;
    b.partitionThicknessAcross = 0.4;
    b.roomsAcross = 2;
    b.roomWidths[0] = 5;
    b.roomWidths[1] = 3.5;
    b.aboveWaterUnitWeight = 24;
    b.fillLayerCount = 2;
    b.fillLayers[0].layerThickness[0] = b.fillLayers[0].layerThickness[1] = 1;
    b.fillLayers[0].saturatedUnitWeight = 20;
    b.fillLayers[1].saturatedUnitWeight = 19;
    EXPECT_EQ(buildBlockOutlines(), 0);

    const double K = 0.6 / std::sqrt(0.5), Q = K - 0.5;
    expectPoints(SectionOutlineTable[0],
                 {{0, 0}, {0, 1}, {0.5, 1}, {1, 1.5},                  // sea-side footing
                  {1, 7}, {4, 10}, {4 + K, 10},                         // slope foot, crest
                  {1.5, 10 - 3 - Q}, {1.5, 1.3}, {1.8, 1}, {6.2, 1}, {6.5, 1.3}, {6.5, 8},
                  {6.9, 8}, {6.9, 1.3}, {7.2, 1}, {10.1, 1}, {10.4, 1.3}, {10.4, 10},
                  {11.9, 10}, {11.9, 0}, {1, 0}});
    EXPECT_DOUBLE_EQ(SectionOutlineTable[0].unitWeight, 24);
    EXPECT_EQ(b.outerOutlineCount, 9);
    EXPECT_EQ(b.outlineCount, 9 + 7 + 6);

    // Room by room from the top, then the rectangle over the first partition (x 6.5 to
    // 6.9, from 8 up to the crest); the slope's inner face crosses y 9 at 1.5 + 9 - (7 - Q).
    struct Piece { double weight; std::array<double, 4> box; };
    const Piece pieces[] = {
        {20, {1.5 + 9 - (10 - 3 - Q), 6.5, 9, 10}}, {19, {1.5, 6.5, 1, 9}},
        {20, {6.9, 10.4, 9, 10}},                   {19, {6.9, 10.4, 1, 9}},
        {20, {6.5, 6.9, 9, 10}},                    {19, {6.5, 6.9, 8, 9}},
    };
    for (std::size_t k = 0; k < std::size(pieces); ++k) {
        const SectionPolygon& p = FillPieceTable[k];
        EXPECT_EQ(p.owner, 0) << k;
        EXPECT_DOUBLE_EQ(p.unitWeight, pieces[k].weight) << k;
        const auto box = pieceBox(p);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(box[i], pieces[k].box[i], 1e-9) << k << " " << i;
    }
    EXPECT_EQ(FillPieceTable[6].owner, -1);
}

// A caisson with a top band (depth 0.5) over two rooms, footing type 5: with the partitions
// lowered the partition tops sit at 9.5 and a band piece (x 4.5 to 4.9, y 9.5 to 10)
// follows the top piece of room 0; without, the tops stay at the crest and no band piece.
TEST(SectionOutline, TopBandLoweredPartitionsAndBandPiece) {
    for (int lowered : {0, 1}) {
        SCOPED_TRACE(lowered);
        ScratchFolder folder;
        EngineContextScope scope(folder.path());
        BlockRecord& b = block(0);
        b.kind = kBlockCaisson;
        b.footingType = 5;
        b.footingLength = 9;  // cleared by footing type 5
        b.caissonHeight = 10;
        b.bottomSlabThickness = 1;
        b.caissonWidth = 9;
        b.sideWallThicknessAcross = 0.5;
        b.partitionThicknessAcross = 0.4;
        b.roomsAcross = 2;
        b.roomWidths[0] = 4;
        b.roomWidths[1] = 3.6;
        b.verticalHaunch = b.horizontalHaunch = 0.2;
        b.topBandOn = 1;
        b.partitionsLowered = lowered;
        b.bandDepthFromCrown = 0.5;
        b.bandHeight = 0.3;
        b.bandHaunchHeight = 0.2;
        b.bandSideWallWidening = 0.1;
        b.bandPartitionWidening = 0.15;
        b.fillLayerCount = 2;
        b.fillLayers[0].layerThickness[0] = b.fillLayers[0].layerThickness[1] = 1;
        b.fillLayers[0].saturatedUnitWeight = 20;
        b.fillLayers[1].saturatedUnitWeight = 19;
        buildBlockOutlines();
        EXPECT_DOUBLE_EQ(b.footingLength, 0);

        const SectionPolygon& p = SectionOutlineTable[0];
        ASSERT_EQ(p.count, 2 + 28 + 2);
        const double top = lowered ? 9.5 : 10;
        EXPECT_NEAR(p.x[15], 4.5, 1e-12);  // land-side face of room 0, at its top
        EXPECT_NEAR(p.y[15], top, 1e-12);
        EXPECT_NEAR(p.x[16], 4.9, 1e-12);  // sea-side face of room 1, at its top
        EXPECT_NEAR(p.y[16], top, 1e-12);
        EXPECT_NEAR(p.y[2], 10, 1e-12);    // the side walls keep the crest
        EXPECT_NEAR(p.y[29], 10, 1e-12);

        const SectionPolygon& band = FillPieceTable[1];
        if (lowered) {
            expectPoints(band, {{4.5, 9.5}, {4.5, 10}, {4.9, 10}, {4.9, 9.5}});
            EXPECT_DOUBLE_EQ(band.unitWeight, 20);
            EXPECT_EQ(FillPieceTable[4].owner, 0);
            EXPECT_EQ(FillPieceTable[5].owner, -1);
        } else {
            EXPECT_DOUBLE_EQ(band.unitWeight, 19);  // room 0's lower layer
            EXPECT_EQ(FillPieceTable[4].owner, -1);
        }
    }
}

}  // namespace
}  // namespace engine
