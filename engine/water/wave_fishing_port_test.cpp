// Fishing-port wave pressure (formulas of the 2003 and earlier standard).
#include "engine/water/wave_fishing_port.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine_data.h"
#include "engine/water/pressure_profile.h"

namespace engine {
namespace {

class FishingPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
    }
    // L = 1.5, W = −5, Gh = −7 (h = 8.5), H = 3.5, wave length 60, w0 = 10.1.
    static FishingPortInputs inputs(int kind, double crest = 10.0) {
        FishingPortInputs in;
        in.tideLevel = 1.5;
        in.wallBottomLevel = -5.0;
        in.crestLevel = crest;
        in.groundLevelAtH = -7.0;
        in.unitWeight = 10.1;
        in.waveHeight = 3.5;
        in.waveLength = 60.0;
        in.alpha1 = 1.0;
        in.alpha2 = 1.2;
        in.kind = kind;
        return in;
    }
    static void expectSegment(const PressureSegment& s, double top, double pTop, double bottom, double pBottom,
                              int kind) {
        EXPECT_NEAR(s.topLevel, top, 1e-9);
        EXPECT_NEAR(s.topPressure, pTop, 1e-9);
        EXPECT_NEAR(s.bottomLevel, bottom, 1e-9);
        EXPECT_NEAR(s.bottomPressure, pBottom, 1e-9);
        EXPECT_EQ(s.segmentKind, kind);
    }
};

TEST_F(FishingPortTest, KindOfWaveAndStructure) {
    FishingPortSwitches sw;
    sw.absorbingWorks = 2;
    EXPECT_EQ(fishingPortKind(3.0, 6.00005, sw, 0, 0), kFishingBreaking);   // d = 2H within 0.0001
    EXPECT_EQ(fishingPortKind(3.0, 6.1, sw, 0, 0), kFishingStanding);
    sw.absorbingWorks = 3;
    EXPECT_EQ(fishingPortKind(3.0, 5.0, sw, 0, 0), kFishingAbsorbingCover);
    EXPECT_EQ(fishingPortKind(3.0, 7.0, sw, 0, 0), kFishingStanding);
    sw.absorbingWorks = 1;
    EXPECT_EQ(fishingPortKind(3.0, 7.0, sw, 0, 0), kFishingAbsorbingCover);
    // The trough with the trough switch: by the depth alone.
    EXPECT_EQ(fishingPortKind(3.0, 7.0, sw, 1, 1), kFishingStanding);
    EXPECT_EQ(fishingPortKind(3.0, 5.0, sw, 1, 1), kFishingBreaking);
    EXPECT_EQ(fishingPortKind(3.0, 5.0, sw, 1, 0), kFishingAbsorbingCover);
    sw.absorbingWorks = 2;
    sw.uprightBlock = 1;
    EXPECT_EQ(fishingPortKind(3.0, 5.0, sw, 0, 0), kFishingUprightBlock);
    sw.alongWall = 1;
    EXPECT_EQ(fishingPortKind(3.0, 5.0, sw, 0, 0), kFishingAlongWall);
    sw = {2, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(fishingPortKind(3.0, 5.0, sw, 0, 0), kFishingWaterChamber);
    sw = {2, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(fishingPortKind(3.0, 5.0, sw, 0, 0), kFishingSubmerged);
}

// Sainflou, worked out independently: kh = 2π × 8.5 / 60 = 0.890118; δ0 = π H²/L coth kh
// = 0.902; p2 = w0 H / cosh kh = 24.842; p1 = (H + δ0)/(h + H + δ0)(w0 h + p2) = 37.767;
// pu = w0 H / cosh(2π × 6.5 / 60) = 28.491; T = 5.902; S(W) = 27.883.
TEST_F(FishingPortTest, StandingWaveWithoutPartialBreaking) {
    WavePressureResult r;
    ASSERT_EQ(fishingPortCrestPressure(inputs(kFishingStanding), r, r.front), nullptr);
    EXPECT_DOUBLE_EQ(r.pressureTopHeight, 0.902);
    EXPECT_DOUBLE_EQ(r.p2, 24.842);
    EXPECT_DOUBLE_EQ(r.p1, 37.767);
    EXPECT_DOUBLE_EQ(r.pu, 28.491);
    EXPECT_DOUBLE_EQ(r.partialBreakingPressure, 35.35);   // w0 α1 H
    EXPECT_EQ(r.overtopping, 0);
    ASSERT_EQ(r.front.segmentCount(), 2);
    expectSegment(r.front.segments[0], 5.902, 0, 1.5, 37.767, kSegmentLinear);
    expectSegment(r.front.segments[1], 1.5, 37.767, -5.0, 27.883, kSegmentLinear);

    // Crest between L and T: starts at C with (T − C) p1 / (H + δ0).
    r = WavePressureResult{};
    ASSERT_EQ(fishingPortCrestPressure(inputs(kFishingStanding, 3.0), r, r.front), nullptr);
    EXPECT_EQ(r.overtopping, 1);
    EXPECT_NEAR(r.front.segments[0].topPressure, std::round(2.902 * 37.767 / 4.402 * 1000) / 1000, 1e-9);
}

TEST_F(FishingPortTest, StandingWaveWithPartialBreaking) {
    FishingPortInputs in = inputs(kFishingStanding, 2.5);   // L < C ≤ U = L + H/2 = 3.25
    in.partialBreakingConsidered = 1;
    WavePressureResult r;
    ASSERT_EQ(fishingPortCrestPressure(in, r, r.front), nullptr);
    ASSERT_EQ(r.front.segmentCount(), 3);
    expectSegment(r.front.segments[0], 2.5, 35.35, 1.5, 35.35, kSegmentUniform);
    expectSegment(r.front.segments[1], 1.5, 35.35, -0.25, 35.35, kSegmentUniform);   // B = L − H/2
    EXPECT_EQ(r.front.segments[2].segmentKind, kSegmentLinear);
    EXPECT_DOUBLE_EQ(r.front.segments[2].bottomLevel, -5.0);
    EXPECT_DOUBLE_EQ(r.front.segments[2].bottomPressure, 27.883);

    in.crestLevel = 10.0;   // above T: the triangle from T down to U first
    r = WavePressureResult{};
    ASSERT_EQ(fishingPortCrestPressure(in, r, r.front), nullptr);
    ASSERT_EQ(r.front.segmentCount(), 4);
    EXPECT_DOUBLE_EQ(r.front.segments[0].topLevel, 5.902);
    EXPECT_DOUBLE_EQ(r.front.segments[0].bottomLevel, 3.25);
    EXPECT_NEAR(r.front.segments[0].bottomPressure, std::round(2.652 * 37.767 / 4.402 * 1000) / 1000, 1e-9);
}

TEST_F(FishingPortTest, UniformKinds) {
    struct Case {
        int kind;
        double beta;
        double p1, top, pu;
    };
    // w0 H = 35.35.
    const Case cases[] = {
        {kFishingBreaking, 0, 35.35, 4.375, 44.188},              // w0 α1 H; 1.25 H; 1.25 w0 H
        {kFishingBreaking, 45, 42.42, 4.375, 44.188},             // β ≥ 45: w0 α2 H
        {kFishingAbsorbingCover, 30, 30.614, 3.5, 35.35},         // w0 H cos 30°
        {kFishingAbsorbingCover, 45, 24.745, 3.5, 35.35},         // 0.7 w0 H
        {kFishingUprightBlock, 30, 33.141, 4.375, 44.188},        // 1.25 w0 H cos² 30°
    };
    for (const Case& c : cases) {
        FishingPortInputs in = inputs(c.kind, 3.0);
        in.incidenceAngle = c.beta;
        WavePressureResult r;
        ASSERT_EQ(fishingPortCrestPressure(in, r, r.front), nullptr);
        EXPECT_DOUBLE_EQ(r.p1, c.p1) << c.kind << " " << c.beta;
        EXPECT_DOUBLE_EQ(r.pressureTopHeight, c.top) << c.kind;
        EXPECT_DOUBLE_EQ(r.pu, c.pu) << c.kind;
        EXPECT_EQ(r.overtopping, 1);
        ASSERT_EQ(r.front.segmentCount(), 1);
        expectSegment(r.front.segments[0], 3.0, c.p1, -5.0, c.p1, kSegmentUniform);
    }
}

TEST_F(FishingPortTest, AlongWallWaterChamberAndSubmergedBreakwater) {
    WavePressureResult r;
    // Along-wall: T = L + 0.75 H = 4.125 below the crest; Gh below L − H/4: linear to 0.625,
    // uniform down to W.
    ASSERT_EQ(fishingPortCrestPressure(inputs(kFishingAlongWall), r, r.front), nullptr);
    ASSERT_EQ(r.front.segmentCount(), 2);
    expectSegment(r.front.segments[0], 4.125, 0, 0.625, 35.35, kSegmentLinear);
    expectSegment(r.front.segments[1], 0.625, 35.35, -5.0, 35.35, kSegmentUniform);

    // Water chamber: 1.3 w0 H = 45.955; crest between L and T = 5.0.
    r = WavePressureResult{};
    ASSERT_EQ(fishingPortCrestPressure(inputs(kFishingWaterChamber, 3.0), r, r.front), nullptr);
    ASSERT_EQ(r.front.segmentCount(), 2);
    EXPECT_NEAR(r.front.segments[0].topPressure, 2.0 * 45.955 / 3.5, 1e-9);
    expectSegment(r.front.segments[1], 1.5, 45.955, -5.0, 45.955, kSegmentUniform);

    // Submerged breakwater, crest below L: one uniform segment of w0 H.
    r = WavePressureResult{};
    ASSERT_EQ(fishingPortCrestPressure(inputs(kFishingSubmerged, 1.0), r, r.front), nullptr);
    ASSERT_EQ(r.front.segmentCount(), 1);
    expectSegment(r.front.segments[0], 1.0, 35.35, -5.0, 35.35, kSegmentUniform);
}

// Standing-wave trough: p1 = (H − δ0) w0 = 26.24 at D = L − (H − δ0) = −1.098; S'(W) =
// 25.316; pu = w0 H / cosh(2π × 6.5 / 60), not rounded.
TEST_F(FishingPortTest, Troughs) {
    WavePressureResult r;
    ASSERT_EQ(fishingPortTroughPressure(inputs(kFishingStanding), r, r.front), nullptr);
    EXPECT_DOUBLE_EQ(r.p1, 26.24);
    EXPECT_NEAR(r.pu, 28.49093896526116, 1e-9);
    ASSERT_EQ(r.front.segmentCount(), 2);
    expectSegment(r.front.segments[0], 1.5, 0, -1.098, 26.24, kSegmentLinear);
    expectSegment(r.front.segments[1], -1.098, 26.24, -5.0, 25.316, kSegmentLinear);

    // Breaking-wave trough: 0.5 w0 H = 17.675 from L − H/2 (e = 1.75) down to W.
    r = WavePressureResult{};
    ASSERT_EQ(fishingPortTroughPressure(inputs(kFishingBreaking), r, r.front), nullptr);
    EXPECT_DOUBLE_EQ(r.troughPressure, 17.675);
    EXPECT_DOUBLE_EQ(r.pu, 17.675);
    ASSERT_EQ(r.front.segmentCount(), 2);
    expectSegment(r.front.segments[0], 1.5, 0, -0.25, 17.675, kSegmentLinear);
    expectSegment(r.front.segments[1], -0.25, 17.675, -5.0, 17.675, kSegmentUniform);
    // The wall bottom less than H/2 below L: one linear segment ending at the wall bottom.
    FishingPortInputs shallow = inputs(kFishingBreaking);
    shallow.wallBottomLevel = 0.5;
    r = WavePressureResult{};
    ASSERT_EQ(fishingPortTroughPressure(shallow, r, r.front), nullptr);
    ASSERT_EQ(r.front.segmentCount(), 1);
    expectSegment(r.front.segments[0], 1.5, 0, 0.5, 10.1, kSegmentLinear);   // 17.675 × 1 / 1.75

    // Other kinds: no trough pressure.
    r = WavePressureResult{};
    ASSERT_EQ(fishingPortTroughPressure(inputs(kFishingAbsorbingCover), r, r.front), nullptr);
    EXPECT_EQ(r.front.segmentCount(), 0);
    EXPECT_EQ(r.pu, 0);
}

TEST_F(FishingPortTest, UpliftRules) {
    std::vector<CheckPointRecord> points(2);
    for (std::size_t k = 0; k < 2; ++k) {
        CheckPointRecord& p = points[k];
        p.frontToeY = p.backToeY = p.checkLevel = p.negativePressureLevel = k == 0 ? 0.0 : -5.0;
        p.backToeX = p.checkX = 7.0;
    }
    WavePressureResult r;
    r.fishingPortFormulaKind = kFishingAbsorbingCover;
    ASSERT_EQ(fishingPortCrestPressure(inputs(kFishingAbsorbingCover, 3.0), r, r.front), nullptr);
    splitPressureAtCheckPoints(r.front, points);
    applyPressureReduction(r.front, {});
    PressureProfile back;
    assignSegmentsToCheckPoints(r.front, back, points);

    FishingPortUpliftSettings s;
    s.tideLevel = 1.5;
    s.crestLevel = 3.0;
    s.wallBottomLevel = -5.0;
    s.unitWeight = 10.1;
    s.waveHeight = 3.5;
    s.upliftOption = 0;   // pu at the wall bottom, face above
    fishingPortUpliftIntensity(s, 0, r, points);
    EXPECT_DOUBLE_EQ(r.uplift[0].frontToeIntensity, 35.35);
    EXPECT_DOUBLE_EQ(r.uplift[1].frontToeIntensity, r.pu);

    // Hydrostatic above the tide level: the overtopping record takes d from the crest:
    // (3.0 − 0) × 10.1 = 30.3.
    s.aboveTideOption = 1;
    s.aboveTideHeight = -1.5;
    fishingPortUpliftIntensity(s, 0, r, points);
    EXPECT_EQ(r.uplift[0].hydrostatic, 1);
    EXPECT_DOUBLE_EQ(r.uplift[0].hydrostaticDepth, 3.0);
    EXPECT_DOUBLE_EQ(r.uplift[0].frontToeIntensity, 30.3);

    // A rock-seated structure has no uplift.
    s.rockSeated = 1;
    fishingPortUpliftIntensity(s, 0, r, points);
    EXPECT_EQ(r.uplift[0].frontToeIntensity, 0);
    EXPECT_EQ(r.uplift[1].frontToeIntensity, 0);
}

TEST_F(FishingPortTest, ZeroQuantitiesAreNamed) {
    WavePressureResult r;
    FishingPortInputs in = inputs(kFishingStanding);
    in.waveLength = 0;   // h below 0.0001 gives L = 0
    EXPECT_NE(fishingPortCrestPressure(in, r, r.front), nullptr);
    in = inputs(kFishingStanding);
    in.groundLevelAtH = in.tideLevel;
    EXPECT_NE(fishingPortCrestPressure(in, r, r.front), nullptr);
    in = inputs(kFishingAlongWall);
    in.waveHeight = 0;
    EXPECT_NE(fishingPortCrestPressure(in, r, r.front), nullptr);
}

}  // namespace
}  // namespace engine
