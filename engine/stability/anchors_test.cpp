// Ground anchors: the required tension of one check in every handling and direction with
// D > 0 and D ≤ 0, its refinement, and the anchor design of a run with fictitious products
// (testdata/engine/anchor_products): tension, product, forces, lengths and the boxes.
// Expected values worked out by hand from the closed form and the check rules.
#include "engine/stability/anchors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/anchor_tables.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/stability_records.h"

namespace engine {
namespace {

constexpr double kDeg = 3.141592653589793 / 180;

AnchorCheckInput slidingInput(double v, double h, double alphaDeg, int mode = 0, int direction = 0) {
    AnchorCheckInput in;
    in.check = 0;
    in.direction = direction;
    in.horizontalMode = mode;
    in.alphaRad = alphaDeg * kDeg;
    in.friction = 0.6;
    in.v = v;
    in.h = h;
    in.required = 1.2;
    return in;
}

class AnchorFormulaTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
        RoundingWideningSwitch = 0;
    }
};

TEST_F(AnchorFormulaTest, DenominatorByHandlingAndDirection) {
    // α 30°, μ 0.6, F 1.2; overturning A 10 m, l 5 m.
    const struct {
        int check, mode, direction;
        double d;
    } rows[] = {
        {0, 0, 0, 0.3 - 1.2 * 0.8660254037844386},   // μ sin α − F cos α
        {0, 0, 1, 0.3 + 1.2 * 0.8660254037844386},
        {0, 1, 0, 0.3 - 0.8660254037844386},
        {0, 1, 1, 0.3 + 0.8660254037844386},
        {0, 2, 0, 0.3 - 0.6 * 0.8660254037844386},
        {0, 2, 1, 0.3 + 0.6 * 0.8660254037844386},
        {1, 0, 0, 5 - 1.2 * 5 * 0.8660254037844386},  // A sin α − F l cos α
        {1, 0, 1, 5 + 1.2 * 5 * 0.8660254037844386},
        {1, 1, 0, 5 - 5 * 0.8660254037844386},
        {1, 1, 1, 5 + 5 * 0.8660254037844386},
    };
    for (const auto& r : rows) {
        AnchorCheckInput in = slidingInput(500, 100, 30, 0, r.direction);
        in.check = r.check;
        in.horizontalMode = r.mode;
        in.momentMode = r.mode;
        in.leverA = 10;
        in.leverL = 5;
        EXPECT_NEAR(anchorTensionDenominator(in), r.d, 1e-12) << r.check << r.mode << r.direction;
    }
}

TEST_F(AnchorFormulaTest, TensionWithPositiveDenominator) {
    // α 80°: D = 0.6 sin 80° − 1.2 cos 80° = 0.382507, N = 1.2·300 − 0.6·500 = 60,
    // N/D = 156.8599 → 156.86 (0.01 up), where the check passes already:
    // TV 154.478, TH 27.239: 0.6·654.478 / 327.239 = 1.2000 → 1.2.
    const AnchorCheckInput in = slidingInput(500, 300, 80);
    EXPECT_NEAR(anchorTensionNumerator(in), 60, 1e-9);
    const AnchorTension t = requiredAnchorTension(in);
    EXPECT_EQ(t.outcome, AnchorTensionOutcome::Tension);
    EXPECT_NEAR(t.tension, 156.86, 1e-9);
    // From a lower start the search stops at the first passing tension, 156.859, and never
    // more than 1.000 above its start.
    EXPECT_NEAR(findRequiredAnchorTension(in, 156.5), 156.859, 1e-6);
    EXPECT_NEAR(findRequiredAnchorTension(in, 150.0), 151.0, 1e-6);
    // 2018 source: m 1.1 in place of F: N = 30, D = 0.399872, 75.024 → 75.03, which passes
    // (1.1·Sd/Rd rounded up to 1.000).
    AnchorCheckInput h30 = in;
    h30.source = 2;
    h30.required = 1.1;
    const AnchorTension t2 = requiredAnchorTension(h30);
    EXPECT_NEAR(t2.tension, 75.03, 1e-9);
    // Second direction, horizontal force as resistance: D = cos 30° + 0.6 sin 30° = 1.166025,
    // N = 1.2·400 − 300 = 180, 154.371 → 154.38.
    const AnchorTension t3 = requiredAnchorTension(slidingInput(500, 400, 30, 1, 1));
    EXPECT_EQ(t3.outcome, AnchorTensionOutcome::Tension);
    EXPECT_NEAR(t3.tension, 154.38, 0.0015);
}

TEST_F(AnchorFormulaTest, NonPositiveDenominatorNeverGivesATension) {
    // H 100, V 500, α 60°: D = −0.0804; the closed form would ask 2239 kN/m of a wall
    // whose factor is 3.0 on its own.
    const AnchorCheckInput passing = slidingInput(500, 100, 60);
    EXPECT_LT(anchorTensionDenominator(passing), 0);
    const AnchorTension t = requiredAnchorTension(passing);
    EXPECT_EQ(t.outcome, AnchorTensionOutcome::NotNeeded);
    EXPECT_DOUBLE_EQ(t.tension, 0.0);
    // H 300: the wall fails (1.0 < 1.2) and no tension can help.
    const AnchorTension f = requiredAnchorTension(slidingInput(500, 300, 60));
    EXPECT_EQ(f.outcome, AnchorTensionOutcome::CannotHelp);
    // A passing wall with D > 0 needs none either (negative N/D becomes 0).
    const AnchorTension p = requiredAnchorTension(slidingInput(500, 100, 80));
    EXPECT_EQ(p.outcome, AnchorTensionOutcome::NotNeeded);
}

class AnchorDesignTest : public ::testing::Test {
protected:
    test::ScratchFolder folder;
    void SetUp() override {
        const auto table = platform::readTextLines(test::fixturePath("anchor_products/TIBULANK.DAT"));
        ASSERT_TRUE(table);
        folder.write("TIBULANK.DAT", *table);
    }
    // One wave-crest case at one check point turning about (18, −16); the anchor head at
    // (2, −10): A = 16, l = 6. V 500, H `h`, MV 5000, MH 1000 (overturning passes alone).
    void setUpRun(double h, double alphaDeg, double spacing) {
        condition.RoundingRuleSwitch = 1;
        RoundingWideningSwitch = 0;
        for (auto& tide : condition.activeCases)
            for (int& c : tide) c = 2;
        condition.activeCases[0][0] = 1;
        condition.tideNames[0] = "H.W.L.";
        condition.anchorCheck = 1;
        condition.anchorKind = 0;
        condition.anchorAngle = alphaDeg;
        condition.anchorX = 2;
        condition.anchorY = -10;
        condition.anchorSpacing = spacing;
        for (int a = 0; a < 3; ++a) {
            condition.allowableLoadSafetyFactors[a] = 2.0;   // Tas 100, 200, 450
            condition.bondStress[a] = 1.0;
            condition.anchorSafetyFactors[a] = 2.5;
        }
        condition.frictionResistance = 0.5;
        condition.lengthRoundingUnit = 0.5;
        condition.minimumAnchorLength = 3.0;
        ASSERT_EQ(readAnchorTables(), 0);
        checkPointCount = 1;
        checkPoints[0].checkX = 18;
        checkPoints[0].checkLevel = -16;
        resetStabilityTables();
        StabilityForces& r = stabilityCase(0);
        CheckPointForces& f = r.checkPoints[0];
        f.sumV[0] = 500;
        f.sumH[0] = h;
        f.sumVMoment[0] = 5000;
        f.sumHMoment[0] = 1000;
        r.safety[0].frictionDesign[0] = 0.6;
        r.safety[0].requiredSliding[0] = 1.2;
        r.safety[0].requiredOverturning[0] = 1.2;
    }
};

TEST_F(AnchorDesignTest, TensionProductForcesAndLengths) {
    test::EngineContextScope scope(folder.path());
    setUpRun(300, 80, 1.0);
    EXPECT_EQ(designAnchors(0), 0);
    const AnchorDesignResult& r = anchorDesign;
    EXPECT_EQ(r.anchorNeeded, 1);
    EXPECT_NEAR(r.slidingTension[0][0], 156.86, 1e-9);
    EXPECT_DOUBLE_EQ(r.overturningTension[0][0], 0.0);
    EXPECT_DOUBLE_EQ(r.tension[0], 157.0);   // whole kN/m, upward
    EXPECT_DOUBLE_EQ(r.tension[1], 0.0);
    EXPECT_NEAR(r.perAnchor[0], 157.0, 1e-9);
    // 157 kN exceeds S (100); M (200) is the first that carries it, though L would too.
    EXPECT_EQ(r.product, 1);
    EXPECT_TRUE(scope.notifier.shown.size() == 1 && scope.notifier.shown[0].caption == "アンカー種別");
    EXPECT_EQ(scope.notifier.shown[0].text,
              "選択されたアンカー[試験アンカーM]\n\n   波圧時  157.000(kN)      Tas= 200.0(kN)    "
              "\n   地震時    ----- (kN)\n   津波時    ----- (kN)");
    // Forces: TV = 157 sin 80° = 154.615, TH = 157 cos 80° = 27.263; MTV = 16·TV, MTH = 6·TH.
    const CheckPointForces& f = stabilityCase(0).checkPoints[0];
    for (int k = 0; k < kValueColumns; ++k) {
        EXPECT_EQ(f.anchorOn[k], 1);
        EXPECT_NEAR(f.anchorV[k], 154.615, 1e-9);
        EXPECT_NEAR(f.anchorH[k], 27.263, 1e-9);
        EXPECT_NEAR(f.anchorVMoment[k], 2473.84, 1e-9);
        EXPECT_NEAR(f.anchorHMoment[k], 163.578, 1e-9);
    }
    // Lb = 157000/(π·50·1.0) = 999.49 → 999.5 mm; Ls = 157000·2.5/(π·115·0.5) = 2172.81 →
    // 2172.8 mm; Lmax 2172.8 mm up to 0.5 m: 2.5 m, below the minimum 3.0 m.
    EXPECT_NEAR(r.bondLength[0], 999.5, 1e-9);
    EXPECT_NEAR(r.bodyLength[0], 2172.8, 1e-9);
    EXPECT_DOUBLE_EQ(r.drillDiameter, 115.0);
    EXPECT_NEAR(r.longest, 2.5, 1e-9);
    EXPECT_NEAR(r.anchorBodyLength, 3.0, 1e-9);
    EXPECT_NEAR(anchorBodyLength(), 3.0, 1e-9);
}

TEST_F(AnchorDesignTest, EnteredTensionReplacesTheComputedOne) {
    test::EngineContextScope scope(folder.path());
    setUpRun(300, 80, 1.0);
    condition.designTension[1] = 150.0;
    designAnchors(0);
    EXPECT_DOUBLE_EQ(anchorDesign.tension[0], 157.0);
    EXPECT_DOUBLE_EQ(anchorDesign.tension[1], 150.0);
}

TEST_F(AnchorDesignTest, WallThatPassesAloneCancelsTheAnchors) {
    test::EngineContextScope scope(folder.path());
    setUpRun(100, 60, 1.0);   // D < 0 but F = 3.0 without anchors
    EXPECT_EQ(designAnchors(0), 0);
    EXPECT_EQ(anchorDesign.anchorNeeded, 0);
    EXPECT_EQ(anchorDesign.product, -1);
    EXPECT_DOUBLE_EQ(anchorDesign.slidingTension[0][0], 0.0);
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    EXPECT_EQ(scope.notifier.shown[0].text,
              "壁体自重で安全率を満足するため、アンカー張力を考慮した検討をキャンセルします。");
    EXPECT_DOUBLE_EQ(stabilityCase(0).checkPoints[0].anchorV[0], 0.0);
}

TEST_F(AnchorDesignTest, FailingWallThatAnchorsCannotHelpIsNeverReportedSatisfied) {
    test::EngineContextScope scope(folder.path());
    setUpRun(300, 60, 1.0);   // D < 0 and F = 1.0 < 1.2
    EXPECT_EQ(designAnchors(0), 0);
    EXPECT_EQ(anchorDesign.anchorNeeded, 0);
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    EXPECT_EQ(scope.notifier.shown[0].caption, "アンカー工法による検討");
    EXPECT_NE(scope.notifier.shown[0].text.find("H.W.L. 波圧時－波の山 a点 滑動"), std::string::npos)
        << scope.notifier.shown[0].text;
    EXPECT_EQ(scope.notifier.shown[0].text.find("壁体自重で安全率を満足"), std::string::npos);
}

TEST_F(AnchorDesignTest, NoProductCarriesTheTension) {
    test::EngineContextScope scope(folder.path());
    setUpRun(300, 80, 3.0);   // P = 471 kN above every Tas
    EXPECT_THROW(designAnchors(0), EngineExit);
    ASSERT_FALSE(scope.notifier.shown.empty());
    EXPECT_EQ(scope.notifier.shown.back().text,
              "必要張力を満足するアンカーが見つかりませんでした。\n   波圧時  471.000(kN)\n   地震時    ----- (kN)"
              "\n   津波時    ----- (kN)\n\nアンカー諸元、壁体構成等を見直して下さい。");
}

}  // namespace
}  // namespace engine
