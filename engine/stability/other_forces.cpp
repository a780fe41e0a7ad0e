/*
 * Turns the input force rows of the load cases into summed lists per check point and keeps them in
 * the shared table otherForceResults. computeOtherForces empties that table, then fills the active
 * cases through computeCaseOtherForces, which reads the engine's global rows and check points and
 * hands them to collectOtherForces. There the vertical and horizontal rules decide whether a row
 * gives an entry at a point, and completeEntry and OtherForceList::add finish and sum it. Input
 * data must be in place before the step runs; readers fetch results through otherForcesAt.
 */
#include "engine/stability/other_forces.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/engine_data.h"
#include "engine/core/rounding.h"
#include "platform/cp932.h"

namespace engine {

std::array<OtherForceResult, kCaseCount> otherForceResults;

namespace {

// Magnitudes must exceed this strictly, so a force of exactly 0.0001 counts as none.
constexpr double kZero = 0.0001;

double rnd(double v) { return roundToUnit(v, 0.001, 0); }

// Name, moment and the five factor columns of an entry whose force and arm are set.
void completeEntry(OtherForceEntry& e, const OtherForceRow& row, double enteredMoment) {
    e.name = platform::cutToCp932Width(row.forceName, kOtherForceNameWidth);
    if (row.momentMode == 1) {
        e.moment = enteredMoment;
        e.momentGiven = 1;
    } else {
        // Uses the arm already rounded: 40 x 13.667 = 546.68, where the raw arm 13.6667 would give
        // 546.668.
        e.moment = rnd(e.force * e.arm);
        e.momentGiven = 0;
    }
    for (int k = 0; k < kFactorColumnCount; ++k) {
        e.factor[k] = row.forceFactors[k];
        e.designForce[k] = rnd(e.force * e.factor[k]);
        // Starts from the rounded moment: 3.3333 x 2 becomes 6.667, and 6.667 x 1.1 gives 7.334;
        // unrounded it would end at 7.333.
        e.designMoment[k] = rnd(e.moment * e.factor[k]);
    }
}

}  // namespace

void OtherForceList::add(const OtherForceEntry& entry) {
    entries.push_back(entry);
    for (int k = 0; k < kFactorColumnCount; ++k) {
        sumForce[k] += entry.designForce[k];
        sumMoment[k] += entry.designMoment[k];
    }
}

std::optional<OtherForceEntry> verticalOtherForce(const OtherForceRow& row, int direction, double xr) {
    const bool given = row.momentMode == 1;
    // An entered moment alone is enough to keep a row whose force is zero. The negated form also
    // drops a NaN force, since comparisons with NaN are false.
    if (!(std::fabs(row.verticalForce) > kZero || (given && std::fabs(row.verticalMoment) > kZero)))
        return std::nullopt;
    OtherForceEntry e;
    e.force = row.verticalForce;
    // The two directions mirror the sign: xr 17 and X 9 give 8 for direction 0, xr 1 and X 12 give
    // 11 for direction 1. A negative arm is kept and turns the sign of the moment.
    e.arm = rnd(direction == 0 ? xr - row.forceX : row.forceX - xr);
    completeEntry(e, row, row.verticalMoment);
    return e;
}

std::optional<HorizontalOtherForce> horizontalOtherForce(const OtherForceRow& row, double yr) {
    const bool given = row.momentMode == 1;
    if (!(std::fabs(row.horizontalForce) > kZero || (given && std::fabs(row.horizontalMoment) > kZero)))
        return std::nullopt;
    const double d = row.forceY - yr;
    // A force acting below the rotation level turns nothing about it unless its moment is given.
    if (d <= -kZero && !given) return std::nullopt;
    HorizontalOtherForce h;
    h.kind = row.passiveMode == 1 ? HorizontalKind::Passive : HorizontalKind::Horizontal;
    // Just the force loses its sign here; an entered moment is passed on with the sign it has.
    h.entry.force = row.passiveMode == 1 ? std::fabs(row.horizontalForce) : row.horizontalForce;
    h.entry.arm = rnd(d);
    completeEntry(h.entry, row, row.horizontalMoment);
    return h;
}

std::vector<OtherForceCheckPoint> collectOtherForces(std::span<const OtherForceRow> rows,
                                                     std::span<const CheckPointRecord> points,
                                                     int direction) {
    // Sized up front so that index i stays the check point's index even where no row acts.
    std::vector<OtherForceCheckPoint> result(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CheckPointRecord& cp = points[i];
        const double xr = direction == 0 ? cp.checkX : cp.negativePressureX;
        const double yr = direction == 0 ? cp.checkLevel : cp.negativePressureLevel;
        OtherForceCheckPoint& out = result[i];
        for (const OtherForceRow& row : rows) {
            if (row.checkPointFlags[i] == 0) continue;
            // One row may give both a vertical and a horizontal entry, so the two rules are tried
            // independently.
            if (auto v = verticalOtherForce(row, direction, xr)) out.vertical.add(*v);
            if (auto h = horizontalOtherForce(row, yr))
                (h->kind == HorizontalKind::Passive ? out.passive : out.horizontal).add(h->entry);
        }
    }
    return result;
}

void resetOtherForceCheckPoint(OtherForceCheckPoint& record) { record = OtherForceCheckPoint{}; }

int resetOtherForces() {
    // Frees the point records too, so references obtained earlier from otherForcesAt into them
    // must not be used afterwards.
    for (OtherForceResult& r : otherForceResults) r = OtherForceResult{};
    return 0;
}

int computeCaseOtherForces(int caseIndex, int direction, std::vector<OtherForceCheckPoint>& records) {
    const auto c = static_cast<std::size_t>(caseIndex);
    // A negative count cast to size_t would become a huge span length, hence the clamp before the
    // cast.
    const int rowCount = std::clamp(otherForces.rowCount[c], 0, kOtherForceRows);
    const int pointCount = std::clamp(checkPointCount, 0, kCheckPoints);
    records = collectOtherForces(std::span<const OtherForceRow>(std::as_const(otherForces).rows[c].data(), static_cast<std::size_t>(rowCount)),
                                 std::span<const CheckPointRecord>(checkPoints.data(), static_cast<std::size_t>(pointCount)),
                                 direction);
    return 0;
}

int computeOtherForces() {
    // The flags below are only ever raised, and skipped cases are not touched, so old results
    // would survive without this.
    resetOtherForces();
    for (int t = 0; t < kTideCount; ++t) {
        if (condition.tideInUse[t] != 1) continue;
        for (int a = 0; a < kActionCount; ++a) {
            for (int d = 0; d < kDirectionCount; ++d) {
                if (condition.activeCases[t][a * 2 + d] != 1) continue;
                OtherForceResult& r = otherForceResults[static_cast<std::size_t>(caseIndex(t, a, d))];
                computeCaseOtherForces(caseIndex(t, a, d), d, r.points);
                for (const OtherForceCheckPoint& p : r.points) {
                    if (p.vertical.count() > 0) r.hasVertical = 1;
                    if (p.horizontal.count() > 0) r.hasHorizontal = 1;
                    if (p.passive.count() > 0) r.hasPassive = 1;
                }
                r.hasAny = (r.hasVertical || r.hasHorizontal || r.hasPassive) ? 1 : 0;
            }
        }
    }
    return 0;
}

const OtherForceCheckPoint& otherForcesAt(int caseIndex, int checkPoint) {
    // Static, so the returned reference stays valid after the call.
    static const OtherForceCheckPoint empty;
    if (caseIndex < 0 || caseIndex >= kCaseCount || checkPoint < 0) return empty;
    const auto& points = otherForceResults[static_cast<std::size_t>(caseIndex)].points;
    if (static_cast<std::size_t>(checkPoint) >= points.size()) return empty;
    return points[static_cast<std::size_t>(checkPoint)];
}

}  // namespace engine
