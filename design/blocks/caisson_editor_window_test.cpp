// The caisson editor as a user reaches it: the design program on a copy of the program folder
// with the caisson example, block A changed through "編集" and a new caisson added through
// "詳細設定", each saved, opened again and, for the first, calculated by the engine.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QKeyEvent>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "design/blocks/caisson_editor.h"
#include "design/blocks/sketch_test_support.h"
#include "design/drawing/section_picture_test_support.h"
#include "design/drawing/section_widget.h"
#include "design/pages/section_picture.h"
#include "design/pages/wall_composition_page.h"
#include "design/shell/mainwindow.h"
#include "design/shell/page_test_support.h"
#include "design/shell/pages.h"
#include "design/widgets/edit_grid.h"

namespace design {
namespace {

TEST(CaissonEditorWindow, BlockAChangedAndANewCaissonAddedAreSavedAndCalculated) {
    test::ProgramOnExample program("caisson_breakwater",
                                   {installSectionPicture, installWallCompositionPage, installCaissonEditor});
    ASSERT_TRUE(program.started.window);
    MainWindow& w = program.window();
    w.openDataFile(program.original.string(), 1);
    ASSERT_EQ(w.tabNo(), kPageWallComposition);
    const BlockRecord before = data().blocks.slots[0];
    QWidget* picture = w.sectionPicture();
    auto* view = dynamic_cast<SectionViewWidget*>(picture);
    ASSERT_NE(view, nullptr);

    // "編集" on A's letter (9, -7), its dimension page: the focus in "幅" marks the width
    // under the cross section in yellow, Tab moves the marks to the next box, "取消" keeps
    // the data set as it was.
    w.findChild<QRadioButton*>("opt_mgm12_1")->click();
    DataSet atOpen;
    bool shown = false;
    test::whenShown<CaissonEditor>([&](CaissonEditor& e) {
        shown = true;
        atOpen = data();
        e.findChild<QPushButton*>("cmd_fm2_1")->click();
        ASSERT_EQ(e.page(), 1);
        const int rooms = e.input().roomsAcross;
        const PreviewFrame across = previewFrame(rooms, 0);
        // Yellow pixels on the row of the width's dimension line, 150 below the section.
        const int widthRow = (across.bottom + 150 + kPreviewBorder) / 15;
        auto yellowOnWidthLine = [&] {
            const QImage image = e.preview()->grab().toImage();
            return test::pixelsOf(image, QRect(across.left / 15, widthRow - 1, (across.right - across.left) / 15, 3),
                                  QColor(255, 255, 0));
        };
        EXPECT_EQ(yellowOnWidthLine(), 0);
        e.activateWindow();
        e.dimensionBox(kDimWidth)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(e.focusedDimensionBox(), kDimWidth);
        EXPECT_GT(yellowOnWidthLine(), (across.right - across.left) / 15 - 20);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(e.dimensionBox(kDimWidth), &tab);
        QApplication::processEvents();
        EXPECT_EQ(e.focusedDimensionBox(), kDimSideWallAcross);
        EXPECT_EQ(yellowOnWidthLine(), 0);
        // The side walls' arrows on 220 + 900, their tips 15 outside the section's edges.
        const QImage walls = e.preview()->grab().toImage();
        const int wallRow = (1120 + kPreviewBorder) / 15;
        EXPECT_GT(test::pixelsOf(walls, QRect((across.left - 195) / 15, wallRow - 1, 12, 3), QColor(255, 255, 0)), 8);
        e.findChild<QPushButton*>("cmd_fm2_3")->click();
    });
    testing::pressOnSection(picture, Qt::LeftButton, 9, -7);
    testing::pressOnSection(picture, Qt::LeftButton, 9, -7);
    ASSERT_TRUE(shown);
    EXPECT_EQ(data(), atOpen);

    // "編集" again: its third page shows the lid and the sand, which become 0.6 and 16.6.
    shown = false;
    test::whenShown<CaissonEditor>([&](CaissonEditor& e) {
        shown = true;
        e.findChild<QPushButton*>("cmd_fm2_1")->click();
        e.findChild<QPushButton*>("cmd_fm2_1")->click();
        EXPECT_EQ(e.page(), 2);
        EditGrid* g = e.layerGrid();
        EXPECT_EQ(g->dataRowCount(), 2);
        EXPECT_EQ(g->text(1, 1), QString::fromUtf8("蓋コンクリート"));
        EXPECT_EQ(g->text(1, 2), "0.500");
        EXPECT_EQ(g->text(2, 1), QString::fromUtf8("中詰砂"));
        EXPECT_EQ(g->text(2, 2), "16.700");
        g->setText(1, 2, "0.6");
        g->setText(2, 2, "16.6");
        e.findChild<QPushButton*>("cmd_fm2_2")->click();
    });
    testing::pressOnSection(picture, Qt::LeftButton, 9, -7);
    testing::pressOnSection(picture, Qt::LeftButton, 9, -7);
    ASSERT_TRUE(shown);
    for (const auto& b : program.notifier.boxes.shown) ADD_FAILURE() << "box " << b.caption << ": " << b.text;

    w.menuAction("save")->trigger();
    w.openDataFile(program.original.string(), 1);
    BlockRecord expected = before;
    for (int r = 0; r < 4; ++r) {
        expected.caisson.fillingLayerThickness[0][r] = 0.6;
        expected.caisson.fillingLayerThickness[1][r] = 16.6;
    }
    expected.caisson.verticalReserve = 17.2;  // the cell height the editor stores: 18.0 - 0.8
    EXPECT_EQ(data().blocks.slots[0], expected);
    EXPECT_EQ(data().blocks.BlockCount, 2);

    bool resultsShown = false;
    windowServices().showResults = [&] { resultsShown = true; };
    w.menuAction("sakusei")->trigger();
    for (const auto& b : program.notifier.boxes.shown) ADD_FAILURE() << "box " << b.caption << ": " << b.text;
    EXPECT_EQ(test::readFile(program.programFolder.path() / "mode.flg"), "0\r\n") << "the engine ended with status 0";
    EXPECT_TRUE(resultsShown);

    // "登録" of a caisson: 10 wide, 10 long, 6 high, walls and slab 0.5, no footing, one room
    // of 9.000 each way, one layer of 5.5, placed at (0, -10).
    ASSERT_FALSE(testing::whiteNearOnSection(view->picture(), 0, -7)) << "nothing there yet";
    w.findChild<QRadioButton*>("opt_mgm12_0")->click();
    w.findChild<QRadioButton*>("opt_gm12_2")->click();
    shown = false;
    test::whenShown<CaissonEditor>([&](CaissonEditor& e) {
        shown = true;
        EXPECT_TRUE(e.adding());
        e.findChild<QComboBox*>("cbo_KS1_0")->setCurrentIndex(kNoFootingIndex);
        e.findChild<QLineEdit*>("txt_KS1_4")->setText("-10");
        for (auto [b, text] : std::vector<std::pair<int, const char*>>{{kDimWidth, "10"},
                                                                       {kDimSideWallAcross, "0.5"},
                                                                       {kDimLength, "10"},
                                                                       {kDimSideWallAlong, "0.5"},
                                                                       {kDimHeight, "6"},
                                                                       {kDimBottomSlab, "0.5"},
                                                                       {kFirstRoomWidthBox, "9.000"},
                                                                       {kFirstRoomLengthBox, "9.000"}})
            e.dimensionBox(b)->setText(text);
        e.findChild<QPushButton*>("cmd_fm2_0")->click();
        e.layerGrid()->setText(1, 2, "5.5");
        e.findChild<QPushButton*>("cmd_fm2_2")->click();
    });
    w.findChild<QPushButton*>("cmd_gm12")->click();
    ASSERT_TRUE(shown);
    for (const auto& b : program.notifier.boxes.shown) ADD_FAILURE() << "box " << b.caption << ": " << b.text;
    EXPECT_EQ(data().blocks.BlockCount, 3);
    const BlockRecord added = data().blocks.slots[2];
    ASSERT_EQ(added.blockType, kBlockCaisson);
    const std::vector<std::pair<double, double>> corners = {{0, -10}, {0, -4}, {10, -4}, {10, -10}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_DOUBLE_EQ(added.caisson.outlineX[i], corners[i].first) << i;
        EXPECT_DOUBLE_EQ(added.caisson.outlineY[i], corners[i].second) << i;
    }
    EXPECT_DOUBLE_EQ(added.caisson.labelX, 5);
    EXPECT_DOUBLE_EQ(added.caisson.labelY, -7);
    // The section shows its sea-side edge and its top.
    EXPECT_TRUE(testing::whiteNearOnSection(view->picture(), 0, -7));
    EXPECT_TRUE(testing::whiteNearOnSection(view->picture(), 5, -4));

    w.menuAction("save")->trigger();
    w.openDataFile(program.original.string(), 1);
    EXPECT_EQ(data().blocks.slots[2], added);
    EXPECT_EQ(data().blocks.BlockCount, 3);
    resetServices();
}

}  // namespace
}  // namespace design
