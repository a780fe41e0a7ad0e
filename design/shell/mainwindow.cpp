#include "design/shell/mainwindow.h"

#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/projectfile.h"
#include "design/model/shapes.h"
#include "design/shell/installation.h"
#include "design/shell/pages.h"
#include "design/shell/section_view_factory.h"
#include "platform/files.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace design {

namespace fs = std::filesystem;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

int px(int twips) { return twips / kTwipsPerPixel; }

QRect pxRect(const TwipRect& r) { return QRect(px(r.left), px(r.top), px(r.width), px(r.height)); }

bool isWide(int page) { return page != 3 && page != 4 && page != 5; }

// The page selector: caption and left edge (twips) per page index.
struct SelectorButton {
    const char* caption;
    int left;
    int width;
};
constexpr std::array<SelectorButton, kPageCount> kSelector = {{
    {"設計条件", 0, 855},
    {"地盤条件", 1680, 855},
    {"他外力", 2520, 855},
    {"壁体構成", 3480, 855},
    {"検討点", 4320, 855},
    {"寸法線", 5160, 855},
    {"波条件", 840, 855},
    {"津波トライアル", 6240, 1335},
    {"波力トライアル", 7620, 1335},
}};

// The sub-tabs of each page (page 2 is captioned when it is entered).
const std::array<std::vector<const char*>, kPageCount>& subTabCaptions() {
    static const std::array<std::vector<const char*>, kPageCount> captions = {{
        {"基本", "波圧、動水圧", "揚圧力", "支持力", "裏込め抵抗", "壁体", "アンカー", "その他"},
        {"地盤条件", "断面－Ａ", "断面－Ｂ", "断面－Ｃ", "断面－Ｄ", "断面－Ｅ"},
        {"", "", "", "", "", "", "", "", "", "", "", ""},
        {"壁体構成"},
        {"検討点", "暫定裏込め", "斜面部"},
        {"寸法線"},
        {"基本設計波浪条件", "津波諸元", "終局/使用限界時波浪条件", "疲労限界時波浪条件"},
        {"津波水位トライアル"},
        {"波力潮位トライアル"},
    }};
    return captions;
}

// Data-input menu item -> page.
constexpr std::array<int, 7> kInputMenuPage = {0, 6, 1, 2, 3, 4, 5};
constexpr std::array<const char*, 7> kInputMenuCaption = {
    "設計条件", "波条件", "地盤条件", "その他の外力", "壁体構成", "検討点", "寸法線"};

const char* const kNotBuiltPageText = "このページの入力欄はまだ作られていません。";

}  // namespace

MainWindow::MainWindow(Environment env) : env_(std::move(env)), notifier_(*env_.notifier) {
    setObjectName("Form1");
    buildFrame();
    buildMenus();
}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------------------------------
// Frame

void MainWindow::buildFrame() {
    client_ = new QWidget(this);
    setCentralWidget(client_);
    buildToolbar();

    pageSelector_ = new QFrame(client_);
    pageSelector_->setObjectName("frm_menu");
    pageSelector_->setGeometry(0, px(420), px(11000), px(570));
    for (int i = 0; i < kPageCount; ++i) {
        auto* b = new QToolButton(pageSelector_);
        b->setObjectName(QString("opt_menu_%1").arg(i));
        b->setText(QString::fromUtf8(kSelector[i].caption));
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setGeometry(px(kSelector[i].left), 0, px(kSelector[i].width), px(555));
        connect(b, &QToolButton::clicked, this, [this, i] { selectPage(i); });
        pageButtons_[i] = b;
    }
    cmdSpTrial_ = new QPushButton(QString::fromUtf8("寸法トライアル"), pageSelector_);
    cmdSpTrial_->setObjectName("CmdSpTrial");
    cmdSpTrial_->setGeometry(px(9000), 0, px(1335), px(555));
    connect(cmdSpTrial_, &QPushButton::clicked, this, [this] { runCommand("CmdSpTrial"); });

    buildPages();

    vsb_ = new QScrollBar(Qt::Vertical, client_);
    vsb_->setObjectName("vsb_gm");
    hsb_ = new QScrollBar(Qt::Horizontal, client_);
    hsb_->setObjectName("hsb_gm");
    picture_ = createSectionView(client_);
    picture_->setObjectName("pic_gm");
    picture_->setGeometry(px(300), px(1260), px(6855), px(6435));
    // The scroll bars lie beneath the picture: only their arrow ends show around it.
    vsb_->stackUnder(picture_);
    hsb_->stackUnder(picture_);
    picture_->hide();
    vsb_->hide();
    hsb_->hide();

    hint_ = new QLabel(this);
    hint_->setObjectName("stv_gm_panel1");
    statusBar()->setObjectName("stv_gm");
    statusBar()->addWidget(hint_, 1);
}

void MainWindow::buildToolbar() {
    toolbar_ = new QToolBar(client_);
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setGeometry(0, 0, px(12120), px(420));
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
            toolbarButtons_[i] = toolbar_->addSeparator();
            continue;
        }
        QAction* a = toolbar_->addAction(QString::fromUtf8(it->second.first));
        a->setToolTip(QString::fromUtf8(it->second.first));
        a->setObjectName(QString("Toolbar1_%1").arg(i));
        const std::string command = it->second.second;
        connect(a, &QAction::triggered, this, [this, command] { runCommand(command); });
        toolbarButtons_[i] = a;
    }
}

void MainWindow::buildPages() {
    const auto& captions = subTabCaptions();
    for (int p = 0; p < kPageCount; ++p) {
        auto* tab = new QTabWidget(client_);
        tab->setObjectName(QString("tab_gm_%1").arg(p));
        for (std::size_t s = 0; s < captions[p].size(); ++s) {
            auto* sub = new QWidget;
            tab->addTab(sub, QString::fromUtf8(captions[p][s]));
            const bool hasFrame = p != 3 && p != 5 && !(p == 1 && s > 0);
            if (hasFrame) {
                auto* frame = new QFrame(sub);
                frame->setObjectName(QString("frame_%1_%2").arg(p).arg(s));
                frame->setGeometry(px(120), px(360), px(6000), px(3000));
                auto* label = new QLabel(QString::fromUtf8(kNotBuiltPageText), frame);
                label->move(px(120), px(120));
                frame->setEnabled(false);
                frames_[p].push_back(frame);
            }
        }
        if (p == 1) {
            // One section frame serves the five section sub-tabs in turn.
            auto* shared = new QFrame(tab->widget(1));
            shared->setObjectName("frame_1_shared");
            shared->setGeometry(px(120), px(360), px(6000), px(3000));
            auto* label = new QLabel(QString::fromUtf8(kNotBuiltPageText), shared);
            label->move(px(120), px(120));
            shared->setEnabled(false);
            frames_[1].push_back(shared);
        }
        lastSubTab_[p] = 0;
        connect(tab, &QTabWidget::currentChanged, this, [this, p](int now) {
            if (!switchingTabs_) subTabClicked(p, now);
        });
        tab->hide();
        tab->setEnabled(false);
        pages_[p] = tab;
    }
}

QFrame* MainWindow::subTabFrame(int page, int index) const {
    if (page < 0 || page >= kPageCount || index < 0 || index >= static_cast<int>(frames_[page].size()))
        return nullptr;
    return frames_[page][index];
}

QString MainWindow::statusHint() const { return hint_->text(); }

void MainWindow::setHint(const QString& text) { hint_->setText(text); }

QAction* MainWindow::menuAction(const std::string& name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::menu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

QAction* MainWindow::toolbarButton(int index) const {
    return index >= 1 && index <= 16 ? toolbarButtons_[index] : nullptr;
}

// ---------------------------------------------------------------------------------------
// Menus

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    auto addMenu = [&](QMenu* parent, const char* name, const char* caption) {
        QMenu* m = parent ? parent->addMenu(QString::fromUtf8(caption)) : bar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        menus_[name] = m;
        return m;
    };
    auto addItem = [&](QMenu* m, const std::string& name, const char* caption) {
        QAction* a = m->addAction(QString::fromUtf8(caption));
        a->setObjectName(qs(name));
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
    for (auto [m, base, clearName, clearCaption] :
         {std::tuple{recentFiles, std::string("mnuRecentFile"), std::string("mnuFileRecentClear"),
                     "最近開いたファイル一覧の消去(&C)"},
          std::tuple{recentDirs, std::string("mnuRecentDir"), std::string("mnuFileRecentDirClear"),
                     "最近開いたフォルダ一覧の消去(&D)"}}) {
        QAction* sep0 = m->addSeparator();
        sep0->setObjectName(qs(base + "_0"));
        sep0->setVisible(false);
        for (int i = 1; i <= kRecentEntries; ++i) {
            const std::string prefix = base == "mnuRecentFile" ? "RecentFile" : "RecentDir";
            QAction* a = addItem(m, base + "_" + std::to_string(i), (prefix + std::to_string(i)).c_str());
            a->setVisible(false);
        }
        QAction* sep = m->addSeparator();
        sep->setObjectName(qs(clearName + "_0"));
        QAction* clear = addItem(m, clearName + "_1", clearCaption);
        clear->setEnabled(false);
    }
    file->addSeparator();
    addItem(file, "end", "Morvane6の終了(&X)");

    QMenu* opt = addMenu(nullptr, "mnuOpt", "オプション(&O)");
    opt->menuAction()->setVisible(false);
    connect(opt->menuAction(), &QAction::triggered, this, [this] { runCommand("mnuOpt"); });

    QMenu* viewer = addMenu(nullptr, "viewer", "表示(&D)");
    addItem(viewer, "zentai", "全表示");
    addItem(viewer, "kakudai1", "拡大");
    addItem(viewer, "syukusyou1", "縮小");

    QMenu* datain = addMenu(nullptr, "datain", "データ入力(&I)");
    for (int i = 0; i < 7; ++i) {
        QAction* a = datain->addAction(QString::fromUtf8(kInputMenuCaption[i]));
        const std::string name = "inp_menu_" + std::to_string(i);
        a->setObjectName(qs(name));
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
    auto* popBlk = new QMenu(QString::fromUtf8("壁体構成"), this);
    popBlk->setObjectName("PopEditBlk");
    menus_["PopEditBlk"] = popBlk;
    QMenu* reg = popBlk->addMenu(QString::fromUtf8("登録"));
    for (const char* c : {"任意形状", "矩形形状", "ケーソン", "セルラー", "直立消波ブロック",
                          "直立消波ブロック(カタログ値)"})
        reg->addAction(QString::fromUtf8(c));
    for (const char* c : {"編集", "移動", "複写", "削除", "No位置", "天端位置", "拡大", "縮小", "全表示",
                          "キャンセル"})
        popBlk->addAction(QString::fromUtf8(c));
    auto* popKnt = new QMenu(QString::fromUtf8("検討点"), this);
    popKnt->setObjectName("PopKnt");
    menus_["PopKnt"] = popKnt;
    for (const char* c : {"登録", "挿入", "移動", "関連ブロック", "削除", "拡大", "縮小", "全表示", "キャンセル"})
        popKnt->addAction(QString::fromUtf8(c));
}

void MainWindow::refreshRecentMenus() {
    for (auto [list, base, clearName] :
         {std::tuple{&recentFiles_, std::string("mnuRecentFile"), std::string("mnuFileRecentClear_1")},
          std::tuple{&recentDirs_, std::string("mnuRecentDir"), std::string("mnuFileRecentDirClear_1")}}) {
        for (int i = 1; i <= kRecentEntries; ++i) {
            QAction* a = actions_[base + "_" + std::to_string(i)];
            const auto& e = list->entries()[i - 1];
            a->setText(qs(e.caption).replace("&", "&&"));
            a->setVisible(e.visible);
        }
        actions_[clearName]->setEnabled(list->clearEnabled());
    }
}

// ---------------------------------------------------------------------------------------
// Layout

void MainWindow::placePagesAtLoad() {
    const auto design = *frameLayout(kInitialWidthPixels * kTwipsPerPixel, kInitialHeightPixels * kTwipsPerPixel);
    for (int p = 0; p < kPageCount; ++p) {
        QRect r = isWide(p) ? QRect(px(60), px(1020), px(design.widePage.width), px(design.widePage.height))
                            : QRect(px(7500), px(1060), px(design.narrowPage.width), px(design.narrowPage.height));
        pages_[p]->setGeometry(r);
        pages_[p]->hide();
        pages_[p]->setEnabled(false);
    }
}

void MainWindow::applyLayout(int W, int H) {
    auto l = frameLayout(W, H);
    if (!l) return;
    layout_ = *l;
    for (int p = 0; p < kPageCount; ++p) pages_[p]->setGeometry(pxRect(isWide(p) ? l->widePage : l->narrowPage));
    picture_->setGeometry(pxRect(l->picture));
    vsb_->setGeometry(pxRect(l->vScroll));
    hsb_->setGeometry(pxRect(l->hScroll));
    // 1. The section view follows the picture.
    sectionDrawing_ = l->sectionDrawing;
    // 2. Other forces: every sub-tab frame.
    for (QFrame* f : frames_[2])
        f->setGeometry(f->x(), f->y(), px(l->otherForces.subTabFrame.width), px(l->otherForces.subTabFrame.height));
    // 3. Waves: the sub-tab frames.
    if (frames_[6].size() == 4) {
        const auto& w = l->waves;
        frames_[6][0]->resize(px(w.designFrame.width), frames_[6][0]->height());
        frames_[6][1]->resize(px(w.tsunamiFrame.width), frames_[6][1]->height());
        frames_[6][2]->resize(px(w.limitFrame.width), frames_[6][2]->height());
        frames_[6][3]->resize(px(w.fatigueFrame.width), px(w.fatigueFrame.height));
    }
    // 4. Refit the section while it is shown.
    if (!picture_->isHidden()) {
        callPage(pageServices().fitSectionView);
        callPage(pageServices().repaintSection);
        picture_->update();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const QSize outer = frameGeometry().size();
    applyLayout(outer.width() * kTwipsPerPixel, outer.height() * kTwipsPerPixel);
}

bool MainWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && picture_ && !picture_->isHidden()) {
        callPage(pageServices().repaintSection);
        picture_->update();
    }
    return QMainWindow::event(e);
}

// ---------------------------------------------------------------------------------------
// Load, close

void MainWindow::load() {
    DataSet& ds = design::data();
    const fs::path& folder = env_.programFolder;
    std::error_code ec;
    fs::current_path(folder, ec);                                    // 1
    sectionDrawing_ = {6795, 6375};                                  // 2
    ds.working.ProgramFolder = folder.string();                      // 3
    resize(kInitialWidthPixels, kInitialHeightPixels);               // 4
    recentFiles_.load();                                             // 5
    recentDirs_.load();
    refreshRecentMenus();
    placePagesAtLoad();                                              // 6
    windowTitle_ = std::string(kAppTitle) + " Ver." + env_.versionText;  // 7
    setWindowTitle(qs(windowTitle_));
    pages_[0]->setEnabled(true);                                     // 8
    pages_[0]->show();
    tabNo_ = 0;
    deleteStaleWorkFiles(folder);                                    // 10
    newData(false);                                                  // 11
    // 12. The dialogs start in the folder of the most recent file, if it still exists.
    std::string first;
    if (!recentFiles_.unfilled()) {
        first = recentFiles_.entries()[0].caption;
        if (!fs::is_regular_file(fs::path(first), ec)) first.clear();
    }
    if (!first.empty()) {
        CurrentFile f;
        splitDataPath(f, first);
        file_.path = f.path;
        file_.stem = f.stem;
        file_.folder = f.folder;
        dialogFileName_ = std::string(kUntitled);
    } else {
        file_.stem.clear();
        file_.folder = (folder / "DATA").string();
    }
    file_.name = std::string(kUntitled);
    syncFileValues();
    subTabClicked(0, 0);                                             // 13
    for (auto& list : frames_)                                       // 14
        for (QFrame* f : list) f->setFrameShape(QFrame::NoFrame);
    if (env_.closeSplash) env_.closeSplash();                        // 15
    readShapeFolderSetting(ds);                                      // 16
    FeatureSwitches sw = readFeatureSwitches(folder);                // 17, 21-24
    featureSwitches() = sw;
    ds.report.RoundingSwitches[1] = readRoundingSwitch(folder);      // 18
    auto pages = readPageNumbers(folder);
    for (int k = 0; k < kPageNumberEntries; ++k) ds.working.PageNumberTable[k] = pages[k];
    checkRatioName() = readCheckRatioName(folder);
    verCheckFlag_ = readVerCheckFlag();                              // 19
    actions_["mnuHelpNewver"]->setChecked(verCheckFlag_);
    pageButtons_[8]->setVisible(sw.waveForceTrialPage);              // 21
    pageButtons_[8]->setEnabled(sw.waveForceTrialPage);
    cmdSpTrial_->setVisible(sw.dimensionTrial);                      // 23
    cmdSpTrial_->setEnabled(sw.dimensionTrial);
    askSaveOnClose_ = true;                                          // 26
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    if (askSaveOnClose_ && askSaveChanges() == 2) {
        event->ignore();
        return;
    }
    unload();
    event->accept();
}

void MainWindow::unload() {
    unloaded_ = true;
    if (!writeShapeFolderSetting(design::data()))
        box(std::string(kAppTitle), "設定ファイル[SHDTPATH]を書き込めません。", platform::Buttons::Ok,
            platform::Icon::Warning);
    writeVerCheckFlag(verCheckFlag_);
}

// ---------------------------------------------------------------------------------------
// Page switching

void MainWindow::selectDataInputMenu(int item) {
    if (item < 0 || item >= static_cast<int>(kInputMenuPage.size())) return;
    const int page = kInputMenuPage[item];
    pageButtons_[page]->setChecked(true);
    selectPage(page);
}

void MainWindow::reselectPage(int page) {
    pageButtons_[page]->setChecked(true);
    selectPage(page);
}

void MainWindow::selectPage(int n) {
    if (n < 0 || n >= kPageCount) return;
    QTabWidget* leaving = pages_[tabNo_];
    if (!leaving->isHidden()) {                                       // 1
        storeCurrentPage(tabNo_);
        setHint({});
    }
    leaving->hide();                                                 // 2
    leaving->setEnabled(false);
    for (auto& list : frames_)                                       // 3
        for (QFrame* f : list) f->setEnabled(false);
    pages_[n]->setEnabled(true);                                     // 4
    tabNo_ = n;
    pageButtons_[n]->setChecked(true);
    enterPage(n);                                                    // 5
    pages_[n]->show();                                               // 6
}

void MainWindow::enterPage(int n) {
    PageServices& ps = pageServices();
    QTabWidget* tab = pages_[n];
    auto showPicture = [this](bool on) {
        picture_->setVisible(on);
        vsb_->setVisible(on);
        hsb_->setVisible(on);
    };
    auto enableSelectedFrame = [&](int page) {
        if (QFrame* f = subTabFrame(page, pages_[page]->currentIndex())) f->setEnabled(true);
    };
    auto fitAndRepaint = [&] {
        callPage(ps.fitSectionView);
        callPage(ps.repaintSection);
        picture_->update();
    };
    switch (n) {
    case 0:
        callPage(ps.fillDesignConditionsPage);
        enableSelectedFrame(0);
        showPicture(false);
        break;
    case 1:
        callPage(ps.fillGroundSectionTypes);
        if (tab->currentIndex() != 0) {
            switchingTabs_ = true;
            tab->setCurrentIndex(0);
            switchingTabs_ = false;
        }
        groundSubTab_ = 0;
        lastSubTab_[1] = 0;
        frames_[1][0]->setEnabled(true);
        setHint(QString::fromUtf8("各検討断面のタイプを指定します"));
        showPicture(false);
        break;
    case 2:
        enterOtherForcesPage();
        showPicture(false);
        break;
    case 3:
        edMode = 0;
        ktMode = -1;
        snMode = -1;
        setHint(QString::fromUtf8("登録するブロックタイプを指定して詳細設定ボタンを押してください。"));
        showPicture(true);
        fitAndRepaint();
        callPage(ps.updateBlockEditModes);
        break;
    case 4: {
        showPicture(true);
        // Selecting the first sub-tab runs its switch (it ends a pending edit mode).
        tab->setCurrentIndex(0);
        tab->setTabVisible(2, design::data().waves.slopingTopFormula != 0);
        callPage(ps.fillCheckPointsPage);
        enableSelectedFrame(4);
        fitAndRepaint();
        break;
    }
    case 5:
        edMode = -1;
        ktMode = -1;
        snMode = 0;
        showPicture(true);
        fitAndRepaint();
        break;
    case 6:
        callPage(ps.fillWaveConditionsPage);
        enableSelectedFrame(6);
        showPicture(false);
        break;
    case 7:
        callPage(ps.fillTsunamiTrialPage);
        frames_[7][0]->setEnabled(true);
        showPicture(false);
        break;
    case 8:
        callPage(ps.fillWaveForceTrialPage);
        frames_[8][0]->setEnabled(true);
        showPicture(false);
        break;
    }
}

void MainWindow::enterOtherForcesPage() {
    DataSet& ds = design::data();
    QTabWidget* tab = pages_[2];
    static const char* const kActions[3] = {"波圧時", "地震時", "津波時"};
    for (int t = 0; t < 4; ++t) {
        const std::string name = t < static_cast<int>(ds.tideLevels.names.size()) ? ds.tideLevels.names[t] : "";
        for (int a = 0; a < 3; ++a)
            tab->setTabText(3 * t + a, QString::fromUtf8(kActions[a]) + "\n" + qs(name));
    }
    // A sub-tab is open when a load case of its two directions is switched on.
    int first = -1;
    for (int k = 0; k < 12; ++k) {
        bool on = false;
        for (int c : {2 * k, 2 * k + 1})
            on = on || ds.activeCases.caseSwitch[caseTide(c)][caseAction(c)][caseDirection(c)] == 1;
        tab->setTabEnabled(k, on);
        if (on && first < 0) first = k;
    }
    callPage(pageServices().fillOtherForcesPage);
    if (first >= 0) {
        frames_[2][first]->setEnabled(true);
        if (tab->currentIndex() != first) {
            switchingTabs_ = true;
            tab->setCurrentIndex(first);
            switchingTabs_ = false;
        }
        lastSubTab_[2] = first;
    }
}

void MainWindow::subTabClicked(int p, int s) {
    const int q = lastSubTab_[p];
    lastSubTab_[p] = s;
    for (int page : {0, 1, 2, 4, 6})
        for (QFrame* f : frames_[page]) f->setEnabled(false);
    setHint({});
    pages_[p]->setEnabled(true);
    PageServices& ps = pageServices();
    switch (p) {
    case 0:
    case 2:
    case 6:
        if (QFrame* f = subTabFrame(p, s)) f->setEnabled(true);
        break;
    case 1: {
        if (q > 0) callPage(ps.storeGroundSection, q - 1);
        groundSubTab_ = s;
        if (s > 0) {
            QFrame* shared = frames_[1][1];
            shared->setParent(pages_[1]->widget(s));
            shared->setGeometry(px(120), px(360), shared->width(), shared->height());
            shared->show();
            shared->setEnabled(true);
            setHint({});
            callPage(ps.fillGroundSection, s - 1);
        } else {
            frames_[1][0]->setEnabled(true);
            setHint(QString::fromUtf8("各検討断面のタイプを指定します。"));
        }
        callPage(ps.layoutGroundSection, s);
        break;
    }
    case 4:
        if (QFrame* f = subTabFrame(4, s)) f->setEnabled(true);
        callPage(ps.switchCheckPointsSubTab, s);
        break;
    default:
        break;
    }
}

void MainWindow::storeCurrentPage(int page) {
    PageServices& ps = pageServices();
    auto storeGround = [&] {
        if (groundSubTab_ > 0) callPage(ps.storeGroundSection, groundSubTab_ - 1);
        callPage(ps.storeGroundSectionTypes);
    };
    switch (page) {
    case 0: callPage(ps.storeDesignConditionsPage); break;
    case 1: storeGround(); break;
    case 2: callPage(ps.storeOtherForcesPage); break;
    case 3: edMode = -1; break;
    case 4: callPage(ps.storeCheckPointsPage); break;
    case 5: snMode = -1; break;
    case 6: callPage(ps.storeWaveConditionsPage); break;
    case 7: callPage(ps.storeTsunamiTrialPage); break;
    case 8: callPage(ps.storeWaveForceTrialPage); break;
    case -1:
        callPage(ps.storeDesignConditionsPage);
        storeGround();
        callPage(ps.storeOtherForcesPage);
        callPage(ps.storeCheckPointsPage);
        callPage(ps.storeWaveConditionsPage);
        callPage(ps.storeTsunamiTrialPage);
        callPage(ps.storeWaveForceTrialPage);
        edMode = -1;
        snMode = -1;
        break;
    default: break;
    }
}

void MainWindow::refillPages(bool withWaveForceTrial) {
    PageServices& ps = pageServices();
    callPage(ps.fillDesignConditionsPage);
    callPage(ps.fillGroundSectionTypes);
    callPage(ps.fillOtherForcesPage);
    callPage(ps.fillCheckPointsPage);
    callPage(ps.fillWaveConditionsPage);
    callPage(ps.fillTsunamiTrialPage);
    if (withWaveForceTrial) callPage(ps.fillWaveForceTrialPage);
}

// ---------------------------------------------------------------------------------------
// Boxes

platform::Answer MainWindow::box(const std::string& caption, const std::string& text, platform::Buttons buttons,
                                 platform::Icon icon, int defaultButton) {
    return notifier_.show(caption, text, buttons, icon, defaultButton);
}

void MainWindow::notBuilt(const std::string& what) {
    box(std::string(kAppTitle), "「" + what + "」はまだ作られていません。", platform::Buttons::Ok,
        platform::Icon::Information);
}

void MainWindow::setCaptionForData() { setWindowTitle(qs(windowTitle_ + " - " + file_.name)); }

// ---------------------------------------------------------------------------------------
// Data-file commands

void MainWindow::syncFileValues() {
    DataSet& ds = design::data();
    ds.working.DataFilePath = file_.path;
    ds.working.DataPathStem = file_.stem;
    ds.working.DataFolder = file_.folder;
    ds.working.DataName = file_.name;
}

bool MainWindow::writeWorkCopy(const char* name) {
    auto r = saveProjectData(design::data(), name, kSaveWorkCopy);
    if (r.ok()) return true;
    box(std::string(kAppTitle), std::string("作業ファイル[VEXJKN.") + name + "]を書き込めません。\n" + r.path.string(),
        platform::Buttons::Ok, platform::Icon::Error);
    return false;
}

bool MainWindow::showSaveFailure(const std::string& path) {
    box("保存エラー",
        "データファイルを保存できませんでした。\n [" + path + "]\n\n保存先のフォルダとファイル名を確認して下さい。",
        platform::Buttons::Ok, platform::Icon::Error);
    return false;
}

int MainWindow::askSaveChanges() {
    storeCurrentPage(-1);
    writeWorkCopy("EDT");
    if (!workFilesDiffer(env_.programFolder, "EDT", "ORG")) return 1;
    auto answer = box("保存確認", "現在開いているデータが保存されていません。保存しますか？",
                      platform::Buttons::YesNoCancel, platform::Icon::Information, 1);
    if (answer == platform::Answer::Cancel) return 2;
    if (answer != platform::Answer::Yes) return 1;
    DataSet& ds = design::data();
    const CurrentFile before = file_;
    const std::string titleBefore = ds.header.DataTitle;
    bool chosen = false;
    if (file_.name == kUntitled) {
        std::string path = askSaveAsPath();
        if (path.empty()) return 2;
        splitDataPath(file_, path);
        chosen = true;
    }
    syncFileValues();
    if (chosen) ds.header.DataTitle = file_.name;
    auto r = saveProjectData(ds, file_.stem, kSaveDataFile);
    if (!r.ok()) {
        file_ = before;
        ds.header.DataTitle = titleBefore;
        syncFileValues();
        showSaveFailure(r.path.string());
        return 2;
    }
    if (chosen) {
        recentFiles_.update(file_.path);
        refreshRecentMenus();
        setCaptionForData();
    }
    writeWorkCopy("ORG");
    return 1;
}

std::string MainWindow::askSaveAsPath() {
    FileDialogRequest req;
    req.save = true;
    req.title = "名前を付けて保存";
    req.filters = {"Morvane6 (*.QJ3)"};
    req.folder = file_.folder;
    req.fileName = file_.name;
    std::string path = notifier_.chooseFile(req);
    if (path.empty()) return {};
    path = completeSavePath(path);
    if (dataPathTooLong(path)) {
        box("名前を付けて保存",
            "ファイル名(フォルダ名含む)が255文字を超えます。\nフォルダ階層が深いことが原因として考えられます。\n\n"
            "フォルダ階層、ファイル名を確認して下さい。\n処理を中止します",
            platform::Buttons::Ok, platform::Icon::None);
        return {};
    }
    return path;
}

void MainWindow::newData(bool prompt) {
    if (prompt && askSaveChanges() == 2) return;
    DataSet& ds = design::data();
    splitDataPath(file_, "");
    resetDataToDefaults(ds);
    syncFileValues();
    const fs::path tpl = platform::resolveNoCase(env_.programFolder, "初期値.QJ3");
    std::error_code ec;
    if (fs::is_regular_file(tpl, ec)) {
        file_.stem = (env_.programFolder / "初期値").string();
        syncFileValues();
        auto r = loadProjectData(ds, tpl, &notifier_);
        if (!r.ok())
            box(std::string(kAppTitle), "初期値ファイルを読み込めません。\n" + r.describe(), platform::Buttons::Ok,
                platform::Icon::Warning);
    }
    writeWorkCopy("ORG");
    setCaptionForData();
    refillPages(true);
    reselectPage(0);
    deleteOldResults(env_.programFolder);
}

bool MainWindow::saveDataFile(bool saveAs) {
    storeCurrentPage(-1);
    DataSet& ds = design::data();
    const std::string oldStem = (saveAs && file_.name != kUntitled) ? file_.stem : std::string();
    const CurrentFile before = file_;
    const std::string titleBefore = ds.header.DataTitle;
    if (file_.name == kUntitled || saveAs) {
        std::string path = askSaveAsPath();
        if (path.empty()) return false;
        splitDataPath(file_, path);
        ds.header.DataTitle = file_.name;
    }
    syncFileValues();
    auto r = saveProjectData(ds, file_.stem, kSaveDataFile);
    if (!r.ok()) {
        file_ = before;
        ds.header.DataTitle = titleBefore;
        syncFileValues();
        return showSaveFailure(r.path.string());
    }
    if (!oldStem.empty() && oldStem != file_.stem) copySideFiles(oldStem, file_.stem);
    writeWorkCopy("ORG");
    setCaptionForData();
    if (saveAs) {
        recentFiles_.update(file_.path);
        refreshRecentMenus();
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Commands

void MainWindow::runCommand(const std::string& name) {
    WindowServices& ws = windowServices();
    // A window or operation of another subsystem: run it, or say that it is not built.
    auto run = [&](const std::function<void()>& f, const std::string& caption) {
        if (f)
            f();
        else
            notBuilt(caption);
    };
    if (name == "end") close();
    else if (name == "new") newData(true);
    else if (name == "open") openDataFile({}, 0);
    else if (name == "save") saveDataFile(false);
    else if (name == "add_save") saveDataFile(true);
    else if (name == "mnuFileOpenVEYBLK") importWallComposition();
    else if (name == "mnuFileBlkXY") run(ws.writeSectionPlot, "ブロック構成点の取り出し");
    else if (name == "mnuNewDataOUT") saveTemplate();
    else if (name == "printout") run(ws.printReport, "帳票印刷");
    else if (name.rfind("mnuRecentFile_", 0) == 0) openRecentFile(std::stoi(name.substr(14)));
    else if (name.rfind("mnuRecentDir_", 0) == 0) openRecentDir(std::stoi(name.substr(13)));
    else if (name == "mnuFileRecentClear_1") {
        recentFiles_.clear();
        refreshRecentMenus();
    } else if (name == "mnuFileRecentDirClear_1") {
        recentDirs_.clear();
        refreshRecentMenus();
    } else if (name == "mnuOpt") showCaseTitles();
    else if (name == "zentai") run(ws.showAll, "全表示");
    else if (name == "kakudai1") run(ws.zoomIn, "拡大");
    else if (name == "syukusyou1") run(ws.zoomOut, "縮小");
    else if (name == "mnuDataMov") settlementMove();
    else if (name == "sakusei") run(ws.runCalculation, "計算・帳票作成");
    else if (name == "kekka") showResultsCommand();
    else if (name == "mnuCalWTrial") run(ws.runTsunamiTrial, "水位トライアル計算");
    else if (name == "mnuCalWTrialDisp") showTsunamiTrialResults();
    else if (name == "MnuFuyuji") floatingStabilityCommand();
    else if (name == "henshin") eccentricLoadCommand(false);
    else if (name == "henshin_OLD") eccentricLoadCommand(true);
    else if (name == "mnuSuberi") straightSlipCommand();
    else if (name == "matome") summaryCommand();
    else if (name == "mnuCalL") run(ws.showWaveLength, "波長の計算");
    else if (name == "help") openHelpDocument("Kestrune6操作説明.pdf");
    else if (name == "helpB") openHelpDocument("Kestrune6商品概説.pdf");
    else if (name == "helpC") openFaqPage();
    else if (name == "ver") showAbout();
    else if (name == "mnuHelpRevrec") openUpdateHistory();
    else if (name == "mnuHelpUpdate") runUpdateCheck();
    else if (name == "mnuHelpNewver") {
        verCheckFlag_ = !verCheckFlag_;
        actions_["mnuHelpNewver"]->setChecked(verCheckFlag_);
    } else if (name == "CmdSpTrial") dimensionTrialCommand();
    else if (name == "threeJs") run(ws.writeThreeJsScene, "壁体の3次元表示");
}

}  // namespace design
