// The wave length by Newton's method: lengths checked against the dispersion relation and
// against values found by bisection, independently of the code.
#include "common/wave_length.h"

#include <gtest/gtest.h>

#include <cmath>

namespace design {
namespace {

constexpr double kPi = 3.14159265358979;

TEST(WaveLengthTest, LengthsAndSteps) {
    struct Case {
        double period, depth, length;  // length by bisection of L/L0 - tanh(2πh/L), to 1e-6
        int steps;                     // -1: not checked
    };
    const Case cases[] = {
        {10, 10, 92.373873, 4},  // the calculator's worked example: 92.374 in four steps
        {8, 15, 81.789719, -1},  {14, 0.0001, 0.438493, 14},
        {1, 1000, 1.561310, -1},  // deep water: L0 = 9.81 / (2π); cosh(2πh/L) overflows harmlessly
        {5, 2.5, 23.093468, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "T " << c.period << ", h " << c.depth);
        const WaveLengthSolution s = solveWaveLength(c.period, c.depth, 9.81, kPi);
        EXPECT_NEAR(s.length, c.length, 2e-6);
        const double l0 = 9.81 * c.period * c.period / (2 * kPi);
        EXPECT_NEAR(s.length, l0 * std::tanh(2 * kPi * c.depth / s.length), 1e-6);
        if (c.steps >= 0) {
            EXPECT_EQ(s.steps, c.steps);
        }
    }
}

TEST(WaveLengthTest, NoRootGivesALengthThatIsNotFinite) {
    for (double g : {0.0, -9.81}) EXPECT_FALSE(std::isfinite(solveWaveLength(10, 10, g, kPi).length)) << g;
    EXPECT_FALSE(std::isfinite(solveWaveLength(1e200, 10, 9.81, kPi).length));
    EXPECT_FALSE(std::isfinite(solveWaveLength(10, 1e308, 9.81, kPi).length));
}

}  // namespace
}  // namespace design
