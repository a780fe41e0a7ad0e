// The wave-trough pressure and the user-given intensities.
#include "engine/water/wave_trough.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine_data.h"

namespace engine {
namespace {

class TroughTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
    }
    static TroughInputs trough(double crest) {
        TroughInputs in;
        in.tideLevel = 1.0;
        in.crestLevel = crest;
        in.uprightBottomLevel = -9.0;
        in.wallBottomLevel = -9.0;
        in.designWaveHeight = 4.0;
        return in;
    }
};

// H_D = 4.0: pn = 0.5 × 10.1043 × 4 = 20.209, t = 2.0.
TEST_F(TroughTest, WorkedExampleWithTheCrestAboveTheTideLevel) {
    WavePressureResult r;
    ASSERT_EQ(troughPressure(trough(5.0), r, r.front), nullptr);
    EXPECT_DOUBLE_EQ(r.troughPressure, 20.209);
    EXPECT_DOUBLE_EQ(r.pu, 20.209);
    ASSERT_EQ(r.front.segmentCount(), 2);
    const PressureSegment& a = r.front.segments[0];
    EXPECT_DOUBLE_EQ(a.topLevel, 1.0);
    EXPECT_DOUBLE_EQ(a.topPressure, 0.0);
    EXPECT_DOUBLE_EQ(a.bottomLevel, -1.0);
    EXPECT_DOUBLE_EQ(a.bottomPressure, 20.209);
    EXPECT_EQ(a.segmentKind, kSegmentLinear);
    const PressureSegment& b = r.front.segments[1];
    EXPECT_DOUBLE_EQ(b.topPressure, 20.209);
    EXPECT_DOUBLE_EQ(b.bottomLevel, -9.0);
    EXPECT_DOUBLE_EQ(b.bottomPressure, 20.209);
    EXPECT_EQ(b.segmentKind, kSegmentUniform);
}

TEST_F(TroughTest, CrestInsideOrBelowTheTrough) {
    WavePressureResult r;
    ASSERT_EQ(troughPressure(trough(0.0), r, r.front), nullptr);   // between zt and T0
    ASSERT_EQ(r.front.segmentCount(), 2);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topLevel, 0.0);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topPressure, 10.105);   // 20.209 × 1 / 2 = 10.1045
    r = WavePressureResult{};
    ASSERT_EQ(troughPressure(trough(-3.0), r, r.front), nullptr);   // below zt
    ASSERT_EQ(r.front.segmentCount(), 1);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topPressure, 20.209);
    EXPECT_EQ(r.front.segments[0].segmentKind, kSegmentLinear);
}

TEST_F(TroughTest, TroughReachingTheBottomOfTheUprightSection) {
    TroughInputs in = trough(5.0);
    in.uprightBottomLevel = in.wallBottomLevel = 0.0;   // D' = 1 < t = 2
    WavePressureResult r;
    ASSERT_EQ(troughPressure(in, r, r.front), nullptr);
    ASSERT_EQ(r.front.segmentCount(), 1);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topPressure, 0.0);
    EXPECT_DOUBLE_EQ(r.front.segments[0].bottomLevel, 0.0);
    EXPECT_DOUBLE_EQ(r.front.segments[0].bottomPressure, 10.105);   // 20.209 × 1 / 2

    // The tide level at the wall bottom: no distribution, pu still pn.
    in.tideLevel = 0.00005;
    r = WavePressureResult{};
    ASSERT_EQ(troughPressure(in, r, r.front), nullptr);
    EXPECT_EQ(r.front.segmentCount(), 0);
    EXPECT_DOUBLE_EQ(r.pu, 20.209);

    // No wave height and no depth: the scaling by t is undefined.
    in.tideLevel = 0.0;
    in.designWaveHeight = 0;
    in.wallBottomLevel = -5.0;
    EXPECT_NE(troughPressure(in, r, r.front), nullptr);
}

TEST_F(TroughTest, GivenRowsCutAtTheCrestAndTheLowerEnd) {
    const std::vector<IntensityRow> rows = {
        {9.0, 7.0, 0.0, 5.0},     // wholly above the crest: skipped
        {7.0, 3.0, 5.0, 25.0},    // straddles the crest at 5: starts there with 15
        {3.0, -2.0, 25.0, 25.0},  // uniform
        {-2.0, -8.0, 25.0, 13.0}, // cut at the lower limit -5: 19
        {-8.0, -9.0, 13.0, 12.0}, // wholly below it: dropped
    };
    GivenIntensityInputs in;
    in.tideLevel = 1.0;
    in.crestLevel = 5.0;
    in.wallBottomLevel = -9.0;
    in.lowerLimit = 1;
    in.lowerLimitLevel = -5.0;
    in.rows = rows;
    WavePressureResult r;
    givenPressureIntensities(in, r, r.front);
    ASSERT_EQ(r.front.segmentCount(), 3);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topLevel, 5.0);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topPressure, 15.0);
    EXPECT_EQ(r.front.segments[0].segmentKind, kSegmentLinear);
    EXPECT_EQ(r.front.segments[1].segmentKind, kSegmentUniform);
    EXPECT_DOUBLE_EQ(r.front.segments[2].bottomLevel, -5.0);
    EXPECT_DOUBLE_EQ(r.front.segments[2].bottomPressure, 19.0);
    EXPECT_EQ(r.overtopping, 1);               // the crest lies below the top of the rows (9)
    EXPECT_DOUBLE_EQ(r.etaStar, 8.0);
    EXPECT_DOUBLE_EQ(r.pressureTopHeight, 8.0);
    EXPECT_DOUBLE_EQ(r.pu, 0.0);

    // A top equal to the crest: the overtopping switch decides.
    const std::vector<IntensityRow> one = {{5.0, -9.0, 10.0, 20.0}};
    in.rows = one;
    in.lowerLimit = 0;
    for (int sw : {0, 1}) {
        in.overtopsAtEqualTop = sw;
        r = WavePressureResult{};
        givenPressureIntensities(in, r, r.front);
        EXPECT_EQ(r.overtopping, sw);
        ASSERT_EQ(r.front.segmentCount(), 1);
        EXPECT_DOUBLE_EQ(r.front.segments[0].bottomLevel, -9.0);
    }

    // No rows: empty, η* = −T0.
    in.rows = {};
    r = WavePressureResult{};
    givenPressureIntensities(in, r, r.front);
    EXPECT_EQ(r.front.segmentCount(), 0);
    EXPECT_DOUBLE_EQ(r.etaStar, -1.0);
}

}  // namespace
}  // namespace engine
