/*
 * Checks how values are rounded to a unit or to a number of decimals, by mode and under two
 * process-wide switches: one chooses how halves go, the other coarsens a unit of a thousandth. The
 * fixture saves both switches, each test sets the pair it needs before rounding, and the saved
 * values return at the end. An expected value holds only for the switches set just before it.
 */
#include "engine/core/rounding.h"

#include "engine/core/engine_data.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Sets the run's two switches for one test and puts them back afterwards.
class EngineRounding : public ::testing::Test {
protected:
    void SetUp() override {
        savedRule = condition.RoundingRuleSwitch;
        savedWiden = RoundingWideningSwitch;
    }
    // This also runs after a failed assertion, so changed switches don't leak into later tests of
    // the process.
    void TearDown() override {
        condition.RoundingRuleSwitch = savedRule;
        RoundingWideningSwitch = savedWiden;
    }
    void setSwitches(int rule, int widen) {
        condition.RoundingRuleSwitch = rule;
        RoundingWideningSwitch = widen;
    }
    int savedRule = 0, savedWiden = 0;
};

struct Case { double value; double unit; int mode; double expected; };

// Rule 0 sends halves to the even neighbour, other rules away from zero: -2.5 gives -2 or -3.
// Values close to a half count as halves, so under rule 0 2.50009 gives 2 and 3.49995 gives 4,
// while 2.5002 is far enough off to give 3.
TEST_F(EngineRounding, NearestByTheDataSetsHalfRule) {
    struct RuleCase { int rule; double value; double expected; };
    const RuleCase cases[] = {
        {1, 2.5, 3}, {0, 2.5, 2}, {1, 3.5, 4}, {0, 3.5, 4}, {1, -2.5, -3}, {0, -2.5, -2},
        {0, 2.50009, 2}, {0, 2.5002, 3}, {0, 3.49995, 4},
        {7, 2.5, 3},  // any rule value but 0 rounds halves up
    };
    for (const auto& c : cases) {
        setSwitches(c.rule, 0);
        EXPECT_DOUBLE_EQ(roundToUnit(c.value, 1, 0), c.expected) << c.value << " rule " << c.rule;
    }
}

TEST_F(EngineRounding, ThousandthsAndTheWidening) {
    setSwitches(1, 0);
    EXPECT_DOUBLE_EQ(roundToUnit(1.2345, 0.001, 0), 1.235);  // q = 1234.4999999999998, nudged up
    EXPECT_DOUBLE_EQ(roundToUnit(1.2344, 0.001, 0), 1.234);
    setSwitches(1, 1);
    EXPECT_DOUBLE_EQ(roundToUnit(1.2345, 0.001, 0), 1.23);
    // A unit near 0.001 is widened to 0.01 as well; left as it is, 0.00105 would give about
    // 1.2348.
    EXPECT_DOUBLE_EQ(roundToUnit(1.2345, 0.00105, 0), 1.23);
    EXPECT_DOUBLE_EQ(roundToUnitPlain(1.2345, 0.001, 0), 1.235);
    EXPECT_DOUBLE_EQ(roundToUnit(1.23456, 0.0001, 0), 1.2346);  // 0.0001 is never widened
    EXPECT_DOUBLE_EQ(roundToUnit(1.235, 0.01, 0), 1.24);
    EXPECT_DOUBLE_EQ(roundToDecimals(1.2345, 3, 0), 1.235);   // never widened
    EXPECT_DOUBLE_EQ(roundToDecimals(-7.45, 1, 0), -7.5);
    setSwitches(1, 2);  // only 1 widens
    EXPECT_DOUBLE_EQ(roundToUnit(1.2345, 0.001, 0), 1.235);
}

// Mode 1 cuts towards zero and mode 2 goes away from it, both forgiving a tiny miss: 2.9995 cuts
// to 3 and 3.0005 stays 3. Modes 3 and 4 look only at the first decimal of the quotient, where 3
// takes a 5 up and 4 takes it to even, so 2.51 gives 3 or 2.
TEST_F(EngineRounding, DownUpAndFirstDecimalModes) {
    setSwitches(1, 0);
    const Case cases[] = {
        {2.9995, 1, 1, 3}, {2.998, 1, 1, 2}, {-2.7, 1, 1, -2},
        {3.0005, 1, 2, 3}, {3.002, 1, 2, 4}, {-2.2, 1, 2, -3}, {12.3401, 0.01, 2, 12.35},
        {2.51, 1, 4, 2}, {3.55, 1, 4, 4}, {2.6, 1, 4, 3}, {2.49, 1, 4, 2},
        {2.51, 1, 3, 3}, {2.45, 1, 3, 2}, {2.5, 1, 3, 3},
        {2.51, 1, 7, 2}, {3.55, 1, -1, 4},  // unknown modes act as mode 4
        {12, 5, 0, 10}, {13, 5, 0, 15},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundToUnit(c.value, c.unit, c.mode), c.expected)
            << c.value << " unit " << c.unit << " mode " << c.mode;
}

// Mode 9 returns the value untouched under each switch setting, hence the exact comparisons.
TEST_F(EngineRounding, ModeNineAndZero) {
    for (int rule : {0, 1})
        for (int widen : {0, 1}) {
            setSwitches(rule, widen);
            EXPECT_EQ(roundToUnit(1.23456789, 0.001, 9), 1.23456789);
            EXPECT_EQ(roundToUnitPlain(-4.5, 1, 9), -4.5);
            EXPECT_EQ(roundToDecimals(2.71828, 2, 9), 2.71828);
            for (int mode : {0, 1, 2, 3, 4, 9}) {
                EXPECT_EQ(roundToUnit(0.0, 0.001, mode), 0.0) << mode;
                EXPECT_EQ(roundToDecimals(0.0, 3, mode), 0.0) << mode;
            }
        }
}

TEST_F(EngineRounding, ExplicitSwitchesMatchTheGlobalOnes) {
    setSwitches(0, 1);
    // The bool permits widening: true rounds to 0.01 here, false keeps 0.001 although the last
    // argument is 1.
    EXPECT_EQ(roundWithSwitches(1.2345, 0.001, 0, 0, true, 1), roundToUnit(1.2345, 0.001, 0));
    EXPECT_EQ(roundWithSwitches(1.2345, 0.001, 0, 0, false, 1), roundToUnitPlain(1.2345, 0.001, 0));
}

}  // namespace
