/*
 * Defines the data that the engine's steps share as globals, and puts it back to its starting
 * state. The steps read and write these objects directly, so a value stays until something
 * overwrites it or resetEngineData() runs. Every global defined here has its counterpart in that
 * function; a new one needs a line there too, or it would carry its value over a reset.
 */
#include "engine/core/engine_data.h"

#include <memory>
#include <new>

namespace engine {

ConditionData condition;
BlockTable blockTable;
SparseTable<BlockShape, kBlockShapes> blockShapes;
int blockShapeCount = 0;
std::array<CheckPointRecord, kCheckPoints> checkPoints;
int checkPointCount = 0;
std::array<GroundSection, kGroundSections> groundSections;
int groundSectionCount = 0;
OtherForceTable otherForces;
LimitStateForceTable limitStateForces;
TrialForceTable trialForces;
DimensionPointTable dimensionPoints;

WaveConditions waveConditions;
TsunamiConditions tsunamiConditions;
LimitStateWaveConditions limitStateWaves;
PressureIntensityTable pressureIntensities;
WaterLevelTrialSettings waterLevelTrial;
WaterLevelHistory waterLevelHistory;
WaveForceTrialSettings waveForceTrial;

AnchorProductTable anchorProducts;
HatchColourTable hatchColours;

GrowingTable<SectionPolygon, 20> SectionOutlineTable;
GrowingTable<SectionPolygon, 20> ShapeOutlineTable;
GrowingTable<SectionPolygon, kFillPieces> FillPieceTable;

int RunMode = 0;
RunStampValues RunStamp;
int PassKind = 0;
std::array<std::string, 4> TideLabel;
double WorkingPressureTopLevel = 0;
int LambdaZeroFound = 0;
std::array<int, 4> LambdaZeroByTide{};
int NegativeReactionFound = 0;
int EccentricPosition = 0;
// Starting values other than zero or empty, such as this 1, the -1 of caissonSlot and the label
// texts, are written again in resetEngineData(); change both places together.
int cornerHaunchSwitch = 1;
int BackFillLayoutSwitch = 0;
int GodaDepthSwitch = 0;
int RoundingWideningSwitch = 0;
std::string CheckRatioLabel = "作用耐力比";
// All zeros at program start; the numbering 0, 1, 2 and so on comes only from resetEngineData().
std::array<int, kPageNumbers> PageNumberTable{};
std::string CheckPointLabelPrefix = "Sec.";
double WallBottomLevel = 999.999;
int CaissonInUse = 0;
int caissonSlot = -1;
CaissonCutRangeValues CaissonCutRange;
ActiveActionFlags ActiveActions;
int DirectionsUsed = 0;
std::array<int, 4> DirectionsUsedByTide{};
int RockSeatedSwitch = 0;
std::array<std::string, 4> TideLevelLabel;
std::array<DesignWaveValues, 4> DesignWaveByTide{};

namespace {
// A table is reset in place to the value of a fresh one (as new T() makes it), with no
// temporary copy: a large table would otherwise take as much memory again for a moment.
template <class T>
void resetValue(T& target) {
    // The object is destroyed and built again at the same address, so references to the global
    // itself stay usable, but pointers into storage the old value owned do not. The parentheses in
    // T() matter: they zero plain members that have no initializer of their own. The constructor
    // must not throw, as the global would then be left destroyed.
    std::destroy_at(&target);
    ::new (static_cast<void*>(&target)) T();
}
}  // namespace

void resetEngineData() {
    resetValue(condition);
    resetValue(blockTable);
    resetValue(blockShapes);
    // The counts are separate from their tables and have to go back to 0 with them.
    blockShapeCount = 0;
    resetValue(checkPoints);
    checkPointCount = 0;
    resetValue(groundSections);
    groundSectionCount = 0;
    resetValue(otherForces);
    resetValue(limitStateForces);
    resetValue(trialForces);
    resetValue(dimensionPoints);
    resetValue(waveConditions);
    resetValue(tsunamiConditions);
    resetValue(limitStateWaves);
    resetValue(pressureIntensities);
    resetValue(waterLevelTrial);
    waterLevelHistory = WaterLevelHistory{};
    resetValue(waveForceTrial);
    anchorProducts = AnchorProductTable{};
    hatchColours = HatchColourTable{};
    SectionOutlineTable.clear();
    ShapeOutlineTable.clear();
    FillPieceTable.clear();

    RunMode = 0;
    RunStamp = RunStampValues{};
    PassKind = 0;
    TideLabel = {};
    WorkingPressureTopLevel = 0;
    LambdaZeroFound = 0;
    LambdaZeroByTide = {};
    NegativeReactionFound = 0;
    EccentricPosition = 0;
    cornerHaunchSwitch = 1;
    BackFillLayoutSwitch = 0;
    GodaDepthSwitch = 0;
    RoundingWideningSwitch = 0;
    CheckRatioLabel = "作用耐力比";
    // Each entry gets its own index, so entry 3 holds 3; clearing the table to zeros would not do
    // the same.
    for (int k = 0; k < kPageNumbers; ++k) PageNumberTable[static_cast<std::size_t>(k)] = k;
    CheckPointLabelPrefix = "Sec.";
    WallBottomLevel = 999.999;
    CaissonInUse = 0;
    caissonSlot = -1;
    CaissonCutRange = CaissonCutRangeValues{};
    ActiveActions = ActiveActionFlags{};
    DirectionsUsed = 0;
    DirectionsUsedByTide = {};
    RockSeatedSwitch = 0;
    TideLevelLabel = {};
    DesignWaveByTide = {};
}

}  // namespace engine
