// The bottom reaction of every distribution kind: edge pressures, loaded width and the
// equivalent load q = V / (2 b') of the eccentric inclined load, the mirroring of the
// second direction, the inclination and the cases without a reaction; worked out by hand.
#include "engine/stability/bottom_reaction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine_data.h"
#include "engine/core/run_values.h"
#include "engine/stability/backfill_records.h"
#include "engine/stability/stability_records.h"

namespace engine {
namespace {

class BottomReactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
        RoundingWideningSwitch = 0;
    }
    // V and B given, the moments so that x = MV / V.
    static BottomReactionInput input(double v, double x, double b, int direction = 0, int negativeSwitch = 1) {
        BottomReactionInput in;
        in.verticalForce = v;
        in.resistingMoment = v * x;
        in.baseWidth = b;
        in.direction = direction;
        in.negativeEccentricityReaction = negativeSwitch;
        return in;
    }
};

TEST_F(BottomReactionTest, EveryKindGivesTheEquivalentLoadOfTheResultant) {
    struct Row {
        const char* what;
        double x;
        int negativeSwitch;
        int kind;
        double p1, p2, width, halfWidth;
    };
    // V 1000 kN/m on B 20 m; B/6 = 3.333.
    const Row rows[] = {
        {"trapezoid e = 2", 8, 1, 0, 80, 20, 20, 8},                 // (1 ± 6·2/20)·50
        {"triangle e = 5", 5, 1, 1, 133.334, 0, 15, 5},              // 2/3·1000/5 up, b' = 3·5
        {"uniform e = 0", 10, 1, 2, 50, 50, 20, 10},
        {"trapezoid e = -2", 12, 1, 3, 80, 20, 20, 8},               // edge distance B - x
        {"triangle e = -5", 15, 1, 4, 133.334, 0, 15, 5},
        {"e < 0 taken as uniform", 12, 0, 2, 50, 50, 20, 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        BottomReaction out;
        int position = -1;
        ASSERT_EQ(bottomReactionFormula(input(1000, r.x, 20, 0, r.negativeSwitch), out, position),
                  ReactionStatus::Valid);
        EXPECT_EQ(position, 0);
        EXPECT_EQ(out.distributionKind, r.kind);
        EXPECT_NEAR(out.edgePressure1, r.p1, 1e-9);
        EXPECT_NEAR(out.edgePressure2, r.p2, 1e-9);
        EXPECT_NEAR(out.reactionWidth, r.width, 1e-9);
        EXPECT_NEAR(out.loadHalfWidth, r.halfWidth, 1e-9);
        EXPECT_NEAR(out.equivalentWidth, 2 * r.halfWidth, 1e-9);
        // q = V / (2 b') up to the rounding of p1 (0.001 up) and of q itself.
        EXPECT_NEAR(out.equivalentLoad, 1000 / (2 * r.halfWidth), 0.0015);
    }
}

TEST_F(BottomReactionTest, SecondDirectionMirrorsTheKind) {
    const struct {
        double x;
        int raw, mirrored;
    } rows[] = {{8, 0, 3}, {5, 1, 4}, {10, 2, 2}, {12, 3, 0}, {15, 4, 1}};
    for (const auto& r : rows) {
        BottomReaction out;
        int position = 0;
        ASSERT_EQ(bottomReactionFormula(input(1000, r.x, 20, 1), out, position), ReactionStatus::Valid);
        EXPECT_EQ(out.rawDistributionKind, r.raw) << r.x;
        EXPECT_EQ(out.distributionKind, r.mirrored) << r.x;
    }
}

TEST_F(BottomReactionTest, EccentricityOfExactlyASixthIsATrapezoidWithZeroEdge) {
    BottomReaction out;
    int position = 0;
    ASSERT_EQ(bottomReactionFormula(input(600, 4, 12), out, position), ReactionStatus::Valid);
    EXPECT_EQ(out.distributionKind, 0);
    EXPECT_NEAR(out.eccentricity, 2.0, 1e-12);
    EXPECT_NEAR(out.edgePressure1, 100.0, 1e-9);   // 2·600/12
    EXPECT_DOUBLE_EQ(out.edgePressure2, 0.0);
}

TEST_F(BottomReactionTest, InclinationAndSpreadAngles) {
    BottomReactionInput in = input(1000, 8, 20);
    in.horizontalForce = 130;
    in.passiveForce = 30;   // θ = atan(100/1000) = 5.71° → 5.7°
    BottomReaction out;
    int position = 0;
    ASSERT_EQ(bottomReactionFormula(in, out, position), ReactionStatus::Valid);
    EXPECT_NEAR(out.inclinationDeg, 5.7, 1e-9);
    const double deg = 3.14159265358979323846 / 180;
    EXPECT_NEAR(out.frontSpreadAngle, 35.7 * deg, 1e-12);
    EXPECT_NEAR(out.backSpreadAngle, 24.3 * deg, 1e-12);
    EXPECT_EQ(out.hasPassiveResistance, 1);
    in.backSpreadAngleMode = 1;
    ASSERT_EQ(bottomReactionFormula(in, out, position), ReactionStatus::Valid);
    EXPECT_NEAR(out.backSpreadAngle, 30 * deg, 1e-12);
    // Uniform kind with the 30° switch: both tilts 0.
    in = input(1000, 10, 20);
    in.horizontalForce = 100;
    in.negativeEccentricitySpread = 1;
    ASSERT_EQ(bottomReactionFormula(in, out, position), ReactionStatus::Valid);
    EXPECT_NEAR(out.inclinationDeg, 5.7, 1e-9);
    EXPECT_DOUBLE_EQ(out.frontSpreadTilt, 0.0);
    EXPECT_DOUBLE_EQ(out.backSpreadTilt, 0.0);
}

TEST_F(BottomReactionTest, ReactionsThatCannotBeFormed) {
    BottomReaction out;
    int position = 0;
    // A lifting wall (V < 0) gives negative edge pressures.
    EXPECT_EQ(bottomReactionFormula(input(-100, 10, 20), out, position), ReactionStatus::Negative);
    EXPECT_EQ(out.negativeReaction, 1);
    // No vertical force: no reaction; the caller stops the run.
    EXPECT_EQ(bottomReactionFormula(input(0, 10, 20), out, position), ReactionStatus::NoVerticalForce);
    EXPECT_EQ(bottomReactionFormula(input(0.00009, 10, 20), out, position), ReactionStatus::NoVerticalForce);
    // The resultant behind the base: x > B sets position 1; in front of it position 2.
    EXPECT_EQ(bottomReactionFormula(input(1000, 25, 20), out, position), ReactionStatus::Negative);
    EXPECT_EQ(position, 1);
    bottomReactionFormula(input(1000, -1, 20), out, position);
    EXPECT_EQ(position, 2);
}

// The fishing-port back fill joins the forces when the bearing switch asks for it: on the
// passive side its moment resists; on the active side its force and moment act, and its
// vertical component with its moment resists. Base 10 m entered; V 1000, MV 5000, H 100.
TEST_F(BottomReactionTest, FishingPortBackFillJoinsWhenTheBearingSwitchAsks) {
    const struct {
        int sw, direction;
        double v, h, mv, mh;
    } rows[] = {
        {1, 0, 1000, 100, 5100, 0},     // MV + Rm 100
        {1, 1, 1020, 150, 5140, 100},   // H + R 50, MH + Rm, V + Rv 20, MV + Rvm 140
        {0, 1, 1000, 100, 5000, 0},     // not counted
    };
    for (const auto& r : rows) {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
        condition.reactionWidthMode = 1;
        condition.reactionWidth = 10;
        condition.negativeEccentricityReaction = 1;
        condition.fishingBackFillInBearing = r.sw;
        checkPointCount = 1;
        CheckPointForces& f = stabilityCase(r.direction).checkPoints[0];
        f = CheckPointForces{};
        f.sumV[0] = 1000;
        f.sumVMoment[0] = 5000;
        f.sumH[0] = 100;
        BackFillResult& b = backFillCases[static_cast<std::size_t>(r.direction)].points[0];
        b = BackFillResult{};
        b.resultKind = kBackFillFishingPort;
        b.resistance = 50;
        b.resistanceMoment = 100;
        b.verticalComponentUsed = 1;
        b.verticalComponent = 20;
        b.verticalMoment = 140;
        BottomReaction out;
        ASSERT_EQ(computeBottomReaction(r.direction, 0, 0, out), 0) << r.sw << " " << r.direction;
        EXPECT_DOUBLE_EQ(out.verticalForce, r.v) << r.sw << " " << r.direction;
        EXPECT_DOUBLE_EQ(out.horizontalForce, r.h) << r.sw << " " << r.direction;
        EXPECT_DOUBLE_EQ(out.resistingMoment, r.mv) << r.sw << " " << r.direction;
        EXPECT_DOUBLE_EQ(out.overturningMoment, r.mh) << r.sw << " " << r.direction;
        backFillCases[static_cast<std::size_t>(r.direction)].points.clear();
    }
}

}  // namespace
}  // namespace engine
