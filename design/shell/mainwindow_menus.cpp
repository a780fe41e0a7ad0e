// The main window's menus, toolbar and command table: every menu item, toolbar button and
// command button runs its command by name through `runCommand`.
#include "design/shell/mainwindow.h"

#include "design/drawing/section_plot.h"
#include "design/model/dataset.h"
#include "design/shell/installation.h"
#include "design/shell/pages.h"
#include "design/shell/runner.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/number_boxes.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <set>

namespace design {

namespace fs = std::filesystem;

using form::u;

namespace {

// The position in this array is the item number: entry i becomes the action inp_menu_i and is
// passed to selectDataInputMenu(i). The loop in buildMenus runs to a fixed 7, so a changed count
// has to be changed there too.
constexpr std::array<const char*, 7> kInputMenuCaption = {"設計条件", "波条件", "地盤条件", "その他の外力",
                                                          "壁体構成", "検討点", "寸法線"};

// The commands that write the converter's job file, which the section export's converter
// shares with the engine's drawings: they wait until that converter has ended.
const std::set<std::string, std::less<>> kReadsThePages = {
    "save", "add_save", "mnuFileBlkXY", "mnuNewDataOUT", "printout",  "mnuDataMov", "sakusei",
    "mnuCalWTrial", "MnuFuyuji", "henshin", "henshin_OLD", "mnuSuberi", "matome",  "CmdSpTrial"};
// runCommand drops these names silently while a section export is running. All four are in the set
// above as well, so once the export has ended they still have to pass the page guard.
const std::set<std::string, std::less<>> kWaitForConverter = {"mnuFileBlkXY", "sakusei", "mnuCalWTrial", "CmdSpTrial"};

}  // namespace

// Creates every menu and files it by name in menus_, and its named items in actions_.
// refreshRecentMenus takes its items from actions_ by these names, so this has to run first. The
// commands themselves are looked up only at the click, so the command table may be filled before
// or after.
void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    // A null parent puts the menu on the bar, any other parent makes it a submenu. The menu and
    // the action that opens it carry the same object name.
    auto addMenu = [&](QMenu* parent, const char* name, const char* caption) {
        QMenu* m = parent ? parent->addMenu(u(caption)) : bar->addMenu(u(caption));
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        menus_[name] = m;
        return m;
    };
    // One name serves as object name, key in actions_ and key of the command table. The click
    // handler keeps its own copy of the name, because the parameter is gone by the time the user
    // clicks.
    auto addItem = [&](QMenu* m, const std::string& name, const char* caption) {
        QAction* a = m->addAction(u(caption));
        a->setObjectName(u(name));
        actions_[name] = a;
        connect(a, &QAction::triggered, this, [this, name] { runCommand(name); });
        return a;
    };

    QMenu* file = addMenu(nullptr, "file", "ファイル(&F)");
    addItem(file, "new", "新規作成(&N)");
    addItem(file, "open", "開く(&O)");
    addItem(file, "mnuFileOpenVEYBLK", "Dorrafelの壁体構成インポート(&I)");
    file->addSeparator();
    addItem(file, "save", "上書き保存(&S)");
    addItem(file, "add_save", "名前を付けて保存(&A)");
    file->addSeparator();
    addItem(file, "mnuFileBlkXY", "ブロック構成点の取り出し(&D)");
    addItem(file, "mnuNewDataOUT", "現在のデータを初期値として保存");
    file->addSeparator();
    addItem(file, "printout", "帳票印刷(&P)");
    file->addSeparator();
    QMenu* recentFiles = addMenu(file, "mnuRecentFileM", "最近開いたファイル一覧");
    QMenu* recentDirs = addMenu(file, "mnuRecentDirM", "最近開いたフォルダ一覧");
    // Builds the two recent lists alike. For the files, base gives mnuRecentFile_1 onwards and
    // clearName gives mnuFileRecentClear_1; the command table and refreshRecentMenus spell the
    // same names, so they have to change together.
    for (auto [m, base, clearName, clearCaption] :
         {std::tuple{recentFiles, std::string("mnuRecentFile"), std::string("mnuFileRecentClear"),
                     "最近開いたファイル一覧の消去(&C)"},
          std::tuple{recentDirs, std::string("mnuRecentDir"), std::string("mnuFileRecentDirClear"),
                     "最近開いたフォルダ一覧の消去(&D)"}}) {
        // The hidden separator takes the suffix _0, so the entries count from 1. Separators get an
        // object name but no place in actions_.
        QAction* sep0 = m->addSeparator();
        sep0->setObjectName(u(base + "_0"));
        sep0->setVisible(false);
        for (int i = 1; i <= kRecentEntries; ++i) {
            const std::string prefix = base == "mnuRecentFile" ? "RecentFile" : "RecentDir";
            // The caption, such as RecentFile1, is only a placeholder on a hidden item;
            // refreshRecentMenus sets the real text and shows the entries in use.
            QAction* a = addItem(m, base + "_" + std::to_string(i), (prefix + std::to_string(i)).c_str());
            a->setVisible(false);
        }
        QAction* sep = m->addSeparator();
        sep->setObjectName(u(clearName + "_0"));
        QAction* clear = addItem(m, clearName + "_1", clearCaption);
        // Stays disabled until refreshRecentMenus finds that the list can be cleared.
        clear->setEnabled(false);
    }
    file->addSeparator();
    addItem(file, "end", "Morvane6の終了(&X)");

    QMenu* opt = addMenu(nullptr, "mnuOpt", "オプション(&O)");
    opt->menuAction()->setVisible(false);
    // This menu gets no items here, so its command is connected to the menu's own action instead
    // of going through addItem.
    connect(opt->menuAction(), &QAction::triggered, this, [this] { runCommand("mnuOpt"); });

    QMenu* viewer = addMenu(nullptr, "viewer", "表示(&D)");
    addItem(viewer, "zentai", "全表示");
    addItem(viewer, "kakudai1", "拡大");
    addItem(viewer, "syukusyou1", "縮小");

    QMenu* datain = addMenu(nullptr, "datain", "データ入力(&I)");
    // These items don't use addItem, since they call selectDataInputMenu directly with their
    // number. The command table has no inp_menu names, so neither check of runCommand applies to
    // them.
    for (int i = 0; i < 7; ++i) {
        QAction* a = datain->addAction(u(kInputMenuCaption[i]));
        const std::string name = "inp_menu_" + std::to_string(i);
        a->setObjectName(u(name));
        actions_[name] = a;
        connect(a, &QAction::triggered, this, [this, i] { selectDataInputMenu(i); });
    }
    datain->addSeparator();
    addItem(datain, "mnuDataMov", "沈下によるデータ移動...");

    QMenu* calc = addMenu(nullptr, "calcultion", "安定計算(&C)");
    addItem(calc, "sakusei", "計算・帳票作成");
    addItem(calc, "kekka", "結果表示");
    QAction* trialSep = calc->addSeparator();
    trialSep->setVisible(false);
    QAction* trial = addItem(calc, "mnuCalWTrial", "水位トライアル計算");
    QAction* trialDisp = addItem(calc, "mnuCalWTrialDisp", "結果表示（水位トライアル）");
    // Both trial items start hidden and disabled, so showing one is not enough to make it usable.
    // The toolbar has a separate action for mnuCalWTrial, which these two flags do not touch.
    for (QAction* a : {trial, trialDisp}) {
        a->setVisible(false);
        a->setEnabled(false);
    }

    QMenu* exam = addMenu(nullptr, "examination", "検討(&K)");
    addItem(exam, "MnuFuyuji", "浮遊時検討");
    addItem(exam, "henshin", "偏心傾斜荷重-ビショップ結果入力");
    addItem(exam, "henshin_OLD", "偏心傾斜荷重-漁港基準1999年版");
    addItem(exam, "mnuSuberi", "直線すべり");
    addItem(exam, "matome", "結果のまとめ");
    addItem(exam, "mnuCalL", "波長の計算");

    QMenu* help = addMenu(nullptr, "helpmenu", "ヘルプ(&H)");
    addItem(help, "help", "操作説明書(&H)");
    addItem(help, "helpB", "商品概説書(&G)");
    addItem(help, "helpC", "よくあるご質問(&Q)");
    help->addSeparator();
    addItem(help, "ver", "ﾊﾞｰｼﾞｮﾝ情報(&A)");
    help->addSeparator();
    addItem(help, "mnuHelpRevrec", "更新履歴の確認(&R)");
    addItem(help, "mnuHelpUpdate", "最新バージョンの確認(&U)");
    addItem(help, "mnuHelpNewver", "起動時に最新バージョンをチェック(&V)")->setCheckable(true);

    // The context menus of the section picture (not on the bar).
    auto* popBlk = new QMenu(u("壁体構成"), this);
    // The window is the parent and so deletes the menu. Its items get no names and no entries in
    // actions_; they are reached through the menu in menus_.
    popBlk->setObjectName("PopEditBlk");
    menus_["PopEditBlk"] = popBlk;
    QMenu* reg = popBlk->addMenu(u("登録"));
    for (const char* c :
         {"任意形状", "矩形形状", "ケーソン", "セルラー", "直立消波ブロック", "直立消波ブロック(カタログ値)"})
        reg->addAction(u(c));
    for (const char* c : {"編集", "移動", "複写", "削除", "No位置", "天端位置", "拡大", "縮小", "全表示", "キャンセル"})
        popBlk->addAction(u(c));
    auto* popKnt = new QMenu(u("検討点"), this);
    popKnt->setObjectName("PopKnt");
    menus_["PopKnt"] = popKnt;
    for (const char* c : {"登録", "挿入", "移動", "関連ブロック", "削除", "拡大", "縮小", "全表示", "キャンセル"})
        popKnt->addAction(u(c));
}

// Copies the state of both recent lists into the menu items made by buildMenus. The menus do not
// follow the lists by themselves, so this has to be called after a list changes, as the two clear
// commands do.
void MainWindow::refreshRecentMenus() {
    for (auto [list, base, clearName] :
         {std::tuple{&recentFiles_, std::string("mnuRecentFile"), std::string("mnuFileRecentClear_1")},
          std::tuple{&recentDirs_, std::string("mnuRecentDir"), std::string("mnuFileRecentDirClear_1")}}) {
        for (int i = 1; i <= kRecentEntries; ++i) {
            // The subscript would insert a null action for an unknown name, and the next lines
            // would use it; the name must therefore match buildMenus exactly.
            QAction* a = actions_[base + "_" + std::to_string(i)];
            // Menu items count from 1 and list entries from 0: item 3 shows entries()[2].
            const auto& e = list->entries()[i - 1];
            // Qt takes a single ampersand in a menu text as the mark of a shortcut key. Doubling
            // it makes a folder named A&B appear as written.
            a->setText(u(e.caption).replace("&", "&&"));
            a->setVisible(e.visible);
        }
        actions_[clearName]->setEnabled(list->clearEnabled());
    }
}

// Fills the toolbar from a table keyed by button index. client_ becomes its parent, so the client
// area has to exist before this runs.
void MainWindow::buildToolbar() {
    toolbar_ = new QToolBar(client_);
    toolbar_->setObjectName("Toolbar1");
    // The rectangle is given in twips, so the initial width in pixels is multiplied up first; the
    // height of 420 is already in twips.
    toolbar_->setGeometry(form::pxRect(0, 0, kInitialWidthPixels * kTwipsPerPixel, 420));
    // The missing keys 4, 7, 9, 13 and 15 are the separators. Inserting a button means
    // renumbering, and other code asks for buttons by these indices.
    static const std::map<int, std::pair<const char*, const char*>> buttons = {
        {1, {"新規", "new"}},
        {2, {"開く", "open"}},
        {3, {"上書き保存", "save"}},
        {5, {"計算・帳票作成", "sakusei"}},
        {6, {"水位トライアル計算", "mnuCalWTrial"}},
        {8, {"印刷", "printout"}},
        {10, {"全表示", "zentai"}},
        {11, {"拡大", "kakudai1"}},
        {12, {"縮小", "syukusyou1"}},
        {14, {"ヘルプ", "help"}},
        {16, {"壁体の3次元表示", "threeJs"}},
    };
    for (int i = 1; i <= 16; ++i) {
        auto it = buttons.find(i);
        if (it == buttons.end()) {
            // Separators are stored too, so slots 1 to 16 are all filled; slot 0 of the 17 stays
            // null.
            toolbarButtons_[i] = toolbar_->addSeparator();
            continue;
        }
        QAction* a = toolbar_->addAction(u(it->second.first));
        a->setToolTip(u(it->second.first));
        a->setObjectName(QString("Toolbar1_%1").arg(i));
        const std::string command = it->second.second;
        connect(a, &QAction::triggered, this, [this, command] { runCommand(command); });
        toolbarButtons_[i] = a;
    }
}

// Maps each command name to its work, so that a menu item and a toolbar button with the same name
// run the same code.
void MainWindow::buildCommandTable() {
    // A window or operation of another subsystem: run it, or say that it is not built.
    auto hook = [this](std::function<void()> WindowServices::*member, const char* what) {
        // The service is read at the click, not when the table is built. A hook set or cleared
        // later therefore takes effect without rebuilding the table.
        return [this, member, what] { runOrNotBuilt(notifier_, windowServices().*member, what); };
    };
    commands_ = {
        {"end", [this] { close(); }},
        {"new", [this] { newData(true); }},
        {"open", [this] { openDataFile({}, 0); }},
        {"save", [this] { saveDataFile(false); }},
        {"add_save", [this] { saveDataFile(true); }},
        {"mnuFileOpenVEYBLK", [this] { importWallComposition(); }},
        {"mnuFileBlkXY",
         [this] {
             // An installed service takes precedence; without one, the window writes the section
             // plot itself from the current data set.
             if (windowServices().writeSectionPlot)
                 windowServices().writeSectionPlot();
             else
                 writeSectionPlot(design::data(), notifier_, [](const fs::path& folder) {
                     const int code = runChildProgram(folder, std::string(kConverterProgram), 0);
                     // Only the code -1 makes the first field false. A code of 0 or 3 gives true,
                     // with the code passed on beside it.
                     return ConverterRun{code != -1, code};
                 });
         }},
        {"mnuNewDataOUT", [this] { saveTemplate(); }},
        {"printout", hook(&WindowServices::printReport, "帳票印刷")},
        {"mnuFileRecentClear_1",
         [this] {
             recentFiles_.clear();
             // Must follow the clearing, since it reads the list to hide the entries and set the
             // clear item.
             refreshRecentMenus();
         }},
        {"mnuFileRecentDirClear_1",
         [this] {
             recentDirs_.clear();
             refreshRecentMenus();
         }},
        {"mnuOpt", [this] { showCaseTitles(); }},
        {"zentai", hook(&WindowServices::showAll, "全表示")},
        {"kakudai1", hook(&WindowServices::zoomIn, "拡大")},
        {"syukusyou1", hook(&WindowServices::zoomOut, "縮小")},
        {"mnuDataMov", [this] { settlementMove(); }},
        {"sakusei", hook(&WindowServices::runCalculation, "計算・帳票作成")},
        {"kekka", [this] { showResultsCommand(); }},
        {"mnuCalWTrial", hook(&WindowServices::runTsunamiTrial, "水位トライアル計算")},
        {"mnuCalWTrialDisp", [this] { showTsunamiTrialResults(); }},
        {"MnuFuyuji", [this] { floatingStabilityCommand(); }},
        {"henshin", [this] { eccentricLoadCommand(false); }},
        {"henshin_OLD", [this] { eccentricLoadCommand(true); }},
        {"mnuSuberi", [this] { straightSlipCommand(); }},
        {"matome", [this] { summaryCommand(); }},
        {"mnuCalL", hook(&WindowServices::showWaveLength, "波長の計算")},
        {"help", [this] { openHelpDocument("Kestrune6操作説明.pdf"); }},
        {"helpB", [this] { openHelpDocument("Kestrune6商品概説.pdf"); }},
        {"helpC", [this] { openFaqPage(); }},
        {"ver", [this] { showAbout(); }},
        {"mnuHelpRevrec", [this] { openUpdateHistory(); }},
        {"mnuHelpUpdate", [this] { runUpdateCheck(); }},
        {"mnuHelpNewver",
         [this] {
             // Qt has already toggled the checkable item when this runs, so the mark is set again
             // from the flag, which decides. With the flag false, a click turns it true and the
             // item ends up checked.
             verCheckFlag_ = !verCheckFlag_;
             actions_["mnuHelpNewver"]->setChecked(verCheckFlag_);
         }},
        {"CmdSpTrial", [this] { dimensionTrialCommand(); }},
        {"threeJs", hook(&WindowServices::writeThreeJsScene, "壁体の3次元表示")},
    };
    // Added after the assignment above, which replaces the whole table. Each handler keeps its own
    // copy of i, so mnuRecentFile_3 opens entry 3.
    for (int i = 1; i <= kRecentEntries; ++i) {
        commands_["mnuRecentFile_" + std::to_string(i)] = [this, i] { openRecentFile(i); };
        commands_["mnuRecentDir_" + std::to_string(i)] = [this, i] { openRecentDir(i); };
    }
}

// Runs a command in three steps: the converter check, the page guard, then the lookup. A name in
// neither set, such as kekka, goes straight to the lookup.
void MainWindow::runCommand(const std::string& name) {
    // Comes before the guard, so a command that has to wait ends here without the pages being
    // checked.
    if (sectionPlotExportRunning() && kWaitForConverter.count(name) != 0) return;
    // A command that reads the pages first asks the guard, for every page and grid: where a
    // control holds a refused text, the command goes no further, so that nothing runs on a
    // value the user did not mean.
    if (kReadsThePages.count(name) != 0 && !readyToAct(this)) return;
    auto it = commands_.find(name);
    // An unknown name does nothing. Looking it up with find also avoids adding an empty function
    // to the table, which would throw when called.
    if (it != commands_.end()) it->second();
}

}  // namespace design
