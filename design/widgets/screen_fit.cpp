#include "design/widgets/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace design {

namespace {

// The time a window manager takes at most to place and frame a window that the program shows.
constexpr int kScreenFitFramedAfterMs = 300;

bool screenFitFrameless(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return (w->windowFlags() & Qt::FramelessWindowHint) || type == Qt::Popup || type == Qt::ToolTip ||
           type == Qt::SplashScreen || type == Qt::Desktop;
}

// The frame the window system reports around a window: none before it is framed.
QMargins screenFitReportedFrame(const QWidget* w) {
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// Desktops whose window manager places a window shown without a position (X11, Wayland).
bool screenFitManagerPlaces() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

// The windows to keep on the screen: top-level windows that a window manager places, not
// the menus, tips and lists that Qt places itself.
bool screenFitWatched(const QWidget* w) {
    if (!w->isWindow()) return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop && type != Qt::SubWindow;
}

class ScreenFitFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Resize) return false;
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!screenFitWatched(w) || !w->isVisible()) return false;
        if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return false;
        if (type == QEvent::Resize) {
            moveOntoScreen(w);
            return false;
        }
        // A window that the window manager places (shown without a position of its own on a
        // desktop that places windows) stands where it will only once placed and framed;
        // any other is looked at now, and again once framed.
        const bool placedByManager = !w->testAttribute(Qt::WA_Moved) && screenFitManagerPlaces();
        if (!placedByManager) moveOntoScreen(w);
        const QPointer<QWidget> shown(w);
        for (int delay : {0, kScreenFitFramedAfterMs}) {
            if (placedByManager && delay == 0) continue;
            QTimer::singleShot(delay, w, [shown] {
                if (shown && shown->isVisible() && screenFitWatched(shown)) moveOntoScreen(shown);
            });
        }
        return false;
    }
};

}  // namespace

QPoint shiftIntoArea(const QRect& frame, const QRect& area) {
    auto shift = [](int low, int high, int areaLow, int areaHigh) {
        int d = 0;
        if (high > areaHigh) d = areaHigh - high;
        if (low + d < areaLow) d = areaLow - low;
        return d;
    };
    return QPoint(shift(frame.left(), frame.right(), area.left(), area.right()),
                  shift(frame.top(), frame.bottom(), area.top(), area.bottom()));
}

QMargins windowFrameMargins(const QWidget* window) {
    if (screenFitFrameless(window)) return QMargins();
    const QMargins own = screenFitReportedFrame(window);
    if (!own.isNull()) return own;
    // Not framed yet: as the program's other windows are framed.
    QMargins seen;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || screenFitFrameless(other)) continue;
        const QMargins m = screenFitReportedFrame(other);
        seen = QMargins(std::max(seen.left(), m.left()), std::max(seen.top(), m.top()),
                        std::max(seen.right(), m.right()), std::max(seen.bottom(), m.bottom()));
    }
    if (!seen.isNull()) return seen;
    return QMargins(0, kAssumedTitleBarPx, 0, 0);
}

QRect windowFrameRect(const QWidget* window) { return window->geometry().marginsAdded(windowFrameMargins(window)); }

QRect availableAreaOf(const QWidget* window) {
    QScreen* screen = QGuiApplication::screenAt(windowFrameRect(window).center());
    if (!screen) screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

bool moveOntoScreen(QWidget* window) {
    const QRect area = availableAreaOf(window);
    if (area.isEmpty()) return false;
    const QPoint shift = shiftIntoArea(windowFrameRect(window), area);
    if (shift.isNull()) return false;
    window->move(window->pos() + shift);
    return true;
}

void keepWindowsOnScreen() {
    static QPointer<ScreenFitFilter> filter;
    if (filter || !qApp) return;
    filter = new ScreenFitFilter(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace design
