// Sliding and overturning terms with the anchor in every handling and direction, the
// verdict codes of the safety factors and of the 2018 ratios at their rounding
// boundaries, and the eccentricity at B/6; expected values worked out by hand.
#include "engine/stability/stability_checks.h"

#include <gtest/gtest.h>

#include "engine/core/engine_data.h"
#include "engine/core/run_values.h"

namespace engine {
namespace {

class StabilityChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
        RoundingWideningSwitch = 0;
    }
};

// V 500, H 100, MV 1500, MH 400, R 10, MR 5; anchor TV 20, TH 30, MTV 60, MTH 90; μ 0.6,
// γ 1.1.
const CheckPointSums kSums{500, 1500, 100, 400, 10, 5};
const AnchorForces kAnchor{20, 30, 60, 90};

TEST_F(StabilityChecksTest, AnchorTermsByHandlingAndDirection) {
    struct Row {
        int mode, direction;
        double resistance, action;
    };
    // Sliding: (500 + 20)·0.6 + 10 = 322 is the common part.
    const Row sliding[] = {
        {0, 0, 322, 1.1 * 130},   // TH joins the action
        {0, 1, 322, 1.1 * 70},
        {1, 0, 292, 110},         // TH against the resistance
        {1, 1, 352, 110},
        {2, 0, 304, 110},         // (520 - 30)·0.6 + 10
        {2, 1, 340, 110},         // (520 + 30)·0.6 + 10
    };
    for (const Row& r : sliding) {
        SCOPED_TRACE(testing::Message() << "mode " << r.mode << " direction " << r.direction);
        EXPECT_NEAR(slidingResistanceTerm(r.mode, r.direction, kSums, kAnchor, 0.6), r.resistance, 1e-9);
        EXPECT_NEAR(slidingActionTerm(r.mode, r.direction, kSums, kAnchor, 1.1), r.action, 1e-9);
    }
    // Overturning: MV + MTV + MR = 1565.
    const Row overturning[] = {
        {0, 0, 1565, 1.1 * 490},
        {0, 1, 1565, 1.1 * 310},
        {1, 0, 1475, 440},
        {1, 1, 1655, 440},
    };
    for (const Row& r : overturning) {
        SCOPED_TRACE(testing::Message() << "moment mode " << r.mode << " direction " << r.direction);
        EXPECT_NEAR(overturningResistanceTerm(r.mode, r.direction, kSums, kAnchor), r.resistance, 1e-9);
        EXPECT_NEAR(overturningActionTerm(r.mode, r.direction, kSums, kAnchor, 1.1), r.action, 1e-9);
    }
}

TEST_F(StabilityChecksTest, SafetyFactorVerdictCodes) {
    struct Row {
        double resistance, action, required;
        double ratio;
        int verdict;
    };
    const Row rows[] = {
        {300, 0, 1.2, 0, 2},             // no acting force
        {300, 0.00009, 1.2, 0, 2},       // below 0.0001
        {300, -100, 1.2, -3.0, 3},       // negative action keeps its ratio
        {100, -30, 1.2, -3.333, 3},      // rounded down in magnitude
        {119.99, 100, 1.2, 1.199, 1},    // 1.1999 rounded down fails
        {120, 100, 1.2, 1.2, 0},         // exactly the requirement
        {300, 100, 1.2, 3.0, 0},
        {100, 100, 1.0, 1.0, 0},         // 2007 ratio against 1.0
        {99.95, 100, 1.0, 0.999, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.resistance << " / " << r.action);
        const RatioVerdict v = safetyFactorVerdict(r.resistance, r.action, r.required);
        EXPECT_NEAR(v.ratio, r.ratio, 1e-9);
        EXPECT_EQ(v.verdict, r.verdict);
    }
}

TEST_F(StabilityChecksTest, H30RatioVerdictCodes) {
    struct Row {
        double resistance, action, m;
        double ratio;
        int verdict;
    };
    const Row rows[] = {
        {100, 0, 1.0, 0, 2},           // no action
        {100, -20, 1.0, 0, 3},         // negative action: ratio 0
        {0, 50, 1.0, 0, 4},            // no resistance
        {-200, 50, 1.0, -0.25, 5},     // negative resistance: ratio computed
        {-300, 50, 1.0, -0.167, 5},    // rounded up in magnitude
        {100, 100, 1.0, 1.0, 0},       // exactly 1.000
        {100, 100.01, 1.0, 1.001, 1},  // 1.0001 rounded up to 1.001 fails
        {100, 80, 1.1, 0.88, 0},
        {100, 91, 1.1, 1.001, 1},      // 1.001 exactly
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.m << " x " << r.action << " / " << r.resistance);
        const RatioVerdict v = h30RatioVerdict(r.resistance, r.action, r.m, 1.0);
        EXPECT_NEAR(v.ratio, r.ratio, 1e-9);
        EXPECT_EQ(v.verdict, r.verdict);
    }
}

TEST_F(StabilityChecksTest, EccentricityAtSixthOfTheBase) {
    // V 100, MV 600, MH 200: d = 4, B = 12, e = 2 = B/6 exactly: OK.
    const CheckPointSums atSixth{100, 600, 50, 200, 0, 0};
    EccentricityCheck e;
    ASSERT_TRUE(eccentricityCheck(0, 0, 0, atSixth, {}, 12.0, 0, e));
    EXPECT_NEAR(e.resultantDistance, 4.0, 1e-9);
    EXPECT_NEAR(e.eccentricity, 2.0, 1e-9);
    EXPECT_NEAR(e.limit, 2.0, 1e-9);
    EXPECT_EQ(e.verdict, 0);
    // MH 201: d = 3.99, e = 2.01 > 2: OUT; with the B/3 limit (4) it passes.
    const CheckPointSums beyond{100, 600, 50, 201, 0, 0};
    ASSERT_TRUE(eccentricityCheck(0, 0, 0, beyond, {}, 12.0, 0, e));
    EXPECT_NEAR(e.eccentricity, 2.01, 1e-9);
    EXPECT_EQ(e.verdict, 1);
    ASSERT_TRUE(eccentricityCheck(0, 0, 0, beyond, {}, 12.0, 1, e));
    EXPECT_NEAR(e.limit, 4.0, 1e-9);
    EXPECT_EQ(e.verdict, 0);
    // No horizontal moment: not examined.
    const CheckPointSums still{100, 600, 0, 0, 0, 0};
    ASSERT_TRUE(eccentricityCheck(0, 0, 0, still, {}, 12.0, 0, e));
    EXPECT_EQ(e.verdict, 2);
    EXPECT_DOUBLE_EQ(e.eccentricity, 0.0);
    // The passive resistance is part of V under handling 0: V = 100 + 20, MV = 600 + 40.
    const CheckPointSums passive{100, 600, 50, 200, 20, 40};
    ASSERT_TRUE(eccentricityCheck(0, 0, 0, passive, {}, 12.0, 0, e));
    EXPECT_NEAR(e.forceV, 120.0, 1e-9);
    EXPECT_NEAR(e.resultantDistance, 3.667, 1e-9);   // 440 / 120
    // No vertical force: the distance cannot be formed.
    const CheckPointSums none{0, 0, 50, 200, 0, 0};
    EXPECT_FALSE(eccentricityCheck(0, 0, 0, none, {}, 12.0, 0, e));
}

}  // namespace
}  // namespace engine
