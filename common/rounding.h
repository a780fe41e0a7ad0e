// Rounding of derived values to a step or to a number of decimals, under a rounding mode:
//   0 nearest (exact halves up or to the even neighbour, by the data set's half rule),
//   1 down, 2 up (both with a tolerance of 0.001 of a step), 3 first-decimal rule,
//   4 first decimal only, 9 none.
// The design program and the engine round by one rule; the few places where their two
// versions differ are chosen by RoundingVariant (see roundMagnitude).
#pragma once
#include <array>
#include <cstdint>

namespace design {

// Entry 0: the half rule of the data set (1, the default: exact halves away from zero,
// JIS Z 8401 rule B; 0: halves to the even neighbour, rule A). Entry 1: 1 widens every
// step of 0.001 to 0.01. The design program's switches are data().report.RoundingSwitches
// (design/model/data_rounding.h rounds under them).
using RoundingSwitches = std::array<int16_t, 2>;

// Rounds to a multiple of `step` under the switches. When the step is widened from 0.001 to
// 0.01, the caller's step variable holds 0.01 afterwards. Mode 9 returns the value
// unchanged; so does a mode code outside 0-4 and 9.
double roundValueToStep(double value, double& step, int16_t mode, const RoundingSwitches& sw);

// Rounds to `digits` decimals (the step 1 / 10^digits, never widened).
double roundValueToDigits(double value, int16_t digits, int16_t mode, const RoundingSwitches& sw);

// p - floor(p / q) * q.
double realRemainder(double p, double q);

// The decimal logarithm of x, 0 for x = 0.
double log10OrZero(double x);

// ---- The rule shared with the engine ---------------------------------------------------

enum class RoundingVariant {
    DesignProgram,  // nudge 10^(floor(log10 m) - 14), 10^-14 at 0; half test on m - trunc(m)
    Engine,         // nudge 10^(trunc(log10 q) - 14), 0 at 0; half test on q - floor(q + nudge)
};

// 10^exponent exactly as std::pow(10.0, exponent) gives it; whole exponents come from a
// table.
double powerOfTen(double exponent);

// The relative nudge added before rounding half up, so that a decimal half stored just
// below its exact value still goes up.
double roundingNudge(double magnitude, RoundingVariant variant);

// The whole multiple of a magnitude (value / step, sign removed, >= 0) under modes 0-4.
// `halfUp` is the half rule of mode 0. Other modes are the caller's business.
double roundMagnitude(double magnitude, int mode, bool halfUp, RoundingVariant variant);

}  // namespace design
