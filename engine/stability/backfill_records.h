// The back-fill resistance of a calculation pass: per load case (tide x 6 + action x 2 +
// direction) a flag and, per check point, one BackFillResult. The back-fill step fills
// them; the bottom reaction, the back-fill pages, the external-force table and the result
// files read them. Records of cases without a result keep their cleared values.
//
// Units: lengths and levels m, unit weights kN/m3, forces kN/m, moments kN·m/m, angles in
// degrees unless the field says radians.
#pragma once
#include <array>

#include "engine/core/condition_data.h"
#include "engine/core/growing_table.h"

namespace engine {

inline constexpr int kBackFillPoints = 15;

// resultKind values.
enum BackFillResultKind : int {
    kBackFillNone = 0,
    kBackFillFishingPort = 1,     // fishing-port earth pressure
    kBackFillTrialWedge = 2,      // trial wedge
    kBackFillBlocks = 3,          // concrete blocks
    kBackFillByCoefficient = 4,   // rubble or blocks by a coefficient
    kBackFillBerm = 5,            // harbour-side reinforcement (2018 method)
};

struct BackFillResult {
    int resultKind = 0;
    double planeTangent = 0;          // trial wedge: tan theta of the minimum; fishing port: tan zeta
    double fillHeight = 0;            // h1 (fishing port: h used; berm: crest level - check level)
    double moundThickness = 0;        // h2
    double heightAboveWaterFP = 0;    // fishing port, converted: part of h1 above the tide
    double heightBelowWaterFP = 0;    // fishing port, converted: part below the tide
    int heightConverted = 0;          // fishing port: 1 when h was converted by gamma/gamma'
    double bottomWidth = 0;           // d1
    double crestWidth = 0;            // d2
    double moundWidth = 0;            // d3
    double exitDistance = 0;          // d4
    double crestExitDistance = 0;     // d5
    double fullWedgePressure = 0;     // fishing port: P
    double earthPressure = 0;         // fishing port: P'
    double resistance = 0;            // R after the upper limit
    double resistanceLever = 0;       // fishing port: lever of R
    double resistanceMoment = 0;      // fishing port: Rm
    double unitWeight = 0;            // gamma
    double submergedUnitWeight = 0;   // gamma'
    int wedgeCase = 0;                // wedge code / crest flag / full-wedge flag
    int verticalComponentUsed = 0;    // fishing port, active side
    double verticalComponent = 0;     // Rv
    double verticalLever = 0;
    double verticalMoment = 0;        // Rvm
    double criticalAngle = 0;         // theta of the minimum trial
    double wedgeArea = 0;             // m2
    double wedgeWeight = 0;           // Ws
    double frictionAngle = 0;         // trial wedge: atan mu2; fishing port: phi
    double blockCount = 0;            // blocks: n
    double blockWidth = 0;            // blocks: b
    double blockHeight = 0;           // blocks: h
    double blockFriction = 0;         // blocks: mu2
    int rubbleOrBlocks = 0;           // by coefficient: 0 rubble, 1 blocks
    double waveHeightC = 0;           // by coefficient: H
    double waterDepthC = 0;           // by coefficient: h
    double resistanceCoefficient = 0; // by coefficient: c
    int ratioClamped = 0;             // by coefficient: 1 when 0.5 was used for H/h
    double heightDepthRatio = 0;      // by coefficient: H/h
    double waterLevelWidth = 0;       // split wedge: d6
    double waterLevelDistance = 0;    // split wedge: d7
    double aboveWaterHeight = 0;      // split wedge
    double belowWaterHeight = 0;      // split wedge
    double exitHeight = 0;            // split wedge: h5
    double levelAboveWater = 0;       // split wedge: H'
    double wallFrictionAngle = 0;     // fishing port: delta, negative on the passive side
    double wedgeAngleTerm = 0;        // fishing port: X
    double seismicAngle = 0;          // fishing port: theta' (radians)
    double earthPressureCoefficient = 0;   // fishing port: K
    double appliedUnitWeight = 0;     // fishing port: gamma used in P
    double sumVertical = 0;
    double sumVerticalFactored = 0;   // 2007 check
    double sumHorizontal = 0;
    double sumHorizontalFactored = 0; // 2007 check
    double frictionCoefficient = 0;   // mu of the check point
    double frictionFactorBF = 1.0;    // gamma_f
    double designFriction = 0;        // fd
    double resistanceFactor = 1.0;    // gamma_r
    double designResistance = 0;      // Rd = gamma_r R
    double capacity = 0;
    double actionFactor = 1.2;        // gamma_a
    double action = 0;
    double slidingSafetyFactor = 0;   // Fs
    double capacityRatio = 0;
    int slidingVerdictBF = 0;
    int capacityVerdict = 0;
    double requiredSlidingFactor = 0;
    double requiredRatio = 0;
    double sumVerticalMoment = 0;     // fishing port
    double sumHorizontalMoment = 0;   // fishing port
    double overturningSafetyFactor = 0;   // fishing port: Fo
    double overturningRatioReserved = 0;
    int overturningVerdictBF = 0;
    int overturningVerdictReserved = 0;
    double requiredOverturningFactor = 0;
    double requiredOverturningReserved = 0;
    int limitApplied = 0;             // 1 when R was cut by the upper limit
    double resistanceBeforeLimit = 0;
    double momentBeforeLimit = 0;     // fishing port
    double h30SumVertical = 0;
    double h30SumHorizontal = 0;
    int bermKind = 0;                 // 0 rubble, 1 blocks
    double h30Resistance = 0;         // R, or PH2max
    double h30FrictionForce = 0;      // PV
    double h30Friction = 0;           // f
    double h30ResistanceFactor = 1.0; // gamma_R
    double h30LoadFactor = 1.0;       // gamma_S
    double h30AdjustmentFactor = 1.0; // m
    double h30DesignResistance = 0;   // Rd
    double h30DesignLoad = 0;         // Sd
    double h30Ratio = 0;              // m Sd / Rd
    int h30Verdict = 0;
};

struct BackFillCase {
    int caseFlag = 0;   // 1 when a check point of the active case went through a back-fill routine
    GrowingTable<BackFillResult, kBackFillPoints> points;   // a point not written reads cleared
};

// The run's table, 24 cases.
extern std::array<BackFillCase, kCaseCount> backFillCases;

// Every field 0, except gamma_f, gamma_r, gamma_R, gamma_S, m = 1.0 and gamma_a = 1.2.
inline void clearBackFillResult(BackFillResult& r) { r = BackFillResult{}; }

inline const BackFillResult& backFillResult(int caseIndex, int checkPoint) {
    const BackFillCase& c = backFillCases[static_cast<std::size_t>(caseIndex)];
    return c.points[static_cast<std::size_t>(checkPoint)];
}

}  // namespace engine
