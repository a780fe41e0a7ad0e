// The ground-reaction figures of the bearing pages as the report viewer reads and draws
// them, over a corpus of data sets made from the examples as a user would change them, and
// over the designs whose figures once could not be read: every text keeps the rules of
// ReactionLabelRules (no text over another, no line through a text but its own, each label
// with its own part of the figure). The engine tells which record drew each line and text
// (its draft of the figure).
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
#include "engine/figure_faults_test_support.h"
#include "engine/reaction_label_rules_test_support.h"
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

// The ground-reaction figures of one run with what drew each of their records (none for
// the friction-angle chart of the page, which the engine draws without a draft).
struct DesignFigures {
    std::vector<viewer::Figure> figures;
    std::vector<std::vector<DrawnRecord>> drawn;
};

// Runs the example changed by `change` and reads its ground-reaction figures.
DesignFigures runDesign(const char* example, const std::function<void(design::DataSet&)>& change, const std::string& name) {
    DesignFigures out;
    design::DataSet ds;
    EXPECT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / (std::string(example) + ".QJ3")).ok());
    change(ds);
    test::ScratchFolder folder;
    test::installProgramFolder(folder);
    const auto table = platform::readTextLines(test::fixturePath("anchor_products/TIBULANK.DAT"));
    if (table && ds.anchor.anchorCheck == 1) folder.write("TIBULANK.DAT", *table);
    test::writeConditionFiles(folder, ds, "corpus");
    test::DrawnReactionFigures drawn;
    test::EngineRun run;
    const int status = run.run(folder);
    drawn.sync();
    std::string boxes;
    for (const auto& b : run.notifier.shown) boxes += b.caption + ": " + b.text + "\n";
    EXPECT_EQ(status, 0) << boxes;
    // KZ_CORPUS_KEEP names a folder that keeps each run's folder, for a look in the viewer.
    if (const char* keep = std::getenv("KZ_CORPUS_KEEP"))
        fs::copy(folder.path(), fs::path(keep) / name, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (viewer::Figure& f : bearingFigures(folder.path())) {
        const auto* parts = f.name.rfind("JIBF", 0) == 0 ? nullptr : drawn.take(f);
        EXPECT_TRUE(parts || f.name.rfind("JIBF", 0) == 0) << f.source << ": not among the figures the engine drew";
        out.drawn.push_back(parts ? *parts : std::vector<DrawnRecord>{});
        out.figures.push_back(std::move(f));
    }
    EXPECT_FALSE(out.figures.empty());
    return out;
}

// The faults of a figure of the run, one line each.
std::vector<std::string> faultsOf(const DesignFigures& run, std::size_t n) {
    const viewer::Figure& f = run.figures[n];
    // The friction-angle chart of the page: its texts clear of each other.
    if (f.name.rfind("JIBF", 0) == 0) return test::textsOverTexts(f);
    if (run.drawn[n].size() != f.records.size()) return {"not among the figures the engine drew"};
    return test::ReactionLabelRules(f, run.drawn[n]).faults();
}

TEST(ReactionFiguresRun, ACorpusOfDataSetsDrawsEveryTextClear) {
    std::map<std::string, int> seen;   // traits over the corpus
    int figures = 0, faults = 0;
    std::string faultsBySet;
    for (const DataSetVariant& v : corpus()) {
        SCOPED_TRACE(v.name);
        const DesignFigures run = runDesign(v.example, v.change, v.name);
        const int before = faults;
        for (std::size_t n = 0; n < run.figures.size(); ++n) {
            ++figures;
            for (const std::string& t : traitsOf(run.figures[n])) ++seen[t];
            for (const std::string& fault : faultsOf(run, n))
                if (++faults <= 200) ADD_FAILURE() << v.name << ", " << run.figures[n].source << ": " << fault;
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

// Designs whose figures could once not be read, each with the figure and the text that showed
// it: in each, every text of every figure keeps every rule (the text that showed it among them).
TEST(ReactionFiguresRun, TheDesignsOnceUnreadableDrawEveryTextClear) {
    using D = design::DataSet;
    const struct {
        const char* name;
        const char* example;
        std::function<void(D&)> change;
        const char* figure;
        const char* text;   // the start of the text
    } designs[] = {
        // The spread line from the corner ran through the "kN" of p1.
        {"caisson_breakwater", "caisson_breakwater", [](D&) {}, "JIB00A", "p\\D1=664.494"},
        // θ's own leader struck θ.
        {"H 9 m, mound 0.5 m over 0.5 m of sand", "caisson_breakwater", [](D& d) { waves(d, 9.0, 16.2), ground(d, 2, 0.5, 0.5); },
         "JIB00A", "θ="},
        // Layer 1's p1' stood off the figure on a leader too long, and on one across layer 2's
        // diagram.
        {"H 9 m, mound 0.5 m over 0.5 m of sand", "caisson_breakwater", [](D& d) { waves(d, 9.0, 16.2), ground(d, 2, 0.5, 0.5); },
         "JIB00A", "p\\D1'="},
        {"H 9 m, mound 0.5 m over 0.5 m of sand", "caisson_breakwater", [](D& d) { waves(d, 9.0, 16.2), ground(d, 2, 0.5, 0.5); },
         "JIB06A", "p\\D1'="},
        // Layer 2's p2' stood far beyond the level column, with no leader. (p2 = 0 at the base:
        // at the top of layer 2 only the overburden, 10 kN/m3 over 0.5 + 0.2 m: 7.000.)
        {"H 9 m, mound 0.5 m over 0.2 m of sand", "caisson_breakwater", [](D& d) { waves(d, 9.0, 16.2), ground(d, 2, 0.5, 0.2); },
         "JIB00A", "p\\D2'=7.000"},
        // The lower layer's p2' stood among the top diagram's texts, the upper layer's beside the
        // lower diagram (p2 = 0: the overburden alone, 10 kN/m3 over 4 m and over 4 + 3 m).
        {"H 8 m, mound 4 m over 3 m of sand", "caisson_breakwater", [](D& d) { waves(d, 8.0, 14.4), ground(d, 2, 4.0, 3.0); },
         "JIB06A", "p\\D2'=70.000"},
        {"H 8 m, mound 4 m over 3 m of sand", "caisson_breakwater", [](D& d) { waves(d, 8.0, 14.4), ground(d, 2, 4.0, 3.0); },
         "JIB06A", "p\\D2'=40.000"},
        // The wall's lines and the anchor ran through the anchor's name.
        {"anchored", "caisson_breakwater", [](D& d) { anchored(d); }, "JIB00A", "グラウンドアンカー"},
        // The e and b' arrows ran through p2's digits.
        {"H 1 m, base 9.2 m, reversed", "caisson_breakwater",
         [](D& d) { waves(d, 1.0, 1.8), reactionWidth(d, 9.2), d.conditions.negativeEccentricityReaction = 1, trough(d); },
         "JIB00A", "p\\D2=0.000"},
    };
    for (const auto& design : designs) {
        SCOPED_TRACE(design.name);
        const DesignFigures run = runDesign(design.example, design.change, design.name);
        bool found = false;
        for (std::size_t n = 0; n < run.figures.size(); ++n) {
            const viewer::Figure& f = run.figures[n];
            const std::vector<std::string> faults = faultsOf(run, n);
            if (f.name == std::string(design.figure) + ".PZK")
                for (const auto& r : f.records)
                    if (const auto* t = std::get_if<TextRecord>(&r); t && startsWith(t->text, design.text)) found = true;
            for (const std::string& fault : faults) ADD_FAILURE() << design.name << ", " << f.source << ": " << fault;
        }
        EXPECT_TRUE(found) << design.figure << " holds no text \"" << design.text << "...\"";
    }
}

}  // namespace
}  // namespace engine
