// The check-point page's widgets on a bare parent: its three sub-tabs and their frames.
#include "design/pages/check_points_page.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "design/model/defaults.h"
#include "design/pages/other_forces_page.h"
#include "design/pages/section_test_support.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"

namespace design {
namespace {

// Fixture that runs the real page without a main window. The tests act on its widgets and then
// read both sides: the shown text through shown(), and the stored values through rec() and ds. The
// base class supplies the parent widget, the data set and the notifier with its scripted message
// boxes.
class CheckPointsPageTest : public test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        tabs = new QTabWidget(parent.get());
        CheckPointsPage::Parts parts;
        parts.tabs = tabs;
        // The frames are handed over with a child label already inside, so the page is constructed
        // on frames that are not empty. The first tab added becomes the current one, so a test
        // starts on sub-tab 0 unless it chooses another.
        for (int i = 0; i < 3; ++i) {
            auto* sub = new QWidget;
            tabs->addTab(sub, QString::number(i));
            parts.frames[static_cast<std::size_t>(i)] = new QFrame(sub);
            form::label(parts.frames[static_cast<std::size_t>(i)], "", "not built", 0, 0);
        }
        hint = new QLabel(parent.get());
        parts.hint = hint;
        parts.popup = new QMenu(parent.get());
        // The lambda reads h30 at each call, so a test can switch the design method after the page
        // has been built.
        parts.h30Chosen = [this] { return h30; };
        // The page keeps references to the three modes, so whatever it writes to them shows up
        // directly in the fixture's fields.
        page = new CheckPointsPage(parts, ds, notifier, ktMode, edMode, snMode);
        // Counts the repaint requests that come through the shared page services. Fills may raise
        // it too, so a test sets it back to 0 just before the step it measures.
        pageServices().repaintSection = [this] { ++repaints; };
    }
    QLineEdit* box(const char* array, int i) const {
        return page->controls().edit(form::controlName(array, i).toStdString());
    }
    QString shown(const char* array, int i) const { return box(array, i)->text(); }
    // Types a text into a box and leaves it.
    void typeAndLeave(QLineEdit* e, const QString& text) {
        // setText() alone reaches what the page does on each change. Rounding belongs to leaving
        // the field, so a focus-out event is sent by hand; sendEvent() delivers it before
        // returning, which is why an event on the stack will do.
        e->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
    }
    // Returns a reference into ds, not a copy, so the same call sees the new value after each
    // edit. The index is the position in the table, and after a deletion it can stand for another
    // check point.
    const CheckPointRecord& rec(int i) const { return ds.checkPoints.records[static_cast<std::size_t>(i)]; }
    QComboBox* combo(const char* name) const { return page->controls().combo(name); }

    QTabWidget* tabs = nullptr;
    QLabel* hint = nullptr;
    CheckPointsPage* page = nullptr;
    // They start at 0 so that the -1 expected after filling an empty table proves that the page
    // set them.
    int16_t ktMode = 0, edMode = 0, snMode = 0;
    bool h30 = false;
    int repaints = 0;
};

TEST_F(CheckPointsPageTest, AnEmptyTableShowsZerosAndOffersOnlyRegister) {
    page->fill();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(shown("txt_KT1", i), "0.000") << i;
    EXPECT_EQ(combo("cmb_KT1")->currentText(), "0.60");
    // isHidden() tells whether the widget itself was hidden. It works here although the parent
    // window is never shown, whereas isVisible() would be false for every control.
    EXPECT_TRUE(page->controls().label("lbl_kno_0")->isHidden());
    EXPECT_FALSE(tabs->isTabEnabled(1));
    for (const char* n : {"opt_KT1_1", "opt_KT1_2", "opt_KT1_3", "cmd_KT1"})
        EXPECT_FALSE(page->controls().widget(n)->isEnabled()) << n;
    EXPECT_EQ(page->editOptions()->checkedId(), 0);
    EXPECT_EQ(edMode, -1);
    EXPECT_EQ(snMode, -1);
    EXPECT_EQ(ds.working.SelectedCheckPoint, -1);
    // Browsing, arrows and delete do nothing.
    const DataSet before = ds;
    for (const char* n : {"cbo_KT1_0", "cbo_KT1_1", "Cmd_knt_0"}) page->controls().button(n)->click();
    // Called directly because cmd_KT1 is disabled at this point and a click on it would do
    // nothing. The call checks that the editing code itself copes with an empty table, without
    // even asking the question.
    page->editing().deleteCurrent();
    EXPECT_TRUE(ds == before);
    EXPECT_TRUE(notifier.boxes.shown.empty());
    // The popup offers register, the zoom entries and cancel only.
    page->showPopupMenu(false);
    for (const char* n : {"PopKntIns", "PopKntMov", "PopKntBlk", "PopKntDel"})
        EXPECT_FALSE(page->popupEntry(n)->isEnabled()) << n;
    for (const char* n : {"PopKntAdd", "PopKntKaku", "PopKntShuku", "PopKntZen", "PopKntClr"})
        EXPECT_TRUE(page->popupEntry(n)->isEnabled()) << n;
    page->popupMenu()->hide();
}

TEST_F(CheckPointsPageTest, TheFirstCheckPointOfTheCaissonExampleAndFieldsThatWriteThrough) {
    loadExample("caisson_breakwater");
    // Only the second check point gets the flag, so Opt_TblKnt_0 must be chosen for the first one
    // and Opt_TblKnt_1 after browsing to the second.
    ds.anchor.checkPointTension[1] = 1;
    page->fill();
    // Check point a of the example: (17, 2), toes (1, 2) and (17, 2), negative point (1, 2);
    // μ 0.5.
    EXPECT_EQ(page->controls().label("lbl_KT1")->text(), "1");
    EXPECT_EQ(page->controls().label("lbl_kno_0")->text(), "<1/2>");
    const QStringList expected = {"17.000", "2.000", "1.000", "2.000", "17.000", "2.000", "1.000", "2.000"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(shown("txt_KT1", i), expected[i]) << i;
    EXPECT_EQ(combo("cmb_KT1")->currentText(), "0.50");
    EXPECT_TRUE(page->controls().option("Opt_TblKnt_0")->isChecked());
    EXPECT_TRUE(tabs->isTabEnabled(1));

    // The edit text alone is enough: the coefficient is stored without choosing a list item or
    // leaving the box.
    combo("cmb_KT1")->setEditText("0.55");
    EXPECT_EQ(rec(0).frictionCoefficient, 0.55);
    // Front-toe x stores without a repaint; the other fields repaint.
    repaints = 0;
    box("txt_KT1", 2)->setText("3.25");
    EXPECT_EQ(rec(0).frontToeX, 3.25);
    EXPECT_EQ(repaints, 0);
    // An empty coordinate box means "not set" and stores kUnsetCoordinate, not 0. The back-fill
    // fields differ: left empty, they become 0.000.
    box("txt_KT1", 3)->setText("");
    EXPECT_EQ(rec(0).frontToeY, kUnsetCoordinate);
    EXPECT_EQ(repaints, 1);
    // Leaving the field rounds the stored value as well as the text: 2.34567 becomes 2.346 in
    // both, so the data set holds what the user sees.
    typeAndLeave(box("txt_KT1", 1), "2.34567");
    EXPECT_EQ(shown("txt_KT1", 1), "2.346");
    EXPECT_EQ(rec(0).pointLevel[0], 2.346);

    // ">" shows b with its anchor flag.
    page->controls().button("cbo_KT1_1")->click();
    EXPECT_EQ(page->controls().label("lbl_kno_0")->text(), "<2/2>");
    EXPECT_EQ(shown("txt_KT1", 1), "-16.000");
    EXPECT_TRUE(page->controls().option("Opt_TblKnt_1")->isChecked());
    // Clears the flag of the shown check point, which is now the second. Entry 0 was already 0 and
    // is checked to show that it stays so.
    page->controls().option("Opt_TblKnt_0")->click();
    EXPECT_EQ(ds.anchor.checkPointTension[1], 0);
    EXPECT_EQ(ds.anchor.checkPointTension[0], 0);
    // The method of 2018 closes the back-fill tab at the next showing.
    h30 = true;
    page->controls().button("cbo_KT1_1")->click();
    EXPECT_FALSE(tabs->isTabEnabled(1));
}

TEST_F(CheckPointsPageTest, APointWithOneCoordinateUnsetShowsEmptyAndHoldsNineNines) {
    loadExample("caisson_breakwater");
    // A point counts as set only when both coordinates are. The rear toe was (17, 2); with y
    // unset, the fill shows two empty boxes and also replaces the stored x of 17, so filling can
    // change the data set.
    ds.checkPoints.records[0].rearToeY = kUnsetCoordinate;  // x 17 stays
    page->fill();
    EXPECT_EQ(shown("txt_KT1", 4), "");
    EXPECT_EQ(shown("txt_KT1", 5), "");
    EXPECT_EQ(rec(0).rearToeX, kUnsetCoordinate);
    EXPECT_EQ(rec(0).rearToeY, kUnsetCoordinate);
}

TEST_F(CheckPointsPageTest, TheDeleteButtonAsksAndTheAnchorFrameFollowsTheDesignConditions) {
    loadExample("caisson_breakwater");
    page->fill();
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is being handled.
    notifier.boxes.scripted = {platform::Answer::Yes};
    page->controls().button("cmd_KT1")->click();
    EXPECT_EQ(notifier.boxes.shown.at(0).text, "現在表示中の検討点を削除します。");
    EXPECT_EQ(ds.checkPoints.CheckPointCount, 1);
    EXPECT_EQ(shown("txt_KT1", 1), "-16.000") << "the former b is shown as the first";
    EXPECT_EQ(page->controls().label("lbl_kno_0")->text(), "<1/1>");
    page->enableAnchorTension(false);
    for (const char* n : {"Fra_TblKnt", "Opt_TblKnt_0", "Opt_TblKnt_1"})
        EXPECT_FALSE(page->controls().widget(n)->isEnabled());
    page->enableAnchorTension(true);
    EXPECT_TRUE(page->controls().widget("Opt_TblKnt_1")->isEnabled());
}

TEST_F(CheckPointsPageTest, BackFillValuesWriteThroughAndSurviveAMethodChange) {
    loadExample("caisson_breakwater");
    // The example brings two check points. Records 2 to 6 get an index equal to their position,
    // which together with the count makes a table of seven to browse.
    for (int i = 2; i < 7; ++i) ds.checkPoints.records[static_cast<std::size_t>(i)].index = static_cast<int16_t>(i);
    ds.checkPoints.CheckPointCount = 7;
    tabs->setCurrentIndex(1);
    page->fill();
    page->switchSubTab(1);
    EXPECT_EQ(page->controls().label("lbl_kno_1")->text(), "<1/7>");
    EXPECT_EQ(combo("cbo_KT2_0")->currentIndex(), 0) << "なし";
    EXPECT_TRUE(box("txt_KT2", 0)->isHidden()) << "no field under なし";
    EXPECT_TRUE(page->controls().label("lbl_KT_24")->isHidden());
    // Two steps forward go 1, 2, 3. The three steps back that follow go 2, 1 and then round to 7.
    page->controls().button("cmd_KT2_1")->click();
    page->controls().button("cmd_KT2_1")->click();
    EXPECT_EQ(page->controls().label("lbl_kno_1")->text(), "<3/7>");
    page->controls().button("cmd_KT2_0")->click();
    page->controls().button("cmd_KT2_0")->click();
    page->controls().button("cmd_KT2_0")->click();
    EXPECT_EQ(page->controls().label("lbl_kno_1")->text(), "<7/7>") << "wraps to the last";
    // Forward from 7 wraps to 1, so the edits below go to the first check point, the one rec(0)
    // reads.
    page->controls().button("cmd_KT2_1")->click();

    // Method 2: a crest level typed shows as the block width under method 4.
    combo("cbo_KT2_0")->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it. The stored method is the list index plus one: item 1 gives method 2,
    // item 3 gives method 4.
    Q_EMIT combo("cbo_KT2_0")->activated(1);
    EXPECT_EQ(rec(0).provisionalBackfillMethod, 2);
    EXPECT_FALSE(box("txt_KT2", 9)->isHidden());
    EXPECT_TRUE(box("txt_KT2", 7)->isHidden());
    box("txt_KT2", 0)->setText("1.23456");
    EXPECT_EQ(rec(0).provisionalBackfillValues[0], 1.23456) << "stored at once";
    // The text is set to what it already was, so no change is signalled. The rounding from 1.23456
    // to 1.235 therefore comes from leaving the field.
    typeAndLeave(box("txt_KT2", 0), box("txt_KT2", 0)->text());
    EXPECT_EQ(shown("txt_KT2", 0), "1.235");
    EXPECT_EQ(rec(0).provisionalBackfillValues[0], 1.235);
    typeAndLeave(box("txt_KT2", 9), "");
    EXPECT_EQ(shown("txt_KT2", 9), "0.000");
    EXPECT_EQ(rec(0).apparentSeismicCoefficient, 0);
    // The methods share the same value slots: entry 0 keeps its 1.235 and only its caption changes
    // with the method.
    combo("cbo_KT2_0")->setCurrentIndex(3);
    Q_EMIT combo("cbo_KT2_0")->activated(3);
    EXPECT_EQ(rec(0).provisionalBackfillMethod, 4);
    EXPECT_EQ(shown("txt_KT2", 0), "1.235");
    EXPECT_EQ(page->controls().label("lbl_KT_10")->text().toStdString(), "b：方塊幅       (m)");
    EXPECT_TRUE(box("txt_KT2", 3)->isReadOnly());
    EXPECT_EQ(page->controls().label("lbl_KT_24")->text().toStdString(),
              "方塊が水上にあっても全て水中として計算します。");
    // Method 5 puts the rubble-or-blocks list in row 6.
    combo("cbo_KT2_0")->setCurrentIndex(4);
    Q_EMIT combo("cbo_KT2_0")->activated(4);
    EXPECT_FALSE(combo("cbo_KT2_1")->isHidden());
    // Unlike the method list, this list is stored without an offset: item 1 is stored as 1.
    combo("cbo_KT2_1")->setCurrentIndex(1);
    Q_EMIT combo("cbo_KT2_1")->activated(1);
    EXPECT_EQ(rec(0).rubbleOrBlock, 1);
}

TEST_F(CheckPointsPageTest, AStoredMethodWithoutItemShowsNoneAndIsKept) {
    loadExample("caisson_breakwater");
    ds.checkPoints.records[0].provisionalBackfillMethod = 0;
    // Method 0 lies just before the first list item and 7 has no item either, so both must show as
    // index -1.
    ds.checkPoints.records[1].provisionalBackfillMethod = 7;
    ds.checkPoints.records[1].rubbleOrBlock = 3;
    tabs->setCurrentIndex(1);
    page->fill();
    EXPECT_EQ(combo("cbo_KT2_0")->currentIndex(), -1);
    EXPECT_TRUE(box("txt_KT2", 0)->isHidden());
    page->controls().button("cmd_KT2_1")->click();
    EXPECT_EQ(combo("cbo_KT2_0")->currentIndex(), -1);
    EXPECT_EQ(combo("cbo_KT2_1")->currentIndex(), -1);
    EXPECT_EQ(rec(0).provisionalBackfillMethod, 0);
    // This is the sharper check. Writing index -1 back with the offset of one would give 0, which
    // would go unnoticed in the first record but would destroy the 7 here.
    EXPECT_EQ(rec(1).provisionalBackfillMethod, 7);
    EXPECT_EQ(rec(1).rubbleOrBlock, 3);
}

TEST_F(CheckPointsPageTest, BeforeItsFirstFillTheBackFillSubPageIsEmptyAndStill) {
    // Checked before any fill(), so the constructor alone must leave all ten fields hidden and the
    // method list disabled.
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(box("txt_KT2", k)->isHidden()) << k;
    EXPECT_FALSE(combo("cbo_KT2_0")->isEnabled());
    EXPECT_EQ(combo("cbo_KT2_0")->currentIndex(), -1);
    page->fill();  // no check point
    EXPECT_FALSE(combo("cbo_KT2_0")->isEnabled());
}

TEST_F(CheckPointsPageTest, SlopePointFieldsWriteAndShowThreeDecimals) {
    ds.waves.slopeLowerEnd = {1.5, -2};
    tabs->setCurrentIndex(2);
    page->fill();
    EXPECT_EQ(shown("txt_KT3", 0), "1.500");
    EXPECT_EQ(shown("txt_KT3", 1), "-2.000");
    EXPECT_TRUE(page->controls().label("lbl_KT_23")->isHidden());
    EXPECT_FALSE(page->controls().label("lbl_KT_22")->isHidden());
    // Boxes 0 and 1 are x and y of the lower end, and box 3 is y of the upper end. On leaving,
    // 7.0004 is rounded to 7.000 and stored as exactly 7.
    typeAndLeave(box("txt_KT3", 3), "7.0004");
    EXPECT_EQ(ds.waves.slopeUpperEnd[1], 7.0);
    EXPECT_EQ(shown("txt_KT3", 3), "7.000");
}

// The force grids were built for three check points; deleting b while they are hidden
// builds them anew, so that the store before a save gives each switch to its check point.
TEST_F(CheckPointsPageTest, DeletingTwoOfThreeLeavesTheForceSwitchesWithTheirCheckPoints) {
    loadExample("caisson_breakwater");
    // The third check point is a copy of the second with its own index, so the table holds a, b
    // and c.
    ds.checkPoints.records[2] = ds.checkPoints.records[1];
    ds.checkPoints.records[2].index = 2;
    ds.checkPoints.CheckPointCount = 3;
    ds.otherForces.rowCounts[0] = 1;
    ds.otherForces.rows[0][0] = clearedOtherForceRow();
    ds.otherForces.rows[0][0].horizontalForce = 10;
    // The row applies to a and c but not to b. After b is deleted the flags must read 1, 1, 0;
    // flags that had not moved would still read 1, 0, 1.
    ds.otherForces.rows[0][0].checkPointFlags = {1, 0, 1};
    auto* forceTabs = new QTabWidget(parent.get());
    std::array<QFrame*, 12> frames{};
    for (int k = 0; k < 12; ++k) {
        auto* sub = new QWidget;
        forceTabs->addTab(sub, QString::number(k));
        frames[static_cast<std::size_t>(k)] = new QFrame(sub);
    }
    auto* forces = new OtherForcesPage(forceTabs, frames, ds, notifier, hint);
    // The check-point page reaches the force page through these hooks, so they must be set before
    // the deletion. positionsMoved() calls the fill hook.
    pageServices().fillOtherForcesPage = [forces] { forces->fill(); };
    pageServices().storeOtherForcesPage = [forces] { forces->store(); };
    // Filled while there are still three check points, so the grid is out of date once b is gone
    // unless the deletion has it built anew.
    forces->fill();
    page->fill();
    page->controls().button("cbo_KT1_1")->click();  // b
    notifier.boxes.scripted = {platform::Answer::Yes};
    page->controls().button("cmd_KT1")->click();
    ASSERT_EQ(ds.checkPoints.CheckPointCount, 2);
    EXPECT_EQ(forces->grid(0)->columnCount(), 16);
    forces->store();  // as every save does first
    EXPECT_EQ(notifier.boxes.shown.size(), 1u) << "the question only";
    EXPECT_EQ(ds.otherForces.rows[0][0].checkPointFlags[0], 1);
    EXPECT_EQ(ds.otherForces.rows[0][0].checkPointFlags[1], 1) << "the former c's switch";
    EXPECT_EQ(ds.otherForces.rows[0][0].checkPointFlags[2], 0);
}

// The "▼" marks as the user sees them: one only, beside the row that the next click sets,
// moving row by row through a register and back after it, and none while the next click
// chooses blocks; a menu that closes gives the focus back to an option without choosing it.
TEST_F(CheckPointsPageTest, OneMarkStandsBesideTheRowTheNextClickSets) {
    test::addRectangle(ds, 0, 0, 0);  // vertices (0, 0), (4, 0), (4, 2), (0, 2)
    test::setTestView(sectionView());
    const SectionViewState& v = sectionView();
    auto click = [&](int button, double x, double y) {
        page->mouseDown(button, worldToPictureX(v, x), worldToPictureY(v, y));
        page->popupMenu()->hide();
    };
    auto marks = [&] {
        std::vector<int> shown;
        // isVisible() is used here because the test is about what the user sees. It needs the
        // window shown and sub-tab 0 current; otherwise the list would be empty whatever the marks
        // do.
        for (int i = kMarkCheckPoint; i <= kMarkNegativePoint; ++i)
            if (page->controls().label(form::controlName("lbl_KT", i).toStdString())->isVisible()) shown.push_back(i);
        return shown;
    };
    using Marks = std::vector<int>;
    parent->show();
    // hasFocus() is true only in the active window, so the focus checks further down depend on
    // this.
    QApplication::setActiveWindow(parent.get());
    page->fill();
    EXPECT_EQ(marks(), Marks{kMarkCheckPoint}) << "a new data set, 登録 chosen";

    // Register: the check point, then the front toe, the rear toe and the negative point.
    click(1, 0.1, 1.9);
    ASSERT_EQ(ds.checkPoints.CheckPointCount, 1);
    EXPECT_EQ(marks(), Marks{kMarkFrontToe});
    // The clicks of a register lie 0.1 inside the rectangle's corners: (0, 2) for the check point,
    // then (0, 0), (4, 0) and (4, 2).
    click(1, 0.1, 0.1);
    EXPECT_EQ(marks(), Marks{kMarkRearToe});
    click(1, 3.9, 0.1);
    EXPECT_EQ(marks(), Marks{kMarkNegativePoint});
    click(1, 3.9, 1.9);
    EXPECT_EQ(marks(), Marks{kMarkCheckPoint});
    EXPECT_EQ(ktMode, 0);

    // A right click in the middle of a register takes the new check point back.
    click(1, 0.1, 0.1);
    click(1, 0.1, 0.1);
    // Two clicks into the second register the mode is still on. This is asserted first because the
    // right click takes a point back only in the middle of a register.
    ASSERT_EQ(ktMode, 7);
    EXPECT_EQ(marks(), Marks{kMarkRearToe});
    click(2, 0, 0);
    EXPECT_EQ(ds.checkPoints.CheckPointCount, 1);
    EXPECT_EQ(marks(), Marks{kMarkCheckPoint});

    // 関連ブロック from the menu while 登録 holds the focus: no mark, also once the closed
    // menu has given the focus back to 登録.
    QRadioButton* registerOption = page->controls().option("opt_KT1_0");
    registerOption->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(registerOption->hasFocus());
    page->showPopupMenu(true);
    page->popupEntry("PopKntBlk")->trigger();
    page->popupMenu()->hide();
    // trigger() does not close the menu, hence the hide() before this. Choice and focus now differ
    // on purpose: 関連ブロック is checked while 登録 has the focus, and the marks must follow the choice.
    EXPECT_TRUE(page->controls().option("opt_KT1_3")->isChecked());
    EXPECT_TRUE(registerOption->hasFocus());
    EXPECT_EQ(marks(), Marks{});
    EXPECT_EQ(hint->text().toStdString(), "検討点に関連する壁体ブロックを選択してください。");
    click(1, 2, 1);
    EXPECT_EQ(ds.checkPoints.records[0].relatedBlocks[0], 1) << "the click chose the block";
    EXPECT_EQ(marks(), Marks{});
    // "キャンセル": nothing is chosen and no mark stands.
    page->popupEntry("PopKntAdd")->trigger();
    // The mark has to be back first; otherwise its absence after the cancel entry would prove
    // nothing.
    EXPECT_EQ(marks(), Marks{kMarkCheckPoint});
    page->popupEntry("PopKntClr")->trigger();
    EXPECT_EQ(marks(), Marks{});
    // Deleting the last check point chooses 登録 again, with its mark.
    page->popupEntry("PopKntBlk")->trigger();
    // 関連ブロック was chosen just before, so finding 登録 checked afterwards shows that the deletion
    // itself switched the option.
    notifier.boxes.scripted = {platform::Answer::Yes};
    page->controls().button("cmd_KT1")->click();
    ASSERT_EQ(ds.checkPoints.CheckPointCount, 0);
    EXPECT_TRUE(registerOption->isChecked());
    EXPECT_EQ(marks(), Marks{kMarkCheckPoint});
}

}  // namespace
}  // namespace design
