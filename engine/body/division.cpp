#include "engine/body/division.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/entry.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
// A polygon that keeps producing strips without ever running out of vertices cannot be
// divided: every cycle removes or moves a vertex, so a sound polygon needs far fewer.
constexpr int kMaxCycles = 20000;

// The polygon in the working frame (millimetres, sweep along x) with its removed marks.
struct WorkPolygon {
    int n = 0;
    double x[kDivisionVertices];
    double y[kDivisionVertices];
    bool removed[kDivisionVertices];
};

void compact(WorkPolygon& p) {
    int k = 0;
    for (int i = 0; i < p.n; ++i) {
        if (p.removed[i]) continue;
        p.x[k] = p.x[i];
        p.y[k] = p.y[i];
        ++k;
    }
    p.n = k;
    for (int i = 0; i < p.n; ++i) p.removed[i] = false;
}

// The first vertex that lies on a straight line with its neighbours (or repeats one of
// them), or -1.
int findRedundantVertex(const WorkPolygon& p) {
    const int n = p.n;
    for (int v = 0; v < n; ++v) {
        const int a = (v + n - 1) % n;
        const int b = (v + 1) % n;
        const double dxN = p.x[b] - p.x[a];
        const double dyN = p.y[b] - p.y[a];
        const double dxV = p.x[v] - p.x[a];
        const double dyV = p.y[v] - p.y[a];
        if (std::fabs(dxV) < 0.0001 && std::fabs(dyV) < 0.0001) return v;   // repeated
        if (std::fabs(dxN) < 0.0001 && std::fabs(dxV) < 0.0001) return v;   // on a vertical
        if (std::fabs(dyN) < 0.0001 && std::fabs(dyV) < 0.0001) return v;   // on a horizontal
        // Horizontal offset of v from the line through its neighbours. When neither rise
        // is measurable the vertex is kept: the two tests above catch what is flat.
        if (std::fabs(dyV) > 0.001) {
            if (std::fabs(dxV * dyN / dyV - dxN) < 0.0001) return v;
        } else if (std::fabs(dyN) > 0.001) {
            if (std::fabs(dxN * dyV / dyN - dxV) < 0.0001) return v;
        }
    }
    return -1;
}

double normaliseAngle(double d) {
    if (d < -kPi) d += 2.0 * kPi;
    if (d > kPi) d -= 2.0 * kPi;
    return d;
}

// y on the segment (x0, y0)-(x1, y1) at x.
double yAt(double x0, double y0, double x1, double y1, double x) {
    const double dx = x1 - x0;
    if (dx == 0.0) return y0;
    return y0 + (y1 - y0) * (x - x0) / dx;
}

struct Strip {
    double xL = 0, xR = 0;
    double yBL = 0, yTL = 0, yBR = 0, yTR = 0;
};

void pushPiece(BlockDivision& out, double cx, double cy, double d1, double d2, int shape,
               double key) {
    checkPieceCount(out.pieceCount + 1);
    BlockPiece& p = out.pieces[static_cast<std::size_t>(out.pieceCount)];
    p.centroidX = cx;
    p.centroidY = cy;
    p.firstDim = d1;
    p.secondDim = d2;
    p.shape = shape;
    p.sortKey = key;
    ++out.pieceCount;
}

void pushLine(BlockDivision& out, double x1, double y1, double x2, double y2) {
    checkDivisionLineCount(out.lineCount + 1);
    out.lines[static_cast<std::size_t>(out.lineCount)] =
        DivisionLine{x1 / 1000.0, y1 / 1000.0, x2 / 1000.0, y2 / 1000.0};
    ++out.lineCount;
}

// The pieces of one strip, in the working frame (dimensions and centroids back in metres).
void appendStripPieces(const Strip& s, int direction, BlockDivision& out) {
    const double xL = s.xL, xR = s.xR;
    const double yBL = s.yBL, yTL = s.yTL, yBR = s.yBR, yTR = s.yTR;
    const double w = xR - xL;
    const double hR = yTR - yBR;
    const double hL = yTL - yBL;
    const double key = xL / 1000.0;
    const bool d0 = direction == 0;

    if (std::fabs(hR) >= 0.0001 && std::fabs(hL) >= 0.0001) {
        if (yBL > yTR) {
            // Left side wholly above the right side: two triangles.
            pushPiece(out, (2 * xL + xR) / 3000.0, (yTL + yBL + yTR) / 3000.0,
                      (d0 ? hL : w) / 1000.0, (d0 ? w : hL) / 1000.0, kPieceTriangle, key);
            pushPiece(out, (xL + 2 * xR) / 3000.0, (yBL + yTR + yBR) / 3000.0,
                      (d0 ? hR : w) / 1000.0, (d0 ? w : hR) / 1000.0, kPieceTriangle, key);
            pushLine(out, xL, yBL, xR, yTR);
            pushLine(out, xR, yTR, xR, yBR);
        } else if (yBR > yTL) {
            // Right side wholly above the left side.
            pushPiece(out, (xL + 2 * xR) / 3000.0, (yTL + yTR + yBR) / 3000.0,
                      (d0 ? w : hR) / 1000.0, (d0 ? hR : w) / 1000.0, kPieceTriangle, key);
            pushPiece(out, (2 * xL + xR) / 3000.0, (yBL + yTL + yBR) / 3000.0,
                      (d0 ? w : hL) / 1000.0, (d0 ? hL : w) / 1000.0, kPieceTriangle, key);
            pushLine(out, xL, yTL, xR, yBR);
            pushLine(out, xR, yTR, xR, yBR);
        } else {
            // A trapezoid: top triangle, rectangle, bottom triangle.
            const double hi = std::fmax(yTR, yTL);
            const double lo = std::fmin(yTR, yTL);
            const double bh = std::fmax(yBR, yBL);
            const double bot = std::fmin(yBR, yBL);
            if (std::fabs(yTR - yTL) > 0.001) {
                double cx;
                if (yTR >= yTL) {
                    cx = (2 * xR + xL) / 3000.0;
                    pushPiece(out, cx, (yTR + yTL + lo) / 3000.0, w / 1000.0, (hi - lo) / 1000.0,
                              kPieceTriangle, key);
                    pushLine(out, xR, yTR, xR, yTL);
                } else {
                    cx = (2 * xL + xR) / 3000.0;
                    pushPiece(out, cx, (yTR + yTL + lo) / 3000.0, w / 1000.0, (hi - lo) / 1000.0,
                              kPieceTriangle, key);
                }
            }
            if (std::fabs(lo - bh) > 0.001) {
                pushPiece(out, (xL + xR) / 2000.0, (lo + bh) / 2000.0, w / 1000.0, (lo - bh) / 1000.0,
                          kPieceRectangle, key);
                pushLine(out, xL, lo, xR, lo);
                pushLine(out, xR, lo, xR, bh);
                pushLine(out, xR, bh, xL, bh);
            }
            if (std::fabs(yBR - yBL) > 0.001) {
                if (yBR <= yBL) {
                    pushPiece(out, (2 * xR + xL) / 3000.0, (yBR + yBL + bh) / 3000.0, w / 1000.0,
                              (bh - bot) / 1000.0, kPieceTriangle, key);
                    pushLine(out, xR, yBL, xR, yBR);
                } else {
                    pushPiece(out, (2 * xL + xR) / 3000.0, (yBR + yBL + bh) / 3000.0, w / 1000.0,
                              (bh - bot) / 1000.0, kPieceTriangle, key);
                }
            }
        }
    } else if (std::fabs(hR) >= 0.0001 && std::fabs(hL) < 0.0001 && std::fabs(hR) > 0.001) {
        // The left side has shrunk to a point: one triangle.
        const bool flat = std::fabs(yTL - yTR) < 0.0001 || std::fabs(yTL - yBR) < 0.0001;
        const double a = d0 ? (flat ? w : hR) : w;
        const double b = d0 ? (flat ? hR : w) : hR;
        pushPiece(out, (xL + 2 * xR) / 3000.0, (yTL + yTR + yBR) / 3000.0, a / 1000.0, b / 1000.0,
                  kPieceTriangle, key);
        pushLine(out, xR, yTR, xR, yBR);
    } else if (std::fabs(hR) < 0.0001 && std::fabs(hL) > 0.001) {
        // The right side has shrunk to a point: one triangle.
        const bool flat = std::fabs(yTR - yTL) < 0.0001 || std::fabs(yTR - yBL) < 0.0001;
        const double a = d0 ? (flat ? w : hL) : w;
        const double b = d0 ? (flat ? hL : w) : hL;
        pushPiece(out, (2 * xL + xR) / 3000.0, (yTL + yBL + yTR) / 3000.0, a / 1000.0, b / 1000.0,
                  kPieceTriangle, key);
    }
}

// Looks for the first strip that can be cut from p. On success the strip and the polygon
// left after it (with the moved vertex and the removed marks) are returned.
bool findStrip(const WorkPolygon& p, WorkPolygon& work, Strip& strip) {
    const int n = p.n;
    for (int v = 0; v < n; ++v) {
        // The run of v: the vertices around it that share its x.
        int I = -1, L = -1;
        for (int k = 1; k < n; ++k) {
            const int i = (v - k + n) % n;
            if (std::fabs(p.x[i] - p.x[v]) > 0.001) { I = i; break; }
        }
        for (int k = 1; k < n; ++k) {
            const int i = (v + k) % n;
            if (std::fabs(p.x[i] - p.x[v]) > 0.001) { L = i; break; }
        }
        if (I < 0 || L < 0) continue;
        const int u = (I + 1) % n;
        const int Z = (L + n - 1) % n;
        const double dI = p.x[I] - p.x[v];
        const double dL = p.x[L] - p.x[v];
        const double t = (p.y[I] - p.y[v]) / dI - (p.y[L] - p.y[v]) / dL;
        const bool turns = std::fabs(t) < 0.0001 || t < 0;
        const bool leftEnd = dI > 0 && dL > 0 && turns;
        const bool rightEnd = dI < 0 && dL < 0 && turns;
        if (!leftEnd && !rightEnd) continue;

        work.n = n;
        for (int i = 0; i < n; ++i) {
            work.x[i] = p.x[i];
            work.y[i] = p.y[i];
            work.removed[i] = false;
        }
        for (int k = u;; k = (k + 1) % n) {
            work.removed[k] = true;
            if (k == Z) break;
        }
        // The strip reaches to the nearer of I and L; the run's far neighbour edge is cut
        // there and its end vertex stays, moved onto the cut line.
        double xIp = p.x[I], yIp = p.y[I], xLp = p.x[L], yLp = p.y[L];
        if (p.x[I] != p.x[L]) {
            if (std::fabs(dI) > std::fabs(dL)) {
                const double ny = yAt(p.x[u], p.y[u], p.x[I], p.y[I], p.x[L]);
                work.x[u] = p.x[L];
                work.y[u] = ny;
                work.removed[u] = false;
                xIp = p.x[L];
                yIp = ny;
            } else {
                const double ny = yAt(p.x[Z], p.y[Z], p.x[L], p.y[L], p.x[I]);
                work.x[Z] = p.x[I];
                work.y[Z] = ny;
                work.removed[Z] = false;
                xLp = p.x[I];
                yLp = ny;
            }
        }
        double xBL, yBL, xTL, yTL, xBR, yBR, xTR, yTR;
        if (leftEnd) {
            xBL = p.x[u]; yBL = p.y[u];
            xTL = p.x[Z]; yTL = p.y[Z];
            xBR = xIp; yBR = yIp;
            xTR = xLp; yTR = yLp;
            strip.xL = p.x[u];
            strip.xR = xIp;
        } else {
            xBL = xLp; yBL = yLp;
            xTL = xIp; yTL = yIp;
            xBR = p.x[Z]; yBR = p.y[Z];
            xTR = p.x[u]; yTR = p.y[u];
            strip.xL = xLp;
            strip.xR = p.x[u];
        }
        strip.yBL = yBL;
        strip.yTL = yTL;
        strip.yBR = yBR;
        strip.yTR = yTR;
        const double xL = strip.xL, xR = strip.xR;

        // No other vertex may lie inside the strip, except one on a cut line whose
        // neighbours keep the polygon outside it.
        bool blocked = false;
        for (int m = 0; m < n && !blocked; ++m) {
            if (m == I || m == L || m == u || m == Z) continue;
            const double xm = p.x[m], ym = p.y[m];
            if (xm < xL || xm > xR) continue;
            const double a1 = std::atan2(yBL - ym, xBL - xm);
            const double a2 = std::atan2(yTL - ym, xTL - xm);
            const double a3 = std::atan2(yTR - ym, xTR - xm);
            const double a4 = std::atan2(yBR - ym, xBR - xm);
            const double sum = normaliseAngle(a2 - a1) + normaliseAngle(a3 - a2) +
                               normaliseAngle(a4 - a3) + normaliseAngle(a1 - a4);
            if (std::fabs(sum) <= kPi) continue;
            const double xNext = p.x[(m + 1) % n];
            const double xPrev = p.x[(m + n - 1) % n];
            if (std::fabs(xm - xL) < 0.0001 && classifyOnInterval(xL, xR, xNext) <= 1 &&
                classifyOnInterval(xL, xR, xPrev) <= 1)
                continue;
            if (std::fabs(xm - xR) < 0.0001 && classifyOnInterval(xL, xR, xNext) == 3 &&
                classifyOnInterval(xL, xR, xPrev) <= 3)
                continue;
            blocked = true;
        }
        if (!blocked) return true;
    }
    return false;
}

}  // namespace

void checkPieceCount(int count) {
    if (count <= kMaxBlockPieces) return;
    showBox("error blk_dv", "分割数オーバー");
    endWithoutStatusFile();
}

void checkDivisionLineCount(int count) {
    if (count <= kMaxPieceLines) return;
    showBox("error blk_dv", "分割線数オーバー");
    endWithoutStatusFile();
}

int classifyOnInterval(double a, double b, double c) {
    if (std::fabs(c - a) < 0.0001) return 1;
    if (std::fabs(c - b) < 0.0001) return 3;
    if (c < a) return 0;
    if (c <= b) return 2;
    return 4;
}

int divideBlocks(const double x[], const double y[], int n, BlockDivision& out, int directionIn) {
    const int direction = directionIn == 1 ? 1 : 0;
    out.pieceCount = 0;
    out.lineCount = 0;
    out.pieces.fill(BlockPiece{});
    out.lines.fill(DivisionLine{});
    if (n < 3) return 0;
    if (n > kDivisionVertices)
        fatalError("ブロックの頂点数が多すぎるため分割できません。(" + std::to_string(n) + ")");

    // Working frame: for horizontal cuts the axes are exchanged and the order reversed,
    // so that the polygon stays clockwise and the sweep always runs along x.
    WorkPolygon poly, work;
    poly.n = n;
    for (int i = 0; i < n; ++i) {
        if (direction == 1) {
            poly.x[i] = y[n - 1 - i] * 1000.0;
            poly.y[i] = x[n - 1 - i] * 1000.0;
        } else {
            poly.x[i] = x[i] * 1000.0;
            poly.y[i] = y[i] * 1000.0;
        }
        poly.removed[i] = false;
    }

    for (int cycle = 0;; ++cycle) {
        compact(poly);
        if (poly.n < 3) break;
        const int r = findRedundantVertex(poly);
        if (r >= 0) {
            poly.removed[r] = true;
            continue;
        }
        Strip strip;
        if (cycle > kMaxCycles || !findStrip(poly, work, strip)) fatalError(" ERROR:ブロック分割 ");
        appendStripPieces(strip, direction, out);
        poly.n = work.n;
        for (int i = 0; i < work.n; ++i) {
            poly.x[i] = work.x[i];
            poly.y[i] = work.y[i];
            poly.removed[i] = work.removed[i];
        }
    }

    const int count = out.pieceCount;
    if (direction == 1) {
        for (int i = 0; i < count; ++i) {
            BlockPiece& p = out.pieces[static_cast<std::size_t>(i)];
            std::swap(p.centroidX, p.centroidY);
            std::swap(p.firstDim, p.secondDim);
        }
        for (int i = 0; i < out.lineCount; ++i) {
            DivisionLine& l = out.lines[static_cast<std::size_t>(i)];
            std::swap(l.x1, l.y1);
            std::swap(l.x2, l.y2);
        }
    }
    // Vertical cuts list the strips from left to right, each from its highest piece down;
    // horizontal cuts list the strips from the top down, each from left to right.
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            BlockPiece& a = out.pieces[static_cast<std::size_t>(i)];
            BlockPiece& b = out.pieces[static_cast<std::size_t>(j)];
            bool exchange;
            if (direction == 0)
                exchange = b.sortKey < a.sortKey || (b.sortKey == a.sortKey && a.centroidY <= b.centroidY);
            else
                exchange = a.sortKey < b.sortKey || (a.sortKey == b.sortKey && b.centroidX <= a.centroidX);
            if (exchange) std::swap(a, b);
        }
    }
    return 0;
}

}  // namespace engine
