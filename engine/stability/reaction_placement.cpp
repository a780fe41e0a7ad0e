#include "engine/stability/reaction_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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
using figure_geometry::TextRecord;

// Room kept between a placed text and anything else: a pen's half width and some air.
constexpr double kPlaceClearance = 12;
// Room kept between a text and an extension line left out where it passes the text.
constexpr int kPenRoom = 6;
// Room kept about a dimension text and about the excavation chain: a pen's width (the
// chain's extension lines at the wall's sides run on the wall's own lines, beside which the
// x text may stand).
constexpr double kChainClearance = 3;
// Room between the b text and the centre-line mark, where the b text moves off the mark: a
// letter's half width, so that the two read apart.
constexpr double kMarkRoom = 12;
// Room between a text of fixed place moved off another text and the texts about it.
constexpr double kMoveClearance = 5;
// How far a label may stand from what it names (the gap between its box and the point)
// before a leader joins them: two text heights, where it still reads at a glance as that
// point's and not a neighbour's.
constexpr double kLabelReach = 100;
// How far a dimension text that leaves its arrow may stand from the arrow's middle: four
// text heights, as far as a leader reads at a glance as the arrow's.
constexpr double kLeaderReach = 200;

// The grid offsets around a wished place, nearest first (25 units apart up to 250 away, 50
// apart further out, up to 1500; of equal distance, by dx and then dy), sorted by counting
// their squared distances. Worked out by the compiler: the table is the same for every run.
namespace offsets_table {
constexpr int kSteps = 60, kStep = 25, kNear = 10;  // 60 steps of 25 units, the first 10 all
constexpr bool taken(int i, int j) {
    return i * i + j * j <= kSteps * kSteps && (i * i + j * j <= kNear * kNear || (i % 2 == 0 && j % 2 == 0));
}
constexpr std::size_t count() {
    std::size_t n = 0;
    for (int i = -kSteps; i <= kSteps; ++i)
        for (int j = -kSteps; j <= kSteps; ++j) n += taken(i, j);
    return n;
}
constexpr std::size_t kCount = count();
using Table = std::array<std::pair<int, int>, kCount>;
constexpr Table make() {
    std::array<int, kSteps * kSteps + 2> start{};
    for (int i = -kSteps; i <= kSteps; ++i)
        for (int j = -kSteps; j <= kSteps; ++j)
            if (taken(i, j)) ++start[static_cast<std::size_t>(i * i + j * j) + 1];
    for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    Table out{};
    for (int i = -kSteps; i <= kSteps; ++i)
        for (int j = -kSteps; j <= kSteps; ++j)
            if (taken(i, j)) {
                int& at = start[static_cast<std::size_t>(i * i + j * j)];
                out[static_cast<std::size_t>(at++)] = {i * kStep, j * kStep};
            }
    return out;
}
}  // namespace offsets_table

const offsets_table::Table& placeOffsets() {
    static constexpr offsets_table::Table offsets = offsets_table::make();
    return offsets;
}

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

// Whether the gap between the box (left, top, right, bottom) and a point is no more than
// `reach`; the box's point nearest to the point.
bool withinGap(double l, double t, double r, double b, double x, double y, double reach) {
    return figure_geometry::withinLength(std::max({0.0, l - x, x - r}), std::max({0.0, t - y, y - b}), reach);
}
std::pair<double, double> nearestOnBox(double l, double t, double r, double b, double x, double y) {
    return {std::clamp(x, l, r), std::clamp(y, t, b)};
}

bool hasEnd(const figure_geometry::FigureRecord& r, Point p) {
    const auto* l = std::get_if<LineRecord>(&r);
    return l && (l->a == p || l->b == p);
}

}  // namespace

// The scene of a draft's records that stand, and the questions the placing asks of it.
class FigurePlacer {
public:
    FigurePlacer(FigureDraft& d, int height) : draft(d), height(height) {}

    FigureDraft& draft;
    int height;
    figure_geometry::LentScene lent;
    Scene& scene = *lent;

    // Whether the area stands inside the figure, `room` off its edges.
    bool inside(const LabelArea& a, double room) const {
        double l, t, r, b;
        a.bounds(l, t, r, b);
        return l >= room && t >= room && r <= figure_geometry::kFigureWidthUnits - 50 && b <= height - room;
    }
    // The nearest spot (of the offsets) to the text's place that stands inside the figure
    // and where nothing meets it (kept `room` off) but what `skip(item, atWish)` passes over;
    // false when none within `reach`. What stopped the last spot is asked first at the next,
    // which it mostly stops too.
    template <class Skip>
    bool nearest(TextRecord& t, double room, Skip skip, double reach = 1e300) const {
        return nearest(t, room, skip, reach, [](double, double, double, double) { return true; });
    }
    // The same, of the spots whose box (left, top, right, bottom) `worth` accepts.
    template <class Skip, class Worth>
    bool nearest(TextRecord& t, double room, Skip skip, double reach, Worth worth) const {
        const LabelArea wish = areaOf(t);
        double l, tp, r, b;
        wish.bounds(l, tp, r, b);
        const double maxRight = figure_geometry::kFigureWidthUnits - 50, maxBottom = height - room;
        // An upright text's area is its box: tried against the box, without turning the area
        // (the search tries thousands of spots).
        const bool level = t.angle == 0 || t.angle == 90;
        // The last few that stopped a spot, the latest first.
        constexpr std::size_t kRemembered = 8;
        std::array<const Scene::Item*, kRemembered> blockers{};
        auto remember = [&](std::size_t from, const Scene::Item* item) {
            for (std::size_t k = from; k > 0; --k) blockers[k] = blockers[k - 1];
            blockers[0] = item;
        };
        // The offsets within reach (the table runs nearest first).
        const auto& offsets = placeOffsets();
        const auto end = std::partition_point(offsets.begin(), offsets.end(), [&](const std::pair<int, int>& o) {
            return double(o.first) * o.first + double(o.second) * o.second <= reach * reach;
        });
        for (auto o = offsets.begin(); o != end; ++o) {
            const auto [dx, dy] = *o;
            if (l + dx < room || tp + dy < room || r + dx > maxRight || b + dy > maxBottom) continue;
            if (!worth(l + dx, tp + dy, r + dx, b + dy)) continue;
            const bool atWish = dx == 0 && dy == 0;
            const LabelArea a = wish.movedTo(t.at.x + dx, t.at.y + dy);
            const double bl = l + dx - room, bt = tp + dy - room, br = r + dx + room, bb = b + dy + room;
            auto meets = [&](const Scene::Item& item) {
                return level ? Scene::itemMeetsBox(item, bl, bt, br, bb) : Scene::itemMeets(item, a, room);
            };
            bool stopped = false;
            for (std::size_t k = 0; k < kRemembered && blockers[k] && !stopped; ++k)
                if (!skip(*blockers[k], atWish) && meets(*blockers[k])) {
                    remember(k, blockers[k]);
                    stopped = true;
                }
            if (stopped) continue;
            const Scene::Item* blocker = nullptr;
            scene.eachInBox(bl, bt, br, bb, [&](const Scene::Item& item) {
                if (skip(item, atWish) || !meets(item)) return true;
                blocker = &item;
                return false;
            });
            if (blocker) {
                remember(kRemembered - 1, blocker);
                continue;
            }
            t.at.x += dx;
            t.at.y += dy;
            return true;
        }
        return false;
    }
    void stand(int record) { scene.addRecord(draft.records_[static_cast<std::size_t>(record)], record); }

    // Whether a leader from (ax, ay) to (bx, by) passes no text but `me` (from just off its
    // start: a text may stand right beside what the leader starts from).
    bool leaderClear(double ax, double ay, double bx, double by, int me) const {
        const double len = std::hypot(bx - ax, by - ay);
        if (len < 1) return true;
        const double sx = ax + (bx - ax) * 3 / len, sy = ay + (by - ay) * 3 / len;
        bool clear = true;
        scene.eachInBox(std::min(sx, bx) - 2, std::min(sy, by) - 2, std::max(sx, bx) + 2, std::max(sy, by) + 2,
                        [&](const Scene::Item& item) {
                            if (!item.text || item.owner == me) return true;
                            clear = !figure_geometry::segmentCrosses(sx, sy, bx, by, item.area.grown(2));
                            return clear;
                        });
        return clear;
    }
    // The label `me` on the nearest spot that `skip` leaves clear, within reach of what it
    // names or, further off, where a leader to it passes no text: the leader, if one is needed.
    template <class Skip>
    std::optional<LineRecord> nearName(TextRecord& t, double room, Skip skip, Point target, int me) const {
        const double tx = target.x, ty = target.y;
        auto near = [&](double l, double tp, double r, double b) { return withinGap(l, tp, r, b, tx, ty, kLabelReach); };
        // The end of a leader to the box that passes no text: its point nearest the target,
        // else the middle of a side or a corner.
        auto leaderEnd = [&](double l, double tp, double r, double b, std::pair<double, double>& end) {
            const auto n = nearestOnBox(l, tp, r, b, tx, ty);
            const double mx = (l + r) / 2, my = (tp + b) / 2;
            for (const auto& e : {n, std::pair{mx, b}, std::pair{mx, tp}, std::pair{l, my}, std::pair{r, my}, std::pair{l, b},
                                  std::pair{r, b}, std::pair{l, tp}, std::pair{r, tp}})
                if (leaderClear(tx, ty, e.first, e.second, me)) {
                    end = e;
                    return true;
                }
            return false;
        };
        auto leadered = [&](double l, double tp, double r, double b) {
            std::pair<double, double> end;
            return near(l, tp, r, b) || leaderEnd(l, tp, r, b, end);
        };
        // Within reach, turned as drawn; a turned label that finds no room there, level beside
        // its corner (a thin layer leaves room beside a corner along the layer, not across it);
        // else further off with a leader that passes no text; else the nearest clear spot,
        // with its leader however it runs.
        const double reach = kLabelReach + 2 * figure_geometry::textLength(t.text, t.w);
        if (nearest(t, room, skip, reach, near)) return std::nullopt;
        TextRecord level = t;
        level.angle = 0;
        const int length = figure_geometry::textLength(t.text, t.w);
        level.at = {t.at.x < target.x ? target.x - 15 - length : target.x + 15, target.y + 25};
        if (t.angle == 90 && nearest(level, room, skip, reach, near)) {
            t = level;
            return std::nullopt;
        }
        if (!nearest(t, room, skip, 1e300, leadered)) {
            if (t.angle == 90 && nearest(level, room, skip, 1e300, leadered)) t = level;
            else if (!nearest(t, room, skip)) return std::nullopt;
        }
        double l, tp, r, b;
        areaOf(t).bounds(l, tp, r, b);
        if (near(l, tp, r, b)) return std::nullopt;
        std::pair<double, double> end;
        if (!leaderEnd(l, tp, r, b, end)) end = nearestOnBox(l, tp, r, b, tx, ty);
        LineRecord leader;
        leader.a = target;
        leader.b = {static_cast<int>(std::lround(end.first)), static_cast<int>(std::lround(end.second))};
        leader.width = 1;
        return leader;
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
    e.slides = true;
    e.ownLine = ownLine;
    const int at = add(textRecord(x, y, text, angle), e);
    entries_[static_cast<std::size_t>(at)].drawn.part = FigurePart::AnchorName;
    return at;
}

int FigureDraft::angleMark(int x1, int y1, int x2, int y2, int x3, int y3) {
    Entry e;
    e.turnedForm = true;
    const int at = add(figure_geometry::AngleRecord{{x1, y1}, {x2, y2}, {x3, y3}, 2}, e);
    entries_[static_cast<std::size_t>(at)].drawn.part = FigurePart::InclinationArc;
    return at;
}

int FigureDraft::freeText(int x, int y, const std::string& text, int angle, std::vector<int> own, const Point* corner,
                          bool inclination) {
    // θ stands clear of its own line and arc too.
    if (inclination) {
        for (const int r : own) entries_[static_cast<std::size_t>(r)].inclination = true;
        own.clear();
    }
    Entry e;
    e.kind = Kind::Free;
    e.own = std::move(own);
    if (corner) {
        e.hasCorner = true;
        e.corner = *corner;
        e.hasTarget = true;
        e.target = *corner;
    }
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

void FigureDraft::names(int text, Point target) {
    Entry& e = entries_[static_cast<std::size_t>(text)];
    e.hasTarget = true;
    e.target = target;
}

int FigureDraft::bandLabel(int x, int y, const std::string& text, int left, int top, int right, int bottom) {
    Entry e;
    e.kind = Kind::Band;
    e.band[0] = left, e.band[1] = top, e.band[2] = right, e.band[3] = bottom;
    const int at = add(textRecord(x, y, text, 90), e);
    entries_[static_cast<std::size_t>(at)].drawn.part = FigurePart::PressureLabel;
    return at;
}

int FigureDraft::dimension(int x1, int x2, int row, const std::string& text, bool leftFirst, bool leadered) {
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
        (leadered ? e.leadered : e.onArrow) = true;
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

int FigureDraft::extension(int x, int from, int to, bool fromCorner) {
    Entry e;
    e.kind = Kind::Extension;
    e.x = x, e.from = from, e.to = to;
    e.fromCorner = fromCorner;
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
        // Beside neither end clear of a text between them: off the row with a leader.
        const bool between = textBetween(areaOf(t));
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
            e.kind = Kind::Fixed;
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
    for (std::size_t i = 0; i < d.records_.size(); ++i) {
        Entry e = d.entries_[i];
        auto rec = d.records_[i];
        if (e.arrow >= 0) e.arrow += first;
        e.drawn.part = e.kind == Kind::Extension ? FigurePart::ExtensionLine : e.drawn.part;
        if (e.drawn.group > 0) e.drawn.group += groups_;
        if (auto* t = std::get_if<TextRecord>(&rec)) t->at.y += dy;
        else if (auto* a = std::get_if<ArrowRecord>(&rec)) a->a.y += dy, a->b.y += dy;
        else if (e.kind == Kind::Extension) {
            e.to += dy;
            std::get<LineRecord>(rec).b.y = e.to;
        }
        records_.push_back(std::move(rec));
        entries_.push_back(std::move(e));
        placer.stand(static_cast<int>(records_.size() - 1));
    }
    groups_ += d.groups_;
    chain_ = nullptr;
}

template <class Skip>
void FigureDraft::leaveArrow(FigurePlacer& placer, std::size_t n, Skip skipSettled) {
    // The nearest clear spot within reach of its arrow's middle, else any, whose leader from
    // the middle to the text's nearest point passes no text.
    auto& t = std::get<TextRecord>(records_[n]);
    const Entry& e = entries_[n];
    const int me = static_cast<int>(n);
    const double mx = (e.left + e.right) / 2.0, my = e.row;
    auto leaderClear = [&](double l, double tp, double r, double b) {
        const auto [ex, ey] = nearestOnBox(l, tp, r, b, mx, my);
        return placer.leaderClear(mx, my, ex, ey, me);
    };
    auto skip = [&](const Scene::Item& item, bool) { return skipSettled(me, item, false); };
    if (!placer.nearest(t, kMoveClearance, skip, kLeaderReach, leaderClear) &&
        !placer.nearest(t, kMoveClearance, skip, 1e300, leaderClear))
        return;
    double l, tp, r, b;
    areaOf(t).bounds(l, tp, r, b);
    const auto [ex, ey] = nearestOnBox(l, tp, r, b, mx, my);
    LineRecord leader;
    leader.a = {static_cast<int>(std::lround(mx)), e.row};
    leader.b = {static_cast<int>(std::lround(ex)), static_cast<int>(std::lround(ey))};
    leader.width = 1;
    addLeader(leader, e.drawn);
}

void FigureDraft::place(int height) {
    FigurePlacer placer(*this, height);
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Kind k = entries_[i].kind;
        if (k != Kind::Free && k != Kind::Band && k != Kind::Dimension) placer.stand(static_cast<int>(i));
    }
    // The ends of the dimension texts wider than their arrows.
    placeDimensions(placer, 0, records_.size());

    // The excavation chain, on the row nearest its excavation that holds it.
    if (chain_) placeChain(placer);

    // Texts of fixed place that still stand over another text, or that θ's line or arc
    // crosses (a level text: any line but its leader), move to the nearest spot clear of
    // them.
    // Its leader is a level text's own where it stands on it, not where it has moved.
    // A dimension text that leaves its arrow meets nothing but, on its arrow, its arrow and
    // extension lines (which are left out where they pass a text); the anchor's name nothing
    // but the anchor, along which it slides.
    auto skipSettled = [&](int i, const Scene::Item& item, bool atPlace) {
        const Entry& e = entries_[static_cast<std::size_t>(i)];
        if (item.owner == i) return true;
        if (item.text) return false;
        const Entry& by = entries_[static_cast<std::size_t>(item.owner)];
        if (by.inclination) return false;
        if (e.leadered) return by.kind == Kind::Extension || (atPlace && by.drawn.group == e.drawn.group);
        if (e.beside) return by.kind == Kind::Extension || (atPlace && by.drawn.group == e.drawn.group);
        if (e.onArrow) {
            // On its arrow: its arrow and extension lines, the centre line and the resultant line
            // where the drawing rules centre it across them; moved along it, only its own.
            if (by.kind == Kind::Extension || by.drawn.group == e.drawn.group) return true;
            const std::string& text = std::get<TextRecord>(records_[static_cast<std::size_t>(i)]).text;
            return atPlace && (by.drawn.part == FigurePart::ResultantLine ||
                               (by.drawn.part == FigurePart::CentreLine && (text.rfind("b=", 0) == 0 || text.rfind("b'=", 0) == 0)));
        }
        if (e.hasTarget) {
            // A base pressure label where the drawing rules put it runs up across the base line,
            // the spread line from its diagram's corner, the dimension rows above the base and the
            // mound top; moved, it meets nothing.
            if (by.kind == Kind::Extension) return true;
            if (!atPlace) return false;
            const FigurePart p = by.drawn.part;
            return p == FigurePart::Wall || p == FigurePart::Mound || p == FigurePart::DimensionArrow ||
                   (p == FigurePart::Diagram && by.drawn.layer == 0) || (p == FigurePart::SpreadLine && by.drawn.layer == 1);
        }
        if (e.slides) return item.owner == e.ownLine;
        return e.ownLine < 0 || (atPlace && item.owner == e.ownLine);
    };
    auto meetsSettled = [&](int i, const LabelArea& a, double room, bool atPlace) {
        return placer.scene.meets(a, room, [&](const Scene::Item& item) { return skipSettled(i, item, atPlace); });
    };
    // A base pressure label that a line of the figure crosses where it stands leaves its
    // place before the free texts find theirs, so that they keep clear of it and its leader.
    for (std::size_t n = 0; n < records_.size(); ++n) {
        const Entry& e = entries_[n];
        if (e.kind != Kind::Settled || !e.hasTarget) continue;
        auto& t = std::get<TextRecord>(records_[n]);
        const int me = static_cast<int>(n);
        if (!meetsSettled(me, areaOf(t), 0, true)) continue;
        const auto leader = placer.nearName(
            t, kMoveClearance, [&](const Scene::Item& item, bool) { return skipSettled(me, item, false); }, e.target, me);
        if (leader) addLeader(*leader, entries_[n].drawn);
        placer.scene.clear();
        for (std::size_t k = 0; k < records_.size(); ++k) {
            const Kind kind = entries_[k].kind;
            if (kind != Kind::Free && kind != Kind::Band) placer.stand(static_cast<int>(k));
        }
    }

    // The free texts, in the order drawn.
    auto gap = [](const LabelArea& a, const int band[4]) {
        double l, t, r, b;
        a.bounds(l, t, r, b);
        return std::hypot(std::max({0.0, band[0] - r, l - band[2]}), std::max({0.0, band[1] - b, t - band[3]}));
    };
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.kind != Kind::Free && e.kind != Kind::Band) continue;
        auto& t = std::get<TextRecord>(records_[i]);
        if (e.kind == Kind::Free) {
            std::vector<int> atWish = e.own;
            if (e.hasCorner)
                for (std::size_t k = 0; k < records_.size(); ++k)
                    if (hasEnd(records_[k], e.corner) && entries_[k].drawn.part == FigurePart::Diagram)
                        atWish.push_back(static_cast<int>(k));
            auto skip = [&](const Scene::Item& item, bool atItsWish) {
                const auto& own = atItsWish ? atWish : e.own;
                return std::find(own.begin(), own.end(), item.owner) != own.end();
            };
            if (e.hasTarget) {
                if (const auto leader = placer.nearName(t, kPlaceClearance, skip, e.target, static_cast<int>(i))) {
                    placer.stand(static_cast<int>(i));
                    addLeader(*leader, e.drawn);
                    placer.stand(static_cast<int>(records_.size() - 1));
                    continue;
                }
            } else {
                placer.nearest(t, kPlaceClearance, skip);
            }
        } else if (e.kind == Kind::Band) {
            const int length = figure_geometry::textLength(t.text, kReactionTextSize);
            const int mid = (e.band[1] + e.band[3]) / 2 + 25;
            const struct {
                int angle, x, y;
            } wishes[] = {{0, e.band[2] + 20, mid}, {90, t.at.x, t.at.y}, {90, e.band[0] - 5, t.at.y},
                          {0, e.band[0] - 20 - length, mid}};
            // Level beside its right end first: mostly free, and once a spot is found another
            // wish looks no further from itself than that spot's gap to the band and two
            // letters (a spot further off seldom lies nearer it). Of equal gaps the first wins.
            double best = 1e300;
            TextRecord chosen = t;
            for (const auto& w : wishes) {
                TextRecord c = t;
                c.at = {w.x, w.y};
                c.angle = w.angle;
                const double reach = best < 1e299 ? best + 2 * kReactionTextSize : 1e300;
                // Only a spot nearer the band than the best so far can win.
                auto nearer = [&](double bl, double bt, double br, double bb) {
                    if (best > 1e299) return true;
                    const double gx = std::max({0.0, e.band[0] - br, bl - e.band[2]});
                    const double gy = std::max({0.0, e.band[1] - bb, bt - e.band[3]});
                    return gx * gx + gy * gy < best * best;
                };
                if (!placer.nearest(c, kPlaceClearance, [](const Scene::Item&, bool) { return false; }, reach, nearer)) continue;
                const double g = gap(areaOf(c), e.band);
                if (g >= best) continue;
                best = g;
                chosen = c;
            }
            t = chosen;
        }
        placer.stand(static_cast<int>(i));
    }

    // The later of two such texts moves: the level texts of the lower layers, the pressure
    // label drawn second.
    for (std::size_t n = records_.size(); n-- > 0;) {
        if (entries_[n].kind != Kind::Settled) continue;
        auto& t = std::get<TextRecord>(records_[n]);
        const int me = static_cast<int>(n);
        if (!meetsSettled(me, areaOf(t), 0, true) && !(entries_[n].beside && entries_[n].leadered)) continue;
        if (entries_[n].slides) {
            // Back along its own line (the text runs down the anchor from its upper end).
            const double a = t.angle * 3.141592653589793 / 180;
            const double ux = -std::cos(a), uy = std::sin(a);
            bool found = false;
            const LabelArea here = areaOf(t);
            for (int d = 5; d <= 1500 && !found; d += 5) {
                const int x = t.at.x + static_cast<int>(std::lround(ux * d)), y = t.at.y + static_cast<int>(std::lround(uy * d));
                const LabelArea moved = here.movedTo(x, y);
                if (!placer.inside(moved, 0) || meetsSettled(me, moved, kMoveClearance, false)) continue;
                t.at = {x, y};
                found = true;
            }
            // No room along it: the nearest spot clear of every text.
            if (!found)
                placer.nearest(t, kMoveClearance, [&](const Scene::Item& item, bool) { return skipSettled(me, item, false); });
        } else if (entries_[n].leadered || entries_[n].beside) {
            leaveArrow(placer, n, skipSettled);
        } else if (entries_[n].onArrow) {
            // Along its arrow, by the least that clears it; where nothing along it is clear,
            // off the arrow with a leader.
            const Entry& e = entries_[n];
            const int w = figure_geometry::textLength(t.text, kReactionTextSize), from = t.at.x;
            const LabelArea here = areaOf(t);
            bool done = false;
            for (int d = 5; d <= e.right - e.left && !done; d += 5)
                for (const int x : {from - d, from + d}) {
                    if (x < e.left || x + w > e.right) continue;
                    if (meetsSettled(me, here.movedTo(x, t.at.y), 0, false)) continue;
                    t.at.x = x;
                    done = true;
                    break;
                }
            if (!done) {
                entries_[n].leadered = true;
                leaveArrow(placer, n, skipSettled);
            }
        } else if (entries_[n].hasTarget) {
            const auto leader =
                placer.nearName(t, kMoveClearance, [&](const Scene::Item& item, bool) { return skipSettled(me, item, false); },
                                entries_[n].target, me);
            if (leader) addLeader(*leader, entries_[n].drawn);
        } else if (entries_[n].ownLine >= 0) {
            // A level text keeps to its own side of the other levels' leaders: above the
            // next one down, below the next one up, so that the levels read in their order.
            const auto& own = std::get<LineRecord>(records_[static_cast<std::size_t>(entries_[n].ownLine)]);
            double above = -1e300, below = 1e300;
            for (std::size_t k = 0; k < records_.size(); ++k)
                if (entries_[k].drawn.part == FigurePart::LevelLeader && static_cast<int>(k) != entries_[n].ownLine) {
                    const double y = std::get<LineRecord>(records_[k]).a.y;
                    if (y < own.a.y) above = std::max(above, y);
                    else below = std::min(below, y);
                }
            placer.nearest(t, kMoveClearance, [&](const Scene::Item& item, bool) { return skipSettled(me, item, false); }, 1e300,
                           [&](double, double tp, double, double b) { return tp > above && b < below; });
        } else {
            placer.nearest(t, kMoveClearance, [&](const Scene::Item& item, bool) { return skipSettled(me, item, false); });
        }
        // The scene again, with the text where it now stands.
        placer.scene.clear();
        for (std::size_t k = 0; k < records_.size(); ++k) placer.stand(static_cast<int>(k));
    }
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.kind != Kind::Mark || e.partner < static_cast<int>(i)) continue;
        auto& c = std::get<TextRecord>(records_[i]);
        auto& l = std::get<TextRecord>(records_[static_cast<std::size_t>(e.partner)]);
        const std::vector<int> pair = {static_cast<int>(i), e.partner};
        // Clear of every text and line but its own line and its other letter.
        auto meetsLetter = [&](const LabelArea& a) {
            return placer.scene.meets(a, 0, [&](const Scene::Item& item) {
                return item.owner == pair[0] || item.owner == pair[1] || item.owner == e.centreLine;
            });
        };
        int up = 0;
        const LabelArea areaC = areaOf(c), areaL = areaOf(l);
        auto meetsAt = [&](int d) {
            return meetsLetter(areaC.movedTo(c.at.x, c.at.y - d)) || meetsLetter(areaL.movedTo(l.at.x, l.at.y - d));
        };
        const int highest = c.at.y - kReactionTextSize - 5;   // up to 5 units below the figure's top
        while (meetsAt(up) && up + 5 <= highest) up += 5;
        if (meetsAt(up) && e.bText >= 0) {
            // No room above the b row: the mark as high as it clears all but the b text, which
            // moves along its row, on its arrow, by the least that clears the mark and meets
            // nothing else.
            auto& b = std::get<TextRecord>(records_[static_cast<std::size_t>(e.bText)]);
            const auto& arrowOfB = std::get<ArrowRecord>(records_[static_cast<std::size_t>(e.bArrow)]);
            const std::vector<int> besides = {pair[0], pair[1], e.centreLine, e.bText};
            auto meetsButB = [&](const LabelArea& a) {
                return placer.scene.meets(a, 0, [&](const Scene::Item& item) {
                    return std::find(besides.begin(), besides.end(), item.owner) != besides.end();
                });
            };
            int lift = 0;
            while ((meetsButB(areaC.movedTo(c.at.x, c.at.y - lift)) || meetsButB(areaL.movedTo(l.at.x, l.at.y - lift))) &&
                   lift + 5 <= highest)
                lift += 5;
            const LabelArea mc = areaC.movedTo(c.at.x, c.at.y - lift), ml = areaL.movedTo(l.at.x, l.at.y - lift);
            // Nor onto anything else of the figure but its own arrow and the centre line (the
            // letters it is measured against above, where they now go).
            const std::vector<int> passed = {pair[0], pair[1], e.centreLine, e.bText, e.bArrow};
            auto meetsRest = [&](const LabelArea& a) {
                return placer.scene.meets(a, 0, [&](const Scene::Item& item) {
                    return std::find(passed.begin(), passed.end(), item.owner) != passed.end();
                });
            };
            const int w = figure_geometry::textLength(b.text, kReactionTextSize);
            const int left = std::min(arrowOfB.a.x, arrowOfB.b.x), right = std::max(arrowOfB.a.x, arrowOfB.b.x);
            const LabelArea areaB = areaOf(b);
            for (int d = 5; d < right - left; d += 5) {
                bool done = false;
                for (const int x : {b.at.x + d, b.at.x - d}) {
                    if (x < left || x + w > right) continue;
                    const LabelArea a = areaB.movedTo(x, b.at.y).grown(kMarkRoom);
                    if (figure_geometry::overlaps(a, mc) || figure_geometry::overlaps(a, ml)) continue;
                    if (meetsRest(areaB.movedTo(x, b.at.y))) continue;
                    b.at.x = x;
                    done = true;
                    break;
                }
                if (done) break;
            }
            up = lift;
        }
        if (up == 0) continue;
        c.at.y -= up;
        l.at.y -= up;
        auto& centre = std::get<LineRecord>(records_[static_cast<std::size_t>(e.centreLine)]);
        (centre.a.y < centre.b.y ? centre.a.y : centre.b.y) -= up;
    }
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
            // Left out where it passes a text, but for the pressure label turned beside the
            // corner it starts from.
            std::vector<std::pair<double, double>> cut;
            for (const Gap& g : gaps) {
                const auto& t = std::get<TextRecord>(records_[static_cast<std::size_t>(g.record)]);
                if (e.fromCorner && t.angle == 90 && t.at.y == e.from + 25 && (t.at.x == e.x - 5 || t.at.x == e.x + 55))
                    continue;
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
