/*
 * Builds the controls and popup menu of the wall-composition tab and serves as the host of
 * BlockMouseEditing, which does the work of the clicks. The checked edit option steers both sides:
 * it decides which block kinds are enabled here and which step a click takes there. ed_mode is
 * held by reference and shared with the main window, and choosing another option sets it back to
 * 0. Calls come in through the functions that the installer puts into PageServices, and requests
 * to fit or repaint the picture go out through the same table.
 */
#include "design/pages/wall_composition_page.h"

#include <QAction>
#include <QButtonGroup>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "design/drawing/section_view.h"
#include "design/pages/section_picture.h"
#include "design/pages/section_picture_view.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/focus_rules.h"

namespace design {

using form::controlName;
using form::u;

namespace {

// Indexed by kind option, like kEditors and kKindOptionBlockKind; the three must keep the same
// order, because openEditor uses one index for all of them.
constexpr std::array<const char*, 7> kKindCaptions = {
    "任意形状ブロック", "矩形形状ブロック", "ケーソン", "セルラー", "直立消波ブロック", "直立消波ブロック（層別体積）",
    "上部斜面ケーソン"};

// The editor entry of each kind option's block kind.
constexpr std::array<WindowServices::BlockEditor WindowServices::*, 7> kEditors = {
    &WindowServices::editArbitraryBlock,   &WindowServices::editRectangleBlock, &WindowServices::editCaissonBlock,
    &WindowServices::editCellularBlock,    &WindowServices::editUprightBlock,   &WindowServices::editLayeredBlock,
    &WindowServices::editSlopingTopCaisson};

constexpr int kSlopingTopOption = 6;

// The popup menu: the kind entries of "登録" (kind options 0-5), then the edit entries.
struct PopupEntry {
    const char* name;
    const char* caption;
    // A kind option in kPopupKinds, an EditOption in kPopupEdits.
    int option;
};
constexpr std::array<PopupEntry, 6> kPopupKinds = {{
    {"PopEditBlkAddNin", "任意形状", 0},
    {"PopEditBlkAddKuk", "矩形形状", 1},
    {"PopEditBlkAddKsn", "ケーソン", 2},
    {"PopEditBlkAddSel", "セルラー", 3},
    {"PopEditBlkAddShb", "直立消波ブロック", 4},
    {"PopEditBlkAddShbKt", "直立消波ブロック(カタログ値)", 5},
}};
constexpr std::array<PopupEntry, 6> kPopupEdits = {{
    {"PopEditBlkEdt", "編集", kEditChange},
    {"PopEditBlkMov", "移動", kEditMove},
    {"PopEditBlkCpy", "複写", kEditCopy},
    {"PopEditBlkDel", "削除", kEditDelete},
    {"PopEditBlkNps", "No位置", kEditLabel},
    {"PopEditBlkTnb", "天端位置", kEditCrown},
}};

}  // namespace

// editing_ receives *this while the page is still being constructed. That works because its
// constructor only stores the reference; it must not call the host before the groups below exist.
WallCompositionPage::WallCompositionPage(QWidget* parent, DataSet& ds, ShellNotifier& notifier, int16_t& edMode,
                                         QLabel* hintPanel, QMenu* popup)
    : QObject(parent),
      ds_(ds),
      notifier_(notifier),
      edMode_(edMode),
      hint_(hintPanel),
      popup_(popup),
      editing_(ds, sectionView(), edMode, *this) {
    using form::Kind;
    form_.add(parent, {
                          {"opt_mgm12_0", Kind::Option, "登録", 240, 240, 1800, 300},
                          {"opt_mgm12_1", Kind::Option, "編集", 240, 600, 1800, 300},
                          {"opt_mgm12_2", Kind::Option, "移動", 240, 960, 1800, 300},
                          {"opt_mgm12_3", Kind::Option, "複写", 240, 1320, 1800, 300},
                          {"opt_mgm12_4", Kind::Option, "削除", 240, 1680, 1800, 300},
                          {"opt_mgm12_5", Kind::Option, " No 位置", 240, 2040, 1800, 300},
                          {"opt_mgm12_6", Kind::Option, "天端位置", 240, 2400, 1800, 300},
                          {"fra_gm12", Kind::Frame, "ブロックタイプ", 120, 2880, 3960, 2880},
                          {"opt_gm12_0", Kind::Option, kKindCaptions[0], 240, 300, 3600, 300, "fra_gm12"},
                          {"opt_gm12_1", Kind::Option, kKindCaptions[1], 240, 660, 3600, 300, "fra_gm12"},
                          {"opt_gm12_2", Kind::Option, kKindCaptions[2], 240, 1020, 3600, 300, "fra_gm12"},
                          {"opt_gm12_3", Kind::Option, kKindCaptions[3], 240, 1380, 3600, 300, "fra_gm12"},
                          {"opt_gm12_4", Kind::Option, kKindCaptions[4], 240, 1740, 3600, 300, "fra_gm12"},
                          {"opt_gm12_5", Kind::Option, kKindCaptions[5], 240, 2100, 3600, 300, "fra_gm12"},
                          {"opt_gm12_6", Kind::Option, kKindCaptions[6], 240, 2460, 3600, 300, "fra_gm12"},
                          {"cmd_gm12", Kind::Button, "詳細設定", 2400, 5940, 1680, 420},
                      });

    auto option = [this](const char* array, int i) { return form_.option(controlName(array, i).toStdString()); };
    // The ids of this group are used as EditOption values and those of the next as indexes of
    // kKindOptionBlockKind, so the buttons must be listed in that order.
    editGroup_ = form::optionGroup(
        this, {option("opt_mgm12", 0), option("opt_mgm12", 1), option("opt_mgm12", 2), option("opt_mgm12", 3),
               option("opt_mgm12", 4), option("opt_mgm12", 5), option("opt_mgm12", 6)});
    kindGroup_ = form::optionGroup(
        this, {option("opt_gm12", 0), option("opt_gm12", 1), option("opt_gm12", 2), option("opt_gm12", 3),
               option("opt_gm12", 4), option("opt_gm12", 5), option("opt_gm12", 6)});
    // "登録" and the first kind are selected at first; the sloping-top kind shows only with
    // its switch file (enter).
    editGroup_->button(kEditRegister)->setChecked(true);
    // Both first selections are made before idToggled is connected, so editOptionSelected does not
    // run for them.
    kindGroup_->button(0)->setChecked(true);
    kindGroup_->button(kSlopingTopOption)->hide();
    kindGroup_->button(kSlopingTopOption)->setEnabled(false);
    // Selecting an edit option, by the user or by code, runs its Click action.
    connect(editGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // A change of option toggles two buttons, the old one off and the new one on; only the
        // second counts.
        if (on) editOptionSelected(id);
    });
    connect(form_.button("cmd_gm12"), &QPushButton::clicked, this,
            [this] { editing_.addBlock(kindGroup_->checkedId()); });
    for (QAbstractButton* b : editGroup_->buttons()) b->installEventFilter(this);
    for (QAbstractButton* b : kindGroup_->buttons()) b->installEventFilter(this);
    buildPopup();
}

void WallCompositionPage::buildPopup() {
    if (!popup_) return;
    popup_->clear();
    QMenu* add = popup_->addMenu(u("登録"));
    add->menuAction()->setObjectName("PopEditBlkAdd");
    // Opening the submenu already selects "登録", so by the time a kind entry is triggered the kinds
    // are enabled and addBlock passes adding as true.
    connect(add, &QMenu::aboutToShow, this, [this] { selectPopupOption(1, kEditRegister); });
    for (const PopupEntry& e : kPopupKinds) {
        QAction* a = add->addAction(u(e.caption));
        a->setObjectName(e.name);
        const int option = e.option;
        connect(a, &QAction::triggered, this, [this, option] { selectPopupOption(4, option); });
    }
    for (const PopupEntry& e : kPopupEdits) {
        QAction* a = popup_->addAction(u(e.caption));
        a->setObjectName(e.name);
        const int option = e.option;
        connect(a, &QAction::triggered, this, [this, option] { selectPopupOption(1, option); });
    }
    popup_->addSeparator()->setObjectName("PopEditBlkSep");
    addSectionViewEntries(popup_, this, notifier_, "PopEditBlk");
    popup_->addSeparator()->setObjectName("PopEditBlkSep1");
    QAction* cancel = popup_->addAction(u("キャンセル"));
    cancel->setObjectName("PopEditBlkClr");
    connect(cancel, &QAction::triggered, this, [this] { cancelEditOptions(); });
}

// The search goes down into submenus, so the kind entries under "登録" are found as well. The result
// is null without a popup menu or for an unknown name.
QAction* WallCompositionPage::popupEntry(const char* name) const {
    return popup_ ? popup_->findChild<QAction*>(name) : nullptr;
}

// ---------------------------------------------------------------------------------------
// Options

void WallCompositionPage::enableKinds() {
    // With no option selected checkedId is -1, so the kinds are disabled after a cancel too.
    const bool on = editGroup_->checkedId() == kEditRegister;
    form_.frame("fra_gm12")->setEnabled(on);
    for (QAbstractButton* b : kindGroup_->buttons()) b->setEnabled(on);
    form_.button("cmd_gm12")->setEnabled(on);
    // The sloping-top kind stays disabled without its switch file.
    if (!featureSwitches().slopingTopCaisson) kindGroup_->button(kSlopingTopOption)->setEnabled(false);
}

void WallCompositionPage::editOptionSelected(int) {
    enableKinds();
    // A step left over from the old option could match a row of the new one. For example, ed_mode
    // 3 of a move is also the state in which a copy goes on to step 5, so the next click would
    // copy at once without a block being picked first. At 0 the new option starts from its own
    // first row.
    if (edMode_ != 0) {
        edMode_ = 0;
        fitView();
        repaint();
    }
}

void WallCompositionPage::cancelEditOptions() {
    form::clearOptions(editGroup_);
    // Clearing only switches a button off, which the idToggled handler ignores, so the kinds have
    // to be updated here.
    enableKinds();
    setPrompt({});
}

// Group 1 is the edit options and group 4 the block kinds; an index out of range does nothing.
// Choosing a kind also starts its editor through addBlock, whereas choosing an edit option only
// prepares the next click.
void WallCompositionPage::selectPopupOption(int group, int index) {
    if (group == 1 && index >= 0 && index < kEditOptionCount) {
        editGroup_->button(index)->setChecked(true);
        // Checking the button does not set the prompt, since editOptionSelected leaves it alone.
        setPrompt(editOptionPrompt(index));
    } else if (group == 4 && index >= 0 && index < 7) {
        kindGroup_->button(index)->setChecked(true);
        editing_.addBlock(kindGroup_->checkedId());
    }
}

void WallCompositionPage::updateBlockEditModes() {
    const bool blocks = anyBlockInUse(ds_);
    for (int i = kEditChange; i < kEditOptionCount; ++i) editGroup_->button(i)->setEnabled(blocks);
    // Disabling a checked button does not uncheck it, so an empty table needs this explicit return
    // to "登録", which also resets ed_mode through editOptionSelected.
    if (!blocks) editGroup_->button(kEditRegister)->setChecked(true);
    // Replaces what the loop set for this option: the crown position depends on the wave upper
    // limit mode alone, not on whether there are blocks.
    editGroup_->button(kEditCrown)->setEnabled(ds_.conditions.waveUpperLimitMode == 1);
}

void WallCompositionPage::enter() {
    const bool slopingTop = featureSwitches().slopingTopCaisson;
    editing_.slopingTopEditable = slopingTop;
    kindGroup_->button(kSlopingTopOption)->setVisible(slopingTop);
    // Needed when "登録" is already checked, because the next line then emits no signal. If another
    // option was checked, this gives false and the change of option enables the kinds through
    // enableKinds.
    kindGroup_->button(kSlopingTopOption)->setEnabled(slopingTop && editGroup_->checkedId() == kEditRegister);
    editGroup_->button(kEditRegister)->setChecked(true);
}

bool WallCompositionPage::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    // Only a focus that moves between controls counts: a menu or a dialog that closes gives
    // the focus back to the option that had it, whatever option was chosen meanwhile.
    const bool focus = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (!button || !focus || !focusMovedAway(static_cast<QFocusEvent*>(event)))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // The id is -1 for a button of the other group, so just one of these two tests holds for a
        // given button. A kind button shows the prompt of "登録".
        if (const int edit = editGroup_->id(button); edit >= 0) setPrompt(editOptionPrompt(edit));
        if (kindGroup_->id(button) >= 0) setPrompt(editOptionPrompt(kEditRegister));
    } else if (kindGroup_->id(button) >= 0) {
        // Qt delivers the focus-out before the focus-in, so when the focus goes from a kind to an
        // edit option this blank is followed by that option's prompt.
        setPrompt({});
    }
    // The event is passed on, so the button still handles its own focus change.
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// What the editing asks of the page

int WallCompositionPage::selectedEditOption() const { return editGroup_->checkedId(); }

void WallCompositionPage::setPrompt(std::string_view text) {
    if (hint_) hint_->setText(u(text));
}

void WallCompositionPage::fitView() { callPage(pageServices().fitSectionView); }

void WallCompositionPage::repaint() { callPage(pageServices().repaintSection); }

// Finds the kind option that stands for the block kind and uses its index for the editor and the
// caption; kBlockLayered, for instance, is at 5 and leads to editLayeredBlock. A kind outside the
// table opens nothing. The editor entry is read from windowServices at each call, so a later
// change of it takes effect.
void WallCompositionPage::openEditor(int16_t kind, int slot, bool adding) {
    for (std::size_t i = 0; i < kKindOptionBlockKind.size(); ++i) {
        if (kKindOptionBlockKind[i] != kind) continue;
        runOrNotBuilt(notifier_, windowServices().*kEditors[i], kKindCaptions[i], slot, adding);
        return;
    }
}

void WallCompositionPage::showPopupMenu(bool editEntriesEnabled) {
    if (!popup_) return;
    // Only the edit entries follow the flag; "登録" stays usable, as it is the way to add the first
    // block.
    for (const PopupEntry& e : kPopupEdits)
        if (QAction* a = popupEntry(e.name)) a->setEnabled(editEntriesEnabled);
    // popup returns at once, so a chosen entry is handled later through its triggered signal,
    // after the click that opened the menu has been dealt with.
    popup_->popup(QCursor::pos());
}

void WallCompositionPage::showCrownHeight(double level) { callPage(pageServices().showCrownHeight, level); }

// ---------------------------------------------------------------------------------------
// Installation

void installWallCompositionPage(MainWindow& window, ShellNotifier& notifier) {
    QWidget* tab = window.page(kPageWallComposition)->widget(0);
    // The tab is the page's QObject parent and deletes it. The functions below hold this QPointer
    // by value, which becomes null at that moment, so each tests it before the call.
    QPointer<WallCompositionPage> page =
        new WallCompositionPage(tab, design::data(), notifier, window.edMode,
                                window.findChild<QLabel*>("stv_gm_panel1"), window.menu("PopEditBlk"));
    PageServices& ps = pageServices();
    ps.editBlocksByMouse = [page](int button, double x, double y) {
        if (page) page->mouseDown(button, x, y);
    };
    ps.updateBlockEditModes = [page] {
        if (page) page->updateBlockEditModes();
    };
    ps.enterWallCompositionPage = [page] {
        if (page) page->enter();
    };
}

}  // namespace design
