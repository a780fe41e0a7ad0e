// The friction angle from N values: the mean-N proposal and the chart axes.
#include "common/phi_from_n.h"

#include "common/rounding.h"

#include <algorithm>
#include <cmath>

namespace design {

double phiFromMeanN(int formula, double meanN) {
    // The pair for formula 5 and for codes without a case below.
    int a = 15, b = 15;
    switch (formula) {
    case 1:
        a = 12;
        b = 15;
        break;
    case 2:
        a = 12;
        b = 20;
        break;
    case 3:
        a = 12;
        b = 25;
        break;
    case 4:
        a = 20;
        b = 15;
        break;
    default: break;
    }
    // Formula 1 with N = 10 gives √120 + 15 = 25.95; the max keeps a negative product from
    // becoming NaN.
    return std::sqrt(std::max(0.0, a * meanN)) + b;
}

bool formulaProposesPhi(int formula) { return formula >= 1 && formula <= 5; }

double chartAxisLowerEnd(double v) {
    // Rounding works on the magnitude, so going down means towards zero for positive values but
    // away from it for negative ones: -31.8 gives 6.36, then 7, then -35.
    const int mode = v > 0.0001 ? 1 : 2;
    const double m = roundMagnitude(std::fabs(v / 5), mode, true, RoundingVariant::DesignProgram);
    return (v < 0 ? -m : m) * 5;
}

double chartAxisUpperEnd(double v) {
    const int mode = v > 0.0001 ? 2 : 1;
    const double m = roundMagnitude(std::fabs(v / 5), mode, true, RoundingVariant::DesignProgram);
    return (v < 0 ? -m : m) * 5;
}

}  // namespace design
