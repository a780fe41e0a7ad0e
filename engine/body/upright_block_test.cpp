#include "engine/body/upright_block.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/body/body_test_fixture.h"

namespace engine {
namespace {

class UprightBlockTest : public test::BodyTest {
protected:
    void SetUp() override {
        test::BodyTest::SetUp();
        list = std::make_unique<ElementList>();
        resetElementList(*list);
        condition.seawaterUnitWeight = 10.1;

        // By dimensions: 2 x 3 x 2 m box of 240 kN with 6 m3 of concrete, bottom at -5.
        BlockRecord& d = block(1);
        d.kind = kBlockUprightByDimensions;
        d.name = "消波ブロック";
        d.partialFactorClass = 1;
        d.placementY = -5.0;
        d.dimB = 2;
        d.dimH = 3;
        d.dimL = 2;
        d.blockWeight = 240;
        d.concreteVolume = 6;
        d.centroidX = 7.0;
        d.centroidY = -3.6;

        // By layer volumes: a 3 m wide, 2 m deep shape of 8 m3, bottom at -4.
        blockShapeCount = 1;
        BlockShape& s = blockShapes[0];
        s.shapeWidth = 3;
        s.shapeDepth = 2;
        s.shapeCentroidX = 1.2;
        s.shapeCentroidY = 1.0;
        s.shapeVolume = 8.0;
        s.layerCentroidSwitch = 1;
        s.layerCount = 3;
        s.layers[0] = {0.5, 1.5, 1.5, 1.0};
        s.layers[1] = {1.0, 1.7, 3.2, 1.1};
        s.layers[2] = {2.0, 4.8, 8.0, 1.2};
        BlockRecord& v = block(4);
        v.kind = kBlockUprightByLayers;
        v.name = "層積み";
        v.partialFactorClass = 3;
        v.placementX = 10;
        v.placementY = -4;
        v.unitWeight = 23;
        v.submergedUnitWeight = 13;
        v.dimL = 4;
        v.shapeIndex = 0;
    }
    const ElementRecord& run(int slot, double level, int mode) {
        if (slot == 1)
            computeDissipatingBlockWeight(slot, *list, level, mode);
        else
            computeLayerVolumeBlockWeight(slot, *list, level, mode);
        ElementRecord& e = list->elements[static_cast<std::size_t>(list->count - 1)];
        sumElementList(e);
        return e;
    }
    std::unique_ptr<ElementList> list;
};

TEST_F(UprightBlockTest, ByDimensionsWeightAndApparentUnitWeights) {
    const ElementRecord& e = run(1, 100.0, 0);
    // 240 / 12 = 20.000 and (240 - 10.1 x 6) / 12 = 14.950, stored back in the block.
    EXPECT_DOUBLE_EQ(block(1).apparentUnitWeight, 20.0);
    EXPECT_DOUBLE_EQ(block(1).apparentSubmergedUnitWeight, 14.95);
    ASSERT_EQ(e.rowCount, 1);
    EXPECT_DOUBLE_EQ(e.rows[0].base, 2);
    EXPECT_DOUBLE_EQ(e.rows[0].height, 3);
    EXPECT_DOUBLE_EQ(e.rows[0].length, 1);
    EXPECT_DOUBLE_EQ(e.rows[0].unitWeight, 20.0);
    EXPECT_DOUBLE_EQ(e.weightPerMetre, 120.0);   // the real weight per metre of wall: 240 / 2
    EXPECT_DOUBLE_EQ(e.centreX, 7.0);
    EXPECT_DOUBLE_EQ(e.centreY, -3.6);
    EXPECT_EQ(e.caltype, kCalcByDimensions);
    EXPECT_EQ(e.materialClass, 1);
    // The level does not matter for the weight.
    EXPECT_DOUBLE_EQ(run(1, -100.0, 0).weightPerMetre, 120.0);
}

TEST_F(UprightBlockTest, ByDimensionsBuoyancyFollowsTheSubmergedHeight) {
    struct Case { double level; int rows; double height, perMetre; };
    const Case cases[] = {
        {-3.5, 1, 1.5, 15.15},    // 2 x 1.5 x 5.05
        {-2.0, 1, 3.0, 30.3},     // exactly at the top: submerged
        {1.0, 1, 3.0, 30.3},
        {-5.0, 0, 0, 0},          // exactly at the bottom: dry, no row
        {-6.0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const int before = list->count;
        const ElementRecord& e = run(1, c.level, 1);
        EXPECT_EQ(list->count, before + 1);
        ASSERT_EQ(e.rowCount, c.rows);
        if (c.rows) {
            EXPECT_DOUBLE_EQ(e.rows[0].height, c.height);
            EXPECT_DOUBLE_EQ(e.rows[0].unitWeight, 5.05);
            EXPECT_DOUBLE_EQ(e.rows[0].y, -3.6);   // the whole block's centroid
        }
        EXPECT_NEAR(e.weightPerMetre, c.perMetre, 1e-9);
    }
}

TEST_F(UprightBlockTest, ByLayerVolumes) {
    struct Case { double level; int mode, facing, layerSwitch; double volume, x, perMetre; };
    const Case cases[] = {
        {100.0, 0, 0, 1, 8.0, 11.2, 46.0},      // weight: whole shape, 8 / 4 x 23
        {-100.0, 0, 0, 1, 8.0, 11.2, 46.0},     // the level does not matter
        {-2.0, 1, 0, 1, 8.0, 11.2, 20.0},       // at the top: submerged, 8 / 4 x 10
        {-4.0, 1, 0, 1, 0.0, 11.2, 0.0},        // at the bottom: dry
        {-3.0, 1, 0, 1, 3.2, 11.1, 8.0},        // at a layer height: tabulated
        {-2.5, 1, 0, 1, 5.6, 11.15, 14.0},      // between layers: 3.2 + 0.5 x 4.8
        {-3.75, 1, 0, 1, 0.75, 11.0, 1.875},    // below the first layer: from zero
        {-2.5, 1, 0, 0, 5.6, 11.2, 14.0},       // one centroid for all layers
        {-2.5, 1, 1, 1, 5.6, 11.85, 14.0},      // facing right: 10 + 3 - 1.15
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " mode " << c.mode << " facing " << c.facing);
        block(4).facing = c.facing;
        blockShapes[0].layerCentroidSwitch = c.layerSwitch;
        const ElementRecord& e = run(4, c.level, c.mode);
        EXPECT_EQ(e.caltype, kCalcByVolume);
        EXPECT_DOUBLE_EQ(e.meterLength, 4.0);
        ASSERT_EQ(e.rowCount, 1);
        EXPECT_NEAR(e.rows[0].volume, c.volume, 1e-12);
        EXPECT_NEAR(e.rows[0].x, c.x, 1e-12);
        EXPECT_DOUBLE_EQ(e.rows[0].y, -3.0);
        EXPECT_DOUBLE_EQ(e.rows[0].length, 2.0);
        EXPECT_DOUBLE_EQ(e.rows[0].unitWeight, c.mode ? 10.0 : 23.0);
        EXPECT_NEAR(e.weightPerMetre, c.perMetre, 1e-9);
    }
}

TEST_F(UprightBlockTest, LayerVolumesKeepTheirUnitWhenRoundingIsWidened) {
    RoundingWideningSwitch = 1;
    // d = 0.2345 below the first layer: 0.2345 x 1.5 / 0.5 = 0.7035, to 0.001 whatever MARUME says.
    const ElementRecord& e = run(4, -4.0 + 0.2345, 1);
    EXPECT_DOUBLE_EQ(e.rows[0].volume, 0.704);
}

// The apparent unit weights divide by the box B x H x L, the layer-volume weight by L: a
// zero among them is an input error, never "inf".
TEST_F(UprightBlockTest, ZeroDimensionsAreInputErrors) {
    struct Case { int slot; double BlockRecord::*field; const char* text; };
    const Case cases[] = {
        {1, &BlockRecord::dimB, "ブロック[消波ブロック]の寸法 (B, H, L) に 0 があります。"},
        {1, &BlockRecord::dimH, "ブロック[消波ブロック]の寸法 (B, H, L) に 0 があります。"},
        {1, &BlockRecord::dimL, "ブロック[消波ブロック]の寸法 (B, H, L) に 0 があります。"},
        {4, &BlockRecord::dimL, "ブロック[層積み]の長さ L が 0 です。"},
    };
    for (const Case& c : cases) {
        const double kept = block(c.slot).*c.field;
        block(c.slot).*c.field = 0;
        notifier_.shown.clear();
        const EngineExit x = expectRunEnds([&] { run(c.slot, 0.0, 0); });
        EXPECT_EQ(x.status, -1) << c.text;
        EXPECT_TRUE(notifier_.anyTextContains(c.text)) << c.text;
        block(c.slot).*c.field = kept;
    }
    EXPECT_EQ(list->count, 0);
}

TEST_F(UprightBlockTest, MissingShapeIsAnInputError) {
    block(4).shapeIndex = 3;
    const EngineExit x = expectRunEnds([&] { run(4, 0.0, 0); });
    EXPECT_EQ(x.status, -1);
    EXPECT_EQ(list->count, 0);
}

}  // namespace
}  // namespace engine
