/*
 * Edits copies of two force tables in a fixed-size modal dialog, showing the one that the mode
 * selects. The constructor copies the tables and the check-point settings out of the data set,
 * build() creates the widgets for either mode, and fillGrid() loads the grids the mode uses.
 * finish() turns the grid text back into rows of the mode's table and accepts. editForceCases()
 * then copies that table into the data set, which is not written before, so rejecting needs no
 * undo.
 */
#include "design/dialogs/limit_state_forces_dialog.h"

#include "design/pages/other_forces_page.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/form_kit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace design {

using form::u;

namespace {

constexpr int kWidth = 11580, kHeight = 8190;
constexpr int kHeadingHeight = 480;
// Frame tops within the tab control, and the height of its tab bar, which Qt's pages
// start below.
constexpr int kTabBarHeight = 360;
// Tops count from the tab control, so build() subtracts kTabBarHeight: 420 becomes 60 within the
// page. A tall frame ends at 420 + 3375 = 3795, which leaves 105 above kLowerTop.
constexpr int kUpperTop = 420, kLowerTop = 3900;
constexpr std::array<int, 3> kCalmTops = {420, 2730, 5040};

}  // namespace

ForceCasesDialog::ForceCasesDialog(QWidget* owner, int gaiMode, const DataSet& ds)
    : QDialog(owner),
      mode_(forceDialogMode(gaiMode)),
      checkPoints_(std::clamp<int>(ds.checkPoints.CheckPointCount, 0, kCheckPointsUsed)),
      notation_(ds.report.checkPointNotation),
      limitState_(ds.limitStateForces),
      trial_(ds.trialForces) {
    setObjectName("FrmGenGai");
    setWindowTitle(u(forceDialogCaption(mode_)));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Must precede the fills, which use the grids and hint_ created here.
    build();
    if (mode_ == ForceDialogMode::LimitState) {
        for (int k = 0; k < kForceDialogFrames; ++k)
            fillGrid(k, limitState_.rows[static_cast<std::size_t>(k)],
                     limitState_.rowCounts[static_cast<std::size_t>(k)]);
    } else {
        // The trial uses tab 0 with grids 0 and 1. The other tabs are hidden, not left out, so
        // frames_ and grids_ hold a widget at every index in both modes.
        for (int t = 1; t < kForceDialogTabs; ++t) tabs_->setTabVisible(t, false);
        for (int k = 0; k < 2; ++k)
            fillGrid(k, trial_.rows[static_cast<std::size_t>(k)], trial_.rowCounts[static_cast<std::size_t>(k)]);
    }
}

void ForceCasesDialog::build() {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");
    tabs_->setGeometry(form::pxRect(60, 60, 11475, 7455));
    std::array<QWidget*, kForceDialogTabs> pages{};
    for (int t = 0; t < kForceDialogTabs; ++t) {
        // Created without a parent; addTab() hands the page to the tab control, which then deletes
        // it.
        pages[static_cast<std::size_t>(t)] = new QWidget;
        tabs_->addTab(pages[static_cast<std::size_t>(t)], u(forceDialogTabCaption(mode_, t)));
    }
    for (int k = 0; k < kForceDialogFrames; ++k) {
        const int tab = forceDialogTabOf(k);
        // Below 10, an even index goes to the upper place and an odd one to the lower. From 10 on
        // the frames are lower and stack three to a page: frame 11 takes kCalmTops[1], 2730.
        const bool calm = k >= 10;
        const int top = calm ? kCalmTops[static_cast<std::size_t>(k - 10)] : (k % 2 == 0 ? kUpperTop : kLowerTop);
        QGroupBox* f =
            form::frame(pages[static_cast<std::size_t>(tab)], form::controlName("Frame1", k).toStdString(),
                        forceDialogFrameCaption(mode_, k), 120, top - kTabBarHeight, 11115, calm ? 2295 : 3375);
        auto* g = new EditGrid(f);
        g->setObjectName(form::controlName("P_Grid", k));
        g->setGeometry(form::pxRect(165, 300, 10770, calm ? 1995 : 2895));
        frames_[static_cast<std::size_t>(k)] = f;
        grids_[static_cast<std::size_t>(k)] = g;
    }

    auto* strip = form::label(this, "Label1", "", 180, 7620, 8355, 435);
    strip->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    strip->setAutoFillBackground(true);
    strip->setBackgroundRole(QPalette::ToolTipBase);
    hint_ = form::lineEdit(this, "Txt_Msg", 300, 7740, 8055, 210);
    hint_->setFrame(false);
    hint_->setReadOnly(true);
    // Keeps a click on the hint from taking the focus away from the grid.
    hint_->setFocusPolicy(Qt::NoFocus);
    QPalette p = hint_->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    hint_->setPalette(p);

    buttons_[0] = form::commandButton(this, "Cmd_End_0", "終了", 9060, 7620, 1095, 435);
    buttons_[1] = form::commandButton(this, "Cmd_End_1", "取消", 10320, 7620, 1095, 435);
    connect(buttons_[0], &QPushButton::clicked, this, [this] { finish(); });
    connect(buttons_[1], &QPushButton::clicked, this, [this] { reject(); });
    setFixedSize(px(kWidth), px(kHeight));
}

// The grid has kCheckPointsUsed switch columns whatever the data set says; only the first
// checkPoints_ of them are labelled, so column positions depend on the mode alone.
void ForceCasesDialog::fillGrid(int k, std::span<const OtherForceRow> rows, int16_t count) {
    const std::vector<ForceColumn> columns = forceDialogColumns(mode_);
    ForceGridLayout layout;
    layout.columns = columns;
    layout.switchColumns = kCheckPointsUsed;
    layout.labelled = checkPoints_;
    layout.notation = notation_;
    layout.headingHeight = kHeadingHeight;
    layout.dataRows = forceDialogDataRows(count);
    buildForceGrid(*grids_[static_cast<std::size_t>(k)], layout, hint_,
                   forceDialogRows(mode_, rows, count, checkPoints_));
}

void ForceCasesDialog::finish() {
    if (!readyToAct(this)) return;
    const int cases = forceDialogCases(mode_);
    for (int k = 0; k < cases; ++k) {
        EditGrid& g = *grids_[static_cast<std::size_t>(k)];
        // Comes before any cell is read, so that a cell still being edited counts with its typed
        // text.
        g.commitEdit();
        auto cell = [&g](int r, int c) { return g.text(r, c).toStdString(); };
        // Row 0 is the heading: a grid of 11 rows has 10 data rows.
        const int dataRows = std::clamp(g.rowCount() - 1, 0, static_cast<int>(kLimitStateRowCapacity));
        auto store = [&](auto& table) {
            auto& all = table.rows[static_cast<std::size_t>(k)];
            // Every row of the grid is reset: ten, or eleven for a case read with eleven.
            const std::span<OtherForceRow> rows(all.data(), static_cast<std::size_t>(std::max(dataRows, 10)));
            // Rows without a force are dropped and the rest packed, so a stored index can differ
            // from the grid row. The number kept goes straight into the case's row count.
            storeForceDialogRows(mode_, cell, dataRows, checkPoints_, rows,
                                 table.rowCounts[static_cast<std::size_t>(k)]);
        };
        if (mode_ == ForceDialogMode::LimitState)
            store(limitState_);
        else
            store(trial_);
    }
    accept();
}

// The button "取消" and the close box both end exec() without Accepted, so they return before ds is
// written.
bool editForceCases(QWidget* owner, DataSet& ds, int gaiMode) {
    ForceCasesDialog dialog(owner, gaiMode, ds);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (dialog.mode() == ForceDialogMode::LimitState)
        ds.limitStateForces = dialog.limitStateResult();
    else
        ds.trialForces = dialog.trialResult();
    return true;
}

void installForceCasesDialog(MainWindow& window, ShellNotifier&) {
    // The callback can outlive the window. The QPointer then reads as null and the call does
    // nothing.
    const QPointer<MainWindow> w(&window);
    windowServices().showOtherForces = [w](int gaiMode) {
        if (w) editForceCases(w, data(), gaiMode);
    };
}

}  // namespace design
