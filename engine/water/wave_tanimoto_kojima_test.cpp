// Tanimoto and Kojima's pressure with the reduction coefficient λ.
#include "engine/water/wave_tanimoto_kojima.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine_data.h"

namespace engine {
namespace {

class TanimotoKojimaTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
    }
    // T0 = 1, h = 10, h' = 6 (z' = −5), L = 100, H_D = 4, β = 0, λ by the formula.
    static TanimotoKojimaInputs inputs() {
        TanimotoKojimaInputs in;
        in.tideLevel = 1.0;
        in.crestLevel = 20.0;
        in.uprightBottomLevel = -5.0;
        in.wallBottomLevel = -5.0;
        in.depthH = 10.0;
        in.depthHPrime = 6.0;
        in.waveLength = 100.0;
        in.designWaveHeight = 4.0;
        in.lambdaSwitch = 1;
        return in;
    }
};

// Worked out independently: λ = exp(−10 × 0.1^1.5 × 0.4^5) = 0.997; η* = 1.5 × 0.997 × 4
// = 5.982; α1 = 0.903; α3 = 1 − 0.6 (1 − 1/cosh(0.2π)) = 0.898; p1 = 0.997 × 0.903 ×
// 10.1043 × 4 = 36.387; p3 = pu = 32.676; width limit 0.2 (5.982 + 6)² / 6 = 4.786.
TEST_F(TanimotoKojimaTest, WorkedExample) {
    WavePressureResult r;
    int state = -1;
    ASSERT_EQ(tanimotoKojimaPressure(inputs(), r, r.front, state), nullptr);
    EXPECT_EQ(state, kTanimotoKojimaNormal);
    EXPECT_EQ(r.formulaCode, 1);
    EXPECT_EQ(r.lambdaRule, 1);
    EXPECT_DOUBLE_EQ(r.lambda1, 0.997);
    EXPECT_DOUBLE_EQ(r.etaStar, 5.982);
    EXPECT_DOUBLE_EQ(r.alpha1, 0.903);
    EXPECT_DOUBLE_EQ(r.alpha2, 0);
    EXPECT_DOUBLE_EQ(r.alpha3, 0.898);
    EXPECT_DOUBLE_EQ(r.p1, 36.387);
    EXPECT_DOUBLE_EQ(r.p2, 0);
    EXPECT_DOUBLE_EQ(r.p3, 32.676);
    EXPECT_DOUBLE_EQ(r.pu, 32.676);
    EXPECT_DOUBLE_EQ(r.upliftWidthLimit, 4.786);
    EXPECT_EQ(r.bottomSubmerged, 1);
    EXPECT_EQ(r.overtopping, 0);
    ASSERT_EQ(r.front.segmentCount(), 2);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topLevel, 6.982);
    EXPECT_DOUBLE_EQ(r.front.segments[1].bottomPressure, 32.676);

    // h' = h: λ = 1.
    TanimotoKojimaInputs in = inputs();
    in.depthHPrime = 10.0;
    in.uprightBottomLevel = -9.0;
    ASSERT_EQ(tanimotoKojimaPressure(in, r, r.front, state), nullptr);
    EXPECT_DOUBLE_EQ(r.lambda1, 1.0);
}

TEST_F(TanimotoKojimaTest, BottomOfTheUprightSectionAboveTheTideLevel) {
    TanimotoKojimaInputs in = inputs();
    in.depthHPrime = -1.0;   // z' = 2, above T0
    in.uprightBottomLevel = 2.0;
    in.crestLevel = 4.0;     // below E = 6.982 (λ = exp(−10 × 0.0316 × 1.1^5) = 0.6 → η* 3.6)
    WavePressureResult r;
    int state = -1;
    ASSERT_EQ(tanimotoKojimaPressure(in, r, r.front, state), nullptr);
    EXPECT_EQ(r.bottomSubmerged, 0);
    EXPECT_NEAR(r.alpha3, std::round((1 - 1.0 / r.etaStar) * 1000) / 1000, 1e-12);
    EXPECT_EQ(r.overtopping, 1);
    ASSERT_EQ(r.front.segmentCount(), 1);   // one segment down to z'
    EXPECT_DOUBLE_EQ(r.front.segments[0].bottomLevel, 2.0);
    EXPECT_DOUBLE_EQ(r.front.segments[0].bottomPressure, r.p3);

    // η* at or below z' − T0: α3 ≤ 0, state 2.
    in.depthHPrime = -8.0;
    in.uprightBottomLevel = 9.0;
    in.crestLevel = 30.0;
    ASSERT_EQ(tanimotoKojimaPressure(in, r, r.front, state), nullptr);
    EXPECT_LE(r.alpha3, 0.0);
    EXPECT_EQ(state, kTanimotoKojimaAlpha3Zero);
}

TEST_F(TanimotoKojimaTest, LambdaOfZero) {
    TanimotoKojimaInputs in = inputs();
    in.depthH = 50.0;   // exp(−10 × (50/60)^1.5) = 0.0005 → 0.000
    in.waveLength = 60.0;
    in.depthHPrime = 0.0;
    WavePressureResult r;
    int state = -1;
    ASSERT_EQ(tanimotoKojimaPressure(in, r, r.front, state), nullptr);
    EXPECT_EQ(state, kTanimotoKojimaLambdaZero);
    EXPECT_EQ(r.lambda1, 0.0);
    EXPECT_EQ(r.etaStar, 0.0);
    EXPECT_EQ(r.p1, 0.0);
    EXPECT_EQ(r.upliftWidthLimit, 0.0);   // h' = 0: no limit

    // An entered λ of 0 raises no warning.
    in.lambdaSwitch = 0;
    in.enteredLambda = 0;
    ASSERT_EQ(tanimotoKojimaPressure(in, r, r.front, state), nullptr);
    EXPECT_NE(state, kTanimotoKojimaLambdaZero);

    // h of 0 with a wave length: h'/h is undefined.
    in = inputs();
    in.depthH = 0;
    EXPECT_NE(tanimotoKojimaPressure(in, r, r.front, state), nullptr);
}

}  // namespace
}  // namespace engine
