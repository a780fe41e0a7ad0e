// FrmBlkKuk offscreen: the frame of each kind, the ordered checks and the length confirmation
// of "終了", the presets, the store by the opener, and "取消" and the close box storing nothing.
#include "design/blocks/rectangle_block_dialog.h"

#include "design/shell/installation.h"
#include "design/shell/page_test_support.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

// Each test drives the real editor through its opener: run() registers a callback for the moment
// the dialog appears, then calls editRectangleBlock, and the callback types and clicks while that
// call waits. The notifier records every message box and answers from a script, so the refusals
// and the confirmation can be read in their order. Once the opener has returned, the tests compare
// its result and the block table in ds with what was typed.
std::string s(const QString& q) { return q.toStdString(); }

class RectangleBlockDialogTest : public test::PageTest {
protected:
    void SetUp() override {
        test::PageTest::SetUp();
        // The in-water weight of the upright test rests on this value: its second store expects 23
        // - 10.1 * 1 = 12.9.
        ds.conditions.SeawaterUnitWeight = 10.1;
    }
    // Opens the editor on slot 0 and runs `act` on it; the result of the opener.
    template <class F>
    bool run(bool adding, bool rectangle, F act) {
        // Registered before the opener is called, because the opener returns only when the dialog
        // has closed. Each callback therefore has to end with an accepted "終了", a cancel or a
        // close, or the call would keep waiting.
        test::whenShown<RectangleBlockDialog>(act);
        return editRectangleBlock(parent.get(), ds, 0, adding, rectangle, notifier);
    }
    // The list grows over the whole test and run() does not clear it, so counts after a second run
    // include the boxes of the first.
    const std::vector<platform::MessageBoxRequest>& boxes() const { return notifier.boxes.shown; }
};

TEST_F(RectangleBlockDialogTest, ANewRectangleIsCheckedThenStored) {
    const bool stored = run(true, true, [this](RectangleBlockDialog& d) {
        EXPECT_EQ(s(d.windowTitle()), "矩形形状ブロックの詳細設定");
        EXPECT_TRUE(d.findChild<QFrame*>("fra_gm_0")->isVisible());
        EXPECT_FALSE(d.findChild<QFrame*>("fra_gm_1")->isVisible());
        EXPECT_EQ(s(d.rectangleBox(4)->text()), "0.000");
        EXPECT_EQ(s(d.rectangleBox(8)->text()), "1.000");
        // Index -1 is a list with no class chosen; a new rectangle has none until a preset or the
        // user picks one.
        EXPECT_EQ(d.classList()->currentIndex(), -1);
        // Stored at once: the width is refused first, and the dialog stays.
        d.finishButton()->click();
        // ASSERT rather than EXPECT, since the next lines index into the list and would read past
        // its end if no box had been shown.
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, "横断方向入力に誤りがあります。");
        EXPECT_EQ(boxes()[0].caption, std::string(kAppTitle));
        EXPECT_EQ(boxes()[0].icon, platform::Icon::Warning);
        EXPECT_TRUE(d.isVisible());
        // A click reports only the first fault. With the width filled in, the next click gets as
        // far as the height.
        d.rectangleBox(4)->setText("10");
        d.finishButton()->click();
        ASSERT_EQ(boxes().size(), 2u);
        EXPECT_EQ(boxes()[1].text, "高さ方向入力に誤りがあります。");
        d.rectangleBox(5)->setText("5");
        // Boxes 6 and 7 are the placement, the corner from which the stored corners and the label
        // are measured.
        d.rectangleBox(6)->setText("2");
        d.rectangleBox(7)->setText("3");
        // One preset sets the unit weights and the class together; the third weight is checked
        // below on the stored block, as 24.
        d.presetButton(1)->click();  // "鉄筋C"
        EXPECT_EQ(s(d.rectangleBox(1)->text()), "24.000");
        EXPECT_EQ(s(d.rectangleBox(3)->text()), "13.900");
        EXPECT_EQ(d.classList()->currentIndex(), 0);
        d.finishButton()->click();
    });
    EXPECT_TRUE(stored);
    EXPECT_EQ(boxes().size(), 2u) << "lengths 1 and 1: no confirmation";
    const PolygonBlockPart& p = ds.blocks.slots[0].polygon;
    EXPECT_EQ(ds.blocks.slots[0].blockType, kBlockRectangle);
    EXPECT_EQ(ds.blocks.BlockCount, 1);
    // Entry 12 is the corner opposite the placement: 2 + 10 = 12 and 3 + 5 = 8.
    EXPECT_EQ(p.vertexX[12], 12);
    EXPECT_EQ(p.vertexY[12], 8);
    // The label of a new block goes to the centre: 2 + 10 / 2 = 7 and 3 + 5 / 2 = 5.5.
    EXPECT_EQ(p.labelX, 7);
    EXPECT_EQ(p.labelY, 5.5);
    EXPECT_EQ(p.unitWeights[0], 24);
    EXPECT_EQ(p.unitWeights[1], 13.9);
    EXPECT_EQ(p.unitWeights[2], 24);
    EXPECT_EQ(p.materialClass, 0);
}

// The placement takes 7 characters as typed: one of 8 read from a data file shows whole and
// "終了" stores it as it was.
TEST_F(RectangleBlockDialogTest, APlacementLongerThanItsBoxTakesIsShownAndKept) {
    BlockRecord& b = ds.blocks.slots[0];
    b.blockType = kBlockRectangle;
    b.polygon.name = "方塊";
    b.polygon.placementX = -123.456;
    b.polygon.placementY = -16.5;
    b.polygon.vertexCount = 4;
    // Entry 0 is the only vertex entry set here, and it is enough for the width and height checks
    // to let "終了" through.
    b.polygon.vertexX[0] = 10;
    b.polygon.vertexY[0] = 5;
    b.polygon.unitWeights = {22.6, 12.5, 22.6};
    b.polygon.materialClass = 1;
    // Both lengths are 1, so "終了" stores without the confirmation, for which this test scripts no
    // answer.
    b.polygon.weightLength = b.polygon.mEquivalentLength = 1.0;
    ds.blocks.BlockCount = 1;
    const bool stored = run(false, true, [](RectangleBlockDialog& d) {
        EXPECT_EQ(s(d.rectangleBox(6)->text()), "-123.456");
        d.finishButton()->click();
    });
    EXPECT_TRUE(stored);
    EXPECT_EQ(ds.blocks.slots[0].polygon.placementX, -123.456);
}

TEST_F(RectangleBlockDialogTest, ALengthOtherThanOneAsksFirst) {
    // Fills in just what the ordered checks demand and one length; the other length keeps the 1
    // that a new block opens with.
    auto fillIn = [](RectangleBlockDialog& d, const char* lengthAlong) {
        d.rectangleBox(4)->setText("2");
        d.rectangleBox(5)->setText("2");
        d.rectangleBox(8)->setText(lengthAlong);
    };
    // Cancel: back to the dialog, which is then cancelled too.
    notifier.boxes.scripted = {platform::Answer::Cancel};
    EXPECT_FALSE(run(true, true, [&](RectangleBlockDialog& d) {
        fillIn(d, "0");
        d.finishButton()->click();
        EXPECT_TRUE(d.isVisible());
        d.cancelButton()->click();
    }));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].caption, "登録確認");
    EXPECT_EQ(boxes()[0].buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(boxes()[0].text,
              "[縦断方向の寸法]が設定されていますが、[m換算用延長]が1.0mとなっています。\nこのまま登録しますか？\n"
              "通常、[m換算用延長]は[縦断方向の寸法]と同じ値を設定します。");
    // The refused confirmation and the cancel left the slot as it was before the block was added.
    EXPECT_EQ(ds.blocks.slots[0].blockType, kBlockEmpty);
    // OK: the length of 0 is stored as entered.
    notifier.boxes.scripted = {platform::Answer::Ok};
    EXPECT_TRUE(run(true, true, [&](RectangleBlockDialog& d) {
        fillIn(d, "0");
        d.finishButton()->click();
    }));
    // A length of 0 is no fault for the ordered checks; it only needs the OK.
    EXPECT_EQ(ds.blocks.slots[0].polygon.weightLength, 0);
    EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(RectangleBlockDialogTest, AnUprightBlockDerivesItsUnitWeights) {
    EXPECT_TRUE(run(true, false, [this](RectangleBlockDialog& d) {
        EXPECT_EQ(s(d.windowTitle()), "直立消波ブロックの詳細設定");
        EXPECT_TRUE(d.findChild<QFrame*>("fra_gm_1")->isVisible());
        EXPECT_EQ(d.classList()->currentIndex(), 1) << "ＷNC";
        // Values for boxes 1 to 6, box 0 being skipped. The 0 in box 6 is accepted: the first
        // complaint is about box 7.
        const char* values[] = {"100", "4", "2", "2", "1.5", "0"};
        for (int i = 1; i <= 6; ++i) d.uprightBox(i)->setText(values[i - 1]);
        d.finishButton()->click();
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, "ﾌﾞﾛｯｸ重心X入力に誤りがあります。");
        d.uprightBox(7)->setText("1");
        d.uprightBox(8)->setText("1");
        // Box 9 is the placement in X. The centre in box 7 counts from the block's own corner, so
        // the stored centroid is 5 + 1 = 6.
        d.uprightBox(9)->setText("5");
        d.finishButton()->click();
    }));
    // 100 / 6 = 16.667; (100 - 10.1 * 4) / 6 = 9.933.
    const UprightBlockPart& u = ds.blocks.slots[0].upright;
    EXPECT_EQ(ds.blocks.slots[0].blockType, kBlockUpright);
    // Exact comparison works because the quotient is rounded to three decimals before it is
    // stored.
    EXPECT_EQ(u.unitWeights[0], 16.667);
    EXPECT_EQ(u.unitWeights[1], 9.933);
    EXPECT_EQ(u.centroidX, 6);
    EXPECT_EQ(u.labelX, 6);
    EXPECT_EQ(u.outlineX[3], 7) << "the corner (X + B, Y)";
    // Reopened and edited: the kind follows the block, the centre is shown from the corner.
    EXPECT_TRUE(run(false, true, [](RectangleBlockDialog& d) {
        EXPECT_FALSE(d.isRectangle());
        EXPECT_EQ(s(d.uprightBox(7)->text()), "1.000");
        d.uprightBox(1)->setText("23");
        d.uprightBox(2)->setText("1");
        for (int i = 3; i <= 5; ++i) d.uprightBox(i)->setText("1");
        d.finishButton()->click();
    }));
    // The reference u points into the slot, so it shows the second store without being fetched
    // again. The volume is now 1 * 1 * 1, which gives 23 / 1 = 23.
    EXPECT_EQ(u.unitWeights[0], 23.0);
    EXPECT_EQ(u.unitWeights[1], 12.9);
    EXPECT_EQ(ds.blocks.BlockCount, 1);
}

TEST_F(RectangleBlockDialogTest, CancelAndTheCloseBoxStoreNothing) {
    // Stores a valid block first, so that the passes below have one to edit and a table that is
    // not empty.
    EXPECT_TRUE(run(true, true, [](RectangleBlockDialog& d) {
        d.rectangleBox(4)->setText("3");
        d.rectangleBox(5)->setText("3");
        d.finishButton()->click();
    }));
    // A copy of the whole table, so that a change to another slot or to the block count would show
    // as well as one to the edited block.
    const auto before = std::make_unique<BlockTable>(ds.blocks);
    for (bool adding : {true, false})
        for (bool closeBox : {false, true}) {
            // Adding uses slot 1, the next one after the stored block; editing reopens slot 0.
            const int slot = adding ? 1 : 0;
            test::whenShown<RectangleBlockDialog>([closeBox](RectangleBlockDialog& d) {
                // Both values differ from the stored ones, so a store by mistake could not pass
                // unnoticed.
                d.rectangleBox(4)->setText("7");
                d.rectangleBox(6)->setText("7");
                if (closeBox)
                    d.close();
                else
                    d.cancelButton()->click();
            });
            EXPECT_FALSE(editRectangleBlock(parent.get(), ds, slot, adding, true, notifier));
            EXPECT_TRUE(ds.blocks == *before) << adding << closeBox;
        }
}

}  // namespace
}  // namespace design
