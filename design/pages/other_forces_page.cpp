/*
 * Shows the other-force rows of 24 load cases in editable grids, two on each of twelve tabs, and
 * writes the edited cells back. A fill rebuilds every grid from the data set and then titles and
 * locks it by its case; a store commits the open edit of each grid and lets storeForceRows rewrite
 * the rows and their count. The case number c = 2 * tab + direction picks the frame, the grid and
 * the rows alike. Edits live only in the grids until the store, so a fill that comes first
 * discards them. Resizing the first tab's frame lays out all twelve.
 */
#include "design/pages/other_forces_page.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QTabWidget>

#include <algorithm>
#include <span>

#include "design/pages/check_points.h"
#include "design/pages/other_forces.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/form_kit.h"

namespace design {

using form::u;

namespace {

constexpr const char* kNote =
    "※ 入力した外力毎に、検討点で「考慮する or しない」の設定を行って下さい。（グリッドの最終列で設定）";
constexpr int kHeadingHeight = 450, kRowHeight = 270;

// Only the value 1 counts as on; a 0 or a 2 leaves the case off.
bool caseOn(const DataSet& ds, int c) {
    return ds.activeCases.caseSwitch[caseTide(c)][caseAction(c)][caseDirection(c)] == 1;
}

}  // namespace

OtherForcesPage::OtherForcesPage(QTabWidget* tabs, const std::array<QFrame*, 12>& frames, DataSet& ds,
                                 ShellNotifier& notifier, QLabel* hintPanel)
    : QObject(tabs), ds_(ds), notifier_(notifier), hint_(hintPanel), frames_(frames) {
    for (int k = 0; k < 12; ++k) {
        QFrame* f = frames[static_cast<std::size_t>(k)];
        // Must run before the note is made below, or the new note would be deleted with the old
        // labels. Labels deeper in the frame stay.
        for (QLabel* l : f->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) delete l;
        for (int d = 0; d < 2; ++d) {
            // Tab 4, for example, holds cases 8 and 9.
            const int c = 2 * k + d;
            QGroupBox* box = form::frame(f, form::controlName("fra_gm9", c).toStdString(), "", 0, 0, 100, 100);
            auto* grid = new EditGrid(box);
            grid->setObjectName(form::controlName("Pflg_gm9", c));
            gridFrames_[static_cast<std::size_t>(c)] = box;
            grids_[static_cast<std::size_t>(c)] = grid;
        }
        notes_[static_cast<std::size_t>(k)] =
            form::label(f, form::controlName("Lbl_tgai", k).toStdString(), kNote, 60, 0, 0, 0);
    }
    // Gives the boxes, grids and notes their first real geometry, since they are made with
    // placeholder sizes and layoutSource is not set yet.
    applyLayout(frameLayout(kInitialWidthPixels * kTwipsPerPixel, kInitialHeightPixels * kTwipsPerPixel)->otherForces);
    frames_[0]->installEventFilter(this);
}

bool OtherForcesPage::eventFilter(QObject* watched, QEvent* event) {
    // applyLayout resizes frames_[0] itself, which can bring another Resize here before it
    // returns; laying_ stops that recursion.
    if (watched == frames_[0] && event->type() == QEvent::Resize && layoutSource && !laying_) {
        laying_ = true;
        applyLayout(layoutSource());
        laying_ = false;
    }
    return QObject::eventFilter(watched, event);
}

void OtherForcesPage::applyLayout(const OtherForcesLayout& l) {
    for (int k = 0; k < 12; ++k) {
        QFrame* f = frames_[static_cast<std::size_t>(k)];
        // The frame keeps its position and takes only its size from the layout.
        f->setGeometry(f->x(), f->y(), px(l.subTabFrame.width), px(l.subTabFrame.height));
        for (int d = 0; d < 2; ++d) {
            const int c = 2 * k + d;
            gridFrames_[static_cast<std::size_t>(c)]->setGeometry(
                form::pxRect(d == 0 ? l.upperGridFrame : l.lowerGridFrame));
            grids_[static_cast<std::size_t>(c)]->setGeometry(form::pxRect(150, 240, l.grid.width, l.grid.height));
        }
        QLabel* note = notes_[static_cast<std::size_t>(k)];
        // The note was made with zero width and height, so it is sized to its text before it is
        // placed.
        note->adjustSize();
        note->move(px(60), px(l.noteTop));
    }
}

// ---------------------------------------------------------------------------------------
// Fill

void buildForceGrid(EditGrid& g, const ForceGridLayout& l, QWidget* hint, const std::vector<std::string>& rows) {
    const int first = static_cast<int>(l.columns.size());
    g.setRedraw(false);
    g.clear();
    g.setRowCount(l.dataRows + 1);
    // With 14 leading columns and 2 check points the grid has 16 columns, and the first switch is
    // column 14.
    g.setColumnCount(first + l.switchColumns);
    g.setFixedRows(1);
    g.setFixedColumns(1);
    for (int col = 0; col < first; ++col) {
        const ForceColumn& fc = l.columns[static_cast<std::size_t>(col)];
        g.setText(0, col, u(fc.heading));
        g.setColumnWidthTwips(col, fc.width);
        g.setColumnHint(col, u(fc.hint));
        if (*fc.pattern) g.setNumberPattern(col, u(fc.pattern));
        // Every column but the number, the name and the two switches holds numbers.
        g.setNumberColumn(col, col >= 2 && col != 6 && col != 7);
    }
    // The lists, number columns and lock rule go by fixed column numbers, so each layout passed in
    // must keep the lists at 6 and 7 and MV and MH at 8 and 9. The first item of each list is also
    // what a newly begun row receives, so the order matters.
    g.setChoiceColumn(6, u(std::string(kOrdinaryForce) + "|" + std::string(kPassiveResistance)));
    g.setChoiceColumn(7, u(std::string(kMomentsComputed) + "|" + std::string(kMomentsEntered)));
    for (int j = 0; j < l.switchColumns; ++j) {
        const int col = first + j;
        // A switch column at or past `labelled` exists but has an empty heading.
        g.setText(0, col, j < l.labelled ? u(checkPointColumnLabel(j, l.notation)) : QString());
        g.setColumnWidthTwips(col, kCheckPointColumnWidth);
        // A switch shows what the store takes: halves to the even neighbour.
        g.setNumberPattern(col, "0", EditGrid::PatternTies::WholeToEven);
        g.setColumnHint(col, u(kCheckPointColumnHint));
    }
    g.setColumnAlignment(0, Qt::AlignCenter);
    g.setColumnAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    g.setRowHeightTwips(0, l.headingHeight);
    g.setDataRowHeightTwips(kRowHeight);
    for (int col : {8, 9}) g.addLockRule(col, 7, u(kMomentsComputed));
    // A row begun by the user is an ordinary force with computed moments: its MV and MH are
    // locked from the start, so that no moment is typed into a row that would not keep it.
    g.setRowsBeginWithFirstItems(true);
    g.setHintTarget(hint);
    g.setHintsShown(true);
    g.setRowNumbering(true);
    // Row 0 is the heading, so text j goes to row j + 1; texts beyond the last grid row are left
    // out.
    for (std::size_t j = 0; j < rows.size() && static_cast<int>(j) + 1 < g.rowCount(); ++j)
        g.setRowText(static_cast<int>(j) + 1, u(rows[j]));
    g.setRedraw(true);
}

void OtherForcesPage::build(int c) {
    EditGrid& g = *grids_[static_cast<std::size_t>(c)];
    const int checkPoints = std::clamp<int>(ds_.checkPoints.CheckPointCount, 0, kCheckPointsUsed);
    const int16_t count = ds_.otherForces.rowCounts[static_cast<std::size_t>(c)];
    const auto& rows = ds_.otherForces.rows[static_cast<std::size_t>(c)];
    ForceGridLayout layout;
    layout.columns = forceColumns();
    layout.switchColumns = layout.labelled = checkPoints;
    layout.notation = ds_.report.checkPointNotation;
    layout.headingHeight = kHeadingHeight;
    layout.dataRows = forceGridDataRows(count, static_cast<int>(rows.size()));
    buildForceGrid(g, layout, hint_, forceGridRows(rows, count, checkPoints));
    // The four factor columns accept input only when CalculationMethod is 1. This follows the
    // rebuild, which clears the grid.
    for (int col = 10; col <= 13; ++col) g.setColumnLocked(col, ds_.conditions.CalculationMethod != 1);
}

void OtherForcesPage::fill() {
    for (int c = 0; c < 24; ++c) build(c);
    for (int c = 0; c < 24; ++c) {
        const std::string& tide = ds_.tideLevels.names[static_cast<std::size_t>(caseTide(c))];
        QGroupBox* box = gridFrames_[static_cast<std::size_t>(c)];
        box->setTitle(u(forceFrameCaption(tide, c)));
        // A case that is off is still filled and later stored, so its rows survive; disabling and
        // locking only keep input out.
        const bool on = caseOn(ds_, c);
        box->setEnabled(on);
        grids_[static_cast<std::size_t>(c)]->setGridLocked(!on);
    }
}

// ---------------------------------------------------------------------------------------
// Store

void OtherForcesPage::store() {
    bool missing = false;
    const int checkPoints = std::clamp<int>(ds_.checkPoints.CheckPointCount, 0, kCheckPointsUsed);
    for (int c = 0; c < 24; ++c) {
        EditGrid& g = *grids_[static_cast<std::size_t>(c)];
        // Text still in an open editor must reach its cell before the cells are read.
        g.commitEdit();
        // The store reads what is shown, so a value of 1.23456 displayed as 1.235 is stored as
        // 1.235.
        auto cell = [&g](int r, int col) { return g.text(r, col).toStdString(); };
        // The rows the grid shows: a case of 21 rows has a 21st grid row, the others leave
        // the spare row alone.
        auto& all = ds_.otherForces.rows[static_cast<std::size_t>(c)];
        const int dataRows = std::clamp(g.rowCount() - 1, 0, static_cast<int>(all.size()));
        const std::span<OtherForceRow> rows(all.data(), static_cast<std::size_t>(dataRows));
        // The call stands left of || so that it runs for every grid; with `missing` first, the
        // grids after the first hit would not be stored.
        missing = storeForceRows(cell, dataRows, g.columnCount(), checkPoints, rows,
                                 ds_.otherForces.rowCounts[static_cast<std::size_t>(c)]) ||
                  missing;
    }
    // Asked after the loop, so several grids lacking a column give one message.
    if (missing)
        notifier_.show(std::string(kMissingColumnCaption), std::string(kMissingColumnText), platform::Buttons::Ok,
                       platform::Icon::Information);
}

// ---------------------------------------------------------------------------------------
// Installation

void installOtherForcesPage(MainWindow& window, ShellNotifier& notifier) {
    std::array<QFrame*, 12> frames{};
    for (int k = 0; k < 12; ++k) frames[static_cast<std::size_t>(k)] = window.subTabFrame(kPageOtherForces, k);
    // The tab widget owns the page. The QPointer turns null when the page is destroyed, and the
    // services below then do nothing.
    QPointer<OtherForcesPage> page = new OtherForcesPage(window.page(kPageOtherForces), frames, design::data(),
                                                         notifier, window.findChild<QLabel*>("stv_gm_panel1"));
    MainWindow* w = &window;
    page->layoutSource = [w] { return w->appliedLayout().otherForces; };
    PageServices& ps = pageServices();
    ps.fillOtherForcesPage = [page] {
        if (page) page->fill();
    };
    ps.storeOtherForcesPage = [page] {
        if (page) page->store();
    };
}

}  // namespace design
