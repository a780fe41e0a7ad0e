/*
 * Lets the user edit the pressure records of one mode tab by tab on a working copy, with a section
 * view that follows the entries. A single set of grids, option buttons and level boxes serves all
 * tabs, so the controls must be stored into work_ under current_ before current_ moves on and
 * another record is shown. An edited cell, a tab switch or a confirmed uplift derivation takes
 * that path and then lays out view_ and renders the picture anew. Finishing copies work_ to
 * result_, and editPressureIntensities writes it to the data set once the modal loop returns
 * Accepted.
 */
#include "design/dialogs/pressure_intensity_dialog.h"

#include "design/drawing/picture_source.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/number_boxes.h"
#include "platform/numtext.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace design {

using form::u;

// Picture1: the section view as an image, its clicks handed to the dialog in the
// picture's scale.
class PressurePicture : public QWidget {
public:
    PressurePicture(QWidget* parent, PressureIntensityDialog& dialog) : QWidget(parent), dialog_(dialog) {
        setObjectName("Picture1");
    }
    // Replaced whole by the dialog's repaint() before it asks for an update, so painting needs no
    // access to the records.
    QImage image;

protected:
    // The black fill comes first because the widget is marked opaque in build(): Qt clears
    // nothing, and pixels outside the image would otherwise keep old content.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.drawImage(0, 0, image);
    }
    void mousePressEvent(QMouseEvent* e) override {
        // Buttons other than left and right become 4, a code pictureClicked ignores.
        const int button = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
        const PressureView& v = dialog_.view();
        // Pixels become twips and are shifted by the view's origin, so the click stays right after
        // a pan or zoom. At 15 twips per pixel and origin 0, pixel (278, 215) becomes (4170,
        // 3225), the middle of the wave picture.
        dialog_.pictureClicked(button, v.scaleLeft + e->position().x() * kTwipsPerPixel,
                               v.scaleTop + e->position().y() * kTwipsPerPixel);
    }

private:
    PressureIntensityDialog& dialog_;
};

namespace {

// Geometry of one mode, in twips that form::pxRect and px turn into pixels. Frame, picture and
// frame2 positions are relative to Fra_HatT, not to the dialog.
struct ModeLayout {
    const char* caption;
    int width, height;
    std::array<std::array<int, 2>, 5> framePos;  // Frame1(0..4)
    int bottomFrameWidth;
    int bottomButtonLeft;
    std::array<int, 4> picture;  // x, y, w, h
    std::array<int, 2> frame2;
    int hintWidth, hintLabelWidth;
};

// The grids' columns are wider than the form's, so that their headings and the check-point
// labels stand whole at our fonts: the intensity frames grow by kIntensityGrowth, the uplift
// frames by kUpliftGrowth, and the window and the frames right of them with them.
constexpr int kIntensityGrowth = 360, kUpliftGrowth = 240;

// Frames 1, 3 and 4 have positions here that overlap the picture or other frames; build() hides
// these three for waves, so the overlap does not show.
const ModeLayout kWaveLayout = {"波圧強度設定",
                                13815 + kIntensityGrowth,
                                8865,
                                {{{8580, 60}, {4800, 60}, {10140, 3360}, {9480, 3120}, {11460, 6360}}},
                                2985 + kUpliftGrowth,
                                180,
                                {60, 120, 8340, 6450},
                                {8520, 4380},
                                3735,
                                3975};
// A frame has to clear the grown frames to its left. Frame 0 runs from 120 to 120 + 4935 = 5055,
// so frame 1 starts at 4800 + 360 = 5160; frame 1 ends at 10095 and frame 2 starts at 9480 + 720 =
// 10200.
const ModeLayout kTsunamiLayout = {"津波波圧強度設定",
                                   14055 + 2 * kIntensityGrowth + kUpliftGrowth,
                                   10365,
                                   {{{120, 60},
                                     {4800 + kIntensityGrowth, 60},
                                     {9480 + 2 * kIntensityGrowth, 60},
                                     {9480 + 2 * kIntensityGrowth, 3120},
                                     {11460 + 2 * kIntensityGrowth, 6360}}},
                                   3915 + kUpliftGrowth,
                                   1020,
                                   {60, 3180, 9330, 5010},
                                   {9720, 6360},
                                   9090,
                                   9330};

// Shared by both modes: 4575 + 360 = 4935 for an intensity frame and 3915 + 240 = 4155 for the
// crown frame. The bottom frame's width differs by mode and lives in ModeLayout.
constexpr int kIntensityFrameWidth = 4575 + kIntensityGrowth, kFrameHeight = 3015,
              kCrownFrameWidth = 3915 + kUpliftGrowth;
// Column widths, which build() also sums for the grid width: 360 + 4 * 1050 + 120 = 4680, which
// with the left margin of 120 stays inside the 4935 frame. Widening a column means raising
// kIntensityGrowth too.
constexpr std::array<int, 5> kIntensityWidths = {360, 1050, 1050, 1050, 1050};
constexpr std::array<int, 3> kUpliftWidths = {1440 + kUpliftGrowth, 930, 930};
// The intensity headings' three lines take the grid's spare height below the eight rows.
constexpr int kHeadingHeight = 630, kIntensityHeadingHeight = 690, kRowHeight = 240;

}  // namespace

// Keeps ds by reference and reads it again at later layouts and derivations, so the data set must
// outlive the dialog. The records and wall_ are taken once, here. The view gets its size before
// the first layout, and build() must run before any record is shown because filling uses the
// controls it creates.
PressureIntensityDialog::PressureIntensityDialog(QWidget* owner, const IntensityOpening& opening, const DataSet& ds,
                                                 platform::Notifier& notifier)
    : QDialog(owner), opening_(opening), ds_(ds), notifier_(notifier), wall_(wallExtentsOf(ds)) {
    setObjectName("FrmInpHatT");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    work_ = intensityRecordsOf(ds.intensities, opening.htSw);
    result_ = work_;
    setPressureViewSize(view_, opening.htSw);
    build();

    // Tabs: captioned from the page's boxes, enabled by its load-case boxes.
    switching_ = true;
    // Two neighbouring tabs share a tide, hence i / 2: tabs 2 and 3 both use name and level 1, so
    // level text "-0.5" gives "L.W.L. -0.500m 波の谷" on tab 3. switching_ holds tabChanged off
    // meanwhile, because disabling the current tab makes QTabWidget select another one.
    for (int i = 0; i < kIntensityTabs; ++i) {
        const auto t = static_cast<std::size_t>(i / 2);
        tabs_->setTabText(i, u(intensityTabCaption(opening.htSw, i, opening.tideNames[t], opening.levels[t])));
        // Kept beside the tab's own state so that storeCaseRecord can refuse a case that is off.
        // Load cases are not tab numbers: for waves, cases 6 and 7 belong to tabs 2 and 3.
        enabled_[static_cast<std::size_t>(i)] =
            opening.cases[static_cast<std::size_t>(intensityLoadCase(opening.htSw, i))];
        tabs_->setTabEnabled(i, enabled_[static_cast<std::size_t>(i)]);
    }
    // A negative result means that no tab is on: current_ stays -1, the grids stay unfilled, and
    // the picture is still drawn.
    const int first = firstEnabledIntensityTab(opening.htSw, opening.cases);
    if (first >= 0) {
        // The record is shown by a direct call, since tabChanged is held off and Qt sends no
        // signal at all when the first enabled tab is already current. current_ is set before that
        // call because the picture is drawn for current_.
        tabs_->setCurrentIndex(first);
        current_ = first;
        showCaseRecord(first);
    } else {
        relayout();
        repaint();
    }
    switching_ = false;

    view_.selectedCheckPoint = 0;
    showCaption();
    // Without check points there is nothing to step through, so the stepper's buttons and its
    // caption are disabled.
    if (ds.checkPoints.CheckPointCount == 0)
        for (QWidget* w : std::initializer_list<QWidget*>{command5_[0], command5_[1], label3_}) w->setEnabled(false);
}

PressureIntensityDialog::~PressureIntensityDialog() = default;

QWidget* PressureIntensityDialog::picture() const { return picture_; }
const QImage& PressureIntensityDialog::image() const { return picture_->image; }

// Gathers what layout, fitting, zooming and painting read. With no case on, current_ is -1 and the
// index is raised to 0, so the view still gets a valid record.
PressureViewData PressureIntensityDialog::viewData() const {
    return PressureViewData{ds_, work_, opening_.htSw, std::max(current_, 0), wall_};
}

// Creates the controls for one mode and fills in no record. Controls that a mode does not use are
// created and hidden rather than left out, so the code that fills and stores can use them without
// a null check.
void PressureIntensityDialog::build() {
    const bool wave = opening_.htSw == 0;
    const ModeLayout& m = wave ? kWaveLayout : kTsunamiLayout;
    setWindowTitle(u(m.caption));
    const int W = m.width, H = m.height;

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("Tab_HatT");
    tabs_->setGeometry(form::pxRect(120, 120, W - 300, H - 1350));
    // The pages stay empty; they give the bar its tabs while Fra_HatT, a sibling laid over them,
    // holds the controls.
    for (int i = 0; i < kIntensityTabs; ++i) tabs_->addTab(new QWidget, QString());
    // Connected after the tabs are added: QTabWidget reports a change when it gets its first tab,
    // and at that moment the grids do not exist yet.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { tabChanged(index); });

    // The one frame of editing controls, over whichever tab is current.
    fraHatT_ = new QFrame(this);
    fraHatT_->setObjectName("Fra_HatT");
    fraHatT_->setGeometry(form::pxRect(120 + 60, 120 + 660, W - 300 - 300, H - 1350 - 750));
    fraHatT_->raise();

    const char* const captions[5] = {"前面強度", "背面強度", "底面揚圧力強度", "天端揚圧力強度", "浮力SW"};
    const int widths[5] = {kIntensityFrameWidth, kIntensityFrameWidth, m.bottomFrameWidth, kCrownFrameWidth, 1635};
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        frame1_[k] = form::frame(fraHatT_, form::controlName("Frame1", i).toStdString(), captions[i], m.framePos[k][0],
                                 m.framePos[k][1], widths[i], i == 4 ? 1575 : kFrameHeight);
    }
    // Back intensity, crown uplift and buoyancy belong to the tsunami mode.
    for (int i : {1, 3, 4}) {
        frame1_[static_cast<std::size_t>(i)]->setVisible(!wave);
        frame1_[static_cast<std::size_t>(i)]->setEnabled(!wave);
    }

    for (int side = 0; side < 2; ++side) {
        auto* g = new EditGrid(frame1_[static_cast<std::size_t>(side)]);
        g->setObjectName(form::controlName("Hat_Grid", side));
        g->setGeometry(form::pxRect(120, 240, kIntensityWidths[0] + 4 * kIntensityWidths[1] + 120, kFrameHeight - 360));
        // The cell's position is dropped because an edit stores the whole case, not one cell.
        g->cellEdited = [this](int, int) { cellEdited(); };
        hatGrid_[static_cast<std::size_t>(side)] = g;
    }
    for (int kind = 0; kind < 2; ++kind) {
        auto* g = new EditGrid(frame1_[static_cast<std::size_t>(2 + kind)]);
        g->setObjectName(form::controlName("Yat_Grid", kind));
        // The third column's width counts only where that column is shown: 1680 + 930 + 375 = 2985
        // for waves, 3915 for tsunami.
        const int w = kUpliftWidths[0] + kUpliftWidths[1] + (wave ? 0 : kUpliftWidths[2]) + 375;
        g->setGeometry(form::pxRect(120, 240, w, kFrameHeight - 780));
        g->cellEdited = [this](int, int) { cellEdited(); };
        yatGrid_[static_cast<std::size_t>(kind)] = g;
    }
    cmdBottom_ = form::commandButton(frame1_[2], "Cmd_YkSetB", "底面揚圧力を波圧より計算", m.bottomButtonLeft,
                                     kFrameHeight - 480, 2700, 375);
    cmdCrown_ =
        form::commandButton(frame1_[3], "Cmd_YkSetT", "天端揚圧力を波圧より計算", 1020, kFrameHeight - 480, 2700, 375);
    connect(cmdBottom_, &QPushButton::clicked, this, [this] { deriveUplift(0); });
    connect(cmdCrown_, &QPushButton::clicked, this, [this] { deriveUplift(1); });

    // Buoyancy: the fourth option and its level boxes are never shown.
    const char* const frk[4] = {"静水面以下", "全断面", "浮力なし", "任意ライン"};
    for (int i = 0; i < 4; ++i)
        optFrk_[static_cast<std::size_t>(i)] = form::option(frame1_[4], form::controlName("Opt_Frk", i).toStdString(),
                                                            frk[i], 120, 240 + 300 * i, 1400, 270);
    frkGroup_ = form::optionGroup(this, {optFrk_[0], optFrk_[1], optFrk_[2], optFrk_[3]});
    for (int side = 0; side < 2; ++side) {
        const auto k = static_cast<std::size_t>(side);
        label2_[k] = form::label(frame1_[4], form::controlName("Label2", side).toStdString(),
                                 side == 0 ? "前面" : "背面", 120 + 720 * side, 1500, 600, 240);
        text1_[k] = form::lineEdit(frame1_[4], form::controlName("Text1", side).toStdString(), 120 + 720 * side, 1740,
                                   660, 270);
        numberRule(text1_[k], numberTextWhenNumber);
    }
    // Option 3 still has a job while hidden: a record of mode 3 checks it, which leaves the three
    // visible options clear and lets checkedId() bring the mode back on storing.
    for (QWidget* w : std::initializer_list<QWidget*>{optFrk_[3], text1_[0], text1_[1], label2_[0], label2_[1]}) {
        w->setVisible(false);
        w->setEnabled(false);
    }
    // idClicked comes from clicks and not from setChecked, so showing a record leaves the level
    // boxes' enabled state as it was.
    connect(frkGroup_, &QButtonGroup::idClicked, this, [this](int) {
        const bool line = optFrk_[3]->isChecked();
        for (QWidget* w : std::initializer_list<QWidget*>{text1_[0], text1_[1], label2_[0], label2_[1]})
            w->setEnabled(line);
    });

    // The section view with its stepper inside, and the zoom and pan buttons beside.
    picture_ = new PressurePicture(fraHatT_, *this);
    picture_->setGeometry(form::pxRect(m.picture[0], m.picture[1], m.picture[2], m.picture[3]));
    // paintEvent covers the whole widget, so Qt can skip erasing the background, which avoids
    // flicker.
    picture_->setAttribute(Qt::WA_OpaquePaintEvent);
    auto* frame3 = new QFrame(picture_);
    frame3->setObjectName("Frame3");
    frame3->setGeometry(form::pxRect(m.picture[2] - 1410, m.picture[3] - 570, 1350, 480));
    frame3->setStyleSheet("QFrame#Frame3 { background: black; }");
    command5_[0] = form::commandButton(frame3, "Command5_0", "<", 0, 60, 360, 360);
    label3_ = form::label(frame3, "Label3", "", 390, 120, 570, 240);
    label3_->setAlignment(Qt::AlignCenter);
    label3_->setStyleSheet("color: white; background: transparent;");
    command5_[1] = form::commandButton(frame3, "Command5_1", ">", 990, 60, 360, 360);
    for (int i = 0; i < 2; ++i)
        connect(command5_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
            // The count from the data is clamped to the number of points the view uses. Stepping
            // wraps round: with two points, "<" from "a点" goes to "b点".
            stepCheckPoint(view_, i == 0 ? -1 : 1,
                           std::clamp<int>(ds_.checkPoints.CheckPointCount, 0, kCheckPointsUsed));
            showCaption();
            repaint();
        });

    auto* frame2 = form::frame(fraHatT_, "Frame2", "", m.frame2[0], m.frame2[1], 1500, 1860);
    const char* const arrows[4] = {"←", "→", "↑", "↓"};
    const int at[4][2] = {{210, 540}, {930, 540}, {570, 180}, {570, 900}};
    for (int i = 0; i < 4; ++i) {
        // A reference to the array slot, so the assignment below fills command3_ itself.
        auto*& b = command3_[static_cast<std::size_t>(i)];
        b = form::commandButton(frame2, form::controlName("Command3", i).toStdString(), arrows[i], at[i][0], at[i][1],
                                360, 360);
        connect(b, &QPushButton::clicked, this, [this, i] {
            // Buttons 0 and 1 move along x, 2 and 3 along y; "↑" is i = 2 and gives (0, -1).
            panPressureView(view_, i == 0 ? -1 : i == 1 ? 1 : 0, i == 2 ? -1 : i == 3 ? 1 : 0);
            repaint();
        });
    }
    command1_ = form::commandButton(frame2, "Command1", "拡大", 150, 1320, 600, 420);
    command4_ = form::commandButton(frame2, "Command4", "全体", 750, 1320, 600, 420);
    // This arms the tool and changes no scale; the zoom comes with the next left click in
    // pictureClicked.
    connect(command1_, &QPushButton::clicked, this, [this] {
        view_.zoomMode = true;
        picture_->setCursor(Qt::CrossCursor);
    });
    connect(command4_, &QPushButton::clicked, this, [this] {
        resetPressureView(view_, viewData());
        repaint();
    });

    // The hint strip, the wave note and the two buttons along the bottom.
    auto* hintLabel = form::label(this, "Label1_0", "", 120, H - 1065, m.hintLabelWidth, 435);
    hintLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    hintLabel->setAutoFillBackground(true);
    hintLabel->setBackgroundRole(QPalette::ToolTipBase);
    // Created after the sunken label under the same parent, so it is stacked above it. The palette
    // below gives it the label's tooltip colour and the two look like one strip.
    hint_ = form::lineEdit(this, "Txt_Msg", 240, H - 945, m.hintWidth, 240);
    hint_->setFrame(false);
    hint_->setReadOnly(true);
    hint_->setFocusPolicy(Qt::NoFocus);
    QFont f(u("ＭＳ Ｐゴシック"));
    f.setPointSize(9);
    f.setBold(true);
    hint_->setFont(f);
    QPalette p = hint_->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, Qt::blue);
    hint_->setPalette(p);
    auto* noteBox = form::label(this, "Label1_1", "", 4200, H - 1065, W - 2415 - 4200 - 120, 435);
    noteBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* note = form::label(this, "Label1_2", "※上部斜面堤の式を使用する場合、波高、波長or周期の設定は行って下さい",
                             4260, H - 945, W - 2415 - 4260 - 180, 240);
    // The tsunami hint strip is 9330 wide and runs over this place, so the note and its box are
    // for waves alone.
    noteBox->setVisible(wave);
    note->setVisible(wave);
    for (EditGrid* g : {hatGrid_[0], hatGrid_[1], yatGrid_[0], yatGrid_[1]}) {
        g->setHintTarget(hint_);
        g->setHintsShown(true);
    }

    cmdHat_[0] = form::commandButton(this, "Cmd_Hat_0", "終  了", W - 2415, H - 1065, 915, 435);
    cmdHat_[1] = form::commandButton(this, "Cmd_Hat_1", "取  消", W - 1215, H - 1065, 915, 435);
    connect(cmdHat_[0], &QPushButton::clicked, this, [this] { finish(); });
    connect(cmdHat_[1], &QPushButton::clicked, this, [this] { reject(); });
    // The buttons end at H - 1065 + 435 = H - 630, which leaves 180 twips below them in both
    // modes.
    setFixedSize(px(W), px(H - 450));
}

// ---------------------------------------------------------------------------------------
// A case on the controls and back

void PressureIntensityDialog::fillIntensityGrid(int i, int side) {
    const PressureIntensityRecord& r = work_[static_cast<std::size_t>(i)];
    EditGrid& g = *hatGrid_[static_cast<std::size_t>(side)];
    g.setRedraw(false);
    g.clear();
    g.setRowCount(intensityGridDataRows(r, side) + 1);
    g.setColumnCount(5);
    g.setFixedRows(1);
    g.setFixedColumns(1);
    const char* const headings[5] = {"", "作用レベル\r\n上限\r\n(m)", "作用レベル\r\n下限\r\n(m)",
                                     "波圧強度\r\n上限\r\n(kN/m2)", "波圧強度\r\n下限\r\n(kN/m2)"};
    for (int c = 0; c < 5; ++c) {
        g.setText(0, c, u(headings[c]));
        g.setColumnWidthTwips(c, kIntensityWidths[static_cast<std::size_t>(c)]);
        g.setNumberColumn(c, c > 0);
    }
    // The sign hint depends on the case and goes on the two intensity columns, not on the level
    // columns.
    for (int c : {3, 4}) g.setColumnHint(c, u(intensityHint(i)));
    g.setRowHeightTwips(0, kIntensityHeadingHeight);
    g.setDataRowHeightTwips(kRowHeight);
    const auto rows = intensityGridRows(r, side);
    // Row 0 holds the headings, so record row k goes to grid row k + 1.
    for (std::size_t k = 0; k < rows.size(); ++k) g.setRowText(static_cast<int>(k) + 1, u(rows[k]));
    g.setRedraw(true);
}

// Same scheme as fillIntensityGrid, but with a fixed number of rows, and with labels in column 0
// that need the data set.
void PressureIntensityDialog::fillUpliftGrid(int i, int kind) {
    const PressureIntensityRecord& r = work_[static_cast<std::size_t>(i)];
    EditGrid& g = *yatGrid_[static_cast<std::size_t>(kind)];
    g.setRedraw(false);
    g.clear();
    g.setRowCount(kUpliftGridRows + 1);
    g.setColumnCount(3);
    g.setFixedRows(1);
    g.setFixedColumns(1);
    const char* const headings[3] = {"検討点", "港外側\r\n(kN/m2)", "港内側\r\n(kN/m2)"};
    for (int c = 0; c < 3; ++c) {
        g.setText(0, c, u(headings[c]));
        g.setColumnWidthTwips(c, kUpliftWidths[static_cast<std::size_t>(c)]);
        g.setNumberColumn(c, c > 0);
    }
    for (int c : {1, 2}) g.setColumnHint(c, u(upliftHint(i)));
    // Waves hide this column instead of dropping it, so the grid has three columns in both modes.
    g.setColumnShown(2, opening_.htSw == 1);
    g.setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    g.setRowHeightTwips(0, kHeadingHeight);
    g.setDataRowHeightTwips(kRowHeight);
    const auto rows = upliftGridRows(r, kind, ds_);
    for (std::size_t k = 0; k < rows.size(); ++k) g.setRowText(static_cast<int>(k) + 1, u(rows[k]));
    g.setRedraw(true);
}

// Puts case i on the shared controls and overwrites what they hold, so the previous case must have
// been stored. current_ must already equal i: the last two calls draw the case of current_, not of
// the argument.
void PressureIntensityDialog::showCaseRecord(int i) {
    const PressureIntensityRecord& r = work_[static_cast<std::size_t>(i)];
    for (int side = 0; side < 2; ++side) fillIntensityGrid(i, side);
    for (int kind = 0; kind < 2; ++kind) fillUpliftGrid(i, kind);
    optFrk_[static_cast<std::size_t>(shownBuoyancyOption(r))]->setChecked(true);
    text1_[0]->setText(u(platform::formatPattern(r.buoyancyFrontLevel, "0.000")));
    text1_[1]->setText(u(platform::formatPattern(r.buoyancyBackLevel, "0.000")));
    relayout();
    repaint();
}

// Reads the shared controls back into record i, which must be the case they show. With no case
// (-1) or a case that is off it does nothing; otherwise unfilled controls would overwrite a record
// that was never shown.
void PressureIntensityDialog::storeCaseRecord(int i) {
    if (i < 0 || !enabled_[static_cast<std::size_t>(i)]) return;
    PressureIntensityRecord& r = work_[static_cast<std::size_t>(i)];
    for (int side = 0; side < 2; ++side) {
        EditGrid& g = *hatGrid_[static_cast<std::size_t>(side)];
        // An entry still open in a cell editor has to reach the cell first, or the reads below
        // would miss it.
        g.commitEdit();
        storeIntensityRows([&g](int row, int c) { return g.text(row, c).toStdString(); }, g.dataRowCount(), r, side);
    }
    for (int kind = 0; kind < 2; ++kind) {
        EditGrid& g = *yatGrid_[static_cast<std::size_t>(kind)];
        g.commitEdit();
        storeUpliftRows([&g](int row, int c) { return g.text(row, c).toStdString(); }, r, kind);
    }
    // The boxes are settled before their texts are read in the next statement.
    for (QLineEdit* b : text1_) settleNumberBox(b);
    // A mode without an option of its own changes here: a record with mode 7 is shown as option 0
    // and comes back as 0, even if the user touched nothing.
    storeBuoyancy(frkGroup_->checkedId(), text1_[0]->text().toStdString(), text1_[1]->text().toStdString(), r);
}

// Qt has already moved to the new tab, but the controls still show the old case. That case is
// stored under current_ first, then current_ changes, then the new record fills the controls;
// another order would write one case's values into another.
void PressureIntensityDialog::tabChanged(int index) {
    if (switching_ || index == current_) return;
    storeCaseRecord(current_);
    current_ = index;
    showCaseRecord(index);
}

// The grid is not refilled, so the text stays as typed; three-decimal formatting appears when the
// case is shown again.
void PressureIntensityDialog::cellEdited() {
    storeCaseRecord(current_);
    relayout();
    repaint();
}

// The question comes first, and any answer but OK leaves everything as it was. The typed rows are
// stored before the derivation so that it works from them, and afterwards just the uplift grid of
// this kind is refilled.
void PressureIntensityDialog::deriveUplift(int kind) {
    if (notifier_.show(std::string(kUpliftQuestionCaption), upliftQuestion(kind), platform::Buttons::OkCancel,
                       platform::Icon::Question) != platform::Answer::Ok)
        return;
    if (current_ < 0) return;
    storeCaseRecord(current_);
    // The qualifier is needed: inside the class the plain name finds this member function, not the
    // free function that calculates.
    design::deriveUplift(ds_, opening_.htSw, current_, kind, work_[static_cast<std::size_t>(current_)]);
    fillUpliftGrid(current_, kind);
    relayout();
    repaint();
}

// ---------------------------------------------------------------------------------------
// The section view

void PressureIntensityDialog::relayout() { layoutPressureView(view_, viewData()); }

// Hides QWidget::repaint(). It renders the picture at once and then schedules the widget's paint,
// so image() is current as soon as this returns.
void PressureIntensityDialog::repaint() {
    const PressureViewData d = viewData();
    fitPressureView(view_, d);
    // The drawing gets its own copy of the view, taken after fitting, so a later pan or zoom does
    // not reach into it.
    const PictureSource* source =
        PictureSource::attach(picture_, view_.width, view_.height, [view = view_, d](Canvas& c) {
            try {
                paintPressureView(view, d, c);
            } catch (const ViewOverflow&) {
                // A drawing that does not fit after every shrink stays as far as it got.
            }
        });
    picture_->image = source->pixmap(Qt::black).toImage();
    picture_->update();
}

// Works only while the zoom tool is armed. A left click zooms about the point and leaves the tool
// armed for another click, a right click disarms it, and other buttons do nothing.
void PressureIntensityDialog::pictureClicked(int button, double x, double y) {
    if (!view_.zoomMode) return;
    if (button == 1) {
        zoomPressureView(view_, viewData(), x, y);
        repaint();
    } else if (button == 2) {
        view_.zoomMode = false;
        picture_->unsetCursor();
    }
}

void PressureIntensityDialog::showCaption() {
    label3_->setText(u(selectedCheckPointCaption(ds_, view_.selectedCheckPoint)));
}

// Stores the current case once more to catch an entry that is still open, then hands the copy
// over. If readyToAct refuses, nothing is stored and the dialog stays open. With no case on, the
// result equals the records at opening.
void PressureIntensityDialog::finish() {
    if (!readyToAct(this)) return;
    storeCaseRecord(current_);
    result_ = work_;
    accept();
}

// The dialog sees ds as const; the records are written here, after exec() has returned, and go to
// the table that htSw selects.
bool editPressureIntensities(QWidget* owner, DataSet& ds, const IntensityOpening& opening,
                             platform::Notifier& notifier) {
    PressureIntensityDialog dialog(owner, opening, ds, notifier);
    if (dialog.exec() != QDialog::Accepted) return false;
    applyIntensityRecords(dialog.result(), opening.htSw, ds.intensities);
    return true;
}

// Registers the opener as a window service. The QPointer turns null when the window is destroyed,
// and a later call then does nothing; the notifier is held by plain pointer and must outlive the
// service.
void installPressureIntensityDialog(MainWindow& window, ShellNotifier& notifier) {
    const QPointer<MainWindow> w(&window);
    ShellNotifier* n = &notifier;
    windowServices().showPressureIntensities = [w, n](int htSw, const std::array<std::string, 4>& names,
                                                      const std::array<std::string, 4>& levels,
                                                      const std::array<bool, 24>& cases) {
        // Any htSw other than 0 counts as tsunami, so the dialog sees 0 or 1.
        if (w) editPressureIntensities(w, data(), IntensityOpening{htSw == 0 ? 0 : 1, names, levels, cases}, *n);
    };
}

}  // namespace design
