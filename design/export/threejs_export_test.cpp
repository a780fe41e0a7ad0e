// The export command: block-number check, the script file, the page and the boxes.
#include "design/export/threejs_export.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "design/drawing/drawing_test_support.h"
#include "design/shell/shell_notifier.h"
#include "design/shell/test_support.h"
#include "platform/textfile.h"

namespace design {
namespace {

namespace fs = std::filesystem;

class ThreeJsExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(threeJs());
        test::writeFile(threeJs() / "index.html", "<html></html>");
    }

    fs::path threeJs() const { return program.path() / "ThreeJs"; }
    fs::path script() const { return threeJs() / "KZPN6.js"; }

    std::unique_ptr<DataSet> dataSet() {
        auto ds = testing::newDataSet();
        ds->working.ProgramFolder = program.path().string();
        return ds;
    }

    // The script as written: CP932 with CR LF, as UTF-8 lines.
    SceneLines scriptLines() const {
        const auto lines = platform::readTextLines(script());
        EXPECT_TRUE(lines.has_value());
        return lines ? *lines : SceneLines{};
    }

    test::TempFolder program;
    ScriptedShellNotifier notifier;
};

int indexOf(const SceneLines& lines, const std::string& line) {
    const auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

TEST_F(ThreeJsExportTest, BlocksInTheOrderOfTheirNumbersWhateverTheirSlots) {
    auto ds = dataSet();
    testing::addRectangleBlock(*ds, 0, 0, 0, 2, 2);
    testing::addRectangleBlock(*ds, 5, 2, 0, 2, 2);
    ds->blocks.BlockLetterIndex[0] = 1;  // B in slot 0
    ds->blocks.BlockLetterIndex[5] = 0;  // A in slot 5
    writeThreeJsScene(*ds, notifier);
    const SceneLines lines = scriptLines();
    const int a = indexOf(lines, "  const BlockA = new THREE.Group();");
    const int b = indexOf(lines, "  const BlockB = new THREE.Group();");
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_LT(a, b);
    // Block A's solid (slot 5, from x = 2) comes with its group.
    EXPECT_EQ(lines[static_cast<std::size_t>(a + 5)], "  px[0] = 2;    py[0] = 0;    pz[0] = 0;");
    EXPECT_EQ(notifier.opened, (std::vector<std::string>{(threeJs() / "index.html").string()}));
    EXPECT_TRUE(notifier.boxes.shown.empty());
}

TEST_F(ThreeJsExportTest, DuplicateBlockNumbersWriteNothingAndOpenNothing) {
    auto ds = dataSet();
    testing::addRectangleBlock(*ds, 1, 0, 0, 2, 2);
    // Slot 3, of the catalogue kind that has no solid, still takes part in the check.
    ds->blocks.slots[3].blockType = kBlockUprightCatalogue;
    testing::addRectangleBlock(*ds, 7, 0, 0, 2, 2);
    ds->blocks.BlockLetterIndex[1] = 0;
    ds->blocks.BlockLetterIndex[3] = 2;
    ds->blocks.BlockLetterIndex[7] = 2;
    ds->blocks.BlockLetterIndex[9] = 0;  // an empty slot: not in the check
    test::writeFile(script(), "earlier export\r\n");
    writeThreeJsScene(*ds, notifier);
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    const auto& box = notifier.boxes.shown[0];
    EXPECT_EQ(box.caption, "壁体構成");
    EXPECT_EQ(box.text, "ブロック番号が重複しています。\nブロック[C]\n設定を見直して下さい。");
    EXPECT_EQ(box.buttons, platform::Buttons::Ok);
    EXPECT_EQ(box.icon, platform::Icon::None);
    EXPECT_EQ(test::readFile(script()), "earlier export\r\n");
    EXPECT_TRUE(notifier.opened.empty());
}

TEST_F(ThreeJsExportTest, EmptyDataSetStillWritesTheFrameAndOpensThePage) {
    auto ds = dataSet();
    test::writeFile(script(), std::string(100000, 'x'));  // a longer earlier script goes whole
    writeThreeJsScene(*ds, notifier);
    const SceneLines lines = scriptLines();
    EXPECT_EQ(lines.front(), "window.addEventListener('load', init);");
    EXPECT_EQ(lines[39], "  // L(0～10)  H(9999.9～-9999.9)  B(9999.9～-9999.9)");
    const int panel = indexOf(lines, "  var controls = new function () {");
    ASSERT_GE(panel, 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(panel + 1)], "    };");
    EXPECT_EQ(lines[lines.size() - 2], "}");
    EXPECT_EQ(notifier.opened.size(), 1u);
    EXPECT_TRUE(notifier.boxes.shown.empty());
    // CP932 with CR LF: the full-width tilde is 81 60, and the file ends with "}", CR LF, CR LF.
    const std::string bytes = test::readFile(script());
    EXPECT_NE(bytes.find("L(0\x81\x60"
                         "10)"),
              std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 5), "}\r\n\r\n");
}

TEST_F(ThreeJsExportTest, ScriptThatCannotBeCreatedIsToldAndNoPageOpens) {
    struct Case {
        const char* what;
        void (*prepare)(const fs::path& threeJs);
    };
    const Case cases[] = {
        {"no ThreeJs folder", [](const fs::path& d) { fs::remove_all(d); }},
        {"KZPN6.js is a folder", [](const fs::path& d) { fs::create_directory(d / "KZPN6.js"); }},
    };
    // Each box says why, in the words of the system's boxes.
    const std::string why[] = {"フォルダ [" + threeJs().string() + "] がありません。", "同じ名前のフォルダがあります。"};
    std::size_t k = 0;
    for (const Case& c : cases) {
        ScriptedShellNotifier boxes;
        c.prepare(threeJs());
        auto ds = dataSet();
        writeThreeJsScene(*ds, boxes);
        ASSERT_EQ(boxes.boxes.shown.size(), 1u) << c.what;
        EXPECT_EQ(boxes.boxes.shown[0].text, "ファイル[" + script().string() + "]を作成できません。\n" + why[k++]) << c.what;
        EXPECT_EQ(boxes.boxes.shown[0].icon, platform::Icon::Error) << c.what;
        EXPECT_TRUE(boxes.opened.empty()) << c.what;
        fs::remove_all(threeJs());
        fs::create_directory(threeJs());
        test::writeFile(threeJs() / "index.html", "<html></html>");
    }
}

TEST_F(ThreeJsExportTest, PageThatCannotBeOpenedIsToldAndTheScriptStays) {
    auto ds = dataSet();
    notifier.openResult = false;
    writeThreeJsScene(*ds, notifier);
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].caption, "Morvane6");
    EXPECT_EQ(notifier.boxes.shown[0].text,
              "URL表示に関連づけられたアプリケーションが見つかりません\n[" + (threeJs() / "index.html").string() + "]");
    EXPECT_EQ(notifier.boxes.shown[0].icon, platform::Icon::Warning);
    EXPECT_TRUE(fs::is_regular_file(script()));

    // Without the page nothing is asked to open it.
    ScriptedShellNotifier second;
    fs::remove(threeJs() / "index.html");
    writeThreeJsScene(*ds, second);
    EXPECT_TRUE(second.opened.empty());
    ASSERT_EQ(second.boxes.shown.size(), 1u);
    EXPECT_EQ(second.boxes.shown[0].text,
              "URL表示に関連づけられたアプリケーションが見つかりません\n[" + (threeJs() / "index.html").string() + "]");
}

// The lines that start with `head`.
SceneLines linesStarting(const SceneLines& lines, const std::string& head) {
    SceneLines out;
    for (const std::string& l : lines)
        if (l.rfind(head, 0) == 0) out.push_back(l);
    return out;
}

// The lines from the declaration of group `from` up to that of group `to` (or the panel).
SceneLines groupLines(const SceneLines& lines, const std::string& from, const std::string& to) {
    const auto a = std::find(lines.begin(), lines.end(), "  const Block" + from + " = new THREE.Group();");
    auto b = std::find(a, lines.end(), "  const Block" + to + " = new THREE.Group();");
    if (b == lines.end()) b = std::find(a, lines.end(), "  // dat.GUI の定義");
    return SceneLines(a, b);
}

// The number of statements of a group that call `function`.
int statementCount(const SceneLines& lines, const std::string& group, const std::string& function) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(" = " + function + "(") != std::string::npos &&
               l.find("  Block" + group + ".add(") != std::string::npos;
    }));
}

TEST_F(ThreeJsExportTest, CaissonKindsGetTwoGroupsAndTheBoxNamesEveryBlockWithoutSolid) {
    auto ds = dataSet();
    const int16_t kinds[] = {kBlockCaisson,          kBlockCellular, kBlockSlopingTopCaisson, kBlockLayered,
                             kBlockUprightCatalogue, kBlockCaisson,  kBlockSlopingTopCaisson};
    for (int16_t n = 0; n < 7; ++n) {
        ds->blocks.slots[static_cast<std::size_t>(n)].blockType = kinds[n];
        ds->blocks.BlockLetterIndex[static_cast<std::size_t>(n)] = n;
    }
    ds->blocks.slots[0].caisson.length = 10;
    ds->blocks.slots[3].layered.length = 0;                  // D: its units cannot be counted
    ds->blocks.slots[5].caisson.roomCountLongitudinal = 11;  // F: more cells than drawn
    // G: a sloping-top caisson whose haunch form is no longer the triangle with end it had
    // when the file was read (the reader's flag still says 0).
    ds->blocks.slots[6].slopingTop.slopeAngle = 60;
    ds->blocks.slots[6].slopingTop.slopeHeight = 1;
    ds->blocks.slots[6].slopingTop.slopingHaunchShape = 1;
    ds->blocks.slots[6].slopingTop.slopingHaunchFlag = 0;
    writeThreeJsScene(*ds, notifier);
    const SceneLines lines = scriptLines();
    EXPECT_EQ(linesStarting(lines, "        this.Block"),
              (SceneLines{"        this.BlockA = true;", "        this.BlockA2 = true;", "        this.BlockB = true;",
                          "        this.BlockB2 = true;", "        this.BlockD = true;"}))
        << "C (angle 0), F and G are left out; E, of the catalogue kind, has no group";
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].caption, "Warning");
    EXPECT_EQ(notifier.boxes.shown[0].text,
              "次のブロックは3次元表示に立体がありません。"
              "\nブロック[C]  斜面の角度が0度を超え90度未満の範囲にないため、立体を描いていません。"
              "\nブロック[D]  1個の長さから並べる個数を求められないため、立体を描いていません。"
              "\nブロック[F]  室数が10を超えるため、立体を描いていません。"
              "\nブロック[G]  斜面部のハンチが三角・端部ありの形でないため、立体を描いていません。");
    EXPECT_EQ(notifier.opened.size(), 1u) << "the page opens all the same";
}

// The example caisson_breakwater.QJ3: block A a caisson 16 wide, 20 long and 18 high at
// (0, -16) with level footings 1 long and 0.8 high, a slab of 0.8, 4 x 5 cells of 3.6 x
// 3.68, walls 0.5 across and 0.4 along, partitions 0.2, haunches 0.2, no top band; filled
// with 0.5 of lid concrete (22.6) and 16.7 of sand (wet 18). B the superstructure above it.
TEST_F(ThreeJsExportTest, CaissonBreakwaterExample) {
    auto loaded = testing::loadDataSet(testing::examplePath("caisson_breakwater"));
    loaded->working.ProgramFolder = program.path().string();
    writeThreeJsScene(*loaded, notifier);
    EXPECT_TRUE(notifier.boxes.shown.empty());
    const SceneLines lines = scriptLines();
    EXPECT_EQ(
        linesStarting(lines, "        this.Block"),
        (SceneLines{"        this.BlockA = true;", "        this.BlockA2 = true;", "        this.BlockB = true;"}));

    // The shell: every member's comment; 1 slab, 2 walls, 2 side walls, 3 across and 4 x 4
    // along partitions, 2 footing slabs (26); 80 vertical and 80 horizontal haunches and 2
    // footing haunches (162); 80 corner pyramids of 6 triangles (480).
    const SceneLines shell = groupLines(lines, "A", "A2");
    EXPECT_EQ(linesStarting(shell, "  //  "),
              (SceneLines{"  //  底版", "  //  前壁", "  //  後壁", "  //  右側壁", "  //  左側壁", "  //  隔壁(法平)",
                          "  //  隔壁(法直)", "  //  垂直ハンチ", "  //  水平ハンチ", "  //  隅角部ハンチ",
                          "  //  フーチング左側", "  //  フーチング右側"}));
    EXPECT_EQ(statementCount(shell, "A", "Set_Extrude4x"), 26);
    EXPECT_EQ(statementCount(shell, "A", "Set_Extrude3x"), 162);
    EXPECT_EQ(statementCount(shell, "A", "Set_Polygon"), 480);
    EXPECT_EQ(linesStarting(shell, "  var").size(), 26u + 162u + 480u);

    // The filling of each of the 20 cells, from the crest at 2: the lid concrete 0.5 from
    // the full ring, the sand from 1.5 down to the top of the bottom haunch (-16 + 0.8 +
    // 0.2 = -15), 16.5; the haunch from the full ring at -15 to the floor at -15.2.
    const SceneLines filling = groupLines(lines, "A2", "B");
    ASSERT_GE(filling.size(), 42u);
    EXPECT_EQ(filling[4], "  //  中詰材");
    EXPECT_EQ(filling[3], "") << "an empty line before the comment";
    EXPECT_EQ(statementCount(filling, "A2", "Set_ExtrudeXx"), 40);
    EXPECT_EQ(statementCount(filling, "A2", "Set_ConvexGeo"), 20);
    EXPECT_EQ(linesStarting(filling, "  var").size(), 60u);
    // Cell (0, 0): from x = 1 + 0.5 to 5.1, from s = 0.4 to 4.08, cut back by 0.2.
    EXPECT_EQ(
        SceneLines(filling.begin() + 5, filling.begin() + 15),
        (SceneLines{"  px[0] = 1.5;    py[0] = 0.6;    pz[0] = 2;", "  px[1] = 1.7;    py[1] = 0.4;    pz[1] = 2;",
                    "  px[2] = 4.9;    py[2] = 0.4;    pz[2] = 2;", "  px[3] = 5.1;    py[3] = 0.6;    pz[3] = 2;",
                    "  px[4] = 5.1;    py[4] = 3.88;    pz[4] = 2;", "  px[5] = 4.9;    py[5] = 4.08;    pz[5] = 2;",
                    "  px[6] = 1.7;    py[6] = 4.08;    pz[6] = 2;", "  px[7] = 1.5;    py[7] = 3.88;    pz[7] = 2;",
                    "  np = 8;",
                    "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,-0.5,0,221,221,221,0,1);  "
                    "BlockA2.add(exrudegeo);"}));
    EXPECT_EQ(filling[16], "  px[0] = 1.5;    py[0] = 0.6;    pz[0] = 1.5;");
    EXPECT_EQ(filling[25],
              "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,-16.5,0,237,125,29,0,1);  BlockA2.add(exrudegeo);");
    EXPECT_EQ(filling[27], "  px[0] = 1.5;    py[0] = 0.6;    pz[0] = -15;");
    EXPECT_EQ(
        SceneLines(filling.begin() + 35, filling.begin() + 41),
        (SceneLines{"  px[8] = 1.7;    py[8] = 0.6;    pz[8] = -15.2;",
                    "  px[9] = 4.9;    py[9] = 0.6;    pz[9] = -15.2;",
                    "  px[10] = 4.9;    py[10] = 3.88;    pz[10] = -15.2;",
                    "  px[11] = 1.7;    py[11] = 3.88;    pz[11] = -15.2;", "  np = 12;",
                    "  var convexgeo = Set_ConvexGeo( np , px,py,pz ,237,125,29,0,1);  BlockA2.add(convexgeo);"}));
    for (const std::string& l : linesStarting(filling, "  var exrudegeo = Set_ExtrudeXx"))
        EXPECT_TRUE(l.find(",-0.5,0,221,221,221,0,1);") != std::string::npos ||
                    l.find(",-16.5,0,237,125,29,0,1);") != std::string::npos)
            << l;
}

// The example block_wall.QJ3: A a cellular block 7 x 3 x 5 at -5 m (2 x 2 cells of 2.95 x
// 1.95, walls 0.4, partitions 0.3, haunches 0.15, no slab, no footing) filled with one
// layer of stones (wet 18); B and C upright wave-dissipating blocks 2.5 x 2.5, 2 long,
// from -2 to 3 m; D and E concrete blocks 4.5 x 2.5 of 22.6 kN/m3 behind them up to 3 m.
TEST_F(ThreeJsExportTest, BlockWallExample) {
    auto loaded = testing::loadDataSet(testing::examplePath("block_wall"));
    loaded->working.ProgramFolder = program.path().string();
    writeThreeJsScene(*loaded, notifier);
    const SceneLines lines = scriptLines();
    // Along 0 to 5 (A's length), level -5 to 3, across 0 to 7. By hand: R = 8 / tan 15° =
    // 8 (2 + √3) = 29.856406460551; X = 2.5 - R cos 15° cos 30° = 2.5 - 24.9753707752738,
    // Y = -1 + R sin 15° = -1 + 7.72740661031255, Z = 3.5 - R cos 15° / 2 = 3.5 - 14.4195370402149.
    EXPECT_EQ(lines[39], "  // L(0～5)  H(-5～3)  B(0～7)");
    EXPECT_EQ(lines[40], "  orbitControls.target=new THREE.Vector3( 2.5 , -1 , 3.5 );");
    EXPECT_EQ(lines[42], "  // カメラの位置  Radius=29.856406460551");
    EXPECT_EQ(lines[43],
              "  orbitControls.object.position.set( -22.4753707752738 , 6.72740661031255 , -10.9195370402149 );");
    EXPECT_GE(indexOf(lines, "  lightD1.target.position.set( 2.5 , -1 , 3.5 );"), 0);
    EXPECT_TRUE(notifier.boxes.shown.empty());

    // The simple blocks.
    SceneLines simple;
    for (const std::string& l : linesStarting(lines, "  var exrudegeo = Set_ExtrudeXx"))
        if (l.find("BlockA") == std::string::npos) simple.push_back(l);
    EXPECT_EQ(simple,
              (SceneLines{
                  "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,2,1,217,217,217,1,0.8);  BlockB.add(exrudegeo);",
                  "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,2,1,217,217,217,1,0.8);  BlockC.add(exrudegeo);",
                  "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,5,1,217,217,217,1,0.8);  BlockD.add(exrudegeo);",
                  "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,5,1,217,217,217,1,0.8);  BlockE.add(exrudegeo);"}));

    // A's shell: no slab, horizontal or corner haunch and no footing; 2 walls, 2 side walls,
    // 1 across and 2 along partitions; 16 vertical haunches. The across partition from x =
    // 0.4 + 2.95 = 3.35 to 3.65, s = 0.4 to 4.6, on the bottom at -5 and 3 high.
    const SceneLines shell = groupLines(lines, "A", "A2");
    EXPECT_EQ(linesStarting(shell, "  //  "), (SceneLines{"  //  前壁", "  //  後壁", "  //  右側壁", "  //  左側壁",
                                                          "  //  隔壁(法平)", "  //  隔壁(法直)", "  //  垂直ハンチ"}));
    EXPECT_EQ(statementCount(shell, "A", "Set_Extrude4x"), 7);
    EXPECT_EQ(statementCount(shell, "A", "Set_Extrude3x"), 16);
    EXPECT_EQ(linesStarting(shell, "  var").size(), 23u);
    EXPECT_GE(indexOf(shell,
                      "  var exrudegeo = Set_Extrude4x(3.35,0.4,-5,3.65,0.4,-5,3.65,4.6,-5,3.35,4.6,-5,3,0,"
                      "192,192,192,0,0.8);  BlockA.add(exrudegeo);"),
              0);
    // A's filling: one prism per cell hanging 3 from the crest at -2.
    const SceneLines filling = groupLines(lines, "A2", "B");
    EXPECT_EQ(linesStarting(filling, "  var"),
              SceneLines(4,
                         "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,-3,0,237,125,29,0,1);  "
                         "BlockA2.add(exrudegeo);"));
    EXPECT_EQ(linesStarting(filling, "  px[0] = ").front(), "  px[0] = 0.4;    py[0] = 0.55;    pz[0] = -2;");
}

}  // namespace
}  // namespace design
