/*
 * Gathers the texts and values that sum up one stability case from the global condition data and
 * the stored stability records. The method number picks the source: 1 takes forces from the
 * sliding column and moments from the overturning column, while other numbers take the
 * characteristic column. summarySums flattens this into one record, so that a page can print it
 * without knowing which column or record a value came from.
 */
#include "engine/results/summary_common.h"

#include <cmath>

#include "engine/core/engine_data.h"
#include "engine/core/run_values.h"
#include "platform/cp932.h"

namespace engine {

// The method is read from condition.calculationMethod, not passed in, and a value outside 0 to 2
// counts as 0.
std::string summaryCaseTitle(int action, int direction) {
    const int m = condition.calculationMethod >= 0 && condition.calculationMethod <= 2 ? condition.calculationMethod : 0;
    const auto& titles = condition.caseTitles[static_cast<std::size_t>(action)];
    return titles[static_cast<std::size_t>(m)] + "－" + titles[direction == 0 ? 6u : 7u];
}

int summaryForceColumn(int method) { return method == 1 ? kSliding : kCharacteristic; }
int summaryMomentColumn(int method) { return method == 1 ? kOverturning : kCharacteristic; }

int summaryTideWidth() {
    int width = 8;
    for (int t = 0; t < kTideCount; ++t)
        if (condition.tideInUse[t] == 1) width = std::max(8, platform::cp932Width(TideLabel[static_cast<std::size_t>(t)]));
    return width;
}

SummarySums summarySums(int method, int caseIndex, int checkPoint) {
    SummarySums s;
    const StabilityForces& rec = stabilityCase(caseIndex);
    const auto j = static_cast<std::size_t>(checkPoint);
    // A check point without a record gets a default one, so a short vector is not read past its
    // end.
    const CheckPointForces f = j < rec.checkPoints.size() ? rec.checkPoints[j] : CheckPointForces{};
    const SafetyFactorResult r = j < rec.safety.size() ? rec.safety[j] : SafetyFactorResult{};
    const H30StabilityResult h = j < rec.h30.size() ? rec.h30[j] : H30StabilityResult{};
    // Six indices make up one tide, two for each action: case 8 gives action (8 % 6) / 2 = 1 and
    // direction 8 % 2 = 0.
    const int action = (caseIndex % 6) / 2, direction = caseIndex % 2;
    if (method == 1) {
        s.gammaA = action != 0 || std::fabs(r.structureFactor[kSliding] - 1.0) > 0.0001 ||
                   std::fabs(r.structureFactor[kOverturning] - 1.0) > 0.0001;
        s.sumV = f.sumV[kSliding];
        s.sumH = f.slidingAction[kSliding];
        s.sumMV = f.sumVMoment[kOverturning];
        s.sumMH = f.overturningAction[kOverturning];
        s.friction = r.frictionDesign[kSliding];
        s.passiveR = f.passiveResistance[kSliding];
        s.passiveRm = f.passiveResistanceMoment[kOverturning];
        s.sliding = r.slidingFactor[kSliding];
        s.overturning = r.overturningFactor[kOverturning];
    } else {
        // The anchor force joins the sums: horizontal parts with the direction's sign.
        const bool anchor = f.anchorOn[kCharacteristic] == 1;
        // With sumH 1630.474 and anchorH 50, direction 0 gives 1680.474 and direction 1 gives
        // 1580.474.
        const double sign = direction == 0 ? 1.0 : -1.0;
        s.sumV = f.sumV[0] + (anchor ? f.anchorV[0] : 0.0);
        s.sumMV = f.sumVMoment[0] + (anchor ? f.anchorVMoment[0] : 0.0);
        s.sumH = f.sumH[0] + (anchor ? sign * f.anchorH[0] : 0.0);
        s.sumMH = f.sumHMoment[0] + (anchor ? sign * f.anchorHMoment[0] : 0.0);
        s.friction = method == 0 ? r.frictionDesign[0] : h.friction;
        s.passiveR = f.passiveResistance[0];
        s.passiveRm = f.passiveResistanceMoment[0];
        s.sliding = method == 0 ? r.slidingFactor[0] : h.ratioS;
        s.overturning = method == 0 ? r.overturningFactor[0] : h.ratioO;
    }
    // One part above 0.0001 in size is enough to show both.
    s.passive = std::fabs(s.passiveR) > 0.0001 || std::fabs(s.passiveRm) > 0.0001;
    return s;
}

}  // namespace engine
