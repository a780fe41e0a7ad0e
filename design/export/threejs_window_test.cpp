// The three-dimensional view from the main window, as a user starts it: the design
// program on a copy of the program folder, a data file opened through the file menu, the
// toolbar's sixteenth button.
#include <QAction>

#include <algorithm>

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
    const fs::path file = data.path() / "caisson_breakwater.QJ3";
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3", file);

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
    // The caisson's shell and filling and the superstructure, one checkbox each.
    SceneLines groups;
    for (const std::string& l : *lines)
        if (l.rfind("  gui.add(controls, ", 0) == 0) groups.push_back(l);
    EXPECT_EQ(groups, (SceneLines{"  gui.add(controls, 'BlockA').onChange(setGroupVisible);",
                                  "  gui.add(controls, 'BlockA2').onChange(setGroupVisible);",
                                  "  gui.add(controls, 'BlockB').onChange(setGroupVisible);"}));
    EXPECT_NE(std::find(lines->begin(), lines->end(), "  //  中詰材"), lines->end());
    EXPECT_EQ(notifier.opened, (std::vector<std::string>{(program.path() / "ThreeJs" / "index.html").string()}));
    EXPECT_TRUE(notifier.boxes.shown.empty()) << "every block has its solids";
    windowServices() = WindowServices{};
}

}  // namespace
}  // namespace design
