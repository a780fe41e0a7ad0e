// The arbitrary-shape block as a user adds it: the design program on a copy of the program
// folder, the caisson example opened, a 10 x 5 m block added through the wall-composition
// page with the vertices typed counter-clockwise, saved, opened again, and calculated.
#include "design/blocks/arbitrary_block_dialog.h"

#include "design/blocks/arbitrary_test_support.h"
#include "design/drawing/drawing_test_support.h"
#include "design/drawing/section_picture_test_support.h"
#include "design/drawing/section_view.h"
#include "design/drawing/section_widget.h"
#include "design/pages/dimension_lines_page.h"
#include "design/pages/section_picture.h"
#include "design/pages/wall_composition_page.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"
#include "platform/textfile.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;

using test::key;
using test::typeCell;
using test::typeText;

using testing::whiteNearOnSection;

// The weight per metre the engine's weight table gives the element of a block's name.
std::string weightPerMetre(const fs::path& table, const std::string& name) {
    const auto lines = platform::readTextLines(table);
    bool inBlock = false;
    for (const std::string& line : lines ? *lines : std::vector<std::string>{}) {
        if (line.find("〈" + name + "〉") != std::string::npos) inBlock = true;
        if (inBlock && line.find("m換算(L=") != std::string::npos) {
            const auto fields = line.substr(line.find("m換算"));
            // ",,,m換算(L=1.000),,,,,,,,<W>,,,,": the eighth field after the label.
            std::size_t at = 0;
            for (int i = 0; i < 8; ++i) at = fields.find(',', at) + 1;
            return fields.substr(at, fields.find(',', at) - at);
        }
    }
    return {};
}

struct Added {
    const char* what;
    std::vector<std::pair<const char*, const char*>> typed;
};

class ArbitraryBlockWindowTest : public ::testing::TestWithParam<Added> {};

TEST_P(ArbitraryBlockWindowTest, AddedSavedReopenedAndCalculated) {
    const Added& added = GetParam();
    test::ProgramOnExample program("caisson_breakwater", {installSectionPicture, installWallCompositionPage,
                                                          installDimensionLinesPage, installArbitraryBlockEditor});
    ASSERT_TRUE(program.started.window);
    MainWindow& w = program.window();
    w.openDataFile(program.original.string(), 1);
    w.selectPage(kPageWallComposition);
    ASSERT_EQ(data().blocks.BlockCount, 2);
    auto* view = dynamic_cast<SectionViewWidget*>(w.sectionPicture());
    ASSERT_NE(view, nullptr);

    // "登録", "任意形状ブロック", "詳細設定"; in the editor the placement, the vertices, the
    // name, "鉄筋C" and "終了".
    w.findChild<QRadioButton*>("opt_mgm12_0")->click();
    w.findChild<QRadioButton*>("opt_gm12_0")->click();
    test::whenShown<ArbitraryBlockDialog>([&added](ArbitraryBlockDialog& d) {
        d.activateWindow();
        for (auto [box, text] : {std::pair{0, "ARB"}, {4, "1"}, {5, "5.5"}}) {
            d.box(box)->setFocus();
            test::settle();
            typeText(d.box(box), QString::fromUtf8(text));
        }
        d.grid()->setFocus();
        int row = 1;
        for (auto [x, y] : added.typed) {
            typeCell(d.grid(), row, 1, QString::fromUtf8(x));
            typeCell(d.grid(), row, 2, QString::fromUtf8(y));
            ++row;
        }
        d.presetButton(1)->click();
        d.finishButton()->click();
    });
    w.findChild<QPushButton*>("cmd_gm12")->click();
    ASSERT_EQ(data().blocks.BlockCount, 3);
    ASSERT_EQ(data().blocks.slots[2].blockType, kBlockArbitrary);
    EXPECT_TRUE(program.notifier.boxes.anyTextContains("入力順が左回りになっています。"));

    // The section shows the new block over the crown concrete: its top edge at +10.5 m and its
    // sides at x = 1 and 11 m.
    const QImage picture = view->picture();
    EXPECT_TRUE(whiteNearOnSection(picture, 6, 10.5));
    EXPECT_TRUE(whiteNearOnSection(picture, 11, 8));

    // Made a member of check points a and b, saved and opened again: stored clockwise,
    // relative to (1, 5.5).
    for (int i = 0; i < 2; ++i) {
        CheckPointRecord& r = data().checkPoints.records[static_cast<std::size_t>(i)];
        r.relatedBlocks[2] = 1;
        ++r.relatedBlockCount;
    }
    w.menuAction("save")->trigger();
    w.openDataFile(program.original.string(), 1);
    const PolygonBlockPart& p = data().blocks.slots[2].polygon;
    ASSERT_EQ(data().blocks.slots[2].blockType, kBlockArbitrary);
    const std::vector<std::pair<double, double>> clockwise =
        added.typed.size() == 4 ? std::vector<std::pair<double, double>>{{0, 0}, {0, 5}, {10, 5}, {10, 0}}
                                : std::vector<std::pair<double, double>>{{0, 0}, {0, 5}, {10, 5}, {10, 0}, {0, 0}};
    ASSERT_EQ(p.vertexCount, static_cast<int>(clockwise.size()));
    for (std::size_t k = 0; k < clockwise.size(); ++k) {
        EXPECT_EQ(p.vertexX[k], clockwise[k].first) << k;
        EXPECT_EQ(p.vertexY[k], clockwise[k].second) << k;
    }
    EXPECT_EQ(p.placementX, 1);
    EXPECT_EQ(p.placementY, 5.5);
    EXPECT_EQ(p.unitWeights[0], 24);

    // The engine ends with status 0 and weighs it 24 kN/m3 x 10 m x 5 m = 1200 kN per metre.
    windowServices().showResults = [] {};
    program.notifier.boxes.shown.clear();
    w.menuAction("sakusei")->trigger();
    for (const auto& b : program.notifier.boxes.shown) ADD_FAILURE() << "box " << b.caption << ": " << b.text;
    EXPECT_EQ(test::readFile(program.programFolder.path() / "mode.flg"), "0\r\n") << "the engine ended with status 0";
    EXPECT_EQ(weightPerMetre(program.programFolder.path() / "壁体重量.CSV", "ARB"), "1200.000");
    resetServices();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ArbitraryBlockWindowTest,
    ::testing::Values(Added{"counter-clockwise", {{"0", "0"}, {"10", "0"}, {"10", "5"}, {"0", "5"}}},
                      Added{"the first vertex twice", {{"0", "0"}, {"0", "0"}, {"10", "0"}, {"10", "5"}, {"0", "5"}}}),
    [](const ::testing::TestParamInfo<Added>& i) { return i.index == 0 ? "Once" : "FirstTwice"; });

}  // namespace
}  // namespace design
