/*
 * Shows a modal window that examines floating caissons one at a time. The constructor lays out the
 * controls and wires the buttons, load() fills them from the data set and the saved input file,
 * and a press of the calculate button turns the boxes into inputs, runs runFloatingCalculation and
 * paints the two rows it gives back. current_ is a position in slots_ and marks_, not a block slot
 * number, so the two vectors must be filled in step before anything steps or calculates. The
 * dialog only reads the data set; the function installed at the end of the file records there that
 * pages were written.
 */
#include "design/checks/floating_dialog.h"

#include "design/checks/floating_files.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/focus_rules.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/number_boxes.h"
#include "platform/files.h"
#include "platform/notifier.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace design {

namespace fs = std::filesystem;
using form::u;

namespace {

// The captions of the boxes Txt_Inp(0..19).
constexpr std::array<const char*, kFloatingBoxCount> kBoxCaptions = {
    "バラスト材厚さ (m)",     "バラスト材単重 (kN/m3)",
    "バラスト材名称",         "安定材１ 厚さ (m)",
    "安定材１ 単重 (kN/m3)",  "安定材１ 名称",
    "Gｘ，Cx 許容幅 (m)",     "計算ピッチ (m)",
    "摩擦増大マット厚さ (m)", "摩擦増大マット単重                           (kN/m3)",
    "安定材２ 厚さ (m)",      "安定材２ 単重 (kN/m3)",
    "安定材２ 名称",          "乾舷許容値 (m)",
    "据付余裕高許容値 (m)",   "据付時マウンド水深 (m)",
    "任意荷重 名称",          "任意荷重 重量 (kN)",
    "任意荷重 重心X (m)",     "任意荷重 重心Y (m)",
};

// A caption's place is the index of its value in ResultRowView, so the order cannot change here
// alone. kVerdictColumns and the hidden columns 7 to 9 count by it too.
constexpr std::array<const char*, 12> kColumnCaptions = {"ＧＭ",         "0.05ｄ",       "きっ水", "Gx",
                                                         "Gy",           "Cx",           "Cy",     "バラスト材厚さ",
                                                         "安定材１厚さ", "安定材２厚さ", "乾舷",   "据付余裕高"};
// The value column under which each verdict stands: GM, freeboard, clearance.
constexpr std::array<int, 3> kVerdictColumns = {0, 10, 11};

// Blue and red colour more than the verdicts: the caisson's name is red when it is off-centre and
// blue when it is centred, and the seawater notes are red.
const QColor kPass(0, 0, 255), kFail(255, 0, 0), kPlain(0, 0, 0);

// Only the text role is changed, on a copy of the label's own palette, so its other colours stay
// as they were.
void setTextColour(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// Black and Keep both end as plain black. A label left red by an earlier run therefore goes back
// to black when the new row has no colour for it.
QColor colourOf(CellColour c) {
    switch (c) {
    case CellColour::Blue: return kPass;
    case CellColour::Red: return kFail;
    case CellColour::Black:
    case CellColour::Keep: break;
    }
    return kPlain;
}

// The mouse pointer is the hourglass while it lives.
struct WaitCursor {
    // Qt stacks override cursors, so each set needs exactly one restore. Tying the pair to an
    // object's life covers every way out of calculate(), the early return included.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time when it is destroyed.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The parent widget owns the label. Numbers stand at the right; the constructor centres the
// verdict labels afterwards.
QLabel* resultLabel(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(64);
    return l;
}

}  // namespace

// Builds the controls without data, so load() has to run before the window is shown. The data set,
// the notifier and the clock are held by reference and must outlive the dialog; the folder path is
// its own copy.
FloatingStabilityDialog::FloatingStabilityDialog(QWidget* owner, const DataSet& ds, platform::Notifier& notifier,
                                                 fs::path programFolder, platform::Clock& clock)
    : QDialog(owner), ds_(ds), notifier_(notifier), programFolder_(std::move(programFolder)), clock_(clock) {
    setObjectName(QStringLiteral("FrmFU"));
    setWindowTitle(u("ケーソン浮遊時安定計算"));
    // With CustomizeWindowHint Qt drops its default title bar buttons, so only those named here
    // appear.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(QFont(QStringLiteral("IPAPGothic"), 9));

    auto* top = new QVBoxLayout(this);
    // The layout holds the window at its size hint: the user cannot resize it, and it adapts by
    // itself when the step buttons are hidden or a long name arrives.
    top->setSizeConstraint(QLayout::SetFixedSize);

    // The caisson shown.
    auto* caissonFrame = new QGroupBox(u("対象ケーソン"), this);
    auto* caissonRow = new QHBoxLayout(caissonFrame);
    cmdFU_[0] = new QPushButton(u("<"), caissonFrame);
    cmdFU_[1] = new QPushButton(u(">"), caissonFrame);
    label1_ = new QLabel(caissonFrame);
    label2_ = new QLabel(caissonFrame);
    label3_ = new QLabel(caissonFrame);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_->setObjectName(QStringLiteral("Label2"));
    label3_->setObjectName(QStringLiteral("Label3"));
    label2_->setMinimumWidth(240);
    for (int i = 0; i < 2; ++i) {
        cmdFU_[static_cast<std::size_t>(i)]->setObjectName(form::controlName("cmdFU", i));
        cmdFU_[static_cast<std::size_t>(i)]->setFixedWidth(32);
    }
    caissonRow->addWidget(cmdFU_[0]);
    caissonRow->addWidget(label1_);
    caissonRow->addWidget(label2_, 1);
    caissonRow->addWidget(label3_);
    caissonRow->addWidget(cmdFU_[1]);
    top->addWidget(caissonFrame);

    // The input boxes, each with its caption, in frames.
    auto addBoxes = [this](QGroupBox* frame, std::initializer_list<int> indices) {
        // Rows follow the order of the index list, not the box numbers, which is how boxes 10 to
        // 12 come to stand right after box 5. Creation order is also Qt's default tab order, so
        // the list decides that as well.
        auto* grid = new QGridLayout(frame);
        int row = 0;
        for (int i : indices) {
            auto* caption = new QLabel(u(kBoxCaptions[static_cast<std::size_t>(i)]), frame);
            auto* box = new QLineEdit(frame);
            box->setObjectName(form::controlName("Txt_Inp", i));
            box->setAlignment(Qt::AlignRight);
            box->setFixedWidth(120);
            form::showValueFromStart(box);
            form::markCutText(box);
            // A number box shows its number in its format once left; a name box any text.
            if (std::find(kFloatingNameBoxes.begin(), kFloatingNameBoxes.end(), i) != kFloatingNameBoxes.end())
                selectAllOnFocus(box);
            else
                numberRule(box, [i](const QString& t) { return u(floatingBoxFocusOut(t.toStdString(), i)); });
            // The three lists passed to this lambda cover 0 to 19 between them. fillBoxes() and
            // calculate() use every entry without a null check, so an index dropped from the lists
            // would crash them.
            boxes_[static_cast<std::size_t>(i)] = box;
            grid->addWidget(caption, row, 0);
            grid->addWidget(box, row, 1);
            ++row;
        }
        return grid;
    };
    auto* inputs = new QHBoxLayout;
    auto* layerFrame = new QGroupBox(u("バラスト／安定材"), this);
    addBoxes(layerFrame, {0, 1, 2, 3, 4, 5, 10, 11, 12, 6, 7, 13, 14, 15});
    inputs->addWidget(layerFrame);

    auto* right = new QVBoxLayout;
    auto* matFrame = new QGroupBox(u("摩擦増大マット"), this);
    QGridLayout* matGrid = addBoxes(matFrame, {8, 9});
    auto* draftFrame = new QGroupBox(u("きっ水/浮力計算時"), matFrame);
    auto* draftColumn = new QVBoxLayout(draftFrame);
    matOptions_[0] = new QRadioButton(u("フーチング部のマット厚を考慮しない"), draftFrame);
    matOptions_[1] = new QRadioButton(u("フーチング部のマット厚を考慮する"), draftFrame);
    for (int i = 0; i < 2; ++i) {
        matOptions_[static_cast<std::size_t>(i)]->setObjectName(form::controlName("Opt_Mat", i));
        draftColumn->addWidget(matOptions_[static_cast<std::size_t>(i)]);
    }
    form::optionGroup(this, {matOptions_[0], matOptions_[1]});
    // Boxes 8 and 9 already fill rows 0 and 1 of the returned grid, so the option frame takes row
    // 2 across both columns.
    matGrid->addWidget(draftFrame, 2, 0, 1, 2);
    right->addWidget(matFrame);

    auto* loadFrame = new QGroupBox(u("任意荷重"), this);
    addBoxes(loadFrame, {16, 17, 18, 19});
    right->addWidget(loadFrame);

    auto* seawaterFrame = new QGroupBox(this);
    auto* seawaterColumn = new QVBoxLayout(seawaterFrame);
    check1_ = new QCheckBox(u("海水注入による検討"), seawaterFrame);
    check1_->setObjectName(QStringLiteral("Check1"));
    seawaterColumn->addWidget(check1_);
    // The second note is carried out by floatingInputsOfBoxes, which sets the figures of
    // stabiliser 2 to zero. The first is left to the user: the dialog neither sets nor checks that
    // unit weight.
    for (const char* note : {"※ 単重=10.1として下さい", "※ 安定材２は無効"}) {
        auto* l = new QLabel(u(note), seawaterFrame);
        setTextColour(l, kFail);
        seawaterColumn->addWidget(l);
    }
    right->addWidget(seawaterFrame);
    right->addStretch(1);
    inputs->addLayout(right);
    top->addLayout(inputs);

    // The two result rows: values, then the verdicts under GM, freeboard and clearance.
    auto* resultFrame = new QGroupBox(u("計算結果   上段：投入前  下段：投入後"), this);
    auto* results = new QGridLayout(resultFrame);
    // Grid rows: 0 captions, 1 upper values, 2 upper verdicts, 3 lower values, 4 lower verdicts.
    for (int c = 0; c < 12; ++c) {
        auto* caption = new QLabel(u(kColumnCaptions[static_cast<std::size_t>(c)]), resultFrame);
        caption->setAlignment(Qt::AlignCenter);
        results->addWidget(caption, 0, c);
        const auto k = static_cast<std::size_t>(c);
        upperValues_[k] = resultLabel(resultFrame, form::controlName("Lbl_KekOrg", c));
        lowerValues_[k] = resultLabel(resultFrame, form::controlName("Lbl_Kek", c));
        results->addWidget(upperValues_[k], 1, c);
        results->addWidget(lowerValues_[k], 3, c);
    }
    for (int v = 0; v < 3; ++v) {
        const auto k = static_cast<std::size_t>(v);
        upperVerdicts_[k] = resultLabel(resultFrame, form::controlName("Lbl_HanOrg", v));
        lowerVerdicts_[k] = resultLabel(resultFrame, form::controlName("Lbl_Han", v));
        upperVerdicts_[k]->setAlignment(Qt::AlignCenter);
        lowerVerdicts_[k]->setAlignment(Qt::AlignCenter);
        results->addWidget(upperVerdicts_[k], 2, kVerdictColumns[k]);
        results->addWidget(lowerVerdicts_[k], 4, kVerdictColumns[k]);
    }
    // The layer thicknesses are shown after loading only.
    for (int c = 7; c <= 9; ++c) upperValues_[static_cast<std::size_t>(c)]->hide();
    top->addWidget(resultFrame);

    auto* buttons = new QHBoxLayout;
    command1_ = new QPushButton(u("計   算"), this);
    command2_ = new QPushButton(u("戻   る"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_->setObjectName(QStringLiteral("Command2"));
    buttons->addStretch(1);
    buttons->addWidget(command1_);
    buttons->addWidget(command2_);
    top->addLayout(buttons);

    // steppedCaisson wraps round, so "<" on the first caisson leads to the last, and ">" on the
    // last leads to the first.
    connect(cmdFU_[0], &QPushButton::clicked, this, [this] {
        current_ = steppedCaisson(current_, static_cast<int>(slots_.size()), -1);
        showCurrentCaisson();
    });
    connect(cmdFU_[1], &QPushButton::clicked, this, [this] {
        current_ = steppedCaisson(current_, static_cast<int>(slots_.size()), 1);
        showCurrentCaisson();
    });
    connect(command1_, &QPushButton::clicked, this, [this] { calculate(); });
    // Leaving by reject loses nothing, because the opener ignores the dialog's result code and
    // asks pagesWritten() instead.
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
}

// The index is not checked: 0 to 11 here, 0 to 2 for verdictLabel().
QLabel* FloatingStabilityDialog::valueLabel(bool upper, int index) const {
    return (upper ? upperValues_ : lowerValues_)[static_cast<std::size_t>(index)];
}

QLabel* FloatingStabilityDialog::verdictLabel(bool upper, int index) const {
    return (upper ? upperVerdicts_ : lowerVerdicts_)[static_cast<std::size_t>(index)];
}

// marks_ is rebuilt from the caisson geometry alone, so a mark that a load earned in calculate()
// is dropped here. showCurrentCaisson() comes last because it reads slots_, marks_ and current_
// together.
void FloatingStabilityDialog::load() {
    slots_ = floatingCaissonSlots(ds_);
    marks_.clear();
    for (int16_t s : slots_)
        marks_.push_back(caissonIsOffCentre(ds_.blocks.slots[static_cast<std::size_t>(s)].caisson));
    for (QLabel* l : upperValues_) l->clear();
    for (QLabel* l : lowerValues_) l->clear();
    for (QLabel* l : upperVerdicts_) l->clear();
    for (QLabel* l : lowerVerdicts_) l->clear();
    fillBoxes();
    current_ = 0;
    showCurrentCaisson();
}

// The defaults stand unless an input file replaces them. A missing file is normal and gives no
// message.
void FloatingStabilityDialog::fillBoxes() {
    FloatingDialogInputs inputs = defaultFloatingInputs();
    if (readsFloatingInputFile(ds_)) {
        const fs::path path = floatingSideFile(ds_, ".KFD");
        if (platform::regularFileNoCase(path)) {
            const auto read = readFloatingInputFile(path);
            if (read) inputs = read->inputs;
            if (!read || read->badLine != 0)
                notifier_.show("Warning", floatingInputFileMessage(path, read ? read->badLine : 1),
                               platform::Buttons::Ok, platform::Icon::Warning);
        }
    }
    const FloatingBoxTexts texts = floatingBoxTexts(inputs);
    for (std::size_t i = 0; i < texts.size(); ++i) boxes_[i]->setText(u(texts[i]));
    // The switches are read differently: any non-zero mat value picks the second option, while
    // only exactly 1 ticks the seawater box.
    matOptions_[inputs.matUnderFootingSwitch != 0 ? 1 : 0]->setChecked(true);
    check1_->setChecked(inputs.seawaterSwitch == 1);
}

// Without a caisson the labels stay blank and the step buttons are left alone. Otherwise current_
// must be a valid position in slots_.
void FloatingStabilityDialog::showCurrentCaisson() {
    if (slots_.empty()) return;
    // Position and slot differ as soon as other blocks lie between the caissons: with slots_ {2,
    // 5} and current_ 1 the slot is 5, the letter F and the position text 2/2.
    const int slot = slots_[static_cast<std::size_t>(current_)];
    label1_->setText(u(caissonLetterText(slot)));
    label2_->setText(u(ds_.blocks.slots[static_cast<std::size_t>(slot)].caisson.name));
    setTextColour(label2_, marks_[static_cast<std::size_t>(current_)] ? kFail : kPass);
    label3_->setText(u(caissonPositionText(current_, static_cast<int>(slots_.size()))));
    const bool several = slots_.size() > 1;
    cmdFU_[0]->setVisible(several);
    cmdFU_[1]->setVisible(several);
}

// Text and colour are both written for every label, the hidden ones of the upper row included, so
// nothing of the previous run remains in the row.
void FloatingStabilityDialog::showRow(bool upper, const ResultRowView& row) {
    const auto& values = upper ? upperValues_ : lowerValues_;
    const auto& verdicts = upper ? upperVerdicts_ : lowerVerdicts_;
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i]->setText(u(row.values[i].text));
        setTextColour(values[i], colourOf(row.values[i].colour));
    }
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        verdicts[i]->setText(u(row.verdicts[i].text));
        setTextColour(verdicts[i], colourOf(row.verdicts[i].colour));
    }
}

// Works on the caisson shown: it takes in the boxes, updates the off-centre mark, runs the
// calculation and shows both rows. Nothing happens when the data set has no caisson.
void FloatingStabilityDialog::calculate() {
    if (slots_.empty()) return;
    const WaitCursor wait;
    // A box still being typed in is left first: the calculation takes what the boxes show, and
    // goes no further where one of them was refused.
    if (!readyToAct(this)) return;
    FloatingBoxTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = boxes_[i]->text().toStdString();
    // Only the second mat button is asked, since the two options exclude each other.
    const FloatingDialogInputs inputs = floatingInputsOfBoxes(texts, matOptions_[1]->isChecked(), check1_->isChecked());

    // A load off the middle makes the caisson off-centre for as long as the dialog is open.
    const auto position = static_cast<std::size_t>(current_);
    // The calculation finds the caisson by its slot, while marks_ and the page file name go by the
    // position, so both are passed on.
    const int16_t slot = slots_[position];
    if (!marks_[position] && loadMakesOffCentre(ds_.blocks.slots[static_cast<std::size_t>(slot)].caisson,
                                                inputs.values[kInLoadWeight], inputs.values[kInLoadX]))
        marks_[position] = true;

    // The clock is read once for each run, and that time goes into the head lines of the page
    // file.
    FloatingRunPlace place{programFolder_, ds_.working.PageNumberTable[22], clock_.now()};
    // The tables start empty for every run, so that figures of another caisson or of earlier
    // inputs cannot carry over.
    state_ = FloatingCalculationState{};
    const FloatingRunOutcome out =
        runFloatingCalculation(ds_, slot, current_, marks_[position], inputs, place, state_, notifier_);
    showRow(true, out.rows.upper);
    showRow(false, out.rows.lower);
    // The flag is only ever raised. It tells whether any run since the dialog was made wrote
    // pages, not whether the last one did.
    if (out.pagesWritten) pagesWritten_ = true;
}

// load() must come before exec(), which blocks until the window is closed. pagesWritten() is read
// while the dialog still exists, as it ends with this function.
bool showFloatingStabilityDialog(QWidget* owner, const DataSet& ds, platform::Notifier& notifier,
                                 const fs::path& programFolder, platform::Clock& clock) {
    FloatingStabilityDialog dialog(owner, ds, notifier, programFolder, clock);
    dialog.load();
    dialog.exec();
    return dialog.pagesWritten();
}

// The stored function outlives this call. The window is held through a QPointer, which turns null
// when the window is destroyed and makes the call do nothing; the notifier is held by plain
// reference and must live as long as the function can be called.
void installFloatingStabilityDialog(MainWindow& window, ShellNotifier& notifier) {
    const QPointer<MainWindow> w(&window);
    windowServices().showFloatingStability = [w, &notifier] {
        if (!w) return;
        // The dialog's one change to the data set: its pages are there to print.
        if (showFloatingStabilityDialog(w, data(), notifier, w->programFolder(), w->clock()))
            data().working.FloatingPagesWritten = -1;
    };
}

}  // namespace design
