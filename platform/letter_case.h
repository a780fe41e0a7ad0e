// Letter case of names (file names, form and figure names, switches such as "/F"): the ASCII
// letters only, whatever the process locale is; every other byte, and so every character of
// a UTF-8 text beyond ASCII, is kept.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// `s` with its ASCII letters a-z upper-cased.
std::string upper(std::string_view s);

}  // namespace platform
