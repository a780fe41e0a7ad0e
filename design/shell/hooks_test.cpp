// The page and window services outlive no window: the tables are cleared when the main
// window goes, and a hook someone kept does nothing once its window has gone.
#include "design/shell/engine_runs.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

// Calls every installed procedure of both tables.
int callEveryHook(const PageServices& p, const WindowServices& w) {
    int called = 0;
    // An empty std::function throws when called, so a hook that is not installed is passed over
    // and left out of the count.
    auto call = [&](const auto& f, auto... args) {
        if (!f) return;
        f(args...);
        ++called;
    };
    // The list holds pointers to avoid copying the hooks, and its type can be deduced only while
    // the members share one signature; a hook with other parameters needs its own loop or call, as
    // below.
    for (const auto* f :
         {&p.fillDesignConditionsPage, &p.storeDesignConditionsPage, &p.fillGroundSectionTypes,
          &p.storeGroundSectionTypes, &p.fillOtherForcesPage, &p.storeOtherForcesPage, &p.fillCheckPointsPage,
          &p.storeCheckPointsPage, &p.fillWaveConditionsPage, &p.storeWaveConditionsPage, &p.fillTsunamiTrialPage,
          &p.storeTsunamiTrialPage, &p.fillWaveForceTrialPage, &p.storeWaveForceTrialPage, &p.updateBlockEditModes,
          &p.fitSectionView, &p.repaintSection})
        call(*f);
    for (const auto* f :
         {&p.fillGroundSection, &p.storeGroundSection, &p.layoutGroundSection, &p.switchCheckPointsSubTab})
        call(*f, 0);
    for (const auto* f :
         {&w.showResults, &w.showSummary, &w.showFloatingStability, &w.showFishingPort, &w.showStraightSlip,
          &w.showWaveLength, &w.showTsunamiTrialResults, &w.showDimensionTrial, &w.showSettlementMove,
          &w.writeSectionPlot, &w.writeThreeJsScene, &w.showAll, &w.zoomIn, &w.zoomOut, &w.runCalculation,
          &w.runTsunamiTrial, &w.printReport, &w.runTsunamiTrialFromPage, &w.runWaveForceTrial})
        call(*f);
    call(w.showHarbors, 0);
    call(w.importWallBlocks, std::string());
    return called;
}

TEST(Hooks, DoNothingOnceTheMainWindowIsGone) {
    test::ensureApplication();
    // Hooks left behind by an earlier test would add to the counts below.
    resetServices();
    test::TempFolder folder;
    ScriptedShellNotifier notifier;
    MainWindow::Environment env;
    env.programFolder = folder.path();
    env.notifier = &notifier;
    // Held by pointer so that the window can be destroyed midway while the notifier and the
    // folder, declared before it, still exist.
    auto window = std::make_unique<MainWindow>(env);
    installRunCommands(*window, notifier, folder.path());
    data().waterLevelHistory.rowCount = 1;  // the page's trial run gets past its first test

    // Copies of the hooks, as a window or dialog that keeps one would hold them.
    const PageServices pages = pageServices();
    const WindowServices windows = windowServices();
    // These two assertions name eight hooks, three here and five below, which is the count
    // expected from the kept copies.
    ASSERT_TRUE(pages.fitSectionView && pages.repaintSection && windows.showAll);
    ASSERT_TRUE(windows.runCalculation && windows.runTsunamiTrial && windows.runTsunamiTrialFromPage &&
                windows.runWaveForceTrial && windows.printReport);

    window.reset();
    EXPECT_EQ(callEveryHook(pageServices(), windowServices()), 0) << "both tables are cleared with the window";
    // The copies are still callable, so the 8 shows that the calls were made and returned, not
    // that they were skipped.
    EXPECT_EQ(callEveryHook(pages, windows), 8);
    EXPECT_TRUE(notifier.boxes.shown.empty()) << "a guarded hook shows nothing";
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "and writes nothing";
    // The data set outlives the test, so the row count set above is taken back for the tests that
    // follow.
    data().waterLevelHistory.rowCount = 0;
}

TEST(Hooks, ResetClearsBothTables) {
    pageServices().fillWaveConditionsPage = [] {};
    windowServices().showResults = [] {};
    resetServices();
    EXPECT_FALSE(pageServices().fillWaveConditionsPage);
    EXPECT_FALSE(windowServices().showResults);
}

TEST(Hooks, AHookNotInstalledIsToldAsNotBuilt) {
    platform::RecordingNotifier boxes;
    int ran = 0;
    std::function<void(int)> hook;
    runOrNotBuilt(boxes, hook, "結果表示", 3);
    hook = [&](int i) { ran = i; };
    runOrNotBuilt(boxes, hook, "結果表示", 3);
    // One box after two calls: the empty hook was told to the user, and the installed one ran
    // without a box.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "「結果表示」はまだ作られていません。");
    EXPECT_EQ(ran, 3);
}

}  // namespace
}  // namespace design
