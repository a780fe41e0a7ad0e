/*
 * Reduces the forces at the wall bottom to a uniform load over a loaded width, with the design
 * values for the Bishop method. computeEccentricLoadReaction gathers the input for each active
 * case from the lowest used check point and passes it to eccentricLoad2007, which does the
 * arithmetic and fills the case's record. The force records must therefore be complete before the
 * step runs.
 */
#include "engine/stability/eccentric_load.h"

#include <cmath>

#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/bottom_reaction.h"

namespace engine {

bool eccentricLoad2007(const EccentricLoadInput& in, EccentricLoad2007& e, int& position) {
    e = EccentricLoad2007{};
    position = 0;
    // The anchor's horizontal parts change sign with the direction; its vertical parts do not.
    const double s = in.direction == 0 ? 1.0 : -1.0;
    e.momentV = in.mv + in.anchorVMoment;
    e.momentH = in.mh + s * in.anchorHMoment;
    e.meanV = in.v + in.anchorV;
    e.meanH = in.h + s * in.anchorH;
    e.passive = in.r;
    e.passiveMoment = in.mr;
    e.hasPassiveResistance = (std::fabs(in.r) > 0.0001 || std::fabs(in.mr) > 0.0001) ? 1 : 0;
    e.baseWidth = in.baseWidth;
    e.loadFactor = in.bishopFactor;
    // A false return leaves the record partly filled, so its later fields must not be used.
    if (std::fabs(e.meanV) < 0.0001) return false;
    // Rounded down, unlike the other values: 0.09996 becomes 0.099 and stays below a limit of 0.1.
    e.inclination = roundToUnit((e.meanH - e.passive) / e.meanV, 0.001, 1);
    e.twiceDistance = roundToUnit(2 * (e.momentV - e.momentH + e.passiveMoment) / e.meanV, 0.001, 0);
    e.distance = roundToUnit((e.momentV - e.momentH + e.passiveMoment) / e.meanV, 0.001, 0);
    if (e.distance > in.baseWidth) position = 1;
    else if (e.distance < 0.0001) position = 2;
    // The comparison is strict, so a resultant exactly at mid-base (x = 6, B = 12) takes the other
    // branch.
    if (in.baseWidth / 2 > e.distance) {
        // 2b' is 2x as rounded, not twice the rounded x.
        e.loadedWidth = e.twiceDistance;
        e.widthRule = 0;
    } else {
        e.rearDistance = in.baseWidth - e.distance;
        if (in.reverseEccentricity == 1) {
            e.loadedWidth = 2 * e.rearDistance;
            e.widthRule = 1;
        } else {
            e.loadedWidth = in.baseWidth;
            e.widthRule = 2;
        }
    }
    // Reached for example with x = B and the reverse switch on, where the rear distance is 0.
    if (std::fabs(e.loadedWidth) < 0.0001) return false;
    e.load = roundToUnit(e.meanV / e.loadedWidth, 0.001, 0);
    e.designLoad = roundToUnit(e.loadFactor * e.load, 0.001, 0);
    e.waveH = in.waveH;
    e.inertiaH = in.inertiaH;
    e.dynamicPressure = in.dynamicPressure;
    e.otherH = in.otherH;
    e.passiveDesign = in.passiveDesign;
    e.designHorizontal = in.waveH + in.inertiaH + in.dynamicPressure + in.otherH - in.passiveDesign;
    return true;
}

int computeEccentricLoadReaction() {
    const int n = usedCheckPoints();
    if (n <= 0) return 0;
    // The last used check point stands for the wall bottom.
    const int j = n - 1;
    for (int i = 0; i < kCaseCount; ++i) {
        if (!caseActive(i)) continue;
        const int a = (i % 6) / 2, d = i % 2;
        StabilityForces& rec = stabilityCase(i);
        const CheckPointForces& f = rec.checkPoints[static_cast<std::size_t>(j)];
        EccentricLoadInput in;
        in.v = f.sumV[kMean];
        in.h = f.sumH[kMean];
        in.mv = f.sumVMoment[kMean];
        in.mh = f.sumHMoment[kMean];
        in.r = f.passiveResistance[kMean];
        in.mr = f.passiveResistanceMoment[kMean];
        in.anchorV = f.anchorV[kMean];
        in.anchorH = f.anchorH[kMean];
        in.anchorVMoment = f.anchorVMoment[kMean];
        in.anchorHMoment = f.anchorHMoment[kMean];
        in.direction = d;
        in.baseWidth = condition.reactionWidthMode == 1 ? condition.reactionWidth : wallBaseWidthAtLevel(j, d);
        if (in.baseWidth < 0.0001) fatalError("底面幅が計算できません。処理を中止します。", "error", platform::Icon::Error);
        in.reverseEccentricity = condition.negativeEccentricityReaction;
        in.bishopFactor = condition.bishopFactors[0][a];
        // The resultant above comes from the mean column, but the parts of Hd come from the
        // bearing column.
        in.waveH = f.waveH[kBearing];
        in.inertiaH = f.inertiaH[kBearing];
        in.dynamicPressure = f.dynamicPressure[kBearing];
        in.otherH = f.otherH[kBearing];
        in.passiveDesign = f.passiveResistance[kBearing];
        int position = 0;
        if (!eccentricLoad2007(in, rec.eccentric2007, position))
            fatalError("偏心傾斜荷重の計算で鉛直力または載荷幅が 0 です(" + caseName(i) +
                           ")。\nデータを確認して下さい。処理を中止します。",
                       "error", platform::Icon::Error);
        // Cases with position 0 leave the global as it is, so an earlier finding survives; a later
        // nonzero one overwrites it.
        if (position != 0) EccentricPosition = position;
    }
    return 0;
}

}  // namespace engine
