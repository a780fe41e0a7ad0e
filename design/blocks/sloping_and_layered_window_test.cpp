// The sloping-top caisson and layer-volume block editors as a user reaches them: the design
// program on a copy of the program folder with the caisson example, both blocks added beside
// its caisson through "詳細設定" of the wall composition page, saved, opened again and
// calculated by the engine.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "design/blocks/layered_block_dialog.h"
#include "design/blocks/sloping_caisson_editor.h"
#include "design/pages/section_picture.h"
#include "design/pages/wall_composition_page.h"
#include "design/shell/mainwindow.h"
#include "design/shell/page_test_support.h"
#include "design/shell/pages.h"
#include "design/widgets/edit_grid.h"
#include "platform/textfile.h"

namespace design {
namespace {

namespace fs = std::filesystem;

TEST(SlopingAndLayeredWindow, BothAddedBesideTheCaissonAreSavedAndCalculated) {
    test::ProgramOnExample program("caisson_breakwater", {installSectionPicture, installWallCompositionPage,
                                                          installSlopingCaissonEditor, installLayeredBlockEditor});
    ASSERT_TRUE(program.started.window);
    MainWindow& w = program.window();
    w.openDataFile(program.original.string(), 1);
    ASSERT_EQ(data().blocks.BlockCount, 2);
    const test::TempFolder library;
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "testdata" / "shapes" / "SHAPEV2.CSV", library.path() / "SHAPEV2.CSV");

    // A sloping-top caisson right of the caisson (which stands from x 0 to 18 on y -16): 10
    // wide with walls of 0.5 and a partition of 0.4 between two rooms of 4.3, 10 long with one
    // room of 9, 12 high on a slab of 1, its slope 0.5 thick and 3 high at 45 degrees, one
    // layer of 11, no footing, at (20, -16).
    w.findChild<QRadioButton*>("opt_mgm12_0")->click();
    QRadioButton* sloping = w.findChild<QRadioButton*>("opt_gm12_6");
    ASSERT_TRUE(sloping->isEnabled()) << "SETSPKSN.DAT in the program folder";
    sloping->click();
    bool shown = false;
    test::whenShown<SlopingCaissonEditor>([&](SlopingCaissonEditor& e) {
        shown = true;
        e.generalBox(0)->setText("SK");
        e.list(0)->setCurrentIndex(kNoFootingIndex);
        e.list(1)->setCurrentIndex(1);
        e.generalBox(3)->setText("20");
        e.generalBox(4)->setText("-16");
        e.findChild<QPushButton*>("cmd_fm2_1")->click();
        for (auto [b, text] : std::vector<std::pair<int, const char*>>{{kSlpWidth, "10"},
                                                                       {kSlpFrontWall, "0.5"},
                                                                       {kSlpRearWall, "0.5"},
                                                                       {kSlpLength, "10"},
                                                                       {kSlpSideWall, "0.5"},
                                                                       {kSlpHeight, "12"},
                                                                       {kSlpBottomSlab, "1"},
                                                                       {kSlpHaunch, "0.2"},
                                                                       {kSlpSlopeThickness, "0.5"},
                                                                       {kSlpSlopeHeight, "3"},
                                                                       {kSlpFirstPartition, "1"},
                                                                       {kSlpPartitionAcross, "0.4"},
                                                                       {kFirstRoomWidthBox, "4.3"},
                                                                       {kFirstRoomWidthBox + 1, "4.3"},
                                                                       {kFirstRoomLengthBox, "9"}})
            e.dimensionBox(b)->setText(text);
        e.findChild<QPushButton*>("cmd_fm2_1")->click();
        ASSERT_EQ(e.page(), 2);
        e.layerGrid()->setText(1, 1, QString::fromUtf8("中詰砂"));
        e.layerGrid()->setText(1, 2, "11");
        e.layerGrid()->setText(1, 12, "20");
        e.layerGrid()->setText(1, 13, "18");
        e.layerGrid()->setText(1, 14, "10");
        e.findChild<QPushButton*>("cmd_fm2_2")->click();
    });
    w.findChild<QPushButton*>("cmd_gm12")->click();
    ASSERT_TRUE(shown);
    for (const auto& b : program.notifier.boxes.shown) ADD_FAILURE() << "box " << b.caption << ": " << b.text;
    ASSERT_EQ(data().blocks.BlockCount, 3);
    ASSERT_EQ(data().blocks.slots[2].blockType, kBlockSlopingTopCaisson);

    // A layer-volume block of SHAPEV2 (2 wide, 3 high) at (31, -16), chosen in the browser.
    w.findChild<QRadioButton*>("opt_gm12_5")->click();
    shown = false;
    test::whenShown<LayeredBlockDialog>([&](LayeredBlockDialog& d) {
        shown = true;
        test::whenShown<ShapeBrowserDialog>([&](ShapeBrowserDialog& b) {
            ASSERT_TRUE(b.showFolder(QString::fromStdString(library.path().string())));
            ASSERT_EQ(b.shapeList()->count(), 1);
            b.chooseButton()->click();
        });
        d.findChild<QPushButton*>("Command1")->click();
        d.box(1)->setText("31");
        d.box(2)->setText("-16");
        d.findChild<QPushButton*>("Cmd_SHB_0")->click();
    });
    w.findChild<QPushButton*>("cmd_gm12")->click();
    ASSERT_TRUE(shown);
    for (const auto& b : program.notifier.boxes.shown) ADD_FAILURE() << "box " << b.caption << ": " << b.text;
    ASSERT_EQ(data().blocks.BlockCount, 4);
    ASSERT_EQ(data().blocks.slots[3].blockType, kBlockLayered);
    EXPECT_EQ(data().working.ShapeFolder, library.path().string() + "/");

    // Both blocks join the wall of the check point, as its page would relate them.
    data().checkPoints.records[0].relatedBlocks[2] = 1;
    data().checkPoints.records[0].relatedBlocks[3] = 1;
    const BlockTable blocks = data().blocks;
    const ShapeTable shapes = data().shapes;
    w.menuAction("save")->trigger();
    w.openDataFile(program.original.string(), 1);
    EXPECT_EQ(data().blocks.slots[2], blocks.slots[2]);
    EXPECT_EQ(data().blocks.slots[3], blocks.slots[3]);
    EXPECT_EQ(data().blocks.BlockCount, 4);
    EXPECT_EQ(data().shapes, shapes);

    windowServices().showResults = [] {};
    w.menuAction("sakusei")->trigger();
    for (const auto& b : program.notifier.boxes.shown) ADD_FAILURE() << "box " << b.caption << ": " << b.text;
    EXPECT_EQ(test::readFile(program.programFolder.path() / "mode.flg"), "0\r\n") << "the engine ended with status 0";
    const auto list = platform::readTextLines(program.programFolder.path() / "CHECKLIST.TXT");
    ASSERT_TRUE(list);
    auto has = [&list](const std::string& text) {
        return std::any_of(list->begin(), list->end(), [&](const std::string& l) { return l.find(text) != l.npos; });
    };
    EXPECT_TRUE(has("名称[試験形状Ｃ]"));
    EXPECT_TRUE(std::any_of(list->begin(), list->end(), [](const std::string& l) {
        return l.find("体積") != l.npos && l.find("5.250") != l.npos;
    }));
    // The haunch of the sloping part is told on the check-list page (the text list has no line
    // for it).
    bool haunch = false;
    for (const auto& entry : fs::directory_iterator(program.programFolder.path())) {
        const std::string name = entry.path().filename().string();
        if (name.find("CHKLST") == std::string::npos || entry.path().extension() != ".PDT") continue;
        const auto page = platform::readTextLines(entry.path());
        haunch = page && std::any_of(page->begin(), page->end(),
                                     [](const std::string& l) { return l.find("三角形、端部あり") != l.npos; });
    }
    EXPECT_TRUE(haunch);
    resetServices();
}

}  // namespace
}  // namespace design
