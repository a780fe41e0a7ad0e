#include "engine/water/wave_length.h"

#include <cmath>

namespace engine {

double waveLengthFromPeriod(double period, double depth) {
    if (depth < 0.0001 || period < 0.0001) return 0;
    constexpr double kTwoPi = 2.0 * 3.141592653589793;
    const double l0 = 9.81 * period * period / kTwoPi;
    double l = l0;
    double error = 1.0;
    while (error > 1e-6) {
        const double kh = kTwoPi * depth / l;
        const double c = std::cosh(kh);
        const double f = l / l0 - std::tanh(kh);
        const double df = kh / (c * c * l) + 1.0 / l0;
        const double step = f / df;
        l -= step;
        error = std::fabs(step / l);
    }
    return l;
}

}  // namespace engine
