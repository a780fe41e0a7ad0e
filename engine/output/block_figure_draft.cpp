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

figure_geometry::FreeText BlockFigureDraft::freeValue(const Record& v) const {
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
    for (const int side : {ruleSide, -ruleSide})
        for (const int u0 : {ruleU0, centre, v.from, v.to - tw}) t.spots.push_back(row.spot(side, u0));
    // Then further rows on either side, or a spot along its row off its dimension, with a
    // leader from the dimension (made only for a value that none of those places takes).
    const int mid = (v.from + v.to) / 2, span = v.to - v.from;
    t.moreSpots = [row, ruleSide, mid, span](std::vector<fg::Spot>& out) {
        const auto& further = furtherPlaces(row.tw, row.nearOff, span);
        out.reserve(out.size() + further.size());
        for (const FurtherPlace& f : further)
            out.push_back(row.spot(f.ruleSide ? ruleSide : -ruleSide, mid - row.tw / 2 + f.slide * kSlideStep, f.level));
    };
    return t;
}

void BlockFigureDraft::write(FigureList& fig) const {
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
        case Kind::Value: fig.freeText(freeValue(r)); break;
        case Kind::Free: fig.freeText(frees_[static_cast<std::size_t>(r.free)]); break;
        }
    }
    if (open >= 0) fig.endGroup();
}

}  // namespace engine
