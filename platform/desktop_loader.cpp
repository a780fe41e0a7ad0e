#include "platform/desktop_loader.h"

#include <cstdlib>
#include <dlfcn.h>
#include <string_view>

namespace platform {

namespace {

bool set(const char* value) { return value && *value; }

// What one platform name of Qt's list gives: a desktop that someone sees, a form without
// one (Qt draws offscreen or shows nothing), or neither, so that Qt tries the next name.
enum class PlatformKind { Desktop, NoDesktop, TryNext };

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

PlatformKind platformKind(std::string_view entry, const char* display, const char* waylandDisplay) {
    // "name:option=value,…": the options do not change what the platform is.
    const std::string name = lowerAscii(entry.substr(0, entry.find(':')));
    if (name.empty()) return PlatformKind::TryNext;
    if (name == "offscreen" || name == "minimal" || name == "minimalegl") return PlatformKind::NoDesktop;
    if (name == "xcb") return set(display) ? PlatformKind::Desktop : PlatformKind::TryNext;
    if (name.rfind("wayland", 0) == 0) return set(waylandDisplay) ? PlatformKind::Desktop : PlatformKind::TryNext;
    // The machine's own screen or a remote viewer.
    if (name == "eglfs" || name == "linuxfb" || name == "vnc" || name == "vkkhrdisplay") return PlatformKind::Desktop;
    // A name Qt has no platform for: Qt goes on with the next.
    return PlatformKind::TryNext;
}

}  // namespace

bool desktopWanted(const char* display, const char* waylandDisplay, const char* qpaPlatform)
{
    // Unset or empty: Qt's own choice, the X server or the Wayland compositor of the session.
    if (!set(qpaPlatform)) return set(display) || set(waylandDisplay);
    // A list separated by ';', tried in its order as Qt tries it: the first name that
    // starts decides.
    std::string_view list(qpaPlatform);
    while (!list.empty()) {
        const std::size_t end = list.find(';');
        const std::string_view entry = list.substr(0, end);
        switch (platformKind(entry, display, waylandDisplay)) {
        case PlatformKind::Desktop: return true;
        case PlatformKind::NoDesktop: return false;
        case PlatformKind::TryNext: break;
        }
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    // No name of the list would start: the console, as a Qt program would not start at all.
    return false;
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
