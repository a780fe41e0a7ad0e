// The caisson and cellular block editor driven offscreen: loading by kind and switch files,
// the field events, the layer grids, the checks with their boxes, the store and the cancel.
#include "design/blocks/caisson_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

#include "design/blocks/caisson_sketch.h"
#include "design/blocks/sketch_test_support.h"
#include "design/blocks/slit_shape_entry.h"
#include "design/drawing/canvas.h"
#include "design/pages/page_input_test_support.h"
#include "design/widgets/refusal_signal.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/shown_text_test_support.h"
#include "design/widgets/view_grid.h"

namespace design {
namespace {

using form::u;

// The tests open an editor over the fixture's block table and notifier, reach its widgets by
// object name, act on them and then read the texts, the colours, the recorded drawing or the table
// itself. A name that matches no widget gives a null pointer, so the names here must equal the
// editor's object names.
class CaissonEditorTest : public test::PageTest {
protected:
    // Opens the editor on a slot counted from 0. The cellular argument decides the kind of a new
    // block; for a changed one the stored record decides. The caller owns the editor although it
    // has a parent: Qt takes a deleted child off its parent's list, so it is not deleted twice.
    std::unique_ptr<CaissonEditor> open(int slot, bool adding, bool cellular, FeatureSwitches sw = {}) {
        auto e = std::make_unique<CaissonEditor>(parent.get(), ds, notifier, slot, adding, cellular, sw);
        return e;
    }
    static QLineEdit* edit(const CaissonEditor& e, const char* name) { return e.findChild<QLineEdit*>(name); }
    static QComboBox* combo(const CaissonEditor& e, const char* name) { return e.findChild<QComboBox*>(name); }
    static QLabel* label(const CaissonEditor& e, const char* name) { return e.findChild<QLabel*>(name); }
    static QWidget* widget(const CaissonEditor& e, const char* name) { return e.findChild<QWidget*>(name); }
    // Reads the texts in list order, so a comparison also finds a wrong order or a duplicate.
    static QStringList items(QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    // The user types into a box: it takes the focus, gets the text and loses the focus.
    static void type(QLineEdit* box, const QString& text) {
        // The events go straight to the box and are handled before sendEvent returns, so the
        // editor needs neither to be shown nor to have the real focus, and the results can be read
        // at once.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &in);
        // Setting the text alone does not count as leaving the box; the tests that call setText
        // directly rely on that to avoid the spreading and the leaving format.
        box->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
    // The colour is read from the label's palette, so the editor must colour its totals through
    // the palette for these checks to see it.
    static QColor colour(QLabel* l) { return l->palette().color(QPalette::WindowText); }
};

const QColor kBlue(0, 0, 255), kRed(255, 0, 0);

// ---------------------------------------------------------------------------------------
// Loading

TEST_F(CaissonEditorTest, ANewCaissonWithoutSwitchFiles) {
    auto e = open(0, true, false);
    EXPECT_EQ(e->windowTitle(), u("ケーソン詳細設定"));
    EXPECT_EQ(e->widthTwips(), 11100);
    // A pixel is 15 twips: 11100 / 15 = 740.
    EXPECT_EQ(e->width(), 740);
    EXPECT_EQ(items(combo(*e, "cbo_KS1_1")), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(items(combo(*e, "cbo_KS1_2")).size(), 8);
    EXPECT_EQ(edit(*e, "txt_KS1_1")->text(), "24.000");
    EXPECT_EQ(edit(*e, "txt_KS1_2")->text(), "13.900");
    EXPECT_EQ(combo(*e, "cbo_KS1_3")->currentText(), "A");
    // The text is checked in hidden boxes as well, since a box holds its text whether it is shown
    // or not.
    for (int i = 0; i < 32; ++i) EXPECT_EQ(e->dimensionBox(i)->text(), "0.000") << i;
    EXPECT_TRUE(widget(*e, "Frame1")->isHidden());
    EXPECT_TRUE(widget(*e, "Frame7")->isHidden());
    EXPECT_FALSE(e->dimensionBox(kDimBottomSlab)->isHidden());
    EXPECT_EQ(e->page(), 0);
    EXPECT_FALSE(widget(*e, "fra_fm2_0")->isHidden());
    EXPECT_TRUE(widget(*e, "fra_fm2_1")->isHidden());
}

// The unit weight's box is five characters wide, which no longer limits the typing: a longer
// number typed key by key is taken whole and shown in the box's format ("123456" never 12345).
TEST_F(CaissonEditorTest, ANumberLongerThanItsBoxIsTakenWhole) {
    auto e = open(0, true, false);
    // Here the real focus is moved with setFocus, which sends its events only in an active window;
    // hence the showing, the activation and the event processing first.
    e->show();
    e->activateWindow();
    QApplication::processEvents();
    QLineEdit* weight = edit(*e, "txt_KS1_1");
    // The box's leaving format has two decimals ("23.456" as 23.46).
    for (const auto& [typed, shown, kept] : {std::tuple{"123456", "123456.00", 123456.0},
                                             std::tuple{"23.456", "23.46", 23.46},
                                             std::tuple{"２４．５", "24.50", 24.5}}) {
        weight->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // With the old text selected, the first key replaces it instead of adding to it.
        weight->selectAll();
        for (const QChar ch : QString::fromUtf8(typed)) {
            // The character travels as the event's text and not as a key code, so the full-width
            // digits and point of the third case can be sent the same way.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(weight, &key);
        }
        EXPECT_EQ(weight->text().size(), QString::fromUtf8(typed).size()) << "every keystroke taken";
        // Moving on to the next box is what makes the first one format its text and hand over its
        // value.
        edit(*e, "txt_KS1_2")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(weight->text().toStdString(), shown);
        // The value kept is the rounded one that is shown: 23.456 is stored as 23.46, not with its
        // third decimal.
        EXPECT_EQ(e->input().unitWeightAbove, kept) << typed;
    }
}

TEST_F(CaissonEditorTest, ANewCaissonWithTheTopBandSwitchAndTheNextLetter) {
    // With two blocks present the new one goes into slot 2, the third, and so is offered the
    // letter C.
    ds.blocks.BlockCount = 2;
    FeatureSwitches sw;
    sw.caissonTopBand = true;
    auto e = open(2, true, false, sw);
    EXPECT_EQ(e->widthTwips(), 12000);
    EXPECT_FALSE(widget(*e, "Frame7")->isHidden());
    EXPECT_FALSE(widget(*e, "Frame8")->isHidden());
    // Positions are compared in pixels: 5820 / 15 = 388 and 7920 / 15 = 528.
    EXPECT_EQ(widget(*e, "Frame6")->x(), 5820 / 15);
    EXPECT_EQ(widget(*e, "Frame5")->x(), 5820 / 15);
    EXPECT_EQ(widget(*e, "Frame4")->x(), 7920 / 15);
    EXPECT_EQ(combo(*e, "cbo_KS1_3")->currentText(), "C");
}

TEST_F(CaissonEditorTest, ChangedCaissonWithNineRoomsAcrossAndACellularBlock) {
    BlockRecord& b = ds.blocks.slots[4];
    b.blockType = kBlockCaisson;
    // Nine across needs the list of ten even with no switch on, while three along leaves the other
    // list at eight; the two lists are sized separately.
    b.caisson.roomCountTransverse = 9;
    b.caisson.roomCountLongitudinal = 3;
    b.caisson.footingType = 5;
    auto e = open(4, false, true);  // the block's own kind counts
    EXPECT_FALSE(e->cellular());
    EXPECT_EQ(combo(*e, "cbo_KS1_1")->count(), 10);
    EXPECT_EQ(combo(*e, "cbo_KS1_1")->currentText(), "9");
    EXPECT_EQ(combo(*e, "cbo_KS1_2")->count(), 8);
    // The boxes follow the chosen count and not the length of the list: the ninth is shown, the
    // tenth hidden, though the list offers ten.
    EXPECT_FALSE(e->dimensionBox(kFirstRoomWidthBox + 8)->isHidden());
    EXPECT_TRUE(e->dimensionBox(kFirstRoomWidthBox + 9)->isHidden());
    EXPECT_TRUE(e->dimensionBox(kDimFootingHeight)->isHidden()) << "5.なし";

    // The same record is turned into a cellular block for a second editor. The first has been
    // checked by now, so the change does not touch its results.
    b.blockType = kBlockCellular;
    b.caisson.roomCountTransverse = 2;
    b.caisson.sideWallMode = 1;
    b.caisson.width = 10;
    b.caisson.sideWallThicknessTransverse = 0.5;
    b.caisson.partitionThicknessTransverse = 0.4;
    FeatureSwitches sw;
    // The switch is on to show that it does not lengthen a cellular block's list, which stays at
    // eight.
    sw.caissonRoomsUpTo10 = true;
    auto c = open(4, false, false, sw);
    EXPECT_EQ(c->windowTitle(), u("セルラー詳細設定"));
    EXPECT_TRUE(c->dimensionBox(kDimBottomSlab)->isHidden());
    EXPECT_EQ(combo(*c, "cbo_KS1_1")->count(), 8);
    EXPECT_FALSE(widget(*c, "Frame2")->isHidden());
    EXPECT_TRUE(widget(*c, "Frame1")->isHidden());
    // One side wall: 10 - 0.5 - 0.4 = 9.1.
    EXPECT_EQ(label(*c, "lbl_KS2A_10")->text(), "9.100");
    // Switches are handed over when an editor is made, so this one needs a new editor. The
    // temporary lives to the end of the statement, long enough for the question to its frame.
    sw.cellularSideWall = true;
    EXPECT_FALSE(widget(*open(4, false, false, sw), "Frame1")->isHidden());
}

TEST_F(CaissonEditorTest, TypingLimitsLeaveLoadedTextWhole) {
    ds.blocks.slots[0].blockType = kBlockCaisson;
    // Both texts are longer than usual typing: the width takes ten characters in its format and
    // the name has 19. QLineEdit's own maximum length would also cut text set by the program, so a
    // limit of that sort would fail here.
    ds.blocks.slots[0].caisson.width = 123456.5;
    ds.blocks.slots[0].caisson.name = "とても長いブロックの名前です、十六字超";
    auto e = open(0, false, false);
    EXPECT_EQ(e->dimensionBox(kDimWidth)->text(), "123456.500");
    EXPECT_EQ(edit(*e, "txt_KS1_0")->text(), u("とても長いブロックの名前です、十六字超"));
}

// ---------------------------------------------------------------------------------------
// Field events

TEST_F(CaissonEditorTest, AChangedDimensionSpreadsTheRoomsAndAnUnchangedOneDoesNot) {
    auto e = open(0, true, false);
    combo(*e, "cbo_KS1_1")->setCurrentIndex(3);  // 4 rooms
    type(e->dimensionBox(kDimSideWallAcross), "0.5");
    type(e->dimensionBox(kDimPartitionAcross), "0.25");
    // The width comes last, when the walls and the partition already have their sizes, so that
    // leaving it spreads the final free size.
    type(e->dimensionBox(kDimWidth), "12");
    // 12 - 1 - 0.75 = 10.25 over four rooms: 2.563 three times and 2.561.
    EXPECT_EQ(e->dimensionBox(kDimWidth)->text(), "12.000");
    EXPECT_EQ(label(*e, "lbl_KS2A_10")->text(), "10.250");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(e->dimensionBox(kFirstRoomWidthBox + i)->text(), "2.563") << i;
    // An equal share is 10.25 / 4 = 2.5625, rounded to 2.563. The last room takes what is left,
    // 10.25 - 3 * 2.563 = 2.561, so that the rounded rooms still add up to the free size.
    EXPECT_EQ(e->dimensionBox(kFirstRoomWidthBox + 3)->text(), "2.561");
    EXPECT_EQ(label(*e, "lbl_KS2A_11")->text(), "10.250");
    EXPECT_EQ(colour(label(*e, "lbl_KS2A_11")), kBlue);

    // A room changed by hand survives leaving the width unchanged; the total turns red.
    e->dimensionBox(kFirstRoomWidthBox)->setText("3.000");
    // The total is now 3.000 + 2.563 + 2.563 + 2.561 = 10.687 against 10.250 free. It is coloured
    // as soon as the text changes, without the box being left.
    EXPECT_EQ(colour(label(*e, "lbl_KS2A_11")), kRed);
    // The box shows "12.000" and gets "12": the text differs but the number is the same, and this
    // must count as unchanged, or the room set by hand would be lost.
    type(e->dimensionBox(kDimWidth), "12");
    EXPECT_EQ(e->dimensionBox(kFirstRoomWidthBox)->text(), "3.000");
}

TEST_F(CaissonEditorTest, RoomCountsShowTheirBoxesAndTheSideWallsSpreadOnlyBetweenOneAndTwo) {
    FeatureSwitches sw;
    sw.cellularSideWall = true;
    auto e = open(0, true, true, sw);
    QComboBox* across = combo(*e, "cbo_KS1_1");
    // The index is one less than the count: 2 stands for three rooms, 0 for one.
    across->setCurrentIndex(2);
    EXPECT_FALSE(e->dimensionBox(kFirstRoomWidthBox + 2)->isHidden());
    EXPECT_FALSE(e->dimensionBox(kDimPartitionAcross)->isHidden());
    across->setCurrentIndex(0);
    EXPECT_TRUE(e->dimensionBox(kFirstRoomWidthBox + 1)->isHidden());
    // One room has no partition beside it, so the partition's box goes with the second room's.
    EXPECT_TRUE(e->dimensionBox(kDimPartitionAcross)->isHidden());

    across->setCurrentIndex(1);
    type(e->dimensionBox(kDimSideWallAcross), "0.5");
    type(e->dimensionBox(kDimPartitionAcross), "0.4");
    type(e->dimensionBox(kDimWidth), "10");
    EXPECT_EQ(e->dimensionBox(kFirstRoomWidthBox)->text(), "4.300");  // 8.6 / 2
    e->findChild<QRadioButton*>("Option2_1")->setChecked(true);       // one side wall: 9.1 / 2
    EXPECT_EQ(e->dimensionBox(kFirstRoomWidthBox)->text(), "4.550");
    // The 1.000 is a marker that no spreading could give here: if it is still there after the next
    // choice, nothing was spread.
    e->dimensionBox(kFirstRoomWidthBox)->setText("1.000");
    e->findChild<QRadioButton*>("Option2_2")->setChecked(true);  // still one: no spreading
    EXPECT_EQ(e->dimensionBox(kFirstRoomWidthBox)->text(), "1.000");
    // Going from one side wall back to two changes the free size from 9.1 to 8.6, so the marker is
    // now overwritten.
    e->findChild<QRadioButton*>("Option2_0")->setChecked(true);
    EXPECT_EQ(e->dimensionBox(kFirstRoomWidthBox)->text(), "4.300");
}

TEST_F(CaissonEditorTest, PitchSumColours) {
    auto e = open(0, true, false);
    type(e->dimensionBox(kDimHeight), "18");
    QLabel* sum = label(*e, "lbl_KSRotA");
    EXPECT_EQ(sum->text(), "0.000");
    // A sum of zero stays black, although it differs from the height of 18; blue and red come in
    // once pitches are entered.
    EXPECT_EQ(colour(sum), QColor(Qt::black));
    const std::array<const char*, 4> pitches = {"3", "5", "5", "5"};
    // The temporary string behind c_str() lives to the end of the whole statement, so the name is
    // still valid while the box is looked up.
    for (int i = 0; i < 4; ++i) edit(*e, form::controlName("txt_KSRot", i).toStdString().c_str())->setText(pitches[i]);
    EXPECT_EQ(sum->text(), "18.000");
    EXPECT_EQ(colour(sum), kBlue);
    // 3 + 5 + 5 + 4 = 17 no longer meets the height of 18.
    edit(*e, "txt_KSRot_3")->setText("4");
    EXPECT_EQ(sum->text(), "17.000");
    EXPECT_EQ(colour(sum), kRed);
}

TEST_F(CaissonEditorTest, PreviewDrawsTheDividerUnlessATopBandBoxHasTheFocus) {
    auto e = open(0, true, false);
    int planCalls = 0, markedBox = -1;
    // The hooks are shared by the whole program and these lambdas refer to local variables, so
    // they must be emptied before the test ends.
    caissonSketchHooks().plan = [&](Canvas&, const CaissonSketchView& v) {
        ++planCalls;
        EXPECT_EQ(v.across, previewFrame(1, 0));
    };
    caissonSketchHooks().marks = [&](Canvas& c, const CaissonSketchView&, int box) {
        markedBox = box;
        // The editor sets yellow on the canvas before it calls the hook, so the code that draws
        // the marks can rely on the colour.
        EXPECT_EQ(c.foreColour(), (Rgb{255, 255, 0}));
    };
    auto divider = [](const RecordingCanvas& c) {
        // The divider is the white line across the full width at 2700, half the inner height of
        // 5400, where the lower section starts.
        for (const DrawOp& op : c.lines())
            if (op.y1 == 2700 && op.y2 == 2700 && op.x1 == 0 && op.x2 == 5760 && op.colour == Rgb{255, 255, 255})
                return true;
        return false;
    };
    // A canvas keeps all that is drawn on it, so a new one is used for each painting; otherwise
    // the divider of the first would still be found in the third.
    RecordingCanvas plain(kPreviewWidth, kPreviewInnerHeight);
    e->paintPreview(plain);
    EXPECT_TRUE(divider(plain));
    EXPECT_EQ(planCalls, 1);
    // Still -1: with no box in focus the hook for the marks is not called.
    EXPECT_EQ(markedBox, -1);

    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(e->dimensionBox(kDimHeight), &in);
    RecordingCanvas marked(kPreviewWidth, kPreviewInnerHeight);
    e->paintPreview(marked);
    EXPECT_EQ(markedBox, kDimHeight);

    QApplication::sendEvent(edit(*e, "txt_KSH_0"), &in);
    RecordingCanvas band(kPreviewWidth, kPreviewInnerHeight);
    e->paintPreview(band);
    EXPECT_FALSE(divider(band));
    // The plan was drawn in the first two paintings and left out of the third, in which a top-band
    // box has the focus.
    EXPECT_EQ(planCalls, 2);
    caissonSketchHooks() = {};
}

TEST_F(CaissonEditorTest, AFocusedDimensionBoxShowsItsMarksUntilItLosesTheFocus) {
    // Puts the real drawing code into the shared hooks; they are emptied again at the end, so that
    // later tests do not draw with it.
    useCaissonSketch();
    auto e = open(0, true, false);
    combo(*e, "cbo_KS1_1")->setCurrentIndex(2);  // three rooms each way: X0 1770, X1 4470
    combo(*e, "cbo_KS1_2")->setCurrentIndex(2);
    e->switchPage(1);
    auto paint = [&] {
        RecordingCanvas c(kPreviewWidth, kPreviewInnerHeight);
        e->paintPreview(c);
        return c;
    };
    auto focus = [](QLineEdit* box, QEvent::Type type) {
        QFocusEvent ev(type, Qt::TabFocusReason);
        QApplication::sendEvent(box, &ev);
    };
    // This painting without focus is the reference: the later ones must show the same figure, with
    // or without marks.
    const RecordingCanvas plain = paint();
    ASSERT_FALSE(plain.lines().empty());
    EXPECT_TRUE(test::yellowLines(plain).empty());
    const auto figure = test::drawn(plain, false);

    // "側壁厚さ": the figure, then its four arrows in yellow, tips on 220 + 900.
    focus(e->dimensionBox(kDimSideWallAcross), QEvent::FocusIn);
    const RecordingCanvas walls = paint();
    EXPECT_EQ(test::drawn(walls, false), figure);
    const auto wallMarks = test::yellowLines(walls);
    // Four arrows of three lines each.
    EXPECT_EQ(wallMarks.size(), 12u);
    // The arrows are 180 twips long and end 15 outside the frame, at 1755 before its left edge of
    // 1770 and at 4485 after its right edge of 4470.
    EXPECT_EQ(wallMarks.count({1575, 1120, 1755, 1120}), 1u);
    EXPECT_EQ(wallMarks.count({4665, 1120, 4485, 1120}), 1u);

    // On to "底版厚さ": only its marks, at 1770 + 420 + 120 in both sections.
    focus(e->dimensionBox(kDimSideWallAcross), QEvent::FocusOut);
    focus(e->dimensionBox(kDimBottomSlab), QEvent::FocusIn);
    const RecordingCanvas slab = paint();
    EXPECT_EQ(test::drawn(slab, false), figure);
    const auto slabMarks = test::yellowLines(slab);
    EXPECT_EQ(slabMarks.size(), 12u);
    // 2310 is the middle of the first room, 1770 + 840 / 2, moved on by 120. The 45 twips either
    // way leave space for the slanting lines of the arrowheads.
    for (const auto& [x1, y1, x2, y2] : slabMarks) EXPECT_NEAR(x1, 2310, 45);
    EXPECT_EQ(slabMarks.count({2310, 1945, 2310, 2125}), 1u);

    // Leaving the box restores the figure without marks; typed sizes leave it as it was.
    focus(e->dimensionBox(kDimBottomSlab), QEvent::FocusOut);
    EXPECT_EQ(test::drawn(paint(), true), test::drawn(plain, true));
    EXPECT_EQ(test::drawn(paint(), false), figure);
    // One text per dimension box, with a negative size, a zero and very unequal ones among them:
    // the figure depends on the room counts, not on the sizes typed.
    const std::vector<const char*> sizes = {"25", "-3", "0", "1.5", "7", "0.4", "12", "0.8", "0.3", "2", "4", "1"};
    for (int i = 0; i < kDimensionBoxes; ++i) type(e->dimensionBox(i), sizes[static_cast<std::size_t>(i)]);
    type(e->dimensionBox(kFirstRoomWidthBox), "100");
    EXPECT_EQ(test::drawn(paint(), false), figure);

    // On the screen: the width marks under the cross section, the figure inside both frames.
    focus(e->dimensionBox(kDimWidth), QEvent::FocusIn);
    // grab() paints the widget into an image without a visible window, so the border and the
    // scaling to pixels are checked as well.
    const QImage image = e->preview()->grab().toImage();
    ASSERT_EQ(image.size(), QSize(kPreviewWidth / 15, kPreviewHeight / 15));
    EXPECT_TRUE(image.save(QString::fromStdString((test::artefactFolder() / "caisson_editor_sketch.png").string())));
    // The dimension line at 2260 + 150 from 1785 to 4455 (the border adds 30 at the top).
    const QColor yellow(255, 255, 0), white(255, 255, 255);
    // The line is 2670 twips long, 178 pixels, and 150 are asked for, so that small gaps do not
    // matter. The strip of four pixels from row 160 takes in the shift by the border: (2410 + 30)
    // / 15 is row 162.
    EXPECT_GT(test::pixelsOf(image, QRect(1785 / 15, 2410 / 15, (4455 - 1785) / 15, 4), yellow), 150);
    EXPECT_EQ(test::pixelsOf(image, QRect(0, 0, image.width(), 2200 / 15), yellow), 0) << "nothing above the slab";
    // The two frames start at 220 and 2700 + 220; with the border of 30 that gives 250 and 2950.
    EXPECT_GT(test::pixelsOf(image, QRect(1770 / 15, 250 / 15, 2700 / 15, 2040 / 15), white), 500);
    EXPECT_GT(test::pixelsOf(image, QRect(1770 / 15, 2950 / 15, 2700 / 15, 2040 / 15), white), 500);
    caissonSketchHooks() = {};
}

TEST_F(CaissonEditorTest, SlitButtonOpensTheInstalledDialogOrSaysItIsNotBuilt) {
    FeatureSwitches sw;
    sw.cellularSideWall = true;
    auto e = open(0, true, true, sw);
    // No dialog is installed yet, so the click must end in a message and not in a call to an empty
    // opener.
    e->findChild<QPushButton*>("Command1")->click();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].text, notBuiltText("スリット形状"));
    SlitEditBuffer* edited = nullptr;
    // The address is kept, not a copy, to prove that the dialog gets the shared buffer itself and
    // that its changes reach the editor's data. The opener refers to a local variable and is
    // therefore removed below.
    slitShapeOpener() = [&](QWidget*, SlitEditBuffer& s) { edited = &s; };
    e->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(edited, &slitEditBuffer());
    slitShapeOpener() = nullptr;
}

// ---------------------------------------------------------------------------------------
// The layer grids

TEST_F(CaissonEditorTest, LayerSumsFollowTheCellsAndTheModeShowsItsColumns) {
    auto e = open(0, true, false);
    type(e->dimensionBox(kDimHeight), "20");
    type(e->dimensionBox(kDimBottomSlab), "1.5");
    combo(*e, "cbo_KS1_1")->setCurrentIndex(2);
    e->switchPage(1);
    e->switchPage(1);
    ASSERT_EQ(e->page(), 2);
    // The height to be filled is the block's height less its bottom slab: 20 - 1.5 = 18.5.
    EXPECT_EQ(e->findChild<QLabel*>("Lbl_KS3_0")->text(), "18.500");
    EditGrid* g = e->layerGrid();
    auto userTypes = [g](int row, int column, const char* text) {
        // The text is written through the model in the edit role, as a cell editor does it, so
        // that the sums are seen to follow a typed cell.
        g->model()->setData(g->model()->index(row, column), QString(text), Qt::EditRole);
    };
    userTypes(1, 2, "2.0");
    userTypes(2, 2, "16.5");
    ViewGrid* s = e->sumGrid();
    // Row 0 of the lower grid holds the sum of the layers, 2.0 + 16.5, and row 1 its difference
    // from the 18.500 to be filled.
    EXPECT_EQ(s->text(0, 2), "18.500");
    EXPECT_EQ(s->text(1, 2), "0.000");
    EXPECT_EQ(s->foreColor(1, 2), kBlue);
    userTypes(2, 2, "16.4");
    // 2.0 + 16.4 = 18.4, which is 0.1 short: a shortage is shown as a negative number and in red.
    EXPECT_EQ(s->text(1, 2), "-0.100");
    EXPECT_EQ(s->foreColor(1, 2), kRed);

    // One thickness: only "層厚"; per room with three rooms: A, B and C.
    EXPECT_TRUE(g->isColumnShown(2));
    EXPECT_FALSE(g->isColumnShown(3));
    EXPECT_EQ(g->text(0, 2), u("層厚"));
    e->findChild<QRadioButton*>("Option1_1")->setChecked(true);
    EXPECT_EQ(g->text(0, 2), u("層厚") + "\r\n" + u("A室"));
    EXPECT_TRUE(g->isColumnShown(4));
    // Rooms A, B and C take columns 2 to 4; column 5 would be a fourth room, which this block does
    // not have.
    EXPECT_FALSE(g->isColumnShown(5));
    // The lower grid gives its widths in twips and the layer grid in pixels, hence the division by
    // 15.
    EXPECT_EQ(s->columnWidth(4) / 15, g->columnWidth(4)) << "as wide as the layer column above it";
    EXPECT_EQ(s->columnWidth(5), 0);
    EXPECT_FALSE(g->isColumnShown(16)) << "no pull-out switch for a caisson";
    EXPECT_EQ(s->columnWidth(14), 0);
}

// Layer names of 16 letters stand whole in the layer grid at the program's font.
TEST_F(CaissonEditorTest, LayerNamesOfSixteenLettersStandWhole) {
    // Held for the whole test, since the width of a text depends on the font in force when it is
    // measured.
    const test::ProgramFont font;
    for (bool cellular : {false, true}) {
        auto e = open(0, true, cellular);
        e->show();
        // One step back from page 0 goes round to page 2, the page of the layer grid.
        e->switchPage(-1);
        ASSERT_EQ(e->page(), 2);
        EditGrid* g = e->layerGrid();
        // The W is among the widest letters, so sixteen of them are the hard case for the column;
        // the first name is an ordinary one.
        const char* names[] = {"ABCDEFGHIJKLMNOP", "WWWWWWWWWWWWWWWW"};
        for (int r : {1, 2}) g->model()->setData(g->model()->index(r, 1), QString(names[r - 1]), Qt::EditRole);
        QApplication::processEvents();
        for (int r : {1, 2})
            EXPECT_TRUE(test::cellHoldsItsText(g, r, 1)) << names[r - 1] << (cellular ? ", cellular" : ", caisson");
    }
}

TEST_F(CaissonEditorTest, NineRoomsAcrossGiveTheTallLayoutAtThePageStep) {
    auto e = open(0, true, false);
    combo(*e, "cbo_KS1_1")->setCurrentIndex(3);
    // The room frames are measured after the page step, which is where the arrangement for the
    // chosen count is applied.
    e->switchPage(1);
    // The frames and pitches wider than the form's (3765 twips, boxes every 900).
    EXPECT_EQ(widget(*e, "Frame5")->geometry(), form::pxRect(6520, 3240, 4065, 1080));
    EXPECT_EQ(widget(*e, "Frame4")->geometry(), form::pxRect(6520, 4380, 4065, 1080));
    // Rows hold four rooms, so the fifth starts the second row at 540, under the first, and the
    // sixth stands 960 twips to its right.
    EXPECT_EQ(e->dimensionBox(kFirstRoomWidthBox + 4)->pos(), QPoint(240 / 15, 540 / 15));
    EXPECT_EQ(e->dimensionBox(kFirstRoomWidthBox + 5)->pos(), QPoint((240 + 960) / 15, 540 / 15));
    FeatureSwitches sw;
    // Without this switch the list of a new caisson ends at eight and index 8, nine rooms, could
    // not be chosen.
    sw.caissonRoomsUpTo10 = true;
    auto t = open(0, true, false, sw);
    combo(*t, "cbo_KS1_1")->setCurrentIndex(8);
    t->switchPage(-1);
    EXPECT_EQ(t->page(), 2);
    // The frames wider than the form's 2025 twips, the second column at 1320 (1200).
    EXPECT_EQ(widget(*t, "Frame5")->geometry(), form::pxRect(6520, 2880, 2160, 2520));
    EXPECT_EQ(widget(*t, "Frame4")->geometry(), form::pxRect(6520 + 2235, 2880, 2160, 2520));
    // Columns hold five rooms, so the sixth is at the top of the second column, level with the
    // first.
    EXPECT_EQ(t->dimensionBox(kFirstRoomWidthBox + 5)->pos(), QPoint(1320 / 15, 300 / 15));
}

// ---------------------------------------------------------------------------------------
// Checks, store and cancel

// A new cellular block of two rooms across: width 10, walls 0.5, partition 0.4 (8.6 free),
// rooms 4.3 and the given second; one room along of 9; 6 high; one layer of 6.
void fillCellular(CaissonEditor& e, const char* second) {
    auto* across = e.findChild<QComboBox*>("cbo_KS1_1");
    across->setCurrentIndex(1);
    // No footing is chosen; the store test finds it again as footing type 5.
    e.findChild<QComboBox*>("cbo_KS1_0")->setCurrentIndex(kNoFootingIndex);
    const std::array<std::pair<int, const char*>, 8> boxes = {{{kDimWidth, "10"},
                                                               {kDimSideWallAcross, "0.5"},
                                                               {kDimPartitionAcross, "0.4"},
                                                               {kDimLength, "10"},
                                                               {kDimSideWallAlong, "0.5"},
                                                               {kDimHeight, "6"},
                                                               {kFirstRoomWidthBox, "4.3"},
                                                               {kFirstRoomLengthBox, "9"}}};
    // Plain setText without focus events, so that no room is spread over and the second room keeps
    // the size the caller wants, even a wrong one.
    for (auto [b, text] : boxes) e.dimensionBox(b)->setText(text);
    e.dimensionBox(kFirstRoomWidthBox + 1)->setText(second);
    e.switchPage(-1);
    // Row 0 has the headings, so the first layer is row 1, with its name in column 1 and its
    // thickness in column 2. The 6 equals the height, as a cellular block has no bottom slab to
    // take off.
    e.layerGrid()->setText(1, 1, u("中詰砂"));
    e.layerGrid()->setText(1, 2, "6");
}

TEST_F(CaissonEditorTest, AFailedCheckShowsItsBoxAndStoresNothing) {
    // A full copy of the table, so that the comparison below finds a change in any slot or count
    // and not only in the block edited.
    const BlockTable before = ds.blocks;
    auto e = open(0, true, true);
    // The rooms add up to 4.3 + 4.2 = 8.5, while 10 - 2 * 0.5 - 0.4 leaves 8.6.
    fillCellular(*e, "4.2");
    e->findChild<QPushButton*>("cmd_fm2_2")->click();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].text, "横断室寸法に誤りがあります。\n\n幅－側壁/隔壁厚=8.6  入力値合計=8.5");
    EXPECT_EQ(notifier.boxes.shown[0].icon, platform::Icon::Warning);
    EXPECT_EQ(ds.blocks, before);
    EXPECT_EQ(e->result(), QDialog::Rejected);

    // The same editor goes on after the failed check: with the one room put right, a second click
    // must store the block without another message.
    e->dimensionBox(kFirstRoomWidthBox + 1)->setText("4.3");
    e->findChild<QPushButton*>("cmd_fm2_2")->click();
    EXPECT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(e->result(), QDialog::Accepted);
    const BlockRecord& b = ds.blocks.slots[0];
    EXPECT_EQ(b.blockType, kBlockCellular);
    EXPECT_EQ(ds.blocks.BlockCount, 1);
    EXPECT_EQ(b.caisson.roomCountTransverse, 2);
    EXPECT_EQ(b.caisson.roomWidthsTransverse[1], 4.3);
    EXPECT_EQ(b.caisson.fillingLayerCount, 1);
    EXPECT_EQ(b.caisson.fillingLayerNames[0], "中詰砂");
    EXPECT_EQ(b.caisson.fillingLayerThickness[0][1], 6.0);
    EXPECT_EQ(b.caisson.footingType, 5);
}

// Ended with 終了 without a box typed in, the editor stores the values it was given: a unit
// weight of three decimals stays, where a box left would show two.
TEST_F(CaissonEditorTest, EndedWithoutTypingItStoresTheValuesItWasGiven) {
    loadExample("caisson_breakwater");
    // The value is put in before the editor opens, because the boxes are filled from the record at
    // that time.
    ds.blocks.slots[0].caisson.unitWeights[0] = 23.456;
    auto e = open(0, false, false);
    EXPECT_EQ(edit(*e, "txt_KS1_1")->text().toStdString(), "23.456");
    e->findChild<QPushButton*>("cmd_fm2_2")->click();
    ASSERT_EQ(e->result(), QDialog::Accepted);
    EXPECT_EQ(ds.blocks.slots[0].caisson.unitWeights[0], 23.456);
}

// "1,5" typed into 単位体積重量 水上 and 終了 clicked with the mouse: the press moves the focus
// out of the box, which refuses the comma whole and shows 24.000 again; the refusal stays with
// the box, so 終了 stores nothing and the editor stays open with the sign, which names the field.
TEST_F(CaissonEditorTest, AClickOnFinishAfterARefusedCommaKeepsTheEditorOpen) {
    loadExample("caisson_breakwater");
    const BlockTable before = ds.blocks;
    auto e = open(0, false, false);
    e->show();
    // The keys and the click below depend on the real focus, which needs this window to be the
    // active one.
    QApplication::setActiveWindow(e.get());
    QLineEdit* box = edit(*e, "txt_KS1_1");
    ASSERT_EQ(box->text().toStdString(), "24.000");
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    test::typeKeys("1,5");
    ASSERT_EQ(box->text().toStdString(), "1,5");
    // A real mouse click is needed: click() on the button would leave the focus in the box, and
    // the refusal on leaving it would not happen.
    QTest::mouseClick(e->findChild<QPushButton*>("cmd_fm2_2"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(e->isVisible()) << "終了 goes no further";
    EXPECT_EQ(ds.blocks, before);
    // Compared as a number, so the check does not depend on how many decimals the box shows after
    // the refusal.
    EXPECT_EQ(box->text().toDouble(), 24.0);
    const QLabel* sign = refusalSign(e.get());
    ASSERT_TRUE(sign);
    EXPECT_EQ(refusalSignControl(sign), box);
    EXPECT_TRUE(sign->text().contains(u("「単位体積重量 水上」"))) << sign->text().toStdString();
    e->findChild<QPushButton*>("cmd_fm2_3")->click();
}

TEST_F(CaissonEditorTest, CancelAndTheCloseBoxLeaveTheBlocksAsTheyWere) {
    loadExample("caisson_breakwater");
    const BlockTable before = ds.blocks;
    for (bool closeBox : {false, true}) {
        auto e = open(0, false, false);
        // Values are changed in boxes, lists and the layer grid, and below in the name and the
        // letter, so that a value written to the table too early would be noticed.
        fillCellular(*e, "4.3");
        edit(*e, "txt_KS1_0")->setText("X");
        combo(*e, "cbo_KS1_3")->setCurrentIndex(7);
        if (closeBox) {
            // QDialog turns closing into a rejection only while it is visible, so the editor is
            // shown first.
            e->show();
            e->close();
        } else
            e->findChild<QPushButton*>("cmd_fm2_3")->click();
        EXPECT_EQ(e->result(), QDialog::Rejected);
        // The table is the stronger check: a dialog's result is Rejected from the start, so the
        // result alone would not prove that nothing was stored.
        EXPECT_EQ(ds.blocks, before) << closeBox;
    }
}

TEST_F(CaissonEditorTest, ABlockOfMoreThanFiveLayersShowsTheFirstFive) {
    ds.blocks.slots[0].blockType = kBlockCaisson;
    ds.blocks.slots[0].caisson.fillingLayerCount = 6;
    for (int j = 0; j < 6; ++j) ds.blocks.slots[0].caisson.fillingLayerNames[j] = "L" + std::to_string(j + 1);
    // The record has one layer more than the grid has rows. The editor must open all the same, say
    // through layersCut() that layers were left out, and set its working count to the five it
    // shows.
    auto e = open(0, false, false);
    EXPECT_TRUE(e->layersCut());
    EXPECT_EQ(e->layerGrid()->dataRowCount(), 5);
    // Row 0 is the heading, so row 5 is the fifth layer; the first five are kept in their order.
    EXPECT_EQ(e->layerGrid()->text(5, 1), "L5");
    EXPECT_EQ(fillLayerWork().count, 5);
}

}  // namespace
}  // namespace design
