/*
 * Checks the fit, the transforms, the vertex ranges, the pickers and the wall-bottom search
 * against numbers worked out by hand. Tests on the fixture start from a data set reset to defaults
 * and a picture of default size, then change blocks, names or sizes before they fit or pick.
 * Stored data sets supply the layered blocks and the caisson. Several outputs are preset to marker
 * values, so that a missing or unwanted write shows up.
 */
#include "design/drawing/section_view.h"

#include <gtest/gtest.h>

#include "design/drawing/drawing_test_support.h"
#include "common/outline.h"

namespace design {
namespace {

using testing::examplePath;
using testing::fixturePath;
using testing::loadDataSet;

// GoogleTest builds a new fixture object for each test, so blocks, names and picture sizes changed
// in one do not reach the next.
class SectionView : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds = std::make_unique<DataSet>();
        resetDataToDefaults(*ds);
    }
    // A rectangle block at (x, y) of w x h.
    void rectangle(int slot, double x, double y, double w, double h)
    {
        // A fatal assertion in a helper returns from the helper only, so the calling test carries
        // on after a failed build.
        ASSERT_EQ(design::testing::addRectangleBlock(*ds, slot, x, y, w, h), OutlineStatus::Built);
    }
    std::unique_ptr<DataSet> ds;
    SectionViewState v;
};

TEST_F(SectionView, WithoutBlocksTheViewSpansTheDefaultTenMetres)
{
    fitSectionExtents(*ds, v);
    EXPECT_EQ(v.blockXMin, 0);
    EXPECT_EQ(v.blockXMax, 10);
    EXPECT_EQ(v.blockYMin, 0);
    EXPECT_EQ(v.blockYMax, 10);
    // A span of exactly 10 m takes the 0.15 rule: 10 + 1.5 = 11.5, 0 - 0.15 * 11.5.
    EXPECT_NEAR(v.xMin, -1.725, 1e-12);
    EXPECT_NEAR(v.xMax, 11.5, 1e-12);
    EXPECT_NEAR(v.yMin, -1.725, 1e-12);
    EXPECT_NEAR(v.yMax, 11.5, 1e-12);
}

TEST_F(SectionView, DefaultPictureScaleAndWorldOrigin)
{
    ASSERT_EQ(v.pictureWidth, 6795);
    ASSERT_EQ(v.pictureHeight, 6375);
    fitSectionView(*ds, v);
    // Usable width 6795 - 1770 - 240 = 4785 twips over 13.225 m; the height would allow 482.
    EXPECT_NEAR(v.scale, 361.8147, 1e-4);
    // The inline transform puts world (0, 0) at 2154, 4955; the drawers' form at 4956.
    EXPECT_EQ(worldToPictureX(v, 0), 2154);
    EXPECT_EQ(worldToPictureY(v, 0), 4955);
    const DrawTransform t = sectionDrawTransform(v, 6375);
    EXPECT_EQ(t.px(0), 2154);
    // World 0 lies 1419.13 twips above the lower edge. The drawers truncate that first, 6375 -
    // 1419 = 4956, while the inline form truncates 4955.87 to 4955.
    EXPECT_EQ(t.py(0), 4956);
    // Back from the picture: the exact inverse of the untruncated mapping.
    EXPECT_NEAR(pictureToWorldX(v, (0 - v.xMin) * v.scale), 0, 1e-9);
    // The product is passed untruncated because worldToPictureY drops up to one twip, about 0.003
    // m at this scale, far more than the tolerance.
    EXPECT_NEAR(pictureToWorldY(v, (v.yMax - 2.5) * v.scale), 2.5, 1e-9);
}

TEST_F(SectionView, MarginsByBlockSpan)
{
    rectangle(0, 2, 1, 5, 3);  // 5 x 3 m: 1 m on every side
    fitSectionExtents(*ds, v);
    EXPECT_DOUBLE_EQ(v.xMin, 1);
    EXPECT_DOUBLE_EQ(v.xMax, 8);
    EXPECT_DOUBLE_EQ(v.yMin, 0);
    EXPECT_DOUBLE_EQ(v.yMax, 5);

    // Each axis picks its margin rule by its own span: 20 m takes the 0.15 rule while the height
    // of 4 m gets 1 m on either side.
    rectangle(0, 0, 0, 20, 4);  // 20 m wide: 3.45 m left, 3 m right
    fitSectionExtents(*ds, v);
    EXPECT_NEAR(v.xMin, -3.45, 1e-12);
    EXPECT_NEAR(v.xMax, 23, 1e-12);
    EXPECT_DOUBLE_EQ(v.yMin, -1);
    EXPECT_DOUBLE_EQ(v.yMax, 5);
}

TEST_F(SectionView, TideLabelRoomFollowsTheLongestNameInUse)
{
    for (int i = 0; i < 4; ++i) ds->tideLevels.inUse[static_cast<std::size_t>(i)] = 1;
    EXPECT_EQ(sectionLabelRoom(*ds), 1770);
    ds->tideLevels.names[3] = "ABCDEFGHIJKL";
    EXPECT_EQ(sectionLabelRoom(*ds), 2130);
    // A value of 2 does not count as in use, so the 12-byte name is ignored and the minimum of 8
    // bytes applies again.
    ds->tideLevels.inUse[3] = 2;
    EXPECT_EQ(sectionLabelRoom(*ds), 1770);
    // The width must follow CP932 bytes: counted in UTF-8 the name would have 18 bytes and give
    // 2670.
    ds->tideLevels.names[1] = "満潮位ＨＷＬ";  // six full-width characters: 12 bytes
    EXPECT_EQ(sectionLabelRoom(*ds), 2130);
}

TEST_F(SectionView, SmallPictureKeepsOneTwipPerMetre)
{
    // 2020 - 1770 - 240 leaves 10 twips for 13.225 m, a factor of 0.76 that the lower limit raises
    // to 1.
    v.pictureWidth = 2020;  // 10 twips usable
    v.pictureHeight = 10;
    fitSectionView(*ds, v);
    EXPECT_EQ(v.scale, 1);
}

TEST_F(SectionView, UnusedArbitraryVerticesAreNeitherFittedNorPicked)
{
    BlockRecord& b = ds->blocks.slots[0];
    b.blockType = kBlockArbitrary;
    // Vertices are relative to this placement, so the used ones reach x from 1 to 4 and y from 2
    // to 4.
    b.polygon.placementX = 1;
    b.polygon.placementY = 2;
    b.polygon.vertexCount = 4;
    const double xs[] = {0, 3, 3, kUnsetCoordinate}, ys[] = {0, 0, 2, kUnsetCoordinate};
    for (int i = 0; i < 4; ++i) {
        b.polygon.vertexX[static_cast<std::size_t>(i)] = xs[i];
        b.polygon.vertexY[static_cast<std::size_t>(i)] = ys[i];
    }
    fitSectionExtents(*ds, v);
    EXPECT_EQ(v.blockXMin, 1);
    EXPECT_EQ(v.blockXMax, 4);
    EXPECT_EQ(v.blockYMin, 2);
    EXPECT_EQ(v.blockYMax, 4);

    double vx = -1, vy = -1;
    // Picks right at the marker position, where an unused vertex would be at distance 0 if the
    // picker did not skip it.
    EXPECT_EQ(findNearestBlockVertex(*ds, 9999, 9999, 1, -1, vx, vy), -1);
    EXPECT_EQ(vx, -1);
    EXPECT_EQ(vy, -1);
    EXPECT_EQ(findNearestBlockVertex(*ds, 3.9, 3.8, 9999.9, -1, vx, vy), 1);
    EXPECT_EQ(vx, 4);
    EXPECT_EQ(vy, 4);
}

TEST_F(SectionView, VertexRangesByKind)
{
    rectangle(0, 0, 0, 4, 3);
    int first = -7, end = -7;
    ASSERT_TRUE(blockVertexRange(*ds, 0, first, end));
    EXPECT_EQ(first, 10);  // corners 0 to 9 of a rectangle are never used
    EXPECT_EQ(end, 14);
    first = end = -7;
    EXPECT_FALSE(blockVertexRange(*ds, 1, first, end));  // empty slot leaves both
    ds->blocks.slots[1].blockType = kBlockUprightCatalogue;
    EXPECT_FALSE(blockVertexRange(*ds, 1, first, end));
    EXPECT_EQ(first, -7);
    EXPECT_EQ(end, -7);

    // Layer-volume blocks: shape vertices 1 to n, the right-facing one mirrored in the width.
    auto layered = loadDataSet(fixturePath("layered_blocks"));
    ASSERT_TRUE(blockVertexRange(*layered, 1, first, end));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(end, 5);
    double x = 0, y = 0;
    ASSERT_TRUE(blockVertexCoordinates(*layered, 1, 3, x, y));  // shape point (1.5, 3), B 2
    EXPECT_DOUBLE_EQ(x, 3 + (2 - 1.5));
    EXPECT_DOUBLE_EQ(y, 3);
    // The block in slot 0 is not mirrored, so the same shape point keeps its x of 1.5.
    ASSERT_TRUE(blockVertexCoordinates(*layered, 0, 3, x, y));
    EXPECT_DOUBLE_EQ(x, 1.5);
    EXPECT_DOUBLE_EQ(y, 3);
}

TEST_F(SectionView, LabelPickerPrefersTheLaterOfEqualDistances)
{
    rectangle(0, 0, 0, 2, 2);  // label (1, 1)
    rectangle(1, 2, 0, 2, 2);  // label (3, 1)
    EXPECT_EQ(findNearestBlockLabel(*ds, 2, 1, 9999.9), 1);
    EXPECT_EQ(findNearestBlockLabel(*ds, 1.2, 1, 9999.9), 0);
    EXPECT_EQ(findNearestBlockLabel(*ds, 2, 5, 1), -1);
    // A block by catalogue values has no label point of its own and is never picked.
    ds->blocks.slots[2].blockType = kBlockUprightCatalogue;
    EXPECT_EQ(findNearestBlockLabel(*ds, 3, 1, 9999.9), 1);
}

TEST_F(SectionView, VertexPickerOfOneBlock)
{
    rectangle(0, 0, 0, 2, 2);
    rectangle(1, 2, 0, 2, 2);
    double vx = 0, vy = 0;
    ASSERT_EQ(findNearestBlockVertex(*ds, 2.1, 0.1, 9999.9, 0, vx, vy), 1);
    EXPECT_EQ(vx, 2);
    EXPECT_EQ(vy, 0);
    // Corner (4, 2) belongs to slot 1 alone, whereas (2, 0) above is a corner of both blocks.
    ASSERT_EQ(findNearestBlockVertex(*ds, 3.9, 2.1, 9999.9, 1, vx, vy), 1);
    EXPECT_EQ(vx, 4);
    EXPECT_EQ(vy, 2);
}

TEST_F(SectionView, DimensionPointPicker)
{
    DimensionPointTable& t = ds->dimensionPoints;
    t.pointCounts[2] = 3;
    t.pointX[2] = {0, 1, 3};
    // Point 2 is 0.6 m away; point 1, at 1.4 m, lies outside the radius of 1 and is never a
    // candidate.
    EXPECT_EQ(findNearestDimensionPoint(*ds, 2.4, 0, 1, 2), 2);
    EXPECT_EQ(findNearestDimensionPoint(*ds, 1.4, 0, 1, 2), 1);
    EXPECT_EQ(findNearestDimensionPoint(*ds, 2.4, 0, 1, 1), -1);  // set 1 is empty
    EXPECT_EQ(findNearestDimensionPoint(*ds, 5, 0, 1, 2), -1);
}

TEST(WallBottomExtent, AtTheLastCheckPointOfTheCaissonExample)
{
    auto ds = loadDataSet(examplePath("caisson_breakwater"));
    double minX = 0, maxX = 0;
    // Check point b at -16 m holds the caisson, whose footings reach from 0 to 18 m.
    wallBottomExtentAtLastCheckPoint(*ds, minX, maxX);
    EXPECT_DOUBLE_EQ(minX, 0);
    EXPECT_DOUBLE_EQ(maxX, 18);

    CheckPointRecord& last = ds->checkPoints.records[static_cast<std::size_t>(ds->checkPoints.CheckPointCount - 1)];
    last.pointLevel[0] = -15.5;  // meets no vertex
    wallBottomExtentAtLastCheckPoint(*ds, minX, maxX);
    EXPECT_EQ(minX, 9999.999);
    EXPECT_EQ(maxX, -9999.999);

    ds->checkPoints.CheckPointCount = 0;
    // Cleared so that the expected values prove the function sets both outputs even when it
    // returns early.
    minX = maxX = 0;
    wallBottomExtentAtLastCheckPoint(*ds, minX, maxX);
    EXPECT_EQ(minX, 9999.999);
    EXPECT_EQ(maxX, -9999.999);
}

TEST(Truncation, TowardsZeroAndDown)
{
    EXPECT_EQ(truncTwips(-0.5), 0);
    EXPECT_EQ(floorTwips(-0.5), -1);
    EXPECT_EQ(truncTwips(2.99), 2);
    EXPECT_EQ(truncTwips(1e300), 1073741824);
    DrawTransform t;
    t.scale = 100;
    t.offX = 0;
    t.offY = 500;
    // -0.005 m at 100 twips per metre is -0.5 twips, the case in which the two roundings part.
    EXPECT_EQ(t.px(-0.005), 0);
    t.roundDown = true;
    EXPECT_EQ(t.px(-0.005), -1);
}

}  // namespace
}  // namespace design
