/*
 * Computes the resistance of a rubble mound against sliding along a straight line, one load case
 * at a time. The pattern of a case picks the side of the mound; from its geometry follow the
 * weights and seismic forces, the angle of the line, the forces across and along it, and from
 * these a safety factor and two ratios. Results that cannot be formed are set to 0 and recorded
 * through flags and a cause, so slipValueKnown and slipUndefinedCauseText give meaningful answers
 * only after the calculation. All of this shares one ordered list of result fields, whose
 * positions are the bits of unknownValues.
 */
#include "design/checks/slip_calculation.h"

#include "platform/numtext.h"

#include <array>
#include <cmath>

namespace design {

namespace {

// The value of π that the check works with.
constexpr double kSlipPi = 3.14159265358979;

// Keeps the step of 0.001 in one place. The callers choose the mode: 0 for the angle, resistances
// and actions, 1 for safetyFactor and ratioH19, 2 for ratioH30.
double rounded(double value, int16_t mode, const RoundingSwitches& sw) {
    double step = 0.001;
    return roundValueToStep(value, step, mode, sw);
}

// The results a case computes, in the order of SlipCaseResult::unknownValues.
std::array<double*, 23> slipResultValues(SlipCaseResult& r) {
    // The position is the bit number in unknownValues: b1 is bit 0, safetyFactor bit 16, ratioH30
    // bit 22. The pointers lead into r itself, so writing through them changes the result, and
    // they must not outlive it.
    return {&r.b1,           &r.b2,           &r.L1,
            &r.L2,           &r.L3,           &r.h,
            &r.h2,           &r.wedgeArea,    &r.W2,
            &r.W3,           &r.H2,           &r.H3,
            &r.sumW,         &r.sumH,         &r.alpha,
            &r.alphaDegrees, &r.safetyFactor, &r.resistanceH19,
            &r.actionH19,    &r.ratioH19,     &r.designResistance,
            &r.designAction, &r.ratioH30};
}

}  // namespace

SlipCaseResult calcStraightSlip(const SlipLoadCase& c, const SlipInputs& in, const RoundingSwitches& sw) {
    SlipCaseResult r;
    const int p = c.pattern;
    // Index into the three factor tables; an action outside 0 to 2 falls back to entry 0 and so
    // cannot read past them.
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
    // Example: wall bottom -5, crest -3, mound bottom -10, slope 1.5, shoulder 3, b2 4, block
    // width 2. Then h2 = 2, h = 5, L1 = 2 x 1.5 + 3 = 6, L2 = 6 + 4 + 2 = 12 and L3 = 5 x 1.5 + 12
    // = 19.5.
    r.h2 = r.crestLevel - r.wallBottomLevel;
    // Any difference counts, also a crest below the wall bottom.
    r.raisedCrest = r.h2 != 0 ? 1 : 0;
    r.h = r.wallBottomLevel - r.bottomLevel;
    r.L1 = r.h2 * r.slope + r.b1;
    r.L2 = r.L1 + r.b2 + r.blockWidth;
    r.L3 = r.h * r.slope + r.L2;
    // A trapezoid above the wall bottom level and a triangle below it. With the numbers above: (3
    // + 6) x 2 x 0.5 + 12 x 5 x 0.5 = 9 + 30 = 39.
    r.wedgeArea = (r.b1 + r.L1) * r.h2 * 0.5 + r.L2 * r.h * 0.5;
    r.W2 = r.wedgeArea * in.rubbleSubmergedWeight;
    r.W3 = r.blockWidth * r.blockHeight * in.blockSubmergedWeight;
    const bool earthquake = p == 2 || p == 3;
    // The seismic force takes the saturated weight, while the vertical W2 above takes the
    // submerged one; the block is treated the same way.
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
    // The angle is rounded in degrees and turned back into radians, so the forces below belong to
    // the rounded angle and not to the exact one.
    r.alphaDegrees = rounded(r.alpha * 180 / kSlipPi, 0, sw);
    r.alpha = r.alphaDegrees * kSlipPi / 180;

    const double tanPhi = std::tan(in.rubbleFrictionAngle * kSlipPi / 180);
    // N acts across the slip line and T along it: the horizontal load lessens N and adds to T when
    // the angle is positive.
    const double N = r.sumW * std::cos(r.alpha) - r.sumH * std::sin(r.alpha);
    const double T = r.sumW * std::sin(r.alpha) + r.sumH * std::cos(r.alpha);
    if (std::fabs(T) < 0.0001) undefined = true;

    r.safetyFactor = undefined ? 0 : rounded(N * tanPhi / T, 1, sw);
    // One entry of caseFactors serves three times: as the allowable factor, as factorH19 and as
    // adjustmentFactor.
    r.allowableFactor = in.caseFactors[a];
    r.factorH19 = in.caseFactors[a];
    r.resistanceH19 = rounded(N * tanPhi, 0, sw);
    r.actionH19 = rounded(T * r.factorH19, 0, sw);
    // Divides the two rounded values, whereas safetyFactor is formed from unrounded ones. The
    // action already contains its factor.
    r.ratioH19 = !undefined && std::fabs(r.actionH19) >= 0.0001 ? rounded(r.resistanceH19 / r.actionH19, 1, sw) : 0;
    r.adjustmentFactor = in.caseFactors[a];
    r.resistanceFactor = in.resistanceFactors[a];
    r.actionFactor = in.actionFactors[a];
    r.designResistance = rounded(N * tanPhi * r.resistanceFactor, 0, sw);
    r.designAction = rounded(T * r.actionFactor, 0, sw);
    // Action over resistance, the reverse of ratioH19, so here the resistance is the divisor that
    // must not vanish. If it does, the ratio is 0 without the case becoming undefined.
    r.ratioH30 = !undefined && std::fabs(r.designResistance) >= 0.0001
                     ? rounded(r.adjustmentFactor * r.designAction / r.designResistance, 2, sw)
                     : 0;

    // Inputs far beyond any mound can still overflow a product, or give values of no size a
    // mound can have: such a case is undefined too, and no such value reaches a page or a file.
    if (undefined) r.cause = std::fabs(r.L3) > 0 ? kSlipNoForce : kSlipNoLength;
    // Runs after all the arithmetic, so each result is judged by its own size.
    const auto values = slipResultValues(r);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!platform::ordinarySize(*values[i])) {
            *values[i] = 0;
            r.unknownValues |= 1u << i;
            undefined = true;
            // Values of no size a mound can have are the cause, whatever else follows.
            r.cause = kSlipBeyondSize;
        }
    // Values derived from an input of no size a mound can have are noise, whatever they come
    // to: none of them prints.
    if (!slipInputsBeyondSize(in, p).empty() || !platform::ordinarySize(c.V) || !platform::ordinarySize(c.H) ||
        !platform::ordinarySize(c.B) || !platform::ordinarySize(c.bPrime)) {
        // Clears all 23 results, also those that look ordinary. Inputs of the side the pattern
        // does not use have no say in this.
        for (std::size_t i = 0; i < values.size(); ++i) {
            *values[i] = 0;
            r.unknownValues |= 1u << i;
        }
        undefined = true;
        r.cause = kSlipBeyondSize;
    }
    // The three quotients are zeroed without setting their bits; slipValueKnown therefore asks for
    // r.undefined as well.
    if (undefined) r.safetyFactor = r.ratioH19 = r.ratioH30 = 0;
    r.undefined = undefined;
    return r;
}

// Finds the field by its address, so the caller must pass a member of r itself; a copy would match
// nothing and count as known. The const_cast serves only to obtain the addresses, nothing is
// written.
bool slipValueKnown(const SlipCaseResult& r, const double& field) {
    const auto values = slipResultValues(const_cast<SlipCaseResult&>(r));
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] != &field) continue;
        if (r.unknownValues & (1u << i)) return false;
        if (r.undefined && (&field == &r.safetyFactor || &field == &r.ratioH19 || &field == &r.ratioH30)) return false;
        // Without a slip length there is no angle, so whatever was resolved along the line is
        // unknown too, while widths, weights and sums remain known.
        const bool alongTheLine = &field == &r.alpha || &field == &r.alphaDegrees || &field == &r.resistanceH19 ||
                                  &field == &r.actionH19 || &field == &r.designResistance || &field == &r.designAction;
        return !(r.cause == kSlipNoLength && alongTheLine);
    }
    return true;
}

namespace {

// The boxes of the inputs by side: 0 the harbour inside, 1 outside, 2 both.
struct SlipInputBox {
    const char* caption;
    double SlipInputs::*field;
    int side;
};

// Names are reported in the order of these rows, and the captions are the texts handed to the
// caller.
constexpr SlipInputBox kSlipInputBoxes[] = {
    {"壁体底面高", &SlipInputs::wallBottomLevel, 2},
    {"捨石天端高（港内側）", &SlipInputs::insideCrestLevel, 0},
    {"捨石下端高（港内側）", &SlipInputs::insideBottomLevel, 0},
    {"法肩幅（港内側）", &SlipInputs::insideShoulderWidth, 0},
    {"捨石法勾配（港内側）", &SlipInputs::insideSlope, 0},
    {"根固ブロックB（港内側）", &SlipInputs::insideBlockWidth, 0},
    {"根固ブロックH（港内側）", &SlipInputs::insideBlockHeight, 0},
    {"捨石天端高（港外側）", &SlipInputs::outsideCrestLevel, 1},
    {"捨石下端高（港外側）", &SlipInputs::outsideBottomLevel, 1},
    {"法肩幅（港外側）", &SlipInputs::outsideShoulderWidth, 1},
    {"捨石法勾配（港外側）", &SlipInputs::outsideSlope, 1},
    {"根固ブロックB（港外側）", &SlipInputs::outsideBlockWidth, 1},
    {"根固ブロックH（港外側）", &SlipInputs::outsideBlockHeight, 1},
    {"設計震度", &SlipInputs::seismicCoefficient, 2},
    {"捨石 φ", &SlipInputs::rubbleFrictionAngle, 2},
    {"捨石 γ （飽和）", &SlipInputs::rubbleSaturatedWeight, 2},
    {"捨石 γ’（水中）", &SlipInputs::rubbleSubmergedWeight, 2},
    {"根固ブロック γ （飽和）", &SlipInputs::blockSaturatedWeight, 2},
    {"根固ブロック γ’（水中）", &SlipInputs::blockSubmergedWeight, 2},
};

std::string joinedNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : "、") + n;
    return text;
}

}  // namespace

std::vector<std::string> slipInputsBeyondSize(const SlipInputs& in, int pattern) {
    const int side = slipOutsideSide(pattern) ? 1 : 0;
    std::vector<std::string> names;
    for (const SlipInputBox& b : kSlipInputBoxes)
        if ((b.side == 2 || b.side == side) && !platform::ordinarySize(in.*b.field)) names.push_back(b.caption);
    return names;
}

// Looks at both sides whatever the pattern; a width of 0 is allowed.
std::vector<std::string> slipNegativeWidths(const SlipInputs& in) {
    std::vector<std::string> names;
    for (const SlipInputBox& b : kSlipInputBoxes)
        if ((b.field == &SlipInputs::insideShoulderWidth || b.field == &SlipInputs::outsideShoulderWidth ||
             b.field == &SlipInputs::insideBlockWidth || b.field == &SlipInputs::outsideBlockWidth) &&
            in.*b.field < 0)
            names.push_back(b.caption);
    return names;
}

std::string slipUndefinedCauseText(const SlipCaseResult& r, const SlipInputs& in, int pattern) {
    const std::string side = slipOutsideSide(pattern) ? "（港外側）" : "（港内側）";
    switch (r.cause) {
    case kSlipNoLength: {
        // L3 = (h + h2) x slope + b1 + b2 + block width: the levels count only through a slope.
        std::string text = "法肩幅" + side + "、根固ブロックB" + side + "、捨石法勾配" + side;
        if (r.slope != 0) text += "、壁体底面高、捨石天端高" + side + "、捨石下端高" + side;
        return text;
    }
    case kSlipNoForce: return "Ｖ、Ｈ（鉛直力、水平力）";
    case kSlipBeyondSize: {
        const std::vector<std::string> names = slipInputsBeyondSize(in, pattern);
        // The list is empty when the inputs are ordinary and the trouble came from the loads of
        // the case or from a product; a general word then stands in.
        return names.empty() ? std::string("入力値") : joinedNames(names);
    }
    default: return {};
    }
}

// Returns the indexes, from 0, of the undefined cases. Their results are stored all the same, with
// flags and cause, and the capacity bounds the loop if caseCount is larger.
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
