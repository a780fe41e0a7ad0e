#include "engine/output/block_figure_draft.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "figure_geometry/geometry.h"
#include "figure_geometry/scene.h"

namespace engine {

namespace {

using figure_geometry::LabelArea;
using figure_geometry::Scene;
using figure_geometry::Stroke;

constexpr double kDraftPi = 3.141592653589793;
// What a value keeps off: other texts by two fifths of a blank of the chains' size (so that
// "0.500" and "3.200" never read as "0.5003.200"), lines by a little more than their pens.
constexpr int kValueRoom = 10;
constexpr int kValueLineRoom = 3;
// A further row lies one text height and a gap beyond the last; along a row a value slides
// by half a character.
constexpr int kRowStep = 60;
constexpr int kSlideStep = 25;
constexpr int kFurtherRows = 6;
constexpr int kSlides = 16;
// How often the crowded values are placed again in another order.
constexpr int kPlacingRounds = 4;
// A leader stops short of its text, and meets it no nearer than kLeaderInset to its ends.
constexpr int kLeaderGap = 3;
constexpr int kLeaderInset = 5;
constexpr int kLeaderWidth = 2;
// The inside of the sheet's frame.
constexpr int kFrameLeft = 100, kFrameRight = 4000, kFrameTop = 300, kFrameBottom = 6000;

// A segment as a thin area along it, to ask the scene what it passes.
LabelArea alongSegment(double ax, double ay, double bx, double by) {
    const double length = std::hypot(bx - ax, by - ay);
    const double angle = std::atan2(-(by - ay), bx - ax) * 180 / kDraftPi;
    return {ax, ay, angle, 0, -0.5, length, 0.5};
}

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

void BlockFigureDraft::place() {
    // The figure's lines and fixed texts, then the values: one scene, which goes back to what
    // stood before the values (truncate) as the placing needs.
    figure_geometry::LentScene lent;
    Scene& scene = *lent;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Record& r = records_[i];
        if (r.kind == Kind::Line) {
            figure_geometry::LineRecord l;
            l.a = {r.x1, r.y1}, l.b = {r.x2, r.y2}, l.type = r.type, l.width = r.width;
            scene.addRecord(l, static_cast<int>(i));
        } else if (r.kind == Kind::Text) {
            scene.addText(figure_geometry::labelArea(r.x1, r.y1, r.size, r.type, r.text, r.angle), static_cast<int>(i));
        }
    }
    const std::size_t fixedItems = scene.items().size();
    auto areaOf = [&](const Record& v) {
        return figure_geometry::labelArea(v.x1, v.y1, v.size, v.size, v.text, v.angle);
    };
    auto clearIn = [&](const LabelArea& a, std::size_t i) {
        const int row = records_[i].row;
        double l, t, r, b;
        a.bounds(l, t, r, b);
        if (l < kFrameLeft || r > kFrameRight || t < kFrameTop || b > kFrameBottom) return false;
        if (scene.meets(a, kValueRoom,
                        [&](const Scene::Item& item) { return !item.text || item.owner == static_cast<int>(i); }))
            return false;
        return !scene.meets(a, kValueLineRoom, [&](const Scene::Item& item) {
            return item.text ||
                   (row >= 0 && item.owner >= 0 && records_[static_cast<std::size_t>(item.owner)].row == row);
        });
    };

    // The values that stand clear where the rule puts them, with every other value there too,
    // stay; the others are placed after them, in their order.
    std::vector<LabelArea> areas(records_.size());
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (records_[i].kind == Kind::Value) scene.addText(areas[i] = areaOf(records_[i]), static_cast<int>(i));
    std::vector<std::size_t> crowded;
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (records_[i].kind == Kind::Value && !clearIn(areas[i], i)) crowded.push_back(i);
    // Mostly every value stands clear where the rule puts it.
    if (crowded.empty()) return;
    // The values that stay.
    scene.truncate(fixedItems);
    for (std::size_t i = 0, c = 0; i < records_.size(); ++i) {
        if (records_[i].kind != Kind::Value) continue;
        if (c < crowded.size() && crowded[c] == i)
            ++c;
        else
            scene.addText(areas[i], static_cast<int>(i));
    }

    // Places the crowded values in `order`; returns those that found no spot (they stay at
    // the rule's place).
    auto placeCrowded = [&](const std::vector<std::size_t>& order) {
        std::vector<std::size_t> failed;
        for (std::size_t c = 0; c < order.size(); ++c) {
            const std::size_t i = order[c];
            Record& v = records_[i];
            const int row = v.row;
            auto ownLine = [&](const Scene::Item& item) {
                return row >= 0 && item.owner >= 0 && !item.text &&
                       records_[static_cast<std::size_t>(item.owner)].row == row;
            };
            auto areaAt = [&](int x, int y) {
                return figure_geometry::labelArea(x, y, v.size, v.size, v.text, v.angle);
            };
            auto clear = [&](const LabelArea& a) { return clearIn(a, i); };
            auto settle = [&](const LabelArea& a) { scene.addText(a, static_cast<int>(i)); };
            if (clear(areaAt(v.x1, v.y1))) {
                settle(areaAt(v.x1, v.y1));
                continue;
            }

            // Places in the row's frame: u along the row (x, or y when upright), the value taking
            // [u0, u0 + tw]; a side of the line (-1 above or left, +1 below or right) and a row
            // on it (0 the rule's, then further out).
            const bool up = v.angle == 90;
            const int tw = figure_geometry::textLength(v.text, v.size);
            const int nearOff = static_cast<int>(std::trunc(0.4 * v.size)),
                      farOff = static_cast<int>(std::trunc(1.4 * v.size));
            const int ruleSide = (up ? v.x1 : v.y1) < v.line ? -1 : 1;
            const int ruleU0 = up ? v.y1 - tw : v.x1;
            const int mid = (v.from + v.to) / 2;
            auto offsetOf = [&](int side, int level) {
                return side < 0 ? -nearOff - level * kRowStep : farOff + level * kRowStep;
            };
            auto anchorOf = [&](int side, int level, int u0, int& x, int& y) {
                const int off = offsetOf(side, level);
                if (up)
                    x = v.line + off, y = u0 + tw;
                else
                    x = u0, y = v.line + off;
            };
            struct Spot {
                int side, level, u0;
                bool leader;
                double cost;
            };
            std::vector<Spot> spots;
            const int centre = up ? (v.from + v.to) / 2 + tw / 2 - tw : (v.from + v.to) / 2 - tw / 2;
            for (const int side : {ruleSide, -ruleSide})
                for (const int u0 : {ruleU0, centre, v.from, v.to - tw}) spots.push_back({side, 0, u0, false, 0});
            std::vector<Spot> further;
            for (const int side : {ruleSide, -ruleSide})
                for (int level = 0; level <= kFurtherRows; ++level)
                    for (int j = -kSlides; j <= kSlides; ++j) {
                        const int u0 = mid - tw / 2 + j * kSlideStep;
                        // On the rule's row a value stays over its dimension; off it, it takes a leader.
                        if (level == 0 && (u0 + tw <= v.from || u0 >= v.to)) continue;
                        // A leader slants by at most a text's width; a slant counts double.
                        const double du = std::max({0, u0 - mid, mid - (u0 + tw)});
                        const double dv = nearOff + level * kRowStep;
                        if (du > tw || !figure_geometry::withinLength(du, dv, kValueReach)) continue;
                        const double cost = std::hypot(2 * du, dv) + (side == ruleSide ? 0 : 0.5);
                        further.push_back({side, level, u0, level > 0, cost});
                    }
            std::stable_sort(further.begin(), further.end(),
                             [](const Spot& a, const Spot& b) { return a.cost < b.cost; });
            spots.insert(spots.end(), further.begin(), further.end());

            // A spot across the path of a leader that a later crowded value of the row may need
            // (from the middle of its dimension, on the same side) is taken only where no other is.
            auto blocksLater = [&](const Spot& s) {
                for (std::size_t k = c + 1; k < order.size(); ++k) {
                    const Record& w = records_[order[k]];
                    if (w.row != row || row < 0) continue;
                    const int wm = (w.from + w.to) / 2;
                    if (wm > s.u0 - kValueRoom && wm < s.u0 + tw + kValueRoom) return true;
                }
                return false;
            };

            struct Leader {
                int x1, y1, x2, y2;
            };
            auto leaderOf = [&](const Spot& s) {
                const int off = offsetOf(s.side, s.level);
                const int across = s.side < 0 ? v.line + off + kLeaderGap : v.line + off - v.size - kLeaderGap;
                const int along = std::clamp(mid, s.u0 + kLeaderInset, s.u0 + tw - kLeaderInset);
                return up ? Leader{v.line, mid, across, along} : Leader{mid, v.line, along, across};
            };
            // 0: clear and off the paths of later leaders; 2: across such a path.
            bool found = false;
            Spot chosen{};
            int chosenGrade = 3;
            for (const Spot& s : spots) {
                int x, y;
                anchorOf(s.side, s.level, s.u0, x, y);
                if (!clear(areaAt(x, y))) continue;
                int grade = blocksLater(s) ? 2 : 0;
                if (s.leader) {
                    const Leader l = leaderOf(s);
                    const LabelArea along = alongSegment(l.x1, l.y1, l.x2, l.y2);
                    if (scene.meets(along, kValueLineRoom, [](const Scene::Item& item) { return !item.text; }))
                        continue;
                    // No leader crosses another row's line or a view's (a value inside a view).
                    if (scene.meets(along, 0, [&](const Scene::Item& item) { return item.text || ownLine(item); }))
                        continue;
                }
                if (grade < chosenGrade) chosen = s, chosenGrade = grade, found = true;
                if (grade == 0) break;
            }
            if (!found) {
                settle(areaAt(v.x1, v.y1));
                failed.push_back(i);
                continue;
            }
            anchorOf(chosen.side, chosen.level, chosen.u0, v.x1, v.y1);
            settle(areaAt(v.x1, v.y1));
            if (chosen.leader) {
                const Leader l = leaderOf(chosen);
                v.hasLeader = true;
                v.lx1 = l.x1, v.ly1 = l.y1, v.lx2 = l.x2, v.ly2 = l.y2;
                scene.addStroke(Stroke{Stroke::Line,
                                       {{l.x1, l.y1}, {l.x2, l.y2}},
                                       false,
                                       false,
                                       figure_geometry::halfPen(kLeaderWidth)},
                                -1);
            }
        }
        return failed;
    };

    // Where a value finds no spot, the round is done again with the values that found none
    // placed first (a crowded row's values take the spots in another order), a few times;
    // the round that leaves the fewest at the rule's place is kept.
    const std::size_t staying = scene.items().size();
    const std::vector<Record> atTheRule = records_;
    std::vector<Record> best;
    std::size_t fewest = crowded.size() + 1;
    std::vector<std::size_t> order = crowded;
    for (int round = 0; round < kPlacingRounds && !crowded.empty(); ++round) {
        if (round > 0) records_ = atTheRule, scene.truncate(staying);
        const std::vector<std::size_t> failed = placeCrowded(order);
        if (failed.size() < fewest) fewest = failed.size(), best = records_;
        if (failed.empty()) break;
        std::vector<std::size_t> next = failed;
        for (const std::size_t i : order)
            if (std::find(failed.begin(), failed.end(), i) == failed.end()) next.push_back(i);
        order = std::move(next);
    }
    if (!best.empty()) records_ = std::move(best);
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Record& r = records_[i];
        if (r.kind != Kind::Value) continue;
        moved_ += r.x1 != atTheRule[i].x1 || r.y1 != atTheRule[i].y1;
        leaders_ += r.hasLeader;
    }
}

void BlockFigureDraft::write(FigureList& fig) const {
    for (const Record& r : records_) {
        switch (r.kind) {
        case Kind::Raw: fig.raw(r.text); break;
        case Kind::Line: fig.line(r.x1, r.y1, r.x2, r.y2, r.type, r.width); break;
        case Kind::Text:
        case Kind::Value:
            fig.text(r.x1, r.y1, r.size, r.type, r.text, r.angle);
            if (r.hasLeader) fig.line(r.lx1, r.ly1, r.lx2, r.ly2, 0, kLeaderWidth);
            break;
        }
    }
}

}  // namespace engine
