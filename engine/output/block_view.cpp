/*
 * Turns a block record into the geometry of its three views, first as point lists and then as an
 * ordered list of lines. The point builders write a fixed layout of body rectangle, rooms and, in
 * the plan, footings. The line functions find those points purely by index, so both steps need the
 * same unchanged record and the matching variant. Section points bypass the lists and are read
 * from the outline held in the record, which must therefore be built before extents or lines are
 * asked for.
 */
#include "engine/output/block_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/rounding.h"

namespace engine {

namespace {

constexpr double kViewPi = 3.141592653589793;

// Limits a stored count to 0 .. kMaxRooms. Builders and line functions both go through it, so they
// agree on the number of rooms, and a negative count simply gives none.
int roomCount(int n) { return std::clamp(n, 0, kMaxRooms); }

// Collects the entries in output order. The view is sticky: a marker sets it and each later line
// copies it, so a marker (or a direct assignment to view) must come before the lines of a new
// view.
struct Lines {
    std::vector<ViewLine> out;
    BlockView view = BlockView::Section;
    void marker(BlockView v, const char* text) {
        view = v;
        ViewLine l;
        l.kind = ViewLine::Marker;
        l.view = v;
        l.marker = text;
        out.push_back(l);
    }
    void line(double x1, double y1, double x2, double y2, bool hidden = false) {
        ViewLine l;
        l.view = view;
        l.x1 = x1;
        l.y1 = y1;
        l.x2 = x2;
        l.y2 = y2;
        l.hidden = hidden;
        out.push_back(l);
    }
    void split(double x1, double y1, double x2, double y2, double at) {
        line(x1, y1, x2, y2);
        out.back().kind = ViewLine::SplitAtX;
        out.back().splitX = at;
    }
    // The d values are offsets from (ax, ay) and are stored as such in x1 .. y2, not as finished
    // coordinates.
    void anchored(double ax, double ay, double dx1, double dy1, double dx2, double dy2) {
        line(dx1, dy1, dx2, dy2);
        out.back().kind = ViewLine::Anchored;
        out.back().ax = ax;
        out.back().ay = ay;
    }
};

// A line between two points of a list, skipped when either index is outside it.
void between(Lines& ls, const std::vector<double>& xs, const std::vector<double>& ys, int i, int j,
             bool hidden = false) {
    // The range comes from xs alone, so ys must have at least as many entries.
    const int n = static_cast<int>(xs.size());
    if (i < 0 || j < 0 || i >= n || j >= n) return;
    ls.line(xs[static_cast<std::size_t>(i)], ys[static_cast<std::size_t>(i)], xs[static_cast<std::size_t>(j)],
            ys[static_cast<std::size_t>(j)], hidden);
}

// The first `outer` points form the outer polygon; the room points follow from index `outer` on.
struct Section {
    std::vector<double> x, y;
    int outer = 0;
};

Section sectionPoints(const BlockRecord& b) {
    Section s;
    const int n = std::clamp(b.outlineCount, 0, kMaxOutlinePoints);
    // Limited by n, not by the array size, so the outer polygon can never claim more points than
    // were read.
    s.outer = std::clamp(b.outerOutlineCount, 0, n);
    for (int i = 0; i < n; ++i) {
        s.x.push_back(sectionPointX(b, i));
        s.y.push_back(sectionPointY(b, i));
    }
    return s;
}

// Draws n points as n sides, the last one running back to the first. Fewer than two points draw
// nothing.
void closedPolygon(Lines& ls, const std::vector<double>& xs, const std::vector<double>& ys, int first, int n) {
    for (int k = 0; k + 1 < n; ++k) between(ls, xs, ys, first + k, first + k + 1);
    if (n > 1) between(ls, xs, ys, first + n - 1, first);
}

void rectangle(Lines& ls, const std::vector<double>& xs, const std::vector<double>& ys) {
    between(ls, xs, ys, 0, 1);
    between(ls, xs, ys, 1, 2);
    between(ls, xs, ys, 2, 3);
    between(ls, xs, ys, 3, 0);
}

// The 13 segments of rooms of 14 points (section of a caisson, side view of caissons and
// cellular blocks); with a lowered top band the partition tops at the band depth join
// neighbouring rooms.
void fourteenPointRooms(Lines& ls, const std::vector<double>& xs, const std::vector<double>& ys, int first,
                        int rooms, bool lowered) {
    for (int r = 0; r < rooms; ++r) {
        const int p = first + 14 * r;
        for (int d = 1; d <= 13; ++d) {
            // Segments 1 and 13 are the left and right faces between crown and band depth. Lowered
            // partitions do not reach that high, so only the outermost face at each end keeps its
            // segment: three rooms give 12, 11 and 12 lines.
            if (lowered && d == 13 && r < rooms - 1) continue;
            if (lowered && d == 1 && r > 0) continue;
            between(ls, xs, ys, p + d - 1, p + d);
        }
    }
    // Point 12 of a room and point 1 of the next both lie at the band depth, on either side of one
    // partition. With first = 4 the first join runs from point 16 to point 19.
    if (lowered)
        for (int r = 0; r + 1 < rooms; ++r) between(ls, xs, ys, first + 14 * r + 12, first + 14 * (r + 1) + 1);
}

// Must run after the rooms are in the plan, because the current list size becomes
// firstFootingPoint. Types 1 and 2 have footings on both sides, 3 and 4 only at x < 0, 6 and 7
// only beyond B; 1, 3 and 6 add a second pair at distance k. Other types add no points.
void footingPoints(BlockViewPoints& p, int ft, double f, double k, double B, double L) {
    p.firstFootingPoint = static_cast<int>(p.planX.size());
    auto add = [&](double x, double y) {
        p.planX.push_back(x);
        p.planY.push_back(y);
    };
    switch (ft) {
    case 1:
        add(-f, 0), add(-f, L), add(B + f, 0), add(B + f, L);
        add(-k, 0), add(-k, L), add(B + k, 0), add(B + k, L);
        break;
    case 2: add(-f, 0), add(-f, L), add(B + f, 0), add(B + f, L); break;
    case 3: add(-f, 0), add(-f, L), add(-k, 0), add(-k, L); break;
    case 4: add(-f, 0), add(-f, L); break;
    case 6: add(B + f, 0), add(B + f, L), add(B + k, 0), add(B + k, L); break;
    case 7: add(B + f, 0), add(B + f, L); break;
    default: break;
    }
}

// Relies on the order in footingPoints, where each pair is y = 0 and then y = L, and on body
// corners 0 (0, 0), 1 (B, 0), 2 (B, L) and 3 (0, L). Each footing is drawn as three sides starting
// and ending at a body corner, since the fourth is already part of the body rectangle.
void footingLines(Lines& ls, const BlockViewPoints& p, int ft) {
    const int b = p.firstFootingPoint;
    const auto& X = p.planX;
    const auto& Y = p.planY;
    auto L = [&](int i, int j) { between(ls, X, Y, i, j); };
    switch (ft) {
    case 1:
    case 2:
        L(0, b), L(b + 1, b), L(b + 1, 3), L(1, b + 2), L(b + 3, b + 2), L(b + 3, 2);
        if (ft == 1) L(b + 4, b + 5), L(b + 6, b + 7);
        break;
    case 3: L(0, b), L(b + 1, b), L(b + 1, 3), L(b + 2, b + 3); break;
    case 4: L(0, b), L(b + 1, b), L(b + 1, 3); break;
    case 6: L(1, b), L(b + 1, b), L(b + 1, 2), L(b + 2, b + 3); break;
    case 7: L(1, b), L(b + 1, b), L(b + 1, 2); break;
    default: break;
    }
}

// Assigns the lists rather than appending, so it has to come first; rooms then start at index 4.
// The side view goes up the left edge first, the plan along y = 0 first.
void bodyRectangles(BlockViewPoints& p, double H, double L, double B) {
    p.sideX = {0, 0, L, L};
    p.sideY = {0, H, H, 0};
    p.planX = {0, B, B, 0};
    p.planY = {0, 0, L, L};
}

// The plan octagons of the rooms: room (i along, j across) from point 4 + 8 nc i + 8 j.
void planRooms(BlockViewPoints& p, const BlockRecord& b, double firstX, double firstY, double haunch) {
    const int nc = roomCount(b.roomsAcross), nl = roomCount(b.roomsAlong);
    double y0 = firstY;
    for (int i = 0; i < nl; ++i) {
        // Each room starts one room length and one partition after the previous one, e.g. 0.4 +
        // 2.8 + 0.3 = 3.5 for the second.
        if (i > 0) y0 += b.roomLengths[i - 1] + b.partitionThicknessAlong;
        const double len = b.roomLengths[i];
        double x0 = firstX;
        for (int j = 0; j < nc; ++j) {
            if (j > 0) x0 += b.roomWidths[j - 1] + b.partitionThicknessAcross;
            const double wd = b.roomWidths[j], w = haunch;
            // Starts on the left face just past the near corner and goes round by the near, right
            // and far faces. For x0 = 3.1, wd = 2.5, w = 0.2 the x values begin 3.1, 3.3, 5.4,
            // 5.6. A zero haunch makes points coincide but still yields eight, which keeps the
            // indices valid.
            const double xs[8] = {x0, x0 + w, x0 + wd - w, x0 + wd, x0 + wd, x0 + wd - w, x0 + w, x0};
            const double ys[8] = {y0 + w, y0, y0, y0 + w, y0 + len - w, y0 + len, y0 + len, y0 + len - w};
            p.planX.insert(p.planX.end(), xs, xs + 8);
            p.planY.insert(p.planY.end(), ys, ys + 8);
        }
    }
}

}  // namespace

// The box starts inverted, so the first ordinary point sets all four limits. If no point is taken,
// the width stays negative.
void ViewBox::take(double x, double y) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
}

bool hasBlockViews(int kind) {
    return kind == kBlockCaisson || kind == kBlockCellular || kind == kBlockSlopingTopCaisson;
}

// The index is not checked here; sectionPoints keeps it within the clamped outline count.
double sectionPointX(const BlockRecord& b, int index) {
    return roundToUnit(b.outlineX[static_cast<std::size_t>(index)], 0.001, 0);
}
double sectionPointY(const BlockRecord& b, int index) {
    return roundToUnit(b.outlineY[static_cast<std::size_t>(index)], 0.001, 0);
}

double slopeRadians(const BlockRecord& b) { return b.slopeAngle * kViewPi / 180; }
// The thickness is measured square to the slope, so a horizontal cut is longer by 1 / sin: 0.8 at
// 45 degrees gives about 1.131. The angle must not be 0.
double slopedWallWidth(const BlockRecord& b) { return b.slopedWallThickness / std::sin(slopeRadians(b)); }
double slopedWallFootX(const BlockRecord& b) {
    return b.slopeHeight / std::tan(slopeRadians(b)) + slopedWallWidth(b);
}

BlockViewPoints buildCaissonViewPoints(const BlockRecord& b) {
    BlockViewPoints p;
    const double H = b.caissonHeight, L = b.caissonLength, B = b.caissonWidth;
    bodyRectangles(p, H, L, B);
    const int nl = roomCount(b.roomsAlong);
    const double a = b.bandDepthFromCrown, h = b.bandHeight, g = b.bandHaunchHeight;
    const double w = b.verticalHaunch, v = b.horizontalHaunch, s = b.bottomSlabThickness;
    double x0 = b.sideWallThicknessAlong;
    for (int i = 0; i < nl; ++i) {
        if (i > 0) x0 += b.roomLengths[i - 1] + b.partitionThicknessAlong;
        const double len = b.roomLengths[i];
        // The first room's left face and the last room's right face belong to end walls, the
        // others to partitions. A single room takes the side wall value on both sides.
        const double t1 = i == 0 ? b.bandSideWallWidening : b.bandPartitionWidening;
        const double t2 = i == nl - 1 ? b.bandSideWallWidening : b.bandPartitionWidening;
        // Runs down the left face from the crown, along the slab and up the right face. All 14
        // points are written whether or not the band is on, because fourteenPointRooms steps by
        // 14.
        const double xs[14] = {x0,           x0,      x0 + t1,     x0 + t1, x0, x0,      x0 + w,
                               x0 + len - w, x0 + len, x0 + len,   x0 + len - t2, x0 + len - t2, x0 + len, x0 + len};
        // With H = 4, a = 0.5, h = 0.4, g = 0.1, s = 0.5 and v = 0.2 the left half is 4, 3.5, 3.5,
        // 3.1, 3.0, 0.7, 0.5.
        const double ys[14] = {H,         H - a,         H - a,     H - a - h, H - a - h - g, s + v, s,
                               s,         s + v,         H - a - h - g, H - a - h, H - a, H - a, H};
        p.sideX.insert(p.sideX.end(), xs, xs + 14);
        p.sideY.insert(p.sideY.end(), ys, ys + 14);
    }
    // With sideWallOption 2 the first room begins directly at x = 0, with no wall before it.
    planRooms(p, b, b.sideWallOption == 2 ? 0.0 : b.sideWallThicknessAcross, b.sideWallThicknessAlong,
              b.verticalHaunch);
    footingPoints(p, b.footingType, b.footingLength, b.footingHaunch, B, L);
    return p;
}

BlockViewPoints buildSlopingTopCaissonViewPoints(const BlockRecord& b) {
    BlockViewPoints p;
    const double H = b.caissonHeight, L = b.caissonLength, B = b.caissonWidth;
    bodyRectangles(p, H, L, B);
    const int nl = roomCount(b.roomsAlong);
    const double w = b.haunchLeg, s = b.bottomSlabThickness;
    double x0 = b.sideWallThicknessAlong;
    for (int i = 0; i < nl; ++i) {
        if (i > 0) x0 += b.roomLengths[i - 1] + b.partitionThicknessAlong;
        const double len = b.roomLengths[i];
        // Six points per room instead of 14, as there is no band: crown, haunch, slab, then the
        // mirror image.
        const double xs[6] = {x0, x0, x0 + w, x0 + len - w, x0 + len, x0 + len};
        const double ys[6] = {H, s + w, s, s, s + w, H};
        p.sideX.insert(p.sideX.end(), xs, xs + 6);
        p.sideY.insert(p.sideY.end(), ys, ys + 6);
    }
    planRooms(p, b, b.frontWallThickness, b.sideWallThicknessAlong, b.haunchLeg);
    footingPoints(p, b.footingType, b.footingLength, b.footingHaunch, B, L);
    return p;
}

BlockViewPoints buildBlockViewPoints(const BlockRecord& b) {
    return b.kind == kBlockSlopingTopCaisson ? buildSlopingTopCaissonViewPoints(b) : buildCaissonViewPoints(b);
}

// The section box uses the outer polygon only, while side and plan take every point. Footings
// therefore widen the plan: B = 6 with footings of 0.8 on both sides spans -0.8 to 6.8.
ViewExtents computeBlockViewExtents(const BlockRecord& b, const BlockViewPoints& p) {
    ViewExtents e;
    const Section s = sectionPoints(b);
    for (int i = 0; i < s.outer; ++i) e.section.take(s.x[static_cast<std::size_t>(i)], s.y[static_cast<std::size_t>(i)]);
    for (std::size_t i = 0; i < p.sideX.size(); ++i) e.side.take(p.sideX[i], p.sideY[i]);
    for (std::size_t i = 0; i < p.planX.size(); ++i) e.plan.take(p.planX[i], p.planY[i]);
    return e;
}

std::vector<ViewLine> caissonViewLines(const BlockRecord& b, const BlockViewPoints& p) {
    Lines ls;
    const Section s = sectionPoints(b);
    const int n = s.outer;
    const int nc = roomCount(b.roomsAcross), nl = roomCount(b.roomsAlong);
    const bool band = b.topBandOn == 1;
    // The lowered flag counts only together with the band; without it all 13 segments of each room
    // are drawn.
    const bool lowered = band && b.partitionsLowered == 1;

    ls.marker(BlockView::Section, "#断面図-本体");
    closedPolygon(ls, s.x, s.y, 0, n);
    ls.marker(BlockView::Section, "#断面図-室構成");
    // Room points begin at n, right after the outer polygon. A caisson has 14 per room; the other
    // kind has four, drawn as two separate lines.
    if (b.kind == kBlockCaisson) {
        fourteenPointRooms(ls, s.x, s.y, n, nc, lowered);
    } else {
        for (int r = 0; r < nc; ++r) {
            between(ls, s.x, s.y, n + 4 * r, n + 4 * r + 1);
            between(ls, s.x, s.y, n + 4 * r + 2, n + 4 * r + 3);
        }
    }

    ls.marker(BlockView::Side, "#側面図-本体");
    rectangle(ls, p.sideX, p.sideY);
    ls.marker(BlockView::Side, "#側面図-室構成");
    fourteenPointRooms(ls, p.sideX, p.sideY, 4, nl, lowered);

    ls.marker(BlockView::Plan, "#平面図-周囲");
    rectangle(ls, p.planX, p.planY);
    ls.marker(BlockView::Plan, "#平面図-室構成");
    for (int i = 0; i < nl; ++i)
        for (int j = 0; j < nc; ++j) {
            const int first = 4 + 8 * nc * i + 8 * j;
            // The octagons become hidden lines once a band covers them. The modulo closes each
            // one; with nc = 2, room (1, 1) starts at 4 + 16 + 8 = 28.
            for (int k = 0; k < 8; ++k) between(ls, p.planX, p.planY, first + k, first + (k + 1) % 8, band);
        }

    if (band) {
        ls.marker(BlockView::Plan, "#平面図-鉢巻き");
        const double q = b.horizontalHaunch;
        const double side = b.bandSideWallWidening, part = b.bandPartitionWidening;
        auto projections = [&](int index, int count, double& first, double& last) {
            first = index == 0 ? side : part;
            last = index == count - 1 ? side : part;
        };
        double X0 = b.sideWallThicknessAcross;
        for (int M = 0; M < nc; ++M) {
            if (M > 0) X0 += b.roomWidths[M - 1] + b.partitionThicknessAcross;
            double pl = 0, pr = 0;
            projections(M, nc, pl, pr);
            const double wd = b.roomWidths[M];
            double Y0 = b.sideWallThicknessAlong;
            for (int X = 0; X < nl; ++X) {
                if (X > 0) Y0 += b.roomLengths[X - 1] + b.partitionThicknessAlong;
                double pn = 0, pf = 0;
                projections(X, nl, pn, pf);
                const double len = b.roomLengths[X];
                // The opening left by the band: the room narrowed by the projection on each side,
                // with corners cut by q. Along y, Y0 = 3.5, len = 3.1, pn = 0.15 and pf = 0.25
                // give 3.65 to 6.35.
                const std::vector<double> xs = {X0 + pl + q,      X0 + pl,      X0 + pl,           X0 + pl + q,
                                                X0 + wd - pr - q, X0 + wd - pr, X0 + wd - pr,      X0 + wd - pr - q};
                const std::vector<double> ys = {Y0 + pn,          Y0 + pn + q,  Y0 + len - pf - q, Y0 + len - pf,
                                                Y0 + len - pf,    Y0 + len - pf - q, Y0 + pn + q,  Y0 + pn};
                closedPolygon(ls, xs, ys, 0, 8);
            }
        }
    }
    // Footing lines open no set of their own, so they belong to whichever plan marker came last,
    // band or rooms.
    ls.view = BlockView::Plan;
    footingLines(ls, p, b.footingType);
    return ls.out;
}

std::vector<ViewLine> slopingTopCaissonViewLines(const BlockRecord& b, const BlockViewPoints& p) {
    Lines ls;
    const Section s = sectionPoints(b);
    const int n = s.outer;
    const int nc = roomCount(b.roomsAcross), nl = roomCount(b.roomsAlong);

    ls.marker(BlockView::Section, "#断面図-本体");
    closedPolygon(ls, s.x, s.y, 0, n);
    ls.marker(BlockView::Section, "#断面図-室構成");
    if (nc > 0) {
        // The first room has seven points and each later one six, hence six lines here, five below
        // and the start at n + 7. Both chains stay open between their last and first points.
        for (int k = 0; k < 6; ++k) between(ls, s.x, s.y, n + k, n + k + 1);
        for (int r = 0; r + 1 < nc; ++r) {
            const int first = n + 7 + 6 * r;
            for (int k = 0; k < 5; ++k) between(ls, s.x, s.y, first + k, first + k + 1);
        }
    }

    ls.marker(BlockView::Side, "#側面図-本体");
    rectangle(ls, p.sideX, p.sideY);
    ls.marker(BlockView::Side, "#側面図-室構成");
    for (int i = 0; i < nl; ++i)
        for (int k = 0; k < 5; ++k) between(ls, p.sideX, p.sideY, 4 + 6 * i + k, 4 + 6 * i + k + 1);

    ls.marker(BlockView::Plan, "#平面図-周囲");
    rectangle(ls, p.planX, p.planY);
    ls.marker(BlockView::Plan, "#平面図-室構成");
    const double D = slopedWallFootX(b), C = slopedWallWidth(b), L = b.caissonLength;
    const int rooms = 4 + 8 * nc * nl;
    // Walks all octagons as one run, as their order does not matter here. Every side carries D as
    // its split position, even one lying wholly on one side of it.
    for (int r = 0; 4 + 8 * r < rooms; ++r)
        for (int k = 0; k < 8; ++k) {
            const auto i = static_cast<std::size_t>(4 + 8 * r + k), j = static_cast<std::size_t>(4 + 8 * r + (k + 1) % 8);
            if (j >= p.planX.size() || i >= p.planX.size()) continue;
            ls.split(p.planX[i], p.planY[i], p.planX[j], p.planY[j], D);
        }
    // The two edges of the sloped wall over the full length: D at its inner foot, D - C at the end
    // of the slope. For a slope height of 3 at 45 degrees and thickness 0.8 they lie at about
    // 4.131 and 3.
    ls.line(D, 0, D, L);
    ls.line(D - C, 0, D - C, L);

    footingLines(ls, p, b.footingType);

    const double hv = b.haunchLeg, hx = b.slopedHaunchThickness / std::sin(slopeRadians(b));
    const int code = b.haunchKind;
    double y0 = b.sideWallThicknessAlong;
    for (int i = 0; i < nl; ++i) {
        if (i > 0) y0 += b.roomLengths[i - 1] + b.partitionThicknessAlong;
        const double yf = y0 + b.roomLengths[i];
        // Codes 3 and 0 put haunches at both end faces of every room, 1 and 2 leave out the
        // outermost two. Codes 3 and 1 are rectangular with two lines, 0 and 2 triangular with a
        // single diagonal; other codes draw none.
        const bool nearRect = code == 3 || (code == 1 && i > 0);
        const bool nearTri = code == 0 || (code == 2 && i > 0);
        if (nearRect) {
            ls.anchored(D, y0, 0, hv, hx, hv);
            ls.anchored(D, y0, hx, hv, hx, 0);
        } else if (nearTri) {
            ls.anchored(D, y0, 0, hv, hx, 0);
        }
        const bool farRect = code == 3 || (code == 1 && i < nl - 1);
        const bool farTri = code == 0 || (code == 2 && i < nl - 1);
        if (farRect) {
            // At the far face the haunch reaches back into the room, so the y offsets are
            // negative: hv = 0.2 at yf = 3.85 lies at 3.65.
            ls.anchored(D, yf, 0, -hv, hx, -hv);
            ls.anchored(D, yf, hx, -hv, hx, 0);
        } else if (farTri) {
            ls.anchored(D, yf, 0, -hv, hx, 0);
        }
    }
    return ls.out;
}

// Must choose by the same test as buildBlockViewPoints. The side view has 14 or 6 points per room,
// so points from the other builder would be joined wrongly.
std::vector<ViewLine> blockViewLines(const BlockRecord& b, const BlockViewPoints& p) {
    return b.kind == kBlockSlopingTopCaisson ? slopingTopCaissonViewLines(b, p) : caissonViewLines(b, p);
}

}  // namespace engine
