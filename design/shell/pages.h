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
#include <cstdint>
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
    // The wave grids of a design standard and fishing-port formula switch (the design
    // conditions page calls it when either option is clicked), and the wave page's resize
    // rules after the main window laid out its frames.
    std::function<void(int16_t standard, int16_t godaSwitch)> buildWaveGrids;
    std::function<void()> layoutWaveConditionsPage;
    // A tsunami load case of the design conditions page mirrored into the wave page's hidden
    // switch Chk_gm2(index) (0-3 push waves of tides 0-3, 4-7 pull waves).
    std::function<void(int index, bool on)> mirrorTsunamiCase;
    // The crown height shown in the design conditions page's box txt_gm1(5).
    std::function<void(double level)> showCrownHeight;
    // Whether the check-point page's anchor tension per check point (Fra_TblKnt) can be used.
    std::function<void(bool on)> enableCheckPointAnchorTension;
    std::function<void()> fillTsunamiTrialPage, storeTsunamiTrialPage;
    std::function<void()> fillWaveForceTrialPage, storeWaveForceTrialPage;
    std::function<void()> updateBlockEditModes;
    // The section view (fit to the picture, repaint), and its resets when a data file has
    // been opened (scroll bars and their remembered values, zoom mode).
    std::function<void()> fitSectionView, repaintSection, resetSectionView;
    // The steps of entering the wall-composition and dimension-line pages that are the
    // pages' own (their options and prompts).
    std::function<void()> enterWallCompositionPage, enterDimensionLinesPage;
    // The clicks on the section picture, by page: the button code (1 left, 2 right, 4
    // middle) and the pointer in twips of the picture.
    std::function<void(int button, double x, double y)> editBlocksByMouse, editCheckPointsByMouse,
        editDimensionPointsByMouse;
};

PageServices& pageServices();

// Calls a procedure when it is installed.
template <class F, class... A>
void callPage(const F& f, A... args) {
    if (f) f(args...);
}

}  // namespace design

namespace design {

struct FrictionAngleData;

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
    std::function<void()> showWaterLevelChart;      // FrmTuWtl, modal
    std::function<void()> showDimensionTrial;       // FrmTrialSp
    std::function<void()> showSettlementMove;       // FrmMovXY
    // The tsunami formula help (Form2), modeless: shown afresh, and closed when it is open.
    std::function<void()> showTsunamiHelp, closeTsunamiHelp;
    std::function<void(int)> showOtherForces;       // FrmGenGai with its GaiMode
    // Replaces the data set by a new one holding the wall blocks of a quay-wall data file;
    // false, with the data set as it was, when the file could not be read.
    std::function<bool(const std::string&)> importWallBlocks;
    std::function<void()> writeSectionPlot;          // the cross-section plot and DXF export
    std::function<void()> writeThreeJsScene;         // the three-dimensional view
    std::function<void()> showAll, zoomIn, zoomOut;  // the section view's view commands
    // The block editors, one per block kind, each shown modally on a slot of the block
    // table: adding a new block there (true) or changing the block it holds (false).
    using BlockEditor = std::function<void(int slot, bool adding)>;
    BlockEditor editArbitraryBlock;     // FrmBlkNin, kind 0
    BlockEditor editRectangleBlock;     // FrmBlkKuk, kind 1
    BlockEditor editCaissonBlock;       // FrmBlkKsn, kind 2
    BlockEditor editCellularBlock;      // FrmBlkKsn, kind 3
    BlockEditor editUprightBlock;       // FrmBlkKuk, kind 4
    BlockEditor editLayeredBlock;       // FrmBlkSho, kind 8
    BlockEditor editSlopingTopCaisson;  // FrmBlkSlopKsn, kind 9
    std::function<void()> runCalculation, runTsunamiTrial, printReport;
    // The trial pages' run buttons: the tsunami trial with its test of the time history
    // (Cmd_TuTrl(0)) and the wave-force trial (Cmd_HtTrlCal).
    std::function<void()> runTsunamiTrialFromPage, runWaveForceTrial;
    // The dialogs of the design conditions page, with what they read from the page's boxes:
    // the partial factors of 2007 (the tide names), of 2018, the harbour-side berm values,
    // and the pressure intensities entered by hand (HtSw 0 wave, 1 tsunami; the tide names,
    // the level texts and the 24 load-case boxes).
    std::function<void(const std::array<std::string, 4>& tideNames)> showPartialFactors2007;
    std::function<void()> showPartialFactors2018, showBermResistance;
    std::function<void(int htSw, const std::array<std::string, 4>& tideNames,
                       const std::array<std::string, 4>& levels, const std::array<bool, 24>& cases)>
        showPressureIntensities;
    // The friction-angle dialog (frmFai) on a ground section's worksheet: shown modally, it
    // returns its EndSw (-1 after "終  了", with the worksheet replaced by the dialog's; 0
    // otherwise, with the worksheet as it was).
    std::function<int16_t(FrictionAngleData&)> showFrictionAngle;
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
