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

#include "figure_geometry/clashes/label_clashes.h"
#include "figure_geometry/geometry.h"
#include "tools/fixed_figures/fixed_figures.h"
#include "viewer/figure.h"
#include "viewer/layout.h"
#include "viewer/text.h"

namespace tools {
namespace {

using viewer::SheetGeometry;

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
        for (const auto& r : records) {
            const auto* t = std::get_if<viewer::TextRecord>(&r);
            if (!t || t->text.find_first_not_of(' ') == std::string::npos) continue;
            double l, top, right, bottom;
            figure_geometry::labelArea(*t).bounds(l, top, right, bottom);
            EXPECT_TRUE(l >= 0 && top >= 0 && right <= SheetGeometry::kFigureWidthUnits && bottom <= p.figure.heightUnits)
                << "\"" << t->text << "\" reaches out of the figure";
        }
        // A label may touch the records drawn with it (its group), never another label; no arc
        // of an angle runs through a label, not even through its own.
        const auto own = [&](std::size_t label, std::size_t k) {
            return !std::holds_alternative<viewer::TextRecord>(records[k]) &&
                   !std::holds_alternative<viewer::AngleRecord>(records[k]) && p.groups[label] != 0 &&
                   p.groups[k] == p.groups[label];
        };
        for (const figure_geometry::LabelClash& c : figure_geometry::labelClashes(p.figure.records, own)) {
            const auto& t = std::get<viewer::TextRecord>(records[c.label]);
            if (const auto* u = std::get_if<viewer::TextRecord>(&records[c.other]))
                ADD_FAILURE() << "\"" << t.text << "\" and \"" << u->text << "\" overlap";
            else
                ADD_FAILURE() << "\"" << t.text << "\" is crossed by " << c.what << " (record " << c.other << ")";
        }
    }
}

// An angle's label names its arc from beside it: the label stands near the arc's middle
// and sees it, no line, arrow or outline running between them but the angle's own sides
// (the label of a narrow angle may stand just beyond one) and the shading's hatch. A label
// on the far side of another line reads as the angle of whatever stands there.
TEST(FixedFigureLabels, EachAngleIsNamedFromBesideItsArc) {
    const auto figures = parsedFigures();
    int angles = 0;
    for (const auto& [name, p] : figures) {
        SCOPED_TRACE(name);
        const auto& records = p.figure.records;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto* g = std::get_if<viewer::AngleRecord>(&records[i]);
            if (!g || p.groups[i] == 0) continue;
            std::vector<std::size_t> labels;
            for (std::size_t k = 0; k < records.size(); ++k)
                if (const auto* t = std::get_if<viewer::TextRecord>(&records[k]);
                    t && p.groups[k] == p.groups[i] && t->text.find_first_not_of(' ') != std::string::npos)
                    labels.push_back(k);
            if (labels.size() != 1) continue;
            ++angles;
            const auto& t = std::get<viewer::TextRecord>(records[labels[0]]);
            // The arc's middle.
            const double r = std::hypot(g->a.x - g->vertex.x, g->a.y - g->vertex.y);
            const double a1 = std::atan2(g->a.y - g->vertex.y, g->a.x - g->vertex.x);
            double span = std::atan2(g->b.y - g->vertex.y, g->b.x - g->vertex.x) - a1;
            while (span > M_PI) span -= 2 * M_PI;
            while (span <= -M_PI) span += 2 * M_PI;
            const double mx = g->vertex.x + r * std::cos(a1 + span / 2), my = g->vertex.y + r * std::sin(a1 + span / 2);
            // The label's middle.
            const figure_geometry::LabelArea area = figure_geometry::labelArea(t);
            double cx = 0, cy = 0;
            for (const auto& c : area.corners()) cx += c.first / 4, cy += c.second / 4;
            double l, top, right, bottom;
            area.bounds(l, top, right, bottom);
            const double gapX = std::max({0.0, l - mx, mx - right}), gapY = std::max({0.0, top - my, my - bottom});
            EXPECT_LE(std::hypot(gapX, gapY), 100) << "\"" << t.text << "\" stands far from its arc";
            // The sight from the label's middle to the arc's middle, as a thin strip.
            const double len = std::hypot(mx - cx, my - cy);
            const figure_geometry::LabelArea sight{cx, cy, -std::atan2(my - cy, mx - cx) * 180 / M_PI, 0, -0.5, len, 0.5};
            // A line or arrow along one of the angle's sides: through the vertex (within a
            // few units) in the direction of the side (within 2°).
            auto side = [&](double ax, double ay, double bx, double by) {
                const double n = std::hypot(bx - ax, by - ay);
                if (n <= 0) return false;
                const double off = std::fabs((bx - ax) * (g->vertex.y - ay) - (by - ay) * (g->vertex.x - ax)) / n;
                if (off > 4) return false;
                for (const viewer::Point e : {g->a, g->b}) {
                    const double ex = e.x - g->vertex.x, ey = e.y - g->vertex.y;
                    const double sine = std::fabs((bx - ax) * ey - (by - ay) * ex) / (n * std::hypot(ex, ey));
                    if (sine < std::sin(2 * M_PI / 180)) return true;
                }
                return false;
            };
            for (std::size_t k = 0; k < records.size(); ++k) {
                if (p.groups[k] == p.groups[i] || std::holds_alternative<viewer::TextRecord>(records[k])) continue;
                const auto* l = std::get_if<viewer::LineRecord>(&records[k]);
                const auto* a = std::get_if<viewer::ArrowRecord>(&records[k]);
                if ((l && side(l->a.x, l->a.y, l->b.x, l->b.y)) || (a && side(a->a.x, a->a.y, a->b.x, a->b.y)))
                    continue;
                const std::string what = figure_geometry::crossing(records[k], sight);
                if (!what.empty() && what != "a hatch line")
                    ADD_FAILURE() << "\"" << t.text << "\" is parted from its arc by " << what << " (record " << k
                                  << ")";
            }
        }
    }
    EXPECT_GT(angles, 0);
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
