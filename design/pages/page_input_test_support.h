// Input as the user gives it, for the page tests (included by tests only): focus in and out
// of a box, typing into a box or a grid cell, choosing an item of a grid's choice cell, keys
// pressed on the control that has the focus.
#pragma once
#include "design/widgets/edit_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace design::test {

inline void sendFocus(QWidget* w, QEvent::Type type) {
    QFocusEvent e(type);
    QApplication::sendEvent(w, &e);
}

// Types into a box and leaves it.
inline void typeInto(QLineEdit* e, const char* text) {
    sendFocus(e, QEvent::FocusIn);
    e->setText(QString::fromUtf8(text));
    sendFocus(e, QEvent::FocusOut);
}

// Types into a cell with the grid's editor.
inline void typeInto(EditGrid* g, int row, int column, const char* text) {
    const QModelIndex at = g->model()->index(row, column);
    g->setCurrentIndex(at);
    g->edit(at);
    auto* e = qobject_cast<QLineEdit*>(g->indexWidget(at));
    ASSERT_TRUE(e) << row << "," << column;
    e->setText(QString::fromUtf8(text));
    g->commitEdit();
}

// Chooses an item of a choice cell with the grid's list.
inline void chooseIn(EditGrid* g, int row, int column, const char* item) {
    const QModelIndex at = g->model()->index(row, column);
    g->setCurrentIndex(at);
    g->edit(at);
    auto* list = qobject_cast<QComboBox*>(g->indexWidget(at));
    ASSERT_TRUE(list) << row << "," << column;
    list->setCurrentIndex(list->findText(QString::fromUtf8(item)));
    Q_EMIT list->activated(list->currentIndex());
    g->commitEdit();
}

// A key pressed on the control that has the focus.
inline void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_TRUE(w) << "no control has the focus";
    QKeyEvent e(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();
}

// Characters typed on the control that has the focus, one key each (digits, ".", "-" and
// Latin letters); a grid opens its editor on the first.
inline void typeKeys(const char* text) {
    for (const QChar ch : QString::fromUtf8(text)) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w) << "no control has the focus";
        QKeyEvent e(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &e);
        QApplication::processEvents();
    }
}

}  // namespace design::test
