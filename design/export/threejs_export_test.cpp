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
    for (const Case& c : cases) {
        ScriptedShellNotifier boxes;
        c.prepare(threeJs());
        auto ds = dataSet();
        writeThreeJsScene(*ds, boxes);
        ASSERT_EQ(boxes.boxes.shown.size(), 1u) << c.what;
        EXPECT_EQ(boxes.boxes.shown[0].text, "ファイル[" + script().string() + "]を作成できません。") << c.what;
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
    EXPECT_EQ(notifier.boxes.shown[0].text, "URL表示に関連づけられたアプリケーションが見つかりません");
    EXPECT_EQ(notifier.boxes.shown[0].icon, platform::Icon::Warning);
    EXPECT_TRUE(fs::is_regular_file(script()));

    // Without the page nothing is asked to open it.
    ScriptedShellNotifier second;
    fs::remove(threeJs() / "index.html");
    writeThreeJsScene(*ds, second);
    EXPECT_TRUE(second.opened.empty());
    ASSERT_EQ(second.boxes.shown.size(), 1u);
    EXPECT_EQ(second.boxes.shown[0].text, "URL表示に関連づけられたアプリケーションが見つかりません");
}

TEST_F(ThreeJsExportTest, CaissonKindsGetTwoGroupsAndTheBoxNamesEveryBlockWithoutSolid) {
    auto ds = dataSet();
    const int16_t kinds[] = {kBlockCaisson, kBlockCellular, kBlockSlopingTopCaisson, kBlockLayered,
                             kBlockUprightCatalogue};
    for (int16_t n = 0; n < 5; ++n) {
        ds->blocks.slots[static_cast<std::size_t>(n)].blockType = kinds[n];
        ds->blocks.BlockLetterIndex[static_cast<std::size_t>(n)] = n;
    }
    ds->blocks.slots[0].caisson.length = 10;
    ds->blocks.slots[3].layered.length = 0;  // D: its units cannot be counted
    writeThreeJsScene(*ds, notifier);
    const SceneLines lines = scriptLines();
    const SceneLines expected = {"        this.BlockA = true;", "        this.BlockA2 = true;",
                                 "        this.BlockB = true;", "        this.BlockB2 = true;",
                                 "        this.BlockC = true;", "        this.BlockC2 = true;",
                                 "        this.BlockD = true;"};
    SceneLines checkboxes;
    for (const std::string& l : lines)
        if (l.rfind("        this.Block", 0) == 0) checkboxes.push_back(l);
    EXPECT_EQ(checkboxes, expected) << "E, of the catalogue kind, has no group";
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].text,
              "次のブロックは3次元表示に立体がありません。"
              "\nブロック[A]  ケーソンの立体はまだ作られていません。"
              "\nブロック[B]  セルラーブロックの立体はまだ作られていません。"
              "\nブロック[C]  上部斜面ケーソンの立体はまだ作られていません。"
              "\nブロック[D]  1個の長さから並べる個数を求められないため、立体を描いていません。");
    EXPECT_EQ(notifier.opened.size(), 1u) << "the page opens all the same";
}

// The example block_wall.QJ3: A cellular block 7 x 3 x 5 at -5 m; B and C upright
// wave-dissipating blocks 2.5 x 2.5, 2 long, from -2 to 3 m; D and E concrete blocks
// 4.5 x 2.5 of 22.6 kN/m3 behind them up to 3 m.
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
    SceneLines statements;
    for (const std::string& l : lines)
        if (l.rfind("  var exrudegeo", 0) == 0) statements.push_back(l);
    EXPECT_EQ(statements,
              (SceneLines{
                  "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,2,1,217,217,217,1,0.8);  BlockB.add(exrudegeo);",
                  "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,2,1,217,217,217,1,0.8);  BlockC.add(exrudegeo);",
                  "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,5,1,217,217,217,1,0.8);  BlockD.add(exrudegeo);",
                  "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,5,1,217,217,217,1,0.8);  BlockE.add(exrudegeo);"}));
    EXPECT_GE(indexOf(lines, "  const BlockA2 = new THREE.Group();"), 0);
    EXPECT_GE(indexOf(lines, "  lightD1.target.position.set( 2.5 , -1 , 3.5 );"), 0);
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(
        notifier.boxes.shown[0].text,
        "次のブロックは3次元表示に立体がありません。\nブロック[A]  セルラーブロックの立体はまだ作られていません。");
}

}  // namespace
}  // namespace design
