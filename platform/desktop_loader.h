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

// The variable of a child's environment that names the window the design program started
// it from (its X window id, decimal): the child's windows stay in front of it.
inline constexpr const char* kOwnerWindowVariable = "KZPN_OWNER_WINDOW";

// True when Qt would show windows on a desktop that someone sees: QT_QPA_PLATFORM read as Qt
// reads it (a list of platform names separated by ';', each with its options after ':', tried
// in order), "xcb" with DISPLAY set, a Wayland platform with WAYLAND_DISPLAY set; "offscreen"
// and "minimal" show nothing. Unset or empty, DISPLAY or WAYLAND_DISPLAY decides.
// Null pointers stand for unset variables.
bool desktopWanted(const char* display, const char* waylandDisplay, const char* qpaPlatform);
// The same from the environment of the process.
bool desktopWanted();

// The notifier of the desktop module in `folder`; nullptr when the module or its factory
// cannot be loaded (the caller then keeps the console form).
std::unique_ptr<Notifier> loadDesktopNotifier(const std::filesystem::path& folder);

}  // namespace platform
