/*
 * Works out depths and the design wave height first, then the cover factors λ10, λ11 and λ2, then
 * Goda's α coefficients with the optional impulsive one, and finally intensities, levels and
 * segments for three regions. The regions share the α values and differ only in their λ factors.
 * Each step reads the rounded results of the steps before it, so their order affects the last
 * digit. A zero divisor ends the calculation early with the name of the quantity; the record is
 * then partly filled and the front profile untouched.
 */
#include "engine/water/wave_incomplete_cover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/rounding.h"
#include "engine/water/goda.h"
#include "engine/water/pressure_profile.h"
#include "engine/water/wave_length.h"

namespace engine {

namespace {

// One tenth of the 0.001 rounding step: at a rule boundary it absorbs binary error in a rounded
// ratio without letting in the next value, so 0.350 meets a limit of 0.35 and 0.351 does not.
constexpr double kTol = 0.0001;

double round3(double v) { return roundToUnit(v, 0.001, 0); }
double plain3(double v) { return roundToUnitPlain(v, 0.001, 0); }

}  // namespace

// Expects a fresh record: fields written only in some branches, such as negativeDepthD,
// crestAboveWater and the impulsive values, otherwise keep what an earlier call left there.
const char* incompleteCoverPressure(const IncompleteCoverInputs& in, WavePressureResult& r, PressureProfile& front) {
    IncompleteCoverValues& v = r.incompleteCover;
    const double t0 = in.tideLevel, zb = in.uprightBottomLevel;
    v.significantWaveHeight = in.significantWaveHeight;
    v.maxWaveHeight = in.maxWaveHeight;
    v.designWaveHeight = round3(in.breakingEffect == 1 ? 1.8 * in.significantWaveHeight : in.maxWaveHeight);
    v.depthH = t0 - in.groundLevelAtH;
    v.depthHb = t0 - in.groundLevelAtHb;
    v.depthHPrime = t0 - zb;
    v.depthD = t0 - in.absorberCrestLevel;
    if (v.depthD < -kTol) {
        v.negativeDepthD = v.depthD;
        v.depthD = 0;
        v.crestAboveWater = 1;
    }
    v.waveLength = round3(in.waveLengthGiven != 0 ? in.enteredWaveLength : waveLengthFromPeriod(in.period, v.depthH));
    v.incidenceAngle = in.incidenceAngle;
    v.absorberHeight = in.absorberCrestLevel - t0;
    v.crestHeight = in.crestLevel - t0;
    v.exposedHeight = v.crestHeight - v.absorberHeight;
    v.thirdOfHeight = round3(in.significantWaveHeight / 3);
    // Takes the unrounded third of H1/3; the rounded thirdOfHeight is only stored. The other bound
    // is the wall height above the absorber crest, e.g. min(8 − 3, 3/3) = 1.
    v.bandDepth = std::min(v.exposedHeight, in.significantWaveHeight / 3);
    v.dpOption = in.dpOption;
    v.lambdaOption = in.lambdaOption;

    r.designWaveHeight = v.designWaveHeight;
    r.waveLength = v.waveLength;
    r.depthH = v.depthH;
    r.depthHb = v.depthHb;
    r.depthHPrime = v.depthHPrime;
    r.depthD = v.depthD;
    r.maxWaveHeight = in.maxWaveHeight;

    const double hd = v.designWaveHeight, h = v.depthH, hb = v.depthHb, hp = v.depthHPrime, d = v.depthD;
    const double L = v.waveLength;
    // h and H_D must be tested before the ratios below divide by them. hb is tested later, because
    // it is a divisor only when d is not zero.
    if (std::fabs(h) < kTol) return "水深h";
    if (std::fabs(hd) < kTol) return "設計波高H";

    // λ10 by H_D/h, λ11 and λ2 by hB/H_D.
    const double ratio = round3(hd / h);
    v.heightRatio = ratio;
    if (ratio <= 0.3 || std::fabs(ratio - 0.3) < kTol) {
        v.lambda10 = 1.0;
        v.lambda10Rule = 1;
    } else if (ratio < 0.6 || std::fabs(ratio - 0.6) < kTol) {
        // Joins the two constant rules without a jump: 1.2 − 0.2 = 1.0 at a ratio of 0.3 and 1.2 −
        // 0.4 = 0.8 at 0.6.
        v.lambda10 = round3(1.2 - (2.0 / 3.0) * ratio);
        v.lambda10Rule = 2;
    } else {
        v.lambda10 = 0.8;
        v.lambda10Rule = 3;
    }
    const double s = round3(v.absorberHeight / hd);
    v.absorberRatio = s;
    if (s < -kTol) {
        v.lambda11 = round3(1.0 / v.lambda10);
        v.lambda11Rule = 1;
    } else if (s <= 0.35 || std::fabs(s - 0.35) < kTol) {
        // Falls from 1/λ10 at s = 0 to 1 at s = 0.35, so the product λ1 goes from 1 down to λ10 as
        // the absorber rises.
        v.lambda11 = round3((1 - ((1 - v.lambda10) / 0.35) * s) / v.lambda10);
        v.lambda11Rule = 2;
    } else {
        v.lambda11 = 1.0;
        v.lambda11Rule = 3;
    }
    v.lambda1 = round3(v.lambda10 * v.lambda11);
    if (s < -kTol) {
        v.lambda2 = 1.0;
        v.lambda2Rule = 1;
    } else if (s <= 0.7 || std::fabs(s - 0.7) < kTol) {
        // The factor is 1/0.7, which brings λ2 from 1 at the tide level to 0 at s = 0.7 and so
        // meets both neighbouring rules.
        v.lambda2 = round3(1 - s * 1.4285714285714286);
        v.lambda2Rule = 2;
    } else {
        v.lambda2 = 0;
        v.lambda2Rule = 3;
    }

    // Goda's coefficients with the absorber crest as the mound.
    const double piHL = L >= 0.00001 ? kWavePi * h / L : 0;
    // Zero marks a wave length or depth too small to use, since a real cosh is at least 1. The
    // region loop tests it before dividing p1 by it.
    const double coshKh = piHL < kTol ? 0 : std::cosh(2 * piHL);
    if (piHL >= kTol) {
        const double x = 4 * piHL;
        const double q = x / std::sinh(x);
        v.alpha1 = plain3(0.6 + 0.5 * q * q);
    }
    if (d >= -kTol || in.godaDepthSwitch != 0) {
        // The first expression divides by d², so a crest level with or above the water takes 0
        // here, and the minimum below then gives α2 = 0.
        if (std::fabs(d) < kTol) {
            v.alpha2First = 0;
        } else {
            if (std::fabs(hb) < kTol) return "水深hb";
            v.alpha2First = plain3((hd / d) * (hd / d) * (hb - d) / (3 * hb));
        }
        v.alpha2Second = plain3(2 * d / hd);
        v.alpha2 = std::min(v.alpha2First, v.alpha2Second);
    }
    if (hp >= -kTol || in.godaDepthSwitch != 0) v.alpha3 = piHL < kTol ? 0 : plain3(1 - (hp / h) * (1 - 1 / coshKh));
    v.alphaStar = v.alpha2;
    if (in.impulsive == 1) {
        ImpulsiveInputs ii;
        ii.waveHeight = hd;
        // Entered values replace only h and L of the impulsive coefficient; H_D, d and the berm
        // width still come from this calculation.
        ii.depthH = in.impulsiveGiven == 1 ? in.impulsiveDepthH : h;
        ii.waveLength = in.impulsiveGiven == 1 ? in.impulsiveWaveLength : L;
        ii.depthD = d;
        ii.bermWidth = in.absorberCrestWidth;
        v.impulsiveH = ii.waveHeight;
        v.impulsiveDepthH = ii.depthH;
        v.impulsiveWaveLength = ii.waveLength;
        v.impulsiveDepthD = ii.depthD;
        v.impulsiveBermWidth = ii.bermWidth;
        ImpulsiveCoefficient ic;
        if (const char* zero = impulsiveCoefficient(ii, ic)) return zero;
        v.bermWidthRatio = ic.bermWidthRatio;
        v.impulsiveDepthRatio = ic.depthRatio;
        v.delta11 = ic.delta11;
        v.delta22 = ic.delta22;
        v.delta1 = ic.delta1;
        v.delta2 = ic.delta2;
        v.alphaI1 = ic.alphaI1;
        v.heightToDepthD = ic.heightToDepth;
        v.alphaI0 = ic.alphaI0;
        v.alphaI = ic.alphaI;
        v.alphaStar = std::max(v.alpha2, v.alphaI);
    }

    // Region factors and intensities.
    v.regionLambda1[0] = 1.0;
    v.regionLambda2[0] = v.lambda2;
    v.regionLambda1[1] = v.lambda1;
    v.regionLambda2[1] = v.lambda2;
    v.regionLambda1[2] = v.lambda1;
    v.regionLambda2[2] = 0;
    // The options change this local copy, so v.bandDepth still shows the depth before dpOption was
    // applied.
    double dp = v.bandDepth;
    if (v.absorberHeight < kTol) {
        if (in.dpOption == 1) dp = 0;
        if (in.lambdaOption == 1) v.regionLambda1[2] = v.lambda10;
    }
    const double cb = std::cos(in.incidenceAngle * kWavePi / 180.0);
    for (int i = 0; i < 3; ++i) {
        const double l1 = v.regionLambda1[i], l2 = v.regionLambda2[i];
        v.regionEtaStar[i] = round3(0.75 * (1 + cb) * l1 * hd);
        // cos²β weakens only the α* part, and that part vanishes in region 3, where λ2 = 0. There
        // p1 depends on α1 alone, so pu and p3 agree apart from rounding.
        v.regionP1[i] = round3(0.5 * (1 + cb) * (v.alpha1 * l1 + v.alphaStar * l2 * cb * cb) * kRho0g * hd);
        v.regionP2[i] = coshKh != 0 ? round3(v.regionP1[i] / coshKh) : 0;
        v.regionP3[i] = round3(v.alpha3 * v.regionP1[i]);
        v.regionPu[i] = round3(0.5 * (1 + cb) * v.alpha1 * v.alpha3 * l1 * kRho0g * hd);
    }
    v.regionLevel[0] = in.crestLevel;
    v.regionLevel[1] = t0 + v.absorberHeight;
    // Keeps the band from reaching below the wall bottom when the absorber crest lies less than dp
    // above it.
    v.regionLevel[2] = std::max(v.regionLevel[1] - dp, zb);
    v.regionLevel[3] = zb;

    // Each region's own two segments, clipped to its band.
    front.segments.clear();
    front.hasRegions = 1;
    for (int i = 0; i < 3; ++i) {
        const double bandTop = v.regionLevel[i], bandBottom = v.regionLevel[i + 1];
        // The full, unclipped distribution of the region: zero at T0 + η*, p1 at T0 and p3 at the
        // wall bottom. p2 is stored but takes no part in the profile.
        const double pts[3][2] = {{t0 + v.regionEtaStar[i], 0}, {t0, v.regionP1[i]}, {zb, v.regionP3[i]}};
        for (int j = 0; j < 2; ++j) {
            double top = pts[j][0], pTop = pts[j][1], bottom = pts[j + 1][0], pBottom = pts[j + 1][1];
            if (!(bottom < bandTop - kTol && top > bandBottom + kTol)) continue;
            // Interpolates between the unclipped ends. The clipped ends go into separate variables
            // so that cutting the top does not shift the line used for the bottom.
            auto at = [&](double z) { return round3(pTop + (pBottom - pTop) * (z - top) / (bottom - top)); };
            double newTop = top, newPTop = pTop, newBottom = bottom, newPBottom = pBottom;
            if (top > bandTop) {
                newTop = bandTop;
                newPTop = at(bandTop);
            }
            if (bottom < bandBottom) {
                newBottom = bandBottom;
                newPBottom = at(bandBottom);
            }
            // Drops pieces without height. With dp = 0 the band of region 2 has equal limits and
            // can pass the overlap test above, so this check is what leaves it out.
            if (newTop - newBottom > kTol) appendSegment(front, newTop, newPTop, newBottom, newPBottom, kSegmentLinear, i);
        }
    }
    // Shortens the front profile only; pu stays the value worked out for the whole wall.
    if (in.lowerLimit == 1) cutProfileAtLowerLimit(front, in.lowerLimitLevel);
    // The uplift takes the intensity of region 3, the region at the wall's foot.
    r.pu = v.regionPu[2];
    return nullptr;
}

}  // namespace engine
