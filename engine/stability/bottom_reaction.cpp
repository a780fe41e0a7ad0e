/*
 * Turns the summed forces at a check point into a resultant position, a reaction shape and an
 * equivalent strip load. computeBottomReaction gathers the forces of a case, adds the back fill
 * where it counts, finds the base width and passes it all to bottomReactionFormula, which does the
 * arithmetic and reports failures as a status. Two steps use it: computeBottomReactions fills
 * bearingResults and goes on to the capacity check, while computeLoadedWidths writes to the
 * eccentric load of the stability case. Both rely on stability forces and back-fill results that
 * are already computed.
 */
#include "engine/stability/bottom_reaction.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/body/weight_step.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "engine/core/run_setup.h"
#include "engine/core/steps.h"
#include "engine/stability/backfill_records.h"

namespace engine {

std::vector<BearingResult> bearingResults;

namespace {

constexpr double kPi = 3.14159265358979323846;
double rnd(double v) { return roundToUnit(v, 0.001, 0); }
// Mode 2 rounds up, so edge pressures are not understated: 133.3333 becomes 133.334.
double rndUp(double v) { return roundToUnit(v, 0.001, 2); }

// Swaps 0 with 3 and 1 with 4 and leaves 2 alone, so a trapezoid stays a trapezoid and a triangle
// a triangle. The kind must be 0 to 4, as it indexes the table directly.
int mirrored(int kind) {
    static const int kMirror[5] = {3, 4, 2, 0, 1};
    return kMirror[kind];
}

}  // namespace

// Resets the record, places the resultant, picks the shape from e, then derives pressures, strip
// load and spread angles in that order. The early returns leave the later fields at their
// defaults.
ReactionStatus bottomReactionFormula(const BottomReactionInput& in, BottomReaction& r, int& eccentricPosition) {
    r = BottomReaction{};
    r.verticalForce = in.verticalForce;
    r.horizontalForce = in.horizontalForce;
    r.resistingMoment = in.resistingMoment;
    r.overturningMoment = in.overturningMoment;
    r.passiveForce = in.passiveForce;
    r.passiveMoment = in.passiveMoment;
    r.hasPassiveResistance =
        (std::fabs(in.passiveForce) > 0.0001 || std::fabs(in.passiveMoment) > 0.0001) ? 1 : 0;
    const double v = in.verticalForce;
    const double b = in.baseWidth;
    r.baseWidth = b;
    eccentricPosition = 0;
    // A negligible V would make the quotient meaningless, so x stays 0; the position code then
    // becomes 2 before NoVerticalForce is returned.
    const double x = std::fabs(v) >= 0.0001 ? rnd((in.resistingMoment - in.overturningMoment + in.passiveMoment) / v)
                                            : 0.0;
    const double e = rnd(b / 2 - x);
    r.resultantPosition = x;
    r.eccentricity = e;
    if (x > b) eccentricPosition = 1;
    else if (x < 0.0001) eccentricPosition = 2;
    if (std::fabs(v) < 0.0001) return ReactionStatus::NoVerticalForce;

    int kind;
    const double sixth = b / 6;
    // Kinds 0 and 1 are trapezoid and triangle for e > 0, 3 and 4 the same for e < 0, and 2 is
    // uniform. The 0.0001 margin keeps e = B/6 a trapezoid in spite of floating-point error: B 12
    // and x 4 give e = 2 and kind 0.
    if (std::fabs(e) < 0.0001) kind = 2;
    else if (e > 0) kind = e <= sixth + 0.0001 ? 0 : 1;
    else kind = e >= -sixth - 0.0001 ? 3 : 4;
    if (in.negativeEccentricityReaction == 0 && (kind == 3 || kind == 4)) kind = 2;
    // Stored before mirroring but after the switch has turned kinds 3 and 4 into 2.
    r.rawDistributionKind = kind;
    r.loadEccentricity = e;
    // Only the label changes with the direction. The branches below pair 0 with 3 and 1 with 4 and
    // take the loaded edge from the sign of e, so the pressures are the same either way.
    if (in.direction == 1) kind = mirrored(kind);
    r.distributionKind = kind;

    if (kind == 0 || kind == 3) {
        double p1 = (1 + 6 * std::fabs(e) / b) * v / b;
        double p2 = (1 - 6 * std::fabs(e) / b) * v / b;
        // Residues near zero are dropped before rounding up; otherwise a p2 of 1e-13 at e = B/6
        // would turn into 0.001.
        r.edgePressure1 = std::fabs(p1) < 0.00001 ? 0.0 : rndUp(p1);
        r.edgePressure2 = std::fabs(p2) < 0.00001 ? 0.0 : rndUp(p2);
        r.reactionWidth = rnd(b);
        // Measured from the more heavily loaded edge: for B 20 and x 12, e is −2 and the distance
        // is 8.
        r.resultantEdgeDistance = e < 0 ? b - x : x;
        r.loadHalfWidth = r.resultantEdgeDistance;
    } else if (kind == 1 || kind == 4) {
        const double d = e < 0 ? b - x : x;
        if (std::fabs(d) < 0.0001) return ReactionStatus::NoEdgeDistance;
        // A triangle has its centroid a third of its width from the loaded edge, hence a width of
        // 3d and p1 = 2V / 3d: V 1000 and d 5 give 133.334 over 15.
        r.edgePressure1 = rndUp(2.0 / 3.0 * v / d);
        r.edgePressure2 = 0;
        r.reactionWidth = rnd(3 * d);
        r.resultantEdgeDistance = d;
        r.loadHalfWidth = d;
    } else {
        r.edgePressure1 = rndUp(v / b);
        r.edgePressure2 = rndUp(r.edgePressure1);
        r.reactionWidth = rnd(b);
        // Only the eccentricity used for the load is cleared; r.eccentricity keeps the computed
        // value, which may be negative when the switch forced this shape.
        r.loadEccentricity = 0;
        r.loadHalfWidth = r.reactionWidth / 2;
    }
    if (std::fabs(r.loadHalfWidth) < 0.0001) return ReactionStatus::NoEdgeDistance;
    // Equals V over twice the half width, apart from rounding: 20 / (4 × 8) × (80 + 20) = 62.5,
    // which is 1000 / 16.
    r.equivalentLoad = rnd(r.reactionWidth / (4 * r.loadHalfWidth) * (r.edgePressure1 + r.edgePressure2));
    r.equivalentWidth = rnd(2 * r.loadHalfWidth);

    // V cannot be near zero here because of the earlier return. H 130 less passive 30 over V 1000
    // gives 5.71°, kept as 5.7°.
    const double thetaDeg = roundToUnit(std::atan((in.horizontalForce - in.passiveForce) / v) * 180.0 / kPi, 0.1, 0);
    r.inclinationDeg = thetaDeg;
    double t1 = thetaDeg, t2 = thetaDeg;
    if (kind == 2 && in.negativeEccentricitySpread == 1) t1 = t2 = 0;
    if (in.backSpreadAngleMode == 1) t2 = 0;
    r.frontSpreadTiltDeg = t1;
    r.backSpreadTiltDeg = t2;
    r.frontSpreadTilt = t1 * kPi / 180.0;
    r.backSpreadTilt = t2 * kPi / 180.0;
    // The tilt turns both 30° spread lines the same way, widening the front and narrowing the
    // back: 5.7° gives 35.7° and 24.3°.
    r.frontSpreadAngle = kPi / 6 + r.frontSpreadTilt;
    r.backSpreadAngle = kPi / 6 - r.backSpreadTilt;
    // Tested last, so a negative reaction still leaves a completely filled record.
    if (r.edgePressure1 < 0 || r.edgePressure2 < 0) {
        r.negativeReaction = 1;
        return ReactionStatus::Negative;
    }
    return ReactionStatus::Valid;
}

namespace {
double wallBaseWidthOfOutline(int checkPoint, int direction);
}  // namespace

// Looks the width up by check point and direction before scanning the outline. A generation of 0
// bypasses the store altogether, and any change of generation empties it, so widths never carry
// over from one generation to another.
double wallBaseWidthAtLevel(int checkPoint, int direction) {
    // The outline of the wall and its check points stay the same over the steps of a trial:
    // their widths are kept while a StepReuse is held.
    static int keptFor = 0;
    static std::map<std::pair<int, int>, double> kept;
    const int generation = stepReuseGeneration();
    if (generation != keptFor) {
        kept.clear();
        keptFor = generation;
    }
    if (generation != 0)
        if (const auto found = kept.find({checkPoint, direction}); found != kept.end()) return found->second;
    const double width = wallBaseWidthOfOutline(checkPoint, direction);
    if (generation != 0) kept.emplace(std::make_pair(checkPoint, direction), width);
    return width;
}

namespace {

// Spans the outermost x of the outline points at the level, taken over all blocks flagged for the
// check point; gaps between blocks are not deducted.
double wallBaseWidthOfOutline(int checkPoint, int direction) {
    const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(checkPoint)];
    const double level = direction == 0 ? cp.checkLevel : cp.negativePressureLevel;
    // The limits start crossed, so finding no point gives a negative width and a single point
    // gives 0; callers reject both with their 0.0001 test.
    double lo = 9999.999, hi = -9999.999;
    for (int slot = 0; slot < kBlockSlots; ++slot) {
        if (cp.memberFlags[slot] != 1 || block(slot).kind < 0) continue;
        const auto [first, end] = blockOutlineRange(slot);
        for (int i = first; i < end; ++i) {
            const auto [x, y] = blockOutlinePoint(slot, i);
            if (std::fabs(y - level) > 0.0001) continue;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
    }
    return hi - lo;
}

}  // namespace

// Sizes the records on first use. A later resetBearingRecords overwrites what a held reference
// points to, and the index must lie in 0 to kCaseCount − 1.
BearingResult& bearingCase(int caseIdx) {
    if (bearingResults.size() != static_cast<std::size_t>(kCaseCount))
        bearingResults.assign(static_cast<std::size_t>(kCaseCount), BearingResult{});
    return bearingResults[static_cast<std::size_t>(caseIdx)];
}

int resetBearingRecords() {
    bearingResults.assign(static_cast<std::size_t>(kCaseCount), BearingResult{});
    return 0;
}

int computeBottomReaction(int caseIdx, int j, int k, BottomReaction& out) {
    const int d = caseIdx % 2;
    const CheckPointForces& f = stabilityCase(caseIdx).checkPoints[static_cast<std::size_t>(j)];
    const auto ki = static_cast<std::size_t>(k);
    // Anchor forces are stored without regard to direction, so their horizontal part and its
    // moment change sign for odd cases.
    const double s = d == 0 ? 1.0 : -1.0;
    BottomReactionInput in;
    in.verticalForce = f.sumV[ki] + f.anchorV[ki];
    in.horizontalForce = f.sumH[ki] + s * f.anchorH[ki];
    in.resistingMoment = f.sumVMoment[ki] + f.anchorVMoment[ki];
    in.overturningMoment = f.sumHMoment[ki] + s * f.anchorHMoment[ki];
    in.passiveForce = f.passiveResistance[ki];
    in.passiveMoment = f.passiveResistanceMoment[ki];
    // The fishing-port back-fill earth pressure, when the bearing check is to count it.
    const BackFillResult& bf = backFillResult(caseIdx, j);
    // In direction 0 only the moment joins, on the resisting side: MV 5000 + 100 = 5100. In
    // direction 1 force and moment act with H and MH, and the vertical part, if used, adds to V
    // and MV.
    if (bf.resultKind == kBackFillFishingPort && condition.fishingBackFillInBearing == 1) {
        if (d == 0) {
            in.resistingMoment += bf.resistanceMoment;
        } else {
            in.overturningMoment += bf.resistanceMoment;
            in.horizontalForce += bf.resistance;
            if (bf.verticalComponentUsed == 1) {
                in.verticalForce += bf.verticalComponent;
                in.resistingMoment += bf.verticalMoment;
            }
        }
    }
    const double width = condition.reactionWidthMode == 1 ? condition.reactionWidth : wallBaseWidthAtLevel(j, d);
    // Tested on the unrounded width, which also catches the negative value for a level without
    // points.
    if (width < 0.0001) fatalError("底面幅が計算できません。処理を中止します。", "error", platform::Icon::Error);
    in.baseWidth = rnd(width);
    in.direction = d;
    in.negativeEccentricityReaction = condition.negativeEccentricityReaction;
    in.negativeEccentricitySpread = condition.negativeEccentricitySpread;
    in.backSpreadAngleMode = condition.backSpreadAngleMode;
    int position = 0;
    const ReactionStatus st = bottomReactionFormula(in, out, position);
    // Written only when the resultant is outside the base, so a later case inside it does not
    // erase the code of an earlier one.
    if (position != 0) EccentricPosition = position;
    if (st == ReactionStatus::NoVerticalForce || st == ReactionStatus::NoEdgeDistance)
        fatalError("底面反力の計算で鉛直力または合力位置が 0 です(" + caseName(caseIdx) +
                       ")。\nデータを確認して下さい。処理を中止します。",
                   "error", platform::Icon::Error);
    // Not a stop: the shared flag records it, and −1 tells the caller that the filled record holds
    // a negative pressure.
    if (st == ReactionStatus::Negative) {
        NegativeReactionFound = 1;
        return -1;
    }
    return 0;
}

int computeBottomReactions() {
    resetBearingRecords();
    const int n = usedCheckPoints();
    if (n <= 0) return 0;
    for (int i = 0; i < kCaseCount; ++i) {
        if (!caseActive(i)) continue;
        BearingResult& br = bearingCase(i);
        // A case with a negative reaction keeps its reaction record but skips the capacity check,
        // so its sections stay empty.
        if (computeBottomReaction(i, n - 1, 0, br.reaction) == 0) checkBearingCapacity(i, n - 1, br);
    }
    return 0;
}

int computeLoadedWidths() {
    const int n = usedCheckPoints();
    if (n <= 0) return 0;
    for (int i = 0; i < kCaseCount; ++i) {
        if (!caseActive(i)) continue;
        EccentricLoadCase& c = stabilityCase(i).eccentricLoad;
        // The return value is not needed: a negative reaction still gets its load and width, and a
        // zero V or edge distance has stopped the run before the divisions below.
        computeBottomReaction(i, n - 1, 0, c.reaction);
        const BottomReaction& r = c.reaction;
        c.edgeDistance = r.loadHalfWidth;
        c.horizontalLessPassive = r.horizontalForce - r.passiveForce;
        // Kept as the ratio of horizontal to vertical force, not as an angle like inclinationDeg.
        c.inclination = roundToUnit(c.horizontalLessPassive / r.verticalForce, 0.001, 1);
        c.load = rnd((r.edgePressure1 + r.edgePressure2) * r.reactionWidth / (4 * c.edgeDistance));
        c.loadWidth = rnd(2 * c.edgeDistance);
    }
    return 0;
}

}  // namespace engine
