// Select-all on focus and the leave checks of boxes.
#include "design/widgets/focus_rules.h"


#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

namespace design {

namespace {

class SelectAll : public QObject {
public:
    explicit SelectAll(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::FocusIn) {
            QPointer<QLineEdit> box = box_;
            QTimer::singleShot(0, box_, [box] {
                if (box) selectFromStart(box);
            });
        }
        return false;
    }

private:
    QLineEdit* box_;
};

// The control that a mouse press on `w` would give the focus to or act on: the first of w
// and its parents that is a button, a tab bar or takes the focus by a click; null for a
// press on a label or a frame's surface, which moves no focus.
QWidget* pressTarget(QWidget* w) {
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QTabBar*>(w) || (w->focusPolicy() & Qt::ClickFocus))
            return w;
    return nullptr;
}

}  // namespace

void selectAllOnFocus(QLineEdit* box) { box->installEventFilter(new SelectAll(box)); }

void selectFromStart(QLineEdit* box) {
    const int n = static_cast<int>(box->text().size());
    box->setSelection(n, -n);
}

bool focusMovedAway(const QFocusEvent* event) {
    const Qt::FocusReason r = event->reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

LeaveCheck::LeaveCheck(QObject* owner) : QObject(owner) { qApp->installEventFilter(this); }

void LeaveCheck::watch(QWidget* box, std::function<bool()> check) { boxes_.push_back({box, std::move(check)}); }

const LeaveCheck::Watched* LeaveCheck::focused(const QWidget* inWindow) const {
    const QWidget* focus = inWindow->window()->focusWidget();
    if (!focus) return nullptr;
    for (const Watched& w : boxes_)
        if (w.box == focus && w.box->isVisible() && w.box->isEnabled()) return &w;
    return nullptr;
}

// A click reaches the window first and gives the focus to the control under the mouse
// before the control sees the press: the check runs on the window's press, with the
// control under the mouse as the target. Presses sent to a control directly (not through
// its window) and the Tab keys are checked where they arrive.
bool LeaveCheck::eventFilter(QObject* watched, QEvent* event) {
    if (running_) return false;
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!press && type != QEvent::KeyPress) return false;
    QWidget* target = nullptr;
    if (auto* window = qobject_cast<QWindow*>(watched)) {
        if (!press) return false;
        pressChecked_ = false;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window) {
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                target = top->childAt(at);
                if (!target) target = top;
            }
        if (!target) return false;
    } else {
        target = qobject_cast<QWidget*>(watched);
        if (!target) return false;
        if (press && pressChecked_) {
            // Checked already as the window's press.
            pressChecked_ = false;
            return false;
        }
    }
    const Watched* box = focused(target);
    if (!box) return false;
    if (!press) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (target != box->box || (key != Qt::Key_Tab && key != Qt::Key_Backtab)) return false;
    } else {
        target = pressTarget(target);
        if (!target || target == box->box || box->box->isAncestorOf(target)) return false;
        if (target->window() != box->box->window()) return false;
    }
    running_ = true;
    QPointer<QWidget> keep = box->box;
    const bool allowed = box->check();
    running_ = false;
    if (allowed) {
        pressChecked_ = press && qobject_cast<QWindow*>(watched);
        return false;
    }
    if (keep) keep->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace design
