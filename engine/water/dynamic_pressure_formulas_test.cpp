// Westergaard's dynamic water pressure and its band reduction, against the closed form of
// a face loaded down to the bed and against the integral of the intensity
// p(z) = 7/8 k w0 sqrt(H z) over depth, worked out here independently of the code.
#include "engine/water/dynamic_pressure_formulas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

// Full face (y = H): P = 7/12 k w0 H^2 acting 0.6 H below the water level (0.4 H above the
// bed); p at the bed = 7/8 k w0 H.
TEST(WestergaardFormulas, FullFaceMatchesTheClosedForm) {
    struct Case {
        double k, w0, H;
        double force, pressureAtBed;   // worked out by hand
    };
    const Case cases[] = {
        // 7/12 x 0.12 x 10.1 x 400 = 0.07 x 4040 = 282.8;  7/8 x 0.12 x 10.1 x 20 = 21.21
        {0.12, 10.1, 20.0, 282.8, 21.21},
        // 7/12 x 0.10 x 10.1 x 72.25 = 0.58916667 x 72.25 = 42.5672917;  7/8 x 0.1 x 10.1 x 8.5 = 7.511875
        {0.10, 10.1, 8.5, 42.56729166666667, 7.511875},
        // 7/12 x 0.15 x 10.3 x 144 = 0.0875 x 1483.2 = 129.78;  7/8 x 0.15 x 10.3 x 12 = 16.2225
        {0.15, 10.3, 12.0, 129.78, 16.2225},
        // 7/12 x 0.2 x 10.0 x 2.25 = 2.625;  7/8 x 0.2 x 10 x 1.5 = 2.625
        {0.20, 10.0, 1.5, 2.625, 2.625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "k " << c.k << " w0 " << c.w0 << " H " << c.H);
        EXPECT_NEAR(westergaardForce(c.k, c.w0, c.H, c.H), c.force, 1e-9);
        EXPECT_NEAR(westergaardPressure(c.k, c.w0, c.H, c.H), c.pressureAtBed, 1e-9);
        // 0.4 H above the bed is 0.6 H below the water level.
        EXPECT_NEAR(c.H - westergaardArm(c.H), 0.4 * c.H, 1e-12);
    }
}

TEST(WestergaardFormulas, PartialDepth) {
    // k 0.1, w0 10, H 9, y 4: p = 7/8 x 1 x sqrt(36) = 5.25; P = 7/12 x 1 x 3 x 8 = 14; h = 2.4
    EXPECT_NEAR(westergaardPressure(0.1, 10.0, 9.0, 4.0), 5.25, 1e-12);
    EXPECT_NEAR(westergaardForce(0.1, 10.0, 9.0, 4.0), 14.0, 1e-12);
    EXPECT_NEAR(westergaardArm(4.0), 2.4, 1e-12);
}

TEST(WestergaardFormulas, BandPlaceUsesTheTolerance) {
    // Loaded band from -10.0 up to +1.5.
    EXPECT_EQ(placeInBand(1.5, 1.5, -10.0), BandPlace::Above);
    EXPECT_EQ(placeInBand(1.499995, 1.5, -10.0), BandPlace::Above);
    EXPECT_EQ(placeInBand(1.49998, 1.5, -10.0), BandPlace::Within);
    EXPECT_EQ(placeInBand(3.0, 1.5, -10.0), BandPlace::Above);
    EXPECT_EQ(placeInBand(-10.0, 1.5, -10.0), BandPlace::Below);
    EXPECT_EQ(placeInBand(-9.999995, 1.5, -10.0), BandPlace::Below);
    EXPECT_EQ(placeInBand(-9.99998, 1.5, -10.0), BandPlace::Within);
    EXPECT_EQ(placeInBand(-12.0, 1.5, -10.0), BandPlace::Below);
    EXPECT_EQ(placeInBand(0.0, 1.5, -10.0), BandPlace::Within);
}

// Integral over depth [a, b] of p(z) g(z) with p the Westergaard intensity, by Simpson's rule
// on z = s^2 (which makes the integrand smooth).
double integrate(double k, double w0, double H, double a, double b, const std::function<double(double)>& g) {
    const int n = 2000;
    const double sa = std::sqrt(a), sb = std::sqrt(b), ds = (sb - sa) / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double s = sa + i * ds;
        const double z = s * s;
        const double f = 0.875 * k * w0 * std::sqrt(H * z) * g(z) * 2 * s;
        sum += f * (i == 0 || i == n ? 1 : (i % 2 == 1 ? 4 : 2));
    }
    return sum * ds / 3;
}

// Resultant and arm of the intensity over [0, y] with the intensity multiplied by rho over
// the depths [top, bottom] (clipped to [0, y]).
WestergaardResultant integratedResultant(double k, double w0, double H, double y, double rho, double top,
                                         double bottom) {
    const auto one = [](double) { return 1.0; };
    const auto depth = [](double z) { return z; };
    top = std::clamp(top, 0.0, y);
    bottom = std::clamp(bottom, 0.0, y);
    double force = 0, moment = 0;
    const double cuts[4] = {0.0, top, bottom, y};
    for (int i = 0; i < 3; ++i) {
        if (cuts[i + 1] <= cuts[i]) continue;
        const double f = i == 1 ? rho : 1.0;
        force += f * integrate(k, w0, H, cuts[i], cuts[i + 1], one);
        moment += f * integrate(k, w0, H, cuts[i], cuts[i + 1], depth);
    }
    return {force, moment / force};
}

TEST(WestergaardFormulas, BandReductionAgreesWithTheIntegralOverTheBand) {
    // Face: L = +1.5, ground -16.5 (H = 18), loaded down to -12.0 (y = 13.5); k 0.12, w0 10.1.
    const double k = 0.12, w0 = 10.1, L = 1.5, H = 18.0, lowerEnd = -12.0, y = L - lowerEnd;
    struct Case {
        const char* what;
        double rho, upper, lower;
    };
    const Case cases[] = {
        {"upper above, lower within", 0.8, 3.0, -5.0},
        {"upper at the water level, lower within", 0.5, 1.5, -2.0},
        {"upper above, lower below: whole range", 0.7, 5.0, -20.0},
        {"upper above, lower at the lower end", 0.6, 2.0, -12.0},
        {"both within", 0.75, -1.0, -8.0},
        {"upper within, lower below", 0.9, -3.0, -15.0},
        {"upper within, lower at the lower end", 0.4, -6.5, -12.0},
    };
    const WestergaardResultant unreduced{westergaardForce(k, w0, H, y), westergaardArm(y)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BandReductionInput in{k, w0, H, L, lowerEnd, c.rho, c.upper, c.lower};
        const WestergaardResultant got = reduceWestergaardResultant(in, unreduced);
        const WestergaardResultant want = integratedResultant(k, w0, H, y, c.rho, L - c.upper, L - c.lower);
        EXPECT_NEAR(got.force, want.force, 1e-7);
        EXPECT_NEAR(got.arm, want.arm, 1e-7);
    }
}

TEST(WestergaardFormulas, BandOutsideTheLoadedRangeChangesNothing) {
    const double k = 0.12, w0 = 10.1, L = 1.5, H = 18.0, lowerEnd = -12.0, y = L - lowerEnd;
    const WestergaardResultant unreduced{westergaardForce(k, w0, H, y), westergaardArm(y)};
    struct Case {
        const char* what;
        double upper, lower;
    };
    const Case cases[] = {
        {"band wholly above the water level", 4.0, 2.0},
        {"band starting at the water level and ending above", 1.5, 1.500005},
        {"band wholly below the lower end", -13.0, -15.0},
        {"upper below the lower end", -12.0, -20.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WestergaardResultant got = reduceWestergaardResultant({k, w0, H, L, lowerEnd, 0.5, c.upper, c.lower}, unreduced);
        EXPECT_EQ(got.force, unreduced.force);
        EXPECT_EQ(got.arm, unreduced.arm);
    }
}

TEST(WestergaardFormulas, WholeRangeReductionScalesTheForceAndKeepsTheArm) {
    const WestergaardResultant unreduced{100.0, 6.0};
    const WestergaardResultant got = reduceWestergaardResultant({0.1, 10.1, 12.0, 0.0, -10.0, 0.6, 1.0, -11.0}, unreduced);
    EXPECT_DOUBLE_EQ(got.force, 60.0);
    EXPECT_DOUBLE_EQ(got.arm, 6.0);
}

// A zero design seismic coefficient gives a zero resultant in every row of the reduction;
// the arm then stays as given (never 0/0).
TEST(WestergaardFormulas, ZeroForceKeepsItsArm) {
    const WestergaardResultant unreduced{0.0, 5.4};
    const WestergaardResultant got = reduceWestergaardResultant({0.0, 10.1, 12.0, 0.0, -9.0, 0.5, -1.0, -4.0}, unreduced);
    EXPECT_EQ(got.force, 0.0);
    EXPECT_EQ(got.arm, 5.4);
}

}  // namespace
}  // namespace engine
