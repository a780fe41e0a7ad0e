// The windows of a program that another program's window started (the engine and the
// converter, started by the design program) stay in front of that window: the window
// manager stacks them as its transient windows. The starting program hands its window over
// in the child's environment (platform/desktop_loader.h, kOwnerWindowVariable).
#pragma once

class QWidget;

namespace platform {

// Makes the top-level `window`, not yet shown, a transient window of the window the
// environment names, on an X desktop; without the variable (a start from a console) or on
// another platform, nothing changes.
void keepInFrontOfOwner(QWidget& window);

}  // namespace platform
