// The rounding with its powers of ten and decades from tables against the rounding as it
// was before, with pow and log10 called for every value: side by side over many values,
// bit for bit. KZ_ROUNDING_VALUES sets how many random values of each kind are drawn
// (default 500 000, some three million values in all with the fixed sets; ten million and more:
// KZ_ROUNDING_VALUES=2000000 or above).
#include "common/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace design {
namespace {

// ---- The rounding as it was ------------------------------------------------------------

double oldLog10OrZero(double x) { return x == 0 ? 0.0 : std::log10(x); }

double oldNudge(double magnitude, RoundingVariant variant) {
    if (variant == RoundingVariant::DesignProgram)
        return std::pow(10.0, std::floor(oldLog10OrZero(magnitude)) - 14.0);
    if (magnitude == 0) return 0.0;
    return std::pow(10.0, std::trunc(std::log10(magnitude)) - 14.0);
}

double oldFirstDecimalRule(double r, double tenths) {
    double d = realRemainder(tenths, 10.0);
    if (d > 5) return r + 1;
    if (d < 5) return r;
    return realRemainder(r, 2.0) != 0 ? r + 1 : r;
}

double oldNearestHalfUp(double m, RoundingVariant variant) {
    double nudged = m + 0.5 + oldNudge(m, variant);
    return variant == RoundingVariant::DesignProgram ? std::trunc(nudged) : std::floor(nudged);
}

double oldNearestHalfEven(double m, RoundingVariant variant) {
    if (variant == RoundingVariant::DesignProgram) {
        double f = m - std::trunc(m);
        if (f > 0.4999 && f < 0.5001) {
            double k = std::trunc(m);
            return std::fabs(k - 2 * std::trunc(k / 2)) >= 0.0001 ? k + 1 : k;
        }
    } else {
        double f = std::floor(m + oldNudge(m, variant));
        double d = m - f;
        if (d > 0.4999 && d < 0.5001) return std::fmod(f, 2.0) != 0 ? f + 1 : f;
    }
    return oldNearestHalfUp(m, variant);
}

double oldRoundMagnitude(double m, int mode, bool halfUp, RoundingVariant variant) {
    switch (mode) {
    case 0:
        return halfUp ? oldNearestHalfUp(m, variant) : oldNearestHalfEven(m, variant);
    case 1:
        return std::floor(m + 0.001);
    case 2:
        return std::floor(m - 0.001) + 1;
    case 3: {
        double shifted = 10 * m + 0.001;
        if (realRemainder(shifted, 1.0) > 0.001) return std::floor(m + 0.501);
        return oldFirstDecimalRule(std::floor(m + 0.001), std::floor(shifted));
    }
    default:
        return oldFirstDecimalRule(std::floor(m + 0.001), std::floor(10 * m + 0.001));
    }
}

double oldRoundToStep(double value, double step, int16_t mode, const RoundingSwitches& sw) {
    double m = value / step;
    double sign = m >= 0 ? 1.0 : -1.0;
    m = std::fabs(m);
    double r = oldRoundMagnitude(m, mode, sw[0] != 0, RoundingVariant::DesignProgram);
    return r * sign * step;
}

double oldRoundValueToStep(double value, double& step, int16_t mode, const RoundingSwitches& sw) {
    if (mode < 0 || mode > 4) return value;
    if (sw[1] == 1 && std::fabs(step - 0.001) < 0.0001) step = 0.01;
    return oldRoundToStep(value, step, mode, sw);
}

double oldRoundValueToDigits(double value, int16_t digits, int16_t mode, const RoundingSwitches& sw) {
    if (mode < 0 || mode > 4) return value;
    double step = 1.0 / std::pow(10.0, digits);
    return oldRoundToStep(value, step, mode, sw);
}

// ---- Side by side ----------------------------------------------------------------------

std::uint64_t bits(double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

std::uint64_t valuesCompared = 0;

#define KZ_EXPECT_SAME(oldExpr, newExpr, what)                                                         \
    do {                                                                                               \
        const double o_ = (oldExpr), n_ = (newExpr);                                                   \
        if (bits(o_) != bits(n_)) {                                                                    \
            ADD_FAILURE() << what << ": before " << o_ << ", now " << n_;                              \
            if (++failures > 20) return;                                                               \
        }                                                                                              \
    } while (0)

constexpr RoundingVariant kVariants[] = {RoundingVariant::DesignProgram, RoundingVariant::Engine};

// Every mode, half rule and variant of the magnitude rounding and both nudges for m.
void compareMagnitude(double m, int& failures) {
    ++valuesCompared;
    for (RoundingVariant variant : kVariants) {
        KZ_EXPECT_SAME(oldNudge(m, variant), roundingNudge(m, variant),
                       "nudge of " << std::hexfloat << m << " variant " << static_cast<int>(variant));
        for (int mode = 0; mode <= 4; ++mode)
            for (bool halfUp : {true, false}) {
                if (mode != 0 && !halfUp) continue;   // the half rule is mode 0's alone
                KZ_EXPECT_SAME(oldRoundMagnitude(m, mode, halfUp, variant), roundMagnitude(m, mode, halfUp, variant),
                               "magnitude " << std::hexfloat << m << " mode " << mode << " half up " << halfUp
                                            << " variant " << static_cast<int>(variant));
            }
    }
}

constexpr RoundingSwitches kSwitchSets[] = {{1, 0}, {0, 0}, {1, 1}, {0, 1}};

// The design program's two entries, every mode (9 and codes outside too) and switch set.
void compareValue(double value, double step, int16_t digits, int& failures) {
    ++valuesCompared;
    for (const RoundingSwitches& sw : kSwitchSets)
        for (int16_t mode : {int16_t(0), int16_t(1), int16_t(2), int16_t(3), int16_t(4), int16_t(9), int16_t(-1)}) {
            double oldStep = step, newStep = step;
            KZ_EXPECT_SAME(oldRoundValueToStep(value, oldStep, mode, sw), roundValueToStep(value, newStep, mode, sw),
                           "value " << std::hexfloat << value << " step " << step << " mode " << mode);
            KZ_EXPECT_SAME(oldStep, newStep, "widened step " << step);
            KZ_EXPECT_SAME(oldRoundValueToDigits(value, digits, mode, sw), roundValueToDigits(value, digits, mode, sw),
                           "value " << std::hexfloat << value << " digits " << digits << " mode " << mode);
        }
}

std::uint64_t randomCount() {
    const char* e = std::getenv("KZ_ROUNDING_VALUES");
    if (e && *e) return std::strtoull(e, nullptr, 10);
    return 500000;
}

// A double with a random decimal exponent in [lo, hi] and a random mantissa.
double logUniform(std::mt19937_64& rng, double lo, double hi) {
    std::uniform_real_distribution<double> e(lo, hi);
    return std::pow(10.0, e(rng));
}

double ulpsAway(double v, int n) {
    const double towards = n < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    for (int i = 0; i < std::abs(n); ++i) v = std::nextafter(v, towards);
    return v;
}

TEST(RoundingEquivalence, TablesGiveThePowersOfTheLibrary) {
    for (int e = -400; e <= 400; ++e)
        EXPECT_EQ(bits(powerOfTen(e)), bits(std::pow(10.0, e))) << e;
    for (double e : {0.5, -2.25, 1e-300, 3.0000000000000004, 2.9999999999999996,
                     std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(bits(powerOfTen(e)), bits(std::pow(10.0, e))) << e;
}

TEST(RoundingEquivalence, MagnitudesRoundAsBefore) {
    int failures = 0;
    valuesCompared = 0;
    // Powers of ten with their neighbours up to 300 units in the last place either side
    // (the decade bounds that log10 draws lie among them), over the tables' range and past it.
    for (int k = -40; k <= 40; ++k) {
        const double p = std::pow(10.0, k);
        for (int n = -300; n <= 300; ++n) compareMagnitude(ulpsAway(p, n), failures);
    }
    for (int k = -330; k <= 308; ++k) {
        const double p = std::pow(10.0, k);
        for (int n = -3; n <= 3; ++n) compareMagnitude(ulpsAway(p, n), failures);
    }
    // Exact halves, their neighbours, whole numbers and the 0.4999 / 0.5001 window edges.
    std::mt19937_64 rng(20260403);
    const std::uint64_t count = randomCount();
    std::uniform_int_distribution<std::int64_t> small(0, 100000), large(0, std::int64_t(1) << 51);
    for (std::uint64_t i = 0; i < count / 4; ++i) {
        const double n = static_cast<double>(i % 2 ? small(rng) : large(rng));
        for (double m : {n + 0.5, n, n + 0.4999, n + 0.5001, n + 0.05, n + 0.95})
            for (int u = -1; u <= 1; ++u) compareMagnitude(ulpsAway(m, u), failures);
        if (failures > 20) return;
    }
    // Random magnitudes: the values data give (1e-25 to 1e25) and the whole range of doubles.
    for (std::uint64_t i = 0; i < count; ++i) {
        compareMagnitude(logUniform(rng, -25, 25), failures);
        if (i % 8 == 0) compareMagnitude(logUniform(rng, -323, 308), failures);
        if (failures > 20) return;
    }
    // Negative, zero and values that are no numbers.
    for (double m : {0.0, -0.0, -1.0, -0.5, -1e-300, std::numeric_limits<double>::denorm_min(),
                     std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        compareMagnitude(m, failures);
    std::cout << "magnitudes compared: " << valuesCompared << "\n";
}

TEST(RoundingEquivalence, ValuesRoundToStepsAndDigitsAsBefore) {
    int failures = 0;
    valuesCompared = 0;
    std::mt19937_64 rng(40302026);
    const std::uint64_t count = randomCount() / 4;
    const double steps[] = {0.001, 0.01, 0.1, 1, 10, 0.05, 0.5, 0.0005, 0.00095};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(steps)) - 1), decimals(0, 6);
    std::uniform_int_distribution<std::int64_t> whole(-10000000, 10000000);
    for (std::uint64_t i = 0; i < count; ++i) {
        const double step = steps[pick(rng)];
        const int d = decimals(rng);
        // A decimal half of the digits (x.xx5) as a double, its neighbours and a random value
        // of either sign.
        const double half = (static_cast<double>(whole(rng)) + 0.5) / std::pow(10.0, d);
        for (int u = -1; u <= 1; ++u) compareValue(ulpsAway(half, u), step, static_cast<int16_t>(d), failures);
        const double any = (i % 2 ? -1 : 1) * logUniform(rng, -8, 9);
        compareValue(any, step, static_cast<int16_t>(d), failures);
        if (failures > 20) return;
    }
    for (int16_t d = -4; d <= 16; ++d)
        for (double v : {0.0, -0.0, 1.0, -2.5, 123.4565, -0.0005, 1e15, std::numeric_limits<double>::quiet_NaN()})
            compareValue(v, 0.001, d, failures);
    std::cout << "values compared: " << valuesCompared << "\n";
}

}  // namespace
}  // namespace design
