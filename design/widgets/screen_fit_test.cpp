#include "design/widgets/screen_fit.h"

#include "design/shell/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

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

TEST(ScreenFit, TheScreenThatHoldsMostOfAWindow) {
    struct Case {
        const char* what;
        QRect frame, expected;
    };
    // Two screens side by side: 1280x800 at the left, 1920x1080 at its right.
    const QRect left(0, 0, 1280, 800), right(1280, 0, 1920, 1080);
    const Case cases[] = {
        {"wholly on the left", QRect(100, 100, 400, 300), left},
        {"wholly on the right", QRect(1500, 100, 400, 300), right},
        // 1000..1399: 280 columns on the left, 120 on the right.
        {"spread, most on the left", QRect(1000, 100, 400, 300), left},
        // 1200..1599: 80 on the left, 320 on the right.
        {"spread, most on the right", QRect(1200, 100, 400, 300), right},
        // Below the left screen (its foot at 799) but beside the right one's lower part.
        {"below the left screen, beside the right one", QRect(1100, 850, 400, 200), right},
        {"off both, nearest the left", QRect(-900, 100, 400, 300), left},
        {"off both, nearest the right", QRect(3500, 100, 400, 300), right},
    };
    for (const Case& c : cases) EXPECT_EQ(areaHoldingMost(c.frame, {left, right}), c.expected) << c.what;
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

    resizeByProgram(&d, QSize(500, 200));
    QApplication::processEvents();
    const QRect frame = windowFrameRect(&d);
    EXPECT_EQ(d.size(), QSize(500, 200));
    EXPECT_TRUE(area.contains(frame)) << "the widened window stands on the screen";
    EXPECT_EQ(frame.right(), area.right()) << "moved no further than needed";
    EXPECT_EQ(d.pos().y(), before.y()) << "only across";

    const QPoint wide = d.pos();
    resizeByProgram(&d, QSize(300, 200));
    QApplication::processEvents();
    EXPECT_EQ(d.pos(), wide) << "narrowed again, it stays where it stands";
}

// The user drags a window partly off the screen and pulls its edge: a plain move() and
// resize() stand in for the user's, and the window stays where they leave it; only the
// program's own resize keeps it on the screen.
TEST(ScreenFit, TheUsersMovesAndResizesLeaveTheWindowWhereItStands) {
    test::ensureApplication();
    keepWindowsOnScreen();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog d;
    d.resize(300, 200);
    d.move(area.left() + 50, area.top() + 80);
    d.show();
    QApplication::processEvents();

    const QPoint dragged(area.right() - 100, area.top() + 80);
    d.move(dragged);
    QApplication::processEvents();
    EXPECT_EQ(d.pos(), dragged) << "dragged partly off the right edge, it stays";
    for (int w = 320; w <= 400; w += 40) {
        d.resize(w, 200);
        QApplication::processEvents();
        EXPECT_EQ(d.pos(), dragged) << "each step of a resize by its edge leaves it where it stands (" << w << ")";
    }
    d.move(area.left() + 40, area.bottom() - 60);
    d.resize(300, 260);
    QApplication::processEvents();
    EXPECT_EQ(d.pos(), QPoint(area.left() + 40, area.bottom() - 60)) << "below the bottom edge too";

    resizeByProgram(&d, QSize(300, 200));
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(windowFrameRect(&d))) << "the program's own resize brings it onto the screen";
}

// A dialog without a place of its own is first placed as Qt places it, centred on its
// owner, and only then kept on the screen.
TEST(ScreenFit, ADialogWithoutAPlaceOfItsOwnStandsCentredOnItsOwner) {
    test::ensureApplication();
    keepWindowsOnScreen();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.resize(area.width() / 2, area.height() / 2);
    owner.move(area.left() + area.width() / 3, area.top() + area.height() / 4);
    owner.show();
    QApplication::processEvents();
    QDialog d(&owner);
    d.setFixedSize(area.width() / 4, area.height() / 4);
    d.show();
    QApplication::processEvents();
    const QPoint off = d.geometry().center() - owner.geometry().center();
    // Qt centres the frame: the two frames' tops differ by a few pixels at most.
    EXPECT_LE(std::abs(off.x()), 3) << "across";
    EXPECT_LE(std::abs(off.y()), 3) << "down";
    EXPECT_NE(d.pos(), QPoint(0, kAssumedTitleBarPx)) << "not moved into the corner before Qt placed it";
}

// A dialog larger than the screen whose controls lie in a scrolling body opens at the
// available area's size, its title bar on the screen, and its controls scroll inside it; on a
// screen where it fits it keeps the size of its form.
TEST(ScreenFit, ADialogLargerThanTheScreenScrollsItsControlsInside) {
    test::ensureApplication();
    keepWindowsOnScreen();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog d;
    auto* first = new QLineEdit(&d);
    first->setGeometry(10, 10, 80, 22);
    auto* far = new QWidget(&d);
    far->setObjectName("far");
    far->setGeometry(area.width() + 50, area.height() + 50, 40, 20);
    d.setFixedSize(area.width() + 100, area.height() + 100);
    QScrollArea* body = giveScrollingBody(&d);
    ASSERT_EQ(scrollingBodyOf(&d), body);
    EXPECT_EQ(far->parentWidget(), body->widget()) << "the controls lie in the body";
    EXPECT_EQ(far->geometry(), QRect(area.width() + 50, area.height() + 50, 40, 20)) << "at their places";
    d.move(area.left() + 20, area.top() + 40);
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(windowFrameRect(&d))) << "the window stands whole on the screen";
    EXPECT_EQ(windowFrameRect(&d).top(), area.top()) << "its title bar at the top";
    EXPECT_EQ(QApplication::focusWidget(), first) << "the keyboard goes to the first box, not to the body";
    EXPECT_EQ(body->widget()->size(), QSize(area.width() + 100, area.height() + 100)) << "the form keeps its size";
    EXPECT_EQ(body->size(), d.size()) << "the body fills the window";
    EXPECT_TRUE(body->horizontalScrollBar()->isVisible() && body->verticalScrollBar()->isVisible());
    body->ensureWidgetVisible(far);
    EXPECT_TRUE(body->viewport()->rect().contains(QRect(far->mapTo(body->viewport(), QPoint(0, 0)), far->size())))
        << "the farthest control scrolls into view whole";

    resizeByProgram(&d, QSize(300, 200));
    QApplication::processEvents();
    EXPECT_EQ(d.size(), QSize(300, 200)) << "a form that fits: the window is as large as its form";
    EXPECT_FALSE(body->horizontalScrollBar()->isVisible() || body->verticalScrollBar()->isVisible());
}

// A box that the keyboard gives the focus to (Tab, Shift+Tab, the mnemonic of its label) beyond
// the edge of a scrolling body scrolls into view whole, not only its text cursor; a box that
// the program gives the focus leaves the view where it is.
TEST(ScreenFit, ABoxThatTheKeyboardReachesScrollsIntoViewWhole) {
    test::ensureApplication();
    QDialog d;
    auto* near = new QLineEdit(&d);
    near->setObjectName("near");
    near->setGeometry(10, 10, 80, 22);
    // Its text cursor stands in view once its left edge does; the box reaches 150 beyond.
    auto* wide = new QLineEdit(&d);
    wide->setObjectName("wide");
    wide->setGeometry(250, 200, 200, 22);
    auto* label = new QLabel(QStringLiteral("低い(&L)"), &d);
    label->setGeometry(10, 560, 60, 20);
    auto* low = new QLineEdit(&d);
    low->setObjectName("low");
    low->setGeometry(80, 560, 80, 22);
    label->setBuddy(low);
    d.resize(600, 600);
    QScrollArea* body = giveScrollingBody(&d);
    resizeByProgram(&d, QSize(600, 600));
    d.show();
    QApplication::processEvents();
    // The user makes the window smaller than its form.
    d.resize(300, 300);
    QApplication::setActiveWindow(&d);
    QApplication::processEvents();
    auto inView = [&](const QWidget* w) {
        return body->viewport()->rect().contains(QRect(w->mapTo(body->viewport(), QPoint(0, 0)), w->size()));
    };
    auto key = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, k, m);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QApplication::processEvents();
    };
    near->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_FALSE(inView(wide));
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), wide);
    EXPECT_TRUE(inView(wide)) << "Tab";

    body->horizontalScrollBar()->setValue(0);
    body->verticalScrollBar()->setValue(0);
    ASSERT_FALSE(inView(low));
    QTest::keyClick(&d, Qt::Key_L, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), low);
    EXPECT_TRUE(inView(low)) << "the mnemonic of its label";

    key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), wide);
    EXPECT_TRUE(inView(wide)) << "Shift+Tab";

    body->horizontalScrollBar()->setValue(0);
    body->verticalScrollBar()->setValue(0);
    low->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(body->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(body->verticalScrollBar()->value(), 0) << "the program's own focus moves no view";
}

// Two screens side by side on the offscreen platform; this test's process must start its
// application on them (ctest runs every test in a process of its own).
TEST(ScreenFit, TwoScreensKeepAWindowOnTheScreenThatHoldsMostOfIt) {
    test::TempFolder folder;
    const auto config = folder.path() / "two_screens.json";
    std::ofstream(config) << R"({ "windowFrameMargins": false, "screens": [
        { "name": "Left", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 },
        { "name": "Right", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })";
    ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
    test::ensureApplication();
    if (QGuiApplication::screens().size() != 2) GTEST_SKIP() << "the application was started on other screens";
    keepWindowsOnScreen();
    const QRect left(0, 0, 1280, 800), right(1280, 0, 1920, 1080);

    // Spread over both, most of it on the right: the user's resize leaves it spread; the
    // program's growth past the right screen's right edge moves it onto the right screen,
    // not back onto the left one.
    QDialog d;
    d.resize(400, 300);
    d.move(1300, 100);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.pos(), QPoint(1300, 100)) << "shown where it was put";
    d.move(1200, 100);
    d.resize(500, 300);
    QApplication::processEvents();
    EXPECT_EQ(d.pos(), QPoint(1200, 100)) << "the user's resize leaves it spread";
    resizeByProgram(&d, QSize(600, 300));
    QApplication::processEvents();
    EXPECT_TRUE(right.contains(windowFrameRect(&d))) << "on the screen that held most of it";
    EXPECT_EQ(windowFrameRect(&d).left(), right.left()) << "moved no further than needed";

    // Spread, most of it on the left, growing down past the left screen's foot: it stays on
    // the left screen, though the right one is taller.
    QDialog e;
    e.resize(400, 300);
    e.move(1000, 450);
    e.show();
    QApplication::processEvents();
    resizeByProgram(&e, QSize(400, 500));
    QApplication::processEvents();
    EXPECT_TRUE(left.contains(windowFrameRect(&e))) << windowFrameRect(&e).x() << "," << windowFrameRect(&e).y();

    // Dragged below the left screen's foot, most of it beside the right screen's lower part
    // (its centre on neither screen): the program's growth keeps it on the right one.
    QDialog f;
    f.resize(400, 300);
    f.move(1400, 700);
    f.show();
    QApplication::processEvents();
    // Frame 1000..1399 x 700..1079: 280 x 100 on the left, 120 x 380 on the right.
    f.move(1000, 730);
    QApplication::processEvents();
    EXPECT_EQ(f.pos(), QPoint(1000, 730)) << "the user's move leaves it there";
    resizeByProgram(&f, QSize(400, 350));
    QApplication::processEvents();
    EXPECT_TRUE(right.contains(windowFrameRect(&f))) << windowFrameRect(&f).x() << "," << windowFrameRect(&f).y();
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
