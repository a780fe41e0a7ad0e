/*
 * Computes what a back fill adds to or takes from a wall's stability, in two separate ways that
 * share only the rounding and angle helpers. The trial-wedge searches run through a list of plane
 * angles, cut the fill section along each plane, turn area into weight and weight into resistance,
 * and finally mark the least positive one. The fishing-port check settles height and unit weight
 * from the tide, gets a coefficient and a failure plane, reduces the pressure to the part of the
 * wedge that is filled, and then forms both safety factors. No state is kept between calls.
 */
#include "engine/earth/backfill_wedge.h"

#include <cmath>

#include "engine/core/rounding.h"

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180.0; }
double deg(double r) { return r * 180.0 / kPi; }
// Later steps go on with the rounded value, so where rounding happens is part of the result: K =
// 0.3333 becomes 0.333, and 18 x 9 x K / 2 gives 26.973, not 27.
double rnd(double v) { return roundToUnit(v, 0.001, 0); }

// Keeps the least positive resistance; of equal values the earlier (smaller) angle stays.
void pickMinimum(TrialWedgeSearch& s) {
    double least = kNoWedgeResistance;
    s.minimum = -1;
    for (std::size_t i = 0; i < s.trials.size(); ++i) {
        const double r = s.trials[i].resistance;
        // Planes with theta + phi2 beyond 90 degrees have a negative tangent and drop out here.
        // With mu2 0.6, phi2 is 30.96 degrees, so this starts at theta 60.
        if (r > 0 && r < least) {
            least = r;
            s.minimum = static_cast<int>(i);
        }
    }
}

}  // namespace

std::vector<double> trialWedgeAngles(double moundThickness, double moundWidth) {
    double theta0 = 0;
    if (moundThickness > 0.0001 && moundWidth > 0.0001) theta0 = deg(std::atan(-moundThickness / moundWidth));
    std::vector<double> angles{theta0};
    // A whole theta0 steps on by one degree so that it is not tried twice; otherwise the fraction
    // is cut. h2 1 and d3 2 give -26.57, then -26, -25 and so on.
    double next = theta0 - std::floor(theta0) < 1e-8 ? roundToUnit(theta0 + 1, 1, 1) : roundToUnit(theta0, 1, 1);
    for (double a = next; a <= 90.0 + 1e-9; a += 1.0) angles.push_back(a);
    return angles;
}

TrialWedgeSearch trialWedgeSplit(const TrialWedgeInputs& in) {
    TrialWedgeSearch s;
    const double h1 = in.fillHeight, d1 = in.bottomWidth, d2 = in.crestWidth;
    const double phi2 = std::atan(in.friction);
    s.frictionAngle = deg(phi2);
    const double depth = in.fillCrest - in.tideLevel;
    // With h1 = crest - check level, this means the tide is at or below the check level, so the
    // fill itself is dry and only a mound below it can reach the water.
    if (depth > 0 && depth >= h1) {
        s.waterState = 0;
        s.aboveWater = h1;
    } else if (depth > 0) {
        s.waterState = 1;
        s.aboveWater = depth;
        s.belowWater = in.tideLevel - in.checkLevel;
    } else {
        s.waterState = 2;
        s.belowWater = h1;
    }
    const double above = s.aboveWater, below = s.belowWater;
    // Width of the fill at the tide level, read off the straight back slope: d1 4, d2 2, h1 3 and
    // 1.5 m above water give 3.0.
    const double d6 = rnd(d2 + (d1 - d2) / h1 * above);
    s.waterLevelWidth = d6;
    // Angle from the wall's foot to the crest corner. Steeper planes leave through the crest,
    // flatter ones through the back slope; atan2 also copes with d2 = 0.
    const double alpha = deg(std::atan2(h1, d2));
    for (double theta : trialWedgeAngles(in.moundThickness, in.moundWidth)) {
        WedgeTrial w;
        w.angle = theta;
        const double t = std::tan(rad(theta));
        w.tangent = t;
        // Where the plane y = t x meets the back slope. For d1 4, d2 2, h1 3 and theta 45 degrees,
        // d4 = 4 / (2/3 + 1) = 2.4 and h5 is 2.4 too.
        const double d4 = rnd(d1 / ((d1 - d2) / h1 * t + 1));
        const double h5 = d4 * t;
        w.exitDistance = d4;
        w.exitHeight = h5;
        double a1 = 0, a2 = 0;
        if (theta >= alpha) {
            w.crestExit = h1 / t;
            const double d5 = w.crestExit;
            if (s.waterState == 0) {
                a1 = d5 * h1 / 2;
                w.code = 11;
            } else if (s.waterState == 1) {
                w.waterExit = below / t;
                a1 = (d5 + w.waterExit) * above / 2;
                a2 = w.waterExit * below / 2;
                w.code = 12;
            } else {
                a2 = d5 * h1 / 2;
                w.code = 13;
            }
        } else if (s.waterState == 0) {
            bool lowered = false;
            if (in.moundThickness >= 0.0001) {
                w.levelAbove = in.checkLevel - in.tideLevel;
                const double hp = w.levelAbove;
                // A downward plane can dip below the tide although the fill is dry. The part under
                // the check level is a triangle of width d1 and depth |h5|, cut at depth H'. With
                // d1 4, |h5| 2 and H' 0.5, the width at the tide is 3, giving 1.75 m2 above and
                // 2.25 m2 below, together the full 4 m2.
                if (std::fabs(h5) > hp && theta < 0) {
                    w.waterExit = (std::fabs(h5) - hp) * d1 / std::fabs(h5);
                    a1 = ((d2 + d1) * h1 + (d1 + w.waterExit) * hp) / 2;
                    a2 = (std::fabs(h5) - hp) * w.waterExit / 2;
                    w.code = 41;
                    lowered = true;
                }
            }
            if (!lowered) {
                // A trapezoid above the exit point plus a triangle below it: the 45 degree example
                // gives (4.4 x 0.6 + 2.4 x 2.4) / 2 = 4.2 m2. A negative h5 works as well, the
                // last term then being subtracted.
                a1 = ((d2 + d4) * (h1 - h5) + d4 * h5) / 2;
                w.code = 21;
            }
        } else if (s.waterState == 1) {
            // The exit point is compared with the tide to decide which piece the water cuts, the
            // triangle (22) or the trapezoid (32). Here below is positive, so t cannot be zero in
            // the division.
            if (h5 >= below) {
                w.waterExit = rnd(below / t);
                const double d7 = w.waterExit;
                a1 = ((d2 + d4) * (h1 - h5) + (d4 + d7) * (h5 - below)) / 2;
                a2 = d7 * below / 2;
                w.code = 22;
            } else {
                a1 = (d2 + d6) / 2 * above;
                a2 = ((d4 + d6) * (below - h5) + d4 * h5) / 2;
                w.code = 32;
            }
        } else {
            a2 = ((d2 + d4) * (h1 - h5) + d4 * h5) / 2;
            w.code = 23;
        }
        w.areaAbove = a1;
        w.areaBelow = a2;
        w.weight = a1 * in.unitWeight + a2 * in.submergedWeight;
        w.resistance = std::tan(rad(theta) + phi2) * w.weight;
        s.trials.push_back(w);
    }
    pickMinimum(s);
    return s;
}

TrialWedgeSearch trialWedgeSubmerged(const TrialWedgeInputs& in) {
    TrialWedgeSearch s;
    const double h1 = in.fillHeight, d1 = in.bottomWidth, d2 = in.crestWidth;
    const double phi2 = std::atan(in.friction);
    s.frictionAngle = deg(phi2);
    const double alpha = deg(std::atan2(h1, d2));
    const double tanWall = std::tan(rad(-15.0));
    for (double theta : trialWedgeAngles(in.moundThickness, in.moundWidth)) {
        WedgeTrial w;
        w.angle = theta;
        const double t = std::tan(rad(theta));
        w.tangent = t;
        // Unlike in the split form, d4 is not rounded here, so the two forms can differ slightly
        // for the same section.
        const double d4 = d1 / ((d1 - d2) / h1 * t + 1);
        w.exitDistance = d4;
        double a = 0;
        if (theta < alpha) {
            w.code = 0;
            a = ((d2 + d4) * (h1 - t * d4) + d4 * t * d4) / 2;
        } else {
            w.code = 1;
            w.crestExit = h1 / t;
            a = h1 * w.crestExit / 2;
        }
        w.areaAbove = a;
        w.weight = a * in.submergedWeight;
        const double tp = std::tan(rad(theta) + phi2);
        w.resistance = tp * w.weight;
        // Recorded only: pickMinimum compares the resistance without wall friction. With theta +
        // phi2 = 45 degrees this is R / 0.732.
        w.resistanceWall = w.resistance / (1 + tp * tanWall);
        s.trials.push_back(w);
    }
    pickMinimum(s);
    return s;
}

EarthPressureCoefficient fishingPortCoefficient(double frictionDeg, double wallFrictionDeg, double seismic,
                                                int direction) {
    EarthPressureCoefficient c;
    const double phi = rad(frictionDeg);
    // The sign makes phi - delta on the passive side and phi + delta on the active side the same
    // angle, phi + |delta|.
    const double delta = direction == 0 ? -std::fabs(rad(wallFrictionDeg)) : std::fabs(rad(wallFrictionDeg));
    const double th = std::atan(seismic);
    const double sPhiTh = std::sin(phi - th);
    double rootX = 0, cosX = 0, tanX = 0, rootK = 0, cosK = 0;
    if (direction == 0) {
        rootX = std::sin(phi - delta) * std::cos(delta - th);
        cosX = std::cos(phi - delta);
        tanX = std::tan(phi - delta);
        cosK = std::cos(delta - th);
        rootK = std::sin(phi - delta) * sPhiTh;
    } else {
        rootX = std::sin(phi + delta) * std::cos(delta + th);
        cosX = std::cos(phi + delta);
        tanX = -std::tan(phi + delta);
        cosK = std::cos(delta + th);
        rootK = std::sin(phi + delta) * sPhiTh;
    }
    if (std::fabs(sPhiTh) < 1e-12 || std::fabs(cosX) < 1e-12 || std::fabs(cosK) < 1e-12) return c;
    const double qx = rootX / sPhiTh, qk = rootK / cosK;
    // A negative root means no real plane. It occurs, for example, with phi 10 degrees, no wall
    // friction and k' 0.2, whose angle of 11.3 degrees exceeds phi.
    if (qx < 0 || qk < 0) return c;
    const double x = tanX + std::sqrt(qx) / cosX;
    // This sign separates the two sides. For phi 30 and no wall friction or earthquake, the
    // bracket is 0.5 and K is 3.0 when passive, against 1.5 and 0.333 when active.
    const double bracket = direction == 0 ? 1 - std::sqrt(qk) : 1 + std::sqrt(qk);
    const double den = std::cos(th) * cosK * bracket * bracket;
    if (std::fabs(x) < 1e-12 || std::fabs(den) < 1e-12) return c;
    c.planeX = x;
    c.planeTangent = rnd(1 / x);
    c.coefficient = rnd(std::pow(std::cos(phi - th), 2) / den);
    c.valid = std::isfinite(c.planeTangent) && std::isfinite(c.coefficient);
    return c;
}

double fishingPortFilledPressure(double fullPressure, double height, double bottomWidth, double crestWidth,
                                 double planeTangent, int& wedgeCase, double& exitDistance) {
    const double t = planeTangent, h = height, d1 = bottomWidth, d2 = crestWidth;
    const double d4 = rnd(d1 / ((d1 - d2) / h * t + 1));
    exitDistance = d4;
    if (std::atan(t) >= std::atan2(h, d2)) {
        wedgeCase = 1;
        return fullPressure;
    }
    wedgeCase = 0;
    // Scales P by filled area over full wedge area, h x h / (2 t). With h 3, d1 4, d2 2 and t 1
    // that is 4.2 / 4.5 = 0.933.
    return rnd(fullPressure * t * ((d4 + d2) * (h - d4 * t) + d4 * d4 * t) / (h * h));
}

namespace {

// Verdict of a factor against its required value: 0 when it reaches it (within 0.0001).
int factorVerdict(double f, double required) {
    // The tolerance only absorbs binary error: factors come in steps of 0.001, so 1.199 still
    // fails against 1.2.
    return std::fabs(f - required) < 0.0001 || f > required ? 0 : 1;
}

}  // namespace

FishingPortOutcome fishingPortCheck(const FishingPortInputs& in) {
    FishingPortOutcome o;
    const double c = in.fillCrest, l = in.checkLevel, t = in.tideLevel;
    if (t > c) {
        o.height = c - l;
        o.appliedUnitWeight = in.submergedWeight;
    } else if (t <= l) {
        o.height = c - l;
        o.appliedUnitWeight = in.unitWeight;
    } else if (in.splitNoConversion == 0) {
        if (!(in.submergedWeight > 0)) return o;
        o.heightAbove = c - t;
        o.heightBelow = t - l;
        // The dry layer is replaced by a submerged one of equal weight. With 1 m above and 2 m
        // below the tide, gamma 18 and gamma' 10, the height is 1.8 + 2 = 3.8, and 10 x 3.8 equals
        // 18 + 20.
        o.height = o.heightAbove * in.unitWeight / in.submergedWeight + o.heightBelow;
        o.appliedUnitWeight = in.submergedWeight;
        o.heightConverted = 1;
    } else {
        o.height = c - l;
        // Without conversion one unit weight serves the full height: the submerged one where the
        // fill resists, the other where it pushes.
        o.appliedUnitWeight = in.direction == 0 ? in.submergedWeight : in.unitWeight;
    }
    if (!(o.height > 0)) return o;
    o.wallFrictionDeg = in.direction == 0 ? -std::fabs(in.wallFriction) : std::fabs(in.wallFriction);
    o.seismicAngle = std::atan(in.seismic);
    o.coefficient = fishingPortCoefficient(in.fillFriction, in.wallFriction, in.seismic, in.direction);
    if (!o.coefficient.valid) return o;
    const double h = o.height, tz = o.coefficient.planeTangent;
    // The same denominator divides d1 in fishingPortFilledPressure, so it has to be checked before
    // that call.
    if (std::fabs((in.bottomWidth - in.crestWidth) / h * tz + 1) < 1e-12) return o;
    o.fullPressure = rnd(o.appliedUnitWeight * h * h * o.coefficient.coefficient / 2);
    o.pressure = fishingPortFilledPressure(o.fullPressure, h, in.bottomWidth, in.crestWidth, tz, o.wedgeCase,
                                           o.exitDistance);
    const double delta = rad(o.wallFrictionDeg);
    o.resistance = rnd(std::cos(delta) * o.pressure);
    // The lever uses the real height even when h was converted: 3.0 / 3 = 1.0 in the example, not
    // 3.8 / 3.
    o.lever = rnd((c - l) / 3);
    o.moment = rnd(o.resistance * o.lever);
    if (in.direction == 1 && in.activeVertical == 1) {
        o.verticalUsed = 1;
        o.verticalForce = rnd(o.pressure * std::sin(delta));
        o.verticalLever = in.checkX - in.negativePressureX;
        o.verticalMoment = rnd(o.verticalForce * o.verticalLever);
    }
    if (in.direction == 0 && in.upperLimit == 1 && o.resistance > in.sumH) {
        o.resistanceBeforeLimit = o.resistance;
        o.momentBeforeLimit = o.moment;
        // The ratio must be taken before the resistance is overwritten, because the moment is cut
        // by it too: R 250 against sum H 200 gives 0.8 for both.
        const double s = in.sumH / o.resistance;
        o.resistance = rnd(s * o.resistance);
        o.moment = rnd(s * o.moment);
        o.limitApplied = 1;
    }
    double slideNum = 0, slideDen = 0, turnNum = 0, turnDen = 0;
    // A passive fill joins the resisting side of both ratios, an active one the driving side,
    // where its vertical part, if used, is added to sum V before friction.
    if (in.direction == 0) {
        slideNum = in.friction * in.sumV + o.resistance;
        slideDen = in.sumH;
        turnNum = in.sumVMoment + o.moment;
        turnDen = in.sumHMoment;
    } else {
        slideNum = (in.sumV + o.verticalForce) * in.friction;
        slideDen = in.sumH + o.resistance;
        turnNum = in.sumVMoment + o.verticalMoment;
        turnDen = in.sumHMoment + o.moment;
    }
    // With practically no driving force there is no factor to form: it stays 0 and verdict 2 marks
    // the case. Overturning is treated alike.
    if (std::fabs(slideDen) < 0.00001) {
        o.slidingVerdict = 2;
    } else {
        // Cut down, not rounded to nearest, so 1.1999 becomes 1.199 and does not reach 1.2.
        o.slidingFactor = roundToUnit(slideNum / slideDen, 0.001, 1);
        o.slidingVerdict = factorVerdict(o.slidingFactor, in.requiredSliding);
    }
    if (std::fabs(turnDen) < 0.00001) {
        o.overturningVerdict = 2;
    } else {
        o.overturningFactor = roundToUnit(turnNum / turnDen, 0.001, 1);
        o.overturningVerdict = factorVerdict(o.overturningFactor, in.requiredOverturning);
    }
    // Set last, so each early return above leaves it false with the outcome only partly filled;
    // check it before using the other fields.
    o.valid = true;
    return o;
}

}  // namespace engine
