#include "engine/core/input_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/run_setup.h"

namespace engine {
namespace {

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// A wall of one rectangle 10 m wide and 5 m high from level -5 to 0, one tide level
// H.W.L. +1.0 with the wave-crest case on, and one check point at its sea-side bottom.
class SmallWall : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngineData();
        BlockRecord& b = block(0);
        b.kind = kBlockRectangle;
        b.placementX = 0;
        b.placementY = -5;
        b.vertexX[0] = 10;
        b.vertexY[0] = 5;
        const double xs[4] = {0, 0, 10, 10}, ys[4] = {-5, 0, 0, -5};
        for (int i = 0; i < 4; ++i) {
            b.vertexX[10 + i] = xs[i];
            b.vertexY[10 + i] = ys[i];
        }
        b.labelX = 5;
        b.labelY = -2.5;
        condition.tideNames = {"H.W.L.", "L.W.L.", "A", "B"};
        condition.tideLevels[0] = 1.0;
        copyTideLabels();
        for (int t = 0; t < 4; ++t) {
            condition.tideInUse[t] = t == 0 ? 1 : 2;
            for (int c = 0; c < 6; ++c) condition.activeCases[t][c] = 2;
        }
        condition.activeCases[0][0] = 1;
        deriveActiveCases();
        waveConditions.perTide[0].incidentAngle = 15;
        checkPointCount = 1;
        CheckPointRecord& cp = checkPoints[0];
        cp.memberFlags[0] = 1;
        cp.checkX = 0;
        cp.checkLevel = -5;
        cp.frontToeX = 0;
        cp.frontToeY = -5;
        cp.backToeX = 10;
        cp.backToeY = -5;
        cp.negativePressureX = 10;
        cp.negativePressureLevel = -5;
        cp.frictionCoefficient = 0.6;
        WorkingPressureTopLevel = 0.0;
        WallBottomLevel = -5.0;
        condition.caseTitles[0][3] = "波圧時";
        condition.caseTitles[1][3] = "地震時";
    }
};

TEST_F(SmallWall, ConditionFigureRecordByRecord) {
    FigureList fig;
    buildInputConditionsFigure(fig);
    // Extent 10 m by 5 m: s = min(1650 / 10, 1800 / 5) = 165; (0, -5) lies at (1300, 2600).
    const std::vector<std::string> expected = {
        "KENTO.PZK", "46  30",
        // frame and title
        "L  100  100 4100  100 0 3", "L 4100  100 4100 2990 0 3", "L 4100 2990  100 2990 0 3",
        "L  100 2990  100  100 0 3", "L  100  400 4100  400 0 3", "K  200  300  100  100    0 2",
        "《 検 討 条 件 図 》",
        // level column at x 1050: H.W.L. +1.0 at 2600 - 990, the crown 0.0 at 2600 - 825, the bottom
        "L 1050 1610  420 1610 0 2", "K  540 1598   60   60    0 2", " H.W.L.  +1.000",
        "L  510 1610  490 1570 0 2", "L  490 1570  530 1570 0 2", "L  530 1570  510 1610 0 2",
        "L  450 1620  570 1620 0 2", "L  470 1630  550 1630 0 2", "L  490 1640  530 1640 0 2",
        "L 1050 1775  720 1775 0 2", "K  720 1763   60   60    0 2", "   +0.000",
        "L 1050 2600  720 2600 0 2", "K  720 2588   60   60    0 2", "   -5.000",
        // the rectangle and its letter at (5, -2.5): 1300 + 825 - 10, 2600 - 412 + 20
        "L 1300 2600 1300 1775 0 1", "L 1300 1775 2950 1775 0 1", "L 2950 1775 2950 2600 0 1",
        "L 2950 2600 1300 2600 0 1", "K 2115 2208   40   40    0 2", "A",
        // tide-level table: one tide column, then the labels
        "L 3800  100 3800  400 0 2", "K 3825  155   50   50    0 2", "H.W.L.", "K 3825  215   50   50    0 2",
        "   +1.000", "K 3825  275   50   50    0 2", "    0.000", "K 3825  335   50   50    0 2", "    0.000",
        "K 3825  395   50   50    0 2", "   15.000", "L 3450  100 3450  400 0 2", "K 3475  155   50   50    0 2",
        "  検討潮位", "K 3475  215   50   50    0 2", "潮  位   (m)", "K 3475  275   50   50    0 2",
        "設計波高 (m)", "K 3475  335   50   50    0 2", "波  長   (m)", "K 3475  395   50   50    0 2",
        "入射角  (度)", "L 4100  160 3450  160 0 2", "L 4100  220 3450  220 0 2", "L 4100  280 3450  280 0 2",
        "L 4100  340 3450  340 0 2",
        // check-point list: no trough-side case, so four rows and the crest mark only
        "L 4100  460 3450  460 0 2", "K 3475  455   50   50    0 2", "a点", "L 4100  520 3450  520 0 2",
        "K 3475  515   50   50    0 2", "検討点 ( +0.000, -5.000)", "L 4100  580 3450  580 0 2",
        "K 3475  575   50   50    0 2", "前趾点 ( +0.000, -5.000)", "L 4100  640 3450  640 0 2",
        "K 3475  635   50   50    0 2", "後趾点 (+10.000, -5.000)", "A 1300 2600   12 2",
        // the mark's letter, at (1325, 2625) by the rule, stands across the wall's bottom line
        // (2600): it moves to the nearest place 3 and a pen's half off the line, 50 up
        "K 1325 2575   50   50    0 2", "a", "L 3450  400 3450  640 0 2",
        "$E"};
    EXPECT_EQ(fig.lines(), expected);
}

TEST_F(SmallWall, TroughSideMarkAndNumberedLabels) {
    condition.activeCases[0][1] = 1;   // wave trough
    condition.checkPointNotation = 1;
    FigureList fig;
    buildInputConditionsFigure(fig);
    const auto& l = fig.lines();
    EXPECT_NE(std::find(l.begin(), l.end(), "負圧時 (+10.000, -5.000)"), l.end());
    // The negative-pressure point (10, -5) at (2950, 2600), labelled left of the mark: at
    // (2775, 2625) by the rule, across the wall's bottom line, 50 up off it.
    const auto mark = std::find(l.begin(), l.end(), "K 2775 2575   50   50    0 2");
    ASSERT_NE(mark, l.end());
    EXPECT_EQ(*(mark + 1), "Sec.1'");
    EXPECT_NE(std::find(l.begin(), l.end(), "Sec.1"), l.end());
}

TEST_F(SmallWall, SafetyFactorPageWithOneColumn) {
    condition.safetyFactors[0][0] = 1.2;
    condition.frictionDigits = 2;
    groundSectionCount = 1;
    groundSections[0].groundKind = 3;   // clayey only
    const auto page = split(buildInputConditionsPage({}));
    const std::string lead(9, ' ');   // one column: nine blanks after every lead text
    const std::vector<std::string> expected = {
        "入力条件",
        "   0   0   0   0   0   0        ",
        "$M0 設計条件", "$0  2行.PFM", "$M1 形状寸法", "$0  1行.PFM", "$0  2行.PFM",
        "00    壁体天端高                                                 0.000 (m)",
        "$0  3行.PFM",
        "00    壁体底面高                                                -5.000 (m)",
        "$M1 潮　位", "$0  1行.PFM", "$0  2行.PFM",
        "00    H.W.L.                                                     1.000 (m)",
        "$0  1行.PFM",
        "$M1 検討点毎の摩擦係数", "$0  1行.PFM", "$0  1行.PFM",
        "00                               a点 <  -5.000m 面 >        μ =  0.60",
        "$2  2行.PFM",
        "$M1 安全率",
        "$0  1行.PFM", "00                                                  " + lead + "   波圧時",
        "$0  2行.PFM", "00    滑    動                                      " + lead + "    1.200",
        "$0  2行.PFM", "00    転    倒                                      " + lead + "    0.000",
        "$0  2行.PFM", "00    偏心傾斜荷重                                  " + lead + "    0.000",
        "$0  2行.PFM", "00    支 持 力(粘性土地盤)                          " + lead + "    0.000",
        "$N1 検討条件図", "$1                  KENTO.PZK",
        "$E"};
    EXPECT_EQ(page, expected);
}

TEST_F(SmallWall, TwoTideLevelsEarthquakeAndBlockFigures) {
    condition.tideInUse[2] = 1;
    condition.tideLevels[2] = -0.5;
    condition.tideNames[2] = "任意潮位";
    copyTideLabels();
    condition.activeCases[2][2] = 1;   // earthquake at the third tide level
    deriveActiveCases();
    condition.safetyFactors[6][1] = 500;   // allowable toe pressure under the earthquake
    const std::string page = buildInputConditionsPage({"BLKSNP00.PZK"});
    const auto lines = split(page);
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("00    任意潮位                                                  -0.500 (m)"));
    EXPECT_TRUE(has("$M1 震　度"));
    EXPECT_TRUE(has("00" + std::string(63, ' ') + "0.000"));
    // Two columns: no lead blanks.
    EXPECT_TRUE(has("00                                                     波圧時   地震時"));
    // "  %7.3f" per column after the label.
    EXPECT_TRUE(has("00    許容端趾圧(kN/m$U2$Z)                             " + std::string("    0.000") + "  500.000"));
    EXPECT_TRUE(has("$N1 寸法図"));
    EXPECT_TRUE(has("$1                  BLKSNP00.PZK"));

    // The figure's tide table has a column per tide level in use, tide 3 right of tide 1.
    FigureList fig;
    buildInputConditionsFigure(fig);
    const auto& l = fig.lines();
    const auto first = std::find(l.begin(), l.end(), "H.W.L.");
    const auto third = std::find(l.begin(), l.end(), "任意潮位");
    ASSERT_NE(first, l.end());
    ASSERT_NE(third, l.end());
    EXPECT_EQ(*(third - 1), "K 3825  155   50   50    0 2");
    EXPECT_EQ(*(first - 1), "K 3525  155   50   50    0 2");
}

TEST_F(SmallWall, PageAndFigureFilesByPageNumber) {
    test::ScratchFolder folder;
    PageNumberTable[1] = 1;
    platform::RecordingNotifier boxes;
    platform::NullProgress progress;
    platform::FixedClock clock{platform::makeTime(2026, 4, 3, 9, 5, 7)};
    installEngineServices(folder.path(), boxes, progress, clock);
    EXPECT_EQ(writeInputConditionsPageIn(folder.path()), 0);
    EXPECT_TRUE(boxes.shown.empty());
    const auto figure = folder.read("01SKJKN.PZA");
    ASSERT_GE(figure.size(), 2u);
    EXPECT_EQ(figure[0], "KENTO.PZK");
    EXPECT_EQ(folder.read("01SKJKN.PDT").front(), "入力条件");
    EXPECT_EQ(folder.read("01SKJKN.PDT").back(), "$E");
}

}  // namespace
}  // namespace engine
