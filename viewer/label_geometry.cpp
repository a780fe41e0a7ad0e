/*
 * Finds the labels of a figure that another record overlaps or runs through. labelClashes() turns
 * each text that is not blank into a LabelArea, a box that may be turned, and tests it against the
 * other records: overlaps() for texts, crossing() for drawn shapes. crossing() reduces shapes to
 * straight segments, which segmentCrosses() carries into the text's own frame, where the box is
 * upright. Mere touching does not count as a clash.
 */
#include "viewer/label_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "viewer/text.h"

namespace viewer {

namespace {

constexpr double kLabelPi = 3.141592653589793;

using Corner = std::pair<double, double>;

// Cosine and sine of an angle in degrees. As y runs downwards, a positive angle turns the text
// anticlockwise on the sheet: at 90 degrees it runs upwards. toLocal() and LabelArea::corners()
// use opposite signs and must stay inverse to each other.
struct Turn {
    double c, s;
    explicit Turn(double degrees) : c(std::cos(degrees * kLabelPi / 180)), s(std::sin(degrees * kLabelPi / 180)) {}
};

// A point of the sheet in the text's frame.
Corner toLocal(const LabelArea& a, double px, double py) {
    const Turn tr(a.angle);
    const double dx = px - a.x, dy = py - a.y;
    return {dx * tr.c - dy * tr.s, dx * tr.s + dy * tr.c};
}

// Whether the segment passes through the inside of the upright box (Liang-Barsky).
bool segmentThroughBox(double ax, double ay, double bx, double by, double l, double t, double r, double b) {
    // t0 and t1 bound the part of the segment still inside. With the box from 0 to 10 in x and -5
    // to 0 in y, the segment (-5,-2) to (5,-2) enters the left side at t0 = 0.5 and keeps t1 = 1,
    // so it passes through.
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - l, r - ax, ay - t, b - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // Parallel to this side: a segment on the side or beyond it can never be inside. This
            // also spares the division by zero below.
            if (q[i] <= 0) return false;
            continue;
        }
        const double v = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, v);
        else t1 = std::min(t1, v);
        if (t0 >= t1) return false;
    }
    return true;
}

// The outline of a closed shape passes through the area, or (filled) the shape holds the
// area's centre.
bool shapeCrosses(const std::vector<Corner>& pts, const LabelArea& area, bool filled) {
    if (pts.empty()) return false;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Corner& p = pts[i];
        const Corner& q = pts[(i + 1) % pts.size()];
        if (segmentCrosses(p.first, p.second, q.first, q.second, area)) return true;
    }
    // When no edge crosses the area, the area lies wholly inside or wholly outside the shape, so
    // testing its centre is enough.
    if (!filled) return false;
    const auto c = area.corners();
    const double cx = (c[0].first + c[2].first) / 2, cy = (c[0].second + c[2].second) / 2;
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Corner& p = pts[i];
        const Corner& q = pts[j];
        // Even-odd rule: each edge met to the right of the centre flips `in`. The first condition
        // rules out level edges, so the divisor is not zero.
        if ((p.second > cy) != (q.second > cy) && cx < (q.first - p.first) * (cy - p.second) / (q.second - p.second) + p.first)
            in = !in;
    }
    return in;
}

// The head's triangle: the tip, then the two ends of its base. Tip (100,0), from (0,0), length 40
// and width 20 give (100,0), (60,10), (60,-10). Coinciding points have no direction and give no
// triangle, which shapeCrosses() takes as no crossing.
std::vector<Corner> arrowHead(Point tip, Point from, int length, int width) {
    const double dx = tip.x - from.x, dy = tip.y - from.y, len = std::hypot(dx, dy);
    if (len <= 0) return {};
    const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    const double bx = tip.x - ux * length, by = tip.y - uy * length;
    return {{double(tip.x), double(tip.y)}, {bx + nx * width / 2, by + ny * width / 2}, {bx - nx * width / 2, by - ny * width / 2}};
}

// Empty text is blank too; only the ASCII space is skipped.
bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

// Half the pen's width in drawing units. Codes 0 to 4 come from the table, others are 0.12 mm a
// step held within 0.05 to 1 mm: code 2 at 50 units per mm gives 0.2 * 50 / 2 = 5.
double halfPen(int code, double unitsPerMm) {
    static const double mm[] = {0.05, 0.13, 0.2, 0.4, 0.5};
    const double w = code >= 0 && code <= 4 ? mm[code] : std::clamp(0.12 * code, 0.05, 1.0);
    return w * unitsPerMm / 2;
}

std::vector<std::pair<double, double>> LabelArea::corners() const {
    const Turn tr(angle);
    auto at = [&](double u, double v) { return Corner{x + u * tr.c + v * tr.s, y - u * tr.s + v * tr.c}; };
    // The order round the box matters: overlaps() takes the first three corners as two adjoining
    // edges, and shapeCrosses() takes corners 0 and 2 as opposite.
    return {at(l, t), at(r, t), at(r, b), at(l, b)};
}

void LabelArea::bounds(double& left, double& top, double& right, double& bottom) const {
    left = top = 1e300;
    right = bottom = -1e300;
    for (const Corner& c : corners()) {
        left = std::min(left, c.first);
        right = std::max(right, c.first);
        top = std::min(top, c.second);
        bottom = std::max(bottom, c.second);
    }
}

// The text's point is the box's lower left, so the top is negative. A cell is half of text.w wide.
// Raised or lowered characters stretch the box: with h 60, a superscript moves the top from -60 to
// -67.2 and a subscript the bottom from 0 to 9.
LabelArea labelArea(const TextRecord& text) {
    const auto cells = figureTextCells(text.text);
    const double width = cellCount(cells) * text.w / 2.0;
    bool sub = false, super = false;
    for (const auto& c : cells) {
        sub = sub || c.shift == Shift::Sub;
        super = super || c.shift == Shift::Super;
    }
    return {double(text.at.x), double(text.at.y), double(text.angle), 0.0, -text.h - (super ? 0.12 * text.h : 0.0), width,
            sub ? 0.15 * text.h : 0.0};
}

bool overlaps(const LabelArea& a, const LabelArea& b) {
    // Two rectangles overlap unless one of their four edge directions separates them.
    const auto ca = a.corners(), cb = b.corners();
    for (const auto* shape : {&ca, &cb}) {
        // Opposite edges are parallel, so two edges of each rectangle give all four directions.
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
            // The normal is not of unit length, so the tolerance is scaled by it. An edge of no
            // length projects everything to 0 and counts as separating: an area without width
            // overlaps nothing.
            const double slack = 1e-6 * std::hypot(nx, ny);
            if (maxA <= minB + slack || maxB <= minA + slack) return false;
        }
    }
    return true;
}

bool segmentCrosses(double ax, double ay, double bx, double by, const LabelArea& area) {
    const Corner p = toLocal(area, ax, ay), q = toLocal(area, bx, by);
    return segmentThroughBox(p.first, p.second, q.first, q.second, area.l, area.t, area.r, area.b);
}

// Tells what part of the record meets the area, or an empty string. The area is grown by half the
// pen so that a stroke can be tested as its bare centre line.
std::string crossing(const FigureRecord& rec, const LabelArea& area, double unitsPerMm) {
    if (auto l = std::get_if<LineRecord>(&rec)) {
        if (segmentCrosses(l->a.x, l->a.y, l->b.x, l->b.y, area.grown(halfPen(l->width, unitsPerMm))))
            return l->colour == Colour{0x70, 0x70, 0x70} ? "a hatch line" : "a line";
    } else if (auto d = std::get_if<PolygonRecord>(&rec)) {
        std::vector<Corner> pts;
        for (auto p : d->points) pts.push_back({double(p.x), double(p.y)});
        // Only the outline counts, even for a filled polygon: a label may stand inside it.
        if (shapeCrosses(pts, area.grown(halfPen(d->lineWidth, unitsPerMm)), false)) return "an outline";
    } else if (auto a = std::get_if<ArrowRecord>(&rec)) {
        if (segmentCrosses(a->a.x, a->a.y, a->b.x, a->b.y, area.grown(halfPen(2, unitsPerMm)))) return "an arrow";
        if (shapeCrosses(arrowHead(a->b, a->a, a->headLength, a->headWidth), area, true)) return "an arrow head";
        // Every style but 1 has a head at the start as well.
        if (a->style != 1 && shapeCrosses(arrowHead(a->a, a->b, a->headLength, a->headWidth), area, true))
            return "an arrow head";
    } else if (auto g = std::get_if<AngleRecord>(&rec)) {
        const double r = std::hypot(g->a.x - g->vertex.x, g->a.y - g->vertex.y);
        const double a1 = std::atan2(g->a.y - g->vertex.y, g->a.x - g->vertex.x);
        // The span is brought into (-180, 180] degrees, so the mark takes the shorter way round:
        // from 170 to -170 degrees the difference of -340 becomes +20. The radius comes from point
        // a; b gives only a direction.
        double span = std::atan2(g->b.y - g->vertex.y, g->b.x - g->vertex.x) - a1;
        while (span > kLabelPi) span -= 2 * kLabelPi;
        while (span <= -kLabelPi) span += 2 * kLabelPi;
        const LabelArea b = area.grown(halfPen(2, unitsPerMm));
        for (int i = 0; i < 32; ++i) {
            const double u = a1 + span * i / 32, v = a1 + span * (i + 1) / 32;
            if (segmentCrosses(g->vertex.x + r * std::cos(u), g->vertex.y + r * std::sin(u), g->vertex.x + r * std::cos(v),
                               g->vertex.y + r * std::sin(v), b))
                return "an angle mark";
        }
    } else if (auto c = std::get_if<CircleRecord>(&rec)) {
        std::vector<Corner> pts;
        // 48 chords stand for the circle; at radius 100 they stray from it by about 0.2 units.
        // Style 2 is tested as filled, so a label wholly inside it clashes too.
        for (int i = 0; i < 48; ++i)
            pts.push_back({c->centre.x + c->radius * std::cos(2 * kLabelPi * i / 48),
                           c->centre.y + c->radius * std::sin(2 * kLabelPi * i / 48)});
        if (shapeCrosses(pts, area.grown(halfPen(2, unitsPerMm)), c->style == 2)) return "a circle";
    }
    // Text and image records end here as no crossing; labelClashes() compares texts itself.
    return {};
}

// The figure must hold its records: one from FigureIndex has to go through withRecords() first, or
// no clash is found. `own` gets the label's index and then the other record's, and returns true
// for pairs to be left out.
std::vector<LabelClash> labelClashes(const Figure& figure, const std::function<bool(std::size_t, std::size_t)>& own,
                                     double unitsPerMm) {
    std::vector<LabelClash> out;
    const auto& records = figure.records;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto* t = std::get_if<TextRecord>(&records[i]);
        if (!t || blank(t->text)) continue;
        const LabelArea area = labelArea(*t);
        for (std::size_t k = 0; k < records.size(); ++k) {
            if (k == i) continue;
            if (const auto* u = std::get_if<TextRecord>(&records[k])) {
                // A pair of texts is told once, under the lower index, hence k > i.
                if (k > i && !blank(u->text) && !own(i, k) && overlaps(area, labelArea(*u))) out.push_back({i, k, "a text"});
                continue;
            }
            if (own(i, k)) continue;
            std::string what = crossing(records[k], area, unitsPerMm);
            if (!what.empty()) out.push_back({i, k, std::move(what)});
        }
    }
    return out;
}

}  // namespace viewer
