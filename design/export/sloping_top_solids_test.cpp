// The solids of sloping-top caissons: shell and filling over small block records.
#include "design/export/sloping_top_solids.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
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

// A sloping-top caisson without footings at (0, 0): 10 wide, 6 long, 10 high, slab 1; front
// and rear walls 0.5, side walls 0.4, partitions 0.3; the sloped part 3 high at 45 degrees,
// sqrt(1/2) thick (1 measured across); the first partition 2 below the crest; haunches
// 0.2; cells 3, 3 and 2.4 across, 2.5 and 2.4 along.
//
// By hand, with sin 45° = sqrt(1/2) and tan 45° = 1: the crest at 10, the foot of the
// sloped part at 7, the knee yK = 7 - (1 - 0.5) = 6.5, the first partition's top at 8;
// b = 0.2 sqrt 2; yJ = 6.5 - (b - 0.2). The section: K1 (0, 1), K2 (0, 7), K3 (3, 10),
// K4 (4, 10), K5 (0.5, 6.5), K6 (0.5, 1), K7 (9.5, 1), K8 (9.5, 10), K9 (0.7, 1),
// K10 (0.7, yJ), K11 (4 + b, 10). Cells across from 0.5, 3.8 and 7.1 to 3.5, 6.8 and 9.5;
// along from 0.4 and 3.2 to 2.9 and 5.6.
SlopingTopCaissonPart slopingTop() {
    SlopingTopCaissonPart k;
    k.footingType = 5;
    k.width = 10;
    k.frontWallThickness = 0.5;
    k.rearWallThickness = 0.5;
    k.partitionThicknessTransverse = 0.3;
    k.length = 6;
    k.sideWallThicknessLongitudinal = 0.4;
    k.partitionThicknessLongitudinal = 0.3;
    k.height = 10;
    k.bottomSlabThickness = 1;
    k.slopeHeight = 3;
    k.slopeAngle = 45;
    k.slopingWallThickness = std::sqrt(0.5);
    k.firstPartitionDrop = 2;
    k.haunchWidth = 0.2;
    k.roomCountTransverse = 3;
    k.roomCountLongitudinal = 2;
    k.roomWidthsTransverse = {3, 3, 2.4};
    k.roomWidthsLongitudinal = {2.5, 2.4};
    return k;
}

const double kB = 0.2 * std::sqrt(2.0);  // a haunch leg across, under the sloped part
const double kYJ = 6.5 - (kB - 0.2);

TEST(SlopingTopShell, ThreeByTwoCellsWithFootings) {
    // With level footings: 1 slab, 1 front, 1 rear and 2 side walls; 4 across partitions
    // (2 x 2 rows) and 1 along; 28 vertical haunches (6 in each cell of column 0), 24
    // horizontal and 24 corner haunches; 4 footing statements: 90 statements. Printed, a
    // corner pyramid is 6 triangles: 90 - 24 + 144 = 210 statement lines.
    SlopingTopCaissonPart k = slopingTop();
    k.footingType = 1;
    k.footingLength = 1;
    k.footingHeight = 0.5;
    k.footingHaunch = 0.2;
    const SolidRun run = slopingTopShellRun(k);
    EXPECT_EQ(comments(run), (std::vector<std::string>{"底版", "前壁", "後壁", "右側壁", "左側壁", "隔壁(法平)",
                                                       "隔壁(法直)", "垂直ハンチ", "水平ハンチ", "隅角部ハンチ",
                                                       "フーチング左側", "フーチング右側"}));
    EXPECT_EQ(run.size() - 12, 90u);
    EXPECT_EQ(member(run, "垂直ハンチ").size(), 28u);
    SceneLines lines;
    printSolidRun(lines, run, "A");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("  var ", 0) == 0; }),
              210);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("  //  ", 0) == 0; }),
              12);
}

TEST(SlopingTopShell, MembersBySwitches) {
    struct Case {
        const char* what;
        std::function<void(SlopingTopCaissonPart&)> change;
        std::vector<std::string> members;
        int quads, triangles, prisms, hulls, pyramids;  // 4x, 3x, Xx, convex, corner pyramids
    };
    const std::vector<std::string> all = {"底版",       "前壁",       "後壁",       "右側壁",     "左側壁",
                                          "隔壁(法平)", "隔壁(法直)", "垂直ハンチ", "水平ハンチ", "隅角部ハンチ"};
    auto without = [&all](std::initializer_list<const char*> gone) {
        std::vector<std::string> names = all;
        for (const char* g : gone) names.erase(std::remove(names.begin(), names.end(), g), names.end());
        return names;
    };
    // As built: slab, rear wall and 4 across partitions; front, 2 side walls and 1 along
    // partition as polygons; 4 + 16 vertical and 24 horizontal haunches; 8 pieces behind
    // the front wall; 24 corner pyramids.
    const Case cases[] = {
        {"as built", [](SlopingTopCaissonPart&) {}, all, 6, 44, 4, 8, 24},
        {"one cell across: the partition comment alone",
         [](SlopingTopCaissonPart& k) {
             k.roomCountTransverse = 1;
             k.roomWidthsTransverse = {9};
         },
         all, 2, 12, 4, 8, 8},
        {"one cell along",
         [](SlopingTopCaissonPart& k) {
             k.roomCountLongitudinal = 1;
             k.roomWidthsLongitudinal = {5.2};
         },
         all, 4, 22, 3, 4, 12},
        {"slab 0.01", [](SlopingTopCaissonPart& k) { k.bottomSlabThickness = 0.01; },
         without({"底版", "水平ハンチ", "隅角部ハンチ"}), 5, 20, 4, 8, 0},
        {"front wall 0.001", [](SlopingTopCaissonPart& k) { k.frontWallThickness = 0.001; }, without({"前壁"}), 6, 44,
         3, 8, 24},
        {"side walls 0.001", [](SlopingTopCaissonPart& k) { k.sideWallThicknessLongitudinal = 0.001; },
         without({"右側壁", "左側壁"}), 6, 44, 2, 8, 24},
        {"rear wall 0", [](SlopingTopCaissonPart& k) { k.rearWallThickness = 0; }, without({"後壁"}), 5, 44, 4, 8, 24},
        {"haunch 0: every haunch still written", [](SlopingTopCaissonPart& k) { k.haunchWidth = 0; }, all, 6, 44, 4, 8,
         24},
    };
    for (const Case& c : cases) {
        SlopingTopCaissonPart k = slopingTop();
        c.change(k);
        const SolidRun run = slopingTopShellRun(k);
        EXPECT_EQ(comments(run), c.members) << c.what;
        EXPECT_EQ(countOf(run, SolidKind::Extrude4x), c.quads) << c.what;
        EXPECT_EQ(countOf(run, SolidKind::Extrude3x), c.triangles) << c.what;
        EXPECT_EQ(countOf(run, SolidKind::ExtrudeXx), c.prisms) << c.what;
        EXPECT_EQ(countOf(run, SolidKind::ConvexGeo), c.hulls) << c.what;
        EXPECT_EQ(countOf(run, SolidKind::QuadFaces), c.pyramids) << c.what;
    }
    // Footing types 6 and 7: only the harbour-side footing, from x = 10 (xF = X0).
    for (int16_t type : {6, 7}) {
        SlopingTopCaissonPart k = slopingTop();
        k.footingType = type;
        k.footingLength = 1;
        const SolidRun run = slopingTopShellRun(k);
        EXPECT_TRUE(member(run, "フーチング左側").empty());
        ASSERT_EQ(member(run, "フーチング右側").size(), 2u);
        EXPECT_EQ(member(run, "フーチング右側")[0].points[0].x, 10);
        EXPECT_EQ(member(run, "前壁")[0].points[0].x, 0);
    }
}

TEST(SlopingTopShell, TheSectionAndWhereItIsSwept) {
    SlopingTopCaissonPart k = slopingTop();
    SolidRun run = slopingTopShellRun(k);
    const auto front = member(run, "前壁");
    ASSERT_EQ(front.size(), 1u);
    expectPoints(front[0], {{0, 0, 1}, {0, 0, 7}, {3, 0, 10}, {4, 0, 10}, {0.5, 0, 6.5}, {0.5, 0, 1}}, "front wall");
    EXPECT_EQ(front[0].length, 6);
    EXPECT_EQ(front[0].axis, kSweepAlong);
    const std::vector<ScenePoint> inner = {{0.5, 0, 1}, {0.5, 0, 6.5}, {4, 0, 10}, {9.5, 0, 10}, {9.5, 0, 1}};
    auto at = [](std::vector<ScenePoint> p, double s) {
        for (ScenePoint& q : p) q.y = s;
        return p;
    };
    expectPoints(member(run, "右側壁")[0], inner, "right side wall");
    EXPECT_EQ(member(run, "右側壁")[0].length, 0.4);
    expectPoints(member(run, "左側壁")[0], at(inner, 5.6), "left side wall");
    expectPoints(member(run, "隔壁(法直)")[0], at(inner, 2.9), "along partition");
    EXPECT_EQ(member(run, "隔壁(法直)")[0].length, 0.3);
    expectPoints(member(run, "後壁")[0], {{9.5, 0, 1}, {10, 0, 1}, {10, 6, 1}, {9.5, 6, 1}}, "rear wall");
    EXPECT_EQ(member(run, "後壁")[0].length, 9);

    // Across partitions, one box per row: the first stops at 8 (7 above the slab top).
    const auto across = member(run, "隔壁(法平)");
    ASSERT_EQ(across.size(), 4u);
    expectPoints(across[1], {{3.5, 3.2, 1}, {3.8, 3.2, 1}, {3.8, 5.6, 1}, {3.5, 5.6, 1}}, "first partition, row 1");
    std::vector<double> lengths;
    for (const SolidStatement& st : across) lengths.push_back(st.length);
    EXPECT_EQ(lengths, (std::vector<double>{7, 7, 9, 9}));

    // Vertical haunches of cell (0, 0): the two pieces behind the front wall at s 0.4 to
    // 0.6, the rear corners lowered to the first partition, then the pieces at s 2.9 to 2.7.
    const auto vertical = member(run, "垂直ハンチ");
    ASSERT_EQ(vertical.size(), 28u);
    expectPoints(vertical[0],
                 {{0.5, 0.4, 1}, {0.7, 0.4, 1}, {0.5, 0.6, 1}, {0.5, 0.4, 6.5}, {0.7, 0.4, kYJ}, {0.5, 0.6, 6.5}},
                 "lower piece at (xa, sa)");
    expectPoints(vertical[1],
                 {{0.5, 0.4, 6.5}, {0.7, 0.4, kYJ}, {0.5, 0.6, 6.5}, {4, 0.4, 10}, {4 + kB, 0.4, 10}, {4, 0.6, 10}},
                 "upper piece at (xa, sa)");
    expectPoints(vertical[2], {{3.5, 0.4, 1}, {3.5, 0.6, 1}, {3.3, 0.4, 1}}, "(xb, sa)");
    EXPECT_EQ(vertical[2].length, 7);
    EXPECT_EQ(vertical[3].length, 7);
    expectPoints(vertical[4],
                 {{0.5, 2.9, 1}, {0.7, 2.9, 1}, {0.5, 2.7, 1}, {0.5, 2.9, 6.5}, {0.7, 2.9, kYJ}, {0.5, 2.7, 6.5}},
                 "lower piece at (xa, sb)");
    // Column 1 (from statement 12): its front corners lowered, its rear corners full.
    std::vector<double> column1;
    for (std::size_t n = 12; n < 16; ++n) column1.push_back(vertical[n].length);
    EXPECT_EQ(column1, (std::vector<double>{7, 9, 9, 7}));
    expectPoints(vertical[12], {{3.8, 0.4, 1}, {4, 0.4, 1}, {3.8, 0.6, 1}}, "(xa, sa) of cell (1, 0)");
    // In column 0 the horizontal haunches stand against the front wall's inner face.
    expectPoints(member(run, "水平ハンチ")[3], {{0.5, 2.7, 1.2}, {0.7, 2.7, 1}, {0.5, 2.7, 1}}, "x = xa of (0, 0)");

    // Every vertical haunch that stands on the slab is a triangle of legs 0.2 in its
    // cell's corner: only the cell's corners and the points 0.2 from them along its faces.
    const double xas[] = {0.5, 3.8, 7.1}, ws[] = {3, 3, 2.4}, sas[] = {0.4, 3.2}, ls[] = {2.5, 2.4};
    std::size_t n = 0;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 2; ++j) {
            const double xa = xas[i], xb = xa + ws[i], sa = sas[j], sb = sa + ls[j];
            const std::vector<ScenePoint> allowed = {{xa, sa, 1},       {xb, sa, 1},       {xb, sb, 1},
                                                     {xa, sb, 1},       {xa, sa + 0.2, 1}, {xa + 0.2, sa, 1},
                                                     {xb - 0.2, sa, 1}, {xb, sa + 0.2, 1}, {xb, sb - 0.2, 1},
                                                     {xb - 0.2, sb, 1}, {xa + 0.2, sb, 1}, {xa, sb - 0.2, 1}};
            std::vector<SolidStatement> triangles;
            for (const std::size_t end = n + (i == 0 ? 6 : 4); n < end; ++n)
                if (vertical[n].kind == SolidKind::Extrude3x) triangles.push_back(vertical[n]);
            ASSERT_EQ(triangles.size(), i == 0 ? 2u : 4u);
            test::expectPointsAmong(triangles, allowed, "cell (" + std::to_string(i) + ", " + std::to_string(j) + ")");
            for (const SolidStatement& st : triangles) EXPECT_NEAR(test::planeArea(st.points, kSweepUp), 0.02, 1e-12);
        }

    // dP = 0: the first partition and its haunches reach the crest.
    k.firstPartitionDrop = 0;
    run = slopingTopShellRun(k);
    EXPECT_EQ(member(run, "隔壁(法平)")[0].length, 9);
    EXPECT_EQ(member(run, "垂直ハンチ")[2].length, 9);
    // One cell across: its rear corners still take the lowered length, against the rear wall.
    k = slopingTop();
    k.roomCountTransverse = 1;
    k.roomWidthsTransverse = {9};
    run = slopingTopShellRun(k);
    EXPECT_TRUE(member(run, "隔壁(法平)").empty());
    EXPECT_EQ(member(run, "垂直ハンチ")[2].length, 7);
    // No slab: K1, K6 and K7 lie at the slab top 0.01.
    k = slopingTop();
    k.bottomSlabThickness = 0.01;
    run = slopingTopShellRun(k);
    EXPECT_EQ(member(run, "前壁")[0].points[0].z, 0.01);
    EXPECT_EQ(member(run, "後壁")[0].length, 10 - 0.01);
}

TEST(SlopingTopShell, WithoutSlopeHeightTheFrontWallHasFivePoints) {
    SlopingTopCaissonPart k = slopingTop();
    k.slopeHeight = 0;  // K2 and K3 coincide at (0, 10)
    SceneLines lines;
    printSolidRun(lines, slopingTopShellRun(k), "A");
    const auto at = std::find(lines.begin(), lines.end(), "  //  前壁");
    ASSERT_NE(at, lines.end());
    ASSERT_LT(at + 7, lines.end());
    EXPECT_EQ(*(at + 6), "  np = 5;");
    EXPECT_EQ(*(at + 2), "  px[1] = 0;    py[1] = 0;    pz[1] = 10;");
    EXPECT_EQ(*(at + 7),
              "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,6,1,192,192,192,0,0.8);  BlockA.add(exrudegeo);");
}

TEST(SlopingTopSolids, GroupsAndTheBlocksLeftOut) {
    auto ds = testing::newDataSet();
    BlockRecord& rec = ds->blocks.slots[0];
    rec.blockType = kBlockSlopingTopCaisson;
    struct Case {
        const char* what;
        std::function<void(SlopingTopCaissonPart&)> change;
        const char* reason;  // empty: drawn
    };
    const char* form = "斜面部のハンチが三角・端部ありの形でないため、立体を描いていません。";
    const char* angle = "斜面の角度が0度を超え90度未満の範囲にないため、立体を描いていません。";
    const char* knee = "斜面下面の折れ点が天端以上の高さにあるため、立体を描いていません。";
    const Case cases[] = {
        {"as built", [](SlopingTopCaissonPart&) {}, ""},
        // The haunch form the block holds now decides, not the flag the file reader set.
        {"form 2", [](SlopingTopCaissonPart& k) { k.slopingHaunchShape = 2; }, form},
        {"form 2 with the reader's flag 0",
         [](SlopingTopCaissonPart& k) {
             k.slopingHaunchShape = 2;
             k.slopingHaunchFlag = 0;
         },
         form},
        {"form 0 with a stale flag 1", [](SlopingTopCaissonPart& k) { k.slopingHaunchFlag = 1; }, ""},
        {"form 0.00001", [](SlopingTopCaissonPart& k) { k.slopingHaunchShape = -0.00001; }, form},
        {"form 0.000009", [](SlopingTopCaissonPart& k) { k.slopingHaunchShape = 0.000009; }, ""},
        {"11 cells across", [](SlopingTopCaissonPart& k) { k.roomCountTransverse = 11; },
         "室数が10を超えるため、立体を描いていません。"},
        {"11 cells along", [](SlopingTopCaissonPart& k) { k.roomCountLongitudinal = 11; },
         "室数が10を超えるため、立体を描いていません。"},
        {"angle 0", [](SlopingTopCaissonPart& k) { k.slopeAngle = 0; }, angle},
        {"angle 90", [](SlopingTopCaissonPart& k) { k.slopeAngle = 90; }, angle},
        {"angle -30", [](SlopingTopCaissonPart& k) { k.slopeAngle = -30; }, angle},
        {"angle 89", [](SlopingTopCaissonPart& k) { k.slopeAngle = 89; }, ""},
        // No sloped part and a wall thinner across (0.25) than the front wall (0.5): the
        // knee lies 0.25 above the crest.
        // No sloped part and a wall as thick across as the front wall: the knee on the
        // crest.
        {"knee on the crest",
         [](SlopingTopCaissonPart& k) {
             k.slopeHeight = 0;
             k.slopingWallThickness = 0.5 * std::sqrt(0.5);
         },
         knee},
        {"knee above the crest",
         [](SlopingTopCaissonPart& k) {
             k.slopeHeight = 0;
             k.slopingWallThickness = 0.25 * std::sqrt(0.5);
         },
         knee},
        {"infinite length", [](SlopingTopCaissonPart& k) { k.length = std::numeric_limits<double>::infinity(); },
         "寸法から立体の座標を求められないため、立体を描いていません。"},
    };
    for (const Case& c : cases) {
        rec.slopingTop = slopingTop();
        c.change(rec.slopingTop);
        SceneLines out;
        GroupNameList groups;
        std::string reason;
        const bool drawn = writeSlopingTopCaissonSolids(out, *ds, 0, 4, groups, reason);
        EXPECT_EQ(reason, c.reason) << c.what;
        EXPECT_EQ(drawn, std::string(c.reason).empty()) << c.what;
        if (drawn) {
            ASSERT_EQ(groups.count, 2) << c.what;
            EXPECT_EQ(groups.names[0], "E");
            EXPECT_EQ(groups.names[1], "E2");
            EXPECT_NE(std::find(out.begin(), out.end(), "  //  中詰材"), out.end());
        } else {
            EXPECT_TRUE(out.empty()) << c.what << ": no group, no comment, no solid";
            EXPECT_EQ(groups.count, 0) << c.what;
        }
    }
}

// The filling of the block above, with layers per column. A piece is told by its number
// of points, the level of its first point (the upper ring's) and that of its ninth (the
// first of the lower ring, or of the floor rectangle).
struct Piece {
    std::size_t points;
    double upper, lower;
    friend bool operator==(const Piece&, const Piece&) = default;
};
std::ostream& operator<<(std::ostream& o, const Piece& p) {
    return o << "(" << p.points << ", " << p.upper << ", " << p.lower << ")";
}

std::vector<Piece> pieces(const SolidRun& run) {
    std::vector<Piece> out;
    for (const SolidStatement& st : run) {
        if (st.kind == SolidKind::Comment) continue;
        EXPECT_EQ(st.kind, SolidKind::ConvexGeo);
        // Levels to 1e-9, as worked out by hand.
        auto round = [](double z) { return std::round(z * 1e9) / 1e9; };
        out.push_back({st.points.size(), round(st.points.at(0).z), round(st.points.at(8).z)});
    }
    return out;
}

SlopingTopCaissonPart filled(double drop, double slab, std::vector<std::vector<double>> columns) {
    SlopingTopCaissonPart k = slopingTop();
    k.firstPartitionDrop = drop;
    k.bottomSlabThickness = slab;
    k.fillingLayerCount = 3;
    for (std::size_t i = 0; i < columns.size(); ++i)
        for (std::size_t n = 0; n < columns[i].size(); ++n) k.fillingLayerThickness[n][i] = columns[i][n];
    k.fillingWetUnitWeight = {22.6, 18, 20};
    return k;
}

TEST(SlopingTopFilling, FrontPassesAndCellsByTheFirstPartitionLevel) {
    struct Case {
        const char* what;
        SlopingTopCaissonPart block;
        std::vector<Piece> pieces;
    };
    // Column 0 holds layers 2, 1.75 and 6.25 (10 to 8, 8 to 6.25, 6.25 down to the slab top
    // 1, where it is cut); column 1 layers 2 and 7; column 2 one layer of 9. The knee lies
    // at 6.5, yJ at 6.42 and the top of the bottom haunch at 1.2.
    const std::vector<std::vector<double>> layers = {{2, 1.75, 6.25}, {2, 7}, {9}};
    const Case cases[] = {
        // The first partition stops above the knee, at 8: pass 1 fills columns 0 and 1 down
        // to 8 (layer 1, whose top lies on 8, flat there), pass 2 column 0 from 8 to the
        // knee (layer 0, whose bottom lies on 8, flat there). Below, column 0 from the knee
        // (its corner at yJ while the layer reaches above yJ: 18 points), column 1 from 8,
        // column 2 from the crest, each down to its bottom haunch.
        {"partition above the knee",
         filled(2, 1, layers),
         {{16, 10, 8},     {16, 8, 8},      {16, 10, 8},   {16, 8, 8},      // pass 1
          {16, 8, 8},      {16, 8, 6.5},    {16, 8, 8},    {16, 8, 6.5},    // pass 2
          {18, 6.5, 6.25}, {16, 6.25, 1.2}, {12, 1.2, 1},                   // cell (0, 0)
          {18, 6.5, 6.25}, {16, 6.25, 1.2}, {12, 1.2, 1},                   // cell (0, 1)
          {16, 8, 1.2},    {12, 1.2, 1},    {16, 8, 1.2},  {12, 1.2, 1},    // column 1
          {16, 10, 1.2},   {12, 1.2, 1},    {16, 10, 1.2}, {12, 1.2, 1}}},  // column 2
        // The partition reaches the crest: only pass 2, from the crest to the knee; column
        // 1 is an ordinary cell from the crest.
        {"partition to the crest",
         filled(0, 1, layers),
         {{16, 10, 8},     {16, 8, 6.5},    {16, 10, 8},   {16, 8, 6.5}, {18, 6.5, 6.25}, {16, 6.25, 1.2}, {12, 1.2, 1},
          {18, 6.5, 6.25}, {16, 6.25, 1.2}, {12, 1.2, 1},  {16, 10, 8},  {16, 8, 1.2},    {12, 1.2, 1},    {16, 10, 8},
          {16, 8, 1.2},    {12, 1.2, 1},    {16, 10, 1.2}, {12, 1.2, 1}, {16, 10, 1.2},   {12, 1.2, 1}}},
        // The partition stops below the knee, at 5: pass 1 down to the knee, pass 3 from the
        // knee to 5 in front of the wall (18 points for the layer reaching above yJ);
        // columns 0 and 1 go on from 5.
        {"partition below the knee",
         filled(5, 1, layers),
         {{16, 10, 8},   {16, 8, 6.5}, {16, 10, 8},   {16, 8, 6.5}, {18, 6.5, 6.25}, {16, 6.25, 5}, {18, 6.5, 6.25},
          {16, 6.25, 5}, {16, 5, 1.2}, {12, 1.2, 1},  {16, 5, 1.2}, {12, 1.2, 1},    {16, 5, 1.2},  {12, 1.2, 1},
          {16, 5, 1.2},  {12, 1.2, 1}, {16, 10, 1.2}, {12, 1.2, 1}, {16, 10, 1.2},   {12, 1.2, 1}}},
        // Without a slab the cells are filled down to the slab top 0.005: no bottom haunch
        // piece, and the main pieces end there, not 0.2 above it.
        {"no slab",
         filled(2, 0.005, {{2, 1.75, 6.25}, {2, 8}, {10}}),
         {{16, 10, 8},
          {16, 8, 8},
          {16, 10, 8},
          {16, 8, 8},
          {16, 8, 8},
          {16, 8, 6.5},
          {16, 8, 8},
          {16, 8, 6.5},
          {18, 6.5, 6.25},
          {16, 6.25, 0.005},
          {18, 6.5, 6.25},
          {16, 6.25, 0.005},
          {16, 8, 0.005},
          {16, 8, 0.005},
          {16, 10, 0.005},
          {16, 10, 0.005}}},
    };
    for (const Case& c : cases) {
        const SolidRun run = slopingTopFillingRun(c.block);
        ASSERT_EQ(comments(run), (std::vector<std::string>{"中詰材"})) << c.what;
        EXPECT_EQ(pieces(run), c.pieces) << c.what;
    }
}

TEST(SlopingTopFilling, PointsOfTheFrontRegionsAndTheFirstCell) {
    // Column 0 layers 1.5, 2.25 and 6.25: 10 to 8.5, 8.5 to 6.25, 6.25 to the slab top.
    const SolidRun run = slopingTopFillingRun(filled(2, 1, {{1.5, 2.25, 6.25}, {2, 7}, {9}}));
    ASSERT_GE(run.size(), 10u);
    // Pass 1, row 0, layer 0 from 10 to 8.5: the sloped wall's inner face at 4 and 2.5
    // (from 4 at the crest to 0.5 at the knee), its corner leg b, the rear at 6.8 behind
    // columns 0 and 1; the colour of 22.6.
    const double b = kB;
    expectPoints(run[1],
                 {{4, 0.6, 10},
                  {4 + b, 0.4, 10},
                  {6.6, 0.4, 10},
                  {6.8, 0.6, 10},
                  {6.8, 2.7, 10},
                  {6.6, 2.9, 10},
                  {4 + b, 2.9, 10},
                  {4, 2.7, 10},
                  {2.5, 0.6, 8.5},
                  {2.5 + b, 0.4, 8.5},
                  {6.6, 0.4, 8.5},
                  {6.8, 0.6, 8.5},
                  {6.8, 2.7, 8.5},
                  {6.6, 2.9, 8.5},
                  {2.5 + b, 2.9, 8.5},
                  {2.5, 2.7, 8.5}},
                 "pass 1");
    EXPECT_EQ(run[1].colour, (SceneColour{221, 221, 221}));
    EXPECT_EQ(run[1].displayValue, 1.0);
    // Pass 2, row 0, layer 1 from 8 to the knee: the front from 2 to 0.5, the rear at 3.5.
    expectPoints(run[5],
                 {{2, 0.6, 8},
                  {2 + b, 0.4, 8},
                  {3.3, 0.4, 8},
                  {3.5, 0.6, 8},
                  {3.5, 2.7, 8},
                  {3.3, 2.9, 8},
                  {2 + b, 2.9, 8},
                  {2, 2.7, 8},
                  {0.5, 0.6, 6.5},
                  {0.5 + b, 0.4, 6.5},
                  {3.3, 0.4, 6.5},
                  {3.5, 0.6, 6.5},
                  {3.5, 2.7, 6.5},
                  {3.3, 2.9, 6.5},
                  {0.5 + b, 2.9, 6.5},
                  {0.5, 2.7, 6.5}},
                 "pass 2");
    EXPECT_EQ(run[5].colour, (SceneColour{237, 125, 29}));
    // Cell (0, 0), layer 1 below the knee: the ring's front corner points at yJ, the two
    // points at the sloped wall's haunch leg after the lower ring.
    expectPoints(run[7],
                 {{0.5, 0.6, 6.5},
                  {0.7, 0.4, kYJ},
                  {3.3, 0.4, 6.5},
                  {3.5, 0.6, 6.5},
                  {3.5, 2.7, 6.5},
                  {3.3, 2.9, 6.5},
                  {0.7, 2.9, kYJ},
                  {0.5, 2.7, 6.5},
                  {0.5, 0.6, 6.25},
                  {0.7, 0.4, 6.25},
                  {3.3, 0.4, 6.25},
                  {3.5, 0.6, 6.25},
                  {3.5, 2.7, 6.25},
                  {3.3, 2.9, 6.25},
                  {0.7, 2.9, 6.25},
                  {0.5, 2.7, 6.25},
                  {0.5 + b, 0.4, 6.5},
                  {0.5 + b, 2.9, 6.5}},
                 "cell (0, 0)");
    // Layer 2's bottom haunch, down to the floor rectangle.
    expectPoints(run[9],
                 {{0.5, 0.6, 1.2},
                  {0.7, 0.4, 1.2},
                  {3.3, 0.4, 1.2},
                  {3.5, 0.6, 1.2},
                  {3.5, 2.7, 1.2},
                  {3.3, 2.9, 1.2},
                  {0.7, 2.9, 1.2},
                  {0.5, 2.7, 1.2},
                  {0.7, 0.6, 1},
                  {3.3, 0.6, 1},
                  {3.3, 2.7, 1},
                  {0.7, 2.7, 1}},
                 "bottom haunch of cell (0, 0)");
    EXPECT_EQ(run[9].colour, (SceneColour{255, 192, 0}));

    // The first partition stopping at 5, below the knee: pass 3 fills columns 0 and 1 in
    // front of the wall's inner face (0.5, with the haunch leg 0.2) back to 6.8, from the
    // knee down to 5. Row 0, layer 1 (8 to 6.25) from the knee: its front corner points at
    // yJ, and the two points at the sloped wall's haunch leg at the knee.
    const SolidRun below = slopingTopFillingRun(filled(5, 1, {{2, 1.75, 6.25}, {2, 7}, {9}}));
    ASSERT_GT(below.size(), 5u);
    expectPoints(below[5],
                 {{0.5, 0.6, 6.5},
                  {0.7, 0.4, kYJ},
                  {6.6, 0.4, 6.5},
                  {6.8, 0.6, 6.5},
                  {6.8, 2.7, 6.5},
                  {6.6, 2.9, 6.5},
                  {0.7, 2.9, kYJ},
                  {0.5, 2.7, 6.5},
                  {0.5, 0.6, 6.25},
                  {0.7, 0.4, 6.25},
                  {6.6, 0.4, 6.25},
                  {6.8, 0.6, 6.25},
                  {6.8, 2.7, 6.25},
                  {6.6, 2.9, 6.25},
                  {0.7, 2.9, 6.25},
                  {0.5, 2.7, 6.25},
                  {0.5 + b, 0.4, 6.5},
                  {0.5 + b, 2.9, 6.5}},
                 "pass 3");

    // Column 2 with layers 8.9 and 0.1: the boundary at 1.1 lies halfway down the bottom
    // haunch (1.2 to 1). Cell (2, 0) from (7.1, 0.4) to (9.5, 2.9); the ring at 1.1 moves
    // each full-ring point half the way to its floor corner.
    const SolidRun split = slopingTopFillingRun(filled(2, 1, {{1.5, 2.25, 6.25}, {2, 7}, {8.9, 0.1}}));
    const std::vector<ScenePoint> half = {{7.2, 0.6, 1.1}, {7.3, 0.5, 1.1}, {9.3, 0.5, 1.1}, {9.4, 0.6, 1.1},
                                          {9.4, 2.7, 1.1}, {9.3, 2.8, 1.1}, {7.3, 2.8, 1.1}, {7.2, 2.7, 1.1}};
    const std::vector<ScenePoint> floor = {{7.3, 0.6, 1}, {9.3, 0.6, 1}, {9.3, 2.7, 1}, {7.3, 2.7, 1}};
    auto ofCell = std::find_if(split.begin(), split.end(), [](const SolidStatement& st) {
        return st.points.size() == 16 && std::fabs(st.points[0].x - 7.1) < 1e-9 && st.points[0].z == 10;
    });
    ASSERT_LT(ofCell + 3, split.end());
    std::vector<ScenePoint> upper = {{7.1, 0.6, 1.2}, {7.3, 0.4, 1.2}, {9.3, 0.4, 1.2}, {9.5, 0.6, 1.2},
                                     {9.5, 2.7, 1.2}, {9.3, 2.9, 1.2}, {7.3, 2.9, 1.2}, {7.1, 2.7, 1.2}};
    upper.insert(upper.end(), half.begin(), half.end());
    expectPoints(*(ofCell + 1), upper, "layer 0 within the haunch");
    std::vector<ScenePoint> lower = half;
    lower.insert(lower.end(), floor.begin(), floor.end());
    expectPoints(*(ofCell + 2), lower, "layer 1 within the haunch");

    // One cell across with a lowered first partition: passes 1 and 3 still take the second
    // cell's width (0) and the partition for their rear: 0.5 + 9 + 0.3.
    SlopingTopCaissonPart one = filled(2, 1, {{1.5, 2.25, 6.25}});
    one.roomCountTransverse = 1;
    one.roomWidthsTransverse = {9};
    EXPECT_NEAR(slopingTopFillingRun(one)[1].points[3].x, 9.8, 1e-12);
    // No layers: the comment line alone.
    EXPECT_EQ(slopingTopFillingRun(slopingTop()).size(), 1u);
}

}  // namespace
}  // namespace design
