// Pressure under incomplete cover of wave-absorbing works.
#include "engine/water/wave_incomplete_cover.h"

#include <gtest/gtest.h>

#include "engine/core/engine_data.h"

namespace engine {
namespace {

// Supplies one base case that the tests alter field by field, so a changed number here shifts the
// expected values in all of them.
class IncompleteCoverTest : public ::testing::Test {
protected:
    // The rounding rule is set after the reset so that the reset cannot undo it. The expected
    // values are compared as rounded to 0.001.
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
    }
    // T0 = 1, crest 8, z' = −9 (h' = 10), absorber crest +3 (hB = 2, d = −2 → 0),
    // h = 12, hb = 12.5, H_D = Hmax = 5.4, L = 100, β = 0.
    static IncompleteCoverInputs inputs() {
        // Fields not set keep their defaults: no breaking effect, so H_D is Hmax; β = 0, so 0.5 (1
        // + cos β) = 1; no impulsive coefficient and no lower limit.
        IncompleteCoverInputs in;
        in.tideLevel = 1.0;
        in.crestLevel = 8.0;
        in.uprightBottomLevel = -9.0;
        in.absorberCrestLevel = 3.0;
        in.absorberCrestWidth = 6.0;
        in.groundLevelAtH = -11.0;
        in.groundLevelAtHb = -11.5;
        in.significantWaveHeight = 3.0;
        in.maxWaveHeight = 5.4;
        in.waveLengthGiven = 1;
        in.enteredWaveLength = 100.0;
        return in;
    }
};

// Worked out independently: H_D/h = 0.45 → λ10 = 0.9 (rule 2); hB/H_D = 0.370 → λ11 = 1
// (rule 3), λ1 = 0.9, λ2 = 1 − 0.370/0.7 = 0.471; α1 = 0.846, α3 = 0.809, α2 = 0 (d = 0);
// region 1 (λ1 = 1): η* = 8.1, p1 = 46.160; regions 2, 3 (λ1 = 0.9): η* = 7.29,
// p1 = 41.544, p3 = 33.609, pu = 33.609; dp = min(7 − 2, 3/3) = 1: levels 8, 3, 2, −9.
TEST_F(IncompleteCoverTest, WorkedExample) {
    // Because d is held at 0, α* is 0 and λ2 drops out of p1. The regions then differ by λ1 alone:
    // 0.846 × 10.1043 × 5.4 = 46.160, and 0.9 times that is 41.544.
    WavePressureResult r;
    ASSERT_EQ(incompleteCoverPressure(inputs(), r, r.front), nullptr);
    const IncompleteCoverValues& v = r.incompleteCover;
    EXPECT_EQ(v.crestAboveWater, 1);
    // The depth before it is held at 0 stays readable here, next to the 0 that the formulas use.
    EXPECT_DOUBLE_EQ(v.negativeDepthD, -2.0);
    EXPECT_DOUBLE_EQ(v.depthD, 0.0);
    EXPECT_DOUBLE_EQ(v.lambda10, 0.9);
    EXPECT_EQ(v.lambda10Rule, 2);
    EXPECT_DOUBLE_EQ(v.absorberRatio, 0.37);
    EXPECT_DOUBLE_EQ(v.lambda11, 1.0);
    EXPECT_EQ(v.lambda11Rule, 3);
    EXPECT_DOUBLE_EQ(v.lambda1, 0.9);
    EXPECT_DOUBLE_EQ(v.lambda2, 0.471);
    EXPECT_DOUBLE_EQ(v.alpha1, 0.846);
    EXPECT_DOUBLE_EQ(v.alpha2, 0.0);
    EXPECT_DOUBLE_EQ(v.alpha3, 0.809);
    EXPECT_DOUBLE_EQ(v.regionEtaStar[0], 8.1);
    EXPECT_DOUBLE_EQ(v.regionP1[0], 46.16);
    EXPECT_DOUBLE_EQ(v.regionP1[2], 41.544);
    EXPECT_DOUBLE_EQ(v.regionP3[2], 33.609);
    EXPECT_DOUBLE_EQ(v.regionPu[2], 33.609);
    EXPECT_DOUBLE_EQ(v.bandDepth, 1.0);
    EXPECT_DOUBLE_EQ(v.regionLevel[1], 3.0);
    EXPECT_DOUBLE_EQ(v.regionLevel[2], 2.0);
    EXPECT_DOUBLE_EQ(r.pu, 33.609);
    // η* exists per region in regionEtaStar, so the single header value stays at its default.
    EXPECT_EQ(r.etaStar, 0);
    EXPECT_EQ(r.front.hasRegions, 1);

    // Region 1 clipped to 8..3: 46.16 × 1.1/8.1 = 6.269 and × 6.1/8.1 = 34.762; region 2 to
    // 3..2: 41.544 × 5.29/7.29 = 30.146, × 6.29/7.29 = 35.845; region 3 from 2 down.
    ASSERT_EQ(r.front.segmentCount(), 4);
    // Regions 1 and 2 lie wholly above T0 = 1 and give one segment each. Region 3 runs from 2 to
    // −9 and is split at T0, which makes four.
    const auto& s = r.front.segments;
    EXPECT_EQ(s[0].segmentRegion, 0);
    EXPECT_DOUBLE_EQ(s[0].topPressure, 6.269);
    EXPECT_DOUBLE_EQ(s[0].bottomPressure, 34.762);
    EXPECT_EQ(s[1].segmentRegion, 1);
    EXPECT_DOUBLE_EQ(s[1].topPressure, 30.146);
    EXPECT_DOUBLE_EQ(s[1].bottomPressure, 35.845);
    EXPECT_EQ(s[2].segmentRegion, 2);
    EXPECT_DOUBLE_EQ(s[2].topLevel, 2.0);
    EXPECT_DOUBLE_EQ(s[2].topPressure, 35.845);
    EXPECT_DOUBLE_EQ(s[2].bottomPressure, 41.544);
    EXPECT_EQ(s[3].segmentRegion, 2);
    EXPECT_DOUBLE_EQ(s[3].bottomLevel, -9.0);
    EXPECT_DOUBLE_EQ(s[3].bottomPressure, 33.609);
}

// Covers an absorber crest 1 m under water, where both options take effect. λ1 is 0.9 × 1.111 =
// 0.9999, which rounds to 1.0, while lambdaOption gives region 3 the plain λ10 = 0.9.
TEST_F(IncompleteCoverTest, AbsorberCrestBelowTheTideLevel) {
    IncompleteCoverInputs in = inputs();
    in.absorberCrestLevel = 0.0;   // hB = −1: λ11 = 1/λ10, λ2 = 1
    in.dpOption = 1;
    in.lambdaOption = 1;
    WavePressureResult r;
    ASSERT_EQ(incompleteCoverPressure(in, r, r.front), nullptr);
    const IncompleteCoverValues& v = r.incompleteCover;
    EXPECT_EQ(v.lambda11Rule, 1);
    EXPECT_DOUBLE_EQ(v.lambda11, 1.111);
    EXPECT_DOUBLE_EQ(v.lambda1, 1.0);
    EXPECT_DOUBLE_EQ(v.lambda2, 1.0);
    EXPECT_EQ(v.lambda2Rule, 1);
    EXPECT_DOUBLE_EQ(v.regionLambda1[2], 0.9);           // λ10
    EXPECT_DOUBLE_EQ(v.regionLevel[2], v.regionLevel[1]);  // dp = 0: no region 2
    // Without dpOption the band would be 1 m deep, from 0 to −1, and a segment of region index 1
    // would appear.
    for (const PressureSegment& s : r.front.segments) EXPECT_NE(s.segmentRegion, 1);
}

// At 0.35 rules 2 and 3 both give λ11 = 1, so only the rule number shows that the boundary belongs
// to rule 2.
TEST_F(IncompleteCoverTest, AbsorberRatioAtTheRuleBoundary) {
    IncompleteCoverInputs in = inputs();
    in.absorberCrestLevel = 1.0 + 0.35 * 5.4;   // hB/H_D = 0.35: rule 2
    WavePressureResult r;
    ASSERT_EQ(incompleteCoverPressure(in, r, r.front), nullptr);
    EXPECT_EQ(r.incompleteCover.lambda11Rule, 2);
    EXPECT_DOUBLE_EQ(r.incompleteCover.lambda11, 1.0);   // (1 − (0.1/0.35) × 0.35)/0.9
    in.absorberCrestLevel = 1.0 + 0.2 * 5.4;          // 0.2: (1 − 0.0571)/0.9 = 1.048
    // A new record keeps values of the first call from passing for results of the second.
    r = WavePressureResult{};
    ASSERT_EQ(incompleteCoverPressure(in, r, r.front), nullptr);
    EXPECT_DOUBLE_EQ(r.incompleteCover.lambda11, 1.048);
    EXPECT_DOUBLE_EQ(r.incompleteCover.lambda2, 0.714);   // 1 − 0.2/0.7
}

// Rows 1 to 3 change only h and so step through the λ10 rules. Row 4 raises the absorber crest
// until λ2 reaches 0, and row 5 puts it below T0, where λ11 = 1/0.8 = 1.25 brings λ1 back to 1.
TEST_F(IncompleteCoverTest, LambdaRules) {
    struct Case {
        double groundH, absorberCrest;   // h = 1 − groundH, hB = absorberCrest − 1
        double lambda10;
        int rule10;
        double lambda11;
        int rule11;
        double lambda1, lambda2;
        int rule2;
    };
    // H_D = 5.4: h = 20 → 0.27 (rule 1), h = 12 → 0.45 (rule 2), h = 8 → 0.675 (rule 3);
    // hB = 2 → 0.370, hB = 4 → 0.741 (λ2 rule 3), hB = −1 → −0.185 (rules 1).
    const Case cases[] = {
        {-19.0, 3.0, 1.0, 1, 1.0, 3, 1.0, 0.471, 2},
        {-11.0, 3.0, 0.9, 2, 1.0, 3, 0.9, 0.471, 2},
        {-7.0, 3.0, 0.8, 3, 1.0, 3, 0.8, 0.471, 2},
        {-11.0, 5.0, 0.9, 2, 1.0, 3, 0.9, 0.0, 3},
        {-7.0, 0.0, 0.8, 3, 1.25, 1, 1.0, 1.0, 1},
    };
    for (const Case& c : cases) {
        IncompleteCoverInputs in = inputs();
        in.groundLevelAtH = c.groundH;
        // Keeps hb half a metre deeper than h, as in the base case. Row 5 needs it: there d = 1,
        // so α2 divides by hb.
        in.groundLevelAtHb = c.groundH - 0.5;
        in.absorberCrestLevel = c.absorberCrest;
        WavePressureResult r;
        ASSERT_EQ(incompleteCoverPressure(in, r, r.front), nullptr);
        const IncompleteCoverValues& v = r.incompleteCover;
        // The streamed levels identify the failing row, since all rows share these checks.
        EXPECT_DOUBLE_EQ(v.lambda10, c.lambda10) << c.groundH << " " << c.absorberCrest;
        EXPECT_EQ(v.lambda10Rule, c.rule10) << c.groundH;
        EXPECT_DOUBLE_EQ(v.lambda11, c.lambda11) << c.groundH << " " << c.absorberCrest;
        EXPECT_EQ(v.lambda11Rule, c.rule11) << c.absorberCrest;
        EXPECT_DOUBLE_EQ(v.lambda1, c.lambda1) << c.groundH << " " << c.absorberCrest;
        EXPECT_DOUBLE_EQ(v.lambda2, c.lambda2) << c.absorberCrest;
        EXPECT_EQ(v.lambda2Rule, c.rule2) << c.absorberCrest;
    }
}

}  // namespace
}  // namespace engine
