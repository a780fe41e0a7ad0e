// What the main window asks of its pages: the fill and store procedures of each page and
// the section view's operations. The page subsystems install them; a procedure not
// installed does nothing.
//
// Every installed procedure is guarded: it does nothing once the window or widget it works
// on has gone (a QPointer, or an owner that clears it). Both tables are cleared when the
// main window goes, and by `resetServices`.
#pragma once
#include "platform/notifier.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace design {

// The nine pages of the main window, by their index (tab_no).
enum Page : int {
    kPageDesignConditions = 0,
    kPageGround = 1,
    kPageOtherForces = 2,
    kPageWallComposition = 3,
    kPageCheckPoints = 4,
    kPageDimensionLines = 5,
    kPageWaves = 6,
    kPageTsunamiTrial = 7,
    kPageWaveForceTrial = 8,
};
inline constexpr int kPageCount = 9;

struct PageServices {
    std::function<void()> fillDesignConditionsPage, storeDesignConditionsPage;
    std::function<void()> fillGroundSectionTypes, storeGroundSectionTypes;
    std::function<void(int)> fillGroundSection, storeGroundSection, layoutGroundSection;
    std::function<void()> fillOtherForcesPage, storeOtherForcesPage;
    std::function<void()> fillCheckPointsPage, storeCheckPointsPage;
    std::function<void(int)> switchCheckPointsSubTab;
    std::function<void()> fillWaveConditionsPage, storeWaveConditionsPage;
    std::function<void()> fillTsunamiTrialPage, storeTsunamiTrialPage;
    std::function<void()> fillWaveForceTrialPage, storeWaveForceTrialPage;
    std::function<void()> updateBlockEditModes;
    // The section view (fit to the picture, repaint).
    std::function<void()> fitSectionView, repaintSection;
};

PageServices& pageServices();

// Calls a procedure when it is installed.
template <class F, class... A>
void callPage(const F& f, A... args) {
    if (f) f(args...);
}

}  // namespace design

namespace design {

// The windows and operations of other subsystems that the main window's commands open or
// run. A window not installed is told in a box to be not built yet.
struct WindowServices {
    std::function<void()> showResults;              // frmDispResult
    std::function<void()> showSummary;              // frmSettle
    std::function<void()> showFloatingStability;    // FrmFU
    std::function<void(int)> showHarbors;           // frmHarbors with its TRL_Mode
    std::function<void()> showFishingPort;          // frmFishingPort
    std::function<void()> showStraightSlip;         // frmSuberi
    std::function<void()> showWaveLength;           // FrmCalL
    std::function<void()> showTsunamiTrialResults;  // FrmTuWtlRes
    std::function<void()> showDimensionTrial;       // FrmTrialSp
    std::function<void()> showSettlementMove;       // FrmMovXY
    // Replaces the data set by a new one holding the wall blocks of a quay-wall data file;
    // false, with the data set as it was, when the file could not be read.
    std::function<bool(const std::string&)> importWallBlocks;
    std::function<void()> writeSectionPlot;          // the cross-section plot and DXF export
    std::function<void()> writeThreeJsScene;         // the three-dimensional view
    std::function<void()> showAll, zoomIn, zoomOut;  // the section view's view commands
    std::function<void()> runCalculation, runTsunamiTrial, printReport;
    // The trial pages' run buttons: the tsunami trial with its test of the time history
    // (Cmd_TuTrl(0)) and the wave-force trial (Cmd_HtTrlCal).
    std::function<void()> runTsunamiTrialFromPage, runWaveForceTrial;
};

WindowServices& windowServices();

// Clears both tables: nothing is installed afterwards.
void resetServices();

// The box that says a window or command of the program is not built yet:
// "「<what>」はまだ作られていません。"
std::string notBuiltText(std::string_view what);
void showNotBuilt(platform::Notifier& notifier, std::string_view what);

// Runs an installed window or operation, or says in a box that it is not built yet.
template <class F, class... A>
void runOrNotBuilt(platform::Notifier& notifier, const F& f, std::string_view what, A... args) {
    if (f)
        f(args...);
    else
        showNotBuilt(notifier, what);
}

// The six formula lists of the tsunami-trial page (Cmb_TrialFc(0..5)): each entry with the
// code of its formula, in list order.
struct TrialFormulaEntry {
    const char* caption;
    int code;
};
const std::array<std::vector<TrialFormulaEntry>, 6>& trialFormulaLists();

}  // namespace design
