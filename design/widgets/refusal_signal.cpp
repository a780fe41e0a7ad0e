#include "design/widgets/refusal_signal.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace design {
namespace {

constexpr char kSignName[] = "kzRefusalSign";
constexpr char kFrameName[] = "kzRefusalFrame";
constexpr char kClearsProperty[] = "kzRefusalClears";
// A refused text longer than this is shown by its head and "…".
constexpr int kShownRefusedLength = 24;
constexpr int kFramePx = 2;
// The width a sign wraps its text at, where the control is not wider.
constexpr int kSignWidthPx = 320;
// The gap between a sign and its control, and the step of the search for a free place.
constexpr int kGapPx = 2;
constexpr int kSearchStepPx = 8;

std::function<void(QWidget*)>& refusalListener() {
    static std::function<void(QWidget*)> listener;
    return listener;
}

long long& refusalCount() {
    static long long n = 0;
    return n;
}

// The widgets a sign must not cover: every control shown in the window (a box, a button, a
// list, a grid or picture, a tab strip, a caption), the bars of a main window and the other
// signs. A frame or a page is no control: its controls are.
void collectControls(const QWidget* w, std::vector<QRect>& out, const QWidget* window, const QWidget* self) {
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c == self || !c->isVisible() || c->isWindow()) continue;
        if (c->objectName() == QLatin1String(kFrameName)) continue;
        // A window's scrolling body holds its controls: they are the controls, where they are
        // in sight.
        if (auto* area = qobject_cast<QScrollArea*>(c); area && area->widget()) {
            collectControls(area->widget(), out, window, self);
            continue;
        }
        const bool leaf = qobject_cast<QLineEdit*>(c) || qobject_cast<QAbstractButton*>(c) ||
                          qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractSpinBox*>(c) ||
                          qobject_cast<QAbstractScrollArea*>(c) || qobject_cast<QTabBar*>(c) ||
                          qobject_cast<QMenuBar*>(c) || qobject_cast<QToolBar*>(c) ||
                          qobject_cast<QStatusBar*>(c) || qobject_cast<QAbstractSlider*>(c) ||
                          c->objectName() == QLatin1String(kSignName);
        auto* label = qobject_cast<QLabel*>(c);
        if (leaf || (label && (!label->text().isEmpty() || !label->pixmap().isNull()))) {
            out.push_back(QRect(c->mapTo(window, QPoint(0, 0)), c->size()));
            continue;
        }
        // A frame's caption is a control of its own.
        if (auto* g = qobject_cast<QGroupBox*>(c); g && !g->title().isEmpty())
            out.push_back(QRect(c->mapTo(window, QPoint(0, 0)), QSize(c->width(), c->fontMetrics().height() + 2)));
        collectControls(c, out, window, self);
    }
}

// The sign of one refused control: its text beside the control, and the red frame over the
// control's edge (or the refused cell's).
class RefusalSign : public QLabel {
public:
    RefusalSign(QWidget* window, QWidget* c, const Refusal& what, const QRect& area)
        : QLabel(window), control(c), row(what.row), column(what.column), area_(area), frame_(new QFrame(window)) {
        setObjectName(kSignName);
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
        setAutoFillBackground(true);
        setFrameShape(QFrame::Box);
        setMargin(2);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(255, 240, 240));
        p.setColor(QPalette::WindowText, QColor(176, 0, 0));
        setPalette(p);
        frame_->setObjectName(kFrameName);
        frame_->setFrameShape(QFrame::Box);
        frame_->setLineWidth(kFramePx);
        frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette fp = frame_->palette();
        fp.setColor(QPalette::WindowText, QColor(220, 0, 0));
        frame_->setPalette(fp);
        order = ++refusalCount();
        hide();
        frame_->hide();
        connect(c, &QObject::destroyed, this, [this] { takeAway(); });
        c->installEventFilter(this);
        window->installEventFilter(this);
    }
    ~RefusalSign() override { delete frame_.data(); }

    QPointer<QWidget> control;
    int row, column;
    long long order;

    void refuse(const QString& text, const QRect& area) {
        setText(text);
        area_ = area;
        order = ++refusalCount();
        update();
    }

    // Shown where the control is shown, hidden where not.
    void update() {
        QWidget* window = parentWidget();
        if (!control || !window || !control->isVisible() || control->window() != window) {
            hide();
            frame_->hide();
            return;
        }
        place();
        frame_->show();
        frame_->raise();
        show();
        raise();
    }

    // The width its text may take in the window.
    int room() const { return std::max(40, parentWidget()->width() - 8) - 2 * (margin() + frameWidth()) - 4; }

    void takeAway() {
        control = nullptr;
        hide();
        frame_->hide();
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Hide:
            if (watched == control) {
                hide();
                frame_->hide();
            }
            break;
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            // Placed once the control (or the window) stands where it goes.
            if (!pending_) {
                pending_ = true;
                QTimer::singleShot(0, this, [this] {
                    pending_ = false;
                    update();
                });
            }
            break;
        default: break;
        }
        return false;
    }

private:
    void place() {
        QWidget* window = parentWidget();
        const QRect whole(control->mapTo(window, QPoint(0, 0)), control->size());
        const QRect local = area_.isValid() ? area_.intersected(control->rect()) : control->rect();
        const QRect at(control->mapTo(window, local.topLeft()), local.size());
        // The frame lies over the control's own edge: it covers no other control.
        frame_->setGeometry(at.intersected(window->rect()));
        asTip(false);
        const int pad = 2 * (margin() + frameWidth()) + 4;
        std::vector<QRect> controls;
        collectControls(window, controls, window, this);
        const QRect inside = window->rect().adjusted(2, 2, -2, -2);
        auto free = [&](const QRect& r) {
            if (!inside.contains(r)) return false;
            return std::none_of(controls.begin(), controls.end(), [&](const QRect& c) { return c.intersects(r); });
        };
        auto clampIn = [&](QRect r) {
            r.moveLeft(std::clamp(r.left(), inside.left(), std::max(inside.left(), inside.right() - r.width() + 1)));
            r.moveTop(std::clamp(r.top(), inside.top(), std::max(inside.top(), inside.bottom() - r.height() + 1)));
            return r;
        };
        // As wide as its text needs up to a width that wraps it on a few lines; narrower where
        // the window has no room for it so.
        QRect first;
        for (const int limit : {kSignWidthPx, kSignWidthPx * 2 / 3, kSignWidthPx / 2}) {
            const int wide = std::min(room() + pad, std::min(limit, fontMetrics().horizontalAdvance(text()) + pad));
            const int high = heightForWidth(wide) > 0 ? heightForWidth(wide) : sizeHint().height();
            const QRect at = placeOf(QSize(wide, high), whole, inside, free, clampIn);
            if (at.isValid()) {
                setGeometry(at);
                return;
            }
            if (first.isNull()) first = clampIn(QRect(QPoint(whole.left(), whole.bottom() + 1 + kGapPx), QSize(wide, high)));
        }
        // Else the window's status line, where it has one; else, where the window has no room
        // left, a tip of its own beside the window on the screen.
        if (auto* main = qobject_cast<QMainWindow*>(window); main && main->statusBar()->isVisible()) {
            const QRect bar = main->statusBar()->geometry();
            const int high = first.height();
            setGeometry(clampIn(QRect(QPoint(bar.left(), bar.bottom() + 1 - high), QSize(std::min(first.width(), bar.width()), high))));
            return;
        }
        beside(window, first.size());
    }

    // A tip of its own outside the window's frame: beneath it, above it, to its right or left,
    // where the screen has room (beneath it where none has).
    void beside(QWidget* window, const QSize& size) {
        asTip(true);
        const QRect frame = window->frameGeometry();
        const QScreen* screen = window->screen();
        const QRect room = screen ? screen->availableGeometry() : QRect();
        const std::vector<QRect> places = {
            QRect(QPoint(frame.left(), frame.bottom() + 1 + kGapPx), size),
            QRect(QPoint(frame.left(), frame.top() - kGapPx - size.height()), size),
            QRect(QPoint(frame.right() + 1 + kGapPx, frame.top()), size),
            QRect(QPoint(frame.left() - kGapPx - size.width(), frame.top()), size),
        };
        for (const QRect& r : places)
            if (room.isNull() || room.contains(r)) {
                setGeometry(r);
                return;
            }
        setGeometry(places.front());
    }

    // In the window, or a tip of its own.
    void asTip(bool tip) {
        if (isWindow() == tip) return;
        setWindowFlags(tip ? Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus : Qt::Widget);
        setAttribute(Qt::WA_ShowWithoutActivating, tip);
    }

    // The place of a sign of `size` beside the control, else the nearest that covers nothing;
    // invalid where there is none.
    template <class Free, class Clamp>
    static QRect placeOf(const QSize& size, const QRect& whole, const QRect& inside, Free& free, Clamp& clampIn) {
        const int wide = size.width(), high = size.height();
        // Beside the control: beneath, above, to its right, to its left.
        const std::vector<QRect> beside = {
            clampIn(QRect(QPoint(whole.left(), whole.bottom() + 1 + kGapPx), size)),
            clampIn(QRect(QPoint(whole.left(), whole.top() - kGapPx - high), size)),
            clampIn(QRect(QPoint(whole.right() + 1 + kGapPx, whole.top()), size)),
            clampIn(QRect(QPoint(whole.left() - kGapPx - wide, whole.top()), size)),
        };
        for (const QRect& r : beside)
            if (free(r)) return r;
        // Else the place nearest to it that covers nothing.
        QRect best;
        long long bestDistance = LLONG_MAX;
        for (int y = inside.top(); y + high - 1 <= inside.bottom(); y += kSearchStepPx)
            for (int x = inside.left(); x + wide - 1 <= inside.right(); x += kSearchStepPx) {
                const QRect r(QPoint(x, y), size);
                const QPoint d = r.center() - whole.center();
                const long long distance = 1LL * d.x() * d.x() + 1LL * d.y() * d.y();
                if (distance < bestDistance && free(r)) {
                    best = r;
                    bestDistance = distance;
                }
            }
        return best;
    }

    QRect area_;
    QPointer<QFrame> frame_;
    bool pending_ = false;
};

std::vector<RefusalSign*> signsOf(const QWidget* window) {
    std::vector<RefusalSign*> out;
    if (!window) return out;
    for (QObject* o : window->children())
        if (auto* s = dynamic_cast<RefusalSign*>(o); s && s->control) out.push_back(s);
    std::sort(out.begin(), out.end(), [](const RefusalSign* a, const RefusalSign* b) { return a->order < b->order; });
    return out;
}

// Every refusal of a control, wherever its sign stands (the control's window now).
std::vector<RefusalSign*> signsOfControl(const QWidget* control) {
    std::vector<RefusalSign*> out;
    if (!control) return out;
    for (RefusalSign* s : signsOf(control->window()))
        if (s->control == control) out.push_back(s);
    return out;
}

// The caption of a label or frame title, without its mnemonic's "&" and the blanks that space
// out the characters of a short caption ("滑 動" as "滑動").
QString refusalCaption(QString t) {
    t.remove(QLatin1Char('&'));
    t = t.simplified();
    // A unit after the name ("(kN/m3)") is no part of it.
    static const QRegularExpression unit(QStringLiteral("\\s*[(（][A-Za-z0-9/・^²³]*[A-Za-z][A-Za-z0-9/・^²³]*[)）]$"));
    if (const QString bare = QString(t).remove(unit); !bare.isEmpty()) t = bare;
    for (qsizetype i = t.size() - 2; i > 0; --i)
        if ((t[i] == QLatin1Char(' ') || t[i] == QChar(0x3000)) && t[i - 1].unicode() >= 0x3000 &&
            t[i + 1].unicode() >= 0x3000)
            t.remove(i, 1);
    return t;
}

}  // namespace

QString refusalText(const Refusal& what) {
    QString refused = what.refused;
    if (refused.size() > kShownRefusedLength) refused = refused.left(kShownRefusedLength - 1) + QChar(0x2026);
    const QString kept = what.kept.isEmpty() ? QStringLiteral("空欄") : what.kept;
    return QStringLiteral("「%1」の「%2」は数値として受け付けられません。%3 のままです。")
        .arg(what.field, refused, kept);
}

QString refusalFieldName(const QWidget* control) {
    if (!control) return {};
    if (!control->accessibleName().isEmpty()) return control->accessibleName();
    const QWidget* parent = control->parentWidget();
    // A list's box is named as its list.
    if (parent && qobject_cast<const QComboBox*>(parent)) {
        control = parent;
        parent = parent->parentWidget();
    }
    if (!parent) return control->objectName();
    const QRect g = control->geometry();
    auto onLine = [&g](const QRect& r) { return r.center().y() >= g.top() && r.center().y() <= g.bottom(); };
    // The captions beside it: the labels on its line to its left, back to the control before
    // it on the line ("単位体積重量(kN/m3)" "水上").
    int after = INT_MIN;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w == control || qobject_cast<const QLabel*>(w) || !w->isVisibleTo(parent)) continue;
        const QRect r = w->geometry();
        if (onLine(r) && r.right() <= g.left() + 4 && r.height() < 3 * g.height()) after = std::max(after, r.right());
    }
    std::vector<const QLabel*> beside;
    const QLabel* above = nullptr;
    for (QObject* o : parent->children()) {
        auto* l = qobject_cast<const QLabel*>(o);
        if (!l || l->objectName() == kSignName || !l->isVisibleTo(parent) || refusalCaption(l->text()).isEmpty())
            continue;
        const QRect r = l->geometry();
        if (onLine(r) && r.right() <= g.left() + 4 && r.left() > after) beside.push_back(l);
        const bool overIt = r.bottom() <= g.top() + 4 && r.right() >= g.left() && r.left() <= g.right();
        if (overIt && (!above || r.bottom() > above->geometry().bottom())) above = l;
    }
    std::sort(beside.begin(), beside.end(),
              [](const QLabel* a, const QLabel* b) { return a->geometry().left() < b->geometry().left(); });
    QString frame;
    for (const QWidget* p = parent; p && !p->isWindow(); p = p->parentWidget())
        if (auto* box = qobject_cast<const QGroupBox*>(p); box && !refusalCaption(box->title()).isEmpty()) {
            frame = refusalCaption(box->title());
            break;
        }
    QStringList captions{frame};
    for (const QLabel* l : beside) captions.push_back(refusalCaption(l->text()));
    if (above) captions.push_back(refusalCaption(above->text()));
    QStringList parts;
    for (const QString& part : captions)
        if (!part.isEmpty() && !parts.contains(part)) parts.push_back(part);
    return parts.isEmpty() ? control->objectName() : parts.join(QLatin1Char(' '));
}

void signalRefusal(QWidget* control, const Refusal& what, const QRect& area) {
    if (control) {
        Refusal shown = what;
        if (shown.field.isEmpty()) shown.field = refusalFieldName(control);
        QWidget* window = control->window();
        RefusalSign* sign = nullptr;
        for (RefusalSign* s : signsOfControl(control))
            if (s->row == what.row && s->column == what.column) sign = s;
        if (!sign) sign = new RefusalSign(window, control, what, area);
        // A long text refused is shown by its head and "…", so that the sign's lines break
        // within its narrowest width.
        shown.refused = sign->fontMetrics().elidedText(shown.refused, Qt::ElideRight,
                                                       std::min(sign->room() / 2, kSignWidthPx / 2 - 16));
        sign->refuse(refusalText(shown), area);
        // A box takes the sign away as the user edits it again.
        if (auto* box = qobject_cast<QLineEdit*>(control); box && !box->property(kClearsProperty).toBool()) {
            box->setProperty(kClearsProperty, true);
            QObject::connect(box, &QLineEdit::textEdited, box, [box] { clearRefusal(box); });
        }
    }
    if (refusalListener()) {
        refusalListener()(control);
        return;
    }
    QApplication::beep();
}

void clearRefusal(QWidget* control) {
    for (RefusalSign* s : signsOfControl(control)) s->takeAway();
}

void clearRefusalOfCell(QWidget* control, int row, int column) {
    for (RefusalSign* s : signsOfControl(control))
        if (s->row == row && s->column == column) s->takeAway();
}

void clearRefusals(QWidget* window) {
    for (RefusalSign* s : signsOf(window)) s->takeAway();
}

std::vector<QWidget*> refusedControls(const QWidget* root) {
    std::vector<QWidget*> out;
    if (!root) return out;
    for (RefusalSign* s : signsOf(root->window()))
        if ((s->control == root || root->isAncestorOf(s->control)) &&
            std::find(out.begin(), out.end(), s->control.data()) == out.end())
            out.push_back(s->control);
    return out;
}

bool holdsRefusal(const QWidget* control) { return !signsOfControl(control).empty(); }

bool refusedCell(const QWidget* control, int* row, int* column) {
    const std::vector<RefusalSign*> signs = signsOfControl(control);
    if (signs.empty() || signs.front()->row < 0) return false;
    if (row) *row = signs.front()->row;
    if (column) *column = signs.front()->column;
    return true;
}

void showRefusal(QWidget* control) {
    for (RefusalSign* s : signsOfControl(control)) {
        s->order = ++refusalCount();
        s->update();
    }
}

std::vector<QLabel*> refusalSigns(const QWidget* window) {
    std::vector<QLabel*> out;
    for (RefusalSign* s : signsOf(window))
        if (s->isVisible()) out.push_back(s);
    return out;
}

QLabel* refusalSign(const QWidget* window) {
    const std::vector<QLabel*> shown = refusalSigns(window);
    return shown.empty() ? nullptr : shown.back();
}

QWidget* refusalSignControl(const QLabel* sign) {
    auto* s = dynamic_cast<const RefusalSign*>(sign);
    return s ? s->control.data() : nullptr;
}

void setRefusalListener(std::function<void(QWidget*)> listener) { refusalListener() = std::move(listener); }

}  // namespace design
