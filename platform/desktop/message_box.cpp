#include "platform/desktop/message_box.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>
#include <QString>

#include <algorithm>
#include <optional>

#include "platform/desktop/owner_window.h"

namespace platform {

namespace {

QMessageBox::StandardButton qtButtonOf(Answer a) {
    switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Ignore: return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

// The frame the window system reports around a shown window (none where it reports none).
QMargins boxReportedFrame(const QWidget& w) {
    const QRect outer = w.frameGeometry(), inner = w.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// A window of the program that a box can belong to: shown, framed by the window manager, not
// a menu, tip or splash.
bool boxCanBelongTo(const QWidget* w) {
    if (!w || !w->isWindow() || !w->isVisible() || w->isMinimized()) return false;
    if (w->windowFlags() & Qt::FramelessWindowHint) return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop &&
           type != Qt::SubWindow;
}

// The window the program shows that an owner-less box belongs to: the modal one open, else
// the active one, else the first shown; null where the program shows none.
QWidget* boxShownWindow() {
    if (QWidget* modal = QApplication::activeModalWidget(); boxCanBelongTo(modal)) return modal;
    if (QWidget* active = QApplication::activeWindow(); boxCanBelongTo(active)) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (boxCanBelongTo(w)) return w;
    return nullptr;
}

// A box that, once Qt has given it its size, stands centred on the window it belongs to. The
// place is set as the box is shown, so that it reaches the window manager as the box's own
// (a box whose native window was made before it was shown would otherwise go where the
// manager puts windows without a place, a screen corner on some).
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (!event->spontaneous()) placeOnOwner();
    }

private:
    void placeOnOwner() {
        QRect over;
        QMargins frame;
        if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr) {
            frame = boxReportedFrame(*owner);
            over = owner->geometry().marginsAdded(frame);
        } else if (const std::optional<OwnerPlace> starter = ownerWindowPlace()) {
            frame = starter->frame;
            over = starter->client.marginsAdded(frame);
        }
        QScreen* screen = over.isEmpty() ? nullptr : QGuiApplication::screenAt(over.center());
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        if (over.isEmpty()) over = area;
        setGeometry(QRect(centredBoxPlace(over, size(), frame, area), size()));
    }
};

}  // namespace

QPoint centredBoxPlace(const QRect& over, const QSize& size, const QMargins& frame, const QRect& area) {
    const QSize outer = size.grownBy(frame);
    auto place = [](int overLow, int overLength, int length, int areaLow, int areaLength) {
        int low = overLow + (overLength - length) / 2;
        if (low + length > areaLow + areaLength) low = areaLow + areaLength - length;
        return std::max(low, areaLow);
    };
    return QPoint(place(over.x(), over.width(), outer.width(), area.x(), area.width()) + frame.left(),
                  place(over.y(), over.height(), outer.height(), area.y(), area.height()) + frame.top());
}

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* owner, const MessageBoxRequest& box) {
    // An owner-less box belongs to the window the program shows, else to the window that
    // started the program.
    if (!owner) owner = boxShownWindow();
    auto mb = std::make_unique<CentredMessageBox>(owner);
    if (!owner) keepInFrontOfOwner(*mb);
    const QString caption = QString::fromStdString(box.caption);
    mb->setWindowTitle(caption);
    mb->setText(QString::fromStdString(box.text));
    switch (box.icon) {
    case Icon::Information: mb->setIcon(QMessageBox::Information); break;
    case Icon::Warning: mb->setIcon(QMessageBox::Warning); break;
    case Icon::Error: mb->setIcon(QMessageBox::Critical); break;
    case Icon::Question: mb->setIcon(QMessageBox::Question); break;
    case Icon::None: break;
    }
    const std::vector<Answer> answers = buttonAnswers(box.buttons);
    QMessageBox::StandardButtons buttons;
    for (Answer a : answers) buttons |= qtButtonOf(a);
    mb->setStandardButtons(buttons);
    const std::size_t def = static_cast<std::size_t>(box.defaultButton);
    if (def < answers.size()) mb->setDefaultButton(qtButtonOf(answers[def]));
    // A box of one short line would be narrower than its caption in a title bar: a row as
    // wide as the caption at the box's font or a title bar's bold one, and the bar's icon and
    // buttons beside it, holds it open.
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const int captionWidth = std::max(QFontMetrics(mb->font()).horizontalAdvance(caption),
                                      QFontMetrics(bold).horizontalAdvance(caption));
    if (auto* grid = qobject_cast<QGridLayout*>(mb->layout()))
        grid->addItem(new QSpacerItem(captionWidth + kTitleBarControlsPx, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return std::unique_ptr<QMessageBox>(mb.release());
}

Answer messageBoxAnswer(const MessageBoxRequest& box, int result) {
    const std::vector<Answer> answers = buttonAnswers(box.buttons);
    for (Answer a : answers)
        if (result == qtButtonOf(a)) return a;
    // Closed without a button: the cancel button where there is one, else the default.
    for (Answer a : answers)
        if (a == Answer::Cancel || a == Answer::No) return a;
    return defaultAnswer(box);
}

Answer askWithMessageBox(QWidget* owner, const MessageBoxRequest& box) {
    const std::unique_ptr<QMessageBox> mb = makeMessageBox(owner, box);
    return messageBoxAnswer(box, mb->exec());
}

}  // namespace platform
