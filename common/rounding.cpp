#include "common/rounding.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>

namespace design {

double realRemainder(double p, double q) { return p - std::floor(p / q) * q; }

double log10OrZero(double x) { return x == 0 ? 0.0 : std::log10(x); }

namespace {

// Powers of ten with whole exponents and the bounds of the decades, made once with the
// library's own pow and log10, so that a value gets from the tables exactly the numbers
// that those functions give it, without calling them for every value.
constexpr int kLowestPower = -60, kHighestPower = 60;
constexpr int kLowestDecade = -30, kHighestDecade = 30;

struct DecadeTables {
    double power[kHighestPower - kLowestPower + 1];
    // atLeast[k]: the smallest double whose log10 is at least k; above[k]: the smallest
    // whose log10 is above k (the next double when log10 gives k itself for a range).
    double atLeast[kHighestDecade - kLowestDecade + 2];
    double above[kHighestDecade - kLowestDecade + 2];

    DecadeTables() {
        for (int e = kLowestPower; e <= kHighestPower; ++e) power[e - kLowestPower] = std::pow(10.0, e);
        constexpr double kInf = std::numeric_limits<double>::infinity();
        for (int k = kLowestDecade; k <= kHighestDecade + 1; ++k) {
            const double d = k;
            // log10 grows with its argument: step from 10^k to where it reaches k.
            double m = std::pow(10.0, d);
            while (std::log10(m) < d) m = std::nextafter(m, kInf);
            for (double below = std::nextafter(m, 0.0); std::log10(below) >= d; below = std::nextafter(m, 0.0))
                m = below;
            atLeast[k - kLowestDecade] = m;
            while (std::log10(m) <= d) m = std::nextafter(m, kInf);
            above[k - kLowestDecade] = m;
        }
    }

    // Values whose decade both lookups find in the table (outside: the library's functions).
    bool inRange(double m) const {
        return m >= above[0] && m < atLeast[kHighestDecade - kLowestDecade];
    }
    // The greatest k with bounds[k] <= m, for m inside the table's range.
    static int lastAtOrBelow(const double* bounds, double m) {
        // First guess from the binary exponent (log10(2) ~ 1233 / 4096; m is a normal
        // positive double here), then comparisons.
        const int exponent = static_cast<int>((std::bit_cast<std::uint64_t>(m) >> 52) & 0x7FF) - 1023;
        int k = (exponent * 1233) >> 12;
        k = std::clamp(k, kLowestDecade, kHighestDecade);
        while (k > kLowestDecade && m < bounds[k - kLowestDecade]) --k;
        while (k < kHighestDecade && m >= bounds[k + 1 - kLowestDecade]) ++k;
        return k;
    }
    // floor(log10(m)), as the library computes it.
    int floorLog10(double m) const { return lastAtOrBelow(atLeast, m); }
    // trunc(log10(m)): the floor from 1 up, the ceiling below 1.
    int truncLog10(double m) const {
        if (m >= atLeast[-kLowestDecade]) return lastAtOrBelow(atLeast, m);
        return lastAtOrBelow(above, m) + 1;
    }
};

const DecadeTables& decadeTables() {
    static const DecadeTables tables;
    return tables;
}

}  // namespace

double powerOfTen(double exponent) {
    if (exponent >= kLowestPower && exponent <= kHighestPower && exponent == std::trunc(exponent))
        return decadeTables().power[static_cast<int>(exponent) - kLowestPower];
    return std::pow(10.0, exponent);
}

double roundingNudge(double magnitude, RoundingVariant variant) {
    const DecadeTables& t = decadeTables();
    if (variant == RoundingVariant::DesignProgram) {
        if (magnitude == 0) return t.power[-14 - kLowestPower];
        if (t.inRange(magnitude)) return t.power[t.floorLog10(magnitude) - 14 - kLowestPower];
        return std::pow(10.0, std::floor(log10OrZero(magnitude)) - 14.0);
    }
    if (magnitude == 0) return 0.0;
    if (t.inRange(magnitude)) return t.power[t.truncLog10(magnitude) - 14 - kLowestPower];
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
        return std::floor(m - 0.001) + 1;
    case 3: {
        // The sum 10 m + 0.001 is formed in double precision before its fraction is taken:
        // 10 * 2.5 + 0.001 lies just above 25.001 and so counts as having later digits.
        double shifted = 10 * m + 0.001;
        if (realRemainder(shifted, 1.0) > 0.001) return std::floor(m + 0.501);
        return firstDecimalRule(std::floor(m + 0.001), std::floor(shifted));
    }
    default:  // 4
        return firstDecimalRule(std::floor(m + 0.001), std::floor(10 * m + 0.001));
    }
}

namespace {

double roundToStep(double value, double step, int16_t mode, const RoundingSwitches& sw) {
    double m = value / step;
    double sign = m >= 0 ? 1.0 : -1.0;
    m = std::fabs(m);
    double r = roundMagnitude(m, mode, sw[0] != 0, RoundingVariant::DesignProgram);
    return r * sign * step;
}

bool isRoundingMode(int16_t mode) { return mode >= 0 && mode <= 4; }

}  // namespace

double roundValueToStep(double value, double& step, int16_t mode, const RoundingSwitches& sw) {
    if (!isRoundingMode(mode)) return value;  // 9, and codes no caller passes
    if (sw[1] == 1 && std::fabs(step - 0.001) < 0.0001) step = 0.01;
    return roundToStep(value, step, mode, sw);
}

double roundValueToDigits(double value, int16_t digits, int16_t mode, const RoundingSwitches& sw) {
    if (!isRoundingMode(mode)) return value;
    double step = 1.0 / powerOfTen(digits);
    return roundToStep(value, step, mode, sw);
}

}  // namespace design
