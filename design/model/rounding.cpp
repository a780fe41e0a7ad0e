/*
 * Rounds a value to a multiple of a step, which is given directly or as a number of decimal
 * digits. The value is divided by the step, its magnitude is rounded to a whole number by the
 * chosen mode, and sign and step are multiplied back in. Overloads without switches take them from
 * data().report.
 */
#include "design/model/rounding.h"

#include "design/model/dataset.h"

#include <cmath>

namespace design {

double realRemainder(double p, double q) { return p - std::floor(p / q) * q; }

double log10OrZero(double x) { return x == 0 ? 0.0 : std::log10(x); }

// The nudge lies 14 decimal places below the leading digit. A quotient of 100.49999999999999 gets
// 1e-12 added and so rounds half up to 101. Below 1 the variants differ: for 0.05, floor gives
// 1e-16 and trunc gives 1e-15.
double roundingNudge(double magnitude, RoundingVariant variant) {
    if (variant == RoundingVariant::DesignProgram)
        return std::pow(10.0, std::floor(log10OrZero(magnitude)) - 14.0);
    if (magnitude == 0) return 0.0;
    return std::pow(10.0, std::trunc(std::log10(magnitude)) - 14.0);
}

namespace {

// The first decimal digit decides: above 5 up, below 5 down, 5 to the even neighbour.
double firstDecimalRule(double r, double tenths) {
    double d = realRemainder(tenths, 10.0);
    if (d > 5) return r + 1;
    if (d < 5) return r;
    return realRemainder(r, 2.0) != 0 ? r + 1 : r;
}

double nearestHalfUp(double m, RoundingVariant variant) {
    double nudged = m + 0.5 + roundingNudge(m, variant);
    return variant == RoundingVariant::DesignProgram ? std::trunc(nudged) : std::floor(nudged);
}

double nearestHalfEven(double m, RoundingVariant variant) {
    if (variant == RoundingVariant::DesignProgram) {
        double f = m - std::trunc(m);
        // Anything this close to a half counts as a tie and goes to the even neighbour: 2.49995
        // gives 2, 3.49995 gives 4.
        if (f > 0.4999 && f < 0.5001) {
            double k = std::trunc(m);
            return std::fabs(k - 2 * std::trunc(k / 2)) >= 0.0001 ? k + 1 : k;
        }
    } else {
        double f = std::floor(m + roundingNudge(m, variant));
        double d = m - f;
        if (d > 0.4999 && d < 0.5001) return std::fmod(f, 2.0) != 0 ? f + 1 : f;
    }
    return nearestHalfUp(m, variant);
}

}  // namespace

double roundMagnitude(double m, int mode, bool halfUp, RoundingVariant variant) {
    switch (mode) {
    case 0:
        return halfUp ? nearestHalfUp(m, variant) : nearestHalfEven(m, variant);
    case 1:
        return std::floor(m + 0.001);
    case 2:
        // The 0.001 keeps tiny excesses from going up: 2.0005 gives 2, but 2.01 gives 3.
        return std::floor(m - 0.001) + 1;
    case 3: {
        // The sum 10 m + 0.001 is formed in double precision before its fraction is taken:
        // 10 * 2.5 + 0.001 lies just above 25.001 and so counts as having later digits.
        double shifted = 10 * m + 0.001;
        if (realRemainder(shifted, 1.0) > 0.001) return std::floor(m + 0.501);
        return firstDecimalRule(std::floor(m + 0.001), std::floor(shifted));
    }
    default:  // 4
        // Digits after the first decimal are ignored: 2.59 counts as a tie and gives 2, where mode
        // 3 gives 3.
        return firstDecimalRule(std::floor(m + 0.001), std::floor(10 * m + 0.001));
    }
}

namespace {

double roundToStep(double value, double step, int16_t mode, const RoundingSwitches& sw) {
    double m = value / step;
    double sign = m >= 0 ? 1.0 : -1.0;
    // Working on the magnitude makes rounding symmetric about zero: -2.5 with step 1 in mode 2
    // gives -3.
    m = std::fabs(m);
    double r = roundMagnitude(m, mode, sw[0] != 0, RoundingVariant::DesignProgram);
    return r * sign * step;
}

bool isRoundingMode(int16_t mode) { return mode >= 0 && mode <= 4; }

}  // namespace

double roundValueToStep(double value, double& step, int16_t mode, const RoundingSwitches& sw) {
    if (!isRoundingMode(mode)) return value;  // 9, and codes no caller passes
    // The coarser step is also written back to the caller's variable.
    if (sw[1] == 1 && std::fabs(step - 0.001) < 0.0001) step = 0.01;
    return roundToStep(value, step, mode, sw);
}

double roundValueToStep(double value, double& step, int16_t mode) {
    return roundValueToStep(value, step, mode, data().report.RoundingSwitches);
}

double roundValueToDigits(double value, int16_t digits, int16_t mode, const RoundingSwitches& sw) {
    if (!isRoundingMode(mode)) return value;
    double step = 1.0 / std::pow(10.0, digits);
    return roundToStep(value, step, mode, sw);
}

double roundValueToDigits(double value, int16_t digits, int16_t mode) {
    return roundValueToDigits(value, digits, mode, data().report.RoundingSwitches);
}

}  // namespace design
