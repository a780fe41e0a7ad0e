/*
 * Drives the design conditions page through its real widgets and checks the enabled states,
 * message boxes, hints, neighbour tabs and stored data that result. The fixture builds one page on
 * a shared data set. A test changes that data, calls fill() to show it, clicks or types, and calls
 * store() where the written values matter. Message boxes and calls to other pages are recorded in
 * lists, which the tests clear between steps so that a later check sees just its own entries. The
 * last test runs the main window instead and compares the saved file with one written directly
 * from an expected data set.
 */
#include "design/pages/design_conditions_page.h"
#include "design/pages/section_picture.h"

#include "design/model/defaults.h"
#include "design/model/projectfile.h"
#include "design/shell/dialogs.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/page_test_support.h"
#include "design/shell/settings.h"
#include "design/shell/startup.h"
#include "design/widgets/shown_text_test_support.h"
#include "design/widgets/number_boxes.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QValidator>
#include <QWindow>
#include <cstdio>

#include <QStyleOptionFrame>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace design {
namespace {

// A data set with the report names the store copies (columns 2 and 5 repeat 1 and 4).
DataSet withCopiedTitles(DataSet d) {
    // The parameter is a copy, so the caller's data set stays as it was. The result serves as the
    // expected side when a data set is compared after a store.
    for (auto& row : d.caseTitles.titles) {
        row[2] = row[1];
        row[5] = row[4];
    }
    return d;
}

class DesignPageTest : public test::PageTest {
protected:
    // The order matters: the frames and the neighbours must exist before the page is constructed,
    // because its constructor takes them. The two service hooks are set last and record their
    // calls, so a test can compare the exact sequence.
    void SetUp() override {
        PageTest::SetUp();
        tab = new QTabWidget(parent.get());
        tab->setGeometry(0, 0, 1180, 880);
        for (int k = 0; k < 8; ++k) {
            auto* sub = new QWidget;
            tab->addTab(sub, QString::number(k));
            frames[k] = new QFrame(sub);
            frames[k]->setGeometry(form::pxRect(120, 360, 6000, 3000));
        }
        waves = new QTabWidget(parent.get());
        checkPoints = new QTabWidget(parent.get());
        for (int k = 0; k < 4; ++k) waves->addTab(new QWidget, QString::number(k));
        for (int k = 0; k < 3; ++k) checkPoints->addTab(new QWidget, QString::number(k));
        // An explicitly hidden child stays hidden when its parent is shown. Without this, both
        // neighbours would appear over the page's tabs in the tests that call parent->show().
        waves->hide();
        checkPoints->hide();
        henshinOld = new QAction(parent.get());
        hint = new QLabel(parent.get());
        DesignConditionsPage::Neighbours n{checkPoints, waves, henshinOld};
        page = new DesignConditionsPage(tab, frames, ds, notifier, hint, n);
        // Packs both arguments into one number: standard 2 with the Goda switch at 1 is recorded
        // as 2 * 10 + 1 = 21.
        pageServices().buildWaveGrids = [this](int16_t s, int16_t g) { gridSets.push_back(s * 10 + g); };
        pageServices().mirrorTsunamiCase = [this](int i, bool on) { mirrored.push_back({i, on}); };
    }

    // The expectation reports an unknown name but does not end the test; a fatal assertion cannot
    // be used in a function that returns a value. The name must therefore exist on the page.
    QWidget* control(const std::string& name) const {
        QWidget* w = page->controls().widget(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    QLineEdit* box(const std::string& name) const { return page->controls().edit(name); }
    QRadioButton* option(const std::string& name) const { return page->controls().option(name); }
    QCheckBox* check(const std::string& name) const { return page->controls().check(name); }
    // A control's own enabled state (whatever its frames hold).
    bool ownEnabled(const std::string& name) const { return !control(name)->testAttribute(Qt::WA_ForceDisabled); }
    bool shown(const std::string& name) const { return !control(name)->isHidden(); }
    // Texts of the recorded message boxes, oldest first, so back() is the latest one. The record
    // grows until a test clears it.
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> t;
        for (const auto& m : notifier.boxes.shown) t.push_back(m.text);
        return t;
    }

    // Delivers a focus event at once without moving the real focus. The page's reactions to
    // entering and leaving a box can be tested this way while the window is hidden.
    static void send(QWidget* w, QEvent::Type type) {
        QFocusEvent e(type, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    }
    // Brackets the text change with focus events because the page formats a box when it is left.
    // setText() alone would leave the text as given: "10.1" becomes "10.100" on the FocusOut.
    static void type(QLineEdit* e, const char* text) {
        send(e, QEvent::FocusIn);
        e->setText(QString::fromUtf8(text));
        send(e, QEvent::FocusOut);
    }
    // Sends a press without a release. A sent event does not give the widget the focus as a user's
    // click does, so a test that needs the focus moved afterwards must call setFocus() itself.
    static void press(QWidget* w) {
        const QPointF at(2, 2);
        QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    QTabWidget* tab = nullptr;
    QTabWidget* waves = nullptr;
    QTabWidget* checkPoints = nullptr;
    QAction* henshinOld = nullptr;
    // One frame per tab, at the index of its tab.
    std::array<QFrame*, 8> frames{};
    QLabel* hint = nullptr;
    // Destroyed together with the tab widget, so the fixture never deletes it. After deleting the
    // tab this pointer must not be used.
    DesignConditionsPage* page = nullptr;
    std::vector<int> gridSets;  // standard * 10 + Goda switch of each rebuild
    // Tsunami case index and new state of each reported change, in order of arrival.
    std::vector<std::pair<int, bool>> mirrored;
};

// The state of the controls that the standard and the method decide (the matrix of the
// option logic).
struct State {
    // Label of the row, added to the failure messages through SCOPED_TRACE.
    const char* what;
    // These flags are expected values of a control's own enabled state, or of the neighbour action
    // and tab; they do not say which option is selected.
    bool methodsUsable, formulaUsable, partialFactorButton, tntEnabled, henshin, bermUsable, provisionalBackFill,
        anchorsUsable;
    // Name of the one frame among Fra_Anka_5, Fra_Anka_11 and Fra_Anka_12 that must not be hidden.
    const char* allowableLoadFrame;
    bool upliftOlder;
    // Encoded as in gridSets. The data set test compares it for the fishing-port rows alone; the
    // click test checks its rebuilds against a list of its own.
    int gridSet;
};

// Compares the page and its neighbours with one row of the matrix. Besides the enabled states it
// checks the fallback selections: a group that becomes unusable must also drop the choice that no
// longer applies.
void expectState(const DesignPageTest& t, DesignConditionsPage& page, const State& s, QAction* henshin,
                 QTabWidget* checkPoints) {
    SCOPED_TRACE(s.what);
    const form::Form& f = page.controls();
    // Reads the flag set by setEnabled(false) on the widget itself. isEnabled() would also be
    // false under a disabled parent and would hide which control the page switched.
    auto own = [&](const char* n) { return !f.widget(n)->testAttribute(Qt::WA_ForceDisabled); };
    EXPECT_EQ(own("Fra_AGm"), s.methodsUsable);
    for (const char* n : {"Opt_AGm_0", "Opt_AGm_1", "Opt_AGm_2"}) EXPECT_EQ(own(n), s.methodsUsable) << n;
    for (const char* n : {"fra_gm1_19", "Opt_gm1_19", "Opt_gm1_20"}) EXPECT_EQ(own(n), s.formulaUsable) << n;
    EXPECT_EQ(own("Cmd_AGm"), s.partialFactorButton);
    EXPECT_EQ(own("Chk_TNT"), s.tntEnabled);
    // A disabled check box must also be cleared, or a choice made under another method would stay
    // in force unseen.
    if (!s.tntEnabled) {
        EXPECT_FALSE(f.check("Chk_TNT")->isChecked());
    }
    // The label and its combo boxes follow the tick and not the row, so this is read from the
    // page. Rows with the check box enabled can have it either way.
    const bool tnt = f.check("Chk_TNT")->isChecked();
    for (const char* n : {"lbl_gm1_59", "Cbo_gm1_0", "Cbo_gm1_1", "Cbo_gm1_2"}) EXPECT_EQ(own(n), tnt) << n;
    EXPECT_EQ(henshin->isEnabled(), s.henshin);
    for (const char* n : {"fra_c_5", "opt_c_10", "opt_c_11"}) EXPECT_EQ(own(n), s.bermUsable) << n;
    // An unusable berm falls back to opt_c_10, whatever was selected before.
    if (!s.bermUsable) {
        EXPECT_TRUE(f.option("opt_c_10")->isChecked());
    }
    EXPECT_EQ(checkPoints->isTabEnabled(1), s.provisionalBackFill);
    for (const char* n : {"Fra_Anka_0", "Fra_Anka_1", "Opt_Anka_0", "Txt_Anka_0", "lbl_Anka_0"})
        EXPECT_EQ(own(n), s.anchorsUsable) << n;
    // Disabled in every row, even where the other anchor controls are usable.
    EXPECT_FALSE(own("Opt_Anka_6"));
    // The case titles' button stays hidden and disabled: their dialog opens from the menu.
    EXPECT_FALSE(own("Command4"));
    EXPECT_TRUE(f.widget("Command4")->isHidden());
    // Losing the anchors also selects "検討しない". The reverse does not hold: usable anchors may have
    // either option selected.
    if (!s.anchorsUsable) {
        EXPECT_TRUE(f.option("Opt_Anka_1")->isChecked());
    }
    // Comparing each name with the expected one checks that one frame is shown and the other two
    // are hidden.
    for (const char* n : {"Fra_Anka_5", "Fra_Anka_11", "Fra_Anka_12"})
        EXPECT_EQ(!f.widget(n)->isHidden(), std::string(n) == s.allowableLoadFrame) << n;
    for (const char* n : {"fra_a_3", "Chk_Yat", "fra_a_2", "txt_Yk"}) EXPECT_EQ(own(n), s.upliftOlder) << n;
    EXPECT_TRUE(own("fra_a_0"));
    (void)t;
}

// port / safety factors, 2007, 2018, 2018 with the eccentricity check (tie-bar anchor),
// fishing older, fishing Goda.
const State kStates[] = {
    {"port, safety factors", true, false, false, false, true, false, true, true, "Fra_Anka_5", true, 10},
    {"port, 2007", true, false, true, false, false, false, true, false, "Fra_Anka_5", true, 10},
    {"port, 2018", true, false, true, true, false, true, false, true, "Fra_Anka_12", true, 10},
    {"port, 2018, eccentricity check", true, false, true, true, false, true, false, false, "Fra_Anka_12", true, 10},
    {"fishing, older formulas", false, true, false, false, true, false, true, true, "Fra_Anka_5", true, 20},
    {"fishing, Goda", false, true, false, false, true, false, true, true, "Fra_Anka_5", false, 21},
};

// Walks the rows of kStates in order on one page, so every step also tests that the state before
// it is undone. Moving a step changes what the next one starts from.
TEST_F(DesignPageTest, TheStateMatrixByClicks) {
    page->fill();
    // Each state from the one before, by clicks.
    option("Opt_gm1_0")->click();
    expectState(*this, *page, kStates[0], henshinOld, checkPoints);
    // The 2007 method makes the anchors unusable and so selects "検討しない". The step back to safety
    // factors below relies on that selection.
    option("Opt_AGm_1")->click();
    expectState(*this, *page, kStates[1], henshinOld, checkPoints);
    // Back to safety factors: the anchors are usable again and keep "検討しない".
    option("Opt_AGm_0")->click();
    EXPECT_TRUE(ownEnabled("Fra_Anka_1"));
    EXPECT_TRUE(option("Opt_Anka_1")->isChecked());
    option("Opt_AGm_2")->click();
    EXPECT_EQ(hint->text().toStdString(), methodHints()[2]);
    expectState(*this, *page, kStates[2], henshinOld, checkPoints);
    // The eccentricity check under 2018 makes the anchors unusable with "検討しない"; without
    // it they are usable again.
    option("Opt_Anka_0")->click();
    // The anchor check was switched on just before, so "検討しない" in this row must come from the
    // eccentricity check and cannot be left over from the 2007 step.
    check("Chk_TNT")->click();
    expectState(*this, *page, kStates[3], henshinOld, checkPoints);
    check("Chk_TNT")->click();
    EXPECT_TRUE(ownEnabled("Fra_Anka_1"));
    EXPECT_TRUE(option("Opt_Anka_1")->isChecked());
    // Ticked again so that the change of standard below has a tick to remove; row 4 expects the
    // box disabled and cleared.
    check("Chk_TNT")->click();
    // The fishing-port standard under 2018: safety factors, no eccentricity check.
    gridSets.clear();
    option("Opt_gm1_1")->click();
    // Method 2018 was selected until now. The fishing-port standard has to move the selection to
    // safety factors itself, because its method options are disabled.
    EXPECT_TRUE(option("Opt_AGm_0")->isChecked());
    EXPECT_EQ(hint->text().toStdString(), "安全率法による安定計算を行います。");
    expectState(*this, *page, kStates[4], henshinOld, checkPoints);
    option("Opt_gm1_20")->click();
    expectState(*this, *page, kStates[5], henshinOld, checkPoints);
    // The whole list is compared, so an extra rebuild fails as well: 20 comes from choosing the
    // standard with the older formulas, 21 from the Goda option.
    EXPECT_EQ(gridSets, (std::vector<int>{20, 21})) << "the wave grids of each choice";
    // The Goda family disables the options above the tide whatever opt_a(6) holds.
    option("opt_a_6")->setChecked(true);
    EXPECT_FALSE(ownEnabled("opt_a_5"));
    EXPECT_FALSE(ownEnabled("Opt_ykSw_3"));
}

// Reaches the same six rows through fill() instead of clicks. A data set opened from a file must
// lead to the same control states as a user's choices.
TEST_F(DesignPageTest, TheStateMatrixByFillingDataSets) {
    struct Setup {
        int16_t standard, goda, method, tnt, kind;
    };
    // Row k belongs to kStates[k], so both tables must keep the same order. The third row stores
    // the Goda switch under the port standard, yet kStates[2] still expects the older uplift
    // controls enabled: the switch does not count there.
    const Setup setups[] = {{1, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {1, 1, 2, 0, 0},
                            {1, 0, 2, 1, 0}, {2, 0, 0, 0, 0}, {2, 1, 0, 0, 0}};
    for (int k = 0; k < 6; ++k) {
        // Each data set filled into a fresh page, so no earlier state helps.
        resetDataToDefaults(ds);
        ds.conditions.DesignStandard = setups[k].standard;
        ds.waves.fishingPortGoda = setups[k].goda;
        ds.conditions.CalculationMethod = setups[k].method;
        ds.conditions.eccentricityOverturningCheck = setups[k].tnt;
        ds.anchor.anchorCheck = 0;
        ds.anchor.anchorKind = setups[k].kind;
        // The neighbours are shared by all passes, so the page must switch them on as well as off.
        // Row 3 leaves check point tab 1 disabled and row 4 needs it enabled.
        DesignConditionsPage::Neighbours n{checkPoints, waves, henshinOld};
        // Lives for one pass and takes the page created on it along when it goes out of scope.
        QTabWidget fresh;
        std::array<QFrame*, 8> f{};
        for (int i = 0; i < 8; ++i) {
            auto* sub = new QWidget;
            fresh.addTab(sub, QString::number(i));
            f[i] = new QFrame(sub);
        }
        gridSets.clear();
        auto* p = new DesignConditionsPage(&fresh, f, ds, notifier, hint, n);
        p->fill();
        expectState(*this, *p, kStates[k], henshinOld, checkPoints);
        // back() is enough here, as the last rebuild decides which grids remain. Port rows are not
        // compared.
        if (setups[k].standard == 2) {
            EXPECT_EQ(gridSets.back(), kStates[k].gridSet);
        }
    }
}

// The tie-bar anchor and uplift exclude each other. The page has to resolve the conflict with one
// message, whether it arises from a click or from stored data.
TEST_F(DesignPageTest, TheTieBarAnchorRefusesUplift) {
    // By a click.
    page->fill();
    // Leaves the tie-bar anchor first, because the uplift options are disabled while it is
    // selected.
    option("Opt_Anka_12")->click();
    option("Opt_Anka_10")->click();
    EXPECT_TRUE(ownEnabled("Txt_Anka_17"));
    option("Opt_Anka_11")->click();
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{
                              "タイブルアンカーでは「浮き上がりの考慮」は不要です。\n「考慮しない」に変更します。"}));
    EXPECT_TRUE(option("Opt_Anka_9")->isChecked());
    for (const char* n : {"Fra_Anka_9", "Opt_Anka_9", "Opt_Anka_10", "lbl_Anka_26", "Txt_Anka_17"})
        EXPECT_FALSE(ownEnabled(n)) << n;
    // By the fill of a data set that pairs the tie-bar anchor with uplift.
    notifier.boxes.shown.clear();
    // Back to the other anchor kind, so that the correction below comes from the fill and not from
    // the click above.
    option("Opt_Anka_12")->click();
    ds.anchor.anchorKind = 0;
    ds.anchor.upliftConsidered = 1;
    page->fill();
    EXPECT_EQ(boxTexts().size(), 1u);
    EXPECT_TRUE(option("Opt_Anka_9")->isChecked());
    // The fill corrected the widgets; the store carries the correction into the data set, where
    // upliftConsidered goes from 1 to 0.
    page->store();
    EXPECT_EQ(ds.anchor.upliftConsidered, 0);
}

TEST_F(DesignPageTest, TwoDigitsRoundTheFrictionCoefficientsOnce) {
    ds.checkPoints.CheckPointCount = 1;
    ds.checkPoints.records[0].frictionCoefficient = 0.567;
    ds.conditions.frictionCoefficientDigits = 3;
    page->fill();
    EXPECT_EQ(ds.checkPoints.records[0].frictionCoefficient, 0.567);
    option("Opt_gm1_37")->click();
    EXPECT_DOUBLE_EQ(ds.checkPoints.records[0].frictionCoefficient, 0.57);
    option("Opt_gm1_38")->click();
    EXPECT_DOUBLE_EQ(ds.checkPoints.records[0].frictionCoefficient, 0.57) << "3 digits do not restore it";
    // Filling a data set that holds "2桁" leaves its check points as they are.
    ds.checkPoints.records[0].frictionCoefficient = 0.567;
    ds.conditions.frictionCoefficientDigits = 2;
    page->fill();
    EXPECT_TRUE(option("Opt_gm1_37")->isChecked());
    EXPECT_EQ(ds.checkPoints.records[0].frictionCoefficient, 0.567);
    // With no check points nothing changes.
    ds.checkPoints.CheckPointCount = 0;
    // The fill left 2 digits selected, so the test goes to 3 and back to make a real change of
    // choice. Record 0 lies beyond the count of 0 and must keep 0.567.
    option("Opt_gm1_38")->click();
    option("Opt_gm1_37")->click();
    EXPECT_EQ(ds.checkPoints.records[0].frictionCoefficient, 0.567);
}

// The option acts on the neighbour's tab widget. Disabling tabs also returns it to the first tab,
// while enabling them again leaves the current tab alone.
TEST_F(DesignPageTest, TheCaissonFileOptionSteersTheWavePageTabs) {
    ds.report.caissonDesignMethod = 1;
    page->fill();
    EXPECT_TRUE(waves->isTabEnabled(2));
    // Moves off the first tab, or the expected return to index 0 would prove nothing.
    waves->setCurrentIndex(1);
    option("Opt_gm1_2")->click();
    EXPECT_EQ(waves->currentIndex(), 0);
    EXPECT_FALSE(waves->isTabEnabled(2));
    EXPECT_FALSE(waves->isTabEnabled(3));
    option("Opt_gm1_3")->click();
    EXPECT_TRUE(waves->isTabEnabled(3));
    EXPECT_EQ(waves->currentIndex(), 0);
}

TEST_F(DesignPageTest, TsunamiCasesAreMirroredAndTheIntensityButtonsFollowTheCases) {
    page->fill();
    // Drops whatever the fill reported, so the list holds the clicks alone.
    mirrored.clear();
    check("chk_gm1_10")->click();
    check("chk_gm1_23")->click();
    check("chk_gm1_2")->click();  // an earthquake case: not mirrored
    check("chk_gm1_23")->click();
    // The hook receives the tsunami case's own index and not the check box number: box 10 arrives
    // as 1 and box 23 as 7. Both ticking and clearing are reported.
    EXPECT_EQ(mirrored, (std::vector<std::pair<int, bool>>{{1, true}, {7, true}, {7, false}}));
    // Entered intensities with earthquake cases only: both buttons off.
    for (int i = 0; i < 24; ++i) check("chk_gm1_" + std::to_string(i))->setChecked(i == 2 || i == 3);
    option("Opt_gm1_8")->click();
    EXPECT_FALSE(ownEnabled("Cmd_gm1_0"));
    EXPECT_FALSE(ownEnabled("Cmd_gm1_1"));
    // One tsunami case is enough to enable the second button; the first stays off.
    check("chk_gm1_22")->click();
    EXPECT_FALSE(ownEnabled("Cmd_gm1_0"));
    EXPECT_TRUE(ownEnabled("Cmd_gm1_1"));
    // The dialog gets the page's texts and boxes; until it is built the button says so.
    qobject_cast<QPushButton*>(control("Cmd_gm1_1"))->click();
    EXPECT_EQ(boxTexts().back(), "「強度値入力-津波時」はまだ作られていません。");
    int htSw = -1;
    std::array<std::string, 4> names, levels;
    std::array<bool, 24> cases{};
    // Replaces the "not built yet" message. The lambda holds references to locals of this test, so
    // it must not be called after the test ends.
    windowServices().showPressureIntensities = [&](int h, const auto& n, const auto& l, const auto& c) {
        htSw = h;
        names = n;
        levels = l;
        cases = c;
    };
    // These texts are never stored. Finding them in the arguments shows that the dialog is given
    // the page's current boxes and not the data set.
    box("txt_gm1_8")->setText("HWL新");
    box("txt_gm1_15")->setText("1.5");
    qobject_cast<QPushButton*>(control("Cmd_gm1_1"))->click();
    EXPECT_EQ(htSw, 1);
    EXPECT_EQ(names[0], "HWL新");
    EXPECT_EQ(levels[3], "1.5");
    EXPECT_TRUE(cases[22]);
    EXPECT_FALSE(cases[0]);
}

// A click at the centre of "部分係数設定" reaches the button (no frame lies over it), and the
// safety factors show an allowable toe pressure of 400 whole in their boxes.
TEST_F(DesignPageTest, TheMethodButtonTakesAClickAndTheFactorBoxesShowTheirValuesWhole) {
    page->fill();
    // Larger than the 1180 by 880 tab widget, so no control is cut off by the window's edge.
    parent->resize(1200, 900);
    parent->show();
    tab->setCurrentIndex(0);
    QApplication::processEvents();
    int opened = 0;
    windowServices().showPartialFactors2007 = [&](const std::array<std::string, 4>&) { ++opened; };
    option("Opt_AGm_1")->click();
    QWidget* button = control("Cmd_AGm");
    QWidget* top = parent.get();
    const QPoint centre = button->mapTo(top, button->rect().center());
    // childAt() returns the topmost visible child at the point. A frame lying over the button
    // would be found here in its place.
    QWidget* hit = top->childAt(centre);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit, button) << hit->objectName().toStdString();
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(top, centre));
    EXPECT_EQ(opened, 1);

    for (const char* name : {"txt_gmFa_6", "txt_gmFa_16", "txt_gmFa_26", "txt_gm1_1", "txt_gm1_15"}) {
        QLineEdit* e = box(name);
        e->setText("400.000");
        QStyleOptionFrame o;
        o.initFrom(e);
        const int frameWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e);
        // Text margins take room in addition to the frame. With a width of 60, a frame of 2 and no
        // margins, 60 - 4 - 4 = 52 pixels remain for the text.
        const QMargins m = e->textMargins();
        // QLineEdit keeps 2 pixels of margin on each side of its text within the frame.
        const int room = e->width() - 2 * frameWidth - 4 - m.left() - m.right();
        EXPECT_LE(QFontMetrics(e->font()).horizontalAdvance(e->text()) + 1, room) << name;
    }
}

// One button serves two dialogs, and the selected method decides which opens. The 2007 dialog is
// passed the tide level names as they stand on the page.
TEST_F(DesignPageTest, ThePartialFactorButtonOpensTheDialogOfTheMethod) {
    page->fill();
    std::array<std::string, 4> names;
    int opened2018 = 0;
    windowServices().showPartialFactors2007 = [&](const std::array<std::string, 4>& n) { names = n; };
    windowServices().showPartialFactors2018 = [&] { ++opened2018; };
    option("Opt_AGm_1")->click();
    box("txt_gm1_9")->setText("朔望平均干潮位");
    qobject_cast<QPushButton*>(control("Cmd_AGm"))->click();
    EXPECT_EQ(names[1], "朔望平均干潮位");
    option("Opt_AGm_2")->click();
    qobject_cast<QPushButton*>(control("Cmd_AGm"))->click();
    EXPECT_EQ(opened2018, 1);
    // The berm button.
    option("opt_c_11")->click();
    // The berm options are usable here because method 2018 is still selected; under the other
    // methods they are disabled.
    EXPECT_TRUE(ownEnabled("cmd_Urago"));
    qobject_cast<QPushButton*>(control("cmd_Urago"))->click();
    EXPECT_EQ(boxTexts().back(), "「腹付工による検討」はまだ作られていません。");
}

// Covers the format of each kind of box, the texts that must stay unformatted, and the hint line.
TEST_F(DesignPageTest, BoxesAreFormattedWhenLeft) {
    page->fill();
    type(box("txt_gm1_1"), "10.1");
    EXPECT_EQ(box("txt_gm1_1")->text(), "10.100");
    type(box("txt_gm1_2"), "");
    EXPECT_EQ(box("txt_gm1_2")->text(), "0.000");
    type(box("txt_gmFa_0"), "");
    EXPECT_EQ(box("txt_gmFa_0")->text(), "0.000") << "the 0 that the page keeps";
    // The same input in two boxes shows that the number of decimals belongs to the box: one place
    // in the first, two in the second.
    type(box("Txt_Anka_21"), "0.5");
    type(box("Txt_Anka_24"), "0.5");
    EXPECT_EQ(box("Txt_Anka_21")->text(), "0.5");
    EXPECT_EQ(box("Txt_Anka_24")->text(), "0.50");
    // The uplift reduction shows n in the format of its option.
    option("Opt_YkTei_1")->click();
    type(box("Txt_YkTeiRt"), "3");
    EXPECT_EQ(box("Txt_YkTeiRt")->text(), "3.000");
    option("Opt_YkTei_2")->click();
    // Changing the option reformats the value at once, from "3.000" to "3.0", without the box
    // being entered again.
    EXPECT_EQ(box("Txt_YkTeiRt")->text(), "3.0");
    EXPECT_TRUE(ownEnabled("Fra_YkTeiLv"));
    option("Opt_YkTei_0")->click();
    EXPECT_FALSE(ownEnabled("Fra_YkTeiLv"));
    // A focus loss to another window keeps the text as typed.
    box("txt_gm1_2")->setText("0.15x");
    // Switching to another window is not leaving the box: the user may come back to finish, so the
    // unfinished "0.15x" must survive.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box("txt_gm1_2"), &away);
    EXPECT_EQ(box("txt_gm1_2")->text(), "0.15x");
    // Hints.
    send(box("txt_gm1_10"), QEvent::FocusIn);
    EXPECT_EQ(hint->text().toStdString(),
              "※ ファイル名で使用する場合がありますので、使用出来ない文字 \\/\"<>?:|* は入力しないで下さい。");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(control("fra_gm1_19"), &enter);
    const QString formulaHint = hint->text();
    EXPECT_TRUE(formulaHint.startsWith(QString::fromUtf8("使用する波圧式")));
    // This frame has no hint of its own, so the previous hint stays. The anchor frame below clears
    // it instead.
    QApplication::sendEvent(control("fra_gm1_6"), &enter);
    EXPECT_EQ(hint->text(), formulaHint);
    QApplication::sendEvent(control("Fra_Anka_0"), &enter);
    EXPECT_EQ(hint->text(), "");
}

// What typing may leave in a box: any text, in a number box too (no keystroke is refused; a
// number box judges the whole text once left); the number boxes are under the number rule, the
// name boxes are not.
TEST_F(DesignPageTest, NumberBoxesTakeOnlyNumbersAndNameBoxesAnyText) {
    page->fill();
    // True if the box has no validator or its validator calls the text Acceptable. validate() may
    // change its arguments, so it works on a local copy.
    const auto takes = [](QLineEdit* e, const char* typed) {
        QString t = QString::fromUtf8(typed);
        int at = 0;
        return !e->validator() || e->validator()->validate(t, at) == QValidator::Acceptable;
    };
    // 安全率 滑動, 水の単位体積重量, a tide level, the anchor angle.
    for (const char* name : {"txt_gmFa_0", "txt_gm1_1", "txt_gm1_12", "Txt_Anka_0"}) {
        EXPECT_TRUE(hasNumberRule(box(name))) << name;
        for (const char* text : {"abc", "--1", "1.2x", "1.2.3", "", "-", "-1.2", "1e+5"})
            EXPECT_TRUE(takes(box(name), text)) << name << " " << text;
    }
    // The job name, a tide level's name, a case title.
    for (const char* name : {"txt_gm1_0", "txt_gm1_8", "txt_gm1B_0"}) {
        EXPECT_FALSE(hasNumberRule(box(name))) << name;
        EXPECT_TRUE(takes(box(name), "H.W.L.-1")) << name;
    }
}

// An entry check runs on the press or Tab key that would leave the box. A refused entry shows its
// message, keeps the focus and keeps the text as typed.
TEST_F(DesignPageTest, EntryChecksKeepTheFocus) {
    // Real focus needs a shown, active window and the tab that holds the box, unlike the tests
    // that merely send focus events.
    parent->show();
    parent->activateWindow();
    tab->setCurrentIndex(6);
    page->fill();
    QApplication::processEvents();
    QLineEdit* angle = box("Txt_Anka_0");
    // The limits themselves and an empty box are refused. So is 179.9999, although it is below
    // 180: at three decimals it would read 180.000.
    for (const char* refused : {"0", "", "180", "179.9999"}) {
        notifier.boxes.shown.clear();
        angle->setFocus();
        ASSERT_TRUE(angle->hasFocus());
        angle->setText(refused);
        press(box("Txt_Anka_1"));
        EXPECT_EQ(boxTexts(), (std::vector<std::string>{"傾斜角 0度＜α＜180度 の範囲で設定して下さい。"})) << refused;
        EXPECT_EQ(parent->focusWidget(), angle) << refused;
        EXPECT_EQ(angle->text(), refused) << "no reformatting";
    }
    // A tab of the page is refused too.
    press(tab->tabBar());
    EXPECT_EQ(tab->currentIndex(), 6);
    notifier.boxes.shown.clear();
    angle->setText("179.999");
    press(box("Txt_Anka_1"));
    EXPECT_TRUE(notifier.boxes.shown.empty());
    // Only now is the box really left and formatted; 179.999 already has three decimals and stays
    // the same.
    box("Txt_Anka_1")->setFocus(Qt::MouseFocusReason);  // what the accepted click does
    EXPECT_EQ(angle->text(), "179.999");

    tab->setCurrentIndex(0);
    QLineEdit* name = box("txt_gm1_8");
    name->setFocus();
    QApplication::processEvents();
    // Eight kanji count as two each, which gives the 16 at the end of the message.
    name->setText(QString::fromUtf8("満潮位満潮位満潮"));
    press(box("txt_gm1_9"));
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(boxTexts()[0].substr(boxTexts()[0].size() - std::string("= 16文字").size()), "= 16文字");
    EXPECT_EQ(parent->focusWidget(), name);
    notifier.boxes.shown.clear();
    // Breaks two rules at once. The colon is not allowed in a file name, and the length is 7 + 4 +
    // 2 + 2 + 2 + 2 = 19. Leaving by the Tab key must run the same checks as a mouse press.
    name->setText(QString::fromUtf8("H.W.L.:2026年12月分"));
    QKeyEvent tabKey(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(name, &tabKey);
    EXPECT_EQ(boxTexts().size(), 2u) << "both boxes, one after the other";
    EXPECT_EQ(parent->focusWidget(), name);
    parent->hide();
}

// The click of the case titles' button (hidden and disabled on the page, so raised here).
TEST_F(DesignPageTest, CaseTitlesFromThePageSurviveTheNextStore) {
    page->fill();
    option("Opt_gm1_22")->click();
    // The handler is registered before the button's signal because the dialog opens and closes
    // within that signal; by the next statement it is already gone.
    test::whenShown<CaseTitleDialog>([](CaseTitleDialog& d) {
        EXPECT_TRUE(d.option(1)->isChecked()) << "the dialog starts from the page's choice";
        d.option(2)->click();
        d.option(4)->click();
        d.button(0)->click();
    });
    // The signal is emitted directly, as click() does nothing on a disabled button.
    Q_EMIT qobject_cast<QPushButton*>(control("Command4"))->clicked();
    EXPECT_TRUE(option("Opt_gm1_23")->isChecked());
    EXPECT_TRUE(option("Opt_gm1_25")->isChecked());
    // The store reads the page's options. Had the dialog changed the data set alone, this would
    // overwrite its result with the old choice.
    page->store();
    EXPECT_EQ(ds.report.CaseOrder, 2);
    EXPECT_EQ(ds.report.headingSwitch, 1);
    // Cancel keeps the page and the data set.
    test::whenShown<CaseTitleDialog>([](CaseTitleDialog& d) {
        d.option(0)->click();
        d.button(1)->click();
    });
    Q_EMIT qobject_cast<QPushButton*>(control("Command4"))->clicked();
    EXPECT_TRUE(option("Opt_gm1_23")->isChecked());
    EXPECT_EQ(ds.report.CaseOrder, 2);
}

// Boxes that take 7 characters as typed: a level of 8 read from a data file ("-123.456")
// shows whole and the store keeps it; a job name longer than its box's 58 characters too.
TEST_F(DesignPageTest, AValueLongerThanItsBoxTakesIsShownAndKeptWhole) {
    loadExample("caisson_breakwater");
    // With its sign and point the value has 8 characters, one more than the box lets a user type.
    // A cut text would be stored as a different number.
    ds.conditions.waveUpperLimitLevel = -123.456;
    ds.conditions.pressureReductionUpperLevel = -123.456;
    ds.header.DataComment = std::string(60, 'J');
    const DataSet before = ds;
    page->fill();
    EXPECT_EQ(box("txt_gm1_5")->text().toStdString(), "-123.456");
    EXPECT_EQ(box("txt_gm1_17")->text().toStdString(), "-123.456");
    EXPECT_EQ(box("txt_gm1_0")->text().size(), 60);
    page->store();
    EXPECT_EQ(ds.conditions.waveUpperLimitLevel, -123.456);
    EXPECT_EQ(ds.conditions.pressureReductionUpperLevel, -123.456);
    EXPECT_EQ(ds.header.DataComment, before.header.DataComment);
}

TEST_F(DesignPageTest, ThePageGoesWithItsTabWhileABoxHasTheFocus) {
    page->fill();
    parent->show();
    parent->activateWindow();
    tab->setCurrentIndex(6);
    box("Txt_Anka_0")->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box("Txt_Anka_0")->hasFocus());
    // Becomes null when the page is destroyed, so the test can look without touching a deleted
    // object.
    const QPointer<DesignConditionsPage> guard(page);
    // Deleting the focused box must not start its entry check, which would show a message from a
    // page that is being taken apart.
    delete tab;
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(notifier.boxes.shown.empty());
}

// On the tab 基本, at the program's font: tide names of 15 bytes stand whole (capitals A to O,
// the wide W and M, kanji), and a tide level wider than its box shows from its sign, after the
// fill and after the user has tabbed into the box and out of it again.
TEST_F(DesignPageTest, TideNamesStandWholeAndAWideTideLevelShowsFromItsSign) {
    // Set before the fill and kept to the end of the test, because the widths checked below depend
    // on the font.
    const test::ProgramFont font;
    ds.tideLevels.names[0] = "ABCDEFGHIJKLMNO";
    ds.tideLevels.names[1] = "WWWWWWWWWWWWWWW";
    // Seven kanji of two bytes each and one letter make 15 bytes, like the other three names.
    ds.tideLevels.names[2] = "既往最高潮位満H";
    ds.tideLevels.names[3] = "MMMMMMMMMMMMMMM";
    ds.tideLevels.levels[1] = -1234.567;
    page->fill();
    parent->show();
    parent->activateWindow();
    tab->setCurrentIndex(0);
    QApplication::processEvents();
    QLineEdit* level = box("txt_gm1_13");
    ASSERT_EQ(level->text(), "-1234.567");
    ASSERT_FALSE(test::fitsBox(level, level->text())) << "the case needs a level wider than its box";
    // Examines the pixels drawn inside the box, since text() holds the whole level even when its
    // start is scrolled out of view.
    auto showsSign = [level] {
        return test::startsWithWholeMinus(test::boxInk(level), test::boxInside(level), level->font());
    };
    EXPECT_TRUE(showsSign()) << "after the fill";
    level->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Moving on to the next box really leaves this one; entering a box may scroll its text to the
    // cursor, away from the sign.
    box("txt_gm1_14")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(level->text(), "-1234.567");
    EXPECT_TRUE(showsSign()) << "after the box was entered and left";
    for (const char* name : {"txt_gm1_8", "txt_gm1_9", "txt_gm1_10", "txt_gm1_11"})
        EXPECT_TRUE(test::fitsBox(box(name), box(name)->text())) << box(name)->text().toStdString();
}

// Controls are looked up by object name, so a duplicate would make a lookup ambiguous. Names
// starting with "qt_" belong to Qt's own inner widgets and are skipped.
TEST_F(DesignPageTest, EveryControlNameStandsOnce) {
    std::map<QString, int> names;
    for (QWidget* w : tab->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) ++names[w->objectName()];
    for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << name.toStdString();
    // A missing name is created here with a count of 0, so the comparison with 1 also catches
    // controls that were never built.
    for (const char* n : {"lbl_Anka_26", "txt_gm1_24", "txt_gmFa_32", "Txt_Anka_32", "Txt_seru_14", "txt_gm1B_23"})
        EXPECT_EQ(names[n], 1) << n;
}

// An unedited fill and store must be lossless apart from the copied titles. The examples cover
// both standards and several methods, and one page serves them all in turn, so nothing may carry
// over from the previous example.
TEST_F(DesignPageTest, FillAndStoreThroughTheWidgetsKeepEveryExample) {
    for (const char* name : {"caisson_breakwater", "block_wall", "caisson_tsunami", "fishing_port_goda",
                             "caisson_limit_state", "caisson_berm"}) {
        loadExample(name);
        const DataSet before = ds;
        page->fill();
        page->store();
        EXPECT_TRUE(ds == withCopiedTitles(before)) << name;
        // Already part of the comparison above; checked again so that a failure points to the part
        // that differs.
        EXPECT_TRUE(ds.conditions == before.conditions) << name;
        EXPECT_TRUE(ds.anchor == before.anchor) << name;
    }
}

// The whole program: the crown height shown by the section editing reaches the file; an
// example edited through the page is saved and opened again.
TEST(DesignConditionsProgram, EditsThroughThePageReachTheFile) {
    namespace fs = std::filesystem;
    test::ProgramOnExample program("caisson_breakwater", {installDesignConditionsPage, installSectionPicture});
    ASSERT_TRUE(program.started.window);
    MainWindow& w = program.window();
    ScriptedShellNotifier& notifier = program.notifier;
    const fs::path& dataFolder = program.dataFolder.path();
    // Scripted answer to the file dialog that the next menu action opens; it has to be set before
    // the trigger.
    notifier.files = {program.original.string()};
    w.menuAction("open")->trigger();
    w.pageButton(kPageDesignConditions)->click();
    auto* seismic = w.findChild<QLineEdit*>("txt_gm1_2");
    auto* sliding = w.findChild<QLineEdit*>("txt_gmFa_10");
    ASSERT_TRUE(seismic && sliding);
    EXPECT_EQ(seismic->text().toStdString(), "0.120");
    // Neither box is left after the change, so the save must itself collect the page's current
    // texts.
    seismic->setText("0.2");
    sliding->setText("1.05");
    // The crown height shown by the section editing.
    callPage(pageServices().showCrownHeight, 9.5);
    // The value came through the page service and not by typing. It must still be saved, as the
    // 9.5 in the expected data set shows.
    EXPECT_EQ(w.findChild<QLineEdit*>("txt_gm1_5")->text(), "9.500");

    const fs::path changed = dataFolder / "設計条件変更.QJ3";
    notifier.files = {(dataFolder / "設計条件変更").string()};
    w.menuAction("add_save")->trigger();
    ASSERT_TRUE(fs::exists(changed));
    auto expected = std::make_unique<DataSet>();
    resetDataToDefaults(*expected);
    // Builds the expected file without the page: the same example is loaded, given the three edits
    // and the names that follow from saving under a new name, and written by the same save
    // function.
    ASSERT_TRUE(loadProjectData(*expected, program.example).ok());
    expected->conditions.designSeismicCoefficients[0] = 0.2;
    expected->safetyFactors.sliding[1] = 1.05;
    expected->conditions.waveUpperLimitLevel = 9.5;
    expected->working.ProgramFolder = program.programFolder.path().string();
    expected->working.DataName = "設計条件変更";
    expected->header.DataTitle = "設計条件変更";
    ASSERT_TRUE(saveProjectData(*expected, (dataFolder / "reference").string(), kSaveDataFile).ok());
    // Compares the whole contents, so an unintended change to any other saved value fails too.
    EXPECT_EQ(test::readFile(changed), test::readFile(dataFolder / "reference.QJ3"));

    // Resets the boxes to the defaults first, so the values seen after reopening must come from
    // the file.
    w.menuAction("new")->trigger();
    EXPECT_EQ(seismic->text().toStdString(), "0.100");
    // The file just saved is expected as the first recent entry. Its 0.2 and 1.05 come back in the
    // three-decimal format.
    w.menuAction("mnuRecentFile_1")->trigger();
    EXPECT_EQ(seismic->text().toStdString(), "0.200");
    EXPECT_EQ(sliding->text().toStdString(), "1.050");
    // In the automatic crown mode the repaint after opening derives the crown from the
    // blocks again; the box shows what the data set holds.
    char shown[32];
    // Uses three decimals like the box, so the comparison is between equal texts and does not fix
    // a particular height.
    std::snprintf(shown, sizeof shown, "%.3f", data().conditions.waveUpperLimitLevel);
    EXPECT_EQ(w.findChild<QLineEdit*>("txt_gm1_5")->text().toStdString(), shown);
}

}  // namespace
}  // namespace design
