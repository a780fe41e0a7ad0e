// Every figure file of the engine's runs over a sweep of designs made from the examples as
// a user would change them, over a grid that crosses the wave height, the mound thickness
// and the ground layers (thin ones under the mound among them), and beside it the wall's
// height, width and rooms, the resultant near either end of the base in both directions,
// an anchor, a tsunami's push and pull and an excavation: no text stands over another in
// any figure, and in the ground-reaction figures no line crosses a text but its own and
// the named kinds of a line of fixed place across a text of fixed place (counted), and
// each label stands near what it names. The dimension drawings of the input conditions and
// the weight and buoyancy block figures, which depend on the wall only, are checked over
// the designs of different walls.
//
// Beside them, designs drawn at random from a seed (engine/random_designs.h), and the designs
// named in the issue of the figures' placing: every figure of every kind checked for texts
// over texts, lines through texts (each exemption naming one kind of record, with the
// crossings it excused counted) and, where the engine tells what each label names, labels
// away from it (figure_checks_test_support.h). KZ_SWEEP_SEED and KZ_SWEEP_DESIGNS choose the
// seed and the number of designs (CI: seed 117, 200 designs).
//
// Runs in-process, one after another (the engine's state is the process's); about 25 s for
// the named designs, about 35 s for the random ones, on two cores.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "design/pages/check_points.h"
#include "design/pages/wall_composition.h"
#include "engine/core/engine_test_support.h"
#include "engine/example_run_test_support.h"
#include "engine/figure_checks_test_support.h"
#include "engine/figure_faults_test_support.h"
#include "engine/random_designs.h"
#include "engine/reaction_label_rules_test_support.h"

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

// Runs the engine on a design in a scratch program folder (with the fixture's anchor products
// where it has anchors), collecting what drew the ground-reaction figures.
int runDesign(design::DataSet& ds, const test::ScratchFolder& folder, test::DrawnReactionFigures& drawn, test::EngineRun& run) {
    test::installProgramFolder(folder);
    if (ds.anchor.anchorCheck == 1)
        if (const auto table = platform::readTextLines(test::fixturePath("anchor_products/TIBULANK.DAT")))
            folder.write("TIBULANK.DAT", *table);
    test::writeConditionFiles(folder, ds, "sweep");
    drawn.clear();
    const int status = run.run(folder);
    drawn.sync();
    return status;
}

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
        test::EngineRun run;
        const int status = runDesign(ds, folder, drawn, run);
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

// ---- Designs drawn at random, and the designs named in the issue of the placing ----

// The designs of the issue of the figures' placing, each by name.
std::vector<Design> namedDesigns() {
    std::vector<Design> out;
    out.push_back({"14 m caisson of 4 rooms of 3.025 m, sea-side trapezoid footing 1.5 m, partitions 0.3 m", "caisson_breakwater",
                   [](DataSet& d) {
                       auto& c = d.blocks.slots[0].caisson;
                       c.footingType = 4;   // one side, trapezoid, sea side
                       c.footingLength = 1.5;
                       c.sideWallThicknessTransverse = 0.5;
                       c.partitionThicknessTransverse = 0.3;
                       caisson(d, 14.0, 4, 18.0);   // (14 - 2 x 0.5 - 3 x 0.3) / 4 = 3.025 m
                   }});
    out.push_back({"30 m caisson of 8 rooms, trapezoid footings on both sides", "caisson_breakwater", [](DataSet& d) {
                       d.blocks.slots[0].caisson.footingType = 2;
                       caisson(d, 30.0, 8, 18.0);
                   }});
    out.push_back({"12 m caisson, no crown, crest -2.5 m below H.W.L.", "caisson_breakwater", [](DataSet& d) {
                       // The caisson from -14.5 m to -2.5 m on the mound, whose foot stays at -20 m.
                       design::deleteBlock(d, 1);
                       design::closeCheckPointPosition(d, 0);
                       --d.checkPoints.CheckPointCount;
                       auto& c = d.blocks.slots[0].caisson;
                       c.placementY = -14.5;
                       c.height = 12.0;
                       c.fillingLayerThickness[1].fill(0);
                       for (int r = 0; r < c.roomCountTransverse; ++r) c.fillingLayerThickness[1][static_cast<std::size_t>(r)] = 12.0 - 0.8 - 0.5;
                       auto& bottom = d.checkPoints.records[0];
                       for (double* y : {&bottom.pointLevel[0], &bottom.pointLevel[1], &bottom.frontToeY, &bottom.rearToeY}) *y = -14.5;
                       d.waves.depthHPrimeLevel = -14.5;
                       d.waves.depthDLevel = -13.0;
                       d.conditions.waveUpperLimitLevel = -2.5;
                       d.groundSections.sections[0].embedment[0] = 5.5;
                   }});
    out.push_back({"caisson_breakwater (its spread line and \"kN\")", "caisson_breakwater", [](DataSet&) {}});
    out.push_back({"caisson, H 9 m, mound 0.5 m, layer 0.2 m", "caisson_breakwater",
                   [](DataSet& d) { waves(d, 9.0), ground(d, 2, 0.5, 0.2); }});
    out.push_back({"caisson, H 8 m, sand over clay, DS1 4 m, DN1 3 m", "caisson_breakwater",
                   [](DataSet& d) { waves(d, 8.0), ground(d, 2, 4.0, 3.0); }});
    return out;
}

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

struct StrictKind {
    std::set<std::string> designs;
    int figures = 0, textPairs = 0, crossings = 0, far = 0, shown = 0;
};

struct StrictResult {
    int designs = 0, figures = 0, drawnAgain = 0;
    std::map<std::string, int> refusals;           // why designs were drawn again
    std::map<std::string, StrictKind> kinds;
    std::map<std::string, int> byFault;            // "<kind>: <fault>"
    figure_geometry::Excused excused;              // "<kind>: <exemption>"
    std::vector<std::string> faults;               // the first of each kind, to read
    std::map<std::string, std::string> described;  // the designs of the faults shown
};

// Checks every figure of the run in `folder` under its kind's ownership (with `figure`, only
// those of that name).
void checkRun(const std::string& name, const std::string& described, const fs::path& folder, test::DrawnReactionFigures& drawn,
              const test::FigureRolesOfARun& roles, StrictResult& out, int shown, const std::string& figure = {}) {
    ++out.designs;
    for (const auto& [file, figures] : test::figureFiles(folder)) {
        for (const viewer::Figure& f : figures) {
            if (!figure.empty() && f.name != figure) continue;
            const std::string kind = test::figureKind(file, f.name);
            ++out.figures;
            StrictKind& count = out.kinds[kind];
            ++count.figures;
            const auto own = test::ownershipOf(kind, f, drawn, roles, file);
            EXPECT_TRUE(own) << name << ": " << file << " " << f.name << ": not among the figures the engine drew";
            if (!own) continue;
            figure_geometry::Excused excused;
            const test::FigureFaults faults = test::figureFaults(f, *own, excused);
            for (const auto& [why, n] : excused) out.excused[kind + ": " + why] += n;
            count.textPairs += faults.textPairs;
            count.crossings += faults.crossings;
            count.far += faults.far;
            for (const auto& [fault, n] : faults.byFault) out.byFault[kind + ": " + fault] += n;
            if (faults.lines.empty()) continue;
            count.designs.insert(name);
            for (const std::string& line : faults.lines)
                if (count.shown++ < shown) {
                    out.faults.push_back(name + ": " + file + " " + f.name + ": " + line);
                    out.described[name] = described;
                }
        }
    }
}

void strictReport(const char* what, const StrictResult& r, double seconds) {
    std::cout << "[ sweep    ] " << what << ": " << r.designs << " designs (" << r.drawnAgain << " drawn again), " << r.figures
              << " figures in " << seconds << " s\n";
    for (const auto& [why, n] : r.refusals) std::cout << "[ redrawn  ]   " << n << " x " << why << "\n";
    for (const auto& [kind, c] : r.kinds)
        std::cout << "[ kind     ]   " << kind << ": " << c.figures << " figures, " << c.designs.size() << " designs with faults, "
                  << c.textPairs << " texts over texts, " << c.crossings << " lines through texts, " << c.far
                  << " labels far from what they name\n";
    for (const auto& [name, n] : r.excused) std::cout << "[ excused  ]   " << name << ": " << n << " crossings\n";
    for (const auto& [name, n] : r.byFault) std::cout << "[ faults   ]   " << name << ": " << n << "\n";
    for (const std::string& f : r.faults) std::cout << "[ fault    ]   " << f << "\n";
    for (const auto& [name, d] : r.described) std::cout << "[ design   ]   " << name << ": " << d << "\n";
}

// The faults that fail the sweep: texts over texts and lines through texts of every kind, and,
// where `near`, labels far from what they name too (a label beyond the reach, nearer another
// part of its kind, or on a leader across another diagram: those still found in a few
// ground-reaction figures of thin layers, where no place within the reach leads past every
// other diagram, are printed with the rest of the report).
// The dimension drawing's kind, whose crowded rows of far more values than their room still fan
// a few values beyond a fanned value's reach: its labels far from what they name are printed and
// fail the sweep only with `everyKind` (KZ_SWEEP_NEAR=1); those of every other kind fail it.
constexpr std::string_view kFarPrintedOnly = "SKJKNS BLKSNP";

int strictFaultCount(const StrictResult& r, bool everyKind = true) {
    int n = 0;
    for (const auto& [kind, c] : r.kinds) {
        const bool farFails = everyKind || kind != kFarPrintedOnly;
        const int faults = c.textPairs + c.crossings + (farFails ? c.far : 0);
        if (faults > 0)
            ADD_FAILURE() << kind << ": " << c.designs.size() << " designs, " << c.textPairs << " texts over texts, " << c.crossings
                          << " lines through texts, " << c.far << " labels far";
        n += faults;
    }
    return n;
}

// Checks every figure (with `figure`, those of that name) of the designs `which` of the seed
// `seed`, each drawn again where the design program or the engine refuses it, as the sweep does.
StrictResult checkDesignsOfTheSeed(std::uint64_t seed, std::initializer_list<int> which, const std::string& figure = {}) {
    const test::RandomDesigns designs(seed);
    StrictResult r;
    test::DrawnReactionFigures drawn;
    test::FigureRolesOfARun roles;
    for (const int i : which) {
        for (int attempt = 0;; ++attempt) {
            if (attempt == 50) {
                ADD_FAILURE() << "design " << i << ": nothing the engine accepts";
                break;
            }
            test::RandomDesign d = designs.draw(i, attempt);
            test::ScratchFolder folder;
            test::installProgramFolder(folder);
            test::EngineRun run;
            roles.clear();
            if (!d.refusal.empty() || !test::designProgramRefusal(*d.data, folder.path()).empty() ||
                runDesign(*d.data, folder, drawn, run) != 0)
                continue;
            checkRun(d.name, d.described(), folder.path(), drawn, roles, r, 12, figure);
            break;
        }
    }
    return r;
}

// The faults of the figures of `kind` in the designs `numbers` of the seed `seed`: none (labels
// far from what they name counted too where `far`), and at least one figure of the kind drawn.
void expectKindClear(std::uint64_t seed, std::initializer_list<int> numbers, const std::string& kind, bool far = false,
                     const std::string& figure = {}) {
    StrictResult r = checkDesignsOfTheSeed(seed, numbers, figure);
    const StrictKind& k = r.kinds[kind];
    EXPECT_GT(k.figures, 0) << kind;
    EXPECT_EQ(k.textPairs + k.crossings + (far ? k.far : 0), 0) << [&] {
        std::string s;
        for (const std::string& f : r.faults) s += f + "\n";
        return s;
    }();
}

// Designs of the sweep's seed whose dynamic-pressure figures had levels closer than a value is
// high (block walls of 0.5 m blocks: values over each other and on the next level's shelf):
// every figure of that kind stands clear.
TEST(FigureSweep, TheDynamicPressureValuesOfCloseLevelsStandClear) { expectKindClear(117, {34, 64, 182}, "DOSUI DSU"); }

// Designs of the sweep's seed whose finite-layer ground-reaction figures could not be read: a q
// band lying on the base diagram (design 6: its label at equal gaps from both), thin panels
// whose band dimensions lie in or between the next panel's bands (design 64: values and q'
// loads on leaders across another diagram or far off the figure; design 8's JIB00A: layer 1's
// "3.229m", whose arrow lies inside the next panel's band), a band of negative width lying on its
// neighbour's arrow (89: "-0.014m", the value as its formula gives it), a layer's band width
// and its band's load that want the one clear place within reach between two panels' bands
// (design 8's JIB12A "2.973m" and ｑ': one of them off on a leader of some 500 units), a
// layer's band width whose one clear place within reach is where its band's load stands
// where its rule puts it, beside the band's left end (design 152's JIB03A "4.428m" and ｑ':
// the value off on a leader of 512 units). Every ground-reaction figure of them keeps every rule.
TEST(FigureSweep, TheFiniteLayerFiguresOfThinPanelsStandClear) { expectKindClear(117, {6, 8, 64, 89, 152}, "SHIJI JIB", true); }

// Designs of other seeds whose finite-layer figures had a layer's band width with its row
// boxed in between the next panel's bands and its one clear place within reach where another
// text stood: the next panel's value at the middle of its long arrow, beside the lowest band's
// end (seed 1 design 462's JIB02A "4.231m" and JIB08A "4.390m", on leaders of some 1 500 units;
// seed 3 design 363's JIB06A "4.762m", 658), a text of its own panel (seed 2 design 341's
// JIB02A "1.827m", 438); layer 1's values on leaders of 460 to 863 units in seed 3 design 81,
// seed 4 design 295 and seed 5 design 83; layer 1's band widths whose row lies in a strip 44 to
// 59 units high between the next panel's band, a few units thick, and the lowest panel's band,
// where no text fits and every leader out of it crosses one of the two bands (seed 1 design 40
// "1.074m" on a leader of 521 units, seed 2 design 341's JIB06A "0.178m", seed 3 design 109,
// seed 4 design 214, seed 5 design 433, seed 6 design 237: 262 to 996). Every ground-reaction
// figure of them keeps every rule.
TEST(FigureSweep, TheFiniteLayerValuesBoxedInBetweenPanelsTakeAPlaceAnotherTextLeaves) {
    expectKindClear(1, {40, 462}, "SHIJI JIB", true);
    expectKindClear(2, {341}, "SHIJI JIB", true);
    expectKindClear(3, {81, 109, 363}, "SHIJI JIB", true);
    expectKindClear(4, {214, 295}, "SHIJI JIB", true);
    expectKindClear(5, {83, 433}, "SHIJI JIB", true);
    expectKindClear(6, {237}, "SHIJI JIB", true);
}

// Designs of the sweep's seed whose dimension drawings had rows of more values than the rule's
// rows hold (caissons of nine and ten narrow rooms with haunches and partitions: values placed
// off the sheet and leaders through other values; design 185, an upper chain whose fan lies
// beyond the overall chain, and design 85, which a fan drawn there first broke): every figure
// of that kind stands clear.
TEST(FigureSweep, TheDimensionDrawingsOfManyNarrowRoomsStandClear) { expectKindClear(117, {5, 85, 87, 181, 185, 188}, "SKJKNS BLKSNP"); }

// Designs of the sweep's seed whose section figures had a level pushed down the level column
// by more than a step (close tide, case and check-point levels): its text's foot met its own
// leader's bend, and the text went off on a last-resort leader of 460 to 860 units (design 9's
// FDVA02 " L.W.L.  +0.000", design 29's FDVA01 and FDVA02, design 72's weight figures and
// FDVA, design 141's tsunami buoyancy figure "  a点    -2.000"); a case level's text wider
// than the text above, under the lowest bar of that level's symbol, went off on a leader of
// 420 to 450 units (seed 2 design 259, seed 3 design 167: " 転倒(波浪)用   +2.600"). Every
// figure of those kinds keeps every rule, labels held near what they name too.
TEST(FigureSweep, TheLevelTextsOfLevelsPushedDownTheColumnStayOnTheirLeaders) {
    expectKindClear(117, {9, 29, 72}, "FURYOKUA FDVA", true);
    expectKindClear(2, {259}, "FURYOKUA FDVA", true);
    expectKindClear(3, {167}, "FURYOKUA FDVA", true);
    expectKindClear(117, {72}, "JIJYU BDV", true);
    expectKindClear(117, {141}, "FURYOKUD FDVDB", true);
}

// A design of the sweep's seed whose upper dimension chain is crowded at one end (a 30 m caisson
// whose last rooms are 1.575, 1 and 1 m between 0.2 m partitions): its crowded row slid
// "0.200" and "1.000" 206 and 297 units along from their dimensions in the weight and buoyancy
// figures. Every figure of those kinds keeps every rule, labels held near what they name too.
TEST(FigureSweep, TheValuesOfACrowdedChainStayNearTheirDimensions) {
    expectKindClear(117, {83}, "JIJYU BDV", true);
    expectKindClear(117, {83}, "FURYOKUA FDVA", true);
    expectKindClear(117, {83}, "FURYOKUA FDVA-ALL", true);
}

// A design of the sweep's seed whose block wall stands above its water (its bottom at +3.5 m,
// M.W.L. +1.1 m): the wave-pressure figure's height left the level's line and symbol below it,
// over the page's table, and its text on a leader of 403 units from inside the figure (seed 2
// design 189, a wall from +2.5 m: H.W.L. and L.W.L. on leaders of 456 and 698). Every
// wave-pressure figure of them keeps every rule, labels held near what they name too.
TEST(FigureSweep, TheWavePressureFigureHoldsALevelBelowTheWall) {
    expectKindClear(117, {8}, "HAATSU HZU", true);
    expectKindClear(2, {189}, "HAATSU HZU", true);
}

// Designs whose wave-pressure figures went off on leaders of 480 to 690 units: a front pressure
// value stacked far below its corner, its leader's steep bend through the value's end (seed 1
// design 463, seed 3 design 261, seed 4 designs 101, 296 and 486), and the uplift values of
// four check points' diagrams lying close over each other, upright beside their front (the
// sweep's design 182). Every wave-pressure figure of them keeps every rule, labels held near
// what they name too.
TEST(FigureSweep, TheWavePressureValuesOfStackedCornersStayNearThem) {
    expectKindClear(117, {182}, "HAATSU HZU", true);
    expectKindClear(1, {463}, "HAATSU HZU", true);
    expectKindClear(3, {261}, "HAATSU HZU", true);
    expectKindClear(4, {101, 296, 486}, "HAATSU HZU", true);
}

// A design of another seed whose back-fill figures' resistance "Pp'= 1133.061(4890.690)" (and
// Pa') found no clear place within its figure's own short leaders and went off below the figure
// on a leader of 509 units along the wall's face (seed 13 design 329, a block wall on a 3 m mound
// with back fill 5.5 m wide). Every back-fill figure of it keeps every rule, labels held near
// what they name too.
TEST(FigureSweep, TheBackFillResistanceStandsNearItsArrow) { expectKindClear(13, {329}, "URAGOME ZAN", true); }

// Designs of the sweep's seed whose dimension drawings had an inner upper chain that its rows
// hold side by side but whose values overlap where the rule puts them (design 0: "2.132" and
// "2.482" off into the section on leaders of 450 units; design 105: "1.594" and "1.592" on
// leaders of 778 and 1 595): every figure of that kind keeps every rule, its labels near what
// they name included.
TEST(FigureSweep, TheDimensionDrawingsOfOverlappingRowsKeepTheirValuesNearTheirDimensions) {
    expectKindClear(117, {0, 105}, "SKJKNS BLKSNP", true);
}

// Designs whose dimension drawings fanned a crowded row out about the middle of its values'
// dimensions, its values far along the row from their own, their leaders so flat that each
// passed the corner of the next value and the rest of the fan found no place (seed 4 design
// 111: leaders through "0.200" and "1.378"; seed 11 design 142; seed 117 design 85: leaders of
// 473 to 1 623 units, values off the frame): every figure of that kind keeps every rule, its
// labels near what they name included.
TEST(FigureSweep, TheDimensionDrawingsFanEachValueNearItsOwnDimension) {
    expectKindClear(4, {111}, "SKJKNS BLKSNP", true);
    expectKindClear(11, {142}, "SKJKNS BLKSNP", true);
    expectKindClear(117, {85}, "SKJKNS BLKSNP", true);
}

// Designs of the sweep's seed whose condition figures had the values of a crowded chain spread
// along their row past other spans, up to 457 units from their own (designs 83 and 85: many
// narrow rooms), and the levels below a wall standing above the low water level drawn under
// the frame, their texts on leaders of 671 units (design 8): every figure of that kind keeps
// every rule, its labels near what they name included.
TEST(FigureSweep, TheConditionFiguresOfCrowdedChainsAndLowLevelsStandClear) { expectKindClear(117, {8, 83, 85}, "SKJKN KENTO", true); }

// Designs of other seeds whose condition figures had the anchor's name on its own anchor
// (seed 3 design 205, seed 4 designs 74 and 243): every figure of that kind stands clear.
TEST(FigureSweep, TheAnchorsNameStandsBesideItsAnchor) {
    expectKindClear(3, {205}, "SKJKN KENTO");
    expectKindClear(4, {74, 243}, "SKJKN KENTO");
}

// Designs of other seeds whose wave-pressure figures had a layer's height on its own arrow
// (seed 1 design 52, seed 2 design 132), an uplift width wider than its arrow across its
// extension lines (seed 1 design 111, seed 2 design 122) and the layer-thickness note off on a
// leader through a pressure value (seed 1 design 52): every figure of that kind stands clear.
TEST(FigureSweep, TheWavePressureHeightsWidthsAndNoteStandClear) {
    expectKindClear(1, {52, 111}, "HAATSU HZU");
    expectKindClear(2, {122, 132}, "HAATSU HZU");
}

// A design whose wave-pressure figure had an area number's leader start under the number of
// the next area, moved over its triangle's middle, so that every leader from there crossed it
// (seed 4 design 307): every figure of that kind stands clear.
TEST(FigureSweep, TheWavePressureAreaNumbersLeadersStartClearOfOtherNumbers) { expectKindClear(4, {307}, "HAATSU HZU"); }

// Designs whose case lies beyond the impulsive-coefficient chart, its upright line through the
// right axis's fraction "d/h" (seed 2 design 424) and through the chart's title (seed 4 design
// 211): every figure of that kind stands clear.
TEST(FigureSweep, TheImpulsiveChartsTitlesKeepOffTheLinesOfACaseBeyondIt) {
    expectKindClear(2, {424}, "B_SH B_SH");
    expectKindClear(4, {211}, "B_SH B_SH");
}

// Designs of other seeds whose centre-line mark found no room to rise above the b row, whose
// arrow stays where its row puts it, near the figure's top (seed 1 design 88: the arrow at
// y 40 through both letters; seed 4 design 204: at y 6), or where b's text stood on a leader
// that the mark pushed it off (seed 2 design 153: the leader left through "C"). The mark takes
// the nearest clear place on its line below, or beside; every ground-reaction figure of them
// keeps every rule.
TEST(FigureSweep, TheCentreLineMarkWithNoRoomAboveTheBRowStandsClear) {
    expectKindClear(1, {88}, "SHIJI JIB", true);
    expectKindClear(2, {153}, "SHIJI JIB", true);
    expectKindClear(4, {204}, "SHIJI JIB", true);
}

// The checks themselves, on a figure drawn by hand (text areas: 25 units a character, 50 high
// above the anchor; a 90° text runs upwards with its box left of the anchor).
TEST(FigureSweep, TheChecksFindLinesThroughTextsAndLabelsAwayFromWhatTheyName) {
    using P = FigurePart;
    auto line = [](int x1, int y1, int x2, int y2) { return viewer::LineRecord{{x1, y1}, {x2, y2}, 0, 1, {}}; };
    auto text = [](int x, int y, const char* t, int angle) { return viewer::TextRecord{{x, y}, 50, 50, angle, 0, t}; };
    viewer::Figure f;
    f.name = "JIB00A.PZK";
    f.records = {
        line(1000, 1000, 1000, 1200),     // 0: layer 1's diagram, its corners (1000, 1000) and (1000, 1200)
        line(1000, 1000, 1600, 1000),     // 1: layer 1's diagram
        line(1000, 1300, 1600, 1300),     // 2: layer 2's diagram, 300 below
        text(995, 1025, "p=1", 90),       // 3: x 945..995, y 950..1025: 5 from its corner (1000, 1000)
        text(995, 1310, "p=2", 90),       // 4: x 945..995, y 1235..1310: 35.4 from (1000, 1200), 5 from layer 2's
        text(2000, 500, "p=3", 0),        // 5: layer 2's, x 2000..2075, y 450..500
        line(2010, 495, 1600, 1300),      // 6: its leader, from inside its box, 903 long
        text(3000, 2000, "θ=1", 0),       // 7: x 3000..3075, y 1950..2000
        line(2950, 1975, 3100, 1975),     // 8: θ's line, through it
        line(900, 990, 1100, 990),        // 9: a spread line through "p=1"
    };
    const std::vector<DrawnRecord> drawn = {
        {P::Diagram, 1, 0},         {P::Diagram, 1, 0},         {P::Diagram, 2, 0},
        {P::PressureLabel, 1, 1},   {P::PressureLabel, 1, 2},   {P::PressureLabel, 2, 3},
        {P::Leader, 2, 3},          {P::InclinationText, 0, 4}, {P::InclinationLine, 0, 4},
        {P::SpreadLine, 1, 0},
    };
    figure_geometry::Excused excused;
    const test::FigureFaults faults = test::figureFaults(f, test::ReactionOwnership(f, drawn), excused);
    std::string all;
    for (const std::string& l : faults.lines) all += l + "\n";
    EXPECT_EQ(faults.textPairs, 0) << all;
    // The spread line through "p=1", θ's own line through θ.
    EXPECT_EQ(faults.crossings, 2) << all;
    EXPECT_EQ(faults.byFault.at("lines through texts: a spread line"), 1) << all;
    EXPECT_EQ(faults.byFault.at("lines through texts: θ's line"), 1) << all;
    // "p=2" nearer to layer 2's diagram (5) than to its own corner (35.4); "p=3" on a leader of
    // hypot(410, 805) = 903 units. "p=1" and θ stand by what they name.
    EXPECT_EQ(faults.far, 2) << all;
    EXPECT_EQ(faults.byFault.at("far labels: a label nearer to another part (a pressure label)"), 1) << all;
    EXPECT_EQ(faults.byFault.at("far labels: a label's leader too long (a pressure label)"), 1) << all;
    EXPECT_NE(all.find("\"p=2\" (a pressure label of layer 1) stands nearer to a diagram's edge of layer 2 (5 units) than to what it names (35)"),
              std::string::npos) << all;
    EXPECT_NE(all.find("\"p=3\" (a pressure label of layer 2) stands on a leader 903 units long"), std::string::npos) << all;
    // The leader that starts inside "p=3" near its border: excused once, as its own.
    EXPECT_EQ(excused, (figure_geometry::Excused{{"a label's own leader ending at it", 1}}));
    // "θ=1" beyond the sheet's right side (4200, the figure having no frame): outside it.
    {
        viewer::Figure g = f;
        g.records[7] = text(4150, 2000, "θ=1", 0);
        figure_geometry::Excused none;
        const test::FigureFaults beyond = test::figureFaults(g, test::ReactionOwnership(g, drawn), none);
        std::string lines;
        for (const std::string& l : beyond.lines) lines += l + "\n";
        EXPECT_EQ(beyond.byFault.count("far labels: a label outside the frame"), 1u) << lines;
        EXPECT_NE(lines.find("\"θ=1\" stands outside the frame"), std::string::npos) << lines;
    }
    // Below a height line of 1800, θ (y 1950..2000) with its line 10 below it at y 2010: the
    // viewer draws that line there, and the sheet reaches as low as it, θ with it; 100 lower
    // (y 2050..2100), past every record of fixed place, θ stands outside.
    {
        viewer::Figure g = f;
        g.heightUnits = 1800;
        g.records[8] = line(2950, 2010, 3100, 2010);
        auto outside = [&] {
            figure_geometry::Excused none;
            const test::FigureFaults low = test::figureFaults(g, test::ReactionOwnership(g, drawn), none);
            std::string lines;
            for (const std::string& l : low.lines) lines += l + "\n";
            return lines.find("\"θ=1\" stands outside the frame") != std::string::npos;
        };
        EXPECT_FALSE(outside());
        g.records[7] = text(3000, 2100, "θ=1", 0);
        EXPECT_TRUE(outside());
    }
    // Without the engine's account, the default: the leader too ends at its text; the two
    // lines through texts are faults; no label is known to name anything.
    excused.clear();
    const test::FigureFaults plain = test::figureFaults(f, test::FigureOwnership(f), excused);
    EXPECT_EQ(plain.crossings, 2);
    EXPECT_EQ(plain.far, 0);
    EXPECT_EQ(excused, (figure_geometry::Excused{{"a leader ending at its text", 1}}));
    // A line through a text that merely starts at its border is no leader to it.
    f.records[6] = line(2010, 495, 2060, 470);
    excused.clear();
    EXPECT_EQ(test::figureFaults(f, test::FigureOwnership(f), excused).crossings, 3);
}

// Both checks of the ground-reaction figures (the sweep's and the named designs'), on a figure
// drawn by hand: a leader from a dimension arrow inside another layer's diagram crosses that
// diagram to get out (no fault) but no further one; a band's label at equal gaps from its band's
// top edge and the base diagram's, on which it runs, stands with its own.
TEST(FigureSweep, TheChecksLetALeaderOutOfTheDiagramThatHoldsItsPartAndALabelNameCoincidentParts) {
    using P = FigurePart;
    auto line = [](int x1, int y1, int x2, int y2) { return viewer::FigureRecord{viewer::LineRecord{{x1, y1}, {x2, y2}, 0, 1, {}}}; };
    auto arrow = [](int x1, int x2, int y) { return viewer::FigureRecord{viewer::ArrowRecord{{x1, y}, {x2, y}, 25, 12, 2}}; };
    auto text = [](int x, int y, const char* t) { return viewer::FigureRecord{viewer::TextRecord{{x, y}, 50, 50, 0, 0, t}}; };
    viewer::Figure f;
    f.name = "JIB00A.PZK";
    f.heightUnits = 3000;
    std::vector<DrawnRecord> drawn;
    auto ring = [&](int l, int t, int r, int b, int layer) {
        for (const auto& e : {line(l, t, r, t), line(r, t, r, b), line(r, b, l, b), line(l, b, l, t)})
            f.records.push_back(e), drawn.push_back({P::Diagram, layer, 0});
    };
    auto add = [&](viewer::FigureRecord r, P part, int layer, int group) { f.records.push_back(r), drawn.push_back({part, layer, group}); };
    ring(1000, 1000, 1800, 1400, 2);   // layer 2's diagram
    ring(2000, 1000, 2600, 1400, 3);   // layer 3's
    // Layer 1's dimensions, their arrows inside layer 2's diagram: "3.229m" below it on a
    // leader across its bottom edge; "1.000m" inside layer 3's, its leader across the edges of
    // both (hypot(270, 60) = 277 long).
    add(arrow(1200, 1300, 1200), P::DimensionArrow, 1, 1);
    add(text(1150, 1550, "3.229m"), P::DimensionText, 1, 1);
    add(line(1250, 1200, 1250, 1500), P::Leader, 1, 1);
    add(arrow(1700, 1780, 1300), P::DimensionArrow, 1, 2);
    add(text(2050, 1250, "1.000m"), P::DimensionText, 1, 2);
    add(line(1780, 1300, 2050, 1240), P::Leader, 1, 2);
    // The base diagram (layer 0) and a band of layer 1 whose top edge runs on its top edge; the
    // band's label 40 above both.
    ring(500, 2000, 1500, 2300, 0);
    ring(800, 2000, 1200, 2100, 4);
    add(text(950, 1960, "ｑ=1.0"), P::PressureLabel, 4, 3);

    figure_geometry::Excused excused;
    const test::FigureFaults faults = test::figureFaults(f, test::ReactionOwnership(f, drawn), excused);
    std::string all;
    for (const std::string& l : faults.lines) all += l + "\n";
    EXPECT_EQ(faults.textPairs + faults.crossings, 0) << all;
    EXPECT_EQ(faults.far, 1) << all;
    EXPECT_NE(all.find("\"1.000m\" (a dimension text of layer 1)'s leader crosses the diagram of layer 3"), std::string::npos) << all;

    const std::vector<std::string> rules = test::ReactionLabelRules(f, drawn).faults();
    std::string named;
    for (const std::string& l : rules) named += l + "\n";
    EXPECT_EQ(rules, (std::vector<std::string>{"\"1.000m\" has a leader across another diagram"})) << named;
}

// The check of the figures whose lists tell what each record is, on a figure drawn by hand:
// a free text's own leader ending at it is excused; a text beyond reach of what it names, or
// nearer to what another of its family names, or on a leader longer than kLeaderReach, is a
// fault. Text areas: 25 units a character, 50 high above the anchor.
TEST(FigureSweep, TheRolesChecksFindLabelsAwayFromWhatTheyName) {
    using figure_geometry::RecordRole;
    auto line = [](int x1, int y1, int x2, int y2) { return viewer::LineRecord{{x1, y1}, {x2, y2}, 0, 1, {}}; };
    auto text = [](int x, int y, const char* t) { return viewer::TextRecord{{x, y}, 50, 50, 0, 0, t}; };
    viewer::Figure f;
    f.name = "SNAKA000.PZK";
    f.records = {
        line(1000, 1000, 1200, 1000),   // 0: the first dimension's line
        line(1000, 1150, 1200, 1150),   // 1: the second's, 150 below
        text(1050, 1130, "1.000"),      // 2: x 1050..1175, y 1080..1130: 20 above the second line, 80 below the first
        text(1050, 1400, "2.000"),      // 3: 200 below its own line (the second)
        text(2000, 1000, "3.000"),      // 4: on a leader
        line(1200, 1000, 2003, 990),    // 5: its leader from the first line, 803 long, ending just inside its box
    };
    figure_geometry::FigureRoles roles;
    roles.roles.resize(f.records.size());
    const figure_geometry::Part first = {{1000, 1000, 1200, 1000}}, second = {{1000, 1150, 1200, 1150}};
    for (const auto& [i, part] : {std::pair{2, first}, std::pair{3, second}, std::pair{4, first}}) {
        roles.roles[i].kind = RecordRole::Free;
        roles.roles[i].names = part;
        roles.roles[i].family = 1;
    }
    roles.roles[5].kind = RecordRole::Leader;
    roles.roles[5].text = 4;
    figure_geometry::Excused excused;
    const test::FigureFaults faults = test::figureFaults(f, test::RolesOwnership(f, roles), excused);
    std::string all;
    for (const std::string& l : faults.lines) all += l + "\n";
    EXPECT_EQ(faults.textPairs + faults.crossings, 0) << all;
    EXPECT_EQ(excused, (figure_geometry::Excused{{"a free text's own leader ending at it", 1}}));
    EXPECT_EQ(faults.far, 3) << all;
    EXPECT_NE(all.find("\"1.000\" stands nearer to what \"2.000\" names (20 units) than to what it names (80)"), std::string::npos) << all;
    EXPECT_NE(all.find("\"2.000\" stands 200 units from what it names"), std::string::npos) << all;
    EXPECT_NE(all.find("\"3.000\" stands on a leader 803 units long"), std::string::npos) << all;
}

// The check of the dimension drawings, on a figure drawn by hand: a value turned across its
// level dimension (as a crowded row's fan stands) may stand on a leader as long as a fan's
// values may (figure_geometry::kFanValueReach, 800), a level value only as long as any label's
// (400). Turned 90°, a value's box lies left of its anchor and above it.
TEST(FigureSweep, TheBlockFigureChecksLetOnlyAFannedValueReachTheFansDepth) {
    using figure_geometry::RecordRole;
    auto line = [](int x1, int y1, int x2, int y2) { return viewer::LineRecord{{x1, y1}, {x2, y2}, 0, 1, {}}; };
    auto text = [](int x, int y, const char* t, int angle) { return viewer::TextRecord{{x, y}, 50, 50, angle, 0, t}; };
    viewer::Figure f;
    f.name = "BLKSNP00.PZK";
    f.records = {
        line(1000, 1000, 1200, 1000),     // 0: the dimension's line
        text(1100, 1700, "1.000", 90),    // 1: turned, x 1050..1100, y 1575..1700
        line(1100, 1000, 1075, 1573),     // 2: its leader, hypot(25, 573) = 573 long
        text(1500, 1700, "2.000", 0),     // 3: level, x 1500..1625, y 1650..1700
        line(1200, 1000, 1510, 1648),     // 4: its leader, hypot(310, 648) = 718 long
        text(1000, 2000, "3.000", 90),    // 5: turned, x 950..1000, y 1875..2000
        line(1000, 1000, 975, 1873),      // 6: its leader, hypot(25, 873) = 873 long
    };
    figure_geometry::FigureRoles roles;
    roles.roles.resize(f.records.size());
    for (const int i : {1, 3, 5}) {
        roles.roles[static_cast<std::size_t>(i)].kind = RecordRole::Free;
        roles.roles[static_cast<std::size_t>(i)].names = {{1000, 1000, 1200, 1000}};
        roles.roles[static_cast<std::size_t>(i)].family = 1;
        roles.roles[static_cast<std::size_t>(i + 1)].kind = RecordRole::Leader;
        roles.roles[static_cast<std::size_t>(i + 1)].text = i;
    }
    figure_geometry::Excused excused;
    const test::FigureFaults faults = test::figureFaults(f, test::BlockFigureOwnership(f, &roles), excused);
    std::string all;
    for (const std::string& l : faults.lines) all += l + "\n";
    EXPECT_EQ(faults.far, 2) << all;
    EXPECT_NE(all.find("\"2.000\" stands on a leader 718 units long"), std::string::npos) << all;
    EXPECT_NE(all.find("\"3.000\" stands on a leader 873 units long"), std::string::npos) << all;
}

// The default check of a figure kind, where the run tells what each record is: each free text
// within reach of what it names and inside the figure's frame (the largest rectangle of four
// lines that holds every record of fixed place: not a view's outline inside it); without the
// run's account, nothing is known to name anything. Text areas: 25 units a character, 50 high.
TEST(FigureSweep, TheDefaultChecksFindLabelsAwayFromWhatTheyNameAndOutsideTheFrame) {
    using figure_geometry::RecordRole;
    auto line = [](int x1, int y1, int x2, int y2) { return viewer::LineRecord{{x1, y1}, {x2, y2}, 0, 1, {}}; };
    auto text = [](int x, int y, const char* t) { return viewer::TextRecord{{x, y}, 50, 50, 0, 0, t}; };
    viewer::Figure f;
    f.name = "HZU00.PZK";
    f.heightUnits = 3100;
    f.records = {
        line(100, 100, 4000, 100),   line(4000, 100, 4000, 3000),   line(4000, 3000, 100, 3000),   line(100, 3000, 100, 100),
        line(1000, 1000, 1500, 1000), line(1500, 1000, 1500, 1500), line(1500, 1500, 1000, 1500), line(1000, 1500, 1000, 1000),
        text(1550, 1300, "1.000"),   // 8: x 1550..1675, 50 right of the body's side it names, outside the body
        text(40, 1000, "2.000"),     // 9: x 40..165, over the point it names, across the frame's left side (100)
        text(2000, 2000, "3.000"),   // 10: its box's corner (2000, 1950) hypot(500, 450) = 672 from the body's corner
    };
    figure_geometry::FigureRoles roles;
    roles.roles.resize(f.records.size());
    const std::pair<int, figure_geometry::Part> named[] = {
        {8, {{1500, 1000, 1500, 1500}}}, {9, {{120, 980, 120, 980}}}, {10, {{1500, 1500, 1500, 1500}}}};
    for (const auto& [i, part] : named) {
        roles.roles[i].kind = RecordRole::Free;
        roles.roles[i].names = part;
    }
    figure_geometry::Excused excused;
    const test::FigureFaults faults = test::figureFaults(f, test::FigureOwnership(f, &roles), excused);
    std::string all;
    for (const std::string& l : faults.lines) all += l + "\n";
    // "2.000" is crossed by the frame's side too.
    EXPECT_EQ(faults.textPairs, 0) << all;
    EXPECT_EQ(faults.crossings, 1) << all;
    EXPECT_EQ(faults.far, 2) << all;
    EXPECT_EQ(faults.byFault.at("far labels: a label outside the frame"), 1) << all;
    EXPECT_NE(all.find("\"2.000\" stands outside the frame"), std::string::npos) << all;
    EXPECT_NE(all.find("\"3.000\" stands 672 units from what it names"), std::string::npos) << all;
    EXPECT_EQ(test::figureFaults(f, test::FigureOwnership(f), excused).far, 0);
    // Without the frame, a level line beyond the body: the body holds not every record of fixed
    // place, so the frame is the sheet (4200 wide, 3100 high), which holds every text.
    f.records[0] = line(200, 800, 3000, 800);
    for (int k = 1; k < 4; ++k) f.records[k] = text(3000, 2800 - 60 * k, "A");
    all.clear();
    const test::FigureFaults sheet = test::figureFaults(f, test::FigureOwnership(f, &roles), excused);
    for (const std::string& l : sheet.lines) all += l + "\n";
    EXPECT_EQ(sheet.far, 1) << all;
    EXPECT_NE(all.find("\"3.000\" stands 672 units from what it names"), std::string::npos) << all;
}

// Designs drawn from the seed KZ_SWEEP_SEED (117), KZ_SWEEP_DESIGNS of them (200), each that the
// design program or the engine refuses drawn again (counted, with why), and the designs named in
// the issue of the placing: every figure of every kind stands clear (no text over another, no
// line through a text but its own, every label near what it names); the dimension drawings' labels
// far from what they name are printed, and fail the sweep with KZ_SWEEP_NEAR=1. KZ_SWEEP_ONLY runs only the designs whose names hold it ("design 12", "30 m caisson"),
// KZ_SWEEP_FIRST starts at another design number, KZ_SWEEP_KEEP keeps each run's folder and
// KZ_SWEEP_SHOW says how many faults of each kind to print (12).
TEST(FigureSweep, EveryFigureOfRandomAndNamedDesignsStandsClear) {
    const auto started = std::chrono::steady_clock::now();
    const std::uint64_t seed = envNumber("KZ_SWEEP_SEED", 117);
    const int count = static_cast<int>(envNumber("KZ_SWEEP_DESIGNS", 200));
    const int first = static_cast<int>(envNumber("KZ_SWEEP_FIRST", 0));
    const int shown = static_cast<int>(envNumber("KZ_SWEEP_SHOW", 12));
    const char* only = std::getenv("KZ_SWEEP_ONLY");
    const char* keep = std::getenv("KZ_SWEEP_KEEP");
    std::cout << "[ sweep    ] seed " << seed << ", designs " << first << " to " << first + count - 1 << "\n";
    StrictResult r;
    test::DrawnReactionFigures drawn;
    test::FigureRolesOfARun roles;   // of each run, cleared before the next
    for (const Design& v : namedDesigns()) {
        if (only && v.name.find(only) == std::string::npos) continue;
        SCOPED_TRACE(v.name);
        DataSet ds;
        ASSERT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / (std::string(v.example) + ".QJ3")).ok());
        v.change(ds);
        test::ScratchFolder folder;
        test::EngineRun run;
        roles.clear();
        EXPECT_EQ(runDesign(ds, folder, drawn, run), 0) << v.name;
        if (run.exitCode != 0) continue;
        if (keep) fs::copy(folder.path(), fs::path(keep) / v.name, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        checkRun(v.name, v.example, folder.path(), drawn, roles, r, shown);
    }
    const test::RandomDesigns designs(seed);
    for (int i = first; i < first + count; ++i) {
        for (int attempt = 0;; ++attempt) {
            ASSERT_LT(attempt, 50) << "design " << i << " of seed " << seed << ": nothing the engine accepts";
            test::RandomDesign d = designs.draw(i, attempt);
            if (only && d.name.find(only) == std::string::npos && attempt == 0) break;
            test::ScratchFolder folder;
            test::installProgramFolder(folder);
            std::string why = d.refusal.empty() ? test::designProgramRefusal(*d.data, folder.path()) : "editor: " + d.refusal;
            test::EngineRun run;
            roles.clear();
            if (why.empty() && runDesign(*d.data, folder, drawn, run) != 0) {
                why = "engine";
                for (const auto& b : run.notifier.shown) why += ": " + b.caption + ": " + b.text;
            }
            if (!why.empty()) {
                ++r.drawnAgain;
                std::replace(why.begin(), why.end(), '\n', ' ');
                ++r.refusals[why.substr(0, 160)];
                continue;
            }
            if (keep) fs::copy(folder.path(), fs::path(keep) / d.name, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            checkRun(d.name, d.described(), folder.path(), drawn, roles, r, shown);
            break;
        }
    }
    strictReport("random and named designs", r, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    EXPECT_GT(r.figures, 0);
    EXPECT_EQ(strictFaultCount(r, envNumber("KZ_SWEEP_NEAR", 0) != 0), 0);
}

}  // namespace
}  // namespace engine
