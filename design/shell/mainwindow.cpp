#include "design/shell/mainwindow.h"
#include "platform/write_failure_reason.h"

#include "design/drawing/section_view.h"
#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/projectfile.h"
#include "design/model/shapes.h"
#include "design/shell/installation.h"
#include "design/shell/pages.h"
#include "design/shell/section_view_factory.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/lined_tab_bar.h"
#include "design/widgets/screen_fit.h"
#include "platform/files.h"

#include <algorithm>

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace design {

namespace fs = std::filesystem;

using form::pxRect;
using form::u;

namespace {

bool isWide(int page) {
    return page != kPageWallComposition && page != kPageCheckPoints && page != kPageDimensionLines;
}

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

// The sub-tabs of each page (the other-forces page is captioned when it is entered).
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

const char* const kNotBuiltPageText = "このページの入力欄はまだ作られていません。";


class MainPageTabWidget : public QTabWidget {
public:
    explicit MainPageTabWidget(QWidget* parent) : QTabWidget(parent) { setTabBar(new form::LinedTabBar(this)); }
};

// Keeps the frame of a sub-tab inside the sub-tab's area. The forms place their frames in
// twips from the top of the tab control, its strip included, while a Qt tab page starts below
// the strip: a frame that would reach below the page moves up by as much (never above the
// page's top), and likewise to the left when it would reach beyond the page's right edge, so
// that its lower part and the controls there stay in view; a frame larger than the page keeps
// the page's size.
class MainPageFrameKeeper : public QObject {
public:
    explicit MainPageFrameKeeper(QFrame* frame)
        : QObject(frame), frame_(frame), design_(frame->pos()), designSize_(frame->size()) {
        frame->installEventFilter(this);
        watchPage();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto t = event->type();
        if (watched == frame_) {
            if (t == QEvent::ParentChange) watchPage();
            if (t == QEvent::Resize || t == QEvent::Move || t == QEvent::Show || t == QEvent::ParentChange)
                keepInside();
        } else if (watched == page_ && t == QEvent::Resize) {
            keepInside();
        }
        return false;
    }
private:
    void watchPage() {
        if (page_) page_->removeEventFilter(this);
        page_ = frame_->parentWidget();
        if (page_) page_->installEventFilter(this);
    }
    void keepInside() {
        if (keeping_ || !page_ || page_->width() <= 0 || page_->height() <= 0) return;
        keeping_ = true;
        // A geometry other than the one last set here is the page's own: the frame's place and
        // size in the form.
        if (frame_->geometry() != applied_) {
            design_ = frame_->pos();
            designSize_ = frame_->size();
        }
        // A frame higher or wider than the page keeps the page's size.
        const QSize size = designSize_.boundedTo(page_->size());
        const int below = design_.y() + size.height() - page_->height();
        const int beside = design_.x() + size.width() - page_->width();
        const int y = below > 0 ? std::max(0, design_.y() - below) : design_.y();
        const int x = beside > 0 ? std::max(0, design_.x() - beside) : design_.x();
        applied_ = QRect(x, y, size.width(), size.height());
        if (applied_ != frame_->geometry()) frame_->setGeometry(applied_);
        keeping_ = false;
    }
    QFrame* frame_;
    QPointer<QWidget> page_;
    QPoint design_;
    QSize designSize_;
    QRect applied_;
    bool keeping_ = false;
};

}  // namespace

MainWindow::MainWindow(Environment env) : env_(std::move(env)), notifier_(*env_.notifier) {
    setObjectName("Form1");
    buildFrame();
    buildMenus();
    buildCommandTable();
    // A refused control of a page not shown is brought into view with its page.
    setRefusalRevealer(this, [this](QWidget* control) {
        for (int n = 0; n < kPageCount; ++n)
            if (pages_[n]->isAncestorOf(control) && n != tabNo_) reselectPage(n);
    });
}

MainWindow::~MainWindow() { resetServices(); }

// ---------------------------------------------------------------------------------------
// Frame

void MainWindow::buildFrame() {
    // The toolbar and the page selector stand along the top of the client area; below them
    // the page area scrolls where the window is smaller than its size at start (on a small
    // screen): its pages keep the room they need and scroll, rather than shrink under their
    // controls, and the toolbar and the page buttons stay in view.
    client_ = new QWidget(this);
    // Qt's kind of name, as the page area's: it stands in no path of a control.
    client_->setObjectName("qt_window_client");
    setCentralWidget(client_);
    client_->installEventFilter(this);
    buildToolbar();
    pageBody_ = newScrollingBody(client_);
    pageBody_->setWidgetResizable(true);
    pageArea_ = new QWidget;
    pageArea_->setObjectName(kWindowBodyContentName);
    pageBody_->setWidget(pageArea_);
    pageArea_->installEventFilter(this);

    pageSelector_ = new QFrame(client_);
    pageSelector_->setObjectName("frm_menu");
    pageSelector_->setGeometry(pxRect(0, 420, 11000, 570));
    for (int i = 0; i < kPageCount; ++i) {
        auto* b = new QToolButton(pageSelector_);
        b->setObjectName(QString("opt_menu_%1").arg(i));
        b->setText(u(kSelector[i].caption));
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setGeometry(pxRect(kSelector[i].left, 0, kSelector[i].width, 555));
        connect(b, &QToolButton::clicked, this, [this, i] { selectPage(i); });
        pageButtons_[i] = b;
    }
    cmdSpTrial_ = form::commandButton(pageSelector_, "CmdSpTrial", "寸法トライアル", 9000, 0, 1335, 555);
    connect(cmdSpTrial_, &QPushButton::clicked, this, [this] { runCommand("CmdSpTrial"); });

    buildPages();

    vsb_ = new QScrollBar(Qt::Vertical, pageArea_);
    vsb_->setObjectName("vsb_gm");
    hsb_ = new QScrollBar(Qt::Horizontal, pageArea_);
    hsb_->setObjectName("hsb_gm");
    // The picture follows the edit modes of the section pages and their selections at every
    // render.
    const QPointer<MainWindow> self(this);
    picture_ = createSectionView(pageArea_, [self] {
        SectionPaintModes m;
        if (!self) return m;
        const DataSet& ds = design::data();
        m.editMode = self->edMode;
        m.checkPointMode = self->ktMode;
        m.dimensionMode = self->snMode;
        m.selectedBlock = ds.working.SelectedBlockSlot;
        m.currentCheckPoint = ds.working.SelectedCheckPoint;
        m.checkPointSubPageVisible = self->tabNo_ == kPageCheckPoints;
        m.checkPointSubPage = self->pages_[kPageCheckPoints]->currentIndex();
        return m;
    });
    picture_->setObjectName("pic_gm");
    picture_->setGeometry(inPageArea(pxRect(300, 1260, 6855, 6435)));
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
    // Panel 2: the pointer's coordinates on the section picture.
    auto* coordinates = new QLabel(this);
    coordinates->setObjectName("stv_gm_panel2");
    coordinates->setMinimumWidth(px(2700));
    statusBar()->addPermanentWidget(coordinates);
}

void MainWindow::buildPages() {
    const auto& captions = subTabCaptions();
    for (int p = 0; p < kPageCount; ++p) {
        auto* tab = new MainPageTabWidget(pageArea_);
        tab->setObjectName(QString("tab_gm_%1").arg(p));
        for (std::size_t s = 0; s < captions[p].size(); ++s) {
            auto* sub = new QWidget;
            tab->addTab(sub, u(captions[p][s]));
            const bool hasFrame = p != kPageWallComposition && p != kPageDimensionLines && !(p == kPageGround && s > 0);
            if (hasFrame) {
                auto* frame = new QFrame(sub);
                frame->setObjectName(QString("frame_%1_%2").arg(p).arg(s));
                frame->setGeometry(pxRect(120, 360, 6000, 3000));
                form::label(frame, "", kNotBuiltPageText, 120, 120);
                frame->setEnabled(false);
                new MainPageFrameKeeper(frame);
                frames_[p].push_back(frame);
            }
        }
        if (p == kPageGround) {
            // One section frame serves the five section sub-tabs in turn.
            auto* shared = new QFrame(tab->widget(1));
            shared->setObjectName("frame_1_shared");
            shared->setGeometry(pxRect(120, 360, 6000, 3000));
            form::label(shared, "", kNotBuiltPageText, 120, 120);
            shared->setEnabled(false);
            new MainPageFrameKeeper(shared);
            frames_[kPageGround].push_back(shared);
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
    if (page < 0 || page >= kPageCount || index < 0 || index >= static_cast<int>(frames_[page].size())) return nullptr;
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
// Layout

void MainWindow::placePagesAtLoad() {
    const auto design = *frameLayout(kInitialWidthPixels * kTwipsPerPixel, kInitialHeightPixels * kTwipsPerPixel);
    for (int p = 0; p < kPageCount; ++p) {
        QRect r = isWide(p) ? pxRect(60, 1020, design.widePage.width, design.widePage.height)
                            : pxRect(7500, 1060, design.narrowPage.width, design.narrowPage.height);
        pages_[p]->setGeometry(inPageArea(r));
        pages_[p]->hide();
        pages_[p]->setEnabled(false);
    }
}

void MainWindow::applyLayout(int W, int H) {
    auto l = frameLayout(W, H);
    if (!l) return;
    layout_ = *l;
    for (int p = 0; p < kPageCount; ++p)
        pages_[p]->setGeometry(inPageArea(pxRect(isWide(p) ? l->widePage : l->narrowPage)));
    picture_->setGeometry(inPageArea(pxRect(l->picture)));
    vsb_->setGeometry(inPageArea(pxRect(l->vScroll)));
    hsb_->setGeometry(inPageArea(pxRect(l->hScroll)));
    // The section view takes the picture's new size without a refit (a zoom stays); the
    // picture renders itself again at its new size when it is shown.
    sectionDrawing_ = l->sectionDrawing;
    sectionView().pictureWidth = sectionDrawing_.width;
    sectionView().pictureHeight = sectionDrawing_.height;
    // Other forces: every sub-tab frame.
    for (QFrame* f : frames_[kPageOtherForces])
        f->setGeometry(f->x(), f->y(), px(l->otherForces.subTabFrame.width), px(l->otherForces.subTabFrame.height));
    // Waves: the sub-tab frames.
    if (auto& waves = frames_[kPageWaves]; waves.size() == 4) {
        const auto& w = l->waves;
        waves[0]->resize(px(w.designFrame.width), waves[0]->height());
        waves[1]->resize(px(w.tsunamiFrame.width), waves[1]->height());
        waves[2]->resize(px(w.limitFrame.width), waves[2]->height());
        waves[3]->resize(px(w.fatigueFrame.width), px(w.fatigueFrame.height));
    }
    callPage(pageServices().layoutWaveConditionsPage);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The client area is never smaller than at the window's size at start: the menu bar and
    // the status bar take what they take of it, the toolbar and the page selector the top of
    // it; the page area below them scrolls where the window is smaller.
    const int bars = height() - centralWidget()->height();
    if (bars >= 0 && bars < height())
        pageArea_->setMinimumSize(kInitialWidthPixels, std::max(0, kInitialHeightPixels - bars - pageAreaTop()));
    layoutForClient();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == client_ || watched == pageArea_) && event->type() == QEvent::Resize) layoutForClient();
    return QMainWindow::eventFilter(watched, event);
}

int MainWindow::pageAreaTop() { return px(kPageAreaTopTwips); }

QRect MainWindow::inPageArea(const QRect& inClient) { return inClient.translated(0, -pageAreaTop()); }

void MainWindow::layoutForClient() {
    if (!toolbar_ || !picture_) return;  // still being built
    // The toolbar runs along the whole top edge; the page area fills the rest.
    toolbar_->resize(client_->width(), toolbar_->height());
    const QRect pages(0, pageAreaTop(), client_->width(), std::max(0, client_->height() - pageAreaTop()));
    if (pageBody_->geometry() != pages) pageBody_->setGeometry(pages);
    // The layout of a window whose client area is as large as the scrolled one: the window's
    // own size where nothing scrolls.
    const QSize outer =
        frameGeometry().size() - client_->size() + QSize(pageArea_->width(), pageAreaTop() + pageArea_->height());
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
    // The program folder is the current folder; the window takes its design size.
    fs::current_path(folder, ec);
    sectionDrawing_ = {6795, 6375};
    ds.working.ProgramFolder = folder.string();
    resize(kInitialWidthPixels, kInitialHeightPixels);
    recentFiles_.load();
    recentDirs_.load();
    refreshRecentMenus();
    placePagesAtLoad();
    windowTitle_ = std::string(kAppTitle) + " Ver." + env_.versionText;
    setWindowTitle(u(windowTitle_));
    pages_[kPageDesignConditions]->setEnabled(true);
    pages_[kPageDesignConditions]->show();
    tabNo_ = kPageDesignConditions;
    // Work files of an older layout go; the data set starts new and untitled.
    deleteStaleWorkFiles(folder);
    newData(false);
    // The dialogs start in the folder of the most recent file, if it still exists.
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
    subTabClicked(kPageDesignConditions, 0);
    for (auto& list : frames_)
        for (QFrame* f : list) f->setFrameShape(QFrame::NoFrame);
    if (env_.closeSplash) env_.closeSplash();
    // The settings and switch files of the installation.
    readShapeFolderSetting(ds);
    FeatureSwitches sw = readFeatureSwitches(folder);
    featureSwitches() = sw;
    ds.report.RoundingSwitches[1] = readRoundingSwitch(folder);
    auto pages = readPageNumbers(folder);
    for (int k = 0; k < kPageNumberEntries; ++k) ds.working.PageNumberTable[k] = pages[k];
    checkRatioName() = readCheckRatioName(folder);
    verCheckFlag_ = readVerCheckFlag();
    actions_["mnuHelpNewver"]->setChecked(verCheckFlag_);
    pageButtons_[kPageWaveForceTrial]->setVisible(sw.waveForceTrialPage);
    pageButtons_[kPageWaveForceTrial]->setEnabled(sw.waveForceTrialPage);
    cmdSpTrial_->setVisible(sw.dimensionTrial);
    cmdSpTrial_->setEnabled(sw.dimensionTrial);
    askSaveOnClose_ = true;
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
    if (formulaHelpShown) callPage(windowServices().closeTsunamiHelp);
    if (!writeShapeFolderSetting(design::data()))
        box(std::string(kAppTitle), platform::withWriteFailureReason("設定ファイル[SHDTPATH]を書き込めません。", "SHDTPATH"),
            platform::Buttons::Ok, platform::Icon::Warning);
    writeVerCheckFlag(verCheckFlag_);
}

// ---------------------------------------------------------------------------------------
// Boxes

platform::Answer MainWindow::box(const std::string& caption, const std::string& text, platform::Buttons buttons,
                                 platform::Icon icon, int defaultButton) {
    return notifier_.show(caption, text, buttons, icon, defaultButton);
}

void MainWindow::notBuilt(std::string_view what) { showNotBuilt(notifier_, what); }

void MainWindow::setCaptionForData() { setWindowTitle(u(windowTitle_ + " - " + file_.name)); }

}  // namespace design
