// The engine's progress window on a desktop. The window lives in a small module of the
// program folder (libkz_engine_progress.so, Qt) that the engine's main loads only when a
// display is there and the run mode shows a window, so that a console run never loads Qt.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/notifier.h"

namespace engine {

inline constexpr const char* kProgressModuleName = "libkz_engine_progress.so";
inline constexpr const char* kProgressFactory = "kz_create_engine_progress";

// Where the 640 x 480 window goes.
struct WindowPlacement {
    bool centred = true;   // centred on the primary screen
    int x = 0, y = 0;      // the top-left corner otherwise
    bool cancelButton = false;
};

// The placement from the lines of FORMPOS.DAT (top, left, height, width of the design
// program's main window in pixels): centred on that window, the halving truncated toward
// zero. Without the lines (no file) the window is centred on the screen.
WindowPlacement placementFromFormPosition(const std::optional<std::vector<std::string>>& lines);
// The same from FORMPOS.DAT of the folder.
WindowPlacement readWindowPlacement(const std::filesystem::path& folder);

// The progress window of the module in `moduleFolder`; nullptr when it cannot be loaded
// (the caller then keeps the console form).
std::unique_ptr<platform::Progress> loadDesktopProgress(const std::filesystem::path& moduleFolder,
                                                         const WindowPlacement& placement);

}  // namespace engine
