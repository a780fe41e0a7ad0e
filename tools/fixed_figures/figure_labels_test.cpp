// The labels of the fixed figures as the viewer draws them: each inside its figure, clear of
// every line, arrow, mark and hatching except its own (the leader or arrow drawn with it),
// and clear of the other labels; their subscripts lowered whole; and the earth pressure on
// the wall of the back-fill figures in the sense that the pages' formulas give it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/fixed_figures/fixed_figures.h"
#include "viewer/figure.h"
#include "viewer/layout.h"
#include "viewer/text.h"

namespace tools {
namespace {

using viewer::SheetGeometry;

struct Box {
    double l = 0, t = 0, r = 0, b = 0;
};

struct Seg {
    double ax, ay, bx, by;
};

// Drawing units per millimetre: every fixed figure is drawn at the common scale (the figure
// width fills the text width).
constexpr double kUnitsPerMm = SheetGeometry::kFigureWidthUnits / SheetGeometry::kTextWidth;

// Half the pen of a width code as the viewer paints it (0.05, 0.13, 0.2, 0.4, 0.5 mm).
double halfPen(int code) {
    static const double mm[] = {0.05, 0.13, 0.2, 0.4, 0.5};
    const double w = code >= 0 && code <= 4 ? mm[code] : std::clamp(0.12 * code, 0.05, 1.0);
    return w * kUnitsPerMm / 2;
}

// The box a label takes: its cells (half its height each) from its lower left corner, one
// height high; a lowered character reaches below the line by its shift, a raised one above.
Box labelBox(const viewer::TextRecord& t) {
    const auto cells = viewer::figureTextCells(t.text);
    const double width = viewer::cellCount(cells) * t.w / 2.0;
    bool sub = false, super = false;
    for (const auto& c : cells) {
        sub = sub || c.shift == viewer::Shift::Sub;
        super = super || c.shift == viewer::Shift::Super;
    }
    return {double(t.at.x), t.at.y - t.h - (super ? 0.12 * t.h : 0.0), t.at.x + width, t.at.y + (sub ? 0.15 * t.h : 0.0)};
}

Box grown(Box b, double by) { return {b.l - by, b.t - by, b.r + by, b.b + by}; }

// Whether the segment passes through the inside of the box (Liang-Barsky).
bool crosses(const Seg& s, const Box& b) {
    double t0 = 0, t1 = 1;
    const double dx = s.bx - s.ax, dy = s.by - s.ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.ax - b.l, b.r - s.ax, s.ay - b.t, b.b - s.ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 >= t1) return false;
    }
    return true;
}

bool overlaps(const Box& a, const Box& b) { return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b; }

// The outline of a closed shape crosses the box, or the shape holds the box's centre.
bool shapeCrosses(const std::vector<std::pair<double, double>>& pts, const Box& b, bool filled) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const auto& p = pts[i];
        const auto& q = pts[(i + 1) % pts.size()];
        if (crosses({p.first, p.second, q.first, q.second}, b)) return true;
    }
    if (!filled) return false;
    const double cx = (b.l + b.r) / 2, cy = (b.t + b.b) / 2;
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const auto& p = pts[i];
        const auto& q = pts[j];
        if ((p.second > cy) != (q.second > cy) && cx < (q.first - p.first) * (cy - p.second) / (q.second - p.second) + p.first)
            in = !in;
    }
    return in;
}

std::vector<std::pair<double, double>> arrowHead(viewer::Point tip, viewer::Point from, int length, int width) {
    const double dx = tip.x - from.x, dy = tip.y - from.y, len = std::hypot(dx, dy);
    if (len <= 0) return {};
    const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    const double bx = tip.x - ux * length, by = tip.y - uy * length;
    return {{double(tip.x), double(tip.y)}, {bx + nx * width / 2, by + ny * width / 2}, {bx - nx * width / 2, by - ny * width / 2}};
}

// What of a record (not a label) crosses the box: empty when nothing does.
std::string crossing(const viewer::FigureRecord& rec, const Box& box) {
    if (auto l = std::get_if<viewer::LineRecord>(&rec)) {
        if (crosses({double(l->a.x), double(l->a.y), double(l->b.x), double(l->b.y)}, grown(box, halfPen(l->width))))
            return l->colour == viewer::Colour{0x70, 0x70, 0x70} ? "a hatch line" : "a line";
    } else if (auto d = std::get_if<viewer::PolygonRecord>(&rec)) {
        std::vector<std::pair<double, double>> pts;
        for (auto p : d->points) pts.push_back({double(p.x), double(p.y)});
        if (shapeCrosses(pts, grown(box, halfPen(d->lineWidth)), false)) return "an outline";
    } else if (auto a = std::get_if<viewer::ArrowRecord>(&rec)) {
        if (crosses({double(a->a.x), double(a->a.y), double(a->b.x), double(a->b.y)}, grown(box, halfPen(2))))
            return "an arrow";
        if (shapeCrosses(arrowHead(a->b, a->a, a->headLength, a->headWidth), box, true)) return "an arrow head";
        if (a->style != 1 && shapeCrosses(arrowHead(a->a, a->b, a->headLength, a->headWidth), box, true))
            return "an arrow head";
    } else if (auto g = std::get_if<viewer::AngleRecord>(&rec)) {
        const double r = std::hypot(g->a.x - g->vertex.x, g->a.y - g->vertex.y);
        const double a1 = std::atan2(g->a.y - g->vertex.y, g->a.x - g->vertex.x);
        double span = std::atan2(g->b.y - g->vertex.y, g->b.x - g->vertex.x) - a1;
        while (span > M_PI) span -= 2 * M_PI;
        while (span <= -M_PI) span += 2 * M_PI;
        const Box b = grown(box, halfPen(2));
        for (int i = 0; i < 32; ++i) {
            const double u = a1 + span * i / 32, v = a1 + span * (i + 1) / 32;
            if (crosses({g->vertex.x + r * std::cos(u), g->vertex.y + r * std::sin(u), g->vertex.x + r * std::cos(v),
                         g->vertex.y + r * std::sin(v)},
                        b))
                return "an angle mark";
        }
    } else if (auto c = std::get_if<viewer::CircleRecord>(&rec)) {
        const Box b = grown(box, halfPen(2));
        const double nx = std::clamp<double>(c->centre.x, b.l, b.r), ny = std::clamp<double>(c->centre.y, b.t, b.b);
        const double nearest = std::hypot(nx - c->centre.x, ny - c->centre.y);
        double farthest = 0;
        for (double x : {b.l, b.r})
            for (double y : {b.t, b.b}) farthest = std::max(farthest, std::hypot(x - c->centre.x, y - c->centre.y));
        if (nearest < c->radius && (c->style == 2 || farthest > c->radius)) return "a circle";
    }
    return {};
}

struct Parsed {
    viewer::Figure figure;
    std::vector<int> groups;
};

std::map<std::string, Parsed> parsedFigures() {
    std::map<std::string, Parsed> out;
    for (const FixedFigure& f : fixedFigures()) {
        auto figures = viewer::parseFigures(f.lines, f.name);
        EXPECT_EQ(figures.size(), 1u) << f.name;
        if (figures.empty()) continue;
        EXPECT_EQ(figures.front().records.size(), f.groups.size()) << f.name << ": a group for every record";
        out[f.name] = {std::move(figures.front()), f.groups};
    }
    return out;
}

TEST(FixedFigureLabels, EachStandsInsideItsFigureClearOfAllButItsOwnLines) {
    const auto figures = parsedFigures();
    ASSERT_EQ(figures.size(), 54u);
    for (const auto& [name, p] : figures) {
        SCOPED_TRACE(name);
        const auto& records = p.figure.records;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto* t = std::get_if<viewer::TextRecord>(&records[i]);
            if (!t || t->text.find_first_not_of(' ') == std::string::npos) continue;
            const Box box = labelBox(*t);
            EXPECT_TRUE(box.l >= 0 && box.t >= 0 && box.r <= SheetGeometry::kFigureWidthUnits &&
                        box.b <= p.figure.heightUnits)
                << "\"" << t->text << "\" reaches out of the figure";
            const int own = p.groups[i];
            for (std::size_t k = 0; k < records.size(); ++k) {
                if (k == i) continue;
                if (const auto* u = std::get_if<viewer::TextRecord>(&records[k])) {
                    if (k > i && u->text.find_first_not_of(' ') != std::string::npos && overlaps(box, labelBox(*u)))
                        ADD_FAILURE() << "\"" << t->text << "\" and \"" << u->text << "\" overlap";
                    continue;
                }
                if (own != 0 && p.groups[k] == own) continue;
                const std::string what = crossing(records[k], box);
                if (!what.empty()) ADD_FAILURE() << "\"" << t->text << "\" is crossed by " << what << " (record " << k << ")";
            }
        }
    }
}

// The side whose page names a back-fill figure: the passive side (wave crest: the fill
// resists the wall pushed towards it), the active side (wave trough: the fill pushes the
// wall), or both.
enum class Side { Passive, Active, Both };

// The earth pressure on the wall's back: an arrow whose head lies on a face of a wall (a
// rectangle of thick outline) and whose tail lies behind that face. On the passive side the
// fill rises along the wall, so the pressure on the wall points upwards (the page takes δ
// negative); on the active side the fill slides down along it and the pressure points
// downwards (the page adds P'·sin δ to the vertical load). A figure that both sides name
// labels each inclined arrow with its side ("受働" or "主働").
TEST(FixedFigureLabels, TheEarthPressureOnTheWallHasTheSenseOfItsPage) {
    const std::map<std::string, Side> sides = {
        {"VEX_ZN00.PZK", Side::Passive}, {"VEX_ZN01.PZK", Side::Active}, {"VEX_ZN04.PZK", Side::Both},
        {"VEX_ZN06.PZK", Side::Both},    {"VEX_ZN11.PZK", Side::Passive}, {"VEX_ZN12.PZK", Side::Passive},
        {"VEX_ZN13.PZK", Side::Passive}, {"VEX_ZN14.PZK", Side::Passive},
    };
    const auto figures = parsedFigures();
    for (const auto& [name, side] : sides) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(figures.count(name));
        const Parsed& p = figures.at(name);
        const auto& records = p.figure.records;
        // The back faces of the walls: x, top, bottom, and +1 when the fill lies to the right.
        struct Face {
            int x, top, bottom, outwards;
        };
        std::vector<Face> faces;
        for (const auto& r : records) {
            const auto* d = std::get_if<viewer::PolygonRecord>(&r);
            if (!d || d->lineWidth != 3 || d->points.size() != 4) continue;
            int l = 1 << 30, rr = -(1 << 30), t = 1 << 30, b = -(1 << 30);
            for (auto q : d->points) {
                l = std::min(l, q.x), rr = std::max(rr, q.x), t = std::min(t, q.y), b = std::max(b, q.y);
            }
            faces.push_back({l, t, b, -1});
            faces.push_back({rr, t, b, +1});
        }
        ASSERT_FALSE(faces.empty()) << "no wall";
        int passive = 0, active = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto* a = std::get_if<viewer::ArrowRecord>(&records[i]);
            if (!a || a->a.y == a->b.y) continue;
            bool onWall = false;
            for (const Face& f : faces)
                onWall = onWall || (std::abs(a->b.x - f.x) <= 20 && a->b.y > f.top && a->b.y < f.bottom &&
                                    (a->a.x - f.x) * f.outwards > 40);
            if (!onWall) continue;
            const bool upwards = a->b.y < a->a.y;   // the sheet's y grows downwards
            (upwards ? passive : active) += 1;
            if (side == Side::Both) {
                std::string labels;
                for (std::size_t k = 0; k < records.size(); ++k)
                    if (const auto* t = std::get_if<viewer::TextRecord>(&records[k]); t && p.groups[i] != 0 && p.groups[k] == p.groups[i])
                        labels += t->text + " ";
                const bool saysPassive = labels.find("受働") != std::string::npos;
                const bool saysActive = labels.find("主働") != std::string::npos;
                EXPECT_TRUE(saysPassive != saysActive) << "an arrow on the wall without its side: \"" << labels << "\"";
                EXPECT_EQ(upwards, saysPassive) << "\"" << labels << "\" points " << (upwards ? "upwards" : "downwards");
            }
        }
        if (side == Side::Passive) {
            EXPECT_EQ(active, 0) << "an earth pressure pointing downwards on the passive side";
        }
        if (side == Side::Active) {
            EXPECT_EQ(passive, 0) << "an earth pressure pointing upwards on the active side";
        }
        if (name == "VEX_ZN00.PZK" || side == Side::Both) {
            EXPECT_GT(passive, 0) << "no passive earth pressure drawn";
        }
        if (name == "VEX_ZN01.PZK" || side == Side::Both) {
            EXPECT_GT(active, 0) << "no active earth pressure drawn";
        }
    }
}

// The spans of a label as the viewer lays it out: text and whether it is lowered.
std::vector<std::pair<std::string, viewer::Shift>> spans(const std::string& label) {
    std::vector<std::pair<std::string, viewer::Shift>> out;
    for (const auto& s : viewer::spansOf(viewer::figureTextCells(label))) out.push_back({s.text, s.shift});
    return out;
}

std::vector<std::string> labelsOf(const viewer::Figure& f) {
    std::vector<std::string> out;
    for (const auto& r : f.records)
        if (const auto* t = std::get_if<viewer::TextRecord>(&r)) out.push_back(t->text);
    return out;
}

// A symbol with a subscript of two letters is printed as the page prints it (p_dw, not p_d w),
// and no subscript in any figure stops inside a word: a lowered run followed at once by a
// letter or a digit of the line.
TEST(FixedFigureLabels, SubscriptsAreLoweredWhole) {
    using S = viewer::Shift;
    const auto figures = parsedFigures();
    struct Wanted {
        const char* figure;
        std::vector<std::pair<std::string, viewer::Shift>> spans;
    } wanted[] = {
        {"VEZ_DS00.PZK", {{"p", S::None}, {"dw", S::Sub}}},
        {"VEZ_DS00.PZK", {{"P", S::None}, {"dw", S::Sub}}},
        {"VEZ_DS00.PZK", {{"h", S::None}, {"dw", S::Sub}}},
    };
    for (const Wanted& w : wanted) {
        ASSERT_TRUE(figures.count(w.figure));
        bool found = false;
        for (const std::string& label : labelsOf(figures.at(w.figure).figure)) found = found || spans(label) == w.spans;
        EXPECT_TRUE(found) << w.figure << ": no label \"" << w.spans.front().first << "\" with the subscript \""
                           << w.spans.back().first << "\"";
    }
    // p'vo of the friction angle from N values: "p" and "vo" lowered, then the prime.
    bool overburden = false;
    for (const std::string& label : labelsOf(figures.at("VEZ_SJ61.PZK").figure)) {
        const auto s = spans(label);
        for (std::size_t i = 0; i + 1 < s.size(); ++i)
            overburden = overburden || (s[i].first.size() >= 1 && s[i].first.back() == 'p' && s[i].second == S::None &&
                                        s[i + 1] == std::pair<std::string, S>{"vo", S::Sub});
    }
    EXPECT_TRUE(overburden) << "VEZ_SJ61.PZK: no p with the subscript vo";
    for (const auto& [name, p] : figures) {
        for (const std::string& label : labelsOf(p.figure)) {
            const auto s = spans(label);
            for (std::size_t i = 0; i + 1 < s.size(); ++i) {
                if (s[i].second != S::Sub || s[i + 1].second != S::None) continue;
                const unsigned char next = static_cast<unsigned char>(s[i + 1].first.front());
                EXPECT_FALSE(std::isalnum(next)) << name << ": \"" << label << "\" lowers \"" << s[i].first
                                                  << "\" and goes on with \"" << s[i + 1].first << "\"";
            }
        }
    }
}

}  // namespace
}  // namespace tools
