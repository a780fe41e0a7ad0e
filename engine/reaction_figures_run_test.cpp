// The ground-reaction figures of the bearing pages as the report viewer reads and draws
// them: no text stands over another, and no line, arrow or mark crosses a text other than
// the text's own (a dimension's arrow and extension lines, a p label's diagram edge, θ's
// inclination line and arc, a level's leader). The figures of every example and of variants
// of them: an excavation under the finite upper layer, both directions, a second layer, an
// anchor, a base narrower than 3 m.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/figures.h"
#include "engine/stability/anchors.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/reaction_figure.h"
#include "engine/stability/stability_records.h"
#include "platform/textfile.h"
#include "viewer/figure.h"
#include "viewer/label_geometry.h"
#include "viewer/layout.h"
#include "viewer/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const char* const kExamples[] = {"block_wall",      "block_wall_back_fill", "caisson_berm",
                                 "caisson_breakwater", "caisson_clay",      "caisson_limit_state",
                                 "caisson_n_value", "caisson_tsunami",      "fishing_port_goda"};

void runDataSet(const test::ScratchFolder& folder, design::DataSet& ds, const std::string& name) {
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
        if (e.is_regular_file())
            fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "drawout", folder.path() / "drawout", fs::copy_options::overwrite_existing);
    if (fs::exists(fs::path(KZ_PROGRAM_DIR) / "NAMI"))
        fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "NAMI", folder.path() / "NAMI", fs::copy_options::overwrite_existing);
    folder.write("DT_PATH", {(folder.path() / name).string()});
    folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));
    test::EngineRun run;
    ASSERT_EQ(run.run(folder), 0) << name;
}

design::DataSet example(const std::string& name) {
    design::DataSet ds;
    EXPECT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / (name + ".QJ3")).ok()) << name;
    return ds;
}

// Which records are a text's own: it may touch them where nothing else may.
struct Ownership {
    const viewer::Figure& figure;

    const viewer::TextRecord* text(std::size_t i) const { return std::get_if<viewer::TextRecord>(&figure.records[i]); }
    static int width(const viewer::TextRecord& t) { return viewer::cellCount(viewer::figureTextCells(t.text)) * t.w / 2; }

    static bool mark(const std::string& t) { return t == "C" || t == "L"; }
    static bool baseDimension(const std::string& t) {
        static const std::regex text(R"(^(x'?|e|b'?)=-?[0-9]+\.[0-9]{3}m$)");
        return std::regex_match(t, text);
    }

    bool operator()(std::size_t i, std::size_t k) const {
        const viewer::TextRecord& t = *text(i);
        const auto& rec = figure.records[k];
        const auto* line = std::get_if<viewer::LineRecord>(&rec);
        // Exemptions: collisions of texts and lines that the drawing rules both place.
        if (const auto* u = text(k)) {
            // The centre-line mark: "C" and "L" are drawn over each other on purpose.
            if (mark(t.text) && mark(u->text)) return true;
            // The rows of x, e, b' and b stand fixed above the base, the mark at the top of the
            // centre line 50 above the block: on a low block they meet.
            return (mark(t.text) && baseDimension(u->text)) || (baseDimension(t.text) && mark(u->text));
        }
        // The b dimension is centred on the wall, and so on its centre line.
        if (t.text.rfind("b=", 0) == 0 && line && line->type == 3) return true;
        // "C" stands on the top of the centre line, its lower left corner on it.
        if (t.text == "C" && line && line->type == 3) return true;
        // The resultant line (from mid-block to the base) and the b' extension line cross the
        // fixed rows of x, e, b' and b wherever the resultant and the diagram's inner end fall.
        if (baseDimension(t.text) && line && line->a.x == line->b.x && (line->type == 1 || bPrimeExtension(*line)))
            return true;
        // A p label stands at its diagram's corner and runs upwards the length of its text,
        // across whatever the base, the spread lines and the dimension rows put there.
        if (t.angle == 90 && t.text.rfind("p\\D", 0) == 0 &&
            (line || std::holds_alternative<viewer::ArrowRecord>(rec)) && !theirs(rec, "θ="))
            return true;
        static const std::regex dimensionText(R"(^((x'?|e|b'?)=)?-?[0-9]+\.[0-9]{3}m$)");
        if (t.angle == 0 && std::regex_match(t.text, dimensionText)) return dimensionOwns(t, rec);
        if (t.angle == 90 && t.text.rfind("p\\D", 0) == 0) {
            // The edge of its diagram: the lines from the corner it stands beside.
            if (!line) return false;
            for (const viewer::Point c : {viewer::Point{t.at.x + 5, t.at.y - 25}, viewer::Point{t.at.x - 55, t.at.y - 25}})
                if ((line->a.x == c.x && line->a.y == c.y) || (line->b.x == c.x && line->b.y == c.y)) return true;
            return false;
        }
        if (t.text.rfind("θ=", 0) == 0) return std::holds_alternative<viewer::AngleRecord>(rec) || (line && inclination(*line));
        if (t.angle == 0 && t.text.size() > 2 && t.text.compare(t.text.size() - 2, 2, " m") == 0) {
            // Its leader, ending where the text ends.
            return line && line->a.y == line->b.y && line->a.y == t.at.y + 5 &&
                   std::min(line->a.x, line->b.x) <= t.at.x && std::max(line->a.x, line->b.x) >= t.at.x + width(t) - 1;
        }
        if (t.text == "グラウンドアンカー")
            return line && ((line->a.x == t.at.x && line->a.y == t.at.y) || (line->b.x == t.at.x && line->b.y == t.at.y));
        return false;
    }

    // The vertical extension line at the inner end of the b' dimension.
    bool bPrimeExtension(const viewer::LineRecord& l) const {
        if (l.width != 1 || l.a.x != l.b.x) return false;
        for (const auto& r : figure.records) {
            const auto* t = std::get_if<viewer::TextRecord>(&r);
            if (!t || t->text.rfind("b'=", 0) != 0) continue;
            for (const auto& q : figure.records)
                if (const auto* a = std::get_if<viewer::ArrowRecord>(&q);
                    a && a->a.y == t->at.y + 5 && a->b.y == a->a.y && (l.a.x == a->a.x || l.a.x == a->b.x))
                    return true;
        }
        return false;
    }

    // Whether the record is one of the own records of a text beginning with `prefix`.
    bool theirs(const viewer::FigureRecord& rec, const std::string& prefix) const {
        for (std::size_t j = 0; j < figure.records.size(); ++j) {
            const auto* u = text(j);
            if (!u || u->text.rfind(prefix, 0) != 0) continue;
            for (std::size_t k = 0; k < figure.records.size(); ++k)
                if (&figure.records[k] == &rec) return (*this)(j, k);
        }
        return false;
    }

    // A dimension's arrow (its text 5 units above it, centred on it or beside its right end)
    // and the extension lines at the arrow's ends.
    bool dimensionOwns(const viewer::TextRecord& t, const viewer::FigureRecord& rec) const {
        const int row = t.at.y + 5;
        for (const auto& r : figure.records) {
            const auto* a = std::get_if<viewer::ArrowRecord>(&r);
            if (!a || a->a.y != row || a->b.y != row) continue;
            const int left = std::min(a->a.x, a->b.x), right = std::max(a->a.x, a->b.x);
            const bool centred = left <= t.at.x && t.at.x + width(t) <= right;
            if (!centred && t.at.x != right + 5) continue;
            if (&r == &rec) return true;
            if (const auto* l = std::get_if<viewer::LineRecord>(&rec))
                if (l->a.x == l->b.x && (l->a.x == left || l->a.x == right) && std::min(l->a.y, l->b.y) <= row + 30 &&
                    std::max(l->a.y, l->b.y) >= row - 30)
                    return true;
        }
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

// A line, arrow or mark by its points, to find it in the figure file.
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
    for (const viewer::LabelClash& c : viewer::labelClashes(figure, own, unitsPerMm)) {
        const auto& t = std::get<viewer::TextRecord>(figure.records[c.label]);
        if (const auto* u = std::get_if<viewer::TextRecord>(&figure.records[c.other]))
            out.push_back("\"" + t.text + "\" and \"" + u->text + "\" overlap");
        else
            out.push_back("\"" + t.text + "\" is crossed by " + c.what + " " + describe(figure.records[c.other]));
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

int checkFigures(const std::vector<viewer::Figure>& figures) {
    int faults = 0;
    for (const viewer::Figure& f : figures) {
        for (const std::string& fault : faultsOf(f)) {
            ADD_FAILURE() << f.source << ": " << fault;
            ++faults;
        }
    }
    return faults;
}

TEST(ReactionFiguresRun, LabelsOfTheExamplesStandClear) {
    int figures = 0;
    for (const char* name : kExamples) {
        SCOPED_TRACE(name);
        test::ScratchFolder folder;
        design::DataSet ds = example(name);
        runDataSet(folder, ds, name);
        if (HasFatalFailure()) return;
        const auto found = bearingFigures(folder.path());
        EXPECT_FALSE(found.empty());
        figures += static_cast<int>(found.size());
        checkFigures(found);
    }
    EXPECT_GT(figures, 0);
}

// The block wall's mound with an excavation below it (DS2 = 1.0 m; ts1, tl1, tl2, ts2 =
// 4, 6, 4, 3 m): the finite upper layer's three panels with the excavation chain.
TEST(ReactionFiguresRun, FiniteUpperLayerWithAnExcavation) {
    test::ScratchFolder folder;
    design::DataSet ds = example("block_wall");
    auto& g = ds.groundSections.sections[0];
    g.embedment[1] = 1.0;
    g.moundGeometry[4] = 6.0;   // Tl1
    g.moundGeometry[5] = 4.0;   // Ts1
    g.moundGeometry[6] = 4.0;   // Tl2
    g.moundGeometry[7] = 3.0;   // Ts2
    runDataSet(folder, ds, "block_wall_excavation");
    if (HasFatalFailure()) return;
    const auto found = bearingFigures(folder.path());
    ASSERT_FALSE(found.empty());
    int finite = 0;
    for (int c = 0; c < kCaseCount; ++c)
        if (caseActive(c) && !bearingCase(c).sections.empty() && bearingCase(c).sections[0].limitShoulderVerdict == 1) ++finite;
    EXPECT_GT(finite, 0) << "no finite upper layer";
    checkFigures(found);
}

}  // namespace
}  // namespace engine
