// The records of the caisson floating-stability examination: the inputs that the dialog
// hands to a calculation, the result rows it gets back, the stability figures of one
// calculation that the page writers print, and the grouping of rooms of equal size that
// the stabiliser layers and the free water surface of seawater in the rooms use.
//
// Lengths m, unit weights kN/m3, weights kN, second moments m4. Across the section x runs
// landwards from the sea-side edge of the caisson's footprint, y upwards from its bottom.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/data_rounding.h"

namespace design {

// Entries of FloatingStabilityInputs::inputValues.
enum FloatingInput : int {
    kInBallastThickness = 0,
    kInBallastUnitWeight = 1,
    kInStabiliser1Thickness = 2,
    kInStabiliser1UnitWeight = 3,
    kInCentreTolerance = 4,   // allowed distance between Gx and Cx
    kInCalculationPitch = 5,  // step of the thickness searches
    kInMatThickness = 6,      // friction-increasing mat under the bottom
    kInMatUnitWeight = 7,
    kInStabiliser2Thickness = 8,
    kInStabiliser2UnitWeight = 9,
    kInFreeboardAllowable = 10,
    kInClearanceAllowable = 11,  // clearance above the mound at placing
    kInMoundDepth = 12,          // water depth over the mound at placing
    kInLoadWeight = 13,          // the arbitrary load (kN)
    kInLoadX = 14,               // its centre across
    kInLoadY = 15,               // its centre above the caisson bottom
};
inline constexpr std::size_t kFloatingInputCount = 16;

// Entries of FloatingStabilityInputs::inputNames.
enum FloatingName : int { kNameBallast = 0, kNameStabiliser1 = 1, kNameStabiliser2 = 2, kNameLoad = 3 };

// Entries of a result row.
enum FloatingResultEntry : int {
    kResMetacentricHeight = 0,  // GM
    kResGmCriterion = 1,        // 0.05 x draft
    kResDraft = 2,
    kResGx = 3,
    kResGy = 4,
    kResCx = 5,
    kResCy = 6,
    kResBallastThickness = 7,
    kResStabiliser1Thickness = 8,
    kResStabiliser2Thickness = 9,
    kResFreeboard = 10,
    kResPlacingClearance = 11,
};
using FloatingStabilityResult = std::array<double, 12>;

// calculationStatus. kFloatingNoResult: the calculation could not be made (it told the
// user why in a box); neither result row holds values and the dialog shows "----".
enum FloatingStatus : int16_t {
    kFloatingNoResult = -1,
    kFloatingStableBefore = 0,      // centred: stable before loading, resultBefore only
    kFloatingStabiliserLoaded = 1,  // centred: both rows
    kFloatingOffCentre = 2,         // off-centre: resultAfter only
};

// The record handed to a calculation. The open page file of the dialog does not travel in
// it: the page writer that the dialog hands to the calculation holds it.
struct FloatingStabilityInputs {
    int16_t caissonSlot = 0;  // BlockTable slot of the caisson
    std::array<double, kFloatingInputCount> inputValues{};
    std::array<std::string, 4> inputNames{};
    FloatingStabilityResult resultAfter{};   // after stabiliser is loaded; off-centre: the only row
    FloatingStabilityResult resultBefore{};  // before loading; centred calculation only
    int16_t matUnderFootingSwitch = 0;       // 1: the mat under the footings counts for draft and buoyancy
    int16_t calculationStatus = 0;           // FloatingStatus, set by the calculation
    int16_t seawaterSwitch = 0;              // 1: seawater let into the rooms is examined
};

// One group of like rooms with a free water surface.
struct FreeSurfaceGroup {
    double groupWidth = 0;           // room width across
    double groupLength = 0;          // room length along
    double groupDistanceAcross = 0;  // centred calculation only
    double groupDistanceAlong = 0;   // centred calculation only
    int16_t groupPieces = 0;         // rooms of the group
    double groupOwnInertia = 0;      // io of one room (centred only)
    double groupDistance = 0;        // e (centred only)
    double groupParallelTerm = 0;    // e^2 A (centred only)
    double groupInertia = 0;         // i of the group
};

// Room groups: at most 10 distinct sizes across times 10 along.
inline constexpr std::size_t kFreeSurfaceGroupCapacity = kRoomsMax * kRoomsMax;

// The stability figures of one calculation, read by the page writers.
struct FloatingStabilityRecord {
    double waterplaneInertia = 0;  // I used for GM (less freeSurfaceInertia with seawater)
    double displacedVolume = 0;    // V
    double draft = 0;              // d
    double buoyancyCentreY = 0;    // Cy
    double gravityCentreY = 0;     // Gy
    double metacentricHeight = 0;  // GM = I / V - (Gy - Cy)
    double gmCriterion = 0;        // 0.05 d
    double freeboard = 0;          // H + mat thickness - d
    double freeboardAllowable = 0;
    double placingClearance = 0;  // mound depth - d
    double placingClearanceAllowable = 0;
    double moundDepth = 0;
    int16_t freeSurfaceApplied = 0;
    double freeSurfaceInertia = 0;
    int16_t freeSurfaceGroupCount = 0;
    std::array<FreeSurfaceGroup, kFreeSurfaceGroupCapacity> freeSurfaceGroups{};
};

// The rounding of every derived value of the examination: roundValueToStep(v, 0.001,
// mode 0) under the data set's rounding switches.
double roundThousandth(double value, const RoundingSwitches& sw);

// ---- Rooms of equal size ----------------------------------------------------------------

// Distinct values in the order of their first appearance, each with its count.
struct ValueGroups {
    std::vector<double> values;
    std::vector<int16_t> counts;
};

// Every (a, b) pair of two group lists with the product of their counts.
struct CombinedGroups {
    std::vector<double> valuesA;
    std::vector<double> valuesB;
    std::vector<int16_t> counts;
};

// Distinct (value, distance) kinds, each with its count.
struct PairGroups {
    std::vector<double> values;
    std::vector<double> distances;
    std::vector<int16_t> counts;
};

struct CombinedPairGroups {
    std::vector<double> valuesA;
    std::vector<double> valuesB;
    std::vector<double> distancesA;
    std::vector<double> distancesB;
    std::vector<int16_t> counts;
};

// A value joins the first group whose value equals it exactly, else opens a new group.
ValueGroups groupEqualValues(std::span<const double> values);
// For each group of list B (outer) and each group of list A (inner): (a, b, countA x countB).
CombinedGroups combineGroups(const ValueGroups& listA, const ValueGroups& listB);
// A pair joins a kind when both its value and its distance lie within 0.0001 of the kind's.
PairGroups groupEqualPairs(std::span<const double> values, std::span<const double> distances);
// As combineGroups, for (value, distance) kinds.
CombinedPairGroups combinePairGroups(const PairGroups& listA, const PairGroups& listB);

}  // namespace design
