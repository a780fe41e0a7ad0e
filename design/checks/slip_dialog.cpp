/*
 * Builds the dialog's widgets in code and carries values between them, state_ and the files. The
 * constructor only creates widgets; load() must follow it to fill state_ from the load case file,
 * then the boxes, the grid and the factor frame. From then on the boxes and the V and H cells hold
 * what the user typed, and calculate() reads them back into state_, computes there, redraws the
 * grid from state_ and writes the files. Refusals of box texts are gathered in refused_ by the
 * leave callbacks, dropped by eventFilter() when the user moves on, and reported by
 * valuesUsable().
 */
#include "design/checks/slip_dialog.h"

#include "design/checks/bishop_rlp.h"
#include "design/checks/bishop_rows.h"
#include "design/checks/slip_calculation.h"
#include "design/checks/slip_files.h"
#include "design/checks/slip_page.h"
#include "design/checks/slip_rlp.h"
#include "design/drawing/section_view.h"
#include "design/model/number_rule.h"
#include "design/results/eccentric_load_file.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/focus_rules.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/number_boxes.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace design {

namespace fs = std::filesystem;
using form::Kind;
using form::u;
using platform::Buttons;
using platform::Icon;

namespace {

// A box of the window with its caption Lbl_Sbr(label) to its left.
struct BoxPlace {
    // Label and box numbers are two separate series: label 15 stands beside box 17, while box 15
    // has label 19. Neither can be worked out from the other.
    int label;
    const char* caption;
    int labelX;
    int box;
    int boxX, top;
};

// Together with kFactorBoxes this table gives each box number from 0 to 27 exactly once. A number
// dropped from both would leave a null entry in boxes_, which fillBoxes() and calculate() use
// without a test.
constexpr BoxPlace kWindowBoxes[] = {
    {0, "壁体底面高", 300, 0, 2160, 4260},
    {1, "捨石天端高（港内側）", 300, 1, 2160, 4620},
    {2, "捨石下端高（港内側）", 300, 2, 2160, 4920},
    {3, "法肩幅      （港内側）", 300, 3, 2160, 5220},
    {4, "捨石法勾配（港内側） 1：", 300, 4, 2160, 5520},
    {19, "根固ブロックB（港内側）", 240, 15, 2160, 5880},
    {20, "根固ブロックH（港内側）", 240, 16, 2160, 6180},
    {9, "捨石天端高（港外側）", 3540, 9, 5400, 4620},
    {10, "捨石下端高（港外側）", 3540, 10, 5400, 4920},
    {11, "法肩幅      （港外側）", 3540, 11, 5400, 5220},
    {12, "捨石法勾配（港外側） 1：", 3540, 12, 5400, 5520},
    {15, "根固ブロックB（港外側）", 3480, 17, 5400, 5880},
    {16, "根固ブロックH（港外側）", 3480, 18, 5400, 6180},
    {8, "設計震度", 4140, 8, 5400, 6600},
    {5, "捨石 φ", 6840, 5, 8700, 4620},
    {6, "捨石 γ （飽和）", 6840, 6, 8700, 4920},
    {7, "捨石 γ’（水中）", 6840, 7, 8700, 5220},
    {17, "根固ブロック γ （飽和）", 6720, 19, 8700, 5880},
    {18, "根固ブロック γ’（水中）", 6720, 20, 8700, 6180},
};

// The factor boxes of Frame1 by row (wave, earthquake, tsunami) and column (the method's
// factor, γR, γS).
constexpr int kFactorBoxes[3][3] = {{13, 22, 25}, {14, 23, 26}, {21, 24, 27}};
// Positions inside Frame1. The first column ends at 960 + 675 = 1635, within the width of 1875
// that setFactorFrame() gives the frame for methods 0 and 1; the second starts at 1740 and would
// be cut off there, so it is shown only with the wide frame.
constexpr int kFactorLefts[3] = {960, 1740, 2520};
constexpr int kFactorTops[3] = {420, 720, 1020};

// Colours of a verdict in the grid; an undefined case takes neither and is drawn black.
const QColor kPass(0, 0, 255), kFail(255, 0, 0);

}  // namespace

// ds and notifier are kept as references, so both must outlive the dialog. No file is read here.
SlipDialog::SlipDialog(QWidget* owner, const DataSet& ds, platform::Notifier& notifier, fs::path programFolder,
                       std::string checkRatioName)
    : QDialog(owner),
      ds_(ds),
      notifier_(notifier),
      programFolder_(std::move(programFolder)),
      checkRatioName_(std::move(checkRatioName)) {
    form::fixedDialog(this, "frmSuberi", "直線すべりの検討", 11280, 8430);
    setFont(QFont(QStringLiteral("IPAPGothic"), 9));

    grid_ = new EditGrid(this);
    grid_->setObjectName("PLKGrd");
    // A size smaller than the form's, so that "4354.267" fits a column of 900 twips.
    grid_->setFont(QFont(QStringLiteral("IPAPGothic"), 8));
    form::place(grid_, 120, 120, 11055, 4020);

    // The title and width of Frame1 are provisional, as setFactorFrame() replaces them by method.
    // Entries that end in "Frame2" are placed relative to that frame.
    const form::Form f(
        this,
        {
            {"Frame1", Kind::Frame, "Frame1", 120, 6900, 3435, 1395},
            {"Frame2", Kind::Frame, "すべり開始位置", 4020, 7320, 2115, 975},
            {"Opt_Sbr_0", Kind::Option, "壁体底面端部", 180, 300, 1815, 255, "Frame2"},
            {"Opt_Sbr_1", Kind::Option, "荷重分布幅端部", 180, 600, 1815, 255, "Frame2"},
            {"Label1_1", Kind::Label, "部分係数法の場合、計算結果 V、H、B、b' は特性値です。", 6600, 6660, 3255, 375},
            {"Label1_0", Kind::Label,
             "計算結果値Ｖ、Ｈを変更し計算できますが、変更した内容は保存されませんので注意して下さい。", 6600, 7080,
             3255, 555},
            {"Command2", Kind::Button, "計  算", 10080, 6840, 1095, 495},
            {"Command1", Kind::Button, "終  了", 10080, 7560, 1095, 495},
            {"Command3", Kind::Button, "", 6840, 7740, 2175, 555},
        });
    frame1_ = f.frame("Frame1");
    command1_ = f.button("Command1");
    command2_ = f.button("Command2");
    command3_ = f.button("Command3");
    command3_->setToolTip(u("弊社システム「Tallowen６ Ver1.0」用のデータファイルを作成します。"));
    // The caption is longer than the button is wide: it wraps onto two lines, as the form's
    // button caption does.
    command3Caption_ = form::wrapButtonCaption(command3_, u("Tallowen６用 (RLP)直線すべりデータ作成"), 4);
    // Word wrap has to be on before heightForWidth() is asked, which would otherwise measure the
    // text unwrapped.
    for (const char* name : {"Label1_0", "Label1_1"}) {
        QLabel* l = f.label(name);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
        // A note that needs another line at this font grows downwards.
        l->resize(l->width(), std::max(l->height(), l->heightForWidth(l->width())));
    }
    // The index in options_ is the value of SlipInputs::slipStart: 0 starts the slip line from the
    // full width B, 1 from b' (20 against 12 in the test's case).
    options_ = {f.option("Opt_Sbr_0"), f.option("Opt_Sbr_1")};
    optionGroup_ = form::optionGroup(this, {options_[0], options_[1]});

    // A box that is left shows its number in its format. A text refused as the calculation is
    // asked for is named in the window's box: nothing is computed from a value not seen.
    auto addBox = [this](QWidget* parent, int index, int x, int y, int w) {
        // The object name carries the box number. The event filter and the leave callback
        // installed below work as a pair: the callback records a refusal, the filter forgets it
        // once the user goes to another box.
        QLineEdit* box = form::lineEdit(parent, form::controlName("Txt_Sbr", index).toStdString(), x, y, w, 270);
        box->setAlignment(Qt::AlignRight);
        box->installEventFilter(this);
        numberRule(box, [index](const QString& t) { return u(formatSlipBox(t.toStdString(), index)); });
        whenLeaveRefused(box, [this, index] { refused_.push_back(index); });
        boxes_[static_cast<std::size_t>(index)] = box;
    };
    for (const BoxPlace& p : kWindowBoxes) {
        QLabel* l = form::label(this, form::controlName("Lbl_Sbr", p.label).toStdString(), p.caption, p.labelX,
                                p.top + 15, p.boxX - p.labelX - 60, 240);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A caption longer than its room grows to the left, so that its end (the slope's
        // "1：") stays whole beside the box.
        const int need = l->fontMetrics().horizontalAdvance(l->text()) + 2;
        // Keeps the right edge fixed: a label at x 20, 120 wide, that needs 140 moves to x 20 +
        // 120 - 140 = 0.
        if (need > l->width()) l->setGeometry(l->x() + l->width() - need, l->y(), need, l->height());
        addBox(this, p.box, p.boxX, p.top, 1035);
    }
    const char* rowCaptions[3] = {"波圧時", "地震時", "津波時"};
    // boxName() holds the same row and column label numbers to look the captions up again; the two
    // places must change together.
    const int rowLabels[3] = {13, 14, 21};
    const char* columnCaptions[3] = {"安全率", "γR", "γS"};
    const int columnLabels[3] = {22, 23, 24};
    const int columnLabelLefts[3] = {1020, 1860, 2580};
    for (int r = 0; r < 3; ++r) {
        form::label(frame1_, form::controlName("Lbl_Sbr", rowLabels[r]).toStdString(), rowCaptions[r], 240,
                    kFactorTops[r] + 45, 690, 240);
        // The frame has as many columns as rows, so r counts columns in this call.
        form::label(frame1_, form::controlName("Lbl_Sbr", columnLabels[r]).toStdString(), columnCaptions[r],
                    columnLabelLefts[r], 180, 660, 240);
        for (int c = 0; c < 3; ++c) addBox(frame1_, kFactorBoxes[r][c], kFactorLefts[c], kFactorTops[r], 675);
    }

    connect(command2_, &QPushButton::clicked, this, [this] { calculate(); });
    connect(command3_, &QPushButton::clicked, this, [this] { exportCommand(); });
    // Closing writes nothing: inputs typed since the last calculation are dropped with the dialog.
    connect(command1_, &QPushButton::clicked, this, &QDialog::reject);
}

// The search by object name also reaches the labels inside Frame1. A number without a label gives
// null, and the callers here do not test for it.
QLabel* SlipDialog::boxLabel(int index) const { return findChild<QLabel*>(form::controlName("Lbl_Sbr", index)); }

// Only observes the boxes; the event is passed on in either case. Without the guarding_ test,
// focus handed back to a refused box during readyToAct() would erase the refusal before
// calculate() could report it.
bool SlipDialog::eventFilter(QObject* watched, QEvent* event) {
    // A box the user moves on to, after a refusal, shows the earlier value he then sees.
    // (The guard giving a refused box the focus again is no move of the user's.)
    if (event->type() == QEvent::FocusIn && focusMovedAway(static_cast<QFocusEvent*>(event)) && !guarding_)
        refused_.clear();
    return QDialog::eventFilter(watched, event);
}

// The name of a box in the window's box: its caption, a factor by its frame, column and row.
std::string SlipDialog::boxName(int index) const {
    // The factor boxes have no caption of their own, so their name is put together from the labels
    // as they read now. Under the H30 method box 23 is row 1, column 1 and becomes "部分係数(H30)
    // γR（地震時）".
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (kFactorBoxes[r][c] == index) {
                const int rowLabels[3] = {13, 14, 21};
                const int columnLabels[3] = {22, 23, 24};
                // trimmed() drops the leading space that setFactorFrame() puts in " Fa" and " m".
                return frame1_->title().toStdString() + " " +
                       boxLabel(columnLabels[c])->text().trimmed().toStdString() + "（" +
                       boxLabel(rowLabels[r])->text().toStdString() + "）";
            }
    for (const BoxPlace& p : kWindowBoxes)
        if (p.box == index) return boxLabel(p.label)->text().toStdString();
    return {};
}

// The values the calculation takes, as the boxes show them; false (after the window's box)
// when a required one is empty or one was refused as the calculation was asked for.
bool SlipDialog::valuesUsable(const SlipBoxTexts& texts) {
    std::vector<std::string> empty, refused;
    // Which boxes are required depends on the method, so the hidden factor boxes need not count as
    // empty ones.
    for (int box : slipEmptyRequiredBoxes(texts, ds_.conditions.CalculationMethod)) empty.push_back(boxName(box));
    // A box can be refused more than once before the click; comparing by name lists it once.
    for (int box : refused_)
        if (std::find(refused.begin(), refused.end(), boxName(box)) == refused.end()) refused.push_back(boxName(box));
    // Cleared before either return, so that the next attempt reports only its own refusals.
    refused_.clear();
    if (empty.empty() && refused.empty()) return true;
    notifier_.show("入力確認", slipUnusableValuesText(empty, refused), Buttons::Ok, Icon::Warning);
    return false;
}

// Decides whether the .SBL file is read and written. An untitled data set starts from the defaults
// at each opening and its inputs are not kept.
bool SlipDialog::named() const { return ds_.working.DataName != kUntitled; }

// Reports and returns, so one file that fails does not stop the writing of the others.
void SlipDialog::cannotWrite(const fs::path& path) { showCannotWrite(notifier_, path); }

// The load cases come first because the grid takes its rows from state_.
void SlipDialog::load() {
    readLoadCases();
    for (std::size_t t = 0; t < state_.tideNames.size(); ++t) state_.tideNames[t] = ds_.tideLevels.names[t];
    state_.caseNames = bishopPatternTitles(slipMethod(ds_.conditions.CalculationMethod) == 0 ? 0 : 1);
    fillBoxes();
    refreshGrid();
    setFactorFrame();
}

// What was read is handed to state_ before its status is looked at. After a damaged file
// calculate() still computes and shows the cases, but casesDamaged_ stops it before the first file
// is written.
void SlipDialog::readLoadCases() {
    const EccentricLoadFileRead read = readEccentricLoadFile(programFolder_);
    takeSlipLoadCases(state_, read);
    casesDamaged_ = read.status == EccentricLoadFileRead::Damaged;
    if (read.status == EccentricLoadFileRead::CannotOpen)
        notifier_.show("Error", "計算結果ファイル[VEXHSK.DAT]が開けません", Buttons::Ok, Icon::None);
    else if (casesDamaged_)
        notifier_.show("Error", eccentricLoadReadMessage(read), Buttons::Ok, Icon::Error);
}

void SlipDialog::fillBoxes() {
    SectionViewState view;
    // Has to run before the defaults are made, since they start from the blockYMin of the view it
    // fits.
    fitSectionExtents(ds_, view);
    SlipInputs inputs = defaultSlipInputs(view.blockYMin);
    if (named()) {
        const fs::path path = platform::resolvePathNoCase(fs::path(ds_.working.DataPathStem + ".SBL"));
        std::error_code ec;
        // With the error code overload a file system error counts as "no such file" instead of
        // throwing. A missing file is no fault: the defaults stay, without a message.
        if (fs::is_regular_file(path, ec)) {
            const auto lines = platform::readTextLines(path);
            const SlipInputFileRead read = readSlipInputLines(lines ? *lines : std::vector<std::string>{}, inputs);
            inputs = read.inputs;
            if (!lines || read.damaged)
                notifier_.show("Warning", slipInputFileMessage(path, lines ? read.line : 1), Buttons::Ok,
                               Icon::Warning);
        }
    }
    const SlipBoxTexts texts = slipBoxTexts(inputs);
    for (std::size_t i = 0; i < texts.size(); ++i) boxes_[i]->setText(u(texts[i]));
    // Any stored value other than 0 selects the second option.
    options_[inputs.slipStart == 0 ? 0 : 1]->setChecked(true);
}

void SlipDialog::setFactorFrame() {
    const int method = slipMethod(ds_.conditions.CalculationMethod);
    const char* captions[3] = {"許容安全率", "部分係数(H19)", "部分係数(H30)"};
    const char* firstColumn[3] = {" Fa", "γR", " m"};
    frame1_->setTitle(u(captions[method]));
    // The narrow frame holds one factor column, the wide one all three.
    form::place(frame1_, 120, 6900, method == 2 ? 3435 : 1875, 1395);
    boxLabel(22)->setText(u(firstColumn[method]));
    const bool all = method == 2;
    boxLabel(23)->setVisible(all);
    boxLabel(24)->setVisible(all);
    // Boxes 22 to 27 are the second and third columns of kFactorBoxes. They are not labels 22 to
    // 24: label 22 heads the first column and stays visible for every method. The hidden boxes
    // keep their texts, which calculate() still reads with the rest.
    for (int i = 22; i <= 27; ++i) {
        box(i)->setEnabled(all);
        box(i)->setVisible(all);
    }
}

// Rebuilds the whole grid from state_. V and H typed into cells are lost unless takeGridLoads()
// has stored them first.
void SlipDialog::refreshGrid() {
    EditGrid& g = *grid_;
    g.setRedraw(false);
    g.clear();
    g.setColumnCount(kSlipGridColumns);
    g.setRowCount(kSlipGridRows);
    g.setFixedRows(1);
    g.setFixedColumns(1);
    g.setRowHeightTwips(0, 270);
    const int widths[kSlipGridColumns] = {kBishopLabelColumnTwips, 900, 900, 840, 840, 900, 900, 840, 1080};
    for (int c = 0; c < kSlipGridColumns; ++c) {
        g.setColumnWidthTwips(c, widths[c]);
        if (c > 0) g.setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // Only V and H may be changed, as numbers.
        if (c > 2) g.setColumnLocked(c, true);
        g.setNumberColumn(c, c == 1 || c == 2);
    }
    g.setHeadingAlignment(Qt::AlignCenter);
    const auto heads = slipGridHeads(ds_.conditions.CalculationMethod, checkRatioName_);
    for (int c = 0; c < kSlipGridColumns; ++c) g.setText(0, c, u(heads[static_cast<std::size_t>(c)]));
    for (int i = 0; i < state_.caseCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const auto cells = slipGridRow(ds_, state_.cases[k], state_.results[k]);
        for (int c = 0; c < kSlipGridColumns; ++c) g.setText(i + 1, c, u(cells[static_cast<std::size_t>(c)]));
        // Tested before the verdict, because slipCasePasses() is false for an undefined case and
        // would paint it red. An empty cell is left uncoloured.
        if (state_.results[k].undefined)
            g.setCellColours(i + 1, 8, QColor(0, 0, 0), QColor());
        else if (!cells[8].empty())
            g.setCellColours(i + 1, 8,
                             slipCasePasses(state_.results[k], ds_.conditions.CalculationMethod) ? kPass : kFail,
                             QColor());
    }
    // Needs the texts of column 0, so it comes after the rows are filled.
    g.fitRowHeightsToColumn(0);
    g.setRedraw(true);
}

// The commit comes first so that a cell still being edited counts with its new text. Case i stands
// in row i + 1, below the heading row.
void SlipDialog::takeGridLoads() {
    grid_->commitEdit();
    for (int i = 0; i < state_.caseCount; ++i) {
        SlipLoadCase& c = state_.cases[static_cast<std::size_t>(i)];
        c.V = controlNumber(grid_->text(i + 1, 1).toStdString());
        c.H = controlNumber(grid_->text(i + 1, 2).toStdString());
    }
}

void SlipDialog::calculate() {
    // A box still being typed in is left first: the calculation takes what the boxes show, and
    // goes no further where one of them holds a refusal (the window's box names those refused
    // as the click left them).
    guarding_ = true;
    // May itself add to refused_, as the box being typed in is left here. The result is therefore
    // kept and not acted on until valuesUsable() has named the boxes.
    const bool ready = readyToAct(this);
    guarding_ = false;
    SlipBoxTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = boxes_[i]->text().toStdString();
    // valuesUsable() stands first so that it runs, and clears refused_, even when ready is false.
    if (!valuesUsable(texts) || !ready) return;
    const auto number = [&](int i) { return controlNumber(texts[static_cast<std::size_t>(i)]); };
    // Boxes 1 and 2 are crest and bottom on the inside, 9 and 10 on the outside: -9 - -15 = 6
    // passes, equal levels do not. Both sides are checked whichever way the cases push. Written as
    // a negation, the test also turns away a NaN.
    if (!(number(1) - number(2) >= 0.0001 && number(9) - number(10) >= 0.0001)) {
        notifier_.show("入力確認", "マウンド厚が0.0以下となります。\n捨石天端、下端高を確認して下さい。", Buttons::Ok,
                       Icon::Warning);
        return;
    }
    // A width below 0 draws no mound (a width of 0 is none).
    const SlipInputs entered = slipInputsOfBoxes(texts, options_[1]->isChecked() ? 1 : 0);
    if (const std::vector<std::string> negative = slipNegativeWidths(entered); !negative.empty()) {
        std::string text = "次の幅が負の値です。\n";
        for (const std::string& name : negative) text += "  " + name + "\n";
        notifier_.show("入力確認", text + "幅を確認して下さい。", Buttons::Ok, Icon::Warning);
        return;
    }
    // state_ is changed only from here on; a calculation turned away above leaves the earlier
    // inputs and results as they were.
    takeGridLoads();
    state_.inputs = entered;
    const std::vector<int> undefined = calcStraightSlip(state_, ds_.report.RoundingSwitches);
    // Shown before anything is written, so the results appear even if a file cannot be.
    refreshGrid();
    // The cases of a damaged VEXHSK.DAT are unknown: a page or a VEXSBL.DAT without them
    // would pass for the whole run.
    if (casesDamaged_) return;
    for (const fs::path& failed :
         writeSlipPages(programFolder_, ds_.working.PageNumberTable[19], state_, ds_, checkRatioName_))
        cannotWrite(failed);
    // Only the inputs go into this file; V and H changed in the grid are not part of it.
    if (named()) {
        const fs::path path = platform::resolvePathNoCase(fs::path(ds_.working.DataPathStem + ".SBL"));
        if (!platform::writeTextLines(path, slipInputFileLines(state_.inputs))) cannotWrite(path);
    }
    // Lies in the program folder and not beside the data file, so each calculation replaces it,
    // for an untitled data set too.
    const fs::path checks = platform::resolveNoCase(programFolder_, "VEXSBL.DAT");
    if (!platform::writeTextLines(checks, slipCheckFileLines(state_, ds_.conditions.CalculationMethod)))
        cannotWrite(checks);
    // Comes last, after the files: undefined cases do not hold back the output.
    if (!undefined.empty()) {
        // Each case with the inputs behind it.
        std::string text =
            "次のケースはすべり角またはすべり面に沿う力が定まらないため、安全率と耐力作用比を求められません"
            "（判定はOUTです）。";
        for (int i : undefined) {
            const SlipLoadCase& c = state_.cases[static_cast<std::size_t>(i)];
            text += "\n" + bishopGridLabel(ds_, c.tideIndex, c.pattern) + "：" +
                    slipUndefinedCauseText(state_.results[static_cast<std::size_t>(i)], state_.inputs, c.pattern) +
                    "を確認して下さい。";
        }
        notifier_.show("直線すべり", text, Buttons::Ok, Icon::Warning);
    }
}

// Works without a calculation before it. V and H are stored in state_, while the inputs go
// straight from the boxes to the writer and leave state_.inputs and the results untouched.
void SlipDialog::exportCommand() {
    if (!readyToAct(this)) return;
    takeGridLoads();
    SlipBoxTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = boxes_[i]->text().toStdString();
    writeSlopeDataFiles(state_, slipInputsOfBoxes(texts, options_[1]->isChecked() ? 1 : 0), ds_, 2, notifier_);
}

void showSlipDialog(QWidget* owner, const DataSet& ds, platform::Notifier& notifier, const fs::path& programFolder,
                    const std::string& checkRatioName) {
    SlipDialog dialog(owner, ds, notifier, programFolder, checkRatioName);
    // Any message about the files read appears here, before the dialog is on screen.
    dialog.load();
    dialog.exec();
}

void installSlipDialog(MainWindow& window, ShellNotifier& notifier) {
    // The callback can outlive the window; the QPointer then turns null and the call does nothing.
    // The notifier is held by plain reference and must live as long as the callback. The data set
    // and the ratio name are fetched at each opening, not at installation.
    const QPointer<MainWindow> w(&window);
    windowServices().showStraightSlip = [w, &notifier] {
        if (w) showSlipDialog(w, data(), notifier, w->programFolder(), checkRatioName());
    };
}

}  // namespace design
