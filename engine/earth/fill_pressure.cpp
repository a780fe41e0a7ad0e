/*
 * Turns the records of a column of stacked cellular blocks into the fill's pressure on the cell
 * walls, the friction it causes and three overturning checks. The surcharge and fill levels come
 * first; the profile needs both, friction needs the profile's resultants, and the checks need
 * moments that the caller has put into the point. Results travel through FillPressurePoint and its
 * parts, with no state kept between calls. Levels are compared with a tolerance of 0.0001, and
 * most printed values are rounded to 0.001 before they are used further. A status other than Ok
 * means the output is only partly filled.
 */
#include "engine/earth/fill_pressure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/rounding.h"

namespace engine {
namespace {

double rnd(double v) { return roundToUnit(v, 0.001, 0); }
bool equal(double a, double b) { return std::fabs(a - b) < 0.0001; }
// a lies below b and is not equal to it.
bool below(double a, double b) { return a < b && !equal(a, b); }

FillStatus addTerm(SurchargeTerms& s, double thickness, double unitWeight) {
    // The limit is tested before writing, so the arrays are never overrun and termCount stays at
    // the limit.
    if (s.termCount >= kMaxSurchargeTerms) return FillStatus::TooManyTerms;
    s.termThickness[s.termCount] = thickness;
    s.termUnitWeight[s.termCount] = unitWeight;
    ++s.termCount;
    return FillStatus::Ok;
}

double blockTop(const BlockRecord& b) { return b.placementY + b.caissonHeight; }

// The cell-A thickness of filling layer i.
double layerThickness(const BlockRecord& b, int i) { return b.fillLayers[i].layerThickness[0]; }

}  // namespace

// A bottom within 0.0001 of the water counts as above it, so a layer that just touches the water
// is not split into a slice of no thickness.
int classifyAgainstWater(double top, double bottom, double waterLevel) {
    if (top < waterLevel || equal(top, waterLevel)) return 2;
    if (below(bottom, waterLevel)) return 1;
    return 0;
}

FillStatus computeSurcharge(const BlockRecord& top, std::span<const PullOutLoad> loads, double omega,
                            double waterLevel, SurchargeTerms& s) {
    s = SurchargeTerms{};
    s.uniformSurcharge = omega;
    FillStatus st = FillStatus::Ok;
    // Keeps the first failure: once a term does not fit, later ones are ignored and the status is
    // returned after both loops.
    auto add = [&](double t, double g) {
        if (st == FillStatus::Ok) st = addTerm(s, t, g);
    };
    for (const PullOutLoad& l : loads) {
        switch (classifyAgainstWater(l.top, l.bottom, waterLevel)) {
        case 0: add(l.top - l.bottom, l.unitWeightAbove); break;
        case 1:
            // A straddling layer takes two terms. With top 2.0, bottom 1.0 and water 1.5, it gives
            // 0.5 at the weight above and 0.5 at the weight below.
            add(l.top - waterLevel, l.unitWeightAbove);
            add(waterLevel - l.bottom, l.unitWeightBelow);
            break;
        default: add(l.top - l.bottom, l.unitWeightBelow); break;
        }
    }
    // Layer 0 is the topmost, so levels are counted down from the top of the block.
    double level = blockTop(top);
    for (int i = 0; i < top.fillLayerCount && i < kMaxFillLayers; ++i) {
        const FillLayer& layer = top.fillLayers[i];
        const double t = layerThickness(top, i);
        const double upper = level, lower = level - t;
        // The level moves on before the switch is tested, because a layer that is left out still
        // takes up height and shifts the layers below it.
        level = lower;
        if (layer.pullOutSwitch != 2) continue;
        switch (classifyAgainstWater(upper, lower, waterLevel)) {
        case 0: add(t, layer.wetUnitWeight); break;
        case 1:
            add(upper - waterLevel, layer.wetUnitWeight);
            add(waterLevel - lower, layer.submergedUnitWeight);
            break;
        default: add(t, layer.submergedUnitWeight); break;
        }
    }
    if (st != FillStatus::Ok) return st;
    for (int i = 0; i < s.termCount; ++i) s.termSum += s.termThickness[i] * s.termUnitWeight[i];
    s.surchargeTotal = omega + s.termSum;
    return FillStatus::Ok;
}

// Searches each block from its lowest layer upward for the first with switch 1 and takes that
// layer's bottom as a fill level. With placementY -5.5, a lowest layer of 0.5 without the switch
// and then a fill layer of 3.0, the bottom is -5.0 and the top -2.0.
FillStatus computeFillLevels(std::span<const BlockRecord* const> column, FillPressurePoint& p) {
    if (column.size() + 1 > static_cast<std::size_t>(kMaxFillLevels)) return FillStatus::TooManyLevels;
    for (std::size_t k = 0; k < column.size(); ++k) {
        const BlockRecord& b = *column[k];
        const int count = std::min(b.fillLayerCount, kMaxFillLayers);
        double level = b.placementY;
        int found = -1;
        for (int i = count - 1; i >= 0; --i) {
            if (b.fillLayers[i].pullOutSwitch == 1) {
                found = i;
                break;
            }
            level += layerThickness(b, i);
        }
        if (found < 0) return FillStatus::NoFillLayer;
        // Only the topmost block adds the top of its fill. For lower blocks the interval starts at
        // the fill bottom of the block above, so n blocks give n + 1 levels.
        if (k == 0) {
            p.fillLevels[1] = level;
            p.fillLevels[0] = level + layerThickness(b, found);
        } else {
            p.fillLevels[k + 1] = level;
        }
        p.intervalWetUnitWeight[k] = b.fillLayers[found].wetUnitWeight;
        p.intervalSubmergedUnitWeight[k] = b.fillLayers[found].submergedUnitWeight;
        p.intervalCellWidth[k] = b.roomWidths[0];
    }
    p.fillLevelCount = static_cast<int>(column.size()) + 1;
    for (int i = 0; i + 1 < p.fillLevelCount; ++i) p.intervalThickness[i] = p.fillLevels[i] - p.fillLevels[i + 1];
    return FillStatus::Ok;
}

// Only level and kind are moved, so points must be inserted before weights, thicknesses and
// pressures are filled in.
FillStatus insertPressurePoint(FillPressureProfile& profile, double level, int kind) {
    if (profile.pointCount >= kMaxProfilePoints) return FillStatus::TooManyPoints;
    int at = profile.pointCount;
    for (int j = 0; j < profile.pointCount; ++j) {
        if (below(profile.pointLevel[j], level)) {
            at = j;
            break;
        }
    }
    for (int j = profile.pointCount; j > at; --j) {
        profile.pointLevel[j] = profile.pointLevel[j - 1];
        profile.pointKind[j] = profile.pointKind[j - 1];
    }
    profile.pointLevel[at] = level;
    profile.pointKind[at] = kind;
    ++profile.pointCount;
    return FillStatus::Ok;
}

// Builds the points from the fill levels, adds the water level, then runs down once for the
// pressures. In each cell the pressure grows over a depth equal to the cell width and then stays
// constant. Levels -2 and -5 with width 1.0 give points at -2, -3 (kind 3) and -5 (kind 4).
FillStatus computeFillPressureProfile(const FillPressurePoint& lv, FillPressureProfile& pr, double w, double q,
                                      double k) {
    pr = FillPressureProfile{};
    const int intervals = lv.fillLevelCount - 1;
    pr.pointLevel[0] = lv.fillLevels[0];
    pr.pointKind[0] = 0;
    pr.pointCount = 1;
    for (int i = 0; i < intervals; ++i) {
        const double v = lv.intervalCellWidth[i];
        FillStatus st = FillStatus::Ok;
        // The growth depth of the cell above is carried into this interval as a constant stretch.
        // A further growth point follows only if this cell is wider: levels 0, -2, -6 with widths
        // 1 and 3 stay constant to -3, grow to -5 and are constant to -6.
        if (i > 0) st = insertPressurePoint(pr, lv.fillLevels[i] - lv.intervalCellWidth[i - 1], 4);
        if (st == FillStatus::Ok && (i == 0 || lv.intervalCellWidth[i - 1] < v))
            st = insertPressurePoint(pr, lv.fillLevels[i] - v, 3);
        // Kind 0 marks a fill level whose kind is not known until all points are in place.
        if (st == FillStatus::Ok) st = insertPressurePoint(pr, lv.fillLevels[i + 1], 0);
        if (st != FillStatus::Ok) return st;
    }
    int n = pr.pointCount;
    if (pr.pointKind[n - 1] == 0) pr.pointKind[n - 1] = 4;
    // Runs upward so that a row of open points all take the kind of the nearest settled point
    // below. With levels 0 and -2 and width 3, the point at -2 takes kind 3 from the one at -3.
    for (int j = n - 2; j >= 1; --j)
        if (pr.pointKind[j] == 0) pr.pointKind[j] = pr.pointKind[j + 1];
    const double bottom = lv.fillLevels[lv.fillLevelCount - 1];
    // Growth points can fall below the fill; the profile ends at the first point that lies on the
    // lowest fill level.
    for (int j = 0; j < n; ++j) {
        if (equal(pr.pointLevel[j], bottom)) {
            n = j + 1;
            break;
        }
    }
    pr.pointCount = n;

    // Water: above (true) or under (false) per point.
    std::vector<bool> above(static_cast<std::size_t>(kMaxProfilePoints), true);
    // Top at or under the water: the whole fill takes its submerged weight and no point is added.
    if (pr.pointLevel[0] < w || equal(pr.pointLevel[0], w)) {
        for (int j = 0; j < n; ++j) above[static_cast<std::size_t>(j)] = false;
    } else if (below(pr.pointLevel[n - 1], w)) {
        int at = -1;
        for (int j = 1; j < n; ++j) {
            if (below(pr.pointLevel[j], w)) {
                at = j;
                break;
            }
        }
        if (at < 1) at = n - 1;
        if (n >= kMaxProfilePoints) return FillStatus::TooManyPoints;
        for (int j = n; j > at; --j) {
            pr.pointLevel[j] = pr.pointLevel[j - 1];
            pr.pointKind[j] = pr.pointKind[j - 1];
        }
        pr.pointLevel[at] = w;
        // The water point splits an interval, so its upper part must behave like the lower part
        // and takes the same kind. The point itself counts as above the water, since the interval
        // ending there is dry.
        pr.pointKind[at] = pr.pointKind[at + 1];
        ++n;
        pr.pointCount = n;
        for (int j = 0; j < n; ++j)
            above[static_cast<std::size_t>(j)] = !below(pr.pointLevel[j], w);
    }

    // A point speaks for the interval above it, so a point on a fill level takes the weight of the
    // fill ending there, not of the one starting there.
    for (int j = 1; j < n; ++j) {
        int c = intervals - 1;
        for (int i = 0; i < intervals; ++i) {
            const double lower = lv.fillLevels[i + 1];
            if (lower < pr.pointLevel[j] || equal(lower, pr.pointLevel[j])) {
                c = i;
                break;
            }
        }
        pr.pointUnitWeight[j] =
            above[static_cast<std::size_t>(j)] ? lv.intervalWetUnitWeight[c] : lv.intervalSubmergedUnitWeight[c];
    }
    pr.pointPressure[0] = rnd(q * k);
    for (int j = 1; j < n; ++j) {
        pr.pointThickness[j] = pr.pointLevel[j - 1] - pr.pointLevel[j];
        // The rounded pressure of the point above is carried on: 1.0 x 10 x 0.6 + 14.64 = 20.64,
        // then unchanged for kind 4.
        const double p = pr.pointKind[j] == 3 ? pr.pointThickness[j] * pr.pointUnitWeight[j] * k + pr.pointPressure[j - 1]
                                              : pr.pointPressure[j - 1];
        pr.pointPressure[j] = rnd(p);
        pr.pointResultant[j] = (pr.pointPressure[j - 1] + pr.pointPressure[j]) * 0.5 * pr.pointThickness[j];
        pr.totalResultant += pr.pointResultant[j];
    }
    return FillStatus::Ok;
}

FillStatus computeFillFriction(std::span<const BlockRecord* const> column, FillPressureProfile& pr,
                               FillFrictionBlock* blocks, double f, int direction, double checkX,
                               double negativePressureX) {
    // All blocks are tested before anything is written, so this failure leaves owners and blocks
    // untouched. Ten arms allow five rooms across.
    for (std::size_t t = 0; t < column.size(); ++t)
        if (2 * column[t]->roomsAcross > kMaxFrictionArms) return FillStatus::TooManyArms;
    for (std::size_t t = 0; t < column.size(); ++t) {
        const double bottom = column[t]->placementY;
        // Blocks come topmost first and a point already owned is skipped, so each interval goes to
        // the highest block whose bottom is not above its lower end. Owners must be -1 on entry,
        // as a fresh profile sets them.
        for (int j = 1; j < pr.pointCount; ++j)
            if (pr.pointOwner[j] < 0 && (pr.pointLevel[j] > bottom || equal(pr.pointLevel[j], bottom)))
                pr.pointOwner[j] = static_cast<int>(t);
    }
    for (std::size_t t = 0; t < column.size(); ++t) {
        const BlockRecord& b = *column[t];
        FillFrictionBlock& fb = blocks[t];
        fb = FillFrictionBlock{};
        double thrust = 0;
        for (int j = 1; j < pr.pointCount; ++j)
            if (pr.pointOwner[j] == static_cast<int>(t)) thrust += pr.pointResultant[j];
        fb.fillThrust = rnd(thrust);
        fb.frictionForce = rnd(fb.fillThrust * f);
        fb.armCount = 2 * b.roomsAcross;
        double offsets[kMaxFrictionArms] = {};
        if (fb.armCount > 0) {
            // Offsets run from placementX to both wall faces of each room. A side wall of 0.5,
            // rooms of 3.0 and 3.0 and a partition of 0.2 give 0.5, 3.5, 3.7 and 6.7.
            offsets[0] = b.sideWallThicknessAcross + (b.footingType >= 1 && b.footingType <= 4 ? b.footingLength : 0);
            offsets[1] = offsets[0] + b.roomWidths[0];
            for (int k = 1; k < b.roomsAcross; ++k) {
                offsets[2 * k] = offsets[2 * k - 1] + b.partitionThicknessAcross;
                offsets[2 * k + 1] = offsets[2 * k] + b.roomWidths[k];
            }
        }
        double sum = 0;
        for (int i = 0; i < fb.armCount; ++i) {
            // The arm is measured back from checkX for direction 0 and forward from
            // negativePressureX otherwise.
            fb.arms[i] = direction == 0 ? (checkX - b.placementX) - offsets[i]
                                        : (b.placementX - negativePressureX) + offsets[i];
            fb.armMoments[i] = fb.frictionForce * fb.arms[i];
            sum += fb.armMoments[i];
        }
        fb.frictionMoment = rnd(sum);
    }
    return FillStatus::Ok;
}

// Net vertical and horizontal moments, sumFrictionMoment and designFrictionMoment must be set
// beforehand. Where the horizontal moment is practically zero the verdict is 2, which also avoids
// dividing by it.
void checkFillPullOut(FillPressurePoint& p, double requiredSafety, double structureFactor, const H30Factors& h30) {
    p.requiredPullOutSafety = requiredSafety;
    if (p.horizontalMoment[0] <= 0.0001) {
        p.pullOutSafetyFactor = 0;
        p.pullOutVerdict = 2;
    } else {
        p.pullOutSafetyFactor =
            roundToUnit((p.netVerticalMoment[0] + p.sumFrictionMoment) / p.horizontalMoment[0], 0.001, 1);
        // A factor within 0.0001 of the required one passes, so 1.2 against 1.2 is OK.
        p.pullOutVerdict = below(p.pullOutSafetyFactor, requiredSafety) ? 1 : 0;
    }

    // Uses the factored friction moment, while the first and third checks take the plain sum.
    p.h19Resistance = p.netVerticalMoment[1] + p.designFrictionMoment;
    p.h19Action = p.horizontalMoment[1];
    p.h19StructureFactor = structureFactor;
    p.h19DesignAction = rnd(structureFactor * p.h19Action);
    if (p.h19DesignAction <= 0.0001) {
        p.h19Ratio = 0;
        p.h19Verdict = 2;
    } else {
        p.h19Ratio = roundToUnit(p.h19Resistance / p.h19DesignAction, 0.001, 1);
        p.h19Verdict = below(p.h19Ratio, 1.0) ? 1 : 0;
    }

    p.h30ResistFactor = h30.gammaR;
    p.h30LoadFactor = h30.gammaS;
    p.h30AdjustFactor = h30.m;
    p.h30Resistance = rnd((p.netVerticalMoment[2] + p.sumFrictionMoment) * h30.gammaR);
    p.h30Action = rnd(h30.gammaS * p.horizontalMoment[2]);
    if (p.h30Resistance <= 0.0001 || p.h30Action <= 0.0001) {
        p.h30Ratio = 0;
        p.h30Verdict = 2;
    } else {
        // Action over resistance, so the verdict turns to 1 above 1.0, the reverse of the two
        // checks before.
        p.h30Ratio = roundToUnit(h30.m * p.h30Action / p.h30Resistance, 0.001, 2);
        p.h30Verdict = p.h30Ratio > 1.0 && !equal(p.h30Ratio, 1.0) ? 1 : 0;
    }
}

}  // namespace engine
