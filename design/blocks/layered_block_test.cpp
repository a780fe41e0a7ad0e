// The layer-volume block editor's rules without widgets: defaults, loading, and the
// registration of "登録" with the shape table, on shape files written by the test.
#include "design/blocks/layered_block.h"

#include <gtest/gtest.h>

#include "design/blocks/shape_test_support.h"
#include "design/model/defaults.h"
#include "design/shell/test_support.h"

namespace design {
namespace {

class LayeredBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetDataToDefaults(ds);
        ds.working.ShapeFolder = folder.path().string() + "/";
        test::writeShapeFile(folder.path(), "S15", {"形状一"});
        test::writeShapeFile(folder.path(), "S30", {"形状二", 3, 2, 1, 3.0, 1, 1});
    }
    // A block of the shape at (x, 0), registered as the user would.
    int16_t add(int slot, const std::string& shape, double x = 0, bool right = false) {
        LayeredBlockEntry e = newLayeredBlockEntry(ds.blocks.BlockCount);
        e.placementX = x;
        e.facingRight = right;
        EXPECT_EQ(storeLayeredBlock(e, shape, ds, slot, true, true), LayeredStore::Stored);
        return ds.blocks.slots[static_cast<std::size_t>(slot)].layered.shapeIndex;
    }
    DataSet ds;
    test::TempFolder folder;
};

TEST_F(LayeredBlockTest, ANewBlockTakesTheShapeAndWeighsWithTheFixedUnitWeight) {
    const LayeredBlockEntry fresh = newLayeredBlockEntry(3);
    EXPECT_EQ(fresh.unitWeight, 22.6);
    EXPECT_EQ(fresh.submergedUnitWeight, 12.5);
    EXPECT_EQ(fresh.letterIndex, 3);
    EXPECT_EQ(fresh.materialClass, 1) << "ＷNC";
    EXPECT_FALSE(fresh.facingRight);

    // γ 24 does not enter the weight: 1.5 x 22.6 = 33.9.
    LayeredBlockEntry e = fresh;
    e.unitWeight = 24;
    e.placementX = 10;
    e.placementY = -3;
    e.name = "typed";
    ASSERT_EQ(storeLayeredBlock(e, "S15", ds, 0, true, true), LayeredStore::Stored);
    const BlockRecord& b = ds.blocks.slots[0];
    EXPECT_EQ(b.blockType, kBlockLayered);
    EXPECT_EQ(b.layered.name, "形状一") << "the shape's name, not the typed one";
    EXPECT_DOUBLE_EQ(b.layered.actualWeight, 33.9);
    EXPECT_EQ(b.layered.unitWeights[0], 24);
    EXPECT_EQ(b.layered.concreteVolume, 1.5);
    EXPECT_EQ(b.layered.width, 2);
    EXPECT_EQ(b.layered.length, 1.5);
    // The centroid from the placement: (10 + 0.5, -3 + 0.4); the label there (left-facing).
    EXPECT_DOUBLE_EQ(b.layered.centroidX, 10.5);
    EXPECT_DOUBLE_EQ(b.layered.centroidY, -2.6);
    EXPECT_DOUBLE_EQ(b.layered.labelX, 10.5);
    EXPECT_EQ(ds.blocks.BlockCount, 1);
    EXPECT_EQ(ds.shapes.shapeCount, 1);
    EXPECT_EQ(ds.blocks.BlockLetterIndex[0], 3);

    // Right-facing: the label mirrored about the width, X + B - Gx = 4 + 2 - 0.5.
    add(1, "S15", 4, true);
    EXPECT_DOUBLE_EQ(ds.blocks.slots[1].layered.labelX, 5.5);
    EXPECT_EQ(ds.shapes.shapeCount, 1) << "an equal shape is reused";
    EXPECT_EQ(ds.blocks.slots[1].layered.shapeIndex, 0);
}

TEST_F(LayeredBlockTest, NothingChangesWithoutAShapeOrWithAFileGone) {
    add(0, "S15");
    const DataSet before = ds;
    EXPECT_EQ(storeLayeredBlock(newLayeredBlockEntry(1), "", ds, 1, true, true), LayeredStore::NoShape);
    EXPECT_EQ(ds, before);
    std::filesystem::remove(folder.path() / "S30.CSV");
    EXPECT_EQ(storeLayeredBlock(newLayeredBlockEntry(1), "S30", ds, 1, true, true), LayeredStore::ShapeUnreadable);
    EXPECT_EQ(ds, before);
    // A changed block whose new file is gone keeps its shape and the table its entry.
    LayeredBlockEntry e = layeredBlockEntryOf(ds, 0);
    EXPECT_EQ(storeLayeredBlock(e, "S30", ds, 0, false, true), LayeredStore::ShapeUnreadable);
    EXPECT_EQ(ds, before);
}

TEST_F(LayeredBlockTest, ANewShapeReleasesTheOldEntryUnlessAnotherBlockUsesIt) {
    test::writeShapeFile(folder.path(), "S45", {"形状三", 1, 1, 1, 0.5, 0.5, 0.5});
    add(0, "S15");  // entry 0
    add(1, "S30");  // entry 1
    add(2, "S45");  // entry 2
    // Block A takes S30: entry 0 goes, the later ones move down (B 0, C 1), S30 is reused.
    ASSERT_EQ(storeLayeredBlock(layeredBlockEntryOf(ds, 0), "S30", ds, 0, false, true), LayeredStore::Stored);
    EXPECT_EQ(ds.shapes.shapeCount, 2);
    EXPECT_EQ(ds.blocks.slots[0].layered.shapeIndex, 0);
    EXPECT_EQ(ds.blocks.slots[1].layered.shapeIndex, 0);
    EXPECT_EQ(ds.blocks.slots[2].layered.shapeIndex, 1);
    EXPECT_EQ(ds.shapes.entries[1].name, "形状三");
    EXPECT_EQ(ds.blocks.BlockCount, 3) << "a changed block is not counted again";

    // A and B share entry 0: giving B the shape S15 keeps the entry for A.
    ASSERT_EQ(storeLayeredBlock(layeredBlockEntryOf(ds, 1), "S15", ds, 1, false, true), LayeredStore::Stored);
    EXPECT_EQ(ds.shapes.shapeCount, 3);
    EXPECT_EQ(ds.blocks.slots[0].layered.shapeIndex, 0);
    EXPECT_EQ(ds.blocks.slots[1].layered.shapeIndex, 2);
    EXPECT_EQ(ds.shapes.entries[0].name, "形状二");
}

TEST_F(LayeredBlockTest, EditingWithoutAShapeKeepsTheShapeAndMovesTheCentroid) {
    add(0, "S30", 1);
    BlockRecord before = ds.blocks.slots[0];
    LayeredBlockEntry e = layeredBlockEntryOf(ds, 0);
    EXPECT_EQ(e.centroidX, 1);  // Gx from the placement
    EXPECT_EQ(e.volume, 3);
    e.placementX = 2.5;
    e.name = "名前";
    e.facingRight = true;
    // The label was at its default place and follows the block (mirrored: 2.5 + 3 - 1).
    ASSERT_EQ(storeLayeredBlock(e, "", ds, 0, false, layeredLabelAtCentroid(before.layered)), LayeredStore::Stored);
    const LayeredBlockPart& b = ds.blocks.slots[0].layered;
    EXPECT_EQ(b.name, "名前");
    EXPECT_EQ(b.shapeIndex, before.layered.shapeIndex);
    EXPECT_EQ(b.concreteVolume, 3);
    EXPECT_DOUBLE_EQ(b.actualWeight, before.layered.actualWeight);
    EXPECT_DOUBLE_EQ(b.centroidX, 3.5);
    EXPECT_DOUBLE_EQ(b.labelX, 4.5);
    // A label moved away stays where it is.
    ds.blocks.slots[0].layered.labelX = 9;
    EXPECT_FALSE(layeredLabelAtCentroid(ds.blocks.slots[0].layered));
    e.placementX = 0;
    ASSERT_EQ(storeLayeredBlock(e, "", ds, 0, false, false), LayeredStore::Stored);
    EXPECT_EQ(ds.blocks.slots[0].layered.labelX, 9);
}

}  // namespace
}  // namespace design
