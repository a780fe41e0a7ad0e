// Windows that stay on the screen: a window of the program that opens, or that the program
// makes larger (a dialog widened to show a list, a trial window widened to show its table),
// partly outside the screen's available area moves the least needed to stand inside it, its
// frame and title bar included. Where a window then stands is otherwise the form's own
// choice: nothing moves a window that fits, and the user may still drag one anywhere.
#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace design {

// The frame a window manager draws around a window, taken while neither the window nor any
// other window of the program has told its own: a title bar above the window.
inline constexpr int kAssumedTitleBarPx = 30;

// The shift that lays `frame` inside `area` with the least movement; a frame wider or taller
// than the area keeps its left or top edge at the area's, so that its title bar stays
// within reach.
QPoint shiftIntoArea(const QRect& frame, const QRect& area);

// The frame around a top-level window: what the window system reports, or, where it reports
// none yet (a window not yet framed, a platform without frames), the largest frame of the
// program's other framed windows, or else the assumed title bar. None for a frameless window.
QMargins windowFrameMargins(const QWidget* window);
QRect windowFrameRect(const QWidget* window);

// The available area (the screen less its panels) of the screen that holds the window.
QRect availableAreaOf(const QWidget* window);

// Moves a shown top-level window the least needed to stand inside its screen's available
// area; true when it moved.
bool moveOntoScreen(QWidget* window);

// Watches every top-level window of the application from now on: when one is shown, and
// when a shown one changes its size, it is moved onto its screen as above. Installed once;
// later calls do nothing. Needs the application object.
void keepWindowsOnScreen();

}  // namespace design
