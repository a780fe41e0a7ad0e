// The example data sets hold what the pages store: opened and stored page by page, each is
// the data set it was, so that the commands that ask about unsaved changes ask nothing right
// after it was opened.
#include "design/model/projectfile.h"
#include "design/pages/check_points_page.h"
#include "design/pages/design_conditions_page.h"
#include "design/pages/dimension_lines_page.h"
#include "design/pages/ground_conditions_page.h"
#include "design/pages/other_forces_page.h"
#include "design/pages/section_picture.h"
#include "design/pages/tsunami_trial_page.h"
#include "design/pages/wall_composition_page.h"
#include "design/pages/wave_conditions_page.h"
#include "design/pages/wave_force_trial_page.h"
#include "design/shell/page_test_support.h"
#include "platform/textfile.h"

#include <QAction>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace design {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> exampleNames() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "examples"))
        if (e.path().extension() == ".QJ3") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The first lines where two data files differ, numbered from 1.
std::string firstDifferences(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::string out;
    int shown = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) && shown < 5; ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
        if (x == y) continue;
        out += "line " + std::to_string(i + 1) + ": " + x + " -> " + y + "\n";
        ++shown;
    }
    return out;
}

// The texts of the boxes shown since the count `first`.
std::string examplesBoxTexts(const ScriptedShellNotifier& n, std::size_t first) {
    std::string out;
    for (std::size_t i = first; i < n.boxes.shown.size(); ++i) out += n.boxes.shown[i].text + "\n";
    return out;
}

TEST(ExampleDataSets, StoringEveryPageChangesNothingAndNothingAsksToBeSaved) {
    const std::vector<Installer> pages = {
        installWaveConditionsPage, installSectionPicture,        installWallCompositionPage,
        installDimensionLinesPage, installCheckPointsPage,       installOtherForcesPage,
        installDesignConditionsPage, installGroundConditionsPage, installTsunamiTrialPage,
        installWaveForceTrialPage};
    const std::vector<std::string> names = exampleNames();
    ASSERT_EQ(names.size(), 9u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        test::ProgramOnExample program(name, pages);
        ASSERT_TRUE(program.started.window);
        MainWindow& w = program.window();
        ScriptedShellNotifier& notifier = program.notifier;
        w.openDataFile(program.original.string(), 1);
        ASSERT_EQ(w.currentFile().name, name);
        EXPECT_EQ(examplesBoxTexts(notifier, 0), "");
        const std::vector<std::string> opened = projectDataLines(data(), kSaveDataFile);

        // 帳票印刷 right after opening: a result of an earlier calculation is there, and the
        // data set is the one of the condition file written on opening.
        const fs::path folder = program.programFolder.path();
        fs::remove(folder / "viewplk2007");
        test::writeScript(folder / "viewplk2007", "exit 0");
        ASSERT_TRUE(platform::writeTextLines(folder / "VEXRES.DAT", {"0"}));
        std::size_t boxes = notifier.boxes.shown.size();
        w.menuAction("printout")->trigger();
        EXPECT_EQ(examplesBoxTexts(notifier, boxes), "");

        // Every page shown and stored in turn (leaving a page stores it), then all of them.
        for (int p = 0; p < kPageCount; ++p) w.pageButton(p)->click();
        w.pageButton(kPageDesignConditions)->click();
        w.storeCurrentPage(-1);
        const std::vector<std::string> stored = projectDataLines(data(), kSaveDataFile);
        EXPECT_EQ(stored, opened) << firstDifferences(opened, stored);

        // 計算 asks to save only when the data set differs from the file as opened.
        boxes = notifier.boxes.shown.size();
        EXPECT_EQ(w.askSaveChanges(), 1);
        EXPECT_EQ(examplesBoxTexts(notifier, boxes), "");
    }
}

}  // namespace
}  // namespace design
