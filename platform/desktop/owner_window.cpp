#include "platform/desktop/owner_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/desktop_loader.h"

namespace platform {

namespace {

// The X server of the application's desktop; null off an X desktop.
xcb_connection_t* ownerServer() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The window id the environment names; none without a valid one or off an X desktop.
std::optional<std::uint32_t> ownerWindowId() {
    if (!ownerServer()) return std::nullopt;
    const char* text = std::getenv(kOwnerWindowVariable);
    if (!text || !*text) return std::nullopt;
    unsigned long long id = 0;
    const char* end = text + std::strlen(text);
    const auto [last, error] = std::from_chars(text, end, id);
    if (error != std::errc() || last != end || id == 0 || id > 0xffffffffULL) return std::nullopt;
    return static_cast<std::uint32_t>(id);
}

// The window named by the environment, as a window of this program; null without one.
QWindow* ownerWindow() {
    static QWindow* owner = [] () -> QWindow* {
        const std::optional<std::uint32_t> id = ownerWindowId();
        // Kept for the rest of the run, as the windows that stand in front of it.
        return id ? QWindow::fromWinId(static_cast<WId>(*id)) : nullptr;
    }();
    return owner;
}

xcb_atom_t ownerAtom(xcb_connection_t* c, const char* name) {
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return atom;
}

// Names the owner of a normal window to the X server (WM_TRANSIENT_FOR) once the window is
// shown. Qt would make a window with an owner of its own a dialog that no longer quits the
// program when closed, and it clears the owner of a normal window as it shows one: the owner is
// named at the window's first exposure after each showing.
class OwnerNaming : public QObject {
public:
    OwnerNaming(QObject* parent, std::uint32_t window, std::uint32_t owner)
        : QObject(parent), window_(window), owner_(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) named_ = false;
        if (event->type() != QEvent::Expose || named_) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        xcb_connection_t* c = ownerServer();
        if (!window || !window->isExposed() || !c) return false;
        const xcb_window_t owner = owner_;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &owner);
        xcb_flush(c);
        named_ = true;
        return false;
    }

private:
    std::uint32_t window_, owner_;
    bool named_ = false;
};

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

void keepMainWindowInFrontOfOwner(QWidget& window) {
    const std::optional<std::uint32_t> owner = ownerWindowId();
    if (!owner || !window.isWindow()) return;
    window.winId();
    if (QWindow* handle = window.windowHandle())
        handle->installEventFilter(new OwnerNaming(handle, static_cast<std::uint32_t>(window.winId()), *owner));
}

std::optional<OwnerPlace> ownerWindowPlace() {
    const std::optional<std::uint32_t> id = ownerWindowId();
    xcb_connection_t* c = ownerServer();
    if (!id || !c) return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, *id), nullptr);
    auto* t = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, *id, root, 0, 0), nullptr);
    std::optional<OwnerPlace> place;
    if (g && t) place = OwnerPlace{QRect(t->dst_x, t->dst_y, g->width, g->height), QMargins()};
    std::free(g);
    std::free(t);
    if (!place) return std::nullopt;
    // left, right, top, bottom, as the window manager gives them
    auto* e = xcb_get_property_reply(
        c, xcb_get_property(c, 0, *id, ownerAtom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr);
    if (e && e->format == 32 && xcb_get_property_value_length(e) == 16) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(e));
        // Extents beyond any screen are no frame a manager draws: taken as none.
        if (std::max({v[0], v[1], v[2], v[3]}) < 10000)
            place->frame = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                                static_cast<int>(v[3]));
    }
    std::free(e);
    return place;
}

}  // namespace platform
