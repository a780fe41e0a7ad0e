// Goda's pressure, Takahashi's impulsive coefficient and the wave length against values
// worked out by hand and from the published formulas.
#include "engine/water/goda.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine_data.h"
#include "engine/water/wave_length.h"

namespace engine {
namespace {

class GodaTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;   // halves up
    }
};

// Dispersion relation of small-amplitude waves, solved here by bisection.
double waveLengthByBisection(double t, double h) {
    const double l0 = 9.81 * t * t / (2 * 3.141592653589793);
    double lo = 1e-9, hi = l0;
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (lo + hi);
        (m - l0 * std::tanh(2 * 3.141592653589793 * h / m) > 0 ? hi : lo) = m;
    }
    return 0.5 * (lo + hi);
}

TEST_F(GodaTest, WaveLengthSatisfiesTheDispersionRelation) {
    EXPECT_EQ(waveLengthFromPeriod(10, 0), 0);
    EXPECT_EQ(waveLengthFromPeriod(10, 0.00009), 0);
    EXPECT_EQ(waveLengthFromPeriod(0, 10), 0);
    EXPECT_EQ(waveLengthFromPeriod(10, -2), 0);
    // T = 10 s, h = 10 m: 92.374 m once rounded to 0.001.
    EXPECT_NEAR(waveLengthFromPeriod(10, 10), 92.37387271, 1e-7);
    for (double period : {3.0, 8.0, 11.0, 16.0}) {
        const double l0 = 9.81 * period * period / (2 * 3.141592653589793);
        for (double ratio = 0.01; ratio <= 2.0 + 1e-12; ratio += 0.01) {
            const double h = ratio * l0;
            const double l = waveLengthFromPeriod(period, h);
            const double residual = l - l0 * std::tanh(2 * 3.141592653589793 * h / l);
            EXPECT_LT(std::fabs(residual / l), 1e-9) << "T " << period << " h/L0 " << ratio;
            EXPECT_NEAR(l, waveLengthByBisection(period, h), 1e-7 * l);
        }
    }
}

// BM/L = 0.1, (h − d)/h = 0.583: δ11 = −0.0247, δ22 = −0.0086, δ1 = −0.494, δ2 = −0.0421,
// αI1 = cos δ2 / cosh δ1 = 0.8885, αI0 = H/d = 1.2, αI = 1.066 (worked by hand).
TEST_F(GodaTest, ImpulsiveCoefficientWorkedByHand) {
    ImpulsiveCoefficient c;
    ASSERT_EQ(impulsiveCoefficient({6.0, 12.0, 100.0, 5.0, 10.0}, c), nullptr);
    EXPECT_DOUBLE_EQ(c.bermWidthRatio, 0.1);
    EXPECT_DOUBLE_EQ(c.depthRatio, 0.583);
    EXPECT_DOUBLE_EQ(c.delta11, -0.0247);
    EXPECT_DOUBLE_EQ(c.delta22, -0.0086);
    EXPECT_DOUBLE_EQ(c.delta1, -0.494);
    EXPECT_DOUBLE_EQ(c.delta2, -0.0421);
    EXPECT_DOUBLE_EQ(c.alphaI1, 0.8885);
    EXPECT_DOUBLE_EQ(c.heightToDepth, 1.2);
    EXPECT_DOUBLE_EQ(c.alphaI0, 1.2);
    EXPECT_DOUBLE_EQ(c.alphaI, 1.066);

    // BM/L = 0.2, (h − d)/h = 0.9: δ11 = 0.1824, δ22 = 0.2502, δ1 = 2.736, δ2 = 0.7506,
    // αI1 = 1 / (7.7449 × √1.2952) = 0.1135; H/d = 3 caps αI0 at 2.0; αI = 0.227.
    ASSERT_EQ(impulsiveCoefficient({3.0, 10.0, 50.0, 1.0, 10.0}, c), nullptr);
    EXPECT_DOUBLE_EQ(c.delta11, 0.1824);
    EXPECT_DOUBLE_EQ(c.delta22, 0.2502);
    EXPECT_DOUBLE_EQ(c.delta1, 2.736);
    EXPECT_DOUBLE_EQ(c.delta2, 0.7506);
    EXPECT_DOUBLE_EQ(c.alphaI1, 0.1135);
    EXPECT_DOUBLE_EQ(c.heightToDepth, 3.0);
    EXPECT_DOUBLE_EQ(c.alphaI0, 2.0);
    EXPECT_DOUBLE_EQ(c.alphaI, 0.227);
}

// A mound crest at the still water level or above it is the limit of H/d without bound:
// αI0 = 2.0, never 0 or negative.
TEST_F(GodaTest, ImpulsiveCoefficientWithTheMoundCrestAtOrAboveTheWater) {
    for (double d : {0.0, 0.00005, -0.00005, -0.5, -3.0}) {
        ImpulsiveCoefficient c;
        ASSERT_EQ(impulsiveCoefficient({6.0, 12.0, 100.0, d, 10.0}, c), nullptr);
        EXPECT_EQ(c.alphaI0, 2.0) << d;
        EXPECT_EQ(c.heightToDepth, 0.0) << d;
        EXPECT_GT(c.alphaI, 0.0) << d;
    }
    ImpulsiveCoefficient c;
    EXPECT_NE(impulsiveCoefficient({6.0, 0.0, 100.0, 1.0, 10.0}, c), nullptr);
    EXPECT_NE(impulsiveCoefficient({6.0, 12.0, 0.0, 1.0, 10.0}, c), nullptr);
}

GodaInputs standingCase() {
    GodaInputs in;
    in.tideLevel = 1.0;
    in.crestLevel = 30.0;
    in.uprightBottomLevel = -9.0;
    in.depthH = in.depthHb = in.depthHPrime = in.depthD = 10.0;
    in.waveLength = 100.0;
    in.designWaveHeight = 4.0;
    in.maxWaveHeight = 4.5;
    in.lambdaSwitch = 0;
    in.enteredLambda[0] = in.enteredLambda[1] = in.enteredLambda[2] = 1.0;
    return in;
}

TEST_F(GodaTest, LambdaRules) {
    struct Case {
        int lambdaSwitch;
        double hmax, h;
        double lambda1, lambda3;
        int rule;
    };
    const Case cases[] = {
        {0, 4.5, 10.0, 0.8, 0.8, 0},     // entered 0.8, 0, 0.8
        {1, 4.5, 10.0, 0.9, 0.9, 2},     // Hmax/h = 0.45
        {1, 3.0, 10.0, 1.0, 1.0, 1},     // 0.3
        {1, 3.0004, 10.0, 1.0, 1.0, 1},  // 0.30004 rounds to 0.3
        {1, 3.01, 10.0, 0.999, 0.999, 2},  // 0.301: 1.2 − 0.2007 = 0.9993
        {1, 6.0004, 10.0, 0.8, 0.8, 2},  // 0.60004 counts as 0.6
        {1, 7.0, 10.0, 0.8, 0.8, 3},     // 0.7
    };
    for (const Case& c : cases) {
        GodaInputs in = standingCase();
        in.lambdaSwitch = c.lambdaSwitch;
        in.enteredLambda[0] = 0.8;
        in.enteredLambda[1] = 0;
        in.enteredLambda[2] = 0.8;
        in.maxWaveHeight = c.hmax;
        in.depthH = c.h;
        WavePressureResult r;
        ASSERT_EQ(godaPressure(in, r, r.front), nullptr);
        EXPECT_DOUBLE_EQ(r.lambda1, c.lambda1) << c.hmax;
        EXPECT_DOUBLE_EQ(r.lambda2, 0.0) << c.hmax;
        EXPECT_DOUBLE_EQ(r.lambda3, c.lambda3) << c.hmax;
        EXPECT_EQ(r.lambdaRule, c.rule) << c.hmax;
    }
}

TEST_F(GodaTest, DistributionByTheCrestLevel) {
    GodaInputs in = standingCase();   // η* = 6.0, p1 by hand below
    WavePressureResult r;
    // Crest exactly at E = T0 + η*: no overtopping, the top starts at E with 0.
    in.crestLevel = 7.0;
    ASSERT_EQ(godaPressure(in, r, r.front), nullptr);
    EXPECT_DOUBLE_EQ(r.etaStar, 6.0);
    ASSERT_EQ(r.front.segmentCount(), 2);
    EXPECT_EQ(r.overtopping, 0);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topLevel, 7.0);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topPressure, 0.0);
    EXPECT_DOUBLE_EQ(r.front.segments[0].bottomLevel, 1.0);
    EXPECT_DOUBLE_EQ(r.front.segments[0].bottomPressure, r.p1);
    EXPECT_DOUBLE_EQ(r.front.segments[1].bottomLevel, -9.0);
    EXPECT_DOUBLE_EQ(r.front.segments[1].bottomPressure, r.p3);

    // Crest between: cut at C with p1 (E − C)/η*.
    in.crestLevel = 4.0;
    r = WavePressureResult{};
    ASSERT_EQ(godaPressure(in, r, r.front), nullptr);
    EXPECT_EQ(r.overtopping, 1);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topLevel, 4.0);
    EXPECT_NEAR(r.front.segments[0].topPressure, r.p1 * 0.5, 0.0005);

    // Crest below the tide level: one segment from C to z'.
    in.crestLevel = -1.0;
    r = WavePressureResult{};
    ASSERT_EQ(godaPressure(in, r, r.front), nullptr);
    EXPECT_EQ(r.overtopping, 1);
    ASSERT_EQ(r.front.segmentCount(), 1);
    EXPECT_NEAR(r.front.segments[0].topPressure, r.p1 + (r.p3 - r.p1) * 0.2, 0.0005);
    EXPECT_DOUBLE_EQ(r.front.segments[0].bottomLevel, -9.0);

    // Lower limit inside the second segment: it ends there.
    in.crestLevel = 30.0;
    in.lowerLimit = 1;
    in.lowerLimitLevel = -4.0;
    r = WavePressureResult{};
    ASSERT_EQ(godaPressure(in, r, r.front), nullptr);
    ASSERT_EQ(r.front.segmentCount(), 2);
    EXPECT_DOUBLE_EQ(r.front.segments[1].bottomLevel, -4.0);
    EXPECT_NEAR(r.front.segments[1].bottomPressure, 0.5 * (r.p1 + r.p3), 0.0005);
    // Lower limit above the whole distribution: unchanged.
    in.lowerLimitLevel = 8.0;
    r = WavePressureResult{};
    ASSERT_EQ(godaPressure(in, r, r.front), nullptr);
    ASSERT_EQ(r.front.segmentCount(), 2);
    EXPECT_DOUBLE_EQ(r.front.segments[1].bottomLevel, -9.0);
}

// β = 0, H_D = 4, h = h' = d = hb = 10, L = 100, λ = 1: by hand,
// 4πh/L = 1.256637, sinh = 1.614488 → α1 = 0.6 + 0.5 × 0.778355² = 0.903 (0.9029);
// α2 = min((0.4)² × 0 / 30, 2) = 0; cosh(2πh/L) = 1.203972 → α3 = 1 − (1 − 0.830584) = 0.831;
// p1 = 0.903 × 10.1043 × 4 = 36.497; p2 = 36.497 / 1.203972 = 30.314; p3 = 30.329;
// pu = 0.903 × 0.831 × 40.4172 = 30.329.
TEST_F(GodaTest, StandingWaveWorkedByHand) {
    GodaInputs in = standingCase();
    WavePressureResult r;
    ASSERT_EQ(godaPressure(in, r, r.front), nullptr);
    EXPECT_DOUBLE_EQ(r.alpha1, 0.903);
    EXPECT_DOUBLE_EQ(r.alpha2, 0.0);
    EXPECT_DOUBLE_EQ(r.alpha3, 0.831);
    EXPECT_DOUBLE_EQ(r.etaStar, 6.0);
    EXPECT_DOUBLE_EQ(r.p1, 36.497);
    EXPECT_DOUBLE_EQ(r.p2, 30.314);
    EXPECT_DOUBLE_EQ(r.p3, 30.329);
    EXPECT_DOUBLE_EQ(r.pu, 30.329);
    EXPECT_DOUBLE_EQ(r.unitP1, r.p1);
}

// Sato's sloping-top caisson with λ per part: λ = 1 above the slope toe, λ1 below it.
TEST_F(GodaTest, SatoCompositeDistribution) {
    GodaInputs in = standingCase();
    in.enteredLambda[0] = in.enteredLambda[2] = 0.8;
    in.enteredLambda[1] = 0;
    in.satoComposite = 1;
    in.slopeToeLevel = 3.0;   // above T0 = 1
    WavePressureResult r;
    ASSERT_EQ(godaPressure(in, r, r.front), nullptr);
    EXPECT_DOUBLE_EQ(r.unitEtaStar, 6.0);   // 0.75 × 2 × 4
    EXPECT_DOUBLE_EQ(r.etaStar, 4.8);       // × 0.8
    ASSERT_EQ(r.front.segmentCount(), 3);
    const auto& s = r.front.segments;
    EXPECT_EQ(r.overtopping, 0);
    EXPECT_DOUBLE_EQ(s[0].topLevel, 7.0);
    EXPECT_DOUBLE_EQ(s[0].topPressure, 0.0);
    EXPECT_DOUBLE_EQ(s[0].bottomLevel, 3.0);
    EXPECT_NEAR(s[0].bottomPressure, r.unitP1 * 4 / 6, 0.0005);
    EXPECT_NEAR(s[1].topPressure, r.p1 * 2.8 / 4.8, 0.0005);
    EXPECT_DOUBLE_EQ(s[1].bottomLevel, 1.0);
    EXPECT_DOUBLE_EQ(s[1].bottomPressure, r.p1);
    EXPECT_DOUBLE_EQ(s[2].bottomPressure, r.p3);

    in.slopeToeLevel = -2.0;  // below T0: the unit line down to the toe, then the λ line
    in.crestLevel = 5.0;      // and the crest below E1 = 7
    r = WavePressureResult{};
    ASSERT_EQ(godaPressure(in, r, r.front), nullptr);
    ASSERT_EQ(r.front.segmentCount(), 3);
    EXPECT_EQ(r.overtopping, 1);
    EXPECT_NEAR(s[0].topPressure, r.unitP1 * 2 / 6, 0.0005);
    EXPECT_DOUBLE_EQ(s[0].bottomPressure, r.unitP1);
    EXPECT_DOUBLE_EQ(s[1].bottomLevel, -2.0);
    EXPECT_NEAR(s[1].bottomPressure, r.unitP1 + (r.unitP3 - r.unitP1) * 0.3, 0.0005);
    EXPECT_NEAR(s[2].topPressure, r.p1 + (r.p3 - r.p1) * 0.3, 0.0005);
    EXPECT_DOUBLE_EQ(s[2].bottomLevel, -9.0);
}

TEST_F(GodaTest, ZeroDepthsThatLeaveADivisionUndefinedAreNamed) {
    GodaInputs in = standingCase();
    WavePressureResult r;
    in.depthHb = 0;   // α2's first term divides by hb
    in.depthD = 5.0;
    EXPECT_NE(godaPressure(in, r, r.front), nullptr);
    in = standingCase();
    in.lambdaSwitch = 1;
    in.depthH = 0;    // Hmax/h of the λ rule
    EXPECT_NE(godaPressure(in, r, r.front), nullptr);
    in = standingCase();
    in.crestLevel = 0.5;   // crest below T0 with z' = T0
    in.uprightBottomLevel = 1.0;
    EXPECT_NE(godaPressure(in, r, r.front), nullptr);
}

}  // namespace
}  // namespace engine
