// The random-wave model against values worked out here from the published formulas:
// linear dispersion and shoaling solved to full precision, Shuto's three ranges solved by
// bisection, and Goda's random-breaking model written out a second time from its
// description (Rayleigh heights, breaker limits, surf beat, set-up, highest-wave means).
#include "engine/water/random_wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace engine {
namespace {

const double kPi = 3.14159265358979323846;

// Root of f on [lo, hi] (f changes sign there), to the last bits.
double bisect(const std::function<double(double)>& f, double lo, double hi) {
    double flo = f(lo);
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        const double fm = f(mid);
        if ((fm < 0) == (flo < 0)) {
            lo = mid;
            flo = fm;
        } else {
            hi = mid;
        }
    }
    return 0.5 * (lo + hi);
}

// kh tanh kh = 2 pi h/L0.
double exactKh(double q) {
    const double k0h = 2 * kPi * q;
    return bisect([k0h](double kh) { return kh * std::tanh(kh) - k0h; }, 1e-12, k0h + 10);
}

// Ks = sqrt(cg0 / cg) = [tanh kh (1 + 2kh / sinh 2kh)]^(-1/2).
double exactLinearKs(double q) {
    const double kh = exactKh(q);
    return 1.0 / std::sqrt(std::tanh(kh) * (1 + 2 * kh / std::sinh(2 * kh)));
}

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

// Shuto's theory, solved independently: Ursell number U = gHT^2/h^2 = 2 pi sigma Ks / q^2.
struct ShutoReference {
    double sigma, q30, ks30, q50, ks50;
    explicit ShutoReference(double s) : sigma(s) {
        q30 = bisect([s](double q) { return q * q - 2 * kPi * s * exactLinearKs(q) / 30; }, 1e-4, 0.6);
        ks30 = exactLinearKs(q30);
        q50 = std::sqrt(2 * kPi * s * ks30 / 50);
        ks50 = ks30 * std::pow(q30 / q50, 2.0 / 7.0);
    }
    // H h^(2/7) constant in the middle range; H h^(5/2) (sqrt(gT^2 H/h^2) - 2 sqrt 3) constant
    // below h50.
    double ks(double q) const {
        if (q >= q30) return exactLinearKs(q);
        if (q >= q50) return ks30 * std::pow(q30 / q, 2.0 / 7.0);
        const double w = std::sqrt(2 * kPi * sigma);
        auto invariant = [w](double k, double depth) {
            return k * std::pow(depth, 2.5) * (w * std::sqrt(k) / depth - 2 * std::sqrt(3.0));
        };
        const double c = invariant(ks50, q50);
        return bisect([&](double k) { return invariant(k, q) - c; }, ks50, 1000);
    }
};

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

// Goda's random-breaking model, written out again from its description.
struct GodaReference {
    double sigma;
    int s;
    double ks = 0;

    double kh(double q) const {   // the Newton step as the model states it, and its stopping rule
        const double k0h = 2 * kPi * q;
        if (k0h > 10) return k0h;
        double b = k0h <= 1 ? std::sqrt(k0h) : k0h;
        while (true) {
            const double cth = std::cosh(b) / std::sinh(b);
            const double nb = b - (b - k0h * cth) / (k0h * (cth * cth - 1) + 1);
            if (std::fabs(nb - b) < 0.005 * nb) return nb;
            b = nb;
        }
    }
    double linearKs(double q) const {
        const double k = kh(q);
        return std::pow(std::tanh(k) * (1 + 2 * k / std::sinh(2 * k)), -0.5);
    }

    // Highest 1/n of a piecewise-linear density given top-down on nodes x.
    static double highest(const std::vector<double>& x, const std::vector<double>& p, int n) {
        const double dx = x[0] - x[1];
        const double tail = 1.0 / n;   // area above the wanted height
        // Area below each node (prefix sums from the bottom); the interval reached is the
        // lowest one whose upper node has more than 1 - 1/n below it.
        std::vector<double> belowNode(x.size(), 0.0);
        for (std::size_t j = x.size() - 1; j-- > 0;) belowNode[j] = belowNode[j + 1] + 0.5 * (p[j] + p[j + 1]) * dx;
        std::size_t k = x.size() - 2;
        while (belowNode[k] <= 1 - tail) --k;
        // Area from x[k] down to x[k] - y: p_k y + (p_k+1 - p_k) y^2 / (2 dx).
        const double need = belowNode[k] - (1 - tail);
        const double slope = (p[k + 1] - p[k]) / dx;
        const double y = slope == 0 ? need / p[k] : (-p[k] + std::sqrt(p[k] * p[k] + 2 * slope * need)) / slope;
        // First moment above x* = x[k] - y, piece by piece: exact integral of x p(x).
        auto moment = [](double top, double w, double pt, double pb) {
            // p linear from pt at top to pb at top - w: integral of x p dx.
            return w * (top * (pt + pb) / 2 - w * (pt + 2 * pb) / 6);
        };
        double m = 0;
        for (std::size_t j = 0; j < k; ++j) m += moment(x[j], dx, p[j], p[j + 1]);
        m += moment(x[k], y, p[k], p[k] + slope * y);
        return n * m;
    }

    RandomBreakingResult run(double target) {
        const double zs[8] = {3.2831, 2.3158, 1.3832, 0.4599, -0.4599, -1.3832, -2.3158, -3.2831};
        const double ws[8] = {0.0014, 0.0214, 0.1359, 0.3413, 0.3413, 0.1359, 0.0214, 0.0014};
        // Shuto's thresholds with the model's stopping rule.
        double q30 = std::sqrt(2 * kPi * sigma / 30);
        while (true) {
            const double nq = std::sqrt(2 * kPi * sigma * linearKs(q30) / 30);
            if (std::fabs(nq - q30) < 0.005 * nq) break;
            q30 = nq;
        }
        const double ks30 = linearKs(q30), q50 = std::sqrt(2 * kPi * sigma * ks30 / 50);
        const double ks50 = ks30 * std::pow(q30 / q50, 2.0 / 7);
        auto shuto = [&](double q) {
            if (q > 0.6) return 1.0;
            if (q >= q30) return linearKs(q);
            if (q >= q50) return ks30 * std::pow(q30 / q, 2.0 / 7);
            const double w = std::sqrt(2 * kPi * sigma);
            const double c = std::pow(q50, 1.5) * ks50 * (std::sqrt(ks50) * w - 2 * std::sqrt(3.0) * q50);
            double k = ks50;
            while (true) {
                const double f = std::pow(k, 1.5) - 2 * std::sqrt(3.0) * q / w * k - c / (std::pow(q, 1.5) * w);
                const double nk = k - f / (1.5 * std::sqrt(k) - 2 * std::sqrt(3.0) * q / w);
                if (std::fabs(nk - k) < 0.005 * nk) return nk;
                k = nk;
            }
        };
        const double tanTerm = 1 + 15 * std::pow(1.0 / s, 4.0 / 3);
        std::vector<double> depths;
        {
            double d = 1 / sigma;
            while (true) {
                const double c = 1 / sigma;
                const double step = d > 0.6 * c + 0.001 ? c / 5
                                  : d > 10.001          ? (0.6 * c - 10) / 4
                                  : d > 5.0001          ? 1.0
                                  : d > 4.0001          ? 0.25
                                                        : 0.05;
                d -= step;
                if (d <= target) break;
                depths.push_back(d);
            }
            depths.push_back(target);
            depths.push_back(target);
        }
        double prevD = 1 / sigma, prevR = 0, eta = 0, eta1 = 0, eta2 = 0, prevE = 0.2 * s / sigma;
        std::vector<double> x(101), p(101);
        for (std::size_t pass = 0; pass < depths.size(); ++pass) {
            const double d = depths[pass];
            ks = shuto(sigma * d);
            const double a = std::pow(1.416 / ks, 2);
            auto p0 = [a](double h) { return 2 * a * h * std::exp(std::max(-82.0, -a * h * h)); };
            if (pass > 0) {
                eta2 = eta1;
                eta1 = eta;
                const double e = std::fabs(d - prevD) * s;
                eta = eta1 + (eta1 - eta2) * e / prevE;
                prevE = e;
            }
            const double zeta = 0.01 / std::sqrt(sigma * (1 + d));
            double x1[8], x2[8];
            for (int k = 0; k < 8; ++k) {
                const double dk = std::max(0.0, d + eta + zeta * zs[k]);
                x1[k] = 0.18 / sigma * (1 - std::exp(-1.5 * kPi * sigma * dk * tanTerm));
                x2[k] = 2.0 / 3.0 * x1[k];
            }
            double top = x1[0];
            while (true) {
                const double nt = std::sqrt((std::log(2 * a * top) + 37 * std::log(10.0)) / a);
                const bool done = std::fabs(nt - top) < 0.0005 * nt;
                top = nt;
                if (done) break;
            }
            top = std::min(top, x1[0]);
            const double dx = top / 100;
            double area = 0;
            for (int i = 0; i <= 100; ++i) {
                x[i] = top - i * dx;
                double v = 0;
                for (int k = 0; k < 8; ++k) {
                    double q = 0;
                    if (x[i] <= x2[k]) q = p0(x[i]);
                    else if (x[i] < x1[k]) q = p0(x[i]) - (x[i] - x2[k]) / (x1[k] - x2[k]) * p0(x1[k]);
                    v += ws[k] * q;
                }
                p[i] = i == 100 ? 0 : v;
            }
            for (int i = 0; i < 100; ++i) area += 0.5 * (p[i] + p[i + 1]) * dx;
            double r = 0;
            for (int i = 0; i <= 100; ++i) p[i] /= area;
            // Integral of x^2 p for p linear on each interval (Simpson is exact for cubics).
            for (int i = 0; i < 100; ++i) {
                const double xm = 0.5 * (x[i] + x[i + 1]), pm = 0.5 * (p[i] + p[i + 1]);
                r += dx / 6 * (x[i] * x[i] * p[i] + 4 * xm * xm * pm + x[i + 1] * x[i + 1] * p[i + 1]);
            }
            if (pass > 0) {
                const double dm = 0.5 * (prevD + d);
                const double k = kh(sigma * dm);
                const double ds = (0.5 + 2 * k / std::sinh(2 * k)) * (r - prevR) / 8;
                eta = std::sqrt((dm + eta1) * (dm + eta1) - 2 * ds) - dm;
            }
            prevR = r;
            prevD = d;
        }
        RandomBreakingResult out;
        out.significantHeightRatio = highest(x, p, 3);
        out.maximumHeightRatio = highest(x, p, 250);
        out.reductionRatio = out.significantHeightRatio / ks;
        return out;
    }
};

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
