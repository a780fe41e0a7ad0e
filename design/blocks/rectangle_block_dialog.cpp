/*
 * Runs the modal editor for a rectangle or an upright block and stores the result. The dialog
 * builds a frame for each kind, shows one and fills it from the slot; finish checks the typed
 * values and accepts only when they pass. The dialog never writes the data set itself: after
 * acceptance editRectangleBlock reads the entry from the boxes and hands it to apply, so a cancel
 * leaves the block as it was. installRectangleBlockEditor makes this reachable through the shell's
 * window services.
 */
#include "design/blocks/rectangle_block_dialog.h"

#include "design/blocks/arbitrary_block_dialog.h"
#include "design/blocks/dialog_fit.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/number_boxes.h"
#include "platform/numtext.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace design {

using form::controlName;
using form::u;

namespace {

// Gives at least one digit before the point and three after it: 0.5 shows as 0.500.
QString shown(double value) { return u(platform::formatPattern(value, "###0.000")); }

}  // namespace

// The data set is only read here to fill the boxes and no reference to it is kept, while the
// notifier is held by reference and must outlive the dialog. The slot is not checked, so the
// caller has to do that first.
RectangleBlockDialog::RectangleBlockDialog(QWidget* owner, const DataSet& ds, int slot, bool adding, bool rectangle,
                                           platform::Notifier& notifier)
    : QDialog(owner), notifier_(notifier), rectangle_(rectangle) {
    setObjectName("FrmBlkKuk");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(u(rectangle ? "矩形形状ブロックの詳細設定" : "直立消波ブロックの詳細設定"));
    // Both frames are built at the same place whichever kind is edited, so the members of either
    // kind point to real controls; visibility alone decides which one the user sees.
    std::array<QFrame*, 2> frames{};
    for (int i = 0; i < 2; ++i) {
        frames[static_cast<std::size_t>(i)] = new QFrame(this);
        frames[static_cast<std::size_t>(i)]->setObjectName(controlName("fra_gm", i));
        form::place(frames[static_cast<std::size_t>(i)], 0, 0, 3960, 5175);
    }
    buildRectangleFrame(frames[0]);
    buildUprightFrame(frames[1]);
    frames[0]->setVisible(rectangle);
    frames[1]->setVisible(!rectangle);
    cmd_[0] = form::commandButton(this, "cmd_gm_0", "終了", 1920, 5280, 800, 375);
    cmd_[1] = form::commandButton(this, "cmd_gm_1", "取消", 2880, 5280, 800, 375);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a number box would
    // then press one of them and could end the dialog in the middle of typing.
    for (QPushButton* b : cmd_) b->setAutoDefault(false);
    // Goes through finish and not straight to accept, since a failed check has to keep the dialog
    // open.
    connect(cmd_[0], &QPushButton::clicked, this, [this] { finish(); });
    connect(cmd_[1], &QPushButton::clicked, this, &QDialog::reject);
    setFixedSizeHoldingControls(this, 4005 - 120, 6225 - 420);
    // Must come after both build functions, which create the boxes and give the lists their items.
    fill(ds, slot, adding);
    (rectangle ? txtRA_[0] : txtRB_[0])->setFocus();
}

// A box's place in txtRA_ comes from the number in its name, not from its row in the table: boxes
// 8 and 9 (the two lengths) stand above 6 and 7 (the placement). fill and rectangleEntry rely on
// the same numbers, so a renumbered box means changing all three.
void RectangleBlockDialog::buildRectangleFrame(QFrame* f) {
    using form::Kind;
    form::Form form(f, {
                           {"Label_RA_0", Kind::Label, "名    称", 360, 150},
                           // Further left and wider than the form's box (1560, 1980), so that a
                           // name of 16 of the widest letters shows whole in the frame.
                           {"txt_RA_0", Kind::LineEdit, "", 1170, 120, 2760, 270},
                           {"Label_RA_1", Kind::Label, "単位体積重量(kN/m3 )", 360, 600},
                           {"Label_RA_2", Kind::Label, "飽和", 1080, 900},
                           {"txt_RA_1", Kind::LineEdit, "", 1560, 840, 1095, 270},
                           {"Label_RA_3", Kind::Label, "湿潤", 1080, 1200},
                           {"txt_RA_2", Kind::LineEdit, "", 1560, 1140, 1095, 270},
                           {"Label_RA_4", Kind::Label, "水中", 1080, 1500},
                           {"txt_RA_3", Kind::LineEdit, "", 1560, 1440, 1095, 270},
                           {"Label_RA_5", Kind::Label, "ブロック寸法 (m)", 360, 1860},
                           {"Label_RA_6", Kind::Label, "横断方向", 720, 2160},
                           {"txt_RA_4", Kind::LineEdit, "", 1560, 2100, 1095, 270},
                           {"Label_RA_7", Kind::Label, "高さ方向", 720, 2460},
                           {"txt_RA_5", Kind::LineEdit, "", 1560, 2400, 1095, 270},
                           {"Label_RA_8", Kind::Label, "縦断方向", 720, 2760},
                           {"txt_RA_8", Kind::LineEdit, "", 1560, 2700, 1095, 270},
                           {"Label_RA_9", Kind::Label, "m換算用延長", 420, 3060},
                           {"txt_RA_9", Kind::LineEdit, "", 1560, 3000, 1095, 270},
                           {"Label_RA_10", Kind::Label, "ブロック配置基準 (m)", 360, 3420},
                           {"Label_RA_11", Kind::Label, "Ｘ", 1320, 3720},
                           {"txt_RA_6", Kind::LineEdit, "", 1560, 3660, 1095, 270},
                           {"Label_RA_12", Kind::Label, "Ｙ", 1320, 4020},
                           {"txt_RA_7", Kind::LineEdit, "", 1560, 3960, 1095, 270},
                           {"Label_RA_13", Kind::Label, "Ｎｏ", 1200, 4380},
                           {"cbo_RA", Kind::ComboBox, "", 1560, 4320, 915, 300},
                           {"Label_RA_14", Kind::Label, "部分係数(H19)", 300, 4860},
                           {"Cbo_RA_GmTp", Kind::ComboBox, "", 1560, 4800, 1095, 300},
                       });
    for (int i = 0; i < 10; ++i) {
        QLineEdit* b = form.edit(controlName("txt_RA", i).toStdString());
        // The name's typing stops at its limit; a longer name read from a data file shows whole
        // and is kept (a box's own maximum length would cut it, and the store would take it
        // cut). A number box has no typing limit: a longer number is taken in its format.
        if (i == 0)
            limitTyping(b, 16);
        else
            numberRule(b, numberText);
        txtRA_[static_cast<std::size_t>(i)] = b;
    }
    cboRA_ = form.combo("cbo_RA");
    cboRAClass_ = form.combo("Cbo_RA_GmTp");
    // The lists get their items before fill selects one, because an index set on an empty combo
    // box selects nothing.
    fillLetterList(cboRA_);
    fillMaterialClassList(cboRAClass_);
    // The three boxes are passed in the order saturated, wet, submerged, and have to exist by now,
    // as does the class list.
    presets_ = addUnitWeightPresets(f, 2760, 780, {txtRA_[1], txtRA_[2], txtRA_[3]}, cboRAClass_);
}

// Here the box numbers do follow the screen from top to bottom, 0 for the name to 10 for the
// placement's Y; fill and uprightEntry use the same numbering.
void RectangleBlockDialog::buildUprightFrame(QFrame* f) {
    using form::Kind;
    // The boxes (and the letters and lists beside them) stand further right than in the form,
    // so that the captions before them stay whole.
    constexpr int kShift = 210;
    // With the shift the number boxes run from 2490 to 3558 and the class list ends at 3645,
    // inside the frame's width of 3960. The B, H and L captions move by only half of it, 105,
    // which widens the gap to their boxes by the other half.
    form::Form form(
        f, {
               {"Label_RB_0", Kind::Label, "名   称", 600, 225},
               // Further left and wider than the form's box (1380, 1980): a name of 16 of the
               // widest letters shows whole in the frame.
               {"txt_RB_0", Kind::LineEdit, "", 1170, 180, 2760, 270},
               {"Label_RB_1", Kind::Label, "実重量(kN/個)     Ｗ", 600, 690},
               {"txt_RB_1", Kind::LineEdit, "", 2280 + kShift, 585, 1068, 270},
               {"Label_RB_2", Kind::Label, "ｺﾝｸﾘｰﾄ体積(m3 )  V", 600, 1020},
               {"txt_RB_2", Kind::LineEdit, "", 2280 + kShift, 930, 1068, 270},
               {"Label_RB_3", Kind::Label, "寸法 (m)", 600, 1395},
               {"Label_RB_4", Kind::Label, "B：横断方向", 1320 + kShift / 2, 1395},
               {"txt_RB_3", Kind::LineEdit, "", 2280 + kShift, 1320, 1068, 270},
               {"Label_RB_5", Kind::Label, "H：高さ方向", 1320 + kShift / 2, 1680},
               {"txt_RB_4", Kind::LineEdit, "", 2280 + kShift, 1620, 1068, 270},
               {"Label_RB_6", Kind::Label, "L：縦断方向", 1320 + kShift / 2, 1965},
               {"txt_RB_5", Kind::LineEdit, "", 2280 + kShift, 1920, 1068, 270},
               {"Label_RB_7", Kind::Label, "鉛直面勾配", 600, 2370},
               {"txt_RB_6", Kind::LineEdit, "", 2280 + kShift, 2325, 1068, 270},
               {"Label_RB_8", Kind::Label, "ブロック重心(m)    X", 600, 2820},
               {"Label_RB_9", Kind::Label, "ブロック左下からの距離", 720, 3000, 990 + kShift, 390},
               {"txt_RB_7", Kind::LineEdit, "", 2280 + kShift, 2760, 1068, 270},
               {"Label_RB_10", Kind::Label, "Y", 2070 + kShift, 3135},
               {"txt_RB_8", Kind::LineEdit, "", 2280 + kShift, 3060, 1068, 270},
               {"Label_RB_11", Kind::Label, "ブロック配置基準\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000(m)", 600,
                3600, 1350 + kShift, 390},
               {"Label_RB_12", Kind::Label, "X", 2070 + kShift, 3600},
               {"txt_RB_9", Kind::LineEdit, "", 2280 + kShift, 3540, 1068, 270},
               {"Label_RB_13", Kind::Label, "Y", 2070 + kShift, 3885},
               {"txt_RB_10", Kind::LineEdit, "", 2280 + kShift, 3840, 1068, 270},
               {"Label_RB_14", Kind::Label, "Ｎｏ", 1920 + kShift, 4380},
               {"cbo_RB", Kind::ComboBox, "", 2280 + kShift, 4320, 915, 300},
               {"Label_RB_15", Kind::Label, "部分係数(H19)", 1020 + kShift, 4800},
               {"Cbo_RB_GmTp", Kind::ComboBox, "", 2280 + kShift, 4740, 1155, 300},
           });
    form.label("Label_RB_9")->setStyleSheet("color: rgb(0, 0, 255)");
    form.label("Label_RB_9")->setWordWrap(true);
    form.label("Label_RB_11")->setWordWrap(true);
    // Runs after word wrap is turned on, since the height a text needs depends on whether it
    // wraps.
    for (const char* name : {"Label_RB_9", "Label_RB_11"}) deepenLabelToText(form.label(name));
    // The note under the centroid's caption starts below it.
    QLabel* note = form.label("Label_RB_9");
    const QLabel* centroid = form.label("Label_RB_8");
    // The larger of the two positions is taken, so the note can only move down: it keeps its place
    // when the caption already ends above it.
    note->move(note->x(), std::max(note->y(), centroid->y() + centroid->height()));
    for (int i = 0; i < 11; ++i) {
        QLineEdit* b = form.edit(controlName("txt_RB", i).toStdString());
        if (i == 0)
            limitTyping(b, 16);
        else
            numberRule(b, numberText);
        txtRB_[static_cast<std::size_t>(i)] = b;
    }
    cboRB_ = form.combo("cbo_RB");
    cboRBClass_ = form.combo("Cbo_RB_GmTp");
    fillLetterList(cboRB_);
    fillMaterialClassList(cboRBClass_);
}

// Gives the list of the kind being edited; the hidden frame has one too, but fill selects nothing
// in it.
QComboBox* RectangleBlockDialog::letterList() const { return rectangle_ ? cboRA_ : cboRB_; }
QComboBox* RectangleBlockDialog::classList() const { return rectangle_ ? cboRAClass_ : cboRBClass_; }

void RectangleBlockDialog::fill(const DataSet& ds, int slot, bool adding) {
    if (rectangle_) {
        const RectangleEntry e = rectangleOf(ds, slot, adding);
        txtRA_[0]->setText(u(e.name));
        // Element 0 is a filler for the name box, so that values[i] belongs to box i. The order is
        // that of the box numbers, with the placement before the two lengths.
        const double values[10] = {0,        e.saturated,  e.wet,        e.submerged,    e.width,
                                   e.height, e.placementX, e.placementY, e.weightLength, e.perMetreLength};
        for (int i = 1; i < 10; ++i) txtRA_[static_cast<std::size_t>(i)]->setText(shown(values[i]));
        // A letter outside the list shows as no selection (-1) instead of passing for another
        // block's letter.
        cboRA_->setCurrentIndex(e.letterIndex >= 0 && e.letterIndex < kBlockLetters ? e.letterIndex : -1);
        cboRAClass_->setCurrentIndex(e.materialClass >= 0 && e.materialClass < 4 ? e.materialClass : -1);
        // Decided once, from the stored block, and not again from the typed values. A block of
        // width 2 at X 0 with its label at 1 still follows after the user types placement X 5, and
        // the label goes to 6; comparing the old label with the new centre would wrongly call it
        // moved.
        labelFollows_ = e.labelFollowsBlock;
    } else {
        const UprightEntry e = uprightOf(ds, slot, adding);
        txtRB_[0]->setText(u(e.name));
        // Box numbers again, with element 0 unused; boxes 7 and 8 show the centre of gravity
        // measured from the placement, not its absolute position.
        const double values[11] = {0,           e.weight,  e.volume,  e.width,      e.height,    e.length,
                                   e.faceSlope, e.centreX, e.centreY, e.placementX, e.placementY};
        for (int i = 1; i < 11; ++i) txtRB_[static_cast<std::size_t>(i)]->setText(shown(values[i]));
        cboRB_->setCurrentIndex(e.letterIndex >= 0 && e.letterIndex < kBlockLetters ? e.letterIndex : -1);
        cboRBClass_->setCurrentIndex(e.materialClass >= 0 && e.materialClass < 4 ? e.materialClass : -1);
        labelFollows_ = e.labelFollowsBlock;
    }
}

// Reads the boxes afresh at each call and keeps nothing, so it gives what is on screen at that
// moment. It does no checking; finish does that before the dialog can be accepted.
RectangleEntry RectangleBlockDialog::rectangleEntry() const {
    auto v = [this](int i) { return boxNumber(txtRA_[static_cast<std::size_t>(i)]); };
    RectangleEntry e;
    e.name = txtRA_[0]->text().toStdString();
    e.saturated = v(1);
    e.wet = v(2);
    e.submerged = v(3);
    e.width = v(4);
    e.height = v(5);
    e.placementX = v(6);
    e.placementY = v(7);
    e.weightLength = v(8);
    e.perMetreLength = v(9);
    // The row number itself is the stored letter index, and likewise for the class below, so the
    // order of the list items is part of the data's meaning.
    e.letterIndex = cboRA_->currentIndex();
    e.materialClass = cboRAClass_->currentIndex();
    e.labelFollowsBlock = labelFollows_;
    return e;
}

// The counterpart of the upright half of fill. The two unit weights are absent because apply
// derives them from weight, volume and dimensions.
UprightEntry RectangleBlockDialog::uprightEntry() const {
    auto v = [this](int i) { return boxNumber(txtRB_[static_cast<std::size_t>(i)]); };
    UprightEntry e;
    e.name = txtRB_[0]->text().toStdString();
    e.weight = v(1);
    e.volume = v(2);
    e.width = v(3);
    e.height = v(4);
    e.length = v(5);
    e.faceSlope = v(6);
    e.centreX = v(7);
    e.centreY = v(8);
    e.placementX = v(9);
    e.placementY = v(10);
    e.letterIndex = cboRB_->currentIndex();
    e.materialClass = cboRBClass_->currentIndex();
    e.labelFollowsBlock = labelFollows_;
    return e;
}

void RectangleBlockDialog::finish() {
    // The box being edited is left as the focus leaving it would; a refused one keeps the
    // dialog open.
    if (!readyToAct(this)) return;
    // Read only after readyToAct, so that the check sees the box just left in its final state.
    const std::string fault = rectangle_ ? firstFault(rectangleEntry()) : firstFault(uprightEntry());
    if (!fault.empty()) {
        // Only the first failing item is named. With a rectangle of width 0 the box reads 横断方向
        // followed by the common text, and the typed values stay for correction.
        notifier_.show(std::string(kAppTitle), fault + kEntryFaultText, platform::Buttons::Ok, platform::Icon::Warning);
        return;
    }
    // Only the rectangle has the weight length and the per-metre length, so an upright block skips
    // this question.
    if (rectangle_) {
        const RectangleEntry e = rectangleEntry();
        // The question appears only when the lengths call for it, as && stops at the first false.
        // An answer other than Ok returns to the open dialog with nothing lost.
        if (lengthsNeedConfirmation(e.weightLength, e.perMetreLength) &&
            notifier_.show(kConfirmationCaption, lengthConfirmationText("縦断方向の寸法"),
                           platform::Buttons::OkCancel) != platform::Answer::Ok)
            return;
    }
    // Only ends exec with Accepted; the storing happens in editRectangleBlock.
    accept();
}

// Returns true only when the block was stored. A slot out of range and a cancelled dialog both
// give false and leave the data set untouched.
bool editRectangleBlock(QWidget* owner, DataSet& ds, int slot, bool adding, bool rectangle,
                        platform::Notifier& notifier) {
    // Has to come before the slot is used as an index below and by the dialog's constructor; the
    // range check in apply would be too late.
    if (slot < 0 || slot >= kBlockSlotsUsed) return false;
    // For an existing block the stored type overrides the argument. Whatever is not a rectangle
    // opens as an upright block and would be stored as one, so pass only slots of these two kinds.
    if (!adding) rectangle = ds.blocks.slots[static_cast<std::size_t>(slot)].blockType == kBlockRectangle;
    RectangleBlockDialog dialog(owner, ds, slot, adding, rectangle, notifier);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The same flag chose the frame that was filled; reading the entry of the other kind would
    // take boxes that were never filled.
    if (rectangle)
        apply(dialog.rectangleEntry(), ds, slot, adding);
    else
        apply(dialog.uprightEntry(), ds, slot, adding);
    return true;
}

void installRectangleBlockEditor(MainWindow& window, ShellNotifier& notifier) {
    // The stored functions can outlive the window: QPointer turns null when it is destroyed, and a
    // call then does nothing. The notifier has no such guard and must live as long as the
    // functions can be called.
    const QPointer<MainWindow> w(&window);
    platform::Notifier& boxes = notifier;
    // data() is called at each use and not captured at installation, so the editor works on the
    // data set current at that moment.
    windowServices().editRectangleBlock = [w, &boxes](int slot, bool adding) {
        if (w) editRectangleBlock(w, data(), slot, adding, true, boxes);
    };
    // The false asks for an upright block, but counts only when adding; otherwise the slot's own
    // type decides.
    windowServices().editUprightBlock = [w, &boxes](int slot, bool adding) {
        if (w) editRectangleBlock(w, data(), slot, adding, false, boxes);
    };
}

}  // namespace design
