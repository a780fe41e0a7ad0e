// The harbour-side berm: the shares of H, their maxima, and the reaction of the wall with
// the berm's share removed; values worked by hand (tan 15° = 0.26794919).
#include "engine/stability/berm.h"

#include <gtest/gtest.h>

#include "engine/core/engine_data.h"
#include "engine/core/run_values.h"

namespace engine {
namespace {

class BermFormulaTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
        RoundingWideningSwitch = 0;
    }
    // B 12 m, crest −5 m over a wall bottom at −11 m, δ 15°, μ 0.6, PV 50, PH2max 80.
    static BermInput input(double v, double h, double mv, double mh, double share) {
        BermInput in;
        in.v = v;
        in.h = h;
        in.mv = mv;
        in.mh = mh;
        in.maxBermResistance = 80;
        in.bermFriction = 50;
        in.loadShare = share;
        in.friction = 0.6;
        in.wallFrictionDeg = 15;
        in.crestLevel = -5;
        in.bottomLevel = -11;
        in.baseWidth = 12;
        in.reverseEccentricity = 1;
        return in;
    }
};

TEST_F(BermFormulaTest, SharesAndTrapezoid) {
    BermCase b;
    ASSERT_EQ(bermFormula(input(1000, 200, 6000, 1500, 0.6), b), BermStatus::Valid);
    EXPECT_EQ(b.bermApplied, 1);
    EXPECT_DOUBLE_EQ(b.share1, 120);            // 0.6 × 200
    EXPECT_DOUBLE_EQ(b.share2, 80);
    EXPECT_DOUBLE_EQ(b.maxShare1, 570);         // (1000 − 50) × 0.6
    EXPECT_EQ(b.share1Over, 0);
    EXPECT_EQ(b.share2Over, 0);                 // 80 is not above 80
    EXPECT_DOUBLE_EQ(b.verticalFriction, 21.436);   // 80 tan 15° = 21.4359
    EXPECT_DOUBLE_EQ(b.height, 6);
    EXPECT_DOUBLE_EQ(b.leverArm, 2);
    EXPECT_DOUBLE_EQ(b.bermMoment, 160);
    EXPECT_DOUBLE_EQ(b.reducedMoment, 1340);
    EXPECT_DOUBLE_EQ(b.reducedV, 978.564);
    EXPECT_DOUBLE_EQ(b.x, 4.762);               // 4660 / 978.564 = 4.76208
    EXPECT_NEAR(b.e, 1.238, 1e-12);
    EXPECT_EQ(b.triangular, 0);
    EXPECT_DOUBLE_EQ(b.p1, 132.025);            // 1.619 × 81.547 = 132.0246
    EXPECT_DOUBLE_EQ(b.p2, 31.069);             // 0.381 × 81.547 = 31.0694
    EXPECT_DOUBLE_EQ(b.reactionWidth, 12);
    EXPECT_DOUBLE_EQ(b.load, 102.747);          // 163.094 × 12 / 4 / 4.762 = 102.7472
    EXPECT_DOUBLE_EQ(b.loadWidth, 9.524);
    EXPECT_DOUBLE_EQ(b.copyShare1, 120);
    EXPECT_DOUBLE_EQ(b.copyShare2, 80);
    EXPECT_DOUBLE_EQ(b.copyVerticalFriction, 21.436);
}

TEST_F(BermFormulaTest, SharesBeyondTheirMaxima) {
    BermCase b;
    // r* = 0: the whole H on the berm, beyond PH2max.
    bermFormula(input(1000, 200, 6000, 1500, 0.0), b);
    EXPECT_DOUBLE_EQ(b.share1, 0);
    EXPECT_DOUBLE_EQ(b.share2, 200);
    EXPECT_EQ(b.share1Over, 0);
    EXPECT_EQ(b.share2Over, 1);
    // r* = 1 with a small V: PH1 = 200 above (100 − 50) × 0.6 = 30; PH2 = 0, no friction.
    bermFormula(input(100, 200, 600, 150, 1.0), b);
    EXPECT_DOUBLE_EQ(b.maxShare1, 30);
    EXPECT_EQ(b.share1Over, 1);
    EXPECT_EQ(b.share2Over, 0);
    EXPECT_DOUBLE_EQ(b.verticalFriction, 0);
    EXPECT_DOUBLE_EQ(b.reducedV, 100);
}

// V 900, r* 1 (no berm share), B 12: the shape by the resultant x = (MV − MH) / 900.
TEST_F(BermFormulaTest, ShapeByTheEccentricity) {
    struct Row {
        double mv;
        int reverseSwitch;
        int triangular, reverse;
        double x, p1, p2, reactionWidth, edge, load, loadWidth;
    };
    const Row rows[] = {
        // x 4, e = B/6 exactly: triangle at the toe, p1 = 2/3 × 900 / 4.
        {4100, 1, 1, 0, 4, 150, 0, 12, 4, 112.5, 8},
        // x 7, e −1: trapezoid from the rear toe, d = 5; p = (1 ± 0.5) × 75.
        {6800, 1, 0, 1, 7, 112.5, 37.5, 12, 5, 90, 10},
        // x 9, e −3 ≤ −B/6: triangle at the rear toe over 3 (B − x) = 9, never a negative p2.
        {8600, 1, 1, 1, 9, 200, 0, 9, 3, 150, 6},
        // The same with reverse eccentricity off: uniform 900 / 12 over the base.
        {8600, 0, 0, 0, 9, 75, 75, 12, 6, 75, 12},
    };
    for (const Row& r : rows) {
        BermInput in = input(900, 100, r.mv, 500, 1.0);
        in.reverseEccentricity = r.reverseSwitch;
        BermCase b;
        ASSERT_EQ(bermFormula(in, b), BermStatus::Valid) << r.mv;
        EXPECT_DOUBLE_EQ(b.x, r.x) << r.mv;
        EXPECT_EQ(b.triangular, r.triangular) << r.mv;
        EXPECT_EQ(b.reverse, r.reverse) << r.mv;
        EXPECT_DOUBLE_EQ(b.p1, r.p1) << r.mv;
        EXPECT_DOUBLE_EQ(b.p2, r.p2) << r.mv;
        EXPECT_DOUBLE_EQ(b.reactionWidth, r.reactionWidth) << r.mv;
        EXPECT_DOUBLE_EQ(b.edgeDistance, r.edge) << r.mv;
        EXPECT_DOUBLE_EQ(b.load, r.load) << r.mv;
        EXPECT_DOUBLE_EQ(b.loadWidth, r.loadWidth) << r.mv;
    }
}

TEST_F(BermFormulaTest, ZeroDivisorsAreReported) {
    BermCase b;
    // V2 = V − Pv2 = 0: 21.436 of friction against V 21.436.
    EXPECT_EQ(bermFormula(input(21.436, 200, 600, 150, 0.6), b), BermStatus::NoVerticalForce);
    EXPECT_EQ(b.bermApplied, 0);
    // x = 0: MV = MH with r* 1.
    EXPECT_EQ(bermFormula(input(900, 100, 500, 500, 1.0), b), BermStatus::NoEdgeDistance);
    EXPECT_EQ(b.bermApplied, 0);
}

}  // namespace
}  // namespace engine
