/*
 * Picks the sliding and overturning results of one check point out of the stability record of a
 * case. The calculation method decides the source: method 2 reads the h30 entries, the others read
 * the safety entries at the column for that check. A separate function builds the label of the
 * point.
 */
#include "engine/trials/trial_records.h"

#include "engine/core/engine_data.h"
#include "engine/core/run_values.h"
#include "engine/stability/stability_records.h"

namespace engine {

int slidingColumn(int calculationMethod) { return calculationMethod == 1 ? kSliding : kCharacteristic; }
int overturningColumn(int calculationMethod) { return calculationMethod == 1 ? kOverturning : kCharacteristic; }

TrialCheckPointResult trialCheckPointResult(int caseIndex, int checkPoint, int calculationMethod) {
    const StabilityForces& rec = stabilityCase(caseIndex);
    const auto j = static_cast<std::size_t>(checkPoint);
    TrialCheckPointResult r;
    if (calculationMethod == 2) {
        // A point beyond the records gives value 0 and verdict 0 for both checks, not an error.
        if (j >= rec.h30.size()) return r;
        r.sliding = {rec.h30[j].ratioS, rec.h30[j].verdictS};
        r.overturning = {rec.h30[j].ratioO, rec.h30[j].verdictO};
        return r;
    }
    if (j >= rec.safety.size()) return r;
    const auto s = static_cast<std::size_t>(slidingColumn(calculationMethod));
    const auto o = static_cast<std::size_t>(overturningColumn(calculationMethod));
    r.sliding = {rec.safety[j].slidingFactor[s], rec.safety[j].slidingVerdict[s]};
    r.overturning = {rec.safety[j].overturningFactor[o], rec.safety[j].overturningVerdict[o]};
    return r;
}

std::string trialCheckPointLabel(int checkPoint) {
    if (condition.checkPointNotation != 0) return CheckPointLabelPrefix + std::to_string(checkPoint + 1);
    // Index 0 gives "a点", index 1 "b点".
    return std::string(1, static_cast<char>('a' + checkPoint)) + "点";
}

}  // namespace engine
