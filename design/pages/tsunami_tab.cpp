// The tsunami tab: its controls, the grid builders, the summaries, the store and the
// formula-help toggle shared with the tsunami trial page.
#include "design/pages/tsunami_tab.h"

#include "design/drawing/section_view.h"
#include "design/pages/tsunami_conditions.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/number_boxes.h"
#include "design/widgets/view_grid.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace design {

using form::Kind;
using form::u;

namespace {

constexpr int kPushTop = 780, kPullTop = 3720, kGridLeft = 60;
// The summaries' columns are wider than the form's 900: a level summed from two levels
// ("-1999.998", the tide level and ηB) stands whole; the grids as much wider (frameLayout).
constexpr int kPushHeight = 2100, kPullHeight = 1830, kSummaryWidth = 3180, kSummaryHeight = 1830;
// Three of these take 3060 of the 3180 in kSummaryWidth.
constexpr int kSummaryColumnWidth = 1020;

const char* const kHelpShow = "津波式説明表示 >>";
const char* const kHelpHide = "津波式説明非表示 <<";

}  // namespace

// Creates and connects the widgets but shows no data; that waits for build(). The frame is the
// parent of the tab and of its widgets and deletes them with itself. The DataSet is held by
// reference and must outlive the tab, while the hint label sits in a QPointer, which turns null if
// the label is deleted first.
TsunamiTab::TsunamiTab(QFrame* frame, DataSet& ds, QLabel* hintPanel) : QObject(frame), ds_(ds), hint_(hintPanel) {
    form_.add(frame,
              {
                  {"lbl_gm2_T_0", Kind::Label, "【押し波時】", 60, 540, 1800, 225},
                  {"lbl_gm2_T_4", Kind::Label,
                   "※ 補正係数αf：港外側(=1.05 or 1.10)、αr：港内側(=0.90) として入力して下さい。", 2400, 540, 0, 225},
                  {"lbl_gm2_T_1", Kind::Label, "【引き波時】", 60, 3480, 1800, 225},
                  {"lbl_gm2_T_5", Kind::Label,
                   "※ 補正係数αf：港外側(=0.90)、αr：港内側(=1.05 or 1.10) として入力して下さい。", 2400, 3480, 0, 225},
                  // The wall's crest and bottom stand above the row of the push note, clear of it.
                  {"lbl_gm2_T_2", Kind::Label, "", 9000, 60, 2400, 225},
                  {"lbl_gm2_T_3", Kind::Label, "", 9000, 300, 2400, 225},
                  {"Cmd_TsuFuncExp_0", Kind::Button, kHelpShow, 9420, 5700, 1935, 495},
              });
    for (int i = 0; i < 8; ++i) {
        // Never shown or enabled: they carry the tsunami load cases while the page is open.
        QCheckBox* c = form::checkBox(frame, form::controlName("Chk_gm2", i).toStdString(), "", 0, 0);
        c->hide();
        // A disabled box still takes setChecked() from code, which is how build() and mirrorCase()
        // set it.
        c->setEnabled(false);
        switches_[i] = c;
    }
    push_ = new EditGrid(frame);
    push_->setObjectName("PGrid_Tsunami");
    push_->setGeometry(form::pxRect(kGridLeft, kPushTop, 9000, kPushHeight));
    pull_ = new EditGrid(frame);
    pull_->setObjectName("PGrid_TsunamiB");
    pull_->setGeometry(form::pxRect(kGridLeft, kPullTop, 9000, kPullHeight));
    pushSummary_ = new ViewGrid(frame);
    pushSummary_->setObjectName("FlxGridWtl");
    pushSummary_->setGeometry(form::pxRect(9000, kPushTop, kSummaryWidth, kSummaryHeight));
    pullSummary_ = new ViewGrid(frame);
    pullSummary_->setObjectName("FlxGridWtlB");
    pullSummary_->setGeometry(form::pxRect(9000, kPullTop, kSummaryWidth, kSummaryHeight));

    // The row and column of the edited cell are ignored, since a refresh recomputes all four rows.
    push_->cellEdited = [this](int, int) { refreshPushSummary(); };
    pull_->cellEdited = [this](int, int) { refreshPullSummary(); };
    for (bool pull : {false, true}) {
        ViewGrid* g = pull ? pullSummary_ : pushSummary_;
        connect(g, &QTableView::clicked, this, [this, pull](const QModelIndex& index) {
            if (hint_) hint_->setText(u(summaryHint(pull, index.column())));
        });
    }
    // helpClicked is looked up at the press, so it may be assigned after construction; while it is
    // empty the button does nothing.
    connect(form_.button("Cmd_TsuFuncExp_0"), &QPushButton::clicked, this, [this] {
        if (helpClicked) helpClicked();
    });
}

// Each refresh reads the texts of its edit grid and writes into the rows made by buildSummary(),
// so it has to come after both. The switches are loaded from the data set, which drops a mirrored
// case that was not stored. The wall captions and the red marks use the section view as it stands
// now, so its levels must be set before this call.
void TsunamiTab::build() {
    buildGrid(*push_, false);
    buildSummary(*pushSummary_);
    refreshPushSummary();
    buildGrid(*pull_, true);
    buildSummary(*pullSummary_);
    refreshPullSummary();
    const std::array<bool, 8> on = tsunamiSwitchesOf(ds_);
    for (int i = 0; i < 8; ++i) switches_[i]->setChecked(on[i]);
    const SectionViewState& view = sectionView();
    form_.label("lbl_gm2_T_2")->setText(u(wallCrestCaption(view.blockYMax)));
    form_.label("lbl_gm2_T_3")->setText(u(wallBottomCaption(view.blockYMin)));
}

// Redraw stays off until the grid is complete. The heading takes row 0, so tide t stands in row t
// + 1, the numbering that the refreshes and the store rely on.
void TsunamiTab::buildGrid(EditGrid& grid, bool pull) {
    const TsunamiGridLayout& l = pull ? pullGridLayout() : pushGridLayout();
    const int columns = static_cast<int>(l.columns.size());
    grid.setRedraw(false);
    grid.clear();
    grid.setRowCount(kTsunamiRows + 1);
    grid.setColumnCount(columns);
    grid.setFixedRows(1);
    grid.setFixedColumns(2);
    grid.setRowHeightTwips(0, kTsunamiHeadingHeight);
    grid.setDataRowHeightTwips(kTsunamiRowHeight);
    for (int c = 0; c < columns; ++c) {
        const TsunamiColumn& col = l.columns[c];
        grid.setText(0, c, u(col.heading));
        if (col.width > 0) grid.setColumnWidthTwips(c, col.width);
        // An empty string, not a null pointer, stands for "none": the first character is read
        // without a null check, here and for the pattern and the hint.
        if (*col.choices) grid.setChoiceColumn(c, u(col.choices));
        if (*col.pattern) grid.setNumberPattern(c, u(col.pattern));
        // Every column but the tide's name and level and the choices holds numbers; one
        // without a pattern shows a number left in it as the rows show it.
        grid.setNumberColumn(c, c >= 2 && !*col.choices);
        if (!*col.pattern) grid.setNumberFormat(c, numberTextIn("0.000"));
        if (*col.hint) grid.setColumnHint(c, u(col.hint));
    }
    for (const GridLockRule& r : l.locks) grid.addLockRule(r.target, r.controlling, u(r.text));
    grid.setHintTarget(hint_);
    grid.setHintsShown(true);
    for (int t = 0; t < kTsunamiRows; ++t) grid.setRowText(t + 1, u(pull ? pullRowText(ds_, t) : pushRowText(ds_, t)));
    grid.setRedraw(true);
    grid.show();
}

// Sets only the size and the heading row; the figures come from the refresh methods.
void TsunamiTab::buildSummary(ViewGrid& grid) {
    grid.setRedraw(false);
    grid.setRows(kTsunamiRows + 1);
    grid.setColumns(3);
    grid.setFixedRows(1);
    grid.setFixedColumns(0);
    for (int c = 0; c < 3; ++c) {
        grid.setColumnWidth(c, kSummaryColumnWidth);
        grid.setText(0, c, u(kSummaryHeadings[c]));
        grid.setFixedAlignment(c, Qt::AlignCenter);
    }
    grid.setRowHeight(0, kTsunamiHeadingHeight);
    grid.setRedraw(true);
}

namespace {

// Sets black as well as red, so that a level raised above the wall bottom by an edit loses the red
// of an earlier refresh.
void showSummaryRow(ViewGrid& grid, int row, const TsunamiSummaryRow& s) {
    const QColor red(255, 0, 0), black(Qt::black);
    grid.setText(row, 0, u(s.acting));
    grid.setText(row, 1, u(s.front));
    grid.setText(row, 2, u(s.back));
    grid.setForeColor(row, 1, s.frontBelow ? red : black);
    grid.setForeColor(row, 2, s.backBelow ? red : black);
}

std::string cell(const EditGrid& g, int row, int column) { return g.text(row, column).toStdString(); }

}  // namespace

// Works from the cell texts and not from the data set, so the summary follows edits that are not
// stored yet. The wall bottom is read anew on each call.
void TsunamiTab::refreshPushSummary() {
    const double bottom = sectionView().blockYMin;
    for (int r = 1; r <= kTsunamiRows; ++r)
        showSummaryRow(*pushSummary_, r,
                       pushSummaryRow(cell(*push_, r, 1), cell(*push_, r, 2), cell(*push_, r, 3), cell(*push_, r, 4),
                                      cell(*push_, r, 5), bottom));
}

// Passes columns 1, 4 and 5 only; the formula and column 3 play no part in the levels of the pull
// wave.
void TsunamiTab::refreshPullSummary() {
    const double bottom = sectionView().blockYMin;
    for (int r = 1; r <= kTsunamiRows; ++r)
        showSummaryRow(*pullSummary_, r,
                       pullSummaryRow(cell(*pull_, r, 1), cell(*pull_, r, 4), cell(*pull_, r, 5), bottom));
}

// Both grids are committed before any cell is read, so that a text still open in a cell editor is
// stored too. The switches come from the hidden boxes, so a case mirrored since build() reaches
// the data set here.
void TsunamiTab::store() {
    push_->commitEdit();
    pull_->commitEdit();
    std::array<bool, 8> on{};
    for (int i = 0; i < 8; ++i) on[i] = switches_[i]->isChecked();
    const EditGrid* push = push_;
    const EditGrid* pull = pull_;
    storeTsunamiConditions([push](int r, int c) { return cell(*push, r, c); },
                           [pull](int r, int c) { return cell(*pull, r, c); }, on, ds_);
}

// Changes only the hidden box; the data set follows at the next store(). Index 1 is the push case
// of tide 1 and index 5 the pull case of the same tide. An index outside 0 to 7 is ignored.
void TsunamiTab::mirrorCase(int index, bool on) {
    if (index < 0 || index >= 8) return;
    switches_[index]->setChecked(on);
}

void TsunamiTab::applyLayout(const WavesLayout& w) {
    if (w.tsunamiFrame.width <= 0) return;  // no layout applied yet
    // Only widths and left edges follow the window; heights and tops keep their present values.
    for (EditGrid* g : {push_, pull_}) g->resize(px(w.tsunamiGridWidth), g->height());
    for (ViewGrid* g : {pushSummary_, pullSummary_}) g->move(px(w.tsunamiReadOnlyGridLeft), g->y());
    for (const char* name : {"lbl_gm2_T_2", "lbl_gm2_T_3"}) {
        QWidget* l = form_.widget(name);
        l->move(px(w.tsunamiLevelLabelLeft), l->y());
    }
}

void toggleTsunamiHelp(MainWindow& window, ShellNotifier& notifier) {
    WindowServices& ws = windowServices();
    const char* caption = kHelpShow;
    if (window.formulaHelpShown) {
        callPage(ws.closeTsunamiHelp);
        window.formulaHelpShown = false;
    } else {
        // With no help window registered the function leaves before the switch and the captions
        // change, so the next press tries to open the help again instead of closing something
        // never shown.
        if (!ws.showTsunamiHelp) {
            showNotBuilt(notifier, "津波式");
            return;
        }
        ws.showTsunamiHelp();
        caption = kHelpHide;
        window.formulaHelpShown = true;
    }
    // Both buttons are looked up by name under the main window, and one that is not found is
    // skipped.
    for (int i = 0; i < 2; ++i)
        if (auto* b = window.findChild<QPushButton*>(form::controlName("Cmd_TsuFuncExp", i))) b->setText(u(caption));
}

}  // namespace design
