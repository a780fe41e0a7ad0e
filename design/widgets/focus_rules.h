// How the boxes of the design program's pages and dialogs behave around the focus: a box
// selects its whole text when it takes the focus, and a box with an entry check keeps the
// focus while its check fails.
#pragma once
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QFocusEvent;
class QLineEdit;
class QWidget;

namespace design {

// Selects the whole text of the box each time it takes the focus, once the mouse press that
// gave it the focus is done (a press would otherwise place the cursor over the selection),
// from its start (selectFromStart): a text wider than the box shows its first characters.
void selectAllOnFocus(QLineEdit* box);
// Selects the whole text of the box from its end back to its start, so that the cursor and
// the view stand at the start of a text wider than the box.
void selectFromStart(QLineEdit* box);

// True when a focus loss moves the focus to another control of the window; false when the
// window itself lost the focus (another window, a message box, a menu), which the box gets
// back unchanged. For a focus gain likewise: true when the focus came from another control,
// false when the window or a closed menu gave it back to the control that had it.
bool focusMovedAway(const QFocusEvent* event);

// The entry checks of boxes: while a watched box has the focus, every attempt to move the
// focus away from it within its window (the Tab keys, a mouse press on another control, a
// tab of a tab control, a page button) runs the box's check first; a check that fails keeps
// the focus in the box and the press or key does nothing else. The check shows its own
// messages and returns true when the focus may leave.
class LeaveCheck : public QObject {
public:
    explicit LeaveCheck(QObject* owner);
    void watch(QWidget* box, std::function<bool()> check);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        QPointer<QWidget> box;
        std::function<bool()> check;
    };
    const Watched* focused(const QWidget* inWindow) const;
    bool running_ = false;
    bool pressChecked_ = false;  // the window's press passed its check
    std::vector<Watched> boxes_;
};

}  // namespace design
