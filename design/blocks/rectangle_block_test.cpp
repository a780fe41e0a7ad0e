// The rectangle and upright wave-dissipating block without widgets: the ordered checks, the
// corners and label point of the store, and the unit weights of an upright block.
#include "design/blocks/rectangle_block.h"

#include "design/blocks/arbitrary_block.h"

#include "design/model/defaults.h"

#include <gtest/gtest.h>

namespace design {
namespace {

// Tests the value side of the editor on a data set reset before each test. An entry is taken from
// a slot with rectangleOf or uprightOf, its fields are changed, firstFault names the first refused
// field, and apply writes the entry back and derives corners, label and unit weights. The entry is
// a detached value: after a direct change to the block it has to be taken again, because whether
// the label follows the block is decided at that moment.
struct RectangleStore : ::testing::Test {
    void SetUp() override {
        resetDataToDefaults(ds);
        // Set after the reset, which would otherwise put the default back.
        ds.conditions.SeawaterUnitWeight = 10.1;
    }
    DataSet ds;
};

TEST_F(RectangleStore, CornersAndLabelOfANewRectangle) {
    RectangleEntry e = rectangleOf(ds, 0, true);
    EXPECT_EQ(firstFault(e), "横断方向") << "a new rectangle stored at once";
    e.width = 10;
    EXPECT_EQ(firstFault(e), "高さ方向");
    e.height = 5;
    e.placementX = 2;
    e.placementY = 3;
    EXPECT_EQ(firstFault(e), "");
    apply(e, ds, 0, true);
    const PolygonBlockPart& p = ds.blocks.slots[0].polygon;
    EXPECT_EQ(ds.blocks.slots[0].blockType, kBlockRectangle);
    EXPECT_EQ(ds.blocks.BlockCount, 1);
    // The order runs from the placement up, across and down again: 2 + 10 = 12 to the right, 3 + 5
    // = 8 upwards.
    const double corners[4][2] = {{2, 3}, {2, 8}, {12, 8}, {12, 3}};
    for (int k = 0; k < 4; ++k) {
        // The four corners lie in entries 10 to 13 of the vertex arrays.
        EXPECT_DOUBLE_EQ(p.vertexX[static_cast<std::size_t>(10 + k)], corners[k][0]) << k;
        EXPECT_DOUBLE_EQ(p.vertexY[static_cast<std::size_t>(10 + k)], corners[k][1]) << k;
    }
    EXPECT_DOUBLE_EQ(p.labelX, 7);
    EXPECT_DOUBLE_EQ(p.labelY, 5.5);
    // Defaults otherwise: zero unit weights, no class, both lengths 1.
    EXPECT_EQ(p.unitWeights[0], 0);
    EXPECT_EQ(p.materialClass, -1);
    EXPECT_EQ(p.weightLength, 1);
    EXPECT_EQ(p.mEquivalentLength, 1);
}

TEST_F(RectangleStore, ALengthOfZeroIsStoredAsEntered) {
    RectangleEntry e = rectangleOf(ds, 0, true);
    e.width = e.height = 1;
    e.weightLength = 0;
    // The question about the lengths is separate from the fault check, and apply itself does not
    // ask; the caller has to.
    EXPECT_TRUE(lengthsNeedConfirmation(0, 1));
    apply(e, ds, 0, true);
    EXPECT_EQ(ds.blocks.slots[0].polygon.weightLength, 0);
}

TEST_F(RectangleStore, AMovedLabelMovesWithThePlacementAndACentredOneIsRecomputed) {
    RectangleEntry e = rectangleOf(ds, 0, true);
    e.width = 10;
    e.height = 5;
    e.placementX = 2;
    e.placementY = 3;
    apply(e, ds, 0, true);
    PolygonBlockPart& p = ds.blocks.slots[0].polygon;
    p.labelX = 4;  // moved by hand from the centre (7, 5.5)
    p.centroidX = 20;
    p.centroidY = 30;
    // Taken again after the label was moved: 4 is not the centre 7, so the label no longer
    // follows.
    e = rectangleOf(ds, 0, false);
    EXPECT_FALSE(e.labelFollowsBlock);
    e.placementX += 1;
    e.placementY -= 2;
    apply(e, ds, 0, false);
    // A moved label shifts by the change of placement: 4 + 1 = 5 and 5.5 - 2 = 3.5.
    EXPECT_DOUBLE_EQ(p.labelX, 5);
    EXPECT_DOUBLE_EQ(p.labelY, 3.5);
    EXPECT_DOUBLE_EQ(p.centroidX, 21) << "the auxiliary point moves too";
    EXPECT_DOUBLE_EQ(p.centroidY, 28);
    EXPECT_DOUBLE_EQ(p.vertexX[10], 3);
    EXPECT_EQ(ds.blocks.BlockCount, 1);
    // Back at the centre (8, 3.5) of the rectangle at (3, 1): the next move takes it along
    // to the new centre, with a new size as well.
    p.labelX = 8;
    e = rectangleOf(ds, 0, false);
    EXPECT_TRUE(e.labelFollowsBlock);
    e.placementX = 0;
    e.width = 4;
    apply(e, ds, 0, false);
    // The new centre is 0 + 4 / 2 = 2. A mere shift by the placement would have given 8 - 3 = 5,
    // so this tells the two rules apart.
    EXPECT_DOUBLE_EQ(p.labelX, 2);
    EXPECT_DOUBLE_EQ(p.labelY, 3.5);
}

TEST_F(RectangleStore, UprightChecksInTheirOrder) {
    UprightEntry e = uprightOf(ds, 0, true);
    EXPECT_EQ(e.materialClass, kMaterialPlainConcrete) << "ＷNC for a new block";
    struct Step {
        // A pointer to member lets one loop check and set a different field on each pass.
        double UprightEntry::*field;
        const char* fault;  // the fault while this field is still 0
    };
    const Step steps[] = {
        {&UprightEntry::weight, "実重量"},      {&UprightEntry::volume, "ｺﾝｸﾘｰﾄ体積"},
        {&UprightEntry::width, "横断方向"},     {&UprightEntry::height, "高さ方向"},
        {&UprightEntry::length, "縦断方向"},    {&UprightEntry::centreX, "ﾌﾞﾛｯｸ重心X"},
        {&UprightEntry::centreY, "ﾌﾞﾛｯｸ重心Y"},
    };
    // The order of the table is the order of the checks. Fields already passed keep their 1, so
    // each pass moves the first fault on by exactly one field.
    for (const Step& s : steps) {
        EXPECT_EQ(firstFault(e), s.fault);
        e.*s.field = -1;
        EXPECT_EQ(firstFault(e), s.fault) << "negative is refused too";
        e.*s.field = 1;
    }
    EXPECT_EQ(firstFault(e), "") << "slope and placement are not checked";
}

TEST_F(RectangleStore, UprightUnitWeightsOutlineAndLabel) {
    struct Case {
        double w, v, b, h, l;
        double inAir, inWater;
    };
    // 100 / (2 * 2 * 1.5) = 16.6667 -> 16.667; (100 - 10.1 * 4) / 6 = 59.6 / 6 = 9.9333 -> 9.933.
    // 23 / 1 = 23; (23 - 10.1) / 1 = 12.9.
    const Case cases[] = {{100, 4, 2, 2, 1.5, 16.667, 9.933}, {23, 1, 1, 1, 1, 23.000, 12.900}};
    for (const Case& c : cases) {
        UprightEntry e = uprightOf(ds, 0, true);
        e.weight = c.w;
        e.volume = c.v;
        e.width = c.b;
        e.height = c.h;
        e.length = c.l;
        // The centre is given from the block's lower-left corner, so the stored centroid is 3 +
        // 0.5 = 3.5 and -1 + 0.5 = -0.5.
        e.centreX = e.centreY = 0.5;
        e.placementX = 3;
        e.placementY = -1;
        e.faceSlope = -0.1;
        apply(e, ds, 0, true);
        const UprightBlockPart& u = ds.blocks.slots[0].upright;
        EXPECT_EQ(u.unitWeights[0], c.inAir) << c.w;
        EXPECT_EQ(u.unitWeights[1], c.inWater) << c.w;
        EXPECT_DOUBLE_EQ(u.centroidX, 3.5);
        EXPECT_DOUBLE_EQ(u.labelY, -0.5) << "the label at the centre of gravity";
        // The top edge leans 0.1 * H towards -x.
        EXPECT_DOUBLE_EQ(u.outlineX[1], 3 - 0.1 * c.h);
        EXPECT_DOUBLE_EQ(u.outlineY[1], -1 + c.h);
    }
    // Both cases were applied as additions to slot 0; each addition raises the count, even on the
    // same slot.
    EXPECT_EQ(ds.blocks.BlockCount, 2);
    EXPECT_EQ(ds.blocks.slots[0].blockType, kBlockUpright);
}

TEST_F(RectangleStore, AnUprightLabelMovedByHandKeepsItsPlace) {
    UprightEntry e = uprightOf(ds, 0, true);
    // The placement stays 0, so centroid and label both start at 1.
    e.weight = e.volume = e.width = e.height = e.length = e.centreX = e.centreY = 1;
    apply(e, ds, 0, true);
    ds.blocks.slots[0].upright.labelX = 9;
    e = uprightOf(ds, 0, false);
    EXPECT_FALSE(e.labelFollowsBlock);
    EXPECT_EQ(e.centreX, 1) << "shown from the lower-left corner";
    e.placementX = 4;
    apply(e, ds, 0, false);
    // Unlike a rectangle's label, a moved upright label does not shift with the placement: it
    // stays at 9 instead of going to 9 + 4 = 13.
    EXPECT_EQ(ds.blocks.slots[0].upright.labelX, 9);
    // The centroid does follow the placement: 4 + 1 = 5.
    EXPECT_EQ(ds.blocks.slots[0].upright.centroidX, 5);
}

}  // namespace
}  // namespace design
