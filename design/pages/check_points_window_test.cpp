// The check-point and other external forces pages as a user edits them: the design program
// on a copy of the program folder, the caisson example opened, μ of check point a changed, a
// mooring force entered for check point a only, the file saved and opened again, and the
// engine run on it.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <sstream>

#include "design/drawing/section_widget.h"
#include "design/pages/check_points_page.h"
#include "design/pages/design_conditions_page.h"
#include "design/pages/other_forces_page.h"
#include "design/pages/section_picture.h"
#include "design/pages/section_test_support.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"
#include "platform/cp932.h"

namespace design {
namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string f; std::getline(in, f, ',');) out.push_back(f);
    return out;
}

TEST(CheckPointsWindow, FrictionAndAMooringForceAreSavedAndCalculated) {
    test::ProgramOnExample program("caisson_breakwater", {installSectionPicture, installCheckPointsPage,
                                                          installOtherForcesPage, installDesignConditionsPage});
    ASSERT_TRUE(program.started.window);
    MainWindow& w = program.window();
    w.openDataFile(program.original.string(), 1);

    // Page 4: μ of check point a.
    w.selectPage(kPageCheckPoints);
    auto* mu = w.findChild<QComboBox*>("cmb_KT1");
    ASSERT_TRUE(mu);
    EXPECT_EQ(w.findChild<QLabel*>("lbl_kno_0")->text(), "<1/2>");
    mu->setEditText("0.55");

    // "関連ﾌﾞﾛｯｸ": a click on block A's letter adds A to check point a, which the picture
    // then shows in yellow with its other block.
    int first = 0, end = 0;
    ASSERT_TRUE(blockVertexRange(data(), 0, first, end));
    double vx = 0, vy = 0, lx = 0, ly = 0;
    blockVertexCoordinates(data(), 0, first, vx, vy);
    ASSERT_TRUE(blockLabelPoint(data(), 0, lx, ly));
    auto* view = dynamic_cast<SectionViewWidget*>(w.sectionPicture());
    ASSERT_TRUE(view);
    EXPECT_EQ(data().checkPoints.records[0].relatedBlocks[0], 0);
    EXPECT_FALSE(test::colourNear(view->picture(), vx, vy, qRgb(255, 255, 0)));
    w.findChild<QRadioButton*>("opt_KT1_3")->click();
    test::pressOnPicture(w.sectionPicture(), Qt::LeftButton, lx, ly);
    EXPECT_EQ(data().checkPoints.records[0].relatedBlocks[0], 1);
    EXPECT_EQ(data().checkPoints.records[0].relatedBlockCount, 2);
    EXPECT_TRUE(test::colourNear(view->picture(), vx, vy, qRgb(255, 255, 0)));

    // Page 2: the H.W.L. wave-crest grid, one force acting at check point a only.
    w.selectPage(kPageOtherForces);
    auto* frame = w.findChild<QGroupBox*>("fra_gm9_0");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->title().toStdString(), "H.W.L. 波圧作用時－波の山");
    auto* grid = w.findChild<EditGrid*>("Pflg_gm9_0");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->text(0, 14), "a");
    EXPECT_EQ(grid->text(0, 15), "b");
    const std::vector<std::pair<int, QString>> typed = {{1, "係船力"}, {3, "10"}, {4, "17"},
                                                        {5, "3"},      {14, "1"}, {15, "0"}};
    for (const auto& [column, text] : typed)
        ASSERT_TRUE(grid->model()->setData(grid->model()->index(1, column), text, Qt::EditRole)) << column;

    w.menuAction("save")->trigger();
    EXPECT_TRUE(program.notifier.boxes.shown.empty());
    w.openDataFile(program.original.string(), 1);
    const DataSet& ds = data();
    EXPECT_EQ(ds.checkPoints.records[0].frictionCoefficient, 0.55);
    EXPECT_EQ(ds.checkPoints.records[0].relatedBlockCount, 2);
    ASSERT_EQ(ds.otherForces.rowCounts[0], 1);
    const OtherForceRow& r = ds.otherForces.rows[0][0];
    EXPECT_EQ(r.name, "係船力");
    EXPECT_EQ(r.horizontalForce, 10);
    EXPECT_EQ(r.positionX, 17);
    EXPECT_EQ(r.positionY, 3);
    EXPECT_EQ(r.checkPointFlags[0], 1);
    EXPECT_EQ(r.checkPointFlags[1], 0);
    w.selectPage(kPageOtherForces);
    EXPECT_EQ(grid->text(1, 1), "係船力");
    EXPECT_EQ(grid->text(1, 3), "10.000");
    w.selectPage(kPageCheckPoints);
    EXPECT_EQ(mu->currentText(), "0.55");

    bool resultsShown = false;
    windowServices().showResults = [&] { resultsShown = true; };
    w.menuAction("sakusei")->trigger();
    for (const auto& b : program.notifier.boxes.shown) ADD_FAILURE() << "box " << b.caption << ": " << b.text;
    EXPECT_EQ(test::readFile(program.programFolder.path() / "mode.flg"), "0\r\n") << "the engine ended with status 0";
    EXPECT_TRUE(resultsShown);

    // The horizontal forces per check point: at a (level +2) H = 10 at the arm 3 - 2 = 1 m,
    // moment 10; nothing at b.
    const auto csv =
        lines(platform::cp932ToUtf8(test::readFile(program.programFolder.path() / "検討点毎の他外力.CSV")));
    ASSERT_FALSE(csv.empty());
    EXPECT_NE(csv[0].find("波の山"), std::string::npos) << csv[0];
    std::vector<std::string> a, b;
    for (const std::string& l : csv) {
        if (a.empty() && l.rfind(",a点", 0) == 0) a = fields(l);
        if (b.empty() && l.rfind(",b点", 0) == 0) b = fields(l);
    }
    ASSERT_GT(a.size(), 8u);
    ASSERT_GT(b.size(), 8u);
    EXPECT_EQ(a[7], "10.000000");
    EXPECT_EQ(a[8], "10.000000");
    EXPECT_EQ(b[7], "0.000000");
    EXPECT_EQ(std::count_if(csv.begin(), csv.end(), [](const std::string& l) { return l.rfind(",係船力,", 0) == 0; }),
              1);
    resetServices();
}

}  // namespace
}  // namespace design
