#include "engine/stability/reaction_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "figure_geometry/geometry.h"
#include "figure_geometry/scene.h"

namespace engine {

namespace {

using figure_geometry::ArrowRecord;
using figure_geometry::LabelArea;
using figure_geometry::LineRecord;
using figure_geometry::Point;
using figure_geometry::Scene;
using figure_geometry::Spot;
using figure_geometry::TextRecord;

// Room kept between a text and an extension line left out where it passes the text.
constexpr int kPenRoom = 6;
// Room kept about a dimension text and about the excavation chain: a pen's width (the
// chain's extension lines at the wall's sides run on the wall's own lines, beside which the
// x text may stand).
constexpr double kChainClearance = 3;
// Room between the b text and the centre-line mark, where the b text moves off the mark: a
// letter's half width, so that the two read apart.
constexpr double kMarkRoom = 12;
// How far a label may stand from what it names (the gap between its box and the part)
// without a leader: two text heights, where it still reads at a glance as that part's and
// not a neighbour's (the placing rule's reach).
constexpr double kLabelReach = figure_geometry::kLabelReach;
// The longest leader from a part to its label: the placing rule's, eight text heights (about
// 17 mm on the sheet). A leader that long still joins a label to its own part when it crosses
// no other diagram (the diagrams of these figures stand some 300 units apart); the flat
// figures of thin layers, whose corners crowd together, need that much to reach clear space.
constexpr double kLeaderLength = figure_geometry::kReactionLabelReach;

TextRecord textRecord(int x, int y, const std::string& text, int angle) {
    TextRecord t;
    t.at = {x, y};
    t.w = t.h = kReactionTextSize;
    t.angle = angle;
    t.style = 2;
    t.text = text;
    return t;
}

LabelArea areaOf(const TextRecord& t) { return figure_geometry::labelArea(t); }

bool hasEnd(const figure_geometry::FigureRecord& r, Point p) {
    const auto* l = std::get_if<LineRecord>(&r);
    return l && (l->a == p || l->b == p);
}

// The length of (dx, dy) as std::hypot gives it: along an axis the other component itself.
double lengthOf(double dx, double dy) {
    if (dx == 0) return std::abs(dy);
    if (dy == 0) return std::abs(dx);
    return std::hypot(dx, dy);
}

// Whether a gap whose square is `squared` (worked out in plain arithmetic) is surely longer
// than `gap`: by more than the rounding of either could make up.
bool surelyBeyond(double squared, double gap) { return squared > gap * gap * (1 + 1e-9); }

// The gap between a segment and the box (left, top, right, bottom), 0 where it meets the box:
// the least of the gaps from the box to the segment's ends and to its points nearest the
// box's corners.
double segmentGap(const FigureDraft::Segment& s, double l, double t, double r, double b) {
    double t0, t1;
    if (figure_geometry::clipToBox(s.ax, s.ay, s.bx, s.by, l, t, r, b, t0, t1)) return 0;
    // The candidates' offsets from the box; the lengths (the dear part) only of those whose
    // square comes near the least square.
    std::array<std::pair<double, double>, 6> offsets;
    std::size_t n = 0;
    auto boxOffset = [&](double px, double py) { offsets[n++] = {std::max({0.0, l - px, px - r}), std::max({0.0, t - py, py - b})}; };
    boxOffset(s.ax, s.ay);
    boxOffset(s.bx, s.by);
    const double dx = s.bx - s.ax, dy = s.by - s.ay, len2 = dx * dx + dy * dy;
    if (len2 > 0)
        for (const auto& [cx, cy] : {std::pair{l, t}, std::pair{r, t}, std::pair{l, b}, std::pair{r, b}}) {
            const double u = std::clamp(((cx - s.ax) * dx + (cy - s.ay) * dy) / len2, 0.0, 1.0);
            offsets[n++] = {s.ax + u * dx - cx, s.ay + u * dy - cy};
        }
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < n; ++i) least = std::min(least, offsets[i].first * offsets[i].first + offsets[i].second * offsets[i].second);
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < n; ++i) {
        const auto [ox, oy] = offsets[i];
        if (ox * ox + oy * oy <= least * (1 + 1e-9)) best = std::min(best, lengthOf(ox, oy));
    }
    return best;
}

}  // namespace

// The scene of a draft's records that stand, and the questions the placing asks of it.
class FigurePlacer {
public:
    FigurePlacer(FigureDraft& d, int height) : draft(d), height(height) {}

    FigureDraft& draft;
    int height;
    mutable std::vector<std::array<double, 4>> partBoxes_;   // each part's upright box
    mutable std::map<std::pair<int, int>, bool> coincident_;
    figure_geometry::LentScene lent;
    Scene& scene = *lent;

    // Whether the area stands inside the figure, `room` off its edges.
    bool inside(const LabelArea& a, double room) const {
        double l, t, r, b;
        a.bounds(l, t, r, b);
        return l >= room && t >= room && r <= figure_geometry::kFigureWidthUnits - 50 && b <= height - room;
    }
    void stand(int record) { scene.addRecord(draft.records_[static_cast<std::size_t>(record)], record); }

    // The gap between the box (left, top, right, bottom) and a part.
    static double partGap(const FigureDraft::Part& p, double l, double t, double r, double b) {
        double best = 1e300;
        for (const FigureDraft::Segment& s : p.segments) {
            // The gap between the box and the segment's own box is the least the segment's can be.
            const double gx = std::max({0.0, std::min(s.ax, s.bx) - r, l - std::max(s.ax, s.bx)});
            const double gy = std::max({0.0, std::min(s.ay, s.by) - b, t - std::max(s.ay, s.by)});
            if (surelyBeyond(gx * gx + gy * gy, best)) continue;
            best = std::min(best, segmentGap(s, l, t, r, b));
        }
        return best;
    }
    // Whether the part `q` is of the kind that the label of `part` must stand nearer its own
    // part than to.
    bool sameKind(int part, int q) const {
        const FigureDraft::Part& own = draft.parts_[static_cast<std::size_t>(part)];
        const FigureDraft::Part& other = draft.parts_[static_cast<std::size_t>(q)];
        using K = FigureDraft::PartKind;
        if (own.kind == K::Ordinate) return other.kind == K::Ordinate || (other.kind == K::Diagram && q != own.diagram);
        return other.kind == own.kind;
    }
    // Whether a label of `part` in the box, its own part's gap `g` off, stands nearer to its
    // part than to any other part of the kind, by more than a unit (what lies within a unit of
    // both reads as either's, but where the two parts coincide: there it names both, its own
    // among them).
    bool nearestPart(int part, double g, double l, double t, double r, double b) const {
        // A part whose upright box lies further off than that is no nearer.
        while (partBoxes_.size() < draft.parts_.size()) {
            std::array<double, 4> box{1e300, 1e300, -1e300, -1e300};
            for (const FigureDraft::Segment& sg : draft.parts_[partBoxes_.size()].segments)
                box = {std::min({box[0], sg.ax, sg.bx}), std::min({box[1], sg.ay, sg.by}), std::max({box[2], sg.ax, sg.bx}),
                       std::max({box[3], sg.ay, sg.by})};
            partBoxes_.push_back(box);
        }
        for (std::size_t q = 0; q < draft.parts_.size(); ++q) {
            if (static_cast<int>(q) == part || !sameKind(part, static_cast<int>(q))) continue;
            const auto& box = partBoxes_[q];
            const double gx = std::max({0.0, box[0] - r, l - box[2]}), gy = std::max({0.0, box[1] - b, t - box[3]});
            if (!figure_geometry::withinLength(gx, gy, g + 1)) continue;
            const double other = partGap(draft.parts_[q], l, t, r, b);
            if (other < g - 1 || (other <= g + 1 && !coincide(part, q))) return false;
        }
        return true;
    }
    // Whether the parts coincide somewhere (figure_geometry::partsCoincide), worked out once.
    bool coincide(int part, int q) const {
        const auto key = std::pair{std::min(part, q), std::max(part, q)};
        const auto at = coincident_.find(key);
        if (at != coincident_.end()) return at->second;
        const bool c = figure_geometry::partsCoincide(draft.parts_[static_cast<std::size_t>(part)].segments,
                                                      draft.parts_[static_cast<std::size_t>(q)].segments);
        coincident_.emplace(key, c);
        return c;
    }
    // Whether a label of `part` in the area stands within reach of it and nearest it.
    bool standsWith(int part, const LabelArea& a) const {
        double l, t, r, b;
        a.bounds(l, t, r, b);
        const double g = partGap(draft.parts_[static_cast<std::size_t>(part)], l, t, r, b);
        return g <= kLabelReach && nearestPart(part, g, l, t, r, b);
    }
};

thread_local std::vector<DrawnFigure>* drawnReactionFigures = nullptr;

const char* figurePartName(FigurePart part) {
    switch (part) {
    case FigurePart::Wall: return "the wall";
    case FigurePart::Anchor: return "the anchor";
    case FigurePart::AnchorName: return "the anchor's name";
    case FigurePart::Diagram: return "a diagram's edge";
    case FigurePart::DiagramArrow: return "a diagram's arrow";
    case FigurePart::PressureLabel: return "a pressure label";
    case FigurePart::SpreadLine: return "a spread line";
    case FigurePart::Mound: return "the mound";
    case FigurePart::DimensionArrow: return "a dimension arrow";
    case FigurePart::DimensionText: return "a dimension text";
    case FigurePart::ExtensionLine: return "an extension line";
    case FigurePart::Leader: return "a leader";
    case FigurePart::CentreLine: return "the centre line";
    case FigurePart::ResultantLine: return "the resultant line";
    case FigurePart::InclinationLine: return "θ's line";
    case FigurePart::InclinationArc: return "θ's arc";
    case FigurePart::InclinationText: return "θ";
    case FigurePart::LevelLeader: return "a level leader";
    case FigurePart::LevelText: return "a level text";
    case FigurePart::MarkLetter: return "the centre-line mark";
    }
    return "";
}

int FigureDraft::add(figure_geometry::FigureRecord record, Entry entry) {
    entry.drawn = {part_, layer_, group_};
    records_.push_back(std::move(record));
    entries_.push_back(std::move(entry));
    return static_cast<int>(records_.size() - 1);
}

int FigureDraft::line(int x1, int y1, int x2, int y2, int type, int width) {
    LineRecord l;
    l.a = {x1, y1};
    l.b = {x2, y2};
    l.type = type;
    l.width = width;
    return add(l, {});
}

int FigureDraft::arrow(int x1, int y1, int x2, int y2, int headLength, int headWidth, int style) {
    return add(ArrowRecord{{x1, y1}, {x2, y2}, headLength, headWidth, style}, {});
}

int FigureDraft::text(int x, int y, const std::string& text, int angle) { return add(textRecord(x, y, text, angle), {}); }

int FigureDraft::turnedText(int x, int y, const std::string& text, int angle, int ownLine) {
    Entry e;
    e.turnedForm = true;
    e.kind = Kind::Settled;
    const int at = add(textRecord(x, y, text, angle), e);
    entries_[static_cast<std::size_t>(at)].drawn.part = FigurePart::AnchorName;
    const auto& l = std::get<LineRecord>(records_[static_cast<std::size_t>(ownLine)]);
    names(at, part(PartKind::Anchor, {{double(l.a.x), double(l.a.y), double(l.b.x), double(l.b.y)}}));
    return at;
}

int FigureDraft::angleMark(int x1, int y1, int x2, int y2, int x3, int y3) {
    Entry e;
    e.turnedForm = true;
    const int at = add(figure_geometry::AngleRecord{{x1, y1}, {x2, y2}, {x3, y3}, 2}, e);
    entries_[static_cast<std::size_t>(at)].drawn.part = FigurePart::InclinationArc;
    return at;
}

int FigureDraft::freeText(int x, int y, const std::string& text, int angle, bool inclination) {
    Entry e;
    e.kind = Kind::Free;
    const int at = add(textRecord(x, y, text, angle), e);
    if (inclination) entries_[static_cast<std::size_t>(at)].drawn.part = FigurePart::InclinationText;
    return at;
}

void FigureDraft::addLeader(const LineRecord& leader, const DrawnRecord& label) {
    Entry e;
    e.drawn = {FigurePart::Leader, label.layer, label.group};
    records_.emplace_back(std::in_place_type<LineRecord>, leader);
    entries_.push_back(e);
}

int FigureDraft::part(PartKind kind, std::vector<Segment> segments, int diagram) {
    Part p;
    p.kind = kind;
    p.layer = layer_;
    p.diagram = diagram;
    p.segments = std::move(segments);
    parts_.push_back(std::move(p));
    return static_cast<int>(parts_.size() - 1);
}

void FigureDraft::names(int text, int part, const Point* corner) {
    Entry& e = entries_[static_cast<std::size_t>(text)];
    e.names = part;
    if (corner) e.hasCorner = true, e.corner = *corner;
}

int FigureDraft::bandLabel(const std::string& text, int left, int top, int right, int bottom) {
    Entry e;
    e.kind = Kind::Band;
    e.band[0] = left, e.band[1] = top, e.band[2] = right, e.band[3] = bottom;
    // Level beside its right end first.
    const int at = add(textRecord(right + 20, (top + bottom) / 2 + 25, text, 0), e);
    entries_[static_cast<std::size_t>(at)].drawn.part = FigurePart::PressureLabel;
    return at;
}

int FigureDraft::dimension(int x1, int x2, int row, const std::string& text, bool leftFirst) {
    // The arrow and its text in a group of their own, or in the one open (with their
    // extension lines).
    const bool ownGroup = group_ == 0;
    if (ownGroup) beginGroup();
    const FigurePart part = part_;
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    part_ = FigurePart::DimensionArrow;
    const int arrowAt = arrow(left, row, right, row, 25, 12, 2);
    part_ = FigurePart::DimensionText;
    const int w = figure_geometry::textLength(text, kReactionTextSize);
    int at;
    if (w <= right - left) {
        at = this->text(left + (right - left - w) / 2, row - 5, text);
        Entry& e = entries_[static_cast<std::size_t>(at)];
        e.arrow = arrowAt;
        e.kind = Kind::Settled, e.row = row, e.left = left, e.right = right;
        e.onArrow = true;
    } else {
        Entry e;
        e.kind = Kind::Dimension;
        e.arrow = arrowAt;
        e.row = row;
        e.left = left;
        e.right = right;
        e.leftFirst = leftFirst;
        at = add(textRecord(leftFirst ? left - 5 - w : right + 5, row - 5, text, 0), e);
    }
    part_ = part;
    // Off its arrow, a leader joins it to the arrow's point nearest to it.
    names(at, this->part(PartKind::Dimension, figure_geometry::partOf(records_[static_cast<std::size_t>(arrowAt)])));
    if (ownGroup) endGroup();
    return at;
}

int FigureDraft::settledText(int x, int y, const std::string& text, int angle, int ownLine) {
    Entry e;
    e.kind = Kind::Settled;
    e.ownLine = ownLine;
    const int at = add(textRecord(x, y, text, angle), e);
    if (ownLine >= 0) entries_[static_cast<std::size_t>(at)].drawn.part = FigurePart::LevelText;
    return at;
}

int FigureDraft::extension(int x, int from, int to) {
    Entry e;
    e.kind = Kind::Extension;
    e.x = x, e.from = from, e.to = to;
    LineRecord l;
    l.a = {x, from};
    l.b = {x, to};
    l.type = 0;
    l.width = 1;
    const int at = add(l, e);
    entries_[static_cast<std::size_t>(at)].drawn.part = FigurePart::ExtensionLine;
    return at;
}

void FigureDraft::centreMark(int x, int top, int centreLine, int bText) {
    Entry c;
    c.kind = Kind::Mark;
    c.centreLine = centreLine;
    c.bText = bText;
    if (bText >= 0) c.bArrow = entries_[static_cast<std::size_t>(bText)].arrow;
    const int at = add(textRecord(x, top, "C", 0), c);
    Entry l = c;
    l.partner = at;
    const int second = add(textRecord(x + 10, top + 20, "L", 0), l);
    entries_[static_cast<std::size_t>(at)].partner = second;
    // The letters go with their line.
    const DrawnRecord line = entries_[static_cast<std::size_t>(centreLine)].drawn;
    for (const int i : {at, second}) entries_[static_cast<std::size_t>(i)].drawn = {FigurePart::MarkLetter, line.layer, line.group};
}

void FigureDraft::excavationChain(std::function<void(FigureDraft&, int, int)> draw, std::vector<RowRun> rows,
                                  int fallbackRow) {
    chain_ = std::move(draw);
    chainRows_ = std::move(rows);
    chainFallback_ = fallbackRow;
}

namespace {

// What a dimension text beside one end of its arrow meets: texts over it and arrows it
// stands over or that cross it count most, then lines that cross it.
template <class Each>
int besideEndCost(const LabelArea& a, int ownArrow, Each each) {
    int cost = 0;
    each(a, [&](const Scene::Item& item) {
        // Its own arrow's shaft runs 5 units below it; the heads of a short arrow reach past
        // its ends, beside which the text stands.
        if (item.owner == ownArrow && item.stroke.kind == figure_geometry::Stroke::Arrow) return true;
        if (item.text) cost += 100;
        else if (item.stroke.kind == figure_geometry::Stroke::Arrow || item.stroke.kind == figure_geometry::Stroke::ArrowHead)
            cost += 100;
        else if (Scene::itemMeets(item, a, 0)) cost += 1;   // a line counts where it crosses the text itself
        return true;
    });
    return cost;
}

// Whether the item is another dimension's arrow on the row under the text, the upright box
// from l to r: the text would read as its value.
bool arrowUnder(const Scene::Item& item, double l, double r, int row, int ownArrow) {
    if (item.owner == ownArrow || item.text || item.stroke.kind != figure_geometry::Stroke::Arrow) return false;
    const auto& p = item.stroke.points;
    if (p.size() != 2 || p[0].second != row || p[1].second != row) return false;
    return std::min(p[0].first, p[1].first) < r && std::max(p[0].first, p[1].first) > l;
}

}  // namespace

void FigureDraft::placeDimensions(FigurePlacer& placer, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const Entry& e = entries_[i];
        if (e.kind != Kind::Dimension) continue;
        auto& t = std::get<TextRecord>(records_[i]);
        const int w = figure_geometry::textLength(t.text, kReactionTextSize);
        auto textBetween = [&](const LabelArea& a) {
            double l, tp, r, b;
            a.bounds(l, tp, r, b);
            const double gl = r <= e.left ? r : e.right, gr = r <= e.left ? e.left : l;
            bool found = false;
            if (gr > gl)
                placer.scene.eachInBox(gl + 1, tp + 1, gr - 1, b - 1, [&](const Scene::Item& item) {
                    found = item.text;
                    return !found;
                });
            return found;
        };
        const LabelArea wished = areaOf(t);
        auto costAt = [&](int x) {
            const LabelArea a = wished.movedTo(x, t.at.y);
            int cost = besideEndCost(a, e.arrow, [&](const LabelArea& area, auto visit) {
                placer.scene.eachMeeting(area, kChainClearance, visit);
            });
            if (!placer.inside(a, 0)) cost += 1000;
            // Standing over a neighbour's arrow on the row, however far above it.
            double l, tp, r, b;
            a.bounds(l, tp, r, b);
            bool overAnArrow = false;
            placer.scene.eachMeeting(a.grown(10), 0, [&](const Scene::Item& item) {
                overAnArrow = arrowUnder(item, l, r, e.row, e.arrow);
                return !overAnArrow;
            });
            if (overAnArrow) cost += 100;
            // A text between it and its arrow's end would read as the arrow's.
            if (textBetween(a)) cost += 100;
            // Further along the row, as near its arrow as reads as its own.
            if (!placer.standsWith(e.names, a)) cost += 1000;
            return cost;
        };
        // Beside each end, or further out along the row by the least that clears it; of
        // what meets it, texts and arrows count most.
        const int ends[2][2] = {{e.left - 5 - w, -1}, {e.right + 5, +1}};
        int best = std::numeric_limits<int>::max(), bestShift = 0, at = e.leftFirst ? ends[0][0] : ends[1][0];
        for (const int side : {e.leftFirst ? 0 : 1, e.leftFirst ? 1 : 0}) {
            if (best == 0 && bestShift == 0) break;   // beside the first end, clear
            for (int d = 0; d <= 150; d += 5) {
                const int x = ends[side][0] + ends[side][1] * d;
                const int cost = costAt(x);
                if (cost < best || (cost == best && d < bestShift)) best = cost, bestShift = d, at = x;
                if (cost == 0) break;
            }
        }
        t.at.x = at;
        // Beside neither end clear of a text between them, or near enough to read as its
        // arrow's: off the row with a leader.
        const LabelArea there = areaOf(t);
        const bool between = textBetween(there) || !placer.standsWith(e.names, there);
        placer.stand(static_cast<int>(i));
        // Where a line of the figure still crosses it there, it leaves with a leader (see
        // place()).
        entries_[i].kind = Kind::Settled;
        entries_[i].beside = true;
        entries_[i].leadered = between;
    }
}

namespace {

// Rows (a set of open intervals) where something of the chain cannot stand.
class RowIntervals {
public:
    void add(double from, double to) {
        if (to > from) spans_.push_back({from, to});
    }
    void close() {
        std::sort(spans_.begin(), spans_.end());
        std::vector<std::pair<double, double>> merged;
        for (const auto& s : spans_) {
            if (!merged.empty() && s.first <= merged.back().second) merged.back().second = std::max(merged.back().second, s.second);
            else merged.push_back(s);
        }
        spans_ = std::move(merged);
    }
    bool holds(double row) const {
        auto it = std::upper_bound(spans_.begin(), spans_.end(), std::pair<double, double>{row, 1e300});
        return it != spans_.begin() && row > std::prev(it)->first && row < std::prev(it)->second;
    }

private:
    std::vector<std::pair<double, double>> spans_;
};

// The y range of a stroke within the slab of x from l to r; false when it does not reach it.
bool strokeRangeIn(const figure_geometry::Stroke& s, double l, double r, double& top, double& bottom) {
    top = 1e300, bottom = -1e300;
    const std::size_t n = s.points.size();
    const std::size_t sides = s.closed ? n : n - 1;
    for (std::size_t i = 0; i < sides && n > 0; ++i) {
        const auto& p = s.points[i];
        const auto& q = s.points[(i + 1) % n];
        double t0, t1;
        if (!figure_geometry::clipToBox(p.first, p.second, q.first, q.second, l, -1e300, r, 1e300, t0, t1)) {
            // A vertical piece on the slab's edge, or a point: nothing passes inside.
            continue;
        }
        for (const double t : {t0, t1}) {
            const double y = p.second + t * (q.second - p.second);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return top <= bottom;
}

}  // namespace

namespace {

// The anchor heights at which a level text of `area` (its box with the anchor at x) stands in
// the scene clear of every text by `textRoom` and every stroke by `lineRoom` (but those of
// `skip`), from `from` to `to`: of each free run, the height nearest `near`. A place there is
// clear by construction, however crowded the rows about it.
template <class Skip>
std::vector<int> freeRows(const Scene& scene, const LabelArea& area, int x, int from, int to, int near, double textRoom,
                          double lineRoom, Skip skip) {
    double l, t, r, b;
    area.movedTo(x, 0).bounds(l, t, r, b);
    RowIntervals blocked;
    const double room = std::max(textRoom, lineRoom);
    scene.eachInBox(l - room, from + t - room, r + room, to + b + room, [&](const Scene::Item& item) {
        if (skip(item)) return true;
        double it, ib, by;
        if (item.text) {
            if (item.r <= l - textRoom || item.l >= r + textRoom) return true;
            it = item.t, ib = item.b, by = textRoom;
        } else {
            const double pen = item.stroke.halfPen;
            if (!strokeRangeIn(item.stroke, l - lineRoom - pen, r + lineRoom + pen, it, ib)) return true;
            it -= pen, ib += pen, by = lineRoom;
        }
        // The box [y + t, y + b] meets [it - by, ib + by].
        blocked.add(it - by - b, ib + by - t);
        return true;
    });
    blocked.close();
    std::vector<int> out;
    // Runs of free heights, each seen at its place nearest `near`, then at its ends.
    int runFrom = -1;
    for (int y = from; y <= to + 1; ++y) {
        const bool free = y <= to && !blocked.holds(y);
        if (free && runFrom < 0) runFrom = y;
        if (!free && runFrom >= 0) {
            out.push_back(std::clamp(near, runFrom, y - 1));
            runFrom = -1;
        }
    }
    return out;
}

}  // namespace

void FigureDraft::placeChain(FigurePlacer& placer) {
    // The chain of each shift drawn once, on a row of reference: its arrows and texts move
    // with the row, its extension lines reach from the excavation to the row.
    constexpr int kReference = 0;
    const double room = kChainClearance;
    struct Choice {
        int row = 0, shift = 0;
        std::size_t crossed = std::numeric_limits<std::size_t>::max();
        int distance = std::numeric_limits<int>::max();
    } best;
    std::vector<int> shifts;
    for (const RowRun& run : chainRows_)
        if (std::find(shifts.begin(), shifts.end(), run.shift) == shifts.end()) shifts.push_back(run.shift);
    std::vector<FigureDraft> drafts(shifts.size());
    for (std::size_t k = 0; k < shifts.size(); ++k) {
        FigureDraft& d = drafts[k];
        chain_(d, kReference, shifts[k]);
        // A wide text beside the right end of its arrow, or the left one where the right one
        // meets a text or another arrow of the chain.
        for (std::size_t i = 0; i < d.records_.size(); ++i) {
            Entry& e = d.entries_[i];
            if (e.kind != Kind::Dimension) continue;
            auto& t = std::get<TextRecord>(d.records_[i]);
            const int w = figure_geometry::textLength(t.text, kReactionTextSize);
            const LabelArea wished = areaOf(t);
            auto meetsChain = [&](int x) {
                const LabelArea a = wished.movedTo(x, t.at.y).grown(room);
                for (std::size_t j = 0; j < d.records_.size(); ++j) {
                    if (j == i || static_cast<int>(j) == e.arrow) continue;
                    if (const auto* u = std::get_if<TextRecord>(&d.records_[j])) {
                        if ((d.entries_[j].kind != Kind::Dimension || j < i) && figure_geometry::overlaps(a, areaOf(*u)))
                            return true;
                    } else if (const auto* ar = std::get_if<ArrowRecord>(&d.records_[j])) {
                        if (std::min(ar->a.x, ar->b.x) < x + w && std::max(ar->a.x, ar->b.x) > x) return true;
                    }
                }
                return false;
            };
            t.at.x = meetsChain(e.right + 5) && !meetsChain(e.left - 5 - w) ? e.left - 5 - w : e.right + 5;
            // For the choice of the row; on its row the placing of the figure's dimension values
            // takes it up again.
            e.kind = Kind::Fixed;
            e.chainEnd = true;
        }
    }
    // Where each chain may stand: the rows its texts or arrows cannot take, and per row the
    // texts of the figure its extension lines cross.
    struct Crossing {
        const Scene::Item* text;
        int mode;        // 0 always, 1 when the row lies below `at`, -1 above it
        double at;
    };
    std::vector<RowIntervals> blocked(shifts.size());
    std::vector<std::vector<Crossing>> crossings(shifts.size());
    for (std::size_t k = 0; k < shifts.size(); ++k) {
        const FigureDraft& d = drafts[k];
        RowIntervals& no = blocked[k];
        // Only what stands about the rows the chain may take matters to its texts and arrows.
        double lowRow = 1e300, highRow = -1e300;
        for (const RowRun& run : chainRows_)
            if (run.shift == shifts[k]) lowRow = std::min({lowRow, 1.0 * run.from, 1.0 * run.to}), highRow = std::max({highRow, 1.0 * run.from, 1.0 * run.to});
        const double above = lowRow - 200, below = highRow + 200;
        for (std::size_t i = 0; i < d.records_.size(); ++i) {
            const Entry& e = d.entries_[i];
            const auto& rec = d.records_[i];
            if (const auto* t = std::get_if<TextRecord>(&rec)) {
                // The text clear of everything, inside the figure.
                double l, tp, r, b;
                areaOf(*t).bounds(l, tp, r, b);
                l -= room, r += room;
                const double top = tp - kReference - room, bottom = b - kReference + room;   // off the row
                if (l < 0 || r > figure_geometry::kFigureWidthUnits - 50 + room) no.add(-1e300, 1e300);
                no.add(-1e300, room + room - top);
                no.add(placer.height - bottom, 1e300);
                placer.scene.eachInBox(l, above, r, below, [&](const Scene::Item& item) {
                    double it, ib;
                    if (item.text) it = item.t, ib = item.b;
                    else if (!strokeRangeIn(item.stroke, l - item.stroke.halfPen, r + item.stroke.halfPen, it, ib)) return true;
                    else it -= item.stroke.halfPen, ib += item.stroke.halfPen;
                    no.add(it - bottom, ib - top);
                    return true;
                });
            } else if (const auto* a = std::get_if<ArrowRecord>(&rec)) {
                // The arrow and its heads cross no text.
                const double pen = figure_geometry::halfPen(2);
                const double l = std::min({a->a.x, a->b.x, a->b.x - a->headLength, a->a.x + a->headLength}) * 1.0;
                const double r = std::max({a->a.x, a->b.x, a->b.x - a->headLength, a->a.x + a->headLength}) * 1.0;
                const double half = std::max(a->headWidth / 2.0, pen);
                placer.scene.eachInBox(l - room, above, r + room, below, [&](const Scene::Item& item) {
                    if (item.text) no.add(item.t - room - half - (a->a.y - kReference), item.b + room + half - (a->a.y - kReference));
                    return true;
                });
            } else if (e.kind == Kind::Extension) {
                // The texts an extension line crosses, by where the row lies.
                const double pen = figure_geometry::halfPen(1);
                placer.scene.eachInBox(e.x - room - pen, -1e300, e.x + room + pen, 1e300, [&](const Scene::Item& item) {
                    if (!item.text) return true;
                    if (!figure_geometry::segmentCrosses(e.x, -1e300, e.x, 1e300, item.area.grown(room + pen))) return true;
                    const double t = item.t - room - pen, b = item.b + room + pen;
                    if (e.from > t && e.from < b) crossings[k].push_back({&item, 0, 0});
                    else if (e.from <= t) crossings[k].push_back({&item, 1, t});
                    else crossings[k].push_back({&item, -1, b});
                    return true;
                });
            }
        }
        no.close();
    }
    auto crossedAt = [&](std::size_t k, int row) {
        std::vector<const Scene::Item*> texts;
        for (const Crossing& c : crossings[k])
            if (c.mode == 0 || (c.mode > 0 && row > c.at) || (c.mode < 0 && row < c.at))
                if (std::find(texts.begin(), texts.end(), c.text) == texts.end()) texts.push_back(c.text);
        return texts.size();
    };
    for (const RowRun& run : chainRows_) {
        const std::size_t k = static_cast<std::size_t>(std::find(shifts.begin(), shifts.end(), run.shift) - shifts.begin());
        for (int row = run.from; run.step < 0 ? row >= run.to : row <= run.to; row += run.step) {
            const int distance = std::abs(row - run.start);
            if (best.crossed == 0 && distance >= best.distance) break;
            if (blocked[k].holds(row)) continue;
            const std::size_t crossed = crossedAt(k, row);
            if (crossed < best.crossed || (crossed == best.crossed && distance < best.distance))
                best = {row, run.shift, crossed, distance};
        }
    }
    // No row holds it: next to the upper panel's sea bed, drawn as on the first run's rows.
    if (best.crossed == std::numeric_limits<std::size_t>::max()) best = {chainFallback_, chainRows_.front().shift, 0, 0};
    // The chain joins the figure on its row.
    const std::size_t k = static_cast<std::size_t>(std::find(shifts.begin(), shifts.end(), best.shift) - shifts.begin());
    const FigureDraft& d = drafts[k];
    const int first = static_cast<int>(records_.size()), dy = best.row - kReference;
    // The parts its texts name, on its row.
    const int firstPart = static_cast<int>(parts_.size());
    for (Part p : d.parts_) {
        for (Segment& sg : p.segments) sg.ay += dy, sg.by += dy;
        parts_.push_back(std::move(p));
    }
    for (std::size_t i = 0; i < d.records_.size(); ++i) {
        Entry e = d.entries_[i];
        auto rec = d.records_[i];
        if (e.arrow >= 0) e.arrow += first;
        if (e.names >= 0) e.names += firstPart;
        e.drawn.part = e.kind == Kind::Extension ? FigurePart::ExtensionLine : e.drawn.part;
        if (e.drawn.group > 0) e.drawn.group += groups_;
        if (auto* t = std::get_if<TextRecord>(&rec)) t->at.y += dy;
        else if (auto* a = std::get_if<ArrowRecord>(&rec)) a->a.y += dy, a->b.y += dy;
        else if (e.kind == Kind::Extension) {
            e.to += dy;
            std::get<LineRecord>(rec).b.y = e.to;
        }
        if (e.chainEnd || e.onArrow) e.row += dy;
        if (e.chainEnd) e.kind = Kind::Dimension;
        records_.push_back(std::move(rec));
        entries_.push_back(std::move(e));
        if (!entries_.back().chainEnd) placer.stand(static_cast<int>(records_.size() - 1));
    }
    groups_ += d.groups_;
    chain_ = nullptr;
    // Its values wider than their arrows beside an end, as the figure's other dimension values.
    placeDimensions(placer, static_cast<std::size_t>(first), records_.size());
}

namespace {

// The order in which the placing rule places the texts that leave their places: the dimension
// values first (their rows leave them least room), the base diagram's pressures, the layers'
// and θ, the bands' loads, the levels and the anchor's name.
enum class PlacingOrder { Dimension, BaseLabel, Label, Inclination, Band, Level, Anchor };

}  // namespace

std::map<int, figure_geometry::Part> FigureDraft::diagramOutlines() const {
    std::map<int, figure_geometry::Part> outlines;
    for (std::size_t k = 0; k < records_.size(); ++k)
        if (entries_[k].drawn.part == FigurePart::Diagram)
            for (const Segment& s : figure_geometry::partOf(records_[k])) outlines[entries_[k].drawn.layer].push_back(s);
    return outlines;
}

std::vector<int> FigureDraft::layersHolding(const std::vector<Segment>& part) const {
    std::vector<int> out;
    for (const auto& [layer, outline] : diagramOutlines())
        if (figure_geometry::outlineHolds(outline, part)) out.push_back(layer);
    return out;
}

figure_geometry::FreeText FigureDraft::ruleText(const FigurePlacer& placer, std::size_t i, const std::vector<int>& extensions,
                                                bool forms) const {
    const Entry& e = entries_[i];
    const Part& part = parts_[static_cast<std::size_t>(e.names)];
    figure_geometry::FreeText f;
    f.text = std::get<TextRecord>(records_[i]);
    f.group = e.drawn.group;
    f.own = extensions;   // left out where they pass a text
    f.names = part.segments;
    // A band's edges name it wherever another diagram's edges run on them (the base reaction's,
    // under the band of the equivalent load): a leader may start there, where it names both.
    if (e.onArrow || e.beside) {
        // A leader to a dimension text starts on its arrow off an end that another dimension's
        // arrow on its row shares (from there it names either).
        for (std::size_t k = 0; k < records_.size(); ++k) {
            const auto* a = std::get_if<ArrowRecord>(&records_[k]);
            if (!a || static_cast<int>(k) == e.arrow || entries_[k].drawn.part != FigurePart::DimensionArrow || a->a.y != e.row ||
                a->b.y != e.row)
                continue;
            const double off = std::min(25.0, (e.right - e.left) / 3.0);
            for (const int end : {a->a.x, a->b.x}) {
                if (std::abs(end - e.left) > 1 && std::abs(end - e.right) > 1) continue;
                // The head at that end goes; the shaft stops short of it.
                std::erase_if(f.names, [&](const Segment& sg) {
                    const bool shaft = sg.ay == e.row && sg.by == e.row;
                    return !shaft && (std::hypot(sg.ax - end, sg.ay - e.row) <= 1 || std::hypot(sg.bx - end, sg.by - e.row) <= 1);
                });
                for (Segment& sg : f.names) {
                    if (sg.ay != e.row || sg.by != e.row) continue;
                    if (std::abs(end - e.left) <= 1 && sg.ax <= e.left + 1) sg.ax = e.left + off;
                    if (std::abs(end - e.right) <= 1 && sg.bx >= e.right - 1) sg.bx = e.right - off;
                }
            }
        }
    }
    f.leaderReach = kLeaderLength;
    // Within reach of its part and nearer to it than to any other part of its kind.
    const int named = e.names;
    f.nearEnough = [&placer, named](const LabelArea& a) { return placer.standsWith(named, a); };
    // A leader crosses no diagram but its own: a pressure label's those of its layer, and the
    // diagrams that hold what it names (from inside one a leader must cross it to get out).
    const bool pressure = e.drawn.part == FigurePart::PressureLabel;
    const int layer = e.drawn.layer;
    // (Those layers worked out once a leader first meets a diagram.)
    auto held = std::make_shared<std::optional<std::vector<int>>>();
    f.barrier = [this, pressure, layer, held, named = e.names](const Scene::Item& item) {
        if (item.owner < 0 || static_cast<std::size_t>(item.owner) >= entries_.size()) return false;
        const DrawnRecord& by = entries_[static_cast<std::size_t>(item.owner)].drawn;
        if ((by.part != FigurePart::Diagram && by.part != FigurePart::DiagramArrow) || (pressure && by.layer == layer)) return false;
        if (!*held) *held = layersHolding(parts_[static_cast<std::size_t>(named)].segments);
        return std::find((*held)->begin(), (*held)->end(), by.layer) == (*held)->end();
    };
    // Except a diagram drawn as a line, where the leader crosses it (the outlines worked out
    // once a leader first meets a barrier).
    auto outlines = std::make_shared<std::map<int, figure_geometry::Part>>();
    f.passes = [this, outlines](const Scene::Item& item, const Segment& leader) {
        if (outlines->empty()) *outlines = diagramOutlines();
        const int layer = entries_[static_cast<std::size_t>(item.owner)].drawn.layer;
        const auto it = outlines->find(layer);
        return it != outlines->end() && figure_geometry::leaderCrossesLine(it->second, leader);
    };
    // Only where it stands with its part (nearEnough, asked where the place stands clear).
    auto spot = [&](int x, int y, int angle) {
        if (forms) f.spots.push_back({{x, y}, angle, false, true});
    };
    // Another form of it about which the search looks too.
    auto form = [&](int x, int y, int angle) {
        if (forms) f.searchFrom.push_back({{x, y}, angle, false});
    };
    const int length = figure_geometry::textLength(f.text.text, kReactionTextSize);
    const bool dimension = e.onArrow || e.beside;
    // Where a layer's diagrams or the finite layer's bands and their rows crowd each other (a
    // thin layer's panels overlap), a band's label or a layer's or band's dimension value that
    // finds no place of its form takes, before the search, the nearest of the places clear by
    // construction:
    // in the columns beside its band's ends or along and beside its arrow, the free heights
    // within a leader's reach, on a leader that crosses no other diagram, or without one
    // where it stands near enough (a value whose arrow another diagram holds inside it).
    if (forms && rule_ && (e.kind == Kind::Band || (dimension && e.drawn.layer >= 1))) {
        std::vector<int> xs;
        int nearY = 0;
        if (e.kind == Kind::Band) {
            for (int d = 0; d <= kLeaderLength; d += 25) xs.push_back(e.band[2] + 20 + d), xs.push_back(e.band[0] - 20 - length - d);
            nearY = (e.band[1] + e.band[3]) / 2 + 25;
        } else {
            for (int x = e.left - length - static_cast<int>(kLeaderLength); x <= e.right + kLeaderLength; x += 25) xs.push_back(x);
            nearY = e.row - 5;
        }
        const figure_geometry::Placer* rule = rule_;
        const FigurePlacer* at = &placer;
        const int named = e.names;
        const auto self = static_cast<int>(i);
        const TextRecord wish = f.text;
        const figure_geometry::Part names = f.names;
        f.moreSpots = [rule, at, named, self, wish, names, xs, nearY](std::vector<Spot>& out) {
            const Scene& scene = rule->scene();
            const LabelArea area = areaOf(wish);
            const int reach = static_cast<int>(kLeaderLength);
            std::vector<std::pair<double, Spot>> found;
            for (const int x : xs)
                for (const int y : freeRows(scene, area, x, nearY - reach, nearY + reach, nearY, 10, 3,
                                            [self](const Scene::Item& item) { return item.owner == self; })) {
                    TextRecord t = wish;
                    t.at = {x, y};
                    t.angle = 0;
                    const LabelArea a = areaOf(t);
                    found.push_back({figure_geometry::gapToPart(a, names), Spot{{x, y}, 0, true}});
                    if (at->standsWith(named, a)) found.push_back({figure_geometry::gapToPart(a, names) + 0.5, Spot{{x, y}, 0, false}});
                }
            std::stable_sort(found.begin(), found.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
            for (const auto& [gap, sp] : found) out.push_back(sp);
        };
    }
    if (dimension) {
        // On its row: along its arrow where it is centred on it (by the least first), else
        // by the least that clears it; off the row, a leader from its arrow.
        f.reach = 6;
        if (!e.beside)
            for (int d = 5; d <= e.right - e.left; d += 5)
                for (const int x : {f.text.at.x - d, f.text.at.x + d})
                    if (x >= e.left && x + length <= e.right) spot(x, f.text.at.y, 0);
    } else if (e.drawn.part == FigurePart::PressureLabel && e.kind != Kind::Band) {
        // Level beside the corner it names (a thin layer leaves room beside a corner along
        // the layer, not across it).
        if (e.hasCorner) {
            f.ownAtWish.clear();
            for (std::size_t k = 0; k < records_.size(); ++k)
                if (hasEnd(records_[k], e.corner) && entries_[k].drawn.part == FigurePart::Diagram)
                    f.ownAtWish.push_back(static_cast<int>(k));
            const bool left = f.text.at.x < e.corner.x;
            form(left ? e.corner.x - 15 - length : e.corner.x + 15, e.corner.y + 25, 0);
        }
    } else if (e.kind == Kind::Band) {
        // Level beside its right end (where it wishes to stand), upright beside it, upright
        // beside its left end, level beside that.
        const int mid = (e.band[1] + e.band[3]) / 2 + 25;
        form(e.band[2] + 55, e.band[3] + 25, 90);
        form(e.band[0] - 5, e.band[3] + 25, 90);
        form(e.band[0] - 20 - length, mid, 0);
        // Before the search, the cheap places: each of those, a little above and below it and,
        // level, further out beside its end, on a leader from its band (one that stands beside
        // an edge it shares with another diagram reads as the band's only so).
        if (forms) {
            const struct {
                Spot at;
                int out;   // the way out from the band's end, for a level form
            } places[] = {{Spot{f.text.at, f.text.angle, true}, 1},
                          {Spot{{e.band[2] + 55, e.band[3] + 25}, 90, true}, 0},
                          {Spot{{e.band[0] - 5, e.band[3] + 25}, 90, true}, 0},
                          {Spot{{e.band[0] - 20 - length, mid}, 0, true}, -1}};
            for (const auto& [sp, out] : places)
                for (int dx = 0; dx <= (out != 0 ? 200 : 0); dx += 25)
                    for (const int dy : {0, 25, -25, 50, -50, 75, -75})
                        f.spots.push_back({{sp.at.x + out * dx, sp.at.y + dy}, sp.angle, true});
        }
    } else if (e.drawn.part == FigurePart::LevelText) {
        // On its leader's line beyond its right end, or under the leader.
        const auto& leader = std::get<LineRecord>(records_[static_cast<std::size_t>(e.ownLine)]);
        spot(std::max(leader.a.x, leader.b.x) + 10, leader.a.y + 25, 0);
        spot(f.text.at.x, leader.a.y + 55, 0);
    } else if (e.drawn.part == FigurePart::InclinationText || e.drawn.part == FigurePart::AnchorName) {
        // Clear of its own line (and arc); the anchor's name level beside the anchor's upper end
        // too.
        f.mayTouchOwnLines = false;
        if (e.drawn.part == FigurePart::AnchorName) form(f.text.at.x + 15, f.text.at.y - 10, 0);
    }
    return f;
}

void FigureDraft::placeTexts(const FigurePlacer& placer, figure_geometry::Placer& rule) {
    rule_ = &rule;
    // The texts the rule places, in its order.
    std::vector<std::pair<PlacingOrder, int>> order;
    std::vector<int> extensions;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.kind == Kind::Extension) extensions.push_back(static_cast<int>(i));
        if (!std::holds_alternative<TextRecord>(records_[i]) || e.names < 0) continue;
        if (e.kind != Kind::Settled && e.kind != Kind::Free && e.kind != Kind::Band) continue;
        const FigurePart part = e.drawn.part;
        PlacingOrder o = PlacingOrder::Label;
        if (e.onArrow || e.beside) o = PlacingOrder::Dimension;
        else if (e.kind == Kind::Band) o = PlacingOrder::Band;
        else if (part == FigurePart::PressureLabel) o = e.kind == Kind::Settled ? PlacingOrder::BaseLabel : PlacingOrder::Label;
        else if (part == FigurePart::InclinationText) o = PlacingOrder::Inclination;
        else if (part == FigurePart::LevelText) o = PlacingOrder::Level;
        else if (part == FigurePart::AnchorName) o = PlacingOrder::Anchor;
        order.push_back({o, static_cast<int>(i)});
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<char> placed(records_.size(), 0);
    for (const auto& [o, i] : order) placed[static_cast<std::size_t>(i)] = 1;

    for (std::size_t k = 0; k < records_.size(); ++k)
        if (!placed[k]) rule.stand(records_[k], static_cast<int>(k), entries_[k].drawn.group);
    const std::size_t fixed = rule.scene().items().size();
    std::vector<figure_geometry::FreeText> texts;
    texts.reserve(order.size());
    for (const auto& [o, i] : order) {
        texts.push_back(ruleText(placer, static_cast<std::size_t>(i), extensions, false));
        rule.declare(texts.back(), i);
        rule.stand(texts.back().text, i, texts.back().group);
    }
    // Those that stand clear where the drawing rules put them, with every other there too, and
    // with their parts, stay.
    std::vector<char> stays(order.size(), 0);
    bool all = true;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int i = order[k].second;
        const Entry& e = entries_[static_cast<std::size_t>(i)];
        stays[k] = rule.clearAt(texts[k], i, texts[k].text, true) && !(e.beside && e.leadered) &&
                   placer.standsWith(e.names, areaOf(texts[k].text));
        all = all && stays[k];
    }
    if (all) return;
    // The texts in their order; where θ then finds no place but off the drawing, again with θ
    // first, before the values of the base's dimension rows about its line (b's, above them,
    // with the centre-line mark, aside; those within a leader's reach of where θ wishes to
    // stand): each of those then stays where it stands unless θ now stands in its way.
    std::vector<int> marked;
    for (const Entry& e : entries_)
        if (e.kind == Kind::Mark) marked.push_back(e.bText);
    auto nearTheta = [&](std::size_t k, std::size_t q) {
        double l, t, r, b, ql, qt, qr, qb;
        areaOf(texts[k].text).bounds(l, t, r, b);
        areaOf(texts[q].text).bounds(ql, qt, qr, qb);
        return std::max({ql - r, l - qr, qt - b, t - qb}) <= kLeaderLength;
    };
    const std::size_t drawn = records_.size();
    std::vector<std::pair<Point, int>> before;
    for (const auto& [o, i] : order) {
        const auto& t = std::get<TextRecord>(records_[static_cast<std::size_t>(i)]);
        before.push_back({t.at, t.angle});
    }
    // How a run went: whether θ, or a band's load, found no place but off the drawing, and how
    // many texts did.
    struct Outcome {
        bool thetaOff = false, bandOff = false;
        int off = 0;
        std::vector<char> bandsOff;   // by place in the order
        std::vector<Spot> at;         // by place in the order: where each stands, and whether on a leader
        std::vector<char> isOff;      // by place in the order
    };
    const std::vector<char> none(order.size(), 0);
    // Further places of each text's form, by place in the order, that a run tries after those
    // of its form (none but in the joint run below).
    std::vector<std::vector<Spot>> joint(order.size());
    // In the joint run, the text of the pair placed first (none: order.size()).
    std::size_t jointFirst = order.size();
    // Each text with its form's places, made where a run first needs it: each run starts from
    // where the texts stood before, so the same for all.
    std::vector<std::optional<figure_geometry::FreeText>> formed(order.size());
    auto run = [&](bool thetaFirst, const std::vector<char>& bandsFirst) {
        std::vector<char> keeps = stays;
        // A text of the pair is placed again, though it stood clear where its rule puts it.
        for (std::size_t k = 0; k < order.size(); ++k)
            if (!joint[k].empty()) keeps[k] = 0;
        std::vector<std::size_t> sequence;
        for (std::size_t k = 0; k < order.size() && thetaFirst; ++k)
            if (order[k].first == PlacingOrder::Inclination && !stays[k]) sequence.push_back(k);
        for (std::size_t k = 0; k < order.size() && thetaFirst; ++k)
            for (const std::size_t q : std::vector<std::size_t>(sequence))
                if (order[k].first == PlacingOrder::Dimension &&
                    entries_[static_cast<std::size_t>(order[k].second)].drawn.layer == 0 &&
                    std::find(marked.begin(), marked.end(), order[k].second) == marked.end() && nearTheta(k, q))
                    keeps[k] = 0;
        for (std::size_t k = 0; k < order.size(); ++k)
            if (bandsFirst[k]) sequence.push_back(k);
        for (std::size_t k = 0; k < order.size(); ++k)
            if ((!thetaFirst || order[k].first != PlacingOrder::Inclination || stays[k]) && !bandsFirst[k]) sequence.push_back(k);
        if (jointFirst < order.size()) {
            std::erase(sequence, jointFirst);
            sequence.insert(sequence.begin(), jointFirst);
        }
        rule.scene().truncate(fixed);
        for (std::size_t k = 0; k < order.size(); ++k)
            if (keeps[k]) rule.stand(texts[k].text, order[k].second, texts[k].group);
        Outcome out;
        out.bandsOff.assign(order.size(), 0);
        out.isOff.assign(order.size(), 0);
        out.at.resize(order.size());
        for (std::size_t k = 0; k < order.size(); ++k) out.at[k] = Spot{texts[k].text.at, texts[k].text.angle, false};
        for (const std::size_t k : sequence) {
            if (keeps[k]) continue;
            const std::size_t i = static_cast<std::size_t>(order[k].second);
            // Where it now stands clear where the drawing rules put it (a dimension value that
            // θ did not take the place of), it stays, with no need of its form's other places;
            // else with them.
            const Entry& e = entries_[i];
            // A value beside its arrow's end that stands there too far from its arrow, or
            // nearer another, leaves that place however clear it is; so does any label that
            // stands there nearer another part of its kind than its own (a band's load beside its
            // band's end, nearer the base diagram's slope that runs past it).
            const bool mayStay = !(e.beside && e.leadered) && placer.standsWith(e.names, areaOf(texts[k].text));
            const bool wished = mayStay && rule.clearAt(texts[k], static_cast<int>(i), texts[k].text, true);
            figure_geometry::Placement p;
            if (wished) {
                figure_geometry::FreeText text = texts[k];
                text.mayStayAtWish = mayStay;
                p = rule.place(text, static_cast<int>(i), static_cast<int>(records_.size()));
            } else {
                if (!formed[k]) formed[k] = ruleText(placer, i, extensions, true);
                figure_geometry::FreeText& text = *formed[k];
                const std::size_t own = text.spots.size();
                text.spots.insert(text.spots.end(), joint[k].begin(), joint[k].end());
                text.mayStayAtWish = mayStay;
                p = rule.place(text, static_cast<int>(i), static_cast<int>(records_.size()));
                text.spots.resize(own);
            }
            auto& t = std::get<TextRecord>(records_[i]);
            t.at = p.text.at;
            t.angle = p.text.angle;
            if (p.leader) addLeader(*p.leader, entries_[i].drawn);
            const bool off = p.way == figure_geometry::Placement::Outside;
            out.at[k] = Spot{p.text.at, p.text.angle, p.leader.has_value()};
            out.isOff[k] = off;
            out.off += off ? 1 : 0;
            out.thetaOff = out.thetaOff || (order[k].first == PlacingOrder::Inclination && off);
            out.bandsOff[k] = order[k].first == PlacingOrder::Band && off;
            out.bandOff = out.bandOff || out.bandsOff[k];
        }
        return out;
    };
    // Back to where the texts stood before.
    auto reset = [&] {
        for (std::size_t k = 0; k < order.size(); ++k) {
            auto& t = std::get<TextRecord>(records_[static_cast<std::size_t>(order[k].second)]);
            t.at = before[k].first, t.angle = before[k].second;
        }
        records_.resize(drawn);
        entries_.resize(drawn);
    };
    const Outcome first = run(false, none);
    bool thetaFirst = false;
    std::vector<char> bandsFirst = none;
    Outcome last = first;
    if (first.thetaOff || first.bandOff) {
        // Again with θ first, and before the values the bands' loads that found no place but off
        // the drawing (beside a band's ends, between the lines of a thin layer's panels, the only
        // room for a text so long may be where a value took its place); where that leaves more
        // texts off the drawing, the values first again.
        reset();
        thetaFirst = first.thetaOff;
        bandsFirst = first.bandsOff;
        last = run(thetaFirst, bandsFirst);
        if (first.bandOff && last.off > first.off) {
            reset();
            bandsFirst = none;
            last = run(thetaFirst, bandsFirst);
        }
    }
    if (last.off == 0) return;
    // Two texts that want the one clear place within a leader's reach of both (beside a band's
    // end, between the panels of a thin layer, a band's load and a dimension value whose arrow
    // runs there, the other standing there where its rule puts it or placed there): the one
    // that found no place but off the drawing stands there, the other beside it or above or
    // below it, each on its own leader; else the other there, the one beside it. The text that
    // takes the place is placed first, the other placed again even where it stood clear where
    // its rule puts it. Of the texts within reach, the nearest first. Where that leaves fewer
    // texts off the drawing, so they stand.
    struct Pair {
        double gap;
        std::size_t k, q;
    };
    // The pairs of a run (`from`), nearest first.
    auto pairsOf = [&](const Outcome& from) {
        std::vector<Pair> pairs;
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (!from.isOff[k]) continue;
            const std::size_t i = static_cast<std::size_t>(order[k].second);
            const figure_geometry::Part& ownPart = parts_[static_cast<std::size_t>(entries_[i].names)].segments;
            for (std::size_t q = 0; q < order.size(); ++q) {
                if (q == k || from.isOff[q]) continue;
                TextRecord there = texts[k].text;
                there.at = from.at[q].at;
                there.angle = from.at[q].angle;
                const double gap = figure_geometry::gapToPart(areaOf(there), ownPart);
                if (gap <= kLeaderLength) pairs.push_back({gap, k, q});
            }
        }
        std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.gap < b.gap; });
        return pairs;
    };
    // Those of the run in its own order (θ first or not, bands first or not); true where one
    // leaves fewer texts off the drawing than the run kept.
    // After the nearest pairs, those further off whose other text is a value at the middle of an
    // arrow wide enough to hold both, where it may slide along its arrow from the place (another
    // panel's dimension row, beside the end of a band): the one off the drawing there.
    constexpr std::size_t kPairsTried = 3, kSlidingPairsTried = 2;
    bool tried = false;
    auto together = [&](const Outcome& from, bool theta, const std::vector<char>& bands) {
        const std::vector<Pair> pairs = pairsOf(from);
        std::vector<std::pair<std::size_t, bool>> tries;   // a pair, and whether the one off the drawing stands there
        for (std::size_t n = 0; n < pairs.size() && n < kPairsTried; ++n) tries.push_back({n, false}), tries.push_back({n, true});
        for (std::size_t n = kPairsTried, sliding = 0; n < pairs.size() && sliding < kSlidingPairsTried; ++n) {
            const Entry& other = entries_[static_cast<std::size_t>(order[pairs[n].q].second)];
            const int lengthK = figure_geometry::textLength(texts[pairs[n].k].text.text, kReactionTextSize);
            const int lengthQ = figure_geometry::textLength(texts[pairs[n].q].text.text, kReactionTextSize);
            if (!other.onArrow || other.beside || other.right - other.left < lengthK + lengthQ + 40) continue;
            tries.push_back({n, true});
            ++sliding;
        }
        for (const auto& [n, offThere] : tries) {
            const auto [gap, k, q] = pairs[n];
            for (auto& j : joint) j.clear();
            jointFirst = offThere ? k : q;
            const Point s = from.at[q].at;
            const int angle = from.at[q].angle;
            const int lengthK = figure_geometry::textLength(texts[k].text.text, kReactionTextSize);
            const int lengthQ = figure_geometry::textLength(texts[q].text.text, kReactionTextSize);
            // The other where it stood, the one off the drawing above, below or beside it;
            // else the one off the drawing there, the other above, below or beside it.
            if (offThere) joint[k].push_back(Spot{s, angle, true});
            else joint[q].push_back(Spot{s, angle, from.at[q].leader});
            for (const int dy : {-40, 40, -55, 55, -70, 70, -85, 85})
                joint[offThere ? q : k].push_back(Spot{{s.x, s.y + dy}, angle, true});
            if (offThere) {
                joint[q].push_back(Spot{{s.x + lengthK + 20, s.y}, angle, true});
                joint[q].push_back(Spot{{s.x - lengthQ - 20, s.y}, angle, true});
            } else {
                joint[k].push_back(Spot{{s.x + lengthQ + 20, s.y}, angle, true});
                joint[k].push_back(Spot{{s.x - lengthK - 20, s.y}, angle, true});
            }
            // Each also without a leader, where it stands with its part there.
            for (const std::size_t m : {k, q}) {
                const int named = entries_[static_cast<std::size_t>(order[m].second)].names;
                for (std::size_t n2 = 0, size = joint[m].size(); n2 < size; ++n2) {
                    TextRecord there = texts[m].text;
                    there.at = joint[m][n2].at;
                    there.angle = joint[m][n2].angle;
                    if (joint[m][n2].leader && placer.standsWith(named, areaOf(there)))
                        joint[m].push_back(Spot{there.at, there.angle, false});
                }
            }
            reset();
            tried = true;
            if (run(theta, bands).off < last.off) return true;
        }
        return false;
    };
    if (together(last, thetaFirst, bandsFirst)) return;
    if (first.off > 0 && (thetaFirst || bandsFirst != none) && together(first, false, none)) return;
    if (!tried) return;
    for (auto& j : joint) j.clear();
    jointFirst = order.size();
    reset();
    run(thetaFirst, bandsFirst);
}

void FigureDraft::place(int height) {
    // Its texts stand inside its height, or as low as its drawing reaches where that runs past
    // it (the finite layer's lowest panel can reach below the figure's height).
    for (const auto& r : records_) {
        if (const auto* l = std::get_if<LineRecord>(&r)) height = std::max({height, l->a.y, l->b.y});
        else if (const auto* a = std::get_if<ArrowRecord>(&r)) height = std::max({height, a->a.y, a->b.y});
    }
    FigurePlacer placer(*this, height);
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Kind k = entries_[i].kind;
        if (k != Kind::Free && k != Kind::Band && k != Kind::Dimension) placer.stand(static_cast<int>(i));
    }
    // The ends of the dimension texts wider than their arrows.
    placeDimensions(placer, 0, records_.size());

    // The excavation chain, on the row nearest its excavation that holds it.
    if (chain_) placeChain(placer);

    // The texts that leave their places, by the placing rule.
    figure_geometry::Placer rule({0, 0, double(figure_geometry::kFigureWidthUnits - 50), double(height)});
    placeTexts(placer, rule);

    // The centre-line mark, with everything where it now stands (the rule's scene holds it).
    const Scene& scene = rule.scene();
    std::vector<int> extensions;
    for (std::size_t k = 0; k < entries_.size(); ++k)
        if (entries_[k].kind == Kind::Extension) extensions.push_back(static_cast<int>(k));
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.kind != Kind::Mark || e.partner < static_cast<int>(i)) continue;
        auto& c = std::get<TextRecord>(records_[i]);
        auto& l = std::get<TextRecord>(records_[static_cast<std::size_t>(e.partner)]);
        const std::vector<int> pair = {static_cast<int>(i), e.partner};
        // Clear of every text and line but its own line and its other letter.
        auto meetsLetter = [&](const LabelArea& a) {
            return scene.meets(a, 0, [&](const Scene::Item& item) {
                return item.owner == pair[0] || item.owner == pair[1] || item.owner == e.centreLine;
            });
        };
        int up = 0;
        const LabelArea areaC = areaOf(c), areaL = areaOf(l);
        // The line rises with the mark: what it rises by crosses no text but the letters (and
        // `also`).
        const auto& line = std::get<LineRecord>(records_[static_cast<std::size_t>(e.centreLine)]);
        const double lineX = line.a.x, lineTop = std::min(line.a.y, line.b.y);
        auto riseMeets = [&](int d, int also) {
            if (d <= 0) return false;
            const double pen = figure_geometry::halfPen(line.width);
            bool found = false;
            scene.eachInBox(lineX - pen, lineTop - d, lineX + pen, lineTop, [&](const Scene::Item& item) {
                if (!item.text || item.owner == pair[0] || item.owner == pair[1] || item.owner == also) return true;
                found = figure_geometry::segmentCrosses(lineX, lineTop - d, lineX, lineTop, item.area.grown(pen));
                return !found;
            });
            return found;
        };
        auto meetsAt = [&](int d) {
            return meetsLetter(areaC.movedTo(c.at.x, c.at.y - d)) || meetsLetter(areaL.movedTo(l.at.x, l.at.y - d)) ||
                   riseMeets(d, -1);
        };
        const int highest = c.at.y - kReactionTextSize - 5;   // up to 5 units below the figure's top
        while (meetsAt(up) && up + 5 <= highest) up += 5;
        // (A b text that the placing put on a leader stays with it: the rule places it again
        // below, should the mark take its place.)
        const bool bLeadered = e.bText >= 0 && std::any_of(entries_.begin(), entries_.end(), [&](const Entry& o) {
            return o.drawn.part == FigurePart::Leader && o.drawn.group != 0 &&
                   o.drawn.group == entries_[static_cast<std::size_t>(e.bText)].drawn.group;
        });
        if (meetsAt(up) && e.bText >= 0 && !bLeadered) {
            // No room above the b row: the mark as high as it clears all but the b text, which
            // moves along its row, on its arrow, by the least that clears the mark and meets
            // nothing else.
            auto& b = std::get<TextRecord>(records_[static_cast<std::size_t>(e.bText)]);
            const auto& arrowOfB = std::get<ArrowRecord>(records_[static_cast<std::size_t>(e.bArrow)]);
            const std::vector<int> besides = {pair[0], pair[1], e.centreLine, e.bText};
            auto meetsButB = [&](const LabelArea& a) {
                return scene.meets(a, 0, [&](const Scene::Item& item) {
                    return std::find(besides.begin(), besides.end(), item.owner) != besides.end();
                });
            };
            int lift = 0;
            while ((meetsButB(areaC.movedTo(c.at.x, c.at.y - lift)) || meetsButB(areaL.movedTo(l.at.x, l.at.y - lift)) ||
                    riseMeets(lift, e.bText)) &&
                   lift + 5 <= highest)
                lift += 5;
            const LabelArea mc = areaC.movedTo(c.at.x, c.at.y - lift), ml = areaL.movedTo(l.at.x, l.at.y - lift);
            // Nor onto anything else of the figure but its own arrow (the letters it is
            // measured against above, where they now go).
            const std::vector<int> passed = {pair[0], pair[1], e.bText, e.bArrow};
            auto meetsRest = [&](const LabelArea& a) {
                return scene.meets(a, 0, [&](const Scene::Item& item) {
                    return std::find(passed.begin(), passed.end(), item.owner) != passed.end();
                });
            };
            const int w = figure_geometry::textLength(b.text, kReactionTextSize);
            const int left = std::min(arrowOfB.a.x, arrowOfB.b.x), right = std::max(arrowOfB.a.x, arrowOfB.b.x);
            const double centreX = lineX, centreTop = lineTop;
            const LabelArea areaB = areaOf(b);
            for (int d = 5; d < right - left; d += 5) {
                bool done = false;
                for (const int x : {b.at.x + d, b.at.x - d}) {
                    if (x < left || x + w > right) continue;
                    const LabelArea a = areaB.movedTo(x, b.at.y).grown(kMarkRoom);
                    if (figure_geometry::overlaps(a, mc) || figure_geometry::overlaps(a, ml)) continue;
                    if (meetsRest(areaB.movedTo(x, b.at.y))) continue;
                    // Nor across the centre line where it rises with the mark.
                    if (figure_geometry::segmentCrosses(centreX, centreTop - lift, centreX, centreTop,
                                                        areaB.movedTo(x, b.at.y).grown(figure_geometry::halfPen(2))))
                        continue;
                    b.at.x = x;
                    done = true;
                    break;
                }
                if (done) break;
            }
            up = lift;
        }
        // Where it still meets a line, an arrow or a text of fixed place there: the least rise
        // clear of those (the texts the placing placed then leave it room, below).
        auto movable = [&](int owner) {
            if (owner < 0 || owner >= static_cast<int>(records_.size())) return false;
            const Entry& o = entries_[static_cast<std::size_t>(owner)];
            return std::holds_alternative<TextRecord>(records_[static_cast<std::size_t>(owner)]) && o.names >= 0 &&
                   (o.kind == Kind::Settled || o.kind == Kind::Free || o.kind == Kind::Band);
        };
        auto meetsFixed = [&](const LabelArea& a) {
            return scene.meets(a, 0, [&](const Scene::Item& item) {
                return item.owner == pair[0] || item.owner == pair[1] || item.owner == e.centreLine || (item.text && movable(item.owner));
            });
        };
        auto fixedAt = [&](int d) {
            return meetsFixed(areaC.movedTo(c.at.x, c.at.y - d)) || meetsFixed(areaL.movedTo(l.at.x, l.at.y - d));
        };
        if (fixedAt(up))
            for (int d = 0; d <= highest; d += 5)
                if (!fixedAt(d)) {
                    up = d;
                    break;
                }
        // No height on its line up to the figure's top clear of those (the b row's arrow, which
        // stays where its row puts it, runs through every one): the nearest clear place on its
        // line below, else beside it, inside the figure; the line keeps its top.
        int dx = 0, dy = 0;
        if (fixedAt(up)) {
            const double lineBottom = std::max(line.a.y, line.b.y);
            auto clearAt = [&](int x, int y) {
                const LabelArea mc = areaC.movedTo(c.at.x + x, c.at.y + y), ml = areaL.movedTo(l.at.x + x, l.at.y + y);
                double cl, ct, cr, cb, ll, lt, lr, lb;
                mc.bounds(cl, ct, cr, cb);
                ml.bounds(ll, lt, lr, lb);
                return ct >= 5 && cl >= 0 && lr <= figure_geometry::kFigureWidthUnits - 50 && !meetsFixed(mc) && !meetsFixed(ml);
            };
            bool found = false;
            for (int d = 5; d <= kLeaderLength && !found; d += 5) {
                if (c.at.y + d + 20 <= lineBottom && clearAt(0, d)) dy = d, found = true;
                for (const int x : {-d, d})
                    if (!found && clearAt(x, 0)) dx = x, found = true;
            }
            if (found) up = 0;
        }
        if (up == 0 && dx == 0 && dy == 0) continue;
        c.at.x += dx, l.at.x += dx;
        c.at.y += dy - up;
        l.at.y += dy - up;
        auto& centre = std::get<LineRecord>(records_[static_cast<std::size_t>(e.centreLine)]);
        (centre.a.y < centre.b.y ? centre.a.y : centre.b.y) -= up;
        // A text the placing placed that the mark, risen, still meets (b's where its row holds no
        // place clear of the mark, or a value that took the room above that row) leaves for
        // the placing rule's place, clear of the mark where it now stands.
        const LabelArea mc = areaOf(c), ml = areaOf(l);
        const double pen = figure_geometry::halfPen(centre.width);
        std::vector<std::size_t> leaving;
        for (std::size_t k = 0; k < records_.size(); ++k) {
            const auto* t = std::get_if<TextRecord>(&records_[k]);
            const Entry& o = entries_[k];
            if (!t || o.names < 0 || (o.kind != Kind::Settled && o.kind != Kind::Free && o.kind != Kind::Band)) continue;
            const LabelArea a = areaOf(*t);
            if (figure_geometry::overlaps(a, mc) || figure_geometry::overlaps(a, ml) ||
                (up > 0 && figure_geometry::segmentCrosses(lineX, lineTop - up, lineX, lineTop, a.grown(pen))))
                leaving.push_back(k);
        }
        if (leaving.empty()) continue;
        rule.stand(c, pair[0]);
        rule.stand(l, pair[1]);
        rule.stand(centre, e.centreLine);
        for (const std::size_t k : leaving) {
            figure_geometry::FreeText text = ruleText(placer, k, extensions, true);
            text.mayStayAtWish = false;
            const figure_geometry::Placement p = rule.place(text, static_cast<int>(k), static_cast<int>(records_.size()));
            auto& t = std::get<TextRecord>(records_[k]);
            t.at = p.text.at;
            t.angle = p.text.angle;
            // (A leader joins the records: what `e` and the letters refer to moves.)
            if (p.leader) addLeader(*p.leader, entries_[k].drawn);
        }
    }
    rule_ = nullptr;
}

void FigureDraft::write(FigureList& list, std::vector<DrawnRecord>* drawn) const {
    // The areas, a pen's width wider and with some air above and below, of the texts that an
    // extension line leaves out.
    struct Gap {
        double l, t, r, b;
        int record;
    };
    std::vector<Gap> gaps;
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (const auto* t = std::get_if<TextRecord>(&records_[i]); t && t->text.find_first_not_of(' ') != std::string::npos) {
            double l, tp, r, b;
            areaOf(*t).bounds(l, tp, r, b);
            gaps.push_back({l - 2, tp - kPenRoom, r + 2, b + kPenRoom, static_cast<int>(i)});
        }
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Entry& e = entries_[i];
        const auto& rec = records_[i];
        if (e.kind == Kind::Extension) {
            // Left out where it passes a text.
            std::vector<std::pair<double, double>> cut;
            for (const Gap& g : gaps) {
                if (g.l < e.x && e.x < g.r && g.t < std::max(e.from, e.to) && g.b > std::min(e.from, e.to))
                    cut.push_back({g.t, g.b});
            }
            const int dir = e.to >= e.from ? 1 : -1;
            std::sort(cut.begin(), cut.end(),
                      [&](const auto& a, const auto& b) { return dir > 0 ? a.first < b.first : a.second > b.second; });
            int at = e.from;
            for (const auto& [top, bottom] : cut) {
                const int enter = dir > 0 ? static_cast<int>(std::floor(top)) : static_cast<int>(std::ceil(bottom));
                const int leave = dir > 0 ? static_cast<int>(std::ceil(bottom)) : static_cast<int>(std::floor(top));
                if ((enter - at) * dir > 0 && (e.to - enter) * dir > 0) {
                    list.line(e.x, at, e.x, enter, 0, 1);
                    if (drawn) drawn->push_back(e.drawn);
                }
                if ((leave - at) * dir > 0) at = leave;
            }
            if ((e.to - at) * dir > 0) {
                list.line(e.x, at, e.x, e.to, 0, 1);
                if (drawn) drawn->push_back(e.drawn);
            }
            continue;
        }
        if (drawn && !std::holds_alternative<figure_geometry::PolygonRecord>(rec)) drawn->push_back(e.drawn);
        if (const auto* l = std::get_if<LineRecord>(&rec)) {
            list.line(l->a.x, l->a.y, l->b.x, l->b.y, l->type, l->width);
        } else if (const auto* a = std::get_if<ArrowRecord>(&rec)) {
            list.arrow(a->a.x, a->a.y, a->b.x, a->b.y, a->headLength, a->headWidth, a->style);
        } else if (const auto* t = std::get_if<TextRecord>(&rec)) {
            if (e.turnedForm) {
                list.intRecord("K ", {{t->at.x, 4}, {t->at.y, 4}, {t->w, 4}, {t->h, 4}, {t->angle, 3}}, "  2");
                list.raw(t->text);
            } else {
                list.text(t->at.x, t->at.y, t->w, t->h, t->text, t->angle);
            }
        } else if (const auto* g = std::get_if<figure_geometry::AngleRecord>(&rec)) {
            list.intRecord("P ", {{g->a.x, 4}, {g->a.y, 4}, {g->vertex.x, 4}, {g->vertex.y, 4}, {g->b.x, 4}, {g->b.y, 4}},
                           " 2");
        }
    }
}

}  // namespace engine
