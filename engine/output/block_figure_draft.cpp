#include "engine/output/block_figure_draft.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "figure_geometry/geometry.h"

namespace engine {

namespace {

// What a value keeps off: other texts by two fifths of a blank of the chains' size (so that
// "0.500" and "3.200" never read as "0.5003.200"), lines by a little more than their pens.
constexpr int kValueRoom = 10;
constexpr int kValueLineRoom = 3;
constexpr int kLeaderWidth = 2;
// The values of a figure name its dimensions: one family.
constexpr int kValueFamily = 1;
// A further row lies one text height and a gap beyond the last; along a row a value slides
// by half a character.
constexpr int kRowStep = 60;
constexpr int kSlideStep = 25;
constexpr int kFurtherRows = 6;
constexpr int kSlides = 16;

// A further place of a value: its row (0 the rule's), its slide along the row, whether on the
// rule's side of the line.
struct FurtherPlace {
    int level, slide;
    bool ruleSide;
};

// The further places of a value `tw` wide whose rows begin `nearOff` off its line, in order:
// within the reach of a leader, a leader slanting by at most a text's width and a slant
// counting double; on the rule's row only over its dimension (`span` long). The same for
// every value of a width and span class: worked out once.
const std::vector<FurtherPlace>& furtherPlaces(int tw, int nearOff, int span) {
    struct Key {
        int tw, nearOff, span;
        bool operator==(const Key&) const = default;
    };
    thread_local std::vector<std::pair<Key, std::vector<FurtherPlace>>> cache;
    // Over its dimension on the rule's row: the slides whose text meets [mid - span/2, mid + span/2].
    const Key key{tw, nearOff, std::min(span, 2 * tw + 2 * kSlides * kSlideStep)};
    for (const auto& [k, places] : cache)
        if (k == key) return places;
    struct Costed {
        FurtherPlace place;
        double cost;
        std::size_t order;
    };
    std::vector<Costed> all;
    for (const bool rule : {true, false})
        for (int level = 0; level <= kFurtherRows; ++level)
            for (int j = -kSlides; j <= kSlides; ++j) {
                const int u0 = -tw / 2 + j * kSlideStep;   // from the dimension's middle
                if (level == 0 && (u0 + tw <= -key.span / 2 || u0 >= key.span - key.span / 2)) continue;
                const double du = std::max({0, u0, -(u0 + tw)});
                const double dv = nearOff + level * kRowStep;
                if (du > tw || !figure_geometry::withinLength(du, dv, kValueReach)) continue;
                all.push_back({{level, j, rule}, std::hypot(2 * du, dv) + (rule ? 0 : 0.5), all.size()});
            }
    // By cost, and of equal costs in the order made.
    std::sort(all.begin(), all.end(),
              [](const Costed& a, const Costed& b) { return a.cost < b.cost || (a.cost == b.cost && a.order < b.order); });
    std::vector<FurtherPlace> places;
    places.reserve(all.size());
    for (const Costed& c : all) places.push_back(c.place);
    cache.emplace_back(key, std::move(places));
    return cache.back().second;
}

// A value's places about its row's line: `tw` long, its near rows beginning `nearOff` off the
// line on the near side (above or left) and `farOff` on the far side, at `line`; upright at 90.
struct RowFrame {
    int tw, nearOff, farOff, line, angle;
    // The place on `side` (-1 near, +1 far) of the line beginning at u0 along the row, `level`
    // rows out (beyond the rule's row: on a leader).
    figure_geometry::Spot spot(int side, int u0, int level = 0) const {
        const int off = side < 0 ? -nearOff - level * kRowStep : farOff + level * kRowStep;
        return angle == 90 ? figure_geometry::Spot{{line + off, u0 + tw}, angle, level > 0}
                           : figure_geometry::Spot{{u0, line + off}, angle, level > 0};
    }
};

// The values of a fan keep this far apart, a little more than the room a value keeps off
// other texts.
constexpr int kFanGap = 14;
// A fan stands this far beyond the rule's rows of the rows on its line, so that its leaders
// slant steeply enough to pass the corners of the texts beside theirs.
constexpr int kFanDepth = 50;

}  // namespace

void BlockFigureDraft::raw(std::string line) {
    Record r;
    r.kind = Kind::Raw;
    r.text = std::move(line);
    records_.push_back(std::move(r));
}

void BlockFigureDraft::line(int x1, int y1, int x2, int y2, int type, int width) {
    Record r;
    r.kind = Kind::Line;
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2, r.type = type, r.width = width;
    r.row = openRow_;
    records_.push_back(std::move(r));
}

void BlockFigureDraft::text(int x, int y, int w, int h, std::string text, int angle) {
    Record r;
    r.kind = Kind::Text;
    r.text = std::move(text);
    r.x1 = x, r.y1 = y, r.size = w, r.type = h, r.angle = angle;
    records_.push_back(std::move(r));
}

void BlockFigureDraft::freeText(figure_geometry::FreeText text) {
    Record r;
    r.kind = Kind::Free;
    r.free = static_cast<int>(frees_.size());
    text.textRoom = kValueRoom;
    text.lineRoom = kValueLineRoom;
    frees_.push_back(std::move(text));
    records_.push_back(std::move(r));
}

void BlockFigureDraft::beginRow() { openRow_ = rows_++; }
void BlockFigureDraft::endRow() { openRow_ = -1; }

void BlockFigureDraft::value(int x, int y, int size, std::string text, bool upright, int line, int from, int to) {
    Record r;
    r.kind = Kind::Value;
    r.text = std::move(text);
    r.x1 = x, r.y1 = y, r.size = size, r.type = size, r.angle = upright ? 90 : 0;
    r.row = openRow_;
    r.line = line, r.from = from, r.to = to;
    records_.push_back(std::move(r));
}

figure_geometry::FreeText BlockFigureDraft::freeValue(const Record& v, const std::optional<figure_geometry::Spot>& packed,
                                                      const std::optional<std::array<double, 4>>& crossing, int reach,
                                                      const std::vector<Fan>& fans) const {
    namespace fg = figure_geometry;
    fg::FreeText t = fg::freeTextAt(v.x1, v.y1, v.size, v.text, v.angle);
    t.textRoom = kValueRoom;
    t.lineRoom = kValueLineRoom;
    t.family = kValueFamily;
    t.leaderWidth = kLeaderWidth;
    t.leaderReach = kValueReach;
    t.leaderOwnLinesOnly = true;
    t.mayTouchOwnLines = false;
    t.keepOff = views_;
    const bool up = v.angle == 90;
    t.names = {up ? fg::Segment{double(v.line), double(v.from), double(v.line), double(v.to)}
                  : fg::Segment{double(v.from), double(v.line), double(v.to), double(v.line)}};

    // Places in the row's frame: u along the row (x, or y when upright), the value taking
    // [u0, u0 + tw]; a side of the line (-1 above or left, +1 below or right) and a row on it
    // (0 the rule's, then further out).
    const RowFrame row{fg::textLength(v.text, v.size), static_cast<int>(std::trunc(0.4 * v.size)),
                       static_cast<int>(std::trunc(1.4 * v.size)), v.line, v.angle};
    const int tw = row.tw;
    const int ruleSide = (up ? v.x1 : v.y1) < v.line ? -1 : 1;
    const int ruleU0 = up ? v.y1 - tw : v.x1;
    // The rule's other forms: over its dimension (centred, from its start, to its end), beside
    // either end, on either side of the line.
    const int centre = up ? (v.from + v.to) / 2 + tw / 2 - tw : (v.from + v.to) / 2 - tw / 2;
    // In a row whose values overlap where the rule puts them, its packed place first: there it
    // leaves the others theirs.
    if (packed) {
        t.spots.push_back(*packed);
        t.mayStayAtWish = false;
    }
    if (reach > 0) t.leaderReach = reach;
    // Beyond another chain, its leader crosses that chain's lines (those lying wholly between
    // its row's line and the fan) and no other.
    if (crossing) {
        t.leaderOwnLinesOnly = false;
        t.barrier = [band = *crossing](const fg::Scene::Item& item) {
            for (const auto& [x, y] : item.stroke.points)
                if (x < band[0] || x > band[2] || y < band[1] || y > band[3]) return true;
            return item.stroke.points.empty();
        };
    }
    for (const int side : {ruleSide, -ruleSide})
        for (const int u0 : {ruleU0, centre, v.from, v.to - tw}) t.spots.push_back(row.spot(side, u0));
    // Then further rows on either side, or a spot along its row off its dimension, with a
    // leader from the dimension (made only for a value that none of those places takes).
    // A value of no fan keeps off the fans' stretches there, which their values need whole.
    const int mid = (v.from + v.to) / 2, span = v.to - v.from;
    std::vector<std::array<double, 4>> fanned;
    if (!packed || !packed->leader)
        for (const Fan& f : fans) fanned.push_back({f.l - kValueRoom, f.t - kValueRoom, f.r + kValueRoom, f.b + kValueRoom});
    for (const auto& f : fanned) t.keepOff.push_back(f);
    t.moreSpots = [row, ruleSide, mid, span, fanned, size = v.size, text = v.text](std::vector<fg::Spot>& out) {
        const auto& further = furtherPlaces(row.tw, row.nearOff, span);
        out.reserve(out.size() + further.size());
        for (const FurtherPlace& f : further) {
            const fg::Spot s = row.spot(f.ruleSide ? ruleSide : -ruleSide, mid - row.tw / 2 + f.slide * kSlideStep, f.level);
            if (!fanned.empty()) {
                double l, tp, r, b;
                fg::labelArea(s.at.x, s.at.y, size, size, text, s.angle).bounds(l, tp, r, b);
                if (std::any_of(fanned.begin(), fanned.end(),
                                [&](const auto& g) { return r > g[0] && l < g[2] && b > g[1] && tp < g[3]; }))
                    continue;
            }
            out.push_back(s);
        }
    };
    return t;
}

// Where a side's values that its row holds side by side overlap where the rule puts them,
// each stands in its row clear of the one before, as near its rule's place as that leaves it
// and never further along than the room: a value so placed that stays near its dimension (by
// half a label's reach) takes that place first.
void BlockFigureDraft::packInRow(const std::vector<Along>& side, int lo, int hi, Packing& out) const {
    const std::size_t n = side.size();
    bool overlap = false;
    for (std::size_t i = 1; i < n; ++i) overlap = overlap || side[i].u0 < side[i - 1].u0 + side[i - 1].tw + kFanGap;
    if (!overlap) return;
    std::vector<int> u(n);
    for (std::size_t i = 0; i < n; ++i) u[i] = std::max(side[i].u0, i == 0 ? lo : u[i - 1] + side[i - 1].tw + kFanGap);
    for (std::size_t i = n; i-- > 0;) u[i] = std::min(u[i], i + 1 == n ? hi - side[i].tw : u[i + 1] - kFanGap - side[i].tw);
    if (u.front() < lo) return;
    for (std::size_t i = 0; i < n; ++i) {
        const Along& a = side[i];
        const int d0 = std::min(a.from, a.to), d1 = std::max(a.from, a.to);
        if (std::max({0, d0 - (u[i] + a.tw), u[i] - d1}) > figure_geometry::kLabelReach / 2) continue;
        const Record& v = records_[a.record];
        const RowFrame frame{a.tw, static_cast<int>(std::trunc(0.4 * v.size)), static_cast<int>(std::trunc(1.4 * v.size)), a.line,
                             a.angle};
        out.spots[a.record] = frame.spot(a.side, u[i]);
    }
}

BlockFigureDraft::Packing BlockFigureDraft::packedPlaces() const {
    namespace fg = figure_geometry;
    Packing out;
    out.spots.resize(records_.size());
    out.crossing.resize(records_.size());
    out.reach.resize(records_.size());
    std::vector<Along> values;
    for (std::size_t k = 0; k < records_.size(); ++k) {
        const Record& v = records_[k];
        if (v.kind != Kind::Value || v.row < 0) continue;
        const bool up = v.angle == 90;
        const int tw = fg::textLength(v.text, v.size);
        values.push_back({k, v.row, v.line, v.angle, (up ? v.x1 : v.y1) < v.line ? -1 : 1, tw, v.size,
                          up ? v.y1 - tw : v.x1, (v.from + v.to) / 2, v.from, v.to});
    }
    const auto byMiddle = [](const Along& a, const Along& b) { return a.mid < b.mid; };
    // The figure's bounds along a row; the room along its line: the bounds, short of the rows
    // on the same line beside it (their dimensions and their values where the rule puts them).
    const auto bounds = [](const Along& a, int& lo, int& hi) {
        const bool up = a.angle == 90;
        lo = static_cast<int>(up ? kBlockFigureBounds.t : kBlockFigureBounds.l) + kFanGap;
        hi = static_cast<int>(up ? kBlockFigureBounds.b : kBlockFigureBounds.r) - kFanGap;
    };
    const auto room = [&](const Along& a, int& lo, int& hi) {
        bounds(a, lo, hi);
        for (const Along& o : values) {
            if (o.row == a.row || o.angle != a.angle || o.line != a.line) continue;
            if (o.from >= a.to) hi = std::min(hi, std::min(o.from, o.u0) - kFanGap);
            if (o.to <= a.from) lo = std::max(lo, std::max(o.to, o.u0 + o.tw) + kFanGap);
        }
    };
    for (int row = 0; row < rows_; ++row) {
        std::vector<Along> sides[2];   // above or left of the line, below or right
        for (const Along& a : values)
            if (a.row == row) sides[a.side < 0 ? 0 : 1].push_back(a);
        if (sides[0].empty() && sides[1].empty()) continue;
        for (auto& v : sides) std::stable_sort(v.begin(), v.end(), byMiddle);
        const Along& first = sides[0].empty() ? sides[1].front() : sides[0].front();
        const bool up = first.angle == 90;
        int a0 = std::min(first.from, first.to), a1 = a0, widest = 0;
        for (const auto& v : sides)
            for (const Along& a : v) a0 = std::min({a0, a.from, a.to}), a1 = std::max({a1, a.from, a.to}), widest = std::max(widest, a.tw);
        // Its rule's rows: along its dimensions and a value's width beyond either end.
        int lo, hi;
        room(first, lo, hi);
        lo = std::max(lo, a0 - widest), hi = std::min(hi, a1 + widest);
        // Whether a side's values fit its rule's row side by side.
        const auto fits = [&](const std::vector<Along>& v) {
            long long length = 0;
            for (const Along& a : v) length += a.tw + kFanGap;
            return length - kFanGap <= static_cast<long long>(hi) - lo;
        };
        if (fits(sides[0]) && fits(sides[1])) {
            for (const auto& v : sides) packInRow(v, lo, hi, out);
            continue;
        }
        // The row's view: the nearest across its line of those beside its dimensions.
        int outward = 0;
        double nearest = 1e300;
        for (const auto& b : views_) {
            const double l0 = up ? b[1] : b[0], l1 = up ? b[3] : b[2], near = up ? b[0] : b[1], far = up ? b[2] : b[3];
            if (l1 <= a0 || l0 >= a1) continue;
            if (far <= first.line && first.line - far < nearest) outward = 1, nearest = first.line - far;
            if (near >= first.line && near - first.line < nearest) outward = -1, nearest = near - first.line;
        }
        if (outward == 0) continue;
        const int in = outward < 0 ? 1 : 0;   // the side toward the view
        // Toward the view, in order, each that can stand over its own dimension clear of the one
        // before (as near its rule's place as that leaves it) stays in its row; the others, and
        // every value of the side away from the view, join the fan.
        std::vector<Along> fan = sides[1 - in];
        int next = lo;
        for (const Along& a : sides[in]) {
            const int d0 = std::min(a.from, a.to), d1 = std::max(a.from, a.to);
            const int u = std::max({a.u0, next, d0 - a.tw + 1});
            if (u > d1 - 1 || u + a.tw > hi) {
                fan.push_back(a);
                continue;
            }
            const Record& v = records_[a.record];
            const RowFrame frame{a.tw, static_cast<int>(std::trunc(0.4 * v.size)), static_cast<int>(std::trunc(1.4 * v.size)),
                                 a.line, a.angle};
            out.spots[a.record] = frame.spot(in == 0 ? -1 : 1, u);
            next = u + a.tw + kFanGap;
        }
        // The fan: beyond the rule's rows of the rows on its line, each value turned across the
        // line, side by side in the order of their dimensions, each near its own, inside the
        // figure's bounds.
        std::stable_sort(fan.begin(), fan.end(), byMiddle);
        int blo, bhi;
        bounds(first, blo, bhi);
        const int size = first.size, pitch = size + kFanGap;
        const int n = static_cast<int>(fan.size());
        const int width = n * pitch - kFanGap;
        if (n == 0 || width > bhi - blo) continue;
        // Each value as near over its own dimension as the ones before it leave it, and short of
        // the bounds by the ones after it: its leader slants no further than that needs.
        std::vector<int> at(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            const Along& a = fan[static_cast<std::size_t>(k)];
            const int wish = std::clamp(a.mid - size / 2, blo, bhi - size);
            at[static_cast<std::size_t>(k)] = k == 0 ? wish : std::max(wish, at[static_cast<std::size_t>(k - 1)] + pitch);
        }
        // Where they overrun the row's room at its end, they give back half of that toward its
        // start, so that the furthest of either end slants no more than the other.
        const int excess = std::max(0, at.back() + size - hi);
        const int end = std::min(bhi, hi + excess / 2);
        for (int k = n; k-- > 0;)
            at[static_cast<std::size_t>(k)] = std::min(at[static_cast<std::size_t>(k)], k + 1 == n ? end - size : at[static_cast<std::size_t>(k + 1)] - pitch);
        for (int k = 0; k < n; ++k)
            at[static_cast<std::size_t>(k)] = std::max(at[static_cast<std::size_t>(k)], k == 0 ? blo : at[static_cast<std::size_t>(k - 1)] + pitch);
        // Beyond the rule's rows of the rows on its line, and beyond every other chain on its
        // side along the fan's stretch (their lines and their values' rows) short of the next
        // view there.
        const int f0 = std::min(a0, at.front()), f1 = std::max(a1, at.back() + size);
        double open = 1e300;
        for (const auto& b : views_) {
            const double l0 = up ? b[1] : b[0], l1 = up ? b[3] : b[2], near = up ? b[0] : b[1], far = up ? b[2] : b[3];
            if (l1 <= f0 || l0 >= f1) continue;
            if (outward > 0 && near >= first.line) open = std::min(open, near - first.line);
            if (outward < 0 && far <= first.line) open = std::min(open, first.line - far);
        }
        int beyond = 0;
        for (const Along& o : values)
            if (o.row != row && o.angle == first.angle && (o.line - first.line) * outward > 0 && std::abs(o.line - first.line) < open &&
                std::max(o.from, o.to) > f0 && std::min(o.from, o.to) < f1)
                beyond = std::max(beyond, std::abs(o.line - first.line) + static_cast<int>(std::trunc(1.4 * o.size)));
        const int depth = std::max(static_cast<int>(std::trunc(1.4 * size)), beyond) + kFanGap + kFanDepth;
        int far = 0;
        for (int k = 0; k < n; ++k) {
            const Along& a = fan[static_cast<std::size_t>(k)];
            const int c0 = at[static_cast<std::size_t>(k)];   // its start along the row
            far = std::max(far, depth + a.tw);
            fg::Spot spot;
            spot.leader = true;
            if (!up) {
                spot.angle = 90;
                spot.at = {c0 + size, outward > 0 ? a.line + depth + a.tw : a.line - depth};
            } else {
                spot.angle = 0;
                spot.at = {outward > 0 ? a.line + depth : a.line - depth - a.tw, c0 + size};
            }
            out.spots[a.record] = spot;
            // Beyond another chain, or wider than its row's room, its leader as long as the
            // fan's distance from the line needs.
            if (beyond > 0 || width > hi - lo)
                out.reach[a.record] = std::min(kValueReach + depth, static_cast<int>(figure_geometry::kFanValueReach));
            if (beyond > 0) {
                const double n0 = first.line + outward * (beyond + kFanGap), n1 = first.line;
                const double across0 = std::min(n0, n1) - 1, across1 = std::max(n0, n1) + 1;
                out.crossing[a.record] = up ? std::array<double, 4>{across0, kBlockFigureBounds.t, across1, kBlockFigureBounds.b}
                                            : std::array<double, 4>{kBlockFigureBounds.l, across0, kBlockFigureBounds.r, across1};
            }
        }
        // The stretch the fan takes: free texts standing there go out beyond it.
        const double s0 = at.front() - kFanGap, s1 = at.back() + size + kFanGap;
        const double g0 = first.line + outward * depth, g1 = first.line + outward * (far + kFanGap);
        const double c0 = std::min(g0, g1), c1 = std::max(g0, g1);
        out.fans.push_back({up ? c0 : s0, up ? s0 : c0, up ? c1 : s1, up ? s1 : c1, up, outward});
    }
    return out;
}

void BlockFigureDraft::write(FigureList& fig) const {
    const Packing packing = packedPlaces();
    const auto& packed = packing.spots;
    // A free text (a view's title) where a fan of values stands goes out beyond it.
    std::vector<figure_geometry::FreeText> frees = frees_;
    for (figure_geometry::FreeText& t : frees)
        for (const Fan& f : packing.fans) {
            double l, tp, r, b;
            figure_geometry::labelArea(t.text).bounds(l, tp, r, b);
            if (r <= f.l || l >= f.r || b <= f.t || tp >= f.b) continue;
            const int d = static_cast<int>(std::ceil(f.up ? (f.outward > 0 ? f.r - l : r - f.l) : (f.outward > 0 ? f.b - tp : b - f.t)));
            const int dx = f.up ? f.outward * d : 0, dy = f.up ? 0 : f.outward * d;
            t.text.at.x += dx, t.text.at.y += dy;
            for (figure_geometry::Spot& s : t.spots) s.at.x += dx, s.at.y += dy;
        }
    int open = -1;
    for (const Record& r : records_) {
        if (r.row != open && r.kind != Kind::Raw && r.kind != Kind::Text && r.kind != Kind::Free) {
            if (open >= 0) fig.endGroup();
            if (r.row >= 0) fig.beginGroup();
            open = r.row;
        }
        switch (r.kind) {
        case Kind::Raw: fig.raw(r.text); break;
        case Kind::Line: fig.line(r.x1, r.y1, r.x2, r.y2, r.type, r.width); break;
        case Kind::Text: fig.text(r.x1, r.y1, r.size, r.type, r.text, r.angle); break;
        case Kind::Value: {
            const auto k = static_cast<std::size_t>(&r - records_.data());
            fig.freeText(freeValue(r, packed[k], packing.crossing[k], packing.reach[k], packing.fans));
            break;
        }
        case Kind::Free: fig.freeText(frees[static_cast<std::size_t>(r.free)]); break;
        }
    }
    if (open >= 0) fig.endGroup();
}

}  // namespace engine
