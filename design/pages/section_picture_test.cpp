// The section picture in a main window that is never shown: its repaints, the mouse
// dispatch to the page shown, the pointer's coordinates, the zoom and a resize.
#include "design/pages/section_picture.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/drawing/section_widget.h"
#include "design/model/defaults.h"
#include "design/model/projectfile.h"
#include "design/pages/section_picture_view.h"
#include "design/pages/wall_composition_page.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/settings.h"
#include "design/shell/test_support.h"

namespace design {
namespace {

namespace fs = std::filesystem;

// The tests drive the picture through its handlers and the window's commands, so no real mouse
// event or visible window is needed. The data set, the section view and the page services are
// reached through free functions rather than held here, which is why the services are reset both
// before and after a test.
class HiddenWindow : public ::testing::Test {
protected:
    void SetUp() override {
        test::ensureApplication();
        deleteSettingSection("Recent Files2");
        deleteSettingSection("Recent Dirs");
        resetServices();
        MainWindow::Environment env;
        env.programFolder = folder.path();
        env.notifier = &notifier;
        window = std::make_unique<MainWindow>(env);
        installSectionPicture(*window, notifier);
        installWallCompositionPage(*window, notifier);
        window->load();
        picture = dynamic_cast<SectionPicture*>(window->findChild<QObject*>("sectionPicture"));
        ASSERT_NE(picture, nullptr);
        ASSERT_FALSE(window->isVisible());
        // The caisson example: caisson A on the mound, block B (16 x 3.5 m from (1, 2)) on it.
        ASSERT_TRUE(loadProjectData(data(), fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3").ok());
        // Set before the page button is clicked, so a crown change reported by the repaint on
        // entering the page would land in crowns; the first test relies on this when it expects
        // the list to be empty.
        pageServices().showCrownHeight = [this](double level) { crowns.push_back(level); };
        window->pageButton(kPageWallComposition)->click();
    }
    void TearDown() override {
        // Reset by hand because crowns is declared after window and would otherwise be destroyed
        // before it, while the callback above still refers to it.
        window.reset();
        resetServices();
    }

    // A click at a section point (m), as the picture hands it on in twips.
    void click(int button, double x, double y) {
        // The inverse of the picture-to-section mapping, with y flipped because picture positions
        // grow downwards. With a corner at (-1, 10) m and 64 twips a metre, the point (9, 3.75)
        // becomes (640, 400). The view is read at each call, so section points stay right after a
        // zoom.
        const SectionViewState& v = sectionView();
        picture->mouseDown(button, (x - v.xMin) * v.scale, (v.yMax - y) * v.scale);
    }

    // Members are destroyed in reverse order: the folder and the notifier stand before the window
    // because its environment refers to both.
    test::TempFolder folder;
    ScriptedShellNotifier notifier;
    std::unique_ptr<MainWindow> window;
    SectionPicture* picture = nullptr;
    std::vector<double> crowns;
};

TEST_F(HiddenWindow, AMoveInAutomaticModeSetsTheCrownToTheNewTopAndShowsIt) {
    ASSERT_EQ(data().conditions.waveUpperLimitMode, 0);
    // B's lower edge at 2 plus its height of 3.5.
    EXPECT_EQ(data().conditions.waveUpperLimitLevel, 5.5);
    EXPECT_TRUE(crowns.empty()) << "the picture painted the crown the file holds";
    window->findChild<QRadioButton*>("opt_mgm12_2")->click();  // 移動
    // The middle of B: 1 + 16 / 2 = 9 and 2 + 3.5 / 2 = 3.75. This click picks the block, the next
    // one the corner to hold, and the third the place where that corner goes.
    click(1, 9, 3.75);                                         // B's letter
    click(1, 1, 2);                                            // B's lower sea-side corner
    click(1, 1, 5.5);                                          // B's upper sea-side corner: B rises by its height
    EXPECT_EQ(data().blocks.slots[1].polygon.placementY, 5.5);
    // The new lower edge at 5.5 plus the height of 3.5 gives the new top, 9.
    EXPECT_EQ(data().conditions.waveUpperLimitLevel, 9);
    EXPECT_EQ(crowns, std::vector<double>{9}) << "the design conditions page's box is told";
    click(2, 0, 0);
    EXPECT_EQ(window->edMode, 0);
    EXPECT_EQ(crowns.size(), 1u) << "a repaint that keeps the crown tells nothing";
}

TEST_F(HiddenWindow, ClicksGoToThePageShownUnlessAZoomModeTakesThem) {
    std::vector<std::string> calls;
    // Makes a handler that logs its name, the button and the position cut to whole twips, so one
    // string comparison checks both the receiver and the arguments.
    auto recorder = [&calls](const char* name) {
        return [&calls, name](int button, double x, double y) {
            calls.push_back(std::string(name) + " " + std::to_string(button) + " " + std::to_string(int(x)) + " " +
                            std::to_string(int(y)));
        };
    };
    PageServices& ps = pageServices();
    // Assigned after the fixture has installed the pages, so the recorders take the place of any
    // handler set there and the clicks edit nothing.
    ps.editBlocksByMouse = recorder("blocks");
    ps.editCheckPointsByMouse = recorder("checkPoints");
    ps.editDimensionPointsByMouse = recorder("dimensions");
    data().waves.slopingTopFormula = 1;  // the check-points page shows its third sub-page
    // A copy, because the cases without a block empty the table in place and the next case needs
    // it whole again.
    const BlockTable blocks = data().blocks;
    struct Case {
        const char* what;
        int page, subPage;
        bool blocks;
        const char* call;  // "" for none
    };
    // The wall composition page receives clicks even with an empty table, the other two pages only
    // while a block exists, and the back-fill sub-page receives none at all.
    const Case cases[] = {
        {"wall composition", kPageWallComposition, 0, true, "blocks 1 300 450"},
        {"wall composition, no block", kPageWallComposition, 0, false, "blocks 1 300 450"},
        {"check points", kPageCheckPoints, 0, true, "checkPoints 1 300 450"},
        {"back-fill sub-page", kPageCheckPoints, 1, true, ""},
        {"slope points", kPageCheckPoints, 2, true, "checkPoints 1 300 450"},
        {"check points, no block", kPageCheckPoints, 0, false, ""},
        {"dimension lines", kPageDimensionLines, 0, true, "dimensions 1 300 450"},
        {"dimension lines, no block", kPageDimensionLines, 0, false, ""},
    };
    for (const Case& c : cases) {
        data().blocks = blocks;
        if (!c.blocks)
            for (BlockRecord& b : data().blocks.slots) b.blockType = kBlockEmpty;
        window->pageButton(c.page)->click();
        window->page(c.page)->setCurrentIndex(c.subPage);
        // Cleared after the page and sub-page are chosen, so that only the press below counts.
        calls.clear();
        picture->mouseDown(1, 300, 450);
        EXPECT_EQ(calls, c.call[0] ? std::vector<std::string>{c.call} : std::vector<std::string>{}) << c.what;
    }

    // In a zoom mode the clicks zoom and reach no page; its right button only ends it.
    data().blocks = blocks;
    // The last case left the dimension lines page showing, so the page has to be chosen again.
    window->pageButton(kPageWallComposition)->click();
    window->runCommand("kakudai1");
    calls.clear();
    picture->mouseDown(1, 300, 450);
    picture->mouseDown(2, 300, 450);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(picture->zoomMode(), kZoomNone);
    // The same press that just ended the zoom mode now reaches the page, which shows that the mode
    // alone had held it back.
    picture->mouseDown(2, 300, 450);
    EXPECT_EQ(calls, std::vector<std::string>{"blocks 2 300 450"});
}

TEST_F(HiddenWindow, ThePointerShowsItsSectionCoordinatesWhileABlockExists) {
    auto* panel = window->findChild<QLabel*>("stv_gm_panel2");
    ASSERT_NE(panel, nullptr);
    const SectionViewState& v = sectionView();
    // The vertical position is chosen so that yMax minus its distance in metres gives -3.25; the
    // mapping is linear, so it need not lie inside the picture.
    picture->mouseMove((12.5 - v.xMin) * v.scale, (v.yMax + 3.25) * v.scale);
    EXPECT_EQ(panel->text().toStdString(), "X:  12.50 Y:  -3.25");
    for (BlockRecord& b : data().blocks.slots) b.blockType = kBlockEmpty;
    // The corner (0, 0) stands for (xMin, yMax), not for the point shown, so an unchanged text
    // means that the move was ignored.
    picture->mouseMove(0, 0);
    EXPECT_EQ(panel->text().toStdString(), "X:  12.50 Y:  -3.25") << "no block: the panel keeps its text";
}

TEST_F(HiddenWindow, AResizeKeepsAZoom) {
    window->runCommand("kakudai1");
    EXPECT_EQ(picture->zoomMode(), kZoomIn);
    EXPECT_TRUE(window->toolbarButton(11)->isChecked());
    const double fitted = sectionView().scale;
    click(1, 9, 0);
    const SectionViewState zoomed = sectionView();
    EXPECT_DOUBLE_EQ(zoomed.scale, fitted * 1.25);
    window->applyLayout(15000, 10000);
    // Shows that the new layout reached the view; without it, the unchanged zoom below would prove
    // nothing.
    EXPECT_EQ(sectionView().pictureWidth, 9675);
    EXPECT_EQ(sectionView().scale, zoomed.scale);
    EXPECT_EQ(sectionView().xMin, zoomed.xMin);
    EXPECT_EQ(sectionView().yMax, zoomed.yMax);
    // The right button ends the zoom mode: the pointer and the buttons are at rest again.
    click(2, 9, 0);
    EXPECT_EQ(picture->zoomMode(), kZoomNone);
    // Qt sets this attribute while a widget has a cursor of its own and clears it when that cursor
    // is unset.
    EXPECT_FALSE(window->sectionPicture()->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(window->toolbarButton(11)->isChecked());
    EXPECT_EQ(sectionView().scale, zoomed.scale) << "that click zooms nothing";
}

TEST_F(HiddenWindow, ARepaintAtTheSmallestScaleDrawsABoundedNumberOfLines) {
    // Zoomed out to just above the smallest scale, then one click of the zoom-out mode.
    SectionViewState& v = sectionView();
    while (v.scale * 0.8 > kZoomScaleMin) zoomSectionView(v, kZoomOut, 0, 0);
    window->runCommand("syukusyou1");
    click(1, 9, 0);
    // The loop leaves a scale whose 0.8-fold is at or below the limit, so a single click is
    // clamped to exactly the limit and an exact comparison holds.
    ASSERT_EQ(v.scale, kZoomScaleMin);
    RecordingCanvas canvas(v.pictureWidth, v.pictureHeight);
    dynamic_cast<SectionViewWidget*>(window->sectionPicture())->paintPicture(canvas);
    // The grid stops at 20 000 lines an axis; the blocks, levels and captions add a few.
    EXPECT_LT(canvas.lines().size(), 2u * 20000 + 1000);
}

TEST_F(HiddenWindow, TheWholeViewAndOpeningAFileResetTheScrollBarsAndTheZoom) {
    QScrollBar* h = window->horizontalScroll();
    // A copy, not a reference: the shared view changes below and is compared with this one.
    const SectionViewState fitted = sectionView();
    // The value jumps by 3 but changes once, and the step depends on the direction alone.
    h->setValue(3);  // one step right: 200 twips
    EXPECT_NEAR(sectionView().xMin, fitted.xMin + 200 / fitted.scale, 1e-9);
    window->verticalScroll()->setValue(-1);
    EXPECT_NEAR(sectionView().yMax, fitted.yMax + 200 / fitted.scale, 1e-9);
    window->runCommand("syukusyou1");
    window->runCommand("zentai");
    EXPECT_EQ(h->value(), 0);
    EXPECT_EQ(window->verticalScroll()->value(), 0);
    EXPECT_EQ(picture->zoomMode(), kZoomNone);
    EXPECT_EQ(sectionView().xMin, fitted.xMin);
    EXPECT_EQ(sectionView().yMax, fitted.yMax);
    // A data file opened: the bars and the zoom mode at rest.
    const fs::path file = folder.path() / "copy.QJ3";
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3", file);
    // Moves the bar and starts a zoom mode first, so that the resting state checked below must
    // come from opening the file.
    h->setValue(5);
    window->runCommand("kakudai1");
    window->openDataFile(file.string(), 1);
    EXPECT_EQ(h->value(), 0);
    EXPECT_EQ(picture->zoomMode(), kZoomNone);
    EXPECT_FALSE(window->toolbarButton(11)->isChecked());
    EXPECT_EQ(sectionView().xMin, fitted.xMin) << "page 3 is entered again: fitted";
}

}  // namespace
}  // namespace design
