/*
 * Shows the results of the water-level trial in a modal window, split into push wave and pull
 * wave: for each, a ranking grid for sliding, one for overturning and one for the bottom
 * reactions. load() reads the trial results file into data_ and the fill methods turn data_ into
 * grid cells, so load() has to run before the window is shown. The "+" or "-" text in column 0 of
 * a ranking grid is the state by which its groups of rows open and close. The report is made from
 * the same data_, with a rank count that a small dialog leaves in a static value.
 */
#include "design/trials/tsunami_results_window.h"
#include "platform/write_failure_reason.h"

#include "design/model/number_rule.h"
#include "design/results/results_window.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/shell_notifier.h"
#include "design/trials/trial_chart_windows.h"
#include "design/trials/tsunami_trial_report.h"
#include "design/trials/tsunami_trial_view.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/focus_rules.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/number_boxes.h"
#include "design/widgets/view_grid.h"
#include "platform/files.h"
#include "platform/numtext.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace design {

namespace fs = std::filesystem;
using form::u;

namespace {

constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int kHeadingHeight = 500;
// rankGridClicked gives this height back to the rows it opens, so it has to stay the height that
// layOut gives to data rows.
constexpr int kRowHeight = 240;  // the grid's default row height

// Qt passes a frame's font on to its children, so the captions and grids inside the proportional
// frames set the fixed-pitch font again for themselves.
QFont gothic(bool proportional) {
    QFont f(proportional ? QStringLiteral("IPAPGothic") : QStringLiteral("IPAGothic"));
    f.setPointSizeF(9);
    return f;
}

// Shape, widths and headings of a grid; drawing stays suspended until the caller resumes it.
void layOut(ViewGrid* g, int rows, const std::array<int, kTrialGridColumns>& widths,
            const std::array<std::string, kTrialGridColumns>& headings) {
    // The old cells go before the new shape is set, so a second filling keeps nothing of the
    // first. Every row gets its full height here; fillRankGrid closes the detail rows afterwards.
    // A caller that leaves out the final setRedraw(true) leaves the grid suspended.
    g->setRedraw(false);
    g->clearCells();
    g->setRows(rows);
    g->setColumns(kTrialGridColumns);
    g->setFixedRows(1);
    g->setFixedColumns(0);
    for (int r = 0; r < rows; ++r) g->setRowHeight(r, r == 0 ? kHeadingHeight : kRowHeight);
    for (int c = 0; c < kTrialGridColumns; ++c) {
        g->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
        g->setText(0, c, u(headings[static_cast<std::size_t>(c)]));
        g->setFixedAlignment(c, kCentre);
    }
    g->setColumnAlignment(0, kCentre);
}

}  // namespace

QPixmap TsunamiResultsWindow::markImage(bool plus) {
    QPixmap p(16, 15);
    p.fill(Qt::white);
    QPainter painter(&p);
    painter.setPen(QColor(128, 128, 128));
    // With a pen one pixel wide the box covers pixels 3 to 11 both ways, so its centre is pixel 7;
    // both strokes run from 5 to 9 through that centre.
    painter.drawRect(3, 3, 8, 8);
    painter.setPen(Qt::black);
    painter.drawLine(5, 7, 9, 7);
    if (plus) painter.drawLine(7, 5, 7, 9);
    return p;
}

TsunamiResultsWindow::TsunamiResultsWindow(QWidget* owner, DataSet& ds, ShellNotifier& notifier,
                                           std::string checkRatioName)
    : QDialog(owner), ds_(ds), notifier_(notifier), checkRatioName_(std::move(checkRatioName)) {
    setObjectName("FrmTuWtlRes");
    setWindowTitle(u("水位トライアル計算結果"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(px(13305), px(8865));
    setFont(gothic(false));
    for (int i = 0; i < 2; ++i) {
        const int x = i == 0 ? 120 : 6720;
        QGroupBox* f1 = form::frame(this, form::controlName("Frame1", i).toStdString(),
                                    i == 0 ? "押し波時" : "引き波時", x, 120, 6495, 5355);
        f1->setFont(gothic(true));
        for (int c = 0; c < 2; ++c) {
            // The grid number packs wave and check together: 0 and 1 are sliding and overturning
            // of the push wave, 2 and 3 those of the pull wave. fillRankGrid unpacks it with d / 2
            // and d % 2, so 3 gives wave 1, check 1; both places must change together.
            const int d = 2 * i + c;
            QLabel* l = form::label(f1, form::controlName("Label1", d).toStdString(), c == 0 ? "[滑 動]" : "[転 倒]",
                                    240, c == 0 ? 300 : 2820);
            l->setFont(gothic(false));
            auto* g = new ViewGrid(f1);
            g->setObjectName(form::controlName("FGrid", d));
            g->setFont(gothic(false));
            g->setGeometry(form::pxRect(120, c == 0 ? 480 : 3000, 6285, 2235));
            // The caption at its own font, standing on its grid rather than under it.
            l->adjustSize();
            l->move(l->x(), std::min(l->y(), g->y() - l->height()));
            // d is captured by value because it is gone once the loop moves on, while the handler
            // runs for as long as the grid lives.
            connect(g, &QTableView::clicked, this,
                    [this, d](const QModelIndex& index) { rankGridClicked(d, index.row(), index.column()); });
            fGrid_[static_cast<std::size_t>(d)] = g;
        }
        QGroupBox* f2 = form::frame(this, form::controlName("Frame2", i).toStdString(),
                                    i == 0 ? "押し波時－底面反力" : "引き波時－底面反力", x, 5580, 6495, 2475);
        f2->setFont(gothic(true));
        auto* h = new ViewGrid(f2);
        h->setObjectName(form::controlName("FGridH", i));
        h->setFont(gothic(false));
        h->setGeometry(form::pxRect(120, 300, 6255, 2055));
        fGridH_[static_cast<std::size_t>(i)] = h;
    }
    command4_ = form::commandButton(this, "Command4", "結果グラフ", 5460, 8220, 1155, 495);
    command4_->hide();
    command4_->setEnabled(false);
    command3_ = form::commandButton(this, "Command3", "帳票作成", 7560, 8220, 1155, 495);
    command1_ = form::commandButton(this, "Command1", "結果詳細ファイルの表示", 9120, 8220, 2355, 495);
    command2_ = form::commandButton(this, "Command2", "閉じる", 11880, 8220, 1035, 495);
    for (QPushButton* b : {command1_, command2_}) b->setFont(gothic(true));
    connect(command3_, &QPushButton::clicked, this, [this] { makeReport(); });
    connect(command1_, &QPushButton::clicked, this, [this] { showDetailFile(); });
    connect(command2_, &QPushButton::clicked, this, &QDialog::accept);
    connect(command4_, &QPushButton::clicked, this, [this] {
        FactorChartWindow chart(this, ds_, notifier_);
        chart.exec();
    });
}

// The trial results file and the detail CSV are both named from this stem, so the grids and the
// file opened by Command1 belong to the same data name.
std::string TsunamiResultsWindow::stem() const {
    const WorkingValues& w = ds_.working;
    return outputFileStem(w.DataName, w.DataPathStem, w.ProgramFolder);
}

void TsunamiResultsWindow::load() {
    // Results of an earlier load are dropped before reading. The grids are filled after every
    // status, so they get their headings and shape even when the file is missing.
    clearTrialResults(data_);
    switch (readTrialResultsFile(stem(), data_)) {
    case TrialFileStatus::Ok: break;
    case TrialFileStatus::Missing: notifier_.show(std::string(kAppTitle), std::string(kTrialFileMissingText)); break;
    case TrialFileStatus::Damaged:
        notifier_.show(std::string(kAppTitle), std::string(kTrialFileDamagedText), platform::Buttons::Ok,
                       platform::Icon::Error);
        break;
    }
    fillTrialResultGrids();
}

void TsunamiResultsWindow::fillTrialResultGrids() {
    for (int d = 0; d < 4; ++d) fillRankGrid(d);
    for (int i = 0; i < 2; ++i) fillBottomGrid(i);
}

void TsunamiResultsWindow::fillRankGrid(int d) {
    ViewGrid* g = rankGrid(d);
    const int method = ds_.conditions.CalculationMethod;
    layOut(g, trialRankGridRows(data_.checkPointCount), trialRankColumnWidths(data_.version),
           trialRankHeadings(d, method, checkRatioName_));
    const std::array<double, 2> thresholds = trialRankThresholds(d, method, ds_.safetyFactors);
    const QColor grey(242, 242, 242);
    // The row counter runs on across the check points. With lists of 3 and 2 ranks the first takes
    // rows 1 to 3 and the second rows 4 and 5; an empty list takes no row at all.
    int row = 1;
    for (int k = 0; k < data_.checkPointCount; ++k) {
        const TrialRankList& list = data_.list(d / 2, k, d % 2);
        const std::string label = trialCheckPointLabel(k, ds_.report.checkPointNotation);
        for (int r = 0; r < list.count; ++r, ++row) {
            if (r == 0) {
                // The text marks this row as the head of its group, and rankGridClicked finds
                // heads and group ends by it; the picture is what stands for it on screen. The
                // cell texts are therefore written from column 1 on, and column 0 of the detail
                // rows must stay empty.
                g->setText(row, 0, QStringLiteral("+"));
                for (int c = 0; c < kTrialGridColumns; ++c) g->setBackColor(row, c, grey);
                g->setPicture(row, 0, markImage(true));
                g->setCellAlignment(row, 0, kCentre);
            }
            const auto cells = trialRankCells(list.rows[static_cast<std::size_t>(r)], label, thresholds, method);
            for (int c = 1; c < kTrialGridColumns; ++c) putGridText(g, row, c, cells[static_cast<std::size_t>(c)]);
            // Ranks after the first start closed, at height 0, which matches the "+" on their head
            // row.
            if (r >= 1) g->setRowHeight(row, 0);
        }
    }
    g->setRedraw(true);
}

void TsunamiResultsWindow::fillBottomGrid(int i) {
    ViewGrid* g = bottomGrid(i);
    // One heading row and 20 data rows, whatever the list holds; rows past list.count stay blank.
    layOut(g, 21, kTrialBottomColumnWidths, kTrialBottomHeadings);
    const TrialBottomReactionList& list = data_.bottom[static_cast<std::size_t>(i)];
    // The grid has 20 data rows, as many as the reader takes.
    for (int r = 0; r < std::min<int>(list.count, 20); ++r) {
        const auto cells = trialBottomCells(list.rows[static_cast<std::size_t>(r)]);
        for (int c = 1; c < kTrialGridColumns; ++c) putGridText(g, r + 1, c, cells[static_cast<std::size_t>(c)]);
    }
    g->setRedraw(true);
}

void TsunamiResultsWindow::rankGridClicked(int d, int row, int column) {
    ViewGrid* g = rankGrid(d);
    // Only a marked cell in column 0 reacts. The heading row has text there too, so it is ruled
    // out by its number.
    if (row < 1 || column != 0 || g->text(row, 0).isEmpty()) return;
    int head = row;
    while (g->text(head, 0).isEmpty() && head > 0) --head;
    const bool opening = g->text(head, 0) != QLatin1String("-");
    g->setText(head, 0, opening ? QStringLiteral("-") : QStringLiteral("+"));
    g->setPicture(head, 0, markImage(!opening));
    g->setCellAlignment(head, 0, kCentre);
    const int first = head + 1;
    if (first >= g->rows()) return;
    // The first row below the head decides for the whole group: at height 0 the group opens,
    // otherwise it closes. With heads in rows 1 and 4, a click on row 1 changes rows 2 and 3 and
    // stops at the mark in row 4; the last group runs to the end of the grid.
    const int height = g->rowHeight(first) != 0 ? 0 : kRowHeight;
    for (int r = first; r < g->rows(); ++r) {
        if (r > first && !g->text(r, 0).isEmpty()) break;
        g->setRowHeight(r, height);
    }
}

void TsunamiResultsWindow::showDetailFile() {
    // The name is matched without regard to case, so a file written with other capitals is still
    // found on a case-sensitive file system.
    const fs::path file = platform::resolvePathNoCase(fs::path(stem() + "_TUTRL.CSV"));
    if (!platform::regularFileNoCase(file)) {
        notifier_.show(std::string(kAppTitle),
                       "津波時 水位トライアル結果詳細ファイルが見つかりません。\n計算を実行して下さい。");
        return;
    }
    if (!notifier_.openDocument(file.string()))
        notifier_.show(std::string(kAppTitle), "csvファイルに関連づけられたアプリケーションが見つかりません",
                       platform::Buttons::Ok, platform::Icon::Warning);
}

void TsunamiResultsWindow::makeReport() {
    {
        // The inner block destroys the dialog before the report work begins.
        TrialRankDialog rank(this);
        rank.exec();
    }
    // The count is taken from the static value and not from the result of exec(): closing the
    // dialog without OK leaves the count confirmed last, 0 at first, and the report is still made.
    // It must be set before trialReportInputs reads data_.
    data_.reportRankCount = TrialRankDialog::confirmedRank();
    const fs::path folder = ds_.working.ProgramFolder;
    // The bitmap is drawn only when no chart file is named yet, and before the report inputs are
    // gathered from ds_.
    if (ds_.working.WaterLevelChartFile.empty()) makeWaterLevelBitmap(this, ds_, notifier_, folder);
    const TrialReport report = trialReport(trialReportInputs(data_, ds_, checkRatioName_));
    // An empty path means that everything was written; otherwise it names the file that failed,
    // for the message.
    const fs::path failed = writeTrialReport(folder, ds_.working.PageNumberTable[24], report);
    if (!failed.empty()) {
        notifier_.show(std::string(kAppTitle),
                       platform::withWriteFailureReason("ファイル[" + failed.string() + "]を作成できません。", failed),
                       platform::Buttons::Ok, platform::Icon::Error);
        return;
    }
    notifier_.show(std::string(kAppTitle), "帳票作成 終了");
}

// ---- The rank dialog -----------------------------------------------------------------------

int16_t& TrialRankDialog::confirmedRank() {
    // One value for the whole run of the program, outliving each dialog. It is returned by
    // reference so that the OK handler can write it.
    static int16_t rank = 0;
    return rank;
}

TrialRankDialog::TrialRankDialog(QWidget* owner) : QDialog(owner) {
    setObjectName("FrmTuWtlResRank");
    setWindowTitle(u("水位トライアル結果帳票"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(px(3480), px(1290));
    QLabel* caption = form::label(this, "Label1", "印字する上位ランク数", 120, 360, 1755, 195);
    // The caption as wide and high as its text needs, up to the box beside it.
    caption->resize(std::max(caption->width(), caption->sizeHint().width()),
                    std::max(caption->height(), caption->sizeHint().height()));
    txtRank_ = form::lineEdit(this, "TxtRank", 2100, 300, 495, 270);
    // The box starts at 1 each time, not at the count confirmed last.
    txtRank_->setText(QStringLiteral("1"));
    // The box shows once left the whole number it stands for, and takes only one of the 0 to 20
    // ranks that a report prints.
    numberRule(txtRank_, numberTextIn("0"));
    numberBounds(txtRank_, 0, kTrialReportRankLimit);
    command1_ = form::commandButton(this, "Command1", "OK", 2400, 720, 795, 375);
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, [this] {
        if (!readyToAct(this)) return;
        // Rows beyond 20 do not exist in a list; a count outside 0 to 20 is taken to its end.
        const long long n = platform::roundHalfEven(boxNumber(txtRank_));
        // Halves have been rounded to the even number, so 2.5 gives 2 and 3.5 gives 4. Clamping
        // comes before the cast, so a huge entry cannot overflow the 16-bit value.
        confirmedRank() = static_cast<int16_t>(std::clamp<long long>(n, 0, kTrialReportRankLimit));
        accept();
    });
}

void showTsunamiResultsWindow(QWidget* owner, DataSet& ds, ShellNotifier& notifier, const std::string& checkRatioName) {
    TsunamiResultsWindow window(owner, ds, notifier, checkRatioName);
    // Loading comes before exec(), so a message about a missing or damaged file appears ahead of
    // the window, and the window opens with its grids filled.
    window.load();
    window.exec();
}

void installTsunamiResultsWindow(MainWindow& window, ShellNotifier& notifier) {
    // The service may be called after the main window is gone; the QPointer is then null and the
    // call does nothing. The notifier is held by plain reference and has to outlive the service.
    // The data set and the ratio name are fetched at each call, not at installation.
    const QPointer<MainWindow> w(&window);
    windowServices().showTsunamiTrialResults = [w, &notifier] {
        if (w) showTsunamiResultsWindow(w, data(), notifier, checkRatioName());
    };
}

}  // namespace design
