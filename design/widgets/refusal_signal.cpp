#include "design/widgets/refusal_signal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace design {
namespace {

constexpr char kSignName[] = "kzRefusalSign";
constexpr char kFrameName[] = "kzRefusalFrame";
constexpr char kClearsProperty[] = "kzRefusalClears";
// A refused text longer than this is shown by its head and "…".
constexpr int kShownRefusedLength = 24;
constexpr int kFramePx = 2;

std::function<void(QWidget*)>& refusalListener() {
    static std::function<void(QWidget*)> listener;
    return listener;
}

// The sign of a window: its text beneath the refused control, and the red frame around it.
class RefusalSign : public QLabel {
public:
    explicit RefusalSign(QWidget* window) : QLabel(window), frame_(new QFrame(window)) {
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
        hide();
        frame_->hide();
    }
    QPointer<QWidget> control;

    void showFor(QWidget* c, const QString& text, const QRect& area) {
        QWidget* window = parentWidget();
        if (control != c) connect(c, &QObject::destroyed, this, &RefusalSign::takeAway, Qt::UniqueConnection);
        control = c;
        setText(text);
        const QRect local = area.isValid() ? area : c->rect();
        const QRect at(c->mapTo(window, local.topLeft()), local.size());
        frame_->setGeometry(at.adjusted(-kFramePx, -kFramePx, kFramePx, kFramePx).intersected(window->rect()));
        // As wide as its text needs, at most the window's width; beneath the control where the
        // window has room, above it where not.
        const int room = this->room() + 2 * (margin() + frameWidth()) + 4;
        const int wide = std::min(room, fontMetrics().horizontalAdvance(text) + 2 * (margin() + frameWidth()) + 4);
        const int high = heightForWidth(wide) > 0 ? heightForWidth(wide) : sizeHint().height();
        int x = std::clamp(at.left(), 4, std::max(4, window->width() - wide - 4));
        int y = at.bottom() + kFramePx + 2;
        if (y + high > window->height() - 2) y = std::max(2, at.top() - kFramePx - 2 - high);
        setGeometry(x, y, wide, high);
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
    }

private:
    QFrame* frame_;
};

RefusalSign* signOf(const QWidget* window, bool make) {
    if (!window) return nullptr;
    auto* s = window->findChild<RefusalSign*>(kSignName, Qt::FindDirectChildrenOnly);
    if (!s && make) s = new RefusalSign(const_cast<QWidget*>(window));
    return s;
}

// The caption of a label or frame title, without its mnemonic's "&".
QString refusalCaption(QString t) {
    t.remove(QLatin1Char('&'));
    return t.simplified();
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
    const QLabel* beside = nullptr;
    const QLabel* above = nullptr;
    for (QObject* o : parent->children()) {
        auto* l = qobject_cast<const QLabel*>(o);
        if (!l || l->objectName() == kSignName || !l->isVisibleTo(parent) || refusalCaption(l->text()).isEmpty())
            continue;
        const QRect r = l->geometry();
        const bool onLine = r.center().y() >= g.top() && r.center().y() <= g.bottom();
        if (onLine && r.right() <= g.left() + 4 && (!beside || r.right() > beside->geometry().right())) beside = l;
        const bool overIt = r.bottom() <= g.top() + 4 && r.right() >= g.left() && r.left() <= g.right();
        if (overIt && (!above || r.bottom() > above->geometry().bottom())) above = l;
    }
    if (beside) return refusalCaption(beside->text());
    if (above) return refusalCaption(above->text());
    for (const QWidget* p = parent; p && !p->isWindow(); p = p->parentWidget())
        if (auto* box = qobject_cast<const QGroupBox*>(p); box && !refusalCaption(box->title()).isEmpty())
            return refusalCaption(box->title());
    return control->objectName();
}

void signalRefusal(QWidget* control, const Refusal& what, const QRect& area) {
    if (control) {
        Refusal shown = what;
        if (shown.field.isEmpty()) shown.field = refusalFieldName(control);
        RefusalSign* sign = signOf(control->window(), true);
        // A text refused that is wider than half the window is shown by its head and "…", so
        // that the sign's lines break within the window.
        shown.refused = sign->fontMetrics().elidedText(shown.refused, Qt::ElideRight, sign->room() / 2);
        sign->showFor(control, refusalText(shown), area);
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
    if (!control) return;
    RefusalSign* s = signOf(control->window(), false);
    if (s && s->control == control) s->takeAway();
}

QLabel* refusalSign(const QWidget* window) {
    RefusalSign* s = signOf(window, false);
    return s && s->isVisible() && s->control ? s : nullptr;
}

QWidget* refusalSignControl(const QLabel* sign) {
    auto* s = dynamic_cast<const RefusalSign*>(sign);
    return s ? s->control.data() : nullptr;
}

void setRefusalListener(std::function<void(QWidget*)> listener) { refusalListener() = std::move(listener); }

}  // namespace design
