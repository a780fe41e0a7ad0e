/*
 * Drives the started main window through its buttons, menu actions and public methods, and checks
 * what is shown, which files and settings are written and which page procedures run. Each test
 * works on its own copy of the program folder with cleared settings, and the started program's
 * message boxes go to a scripted notifier that records them and gives prepared answers. Tests of
 * page switching start the window first, then put recorders in place of the shared page procedures
 * and compare the list of calls. The start has to come before that, because the load itself calls
 * fill procedures.
 */
#include "design/shell/mainwindow.h"
#include "design/drawing/section_plot.h"
#include "design/drawing/section_widget.h"
#include "design/model/dataset.h"
#include "design/shell/page_test_support.h"
#include "design/shell/pages.h"
#include "design/shell/settings.h"
#include "design/shell/shell_notifier.h"
#include "design/shell/startup.h"
#include "design/shell/test_support.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;

// The page procedures and the saved settings outlive a single test, so the fixture resets both;
// otherwise a flag or hook left by one test would change the next.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt widgets cannot be created without an application object, so this comes before
        // anything else.
        test::ensureApplication();
        deleteSettingSection("Settings");
        deleteSettingSection("Recent Files2");
        deleteSettingSection("Recent Dirs");
        resetServices();
        // The tests delete, add and overwrite files in the program folder, so each gets a fresh
        // copy.
        test::copyProgramFolder(folder.path());
    }
    // The recorders and test installers capture the fixture. Clearing the hooks here, before the
    // members are destroyed, keeps the closing window from calling into a fixture that is going
    // away.
    void TearDown() override { resetServices(); }

    // The returned reference is valid only while the fixture's started holds the window.
    // Installers are passed through to startProgram, so a test can place hooks before the load
    // runs.
    MainWindow& start(const std::vector<Installer>& installers = {}) {
        started = startProgram(folder.path(), notifier, nullptr, installers);
        EXPECT_TRUE(started.window) << "the main window is shown";
        return *started.window;
    }

    // Records the page procedures in the order they are called.
    void recordPages() {
        // The digit in a recorded name is the page number, so "fill6" is the wave page. The enter
        // procedures of wall composition and dimension lines get no recorder, so entering those
        // pages shows up only through "fit", "paint" and "editModes".
        PageServices& ps = pageServices();
        auto rec = [this](std::string s) { return [this, s] { calls.push_back(s); }; };
        // For procedures that take an index, the index is joined to the name:
        // storeGroundSection(1) is recorded as "storeSection1".
        auto recI = [this](std::string s) { return [this, s](int i) { calls.push_back(s + std::to_string(i)); }; };
        ps.fillDesignConditionsPage = rec("fill0");
        ps.storeDesignConditionsPage = rec("store0");
        ps.fillGroundSectionTypes = rec("fillTypes");
        ps.storeGroundSectionTypes = rec("storeTypes");
        ps.fillGroundSection = recI("fillSection");
        ps.storeGroundSection = recI("storeSection");
        ps.layoutGroundSection = recI("layoutSection");
        ps.fillOtherForcesPage = rec("fill2");
        ps.storeOtherForcesPage = rec("store2");
        ps.fillCheckPointsPage = rec("fill4");
        ps.storeCheckPointsPage = rec("store4");
        ps.switchCheckPointsSubTab = recI("cpSubTab");
        ps.fillWaveConditionsPage = rec("fill6");
        ps.storeWaveConditionsPage = rec("store6");
        ps.fillTsunamiTrialPage = rec("fill7");
        ps.storeTsunamiTrialPage = rec("store7");
        ps.fillWaveForceTrialPage = rec("fill8");
        ps.storeWaveForceTrialPage = rec("store8");
        ps.fitSectionView = rec("fit");
        ps.repaintSection = rec("paint");
        ps.updateBlockEditModes = rec("editModes");
    }

    // Members are destroyed in reverse order, so the window held by started goes before the
    // notifier and the folder it was started with. Keep this order when adding members.
    test::TempFolder folder;
    ScriptedShellNotifier notifier;
    StartupResult started;
    std::vector<std::string> calls;
};

TEST_F(MainWindowTest, StartsOnTheProgramFolderWithAnUntitledDataSet) {
    MainWindow& w = start();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(started.splash->isVisible()) << "the load closes the splash window";
    EXPECT_EQ(w.windowTitle().toStdString(), "Morvane6 Ver.0.1.0 - 無題");
    EXPECT_EQ(w.currentFile().name, "無題");
    EXPECT_EQ(w.currentFile().folder, (folder.path() / "DATA").string());
    EXPECT_TRUE(fs::exists(folder.path() / "VEXJKN.ORG"));
    EXPECT_EQ(w.tabNo(), 0);
    EXPECT_FALSE(w.page(0)->isHidden());
    EXPECT_TRUE(w.askSaveOnClose());
    EXPECT_TRUE(notifier.boxes.shown.empty());
    // The shipped switch files show the wave-force trial page and the dimension trial.
    EXPECT_FALSE(w.pageButton(8)->isHidden());
    EXPECT_FALSE(w.dimensionTrialButton()->isHidden());
    EXPECT_EQ(data().working.PageNumberTable[24], 24) << "no PDT_NO.DAT: entry k is k";
}

TEST_F(MainWindowTest, InstallersRunBeforeTheLoadSoItsFillReachesTheirPages) {
    // An installer as a page writes one: its hooks hold the page by a guarded pointer.
    auto install = [this](MainWindow& w, ShellNotifier& n) {
        // Records that the installer sees a window not yet shown and the very notifier passed to
        // the start.
        calls.push_back(std::string("install:") + (w.isVisible() ? "shown" : "hidden") + ":" +
                        (&n == &notifier ? "notifier" : "other"));
        // The label belongs to the frame and is deleted with it. The guarded pointer then turns
        // null and the hook does nothing instead of touching a dead widget.
        QPointer<QLabel> page = new QLabel(w.subTabFrame(kPageWaves, 0));
        pageServices().fillWaveConditionsPage = [this, page] {
            if (page) calls.push_back("fill6");
        };
    };
    start({install, [this](MainWindow&, ShellNotifier&) { calls.push_back("second"); }});
    // Installers run in list order, both before the window is shown, and only then does the load
    // fill the wave page through the hook just set.
    EXPECT_EQ(calls, (std::vector<std::string>{"install:hidden:notifier", "second", "fill6"}));
}

TEST_F(MainWindowTest, StaleWorkFilesAndOldResultsAreDeletedAtLoad) {
    // The content does not matter; what is checked is whether the files still exist after the
    // start. The names are spread over several extensions and both letter cases.
    for (const char* f : {"VEXBLK.CAL", "vextsu.edt", "VEXHAP.ORG", "01ABC.PDT", "VEXRES.DAT"})
        test::writeFile(folder.path() / f, "x");
    start();
    for (const char* f : {"VEXBLK.CAL", "vextsu.edt", "VEXHAP.ORG", "01ABC.PDT", "VEXRES.DAT"})
        EXPECT_FALSE(fs::exists(folder.path() / f)) << f;
}

TEST_F(MainWindowTest, WithoutTheSwitchFilesTheirButtonsAreHidden) {
    // The files must go before the start, as the buttons are set up from what the folder holds at
    // that time.
    fs::remove(folder.path() / "SETHATTRIAL.DAT");
    fs::remove(folder.path() / "SP_TRIAL.DAT");
    MainWindow& w = start();
    EXPECT_TRUE(w.pageButton(8)->isHidden());
    // A hidden button must be disabled as well, not just out of sight.
    EXPECT_FALSE(w.pageButton(8)->isEnabled());
    EXPECT_TRUE(w.dimensionTrialButton()->isHidden());
}

TEST_F(MainWindowTest, MenusAsListed) {
    MainWindow& w = start();
    std::vector<std::string> bar;
    // Only visible menus are collected, so the options menu, which exists but is hidden, is
    // missing from the expected bar and gets its own check below.
    for (QAction* a : w.menuBar()->actions())
        if (a->isVisible()) bar.push_back(a->text().toStdString());
    EXPECT_EQ(bar, (std::vector<std::string>{"ファイル(&F)", "表示(&D)", "データ入力(&I)", "安定計算(&C)", "検討(&K)",
                                             "ヘルプ(&H)"}));
    ASSERT_TRUE(w.menu("mnuOpt"));
    EXPECT_FALSE(w.menu("mnuOpt")->menuAction()->isVisible());
    EXPECT_EQ(w.menu("mnuOpt")->title().toStdString(), "オプション(&O)");

    const std::pair<const char*, const char*> items[] = {
        {"new", "新規作成(&N)"},
        {"open", "開く(&O)"},
        {"mnuFileOpenVEYBLK", "Dorrafelの壁体構成インポート(&I)"},
        {"save", "上書き保存(&S)"},
        {"add_save", "名前を付けて保存(&A)"},
        {"mnuFileBlkXY", "ブロック構成点の取り出し(&D)"},
        {"mnuNewDataOUT", "現在のデータを初期値として保存"},
        {"printout", "帳票印刷(&P)"},
        {"mnuFileRecentClear_1", "最近開いたファイル一覧の消去(&C)"},
        {"mnuFileRecentDirClear_1", "最近開いたフォルダ一覧の消去(&D)"},
        {"end", "Morvane6の終了(&X)"},
        {"zentai", "全表示"},
        {"kakudai1", "拡大"},
        {"syukusyou1", "縮小"},
        {"inp_menu_0", "設計条件"},
        {"inp_menu_1", "波条件"},
        {"inp_menu_2", "地盤条件"},
        {"inp_menu_3", "その他の外力"},
        {"inp_menu_4", "壁体構成"},
        {"inp_menu_5", "検討点"},
        {"inp_menu_6", "寸法線"},
        {"mnuDataMov", "沈下によるデータ移動..."},
        {"sakusei", "計算・帳票作成"},
        {"kekka", "結果表示"},
        {"mnuCalWTrial", "水位トライアル計算"},
        {"mnuCalWTrialDisp", "結果表示（水位トライアル）"},
        {"MnuFuyuji", "浮遊時検討"},
        {"henshin", "偏心傾斜荷重-ビショップ結果入力"},
        {"henshin_OLD", "偏心傾斜荷重-漁港基準1999年版"},
        {"mnuSuberi", "直線すべり"},
        {"matome", "結果のまとめ"},
        {"mnuCalL", "波長の計算"},
        {"help", "操作説明書(&H)"},
        {"helpB", "商品概説書(&G)"},
        {"helpC", "よくあるご質問(&Q)"},
        {"ver", "ﾊﾞｰｼﾞｮﾝ情報(&A)"},
        {"mnuHelpRevrec", "更新履歴の確認(&R)"},
        {"mnuHelpUpdate", "最新バージョンの確認(&U)"},
        {"mnuHelpNewver", "起動時に最新バージョンをチェック(&V)"},
    };
    for (auto [name, caption] : items) {
        QAction* a = w.menuAction(name);
        // Stops the test at an unknown name, since the next line would dereference a null action.
        ASSERT_TRUE(a) << name;
        EXPECT_EQ(a->text().toStdString(), caption) << name;
    }
    EXPECT_EQ(w.menu("mnuRecentFileM")->title().toStdString(), "最近開いたファイル一覧");
    EXPECT_EQ(w.menu("mnuRecentDirM")->title().toStdString(), "最近開いたフォルダ一覧");
    for (const char* hidden : {"mnuCalWTrial", "mnuCalWTrialDisp"}) {
        // Both are present under their names, so code can look them up, but they must be neither
        // visible nor enabled.
        EXPECT_FALSE(w.menuAction(hidden)->isVisible()) << hidden;
        EXPECT_FALSE(w.menuAction(hidden)->isEnabled()) << hidden;
    }
    // The recent lists are empty: entries hidden, clear items disabled.
    for (int i = 1; i <= 8; ++i) {
        // The eight entries exist from the start with placeholder captions, numbered from 1 and
        // not from 0.
        EXPECT_FALSE(w.menuAction("mnuRecentFile_" + std::to_string(i))->isVisible());
        EXPECT_EQ(w.menuAction("mnuRecentFile_" + std::to_string(i))->text().toStdString(),
                  "RecentFile" + std::to_string(i));
    }
    EXPECT_FALSE(w.menuAction("mnuFileRecentClear_1")->isEnabled());
    // The context menus of the section picture.
    ASSERT_TRUE(w.menu("PopEditBlk"));
    EXPECT_EQ(w.menu("PopEditBlk")->title().toStdString(), "壁体構成");
    // actions() counts separators too, so adding one to the menu changes this number.
    EXPECT_EQ(w.menu("PopEditBlk")->actions().size(), 11);
    ASSERT_TRUE(w.menu("PopKnt"));
    EXPECT_EQ(w.menu("PopKnt")->actions().size(), 9);
}

TEST_F(MainWindowTest, ToolbarAsListed) {
    MainWindow& w = start();
    // Only the buttons are listed. Positions missing from the map, which are 4, 7, 9, 13 and 15,
    // must be separators.
    const std::map<int, const char*> tips = {
        {1, "新規"},    {2, "開く"},  {3, "上書き保存"}, {5, "計算・帳票作成"}, {6, "水位トライアル計算"}, {8, "印刷"},
        {10, "全表示"}, {11, "拡大"}, {12, "縮小"},      {14, "ヘルプ"},        {16, "壁体の3次元表示"}};
    for (int i = 1; i <= 16; ++i) {
        QAction* b = w.toolbarButton(i);
        ASSERT_TRUE(b) << i;
        auto it = tips.find(i);
        if (it == tips.end()) {
            EXPECT_TRUE(b->isSeparator()) << i;
        } else {
            EXPECT_FALSE(b->isSeparator()) << i;
            EXPECT_EQ(b->toolTip().toStdString(), it->second) << i;
        }
    }
    // The page selector.
    const char* captions[9] = {"設計条件", "地盤条件", "他外力",         "壁体構成",      "検討点",
                               "寸法線",   "波条件",   "津波トライアル", "波力トライアル"};
    for (int p = 0; p < 9; ++p) EXPECT_EQ(w.pageButton(p)->text().toStdString(), captions[p]) << p;
    EXPECT_EQ(w.dimensionTrialButton()->text().toStdString(), "寸法トライアル");
}

TEST_F(MainWindowTest, EveryPageCanBeShownAndOnlyOneIsVisible) {
    MainWindow& w = start();
    // The window starts on page 0, so beginning with 6 and ending with 0 makes each click a real
    // change and still visits all nine pages.
    for (int n : {6, 1, 2, 3, 4, 5, 7, 8, 0}) {
        w.pageButton(n)->click();
        EXPECT_EQ(w.tabNo(), n);
        for (int p = 0; p < kPageCount; ++p) {
            EXPECT_EQ(w.page(p)->isHidden(), p != n) << "page " << p << " after switching to " << n;
            // A page that is not shown must also be disabled, as selectPage does with the page it
            // leaves.
            EXPECT_EQ(w.page(p)->isEnabled(), p == n) << "page " << p;
        }
        // The picture shows on wall composition (3), check points (4) and dimension lines (5)
        // only, and the vertical scroll bar goes with it.
        EXPECT_EQ(w.sectionPicture()->isHidden(), n != 3 && n != 4 && n != 5) << n;
        EXPECT_EQ(w.verticalScroll()->isHidden(), w.sectionPicture()->isHidden());
    }
}

TEST_F(MainWindowTest, SwitchingStoresTheLeftPageAndFillsTheNewOne) {
    MainWindow& w = start();
    recordPages();
    w.pageButton(6)->click();
    // The order is the point here: page 0 is stored before page 6 is filled.
    EXPECT_EQ(calls, (std::vector<std::string>{"store0", "fill6"}));
    calls.clear();
    w.pageButton(0)->click();
    EXPECT_EQ(calls, (std::vector<std::string>{"store6", "fill0"}));
    calls.clear();
    w.pageButton(3)->click();
    // Page 3 has no fill recorder, so only the steps after its enter procedure are seen. The edit
    // modes are updated last, once the view is fitted and painted.
    EXPECT_EQ(calls, (std::vector<std::string>{"store0", "fit", "paint", "editModes"}));
    EXPECT_EQ(w.edMode, 0);
    EXPECT_EQ(w.ktMode, -1);
    EXPECT_EQ(w.snMode, -1);
    EXPECT_EQ(w.statusHint().toStdString(), "登録するブロックタイプを指定して詳細設定ボタンを押してください。");
    calls.clear();
    w.pageButton(5)->click();
    // Leaving page 3 calls no store procedure; it only resets edMode, so the list starts with the
    // fit.
    EXPECT_EQ(calls, (std::vector<std::string>{"fit", "paint"}));
    EXPECT_EQ(w.edMode, -1);
    EXPECT_EQ(w.snMode, 0);
    // The hint of page 3 was cleared on leaving, and the dimension line page sets none of its own.
    EXPECT_TRUE(w.statusHint().isEmpty());
}

TEST_F(MainWindowTest, DataInputMenuSelectsPagesInSelectorOrder) {
    MainWindow& w = start();
    // Index i is the menu item and the value is its page: the wave page comes second in the menu
    // but is page 6, which moves pages 1 to 5 down by one place.
    const int expected[7] = {0, 6, 1, 2, 3, 4, 5};
    for (int i = 0; i < 7; ++i) {
        w.menuAction("inp_menu_" + std::to_string(i))->trigger();
        EXPECT_EQ(w.tabNo(), expected[i]) << "inp_menu(" << i << ")";
        EXPECT_TRUE(w.pageButton(expected[i])->isChecked());
    }
}

TEST_F(MainWindowTest, GroundPageSubTabsShareOneSectionFrame) {
    MainWindow& w = start();
    recordPages();
    w.pageButton(1)->click();
    EXPECT_EQ(w.statusHint().toStdString(), "各検討断面のタイプを指定します");
    EXPECT_TRUE(w.subTabFrame(1, 0)->isEnabled());
    // Changing the index in code goes through the same handling as a click, so section 1 is now
    // the one in the shared frame.
    w.page(1)->setCurrentIndex(2);  // section B
    calls.clear();
    w.page(1)->setCurrentIndex(4);  // section D
    // Section indexes are one less than the sub-tab: leaving sub-tab 2 stores section 1, entering
    // sub-tab 4 fills section 3. The layout procedure gets the sub-tab number 4 itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"storeSection1", "fillSection3", "layoutSection4"}));
    // The section sub-tabs have one frame between them, which moves to the sub-tab in view, so its
    // parent is now the widget of sub-tab 4.
    EXPECT_EQ(w.subTabFrame(1, 1)->parentWidget(), w.page(1)->widget(4));
    EXPECT_TRUE(w.subTabFrame(1, 1)->isEnabled());
    // Leaving stores the section shown, then the types; coming back shows the types.
    calls.clear();
    w.pageButton(0)->click();
    EXPECT_EQ(calls, (std::vector<std::string>{"storeSection3", "storeTypes", "fill0"}));
    w.pageButton(1)->click();
    // The page was left on sub-tab 4, yet it opens on the types, because entering it resets the
    // sub-tab.
    EXPECT_EQ(w.page(1)->currentIndex(), 0);
}

TEST_F(MainWindowTest, OtherForcesSubTabsFollowTideNamesAndLoadCases) {
    MainWindow& w = start();
    DataSet& ds = data();
    // First switches off all cases, so that the single one set below decides which sub-tab opens;
    // any value other than 1 counts as off.
    for (auto& tide : ds.activeCases.caseSwitch)
        for (auto& action : tide)
            for (auto& dir : action) dir = 2;
    ds.tideLevels.names[1] = "L.W.L.";
    ds.activeCases.caseSwitch[1][1][1] = 1;  // L.W.L., earthquake, harbour inside: case 9
    w.pageButton(2)->click();
    QTabWidget* t = w.page(2);
    // Tide 1 and action 1 give sub-tab 3 * 1 + 1 = 4, which covers cases 8 and 9. Its caption has
    // the action on the first line and the tide name on the second.
    EXPECT_EQ(t->tabText(4).toStdString(), "地震時\nL.W.L.");
    for (int k = 0; k < 12; ++k) EXPECT_EQ(t->isTabEnabled(k), k == 4) << k;
    EXPECT_EQ(t->currentIndex(), 4);
    EXPECT_TRUE(w.subTabFrame(2, 4)->isEnabled());
    // Nothing switched on: no sub-tab frame is enabled.
    ds.activeCases.caseSwitch[1][1][1] = 2;
    // The sub-tabs are worked out when the page is entered, so it has to be left and opened again
    // to see the changed switch.
    w.pageButton(0)->click();
    w.pageButton(2)->click();
    for (int k = 0; k < 12; ++k) {
        EXPECT_FALSE(t->isTabEnabled(k)) << k;
        EXPECT_FALSE(w.subTabFrame(2, k)->isEnabled()) << k;
    }
}

TEST_F(MainWindowTest, CheckPointSlopeSubTabOnlyWithASlopingTopFormula) {
    MainWindow& w = start();
    data().waves.slopingTopFormula = 0;
    w.pageButton(4)->click();
    EXPECT_FALSE(w.page(4)->isTabVisible(2));
    // As above, the visibility is decided on entry: leaving and coming back makes the new formula
    // count.
    w.pageButton(0)->click();
    data().waves.slopingTopFormula = 2;
    w.pageButton(4)->click();
    EXPECT_TRUE(w.page(4)->isTabVisible(2));
}

TEST_F(MainWindowTest, CheckPointPageComesBackOnItsFirstSubTab) {
    MainWindow& w = start();
    w.pageButton(4)->click();
    // Set up after the first visit, so that the list starts with the sub-tab change.
    recordPages();
    w.page(4)->setCurrentIndex(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"cpSubTab1"}));
    EXPECT_TRUE(w.subTabFrame(4, 1)->isEnabled());
    EXPECT_FALSE(w.subTabFrame(4, 0)->isEnabled());
    calls.clear();
    w.pageButton(0)->click();
    w.pageButton(4)->click();
    // "cpSubTab0" comes before "fill4": entering goes back to the first sub-tab, whose switch runs
    // because sub-tab 1 was open, and fills the page afterwards. Had sub-tab 0 been current
    // already, there would be no change and no such call.
    EXPECT_EQ(calls, (std::vector<std::string>{"store4", "fill0", "store0", "cpSubTab0", "fill4", "fit", "paint"}));
    EXPECT_EQ(w.page(4)->currentIndex(), 0);
    EXPECT_TRUE(w.subTabFrame(4, 0)->isEnabled());
}

TEST_F(MainWindowTest, StoreAllPagesInOrderAndEndEditModes) {
    MainWindow& w = start();
    // Entering wall composition sets edMode to 0, so the -1 expected below proves that the store
    // ended the mode.
    w.pageButton(3)->click();
    recordPages();
    w.storeCurrentPage(-1);
    // There is no "storeSection" because no section sub-tab of the ground page is open; with one
    // open, its section would be stored just before the types.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"store0", "storeTypes", "store2", "store4", "store6", "store7", "store8"}));
    EXPECT_EQ(w.edMode, -1);
    EXPECT_EQ(w.snMode, -1);
}

TEST_F(MainWindowTest, ResizeFollowsTheLayoutRules) {
    MainWindow& w = start();
    // A control's place in the client area (the page area scrolled to its start).
    auto inClient = [&w](const QWidget* c) { return QRect(c->mapTo(w.centralWidget(), QPoint(0, 0)), c->size()); };
    // The layout takes its sizes in twips while widget positions are in pixels, at 15 twips each:
    // the picture is 457 pixels wide, 457 * 15 = 6855, and less 60 that gives the drawing width of
    // 6795.
    w.applyLayout(12120, 9225);
    EXPECT_EQ(w.sectionDrawingSize(), (TwipSize{6795, 6375}));
    EXPECT_EQ(inClient(w.sectionPicture()), QRect(20, 84, 457, 429));
    EXPECT_EQ(inClient(w.page(0)), QRect(4, 68, 785, 461));
    EXPECT_EQ(inClient(w.page(3)), QRect(498, 70, 289, 457));
    // Too small: nothing moves.
    w.applyLayout(5000, 9225);
    EXPECT_EQ(w.sectionDrawingSize(), (TwipSize{6795, 6375}));
    EXPECT_EQ(inClient(w.sectionPicture()), QRect(20, 84, 457, 429));
    // Larger while the section is shown: the section view takes the new picture size, and
    // nothing refits it (the picture renders itself again at its size).
    w.pageButton(3)->click();
    recordPages();
    w.applyLayout(15000, 10000);
    // The whole growth goes to the drawing: the width grows by 15000 - 12120 = 2880, from 6795 to
    // 9675, and the height by 10000 - 9225 = 775, from 6375 to 7150.
    EXPECT_EQ(w.sectionDrawingSize(), (TwipSize{9675, 7150}));
    EXPECT_EQ(sectionView().pictureWidth, 9675);
    EXPECT_EQ(sectionView().pictureHeight, 7150);
    EXPECT_TRUE(calls.empty());
    w.pageButton(0)->click();
    // The page change itself records a store and a fill, which must not be taken for calls made by
    // the layout.
    calls.clear();
    w.applyLayout(12120, 9225);
    EXPECT_TRUE(calls.empty()) << "with a wide page nothing is drawn";
}

TEST_F(MainWindowTest, TheSectionPictureIsTheSectionViewAndExportsThroughTheConverter) {
    MainWindow& w = start();
    ASSERT_NE(dynamic_cast<SectionViewWidget*>(w.sectionPicture()), nullptr);
    // "全表示" fits the view to the data set's blocks (none: the default 10 m).
    w.runCommand("zentai");
    EXPECT_EQ(sectionView().blockXMax, 10);
    // The view's picture is the main window's section drawing size (the picture less 60).
    EXPECT_EQ(sectionView().pictureWidth, w.sectionDrawingSize().width);
    EXPECT_EQ(sectionView().pictureHeight, w.sectionDrawingSize().height);
    // Drops boxes recorded earlier, so the count below covers the export command alone.
    notifier.boxes.shown.clear();
    w.runCommand("mnuFileBlkXY");
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].caption, "Morvane6");
    EXPECT_EQ(notifier.boxes.shown[0].text, "DXF-Make END");
    EXPECT_TRUE(fs::exists(folder.path() / "Morvane断面図.PLT"));
    EXPECT_TRUE(fs::exists(folder.path() / "DXF_CONV.TMP"));
    // The export must have finished by the time the command returns, with its running state
    // switched off again.
    EXPECT_FALSE(sectionPlotExportRunning());
}

// The dimension-line page shows the dimension points on the section picture. The caisson
// example holds five dimension lines of 2, 4, 3, 0 and 3 points (its "#寸法" section): 12
// points, each labelled with its number in the colour of its line (light cyan, light
// green, light magenta, yellow, white). The wall-composition page shows none.
TEST_F(MainWindowTest, TheDimensionLinePagePaintsTheDimensionPoints) {
    MainWindow& w = start();
    // Prepares the answer to the file dialog, so the open command runs without a user. It has to
    // be set before the action is triggered.
    notifier.files = {(fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3").string()};
    w.menuAction("open")->trigger();
    ASSERT_EQ(w.tabNo(), 3);
    const auto* view = dynamic_cast<SectionViewWidget*>(w.sectionPicture());
    ASSERT_NE(view, nullptr);
    // The point labels painted on the picture (" 1", " 2", ...) with their colours.
    auto pointLabels = [&] {
        // Paints into a recorder of the view's own size, so that labels can be read back as text
        // and colour instead of pixels. The filter keeps texts made of one space followed only by
        // digits, which is the form of a point number.
        RecordingCanvas canvas(sectionView().pictureWidth, sectionView().pictureHeight);
        view->paintPicture(canvas);
        std::vector<std::pair<std::string, Rgb>> labels;
        for (const DrawOp& op : canvas.texts())
            if (op.text.size() >= 2 && op.text[0] == ' ' &&
                op.text.find_first_not_of("0123456789", 1) == std::string::npos)
                labels.emplace_back(op.text, op.colour);
        return labels;
    };
    EXPECT_TRUE(pointLabels().empty());
    w.pageButton(5)->click();
    const Rgb cyan{0, 255, 255}, green{0, 255, 0}, magenta{255, 0, 255}, white{255, 255, 255};
    // Numbering starts again at 1 for each line. The fourth line has no points, so yellow is
    // absent and 2 + 4 + 3 + 0 + 3 = 12 labels remain.
    const std::vector<std::pair<std::string, Rgb>> expected = {
        {" 1", cyan},    {" 2", cyan},    {" 1", green},   {" 2", green}, {" 3", green}, {" 4", green},
        {" 1", magenta}, {" 2", magenta}, {" 3", magenta}, {" 1", white}, {" 2", white}, {" 3", white}};
    EXPECT_EQ(pointLabels(), expected);
    w.pageButton(3)->click();
    // The points must vanish again on leaving, so they depend on the page and not on having been
    // shown once.
    EXPECT_TRUE(pointLabels().empty());
}

TEST_F(MainWindowTest, ClosesWithoutAQuestionWhenNothingChanged) {
    MainWindow& w = start();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(notifier.boxes.shown.empty());
    EXPECT_EQ(readSetting("Settings", "VerCheckFlag"), "False") << "the unload writes the flag";
    EXPECT_TRUE(fs::exists(folder.path() / "SHDTPATH"));
}

TEST_F(MainWindowTest, ClosingWithChangesAsksOnceAndCancelKeepsTheWindowOpen) {
    MainWindow& w = start();
    // Changes the data set directly, without a page, which is enough for the close to find unsaved
    // data.
    data().report.CaseOrder = 2;
    notifier.boxes.scripted = {platform::Answer::Cancel};
    // Cancel makes close() return false, and the window stays. The question appears once for each
    // attempt, so after the second close the total is two.
    EXPECT_FALSE(w.close());
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].caption, "保存確認");
    EXPECT_EQ(notifier.boxes.shown[0].text, "現在開いているデータが保存されていません。保存しますか？");
    EXPECT_EQ(notifier.boxes.shown[0].buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(notifier.boxes.shown[0].defaultButton, 1);
    EXPECT_TRUE(w.isVisible());
    notifier.boxes.scripted = {platform::Answer::No};
    EXPECT_TRUE(w.close());
    EXPECT_EQ(notifier.boxes.shown.size(), 2u);
}

TEST_F(MainWindowTest, VersionCheckToggleIsWrittenAtUnload) {
    MainWindow& w = start();
    EXPECT_FALSE(w.menuAction("mnuHelpNewver")->isChecked());
    // Three toggles from unchecked end on checked, so the value written at the end must differ
    // from the starting one.
    w.menuAction("mnuHelpNewver")->trigger();
    w.menuAction("mnuHelpNewver")->trigger();
    w.menuAction("mnuHelpNewver")->trigger();
    EXPECT_TRUE(w.menuAction("mnuHelpNewver")->isChecked());
    // SetUp deleted the section, so an empty value here means that toggling has written nothing
    // yet.
    EXPECT_EQ(readSetting("Settings", "VerCheckFlag"), "") << "written only at unload";
    w.menuAction("end")->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(readSetting("Settings", "VerCheckFlag"), "True");
}

TEST_F(MainWindowTest, ASecondInstanceIsRefused) {
    start();
    // A notifier of its own keeps the boxes of the refused start apart from those of the running
    // instance, which stays alive in started.
    ScriptedShellNotifier second;
    StartupResult again = startProgram(folder.path(), second);
    EXPECT_FALSE(again.window);
    EXPECT_NE(again.exitCode, 0);
    ASSERT_EQ(second.boxes.shown.size(), 1u);
    EXPECT_EQ(second.boxes.shown[0].caption, "ロードエラー");
    EXPECT_EQ(second.boxes.shown[0].text, "このアプリケーションは既に起動しています。");
    EXPECT_EQ(second.boxes.shown[0].icon, platform::Icon::Error);
    EXPECT_TRUE(started.window->isVisible()) << "the running instance is not touched";
}

TEST_F(MainWindowTest, AMissingCompanionEndsTheStartWithItsName) {
    fs::remove(folder.path() / "doccast");
    StartupResult r = startProgram(folder.path(), notifier);
    EXPECT_FALSE(r.window);
    EXPECT_FALSE(r.splash) << "the check comes before the splash window";
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].caption, "エラー");
    EXPECT_EQ(notifier.boxes.shown[0].text,
              "実行ファイル[Doccast.exe]が見つかりません。\nセットアップが正常に行われていない可能性があります。\n"
              "システムを終了します。");
}

TEST_F(MainWindowTest, TheUpdateCheckerGetsTheSavedFlagAndItsCodeThreeEndsTheStart) {
    // The script stands in for the update checker: it writes its arguments to a file for the test
    // to read and ends with the code under test.
    test::writeScript(folder.path() / "uprelay", "echo \"$@\" > uprelay_args.txt\nexit 3");
    StartupResult r = startProgram(folder.path(), notifier);
    EXPECT_FALSE(r.window);
    // Code 3 is a normal end of the start, not an error: there is no window and no message, and
    // the program's own code is 0.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(notifier.boxes.shown.empty());
    // No flag is saved yet, as SetUp cleared the settings, and a missing flag is passed on as
    // "False".
    EXPECT_EQ(test::readFile(folder.path() / "uprelay_args.txt"), "False\n");
    // Any other code goes on; a saved flag is passed as "True".
    writeSetting("Settings", "VerCheckFlag", "True");
    test::writeScript(folder.path() / "uprelay", "echo \"$@\" > uprelay_args.txt\nexit 1");
    r = startProgram(folder.path(), notifier);
    ASSERT_TRUE(r.window);
    EXPECT_EQ(test::readFile(folder.path() / "uprelay_args.txt"), "True\n");
    // The saved flag also sets the menu item, so the next unload has the same state to write.
    EXPECT_TRUE(r.window->menuAction("mnuHelpNewver")->isChecked());
}

// Qt's own texts speak Japanese, as every caption around them: the standard buttons of a box.
TEST_F(MainWindowTest, TheStandardButtonsOfABoxReadJapanese) {
    MainWindow& w = start();
    // Uses the real Qt notifier instead of the scripted one, since the captions come from Qt's own
    // buttons.
    QtShellNotifier boxes(&w);
    std::vector<std::string> texts;
    // Set up before show(), which waits until the box is closed. The callback reads the buttons
    // and then rejects the box, so the test can go on; a missing button would be listed as "-".
    test::whenShown<QMessageBox>([&](QMessageBox& mb) {
        for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            texts.push_back(mb.button(b) ? mb.button(b)->text().toStdString() : "-");
        mb.reject();
    });
    boxes.show("Morvane6", "変更を保存しますか？", platform::Buttons::YesNoCancel, platform::Icon::Question);
    EXPECT_EQ(texts, (std::vector<std::string>{"はい(&Y)", "いいえ(&N)", "キャンセル"}));
}

TEST_F(MainWindowTest, AKeyClosesTheSplashWindow) {
    // The splash window is built on its own here, without starting the program, so no load can
    // close it and only the key press does.
    SplashWindow splash("1.2");
    splash.show();
    EXPECT_EQ(splash.findChild<QLabel*>("lblVersion")->text().toStdString(), "ﾊﾞｰｼﾞｮﾝ 1.2");
    EXPECT_EQ(splash.findChild<QLabel*>("lblProductName")->text().toStdString(), "Morvane6");
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    // sendEvent delivers the event at once, without the event loop, so the result can be checked
    // on the next line.
    QApplication::sendEvent(&splash, &key);
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(MainWindowTest, CommandsOfWindowsNotBuiltSaySo) {
    MainWindow& w = start();
    w.runCommand("mnuCalL");
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    // The message contains the caption of the command, so the user can tell which window is meant.
    EXPECT_EQ(notifier.boxes.shown.back().text, "「波長の計算」はまだ作られていません。");
}

}  // namespace
}  // namespace design
