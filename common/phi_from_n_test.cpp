// Tests of the friction angle from a mean N value and of the chart axes. Expected values
// worked by hand: √(12·10) = 10.9545, √(20·10) = 14.1421, √(15·10) = 12.2474.
#include "common/phi_from_n.h"

#include <gtest/gtest.h>

using namespace design;

namespace {

TEST(PhiFromMeanN, FormulasOneToFive) {
    struct Case {
        int formula;
        double n, phi;
    };
    const Case cases[] = {
        {1, 10, 25.9545}, {2, 10, 30.9545}, {3, 10, 35.9545}, {4, 10, 29.1421},
        {5, 10, 27.2474}, {1, 12, 27.0},    {7, 10, 27.2474},  // other codes take the pair of formula 5
        {1, -3, 15.0},                                         // a negative N counts as 0
    };
    for (const Case& c : cases) EXPECT_NEAR(phiFromMeanN(c.formula, c.n), c.phi, 1e-4) << c.formula;
    EXPECT_TRUE(formulaProposesPhi(5));
    EXPECT_FALSE(formulaProposesPhi(6));
    EXPECT_FALSE(formulaProposesPhi(7));
}

TEST(FrictionAngleChartAxes, MultiplesOfFiveOutside) {
    struct Case {
        double v, low, high;
    };
    const Case cases[] = {
        {27.6, 25, 30}, {44.5, 40, 45}, {-31.8, -35, -30}, {-10.3, -15, -10}, {5.0, 5, 5}, {0.0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(chartAxisLowerEnd(c.v), c.low) << c.v;
        EXPECT_DOUBLE_EQ(chartAxisUpperEnd(c.v), c.high) << c.v;
    }
}

}  // namespace
