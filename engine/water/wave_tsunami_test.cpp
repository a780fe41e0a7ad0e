// Tsunami pressure formulas, push and pull, with the uplift.
#include "engine/water/wave_tsunami.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine_data.h"
#include "engine/water/pressure_profile.h"

namespace engine {
namespace {

class TsunamiTest : public ::testing::Test {
protected:
    std::vector<CheckPointRecord> points;
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
        // One check point at the wall bottom −10, toes at x 0 and 10; the check point at
        // the rear toe, the negative check point at the front toe.
        CheckPointRecord p;
        p.frontToeY = p.backToeY = p.checkLevel = p.negativePressureLevel = -10.0;
        p.backToeX = p.checkX = 10.0;
        points.push_back(p);
    }
    // L = 1, W = −10, crest 8.
    static TsunamiInputs inputs(int formula) {
        TsunamiInputs in;
        in.formula = formula;
        in.tideLevel = 1.0;
        in.wallBottomLevel = -10.0;
        in.crestLevel = in.backCrestLevel = 8.0;
        in.amplitude = 2.0;
        in.frontFactor = in.backFactor = 1.0;
        in.frontRise = 3.0;
        in.backRise = -1.0;
        return in;
    }
    void operations(int direction, WavePressureResult& r) {
        splitPressureAtCheckPoints(r.front, points);
        splitPressureAtCheckPoints(r.back, points);
        applyPressureReduction(r.front, {});
        applyPressureReduction(r.back, {});
        assignSegmentsToCheckPoints(r.front, r.back, points);
        buildCheckPointForces(direction, r.front, r.forces, r.back, points);
    }
};

// Tanimoto (0), aI = 2: η* = 6 < hc = 7, p1 = 2.2 × 10.1043 × 2 = 44.459, pc = 0; back
// drop of 1 m: pr = 10.104 (acting with the push wave); the top L + 2aI = 5 stays below
// the crest.
TEST_F(TsunamiTest, TanimotoPushWorkedExample) {
    WavePressureResult r;
    FlagAndLevel top;
    ASSERT_EQ(tsunamiPressure(inputs(0), 0, r, top), nullptr);
    const TsunamiPressureValues& v = r.tsunami;
    EXPECT_DOUBLE_EQ(v.frontRise, 6.0);
    EXPECT_EQ(v.crestBelowRise, 0);
    EXPECT_DOUBLE_EQ(v.effectiveCrestHeight, 6.0);
    EXPECT_DOUBLE_EQ(v.alpha, 2.2);
    EXPECT_DOUBLE_EQ(v.lambda, 1.0);
    EXPECT_DOUBLE_EQ(v.frontPressure, 44.459);
    EXPECT_DOUBLE_EQ(v.crestPressure, 0.0);
    EXPECT_DOUBLE_EQ(v.upliftPressure, 44.459);
    EXPECT_DOUBLE_EQ(v.backPressure, 10.104);
    EXPECT_DOUBLE_EQ(v.backUplift, -10.104);
    EXPECT_EQ(top.flag, 1);
    EXPECT_DOUBLE_EQ(top.level, 5.0);
    ASSERT_EQ(r.front.segmentCount(), 2);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topLevel, 7.0);
    EXPECT_EQ(r.front.segments[1].segmentKind, kSegmentUniform);
    ASSERT_EQ(r.back.segmentCount(), 2);
    EXPECT_DOUBLE_EQ(r.back.segments[0].bottomLevel, 0.0);
    EXPECT_DOUBLE_EQ(r.back.segments[1].bottomPressure, 10.104);

    // Front and rear uplift of opposite sign: two triangles meeting at
    // b1 = 10 × 44.459 / 54.563 = 8.148; their areas sum to the integral of the linear
    // intensity, ½ × 10 × (44.459 − 10.104), within the rounding of b1 and the forces.
    operations(0, r);
    tsunamiUpliftIntensity(0, false, 8.0, r, points);
    tsunamiUpliftForces(0, r, points);
    const CheckPointUplift& u = r.uplift[0];
    EXPECT_DOUBLE_EQ(u.frontToeIntensity, 44.459);
    EXPECT_DOUBLE_EQ(u.rearIntensity, -10.104);
    EXPECT_EQ(u.widthLimited, 2);
    ASSERT_EQ(u.partCount, 2);
    EXPECT_DOUBLE_EQ(u.partWidth[0], 8.148);
    EXPECT_NEAR(u.partWidth[1], 1.852, 1e-12);
    EXPECT_DOUBLE_EQ(u.partLever[0], 7.284);    // 10 − 8.148/3
    EXPECT_DOUBLE_EQ(u.partLever[1], 0.617);    // 10 − (8.148 + 2 × 1.852/3)
    const double integral = 0.5 * 10 * (44.459 - 10.104);
    EXPECT_NEAR(u.totalForce, integral, 0.0005 * (44.459 + 10.104) / 2 + 0.001);

    // The pull wave of a Tanimoto formula has no pressure.
    WavePressureResult pull;
    ASSERT_EQ(tsunamiPressure(inputs(0), 1, pull, top), nullptr);
    EXPECT_EQ(pull.front.segmentCount() + pull.back.segmentCount(), 0);
}

TEST_F(TsunamiTest, TanimotoVariants) {
    WavePressureResult r;
    FlagAndLevel top;
    // Modified Tanimoto: α = 3.0.
    ASSERT_EQ(tsunamiPressure(inputs(1), 0, r, top), nullptr);
    EXPECT_DOUBLE_EQ(r.tsunami.frontPressure, 60.626);   // 3 × 10.1043 × 2
    // Crest below the tide level: one uniform segment from the crest down.
    TsunamiInputs low = inputs(0);
    low.crestLevel = 0.5;
    r = WavePressureResult{};
    ASSERT_EQ(tsunamiPressure(low, 0, r, top), nullptr);
    ASSERT_EQ(r.front.segmentCount(), 1);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topLevel, 0.5);
    EXPECT_EQ(r.front.segments[0].segmentKind, kSegmentUniform);

    // Under wave-absorbing cover, computed: aI/h = 0.15 → α = 2.2 (rule 1), λ = 1.27 − 0.27.
    TsunamiInputs cover = inputs(5);
    cover.coefficientSwitch = 1;
    cover.amplitude = 1.5;
    cover.depthHLevel = -9.0;   // h = 10
    r = WavePressureResult{};
    ASSERT_EQ(tsunamiPressure(cover, 0, r, top), nullptr);
    EXPECT_DOUBLE_EQ(r.tsunami.amplitudeRatio, 0.15);
    EXPECT_DOUBLE_EQ(r.tsunami.alpha, 2.2);
    EXPECT_EQ(r.tsunami.alphaRule, 1);
    EXPECT_DOUBLE_EQ(r.tsunami.lambda, 1.0);
    EXPECT_EQ(r.tsunami.tsunamiLambdaRule, 1);
    EXPECT_DOUBLE_EQ(r.tsunami.upliftPressure, 33.344);   // 2.2 × 10.1043 × 1.5
    // aI/h = 0.25 → α = 3.0 (rule 2), λ = 1.27 − 0.45 = 0.82.
    cover.amplitude = 2.5;
    r = WavePressureResult{};
    ASSERT_EQ(tsunamiPressure(cover, 0, r, top), nullptr);
    EXPECT_DOUBLE_EQ(r.tsunami.alpha, 3.0);
    EXPECT_EQ(r.tsunami.alphaRule, 2);
    EXPECT_DOUBLE_EQ(r.tsunami.lambda, 0.82);
    // The other λ formula starts at 0.2: 1.36 − 0.45 = 0.91.
    cover.lambdaFormula = 1;
    r = WavePressureResult{};
    ASSERT_EQ(tsunamiPressure(cover, 0, r, top), nullptr);
    EXPECT_DOUBLE_EQ(r.tsunami.lambda, 0.91);
    // h of 0: aI/h undefined.
    cover.depthHLevel = 1.0;
    EXPECT_NE(tsunamiPressure(cover, 0, r, top), nullptr);
}

// Hydrostatic difference (2): h' = 11, ηf = 3, ηr = −1; p1 = 14 × 10.1043 = 141.46,
// pr = 10 × 10.1043 = 101.043; the back pressure acts against the push wave.
TEST_F(TsunamiTest, HydrostaticDifferencePushAndPull) {
    WavePressureResult r;
    FlagAndLevel top;
    ASSERT_EQ(tsunamiPressure(inputs(2), 0, r, top), nullptr);
    EXPECT_DOUBLE_EQ(r.tsunami.frontPressure, 141.46);
    EXPECT_DOUBLE_EQ(r.tsunami.backPressure, 101.043);
    ASSERT_EQ(r.front.segmentCount(), 1);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topLevel, 4.0);
    EXPECT_DOUBLE_EQ(r.front.segments[0].bottomPressure, 141.46);
    ASSERT_EQ(r.back.segmentCount(), 1);
    EXPECT_DOUBLE_EQ(r.back.segments[0].topLevel, 0.0);
    EXPECT_DOUBLE_EQ(r.back.segments[0].bottomPressure, -101.043);
    EXPECT_EQ(top.flag, 0);
    operations(0, r);
    // Net force at the wall bottom: ½ × 14 × 141.46 − ½ × 10 × 101.043.
    EXPECT_NEAR(r.forces[0].totalForce, 990.22 - 505.215, 0.002);
    tsunamiUpliftIntensity(0, false, 8.0, r, points);
    tsunamiUpliftForces(0, r, points);
    EXPECT_EQ(r.uplift[0].upliftStatus, 3);
    EXPECT_EQ(r.uplift[0].partCount, 0);

    WavePressureResult pull;
    ASSERT_EQ(tsunamiPressure(inputs(2), 1, pull, top), nullptr);
    EXPECT_DOUBLE_EQ(pull.front.segments[0].bottomPressure, -141.46);
    EXPECT_DOUBLE_EQ(pull.back.segments[0].bottomPressure, 101.043);
}

// 水工研提案式 (3) with ηf = 8 above hc = 7: p1 = 19 × 10.1043 = 191.982, pc = p1/19 =
// 10.104; a rock-seated structure keeps its uplift under this formula.
TEST_F(TsunamiTest, FisheriesFormulaUpliftWithCrestValues) {
    TsunamiInputs in = inputs(3);
    in.frontRise = 8.0;
    WavePressureResult r;
    FlagAndLevel top;
    ASSERT_EQ(tsunamiPressure(in, 0, r, top), nullptr);
    EXPECT_DOUBLE_EQ(r.tsunami.frontPressure, 191.982);
    EXPECT_DOUBLE_EQ(r.tsunami.crestPressure, 10.104);
    operations(0, r);
    tsunamiUpliftIntensity(0, true, 8.0, r, points);
    tsunamiUpliftForces(0, r, points);
    const CheckPointUplift& u = r.uplift[0];
    EXPECT_DOUBLE_EQ(u.frontToeIntensity, 191.982);
    EXPECT_DOUBLE_EQ(u.rearIntensity, 101.043);
    EXPECT_DOUBLE_EQ(u.crownFrontIntensity, -10.104);
    EXPECT_DOUBLE_EQ(u.crownFrontEnd[1], 8.0);
    ASSERT_EQ(u.partCount, 3);   // front, rear and the front crest value
    EXPECT_DOUBLE_EQ(u.partLever[0], 6.667);
    EXPECT_DOUBLE_EQ(u.partLever[1], 3.333);
    EXPECT_DOUBLE_EQ(u.partForce[2], -50.52);

    // Rock-seated under a Tanimoto formula: status 4.
    WavePressureResult t;
    ASSERT_EQ(tsunamiPressure(inputs(0), 0, t, top), nullptr);
    operations(0, t);
    tsunamiUpliftIntensity(0, true, 8.0, t, points);
    EXPECT_EQ(t.uplift[0].upliftStatus, 4);
    EXPECT_EQ(t.uplift[0].frontToeIntensity, 0);
}

// Codes 2, 3 and 4 in both directions: the front pressure carries the sign of the case's
// direction, the back pressure the opposite one; only code 3 has an uplift.
TEST_F(TsunamiTest, HydrostaticFamilyInBothDirections) {
    for (int formula : {2, 3, 4}) {
        for (int direction : {0, 1}) {
            SCOPED_TRACE(std::to_string(formula) + " " + std::to_string(direction));
            WavePressureResult r;
            FlagAndLevel top;
            ASSERT_EQ(tsunamiPressure(inputs(formula), direction, r, top), nullptr);
            const double sign = direction == 0 ? 1.0 : -1.0;
            ASSERT_EQ(r.front.segmentCount(), 1);
            ASSERT_EQ(r.back.segmentCount(), 1);
            EXPECT_DOUBLE_EQ(r.front.segments[0].bottomPressure, sign * 141.46);
            EXPECT_DOUBLE_EQ(r.back.segments[0].bottomPressure, -sign * 101.043);
            EXPECT_EQ(top.flag, 0);
            operations(direction, r);
            tsunamiUpliftIntensity(direction, false, 8.0, r, points);
            tsunamiUpliftForces(direction, r, points);
            if (formula == 3) {
                // The uplift acts upward in both directions: front toe 141.46, rear 101.043.
                EXPECT_EQ(r.uplift[0].upliftStatus, 0);
                EXPECT_DOUBLE_EQ(r.uplift[0].frontToeIntensity, 141.46);
                EXPECT_DOUBLE_EQ(r.uplift[0].rearIntensity, 101.043);
                EXPECT_NEAR(r.uplift[0].totalForce, 0.5 * 10 * (141.46 + 101.043), 0.002);
            } else {
                EXPECT_EQ(r.uplift[0].upliftStatus, 3);
                EXPECT_EQ(r.uplift[0].totalForce, 0);
            }
        }
    }
}

TEST_F(TsunamiTest, GivenIntensitiesOfBothFaces) {
    const std::vector<IntensityRow> front = {{10.0, 0.0, 0.0, 50.0}, {0.0, -12.0, 50.0, 50.0}};
    const std::vector<IntensityRow> back = {{2.0, -12.0, -10.0, -10.0}};
    GivenTsunamiInputs in;
    in.crestLevel = 8.0;
    in.wallBottomLevel = -10.0;
    in.frontRows = front;
    in.backRows = back;
    WavePressureResult r;
    givenTsunamiIntensities(in, r);
    ASSERT_EQ(r.front.segmentCount(), 2);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topLevel, 8.0);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topPressure, 10.0);   // cut at the crest
    EXPECT_DOUBLE_EQ(r.front.segments[1].bottomLevel, -10.0);
    EXPECT_EQ(r.front.segments[1].segmentKind, kSegmentUniform);
    ASSERT_EQ(r.back.segmentCount(), 1);
    EXPECT_DOUBLE_EQ(r.back.segments[0].bottomLevel, -10.0);
}

}  // namespace
}  // namespace engine
