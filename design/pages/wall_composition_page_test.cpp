// The wall-composition page's widgets on a bare parent: the options and what they enable,
// "詳細設定" with the editors as window services (recording stand-ins), the popup menu.
#include "design/pages/wall_composition_page.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>

#include "design/model/block_outline.h"
#include "design/shell/installation.h"
#include "design/shell/page_test_support.h"

namespace design {
namespace {

// Each test drives the page through its real buttons, popup entries and mouse entry point, then
// reads the result from the widgets, the data set, edMode and the prompt label. What the page asks
// of the outside, the view services and the block editors, is appended to the one list calls, so a
// test can check the order as well as the fact. Tests clear that list before the step they
// measure, because selecting options can record entries too.
class WallCompositionPageTest : public test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // The switches are reached by reference and outlive the fixture, so a copy is kept here
        // and written back in TearDown. Without it the sloping-top setting of one test would leak
        // into the next.
        switches = featureSwitches();
        hint = new QLabel(parent.get());
        popup = new QMenu(parent.get());
        page = new WallCompositionPage(parent.get(), ds, notifier, edMode, hint, popup);
        pageServices().fitSectionView = [this] { calls.push_back("fit"); };
        pageServices().repaintSection = [this] { calls.push_back("repaint"); };
        windowServices().zoomIn = [this] { calls.push_back("zoomIn"); };
    }
    void TearDown() override {
        featureSwitches() = switches;
        PageTest::TearDown();
    }
    QRadioButton* edit(int i) { return page->controls().option("opt_mgm12_" + std::to_string(i)); }
    QRadioButton* kind(int i) { return page->controls().option("opt_gm12_" + std::to_string(i)); }
    std::vector<bool> editEnabled() {
        std::vector<bool> on;
        for (int i = 0; i < 7; ++i) on.push_back(edit(i)->isEnabled());
        return on;
    }
    // True needs the first kind, the frame and the button all enabled, while false only shows that
    // one of them is not. The sloping-top kind is left out because it depends on its switch as
    // well.
    bool kindsEnabled() {
        return kind(0)->isEnabled() && page->controls().frame("fra_gm12")->isEnabled() &&
               page->controls().button("cmd_gm12")->isEnabled();
    }
    // The slot must be empty: BlockCount goes up on every call, so filling a slot twice would
    // count it twice. Type and size are set before the outline is built from them.
    void rectangle(int slot) {
        BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
        b.blockType = kBlockRectangle;
        b.polygon.vertexX[0] = 4;
        b.polygon.vertexY[0] = 2;
        buildBlockOutline(ds, slot);
        computeBlockLabelPoint(ds, slot);
        ++ds.blocks.BlockCount;
    }
    // A block editor that records its calls and, when `store` is set, stores a block as it
    // finishes.
    WindowServices::BlockEditor recordingEditor(const std::string& name, bool store = false) {
        // The name and the flag are captured by value because the editor runs long after this
        // function has returned. The call is recorded before anything is stored, and a stored
        // block is a rectangle whatever kind the editor is for.
        return [this, name, store](int slot, bool adding) {
            calls.push_back(name + " " + std::to_string(slot) + (adding ? " add" : " change"));
            if (store) rectangle(slot);
        };
    }

    FeatureSwitches switches;
    // The page holds a reference to this variable, so a test can put it in the middle of an
    // operation by assigning to it.
    int16_t edMode = 0;
    QLabel* hint = nullptr;
    QMenu* popup = nullptr;
    WallCompositionPage* page = nullptr;
    std::vector<std::string> calls;
};

TEST_F(WallCompositionPageTest, TheEditOptionsFollowTheBlockTableAndTheCrownMode) {
    // Another option is selected first, so that finding 登録 checked afterwards is the work of the
    // update.
    edit(2)->click();
    page->updateBlockEditModes();
    EXPECT_EQ(editEnabled(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_TRUE(edit(0)->isChecked()) << "no block: 登録 is set on";
    EXPECT_TRUE(kindsEnabled());
    ds.conditions.waveUpperLimitMode = 1;  // an entered crown height
    page->updateBlockEditModes();
    EXPECT_EQ(editEnabled(), (std::vector<bool>{true, false, false, false, false, false, true}));
    rectangle(0);
    // With a block present but the mode back at 0, option 6 goes off while options 1 to 5 come on:
    // it follows the crown mode, they follow the block count.
    ds.conditions.waveUpperLimitMode = 0;
    page->updateBlockEditModes();
    EXPECT_EQ(editEnabled(), (std::vector<bool>{true, true, true, true, true, true, false}));
}

TEST_F(WallCompositionPageTest, OnlyRegisterEnablesTheKindsAndAnotherOptionEndsAnOperation) {
    edit(2)->click();
    EXPECT_FALSE(kindsEnabled());
    EXPECT_TRUE(calls.empty()) << "idle: nothing to end";
    // State 3 is a move or copy waiting for its destination; it is set directly instead of being
    // clicked through.
    edMode = 3;
    edit(0)->click();
    EXPECT_TRUE(kindsEnabled());
    EXPECT_EQ(edMode, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"fit", "repaint"}));
    // A focused option shows its prompt.
    QFocusEvent focus(QEvent::FocusIn);
    // The event is sent by hand, so no window has to be shown. 登録 is still the checked option,
    // which proves that this prompt comes from the focus alone.
    QApplication::sendEvent(edit(5), &focus);
    EXPECT_EQ(hint->text().toStdString(), "No位置を移動する壁体ブロックを選択してください。");
}

TEST_F(WallCompositionPageTest, DetailsOpensTheEditorOfTheChosenKindForTheLowestFreeSlot) {
    rectangle(0);
    windowServices().editCellularBlock = recordingEditor("cellular", true);
    kind(3)->click();
    page->controls().button("cmd_gm12")->click();
    EXPECT_EQ(calls, (std::vector<std::string>{"cellular 1 add", "fit", "repaint"}));
    EXPECT_EQ(ds.working.SelectedBlockSlot, 1);
    // The test never calls updateBlockEditModes, so these options were enabled by the page itself
    // after the editor stored its block.
    EXPECT_EQ(editEnabled(), (std::vector<bool>{true, true, true, true, true, true, false}));
    // An editor that has not landed yet is told so.
    kind(2)->click();
    page->controls().button("cmd_gm12")->click();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].text, "「ケーソン」はまだ作られていません。");
    // One block from the setup and one from the cellular editor; the refused kind added none.
    EXPECT_EQ(ds.blocks.BlockCount, 2);
}

TEST_F(WallCompositionPageTest, ThePopupMenuSelectsOptionsKindsAndViewCommands) {
    sectionView().scale = 100;
    page->mouseDown(2, 100, 100);
    ASSERT_TRUE(popup->isVisible());
    for (const char* name :
         {"PopEditBlkEdt", "PopEditBlkMov", "PopEditBlkCpy", "PopEditBlkDel", "PopEditBlkNps", "PopEditBlkTnb"})
        EXPECT_FALSE(page->popupEntry(name)->isEnabled()) << name << ": no block";
    popup->hide();

    // With a block the entries are enabled; "天端位置" is selected even while its option is
    // disabled (the crown height is automatic).
    rectangle(0);
    page->updateBlockEditModes();
    ASSERT_FALSE(edit(6)->isEnabled());
    page->mouseDown(2, 100, 100);
    EXPECT_TRUE(page->popupEntry("PopEditBlkTnb")->isEnabled());
    popup->hide();
    page->popupEntry("PopEditBlkTnb")->trigger();
    EXPECT_TRUE(edit(6)->isChecked());
    EXPECT_EQ(hint->text().toStdString(), "天端位置をマウスで指定してください。");
    page->popupEntry("PopEditBlkClr")->trigger();
    // QButtonGroup reports -1 when none of its buttons is checked.
    EXPECT_EQ(page->editOptions()->checkedId(), -1);
    EXPECT_FALSE(kindsEnabled());
    EXPECT_TRUE(hint->text().isEmpty());

    // "登録" selects its option as its submenu opens; a kind entry then opens that editor.
    windowServices().editCaissonBlock = recordingEditor("caisson");
    QMenu* add = page->popupEntry("PopEditBlkAdd")->menu();
    // popup() returns at once, unlike exec(), so the test can go on while the submenu is open.
    add->popup(QPoint(0, 0));
    EXPECT_TRUE(edit(0)->isChecked());
    add->hide();
    calls.clear();
    page->popupEntry("PopEditBlkAddKsn")->trigger();
    EXPECT_TRUE(kind(2)->isChecked());
    // Slot 0 holds the rectangle, so the new block is offered slot 1. The editor must be the first
    // entry, as refreshing the view comes after it.
    EXPECT_EQ(calls.front(), "caisson 1 add");
    page->popupEntry("PopEditBlkKaku")->trigger();
    EXPECT_EQ(calls.back(), "zoomIn");
    for (const char* name : {"PopEditBlkSep", "PopEditBlkSep1"}) EXPECT_TRUE(page->popupEntry(name)->isSeparator());
}

TEST_F(WallCompositionPageTest, TheSlopingTopKindShowsAndEditsOnlyWithItsSwitchFile) {
    ds.blocks.slots[0].blockType = kBlockSlopingTopCaisson;
    ds.blocks.slots[0].slopingTop.labelX = 2;
    ds.blocks.slots[0].slopingTop.labelY = 1;
    ds.blocks.BlockCount = 1;
    windowServices().editSlopingTopCaisson = recordingEditor("slopingTop");
    SectionViewState& v = sectionView();
    // With this view the point (2, 1) falls at x = (2 - 0) * 100 = 200 and y = (10 - 1) * 100 =
    // 900.
    v.scale = 100;
    v.xMin = 0;
    v.yMax = 10;
    for (bool on : {false, true}) {
        featureSwitches().slopingTopCaisson = on;
        page->enter();
        // isHidden is asked, not isVisible, because a child of a window that is not shown is never
        // visible.
        EXPECT_EQ(!kind(6)->isHidden(), on);
        EXPECT_EQ(kind(6)->isEnabled(), on);
        edit(1)->click();
        edMode = 0;
        calls.clear();
        notifier.boxes.shown.clear();
        page->mouseDown(1, 200, 900);  // the letter at (2, 1)
        // The first click only picks the block by its letter; the second one edits it.
        page->mouseDown(1, 200, 900);
        if (on) {
            EXPECT_NE(std::find(calls.begin(), calls.end(), "slopingTop 0 change"), calls.end());
            EXPECT_TRUE(notifier.boxes.shown.empty());
        } else {
            ASSERT_EQ(notifier.boxes.shown.size(), 1u);
            EXPECT_EQ(notifier.boxes.shown[0].text, "編集できません。");
        }
    }
}

// The prompt follows the option chosen from the menu, also when the closed menu and the
// editor that the kind entry opened give the focus back to the option that had it.
TEST_F(WallCompositionPageTest, ThePromptFollowsTheOptionChosenFromTheMenu) {
    rectangle(0);
    // 移動 is disabled until the update sees the block, and a disabled button takes neither focus
    // nor clicks.
    page->updateBlockEditModes();
    parent->show();
    QApplication::setActiveWindow(parent.get());
    // 移動 clicked: it takes the focus and shows its prompt.
    edit(2)->setFocus(Qt::MouseFocusReason);
    // click() does not move the focus as a real mouse press would, hence the separate setFocus
    // before it.
    edit(2)->click();
    ASSERT_TRUE(edit(2)->hasFocus());
    EXPECT_EQ(hint->text().toStdString(), "移動する壁体ブロックを選択してください。");

    // Right click → 登録 → 直立消波ブロック; the editor is a window of its own.
    QWidget editorWindow;
    windowServices().editUprightBlock = [&](int slot, bool adding) {
        calls.push_back("upright " + std::to_string(slot) + (adding ? " add" : " change"));
        // Activating another window and coming back takes the focus from 移動 and returns it, while
        // 登録 is already the chosen option.
        editorWindow.show();
        QApplication::setActiveWindow(&editorWindow);
        editorWindow.hide();
        QApplication::setActiveWindow(parent.get());
    };
    sectionView().scale = 100;
    page->mouseDown(2, 100, 100);
    ASSERT_TRUE(popup->isVisible());
    QMenu* add = page->popupEntry("PopEditBlkAdd")->menu();
    add->popup(QPoint(0, 0));
    page->popupEntry("PopEditBlkAddShb")->trigger();
    add->hide();
    popup->hide();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "upright 1 add"), calls.end());
    EXPECT_TRUE(edit(0)->isChecked());
    EXPECT_TRUE(kind(4)->isChecked());
    // This secures the premise of the next check: had the focus not returned to 移動, its prompt
    // could not have replaced the one of 登録.
    EXPECT_TRUE(edit(2)->hasFocus()) << "the focus came back to 移動";
    EXPECT_EQ(hint->text().toStdString(), "登録するブロックタイプを指定して詳細設定ボタンを押してください。");
}

}  // namespace
}  // namespace design
