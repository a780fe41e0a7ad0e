/*
 * Turns plain numbers into the texts of a calculator's result boxes and keeps no state between
 * calls. The wave-length path screens its input, solves for the length and formats it; the Goda
 * path screens its divisors, settles the two digit counts, then computes coefficients before
 * pressures, because the pressures use the coefficients already rounded. Failures come back as a
 * message in the result, so a caller tests the error text before using the rest.
 */
#include "design/dialogs/wave_calculator.h"

#include "design/model/fixedtext.h"
#include "common/wave_length.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace design {

WaveLengthResult calculateWaveLength(double period, double depth, double g) {
    WaveLengthResult r;
    // The order decides which message wins when several inputs are bad. The negated test on g also
    // catches NaN.
    if (depth < 0.0001)
        r.error = kDepthError;
    else if (period < 0.0001)
        r.error = kPeriodError;
    else if (!(g > 0))
        r.error = kInputError;
    else {
        const double length = solveWaveLength(period, depth, g, kCalculatorPi).length;
        if (std::isfinite(length))
            r.length = length;
        else
            r.error = kInputError;
    }
    r.shown = platform::formatPattern(r.length, "0.000");
    return r;
}

double calculatorUnitWeight(bool rho0g) { return rho0g ? 9.81 * 1.03 : 10.1; }

int16_t calculatorDigits(double entered) {
    // Clamping before the cast keeps the value within int16_t: 20 gives 15, -1 gives 0, 2.5 gives
    // 2.
    return static_cast<int16_t>(platform::roundHalfEven(std::clamp(entered, 0.0, double(kCalculatorDigitsHighest))));
}

GodaResult calculateGoda(const GodaInput& in, const RoundingSwitches& rounding) {
    GodaResult r;
    const double hd = in.waveHeight, L = in.waveLength, h = in.depthH, hp = in.depthHPrime, hb = in.depthHb,
                 d = in.depthD;
    // These five are divisors below. h' is left out because it only multiplies: h' = 0 gives α3 =
    // 1.
    for (double v : {hd, L, d, hb, h})
        if (std::fabs(v) < 0.0001) {
            r.error = kInputError;
            return r;
        }
    const int16_t na = calculatorDigits(in.alphaDigits), np = calculatorDigits(in.pressureDigits);
    auto roundA = [&](double v) { return roundValueToDigits(v, na, 0, rounding); };
    auto roundP = [&](double v) { return roundValueToDigits(v, np, 0, rounding); };

    const double beta = in.incidenceAngle * kCalculatorPi / 180;
    const double cb = std::cos(beta);
    const double x = 4 * kCalculatorPi * h / L;
    const double coshKh = std::cosh(2 * kCalculatorPi * h / L);
    // For h = 10 and L = 100, x is about 1.257 and q about 0.778, so α1 is about 0.903.
    const double q = x / std::sinh(x);
    const double a1 = roundA(0.6 + 0.5 * q * q);
    const double a2 = roundA(std::min((hb - d) / (3 * hb) * (hd / d) * (hd / d), 2 * d / hd));
    const double a3 = roundA(1 - (hp / h) * (1 - 1 / coshKh));
    const auto [l1, l2, l3] = in.lambda;
    const double w0 = in.unitWeight;
    const double eta = roundA(0.75 * (1 + cb) * l1 * hd);
    const double p1 = roundP(0.5 * (1 + cb) * (l1 * a1 + l2 * a2 * cb * cb) * w0 * hd);
    const double p2 = roundP(p1 / coshKh);
    const double p3 = roundP(a3 * p1);
    const double pu = roundP(0.5 * (1 + cb) * a1 * a3 * l3 * w0 * hd);

    const double values[8] = {a1, a2, a3, eta, p1, p2, p3, pu};
    // All values are checked before any text is written, so a refusal leaves every result text
    // empty.
    for (double v : values)
        if (!std::isfinite(v)) {
            r.error = kInputError;
            return r;
        }
    for (int i = 0; i < 8; ++i) r.shown[i] = formatNumberFixed(values[i], 1, i < 4 ? na : np, 0, 0);
    return r;
}

}  // namespace design
