// Message boxes as real windows on a desktop: the engine and the converter choose once at
// start whether their boxes are windows or console text. The windows live in a small
// module of the program folder that is loaded only when a display is there, so that a
// console run never loads Qt.
#pragma once
#include <filesystem>
#include <memory>

#include "platform/notifier.h"

namespace platform {

// The file name of the desktop module in the program folder.
inline constexpr const char* kDesktopModuleName = "libkz_desktop.so";
// The factory the module exports: a new notifier whose boxes are owner-less windows.
inline constexpr const char* kDesktopNotifierFactory = "kz_create_desktop_notifier";

// True when a display is set (X11 or Wayland) and Qt is not told to draw offscreen.
// Null pointers stand for unset variables.
bool desktopWanted(const char* display, const char* waylandDisplay, const char* qpaPlatform);
// The same from the environment of the process.
bool desktopWanted();

// The notifier of the desktop module in `folder`; nullptr when the module or its factory
// cannot be loaded (the caller then keeps the console form).
std::unique_ptr<Notifier> loadDesktopNotifier(const std::filesystem::path& folder);

}  // namespace platform
