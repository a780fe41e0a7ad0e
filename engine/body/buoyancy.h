// The buoyancy step: for each of the 24 load cases the kind of buoyancy that acts on the
// wall, the buoyancy element lists these kinds need (the block-kind routines in buoyancy
// mode, with a water level or a cutting line), and the buoyancy above every check point.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/body/elements.h"
#include "engine/core/condition_data.h"

namespace engine {

// Kinds of buoyancy of a load case.
enum BuoyancyKind : int {
    kBuoyancyNone = -1,              // case not examined, or its entered buoyancy switch is invalid
    kBuoyancyTideLevel = 1,          // water at the tide level (design value per factor column)
    kBuoyancyNoneTsunamiLab = 2,     // tsunami by 水工研提案式: none
    kBuoyancyNoneEntered = 3,        // entered intensities, switch 2: none
    kBuoyancyWholeTsunami = 4,       // tsunami by 静水圧差式: whole section, no uplift
    kBuoyancyWholeEntered = 5,       // entered intensities, switch 1: whole section
    kBuoyancyWholeRockSeated = 6,    // rock-seated, overtopped or overflowed: whole section
    kBuoyancyRockSeatedWave = 7,     // rock-seated, waves not overtopping: below the dividing line
    kBuoyancyRockSeatedTsunami = 8,  // rock-seated, tsunami not overflowing: below the dividing line
    kBuoyancyTsunamiPush = 9,        // tide level + push-wave height
    kBuoyancyTsunamiPull = 10,       // tide level + pull-wave height
};

// [tide][action: 0 wave, 1 level-1 earthquake, 2 tsunami][direction].
using BuoyancyKindTableType =
    std::array<std::array<std::array<int, kDirectionCount>, kActionCount>, kTideCount>;
extern BuoyancyKindTableType BuoyancyKindTable;

// What the buoyancy step reads of the wave and tsunami pressure steps, per tide level.
// The pressure steps write them; until they have run the values are those before the
// wave-pressure step (flags 0, heights 0).
struct WaveResultsForBuoyancy {
    std::array<int, kTideCount> overtopping{};           // wave-crest case: 1 the wave overtops
    std::array<double, kTideCount> frontWaveActionHeight{};   // m
    std::array<int, kTideCount> tsunamiNoOverflow{};     // 1 the tsunami does not overflow
    std::array<double, kTideCount> frontTsunamiActionHeight{};  // m
};
extern WaveResultsForBuoyancy waveResultsForBuoyancy;

// A tsunami case whose entered buoyancy switch lies outside 0-2.
struct InvalidBuoyancySwitch {
    int tide = 0;
    int direction = 0;
    int value = 0;
};

// Fills BuoyancyKindTable from the condition data, RockSeatedSwitch and the wave results;
// returns the cases left without buoyancy because of an invalid entered switch.
std::vector<InvalidBuoyancySwitch> decideBuoyancyKinds();

// The step of the calculation chain. Returns 0.
int computeBuoyancy();

// Calls the buoyancy routine of every block that belongs to a check point, in drawing
// order: `level` is the water level of the non-polygon blocks, (x1, y1)-(x2, y2) the
// cutting line of the polygon blocks and of the caisson's submersion test. Returns 0.
int computeBuoyancyElements(double level, ElementList& list, double x1, double y1, double x2,
                            double y2);

// Fills the buoyancy groups of the check-point loads (no partial factors: the level factor
// is already in the water level). `stillWater` false leaves the groups of the tide-level
// lists and of the whole section as they stand.
void computeCheckPointBuoyancy(bool stillWater = true);

// Forgets the buoyancy kept for reuse over the steps of a trial (see StepReuse), and puts
// back what a step borrowed of it.
void clearKeptBuoyancy();
void returnBorrowedBuoyancy();

// levelFactorDiffers of every tide level and factor column.
void setLevelFactorFlags();

}  // namespace engine
