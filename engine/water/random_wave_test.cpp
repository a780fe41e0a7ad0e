// The random-wave model against values worked out here from the published formulas:
// linear dispersion and shoaling solved to full precision, Shuto's three ranges solved by
// bisection, and Goda's random-breaking model written out a second time from its
// description (Rayleigh heights, breaker limits, surf beat, set-up, highest-wave means).
#include "engine/water/random_wave.h"
#include "engine/water/random_wave_reference_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace engine {
namespace {

using namespace reference;

TEST(RandomWave, SmallAmplitudeShoalingAgreesWithLinearTheory) {
    for (double q : {0.005, 0.03, 0.1, 0.2, 0.45}) {
        EXPECT_NEAR(linearShoalingCoefficient(q), exactLinearKs(q), 1e-6) << "h/L0 " << q;
        EXPECT_NEAR(solveWaveNumber(q), exactKh(q), 1e-5 * exactKh(q)) << "h/L0 " << q;
    }
    // The Newton iteration stops on a change below 0.5 %; right after a larger last step
    // the error it leaves reaches a few 1e-6 (6e-6 of Ks near h/L0 = 0.0048).
    for (double q = 0.001; q <= 0.6; q *= 1.07) {
        const double expected = exactLinearKs(q);
        EXPECT_NEAR(linearShoalingCoefficient(q), expected, 1e-5 * expected) << "h/L0 " << q;
    }
    // The deep-water shortcut and its limit, and a k0h above 10 taken as it stands.
    EXPECT_EQ(linearShoalingCoefficient(0.61), 1.0);
    EXPECT_NEAR(linearShoalingCoefficient(0.6), exactLinearKs(0.6), 1e-6);
    EXPECT_NE(linearShoalingCoefficient(0.6), 1.0);
    EXPECT_DOUBLE_EQ(solveWaveNumber(2.0), 4 * kPi);
}

TEST(RandomWave, ShutoShoalingInItsThreeRanges) {
    for (double sigma : {0.002, 0.01, 0.04}) {
        const ShutoReference ref(sigma);
        const ShutoThresholds t = shutoThresholds(sigma);
        EXPECT_NEAR(t.h30OverL0, ref.q30, 0.005 * ref.q30) << sigma;
        EXPECT_NEAR(t.h50OverL0, ref.q50, 0.005 * ref.q50) << sigma;
        // One depth in each range: linear above h30, the 2/7 law between, the third below.
        const std::vector<double> depths{1.5 * ref.q30, 0.5 * (ref.q30 + ref.q50), 0.9 * ref.q50, 0.6 * ref.q50};
        for (double q : depths) {
            const double expected = ref.ks(q);
            EXPECT_NEAR(nonlinearShoalingCoefficient(q, sigma), expected, 0.005 * expected)
                << "sigma " << sigma << " h/L0 " << q;
        }
    }
    // Ranges are closed below: at h30 the linear value, at h50 the 2/7 law.
    const ShutoThresholds t = shutoThresholds(0.01);
    EXPECT_DOUBLE_EQ(shutoShoalingAtDepth(t.h30OverL0, 0.01, t), linearShoalingCoefficientExact(t.h30OverL0));
    EXPECT_DOUBLE_EQ(shutoShoalingAtDepth(t.h50OverL0, 0.01, t), t.ks50);
    EXPECT_EQ(nonlinearShoalingCoefficient(0.7, 0.01), 1.0);
}

TEST(RandomWave, MarchStepSizes) {
    // sigma 0.01: L0/H0' = 100.
    struct Case { double d, step; };
    for (const Case& c : {Case{61.0, 20.0}, Case{60.001, 12.5}, Case{10.002, 12.5}, Case{10.001, 1.0},
                          Case{5.0002, 1.0}, Case{5.0001, 0.25}, Case{4.0002, 0.25}, Case{4.0001, 0.05}, Case{0.3, 0.05}})
        EXPECT_DOUBLE_EQ(breakingStepSize(c.d, 0.01), c.step) << c.d;
}

TEST(RandomWave, BreakingHeightsOnThreeSlopes) {
    struct Case { int s; double sigma, d; };
    const Case cases[] = {{10, 0.01, 1.0}, {10, 0.04, 0.5}, {10, 0.005, 2.0}, {30, 0.02, 1.5},
                          {30, 0.01, 2.5}, {100, 0.005, 3.0}, {100, 0.04, 1.2}, {100, 0.02, 4.0}};
    for (const Case& c : cases) {
        GodaReference ref{c.sigma, c.s};
        const RandomBreakingResult expected = ref.run(c.d);
        const RandomBreakingResult got = computeRandomWaveBreaking(c.d, c.sigma, c.s);
        const std::string label = "1/" + std::to_string(c.s) + " sigma " + std::to_string(c.sigma) +
                                  " h/H0' " + std::to_string(c.d);
        EXPECT_NEAR(got.significantHeightRatio, expected.significantHeightRatio, 1e-9) << label;
        EXPECT_NEAR(got.maximumHeightRatio, expected.maximumHeightRatio, 1e-9) << label;
        EXPECT_NEAR(got.reductionRatio, expected.reductionRatio, 1e-9) << label;
    }
}

TEST(RandomWave, BreakingModelAgreesWithGodasDesignFormulaInsideTheSurfZone) {
    // Goda's approximation of his model for the inner surf zone:
    // H1/3/H0' = beta0 + beta1 h/H0', beta0 = 0.028 (H0'/L0)^-0.38 exp(20 tan^1.5),
    // beta1 = 0.52 exp(4.2 tan). The approximation is good to a few per cent.
    struct Case { int s; double sigma, d; };
    for (const Case& c : {Case{10, 0.01, 1.0}, Case{30, 0.02, 0.8}, Case{100, 0.01, 1.0}}) {
        const double tanT = 1.0 / c.s;
        const double approx = 0.028 * std::pow(c.sigma, -0.38) * std::exp(20 * std::pow(tanT, 1.5)) +
                              0.52 * std::exp(4.2 * tanT) * c.d;
        EXPECT_NEAR(computeRandomWaveBreaking(c.d, c.sigma, c.s).significantHeightRatio, approx, 0.05 * approx)
            << c.s;
    }
}

TEST(RandomWave, HighestWaveMeansOfSimpleDensities) {
    // Uniform density on [0, 1] (equal densities: the linear root): the highest third lies
    // above 2/3, its mean is 5/6; the highest 1/250 lies above 0.996, mean 0.998.
    std::array<double, kHeightGridNodes> x{}, uniform{}, triangle{};
    for (int i = 0; i < kHeightGridNodes; ++i) {
        x[i] = 1.0 - 0.01 * i;
        uniform[i] = 1.0;
        triangle[i] = 2.0 * x[i];
    }
    EXPECT_NEAR(highestWavesMean(x, uniform, 0.01, 3), 5.0 / 6.0, 1e-12);
    EXPECT_NEAR(highestWavesMean(x, uniform, 0.01, 250), 0.998, 1e-12);
    // p = 2x: 1 - x*^2 = 1/3 gives x* = sqrt(2/3); mean above = 3 * (2/3) (1 - x*^3).
    const double xs = std::sqrt(2.0 / 3.0);
    EXPECT_NEAR(highestWavesMean(x, triangle, 0.01, 3), 2.0 * (1.0 - xs * xs * xs), 1e-12);
}

TEST(RandomWave, DeepWaterIsNotReduced) {
    // Outside the surf zone the heights follow Rayleigh: H1/3 = Ks H0', Hmax about 1.8 H1/3.
    const RandomBreakingResult r = computeRandomWaveBreaking(4.0, 0.02, 100);
    EXPECT_NEAR(r.reductionRatio, 1.0, 0.001);
    EXPECT_NEAR(r.maximumHeightRatio / r.significantHeightRatio, 1.8, 0.01);
}

TEST(RandomWave, UndefinedInputsAreRefused) {
    EXPECT_THROW(solveWaveNumber(0.0), RandomWaveError);
    EXPECT_THROW(shutoThresholds(-0.01), RandomWaveError);
    EXPECT_THROW(computeRandomWaveBreaking(1.0, 0.01, 0), RandomWaveError);
    EXPECT_THROW(computeRandomWaveBreaking(0.0, 0.01, 10), RandomWaveError);
}

}  // namespace
}  // namespace engine
