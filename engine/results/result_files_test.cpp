// The result files VEXRES.DAT and VEXHSK.DAT and the deep-mixing export from records set
// by hand: every expected line below is written out from the file layouts and the values
// set here, not from the writers.
#include "engine/results/result_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/results/deep_mixing.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/stability_records.h"
#include "engine/water/wave_results.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResultFilesTest : public ::testing::Test {
protected:
    test::ScratchFolder folder;
    test::EngineContextScope scope{folder.path()};

    void SetUp() override {
        resetEngineData();
        condition.dataTitle = "防波堤 試算";
        condition.designStandard = 1;
        for (auto& tide : condition.activeCases)
            for (int& c : tide) c = 2;
        condition.tideLevels[0] = 1.8;
        condition.tideLevels[1] = 0.0;
        checkPointCount = 2;
        checkPoints[0].checkX = 1.0, checkPoints[0].checkLevel = 2.0;
        checkPoints[0].negativePressureX = 17.0, checkPoints[0].negativePressureLevel = 2.5;
        checkPoints[1].checkX = 0.5, checkPoints[1].checkLevel = -16.0;
        checkPoints[1].negativePressureX = 17.5, checkPoints[1].negativePressureLevel = -15.75;
        condition.safetyFactors[6][0] = 500.0;   // allowable toe pressure, waves
        condition.safetyFactors[6][1] = 600.0;
        condition.safetyFactors[7][0] = 1.2;     // eccentric inclined load, waves
        condition.safetyFactors[7][1] = 1.0;
        resetStabilityTables();
        resetH30Records();
        resetBearingRecords();
        for (auto& byTide : WavePressureResults)
            for (auto& byDirection : byTide) byDirection.clear();
    }
    static void activate(int tide, int j) { condition.activeCases[tide][j] = 1; }
};

TEST_F(ResultFilesTest, NoActiveCaseWritesTheHeaderAlone) {
    EXPECT_EQ(resultFileLines(), std::vector<std::string>{"   2,   0,   0,   0,\"防波堤 試算\""});
    RunStamp = {26, 4, 3, 9, 5, 7};
    const std::vector<std::string> hsk = eccentricLoadResultLines();
    ASSERT_EQ(hsk.size(), 2u);
    EXPECT_EQ(hsk[0], "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b',偏心方向,"
                      "V平均値,H平均値,腹付工SW,PH2,y,PV");
    EXPECT_EQ(hsk[1], "   0,   0,   1,  26,   4,   3,   9,   5,   7,\"防波堤 試算\"");
    condition.designStandard = 2;
    EXPECT_EQ(eccentricLoadResultLines()[1], "   1,   0,   1,  26,   4,   3,   9,   5,   7,\"防波堤 試算\"");
}

// A safety-factor wave-crest case with two ground sections of kinds 1 and 6: every line of
// the block.
TEST_F(ResultFilesTest, SafetyFactorCaseBlockLineByLine) {
    activate(0, 0);
    groundSectionCount = 2;
    groundSections[0].groundKind = 1;
    groundSections[1].groundKind = 6;
    wavePressureResult(0, 0, 0).formulaCode = 1;
    StabilityForces& r = stabilityCase(0);
    SafetyFactorResult& s = r.safety[1];
    s.slidingFactor = {1.433, 1.2, 0.9, 0, 0};
    s.requiredSliding = {1.2, 1.0, 1.0, 0, 0};
    s.slidingVerdict = {0, 0, 1, 0, 0};
    s.overturningFactor = {2.5625, 0, 1.75, 0, 0};
    s.requiredOverturning = {1.2, 1.0, 1.0, 0, 0};
    s.overturningVerdict = {0, 0, 0, 0, 0};
    s.slidingFactorNoAnchor = {1.111, 0, 0, 0, 0};
    s.overturningFactorNoAnchor = {2.222, 0, 0, 0, 0};
    r.checkPoints[1].anchorOn = {1, 1, 1, 1, 1};
    r.h30[1].eccentricity = 1.25;
    r.h30[1].eccLimit = 3.0;
    r.h30[1].eccVerdict = 2;
    condition.eccentricityLimitChoice[0] = 1;
    BearingResult& b = bearingCase(0);
    b.reaction.edgePressure1 = 412.345;
    b.reaction.edgePressure2 = 98.7;
    b.reaction.reactionWidth = 18.0;
    b.sections.resize(2);
    b.sections[0].layer1TopLevel = -20.0;
    b.sections[0].allowableBearing = 700.5;
    b.sections[0].layer1 = {26.5, 290.125, 120.0};
    b.sections[1].layer1TopLevel = -19.0;
    b.sections[1].allowableBearing = 1000.0;
    b.sections[1].layer1 = {24.0, 310.0, 130.0};
    b.sections[1].upperLayerFinite = 0;

    const std::vector<std::string> l = resultFileLines();
    const std::vector<std::string> expected = {
        "   2,   2,   0,   0,\"防波堤 試算\"",
        "   0,   0,   1,   1.800",
        "   1.000,   2.000",
        "   0.500, -16.000",
        // check point a: everything cleared (the 2018 record keeps its reset values)
        "   0.000,   0.000,   0,   0.000,   0.000,   0",
        "   0.000,   0.000,   0,   0.000,   0.000,   0",
        "   0.000,   1.000,   1,   0.000,   1.000,   1",
        // check point b: characteristic column, then sliding and overturning columns
        "   1.433,   1.200,   0,   2.563,   1.200,   0",
        "   1.200,   1.000,   0,   1.750,   1.000,   0",
        "   0.000,   1.000,   1,   0.000,   1.000,   1",
        "   0",
        "   0",
        "   0.000,   0.000,   0.000,   0.000,0",
        "   1.111,   1.200,   2.222,   1.200,1",
        "   0.000,   0.000,0,1",
        "   1.250,   3.000,2,1",
        " -16.000, 412.345,  98.700, 500.000,  18.000",
        "0, -20.000, 700.500, 290.125, 120.000,  26.500,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   "
        "0.000,   0.000,   0.000,   0.000,       0",
        "5, -19.000,1000.000, 310.000, 130.000,  24.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   "
        "0.000,   0.000,   0.000,   0.000,       0",
    };
    EXPECT_EQ(l, expected);
}

// The formula code of the case line by action, standard and switches; the trough case
// takes the negative-pressure point and the bottom line its level.
TEST_F(ResultFilesTest, FormulaCodesAndTroughPoints) {
    struct Case {
        int j, standard, fishingGoda, intensities, stored;
        const char* code;
    };
    const Case cases[] = {
        {0, 1, 0, 0, 0, "   0,"},   // Goda
        {1, 1, 0, 0, 1, "   1,"},   // Tanimoto-Kojima, trough
        {0, 1, 0, 1, 1, "   9,"},   // entered intensities
        {0, 2, 0, 0, 3, "   5,"},   // fishing-port formula 3 + 2
        {0, 2, 1, 0, 3, "   9,"},   // fishing-port Goda
        {2, 1, 0, 1, 0, "   0,"},   // earthquake, whatever the switches
        {4, 1, 0, 0, 2, "  12,"},   // tsunami formula 2 + 10
        {5, 1, 0, 1, 2, "   9,"},   // tsunami with entered intensities
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SetUp();
        activate(1, c.j);
        condition.designStandard = c.standard;
        waveConditions.fishingPortFormula = c.fishingGoda;
        pressureIntensities.intensitySwitch = c.intensities;
        const int d = c.j % 2;
        wavePressureResult(0, 1, d).formulaCode = c.stored;
        wavePressureResult(0, 1, d).fishingPortFormulaKind = c.stored;
        wavePressureResult(1, 1, d).tsunami.formula = c.stored;
        const std::vector<std::string> l = resultFileLines();
        ASSERT_GE(l.size(), 4u);
        EXPECT_EQ(l[1], "   1,   " + std::to_string(c.j) + "," + c.code + "   0.000");
        if (d == 1) {
            EXPECT_EQ(l[2], "  17.000,   2.500");
            EXPECT_EQ(l[3], "  17.500, -15.750");
        }
    }
}

// Under the 2007 method the no-anchor line carries the method's own results without
// anchors: sliding column of the sliding ratio, overturning column of the overturning one.
TEST_F(ResultFilesTest, PartialFactor2007NoAnchorLineTakesItsOwnResults) {
    condition.calculationMethod = 1;
    activate(0, 2);
    SafetyFactorResult& s = stabilityCase(caseIndex(0, 1, 0)).safety[0];
    s.slidingFactorNoAnchor = {9.0, 1.047, 8.0, 0, 0};
    s.requiredSliding = {1.2, 1.0, 7.0, 0, 0};
    s.overturningFactorNoAnchor = {9.0, 6.0, 1.52, 0, 0};
    s.requiredOverturning = {1.2, 5.0, 1.0, 0, 0};
    H30StabilityResult& h = stabilityCase(caseIndex(0, 1, 0)).h30[0];
    h.ratioSNoAnchor = 0.5;
    h.ratioONoAnchor = 0.6;
    const std::vector<std::string> l = resultFileLines();
    // header, case line, 2 points, 6 verdict lines, 2 flags, then the no-anchor lines
    ASSERT_GE(l.size(), 14u);
    EXPECT_EQ(l[1], "   0,   2,   0,   1.800");
    EXPECT_EQ(l[12], "   1.047,   1.000,   1.520,   1.000,0");
    // the 2018 method reads its own records
    condition.calculationMethod = 2;
    EXPECT_EQ(resultFileLines()[12], "   0.500,   1.000,   0.600,   1.000,0");
}

// VEXHSK.DAT rows of the three column sets.
TEST_F(ResultFilesTest, EccentricLoadRowsByMethod) {
    activate(0, 0);
    RunStamp = {26, 12, 1, 23, 59, 0};
    StabilityForces& r = stabilityCase(0);
    EccentricLoadCase& c = r.eccentricLoad;
    c.reaction.verticalForce = 3894.267;
    c.reaction.baseWidth = 18.0;
    c.reaction.reactionWidth = 15.5;
    c.reaction.eccentricity = 2.25;
    c.reaction.edgePressure1 = 412.345;
    c.reaction.edgePressure2 = 0.0;
    c.reaction.distributionKind = 4;
    c.edgeDistance = 5.16666;
    c.inclination = 0.418;
    c.load = 376.5;
    c.loadWidth = 10.333;
    c.horizontalLessPassive = 1630.474;
    EccentricLoad2007& e = r.eccentric2007;
    e.inclination = 0.401;
    e.designLoad = 390.25;
    e.designHorizontal = 1700.0;
    e.loadedWidth = 11.0;
    e.widthRule = 2;
    e.meanV = 3900.0;
    e.meanH = 1500.5;

    std::vector<std::string> l = eccentricLoadResultLines();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1], "   0,   1,   1,  26,  12,   1,  23,  59,   0,\"防波堤 試算\"");
    EXPECT_EQ(l[2], "0,0,0,1.800,3894.267,1630.474,18.000,15.500,5.1667,2.250,412.345,0.000,"
                    "1.200,0.000,0.000,0.000,45.000,0.418,376.500,1630.474,10.333,1,0.000,0.000,0,0.0,0.0,0.0");
    condition.calculationMethod = 1;
    l = eccentricLoadResultLines();
    EXPECT_EQ(l[2], "0,0,0,1.800,3894.267,1630.474,18.000,15.500,5.1667,2.250,412.345,0.000,"
                    "1.000,0.000,0.000,0.000,45.000,0.401,390.250,1700.000,11.000,2,3900.000,1500.500,0,0.0,0.0,0.0");
}

// With heading order 1 the rows run action by action, direction by direction, tide by tide.
TEST_F(ResultFilesTest, EccentricLoadRowsFollowTheHeadingOrder) {
    for (int t : {0, 1})
        for (int j : {0, 1, 2}) activate(t, j);
    condition.headingOrder = 1;
    const auto rowKeys = [] {
        std::vector<std::string> keys;
        const std::vector<std::string> l = eccentricLoadResultLines();
        for (std::size_t k = 2; k < l.size(); ++k) keys.push_back(l[k].substr(0, 4));
        return keys;
    };
    EXPECT_EQ(rowKeys(), (std::vector<std::string>{"0,0,", "1,0,", "0,1,", "1,1,", "0,2,", "1,2,"}));
    condition.headingOrder = 2;   // action, tide, direction
    EXPECT_EQ(rowKeys(), (std::vector<std::string>{"0,0,", "0,1,", "1,0,", "1,1,", "0,2,", "1,2,"}));
    condition.headingOrder = 0;
    EXPECT_EQ(rowKeys(), (std::vector<std::string>{"0,0,", "0,1,", "0,2,", "1,0,", "1,1,", "1,2,"}));
    // and VEXRES.DAT keeps the tide-major order whatever the heading order
    condition.headingOrder = 1;
    std::vector<std::string> caseLines;
    for (const std::string& l : resultFileLines())
        if (l.size() == 23 && l[4] == ',' && l[9] == ',' && l[14] == ',') caseLines.push_back(l.substr(0, 10));
    EXPECT_EQ(caseLines, (std::vector<std::string>{"   0,   0,", "   0,   1,", "   0,   2,", "   1,   0,",
                                                   "   1,   1,", "   1,   2,"}));
}

// The deep-mixing export: only the wave crest of tide level 0 active, no ground section.
TEST_F(ResultFilesTest, DeepMixingExportOfOneWaveCase) {
    activate(0, 0);
    activate(0, 4);   // tsunami cases never appear
    CheckPointForces& f = stabilityCase(0).checkPoints[1];
    f.waveH[0] = 1630.474, f.waveHMoment[0] = 13043.792;   // arm 8.0
    f.uplift[0] = -542.583, f.upliftMoment[0] = -6510.996;  // arm 12.0
    BottomReaction& r = bearingCase(0).reaction;
    r.reactionWidth = 15.5, r.inclinationDeg = 22.7, r.edgePressure1 = 412.345;
    std::vector<std::string> expected = {"#1", "1,0,0,1630.4740,8.0000", "4,0,0,0.0000,0.0000",
                                         "2,0,0,542.5830,12.0000",
                                         "0.5000,-16.0000,15.5000,22.7000,412.3450,0.0000"};
    for (int k = 0; k < 15; ++k) expected.push_back("0.0000,0.0000,0.0000,0.0000,0.0000,0.0000");
    EXPECT_EQ(deepMixingLines(), expected);

    // An earthquake case from the harbour inside: the dynamic pressure line, the
    // negative-pressure point and γa' of section A.
    activate(1, 3);
    groundSectionCount = 1;
    groundSections[0].foundationUnitWeights[1] = 10.0;
    CheckPointForces& q = stabilityCase(caseIndex(1, 1, 1)).checkPoints[1];
    q.dynamicPressure[0] = 200.0, q.dynamicPressureMoment[0] = 1500.0;
    const std::vector<std::string> l = deepMixingLines();
    ASSERT_EQ(l.size(), 21u);
    EXPECT_EQ(l[4], "3,1,3,200.0000,7.5000");
    EXPECT_EQ(l[5], "0.5000,-16.0000,15.5000,22.7000,412.3450,10.0000");
    EXPECT_EQ(l[12], "17.5000,-15.7500,0.0000,0.0000,0.0000,10.0000");   // tide 1, case 3
}

TEST_F(ResultFilesTest, DeepMixingExportGoesBesideTheDataFile) {
    activate(0, 0);
    folder.write("DT_PATH", {(folder.path() / "データ").string()});
    EXPECT_EQ(writeDeepMixingExport(), 0);
    const std::vector<std::string> lines = folder.read("データ.SIN");
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "#1");
    EXPECT_TRUE(scope.notifier.shown.empty());
}

// A .SIN that cannot be created, or no DT_PATH: the box, then status -1.
TEST_F(ResultFilesTest, DeepMixingExportFailures) {
    EXPECT_THROW(writeDeepMixingExport(), EngineExit);
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    EXPECT_EQ(scope.notifier.shown[0].caption, "error");
    EXPECT_EQ(scope.notifier.shown[0].text, "データパスファイル[DT_PATH]がオープンできません。");

    const std::string stem = (folder.path() / "sub").string();
    fs::create_directories(stem + ".SIN");
    folder.write("DT_PATH", {stem});
    EXPECT_THROW(writeDeepMixingExport(), EngineExit);
    ASSERT_EQ(scope.notifier.shown.size(), 2u);
    EXPECT_EQ(scope.notifier.shown[1].text,
              "深層混合システム用ファイル[" + stem + ".SIN]がオープンできません。\n同じ名前のフォルダがあります。");
    EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"});
}

// A result file that cannot be created is told in a box naming it; the run goes on.
TEST_F(ResultFilesTest, ResultFileThatCannotBeCreatedIsTold) {
    fs::create_directories(folder.path() / "VEXRES.DAT");
    fs::create_directories(folder.path() / "VEXHSK.DAT");
    EXPECT_EQ(writeResultFile(), 0);
    EXPECT_EQ(writeEccentricLoadResults(), 0);
    // The first is told at once, the second waits for the run's closing list.
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    EXPECT_EQ(scope.notifier.shown[0].caption, "error");
    EXPECT_EQ(scope.notifier.shown[0].text, "計算結果ファイル (VEXRES.DAT) が作成できません。\n同じ名前のフォルダがあります。");
    EXPECT_EQ(outputsNotWritten(), (std::vector<std::string>{"VEXRES.DAT", "VEXHSK.DAT"}));
}

}  // namespace
}  // namespace engine
