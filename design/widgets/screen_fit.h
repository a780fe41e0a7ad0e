// Windows that stay on the screen, for what the program does to them: a window of the program
// that opens, or that the program resizes through `resizeByProgram` (a dialog widened to show
// a list, a trial window widened to show its table), stands inside the available area of the
// screen that holds most of it, its frame and title bar included, and is no larger than that
// area where it can be smaller (its layout shrinks, or its controls scroll in a body of the
// window). A window that fits stays where it was put: a dialog where Qt centred it on its
// owner, a window that the window manager places where the manager put it. A resize or a move
// from anywhere else, the user's above all, leaves the window where it stands.
#pragma once
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

namespace design {

// The frame a window manager draws around a window, taken while neither the window nor any
// other window of the program has told its own: a title bar above the window.
inline constexpr int kAssumedTitleBarPx = 30;

// The object name of a window's scrolling body (see `giveScrollingBody`); its content widget
// is named `kWindowBodyContentName`. Both are Qt's kind of name: they stand in no path of a
// control.
inline constexpr const char* kWindowBodyName = "qt_window_body";
inline constexpr const char* kWindowBodyContentName = "qt_window_body_content";

// The shift that lays `frame` inside `area` with the least movement; a frame wider or taller
// than the area keeps its left or top edge at the area's, so that its title bar stays
// within reach.
QPoint shiftIntoArea(const QRect& frame, const QRect& area);

// The frame around a top-level window: what the window system reports, or, where it reports
// none yet (a window not yet framed, a platform without frames), the largest frame of the
// program's other framed windows, or else the assumed title bar. None for a frameless window.
QMargins windowFrameMargins(const QWidget* window);
QRect windowFrameRect(const QWidget* window);

// The screen area that holds the largest part of `frame` (the nearest one when none holds
// any of it), from the available areas given.
QRect areaHoldingMost(const QRect& frame, const QList<QRect>& areas);

// The available area (the screen less its panels) of the screen that holds most of the
// window's frame.
QRect availableAreaOf(const QWidget* window);

// Moves a shown top-level window the least needed to stand inside its screen's available
// area; true when it moved.
bool moveOntoScreen(QWidget* window);

// A new scrolling body on `parent` (a scroll area named `kWindowBodyName`, without a frame,
// that never takes the keyboard itself), without content yet. A control in it that takes the
// focus by the keyboard (Tab, Shift+Tab, a mnemonic) scrolls into view whole, not only the
// place of its text cursor.
QScrollArea* newScrollingBody(QWidget* parent);

// Lays the controls that stand directly on `window` into a body that scrolls inside it, so
// that the window may be smaller than its form where the screen is: the controls keep their
// places in the body, whose size is the form's (the window's size when this is called, and
// later the size given to `resizeByProgram`). Called once, after the controls were built;
// returns the body.
QScrollArea* giveScrollingBody(QWidget* window);
// The scrolling body of a window (of a main window's central widget: the part of its client
// area that scrolls), or null.
QScrollArea* scrollingBodyOf(const QWidget* window);

// The program's own change of a window's size: `size` is the size the window's form asks for
// (of its scrolling body's content where it has one). The window takes it, or, on a smaller
// screen, the available area's size where its controls scroll or its layout can shrink (a
// window of a fixed size stays fixed at that size); a shown window then moves the least
// needed to stand on its screen.
void resizeByProgram(QWidget* window, const QSize& size);

// Watches every top-level window of the application from now on: when one is shown it is
// fitted to its screen as `resizeByProgram` fits it, once placed (a dialog after Qt centred
// it on its owner; a window that the window manager places at its first move after showing).
// Installed once; later calls do nothing. Needs the application object.
void keepWindowsOnScreen();

}  // namespace design
