// The block figures of the input-conditions page (each caisson's section, side view and plan
// with their dimension chains, "%02dSKJKNS.PZA") and the weight and buoyancy figures
// ("%02dJIJYU.PZA", "%02dFURYOKU*.PZA"), as the report viewer reads them: in the examples no
// text stands over another; in caissons whose chains crowd (15 m wide and 13 m long, one
// room along it; 30 m with 8 rooms and two 1 m footings) no text stands over another and no
// line runs through a text either. In caissons whose values crowd each other (14 m of four
// rooms of 3.025 m on a 1.5 m sea-side trapezoid footing with 0.3 m partitions; 30 m of eight
// rooms on rectangular footings; 26 m of eight rooms with 0.3 m partitions) neither the block
// figure nor the condition figure ("%02dSKJKN.PZA") has a text over another or a line through
// a text but its own; with its crest below the high water level a 12 m caisson's condition
// figure keeps its level marks out of the title band.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_test_support.h"
#include "engine/example_run_test_support.h"
#include "engine/figure_roles_test_support.h"
#include "engine/output/block_figure_draft.h"
#include "figure_geometry/clashes/label_clashes.h"
#include "figure_geometry/placing.h"
#include "platform/files.h"
#include "platform/textfile.h"
#include "viewer/figure.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The figures of the block figure lists and of the weight and buoyancy lists of a run.
std::vector<viewer::Figure> bodyAndBlockFigures(const fs::path& folder) {
    std::vector<viewer::Figure> out;
    for (const char* pattern : {"*SKJKNS.PZA", "*JIJYU.PZA", "*FURYOKU*.PZA"})
        for (const fs::path& list : platform::globNoCase(folder, pattern)) {
            const auto lines = platform::readTextLines(list);
            EXPECT_TRUE(lines) << list;
            if (!lines) continue;
            for (viewer::Figure& f : viewer::parseFigures(*lines, list.filename().string()))
                out.push_back(std::move(f));
        }
    return out;
}

struct Faults {
    int overlaps = 0, crossings = 0;
    std::map<std::string, int> byList;  // faults per figure list
    std::vector<std::string> lines;
};

std::string pointText(viewer::Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// An element number of a weight or buoyancy figure.
bool elementNumber(const viewer::TextRecord& t) {
    return t.w == 40 && !t.text.empty() && t.text.find_first_not_of("0123456789") == std::string::npos;
}

// Texts over texts and, with `lines`, texts that a line, arrow or outline runs through: every
// text of a block figure, the element numbers of the weight and buoyancy figures. No text
// owns a line that may pass through it: the chains' values stand off their lines, a moved
// value's leader stops short of it.
Faults faultsOf(const std::vector<viewer::Figure>& figures, bool lines) {
    Faults out;
    for (const viewer::Figure& f : figures)
        for (const auto& c : figure_geometry::labelClashes(f.records, [](std::size_t, std::size_t) { return false; })) {
            const auto& t = std::get<viewer::TextRecord>(f.records[c.label]);
            const bool blockFigure = f.name.rfind("BLKSNP", 0) == 0;
            const std::string where = f.source + " " + f.name + ": \"" + t.text + "\" at " + pointText(t.at);
            if (const auto* u = std::get_if<viewer::TextRecord>(&f.records[c.other])) {
                ++out.overlaps;
                ++out.byList[f.source];
                out.lines.push_back(where + " and \"" + u->text + "\" at " + pointText(u->at) + " overlap");
            } else if (lines && (blockFigure || elementNumber(t))) {
                ++out.crossings;
                ++out.byList[f.source];
                std::string what = c.what;
                if (const auto* l = std::get_if<viewer::LineRecord>(&f.records[c.other]))
                    what += " " + pointText(l->a) + "-" + pointText(l->b);
                out.lines.push_back(where + " is crossed by " + what);
            }
        }
    return out;
}

// The run of a data set made from an example, in a scratch program folder.
std::vector<viewer::Figure> runFigures(const char* example, const std::function<void(design::DataSet&)>& change,
                                       test::ScratchFolder& folder) {
    design::DataSet ds;
    EXPECT_TRUE(
        design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / (std::string(example) + ".QJ3")).ok());
    change(ds);
    test::installProgramFolder(folder);
    test::writeConditionFiles(folder, ds, "blocks");
    test::EngineRun run;
    const int status = run.run(folder);
    std::string boxes;
    for (const auto& b : run.notifier.shown) boxes += b.caption + ": " + b.text + "\n";
    EXPECT_EQ(status, 0) << boxes;
    if (const char* keep = std::getenv("KZ_BLOCKS_KEEP"))
        fs::copy(folder.path(), fs::path(keep) / example,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return bodyAndBlockFigures(folder.path());
}

std::string joined(const Faults& f) {
    std::string s;
    for (const auto& [list, n] : f.byList) s += list + " " + std::to_string(n) + "; ";
    s += "\n";
    const auto& lines = f.lines;
    for (std::size_t i = 0; i < lines.size() && i < 60; ++i) s += lines[i] + "\n";
    return s;
}

TEST(BlockFiguresRun, TheExamplesDrawNoTextOverAnother) {
    for (const char* example :
         {"block_wall", "block_wall_back_fill", "caisson_berm", "caisson_breakwater", "caisson_clay",
          "caisson_limit_state", "caisson_n_value", "caisson_tsunami", "fishing_port_goda"}) {
        SCOPED_TRACE(example);
        test::ScratchFolder folder;
        const auto figures = runFigures(
            example, [](design::DataSet&) {}, folder);
        EXPECT_FALSE(figures.empty());
        const Faults f = faultsOf(figures, false);
        EXPECT_EQ(f.overlaps, 0) << joined(f);
    }
}

// The caisson of caisson_breakwater (16 m wide on two 1 m footings, 18 m high, 20 m long)
// made `width` wide (its rooms across widened alike) and `length` long with `roomsAlong`
// rooms, the upper block and the wall's bottom following its width.
void caisson(design::DataSet& d, double width, int roomsAcross, double length, int roomsAlong) {
    design::CaissonBlockPart& c = d.blocks.slots[0].caisson;
    c.width = width;
    c.roomCountTransverse = static_cast<int16_t>(roomsAcross);
    const double across =
        (width - 2 * c.sideWallThicknessTransverse - (roomsAcross - 1) * c.partitionThicknessTransverse) / roomsAcross;
    for (int i = 0; i < 10; ++i) c.roomWidthsTransverse[static_cast<std::size_t>(i)] = i < roomsAcross ? across : 0.0;
    c.length = length;
    c.roomCountLongitudinal = static_cast<int16_t>(roomsAlong);
    const double along =
        (length - 2 * c.sideWallThicknessLongitudinal - (roomsAlong - 1) * c.partitionThicknessLongitudinal) /
        roomsAlong;
    for (int i = 0; i < 10; ++i) c.roomWidthsLongitudinal[static_cast<std::size_t>(i)] = i < roomsAlong ? along : 0.0;
    const double whole = width + 2 * c.footingLength;
    c.labelX = c.centroidX = whole / 2;
    design::PolygonBlockPart& top = d.blocks.slots[1].polygon;
    top.vertexX[0] = width;
    top.labelX = top.centroidX = c.footingLength + width / 2;
    auto& bottom = d.checkPoints.records[static_cast<std::size_t>(d.checkPoints.CheckPointCount - 1)];
    bottom.frontToeX = bottom.pointX[1] = 0;
    bottom.rearToeX = bottom.pointX[0] = whole;
}

// The caisson made `width` wide of `rooms` equal rooms across between its side walls and
// partitions of `wall` and `partition`, on footings of `footingType` (2 on both sides, 4
// on the sea side only) `footing` long; the upper block and the wall's bottom follow.
void caissonAcross(design::DataSet& d, double width, int rooms, double wall, double partition, int footingType,
                   double footing) {
    design::CaissonBlockPart& c = d.blocks.slots[0].caisson;
    c.sideWallThicknessTransverse = wall;
    c.partitionThicknessTransverse = static_cast<double>(partition);
    c.footingType = static_cast<int16_t>(footingType);
    c.footingLength = footing;
    caisson(d, width, rooms, c.length, c.roomCountLongitudinal);
    const double sea = footing, whole = width + (footingType == 4 ? footing : 2 * footing);
    c.labelX = c.centroidX = whole / 2;
    design::PolygonBlockPart& top = d.blocks.slots[1].polygon;
    top.labelX = top.centroidX = sea + width / 2;
    top.placementX = sea;
    auto& bottom = d.checkPoints.records[static_cast<std::size_t>(d.checkPoints.CheckPointCount - 1)];
    bottom.rearToeX = bottom.pointX[0] = whole;
}

TEST(BlockFiguresRun, CaissonsWhoseValuesCrowdEachOtherPlaceEveryTextClear) {
    struct Design {
        const char* name;
        std::function<void(design::DataSet&)> change;
    } designs[] = {
        // Four rooms of (14 - 2 x 0.5 - 3 x 0.3) / 4 = 3.025 m.
        {"14 m caisson of 4 rooms on a sea-side trapezoid footing",
         [](design::DataSet& d) { caissonAcross(d, 14, 4, 0.5, 0.3, 4, 1.5); }},
        {"30 m caisson of 8 rooms on rectangular footings", [](design::DataSet& d) { caissonAcross(d, 30, 8, 0.5, 0.2, 2, 1.0); }},
        {"26 m caisson of 8 rooms with 0.3 m partitions", [](design::DataSet& d) { caissonAcross(d, 26, 8, 0.5, 0.3, 2, 1.0); }},
    };
    for (const Design& design : designs) {
        SCOPED_TRACE(design.name);
        test::ScratchFolder folder;
        const test::FigureRolesOfARun roles;
        runFigures("caisson_breakwater", design.change, folder);
        for (const char* pattern : {"*SKJKNS.PZA", "*SKJKN.PZA"}) {
            const auto faults = test::placingFaults(folder.path(), pattern, roles);
            EXPECT_TRUE(faults.empty()) << pattern << "\n" << test::listed(faults);
        }
    }
}

// caisson_breakwater's caisson 12 m wide and 13.5 m high on its bottom at -16 m, its crest
// at -2.5 m below the high water level (+1.8 m), without the upper block: the levels of the
// marks reach 4.3 m above the blocks. Each level's records stand below the title band (y 400).
TEST(BlockFiguresRun, ALowWallKeepsItsLevelMarksOutOfTheTitleBand) {
    test::ScratchFolder folder;
    const test::FigureRolesOfARun roles;
    runFigures(
        "caisson_breakwater",
        [](design::DataSet& d) {
            caisson(d, 12, 4, d.blocks.slots[0].caisson.length, d.blocks.slots[0].caisson.roomCountLongitudinal);
            design::CaissonBlockPart& c = d.blocks.slots[0].caisson;
            c.height = 13.5;
            d.blocks.slots[1].blockType = design::kBlockEmpty;
            d.blocks.BlockCount = 1;
            auto& points = d.checkPoints;
            points.records[0] = points.records[1];
            points.records[0].index = 0;
            points.records[0].relatedBlockCount = 1;
            points.records[0].relatedBlocks = {};
            points.records[0].relatedBlocks[0] = 1;
            points.records[1] = design::CheckPointRecord{};
            points.CheckPointCount = 1;
            d.conditions.waveUpperLimitLevel = -2.5;
        },
        folder);
    const auto faults = test::placingFaults(folder.path(), "*SKJKN.PZA", roles);
    EXPECT_TRUE(faults.empty()) << test::listed(faults);
    const auto lines = platform::readTextLines(platform::resolveNoCase(folder.path(), "01SKJKN.PZA"));
    ASSERT_TRUE(lines);
    const auto figures = viewer::parseFigures(*lines, "01SKJKN.PZA");
    ASSERT_EQ(figures.size(), 1u);
    const auto* r = roles.of("01SKJKN.PZA", figures[0]);
    ASSERT_TRUE(r);
    int levels = 0;
    for (std::size_t i = 0; i < figures[0].records.size(); ++i) {
        const auto& role = r->roles[i];
        if (role.family != kLevelLabels) continue;
        ++levels;
        const auto& t = std::get<viewer::TextRecord>(figures[0].records[i]);
        double l, top, rt, b;
        figure_geometry::labelArea(t).bounds(l, top, rt, b);
        EXPECT_GE(top, 400) << t.text;
        for (std::size_t k = 0; k < figures[0].records.size(); ++k)
            if (r->roles[k].group == role.group && r->roles[k].kind == figure_geometry::RecordRole::Own) {
                if (const auto* line = std::get_if<viewer::LineRecord>(&figures[0].records[k])) {
                    EXPECT_GT(std::min(line->a.y, line->b.y), 400) << t.text;
                }
            }
    }
    // H.W.L., L.W.L., the crest and the bottom.
    EXPECT_GE(levels, 4);
}

TEST(BlockFiguresRun, CrowdedChainsDrawEveryTextClear) {
    struct Design {
        const char* name;
        std::function<void(design::DataSet&)> change;
    } designs[] = {
        {"15 x 13 m caisson", [](design::DataSet& d) { caisson(d, 15, 4, 13, 1); }},
        {"30 m caisson of 8 rooms", [](design::DataSet& d) { caisson(d, 28, 8, 20, 5); }},
    };
    for (const Design& design : designs) {
        SCOPED_TRACE(design.name);
        test::ScratchFolder folder;
        const auto figures = runFigures("caisson_breakwater", design.change, folder);
        EXPECT_FALSE(figures.empty());
        const Faults f = faultsOf(figures, true);
        EXPECT_EQ(f.overlaps, 0) << joined(f);
        EXPECT_EQ(f.crossings, 0) << joined(f);
    }
}

}  // namespace
}  // namespace engine
