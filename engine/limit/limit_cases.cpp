/*
 * Gathers the wave, force and bottom-reaction results of the load cases into three record sets
 * that share one record type. resetLimitStateRecords empties and sizes the sets, then the two
 * collect functions fill records from a given index, reading pressure, stability and bearing
 * results that must already be computed. Wave cases pass through copyWaveData and
 * copyForcesAndReaction, calm cases through the latter alone. Wave collection leaves a set's count
 * as it is while calm collection adds to it, so a setLimitStateRecordCount call made after calm
 * collection overwrites that addition.
 */
#include "engine/limit/limit_cases.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine_data.h"
#include "engine/core/rounding.h"
#include "engine/core/steps.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/stability_records.h"
#include "engine/water/wave_results.h"

namespace engine {

LimitStateCaseSet stabilityCaseSet;
LimitStateCaseSet ultimateServiceabilityCaseSet;
LimitStateCaseSet fatigueCaseSet;
std::array<CarriedWaveHeights, 4> carriedWaveHeights{};

// Takes the largest of three needs: a floor of 48, eight records for each started group of four
// waves, and two records a wave plus one calm record. With 25 waves there are 7 groups, so 56
// beats 51; with 28 waves the groups still give 56 but the last term gives 57.
int fatigueSetCapacity(int fatigueWaves) {
    const int n = std::max(fatigueWaves, 0);
    const int groups = (n + 3) / 4;
    return std::max({48, 8 * groups, 2 * n + 1});
}

namespace {

int capacityOf(int set) {
    switch (set) {
    case kStabilitySet:
        return kStabilitySetCapacity;
    case kUltimateServiceabilitySet:
        return kUltimateServiceabilitySetCapacity;
    default:
        // Read at the time of the call, so a reset made before the fatigue wave count is known
        // sizes the set for the old count.
        return fatigueSetCapacity(limitStateWaves.fatigueWaveCount);
    }
}

// Grows the set when the index lies past its end and never shrinks it. Growth can move the
// records, so a reference from an earlier call must not be kept across the next one. The index
// must not be negative.
LimitStateCase& recordAt(int set, int index) {
    LimitStateCaseSet& s = limitStateSet(set);
    const auto need = static_cast<std::size_t>(std::max(capacityOf(set), index + 1));
    if (s.records.size() < need) s.records.resize(need);
    return s.records[static_cast<std::size_t>(index)];
}

double rnd3(double v) { return roundToUnit(v, 0.001, 0); }

// The forces at the last check point and the bottom reaction of load case c; the reaction
// cut to the caisson's range in the crest form (direction 0) or the trough form.
void copyForcesAndReaction(LimitStateCase& r, int c, int direction) {
    // The last check point in use stands for the caisson bottom here. With no check points the
    // record keeps its cleared values.
    const int n = usedCheckPoints();
    if (n <= 0) return;
    const StabilityForces& sf = stabilityCase(c);
    if (static_cast<int>(sf.checkPoints.size()) >= n) {
        const CheckPointForces& f = sf.checkPoints[static_cast<std::size_t>(n - 1)];
        r.waveForceH = f.waveH[kCharacteristic];
        r.waveMomentH = f.waveHMoment[kCharacteristic];
        r.waveForceV = f.waveV[kCharacteristic];
        r.waveMomentV = f.waveVMoment[kCharacteristic];
        r.upliftForce = f.uplift[kCharacteristic];
        r.upliftMoment = f.upliftMoment[kCharacteristic];
        r.wallWeight = f.weight[kCharacteristic];
        r.wallWeightMoment = f.weightMoment[kCharacteristic];
        r.buoyancy = f.buoyancy[kCharacteristic];
        r.buoyancyMoment = f.buoyancyMoment[kCharacteristic];
        r.otherForceV = f.otherV[kCharacteristic];
        r.otherForceVMoment = f.otherVMoment[kCharacteristic];
        r.otherForceH = f.otherH[kCharacteristic];
        r.otherForceHMoment = f.otherHMoment[kCharacteristic];
        r.totalVertical = f.sumV[kCharacteristic];
        r.totalVerticalMoment = f.sumVMoment[kCharacteristic];
        r.totalHorizontal = f.sumH[kCharacteristic];
        r.totalHorizontalMoment = f.sumHMoment[kCharacteristic];
    }
    const BottomReaction& b = bearingCase(c).reaction;
    r.bottomWidth = b.baseWidth;
    r.resultantPosition = b.resultantPosition;
    r.eccentricity = b.eccentricity;
    r.reactionWidth = b.reactionWidth;
    r.reactionShape = b.distributionKind;
    // Distribution kinds 3 and 4 hold their edge pressures in the opposite order, so the edges are
    // swapped to keep reactionSea on the sea side for every kind.
    if (b.distributionKind == 3 || b.distributionKind == 4) {
        r.reactionSea = b.edgePressure1;
        r.reactionHarbour = b.edgePressure2;
    } else {
        r.reactionSea = b.edgePressure2;
        r.reactionHarbour = b.edgePressure1;
    }
    if (CaissonCutRange.valid != 1) return;
    const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(n - 1)];
    // Places the reaction on the x axis: in the crest form it ends at checkX, in the trough form
    // it starts at negativePressureX. With checkX 10 and width 6 the crest reaction runs from 4 to
    // 10. This must come before reactionWidth is overwritten with the cut width below.
    const double x1 = direction == 0 ? cp.checkX - r.reactionWidth : cp.negativePressureX;
    const double x2 = direction == 0 ? cp.checkX : cp.negativePressureX + r.reactionWidth;
    const ClippedDistribution cut = clipLinearDistribution(x1, x2, r.reactionSea, r.reactionHarbour,
                                                           CaissonCutRange.reactionSea, CaissonCutRange.reactionHarbour);
    // With pressures 0 at x 4 and 300 at x 10, a cut range of 5 to 9 leaves 50 and 250 over a
    // width of 4. The pressures are rounded to 0.001, the width is not. The eccentricity and
    // resultant position copied above remain those of the uncut reaction.
    r.reactionSea = rnd3(cut.ya);
    r.reactionHarbour = rnd3(cut.yb);
    r.reactionWidth = cut.xb - cut.xa;
}

void copyWaveData(LimitStateCase& r, int slot, int direction) {
    const WavePressureResult& R = wavePressureResult(0, slot, direction);
    const WaveSet& ws = waveConditions.perTide[static_cast<std::size_t>(slot)];
    r.tideLevel = condition.tideLevels[slot];
    r.wavePeriod = ws.period;
    r.significantWaveHeight = carriedWaveHeights[static_cast<std::size_t>(slot)].significant;
    r.maximumWaveHeight = carriedWaveHeights[static_cast<std::size_t>(slot)].maximum;
    r.designWaveHeight = R.designWaveHeight;
    r.waveLength = R.waveLength;
    r.depthH = R.depthH;
    r.depthD = R.depthD;
    // The design standard decides which pressure fields are filled. Fields outside the chosen
    // branch keep the values from clearLimitStateCase, which is why the record is cleared before
    // this copy.
    if (limitStateHarbourForm()) {
        r.depthHPrime = R.depthHPrime;
        r.depthHb = R.depthHb;
        r.etaStar = R.etaStar;
        r.alpha1 = R.alpha1;
        r.alpha2 = R.alpha2;
        r.alpha3 = R.alpha3;
        r.p1 = R.p1;
        r.p2 = R.p2;
        r.p3 = R.p3;
        r.pu = R.pu;
        r.lambda1 = R.lambda1;
        r.lambda2 = R.lambda2;
        r.lambda3 = R.lambda3;
        r.pn = R.troughPressure;
        r.waveAngle = ws.incidentAngle;
    } else {
        // The formula kind and the direction select the fields together. Kind 0 keeps crest and
        // trough pressures in separate fields; kind 1 stores a single pressure for the crest, but
        // a top height and trough pressure for the trough. Any other kind stores pressures for the
        // crest alone.
        const int form = R.fishingPortFormulaKind;
        r.fishingPressureForm = form;
        if (form == 0) {
            r.delta0 = R.pressureTopHeight;
            r.pu = R.pu;
            if (direction == 0) {
                r.p1 = R.p1;
                r.p2 = R.p2;
                r.pb = R.partialBreakingPressure;
            } else {
                r.p1Trough = R.p1;
                r.p2Trough = R.p2;
            }
        } else if (form == 1) {
            r.pu = R.pu;
            if (direction == 0) {
                r.pSingle = R.p1;
            } else {
                r.delta0 = R.pressureTopHeight;
                r.pn = R.troughPressure;
            }
        } else if (direction == 0) {
            r.pSingle = R.p1;
            r.pu = R.pu;
        }
    }

    std::vector<ProfileSegmentEnds> segments;
    segments.reserve(R.front.segments.size());
    for (const PressureSegment& s : R.front.segments)
        segments.push_back({s.topLevel, s.topPressure, s.bottomLevel, s.bottomPressure});
    profilePoints(segments, r.profileLevel, r.profilePressure);
    // Taken from the vector just built, so the count matches both profile vectors, which writers
    // index by it.
    r.profileCount = static_cast<int>(r.profileLevel.size());

    const int n = usedCheckPoints();
    if (n <= 0) return;
    const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(n - 1)];
    const double u = R.uplift[static_cast<std::size_t>(n - 1)].frontToeIntensity;
    // The uplift falls linearly from the front toe to zero at the back toe, and its sign is
    // reversed for the trough.
    r.upliftFront = direction == 0 ? u : -u;
    r.upliftBack = 0;
    r.upliftFrontX = cp.frontToeX;
    r.upliftBackX = cp.backToeX;
    r.upliftWidth = r.upliftBackX - r.upliftFrontX;
    if (CaissonCutRange.valid != 1) return;
    const ClippedDistribution cut = clipLinearDistribution(r.upliftFrontX, r.upliftBackX, r.upliftFront, 0.0,
                                                           CaissonCutRange.upliftSea, CaissonCutRange.upliftHarbour);
    // After a cut the back value may no longer be zero: 60 falling to 0 over x 0 to 12, cut to 1
    // to 11, gives 55 and 5 over a width of 10.
    r.upliftFront = rnd3(cut.ya);
    r.upliftBack = rnd3(cut.yb);
    r.upliftWidth = cut.xb - cut.xa;
}

}  // namespace

LimitStateCaseSet& limitStateSet(int set) {
    switch (set) {
    case kStabilitySet:
        return stabilityCaseSet;
    case kUltimateServiceabilitySet:
        return ultimateServiceabilityCaseSet;
    // Any number other than the first two means the fatigue set. capacityOf uses the same default,
    // so the two switches must change together.
    default:
        return fatigueCaseSet;
    }
}

void clearLimitStateCase(LimitStateCase& record) { record = LimitStateCase{}; }

// Treats each end on its own: an end outside the range moves to the limit and takes the
// interpolated value there, while an end inside keeps its position and value.
ClippedDistribution clipLinearDistribution(double x1, double x2, double y1, double y2, double xa, double xb) {
    ClippedDistribution c;
    // A distribution of no width has one value: a cut takes that value (no slope exists).
    const double span = x2 - x1;
    const double slope = span > 0 ? (y2 - y1) / span : 0.0;
    if (x1 < xa) {
        c.ya = (xa - x1) * slope + y1;
        c.xa = xa;
    } else {
        c.ya = y1;
        c.xa = x1;
    }
    if (xb < x2) {
        c.yb = (xb - x1) * slope + y1;
        c.xb = xb;
    } else {
        c.yb = y2;
        c.xb = x2;
    }
    return c;
}

// Turns segments into a polyline, writing a level shared by two neighbours once. Segments 5 to 2
// and 2 to -3 give levels 5, 2, -3. Levels alone are compared, within 0.0001, so at a joint the
// upper segment's bottom pressure is kept and the next top pressure is dropped. Across a gap both
// ends are written.
void profilePoints(const std::vector<ProfileSegmentEnds>& segments, std::vector<double>& levels,
                   std::vector<double>& pressures) {
    levels.clear();
    pressures.clear();
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const ProfileSegmentEnds& s = segments[k];
        const bool repeat = k > 0 && std::abs(s.topLevel - segments[k - 1].bottomLevel) <= 0.0001;
        if (!repeat) {
            levels.push_back(s.topLevel);
            pressures.push_back(s.topPressure);
        }
        levels.push_back(s.bottomLevel);
        pressures.push_back(s.bottomPressure);
    }
}

bool limitStateHarbourForm() {
    return condition.designStandard == 1 || (condition.designStandard == 2 && waveConditions.fishingPortFormula == 1);
}

int resetLimitStateRecords() {
    // Relies on the set numbers being consecutive from kStabilitySet to kFatigueSet.
    for (int set = kStabilitySet; set <= kFatigueSet; ++set) {
        LimitStateCaseSet& s = limitStateSet(set);
        s.count = 0;
        s.records.assign(static_cast<std::size_t>(capacityOf(set)), LimitStateCase{});
    }
    return 0;
}

int setLimitStateRecordCount(int recordArray, int count) {
    limitStateSet(recordArray).count = count;
    return 0;
}

int collectLimitStateWaveCases(int firstRecord, int recordArray, int set) {
    (void)recordArray;
    // Records come in crest and trough pairs, one pair for each wave slot: two slots for the
    // stability set, four for the others. Eight records are written for a fatigue group even if it
    // holds fewer than four waves.
    const int k = set == kStabilitySet ? 4 : 8;
    for (int j = 0; j < k; ++j) {
        LimitStateCase& r = recordAt(set, firstRecord + j);
        clearLimitStateCase(r);
        const int slot = j / 2, direction = j % 2;
        switch (set) {
        case kStabilitySet:
            r.primaryCode = slot;
            r.secondaryCode = 0;
            break;
        case kUltimateServiceabilitySet:
            // The eight records split into two limit states of two tides each. For j = 6 the slot
            // is 3, the primary code 1 and the secondary code 1: serviceability at L.W.L., crest.
            r.primaryCode = j / 4;
            r.secondaryCode = (j % 4) / 2;
            break;
        default:
            r.primaryCode = 3;
            r.secondaryCode = 0;
            break;
        }
        r.direction = direction;
        copyWaveData(r, slot, direction);
        copyForcesAndReaction(r, caseIndex(slot, 0, direction), direction);
    }
    return 0;
}

int collectLimitStateCalmCases(int firstRecord, int recordArray, int set) {
    (void)recordArray;
    // The stability set has no calm cases, so neither its records nor its count change.
    if (set == kStabilitySet) return 0;
    // The ultimate/serviceability set gets one calm record for each of two tides, the fatigue set
    // one at the first tide. No wave data is copied, so apart from the tide level the wave fields
    // stay cleared.
    const int k = set == kUltimateServiceabilitySet ? 2 : 1;
    for (int j = 0; j < k; ++j) {
        LimitStateCase& r = recordAt(set, firstRecord + j);
        clearLimitStateCase(r);
        r.primaryCode = set == kUltimateServiceabilitySet ? 2 : 4;
        r.secondaryCode = j;
        r.direction = 0;
        r.tideLevel = condition.tideLevels[j];
        copyForcesAndReaction(r, caseIndex(j, 0, 0), 0);
    }
    limitStateSet(set).count += k;
    return 0;
}

}  // namespace engine
