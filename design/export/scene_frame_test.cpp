// The frame of the scene script: extent and camera, head, groups, panel, lights and the
// colour rules.
#include "design/export/scene_frame.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "design/drawing/drawing_test_support.h"

namespace design {
namespace {

// The index of the first line equal to `line`, or -1.
int lineIndex(const SceneLines& lines, const std::string& line) {
    const auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

TEST(SceneColours, SimpleBlockColourByUnitWeight) {
    struct Case {
        double w;
        SceneColour colour;
    };
    const Case cases[] = {
        {24.0001, {166, 166, 166}}, {24, {192, 192, 192}}, {23.9999, {217, 217, 217}}, {22.6, {217, 217, 217}},
        {22.5999, {237, 125, 29}},  {18, {237, 125, 29}},  {17.9999, {244, 176, 132}}, {0, {244, 176, 132}},
    };
    for (const Case& c : cases) EXPECT_EQ(colourForUnitWeight(c.w), c.colour) << c.w;
}

TEST(SceneColours, MemberColoursWalkTheirSequenceExceptFor22_6And24) {
    struct Step {
        double w;
        SceneColour colour;
        int16_t counterAfter;
    };
    // The counter starts at 0; 22.6 and 24 leave it where it is.
    const Step steps[] = {
        {20, {237, 125, 29}, 1},  {22.6, {221, 221, 221}, 1}, {18, {255, 192, 0}, 2}, {24, {192, 192, 192}, 2},
        {10, {248, 203, 173}, 3}, {24.5, {255, 230, 153}, 4}, {20, {198, 89, 17}, 5}, {20, {198, 89, 17}, 6},
    };
    int16_t counter = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(nextMemberColour(s.w, counter), s.colour) << s.w;
        EXPECT_EQ(counter, s.counterAfter) << s.w;
    }
}

TEST(SceneColours, LevelPositionCodes) {
    struct Case {
        double value;
        int16_t code;
    };
    // Levels 1 < 2 < 3; "on a level" within 0.001.
    const Case cases[] = {
        {1.0009, 5}, {0.9991, 5}, {2.0005, 3}, {2.998, 2}, {3.0009, 1}, {0.5, 4},
        {1.5, 4},    {1.998, 4},  {2.5, 2},    {3.5, 0},   {-10, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(levelPositionCode(c.value, 1, 2, 3), c.code) << c.value;
    // Level 1 is tested first: a value within 0.001 of two levels is on the lower one.
    EXPECT_EQ(levelPositionCode(1.0004, 1, 1.0008, 3), 5);
}

TEST(SceneFrame, GroupNames) {
    EXPECT_EQ(blockGroupName(0, 0), "A");
    EXPECT_EQ(blockGroupName(19, 0), "T");
    EXPECT_EQ(blockGroupName(2, 1), "C2");
}

// A rectangle from section x 0 to 20 and level -10 to 5, m-equivalent length 1.
TEST(SceneFrame, RectangleExtentTargetAndCamera) {
    auto ds = testing::newDataSet();
    testing::addRectangleBlock(*ds, 0, 0, -10, 20, 15);
    ds->blocks.slots[0].polygon.mEquivalentLength = 1;
    const SceneExtent e = computeSceneExtent(*ds);
    SceneLines head;
    writeSceneHeader(head, e);
    // By hand: R = 15 / tan 15° = 15 (2 + √3) = 55.98076211353316;
    // X = 5 + R cos 15° cos 210° = 5 - 55.98076211 x 0.96592583 x 0.86602540 = -41.8288202036384,
    // Y = -2.5 + R sin 15° = -2.5 + 55.98076211 x 0.25881905 = 11.988887394336,
    // Z = 10 + R cos 15° sin 210° = 10 - 55.98076211 x 0.96592583 / 2 = -17.036631950403.
    // 57 items, 63 lines: items 8, 10, 18 and 51 are two empty lines, item 57 three.
    ASSERT_EQ(head.size(), 63u);
    EXPECT_EQ(head[33], "  const camera = new THREE.PerspectiveCamera( 30 , 1.0, 1, 1000000);");
    EXPECT_EQ(head[36], "  const orbitControls = new THREE.OrbitControls(camera,renderer.canvasElement);");
    EXPECT_EQ(head[39], "  // L(0～10)  H(-10～5)  B(0～20)");
    EXPECT_EQ(head[40], "  orbitControls.target=new THREE.Vector3( 5 , -2.5 , 10 );");
    EXPECT_EQ(head[42], "  // カメラの位置  Radius=55.9807621135332");
    EXPECT_EQ(head[43],
              "  orbitControls.object.position.set( -41.8288202036384 , 11.988887394336 , -17.036631950403 );");
    EXPECT_EQ(head[51], "  var axes = new THREE.AxisHelper(1);");
    EXPECT_EQ(head[56], "  var px = [500];");
    EXPECT_EQ(head[59], "  var np;");
}

TEST(SceneFrame, SceneLengthFromTheBlockLengths) {
    struct Case {
        const char* what;
        std::vector<double> rectangleLengths;  // m-equivalent lengths of rectangles
        double caissonLength;                  // 0: no caisson
        double sceneLength;
    };
    const Case cases[] = {
        {"rectangles of 1 or less", {1, 0.5}, 0, 10},
        {"a rectangle of 1.5", {1, 1.5}, 0, 1.5},
        {"a caisson 20 long", {1}, 20, 20},
        {"a caisson 0.5 long sets it itself", {1}, 0.5, 1},
    };
    for (const Case& c : cases) {
        auto ds = testing::newDataSet();
        int slot = 0;
        for (double l : c.rectangleLengths) {
            testing::addRectangleBlock(*ds, slot, 0, 0, 2, 2);
            ds->blocks.slots[static_cast<std::size_t>(slot++)].polygon.mEquivalentLength = l;
        }
        if (c.caissonLength > 0) {
            ds->blocks.slots[static_cast<std::size_t>(slot)].blockType = kBlockCaisson;
            ds->blocks.slots[static_cast<std::size_t>(slot)].caisson.length = c.caissonLength;
        }
        EXPECT_EQ(computeSceneExtent(*ds).alongMax, c.sceneLength) << c.what;
    }
}

TEST(SceneFrame, CatalogueBlocksAndUnsetVerticesTakeNoShareInTheExtent) {
    auto ds = testing::newDataSet();
    testing::addRectangleBlock(*ds, 0, 1, 2, 3, 4);
    BlockRecord& catalogue = ds->blocks.slots[1];
    catalogue.blockType = kBlockUprightCatalogue;
    catalogue.upright.outlineX = {-50, -50, 50, 50, 0};
    catalogue.upright.outlineY = {-50, 50, 50, -50, 0};
    catalogue.upright.length = 30;
    BlockRecord& shape = ds->blocks.slots[2];
    shape.blockType = kBlockArbitrary;
    shape.polygon.placementX = 1;
    shape.polygon.placementY = 2;
    shape.polygon.mEquivalentLength = 1;
    shape.polygon.vertexCount = 3;
    shape.polygon.vertexX = {0, 9999, 2};
    shape.polygon.vertexY = {0, 5, 9999};
    const SceneExtent e = computeSceneExtent(*ds);
    EXPECT_EQ(e.acrossMin, 1);
    EXPECT_EQ(e.acrossMax, 4);
    EXPECT_EQ(e.levelMin, 2);
    EXPECT_EQ(e.levelMax, 6);
    EXPECT_EQ(e.alongMax, 10);
}

TEST(SceneFrame, EmptyDataSetKeepsTheStartValues) {
    auto ds = testing::newDataSet();
    SceneLines head;
    writeSceneHeader(head, computeSceneExtent(*ds));
    EXPECT_EQ(head[39], "  // L(0～10)  H(9999.9～-9999.9)  B(9999.9～-9999.9)");
    EXPECT_EQ(head[40], "  orbitControls.target=new THREE.Vector3( 5 , 0 , 0 );");
}

TEST(SceneFrame, GroupDeclarationAndPanel) {
    SceneLines out;
    GroupNameList groups;
    declareBlockGroup(out, "A", groups);
    declareBlockGroup(out, "A2", groups);
    EXPECT_EQ(out, (SceneLines{"", "", "  // グループ作成", "  const BlockA = new THREE.Group();",
                               "  scene.add(BlockA);", "", "", "", "  // グループ作成",
                               "  const BlockA2 = new THREE.Group();", "  scene.add(BlockA2);", ""}));
    ASSERT_EQ(groups.count, 2);
    out.clear();
    writeGroupVisibilityPanel(out, groups, groups.count);
    EXPECT_EQ(out, (SceneLines{"", "", "  // dat.GUI の定義", "  var controls = new function () {",
                               "        this.BlockA = true;", "        this.BlockA2 = true;", "    };",
                               "  var gui = new dat.GUI();", "  gui.add(controls, 'BlockA').onChange(setGroupVisible);",
                               "  gui.add(controls, 'BlockA2').onChange(setGroupVisible);", "", "",
                               "  // dat.GUI のイベント処理定義", "  function setGroupVisible() {",
                               "    BlockA.visible = controls.BlockA;", "    BlockA2.visible = controls.BlockA2;",
                               "  }", "", ""}));
    // Without groups the panel declares no checkbox.
    out.clear();
    writeGroupVisibilityPanel(out, GroupNameList{}, 0);
    EXPECT_EQ(out[3], "  var controls = new function () {");
    EXPECT_EQ(out[4], "    };");
    EXPECT_EQ(out[5], "  var gui = new dat.GUI();");
    EXPECT_EQ(out[6], "");
}

TEST(SceneFrame, LightsAimAtTheCentreAndTheScriptCloses) {
    SceneLines out;
    writeLightsAndRenderLoop(out, 2.5, 3.5, -1);
    // 103 items, 109 lines: items 1, 74, 80 and 101 are two empty lines, item 35 three.
    ASSERT_EQ(out.size(), 109u);
    EXPECT_EQ(out[2], "  // 環境光源");
    const int d1 = lineIndex(out, "  scene.add(lightD1.target);");
    const int d2 = lineIndex(out, "  scene.add(lightD2.target);");
    ASSERT_GT(d1, 0);
    ASSERT_GT(d2, 0);
    // Along, level, across: the scene frame's order.
    EXPECT_EQ(out[static_cast<std::size_t>(d1 - 1)], "  lightD1.target.position.set( 2.5 , -1 , 3.5 );");
    EXPECT_EQ(out[static_cast<std::size_t>(d2 - 1)], "  lightD2.target.position.set( 2.5 , -1 , 3.5 );");
    EXPECT_GT(lineIndex(out, "    requestAnimationFrame(tick);"), d2);
    EXPECT_EQ(out[out.size() - 2], "}");
    EXPECT_EQ(out.back(), "");
}

}  // namespace
}  // namespace design
