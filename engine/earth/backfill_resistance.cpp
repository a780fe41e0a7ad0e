/*
 * Turns dimensions, unit weights and force sums into a back-fill resistance, and then judges
 * sliding with that resistance added. The functions share no state: a caller takes the resistance
 * from a block or rubble formula, may cut it with the limit, and passes it to the check of its
 * calculation method. Areas and weights stay unrounded, while resistances and design forces are
 * rounded to 0.001 before the next step uses them, so the order of rounding is part of the result.
 */
#include "engine/earth/backfill_resistance.h"

#include <cmath>

#include "engine/core/rounding.h"

namespace engine {
namespace {

// Mode 0 rounds to the nearest unit. The checks below also use mode 1 for down and mode 2 for up,
// so that a final ratio is never rounded in the favourable direction.
double rnd(double v) { return roundToUnit(v, 0.001, 0); }

}  // namespace

BlockResistance blockResistance(double count, double width, double height, double submergedWeight,
                                double friction) {
    BlockResistance b;
    b.area = count * width * height;
    b.weight = b.area * submergedWeight;
    b.resistance = rnd(b.weight * friction);
    return b;
}

RubbleResistance rubbleResistance(double waveHeight, double waterDepth, int material, double fillCrest,
                                  double checkLevel, double bottomWidth, double crestWidth,
                                  double submergedWeight) {
    RubbleResistance r;
    // Written as a negated comparison so that a NaN depth is rejected too. The caller then gets
    // the zero defaults with valid false.
    if (!(waterDepth > 0)) return r;
    r.ratio = waveHeight / waterDepth;
    double used = r.ratio;
    // A ratio of exactly 0.5 also takes this branch and sets the flag, although the number does
    // not change. r.ratio keeps the raw value.
    if (!(r.ratio > 0.5)) {
        used = 0.5;
        r.ratioClamped = 1;
    }
    // For H/h 0.75 the first term is 0.25 x 0.2 = 0.05, giving 0.45 for material 1 and 0.95
    // otherwise.
    r.coefficient = (used - 0.5) * 0.2 + (material == 1 ? 0.4 : 0.9);
    r.fillHeight = fillCrest - checkLevel;
    r.area = (bottomWidth + crestWidth) * r.fillHeight / 2;
    r.weight = r.area * submergedWeight;
    r.resistance = rnd(r.weight * r.coefficient);
    r.valid = true;
    return r;
}

LimitedResistance limitResistance(double resistance, double sumH, int upperLimit) {
    LimitedResistance l;
    l.resistance = resistance;
    // Equality is not a cut: before and applied stay 0 unless the resistance is strictly larger.
    if (upperLimit == 1 && resistance > sumH) {
        l.before = resistance;
        l.resistance = sumH;
        l.applied = 1;
    }
    return l;
}

FactorCheck slidingWithBackFill(double friction, double sumV, double sumH, double resistance, double required) {
    FactorCheck c;
    if (std::fabs(sumH) < 0.00001) {
        c.verdict = 2;
        return c;
    }
    c.factor = roundToUnit((friction * sumV + resistance) / sumH, 0.001, 1);
    // The factor is already rounded down here, and the tolerance lets one that equals the
    // requirement pass despite binary rounding.
    c.verdict = std::fabs(c.factor - required) < 0.0001 || c.factor > required ? 0 : 1;
    return c;
}

PartialCheck2007 slidingWithBackFill2007(double friction, int frictionDigits, double sumV, double sumH,
                                         double resistance, double resistanceFactor, double actionFactor) {
    PartialCheck2007 c;
    c.designFriction = roundToUnit(friction * 1.0, frictionDigits == 2 ? 0.01 : 0.001, 0);
    c.designResistance = rnd(resistanceFactor * resistance);
    // Uses the rounded friction: 0.657 to two digits gives 0.66 x 500 = 330, not 328.5.
    c.capacity = rnd(c.designFriction * sumV + c.designResistance);
    c.action = rnd(actionFactor * sumH);
    if (std::fabs(c.action) < 0.00001) {
        c.verdict = 2;
        return c;
    }
    c.ratio = roundToUnit(c.capacity / c.action, 0.001, 1);
    c.verdict = std::fabs(c.ratio - 1.0) < 0.0001 || c.ratio > 1.0 ? 0 : 1;
    return c;
}

PartialCheck2018 slidingWithBackFill2018(double friction, double sumV, double frictionForce, double sumH,
                                         double resistance, double resistanceFactor, double loadFactor,
                                         double adjustmentFactor) {
    PartialCheck2018 c;
    c.designResistance = rnd(resistanceFactor * (friction * (sumV - frictionForce) + resistance));
    c.designLoad = rnd(loadFactor * sumH);
    // The load is judged before the resistance, so verdicts 4 and 5 imply a positive load. Only
    // the branch with a positive resistance divides.
    if (std::fabs(c.designLoad) < 0.00001) {
        c.verdict = 2;
    } else if (c.designLoad < 0.00001) {
        c.verdict = 3;
    } else if (std::fabs(c.designResistance) < 0.00001) {
        c.verdict = 4;
    } else if (c.designResistance >= 0.00001) {
        c.ratio = roundToUnit(adjustmentFactor * c.designLoad / c.designResistance, 0.001, 2);
        // A ratio within 0.0001 of 1 passes, and only a larger one is OUT.
        c.verdict = std::fabs(c.ratio - 1) >= 0.0001 && c.ratio >= 1 ? 1 : 0;
    } else {
        c.verdict = 5;
    }
    return c;
}

}  // namespace engine
