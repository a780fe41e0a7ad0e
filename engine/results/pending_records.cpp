/*
 * Hands the result writers flat copies of the back-fill, fill-pressure and berm records. The two
 * flag functions answer for a whole case, and the caller reads them first to decide whether the
 * rows per check point are wanted. The record functions then copy field by field into a cleared
 * struct returned by value, so a writer cannot alter the engine's tables through it. A case number
 * out of range gives 0 or a cleared struct instead of reaching a table.
 */
#include "engine/results/pending_records.h"

#include <cstddef>

#include "engine/core/condition_data.h"
#include "engine/earth/fill_pressure.h"
#include "engine/stability/backfill_records.h"
#include "engine/stability/berm.h"

namespace engine {

namespace {

bool validCase(int caseIndex) { return caseIndex >= 0 && caseIndex < kCaseCount; }

}  // namespace

int resultBackFillCaseFlag(int caseIndex) {
    return validCase(caseIndex) ? backFillCases[static_cast<std::size_t>(caseIndex)].caseFlag : 0;
}

ResultBackFill resultBackFill(int caseIndex, int checkPoint) {
    // Only the lower end of checkPoint is tested here; callers keep it below usedCheckPoints(), as
    // the loops in result_files.cpp do.
    if (!validCase(caseIndex) || checkPoint < 0) return {};
    const BackFillResult& b = backFillResult(caseIndex, checkPoint);
    // r starts cleared, so a field added to the struct but not copied below would print as 0.
    ResultBackFill r;
    r.resultKind = b.resultKind;
    r.slidingSafetyFactor = b.slidingSafetyFactor;
    r.requiredSlidingFactor = b.requiredSlidingFactor;
    r.slidingVerdictBF = b.slidingVerdictBF;
    r.capacityRatio = b.capacityRatio;
    r.requiredRatio = b.requiredRatio;
    r.capacityVerdict = b.capacityVerdict;
    r.overturningSafetyFactor = b.overturningSafetyFactor;
    r.requiredOverturningFactor = b.requiredOverturningFactor;
    r.overturningVerdictBF = b.overturningVerdictBF;
    r.overturningRatioReserved = b.overturningRatioReserved;
    r.requiredOverturningReserved = b.requiredOverturningReserved;
    r.overturningVerdictReserved = b.overturningVerdictReserved;
    r.h30Ratio = b.h30Ratio;
    r.h30Verdict = b.h30Verdict;
    r.resistance = b.resistance;
    r.resistanceMoment = b.resistanceMoment;
    r.verticalComponentUsed = b.verticalComponentUsed;
    r.verticalComponent = b.verticalComponent;
    r.verticalMoment = b.verticalMoment;
    r.designResistance = b.designResistance;
    r.sumVerticalFactored = b.sumVerticalFactored;
    r.action = b.action;
    r.designFriction = b.designFriction;
    r.h30Resistance = b.h30Resistance;
    r.h30FrictionForce = b.h30FrictionForce;
    r.h30ResistanceFactor = b.h30ResistanceFactor;
    r.h30LoadFactor = b.h30LoadFactor;
    r.h30AdjustmentFactor = b.h30AdjustmentFactor;
    return r;
}

int resultFillCaseComputed(int caseIndex) {
    return validCase(caseIndex) ? fillPressureCases[static_cast<std::size_t>(caseIndex)].caseComputed : 0;
}

ResultFillPoint resultFillPoint(int caseIndex, int checkPoint) {
    if (!validCase(caseIndex) || checkPoint < 0) return {};
    const FillPressurePoint& f = fillPressurePoint(caseIndex, checkPoint);
    ResultFillPoint r;
    r.pointComputed = f.pointComputed;
    r.pullOutSafetyFactor = f.pullOutSafetyFactor;
    r.requiredPullOutSafety = f.requiredPullOutSafety;
    r.pullOutVerdict = f.pullOutVerdict;
    r.h19Ratio = f.h19Ratio;
    r.h19Verdict = f.h19Verdict;
    r.h30Ratio = f.h30Ratio;
    r.h30Verdict = f.h30Verdict;
    r.sumFrictionMoment = f.sumFrictionMoment;
    r.designFrictionMoment = f.designFrictionMoment;
    r.h19DesignAction = f.h19DesignAction;
    // The result arrays hold three slots, so the copy stops at the smaller of three and
    // kMethodSlots; slots not reached keep 0.
    for (int m = 0; m < kMethodSlots && m < 3; ++m) {
        r.netVerticalMoment[m] = f.netVerticalMoment[m];
        r.horizontalMoment[m] = f.horizontalMoment[m];
    }
    r.h30ResistFactor = f.h30ResistFactor;
    r.h30LoadFactor = f.h30LoadFactor;
    r.h30AdjustFactor = f.h30AdjustFactor;
    return r;
}

ResultBerm resultBerm(int caseIndex) {
    if (!validCase(caseIndex)) return {};
    const BermCase& b = bermCase(caseIndex);
    ResultBerm r;
    // Some names change here: share2 becomes ph2 and bermFriction becomes pv. The eccentric-load
    // writer takes the berm values only when bermSwitch is 1.
    r.bermSwitch = b.bermApplied;
    r.load = b.load;
    r.horizontal = b.h;
    r.loadWidth = b.loadWidth;
    r.ph2 = b.share2;
    r.lever = b.leverArm;
    r.pv = b.bermFriction;
    return r;
}

}  // namespace engine
