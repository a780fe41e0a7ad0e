// FrmBlkNin offscreen: the vertex grid typed with the keyboard and the picture it draws, the
// pointer's read-out, the presets, the conversion to absolute coordinates, the checks of
// "終了", the store by the opener, and "取消" and the close box storing nothing.
#include "design/blocks/arbitrary_block_dialog.h"

#include "design/blocks/arbitrary_test_support.h"
#include "design/shell/installation.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

// Each test drives the real dialog: a lambda is registered first, the editor is then opened over
// the fixture's data set, and the lambda types, clicks and checks while the dialog is up. Control
// comes back once the lambda ends the dialog, with true when the block was stored and false when
// it was dropped. The checks after that read the block table and the recorded message boxes. Those
// boxes pile up through a test, and scripted answers must be set before the click that asks for
// them.
std::string s(const QString& q) { return q.toStdString(); }

using test::key;
using test::typeCell;
using test::typeText;

// Types the vertices from row 1 down, because row 0 holds the headings. Rows already filled are
// overwritten, and rows below the last typed one stay as they were.
void typeVertices(EditGrid* grid, const std::vector<std::pair<const char*, const char*>>& vertices) {
    int row = 1;
    for (auto [x, y] : vertices) {
        typeCell(grid, row, 1, QString::fromUtf8(x));
        typeCell(grid, row, 2, QString::fromUtf8(y));
        ++row;
    }
}

bool whiteNear(const QImage& image, int xTwips, int yTwips) {
    // A pixel is 15 twips and the division truncates: 4536 / 15 = 302.4 gives 302. The 3 x 3
    // search around it absorbs that rounding, so a line drawn one pixel off still counts.
    const int px = xTwips / 15, py = yTwips / 15;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(px + dx, py + dy) && image.pixel(px + dx, py + dy) == qRgb(255, 255, 255)) return true;
    return false;
}

class ArbitraryBlockDialogTest : public test::PageTest {
protected:
    // The action has to be registered before the editor opens, since the call that opens it
    // returns only when the dialog is done. The result is the editor's own: true for stored, false
    // for cancelled.
    template <class F>
    bool run(int slot, bool adding, F act) {
        test::whenShown<ArbitraryBlockDialog>(act);
        return editArbitraryBlock(parent.get(), ds, slot, adding, notifier);
    }
    // The boxes of all runs in one test, oldest first, so an index counts from the start of the
    // test and not from the latest run.
    const std::vector<platform::MessageBoxRequest>& boxes() const { return notifier.boxes.shown; }
};

TEST_F(ArbitraryBlockDialogTest, TheGridDrawsThePolygonAndThePointerReadsIt) {
    ds.blocks.BlockCount = 2;
    EXPECT_FALSE(run(2, true, [](ArbitraryBlockDialog& d) {
        EXPECT_EQ(s(d.windowTitle()), "任意形状ブロックの詳細設定");
        EXPECT_EQ(d.letterList()->currentText(), "C") << "two blocks in use";
        EXPECT_EQ(d.classList()->currentIndex(), -1);
        EXPECT_EQ(s(d.box(6)->text()), "1.000");
        EXPECT_EQ(s(d.box(1)->text()), "0.000");
        // The heading row and 100 vertex rows.
        EXPECT_EQ(d.grid()->rowCount(), 101);
        EXPECT_EQ(s(d.grid()->text(0, 1)), "X");
        EXPECT_EQ(s(d.grid()->text(1, 1)), "0.000") << "one vertex at (0, 0)";
        typeVertices(d.grid(), {{"0", "0"}, {"10", "0"}, {"10", "5"}, {"0", "5"}});
        EXPECT_EQ(s(d.grid()->text(4, 0)), "4") << "a row the user added is numbered";
        // The polygon's corners (0, 0) at (648, 4536) twips and (10, 5) at (5832, 1944): its
        // edges in white; the middle of the square stays black.
        const QImage image = d.picture()->image();
        // The width of 10 m is the larger extent and sets the scale: 0.8 * 6480 / 10 = 518.4 twips
        // per metre.
        EXPECT_DOUBLE_EQ(d.picture()->view().scale, 518.4);
        EXPECT_TRUE(whiteNear(image, 648, 4536));
        EXPECT_TRUE(whiteNear(image, 3240, 4536)) << "the bottom edge";
        EXPECT_TRUE(whiteNear(image, 3240, 1944)) << "the top edge";
        EXPECT_TRUE(whiteNear(image, 5832, 3240)) << "the right edge";
        // This is the centre (5, 2.5). The grid line x = 5 runs through it, so the check also
        // shows that grid lines are not mistaken for white edges.
        EXPECT_FALSE(whiteNear(image, 3240, 3240));
        // The pointer at pixel (100, 100), 1500 twips: x = 1500 / 518.4 - 1.25 = 1.64,
        // y = 8.75 - 1500 / 518.4 = 5.86.
        const QPointF at(100, 100);
        // The event carries widget pixels, not twips; the dialog has to convert them before the
        // read-out is made.
        QMouseEvent move(QEvent::MouseMove, at, d.picture()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(d.picture(), &move);
        EXPECT_EQ(s(d.picture()->readout()->text()), "(1.64,5.86)");
        d.cancelButton()->click();
    }));
}

// A length below 0.0001 shows, once its box is left, the 1.000 that the block keeps, and the
// length check reads what the boxes show: a weight length of 5 beside a per-metre length of 0
// (kept as 1.0) asks first; a weight length of 0 (kept as 1.0) beside 1 does not.
TEST_F(ArbitraryBlockDialogTest, TheWeightLengthConfirmationAndTheStore) {
    // Selecting all makes the typed text replace the old value, and Tab leaves the box, which is
    // what turns the text into its three-decimal form.
    auto enter = [](QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        typeText(box, text);
        key(box, Qt::Key_Tab);
    };
    // The vertices go in counter-clockwise on purpose, so that a store also has to reverse them.
    auto fill = [&](ArbitraryBlockDialog& d) {
        typeVertices(d.grid(), {{"0", "0"}, {"10", "0"}, {"10", "5"}, {"0", "5"}});
        d.presetButton(1)->click();  // "鉄筋C"
        enter(d.box(6), "5");
        enter(d.box(7), "0");
        EXPECT_EQ(s(d.box(6)->text()), "5.000");
        EXPECT_EQ(s(d.box(7)->text()), "1.000");
    };
    // Cancel in the confirmation: back in the dialog; the dialog cancelled: nothing stored.
    notifier.boxes.scripted = {platform::Answer::Cancel};
    EXPECT_FALSE(run(0, true, [&](ArbitraryBlockDialog& d) {
        fill(d);
        d.finishButton()->click();
        EXPECT_TRUE(d.isVisible());
        d.cancelButton()->click();
    }));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].caption, "登録確認");
    EXPECT_EQ(boxes()[0].text,
              "[重量計算用延長]が設定されていますが、[m換算用延長]が1.0mとなっています。\nこのまま登録しますか？\n"
              "通常、[m換算用延長]は[重量計算用延長]と同じ値を設定します。");
    EXPECT_EQ(ds.blocks.slots[0].blockType, kBlockEmpty);
    EXPECT_EQ(ds.blocks.BlockCount, 0);
    // OK: stored with the lengths shown, clockwise, after the box that says so.
    notifier.boxes.scripted = {platform::Answer::Ok};
    EXPECT_TRUE(run(0, true, [&](ArbitraryBlockDialog& d) {
        fill(d);
        d.finishButton()->click();
    }));
    // Counted over both runs: the confirmation that was cancelled, the one answered with OK, then
    // the notice about the order.
    ASSERT_EQ(boxes().size(), 3u);
    EXPECT_EQ(boxes()[2].text, "入力順が左回りになっています。\n右回りに変換します。");
    // A reference into the table, not a copy: the checks after the next run read the newly stored
    // values through it.
    const PolygonBlockPart& p = ds.blocks.slots[0].polygon;
    EXPECT_EQ(ds.blocks.slots[0].blockType, kBlockArbitrary);
    EXPECT_EQ(ds.blocks.BlockCount, 1);
    EXPECT_EQ(p.weightLength, 5.0);
    EXPECT_EQ(p.mEquivalentLength, 1.0);
    EXPECT_EQ(p.unitWeights[0], 24);
    EXPECT_EQ(p.unitWeights[1], 13.9);
    EXPECT_EQ(p.materialClass, 0);
    EXPECT_EQ(p.vertexCount, 4);
    // The first vertex keeps its place and the others are reversed: typed (0,0), (10,0), (10,5),
    // (0,5), stored (0,0), (0,5), (10,5), (10,0).
    const double x[4] = {0, 0, 10, 10}, y[4] = {0, 5, 5, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(p.vertexX[static_cast<std::size_t>(k)], x[k]) << k;
        EXPECT_EQ(p.vertexY[static_cast<std::size_t>(k)], y[k]) << k;
    }
    // The label stands at the mean of the vertices: (0 + 0 + 10 + 10) / 4 = 5 and (0 + 5 + 5 + 0)
    // / 4 = 2.5, with the placement at zero.
    EXPECT_EQ(p.labelX, 5);
    EXPECT_EQ(p.labelY, 2.5);
    // A weight length of 0 shows the 1.000 it is kept as: nothing to confirm.
    EXPECT_TRUE(run(0, false, [&](ArbitraryBlockDialog& d) {
        enter(d.box(6), "0");
        enter(d.box(7), "-2");
        EXPECT_EQ(s(d.box(6)->text()), "1.000");
        EXPECT_EQ(s(d.box(7)->text()), "1.000");
        d.finishButton()->click();
    }));
    // The first three boxes belong to the earlier runs, so only later ones are searched.
    for (std::size_t i = 3; i < boxes().size(); ++i) EXPECT_NE(boxes()[i].caption, "登録確認");
    EXPECT_EQ(p.weightLength, 1.0);
    EXPECT_EQ(p.mEquivalentLength, 1.0);
}

// The placement takes 7 characters as typed: one of 8 read from a data file shows whole and
// "終了" stores it as it was.
TEST_F(ArbitraryBlockDialogTest, APlacementLongerThanItsBoxTakesIsShownAndKept) {
    EXPECT_TRUE(run(0, true, [&](ArbitraryBlockDialog& d) {
        typeVertices(d.grid(), {{"0", "0"}, {"0", "5"}, {"10", "5"}, {"10", "0"}});
        d.presetButton(1)->click();
        d.finishButton()->click();
    }));
    // Written straight into the record, as eight characters could not be typed into the box.
    ds.blocks.slots[0].polygon.placementX = -123.456;
    EXPECT_TRUE(run(0, false, [](ArbitraryBlockDialog& d) {
        EXPECT_EQ(s(d.box(4)->text()), "-123.456");
        d.finishButton()->click();
    }));
    EXPECT_EQ(ds.blocks.slots[0].polygon.placementX, -123.456);
}

TEST_F(ArbitraryBlockDialogTest, ConversionToAbsoluteCoordinates) {
    EXPECT_FALSE(run(0, true, [this](ArbitraryBlockDialog& d) {
        typeVertices(d.grid(), {{"0", "0"}, {"2", "0"}, {"2", "1.25"}});
        d.box(4)->setText("1");
        d.box(5)->setText("5.5");
        notifier.boxes.scripted = {platform::Answer::No};
        d.convertButton()->click();
        EXPECT_EQ(s(d.grid()->text(2, 1)), "2") << "No changes nothing";
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].caption, "座標値変換");
        EXPECT_EQ(boxes()[0].text, "構成点座標を絶対座標値に変換しますか？");
        EXPECT_EQ(boxes()[0].buttons, platform::Buttons::YesNo);
        notifier.boxes.scripted = {platform::Answer::Yes};
        d.convertButton()->click();
        // The placement is added to each vertex: 2 + 1 = 3 and 1.25 + 5.5 = 6.75. It then returns
        // to zero, so the block stays where it was and a second conversion would move nothing.
        EXPECT_EQ(s(d.grid()->text(2, 1)), "3.000");
        EXPECT_EQ(s(d.grid()->text(3, 2)), "6.750");
        EXPECT_EQ(s(d.box(4)->text()), "0.000");
        EXPECT_EQ(s(d.box(5)->text()), "0.000");
        // The sum of the limits is twice the centre: x now runs from 1 to 3, so the centre is 2
        // and the sum 4.
        EXPECT_DOUBLE_EQ(d.picture()->view().minX + d.picture()->view().maxX, 4) << "the view follows: centre x 2";
        d.cancelButton()->click();
    }));
}

TEST_F(ArbitraryBlockDialogTest, NoVertexIsRefused) {
    EXPECT_TRUE(run(0, true, [this](ArbitraryBlockDialog& d) {
        // The new block starts with one vertex, so that row must be selected and deleted to reach
        // an empty grid.
        d.grid()->setCurrentIndex(d.grid()->model()->index(1, 1));
        d.grid()->selectRow(1);
        key(d.grid(), Qt::Key_Delete);
        EXPECT_EQ(d.grid()->dataRowCount(), 0);
        d.finishButton()->click();
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, kNoVertexText);
        EXPECT_TRUE(d.isVisible());
        // The refusal leaves the dialog usable: three clockwise vertices typed into the same one
        // are then stored, hence the true result of the run.
        typeVertices(d.grid(), {{"0", "0"}, {"0", "1"}, {"1", "1"}});
        d.finishButton()->click();
    }));
    EXPECT_EQ(ds.blocks.slots[0].polygon.vertexCount, 3);
}

TEST_F(ArbitraryBlockDialogTest, CancelAndTheCloseBoxStoreNothing) {
    EXPECT_TRUE(run(0, true, [](ArbitraryBlockDialog& d) {
        typeVertices(d.grid(), {{"0", "0"}, {"0", "1"}, {"1", "1"}});
        d.finishButton()->click();
    }));
    // A copy of the whole table, so a stray change to the count, a letter or another slot would
    // show too, not just one to the edited block.
    const auto before = std::make_unique<BlockTable>(ds.blocks);
    for (bool adding : {true, false})
        for (bool closeBox : {false, true}) {
            // Both a vertex and the placement are changed before leaving, so an early write of
            // either would be caught.
            test::whenShown<ArbitraryBlockDialog>([closeBox](ArbitraryBlockDialog& d) {
                typeVertices(d.grid(), {{"5", "5"}});
                d.box(4)->setText("7");
                if (closeBox)
                    d.close();
                else
                    d.cancelButton()->click();
            });
            // Adding uses slot 1, the next free one after the block stored above; editing uses
            // slot 0.
            EXPECT_FALSE(editArbitraryBlock(parent.get(), ds, adding ? 1 : 0, adding, notifier));
            EXPECT_TRUE(ds.blocks == *before) << adding << closeBox;
        }
}

TEST_F(ArbitraryBlockDialogTest, ABlockOfMoreThanAHundredVerticesIsToldAndCut) {
    BlockRecord& b = ds.blocks.slots[0];
    b.blockType = kBlockArbitrary;
    b.polygon.vertexCount = 101;
    for (int k = 0; k < 101; ++k) {
        b.polygon.vertexX[static_cast<std::size_t>(k)] = k;
        // Only the first vertex lies at y = 0, so the lowest point is unique and the list runs
        // clockwise, also after the cut to 100; the store has no reason to reorder it.
        b.polygon.vertexY[static_cast<std::size_t>(k)] = k == 0 ? 0 : 1;
    }
    ds.blocks.BlockCount = 1;
    // "取消" keeps it whole.
    EXPECT_FALSE(run(0, false, [](ArbitraryBlockDialog& d) {
        EXPECT_EQ(d.grid()->dataRowCount(), 100);
        d.cancelButton()->click();
    }));
    // The notice comes on opening, before anything is pressed, so it is the first box even though
    // this run is cancelled.
    ASSERT_GE(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, kTooManyVerticesText);
    EXPECT_EQ(b.polygon.vertexCount, 101);
    EXPECT_TRUE(run(0, false, [](ArbitraryBlockDialog& d) { d.finishButton()->click(); }));
    EXPECT_EQ(b.polygon.vertexCount, 100);
    // Index 100 is the 101st vertex: the store also resets the entry beyond the new count instead
    // of leaving the old coordinate there.
    EXPECT_EQ(b.polygon.vertexX[100], kUnsetCoordinate);
}

}  // namespace
}  // namespace design
