// The message box of every program's desktop form: the design program's boxes over the window
// the user works in; the boxes of the programs it starts (engine, converter, viewer, companion
// programs), given no owner, over the window they show or the window that started them.
#pragma once
#include "platform/notifier.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

class QMessageBox;
class QWidget;

namespace platform {

// The room a window manager's title bar takes beside a caption: its icon, its buttons and
// their spaces.
inline constexpr int kTitleBarControlsPx = 150;

// A message box as the desktop shows it, owned by `owner`: the request's caption, text, icon
// and buttons, and wide enough for its whole caption beside a title bar's icon and buttons.
// Without an owner the box belongs to the window the program shows (the engine's progress
// window, the viewer's window), else to the window of the program that started this one
// (platform/desktop/owner_window.h), and stays in front of it; a program that neither shows a
// window nor was started from one (a start from a terminal) has its box on the screen alone.
// The box opens centred on the window it belongs to (on the screen when it belongs to none),
// its frame inside the available area of the screen, wherever the window manager would have
// put it.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* owner, const MessageBoxRequest& box);
// The answer of a box that closed with `result` (what QMessageBox::exec gives).
Answer messageBoxAnswer(const MessageBoxRequest& box, int result);
// The box shown and answered: it stays open until the user answers it.
Answer askWithMessageBox(QWidget* owner, const MessageBoxRequest& box);

// The place of a box's client area of `size`, centred on `over` (the frame of the window it
// belongs to, or the area of the screen) with a frame of `frame` around it, and moved the
// least needed for that frame to stand inside `area`; a frame larger than the area keeps its
// top and left edges at the area's, so that its title bar stays within reach.
QPoint centredBoxPlace(const QRect& over, const QSize& size, const QMargins& frame, const QRect& area);

}  // namespace platform
