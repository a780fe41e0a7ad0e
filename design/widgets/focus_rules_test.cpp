/*
 * Sends hand-made mouse, key and focus events to a small window and counts what the leave check
 * and the select-all rule do with them. The window holds one watched box whose check returns a
 * switch the test sets, next to controls that take a press and a label that does not. Presses
 * travel by two routes, straight to a control or through the window, because the check treats the
 * two differently. Run and click counters then show whether a press was checked, refused or passed
 * on.
 */
#include "design/widgets/focus_rules.h"

#include "design/shell/test_support.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

// Bypasses the window, so LeaveCheck meets this press at the control itself and has no earlier
// window press to rely on.
void press(QWidget* w) {
    const QPointF at(2, 2);
    QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A click as the platform delivers it: to the window, which passes it to the control.
void clickThroughWindow(QWidget* w) {
    QWidget* top = w->window();
    // The position is in the window's coordinates, since LeaveCheck finds the control with childAt
    // on the top-level widget.
    const QPointF at(w->mapTo(top, QPoint(3, 3))), global(w->mapToGlobal(QPoint(3, 3)));
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(top->windowHandle(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(top->windowHandle(), &up);
}

// The lambdas below capture this, so a Window must stay where it was built. The raw pointers
// belong to the tree under root and end with it.
struct Window {
    Window() {
        test::ensureApplication();
        root = std::make_unique<QWidget>();
        tabs = new QTabWidget(root.get());
        tabs->setGeometry(0, 0, 400, 300);
        page = new QWidget;
        tabs->addTab(page, "0");
        tabs->addTab(new QWidget, "1");
        checked = new QLineEdit(page);
        other = new QLineEdit(page);
        other->move(0, 40);
        button = new QPushButton("b", page);
        button->move(0, 80);
        note = new QLabel("note", page);
        note->move(0, 120);
        // Showing the window creates the handle clickThroughWindow sends to; the events are then
        // processed so that the activation can arrive before a test sets the focus.
        root->show();
        root->activateWindow();
        QApplication::processEvents();
        // The first box is checked; the check counts its runs and passes when `allow` says so.
        auto* rules = new LeaveCheck(root.get());
        rules->watch(checked, [this] {
            ++runs;
            return allow;
        });
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    }
    std::unique_ptr<QWidget> root;
    QTabWidget* tabs;
    QWidget* page;
    QLineEdit* checked;
    QLineEdit* other;
    QPushButton* button;
    QLabel* note;
    int runs = 0, clicks = 0;
    bool allow = false;
};

TEST(FocusRules, AFailedCheckKeepsTheFocusAndStopsThePress) {
    Window w;
    w.checked->setFocus();
    ASSERT_TRUE(w.checked->hasFocus());
    press(w.other);
    press(w.button);
    press(w.tabs->tabBar());
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(w.checked, &tab);
    // One run each for the box, the button, the tab bar and the Tab key; each refusal leaves the
    // focus where the next attempt needs it.
    EXPECT_EQ(w.runs, 4);
    EXPECT_EQ(w.root->focusWidget(), w.checked);
    EXPECT_EQ(w.tabs->currentIndex(), 0);
    // A press on a label or on the box itself moves no focus: no check.
    press(w.note);
    press(w.checked);
    EXPECT_EQ(w.runs, 4);
    // Once the check passes, the press goes through.
    w.allow = true;
    press(w.other);
    EXPECT_EQ(w.runs, 5);
    // Another box that is not watched is not checked.
    w.other->setFocus();
    press(w.button);
    EXPECT_EQ(w.runs, 5);
}

TEST(FocusRules, AClickThroughTheWindowIsCheckedBeforeItActs) {
    Window w;
    w.checked->setFocus();
    clickThroughWindow(w.button);
    EXPECT_EQ(w.runs, 1);
    EXPECT_EQ(w.clicks, 0) << "the refused press does nothing";
    EXPECT_EQ(w.root->focusWidget(), w.checked);
    w.allow = true;
    clickThroughWindow(w.button);
    // The window's press makes the second run and sets pressChecked_; the copy that reaches the
    // button uses that mark up, so the count goes from 1 to 2, not 3.
    EXPECT_EQ(w.runs, 2) << "checked once, as the window's press";
    EXPECT_EQ(w.clicks, 1);
}

TEST(FocusRules, SelectAllWaitsForThePressThatGaveTheFocus) {
    Window w;
    selectAllOnFocus(w.other);
    w.other->setText("12.5");
    w.checked->setFocus();
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(w.other, &in);
    // The filter only queues a zero timer on FocusIn, so the selection appears once processEvents
    // runs it.
    EXPECT_FALSE(w.other->hasSelectedText()) << "not before the press is done";
    QApplication::processEvents();
    EXPECT_EQ(w.other->selectedText(), "12.5");
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason), moved(QEvent::FocusOut, Qt::TabFocusReason);
    EXPECT_FALSE(focusMovedAway(&popup));
    EXPECT_TRUE(focusMovedAway(&moved));
}

}  // namespace
}  // namespace design
