// The layer-volume block editor and its library browser driven offscreen, on shape files
// written by the test and on copies of testdata/shapes: the list and its rows, the preview,
// the folder changes, the defaults, the choice of a shape, "登録" and the ways to cancel.
#include "design/blocks/layered_block_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <tuple>

#include "design/blocks/shape_test_support.h"
#include "design/drawing/canvas.h"
#include "design/model/fixedtext.h"
#include "design/shell/page_test_support.h"

namespace design {
namespace {

namespace fs = std::filesystem;
using form::u;

// Drives the editor and its browser without a user, over a fresh temporary shape folder for each
// test. SetUp fills that folder with four files the browser should list and two it should leave
// out, and points the data set at it. Since both dialogs block in exec(), a test first registers
// with whenShown what to do in the dialog and only then makes the call that opens it. Results are
// checked in the controls, in the texts of the recorded message boxes and by comparing whole data
// sets before and after.
class LayeredBlockDialogTest : public test::PageTest {
protected:
    void SetUp() override {
        test::PageTest::SetUp();
        // The closing separator matches what the browser writes when it takes over a folder.
        // Opening the browser on this folder therefore leaves the data set equal to a copy made
        // before.
        ds.working.ShapeFolder = library.path().string() + "/";
        ds.working.ProgramFolder = programFolder.path().string();
        for (const char* name : {"SHAPEV0", "SHAPEV1", "SHAPEV2"})
            fs::copy_file(fs::path(KZ_SOURCE_DIR) / "testdata" / "shapes" / (std::string(name) + ".CSV"),
                          library.path() / (std::string(name) + ".CSV"));
        // The lower-case name and extension show that neither hides a file, and that capitals sort
        // first: this one comes after SHAPEV2, in row 3.
        test::writeShapeFile(library.path(), "box", {"形状一"}, "csv");
        test::ShapeSpec other{"他"};
        // The extension fits but the marker in the file does not, so the browser has to look
        // inside the file to leave it out.
        other.marker = "#他の形状002";
        test::writeShapeFile(library.path(), "OTHER", other);
        // A valid shape whose name starts with a dot: it is left out for its name alone.
        test::writeShapeFile(library.path(), ".hidden", {"隠し"}, "csv");
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : notifier.boxes.shown) out.push_back(b.text);
        return out;
    }
    test::TempFolder library, programFolder;
};

// The width is counted with two bytes for a full-width character, so ten of them fill the 20 bytes
// of the name. An eleventh is not cut off but pushes the rest along: 87 + 2 = 89.
TEST(ShapeLibrary, RowsOfEightySevenBytes) {
    BlockShape s;
    s.name = "試験形状Ｃ";
    s.kind = "直立消波";
    s.width = 2;
    s.height = 3;
    s.depth = 1.5;
    s.volume = 5.25;
    s.centroidX = 1;
    s.centroidY = -1.2;
    std::string row = shapeRowText(s);
    EXPECT_EQ(row, "試験形状Ｃ           直立消波           2.000   3.000   1.500     5.250   1.000  -1.200");
    // textByteLength is used and not size(), because the strings are UTF-8, where each of these
    // full-width characters takes three bytes.
    EXPECT_EQ(textByteLength(row), 87);
    std::string heading = kShapeListHeading;
    EXPECT_EQ(textByteLength(heading), 87);
    // Ten full-width characters fill the name exactly; an eleventh shifts the row.
    s.name = "ＡＢＣＤＥＦＧＨＩＪ";
    row = shapeRowText(s);
    EXPECT_EQ(textByteLength(row), 87);
    s.name += "Ｋ";
    row = shapeRowText(s);
    EXPECT_EQ(textByteLength(row), 89);
}

TEST(ShapeLibrary, PreviewPlaceAndLines) {
    // 4095 x 2115 twips, B 2, H 1: min(4095 / 3, 2115 / 2) = 1057.5 twips a metre;
    // left = 1 - 4095 / 2115 = -0.936, top = 0.5 + 1 = 1.5.
    const auto p = previewPlace(2, 1, 4095, 2115);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->scale, 1057.5);
    EXPECT_NEAR(p->left, -0.936, 0.0005);
    EXPECT_DOUBLE_EQ(p->top, 1.5);
    // The scale divides by the size plus 1 m. A width of -1 makes that zero and a height of -1.5
    // makes it -0.5, so neither gives a usable scale and no place is returned.
    EXPECT_FALSE(previewPlace(-1, 1, 4095, 2115));
    EXPECT_FALSE(previewPlace(2, -1.5, 4095, 2115));

    BlockShape s;
    s.width = 2;
    s.height = 1;
    // Points and segments count from 1 and element 0 is a filler. The points are (0,0), (0,1) and
    // (2,1); the segments run 1 to 2, 2 to 3 and 0 to 1.
    s.pointCount = 3;
    s.pointX = {0, 0, 0, 2};
    s.pointY = {0, 0, 1, 1};
    s.segmentCount = 3;
    s.segmentStart = {0, 1, 2, 0};
    s.segmentEnd = {0, 2, 3, 1};
    s.segmentKind = {0, 0, 2, 0};  // the third names vertex 0: left out
    RecordingCanvas c(4095, 2115);
    drawShapePreview(c, s);
    const auto lines = c.lines();
    ASSERT_EQ(lines.size(), 2u);
    // x of 0 m: 0.936 x 1057.5 = 990 (a hair either side before it is cut down); y of 0 m:
    // 1.5 x 1057.5 = 1586.25 -> 1586, of 1 m: 528.75 -> 528; x of 2 m: 990 + 2115 = 3105.
    EXPECT_NEAR(lines[0].x1, 990, 1);
    EXPECT_EQ(lines[0].y1, 1586);
    EXPECT_EQ(lines[0].y2, 528);
    EXPECT_EQ(lines[0].style, PenStyle::Solid);
    EXPECT_NEAR(lines[1].x2, 3105, 1);
    EXPECT_EQ(lines[1].style, PenStyle::Dotted);
    EXPECT_EQ(lines[1].colour, (Rgb{255, 255, 255}));
    // The second line was dotted, so this checks that the pen is put back to solid for whatever is
    // drawn next.
    EXPECT_EQ(c.penStyle(), PenStyle::Solid);
}

TEST_F(LayeredBlockDialogTest, BrowserListsTheShapeFilesSortedAndChoosesOne) {
    ShapeBrowserDialog b(parent.get(), ds, notifier);
    std::vector<std::string> stems;
    for (const auto& l : b.listed()) stems.push_back(l.stem);
    EXPECT_EQ(stems, (std::vector<std::string>{"SHAPEV0", "SHAPEV1", "SHAPEV2", "box"}));
    ASSERT_EQ(b.shapeList()->count(), 4);
    EXPECT_EQ(b.shapeList()->currentRow(), 0);
    EXPECT_EQ(b.fileLabel()->text(), "SHAPEV0");
    // The list row and the entry in listed() share one index; a choice by row number depends on
    // that.
    EXPECT_EQ(b.shapeList()->item(3)->text().toStdString(), shapeRowText(b.listed()[3].shape));
    // Moving the current row by code works like a click: the label follows, and the button then
    // chooses the file of that row.
    b.shapeList()->setCurrentRow(2);
    EXPECT_EQ(b.fileLabel()->text(), "SHAPEV2");
    b.chooseButton()->click();
    EXPECT_EQ(b.result(), QDialog::Accepted);
    EXPECT_EQ(b.chosenName(), "SHAPEV2");

    ShapeBrowserDialog c(parent.get(), ds, notifier);
    c.findChild<QPushButton*>("Command1_1")->click();
    EXPECT_EQ(c.chosenName(), "");
    ShapeBrowserDialog d(parent.get(), ds, notifier);
    // The button has already set the name when done() is called again with Rejected. The name must
    // be emptied then, or a cancelled browser would hand over a choice.
    d.chooseButton()->click();
    d.done(QDialog::Rejected);  // the close box
    EXPECT_EQ(d.chosenName(), "");
}

TEST_F(LayeredBlockDialogTest, BrowserFolderChanges) {
    ShapeBrowserDialog b(parent.get(), ds, notifier);
    // An empty folder: no row, no choice; the label keeps the last file.
    test::TempFolder empty;
    ASSERT_TRUE(b.showFolder(QString::fromStdString(empty.path().string())));
    EXPECT_EQ(b.shapeList()->count(), 0);
    EXPECT_FALSE(b.chooseButton()->isEnabled());
    EXPECT_EQ(b.fileLabel()->text(), "SHAPEV0");
    // The folder is taken over as soon as it is shown, without the choose button, and gets its
    // closing separator.
    EXPECT_EQ(ds.working.ShapeFolder, empty.path().string() + "/");
    // A folder that cannot be read: the box, and nothing changes.
    EXPECT_FALSE(b.showFolder(QString::fromStdString((empty.path() / "gone").string())));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"デバイスが準備されていません。"});
    EXPECT_EQ(notifier.boxes.shown[0].caption, "Error");
    EXPECT_EQ(ds.working.ShapeFolder, empty.path().string() + "/");
    ASSERT_TRUE(b.showFolder("/"));
    EXPECT_EQ(ds.working.ShapeFolder, "/") << "a root keeps its single separator";

    // A saved folder that is gone: the program folder, without a box.
    test::writeShapeFile(programFolder.path(), "P", {"形状Ｐ"});
    ds.working.ShapeFolder = (empty.path() / "gone").string() + "/";
    ShapeBrowserDialog c(parent.get(), ds, notifier);
    // The one box is still that of the unreadable folder above; opening on a missing saved folder
    // adds none.
    EXPECT_EQ(boxTexts().size(), 1u);
    ASSERT_EQ(c.listed().size(), 1u);
    EXPECT_EQ(c.listed()[0].stem, "P");
    EXPECT_EQ(ds.working.ShapeFolder, programFolder.path().string() + "/");
}

TEST_F(LayeredBlockDialogTest, ANewBlockChosenAndRegistered) {
    // One block is present in slot 0, so the new one goes to slot 1 and is offered the letter with
    // index 1, which is B.
    ds.blocks.BlockCount = 1;
    ds.blocks.slots[0].blockType = kBlockRectangle;
    LayeredBlockDialog d(parent.get(), ds, notifier, 1, true);
    EXPECT_EQ(d.windowTitle(), u("直立消波ブロック"));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(d.shown(i)->text(), "0.000") << i;
    EXPECT_EQ(d.box(1)->text(), "0.000");
    EXPECT_EQ(d.box(3)->text(), "22.600");
    EXPECT_EQ(d.box(4)->text(), "12.500");
    EXPECT_TRUE(d.findChild<QRadioButton*>("Opt_SHB_0")->isChecked());
    EXPECT_EQ(d.letterList()->currentText(), "B");
    EXPECT_EQ(d.classList()->currentText(), u("ＷNC"));

    // "登録" without a shape is refused and the dialog stays.
    const DataSet before = ds;
    d.registerBlock();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"形状が選択されていません。"});
    EXPECT_NE(d.result(), QDialog::Accepted);
    // The whole data set is compared, so a raised block count or a shape left in the table would
    // show up here too.
    EXPECT_EQ(ds, before);

    // Row 3 is box.csv, the last in the sorted list. The action has to be registered before
    // chooseShape, which does not return until the browser is closed.
    test::whenShown<ShapeBrowserDialog>([](ShapeBrowserDialog& b) {
        b.shapeList()->setCurrentRow(3);
        b.chooseButton()->click();
    });
    d.chooseShape();
    EXPECT_EQ(d.box(0)->text(), u("形状一"));
    EXPECT_EQ(d.shown(0)->text(), "1.500");
    EXPECT_EQ(d.shown(1)->text(), "2.000");
    EXPECT_EQ(d.shown(4)->text(), "0.500");
    // A later choice ended by "取   消" keeps the shown one.
    test::whenShown<ShapeBrowserDialog>([](ShapeBrowserDialog& b) { b.reject(); });
    d.chooseShape();
    EXPECT_EQ(d.chosenShape(), "box");
    EXPECT_EQ(d.shown(0)->text(), "1.500");

    // A weight other than 22.6 tells the two apart: the entered 24 is stored as γ while the block
    // weight still comes from 22.6.
    d.box(3)->setText("24.000");
    d.findChild<QRadioButton*>("Opt_SHB_1")->setChecked(true);
    // The text is set without the focus ever leaving the box, so it stays unformatted; storing has
    // to read a plain 5 as well as 5.000.
    d.box(1)->setText("5");
    d.registerBlock();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const LayeredBlockPart& b = ds.blocks.slots[1].layered;
    EXPECT_EQ(ds.blocks.slots[1].blockType, kBlockLayered);
    EXPECT_DOUBLE_EQ(b.actualWeight, 33.9) << "1.5 x 22.6 with γ 24";
    EXPECT_EQ(b.unitWeights[0], 24);
    EXPECT_DOUBLE_EQ(b.labelX, 6.5) << "right-facing: 5 + 2 - 0.5";
    EXPECT_EQ(ds.blocks.BlockCount, 2);
    EXPECT_EQ(ds.blocks.BlockLetterIndex[1], 1);
}

TEST_F(LayeredBlockDialogTest, AFileGoneBeforeRegisteringAndTheCancels) {
    const DataSet before = ds;
    // Closing by the window's close box after an edit has to count as a cancel, so
    // editLayeredBlock returns false and the typed placement is dropped.
    test::whenShown<LayeredBlockDialog>([](LayeredBlockDialog& d) {
        d.box(1)->setText("3");
        d.close();  // the close box
    });
    EXPECT_FALSE(editLayeredBlock(parent.get(), ds, notifier, 0, true));
    EXPECT_EQ(ds, before);
    {
        LayeredBlockDialog d(parent.get(), ds, notifier, 0, true);
        d.findChild<QPushButton*>("Cmd_SHB_1")->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    {
        LayeredBlockDialog d(parent.get(), ds, notifier, 0, true);
        d.box(1)->setText("3");
        d.close();
    }
    EXPECT_EQ(ds, before);
    LayeredBlockDialog d(parent.get(), ds, notifier, 0, true);
    // No row is set here: the browser opens with its first row current, so the button chooses
    // SHAPEV0.
    test::whenShown<ShapeBrowserDialog>([](ShapeBrowserDialog& b) { b.chooseButton()->click(); });
    d.chooseShape();
    EXPECT_EQ(d.chosenShape(), "SHAPEV0");
    // The file goes after the dialog has shown its values but before they are stored, which makes
    // the second read fail.
    fs::remove(library.path() / "SHAPEV0.CSV");
    d.registerBlock();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_NE(notifier.boxes.shown[0].text.find("SHAPEV0.CSV"), std::string::npos) << notifier.boxes.shown[0].text;
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // Storing fails only after work on the copy has begun, so this equality shows that nothing of
    // it reached the caller's data set.
    EXPECT_EQ(ds, before);
}

TEST_F(LayeredBlockDialogTest, BoxesFormatOnLeavingAndEnterMovesOn) {
    LayeredBlockDialog d(parent.get(), ds, notifier, 0, true);
    // Each row gives box, typed text and the text expected after leaving: an empty number box
    // becomes 0.000, while the name is not touched.
    for (auto [box, typed, shown] : std::vector<std::tuple<int, const char*, const char*>>{
             {1, "", "0.000"}, {2, "-1.5", "-1.500"}, {4, "13", "13.000"}, {0, "名", "名"}}) {
        QLineEdit* b = d.box(box);
        // The focus events are sent by hand, so the rules of the boxes run without the window
        // having to be active.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(b, &in);
        b->setText(u(typed));
        int returns = 0;
        QObject::connect(b, &QLineEdit::returnPressed, [&returns] { ++returns; });
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(b, &enter);
        EXPECT_EQ(returns, 0) << "Enter is taken for a Tab before the box sees it";
        // Enter by itself does not format the text; that happens only with the FocusOut sent
        // below.
        EXPECT_EQ(b->text(), u(typed));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(b, &out);
        EXPECT_EQ(b->text(), u(shown)) << typed;
    }
}

TEST_F(LayeredBlockDialogTest, AStoredBlockOpensWithItsValues) {
    // The block is stored through the rules and not through a dialog, so this test covers only the
    // way from the stored block to the controls.
    LayeredBlockEntry e = newLayeredBlockEntry(0);
    e.placementX = 1;
    e.facingRight = true;
    e.materialClass = 3;
    ASSERT_EQ(storeLayeredBlock(e, "SHAPEV2", ds, 0, true, true), LayeredStore::Stored);
    LayeredBlockDialog d(parent.get(), ds, notifier, 0, false);
    EXPECT_EQ(d.box(0)->text(), u("試験形状Ｃ"));
    EXPECT_EQ(d.shown(0)->text(), "5.250");
    // The stored centroid is 1 + 1 = 2, the placement plus the shape's own value; opening has to
    // take the placement off again.
    EXPECT_EQ(d.shown(4)->text(), "1.000") << "Gx from the placement";
    EXPECT_EQ(d.box(1)->text(), "1.000");
    EXPECT_TRUE(d.findChild<QRadioButton*>("Opt_SHB_1")->isChecked());
    EXPECT_EQ(d.classList()->currentIndex(), 3);
}

}  // namespace
}  // namespace design
