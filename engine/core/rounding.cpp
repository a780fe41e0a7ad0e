/*
 * Rounds by dividing by the unit, rounding the magnitude of the quotient and multiplying back. The
 * three short entries only choose the unit and the switches and pass them to roundWithSwitches().
 */
#include "engine/core/rounding.h"

#include "common/rounding.h"
#include "engine/core/engine_data.h"

#include <cmath>

namespace engine {

double roundWithSwitches(double value, double unit, int mode, int ruleSwitch, bool widen,
                         int wideningSwitch) {
    if (widen && wideningSwitch == 1 && std::fabs(unit - 0.001) < 0.0001) unit = 0.01;
    if (mode == 9) return value;
    if (mode < 0 || mode > 4) mode = 4;  // the engine takes every unknown mode as mode 4
    double q = value / unit;
    double s = 1.0;
    // The sign is set aside so that negative values mirror positive ones: -2.5 with unit 1 is
    // rounded as 2.5 and then negated.
    if (q < 0) {
        s = -1.0;
        q = -q;
    }
    double m = design::roundMagnitude(q, mode, ruleSwitch != 0, design::RoundingVariant::Engine);
    return m * s * unit;
}

double roundToUnit(double value, double unit, int mode) {
    return roundWithSwitches(value, unit, mode, condition.RoundingRuleSwitch, true,
                             RoundingWideningSwitch);
}

double roundToUnitPlain(double value, double unit, int mode) {
    return roundWithSwitches(value, unit, mode, condition.RoundingRuleSwitch, false, 0);
}

double roundToDecimals(double value, double decimals, int mode) {
    // Three decimals give the unit 0.001, which stays as it is because widening is off here.
    return roundWithSwitches(value, 1.0 / design::powerOfTen(decimals), mode,
                             condition.RoundingRuleSwitch, false, 0);
}

}  // namespace engine
