// The wave-pressure results of a calculation pass: one record per wave and tsunami case
// ([kind][tide][direction], kind 0 wave, 1 tsunami), each with the formula values, the
// pressure profiles of the front and back faces, the horizontal force pieces and the
// uplift of every check point. The wave-pressure step fills them; every later step reads
// them through ActiveCaseTable (records of inactive cases stay cleared).
//
// Units: levels and lengths m, intensities kN/m2, forces kN/m, moments kN·m/m. Stored
// values are rounded to 0.001 when they are computed unless a field says otherwise.
//
// The tables are sized by need: a profile and a force table hold only the segments and
// pieces in use, up to the capacities below (beyond them the run stops as a fatal input
// error, see pressure_profile.h).
#pragma once
#include <array>
#include <vector>

#include "engine/core/condition_data.h"
#include "engine/core/growing_table.h"

namespace engine {

inline constexpr int kMaxProfileSegments = 20;
inline constexpr int kMaxForcePieces = 20;       // per check point
inline constexpr int kMaxSlopingPieces = 16;     // per check point
inline constexpr int kMaxUpliftParts = 4;
inline constexpr int kResultCheckPoints = 15;
inline constexpr int kPressureKinds = 2;         // 0 wave, 1 tsunami

enum PressureSegmentKind : int {
    kSegmentLinear = 3,    // trapezoid: its force is split into two triangles
    kSegmentUniform = 4,   // rectangle
};

// One straight piece of a pressure distribution, from its top down to its bottom.
struct PressureSegment {
    int segmentKind = kSegmentLinear;
    double topPressure = 0, bottomPressure = 0;   // kN/m2
    double topLevel = 0, bottomLevel = 0;          // m
    double unreducedPressure[2] = {};              // top, bottom before the pressure reduction
    int ownerCheckPoint = -1;                      // check point whose forces take it, -1 none
    int segmentRegion = 0;                         // incomplete cover: region 0, 1 or 2
};

// The pressure on one face, segments listed from the top down.
struct PressureProfile {
    std::vector<PressureSegment> segments;
    int hasRegions = 0;                            // 1 when segmentRegion is meaningful
    int segmentCount() const { return static_cast<int>(segments.size()); }
};

// One force piece: a triangle (kind 3, intensity at its full end) or a rectangle (kind 4).
struct ForcePiece {
    int pieceNumber = 0;       // running number within the record, from 1, front face first
    int pieceKind = 0;
    double piecePressure = 0;  // kN/m2
    double pieceHeight = 0;    // m
    double pieceForce = 0;     // kN/m
    double pieceLever = 0;     // m above the rotation level of the check point
    double pieceMoment = 0;    // kN·m/m
};

// The horizontal force of one check point: its own pieces (between the check plane above
// and its own) and the accumulated totals of everything above its check plane.
struct CheckPointForceTable {
    std::vector<ForcePiece> pieces;
    double totalForce = 0, totalMoment = 0;
    double leverToNext = 0;      // rotation level of this check point minus that of the next
    double transferMoment = 0;   // totalForce × leverToNext
    int pieceCount() const { return static_cast<int>(pieces.size()); }
};

// The uplift under one check plane.
struct CheckPointUplift {
    int hydrostatic = 0;               // 1 hydrostatic d·w; 2 (fishing port) rule met, face kept
    double hydrostaticDepth = 0;       // d (m)
    int widthLimited = 0;              // 1 Tanimoto-Kojima width limit, 2 tsunami sign change
    double unreducedIntensity = 0;     // front-toe intensity before the uplift reduction
    int upliftStatus = 0;              // 0 computed, 1 no intensity, 2 no width, 3 and 4 tsunami
    double frontToeIntensity = 0;
    double rearIntensity = 0;          // tsunami formulas
    double frontEnd[2] = {};           // x, level
    double rearEnd[2] = {};
    double crownFrontIntensity = 0, crownRearIntensity = 0;   // tsunami, at the crest level
    double crownFrontEnd[2] = {}, crownRearEnd[2] = {};
    int partCount = 0;
    double partIntensity[kMaxUpliftParts] = {};
    double partWidth[kMaxUpliftParts] = {};
    double partForce[kMaxUpliftParts] = {};
    double partLever[kMaxUpliftParts] = {};
    double partMoment[kMaxUpliftParts] = {};
    double totalForce = 0, totalMoment = 0;
};

// One piece of the sloping-top partition.
struct SlopingPiece {
    double piecePressure = 0, pieceHeight = 0, pieceForce = 0, pieceLever = 0, pieceMoment = 0;
    int piecePart = 0;         // 0 sloping part, 1 upright part
    int pieceKind = 0;         // 3, 4
};

// The forces of a sloping-top caisson at one check point (wave-crest records only).
struct SlopingTopForces {
    std::vector<SlopingPiece> pieces;   // at most kMaxSlopingPieces
    double partForce[2] = {}, partLever[2] = {}, partMoment[2] = {};
    double slopingForce = 0, uprightForce = 0;
    double slopingHorizontalForce = 0, slopingVerticalForce = 0, uprightForceCopy = 0;
    double slopingLever = 0, slopingVerticalLever = 0, uprightLever = 0;
    double slopingHorizontalMoment = 0, slopingVerticalMoment = 0, uprightMoment = 0;
    double horizontalForce = 0, horizontalMoment = 0, verticalForce = 0, verticalMoment = 0;
    int pieceCount() const { return static_cast<int>(pieces.size()); }
};

// The values of the tsunami formulas (tsunami records).
struct TsunamiPressureValues {
    int formula = 0;
    double crestLevel = 0, backCrestLevel = 0, wallBottom = 0, tideLevel = 0;
    double bottomDepth = 0, crestHeight = 0, backCrestHeight = 0;
    double amplitude = 0, frontFactor = 0, backFactor = 0, frontRise = 0, backRise = 0;
    double alpha = 0;
    int coefficientSwitch = 0;
    double depthHLevel = 0, depthH = 0, amplitudeRatio = 0;
    double lambda = 1.0;
    int alphaRule = 0, lambdaFormula = 0, tsunamiLambdaRule = 0;
    double effectiveCrestHeight = 0, effectiveBackCrestHeight = 0;
    double frontPressure = 0, crestPressure = 0, backPressure = 0, backCrestPressure = 0;
    double upliftPressure = 0, backUplift = 0;
    int crestBelowRise = 0;
};

// The values of the pressure under incomplete cover of wave-absorbing works.
struct IncompleteCoverValues {
    double significantWaveHeight = 0, maxWaveHeight = 0, designWaveHeight = 0, waveLength = 0,
           incidenceAngle = 0;
    double depthH = 0, depthHb = 0, depthHPrime = 0, depthD = 0, negativeDepthD = 0;
    int crestAboveWater = 0;
    double absorberHeight = 0, crestHeight = 0, bandDepth = 0, thirdOfHeight = 0, exposedHeight = 0;
    int dpOption = 0, lambdaOption = 0;
    // Impulsive breaking coefficient: inputs H, h, L, d, BM and results.
    double impulsiveH = 0, impulsiveDepthH = 0, impulsiveWaveLength = 0, impulsiveDepthD = 0,
           impulsiveBermWidth = 0;
    double alphaI = 0, alphaI0 = 0, alphaI1 = 0, delta1 = 0, delta2 = 0, delta11 = 0, delta22 = 0,
           bermWidthRatio = 0, impulsiveDepthRatio = 0, heightToDepthD = 0;
    double absorberRatio = 0, heightRatio = 0;
    double lambda1 = 0, lambda10 = 0, lambda11 = 0, lambda2 = 0;
    int lambda10Rule = 0, lambda11Rule = 0, lambda2Rule = 0;
    double alpha1 = 0, alpha2 = 0, alpha2First = 0, alpha2Second = 0, alpha3 = 0, alphaStar = 0;
    double regionLambda1[3] = {}, regionLambda2[3] = {}, regionEtaStar[3] = {}, regionP1[3] = {},
           regionP2[3] = {}, regionP3[3] = {}, regionPu[3] = {};
    double regionLevel[4] = {};
};

// A value-initialised record is the cleared state: zeros, the tsunami λ of 1.0, empty
// profiles and force tables.
struct WavePressureResult {
    // Wave-formula values (tsunami records leave them at zero).
    int formulaCode = 0;               // 1 Tanimoto-Kojima, 0 every other formula
    double designWaveHeight = 0, waveLength = 0;
    double depthH = 0, depthHb = 0, depthHPrime = 0, depthD = 0;   // not rounded
    double etaStar = 0, alpha1 = 0, alpha2 = 0, alpha3 = 0;
    double p1 = 0, p2 = 0, p3 = 0, pu = 0;
    double troughPressure = 0;
    double alphaI = 0, alphaI0 = 0, alphaI1 = 0, delta1 = 0, delta2 = 0, delta11 = 0, delta22 = 0;
    double alphaStar = 0, bermWidthRatio = 0, impulsiveDepthRatio = 0, heightToDepthD = 0;
    double alpha2First = 0, alpha2Second = 0;
    double impulsiveDepthH = 0, impulsiveWaveLength = 0, impulsiveDepthD = 0;
    double lambda1 = 0, lambda2 = 0, lambda3 = 0, heightToDepth = 0;
    int lambdaRule = 0;                // 0 given in the conditions, 1-3 by Hmax/h
    double slopeToeHeight = 0, lambdaSloping = 0, lambdaSlopingRaw = 0, lambdaSlopingLower = 0,
           lambdaSlopingUpper = 0, lambdaUpright = 0, lambdaUprightFirst = 0,
           lambdaUprightSecond = 0, lambdaUprightThird = 0, lambdaUprightUnclamped = 0;
    int satoRule = 0;
    double satoHeightToDepth = 0;
    double maxWaveHeight = 0;
    double upliftWidth = 0, upliftBaseWidth = 0, upliftWidthLimit = 0;
    int bottomSubmerged = 0;
    int fishingPortFormulaKind = 0;
    int overtopping = 0;               // 1 the crest cuts the front pressure
    double pressureTopHeight = 0;      // given intensities and fishing-port formulas
    double partialBreakingPressure = 0, formulaWaveHeight = 0, deepWaterWaveHeight = 0,
           depthToDeepWaterRatio = 0;
    int fishingPortLambdaRule = 0;
    double unitLambda[3] = {};
    double unitEtaStar = 0, unitP1 = 0, unitP2 = 0, unitP3 = 0, unitPu = 0;

    TsunamiPressureValues tsunami;
    IncompleteCoverValues incompleteCover;
    PressureProfile front, back;
    std::array<CheckPointForceTable, kResultCheckPoints> forces;
    std::array<CheckPointUplift, kResultCheckPoints> uplift;
    std::array<SlopingTopForces, kResultCheckPoints> slopingTop;
};

// [kind][tide][direction]
// A record comes into use when it is first written (most runs use a few of them).
using WavePressureResultTable = std::array<
    std::array<SparseTable<WavePressureResult, kDirectionCount>, kTideCount>, kPressureKinds>;
extern WavePressureResultTable WavePressureResults;

// The record of a kind (0 wave, 1 tsunami), tide level and direction.
WavePressureResult& wavePressureResult(int kind, int tide, int direction);

// A per-tide flag with a level.
struct FlagAndLevel {
    int flag = 0;
    double level = 0;   // m
};
// Wave crest: the overtopping flag and the top level of the front pressure.
extern std::array<FlagAndLevel, kTideCount> WaveCrestOvertopping;
// Tsunami push wave that does not overtop: flag 1 and its action level.
extern std::array<FlagAndLevel, kTideCount> TsunamiPressureTop;

}  // namespace engine
