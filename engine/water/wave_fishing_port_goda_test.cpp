// Fishing-port Goda pressure of the 2015 standard: the λ1 table by h/Ho' and a worked case.
#include "engine/water/wave_fishing_port_goda.h"

#include <gtest/gtest.h>

#include "engine/core/engine_data.h"

namespace engine {
namespace {

class FishingPortGodaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine data is global, so it is reset before each test to keep one test's conditions
        // out of the next.
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
    }
    // L = 1.5, crest 10, h' level −5: h = 8.5, hb = 9.0, h' = 6.5, d = 5.5, wave length 60,
    // H = 3.5, β = 0.
    static FishingPortGodaInputs inputs() {
        FishingPortGodaInputs in;
        in.tideLevel = 1.5;
        in.crestLevel = 10.0;
        in.hPrimeLevel = -5.0;
        in.depthH = 8.5;
        in.depthHb = 9.0;
        in.depthHPrime = 6.5;
        in.depthD = 5.5;
        in.waveLength = 60.0;
        in.waveHeight = 3.5;
        // lambdaSwitch stays 0, so these entered values apply and Ho' may stay 0; a test that
        // computes λ has to set Ho' itself.
        in.enteredLambda[0] = in.enteredLambda[1] = in.enteredLambda[2] = 1.0;
        return in;
    }
};

TEST_F(FishingPortGodaTest, LambdaTableByDepthToDeepWaterHeight) {
    struct Case {
        int lambdaSwitch;
        double ratio;    // h/Ho'
        double lambda1, lambda2, lambda3;
        int rule;
    };
    // The ratios 1.0, 2.0, 3.0 and 5.5 sit exactly on the limits and pin them to the lower rule.
    // The last row has switch 0, so its Ho' is ignored and the entered λ of 1.0 come back with
    // rule 0.
    const Case cases[] = {
        {1, 0.5, 1.2, 1.0, 1.0, 11},  {1, 1.0, 1.4, 1.0, 1.0, 11},  {1, 1.5, 1.2, 1.0, 1.0, 12},
        {1, 2.0, 1.0, 1.0, 1.0, 12},  {1, 2.5, 1.0, 1.0, 1.0, 13},  {2, 0.8, 1.0, 0.0, 1.0, 21},
        {2, 1.0, 1.0, 0.0, 1.0, 21},  {2, 1.5, 0.9, 0.0, 0.9, 22},  {2, 2.0, 0.8, 0.0, 0.8, 22},
        {2, 2.5, 0.8, 0.0, 0.8, 23},  {2, 3.0, 0.8, 0.0, 0.8, 23},  {2, 4.0, 0.88, 0.0, 0.88, 24},
        {2, 5.5, 1.0, 0.0, 1.0, 24},  {2, 6.0, 1.0, 0.0, 1.0, 25},  {0, 2.0, 1.0, 1.0, 1.0, 0},
    };
    for (const Case& c : cases) {
        FishingPortGodaInputs in = inputs();
        in.lambdaSwitch = c.lambdaSwitch;
        // Ho' is worked back from h = 8.5, so ratio 0.8 needs 10.625. The function rounds h/Ho' to
        // three decimals, which recovers the table ratio for the exact comparisons below.
        in.deepWaterWaveHeight = 8.5 / c.ratio;
        // A new record for each row keeps λ values and rules of the previous row from hiding a
        // missing assignment.
        WavePressureResult r;
        ASSERT_EQ(fishingPortGodaPressure(in, r, r.front), nullptr);
        EXPECT_EQ(r.fishingPortLambdaRule, c.rule) << c.ratio;
        EXPECT_DOUBLE_EQ(r.lambda1, c.lambda1) << c.ratio << " " << c.rule;
        EXPECT_DOUBLE_EQ(r.lambda2, c.lambda2) << c.ratio;
        EXPECT_DOUBLE_EQ(r.lambda3, c.lambda3) << c.ratio;
        // With entered λ the function never writes the ratio, so there is nothing to compare.
        if (c.lambdaSwitch != 0) {
            EXPECT_DOUBLE_EQ(r.depthToDeepWaterRatio, c.ratio);
        }
    }
}

// Worked out independently: k = 2π 8.5/60; η* = 5.25; α1 = 0.791; α2 = min(0.052, 3.143)
// = 0.052; α3 = 0.773; p1 = (0.791 + 0.052) × 10.1043 × 3.5 = 29.813; p2 = 20.951;
// p3 = 23.045; pu = 0.791 × 0.773 × 35.365 = 21.624.
TEST_F(FishingPortGodaTest, WorkedCrest) {
    WavePressureResult r;
    ASSERT_EQ(fishingPortGodaPressure(inputs(), r, r.front), nullptr);
    EXPECT_DOUBLE_EQ(r.etaStar, 5.25);
    EXPECT_DOUBLE_EQ(r.alpha1, 0.791);
    EXPECT_DOUBLE_EQ(r.alpha2First, 0.052);
    EXPECT_DOUBLE_EQ(r.alpha2Second, 3.143);
    EXPECT_DOUBLE_EQ(r.alpha2, 0.052);
    EXPECT_DOUBLE_EQ(r.alpha3, 0.773);
    EXPECT_DOUBLE_EQ(r.p1, 29.813);
    EXPECT_DOUBLE_EQ(r.p2, 20.951);
    EXPECT_DOUBLE_EQ(r.p3, 23.045);
    EXPECT_DOUBLE_EQ(r.pu, 21.624);
    EXPECT_EQ(r.overtopping, 0);
    // The pressure top 1.5 + 5.25 = 6.75 lies below the crest at 10, so the profile is the full
    // triangle above the tide plus the trapezoid down to h'.
    ASSERT_EQ(r.front.segmentCount(), 2);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topLevel, 6.75);
    EXPECT_DOUBLE_EQ(r.front.segments[1].bottomLevel, -5.0);
    EXPECT_DOUBLE_EQ(r.front.segments[1].bottomPressure, 23.045);

    // The crest exactly at L + η*: not overtopped.
    FishingPortGodaInputs in = inputs();
    in.crestLevel = 6.75;
    // The record is reused on purpose: a successful call clears the front and rewrites the
    // overtopping flag.
    ASSERT_EQ(fishingPortGodaPressure(in, r, r.front), nullptr);
    EXPECT_EQ(r.overtopping, 0);
    // Negative h' below −0.0001: α3 = p3 = pu = 0.
    in.depthHPrime = -0.5;
    // Kept consistent with the depth: level 2.0 is 0.5 above the tide of 1.5. The profile then has
    // no part below the tide.
    in.hPrimeLevel = 2.0;
    ASSERT_EQ(fishingPortGodaPressure(in, r, r.front), nullptr);
    EXPECT_EQ(r.alpha3, 0);
    EXPECT_EQ(r.pu, 0);
    // Ho' of 0 under a computed λ.
    in = inputs();
    in.lambdaSwitch = 1;
    EXPECT_NE(fishingPortGodaPressure(in, r, r.front), nullptr);
}

}  // namespace
}  // namespace engine
