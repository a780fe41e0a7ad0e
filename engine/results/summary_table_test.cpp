// The result summary table page from records set by hand; expected lines written out from
// the page's layout and the values set here.
#include "engine/results/summary_table.h"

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

namespace engine {
namespace {

class SummaryTableTest : public ::testing::Test {
protected:
    test::ScratchFolder folder;
    test::EngineContextScope scope{folder.path()};

    void SetUp() override {
        resetEngineData();
        readPageNumberTable();
        RunStamp = {26, 4, 3, 9, 5, 7};
        condition.frictionDigits = 2;
        for (auto& tide : condition.activeCases)
            for (int& c : tide) c = 2;
        condition.tideInUse[0] = 1, condition.tideInUse[1] = 2, condition.tideInUse[2] = 2, condition.tideInUse[3] = 2;
        TideLabel = {"H.W.L.", "", "", ""};
        condition.tideLevels[0] = 1.8;
        condition.caseTitles[0][0] = "波圧時", condition.caseTitles[0][6] = "波の山";
        condition.caseTitles[1][0] = "地震時", condition.caseTitles[1][7] = "港内側";
        condition.caseTitles[2][0] = "津波時", condition.caseTitles[2][6] = "押し波";
        condition.safetyFactors[0][0] = 1.2, condition.safetyFactors[1][0] = 1.2;
        condition.safetyFactors[0][1] = 1.0, condition.safetyFactors[1][1] = 1.1;
        condition.designSeismicCoefficient = 0.12;
        checkPointCount = 1;
        checkPoints[0].checkLevel = -16.0;
        resetStabilityTables();
        resetH30Records();
        resetBearingRecords();
        WavePressureResults[0][0].clear();
    }
};

TEST_F(SummaryTableTest, NoActiveCase) {
    EXPECT_EQ(summaryTableLines(2), (std::vector<std::string>{"結果一覧(表形式:H30部分係数法)", pageStampLine(),
                                                              "$N0 結果一覧表(表形式:H30部分係数法)", "$E"}));
}

// A safety-factor wave-crest case with a computed wave length, no ground section.
TEST_F(SummaryTableTest, WaveCaseLineByLine) {
    condition.activeCases[0][0] = 1;
    WavePressureResult& w = wavePressureResult(0, 0, 0);
    w.designWaveHeight = 10.8, w.waveLength = 141.359;
    waveConditions.perTide[0].period = 11.0;
    waveConditions.perTide[0].incidentAngle = 15.0;
    CheckPointForces& f = stabilityCase(0).checkPoints[0];
    f.waveH[0] = 1630.474, f.uplift[0] = -542.583, f.weight[0] = 7330.399, f.buoyancy[0] = -2893.549;
    f.waveHMoment[0] = 13043.792;
    f.sumV[0] = 3894.267, f.sumH[0] = 1630.474, f.sumVMoment[0] = 40000.0, f.sumHMoment[0] = 20000.0;
    f.passiveResistance[0] = 12.5;   // not shown on this page
    SafetyFactorResult& s = stabilityCase(0).safety[0];
    s.frictionDesign[0] = 0.6, s.slidingFactor[0] = 1.433, s.overturningFactor[0] = 2.0;
    BottomReaction& r = bearingCase(0).reaction;
    r.edgePressure1 = 412.345, r.eccentricity = 2.25, r.edgePressure2 = 98.7;
    r.resultantPosition = 6.75, r.reactionWidth = 18.0, r.inclinationDeg = 22.75;

    const std::vector<std::string> expected = {
        "結果一覧(表形式:安全率法)", pageStampLine(), "$N0 結果一覧表(表形式:安全率法)",
        "$1  VEX_KE00.PFM", "01  潮  位", "02    H.W.L.   +1.800 (m)",
        "11  波浪条件", "12    H$SD$Z  =  10.800 (m)", "13    T   =  11.000 (s)", "14    L   = 141.359 (m)",
        "15    β  =  15.000 (度)",
        "$0  VEX_KE01.PFM", "00  検討潮位：H.W.L.  波圧時－波の山",
        "01  波力水平", "02  波力鉛直", "03  揚圧力", "04  壁体重量", "05  浮力", "06  他外力", "07  他外力",
        "16  (鉛直)", "17  (水平)", "18  安全率",
        "21  P$SH$Z", "22  P$SV$Z", "23  P$SU$Z", "24  W", "25  P$SB$Z", "26  PK", "27  PKH",
        "31  kN/m", "32  kN/m", "33  kN/m", "34  kN/m", "35  kN/m", "36  kN/m", "37  kN/m",
        "41  kN・m/m", "42  kN・m/m", "43  kN・m/m", "44  kN・m/m", "45  kN・m/m", "46  kN・m/m", "47  kN・m/m",
        "48    1.200", "49    1.200",
        "$0  VEX_KE02.PFM", "00  -16.000 m 面  ",
        "01    1630.474", "02       0.000", "03    -542.583", "04    7330.399", "05   -2893.549", "06       0.000",
        "07       0.000",
        "11   13043.792", "12       0.000", "13       0.000", "14       0.000", "15       0.000", "16       0.000",
        "17       0.000",
        "$0  VEX_KE03.PFM", "01  ΣV=3894.267  ΣH=1630.474  ΣMV=40000.000  ΣMH=20000.000  μ=0.60", "02    1.433",
        "03    2.000",
        "$0  6行.PFM", "01   壁体底面反力", "02      P1 = 412.345 (kN/m$U2$Z)    偏心量 e = 2.250 (m)",
        "03      P2 =  98.700 (kN/m$U2$Z)           x = 6.750 (m)",
        "04       b =  18.000 (m)               θ=  22.8 (度)",
        "$E",
    };
    EXPECT_EQ(summaryTableLines(0), expected);
}

// An earthquake case: six source lines beginning with the dynamic water pressure, the
// seismic coefficient; an entered wave length drops the period line; a tsunami case of
// code 1 numbers its values from 12.
TEST_F(SummaryTableTest, EarthquakeAndTsunamiCases) {
    condition.activeCases[0][3] = 1;
    CheckPointForces& f = stabilityCase(3).checkPoints[0];
    f.dynamicPressure[0] = 55.5, f.inertiaH[0] = 151.872, f.otherH[0] = 7.0, f.otherHMoment[0] = 14.0;
    std::vector<std::string> l = summaryTableLines(0);
    const auto at = [&](const std::string& s) { return std::find(l.begin(), l.end(), s) - l.begin(); };
    ASSERT_LT(at("11  設計震度"), static_cast<long>(l.size()));
    EXPECT_EQ(l[static_cast<std::size_t>(at("11  設計震度")) + 1], "12" + std::string(12, ' ') + "0.120 ");
    const auto head = static_cast<std::size_t>(at("01  動水圧"));
    EXPECT_EQ(std::vector<std::string>(l.begin() + static_cast<long>(head), l.begin() + static_cast<long>(head) + 9),
              (std::vector<std::string>{"01  動水圧", "02  壁体重量", "03  地震力", "04  浮力", "05  他外力", "06  他外力",
                                        "15  (鉛直)", "16  (水平)", "18  安全率"}));
    EXPECT_EQ(l[head + 9 + 6 + 6 + 6], "48    1.000");
    EXPECT_EQ(l[head + 9 + 6 + 6 + 6 + 1], "49    1.100");
    const auto forces = static_cast<std::size_t>(at("00  -16.000 m 面  ")) + 1;
    EXPECT_EQ(l[forces], "01      55.500");
    EXPECT_EQ(l[forces + 2], "03     151.872");
    EXPECT_EQ(l[forces + 5], "06       7.000");
    EXPECT_EQ(l[forces + 6], "11       0.000");
    EXPECT_EQ(l[forces + 11], "16      14.000");
    EXPECT_EQ(l[forces + 12], "$0  VEX_KE03.PFM");

    SetUp();
    condition.activeCases[0][4] = 1;
    tsunamiConditions.sets[0][0].tsunamiFormula = 1;
    tsunamiConditions.sets[0][0].tsunamiAmplitude = 3.5;
    tsunamiConditions.sets[0][0].etaRear = 1.25;
    l = summaryTableLines(0);
    const auto t = static_cast<std::size_t>(at("11  津波諸元 (修正谷本式)"));
    EXPECT_EQ(l[t + 1], "12    ai  =   3.500 (m)");
    EXPECT_EQ(l[t + 2], "13    ηr =   1.250 (m)");
    EXPECT_EQ(l[t + 3], "$0  VEX_KE01.PFM");

    SetUp();
    condition.activeCases[0][0] = 1;
    waveConditions.perTide[0].waveLengthMode = 1;
    l = summaryTableLines(0);
    const auto wv = static_cast<std::size_t>(at("11  波浪条件"));
    EXPECT_EQ(l[wv + 2].substr(0, 8), "13    L ");
    EXPECT_EQ(l[wv + 3].substr(0, 8), "14    β");
    EXPECT_EQ(l[wv + 4], "$0  VEX_KE01.PFM");
}

// A 2007 earthquake case: the γa sums line; the bearing forms of two sections.
TEST_F(SummaryTableTest, PartialFactorSumsAndBearingForms) {
    condition.calculationMethod = 1;
    condition.activeCases[0][3] = 1;
    pressureIntensities.intensitySwitch = 1;
    CheckPointForces& f = stabilityCase(3).checkPoints[0];
    f.sumV = {1, 100.0, 2, 0, 0};
    f.slidingAction = {3, 40.0, 4, 0, 0};
    f.sumVMoment = {5, 6, 900.0, 0, 0};
    f.overturningAction = {7, 8, 300.0, 0, 0};
    stabilityCase(3).safety[0].frictionDesign = {0, 0.55, 0, 0, 0};
    stabilityCase(3).safety[0].structureFactor = {1, 1, 1, 1, 1};
    groundSectionCount = 2;
    groundSections[0].groundKind = 2;
    groundSections[1].groundKind = 6;
    BearingResult& b = bearingCase(3);
    b.sections.resize(2);
    b.sections[0].layer1TopLevel = -20.0, b.sections[0].layer2TopLevel = -24.0;
    b.sections[0].layer1 = {26.5, 290.125, 120.0};
    b.sections[0].layer2 = {30.0, 250.0, 100.0};
    b.sections[0].upperAllowableBearing = 700.5, b.sections[0].allowableBearing = 260.0;
    b.sections[1].layer1TopLevel = -19.0, b.sections[1].allowableBearing = 1000.0;
    b.sections[1].upperLayerFinite = 1;
    b.sections[1].finite.equivalentWidth1 = 5.0, b.sections[1].finite.equivalentWidth2 = 6.5;
    b.sections[1].finite.equivalentPressure = 333.333;
    const std::vector<std::string> l = summaryTableLines(1);
    const auto at = [&](const std::string& s) { return std::find(l.begin(), l.end(), s) - l.begin(); };
    EXPECT_LT(at("01  ΣV=100.000 γaΣH=40.000 ΣMV=900.000 γaΣMH=300.000 fd=0.55"), static_cast<long>(l.size()));
    const auto bearing = static_cast<std::size_t>(at("00   地盤支持力"));
    ASSERT_LT(bearing, l.size());
    const std::vector<std::string> expected = {
        "00   地盤支持力",
        "$0  1行.PFM", "00     A断面",
        "$0  4行.PFM", "00     砂質土面(-20.000m)", "01       b' =  26.500 (m)",
        "02       P1'= 290.125 (kN/m$U2$Z)   P2'= 120.000(kN/m$U2$Z)", "03       qa = 700.500 (kN/m$U2$Z)",
        "$0  4行.PFM", "00     粘性土面(-24.000m)", "01       b' =  30.000 (m)",
        "02       P1'= 250.000 (kN/m$U2$Z)   P2'= 100.000(kN/m$U2$Z)", "03       qa = 260.000 (kN/m$U2$Z)",
        "$0  1行.PFM",
        "$0  1行.PFM", "00     B断面",
        "$0  4行.PFM", "00     岩盤面(-19.000m)", "01       L1 =   5.000 (m)       L2 =    6.500 (m)",
        "02       q$SG$Z = 333.333 (kN/m$U2$Z)", "03       qa =1000.000 (kN/m$U2$Z)",
        "$0  1行.PFM",
        "$E",
    };
    EXPECT_EQ(std::vector<std::string>(l.begin() + static_cast<long>(bearing), l.end()), expected);
}

}  // namespace
}  // namespace engine
