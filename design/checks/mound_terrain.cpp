/*
 * Builds the ground model in stages, each reading what the one before left in the shared point
 * array. placeMoundPoints derives the wall, mound and block points from the inputs, then
 * buildMoundTerrain finds the slip circle centre, fits the window round it and sizes the model
 * boundary from that window. completeMoundTerrain then classifies both wall feet, marks the points
 * they do not need, lists the segments and merges coincident points. The soil blocks come last,
 * because their labels and extents use the finished coordinates. A failed centre search ends the
 * build before any of this later work.
 */
#include "design/checks/mound_terrain.h"

#include "design/model/geometry.h"

#include <cmath>
#include <initializer_list>

namespace design {

namespace {

// Serves both for comparing levels and for deciding that a block has no width. Levels here are
// sums such as wall bottom plus block height, so exact equality would be unreliable.
constexpr double kLevelTolerance = 0.0001;

bool atLevel(double a, double b) { return std::fabs(a - b) < kLevelTolerance; }

// The segments of one side by its code: the inside with its points 1, 7, 11-14, the
// outside with 0, 3, 15-18 (the same shapes, mirrored).
void addSideSegments(std::vector<RlpSegment>& out, int code, int16_t wall, int16_t shoulder, int16_t top,
                     int16_t topAway, int16_t bottomAway, int16_t crest) {
    // Appends ground lines of kind 1, with each pair giving the start and end point index.
    auto add = [&](std::initializer_list<std::pair<int16_t, int16_t>> list) {
        for (const auto& [a, b] : list) out.push_back({1, a, b});
    };
    switch (code) {
    case 1: add({{wall, shoulder}}); break;
    // Without a block the crest point shares the wall's x, so the first segment is vertical: up to
    // the crest in code 2, down to it in code 3.
    case 2:
    case 3: add({{wall, crest}, {crest, shoulder}}); break;
    case 4: add({{wall, top}, {top, topAway}, {topAway, bottomAway}, {bottomAway, wall}, {topAway, shoulder}}); break;
    case 5:
        // The crest meets the outer face of the block, so that face is split there. With the wall
        // bottom at -16, height 2 and crest -15, it runs from -14 to -15 and on to -16.
        add({{wall, top},
             {top, topAway},
             {topAway, crest},
             {crest, bottomAway},
             {bottomAway, wall},
             {crest, shoulder}});
        break;
    case 6:
        // The mound stands higher than the block, so a vertical line rises from the block's outer
        // top corner to the crest, for example from -15.5 to -15.
        add({{wall, top},
             {top, topAway},
             {topAway, bottomAway},
             {bottomAway, wall},
             {topAway, crest},
             {crest, shoulder}});
        break;
    case 7:
        add({{wall, top}, {top, topAway}, {topAway, bottomAway}, {bottomAway, wall}, {bottomAway, shoulder}});
        break;
    default:  // 8
        // The block's underside lies above the crest, so a vertical line drops from its outer
        // bottom corner to the crest point before the shoulder.
        add({{wall, top},
             {top, topAway},
             {topAway, bottomAway},
             {bottomAway, wall},
             {bottomAway, crest},
             {crest, shoulder}});
        break;
    }
}

// The points a side's code leaves out of the model.
void dropSidePoints(std::array<RlpPoint, kTerrainPoints>& points, int code, int first) {
    // Only the number becomes -1; the coordinates stay and the array keeps its size, so indices
    // remain valid. The four points of a side must be consecutive from first, with the crest last.
    auto drop = [&](int k) { points[static_cast<std::size_t>(k)].number = -1; };
    if (code == 1)
        for (int k = 0; k < 4; ++k) drop(first + k);
    else if (code == 2 || code == 3)
        for (int k = 0; k < 3; ++k) drop(first + k);
    else if (code == 4 || code == 7)
        drop(first + 3);
}

}  // namespace

int footConfiguration(double blockWidth, double blockHeight, double crestLevel, double wallBottomLevel) {
    const double w = wallBottomLevel, c = crestLevel;
    // The width alone decides whether there is a block; a height entered without a width is
    // ignored.
    if (std::fabs(blockWidth) < kLevelTolerance) return atLevel(w, c) ? 1 : w < c ? 2 : 3;
    const double top = w + blockHeight;
    // The tolerance test comes before the plain comparison, so a top a hair above the crest gives
    // 4 and not 5, 7 or 8.
    if (atLevel(top, c)) return 4;
    if (top > c) return atLevel(w, c) ? 7 : w > c ? 8 : 5;
    return 6;
}

std::optional<TerrainPoint> slipCircleCentre(double x1, double y1, double x2, double y2) {
    const double mx = (x1 + x2) / 2, my = y2;
    // The centre is where the perpendicular bisectors of the chords A-M and M-B cross; q1 and q2
    // are the chord midpoints. M-B is horizontal, so its bisector is vertical and fixes the
    // centre's x at (mx + x2) / 2.
    const double q1x = (x1 + mx) / 2, q1y = (y1 + my) / 2;
    const double q2x = (mx + x2) / 2, q2y = (my + y2) / 2;
    double r1x = 0, r1y = 0, r2x = 0, r2y = 0;
    // The offset of 3 only gives the bisector a direction. The crossing may lie far beyond these
    // short pieces, as the lines are extended.
    if (perpendicularOffsetPoint(x1, y1, q1x, q1y, 3, r1x, r1y) != 0) return std::nullopt;
    if (perpendicularOffsetPoint(mx, my, q2x, q2y, 3, r2x, r2y) != 0) return std::nullopt;
    TerrainPoint c;
    if (segmentIntersection(q1x, q1y, r1x, r1y, q2x, q2y, r2x, r2y, c.x, c.y) == -1) return std::nullopt;
    return c;
}

void placeMoundPoints(std::array<RlpPoint, kTerrainPoints>& pt, TerrainPoint p0, TerrainPoint p1, TerrainPoint p2,
                      const SlopeExportInputs& in, const RoundingSwitches& rounding) {
    auto r = [&](double v, double step, int16_t mode) { return roundValueToStep(v, step, mode, rounding); };
    auto v = [&](SlopeInput k) { return in[static_cast<std::size_t>(k)]; };
    // Renumbers every point, which also clears any -1 left by an earlier completion.
    for (int k = 0; k < kTerrainPoints; ++k) pt[static_cast<std::size_t>(k)] = {static_cast<int16_t>(k), 0, 0};
    auto set = [&](int k, double x, double y) {
        pt[static_cast<std::size_t>(k)].x = x;
        pt[static_cast<std::size_t>(k)].y = y;
    };
    // Reads the array as it stands at the call, so the order of the set calls below matters: the
    // block corners build on the wall ends, the shoulders on the crest points and the toes on the
    // shoulders. A shoulder width therefore counts from the block's outer face, and a gradient is
    // horizontal run per unit of height: 4 high at 2 gives 8.
    auto X = [&](int k) { return pt[static_cast<std::size_t>(k)].x; };
    auto Y = [&](int k) { return pt[static_cast<std::size_t>(k)].y; };

    set(0, p0.x, p0.y);
    set(1, p1.x, p1.y);
    set(2, p2.x, p2.y);
    set(11, X(1), Y(1) + v(kSiInsideBlockHeight));
    set(12, X(1) + v(kSiInsideBlockWidth), Y(11));
    set(13, X(12), Y(1));
    set(14, X(12), v(kSiInsideMoundCrestLevel));
    set(15, X(0), Y(0) + v(kSiOutsideBlockHeight));
    set(16, X(15) - v(kSiOutsideBlockWidth), Y(15));
    set(17, X(16), Y(0));
    set(18, X(16), v(kSiOutsideMoundCrestLevel));
    set(3, X(18) - v(kSiOutsideShoulderWidth), Y(18));
    set(4,
        X(3) - r((v(kSiOutsideMoundCrestLevel) - v(kSiOutsideMoundBottomLevel)) * v(kSiOutsideSlopeGradient), 0.001, 0),
        v(kSiOutsideMoundBottomLevel));
    set(7, X(14) + v(kSiInsideShoulderWidth), Y(14));
    set(8, X(7) + r((v(kSiInsideMoundCrestLevel) - v(kSiInsideMoundBottomLevel)) * v(kSiInsideSlopeGradient), 0.001, 0),
        v(kSiInsideMoundBottomLevel));
}

bool outsideSideFlat(const SlopeExportInputs& in) { return in[kSiOutsideSlopeGradient] <= 0.00001; }
bool insideSideFlat(const SlopeExportInputs& in) { return in[kSiInsideSlopeGradient] <= 0.00001; }

void completeMoundTerrain(MoundTerrain& t, const SlopeExportInputs& in) {
    auto v = [&](SlopeInput k) { return in[static_cast<std::size_t>(k)]; };
    auto& pt = t.points;
    const double w = v(kSiWallBottomLevel);
    t.insideCode = footConfiguration(v(kSiInsideBlockWidth), v(kSiInsideBlockHeight), v(kSiInsideMoundCrestLevel), w);
    t.outsideCode =
        footConfiguration(v(kSiOutsideBlockWidth), v(kSiOutsideBlockHeight), v(kSiOutsideMoundCrestLevel), w);
    // Must precede the merge. Otherwise an unused block corner lying on the crest point could
    // absorb it, and the segments would end at a point outside the model.
    dropSidePoints(pt, t.insideCode, 11);
    dropSidePoints(pt, t.outsideCode, 15);

    const bool outsideFlat = outsideSideFlat(in), insideFlat = insideSideFlat(in);
    auto& seg = t.segments;
    seg.clear();
    // On a flat side the surface leaves from the shoulder instead of the toe, to match the
    // boundary point set at crest level.
    for (const auto& [a, b] : std::initializer_list<std::pair<int, int>>{{0, 1},
                                                                         {7, 8},
                                                                         {8, 4},
                                                                         {4, 3},
                                                                         {outsideFlat ? 3 : 4, 5},
                                                                         {5, 6},
                                                                         {6, 10},
                                                                         {10, 9},
                                                                         {9, insideFlat ? 7 : 8}})
        seg.push_back({1, static_cast<int16_t>(a), static_cast<int16_t>(b)});
    addSideSegments(seg, t.insideCode, 1, 7, 11, 12, 13, 14);
    addSideSegments(seg, t.outsideCode, 0, 3, 15, 16, 17, 18);
    // The left, bottom and right edges are listed a second time, as kind 2, in addition to their
    // kind 1 entries.
    for (const auto& [a, b] : std::initializer_list<std::pair<int16_t, int16_t>>{{5, 6}, {6, 10}, {10, 9}})
        seg.push_back({2, a, b});
    // Comes last because it redirects segment ends to the surviving points and marks collapsed
    // segments with kind -1, so it needs the full list.
    mergeCoincidentPoints(pt, seg);
}

std::optional<MoundTerrain> buildMoundTerrain(TerrainPoint p0, TerrainPoint p1, TerrainPoint p2, int slipDirection,
                                              double xL, double xR, const SlopeExportInputs& in,
                                              double seawaterUnitWeight, const RoundingSwitches& rounding) {
    // Mode 0 rounds to the nearest step, 1 towards zero and 2 away from zero.
    auto r = [&](double v, double step, int16_t mode) { return roundValueToStep(v, step, mode, rounding); };
    auto v = [&](SlopeInput k) { return in[static_cast<std::size_t>(k)]; };
    MoundTerrain t;
    auto& pt = t.points;
    placeMoundPoints(pt, p0, p1, p2, in, rounding);
    auto set = [&](int k, double x, double y) {
        pt[static_cast<std::size_t>(k)].x = x;
        pt[static_cast<std::size_t>(k)].y = y;
    };
    auto X = [&](int k) { return pt[static_cast<std::size_t>(k)].x; };
    auto Y = [&](int k) { return pt[static_cast<std::size_t>(k)].y; };

    // The window of the circle centres, from the circle through the pass point and the toe
    // of the side the circles run to.
    const int toe = slipDirection == 2 ? 8 : 4;
    const auto centre = slipCircleCentre(X(2), Y(2), X(toe), Y(toe));
    if (!centre) return std::nullopt;
    const double cx = r(centre->x, 2, 0), cy = r(centre->y, 2, 1);
    t.xMin = cx - 4;
    t.xMax = cx + 4;
    t.yMin = cy - 4;
    t.yMax = cy + 4;
    // Keeps the window from starting inside the loaded strip by sliding it, still 8 wide: with xR
    // at 21, a window 20..28 becomes 22..30.
    if (slipDirection == 2 && t.xMin < xR) {
        t.xMin = r(xR, 2, 2);
        t.xMax = t.xMin + 8;
    } else if (slipDirection != 2 && t.xMax > xL) {
        t.xMax = r(xL, 2, 2);
        t.xMin = t.xMax - 8;
    }

    // The model boundary: flat ground beyond each toe.
    set(5, 0, outsideSideFlat(in) ? Y(3) : Y(4));
    set(9, 0, insideSideFlat(in) ? Y(7) : Y(8));
    // Points 5 and 9 have only their levels so far, and the depth limits below measure from those.
    // The side the circles run to is sized from the window; the other gets a fixed 50 beyond its
    // toe.
    if (slipDirection == 2) {
        double x9 = r(t.xMax + 1.5 * (t.xMax - X(2)), 1, 2);
        if (x9 - X(8) < 50) x9 = X(8) + 50;
        x9 = r(x9, 10, 2);
        // A circle centred on the window's far lower corner and passing point 2 has radius d and
        // reaches down to yMin - d. The factor 1.5 leaves about half a radius of ground beneath
        // it.
        const double d = std::sqrt((t.xMax - X(2)) * (t.xMax - X(2)) + (t.yMin - Y(2)) * (t.yMin - Y(2)));
        double y10 = r(t.yMin - 1.5 * d, 1, 1);
        if (Y(9) - y10 < 50) y10 = Y(9) - 50;
        y10 = r(y10, 10, 2);
        const double x5 = r(X(4) - 50, 10, 2);
        set(9, x9, Y(9));
        set(10, x9, y10);
        set(5, x5, Y(5));
        set(6, x5, y10);
    } else {
        // Mirror image of the branch above: the distances run left from the pass point, and the
        // minimum depth is taken from the left surface level. Both bottom corners again share one
        // level.
        double x5 = r(t.xMin - 1.5 * (X(2) - t.xMin), 1, 2);
        if (X(4) - x5 < 50) x5 = X(4) - 50;
        x5 = r(x5, 10, 2);
        const double d = std::sqrt((t.xMin - X(2)) * (t.xMin - X(2)) + (t.yMin - Y(2)) * (t.yMin - Y(2)));
        double y6 = r(t.yMin - 1.5 * d, 1, 1);
        if (Y(5) - y6 < 50) y6 = Y(5) - 50;
        y6 = r(y6, 10, 2);
        const double x9 = r(X(8) + 50, 10, 2);
        set(5, x5, Y(5));
        set(6, x5, y6);
        set(9, x9, Y(9));
        set(10, x9, y6);
    }

    // The boundary points must be in place by now; while they all stand at (0, 0) the merge would
    // join them into one.
    completeMoundTerrain(t, in);

    // The soil bodies.
    auto soil = [&](SlopeInput saturated, SlopeInput wet, SlopeInput submerged, SlopeInput gradient,
                    SlopeInput cohesion, SlopeInput friction) {
        // Consumers read these by position, and the cohesion gradient comes before the cohesion.
        return std::array<std::optional<double>, 6>{v(saturated), v(wet),      v(submerged),
                                                    v(gradient),  v(cohesion), v(friction)};
    };
    t.blocks.push_back({0,
                        0,
                        -7311296,
                        (X(4) + X(8)) / 2,
                        (Y(0) + Y(4)) / 2,
                        soil(kSiMoundSaturatedUnitWeight, kSiMoundWetUnitWeight, kSiMoundSubmergedUnitWeight,
                             kSiMoundCohesionGradient, kSiMoundCohesion, kSiMoundFrictionAngle),
                        {X(8), X(4), Y(0), Y(4)},
                        {0, 4, 0, 1}});
    // The label level is taken from the toe, not from point 5, which on a flat outside stands at
    // the crest: with crest -16 and mound bottom -20, 2 below point 5 would be -18, inside the
    // mound.
    t.blocks.push_back({1,
                        1,
                        -8388608,
                        (X(5) + X(9)) / 2,
                        Y(4) - 2,
                        soil(kSiStratumSaturatedUnitWeight, kSiStratumWetUnitWeight, kSiStratumSubmergedUnitWeight,
                             kSiStratumCohesionGradient, kSiStratumCohesion, kSiStratumFrictionAngle),
                        {X(9), X(5), Y(5), Y(6)},
                        {0, 3, 0, 1}});
    const double g = v(kSiBlockUnitWeight);
    // Saturated and wet weights are equal and the submerged one is reduced by the seawater, so
    // 22.6 with 10.1 gives 12.5. The last three values stay empty, as the inputs hold none for a
    // block.
    const std::array<std::optional<double>, 6> blockSoil{
        g, g, g - seawaterUnitWeight, std::nullopt, std::nullopt, std::nullopt};
    // A foot-protection block by its extent: two x values, then its top and bottom level.
    auto footBlock = [&](int number, double xa, double xb, double top, double bottom) {
        t.blocks.push_back({number,
                            number,
                            -8355712,
                            (xa + xb) / 2,
                            (top + bottom) / 2,
                            blockSoil,
                            {xa, xb, top, bottom},
                            {3, 4, 0, 0}});
    };
    // Codes from 4 up are those with a block. A weightless block keeps its outline segments but
    // gets no record. The numbers 2 and 3 belong to the sides, so they need not match the position
    // in the list. The x arguments are swapped between the sides so that the larger comes first,
    // as in the mound and stratum extents.
    if (t.insideCode >= 4 && g > 0.0001) footBlock(2, X(12), X(11), Y(12), Y(13));
    if (t.outsideCode >= 4 && g > 0.0001) footBlock(3, X(15), X(16), Y(16), Y(17));
    return t;
}

}  // namespace design
