#include "figure_geometry/placing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace figure_geometry {

thread_local std::vector<FigureRoles>* figureRoles = nullptr;

namespace {

constexpr double kPlacingPi = 3.141592653589793;
// What a leader keeps off the texts it passes besides its pen: a unit, for the pens of a
// figure drawn smaller than the usual scale (a whole-sheet figure fitted into a page).
constexpr double kLeaderAir = 1;

// The offsets from a text's wish that the search tries, nearest first (of equal distance, by
// x and then y): every 25 units out to 250, every 50 units beyond, out to 1500. Worked out by
// the compiler: in steps of 25, (i, j) within 60 steps, every one within 10, beyond only those
// of even i and j.
namespace search_offsets {
constexpr int kStep = 25, kOut = 60, kFine = 10;
constexpr bool tried(int i, int j) {
    const int d2 = i * i + j * j;
    return d2 <= kOut * kOut && (d2 <= kFine * kFine || (i % 2 == 0 && j % 2 == 0));
}
constexpr std::size_t count() {
    std::size_t n = 0;
    for (int i = -kOut; i <= kOut; ++i)
        for (int j = -kOut; j <= kOut; ++j) n += tried(i, j) ? 1 : 0;
    return n;
}
using Offsets = std::array<std::pair<int, int>, count()>;
constexpr Offsets sorted() {
    // Of each squared distance, how many come before it; then each offset in its place, those
    // of one distance in the order made.
    std::array<int, kOut * kOut + 1> before{};
    for (int i = -kOut; i <= kOut; ++i)
        for (int j = -kOut; j <= kOut; ++j)
            if (tried(i, j) && i * i + j * j < kOut * kOut) ++before[static_cast<std::size_t>(i * i + j * j + 1)];
    for (std::size_t d = 1; d < before.size(); ++d) before[d] += before[d - 1];
    Offsets out{};
    for (int i = -kOut; i <= kOut; ++i)
        for (int j = -kOut; j <= kOut; ++j)
            if (tried(i, j)) out[static_cast<std::size_t>(before[static_cast<std::size_t>(i * i + j * j)]++)] = {i * kStep, j * kStep};
    return out;
}
}  // namespace search_offsets

const search_offsets::Offsets& searchOffsets() {
    static constexpr search_offsets::Offsets offsets = search_offsets::sorted();
    return offsets;
}

double squaredToBox(double x, double y, double l, double t, double r, double b) {
    const double dx = std::max({0.0, l - x, x - r}), dy = std::max({0.0, t - y, y - b});
    return dx * dx + dy * dy;
}

// The point of the segment nearest to the box, and its distance: the least of the ends, the
// feet of the box's corners on the segment and, where the segment enters the box, the point
// where it does.
double segmentToBox(const Segment& s, double l, double t, double r, double b, Corner& at) {
    std::array<Corner, 9> candidates;
    std::size_t n = 0;
    const double dx = s.bx - s.ax, dy = s.by - s.ay, len2 = dx * dx + dy * dy;
    // Of points equally near, the one facing the box's middle first (a leader from there runs
    // straight to the text), then the ends.
    if (len2 > 0) {
        const double u = std::clamp((((l + r) / 2 - s.ax) * dx + ((t + b) / 2 - s.ay) * dy) / len2, 0.0, 1.0);
        candidates[n++] = {s.ax + u * dx, s.ay + u * dy};
    }
    candidates[n++] = {s.ax, s.ay};
    candidates[n++] = {s.bx, s.by};
    if (len2 > 0) {
        for (const Corner& c : {Corner{l, t}, Corner{r, t}, Corner{r, b}, Corner{l, b}}) {
            const double u = std::clamp(((c.first - s.ax) * dx + (c.second - s.ay) * dy) / len2, 0.0, 1.0);
            candidates[n++] = {s.ax + u * dx, s.ay + u * dy};
        }
        double t0, t1;
        if (clipToBox(s.ax, s.ay, s.bx, s.by, l, t, r, b, t0, t1)) candidates[n++] = {s.ax + t0 * dx, s.ay + t0 * dy};
    }
    double best = 1e300;
    for (std::size_t i = 0; i < n; ++i) {
        const double d = squaredToBox(candidates[i].first, candidates[i].second, l, t, r, b);
        if (d < best - 1e-9) best = d, at = candidates[i];
    }
    return std::sqrt(best);
}

// The farthest a point of the part lies from (x, y).
double farthestOfPart(const Part& part, double x, double y) {
    double far = 0;
    for (const Segment& s : part)
        far = std::max({far, std::hypot(s.ax - x, s.ay - y), std::hypot(s.bx - x, s.by - y)});
    return far;
}

// Whether two segments meet.
bool segmentsMeet(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    auto cross = [](const Corner& o, const Corner& p, const Corner& q) {
        return (p.first - o.first) * (q.second - o.second) - (p.second - o.second) * (q.first - o.first);
    };
    const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto on = [](const Corner& p, const Corner& q, const Corner& r) {
        return std::min(p.first, q.first) <= r.first && r.first <= std::max(p.first, q.first) &&
               std::min(p.second, q.second) <= r.second && r.second <= std::max(p.second, q.second);
    };
    return (d1 == 0 && on(c, d, a)) || (d2 == 0 && on(c, d, b)) || (d3 == 0 && on(a, b, c)) || (d4 == 0 && on(a, b, d));
}

// Whether a leader from a to b meets the segment from c to d anywhere but at its start: a
// leader starts on its part, and a stroke through that point is a part that coincides with it.
bool leaderMeets(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    if (!segmentsMeet(a, b, c, d)) return false;
    auto cross = [](const Corner& o, const Corner& p, const Corner& q) {
        return (p.first - o.first) * (q.second - o.second) - (p.second - o.second) * (q.first - o.first);
    };
    auto on = [&](const Corner& p, const Corner& q, const Corner& r) {
        return cross(p, q, r) == 0 && std::min(p.first, q.first) <= r.first && r.first <= std::max(p.first, q.first) &&
               std::min(p.second, q.second) <= r.second && r.second <= std::max(p.second, q.second);
    };
    // Only a touching at a: a on c-d, and neither b on it nor c or d on the leader but at a.
    if (!on(c, d, a)) return true;
    return on(c, d, b) || (c != a && on(a, b, c)) || (d != a && on(a, b, d));
}

// The leader's stroke, as the scene keeps a line of its width.
Stroke leaderStroke(const LineRecord& l, double unitsPerMm) {
    return Stroke{Stroke::Line, {{double(l.a.x), double(l.a.y)}, {double(l.b.x), double(l.b.y)}}, false, false,
                  halfPen(l.width, unitsPerMm)};
}

TextRecord movedText(const TextRecord& t, int x, int y, int angle) {
    TextRecord out = t;
    out.at = {x, y};
    out.angle = angle;
    return out;
}

// Whether the part's segments run round a closed ring (an area: a triangle of a diagram).
bool ringOf(const Part& part) {
    if (part.size() < 3) return false;
    for (std::size_t i = 0; i < part.size(); ++i) {
        const Segment& a = part[i];
        const Segment& b = part[(i + 1) % part.size()];
        if (a.bx != b.ax || a.by != b.ay) return false;
    }
    return true;
}

bool insideRing(const Part& ring, double x, double y) {
    bool in = false;
    for (const Segment& s : ring)
        if ((s.ay > y) != (s.by > y) && x < (s.bx - s.ax) * (y - s.ay) / (s.by - s.ay) + s.ax) in = !in;
    return in;
}

// Whether the box (left, top, right, bottom) stands over the area that the part closes (its
// middle or a corner inside it): a text over an area touches it.
bool overArea(const Part& part, double l, double t, double r, double b) {
    return ringOf(part) && (insideRing(part, (l + r) / 2, (t + b) / 2) || insideRing(part, l, t) || insideRing(part, r, t) ||
                            insideRing(part, l, b) || insideRing(part, r, b));
}

}  // namespace

double gapToPart(const LabelArea& area, const Part& part) {
    double l, t, r, b;
    area.bounds(l, t, r, b);
    if (overArea(part, l, t, r, b)) return 0;
    double best = 1e300;
    Corner at;
    for (const Segment& s : part) best = std::min(best, segmentToBox(s, l, t, r, b, at));
    return best;
}

namespace {

// Whether gapToPart(area, part) <= reach, by the first segment within it: of the others none
// is measured whose upright box lies off the area's box by more than the reach (and a unit
// for the rounding of the points on a segment), which is no nearer than its box.
bool partWithin(const LabelArea& area, const Part& part, double reach) {
    double l, t, r, b;
    area.bounds(l, t, r, b);
    if (overArea(part, l, t, r, b)) return 0 <= reach;
    const double far = reach + 1;
    Corner at;
    for (const Segment& s : part) {
        const double gx = std::max({0.0, std::min(s.ax, s.bx) - r, l - std::max(s.ax, s.bx)});
        const double gy = std::max({0.0, std::min(s.ay, s.by) - b, t - std::max(s.ay, s.by)});
        if (gx > far || gy > far || gx * gx + gy * gy > far * far) continue;
        if (segmentToBox(s, l, t, r, b, at) <= reach) return true;
    }
    return false;
}

}  // namespace

Corner nearestOnPart(const LabelArea& area, const Part& part) {
    // A leader to an area starts inside it, at the middle of its corners.
    if (ringOf(part)) {
        double x = 0, y = 0;
        for (const Segment& s : part) x += s.ax, y += s.ay;
        return {x / part.size(), y / part.size()};
    }
    double l, t, r, b;
    area.bounds(l, t, r, b);
    double best = 1e300;
    Corner nearest{(l + r) / 2, (t + b) / 2};
    for (const Segment& s : part) {
        Corner at;
        const double d = segmentToBox(s, l, t, r, b, at);
        if (d < best) best = d, nearest = at;
    }
    return nearest;
}

namespace {

// The distance from (x, y) to the segment.
double pointToPartSegment(double x, double y, const Segment& s) {
    const double dx = s.bx - s.ax, dy = s.by - s.ay, len2 = dx * dx + dy * dy;
    const double u = len2 > 0 ? std::clamp(((x - s.ax) * dx + (y - s.ay) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(s.ax + u * dx - x, s.ay + u * dy - y);
}

// Whether the segment s runs on o (see partsCoincide).
bool segmentOn(const Segment& s, const Segment& o) {
    constexpr double kUnit = 1;
    const double sl = std::hypot(s.bx - s.ax, s.by - s.ay), ol = std::hypot(o.bx - o.ax, o.by - o.ay);
    if (sl <= kUnit) return pointToPartSegment((s.ax + s.bx) / 2, (s.ay + s.by) / 2, o) <= kUnit;
    if (ol <= kUnit) return pointToPartSegment((o.ax + o.bx) / 2, (o.ay + o.by) / 2, s) <= kUnit;
    // On one line: each end of either within a unit of the other's line.
    auto offLine = [](double x, double y, const Segment& l, double len) {
        return std::abs((l.bx - l.ax) * (y - l.ay) - (l.by - l.ay) * (x - l.ax)) / len;
    };
    if (offLine(s.ax, s.ay, o, ol) > kUnit || offLine(s.bx, s.by, o, ol) > kUnit || offLine(o.ax, o.ay, s, sl) > kUnit ||
        offLine(o.bx, o.by, s, sl) > kUnit)
        return false;
    // Overlapping along it by more than a unit.
    const double ux = (o.bx - o.ax) / ol, uy = (o.by - o.ay) / ol;
    const double a = (s.ax - o.ax) * ux + (s.ay - o.ay) * uy, b = (s.bx - o.ax) * ux + (s.by - o.ay) * uy;
    return std::min(std::max(a, b), ol) - std::max(std::min(a, b), 0.0) > kUnit;
}

}  // namespace

bool partsCoincide(const Part& a, const Part& b) {
    for (const Segment& s : a)
        for (const Segment& o : b)
            if (segmentOn(s, o)) return true;
    return false;
}

Part partOf(const FigureRecord& record) {
    Part out;
    for (const Stroke& s : strokesOf(record)) {
        const auto& p = s.points;
        if (p.size() == 1) out.push_back({p[0].first, p[0].second, p[0].first, p[0].second});
        const std::size_t sides = s.closed && p.size() > 2 ? p.size() : p.size() - 1;
        for (std::size_t i = 0; i < sides && p.size() > 1; ++i) {
            const Corner& a = p[i];
            const Corner& b = p[(i + 1) % p.size()];
            out.push_back({a.first, a.second, b.first, b.second});
        }
    }
    return out;
}

bool outlineHolds(const Part& outline, const Part& part) {
    constexpr double kUnit = 1;
    for (const Segment& s : part)
        for (const Segment& e : outline) {
            if (segmentsMeet({s.ax, s.ay}, {s.bx, s.by}, {e.ax, e.ay}, {e.bx, e.by})) return true;
            if (pointToPartSegment(s.ax, s.ay, e) <= kUnit || pointToPartSegment(s.bx, s.by, e) <= kUnit ||
                pointToPartSegment(e.ax, e.ay, s) <= kUnit || pointToPartSegment(e.bx, e.by, s) <= kUnit)
                return true;
        }
    // Inside a ring: a ray from a point of the part crosses its edges an odd number of times.
    for (const Segment& s : part) {
        bool inside = false;
        for (const Segment& e : outline)
            if ((e.ay > s.ay) != (e.by > s.ay) && s.ax < e.ax + (s.ay - e.ay) * (e.bx - e.ax) / (e.by - e.ay)) inside = !inside;
        if (inside) return true;
    }
    return false;
}

namespace {
struct Box {
    double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
};
Box boxOf(const Part& outline) {
    Box box;
    for (const Segment& s : outline) {
        box.l = std::min({box.l, s.ax, s.bx});
        box.r = std::max({box.r, s.ax, s.bx});
        box.t = std::min({box.t, s.ay, s.by});
        box.b = std::max({box.b, s.ay, s.by});
    }
    return box;
}
}  // namespace

bool drawnAsLine(const Part& outline) {
    if (outline.empty()) return false;
    const Box box = boxOf(outline);
    return std::min(box.r - box.l, box.b - box.t) <= kThinDiagram;
}

bool leaderCrossesLine(const Part& outline, const Segment& leader) {
    if (!drawnAsLine(outline)) return false;
    const Box box = boxOf(outline);
    // Across its thin side: u runs across the band, v along it.
    const bool level = box.r - box.l >= box.b - box.t;
    const double ua = level ? leader.ay : leader.ax, ub = level ? leader.by : leader.bx;
    const double va = level ? leader.ax : leader.ay, vb = level ? leader.bx : leader.by;
    const double lo = level ? box.t : box.l, hi = level ? box.b : box.r;
    const double from = level ? box.l : box.t, to = level ? box.r : box.b;
    if (std::min(ua, ub) >= lo - kLineRoom || std::max(ua, ub) <= hi + kLineRoom) return false;
    // Where it passes the band's middle, between its ends.
    const double at = va + (vb - va) * ((lo + hi) / 2 - ua) / (ub - ua);
    if (at < from || at > to) return false;
    // Its run within a line's room of the band.
    const double across = (hi - lo + 2 * kLineRoom) / std::abs(ub - ua);
    return across * std::hypot(ub - ua, vb - va) <= kLabelReach;
}

FreeText freeTextAt(int x, int y, int size, std::string text, int angle) {
    FreeText t;
    t.text.at = {x, y};
    t.text.w = t.text.h = size;
    t.text.angle = angle;
    t.text.style = 2;
    t.text.text = std::move(text);
    return t;
}

const char* wayName(Placement::Way way) {
    switch (way) {
    case Placement::AtWish: return "where its rule puts it";
    case Placement::AtSpot: return "on a place of its form";
    case Placement::Near: return "near what it names";
    case Placement::Leadered: return "on a leader";
    case Placement::Outside: return "off the drawing on a leader";
    }
    return "";
}

bool ownRecord(const std::vector<RecordRole>& roles, std::size_t i, std::size_t k) {
    if (i >= roles.size() || k >= roles.size()) return false;
    const RecordRole& o = roles[k];
    if (o.kind == RecordRole::Leader) return o.text == static_cast<int>(i);
    return o.kind == RecordRole::Own && o.group != 0 && o.group == roles[i].group;
}

Placer::Placer(Bounds bounds) : bounds_(bounds) {}
Placer::Placer(Bounds bounds, double unitsPerMm) : bounds_(bounds), unitsPerMm_(unitsPerMm) {}

void Placer::stand(const FigureRecord& record, int owner, int group) {
    if (owner >= 0) {
        if (groups_.size() <= static_cast<std::size_t>(owner)) groups_.resize(static_cast<std::size_t>(owner) + 1, 0);
        groups_[static_cast<std::size_t>(owner)] = group;
    }
    addToScene(record, owner);
}

void Placer::addToScene(const FigureRecord& record, int owner) const {
    scene_->addRecord(record, owner, unitsPerMm_);
    // A filled polygon covers what was drawn before it: its inside, as a filled outline.
    if (const auto* d = std::get_if<PolygonRecord>(&record); d && owner > coversFrom_ && d->fill != 0 && d->points.size() >= 3) {
        Stroke cover{Stroke::Outline, {}, true, true, 0};
        cover.points.reserve(d->points.size());
        for (const Point p : d->points) cover.points.push_back({double(p.x), double(p.y)});
        scene_->addStroke(std::move(cover), owner);
    }
}

namespace {

// An upright box holding every stroke of a record (and the inside of a filled one), as a
// scene keeps it: false for a record that draws none.
bool strokeBox(const FigureRecord& record, double unitsPerMm, double& l, double& t, double& r, double& b) {
    auto halfPen = [&](int code) { return figure_geometry::halfPen(code, unitsPerMm); };
    l = t = 1e300;
    r = b = -1e300;
    auto take = [&](Point p, double by) {
        l = std::min(l, p.x - by), r = std::max(r, p.x + by), t = std::min(t, p.y - by), b = std::max(b, p.y + by);
    };
    // A unit beyond the pens, for the rounding of the strokes' points.
    constexpr double kSlack = 1;
    if (const auto* line = std::get_if<LineRecord>(&record)) {
        const double by = halfPen(line->width) + kSlack;
        take(line->a, by), take(line->b, by);
    } else if (const auto* d = std::get_if<PolygonRecord>(&record)) {
        const double by = halfPen(d->lineWidth) + kSlack;
        for (const Point p : d->points) take(p, by);
    } else if (const auto* a = std::get_if<ArrowRecord>(&record)) {
        // A head reaches back along the shaft by its length (beyond the other end, where the
        // shaft is shorter) and across it by half its width.
        const double by = halfPen(2) + std::abs(a->headLength) + std::abs(a->headWidth) / 2.0 + kSlack;
        take(a->a, by), take(a->b, by);
    } else if (const auto* g = std::get_if<AngleRecord>(&record)) {
        take(g->vertex, std::hypot(g->a.x - g->vertex.x, g->a.y - g->vertex.y) + halfPen(2) + kSlack);
    } else if (const auto* c = std::get_if<CircleRecord>(&record)) {
        take(c->centre, std::abs(c->radius) + halfPen(2) + kSlack);
    }
    return l <= r;
}

}  // namespace

struct Placer::Deferred {
    const std::vector<FigureRecord>* records = nullptr;
    // A grid of cells over the boxes of the deferred records, and of each cell the records whose
    // box meets it: cell k's are order[start[k]] to order[start[k + 1]], of which those not
    // yet taken stand first, up to order[end[k]].
    double x0 = 0, y0 = 0, cell = 1;
    int columns = 0, rows = 0;
    std::vector<int> start, end, order;
    std::vector<char> cellTaken, taken;   // a cell's records in the scene; a record's
    std::size_t left = 0;                 // the records not yet taken
    // The records' boxes and the cells' next places while the grid is made.
    std::vector<std::array<double, 4>> boxes;
    std::vector<int> fill;
    int column(double x) const { return cellOf((x - x0) / cell, columns); }
    int row(double y) const { return cellOf((y - y0) / cell, rows); }
    // The cell of c cells from the first, of n (the edge cells hold what lies beyond, however far).
    static int cellOf(double c, int n) { return c < 1 ? 0 : c >= n - 1 ? n - 1 : static_cast<int>(c); }
    // The grid of the last placing done, for the next placing's: the figures of a run do not
    // each allocate theirs afresh.
    static std::unique_ptr<Deferred>& spare() {
        thread_local std::unique_ptr<Deferred> kept;
        return kept;
    }
};

Placer::~Placer() {
    if (deferred_) Deferred::spare() = std::move(deferred_);
}

void Placer::defer(const std::vector<FigureRecord>& records, const std::vector<int>& groups, const std::vector<char>& skip) {
    // Cells of 256 units, or larger where the records spread far (at most 64 by 64).
    constexpr double kDeferCell = 256;
    constexpr int kMostCells = 64;
    std::unique_ptr<Deferred> d = std::move(Deferred::spare());
    if (!d) d = std::make_unique<Deferred>();
    d->records = &records;
    d->left = 0;
    d->taken.assign(records.size(), 1);
    std::vector<std::array<double, 4>>& boxes = d->boxes;
    boxes.assign(records.size(), {});
    double el = 1e300, et = 1e300, er = -1e300, eb = -1e300;
    if (groups_.size() < records.size()) groups_.resize(records.size(), 0);
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i < skip.size() && skip[i]) continue;
        groups_[i] = i < groups.size() ? groups[i] : 0;
        auto& [l, t, r, b] = boxes[i];
        // Texts stand at once; a record that draws nothing never.
        if (std::holds_alternative<TextRecord>(records[i])) {
            addToScene(records[i], static_cast<int>(i));
            continue;
        }
        if (!strokeBox(records[i], unitsPerMm_, l, t, r, b)) continue;
        d->taken[i] = 0;
        ++d->left;
        el = std::min(el, l), et = std::min(et, t), er = std::max(er, r), eb = std::max(eb, b);
    }
    if (d->left == 0) {
        Deferred::spare() = std::move(d);
        return;
    }
    d->x0 = el, d->y0 = et;
    d->cell = std::max({kDeferCell, (er - el) / kMostCells, (eb - et) / kMostCells});
    d->columns = std::max(1, static_cast<int>(std::ceil((er - el) / d->cell)));
    d->rows = std::max(1, static_cast<int>(std::ceil((eb - et) / d->cell)));
    const std::size_t cells = static_cast<std::size_t>(d->columns) * static_cast<std::size_t>(d->rows);
    d->start.assign(cells + 1, 0);
    d->cellTaken.assign(cells, 0);
    auto eachCell = [&](std::size_t i, auto visit) {
        const auto& [l, t, r, b] = boxes[i];
        const int c0 = d->column(l), c1 = d->column(r), r0 = d->row(t), r1 = d->row(b);
        for (int cy = r0; cy <= r1; ++cy)
            for (int cx = c0; cx <= c1; ++cx) visit(static_cast<std::size_t>(cy) * d->columns + cx);
    };
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!d->taken[i]) eachCell(i, [&](std::size_t k) { ++d->start[k + 1]; });
    for (std::size_t k = 0; k < cells; ++k) d->start[k + 1] += d->start[k];
    d->order.resize(static_cast<std::size_t>(d->start[cells]));
    std::vector<int>& fill = d->fill;
    fill.assign(d->start.begin(), d->start.end() - 1);
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!d->taken[i]) eachCell(i, [&](std::size_t k) { d->order[static_cast<std::size_t>(fill[k]++)] = static_cast<int>(i); });
    d->end.assign(d->start.begin() + 1, d->start.end());
    deferred_ = std::move(d);
}

void Placer::need(double l, double t, double r, double b) const {
    Deferred* d = deferred_.get();
    if (!d || d->left == 0) return;
    const int c0 = d->column(l), c1 = d->column(r), r0 = d->row(t), r1 = d->row(b);
    for (int cy = r0; cy <= r1; ++cy)
        for (int cx = c0; cx <= c1; ++cx) {
            const std::size_t k = static_cast<std::size_t>(cy) * d->columns + cx;
            if (d->cellTaken[k]) continue;
            // Only the records whose box meets the box: a scene of fewer items answers every
            // question after this one sooner. Those left stay first in the cell's list.
            int kept = d->start[k];
            for (int at = d->start[k]; at < d->end[k]; ++at) {
                const int i = d->order[static_cast<std::size_t>(at)];
                const auto u = static_cast<std::size_t>(i);
                if (d->taken[u]) continue;
                const auto& [bl, bt, br, bb] = d->boxes[u];
                if (br < l || bl > r || bb < t || bt > b) {
                    d->order[static_cast<std::size_t>(kept++)] = i;
                    continue;
                }
                d->taken[u] = 1;
                --d->left;
                addToScene((*d->records)[u], i);
            }
            d->end[k] = kept;
            if (kept == d->start[k]) d->cellTaken[k] = 1;
        }
}

void Placer::standDeferred() const {
    if (deferred_ && deferred_->left > 0) need(-1e300, -1e300, 1e300, 1e300);
}

void Placer::declare(const FreeText& text, int owner) {
    if (text.family != 0 && !text.names.empty()) families_.push_back({text.family, owner, text.names});
}

bool Placer::ownItem(const FreeText& t, int owner, const Scene::Item& item, bool atWish, bool leader) const {
    if (item.owner == owner) return true;
    if (item.text) return false;
    // The inside of a filled polygon drawn before the text lies under it; a leader crosses it.
    if (item.stroke.kind == Stroke::Outline && item.stroke.filled) return leader || item.owner < owner;
    if (t.group != 0 && groupOf(item.owner) == t.group && (leader || t.mayTouchOwnLines)) return true;
    if (std::find(t.own.begin(), t.own.end(), item.owner) != t.own.end()) return true;
    return atWish && std::find(t.ownAtWish.begin(), t.ownAtWish.end(), item.owner) != t.ownAtWish.end();
}

void Placer::clearBox(const FreeText& t, const LabelArea& area, double& l, double& tp, double& r, double& b) {
    area.bounds(l, tp, r, b);
    const double room = std::max(t.textRoom, t.lineRoom);
    l -= room, tp -= room, r += room, b += room;
}

LabelArea Placer::areaOf(const TextRecord& at) const {
    // The texts asked about come one after another, each at many places: its extent is
    // measured once.
    if (at.w != areaW_ || at.h != areaH_ || at.text != areaText_) {
        areaText_ = at.text, areaW_ = at.w, areaH_ = at.h;
        area_ = labelArea(at);
    }
    return {double(at.at.x), double(at.at.y), double(at.angle), area_.l, area_.t, area_.r, area_.b};
}

bool Placer::clearAt(const FreeText& t, int owner, const TextRecord& at, bool atWish) const {
    return clearIn(t, owner, areaOf(at), atWish);
}

bool Placer::clearIn(const FreeText& t, int owner, const LabelArea& area, bool atWish) const {
    double l, tp, r, b;
    area.bounds(l, tp, r, b);
    if (l < bounds_.l || tp < bounds_.t || r > bounds_.r || b > bounds_.b) return false;
    clearBox(t, area, l, tp, r, b);
    need(l, tp, r, b);
    bool clear = true;
    scene_->eachInBox(l, tp, r, b, [&](const Scene::Item& item) {
        if (ownItem(t, owner, item, atWish)) return true;
        clear = !Scene::itemMeets(item, area, item.text ? t.textRoom : t.lineRoom);
        return clear;
    });
    return clear;
}

bool Placer::nearerOwn(const FreeText& t, int owner, const LabelArea& area) const {
    if (t.family == 0 || t.names.empty()) return true;
    const double own = gapToPart(area, t.names);
    double l, tp, r, b;
    area.bounds(l, tp, r, b);
    const LabelArea middle{(l + r) / 2, (tp + b) / 2, 0, 0, 0, 0, 0};
    double ownMiddle = -1;
    for (const Family& f : families_) {
        if (f.family != t.family || f.owner == owner) continue;
        const double other = gapToPart(area, f.part);
        if (other < own - 0.5) return false;
        if (other > own + 0.5) continue;
        // Of equal gaps, its own where the two coincide there; else the part nearer its middle.
        if (partsCoincide(t.names, f.part)) continue;
        if (ownMiddle < 0) ownMiddle = gapToPart(middle, t.names);
        if (gapToPart(middle, f.part) <= ownMiddle) return false;
    }
    return true;
}

Corner Placer::leaderStart(const FreeText& t, int owner, const LabelArea& area) const {
    if (!ringOf(t.names)) return nearestOnPart(area, t.names);
    // A leader to an area starts at the middle of its corners where no other text covers it,
    // else at the nearest point inside the ring that none covers (a leader from under a text
    // would cross it): the same for every place of the text until the scene changes.
    const std::size_t items = scene_->items().size();
    if (ringOwner_ == owner && ringItems_ == items) return ringStart_;
    const Corner middle = nearestOnPart(area, t.names);
    const double room = halfPen(t.leaderWidth, unitsPerMm_) + 1 + kLeaderAir;
    const auto covered = [&](double x, double y) {
        need(x - room, y - room, x + room, y + room);
        bool hit = false;
        scene_->eachInBox(x - room, y - room, x + room, y + room, [&](const Scene::Item& item) {
            if (item.owner == owner || !item.text) return true;
            hit = segmentCrosses(x - room, y, x + room, y, item.area) || segmentCrosses(x, y - room, x, y + room, item.area);
            return !hit;
        });
        return hit;
    };
    Corner start = middle;
    if (covered(middle.first, middle.second)) {
        double l = 1e300, tp = 1e300, r = -1e300, b = -1e300;
        for (const Segment& s : t.names)
            l = std::min(l, s.ax), tp = std::min(tp, s.ay), r = std::max(r, s.ax), b = std::max(b, s.ay);
        constexpr double kStep = 5;
        std::vector<std::pair<double, Corner>> inside;
        for (double y = tp + kStep; y < b; y += kStep)
            for (double x = l + kStep; x < r; x += kStep)
                if (insideRing(t.names, x, y)) inside.push_back({std::hypot(x - middle.first, y - middle.second), {x, y}});
        std::stable_sort(inside.begin(), inside.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
        for (const auto& [d, at] : inside)
            if (!covered(at.first, at.second)) {
                start = at;
                break;
            }
    }
    ringOwner_ = owner, ringItems_ = scene_->items().size(), ringStart_ = start;
    return start;
}

std::optional<LineRecord> Placer::leaderTo(const FreeText& t, int owner, const LabelArea& area) const {
    double l, tp, r, b;
    area.bounds(l, tp, r, b);
    Corner from;
    if (t.names.empty()) {
        const LabelArea wish = labelArea(t.text);
        double wl, wt, wr, wb;
        wish.bounds(wl, wt, wr, wb);
        from = {(wl + wr) / 2, (wt + wb) / 2};
    } else {
        // From the part inside the bounds (a leader never starts off the figure): where its
        // start lies off them by no more than a line's width, from the bounds' edge there;
        // further off, from the nearest point of the part inside them, if any.
        constexpr double kOff = 3;
        from = leaderStart(t, owner, area);
        const Corner clamped{std::clamp(from.first, bounds_.l, bounds_.r), std::clamp(from.second, bounds_.t, bounds_.b)};
        if (std::hypot(clamped.first - from.first, clamped.second - from.second) <= kOff) {
            from = clamped;
        } else {
            Part inside;
            for (const Segment& s : t.names) {
                double t0 = 0, t1 = 0;
                if (s.ax == s.bx && s.ay == s.by) {
                    if (s.ax >= bounds_.l && s.ax <= bounds_.r && s.ay >= bounds_.t && s.ay <= bounds_.b) inside.push_back(s);
                } else if (clipToBox(s.ax, s.ay, s.bx, s.by, bounds_.l, bounds_.t, bounds_.r, bounds_.b, t0, t1)) {
                    inside.push_back(
                        {s.ax + t0 * (s.bx - s.ax), s.ay + t0 * (s.by - s.ay), s.ax + t1 * (s.bx - s.ax), s.ay + t1 * (s.by - s.ay)});
                }
            }
            if (!inside.empty()) from = nearestOnPart(area, inside);
        }
    }
    const double ex = std::clamp(from.first, l, r), ey = std::clamp(from.second, tp, b);
    const double dx = ex - from.first, dy = ey - from.second, d = std::hypot(dx, dy);
    // A leader stops short of its text by its pen and a little air.
    const double gap = halfPen(t.leaderWidth, unitsPerMm_) + 2;
    if (d <= gap + 1) return std::nullopt;
    LineRecord leader;
    leader.a = {static_cast<int>(std::lround(from.first)), static_cast<int>(std::lround(from.second))};
    leader.b = {static_cast<int>(std::lround(ex - dx / d * gap)), static_cast<int>(std::lround(ey - dy / d * gap))};
    leader.width = t.leaderWidth;
    return leader;
}

int Placer::leaderTexts(int owner, const LineRecord& leader) const {
    const Stroke s = leaderStroke(leader, unitsPerMm_);
    const double pen = s.halfPen + 1 + kLeaderAir;
    int crossed = 0;
    need(std::min(leader.a.x, leader.b.x) - pen, std::min(leader.a.y, leader.b.y) - pen,
         std::max(leader.a.x, leader.b.x) + pen, std::max(leader.a.y, leader.b.y) + pen);
    scene_->eachInBox(std::min(leader.a.x, leader.b.x) - pen, std::min(leader.a.y, leader.b.y) - pen,
                      std::max(leader.a.x, leader.b.x) + pen, std::max(leader.a.y, leader.b.y) + pen,
                      [&](const Scene::Item& item) {
                          if (item.owner == owner || !item.text) return true;
                          if (strokeCrosses(s, item.area.grown(kLeaderAir))) ++crossed;
                          return true;
                      });
    return crossed;
}

bool Placer::barrierMet(const FreeText& t, int owner, const Scene::Item& item, const LineRecord& leader) const {
    if (item.text) return false;
    const bool notOwn = t.leaderOwnLinesOnly && !ownItem(t, owner, item, false, true);
    if (!notOwn && !(t.barrier && t.barrier(item))) return false;
    const Corner a{double(leader.a.x), double(leader.a.y)}, b{double(leader.b.x), double(leader.b.y)};
    if (!notOwn && t.passes && t.passes(item, {a.first, a.second, b.first, b.second})) return false;
    const auto& p = item.stroke.points;
    const std::size_t sides = item.stroke.closed ? p.size() : p.size() - 1;
    // A line not its own meets it anywhere; a barrier it names (another diagram) only elsewhere
    // than at its start.
    for (std::size_t i = 0; i < sides && p.size() > 1; ++i)
        if (notOwn ? segmentsMeet(a, b, p[i], p[(i + 1) % p.size()]) : leaderMeets(a, b, p[i], p[(i + 1) % p.size()])) return true;
    return false;
}

int Placer::leaderBarriers(const FreeText& t, int owner, const LineRecord& leader) const {
    const double pen = halfPen(leader.width, unitsPerMm_) + 1 + kLeaderAir;
    int met = 0;
    scene_->eachInBox(std::min(leader.a.x, leader.b.x) - pen, std::min(leader.a.y, leader.b.y) - pen,
                      std::max(leader.a.x, leader.b.x) + pen, std::max(leader.a.y, leader.b.y) + pen,
                      [&](const Scene::Item& item) {
                          const int group = groupOf(item.owner);
                          if ((group != 0 || t.barrier) && group != t.group && item.owner != owner && barrierMet(t, owner, item, leader)) ++met;
                          return true;
                      });
    return met;
}

bool Placer::leaderClear(const FreeText& t, int owner, const LineRecord& leader) const {
    const Stroke s = leaderStroke(leader, unitsPerMm_);
    const Corner a{double(leader.a.x), double(leader.a.y)}, b{double(leader.b.x), double(leader.b.y)};
    const double pen = s.halfPen + 1 + kLeaderAir;
    bool clear = true;
    need(std::min(a.first, b.first) - pen, std::min(a.second, b.second) - pen, std::max(a.first, b.first) + pen,
         std::max(a.second, b.second) + pen);
    scene_->eachInBox(std::min(a.first, b.first) - pen, std::min(a.second, b.second) - pen,
                      std::max(a.first, b.first) + pen, std::max(a.second, b.second) + pen, [&](const Scene::Item& item) {
                          if (item.owner == owner) return true;
                          clear = item.text ? !strokeCrosses(s, item.area.grown(kLeaderAir)) : !barrierMet(t, owner, item, leader);
                          return clear;
                      });
    return clear;
}

bool Placer::keptOff(const FreeText& t, const LabelArea& area) {
    if (t.keepOff.empty()) return false;
    double l, tp, r, b;
    area.bounds(l, tp, r, b);
    return std::any_of(t.keepOff.begin(), t.keepOff.end(),
                       [&](const std::array<double, 4>& k) { return l < k[2] && k[0] < r && tp < k[3] && k[1] < b; });
}

void Placer::settle(Placement& p, int owner, int leaderOwner) {
    scene_->addText(labelArea(p.text), owner);
    if (p.leader) {
        if (leaderOwner >= 0 && groups_.size() > static_cast<std::size_t>(leaderOwner))
            groups_[static_cast<std::size_t>(leaderOwner)] = 0;
        scene_->addStroke(leaderStroke(*p.leader, unitsPerMm_), leaderOwner);
    }
}

Placement Placer::place(const FreeText& t, int owner, int leaderOwner) {
    Placement p;
    p.text = t.text;
    const LabelArea wish = labelArea(t.text);
    if (t.mayStayAtWish && clearAt(t, owner, t.text, true)) {
        settle(p, owner, leaderOwner);
        return p;
    }
    // The places of its form.
    auto atSpot = [&](const Spot& s) {
        const TextRecord at = movedText(t.text, s.at.x, s.at.y, s.angle);
        if (!clearAt(t, owner, at, false)) return false;
        if (s.whereNear && !s.leader && t.nearEnough && !t.nearEnough(areaOf(at))) return false;
        std::optional<LineRecord> leader;
        if (s.leader) {
            leader = leaderTo(t, owner, areaOf(at));
            if (leader && (!leaderClear(t, owner, *leader) ||
                           !withinLength(leader->b.x - leader->a.x, leader->b.y - leader->a.y, t.leaderReach)))
                return false;
            // So near its part that no leader is drawn: it stands there as a text without one.
            if (!leader && t.nearEnough && !t.nearEnough(areaOf(at))) return false;
        }
        p.text = at, p.leader = leader, p.way = Placement::AtSpot;
        return true;
    };
    bool spot = std::any_of(t.spots.begin(), t.spots.end(), atSpot);
    if (!spot && t.moreSpots) {
        std::vector<Spot> more;
        t.moreSpots(more);
        spot = std::any_of(more.begin(), more.end(), atSpot);
    }
    if (spot) {
        settle(p, owner, leaderOwner);
        return p;
    }
    if (t.search) {
        // Near what it names, then further off on a leader: the offsets from its wish (and
        // from each further place of its search), nearest first. Moved by d, its box is no
        // nearer the part than |d| less the farthest point of the part from the box's middle
        // and the box's half diagonal: offsets beyond that cannot be near.
        const auto& offsets = searchOffsets();
        std::vector<Spot> origins{{t.text.at, t.text.angle, false}};
        origins.insert(origins.end(), t.searchFrom.begin(), t.searchFrom.end());
        // The part's upright box: a box farther than the reach from it is farther from the part.
        double pl = 1e300, pt = 1e300, pr = -1e300, pb = -1e300;
        for (const Segment& sg : t.names)
            pl = std::min({pl, sg.ax, sg.bx}), pr = std::max({pr, sg.ax, sg.bx}), pt = std::min({pt, sg.ay, sg.by}), pb = std::max({pb, sg.ay, sg.by});
        // A text whose leaders reach less than every family's looks that far first.
        double leaderReach = t.leaderReach;
        auto found = [&](const Spot& origin, bool first, bool leadered) {
            const LabelArea from = labelArea(movedText(t.text, origin.at.x, origin.at.y, origin.angle));
            double wl, wt, wr, wb;
            from.bounds(wl, wt, wr, wb);
            const double spread = t.names.empty() ? 0 : farthestOfPart(t.names, (wl + wr) / 2, (wt + wb) / 2) + std::hypot(wr - wl, wb - wt) / 2;
            auto nearPart = [&](double dx, double dy) {
                const double gx = std::max({0.0, pl - (wr + dx), (wl + dx) - pr}), gy = std::max({0.0, pt - (wb + dy), (wt + dy) - pb});
                return gx * gx + gy * gy <= t.reach * t.reach;
            };
            const double limit = (leadered ? leaderReach + std::hypot(wr - wl, wb - wt) : t.reach) + spread;
            const double length = textLength(t.text.text, t.text.w);
            for (const auto& [dx, dy] : offsets) {
                if (first && dx == 0 && dy == 0) continue;
                if (!t.names.empty() && double(dx) * dx + double(dy) * dy > limit * limit) break;
                const LabelArea area = from.movedTo(origin.at.x + dx, origin.at.y + dy);
                const bool near = t.names.empty() ? withinLength(dx, dy, t.reach)
                                                  : nearPart(dx, dy) && partWithin(area, t.names, t.reach);
                if (near == leadered) continue;
                if (leadered && !withinLength(dx, dy, leaderReach + length)) continue;
                if (leadered && keptOff(t, area)) continue;
                if (!clearIn(t, owner, area, false) || (!leadered && !nearerOwn(t, owner, area))) continue;
                if (!leadered && t.nearEnough && !t.nearEnough(area)) continue;
                std::optional<LineRecord> leader;
                if (leadered) {
                    leader = leaderTo(t, owner, area);
                    if (leader && (!withinLength(leader->b.x - leader->a.x, leader->b.y - leader->a.y, leaderReach) ||
                                   !leaderClear(t, owner, *leader)))
                        continue;
                }
                p.text = movedText(t.text, origin.at.x + dx, origin.at.y + dy, origin.angle), p.leader = leader;
                p.way = leadered ? Placement::Leadered : Placement::Near;
                return true;
            }
            return false;
        };
        for (const bool leadered : {false, true})
            for (std::size_t o = 0; o < origins.size(); ++o)
                if (found(origins[o], o == 0, leadered)) {
                    settle(p, owner, leaderOwner);
                    return p;
                }
        // Then, before the last resort (whose leader may be longer still), on a leader as long
        // as every family's may be.
        if (leaderReach < kLeaderReach) {
            leaderReach = kLeaderReach;
            for (std::size_t o = 0; o < origins.size(); ++o)
                if (found(origins[o], o == 0, true)) {
                    settle(p, owner, leaderOwner);
                    return p;
                }
        }
    }
    // The last resort: along each of many directions from what it names, the first place that
    // stands clear (past the extent of everything drawn every place does), of those the
    // nearest whose leader passes no text (and crosses no other dimension's row), inside the
    // bounds before outside them.
    double l, tp, r, b;
    wish.bounds(l, tp, r, b);
    const double cx = (l + r) / 2 - wish.x, cy = (tp + b) / 2 - wish.y;   // the box's centre from the anchor
    const Corner from = t.names.empty() ? Corner{(l + r) / 2, (tp + b) / 2} : leaderStart(t, owner, wish);
    double el = std::min(bounds_.l, l), et = std::min(bounds_.t, tp), er = std::max(bounds_.r, r), eb = std::max(bounds_.b, b);
    // How far out it looks over a box that holds the text and what it names: past the box's
    // farthest corner by the text's extent and a margin.
    auto reachOver = [&] {
        return std::max({std::hypot(from.first - el, from.second - et), std::hypot(from.first - er, from.second - et),
                         std::hypot(from.first - el, from.second - eb), std::hypot(from.first - er, from.second - eb)}) +
               std::hypot(r - l, b - tp) + 100;
    };
    // Further off than the bounds' reach every place stands outside them; out to the extent of
    // everything drawn (a far record's too).
    const double boundsReach = reachOver();
    standDeferred();
    for (const Scene::Item& item : scene_->items())
        el = std::min(el, item.l), et = std::min(et, item.t), er = std::max(er, item.r), eb = std::max(eb, item.b);
    const double far = reachOver();
    // Of the places whose leader passes no text, those whose leader crosses no line of another
    // group (another dimension's row) that the text may not cross, nor one of no group that its
    // barrier names (another diagram), first.
    struct Best {
        bool found = false;
        int crossed = 0, met = 0;
        bool outside = false;
        double radius = 0;
        TextRecord text;
        std::optional<LineRecord> leader;
        bool better(int c, int m, bool o, double rad) const {
            if (!found) return true;
            if ((c > 0) != (crossed > 0)) return c == 0;
            if ((m > 0) != (met > 0)) return m == 0;
            if (o != outside) return !o;
            if (c != crossed) return c < crossed;
            if (m != met) return m < met;
            return rad < radius;
        }
        bool final(double rad) const { return found && crossed == 0 && met == 0 && !outside && rad >= radius; }
    } best;
    // Every 1.25 degrees and 25 units: in a crowded row of dimensions the ways out between the
    // texts about a value's dimension are narrow.
    constexpr int kDirections = 288;
    constexpr double kStep = 25;
    // Beyond the bounds' reach every place stands outside the bounds, where only what is drawn
    // decides whether it stands clear: along a direction, the places of a stretch between the
    // parts of the drawing it meets all do, and differ only by their leaders' slant. Out there
    // the first place of each such stretch stands for it: the walk goes on from the next part
    // the direction meets and ends past the last, so that however far a far record sets the
    // extent of what is drawn, it does not step out through the empty space towards it. Only
    // what reaches out of the bounds drawn in by the text's extent and room can meet a place off
    // them.
    const double room = std::max(t.textRoom, t.lineRoom) + 2;   // and two units for the rounding of an anchor
    const double ol = l - wish.x, ot = tp - wish.y, orr = r - wish.x, ob = b - wish.y;   // its box from its anchor
    std::vector<std::array<double, 4>> rim;
    bool rimMade = false;
    // The least radius from `rad` on at which a place along (ux, uy) may meet what the rim holds
    // (`rad` itself where one may now); 1e300 for none.
    auto nextMeeting = [&](double ux, double uy, double rad) {
        if (!rimMade) {
            const double in = std::max(r - l, b - tp) + room;
            for (const Scene::Item& item : scene_->items())
                if (!(item.l > bounds_.l + in && item.r < bounds_.r - in && item.t > bounds_.t + in && item.b < bounds_.b - in))
                    rim.push_back({item.l, item.t, item.r, item.b});
            rimMade = true;
        }
        // The radii at which the anchor's coordinate p0 + u rad lies within [lo, hi].
        auto within = [](double p0, double u, double lo, double hi, double& s, double& e) {
            if (std::fabs(u) < 1e-12) {
                s = -1e300, e = 1e300;
                return lo <= p0 && p0 <= hi;
            }
            s = (lo - p0) / u, e = (hi - p0) / u;
            if (s > e) std::swap(s, e);
            return true;
        };
        const double x0 = from.first - cx, y0 = from.second - cy;
        double next = 1e300;
        // Where the place's box grown by its room meets the part's box.
        for (const auto& [pl, pt, pr, pb] : rim) {
            double s1, e1, s2, e2;
            if (!within(x0, ux, pl - orr - room, pr - ol + room, s1, e1) || !within(y0, uy, pt - ob - room, pb - ot + room, s2, e2))
                continue;
            const double s = std::max(s1, s2), e = std::min(e1, e2);
            if (s <= e && e >= rad) next = std::min(next, std::max(s, rad));
        }
        return next;
    };
    // The places along direction k at the steps after `start` out to `end`.
    auto walk = [&](int k, double start, double end, bool overStretches) {
        const double ux = std::cos(2 * kPlacingPi * k / kDirections), uy = std::sin(2 * kPlacingPi * k / kDirections);
        for (double rad = start + kStep; rad <= end; rad += kStep) {
            if (best.final(rad)) break;
            const int ax = static_cast<int>(std::lround(from.first + ux * rad - cx));
            const int ay = static_cast<int>(std::lround(from.second + uy * rad - cy));
            const TextRecord at = movedText(t.text, ax, ay, t.text.angle);
            const LabelArea area = wish.movedTo(ax, ay);
            double al, at2, ar, ab;
            area.bounds(al, at2, ar, ab);
            const bool outside = al < bounds_.l || at2 < bounds_.t || ar > bounds_.r || ab > bounds_.b;
            bool clear;
            if (!outside) {
                clear = clearAt(t, owner, at, false);
            } else {
                // Outside the bounds only what is drawn counts.
                Bounds all{-1e300, -1e300, 1e300, 1e300};
                std::swap(all, bounds_);
                clear = clearAt(t, owner, at, false);
                std::swap(all, bounds_);
            }
            if (!clear) continue;
            const std::optional<LineRecord> leader = leaderTo(t, owner, area);
            const int crossed = leader ? leaderTexts(owner, *leader) : 0;
            const int met = leader && crossed == 0 ? leaderBarriers(t, owner, *leader) : 0;
            if (best.better(crossed, met, outside, rad)) {
                best.found = true, best.crossed = crossed, best.met = met, best.outside = outside, best.radius = rad;
                best.text = at, best.leader = leader;
            }
            if (crossed == 0 && met == 0 && !outside) break;
            if (overStretches) {
                // On to the last step before the next part it may meet.
                const double next = nextMeeting(ux, uy, rad);
                if (next >= 1e300) break;
                rad = std::max(rad, kStep * std::floor(next / kStep) - kStep);
            }
        }
    };
    // Within the bounds' reach first, each direction in turn; then, unless a place there has a
    // leader that passes no text and crosses no barrier, on out to the extent of what is drawn.
    // A place further off stands outside the bounds and further off than any within the reach:
    // it outdoes one of them only by a better leader, so that this order finds the place one
    // walk out to the extent, direction by direction, would.
    const double inner = std::min(far, boundsReach);
    for (int k = 0; k < kDirections; ++k) walk(k, 0, inner, false);
    if (!(best.found && best.crossed == 0 && best.met == 0))
        for (int k = 0; k < kDirections; ++k) walk(k, kStep * std::floor(inner / kStep), far, true);
    p.text = best.found ? best.text : t.text;
    p.leader = best.leader;
    p.way = Placement::Outside;
    p.clear = best.found && best.crossed == 0;
    settle(p, owner, leaderOwner);
    return p;
}

std::vector<Placement> placeTexts(const std::vector<FigureRecord>& records, const std::vector<int>& groups,
                                  const std::vector<FreeTextOf>& texts, Bounds bounds) {
    return placeTexts(records, groups, texts, bounds, kFigureUnitsPerMm);
}

std::vector<Placement> placeTexts(const std::vector<FigureRecord>& records, const std::vector<int>& groups,
                                  const std::vector<FreeTextOf>& texts, Bounds bounds, double unitsPerMm) {
    std::vector<Placement> out(texts.size());
    if (texts.empty()) return out;
    std::vector<char> free(records.size(), 0);
    for (const FreeTextOf& t : texts)
        if (t.record >= 0 && static_cast<std::size_t>(t.record) < records.size()) free[static_cast<std::size_t>(t.record)] = 1;
    for (std::size_t k = 0; k < texts.size(); ++k) out[k].text = texts[k].text.text;
    Placer placer(bounds, unitsPerMm);
    // A filled polygon drawn before every free text covers none.
    int first = static_cast<int>(records.size());
    for (const FreeTextOf& t : texts) first = std::min(first, t.record);
    placer.coversFrom(first);
    placer.defer(records, groups, free);
    // What stands about the texts' wishes is in the scene before they stand there: asking
    // about them takes no record in, and they go again as they came.
    for (const FreeTextOf& t : texts) {
        double l, tp, r, b;
        Placer::clearBox(t.text, labelArea(t.text.text), l, tp, r, b);
        placer.need(l, tp, r, b);
    }
    const std::size_t fixedItems = placer.scene_->items().size();
    for (const FreeTextOf& t : texts) {
        placer.declare(t.text, t.record);
        placer.stand(t.text.text, t.record, t.text.group);
    }
    // The texts that stand clear where their rule puts them, with every other there too, stay
    // (those that may stay there).
    std::vector<char> stays(texts.size(), 0);
    for (std::size_t k = 0; k < texts.size(); ++k)
        stays[k] = texts[k].text.mayStayAtWish && placer.clearAt(texts[k].text, texts[k].record, texts[k].text.text, true);
    placer.scene_->truncate(fixedItems);
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (stays[k]) placer.stand(texts[k].text.text, texts[k].record, texts[k].text.group);
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (!stays[k])
            out[k] = placer.place(texts[k].text, texts[k].record, static_cast<int>(records.size() + k));
    return out;
}

}  // namespace figure_geometry
