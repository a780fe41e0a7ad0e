/*
 * Checks that outlines and label points land in the right part of a slot, and that refused input
 * changes nothing. Each test fills a slot by hand, calls buildBlockOutline or
 * computeBlockLabelPoint and compares the record with values worked out from the dimensions.
 * Marker values placed in advance show which entries a call must leave alone.
 */
#include "design/model/block_outline.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "design/model/defaults.h"

namespace design {
namespace {

// Each test works on its own data set with the defaults of a new one, so the global instance is
// not touched and slots can be reused freely between tests.
class SlotOutline : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds = std::make_unique<DataSet>();
        resetDataToDefaults(*ds);
    }
    std::unique_ptr<DataSet> ds;
};

// Type 5 must clear the footing that was entered, which also has to vanish from the outline: four
// outer points remain.
TEST_F(SlotOutline, CaissonSlotStoresOutlineAndZeroesFootingType5)
{
    BlockRecord& b = ds->blocks.slots[3];
    b.blockType = kBlockCaisson;
    CaissonBlockPart& c = b.caisson;
    c.footingType = 5;
    c.placementX = 10;
    c.placementY = -5;
    c.roomCountTransverse = 2;
    c.roomWidthsTransverse[0] = 2.25;
    c.roomWidthsTransverse[1] = 2.5;
    c.height = 8;
    c.width = 6;
    c.footingHeight = 1;
    c.footingLength = 2;
    c.footingHaunch = 0.5;
    c.outlineX[100] = 42;  // beyond the counts: left as it was
    EXPECT_EQ(buildBlockOutline(*ds, 3), OutlineStatus::Built);
    EXPECT_EQ(c.footingHeight, 0);
    EXPECT_EQ(c.footingLength, 0);
    EXPECT_EQ(c.footingHaunch, 0);
    EXPECT_EQ(c.outerOutlineCount, 4);
    // The total includes the outer points: 4 of the contour and 28 for the two rooms.
    EXPECT_EQ(c.outlineCount, 4 + 28);
    // Outer point 2 is the upper right corner, 10 + 6 and -5 + 8.
    EXPECT_EQ(c.outlineX[2], 16);
    EXPECT_EQ(c.outlineY[2], 3);
    EXPECT_EQ(c.outlineX[100], 42);
    computeBlockLabelPoint(*ds, 3);
    // Type 5 adds no footing length: 10 + 6 / 2 = 13, and vertically -5 + 8 / 2 = -1.
    EXPECT_DOUBLE_EQ(c.labelX, 13);
    EXPECT_DOUBLE_EQ(c.labelY, -1);

    // Without rooms the previous outline and the footing stay.
    c.footingType = 5;
    c.footingHeight = 1;
    c.roomCountTransverse = 0;
    // The footing height entered again survives although type 5 would clear it, because a failed
    // construction returns before anything is stored.
    EXPECT_EQ(buildBlockOutline(*ds, 3), OutlineStatus::NoRooms);
    EXPECT_EQ(c.footingHeight, 1);
    EXPECT_EQ(c.outlineCount, 32);
}

TEST_F(SlotOutline, LabelPoints)
{
    // Caisson with a front footing: x0 + B / 2 + bf.
    BlockRecord& k2 = ds->blocks.slots[0];
    k2.blockType = kBlockCellular;
    k2.caisson.footingType = 1;
    k2.caisson.placementX = 10;
    k2.caisson.placementY = -5;
    k2.caisson.width = 6;
    k2.caisson.height = 8;
    k2.caisson.footingLength = 2;
    computeBlockLabelPoint(*ds, 0);
    EXPECT_DOUBLE_EQ(k2.caisson.labelX, 15);
    EXPECT_DOUBLE_EQ(k2.caisson.labelY, -1);
    // The x held to whole millimetres: an odd width's half millimetre rounds away from zero
    // (10 + 3.0005 + 2 = 15.0005 -> 15.001; -20 + 3.0005 + 2 = -14.9995 -> -15.000).
    const struct {
        double placementX, width, labelX;
    } odd[] = {{10, 6.001, 15.001}, {-20, 6.001, -15.0}, {10, 6.0012, 15.001}, {10, 6.0008, 15.0}};
    // The last two rows lie on either side of the half: 15.0006 goes up to 15.001 and 15.0004 down
    // to 15.0. Exact comparison is possible because a whole number of millimetres divided by 1000
    // gives the same double as the decimal literal.
    for (const auto& o : odd) {
        k2.caisson.placementX = o.placementX;
        k2.caisson.width = o.width;
        computeBlockLabelPoint(*ds, 0);
        EXPECT_EQ(k2.caisson.labelX, o.labelX) << o.placementX << " + " << o.width << " / 2 + 2";
    }
    k2.caisson.placementX = 10;
    k2.caisson.width = 6;

    // Arbitrary shape: a 9999 vertex is left out of the sums, the divisor stays 4.
    BlockRecord& k0 = ds->blocks.slots[1];
    k0.blockType = kBlockArbitrary;
    k0.polygon.placementX = 1;
    k0.polygon.placementY = 1;
    k0.polygon.vertexCount = 4;
    const double vx[4] = {0, 4, 9999, 4}, vy[4] = {0, 0, 9999, 2};
    for (int i = 0; i < 4; ++i) {
        k0.polygon.vertexX[i] = vx[i];
        k0.polygon.vertexY[i] = vy[i];
    }
    // With the placement (1, 1) added to the three vertices in use, the sums are 1 + 5 + 5 = 11
    // and 1 + 1 + 3 = 5.
    computeBlockLabelPoint(*ds, 1);
    EXPECT_DOUBLE_EQ(k0.polygon.labelX, 11.0 / 4);
    EXPECT_DOUBLE_EQ(k0.polygon.labelY, 5.0 / 4);
    // Without vertices the label must keep the 7 set here.
    k0.polygon.vertexCount = 0;
    k0.polygon.labelX = 7;
    computeBlockLabelPoint(*ds, 1);
    EXPECT_EQ(k0.polygon.labelX, 7);

    // Rectangle: its centre; its corners are absolute.
    BlockRecord& k1 = ds->blocks.slots[2];
    k1.blockType = kBlockRectangle;
    k1.polygon.placementX = 1;
    k1.polygon.placementY = 2;
    k1.polygon.vertexX[0] = 3;
    k1.polygon.vertexY[0] = 4;
    EXPECT_EQ(buildBlockOutline(*ds, 2), OutlineStatus::Built);
    computeBlockLabelPoint(*ds, 2);
    // Corner 12 is the one opposite the placement point: 1 + 3 and 2 + 4.
    EXPECT_EQ(k1.polygon.vertexX[12], 4);
    EXPECT_EQ(k1.polygon.vertexY[12], 6);
    EXPECT_DOUBLE_EQ(k1.polygon.labelX, 2.5);
    EXPECT_DOUBLE_EQ(k1.polygon.labelY, 4);

    // Sloping-top caisson with footing type 6: no front footing in the label.
    BlockRecord& k9 = ds->blocks.slots[3];
    k9.blockType = kBlockSlopingTopCaisson;
    k9.slopingTop.footingType = 6;
    k9.slopingTop.width = 8;
    k9.slopingTop.height = 10;
    k9.slopingTop.footingLength = 1.5;
    // The placement is still 0 from the defaults, so x is 8 / 2 = 4; adding the footing length
    // would give 5.5.
    computeBlockLabelPoint(*ds, 3);
    EXPECT_DOUBLE_EQ(k9.slopingTop.labelX, 4);
    EXPECT_DOUBLE_EQ(k9.slopingTop.labelY, 5);

    // Empty slot and kind 5: nothing is built and the label point stays.
    for (int16_t kind : {int16_t{-1}, int16_t{5}}) {
        BlockRecord& e = ds->blocks.slots[4];
        e.blockType = kind;
        e.caisson.labelX = 3;
        e.polygon.labelX = 3;
        // Comparing the whole record shows that no part of it was written, not just the two label
        // fields set above.
        const BlockRecord before = e;
        EXPECT_EQ(buildBlockOutline(*ds, 4), OutlineStatus::NotBuilt);
        computeBlockLabelPoint(*ds, 4);
        EXPECT_TRUE(e == before) << kind;
    }
}

TEST_F(SlotOutline, LayeredBlockUsesItsShape)
{
    BlockShape& shape = ds->shapes.entries[0];
    shape.pointCount = 5;
    // The fifth point, (9, 9), lies far off the block and must not appear, since only points 1-4
    // are used.
    const double px[5] = {0, 0, 1, 2, 9}, py[5] = {0, 2, 2, 0, 9};
    for (int i = 0; i < 5; ++i) {
        shape.pointX[i + 1] = px[i];
        shape.pointY[i + 1] = py[i];
    }
    ds->shapes.shapeCount = 1;
    BlockRecord& b = ds->blocks.slots[6];
    b.blockType = kBlockLayered;
    LayeredBlockPart& l = b.layered;
    l.shapeIndex = 0;
    l.facingRight = 1;
    l.placementX = 5;
    l.placementY = 1;
    l.width = 2;
    l.centroidX = 5.8;
    l.centroidY = 1.9;
    EXPECT_EQ(buildBlockOutline(*ds, 6), OutlineStatus::Built);
    // Facing right maps x to 5 + 2 - x, so 0, 0, 1, 2 become 7, 7, 6, 5. The points are also
    // stored in reverse order, which makes the outline start at the lower left again.
    const double ex[4] = {5, 6, 7, 7}, ey[4] = {1, 3, 3, 1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(l.outlineX[k], ex[k]) << k;
        EXPECT_DOUBLE_EQ(l.outlineY[k], ey[k]) << k;
    }
    computeBlockLabelPoint(*ds, 6);
    // The mirrored centroid is 7 - 0.8; the tolerance absorbs the binary error of the
    // subtractions.
    EXPECT_NEAR(l.labelX, 6.2, 1e-12);
    EXPECT_DOUBLE_EQ(l.labelY, 1.9);

    // A shape index outside the table in use builds nothing.
    l.shapeIndex = 1;
    l.outlineX[0] = -3;
    EXPECT_EQ(buildBlockOutline(*ds, 6), OutlineStatus::InvalidInput);
    EXPECT_EQ(l.outlineX[0], -3);
}

}  // namespace
}  // namespace design
