// FrmInpHatT offscreen: tabs captioned and switched by the opener's boxes, the working copy
// across tab switches, the uplift buttons with their question, the buoyancy options, the
// picture, and "終  了", "取  消" and the close box.
#include "design/dialogs/pressure_intensity_dialog.h"

#include "design/pages/page_input_test_support.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace design {
namespace {

std::string s(const QString& q) { return q.toStdString(); }

// Builds on PageTest, whose data set, notifier and parent window the tests share with the dialog.
// The helpers prepare the opener's boxes, type into grids and set up a check point.
class PressureIntensityDialogTest : public test::PageTest {
protected:
    // casesOn lists load cases, not tabs: for waves 6 and 7 turn on tabs 2 and 3, for tsunami 4
    // and 5 turn on tabs 0 and 1.
    IntensityOpening opening(int htSw, std::initializer_list<int> casesOn) {
        IntensityOpening o;
        o.htSw = htSw;
        o.tideNames = {"H.W.L.", "L.W.L.", "H.H.W.L.", ""};
        o.levels = {"1.2", "-0.5", "0", "0"};
        for (int c : casesOn) o.cases[static_cast<std::size_t>(c)] = true;
        return o;
    }
    // Writes through the model, so neither focus nor keys are needed. Row 0 and column 0 are
    // headings, so data starts at (1, 1). A failed ASSERT leaves this helper, not the calling
    // test.
    static void type(EditGrid& g, int row, int column, const QString& text) {
        ASSERT_TRUE(g.model()->setData(g.model()->index(row, column), text, Qt::EditRole)) << row << " " << column;
    }
    // Front rows 2.0 to 0.0 (30 to 40) and 0.0 to -5.0 (40 to 50), typed.
    static void typeFrontRows(PressureIntensityDialog& d) {
        EditGrid& g = *d.intensityGrid(0);
        const char* rows[2][4] = {{"2.0", "0.0", "30", "40"}, {"0.0", "-5.0", "40", "50"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c) type(g, r + 1, c + 1, rows[r][c]);
    }
    // One point with front and rear toe at the same level, so a single number decides where the
    // pressure rows are read for the bottom uplift.
    void oneCheckPoint(double toe) {
        ds.checkPoints.CheckPointCount = 1;
        CheckPointRecord& p = ds.checkPoints.records[0];
        p.index = 0;
        p.pointX = {4, 4, 9999};
        p.pointLevel = {-5, -5, 9999};
        p.frontToeX = 0;
        p.frontToeY = toe;
        p.rearToeX = 10;
        p.rearToeY = toe;
    }
};

TEST_F(PressureIntensityDialogTest, OnlyTheCasesSwitchedOnAreShownAndChanged) {
    // A different value per record shows which one is on the controls: tab 2 must read 102.
    for (int i = 0; i < 8; ++i) ds.intensities.waveRecords[i].uplift[0][0] = 100 + i;
    const PressureIntensityTable before = ds.intensities;
    // Waves with only the L.W.L. crest and trough on (load cases 6 and 7).
    PressureIntensityDialog d(parent.get(), opening(0, {6, 7, 10}), ds, notifier);
    EXPECT_EQ(s(d.windowTitle()), "波圧強度設定");
    EXPECT_EQ(s(d.tabs()->tabText(3)), "L.W.L. -0.500m 波の谷");
    // Tabs that are off are captioned too.
    EXPECT_EQ(s(d.tabs()->tabText(0)), "H.W.L. +1.200m 波の山");
    EXPECT_EQ(s(d.tabs()->tabText(4)), "H.H.W.L. 0.000m 波の山");
    // Load cases 6 and 7 give tabs 2 and 3; case 10 turns on no tab for waves.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(d.tabs()->isTabEnabled(i), i == 2 || i == 3) << i;
    EXPECT_EQ(d.currentCase(), 2);
    EXPECT_EQ(d.tabs()->currentIndex(), 2);
    EXPECT_FALSE(d.sideFrame(1)->isVisibleTo(&d)) << "no back grid for waves";
    EXPECT_FALSE(d.upliftGrid(0)->isColumnShown(2)) << "no harbour-inside column for waves";
    EXPECT_EQ(s(d.upliftGrid(0)->text(1, 1)), "102.000");
    EXPECT_EQ(s(d.upliftGrid(0)->text(4, 0)), "d");

    // 8 rows on tab 2, then the hint of a pressure column.
    EditGrid& g = *d.intensityGrid(0);
    // Levels -1 to -8 fill all eight rows, so the last one must arrive in segment 7 with -8.
    for (int r = 1; r <= 8; ++r) type(g, r, 1, QString::number(-r));
    g.setCurrentIndex(g.model()->index(1, 3));
    EXPECT_EQ(s(d.hintBox()->text()), "→向きを＋、←向きを－で入力");
    d.finishButton()->click();
    const PressureIntensityRecord& r2 = d.result()[2];
    EXPECT_EQ(r2.segmentCount[0], 8);
    EXPECT_EQ(r2.segments[0][7].upperLevel, -8);
    // Tab 3 is on but was not visited, so its record must come back unchanged like those of the
    // tabs that are off.
    for (int i : {0, 1, 3, 4, 5, 6, 7}) EXPECT_EQ(d.result()[i], before.waveRecords[i]) << i;
    EXPECT_TRUE(ds.intensities == before) << "the opener applies, not the dialog";
}

TEST_F(PressureIntensityDialogTest, NoCaseOnShowsNothingAndStoresNothing) {
    // A record with content, so that storing from the empty controls would be noticed.
    ds.intensities.tsunamiRecords[5].segmentCount[1] = 2;
    PressureIntensityDialog d(parent.get(), opening(1, {}), ds, notifier);
    EXPECT_EQ(s(d.windowTitle()), "津波波圧強度設定");
    EXPECT_EQ(d.currentCase(), -1);
    // No record was ever shown, so the grid has not even its heading row.
    EXPECT_EQ(d.intensityGrid(1)->rowCount(), 0);
    d.finishButton()->click();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(d.result()[i], ds.intensities.tsunamiRecords[i]) << i;
}

TEST_F(PressureIntensityDialogTest, AnEditSurvivesATabSwitchAndTheBuoyancyModeIsKept) {
    // Mode 3 belongs to the hidden fourth option, and mode 7 has no option at all.
    ds.intensities.waveRecords[3].buoyancyMode = 3;
    ds.intensities.waveRecords[3].buoyancyFrontLevel = 1.5;
    ds.intensities.waveRecords[5].buoyancyMode = 7;
    PressureIntensityDialog d(parent.get(), opening(0, {7, 13}), ds, notifier);  // tabs 3 and 5
    ASSERT_EQ(d.currentCase(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(d.buoyancyOption(i)->isChecked()) << "mode 3 shows no option";
    type(*d.intensityGrid(0), 1, 3, "12.5");
    d.tabs()->setCurrentIndex(5);
    // The other case's empty cell replaces the typed value in the same grid, which proves the
    // refill.
    EXPECT_EQ(s(d.intensityGrid(0)->text(1, 3)), "");
    EXPECT_TRUE(d.buoyancyOption(0)->isChecked()) << "mode 7 shows 静水面以下";
    d.tabs()->setCurrentIndex(3);
    // The value now comes from the record, hence three decimals instead of the typed "12.5".
    EXPECT_EQ(s(d.intensityGrid(0)->text(1, 3)), "12.500");
    d.finishButton()->click();
    EXPECT_EQ(d.result()[3].segments[0][0].upperIntensity, 12.5);
    EXPECT_EQ(d.result()[3].buoyancyMode, 3);
    EXPECT_EQ(d.result()[3].buoyancyFrontLevel, 1.5);
    // Visiting the tab was enough: option 0 was shown for mode 7 and then stored.
    EXPECT_EQ(d.result()[5].buoyancyMode, 0);
}

TEST_F(PressureIntensityDialogTest, BottomUpliftFromTheTypedRowsAfterTheQuestion) {
    oneCheckPoint(-2.5);
    PressureIntensityDialog d(parent.get(), opening(1, {4, 5}), ds, notifier);
    ASSERT_EQ(d.currentCase(), 0);
    typeFrontRows(d);
    // A copy that later renderings leave alone, since repaint() assigns a new image.
    const QImage before = d.image();
    // Cancel: nothing changes.
    notifier.boxes.scripted = {platform::Answer::Cancel};
    d.bottomUpliftButton()->click();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].caption, "確認");
    EXPECT_EQ(notifier.boxes.shown[0].text, "波圧強度より各検討面の底面揚圧力強度を書き換えますか？");
    EXPECT_EQ(s(d.upliftGrid(0)->text(1, 1)), "0.000");
    EXPECT_EQ(d.image(), before);
    // OK: -2.5 on row 1 gives 45 outside; no back rows leave the inside.
    notifier.boxes.scripted = {platform::Answer::Ok};
    d.bottomUpliftButton()->click();
    // The toe at -2.5 lies halfway down the row from 0.0 to -5.0, so the value is 40 + (50 - 40) *
    // 2.5 / 5 = 45.
    EXPECT_EQ(s(d.upliftGrid(0)->text(1, 1)), "45.000");
    EXPECT_EQ(s(d.upliftGrid(0)->text(1, 2)), "0.000");
    EXPECT_NE(d.image(), before) << "the diagram follows";
    // The crown on tab 1 (pull) from the same rows typed there, crown level 2.0: 30.
    ds.conditions.waveUpperLimitLevel = 2.0;
    // The crown level was changed after opening and still counts, because the dialog refers to the
    // data set. This tab has its own record, so the rows are typed again.
    d.tabs()->setCurrentIndex(1);
    typeFrontRows(d);
    notifier.boxes.scripted = {platform::Answer::Ok};
    d.crownUpliftButton()->click();
    // Level 2.0 is the top of the first row, where the intensity is 30.
    EXPECT_EQ(s(d.upliftGrid(1)->text(1, 1)), "30.000");
    d.finishButton()->click();
    EXPECT_EQ(d.result()[0].uplift[0][0], 45.0);
    // Crown values share the point's array with the bottom ones: slot 2 here, slot 0 above.
    EXPECT_EQ(d.result()[1].uplift[0][2], 30.0);
}

TEST_F(PressureIntensityDialogTest, CancelAndTheCloseBoxLeaveTheDataSetAfterADerivation) {
    oneCheckPoint(-2.5);
    const DataSet before = ds;
    // Pass 0 leaves by the cancel button, pass 1 by closing the window.
    for (int way = 0; way < 2; ++way) {
        notifier.boxes.scripted = {platform::Answer::Ok};
        // Set up before the call that opens the dialog, since that call blocks in exec() until the
        // dialog is closed from here.
        test::whenShown<PressureIntensityDialog>([way](PressureIntensityDialog& d) {
            typeFrontRows(d);
            d.bottomUpliftButton()->click();
            EXPECT_EQ(s(d.upliftGrid(0)->text(1, 1)), "45.000");
            if (way == 0)
                d.cancelButton()->click();
            else
                d.close();
        });
        EXPECT_FALSE(editPressureIntensities(parent.get(), ds, opening(0, {0}), notifier));
        EXPECT_TRUE(ds == before) << way;
    }
    // No answer is scripted this time, as typing and finishing ask no question.
    test::whenShown<PressureIntensityDialog>([](PressureIntensityDialog& d) {
        typeFrontRows(d);
        d.finishButton()->click();
    });
    EXPECT_TRUE(editPressureIntensities(parent.get(), ds, opening(0, {0}), notifier));
    EXPECT_EQ(ds.intensities.waveRecords[0].segmentCount[0], 2);
    // Only the wave table may change when the dialog was opened for waves.
    EXPECT_EQ(ds.intensities.tsunamiRecords, before.intensities.tsunamiRecords);
}

// A row typed from the keyboard: each Tab keeps the entry and goes on to the next cell of the
// row, then to the next row; Shift+Tab goes back; before the first cell and after the last
// the focus leaves the grid.
TEST_F(PressureIntensityDialogTest, TabMovesOnFromCellToCellAsTheRowsAreTyped) {
    PressureIntensityDialog d(parent.get(), opening(0, {0}), ds, notifier);
    d.show();
    // Qt gives keyboard focus to widgets of the active window, so hasFocus() below depends on
    // this.
    QApplication::setActiveWindow(&d);
    EditGrid& g = *d.intensityGrid(0);
    g.setFocus(Qt::TabFocusReason);
    g.setCurrentIndex(g.model()->index(1, 1));
    ASSERT_TRUE(g.hasFocus());
    const char* typed[2][4] = {{"2", "0", "30", "40"}, {"0", "-5", "40", "50"}};
    for (const auto& row : typed)
        for (const char* value : row) {
            test::typeKeys(value);
            test::pressKey(Qt::Key_Tab);
        }
    // The texts are compared as typed, "2" and not "2.000", because an edit does not refill the
    // grid.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(s(g.text(r + 1, c + 1)), typed[r][c]) << r + 1 << "," << c + 1;
    // Eight Tabs from (1, 1), four per row, end at (3, 1).
    EXPECT_EQ(g.currentIndex(), g.model()->index(3, 1)) << "on to the third row";
    d.finishButton()->click();
    const PressureIntensityRecord& r0 = d.result()[0];
    EXPECT_EQ(r0.segmentCount[0], 2);
    EXPECT_EQ(r0.segments[0][1].lowerLevel, -5);
    EXPECT_EQ(r0.segments[0][1].lowerIntensity, 50);

    // Shift+Tab from the first cell, and Tab from the last, leave the grid.
    PressureIntensityDialog again(parent.get(), opening(0, {0}), ds, notifier);
    again.show();
    QApplication::setActiveWindow(&again);
    EditGrid& h = *again.intensityGrid(0);
    h.setFocus(Qt::TabFocusReason);
    // Starts in the second cell, so the first Shift+Tab has a cell to go back to and the second
    // one has none.
    h.setCurrentIndex(h.model()->index(1, 2));
    test::pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(h.currentIndex(), h.model()->index(1, 1));
    ASSERT_TRUE(h.hasFocus());
    test::pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(h.hasFocus());
    h.setFocus(Qt::TabFocusReason);
    h.setCurrentIndex(h.model()->index(h.rowCount() - 1, 4));
    test::typeKeys("7");
    test::pressKey(Qt::Key_Tab);
    EXPECT_FALSE(h.hasFocus()) << "after the last cell";
    EXPECT_EQ(s(h.text(h.rowCount() - 1, 4)), "7") << "the entry is kept";
}

TEST_F(PressureIntensityDialogTest, ThePictureAndItsStepper) {
    oneCheckPoint(-2.5);
    ds.checkPoints.CheckPointCount = 2;
    // An identical second point: the stepper needs two to show that it wraps, and the caption
    // alone tells them apart.
    ds.checkPoints.records[1] = ds.checkPoints.records[0];
    PressureIntensityDialog d(parent.get(), opening(0, {0}), ds, notifier);
    EXPECT_EQ(s(d.checkPointCaption()->text()), "a点");
    d.stepButton(0)->click();
    EXPECT_EQ(s(d.checkPointCaption()->text()), "b点") << "< from the first goes to the last";
    // The picture is black with the light cyan tide line of H.W.L. at 1.2 m somewhere.
    const QImage& img = d.image();
    // The picture is 8340 twips wide, which at 15 twips per pixel is 556 pixels.
    EXPECT_EQ(img.width(), 8340 / 15);
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() - 2), QColor(Qt::black));
    bool cyan = false;
    // Scans the middle column from the top and stops at the first match, so the line's exact
    // height does not matter.
    for (int y = 0; y < img.height() && !cyan; ++y) cyan = img.pixelColor(img.width() / 2, y) == QColor(0, 255, 255);
    EXPECT_TRUE(cyan);
    // The zoom tool: a left click zooms, a right click disarms.
    const double scale = d.view().lengthScale;
    d.zoomButton()->click();
    // The middle of the 8340 by 6450 picture; one click multiplies the scale by 1.25.
    d.pictureClicked(1, 4170, 3225);
    EXPECT_DOUBLE_EQ(d.view().lengthScale, scale * 1.25);
    d.pictureClicked(2, 0, 0);
    // The same click as before must now have no effect; a second zoom would give 1.5625 times the
    // scale.
    d.pictureClicked(1, 4170, 3225);
    EXPECT_DOUBLE_EQ(d.view().lengthScale, scale * 1.25) << "disarmed";
    d.resetButton()->click();
    EXPECT_DOUBLE_EQ(d.view().lengthScale, scale);
}

}  // namespace
}  // namespace design
