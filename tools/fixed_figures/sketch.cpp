// The drawing kit of the fixed figures: records of the figure format.
#include "tools/fixed_figures/sketch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "figure_geometry/geometry.h"

namespace tools {

namespace {

// The number of values picks the call, so it must agree with the %d fields of `format`, which the
// compiler cannot check here. With a count other than 4, 6 or 7 the format itself is returned with
// its % fields unfilled. A number wider than four characters widens its field and is not cut.
std::string sketchRecord(const char* format, std::initializer_list<int> values) {
    char buffer[160];
    const int* v = values.begin();
    switch (values.size()) {
    case 4: std::snprintf(buffer, sizeof buffer, format, v[0], v[1], v[2], v[3]); break;
    case 6: std::snprintf(buffer, sizeof buffer, format, v[0], v[1], v[2], v[3], v[4], v[5]); break;
    case 7: std::snprintf(buffer, sizeof buffer, format, v[0], v[1], v[2], v[3], v[4], v[5], v[6]); break;
    default: std::snprintf(buffer, sizeof buffer, "%s", format); break;
    }
    return buffer;
}

}  // namespace

// Only the lowest point is kept, since y grows downwards and lines() needs nothing but the height;
// the width plays no part. A drawing method that writes its record directly has to call this
// itself.
void Sketch::grow(Pt p) { maxY_ = std::max(maxY_, p.y); }

void Sketch::line(Pt a, Pt b, int type, int width) {
    record(sketchRecord("L %4d %4d %4d %4d", {a.x, a.y, b.x, b.y}) + " " + std::to_string(type) + " " +
        std::to_string(width));
    grow(a);
    grow(b);
}

// Each inner point ends one line and starts the next. Fewer than two points draw nothing.
void Sketch::polyline(const std::vector<Pt>& points, int type, int width) {
    for (std::size_t i = 1; i < points.size(); ++i) line(points[i - 1], points[i], type, width);
}

// The first line announces the number of vertices, and one continuation line per vertex must
// follow it. Without a fill the flag is 0 but a colour is still written, so the fields after it
// keep their places.
void Sketch::polygon(const std::vector<Pt>& points, const char* fill, int width) {
    record("D " + std::to_string(points.size()) + "  0  " + std::to_string(width) + "  0x000000 " +
        (fill ? "1  " : "0  ") + (fill ? fill : shade::kWhite) + " 1");
    for (Pt p : points) {
        more(std::to_string(p.x) + " " + std::to_string(p.y));
        grow(p);
    }
}

void Sketch::hatch(const std::vector<Pt>& convex, int spacing, bool rising) {
    // Fewer than three points enclose no area, and with a spacing of 0 the loop over c would never
    // advance.
    if (convex.size() < 3 || spacing <= 0) return;
    // Lines x + y = c (falling) or x - y = c (rising on the sheet, whose y grows downwards).
    auto key = [rising](double x, double y) { return rising ? x + y : x - y; };
    double lo = 1e18, hi = -1e18;
    for (Pt p : convex) {
        lo = std::min(lo, key(p.x, p.y));
        hi = std::max(hi, key(p.x, p.y));
    }
    // Starts at the first multiple of the spacing strictly above lo: lo = 1234 with spacing 70
    // gives 17 · 70 + 70 = 1260. Lines that would only touch the outermost corners are left out,
    // and because the multiples count from 0, the hatching of adjoining areas runs on in line.
    for (double c = std::floor(lo / spacing) * spacing + spacing; c < hi; c += spacing) {
        // Intersections of the line with the polygon's edges.
        std::vector<std::pair<double, double>> hits;
        for (std::size_t i = 0; i < convex.size(); ++i) {
            const Pt a = convex[i], b = convex[(i + 1) % convex.size()];
            const double ka = key(a.x, a.y) - c, kb = key(b.x, b.y) - c;
            // An end exactly on the line counts as the non-negative side, so a corner where the
            // outline crosses the line gives one hit, not two. For a crossing edge with ka = -30
            // and kb = 10, t is 0.75, three quarters of the way from a to b.
            if ((ka < 0) == (kb < 0) || ka == kb) continue;
            const double t = ka / (ka - kb);
            hits.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
        if (hits.size() < 2) continue;
        // Sorted by x, then y, so the stroke runs from the leftmost hit to the rightmost. With a
        // convex outline these two bound the whole stretch inside it.
        std::sort(hits.begin(), hits.end());
        const auto& p = hits.front();
        const auto& q = hits.back();
        hatchStroke({static_cast<int>(std::lround(p.first)), static_cast<int>(std::lround(p.second))},
                    {static_cast<int>(std::lround(q.first)), static_cast<int>(std::lround(q.second))}, " 0 0 0x707070");
    }
}

int Sketch::textWidth(std::string_view utf8, int size) { return figure_geometry::textLength(utf8, size); }

void Sketch::text(Pt at, std::string_view utf8, int size) {
    record(sketchRecord("K %4d %4d %4d %4d", {at.x, at.y, size, size}) + "    0 2");
    more(std::string(utf8));
    grow(at);
    // The box it takes as the viewer draws it.
    Record& r = records_.back();
    // An empty text or one of spaces alone is written but is no label, so it opens no gap in the
    // hatching.
    r.label = utf8.find_first_not_of(' ') != std::string_view::npos;
    double l, t, rr, b;
    figure_geometry::labelArea(at.x, at.y, size, size, utf8, 0).bounds(l, t, rr, b);
    r.left = l, r.top = t, r.right = rr, r.bottom = b;
}

void Sketch::textCentred(Pt at, std::string_view utf8, int size) {
    text({at.x - textWidth(utf8, size) / 2, at.y}, utf8, size);
}

void Sketch::textRight(Pt at, std::string_view utf8, int size) { text({at.x - textWidth(utf8, size), at.y}, utf8, size); }

void Sketch::arrow(Pt from, Pt to) {
    record(sketchRecord("Y %4d %4d %4d %4d", {from.x, from.y, to.x, to.y}) + "   36   18 1");
    grow(from);
    grow(to);
}

// Differs from arrow() in the last field, 2 for heads at both ends instead of 1.
void Sketch::arrows(Pt a, Pt b) {
    record(sketchRecord("Y %4d %4d %4d %4d", {a.x, a.y, b.x, b.y}) + "   30   14 2");
    grow(a);
    grow(b);
}

void Sketch::angle(Pt a, Pt vertex, Pt b) {
    record(sketchRecord("P %4d %4d %4d %4d %4d %4d", {a.x, a.y, vertex.x, vertex.y, b.x, b.y}) + "  0");
}

void Sketch::circle(Pt centre, int radius, bool filled) {
    record("A " + std::to_string(centre.x) + " " + std::to_string(centre.y) + " " + std::to_string(radius) + (filled ? " 2" : " 0"));
    grow({centre.x, centre.y + radius});
}

void Sketch::dimV(int x, int y1, int y2, std::string_view label, bool labelLeft, Pt shift) {
    // Opened before the first record, so that extension marks, arrow and label share one group;
    // inside a caller's Own they take the caller's group.
    const Own mine(*this);
    thin({x - 25, y1}, {x + 25, y1});
    thin({x - 25, y2}, {x + 25, y2});
    arrows({x, y1}, {x, y2});
    // Text hangs from its lower left corner, so half the label size is added to centre it: from
    // 400 to 1000 the middle is 700 and the text's lower edge 730.
    const int mid = (y1 + y2) / 2 + kLabel / 2 + shift.y;
    if (labelLeft) textRight({x - 20 + shift.x, mid}, label);
    else text({x + 20 + shift.x, mid}, label);
}

void Sketch::dimH(int y, int x1, int x2, std::string_view label, bool labelAbove, Pt shift) {
    const Own mine(*this);
    thin({x1, y - 25}, {x1, y + 25});
    thin({x2, y - 25}, {x2, y + 25});
    arrows({x1, y}, {x2, y});
    // Above the line the text's lower edge is 15 units clear of it; below, kLabel is added so that
    // its upper edge is 15 clear.
    textCentred({(x1 + x2) / 2 + shift.x, (labelAbove ? y - 15 : y + kLabel + 15) + shift.y}, label);
}

void Sketch::ground(int x1, int x2, int y) {
    line({x1, y}, {x2, y}, 0, 3);
    // Each stroke falls to the left from the surface, and one that would start beyond x2 is not
    // drawn: from 0 to 200 they start at x = 60, 120 and 180. As hatch strokes they give way to
    // labels.
    for (int x = x1 + 20; x + 40 <= x2; x += 60) hatchStroke({x + 40, y}, {x, y + 40}, " 0 1");
    grow({x1, y + 40});
}

void Sketch::waterLevel(int x1, int x2, int y, int markX, std::string_view label) {
    const Own mine(*this);
    // Written directly because line() has no field for a colour.
    record(sketchRecord("L %4d %4d %4d %4d", {x1, y, x2, y}) + " 0 1 0xC06000");
    polygon({{markX - 22, y - 38}, {markX + 22, y - 38}, {markX, y}}, nullptr, 1);
    thin({markX - 14, y + 14}, {markX + 14, y + 14});
    if (!label.empty()) text({markX + 35, y - 12}, label, kNote);
    grow({x2, y});
}

void Sketch::mound(int baseY, int crestY, int baseLeft, int crestLeft, int crestRight, int baseRight) {
    const std::vector<Pt> outline{{baseLeft, baseY}, {crestLeft, crestY}, {crestRight, crestY}, {baseRight, baseY}};
    // The fill is recorded before its hatching, so that drawing in file order leaves the strokes
    // on top.
    polygon(outline, shade::kMound, 1);
    hatch(outline, 70, true);
}

void Sketch::wall(int left, int top, int right, int bottom) {
    polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, shade::kWhite, 3);
}

void Sketch::absorber(const std::vector<Pt>& convex, const std::vector<Pt>& keepClear) {
    polygon(convex, shade::kBlocks, 1);
    int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
    for (Pt p : convex) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // A circle wherever it lies wholly inside the outline.
    auto inside = [&convex](double x, double y, double margin) {
        // cross is the signed distance of the point from the edge's line. The point is inside when
        // all edges have it on the same side, whichever way round the outline is given, and at
        // least `margin` away. Edges of no length are skipped, as they have no direction to divide
        // by.
        double sign = 0;
        for (std::size_t i = 0; i < convex.size(); ++i) {
            const Pt a = convex[i], b = convex[(i + 1) % convex.size()];
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            if (len <= 0) continue;
            const double cross = ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / len;
            if (std::fabs(cross) < margin) return false;
            const double s = cross > 0 ? 1 : -1;
            if (sign == 0) sign = s;
            else if (s != sign) return false;
        }
        return true;
    };
    // Within 40 of the area kept clear (a convex outline) is near it.
    double area = 0;
    // Twice the signed area: its sign tells which way round the outline runs, and so which sign of
    // cross means inside for near().
    for (std::size_t i = 0; i < keepClear.size(); ++i) {
        const Pt a = keepClear[i], b = keepClear[(i + 1) % keepClear.size()];
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    const double inward = area > 0 ? 1 : -1;
    auto near = [&keepClear, inward](double x, double y) {
        if (keepClear.size() < 3) return false;
        for (std::size_t i = 0; i < keepClear.size(); ++i) {
            const Pt a = keepClear[i], b = keepClear[(i + 1) % keepClear.size()];
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            if (len <= 0) continue;
            const double cross = ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / len;
            // More than 40 outside a single edge is enough to be clear. The circles have radius
            // 32, so one that passes does not reach into the area.
            if (cross * inward < -40) return false;
        }
        return true;
    };
    int row = 0;
    // Odd rows are shifted by half the 80 step: with minX = 100 the centres are at 145, 225, ...
    // and then 185, 265, ... Radius 32 leaves 16 between neighbours in a row, and the margin of 40
    // leaves 8 to the outline.
    for (int y = minY + 45; y < maxY; y += 75, ++row)
        for (int x = minX + 45 + (row % 2) * 40; x < maxX; x += 80)
            if (inside(x, y, 40) && !near(x, y)) {
                circle({x, y}, 32);
                // Marks the circle just recorded, so that output() can drop it under a label; b.x
                // must repeat the radius drawn.
                Record& r = records_.back();
                r.pattern = true;
                r.a = {x, y};
                r.b = {32, 0};
            }
}

void Sketch::absorberEdge(const std::vector<Pt>& convex) {
    for (std::size_t i = 0; i < convex.size(); ++i) line(convex[i], convex[(i + 1) % convex.size()], 1, 1);
}

void Sketch::hatchStroke(Pt a, Pt b, std::string tail) {
    record(sketchRecord("L %4d %4d %4d %4d", {a.x, a.y, b.x, b.y}) + tail);
    // The ends and the tail are kept beside the finished line because output() writes the line
    // anew for each part left between labels.
    Record& r = records_.back();
    r.hatch = true;
    r.a = a;
    r.b = b;
    r.tail = std::move(tail);
    grow(a);
    grow(b);
}

std::vector<Sketch::Record> Sketch::output() const {
    // Hatching keeps this far from a label.
    constexpr double kClear = 12;
    // All labels are gathered before any record is handled, so a label drawn after the hatching
    // still clears it.
    std::vector<const Record*> labels;
    for (const Record& r : records_)
        if (r.label) labels.push_back(&r);
    std::vector<Record> out;
    for (const Record& r : records_) {
        if (r.pattern) {
            // A circle of a pattern is left out where a label stands.
            bool clear = true;
            for (const Record* l : labels) {
                // The point of the widened box nearest to the centre. With a label's left edge at
                // 500 the box starts at 488: a circle level with it at x = 460 is 28 away and is
                // dropped, one at 450 is 38 away and stays.
                const double nx = std::clamp<double>(r.a.x, l->left - kClear, l->right + kClear);
                const double ny = std::clamp<double>(r.a.y, l->top - kClear, l->bottom + kClear);
                clear = clear && std::hypot(nx - r.a.x, ny - r.a.y) > r.b.x;
            }
            if (clear) out.push_back(r);
            continue;
        }
        if (!r.hatch) {
            out.push_back(r);
            continue;
        }
        // The parts of the stroke (0..1) inside a label's box, by clipping to each box.
        const double dx = r.b.x - r.a.x, dy = r.b.y - r.a.y;
        std::vector<std::pair<double, double>> cut;
        for (const Record* l : labels) {
            double t0, t1;
            if (figure_geometry::clipToBox(r.a.x, r.a.y, r.b.x, r.b.y, l->left - kClear, l->top - kClear,
                                           l->right + kClear, l->bottom + kClear, t0, t1))
                cut.push_back({t0, t1});
        }
        // Ordered by start, so that one pass over the cuts finds the gaps even where boxes
        // overlap.
        std::sort(cut.begin(), cut.end());
        double from = 0;
        auto piece = [&](double u, double v) {
            // Stubs under 10 units are not drawn. Strokes that no label touches pass through here
            // as well, so very short ones in a corner of an area vanish too.
            if ((v - u) * std::hypot(dx, dy) < 10) return;
            Record part = r;
            part.a = {static_cast<int>(std::lround(r.a.x + u * dx)), static_cast<int>(std::lround(r.a.y + u * dy))};
            part.b = {static_cast<int>(std::lround(r.a.x + v * dx)), static_cast<int>(std::lround(r.a.y + v * dy))};
            part.lines = {sketchRecord("L %4d %4d %4d %4d", {part.a.x, part.a.y, part.b.x, part.b.y}) + r.tail};
            out.push_back(std::move(part));
        };
        // `from` is the end of the stretch dealt with so far. Cuts (0.2, 0.5) and (0.4, 0.6) leave
        // the pieces 0 to 0.2 and 0.6 to 1; max() keeps a box lying within another from moving it
        // back.
        for (const auto& [u, v] : cut) {
            if (u > from) piece(from, u);
            from = std::max(from, v);
        }
        if (from < 1) piece(from, 1);
    }
    return out;
}

std::vector<std::string> Sketch::lines() const {
    std::vector<std::string> out;
    out.push_back(name_);
    // Rounded up with at least 100 units to spare: a lowest point of 1200 gives 13, that is 1300
    // units, and 1201 gives 14.
    out.push_back("46  " + std::to_string((maxY_ + 199) / 100));
    for (const Record& r : output()) out.insert(out.end(), r.lines.begin(), r.lines.end());
    out.push_back("$E");
    return out;
}

// Goes through output() like lines(), because cutting and dropping change the number of records.
// There is one entry per record, not per line: a text or polygon with its continuation lines
// counts once.
std::vector<int> Sketch::recordGroups() const {
    std::vector<int> out;
    for (const Record& r : output()) out.push_back(r.group);
    return out;
}

}  // namespace tools
