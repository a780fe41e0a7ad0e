/*
 * Builds the solids of one caisson block as runs of statements: the concrete shell, the widened
 * band near its top with the haunch below it, and the layers of filling in the cells.
 * caissonValues turns the record into faces, levels and a cell layout; each run function calls it
 * afresh, and the runs fit together because they share that step. Points are given as across,
 * along and level. writeCaissonSolids joins the shell and band runs and passes them with the
 * filling to writeShellAndFillingGroups, which checks both runs before it writes either.
 */
#include "design/export/caisson_solids.h"

#include <algorithm>
#include <cmath>

namespace design {

// ---------------------------------------------------------------------------------------
// Shared pieces

void MemberRun::comment(const std::string& member) {
    // Carries only the text; points, length and colour keep their defaults. The run keeps the
    // order of the calls, so the comment has to be added ahead of the solids it names.
    SolidStatement st;
    st.kind = SolidKind::Comment;
    st.comment = member;
    run_.push_back(std::move(st));
}

void MemberRun::solid(SolidKind kind, std::vector<ScenePoint> points, double length, int16_t axis) {
    SolidStatement st;
    st.kind = kind;
    st.points = std::move(points);
    st.length = length;
    st.axis = axis;
    // The colour is taken at the moment of the call, so setColour must come before the solids it
    // is meant for. The filling relies on this and changes the colour for each layer.
    st.colour = colour_;
    st.displayFlag = 0;
    st.displayValue = displayValue_;
    run_.push_back(std::move(st));
}

// i counts across and j along. Neither is checked, so both must lie below the counts of the
// layout, as they do when eachCell supplies them.
CellBox CellLayout::cell(int i, int j) const {
    const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j);
    return {xa[a], xb[a], sa[b], sb[b], w[a], l[b]};
}

// Lays the cells out one after another in both directions. Only the room widths come from the
// record; the starting faces and partition thicknesses are the caller's, so walls that are left
// out can be allowed for there.
CellLayout layCells(const RoomedBlockFields& f, int across, int along, double originX, double pA, double firstS,
                    double pL) {
    CellLayout c;
    // A negative count gives no cells. Counts above kRoomsMax are cut down without any report,
    // which is why writeCaissonSolids turns such a block away beforehand.
    c.across = std::clamp(across, 0, kRoomsMax);
    c.along = std::clamp(along, 0, kRoomsMax);
    for (std::size_t i = 0; i < static_cast<std::size_t>(c.across); ++i) {
        c.w[i] = f.roomWidthsTransverse[i];
        // Each cell begins one partition thickness after the far face of the one before. With
        // originX 0.5, widths 4 and 4 and pA 0.2, the cells span 0.5 to 4.5 and 4.7 to 8.7.
        c.xa[i] = i == 0 ? originX : c.xa[i - 1] + c.w[i - 1] + pA;
        c.xb[i] = c.xa[i] + c.w[i];
    }
    for (std::size_t j = 0; j < static_cast<std::size_t>(c.along); ++j) {
        c.l[j] = f.roomWidthsLongitudinal[j];
        c.sa[j] = j == 0 ? firstS : c.sa[j - 1] + c.l[j - 1] + pL;
        c.sb[j] = c.sa[j] + c.l[j];
    }
    return c;
}

// Each fillet is a right triangle with legs h, swept along its face. It starts and stops h short
// of the cell's corners, which addCornerHaunches fills: a cell 4 wide with h 0.2 gets a sweep of
// 3.6.
void addHorizontalHaunches(MemberRun& run, const CellBox& c, double h, double yS) {
    const double xa = c.xa, xb = c.xb, sa = c.sa, sb = c.sb;
    // The fillet between the slab and each face, running about the cell; the last two
    // backwards.
    run.solid(SolidKind::Extrude3x, {{xa + h, sa, yS + h}, {xa + h, sa + h, yS}, {xa + h, sa, yS}}, c.w - 2 * h,
              kSweepAcross);
    run.solid(SolidKind::Extrude3x, {{xb, sa + h, yS + h}, {xb - h, sa + h, yS}, {xb, sa + h, yS}}, c.l - 2 * h,
              kSweepAlong);
    run.solid(SolidKind::Extrude3x, {{xb - h, sb, yS + h}, {xb - h, sb - h, yS}, {xb - h, sb, yS}}, -(c.w - 2 * h),
              kSweepAcross);
    run.solid(SolidKind::Extrude3x, {{xa, sb - h, yS + h}, {xa + h, sb - h, yS}, {xa, sb - h, yS}}, -(c.l - 2 * h),
              kSweepAlong);
}

// Each piece is a pyramid of five points, four for the base and the apex last. Its sides towards
// the two neighbouring faces are the end triangles of the fillets from addHorizontalHaunches, so
// both must be called with the same h and yS to meet without a gap.
void addCornerHaunches(MemberRun& run, const CellBox& c, double h, double yS) {
    const double xa = c.xa, xb = c.xb, sa = c.sa, sb = c.sb;
    // Base upright on the vertical haunch's sloping face, apex on the slab.
    run.solid(SolidKind::QuadFaces,
              {{xa, sa + h, yS + h}, {xa, sa + h, yS}, {xa + h, sa, yS}, {xa + h, sa, yS + h}, {xa + h, sa + h, yS}});
    run.solid(SolidKind::QuadFaces,
              {{xb - h, sa, yS + h}, {xb - h, sa, yS}, {xb, sa + h, yS}, {xb, sa + h, yS + h}, {xb - h, sa + h, yS}});
    run.solid(SolidKind::QuadFaces,
              {{xb, sb - h, yS + h}, {xb, sb - h, yS}, {xb - h, sb, yS}, {xb - h, sb, yS + h}, {xb - h, sb - h, yS}});
    run.solid(SolidKind::QuadFaces,
              {{xa + h, sb, yS + h}, {xa + h, sb, yS}, {xa, sb - h, yS}, {xa, sb - h, yS + h}, {xa + h, sb - h, yS}});
}

// The type ft selects both side and shape: 1 and 2 have footings on both sides, 3 and 4 on the
// left only, 6 and 7 on the right only, and other values none. Types 1, 3 and 6 are level with a
// small haunch at the wall, while 2, 4 and 7 slope over the whole length fL. The profiles stand in
// the plane at 0 along and are swept over the block's length L.
void addFootings(MemberRun& run, const FootingValues& f) {
    const int ft = f.ft;
    const double X0 = f.X0, Y0 = f.Y0, xR = f.xR, fL = f.fL, fH = f.fH, fh = f.fh;
    if (ft >= 1 && ft <= 4) {
        run.comment("フーチング左側");
        run.solid(SolidKind::Extrude4x, {{X0, 0, Y0}, {X0 + fL, 0, Y0}, {X0 + fL, 0, Y0 + fH}, {X0, 0, Y0 + fH}}, f.L,
                  kSweepAlong);
        if (ft == 1 || ft == 3)  // a level footing: the haunch at the foot of the wall
            run.solid(SolidKind::Extrude3x,
                      {{X0 + fL - fh, 0, Y0 + fH}, {X0 + fL, 0, Y0 + fH}, {X0 + fL, 0, Y0 + fH + fh}}, f.L,
                      kSweepAlong);
        else  // a trapezoidal footing: the top rising from the toe to the wall
            run.solid(SolidKind::Extrude3x, {{X0, 0, Y0 + fH}, {X0 + fL, 0, Y0 + fH}, {X0 + fL, 0, Y0 + fH + fh}}, f.L,
                      kSweepAlong);
    }
    if (ft == 1 || ft == 2 || ft == 6 || ft == 7) {
        run.comment("フーチング右側");
        run.solid(SolidKind::Extrude4x, {{xR, 0, Y0}, {xR + fL, 0, Y0}, {xR + fL, 0, Y0 + fH}, {xR, 0, Y0 + fH}}, f.L,
                  kSweepAlong);
        if (ft == 1 || ft == 6)
            run.solid(SolidKind::Extrude3x, {{xR, 0, Y0 + fH}, {xR + fh, 0, Y0 + fH}, {xR, 0, Y0 + fH + fh}}, f.L,
                      kSweepAlong);
        else
            run.solid(SolidKind::Extrude3x, {{xR, 0, Y0 + fH}, {xR + fL, 0, Y0 + fH}, {xR, 0, Y0 + fH + fh}}, f.L,
                      kSweepAlong);
    }
}

// The outline of a cell with its four corners cut off, as eight points. The points come in pairs,
// one pair for each corner, in the same corner order as floorRectangle; ringInBottomHaunch depends
// on that. d is the cut across at the xf side and h the one at the xr side, while the cut along is
// h at all four corners.
PlanRing cellRing(double xf, double d, double xr, double sa, double sb, double h) {
    return {{{xf, sa + h},
             {xf + d, sa},
             {xr - h, sa},
             {xr, sa + h},
             {xr, sb - h},
             {xr - h, sb},
             {xf + d, sb},
             {xf, sb - h}}};
}

// What the bottom haunches leave free on the slab: the cell drawn in by h on all sides. The corner
// order must stay that of cellRing.
PlanRectangle floorRectangle(const CellBox& c, double h) {
    return {{{c.xa + h, c.sa + h}, {c.xb - h, c.sa + h}, {c.xb - h, c.sb - h}, {c.xa + h, c.sb - h}}};
}

// Adds to what is already there, so a body between two levels is collected by one call for its
// upper outline and another for its lower one.
void appendAt(std::vector<ScenePoint>& points, std::span<const PlanPoint> plan, double y) {
    for (const PlanPoint& p : plan) points.push_back({p.x, p.s, y});
}

namespace {

// p + (q - p) × num / den, in plan.
PlanPoint towards(const PlanPoint& p, const PlanPoint& q, double num, double den) {
    return {p.x + (q.x - p.x) * num / den, p.s + (q.s - p.s) * num / den};
}

}  // namespace

// The opening narrows linearly from the full ring at level top to the floor rectangle h lower. h
// is the divisor and must not be zero.
PlanRing ringInBottomHaunch(const PlanRing& full, const PlanRectangle& floor, double top, double z, double h) {
    PlanRing r{};
    // m / 2 sends both points of a cut corner to the one floor corner below them: points 0 and 1
    // go to corner 0, points 6 and 7 to corner 3. Halfway down with h 0.2, a point on the xa face
    // has moved 0.1 into the cell.
    for (std::size_t m = 0; m < r.size(); ++m) r[m] = towards(full[m], floor[m / 2], top - z, h);
    return r;
}

// Makes the part of a filling layer that lies within the bottom haunch. topInside and bottomInside
// say whether the layer ends within the haunch, where the ring has to be interpolated; otherwise
// the haunch's own upper or lower outline is used and the given level is ignored. The result has
// 16 points, or 12 when it stands on the floor rectangle.
void addBottomHaunchPiece(MemberRun& run, const PlanRing& full, const PlanRectangle& floor, double haunchTop,
                          double slabTop, double h, double top, bool topInside, double bottom, bool bottomInside) {
    std::vector<ScenePoint> points;
    if (topInside)
        appendAt(points, ringInBottomHaunch(full, floor, haunchTop, top, h), top);
    else
        appendAt(points, full, haunchTop);
    if (bottomInside)
        appendAt(points, ringInBottomHaunch(full, floor, haunchTop, bottom, h), bottom);
    else
        appendAt(points, floor, slabTop);
    run.solid(SolidKind::ConvexGeo, std::move(points));
}

bool writeShellAndFillingGroups(SceneLines& out, int16_t blockNumber, GroupNameList& groups, const SolidRun& shell,
                                const SolidRun& filling, std::string& reason) {
    // Both runs are checked before anything is written, so a refusal leaves the output and the
    // group names as they were.
    if (!solidRunFinite(shell) || !solidRunFinite(filling)) {
        reason = kNoFinitePoints;
        return false;
    }
    const std::string shellGroup = blockGroupName(blockNumber, 0), fillingGroup = blockGroupName(blockNumber, 1);
    declareBlockGroup(out, shellGroup, groups);
    printSolidRun(out, shell, shellGroup);
    declareBlockGroup(out, fillingGroup, groups);
    out.emplace_back();
    printSolidRun(out, filling, fillingGroup);
    return true;
}

// Stacks the layers of one column of cells downwards from the crest and cuts them to the space
// above the slab. Each layer counted gets an entry, also when it is not drawn, so callers have to
// look at the drawn flag.
std::vector<FillingLayer> fillingLayers(const RoomedBlockFields& f, int column, double crest, double slabTop) {
    std::vector<FillingLayer> layers;
    const int n = std::clamp<int>(f.fillingLayerCount, 0, static_cast<int>(kFillingLayerCapacity));
    // The column is kept within the thickness table even if the caller's index is out of range.
    const auto c = static_cast<std::size_t>(std::clamp(column, 0, static_cast<int>(kRoomCapacity) - 1));
    int16_t counter = 0;
    double top = crest;
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
        FillingLayer layer;
        layer.thickness = f.fillingLayerThickness[k][c];
        layer.top = top;
        layer.bottom = top - layer.thickness;
        layer.colour = nextMemberColour(f.fillingWetUnitWeight[k], counter);
        // The next layer starts at the uncut bottom, so this has to stay ahead of the cutting
        // below. With crest 5, slab top 1 and thicknesses 3, 2 and 1, the second layer runs from 2
        // to 0 and is cut at 1; the third starts at 0 and is not drawn.
        top = layer.bottom;
        if (layer.bottom - crest >= 0.001 || layer.top < slabTop) {
            layer.drawn = false;  // above the crest, or below the slab top
        } else {
            // The first layer starts at the crest, so a top above it can only follow from a
            // negative thickness. A layer whose top is exactly the slab top stays drawn but is cut
            // to thickness 0.
            const bool cutAtCrest = layer.top - crest >= 0.001, cutAtSlab = layer.bottom < slabTop;
            if (cutAtCrest) layer.top = crest;
            if (cutAtSlab) layer.bottom = slabTop;
            // An uncut layer keeps the thickness of the record, free of the rounding that a
            // difference of levels would bring.
            if (cutAtCrest || cutAtSlab) layer.thickness = layer.top - layer.bottom;
        }
        layers.push_back(layer);
    }
    return layers;
}

// ---------------------------------------------------------------------------------------
// The caisson

namespace {

// The values of a caisson's record and those derived from them.
struct CaissonValues {
    // Lengths ending in A run across the block and those ending in L along it. X0 and Y0 are the
    // placement of the whole block, footing included.
    double X0, Y0, W, L, H, tB, eA, pA, eL, pL, h, fH, fL, fh;
    int nA, nL, ft, sw;
    // Top band: all 0 unless the band is present (exactly 1).
    bool band;
    double dT, hT, hH, tS, tP;
    bool lowered;
    // xF is the shell's front face, yS the slab top, hW the wall height above it and hP the
    // partition height. oF and oR are the thicknesses of the front and rear walls, 0 where that
    // wall is left out.
    double xF, yS, hW, hP, oF, oR, cellOriginX;
    CellLayout cells;
};

CaissonValues caissonValues(const CaissonBlockPart& k) {
    CaissonValues v{};
    v.X0 = k.placementX;
    v.Y0 = k.placementY;
    v.W = k.width;
    v.L = k.length;
    v.H = k.height;
    v.tB = k.bottomSlabThickness;
    v.eA = k.sideWallThicknessTransverse;
    v.pA = k.partitionThicknessTransverse;
    v.eL = k.sideWallThicknessLongitudinal;
    v.pL = k.partitionThicknessLongitudinal;
    v.h = k.haunchWidth;
    v.fH = k.footingHeight;
    v.fL = k.footingLength;
    v.fh = k.footingHaunch;
    v.nA = k.roomCountTransverse;
    v.nL = k.roomCountLongitudinal;
    v.ft = k.footingType;
    v.sw = k.sideWallMode;
    v.band = k.topBandPresent == 1;
    // The band values are read only when the band is present. Otherwise they stay at the zeros set
    // above, so that bandFaces and the filling levels can be worked out without asking for the
    // band.
    if (v.band) {
        v.dT = k.topBandDepthFromTop;
        v.hT = k.topBandHeight;
        v.hH = k.topBandHaunchHeight;
        v.tS = k.topBandSideWallThickness;
        v.tP = k.topBandPartitionThickness;
        v.lowered = k.topBandLoweredPartitions == 1;
    }
    // A footing on the left takes up the first fL of the block, so the shell starts behind it:
    // with X0 0 and fL 1.5 the front face is at 1.5. A footing on the right only does not move it.
    v.xF = v.ft >= 1 && v.ft <= 4 ? v.X0 + v.fL : v.X0;
    v.yS = v.Y0 + v.tB;
    v.hW = v.H - v.tB;
    // Lowered partitions stop at the top of the band, dT below the crest of the walls: hW 10 and
    // dT 1 give 9.
    v.hP = v.lowered ? v.hW - v.dT : v.hW;
    // Mode 2 has no front wall and mode 1 no rear wall. With no front wall the first cell begins
    // right at the shell's face.
    v.oF = v.sw == 2 ? 0 : v.eA;
    v.oR = v.sw == 1 ? 0 : v.eA;
    v.cellOriginX = v.xF + v.oF;
    v.cells = layCells(k, v.nA, v.nL, v.cellOriginX, v.pA, v.eL, v.pL);
    return v;
}

// A bottom slab of 0.01 or less counts as none: it is not drawn, the haunches on it are left out,
// and the filling gets no haunch zone.
bool slab(double tB) { return tB > 0.01; }

// The band thickness of each face of cell (i, j): tS against an outer wall, tP against a
// partition.
struct BandFaces {
    double f, r, g, e;
};
// The members stand for the faces at xa, xb, sa and sb in that order. A single cell across has
// outer walls on both sides and takes tS for both; of three cells, the middle one takes tP for
// both.
BandFaces bandFaces(const CaissonValues& v, int i, int j) {
    return {i == 0 ? v.tS : v.tP, i == v.cells.across - 1 ? v.tS : v.tP, j == 0 ? v.tS : v.tP,
            j == v.cells.along - 1 ? v.tS : v.tP};
}

template <class Visit>
void eachCell(const CellLayout& cells, Visit visit) {
    // The cells along are the inner loop. This order is also the order of the statements in the
    // runs.
    for (int i = 0; i < cells.across; ++i)
        for (int j = 0; j < cells.along; ++j) visit(i, j, cells.cell(i, j));
}

// The cells' vertical haunches: one triangle in each inner corner, lowered with the
// partitions where a partition face meets in its corner.
void addVerticalHaunches(MemberRun& run, const CaissonValues& v) {
    const int nA = v.cells.across, nL = v.cells.along;
    const double h = v.h, yS = v.yS;
    eachCell(v.cells, [&](int i, int j, const CellBox& c) {
        const bool xaPartition = (i > 0), xbPartition = (i < nA - 1), saPartition = (j > 0), sbPartition = (j < nL - 1);
        // One partition face at a corner is enough to lower its haunch, as the triangle would
        // otherwise stand above that partition. Corners between two outer walls keep the full wall
        // height.
        auto length = [&](bool partitionMeets) { return v.lowered && partitionMeets ? v.hW - v.dT : v.hW; };
        run.solid(SolidKind::Extrude3x, {{c.xa, c.sa, yS}, {c.xa + h, c.sa, yS}, {c.xa, c.sa + h, yS}},
                  length(xaPartition || saPartition));
        run.solid(SolidKind::Extrude3x, {{c.xb, c.sa, yS}, {c.xb, c.sa + h, yS}, {c.xb - h, c.sa, yS}},
                  length(saPartition || xbPartition));
        run.solid(SolidKind::Extrude3x, {{c.xb, c.sb, yS}, {c.xb - h, c.sb, yS}, {c.xb, c.sb - h, yS}},
                  length(xbPartition || sbPartition));
        run.solid(SolidKind::Extrude3x, {{c.xa, c.sb, yS}, {c.xa, c.sb - h, yS}, {c.xa + h, c.sb, yS}},
                  length(sbPartition || xaPartition));
    });
}

}  // namespace

// Collects the members in a fixed order, each group headed by its comment. The walls, partitions
// and vertical haunches stand on the slab top yS, so their heights leave out the slab thickness.
SolidRun caissonShellRun(const CaissonBlockPart& k) {
    const CaissonValues v = caissonValues(k);
    const double X0 = v.X0, Y0 = v.Y0, W = v.W, L = v.L, xF = v.xF, yS = v.yS, eA = v.eA, eL = v.eL;
    SolidRun statements;
    MemberRun run(statements, kShellColour, kShellDisplayValue);

    if (slab(v.tB)) {
        run.comment("底版");
        run.solid(SolidKind::Extrude4x, {{xF, 0, Y0}, {xF + W, 0, Y0}, {xF + W, L, Y0}, {xF, L, Y0}}, v.tB);
    }
    if (v.sw == 0 || v.sw == 1) {
        run.comment("前壁");
        // The member's comment is written even when the wall is too thin to be drawn.
        if (eA > 0.001)
            run.solid(SolidKind::Extrude4x, {{xF, 0, yS}, {xF + eA, 0, yS}, {xF + eA, L, yS}, {xF, L, yS}}, v.hW);
    }
    if (v.sw == 0 || v.sw == 2) {
        run.comment("後壁");
        if (eA > 0.001)
            run.solid(SolidKind::Extrude4x,
                      {{xF + W - eA, 0, yS}, {xF + W, 0, yS}, {xF + W, L, yS}, {xF + W - eA, L, yS}}, v.hW);
    }
    // The side walls fit between the front and rear walls, or reach the shell's face where
    // one is missing.
    const double sideA = xF + v.oF, sideB = xF + W - v.oR;
    run.comment("右側壁");
    run.solid(SolidKind::Extrude4x, {{sideA, 0, yS}, {sideB, 0, yS}, {sideB, eL, yS}, {sideA, eL, yS}}, v.hW);
    run.comment("左側壁");
    run.solid(SolidKind::Extrude4x, {{sideA, L - eL, yS}, {sideB, L - eL, yS}, {sideB, L, yS}, {sideA, L, yS}}, v.hW);

    const CellLayout& cells = v.cells;
    run.comment("隔壁(法平)");
    // There is one partition fewer than cells. Each starts at the far face of the cell before it
    // and runs in one piece between the two side walls.
    for (int n = 1; n < cells.across; ++n) {
        const double x = cells.xb[static_cast<std::size_t>(n - 1)];
        run.solid(SolidKind::Extrude4x, {{x, eL, yS}, {x + v.pA, eL, yS}, {x + v.pA, L - eL, yS}, {x, L - eL, yS}},
                  v.hP);
    }
    run.comment("隔壁(法直)");
    for (int n = 1; n < cells.along; ++n) {
        const double s = cells.sb[static_cast<std::size_t>(n - 1)];
        // These partitions are split at each cell, because the ones across the block already run
        // through; a single piece would overlap them.
        for (std::size_t i = 0; i < static_cast<std::size_t>(cells.across); ++i)
            run.solid(
                SolidKind::Extrude4x,
                {{cells.xa[i], s, yS}, {cells.xb[i], s, yS}, {cells.xb[i], s + v.pL, yS}, {cells.xa[i], s + v.pL, yS}},
                v.hP);
    }
    run.comment("垂直ハンチ");
    addVerticalHaunches(run, v);
    // These haunches rest on the slab, so they go when it does.
    if (slab(v.tB)) {
        run.comment("水平ハンチ");
        eachCell(cells, [&](int, int, const CellBox& c) { addHorizontalHaunches(run, c, v.h, yS); });
        run.comment("隅角部ハンチ");
        eachCell(cells, [&](int, int, const CellBox& c) { addCornerHaunches(run, c, v.h, yS); });
    }
    // The right footing begins at the rear face of the shell, xF + W.
    addFootings(run, {v.ft, X0, Y0, xF + W, v.fL, v.fH, v.fh, L});
    return statements;
}

// Thickens the cell walls over the height of the band. Strips along the faces, slanted pieces at
// the cut corners and small triangles between them make up a closed collar in each cell; the
// opening left inside must match the band ring in caissonFillingRun. Without a band the run is
// empty.
SolidRun caissonTopBandWideningRun(const CaissonBlockPart& k) {
    SolidRun statements;
    const CaissonValues v = caissonValues(k);
    if (!v.band) return statements;
    MemberRun run(statements, kShellColour, kShellDisplayValue);
    const double h = v.h, hT = v.hT;
    const double yb = v.Y0 + v.H - v.dT - v.hT;  // the band's underside
    // The plan shapes are placed at the band's underside and raised by its height. With Y0 -10, H
    // 12, dT 1 and hT 2 they reach from -1 to 1.
    auto quad = [&](PlanPoint p1, PlanPoint p2, PlanPoint p3, PlanPoint p4) {
        run.solid(SolidKind::Extrude4x, {{p1.x, p1.s, yb}, {p2.x, p2.s, yb}, {p3.x, p3.s, yb}, {p4.x, p4.s, yb}}, hT);
    };
    auto triangle = [&](PlanPoint p1, PlanPoint p2, PlanPoint p3) {
        run.solid(SolidKind::Extrude3x, {{p1.x, p1.s, yb}, {p2.x, p2.s, yb}, {p3.x, p3.s, yb}}, hT);
    };

    run.comment("鉢巻拡幅部-側壁隔壁面");
    eachCell(v.cells, [&](int i, int j, const CellBox& c) {
        const auto [f, r, g, e] = bandFaces(v, i, j);
        const double xa = c.xa, xb = c.xb, sa = c.sa, sb = c.sb;
        // The strips stop short of the corner by the haunch h and the thickness of the adjoining
        // face, which leaves room for the corner pieces.
        quad({xa + h + f, sa}, {xb - h - r, sa}, {xb - h - r, sa + g}, {xa + h + f, sa + g});
        quad({xb, sa + h + g}, {xb, sb - h - e}, {xb - r, sb - h - e}, {xb - r, sa + h + g});
        quad({xb - h - r, sb}, {xa + h + f, sb}, {xa + h + f, sb - e}, {xb - h - r, sb - e});
        quad({xa, sb - h - e}, {xa, sa + h + g}, {xa + f, sa + h + g}, {xa + f, sb - h - e});
    });
    run.comment("鉢巻拡幅部-隅角部A");
    eachCell(v.cells, [&](int i, int j, const CellBox& c) {
        const auto [f, r, g, e] = bandFaces(v, i, j);
        const double xa = c.xa, xb = c.xb, sa = c.sa, sb = c.sb;
        // The slanted face of the vertical haunch, moved inwards by the thicknesses of the two
        // faces that meet there. As these can differ, the piece is a parallelogram and not always
        // a rectangle.
        quad({xa, sa + h}, {xa + h, sa}, {xa + h + f, sa + g}, {xa + f, sa + h + g});
        quad({xb - h, sa}, {xb, sa + h}, {xb - r, sa + h + g}, {xb - h - r, sa + g});
        quad({xb, sb - h}, {xb - h, sb}, {xb - h - r, sb - e}, {xb - r, sb - h - e});
        quad({xa + h, sb}, {xa, sb - h}, {xa + f, sb - h - e}, {xa + h + f, sb - e});
    });
    run.comment("鉢巻拡幅部-隅角部B");
    eachCell(v.cells, [&](int i, int j, const CellBox& c) {
        const auto [f, r, g, e] = bandFaces(v, i, j);
        const double xa = c.xa, xb = c.xb, sa = c.sa, sb = c.sb;
        // Two triangles at each corner close the gaps between the slanted piece and the strips on
        // either side, eight in a cell.
        triangle({xa + h, sa}, {xa + h + f, sa}, {xa + h + f, sa + g});
        triangle({xa, sa + h}, {xa + f, sa + h + g}, {xa, sa + h + g});
        triangle({xb, sa + h}, {xb, sa + h + g}, {xb - r, sa + h + g});
        triangle({xb - h, sa}, {xb - h - r, sa + g}, {xb - h - r, sa});
        triangle({xb - h, sb}, {xb - h - r, sb}, {xb - h - r, sb - e});
        triangle({xb, sb - h}, {xb - r, sb - h - e}, {xb, sb - h - e});
        triangle({xa, sb - h}, {xa, sb - h - e}, {xa + f, sb - h - e});
        triangle({xa + h, sb}, {xa + h + f, sb - e}, {xa + h + f, sb});
    });
    return statements;
}

// Carries the band down to the cell faces with sloping undersides. The pieces repeat the plan of
// caissonTopBandWideningRun, but taper from the band's full thickness at yb to nothing at yf, so a
// change to the corner geometry has to be made in both.
SolidRun caissonTopBandHaunchRun(const CaissonBlockPart& k) {
    SolidRun statements;
    const CaissonValues v = caissonValues(k);
    if (!v.band) return statements;
    MemberRun run(statements, kShellColour, kShellDisplayValue);
    const double h = v.h;
    const double yb = v.Y0 + v.H - v.dT - v.hT;  // the band's underside
    const double yf = yb - v.hH;                 // the haunch's foot

    run.comment("鉢巻ハンチ-側壁隔壁面");
    eachCell(v.cells, [&](int i, int j, const CellBox& c) {
        const auto [f, r, g, e] = bandFaces(v, i, j);
        const double xa = c.xa, xb = c.xb, sa = c.sa, sb = c.sb;
        // The straight part of a face without its corners: a cell 4 wide with h 0.2 and band
        // thicknesses of 0.3 on both sides leaves 3.
        const double across = c.w - 2 * h - f - r, along = c.l - 2 * h - g - e;
        run.solid(SolidKind::Extrude3x, {{xa + h + f, sa, yb}, {xa + h + f, sa + g, yb}, {xa + h + f, sa, yf}}, across,
                  kSweepAcross);
        run.solid(SolidKind::Extrude3x, {{xb, sa + h + g, yb}, {xb - r, sa + h + g, yb}, {xb, sa + h + g, yf}}, along,
                  kSweepAlong);
        // The last two haunches start at the far end, so their sweeps are negative.
        run.solid(SolidKind::Extrude3x, {{xb - h - r, sb, yb}, {xb - h - r, sb - e, yb}, {xb - h - r, sb, yf}}, -across,
                  kSweepAcross);
        run.solid(SolidKind::Extrude3x, {{xa, sb - h - e, yb}, {xa + f, sb - h - e, yb}, {xa, sb - h - e, yf}}, -along,
                  kSweepAlong);
    });
    run.comment("鉢巻ハンチ-隅角部A");
    eachCell(v.cells, [&](int i, int j, const CellBox& c) {
        const auto [f, r, g, e] = bandFaces(v, i, j);
        const double xa = c.xa, xb = c.xb, sa = c.sa, sb = c.sb;
        // The first four points are the slanted corner piece of the band at its underside. The
        // last two are the foot on the face of the vertical haunch, directly below the first two.
        run.solid(SolidKind::HexagonFaces, {{xa, sa + h, yb},
                                            {xa + h, sa, yb},
                                            {xa + h + f, sa + g, yb},
                                            {xa + f, sa + h + g, yb},
                                            {xa, sa + h, yf},
                                            {xa + h, sa, yf}});
        run.solid(SolidKind::HexagonFaces, {{xb - h, sa, yb},
                                            {xb, sa + h, yb},
                                            {xb - r, sa + h + g, yb},
                                            {xb - h - r, sa + g, yb},
                                            {xb - h, sa, yf},
                                            {xb, sa + h, yf}});
        run.solid(SolidKind::HexagonFaces, {{xb, sb - h, yb},
                                            {xb - h, sb, yb},
                                            {xb - h - r, sb - e, yb},
                                            {xb - r, sb - h - e, yb},
                                            {xb, sb - h, yf},
                                            {xb - h, sb, yf}});
        run.solid(SolidKind::HexagonFaces, {{xa + h, sb, yb},
                                            {xa, sb - h, yb},
                                            {xa + f, sb - h - e, yb},
                                            {xa + h + f, sb - e, yb},
                                            {xa + h, sb, yf},
                                            {xa, sb - h, yf}});
    });
    run.comment("鉢巻ハンチ-隅角部B");
    eachCell(v.cells, [&](int i, int j, const CellBox& c) {
        const auto [f, r, g, e] = bandFaces(v, i, j);
        const double xa = c.xa, xb = c.xb, sa = c.sa, sb = c.sb;
        // The first four points form an upright rectangle on the cell face between yf and yb, and
        // the fifth is the apex on the band's inner edge. Two such pyramids at each corner join
        // the wedge to the straight haunches.
        auto pyramid = [&](ScenePoint p1, ScenePoint p2, ScenePoint p3, ScenePoint p4, ScenePoint p5) {
            run.solid(SolidKind::PentagonFaces, {p1, p2, p3, p4, p5});
        };
        // B1: between the wedge and the straight haunch that leaves the corner.
        pyramid({xa + h, sa, yb}, {xa + h, sa, yf}, {xa + h + f, sa, yf}, {xa + h + f, sa, yb},
                {xa + h + f, sa + g, yb});
        pyramid({xb, sa + h, yb}, {xb, sa + h, yf}, {xb, sa + h + g, yf}, {xb, sa + h + g, yb},
                {xb - r, sa + h + g, yb});
        pyramid({xb - h, sb, yb}, {xb - h, sb, yf}, {xb - h - r, sb, yf}, {xb - h - r, sb, yb},
                {xb - h - r, sb - e, yb});
        pyramid({xa, sb - h, yb}, {xa, sb - h, yf}, {xa, sb - h - e, yf}, {xa, sb - h - e, yb},
                {xa + f, sb - h - e, yb});
        // B2: between the straight haunch that arrives and the wedge.
        pyramid({xa, sa + h + g, yb}, {xa, sa + h + g, yf}, {xa, sa + h, yf}, {xa, sa + h, yb},
                {xa + f, sa + h + g, yb});
        pyramid({xb - h - r, sa, yb}, {xb - h - r, sa, yf}, {xb - h, sa, yf}, {xb - h, sa, yb},
                {xb - h - r, sa + g, yb});
        pyramid({xb, sb - h - e, yb}, {xb, sb - h - e, yf}, {xb, sb - h, yf}, {xb, sb - h, yb},
                {xb - r, sb - h - e, yb});
        pyramid({xa + h + f, sb, yb}, {xa + h + f, sb, yf}, {xa + h, sb, yf}, {xa + h, sb, yb},
                {xa + h + f, sb - e, yb});
    });
    return statements;
}

namespace {

// The zone code of a level among the six filling levels y[0] (crest) to y[5] (slab top):
// 10, 8, 6, 4, 2, 0 on y5 .. y0 (within 0.001, the lower level first), 9, 7, 5, 3, 1
// strictly inside the segments from the bottom up. The layers are cut at the crest, so no
// level lies 0.001 or more above it.
int zoneCode(double z, const std::array<double, 6>& y) {
    // Searching from the bottom makes the lower level win where levels coincide. Without a band y0
    // to y3 are equal, so the crest gets 6 and not 0, and the three zones of the band and above it
    // drop out of the filling.
    for (int k = 5; k >= 0; --k)
        if (std::fabs(z - y[static_cast<std::size_t>(k)]) < 0.001) return 2 * k;
    // The first level from the bottom that lies above z closes its segment. With levels 5, 4, 3,
    // 2.5, 1.2 and 1, z = 3.5 is first below 4, which is y1, and gets 3.
    for (int k = 4; k >= 0; --k)
        if (z < y[static_cast<std::size_t>(k)]) return 2 * k + 1;
    return 0;
}

}  // namespace

// Cuts each layer of each cell into at most five pieces, one for each zone between neighbouring
// levels, because the cell's opening changes shape from zone to zone. The pieces are prisms where
// the opening is constant and convex bodies where a haunch narrows it.
SolidRun caissonFillingRun(const CaissonBlockPart& k) {
    const CaissonValues v = caissonValues(k);
    SolidRun statements;
    MemberRun run(statements, {}, kFillingDisplayValue);
    run.comment("中詰材");
    const double h = v.h;
    // The six levels: crest, band top, band underside, foot of the band haunch, top of the
    // bottom haunch, slab top.
    const double y0 = v.Y0 + v.H, y1 = y0 - v.dT, y2 = y1 - v.hT, y3 = y2 - v.hH, y5 = v.Y0 + v.tB;
    // Without a slab there is no bottom haunch, and the two lowest levels coincide.
    const double y4 = slab(v.tB) ? v.Y0 + v.tB + h : v.Y0 + v.tB;
    const std::array<double, 6> y = {y0, y1, y2, y3, y4, y5};

    eachCell(v.cells, [&](int i, int j, const CellBox& c) {
        const auto [f, r, g, e] = bandFaces(v, i, j);
        const PlanRing full = cellRing(c.xa, h, c.xb, c.sa, c.sb, h);
        // The opening within the band: the full ring with each face moved in by its band
        // thickness. The points follow the order of cellRing, since ringInBandHaunch pairs them by
        // index. Without a band both rings are the same.
        const PlanRing band = {{{c.xa + f, c.sa + g + h},
                                {c.xa + f + h, c.sa + g},
                                {c.xb - r - h, c.sa + g},
                                {c.xb - r, c.sa + g + h},
                                {c.xb - r, c.sb - e - h},
                                {c.xb - r - h, c.sb - e},
                                {c.xa + f + h, c.sb - e},
                                {c.xa + f, c.sb - e - h}}};
        const PlanRectangle floor = floorRectangle(c, h);
        // The ring within the band haunch at level z: from the band ring at y2 to the full
        // ring at y3.
        auto ringInBandHaunch = [&](double z) {
            // This is called only for levels of code 5, which lie strictly between y2 and y3, so
            // hH is not zero in the division.
            PlanRing ring{};
            for (std::size_t m = 0; m < ring.size(); ++m)
                ring[m] = {band[m].x + (full[m].x - band[m].x) * (y2 - z) / v.hH,
                           band[m].s + (full[m].s - band[m].s) * (y2 - z) / v.hH};
            return ring;
        };
        auto prism = [&](const PlanRing& ring, double level, double length) {
            std::vector<ScenePoint> points;
            appendAt(points, ring, level);
            // The ring lies at the top of the piece, and the negative length makes the prism hang
            // down from it.
            run.solid(SolidKind::ExtrudeXx, std::move(points), -length, kSweepUp);
        };

        // Thicknesses are held for each column across, so cells with the same i have the same
        // layers whatever their j.
        for (const FillingLayer& layer : fillingLayers(k, i, y0, y5)) {
            if (!layer.drawn) continue;
            run.setColour(layer.colour);
            const double top = layer.top, bottom = layer.bottom, t = layer.thickness;
            // Each zone has an odd code. A layer reaches into it when T is at most that code and B
            // at least that code; equality means that the layer begins or ends within the zone.
            // With the levels 5, 4, 3, 2.5, 1.2 and 1, a layer from 5 to 3.5 has T 0 and B 3: a
            // full prism from 5 down to 4, then a band prism of 0.5 below it.
            const int T = zoneCode(top, y), B = zoneCode(bottom, y);
            // B up to 2 means that the layer ends no lower than the band's top, so its whole
            // thickness belongs here. Otherwise the piece stops at y1.
            if (T <= 1) prism(full, top, B <= 2 ? t : top - y1);
            if (T <= 3 && B >= 3) {
                if (T == 3)
                    prism(band, top, B == 3 ? t : top - y2);
                else
                    prism(band, y1, B == 3 ? y1 - bottom : y1 - y2);
            }
            // A layer passing right through the band haunch takes the band ring at y2 and the full
            // ring at y3; an end within the haunch takes an interpolated ring at its own level.
            if (T <= 5 && B >= 5) {
                std::vector<ScenePoint> points;
                if (T <= 4)
                    appendAt(points, band, y2);
                else
                    appendAt(points, ringInBandHaunch(top), top);
                if (B >= 6)
                    appendAt(points, full, y3);
                else
                    appendAt(points, ringInBandHaunch(bottom), bottom);
                run.solid(SolidKind::ConvexGeo, std::move(points));
            }
            // Between the two haunches the opening is the full ring again. Without a band this is
            // the topmost zone, and a layer from the crest enters it with code 6.
            if (T <= 7 && B >= 7) {
                if (T == 7)
                    prism(full, top, B == 7 ? t : top - y4);
                else
                    prism(full, y3, B == 7 ? y3 - bottom : y3 - y4);
            }
            // Code 9 arises only strictly between y4 and y5, so h is not zero when
            // ringInBottomHaunch divides by it. A layer that starts on the slab top has code 10
            // and matches no zone, so nothing is drawn for it.
            if (slab(v.tB) && T <= 9 && B >= 9)
                addBottomHaunchPiece(run, full, floor, y4, y5, h, top, T == 9, bottom, B == 9);
        }
    });
    return statements;
}

// Returns false with a reason, and with nothing written, when the block has too many cells or a
// run has points that are not finite. slot is used as an index without a check and must be valid.
bool writeCaissonSolids(SceneLines& out, const DataSet& ds, int slot, int16_t blockNumber, GroupNameList& groups,
                        std::string& reason) {
    const CaissonBlockPart& k = ds.blocks.slots[static_cast<std::size_t>(slot)].caisson;
    // Checked first, since layCells would otherwise drop the surplus cells and the block would be
    // written incomplete.
    if (k.roomCountTransverse > kRoomsMax || k.roomCountLongitudinal > kRoomsMax) {
        reason = kTooManyCells;
        return false;
    }
    SolidRun shell = caissonShellRun(k);
    // The band belongs to the same group as the shell. Both runs are empty without a band, which
    // leaves the shell as it is.
    for (const SolidRun& band : {caissonTopBandWideningRun(k), caissonTopBandHaunchRun(k)})
        shell.insert(shell.end(), band.begin(), band.end());
    return writeShellAndFillingGroups(out, blockNumber, groups, shell, caissonFillingRun(k), reason);
}

}  // namespace design
