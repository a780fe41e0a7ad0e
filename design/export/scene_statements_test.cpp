// The solid statements of the scene script and the solids of the simple block kinds.
#include "design/export/scene_statements.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "design/drawing/drawing_test_support.h"
#include "platform/numtext.h"

namespace design {
namespace {

// Every style field ends up in the printed text: the three colour numbers, the 1 and the 0.8 close
// the argument list, and "A" becomes BlockA. A change here must be repeated in the expected
// strings that end in 192,192,192,1,0.8.
const SceneStyle kStyleA{{192, 192, 192}, 1, 0.8, "A"};

// The lines that start with `head`.
SceneLines linesStarting(const SceneLines& lines, const std::string& head) {
    SceneLines out;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The head must include the two leading spaces of a script line. Kept lines stay in
    // writing order, which the callers compare.
    for (const std::string& l : lines)
        if (l.rfind(head, 0) == 0) out.push_back(l);
    return out;
}

// The first x of each Set_Polygon line (the corners are labelled by their x).
std::vector<std::string> triangleCorners(const SceneLines& lines) {
    std::vector<std::string> out;
    // The spelling exrudegeo is what the writer prints. Correcting it here alone would match no
    // line and give an empty list.
    for (const std::string& l : linesStarting(lines, "  var exrudegeo = Set_Polygon(")) {
        const std::string args = l.substr(l.find('(') + 1);
        std::string corners;
        std::size_t pos = 0;
        // Nine numbers are three corners of x, y and z, so k = 0, 3 and 6 are the x values. The
        // colour follows the ninth number, so each one has a comma after it. For example
        // 1,0,0,2,0,0,3,0,0,192 gives "123".
        for (int k = 0; k < 9; ++k) {
            const std::size_t comma = args.find(',', pos);
            if (k % 3 == 0) corners += args.substr(pos, comma - pos);
            pos = comma + 1;
        }
        out.push_back(corners);
    }
    return out;
}

TEST(SceneStatements, ExtrudeXxLeavesOutRepeatedNeighboursOnly) {
    struct Case {
        const char* what;
        int count;
        std::vector<ScenePoint> points;
        SceneLines pointLines;
    };
    // The last point equals the first, but its neighbour is (1, 0, 0), so it stays: five points
    // become three.
    const std::vector<ScenePoint> repeats = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}};
    // These cases fix the edges of the rule: a count of 0 still writes point 0, a point is dropped
    // only when x, y and z all match the one before, and a y difference of 0.00001 is enough to
    // keep both.
    const Case cases[] = {
        {"repeats",
         5,
         repeats,
         {"  px[0] = 0;    py[0] = 0;    pz[0] = 0;", "  px[1] = 1;    py[1] = 0;    pz[1] = 0;",
          "  px[2] = 0;    py[2] = 0;    pz[2] = 0;", "  np = 3;"}},
        {"count 0 keeps the first point",
         0,
         {{2.5, 0, -1}, {3, 0, 0}},
         {"  px[0] = 2.5;    py[0] = 0;    pz[0] = -1;", "  np = 1;"}},
        {"count 2 of one point twice",
         2,
         {{1, 2, 3}, {1, 2, 3}},
         {"  px[0] = 1;    py[0] = 2;    pz[0] = 3;", "  np = 1;"}},
        {"equal in x and z, not in y",
         2,
         {{1, 0, 3}, {1, 0.00001, 3}},
         {"  px[0] = 1;    py[0] = 0;    pz[0] = 3;", "  px[1] = 1;    py[1] = 1E-05;    pz[1] = 3;", "  np = 2;"}},
    };
    for (const Case& c : cases) {
        SceneLines out;
        writeExtrudeXx(out, c.count, c.points, 10, kSweepAlong, kStyleA);
        SceneLines expected = c.pointLines;
        // The 10 is the sweep length and the 1 after it is how kSweepAlong prints.
        expected.push_back(
            "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,10,1,192,192,192,1,0.8);  BlockA.add(exrudegeo);");
        // The statement closes with an empty line, which is part of the output compared.
        expected.push_back("");
        EXPECT_EQ(out, expected) << c.what;
    }
}

// Unlike the extrusion, the convex solid keeps repeated neighbours: points 0 and 1 are equal and
// np is still 3.
TEST(SceneStatements, ConvexGeoWritesEveryPoint) {
    SceneLines out;
    const std::vector<ScenePoint> points = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    writeConvexGeo(out, 3, points, SceneStyle{{237, 125, 29}, 0, 1.0, "B2"});
    EXPECT_EQ(
        out,
        (SceneLines{"  px[0] = 0;    py[0] = 0;    pz[0] = 0;", "  px[1] = 0;    py[1] = 0;    pz[1] = 0;",
                    "  px[2] = 1;    py[2] = 0;    pz[2] = 0;", "  np = 3;",
                    "  var convexgeo = Set_ConvexGeo( np , px,py,pz ,237,125,29,0,1);  BlockB2.add(convexgeo);", ""}));
}

TEST(SceneStatements, PrismAndTriangleStatements) {
    const SceneStyle shell{{217, 217, 217}, 0, 0.8, "C"};
    SceneLines out;
    // These statements carry their corners inline instead of through px, py and pz, and add no
    // empty line. After the length comes the axis: kSweepUp prints 0 and kSweepAcross prints 2.
    // The negative length must keep its sign.
    writeExtrude4x(out, {0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0}, -0.5, kSweepUp, shell);
    writeExtrude3x(out, {0, 0, 0}, {1, 0, 0}, {0, 0, 1.5}, 4, kSweepAcross, shell);
    // A triangle has neither length nor axis, so the colour follows its ninth coordinate directly.
    writeTriangle(out, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, shell);
    EXPECT_EQ(out,
              (SceneLines{
                  "  var exrudegeo = Set_Extrude4x(0,0,0,1,0,0,1,2,0,0,2,0,-0.5,0,217,217,217,0,0.8);  "
                  "BlockC.add(exrudegeo);",
                  "  var exrudegeo = Set_Extrude3x(0,0,0,1,0,0,0,0,1.5,4,2,217,217,217,0,0.8);  BlockC.add(exrudegeo);",
                  "  var exrudegeo = Set_Polygon(1,2,3,4,5,6,7,8,9,217,217,217,0,0.8);  BlockC.add(exrudegeo);"}));
}

TEST(SceneStatements, PyramidAndWedgeTrianglesInTheirOrder) {
    // Corner k stands at x = k.
    std::vector<ScenePoint> p;
    // All corners lie on one line, which is no real solid, but the writers' corner order can then
    // be read from x alone. Labels must stay single digits to be told apart when joined.
    for (int k = 1; k <= 6; ++k) p.push_back({static_cast<double>(k), 0, 0});
    SceneLines quad, pentagon, hexagon;
    writeQuadFaces(quad, p[0], p[1], p[2], p[3], p[4], kStyleA);
    writePentagonFaces(pentagon, p[0], p[1], p[2], p[3], p[4], kStyleA);
    writeHexagonFaces(hexagon, p[0], p[1], p[2], p[3], p[4], p[5], kStyleA);
    // Corners 1 to 4 form the base, split into 123 and 341, and the other four triangles join its
    // edges to corner 5. The strings also fix the order of corners inside each triangle.
    EXPECT_EQ(triangleCorners(quad), (std::vector<std::string>{"123", "341", "215", "435", "145", "253"}));
    EXPECT_EQ(triangleCorners(pentagon), (std::vector<std::string>{"123", "341", "145", "435", "215", "325"}));
    // Eight triangles close the wedge: two each for the four-sided faces 1234, 1265 and 3456, and
    // one each for the ends 326 and 145.
    EXPECT_EQ(triangleCorners(hexagon),
              (std::vector<std::string>{"123", "341", "156", "621", "365", "543", "326", "145"}));
}

TEST(SceneStatements, LayerVolumeUnitsAlongTheWall) {
    struct Case {
        double unit, sceneLength;
        std::vector<double> starts;
    };
    // n = floor(L / u), gap (L - n u) / (n - 1): u 3 in 10 gives 3 units with gaps of 0.5.
    const Case cases[] = {
        {3, 10, {0, 3.5, 7}}, {2.5, 10, {0, 2.5, 5, 7.5}}, {3, 4, {0}}, {3, 3, {0}}, {0, 10, {}}, {-1, 10, {}},
    };
    // A unit of 2.5 in 10 fits four times with no gap. With a single unit, as for 3 in 4, the gap
    // formula would divide by n - 1 = 0, yet the unit must start at 0. A unit of zero or less
    // gives no starts.
    for (const Case& c : cases)
        EXPECT_EQ(layerVolumeUnitStarts(c.unit, c.sceneLength), c.starts) << c.unit << " in " << c.sceneLength;
}

// A layer-volume block F (number 5) with unit length 3 in a scene 10 long.
TEST(SceneStatements, LayerVolumeBlockRepeatsItsUnit) {
    auto ds = testing::newDataSet();
    BlockRecord& b = ds->blocks.slots[2];
    b.blockType = kBlockLayered;
    b.layered.name = "消波ブロック";
    b.layered.unitWeights[0] = 23;
    b.layered.length = 3;
    b.layered.outlineX = {0, 0, 2, 2, 0};
    b.layered.outlineY = {0, 1, 1, 0, 0};
    SceneLines out;
    GroupNameList groups;
    // The group letter follows the block number 5, not the slot 2.
    EXPECT_TRUE(writeLayerVolumeBlockSolid(out, *ds, 2, 10, 5, groups));
    ASSERT_EQ(groups.count, 1);
    EXPECT_EQ(groups.names[0], "F");
    EXPECT_EQ(linesStarting(out, "  //  消波ブロック").size(), 3u);
    const SceneLines firsts = linesStarting(out, "  px[0] = ");
    // The starts 0, 3.5 and 7 appear in py because the scene's y runs along the wall, while the
    // outline's y goes to pz.
    EXPECT_EQ(firsts,
              (SceneLines{"  px[0] = 0;    py[0] = 0;    pz[0] = 0;", "  px[0] = 0;    py[0] = 3.5;    pz[0] = 0;",
                          "  px[0] = 0;    py[0] = 7;    pz[0] = 0;"}));
    for (const std::string& l : linesStarting(out, "  var exrudegeo"))
        EXPECT_EQ(l, "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,3,1,217,217,217,1,0.8);  BlockF.add(exrudegeo);");

    // A unit length of 0: the group without a solid.
    b.layered.length = 0;
    // The lines are cleared but the group list is not, so the second call raises its count to 2.
    out.clear();
    EXPECT_FALSE(writeLayerVolumeBlockSolid(out, *ds, 2, 10, 5, groups));
    EXPECT_EQ(groups.count, 2);
    EXPECT_TRUE(linesStarting(out, "  var exrudegeo").empty());
    EXPECT_EQ(linesStarting(out, "  const BlockF = new THREE.Group();").size(), 1u);
}

TEST(SceneStatements, SimpleBlocksTheirPointsLengthsAndColours) {
    auto ds = testing::newDataSet();
    // A: rectangle 2 x 1 at (1, -3), wet unit weight 24, its own m-equivalent length 1.
    testing::addRectangleBlock(*ds, 0, 1, -3, 2, 1);
    ds->blocks.slots[0].polygon.name = "方塊";
    ds->blocks.slots[0].polygon.unitWeights[0] = 24;
    // B: upright wave-dissipating block 2.5 x 2.5 at (0, 0), 2 long.
    BlockRecord& u = ds->blocks.slots[1];
    u.blockType = kBlockUpright;
    u.upright.name = "消波";
    u.upright.length = 2;
    u.upright.outlineX = {0, 0, 2.5, 2.5, 0};
    u.upright.outlineY = {0, 2.5, 2.5, 0, 0};
    // C: arbitrary shape placed at (10, 1) whose second vertex repeats the first.
    BlockRecord& a = ds->blocks.slots[2];
    a.blockType = kBlockArbitrary;
    // The carriage return and the line feed each become a space, hence the two spaces in the
    // expected comment line.
    a.polygon.name = "任意\r\nalert(1)";
    a.polygon.placementX = 10;
    a.polygon.placementY = 1;
    a.polygon.unitWeights[0] = 18;
    a.polygon.vertexCount = 4;
    // With the placement (10, 1) added, the vertices become (10, 1) twice, (11, 1) and (10, 2).
    a.polygon.vertexX = {0, 0, 1, 0};
    a.polygon.vertexY = {0, 0, 0, 1};

    SceneLines out;
    GroupNameList groups;
    writeRectangleBlockSolid(out, *ds, 0, 10, 0, groups);
    writeUprightDissipatingBlockSolid(out, *ds, 1, 1, groups);
    writeArbitraryBlockSolid(out, *ds, 2, 10, 2, groups);
    ASSERT_EQ(groups.count, 3);

    // The rectangle's corners (1, -3), (1, -2), (3, -2), (3, -3) from the outline builder.
    const std::size_t rect = static_cast<std::size_t>(std::find(out.begin(), out.end(), "  //  方塊") - out.begin());
    // If the name line were missing, the search would give out.size() and this check would stop
    // the test before the indexing below.
    ASSERT_LT(rect + 7, out.size());
    EXPECT_EQ(out[rect - 1], "");
    // The half-open range takes the six lines after the name: four points, the count and the
    // statement.
    EXPECT_EQ(SceneLines(out.begin() + static_cast<long>(rect) + 1, out.begin() + static_cast<long>(rect) + 7),
              (SceneLines{
                  "  px[0] = 1;    py[0] = 0;    pz[0] = -3;", "  px[1] = 1;    py[1] = 0;    pz[1] = -2;",
                  "  px[2] = 3;    py[2] = 0;    pz[2] = -2;", "  px[3] = 3;    py[3] = 0;    pz[3] = -3;", "  np = 4;",
                  "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,10,1,192,192,192,1,0.8);  BlockA.add(exrudegeo);"}));
    // The upright block keeps its own length whatever the scene's, in the colour of 22.6.
    EXPECT_EQ(linesStarting(out, "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,2,"),
              (SceneLines{
                  "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,2,1,217,217,217,1,0.8);  BlockB.add(exrudegeo);"}));
    // The arbitrary shape: placement added, the repeated vertex left out; its name with a
    // line break stays one comment line.
    EXPECT_EQ(linesStarting(out, "  //  任意"), (SceneLines{"  //  任意  alert(1)"}));
    // A line break left in the name would put the rest of it on a line of its own, where the
    // script would run it as code.
    EXPECT_TRUE(linesStarting(out, "alert").empty());
    // The upright outline has five points, the last closing it on the first. Its count of 4 shows
    // that the closing point is left out by the block's writer, since the extrusion drops
    // neighbours only.
    EXPECT_EQ(linesStarting(out, "  np = "), (SceneLines{"  np = 4;", "  np = 4;", "  np = 3;"}));
    // The prefix picks out block C, as the third point of A has x 3 and that of B has 2.5.
    EXPECT_EQ(linesStarting(out, "  px[2] = 1"), (SceneLines{"  px[2] = 10;    py[2] = 0;    pz[2] = 2;"}));
    EXPECT_EQ(linesStarting(out, "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,10,1,237"),
              (SceneLines{
                  "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,10,1,237,125,29,1,0.8);  BlockC.add(exrudegeo);"}));
}

}  // namespace
}  // namespace design
