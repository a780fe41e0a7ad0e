// Bearing capacity formulas: the factors Nq and Nγ, sandy ground under the three methods,
// clayey ground under the port and fishing-port rules with the range of the port formula,
// the clay between sand piles, the limit shoulder widths, the available shoulder width and
// the equivalent rectangle of a finite upper layer; expected values worked out by hand.
#include "engine/stability/bearing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine_data.h"
#include "engine/core/rounding.h"
#include "engine/core/run_values.h"

namespace engine {
namespace {

constexpr double kDeg = 3.14159265358979323846 / 180;

class BearingTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
        RoundingWideningSwitch = 0;
    }
};

TEST_F(BearingTest, SandFactorsFromPhi) {
    // e^(π tan φ)·tan²(45° + φ/2) and (Nq − 1)·tan(1.4 φ), to two decimals.
    const struct {
        double phi, nq, ng;
    } rows[] = {{25, 10.66, 6.77}, {30, 18.40, 15.67}, {35, 33.30, 37.15}, {40, 64.20, 93.69}, {45, 64.20, 93.69}};
    for (const auto& r : rows) {
        const BearingFactors f = sandBearingFactors(r.phi);
        EXPECT_NEAR(roundToUnit(f.nQ, 0.01, 0), r.nq, 1e-9) << r.phi;
        EXPECT_NEAR(roundToUnit(f.nGamma, 0.01, 0), r.ng, 1e-9) << r.phi;
    }
}

TEST_F(BearingTest, PhiFromN) {
    EXPECT_NEAR(phiFromN(1, 12, 0), 27.0, 1e-9);    // sqrt(144) + 15
    EXPECT_NEAR(phiFromN(4, 5, 0), 25.0, 1e-9);     // sqrt(100) + 15
    EXPECT_NEAR(phiFromN(5, 10, 0), 27.2, 1e-9);    // sqrt(150) + 15 = 27.247
    EXPECT_NEAR(phiFromN(6, 10, 33.5), 33.5, 1e-9);
}

TEST_F(BearingTest, SandyGroundUnderTheThreeMethods) {
    // β 1, γ' 10, B″ 8, Nγ 15.67, Nq 18.40, Σ1 20, Σ2 8; β γ B Nγ = 1253.6.
    SandBearingTerms t;
    t.shapeFactor = 1;
    t.unitWeight = 10;
    t.loadWidth = 8;
    t.nGamma = 15.67;
    t.nQ = 18.40;
    t.factorsComputed = 1;   // Nq − 1 = 17.40
    t.overburdenNq = 20;
    t.overburden = 8;
    t.method = 0;
    t.factor = 2.5;
    EXPECT_NEAR(sandBearing(t), (1253.6 + 348) / 2.5 + 8, 1e-9);          // 648.64, no 0.5 here
    t.method = 1;
    t.factor = 0.9;
    EXPECT_NEAR(sandBearing(t), 0.9 * (626.8 + 348) + 8, 1e-9);           // 885.32
    t.method = 2;
    t.factor = 1.2;
    EXPECT_NEAR(sandBearing(t), 974.8 / 1.2 + 8, 1e-9);                   // 820.333
    t.method = 0;
    t.factor = 2.5;
    t.factorsComputed = 0;   // entered Nq taken whole
    EXPECT_NEAR(sandBearing(t), (1253.6 + 368) / 2.5 + 8, 1e-9);          // 656.64
}

TEST_F(BearingTest, ClayeyGroundPortAndFishingPort) {
    struct Row {
        const char* what;
        int fishing, method;
        double factor, k, c0, width;
        bool inRange;
        int kind;
        double bearing;
    };
    // Column weight 5 kN/m2 in every row.
    const Row rows[] = {
        {"port, safety factor", 0, 0, 2.5, 2, 20, 10, true, 3, (20.36 + 102.8) / 2.5 + 5},
        {"port, 2007 factor multiplies", 0, 1, 0.8, 2, 20, 10, true, 3, 0.8 * 123.16 + 5},
        {"port, k = 0 passes", 0, 0, 2.5, 0, 20, 10, true, 3, 102.8 / 2.5 + 5},
        {"port, kB/c0 = 4 passes", 0, 0, 2.5, 2, 5, 10, true, 3, (20.36 + 25.7) / 2.5 + 5},
        {"port, kB/c0 above 4", 0, 0, 2.5, 2, 4.99, 10, false, 0, 0},
        {"port, c0 = 0 with k > 0", 0, 0, 2.5, 2, 0, 10, false, 0, 0},
        {"port, negative c0", 0, 0, 2.5, 0, -1, 10, false, 0, 0},
        {"fishing, c0/k/B ≥ 0.4", 1, 0, 2.5, 2, 20, 10, true, 1, (36.8 + 110.4) / 2.5 + 5},
        {"fishing, c0/k/B < 0.4", 1, 0, 2.5, 2, 5, 10, true, 2, (23.6 + 34.7) / 2.5 + 5},
        {"fishing, k = 0", 1, 0, 2.5, 0, 20, 10, true, 0, 110.4 / 2.5 + 5},
        // The 2007 partial factor multiplies under the fishing-port standard as under the
        // port standard: 0.66 × (1.18 × 1.5 × 5.902 + 6.94 × 3) = 0.66 × 31.26654.
        {"fishing, 2007 factor multiplies", 1, 1, 0.66, 1.5, 3, 5.902, true, 2, 0.66 * 31.26654 + 5},
        {"fishing, 2007 factor multiplies, k = 0", 1, 1, 0.66, 0, 20, 10, true, 0, 0.66 * 110.4 + 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ClayBearingTerms t;
        t.fishingPort = r.fishing;
        t.method = r.method;
        t.factor = r.factor;
        t.cohesionIncrease = r.k;
        t.topCohesion = r.c0;
        t.loadWidth = r.width;
        t.overburden = 5;
        const ClayBearingValue v = clayBearing(t);
        EXPECT_EQ(v.inRange, r.inRange);
        if (!r.inRange) continue;
        EXPECT_EQ(v.formulaKind, r.kind);
        EXPECT_NEAR(v.bearing, r.bearing, 1e-9);
    }
}

TEST_F(BearingTest, ClayBetweenSandPiles) {
    // (1.018·2·10 + 5.14·20)·(1 − 0.7)/1.3
    const ClayBearingValue v = pileClayBearing(0, 2, 20, 10, 0.7, 1.3);
    ASSERT_TRUE(v.inRange);
    EXPECT_NEAR(v.bearing, 123.16 * 0.3 / 1.3, 1e-9);
    EXPECT_FALSE(pileClayBearing(0, 2, -3, 10, 0.7, 1.3).inRange);
    const ClayBearingValue f = pileClayBearing(1, 0, 20, 10, 0.7, 1.3);
    EXPECT_NEAR(f.bearing, 5.52 * 20 * 0.3 / 1.3, 1e-9);
}

TEST_F(BearingTest, SpreadThroughTheMound) {
    // b' 10, p1 100, p2 40 through 2 m at 30° ± 0: width 10 + 2·2·tan 30° = 12.309.
    SpreadReaction s;
    ASSERT_TRUE(spreadLoad(10, 100, 40, 2, 30 * kDeg, 30 * kDeg, 20, s));
    EXPECT_NEAR(s.spreadWidth, 12.309, 1e-9);
    EXPECT_NEAR(s.pressure1, 101.242, 1e-9);   // 10/12.309·100 + 20 = 101.24137 up
    EXPECT_NEAR(s.pressure2, 52.497, 1e-9);    // 10/12.309·40 + 20 = 52.4969 up
}

TEST_F(BearingTest, WaterSplitOfAColumn) {
    WaterSplit w = splitAtWater(-10, -7, 0, 18, 10);   // all under water
    EXPECT_EQ(w.waterCase, 0);
    EXPECT_NEAR(w.weight(), 30, 1e-12);
    w = splitAtWater(-2, 1, 0, 18, 10);                // 1 m above, 2 m below
    EXPECT_EQ(w.waterCase, 1);
    EXPECT_NEAR(w.weight(), 18 + 20, 1e-12);
    w = splitAtWater(1, 3, 0, 18, 10);
    EXPECT_EQ(w.waterCase, 2);
    EXPECT_NEAR(w.weight(), 36, 1e-12);
}

TEST_F(BearingTest, LimitShoulderWidths) {
    // φ 35°, θ1 = θ2 = 5.7°, b 6, B 16, DS1 3.
    const LimitShoulder sand = limitShoulderSand(35 * kDeg, 5.7 * kDeg, 5.7 * kDeg, 6, 16, 3, 0);
    EXPECT_NEAR(sand.spiralRatio, 5.770, 1e-9);   // e^(π/2 tan 35°)·cos 27.5°/cos 62.5°
    EXPECT_NEAR(sand.widthRatio, 5.728, 1e-9);
    EXPECT_NEAR(sand.limitWidth, 91.648, 1e-9);
    const LimitShoulder clay = limitShoulderClay(5.7 * kDeg, 5.7 * kDeg, 6, 16, 3, 0);
    EXPECT_NEAR(clay.clayBaseWidth, 16.906, 1e-9);
    EXPECT_NEAR(clay.widthRatio, 1.108, 1e-9);
    EXPECT_NEAR(clay.limitWidth, 17.728, 1e-9);
}

TEST_F(BearingTest, AvailableShoulderWidth) {
    // Mound l 5, s 6 → 8; no excavation → 8 with the mound's shoulder and slope.
    AvailableShoulder a = availableShoulderWidth(5, 6, 0, 0, 3, 0);
    EXPECT_NEAR(a.availableWidth, 8, 1e-12);
    EXPECT_NEAR(a.shoulderUsed, 5, 1e-12);
    // Excavation tl 2, ts 4 → 4 is smaller than the mound's 8: the excavation is used.
    a = availableShoulderWidth(5, 6, 2, 4, 3, 1);
    EXPECT_NEAR(a.availableWidth, 4, 1e-12);
    EXPECT_NEAR(a.shoulderUsed, 2, 1e-12);
    a = availableShoulderWidth(5, 6, 12, 4, 3, 1);   // excavation 14 is wider: mound 8 used
    EXPECT_NEAR(a.availableWidth, 8, 1e-12);
    EXPECT_NEAR(a.slopeUsed, 6, 1e-12);
    // DS1 ≤ DS2: no mound; slope scaled DS1·ts/DS2 = 2·4/3 = 2.667, width 1 + 1.3335 → 2.334.
    a = availableShoulderWidth(5, 6, 1, 4, 2, 3);
    EXPECT_NEAR(a.slopeUsed, 2.667, 1e-12);
    EXPECT_NEAR(a.availableWidth, 2.334, 1e-12);
    EXPECT_EQ(limitShoulderVerdict(10, 8, 3, 0), 1);
    EXPECT_EQ(limitShoulderVerdict(10, 8, 2, 3), 2);
    EXPECT_EQ(limitShoulderVerdict(8, 8, 3, 0), 3);
}

TEST_F(BearingTest, FiniteLayerRectangleKeepsTotalAndMoments) {
    FiniteLayer f;
    ASSERT_TRUE(finiteLayerLoad(35.7 * kDeg, 24.3 * kDeg, 6, 100, 1.5, 16, 3, 30, 5, 6, 4, 6, f));
    // Spread widths tan 35.7°·3 + 6 = 8.156 and tan 24.3°·3 + 6 = 7.355; q' = 1200/15.511.
    EXPECT_NEAR(f.spreadWidth1, 8.156, 1e-9);
    EXPECT_NEAR(f.spreadWidth2, 7.355, 1e-9);
    EXPECT_NEAR(f.lowerLoad, 77.364, 1e-9);   // 77.36445
    EXPECT_NEAR(f.reachOut1, 16.0, 1e-9);   // 8 + 5 + 3
    EXPECT_NEAR(f.reachOut2, 15.0, 1e-9);
    const double b1 = f.equivalentWidth1, b2 = f.equivalentWidth2, q = f.equivalentPressure;
    // qG (B1 + B2) = A and qG B1²/2 = M1, qG B2²/2 = M2 up to the rounding of qG and the widths.
    EXPECT_NEAR(q * (b1 + b2), f.totalLoad, 0.001 * (b1 + b2) + q * 0.001);
    EXPECT_NEAR(q * b1 * b1 / 2, f.moment1, 0.001 * b1 * b1 / 2 + q * b1 * 0.0005 + 0.001);
    EXPECT_NEAR(q * b2 * b2 / 2, f.moment2, 0.001 * b2 * b2 / 2 + q * b2 * 0.0005 + 0.001);
}

}  // namespace
}  // namespace engine
