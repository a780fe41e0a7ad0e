// Tests of the worksheet of N values by layers. Expected values worked by hand.
// The 17-row profile (top -12.8, N at -14.3, -15.3 and every metre to -29.3, unit weight 10):
//   layer 1: thickness 1.5, pvo' 15.00, φ = 3.2·√(1000/85) + 25 = 3.2·3.4300 + 25 = 35.976 → 36.0
//   layer 2: thickness 1.0, pvo' 25.00, φ = 3.2·√(1000/95) + 25 = 3.2·3.2444 + 25 = 35.382 → 35.4
//   layer 9 (N 43): pvo' 15 + 8·10 = 95.00, φ = 3.2·√(4300/165) + 25 = 3.2·5.1050 + 25 = 41.336 → 41.3
//   sum of N = 353 over 16 layers: 22.06 → 22.1.
#include "design/model/n_value_phi.h"

#include "design/model/defaults.h"

#include <gtest/gtest.h>

#include <vector>

using namespace design;

namespace {

FrictionAngleData profile() {
    resetDataToDefaults();
    FrictionAngleData d = frictionAngleDataOf(defaultGroundSection());
    const std::vector<double> n = {10, 10, 13, 13, 15, 20, 21, 21, 43, 30, 50, 10, 10, 37, 25, 25};
    d.layers.count = 17;
    d.layers.level[0] = -12.8;
    d.layers.level[1] = -14.3;
    for (int k = 2; k <= 16; ++k) d.layers.level[k] = -15.3 - (k - 2);
    for (int k = 1; k <= 16; ++k) d.layers.nValue[k] = n[k - 1];
    return d;
}

TEST(FrictionAngleWorksheet, LayersAndMeansOfTheProfile) {
    FrictionAngleData d = profile();
    ASSERT_EQ(computeFrictionAngles(d).badLayer, 0);
    struct Row {
        int k;
        double thickness, pvo, phi;
    };
    for (const Row& r : {Row{1, 1.5, 15.0, 36.0}, Row{2, 1.0, 25.0, 35.4}, Row{9, 1.0, 95.0, 41.3}}) {
        EXPECT_NEAR(d.layers.thickness[r.k], r.thickness, 1e-9) << r.k;
        EXPECT_NEAR(d.layers.overburden[r.k], r.pvo, 1e-9) << r.k;
        EXPECT_NEAR(d.layers.frictionAngle[r.k], r.phi, 1e-9) << r.k;
    }
    EXPECT_NEAR(d.phiMean(), 36.6, 1e-9);
    EXPECT_NEAR(d.nValueMean(), 22.1, 1e-9);
    EXPECT_NEAR(d.nValueSum(), 353, 1e-9);
}

// pvo' is kept to 0.01: 1.5 m of 9.86 kN/m3 give 14.79 kN/m2 (to 0.1 it would be 14.8);
// φ = 3.2·√(1000/84.79) + 25 = 3.2·3.43424 + 25 = 35.99 → 36.0.
TEST(FrictionAngleWorksheet, OverburdenToHundredths) {
    FrictionAngleData d = profile();
    d.layers.count = 2;
    d.layers.unitWeight[1] = 9.86;
    ASSERT_EQ(computeFrictionAngles(d).badLayer, 0);
    EXPECT_NEAR(d.layers.overburden[1], 14.79, 1e-9);
    EXPECT_NEAR(d.layers.frictionAngle[1], 36.0, 1e-9);
}

TEST(FrictionAngleWorksheet, EmptyAndSingleLayer) {
    FrictionAngleData d = profile();
    d.layers.count = 1;
    computeFrictionAngles(d);
    EXPECT_EQ(d.phiMean(), 0);
    EXPECT_EQ(d.nValueMean(), 0);
    d.layers.count = 2;  // layer 1 alone: its φ is the mean
    computeFrictionAngles(d);
    EXPECT_NEAR(d.phiMean(), 36.0, 1e-9);
    EXPECT_NEAR(d.nValueMean(), 10.0, 1e-9);
}

TEST(FrictionAngleWorksheet, LayerWithoutPhiStopsAndChangesNothing) {
    FrictionAngleData negative = profile();
    negative.layers.nValue[3] = -5;
    FrictionAngleData rising = profile();
    rising.layers.level[2] = -6.0;  // layer 2 rises 8.3 m: pvo' 15 - 83 = -68, then layer 3 ...
    rising.layers.level[3] = 0.0;   // ... rises 6 m more: -68 - 60 = -128, at or below -70
    struct Case {
        FrictionAngleData d;
        int bad;
    };
    for (Case c : {Case{negative, 3}, Case{rising, 3}}) {
        const FrictionAngleData before = c.d;
        EXPECT_EQ(computeFrictionAngles(c.d).badLayer, c.bad);
        EXPECT_EQ(c.d, before);
    }
}

TEST(FrictionAngleWorksheet, ClearKeepsCountAndMode) {
    FrictionAngleData d = profile();
    d.unitWeightMode() = 1;
    d.adoptedPhi() = 33;
    d.layers.unitWeight[4] = 19;
    clearFrictionAngleData(d);
    EXPECT_EQ(d.layers.count, 17);
    EXPECT_EQ(d.unitWeightMode(), 1);
    EXPECT_EQ(d.layers.level[1], 0);
    EXPECT_EQ(d.layers.unitWeight[4], 10.0);
    EXPECT_EQ(d.bulkUnitWeight(), 10.0);
    EXPECT_EQ(d.adoptedPhi(), 0);
}

}  // namespace
