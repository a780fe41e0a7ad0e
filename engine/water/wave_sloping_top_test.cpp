// Upper sloping-top caisson: λSL, λV and the split of the forces into the two parts.
#include "engine/water/wave_sloping_top.h"

#include <gtest/gtest.h>

#include "engine/core/engine_data.h"
#include "engine/water/pressure_profile.h"

namespace engine {
namespace {

class SlopingTopTest : public ::testing::Test {
protected:
    // A 45° slope from (0, 3) to (4, 7); a Goda-like front 7 (0) → 1 (60) → −9 (40);
    // tide level 1, H_D = 5, L = 100 (H/L = 0.05).
    SlopeGeometry g{0, 3, 4, 7};
    WavePressureResult r;
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
        appendSegment(r.front, 7, 0, 1, 60);
        appendSegment(r.front, 1, 60, -9, 40);
        r.designWaveHeight = 5;
        r.waveLength = 100;
        r.maxWaveHeight = 5;
        r.depthH = 10;
    }
};

TEST_F(SlopingTopTest, HosoyamadaAt45Degrees) {
    ASSERT_EQ(slopingTopCoefficients(1, g, 1.0, r), nullptr);
    // λSL = min(2, max(1, 2 + 0.46 − 23 × 0.05)) = 1.31.
    EXPECT_DOUBLE_EQ(r.lambdaSloping, 1.31);
    EXPECT_NEAR(r.lambdaSlopingUpper, 2.0, 1e-12);
    // λV: 1.1 + 11 × 2/100 = 1.32; − 5 × 0.05 = 1.07 → 1.0.
    EXPECT_NEAR(r.lambdaUprightFirst, 1.32, 1e-12);
    EXPECT_NEAR(r.lambdaUprightThird, 1.07, 1e-12);
    EXPECT_DOUBLE_EQ(r.lambdaUpright, 1.0);
    EXPECT_DOUBLE_EQ(r.slopeToeHeight, 2.0);
    // The slope toe became a segment boundary: 60 × 4/6 = 40 at level 3.
    ASSERT_EQ(r.front.segmentCount(), 3);
    EXPECT_DOUBLE_EQ(r.front.segments[0].bottomLevel, 3.0);
    EXPECT_DOUBLE_EQ(r.front.segments[0].bottomPressure, 40.0);

    // A toe 10 m below the tide level with H_D/L = 0.1: 1.1 − 0.5 = 0.6, kept as the
    // unclamped value, λV = 0.75.
    WavePressureResult low = r;
    low.designWaveHeight = 10;
    ASSERT_EQ(slopingTopCoefficients(1, {0, -9, 4, -5}, 1.0, low), nullptr);
    EXPECT_DOUBLE_EQ(low.lambdaUprightUnclamped, 0.6);
    EXPECT_DOUBLE_EQ(low.lambdaUpright, 0.75);
}

TEST_F(SlopingTopTest, SatoAndMorihira) {
    r.maxWaveHeight = 5;   // Hmax/h = 0.5: λSL = −(10/3) 0.5 + 19/6 = 1.5
    ASSERT_EQ(slopingTopCoefficients(3, g, 1.0, r), nullptr);
    EXPECT_DOUBLE_EQ(r.lambdaSloping, 1.5);
    EXPECT_EQ(r.satoRule, 2);
    EXPECT_DOUBLE_EQ(r.lambdaUpright, 1.0);
    WavePressureResult m = r;
    m.maxWaveHeight = 3.0;   // 0.3: rule 1
    ASSERT_EQ(slopingTopCoefficients(3, g, 1.0, m), nullptr);
    EXPECT_DOUBLE_EQ(m.lambdaSloping, 2.0);
    ASSERT_EQ(slopingTopCoefficients(2, g, 1.0, m), nullptr);
    EXPECT_DOUBLE_EQ(m.lambdaSloping, 1.0);
    EXPECT_DOUBLE_EQ(m.lambdaUpright, 1.0);
    EXPECT_TRUE(slopeIsDegenerate({0, 3, 4, 3}));
    EXPECT_TRUE(slopeIsDegenerate({2, 3, 2, 7}));
    EXPECT_FALSE(slopeIsDegenerate(g));
}

// Check point at −9, x = 16. Sloping part: the triangle of 40 over 7..3: F = 80 at
// 13.333, M = 1066.64. Upright part: triangles 40, 60 over 3..1 and 60, 40 over 1..−9:
// F = 40 + 60 + 300 + 200 = 600, M = 453.32 + 640.02 + 2000.1 + 666.6 = 3760.04,
// lever 6.267. λSL = 1.31: 104.8, horizontal and vertical components 52.4 each, the
// vertical one at 16 − (−9 + 13.333 − 3) = 14.667 from the check point.
TEST_F(SlopingTopTest, ForcesOfOneCheckPointWorkedByHand) {
    ASSERT_EQ(slopingTopCoefficients(1, g, 1.0, r), nullptr);
    SlopingTopForces f;
    slopingTopForces(g, 16.0, -9.0, r, f);
    ASSERT_EQ(f.pieceCount(), 5);
    EXPECT_EQ(f.pieces[0].piecePart, 0);
    EXPECT_EQ(f.pieces[1].piecePart, 1);
    EXPECT_DOUBLE_EQ(f.partForce[0], 80);
    EXPECT_DOUBLE_EQ(f.partLever[0], 13.333);
    EXPECT_DOUBLE_EQ(f.partMoment[0], 1066.64);
    EXPECT_DOUBLE_EQ(f.partForce[1], 600);
    EXPECT_NEAR(f.partMoment[1], 3760.04, 1e-9);
    EXPECT_DOUBLE_EQ(f.partLever[1], 6.267);
    EXPECT_DOUBLE_EQ(f.slopingForce, 104.8);
    EXPECT_DOUBLE_EQ(f.uprightForce, 600);
    EXPECT_NEAR(f.uprightMoment, 3760.04, 1e-9);   // λV = 1: the sum of the pieces
    EXPECT_DOUBLE_EQ(f.slopingHorizontalForce, 52.4);
    EXPECT_DOUBLE_EQ(f.slopingHorizontalMoment, 698.649);
    EXPECT_DOUBLE_EQ(f.slopingVerticalForce, 52.4);
    EXPECT_DOUBLE_EQ(f.slopingVerticalLever, 14.667);
    EXPECT_DOUBLE_EQ(f.slopingVerticalMoment, 768.551);
    EXPECT_NEAR(f.horizontalForce, 652.4, 1e-9);
    EXPECT_NEAR(f.horizontalMoment, 4458.689, 1e-9);
    EXPECT_DOUBLE_EQ(f.verticalForce, 52.4);

    // A check point above the slope toe: sloping pieces only.
    SlopingTopForces upper;
    slopingTopForces(g, 16.0, 3.0, r, upper);
    EXPECT_DOUBLE_EQ(upper.partForce[1], 0);
    EXPECT_DOUBLE_EQ(upper.uprightLever, 0);
    EXPECT_DOUBLE_EQ(upper.partForce[0], 80);
}

}  // namespace
}  // namespace engine
