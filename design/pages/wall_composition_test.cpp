// The mouse editing of the wall-composition page on a small table of rectangles, with a
// host that records what the page is asked to do. The view is 64 twips a metre with the
// picture's top-left corner at (-1, 10) m, so that every point used here is a whole
// number of twips, and a move snaps within 45 / 64 = 0.703125 m of a vertex.
#include "design/pages/wall_composition.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/model/defaults.h"
#include "common/outline.h"
#include "design/pages/section_test_support.h"

namespace design {
namespace {

class RecordingHost : public WallCompositionHost {
public:
    int option = kEditNone;
    std::string prompt = "(none)";
    std::vector<std::string> calls;  // "fit", "repaint", "modes", "popup 0/1", "crown <y>", "editor k s a"
    platform::RecordingNotifier boxes;
    std::function<void(int16_t, int, bool)> editor;  // what the editor does before it closes

    int selectedEditOption() const override { return option; }
    void setPrompt(std::string_view text) override { prompt = std::string(text); }
    void fitView() override { calls.push_back("fit"); }
    void repaint() override { calls.push_back("repaint"); }
    void updateEditModes() override { calls.push_back("modes"); }
    void openEditor(int16_t kind, int slot, bool adding) override {
        calls.push_back("editor " + std::to_string(kind) + " " + std::to_string(slot) + " " +
                        (adding ? "add" : "change"));
        if (editor) editor(kind, slot, adding);
    }
    void showPopupMenu(bool enabled) override { calls.push_back(std::string("popup ") + (enabled ? "1" : "0")); }
    void showCrownHeight(double level) override { calls.push_back("crown " + std::to_string(level)); }
    platform::Notifier& notifier() override { return boxes; }
};

class BlockEditing : public ::testing::Test {
protected:
    void SetUp() override {
        resetDataToDefaults(ds);
        test::setTestView(v);
    }

    void rectangle(int slot, double x, double y, double w = 4, double h = 2) {
        test::addRectangle(ds, slot, x, y, w, h);
    }
    PolygonBlockPart& part(int slot) { return ds.blocks.slots[static_cast<std::size_t>(slot)].polygon; }

    // A click at a section point (m).
    void click(int button, double x, double y) {
        editing.mouseDown(button, (x - v.xMin) * v.scale, (v.yMax - y) * v.scale);
    }
    void clicks(int option, std::initializer_list<std::pair<double, double>> points) {
        host.option = option;
        for (auto [x, y] : points) click(1, x, y);
    }

    std::unique_ptr<DataSet> owned = std::make_unique<DataSet>();
    DataSet& ds = *owned;
    SectionViewState v;
    int16_t edMode = 0;
    RecordingHost host;
    BlockMouseEditing editing{ds, v, edMode, host};
};

TEST_F(BlockEditing, DeletingBOfABCKeepsTheOthersAndCountsEachCheckPointsBlocksAgain) {
    rectangle(0, 0, 0);
    rectangle(1, 5, 0);
    rectangle(2, 10, 0);
    // Check point a holds A and B, check point b only B.
    ds.checkPoints.CheckPointCount = 2;
    for (int k : {0, 1}) ds.checkPoints.records[k].index = static_cast<int16_t>(k);
    ds.checkPoints.records[0].relatedBlocks[0] = ds.checkPoints.records[0].relatedBlocks[1] = 1;
    ds.checkPoints.records[0].relatedBlockCount = 2;
    ds.checkPoints.records[1].relatedBlocks[1] = 1;
    ds.checkPoints.records[1].relatedBlockCount = 1;
    const BlockRecord a = ds.blocks.slots[0], c = ds.blocks.slots[2];

    host.option = kEditDelete;
    click(1, 7, 1.5);  // B's letter is nearest: B is picked
    EXPECT_EQ(edMode, 1);
    EXPECT_EQ(host.prompt, "左ボタンで削除／右ボタンで終了");
    EXPECT_EQ(ds.working.SelectedBlockSlot, 1);
    EXPECT_EQ(ds.blocks.slots[1].blockType, kBlockRectangle) << "the first click only selects";
    host.calls.clear();
    click(1, 0.5, 0.5);  // wherever the second click falls
    EXPECT_EQ(ds.blocks.slots[1].blockType, kBlockEmpty);
    EXPECT_EQ(ds.blocks.slots[0], a);
    EXPECT_EQ(ds.blocks.slots[2], c);
    EXPECT_EQ(ds.blocks.BlockLetterIndex[0], 0);
    EXPECT_EQ(ds.blocks.BlockLetterIndex[2], 2);
    EXPECT_EQ(ds.blocks.BlockCount, 2);
    EXPECT_EQ(edMode, 0);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"fit", "repaint", "modes"}));
    for (int k = 0; k < kCheckPointsUsed; ++k) {
        const CheckPointRecord& cp = ds.checkPoints.records[static_cast<std::size_t>(k)];
        EXPECT_EQ(cp.relatedBlocks[1], 0) << k;
        int flags = 0;
        for (int s = 0; s < kBlockSlotsUsed; ++s) flags += cp.relatedBlocks[static_cast<std::size_t>(s)] != 0;
        EXPECT_EQ(cp.relatedBlockCount, flags) << "check point " << k;
    }
    EXPECT_EQ(ds.checkPoints.records[1].relatedBlockCount, 0) << "its only block went";
}

TEST_F(BlockEditing, ACopyGoesIntoTheLowestFreeSlotWithTheCountAsLetterAndFollowsTheClicks) {
    rectangle(0, 0, 0);
    rectangle(2, 10, 0);                // letter index 1; slot 1 is free
    ds.blocks.BlockLetterIndex[2] = 2;  // as after a delete of B: A and C remain, the count is 2
    // C's letter was moved: the copy's starts at its default place all the same.
    part(2).labelX = 13.5;
    part(2).labelY = 1.75;
    const BlockRecord source = ds.blocks.slots[2];

    host.option = kEditCopy;
    click(1, 13.5, 1.75);
    EXPECT_EQ(ds.working.SelectedBlockSlot, 2);
    EXPECT_EQ(host.prompt, "複写する壁体ブロックの基準点を選択してください。(右ボタンで終了)");
    click(1, 10.25, 0.25);  // near C's vertex (10, 0): the reference point
    EXPECT_EQ(edMode, 3);
    EXPECT_EQ(host.prompt, "複写先を指定してください。(右ボタンで終了)");
    EXPECT_EQ(v.refX, 10);
    EXPECT_EQ(v.refY, 0);
    click(1, 20, 5);  // no vertex within 0.703 m: the reference vertex lands on the click
    EXPECT_EQ(edMode, 4);
    EXPECT_EQ(ds.working.SelectedBlockSlot, 1);
    EXPECT_EQ(ds.blocks.BlockCount, 3);
    EXPECT_EQ(ds.blocks.BlockLetterIndex[1], 2) << "the count before the copy, C's letter again";
    EXPECT_EQ(part(1).name, "R2");
    EXPECT_EQ(part(1).placementX, 20);
    EXPECT_EQ(part(1).placementY, 5);
    // The default label (12, 1) moved by (10, 5).
    EXPECT_EQ(part(1).labelX, 22);
    EXPECT_EQ(part(1).labelY, 6);
    EXPECT_EQ(ds.blocks.slots[2], source);
    // Further clicks move the copy again and copy nothing more.
    click(1, 30, 5);
    EXPECT_EQ(part(1).placementX, 30);
    EXPECT_EQ(ds.blocks.BlockCount, 3);
    EXPECT_EQ(ds.blocks.slots[3].blockType, kBlockEmpty);
    EXPECT_EQ(ds.blocks.slots[2], source);
}

TEST_F(BlockEditing, TwentyBlocksRefuseACopyAndANewBlockNineteenTakeTheLastSlot) {
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot) rectangle(slot, 5.0 * slot, 0);
    const BlockTable full = ds.blocks;
    host.option = kEditCopy;
    click(1, 2, 1);
    ASSERT_EQ(host.boxes.shown.size(), 1u);
    EXPECT_EQ(host.boxes.shown[0].text, "ﾌﾞﾛｯｸ数が最大値( 20)に達しています。これ以上の追加はできません。");
    EXPECT_EQ(host.boxes.shown[0].caption, "Morvane6");
    EXPECT_EQ(host.boxes.shown[0].icon, platform::Icon::Warning);
    EXPECT_EQ(edMode, 0);
    EXPECT_EQ(ds.blocks, full);
    host.option = kEditRegister;
    editing.addBlock(2);
    EXPECT_EQ(host.boxes.shown.size(), 2u);
    for (const std::string& call : host.calls) EXPECT_EQ(call.find("editor"), std::string::npos);

    ds.blocks.slots[19].blockType = kBlockEmpty;
    ds.blocks.BlockCount = 19;
    clicks(kEditCopy, {{2, 1}, {0.25, 0.25}, {0, 5}});
    EXPECT_EQ(ds.working.SelectedBlockSlot, 19);
    EXPECT_EQ(ds.blocks.slots[19].blockType, kBlockRectangle);
    EXPECT_EQ(ds.blocks.BlockCount, 20);
}

TEST_F(BlockEditing, AMoveSnapsOntoAVertexWithin45TwipsTheMovedBlocksOwnIncluded) {
    rectangle(0, 0, 0);  // A: vertices (0, 0), (0, 2), (4, 2), (4, 0)
    rectangle(1, 20, 0);
    clicks(kEditMove, {{22, 1}, {20.25, 0.25}});
    ASSERT_EQ(edMode, 3);
    EXPECT_EQ(host.prompt, "移動先を指定してください。(右ボタンで終了)");
    struct Step {
        double x, y;            // the click
        double placeX, placeY;  // B's placement point after it
    };
    const Step steps[] = {
        // 0.559 m from A's (4, 2): B's reference vertex lands on it exactly.
        {4.5, 2.25, 4, 2},
        // 0.75 m from (4, 2), the vertex of A and now of B: as clicked.
        {4.75, 2, 4.75, 2},
        // 0.354 m from B's own vertex (8.75, 4): B moves by (4, 2) onto it.
        {9, 4.25, 8.75, 4},
    };
    for (const Step& s : steps) {
        click(1, s.x, s.y);
        EXPECT_EQ(edMode, 4);
        EXPECT_EQ(part(1).placementX, s.placeX) << s.x;
        EXPECT_EQ(part(1).placementY, s.placeY) << s.x;
        EXPECT_EQ(part(1).labelX, s.placeX + 2);
        EXPECT_EQ(part(1).vertexX[kRectangleCornerFirst + 2], s.placeX + 4) << "the outline follows";
    }
}

TEST_F(BlockEditing, AMovedCoordinateWithin0_0001OfZeroIsZero) {
    rectangle(0, 20, 0);
    part(0).labelX = 20.00004;
    part(0).centroidX = 20.0002;
    part(0).centroidY = 3;
    // Reference (20, 0); the click at (-0.00002, 5) moves by (-20.00002, 5).
    clicks(kEditMove, {{20, 1}, {20.25, 0.25}, {-0.00002, 5}});
    EXPECT_EQ(part(0).placementX, 0) << "-0.00002";
    EXPECT_EQ(part(0).labelX, 0) << "0.00002";
    EXPECT_NEAR(part(0).centroidX, 0.00018, 1e-9) << "not within 0.0001 of 0";
    EXPECT_EQ(part(0).placementY, 5);
    EXPECT_EQ(part(0).centroidY, 8);
}

TEST_F(BlockEditing, OfTwoLettersAsNearTheHigherSlotIsPicked) {
    rectangle(0, 0, 0);  // label (2, 1)
    rectangle(1, 2, 0);  // label (4, 1)
    clicks(kEditChange, {{3, 1}});
    EXPECT_EQ(ds.working.SelectedBlockSlot, 1);
    EXPECT_EQ(host.prompt, "左ボタンで編集／右ボタンで終了");
}

TEST_F(BlockEditing, TheMiddleButtonRepeatsTheStepOfTheState) {
    rectangle(0, 0, 0);
    rectangle(1, 20, 0);
    host.option = kEditMove;
    click(4, 22, 1);  // idle: nothing
    EXPECT_EQ(edMode, 0);
    EXPECT_TRUE(host.calls.empty());
    click(1, 22, 1);
    click(4, 2, 1);  // state 1: picks by letter again
    EXPECT_EQ(ds.working.SelectedBlockSlot, 0);
    click(4, 2, 1);
    EXPECT_EQ(edMode, 1) << "the middle button chooses no next step";
    click(1, 0.25, 0.25);   // reference (0, 0)
    click(1, 10, 5);        // moving
    click(4, 20.25, 0.25);  // moves again, snapped onto B's (20, 0)
    EXPECT_EQ(edMode, 4);
    EXPECT_EQ(part(0).placementX, 20);
    EXPECT_EQ(part(0).placementY, 0);
    for (const std::string& call : host.calls) EXPECT_EQ(call.find("popup"), std::string::npos);
}

TEST_F(BlockEditing, EditOpensTheEditorOfTheBlocksKind) {
    struct Case {
        int16_t kind;
        bool slopingTopEditable;
        const char* editor;  // the call, or "" for none
        const char* box;
    };
    const Case cases[] = {
        {kBlockArbitrary, false, "editor 0 3 change", ""},
        {kBlockRectangle, false, "editor 1 3 change", ""},
        {kBlockCaisson, false, "editor 2 3 change", ""},
        {kBlockCellular, false, "editor 3 3 change", ""},
        {kBlockUpright, false, "editor 4 3 change", ""},
        {kBlockLayered, false, "editor 8 3 change", ""},
        {kBlockSlopingTopCaisson, true, "editor 9 3 change", ""},
        {kBlockSlopingTopCaisson, false, "", "編集できません。"},
        {kBlockUprightCatalogue, false, "", ""},
    };
    for (const Case& c : cases) {
        resetDataToDefaults(ds);
        host = RecordingHost{};
        BlockRecord& b = ds.blocks.slots[3];
        b.blockType = c.kind;
        if (BlockPartHeader* h = blockPartHeader(ds, 3)) {
            h->labelX = 2;
            h->labelY = 1;
            clicks(kEditChange, {{2, 1}});
        } else {
            // A kind-5 block has no letter to pick; one selected all the same opens nothing.
            ds.working.SelectedBlockSlot = 3;
            edMode = 1;
            host.option = kEditChange;
        }
        editing.slopingTopEditable = c.slopingTopEditable;
        host.calls.clear();
        click(1, 30, 30);
        std::vector<std::string> expected;
        if (*c.editor) expected.push_back(c.editor);
        expected.insert(expected.end(), {"fit", "repaint"});
        EXPECT_EQ(host.calls, expected) << c.kind;
        EXPECT_EQ(edMode, 0) << c.kind;
        if (*c.box) {
            ASSERT_EQ(host.boxes.shown.size(), 1u);
            EXPECT_EQ(host.boxes.shown[0].text, c.box);
            EXPECT_EQ(host.boxes.shown[0].buttons, platform::Buttons::Ok);
            EXPECT_EQ(host.boxes.shown[0].caption, "Morvane6");
        } else {
            EXPECT_TRUE(host.boxes.shown.empty()) << c.kind;
        }
    }
}

TEST_F(BlockEditing, ACancelledEditorLeavesTheTableAsItWas) {
    rectangle(0, 0, 0);
    rectangle(1, 5, 0);
    const auto before = std::make_unique<DataSet>(ds);
    // The editor closes without storing anything.
    clicks(kEditChange, {{7, 1}, {7, 1}});
    host.option = kEditRegister;
    editing.addBlock(2);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"repaint", "editor 1 1 change", "fit", "repaint", "editor 2 2 add",
                                                    "fit", "modes", "repaint"}));
    ds.working.SelectedBlockSlot = before->working.SelectedBlockSlot;
    EXPECT_TRUE(ds == *before);
}

TEST_F(BlockEditing, TheRightButtonEndsAnOperationOrShowsThePopupMenu) {
    host.option = kEditMove;
    click(2, 1, 1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"repaint", "popup 0"})) << "no block: no edit entries";
    rectangle(0, 0, 0);
    clicks(kEditMove, {{2, 1}, {0.25, 0.25}});
    ASSERT_EQ(edMode, 3);
    host.calls.clear();
    click(2, 1, 1);
    EXPECT_EQ(edMode, 0);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"repaint"})) << "an operation under way only ends";
    EXPECT_EQ(host.prompt, "移動する壁体ブロックを選択してください。");
    click(2, 1, 1);
    EXPECT_EQ(host.calls.back(), "popup 1");
}

TEST_F(BlockEditing, TheCrownHeightIsTheLevelOfTheNearestVertex) {
    host.option = kEditCrown;
    ds.conditions.waveUpperLimitLevel = 7.5;
    click(1, 3.9, 2.1);
    EXPECT_EQ(ds.conditions.waveUpperLimitLevel, 7.5) << "no block: nothing changes";
    EXPECT_EQ(host.calls, (std::vector<std::string>{"repaint"}));
    rectangle(0, 0, 0);
    rectangle(1, 0, 2, 4, 1.25);  // on A, its top at 3.25
    host.calls.clear();
    click(1, 3.9, 2.1);  // (4, 2) is the nearest vertex
    EXPECT_EQ(ds.conditions.waveUpperLimitLevel, 2);
    click(1, -40, 90);  // far away: the nearest is (0, 3.25)
    EXPECT_EQ(ds.conditions.waveUpperLimitLevel, 3.25);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"crown 2.000000", "repaint", "crown 3.250000", "repaint"}));
    EXPECT_EQ(edMode, 0);
}

TEST_F(BlockEditing, TheLetterGoesWhereEveryFurtherClickFallsUnsnapped) {
    rectangle(0, 0, 0);
    clicks(kEditLabel, {{2, 1}, {3.875, 1.875}});  // 0.18 m from the vertex (4, 2)
    EXPECT_EQ(part(0).labelX, 3.875);
    EXPECT_EQ(part(0).labelY, 1.875);
    EXPECT_EQ(edMode, 1);
    click(1, -0.5, 3);
    EXPECT_EQ(part(0).labelX, -0.5);
    EXPECT_EQ(part(0).labelY, 3);
    EXPECT_EQ(part(0).placementX, 0) << "the block stays";
}

TEST(DeleteBlock, ALayeredBlocksShapeGoesOnlyWhenNoOtherBlockUsesIt) {
    auto owned = std::make_unique<DataSet>();
    DataSet& ds = *owned;
    resetDataToDefaults(ds);
    ds.shapes.shapeCount = 2;
    ds.shapes.entries[0].name = "S0";
    ds.shapes.entries[1].name = "S1";
    for (auto [slot, shape] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 1}}) {
        ds.blocks.slots[static_cast<std::size_t>(slot)].blockType = kBlockLayered;
        ds.blocks.slots[static_cast<std::size_t>(slot)].layered.shapeIndex = static_cast<int16_t>(shape);
    }
    ds.blocks.BlockCount = 3;
    deleteBlock(ds, 1);  // S1 is still used by slot 2
    EXPECT_EQ(ds.shapes.shapeCount, 2);
    deleteBlock(ds, 0);  // S0 goes; slot 2 refers to S1 at its new index
    EXPECT_EQ(ds.shapes.shapeCount, 1);
    EXPECT_EQ(ds.shapes.entries[0].name, "S1");
    EXPECT_EQ(ds.blocks.slots[2].layered.shapeIndex, 0);
    EXPECT_EQ(ds.blocks.BlockCount, 1);
}

}  // namespace
}  // namespace design
