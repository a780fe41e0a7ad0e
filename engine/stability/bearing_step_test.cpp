// The bearing capacity of the ground sections of one case, from a bottom reaction set by
// hand: the spread through the mound and the sandy capacity, rock, and the stop of the
// clay formula outside its range (a negative c0 included); worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/run_values.h"
#include "engine/stability/bottom_reaction.h"

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

class BearingStepTest : public ::testing::Test {
protected:
    test::ScratchFolder folder;
    // Wave crest at tide 0 (still water 0.0 m), base at -10.0 m; b' 10, p1 100, p2 40,
    // spread angles 30° on both sides.
    BearingResult result;
    void fill() {
        condition.RoundingRuleSwitch = 1;
        RoundingWideningSwitch = 0;
        condition.designStandard = 1;
        condition.calculationMethod = 0;
        condition.safetyFactors[2][0] = 2.5;   // sandy
        condition.safetyFactors[3][0] = 2.5;   // clayey
        condition.tideLevels[0] = 0.0;
        checkPointCount = 1;
        checkPoints[0].checkLevel = -10.0;
        groundSectionCount = 1;
        GroundSection& g = groundSections[0];
        for (int i = 0; i < 6; i += 2) {
            g.foundationUnitWeights[i] = 18;
            g.foundationUnitWeights[i + 1] = 10;
        }
        result.reaction.reactionWidth = 10;
        result.reaction.edgePressure1 = 100;
        result.reaction.edgePressure2 = 40;
        result.reaction.frontSpreadAngle = kPi / 6;
        result.reaction.backSpreadAngle = kPi / 6;
    }
};

TEST_F(BearingStepTest, SandyGroundUnderTheMound) {
    test::EngineContextScope scope(folder.path());
    fill();
    GroundSection& g = groundSections[0];
    g.groundKind = 1;
    g.embedmentDepths[0] = 2;   // DS1
    g.shapeFactor = 1;
    g.bearingFactorMode = 0;    // entered factors
    g.bearingNgamma = 15.67;
    g.bearingNq = 18.40;
    checkBearingCapacity(0, 0, result);
    ASSERT_EQ(result.sections.size(), 1u);
    const GroundSectionBearing& s = result.sections[0];
    // Width 10 + 2·2·tan 30° = 12.309; p = 10/12.309·100 + 2·10 = 101.2414 → 101.242 up.
    EXPECT_NEAR(s.layer1.spreadWidth, 12.309, 1e-9);
    EXPECT_NEAR(s.layer1.pressure1, 101.242, 1e-9);
    EXPECT_NEAR(s.layer1.pressure2, 52.497, 1e-9);
    // qa = (1·10·12.309·15.67 + 2·10·18.40) / 2.5 + 0 = (1928.8203 + 368) / 2.5 = 918.7281.
    EXPECT_NEAR(s.allowableBearing, 918.728, 1e-9);
    EXPECT_EQ(s.limitShoulderVerdict, 0);
}

TEST_F(BearingStepTest, RockTakesItsEnteredCapacity) {
    test::EngineContextScope scope(folder.path());
    fill();
    GroundSection& g = groundSections[0];
    g.groundKind = 6;
    g.embedmentDepths[0] = 2;
    g.rockBearing[0] = 1000;
    checkBearingCapacity(0, 0, result);
    EXPECT_DOUBLE_EQ(result.sections[0].allowableBearing, 1000);
    EXPECT_NEAR(result.sections[0].layer1.spreadWidth, 12.309, 1e-9);
}

TEST_F(BearingStepTest, ClayFormulaOutOfRangeStopsTheRun) {
    const struct {
        double k, c;
    } rows[] = {{0, -5}, {2, 0}, {2, 1}};   // negative c0; c0 0 with k > 0; k B″/c0 far above 4
    for (const auto& r : rows) {
        test::EngineContextScope scope(folder.path());
        fill();
        GroundSection& g = groundSections[0];
        g.groundKind = 3;
        g.embedmentDepths[2] = 3;   // DN1, the clay top at -13.0
        g.embedmentDepths[3] = 1;   // DN2
        g.cohesionIncrease = r.k;
        g.cohesion = r.c;
        g.cohesionReferenceLevel = -13;
        EXPECT_THROW(checkBearingCapacity(0, 0, result), EngineExit) << r.k << " " << r.c;
        ASSERT_FALSE(scope.notifier.shown.empty());
        EXPECT_EQ(scope.notifier.shown.back().caption, "粘性土許容支持力");
        EXPECT_EQ(scope.notifier.shown.back().text, "実用式の範囲外のため処理を中止します");
    }
}

TEST_F(BearingStepTest, ClayeyGroundByThePortFormula) {
    test::EngineContextScope scope(folder.path());
    fill();
    GroundSection& g = groundSections[0];
    g.groundKind = 3;
    g.embedmentDepths[2] = 3;   // DN1 → DS1: spread 3 m, clay top at -13.0
    g.embedmentDepths[3] = 1;   // DN2: overburden column -13 to -12, 1·10
    g.cohesionIncrease = 2;
    g.cohesion = 30;
    g.cohesionReferenceLevel = -10;   // c0 = (−10 − (−13))·2 + 30 = 36
    checkBearingCapacity(0, 0, result);
    const GroundSectionBearing& s = result.sections[0];
    // Width 10 + 2·3·tan 30° = 13.464; kB/c0 = 0.748 ≤ 4;
    // qa = (1.018·2·13.464 + 5.14·36)/2.5 + 10 = (27.412704 + 185.04)/2.5 + 10 = 94.981.
    EXPECT_NEAR(s.layer1.spreadWidth, 13.464, 1e-9);
    EXPECT_NEAR(s.topCohesion, 36, 1e-9);
    EXPECT_NEAR(s.allowableBearing, 94.981, 1e-9);
}

}  // namespace
}  // namespace engine
