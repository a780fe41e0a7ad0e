// frmFai: the friction-angle dialog's window, its grids, chart and buttons.
#include "design/dialogs/friction_angle_dialog.h"

#include "design/dialogs/friction_angle.h"
#include "design/drawing/picture_source.h"
#include "design/model/number_rule.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/focus_rules.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/number_boxes.h"
#include "design/widgets/screen_fit.h"
#include "design/widgets/view_grid.h"
#include "platform/numtext.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace design {

using form::pxRect;
using form::u;

namespace {

constexpr const char* kCaption = "内部摩擦角の設定";
constexpr int kWindowHeight = 8625;
// The heading counts as a row, so 50 data rows make 51.
constexpr int kGridRows = friction::kInputRows + 1;

QWidget* borderless(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* f = new QWidget(parent);
    f->setObjectName(name);
    f->setGeometry(pxRect(x, y, w, h));
    return f;
}

std::string textOf(const QLineEdit* e) { return e->text().toStdString(); }

}  // namespace

// ---------------------------------------------------------------------------------------
// The chart

FrictionAngleChart::FrictionAngleChart(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture2");
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // The lambda reads data_ when it is called, so new data needs no second attach. paintEvent
    // draws through the same source, which leaves one drawing routine for the chart.
    PictureSource::attach(this, friction::kChartWidth, friction::kChartHeight,
                          [this](Canvas& c) { friction::drawChart(c, data_); });
}

// Takes the data and asks for a repaint; it hides QWidget::show() by name and does not make the
// widget visible. The copy lets the chart repaint at any time without the dialog's worksheet.
void FrictionAngleChart::show(const FrictionAngleData& d) {
    data_ = d;
    update();
}

void FrictionAngleChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background and the white plot area are filled first and apart from drawChart, which may
    // return without drawing; the user then sees an empty plot.
    painter.fillRect(rect(), palette().button());
    painter.fillRect(pxRect(friction::kPlotLeft, friction::kPlotTop, friction::kPlotWidth, friction::kPlotHeight),
                     Qt::white);
    PainterCanvas canvas(painter, friction::kChartWidth, friction::kChartHeight);
    PictureSource::of(this)->draw(canvas);
}

// ---------------------------------------------------------------------------------------
// The dialog

FrictionAngleDialog::FrictionAngleDialog(QWidget* owner, const FrictionAngleData& d, platform::Notifier& notifier)
    : QDialog(owner), working_(d), notifier_(notifier) {
    setObjectName("frmFai");
    setWindowTitle(u(kCaption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* frame1 = form::frame(this, "Frame1", "単位体積重量 (kN/m3)", 240, 180, 3315, 975);
    option_[0] = form::option(frame1, "Option1_0", "一括設定", 300, 300, 1575, 195);
    option_[1] = form::option(frame1, "Option1_1", "各層で設定", 300, 600, 1575, 195);
    // An option's id in the group is its unit-weight mode and goes to modeChosen as it is: 0 for
    // one common weight, 1 for a weight per layer.
    auto* modes = form::optionGroup(this, {option_[0], option_[1]});
    text1_ = form::lineEdit(frame1, "Text1", 1980, 240, 855, 270);
    form::label(this, "Label4_0", "入力項目", 300, 1380, 1635, 195);
    input_ = new EditGrid(this);
    input_->setObjectName("PGrd_Fai");
    input_->setGeometry(pxRect(240, 1620, 1950, 5835));

    // The controls to the right of the input grid sit on panels, so that layoutFor can move each
    // panel as one piece when the grid widens.
    frame3_ = borderless(this, "Frame3", 2220, 1260, 2895, 6495);
    form::label(frame3_, "Label4_1", "計算結果", 180, 120, 1635, 195);
    results_ = new ViewGrid(frame3_);
    results_->setObjectName("FGrd_FaiC");
    results_->setGeometry(pxRect(60, 360, 2745, 5835));
    form::label(frame3_, "Label1_0", "平均φ", 1080, 6240, 615, 195);
    mean_[0] = form::label(frame3_, "Label2_0", "", 1740, 6240, 675, 195);

    frame2_ = borderless(this, "Frame2", 5280, 1320, 5535, 6555);
    form::label(frame2_, "Label3_0", "φ", 1140, 180, 3795, 195)->setAlignment(Qt::AlignCenter);
    form::label(frame2_, "Label3_1", "標高", 120, 3300, 495, 195)->setAlignment(Qt::AlignCenter);
    chart_ = new FrictionAngleChart(frame2_);
    chart_->setGeometry(pxRect(600, 420, friction::kChartWidth, friction::kChartHeight));

    // The panel of the adopted φ reaches no further than its box: at the form's width of 3315
    // its empty right part would lie over the foot of the chart's panel.
    frame4_ = borderless(this, "Frame4", 3060, 7740, 1755, 615);
    form::label(frame4_, "Label1_2", "φ採用値", 120, 240, 795, 195);
    text2_ = form::lineEdit(frame4_, "Text2", 960, 180, 675, 270);
    text2_->setAlignment(Qt::AlignRight);
    form::label(this, "Label1_1", "平均N値", 360, 7500, 735, 195);
    mean_[1] = form::label(this, "Label2_1", "", 1140, 7500, 675, 195);
    for (QLabel* l : mean_) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    calculate_ = form::commandButton(this, "Command1", "計  算", 420, 8040, 1155, 435);
    end_[0] = form::commandButton(this, "Command2_0", "終  了", 7860, 8040, 1095, 435);
    end_[1] = form::commandButton(this, "Command2_1", "取 消", 9300, 8040, 1095, 435);

    // The instructions.
    auto* box = form::label(this, "Label5_3", "", 3900, 120, 6015, 1095);
    box->setFrameShape(QFrame::Box);
    struct Line {
        const char* name;
        const char* text;
        int x, y, w;
    };
    const Line lines[] = {
        {"Label5_0", "1 入力項目（標高、N値、単位体積重量）を入力して下さい。", 4080, 240, 5595},
        {"Label5_4", "入力項目1行目は「標高」のみ入力して下さい。", 4260, 420, 5415},
        {"Label5_1", "2 計算ボタンを押して下さい。各層のφと平均φが計算されます。", 4080, 660, 5595},
        {"Label5_2", "3 平均φより、φの採用値を入力して下さい。", 4080, 900, 5595},
    };
    std::vector<QLabel*> notes{box};
    for (const Line& l : lines) {
        QLabel* label = form::label(this, l.name, l.text, l.x, l.y, l.w, 195);
        label->setStyleSheet("color: rgb(0, 0, 255)");
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        notes.push_back(label);
    }
    for (QLabel* l : notes) {
        l->setAutoFillBackground(true);
        l->setBackgroundRole(QPalette::ToolTipBase);
    }
    // The instruction lines are siblings laid over the box, not its children, and their
    // backgrounds are filled. The box goes to the bottom of the stack so that it cannot cover
    // them.
    box->lower();

    // The grids' fixed parts.
    input_->setRedraw(false);
    input_->setColumnCount(3);
    input_->setRowCount(kGridRows);
    input_->setFixedRows(1);
    input_->setFixedColumns(0);
    const char* inputHeads[] = {"標高", "Ｎ値", "単重"};
    const char* patterns[] = {"0.00", "0.0", "0.00"};
    for (int c = 0; c < 3; ++c) {
        input_->setText(0, c, u(inputHeads[c]));
        input_->setColumnWidthTwips(c, 800);
        input_->setNumberPattern(c, patterns[c]);
    }
    input_->setRowHeightTwips(0, 400);
    for (int r = 2; r < kGridRows; r += 2)
        for (int c = 0; c < 3; ++c) input_->setCellColours(r, c, QColor(), QColor(255, 255, 208));
    input_->setRedraw(true);
    // Both grids have the same number of rows, which lets the scroll handlers below pass a top row
    // from one to the other unchanged.
    results_->setRows(kGridRows);
    results_->setColumns(3);
    results_->setFixedRows(1);
    results_->setFixedColumns(0);
    // The form's three columns of 800 twips: the middle one widens so that its heading
    // "有効土被り圧" stands whole on one line, the thickness and φ columns give up the room.
    const int resultWidths[3] = {620, 1160, 620};
    for (int c = 0; c < 3; ++c) results_->setColumnWidth(c, resultWidths[c]);
    results_->setRowHeight(0, 400);
    for (int r = 1; r < kGridRows; ++r) results_->setRowHeight(r, 270);

    // Handlers.
    connect(modes, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // A change of option toggles two buttons, one off and one on. Acting only on the one
        // switched on fills the grids once.
        if (on) modeChosen(id);
    });
    connect(calculate_, &QPushButton::clicked, this, [this] { calculate(); });
    connect(end_[0], &QPushButton::clicked, this, [this] {
        if (!readyToAct(this)) return;
        // editFrictionAngle looks at this switch after the dialog has closed: -1 tells it to take
        // the data over, while reject() leaves 0.
        endSw_ = -1;
        accept();
    });
    connect(end_[1], &QPushButton::clicked, this, [this] { reject(); });
    // Runs at each change of the text, typed or set by fillGrids, so the line of the adopted φ in
    // the chart follows the typing without a new calculation.
    connect(text2_, &QLineEdit::textChanged, this, [this] {
        working_.adoptedPhi() = controlNumber(textOf(text2_));
        chart_->show(working_);
    });
    // A text that is no number (the empty text) stays as it is.
    numberRule(text1_, numberTextWhenNumberIn("0.00"));
    numberRule(text2_, numberTextWhenNumberIn("0.0"));
    // Moving the other grid can raise that grid's own scroll callback. The flag makes the second
    // callback return at once instead of moving the first grid again.
    input_->gridScrolled = [this](int top, int) {
        if (syncing_) return;
        syncing_ = true;
        results_->setTopRow(top);
        syncing_ = false;
    };
    results_->scrolled = [this] {
        if (syncing_) return;
        syncing_ = true;
        input_->setTopRow(results_->topRow());
        syncing_ = false;
    };

    // The load: the stored mode's option lays out and fills the window.
    const int mode = working_.unitWeightMode();
    // Has to come after the connections, because checking the option reaches modeChosen through
    // the toggle handler. With another stored mode no option is checked here, so the two steps are
    // called directly.
    if (mode == 0 || mode == 1) {
        option_[mode]->setChecked(true);
    } else {
        layoutFor(mode);
        fillGrids(mode);
    }
}

// The cancel button calls this, and Qt also sends the Escape key and the window's close button
// here, so all three leave the switch at 0.
void FrictionAngleDialog::reject() {
    endSw_ = 0;
    QDialog::reject();
}

// Both steps work from working_, which takes in grid rows only in calculate(). A change of option
// therefore writes the last calculated rows to the grids again.
void FrictionAngleDialog::modeChosen(int mode) {
    layoutFor(mode);
    fillGrids(mode);
}

void FrictionAngleDialog::layoutFor(int mode) {
    // In mode 1 the input grid shows its weight column, 800 twips wide, and fillGrids widens it
    // from 1950 to 2750. The window and all that stands to the right of the grid shift by the same
    // 800.
    const int shift = mode == 1 ? 800 : 0;
    // A window of a fixed size; shown, it grows at its place and stays on its screen.
    const QSize size(px(10980 + shift), px(kWindowHeight));
    if (isVisible())
        resizeByProgram(this, size);
    else
        setFixedSize(size);
    // Positions are worked out from the fixed base and not from the present place, so repeated
    // calls do not add up: the results panel is at 2220 or at 3020.
    frame3_->move(px(2220 + shift), px(1260));
    frame2_->move(px(5280 + shift), px(1320));
    frame4_->move(px(3060 + shift), px(7740));
    end_[0]->move(px(7860 + shift), px(8040));
    end_[1]->move(px(9300 + shift), px(8040));
}

void FrictionAngleDialog::fillGrids(int mode) {
    input_->setRedraw(false);
    // The two widths differ by the 800 twips that layoutFor makes room for; change them together.
    input_->resize(px(mode != 0 ? 2750 : 1950), input_->height());
    input_->setColumnShown(2, mode != 0);
    const std::vector<friction::GridRow> rows = friction::inputRows(working_);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 3; ++c) input_->setText(static_cast<int>(r) + 1, c, u(rows[r][c]));
    input_->setRedraw(true);

    results_->setRedraw(false);
    // Clearing comes before the headings, texts and shading are set. Without it a result of three
    // rows after one of five would leave the old rows 4 and 5 standing.
    results_->clearCells();
    const char* heads[] = {"層厚", "有効土被り圧", "φ"};
    for (int c = 0; c < 3; ++c) {
        results_->setText(0, c, u(heads[c]));
        results_->setCellAlignment(0, c, Qt::AlignCenter);
    }
    const std::vector<friction::GridRow> shown = friction::resultRows(working_);
    for (std::size_t r = 0; r < shown.size(); ++r)
        for (int c = 0; c < 3; ++c) results_->setText(static_cast<int>(r) + 1, c, u(shown[r][c]));
    for (int r = 2; r < kGridRows; r += 2)
        for (int c = 0; c < 3; ++c) results_->setBackColor(r, c, QColor(208, 255, 255));
    results_->setRedraw(true);

    text1_->setText(u(platform::formatPattern(working_.bulkUnitWeight(), "0.00")));
    // When this changes the text, the textChanged handler reads it back into working_, so the
    // value kept has the one decimal shown: 32.46 becomes 32.5.
    text2_->setText(u(platform::formatPattern(working_.adoptedPhi(), "0.0")));
    mean_[0]->setText(u(platform::formatPattern(working_.phiMean(), "0.0")));
    mean_[1]->setText(u(platform::formatPattern(working_.nValueMean(), "0.0")));
    // Needed although the handler of text2_ also redraws the chart: a text that stays the same
    // raises no textChanged, yet the layers may be new.
    chart_->show(working_);
}

void FrictionAngleDialog::calculate() {
    // Has to come first, so that a cell still being edited has its text in the grid before the
    // rows are read.
    input_->commitEdit();
    if (!readyToAct(this)) return;
    std::vector<friction::GridRow> rows;
    for (int r = 1; r <= input_->dataRowCount(); ++r)
        rows.push_back(
            {input_->text(r, 0).toStdString(), input_->text(r, 1).toStdString(), input_->text(r, 2).toStdString()});
    // With neither option checked the mode is 1, a weight per layer.
    const int mode = option_[0]->isChecked() ? 0 : 1;
    // The calculation runs on a separate worksheet, so a layer without a φ leaves working_, the
    // grids' results and the chart as they were.
    FrictionAngleData d = friction::readInput(working_, rows, textOf(text1_), mode);
    // Layers are numbered from 1, which leaves 0 to mean that no layer failed.
    if (const int bad = computeFrictionAngles(d).badLayer) {
        // Layer k stands in grid row k + 1, below the row of the top level, so layer 3 is reported
        // as row 4.
        notifier_.show(kCaption, friction::noPhiText(bad + 1), platform::Buttons::Ok, platform::Icon::Warning);
        return;
    }
    // readInput clears the worksheet and does not read this box, so the adopted φ is set again
    // here, before d replaces working_.
    d.adoptedPhi() = controlNumber(textOf(text2_));
    working_ = d;
    fillGrids(mode);
}

// ---------------------------------------------------------------------------------------

int16_t editFrictionAngle(QWidget* owner, FrictionAngleData& d, platform::Notifier& notifier) {
    // The dialog edits its own copy. The caller's d is written only after the end button, so on a
    // cancel it is unchanged and 0 comes back.
    FrictionAngleDialog dialog(owner, d, notifier);
    dialog.exec();
    if (dialog.endSw() != -1) return 0;
    // result() gives the edited worksheet here, not the result code of QDialog.
    d = dialog.result();
    return -1;
}

void installFrictionAngleDialog(MainWindow& window, ShellNotifier& notifier) {
    // The stored service may be called after the window is gone. QPointer turns null then and the
    // call returns 0, while the notifier is held by plain reference and has to outlive the
    // service.
    QPointer<MainWindow> w = &window;
    windowServices().showFrictionAngle = [w, &notifier](FrictionAngleData& d) -> int16_t {
        if (!w) return 0;
        return editFrictionAngle(w, d, notifier);
    };
}

}  // namespace design
