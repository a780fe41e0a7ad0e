// The layer-volume block editor (see the header); the browser is in shape_browser_dialog.cpp.
#include "design/blocks/layered_block_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "design/blocks/arbitrary_block_dialog.h"
#include "design/blocks/dialog_fit.h"
#include "design/drawing/dialog_keys.h"
#include "design/model/number_rule.h"
#include "design/model/shapes.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/focus_rules.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/number_boxes.h"
#include "platform/numtext.h"

namespace design {

using form::controlName;
using form::u;

namespace {

// Runs the modal editor of one block and carries values between its controls and a
// LayeredBlockEntry. The constructor builds the controls and fills them from a new or a stored
// block; entry() reads them back from their text, so the controls hold the state in between.
// chooseShape puts a shape's values into the labels and remembers its file name, and registerBlock
// hands both to storeLayeredBlock. editLayeredBlock checks the slot before a dialog is made, and
// installLayeredBlockEditor puts it behind a service for the main window.
QString fmt(double v, std::string_view pattern) { return QString::fromStdString(platform::formatPattern(v, pattern)); }
double number(const QString& text) { return controlNumber(text.toStdString()); }

}  // namespace

// The slot must already be in range, because the stored block is indexed with it unchecked at the
// end. Filling comes last, since showEntry writes into controls that have to exist by then.
LayeredBlockDialog::LayeredBlockDialog(QWidget* owner, DataSet& ds, ShellNotifier& notifier, int slot, bool adding)
    : QDialog(owner), ds_(ds), notifier_(notifier), slot_(slot), adding_(adding) {
    using form::Kind;
    setObjectName("FrmBlkSho");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(u("直立消波ブロック"));
    form::Form f(
        this, {
                  {"Lbl_SHB_0", Kind::Label, "名     称", 300, 180, 855, 195},
                  {"Txt_SHB_0", Kind::LineEdit, "", 1680, 120, 1815, 270},
                  {"Lbl_SHB_1", Kind::Label, "ｺﾝｸﾘｰﾄ体積(m3 )       V", 300, 600, 2010, 210},
                  {"Lbl_SHB_2", Kind::Label, "寸法 (m)", 300, 960, 690, 210},
                  {"Lbl_SHB_3", Kind::Label, "B：横断方向", 1260, 960, 1035, 210},
                  {"Lbl_SHB_4", Kind::Label, "H：高さ方向", 1260, 1260, 1050, 210},
                  {"Lbl_SHB_5", Kind::Label, "L：縦断方向", 1260, 1545, 1035, 210},
                  {"Lbl_SHB_12", Kind::Label, "単位体積重量(kN/m3) γ", 300, 1920, 2010, 210},
                  {"Txt_SHB_3", Kind::LineEdit, "", 2400, 1860, 1095, 270},
                  {"Lbl_SHB_14", Kind::Label, "γ'", 300, 2220, 2010, 210},
                  {"Txt_SHB_4", Kind::LineEdit, "", 2400, 2160, 1095, 270},
                  {"Lbl_SHB_6", Kind::Label, "ﾌﾞﾛｯｸ重心(m)        X", 300, 2580, 2010, 210},
                  {"Lbl_SHB_7", Kind::Label, "                              Y", 300, 2880, 2010, 210},
                  {"Lbl_SHB_8", Kind::Label, "ﾌﾞﾛｯｸ配置基準(m)    X", 300, 3240, 2010, 210},
                  {"Txt_SHB_1", Kind::LineEdit, "", 2400, 3180, 1095, 270},
                  {"Lbl_SHB_9", Kind::Label, "                              Y", 300, 3540, 2010, 210},
                  {"Txt_SHB_2", Kind::LineEdit, "", 2400, 3480, 1095, 270},
                  {"Fra_SHB", Kind::Frame, "向き", 2160, 3900, 1335, 855},
                  {"Opt_SHB_0", Kind::Option, "左向き", 240, 240, 855, 195, "Fra_SHB"},
                  {"Opt_SHB_1", Kind::Option, "右向き", 240, 540, 855, 195, "Fra_SHB"},
                  {"Lbl_SHB_10", Kind::Label, "重心位置はブロック左下（左向き）を原点とした値", 300, 4080, 1590, 585},
                  {"Lbl_SHB_11", Kind::Label, "Ｎｏ", 1980, 4980, 270, 210},
                  {"cbo_SHB", Kind::ComboBox, "", 2340, 4920, 1155, 300},
                  {"Lbl_SHB_13", Kind::Label, "部分係数(H19)", 1080, 5400, 1170, 210},
                  {"cbo_SHB_GmTp", Kind::ComboBox, "", 2340, 5340, 1155, 300},
                  {"Command1", Kind::Button, "形状選択", 180, 5820, 1095, 375},
                  {"Cmd_SHB_0", Kind::Button, "登録", 1680, 5820, 855, 375},
                  {"Cmd_SHB_1", Kind::Button, "取消", 2640, 5820, 855, 375},
              });
    f.label("Lbl_SHB_14")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f.label("Lbl_SHB_10")->setWordWrap(true);
    deepenLabelToText(f.label("Lbl_SHB_10"));
    f.label("Lbl_SHB_10")->setStyleSheet("color: blue");
    const QFont gothic("IPAGothic", 9);
    for (int i : {0, 3, 4, 5, 6, 8, 12, 14}) f.label(controlName("Lbl_SHB", i).toStdString())->setFont(gothic);
    for (int i : {11, 13}) widenLabelToText(f.label(controlName("Lbl_SHB", i).toStdString()), true);
    widenLabelToText(f.label("Lbl_SHB_2"), false);
    // The shown values of the shape: bordered labels.
    const std::array<int, 6> tops = {540, 900, 1200, 1500, 2520, 2820};
    // The position in this array is the meaning of the label: 0 volume, 1 width, 2 height, 3
    // length, 4 and 5 the centroid. showEntry, entry and chooseShape rely on the same order.
    for (int i = 0; i < 6; ++i) {
        QLabel* l = form::label(this, controlName("TLbl_SHB", i).toStdString(), "", 2400, tops[i], 1095, 270);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tlbl_[static_cast<std::size_t>(i)] = l;
    }
    for (int i = 0; i < 5; ++i) {
        QLineEdit* b = f.edit(controlName("Txt_SHB", i).toStdString());
        // Box 0 holds the name and takes free text; the other four hold the placement and the unit
        // weights and get the number rule.
        if (i == 0)
            selectAllOnFocus(b);
        else
            numberRule(b, numberText);
        // Qt runs the filter installed last first, so this one sees the Enter key before any
        // filter put on the box above.
        b->installEventFilter(this);
        txt_[static_cast<std::size_t>(i)] = b;
    }
    letters_ = f.combo("cbo_SHB");
    classes_ = f.combo("cbo_SHB_GmTp");
    // Both lists are filled before showEntry sets their current index, because an index set on an
    // empty combo box does not hold.
    fillLetterList(letters_);
    fillMaterialClassList(classes_);
    // The order gives the button ids: 0 is left and 1 is right, as showEntry and entry() expect.
    direction_ = form::optionGroup(this, {f.option("Opt_SHB_0"), f.option("Opt_SHB_1")});
    // The options as large as their captions need.
    for (QAbstractButton* o : direction_->buttons()) o->resize(o->size().expandedTo(o->sizeHint()));
    // Push buttons in a QDialog are auto-default, so an Enter key that reached the dialog could
    // press one of them, the store button included.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    connect(f.button("Command1"), &QPushButton::clicked, this, [this] { chooseShape(); });
    connect(f.button("Cmd_SHB_0"), &QPushButton::clicked, this, [this] { registerBlock(); });
    connect(f.button("Cmd_SHB_1"), &QPushButton::clicked, this, &QDialog::reject);
    setFixedSizeHoldingControls(this, 3720 - 120, 6345 - 420);

    // Whether the label follows the centroid is settled once, at opening, while placement and
    // label still belong together. A stored label that lies elsewhere gives false, and storing
    // then leaves its point alone.
    if (adding_) {
        showEntry(newLayeredBlockEntry(ds.blocks.BlockCount));
        labelAtCentroid_ = true;
    } else {
        showEntry(layeredBlockEntryOf(ds, slot_));
        labelAtCentroid_ = layeredLabelAtCentroid(ds.blocks.slots[static_cast<std::size_t>(slot_)].layered);
    }
}

void LayeredBlockDialog::showEntry(const LayeredBlockEntry& e) {
    txt_[0]->setText(QString::fromStdString(e.name));
    const std::array<double, 6> shown = {e.volume, e.width, e.height, e.length, e.centroidX, e.centroidY};
    for (int i = 0; i < 6; ++i)
        tlbl_[static_cast<std::size_t>(i)]->setText(fmt(shown[static_cast<std::size_t>(i)], "###0.000"));
    txt_[1]->setText(fmt(e.placementX, "###0.000"));
    txt_[2]->setText(fmt(e.placementY, "###0.000"));
    txt_[3]->setText(fmt(e.unitWeight, "###0.000"));
    txt_[4]->setText(fmt(e.submergedUnitWeight, "###0.000"));
    direction_->button(e.facingRight ? 1 : 0)->setChecked(true);
    letters_->setCurrentIndex(e.letterIndex);
    classes_->setCurrentIndex(e.materialClass);
}

// Values come back as shown, so a number set with more decimals returns with three: 1.23456 is
// read as 1.235. Of the six label values only the centroid is used in storing, and only when no
// shape was chosen; a chosen shape is taken from its file in full precision.
LayeredBlockEntry LayeredBlockDialog::entry() const {
    LayeredBlockEntry e;
    e.name = txt_[0]->text().toStdString();
    e.volume = number(tlbl_[0]->text());
    e.width = number(tlbl_[1]->text());
    e.height = number(tlbl_[2]->text());
    e.length = number(tlbl_[3]->text());
    e.centroidX = number(tlbl_[4]->text());
    e.centroidY = number(tlbl_[5]->text());
    e.placementX = number(txt_[1]->text());
    e.placementY = number(txt_[2]->text());
    e.unitWeight = number(txt_[3]->text());
    e.submergedUnitWeight = number(txt_[4]->text());
    e.facingRight = direction_->checkedId() == 1;
    // A combo box without a selection reports -1, which would be stored as an index; it becomes 0
    // here, and likewise for the class.
    e.letterIndex = std::max(letters_->currentIndex(), 0);
    e.materialClass = std::max(classes_->currentIndex(), 0);
    return e;
}

// Installed on the five text boxes only. Returning true keeps the event from the box, so its
// returnPressed signal is not sent; other events and keys pass through untouched.
bool LayeredBlockDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // The main and the keypad Enter are passed on as one code. sendTabOnEnter takes it by
    // reference, and a code of 0 afterwards means that the key has been dealt with.
    int code = kKeyEnter;
    sendTabOnEnter(code);
    (void)watched;
    return code == 0;
}

// exec() blocks until the browser closes, and the name is read from it afterwards. Cancelling
// returns an empty name, so an earlier choice stays in force.
void LayeredBlockDialog::chooseShape() {
    ShapeBrowserDialog browser(this, ds_, notifier_);
    browser.exec();
    const std::string name = browser.chosenName();
    // A browser closed without a choice keeps the shape shown.
    if (name.empty()) return;
    // Only the file name is kept, not the shape read below: storing reads the file again, so it
    // must still be there at that time.
    chosenShape_ = name;
    BlockShape shape;
    if (!readBlockShapeFile(ds_, shape, name)) return;
    // The entry starts from the present controls and showShape overwrites only name, sizes, volume
    // and centroid. Just those are written back, so a placement or weight already typed keeps its
    // text.
    LayeredBlockEntry e = entry();
    showShape(shape, e);
    txt_[0]->setText(QString::fromStdString(e.name));
    const std::array<double, 6> shown = {e.volume, e.width, e.height, e.length, e.centroidX, e.centroidY};
    for (int i = 0; i < 6; ++i)
        tlbl_[static_cast<std::size_t>(i)]->setText(fmt(shown[static_cast<std::size_t>(i)], "0.000"));
}

// The three results end differently: a stored block accepts the dialog, a missing shape leaves it
// open so that one can be chosen, and an unreadable file closes it as cancelled after the message.
void LayeredBlockDialog::registerBlock() {
    if (!readyToAct(this)) return;
    switch (storeLayeredBlock(entry(), chosenShape_, ds_, slot_, adding_, labelAtCentroid_)) {
    case LayeredStore::Stored: accept(); return;
    case LayeredStore::NoShape:
        notifier_.show(std::string(kAppTitle), "形状が選択されていません。", platform::Buttons::Ok,
                       platform::Icon::Warning);
        return;
    case LayeredStore::ShapeUnreadable:
        notifier_.show(std::string(kAppTitle),
                       "形状ファイルを読み込めません。ブロックは登録されません。\n [" +
                           shapeFilePath(ds_.working.ShapeFolder, chosenShape_).string() + "]",
                       platform::Buttons::Ok, platform::Icon::Warning);
        // Rejecting makes editLayeredBlock return false, in keeping with the unchanged tables.
        reject();
        return;
    }
}

bool editLayeredBlock(QWidget* owner, DataSet& ds, ShellNotifier& notifier, int slot, bool adding) {
    // The range is checked first because the next line indexes with the slot. A slot of another
    // block type is refused for a change but not when adding, where it holds no layered block yet.
    if (slot < 0 || slot >= kBlockSlotsUsed) return false;
    if (!adding && ds.blocks.slots[static_cast<std::size_t>(slot)].blockType != kBlockLayered) return false;
    LayeredBlockDialog dialog(owner, ds, notifier, slot, adding);
    return dialog.exec() == QDialog::Accepted;
}

void installLayeredBlockEditor(MainWindow& window, ShellNotifier& notifier) {
    // A QPointer turns null when the window is destroyed, so a later call of the service does
    // nothing. The notifier is held by plain reference and has to outlive the service.
    QPointer<MainWindow> owner = &window;
    windowServices().editLayeredBlock = [owner, &notifier](int slot, bool adding) {
        if (owner) editLayeredBlock(owner, data(), notifier, slot, adding);
    };
}

}  // namespace design
