#include "platform/desktop/owner_window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/desktop_loader.h"

namespace platform {

namespace {

// The window named by the environment, as a window of this program; null without one.
QWindow* ownerWindow() {
    static QWindow* owner = [] () -> QWindow* {
        const char* text = std::getenv(kOwnerWindowVariable);
        if (!text || !*text || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
        unsigned long long id = 0;
        const char* end = text + std::strlen(text);
        const auto [last, error] = std::from_chars(text, end, id);
        if (error != std::errc() || last != end || id == 0 || id > 0xffffffffULL) return nullptr;
        // Kept for the rest of the run, as the windows that stand in front of it.
        return QWindow::fromWinId(static_cast<WId>(id));
    }();
    return owner;
}

}  // namespace

void keepInFrontOfOwner(QWidget& window) {
    QWindow* owner = ownerWindow();
    if (!owner || !window.isWindow()) return;
    // Qt names the owner to the X server (WM_TRANSIENT_FOR) for a dialog's window only.
    if (window.windowType() != Qt::Dialog)
        window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window.winId();
    if (QWindow* handle = window.windowHandle()) handle->setTransientParent(owner);
}

}  // namespace platform
