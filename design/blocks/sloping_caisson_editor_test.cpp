// The sloping-top caisson editor driven offscreen: the defaults of a new block, the loading
// of a stored one, the field events (footing, rooms, spreading, haunch options, hints), the
// layer grids, the checks with their boxes, the store and the cancel.
#include "design/blocks/sloping_caisson_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include <algorithm>

#include <gtest/gtest.h>

#include "design/blocks/caisson_sketch.h"
#include "design/blocks/sketch_test_support.h"
#include "design/drawing/canvas.h"
#include "design/model/block_outline.h"
#include "design/pages/page_input_test_support.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/shown_text_test_support.h"
#include "design/widgets/view_grid.h"

namespace design {
namespace {

using form::u;

// Compared against the total of the room widths below: blue when the rooms add up to the free
// size, red when they do not.
const QColor kBlue(0, 0, 255), kRed(255, 0, 0);

// Drives the editor without a user. The data set, the parent and the recording notifier come from
// the base fixture, so message boxes end up in notifier.boxes.shown, where a test can read them,
// and stored blocks are read back from ds.
class SlopingCaissonEditorTest : public test::PageTest {
protected:
    // Builds the dialog without showing it or entering a modal loop, so a test calls finish() or
    // clicks a button itself and then reads result(). With adding true the slot is the one the new
    // block will take, otherwise the slot of a stored block.
    std::unique_ptr<SlopingCaissonEditor> open(int slot, bool adding, FeatureSwitches sw = {}) {
        return std::make_unique<SlopingCaissonEditor>(parent.get(), ds, notifier, slot, adding, sw);
    }
    template <class W>
    static W* child(const SlopingCaissonEditor& e, const char* name) {
        // Searches the whole widget tree by object name and yields null for an unknown name. The
        // tests dereference the result at once, so renaming a control in the form crashes them
        // instead of failing an expectation.
        return e.findChild<W*>(name);
    }
    // A box of the dimension page can be edited there (the page itself is disabled while
    // another page is shown).
    static bool enabled(const SlopingCaissonEditor& e, int box) {
        // isEnabledTo() looks at the box and its parents below the page but not at the page
        // itself, so the answer does not depend on which page is current.
        return e.dimensionBox(box)->isEnabledTo(e.findChild<QWidget*>("fra_fm2_1"));
    }
    static QColor colour(QLabel* l) { return l->palette().color(QPalette::WindowText); }
    // Only the texts; a test that cares about a caption reads it from notifier.boxes.shown.
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : notifier.boxes.shown) out.push_back(b.text);
        return out;
    }
    // A stored block of three rooms across (20 = 0.5 + 3 x 6 + 2 x 0.5 + 0.5) and one along,
    // 20 high on a slab of 1, the slope 0.5 thick and 5 high, two layers 5 and 14.
    void storeBlock(int slot) {
        // The slot counts from 0. BlockCount is set to 1 below whatever the slot is, so the two
        // agree only for slot 0.
        BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
        b.blockType = kBlockSlopingTopCaisson;
        SlopingTopCaissonPart& k = b.slopingTop;
        k.name = "SK";
        k.footingType = 1;
        k.unitWeights[0] = 24;
        k.unitWeights[1] = 14;
        k.roomCountTransverse = 3;
        k.roomCountLongitudinal = 1;
        k.width = 20;
        k.frontWallThickness = k.rearWallThickness = k.partitionThicknessTransverse = 0.5;
        for (int i = 0; i < 3; ++i) k.roomWidthsTransverse[static_cast<std::size_t>(i)] = 6;
        k.length = 10;
        k.sideWallThicknessLongitudinal = 0.5;
        // 10 - 2 x 0.5 = 9, so a single room along fills the free length exactly and the check of
        // the rooms passes.
        k.roomWidthsLongitudinal[0] = 9;
        k.height = 20;
        k.bottomSlabThickness = 1;
        k.slopingWallThickness = 0.5;
        k.slopeHeight = 5;
        k.slopeAngle = 45;
        k.haunchWidth = k.slopingHaunchWidth = 0.3;
        k.footingHeight = 1;
        k.footingLength = 2;
        k.fillingLayerCount = 2;
        k.fillingLayerNames[0] = "蓋";
        k.fillingLayerNames[1] = "砂";
        // In each of the three rooms 5 + 14 = 19, which is the height 20 less the slab 1. The
        // layers therefore fill the effective thickness and the difference row of the sum grid
        // starts at zero.
        for (int r = 0; r < 3; ++r) {
            k.fillingLayerThickness[0][static_cast<std::size_t>(r)] = 5;
            k.fillingLayerThickness[1][static_cast<std::size_t>(r)] = 14;
        }
        // A value other than zero in a column the editor never shows, so that a test can tell
        // whether it survives the way through the grid.
        k.fillingPullOutSwitch[1] = 2;
        ds.blocks.BlockCount = 1;
        // Outline and label point are worked out from the fields above, so both calls come last. A
        // test that changes the part afterwards leaves them as they were, which is how a label
        // that no longer follows its block is made.
        buildBlockOutline(ds, slot);
        computeBlockLabelPoint(ds, slot);
    }
};

TEST_F(SlopingCaissonEditorTest, ANewBlockOpensWithItsDefaults) {
    // Slots count from 0: with two blocks stored, slot 2 is the next free one.
    ds.blocks.BlockCount = 2;
    fillLayerWork().count = 3;  // left by an earlier editor: a new block starts without layers
    auto e = open(2, true);
    EXPECT_EQ(e->windowTitle(), u("上部斜面ケーソン 詳細設定"));
    EXPECT_EQ(e->generalBox(0)->text(), "");
    EXPECT_EQ(e->list(0)->currentText(), u("1.両側・水平"));
    EXPECT_EQ(e->list(1)->currentText(), "1");
    EXPECT_EQ(e->list(1)->count(), 8);
    EXPECT_EQ(e->list(2)->currentText(), "1");
    EXPECT_EQ(e->generalBox(1)->text(), "24.000");
    EXPECT_EQ(e->generalBox(2)->text(), "13.900");
    EXPECT_EQ(e->generalBox(3)->text(), "0.000");
    EXPECT_EQ(e->list(3)->currentText(), "C");
    EXPECT_EQ(e->list(4)->currentText(), u("ＷRC"));
    // The index is streamed into the message because one loop covers the dimensions, the haunches
    // and the room boxes alike; only the slope angle starts at something other than zero.
    for (int i = 0; i < kSlopingBoxes; ++i)
        EXPECT_EQ(e->dimensionBox(i)->text(), i == kSlpSlopeAngle ? "45.000" : "0.000") << i;
    EXPECT_TRUE(child<QRadioButton>(*e, "opt_hantp_0")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*e, "Chk_hantp")->isChecked());
    // The new block starts with 三角 and 端部あり. The haunch of the sloping part is open only under 四角,
    // and the end length only with 端部あり off, so both boxes start closed.
    EXPECT_FALSE(enabled(*e, kSlpSlopeHaunch));
    EXPECT_FALSE(enabled(*e, kSlpHaunchEnd));
    EXPECT_TRUE(child<QRadioButton>(*e, "Option1_0")->isChecked());
    EXPECT_EQ(e->layerGrid()->dataRowCount(), 0);
    EXPECT_EQ(e->page(), 0);
    // isHidden() reports an explicit hide. The editor itself is never shown in this test, so
    // isVisible() would be false for the current page as well and prove nothing.
    EXPECT_TRUE(child<QWidget>(*e, "fra_fm2_1")->isHidden());
    EXPECT_TRUE(child<QWidget>(*e, "Frame2")->isHidden());
}

TEST_F(SlopingCaissonEditorTest, AStoredBlockOpensWithItsValuesAndRoomLists) {
    storeBlock(0);
    BlockRecord& b = ds.blocks.slots[0];
    b.slopingTop.slopingHaunchShape = 2;  // 三角 without 端部あり
    // Nine is above the usual eight entries. The list along then grows to ten even without the
    // feature switch, since otherwise the stored count could not be selected.
    b.slopingTop.roomCountLongitudinal = 9;
    auto e = open(0, false);
    EXPECT_EQ(e->generalBox(0)->text(), "SK");
    EXPECT_EQ(e->list(1)->count(), 8) << "three rooms across without SETKSNMX.DAT";
    EXPECT_EQ(e->list(2)->count(), 10) << "nine rooms along";
    EXPECT_EQ(e->list(2)->currentText(), "9");
    EXPECT_EQ(e->dimensionBox(kSlpRearWall)->text(), "0.500");
    EXPECT_EQ(e->dimensionBox(kFirstRoomWidthBox + 2)->text(), "6.000");
    EXPECT_TRUE(child<QRadioButton>(*e, "opt_hantp_0")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(*e, "Chk_hantp")->isChecked());
    EXPECT_TRUE(enabled(*e, kSlpHaunchEnd));
    EXPECT_FALSE(enabled(*e, kSlpSlopeHaunch));
    EXPECT_TRUE(e->labelFollowsBlock());
    // The free width is 20 - 0.5 - 0.5 - 2 x 0.5 = 18, and the three rooms of 6 add up to the
    // same, hence the blue total.
    EXPECT_EQ(child<QLabel>(*e, "lbl_KS2A_10")->text(), "18.000");
    EXPECT_EQ(colour(child<QLabel>(*e, "lbl_KS2A_11")), kBlue);
    EXPECT_EQ(e->layerGrid()->dataRowCount(), 2);
    // Data rows of the layer grid count from 1 and column 1 holds the name, so row 2 is
    // fillingLayerNames[1]. The sum grid used further down counts its rows from 0.
    EXPECT_EQ(e->layerGrid()->text(2, 1), u("砂"));

    FeatureSwitches sw;
    sw.caissonRoomsUpTo10 = true;
    // One unit away from the computed point is enough for the label to count as placed by hand.
    b.slopingTop.labelX += 1;
    b.slopingTop.width = 105;
    auto f = open(0, false, sw);
    EXPECT_EQ(f->list(1)->count(), 10);
    EXPECT_FALSE(f->labelFollowsBlock());
    // "105.000" stands whole; a width is no typing limit of a number box, a longer number is
    // taken and shown in the box's format when it is left.
    QLineEdit* width = f->dimensionBox(kSlpWidth);
    EXPECT_EQ(width->text(), "105.000");
    // Asks the validator directly, without key strokes. QValidator::validate() takes its text and
    // cursor position by non-const reference, hence the copy of the text and the local position.
    auto typed = [](QLineEdit* box, QString text) {
        int at = static_cast<int>(text.size());
        return box->validator()->validate(text, at);
    };
    EXPECT_EQ(typed(width, "1050000"), QValidator::Acceptable) << "as long as it is";
    EXPECT_EQ(typed(width, "105.0001"), QValidator::Acceptable);
    EXPECT_EQ(typed(f->dimensionBox(kSlpHeight), "20.5000"), QValidator::Acceptable);
    EXPECT_EQ(typed(f->dimensionBox(kSlpHeight), "20.500"), QValidator::Acceptable);
}

TEST_F(SlopingCaissonEditorTest, FootingRoomsSpreadingAndHaunchOptions) {
    auto e = open(0, true);
    // Setting the index from code emits the combo box's change signal, so the editor reacts as it
    // does to a choice in the list.
    e->list(0)->setCurrentIndex(kNoFootingIndex);
    for (int b : {kSlpFootingHeight, kSlpFootingLength, kSlpFootingHaunch}) EXPECT_TRUE(e->dimensionBox(b)->isHidden());
    EXPECT_TRUE(child<QLabel>(*e, "lbl_KS2_13")->isHidden());
    e->list(0)->setCurrentIndex(1);
    EXPECT_FALSE(e->dimensionBox(kSlpFootingHeight)->isHidden());

    // Three rooms across: their boxes and the partition show; 20 - 1 - 0.8 - 2 x 0.4 = 17.4.
    e->list(1)->setCurrentIndex(2);
    EXPECT_FALSE(e->dimensionBox(kFirstRoomWidthBox + 2)->isHidden());
    EXPECT_TRUE(e->dimensionBox(kFirstRoomWidthBox + 3)->isHidden());
    EXPECT_FALSE(e->dimensionBox(kSlpPartitionAcross)->isHidden());
    EXPECT_EQ(e->dimensionBox(kFirstRoomWidthBox)->text(), "0.000") << "a count does not spread";
    // typeInto() stands for typing and leaving the box. The spreading follows each changed size,
    // so the rooms pass through intermediate values here and only the state after the last of the
    // four entries is checked.
    test::typeInto(e->dimensionBox(kSlpWidth), "20");
    test::typeInto(e->dimensionBox(kSlpFrontWall), "1");
    test::typeInto(e->dimensionBox(kSlpPartitionAcross), "0.4");
    test::typeInto(e->dimensionBox(kSlpRearWall), "0.8");
    EXPECT_EQ(child<QLabel>(*e, "lbl_KS2A_10")->text(), "17.400");
    // 17.4 / 3 = 5.8 each.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(e->dimensionBox(kFirstRoomWidthBox + i)->text(), "5.800") << i;
    EXPECT_EQ(child<QLabel>(*e, "lbl_KS2A_11")->text(), "17.400");
    EXPECT_EQ(colour(child<QLabel>(*e, "lbl_KS2A_11")), kBlue);
    // 5.8 + 5.8 + 5.7 = 17.3 against 17.4, so the total turns red. Editing a room does not start
    // the spreading; otherwise the typed value would be overwritten at once.
    test::typeInto(e->dimensionBox(kFirstRoomWidthBox + 2), "5.7");
    EXPECT_EQ(colour(child<QLabel>(*e, "lbl_KS2A_11")), kRed);
    test::typeInto(e->dimensionBox(kSlpRearWall), "0.800");  // unchanged: the typed room stays
    EXPECT_EQ(e->dimensionBox(kFirstRoomWidthBox + 2)->text(), "5.700");
    // A wall that really changes spreads again and replaces the 5.7 typed by hand: 20 - 1 - 0.5 -
    // 2 x 0.4 = 17.7.
    test::typeInto(e->dimensionBox(kSlpRearWall), "0.5");  // 17.7 / 3 = 5.9
    EXPECT_EQ(e->dimensionBox(kFirstRoomWidthBox + 2)->text(), "5.900");
    // Along: 15 - 2 x 0.5 - 2 x 0.3 = 13.4 over three rooms.
    e->list(2)->setCurrentIndex(2);
    test::typeInto(e->dimensionBox(kSlpLength), "15");
    test::typeInto(e->dimensionBox(kSlpSideWall), "0.5");
    test::typeInto(e->dimensionBox(kSlpPartitionAlong), "0.3");
    // 13.4 / 3 = 4.4667 is rounded to 4.467 for the first rooms, and the last one takes what
    // remains, 13.4 - 2 x 4.467 = 4.466. The three shown values thus add up to the free length
    // exactly, and the total does not turn red through rounding.
    EXPECT_EQ(e->dimensionBox(kFirstRoomLengthBox + 1)->text(), "4.467");
    EXPECT_EQ(e->dimensionBox(kFirstRoomLengthBox + 2)->text(), "4.466");
    // A length that leaves nothing empties the free size and the rooms in use.
    test::typeInto(e->dimensionBox(kSlpLength), "1");
    // 1 - 2 x 0.5 - 2 x 0.3 = -0.6. The boxes become empty rather than zero or negative.
    EXPECT_EQ(child<QLabel>(*e, "lbl_KS2B_10")->text(), "");
    EXPECT_EQ(e->dimensionBox(kFirstRoomLengthBox + 2)->text(), "");

    // 四角 enables the sloping part's haunch; 端部あり off the end length.
    e->switchPage(1);
    // click() does nothing on a disabled button, and the dimension page is disabled until it is
    // the current one, so the page step has to come before the two clicks.
    child<QRadioButton>(*e, "opt_hantp_1")->click();
    EXPECT_TRUE(enabled(*e, kSlpSlopeHaunch));
    child<QCheckBox>(*e, "Chk_hantp")->click();
    EXPECT_TRUE(enabled(*e, kSlpHaunchEnd));

    // The hints of the haunch frame, emptied over the page.
    auto move = [](QWidget* w) {
        // The event is sent straight to the widget because no window is shown that a real mouse
        // could move over.
        QMouseEvent ev(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &ev);
    };
    move(child<QCheckBox>(*e, "Chk_hantp"));
    EXPECT_EQ(e->hint()->text(), u("前壁と側壁接合部の傾斜部ハンチがあるか？"));
    move(child<QRadioButton>(*e, "opt_hantp_0"));
    EXPECT_EQ(e->hint()->text(), u("前壁傾斜部のハンチ形状  三角形 or 四角形？"));
    // The first page receives this although the dimension page is current; the hint is emptied all
    // the same.
    move(child<QWidget>(*e, "fra_fm2_0"));
    EXPECT_EQ(e->hint()->text(), "");
}

TEST_F(SlopingCaissonEditorTest, LayerGridKeepsHiddenRoomsAndTheSwitchOverPageSteps) {
    storeBlock(0);
    SlopingTopCaissonPart& k = ds.blocks.slots[0].slopingTop;
    k.fillingThicknessPerRoom = 1;
    k.roomCountTransverse = 5;
    k.width = 32;  // 0.5 + 5 x 6 + 4 x 0.5 + 0.5 = 33: not checked here
    // Rooms D and E get 4 + 15, also 19 but split differently from the 5 + 14 of A to C. A value
    // taken from the wrong column would therefore show.
    for (int r = 3; r < 5; ++r) {
        k.fillingLayerThickness[0][static_cast<std::size_t>(r)] = 4;
        k.fillingLayerThickness[1][static_cast<std::size_t>(r)] = 15;
    }
    auto e = open(0, false);
    EditGrid* g = e->layerGrid();
    // Column 2 is room A, so five rooms reach column 6 and column 7 would be the sixth. Column 16
    // carries the pull-out switch.
    for (int c = 2; c <= 6; ++c) EXPECT_TRUE(g->isColumnShown(c)) << c;
    EXPECT_FALSE(g->isColumnShown(7));
    EXPECT_FALSE(g->isColumnShown(16)) << "the pull-out switch is never shown";
    e->list(1)->setCurrentIndex(2);  // three rooms: D and E hidden, kept and summed
    EXPECT_FALSE(g->isColumnShown(5));
    EXPECT_EQ(e->sumGrid()->text(0, 5), "19.000");
    // Stepping back from the first page wraps round to the last, the layer page.
    e->switchPage(-1);
    ASSERT_EQ(e->page(), 2);
    // The sand of room A goes from 14 to 1.5, and with the 5 above it the sum is 6.5.
    test::typeInto(g, 2, 2, "1.5");  // room A of the sand: its sum follows at once
    EXPECT_EQ(e->sumGrid()->text(0, 2), "6.500");
    // Three steps forward lead from page 2 over 0 and 1 back to 2. Leaving the layer page has to
    // write the grid into the shared layer work, and coming back has to fill the grid again,
    // without losing the hidden columns on the way.
    e->switchPage(1);
    e->switchPage(1);
    e->switchPage(1);
    EXPECT_EQ(e->page(), 2);
    // The work rows and rooms count from 0: rows[1].thickness[0] is grid cell (2, 2), and
    // thickness[4] is the hidden cell (2, 6).
    EXPECT_EQ(fillLayerWork().rows[1].thickness[0], 1.5);
    EXPECT_EQ(fillLayerWork().rows[1].thickness[4], 15);
    EXPECT_EQ(fillLayerWork().rows[1].pullOutSwitch, 2);
    EXPECT_EQ(g->text(2, 6), "15.000");
    // The effective thickness 20 - 1 = 19: room A now 6.5, 12.5 short.
    EXPECT_EQ(e->sumGrid()->text(1, 2), "-12.500");
    EXPECT_EQ(e->sumGrid()->text(1, 3), "0.000");
    EXPECT_EQ(child<QLabel>(*e, "Lbl_KS3_0")->text(), "19.000");
}

// At the program's font: the placement's values stand whole with their minus clear of the
// box's border, and layer names of 16 letters stand whole in the layer grid.
TEST_F(SlopingCaissonEditorTest, SignedPlacementsAndLongLayerNamesStandWhole) {
    // Created before the editor and kept for the whole test, because the widths measured below
    // hold only for this font.
    const test::ProgramFont font;
    storeBlock(0);
    SlopingTopCaissonPart& k = ds.blocks.slots[0].slopingTop;
    k.placementX = -123.456;
    k.placementY = -999.999;
    k.mEquivalentLength = 999.999;
    k.fillingLayerNames[0] = "ABCDEFGHIJKLMNOP";
    k.fillingLayerNames[1] = "WWWWWWWWWWWWWWWW";
    auto e = open(0, false);
    // Shown, unlike the editors of the tests above, since what is measured here is the drawn text;
    // the pending events are processed so that the boxes have been laid out.
    e->show();
    QApplication::processEvents();
    ASSERT_EQ(e->page(), 0);
    const struct {
        int box;
        const char* text;
    } boxes[] = {{3, "-123.456"}, {4, "-999.999"}, {5, "999.999"}};
    for (const auto& b : boxes) {
        QLineEdit* box = e->generalBox(b.box);
        ASSERT_EQ(box->text(), b.text);
        EXPECT_TRUE(test::fitsBox(box, box->text())) << b.text;
        const std::vector<test::InkRun> ink = test::boxInk(box);
        ASSERT_FALSE(ink.empty()) << b.text;
        if (b.text[0] == '-') {
            EXPECT_TRUE(test::startsWithWholeMinus(ink, test::boxInside(box), box->font())) << b.text;
        }
        // The last run of ink must end before the inner right edge, which catches a final digit
        // cut by the border even when the measured text width seems to fit.
        EXPECT_LT(ink.back().right, test::boxInside(box).right()) << b.text << ": clear of the right border";
    }
    e->switchPage(-1);
    ASSERT_EQ(e->page(), 2);
    QApplication::processEvents();
    EditGrid* g = e->layerGrid();
    for (int r : {1, 2}) {
        // Rules out that the grid shortened the name itself; a shortened name would fit its cell
        // and the next check would pass for the wrong reason.
        ASSERT_EQ(g->text(r, 1).size(), 16);
        EXPECT_TRUE(test::cellHoldsItsText(g, r, 1)) << g->text(r, 1).toStdString();
    }
}

// A placement typed to its box's limit ("-1234.5") is formatted wider than the box
// ("-1234.500"): once left, the box shows it cut with "…", from its minus, and keeps the whole
// value; entered again, it shows the whole value to edit.
TEST_F(SlopingCaissonEditorTest, APlacementWiderThanItsBoxShowsCutWithAnEllipsis) {
    const test::ProgramFont font;
    storeBlock(0);
    auto e = open(0, false);
    e->show();
    // A widget gets the keyboard focus only in an active window, and the end of the test relies on
    // hasFocus().
    e->activateWindow();
    QApplication::processEvents();
    QLineEdit* box = e->generalBox(3);
    test::typeInto(box, "-1234.5");
    QApplication::processEvents();
    ASSERT_EQ(box->text(), "-1234.500");
    ASSERT_FALSE(test::fitsBox(box, box->text())) << "the case needs a value wider than its box";
    const QString shown = form::shownText(box);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // Without its last character, the ellipsis, the shown text must be the beginning of the value:
    // it is cut on the right, so the sign and the leading digits stay readable.
    EXPECT_TRUE(box->text().startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_TRUE(test::startsWithWholeMinus(test::boxInk(box), test::boxInside(box), box->font()));
    box->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(form::shownText(box), "-1234.500") << "being edited, the whole value";
}

TEST_F(SlopingCaissonEditorTest, FinishChecksThenStoresAndCancelKeepsTheDataSet) {
    storeBlock(0);
    const DataSet before = ds;
    {
        auto e = open(0, false);
        // setText() does not count as finished editing, so neither the total nor the spreading has
        // run when finish() is called. The check has to read the boxes itself: 6 + 6 + 5.9 = 17.9
        // against 18.
        e->dimensionBox(kFirstRoomWidthBox + 2)->setText("5.9");
        e->finish();
        EXPECT_EQ(boxTexts(),
                  std::vector<std::string>{"横断室寸法に誤りがあります。\n\n幅－側壁/隔壁厚=18  入力値合計=17.9"});
        EXPECT_EQ(notifier.boxes.shown.back().caption, "Morvane6");
        // A failed check leaves the dialog open and the blocks untouched, so the user can correct
        // the value or still cancel, as the next click does.
        EXPECT_NE(e->result(), QDialog::Accepted);
        EXPECT_EQ(ds.blocks, before.blocks);
        e->findChild<QPushButton*>("cmd_fm2_3")->click();
    }
    EXPECT_EQ(ds.blocks, before.blocks);
    {
        auto e = open(0, false);
        // Closing a QDialog rejects it, so the close box has to behave like 取消.
        e->close();
    }
    EXPECT_EQ(ds.blocks, before.blocks);
    EXPECT_EQ(ds, before);

    // Moved by (1, -2): the label the user moved moves too.
    ds.blocks.slots[0].slopingTop.labelX = 30;
    {
        auto e = open(0, false);
        // Boxes 3 and 4 are the placement in X and Y. The stored placement is zero, so the typed
        // values are also the shift of the block.
        e->generalBox(3)->setText("1");
        e->generalBox(4)->setText("-2");
        e->finish();
        EXPECT_EQ(e->result(), QDialog::Accepted);
    }
    // 30 + 1 = 31: a label placed by hand is shifted with the block, not put back to its computed
    // point.
    EXPECT_EQ(ds.blocks.slots[0].slopingTop.labelX, 31);
    EXPECT_EQ(ds.blocks.slots[0].slopingTop.labelY, before.blocks.slots[0].slopingTop.labelY - 2);
    // Opened without adding, the editor overwrites its slot and the count stays.
    EXPECT_EQ(ds.blocks.BlockCount, 1);
}

TEST_F(SlopingCaissonEditorTest, AFocusedDimensionBoxShowsItsMarksUntilItLosesTheFocus) {
    // Installs the sketch through hooks that outlive this test. They are emptied on the last line,
    // so nothing in between may leave the test early, as an ASSERT would.
    useSlopingCaissonSketch();
    storeBlock(0);  // three rooms across, one along: X0 1770, J 420, Q 210
    auto e = open(0, false);
    e->switchPage(1);
    // Each call paints into a fresh recording canvas, so the result holds the lines of one
    // painting and two states can be compared line by line.
    auto paint = [&] {
        RecordingCanvas c(kPreviewWidth, kPreviewInnerHeight);
        e->paintPreview(c);
        return c;
    };
    // Sent directly, because a window that is not shown would not pass on a real change of focus.
    auto focus = [&](int box, QEvent::Type type) {
        QFocusEvent ev(type, Qt::TabFocusReason);
        QApplication::sendEvent(e->dimensionBox(box), &ev);
    };
    const RecordingCanvas plain = paint();
    EXPECT_TRUE(test::yellowLines(plain).empty());
    // Kept as the reference for the rest of the test. The recording is taken without the yellow
    // marks, so it must stay equal whether or not a box has the focus.
    const auto figure = test::drawn(plain, false);
    // The cut corner from (1770 + 420, 220) to (1770, 220 + 420), the divider at 5400 / 2.
    EXPECT_EQ(std::count_if(plain.ops.begin(), plain.ops.end(),
                            [](const DrawOp& o) { return o.x1 == 2190 && o.y1 == 220 && o.x2 == 1770 && o.y2 == 640; }),
              1);
    EXPECT_EQ(std::count_if(plain.ops.begin(), plain.ops.end(),
                            [](const DrawOp& o) { return o.y1 == 2700 && o.y2 == 2700 && o.x2 == kPreviewWidth; }),
              1);

    // "厚さ" of the sloping part: its line square to the slope through P = (1980, 430).
    focus(kSlpSlopeThickness, QEvent::FocusIn);
    const RecordingCanvas thickness = paint();
    EXPECT_EQ(test::drawn(thickness, false), figure);
    EXPECT_EQ(test::yellowLines(thickness).size(), 5u);
    // The cut runs from (2190, 220) to (1770, 640), with P in its middle. This line passes P in
    // the other diagonal direction, 150 back to (1830, 280) and 240 on to (2220, 670), so it is
    // square to the slope.
    EXPECT_EQ(test::yellowLines(thickness).count({1830, 280, 2220, 670}), 1u);

    // On to "後壁厚": only the back wall's arrows, tips at 4335 and 4485.
    focus(kSlpSlopeThickness, QEvent::FocusOut);
    focus(kSlpRearWall, QEvent::FocusIn);
    const auto back = test::yellowLines(paint());
    // The tips lie 150 apart, with a shaft of 180 outside each: 4335 - 4155 and 4665 - 4485.
    EXPECT_EQ(back.size(), 6u);
    EXPECT_EQ(back.count({4155, 1120, 4335, 1120}), 1u);
    EXPECT_EQ(back.count({4665, 1120, 4485, 1120}), 1u);

    // Leaving restores the figure; the angle and the other sizes leave it unchanged.
    focus(kSlpRearWall, QEvent::FocusOut);
    EXPECT_TRUE(test::yellowLines(paint()).empty());
    EXPECT_EQ(test::drawn(paint(), false), figure);
    // The sketch is a fixed figure and not drawn to scale, so even a negative slope height or a
    // height of zero must not move a line.
    for (auto [box, text] : std::vector<std::pair<int, const char*>>{
             {kSlpSlopeAngle, "30"}, {kSlpWidth, "40"}, {kSlpSlopeHeight, "-2"}, {kSlpHeight, "0"}}) {
        focus(box, QEvent::FocusIn);
        e->dimensionBox(box)->setText(text);
        focus(box, QEvent::FocusOut);
    }
    EXPECT_EQ(test::drawn(paint(), false), figure);

    // On the screen: the height of the sloping part left of the section, x 1770 - 195 from
    // 235 to 625 (the border adds 30 at the top).
    focus(kSlpSlopeHeight, QEvent::FocusIn);
    const QImage image = e->preview()->grab().toImage();
    EXPECT_TRUE(
        image.save(QString::fromStdString((test::artefactFolder() / "sloping_caisson_editor_sketch.png").string())));
    const QColor yellow(255, 255, 0), white(255, 255, 255);
    // Twips become pixels at 15 to 1. The mark is 390 / 15 = 26 pixels long, looked for in a strip
    // three pixels wide to allow for rounding; more than 20 must be yellow.
    EXPECT_GT(test::pixelsOf(image, QRect(1575 / 15 - 1, 265 / 15, 3, (625 - 235) / 15), yellow), 20);
    // Below 1000 twips there must be no yellow at all: the mark belongs to the upper section only.
    EXPECT_EQ(test::pixelsOf(image, QRect(0, 1000 / 15, image.width(), image.height() - 1000 / 15), yellow), 0);
    // The white lines of the upper section and, in the next check, of the one below the divider.
    // The limits are far below the area because only strokes are counted.
    EXPECT_GT(test::pixelsOf(image, QRect(1770 / 15, 250 / 15, 2700 / 15, 2040 / 15), white), 500);
    EXPECT_GT(test::pixelsOf(image, QRect(2400 / 15, 2950 / 15, 1440 / 15, 2040 / 15), white), 300);
    slopingCaissonSketchHooks() = {};
}

TEST_F(SlopingCaissonEditorTest, AddedThroughTheEntryOrCancelled) {
    // Lives outside the callback since the editor exists only while the entry function runs, and
    // its result can be read only from inside.
    int stored = 0;
    const DataSet before = ds;
    // Registered before the entry function is called, because that call returns only when the
    // dialog has been closed.
    test::whenShown<SlopingCaissonEditor>([](SlopingCaissonEditor& e) {
        e.generalBox(0)->setText("X");
        e.findChild<QPushButton*>("cmd_fm2_3")->click();
    });
    EXPECT_FALSE(editSlopingCaisson(parent.get(), ds, notifier, 0, true, {}));
    test::whenShown<SlopingCaissonEditor>([](SlopingCaissonEditor& e) { e.close(); });  // the close box
    EXPECT_FALSE(editSlopingCaisson(parent.get(), ds, notifier, 0, true, {}));
    EXPECT_EQ(ds, before);
    EXPECT_EQ(ds.blocks.BlockCount, 0);
    EXPECT_EQ(ds.blocks.slots[0].blockType, kBlockEmpty);
    test::whenShown<SlopingCaissonEditor>([&](SlopingCaissonEditor& e) {
        // 10 wide, walls 0.5 (one room of 9), 10 long (one room of 9), 10 high on 1, the
        // slope 0.5 thick and 2 high at 45, one layer of 9, no footing.
        e.list(0)->setCurrentIndex(kNoFootingIndex);
        for (auto [b, text] : std::vector<std::pair<int, const char*>>{{kSlpWidth, "10"},
                                                                       {kSlpFrontWall, "0.5"},
                                                                       {kSlpRearWall, "0.5"},
                                                                       {kSlpLength, "10"},
                                                                       {kSlpSideWall, "0.5"},
                                                                       {kSlpHeight, "10"},
                                                                       {kSlpBottomSlab, "1"},
                                                                       {kSlpSlopeThickness, "0.5"},
                                                                       {kSlpSlopeHeight, "2"},
                                                                       {kSlpFirstPartition, "1"},
                                                                       {kFirstRoomWidthBox, "9"},
                                                                       {kFirstRoomLengthBox, "9"}})
            e.dimensionBox(b)->setText(text);
        // The layer page has to be current before its grid is filled. The 9 goes to the first
        // layer of room A and equals the effective thickness 10 - 1, so the store is not stopped
        // by the layer check.
        e.switchPage(-1);
        e.layerGrid()->setText(1, 2, "9");
        e.findChild<QPushButton*>("cmd_fm2_2")->click();
        stored = e.result();
    });
    EXPECT_TRUE(editSlopingCaisson(parent.get(), ds, notifier, 0, true, {}));
    EXPECT_EQ(stored, QDialog::Accepted);
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
    EXPECT_EQ(ds.blocks.BlockCount, 1);
    EXPECT_EQ(ds.blocks.slots[0].blockType, kBlockSlopingTopCaisson);
    EXPECT_EQ(ds.blocks.slots[0].slopingTop.fillingLayerThickness[0][0], 9);
}

TEST_F(SlopingCaissonEditorTest, MoreThanFiveLayersOpenWithTheBox) {
    storeBlock(0);
    ds.blocks.slots[0].slopingTop.fillingLayerCount = 6;
    test::whenShown<SlopingCaissonEditor>([](SlopingCaissonEditor& e) {
        EXPECT_EQ(e.layerGrid()->dataRowCount(), 5) << "the first five";
        e.reject();
    });
    editSlopingCaisson(parent.get(), ds, notifier, 0, false, {});
    // Ends the test here when there is no box, since the next line reads the first one.
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_NE(notifier.boxes.shown[0].text.find("5層を超えています"), std::string::npos);
    // The grid takes five rows, but the data set keeps its six: opening and rejecting must not
    // shorten a stored block.
    EXPECT_EQ(ds.blocks.slots[0].slopingTop.fillingLayerCount, 6);
}

}  // namespace
}  // namespace design
