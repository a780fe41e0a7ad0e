/*
 * Computes the wave pressure on the front face of an upright wall by Goda's formulas, with an
 * optional impulsive breaking coefficient. godaPressure works in a fixed order: λ, then the α
 * coefficients, then the intensities, then the segments of the front profile from the top down.
 * The intensities are worked out twice, with the λ in force and with λ = 1, because the composite
 * case joins both sets in one profile. Many intermediate values are rounded before the next
 * formula takes them, so merging or reordering steps can change the last digits.
 */
#include "engine/water/goda.h"

#include <algorithm>
#include <cmath>

#include "engine/core/rounding.h"
#include "engine/water/pressure_profile.h"

namespace engine {

namespace {

// One tolerance serves metres and dimensionless ratios alike: values closer than this count as
// equal, or as zero before a division.
constexpr double kTol = 0.0001;

// λ, η* and the pressures go through round3, the α and δ coefficients through plain. The two call
// different rounding routines, so keep each quantity with its own.
double round3(double v) { return roundToUnit(v, 0.001, 0); }
double plain(double v, double unit) { return roundToUnitPlain(v, unit, 0); }

struct GodaIntensities {
    double etaStar = 0, p1 = 0, p2 = 0, p3 = 0, pu = 0;
};

// η*, p1, p2, p3 and pu for one set of λ (each rounded to 0.001); coshKh is 0 when πh/L
// is below 0.0001 (p2 = 0 then).
GodaIntensities intensities(double lambda1, double lambda2, double lambda3, double alpha1, double alphaStar,
                            double alpha3, double beta, double hd, double coshKh) {
    // beta is in radians here. p2 and p3 are derived from the already rounded p1, while pu is
    // built from λ3, α1 and α3 and does not depend on α*.
    const double c = std::cos(beta);
    GodaIntensities g;
    g.etaStar = round3(0.75 * (1 + c) * lambda1 * hd);
    g.p1 = round3(0.5 * (1 + c) * (alpha1 * lambda1 + alphaStar * lambda2 * c * c) * kRho0g * hd);
    g.p2 = coshKh != 0 ? round3(g.p1 / coshKh) : 0;
    g.p3 = round3(alpha3 * g.p1);
    g.pu = round3(0.5 * (1 + c) * lambda3 * alpha1 * alpha3 * kRho0g * hd);
    return g;
}

}  // namespace

// Returns null on success, otherwise the name of the input too close to zero to divide by. out is
// reset first, so after a failure it holds defaults.
const char* impulsiveCoefficient(const ImpulsiveInputs& in, ImpulsiveCoefficient& out) {
    out = ImpulsiveCoefficient{};
    if (std::fabs(in.waveLength) < kTol) return "衝撃砕波力の波長L";
    if (std::fabs(in.depthH) < kTol) return "衝撃砕波力の水深h";
    out.bermWidthRatio = plain(in.bermWidth / in.waveLength, 0.001);
    out.depthRatio = plain((in.depthH - in.depthD) / in.depthH, 0.001);
    out.delta11 = plain(0.93 * (out.bermWidthRatio - 0.12) + 0.36 * (out.depthRatio - 0.6), 0.0001);
    out.delta22 = plain(-0.36 * (out.bermWidthRatio - 0.12) + 0.93 * (out.depthRatio - 0.6), 0.0001);
    out.delta1 = plain(out.delta11 > 0 ? 15 * out.delta11 : 20 * out.delta11, 0.0001);
    out.delta2 = plain(out.delta22 > 0 ? 3 * out.delta22 : 4.9 * out.delta22, 0.0001);
    // Both branches meet at 1 when the δ are zero: a berm ratio of 0.12 with a depth ratio of 0.6
    // gives δ11 = δ22 = 0 and αI1 = 1.
    out.alphaI1 = plain(out.delta2 > 0 ? 1.0 / (std::cosh(out.delta1) * std::sqrt(std::cosh(out.delta2)))
                                       : std::cos(out.delta2) / std::cosh(out.delta1),
                        0.0001);
    // A mound crest at or above the still water level (d below 0.0001) is the limit of H/d
    // growing without bound: αI0 takes its upper value 2.0.
    if (in.depthD >= kTol) {
        // The stored ratio is neither capped nor rounded; only αI0 is. H 6 over d 2 stores 3 and
        // gives αI0 = 2.0.
        out.heightToDepth = in.waveHeight / in.depthD;
        out.alphaI0 = plain(out.heightToDepth > 2 ? 2.0 : out.heightToDepth, 0.0001);
    } else {
        out.heightToDepth = 0;
        out.alphaI0 = 2.0;
    }
    // αI1 turns negative once δ2 falls below -π/2. A depth ratio of 0 with a berm ratio of 0.12
    // gives δ22 = -0.558 and δ2 = -2.7342, whose cosine is negative, so αI becomes 0.
    out.alphaI = out.alphaI1 < 0 ? 0 : plain(out.alphaI0 * out.alphaI1, 0.001);
    return nullptr;
}

// r and front are complete only when null is returned. A text names the quantity that stopped the
// calculation, and front is not cleared until the segments are built, so it may then still hold
// earlier content.
const char* godaPressure(const GodaInputs& in, WavePressureResult& r, PressureProfile& front) {
    const double h = in.depthH, hb = in.depthHb, hp = in.depthHPrime, d = in.depthD;
    const double L = in.waveLength, hd = in.designWaveHeight;
    const double beta = in.incidenceAngle * kWavePi / 180.0;
    const double t0 = in.tideLevel, c = in.crestLevel, zb = in.uprightBottomLevel;

    r.formulaCode = 0;

    // λ: entered, or by Hmax/h.
    if (in.lambdaSwitch == 0) {
        r.lambda1 = in.enteredLambda[0];
        r.lambda2 = in.enteredLambda[1];
        r.lambda3 = in.enteredLambda[2];
        r.lambdaRule = 0;
    } else {
        if (std::fabs(h) < kTol) return "水深h";
        const double ratio = round3(in.maxWaveHeight / h);
        r.heightToDepth = ratio;
        // The three ranges join without a jump: the middle line gives 1.0 at 0.3 and 0.8 at 0.6,
        // and a ratio of 0.45 gives 0.9.
        if (ratio <= 0.3 || std::fabs(ratio - 0.3) < kTol) {
            r.lambda1 = 1.0;
            r.lambdaRule = 1;
        } else if (std::fabs(ratio - 0.6) < kTol || ratio < 0.6) {
            r.lambda1 = round3(1.2 - (2.0 / 3.0) * ratio);
            r.lambdaRule = 2;
        } else {
            r.lambda1 = 0.8;
            r.lambdaRule = 3;
        }
        // With λ2 = 0 the α* term drops out of p1, though it stays in the λ = 1 set below.
        r.lambda2 = 0;
        r.lambda3 = r.lambda1;
    }

    // A vanishing wave length gives 0 here instead of a division by zero; α1, α3 and p2 then
    // become 0 as well.
    const double piHL = L >= 0.00001 ? kWavePi * h / L : 0;
    const double kh = 2 * piHL;
    const double coshKh = piHL < kTol ? 0 : std::cosh(kh);

    if (piHL >= kTol) {
        // x is 4πh/L. For h/L = 0.1, x = 1.257 and q = 0.778, so α1 = 0.903.
        const double x = 4 * piHL;
        const double q = x / std::sinh(x);
        r.alpha1 = plain(0.6 + 0.5 * q * q, 0.001);
    } else {
        r.alpha1 = 0;
    }

    // A negative d switches α2 off unless godaDepthSwitch is set. The smaller candidate counts: hd
    // 6, d 4 and hb 9 give 0.417 and 1.333, so α2 = 0.417.
    if (d >= -kTol || in.godaDepthSwitch != 0) {
        if (std::fabs(d) < kTol) {
            r.alpha2First = 0;
        } else {
            if (std::fabs(hb) < kTol) return "水深hb";
            const double ratio = hd / d;
            r.alpha2First = plain(ratio * ratio * (hb - d) / (3 * hb), 0.001);
        }
        r.alpha2Second = std::fabs(hd) < kTol ? 0 : plain(2 * d / hd, 0.001);
        r.alpha2 = std::min(r.alpha2First, r.alpha2Second);
    } else {
        r.alpha2 = r.alpha2First = r.alpha2Second = 0;
    }

    // The πh/L test also protects the division by h, since h = 0 makes πh/L zero.
    if (hp >= -kTol || in.godaDepthSwitch != 0)
        r.alpha3 = piHL < kTol ? 0 : plain(1 - (hp / h) * (1 - 1 / std::cosh(kh)), 0.001);
    else
        r.alpha3 = 0;

    // α* is the larger of α2 and αI; without the impulsive case it stays α2.
    r.alphaStar = r.alpha2;
    r.impulsiveDepthD = in.impulsiveDepthD;
    if (in.impulsive == 1) {
        ImpulsiveInputs ii;
        ii.waveHeight = hd;
        ii.depthH = in.impulsiveGiven == 1 ? in.impulsiveDepthH : h;
        ii.waveLength = in.impulsiveGiven == 1 ? in.impulsiveWaveLength : L;
        ii.depthD = in.impulsiveDepthD;
        ii.bermWidth = in.bermWidth;
        r.impulsiveDepthH = ii.depthH;
        r.impulsiveWaveLength = ii.waveLength;
        ImpulsiveCoefficient ic;
        if (const char* zero = impulsiveCoefficient(ii, ic)) return zero;
        r.bermWidthRatio = ic.bermWidthRatio;
        r.impulsiveDepthRatio = ic.depthRatio;
        r.delta11 = ic.delta11;
        r.delta22 = ic.delta22;
        r.delta1 = ic.delta1;
        r.delta2 = ic.delta2;
        r.alphaI1 = ic.alphaI1;
        r.heightToDepthD = ic.heightToDepth;
        r.alphaI0 = ic.alphaI0;
        r.alphaI = ic.alphaI;
        if (r.alphaI > r.alpha2) r.alphaStar = r.alphaI;
    }

    const GodaIntensities g =
        intensities(r.lambda1, r.lambda2, r.lambda3, r.alpha1, r.alphaStar, r.alpha3, beta, hd, coshKh);
    r.etaStar = g.etaStar;
    r.p1 = g.p1;
    r.p2 = g.p2;
    r.p3 = g.p3;
    r.pu = g.pu;
    // Same α and α* with every λ at 1. Only the composite profile below reads these values, for
    // the wall above slopeToeLevel.
    const GodaIntensities u = intensities(1, 1, 1, r.alpha1, r.alphaStar, r.alpha3, beta, hd, coshKh);
    r.unitLambda[0] = r.unitLambda[1] = r.unitLambda[2] = 1.0;
    r.unitEtaStar = u.etaStar;
    r.unitP1 = u.p1;
    r.unitP2 = u.p2;
    r.unitP3 = u.p3;
    r.unitPu = u.pu;

    front.segments.clear();
    const bool bottomBelowTide = zb < t0 - kTol;
    // Interpolation along the line from the tide level down to z'.
    auto along = [&](double top, double bottom, double z) { return round3(top + (bottom - top) * (z - t0) / (zb - t0)); };
    const bool needsLine = std::fabs(zb - t0) < kTol;

    // Above slopeToeLevel the λ = 1 pressures act, below it those with the λ in force. Two
    // segments therefore meet at that level with different pressures, and the step is intended.
    if (in.satoComposite == 1) {
        const double a = in.slopeToeLevel;
        const double e1 = t0 + r.unitEtaStar;
        if (!(c > t0 + kTol)) {
            if (needsLine) return "h'の標高と潮位の差";
            appendSegment(front, c, along(r.unitP1, r.unitP3, c), a, along(r.unitP1, r.unitP3, a));
            appendSegment(front, a, along(r.p1, r.p3, a), zb, r.p3);
            r.overtopping = 1;
        } else {
            // The profile starts at the lower of the crest and e1. With tide +2, η* 6 and p1 60, a
            // crest at +5 cuts the triangle at 60 x 3 / 6 = 30.
            double topLevel, topPressure;
            if (c < e1) {
                if (std::fabs(r.unitEtaStar) < kTol) return "η*(λ=1.0)";
                topLevel = c;
                topPressure = round3(r.unitP1 * (e1 - c) / r.unitEtaStar);
                r.overtopping = 1;
            } else {
                topLevel = e1;
                topPressure = 0;
                r.overtopping = 0;
            }
            if (a >= t0 + kTol) {
                if (std::fabs(r.unitEtaStar) < kTol) return "η*(λ=1.0)";
                if (std::fabs(r.etaStar) < kTol) return "η*";
                appendSegment(front, topLevel, topPressure, a, round3(r.unitP1 * (e1 - a) / r.unitEtaStar));
                // The reduced set has its own η*, so its line is evaluated separately: p1 48, η* 6
                // and a toe 1.5 above the tide give 36.
                appendSegment(front, a, round3(r.p1 * (r.etaStar - (a - t0)) / r.etaStar), t0, r.p1);
                if (bottomBelowTide) appendSegment(front, t0, r.p1, zb, r.p3);
            } else if (std::fabs(a - t0) < kTol) {
                appendSegment(front, topLevel, topPressure, t0, r.unitP1);
                if (bottomBelowTide) appendSegment(front, t0, r.p1, zb, r.p3);
            } else {
                appendSegment(front, topLevel, topPressure, t0, r.unitP1);
                if (bottomBelowTide) {
                    appendSegment(front, t0, r.unitP1, a, along(r.unitP1, r.unitP3, a));
                    appendSegment(front, a, along(r.p1, r.p3, a), zb, r.p3);
                }
            }
        }
    } else {
        const double e = t0 + r.etaStar;
        if (c >= e - kTol) {
            appendSegment(front, e, 0, t0, r.p1);
            if (bottomBelowTide) appendSegment(front, t0, r.p1, zb, r.p3);
            r.overtopping = 0;
        } else if (c > t0 + kTol) {
            // η* cannot be zero here, because the crest lies above the tide level and below e.
            appendSegment(front, c, round3(r.p1 * (e - c) / r.etaStar), t0, r.p1);
            if (bottomBelowTide) appendSegment(front, t0, r.p1, zb, r.p3);
            r.overtopping = 1;
        } else {
            // With the crest at or below the tide level the triangle above the water vanishes, and
            // one segment runs from the crest to the bottom.
            if (needsLine) return "h'の標高と潮位の差";
            appendSegment(front, c, along(r.p1, r.p3, c), zb, r.p3);
            r.overtopping = 1;
        }
    }

    // Has to come last, as it works on the finished segments.
    if (in.lowerLimit == 1) cutProfileAtLowerLimit(front, in.lowerLimitLevel);
    return nullptr;
}

}  // namespace engine
