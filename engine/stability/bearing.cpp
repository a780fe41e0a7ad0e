/*
 * Evaluates bearing-capacity formulas for ground under a wall, from the spread of the bottom
 * reaction to the capacity of sand and clay. Each step takes plain numbers and hands back a small
 * record, so callers chain them: spread widths and limit shoulder first, then the verdict and, for
 * a thin upper layer, the equivalent rectangle. Intermediate values are rounded to 0.001 before
 * reuse, so the order of roundings is part of the result. Failure is reported by a false return or
 * a cleared inRange, which the caller must test.
 */
#include "engine/stability/bearing.h"

#include <algorithm>
#include <cmath>

#include "common/phi_from_n.h"
#include "engine/core/rounding.h"

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;
double rnd(double v) { return roundToUnit(v, 0.001, 0); }
// Mode 2 rounds up; it is used for pressures, so rounding does not understate the load.
double rndUp(double v) { return roundToUnit(v, 0.001, 2); }
}  // namespace

WaterSplit splitAtWater(double lo, double hi, double waterLevel, double gamma, double gammaSub) {
    WaterSplit w;
    w.unitWeightAbove = gamma;
    w.unitWeightBelow = gammaSub;
    // A water level exactly at hi or lo counts as split, with one height of 0. For lo 0, hi 4 and
    // water at 1, 3 m lie above and 1 m below.
    if (waterLevel > hi) {
        w.waterCase = 0;
        w.heightBelow = hi - lo;
    } else if (waterLevel >= lo) {
        w.waterCase = 1;
        w.heightAbove = hi - waterLevel;
        w.heightBelow = waterLevel - lo;
    } else {
        w.waterCase = 2;
        w.heightAbove = hi - lo;
    }
    return w;
}

BearingFactors sandBearingFactors(double phiDeg) {
    // The 40° cap also keeps 1 − sin φ well away from zero. φ = 0 gives Nq 1 and Nγ 0; φ = 30°
    // gives about 18.4 and 15.7.
    const double phi = std::min(phiDeg, 40.0) * kPi / 180.0;
    BearingFactors f;
    f.nQ = std::exp(kPi * std::tan(phi)) * (1 + std::sin(phi)) / (1 - std::sin(phi));
    f.nGamma = (f.nQ - 1) * std::tan(1.4 * phi);
    return f;
}

double phiFromN(int formula, double meanN, double enteredPhi) {
    // The entered angle is returned unrounded and the mean N is ignored.
    if (formula == 6) return enteredPhi;
    return roundToUnit(design::phiFromMeanN(formula, meanN), 0.1, 0);
}

double sandBearing(const SandBearingTerms& t) {
    // The overburden is added back unfactored at the end, so a computed Nq gives up 1; entered
    // factors are used as they stand.
    const double nq = t.factorsComputed == 1 ? t.nQ - 1 : t.nQ;
    const double widthTerm = t.shapeFactor * t.unitWeight * t.loadWidth * t.nGamma;
    // The safety-factor method keeps its width term without the half.
    if (t.method == 0) return (widthTerm + t.overburdenNq * nq) / t.factor + t.overburden;
    if (t.method == 1) return t.factor * (0.5 * widthTerm + t.overburdenNq * nq) + t.overburden;
    return (0.5 * widthTerm + t.overburdenNq * nq) / t.factor + t.overburden;
}

namespace {
// Coefficients of the clay formulas; inRange false when the port formula does not apply.
ClayBearingValue clayCoefficients(int fishingPort, double k, double c0, double loadWidth) {
    // With c0 = 0 the ratio cannot be formed, so only k decides. For k 2, B″ 10 and c0 4 the ratio
    // is 5, out of range.
    ClayBearingValue v;
    if (!fishingPort) {
        // A negative c0 is outside the formula as much as k B″ / c0 above 4.
        if (c0 < 0 || (c0 == 0 ? k > 0 : k * loadWidth / c0 > 4)) {
            v.inRange = false;
            return v;
        }
        v.formulaKind = 3;
        v.coefficientA = 1.018;
        v.coefficientB = 5.14;
        return v;
    }
    // This test must come first, because the next one divides by k. With k 2 and B″ 10, c0 10
    // gives 0.5 and kind 1, while c0 6 gives 0.3 and kind 2.
    if (k < 0.00001) {
        v.formulaKind = 0;
        v.coefficientA = 0;
        v.coefficientB = 5.52;
    } else if (c0 / k / loadWidth >= 0.4) {
        v.formulaKind = 1;
        v.coefficientA = 1.84;
        v.coefficientB = 5.52;
    } else {
        v.formulaKind = 2;
        v.coefficientA = 1.18;
        v.coefficientB = 6.94;
    }
    return v;
}
}  // namespace

ClayBearingValue clayBearing(const ClayBearingTerms& t) {
    ClayBearingValue v = clayCoefficients(t.fishingPort, t.cohesionIncrease, t.topCohesion, t.loadWidth);
    // Out of range leaves bearing at 0, which is not a capacity.
    if (!v.inRange) return v;
    const double core = v.coefficientA * t.cohesionIncrease * t.loadWidth + v.coefficientB * t.topCohesion;
    // The 2007 partial factor γR multiplies under both standards: dividing by it would raise
    // the capacity above the unfactored one.
    if (!t.fishingPort || t.method == 1)
        v.bearing = (t.method == 1 ? t.factor : 1.0 / t.factor) * core + t.overburden;
    else
        v.bearing = core / t.factor + t.overburden;
    return v;
}

ClayBearingValue pileClayBearing(int fishingPort, double k, double c0, double loadWidth,
                                 double replacementRatio, double clayFactor) {
    ClayBearingValue v = clayCoefficients(fishingPort, k, c0, loadWidth);
    if (!v.inRange) return v;
    // Only the clay's share of the area counts, and no overburden is added here. For the port
    // formula with k 0, c0 10, ratio 0.3 and factor 2.5 this is 51.4 · 0.7 / 2.5 = 14.392.
    v.bearing = (v.coefficientA * k * loadWidth + v.coefficientB * c0) * (1 - replacementRatio) / clayFactor;
    return v;
}

bool spreadLoad(double loadWidth, double p1, double p2, double depth, double alpha1, double alpha2,
                double overburden, SpreadReaction& out) {
    out = SpreadReaction{};
    // Width 6 through depth 2 at 30° on both sides becomes 8.309; an edge pressure of 200 with
    // overburden 20 then gives 164.422.
    out.spreadWidth = rnd((std::tan(alpha1) + std::tan(alpha2)) * depth + loadWidth);
    if (std::fabs(out.spreadWidth) < 0.0001) return false;
    out.pressure1 = rndUp(loadWidth / out.spreadWidth * p1 + overburden);
    out.pressure2 = rndUp(loadWidth / out.spreadWidth * p2 + overburden);
    return true;
}

LimitShoulder limitShoulderSand(double phi, double theta1, double theta2, double halfWidth, double baseWidth,
                                double ds1, int rawKind) {
    LimitShoulder r;
    r.spiralRatio = rnd(std::exp(kPi / 2 * std::tan(phi)) * std::cos(kPi / 4 - phi / 2) /
                        std::cos(kPi / 4 + phi / 2));
    const double t = std::tan(kPi / 6 + theta1) + std::tan(kPi / 6 - theta2);
    double ratio = (2 * halfWidth / baseWidth + ds1 / baseWidth * t) * r.spiralRatio +
                   ds1 / baseWidth * std::tan(kPi / 6 + theta1);
    // This term vanishes when the loaded width 2b equals the base width, and is negative when it
    // is narrower.
    if (rawKind > 2) ratio += 2 * halfWidth / baseWidth - 1;
    r.widthRatio = rnd(ratio);
    // The width is taken from the already rounded ratio, so the two reported values agree.
    r.limitWidth = rnd(r.widthRatio * baseWidth);
    return r;
}

LimitShoulder limitShoulderClay(double theta1, double theta2, double halfWidth, double baseWidth, double ds1,
                                int rawKind) {
    LimitShoulder r;
    const double t = std::tan(kPi / 6 + theta1) + std::tan(kPi / 6 - theta2);
    r.clayBaseWidth = rnd((t * ds1 + 2 * halfWidth) * 1.09);
    const double s = std::sin(66.8 * kPi / 180.0);
    const double depthPart = (t * 2.18 * s - std::tan(kPi / 6 - theta1)) * ds1 / baseWidth;
    // The two forms differ by 2b/B − 1, the same correction as for sand. The constants 2.18 and
    // 4.36 are 2 and 4 times the 1.09 above, so the ratio works from the unrounded base width.
    const double ratio = rawKind <= 2 ? depthPart + (4.36 * s - 2) * halfWidth / baseWidth
                                      : depthPart + 4.36 * s * halfWidth / baseWidth - 1;
    r.widthRatio = rnd(ratio);
    r.limitWidth = rnd(r.widthRatio * baseWidth);
    return r;
}

AvailableShoulder availableShoulderWidth(double l, double s, double tl, double ts, double ds1, double ds2) {
    // A candidate width of 0 means that side of the comparison does not apply; the mound counts
    // only when ds1 exceeds ds2.
    const double f = ds1 > ds2 ? l + s / 2 : 0.0;
    double slope = ts;
    // The excavation slope is cut in proportion to depth: ds1 2, ds2 4 and ts 6 leave 3.
    if (!(ds1 > ds2)) slope = ds2 >= 0.0001 ? rnd(ds1 * ts / ds2) : 0.0;
    const double o = ds2 >= 0.0001 ? tl + slope / 2 : 0.0;
    AvailableShoulder a;
    // The smaller usable candidate wins, and a tie goes to the excavation. If neither applies, the
    // width is 0 but the mound's l and s are still reported.
    if (o < 0.0001 || (f >= 0.0001 && f < o)) {
        a.availableWidth = rnd(f);
        a.shoulderUsed = l;
        a.slopeUsed = s;
    } else {
        a.availableWidth = rnd(o);
        a.shoulderUsed = tl;
        a.slopeUsed = slope;
    }
    return a;
}

int limitShoulderVerdict(double limitWidth, double availableWidth, double ds1, double ds2) {
    // A limit width equal to the available width still passes.
    if (limitWidth > availableWidth) return ds1 > ds2 ? 1 : 2;
    return 3;
}

bool finiteLayerLoad(double alpha1, double alpha2, double halfWidth, double load, double eccentricity,
                     double baseWidth, double ds1, double overburden, double shoulder1, double slope1,
                     double shoulder2, double slope2, FiniteLayer& out) {
    out = FiniteLayer{};
    out.spreadWidth1 = rnd(std::tan(alpha1) * ds1 + halfWidth);
    out.spreadWidth2 = rnd(std::tan(alpha2) * ds1 + halfWidth);
    const double w = out.spreadWidth1 + out.spreadWidth2;
    if (std::fabs(w) < 0.0001) return false;
    // The total load is kept while it spreads: b 3 at 200 over a width of 8 gives 150.
    out.lowerLoad = rnd(2 * halfWidth * load / w);
    out.upperOverburden = rnd(overburden);
    out.reachOut1 = rnd(baseWidth / 2 + shoulder1 + slope1 / 2);
    out.reachOut2 = rnd(baseWidth / 2 + shoulder2 + slope2 / 2);
    const double q = out.lowerLoad, sg = out.upperOverburden;
    out.totalLoad = rnd(w * q + (out.reachOut1 + out.reachOut2) * sg);
    const double w1 = out.spreadWidth1, w2 = out.spreadWidth2;
    out.moment1 = rnd(w1 * w1 * q / 2 + sg / 2 * (out.reachOut1 - eccentricity) * (out.reachOut1 - eccentricity));
    out.moment2 = rnd(w2 * w2 * q / 2 + sg / 2 * (out.reachOut2 + eccentricity) * (out.reachOut2 + eccentricity));
    // These guards precede the square roots and divisions; on failure the fields computed so far
    // stay filled.
    if (out.moment1 < 0 || out.moment2 < 0 || std::fabs(out.totalLoad) < 0.0001) return false;
    const double r1 = std::sqrt(out.moment1), r2 = std::sqrt(out.moment2);
    if (r1 + r2 < 0.0001) return false;
    // The rectangle keeps the total load and both moments, apart from rounding. Moments of 400
    // each and a load of 100 give r1 = r2 = 20, pressure 3.125 and widths of 16: 32 · 3.125 = 100
    // and 3.125 · 16² / 2 = 400.
    out.equivalentPressure = rndUp(out.totalLoad * out.totalLoad / (2 * (r1 + r2) * (r1 + r2)));
    out.equivalentWidth1 = rnd(2 * r1 * (r1 + r2) / out.totalLoad);
    out.equivalentWidth2 = rnd(2 * r2 * (r1 + r2) / out.totalLoad);
    return true;
}

}  // namespace engine
