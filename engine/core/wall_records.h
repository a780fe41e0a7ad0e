// The engine's records of the wall body and of everything placed around it: the 20 block
// records with their drawing order, the library shapes of layer-volume blocks, the check
// points, the ground sections, the other external forces and the dimension points.
#pragma once
#include <array>
#include <string>

#include "engine/core/condition_data.h"
#include "engine/core/growing_table.h"

namespace engine {

inline constexpr int kBlockSlots = 20;
inline constexpr int kMaxVertices = 118;        // polygon block vertices
inline constexpr int kMaxFillLayers = 8;
inline constexpr int kConstructionSections = 8;   // caisson construction pitches
inline constexpr int kMaxRooms = 10;
inline constexpr int kMaxOutlinePoints = 200;   // built outline of kinds 2, 3, 9
inline constexpr int kBlockShapes = 20;
inline constexpr int kShapeLayers = 50;
inline constexpr int kShapePoints = 99;         // numbered 1..99
inline constexpr int kShapeRows = 199;          // numbered 1..199
inline constexpr int kCheckPoints = 15;
inline constexpr int kGroundSections = 5;
inline constexpr int kGroundLayers = 52;
inline constexpr int kOtherForceRows = 20;
inline constexpr int kLimitStateForceCases = 13;
inline constexpr int kLimitStateForceRows = 10;
inline constexpr int kTrialForceCases = 2;
inline constexpr int kTrialForceRows = 10;
inline constexpr int kDimensionSets = 5;
inline constexpr int kDimensionPoints = 50;

inline constexpr int kBlockNameBytes = 28;
inline constexpr int kLayerNameBytes = 24;
inline constexpr int kShapeTextBytes = 64;
inline constexpr int kForceNameBytes = 24;

// Block kinds (BlockType).
enum BlockKind : int {
    kBlockEmpty = -1,
    kBlockArbitrary = 0,
    kBlockRectangle = 1,
    kBlockCaisson = 2,
    kBlockCellular = 3,
    kBlockUprightByDimensions = 4,
    kBlockUprightByCatalogue = 5,
    kBlockUprightByLayers = 8,
    kBlockSlopingTopCaisson = 9,
};

struct FillLayer {
    std::string layerName;
    double layerThickness[kMaxRooms] = {};   // per room across; 8 and 9 from the added rooms
    double saturatedUnitWeight = 0, wetUnitWeight = 0, submergedUnitWeight = 0;
    int partialFactorClass = 0;
    int pullOutSwitch = 0;                   // 0 not deducted; 1-3 deducted
};

struct SlitOpening {
    int present = 0;
    double distanceFromTop = 0;
    double openingHeight = 0;
    double openingWidths[8] = {};
};

// One block slot. A record's `kind` decides which of the groups below holds its values;
// fields shared by several kinds (name, placement, label point, rooms, fill layers) are
// held once.
struct BlockRecord {
    int kind = kBlockEmpty;

    // Shared by all kinds
    std::string name;
    int partialFactorClass = 0;    // 0 reinforced concrete, 1 plain concrete, 2 sand, 3 other
    double placementX = 0, placementY = 0;
    double labelX = 0, labelY = 0;

    // Kinds 0 and 1 (polygon blocks)
    double wetUnitWeight = 0, submergedUnitWeight = 0, saturatedUnitWeight = 0;
    int vertexCount = 0;
    double vertexX[kMaxVertices] = {};   // relative to the placement point; a rectangle's
    double vertexY[kMaxVertices] = {};   // absolute corners are vertices 10-13
    double weightLength = 0;
    double meterLength = 0;              // also kinds 2, 3, 9 (0: the caisson length)

    // Kinds 2, 3 and 9 (caisson, cellular block, sloping-top caisson)
    int footingType = 0;
    double aboveWaterUnitWeight = 0, caissonSubmergedUnitWeight = 0;
    int roomsAcross = 0, roomsAlong = 0;
    double caissonHeight = 0, bottomSlabThickness = 0, footingHeight = 0;
    double caissonWidth = 0, footingLength = 0, sideWallThicknessAcross = 0,
           partitionThicknessAcross = 0;
    double caissonLength = 0, sideWallThicknessAlong = 0, partitionThicknessAlong = 0;
    double verticalHaunch = 0, horizontalHaunch = 0, footingHaunch = 0;
    double roomWidths[kMaxRooms] = {};
    double roomLengths[kMaxRooms] = {};
    int fillLayerCount = 0;
    FillLayer fillLayers[kMaxFillLayers];
    int caissonCheckListSwitch = 0;
    int sideWallOption = 0;              // cellular: 0 both, 1 outside only, 2 inside only
    SlitOpening outsideSideWallSlit, insideSideWallSlit, partitionSlit, crossSideWallSlit;
    int topBandOn = 0, partitionsLowered = 0;
    double bandHeight = 0, bandDepthFromCrown = 0, bandHaunchHeight = 0,
           bandSideWallWidening = 0, bandPartitionWidening = 0;
    // Caisson construction sections (pitch heights from the bottom up; count 0 or 1: one
    // section of the whole height).
    int constructionSectionCount = 0;
    double constructionSectionHeights[kConstructionSections] = {};

    // Kind 9 only (SlopingTopCaissonData)
    double slopeHeight = 0, firstPartitionDrop = 0;
    double frontWallThickness = 0, rearWallThickness = 0, slopedWallThickness = 0;
    double haunchLeg = 0, slopedHaunchThickness = 0, endHaunchLength = 0, haunchCode = 0;
    int haunchKind = 0;                  // 0-3, derived from haunchCode
    double slopeAngle = 0;               // degrees

    // Kinds 4 and 8 (upright wave-dissipating blocks)
    double concreteVolume = 0;
    double apparentUnitWeight = 0, apparentSubmergedUnitWeight = 0;   // kind 4
    double unitWeight = 0;               // kind 8 (with submergedUnitWeight above)
    double centroidX = 0, centroidY = 0;
    double blockWeight = 0;              // kind 4
    double dimB = 0, dimH = 0, dimL = 0;
    double verticalFaceSlope = 0;        // kind 4
    int facing = 0;                      // kind 8: 0 faces left, otherwise right
    int shapeIndex = 0;                  // kind 8

    // Built outline (buildBlockOutlines): kinds 2, 3, 9 the outer polygon (points 0 to
    // outerOutlineCount - 1) followed by the room lines (to outlineCount - 1); kinds 4
    // and 8 the four corner points 0-3.
    int outerOutlineCount = 0;
    int outlineCount = 0;
    double outlineX[kMaxOutlinePoints] = {};
    double outlineY[kMaxOutlinePoints] = {};
};

struct BlockTable {
    std::array<BlockRecord, kBlockSlots> blocks;
    // Per slot the block's place in the drawing and listing order, also its letter
    // (0 "A" .. 19 "T").
    std::array<int, kBlockSlots> drawingOrder{};
};

struct ShapeLayerRow {
    double height = 0, deltaVolume = 0, volume = 0, centroidX = 0;
};

struct ShapeRow {
    int segmentStart = 0;   // point numbers, from 1
    int segmentEnd = 0;
    int segmentKind = 0;    // 0 line type 0, otherwise line type 1
};

// A library shape of a layer-volume block (kind 8).
struct BlockShape {
    std::string shapeName, shapeKind;
    double shapeWidth = 0, shapeDepth = 0, shapeHeight = 0;
    double shapeCentroidX = 0, shapeCentroidY = 0;
    double shapeVolume = 0;
    int layerCentroidSwitch = 0;
    int layerCount = 0;
    ShapeLayerRow layers[kShapeLayers];
    int shapePointCount = 0;
    double pointX[kShapePoints + 1] = {};    // index 1..shapePointCount
    double pointY[kShapePoints + 1] = {};
    int shapeRowCount = 0;
    ShapeRow shapeRows[kShapeRows + 1];      // index 1..shapeRowCount
};

struct CheckPointRecord {
    int state = 0;                        // below 0: not in use
    int memberFlags[kBlockSlots] = {};
    double checkX = 0, checkLevel = 0;
    double negativePressureX = 0, negativePressureLevel = 0;
    double frontToeX = 0, frontToeY = 0, backToeX = 0, backToeY = 0;
    double frictionCoefficient = 0;
    int backFillKind = 0;
    double backFillValues[7] = {};
    double moundWidth = 0, moundThickness = 0;
    int moundMaterial = 0;
    double apparentSeismicCoefficient = 0;
};

struct GroundLayerRow {
    double values[6] = {};   // as the file line: level, N value, thickness, unit weight, pvo', phi
};

struct GroundSection {
    int groundKind = 0;
    double foundationUnitWeights[6] = {};
    double embedmentDepths[4] = {};
    double shapeFactor = 0, bearingNgamma = 0, bearingNq = 0;
    int bearingFactorMode = 0;
    double frictionAngle = 0, meanN = 0;
    int phiFormula = 0;
    double cohesionIncrease = 0, cohesion = 0, cohesionReferenceLevel = 0;
    double scpValues[8] = {};
    double moundShoulders[8] = {};        // l1, s1, l2, s2, tl1, ts1, tl2, ts2
    int bearingMethod = 0, finiteLayerGammaMode = 0;
    double rockBearing[kActionCount] = {};
    int layerCount = 0;
    GroundLayerRow layers[kGroundLayers];
    int averagingMode = 0;
    double averagingValues[6] = {};
};

struct OtherForceRow {
    std::string forceName;
    double verticalForce = 0, horizontalForce = 0;
    double forceX = 0, forceY = 0;
    int momentMode = 0;                   // 1 the two moments given apply
    double verticalMoment = 0, horizontalMoment = 0;
    int passiveMode = 0;                  // 1 the horizontal force is a passive resistance
    double forceFactors[5] = {};
    int checkPointFlags[kCheckPoints] = {};
};

struct OtherForceTable {
    SparseTable<std::array<OtherForceRow, kOtherForceRows>, kCaseCount> rows;   // a case's rows come into use when written
    std::array<int, kCaseCount> rowCount{};
};

struct LimitStateForceTable {
    SparseTable<std::array<OtherForceRow, kLimitStateForceRows>, kLimitStateForceCases> rows;
    std::array<int, kLimitStateForceCases> rowCount{};
};

struct TrialForceTable {
    SparseTable<std::array<OtherForceRow, kTrialForceRows>, kTrialForceCases> rows;
    std::array<int, kTrialForceCases> rowCount{};
};

// Points of the dimension lines: 0 upper, 1 lower, 2 right side inner, 3 right side
// outer, 4 levels.
struct DimensionPointTable {
    std::array<int, kDimensionSets> count{};
    double x[kDimensionSets][kDimensionPoints] = {};
    double y[kDimensionSets][kDimensionPoints] = {};
};

}  // namespace engine
