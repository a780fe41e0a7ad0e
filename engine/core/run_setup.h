// Run set-up: switch files, page-number table, KENTOH, wall bottom, check-point levels,
// caisson in use and its cut ranges, the safety-factor override, the active cases and the
// per-pass reset, and the outline range and points of a block.
#pragma once
#include <string>
#include <utility>

namespace engine {

// Empties the 20 library shapes.
void clearBlockShapes();
// Reads KESON, URAGOMEZ.DAT, SETGOUDA.DAT, MARUME.DAT, SETSHOSANM.DAT and PDT_NO.DAT of the
// program folder (each optional) into the switch values and PageNumberTable.
void readSwitchFiles();
void readPageNumberTable();
// Sets CheckPointLabelPrefix to "Sec." and writes KENTOH.
void writeCheckPointLabelFile();
void findWallBottomLevel();
// First and end (not included) index of the outline points of a block by its kind.
std::pair<int, int> blockOutlineRange(int slot);
// One outline point (m); kinds 2, 3 and 9 rounded to 0.001.
std::pair<double, double> blockOutlinePoint(int slot, int index);
// Stops the run (status -1) when the data set has no check point or a check point lies
// below the wall bottom.
void checkCheckPointLevels();
// Sets CaissonInUse, caissonSlot and CaissonCutRange.
void findCaissonInUse();
// Under the safety-factor method: factor column 0 of the 16 rows and forceFactors[0] of
// every other-force row set to 1.0.
void applySafetyFactorOverride();
void deriveActiveCases();
void resetRunState();
// Copies the tide names into TideLabel.
void copyTideLabels();
// Per tide the label with its level ("%+7.3f"), cut to 32 bytes, into TideLevelLabel.
void buildTideLabels();

}  // namespace engine
