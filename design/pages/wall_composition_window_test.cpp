// The wall composition as a user edits it: the design program on a copy of the program
// folder, the caisson example opened, block B moved with the mouse on the section picture,
// the file saved and opened again, and the engine run on it.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "design/drawing/section_widget.h"
#include "design/pages/dimension_lines_page.h"
#include "design/pages/section_picture.h"
#include "design/pages/section_test_support.h"
#include "design/pages/wall_composition_page.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/settings.h"
#include "design/shell/startup.h"
#include "design/shell/test_support.h"
#include "platform/numtext.h"

namespace design {
namespace {

namespace fs = std::filesystem;

// The outline vertices of a block (the rectangle's four corners).
std::vector<std::pair<double, double>> corners(const DataSet& ds, int slot) {
    std::vector<std::pair<double, double>> out;
    int first = 0, end = 0;
    if (!blockVertexRange(ds, slot, first, end)) return out;
    for (int i = first; i < end; ++i) {
        double x = 0, y = 0;
        blockVertexCoordinates(ds, slot, i, x, y);
        out.emplace_back(x, y);
    }
    return out;
}

// Whether the picture shows white (a block's outline) within a pixel of a section point.
bool whiteNear(const QImage& image, double x, double y) { return test::colourNear(image, x, y, qRgb(255, 255, 255)); }

TEST(WallCompositionWindow, BlockBMovedByTheMouseIsSavedAndCalculated) {
    test::ensureApplication();
    deleteSettingSection("Recent Files2");
    deleteSettingSection("Recent Dirs");
    resetServices();
    test::TempFolder program, folder;
    test::copyProgramFolder(program.path());
    const fs::path file = folder.path() / "caisson_breakwater.QJ3";
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3", file);

    ScriptedShellNotifier notifier;
    StartupResult started =
        startProgram(program.path(), notifier, nullptr,
                     {installSectionPicture, installWallCompositionPage, installDimensionLinesPage});
    ASSERT_TRUE(started.window);
    MainWindow& w = *started.window;
    w.openDataFile(file.string(), 1);
    ASSERT_EQ(w.tabNo(), kPageWallComposition);
    const auto before = corners(data(), 1);
    ASSERT_EQ(before.size(), 4u);

    // "移動": B's letter, its corner (1, 2), then near (1, 5.5), its own upper corner.
    w.findChild<QRadioButton*>("opt_mgm12_2")->click();
    QWidget* picture = w.sectionPicture();
    auto* view = dynamic_cast<SectionViewWidget*>(picture);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(whiteNear(view->picture(), 9, 9)) << "nothing at B's new top yet";
    test::pressOnPicture(picture, Qt::LeftButton, 9, 3.75);
    test::pressOnPicture(picture, Qt::LeftButton, 1.05, 2.05);
    test::pressOnPicture(picture, Qt::LeftButton, 1.05, 5.45);
    test::pressOnPicture(picture, Qt::RightButton, 9, 3.75);
    EXPECT_EQ(w.edMode, 0);
    EXPECT_TRUE(notifier.boxes.shown.empty());

    // The picture shows B between 5.5 and 9 m: its top edge and its sea-side edge, and
    // nothing any more where its sea-side edge stood between 2 and 5.5 m.
    EXPECT_TRUE(whiteNear(view->picture(), 9, 9));
    EXPECT_TRUE(whiteNear(view->picture(), 1, 7.25));
    EXPECT_FALSE(whiteNear(view->picture(), 1, 3.75));

    w.menuAction("save")->trigger();
    w.openDataFile(file.string(), 1);
    const auto after = corners(data(), 1);
    ASSERT_EQ(after.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(after[i].first, before[i].first) << i;
        EXPECT_EQ(after[i].second, before[i].second + 3.5) << i;
    }
    EXPECT_EQ(platform::formatPattern(data().conditions.waveUpperLimitLevel, "###0.000"), "9.000");

    bool resultsShown = false;
    windowServices().showResults = [&] { resultsShown = true; };
    notifier.boxes.shown.clear();
    w.menuAction("sakusei")->trigger();
    for (const auto& b : notifier.boxes.shown) ADD_FAILURE() << "box " << b.caption << ": " << b.text;
    EXPECT_EQ(test::readFile(program.path() / "mode.flg"), "0\r\n") << "the engine ended with status 0";
    EXPECT_TRUE(resultsShown);
    resetServices();
}

}  // namespace
}  // namespace design
