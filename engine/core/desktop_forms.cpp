#include "engine/core/desktop_forms.h"

#include <dlfcn.h>

#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// A leading integer: blanks skipped, an optional sign, then digits; no digits gives 0.
// A window position far off any screen stays a number that adds without overflow.
long leadingInteger(const std::string& line) {
    const long v = platform::atoiC(line.substr(0, 255));
    return v < -1000000 ? -1000000 : v > 1000000 ? 1000000 : v;
}

}  // namespace

WindowPlacement placementFromFormPosition(const std::optional<std::vector<std::string>>& lines) {
    WindowPlacement p;
    if (!lines) return p;
    long v[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < 4 && i < lines->size(); ++i) v[i] = leadingInteger((*lines)[i]);
    const long top = v[0], left = v[1], height = v[2], width = v[3];
    p.centred = false;
    p.x = static_cast<int>(left + (width - 640) / 2);
    p.y = static_cast<int>(top + (height - 480) / 2);
    return p;
}

WindowPlacement readWindowPlacement(const std::filesystem::path& folder) {
    return placementFromFormPosition(platform::readTextLines(platform::resolveNoCase(folder, "FORMPOS.DAT")));
}

std::unique_ptr<platform::Progress> loadDesktopProgress(const std::filesystem::path& moduleFolder,
                                                         const WindowPlacement& placement) {
    const std::filesystem::path module = moduleFolder / kProgressModuleName;
    // The module stays loaded for the rest of the run.
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    using Factory = platform::Progress* (*)(int, int, int, int);
    auto factory = reinterpret_cast<Factory>(::dlsym(handle, kProgressFactory));
    if (!factory) return nullptr;
    return std::unique_ptr<platform::Progress>(
        factory(placement.centred ? 1 : 0, placement.x, placement.y, placement.cancelButton ? 1 : 0));
}

}  // namespace engine
