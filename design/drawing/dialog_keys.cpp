/*
 * Turns Enter in an input dialog into a queued Tab press for the focused widget, or else the
 * active window.
 */
#include "design/drawing/dialog_keys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace design {

void sendTabOnEnter(int& keyCode)
{
    if (keyCode != kKeyEnter) return;
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    // The event queue takes ownership of the posted event and deletes it after delivery.
    if (target)
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    keyCode = 0;
}

}  // namespace design
