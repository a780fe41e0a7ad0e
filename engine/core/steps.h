// The calculation steps and writers that the driver calls, by the names of the subsystems
// that own them (waves and water pressures, wall body, stability, back fill, results and
// trials, input check list). Each takes no arguments and returns 0 unless said; a fatal
// error inside one shows its box and calls endWithStatus(-1).
//
// Every function here has a placeholder definition in pending_steps.cpp, compiled into
// the library engine_pending_steps with weak linkage and linked after every other engine
// library. A subsystem defines the function normally (strong symbol) and its definition
// replaces the placeholder; executables link the subsystem libraries as whole archives
// (see engine/CMakeLists.txt) so that the strong definition is always seen.
#pragma once
#include <string>

namespace engine {

// Waves and water pressures
int computeWavePressures();
int computeTsunamiPressure(int tide, int side);
int computeDynamicWaterPressure();
int writeDynamicWaterPressurePage();
int writeCheckPointDynamicPressureCsv();
int writeWavePressureOutputs();
int resetWavePressureResults();
int resetDynamicWaterPressure();
int closeTideTrialFiles();

// Wall body, weights and buoyancy
int computeWallWeights();
int computeBuoyancy();
int resetElementLists();
int writeWeightPage();
int writeBuoyancyPage();
int writeTsunamiBuoyancyPage();
int writeRockSeatedBuoyancyPage();
int writeRockSeatedTsunamiBuoyancyPage();
int writeCheckPointWeightCsv();
int writeWeightBuoyancyCsv();

// Stability, bearing and limit-state checks
int computeOtherForces();
int assembleStabilityForces();
int checkStabilityWithAnchors();
int computeH30Stability();
int computeEccentricLoadReaction();
int computeLoadedWidths();
int checkHarbourSideBerm();
int computeBottomReactions();
int writeCheckPointOtherForcesCsv();
int writeOtherForcesPage();
int writeCaseForcesCsv();
int writeAnchorPage();
int writeAnchorCsv();
int writePartialFactorStabilityPage();
int writeSafetyFactorStabilityPage();
int writeEccentricLoadPage();
int writeCaseBearingCsv();
int writeBearingPage();
int writeCaissonDesignFile();
// recordArray: 0 the stability set, 1 ultimate and serviceability, 2 fatigue.
int collectLimitStateWaveCases(int firstRecord, int recordArray, int set);
int collectLimitStateCalmCases(int firstRecord, int recordArray, int set);
int setLimitStateRecordCount(int recordArray, int count);
int resetLimitStateRecords();
int writeUltimateServiceabilityCsv();
int writeFatigueCsv();
int writeLimitStatePages();
int writeLimitStateDesignFile();
int resetOtherForces();
int resetStabilityTables();
int resetBearingRecords();
// The anchor step's results that the driver's closing warning reads.
int anchorNeededFlag();
double anchorBodyLength();
// The limit-state pass of the driver (runs the chain again on limit-state data and shows
// its own closing box).
int runLimitStatePass();

// Back fill, fill and formwork
int computeBackFillResistance();
int computeFillPressure();
int writeFillPullOutCheckFile();
int writeFillPullOutPages();
int writeBackFillPages();
int writeFormworkPages();
int resetBackFillResults();
int resetFillPressure();

// Result files, summary pages, drawings and trials
int writeResultFile();
int writeEccentricLoadResults();
int writeResultSummary(int calculationMethod);
int writeResultTablePage(int calculationMethod);
int writeDeepMixingExport();
// 0 the trial ran to its end, 1 it stopped early (its files closed); the placeholder of a
// trial not built yet returns kTrialNotAvailable.
inline constexpr int kTrialNotAvailable = -2;
int runTsunamiTrial();
int runTideLevelTrial();
// What the end box of a tide-level trial that ran to its end adds to "正常終了しました。":
// that the count of levels cut the range short, and the last level computed; empty when the
// range was computed whole.
std::string tideTrialEndNote();

// Input check list and input conditions page
int writeInputCheckList();
int writeInputConditionsPage();

}  // namespace engine
