/*
 * Forms the two sides of each check and judges them. The horizontal anchor share enters just one
 * side, the action under mode 0 and the resistance otherwise, so a resistance and its action must
 * be formed with the same mode and direction, or the anchor is counted twice or lost. The verdict
 * functions then take such a pair, and eccentricityCheck reuses the two overturning terms with
 * factor 1. Terms stay unrounded; rounding starts at the ratio or the distance.
 */
#include "engine/stability/stability_checks.h"

#include <cmath>

#include "engine/core/rounding.h"

namespace engine {

namespace {
constexpr double kTiny = 0.0001;
// Mode 0 turns 440 / 120 into 3.667; the ratios below use modes 1 (down) and 2 (up) instead, so
// that rounding never favours a pass.
double rnd(double v) { return roundToUnit(v, 0.001, 0); }
// +TH for direction 0, -TH for direction 1 (the anchor pulls against the action).
double withDirection(int direction, double value) { return direction == 0 ? value : -value; }
}  // namespace

double slidingResistanceTerm(int horizontalMode, int direction, const CheckPointSums& s,
                             const AnchorForces& a, double friction) {
    if (horizontalMode == 0) return (s.sumV + a.vertical) * friction + s.passive;
    if (horizontalMode == 1)
        return (s.sumV + a.vertical) * friction + s.passive - withDirection(direction, a.horizontal);
    // Inside the bracket the anchor is scaled by friction: TH 30 at 0.6 shifts the resistance by
    // 18, against the full 30 in mode 1.
    return (s.sumV + a.vertical - withDirection(direction, a.horizontal)) * friction + s.passive;
}

double slidingActionTerm(int horizontalMode, int direction, const CheckPointSums& s,
                         const AnchorForces& a, double factor) {
    if (horizontalMode == 0) return factor * (s.sumH + withDirection(direction, a.horizontal));
    return factor * s.sumH;
}

double overturningResistanceTerm(int momentMode, int direction, const CheckPointSums& s,
                                 const AnchorForces& a) {
    const double base = s.sumVMoment + a.verticalMoment + s.passiveMoment;
    if (momentMode == 0) return base;
    return base - withDirection(direction, a.horizontalMoment);
}

double overturningActionTerm(int momentMode, int direction, const CheckPointSums& s,
                             const AnchorForces& a, double factor) {
    if (momentMode == 0) return factor * (s.sumHMoment + withDirection(direction, a.horizontalMoment));
    return factor * s.sumHMoment;
}

RatioVerdict safetyFactorVerdict(double resistance, double action, double required) {
    RatioVerdict r;
    if (std::fabs(action) < kTiny) {
        r.ratio = 0;
        r.verdict = 2;
        return r;
    }
    r.ratio = roundToUnit(resistance / action, 0.001, 1);
    // Values near zero have already left above, so only a truly negative action gets here.
    if (action < kTiny) {
        r.verdict = 3;
        return r;
    }
    r.verdict = (std::fabs(r.ratio - required) < kTiny || r.ratio > required) ? 0 : 1;
    return r;
}

RatioVerdict h30RatioVerdict(double resistance, double action, double adjustment, double limit) {
    RatioVerdict r;
    if (std::fabs(action) < kTiny) return {0, 2};
    if (action < kTiny) return {0, 3};
    if (std::fabs(resistance) < kTiny) return {0, 4};
    r.ratio = roundToUnit(adjustment * action / resistance, 0.001, 2);
    // A negative ratio such as -0.25 lies below any positive limit and would pass the comparison,
    // so this case must leave before it.
    if (resistance < kTiny) {
        r.verdict = 5;
        return r;
    }
    r.verdict = (std::fabs(r.ratio - limit) < kTiny || r.ratio < limit) ? 0 : 1;
    return r;
}

bool eccentricityCheck(int horizontalMode, int momentMode, int direction, const CheckPointSums& s,
                       const AnchorForces& a, double baseWidth, int thirdLimit,
                       EccentricityCheck& out) {
    out = EccentricityCheck{};
    out.momentV = overturningResistanceTerm(momentMode, direction, s, a);
    out.momentH = overturningActionTerm(momentMode, direction, s, a, 1.0);
    if (horizontalMode == 0)
        out.forceV = s.sumV + a.vertical + s.passive;
    else
        out.forceV = s.sumV + a.vertical - withDirection(direction, a.horizontal) + s.passive;
    // On this return the moments and the force are already filled in, while the verdict is still
    // the default 2.
    if (std::fabs(out.forceV) < kTiny) return false;
    out.resultantDistance = rnd((out.momentV - out.momentH) / out.forceV);
    if (out.momentH < 0.00001) {
        out.eccentricity = 0;
        out.verdict = 2;
        return true;
    }
    out.baseWidth = baseWidth;
    out.eccentricity = rnd(baseWidth / 2 - out.resultantDistance);
    out.limit = rnd(thirdLimit == 1 ? baseWidth / 3 : baseWidth / 6);
    out.verdict = (std::fabs(out.eccentricity - out.limit) < 0.00001 || out.eccentricity < out.limit) ? 0 : 1;
    return true;
}

}  // namespace engine
