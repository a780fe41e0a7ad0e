/*
 * Shows a dialog with two line edits and checks that a letter leaves key code and focus alone,
 * while Enter clears the code and moves the focus on.
 */
#include "design/drawing/dialog_keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "design/drawing/drawing_test_support.h"

namespace design {
namespace {

TEST(SendTabOnEnter, EnterMovesTheFocusOnAndIsDiscarded)
{
    testing::testApplication();
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* first = new QLineEdit(&dialog);
    auto* second = new QLineEdit(&dialog);
    layout->addWidget(first);
    layout->addWidget(second);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    first->setFocus();
    // Activation and focus may need pending events, so these are handled before the focus is
    // checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), first);

    int key = 'A';
    sendTabOnEnter(key);
    QCoreApplication::processEvents();
    EXPECT_EQ(key, 'A');
    EXPECT_EQ(QApplication::focusWidget(), first);

    key = kKeyEnter;
    sendTabOnEnter(key);
    // The Tab is only posted; the focus moves once the queue is processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(key, 0);
    EXPECT_EQ(QApplication::focusWidget(), second);
}

}  // namespace
}  // namespace design
