// The back-fill step on the run state: which kinds give a result in which cases, the
// records of the blocks, coefficient and fishing-port kinds with their checks, the table of
// trials, the trial wedge without a positive resistance and the stop on a back fill without
// height. The numbers are worked by hand in the comments.
#include "engine/earth/backfill_step.h"

#include <gtest/gtest.h>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"

namespace engine {
namespace {

class BackFillStepTest : public ::testing::Test {
protected:
    test::ScratchFolder folder;
    // Tide 0 at -10.0 m with all six cases active; check points at -5.0 m, mu 0.6; the
    // forces of every case: sum V 500, sum H 200, sum MV 3000, sum MH 1000.
    void setUp(int points) {
        condition.RoundingRuleSwitch = 1;
        RoundingWideningSwitch = 0;
        condition.designStandard = 1;
        condition.calculationMethod = 0;
        condition.tideLevels[0] = -10.0;
        for (int j = 0; j < 6; ++j) condition.activeCases[0][j] = 1;
        for (int a = 0; a < kActionCount; ++a) {
            condition.safetyFactors[8][a] = 1.2;
            condition.safetyFactors[9][a] = 1.2;
        }
        checkPointCount = points;
        for (int k = 0; k < points; ++k) {
            checkPoints[static_cast<std::size_t>(k)].checkLevel = -5.0;
            checkPoints[static_cast<std::size_t>(k)].checkX = 7.0;
            checkPoints[static_cast<std::size_t>(k)].frictionCoefficient = 0.6;
        }
        for (int c = 0; c < 6; ++c)
            for (int k = 0; k < points; ++k) {
                CheckPointForces& f = stabilityCase(c).checkPoints[static_cast<std::size_t>(k)];
                f.sumV[kCharacteristic] = 500;
                f.sumH[kCharacteristic] = 200;
                f.sumVMoment[kCharacteristic] = 3000;
                f.sumHMoment[kCharacteristic] = 1000;
            }
    }
    static void setFill(int k, int kind, std::initializer_list<double> values) {
        CheckPointRecord& p = checkPoints[static_cast<std::size_t>(k)];
        p.backFillKind = kind;
        int i = 0;
        for (double v : values) p.backFillValues[i++] = v;
    }
};

TEST_F(BackFillStepTest, KindsAndCases) {
    test::EngineContextScope scope(folder.path());
    setUp(4);
    // a: blocks b 2.0, h 1.5, n 2, gamma 20, gamma' 12, mu2 0.6: A = 6, W = 72, R = 43.2;
    //    Fs = (0.6 x 500 + 43.2) / 200 = 1.716, OK against 1.2.
    setFill(0, 4, {2.0, 1.5, 2.0, 20, 12, 0.6});
    // b: fishing port, crest -2.0 (h = 3.0, tide below the check level: gamma 18), d1 6,
    //    d2 3, phi 30, delta 0. Active side (trough): K = cos²30 / (1 + sin 30)² = 0.333,
    //    X = -tan 30 + 1 / cos 30 = 0.57735, tan zeta 1.732 (60° above the 45° of the crest
    //    corner: the whole wedge), P = 18 x 9 x 0.333 / 2 = 26.973 = R, lever 1.0.
    setFill(1, 2, {-2.0, 6.0, 3.0, 18, 10, 30, 0});
    // c: none.
    setFill(2, 1, {});
    // d: rubble by coefficient, crest -2.0, d1 6, d2 2, gamma' 12; H = 1.8 x 3.0 = 5.4 (not
    //    affected by breaking), h = -10 - (-20) = 10: H/h = 0.54, c = 0.04 x 0.2 + 0.9 =
    //    0.908, A = (6 + 2) x 3 / 2 = 12, W = 144, R = 130.752.
    setFill(3, 5, {-2.0, 6.0, 2.0, 20, 12});
    waveConditions.perTide[0].breakingEffect = 1;
    waveConditions.perTide[0].h13 = 3.0;
    waveConditions.perTide[0].groundLevelAtH = -20.0;
    computeBackFillResistance();
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(backFillCases[static_cast<std::size_t>(j)].caseFlag, 1) << j;
        const bool crestOrPush = j == 0 || j == 4;
        EXPECT_EQ(backFillResult(j, 0).resultKind, crestOrPush ? 3 : 0) << j;
        EXPECT_EQ(backFillResult(j, 1).resultKind, 1) << j;
        EXPECT_EQ(backFillResult(j, 2).resultKind, 0) << j;
        EXPECT_EQ(backFillResult(j, 3).resultKind, crestOrPush ? 4 : 0) << j;
    }
    EXPECT_EQ(backFillCases[6].caseFlag, 0);   // tide 1 is not active
    const BackFillResult& a = backFillResult(0, 0);
    EXPECT_DOUBLE_EQ(a.wedgeArea, 6);
    EXPECT_DOUBLE_EQ(a.wedgeWeight, 72);
    EXPECT_DOUBLE_EQ(a.resistance, 43.2);
    EXPECT_DOUBLE_EQ(a.slidingSafetyFactor, 1.716);
    EXPECT_EQ(a.slidingVerdictBF, 0);
    EXPECT_DOUBLE_EQ(a.requiredSlidingFactor, 1.2);
    const BackFillResult& b = backFillResult(1, 1);
    EXPECT_DOUBLE_EQ(b.earthPressureCoefficient, 0.333);
    EXPECT_DOUBLE_EQ(b.planeTangent, 1.732);
    EXPECT_DOUBLE_EQ(b.appliedUnitWeight, 18);
    EXPECT_DOUBLE_EQ(b.fillHeight, 3);
    EXPECT_EQ(b.wedgeCase, 1);
    EXPECT_DOUBLE_EQ(b.resistance, 26.973);
    EXPECT_DOUBLE_EQ(b.resistanceMoment, 26.973);
    // Active side: Fs = 500 x 0.6 / (200 + 26.973) = 1.32174.. down 1.321;
    // Fo = 3000 / (1000 + 26.973) = 2.92121.. down 2.921.
    EXPECT_DOUBLE_EQ(b.slidingSafetyFactor, 1.321);
    EXPECT_DOUBLE_EQ(b.overturningSafetyFactor, 2.921);
    const BackFillResult& d = backFillResult(0, 3);
    EXPECT_DOUBLE_EQ(d.waveHeightC, 5.4);
    EXPECT_DOUBLE_EQ(d.waterDepthC, 10);
    EXPECT_NEAR(d.resistanceCoefficient, 0.908, 1e-12);
    EXPECT_DOUBLE_EQ(d.resistance, 130.752);
    EXPECT_TRUE(scope.notifier.shown.empty());
}

TEST_F(BackFillStepTest, UpperLimitCutsAtTheHorizontalForce) {
    test::EngineContextScope scope(folder.path());
    setUp(1);
    condition.backFillResistanceLimit = 1;
    setFill(0, 4, {2.0, 1.5, 2.0, 20, 12, 0.6});
    stabilityCase(0).checkPoints[0].sumH[kCharacteristic] = 30;
    computeBackFillResistance();
    const BackFillResult& a = backFillResult(0, 0);
    EXPECT_EQ(a.limitApplied, 1);
    EXPECT_DOUBLE_EQ(a.resistanceBeforeLimit, 43.2);
    EXPECT_DOUBLE_EQ(a.resistance, 30);
    EXPECT_DOUBLE_EQ(a.slidingSafetyFactor, 11);   // (300 + 30) / 30
}

TEST_F(BackFillStepTest, TrialWedgeTableAndNoPositiveResistance) {
    test::EngineContextScope scope(folder.path());
    setUp(2);
    condition.h19BackFillSplitMode = 1;
    // a: crest -2.0 (h1 3.0), d1 4, d2 2, gamma 18, gamma' 10, mu2 0.6.
    setFill(0, 3, {-2.0, 4.0, 2.0, 18, 10, 0.6});
    // b: no width at all: every trial weighs nothing, no resistance is positive.
    setFill(1, 3, {-2.0, 0.0, 0.0, 18, 10, 0.6});
    computeBackFillResistance();
    const auto lines = folder.read("裏込抵抗計算結果00A.CSV");
    ASSERT_EQ(lines.size(), 8u + 91u);   // six values, an empty line, the header, 91 trials
    EXPECT_EQ(lines[0], "裏込め高さ h1,3.00000000");
    EXPECT_EQ(lines[1], "底面幅 d1,4.00000000");
    EXPECT_EQ(lines[5], "γ',10.00000000");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "θ,R,SW,A1,A2,Ws,d4,d5,d6,d7,h5");
    // theta 0: the whole fill above the tide, (2 + 4) x 3 / 2 = 9 m2, 162 kN/m, R = 0.6 x 162.
    EXPECT_EQ(lines[8].substr(0, 34), "0.00000000,97.20000000,21,9.000000");
    EXPECT_TRUE(folder.exists("裏込抵抗計算結果04A.CSV"));
    EXPECT_FALSE(folder.exists("裏込抵抗計算結果01A.CSV"));
    const BackFillResult& b = backFillResult(0, 1);
    EXPECT_EQ(b.resultKind, 2);
    EXPECT_DOUBLE_EQ(b.resistance, 0);
    EXPECT_DOUBLE_EQ(b.criticalAngle, 0);
    EXPECT_DOUBLE_EQ(b.slidingSafetyFactor, 1.5);   // 300 / 200, the back fill not counted
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    EXPECT_EQ(scope.notifier.shown[0].caption, "裏込抵抗");
    EXPECT_NE(scope.notifier.shown[0].text.find("b点"), std::string::npos);
    EXPECT_EQ(scope.notifier.shown[0].text.find("a点"), std::string::npos);
}

TEST_F(BackFillStepTest, NumbersTheDataMakeUndefinedStopTheRun) {
    const struct {
        int kind;
        std::initializer_list<double> values;
        double ground;
    } rows[] = {
        {3, {-5.0, 4.0, 2.0, 18, 10, 0.6}, -20},   // trial wedge, h1 = 0
        {2, {-6.0, 4.0, 2.0, 18, 10, 30, 0}, -20}, // fishing port, h = -1
        {2, {-2.0, 4.0, 2.0, 18, 10, 0, 20}, -20}, // fishing port, phi 0 < delta: no plane
        {5, {-2.0, 4.0, 2.0, 18, 10}, -10},        // coefficient, water depth 0
    };
    for (const auto& r : rows) {
        test::EngineContextScope scope(folder.path());
        setUp(1);
        setFill(0, r.kind, r.values);
        waveConditions.perTide[0].groundLevelAtH = r.ground;
        try {
            computeBackFillResistance();
            ADD_FAILURE() << "kind " << r.kind << " went on";
        } catch (const EngineExit& e) {
            EXPECT_EQ(e.status, -1) << r.kind;
        }
        ASSERT_FALSE(scope.notifier.shown.empty()) << r.kind;
        EXPECT_NE(scope.notifier.shown.back().text.find("裏込抵抗を計算できません"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
