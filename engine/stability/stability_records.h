// The stability result of a calculation pass: per load case (tide x 6 + action x 2 +
// direction) and check point the forces and moments that enter the sliding and overturning
// checks, in five value columns (0 characteristic, 1 sliding, 2 overturning, 3 mean value,
// 4 bearing capacity), the safety factors or ratios with their verdicts, the 2018-standard
// ratios and the eccentric inclined load of the case.
//
// Units: forces kN/m, moments kN·m/m, lengths m, pressures kN/m2. Vertical forces are
// positive downward, horizontal forces positive in the direction of the case's action.
//
// The table holds 24 records; each record's check-point rows are sized to the run's
// check-point count when the table is reset. Records of cases that are not active stay
// zero: a zero verdict there is not a pass, readers test ActiveCaseTable first.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/condition_data.h"

namespace engine {

inline constexpr int kValueColumns = 5;
enum ValueColumn : int {
    kCharacteristic = 0,
    kSliding = 1,
    kOverturning = 2,
    kMean = 3,
    kBearing = 4,
};

using ColumnValues = std::array<double, kValueColumns>;
using ColumnCodes = std::array<int, kValueColumns>;

// Verdict codes of the checks.
enum VerdictCode : int {
    kVerdictOk = 0,
    kVerdictOut = 1,
    kVerdictNoAction = 2,
    kVerdictNegativeAction = 3,
    kVerdictNoResistance = 4,         // 2018 ratios only
    kVerdictNegativeResistance = 5,   // 2018 ratios only
};

// Factor column of value column k under action a (0 wave, 1 earthquake, 2 tsunami).
inline constexpr int factorColumn(int k, int action) { return k == 0 ? 0 : k + 4 * action; }

struct CheckPointForces {
    ColumnValues waveH{}, waveHMoment{}, waveV{}, waveVMoment{};
    ColumnValues uplift{}, upliftMoment{};
    ColumnValues weight{}, weightMoment{};
    ColumnValues inertiaH{}, inertiaHMoment{};
    ColumnValues buoyancy{}, buoyancyMoment{};
    ColumnValues dynamicPressure{}, dynamicPressureMoment{};
    ColumnValues otherV{}, otherVMoment{}, otherH{}, otherHMoment{};
    ColumnCodes anchorOn{};
    ColumnValues anchorV{}, anchorH{}, anchorVMoment{}, anchorHMoment{};
    ColumnValues passiveResistance{}, passiveResistanceMoment{};
    ColumnValues sumV{}, sumVMoment{}, sumH{}, sumHMoment{};
    ColumnValues slidingResistance{}, slidingAction{};
    ColumnValues overturningResistance{}, overturningAction{};
};

struct SafetyFactorResult {
    ColumnValues frictionChar{}, frictionFactor{}, frictionDesign{}, structureFactor{};
    ColumnValues requiredSliding{}, requiredOverturning{};
    ColumnValues slidingFactor{};
    ColumnCodes slidingVerdict{};
    ColumnValues overturningFactor{};
    ColumnCodes overturningVerdict{};
    ColumnValues slidingFactorNoAnchor{};
    ColumnCodes slidingVerdictNoAnchor{};
    ColumnValues overturningFactorNoAnchor{};
    ColumnCodes overturningVerdictNoAnchor{};
};

struct H30StabilityResult {
    double friction = 0;
    double resistFactorS = 1, resistFactorO = 1;
    double loadFactorS = 1, loadFactorO = 1;
    double adjustFactorS = 1, adjustFactorO = 1;
    double limitS = 1, limitO = 1;
    double resistanceS = 0, actionS = 0, resistanceO = 0, actionO = 0;
    double ratioS = 0;
    int verdictS = 1;
    double ratioO = 0;
    int verdictO = 1;
    double ratioSNoAnchor = 0;
    int verdictSNoAnchor = 1;
    double ratioONoAnchor = 0;
    int verdictONoAnchor = 1;
    double eccMomentV = 0, eccMomentH = 0, eccForceV = 0;
    double baseWidth = 0, eccentricity = 0, resultantDistance = 0, eccLimit = 0;
    int eccVerdict = 0;   // 0 OK, 1 OUT, 2 not examined
};

// The reaction of the ground under the wall bottom (distribution kinds: 0 trapezoid with
// e > 0, 1 triangle with e > 0, 2 uniform, 3 trapezoid with e < 0, 4 triangle with e < 0).
struct BottomReaction {
    double verticalForce = 0, horizontalForce = 0;
    double resistingMoment = 0, overturningMoment = 0;
    double passiveForce = 0, passiveMoment = 0;
    int hasPassiveResistance = 0;
    double edgePressure1 = 0, edgePressure2 = 0;
    double reactionWidth = 0, baseWidth = 0;
    double resultantPosition = 0, eccentricity = 0;
    double inclinationDeg = 0;
    double resultantEdgeDistance = 0;
    int distributionKind = 0;
    double frontSpreadTilt = 0, backSpreadTilt = 0;           // radians
    double frontSpreadTiltDeg = 0, backSpreadTiltDeg = 0;
    double frontSpreadAngle = 0, backSpreadAngle = 0;         // radians
    int negativeReaction = 0;
    int rawDistributionKind = 0;
    double loadEccentricity = 0, loadHalfWidth = 0;
    double equivalentLoad = 0, equivalentWidth = 0;
};

// The eccentric inclined load by the safety-factor values (computeLoadedWidths).
struct EccentricLoadCase {
    BottomReaction reaction;
    double edgeDistance = 0;        // distance of the resultant from the loaded edge
    double inclination = 0;         // (H - R) / V, rounded down to 0.001
    double load = 0;                // q = (p1 + p2) b' / (4 x)
    double loadWidth = 0;           // 2b'
    double horizontalLessPassive = 0;   // H - R
};

// The eccentric inclined load of the 2007 partial-factor method (mean-value column,
// anchor included).
struct EccentricLoad2007 {
    double momentV = 0, momentH = 0;      // MV', MH' (kN·m/m)
    double meanV = 0, meanH = 0;          // V', H' (kN/m)
    double passive = 0, passiveMoment = 0;   // R, MR
    int hasPassiveResistance = 0;
    double inclination = 0;               // (H' - R) / V' rounded down to 0.001
    double twiceDistance = 0;             // 2x
    double baseWidth = 0;                 // B
    double distance = 0;                  // x
    double rearDistance = 0;              // B - x (set when x >= B/2)
    double loadedWidth = 0;               // 2b'
    int widthRule = 0;                    // 0 2b' = 2x, 1 2(B - x), 2 B
    double load = 0;                      // q = V' / 2b'
    double loadFactor = 0;                // γ (Bishop factor of the action)
    double designLoad = 0;                // qd = γ q
    double designHorizontal = 0;          // Hd
    double waveH = 0, inertiaH = 0, dynamicPressure = 0, otherH = 0, passiveDesign = 0;   // column 4
};

struct StabilityForces {
    std::vector<CheckPointForces> checkPoints;
    std::vector<SafetyFactorResult> safety;
    EccentricLoad2007 eccentric2007;
    EccentricLoadCase eccentricLoad;
    std::vector<H30StabilityResult> h30;
};

// The run's table, 24 records (empty rows until the first reset).
extern std::vector<StabilityForces> stabilityForces;

// The record of a case; the table is sized on first use.
StabilityForces& stabilityCase(int caseIndex);

// 1 when the case's ActiveCaseTable entry is 1.
bool caseActive(int caseIndex);

// The check-point count of the run, limited to 0..15.
int usedCheckPoints();

// "<tide name> 波圧時－波の山" and the like, for boxes that name a case.
std::string caseName(int caseIndex);
// "a点" (or "Sec.1" with the numbered labels), for boxes that name a check point.
std::string checkPointName(int checkPoint);

// Clears the 2018 records of every case (sized to the check-point count).
void resetH30Records();

}  // namespace engine
