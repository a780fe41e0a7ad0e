// The ground model that the slope-stability exports of the eccentric-load window give the
// slope-stability program: the wall on a rubble mound, the mound on a bearing stratum, a
// foot-protection block on either side of the wall. x grows from the harbour outside (left)
// to the harbour inside (right); levels grow upwards. No Qt.
//
// Points: 0 and 1 the outside and inside ends of the wall bottom, 2 the point every slip
// circle passes; 3 and 4 the outside shoulder and toe, 5 and 6 the left boundary at the
// surface and at the bottom; 7 and 8 the inside shoulder and toe, 9 and 10 the right
// boundary; 11-13 the inside block (top at the wall, top away from it, bottom away from it),
// 14 the inside crest below or above 12; 15-17 and 18 the same outside.
#pragma once
#include "design/checks/rlp_document.h"
#include "design/checks/slope_inputs.h"
#include "design/model/data_rounding.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace design {

// The names of the 26 inputs (their places in SlopeExportInputs).
enum SlopeInput {
    kSiOutsideShoulderWidth = 0,
    kSiOutsideSlopeGradient = 1,
    kSiInsideShoulderWidth = 2,
    kSiInsideSlopeGradient = 3,
    kSiWallBottomLevel = 4,
    kSiMoundFrictionAngle = 5,
    kSiMoundSaturatedUnitWeight = 6,
    kSiMoundWetUnitWeight = 7,
    kSiMoundCohesion = 8,
    kSiMoundCohesionGradient = 9,
    kSiStratumFrictionAngle = 10,
    kSiStratumSaturatedUnitWeight = 11,
    kSiStratumWetUnitWeight = 12,
    kSiStratumCohesion = 13,
    kSiStratumCohesionGradient = 14,
    kSiOutsideMoundCrestLevel = 15,
    kSiOutsideMoundBottomLevel = 16,
    kSiInsideMoundCrestLevel = 17,
    kSiInsideMoundBottomLevel = 18,
    kSiOutsideBlockWidth = 19,
    kSiOutsideBlockHeight = 20,
    kSiInsideBlockWidth = 21,
    kSiInsideBlockHeight = 22,
    kSiBlockUnitWeight = 23,
    kSiMoundSubmergedUnitWeight = 24,
    kSiStratumSubmergedUnitWeight = 25,
};

inline constexpr int kTerrainPoints = 19;

struct MoundTerrain {
    std::array<RlpPoint, kTerrainPoints> points{};
    std::vector<RlpSegment> segments;
    int insideCode = 0, outsideCode = 0;            // how block, crest and wall bottom meet, 1-8
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;  // the window of the circle centres
    std::vector<RlpBlock> blocks;
};

struct TerrainPoint {
    double x = 0, y = 0;
};

// How a side's foot-protection block (width, height), its mound crest level and the wall
// bottom level meet: 1-3 no block (wall bottom at, below, above the crest), 4 block top at
// the crest, 5 block top above it and wall bottom below, 6 block top below the crest,
// 7 block top above it and wall bottom at it, 8 both above.
int footConfiguration(double blockWidth, double blockHeight, double crestLevel, double wallBottomLevel);

// The centre of the circle through A = (x1, y1), M = ((x1 + x2) / 2, y2) and B = (x2, y2);
// none when the points are in line or M falls on B.
std::optional<TerrainPoint> slipCircleCentre(double x1, double y1, double x2, double y2);

// Places the points that do not depend on the model boundary: 0-2 as given, the shoulders
// and toes (3, 4, 7, 8) and the block and crest points (11-18), every point numbered by its
// index; the boundary points 5, 6, 9 and 10 stand at (0, 0).
void placeMoundPoints(std::array<RlpPoint, kTerrainPoints>& points, TerrainPoint p0, TerrainPoint p1, TerrainPoint p2,
                      const SlopeExportInputs& in, const RoundingSwitches& rounding);

// A side is flat when its slope gradient is not above 0.00001: its ground runs on from the
// shoulder at the crest level.
bool outsideSideFlat(const SlopeExportInputs& in);
bool insideSideFlat(const SlopeExportInputs& in);

// Completes a terrain whose points all stand: the side codes, the points they leave out,
// the segments and the merge of coincident points.
void completeMoundTerrain(MoundTerrain& t, const SlopeExportInputs& in);

// The model of the wall bottom ends p0 (outside) and p1 (inside), the pass point p2, the
// slip direction (2 left to right, 3 right to left) and the loaded strip xL..xR; none when
// the centre of the slip circles cannot be found.
std::optional<MoundTerrain> buildMoundTerrain(TerrainPoint p0, TerrainPoint p1, TerrainPoint p2, int slipDirection,
                                              double xL, double xR, const SlopeExportInputs& in,
                                              double seawaterUnitWeight, const RoundingSwitches& rounding);

}  // namespace design
