// The engine's copy of the design conditions for one run: method, factors, tide levels,
// load cases, report titles and the switches that steer the calculation. Filled once by
// the condition-file reader (condition_reader.h), read by every step.
#pragma once
#include <array>
#include <string>

namespace engine {

// Capacities of the engine's text fields, in CP932 bytes including the terminating zero of
// the fixed buffers the engine's texts come from; a text is kept to capacity - 1 bytes.
inline constexpr int kDataTitleBytes = 280;
inline constexpr int kJobNameBytes = 64;        // at most 60 bytes used
inline constexpr int kJobNameWidth = 60;
inline constexpr int kTideNameBytes = 16;
inline constexpr int kCaseTitleBytes = 128;     // at most 60 bytes used
inline constexpr int kCaseTitleWidth = 60;

inline constexpr int kTideCount = 4;
inline constexpr int kActionCount = 3;          // 0 wave, 1 level-1 earthquake, 2 tsunami
inline constexpr int kDirectionCount = 2;
inline constexpr int kCaseCount = 24;           // tide * 6 + action * 2 + direction
inline constexpr int kFactorRows = 16;
inline constexpr int kFactorColumns = 13;

inline constexpr int caseIndex(int tide, int action, int direction) {
    return tide * 6 + action * 2 + direction;
}

// Partial factors of the 2007 standard. Column 0 is the characteristic value; column
// 1 + 4 * action + k the factor of that action for k = 0 sliding, 1 overturning, 2 mean
// value, 3 bearing capacity. Rows: 0 friction, 1 horizontal wave force, 2 vertical wave
// force, 3 uplift, 4-7 tide levels, 8 reinforced concrete, 9 plain concrete, 10 filling
// sand, 11 other self weight, 12 seismic coefficient, 13 dynamic water pressure,
// 14 structural analysis factor, 15 sliding resistance.
struct H19PartialFactorTable {
    double h19Factors[kFactorRows][kFactorColumns] = {};
    // Bishop bearing check: 0 surcharge, 1 slice weight, 2 tan phi, 3 cohesion,
    // 4 structural analysis factor, 5 resistance on sandy ground, 6 on clayey ground.
    double bishopFactors[7][3] = {};
    double backFillSlidingResistanceFactor = 0;
    double backFillAnalysisFactor = 0;
    double pullOutAnalysisFactor = 0;
};

// One factor set of the 2018 standard.
struct H30Factors {
    double gammaR = 0;   // resistance factor
    double gammaS = 0;   // load factor
    double m = 0;        // adjustment factor
};

struct H30PartialFactorTable {
    H30Factors h30StabilityFactors[kActionCount][2] = {};   // [action][0 sliding, 1 overturning]
    H30Factors h30PullOutFactors[kActionCount] = {};
    H30Factors h30BermFactors[kActionCount][2] = {};        // [action][0 sliding, 1 overturning]
    double h30BearingAdjustment[kActionCount][2] = {};      // [action][0 sandy, 1 clayey]
    H30Factors h30BearingFactors[kActionCount] = {};
};

struct AnchorConditions {
    int anchorCheck = 0;              // 1 the wall is checked with anchors
    int anchorKind = 0;               // 0 tie-rod (TIBULANK.DAT), 1 EHD (EHDANK.DAT)
    double anchorAngle = 0;           // inclination (degrees)
    double anchorX = 0, anchorY = 0;  // position (m)
    double anchorSpacing = 0;         // spacing L (m)
    double bondStress[kActionCount] = {};   // allowable bond stress (N/mm2)
    double frictionResistance = 0;    // (N/mm2)
    double drillDiameter = 0;         // (mm); 0 takes the catalogue value
    double anchorSafetyFactors[kActionCount] = {};
    double designTension[kActionCount] = {};   // (kN/m)
    double lengthRoundingUnit = 0;
    double minimumAnchorLength = 0;
    double anchorLengthAddition = 0;
    int upliftConsidered = 0;
    double anchorUpliftLevel = 0;
    int tensionMode = 0;
    int tensionCheckPoints[15] = {};
    double allowableLoadSafetyFactors[kActionCount] = {};
    double ehdYieldFactors[kActionCount] = {};
    double anchorResistanceFactors[kActionCount] = {};
    double anchorLoadFactors[kActionCount] = {};
    double anchorAdjustmentFactors[kActionCount] = {};
    int anchorHorizontalForceMode = 0;  // 0 load, 1 resistance
    int anchorMomentMode = 0;           // 0 overturning, 1 resisting
};

// Harbour-side berm (2018 standard).
struct BermConditions {
    int bermCheck = 0;
    int bermKind = 0;          // 0 rubble, otherwise blocks
    int bermPerTide = 0;
    double bermCrownWidth = 0, bermCrownLevel = 0, bermSlope = 0, bermWallFriction = 0,
           bermLoadShare = 0;
    double bermMaxResistance[kTideCount][15] = {};   // PH2max (kN/m)
    double bermFriction[kTideCount][15] = {};        // PV (kN/m)
};

struct PullOutLoad {
    double top = 0, bottom = 0;
    double unitWeightAbove = 0, unitWeightBelow = 0;
};

struct ConditionData : H19PartialFactorTable, H30PartialFactorTable, AnchorConditions,
                       BermConditions {
    // Identification and method
    int dataVersion = 0;
    std::string dataTitle;               // UTF-8
    std::string jobName;                 // cut to 60 CP932 bytes
    int designStandard = 0;              // 1 port, 2 fishing port
    int calculationMethod = 0;           // 0 safety factors, 1 H19 partial factors, 2 H30
    int eccentricOverturningCheck = 0;

    // Tide levels and load cases
    std::array<std::string, kTideCount> tideNames;
    double tideLevels[kTideCount] = {};
    int tideInUse[kTideCount] = {};          // 1 used, 2 not
    int activeCases[kTideCount][6] = {};     // ActiveCaseTable: 1 checked, 2 not
    double seawaterUnitWeight = 0;
    double designSeismicCoefficient = 0;

    // Safety factors of the safety-factor method [row][action]; rows: 0 sliding,
    // 1 overturning, 2-5 bearing (sandy, clayey, SCP sand, SCP clay), 6 allowable toe
    // pressure, 7 eccentric inclined load, 8 sliding with back fill, 9 overturning with
    // back fill, 10 overturning at the cellular pull-out.
    double safetyFactors[11][kActionCount] = {};
    int eccentricityLimitChoice[kActionCount] = {};

    // Wave-pressure settings
    int pressureTopMode = 0;
    double pressureTopLevel = 0;
    int pressureBottomMode = 0;
    double pressureBottomLevel = 0;
    int backPressureTopMode = 0;
    double backPressureTopLevel = 0;
    int backPressureBottomMode = 0;
    double backPressureBottomLevel = 0;
    int pressureReductionMode = 0;
    double pressureReductionRate = 0, pressureReductionTop = 0, pressureReductionBottom = 0;
    int dynamicPressureBaseMode = 0;
    double dynamicPressureBaseFront = 0, dynamicPressureBaseBack = 0;
    int fishingUpliftMode = 0;
    int upliftMode = 0;
    int partialBreakingUpliftMode = 0;
    int upliftAboveTideMode = 0;
    double upliftAboveTideHeight = 0;
    int overtoppingDMode = 0;
    int dLowerLimitMode = 0;
    int upliftReductionMode = 0;
    double upliftReductionFactor = 0;
    int upliftReductionTarget = 0;

    // Bearing-capacity and reaction settings
    int negativeEccentricityReaction = 0;
    int negativeEccentricitySpread = 0;
    int backSpreadAngleMode = 0;
    int secondLayerReactionMode = 0;
    int reactionWidthMode = 0;
    double reactionWidth = 0;
    int bishopSmallInclination = 0;

    // Back-fill settings
    int fishingBackFillInBearing = 0;
    int fishingBackFillSplitMode = 0;
    int fishingBackFillVertical = 0;
    int backFillResistanceLimit = 0;
    int h19BackFillSplitMode = 0;

    // Cellular pull-out settings
    int pullOutCheck = 0;
    double pullOutEarthPressureCoefficient = 0, pullOutFrictionCoefficient = 0,
           pullOutSurcharge = 0;
    int pullOutLoadCount = 0;                // 0 to 3
    PullOutLoad pullOutLoads[3] = {};

    // Wall and buoyancy settings
    int arbitraryBlockSplitDirection = 0;
    int caissonBuoyancyMethod = 0;
    int caissonCutMode = 0;
    double caissonCutReactionX[2] = {};      // harbour outside, inside
    double caissonCutUpliftX[2] = {};
    int HatchingSwitch = 0;
    int frictionDigits = 0;

    // Report settings
    int checkPointNotation = 0;
    int RoundingRuleSwitch = 0;
    int summaryFigureSwitch = 0;
    int summaryTableSwitch = 0;
    int limitStateMode = 0;
    int headingOrder = 0;
    int headingPrint = 0;
    // CaseTitleTable [action][column]: 0 state name (safety factors), 1 state name (partial
    // factors), 2 copy of 1, 3 second state name (safety factors), 4 second state name
    // (partial factors), 5 copy of 4, 6 direction harbour outside to inside, 7 inside to
    // outside, 8 and 9 the second direction names.
    std::array<std::array<std::string, 10>, kActionCount> caseTitles;
};

}  // namespace engine
