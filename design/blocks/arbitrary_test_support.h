// Keyboard entry for the editors' tests (included by tests only): a key press, a text typed
// key by key, and a grid cell typed as the user does.
#pragma once
#include "design/widgets/edit_grid.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

namespace design::test {

inline void key(QWidget* w, int k, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
    QApplication::processEvents();
}

// Lets the events and zero timers of a focus change run (a box selects its text after it got
// the focus).
inline void settle() {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

inline void typeText(QWidget* w, const QString& text) {
    for (int i = 0; i < text.size(); ++i) key(w, text.at(i).unicode(), text.mid(i, 1));
}

// The first key starts the cell's edit, the rest goes to its editor, Enter keeps it.
inline void typeCell(EditGrid* grid, int row, int column, const QString& text) {
    const QModelIndex at = grid->model()->index(row, column);
    grid->setCurrentIndex(at);
    key(grid, text.at(0).unicode(), text.left(1));
    QWidget* editor = grid->indexWidget(at);
    ASSERT_TRUE(editor) << "typing starts an edit";
    typeText(editor, text.mid(1));
    key(editor, Qt::Key_Return);
}

}  // namespace design::test
