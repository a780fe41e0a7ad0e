// FrmBlkKsnSL offscreen: its 40 boxes, the rewrite of a box on leaving it, "終了" writing the
// four records of the buffer it is handed, and "取消" and the close box writing nothing.
#include "design/blocks/slit_shape_dialog.h"

#include "design/blocks/caisson_editing.h"

#include "design/shell/page_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace design {
namespace {

std::string s(const QString& q) { return q.toStdString(); }

class SlitShapeDialogTest : public test::PageTest {
protected:
    // The buffer's spare record holds what no dialog shows.
    SlitRecords buffer() {
        SlitRecords r{};
        r[1].openingHeight = 1.25;  // inside side wall, column 0
        r[1].present = 1;
        r[2].depthFromTop = 5;
        r[2].openingWidths[3] = 2;
        r[2].present = 1;
        return r;
    }
    // Types a text into a box as the user does: the focus in, the text, the focus to the
    // next box.
    static void type(SlitShapeDialog& d, int i, const char* text) {
        d.box(i)->setFocus();
        QApplication::processEvents();
        d.box(i)->setText(QString::fromUtf8(text));
        d.box(i == 0 ? 1 : 0)->setFocus();
        QApplication::processEvents();
    }
};

TEST_F(SlitShapeDialogTest, BoxesHeadingsAndLetters) {
    SlitShapeDialog d(parent.get(), buffer());
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(s(d.windowTitle()), "スリット形状");
    EXPECT_EQ(s(d.box(1)->text()), "1.250");
    EXPECT_EQ(s(d.box(0)->text()), "0.000");
    for (int i = 0; i < kSlitBoxes; ++i) EXPECT_NE(s(d.box(i)->text()), "5.000") << "the spare record is not shown";
    EXPECT_EQ(d.box(39)->x(), 10320 / 15);
    EXPECT_EQ(d.box(39)->y(), (1320 + 300 * 7) / 15);
    EXPECT_EQ(s(d.findChild<QLabel*>("Label2_2")->text()), "側壁港外側");
    // The letters: "a", "b", "c1" .. "c8", then "d" .. "f8", "g" .. "i8".
    EXPECT_EQ(s(d.findChild<QLabel*>("Label1_4")->text()), "a");
    EXPECT_EQ(s(d.findChild<QLabel*>("Label1_6")->text()), "c1");
    EXPECT_EQ(s(d.findChild<QLabel*>("Label1_33")->text()), "i8");
    EXPECT_EQ(s(d.finishButton()->text()), "終了");
    EXPECT_EQ(s(d.cancelButton()->text()), "取消");
}

TEST_F(SlitShapeDialogTest, BoxesAreRewrittenWhenLeftOnlyWhenTheyHoldANumber) {
    SlitShapeDialog d(parent.get(), buffer());
    d.show();
    d.activateWindow();
    QApplication::processEvents();
    const std::pair<const char*, const char*> cases[] = {
        {"0.0004", "0.000"}, {"0.0016", "0.002"}, {"1.5m", "1.5m"}, {"abc", "abc"}, {"", ""}, {"-2", "-2.000"}};
    for (auto [typed, shown] : cases) {
        type(d, 11, typed);
        EXPECT_EQ(s(d.box(11)->text()), shown) << typed;
    }
    d.box(3)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(s(d.box(3)->selectedText()), "0.000") << "the whole text is selected on focus";
}

TEST_F(SlitShapeDialogTest, FinishWritesFourRecordsAndCancelNothing) {
    const SlitRecords before = buffer();
    // "取消" and the close box after typing: the buffer stays.
    for (bool closeBox : {false, true}) {
        SlitRecords b = before;
        test::whenShown<SlitShapeDialog>([closeBox](SlitShapeDialog& d) {
            d.box(1)->setText("9");
            if (closeBox)
                d.close();
            else
                d.cancelButton()->click();
        });
        EXPECT_FALSE(editSlitShapes(parent.get(), b));
        EXPECT_TRUE(b == before) << (closeBox ? "close box" : "取消");
    }
    // "終了": a height of 0.0004 still being typed is rewritten "0.000" first and leaves the
    // record unused; 0.001 sets it; "1.5m" is stored as 1.5 and letters as 0.
    SlitRecords b = before;
    test::whenShown<SlitShapeDialog>([](SlitShapeDialog& d) {
        d.activateWindow();
        d.box(1)->setText("0");
        d.box(11)->setText("0.001");
        d.box(22)->setText("1.5");
        d.box(30)->setText("abc");
        d.box(31)->setFocus();
        QApplication::processEvents();
        d.box(31)->setText("0.0004");
        d.finishButton()->click();
    });
    EXPECT_TRUE(editSlitShapes(parent.get(), b));
    EXPECT_EQ(b[1].present, 0) << "inside side wall: all zero now";
    EXPECT_EQ(b[1].openingHeight, 0);
    EXPECT_EQ(b[3].present, 1) << "partition across: height 0.001";
    EXPECT_EQ(b[3].openingHeight, 0.001);
    EXPECT_EQ(b[0].present, 1) << "outside side wall: width of cell 1";
    EXPECT_EQ(b[0].openingWidths[0], 1.5);
    EXPECT_EQ(b[4].depthFromTop, 0) << "side wall across: letters";
    EXPECT_EQ(b[4].present, 0) << "0.0004 became 0.000 before the click";
    EXPECT_EQ(b[4].openingHeight, 0);
    EXPECT_TRUE(b[2] == before[2]) << "the spare record is never touched";

    // Reopened: each box shows its stored value.
    SlitShapeDialog again(parent.get(), b);
    EXPECT_EQ(s(again.box(11)->text()), "0.001");
    EXPECT_EQ(s(again.box(22)->text()), "1.500");
}

// The caisson editor's buffer names its records: the dialog's columns land in the right ones.
TEST_F(SlitShapeDialogTest, EditorBufferGetsEachColumnInItsRecord) {
    SlitEditBuffer b;
    b.spareSlit.depthFromTop = 7;
    test::whenShown<SlitShapeDialog>([](SlitShapeDialog& d) {
        d.box(1)->setText("1.1");   // column 0: inside side wall, opening height
        d.box(11)->setText("2.2");  // column 1: partition across
        d.box(21)->setText("3.3");  // column 2: outside side wall
        d.box(31)->setText("4.4");  // column 3: side wall across
        d.finishButton()->click();
    });
    EXPECT_TRUE(editSlitShapes(parent.get(), b));
    EXPECT_EQ(b.insideWallSlit.openingHeight, 1.1);
    EXPECT_EQ(b.transversePartitionSlit.openingHeight, 2.2);
    EXPECT_EQ(b.outsideWallSlit.openingHeight, 3.3);
    EXPECT_EQ(b.transverseSideWallSlit.openingHeight, 4.4);
    EXPECT_EQ(b.spareSlit.depthFromTop, 7);

    const SlitEditBuffer before = b;
    test::whenShown<SlitShapeDialog>([](SlitShapeDialog& d) {
        d.box(1)->setText("9");
        d.cancelButton()->click();
    });
    EXPECT_FALSE(editSlitShapes(parent.get(), b));
    EXPECT_TRUE(b == before);
}

}  // namespace
}  // namespace design
