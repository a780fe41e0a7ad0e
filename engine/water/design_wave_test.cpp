// The design wave of one tide level: the deep point by hand, the breaking branch by its
// rules (hb, walk depths, maximum, rows), the switches, and the refused inputs.
#include "engine/water/design_wave.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/water/random_wave.h"
#include "platform/numtext.h"

namespace engine {
namespace {

// Water depth at the wall is the tide minus seabedLevel, so tide +15 gives 25 m (a deep point) and
// tide -6 gives 4 m (a breaking one). The clamp, the small-amplitude switch and the given hb level
// stay off until a test turns them on.
DesignWaveInputs baseInputs() {
    DesignWaveInputs in;
    in.seabedLevel = -10.0;
    in.deepWaterHeight = 4.0;
    in.deepWaterPeriod = 10.0;   // L0 = 156.00, H0'/L0 = 0.02564 -> 0.026
    in.slope = 10;
    in.hbSlope = 10;
    in.depthStep = 0.5;
    return in;
}

// Repeats the default two decimals of depths and heights, so that expected values go through the
// same rounding as the results.
double round2(double v) { return std::round(v * 100) / 100; }

TEST(DesignWave, DeepPointByHand) {
    // Tide +15: h = 25 m, h/H0' = 6.25 > 4, h/L0 = 0.160. Linear theory by hand:
    // kh tanh kh = 2 pi 0.16 = 1.00531 gives kh = 1.2027; tanh = 0.8344,
    // 2kh/sinh 2kh = 2.4054/5.5006 = 0.4373; Ks = (0.8344 x 1.4373)^-1/2 = 0.9131 -> 0.91.
    const DesignWaveOutcome out = designWaveOfTide(15.0, baseInputs());
    EXPECT_DOUBLE_EQ(out.constants.deepWaterWaveLength, 156.0);
    // The steepness is stored already rounded: 4 / 156 = 0.02564 becomes 0.026 at three decimals.
    EXPECT_DOUBLE_EQ(out.constants.computedSteepness, 0.026);
    EXPECT_EQ(out.breaking, 0);
    const DesignWavePoint& p = out.front;
    EXPECT_DOUBLE_EQ(p.depth, 25.0);
    EXPECT_DOUBLE_EQ(p.relativeDepth, 6.25);
    EXPECT_DOUBLE_EQ(p.depthToWavelength, 0.16);
    EXPECT_EQ(p.state, kDeepPoint);
    EXPECT_DOUBLE_EQ(p.shoalingCoefficient, 0.91);
    EXPECT_DOUBLE_EQ(p.adoptedCoefficient, 0.91);
    EXPECT_DOUBLE_EQ(p.breakingHeightRatio, 0.0);
    EXPECT_DOUBLE_EQ(p.significantHeight, 3.64);
    EXPECT_DOUBLE_EQ(p.lambda0, 1.8);
    // The product is kept unrounded: 1.8 x 3.64 = 6.552, which two decimals would turn into 6.55.
    EXPECT_DOUBLE_EQ(p.maximumHeight, 1.8 * 3.64);
    // hb = 25 + 5 x 3.64 / 10 = 26.82; the short row; no detail rows.
    EXPECT_DOUBLE_EQ(out.hb.depth, 26.82);
    ASSERT_EQ(out.summaryLines.size(), 1u);
    // Values are printed with six decimals whatever their own rounding. The last column is the
    // level of the hb point, tide minus hb: 15 - 26.82 = -11.82.
    EXPECT_EQ(out.summaryLines[0],
              "15.000000,4.000000,10.000000,156.000000,0.026000,10,10,"
              "25.000000,6.250000,非砕波,0.910000,3.640000,1.800000,26.820000,-11.820000");
    EXPECT_TRUE(out.detailLines.empty());
}

TEST(DesignWave, BreakingFrontWalksSeawardToHb) {
    // Tide -6: h = 4 m, h/H0' = 1.0 on 1/10 with H0'/L0 = 0.026: inside the surf zone.
    DesignWaveInputs in = baseInputs();
    const DesignWaveOutcome out = designWaveOfTide(-6.0, in);
    // Everything below depends on the breaking branch, so the test stops here if the front point
    // does not break.
    ASSERT_EQ(out.breaking, 1);
    const DesignWavePoint& f = out.front;
    EXPECT_EQ(f.state, kBreaking);
    EXPECT_DOUBLE_EQ(f.adoptedCoefficient, f.breakingHeightRatio);
    EXPECT_DOUBLE_EQ(f.significantHeight, round2(4.0 * f.breakingHeightRatio));
    EXPECT_DOUBLE_EQ(f.maximumHeight, f.lambda0 * f.significantHeight);
    // hb = h + 5 H1/3 / s_hb, to the depth decimals.
    const double hb = round2(4.0 + 5.0 * f.significantHeight / 10.0);
    EXPECT_DOUBLE_EQ(out.hb.depth, hb);
    // Detail block: 3 header lines, the front row, walk rows at 4.5, 5.0, ... below hb,
    // the hb row, the maximum row, an empty line.
    const auto& d = out.detailLines;
    // Counts the walk depths strictly between the front point and hb. The step 0.5 is exact in
    // binary, so repeated adding brings no drift into the count.
    int walk = 0;
    for (double z = 4.5; z < hb; z += 0.5) ++walk;
    // Four lines stand before the walk and three after it. The size is asserted because the
    // indexes below are built from it.
    ASSERT_EQ(d.size(), static_cast<std::size_t>(4 + walk + 3));
    EXPECT_EQ(d[0], "潮位,Ho',To,Lo,Ho/Lo,海底勾配θ,海底勾配θ(hb用)");
    EXPECT_EQ(d[1], "-6.000000,4.000000,10.000000,156.000000,0.026000,10,10");
    EXPECT_EQ(d[2], ",,h,h/Ho',H1/3/Ho',Ks,採用Ks,H1/3,λ0,λ0･H1/3,");
    // rfind with position 0 matches only at the start of the row, so these are prefix checks that
    // leave the model's own figures open.
    EXPECT_EQ(d[3].rfind(",堤前,4.000000,1.000000,", 0), 0u);
    // This is a walk row only if hb is deeper than 4.5 m, which with hb = 4 + 0.5 H1/3 means H1/3
    // above 1 m.
    EXPECT_EQ(d[4].rfind(",,4.500000,", 0), 0u);
    EXPECT_EQ(d[4 + walk].rfind(",5波高沖," + platform::formatFixed(hb, 6) + ",", 0), 0u);
    EXPECT_EQ(d[5 + walk].rfind(",最大   ,", 0), 0u);
    EXPECT_EQ(d.back(), "");
    // The maximum point has the largest lambda0 H1/3 of hb and the walk (hb counted first).
    double largest = out.hb.maximumHeight;
    // Recomputes each walk point with the rounded wave length and steepness. It goes through the
    // same point function as the walk, so it checks the choice of the largest wave, not the
    // model's values.
    for (double z = 4.5; z < hb; z += 0.5) {
        DesignWavePoint p;
        p.depth = z;
        computeDesignWavePoint(p, 4.0, 156.0, 0.026, 10, in.decimals, 0);
        largest = std::max(largest, p.maximumHeight);
    }
    EXPECT_DOUBLE_EQ(out.maximum.maximumHeight, largest);
    ASSERT_EQ(out.summaryLines.size(), 1u);
    EXPECT_NE(out.summaryLines[0].find(",砕波,"), std::string::npos);
}

TEST(DesignWave, WalkStartsOneStepAboveAMultipleAndMayBeEmpty) {
    DesignWaveInputs in = baseInputs();
    // With the level given, hb is tide minus hbLevel, -6 + 10.4 = 4.4 m, and no longer follows
    // from H1/3.
    in.hbLevelGiven = 1;
    in.hbLevel = -10.4;   // hb = 4.4 m: not deeper than the first walk depth 4.5
    const DesignWaveOutcome out = designWaveOfTide(-6.0, in);
    ASSERT_EQ(out.breaking, 1);
    EXPECT_DOUBLE_EQ(out.hb.depth, 4.4);
    // Three header lines, the front row, the hb row, the maximum row and the empty line.
    EXPECT_EQ(out.detailLines.size(), 7u);   // no walk rows
    EXPECT_DOUBLE_EQ(out.maximum.depth, 4.4);
    EXPECT_DOUBLE_EQ(out.maximum.maximumHeight, out.hb.maximumHeight);
}

TEST(DesignWave, SteepnessClampAndSmallAmplitudeSwitch) {
    DesignWaveInputs in = baseInputs();
    in.deepWaterHeight = 0.624;   // 0.624 / 156 = 0.004
    in.steepnessClamp = 1;
    DesignWaveOutcome out = designWaveOfTide(15.0, in);
    // The clamp changes only the adopted value; the computed one still shows what the inputs gave.
    EXPECT_DOUBLE_EQ(out.constants.computedSteepness, 0.004);
    EXPECT_DOUBLE_EQ(out.constants.adoptedSteepness, 0.005);
    EXPECT_EQ(out.constants.steepnessClamped, 1);
    in.deepWaterHeight = 9.36;    // 0.06
    out = designWaveOfTide(15.0, in);
    EXPECT_DOUBLE_EQ(out.constants.adoptedSteepness, 0.05);
    EXPECT_EQ(out.constants.steepnessClamped, 1);
    // Same height as before with the clamp off: 9.36 / 156 = 0.06 must now pass through unchanged.
    in.steepnessClamp = 0;
    out = designWaveOfTide(15.0, in);
    EXPECT_DOUBLE_EQ(out.constants.adoptedSteepness, 0.06);
    EXPECT_EQ(out.constants.steepnessClamped, 0);

    // sigma 0.045, h/L0 0.05 with the switch: small-amplitude Ks (kind 1); exactly 0.04001: Shuto.
    DesignWaveDecimals dec;
    // Four decimals instead of the default two make the comparison of the Ks values finer; the
    // expected values are rounded with 1e4 to match.
    dec.shoaling = 4;
    DesignWavePoint p;
    p.depth = 7.8;   // 7.8 / 156 = 0.05, 7.8 / 7.02 = 1.111
    computeDesignWavePoint(p, 7.02, 156.0, 0.045, 10, dec, 1);
    EXPECT_EQ(p.shoalingKind, 1);
    EXPECT_DOUBLE_EQ(p.shoalingCoefficient, std::round(linearShoalingCoefficient(0.05) * 1e4) / 1e4);
    // The switch acts only above 0.04001, so the limit itself stays with the nonlinear Ks. The
    // steepness is an argument of its own and need not agree with the height passed. Since p still
    // holds kind 1 from the call before, this also shows that the kind is written anew.
    computeDesignWavePoint(p, 7.02, 156.0, 0.04001, 10, dec, 1);
    EXPECT_EQ(p.shoalingKind, 0);
    EXPECT_DOUBLE_EQ(p.shoalingCoefficient, std::round(nonlinearShoalingCoefficient(0.05, 0.04001) * 1e4) / 1e4);
}

TEST(DesignWave, RelativeDepthFourRunsTheModel) {
    DesignWaveDecimals dec;
    DesignWavePoint p;
    p.depth = 16.0;   // h/H0' = 4.000
    EXPECT_EQ(computeDesignWavePoint(p, 4.0, 156.0, 0.026, 10, dec, 0), 0);
    EXPECT_NE(p.state, kDeepPoint);
    // 16.004 / 4 = 4.001 is the smallest ratio above 4 at the three decimals of the relative
    // depth.
    p.depth = 16.004;   // 4.001
    EXPECT_EQ(computeDesignWavePoint(p, 4.0, 156.0, 0.026, 10, dec, 0), 1);
    EXPECT_EQ(p.state, kDeepPoint);
    // The point is reused after a run of the model, so the ratio left from that run has to be put
    // back to 0.
    EXPECT_DOUBLE_EQ(p.breakingHeightRatio, 0.0);
}

TEST(DesignWave, UndefinedInputsAreRefused) {
    struct Case { const char* what; void (*change)(DesignWaveInputs&); };
    const Case cases[] = {
        {"H0'", [](DesignWaveInputs& in) { in.deepWaterHeight = 0; }},
        {"T0", [](DesignWaveInputs& in) { in.deepWaterPeriod = -1; }},
        {"s", [](DesignWaveInputs& in) { in.slope = 0; }},
        {"s_hb", [](DesignWaveInputs& in) { in.hbSlope = 0; }},
        {"Δz", [](DesignWaveInputs& in) { in.depthStep = 0; }},
        {"Δz", [](DesignWaveInputs& in) { in.depthStep = -0.5; }},
        {"Δz", [](DesignWaveInputs& in) { in.depthStep = 1e-300; }},   // z + dz == z: no walk
        {"水深 h", [](DesignWaveInputs& in) { in.seabedLevel = -5.0; }},   // tide -6: h = -1
    };
    // Each case spoils one quantity of fresh inputs, so the message can be tied to it. A missing
    // throw is recorded without ending the loop, and the remaining cases still run.
    for (const Case& c : cases) {
        DesignWaveInputs in = baseInputs();
        c.change(in);
        try {
            designWaveOfTide(-6.0, in);
            ADD_FAILURE() << c.what << " accepted";
        } catch (const RandomWaveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
}

TEST(DesignWave, StepEndsTheRunOnAnUndefinedInput) {
    // The folder is declared before the scope that uses its path, so it is destroyed after it.
    test::ScratchFolder folder;
    test::EngineContextScope scope(folder.path());
    waveForceTrial = WaveForceTrialSettings{};
    // H0' is valid, so that the box has to name the period as the undefined quantity.
    waveForceTrial.deepWaterHeight = 4.0;
    waveForceTrial.deepWaterPeriod = 0;
    DesignWavePoint f, hb, m;
    platform::TextWriter a, b;
    int aLines = 0, bLines = 0;
    try {
        designWaveAtTide(1.0, f, hb, m, a, aLines, b, bLines);
        ADD_FAILURE() << "no fatal box";
    } catch (const EngineExit& e) {
        EXPECT_EQ(e.status, -1);
    }
    // Asserted, because the next checks read the first box.
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    EXPECT_NE(scope.notifier.shown[0].text.find("沖波周期 T0"), std::string::npos);
    EXPECT_EQ(scope.notifier.shown[0].caption, "error");
}

}  // namespace
}  // namespace engine
