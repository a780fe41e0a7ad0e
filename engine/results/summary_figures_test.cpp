// The result summary figures from records set by hand: the page lines, the head of a
// figure, the tide and condition blocks, the rows of a check point, the sums texts of the
// three methods and the bearing rows. Expected texts are written out from the page's
// layout and the values set here.
#include "engine/results/summary_figures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/page_file.h"
#include "engine/core/run_setup.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/stability_records.h"
#include "engine/water/wave_results.h"
#include "figure_geometry/clashes/label_clashes.h"
#include "viewer/figure.h"

namespace engine {
namespace {

class SummaryFiguresTest : public ::testing::Test {
protected:
    test::ScratchFolder folder;
    test::EngineContextScope scope{folder.path()};

    void SetUp() override {
        resetEngineData();
        readPageNumberTable();
        RunStamp = {26, 4, 3, 9, 5, 7};
        condition.dataTitle = "試算";
        condition.frictionDigits = 2;
        for (auto& tide : condition.activeCases)
            for (int& c : tide) c = 2;
        condition.tideInUse[0] = 1, condition.tideInUse[1] = 1, condition.tideInUse[2] = 2, condition.tideInUse[3] = 2;
        TideLabel = {"H.W.L.", "L.W.L.", "", ""};
        condition.tideLevels[0] = 1.8;
        condition.tideLevels[1] = 0.0;
        for (int a = 0; a < 3; ++a) {
            condition.caseTitles[a][0] = a == 0 ? "波圧時" : a == 1 ? "地震時" : "津波時";
            condition.caseTitles[a][1] = a == 0 ? "変動波浪時" : "レベル1地震時";
            condition.caseTitles[a][6] = a == 0 ? "波の山" : "港外側";
            condition.caseTitles[a][7] = a == 0 ? "波の谷" : "港内側";
        }
        condition.safetyFactors[0][0] = 1.2;
        condition.safetyFactors[1][0] = 1.2;
        checkPointCount = 1;
        checkPoints[0].checkLevel = -16.0;
        resetStabilityTables();
        resetH30Records();
        resetBearingRecords();
        for (auto& byDirection : WavePressureResults[0]) byDirection.clear();
    }
    static std::vector<std::string> textsOf(const std::vector<std::string>& fig) {
        std::vector<std::string> out;
        for (std::size_t k = 0; k + 1 < fig.size(); ++k)
            if (fig[k].rfind("K ", 0) == 0) out.push_back(fig[k] + " | " + fig[k + 1]);
        return out;
    }
    static bool has(const std::vector<std::string>& lines, const std::string& l) {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    }
};

TEST_F(SummaryFiguresTest, NoActiveCase) {
    const SummaryFigurePages p = summaryFigureLines(1);
    EXPECT_EQ(p.page, (std::vector<std::string>{"結果一覧(H19部分係数法)", pageStampLine(), "$N0 結果一覧表(H19部分係数法)", "$E"}));
    EXPECT_TRUE(p.figures.empty());
}

// A safety-factor wave-crest case at H.W.L. with one check point carrying an anchor and a
// passive resistance, one sandy ground section.
TEST_F(SummaryFiguresTest, SafetyFactorWaveCase) {
    condition.activeCases[0][0] = 1;
    condition.activeCases[1][2] = 1;
    WavePressureResult& w = wavePressureResult(0, 0, 0);
    w.designWaveHeight = 10.8, w.waveLength = 141.359;
    waveConditions.perTide[0].period = 11.0;
    waveConditions.perTide[0].incidentAngle = 0.0;
    CheckPointForces& f = stabilityCase(0).checkPoints[0];
    f.waveH[0] = 1630.474, f.waveHMoment[0] = 13043.792, f.weight[0] = 7330.399, f.uplift[0] = -542.583;
    f.sumV[0] = 3894.267, f.sumH[0] = 1630.474, f.sumVMoment[0] = 40000.0, f.sumHMoment[0] = 20000.0;
    f.anchorOn[0] = 1, f.anchorV[0] = 100.0, f.anchorH[0] = 50.0, f.anchorVMoment[0] = 900.0, f.anchorHMoment[0] = 25.0;
    f.passiveResistance[0] = 12.5;
    SafetyFactorResult& s = stabilityCase(0).safety[0];
    s.frictionDesign[0] = 0.6, s.slidingFactor[0] = 1.433, s.overturningFactor[0] = 2.0;
    groundSectionCount = 1;
    groundSections[0].groundKind = 1;
    BearingResult& b = bearingCase(0);
    b.reaction.edgePressure1 = 412.345, b.reaction.eccentricity = 2.25, b.reaction.edgePressure2 = 98.7;
    b.reaction.resultantPosition = 6.75, b.reaction.reactionWidth = 18.0, b.reaction.inclinationDeg = 22.75;
    b.sections.resize(1);
    b.sections[0].layer1TopLevel = -20.0, b.sections[0].allowableBearing = 700.5;
    b.sections[0].layer1 = {26.5, 290.125, 120.0};

    const SummaryFigurePages p = summaryFigureLines(0);
    // heading order 0: the wave crest of tide 0, then the earthquake case of tide 1 (case 8)
    EXPECT_EQ(p.page, (std::vector<std::string>{"結果一覧(安全率法)", pageStampLine(), "$N0 結果一覧表(安全率法)",
                                                "$1                  KEKKA00.PZK", "$1                  KEKKA80.PZK",
                                                "$E"}));
    ASSERT_GE(p.figures.size(), 3u);
    EXPECT_EQ(p.figures[0], "KEKKA00.PZK");
    EXPECT_EQ(p.figures[1], "46  65");
    EXPECT_EQ(p.figures[2], "L    0  760    0 1235  0  1");
    EXPECT_EQ(p.figures[11], "L 3555  760 3555 1235  0  1");
    EXPECT_EQ(p.figures[12], "L 3837 1045 3837 1235  0  1");
    EXPECT_EQ(p.figures[13], "L    0  760 4119  760  0  1");
    const auto first = std::find(p.figures.begin(), p.figures.end(), "$E");
    const std::vector<std::string> fig(p.figures.begin(), first + 1);
    const std::vector<std::string> t = textsOf(fig);
    // head: 5 rows x 11 cells
    EXPECT_EQ(t[0], "K   10  850   75   75    0  2 |  波力水平 ");
    EXPECT_EQ(t[9], "K 3565  850   75   75    0  2 | ");
    EXPECT_EQ(t[11 + 7], "K 2775  945   75   75    0  2 |   (鉛直)  ");
    EXPECT_EQ(t[33 + 9], "K 3565 1135   75   75    0  2 |  滑 動 ");
    EXPECT_EQ(t[44 + 10], "K 3847 1230   75   75    0  2 |   1.200");
    // tide block: names right-aligned in 8 bytes
    EXPECT_EQ(t[55], "K   10   90   75   75    0  2 |  潮  位");
    EXPECT_EQ(t[56], "K   10  185   75   75    0  2 |      H.W.L.   +1.800 (m)");
    EXPECT_EQ(t[57], "K   10  280   75   75    0  2 |      L.W.L.   +0.000 (m)");
    // wave conditions with the period (wave length computed)
    EXPECT_EQ(t[58], "K 1210   90   75   75    0  2 |  波浪条件");
    EXPECT_EQ(t[59], "K 1210  185   75   75    0  2 |     Ｈ\\DD =  10.800 (m)");
    EXPECT_EQ(t[60], "K 1210  280   75   75    0  2 |     Ｔ  =  11.000 (s)");
    EXPECT_EQ(t[61], "K 1210  375   75   75    0  2 |     Ｌ  = 141.359 (m)");
    EXPECT_EQ(t[62], "K 1210  470   75   75    0  2 |     β  =   0.000 (ﾟ)");
    EXPECT_EQ(t[63], "K   10  723   75   75    0  2 |  検討潮位：H.W.L.  波圧時－波の山");
    EXPECT_EQ(t[64], "K 3725  945   75   75    0  2 | 安全率");
    // check point: title at Y = 1235 + 190, forces at 1520, moments at 1615, sums at 1710
    EXPECT_EQ(t[65], "K   10 1420   75   75    0  2 |  -16.000 m 面  ");
    EXPECT_EQ(t[66], "K   10 1515   75   75    0  2 |   1630.474");
    EXPECT_EQ(t[69], "K 1195 1515   75   75    0  2 |   7330.399");
    EXPECT_EQ(t[68], "K  800 1515   75   75    0  2 |   -542.583");
    EXPECT_EQ(t[75], "K 3565 1515   75   75    0  2 |        ");
    EXPECT_EQ(t[77], "K   10 1610   75   75    0  2 |  13043.792");
    // sums with the anchor (direction 0: horizontal parts added) and the passive part
    EXPECT_EQ(t[88], "K   10 1705   75   75    0  2 |  ΣV=3994.267  ΣH=1680.474  ΣMV=40900.000  ΣMH=20025.000  μ=0.60"
                     "  R=12.500  Rm=0.000");
    EXPECT_EQ(t[89], "K 3565 1705   75   75    0  2 |   1.433");
    EXPECT_EQ(t[90], "K 3847 1705   75   75    0  2 |   2.000");
    EXPECT_TRUE(has(fig, "L 3555 1710 3555 1615  0  1"));
    EXPECT_TRUE(has(fig, "L    0  760    0 1710  0  1"));
    EXPECT_TRUE(has(fig, "L 4119  760 4119 1710  0  1"));
    // bottom reaction below the table, then the bearing of the one section (no letter line)
    EXPECT_EQ(t[91], "K   10 1895   75   75    0  2 |   壁体底面反力");
    EXPECT_EQ(t[92], "K   10 1990   75   75    0  2 |     P1 = 412.345 (kN/m\\U2)    偏心量 e = 2.250 (m)");
    EXPECT_EQ(t[93], "K   10 2085   75   75    0  2 |     P2 =  98.700 (kN/m\\U2)           x = 6.750 (m)");
    EXPECT_EQ(t[94], "K   10 2180   75   75    0  2 |      b =  18.000 (m)               θ=  22.8 (度)");
    EXPECT_EQ(t[95], "K   10 2370   75   75    0  2 |   地盤支持力");
    EXPECT_EQ(t[96], "K   10 2465   75   75    0  2 |    砂質土面(-20.000m)");
    EXPECT_EQ(t[97], "K   10 2560   75   75    0  2 |      b' =  26.500 (m)");
    EXPECT_EQ(t[98], "K   10 2655   75   75    0  2 |     P1' = 290.125 (kN/m\\U2)   P2' = 120.000(kN/m\\U2)");
    EXPECT_EQ(t[99], "K   10 2750   75   75    0  2 |      qa = 700.500 (kN/m\\U2)");
    EXPECT_EQ(t.size(), 100u);

    // the earthquake figure: the seismic coefficient, the required values of the action
    const std::vector<std::string> quake(first + 1, p.figures.end());
    const std::vector<std::string> q = textsOf(quake);
    EXPECT_EQ(quake[0], "KEKKA80.PZK");
    EXPECT_EQ(q[58], "K 1210   90   75   75    0  2 |  設計震度");
    EXPECT_EQ(q[60], "K   10  723   75   75    0  2 |  検討潮位：L.W.L.  地震時－港外側");
}

// The sums texts of the partial-factor methods: the 2007 γa form for an earthquake case
// and the plain form for a wave case with structure factors 1; the 2018 friction.
TEST_F(SummaryFiguresTest, PartialFactorSums) {
    condition.activeCases[0][0] = 1;
    condition.activeCases[0][2] = 1;
    pressureIntensities.intensitySwitch = 1;   // no condition block
    for (int c : {0, 2}) {
        CheckPointForces& f = stabilityCase(c).checkPoints[0];
        f.sumV = {1, 100.0, 2, 0, 0};
        f.slidingAction = {3, 40.0, 4, 0, 0};
        f.sumVMoment = {5, 6, 900.0, 0, 0};
        f.overturningAction = {7, 8, 300.0, 0, 0};
        SafetyFactorResult& s = stabilityCase(c).safety[0];
        s.frictionDesign = {0, 0.55, 0, 0, 0};
        s.structureFactor = {1, 1.0, 1.0, 1, 1};
        s.slidingFactor = {0, 1.375, 0, 0, 0};
        s.overturningFactor = {0, 0, 3.0, 0, 0};
    }
    SummaryFigurePages p = summaryFigureLines(1);
    std::vector<std::string> t = textsOf(p.figures);
    const auto sums = [](const std::vector<std::string>& texts, int nth) {
        int seen = 0;
        for (const std::string& s : texts)
            if (s.find("ΣV=") != std::string::npos && seen++ == nth) return s.substr(s.find(" | ") + 3);
        return std::string();
    };
    EXPECT_EQ(sums(t, 0), " ΣV=100.000  ΣH=40.000  ΣMV=900.000  ΣMH=300.000  fd=0.55");
    EXPECT_EQ(sums(t, 1), " ΣV=100.000 γaΣH=40.000 ΣMV=900.000 γaΣMH=300.000  fd=0.55");
    EXPECT_TRUE(has(t, "K 3565 1705   75   75    0  2 |   1.375"));
    EXPECT_TRUE(has(t, "K 3650  945   75   75    0  2 | 耐力作用比"));
    for (const std::string& s : t) EXPECT_EQ(s.find("波浪条件"), std::string::npos);

    stabilityCase(0).h30[0].friction = 0.6;
    stabilityCase(0).h30[0].ratioS = 0.812;
    condition.frictionDigits = 3;
    CheckRatioLabel = "作用耐力比";
    p = summaryFigureLines(2);
    t = textsOf(p.figures);
    EXPECT_EQ(sums(t, 0), " ΣV=1.000  ΣH=0.000  ΣMV=5.000  ΣMH=0.000  f=0.600");
    EXPECT_TRUE(has(t, "K 3565 1705   75   75    0  2 |   0.812"));
    EXPECT_TRUE(has(t, "K 3650  945   75   75    0  2 | 作用耐力比"));
    EXPECT_TRUE(has(t, "K 3612 1040   75   75    0  2 | m･Sd/Rd≦1.0"));
    EXPECT_EQ(p.page[3], "$1                  KEKKA02.PZK");
}

// Values wider than their columns (as in KEKKA00 of a 30 m wide, 24.5 m high caisson on a
// berm under waves of 9.7 m: "-129923.976" in the buoyancy column, and a ratio of
// "1776060.000"): each stays whole in its cell, set narrower, so that no line of the table
// and no other cell's text stands over it. The figure is 6500 units high: drawn at 246.4 mm,
// 26.380 units a millimetre, a line's half pen of 0.13 mm is 1.715 units; a cell's text ends
// 1 unit before that.
TEST_F(SummaryFiguresTest, AValueWiderThanItsColumnIsSetNarrowerInItsCell) {
    condition.activeCases[0][0] = 1;
    pressureIntensities.intensitySwitch = 1;
    CheckPointForces& f = stabilityCase(0).checkPoints[0];
    f.buoyancyMoment[0] = -129923.976, f.inertiaHMoment[0] = 33690.603;
    f.sumVMoment[0] = 1776060.0;
    SafetyFactorResult& s = stabilityCase(0).safety[0];
    s.slidingFactor[0] = 3899.117, s.overturningFactor[0] = 1776060.0;
    const SummaryFigurePages p = summaryFigureLines(0);
    const std::vector<std::string> t = textsOf(p.figures);
    // Column 4 runs from 1580 to 1975: 11 bytes from 1590 to 1972.29 at floor(2 x 382.29 / 11)
    // = 69; the ratio columns from 3565 to 3834.29 (8 bytes: 67) and from 3847 to 4116.29 (11
    // bytes: 48). The neighbour keeps its size.
    EXPECT_TRUE(has(t, "K 1590 1610   69   75    0  2 | -129923.976"));
    EXPECT_TRUE(has(t, "K 1985 1610   75   75    0  2 |  33690.603"));
    EXPECT_TRUE(has(t, "K 3565 1705   67   75    0  2 | 3899.117"));
    EXPECT_TRUE(has(t, "K 3847 1705   48   75    0  2 | 1776060.000"));
    const std::vector<viewer::Figure> figures = viewer::parseFigures(p.figures, "25KEKA.PZA");
    ASSERT_EQ(figures.size(), 1u);
    const viewer::Figure& fig = figures[0];
    for (const auto& c : figure_geometry::labelClashes(fig.records, [](std::size_t, std::size_t) { return false; },
                                                       1 / figure_geometry::figureMmPerUnit(4119, 6500)))
        ADD_FAILURE() << std::get<viewer::TextRecord>(fig.records[c.label]).text << " meets " << c.what;
}

// The page and the figure list are written into the program folder under the page number
// of entry 25.
TEST_F(SummaryFiguresTest, WritesPageAndFigureList) {
    condition.activeCases[0][0] = 1;
    EXPECT_EQ(writeResultSummary(0), 0);
    const std::string page = pageFileName(kPageSummaryFigure, "KEKA");
    const std::vector<std::string> lines = folder.read(page);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "$1                  KEKKA00.PZK");
    EXPECT_EQ(folder.read(pageFileName(kPageSummaryFigure, "KEKA", ".PZA")).front(), "KEKKA00.PZK");
    EXPECT_TRUE(scope.notifier.shown.empty());
}

}  // namespace
}  // namespace engine
