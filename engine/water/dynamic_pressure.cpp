/*
 * Computes the Westergaard dynamic water pressure on both faces of the wall, with its forces and
 * moments at the check points, for the active tide levels and seismic variants.
 * computeDynamicWaterPressure clears the shared table, sets the coefficient of each variant and
 * has computeDynamicPressureRecord fill one or two direction records. The status stored beside the
 * records says which are filled, and dynamicPressureFor uses it to pick one. The global
 * conditions, check points and wall levels are read directly, so they must be set before the
 * computation runs.
 */
#include "engine/water/dynamic_pressure.h"

#include <cmath>
#include <string>

#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "engine/water/dynamic_pressure_formulas.h"
#include "platform/numtext.h"

namespace engine {

// Indexed by tide. A record counts only when the status of its variant says it was filled;
// dynamicPressureFor hands out pointers into this table, and a reset overwrites what they point
// to.
std::array<DynamicPressureTideSet, kTideCount> dynamicPressureTable;

namespace {

constexpr double kLevelTolerance = 0.0001;   // m

// Results are brought to the 0.001 unit before they are used further, so a moment is the product
// of the rounded force and the lever.
double rnd(double v) { return roundToUnit(v, 0.001, 0); }

// The rotation level of a check point for a direction.
double rotationLevel(const CheckPointRecord& cp, int direction) {
    return direction == 0 ? cp.checkLevel : cp.negativePressureLevel;
}

// Direction enters a record only through the rotation level. When the two levels agree at every
// check point, one record therefore serves both directions; with no check points the answer is
// also true.
bool rotationLevelsEqual() {
    for (int i = 0; i < checkPointCount; ++i) {
        const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(i)];
        if (std::fabs(cp.checkLevel - cp.negativePressureLevel) > kLevelTolerance) return false;
    }
    return true;
}

// Sets the ground level from which each face's water depth is measured. Modes 0 and 1 give both
// faces one level; otherwise the entered front and back levels count as different (depthKind 2)
// only from 0.0001 m apart, and below that the front level serves both.
void setGroundLevels(DynamicPressureResult& r, int tide) {
    switch (condition.dynamicPressureBaseMode) {
    case 0:
        r.groundLevel[0] = r.groundLevel[1] = waveConditions.perTide[static_cast<std::size_t>(tide)].groundLevelAtH;
        r.depthKind = 1;
        break;
    case 1:
        r.groundLevel[0] = r.groundLevel[1] = WallBottomLevel;
        r.depthKind = 1;
        break;
    default:
        if (std::fabs(condition.dynamicPressureBaseFront - condition.dynamicPressureBaseBack) >= kLevelTolerance) {
            r.groundLevel[0] = condition.dynamicPressureBaseFront;
            r.groundLevel[1] = condition.dynamicPressureBaseBack;
            r.depthKind = 2;
        } else {
            r.groundLevel[0] = r.groundLevel[1] = condition.dynamicPressureBaseFront;
            r.depthKind = 1;
        }
        break;
    }
}

// The part above a submerged crest takes the root of H y0: a face whose water depth is
// negative (its ground above the still water level) cannot be deducted from.
void stopOnNegativeDepth(const DynamicPressureResult& r, int face) {
    const std::string name = TideLabel[static_cast<std::size_t>(r.tideIndex)];
    fatalError("動水圧の算定で、天端高が潮位より低く、" + std::string(face == 0 ? "港外側" : "港内側") +
               "の水深Hが負となるため、天端より上の動水圧を控除できません。\n"
               "潮位 " + name + " " + platform::formatFixed(r.tideLevel, 3) + "m  水深H=" +
               platform::formatFixed(r.depth[face], 3) + "m\nデータを確認して下さい。");
}

}  // namespace

void clearDynamicPressureRecord(DynamicPressureResult& record) { record = DynamicPressureResult{}; }

// The coefficients are not cleared here, so they count only for a tide whose status is
// kDynamicTideComputed.
int resetDynamicWaterPressure() {
    for (DynamicPressureTideSet& set : dynamicPressureTable) {
        set.tideStatus = kDynamicTideNotChecked;
        for (int v = 0; v < kSeismicVariants; ++v) {
            set.status[v] = kDynamicNone;
            for (auto& record : set.records[v]) clearDynamicPressureRecord(record);
        }
    }
    return 0;
}

// The caller must have set r.khd and should pass a cleared record, since the deduction fields are
// written only for a submerged crest. The tide index is used unchecked.
int computeDynamicPressureRecord(DynamicPressureResult& r, int direction, int tide) {
    const double w0 = condition.seawaterUnitWeight;
    const double L = condition.tideLevels[tide];
    r.tideLevel = L;
    r.tideIndex = tide;
    r.crestLevel = WorkingPressureTopLevel;
    // A crest within 0.0001 m of the tide counts as not submerged: crest 2.0 with tide 2.5 gives
    // 1, crest 1.99995 with tide 2.0 gives 0.
    r.crestSubmerged = (std::fabs(r.crestLevel - L) >= kLevelTolerance && r.crestLevel <= L) ? 1 : 0;

    setGroundLevels(r, tide);
    for (int k = 0; k < kFaces; ++k) {
        r.depth[k] = L - r.groundLevel[k];
        r.depthPositive[k] = r.depth[k] >= kLevelTolerance ? 1 : 0;
    }

    // The pressure is worked out from the still water down, so the part above a submerged crest
    // meets no wall. Its share over the depth y0 is found here and taken off the totals below;
    // crest 2.0 and tide 2.5 give y0 = 0.5.
    if (r.crestSubmerged == 1) {
        for (int k = 0; k < kFaces; ++k) {
            if (r.depth[k] <= -kLevelTolerance) stopOnNegativeDepth(r, k);
            const double depth = r.depth[k] < 0 ? 0.0 : r.depth[k];   // within the level tolerance of 0
            const double y0 = L - r.crestLevel;
            r.deductionDepth[k] = y0;
            r.deductionPressure[k] = rnd(westergaardPressure(r.khd, w0, depth, y0));
            r.deductionForce[k] = rnd(westergaardForce(r.khd, w0, depth, y0));
            r.deductionArm[k] = rnd(westergaardArm(y0));
            // Arms are measured downward from the still water level, so subtracting one gives the
            // level where the force acts.
            r.deductionActionLevel[k] = L - r.deductionArm[k];
        }
    }

    const bool reduce = condition.pressureReductionMode == 1;
    r.points.assign(static_cast<std::size_t>(checkPointCount), DynamicPressurePoint{});
    for (int i = 0; i < checkPointCount; ++i) {
        const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(i)];
        DynamicPressurePoint& pt = r.points[static_cast<std::size_t>(i)];
        const double yr = rotationLevel(cp, direction);
        for (int k = 0; k < kFaces; ++k) {
            // The loaded depth runs from the still water to the toe of the check point but not
            // below the ground. With tide 1, toe -9 and water depth 8, y is cut from 10 to 8 and
            // the lower end lies at -7.
            double y = L - (k == 0 ? cp.frontToeY : cp.backToeY);
            if (r.depth[k] < y) y = r.depth[k];
            pt.loadedDepth[k] = y;
            pt.lowerEndLevel[k] = L - y;

            double p = 0, force = 0, arm = 0;
            // y is zero or negative when the toe or the ground is at or above the water. Pressure,
            // force and arm then stay 0, which also keeps a negative depth away from the root.
            if (y > kLevelTolerance) {
                p = westergaardPressure(r.khd, w0, r.depth[k], y);
                WestergaardResultant res{westergaardForce(r.khd, w0, r.depth[k], y), westergaardArm(y)};
                if (reduce) {
                    const BandReductionInput band{r.khd, w0, r.depth[k], L, pt.lowerEndLevel[k],
                                                  condition.pressureReductionRate,
                                                  condition.pressureReductionTop,
                                                  condition.pressureReductionBottom};
                    // Only the force and its arm are reduced; the pressure p at the lower end
                    // keeps its full value.
                    res = reduceWestergaardResultant(band, res);
                }
                p = rnd(p);
                force = rnd(res.force);
                arm = rnd(res.arm);
            }
            pt.pressure[k] = p;
            pt.force[k] = force;
            pt.arm[k] = arm;
            pt.actionLevel[k] = L - arm;
            // Positive when the force acts above the rotation level: tide 2, arm 6 and rotation
            // level -10 give an action level of -4 and a lever of 6.
            pt.lever[k] = pt.actionLevel[k] - yr;
            pt.moment[k] = rnd(force * pt.lever[k]);
            pt.deductionLever[k] = r.deductionActionLevel[k] - yr;
            pt.deductionMoment[k] = rnd(r.deductionForce[k] * pt.deductionLever[k]);
        }
        // The forces of the two faces add up instead of cancelling, each less its part above the
        // crest.
        pt.totalForce = (pt.force[0] - r.deductionForce[0]) + (pt.force[1] - r.deductionForce[1]);
        pt.totalMoment = (pt.moment[0] - pt.deductionMoment[0]) + (pt.moment[1] - pt.deductionMoment[1]);
    }
    return 0;
}

int computeDynamicWaterPressure() {
    resetDynamicWaterPressure();
    const bool sameRotationLevels = rotationLevelsEqual();
    const auto& factors = condition.h19Factors[kDynamicPressureFactorRow];

    for (int t = 0; t < kTideCount; ++t) {
        // A tide skipped here keeps the kDynamicTideNotChecked status from the reset.
        if (ActiveActions.byTide[1][static_cast<std::size_t>(t)] != 1) continue;
        DynamicPressureTideSet& set = dynamicPressureTable[static_cast<std::size_t>(t)];
        const double L = condition.tideLevels[t];
        // A tide less than 0.0001 m above the wall bottom is treated like one below it, and its
        // variants keep kDynamicNone.
        if (std::fabs(L - WallBottomLevel) < kLevelTolerance || L < WallBottomLevel) {
            set.tideStatus = kDynamicTideBelowWall;
            continue;
        }
        set.tideStatus = kDynamicTideComputed;

        const bool out = condition.activeCases[t][2] == 1;
        const bool in = condition.activeCases[t][3] == 1;
        for (int v = 0; v < kSeismicVariants; ++v) {
            DynamicPressureCoefficient& c = set.coefficient[v];
            c.kh = condition.designSeismicCoefficient;
            c.gamma = factors[kSeismicVariantColumn[v]];
            // The product is rounded before use: 0.11 x 1.21 = 0.1331 goes into the formulas as
            // 0.133.
            c.khd = rnd(c.kh * c.gamma);
            auto& rec = set.records[v];
            // Record 0 belongs to the outside direction and record 1 to the inside one, except
            // here, where record 0 stands for both. With neither direction active, the coefficient
            // is set but the status stays kDynamicNone.
            if (out && in && sameRotationLevels) {
                rec[0].khd = c.khd;
                computeDynamicPressureRecord(rec[0], 0, t);
                set.status[v] = kDynamicOneForBoth;
            } else if (out && in) {
                rec[0].khd = c.khd;
                rec[1].khd = c.khd;
                computeDynamicPressureRecord(rec[0], 0, t);
                computeDynamicPressureRecord(rec[1], 1, t);
                set.status[v] = kDynamicBothSeparate;
            } else if (out) {
                rec[0].khd = c.khd;
                computeDynamicPressureRecord(rec[0], 0, t);
                set.status[v] = kDynamicOutsideOnly;
            } else if (in) {
                rec[1].khd = c.khd;
                computeDynamicPressureRecord(rec[1], 1, t);
                set.status[v] = kDynamicInsideOnly;
            }
        }
        // Variant 0 is the reference, so the comparison waits until the factors of all variants
        // are set.
        for (int v = 1; v < kSeismicVariants; ++v)
            set.coefficient[v].differsFromCharacteristic =
                std::fabs(set.coefficient[v].gamma - set.coefficient[0].gamma) >= 0.0001 ? 1 : 0;
    }
    return 0;
}

// Returns null for a tide or variant out of range and for a variant without a record, so callers
// must test the result. The direction matters only when both records were computed separately;
// there 1 selects the inside record and any other value the outside one.
const DynamicPressureResult* dynamicPressureFor(int tide, int variant, int direction) {
    if (tide < 0 || tide >= kTideCount || variant < 0 || variant >= kSeismicVariants) return nullptr;
    const DynamicPressureTideSet& set = dynamicPressureTable[static_cast<std::size_t>(tide)];
    switch (set.status[variant]) {
    case kDynamicOutsideOnly:
    case kDynamicOneForBoth:
        return &set.records[variant][0];
    case kDynamicInsideOnly:
        return &set.records[variant][1];
    case kDynamicBothSeparate:
        return &set.records[variant][direction == 1 ? 1 : 0];
    default:
        return nullptr;
    }
}

}  // namespace engine
