// The straight-line slip calculation: the worked case on both sides of the mound, the
// rounding of the three checks, and the cases without a slip angle or a force along the line.
#include "design/checks/slip_calculation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace design {
namespace {

constexpr RoundingSwitches kDefaultSwitches{1, 0};

// The worked case: wall bottom -10, inside crest -9 and bottom -15, shoulder 5, slope 1:2,
// B = 20, a block 2.0 x 1.5 (γ 22.6, γ' 12.5), rubble γ 20 and γ' 10, φ 40, k 0.1,
// V 1000, H 300, every factor 1.
SlipInputs workedInputs() {
    SlipInputs in;
    in.wallBottomLevel = -10;
    in.insideCrestLevel = -9;
    in.insideBottomLevel = -15;
    in.insideShoulderWidth = 5;
    in.insideSlope = 2;
    in.insideBlockWidth = 2;
    in.insideBlockHeight = 1.5;
    in.blockSaturatedWeight = 22.6;
    in.blockSubmergedWeight = 12.5;
    in.rubbleSaturatedWeight = 20;
    in.rubbleSubmergedWeight = 10;
    in.rubbleFrictionAngle = 40;
    in.seismicCoefficient = 0.1;
    in.caseFactors = {1, 1, 1};
    return in;
}

SlipLoadCase workedCase(int pattern) {
    SlipLoadCase c;
    c.pattern = static_cast<int16_t>(pattern);
    c.V = 1000;
    c.H = 300;
    c.B = 20;
    c.bPrime = 12;
    return c;
}

TEST(StraightSlip, TheWorkedCaseOfTheEarthquakeFromTheHarbourOutside) {
    const SlipCaseResult r = calcStraightSlip(workedCase(2), workedInputs(), kDefaultSwitches);
    // h2 = -9 - -10 = 1; h = -10 - -15 = 5; L1 = 1 x 2 + 5 = 7; L2 = 7 + 20 + 2 = 29;
    // L3 = 5 x 2 + 29 = 39; area = (5 + 7) x 1 / 2 + 29 x 5 / 2 = 6 + 72.5 = 78.5;
    // W2 = 785; W3 = 2 x 1.5 x 12.5 = 37.5; H2 = 78.5 x 20 x 0.1 = 157; H3 = 3 x 22.6 x 0.1 = 6.78;
    // ΣW = 1822.5; ΣH = 463.78; α = atan(5 / 39) = 7.30576° -> 7.306.
    EXPECT_EQ(r.raisedCrest, 1);
    EXPECT_DOUBLE_EQ(r.h2, 1.0);
    EXPECT_DOUBLE_EQ(r.h, 5.0);
    EXPECT_DOUBLE_EQ(r.L1, 7.0);
    EXPECT_DOUBLE_EQ(r.L2, 29.0);
    EXPECT_DOUBLE_EQ(r.L3, 39.0);
    EXPECT_DOUBLE_EQ(r.wedgeArea, 78.5);
    EXPECT_DOUBLE_EQ(r.W2, 785.0);
    EXPECT_DOUBLE_EQ(r.W3, 37.5);
    EXPECT_DOUBLE_EQ(r.H2, 157.0);
    EXPECT_NEAR(r.H3, 6.78, 1e-12);
    EXPECT_DOUBLE_EQ(r.sumW, 1822.5);
    EXPECT_NEAR(r.sumH, 463.78, 1e-9);
    EXPECT_NEAR(r.alphaDegrees, 7.306, 1e-9);
    EXPECT_NEAR(r.alpha, 7.306 * 3.14159265358979 / 180, 1e-15);
    // With α = 7.306°: N = 1822.5 cos α - 463.78 sin α = 1748.725, T = 1822.5 sin α +
    // 463.78 cos α = 691.779; N tan 40° = 1467.3546; F = 2.12113 down -> 2.121;
    // 691.779 / 1467.355 = 0.471446 up -> 0.472.
    EXPECT_NEAR(r.safetyFactor, 2.121, 1e-9);
    EXPECT_NEAR(r.resistanceH19, 1467.355, 1e-9);
    EXPECT_NEAR(r.actionH19, 691.779, 1e-9);
    EXPECT_NEAR(r.ratioH19, 2.121, 1e-9);
    EXPECT_NEAR(r.designResistance, 1467.355, 1e-9);
    EXPECT_NEAR(r.designAction, 691.779, 1e-9);
    EXPECT_NEAR(r.ratioH30, 0.472, 1e-9);
    EXPECT_DOUBLE_EQ(r.W1, 1000);
    EXPECT_DOUBLE_EQ(r.H1, 300);
    EXPECT_DOUBLE_EQ(r.b2, 20);
    EXPECT_FALSE(r.undefined);
}

TEST(StraightSlip, TheWaveCrestHasNoSeismicForces) {
    const SlipCaseResult r = calcStraightSlip(workedCase(0), workedInputs(), kDefaultSwitches);
    // ΣH = 300; N = 1822.5 cos 7.306° - 300 sin 7.306° = 1769.553; T = 1822.5 sin + 300 cos =
    // 529.329; N tan 40° = 1484.8311; F = 2.80512 -> 2.805; 529.329 / 1484.831 = 0.35649 up -> 0.357.
    EXPECT_EQ(r.H2, 0);
    EXPECT_EQ(r.H3, 0);
    EXPECT_DOUBLE_EQ(r.sumH, 300.0);
    EXPECT_NEAR(r.safetyFactor, 2.805, 1e-9);
    EXPECT_NEAR(r.resistanceH19, 1484.831, 1e-9);
    EXPECT_NEAR(r.ratioH19, 2.805, 1e-9);
    EXPECT_NEAR(r.ratioH30, 0.357, 1e-9);
}

TEST(StraightSlip, TheHarbourOutsideCasesUseOnlyTheOutsideInputsAndTheStartWidthByOption) {
    SlipInputs in = workedInputs();
    in.outsideCrestLevel = -10;  // at the wall bottom: no trapezoid
    in.outsideBottomLevel = -13;
    in.outsideShoulderWidth = 2;
    in.outsideSlope = 1;
    in.outsideBlockWidth = 0;  // no block whatever its height
    in.outsideBlockHeight = 3;
    in.slipStart = 1;  // b' = 12
    // h2 = 0, h = 3, L1 = 2, L2 = 2 + 12 + 0 = 14, L3 = 3 + 14 = 17, area = 14 x 3 / 2 = 21,
    // W2 = 210, H2 = 21 x 20 x 0.1 = 42 (pattern 3), W3 = H3 = 0.
    const SlipCaseResult r = calcStraightSlip(workedCase(3), in, kDefaultSwitches);
    EXPECT_EQ(r.raisedCrest, 0);
    EXPECT_DOUBLE_EQ(r.b2, 12);
    EXPECT_DOUBLE_EQ(r.L1, 2);
    EXPECT_DOUBLE_EQ(r.L3, 17);
    EXPECT_DOUBLE_EQ(r.wedgeArea, 21);
    EXPECT_DOUBLE_EQ(r.W2, 210);
    EXPECT_DOUBLE_EQ(r.H2, 42);
    EXPECT_EQ(r.W3, 0);
    EXPECT_EQ(r.H3, 0);
    EXPECT_DOUBLE_EQ(r.crestLevel, -10);
    // A change on the inside leaves the outside case as it was; the tsunami push is
    // examined on the inside.
    SlipInputs changed = in;
    changed.insideSlope = 7;
    EXPECT_DOUBLE_EQ(calcStraightSlip(workedCase(3), changed, kDefaultSwitches).L3, 17);
    EXPECT_DOUBLE_EQ(calcStraightSlip(workedCase(4), workedInputs(), kDefaultSwitches).L3, 39);
    EXPECT_EQ(calcStraightSlip(workedCase(4), workedInputs(), kDefaultSwitches).H2, 0);
}

TEST(StraightSlip, TheFactorsRoundDownTheRatioOf2018Up) {
    // No mound above or below the wall bottom: α = 0, N = ΣW = V, T = ΣH = H, tan 45° = 1.
    SlipInputs in;
    in.wallBottomLevel = in.insideCrestLevel = in.insideBottomLevel = -5;
    in.insideShoulderWidth = 1;
    in.rubbleFrictionAngle = 45;
    in.caseFactors = {1.2, 1, 1};
    SlipLoadCase c;
    c.V = 11.999;
    c.H = 10;
    c.B = 4;
    const SlipCaseResult r = calcStraightSlip(c, in, kDefaultSwitches);
    EXPECT_EQ(r.alphaDegrees, 0);
    EXPECT_NEAR(r.safetyFactor, 1.199, 1e-9);  // 1.1999 down
    EXPECT_NEAR(r.ratioH19, 0.999, 1e-9);      // 11.999 / (10 x 1.2) = 0.99991 down
    EXPECT_NEAR(r.ratioH30, 1.001, 1e-9);      // m x Sd / Rd = 1.2 x 10 / 11.999 = 1.00008 up
}

TEST(StraightSlip, ASlipWithoutAngleOrForceAlongTheLineHasNoFactor) {
    struct Case {
        const char* what;
        double crest, bottom, shoulder, slope, B, V, H;
        double alphaDegrees;
        bool undefined;
        double factor;
    };
    // Wall bottom at 0 throughout, φ 40.
    const Case cases[] = {
        // L3 = 0 with h = 5 or h = -5 (mound bottom above the wall bottom): no slip length,
        // no line to slide along.
        {"no slip length", 0, -5, 0, 0, 0, 100, 30, 0, true, 0},
        {"no slip length upward", 0, 5, 0, 0, 0, 100, 30, 0, true, 0},
        // L3 = 0 and h = 0: no angle.
        {"no line", 0, 0, 0, 0, 0, 100, 30, 0, true, 0},
        // h = 0 and H = 0: α = 0 and T = 0.
        {"no force along", 0, 0, 3, 1.5, 10, 100, 0, 0, true, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SlipInputs in;
        in.insideCrestLevel = k.crest;
        in.insideBottomLevel = k.bottom;
        in.insideShoulderWidth = k.shoulder;
        in.insideSlope = k.slope;
        SlipLoadCase c;
        c.B = k.B;
        c.V = k.V;
        c.H = k.H;
        const SlipCaseResult r = calcStraightSlip(c, in, kDefaultSwitches);
        EXPECT_NEAR(r.alphaDegrees, k.alphaDegrees, 1e-9);
        EXPECT_EQ(r.undefined, k.undefined);
        EXPECT_NEAR(r.safetyFactor, k.factor, 1e-9);
        if (k.undefined) {
            EXPECT_EQ(r.ratioH19, 0);
            EXPECT_EQ(r.ratioH30, 0);
            EXPECT_FALSE(slipCasePasses(r, 0));
            EXPECT_FALSE(slipCasePasses(r, 2));
        }
    }
}

TEST(StraightSlip, AnOverflowingInputGivesAnUndefinedCaseWithoutInfinity) {
    SlipInputs in = workedInputs();
    in.rubbleSubmergedWeight = 1e308;
    const SlipCaseResult r = calcStraightSlip(workedCase(0), in, kDefaultSwitches);
    EXPECT_TRUE(r.undefined);
    for (double v : {r.W2, r.sumW, r.safetyFactor, r.resistanceH19, r.designResistance, r.ratioH30})
        EXPECT_TRUE(std::isfinite(v));
}

TEST(StraightSlip, EveryCaseOfTheStateIsComputedAndTheUndefinedOnesAreNamed) {
    SlipState s;
    s.inputs = workedInputs();
    s.caseCount = 3;
    s.cases[0] = workedCase(2);
    s.cases[1] = workedCase(0);
    s.cases[1].V = s.cases[1].H = 0;
    s.inputs.outsideCrestLevel = s.inputs.outsideBottomLevel = -10;
    s.cases[2] = workedCase(1);
    s.cases[2].H = 0;               // outside: h = 0, T = ΣH = 0
    s.results[3].safetyFactor = 9;  // beyond the count: left alone
    EXPECT_EQ(calcStraightSlip(s, kDefaultSwitches), (std::vector<int>{2}));
    EXPECT_NEAR(s.results[0].safetyFactor, 2.121, 1e-9);
    EXPECT_EQ(s.results[3].safetyFactor, 9);
}

TEST(StraightSlip, TheVerdictsCompareTheStoredValuesExactlyAtTheLimit) {
    SlipCaseResult r;
    r.safetyFactor = r.allowableFactor = 1.2;
    r.ratioH19 = r.ratioH30 = 1.0;
    for (int m : {0, 1, 2, 5}) EXPECT_TRUE(slipCasePasses(r, m)) << m;
    r.safetyFactor = 1.199;
    r.ratioH19 = 0.999;
    r.ratioH30 = 1.001;
    for (int m : {0, 1, 2}) EXPECT_FALSE(slipCasePasses(r, m)) << m;
    EXPECT_EQ(slipCheckValue(r, 7), 1.001);
}

}  // namespace
}  // namespace design
