#include "common/rounding.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace design;

namespace {

struct Case { double value; int16_t mode; double expected; };

constexpr RoundingSwitches kHalfUp{1, 0};
constexpr RoundingSwitches kHalfEven{0, 0};

void expectTable(const Case* cases, std::size_t n, const RoundingSwitches& sw, const char* what) {
    for (std::size_t i = 0; i < n; ++i) {
        double step = 1;
        EXPECT_DOUBLE_EQ(roundValueToStep(cases[i].value, step, cases[i].mode, sw), cases[i].expected)
            << what << ": " << cases[i].value << " mode " << cases[i].mode;
    }
}

TEST(DesignRounding, HalfUpRuleB) {
    const Case cases[] = {
        {2.5, 0, 3}, {-2.5, 0, -3}, {3.5, 0, 4}, {2.4999999999999996, 0, 3},  // the nudge
        {2.4999, 0, 2}, {2.51, 0, 3},
    };
    expectTable(cases, std::size(cases), kHalfUp, "rule B");
}

TEST(DesignRounding, HalfToEvenRuleA) {
    const Case cases[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {-3.5, 0, -4},
        {2.50009, 0, 2}, {3.49995, 0, 4},  // within 0.0001 of a half counts as a half
        {2.5002, 0, 3}, {2.4998, 0, 2},
    };
    expectTable(cases, std::size(cases), kHalfEven, "rule A");
}

TEST(DesignRounding, DownUpAndFirstDecimalModes) {
    const Case cases[] = {
        {2.9995, 1, 3}, {2.998, 1, 2}, {-2.7, 1, -2},
        {3.0005, 2, 3}, {3.002, 2, 4}, {0, 2, 0}, {-2.2, 2, -3},
        {2.46, 3, 2}, {2.45, 3, 2}, {2.6, 3, 3}, {2.499, 3, 3},
        {2.5, 3, 3},  // 10 * 2.5 + 0.001 lies above 25.001: later digits, ordinary rounding
        {2.59, 4, 2}, {3.51, 4, 4}, {2.69, 4, 3}, {2.49, 4, 2},
    };
    expectTable(cases, std::size(cases), kHalfUp, "modes 1-4");
}

TEST(DesignRounding, ZeroStaysZeroInEveryMode) {
    for (int16_t mode : {0, 1, 2, 3, 4, 9})
        for (const auto& sw : {kHalfUp, kHalfEven}) {
            double step = 0.001;
            EXPECT_EQ(roundValueToStep(0.0, step, mode, sw), 0.0) << mode;
            EXPECT_EQ(roundValueToDigits(0.0, 2, mode, sw), 0.0) << mode;
        }
}

TEST(DesignRounding, ModeNineAndUnknownModesReturnTheValueBitForBit) {
    const RoundingSwitches widen{1, 1};
    const double v = 1.23456789012345;
    for (int16_t mode : {9, 5, 7, -1}) {
        double step = 0.001;
        double r = roundValueToStep(v, step, mode, widen);
        EXPECT_EQ(std::memcmp(&r, &v, sizeof v), 0) << mode;
        EXPECT_EQ(step, 0.001) << "the step is not touched in mode " << mode;
        EXPECT_EQ(roundValueToDigits(v, 3, mode, widen), v);
    }
}

TEST(DesignRounding, StepWideningIsLeftInTheCallersStep) {
    const RoundingSwitches widen{1, 1};
    double step = 0.001;
    EXPECT_DOUBLE_EQ(roundValueToStep(1.2345, step, 0, widen), 1.23);
    EXPECT_EQ(step, 0.01);

    step = 0.00105;  // within 0.0001 of 0.001: widened as well
    EXPECT_DOUBLE_EQ(roundValueToStep(1.2345, step, 0, widen), 1.23);
    EXPECT_EQ(step, 0.01);

    step = 0.0015;  // not widened: 1.2345 / 0.0015 = 823
    EXPECT_DOUBLE_EQ(roundValueToStep(1.2345, step, 0, widen), 1.2345);
    EXPECT_EQ(step, 0.0015);

    // Without the switch 0.001 stays; to decimals there is never a widening.
    step = 0.001;
    EXPECT_DOUBLE_EQ(roundValueToStep(1.2345, step, 0, kHalfUp), 1.235);
    EXPECT_EQ(step, 0.001);
    EXPECT_DOUBLE_EQ(roundValueToDigits(1.2345, 3, 0, widen), 1.235);
}

TEST(DesignRounding, DecimalStepsUnderEitherHalfRule) {
    // 12.345 / 0.01 = 1234.4999999999998: up under rule B (the nudge), to even under rule A.
    double step = 0.01;
    EXPECT_DOUBLE_EQ(roundValueToStep(12.345, step, 0, kHalfUp), 12.35);
    step = 0.01;
    EXPECT_DOUBLE_EQ(roundValueToStep(12.345, step, 0, kHalfEven), 12.34);
    EXPECT_DOUBLE_EQ(roundValueToDigits(-0.125, 2, 0, kHalfUp), -0.13);
    EXPECT_DOUBLE_EQ(roundValueToDigits(-0.125, 2, 0, kHalfEven), -0.12);
    EXPECT_DOUBLE_EQ(roundValueToDigits(1234.5, 0, 2, kHalfUp), 1235);
}

TEST(DesignRounding, RemainderAndLogarithm) {
    EXPECT_DOUBLE_EQ(realRemainder(7, 3), 1);
    EXPECT_DOUBLE_EQ(realRemainder(-7, 3), 2);  // floor-based, never negative for q > 0
    EXPECT_DOUBLE_EQ(realRemainder(25.5, 10), 5.5);
    EXPECT_EQ(log10OrZero(0), 0);
    EXPECT_DOUBLE_EQ(log10OrZero(1000), 3);
    EXPECT_DOUBLE_EQ(log10OrZero(0.01), -2);
}

// Where the design program's rule and the engine's differ.
TEST(SharedRoundingRule, NudgeExponentFloorVersusTruncation) {
    struct N { double m; double design; double engine; };
    const N cases[] = {
        {0.0, 1e-14, 0.0},      // at 0: 10^-14 against none
        {0.5, 1e-15, 1e-14},    // log10 0.5 = -0.3: floor -1, truncation 0
        {0.05, 1e-16, 1e-15},   // -1.3: floor -2, truncation -1
        {1234.5, 1e-11, 1e-11}, // equal for magnitudes of 1 and more
        {1.0, 1e-14, 1e-14},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(roundingNudge(c.m, RoundingVariant::DesignProgram), c.design) << c.m;
        EXPECT_DOUBLE_EQ(roundingNudge(c.m, RoundingVariant::Engine), c.engine) << c.m;
    }
    // A magnitude 5e-15 below a half: the design program's smaller nudge leaves it below,
    // the engine's lifts it over.
    EXPECT_EQ(roundMagnitude(0.499999999999995, 0, true, RoundingVariant::DesignProgram), 0);
    EXPECT_EQ(roundMagnitude(0.499999999999995, 0, true, RoundingVariant::Engine), 1);
}

TEST(SharedRoundingRule, BothVariantsAgreeOnTheHalfWindow) {
    // m - trunc(m) (design program) and q - floor(q + nudge) (engine) pick the same halves.
    const struct { double m; double even; } cases[] = {
        {2.5, 2}, {3.5, 4}, {2.50009, 2}, {3.49995, 4}, {2.5002, 3}, {2.4998, 2}, {0.5, 0},
        {1.5, 2}, {4.49991, 4}, {4.9999999999999995, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundMagnitude(c.m, 0, false, RoundingVariant::DesignProgram), c.even) << c.m;
        EXPECT_EQ(roundMagnitude(c.m, 0, false, RoundingVariant::Engine), c.even) << c.m;
    }
}

}  // namespace
