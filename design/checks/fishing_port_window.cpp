/*
 * Runs the dialog in which φ or N is set for each row of the eccentric load file and the resulting
 * F is shown. load must succeed before the dialog is executed: it reads the rows and charts,
 * computes every row and fills the grid. After that cellEdited recomputes one row at a time in
 * state_.checks, which the graph window and the page output read as well. Rows without a sound N
 * are shown blank and are kept out of both outputs. Grid row 0 is the heading, so grid row r
 * belongs to index r - 1 in the file rows and the check rows.
 */
#include "design/checks/fishing_port_window.h"

#include "design/checks/bishop_rlp.h"
#include "design/checks/bishop_rows.h"
#include "design/checks/fishing_port_page.h"
#include "design/model/number_rule.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/refusal_signal.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/numtext.h"

#include <QPointer>
#include <QPushButton>

#include <cmath>
#include <memory>

namespace design {

namespace fs = std::filesystem;
using form::Kind;
using form::u;
using platform::Buttons;
using platform::Icon;

namespace {

constexpr int kGridColumns = 7;
// Columns 0 to 3 are the case label, a hidden column, tanθ and |ε|. The heading and width tables
// in fillChartGrid follow the same order and must change together with these numbers.
constexpr int kPhiColumn = 4, kNColumn = 5, kFColumn = 6;

QString cell(double v, const char* pattern) { return u(platform::formatPattern(v, pattern)); }

}  // namespace

FishingPortWindow::FishingPortWindow(QWidget* owner, const DataSet& ds, platform::Notifier& notifier,
                                     fs::path programFolder, FishingPortState& state)
    : QDialog(owner), ds_(ds), notifier_(notifier), programFolder_(std::move(programFolder)), state_(state) {
    setObjectName("frmFishingPort");
    setWindowTitle(u("偏心傾斜荷重の検討 - 漁港基準1999年版"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(px(10110), px(5925));
    setFont(QFont(QStringLiteral("IPAPGothic"), 9));

    grid_ = new EditGrid(this);
    grid_->setObjectName("PGridG");
    form::place(grid_, 120, 180, 9855, 4395);
    const form::Form f(this, {
                                 {"cmdG", Kind::Button, "グラフチェック", 4500, 4800, 1620, 360},
                                 {"cmnMakePDT", Kind::Button, "帳票作成", 8880, 4740, 1005, 465},
                                 {"cmdClose", Kind::Button, "終了", 8880, 5280, 1005, 465},
                                 {"lblT_8", Kind::Label, "フォーカスのある行のグラフチェック", 240, 4860, 4140, 210},
                                 {"lblT_7", Kind::Label, "Ｎ値を求めるφを入力してください(通常の値より 5ﾟ大きい値)",
                                  240, 5460, 4830, 210},
                             });
    // The buttons are looked up by the names in the table above, so a renamed entry has to be
    // renamed here too.
    cmdG_ = f.button("cmdG");
    cmnMakePDT_ = f.button("cmnMakePDT");
    cmdClose_ = f.button("cmdClose");
    // Connected before load fills the grid; cellEdited checks row and column itself and ignores
    // whatever is not a φ or N cell of a data row.
    grid_->cellEdited = [this](int row, int column) { cellEdited(row, column); };
    connect(cmdG_, &QPushButton::clicked, this, [this] { graphCommand(); });
    connect(cmnMakePDT_, &QPushButton::clicked, this, [this] { makePageCommand(); });
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
}

RoundingSwitches FishingPortWindow::rounding() const { return ds_.report.RoundingSwitches; }

// The same entry the report page prints as its field 13, so the value used for F and the one on
// the page agree.
double FishingPortWindow::gammaA() const { return ds_.groundSections.sections[0].unitWeights[0][1]; }

void FishingPortWindow::cannotWrite(const fs::path& path) { showCannotWrite(notifier_, path); }

bool FishingPortWindow::load() {
    for (std::size_t t = 0; t < tideNames_.size(); ++t) tideNames_[t] = ds_.tideLevels.names[t];
    std::error_code ec;
    // With an error code the call does not throw, and a failure does not stop the loading; the
    // readers below are handed the folder explicitly.
    fs::current_path(programFolder_, ec);

    // The rows; a file that cannot be read whole is never written back.
    const EccentricLoadFileRead read = readEccentricLoadFile(programFolder_);
    if (read.status != EccentricLoadFileRead::Ok) {
        notifier_.show(std::string(kAppTitle), eccentricLoadReadMessage(read), Buttons::Ok, Icon::Error);
        return false;
    }
    file_ = read.file;
    // Has to come before computeChartRow below, which works from the φ already held in the check
    // row.
    takeChartColumns(state_.checks, file_);

    // The charts, until all four were read whole once.
    if (!state_.chartsLoaded) {
        // Read into a local and moved into the state only when whole, so a failed read leaves the
        // state as it was and the next opening tries again.
        ChartFilesRead charts = readChartFiles(programFolder_);
        if (!charts.whole) {
            notifier_.show(std::string(kAppTitle), charts.message, Buttons::Ok, Icon::Error);
            return false;
        }
        state_.charts = std::move(charts.table);
        state_.chartsLoaded = true;
    }

    // Every row; a V or B of 0 closes the window after its box.
    const ChartRowInputs in{&state_.charts, gammaA(), rounding()};
    for (std::size_t i = 0; i < file_.rows.size(); ++i)
        if (const auto refused = computeChartRow(state_.checks[i], file_.rows[i], in)) {
            notifier_.show(std::string(kAppTitle), *refused, Buttons::Ok, Icon::None);
            return false;
        }
    fillChartGrid();
    // Rows without a sound N (a φ of the file far off the charts, an N of the file below 0)
    // open without φ, N and F, after their box.
    if (const auto refused = refusedRowLabels(); !refused.empty())
        notifier_.show(std::string(kAppTitle), chartRowRefusalText(refused), Buttons::Ok, Icon::None);
    return true;
}

std::string FishingPortWindow::rowLabel(int i) const {
    // i counts file rows from 0, one less than the grid row.
    const EccentricLoadRow& row = file_.rows[static_cast<std::size_t>(i)];
    return bishopGridLabel(ds_, row.tideIndex(), row.caseCode());
}

std::vector<std::string> FishingPortWindow::refusedRowLabels() const {
    std::vector<std::string> labels;
    // Labels come out in file order. The second bound keeps the index inside the check table.
    for (std::size_t i = 0; i < file_.rows.size() && i < state_.checks.size(); ++i)
        if (chartRowRefused(state_.checks[i])) labels.push_back(rowLabel(static_cast<int>(i)));
    return labels;
}

// φ, N and F of grid row r from its check row: none for a row without a sound N.
void FishingPortWindow::showRowValues(int r) {
    const ChartCheckRow& c = state_.checks[static_cast<std::size_t>(r - 1)];
    const bool refused = chartRowRefused(c);
    grid_->setText(r, kPhiColumn, refused ? QString() : cell(c.phi, "0.0"));
    grid_->setText(r, kNColumn, refused ? QString() : cell(c.n, "0.00"));
    grid_->setText(r, kFColumn, refused ? QString() : cell(c.f, "0.000"));
}

void FishingPortWindow::fillChartGrid() {
    EditGrid& g = *grid_;
    const int n = static_cast<int>(file_.rows.size());
    // Redrawing stays off until all rows are in; the matching call at the end must be reached, so
    // a return added in between would have to switch it on again.
    g.setRedraw(false);
    g.clear();
    g.setColumnCount(kGridColumns);
    g.setRowCount(n + 1);
    g.setFixedRows(1);
    // The label, the hidden column, tanθ and |ε| are fixed, which leaves φ at index 4 as the first
    // free column.
    g.setFixedColumns(4);
    const char* heads[kGridColumns] = {"", "", "tanθ", "|ε|", "φ", "N", "F"};
    for (int c = 0; c < kGridColumns; ++c) g.setText(0, c, u(heads[c]));
    g.setNumberPattern(kPhiColumn, "0.0");
    g.setNumberPattern(kNColumn, "0.00");
    // F follows from the row; it is shown, never typed.
    g.setColumnLocked(kFColumn, true);
    // The case labels at this grid's larger font: 240 twips more than the Bishop grids'.
    const int widths[kGridColumns] = {kBishopLabelColumnTwips + 240, 0, 1140, 1140, 1140, 1140, 1140};
    for (int c = 0; c < kGridColumns; ++c) {
        g.setColumnWidthTwips(c, widths[c]);
        if (c >= 2) g.setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    g.setColumnShown(1, false);
    g.setHeadingAlignment(Qt::AlignCenter);
    g.setRowHeightTwips(0, 360);
    g.setDataRowHeightTwips(250);
    for (int i = 0; i < n; ++i) {
        const EccentricLoadRow& row = file_.rows[static_cast<std::size_t>(i)];
        const ChartCheckRow& c = state_.checks[static_cast<std::size_t>(i)];
        // A number that is not of ordinary size leaves its cell empty instead of filling it with
        // digits.
        const auto shown = [](double v, const char* pattern) {
            return platform::ordinarySize(v) ? cell(v, pattern) : QString();
        };
        const QString fields = u(bishopGridLabel(ds_, row.tideIndex(), row.caseCode())) + "\t\t" +
                               shown(c.tanTheta, "0.000") + "\t" + shown(c.absEpsilon, "0.000");
        // The trailing tabs stand for empty φ, N and F cells, so showRowValues has to come after
        // this line to fill them.
        g.setRowText(i + 1, fields + "\t\t\t");
        showRowValues(i + 1);
    }
    // Measures the labels in column 0, so it has to wait until the row texts are set.
    g.fitRowHeightsToColumn(0);
    g.setRedraw(true);
}

void FishingPortWindow::cellEdited(int r, int c) {
    const int i = r - 1;
    // The heading gives i = -1 and is dropped here, before the index is used on the check rows.
    if (i < 0 || i >= static_cast<int>(file_.rows.size())) return;
    if (c != kPhiColumn && c != kNColumn) return;
    ChartCheckRow& row = state_.checks[static_cast<std::size_t>(i)];
    // A full copy, because the calculations below change more than the typed value; a refusal puts
    // all of it back.
    const ChartCheckRow held = row;
    const auto& loads = file_.rows[static_cast<std::size_t>(i)].columns;
    const QString typed = grid_->text(r, c);
    const double value = controlNumber(typed.toStdString());
    if (c == kPhiColumn) {
        row.phi = value;
        // A new φ means a new reading of N from the charts, which must be done before
        // computeBearing turns N into F.
        computeRowN(row, state_.charts, 1, rounding());
    } else {
        // A typed N replaces the chart reading; φ is left as it was.
        row.n = value;
    }
    // Needed on both paths, since F depends on N whether it was read or typed. V and B come from
    // the file row and cannot be changed in this window.
    computeBearing(row, loads[kEclV], loads[kEclB], gammaA(), rounding());
    const bool refused = chartRowRefused(row);
    grid_->setRedraw(false);
    if (refused) {
        // A value that gives no sound N is not taken: the row shows again what it held, with
        // the refusal's signal and the window's box.
        row = held;
        showRowValues(r);
    } else {
        // Only the other input cell is refreshed here; the edited cell keeps what the grid already
        // shows.
        if (c == kPhiColumn) grid_->setText(r, kNColumn, cell(row.n, "0.00"));
        // A row mended by its N shows its φ again (a refused row showed none).
        if (c == kNColumn) grid_->setText(r, kPhiColumn, cell(row.phi, "0.0"));
        grid_->setText(r, kFColumn, cell(row.f, "0.000"));
    }
    grid_->setRedraw(true);
    grid_->setCurrentCell(r, c);  // also after Enter, which would move down
    if (refused) {
        // The refusal gets the typed text, because the cell has gone back to the held value by
        // now. The box comes last, after the row is restored and redrawing is on.
        grid_->refuse(r, c, typed);
        notifier_.show(std::string(kAppTitle), chartRowRefusalText({rowLabel(i)}), Buttons::Ok, Icon::None);
    }
}

std::unique_ptr<FishingPortGraphWindow> FishingPortWindow::graphWindowOfCurrentRow() {
    const int i = grid_->currentIndex().row() - 1;
    // With no current cell, or with the heading current, there is no row to show and the command
    // ends without a box.
    if (i < 0 || i >= static_cast<int>(file_.rows.size())) return nullptr;
    // The row is remembered even if one of the checks below refuses it; tide, pattern and section
    // are set only once the graph window will be created.
    state_.selection.row = i;
    const ChartCheckRow& row = state_.checks[static_cast<std::size_t>(i)];
    // A φ of 0 means N was not read from a chart, so there is no chart to show. This test comes
    // first and has its own message.
    if (row.phi == 0) {
        notifier_.show("偏心傾斜荷重", "φ = 0 時のグラフチェックは無効です", Buttons::Ok, Icon::None);
        return nullptr;
    }
    if (chartRowRefused(row)) {
        notifier_.show(std::string(kAppTitle), chartRowRefusalText({rowLabel(i)}), Buttons::Ok, Icon::None);
        return nullptr;
    }
    const EccentricLoadRow& loads = file_.rows[static_cast<std::size_t>(i)];
    state_.selection.tide = loads.tideIndex();
    state_.selection.pattern = loads.caseCode();
    state_.selection.section = loads.section();
    // The window has this dialog as parent but is owned by the returned pointer. Deleting it
    // detaches it from the parent, so it is not deleted twice.
    return std::make_unique<FishingPortGraphWindow>(this, state_, tideNames_);
}

void FishingPortWindow::graphCommand() {
    if (!readyToAct(this)) return;
    // The graph window is modal and is destroyed as soon as it closes; a null pointer means the
    // reason, if any, has already been shown.
    if (auto w = graphWindowOfCurrentRow()) w->exec();
}

void FishingPortWindow::makePageCommand() {
    if (!readyToAct(this)) return;
    // A row without a sound N has nothing to report: no page, and VEXHSK.DAT stays as it is.
    if (const auto refused = refusedRowLabels(); !refused.empty()) {
        notifier_.show(std::string(kAppTitle), chartRowRefusalText(refused), Buttons::Ok, Icon::None);
        return;
    }
    std::error_code ec;
    fs::current_path(programFolder_, ec);
    // The data file is written before the page, and a failure ends the command with no page made.
    // If the page then fails, the data file already holds the new φ and N values.
    if (!writeEccentricLoadFile(programFolder_, withChartColumns(file_, state_.checks),
                                EccentricLoadRewrite::FishingPort))
        return cannotWrite(platform::resolveNoCase(programFolder_, "VEXHSK.DAT"));
    // Holds references to this window's members rather than copies, so it is meant for use within
    // this call only.
    const FishingPortPageData data{file_, state_.checks, state_.charts, tideNames_, ds_};
    // The returned path names whichever of the two files failed, and the box shows that one.
    if (const auto failed = writeFishingPortPage(programFolder_, ds_.working.PageNumberTable[20], data))
        return cannotWrite(*failed);
    notifier_.show(std::string(kAppTitle), "帳票作成終了", Buttons::Ok, Icon::None);
}

void showFishingPortWindow(QWidget* owner, const DataSet& ds, platform::Notifier& notifier,
                           const fs::path& programFolder, FishingPortState& state) {
    FishingPortWindow window(owner, ds, notifier, programFolder, state);
    // When load returns false it has already shown its reason, and the dialog never appears.
    if (window.load()) window.exec();
}

void installFishingPortWindow(MainWindow& window, ShellNotifier& notifier) {
    // Becomes null when the main window is destroyed, which turns a late call of the service into
    // a no-op. The notifier is captured by plain reference and has to outlive the service.
    const QPointer<MainWindow> w(&window);
    // The charts and the rows' chart values stay for as long as the main window lives.
    auto state = std::make_shared<FishingPortState>();
    windowServices().showFishingPort = [w, &notifier, state] {
        // The data set and the program folder are fetched at each opening, while the state is
        // shared between openings, so the charts need not be read again.
        if (w) showFishingPortWindow(w, data(), notifier, w->programFolder(), *state);
    };
}

}  // namespace design
