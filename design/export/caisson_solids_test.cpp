// The solids of caissons and cellular blocks: shell, top band and filling, over small block
// records whose numbers are binary fractions, so that every expected coordinate is exact.
#include "design/export/caisson_solids.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "design/drawing/drawing_test_support.h"
#include "design/export/solid_test_support.h"

namespace design {
namespace {

using test::comments;
using test::countOf;
using test::expectPoints;
using test::member;

// A caisson 8 wide, 6 long and 10 high at (0, 0) with level footings 1 long, 0.5 high and
// a haunch of 0.2 on both sides, a slab of 0.5, walls of 0.5, partitions of 0.25, haunches
// of 0.25 and 2 x 2 cells. By hand: xF = 1, the rear face at 9; the cells across from 1.5
// to 4.875 and from 5.125 to 8.5 (3.375 wide), along from 0.5 to 2.875 and from 3.125 to
// 5.5 (2.375 long); the walls stand on yS = 0.5 and are 9.5 high.
CaissonBlockPart caisson() {
    CaissonBlockPart k;
    k.footingType = 1;
    k.footingLength = 1;
    k.footingHeight = 0.5;
    k.footingHaunch = 0.2;
    k.width = 8;
    k.length = 6;
    k.height = 10;
    k.bottomSlabThickness = 0.5;
    k.sideWallThicknessTransverse = 0.5;
    k.partitionThicknessTransverse = 0.25;
    k.sideWallThicknessLongitudinal = 0.5;
    k.partitionThicknessLongitudinal = 0.25;
    k.haunchWidth = 0.25;
    k.roomCountTransverse = 2;
    k.roomCountLongitudinal = 2;
    k.roomWidthsTransverse = {3.375, 3.375};
    k.roomWidthsLongitudinal = {2.375, 2.375};
    return k;
}

const std::vector<std::string> kAllShellMembers = {"底版",       "前壁",         "後壁",           "右側壁",
                                                   "左側壁",     "隔壁(法平)",   "隔壁(法直)",     "垂直ハンチ",
                                                   "水平ハンチ", "隅角部ハンチ", "フーチング左側", "フーチング右側"};

std::vector<std::string> without(std::vector<std::string> names, std::initializer_list<const char*> gone) {
    for (const char* g : gone) names.erase(std::remove(names.begin(), names.end(), g), names.end());
    return names;
}

TEST(CaissonShell, MembersAndStatementCountsBySwitches) {
    struct Case {
        const char* what;
        std::function<void(CaissonBlockPart&)> change;
        std::vector<std::string> members;
        int quads, triangles, pyramids;  // Set_Extrude4x, Set_Extrude3x, corner pyramids
    };
    // 2 x 2 cells: 1 slab, 2 walls, 2 side walls, 1 across and 2 along partitions, 2 footing
    // slabs; 16 vertical and 16 horizontal haunches, 2 footing tops; 16 corner pyramids.
    const Case cases[] = {
        {"as built", [](CaissonBlockPart&) {}, kAllShellMembers, 10, 34, 16},
        {"tB 0 (cellular)", [](CaissonBlockPart& k) { k.bottomSlabThickness = 0; },
         without(kAllShellMembers, {"底版", "水平ハンチ", "隅角部ハンチ"}), 9, 18, 0},
        {"tB 0.01 is no slab", [](CaissonBlockPart& k) { k.bottomSlabThickness = 0.01; },
         without(kAllShellMembers, {"底版", "水平ハンチ", "隅角部ハンチ"}), 9, 18, 0},
        {"eA 0.001: comments without walls", [](CaissonBlockPart& k) { k.sideWallThicknessTransverse = 0.001; },
         kAllShellMembers, 8, 34, 16},
        {"side walls 1: front only", [](CaissonBlockPart& k) { k.sideWallMode = 1; },
         without(kAllShellMembers, {"後壁"}), 9, 34, 16},
        {"side walls 2: rear only", [](CaissonBlockPart& k) { k.sideWallMode = 2; },
         without(kAllShellMembers, {"前壁"}), 9, 34, 16},
        {"1 x 1 cells: partition comments alone",
         [](CaissonBlockPart& k) {
             k.roomCountTransverse = k.roomCountLongitudinal = 1;
             k.partitionThicknessTransverse = k.partitionThicknessLongitudinal = 0;
             k.roomWidthsTransverse = {7};
             k.roomWidthsLongitudinal = {5};
         },
         kAllShellMembers, 7, 10, 4},
        {"footing 5: none", [](CaissonBlockPart& k) { k.footingType = 5; },
         without(kAllShellMembers, {"フーチング左側", "フーチング右側"}), 8, 32, 16},
        {"footing 6: harbour side", [](CaissonBlockPart& k) { k.footingType = 6; },
         without(kAllShellMembers, {"フーチング左側"}), 9, 33, 16},
        {"footing 4: sea side", [](CaissonBlockPart& k) { k.footingType = 4; },
         without(kAllShellMembers, {"フーチング右側"}), 9, 33, 16},
    };
    for (const Case& c : cases) {
        CaissonBlockPart k = caisson();
        c.change(k);
        const SolidRun run = caissonShellRun(k);
        EXPECT_EQ(comments(run), c.members) << c.what;
        EXPECT_EQ(countOf(run, SolidKind::Extrude4x), c.quads) << c.what;
        EXPECT_EQ(countOf(run, SolidKind::Extrude3x), c.triangles) << c.what;
        EXPECT_EQ(countOf(run, SolidKind::QuadFaces), c.pyramids) << c.what;
        EXPECT_EQ(static_cast<int>(run.size()), static_cast<int>(c.members.size()) + c.quads + c.triangles + c.pyramids)
            << c.what << ": nothing else";
        for (const SolidStatement& st : run) {
            if (st.kind == SolidKind::Comment) continue;
            EXPECT_EQ(st.colour, (SceneColour{192, 192, 192})) << c.what;
            EXPECT_EQ(st.displayFlag, 0);
            EXPECT_EQ(st.displayValue, 0.8);
        }
    }
}

TEST(CaissonShell, WallsSlabAndSideWallsWhereTheOptionsPutThem) {
    // The slab under the whole width from xF = 1; the walls from yS up to the crest.
    CaissonBlockPart k = caisson();
    SolidRun run = caissonShellRun(k);
    expectPoints(member(run, "底版")[0], {{1, 0, 0}, {9, 0, 0}, {9, 6, 0}, {1, 6, 0}}, "slab");
    EXPECT_EQ(member(run, "底版")[0].length, 0.5);
    expectPoints(member(run, "前壁")[0], {{1, 0, 0.5}, {1.5, 0, 0.5}, {1.5, 6, 0.5}, {1, 6, 0.5}}, "front wall");
    expectPoints(member(run, "後壁")[0], {{8.5, 0, 0.5}, {9, 0, 0.5}, {9, 6, 0.5}, {8.5, 6, 0.5}}, "rear wall");
    EXPECT_EQ(member(run, "後壁")[0].length, 9.5);
    expectPoints(member(run, "右側壁")[0], {{1.5, 0, 0.5}, {8.5, 0, 0.5}, {8.5, 0.5, 0.5}, {1.5, 0.5, 0.5}}, "right");
    expectPoints(member(run, "左側壁")[0], {{1.5, 5.5, 0.5}, {8.5, 5.5, 0.5}, {8.5, 6, 0.5}, {1.5, 6, 0.5}}, "left");
    // Across partition between x = 4.875 and 5.125 over the inner length; along partitions
    // one piece per cell across, stopping at the across partition.
    expectPoints(member(run, "隔壁(法平)")[0],
                 {{4.875, 0.5, 0.5}, {5.125, 0.5, 0.5}, {5.125, 5.5, 0.5}, {4.875, 5.5, 0.5}}, "across partition");
    const auto along = member(run, "隔壁(法直)");
    ASSERT_EQ(along.size(), 2u);
    expectPoints(along[1], {{5.125, 2.875, 0.5}, {8.5, 2.875, 0.5}, {8.5, 3.125, 0.5}, {5.125, 3.125, 0.5}},
                 "along partition of cell column 1");

    // tB = 0.01: no slab, yet the walls stand on 0.01 and are 9.99 high.
    k.bottomSlabThickness = 0.01;
    run = caissonShellRun(k);
    EXPECT_EQ(member(run, "前壁")[0].points[0].z, 0.01);
    EXPECT_EQ(member(run, "前壁")[0].length, 10 - 0.01);

    // Side-wall option 1: the side walls run up to the rear face; option 2: they start at
    // xF, and so does the first cell (its first vertical haunch).
    k = caisson();
    k.sideWallMode = 1;
    run = caissonShellRun(k);
    expectPoints(member(run, "右側壁")[0], {{1.5, 0, 0.5}, {9, 0, 0.5}, {9, 0.5, 0.5}, {1.5, 0.5, 0.5}}, "option 1");
    k.sideWallMode = 2;
    run = caissonShellRun(k);
    expectPoints(member(run, "右側壁")[0], {{1, 0, 0.5}, {8.5, 0, 0.5}, {8.5, 0.5, 0.5}, {1, 0.5, 0.5}}, "option 2");
    expectPoints(member(run, "垂直ハンチ")[0], {{1, 0.5, 0.5}, {1.25, 0.5, 0.5}, {1, 0.75, 0.5}}, "first cell at xF");

    // eA = 0.001: no wall statements, the side walls and cells still start 0.001 from xF.
    k = caisson();
    k.sideWallThicknessTransverse = 0.001;
    run = caissonShellRun(k);
    EXPECT_TRUE(member(run, "前壁").empty());
    EXPECT_TRUE(member(run, "後壁").empty());
    EXPECT_DOUBLE_EQ(member(run, "右側壁")[0].points[0].x, 1.001);
}

TEST(CaissonShell, HaunchesOfACell) {
    CaissonBlockPart k = caisson();
    const SolidRun run = caissonShellRun(k);
    // Cell (0, 0): xa 1.5, xb 4.875, sa 0.5, sb 2.875; h 0.25 on yS 0.5.
    const auto vertical = member(run, "垂直ハンチ");
    ASSERT_EQ(vertical.size(), 16u);
    expectPoints(vertical[0], {{1.5, 0.5, 0.5}, {1.75, 0.5, 0.5}, {1.5, 0.75, 0.5}}, "(xa, sa)");
    expectPoints(vertical[1], {{4.875, 0.5, 0.5}, {4.875, 0.75, 0.5}, {4.625, 0.5, 0.5}}, "(xb, sa)");
    expectPoints(vertical[2], {{4.875, 2.875, 0.5}, {4.625, 2.875, 0.5}, {4.875, 2.625, 0.5}}, "(xb, sb)");
    expectPoints(vertical[3], {{1.5, 2.875, 0.5}, {1.5, 2.625, 0.5}, {1.75, 2.875, 0.5}}, "(xa, sb)");
    // The next cell is (0, 1), along: the inner loop.
    EXPECT_EQ(vertical[4].points[0].y, 3.125);
    for (const SolidStatement& st : vertical) EXPECT_EQ(st.length, 9.5);

    // Horizontal haunches: along their faces, h short of each end, the last two backwards.
    const auto horizontal = member(run, "水平ハンチ");
    ASSERT_EQ(horizontal.size(), 16u);
    expectPoints(horizontal[0], {{1.75, 0.5, 0.75}, {1.75, 0.75, 0.5}, {1.75, 0.5, 0.5}}, "face s = sa");
    EXPECT_EQ(horizontal[0].length, 3.375 - 0.5);
    EXPECT_EQ(horizontal[0].axis, kSweepAcross);
    expectPoints(horizontal[1], {{4.875, 0.75, 0.75}, {4.625, 0.75, 0.5}, {4.875, 0.75, 0.5}}, "face x = xb");
    EXPECT_EQ(horizontal[1].length, 2.375 - 0.5);
    EXPECT_EQ(horizontal[1].axis, kSweepAlong);
    EXPECT_EQ(horizontal[2].length, -(3.375 - 0.5));
    expectPoints(horizontal[3], {{1.5, 2.625, 0.75}, {1.75, 2.625, 0.5}, {1.5, 2.625, 0.5}}, "face x = xa");
    EXPECT_EQ(horizontal[3].length, -(2.375 - 0.5));

    const auto corners = member(run, "隅角部ハンチ");
    ASSERT_EQ(corners.size(), 16u);
    expectPoints(corners[0],
                 {{1.5, 0.75, 0.75}, {1.5, 0.75, 0.5}, {1.75, 0.5, 0.5}, {1.75, 0.5, 0.75}, {1.75, 0.75, 0.5}},
                 "corner (xa, sa)");
    expectPoints(
        corners[2],
        {{4.875, 2.625, 0.75}, {4.875, 2.625, 0.5}, {4.625, 2.875, 0.5}, {4.625, 2.875, 0.75}, {4.625, 2.625, 0.5}},
        "corner (xb, sb)");

    // h = 0: every haunch still written, its points coinciding; the horizontal haunches
    // then run the whole face.
    k.haunchWidth = 0;
    const SolidRun flat = caissonShellRun(k);
    expectPoints(member(flat, "垂直ハンチ")[0], {{1.5, 0.5, 0.5}, {1.5, 0.5, 0.5}, {1.5, 0.5, 0.5}}, "h 0");
    EXPECT_EQ(member(flat, "水平ハンチ")[0].length, 3.375);
    EXPECT_EQ(member(flat, "隅角部ハンチ").size(), 16u);
}

TEST(CaissonShell, TheHaunchesOfEveryCornerOfEveryCell) {
    // Each cell's haunches use only its corners and its cut-back ring at yS, the ring at
    // yS + h and the floor rectangle at yS; their volumes by hand, h = 0.25: a vertical
    // haunch h^2/2 x 9.5, a horizontal one h^2/2 x (face - 2h), a corner pyramid on the
    // base h sqrt 2 x h with its apex h / sqrt 2 away, h^3 / 3.
    const SolidRun run = caissonShellRun(caisson());
    const auto vertical = member(run, "垂直ハンチ"), horizontal = member(run, "水平ハンチ"),
               corners = member(run, "隅角部ハンチ");
    const double h = 0.25, yS = 0.5, w = 3.375, l = 2.375;
    const double xas[] = {1.5, 5.125}, sas[] = {0.5, 3.125};
    for (std::size_t c = 0; c < 4; ++c) {
        const double xa = xas[c / 2], sa = sas[c % 2], xb = xa + w, sb = sa + l;
        std::vector<ScenePoint> allowed = {{xa, sa, yS},         {xb, sa, yS},         {xb, sb, yS},
                                           {xa, sb, yS},         {xa + h, sa + h, yS}, {xb - h, sa + h, yS},
                                           {xb - h, sb - h, yS}, {xa + h, sb - h, yS}};
        for (double y : {yS, yS + h})
            for (const auto& [x, s] : std::vector<std::pair<double, double>>{{xa, sa + h},
                                                                             {xa + h, sa},
                                                                             {xb - h, sa},
                                                                             {xb, sa + h},
                                                                             {xb, sb - h},
                                                                             {xb - h, sb},
                                                                             {xa + h, sb},
                                                                             {xa, sb - h}})
                allowed.push_back({x, s, y});
        const std::string what = "cell " + std::to_string(c);
        double v = 0, hz = 0, k = 0;
        for (std::size_t n = 4 * c; n < 4 * c + 4; ++n) {
            v += test::solidVolume(vertical[n]);
            hz += test::solidVolume(horizontal[n]);
            k += test::solidVolume(corners[n]);
        }
        test::expectPointsAmong({vertical.begin() + 4 * c, vertical.begin() + 4 * c + 4}, allowed, what + " vertical");
        test::expectPointsAmong({horizontal.begin() + 4 * c, horizontal.begin() + 4 * c + 4}, allowed,
                                what + " horizontal");
        test::expectPointsAmong({corners.begin() + 4 * c, corners.begin() + 4 * c + 4}, allowed, what + " corners");
        EXPECT_NEAR(v, 4 * h * h / 2 * 9.5, 1e-12) << what;
        EXPECT_NEAR(hz, h * h / 2 * (2 * (w - 2 * h) + 2 * (l - 2 * h)), 1e-12) << what;
        EXPECT_NEAR(k, 4 * h * h * h / 3, 1e-12) << what;
    }
}

TEST(CaissonShell, LoweredPartitionsLowerTheHaunchesOnPartitionFaces) {
    // Two cells across, one along, partitions 1 below the crest: in cell 0 the corners on
    // x = xb are lowered, in cell 1 those on x = xa.
    CaissonBlockPart k = caisson();
    k.roomCountLongitudinal = 1;
    k.partitionThicknessLongitudinal = 0;
    k.roomWidthsLongitudinal = {5};
    k.topBandPresent = 1;
    k.topBandLoweredPartitions = 1;
    k.topBandDepthFromTop = 1;
    k.topBandHeight = 0.5;
    SolidRun run = caissonShellRun(k);
    std::vector<double> lengths;
    for (const SolidStatement& st : member(run, "垂直ハンチ")) lengths.push_back(st.length);
    // Corners (xa, sa), (xb, sa), (xb, sb), (xa, sb); hW = 9.5, lowered 8.5.
    EXPECT_EQ(lengths, (std::vector<double>{9.5, 8.5, 8.5, 9.5, 8.5, 9.5, 9.5, 8.5}));
    EXPECT_EQ(member(run, "隔壁(法平)")[0].length, 8.5);

    // Not lowered: the band alone changes no length.
    k.topBandLoweredPartitions = 0;
    run = caissonShellRun(k);
    EXPECT_EQ(member(run, "隔壁(法平)")[0].length, 9.5);
    // A band flag other than exactly 1 lowers nothing either.
    k.topBandLoweredPartitions = 1;
    k.topBandPresent = 2;
    run = caissonShellRun(k);
    EXPECT_EQ(member(run, "隔壁(法平)")[0].length, 9.5);

    // One cell: no partition face, so every corner keeps the full height.
    k = caisson();
    k.roomCountTransverse = k.roomCountLongitudinal = 1;
    k.topBandPresent = k.topBandLoweredPartitions = 1;
    k.topBandDepthFromTop = 1;
    for (const SolidStatement& st : member(caissonShellRun(k), "垂直ハンチ")) EXPECT_EQ(st.length, 9.5);
}

TEST(CaissonShell, FootingsByType) {
    struct Case {
        int16_t type;
        // Left and right footing, slab and top, as points (x, level) in the plane s = 0.
        std::vector<std::vector<std::pair<double, double>>> statements;
    };
    // X0 = 0, Y0 = 0, fL = 1, fH = 0.5, fh = 0.2, W = 8: the harbour-side face at 9 with a
    // sea-side footing (xF = 1), at 8 without (xF = 0).
    const Case cases[] = {
        {1,
         {{{0, 0}, {1, 0}, {1, 0.5}, {0, 0.5}},
          {{0.8, 0.5}, {1, 0.5}, {1, 0.7}},
          {{9, 0}, {10, 0}, {10, 0.5}, {9, 0.5}},
          {{9, 0.5}, {9.2, 0.5}, {9, 0.7}}}},
        {2,
         {{{0, 0}, {1, 0}, {1, 0.5}, {0, 0.5}},
          {{0, 0.5}, {1, 0.5}, {1, 0.7}},
          {{9, 0}, {10, 0}, {10, 0.5}, {9, 0.5}},
          {{9, 0.5}, {10, 0.5}, {9, 0.7}}}},
        {3, {{{0, 0}, {1, 0}, {1, 0.5}, {0, 0.5}}, {{0.8, 0.5}, {1, 0.5}, {1, 0.7}}}},
        {4, {{{0, 0}, {1, 0}, {1, 0.5}, {0, 0.5}}, {{0, 0.5}, {1, 0.5}, {1, 0.7}}}},
        {5, {}},
        {6, {{{8, 0}, {9, 0}, {9, 0.5}, {8, 0.5}}, {{8, 0.5}, {8.2, 0.5}, {8, 0.7}}}},
        {7, {{{8, 0}, {9, 0}, {9, 0.5}, {8, 0.5}}, {{8, 0.5}, {9, 0.5}, {8, 0.7}}}},
    };
    for (const Case& c : cases) {
        CaissonBlockPart k = caisson();
        k.footingType = c.type;
        const SolidRun run = caissonShellRun(k);
        std::vector<SolidStatement> footings = member(run, "フーチング左側");
        for (const SolidStatement& st : member(run, "フーチング右側")) footings.push_back(st);
        ASSERT_EQ(footings.size(), c.statements.size()) << "type " << c.type;
        for (std::size_t n = 0; n < footings.size(); ++n) {
            std::vector<ScenePoint> expected;
            for (const auto& [x, y] : c.statements[n]) expected.push_back({x, 0, y});
            expectPoints(footings[n], expected, "type " + std::to_string(c.type));
            EXPECT_EQ(footings[n].length, 6);
            EXPECT_EQ(footings[n].axis, kSweepAlong);
        }
        // The shell's sea-side face: xF = X0 + fL for types 1 to 4, else X0.
        EXPECT_EQ(member(run, "前壁")[0].points[0].x, c.type <= 4 ? 1 : 0) << "type " << c.type;
    }
}

// A caisson with a top band: cells 3.375 x 2.375 as above, the band 1 below the crest and
// 0.5 high, its haunch 0.5 high, 0.125 thick at the outer walls and 0.0625 at partitions.
// Band underside yb = 10 - 1 - 0.5 = 8.5, haunch foot yf = 8.
CaissonBlockPart bandedCaisson() {
    CaissonBlockPart k = caisson();
    k.topBandPresent = 1;
    k.topBandDepthFromTop = 1;
    k.topBandHeight = 0.5;
    k.topBandHaunchHeight = 0.5;
    k.topBandSideWallThickness = 0.125;
    k.topBandPartitionThickness = 0.0625;
    return k;
}

TEST(CaissonTopBand, AbsentUnlessTheFlagIsExactlyOne) {
    for (int16_t flag : {0, 2, -1}) {
        CaissonBlockPart k = bandedCaisson();
        k.topBandPresent = flag;
        EXPECT_TRUE(caissonTopBandWideningRun(k).empty()) << flag;
        EXPECT_TRUE(caissonTopBandHaunchRun(k).empty()) << flag;
    }
}

TEST(CaissonTopBand, TwoByTwoCellsPrintTheirStatementsUnderTheComments) {
    const CaissonBlockPart k = bandedCaisson();
    SceneLines lines;
    printSolidRun(lines, caissonTopBandWideningRun(k), "A");
    printSolidRun(lines, caissonTopBandHaunchRun(k), "A");
    // The statement heads between one comment line and the next.
    std::vector<std::pair<std::string, std::map<std::string, int>>> runs;
    for (const std::string& l : lines) {
        if (l.rfind("  //  ", 0) == 0) {
            runs.push_back({l.substr(6), {}});
            continue;
        }
        ASSERT_FALSE(runs.empty());
        runs.back().second[l.substr(0, l.find('('))]++;
    }
    const std::string quad = "  var exrudegeo = Set_Extrude4x", prism = "  var exrudegeo = Set_Extrude3x",
                      triangle = "  var exrudegeo = Set_Polygon";
    using Counts = std::map<std::string, int>;
    EXPECT_EQ(runs, (std::vector<std::pair<std::string, Counts>>{
                        {"鉢巻拡幅部-側壁隔壁面", {{quad, 16}}},
                        {"鉢巻拡幅部-隅角部A", {{quad, 16}}},
                        {"鉢巻拡幅部-隅角部B", {{prism, 32}}},
                        {"鉢巻ハンチ-側壁隔壁面", {{prism, 16}}},
                        {"鉢巻ハンチ-隅角部A", {{triangle, 128}}},
                        {"鉢巻ハンチ-隅角部B", {{triangle, 192}}},
                    }));
}

TEST(CaissonTopBand, ThicknessOfEachFaceByWhatStandsBehindIt) {
    // Three cells across (1.5 wide, partitions 0.25), one along: cell 0 takes f = tS and
    // r = tP, cell 1 f = r = tP, cell 2 f = tP and r = tS; g = e = tS.
    CaissonBlockPart k = bandedCaisson();
    k.roomCountTransverse = 3;
    k.roomCountLongitudinal = 1;
    k.roomWidthsTransverse = {1.5, 1.5, 1.5};
    k.roomWidthsLongitudinal = {5};
    const SolidRun widening = caissonTopBandWideningRun(k);
    const auto strips = member(widening, "鉢巻拡幅部-側壁隔壁面");
    ASSERT_EQ(strips.size(), 12u);
    // Cells from x = 1.5, 3.25 and 5; h = 0.25. The strip on s = sa of cell i runs from
    // xa + h + f to xb - h - r, g = 0.125 into the cell, at yb = 8.5, 0.5 high.
    const double from[] = {1.5 + 0.25 + 0.125, 3.25 + 0.25 + 0.0625, 5 + 0.25 + 0.0625};
    const double to[] = {3 - 0.25 - 0.0625, 4.75 - 0.25 - 0.0625, 6.5 - 0.25 - 0.125};
    for (std::size_t i = 0; i < 3; ++i) {
        expectPoints(strips[4 * i],
                     {{from[i], 0.5, 8.5}, {to[i], 0.5, 8.5}, {to[i], 0.625, 8.5}, {from[i], 0.625, 8.5}},
                     "strip s = sa of cell " + std::to_string(i));
        EXPECT_EQ(strips[4 * i].length, 0.5);
    }
    // The straight haunch on the same face: from the band's inner edge down to the foot,
    // swept across by w - 2h - f - r.
    const auto haunches = member(caissonTopBandHaunchRun(k), "鉢巻ハンチ-側壁隔壁面");
    ASSERT_EQ(haunches.size(), 12u);
    expectPoints(haunches[4], {{3.5625, 0.5, 8.5}, {3.5625, 0.625, 8.5}, {3.5625, 0.5, 8}}, "cell 1, s = sa");
    EXPECT_EQ(haunches[4].length, 1.5 - 0.5 - 0.0625 - 0.0625);
    EXPECT_EQ(haunches[4].axis, kSweepAcross);
    EXPECT_EQ(haunches[7].length, -(5 - 0.5 - 0.125 - 0.125));
    EXPECT_EQ(haunches[7].axis, kSweepAlong);

    // One cell: every face takes tS.
    k.roomCountTransverse = 1;
    k.roomWidthsTransverse = {7};
    const auto one = member(caissonTopBandWideningRun(k), "鉢巻拡幅部-側壁隔壁面");
    ASSERT_EQ(one.size(), 4u);
    expectPoints(one[0], {{1.875, 0.5, 8.5}, {8.125, 0.5, 8.5}, {8.125, 0.625, 8.5}, {1.875, 0.625, 8.5}}, "one cell");
}

TEST(CaissonTopBand, TheBandAndItsHaunchFillTheRingOfEveryCell) {
    // 2 x 2 cells of 3.375 x 2.375 from x = 1.5 and 5.125, s = 0.5 and 3.125; h = 0.25;
    // the band 0.5 high with its underside at 8.5, its haunch 0.5 high down to 8; 0.125
    // thick at the outer walls, 0.0625 at the partitions.
    const CaissonBlockPart k = bandedCaisson();
    const SolidRun widening = caissonTopBandWideningRun(k), haunch = caissonTopBandHaunchRun(k);
    const auto strips = member(widening, "鉢巻拡幅部-側壁隔壁面"), pieceA = member(widening, "鉢巻拡幅部-隅角部A"),
               pieceB = member(widening, "鉢巻拡幅部-隅角部B"), straight = member(haunch, "鉢巻ハンチ-側壁隔壁面"),
               wedges = member(haunch, "鉢巻ハンチ-隅角部A"), pyramids = member(haunch, "鉢巻ハンチ-隅角部B");
    const double h = 0.25, w = 3.375, l = 2.375, yb = 8.5, yf = 8, hT = 0.5, hH = 0.5, tS = 0.125, tP = 0.0625;
    struct Cell {
        double xa, sa, f, r, g, e;  // f on x = xa, r on x = xb, g on s = sa, e on s = sb
    };
    const Cell cells[] = {{1.5, 0.5, tS, tP, tS, tP},
                          {1.5, 3.125, tS, tP, tP, tS},
                          {5.125, 0.5, tP, tS, tS, tP},
                          {5.125, 3.125, tP, tS, tP, tS}};
    for (std::size_t c = 0; c < 4; ++c) {
        const auto [xa, sa, f, r, g, e] = cells[c];
        const double xb = xa + w, sb = sa + l;
        const std::string what = "cell " + std::to_string(c);
        // The points in plan: the cell's ring cut back by h, the band's inner ring (the
        // same moved into the cell), and where the straight pieces meet the faces.
        const std::vector<std::pair<double, double>> onFaces = {
            {xa, sa + h},     {xa + h, sa},     {xb - h, sa},     {xb, sa + h},     {xb, sb - h},     {xb - h, sb},
            {xa + h, sb},     {xa, sb - h},     {xa + h + f, sa}, {xb - h - r, sa}, {xb, sa + h + g}, {xb, sb - h - e},
            {xb - h - r, sb}, {xa + h + f, sb}, {xa, sb - h - e}, {xa, sa + h + g}};
        const std::vector<std::pair<double, double>> inner = {
            {xa + f, sa + h + g}, {xa + h + f, sa + g}, {xb - h - r, sa + g}, {xb - r, sa + h + g},
            {xb - r, sb - h - e}, {xb - h - r, sb - e}, {xa + h + f, sb - e}, {xa + f, sb - h - e}};
        std::vector<ScenePoint> atUnderside, withFoot;
        for (const auto& [x, s] : onFaces) {
            atUnderside.push_back({x, s, yb});
            withFoot.push_back({x, s, yf});
        }
        for (const auto& [x, s] : inner) atUnderside.push_back({x, s, yb});
        withFoot.insert(withFoot.end(), atUnderside.begin(), atUnderside.end());

        // The widening: 4 strips, 4 pieces A and 8 pieces B whose bases cover the ring
        // between the cell's face and the band's inner face, w l - (w - f - r)(l - g - e).
        std::vector<SolidStatement> band(strips.begin() + 4 * c, strips.begin() + 4 * c + 4);
        band.insert(band.end(), pieceA.begin() + 4 * c, pieceA.begin() + 4 * c + 4);
        band.insert(band.end(), pieceB.begin() + 8 * c, pieceB.begin() + 8 * c + 8);
        test::expectPointsAmong(band, atUnderside, what + " widening");
        double area = 0;
        for (const SolidStatement& st : band) {
            area += test::planeArea(st.points, kSweepUp);
            EXPECT_EQ(st.length, hT) << what;
            EXPECT_EQ(st.axis, kSweepUp) << what;
        }
        EXPECT_NEAR(area, w * l - (w - f - r) * (l - g - e), 1e-12) << what;

        // The haunch: straight prisms of section (thickness x hH) / 2 along each face
        // between the corners, wedges of the strip h (thickness sum) x hH / 2 at each
        // corner, and two pyramids of (one thickness x hH) x the other / 3 at each corner.
        std::vector<SolidStatement> fillet(straight.begin() + 4 * c, straight.begin() + 4 * c + 4);
        fillet.insert(fillet.end(), wedges.begin() + 4 * c, wedges.begin() + 4 * c + 4);
        fillet.insert(fillet.end(), pyramids.begin() + 8 * c, pyramids.begin() + 8 * c + 8);
        test::expectPointsAmong(fillet, withFoot, what + " haunch");
        double volume = 0;
        for (const SolidStatement& st : fillet) volume += test::solidVolume(st);
        const double alongFaces =
            hH / 2 *
            (g * (w - 2 * h - f - r) + r * (l - 2 * h - g - e) + e * (w - 2 * h - f - r) + f * (l - 2 * h - g - e));
        const double atCorners =
            hH / 2 * h * ((f + g) + (g + r) + (r + e) + (e + f)) + 2 * hH / 3 * (f * g + g * r + r * e + e * f);
        EXPECT_NEAR(volume, alongFaces + atCorners, 1e-12) << what;
    }
}

TEST(CaissonTopBand, CornerPiecesOfTheFirstCorner) {
    // One cell from (1.5, 0.5) to (8.5, 5.5); f = g = 0.125, h = 0.25.
    CaissonBlockPart k = bandedCaisson();
    k.roomCountTransverse = k.roomCountLongitudinal = 1;
    k.roomWidthsTransverse = {7};
    k.roomWidthsLongitudinal = {5};
    const SolidRun widening = caissonTopBandWideningRun(k);
    expectPoints(member(widening, "鉢巻拡幅部-隅角部A")[0],
                 {{1.5, 0.75, 8.5}, {1.75, 0.5, 8.5}, {1.875, 0.625, 8.5}, {1.625, 0.875, 8.5}}, "A at (xa, sa)");
    const auto b = member(widening, "鉢巻拡幅部-隅角部B");
    ASSERT_EQ(b.size(), 8u);
    expectPoints(b[0], {{1.75, 0.5, 8.5}, {1.875, 0.5, 8.5}, {1.875, 0.625, 8.5}}, "B against s = sa");
    expectPoints(b[1], {{1.5, 0.75, 8.5}, {1.625, 0.875, 8.5}, {1.5, 0.875, 8.5}}, "B against x = xa");

    const SolidRun haunch = caissonTopBandHaunchRun(k);
    expectPoints(
        member(haunch, "鉢巻ハンチ-隅角部A")[0],
        {{1.5, 0.75, 8.5}, {1.75, 0.5, 8.5}, {1.875, 0.625, 8.5}, {1.625, 0.875, 8.5}, {1.5, 0.75, 8}, {1.75, 0.5, 8}},
        "wedge at (xa, sa)");
    const auto pyramids = member(haunch, "鉢巻ハンチ-隅角部B");
    ASSERT_EQ(pyramids.size(), 8u);
    expectPoints(pyramids[0],
                 {{1.75, 0.5, 8.5}, {1.75, 0.5, 8}, {1.875, 0.5, 8}, {1.875, 0.5, 8.5}, {1.875, 0.625, 8.5}},
                 "B1 at (xa, sa)");
    expectPoints(pyramids[4],
                 {{1.5, 0.875, 8.5}, {1.5, 0.875, 8}, {1.5, 0.75, 8}, {1.5, 0.75, 8.5}, {1.625, 0.875, 8.5}},
                 "B2 at (xa, sa)");
    for (const SolidStatement& st : pyramids) EXPECT_EQ(st.kind, SolidKind::PentagonFaces);
}

// The filling: one cell from (0.5, 0.5) to (3.5, 2.5) (footing type 5, walls 0.5), h =
// 0.5, a slab of 1, 10 high; with a band: 1 below the crest, 1 high, its haunch 1 high,
// 0.25 thick. The levels: crest 10, band top 9, band underside 8, haunch foot 7, top of
// the bottom haunch 1.5, slab top 1.
CaissonBlockPart filledCaisson(std::initializer_list<double> thicknesses, std::initializer_list<double> weights) {
    CaissonBlockPart k;
    k.footingType = 5;
    k.width = 4;
    k.length = 3;
    k.height = 10;
    k.bottomSlabThickness = 1;
    k.sideWallThicknessTransverse = k.sideWallThicknessLongitudinal = 0.5;
    k.haunchWidth = 0.5;
    k.roomCountTransverse = k.roomCountLongitudinal = 1;
    k.roomWidthsTransverse = {3};
    k.roomWidthsLongitudinal = {2};
    k.topBandPresent = 1;
    k.topBandDepthFromTop = 1;
    k.topBandHeight = 1;
    k.topBandHaunchHeight = 1;
    k.topBandSideWallThickness = k.topBandPartitionThickness = 0.25;
    k.fillingLayerCount = static_cast<int16_t>(thicknesses.size());
    std::size_t n = 0;
    for (double t : thicknesses) k.fillingLayerThickness[n++][0] = t;
    n = 0;
    for (double w : weights) k.fillingWetUnitWeight[n++] = w;
    return k;
}

// The plans of that cell, by hand. Full ring: the cell cut back by 0.5 at each corner;
// band ring: the same moved in by 0.25 on every face; halfway between them; floor.
const std::vector<std::pair<double, double>> kFull = {{0.5, 1}, {1, 0.5}, {3, 0.5}, {3.5, 1},
                                                      {3.5, 2}, {3, 2.5}, {1, 2.5}, {0.5, 2}};
const std::vector<std::pair<double, double>> kBand = {{0.75, 1.25}, {1.25, 0.75}, {2.75, 0.75}, {3.25, 1.25},
                                                      {3.25, 1.75}, {2.75, 2.25}, {1.25, 2.25}, {0.75, 1.75}};
const std::vector<std::pair<double, double>> kHalfway = {{0.625, 1.125}, {1.125, 0.625}, {2.875, 0.625},
                                                         {3.375, 1.125}, {3.375, 1.875}, {2.875, 2.375},
                                                         {1.125, 2.375}, {0.625, 1.875}};
const std::vector<std::pair<double, double>> kFloor = {{1, 1}, {3, 1}, {3, 2}, {1, 2}};

std::vector<ScenePoint> plan(const std::vector<std::pair<double, double>>& p, double level) {
    std::vector<ScenePoint> out;
    for (const auto& [x, s] : p) out.push_back({x, s, level});
    return out;
}
std::vector<ScenePoint> operator+(std::vector<ScenePoint> a, const std::vector<ScenePoint>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(CaissonFilling, EachLayerCutAtTheLevelsItCrosses) {
    // Layers 0.5, 2, 3, 4 and 1 from the crest: 10 to 9.5, 9.5 to 7.5, 7.5 to 4.5, 4.5 to
    // 0.5 (cut at the slab top 1) and 0.5 to -0.5 (below the slab top: nothing). Wet unit
    // weights 24, 22.6, 18, 20, 19: grey, light grey, then the sequence from its start.
    const CaissonBlockPart k = filledCaisson({0.5, 2, 3, 4, 1}, {24, 22.6, 18, 20, 19});
    const SolidRun run = caissonFillingRun(k);
    struct Piece {
        SolidKind kind;
        std::vector<ScenePoint> points;
        double length;
        SceneColour colour;
    };
    const SceneColour grey{192, 192, 192}, light{221, 221, 221}, first{237, 125, 29}, second{255, 192, 0};
    const Piece expected[] = {
        // Layer 0 (codes 0, 1): segment 1 only, hanging 0.5 from the crest.
        {SolidKind::ExtrudeXx, plan(kFull, 10), -0.5, grey},
        // Layer 1 (codes 1, 5): down to the band top, through the band, then the haunch
        // from the band's underside to halfway down it.
        {SolidKind::ExtrudeXx, plan(kFull, 9.5), -0.5, light},
        {SolidKind::ExtrudeXx, plan(kBand, 9), -1, light},
        {SolidKind::ConvexGeo, plan(kBand, 8) + plan(kHalfway, 7.5), 0, light},
        // Layer 2 (codes 5, 7): the rest of the haunch, then 2.5 below its foot.
        {SolidKind::ConvexGeo, plan(kHalfway, 7.5) + plan(kFull, 7), 0, first},
        {SolidKind::ExtrudeXx, plan(kFull, 7), -2.5, first},
        // Layer 3 (codes 7, 10 after the cut): down to the bottom haunch, then the haunch
        // down to the floor rectangle.
        {SolidKind::ExtrudeXx, plan(kFull, 4.5), -3, second},
        {SolidKind::ConvexGeo, plan(kFull, 1.5) + plan(kFloor, 1), 0, second},
    };
    ASSERT_EQ(comments(run), (std::vector<std::string>{"中詰材"}));
    ASSERT_EQ(run.size(), 1 + std::size(expected));
    for (std::size_t n = 0; n < std::size(expected); ++n) {
        const SolidStatement& st = run[n + 1];
        const Piece& e = expected[n];
        EXPECT_EQ(st.kind, e.kind) << "piece " << n;
        expectPoints(st, e.points, "piece " + std::to_string(n));
        EXPECT_EQ(st.length, e.length) << "piece " << n;
        EXPECT_EQ(st.colour, e.colour) << "piece " << n;
        EXPECT_EQ(st.displayFlag, 0);
        EXPECT_EQ(st.displayValue, 1.0);
        if (st.kind == SolidKind::ExtrudeXx) {
            EXPECT_EQ(st.axis, kSweepUp);
        }
    }
}

TEST(CaissonFilling, PiecesByLayerAndLevels) {
    struct Case {
        const char* what;
        std::function<void(CaissonBlockPart&)> change;
        std::vector<SolidKind> pieces;
        std::vector<double> firstLevels;  // the level of each piece's first point
    };
    using K = SolidKind;
    const Case cases[] = {
        {"no layers", [](CaissonBlockPart& k) { k.fillingLayerCount = 0; }, {}, {}},
        // Without a band the crest has code 6: a layer down to the slab top makes pieces 4
        // and 5 only.
        {"no band, full height",
         [](CaissonBlockPart& k) {
             k.topBandPresent = 0;
             k.fillingLayerThickness[0][0] = 9;
         },
         {K::ExtrudeXx, K::ConvexGeo},
         {10, 1.5}},
        // No slab (0.01): no piece 5; piece 4 reaches the slab top.
        {"slab 0.01",
         [](CaissonBlockPart& k) {
             k.topBandPresent = 0;
             k.bottomSlabThickness = 0.01;
             k.fillingLayerThickness[0][0] = 9.99;
         },
         {K::ExtrudeXx},
         {10}},
        // A layer of thickness 0: one flat piece on an odd code or on the crest's code 0,
        // nothing on another level.
        {"zero at the crest below a band",
         [](CaissonBlockPart& k) { k.fillingLayerThickness[0][0] = 0; },
         {K::ExtrudeXx},
         {10}},
        {"zero inside segment 1",
         [](CaissonBlockPart& k) {
             k.fillingLayerCount = 2;
             k.fillingLayerThickness[0][0] = 0.5;
         },
         {K::ExtrudeXx, K::ExtrudeXx},
         {10, 9.5}},
        {"zero on the band top",
         [](CaissonBlockPart& k) {
             k.fillingLayerCount = 2;
             k.fillingLayerThickness[0][0] = 1;
         },
         {K::ExtrudeXx},
         {10}},
        {"zero inside the band haunch",
         [](CaissonBlockPart& k) {
             k.fillingLayerCount = 2;
             k.fillingLayerThickness[0][0] = 2.5;
         },
         {K::ExtrudeXx, K::ExtrudeXx, K::ConvexGeo, K::ConvexGeo},
         {10, 9, 8, 7.5}},
        // Within 0.001 of a level counts as on it: 1.0005 ends on the band top.
        {"near a level", [](CaissonBlockPart& k) { k.fillingLayerThickness[0][0] = 1.0005; }, {K::ExtrudeXx}, {10}},
        // A layer above the crest (a negative thickness) is skipped; the next one, reaching
        // from above the crest, is drawn from the crest.
        {"above the crest",
         [](CaissonBlockPart& k) {
             k.fillingLayerCount = 2;
             k.fillingLayerThickness[0][0] = -1;
             k.fillingLayerThickness[1][0] = 2;
         },
         {K::ExtrudeXx},
         {10}},
        // A zero haunch: a layer ending on the slab top gets a piece 5 flat on it.
        {"no haunch",
         [](CaissonBlockPart& k) {
             k.topBandPresent = 0;
             k.haunchWidth = 0;
             k.fillingLayerThickness[0][0] = 9;
         },
         {K::ExtrudeXx, K::ConvexGeo},
         {10, 1}},
    };
    for (const Case& c : cases) {
        CaissonBlockPart k = filledCaisson({0}, {18});
        c.change(k);
        const SolidRun run = caissonFillingRun(k);
        std::vector<SolidKind> kinds;
        std::vector<double> levels;
        for (const SolidStatement& st : run) {
            if (st.kind == SolidKind::Comment) continue;
            kinds.push_back(st.kind);
            levels.push_back(st.points.at(0).z);
        }
        EXPECT_EQ(kinds, c.pieces) << c.what;
        EXPECT_EQ(levels, c.firstLevels) << c.what;
    }
}

TEST(CaissonFilling, ALayerBoundaryWithinTheBottomHaunch) {
    // No band; layers 8.75 and 0.25 from the crest: 10 to 1.25, halfway down the bottom
    // haunch (1.5 to 1), and 1.25 to the slab top. The ring at 1.25 lies halfway between
    // the full ring and the floor rectangle: each full-ring point moved half the way to
    // its floor corner.
    CaissonBlockPart k = filledCaisson({8.75, 0.25}, {18, 19});
    k.topBandPresent = 0;
    const std::vector<std::pair<double, double>> halfFloor = {{0.75, 1}, {1, 0.75}, {3, 0.75}, {3.25, 1},
                                                              {3.25, 2}, {3, 2.25}, {1, 2.25}, {0.75, 2}};
    const SolidRun run = caissonFillingRun(k);
    ASSERT_EQ(run.size(), 4u);
    // Layer 0: the prism from the crest to the top of the bottom haunch (8.5, not down to
    // the layer's bottom), then the haunch down to the layer's bottom.
    EXPECT_EQ(run[1].kind, SolidKind::ExtrudeXx);
    expectPoints(run[1], plan(kFull, 10), "prism");
    EXPECT_EQ(run[1].length, -8.5);
    EXPECT_EQ(run[2].kind, SolidKind::ConvexGeo);
    expectPoints(run[2], plan(kFull, 1.5) + plan(halfFloor, 1.25), "upper part of the haunch");
    // Layer 1: from the ring at 1.25 to the floor rectangle.
    EXPECT_EQ(run[3].kind, SolidKind::ConvexGeo);
    expectPoints(run[3], plan(halfFloor, 1.25) + plan(kFloor, 1), "lower part of the haunch");
}

TEST(CaissonFilling, ThePiecesOfLayersThatSpanSeveralSegments) {
    // One layer from the crest to 4.5: its prisms reach over their whole segments, 1 to the
    // band top and 1 through the band, then 2.5 from the haunch foot down to the layer's
    // bottom.
    const CaissonBlockPart k = filledCaisson({5.5}, {18});
    std::vector<double> lengths;
    for (const SolidStatement& st : caissonFillingRun(k))
        if (st.kind == SolidKind::ExtrudeXx) lengths.push_back(st.length);
    EXPECT_EQ(lengths, (std::vector<double>{-1, -1, -2.5}));
    // A layer from the crest to 8.5, inside the band: 1 down to the band top, then 0.5
    // within the band.
    lengths.clear();
    for (const SolidStatement& st : caissonFillingRun(filledCaisson({1.5}, {18})))
        if (st.kind == SolidKind::ExtrudeXx) lengths.push_back(st.length);
    EXPECT_EQ(lengths, (std::vector<double>{-1, -0.5}));
    // Two cells along, the band 0.125 thick at the partition between them: the band ring
    // of cell (0, 0) lies 0.25 in from x = 0.5, x = 3.5 and s = 0.5, 0.125 in from s = 2.5.
    CaissonBlockPart along = filledCaisson({2.5}, {18});
    along.roomCountLongitudinal = 2;
    along.roomWidthsLongitudinal = {2, 2};
    along.topBandPartitionThickness = 0.125;
    const SolidRun alongRun = caissonFillingRun(along);
    ASSERT_GT(alongRun.size(), 2u);
    expectPoints(alongRun[2],
                 plan({{0.75, 1.25},
                       {1.25, 0.75},
                       {2.75, 0.75},
                       {3.25, 1.25},
                       {3.25, 1.875},
                       {2.75, 2.375},
                       {1.25, 2.375},
                       {0.75, 1.875}},
                      9),
                 "band ring of cell (0, 0)");
    // A colour per layer, the counter starting again in each cell: two cells along.
    CaissonBlockPart two = filledCaisson({5, 4}, {18, 19});
    two.roomCountLongitudinal = 2;
    two.roomWidthsLongitudinal = {2, 2};
    std::vector<SceneColour> colours;
    for (const SolidStatement& st : caissonFillingRun(two))
        if (st.kind == SolidKind::ExtrudeXx) colours.push_back(st.colour);
    const SceneColour a{237, 125, 29}, b{255, 192, 0};
    EXPECT_EQ(colours, (std::vector<SceneColour>{a, a, a, b, a, a, a, b}));
}

TEST(CaissonSolids, GroupsCommentAndLeftOutBlocks) {
    auto ds = testing::newDataSet();
    BlockRecord& rec = ds->blocks.slots[3];
    rec.blockType = kBlockCaisson;
    rec.caisson = filledCaisson({}, {});
    SceneLines out;
    GroupNameList groups;
    std::string reason;
    ASSERT_TRUE(writeCaissonSolids(out, *ds, 3, 2, groups, reason));
    EXPECT_EQ(reason, "");
    ASSERT_EQ(groups.count, 2);
    EXPECT_EQ(groups.names[0], "C");
    EXPECT_EQ(groups.names[1], "C2");
    // Without layers the filling group still has its empty line and comment line.
    const std::size_t filling = static_cast<std::size_t>(
        std::find(out.begin(), out.end(), "  const BlockC2 = new THREE.Group();") - out.begin());
    ASSERT_LT(filling + 4, out.size());
    EXPECT_EQ(SceneLines(out.begin() + static_cast<long>(filling) + 1, out.end()),
              (SceneLines{"  scene.add(BlockC2);", "", "", "  //  中詰材"}));
    for (std::size_t n = 0; n < filling; ++n)
        if (out[n].rfind("  var", 0) == 0) {
            EXPECT_NE(out[n].find("BlockC.add"), std::string::npos) << out[n];
        }

    // More than ten cells, or dimensions that give no finite point: nothing at all.
    struct Case {
        const char* what;
        std::function<void(CaissonBlockPart&)> change;
        const char* reason;
    };
    const Case cases[] = {
        {"11 across", [](CaissonBlockPart& k) { k.roomCountTransverse = 11; },
         "室数が10を超えるため、立体を描いていません。"},
        {"11 along", [](CaissonBlockPart& k) { k.roomCountLongitudinal = 11; },
         "室数が10を超えるため、立体を描いていません。"},
        {"infinite length", [](CaissonBlockPart& k) { k.length = std::numeric_limits<double>::infinity(); },
         "寸法から立体の座標を求められないため、立体を描いていません。"},
        // Only the walls' lengths are infinite: every point is finite.
        {"infinite height",
         [](CaissonBlockPart& k) {
             k.topBandPresent = 0;
             k.height = std::numeric_limits<double>::infinity();
         },
         "寸法から立体の座標を求められないため、立体を描いていません。"},
    };
    for (const Case& c : cases) {
        rec.caisson = filledCaisson({}, {});
        c.change(rec.caisson);
        SceneLines nothing;
        GroupNameList none;
        EXPECT_FALSE(writeCaissonSolids(nothing, *ds, 3, 2, none, reason)) << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
        EXPECT_TRUE(nothing.empty()) << c.what;
        EXPECT_EQ(none.count, 0) << c.what;
    }
    // Ten cells each way are drawn.
    rec.caisson = filledCaisson({}, {});
    rec.caisson.roomCountTransverse = rec.caisson.roomCountLongitudinal = 10;
    EXPECT_TRUE(writeCaissonSolids(out, *ds, 3, 2, groups, reason));
}

}  // namespace
}  // namespace design
