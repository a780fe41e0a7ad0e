// The eccentric inclined load of the 2007 method: inclination rounded down, loaded width
// by the position of the resultant and the switch, q, qd and Hd; worked out by hand.
#include "engine/stability/eccentric_load.h"

#include <gtest/gtest.h>

#include "engine/core/engine_data.h"
#include "engine/core/run_values.h"

namespace engine {
namespace {

class EccentricLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
        RoundingWideningSwitch = 0;
    }
    // V 900 + TV 100, MV 6000 + MTV 500, MH 2000 ± MTH 300, B 12 m, γ 1.1.
    static EccentricLoadInput input(int direction = 0) {
        EccentricLoadInput in;
        in.v = 900;
        in.anchorV = 100;
        in.mv = 6000;
        in.anchorVMoment = 500;
        in.mh = 2000;
        in.anchorHMoment = 300;
        in.h = 120;
        in.anchorH = 10;
        in.direction = direction;
        in.baseWidth = 12;
        in.bishopFactor = 1.1;
        return in;
    }
};

TEST_F(EccentricLoadTest, ResultantInFrontOfMidBase) {
    EccentricLoadInput in = input();
    in.waveH = 100;
    in.inertiaH = 20;
    in.dynamicPressure = 30;
    in.otherH = 40;
    in.passiveDesign = 50;
    EccentricLoad2007 e;
    int position = -1;
    ASSERT_TRUE(eccentricLoad2007(in, e, position));
    EXPECT_EQ(position, 0);
    EXPECT_NEAR(e.meanV, 1000, 1e-9);
    EXPECT_NEAR(e.meanH, 130, 1e-9);
    EXPECT_NEAR(e.inclination, 0.13, 1e-9);
    EXPECT_NEAR(e.distance, 4.2, 1e-9);            // (6500 − 2300) / 1000
    EXPECT_NEAR(e.twiceDistance, 8.4, 1e-9);
    EXPECT_EQ(e.widthRule, 0);
    EXPECT_NEAR(e.loadedWidth, 8.4, 1e-9);
    EXPECT_NEAR(e.load, 119.048, 1e-9);            // 1000 / 8.4 = 119.0476
    EXPECT_NEAR(e.designLoad, 130.953, 1e-9);      // 1.1 × 119.048 = 130.9528
    EXPECT_NEAR(e.designHorizontal, 140, 1e-9);    // 100 + 20 + 30 + 40 − 50
    // The second direction takes the anchor's horizontal force with the other sign.
    ASSERT_TRUE(eccentricLoad2007(input(1), e, position));
    EXPECT_NEAR(e.meanH, 110, 1e-9);
    EXPECT_NEAR(e.distance, 4.8, 1e-9);            // (6500 − 1700) / 1000
}

TEST_F(EccentricLoadTest, LoadedWidthIsTwiceXAsRoundedItself) {
    // (MV' − MH' + MR) / V' = (6500 − 2300 + 1867.4) / 1000 = 6.0674: x = 6.067, while
    // 2x = rnd(12.1348) = 12.135 is the loaded width (not 2 × 6.067 = 12.134);
    // q = 1000 / 12.135 = 82.4062 → 82.406, qd = 1.1 × 82.406 = 90.6466 → 90.647.
    EccentricLoadInput in = input();
    in.mr = 1867.4;
    in.baseWidth = 13;
    EccentricLoad2007 e;
    int position = 0;
    ASSERT_TRUE(eccentricLoad2007(in, e, position));
    EXPECT_NEAR(e.distance, 6.067, 1e-9);
    EXPECT_NEAR(e.twiceDistance, 12.135, 1e-9);
    EXPECT_EQ(e.widthRule, 0);
    EXPECT_NEAR(e.loadedWidth, 12.135, 1e-9);
    EXPECT_NEAR(e.load, 82.406, 1e-9);
    EXPECT_NEAR(e.designLoad, 90.647, 1e-9);
}

TEST_F(EccentricLoadTest, InclinationIsRoundedDown) {
    EccentricLoadInput in = input();
    in.anchorV = in.anchorH = 0;
    in.v = 400;
    in.h = 30;
    in.r = 10;
    EccentricLoad2007 e;
    int position = 0;
    ASSERT_TRUE(eccentricLoad2007(in, e, position));
    EXPECT_NEAR(e.inclination, 0.05, 1e-12);
    EXPECT_EQ(e.hasPassiveResistance, 1);
    in.v = 1000;
    in.h = 109.96;   // (109.96 − 10) / 1000 = 0.09996
    ASSERT_TRUE(eccentricLoad2007(in, e, position));
    EXPECT_NEAR(e.inclination, 0.099, 1e-12);
}

TEST_F(EccentricLoadTest, ResultantBehindMidBaseBySwitch) {
    // x = 7 (MV' − MH' = 7000): B/2 = 6 is not greater, so the rear distance 5 is used.
    EccentricLoadInput in = input();
    in.mv = 8800;   // 9300 − 2300 = 7000
    EccentricLoad2007 e;
    int position = 0;
    in.reverseEccentricity = 1;
    ASSERT_TRUE(eccentricLoad2007(in, e, position));
    EXPECT_NEAR(e.rearDistance, 5, 1e-9);
    EXPECT_EQ(e.widthRule, 1);
    EXPECT_NEAR(e.loadedWidth, 10, 1e-9);
    in.reverseEccentricity = 0;
    ASSERT_TRUE(eccentricLoad2007(in, e, position));
    EXPECT_EQ(e.widthRule, 2);
    EXPECT_NEAR(e.loadedWidth, 12, 1e-9);
    // Exactly at mid-base: the reverse branch with the switch off gives B.
    in.mv = 7800;   // x = 6
    ASSERT_TRUE(eccentricLoad2007(in, e, position));
    EXPECT_EQ(e.widthRule, 2);
    EXPECT_NEAR(e.loadedWidth, 12, 1e-9);
    // Beyond the base: position 1; in front of it: 2.
    in.mv = 14000;
    ASSERT_TRUE(eccentricLoad2007(in, e, position));
    EXPECT_EQ(position, 1);
    in.mv = 1000;
    eccentricLoad2007(in, e, position);
    EXPECT_EQ(position, 2);
}

TEST_F(EccentricLoadTest, NoVerticalForce) {
    EccentricLoadInput in = input();
    in.v = -100;   // V' = 0
    EccentricLoad2007 e;
    int position = 0;
    EXPECT_FALSE(eccentricLoad2007(in, e, position));
}

}  // namespace
}  // namespace engine
