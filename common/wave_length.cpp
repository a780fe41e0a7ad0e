/*
 * Newton's method on f(L) = L/L0 - tanh(2πh/L), started from the deep-water length L0; input
 * without a usable L0 and a run into the step limit both come back as NaN.
 */
#include "common/wave_length.h"

#include <cmath>
#include <limits>

namespace design {

WaveLengthSolution solveWaveLength(double period, double depth, double g, double pi) {
    constexpr int kStepLimit = 1000;
    const double twoPi = 2.0 * pi;
    const double l0 = g * period * period / twoPi;
    WaveLengthSolution s;
    // Written as a negation so that a NaN l0 is caught too.
    if (!(l0 > 0) || !std::isfinite(l0)) {
        s.length = std::numeric_limits<double>::quiet_NaN();
        return s;
    }
    double l = l0;
    double error = 1.0;
    while (error > 1e-6) {
        if (s.steps == kStepLimit) {
            l = std::numeric_limits<double>::quiet_NaN();
            break;
        }
        const double kh = twoPi * depth / l;
        const double c = std::cosh(kh);
        const double f = l / l0 - std::tanh(kh);
        // When cosh overflows, c is infinite, the first term becomes 0 and df is 1/l0.
        const double df = kh / (c * c * l) + 1.0 / l0;
        const double step = f / df;
        l -= step;
        error = std::fabs(step / l);
        ++s.steps;
    }
    s.length = l;
    return s;
}

}  // namespace design
