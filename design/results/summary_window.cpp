#include "design/results/summary_window.h"

#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/lined_tab_bar.h"
#include "design/widgets/screen_fit.h"
#include "platform/notifier.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTextLayout>

#include <algorithm>

namespace design {

namespace fs = std::filesystem;
using form::Kind;
using form::u;

namespace {

constexpr int kTabRow = 360;  // height of a strip's tab row (twips)

// The strips, one inside the other: left, top, width (the heights follow the layout).
const int kStrips[3][3] = {
    {120, 120, 8820 + kSummaryWiden}, {240, 540, 8580 + kSummaryWiden}, {360, 960, 8340 + kSummaryWiden}};

const char* const kSectionTabs[kSummarySections] = {"Ａ断面", "Ｂ断面", "Ｃ断面", "Ｄ断面", "Ｅ断面"};

int keyDigit(const QTabBar* bar, int index) {
    const QString key = bar->tabData(index).toString();
    return key.isEmpty() ? 0 : key.back().digitValue();
}


// The most line breaks in one caption of the strip.
int captionBreaks(const QTabBar* bar) {
    int most = 0;
    for (int i = 0; i < bar->count(); ++i) most = std::max(most, static_cast<int>(bar->tabText(i).count('\n')));
    return most;
}

// The tabs of a strip, their captions fitted to it, the first one selected; no click handling runs.
void setStripTabs(QTabBar* bar, const std::vector<SummaryTab>& tabs) {
    const QSignalBlocker block(bar);
    while (bar->count() > 0) bar->removeTab(0);
    QStringList captions;
    for (const SummaryTab& t : tabs) captions << u(t.caption);
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    const QStringList shown = fitTabCaptions(captions, bar->font(), bar->width(), padding);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const int at = bar->addTab(shown[static_cast<qsizetype>(i)]);
        bar->setTabData(at, u(tabs[i].key));
    }
    bar->setCurrentIndex(0);
}

// A caption broken into lines of at most `width` pixels, at its word boundaries where it can
// (after a "-" or a "，", between kanji), else anywhere; `widest` becomes its widest line.
QString wrapCaption(const QString& caption, const QFont& font, int width, int& widest) {
    const QFontMetrics fm(font);
    QTextLayout layout(caption, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // A blank where the line breaks gives way to the break.
        QString text = caption.mid(line.textStart(), line.textLength());
        while (text.size() > 1 && text.back() == ' ') text.chop(1);
        lines << text;
    }
    layout.endLayout();
    widest = 0;
    for (const QString& l : lines) widest = std::max(widest, fm.horizontalAdvance(l));
    return lines.join('\n');
}

}  // namespace

QStringList fitTabCaptions(const QStringList& captions, const QFont& font, int room, int padding) {
    const QFontMetrics fm(font);
    int longest = 0, total = 0;
    for (const QString& c : captions) {
        longest = std::max(longest, fm.horizontalAdvance(c));
        total += fm.horizontalAdvance(c) + padding;
    }
    if (captions.isEmpty() || total <= room) return captions;
    // The tabs at a line width w take the sum of their widest lines and paddings; at the even
    // share of the room they stand side by side, at the longest caption's width they do not.
    auto wrapped = [&](int width, QStringList* out) {
        int sum = 0;
        for (const QString& c : captions) {
            int widest = 0;
            const QString lines = wrapCaption(c, font, width, widest);
            if (out) *out << lines;
            sum += widest + padding;
        }
        return sum;
    };
    int fits = std::max(1, room / static_cast<int>(captions.size()) - padding), fails = longest;
    while (fails - fits > 1) {
        const int mid = (fits + fails) / 2;
        (wrapped(mid, nullptr) <= room ? fits : fails) = mid;
    }
    QStringList out;
    wrapped(fits, &out);
    return out;
}

FiguresDialog::FiguresDialog(QWidget* owner) : QDialog(owner) {
    setObjectName("FrmFiguresDialog");
    setWindowTitle(u("小数点以下桁数"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // The options are 150 twips wider than the form's, for their captions; the button and the
    // window move over with them.
    setFixedSize(px(3090 + 150), px(1005));
    const form::Form f(this, {
                                 {"Opt_1", Kind::Option, "小数点以下を1桁に設定", 144, 96, 2370, 252},
                                 {"Opt_2", Kind::Option, "小数点以下を２桁に設定", 144, 384, 2370, 252},
                                 {"Opt_3", Kind::Option, "小数点以下を３桁に設定", 144, 672, 2370, 252},
                                 {"CmdOK", Kind::Button, "終了", 2448 + 150, 576, 588, 396},
                             });
    for (int i = 0; i < 3; ++i) options_[static_cast<std::size_t>(i)] = f.option("Opt_" + std::to_string(i + 1));
    form::optionGroup(this, {options_[0], options_[1], options_[2]});
    options_[2]->setChecked(true);
    ok_ = f.button("CmdOK");
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

int FiguresDialog::decimals() const {
    for (int i = 0; i < 3; ++i)
        if (options_[static_cast<std::size_t>(i)]->isChecked()) return i + 1;
    return 3;
}

int chooseSummaryDecimals(QWidget* owner) {
    FiguresDialog dialog(owner);
    return dialog.exec() == QDialog::Accepted ? dialog.decimals() : 3;
}

SummaryWindow::SummaryWindow(QWidget* owner, const DataSet& ds, platform::Notifier& notifier, fs::path programFolder)
    : QDialog(owner),
      ds_(ds),
      notifier_(notifier),
      programFolder_(std::move(programFolder)),
      table_(std::make_unique<SummaryTable>()) {
    setObjectName("frmSettle");
    setWindowTitle(u("検討結果のまとめ"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // The strips: each a body with its tab row on top; the frames lie over them.
    const char* const names[3] = {"Tbs1", "Tbs2", "Tbs3"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* body = new QFrame(this);
        body->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        bodies_[i] = body;
        auto* bar = new form::LinedTabBar(this);
        bar->setObjectName(names[i]);
        bar->setExpanding(false);
        bar->setDrawBase(false);
        strips_[i] = bar;
    }
    for (const char* section : kSectionTabs) tbs3()->addTab(u(section));
    const form::Form f(this, {
                                 {"Frame1", Kind::Frame, "", 480, 1320, 8100 + kSummaryWiden, 2415},
                                 {"Frame2", Kind::Frame, "", 480, 3660, 8115 + kSummaryWiden, 975},
                                 {"Frame3", Kind::Frame, "", 480, 4620, 8115 + kSummaryWiden, 3555},
                                 // Two lines each, between the table's top rule and the rule under them.
                                 {"Lbl_6", Kind::Label, "", 2580 + kSummaryTitleGrowth, 75, 2460 + kSummaryColumnGrowth,
                                  450, "Frame1"},
                                 {"Lbl_7", Kind::Label, "", 5160 + kSummaryTitleGrowth + kSummaryColumnGrowth, 75,
                                  2460 + kSummaryColumnGrowth, 450, "Frame1"},
                                 {"cmnClose", Kind::Button, "終 了", 9060 + kSummaryWiden, 7320, 945, 465},
                                 {"Command1", Kind::Button, "取 消", 9060 + kSummaryWiden, 8040, 945, 465},
                             });
    for (std::size_t i = 0; i < 3; ++i) {
        QGroupBox* g = f.frame("Frame" + std::to_string(i + 1));
        g->setFlat(true);
        g->setStyleSheet(QStringLiteral("QGroupBox { border: 0px; margin: 0px; padding: 0px; }"));
        frames_[i] = g;
    }
    lbl6_ = f.label("Lbl_6");
    lbl7_ = f.label("Lbl_7");
    for (QLabel* heading : {lbl6_, lbl7_}) {
        heading->setAlignment(Qt::AlignCenter);
        heading->setWordWrap(true);
    }
    // The scroll bars: VsbK and VsbT beside the sliding and overturning rows, VsbTe beside
    // the eccentricity rows.
    const struct {
        const char* name;
        QWidget* parent;
        int top;
    } bars[3] = {{"VsbK", frame(1), 540}, {"VsbT", frame(1), 1440}, {"VsbTe", frame(2), 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* s = new QScrollBar(Qt::Vertical, bars[i].parent);
        s->setObjectName(bars[i].name);
        s->setGeometry(form::pxRect(7740 + kSummaryWiden, bars[i].top, 204, 900));
        s->setRange(0, 0);
        s->setSingleStep(1);
        s->setPageStep(3);
        connect(s, &QScrollBar::valueChanged, this, &SummaryWindow::scrolled);
        scrollBars_[i] = s;
    }
    cmnClose_ = f.button("cmnClose");
    command1_ = f.button("Command1");
    connect(cmnClose_, &QPushButton::clicked, this, &SummaryWindow::closeCommand);
    connect(command1_, &QPushButton::clicked, this, &QDialog::reject);
    connect(tbs1(), &QTabBar::currentChanged, this, &SummaryWindow::tideChosen);
    connect(tbs2(), &QTabBar::currentChanged, this, &SummaryWindow::patternChosen);
    connect(tbs3(), &QTabBar::currentChanged, this, &SummaryWindow::sectionChosen);
    // A click on the tab that is already selected changes no current index, but it is a
    // click on the strip all the same: its handling runs as for any other tab.
    const std::array<void (SummaryWindow::*)(int), 3> chosen = {
        &SummaryWindow::tideChosen, &SummaryWindow::patternChosen, &SummaryWindow::sectionChosen};
    for (std::size_t i = 0; i < 3; ++i) {
        QTabBar* bar = strips_[i];
        const auto handler = chosen[i];
        connect(bar, &QTabBar::tabBarClicked, this, [this, bar, handler](int index) {
            if (index >= 0 && index == bar->currentIndex()) (this->*handler)(index);
        });
    }
    buildPanels();
    applyLayout(summaryLayout(true));
    // On a screen narrower or lower than the window its controls scroll inside it.
    giveScrollingBody(this);
}

SummaryWindow::~SummaryWindow() = default;

void SummaryWindow::applyLayout(const SummaryLayout& l) {
    // A tab row whose captions run on several lines is taller by the lines it adds; what lies
    // below it moves down as much, and the window grows by all the rows' growth.
    const int line = fontMetrics().lineSpacing();
    int below = 0;
    for (int breaks : captionBreaks_) below += breaks * line;
    int above = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const int left = kStrips[i][0], top = kStrips[i][1], width = kStrips[i][2];
        const int growth = captionBreaks_[i] * line;
        const QRect row = form::pxRect(left, top, width, kTabRow).adjusted(0, above, 0, above + growth);
        strips_[i]->setGeometry(row);
        above += growth;
        bodies_[i]->setGeometry(
            form::pxRect(left, top + kTabRow, width, l.stripHeights[i] - kTabRow).adjusted(0, above, 0, below));
    }
    frame(1)->move(px(480), px(1320) + below);
    frame(2)->move(px(480), px(3660) + below);
    frame(2)->setVisible(l.frame2Shown);
    frame(3)->move(px(480), px(l.frame3Top) + below);
    cmnClose_->move(px(9060 + kSummaryWiden), px(l.closeTop) + below);
    command1_->move(px(9060 + kSummaryWiden), px(l.cancelTop) + below);
    // The form's size; once the controls lie in a scrolling body, no more than the screen has.
    const QSize form(px(10095 + kSummaryWiden), px(l.windowHeight) + below);
    if (scrollingBodyOf(this))
        resizeByProgram(this, form);
    else
        setFixedSize(form);
}

bool SummaryWindow::load() {
    checkPointLabelMode_ = ds_.report.checkPointNotation;
    checkPointLabelPrefix_ = "Sec.";
    summaryLoadOk_ = true;
    std::error_code ec;
    fs::current_path(programFolder_, ec);
    auto report = [this](const std::string& box) {
        if (box.empty()) return;
        notifier_.show(std::string(kAppTitle), box, platform::Buttons::Ok, platform::Icon::Error);
        summaryLoadOk_ = false;
    };
    const std::string results = readSummaryResults(*table_, programFolder_, ds_.conditions.CalculationMethod);
    report(results);
    // Results of another method leave the records empty: every later reader would only
    // blame its own file for that.
    if (results != summaryMethodRefusal()) {
        report(readSummaryEccentricLoads(*table_, programFolder_));
        report(readSummaryStraightSlip(*table_, programFolder_));
        readSummaryEntries();
    }
    const int maximum = checkPointScrollMaximum(table_->resultCheckPointCount);
    for (QScrollBar* s : scrollBars_) {
        if (maximum >= 0) s->setMaximum(maximum);
        s->setVisible(maximum >= 0);
    }
    buildTideTabs();
    // The pattern strip's row holds the captions of every tide level, so that the window keeps
    // its size while the user moves between them.
    captionBreaks_ = {captionBreaks(tbs1()), 0, captionBreaks(tbs3())};
    for (int i = 0; i < tbs1()->count(); ++i) {
        setStripTabs(tbs2(), summaryPatterns(*table_, map_, keyDigit(tbs1(), i), ds_.caseTitles).tabs);
        captionBreaks_[1] = std::max(captionBreaks_[1], captionBreaks(tbs2()));
    }
    buildPatternTabs();
    showSummaryPanels();
    applyLayout(summaryLayout(table_->eccentricOverturnSwitch != 0));
    return summaryLoadOk_;
}

int SummaryWindow::shownRecord() const {
    if (currentTide_ < 0 || currentTide_ >= kResultTides || currentPattern_ < 0 || currentPattern_ >= kSummaryPatterns)
        return -1;
    return map_.recordByTidePattern[static_cast<std::size_t>(currentTide_)][static_cast<std::size_t>(currentPattern_)];
}

void SummaryWindow::buildTideTabs() {
    map_ = summaryTideMap(*table_);
    currentTide_ = map_.firstTide;
    currentPattern_ = 0;
    currentSection_ = 0;
    setStripTabs(tbs1(), summaryTideTabs(map_, ds_.tideLevels));
    buildPatternTabs();
    const QSignalBlocker block(tbs3());
    while (tbs3()->count() > table_->summarySectionCount) tbs3()->removeTab(tbs3()->count() - 1);
    tbs3()->setCurrentIndex(0);
}

void SummaryWindow::buildPatternTabs() {
    currentPattern_ = 0;
    patterns_ = summaryPatterns(*table_, map_, currentTide_, ds_.caseTitles);
    setStripTabs(tbs2(), patterns_.tabs);
    setHeadings(0);
}

void SummaryWindow::setHeadings(int pattern) {
    const std::array<std::string, 2> h = patternHeadings(patterns_.caseTabTexts, pattern);
    lbl6_->setText(u(h[0]));
    lbl7_->setText(u(h[1]));
}

void SummaryWindow::showSummaryPanels() {
    if (shownRecord() < 0) return;
    firstShownCheckPoint_ = 0;
    showSummaryEntries();
    updateEntryVisibility();
    showCheckPointRows(firstShownCheckPoint_);
    vsbK()->setValue(firstShownCheckPoint_);
    vsbT()->setValue(vsbK()->value());
    vsbTe()->setValue(vsbK()->value());
    showBearingPanel();
    showEccentricLoadPanel();
}

void SummaryWindow::showCheckPointRows(int first) {
    firstRowCheckPoint_ = first;
    for (int i = 0; i < 3; ++i) {
        const int c = first + i;
        if (c < table_->resultCheckPointCount)
            fillStabilityRow(c, first);
        else
            clearStabilityRow(c, first);
    }
}

void SummaryWindow::scrolled(int value) {
    showCheckPointRows(value);
    // Giving a scroll bar the value it has changes nothing, so the three settle at once.
    for (QScrollBar* s : scrollBars_) s->setValue(value);
}

// A click on a strip first ends the entry being typed (its leave check runs), then stores
// the boxes into the record still shown.
void SummaryWindow::endEntryInProgress() {
    QWidget* focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus)) focus->clearFocus();
}

// Last in a click on a strip: the first entry box takes the focus when it is shown.
void SummaryWindow::focusFirstEntry() {
    QLineEdit* first = entryBox("TxtC", 0);
    if (first && first->isVisible()) first->setFocus(Qt::OtherFocusReason);
}

void SummaryWindow::tideChosen(int index) {
    if (index < 0) return;
    endEntryInProgress();
    if (shownRecord() >= 0) storeSummaryEntries();
    currentTide_ = keyDigit(tbs1(), index);
    buildPatternTabs();
    showSummaryPanels();
    focusFirstEntry();
}

void SummaryWindow::patternChosen(int index) {
    if (index < 0) return;
    endEntryInProgress();
    if (shownRecord() >= 0) storeSummaryEntries();
    currentPattern_ = keyDigit(tbs2(), index);
    setHeadings(currentPattern_);
    showSummaryPanels();
    focusFirstEntry();
}

void SummaryWindow::sectionChosen(int index) {
    if (index < 0) return;
    endEntryInProgress();
    if (shownRecord() >= 0) storeSummaryEntries();
    currentSection_ = index;
    showSummaryPanels();
    focusFirstEntry();
}

void SummaryWindow::closeCommand() {
    if (!readyToAct(this)) return;
    endEntryInProgress();
    if (shownRecord() >= 0) storeSummaryEntries();
    summaryDecimals_ = chooseSummaryDecimals(this);
    for (auto write : {&SummaryWindow::writeSummaryEntries, &SummaryWindow::writeSummaryPage}) {
        const std::string failure = (this->*write)();
        if (!failure.empty()) {
            notifier_.show(std::string(kAppTitle), failure, platform::Buttons::Ok, platform::Icon::Error);
            return;
        }
    }
    accept();
}

void showSummaryWindow(QWidget* owner, const DataSet& ds, platform::Notifier& notifier, const fs::path& programFolder) {
    SummaryWindow window(owner, ds, notifier, programFolder);
    if (!window.load()) return;
    window.exec();
}

void installSummaryWindow(MainWindow& window, ShellNotifier& notifier) {
    const QPointer<MainWindow> w(&window);
    windowServices().showSummary = [w, &notifier] {
        if (w) showSummaryWindow(w, data(), notifier, w->programFolder());
    };
}

}  // namespace design
