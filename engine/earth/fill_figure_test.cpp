// The figures of the fill pull-out page from small hand-made records whose drawing units are
// worked out here at the scale 100 units per metre: the mapping, the column block with its
// cell walls, fill layer top, 45° planes cut at the figure's bottom and row of widths, the
// check point, the pressure diagram (also with all pressures 0) and the level labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/marks.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/earth/fill_figure.h"
#include "engine/figure_roles_test_support.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// x 0 .. 4 m, y -11 .. 2 m: s = min(1300 / 4, 1300 / 13) = 100, y0 = 1300 + 200 = 1500.
FillFigureFrame frame(double yMin = -11, double yMax = 2) {
    FillFigureExtent e;
    e.xMin = 0;
    e.xMax = 4;
    e.yMin = yMin;
    e.yMax = yMax;
    return fillFigureFrame(e);
}

TEST(FillFigure, MappingAtTheSmallerScale) {
    const FillFigureFrame m = frame();
    EXPECT_DOUBLE_EQ(m.s, 100.0);
    EXPECT_EQ(m.y0, 1500);
    EXPECT_EQ(m.X(2.5, 1000), 1250);
    EXPECT_EQ(m.Y(-10), 1400);
    EXPECT_EQ(m.Y(2), 200);
    // No height: no scale, nothing to divide by.
    FillFigureExtent flat;
    flat.xMin = 0;
    flat.xMax = 4;
    flat.yMin = flat.yMax = 1;
    EXPECT_EQ(fillFigureFrame(flat).s, 0.0);
}

// One cell of 3 m between side walls of 0.5 m, 12 m high from -10; the bottom layer 1 m
// thick is deducted (switch 1), the top layer 11 m is not.
BlockRecord cellBlock() {
    BlockRecord b;
    b.kind = kBlockCellular;
    b.placementX = 0;
    b.placementY = -10;
    b.labelX = 2;
    b.labelY = -3;
    b.footingType = 5;
    b.caissonHeight = 12;
    b.sideWallThicknessAcross = 0.5;
    b.roomsAcross = 1;
    b.roomWidths[0] = 3;
    const double pts[][2] = {{0, -10}, {0, 2}, {4, 2}, {4, -10}, {0.5, 2}, {0.5, -10}, {3.5, 2}, {3.5, -10}};
    for (int i = 0; i < 8; ++i) {
        b.outlineX[i] = pts[i][0];
        b.outlineY[i] = pts[i][1];
    }
    b.outerOutlineCount = 4;
    b.outlineCount = 8;
    b.fillLayerCount = 2;
    b.fillLayers[0].layerThickness[0] = 11;
    b.fillLayers[1].layerThickness[0] = 1;
    b.fillLayers[1].pullOutSwitch = 1;
    return b;
}

TEST(FillFigure, ColumnBlockWithItsCellLayersPlanesAndWidths) {
    FillFigureExtent e;
    extendBlockExtents(cellBlock(), e);
    EXPECT_EQ(e.xMin, 0);
    EXPECT_EQ(e.xMax, 4);
    EXPECT_EQ(e.yMin, -10);
    EXPECT_EQ(e.yMax, 2);

    FigureList f;
    drawFillColumnBlock(f, cellBlock(), 'A', frame());
    const Lines expected = {
        // outline
        "L 1000 1400 1000  200 0 1", "L 1000  200 1400  200 0 1", "L 1400  200 1400 1400 0 1",
        "L 1400 1400 1000 1400 0 1",
        // cell walls
        "L 1050  200 1050 1400 0 1", "L 1350  200 1350 1400 0 1",
        // letter at (X(2) - 10, Y(-3) + 20)
        "K 1190  720   40   40    0 2", "A",
        // top of the bottom layer at -9
        "L 1050 1300 1350 1300 0 1",
        // its plane from (3.5, -9) would end at -12: cut at -11, x = 3.5 - 2 = 1.5
        "L 1350 1300 1150 1500 0 1", "P 1290 1300 1350 1300 1308 1342  1", "K 1230 1360   40   40    0 2", "45°",
        // the bottom at -10 lies 1 m above the figure's bottom: again from there, to x = 2.5
        "L 1350 1400 1250 1500 0 1", "P 1290 1400 1350 1400 1308 1442  1", "K 1230 1460   40   40    0 2", "45°",
        // widths 0.5, 3.0, 0.5 at Y(-10 + 4) = 1000; 50 units is too short for arrows
        "L 1000 1000 1050 1000 0 1", "K  975  996   40   40    0 2", "0.500",
        "Y 1050 1000 1350 1000   30   20 2", "K 1150  996   40   40    0 2", "3.000",
        "L 1350 1000 1400 1000 0 1", "K 1325  996   40   40    0 2", "0.500",
    };
    EXPECT_EQ(f.lines(), expected);
}

// The 45° texts of the pull-out planes and the widths of a narrow wall (SNAKA002 of the
// seed-117 design 15: "45°" at (2103, 811), 80 wide and 40 high, over its own mark from (2163,
// 751) to (2181, 793); "0.500", 100 wide, over a wall 76 wide, through its two lines and its
// arrow's heads). Where the rule puts them, the mark's ray end (1308, 1342) lies inside "45°"
// (1230 to 1310, 1320 to 1360) and "0.500" (975 to 1075) runs across the wall lines at 1000
// and 1050. Placed, nothing passes through a text but its own.
TEST(FillFigure, PlaneAnglesAndNarrowWidthsStandClear) {
    const test::FigureRolesOfARun roles;
    FigureList f;
    f.beginFigure("SNAKA000.PZK", 20);
    f.placeFreeTexts({0, 0, 4200, 2000});
    drawFillColumnBlock(f, cellBlock(), 'A', frame());
    f.endFigure();
    const Lines lines = f.lines();
    EXPECT_EQ(test::listed(test::placingFaultsOf(lines, "", roles)), "");
    // The texts are all there, and the marks and lines where the rule draws them.
    for (const char* s : {"45°", "0.500", "3.000", "A", "P 1290 1300 1350 1300 1308 1342  1", "L 1050  200 1050 1400 0 1"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), s), lines.end()) << s;
}

TEST(FillFigure, CheckPointLabelRightForTheCheckPointLeftForTheNegativePressurePoint) {
    FigureList f;
    drawPullOutCheckPoint(f, frame(), 3.0, -5.0, "a点", 0);
    drawPullOutCheckPoint(f, frame(), 3.0, -5.0, "a点", 1);
    // (1300, 900); "a点" is 3 bytes: 1300 - 75 - 25 = 1200.
    const Lines expected = {"A 1300  900   12 2", "K 1325  925   50   50    0 2", "a点",
                            "A 1300  900   12 2", "K 1200  925   50   50    0 2", "a点"};
    EXPECT_EQ(f.lines(), expected);
}

FillPressureProfile profile(std::vector<double> levels, std::vector<double> pressures, std::vector<double> h) {
    FillPressureProfile p;
    p.pointCount = static_cast<int>(levels.size());
    for (std::size_t j = 0; j < levels.size(); ++j) {
        p.pointLevel[j] = levels[j];
        p.pointPressure[j] = pressures[j];
        p.pointThickness[j] = h[j];
    }
    return p;
}

TEST(FillFigure, PressureDiagramAtFourHundredUnitsForTheLargestPressure) {
    struct Case {
        const char* what;
        std::vector<double> pressures;
        Lines expected;
    };
    // Levels 2, -1, -10 at Y 200, 500, 1400; axis at 1800, thickness dimensions at 1720.
    const Lines thickness = {
        "L 1750  200 1700  200 0 1",
        "L 1750  500 1700  500 0 1", "Y 1720  200 1720  500   30   20 2",
        // "3.000": C = 350 + 250 / 4 = 412
        "K 1710  412   50   50   90 2", "3.000",
        "L 1750 1400 1700 1400 0 1", "Y 1720  500 1720 1400   30   20 2",
        // "9.000": C = 950 + 62 = 1012, clear of the text above (1012 - 125 >= 412)
        "K 1710 1012   50   50   90 2", "9.000",
    };
    std::vector<Case> cases = {
        {"pressures 0, 8, 40: 10 units per kN/m2", {0, 8, 40},
         {"L 1800  200 1800  200 0 1", "L 1830  200 2480  200 0 2", "K 2292  195   50   50    0 2", "  0.000",
          "L 1800  200 1880  500 0 1", "L 1880  500 1800  500 0 1", "L 1910  500 2480  500 0 2",
          "K 2292  495   50   50    0 2", "  8.000",
          "L 1880  500 2200 1400 0 1", "L 2200 1400 1800 1400 0 1", "L 2230 1400 2480 1400 0 2",
          "K 2292 1395   50   50    0 2", " 40.000",
          "L 1800 1400 1800  200 0 1"}},
        {"all pressures 0: the profile lies on the axis", {0, 0, 0},
         {"L 1800  200 1800  200 0 1", "L 1830  200 2480  200 0 2", "K 2292  195   50   50    0 2", "  0.000",
          "L 1800  200 1800  500 0 1", "L 1800  500 1800  500 0 1", "L 1830  500 2480  500 0 2",
          "K 2292  495   50   50    0 2", "  0.000",
          "L 1800  500 1800 1400 0 1", "L 1800 1400 1800 1400 0 1", "L 1830 1400 2480 1400 0 2",
          "K 2292 1395   50   50    0 2", "  0.000",
          "L 1800 1400 1800  200 0 1"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        FigureList f;
        drawFillPressureDiagram(f, frame(), 1800, profile({2, -1, -10}, c.pressures, {0, 3, 9}));
        c.expected.insert(c.expected.end(), thickness.begin(), thickness.end());
        EXPECT_EQ(f.lines(), c.expected);
    }
}

TEST(FillFigure, CrowdedLabelsAndThicknessesMoveAside) {
    // Levels 2, 0.5, 0.25 (Y 200, 350, 375), pressures 0, 4, 4 (100 units per kN/m2).
    FigureList f;
    drawFillPressureDiagram(f, frame(), 1800, profile({2, 0.5, 0.25}, {0, 4, 4}, {0, 1.5, 0.25}));
    const Lines expected = {
        "L 1800  200 1800  200 0 1", "L 1830  200 2480  200 0 2", "K 2292  195   50   50    0 2", "  0.000",
        "L 1800  200 2200  350 0 1", "L 2200  350 1800  350 0 1", "L 2230  350 2480  350 0 2",
        "K 2292  345   50   50    0 2", "  4.000",
        // 375 is within 70 of 350: the label goes to 420 by a bent leader
        "L 2200  350 2200  375 0 1", "L 2200  375 1800  375 0 1", "L 2230  375 2255  375 0 2",
        "L 2255  375 2280  420 0 2", "L 2280  420 2480  420 0 2", "K 2292  415   50   50    0 2", "  4.000",
        "L 1800  375 1800  200 0 1",
        "L 1750  200 1700  200 0 1",
        // "1.500": C = 275 + 62 = 337
        "L 1750  350 1700  350 0 1", "Y 1720  200 1720  350   30   20 2", "K 1710  337   50   50   90 2", "1.500",
        // 25 units apart: a plain line; "0.250": C = 362 + 62 = 424, 424 - 125 < 337: moved right
        "L 1750  375 1700  375 0 1", "L 1720  350 1720  375 0 1", "K 1780  424   50   50   90 2", "0.250",
    };
    EXPECT_EQ(f.lines(), expected);
}

TEST(FillFigure, LevelLabelsOnceEachHighestFirst) {
    test::ScratchFolder folder;
    test::EngineContextScope scope{folder.path()};
    // Water 1.5, profile 2, -1, -1.25, -10 and the extent's 2 and -11.
    FigureList f;
    drawPullOutLevelLabels(f, frame(), 1.5, profile({2, -1, -1.25, -10}, {0, 0, 0, 0}, {0, 0, 0, 0}));
    FigureList symbol;
    // "   W.L.   +1.500 " is 17 bytes: its line ends at 750 - 425 - 120 = 205.
    drawLevelSymbol(symbol, 290, 270);
    Lines expected = {
        "L  800  200  525  200 0 2", "K  525  195   50   50    0 2", "  +2.000 ",
        // Y(1.5) = 250 is within 70 of 200: bent down to 270
        "L  800  250  775  250 0 2", "L  775  250  750  270 0 2", "L  750  270  205  270 0 2",
        "K  325  265   50   50    0 2", "   W.L.   +1.500 ",
    };
    const Lines symbolLines = symbol.lines();
    expected.insert(expected.end(), symbolLines.begin(), symbolLines.end());
    const Lines rest = {
        "L  800  500  525  500 0 2", "K  525  495   50   50    0 2", "  -1.000 ",
        "L  800  525  775  525 0 2", "L  775  525  750  570 0 2", "L  750  570  525  570 0 2",
        "K  525  565   50   50    0 2", "  -1.250 ",
        "L  800 1400  525 1400 0 2", "K  525 1395   50   50    0 2", " -10.000 ",
        "L  800 1500  525 1500 0 2", "K  525 1495   50   50    0 2", " -11.000 ",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(f.lines(), expected);
}

}  // namespace
}  // namespace engine
