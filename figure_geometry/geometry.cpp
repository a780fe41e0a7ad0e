/*
 * Turns figure records into plain geometry and answers what meets what. A record becomes Strokes
 * (points, flags and half a pen width in figure units) through appendStrokes, and a text becomes a
 * LabelArea, a rectangle in a frame fixed at the text's anchor and turned by its angle.
 * strokeCrosses brings the two together by moving each side of a stroke into that frame, while
 * overlaps compares two areas on the sheet. Sheet y grows downwards, so the top of a text has a
 * negative offset and a positive angle turns counter-clockwise.
 */
#include "figure_geometry/geometry.h"

#include <algorithm>
#include <cmath>

#include "figure_geometry/text_cells.h"

namespace figure_geometry {

namespace {

constexpr double kGeometryPi = 3.141592653589793;

// Cosine and sine of a text's angle. 90 has its own branch because the cosine of a rounded pi/2
// comes out near 6e-17 instead of 0, which would tilt upright edges slightly.
struct Turn {
    double c, s;
    explicit Turn(double degrees) {
        // The angles of figure texts are mostly whole quarter turns: exact there.
        if (degrees == 0) c = 1, s = 0;
        else if (degrees == 90) c = 0, s = 1;
        else c = std::cos(degrees * kGeometryPi / 180), s = std::sin(degrees * kGeometryPi / 180);
    }
};

// A point of the sheet in the text's frame.
Corner toLocal(const LabelArea& a, double px, double py) {
    // Exact inverse of the mapping in LabelArea::corners; the signs of the two must change
    // together. At 90 degrees a point 30 above the anchor has dx = 0, dy = -30 and becomes (30,
    // 0), 30 along the text.
    const Turn tr(a.angle);
    const double dx = px - a.x, dy = py - a.y;
    return {dx * tr.c - dy * tr.s, dx * tr.s + dy * tr.c};
}

// Counts the sides met by a ray going right from the point; an odd count means inside. A side
// counts only when its ends lie on different sides of cy, with a point at cy itself taken as not
// above it, so a shared corner is not counted twice and the division never has a zero divisor.
bool pointInside(const std::vector<Corner>& pts, double cx, double cy) {
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Corner& p = pts[i];
        const Corner& q = pts[j];
        if ((p.second > cy) != (q.second > cy) && cx < (q.first - p.first) * (cy - p.second) / (q.second - p.second) + p.first)
            in = !in;
    }
    return in;
}

}  // namespace

// Pen width in millimetres. Codes 0 to 4 come from the table; others grow by 0.12 per code within
// 0.05..1.0, so 5 gives 0.6, 9 is held at 1.0 and a negative code gives 0.05.
double penMm(int code) {
    switch (code) {
    case 0: return 0.05;
    case 1: return 0.13;
    case 2: return 0.2;
    case 3: return 0.4;
    case 4: return 0.5;
    default: return std::clamp(0.12 * code, 0.05, 1.0);
    }
}

// Fits the width first, never taking it as less than kFigureWidthUnits, so a small figure is not
// enlarged. The height then only shrinks the scale further, and a height of zero or less leaves it
// alone.
double figureMmPerUnit(int extentX, int heightUnits) {
    const int width = std::max(kFigureWidthUnits, extentX + 100);
    double s = kFigureWidthMm / width;
    if (heightUnits > 0 && heightUnits * s > kFigureHeightMm) s = kFigureHeightMm / heightUnits;
    return s;
}

double figureUnitsPerMm(int extentX, int heightUnits) {
    const double mm = figureMmPerUnit(extentX, heightUnits);
    // At the standard scale the named constant is returned instead of 1 / mm, so the result equals
    // the default argument used elsewhere to the last bit.
    return mm == kFigureWidthMm / kFigureWidthUnits ? kFigureUnitsPerMm : 1 / mm;
}

// Grows e to the largest x and y of the record and never shrinks it, so one Point can be passed
// over a whole list. A text adds just its anchor, not its length, and pen widths are not counted.
void extendBy(Point& e, const FigureRecord& record) {
    auto take = [&](Point p) { e.x = std::max(e.x, p.x), e.y = std::max(e.y, p.y); };
    if (const auto* l = std::get_if<LineRecord>(&record)) {
        take(l->a), take(l->b);
    } else if (const auto* d = std::get_if<PolygonRecord>(&record)) {
        for (const Point q : d->points) take(q);
    } else if (const auto* t = std::get_if<TextRecord>(&record)) {
        take(t->at);
    } else if (const auto* a = std::get_if<ArrowRecord>(&record)) {
        take(a->a), take(a->b);
    } else if (const auto* g = std::get_if<AngleRecord>(&record)) {
        take(g->a), take(g->vertex), take(g->b);
    } else if (const auto* c = std::get_if<CircleRecord>(&record)) {
        take({c->centre.x + c->radius, c->centre.y + c->radius});
    } else if (const auto* m = std::get_if<ImageRecord>(&record)) {
        take(m->at), take({m->at.x + m->w, m->at.y + m->h});
    }
}

double halfPen(int code, double unitsPerMm) { return penMm(code) * unitsPerMm / 2; }

// The order goes round the rectangle: top left, top right, bottom right, bottom left in the text's
// frame. overlaps needs neighbours to share an edge, and strokeCrosses needs corners 0 and 2 to be
// opposite.
std::array<Corner, 4> LabelArea::corners() const {
    const Turn tr(angle);
    auto at = [&](double u, double v) { return Corner{x + u * tr.c + v * tr.s, y - u * tr.s + v * tr.c}; };
    return {at(l, t), at(r, t), at(r, b), at(l, b)};
}

void LabelArea::bounds(double& left, double& top, double& right, double& bottom) const {
    // Level and upright texts, most of a figure's, directly.
    if (angle == 0) {
        left = x + l, right = x + r, top = y + t, bottom = y + b;
        return;
    }
    if (angle == 90) {
        // At 90 degrees a corner (u, v) lands at (x + v, y - u), so t and b give the sides, and r,
        // the text's end, gives the top.
        left = x + t, right = x + b, top = y - r, bottom = y - l;
        return;
    }
    left = top = 1e300;
    right = bottom = -1e300;
    for (const Corner& c : corners()) {
        left = std::min(left, c.first);
        right = std::max(right, c.first);
        top = std::min(top, c.second);
        bottom = std::max(bottom, c.second);
    }
}

// A single shifted character extends the rectangle over the full width of the text; textParts is
// the finer measure.
LabelArea labelArea(int x, int y, int w, int h, std::string_view text, int angle) {
    const TextExtent e = figureTextExtent(text);
    return {double(x), double(y), double(angle), 0.0, -h - (e.raised ? kRaisedReach * h : 0.0), e.cells * w / 2.0,
            e.lowered ? kLoweredReach * h : 0.0};
}

LabelArea labelArea(const TextRecord& text) { return labelArea(text.at.x, text.at.y, text.w, text.h, text.text, text.angle); }

// Whole units, rounded down: three cells at w = 25 give 37, where labelArea keeps 37.5.
int textLength(std::string_view text, int w) { return figureTextExtent(text).cells * w / 2; }

bool withinLength(double dx, double dy, double limit) {
    // Each square and the sum round by a few parts in 1e16, hypot by less than a unit in the
    // last place: a squared length a part in 1e9 off the squared limit decides the same.
    if (limit >= 1e-100 && limit <= 1e100) {
        const double s = dx * dx + dy * dy, l2 = limit * limit;
        if (s < l2 * (1 - 1e-9)) return true;
        if (s > l2 * (1 + 1e-9)) return false;
    }
    return std::hypot(dx, dy) <= limit;
}

bool overlaps(const LabelArea& a, const LabelArea& b) {
    // Two rectangles overlap unless one of their four edge directions separates them.
    const auto ca = a.corners(), cb = b.corners();
    for (const auto* shape : {&ca, &cb}) {
        // Two neighbouring edges per rectangle suffice, as the opposite ones are parallel to them.
        for (std::size_t i = 0; i < 2; ++i) {
            const double ex = (*shape)[i + 1].first - (*shape)[i].first, ey = (*shape)[i + 1].second - (*shape)[i].second;
            const double nx = -ey, ny = ex;
            double minA = 1e300, maxA = -1e300, minB = 1e300, maxB = -1e300;
            for (const Corner& c : ca) {
                const double p = c.first * nx + c.second * ny;
                minA = std::min(minA, p), maxA = std::max(maxA, p);
            }
            for (const Corner& c : cb) {
                const double p = c.first * nx + c.second * ny;
                minB = std::min(minB, p), maxB = std::max(maxB, p);
            }
            // The normal is as long as its edge, which scales the projections; scaling the slack
            // likewise keeps it at 1e-6 units. Areas that merely touch count as apart, and so does
            // one of zero width, whose zero normal projects everything to 0.
            const double slack = 1e-6 * std::hypot(nx, ny);
            if (maxA <= minB + slack || maxB <= minA + slack) return false;
        }
    }
    return true;
}

// In the text's frame the turned rectangle is an upright box, so a plain box clip decides. The
// clip's t0 and t1 are not needed here.
bool segmentCrosses(double ax, double ay, double bx, double by, const LabelArea& area) {
    const Corner p = toLocal(area, ax, ay), q = toLocal(area, bx, by);
    double t0, t1;
    return clipToBox(p.first, p.second, q.first, q.second, area.l, area.t, area.r, area.b, t0, t1);
}

// Corners are the tip, then the two ends of the base. The head keeps its size on a short arrow:
// tip (110, 0), from (100, 0), length 25 and width 12 put the base at x = 85, behind the start.
// Coinciding points have no direction and give an empty list.
std::vector<Corner> arrowHead(Point tip, Point from, int length, int width) {
    const double dx = tip.x - from.x, dy = tip.y - from.y, len = std::hypot(dx, dy);
    if (len <= 0) return {};
    const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    const double bx = tip.x - ux * length, by = tip.y - uy * length;
    return {{double(tip.x), double(tip.y)}, {bx + nx * width / 2, by + ny * width / 2}, {bx - nx * width / 2, by - ny * width / 2}};
}

Arc arcOf(const AngleRecord& g) {
    Arc a;
    a.cx = g.vertex.x, a.cy = g.vertex.y;
    // Only g.a sets the radius; g.b gives just the direction in which the arc ends.
    a.radius = std::hypot(g.a.x - g.vertex.x, g.a.y - g.vertex.y);
    a.start = std::atan2(g.a.y - g.vertex.y, g.a.x - g.vertex.x);
    // Wrapped into (-pi, pi] so that the arc takes the shorter way round: from 170 to -170 degrees
    // the raw difference is -340, which becomes 20.
    double span = std::atan2(g.b.y - g.vertex.y, g.b.x - g.vertex.x) - a.start;
    while (span > kGeometryPi) span -= 2 * kGeometryPi;
    while (span <= -kGeometryPi) span += 2 * kGeometryPi;
    a.span = span;
    return a;
}

std::vector<std::array<double, 4>> arcChords(const Arc& arc) {
    std::vector<std::array<double, 4>> out;
    out.reserve(kArcPieces);
    for (int i = 0; i < kArcPieces; ++i) {
        // The end of one chord and the start of the next come from the same expression, so the
        // chords join without a gap.
        const double u = arc.start + arc.span * i / kArcPieces, v = arc.start + arc.span * (i + 1) / kArcPieces;
        out.push_back({arc.cx + arc.radius * std::cos(u), arc.cy + arc.radius * std::sin(u),
                       arc.cx + arc.radius * std::cos(v), arc.cy + arc.radius * std::sin(v)});
    }
    return out;
}

std::vector<Stroke> strokesOf(const FigureRecord& rec, double unitsPerMm) {
    std::vector<Stroke> out;
    appendStrokes(rec, unitsPerMm, out);
    return out;
}

// Sets the kind, points, flags and pen anew, so a Stroke that held another record can be passed
// in. The grey colour alone tells a hatch line from an ordinary one.
void setLineStroke(const LineRecord& l, double unitsPerMm, Stroke& out) {
    out.kind = l.colour == Colour{0x70, 0x70, 0x70} ? Stroke::Hatch : Stroke::Line;
    out.points.assign({{double(l.a.x), double(l.a.y)}, {double(l.b.x), double(l.b.y)}});
    out.closed = out.filled = false;
    out.halfPen = halfPen(l.width, unitsPerMm);
}

void setPolygonStroke(const PolygonRecord& d, double unitsPerMm, Stroke& out) {
    out.kind = Stroke::Outline;
    out.points.clear();
    for (const Point p : d.points) out.points.push_back({double(p.x), double(p.y)});
    out.closed = true;
    out.filled = false;
    out.halfPen = halfPen(d.lineWidth, unitsPerMm);
}

// Adds to out without clearing it. Text and image records match no branch and add nothing, nor
// does a polygon without points.
void appendStrokes(const FigureRecord& rec, double unitsPerMm, std::vector<Stroke>& out) {
    auto pt = [](Point p) { return Corner{double(p.x), double(p.y)}; };
    if (auto l = std::get_if<LineRecord>(&rec)) {
        setLineStroke(*l, unitsPerMm, out.emplace_back());
    } else if (auto d = std::get_if<PolygonRecord>(&rec)) {
        if (!d->points.empty()) setPolygonStroke(*d, unitsPerMm, out.emplace_back());
    } else if (auto a = std::get_if<ArrowRecord>(&rec)) {
        out.push_back({Stroke::Arrow, {pt(a->a), pt(a->b)}, false, false, halfPen(2, unitsPerMm)});
        auto head = [&](Point tip, Point from) {
            auto h = arrowHead(tip, from, a->headLength, a->headWidth);
            // A head is a filled triangle without a pen of its own, hence closed, filled and a
            // half pen of 0.
            if (!h.empty()) out.push_back({Stroke::ArrowHead, std::move(h), true, true, 0});
        };
        head(a->b, a->a);
        // Style 1 has a head at b only; any other value adds one at a.
        if (a->style != 1) head(a->a, a->b);
    } else if (auto g = std::get_if<AngleRecord>(&rec)) {
        const Arc arc = arcOf(*g);
        Stroke s{Stroke::AngleMark, {}, false, false, halfPen(2, unitsPerMm)};
        s.points.reserve(kArcPieces + 1);
        for (const auto& c : arcChords(arc)) {
            // The first chord also gives its start, later ones only their end, which makes
            // kArcPieces + 1 points.
            if (s.points.empty()) s.points.push_back({c[0], c[1]});
            s.points.push_back({c[2], c[3]});
        }
        out.push_back(std::move(s));
    } else if (auto c = std::get_if<CircleRecord>(&rec)) {
        // The circle is tested as a polygon of 48 sides, filled only for style 2.
        Stroke s{Stroke::Circle, {}, true, c->style == 2, halfPen(2, unitsPerMm)};
        s.points.reserve(48);
        for (int i = 0; i < 48; ++i)
            s.points.push_back({c->centre.x + c->radius * std::cos(2 * kGeometryPi * i / 48),
                                c->centre.y + c->radius * std::sin(2 * kGeometryPi * i / 48)});
        out.push_back(std::move(s));
    }
}

bool strokeCrosses(const Stroke& s, const LabelArea& area) {
    // Growing the area by half the pen stands in for thickening the stroke, so the sides can be
    // tested as thin lines.
    const LabelArea g = area.grown(s.halfPen);
    const std::size_t n = s.points.size();
    // Must come before n - 1, which would wrap round for an unsigned zero.
    if (n == 0) return false;
    const std::size_t sides = s.closed ? n : n - 1;
    for (std::size_t i = 0; i < sides; ++i) {
        const Corner& p = s.points[i];
        const Corner& q = s.points[(i + 1) % n];
        if (segmentCrosses(p.first, p.second, q.first, q.second, g)) return true;
    }
    // No side meets the area here, so it lies wholly inside or wholly outside the shape and its
    // centre decides for all of it, as with a small text in the middle of a filled circle.
    if (!s.filled) return false;
    const auto c = area.corners();
    return pointInside(s.points, (c[0].first + c[2].first) / 2, (c[0].second + c[2].second) / 2);
}

}  // namespace figure_geometry
