#include "design/export/sloping_top_solids.h"

#include <algorithm>
#include <cmath>

#include "design/export/caisson_solids.h"

namespace design {

namespace {

struct SectionPoint {
    double x = 0, y = 0;
};

// The values of a sloping-top caisson's record and those derived from them.
struct SlopingValues {
    double X0, Y0, W, tF, tR, pA, L, eL, pL, H, tB, hS, alpha, tW, dP, h, fL, fH, fh;
    int nA, nL, ft;
    double xF, theta, yS, yC, yT, yP, u, a, b, yK, yJ;
    // The section: K1 K2 K3 K4 K5 K6 the front wall with its sloped part, K6 K5 K4 K8 K7 the
    // space inside the outer walls, K9 K10 K11 the haunch line under the sloped part.
    SectionPoint K1, K2, K3, K4, K5, K6, K7, K8, K9, K10, K11;
    CellLayout cells;
};

SlopingValues slopingValues(const SlopingTopCaissonPart& k) {
    SlopingValues v{};
    v.X0 = k.placementX;
    v.Y0 = k.placementY;
    v.W = k.width;
    v.tF = k.frontWallThickness;
    v.tR = k.rearWallThickness;
    v.pA = k.partitionThicknessTransverse;
    v.L = k.length;
    v.eL = k.sideWallThicknessLongitudinal;
    v.pL = k.partitionThicknessLongitudinal;
    v.H = k.height;
    v.tB = k.bottomSlabThickness;
    v.hS = k.slopeHeight;
    v.alpha = k.slopeAngle;
    v.tW = k.slopingWallThickness;
    v.dP = k.firstPartitionDrop;
    v.h = k.haunchWidth;
    v.fL = k.footingLength;
    v.fH = k.footingHeight;
    v.fh = k.footingHaunch;
    v.nA = k.roomCountTransverse;
    v.nL = k.roomCountLongitudinal;
    v.ft = k.footingType;

    v.xF = v.ft >= 1 && v.ft <= 4 ? v.X0 + v.fL : v.X0;
    v.theta = v.alpha * kScenePi / 180;
    v.yS = v.Y0 + v.tB;
    v.yC = v.Y0 + v.H;
    v.yT = v.yC - v.hS;
    v.yP = v.yC - v.dP;
    v.u = v.hS / std::tan(v.theta);
    v.a = v.tW / std::sin(v.theta);
    v.b = v.h / std::sin(v.theta);
    v.yK = v.yT - (v.a - v.tF) * std::tan(v.theta);
    v.yJ = v.yK - (v.b - v.h) * std::tan(v.theta);

    const double xF = v.xF;
    v.K1 = {xF, v.yS};
    v.K2 = {xF, v.yT};
    v.K3 = {xF + v.u, v.yC};
    v.K4 = {xF + v.u + v.a, v.yC};
    v.K5 = {xF + v.tF, v.yK};
    v.K6 = {xF + v.tF, v.yS};
    v.K7 = {xF + v.W - v.tR, v.yS};
    v.K8 = {xF + v.W - v.tR, v.yC};
    v.K9 = {xF + v.tF + v.h, v.yS};
    v.K10 = {xF + v.tF + v.h, v.yJ};
    v.K11 = {xF + v.u + v.a + v.b, v.yC};
    v.cells = layCells(k, v.nA, v.nL, xF + v.tF, v.pA, v.eL, v.pL);
    return v;
}

bool slab(double tB) { return tB > 0.01; }

// A section point at the position s along the caisson.
ScenePoint at(const SectionPoint& p, double s) { return {p.x, s, p.y}; }

// Section points at the position s along the caisson.
std::vector<ScenePoint> atS(std::initializer_list<SectionPoint> section, double s) {
    std::vector<ScenePoint> points;
    for (const SectionPoint& p : section) points.push_back({p.x, s, p.y});
    return points;
}

template <class Visit>
void eachCell(const CellLayout& cells, Visit visit) {
    for (int i = 0; i < cells.across; ++i)
        for (int j = 0; j < cells.along; ++j) visit(i, j, cells.cell(i, j));
}

// Why the block is left out before any point is worked out; empty when it is drawn.
std::string leftOutReason(const SlopingTopCaissonPart& k) {
    // The haunch form as the block holds it now (not as it was read from the data file).
    if (std::fabs(k.slopingHaunchShape) >= 0.00001)
        return "斜面部のハンチが三角・端部ありの形でないため、立体を描いていません。";
    if (k.roomCountTransverse > kRoomsMax || k.roomCountLongitudinal > kRoomsMax) return kTooManyCells;
    if (!(k.slopeAngle > 0 && k.slopeAngle < 90))
        return "斜面の角度が0度を超え90度未満の範囲にないため、立体を描いていません。";
    const SlopingValues v = slopingValues(k);
    if (!(v.yK < v.yC)) return "斜面下面の折れ点が天端以上の高さにあるため、立体を描いていません。";
    return {};
}

}  // namespace

SolidRun slopingTopShellRun(const SlopingTopCaissonPart& k) {
    const SlopingValues v = slopingValues(k);
    const double xF = v.xF, W = v.W, L = v.L, Y0 = v.Y0, yS = v.yS, h = v.h, eL = v.eL;
    SolidRun statements;
    MemberRun run(statements, kShellColour, kShellDisplayValue);

    if (slab(v.tB)) {
        run.comment("底版");
        run.solid(SolidKind::Extrude4x, {{xF, 0, Y0}, {xF + W, 0, Y0}, {xF + W, L, Y0}, {xF, L, Y0}}, v.tB);
    }
    if (v.tF > 0.001) {
        run.comment("前壁");
        run.solid(SolidKind::ExtrudeXx, atS({v.K1, v.K2, v.K3, v.K4, v.K5, v.K6}, 0), L, kSweepAlong);
    }
    if (v.tR > 0.001) {
        run.comment("後壁");
        run.solid(SolidKind::Extrude4x,
                  {{xF + W - v.tR, 0, yS}, {xF + W, 0, yS}, {xF + W, L, yS}, {xF + W - v.tR, L, yS}}, v.H - v.tB);
    }
    if (eL > 0.001) {
        run.comment("右側壁");
        run.solid(SolidKind::ExtrudeXx, atS({v.K6, v.K5, v.K4, v.K8, v.K7}, 0), eL, kSweepAlong);
        run.comment("左側壁");
        run.solid(SolidKind::ExtrudeXx, atS({v.K6, v.K5, v.K4, v.K8, v.K7}, L - eL), eL, kSweepAlong);
    }

    const CellLayout& cells = v.cells;
    // The first across partition stops dP below the crest.
    run.comment("隔壁(法平)");
    for (int n = 1; n < cells.across; ++n) {
        const double x = cells.xb[static_cast<std::size_t>(n - 1)];
        for (int j = 0; j < cells.along; ++j) {
            const CellBox c = cells.cell(0, j);
            run.solid(SolidKind::Extrude4x, {{x, c.sa, yS}, {x + v.pA, c.sa, yS}, {x + v.pA, c.sb, yS}, {x, c.sb, yS}},
                      n == 1 ? v.yP - yS : v.H - v.tB);
        }
    }
    run.comment("隔壁(法直)");
    for (int n = 1; n < cells.along; ++n)
        run.solid(SolidKind::ExtrudeXx, atS({v.K6, v.K5, v.K4, v.K8, v.K7}, cells.sb[static_cast<std::size_t>(n - 1)]),
                  v.pL, kSweepAlong);

    // The vertical haunches; in the front corners of column 0 they follow the front wall's
    // inner face and then the underside of the sloped part up to the crest.
    run.comment("垂直ハンチ");
    eachCell(cells, [&](int i, int, const CellBox& c) {
        const double lowered = v.yP - yS, full = v.H - v.tB;
        // Behind the front wall: the corner on the wall's inner face up to the haunch line,
        // and the wedge under the sloped part, which narrows to its underside at s1.
        auto frontCorner = [&](double s0, double s1) {
            run.solid(SolidKind::ConvexGeo,
                      {at(v.K6, s0), at(v.K9, s0), at(v.K6, s1), at(v.K5, s0), at(v.K10, s0), at(v.K5, s1)});
            run.solid(SolidKind::ConvexGeo,
                      {at(v.K5, s0), at(v.K10, s0), at(v.K5, s1), at(v.K4, s0), at(v.K11, s0), at(v.K4, s1)});
        };
        if (i == 0)
            frontCorner(c.sa, c.sa + h);
        else
            run.solid(SolidKind::Extrude3x, {{c.xa, c.sa, yS}, {c.xa + h, c.sa, yS}, {c.xa, c.sa + h, yS}},
                      i == 1 ? lowered : full);
        run.solid(SolidKind::Extrude3x, {{c.xb, c.sa, yS}, {c.xb, c.sa + h, yS}, {c.xb - h, c.sa, yS}},
                  i == 0 ? lowered : full);
        run.solid(SolidKind::Extrude3x, {{c.xb, c.sb, yS}, {c.xb - h, c.sb, yS}, {c.xb, c.sb - h, yS}},
                  i == 0 ? lowered : full);
        if (i == 0)
            frontCorner(c.sb, c.sb - h);
        else
            run.solid(SolidKind::Extrude3x, {{c.xa, c.sb, yS}, {c.xa, c.sb - h, yS}, {c.xa + h, c.sb, yS}},
                      i == 1 ? lowered : full);
    });
    if (slab(v.tB)) {
        run.comment("水平ハンチ");
        eachCell(cells, [&](int, int, const CellBox& c) { addHorizontalHaunches(run, c, h, yS); });
        run.comment("隅角部ハンチ");
        eachCell(cells, [&](int, int, const CellBox& c) { addCornerHaunches(run, c, h, yS); });
    }
    addFootings(run, {v.ft, v.X0, Y0, xF + W, v.fL, v.fH, v.fh, L});
    return statements;
}

SolidRun slopingTopFillingRun(const SlopingTopCaissonPart& k) {
    const SlopingValues v = slopingValues(k);
    SolidRun statements;
    MemberRun run(statements, {}, kFillingDisplayValue);
    run.comment("中詰材");
    const CellLayout& cells = v.cells;
    const double hn = v.h, yC = v.yC, yS = v.yS, yP = v.yP, yK = v.yK, yJ = v.yJ;
    const double yA = yK > yP ? yK : yP;
    // Without a slab the filling reaches the slab top: no bottom haunch is drawn there.
    const double yH = slab(v.tB) ? v.Y0 + v.tB + hn : v.Y0 + v.tB;
    const double xi = v.xF + v.tF, xc = v.K4.x, dS = v.b;
    const double w0 = k.roomWidthsTransverse[0], w1 = k.roomWidthsTransverse[1];
    // The inner face of the sloped wall at level y.
    auto xs = [&](double y) { return xc + (xi - xc) * (y - yC) / (yK - yC); };

    // The front regions, above the lower of the knee level and the first-partition level,
    // each walked with the thicknesses of column 0.
    enum class Front { Sloped, Wall };
    auto frontPass = [&](double upper, double lower, double rear, Front front, bool whole) {
        for (int j = 0; j < cells.along; ++j) {
            const CellBox c = cells.cell(0, j);
            for (const FillingLayer& layer : fillingLayers(k, 0, yC, yS)) {
                if (!layer.drawn) continue;
                // The first pass runs from the crest: its pieces start at the layer's top.
                const bool reaches = whole ? layer.top >= lower : layer.bottom <= upper && layer.top >= lower;
                if (!reaches) continue;
                run.setColour(layer.colour);
                const double top = whole ? layer.top : std::min(layer.top, upper);
                const double bottom = std::max(layer.bottom, lower);
                std::vector<ScenePoint> points;
                if (front == Front::Sloped) {
                    appendAt(points, cellRing(xs(top), dS, rear, c.sa, c.sb, hn), top);
                    appendAt(points, cellRing(xs(bottom), dS, rear, c.sa, c.sb, hn), bottom);
                } else {
                    appendAt(points, cellRing(xi, hn, rear, c.sa, c.sb, hn), top);
                    appendAt(points, cellRing(xi, hn, rear, c.sa, c.sb, hn), bottom);
                    if (layer.top > yJ) {
                        // The corner haunch follows the sloped wall above yJ.
                        points[1].z = yJ;
                        points[6].z = yJ;
                        points.push_back({xi + dS, c.sa, top});
                        points.push_back({xi + dS, c.sb, top});
                    }
                }
                run.solid(SolidKind::ConvexGeo, std::move(points));
            }
        }
    };
    const double twoColumns = xi + w0 + v.pA + w1, oneColumn = xi + w0;
    if (v.dP > 0.0001) frontPass(yC, yA, twoColumns, Front::Sloped, true);
    if (yP > yK) frontPass(yP, yK, oneColumn, Front::Sloped, false);
    if (v.dP > 0.0001 && yK > yP) frontPass(yK, yP, twoColumns, Front::Wall, false);

    // Every cell below its column's top level.
    eachCell(cells, [&](int i, int, const CellBox& c) {
        const double o = i == 1 ? yP : (i >= 2 ? yC : (yP <= yK ? yP : yK));
        const PlanRing full = cellRing(c.xa, hn, c.xb, c.sa, c.sb, hn);
        const PlanRectangle floor = floorRectangle(c, hn);
        for (const FillingLayer& layer : fillingLayers(k, i, yC, yS)) {
            if (!layer.drawn) continue;
            run.setColour(layer.colour);
            const double top = layer.top, bottom = layer.bottom;
            const int16_t T = levelPositionCode(top, yS, yH, o), B = levelPositionCode(bottom, yS, yH, o);
            if (T <= 2 && B >= 2) {
                const double upper = std::min(top, o);
                std::vector<ScenePoint> points;
                appendAt(points, full, upper);
                appendAt(points, full, B == 2 ? bottom : yH);
                if (i == 0 && top > yJ) {
                    points[1].z = yJ;
                    points[6].z = yJ;
                    points.push_back({c.xa + dS, c.sa, upper});
                    points.push_back({c.xa + dS, c.sb, upper});
                }
                run.solid(SolidKind::ConvexGeo, std::move(points));
            }
            if (slab(v.tB) && T <= 4 && B >= 4)
                addBottomHaunchPiece(run, full, floor, yH, yS, hn, top, T == 4, bottom, B == 4);
        }
    });
    return statements;
}

bool writeSlopingTopCaissonSolids(SceneLines& out, const DataSet& ds, int slot, int16_t blockNumber,
                                  GroupNameList& groups, std::string& reason) {
    const SlopingTopCaissonPart& k = ds.blocks.slots[static_cast<std::size_t>(slot)].slopingTop;
    reason = leftOutReason(k);
    if (!reason.empty()) return false;
    return writeShellAndFillingGroups(out, blockNumber, groups, slopingTopShellRun(k), slopingTopFillingRun(k), reason);
}

}  // namespace design
