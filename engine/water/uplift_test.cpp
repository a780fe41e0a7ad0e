// The uplift per check point: the source of the front-toe intensity, the hydrostatic
// value, the reduction and the triangular piece.
#include "engine/water/uplift.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine_data.h"
#include "engine/water/pressure_profile.h"

namespace engine {
namespace {

class UpliftTest : public ::testing::Test {
protected:
    std::vector<CheckPointRecord> points;
    WavePressureResult r;
    UpliftSettings s;

    // A wall 10 m wide, planes at 0 and -8 (the wall bottom); Goda-like front profile
    // 6 (0) → 1 (50) → -8 (32), pu 30, η* 5 above the tide level 1.
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
        for (double level : {0.0, -8.0}) {
            CheckPointRecord p;
            p.frontToeX = 0;
            p.backToeX = 10;
            p.frontToeY = p.backToeY = level;
            p.checkX = 10;
            p.checkLevel = level;
            p.negativePressureX = 0;
            p.negativePressureLevel = level;
            points.push_back(p);
        }
        appendSegment(r.front, 6, 0, 1, 50);
        appendSegment(r.front, 1, 50, -8, 32);
        splitPressureAtCheckPoints(r.front, points);
        applyPressureReduction(r.front, {});
        PressureProfile back;
        assignSegmentsToCheckPoints(r.front, back, points);
        r.pu = 30;
        r.etaStar = 5;
        s.tideLevel = 1;
        s.crestLevel = 4;
        s.wallBottomLevel = -8;
    }
};

TEST_F(UpliftTest, SourceByOption) {
    // Option 0: pu at the wall bottom, the face intensity (48 at level 0) above it.
    s.upliftOption = 0;
    upliftIntensity(s, 0, r, points);
    EXPECT_DOUBLE_EQ(r.uplift[0].frontToeIntensity, 48);
    EXPECT_DOUBLE_EQ(r.uplift[1].frontToeIntensity, 30);
    s.upliftOption = 1;
    upliftIntensity(s, 0, r, points);
    EXPECT_DOUBLE_EQ(r.uplift[0].frontToeIntensity, 30);
    s.upliftOption = 2;
    upliftIntensity(s, 0, r, points);
    EXPECT_DOUBLE_EQ(r.uplift[1].frontToeIntensity, 32);
    // The face intensity is the one before the pressure reduction.
    r.front.segments[1].bottomPressure = 1;
    upliftIntensity(s, 0, r, points);
    EXPECT_DOUBLE_EQ(r.uplift[0].frontToeIntensity, 48);
}

TEST_F(UpliftTest, HydrostaticAboveTheTideLevel) {
    s.aboveTideOption = 1;
    s.aboveTideHeight = -1.5;   // planes at T0 − 1.5 = −0.5 or higher
    upliftIntensity(s, 0, r, points);
    // Level 0: d from T0 + η* = 6 down to the plane: 6 × 10.1043 = 60.626.
    EXPECT_EQ(r.uplift[0].hydrostatic, 1);
    EXPECT_DOUBLE_EQ(r.uplift[0].hydrostaticDepth, 6.0);
    EXPECT_DOUBLE_EQ(r.uplift[0].frontToeIntensity, 60.626);
    EXPECT_EQ(r.uplift[1].hydrostatic, 0);
    // Overtopping with d from the crest: 4 × 10.1043 = 40.417.
    r.overtopping = 1;
    upliftIntensity(s, 0, r, points);
    EXPECT_DOUBLE_EQ(r.uplift[0].frontToeIntensity, 40.417);
    // Not for the wave trough.
    WavePressureResult trough = r;
    trough.uplift = {};
    upliftIntensity(s, 1, trough, points);
    EXPECT_EQ(trough.uplift[0].hydrostatic, 0);
}

TEST_F(UpliftTest, PieceWidthReductionAndStatus) {
    s.upliftOption = 1;
    upliftIntensity(s, 0, r, points);
    ASSERT_EQ(upliftForces(s, 0, r, points), nullptr);
    // ½ × 30 × 10 = 150 at 10 − 10/3 = 6.667 from the rear toe: 1000.05.
    EXPECT_EQ(r.uplift[1].upliftStatus, 0);
    EXPECT_EQ(r.uplift[1].partCount, 1);
    EXPECT_DOUBLE_EQ(r.uplift[1].totalForce, 150);
    EXPECT_DOUBLE_EQ(r.uplift[1].partLever[0], 6.667);
    EXPECT_DOUBLE_EQ(r.uplift[1].totalMoment, 1000.05);
    EXPECT_DOUBLE_EQ(r.uplift[1].rearEnd[0], 10);

    // Reduction / n with n = 2 on the last check point only.
    WavePressureResult reduced = r;
    reduced.uplift = {};
    s.reductionMode = 2;
    s.reductionFactor = 2;
    s.reductionTarget = 3;
    upliftIntensity(s, 0, reduced, points);
    ASSERT_EQ(upliftForces(s, 0, reduced, points), nullptr);
    EXPECT_DOUBLE_EQ(reduced.uplift[0].partIntensity[0], 30);
    EXPECT_DOUBLE_EQ(reduced.uplift[1].unreducedIntensity, 30);
    EXPECT_DOUBLE_EQ(reduced.uplift[1].partIntensity[0], 15);
    EXPECT_DOUBLE_EQ(reduced.uplift[1].totalForce, 75);
    s.reductionFactor = 0;
    EXPECT_NE(upliftForces(s, 0, reduced, points), nullptr);
    s.reductionMode = 0;

    // Toes at one x: status 2; a plane above the pressure: intensity 0, status 1.
    points[1].backToeX = 0;
    points[0].checkLevel = 7;
    WavePressureResult other = r;
    other.uplift = {};
    upliftIntensity(s, 0, other, points);
    ASSERT_EQ(upliftForces(s, 0, other, points), nullptr);
    EXPECT_EQ(other.uplift[0].upliftStatus, 1);
    EXPECT_EQ(other.uplift[0].frontToeIntensity, 0);
    EXPECT_EQ(other.uplift[1].upliftStatus, 2);
    EXPECT_EQ(other.uplift[1].totalForce, 0);
}

TEST_F(UpliftTest, TanimotoKojimaWidthLimit) {
    s.upliftOption = 1;
    r.formulaCode = 1;
    r.upliftWidthLimit = 6;
    r.depthHPrime = 3;
    upliftIntensity(s, 1, r, points);
    ASSERT_EQ(upliftForces(s, 1, r, points), nullptr);
    EXPECT_EQ(r.uplift[1].widthLimited, 1);
    EXPECT_DOUBLE_EQ(r.uplift[1].partWidth[0], 6);
    EXPECT_DOUBLE_EQ(r.uplift[1].rearEnd[0], 6);
    EXPECT_DOUBLE_EQ(r.upliftBaseWidth, 10);
    EXPECT_DOUBLE_EQ(r.upliftWidth, 6);
    // Direction 1: lever from the negative check point at x = 0: 6 / 3 = 2.
    EXPECT_DOUBLE_EQ(r.uplift[1].partLever[0], 2);
    EXPECT_DOUBLE_EQ(r.uplift[1].totalForce, 90);

    // h' = 0: no limit, the whole base.
    WavePressureResult full = r;
    full.uplift = {};
    full.depthHPrime = 0;
    full.upliftWidthLimit = 0;
    upliftIntensity(s, 1, full, points);
    ASSERT_EQ(upliftForces(s, 1, full, points), nullptr);
    EXPECT_EQ(full.uplift[1].widthLimited, 0);
    EXPECT_DOUBLE_EQ(full.uplift[1].partWidth[0], 10);
}

}  // namespace
}  // namespace engine
