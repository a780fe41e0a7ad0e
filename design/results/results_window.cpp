/*
 * Builds and runs the modal dialog that shows the results read from the result file, with one tab
 * per tide level and three grids on each. The constructor only creates the controls; load() then
 * reads the file, lays out the grids by what it holds, enables the tabs and buttons that have a
 * case and selects a first case on each, so it must succeed before the dialog is run. A case
 * button leads through selectResultCase to the headings, the check boxes and the grids, and a
 * check box refills the grids for the case remembered in selectedCaseCode_. Cell texts and colours
 * come from result_view.h. Places and sizes are in twips and are shifted by the tab page's offset
 * when set.
 */
#include "design/results/results_window.h"

#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/view_grid.h"
#include "platform/notifier.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace design {

namespace fs = std::filesystem;
using form::u;

namespace {

constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The controls' font: "ＭＳ Ｐゴシック" of the system, here its Debian stand-in.
QFont formFont(double points, bool bold) {
    QFont f(QStringLiteral("IPAPGothic"));
    // The sizes include fractions such as 11.25 points, which the integer setter cannot take.
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The position in this list is the case code: buildTab binds button j to selectResultCase(k, j).
const char* const kCaseButtonNames[kResultCaseCodes] = {"cmdYama", "cmdTani", "cmdSoto", "cmdUti", "cmdOsi", "cmdHiki"};

// The stability grid's columns: width and the texts of rows 1 and 2 ("*" in row 2: the
// required value, "安全率" or "許容" by the method).
struct StabilityColumn {
    int width;
    const char* row1;
    const char* row2;
};
// Without eccentricity only the first nine are used. Their widths add up to 8010 of the grid's
// 8400 twips, all twelve to 10590 of 10980, so a wider column needs a wider grid in
// layoutStabilityGrid. Equal neighbouring texts in row 1 are there to be merged into one heading.
const StabilityColumn kStabilityColumns[12] = {
    {570, "", "No"},
    {900, "検討点", "Ｘ座標"},
    {900, "検討点", "Ｙ座標"},
    {1260, "滑  動", "計算値"},
    {900, "滑  動", "*"},
    {660, "滑  動", "判定"},
    {1260, "転  倒", "計算値"},
    {900, "転  倒", "*"},
    {660, "転  倒", "判定"},
    {900, "転倒 (偏心量e)", "｜e｜"},
    {1020, "転倒 (偏心量e)", "B/6 or B/3"},
    {660, "転倒 (偏心量e)", "判定"},
};

// Places of the case buttons (left, top): beside grd1, or below it with the eccentricity
// columns.
const int kButtonsBeside[kResultCaseCodes][2] = {{9000, 720},   {10080, 720}, {9000, 1260},
                                                 {10080, 1260}, {9000, 1800}, {10080, 1800}};
// The wide grid reaches from 300 to 11280 and would cover the places beside it, which start at
// 9000. It ends at 480 + 2160 = 2640, just above these.
const int kButtonsBelow[kResultCaseCodes][2] = {{9060, 2730},  {9060, 3210},  {10080, 2730},
                                                {10080, 3210}, {11100, 2730}, {11100, 3210}};

}  // namespace

// A cell with Keep retains the colour an earlier fill gave it; only its text changes.
void putGridText(ViewGrid* grid, int row, int column, const GridText& cell) {
    grid->setText(row, column, u(cell.text));
    if (cell.colour == CellColour::Keep) return;
    // Indexed by the value of CellColour, so the order must follow the enum. The first entry
    // stands for Keep and is not reached because of the return above.
    const QColor colours[] = {QColor(), QColor(0, 0, 0), QColor(0, 0, 255), QColor(255, 0, 0)};
    grid->setForeColor(row, column, colours[static_cast<int>(cell.colour)]);
}

ResultsWindow::ResultsWindow(QWidget* owner, const DataSet& ds, platform::Notifier& notifier, fs::path programFolder)
    : QDialog(owner),
      ds_(ds),
      notifier_(notifier),
      programFolder_(std::move(programFolder)),
      results_(std::make_unique<ResultCaseSet>()) {
    setObjectName("frmDispResult");
    setWindowTitle(u("Morvane 安定計算結果"));
    // With CustomizeWindowHint the title bar gets only what is named here: the title and the close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(px(12495), px(7185));
    setFont(formFont(9, false));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab");
    tabs_->setGeometry(form::pxRect(120, 120, 12270, 6285));
    for (int k = 0; k < kResultTides; ++k) {
        // The caption stays empty until load() sets it. The page must be added before buildTab,
        // which fetches it by its index.
        tabs_->addTab(new QWidget, QString());
        buildTab(k);
    }
    cmdClose_ = form::commandButton(this, "cmdClose", "終  了", 10980, 6540, 1170, 510);
    // The default button of a dialog is pressed by the Enter key.
    cmdClose_->setDefault(true);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);
}

ResultsWindow::~ResultsWindow() = default;

// Creates the controls of tab k, mostly at 0, 0; subGamenHaiti places them later, once the results
// tell which layout applies. The page is their parent and deletes them.
void ResultsWindow::buildTab(int k) {
    QWidget* page = tabs_->widget(k);
    Tab& t = tabs4_[static_cast<std::size_t>(k)];
    auto grid = [&](const char* name) {
        auto* g = new ViewGrid(page);
        g->setObjectName(form::controlName(name, k));
        return g;
    };
    t.grd1 = grid("grd1");
    t.grd3 = grid("Grd3");
    t.grd2 = grid("grd2");
    // grd2 is created with two fixed rows and one fixed column.
    t.grd2->setRows(2);
    t.grd2->setColumns(1);
    t.grd2->setFixedRows(2);
    t.grd2->setFixedColumns(1);
    t.lblT = form::label(page, form::controlName("lblT", k).toStdString(), "", 0, 0, 3270, 255);
    t.lblT->setFont(formFont(k == 1 ? 11.25 : 10.5, true));
    t.lblTT = form::label(page, form::controlName("lblTT", k).toStdString(), "", 0, 0, 5325, 255);
    t.lblTT->setFont(formFont(9, true));
    t.lblAnk = form::label(page, form::controlName("Lbl_Ank", k).toStdString(),
                           "※滑動・転倒の（）内の数値は、アンカー張力を考慮する前の値です。", 0, 0, 5295, 195);
    QPalette blue = t.lblAnk->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    t.lblAnk->setPalette(blue);
    t.lblAnk->hide();
    // This place does not depend on the results, so it is set once here. The page offset is not
    // measured yet; applyPlaces corrects the position when the window is shown.
    placeOnTab(t.lblAnk, 5700, 3420, 5295, 195);
    t.chkZan = form::checkBox(page, form::controlName("Chk_Zan", k).toStdString(), "暫定裏込結果", 0, 0, 1635, 195);
    t.chkSnk =
        form::checkBox(page, form::controlName("Chk_Snk", k).toStdString(), "セルラー抜け出し結果", 0, 0, 2055, 195);
    // The signal is clicked and not toggled: setChecked in the code does not emit it, so
    // unchecking a box from here starts no refill.
    connect(t.chkZan, &QCheckBox::clicked, this, [this, k] { checkBoxClicked(k, true); });
    connect(t.chkSnk, &QCheckBox::clicked, this, [this, k] { checkBoxClicked(k, false); });
    for (int j = 0; j < kResultCaseCodes; ++j) {
        QPushButton* b = form::commandButton(page, form::controlName(kCaseButtonNames[j], k).toStdString(),
                                             caseButtonCaption(j), 0, 0, 930, 405);
        // Stays disabled until enableResultTabs finds a case for this tide and code.
        b->setEnabled(false);
        connect(b, &QPushButton::clicked, this, [this, k, j] { selectResultCase(k, j); });
        t.caseButtons[static_cast<std::size_t>(j)] = b;
    }
}

// Places on a tab count from the tab control's corner, over its tab row; the page of a
// QTabWidget starts below that row, so the places move up by the page's offset.
void ResultsWindow::placeOnTab(QWidget* widget, int x, int y, int w, int h) {
    // The place is kept without the offset, so that applyPlaces can work it out again from the
    // layout's numbers. A second call for the same widget replaces the first.
    places_[widget] = TwipRect{x, y, w, h};
    widget->setGeometry(form::pxRect(x, y, w, h).translated(-pageOffset_));
}

void ResultsWindow::applyPlaces() {
    for (const auto& [widget, r] : places_) widget->setGeometry(form::pxRect(r).translated(-pageOffset_));
}

void ResultsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The height of the tab row is settled only when the window is shown, so the offset is
    // measured here. One page serves for all, as they share the same area of the tab control.
    const QPoint offset = tabs_->widget(0)->mapTo(tabs_, QPoint(0, 0));
    // A later show with the same offset leaves the widgets where they are.
    if (offset != pageOffset_) {
        pageOffset_ = offset;
        applyPlaces();
    }
}

bool ResultsWindow::event(QEvent* event) {
    // The close button takes the focus each time the window becomes active.
    if (event->type() == QEvent::WindowActivate && cmdClose_) cmdClose_->setFocus();
    return QDialog::event(event);
}

// On false nothing has been laid out and the message has already been shown; the caller must not
// run the window. All tabs are laid out before enableResultTabs, because laying out clears grd1
// and the selection made there fills it.
bool ResultsWindow::load() {
    if (!subChk_kekka_in()) return false;
    for (int k = 0; k < kResultTides; ++k)
        tabs_->setTabText(k, u(tabCaption(ds_.tideLevels.names[static_cast<std::size_t>(k)], k)));
    for (int k = 0; k < kResultTides; ++k) subGamenHaiti(k);
    enableResultTabs();
    return true;
}

bool ResultsWindow::subChk_kekka_in() {
    std::error_code ec;
    // This changes the current directory of the whole process. The overload with an error code
    // does not throw when the folder cannot be entered; the reading below is given the folder
    // itself.
    fs::current_path(programFolder_, ec);
    *results_ = ResultCaseSet{};
    const ResultFileRead read = readResultFile(programFolder_);
    // The set was emptied before reading, so after a failure no cases of an earlier load remain.
    if (read.status != ResultFileRead::Ok) {
        notifier_.show(std::string(kAppTitle), resultFileMessage(read), platform::Buttons::Ok, platform::Icon::Error);
        return false;
    }
    *results_ = resultCasesOf(read.file);
    return true;
}

void ResultsWindow::subGamenHaiti(int tab) {
    const Tab& t = at(tab);
    // Drawing stops here for grd1 and grd2 and resumes at the end of layoutStabilityGrid and
    // layoutBearingGrid. grd3 does both within layoutBottomGrid.
    t.grd1->setRedraw(false);
    t.grd1->clearCells();
    t.grd2->setRedraw(false);
    layoutStabilityGrid(tab);
    layoutBearingGrid(tab);
    layoutBottomGrid(tab);
    placeOnTab(t.lblT, 360, 5880, 3270, 255);
    placeOnTab(t.lblTT, 3780, 5880, 5325, 255);
    const auto& buttons = results_->eccentricOverturnSwitch == 1 ? kButtonsBelow : kButtonsBeside;
    for (int j = 0; j < kResultCaseCodes; ++j)
        placeOnTab(t.caseButtons[static_cast<std::size_t>(j)], buttons[j][0], buttons[j][1], 930, 405);
    placeOnTab(t.chkZan, 5700, 2820, 1635, 195);
    placeOnTab(t.chkSnk, 5700, 3120, 2055, 195);
}

void ResultsWindow::layoutStabilityGrid(int tab) {
    ViewGrid* g = at(tab).grd1;
    const bool eccentric = results_->eccentricOverturnSwitch == 1;
    const int columns = eccentric ? 12 : 9;
    // Three heading rows leave room for 15 check points; fillResultGrids writes point i to row 3 +
    // i.
    g->setRows(18);
    g->setColumns(columns);
    g->setFixedRows(3);
    g->setFixedColumns(1);
    placeOnTab(g, 300, 480, eccentric ? 10980 : 8400, 2160);
    const int method = results_->resultMethod;
    const QString name = u(methodName(method));
    const QString required = u(method == 0 ? "安全率" : "許容");
    for (int c = 0; c < columns; ++c) {
        const StabilityColumn& col = kStabilityColumns[c];
        g->setColumnWidth(c, col.width);
        // The eccentricity columns carry the name of method 2 whichever method the results use.
        g->setText(0, c, c < 3 ? u(" ") : c < 9 ? name : u(methodName(2)));
        g->setText(1, c, u(col.row1));
        // The string_view compares the characters; two plain pointers would compare addresses.
        g->setText(2, c, std::string_view(col.row2) == "*" ? required : u(col.row2));
        g->setFixedAlignment(c, kCentre);
        // Columns 5, 8 and 11 are the verdicts; the numbers are aligned right so that their
        // decimals line up.
        g->setColumnAlignment(c, c == 0 || c == 5 || c == 8 || c == 11 ? kCentre : kRight);
    }
    for (int c = 3; c < 9; ++c) g->setBold(0, c, true);
    // Free merging: row 0's blanks over the check-point columns join the fixed "No" column.
    for (int r : {0, 1}) {
        g->setMergeRow(r, true);
        g->setMergeAcrossFixedColumns(r, true);
    }
    g->setRedraw(true);
}

void ResultsWindow::layoutBearingGrid(int tab) {
    ViewGrid* g = at(tab).grd2;
    // The columns must match the cells of bearingRows, 19 or 25 to a row; fillBearingGrid
    // therefore tests the same value.
    const int blocks = results_->rockGroundPresent == 1.0 ? 4 : 3;
    placeOnTab(g, 300, 3720, 11760, 1950);
    // Two heading rows and five rows for ground sections.
    g->setRows(7);
    g->setColumns(6 * blocks + 1);
    g->setColumnWidth(0, 300);
    g->setColumnAlignment(0, kCentre);
    g->setFixedAlignment(0, kCentre);
    g->setText(0, 0, QString());
    for (int k = 0; k < blocks; ++k)
        for (int p = 0; p < 6; ++p) {
            // Column 0 holds the section's letter, so block 2 (improved) runs from column 13 to
            // 18.
            const int c = 6 * k + 1 + p;
            // A block takes 5160 twips. Three blocks and the letter column need 15780, more than
            // the grid's 11760, while two need 10620 and fit; hiding unused blocks in
            // fillBearingGrid makes that room.
            g->setColumnWidth(c, kBearingWidths[p]);
            g->setText(0, c, u(kBearingBlockNames[k]));
            g->setText(1, c, u(kBearingHeadings[p]));
            g->setFixedAlignment(c, kCentre);
            g->setColumnAlignment(c, p == 5 ? kCentre : kRight);
        }
    g->setMergeRow(0, true);
    g->setMergeColumn(0, true);
    g->setRedraw(true);
}

void ResultsWindow::layoutBottomGrid(int tab) {
    ViewGrid* g = at(tab).grd3;
    // Each column holds the widest value of its kind at our font, and the grid grows with
    // them (5370 twips, the form's 5070): the level "-999.999" (900, the form's 780), the
    // reactions "9999.999" (960, the form's 900 cut a reaction of four digits), the width
    // "999.999" (840, the form's 780).
    static const int kWidths[6] = {900, 960, 960, 840, 1050, 540};
    static const char* const kHeadings[6] = {"Level", "反力P1", "反力P2", "幅b", "許容端趾圧", "判定"};
    g->setRedraw(false);
    // The right edge at 5670 lies just short of the check boxes and the anchor note, which start
    // at 5700, so the grid cannot grow further without moving them.
    placeOnTab(g, 300, 2760, 5370, 810);
    g->setRows(3);
    g->setColumns(6);
    g->setFixedRows(2);
    // The level is a result like the others here, so no column is fixed.
    g->setFixedColumns(0);
    for (int c = 0; c < 6; ++c) {
        g->setColumnWidth(c, kWidths[c]);
        g->setText(0, c, u("壁体底面反力"));
        g->setText(1, c, u(kHeadings[c]));
        g->setFixedAlignment(c, kCentre);
    }
    g->setColumnAlignment(5, kCentre);
    g->setMergeRow(0, true);
    g->setRedraw(true);
}

// Enables what has a case and selects the first case of each tide, so that changing the tab later
// needs no filling.
void ResultsWindow::enableResultTabs() {
    std::array<bool, kResultTides> holds{};
    for (int r = 0; r < results_->resultCaseCount; ++r) {
        const ResultCase& c = results_->cases[static_cast<std::size_t>(r)];
        holds[static_cast<std::size_t>(c.tideIndex)] = true;
        caseButton(c.tideIndex, c.caseCode)->setEnabled(true);
    }
    for (int k = 0; k < kResultTides; ++k)
        if (holds[static_cast<std::size_t>(k)]) {
            // The first tab with results becomes current before the empty ones are disabled,
            // because Qt moves to another tab by itself when the current one is disabled.
            tabs_->setCurrentIndex(k);
            break;
        }
    for (int k = 0; k < kResultTides; ++k) tabs_->setTabEnabled(k, holds[static_cast<std::size_t>(k)]);
    for (int k = 0; k < kResultTides; ++k) {
        // Negative for a tide without cases; its tab stays disabled and its grids unfilled.
        const int j = results_->firstCaseCode(k);
        if (j >= 0) selectResultCase(k, j);
    }
}

void ResultsWindow::selectResultCase(int tab, int caseCode) {
    // The functions called below use the case index without testing it, so a pair without a case
    // has to stop here.
    if (results_->caseIndex(tab, caseCode) < 0) return;
    setResultHeadings(tab, caseCode);
    // Must come before the filling: it may uncheck a box that the new case has no rows for, and
    // fillResultGrids chooses its view by the boxes.
    markSelectedCaseButton(tab, caseCode);
    selectedCaseCode_[static_cast<std::size_t>(tab)] = static_cast<int16_t>(caseCode);
    fillResultGrids(tab, caseCode);
}

void ResultsWindow::setResultHeadings(int tab, int caseCode) {
    // The case must exist; selectResultCase has made sure of it.
    const ResultCase& c = results_->cases[static_cast<std::size_t>(results_->caseIndex(tab, caseCode))];
    lblT(tab)->setText(u(tideHeading(ds_.tideLevels.names[static_cast<std::size_t>(tab)], c.tideLevel)));
    lblTT(tab)->setText(u(caseHeading(caseCode, c.formulaCode)));
    fitResultHeadings(tab);
}

// The two headings at their places of the layout, as wide as their texts need: a tide name
// that fills its 15 bytes with wide letters makes the tide heading longer than its 3270
// twips, and the case heading then starts to the right of it rather than over its level.
void ResultsWindow::fitResultHeadings(int tab) {
    // Pixels beyond a text's advance: the bold strokes reach a little past it.
    constexpr int kHeadingSlackPx = 4;
    constexpr int kHeadingGap = 150;
    auto need = [](const QLabel* l) {
        // The text is measured in pixels with the label's own font, which is larger on the second
        // tab, and turned into twips because placeOnTab expects them.
        return (QFontMetrics(l->font()).horizontalAdvance(l->text()) + kHeadingSlackPx) * kTwipsPerPixel;
    };
    const Tab& t = at(tab);
    const int tideWidth = std::max(3270, need(t.lblT));
    placeOnTab(t.lblT, 360, 5880, tideWidth, 255);
    // With a tide heading of 3270 twips the sum is 360 + 3270 + 150 = 3780, just the place of the
    // layout. One of 4000 moves the case heading to 4510.
    placeOnTab(t.lblTT, std::max(3780, 360 + tideWidth + kHeadingGap), 5880, std::max(5325, need(t.lblTT)), 255);
}

void ResultsWindow::markSelectedCaseButton(int tab, int caseCode) {
    for (int j = 0; j < kResultCaseCodes; ++j) {
        QPushButton* b = caseButton(tab, j);
        QFont f = b->font();
        // Set for every button, so the one selected before loses its bold type.
        f.setBold(j == caseCode);
        b->setFont(f);
    }
    updateResultCheckBoxes(tab, caseCode);
}

void ResultsWindow::updateResultCheckBoxes(int tab, int caseCode) {
    const ResultCase& c = results_->cases[static_cast<std::size_t>(results_->caseIndex(tab, caseCode))];
    auto follow = [](QCheckBox* box, bool rows) {
        // A box without rows is unchecked as well as disabled; otherwise the grid would stay in a
        // view that the case has no results for. With rows the tick is kept, so the chosen view
        // carries over from case to case.
        if (!rows) box->setChecked(false);
        box->setEnabled(rows);
    };
    follow(chkZan(tab), c.hasBackFillRows == 1);
    follow(chkSnk(tab), c.hasFillRows == 1);
}

void ResultsWindow::checkBoxClicked(int tab, bool backFill) {
    // At most one of the two is checked; unchecking the other starts no fill of its own.
    QCheckBox* other = backFill ? chkSnk(tab) : chkZan(tab);
    // A disabled box is already unchecked by updateResultCheckBoxes. The unchecking must precede
    // the refill, since the back-fill box is asked first and would win over the fill box.
    if (other->isEnabled()) other->setChecked(false);
    fillResultGrids(tab, selectedCaseCode(tab));
}

void ResultsWindow::fillResultGrids(int tab, int caseCode) {
    const int r = results_->caseIndex(tab, caseCode);
    if (r < 0) return;
    const ResultCase& c = results_->cases[static_cast<std::size_t>(r)];
    const Tab& t = at(tab);
    t.grd1->setRedraw(false);
    t.grd2->setRedraw(false);
    const StabilityView view = t.chkZan->isChecked()   ? StabilityView::BackFill
                               : t.chkSnk->isChecked() ? StabilityView::Fill
                                                       : StabilityView::Plain;
    const bool eccentric = results_->eccentricOverturnSwitch == 1;
    // Only the check points in use are written; the rows after them stay empty from the layout.
    for (int i = 0; i < results_->resultCheckPointCount; ++i) {
        const std::vector<GridText> row =
            stabilityRow(c, i, results_->resultMethod, view, eccentric, ds_.report.checkPointNotation);
        for (std::size_t col = 0; col < row.size(); ++col) putGridText(t.grd1, 3 + i, static_cast<int>(col), row[col]);
    }
    const std::array<GridText, 6> bottom = bottomRow(c.bottomReaction);
    // Row 2 is the only row of grd3 below its headings.
    for (std::size_t col = 0; col < bottom.size(); ++col) putGridText(t.grd3, 2, static_cast<int>(col), bottom[col]);
    fillBearingGrid(tab, c);
    t.grd1->setRedraw(true);
    t.grd2->setRedraw(true);
    // The note follows the case and not the view, so it also stays while the back-fill or fill
    // results are shown.
    t.lblAnk->setVisible(c.anchorUsed == 1);
}

void ResultsWindow::fillBearingGrid(int tab, const ResultCase& c) {
    ViewGrid* g = at(tab).grd2;
    const bool rock = results_->rockGroundPresent == 1.0;
    const BearingRows rows = bearingRows(c, results_->resultGroundSectionCount, rock);
    for (std::size_t i = 0; i < rows.rows.size(); ++i)
        for (std::size_t col = 0; col < rows.rows[i].size(); ++col)
            putGridText(g, static_cast<int>(i) + 2, static_cast<int>(col), rows.rows[i][col]);
    // The column pass: blocks that no section uses disappear, unless none is used at all.
    bool any = false;
    for (bool s : rows.shown) any = any || s;
    // A case without any bearing values leaves the columns as they stand, so the grid does not
    // shrink to its letters.
    if (!any) return;
    for (int k = 0; k < (rock ? 4 : 3); ++k)
        for (int p = 0; p < 6; ++p) {
            const int column = 6 * k + 1 + p;
            const bool shown = rows.shown[static_cast<std::size_t>(k)];
            // The width and the headings are set again for shown blocks too, because the case
            // displayed before may have hidden them.
            g->setColumnWidth(column, shown ? kBearingWidths[p] : 0);
            g->setText(1, column, shown ? u(kBearingHeadings[p]) : QString());
            g->setText(0, column, shown ? u(kBearingBlockNames[k]) : QString());
        }
}

void showResultsWindow(QWidget* owner, const DataSet& ds, platform::Notifier& notifier, const fs::path& programFolder) {
    // Lives on the stack: exec() returns only when the dialog is closed, and its controls go with
    // it.
    ResultsWindow window(owner, ds, notifier, programFolder);
    if (!window.load()) return;
    window.exec();
}

void installResultsWindow(MainWindow& window, ShellNotifier& notifier) {
    // The QPointer is copied into the service and turns null when the main window is destroyed,
    // after which the call does nothing. The notifier is held by reference and must outlive the
    // service.
    const QPointer<MainWindow> w(&window);
    windowServices().showResults = [w, &notifier] {
        // The data set is fetched at each call, so the window shows the one current at that time.
        if (w) showResultsWindow(w, data(), notifier, w->programFolder());
    };
}

}  // namespace design
