#include "platform/desktop/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform {
namespace {

TEST(MessageBoxPlace, CentredOnItsWindowItsFrameInsideTheArea) {
    struct Case {
        const char* what;
        QRect over;
        QSize size;
        QMargins frame;   // left, top, right, bottom
        QRect area;
        QPoint client;    // the top-left corner of the box's client area
    };
    const Case cases[] = {
        // Frame 302 x 124: 100 + (800 - 302) / 2 = 349, 80 + (600 - 124) / 2 = 318; the client
        // area lies 1 and 20 further in.
        {"centred", QRect(100, 80, 800, 600), QSize(300, 100), QMargins(1, 20, 1, 4), QRect(0, 0, 1366, 748),
         QPoint(350, 338)},
        // Centred it would stand at 1050, 685 with a frame of 300 x 130: moved back to
        // 1024 - 300 = 724 and 748 - 130 = 618, the client area 30 below the frame's top.
        {"at the right and bottom edges", QRect(1000, 600, 400, 300), QSize(300, 100), QMargins(0, 30, 0, 0),
         QRect(0, 0, 1024, 748), QPoint(724, 648)},
        // Larger than the area: its title bar at the area's top-left corner.
        {"larger than the area", QRect(0, 0, 1024, 748), QSize(1200, 900), QMargins(), QRect(0, 0, 1024, 748),
         QPoint(0, 0)},
        // A second screen to the right: frame 204 x 126 centred at 1248, -63, moved onto the
        // area at 1366, 0.
        {"before the area's left and top edges", QRect(1300, -50, 100, 100), QSize(200, 100), QMargins(2, 24, 2, 2),
         QRect(1366, 0, 1920, 1080), QPoint(1368, 24)},
    };
    for (const Case& c : cases) {
        const QPoint p = centredBoxPlace(c.over, c.size, c.frame, c.area);
        EXPECT_EQ(p, c.client) << c.what << ": " << p.x() << ", " << p.y();
    }
}

// A box as the program shows it, looked at once shown, then answered.
struct ShownBox {
    QWidget* owner = nullptr;
    QRect place;
};

ShownBox showBox(QWidget* owner) {
    ShownBox seen;
    QTimer::singleShot(50, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.owner = box->parentWidget();
        seen.place = box->geometry();
        box->accept();
    });
    askWithMessageBox(owner, MessageBoxRequest{"END", "安定計算 正常終了しました。", Buttons::Ok, Icon::None, 0});
    return seen;
}

TEST(MessageBoxPlace, ABoxWithoutOwnerBelongsToTheWindowTheProgramShowsElseStandsMidScreen) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("kz-message-box-test-" + std::to_string(::getpid()));
    fs::create_directories(base / "runtime");
    fs::permissions(base / "runtime", fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", (base / "runtime").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "message_box_test";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    // The engine's progress window, away from the middle of the screen.
    QWidget progress;
    progress.setGeometry(40, 30, 640, 480);
    progress.show();
    QApplication::processEvents();
    const ShownBox over = showBox(nullptr);
    EXPECT_EQ(over.owner, &progress) << "the box belongs to the window the program shows";
    // Centred: its centre that of 40 + 640 / 2 = 360, 30 + 480 / 2 = 270 (within the half
    // pixel of an odd size).
    EXPECT_LE((over.place.center() - QPoint(360, 270)).manhattanLength(), 2)
        << over.place.x() << ", " << over.place.y() << " " << over.place.width() << " x " << over.place.height();

    // A box given its owner stands over it as well.
    QWidget main;
    main.setGeometry(300, 200, 400, 300);
    main.show();
    QApplication::processEvents();
    const ShownBox owned = showBox(&main);
    EXPECT_EQ(owned.owner, &main);
    EXPECT_LE((owned.place.center() - QPoint(500, 350)).manhattanLength(), 2)
        << owned.place.x() << ", " << owned.place.y();
    main.hide();

    // Nothing shown and nobody's window named (a start from a terminal): mid-screen.
    progress.hide();
    QApplication::processEvents();
    const ShownBox alone = showBox(nullptr);
    EXPECT_EQ(alone.owner, nullptr);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((alone.place.center() - area.center()).manhattanLength(), 2)
        << alone.place.x() << ", " << alone.place.y() << " on " << area.width() << " x " << area.height();

    std::error_code ec;
    fs::remove_all(base, ec);
}

}  // namespace
}  // namespace platform
