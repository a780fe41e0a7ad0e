#include "platform/desktop_loader.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace platform {

namespace {
bool set(const char* value) { return value && *value; }
}  // namespace

bool desktopWanted(const char* display, const char* waylandDisplay, const char* qpaPlatform)
{
    if (set(qpaPlatform) && std::strcmp(qpaPlatform, "offscreen") == 0) return false;
    return set(display) || set(waylandDisplay);
}

bool desktopWanted()
{
    return desktopWanted(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"));
}

std::unique_ptr<Notifier> loadDesktopNotifier(const std::filesystem::path& folder)
{
    const std::filesystem::path module = folder / kDesktopModuleName;
    // The module stays loaded for the rest of the run.
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    using Factory = Notifier* (*)();
    auto factory = reinterpret_cast<Factory>(::dlsym(handle, kDesktopNotifierFactory));
    if (!factory) return nullptr;
    return std::unique_ptr<Notifier>(factory());
}

}  // namespace platform
