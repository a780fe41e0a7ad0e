/*
 * Drives the modal window for dimension trials, joining the data set, the block definitions per
 * check point, the section picture and the trial loop. The constructor builds the controls, then
 * load() must run before the window is shown, because it takes the copy for cancelling and fills
 * the state. Mouse presses on the picture go through the event filter to the editing code, which
 * changes the element set of the check point on display. The trial button starts a run whose hooks
 * call back into the window to show progress and to ask whether to stop. Closing passes through
 * done(), which writes the element file but does nothing while a trial runs.
 */
#include "design/trials/dimension_trial_window.h"

#include "design/trials/trial_mark_dialog.h"
#include "design/trials/trial_picture.h"

#include "design/drawing/canvas.h"
#include "design/drawing/picture_source.h"
#include "design/model/number_rule.h"
#include "design/shell/engine_runs.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/runner.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/magnifier.h"
#include "design/widgets/number_boxes.h"
#include "design/widgets/screen_fit.h"
#include "design/widgets/view_grid.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace design {

namespace fs = std::filesystem;
using form::Kind;
using form::u;
using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

const std::string kTitle(kAppTitle);

// The column of controls right of the picture is wider than the form has it (and the window
// with it), so that the notes and the captions of the mode buttons stand whole.
constexpr int kColumnWidening = 840;                    // twips
constexpr int kClosedWidth = 12000 + kColumnWidening;   // twips; the trial table lies beyond
// Ends up as 12360 + 840 = 13200. The table starts at 12120 + 840 = 12960, so the difference of
// 240 twips is the gap kept right of the table; showTable() relies on that difference.
constexpr int kTableMargin = 12360 + kColumnWidening;   // the width while a trial runs: the table's plus this
constexpr int kHeight = 8460;                           // twips
constexpr int kTableLeft = 12120 + kColumnWidening, kTableTop = 300, kPictureHeight = 7455;
constexpr int kPictureWidth = 7935;  // SptPic has no border: its inner size is its size
constexpr int kWide = kColumnWidening;

// fromStdString reads the bytes as UTF-8, so text handed to the controls through here has to be
// UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The image of the whole-section button: a sheet with the letters ALL.
QPixmap wholeSectionPixmap() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    // A one-pixel outline reaches one pixel beyond the given width and height, so 13 by 13 covers
    // 14 by 14 pixels, the same area the letters are centred in below.
    p.drawRect(1, 1, 13, 13);
    QFont font = p.font();
    // The size is set in pixels, not points, so that the letters fit the 16-pixel image whatever
    // the screen's resolution.
    font.setPixelSize(7);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, "ALL");
    // The painter has to let go of the pixmap before it is returned.
    p.end();
    return pixmap;
}

// A scroll bar of the picture: -32767 to 32767, one step per arrow click, its change taken
// when the thumb is let go.
QScrollBar* pictureScrollBar(QWidget* owner, const char* name, Qt::Orientation o, int x, int y, int w, int h) {
    auto* bar = new QScrollBar(o, owner);
    bar->setObjectName(name);
    bar->setRange(-platform::kInt16Highest, platform::kInt16Highest);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    // Without tracking, valueChanged waits until a dragged thumb is released; a setValue() from
    // code still reports at once, which fitWholeSection() has to allow for.
    bar->setTracking(false);
    bar->setValue(0);
    form::place(bar, x, y, w, h);
    return bar;
}

}  // namespace

// Created at the first call and handed out by reference. The window keeps that reference, so what
// load() and runTrial() write lasts beyond the window, and cancelling does not undo it.
TrialSettings& dimensionTrialSettings() {
    static TrialSettings settings;
    return settings;
}

DimensionTrialWindow::DimensionTrialWindow(QWidget* owner, DataSet& ds, ShellNotifier& notifier, fs::path programFolder,
                                           std::string stem)
    : QDialog(owner),
      ds_(ds),
      notifier_(notifier),
      folder_(std::move(programFolder)),
      stem_(std::move(stem)),
      settings_(dimensionTrialSettings()) {
    setObjectName("FrmTrialSp");
    setWindowTitle(u("寸法トライアル"));
    // clang-format off
    form_.add(this, {
        {"Frame2", Kind::Frame, "トライアル方法（最初に選択）", 8580, 60, 3300 + kWide, 1500},
        {"Option3_0", Kind::Option, "上の検討点から順にトライアル", 120, 300, 3060 + kWide, 270, "Frame2"},
        {"LblNoteMark_0", Kind::Label, "※", 180, 600, 210, 240, "Frame2"},
        {"LblNote_0", Kind::Label, "検討点毎に要素定義を行ってください", 390, 600, 2820 + kWide, 240, "Frame2"},
        {"Option3_1", Kind::Option, "全ての検討点を一度にトライアル", 120, 900, 3060 + kWide, 270, "Frame2"},
        {"LblNoteMark_1", Kind::Label, "※", 180, 1200, 210, 240, "Frame2"},
        {"LblNote_1", Kind::Label, "必ず最下検討点で要素定義を行ってください", 390, 1200, 2820 + kWide, 240, "Frame2"},
        {"Frame1", Kind::Frame, "要素定義", 8580, 1680, 3300 + kWide, 1560},
        {"Option1_0", Kind::Button, "", 120, 300, 945, 495, "Frame1"},
        {"Option1_1", Kind::Button, "", 1065, 300, 945, 495, "Frame1"},
        {"Option1_2", Kind::Button, "検討点", 2010, 300, 945, 495, "Frame1"},
        {"CmdEleClear", Kind::Button, "リセット", 3000, 300, 1020, 495, "Frame1"},
        {"Label1_0", Kind::Label, "検討点", 120, 1020, 720, 240, "Frame1"},
        {"Label1_1", Kind::Label, "", 840, 960, 840, 330, "Frame1"},
        {"CmnKntDsp_0", Kind::Button, "<", 1740, 960, 480, 330, "Frame1"},
        {"CmnKntDsp_1", Kind::Button, ">", 2280, 960, 480, 330, "Frame1"},
        {"Label1_2", Kind::Label, "試行回数", 8700, 3420, 1260, 240},
        {"Text1_0", Kind::LineEdit, "", 10080, 3360, 1800 + kWide, 330},
        {"Label1_3", Kind::Label, "ピッチ(m)", 8700, 3900, 1260, 240},
        {"Text1_1", Kind::LineEdit, "", 10080, 3840, 1800 + kWide, 330},
        {"Check1", Kind::CheckBox, "滑動・転倒による判定を行う", 8640, 4380, 3240 + kWide, 270},
        {"CmdTrial", Kind::Button, "トライアル", 8580, 4920, 3300 + kWide, 540},
        {"CmdResult", Kind::Button, "結果表示", 8580, 5580, 3300 + kWide, 540},
        {"CmdEnd_0", Kind::Button, "適用", 8580, 7260, 1590 + kWide / 2, 495},
        {"CmdEnd_1", Kind::Button, "キャンセル", 10290 + kWide / 2, 7260, 1590 + kWide / 2, 495},
        {"Lbl_Msg", Kind::Label, "", 60, 8070, 11655 + kWide, 270},
    });
    // clang-format on
    for (const char* note : {"LblNoteMark_0", "LblNote_0", "LblNoteMark_1", "LblNote_1"})
        form_.label(note)->setStyleSheet("color: rgb(255, 0, 0);");
    QLabel* box = form_.label("Label1_1");
    box->setAlignment(Qt::AlignCenter);
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    box->setStyleSheet("background-color: white;");
    form_.label("Lbl_Msg")->setFrameShape(QFrame::Box);
    // The count and the pitch take numbers, and show once left what a trial takes of them: the
    // count as a whole number, the pitch in whole millimetres (a pitch the trial refuses stays).
    numberRule(countBox(), wholeNumberTextWhenNumber);
    // Uses the same trialPitchOf() and trialPitchText() as runTrial(), so the box already shows
    // the value a trial will take. Text that is no number, or a pitch that is refused, is returned
    // unchanged for runTrial() to report.
    numberRule(pitchBox(), [](const QString& t) {
        const std::optional<double> v = controlValue(t.toStdString());
        const std::optional<TrialPitch> pitch = v ? trialPitchOf(*v) : std::nullopt;
        return pitch ? q(trialPitchText(pitch->metres())) : t;
    });
    // The captions of the first two mode buttons are longer than the buttons are wide: they
    // wrap onto two lines, as the form's button captions do.
    for (int i = 0; i < 2; ++i) form::wrapButtonCaption(modeOption(i), u(i == 0 ? "ブロック変形" : "ブロック移動"));

    methodGroup_ = form::optionGroup(this, {methodOption(0), methodOption(1)});
    // A button group is exclusive by default, so one mode at a time is checked. The ids 0 to 2 are
    // the indexes modeChosen() looks up.
    modeGroup_ = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        modeOption(i)->setCheckable(true);
        modeGroup_->addButton(modeOption(i), i);
    }

    // The scroll bars lie behind the picture: only their arrows show, as strips framing it.
    hScroll_ = pictureScrollBar(this, "HScrl", Qt::Horizontal, 60, 300, 8415, 7455);
    // The bars are made before the picture because later siblings lie on top. The horizontal bar
    // spans 60 to 8475 and the picture 300 to 8235, which leaves 240 twips at either end; the
    // vertical bar spans 60 to 7995 against the picture's 300 to 7755, again 240 at either end.
    vScroll_ = pictureScrollBar(this, "VScrl", Qt::Vertical, 300, 60, 7935, 7935);
    connect(hScroll_, &QScrollBar::valueChanged, this, [this](int value) { scrolled(true, value); });
    connect(vScroll_, &QScrollBar::valueChanged, this, [this](int value) { scrolled(false, value); });

    // The section picture: black, drawn by the picture's own code (trial_picture.h).
    picture_ = new QWidget(this);
    picture_->setObjectName("SptPic");
    picture_->setAutoFillBackground(true);
    QPalette pal = picture_->palette();
    pal.setColor(QPalette::Window, Qt::black);
    picture_->setPalette(pal);
    form::place(picture_, 300, 300, kPictureWidth, kPictureHeight);
    // The function reads the window's state anew at each drawing, so a change to the view, the
    // elements or the mode needs no more than picture_->update() to show.
    PictureSource::attach(picture_, kPictureWidth, kPictureHeight,
                          [this](Canvas& c) { paintTrialPicture(ds_, view_, table_, paintState(), c); });
    // Painting and mouse presses of the plain widget are handled in eventFilter(), which gets them
    // only through this registration.
    picture_->installEventFilter(this);
    magnifier_ = std::make_unique<QCursor>(magnifierCursor(0, 0));  // hot spot at the top left
    // idClicked reports clicks, not changes of the checked state made by code, so releasing the
    // buttons with clearOptions() does not lead back into modeChosen().
    connect(modeGroup_, &QButtonGroup::idClicked, this, [this](int i) { modeChosen(i); });

    // The zoom buttons over the picture's lower right corner, a group of their own.
    zoomGroup_ = new QButtonGroup(this);
    const QPixmap images[3] = {magnifierPixmap(16, 1), magnifierPixmap(16, -1), wholeSectionPixmap()};
    for (int i = 0; i < 3; ++i) {
        // The three stand 360 twips apart, at 7080, 7440 and 7800. The last ends at 8130 and 7650,
        // which is 105 twips inside the picture's right and lower edges. Ids and images share one
        // order: 0 zooms in, 1 zooms out, 2 shows the whole section, as zoomChosen() expects.
        QPushButton* b = form::commandButton(this, form::controlName("Option2", i).toStdString(), "", 7080 + 360 * i,
                                             7320, 330, 330);
        b->setIcon(QIcon(images[i]));
        b->setCheckable(true);
        b->raise();
        zoomGroup_->addButton(b, i);
    }
    connect(zoomGroup_, &QButtonGroup::idClicked, this, [this](int i) { zoomChosen(i); });

    grid_ = new ViewGrid(this);
    grid_->setObjectName("GridA");

    connect(button("CmnKntDsp_0"), &QPushButton::clicked, this, [this] { stepCheckPoint(-1); });
    connect(button("CmnKntDsp_1"), &QPushButton::clicked, this, [this] { stepCheckPoint(1); });
    connect(button("CmdEleClear"), &QPushButton::clicked, this, [this] { resetShownElements(); });
    connect(button("CmdTrial"), &QPushButton::clicked, this, [this] { trialClicked(); });
    connect(button("CmdResult"), &QPushButton::clicked, this, [this] { openResultFile(); });
    // Leaves the data set as the trial and the conversion in load() have made it.
    connect(button("CmdEnd_0"), &QPushButton::clicked, this, [this] { done(Accepted); });
    connect(button("CmdEnd_1"), &QPushButton::clicked, this, [this] {
        if (running_) return;
        // The data set goes back before done() runs, since done() takes the check point count from
        // it for the element file. original_ is null until load() has run, and then there is
        // nothing to give back.
        if (original_) ds_ = *original_;
        done(Rejected);
    });
    // Comes last because it hides grid_, which must exist by then.
    showTable(false);
}

DimensionTrialWindow::~DimensionTrialWindow() = default;

QRadioButton* DimensionTrialWindow::methodOption(int i) const {
    return form_.option(form::controlName("Option3", i).toStdString());
}
QPushButton* DimensionTrialWindow::modeOption(int i) const {
    return form_.button(form::controlName("Option1", i).toStdString());
}
QLineEdit* DimensionTrialWindow::countBox() const { return form_.edit("Text1_0"); }
QLineEdit* DimensionTrialWindow::pitchBox() const { return form_.edit("Text1_1"); }
QCheckBox* DimensionTrialWindow::judgementBox() const { return form_.check("Check1"); }
QLabel* DimensionTrialWindow::checkPointBox() const { return form_.label("Label1_1"); }
QLabel* DimensionTrialWindow::instructionLine() const { return form_.label("Lbl_Msg"); }
QPushButton* DimensionTrialWindow::zoomOption(int i) const {
    return findChild<QPushButton*>(form::controlName("Option2", i));
}
const QCursor& DimensionTrialWindow::zoomCursor() const { return *magnifier_; }

// Opening the table reads layout_, so layOutTable() must have filled it first. Closing needs no
// layout.
void DimensionTrialWindow::showTable(bool shown) {
    if (!shown) {
        setFixedSize(px(kClosedWidth), px(kHeight));
        grid_->hide();
        return;
    }
    // The table's width plus the margin, but no wider than the available width of the screen
    // the window stands on, its frame included; a table wider than the room left scrolls.
    // Widened at its place, it moves the least needed to stay on its screen.
    const QMargins frame = windowFrameMargins(this);
    const int screenRoom = availableAreaOf(this).width() - frame.left() - frame.right();
    // The closed width is the lower limit even on a narrower screen. With a table of 6000 twips
    // the wanted width is 6000 + 13200 = 19200 twips, if the screen has that much.
    const int w = std::max(px(kClosedWidth), std::min(px(layout_.width + kTableMargin), screenRoom));
    resizeByProgram(this, QSize(w, px(kHeight)));
    // Takes off what lies left of the table and the gap at its right: of 19200 twips, 12960 and
    // 240 go and 6000 stay, just the table's width. At the closed width of 12840 the result is
    // negative, which the limit of 0 below catches.
    const int room = w - px(kTableLeft) - px(kTableMargin - kTableLeft);
    const int tableWidth = std::max(0, std::min(px(layout_.width), room));
    // The row labels stay in view while the cases scroll, where the room leaves them the
    // widest case column beside them; on a screen narrower than that they scroll with the
    // cases, so that every cell can still be brought whole into view.
    int labels = 0, widest = 0;
    for (int c = 0; c < kTrialTableColumns; ++c) {
        if (c < 2)
            labels += px(layout_.widths[c]);
        else
            widest = std::max(widest, px(layout_.widths[c]));
    }
    // The frame counts on both sides. With labels of 150 pixels, a widest case column of 60 and a
    // frame of 1, the table needs 212 pixels to hold its two label columns; at 211 no column is
    // fixed.
    grid_->setFixedColumns(tableWidth >= labels + widest + grid_->frameWidth() * 2 ? 2 : 0);
    // A table cut sideways gets its scroll bar under the rows it shows.
    const int bar = tableWidth < px(layout_.width) ? grid_->horizontalScrollBar()->sizeHint().height() : 0;
    // The height grows by the scroll bar when there is one, but stops at the picture's height;
    // rows beyond that have to be scrolled to.
    grid_->setGeometry(px(kTableLeft), px(kTableTop), tableWidth,
                       std::min(px(layout_.height) + bar, px(kPictureHeight)));
    grid_->show();
}

// Must run once before the window is shown. The kept settings and an empty element table are the
// starting point, and a readable element file replaces both together.
void DimensionTrialWindow::load() {
    // What "キャンセル" gives back: the data set before its rectangles change.
    original_ = std::make_unique<DataSet>(ds_);
    convertRectanglesToShapes(ds_);

    resetAllTrialElements(table_);
    const fs::path spt = trialElementFilePath(stem_);
    if (platform::regularFileNoCase(spt)) {
        const auto lines = platform::readTextLines(spt);
        // A file that can't be read gives a default result, and the extra test of lines keeps that
        // from passing as a good one. In either failure the reset table and the kept settings
        // stay, and the message gets the failing line, or 0 when nothing could be read.
        const TrialElementFileRead read = lines ? parseTrialElementFile(*lines) : TrialElementFileRead{};
        if (lines && read.status == TrialElementFileRead::Ok) {
            settings_ = read.settings;
            table_ = read.table;
        } else {
            notifier_.show(kTitle, trialElementFileMessage(spt, lines ? read.line : 0), Buttons::Ok, Icon::Warning);
        }
    }

    methodOption(settings_.trialMethod == 0 ? 0 : 1)->setChecked(true);
    countBox()->setText(q(std::to_string(settings_.trialCount)));
    pitchBox()->setText(q(trialPitchText(settings_.trialPitch)));
    judgementBox()->setChecked(settings_.stopWhenPassed == 1);

    caseLabels_ = trialCaseLabels(ds_);
    const int n = ds_.checkPoints.CheckPointCount;
    currentCheckPoint_ = -1;
    // Method 1 tries all check points at once and wants the elements defined at the lowest one, so
    // the display starts at the last index; with 4 check points that is 3, shown as 4. Otherwise
    // it starts at the first. With no check point it stays -1 and the box is empty.
    if (n >= 1) currentCheckPoint_ = settings_.trialMethod == 1 ? n - 1 : 0;
    checkPointBox()->setText(currentCheckPoint_ >= 0 ? q(std::to_string(currentCheckPoint_ + 1)) : QString());
    edit_.chosenBlock = -1;
    fitWholeSection();
    edit_.mouseMode = kTrialNoMode;
    layOutTable();
    showTable(false);
}

TrialPaintState DimensionTrialWindow::paintState() const {
    // The pitch goes along as the text now in the box, not as the value last accepted into
    // settings_.
    return TrialPaintState{currentCheckPoint_, edit_.chosenBlock, edit_.mouseMode, pitchBox()->text().toStdString()};
}

void DimensionTrialWindow::showModeMessage() { instructionLine()->setText(q(trialModeMessage(edit_.mouseMode))); }

void DimensionTrialWindow::modeChosen(int index) {
    static const int kModes[3] = {kTrialChooseDeform, kTrialChooseMove, kTrialChooseMarks};
    // The table follows the order of the mode buttons: deform, move, marks. The clamp keeps the
    // lookup inside it whatever id arrives.
    edit_.mouseMode = kModes[std::clamp(index, 0, 2)];
    // Only the check-point mode changes the picture: it hides the element colours.
    if (edit_.mouseMode == kTrialChooseMarks) picture_->update();
    showModeMessage();
}

// Index 2 acts at once and leaves the mouse mode alone; the two zooms become the mouse mode and
// wait for a click on the picture.
void DimensionTrialWindow::zoomChosen(int index) {
    if (index == 2) {
        showWholeSection();
        return;
    }
    edit_.mouseMode = index == 0 ? kTrialZoomIn : kTrialZoomOut;
    picture_->setCursor(*magnifier_);
    showModeMessage();
}

void DimensionTrialWindow::fitWholeSection() {
    // The extents come from the data set as it is now and are then fitted to the picture's size,
    // so the order of these two calls matters.
    view_ = computeTrialViewExtents(ds_);
    fitTrialView(ds_, view_, kPictureWidth, kPictureHeight);
    // The stored values first: the bars' changes back to 0 then move nothing.
    scrollX_ = 0;
    hScroll_->setValue(0);
    scrollY_ = 0;
    vScroll_->setValue(0);
}

void DimensionTrialWindow::showWholeSection() {
    // The mode and its instruction stay.
    fitWholeSection();
    picture_->update();
    // Releases the whole-section button again, so it works as a push button although it is
    // checkable.
    form::clearOptions(zoomGroup_);
}

void DimensionTrialWindow::scrolled(bool across, int value) {
    // The stored position of the same axis goes along with the new value, so the view can move by
    // the difference. A repaint follows only when the call reports one is due.
    if (scrollTrialView(view_, across, value, across ? scrollX_ : scrollY_)) picture_->update();
}

void DimensionTrialWindow::mouseDown(int button, int X, int Y) {
    // With no check point on display there is no set to change.
    TrialElementSet none;
    // The index is checked against the table's fixed number of sets, not against the number of
    // check points. The stand-by set is declared outside the expression because the reference must
    // stay valid to the end of the method; changes made to it are dropped.
    TrialElementSet& set = currentCheckPoint_ >= 0 && currentCheckPoint_ < kTrialSets
                               ? table_.sets[static_cast<std::size_t>(currentCheckPoint_)]
                               : none;
    // The editing code works on the set and the edit state and reports what is left for the window
    // to do: release buttons, show a message or open the dialog. The instruction and the picture
    // are refreshed afterwards, whatever the answer.
    const TrialClick click = trialMouseDown(ds_, view_, set, edit_, button, X, Y);
    switch (click.what) {
    case TrialClick::ReleaseZoom:
        form::clearOptions(zoomGroup_);
        picture_->unsetCursor();
        break;
    case TrialClick::ReleaseMode:
        // Releases the group only while the button the click names is still the checked one, so a
        // different choice is kept.
        if (modeOption(click.index)->isChecked()) form::clearOptions(modeGroup_);
        break;
    case TrialClick::RefuseUpright:
        notifier_.show(kTitle, "直立消波ブロックは変形の対象外となります。", Buttons::Ok, Icon::None);
        break;
    case TrialClick::AskMarks: {
        // The dialog works on its own marks, and they reach the set only when it returns true;
        // cancelling it leaves the set untouched.
        TrialMarks marks = trialMarksOf(set, click.index);
        if (editTrialMarks(this, ds_, click.index, marks)) applyTrialMarks(marks, set, click.index);
        break;
    }
    case TrialClick::Nothing: break;
    }
    showModeMessage();
    picture_->update();
}

bool DimensionTrialWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_ && event->type() == QEvent::Paint) {
        // Painting from a filter is allowed here because the widget's paint event is being
        // delivered. Returning true keeps the widget from handling the event itself.
        QPainter painter(picture_);
        painter.fillRect(picture_->rect(), Qt::black);
        PainterCanvas canvas(painter, kPictureWidth, kPictureHeight);
        PictureSource::of(picture_)->draw(canvas);
        return true;
    }
    if (watched == picture_ && event->type() == QEvent::MouseButtonPress) {
        const auto* e = static_cast<QMouseEvent*>(event);
        const QPoint at = e->position().toPoint();
        // The right button counts as 2 and any other button as 1. Positions are turned from pixels
        // into twips, the unit the picture's size is given in.
        mouseDown(e->button() == Qt::RightButton ? 2 : 1, at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Sets up the grid once per load(): 3 heading rows and 2 label columns, with merging on for the
// heading rows and the first column. Redrawing is off meanwhile, so the cells don't appear one by
// one. layout_ is kept because showTable() sizes the window from it, and showTable() may later
// change the number of fixed columns.
void DimensionTrialWindow::layOutTable() {
    layout_ = trialTableLayout(ds_);
    ViewGrid& g = *grid_;
    g.setRedraw(false);
    g.setRows(kTrialTableRows);
    g.setColumns(kTrialTableColumns);
    g.setFixedRows(3);
    g.setFixedColumns(2);
    g.setMergeColumn(0, true);
    for (int r = 0; r < 3; ++r) g.setMergeRow(r, true);
    const auto centre = std::optional<Qt::Alignment>(Qt::AlignCenter);
    for (int c = 0; c < 2; ++c) {
        g.setColumnAlignment(c, centre);
        g.setFixedAlignment(c, centre);
    }
    for (int c = 2; c < kTrialTableColumns; ++c) g.setFixedAlignment(c, centre);
    for (int c = 0; c < kTrialTableColumns; ++c) g.setColumnWidth(c, layout_.widths[c]);
    for (int r = 0; r < kTrialTableRows; ++r) g.setRowHeight(r, layout_.heights[r]);
    for (int r = 0; r < kTrialTableRows; ++r)
        for (int c = 0; c < kTrialTableColumns; ++c) g.setText(r, c, q(layout_.text[r][c]));
    g.setRedraw(true);
}

void DimensionTrialWindow::stepCheckPoint(int by) {
    const int n = ds_.checkPoints.CheckPointCount;
    if (n < 1) return;
    // Wraps round at both ends. The second + n is needed because % keeps the sign in C++: with 4
    // check points, stepping back from 0 gives -1 % 4 = -1, then -1 + 4 = 3. Stepping on from 3
    // gives 4 % 4 = 0.
    currentCheckPoint_ = ((currentCheckPoint_ + by) % n + n) % n;
    checkPointBox()->setText(q(std::to_string(currentCheckPoint_ + 1)));
    picture_->update();
}

void DimensionTrialWindow::resetShownElements() {
    // The question matters because the window's cancel button gives back the data set only; the
    // element table is written to its file on either way out.
    if (notifier_.show("リセット", "現在表示中の検討点の設定要素を初期化しますか？", Buttons::OkCancel, Icon::None) ==
        Answer::Cancel)
        return;
    resetTrialElements(table_, currentCheckPoint_);
    picture_->update();
}

void DimensionTrialWindow::trialClicked() {
    // The same button starts and stops. Stopping is tested before readyToAct(), so that check
    // can't hold back a stop. The flag is only a request, which the loop reads through its
    // stopRequested hook.
    if (running_) {
        stopRequested_ = true;
        return;
    }
    if (!readyToAct(this)) return;
    runTrial();
}

// Checks the count and the pitch first and takes over the settings only when both pass, so a
// refused start leaves settings_ as it was.
void DimensionTrialWindow::runTrial() {
    // The trial count: the box's number rounded to a whole number, 0 to 32767.
    const double typed = boxNumber(countBox());
    // The range test comes before rounding so that a huge number is never converted; it becomes -1
    // and is refused, as 40000 is. The test below is still needed for values that round out of
    // range: 32767.9 passes here but rounds to 32768.
    const long long count = typed > -1 && typed < platform::kInt16Highest + 1 ? platform::roundHalfEven(typed) : -1;
    if (count < 0 || count > platform::kInt16Highest) {
        notifier_.show(kTitle, "試行回数は0～32767の範囲で入力して下さい。", Buttons::Ok, Icon::None);
        return;
    }
    // The pitch held to whole millimetres and shown so; one that rounds to no millimetre is
    // refused before anything is taken.
    const std::optional<TrialPitch> pitch = trialPitchOf(boxNumber(pitchBox()));
    if (!pitch) {
        notifier_.show(kTitle, kTrialPitchRefusedText, Buttons::Ok, Icon::None);
        return;
    }
    pitchBox()->setText(q(trialPitchText(pitch->metres())));
    settings_.trialCount = static_cast<int16_t>(count);
    settings_.trialPitch = pitch->metres();
    settings_.stopWhenPassed = judgementBox()->isChecked() ? 1 : 0;
    settings_.trialMethod = methodOption(0)->isChecked() ? 0 : 1;

    TrialRun run{ds_, settings_, table_, results_, notifier_, folder_, stem_, caseLabels_};
    TrialLoopHooks hooks;
    hooks.windowRect = [this] {
        // The outer frame is measured, title bar included. The values go in as top, left, height,
        // width; all are plain numbers, so a swapped order would still compile.
        const QRect g = frameGeometry();
        return WindowRectTwips{g.top() * kTwipsPerPixel, g.left() * kTwipsPerPixel, g.height() * kTwipsPerPixel,
                               g.width() * kTwipsPerPixel};
    };
    // An engine set from outside takes precedence; otherwise each command runs as a child program
    // in the program folder.
    hooks.runEngine =
        runEngine ? runEngine
                  : EngineRunner([this](std::string_view command) { return runChildProgram(folder_, command, 0); });
    hooks.started = [this] {
        showTable(true);
        update();
    };
    hooks.checkPointStarted = [this](int Q) {
        // The display follows the trial and stays at the last check point started once the trial
        // ends. Q counts from 0, the box from 1.
        currentCheckPoint_ = Q;
        checkPointBox()->setText(q(std::to_string(Q + 1)));
        picture_->update();
    };
    hooks.stepStarted = [this](int Q, int S) {
        instructionLine()->setText(q(trialStepLabel(Q, S) + " / " + std::to_string(settings_.trialCount)));
    };
    hooks.showStep = [this](const TrialStepView& v) { showStep(v); };
    hooks.changed = [this] { picture_->update(); };
    hooks.stopRequested = [this] { return stopRequested_; };
    hooks.ended = [this] { showTable(false); };

    // Raised before the loop so that clicks arriving during it are taken as stop requests, and
    // lowered once the loop has returned.
    setRunning(true);
    runDimensionTrial(run, hooks);
    setRunning(false);
}

void DimensionTrialWindow::setRunning(bool on) {
    running_ = on;
    // Cleared at both ends of a run, so a stop request from one trial can't end the next.
    stopRequested_ = false;
    // Direct children are enough, since disabling a frame disables the controls inside it. The
    // trial button stays usable for stopping, the grid for scrolling, and the instruction line
    // shows the running step.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != button("CmdTrial") && w != grid_ && w != instructionLine()) w->setEnabled(!on);
    button("CmdTrial")->setText(u(on ? "中止" : "トライアル"));
    // The instruction line goes back to the mouse mode's.
    if (!on) showModeMessage();
}

void DimensionTrialWindow::showStep(const TrialStepView& v) {
    ViewGrid& g = *grid_;
    g.setRedraw(false);
    g.setText(0, 0, q(v.trialText));
    // Both label columns get the same text because merging is switched on for the heading rows in
    // layOutTable().
    g.setText(0, 1, q(v.trialText));
    g.setText(1, 0, q(v.incrementText));
    g.setText(1, 1, q(v.incrementText));
    for (const TrialCell& c : v.cells) {
        g.setText(c.row, c.column, q(c.cell.text));
        switch (c.cell.colour) {
        case CellColour::Blue: g.setForeColor(c.row, c.column, QColor(0, 0, 255)); break;
        case CellColour::Red: g.setForeColor(c.row, c.column, QColor(255, 0, 0)); break;
        case CellColour::Black: g.setForeColor(c.row, c.column, QColor(0, 0, 0)); break;
        // The text was still replaced above; only the colour stays as an earlier step left it.
        case CellColour::Keep: break;
        }
    }
    g.setRedraw(true);
}

void DimensionTrialWindow::openResultFile() {
    const fs::path file = trialTableFilePath(stem_);
    // Tested first so that a trial not yet run gets a message of its own, apart from the one for a
    // file that no application opens.
    if (!platform::regularFileNoCase(file)) {
        notifier_.show(kTitle, "寸法トライアル結果ファイルが見つかりません。\n計算を実行して下さい。", Buttons::Ok,
                       Icon::None);
        return;
    }
    if (!notifier_.openDocument(file.string()))
        notifier_.show(kTitle, "csvファイルに関連づけられたアプリケーションが見つかりません", Buttons::Ok,
                       Icon::Warning);
}

// During a trial this only asks for a stop and the window stays open; it has to be closed again
// afterwards. QDialog::reject() ends in the virtual done(), so the element file is written on this
// way too, after the data set has gone back.
void DimensionTrialWindow::reject() {
    if (running_) {
        stopRequested_ = true;
        return;
    }
    if (original_) ds_ = *original_;
    QDialog::reject();
}

void DimensionTrialWindow::done(int result) {
    if (running_) return;
    // Writes settings_ as load() or the last accepted start of a trial left them; the boxes are
    // not read again here.
    writeTrialElementFile(stem_, settings_, table_, ds_.checkPoints.CheckPointCount, notifier_);
    QDialog::done(result);
}

void showDimensionTrialWindow(QWidget* owner, DataSet& ds, ShellNotifier& notifier, const fs::path& programFolder,
                              const std::string& stem) {
    // The window lives on the stack and holds references to the data set and the notifier, which
    // is sound because exec() returns only after it has closed.
    DimensionTrialWindow window(owner, ds, notifier, programFolder, stem);
    window.load();
    window.exec();
}

void installDimensionTrial(MainWindow& window, ShellNotifier& notifier) {
    // The service can outlive the main window, and the window can also go while the modal dialog
    // runs its own event loop, so the pointer is tested before and after the call. The notifier is
    // captured by plain reference and must live as long as the service.
    const QPointer<MainWindow> w(&window);
    windowServices().showDimensionTrial = [w, &notifier] {
        if (!w) return;
        showDimensionTrialWindow(w, data(), notifier, w->programFolder(),
                                 trialFileStem(w->currentFile(), w->programFolder()));
        // The trial changes blocks and check points: the pages and the section show the
        // data set as it now is, so that a later store does not write old values back.
        if (!w) return;
        // These run after cancelling as well, since the call above reports no result.
        callPage(pageServices().fillCheckPointsPage);
        callPage(pageServices().fitSectionView);
        callPage(pageServices().repaintSection);
    };
}

}  // namespace design
