/*
 * Checks the arithmetic that places the progress window, the absence of Qt among the libraries of
 * the console programs, and the window shown by the progress module. The module tests load it
 * through loadDesktopProgress and then find its widget among Qt's top-level widgets. They share
 * environment variables, which are set once before the first load.
 */
#include "engine/core/desktop_forms.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(WindowPlacement, CentredOnTheDesignProgramsWindow) {
    // The strings are top, left, height and width, and the window measures 640 x 480: x = 200 +
    // (800 - 640) / 2 = 280, y = 100 + (600 - 480) / 2 = 160.
    WindowPlacement p = placementFromFormPosition(std::vector<std::string>{"100", "200", "600", "800"});
    EXPECT_FALSE(p.centred);
    EXPECT_EQ(p.x, 280);
    EXPECT_EQ(p.y, 160);
    // (401 - 480) / 2 truncates toward zero: -39.
    p = placementFromFormPosition(std::vector<std::string>{" 100", "-5", "401", "640"});
    EXPECT_EQ(p.y, 61);
    EXPECT_EQ(p.x, -5);
    p = placementFromFormPosition(std::vector<std::string>{"x", "", "480"});
    EXPECT_EQ(p.x, -320) << "no digits give 0; a missing line too";
    EXPECT_EQ(p.y, 0);
    EXPECT_TRUE(placementFromFormPosition(std::nullopt).centred) << "without the file: centred on the screen";
}

// Collects what the command prints until the pipe ends. A pipe that cannot be opened gives an
// empty string, and the exit status is not passed on.
std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* f = ::popen(command.c_str(), "r")) {
        char buf[4096];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, f)) out.append(buf, n);
        ::pclose(f);
    }
    return out;
}

TEST(ConsoleForm, TheProgramsDoNotLinkQt) {
    for (const char* program : {"qmscal", "drawout"}) {
        const std::string libs = commandOutput("ldd '" + (fs::path(KZ_PROGRAM_DIR) / program).string() + "' 2>&1");
        // Finding libc first proves that ldd really listed the program; an empty or failed listing
        // would otherwise pass the Qt check below.
        ASSERT_NE(libs.find("libc.so"), std::string::npos) << program << ": " << libs;
        EXPECT_EQ(libs.find("Qt"), std::string::npos) << program << " loads Qt only from its modules";
    }
}

class ProgressModule : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, because Qt reads these variables when the
    // application starts. The process id keeps parallel runs in separate folders. A platform
    // already chosen in QT_QPA_PLATFORM is kept, as that call does not overwrite.
    static void SetUpTestSuite() {
        static const fs::path base = fs::temp_directory_path() / ("kz-progress-test-" + std::to_string(::getpid()));
        fs::create_directories(base / "config");
        fs::create_directories(base / "runtime");
        fs::permissions(base / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        ::setenv("XDG_CONFIG_HOME", (base / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (base / "runtime").c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    // Only a visible window counts, so after close() this gives null even if the widget object
    // still exists.
    static QWidget* window() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Vex" && w->isVisible()) return w;
        return nullptr;
    }
};

TEST_F(ProgressModule, TrialWindowWithItsCancelButton) {
    WindowPlacement at;
    at.centred = false;
    at.x = 280;
    at.y = 160;
    at.cancelButton = true;
    auto progress = loadDesktopProgress(KZ_PROGRAM_DIR, at);
    ASSERT_NE(progress, nullptr);
    QWidget* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Morvane6");
    EXPECT_EQ(w->size(), QSize(640, 480));
    EXPECT_EQ(w->pos(), QPoint(280, 160));
    auto* cancel = w->findChild<QPushButton*>("cancel");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text().toStdString(), "計算中止");
    EXPECT_EQ(cancel->geometry(), QRect(520, 400, 90, 30));
    progress->setText("処理FILE [wall    ]");
    progress->setStage("波圧・揚圧力の算定        ");
    EXPECT_FALSE(progress->cancelRequested());
    cancel->click();
    EXPECT_TRUE(progress->cancelRequested()) << "the button stands for the cancel";
    progress->close();
    EXPECT_EQ(window(), nullptr);
}

TEST_F(ProgressModule, NormalRunWithoutCancelButton) {
    auto progress = loadDesktopProgress(KZ_PROGRAM_DIR, WindowPlacement{});
    ASSERT_NE(progress, nullptr);
    QWidget* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QPushButton*>("cancel"), nullptr);
    EXPECT_FALSE(progress->cancelRequested());
    progress->close();
}

TEST_F(ProgressModule, MissingModuleKeepsTheConsoleForm) {
    // A folder without the module gives a null pointer, not an exception.
    EXPECT_EQ(loadDesktopProgress(fs::temp_directory_path() / "no-such-folder", WindowPlacement{}), nullptr);
}

}  // namespace
}  // namespace engine
