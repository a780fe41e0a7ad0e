// The three-dimensional view from the main window, as a user starts it: the design
// program on a copy of the program folder, a data file opened through the file menu, the
// toolbar's sixteenth button.
#include <QAction>

#include <gtest/gtest.h>

#include "design/export/threejs_export.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/settings.h"
#include "design/shell/startup.h"
#include "design/shell/test_support.h"
#include "platform/textfile.h"

namespace design {
namespace {

namespace fs = std::filesystem;

TEST(ThreeJsWindow, ToolbarButtonWritesTheSceneOfTheOpenDataFileAndOpensThePage) {
    test::ensureApplication();
    deleteSettingSection("Recent Files2");
    deleteSettingSection("Recent Dirs");
    pageServices() = PageServices{};
    windowServices() = WindowServices{};
    test::TempFolder program, data;
    test::copyProgramFolder(program.path());
    fs::copy(fs::path(KZ_PROGRAM_DIR) / "ThreeJs", program.path() / "ThreeJs", fs::copy_options::recursive);
    const fs::path file = data.path() / "block_wall.QJ3";
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / "block_wall.QJ3", file);

    ScriptedShellNotifier notifier;
    StartupResult started = startProgram(program.path(), notifier, nullptr, {installThreeJsExport});
    ASSERT_TRUE(started.window);
    MainWindow& w = *started.window;
    notifier.files = {file.string()};
    w.menuAction("open")->trigger();
    ASSERT_TRUE(notifier.boxes.shown.empty());

    w.toolbarButton(16)->trigger();

    const fs::path script = program.path() / "ThreeJs" / "KZPN6.js";
    const auto lines = platform::readTextLines(script);
    ASSERT_TRUE(lines.has_value()) << "ThreeJs/KZPN6.js is written";
    ASSERT_GT(lines->size(), 40u);
    EXPECT_EQ((*lines)[39], "  // L(0～5)  H(-5～3)  B(0～7)");
    EXPECT_EQ(notifier.opened, (std::vector<std::string>{(program.path() / "ThreeJs" / "index.html").string()}));
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_NE(notifier.boxes.shown[0].text.find("ブロック[A]"), std::string::npos) << notifier.boxes.shown[0].text;
    windowServices() = WindowServices{};
}

}  // namespace
}  // namespace design
