// The design data set: the one description of a breakwater cross-section and of the
// conditions it is checked against, held by the design program while it runs.
//
// Every page, block editor, dialog and report writer of the design program reads and
// writes these records in place through the single instance returned by data().
// There is exactly one data set per process; nothing keeps a second copy of it
// (the ground page's GroundSectionWorkingCopy is the one deliberate exception).
//
// Conventions:
// - Switches, kinds, counts and indexes are int16_t (file formats and overflow rules
//   depend on the 16-bit width); the water-level history alone uses int32_t.
// - Lengths and levels are metres (levels positive upwards), forces kN/m, pressures
//   kN/m2, unit weights kN/m3, angles degrees.
// - Tables are zero-based and usually larger than the part in use; the capacities
//   below are the full sizes, the "used" constants the part that is ever read.
// - Index conventions: tide 0-3, action 0 wave / 1 level-1 earthquake / 2 tsunami,
//   direction 0 crest/outside/push and 1 trough/inside/pull,
//   load case = tide * 6 + action * 2 + direction (0-23), block slot 0-19,
//   check point 0-14, ground section 0-4, other-force row 0-19.
// - A polygon vertex or check-point position not in use holds kUnsetCoordinate (9999).
// - Every record compares equal member by member (operator==, exact comparison of reals),
//   so that whole data sets can be compared, e.g. after a save and a load.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/block_kinds.h"

namespace design {

// ---------------------------------------------------------------------------
// Capacities
// ---------------------------------------------------------------------------

inline constexpr double kUnsetCoordinate = 9999.0;

inline constexpr std::size_t kTideCapacity = 9;         // tide-indexed tables (0-3 used)
inline constexpr int kTideLevelsUsed = 4;
inline constexpr std::size_t kTideNameCapacity = 5;     // TideLevelTable.names
inline constexpr std::size_t kActionCapacity = 4;       // per-action factor rows (0-2 used)
inline constexpr int kActionsUsed = 3;
inline constexpr int kDirectionsUsed = 2;
inline constexpr int kLoadCasesUsed = 24;
inline constexpr std::size_t kLoadCaseCapacity = 25;

inline constexpr std::size_t kPageNumberCapacity = 65;
inline constexpr std::size_t kCustomCaseTitleCapacity = 25;

inline constexpr std::size_t kBlockSlotCapacity = 21;   // slot 20 is never used
inline constexpr int kBlockSlotsUsed = 20;
inline constexpr std::size_t kBlockUnitWeightCapacity = 7;
inline constexpr std::size_t kPolygonVertexCapacity = 119;
inline constexpr int kPolygonVertexMax = 119;
inline constexpr int kRectangleCornerFirst = 10;        // kind 1: corners in vertexX/Y[10..13]
inline constexpr std::size_t kRoomCapacity = 11;        // room widths (rooms 1-10 at 0-9)
inline constexpr std::size_t kFillingLayerCapacity = 9;
inline constexpr int kFillingLayersMax = 9;
inline constexpr std::size_t kSlitWidthCapacity = 9;    // rooms 1-8 at 0-7
inline constexpr std::size_t kConstructionPitchCapacity = 9;  // 0-7 used
inline constexpr std::size_t kOutlinePointCapacity = 201;     // caisson-family outlines
inline constexpr std::size_t kSmallOutlineCapacity = 5;       // kinds 4 and 8 (0-3 used)

inline constexpr std::size_t kShapeTableCapacity = 21;
inline constexpr int kShapeLayerMax = 51;
inline constexpr std::size_t kShapeLayerCapacity = 51;
inline constexpr int kShapePointMax = 100;              // points numbered 1-100
inline constexpr std::size_t kShapePointCapacity = 101;
inline constexpr int kShapeSegmentMax = 200;            // lines numbered 1-200
inline constexpr std::size_t kShapeSegmentCapacity = 201;

inline constexpr std::size_t kCheckPointCapacity = 16;
inline constexpr int kCheckPointsUsed = 15;
inline constexpr std::size_t kGroundSectionCapacity = 6;
inline constexpr int kGroundSectionsUsed = 5;
inline constexpr std::size_t kNValueLayerCapacity = 52;

inline constexpr std::size_t kForceRowCapacity = 21;          // ordinary load cases
inline constexpr int kForceRowsUsed = 20;
inline constexpr std::size_t kLimitStateCaseCapacity = 14;
inline constexpr int kLimitStateCasesUsed = 13;
inline constexpr std::size_t kLimitStateRowCapacity = 11;     // limit-state and trial rows
inline constexpr int kLimitStateRowsUsed = 10;
inline constexpr std::size_t kTrialForceCaseCapacity = 2;
inline constexpr std::size_t kPartialFactorCapacity = 6;      // OtherForceRow (0-4 used)

inline constexpr std::size_t kDimensionSetCapacity = 6;       // 0-4 used
inline constexpr int kDimensionSetsUsed = 5;
inline constexpr std::size_t kDimensionPointCapacity = 51;

inline constexpr std::size_t kUltimateSetCapacity = 9;        // 0-7 used
inline constexpr int kUltimateSetsUsed = 8;
inline constexpr std::size_t kFatigueSetCapacity = 26;
inline constexpr std::size_t kFishingPortOptionCount = 7;

inline constexpr std::size_t kIntensityRecordCapacity = 9;    // 0-7 used
inline constexpr int kIntensityRecordsUsed = 8;
inline constexpr std::size_t kIntensitySegmentCapacity = 9;   // at most 8 used
inline constexpr std::size_t kIntensityFaceCapacity = 3;      // 0 front, 1 back

inline constexpr std::size_t kH19ColumnCapacity = 14;         // columns 0-12 used
inline constexpr int kH19ColumnsUsed = 13;
inline constexpr std::size_t kH19RowGroupCapacity = 5;        // tideLevel / unitWeight rows 0-3

inline constexpr std::size_t kTrialPatternCapacity = 6;
inline constexpr std::size_t kRoundingDigitCapacity = 11;     // 0-9 used
inline constexpr std::size_t kPushPullTableSize = 11;         // 0-9 shown, 10 overflow

// ---------------------------------------------------------------------------
// Working values (memory only, never in the project data file)
// ---------------------------------------------------------------------------

struct GroundSection;

// Bearing values of a ground section (one file line: 3 reals, integer, 2 reals, integer).
struct GroundBearing {
    double shapeFactor = 0;      // beta
    double nGamma = 0;           // N gamma
    double nQ = 0;               // N q
    int16_t factorSource = 0;    // 1 computed (port standard), 0 entered (fishing port)
    double frictionAngle = 0;    // phi (degrees)
    double meanN = 0;            // mean N value
    int16_t phiFormula = 0;      // 1..7, see the ground page
    friend bool operator==(const GroundBearing&, const GroundBearing&) = default;
};

// N-value to phi layer table of a ground section.
struct NValueLayerTable {
    int16_t count = 0;  // 0-52
    std::array<double, kNValueLayerCapacity> level{};
    std::array<double, kNValueLayerCapacity> nValue{};
    std::array<double, kNValueLayerCapacity> thickness{};
    std::array<double, kNValueLayerCapacity> unitWeight{};
    std::array<double, kNValueLayerCapacity> overburden{};  // pvo'
    std::array<double, kNValueLayerCapacity> frictionAngle{};
    friend bool operator==(const NValueLayerTable&, const NValueLayerTable&) = default;
};

// Values carried with the layer table: one integer and two lines of three reals.
// values[0..2] first line (values[2] the mean N value), values[3..5] second line
// (values[4] the mean phi).
struct NValueLayerSummary {
    int16_t flag = 0;
    std::array<double, 6> values{};
    friend bool operator==(const NValueLayerSummary&, const NValueLayerSummary&) = default;
};

struct GroundSection {
    int16_t groundKind = 0;  // 0 unset, 1 sandy, 2 sandy/clayey, 3 clayey, 4 sandy/SCP, 5 SCP, 6 rock
    // [pair][0 above water, 1 under water]: pair 0 rubble (gamma a), 1 ground below (gamma b),
    // 2 overburden (gamma c)
    std::array<std::array<double, 2>, 3> unitWeights{};
    std::array<double, 4> embedment{};     // DS1, DS2, DN1, DN2
    GroundBearing bearing;
    std::array<double, 3> cohesion{};      // k, c at reference level, reference level
    // alpha s, phi s, gamma s, N gamma, N q, clay k, clay c, reference level
    std::array<double, 8> scp{};
    // l1, s1, l2, s2, Tl1, Ts1, Tl2, Ts2
    std::array<double, 8> moundGeometry{};
    std::array<int16_t, 2> bearingMethod{};
    std::array<double, 3> rockBearing{};   // per action
    NValueLayerTable nLayers;
    NValueLayerSummary nLayerSummary;
    friend bool operator==(const GroundSection&, const GroundSection&) = default;
};

struct WorkingValues {
    std::string ProgramFolder;
    std::string DataFilePath;
    std::string DataPathStem;
    std::string DataFolder;
    std::string DataName;
    int16_t DataVersion = 0;
    std::array<int16_t, kPageNumberCapacity> PageNumberTable{};
    int16_t SelectedBlockSlot = -1;
    int16_t SelectedCheckPoint = -1;
    std::array<GroundSection, kGroundSectionCapacity> GroundSectionWorkingCopy{};
    int16_t FloatingPagesWritten = 0;  // -1 once the floating-stability pages exist
    std::string WaterLevelChartFile;
    std::array<int16_t, 2> WaterLevelChartSize{};
    std::array<std::string, kCustomCaseTitleCapacity> CustomCaseTitles{};
    // Folder of the block-shape library, ending with a backslash (from SHDTPATH).
    std::string ShapeFolder;
    friend bool operator==(const WorkingValues&, const WorkingValues&) = default;
};

// ---------------------------------------------------------------------------
// General groups
// ---------------------------------------------------------------------------

struct ProjectHeader {
    std::string DataTitle;
    std::string DataComment;
    friend bool operator==(const ProjectHeader&, const ProjectHeader&) = default;
};

// Load layers of the cellular pull-out check (four parallel arrays).
struct PullOutLoadLayers {
    std::array<double, 4> upperLevel{};
    std::array<double, 4> lowerLevel{};
    std::array<double, 4> unitWeightAboveWater{};
    std::array<double, 4> unitWeightUnderWater{};
    friend bool operator==(const PullOutLoadLayers&, const PullOutLoadLayers&) = default;
};

struct DesignConditions {
    int16_t DesignStandard = 0;      // 1 port, 2 fishing port
    int16_t CalculationMethod = 0;   // 0 safety factors, 1 partial factors 2007, 2 partial factors 2018
    int16_t reservedMethodSwitch = 0;
    double SeawaterUnitWeight = 0;
    std::array<double, 9> designSeismicCoefficients{};  // [0] used, [1..7] carried
    int16_t waveUpperLimitMode = 0;
    double waveUpperLimitLevel = 0;
    int16_t waveLowerLimitMode = 0;
    double waveLowerLimitLevel = 0;
    int16_t backLowerLimitMode = 0;
    double backLowerLimitLevel = 0;
    int16_t backUpperLimitMode = 0;
    double backUpperLimitLevel = 0;
    int16_t pressureReductionMode = 0;
    double pressureReductionRate = 0;
    double pressureReductionUpperLevel = 0;
    double pressureReductionLowerLevel = 0;
    int16_t dynamicPressureGroundMode = 0;
    double dynamicPressureGroundOutside = 0;
    double dynamicPressureGroundInside = 0;
    int16_t upliftFishingPortRule = 0;
    int16_t upliftMode = 0;
    int16_t partialBreakingUpliftMode = 0;
    int16_t upliftAboveTideMode = 0;
    double upliftAboveTideHeight = 0;
    int16_t overtoppingDepthMode = 0;
    int16_t depthLowerLimitMode = 0;
    int16_t upliftReductionMode = 0;
    double upliftReductionFactor = 0;
    int16_t upliftReductionTarget = 0;
    int16_t negativeEccentricityReaction = 0;
    int16_t negativeEccentricitySpread = 0;
    int16_t backSpreadAngleMode = 0;
    int16_t secondLayerReactionMode = 0;
    int16_t reactionWidthMode = 0;
    double reactionWidth = 0;
    int16_t smallInclinationReport = 0;
    int16_t backFillInBearing = 0;
    int16_t backFillWaterSplitFishing = 0;
    int16_t backFillVerticalComponent = 0;
    int16_t backFillResistanceLimit = 0;
    int16_t backFillWaterSplitH19 = 0;
    int16_t cellularPullOutCheck = 0;
    double pullOutEarthPressureK = 0;
    double pullOutFrictionF = 0;
    double pullOutSurcharge = 0;
    int16_t pullOutLoadLayerCount = 0;  // 0-4
    PullOutLoadLayers pullOutLoadLayers;
    int16_t blockDivisionDirection = 0;
    int16_t submergedBuoyancyMethod = 0;
    int16_t frictionCoefficientDigits = 0;
    int16_t eccentricityOverturningCheck = 0;
    int16_t incompleteCoverDpZero = 0;
    int16_t incompleteCoverLambdaMode = 0;
    int16_t reportHatching = 0;
    friend bool operator==(const DesignConditions&, const DesignConditions&) = default;
};

struct TideLevelTable {
    std::array<std::string, kTideNameCapacity> names{};
    std::array<double, kTideCapacity> levels{};
    std::array<int16_t, kTideCapacity> inUse{};  // 1 examined, 2 not
    friend bool operator==(const TideLevelTable&, const TideLevelTable&) = default;
};

// caseSwitch[tide][action][direction]: 1 examined, 2 not.
struct ActiveCaseTable {
    std::array<std::array<std::array<int16_t, 3>, 3>, kTideCapacity> caseSwitch{};
    friend bool operator==(const ActiveCaseTable&, const ActiveCaseTable&) = default;
};

// Load case c -> caseSwitch[c / 6][(c % 6) / 2][c % 2].
inline int caseTide(int loadCase) { return loadCase / 6; }
inline int caseAction(int loadCase) { return (loadCase % 6) / 2; }
inline int caseDirection(int loadCase) { return loadCase % 2; }

using ActionValues = std::array<double, kActionCapacity>;

struct RequiredSafetyFactorTable {
    ActionValues sliding{};
    ActionValues overturning{};
    ActionValues bearingSandy{};
    ActionValues bearingClayey{};
    ActionValues bearingScpSand{};
    ActionValues bearingScpClay{};
    ActionValues allowableToePressure{};
    ActionValues eccentricInclinedLoad{};
    ActionValues slidingWithBackFill{};
    ActionValues overturningWithBackFill{};
    ActionValues overturningCellularPullOut{};
    std::array<int16_t, kActionCapacity> eccentricityLimitChoice{};  // 0 |e|<=B/6, 1 |e|<=B/3
    friend bool operator==(const RequiredSafetyFactorTable&, const RequiredSafetyFactorTable&) = default;
};

struct ReportSettings {
    int16_t checkPointNotation = 0;
    // [0] rounding rule of mode 0 (1 half up, 0 half to even) - in the file;
    // [1] widening of a 0.001 step to 0.01 - a working value from MARUME.DAT,
    //     neither written to the file nor touched by the reset.
    std::array<int16_t, 2> RoundingSwitches{};
    int16_t resultListFigure = 0;
    int16_t resultListTable = 0;
    int16_t caissonDesignMethod = 0;
    int16_t CaseOrder = 0;
    int16_t headingSwitch = 0;
    friend bool operator==(const ReportSettings&, const ReportSettings&) = default;
};

// titles[action][column]; columns 2, 5, 8 and 11 are unused.
struct CaseTitleTable {
    std::array<std::array<std::string, 12>, 4> titles{};
    friend bool operator==(const CaseTitleTable&, const CaseTitleTable&) = default;
};

// ---------------------------------------------------------------------------
// Wave, tsunami, factor, anchor, berm and trial groups
// ---------------------------------------------------------------------------

// The per-tide (or per-set) wave values, as parallel arrays of capacity N.
template <std::size_t N>
struct WaveParameterArrays {
    std::array<int16_t, N> breakingEffect{};
    std::array<double, N> significantWaveHeight{};
    std::array<double, N> maximumWaveHeight{};
    std::array<int16_t, N> waveLengthMode{};
    std::array<double, N> wavePeriod{};
    std::array<double, N> waveLength{};
    std::array<double, N> incidenceAngle{};
    std::array<double, N> frontGroundLevel{};
    std::array<double, N> offshoreGroundLevel{};
    std::array<int16_t, N> impulsivePressure{};
    std::array<int16_t, N> impulsiveDepthSource{};
    std::array<double, N> impulsiveDepth{};
    std::array<double, N> impulsiveWaveLength{};
    std::array<int16_t, N> lambdaMode{};
    std::array<std::array<double, 4>, N> lambdaFactors{};  // lambda1..3 at 0..2
    std::array<double, N> pressureAlpha1{};
    std::array<double, N> pressureAlpha2{};
    std::array<double, N> maximumHeightWithin5H{};
    std::array<double, N> lambda0{};
    std::array<int16_t, N> lambdaCalculation{};
    std::array<double, N> equivalentDeepWaterHeight{};
    friend bool operator==(const WaveParameterArrays&, const WaveParameterArrays&) = default;
};

struct WaveConditions : WaveParameterArrays<kTideCapacity> {
    double depthHPrimeLevel = 0;
    double depthDLevel = 0;
    int16_t portPressureFormula = 0;
    int16_t slopingTopFormula = 0;
    std::array<double, 2> slopeLowerEnd{};  // (x, y)
    std::array<double, 2> slopeUpperEnd{};  // (x, y)
    double moundShoulderWidth = 0;
    double seaBedSlope = 0;
    std::array<int16_t, kFishingPortOptionCount> fishingPortOptions{};
    int16_t troughCheckMode = 0;
    int16_t overtopping = 0;
    int16_t fishingPortGoda = 0;
    double impulsiveDepthDLevel = 0;
    int16_t satoLambdaBySection = 0;
    friend bool operator==(const WaveConditions&, const WaveConditions&) = default;
};

// One table of limit-state wave sets with the values that stand beside it.
template <std::size_t N>
struct WaveSetTable : WaveParameterArrays<N> {
    std::array<double, N> setLevel{};
    double depthHPrimeLevel = 0;
    double depthDLevel = 0;
    double moundShoulderWidth = 0;
    std::array<int16_t, kFishingPortOptionCount> fishingPortOptions{};
    int16_t troughCheckMode = 0;
    int16_t overtopping = 0;
    friend bool operator==(const WaveSetTable&, const WaveSetTable&) = default;
};

struct LimitStateWaveConditions {
    int16_t caissonDesignMethod = 0;
    WaveSetTable<kUltimateSetCapacity> ultimateSets;
    WaveSetTable<kFatigueSetCapacity> fatigueSets;
    int16_t fatigueSetCount = 0;  // 0-26
    int16_t limitStateSwitch = 0;
    double ultimateImpulsiveDepthDLevel = 0;
    double fatigueImpulsiveDepthDLevel = 0;
    friend bool operator==(const LimitStateWaveConditions&, const LimitStateWaveConditions&) = default;
};

inline constexpr std::size_t kTsunamiTideCapacity = 5;
using TsunamiDirectionInts = std::array<std::array<int16_t, 2>, kTsunamiTideCapacity>;
using TsunamiDirectionReals = std::array<std::array<double, 2>, kTsunamiTideCapacity>;

// Indexed [tide] or [tide][direction] (0 push, 1 pull).
struct TsunamiConditions {
    TsunamiDirectionInts formula{};
    std::array<double, kTsunamiTideCapacity> amplitude{};
    TsunamiDirectionReals frontCorrection{};
    TsunamiDirectionReals backCorrection{};
    TsunamiDirectionReals frontRise{};
    TsunamiDirectionReals backRise{};
    std::array<int16_t, kTsunamiTideCapacity> coveredTanimotoComputed{};
    std::array<double, kTsunamiTideCapacity> coveredTanimotoAlpha{};
    std::array<double, kTsunamiTideCapacity> coveredTanimotoLambda{};
    std::array<int16_t, kTsunamiTideCapacity> coveredTanimotoLambdaFormula{};
    std::array<double, kTsunamiTideCapacity> coveredTanimotoGroundLevel{};
    friend bool operator==(const TsunamiConditions&, const TsunamiConditions&) = default;
};

struct PressureSegment {
    double upperLevel = 0;
    double lowerLevel = 0;
    double upperIntensity = 0;
    double lowerIntensity = 0;
    friend bool operator==(const PressureSegment&, const PressureSegment&) = default;
};

struct PressureIntensityRecord {
    std::array<int16_t, kIntensityFaceCapacity> segmentCount{};  // per face, at most 8
    std::array<std::array<PressureSegment, kIntensitySegmentCapacity>, kIntensityFaceCapacity> segments{};
    // per check point: bottom uplift outside, inside, crest uplift outside, inside
    std::array<std::array<double, 4>, kCheckPointCapacity> uplift{};
    int16_t buoyancyMode = 0;  // 0 below still water, 1 whole section, 2 none, 3 below a line
    double buoyancyFrontLevel = 0;
    double buoyancyBackLevel = 0;
    friend bool operator==(const PressureIntensityRecord&, const PressureIntensityRecord&) = default;
};

struct PressureIntensityTable {
    int16_t intensitySource = 0;  // 0 computed, 1 entered
    std::array<PressureIntensityRecord, kIntensityRecordCapacity> waveRecords{};     // tide*2+direction
    std::array<PressureIntensityRecord, kIntensityRecordCapacity> tsunamiRecords{};  // tide*2+direction
    friend bool operator==(const PressureIntensityTable&, const PressureIntensityTable&) = default;
};

// Entered intensities of the older data-file generations (converted on reading).
struct OldIntensityRecord {
    int16_t segmentCount = 0;
    std::array<PressureSegment, kIntensitySegmentCapacity> segments{};
    double upliftIntensity = 0;
    double upliftSwitch = 0;
    friend bool operator==(const OldIntensityRecord&, const OldIntensityRecord&) = default;
};

struct OldIntensityTable {
    std::array<OldIntensityRecord, kIntensityRecordCapacity> records{};
    friend bool operator==(const OldIntensityTable&, const OldIntensityTable&) = default;
};

// Columns: 0 characteristic value; 1-4 wave (sliding, overturning, bias of the mean,
// bearing); 5-8 level-1 earthquake; 9-12 tsunami.
using H19FactorRow = std::array<double, kH19ColumnCapacity>;

struct H19PartialFactorTable {
    H19FactorRow frictionCoefficient{};
    H19FactorRow horizontalWaveForce{};
    H19FactorRow verticalWaveForce{};
    H19FactorRow uplift{};
    std::array<H19FactorRow, kH19RowGroupCapacity> tideLevel{};   // per tide level 0-3
    std::array<H19FactorRow, kH19RowGroupCapacity> unitWeight{};  // per material class 0-3
    H19FactorRow structuralAnalysisFactor{};
    H19FactorRow seismicCoefficient{};
    H19FactorRow dynamicWaterPressure{};
    H19FactorRow slidingResistance{};
    ActionValues surchargeQ{};
    ActionValues sliceWeight{};
    ActionValues tanPhi{};
    ActionValues cohesion{};
    ActionValues slipStructuralFactor{};
    ActionValues sandyBearingResistance{};
    ActionValues clayeyBearingResistance{};
    double backFillStructuralFactor = 0;
    double backFillSlidingResistance = 0;
    double pullOutStructuralFactor = 0;
    friend bool operator==(const H19PartialFactorTable&, const H19PartialFactorTable&) = default;
};

// Each value per design state (0 wave, 1 level-1 earthquake, 2 tsunami; element 3 unused).
// The two-check rows are [check][state], check 0 sliding, 1 overturning.
struct H30PartialFactorTable {
    std::array<ActionValues, 2> stabilityResistance{};
    std::array<ActionValues, 2> stabilityLoad{};
    std::array<ActionValues, 2> stabilityAdjustment{};
    ActionValues pullOutResistance{};
    ActionValues pullOutLoad{};
    ActionValues pullOutAdjustment{};
    std::array<ActionValues, 2> bermResistance{};
    std::array<ActionValues, 2> bermLoad{};
    std::array<ActionValues, 2> bermAdjustment{};
    ActionValues bearingSandyAdjustment{};
    ActionValues bearingClayeyAdjustment{};
    ActionValues bishopResistance{};
    ActionValues bishopLoad{};
    ActionValues bishopAdjustment{};
    friend bool operator==(const H30PartialFactorTable&, const H30PartialFactorTable&) = default;
};

struct AnchorConditions {
    int16_t anchorCheck = 0;
    double anchorAngle = 0;
    double anchorX = 0;
    double anchorY = 0;
    double anchorSpacing = 0;
    int16_t anchorReserved = 0;
    ActionValues allowableBondStress{};
    double peripheralFriction = 0;
    double lengthRoundingUnit = 0;
    double minimumLength = 0;
    ActionValues safetyFactor{};
    ActionValues designTension{};
    int16_t tensionPerCheckPoint = 0;
    std::array<int16_t, kCheckPointCapacity> checkPointTension{};
    ActionValues allowableLoadFactor{};
    int16_t horizontalForceMode = 0;
    int16_t horizontalMomentMode = 0;
    int16_t anchorKind = 0;  // 0 tie-bar, 1 EHD
    int16_t upliftConsidered = 0;
    double upliftParameter = 0;
    double anchorBottomPointX = 0;
    double anchorBottomPointY = 0;
    double drillHoleDiameter = 0;
    ActionValues allowableLoadPartialFactor{};
    ActionValues anchorResistanceFactor{};
    ActionValues anchorLoadFactor{};
    ActionValues anchorAdjustmentFactor{};
    friend bool operator==(const AnchorConditions&, const AnchorConditions&) = default;
};

inline constexpr std::size_t kBermTideCapacity = 5;

struct BermConditions {
    int16_t bermCheck = 0;
    int16_t bermKind = 0;
    int16_t perTideLevel = 0;
    double crestWidth = 0;
    double crestLevel = 0;
    double slopeGradient = 0;
    double wallFrictionAngle = 0;
    double loadSharingRatio = 0;
    // [tide][check point]
    std::array<std::array<double, kCheckPointCapacity>, kBermTideCapacity> maxResistance{};
    std::array<std::array<double, kCheckPointCapacity>, kBermTideCapacity> frictionForce{};
    friend bool operator==(const BermConditions&, const BermConditions&) = default;
};

struct WaterLevelTrialSettings {
    double stillWaterLevel = 0;
    int16_t amplitudeIsFullHeight = 0;
    double startTime = 0;
    double endTime = 0;
    std::array<int16_t, kTrialPatternCapacity> patternFormula{};
    std::array<double, kTrialPatternCapacity> frontFactors{};
    std::array<double, kTrialPatternCapacity> backFactors{};
    int16_t coveredTanimotoComputed = 0;
    double coveredTanimotoAlpha = 0;
    double coveredTanimotoLambda = 0;
    int16_t coveredTanimotoLambdaFormula = 0;
    double coveredTanimotoGroundLevel = 0;
    int16_t legacySwitchA = 0;
    int16_t legacySwitchB = 0;
    std::array<double, 4> legacyCorrectionFactors{};
    friend bool operator==(const WaterLevelTrialSettings&, const WaterLevelTrialSettings&) = default;
};

// The imported time history of the front and back water levels. The row arrays are
// sized to rowCount + 1 (a history without rows still holds row 0). timeStep and the
// summary are in memory only; the reader of the data file rebuilds them.
struct WaterLevelHistory {
    std::string fileTitle;
    int32_t rowCount = 0;
    double timeStep = 0;
    std::vector<double> times = std::vector<double>(1, 0.0);
    std::vector<double> frontLevels = std::vector<double>(1, 0.0);
    std::vector<double> backLevels = std::vector<double>(1, 0.0);
    std::vector<double> frontMinusBack = std::vector<double>(1, 0.0);
    std::vector<double> backMinusFront = std::vector<double>(1, 0.0);
    double maxFrontLevel = 0;
    int32_t maxFrontRow = 0;
    double minFrontLevel = 0;
    int32_t minFrontRow = 0;
    double maxBackLevel = 0;
    int32_t maxBackRow = 0;
    double minBackLevel = 0;
    int32_t minBackRow = 0;
    std::array<double, kPushPullTableSize> pushDifferences{};
    std::array<int32_t, kPushPullTableSize> pushRows{};
    std::array<double, kPushPullTableSize> pullDifferences{};
    std::array<int32_t, kPushPullTableSize> pullRows{};
    friend bool operator==(const WaterLevelHistory&, const WaterLevelHistory&) = default;
};

struct WaveForceTrialSettings {
    double startTideLevel = 0;
    double endTideLevel = 0;
    double tideStep = 0;
    double depthStep = 0;
    double deepWaterHeight = 0;
    double deepWaterPeriod = 0;
    int16_t chartSlope = 0;
    int16_t hbSlope = 0;
    int16_t hbEntered = 0;
    double hbLevel = 0;
    double frontGroundLevel = 0;
    double wallBottomLevel = 0;
    double footProtectionLevel = 0;
    double incidenceAngle = 0;
    int16_t waveLengthMode = 0;
    double wavePeriod = 0;
    double waveLength = 0;
    int16_t lambdaMode = 0;
    std::array<double, 4> lambdaFactors{};
    std::array<int16_t, kRoundingDigitCapacity> roundingDigits{};
    int16_t steepnessAdjusted = 0;
    int16_t shoalingByTheory = 0;
    friend bool operator==(const WaveForceTrialSettings&, const WaveForceTrialSettings&) = default;
};

// ---------------------------------------------------------------------------
// Block table
// ---------------------------------------------------------------------------

// Material classes (rows of the unit-weight partial factors).
enum MaterialClass : int16_t {
    kMaterialReinforcedConcrete = 0,
    kMaterialPlainConcrete = 1,
    kMaterialFillingSand = 2,
    kMaterialOther = 3,
};

// The header every part of a block record begins with.
struct BlockPartHeader {
    std::string name;
    int16_t materialClass = 0;
    double placementX = 0;
    double placementY = 0;
    std::array<double, kBlockUnitWeightCapacity> unitWeights{};
    double labelX = 0;
    double labelY = 0;
    double centroidX = 0;
    double centroidY = 0;
    friend bool operator==(const BlockPartHeader&, const BlockPartHeader&) = default;
};

// An opening in a wall of a caisson or cellular block.
struct SlitShape {
    int16_t present = 0;
    double depthFromTop = 0;
    double openingHeight = 0;
    std::array<double, kSlitWidthCapacity> openingWidths{};
    friend bool operator==(const SlitShape&, const SlitShape&) = default;
};

// Rooms, filling layers and built outline, shared by the caisson part and the
// sloping-top caisson part.
struct RoomedBlockFields {
    int16_t roomCountTransverse = 0;
    int16_t roomCountLongitudinal = 0;
    std::array<double, kRoomCapacity> roomWidthsTransverse{};
    std::array<double, kRoomCapacity> roomWidthsLongitudinal{};
    int16_t fillingLayerCount = 0;  // 0-9
    std::array<std::string, kFillingLayerCapacity> fillingLayerNames{};
    // [layer][transverse room]; only room 0 when fillingThicknessPerRoom is 0
    std::array<std::array<double, kRoomCapacity>, kFillingLayerCapacity> fillingLayerThickness{};
    std::array<double, kFillingLayerCapacity> fillingSaturatedUnitWeight{};
    std::array<double, kFillingLayerCapacity> fillingWetUnitWeight{};
    std::array<double, kFillingLayerCapacity> fillingSubmergedUnitWeight{};
    std::array<int16_t, kFillingLayerCapacity> fillingMaterialClass{};
    std::array<int16_t, kFillingLayerCapacity> fillingPullOutSwitch{};
    int16_t fillingThicknessPerRoom = 0;
    // Derived by buildBlockOutline; not in the file.
    int16_t outerOutlineCount = 0;
    int16_t outlineCount = 0;
    std::array<double, kOutlinePointCapacity> outlineX{};
    std::array<double, kOutlinePointCapacity> outlineY{};
    friend bool operator==(const RoomedBlockFields&, const RoomedBlockFields&) = default;
};

// Kinds 2 (caisson) and 3 (cellular block).
struct CaissonBlockPart : BlockPartHeader, RoomedBlockFields {
    int16_t footingType = 0;  // 1..7, see the footing table of the outline construction
    double height = 0;
    double bottomSlabThickness = 0;
    double footingHeight = 0;
    double width = 0;
    double footingLength = 0;
    double sideWallThicknessTransverse = 0;
    double partitionThicknessTransverse = 0;
    double length = 0;
    double sideWallThicknessLongitudinal = 0;
    double partitionThicknessLongitudinal = 0;
    double mEquivalentLength = 0;  // 0 = use length
    double haunchWidth = 0;
    double haunchHeight = 0;
    double footingHaunch = 0;
    double verticalReserve = 0;
    double haunchReserve = 0;
    int16_t sideWallMode = 0;  // cellular: 0 both sides, 1 outside only, 2 inside only
    SlitShape outsideWallSlit;
    SlitShape insideWallSlit;
    SlitShape spareSlit;
    SlitShape transversePartitionSlit;
    SlitShape transverseSideWallSlit;
    int16_t topBandPresent = 0;
    int16_t topBandLoweredPartitions = 0;
    double topBandHeight = 0;
    double topBandDepthFromTop = 0;
    double topBandHaunchHeight = 0;
    double topBandSideWallThickness = 0;
    double topBandPartitionThickness = 0;
    int16_t constructionPitchCount = 0;
    std::array<double, kConstructionPitchCapacity> constructionPitches{};
    friend bool operator==(const CaissonBlockPart&, const CaissonBlockPart&) = default;
};

// Kinds 0 (arbitrary shape) and 1 (rectangle).
struct PolygonBlockPart : BlockPartHeader {
    double spareValue = 0;
    int16_t spareFlag = 0;
    int16_t vertexCount = 0;  // kind 0: at most 119
    // kind 0: vertices relative to the placement point (9999 = unused);
    // kind 1: [0] width and height, [10..13] the derived absolute corners
    std::array<double, kPolygonVertexCapacity> vertexX{};
    std::array<double, kPolygonVertexCapacity> vertexY{};
    double weightLength = 0;
    double mEquivalentLength = 0;
    friend bool operator==(const PolygonBlockPart&, const PolygonBlockPart&) = default;
};

// Kind 4 (upright wave-dissipating block by dimensions).
struct UprightBlockPart : BlockPartHeader {
    double concreteVolume = 0;
    double actualWeight = 0;
    double width = 0;
    double height = 0;
    double length = 0;
    double faceSlope = 0;  // horizontal run per unit of height
    std::array<double, kSmallOutlineCapacity> outlineX{};  // derived
    std::array<double, kSmallOutlineCapacity> outlineY{};  // derived
    friend bool operator==(const UprightBlockPart&, const UprightBlockPart&) = default;
};

// Kind 8 (upright wave-dissipating block from the shape library).
struct LayeredBlockPart : BlockPartHeader {
    double concreteVolume = 0;
    double actualWeight = 0;
    double width = 0;
    double height = 0;
    double length = 0;
    double faceSlope = 0;
    int16_t shapeIndex = -1;  // index into ShapeTable, -1 none
    int16_t facingRight = 0;  // 1 mirrored left to right
    std::array<double, kSmallOutlineCapacity> outlineX{};  // derived
    std::array<double, kSmallOutlineCapacity> outlineY{};  // derived
    friend bool operator==(const LayeredBlockPart&, const LayeredBlockPart&) = default;
};

// Kind 9 (sloping-top caisson).
struct SlopingTopCaissonPart : BlockPartHeader, RoomedBlockFields {
    int16_t footingType = 0;
    double height = 0;
    double bottomSlabThickness = 0;
    double slopeHeight = 0;
    double firstPartitionDrop = 0;
    double width = 0;
    double frontWallThickness = 0;
    double rearWallThickness = 0;
    double partitionThicknessTransverse = 0;
    double slopingWallThickness = 0;
    double length = 0;
    double sideWallThicknessLongitudinal = 0;
    double partitionThicknessLongitudinal = 0;
    double mEquivalentLength = 0;
    double haunchWidth = 0;
    double slopingHaunchWidth = 0;
    double slopingHaunchEndLength = 0;
    double slopingHaunchShape = 0;
    int16_t slopingHaunchFlag = 0;
    double footingLength = 0;
    double footingHeight = 0;
    double footingHaunch = 0;
    double footingReserve = 0;
    double slopeAngle = 0;  // degrees
    friend bool operator==(const SlopingTopCaissonPart&, const SlopingTopCaissonPart&) = default;
};

// One slot of the block table. Only the part of the slot's kind is meaningful.
struct BlockRecord {
    int16_t blockType = kBlockEmpty;
    PolygonBlockPart polygon;        // kinds 0, 1
    CaissonBlockPart caisson;        // kinds 2, 3
    UprightBlockPart upright;        // kind 4
    LayeredBlockPart layered;        // kind 8
    SlopingTopCaissonPart slopingTop;  // kind 9
    friend bool operator==(const BlockRecord&, const BlockRecord&) = default;
};

struct BlockTable {
    std::array<BlockRecord, kBlockSlotCapacity> slots{};
    int16_t BlockCount = 0;
    // Label letter of slot s is 'A' + (BlockLetterIndex[s] mod 26).
    std::array<int16_t, kBlockSlotCapacity> BlockLetterIndex{};
    friend bool operator==(const BlockTable&, const BlockTable&) = default;
};

// ---------------------------------------------------------------------------
// Block-shape library records
// ---------------------------------------------------------------------------

struct BlockShape {
    std::string name;
    std::string kind;
    double width = 0;       // B
    double depth = 0;       // L
    double height = 0;      // H
    double centroidX = 0;   // Gx from the lower left corner, facing left
    double centroidY = 0;   // Gy
    double volume = 0;      // V
    int16_t centroidPerLayer = 0;
    int16_t layerCount = 0;  // rows 0..layerCount-1, at most 51
    std::array<double, kShapeLayerCapacity> layerHeight{};
    std::array<double, kShapeLayerCapacity> layerDeltaVolume{};
    std::array<double, kShapeLayerCapacity> layerVolume{};
    std::array<double, kShapeLayerCapacity> layerCentroidX{};
    int16_t pointCount = 0;  // points 1..pointCount, at most 100 (entry 0 unused)
    std::array<double, kShapePointCapacity> pointX{};
    std::array<double, kShapePointCapacity> pointY{};
    int16_t segmentCount = 0;  // lines 1..segmentCount, at most 200 (entry 0 unused)
    std::array<int16_t, kShapeSegmentCapacity> segmentStart{};
    std::array<int16_t, kShapeSegmentCapacity> segmentEnd{};
    std::array<int16_t, kShapeSegmentCapacity> segmentKind{};  // 1 dotted, 0 solid
    friend bool operator==(const BlockShape&, const BlockShape&) = default;
};

struct ShapeTable {
    std::array<BlockShape, kShapeTableCapacity> entries{};
    int16_t shapeCount = 0;
    friend bool operator==(const ShapeTable&, const ShapeTable&) = default;
};

// ---------------------------------------------------------------------------
// Check points, ground sections, force tables, dimension points
// ---------------------------------------------------------------------------

struct CheckPointRecord {
    int16_t index = -1;
    int16_t relatedBlockCount = 0;
    std::array<int16_t, kBlockSlotCapacity> relatedBlocks{};
    // [0] the check point, [1] the negative-pressure check point
    std::array<double, 3> pointX{};
    std::array<double, 3> pointLevel{};
    double frontToeX = 0;
    double frontToeY = 0;
    double rearToeX = 0;
    double rearToeY = 0;
    double frictionCoefficient = 0;
    int16_t provisionalBackfillMethod = 0;  // 1 none, 2..5 methods
    std::array<double, 7> provisionalBackfillValues{};
    double moundWidthAtPosition = 0;
    double moundThickness = 0;
    int16_t rubbleOrBlock = 0;
    double apparentSeismicCoefficient = 0;
    friend bool operator==(const CheckPointRecord&, const CheckPointRecord&) = default;
};

struct CheckPointTable {
    std::array<CheckPointRecord, kCheckPointCapacity> records{};
    int16_t CheckPointCount = 0;
    friend bool operator==(const CheckPointTable&, const CheckPointTable&) = default;
};

struct GroundSectionTable {
    std::array<GroundSection, kGroundSectionCapacity> sections{};
    int16_t GroundSectionCount = 0;
    friend bool operator==(const GroundSectionTable&, const GroundSectionTable&) = default;
};

struct OtherForceRow {
    std::string name;
    double verticalForce = 0;
    double horizontalForce = 0;
    double positionX = 0;
    double positionY = 0;
    int16_t momentEntered = 0;
    double verticalMoment = 0;
    double horizontalMoment = 0;
    int16_t passiveResistance = 0;
    // [1] sliding, [2] overturning, [3] bias of the mean bearing load, [4] bearing
    std::array<double, kPartialFactorCapacity> partialFactors{};
    std::array<int16_t, kCheckPointCapacity> checkPointFlags{};
    friend bool operator==(const OtherForceRow&, const OtherForceRow&) = default;
};

// Force rows addressed by case and row; rows 0..rowCounts[case]-1 are in use.
template <std::size_t Cases, std::size_t Rows>
struct ForceRowTable {
    static constexpr std::size_t caseCapacity = Cases;
    static constexpr std::size_t rowCapacity = Rows;
    std::array<std::array<OtherForceRow, Rows>, Cases> rows{};
    std::array<int16_t, Cases> rowCounts{};
    friend bool operator==(const ForceRowTable&, const ForceRowTable&) = default;
};

// The 24 ordinary load cases.
struct OtherForceTable : ForceRowTable<kLoadCaseCapacity, kForceRowCapacity> {
    friend bool operator==(const OtherForceTable&, const OtherForceTable&) = default;
};

// The 13 limit-state cases, with the cut of the forces at the caisson range.
struct LimitStateForceTable : ForceRowTable<kLimitStateCaseCapacity, kLimitStateRowCapacity> {
    int16_t caissonRangeCutMode = 0;
    double reactionCutOutsideX = 0;
    double reactionCutInsideX = 0;
    double upliftCutOutsideX = 0;
    double upliftCutInsideX = 0;
    friend bool operator==(const LimitStateForceTable&, const LimitStateForceTable&) = default;
};

// Case 0 push wave, 1 pull wave of the water-level trial.
struct TrialForceTable : ForceRowTable<kTrialForceCaseCapacity, kLimitStateRowCapacity> {
    friend bool operator==(const TrialForceTable&, const TrialForceTable&) = default;
};

// Sets: 0 upper line, 1 lower, 2 right inner, 3 right outer, 4 level points.
struct DimensionPointTable {
    std::array<int16_t, kDimensionSetCapacity> pointCounts{};
    std::array<std::array<double, kDimensionPointCapacity>, kDimensionSetCapacity> pointX{};
    std::array<std::array<double, kDimensionPointCapacity>, kDimensionSetCapacity> pointY{};
    friend bool operator==(const DimensionPointTable&, const DimensionPointTable&) = default;
};

// ---------------------------------------------------------------------------
// The data set
// ---------------------------------------------------------------------------

struct DataSet {
    WorkingValues working;
    ProjectHeader header;
    DesignConditions conditions;
    TideLevelTable tideLevels;
    ActiveCaseTable activeCases;
    RequiredSafetyFactorTable safetyFactors;
    ReportSettings report;
    CaseTitleTable caseTitles;

    WaveConditions waves;
    LimitStateWaveConditions limitStateWaves;
    TsunamiConditions tsunami;
    PressureIntensityTable intensities;
    OldIntensityTable oldIntensities;
    H19PartialFactorTable h19Factors;
    H30PartialFactorTable h30Factors;
    AnchorConditions anchor;
    BermConditions berm;
    WaterLevelTrialSettings waterLevelTrial;
    WaterLevelHistory waterLevelHistory;
    WaveForceTrialSettings waveForceTrial;

    BlockTable blocks;
    ShapeTable shapes;
    BlockShape LoadedShapeRecord;  // staging record of the shape reader

    CheckPointTable checkPoints;
    GroundSectionTable groundSections;
    OtherForceTable otherForces;
    LimitStateForceTable limitStateForces;
    TrialForceTable trialForces;
    DimensionPointTable dimensionPoints;
    friend bool operator==(const DataSet&, const DataSet&) = default;
};

// The one data set of the design program (a function-local static, created on first
// use). Before the first reset every field holds the value of its declaration: zero or
// empty, except the "nothing" markers (blockType -1, CheckPointRecord::index -1,
// shapeIndex -1, SelectedBlockSlot -1, SelectedCheckPoint -1). The main window's load
// resets it to the defaults of a new data set at once (resetDataToDefaults, defaults.h).
DataSet& data();

// Label letter of a block slot ("A" for letter index 0).
std::string blockLetter(const DataSet& ds, int slot);

// DataName while the data set has no data file of its own.
inline constexpr std::string_view kUntitled = "無題";

// The stem of the files written for the data set beside its data file (DT_PATH, the trial
// files, the drawings): the data path without its extension, or the program folder +
// "/untitled" while the data set is untitled, whatever stem the last file left behind.
std::string outputFileStem(std::string_view dataName, const std::string& dataPathStem,
                           const std::string& programFolder);

}  // namespace design
