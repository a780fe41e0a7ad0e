/*
 * Runs a fixed-size modal window for editing the resistance and friction values of the
 * harbour-side berm on a copy of its conditions. The constructor builds the controls, fills them
 * with the texts made by the functions of berm_resistance.h and then applies the entry mode, which
 * shows one pair of value columns or four. Hidden columns keep their texts, so switching the mode
 * loses no input while the window is open. Finishing passes all texts to storeBerm, and the opener
 * copies the result into the data set only when the dialog was accepted.
 */
#include "design/dialogs/berm_dialog.h"

#include "design/widgets/action_guard.h"
#include "design/widgets/number_boxes.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/view_grid.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace design {

using form::u;

namespace {

constexpr int kFirstColumnWidth = 1600, kColumnWidth = 960;
// In twips: 1600 + 8 * 960 + 300 = 9580, wide enough for the label and all eight value columns of
// the per-tide mode.
constexpr int kGridWidth = kFirstColumnWidth + 8 * kColumnWidth + 300;  // and a scroll bar
constexpr int kWidth = kGridWidth + 480;
const QColor kEvenRows(255, 255, 216);

// In the order of the tide slots k of the value grid: value column c belongs to entry (c - 1) / 2.
const char* const kTideHeadings[4] = {"H.W.L.時", "L.W.L.時", "任意潮位A", "任意潮位B"};

}  // namespace

// Since result_ starts as a full copy, fields without a control here, such as bermCheck, come back
// unchanged after storing.
BermDialog::BermDialog(QWidget* owner, const BermConditions& berm, const CheckPointTable& points, int16_t notation)
    : QDialog(owner), result_(berm) {
    setObjectName("FrmUragome");
    setWindowTitle(u("腹付工による検討"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    build();

    // The value grid, one row per check-point slot.
    const BermGridTexts texts = bermGridTexts(berm, points, notation);
    // Painting is held back while the rows are filled; the matching call below has to turn it on
    // again.
    values_->setRedraw(false);
    for (int i = 0; i < kBermRows; ++i) {
        QStringList fields;
        for (const std::string& t : texts[i]) fields << u(t);
        // One tab-separated field per column, the row label first.
        values_->setRowText(i, fields.join('\t'));
        for (int c = 0; c < kBermColumns; ++c)
            values_->setCellColours(i, c, QColor(), i % 2 == 0 ? kEvenRows : QColor());
    }
    values_->setRedraw(true);
    const std::array<std::string, 5> dims = bermDimensionTexts(berm);
    for (int i = 0; i < 5; ++i) text1_[i]->setText(u(dims[i]));
    // Any perTideLevel other than 1 opens as the common mode, and any bermKind other than 1 as
    // rubble; finishing then stores 0 for it.
    options_[berm.perTideLevel == 1 ? 1 : 0]->setChecked(true);
    options_[berm.bermKind == 1 ? 3 : 2]->setChecked(true);
    // Needed here because setChecked does not raise idClicked, the signal that otherwise applies
    // the mode.
    applyEntryMode();
}

// Creates every control and leaves the member pointers set, so it has to run before the
// constructor fills in values or applies the mode.
void BermDialog::build() {
    using form::Kind;
    // Each entry gives name, kind, text, left, top, width, height and, for a control inside a
    // frame, the frame's name; such positions count from the frame's corner. The lookups below go
    // by these names.
    form::Form f(this, {
                           {"Frame2", Kind::Frame, "腹付工による最大抵抗力PH2max、摩擦力PV", 120, 60, 5400, 660},
                           {"Option1_0", Kind::Option, "各潮位共通", 240, 300, 1800, 270, "Frame2"},
                           {"Option1_1", Kind::Option, "潮位毎に設定", 2280, 300, 1800, 270, "Frame2"},
                           {"Frame3", Kind::Frame, "腹付工種類", 5640, 60, 3000, 660},
                           {"Option1_2", Kind::Option, "割石", 240, 300, 1200, 270, "Frame3"},
                           {"Option1_3", Kind::Option, "方塊", 1560, 300, 1200, 270, "Frame3"},
                           {"Frame1", Kind::Frame, "腹付工（割石）諸元", 120, 5820, 7800, 2100},
                           {"Label1_0", Kind::Label, "天端幅    (m)", 240, 330, 1800, 240, "Frame1"},
                           {"Text1_0", Kind::LineEdit, "", 2100, 300, 1200, 300, "Frame1"},
                           {"Label1_1", Kind::Label, "天端標高 (m)", 240, 690, 1800, 240, "Frame1"},
                           {"Text1_1", Kind::LineEdit, "", 2100, 660, 1200, 300, "Frame1"},
                           {"Label1_2", Kind::Label, "法勾配     1：", 240, 1050, 1800, 240, "Frame1"},
                           {"Text1_2", Kind::LineEdit, "", 2100, 1020, 1200, 300, "Frame1"},
                           {"Label1_3", Kind::Label, "壁面摩擦角δ(度)", 3600, 330, 2100, 240, "Frame1"},
                           {"Text1_3", Kind::LineEdit, "", 5760, 300, 1200, 300, "Frame1"},
                           {"Label1_4", Kind::Label, "荷重分担率  r*", 3600, 690, 2100, 240, "Frame1"},
                           {"Text1_4", Kind::LineEdit, "", 5760, 660, 1200, 300, "Frame1"},
                           {"Label2_0", Kind::Label, "※", 240, 1440, 240, 240, "Frame1"},
                           {"Label2_1", Kind::Label,
                            "腹付工（割石）の効果を考慮した支持力検討（Bishop）で用いる外力の計算に使用します。", 480,
                            1440, 7200, 480, "Frame1"},
                           {"Command1_1", Kind::Button, "取  消", 8280, 6000, 1320, 420},
                           {"Command1_0", Kind::Button, "終  了", 8280, 6600, 1320, 420},
                       });
    for (int i = 0; i < 4; ++i) options_[i] = f.option(form::controlName("Option1", i).toStdString());
    // Two separate groups, so that choosing a kind of berm does not clear the entry mode.
    modeGroup_ = form::optionGroup(this, {options_[0], options_[1]});
    kindGroup_ = form::optionGroup(this, {options_[2], options_[3]});
    connect(modeGroup_, &QButtonGroup::idClicked, this, [this](int) { applyEntryMode(); });
    for (const char* name : {"Label2_0", "Label2_1"}) {
        QLabel* l = f.label(name);
        l->setStyleSheet("color: rgb(0, 0, 255)");
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    for (int i = 0; i < 5; ++i) {
        text1_[i] = f.edit(form::controlName("Text1", i).toStdString());
        // The index is captured by value because it decides the decimals: three for boxes 0 and 1,
        // two for the others.
        numberRule(text1_[i], [i](const QString& t) { return u(bermDimensionTextAfterEdit(t.toStdString(), i)); });
    }
    for (int i = 0; i < 2; ++i) {
        command1_[i] = f.button(form::controlName("Command1", i).toStdString());
        // Push buttons in a QDialog are auto-default, so Enter in a line edit could otherwise
        // press one of them and close the window.
        command1_[i]->setAutoDefault(false);
    }
    connect(command1_[0], &QPushButton::clicked, this, [this] { finish(); });
    connect(command1_[1], &QPushButton::clicked, this, &QDialog::reject);

    // The two-row heading over the value grid.
    header_ = new ViewGrid(this);
    header_->setObjectName("Flx_Grid1");
    header_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header_->setGeometry(form::pxRect(120, 840, kGridWidth, 630));
    header_->setRedraw(false);
    // Two fixed heading rows and one more; the height of 630 twips has room for little beyond the
    // two headings of 300 each.
    header_->setRows(3);
    header_->setColumns(kBermColumns);
    header_->setFixedRows(2);
    header_->setFixedColumns(1);
    header_->setRowHeight(0, 300);
    header_->setRowHeight(1, 300);
    for (int c = 0; c < kBermColumns; ++c) {
        header_->setColumnWidth(c, c == 0 ? kFirstColumnWidth : kColumnWidth);
        header_->setFixedAlignment(c, Qt::AlignCenter);
        // Columns 1 and 2 take tide 0, columns 7 and 8 tide 3; the equal texts side by side are
        // what merging joins.
        header_->setText(0, c, c == 0 ? u("検討点") : u(kTideHeadings[(c - 1) / 2]));
        header_->setText(1, c, c == 0 ? u("検討点") : u(c % 2 == 1 ? "PH2max" : "PV"));
    }
    // Row 0 joins each tide name over its pair of columns, and column 0 joins its label over both
    // heading rows.
    header_->setMergeRow(0, true);
    header_->setMergeColumn(0, true);
    header_->setRedraw(true);

    values_ = new EditGrid(this);
    values_->setObjectName("PLK_FLG1");
    // Starts where the heading ends, 840 + 630 = 1470, and is 15 * 270 + 60 = 4110 high, ending at
    // 5580, above the dimensions frame at 5820.
    values_->setGeometry(form::pxRect(120, 1470, kGridWidth, kBermRows * 270 + 60));
    values_->setRedraw(false);
    values_->setRowCount(kBermRows);
    values_->setColumnCount(kBermColumns);
    values_->setFixedRows(0);
    values_->setFixedColumns(1);
    values_->setDataRowHeightTwips(270);
    for (int c = 0; c < kBermColumns; ++c) {
        values_->setColumnWidthTwips(c, c == 0 ? kFirstColumnWidth : kColumnWidth);
        values_->setNumberColumn(c, c > 0);
    }
    values_->setColumnHint(
        1, u("割石の場合、簡易ビショップ法による最大抵抗力。 方塊の場合、摩擦係数、方塊重量による最大抵抗力。(kN/m)"));
    values_->setColumnHint(2, u("割石の場合、PH2maxによる摩擦力。 方塊の場合、摩擦力は無視する。(kN/m)"));
    values_->setRedraw(true);
    // Keeps the headings over their columns when the values scroll sideways. The QPointer guards
    // against a callback arriving after the heading grid has been destroyed.
    values_->gridScrolled = [h = QPointer<ViewGrid>(header_)](int, int left) {
        if (h) h->setLeftColumn(left);
    };

    status_ = new QStatusBar(this);
    status_->setObjectName("StatusBar1");
    status_->setSizeGripEnabled(false);
    status_->setGeometry(form::pxRect(0, 8040, kWidth, 330));
    hint_ = new QLabel(status_);
    hint_->setObjectName("StatusBar1_Panel1");
    status_->addWidget(hint_, 1);
    values_->setHintTarget(hint_);
    values_->setHintsShown(true);

    setFixedSize(px(kWidth), px(8370));
}

// Both grids must show the same columns, or the headings would no longer stand over their values.
// Only visibility and headings change; the cell texts stay.
void BermDialog::applyEntryMode() {
    const bool common = options_[0]->isChecked();
    header_->setRedraw(false);
    for (int c = 3; c < kBermColumns; ++c) {
        header_->setColumnWidth(c, common ? 0 : kColumnWidth);
        values_->setColumnShown(c, !common);
    }
    // In the common mode row 0 repeats the text of row 1, so the column merge below makes one tall
    // heading. In the other mode both columns carry the H.W.L. name and merge sideways instead.
    header_->setText(0, 1, u(common ? "PH2max" : kTideHeadings[0]));
    header_->setText(0, 2, u(common ? "PV" : kTideHeadings[0]));
    header_->setMergeColumn(1, common);
    header_->setMergeColumn(2, common);
    header_->setRedraw(true);
}

void BermDialog::finish() {
    // Text still in an open cell editor must reach the grid before the cells are read below.
    values_->commitEdit();
    // A refusal leaves the window open and result_ untouched.
    if (!readyToAct(this)) return;
    BermGridTexts grid;
    for (int i = 0; i < kBermRows; ++i)
        for (int c = 0; c < kBermColumns; ++c) grid[i][c] = values_->text(i, c).toStdString();
    std::array<std::string, 5> dims;
    for (int i = 0; i < 5; ++i) dims[i] = text1_[i]->text().toStdString();
    // Hidden columns are passed along too, but in the common mode storeBerm reads only the first
    // pair, so differing values of the other tides are replaced.
    storeBerm(result_, options_[0]->isChecked() ? 0 : 1, options_[2]->isChecked() ? 0 : 1, dims, grid);
    accept();
}

bool editBermResistance(QWidget* owner, DataSet& ds) {
    BermDialog dialog(owner, ds.berm, ds.checkPoints, ds.report.checkPointNotation);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Replaces the berm part alone; the rest of the data set is not written.
    ds.berm = dialog.result();
    return true;
}

void installBermResistance(MainWindow& window, ShellNotifier&) {
    // The stored function can outlive the window; the QPointer then reads null and the call does
    // nothing.
    const QPointer<MainWindow> w(&window);
    windowServices().showBermResistance = [w] {
        if (w) editBermResistance(w, data());
    };
}

}  // namespace design
