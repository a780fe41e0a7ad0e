// Every figure file of the engine's runs over a sweep of designs made from the examples as
// a user would change them, over a grid that crosses the wave height, the mound thickness
// and the ground layers (thin ones under the mound among them), and beside it the wall's
// height, width and rooms, the resultant near either end of the base in both directions,
// an anchor, a tsunami's push and pull and an excavation: no text stands over another in
// any figure, and in the ground-reaction figures no line crosses a text but its own and
// the named kinds of a line of fixed place across a text of fixed place (counted), and
// each label stands near what it names. The dimension drawings of the input conditions and
// the weight and buoyancy block figures, which depend on the wall only, are checked over
// the designs of different walls. Runs in-process, one after another (the engine's state
// is the process's); about 25 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_test_support.h"
#include "engine/example_run_test_support.h"
#include "engine/figure_faults_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using design::DataSet;

struct Design {
    std::string name;
    const char* example;
    std::function<void(DataSet&)> change;
};

void waves(DataSet& d, double h13) {
    for (std::size_t t = 0; t < d.waves.significantWaveHeight.size(); ++t) {
        if (d.waves.significantWaveHeight[t] <= 0) continue;
        d.waves.significantWaveHeight[t] = h13;
        d.waves.maximumWaveHeight[t] = 1.8 * h13;
    }
}

// The ground under the mound: its kind, the mound's thickness DS1 and the first layer's DN1.
void ground(DataSet& d, int kind, double ds1, double dn1) {
    auto& g = d.groundSections.sections[0];
    if (kind > 0) g.groundKind = static_cast<int16_t>(kind);
    g.embedment[0] = ds1;
    g.embedment[2] = dn1;
}

void excavation(DataSet& d, double ds2, double ts1, double tl1, double tl2, double ts2) {
    auto& g = d.groundSections.sections[0];
    g.embedment[1] = ds2;
    g.moundGeometry[4] = tl1;
    g.moundGeometry[5] = ts1;
    g.moundGeometry[6] = tl2;
    g.moundGeometry[7] = ts2;
}

// The last check point (the wall bottom) from x1 to x2, and the reaction's base as wide.
void bottomFrom(DataSet& d, double x1, double x2) {
    auto& p = d.checkPoints.records[static_cast<std::size_t>(d.checkPoints.CheckPointCount - 1)];
    const bool frontLeft = p.frontToeX <= p.rearToeX;
    p.frontToeX = p.pointX[1] = frontLeft ? x1 : x2;
    p.rearToeX = p.pointX[0] = frontLeft ? x2 : x1;
}
void reactionWidth(DataSet& d, double width) {
    d.conditions.reactionWidthMode = 1;
    d.conditions.reactionWidth = width;
}
void trough(DataSet& d) {
    for (auto& tide : d.activeCases.caseSwitch)
        if (tide[0][0] == 1) tide[0][1] = 1;
}

// The caisson of caisson_breakwater (its first block, the crown block on it) of `rooms` equal
// rooms, `width` wide between its footings and `height` high; the check points of the crown
// joint and the bottom moved with it.
void caisson(DataSet& d, double width, int rooms, double height) {
    auto& c = d.blocks.slots[0].caisson;
    auto& crown = d.blocks.slots[1].polygon;
    const double rise = height - c.height;
    c.height = height;
    c.width = width;
    c.roomCountTransverse = static_cast<int16_t>(rooms);
    const double room = (width - 2 * c.sideWallThicknessTransverse - (rooms - 1) * c.partitionThicknessTransverse) / rooms;
    for (std::size_t i = 0; i < c.roomWidthsTransverse.size(); ++i) c.roomWidthsTransverse[i] = int(i) < rooms ? room : 0;
    crown.placementY += rise;
    crown.labelY += rise;
    crown.labelX = c.footingLength + width / 2;
    crown.vertexX[0] = width;
    auto& top = d.checkPoints.records[0];
    const double left = c.footingLength, right = c.footingLength + width;
    for (double* y : {&top.pointLevel[0], &top.pointLevel[1], &top.frontToeY, &top.rearToeY}) *y += rise;
    top.pointX[0] = top.rearToeX = right;
    top.pointX[1] = top.frontToeX = left;
    auto& bottom = d.checkPoints.records[static_cast<std::size_t>(d.checkPoints.CheckPointCount - 1)];
    bottom.pointX[0] = bottom.rearToeX = right + c.footingLength;
}

void anchored(DataSet& d) {
    test::anchorTheExample(d);
    d.anchor.upliftConsidered = 1;
}

std::string num(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

// The designs of the sweep.
std::vector<Design> sweep() {
    std::vector<Design> out;
    // The wave height crossed with the mound's thickness and the ground under it: the
    // example's sand, rock (layer 1 only), and sand over clay with a first layer from thin
    // to thick.
    struct Ground {
        const char* name;
        int kind;
        double dn1;
    };
    const Ground grounds[] = {{"sand", 0, 0},           {"rock", 6, 0},          {"clay under 0.2 m", 2, 0.2},
                              {"clay under 0.3 m", 2, 0.3}, {"clay under 0.5 m", 2, 0.5}, {"clay under 1.5 m", 2, 1.5},
                              {"clay under 3 m", 2, 3.0}};
    for (const double h : {3.0, 6.0, 8.0, 9.0})
        for (const double ds1 : {0.5, 2.0, 4.0, 6.0})
            for (const Ground& g : grounds)
                out.push_back({"caisson, H " + num(h) + " m, DS1 " + num(ds1) + " m, " + g.name, "caisson_breakwater",
                               [=](DataSet& d) { waves(d, h), ground(d, g.kind, ds1, g.kind ? g.dn1 : d.groundSections.sections[0].embedment[2]); }});
    // The wall: narrow and wide caissons, few and many rooms, low and high, under small and
    // large waves, on a thin layer.
    for (const auto& [width, rooms] : {std::pair{8.0, 2}, std::pair{16.0, 4}, std::pair{28.0, 8}})
        for (const double height : {12.0, 18.0, 24.0})
            for (const double h : {3.0, 9.0})
                out.push_back({"caisson " + num(width) + " m, " + std::to_string(rooms) + " rooms, " + num(height) +
                                   " m high, H " + num(h) + " m",
                               "caisson_breakwater", [=](DataSet& d) {
                                   caisson(d, width, rooms, height), waves(d, h), ground(d, 2, 4.0, 0.3);
                               }});
    // The resultant near either end of the base, in both directions: a narrow base under
    // small waves, the reaction of a reversed eccentricity over a base narrower than the
    // wall, and a narrow tsunami wall.
    out.push_back({"caisson, base 2.4 m", "caisson_breakwater",
                   [](DataSet& d) { bottomFrom(d, 8.0, 10.4), reactionWidth(d, 2.4), waves(d, 0.5); }});
    out.push_back({"caisson, base 2.8 m, clay under 0.3 m", "caisson_breakwater",
                   [](DataSet& d) { bottomFrom(d, 7.8, 10.6), reactionWidth(d, 2.8), waves(d, 0.5), ground(d, 2, 3.0, 0.3); }});
    for (const double h : {1.0, 2.0})
        out.push_back({"caisson, H " + num(h) + " m, base 9.2 m, reversed", "caisson_breakwater", [=](DataSet& d) {
                           waves(d, h), reactionWidth(d, 9.2), d.conditions.negativeEccentricityReaction = 1, trough(d);
                       }});
    out.push_back({"back fill, H 1 m, reversed", "block_wall_back_fill",
                   [](DataSet& d) { waves(d, 1.0), d.conditions.negativeEccentricityReaction = 1; }});
    // An anchor.
    for (const double h : {3.0, 6.0})
        out.push_back({"caisson, anchored, H " + num(h) + " m", "caisson_breakwater", [=](DataSet& d) { anchored(d), waves(d, h); }});
    // A tsunami's push and pull.
    out.push_back({"tsunami", "caisson_tsunami", [](DataSet&) {}});
    for (const double ds1 : {2.0, 6.0})
        out.push_back({"tsunami, the wall narrowed, DS1 " + num(ds1) + " m", "caisson_tsunami",
                       [=](DataSet& d) { bottomFrom(d, 2.0, 14.0), ground(d, 0, ds1, 0); }});
    // An excavation under the mound.
    out.push_back({"block wall, excavation", "block_wall", [](DataSet& d) { excavation(d, 1.0, 4, 6, 4, 3); }});
    out.push_back({"block wall, deep excavation", "block_wall", [](DataSet& d) { excavation(d, 3.0, 2, 3, 2, 2); }});
    out.push_back({"block wall, excavation, bottom 2.5 - 4.5 m", "block_wall",
                   [](DataSet& d) { excavation(d, 1.0, 4, 6, 4, 3), bottomFrom(d, 2.5, 4.5); }});
    for (const double h : {6.0, 9.0})
        out.push_back({"caisson, excavation, H " + num(h) + " m", "caisson_breakwater",
                       [=](DataSet& d) { excavation(d, 1.0, 4, 6, 4, 3), waves(d, h); }});
    // The other examples, as they stand and with a first layer over clay.
    for (const char* e : {"block_wall", "block_wall_back_fill", "caisson_berm", "caisson_clay", "caisson_limit_state",
                          "caisson_n_value", "fishing_port_goda"})
        out.push_back({e, e, [](DataSet&) {}});
    out.push_back({"caisson_breakwater on 0.3 m of sand over clay, DS1 4 m", "caisson_breakwater",
                   [](DataSet& d) { ground(d, 2, 4.0, 0.3); }});
    out.push_back({"clay as layers, DS1 2 m", "caisson_clay", [](DataSet& d) { ground(d, 2, 2.0, 7.0); }});
    out.push_back({"clay as layers, DS1 1 m, DN1 0.3 m", "caisson_clay", [](DataSet& d) { ground(d, 2, 1.0, 0.3); }});
    return out;
}

// The figure kinds that the wall alone decides: the dimension drawings of the input
// conditions and the weight and buoyancy block figures.
bool wallFigure(const std::string& kind) {
    return kind == "SKJKNS BLKSNP" || kind.rfind("JIJYU", 0) == 0 || kind.rfind("FURYOKUA", 0) == 0;
}

struct KindCount {
    std::set<std::string> designs;
    int textPairs = 0, crossings = 0, far = 0, shown = 0;
};

struct SweepResult {
    std::map<std::string, KindCount> kinds;
    test::Allowances allowances;
    int designs = 0, figures = 0, reactionFigures = 0;
    std::vector<std::string> faults;   // the first ones, to read
    std::map<std::string, std::vector<double>> gaps;
    std::map<std::string, int> faultKinds;   // the labels' gaps to what they name
};

// Runs the designs and checks the figures of the kinds `wanted` accepts.
SweepResult runSweep(const std::vector<Design>& designs, const std::function<bool(const std::string&)>& wanted) {
    SweepResult out;
    test::DrawnReactionFigures drawn;
    // KZ_SWEEP_ONLY runs only the designs whose names hold it; KZ_SWEEP_KEEP names a folder
    // that keeps each run's folder, for a look in the viewer.
    const char* only = std::getenv("KZ_SWEEP_ONLY");
    // KZ_SWEEP_SHOW: how many faults of each figure kind to print (12).
    const int shown = std::getenv("KZ_SWEEP_SHOW") ? std::atoi(std::getenv("KZ_SWEEP_SHOW")) : 12;
    for (const Design& v : designs) {
        if (only && v.name.find(only) == std::string::npos) continue;
        SCOPED_TRACE(v.name);
        DataSet ds;
        EXPECT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / (std::string(v.example) + ".QJ3")).ok());
        v.change(ds);
        test::ScratchFolder folder;
        test::installProgramFolder(folder);
        if (ds.anchor.anchorCheck == 1)
            if (const auto table = platform::readTextLines(test::fixturePath("anchor_products/TIBULANK.DAT")))
                folder.write("TIBULANK.DAT", *table);
        test::writeConditionFiles(folder, ds, "sweep");
        drawn.clear();
        test::EngineRun run;
        const int status = run.run(folder);
        drawn.sync();
        EXPECT_EQ(status, 0) << v.name;
        if (status != 0) continue;
        ++out.designs;
        if (const char* keep = std::getenv("KZ_SWEEP_KEEP"))
            fs::copy(folder.path(), fs::path(keep) / v.name, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const auto& [file, figures] : test::figureFiles(folder.path())) {
            for (const viewer::Figure& f : figures) {
                const std::string kind = test::figureKind(file, f.name);
                if (!wanted(kind)) continue;
                ++out.figures;
                KindCount& count = out.kinds[kind];
                std::vector<std::string> faults;
                if (kind == "SHIJI JIB") {
                    ++out.reactionFigures;
                    const auto* parts = drawn.take(f);
                    EXPECT_TRUE(parts) << file << " " << f.name << ": not among the figures the engine drew";
                    if (!parts) continue;
                    const test::ReactionFigureCheck check(f, *parts, out.allowances);
                    int pairs = 0, crossings = 0;
                    faults = check.faults(pairs, crossings, &out.gaps);
                    count.textPairs += pairs;
                    count.crossings += crossings;
                    count.far += static_cast<int>(faults.size()) - pairs - crossings;
                } else {
                    faults = test::textsOverTexts(f);
                    count.textPairs += static_cast<int>(faults.size());
                }
                if (faults.empty()) continue;
                count.designs.insert(v.name);
                for (const std::string& fault : faults) {
                    // The kind of fault without its values: which label and what meets it.
                    std::string k = fault;
                    const auto q = k.find("\" (");
                    if (q != std::string::npos) k = k.substr(q + 2);
                    else if (k.find(" stands ") != std::string::npos) k = k.substr(0, std::min<std::size_t>(k.find('='), 8)) + " far";
                    else k = "texts over texts";
                    ++out.faultKinds[kind + ": " + k];
                }
                for (const std::string& fault : faults)
                    if (count.shown++ < shown) out.faults.push_back(v.name + ": " + file + " " + f.name + ": " + fault);
            }
        }
    }
    return out;
}

void report(const char* what, const SweepResult& r, double seconds) {
    std::cout << "[ sweep    ] " << what << ": " << r.designs << " designs, " << r.figures << " figures ("
              << r.reactionFigures << " ground-reaction figures) in " << seconds << " s\n";
    for (const auto& [kind, c] : r.kinds)
        if (!c.designs.empty() || c.textPairs || c.crossings || c.far)
            std::cout << "[ sweep    ]   " << kind << ": " << c.designs.size() << " designs, " << c.textPairs
                      << " texts over texts, " << c.crossings << " lines through texts, " << c.far
                      << " labels far from what they name\n";
    for (auto [name, g] : r.gaps) {
        std::sort(g.begin(), g.end());
        if (!g.empty())
            std::cout << "[ reach    ]   " << name << ": " << g.size() << " labels, median " << g[g.size() / 2] << ", 95% "
                      << g[g.size() * 95 / 100] << ", largest " << g.back() << " units\n";
    }
    for (const auto& [name, n] : r.allowances) std::cout << "[ allowed  ]   " << name << ": " << n << "\n";
    for (const auto& [name, n] : r.faultKinds) std::cout << "[ faults   ]   " << name << ": " << n << "\n";
    for (const std::string& f : r.faults) std::cout << "[ fault    ]   " << f << "\n";
}

// The faults, by kind.
int faultCount(const SweepResult& r) {
    int n = 0;
    for (const auto& [kind, c] : r.kinds) {
        const int pairs = c.textPairs;
        if (pairs + c.crossings + c.far > 0) ADD_FAILURE() << kind << ": " << pairs << " texts over texts, "
                                                           << c.crossings << " lines through texts, " << c.far << " labels far";
        n += pairs + c.crossings + c.far;
    }
    return n;
}

TEST(FigureSweep, EveryFigureOfEveryDesignStandsClear) {
    const auto started = std::chrono::steady_clock::now();
    const std::vector<Design> designs = sweep();
    const SweepResult r = runSweep(designs, [](const std::string& kind) { return !wallFigure(kind); });
    EXPECT_GT(r.kinds.size(), 0u);
    report("every figure but the wall's", r, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    if (!std::getenv("KZ_SWEEP_ONLY")) {
        EXPECT_EQ(r.designs, static_cast<int>(designs.size()));
    }
    EXPECT_GT(r.reactionFigures, 4 * r.designs);
    EXPECT_EQ(faultCount(r), 0);
}

TEST(FigureSweep, TheDimensionDrawingsAndBlockFiguresOfEveryWallStandClear) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<Design> designs;
    for (const Design& d : sweep())
        if (d.name.rfind("caisson ", 0) == 0 && d.name.find(" rooms, ") != std::string::npos && d.name.find("H 3 m") != std::string::npos)
            designs.push_back(d);
    for (const char* e : {"block_wall", "block_wall_back_fill", "caisson_berm", "caisson_breakwater", "caisson_clay",
                          "caisson_limit_state", "caisson_n_value", "caisson_tsunami", "fishing_port_goda"})
        designs.push_back({e, e, [](DataSet&) {}});
    const SweepResult r = runSweep(designs, wallFigure);
    report("the walls' figures", r, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    EXPECT_GT(r.figures, 0);
    EXPECT_EQ(faultCount(r), 0);
}

}  // namespace
}  // namespace engine
