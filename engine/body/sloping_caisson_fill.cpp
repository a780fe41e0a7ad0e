// Filling pieces of a sloping-top caisson. The layers are stacked from the crown downwards,
// each with its own thickness per room across; every layer is cut band by band and room by
// room: the fill volumes (room A and room B above the first partition share one space under
// the sloped wall), then the haunch concrete that reaches into the fill, taken out of it as
// deducted pieces. Equal pieces of many rooms merge into one row with a count.
#include <cmath>
#include <string>
#include <vector>

#include "engine/body/sloping_caisson.h"
#include "engine/core/geometry.h"

namespace engine {

namespace {

constexpr double kTol = 0.0001;

const char* const kVerticalHaunch = "      鉛直ハンチ";
const char* const kCrossHaunch = "    水平横ハンチ";
const char* const kAlongHaunch = "    水平縦ハンチ";
const char* const kCornerHaunch = "    隅角部ハンチ";
const char* const kCornerHaunchA = "   隅角部ハンチA";
const char* const kCornerHaunchB = "   隅角部ハンチB";

// The band of one layer in one column of thicknesses.
struct Band {
    double top = 0, bottom = 0;
};

// The bands of all layers in thickness column `column`, the first from the crown down.
std::vector<Band> bandsOfColumn(const BlockRecord& blk, double crown, int column) {
    std::vector<Band> bands(static_cast<std::size_t>(blk.fillLayerCount));
    double top = crown;
    for (int m = 0; m < blk.fillLayerCount; ++m) {
        const double bottom = top - blk.fillLayers[m].layerThickness[column];
        bands[static_cast<std::size_t>(m)] = {top, bottom};
        top = bottom;
    }
    return bands;
}

class PieceBuilder {
public:
    PieceBuilder(const BlockRecord& blk, const SlopingTopGeometry& g, std::vector<MergedPieceTable>& tables)
        : blk_(blk), g_(g), tables_(tables) {}

    void build() {
        fillVolumes();
        roomAFrontCorners();
        shortEndHaunches();
        firstPartitionCorners();
        roomBBackCorners();
        roomsFromC();
        horizontalHaunches();
        for (MergedPieceTable& t : tables_) averageMergedPieceCentroids(t);
    }

private:
    // A piece of layer m. Pieces lower than 0.0001 are refused by the merge.
    void add(int m, int code, const std::string& name, int divisor, int count, double B, double L, double H,
             double cx, double cy, double cz) {
        MergedPiece p;
        p.name = name;
        p.pieceCode = code;
        p.divisor = divisor;
        p.count = count;
        p.B = B;
        p.L = L;
        p.H = H;
        p.centroidX = cx;
        p.centroidY = cy;
        p.centroidZ = cz;
        p.unitWeight = blk_.fillLayers[m].saturatedUnitWeight;
        p.materialClass = blk_.fillLayers[m].partialFactorClass;
        addMergedPiece(tables_[static_cast<std::size_t>(m)], p);
    }
    void addFill(int m, double B, double L, double H, double cx, double cy) {
        add(m, 0, blk_.fillLayers[m].layerName, 1, 1, B, L, H, cx, cy, g_.Lc / 2);
    }
    int layers() const { return blk_.fillLayerCount; }
    std::vector<Band> bands(int column) const { return bandsOfColumn(blk_, g_.Hc, column); }

    // Centroid of the trapezoid between the underside of the sloped wall and x = xBack,
    // from yu down to yc.
    void slopeTrapezoidCentroid(double xBack, double yu, double yc, double& cx, double& cy) const {
        double area = 0;
        quadAreaCentroid(g_.xS(yu), yu, xBack, yu, xBack, yc, g_.xS(yc), yc, area, cx, cy);
    }

    // Fill volumes of every layer, room by room.
    void fillVolumes() {
        const SlopingTopGeometry& g = g_;
        const double yVP = std::max(g.yF, g.yP);
        const std::vector<Band> col0 = bands(0);
        double cx = 0, cy = 0;
        // Rooms A and B above the first partition (or above the inner foot of the slope):
        // one space from the sloped wall back to room B's rear.
        for (int j = 0; j < g.NL; ++j) {
            for (int m = 0; m < layers(); ++m) {
                const Band bd = col0[static_cast<std::size_t>(m)];
                if (bd.bottom > g.Hc || bd.top < yVP) continue;
                const double yc = std::max(bd.bottom, yVP), H = bd.top - yc;
                if (H < kTol) continue;
                slopeTrapezoidCentroid(g.xR2, bd.top, yc, cx, cy);
                addFill(m, ((g.xR2 - g.xS(bd.top)) + (g.xR2 - g.xS(yc))) / 2, g.b[j], H, cx, cy);
            }
        }
        // Room A between the inner foot of the slope and the top of the first partition.
        if (g.yP > g.yF) {
            for (int j = 0; j < g.NL; ++j) {
                for (int m = 0; m < layers(); ++m) {
                    const Band bd = col0[static_cast<std::size_t>(m)];
                    if (bd.bottom > g.yP || bd.top < g.yF) continue;
                    const double yu = std::min(bd.top, g.yP), yc = std::max(bd.bottom, g.yF), H = yu - yc;
                    if (H < kTol) continue;
                    slopeTrapezoidCentroid(g.xA1, yu, yc, cx, cy);
                    addFill(m, ((g.xA1 - g.xS(yu)) + (g.xA1 - g.xS(yc))) / 2, g.b[j], H, cx, cy);
                }
            }
        }
        // Rooms A and B between the top of a lowered first partition and the foot of the slope.
        if (g.p1 > kTol && g.yF > g.yP) {
            const double xFront = g.xo + g.tF;
            for (int j = 0; j < g.NL; ++j) {
                for (int m = 0; m < layers(); ++m) {
                    const Band bd = col0[static_cast<std::size_t>(m)];
                    if (bd.bottom > g.yF || bd.top < g.yP) continue;
                    const double yu = std::min(bd.top, g.yF), yc = std::max(bd.bottom, g.yP), H = yu - yc;
                    if (H < kTol) continue;
                    double area = 0;
                    quadAreaCentroid(xFront, yu, g.xR2, yu, g.xR2, yc, xFront, yc, area, cx, cy);
                    addFill(m, g.xR2 - xFront, g.b[j], H, cx, cy);
                }
            }
        }
        // Every room below its own limit, narrowed by the horizontal haunches near the slab.
        for (int r = 0; r < g.NA; ++r) {
            const double yL = r == 0 ? std::min(g.yF, g.yP) : (r == 1 ? g.yP : g.Hc);
            const std::vector<Band> col = bands(r);
            for (int j = 0; j < g.NL; ++j) {
                for (int m = 0; m < layers(); ++m) {
                    const Band bd = col[static_cast<std::size_t>(m)];
                    if (bd.bottom > yL || bd.top < g.ts) continue;
                    const double yu = std::min(bd.top, yL), yc = std::max(bd.bottom, g.ts);
                    const double d = g.yN - yu >= kTol ? g.yN - yu : 0.0;
                    const double H = yu - yc;
                    addFill(m, g.a[r] - 2 * d, g.b[j] - 2 * d, H, g.c[r], yc + H / 2);
                }
            }
        }
    }

    // Depth of a band's top below the top of the horizontal haunches (0 above them).
    double haunchDrop(double top) const { return g_.yN - top >= kTol ? g_.yN - top : 0.0; }

    // Count and position along of a haunch in the corners of room A at the front wall of
    // room j: the corners at the caisson's two ends carry no full haunch. Returns false
    // when room j has no such corner.
    bool endRule(int j, double offset, int& n, double& cz) const {
        const SlopingTopGeometry& g = g_;
        if (g.NL == 1) return false;
        if (j == 0) {
            n = 1;
            cz = g.z[0] + g.b[0] - offset;
        } else if (j == g.NL - 1) {
            n = 1;
            cz = g.z[j] + offset;
        } else {
            n = 2;
            cz = g.z[j] + g.b[j] / 2;
        }
        return true;
    }

    // Haunches in room A's corners at the front wall, along the slope and down the wall.
    void roomAFrontCorners() {
        const SlopingTopGeometry& g = g_;
        const int k = g.haunchKind;
        const bool triangle = (k == 0 || k == 2);
        const bool endOnly = (k == 1 || k == 2);
        const double h = g.h, xFront = g.xo + g.tF;
        const double slopeOffset = k == 1 ? h / 2 : h / 3;
        const std::vector<Band> col0 = bands(0);
        for (int j = 0; j < g.NL; ++j) {
            const double zMid = g.z[j] + g.b[j] / 2;
            for (int m = 0; m < layers(); ++m) {
                const double yT = col0[static_cast<std::size_t>(m)].top, yB = col0[static_cast<std::size_t>(m)].bottom;
                const double d = haunchDrop(yT);
                int n = 2;
                double cz = 0;
                if (yB > g.yF) {
                    // The band lies along the slope.
                    if (endOnly) {
                        if (!endRule(j, slopeOffset, n, cz)) continue;
                    } else {
                        cz = zMid;
                    }
                    const double H = yT - yB, xMid = (g.xS(yT) + g.xS(yB)) / 2;
                    if (triangle)
                        add(m, 1, kVerticalHaunch, -2, n, g.ws, h, H, xMid + g.ws / 3, yB + H / 2, cz);
                    else
                        add(m, 1, kVerticalHaunch, -1, n, g.ws, h, H, xMid + g.ws / 2, yB + H / 2, cz);
                } else if (yT < g.yF) {
                    // The band lies along the vertical front wall.
                    if (endOnly) {
                        if (!endRule(j, h / 3, n, cz)) continue;
                    } else {
                        cz = g.Lc / 2;
                    }
                    const double H = yT - yB;
                    add(m, 1, kVerticalHaunch, -2, n, h - d, h - d, H, xFront + h / 3, yB + H / 2, cz);
                } else {
                    // The band holds the inner foot of the slope: a piece along the slope and
                    // one down the wall.
                    const double xT = g.xS(yT);
                    double cx = 0, cy = 0;
                    int nU = 2, nL = 2;
                    double czU = g.Lc / 2, czL = g.Lc / 2;
                    bool upper = true, lower = true;
                    if (endOnly) {
                        upper = endRule(j, slopeOffset, nU, czU);
                        lower = endRule(j, h / 3, nL, czL);
                    } else if (k == 3) {
                        czU = czL = zMid;
                    }
                    if (upper) {
                        const double s1 = std::hypot(xT - g.px[5], yT - g.py[5]);
                        const double s2 = std::hypot(xT + g.ws - g.px[8], yT - g.py[8]);
                        if (triangle) {
                            prism(g.px[5], g.py[5], g.px[8], g.py[8], xT, yT, xT + g.ws, yT, cx, cy);
                            add(m, 1, kVerticalHaunch, -2, nU, h, h, (2 * s1 + s2) / 3, cx, cy, czU);
                        } else {
                            double area = 0;
                            quadAreaCentroid(g.px[5], g.py[5], xT, yT, xT + g.ws, yT, g.px[10], g.py[10], area, cx, cy);
                            add(m, 1, kVerticalHaunch, -1, nU, g.hs, h, (s1 + s2 + g.hc) / 2, cx, cy, czU);
                        }
                    }
                    if (lower) {
                        const double u1 = g.yF - yB, u2 = g.yJ - yB;
                        if (triangle) {
                            prism(xFront, yB, xFront + h, yB, g.px[5], g.py[5], g.px[8], g.py[8], cx, cy);
                            add(m, 1, kVerticalHaunch, -2, nL, h, h, (2 * u1 + u2) / 3, cx, cy, czL);
                        } else {
                            prism(xFront, yB, xFront + h, yB, g.px[10], g.py[10], g.px[8], g.py[8], cx, cy);
                            add(m, 1, kVerticalHaunch, -2, nL, h, h, (2 * (u1 - g.hsc) + u2) / 3, cx, cy, czL);
                        }
                    }
                }
            }
        }
    }

    // Centroid (x, y) of the haunch prism with the triangle (A, B, A') at one end and
    // (C, D, C') at the other, primed points at z = h.
    void prism(double ax, double ay, double bx, double by, double cx0, double cy0, double dx, double dy,
               double& cx, double& cy) const {
        const double h = g_.h;
        const double pts[6][3] = {{ax, 0, ay}, {bx, 0, by}, {ax, h, ay}, {cx0, 0, cy0}, {dx, 0, dy}, {cx0, h, cy0}};
        double volume = 0, cz = 0, ignored = 0;
        prismVolumeCentroid(pts, volume, cx, ignored, cz);
        cy = cz;
    }

    // The short vertical haunches at the two ends of the front wall (haunch kinds 1 and 2).
    void shortEndHaunches() {
        const SlopingTopGeometry& g = g_;
        if (g.haunchKind != 1 && g.haunchKind != 2) return;
        const double yE = g.ts + g.hE, h = g.h;
        const std::vector<Band> col0 = bands(0);
        for (int m = 0; m < layers(); ++m) {
            const Band bd = col0[static_cast<std::size_t>(m)];
            if (bd.bottom > yE) continue;
            const double d = haunchDrop(bd.top), H = std::min(bd.top, yE) - bd.bottom;
            add(m, 1, kVerticalHaunch, -2, 2, h - d, h - d, H, g.xo + g.tF + h / 3, bd.bottom + H / 2, g.Lc / 2);
        }
    }

    // The vertical haunches at the first partition, on the room A side and the room B side.
    void firstPartitionCorners() {
        const SlopingTopGeometry& g = g_;
        const double h = g.h;
        for (int side = 0; side < 2; ++side) {
            const std::vector<Band> col = bands(side);
            const double cx = side == 0 ? g.xA1 - h / 3 : g.xA1 + g.tp + h / 3;
            for (int j = 0; j < g.NL; ++j) {
                for (int m = 0; m < layers(); ++m) {
                    const Band bd = col[static_cast<std::size_t>(m)];
                    if (bd.bottom > g.yP || bd.top < g.ts) continue;
                    const double d = haunchDrop(bd.top), H = std::min(bd.top, g.yP) - bd.bottom;
                    add(m, 1, kVerticalHaunch, -2, 2, h - d, h - d, H, cx, bd.bottom + H / 2, g.Lc / 2);
                }
            }
        }
    }

    // Room B's corners at its rear.
    void roomBBackCorners() {
        const SlopingTopGeometry& g = g_;
        const double h = g.h;
        const std::vector<Band> col1 = bands(1);
        for (int j = 0; j < g.NL; ++j) {
            for (int m = 0; m < layers(); ++m) {
                const Band bd = col1[static_cast<std::size_t>(m)];
                const double d = haunchDrop(bd.top), H = bd.top - bd.bottom;
                add(m, 1, kVerticalHaunch, -2, 2, h - d, h - d, H, g.xR2 - h / 3, bd.bottom + H / 2, g.Lc / 2);
            }
        }
    }

    // The four corners of every room from room C on.
    void roomsFromC() {
        const SlopingTopGeometry& g = g_;
        const double h = g.h;
        for (int r = 2; r < g.NA; ++r) {
            const std::vector<Band> col = bands(r);
            for (int j = 0; j < g.NL; ++j) {
                for (int m = 0; m < layers(); ++m) {
                    const Band bd = col[static_cast<std::size_t>(m)];
                    const double d = haunchDrop(bd.top), H = bd.top - bd.bottom;
                    add(m, 1, kVerticalHaunch, -2, 4, h - d, h - d, H, g.c[r], bd.bottom + H / 2, g.Lc / 2);
                }
            }
        }
    }

    // The horizontal haunches along the slab and their corners, in the bands that reach
    // below the top of the haunches.
    void horizontalHaunches() {
        const SlopingTopGeometry& g = g_;
        const double h = g.h, zc = g.Lc / 2, r2 = std::sqrt(2.0);
        for (int r = 0; r < g.NA; ++r) {
            const std::vector<Band> col = bands(r);
            for (int j = 0; j < g.NL; ++j) {
                for (int m = 0; m < layers(); ++m) {
                    const Band bd = col[static_cast<std::size_t>(m)];
                    if (bd.bottom > g.yN || bd.top < g.ts) continue;
                    const double yu = std::min(bd.top, g.yN), yc = std::max(bd.bottom, g.ts), hb = yu - yc;
                    const double d = g.yN - yu >= kTol ? g.yN - yu : 0.0;
                    const double cx = g.c[r];
                    add(m, 2, kCrossHaunch, -2, 2, g.a[r] - 2 * h, hb, hb, cx, yc + hb / 3, zc);
                    add(m, 3, kAlongHaunch, -2, 2, hb, g.b[j] - 2 * h, hb, cx, yc + hb / 3, zc);
                    if (yc > g.ts + kTol) {
                        add(m, 5, kCornerHaunchA, -3, 8, hb, hb / r2, hb / r2, cx, yc + 3 * hb / 8, zc);
                        add(m, 6, kCornerHaunchB, -2, 4, hb, hb / r2, r2 * (h - d) - 2 * hb / r2, cx, yc + hb / 3, zc);
                    } else {
                        add(m, 4, kCornerHaunch, -3, 4, hb, hb, hb, cx, yc + 3 * hb / 8, zc);
                    }
                }
            }
        }
    }

    const BlockRecord& blk_;
    const SlopingTopGeometry& g_;
    std::vector<MergedPieceTable>& tables_;
};

}  // namespace

void buildSlopingTopCaissonFillPieces(const BlockRecord& blk, const SlopingTopGeometry& g,
                                      std::vector<MergedPieceTable>& tables) {
    tables.resize(static_cast<std::size_t>(blk.fillLayerCount));
    for (MergedPieceTable& t : tables) t.count = 0;
    PieceBuilder(blk, g, tables).build();
}

}  // namespace engine
