#include "design/checks/slip_calculation.h"

#include <cmath>

namespace design {

namespace {

// The value of π that the check works with.
constexpr double kSlipPi = 3.14159265358979;

double rounded(double value, int16_t mode, const RoundingSwitches& sw) {
    double step = 0.001;
    return roundValueToStep(value, step, mode, sw);
}

}  // namespace

SlipCaseResult calcStraightSlip(const SlipLoadCase& c, const SlipInputs& in, const RoundingSwitches& sw) {
    SlipCaseResult r;
    const int p = c.pattern;
    const auto a = static_cast<std::size_t>(slipAction(p) >= 0 && slipAction(p) <= 2 ? slipAction(p) : 0);
    r.b2 = in.slipStart == 0 ? c.B : c.bPrime;
    r.wallBottomLevel = in.wallBottomLevel;
    if (!slipOutsideSide(p)) {
        r.crestLevel = in.insideCrestLevel;
        r.bottomLevel = in.insideBottomLevel;
        r.slope = in.insideSlope;
        r.b1 = in.insideShoulderWidth;
        r.blockWidth = in.insideBlockWidth;
        r.blockHeight = in.insideBlockHeight;
    } else {
        r.crestLevel = in.outsideCrestLevel;
        r.bottomLevel = in.outsideBottomLevel;
        r.slope = in.outsideSlope;
        r.b1 = in.outsideShoulderWidth;
        r.blockWidth = in.outsideBlockWidth;
        r.blockHeight = in.outsideBlockHeight;
    }
    r.h2 = r.crestLevel - r.wallBottomLevel;
    r.raisedCrest = r.h2 != 0 ? 1 : 0;
    r.h = r.wallBottomLevel - r.bottomLevel;
    r.L1 = r.h2 * r.slope + r.b1;
    r.L2 = r.L1 + r.b2 + r.blockWidth;
    r.L3 = r.h * r.slope + r.L2;
    r.wedgeArea = (r.b1 + r.L1) * r.h2 * 0.5 + r.L2 * r.h * 0.5;
    r.W2 = r.wedgeArea * in.rubbleSubmergedWeight;
    r.W3 = r.blockWidth * r.blockHeight * in.blockSubmergedWeight;
    const bool earthquake = p == 2 || p == 3;
    r.H2 = earthquake ? r.wedgeArea * in.rubbleSaturatedWeight * in.seismicCoefficient : 0;
    r.H3 = earthquake ? r.blockWidth * r.blockHeight * in.blockSaturatedWeight * in.seismicCoefficient : 0;
    r.W1 = c.V;
    r.H1 = c.H;
    r.sumW = r.W1 + r.W2 + r.W3;
    r.sumH = r.H1 + r.H2 + r.H3;

    // Without a slip length there is no slip line and no angle.
    bool undefined = false;
    if (r.L3 != 0)
        r.alpha = std::atan(r.h / r.L3);
    else
        undefined = true;
    r.alphaDegrees = rounded(r.alpha * 180 / kSlipPi, 0, sw);
    r.alpha = r.alphaDegrees * kSlipPi / 180;

    const double tanPhi = std::tan(in.rubbleFrictionAngle * kSlipPi / 180);
    const double N = r.sumW * std::cos(r.alpha) - r.sumH * std::sin(r.alpha);
    const double T = r.sumW * std::sin(r.alpha) + r.sumH * std::cos(r.alpha);
    if (std::fabs(T) < 0.0001) undefined = true;

    r.safetyFactor = undefined ? 0 : rounded(N * tanPhi / T, 1, sw);
    r.allowableFactor = in.caseFactors[a];
    r.factorH19 = in.caseFactors[a];
    r.resistanceH19 = rounded(N * tanPhi, 0, sw);
    r.actionH19 = rounded(T * r.factorH19, 0, sw);
    r.ratioH19 = !undefined && std::fabs(r.actionH19) >= 0.0001 ? rounded(r.resistanceH19 / r.actionH19, 1, sw) : 0;
    r.adjustmentFactor = in.caseFactors[a];
    r.resistanceFactor = in.resistanceFactors[a];
    r.actionFactor = in.actionFactors[a];
    r.designResistance = rounded(N * tanPhi * r.resistanceFactor, 0, sw);
    r.designAction = rounded(T * r.actionFactor, 0, sw);
    r.ratioH30 = !undefined && std::fabs(r.designResistance) >= 0.0001
                     ? rounded(r.adjustmentFactor * r.designAction / r.designResistance, 2, sw)
                     : 0;

    // Inputs far beyond any mound can still overflow a product: such a case is undefined
    // too, and no infinity reaches a page or a file.
    double* const values[] = {&r.b1,           &r.b2,           &r.L1,
                              &r.L2,           &r.L3,           &r.h,
                              &r.h2,           &r.wedgeArea,    &r.W2,
                              &r.W3,           &r.H2,           &r.H3,
                              &r.sumW,         &r.sumH,         &r.alpha,
                              &r.alphaDegrees, &r.safetyFactor, &r.resistanceH19,
                              &r.actionH19,    &r.ratioH19,     &r.designResistance,
                              &r.designAction, &r.ratioH30};
    for (double* v : values)
        if (!std::isfinite(*v)) {
            *v = 0;
            undefined = true;
        }
    if (undefined) r.safetyFactor = r.ratioH19 = r.ratioH30 = 0;
    r.undefined = undefined;
    return r;
}

std::vector<int> calcStraightSlip(SlipState& state, const RoundingSwitches& sw) {
    std::vector<int> undefined;
    for (int i = 0; i < state.caseCount && i < kSlipCaseCapacity; ++i) {
        const auto k = static_cast<std::size_t>(i);
        state.results[k] = calcStraightSlip(state.cases[k], state.inputs, sw);
        if (state.results[k].undefined) undefined.push_back(i);
    }
    return undefined;
}

}  // namespace design
