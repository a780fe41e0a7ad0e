#include "design/widgets/screen_fit.h"

#include "design/shell/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace design {
namespace {

TEST(ScreenFit, TheLeastShiftThatLaysAFrameInsideTheArea) {
    struct Case {
        const char* what;
        QRect frame, area;
        QPoint shift;
    };
    const QRect desk(0, 0, 1280, 800);
    const Case cases[] = {
        {"a frame that fits stays", QRect(100, 100, 400, 300), desk, QPoint(0, 0)},
        {"a frame touching the right and bottom edges stays", QRect(880, 500, 400, 300), desk, QPoint(0, 0)},
        // 1238 wide at x 140 ends at x 1377; the area's last column is 1279: 98 to the left.
        {"a dialog widened past the right edge", QRect(140, 90, 1238, 600), desk, QPoint(-98, 0)},
        {"past the left edge", QRect(-20, 10, 300, 200), desk, QPoint(20, 0)},
        // 300 high at y 600 ends at row 899; the last row is 799.
        {"past the bottom edge", QRect(10, 600, 300, 300), desk, QPoint(0, -100)},
        {"above the top edge", QRect(10, -30, 300, 300), desk, QPoint(0, 30)},
        // Wider than the area: its left edge at the area's (the right one would ask -220).
        {"wider than the area", QRect(100, 0, 1400, 300), desk, QPoint(-100, 0)},
        {"taller than the area", QRect(0, 50, 300, 900), desk, QPoint(0, -50)},
        // An area that a panel at the left and top narrows to x 64..1279, y 24..799.
        {"beside a panel", QRect(10, 10, 300, 200), QRect(64, 24, 1216, 776), QPoint(54, 14)},
    };
    for (const Case& c : cases) EXPECT_EQ(shiftIntoArea(c.frame, c.area), c.shift) << c.what;
}

// A dialog shown where it fits, then widened past the screen's right edge by the program.
TEST(ScreenFit, AWindowThatGrowsPastTheScreenMovesBackOntoIt) {
    test::ensureApplication();
    keepWindowsOnScreen();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog d;
    d.setFixedSize(300, 200);
    d.move(area.right() - 400, area.top() + 100);
    d.show();
    QApplication::processEvents();
    const QPoint before = d.pos();
    EXPECT_EQ(before, QPoint(area.right() - 400, area.top() + 100)) << "a window that fits stays where it was put";
    ASSERT_TRUE(area.contains(windowFrameRect(&d)));

    d.setFixedSize(500, 200);
    QApplication::processEvents();
    const QRect frame = windowFrameRect(&d);
    EXPECT_TRUE(area.contains(frame)) << "the widened window stands on the screen";
    EXPECT_EQ(frame.right(), area.right()) << "moved no further than needed";
    EXPECT_EQ(d.pos().y(), before.y()) << "only across";

    const QPoint wide = d.pos();
    d.setFixedSize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(d.pos(), wide) << "narrowed again, it stays where it stands";
}

TEST(ScreenFit, AWindowOpenedPartlyOffTheScreenIsMovedOntoItWhenShown) {
    test::ensureApplication();
    keepWindowsOnScreen();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog d;
    d.setFixedSize(300, 200);
    d.move(area.right() - 100, area.bottom() - 50);
    d.show();
    QApplication::processEvents();
    const QRect frame = windowFrameRect(&d);
    EXPECT_TRUE(area.contains(frame));
    EXPECT_EQ(frame.bottomRight(), area.bottomRight()) << "into the corner it stood over, no further";
}

}  // namespace
}  // namespace design
