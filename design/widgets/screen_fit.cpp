#include "design/widgets/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <set>
#include <vector>

namespace design {

namespace {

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

// Desktops whose window manager places a window shown without a position of its own (X11,
// Wayland).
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

bool screenFitLeftAlone(const QWidget* w) {
    return w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}

// The size the window's form asks for: its scrolling body's content where the body keeps the
// form's size, else the window's own.
QSize screenFitFormSize(const QWidget* window) {
    const QScrollArea* body = scrollingBodyOf(window);
    if (body && !body->widgetResizable() && body->widget()) return body->widget()->size();
    return window->size();
}

// Gives the window the size its form asks for, or as much of it as the available area leaves
// where the window can be smaller (see resizeByProgram).
void screenFitSize(QWidget* window, const QSize& form) {
    QScrollArea* body = scrollingBodyOf(window);
    if (body && !body->widgetResizable() && body->widget()) body->widget()->setFixedSize(form);
    const bool fixed = window->minimumSize() == window->maximumSize();
    QSize target = form;
    const QRect area = availableAreaOf(window);
    if (!area.isEmpty() && (body || !fixed)) {
        const QMargins frame = windowFrameMargins(window);
        const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
        if (body && !body->widgetResizable()) {
            // A body narrower than its content shows a scroll bar across its foot, one lower
            // than its content one at its side.
            const int bar = body->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, body);
            bool across = false, down = false;
            for (int pass = 0; pass < 2; ++pass) {
                if (!across && target.width() > room.width()) {
                    across = true;
                    target.rheight() += bar;
                }
                if (!down && target.height() > room.height()) {
                    down = true;
                    target.rwidth() += bar;
                }
            }
        }
        target = target.boundedTo(room);
        if (!body) target = target.expandedTo(window->minimumSize());
    }
    if (fixed) {
        if (window->minimumSize() != target || window->size() != target) window->setFixedSize(target);
    } else if (window->size() != target) {
        window->resize(target);
    }
}

// Scrolls a control of a window's scrolling body into view whole once the keyboard gave it
// the focus. The scroll area itself shows only a box's text cursor, which leaves the rest of a
// box beyond the edge of the view.
class ScreenFitFocusFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || !watched->isWidgetType()) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
            return false;
        auto* control = static_cast<QWidget*>(watched);
        for (QWidget* p = control->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
            auto* body = qobject_cast<QScrollArea*>(p);
            if (!body || body->objectName() != QLatin1String(kWindowBodyName)) continue;
            QWidget* content = body->widget();
            if (!content || !content->isAncestorOf(control)) return false;
            const QRect place(control->mapTo(content, QPoint(0, 0)), control->size());
            // Its far corner first, then its near one, which stays in view where the control is
            // larger than the view.
            body->ensureVisible(place.right(), place.bottom(), kScreenFitFocusMargin, kScreenFitFocusMargin);
            body->ensureVisible(place.left(), place.top(), kScreenFitFocusMargin, kScreenFitFocusMargin);
            return false;
        }
        return false;
    }

private:
    // The room kept around the control, as the scroll area keeps around a text cursor.
    static constexpr int kScreenFitFocusMargin = 50;
};

class ScreenFitFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShowToParent && type != QEvent::Move && type != QEvent::Paint) return false;
        if (!watched->isWidgetType()) return false;
        if (type != QEvent::ShowToParent) {
            // A window that the window manager places is looked at once placed: at its first
            // move after showing, or when it is first drawn where the manager left it.
            if (!awaiting_.count(watched)) return false;
            awaiting_.erase(watched);
            const QPointer<QWidget> placed(static_cast<QWidget*>(watched));
            QTimer::singleShot(0, placed, [placed] {
                if (placed && placed->isVisible() && !screenFitLeftAlone(placed)) {
                    screenFitSize(placed, screenFitFormSize(placed));
                    moveOntoScreen(placed);
                }
            });
            return false;
        }
        auto* w = static_cast<QWidget*>(watched);
        if (!screenFitWatched(w) || !w->isVisible() || screenFitLeftAlone(w)) return false;
        // Shown: Qt has placed the window (a dialog centred on its owner). A window that the
        // window manager places stands where it will only once placed and framed.
        screenFitSize(w, screenFitFormSize(w));
        if (!w->testAttribute(Qt::WA_Moved) && screenFitManagerPlaces()) {
            if (awaiting_.insert(w).second)
                connect(w, &QObject::destroyed, this, [this, w] { awaiting_.erase(w); });
            return false;
        }
        moveOntoScreen(w);
        return false;
    }

private:
    std::set<QObject*> awaiting_;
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

QRect areaHoldingMost(const QRect& frame, const QList<QRect>& areas) {
    QRect best;
    long long bestShare = -1;
    for (const QRect& a : areas) {
        const QRect both = a.intersected(frame);
        const long long share = both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
        if (share > bestShare) {
            bestShare = share;
            best = a;
        }
    }
    if (bestShare > 0 || areas.isEmpty()) return best;
    // Off every screen: the one nearest to the frame's centre.
    long long nearest = -1;
    for (const QRect& a : areas) {
        const QPoint c = frame.center();
        const long long dx = std::max({a.left() - c.x(), 0, c.x() - a.right()});
        const long long dy = std::max({a.top() - c.y(), 0, c.y() - a.bottom()});
        const long long d = dx * dx + dy * dy;
        if (nearest < 0 || d < nearest) {
            nearest = d;
            best = a;
        }
    }
    return best;
}

QRect availableAreaOf(const QWidget* window) {
    QList<QRect> areas;
    for (const QScreen* s : QGuiApplication::screens()) areas.push_back(s->availableGeometry());
    if (areas.isEmpty()) return QRect();
    return areaHoldingMost(windowFrameRect(window), areas);
}

bool moveOntoScreen(QWidget* window) {
    const QRect area = availableAreaOf(window);
    if (area.isEmpty()) return false;
    const QPoint shift = shiftIntoArea(windowFrameRect(window), area);
    if (shift.isNull()) return false;
    window->move(window->pos() + shift);
    return true;
}

QScrollArea* newScrollingBody(QWidget* parent) {
    static QPointer<ScreenFitFocusFollower> follower;
    if (!follower && qApp) {
        follower = new ScreenFitFocusFollower(qApp);
        qApp->installEventFilter(follower);
    }
    auto* body = new QScrollArea(parent);
    body->setObjectName(kWindowBodyName);
    body->setFrameShape(QFrame::NoFrame);
    // The keyboard goes to the controls, never to the body itself.
    body->setFocusPolicy(Qt::NoFocus);
    return body;
}

QScrollArea* giveScrollingBody(QWidget* window) {
    if (QScrollArea* body = scrollingBodyOf(window)) return body;
    const QSize form = window->size();
    std::vector<QWidget*> controls;
    for (QObject* o : window->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (c && !c->isWindow()) controls.push_back(c);
    }
    QScrollArea* body = newScrollingBody(window);
    body->setWidgetResizable(false);
    body->setGeometry(0, 0, form.width(), form.height());
    auto* content = new QWidget;
    content->setObjectName(kWindowBodyContentName);
    content->setFixedSize(form);
    // The controls in the order they lie, bottom first, so that they lie so in the body too.
    for (QWidget* c : controls) {
        const bool hidden = c->isHidden();
        const QRect place = c->geometry();
        c->setParent(content);
        c->setGeometry(place);
        if (!hidden) c->show();
    }
    body->setWidget(content);
    // The body fills the window at every size.
    class Filler : public QObject {
    public:
        Filler(QWidget* window, QScrollArea* body) : QObject(body), body_(body) { window->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Resize) body_->setGeometry(0, 0, static_cast<QResizeEvent*>(e)->size().width(),
                                                                static_cast<QResizeEvent*>(e)->size().height());
            return false;
        }

    private:
        QScrollArea* body_;
    };
    new Filler(window, body);
    return body;
}

QScrollArea* scrollingBodyOf(const QWidget* window) {
    if (!window) return nullptr;
    if (auto* body = window->findChild<QScrollArea*>(kWindowBodyName, Qt::FindDirectChildrenOnly)) return body;
    if (auto* main = qobject_cast<const QMainWindow*>(window); main && main->centralWidget())
        return main->centralWidget()->findChild<QScrollArea*>(kWindowBodyName, Qt::FindDirectChildrenOnly);
    return nullptr;
}

void resizeByProgram(QWidget* window, const QSize& size) {
    if (!window) return;
    if (!window->isWindow() || screenFitLeftAlone(window)) {
        window->resize(size);
        return;
    }
    screenFitSize(window, size);
    if (window->isVisible()) moveOntoScreen(window);
}

void keepWindowsOnScreen() {
    static QPointer<ScreenFitFilter> filter;
    if (filter || !qApp) return;
    filter = new ScreenFitFilter(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace design
