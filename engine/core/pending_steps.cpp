// Placeholders of the steps that other engine subsystems define. Weak definitions: a
// subsystem's own (strong) definition replaces each of them at link time.
#include "engine/core/steps.h"

// The attribute is GCC and Clang syntax. In C++ the parameter types are part of the linked name,
// so a subsystem's function replaces its placeholder only when name, namespace and parameter types
// all agree. With a different parameter list it would be a separate overload, and calls made
// through the old declaration would still reach the placeholder.
#define KZ_PENDING __attribute__((weak))

namespace engine {

// The computing and writing steps below return 0 and do nothing else: they change no shared result
// and create no file, so a run that calls them goes on with whatever the globals already hold.
KZ_PENDING int computeWavePressures() { return 0; }
KZ_PENDING int computeTsunamiPressure(int, int) { return 0; }
KZ_PENDING int computeDynamicWaterPressure() { return 0; }
KZ_PENDING int writeDynamicWaterPressurePage() { return 0; }
KZ_PENDING int writeCheckPointDynamicPressureCsv() { return 0; }
KZ_PENDING int writeWavePressureOutputs() { return 0; }
// resetRunState() calls this and the other reset placeholders and ignores what they return. As
// long as a placeholder is linked, its call clears nothing.
KZ_PENDING int resetWavePressureResults() { return 0; }
KZ_PENDING int resetDynamicWaterPressure() { return 0; }
KZ_PENDING int closeTideTrialFiles() { return 0; }
KZ_PENDING int computeWallWeights() { return 0; }
KZ_PENDING int computeBuoyancy() { return 0; }
KZ_PENDING int resetElementLists() { return 0; }
KZ_PENDING int writeWeightPage() { return 0; }
KZ_PENDING int writeBuoyancyPage() { return 0; }
KZ_PENDING int writeTsunamiBuoyancyPage() { return 0; }
KZ_PENDING int writeRockSeatedBuoyancyPage() { return 0; }
KZ_PENDING int writeRockSeatedTsunamiBuoyancyPage() { return 0; }
KZ_PENDING int writeCheckPointWeightCsv() { return 0; }
KZ_PENDING int writeWeightBuoyancyCsv() { return 0; }
KZ_PENDING int computeOtherForces() { return 0; }
KZ_PENDING int assembleStabilityForces() { return 0; }
KZ_PENDING int checkStabilityWithAnchors() { return 0; }
KZ_PENDING int computeH30Stability() { return 0; }
KZ_PENDING int computeEccentricLoadReaction() { return 0; }
KZ_PENDING int computeLoadedWidths() { return 0; }
KZ_PENDING int checkHarbourSideBerm() { return 0; }
KZ_PENDING int computeBottomReactions() { return 0; }
KZ_PENDING int writeCheckPointOtherForcesCsv() { return 0; }
KZ_PENDING int writeOtherForcesPage() { return 0; }
KZ_PENDING int writeCaseForcesCsv() { return 0; }
KZ_PENDING int writeAnchorPage() { return 0; }
KZ_PENDING int writeAnchorCsv() { return 0; }
KZ_PENDING int writePartialFactorStabilityPage() { return 0; }
KZ_PENDING int writeSafetyFactorStabilityPage() { return 0; }
KZ_PENDING int writeEccentricLoadPage() { return 0; }
KZ_PENDING int writeCaseBearingCsv() { return 0; }
KZ_PENDING int writeBearingPage() { return 0; }
KZ_PENDING int writeCaissonDesignFile() { return 0; }
// The parameters have no names because the placeholder does not use them, which also avoids
// warnings about unused parameters.
KZ_PENDING int collectLimitStateWaveCases(int, int, int) { return 0; }
KZ_PENDING int collectLimitStateCalmCases(int, int, int) { return 0; }
KZ_PENDING int setLimitStateRecordCount(int, int) { return 0; }
KZ_PENDING int resetLimitStateRecords() { return 0; }
KZ_PENDING int writeUltimateServiceabilityCsv() { return 0; }
KZ_PENDING int writeFatigueCsv() { return 0; }
KZ_PENDING int writeLimitStatePages() { return 0; }
KZ_PENDING int writeLimitStateDesignFile() { return 0; }
KZ_PENDING int resetOtherForces() { return 0; }
KZ_PENDING int resetStabilityTables() { return 0; }
KZ_PENDING int resetBearingRecords() { return 0; }
// Here the 0 is an answer and not a status: the caller is told that no anchor is needed, and
// anchorBodyLength() below likewise gives a length of 0.0.
KZ_PENDING int anchorNeededFlag() { return 0; }
KZ_PENDING double anchorBodyLength() { return 0; }
KZ_PENDING int runLimitStatePass() { return 0; }
KZ_PENDING int computeBackFillResistance() { return 0; }
KZ_PENDING int computeFillPressure() { return 0; }
KZ_PENDING int writeFillPullOutCheckFile() { return 0; }
KZ_PENDING int writeFillPullOutPages() { return 0; }
KZ_PENDING int writeBackFillPages() { return 0; }
KZ_PENDING int writeFormworkPages() { return 0; }
KZ_PENDING int resetBackFillResults() { return 0; }
KZ_PENDING int resetFillPressure() { return 0; }
KZ_PENDING int writeResultFile() { return 0; }
KZ_PENDING int writeEccentricLoadResults() { return 0; }
KZ_PENDING int writeResultSummary(int) { return 0; }
KZ_PENDING int writeResultTablePage(int) { return 0; }
KZ_PENDING int writeDeepMixingExport() { return 0; }
KZ_PENDING int writeInputCheckList() { return 0; }
KZ_PENDING int writeInputConditionsPage() { return 0; }

// Until the trials are built they report -2 ("not available in this build"); the driver
// tells the user and ends the run as cancelled.
KZ_PENDING int runTsunamiTrial() { return kTrialNotAvailable; }
// Both trials return the named constant and not the 0 of the steps above, so that a trial that did
// not run can be told from a step that simply ended.
KZ_PENDING int runTideLevelTrial() { return kTrialNotAvailable; }
// The empty braces build an empty string, so a caller can append the note without testing for it.
KZ_PENDING std::string tideTrialEndNote() { return {}; }

}  // namespace engine
