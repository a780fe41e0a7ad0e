// The application title: the caption of the main window and of every message box
// that has no caption of its own.
#pragma once
#include <string_view>

namespace design {

inline constexpr std::string_view kAppTitle = "Morvane6";

}  // namespace design
