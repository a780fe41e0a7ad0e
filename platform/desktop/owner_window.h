// The windows of a program that another program's window started (the engine, the converter,
// the report viewer and the companion programs, started by the design program) stay in front
// of that window: the window manager stacks them as its transient windows. The starting
// program hands its window over in the child's environment (platform/desktop_loader.h,
// kOwnerWindowVariable).
#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

namespace platform {

// Makes the top-level `window`, not yet shown, a transient window of the window the
// environment names, on an X desktop; without the variable (a start from a console) or on
// another platform, nothing changes. The window becomes a dialog's window, which is what Qt
// names an owner for: for boxes and the engine's progress window.
void keepInFrontOfOwner(QWidget& window);

// The same for a program's main window (the report viewer's), which stays a normal window:
// it keeps its minimise and maximise buttons, its task-bar entry and its quitting on close,
// and the window manager learns its owner from the window itself each time it is shown.
void keepMainWindowInFrontOfOwner(QWidget& window);

// Where the window the environment names stands on the screen: its client area and the
// frame its window manager draws around it. None without the variable, off an X desktop, or
// when the window does not exist (any more).
struct OwnerPlace {
    QRect client;
    QMargins frame;
};
std::optional<OwnerPlace> ownerWindowPlace();

}  // namespace platform
