/*
 * Checks the trial page at two levels. The fixture tests build the page alone on a bare frame with
 * scripted dialogs and a counting chart service, and compare its controls and data set after
 * fills, clicks, typing and stores. The program tests start the main window on an example with the
 * waves page installed as well, and follow edits through saving and reopening, and the help switch
 * shared by both pages. Services and feature switches are global, so a test sets what it needs
 * before acting, and switches are restored afterwards.
 */
#include "design/pages/tsunami_trial_page.h"

#include "design/model/projectfile.h"
#include "design/pages/page_input_test_support.h"
#include "design/pages/tsunami_tab.h"
#include "design/pages/wave_conditions_page.h"
#include "design/shell/installation.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace design {
namespace {

namespace fs = std::filesystem;

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// A well-formed history of three rows; the tests below count on that number and on the file's name
// as the title shown.
const fs::path kHistory = fs::path(KZ_SOURCE_DIR) / "testdata" / "history" / "wellformed.txt";

class TsunamiTrialPageTest : public test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // The switches outlive a single test, so they are copied here and put back in TearDown();
        // otherwise the Bishop test would leave its setting to the tests after it.
        savedSwitches = featureSwitches();
        frame = new QFrame(parent.get());
        page = new TsunamiTrialPage(frame, ds, notifier);
        // Stands in for the chart window and only counts its calls, so a test can tell an opened
        // chart from a silent return.
        windowServices().showWaterLevelChart = [this] { ++charts; };
        // isVisible() is true only when all ancestors are shown too, so without this line the
        // visibility checks would fail for every control.
        parent->show();
    }
    void TearDown() override {
        featureSwitches() = savedSwitches;
        PageTest::TearDown();
    }
    QLineEdit* box(const std::string& name) const { return page->controls().edit(name); }
    QComboBox* combo(const std::string& name) const { return page->controls().combo(name); }
    QWidget* control(const std::string& name) const { return page->controls().widget(name); }

    FeatureSwitches savedSwitches;
    QFrame* frame = nullptr;
    TsunamiTrialPage* page = nullptr;
    int charts = 0;
};

TEST_F(TsunamiTrialPageTest, ANewDataSet) {
    page->fill();
    // Row 4 is left out because its list is hidden; it is checked separately below.
    for (int r : {0, 1, 2, 3, 5}) {
        EXPECT_EQ(combo("Cmb_TrialFc_" + std::to_string(r))->currentText(), q("水工研提案式")) << r;
        EXPECT_TRUE(control("Cmb_TrialFc_" + std::to_string(r))->isVisible());
    }
    // Even boxes are front factors and odd ones back factors. In the push rows 0 to 2 the front
    // has 1.10 and the back 0.90; in the drawback rows 3 and 5 it is reversed, so boxes 6 and 10
    // hold 0.90 and boxes 7 and 11 hold 1.10.
    for (int i : {0, 2, 4, 7, 11}) EXPECT_EQ(box("Txt_Trial_" + std::to_string(i))->text(), "1.10") << i;
    for (int i : {1, 3, 5, 6, 10}) EXPECT_EQ(box("Txt_Trial_" + std::to_string(i))->text(), "0.90") << i;
    for (const char* n : {"Cmb_TrialFc_4", "Txt_Trial_8", "Txt_Trial_9"}) {
        EXPECT_FALSE(control(n)->isVisible()) << n;
        EXPECT_FALSE(control(n)->isEnabled()) << n;
    }
    EXPECT_TRUE(page->controls().option("Opt_Trial_4")->isChecked());
    EXPECT_EQ(page->controls().option("Opt_Trial_4")->text(), q("aI = 津波高*1/2"));
    EXPECT_TRUE(page->controls().option("Opt_Trial_0")->isChecked());
    EXPECT_EQ(box("Txt_Trial_12")->text(), "0.0");
    EXPECT_EQ(box("Txt_Trial_13")->text(), "0.00");
    EXPECT_TRUE(page->controls().option("Opt_Trial_2")->isChecked());
    EXPECT_EQ(page->controls().option("Opt_Trial_2")->text(), q("hc/HD=0.6の場合"));
    EXPECT_EQ(box("Txt_Trial_14")->text(), "0.000");
    EXPECT_EQ(box("Txt_TrialW")->text(), "0.000");
    EXPECT_EQ(page->controls().label("Lbl_Trial_16")->text(), "");
    // The lists carry their formula codes.
    EXPECT_EQ(combo("Cmb_TrialFc_0")->itemData(4).toInt(), 5);
    EXPECT_EQ(combo("Cmb_TrialFc_1")->itemText(1), q("静水圧差式(非越流)"));
}

TEST_F(TsunamiTrialPageTest, TheLambdaOptionSwitchesTheEnabling) {
    page->fill();
    const char* entered[] = {"Lbl_Trial_9", "Lbl_Trial_18", "Txt_Trial_12", "Txt_Trial_13"};
    const char* computed[] = {"Fra_Trial_2", "Opt_Trial_2", "Opt_Trial_3", "Lbl_Trial_19", "Txt_Trial_14"};
    // Checks both sets on each call, since a control left enabled in the wrong set is as much a
    // failure as one left disabled.
    auto expectEnabled = [&](bool byEntry, const char* when) {
        for (const char* n : entered) EXPECT_EQ(control(n)->isEnabled(), byEntry) << n << " " << when;
        for (const char* n : computed) EXPECT_EQ(control(n)->isEnabled(), !byEntry) << n << " " << when;
    };
    expectEnabled(true, "after the fill");
    page->controls().option("Opt_Trial_1")->click();
    expectEnabled(false, "計算値");
    // An amplitude click runs the same handler as a λ click, so it must leave the computed state
    // standing.
    page->controls().option("Opt_Trial_5")->click();
    expectEnabled(false, "an amplitude option");
    page->controls().option("Opt_Trial_0")->click();
    expectEnabled(true, "入力値");
}

TEST_F(TsunamiTrialPageTest, BoxesAreFormattedWhenLeftAndStored) {
    page->fill();
    test::typeInto(box("Txt_Trial_0"), "1.5");
    EXPECT_EQ(box("Txt_Trial_0")->text(), "1.50");
    // The box has one decimal, so the typed value is rounded on leaving, and the store below reads
    // 0.3, not 0.27.
    test::typeInto(box("Txt_Trial_12"), "0.27");
    EXPECT_EQ(box("Txt_Trial_12")->text(), "0.3");
    // A text that is no number stays in the box as typed, yet is stored as 0.
    test::typeInto(box("Txt_Trial_13"), "abc");
    EXPECT_EQ(box("Txt_Trial_13")->text(), "abc");
    test::typeInto(box("Txt_TrialW"), "1.8");
    EXPECT_EQ(box("Txt_TrialW")->text(), "1.800");
    page->store();
    EXPECT_EQ(ds.waterLevelTrial.frontFactors[0], 1.5);
    EXPECT_EQ(ds.waterLevelTrial.coveredTanimotoAlpha, 0.3);
    EXPECT_EQ(ds.waterLevelTrial.coveredTanimotoLambda, 0);
    EXPECT_EQ(ds.waterLevelTrial.stillWaterLevel, 1.8);
}

TEST_F(TsunamiTrialPageTest, TheImportShowsTheFileAndOpensTheChart) {
    page->fill();
    // No history: the display button opens nothing.
    static_cast<QPushButton*>(control("Cmd_TuTrlWtl_1"))->click();
    EXPECT_EQ(charts, 0);
    // A cancelled dialog changes nothing.
    notifier.files = {""};
    static_cast<QPushButton*>(control("Cmd_TuTrlWtl_0"))->click();
    EXPECT_EQ(charts, 0);
    EXPECT_EQ(ds.waterLevelHistory.rowCount, 0);
    // The cancelled dialog is recorded as well, so entry 0 is the request of that first press; its
    // filter, folder and open mode are checked here.
    ASSERT_EQ(notifier.dialogs.size(), 1u);
    EXPECT_EQ(notifier.dialogs[0].filters, (std::vector<std::string>{"時刻歴水位ファイル (*)"}));
    EXPECT_EQ(notifier.dialogs[0].folder, ds.working.ProgramFolder);
    EXPECT_FALSE(notifier.dialogs[0].save);
    notifier.files = {kHistory.string()};
    static_cast<QPushButton*>(control("Cmd_TuTrlWtl_0"))->click();
    EXPECT_EQ(charts, 1) << "the chart opens by itself";
    EXPECT_EQ(ds.waterLevelHistory.rowCount, 3);
    EXPECT_EQ(page->controls().label("Lbl_Trial_16")->text(), "wellformed.txt");
    // The display button uses the history already in the data set: the count rises although no
    // further file is chosen.
    static_cast<QPushButton*>(control("Cmd_TuTrlWtl_1"))->click();
    EXPECT_EQ(charts, 2);
    // Until the chart is built, its buttons say so.
    windowServices().showWaterLevelChart = nullptr;
    // With no service set, the press must show a message box naming the chart and must not call an
    // empty function.
    static_cast<QPushButton*>(control("Cmd_TuTrlWtl_1"))->click();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].text, "「水位データ表示」はまだ作られていません。");
}

TEST_F(TsunamiTrialPageTest, TheOtherForcesOfTheTrialCases) {
    int mode = -1;
    windowServices().showOtherForces = [&](int m) { mode = m; };
    static_cast<QPushButton*>(control("Cmd_TuTrlGai"))->click();
    // The 1 is the argument this page passes; the starting value -1 shows that the service was
    // really called.
    EXPECT_EQ(mode, 1);
}

TEST_F(TsunamiTrialPageTest, TheBishopButtonFollowsItsSwitch) {
    featureSwitches().bishopTrialExport = false;
    page->fill();
    EXPECT_FALSE(control("Cmd_TuTrlBsp")->isVisible());
    EXPECT_FALSE(control("Cmd_TuTrlBsp")->isEnabled());
    // The same page is filled again after the switch changes, which proves that fill() reads it
    // each time and can show the button again.
    featureSwitches().bishopTrialExport = true;
    page->fill();
    EXPECT_TRUE(control("Cmd_TuTrlBsp")->isVisible());
    EXPECT_TRUE(control("Cmd_TuTrlBsp")->isEnabled());
}

// The examples hold factors of two decimals and levels of three: a fill and a store change
// nothing but row 4, which takes row 3.
TEST_F(TsunamiTrialPageTest, FillAndStoreKeepEveryExample) {
    for (const char* name : {"caisson_breakwater", "block_wall", "block_wall_back_fill", "caisson_berm", "caisson_clay",
                             "caisson_limit_state", "caisson_n_value", "caisson_tsunami", "fishing_port_goda"}) {
        loadExample(name);
        // The copy is taken before the fill, so whatever the fill or the store changes in the data
        // set shows up as a difference.
        auto expected = std::make_unique<DataSet>(ds);
        WaterLevelTrialSettings& s = expected->waterLevelTrial;
        // Row 4 is the one change allowed: the store copies row 3 into it even if the example held
        // other values there.
        s.patternFormula[4] = s.patternFormula[3];
        s.frontFactors[4] = s.frontFactors[3];
        s.backFactors[4] = s.backFactors[3];
        page->fill();
        page->store();
        // Comparing the trial settings first narrows down a failure; the comparison of whole data
        // sets below then proves that no other part was touched.
        EXPECT_EQ(ds.waterLevelTrial, expected->waterLevelTrial) << name;
        EXPECT_TRUE(ds == *expected) << name;
    }
}

// The whole program: the example with its pattern rows 1, 3 and 4 set to "静水圧差式" (as a
// file edited by hand may hold it), which the lists of rows 1 and 3 lack; an imported
// history, an edited factor and an edited push formula of the tsunami tab are saved, and the
// file holds them with the codes of rows 1 and 3 unchanged.
TEST(TsunamiTrialProgram, EditsOfBothPagesReachTheFile) {
    test::ProgramOnExample program("caisson_tsunami", {installWaveConditionsPage, installTsunamiTrialPage});
    ASSERT_TRUE(program.started.window);
    {
        auto edited = std::make_unique<DataSet>();
        resetDataToDefaults(*edited);
        ASSERT_TRUE(loadProjectData(*edited, program.original).ok());
        // Code 2 is absent from the lists of rows 1 and 3, so the page cannot show it. Row 4 gets
        // it too, which matches what the store would copy from row 3.
        for (int r : {1, 3, 4}) edited->waterLevelTrial.patternFormula[static_cast<std::size_t>(r)] = 2;
        const std::string stem = (program.dataFolder.path() / "caisson_tsunami").string();
        ASSERT_TRUE(saveProjectData(*edited, stem, kSaveDataFile).ok());
    }
    MainWindow& w = program.window();
    ScriptedShellNotifier& notifier = program.notifier;
    int charts = 0;
    windowServices().showWaterLevelChart = [&] { ++charts; };
    notifier.files = {program.original.string()};
    w.menuAction("open")->trigger();
    w.pageButton(kPageTsunamiTrial)->click();
    auto* row1 = w.findChild<QComboBox*>("Cmb_TrialFc_1");
    auto* row3 = w.findChild<QComboBox*>("Cmb_TrialFc_3");
    ASSERT_TRUE(row1 && row3);
    // Nothing selected is the expected display of an unlisted code, and it is what makes the store
    // skip these rows.
    EXPECT_EQ(row1->currentIndex(), -1);
    EXPECT_EQ(row3->currentIndex(), -1);
    // The main window's result command: no trial has been run on the copy yet.
    w.findChild<QPushButton*>("Cmd_TuTrl_1")->click();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].text, "水位トライアル結果ファイルが見つかりません。\n計算を実行して下さい。");
    notifier.files = {kHistory.string()};
    w.findChild<QPushButton*>("Cmd_TuTrlWtl_0")->click();
    EXPECT_EQ(charts, 1);
    // Box 1 is the back factor of row 0, checked in the saved file as backFactors[0].
    test::typeInto(w.findChild<QLineEdit*>("Txt_Trial_1"), "0.95");

    w.pageButton(kPageWaves)->click();
    w.page(kPageWaves)->setCurrentIndex(1);
    auto* push = w.findChild<EditGrid*>("PGrid_Tsunami");
    ASSERT_TRUE(push);
    // The second edit is made on the other page, so the saved file has to hold the changes of
    // both. This cell is checked below as tsunami.formula[1][0] with code 3.
    test::chooseIn(push, 2, 2, "水工研提案式");

    const fs::path changed = program.dataFolder.path() / "津波変更.QJ3";
    // The name is given without an extension; the save adds the one looked for in the next check.
    notifier.files = {(program.dataFolder.path() / "津波変更").string()};
    w.menuAction("add_save")->trigger();
    ASSERT_TRUE(fs::exists(changed));
    auto saved = std::make_unique<DataSet>();
    resetDataToDefaults(*saved);
    ASSERT_TRUE(loadProjectData(*saved, changed).ok());
    EXPECT_EQ(saved->waterLevelHistory.fileTitle, "wellformed.txt");
    EXPECT_EQ(saved->waterLevelHistory.rowCount, 3);
    EXPECT_EQ(saved->waterLevelTrial.backFactors[0], 0.95);
    EXPECT_EQ(saved->tsunami.formula[1][0], 3);
    // Both rows had an empty selection on the page, so their codes had to pass through the store
    // untouched.
    EXPECT_EQ(saved->waterLevelTrial.patternFormula[1], 2);
    EXPECT_EQ(saved->waterLevelTrial.patternFormula[3], 2);

    // Opened again, the pages show what was saved.
    w.menuAction("new")->trigger();
    // The new data set comes in between, so the values shown afterwards must come from the file
    // and cannot be left over in the controls. The first recent entry is the file just saved.
    w.menuAction("mnuRecentFile_1")->trigger();
    w.pageButton(kPageTsunamiTrial)->click();
    EXPECT_EQ(w.findChild<QLineEdit*>("Txt_Trial_1")->text(), "0.95");
    EXPECT_EQ(w.findChild<QLabel*>("Lbl_Trial_16")->text(), "wellformed.txt");
}

// The formula help of both pages' buttons, with a stand-in window: closing it by its own
// close box changes neither the switch nor the captions.
TEST(TsunamiTrialProgram, TheFormulaHelpButtons) {
    test::ProgramOnExample program("caisson_tsunami", {installWaveConditionsPage, installTsunamiTrialPage});
    ASSERT_TRUE(program.started.window);
    MainWindow& w = program.window();
    // The window deletes itself on closing, and the QPointer then turns null, so the later tests
    // of help do not touch a dead widget.
    QPointer<QWidget> help;
    int shown = 0, closed = 0;
    windowServices().showTsunamiHelp = [&] {
        ++shown;
        help = new QWidget(&w, Qt::Window);
        help->setAttribute(Qt::WA_DeleteOnClose);
        help->show();
    };
    windowServices().closeTsunamiHelp = [&] {
        ++closed;
        if (help) help->close();
    };
    auto* onWaves = w.findChild<QPushButton*>("Cmd_TsuFuncExp_0");
    auto* onTrial = w.findChild<QPushButton*>("Cmd_TsuFuncExp_1");
    ASSERT_TRUE(onWaves && onTrial);
    // Both conditions are needed: Qt may delete a closed window only later, so the pointer can
    // still be set while the window is already hidden.
    auto open = [&] { return help && help->isVisible(); };
    // One switch serves both pages, so the two buttons must carry the same caption after each
    // press, whichever was pressed.
    auto captions = [&](const char* expected) {
        EXPECT_EQ(onWaves->text(), q(expected));
        EXPECT_EQ(onTrial->text(), q(expected));
    };
    // The buttons are pressed on their pages.
    auto pressOnWaves = [&] {
        w.pageButton(kPageWaves)->click();
        w.page(kPageWaves)->setCurrentIndex(1);
        onWaves->click();
    };
    auto pressOnTrial = [&] {
        w.pageButton(kPageTsunamiTrial)->click();
        onTrial->click();
    };
    captions("津波式説明表示 >>");
    pressOnWaves();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(open());
    EXPECT_TRUE(w.formulaHelpShown);
    captions("津波式説明非表示 <<");
    // Opened from the waves page and closed from this one: the press acts on the shared switch,
    // not on a state of each page.
    pressOnTrial();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(open());
    EXPECT_FALSE(w.formulaHelpShown);
    captions("津波式説明表示 >>");
    // Opened again and closed by its own close box: the next press closes nothing and
    // restores the captions; the press after opens it.
    pressOnTrial();
    ASSERT_TRUE(open());
    help->close();
    EXPECT_FALSE(open());
    // Closing the window directly does not go through the toggle, so the switch still says shown
    // while no window is open.
    EXPECT_TRUE(w.formulaHelpShown);
    captions("津波式説明非表示 <<");
    pressOnWaves();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(w.formulaHelpShown);
    captions("津波式説明表示 >>");
    pressOnWaves();
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(open());
    captions("津波式説明非表示 <<");
    // The design conditions page's mirror reaches the hidden switch.
    callPage(pageServices().mirrorTsunamiCase, 1, true);
    EXPECT_TRUE(w.findChild<QCheckBox*>("Chk_gm2_1")->isChecked());
    if (help) help->close();
    windowServices().showTsunamiHelp = nullptr;
    windowServices().closeTsunamiHelp = nullptr;
}

}  // namespace
}  // namespace design
