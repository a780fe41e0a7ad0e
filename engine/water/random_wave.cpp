/*
 * Takes an irregular sea from the depth h = L0 shoreward to a target depth and returns its wave
 * heights there. computeRandomWaveBreaking gets the Shuto thresholds once for the steepness, then
 * at each depth finds the shoaling coefficient, builds a height density cut by the breaker limits,
 * and derives the set-up from the change in mean square height. Depth, set-up and mean square
 * height pass from one step to the next, so the steps must run in order. The density of the last
 * step goes to highestWavesMean. solveWaveNumber serves both the shoaling and the set-up, and
 * nothing is kept between calls.
 */
#include "engine/water/random_wave.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/numtext.h"

namespace engine {

namespace {

const double kPi = 4.0 * std::atan(1.0);

// The tests read |next - old| < 0.005 next, so an iterate that is zero or negative can't end a
// loop.
constexpr double kTolerance = 0.005;           // relative change that ends an iteration
constexpr double kGridTopTolerance = 0.0005;   // the same for the top of the height grid
constexpr double kDeepLimit = 0.6;             // h/L0 above it: Ks = 1
constexpr double kShutoExponent = 2.0 / 7.0;
constexpr double kRayleighFactor = 1.416;      // H1/3 = 1.416 Hrms
constexpr double kBreakerA1 = 0.18;
constexpr double kBreakerA2 = 0.12;
constexpr double kSurfBeatFactor = 0.01;
constexpr double kDensityCutOff = 1e-37;
// e^-82 is about 2.4e-36, so the far tail of the density stays a tiny positive number instead of
// underflowing.
constexpr double kExponentFloor = -82.0;
constexpr int kGridIntervals = 100;
constexpr int kGridNodes = kHeightGridNodes;

// Surf-beat level: a discrete normal distribution of 8 points.
constexpr std::array<double, 8> kSurfBeatZ{3.2831, 2.3158, 1.3832, 0.4599, -0.4599, -1.3832, -2.3158, -3.2831};
// The weights add up to 1. The levels run from highest to lowest, and the march relies on that:
// index 0 has the largest breaker limit, which bounds the height grid.
constexpr std::array<double, 8> kSurfBeatW{0.0014, 0.0214, 0.1359, 0.3413, 0.3413, 0.1359, 0.0214, 0.0014};

std::string num(double v) { return platform::formatFixed(v, 6); }

[[noreturn]] void notSettled(const std::string& iteration, const std::string& where) {
    throw RandomWaveError("砕波変形計算の" + iteration + "の反復が収束しません。\n(" + where + ")");
}

[[noreturn]] void undefined(const std::string& quantity, const std::string& where) {
    throw RandomWaveError("砕波変形計算の" + quantity + "が計算できません。\n(" + where + ")");
}

void requirePositive(double v, const std::string& quantity) {
    // Written as !(v > 0) so that NaN is refused too; infinity needs the second test.
    if (!(v > 0) || !std::isfinite(v)) undefined(quantity, quantity + " = " + num(v));
}

// Ks of small-amplitude theory from kh.
double shoalingFromWaveNumber(double kh) {
    const double twoKh = 2.0 * kh;
    // 2kh / sinh 2kh vanishes in deep water (sinh overflows to infinity there).
    const double ratio = twoKh / std::sinh(twoKh);
    return 1.0 / std::sqrt(std::tanh(kh) * (1.0 + ratio));
}

// Trapezoidal area and first moment about x = 0 of a density that is linear between the
// upper node (x = top, density pu) and the lower node (x = top - width, density pl).
double trapezoidArea(double width, double pu, double pl) { return width * (pl + pu) / 2.0; }

double trapezoidMoment(double top, double width, double pu, double pl) {
    const double sum = pl + pu;
    if (sum == 0) return 0;   // no mass in the interval
    // Distance of the centroid below the upper node. Equal densities give width / 2, and pu = 0
    // gives two thirds of the width.
    const double offset = width * (2.0 * pl + pu) / (3.0 * sum);
    return (top - offset) * trapezoidArea(width, pu, pl);
}

}  // namespace

// Sums the area from the lowest interval upward until it passes 1 - 1/n, finds the exact height
// inside that interval, and takes the first moment of everything above it. The density must
// already have area 1.
double highestWavesMean(const std::array<double, kHeightGridNodes>& x, const std::array<double, kHeightGridNodes>& p,
                        double delta, int n) {
    const double target = 1.0 - 1.0 / n;
    double cumulative = 0;
    int k = -1;   // interval k joins node k (upper) and node k + 1 (lower)
    for (int i = kGridIntervals - 1; i >= 0; --i) {
        cumulative += trapezoidArea(delta, p[i], p[i + 1]);
        if (cumulative > target) {
            k = i;
            break;
        }
    }
    if (k < 0) undefined("波高分布", "累積面積が " + num(target) + " に達しません");
    // Inside interval k: the height x* = x[k] - y above which the area is 1 - target.
    const double pu = p[k];
    // Half the slope of the density, so the area from x[k] down to x[k] - y is pu y + beta y².
    // With pu = 1, p[k + 1] = 3, delta = 1 and an excess of 0.75, beta is 1 and y = (-1 + √4) / 2
    // = 0.5.
    const double beta = (p[k + 1] - p[k]) / (2.0 * delta);
    const double excess = cumulative - target;   // area between x* and x[k]
    double y;
    if (beta == 0) {
        if (pu == 0) undefined("波高分布", "区間の密度が 0");
        y = excess / pu;   // the linear root
    } else {
        const double radicand = pu * pu + 4.0 * beta * excess;
        // In exact arithmetic the radicand is the square of the density at x*; the test keeps a
        // negative value from turning into NaN.
        if (radicand < 0) undefined("波高分布", "根号内が負");
        y = (-pu + std::sqrt(radicand)) / (2.0 * beta);
    }
    const double pStar = p[k] + (p[k + 1] - p[k]) * y / delta;
    double moment = 0;
    for (int i = 0; i < k; ++i) moment += trapezoidMoment(x[i], delta, p[i], p[i + 1]);
    moment += trapezoidMoment(x[k], y, pu, pStar);
    // The area above x* is 1/n, so dividing the moment by it means multiplying by n.
    return n * moment;
}

// Newton's method on b - k0h coth b = 0, whose derivative is the denominator below.
double solveWaveNumber(double depthToWavelength) {
    requirePositive(depthToWavelength, "h/L0");
    const double k0h = 2.0 * kPi * depthToWavelength;
    // tanh 10 differs from 1 by about 4e-9, so kh equals k0h for practical purposes.
    if (k0h > 10.0) return k0h;
    // In shallow water tanh b is close to b, so b² is close to k0h. For h/L0 = 0.01, k0h is 0.0628
    // and the start is 0.251.
    double b = k0h <= 1.0 ? std::sqrt(k0h) : k0h;
    for (int pass = 0; pass < kWaveNumberPassLimit; ++pass) {
        const double coth = 1.0 / std::tanh(b);
        const double next = b - (b - k0h * coth) / (k0h * (coth * coth - 1.0) + 1.0);
        if (!std::isfinite(next)) undefined("波数", "h/L0 = " + num(depthToWavelength));
        if (std::fabs(next - b) < kTolerance * next) return next;
        b = next;
    }
    notSettled("波数", "h/L0 = " + num(depthToWavelength));
}

double linearShoalingCoefficientExact(double depthToWavelength) {
    return shoalingFromWaveNumber(solveWaveNumber(depthToWavelength));
}

double linearShoalingCoefficient(double depthToWavelength) {
    // The exact value at h/L0 = 0.6 is about 0.997, so the coefficient makes a small step to 1
    // here.
    if (depthToWavelength > kDeepLimit) return 1.0;
    return linearShoalingCoefficientExact(depthToWavelength);
}

ShutoThresholds shutoThresholds(double steepness) {
    requirePositive(steepness, "H0'/L0");
    ShutoThresholds t;
    // Starts from Ks = 1, then repeats q² = 2π steepness Ks(q) / 30 until q settles.
    double q30 = std::sqrt(2.0 * kPi * steepness / 30.0);
    bool settled = false;
    for (int pass = 0; pass < kShutoThresholdPassLimit; ++pass) {
        const double ks = linearShoalingCoefficientExact(q30);
        const double next = std::sqrt(2.0 * kPi * steepness * ks / 30.0);
        if (std::fabs(next - q30) < kTolerance * next) {
            settled = true;
            break;
        }
        q30 = next;
    }
    if (!settled) notSettled("首藤の限界水深", "H0'/L0 = " + num(steepness));
    t.h30OverL0 = q30;
    t.ks30 = linearShoalingCoefficientExact(q30);
    // Uses ks30, so h50 is about √(30/50) = 0.775 of h30, and ks50 comes out near 1.076 ks30
    // whatever the steepness.
    t.h50OverL0 = std::sqrt(2.0 * kPi * steepness * t.ks30 / 50.0);
    t.ks50 = t.ks30 * std::pow(t.h30OverL0 / t.h50OverL0, kShutoExponent);
    return t;
}

// The ranges are tested from deep to shallow, and t must belong to the same steepness. The middle
// formula gives ks30 at h30 and ks50 at h50, so it joins its neighbours without a jump.
double shutoShoalingAtDepth(double depthToWavelength, double steepness, const ShutoThresholds& t) {
    const double q = depthToWavelength;
    if (q > kDeepLimit) return 1.0;
    if (q >= t.h30OverL0) return linearShoalingCoefficientExact(q);
    if (q >= t.h50OverL0) return t.ks30 * std::pow(t.h30OverL0 / q, kShutoExponent);
    // NaN fails all three comparisons above and is stopped here, as are zero and negative depths.
    requirePositive(q, "h/L0");
    const double w = std::sqrt(2.0 * kPi * steepness);
    const double root3 = std::sqrt(3.0);
    // Value at h50 of the quantity that stays constant shoreward of it. Dividing by q^1.5 w turns
    // the condition into k^1.5 - g k - j = 0.
    const double c = std::pow(t.h50OverL0, 1.5) * t.ks50 * (std::sqrt(t.ks50) * w - 2.0 * root3 * t.h50OverL0);
    const double g = 2.0 * root3 * q / w;
    const double j = c / (std::pow(q, 1.5) * w);
    double k = t.ks50;
    for (int pass = 0; pass < kShutoNewtonPassLimit; ++pass) {
        const double denominator = 1.5 * std::sqrt(k) - g;
        if (denominator == 0) undefined("首藤の浅水係数", "h/L0 = " + num(q) + ", H0'/L0 = " + num(steepness));
        // The Newton step k - f/f' with its terms gathered: the g k parts cancel, leaving half of
        // k^1.5 plus j on top.
        const double next = (0.5 * std::pow(k, 1.5) + j) / denominator;
        if (!(next > 0) || !std::isfinite(next))
            undefined("首藤の浅水係数", "h/L0 = " + num(q) + ", H0'/L0 = " + num(steepness));
        if (std::fabs(next - k) < kTolerance * next) return next;
        k = next;
    }
    notSettled("首藤の浅水係数", "h/L0 = " + num(q) + ", H0'/L0 = " + num(steepness));
}

double nonlinearShoalingCoefficient(double depthToWavelength, double steepness) {
    if (depthToWavelength > kDeepLimit) return 1.0;
    return shutoShoalingAtDepth(depthToWavelength, steepness, shutoThresholds(steepness));
}

// With steepness 0.02, c is 50 and the march visits 50, 40, 30, then 25, 20, 15, 10, then goes by
// 1 to 5, by 0.25 to 4 and by 0.05 from there. The small additions to the limits keep rounding
// from repeating a coarse step at a limit already reached.
double breakingStepSize(double relativeDepth, double steepness) {
    const double c = 1.0 / steepness;   // L0/H0': h = L0
    const double d = relativeDepth;
    if (d > 0.6 * c + 0.001) return c / 5.0;
    // The first test has failed, so d above 10.001 implies 0.6 c above 10, and the step is
    // positive.
    if (d > 10.001) return (0.6 * c - 10.0) / 4.0;
    if (d > 5.0001) return 1.0;
    if (d > 4.0001) return 0.25;
    return 0.05;
}

RandomBreakingResult computeRandomWaveBreaking(double targetRelativeDepth, double steepness,
                                               int slopeDenominator) {
    requirePositive(targetRelativeDepth, "h/H0'");
    requirePositive(steepness, "H0'/L0");
    requirePositive(slopeDenominator, "海底勾配");
    const double dt = targetRelativeDepth;
    const double sigma = steepness;
    const double s = slopeDenominator;
    const std::string where = "h/H0' = " + num(dt) + ", H0'/L0 = " + num(sigma) + ", 勾配 1/" +
                              std::to_string(slopeDenominator);

    const ShutoThresholds thresholds = shutoThresholds(sigma);
    const double slopeTerm = 1.0 + 15.0 * std::pow(1.0 / s, 4.0 / 3.0);

    double dp = 1.0 / sigma;
    double eta = 0, etaP = 0, etaPP = 0;
    double rP = 0;
    // Horizontal length of a first step of 0.2 L0/H0' on slope 1/s; it gives the extrapolation a
    // divisor other than zero.
    double eP = 0.2 * s / sigma;
    // 0 while marching, 1 on the pass that lands on the target, 2 on a second pass at the same
    // depth. That repeat lets the breaker limits use the set-up found at the target itself.
    int flag = 0;
    double ks = 1.0;
    std::array<double, kGridNodes> x{}, p{};
    double delta = 0;

    for (int pass = 1;; ++pass) {
        if (pass > kBreakingMarchPassLimit) notSettled("水深の前進", where);
        double d;
        if (flag == 0) {
            d = dp - breakingStepSize(dp, sigma);
            if (d <= dt) {
                d = dt;
                flag = 1;
            }
        } else {
            d = dt;
            flag = 2;
        }
        const double dm = (dp + d) / 2.0;

        ks = shutoShoalingAtDepth(sigma * d, sigma, thresholds);
        const double a = (kRayleighFactor / ks) * (kRayleighFactor / ks);
        auto p0 = [a](double h) { return 2.0 * a * h * std::exp(std::max(-a * h * h, kExponentFloor)); };

        // Set-up predicted from the last two changes.
        if (pass == 1) {
            eta = 0;
        } else {
            etaPP = etaP;
            etaP = eta;
            const double e = std::fabs((d - dp) * s);
            // Extends the last change in proportion to horizontal distance: from 0.01 to 0.03 over
            // 10, a further 5 predicts 0.04. On the repeated pass e is 0, so the set-up just
            // computed is used unchanged.
            eta = etaP + (etaP - etaPP) * e / eP;
            eP = e;
        }

        // Breaker limits at the 8 surf-beat levels.
        const double zeta = kSurfBeatFactor / std::sqrt(sigma * (1.0 + d));
        std::array<double, 8> x1{}, x2{};
        for (int k = 0; k < 8; ++k) {
            // A surf-beat trough can fall below the bed, so the depth stops at 0. Both limits are
            // then 0 and no height falls between them, which avoids a division by zero in the
            // density.
            const double dk = std::max(0.0, d + eta + zeta * kSurfBeatZ[k]);
            x1[k] = (kBreakerA1 / sigma) * (1.0 - std::exp(-1.5 * kPi * sigma * dk * slopeTerm));
            x2[k] = x1[k] * kBreakerA2 / kBreakerA1;
        }

        // Top of the height grid: where the unbroken density falls to the cut-off.
        if (!(x1[0] > 0)) undefined("砕波限界波高", where);
        double top = x1[0];
        bool settled = false;
        for (int it = 0; it < kGridTopPassLimit; ++it) {
            // Solves 2 a x exp(-a x²) = cut-off for the x in the exponent, with the x in the
            // logarithm taken from the previous pass.
            const double next = std::sqrt((std::log(2.0 * a * top) - std::log(kDensityCutOff)) / a);
            if (!std::isfinite(next)) undefined("波高分布の上限", where);
            if (std::fabs(next - top) < kGridTopTolerance * std::fabs(next)) {
                top = next;
                settled = true;
                break;
            }
            top = next;
        }
        if (!settled) notSettled("波高分布の上限", where);
        const double xt = std::min(x1[0], top);
        delta = xt / kGridIntervals;

        // Density of the broken heights, normalised.
        for (int i = 0; i < kGridNodes; ++i) {
            x[i] = xt - i * delta;
            double sum = 0;
            for (int k = 0; k < 8; ++k) {
                // Full density up to x2, none from x1 up. In between the share subtracted grows
                // linearly from 0 to p0(x1), so the density reaches zero at x1 without a jump.
                double q;
                if (x[i] <= x2[k])
                    q = p0(x[i]);
                else if (x[i] < x1[k])
                    q = p0(x[i]) - (x[i] - x2[k]) / (x1[k] - x2[k]) * p0(x1[k]);
                else
                    q = 0;
                sum += kSurfBeatW[k] * q;
            }
            p[i] = sum;
        }
        // Rounding can leave the last node slightly off zero height, where the density must
        // vanish.
        p[kGridNodes - 1] = 0;
        double area = 0;
        for (int i = 0; i < kGridIntervals; ++i) area += (p[i] + p[i + 1]) / 2.0 * delta;
        if (!(area > 0)) undefined("波高分布", where);
        // Breaking removes part of the area; scaling it back to 1 is what highestWavesMean and the
        // mean square below depend on.
        for (double& v : p) v /= area;

        // Mean square height (exact for a density linear on each interval).
        double r = 0;
        for (int i = 0; i < kGridIntervals; ++i)
            r += (delta / 12.0) * (x[i] * x[i] * (3.0 * p[i] + p[i + 1]) + 2.0 * x[i] * x[i + 1] * (p[i] + p[i + 1]) +
                                   x[i + 1] * x[i + 1] * (p[i] + 3.0 * p[i + 1]));

        // Set-up from the change of the radiation stress.
        if (pass == 1) {
            eta = 0;
        } else {
            const double kh = solveWaveNumber(sigma * dm);
            const double twoKh = 2.0 * kh;
            // The bracket divided by 8 runs from 1/16 in deep water to 3/16 in very shallow water.
            const double ds = (1.0 / 8.0) * (0.5 + twoKh / std::sinh(twoKh)) * (r - rP);
            const double radicand = (dm + etaP) * (dm + etaP) - 2.0 * ds;
            if (radicand < 0) undefined("平均水位の上昇量", where);
            // Replaces the predicted set-up. A falling mean square makes ds negative and raises
            // the level: dm = 2, etaP = 0 and ds = -0.1 give √4.2 - 2 = 0.049.
            eta = -dm + std::sqrt(radicand);
        }

        rP = r;
        dp = d;
        if (flag >= 2) break;
    }

    RandomBreakingResult result;
    // x, p, delta and ks still hold the last pass, the one at the target depth.
    result.significantHeightRatio = highestWavesMean(x, p, delta, 3);
    result.maximumHeightRatio = highestWavesMean(x, p, delta, 250);
    result.reductionRatio = result.significantHeightRatio / ks;
    return result;
}

}  // namespace engine
