// The message box of every program's desktop form: the design program's boxes over the window
// the user works in, the engine's and the converter's owner-less ones.
#pragma once
#include "platform/notifier.h"

#include <memory>

class QMessageBox;
class QWidget;

namespace platform {

// The room a window manager's title bar takes beside a caption: its icon, its buttons and
// their spaces.
inline constexpr int kTitleBarControlsPx = 150;

// A message box as the desktop shows it, owned by `owner` (none: a box of its own on the
// screen): the request's caption, text, icon and buttons, and wide enough for its whole caption
// beside a title bar's icon and buttons.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* owner, const MessageBoxRequest& box);
// The answer of a box that closed with `result` (what QMessageBox::exec gives).
Answer messageBoxAnswer(const MessageBoxRequest& box, int result);
// The box shown and answered: it stays open until the user answers it.
Answer askWithMessageBox(QWidget* owner, const MessageBoxRequest& box);

}  // namespace platform
