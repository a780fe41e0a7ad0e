// The ground-reaction figures of the bearing pages as the report viewer reads and draws
// them, over a corpus of data sets made from the examples as a user would change them: no
// text stands over another (but the centre-line mark's own two letters), and no line, arrow
// or mark crosses a text other than its own (a dimension's arrow and extension lines, a
// pressure label's diagram corner at its place, θ's inclination line and arc, a level's
// leader, the mark's centre line), but for the few kinds of a line of fixed place crossing a
// text of fixed place, each named with why (see fixedCrossing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/example_run_test_support.h"
#include "engine/stability/stability_records.h"
#include "figure_geometry/clashes/label_clashes.h"
#include "platform/textfile.h"
#include "viewer/figure.h"
#include "viewer/layout.h"
#include "viewer/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using viewer::TextRecord;

bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// What the texts of a ground-reaction figure may touch.
struct Ownership {
    const viewer::Figure& figure;

    const TextRecord* text(std::size_t i) const { return std::get_if<TextRecord>(&figure.records[i]); }
    static int width(const TextRecord& t) { return viewer::cellCount(viewer::figureTextCells(t.text)) * t.w / 2; }
    static bool isDimension(const TextRecord& t) {
        static const std::regex dimensionText(R"(^(x'?=|e=|b'?=)?-?[0-9]+\.[0-9]{3}m$)");
        return std::regex_match(t.text, dimensionText);
    }
    static bool isMark(const TextRecord& t) { return t.text == "C" || t.text == "L"; }
    static bool isBasePressure(const TextRecord& t) { return startsWith(t.text, "p\\D1=") || startsWith(t.text, "p\\D2="); }
    static bool isCentreLine(const viewer::FigureRecord& r) {
        const auto* l = std::get_if<viewer::LineRecord>(&r);
        return l && l->type == 3 && l->a.x == l->b.x;
    }
    static bool isResultantLine(const viewer::FigureRecord& r) {
        const auto* l = std::get_if<viewer::LineRecord>(&r);
        return l && l->type == 1 && l->width == 2 && l->a.x == l->b.x;
    }

    // Whether the text i may meet the record k.
    bool operator()(std::size_t i, std::size_t k) const {
        const TextRecord& t = *text(i);
        const auto& rec = figure.records[k];
        if (const TextRecord* u = text(k)) return isMark(t) && isMark(*u);   // the mark's own two letters
        return ownRecord(t, rec) || fixedCrossing(t, rec) != nullptr;
    }

    // The records a text owns.
    bool ownRecord(const TextRecord& t, const viewer::FigureRecord& rec) const {
        const auto* line = std::get_if<viewer::LineRecord>(&rec);
        if (startsWith(t.text, "θ="))
            return std::holds_alternative<viewer::AngleRecord>(rec) || (line && inclination(*line));
        if (isDimension(t)) return dimensionOwns(t, rec);
        // A pressure label at its place, turned beside its diagram's corner from 25 units
        // below it: the lines from that corner.
        if (startsWith(t.text, "p\\D") && line && t.angle == 90)
            for (const int x : {t.at.x + 5, t.at.x - 55})
                for (const viewer::Point q : {line->a, line->b})
                    if (q.x == x && q.y == t.at.y - 25) return true;
        // A level text stands on its leader, ending at the leader's right end.
        static const std::regex levelText(R"(^-?[0-9]+\.[0-9]{3} m$)");
        if (line && std::regex_match(t.text, levelText) && line->a.y == line->b.y && line->a.y == t.at.y + 5 &&
            std::abs(std::max(line->a.x, line->b.x) - (t.at.x + width(t))) <= 2)
            return true;
        // The centre-line mark stands on the top of its line.
        if (isMark(t) && isCentreLine(rec)) return true;
        // The anchor's name at its upper end, along it.
        if (t.text == "グラウンドアンカー" && line) {
            for (const viewer::Point q : {line->a, line->b})
                if (q.x == t.at.x && q.y == t.at.y) return true;
        }
        return false;
    }

    // The kinds of a line of fixed place crossing a text of fixed place, by name; nullptr for
    // any other.
    const char* fixedCrossing(const TextRecord& t, const viewer::FigureRecord& rec) const {
        // The pressure labels of the base diagram stand turned at its corners and run up
        // across the base, the wall, the spread lines and the dimension rows.
        // (Not θ's line and arc, which the label moves off.)
        const auto* line = std::get_if<viewer::LineRecord>(&rec);
        if (isBasePressure(t) && t.angle == 90 && !std::holds_alternative<viewer::AngleRecord>(rec) &&
            !(line && inclination(*line)))
            return "base pressure label";
        // The b text is centred on the wall, down whose middle the centre line runs; the b'
        // text on the diagram, which may reach across the middle.
        if ((startsWith(t.text, "b=") || startsWith(t.text, "b'=")) && centred(t) && isCentreLine(rec))
            return "b or b' on the centre line";
        // The resultant line rises from the base to the middle of the wall (in the finite
        // figure down through its panels), through dimension texts centred on their arrows.
        if (isDimension(t) && centred(t) && isResultantLine(rec)) return "resultant line";
        // A layer's spread width is measured 75 units below its diagram, where the next
        // layer's spread lines run down from its corners.
        if (isDimension(t) && centred(t) && spreadLine(rec)) return "next layer's spread line";
        // The anchor's name stands at the anchor's upper end on the block top, turned by the
        // anchor's angle, and runs down along the anchor across the block and its rows.
        if (t.text == "グラウンドアンカー") return "anchor name";
        return nullptr;
    }

    // Whether a dimension text stands centred on its arrow.
    bool centred(const TextRecord& t) const {
        for (const auto& r : figure.records)
            if (const auto* a = std::get_if<viewer::ArrowRecord>(&r); a && a->a.y == t.at.y + 5 && a->b.y == a->a.y) {
                const int left = std::min(a->a.x, a->b.x), right = std::max(a->a.x, a->b.x);
                if (left <= t.at.x && t.at.x + width(t) <= right && std::abs((left + right) - (2 * t.at.x + width(t))) <= 2)
                    return true;
            }
        return false;
    }
    // A spread line: a sloping solid line of width 2 from a diagram's corner down to the next
    // layer's top.
    static bool spreadLine(const viewer::FigureRecord& r) {
        const auto* l = std::get_if<viewer::LineRecord>(&r);
        return l && l->type == 0 && l->width == 2 && l->a.x != l->b.x && l->a.y != l->b.y;
    }

    // A dimension's arrow (its text 5 units above it, centred on it, else beside one of its
    // ends: the arrow of the row nearest to it) and the extension lines at the arrow's ends.
    bool dimensionOwns(const TextRecord& t, const viewer::FigureRecord& rec) const {
        const int row = t.at.y + 5;
        const viewer::ArrowRecord* mine = nullptr;
        int gap = 1 << 30;
        for (const auto& r : figure.records) {
            const auto* a = std::get_if<viewer::ArrowRecord>(&r);
            if (!a || a->a.y != row || a->b.y != row) continue;
            const int left = std::min(a->a.x, a->b.x), right = std::max(a->a.x, a->b.x);
            const int g = left <= t.at.x && t.at.x + width(t) <= right ? -1 : std::max(left - (t.at.x + width(t)), t.at.x - right);
            if (g < gap) gap = g, mine = a;
        }
        if (!mine) return false;
        if (const auto* a = std::get_if<viewer::ArrowRecord>(&rec); a && a == mine) return true;
        const int left = std::min(mine->a.x, mine->b.x), right = std::max(mine->a.x, mine->b.x);
        if (const auto* l = std::get_if<viewer::LineRecord>(&rec))
            if (l->a.x == l->b.x && (l->a.x == left || l->a.x == right) && std::min(l->a.y, l->b.y) <= row + 30 &&
                std::max(l->a.y, l->b.y) >= row - 30)
                return true;
        return false;
    }

    // θ's inclination line (100 units from the resultant's foot) or the chord that stands
    // for its arc: a solid line from the lower end of a dashed vertical (the resultant line),
    // or from 75 units above it.
    bool inclination(const viewer::LineRecord& l) const {
        if (l.type != 0 || std::hypot(l.b.x - l.a.x, l.b.y - l.a.y) > 101) return false;
        for (const auto& r : figure.records) {
            const auto* v = std::get_if<viewer::LineRecord>(&r);
            if (!v || v->type != 1 || v->a.x != v->b.x) continue;
            for (const int y : {v->a.y, v->b.y})
                for (const int dy : {0, -75})
                    if ((l.a.x == v->a.x && l.a.y == y + dy) || (l.b.x == v->a.x && l.b.y == y + dy)) return true;
        }
        return false;
    }
};

std::string describe(const viewer::FigureRecord& rec) {
    auto pt = [](viewer::Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; };
    if (const auto* l = std::get_if<viewer::LineRecord>(&rec))
        return pt(l->a) + "-" + pt(l->b) + " type " + std::to_string(l->type) + " width " + std::to_string(l->width);
    if (const auto* a = std::get_if<viewer::ArrowRecord>(&rec)) return pt(a->a) + "-" + pt(a->b);
    if (const auto* g = std::get_if<viewer::AngleRecord>(&rec)) return "at " + pt(g->vertex);
    return {};
}

// The faults of one figure, one line each.
std::vector<std::string> faultsOf(const viewer::Figure& figure) {
    std::vector<std::string> out;
    const Ownership own{figure};
    const double unitsPerMm = 1.0 / viewer::figureScale(figure);
    for (const auto& c : figure_geometry::labelClashes(figure.records, own, unitsPerMm)) {
        const auto& t = std::get<TextRecord>(figure.records[c.label]);
        if (const auto* u = std::get_if<TextRecord>(&figure.records[c.other]))
            out.push_back("\"" + t.text + "\" and \"" + u->text + "\" overlap");
        else
            out.push_back("\"" + t.text + "\" is crossed by " + c.what + " " + describe(figure.records[c.other]));
    }
    // A dimension text stands on its own arrow or beside it, never over (part of) another
    // arrow of its row, where it would read as that arrow's value.
    for (const auto& r : figure.records) {
        const auto* t = std::get_if<TextRecord>(&r);
        if (!t || !Ownership::isDimension(*t)) continue;
        const int l = t->at.x, rr = t->at.x + Ownership::width(*t);
        std::vector<const viewer::FigureRecord*> under;
        bool onOne = false;
        for (const auto& q : figure.records) {
            const auto* a = std::get_if<viewer::ArrowRecord>(&q);
            if (!a || a->a.y != t->at.y + 5 || a->b.y != a->a.y) continue;
            const int al = std::min(a->a.x, a->b.x), ar = std::max(a->a.x, a->b.x);
            if (al >= rr || ar <= l) continue;
            under.push_back(&q);
            // Its own: centred on it; the b text, off the centre where the mark stands.
            onOne = onOne || (al <= l && rr <= ar && (std::abs(al + ar - l - rr) <= 2 || startsWith(t->text, "b=")));
        }
        if (under.size() > 1 || (under.size() == 1 && !onOne))
            for (const auto* q : under) out.push_back("\"" + t->text + "\" stands over the arrow " + describe(*q) + " of another dimension");
    }
    return out;
}

// The ground-reaction figures that the bearing pages of the run in `folder` name, read as
// the viewer reads them.
std::vector<viewer::Figure> bearingFigures(const fs::path& folder) {
    viewer::FigureIndex index;
    std::vector<std::string> notes;
    index.load(folder, notes);
    EXPECT_TRUE(notes.empty()) << notes.front();
    std::vector<viewer::Figure> out;
    for (const auto& page : platform::globNoCase(folder, "*SHIJI.PDT")) {
        const auto lines = platform::readTextLines(page);
        if (!lines) continue;
        const std::string list = page.stem().string() + ".PZA";
        for (const std::string& l : *lines) {
            if (l.rfind("$0 ", 0) != 0 || l.find("JIB") == std::string::npos) continue;
            const std::string name = l.substr(l.find("JIB"));
            const viewer::Figure* f = index.find(name, list);
            EXPECT_TRUE(f) << name << " of " << page.filename();
            if (!f) continue;
            out.push_back(index.withRecords(*f));
            out.back().source = page.filename().string() + " " + name;
        }
    }
    return out;
}

// What a figure shows of the corpus's cases.
std::set<std::string> traitsOf(const viewer::Figure& f) {
    std::set<std::string> traits;
    const std::size_t at = f.name.find("JIB");
    const int c = at == std::string::npos ? 0 : std::atoi(f.name.substr(at + 3, 2).c_str());
    const std::string direction = c % 2 == 0 ? "direction 0" : "direction 1";
    int layerTops = 0, baseY = -1;
    const viewer::LineRecord* base = nullptr;
    for (const auto& r : f.records) {
        if (const auto* t = std::get_if<TextRecord>(&r)) {
            if (startsWith(t->text, "ｑ")) traits.insert("finite upper layer");
            if (t->text == "グラウンドアンカー") traits.insert("anchor");
            if (startsWith(t->text, "p\\D1'=")) ++layerTops;
            if (startsWith(t->text, "b=") && std::atof(t->text.substr(2).c_str()) < 3) traits.insert("narrow base");
        }
        if (const auto* l = std::get_if<viewer::LineRecord>(&r); l && !base && l->a.y == l->b.y && l->width == 2) {
            base = l;
            baseY = l->a.y;
        }
    }
    if (layerTops == 1) traits.insert("layer 1 only");
    if (layerTops == 2) traits.insert("layers 1 and 2");
    // The resultant's foot against the base: within a tenth of the base of its left or right end.
    for (const auto& r : f.records) {
        const auto* l = std::get_if<viewer::LineRecord>(&r);
        if (!base || !l || l->type != 1 || l->width != 2 || l->a.x != l->b.x || std::max(l->a.y, l->b.y) < baseY) continue;
        const int left = std::min(base->a.x, base->b.x), right = std::max(base->a.x, base->b.x);
        if (l->a.x - left < (right - left) / 10) traits.insert("resultant near the left end, " + direction);
        if (right - l->a.x < (right - left) / 10) traits.insert("resultant near the right end, " + direction);
        break;
    }
    if (c / 2 % 3 == 2) traits.insert(std::string("tsunami ") + (c % 2 == 0 ? "push" : "pull"));
    return traits;
}

// A data set of the corpus: an example as a user would change it.
struct DataSetVariant {
    const char* name;
    const char* example;
    std::function<void(design::DataSet&)> change;
};

void waves(design::DataSet& d, double h13, double hmax) {
    for (std::size_t t = 0; t < d.waves.significantWaveHeight.size(); ++t) {
        if (d.waves.significantWaveHeight[t] <= 0) continue;
        d.waves.significantWaveHeight[t] = h13;
        d.waves.maximumWaveHeight[t] = hmax;
    }
}

// The last check point (the wall bottom) from x1 to x2.
void bottomFrom(design::DataSet& d, double x1, double x2) {
    auto& p = d.checkPoints.records[static_cast<std::size_t>(d.checkPoints.CheckPointCount - 1)];
    const bool frontLeft = p.frontToeX <= p.rearToeX;
    p.frontToeX = p.pointX[1] = frontLeft ? x1 : x2;
    p.rearToeX = p.pointX[0] = frontLeft ? x2 : x1;
}

// The wave trough examined too, wherever the crest is.
void trough(design::DataSet& d) {
    for (auto& tide : d.activeCases.caseSwitch)
        if (tide[0][0] == 1) tide[0][1] = 1;
}

// The reaction's base width as entered, in place of the wall's.
void reactionWidth(design::DataSet& d, double width) {
    d.conditions.reactionWidthMode = 1;
    d.conditions.reactionWidth = width;
}

void ground(design::DataSet& d, int kind, double ds1, double dn1) {
    auto& g = d.groundSections.sections[0];
    g.groundKind = static_cast<int16_t>(kind);
    g.embedment[0] = ds1;
    g.embedment[2] = dn1;
}

void excavation(design::DataSet& d, double ds2, double ts1, double tl1, double tl2, double ts2) {
    auto& g = d.groundSections.sections[0];
    g.embedment[1] = ds2;
    g.moundGeometry[4] = tl1;
    g.moundGeometry[5] = ts1;
    g.moundGeometry[6] = tl2;
    g.moundGeometry[7] = ts2;
}

// The caisson example held by anchors (fixture products), against the uplift of the wall
// too: the anchor is drawn in the figures.
void anchored(design::DataSet& ds) {
    test::anchorTheExample(ds);
    ds.anchor.upliftConsidered = 1;
}

const std::vector<DataSetVariant>& corpus() {
    using D = design::DataSet;
    static const std::vector<DataSetVariant> variants = {
        // Every example as it stands.
        {"block_wall", "block_wall", [](D&) {}},
        {"block_wall_back_fill", "block_wall_back_fill", [](D&) {}},
        {"caisson_berm", "caisson_berm", [](D&) {}},
        {"caisson_breakwater", "caisson_breakwater", [](D&) {}},
        {"caisson_clay", "caisson_clay", [](D&) {}},
        {"caisson_limit_state", "caisson_limit_state", [](D&) {}},
        {"caisson_n_value", "caisson_n_value", [](D&) {}},
        {"caisson_tsunami", "caisson_tsunami", [](D&) {}},
        {"fishing_port_goda", "fishing_port_goda", [](D&) {}},
        // The resultant near the toe, and further towards it.
        {"caisson, H 9 m", "caisson_breakwater", [](D& d) { waves(d, 9.0, 16.2); }},
        {"caisson, H 8.6 m", "caisson_breakwater", [](D& d) { waves(d, 8.6, 15.5); }},
        {"caisson, H 9 m, layer 1 only", "caisson_breakwater", [](D& d) { waves(d, 9.0, 16.2), ground(d, 6, 3.0, 0); }},
        {"caisson, H 9 m, layers 1 and 2", "caisson_breakwater", [](D& d) { waves(d, 9.0, 16.2), ground(d, 2, 3.0, 4.0); }},
        {"caisson, H 9 m, thin layer 1", "caisson_breakwater", [](D& d) { waves(d, 9.0, 16.2), ground(d, 2, 0.5, 7.0); }},
        // Small waves: the resultant on the heel's side of the centre.
        {"caisson, H 1 m", "caisson_breakwater", [](D& d) { waves(d, 1.0, 1.8); }},
        {"back fill, H 1 m", "block_wall_back_fill", [](D& d) { waves(d, 1.0, 1.8); }},
        {"back fill, H 5 m", "block_wall_back_fill", [](D& d) { waves(d, 5.0, 9.0); }},
        // The resultant near the heel: the reaction of a reversed eccentricity over a base
        // narrower than the wall, most of whose weight stands beyond its centre.
        {"caisson, H 1 m, base 9.2 m, reversed", "caisson_breakwater",
         [](D& d) { waves(d, 1.0, 1.8), reactionWidth(d, 9.2), d.conditions.negativeEccentricityReaction = 1, trough(d); }},
        {"caisson, H 2 m, base 10 m, reversed", "caisson_breakwater",
         [](D& d) { waves(d, 2.0, 3.6), reactionWidth(d, 10.0), d.conditions.negativeEccentricityReaction = 1; }},
        {"back fill, H 1 m, reversed", "block_wall_back_fill",
         [](D& d) { waves(d, 1.0, 1.8), d.conditions.negativeEccentricityReaction = 1; }},
        // A thin layer 1 over layer 2, and layer 1 only.
        {"clay as layers, DS1 2 m", "caisson_clay", [](D& d) { ground(d, 2, 2.0, 7.0); }},
        {"clay as layers, DS1 1 m", "caisson_clay", [](D& d) { ground(d, 2, 1.0, 3.0); }},
        {"clay as SCP and sand, DS1 2 m", "caisson_clay", [](D& d) { ground(d, 4, 2.0, 7.0); }},
        {"caisson on rock", "caisson_breakwater", [](D& d) { ground(d, 6, 3.0, 0); }},
        {"caisson on SCP, DS1 0.8 m", "caisson_breakwater", [](D& d) { ground(d, 5, 0.8, 0); }},
        // A narrow base.
        {"caisson, base 2.4 m", "caisson_breakwater",
         [](D& d) { bottomFrom(d, 8.0, 10.4), reactionWidth(d, 2.4), waves(d, 0.5, 0.9); }},
        {"caisson, base 2.8 m, layers 1 and 2", "caisson_breakwater",
         [](D& d) { bottomFrom(d, 7.8, 10.6), reactionWidth(d, 2.8), waves(d, 0.5, 0.9), ground(d, 2, 3.0, 4.0); }},
        {"block wall, bottom 2.5 - 4.5 m", "block_wall", [](D& d) { bottomFrom(d, 2.5, 4.5); }},
        {"block wall, bottom 3 - 5 m", "block_wall", [](D& d) { bottomFrom(d, 3.0, 5.0); }},
        // An excavation under the mound, with a large eccentricity.
        {"block wall, excavation", "block_wall", [](D& d) { excavation(d, 1.0, 4, 6, 4, 3); }},
        {"block wall, excavation, bottom 2.5 - 4.5 m", "block_wall",
         [](D& d) { excavation(d, 1.0, 4, 6, 4, 3), bottomFrom(d, 2.5, 4.5); }},
        {"block wall, deep excavation", "block_wall", [](D& d) { excavation(d, 3.0, 2, 3, 2, 2); }},
        {"caisson, excavation, H 9 m", "caisson_breakwater", [](D& d) { excavation(d, 1.0, 4, 6, 4, 3), waves(d, 9.0, 16.2); }},
        {"caisson, deep excavation", "caisson_breakwater", [](D& d) { excavation(d, 2.5, 3, 4, 3, 3), waves(d, 8.0, 14.4); }},
        // The tsunami's push and pull, stronger.
        {"tsunami, the wall narrowed", "caisson_tsunami", [](D& d) { bottomFrom(d, 2.0, 14.0); }},
        // An anchor.
        {"caisson, anchored", "caisson_breakwater", [](D& d) { anchored(d); }},
    };
    return variants;
}

TEST(ReactionFiguresRun, ACorpusOfDataSetsDrawsEveryTextClear) {
    std::map<std::string, int> seen;   // traits over the corpus
    int figures = 0, faults = 0;
    std::string faultsBySet;
    for (const DataSetVariant& v : corpus()) {
        SCOPED_TRACE(v.name);
        design::DataSet ds;
        ASSERT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / (std::string(v.example) + ".QJ3")).ok());
        v.change(ds);
        test::ScratchFolder folder;
        test::installProgramFolder(folder);
        const auto table = platform::readTextLines(test::fixturePath("anchor_products/TIBULANK.DAT"));
        if (table && ds.anchor.anchorCheck == 1) folder.write("TIBULANK.DAT", *table);
        test::writeConditionFiles(folder, ds, "corpus");
        test::EngineRun run;
        const int status = run.run(folder);
        std::string boxes;
        for (const auto& b : run.notifier.shown) boxes += b.caption + ": " + b.text + "\n";
        ASSERT_EQ(status, 0) << boxes;
        // KZ_CORPUS_KEEP names a folder that keeps each run's folder, for a look in the viewer.
        if (const char* keep = std::getenv("KZ_CORPUS_KEEP"))
            fs::copy(folder.path(), fs::path(keep) / v.name, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const auto found = bearingFigures(folder.path());
        EXPECT_FALSE(found.empty());
        const int before = faults;
        for (const viewer::Figure& f : found) {
            ++figures;
            for (const std::string& t : traitsOf(f)) ++seen[t];
            for (const std::string& fault : faultsOf(f)) {
                if (++faults <= 200) ADD_FAILURE() << f.source << ": " << fault;
            }
        }
        if (faults > before) faultsBySet += std::string(v.name) + " " + std::to_string(faults - before) + "; ";
    }
    EXPECT_EQ(faults, 0) << "faults in " << figures << " figures: " << faultsBySet;
    std::string traits;
    for (const auto& [t, n] : seen) traits += t + " " + std::to_string(n) + "; ";
    for (const char* wanted :
         {"resultant near the left end, direction 0", "resultant near the right end, direction 0",
          "resultant near the left end, direction 1", "resultant near the right end, direction 1", "layer 1 only",
          "layers 1 and 2", "narrow base", "tsunami push", "tsunami pull", "anchor", "finite upper layer"})
        EXPECT_GT(seen[wanted], 0) << "no figure of the corpus shows: " << wanted << " (" << traits << ")";
    std::cout << "[ corpus   ] " << corpus().size() << " data sets, " << figures << " figures: " << traits << "\n";
}

}  // namespace
}  // namespace engine
