// The stability steps of the calculation chain: the force assembly of every active case
// and check point, the sliding and overturning checks by safety factors or by the 2007
// partial factors (with the anchor re-run), and the 2018 partial-factor ratios.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/body/buoyancy.h"
#include "engine/body/checkpoint_loads.h"
#include "engine/body/weight_step.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "engine/core/steps.h"
#include "engine/stability/berm.h"
#include "engine/stability/anchors.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/case_forces_csv.h"
#include "engine/stability/other_forces.h"
#include "engine/stability/stability_checks.h"
#include "engine/stability/stability_step.h"
#include "engine/stability/stability_records.h"
#include "engine/water/dynamic_pressure.h"
#include "engine/water/wave_design_values.h"
#include "engine/water/wave_results.h"

namespace engine {

// The steps below hand their results on through this table. assembleStabilityForces fills the
// forces and sums, and the checks read them and write factors and verdicts back into the same
// records, so the assembly has to run before a check.
std::vector<StabilityForces> stabilityForces;

namespace {

// Products and check terms go through this one unit of 0.001, so that the values compared are the
// values stored.
double rnd(double v) { return roundToUnit(v, 0.001, 0); }

// Sizes and clears in one go, whatever the rows held before. The h30 rows are left alone;
// ensureTable and resetH30Records look after them.
void sizeRecord(StabilityForces& r) {
    const auto n = static_cast<std::size_t>(usedCheckPoints());
    r.checkPoints.assign(n, CheckPointForces{});
    r.safety.assign(n, SafetyFactorResult{});
    r.eccentric2007 = EccentricLoad2007{};
    r.eccentricLoad = EccentricLoadCase{};
}

// Cheap to call repeatedly: records that already have the right row count keep their contents.
// When the check-point count has changed, the affected rows are rebuilt as zeros, so earlier
// results are lost and references into the rows become invalid.
void ensureTable() {
    if (stabilityForces.size() != static_cast<std::size_t>(kCaseCount))
        stabilityForces.assign(static_cast<std::size_t>(kCaseCount), StabilityForces{});
    const auto n = static_cast<std::size_t>(usedCheckPoints());
    for (auto& r : stabilityForces) {
        if (r.checkPoints.size() != n) sizeRecord(r);
        if (r.h30.size() != n) r.h30.assign(n, H30StabilityResult{});
    }
}

// The wall-weight record of a case (tide t, factor column m, check point j).
const CheckPointLoadRecord& weightRecord(int t, int m, int j) {
    // With the single-list flag set, the weights of tide 0 serve every tide.
    const int tide = WeightSingleListFlag == 1 ? 0 : t;
    return checkPointLoadTables()[static_cast<std::size_t>(tide)]
        .weightGroups[static_cast<std::size_t>(m)][static_cast<std::size_t>(j)];
}

// The buoyancy record of kind `kind` for tide t, value column k (factor column m), or
// nullptr for a kind that carries none.
const CheckPointLoadRecord* buoyancyRecord(int kind, int t, int k, int m, int j) {
    auto& tables = checkPointLoadTables();
    const auto ti = static_cast<std::size_t>(t);
    const auto ji = static_cast<std::size_t>(j);
    // The kinds differ in what selects the record. The tide-level group goes by factor column m,
    // the push and pull groups by value column k, and the whole-section kinds read table 0
    // whatever the tide. For a tsunami with k = 2 the factor column is 10, so k and m must not be
    // swapped.
    switch (kind) {
    case kBuoyancyTideLevel: return &tables[ti].buoyancyGroups[static_cast<std::size_t>(m)][ji];
    case kBuoyancyWholeTsunami:
    case kBuoyancyWholeEntered:
    case kBuoyancyWholeRockSeated: return &tables[0].wholeSectionGroup[ji];
    case kBuoyancyRockSeatedWave: return &tables[ti].rockSeatedGroup[ji];
    case kBuoyancyRockSeatedTsunami: return &tables[ti].rockSeatedTsunamiGroup[ji];
    case kBuoyancyTsunamiPush: return &tables[ti].pushGroups[static_cast<std::size_t>(k)][ji];
    case kBuoyancyTsunamiPull: return &tables[ti].pullGroups[static_cast<std::size_t>(k)][ji];
    default: return nullptr;
    }
}

// Fills the record of one case before any wave factor is applied. It writes only what the case
// has, such as inertia for an earthquake, and relies on the record having been cleared first, so
// that the remaining fields are zero when they are summed.
void assembleRawValues(int t, int a, int d, StabilityForces& rec) {
    const int caseIdx = caseIndex(t, a, d);
    const int n = usedCheckPoints();
    for (int j = 0; j < n; ++j) {
        CheckPointForces& f = rec.checkPoints[static_cast<std::size_t>(j)];
        const auto ji = static_cast<std::size_t>(j);
        // Wave forces: characteristic column only.
        if (a == 0 || a == 2) {
            // Wave results are kept in two sets, 0 for waves and 1 for tsunamis.
            const WavePressureResult& w = wavePressureResult(a == 0 ? 0 : 1, t, d);
            // The sloping-top forces apply to the wave crest only. They bring a vertical wave
            // force; the other wave and tsunami cases get zero there.
            if (a == 0 && d == 0 && waveConditions.slopingTopFormula >= 1) {
                const SlopingTopForces& s = w.slopingTop[ji];
                f.waveH[0] = s.horizontalForce;
                f.waveHMoment[0] = s.horizontalMoment;
                f.waveV[0] = s.verticalForce;
                f.waveVMoment[0] = s.verticalMoment;
            } else {
                f.waveH[0] = w.forces[ji].totalForce;
                f.waveHMoment[0] = w.forces[ji].totalMoment;
                f.waveV[0] = 0;
                f.waveVMoment[0] = 0;
            }
            // Vertical forces count positive downward, so an uplift total of 50 is stored as -50.
            // The wave trough is the exception and keeps the sign of its result.
            const bool trough = a == 0 && d == 1;
            f.uplift[0] = trough ? w.uplift[ji].totalForce : -w.uplift[ji].totalForce;
            f.upliftMoment[0] = trough ? w.uplift[ji].totalMoment : -w.uplift[ji].totalMoment;
        }
        const int kind = BuoyancyKindTable[static_cast<std::size_t>(t)][static_cast<std::size_t>(a)]
                                          [static_cast<std::size_t>(d)];
        const OtherForceCheckPoint& other = otherForcesAt(caseIdx, j);
        for (int k = 0; k < kValueColumns; ++k) {
            // The value column picks the field written here, the factor column picks the weight
            // list. For an earthquake, k = 3 reads list 3 + 4 = 7, while k = 0 reads list 0 under
            // each action.
            const int m = factorColumn(k, a);
            const auto ki = static_cast<std::size_t>(k);
            const CheckPointLoadRecord& wr = weightRecord(t, m, j);
            f.weight[ki] = wr.sumWeight;
            // The direction decides which of the two moment sums is taken; weight, inertia and
            // buoyancy must follow the same choice, or their moments could not be added.
            f.weightMoment[ki] = d == 0 ? wr.sumMomentX1 : wr.sumMomentX2;
            if (a == 1) {
                f.inertiaH[ki] = wr.sumInertia;
                f.inertiaHMoment[ki] = d == 0 ? wr.sumMomentY1 : wr.sumMomentY2;
            }
            // A kind without a record leaves buoyancy at zero. Otherwise the stored weight is
            // negated, because buoyancy acts upward.
            if (const CheckPointLoadRecord* br = buoyancyRecord(kind, t, k, m, j)) {
                f.buoyancy[ki] = -br->sumWeight;
                f.buoyancyMoment[ki] = -(d == 0 ? br->sumMomentX1 : br->sumMomentX2);
            }
            if (a == 1) {
                const DynamicPressureResult* dp = dynamicPressureFor(t, k, d);
                // A missing result, or one with fewer points than the run, leaves the dynamic
                // pressure at zero.
                if (dp && ji < dp->points.size()) {
                    f.dynamicPressure[ki] = dp->points[ji].totalForce;
                    f.dynamicPressureMoment[ki] = dp->points[ji].totalMoment;
                }
            }
            f.otherV[ki] = other.vertical.sumForce[ki];
            f.otherVMoment[ki] = other.vertical.sumMoment[ki];
            f.otherH[ki] = other.horizontal.sumForce[ki];
            f.otherHMoment[ki] = other.horizontal.sumMoment[ki];
            f.passiveResistance[ki] = other.passive.sumForce[ki];
            f.passiveResistanceMoment[ki] = other.passive.sumMoment[ki];
        }
    }
}

// Derives columns 1 to 4 of the wave forces from column 0, which itself stays unrounded. Each
// column starts from the characteristic value, so rounding does not build up from column to
// column. For a tsunami, k = 1 takes factor column 9; a force of 123.45 with a factor of 1.2 gives
// 148.14.
void applyWaveFactors(int a, StabilityForces& rec) {
    for (auto& f : rec.checkPoints) {
        for (int k = 1; k < kValueColumns; ++k) {
            const int m = factorColumn(k, a);
            const auto ki = static_cast<std::size_t>(k);
            const double gh = condition.h19Factors[1][m];
            const double gv = condition.h19Factors[2][m];
            const double gu = condition.h19Factors[3][m];
            f.waveH[ki] = rnd(f.waveH[0] * gh);
            f.waveHMoment[ki] = rnd(f.waveHMoment[0] * gh);
            f.waveV[ki] = rnd(f.waveV[0] * gv);
            f.waveVMoment[ki] = rnd(f.waveVMoment[0] * gv);
            f.uplift[ki] = rnd(f.uplift[0] * gu);
            f.upliftMoment[ki] = rnd(f.upliftMoment[0] * gu);
        }
    }
}

// Needs the wave factors to be in place for wave and tsunami cases, since columns 1 to 4 of their
// wave forces are zero until then. Passive resistance and anchor forces are left out of the sums;
// the check terms receive them separately.
void sumAndFactors(int a, StabilityForces& rec) {
    const int n = usedCheckPoints();
    for (int j = 0; j < n; ++j) {
        CheckPointForces& f = rec.checkPoints[static_cast<std::size_t>(j)];
        SafetyFactorResult& s = rec.safety[static_cast<std::size_t>(j)];
        for (int k = 0; k < kValueColumns; ++k) {
            const auto ki = static_cast<std::size_t>(k);
            const int m = factorColumn(k, a);
            f.sumV[ki] = f.waveV[ki] + f.uplift[ki] + f.weight[ki] + f.buoyancy[ki] + f.otherV[ki];
            f.sumVMoment[ki] = f.waveVMoment[ki] + f.upliftMoment[ki] + f.weightMoment[ki] +
                               f.buoyancyMoment[ki] + f.otherVMoment[ki];
            f.sumH[ki] = f.waveH[ki] + f.inertiaH[ki] + f.dynamicPressure[ki] + f.otherH[ki];
            f.sumHMoment[ki] =
                f.waveHMoment[ki] + f.inertiaHMoment[ki] + f.dynamicPressureMoment[ki] + f.otherHMoment[ki];
            s.frictionChar[ki] = checkPoints[static_cast<std::size_t>(j)].frictionCoefficient;
            s.frictionFactor[ki] = condition.h19Factors[0][m];
            // The design friction is kept to hundredths when frictionDigits is 2 and to
            // thousandths for any other setting.
            s.frictionDesign[ki] = roundToUnit(s.frictionFactor[ki] * s.frictionChar[ki],
                                               condition.frictionDigits == 2 ? 0.01 : 0.001, 0);
            s.structureFactor[ki] = condition.h19Factors[14][m];
            // Column 0 is judged against the required safety factor of the action. The other
            // columns already carry partial factors, so their ratio only has to be compared with
            // 1.0.
            s.requiredSliding[ki] = k == 0 ? condition.safetyFactors[0][a] : 1.0;
            s.requiredOverturning[ki] = k == 0 ? condition.safetyFactors[1][a] : 1.0;
        }
    }
}

// Packs one value column for the check terms, keeping passive resistance apart from the horizontal
// sum.
CheckPointSums sumsOf(const CheckPointForces& f, int k) {
    const auto ki = static_cast<std::size_t>(k);
    CheckPointSums s;
    s.sumV = f.sumV[ki];
    s.sumVMoment = f.sumVMoment[ki];
    s.sumH = f.sumH[ki];
    s.sumHMoment = f.sumHMoment[ki];
    s.passive = f.passiveResistance[ki];
    s.passiveMoment = f.passiveResistanceMoment[ki];
    return s;
}

// The assembly leaves these fields at zero, so a check made straight after it works without
// anchors.
AnchorForces anchorOf(const CheckPointForces& f, int k) {
    const auto ki = static_cast<std::size_t>(k);
    return {f.anchorV[ki], f.anchorH[ki], f.anchorVMoment[ki], f.anchorHMoment[ki]};
}

// The 2018 computation of one case and check point.
void computeH30Point(int caseIdx, int j) {
    // Uses the characteristic column alone. The friction, factors and limits must already be in
    // the h30 record, where computeH30Stability puts them; this function only reads them and
    // writes the results beside them.
    StabilityForces& rec = stabilityCase(caseIdx);
    const int d = caseIdx % 2;
    const auto ji = static_cast<std::size_t>(j);
    const CheckPointForces& f = rec.checkPoints[ji];
    H30StabilityResult& h = rec.h30[ji];
    const CheckPointSums s = sumsOf(f, 0);
    const AnchorForces an = anchorOf(f, 0);
    const int hm = condition.anchorHorizontalForceMode;
    const int mm = condition.anchorMomentMode;
    // Resistance and action are rounded before the ratio is formed, so the ratio agrees with the
    // stored figures.
    h.resistanceS = rnd(h.resistFactorS * slidingResistanceTerm(hm, d, s, an, h.friction));
    h.actionS = rnd(slidingActionTerm(hm, d, s, an, h.loadFactorS));
    const RatioVerdict rs = h30RatioVerdict(h.resistanceS, h.actionS, h.adjustFactorS, h.limitS);
    h.ratioS = rs.ratio;
    h.verdictS = rs.verdict;
    h.resistanceO = rnd(h.resistFactorO * overturningResistanceTerm(mm, d, s, an));
    h.actionO = rnd(overturningActionTerm(mm, d, s, an, h.loadFactorO));
    const RatioVerdict ro = h30RatioVerdict(h.resistanceO, h.actionO, h.adjustFactorO, h.limitO);
    h.ratioO = ro.ratio;
    h.verdictO = ro.verdict;

    // Eccentricity: B is looked for only when a horizontal moment acts.
    EccentricityCheck e;
    // The load factor is 1.0 here because the eccentricity is examined with unfactored moments.
    const double mh = overturningActionTerm(mm, d, s, an, 1.0);
    // Below 0.00001 the moment counts as none and the width is passed on as 0 without a search. A
    // width under 0.0001 is therefore an error only when a moment does act.
    const double width = mh < 0.00001 ? 0.0 : wallBaseWidthAtLevel(j, d);
    if (mh >= 0.00001 && width < 0.0001)
        fatalError("底面幅が計算できません。処理を中止します。", "error", platform::Icon::Error);
    // Case 9 gives (9 % 6) / 2 = 1, the earthquake, whatever its tide.
    const int action = (caseIdx % 6) / 2;
    // A false return means that the vertical force does not allow an eccentricity; the message
    // names the case and check point so that the user can find the input concerned.
    if (!eccentricityCheck(hm, mm, d, s, an, width, condition.eccentricityLimitChoice[action], e))
        fatalError("偏心量の計算で鉛直力が 0 です(" + caseName(caseIdx) + " " + checkPointName(j) +
                   ")。処理を中止します。");
    h.eccMomentV = e.momentV;
    h.eccMomentH = e.momentH;
    h.eccForceV = e.forceV;
    h.resultantDistance = e.resultantDistance;
    h.baseWidth = e.baseWidth;
    h.eccentricity = e.eccentricity;
    h.eccLimit = e.limit;
    h.eccVerdict = e.verdict;
}

// Can be run again after the anchor forces have changed, since each run overwrites the previous
// results. Inactive cases keep their reset values.
void computeH30All() {
    const int n = usedCheckPoints();
    for (int i = 0; i < kCaseCount; ++i) {
        if (!caseActive(i)) continue;
        for (int j = 0; j < n; ++j) computeH30Point(i, j);
    }
}

}  // namespace

// The index is not checked and must lie in 0 to kCaseCount - 1. The reference points into the
// shared table, so it should not be held across a change of the table's size.
StabilityForces& stabilityCase(int caseIdx) {
    ensureTable();
    return stabilityForces[static_cast<std::size_t>(caseIdx)];
}

// The wave-force groups of the stability forces, for the wave pages and tables.
bool waveDesignValues(int caseIdx, int checkPoint, WaveDesignValues& out) {
    // The case index is tested before the record is fetched, the upper check-point bound after it,
    // because fetching is what sizes the rows. On false, out is left unchanged.
    if (caseIdx < 0 || caseIdx >= kCaseCount || checkPoint < 0) return false;
    const StabilityForces& r = stabilityCase(caseIdx);
    if (checkPoint >= static_cast<int>(r.checkPoints.size())) return false;
    const CheckPointForces& f = r.checkPoints[static_cast<std::size_t>(checkPoint)];
    out.horizontal = f.waveH;
    out.horizontalMoment = f.waveHMoment;
    out.vertical = f.waveV;
    out.verticalMoment = f.waveVMoment;
    out.uplift = f.uplift;
    out.upliftMoment = f.upliftMoment;
    return true;
}

bool caseActive(int caseIdx) {
    // The index splits into tide and position within the tide: case 15 is tide 2, position 3.
    // There is no range check.
    return condition.activeCases[caseIdx / 6][caseIdx % 6] == 1;
}

// Rows and loops both take their length from this clamped count, which keeps the indexes within
// the rows.
int usedCheckPoints() { return std::clamp(checkPointCount, 0, kCheckPoints); }

// ensureTable keeps rows that already have the right length, so the assignment is needed to clear
// old results. Cleared sliding and overturning verdicts are 1, not OK, until a check sets them.
void resetH30Records() {
    ensureTable();
    const auto n = static_cast<std::size_t>(usedCheckPoints());
    for (auto& r : stabilityForces) r.h30.assign(n, H30StabilityResult{});
}

std::string caseName(int caseIdx) {
    // The order follows action x 2 + direction, the same as the case index: case 9 is tide 1 with
    // title 3, an earthquake in direction 1.
    static const char* const kTitles[6] = {"波圧時－波の山", "波圧時－波の谷", "地震時－港外側",
                                           "地震時－港内側", "津波時－押し波", "津波時－引き波"};
    const int tide = caseIdx / 6;
    return condition.tideNames[static_cast<std::size_t>(tide)] + " " + kTitles[caseIdx % 6];
}

std::string checkPointName(int j) {
    // Check points count from 0, so 0 becomes the letter a; the numbered form adds 1.
    if (condition.checkPointNotation == 0) return std::string(1, static_cast<char>('a' + j)) + "点";
    return CheckPointLabelPrefix + std::to_string(j + 1);
}

int resetStabilityTables() {
    if (stabilityForces.size() != static_cast<std::size_t>(kCaseCount))
        stabilityForces.assign(static_cast<std::size_t>(kCaseCount), StabilityForces{});
    // Clears each record even when its size is right, which ensureTable would not do. The closing
    // ensureTable call then brings the h30 rows to the same count.
    for (auto& r : stabilityForces) sizeRecord(r);
    // The berm records belong to the pass: a pass without the berm check keeps none.
    bermResults.assign(static_cast<std::size_t>(kCaseCount), BermCase{});
    ensureTable();
    return 0;
}

// Three passes in a fixed order: raw values, wave factors, then sums. Summing earlier would miss
// the factored wave forces in columns 1 to 4.
int assembleStabilityForces() {
    resetStabilityTables();
    for (int i = 0; i < kCaseCount; ++i) {
        if (!caseActive(i)) continue;
        assembleRawValues(i / 6, (i % 6) / 2, i % 2, stabilityForces[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < kCaseCount; ++i) {
        const int a = (i % 6) / 2;
        // Earthquake cases have no wave forces to factor.
        if (!caseActive(i) || a == 1) continue;
        applyWaveFactors(a, stabilityForces[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < kCaseCount; ++i) {
        if (!caseActive(i)) continue;
        sumAndFactors((i % 6) / 2, stabilityForces[static_cast<std::size_t>(i)]);
    }
    return 0;
}

// Recomputes terms, ratios and verdicts from the sums and the current anchor forces without
// changing either, so it can run both before and after the anchor design.
int computeSafetyFactors() {
    ensureTable();
    const int n = usedCheckPoints();
    const int hm = condition.anchorHorizontalForceMode;
    const int mm = condition.anchorMomentMode;
    for (int i = 0; i < kCaseCount; ++i) {
        if (!caseActive(i)) continue;
        const int d = i % 2;
        StabilityForces& rec = stabilityForces[static_cast<std::size_t>(i)];
        for (int j = 0; j < n; ++j) {
            CheckPointForces& f = rec.checkPoints[static_cast<std::size_t>(j)];
            SafetyFactorResult& s = rec.safety[static_cast<std::size_t>(j)];
            for (int k = 0; k < kValueColumns; ++k) {
                const auto ki = static_cast<std::size_t>(k);
                const CheckPointSums sums = sumsOf(f, k);
                const AnchorForces an = anchorOf(f, k);
                double rs = slidingResistanceTerm(hm, d, sums, an, s.frictionDesign[ki]);
                // With calculation method 0 the sliding resistance stays unrounded; the other
                // three terms are rounded under every method.
                if (condition.calculationMethod != 0) rs = rnd(rs);
                f.slidingResistance[ki] = rs;
                f.slidingAction[ki] = rnd(slidingActionTerm(hm, d, sums, an, s.structureFactor[ki]));
                f.overturningResistance[ki] = rnd(overturningResistanceTerm(mm, d, sums, an));
                f.overturningAction[ki] = rnd(overturningActionTerm(mm, d, sums, an, s.structureFactor[ki]));
                const RatioVerdict sv =
                    safetyFactorVerdict(f.slidingResistance[ki], f.slidingAction[ki], s.requiredSliding[ki]);
                s.slidingFactor[ki] = sv.ratio;
                s.slidingVerdict[ki] = sv.verdict;
                const RatioVerdict ov = safetyFactorVerdict(f.overturningResistance[ki], f.overturningAction[ki],
                                                            s.requiredOverturning[ki]);
                s.overturningFactor[ki] = ov.ratio;
                s.overturningVerdict[ki] = ov.verdict;
            }
        }
    }
    return 0;
}

// The first run gives the state without anchors and expects the anchor forces to be zero, as the
// assembly leaves them. When no anchor check is wanted, that run is the final result and the
// NoAnchor fields stay as they were.
int checkStabilityWithAnchors() {
    computeSafetyFactors();
    clearAnchorResults();
    if (condition.anchorCheck != 1) return 0;
    const int n = usedCheckPoints();
    for (auto& rec : stabilityForces) {
        for (int j = 0; j < n; ++j) {
            SafetyFactorResult& s = rec.safety[static_cast<std::size_t>(j)];
            // The copies must be taken before the second run, which overwrites the factors and
            // verdicts.
            s.slidingFactorNoAnchor = s.slidingFactor;
            s.slidingVerdictNoAnchor = s.slidingVerdict;
            s.overturningFactorNoAnchor = s.overturningFactor;
            s.overturningVerdictNoAnchor = s.overturningVerdict;
        }
    }
    designAnchors(0);
    computeSafetyFactors();
    return 0;
}

// Works on forces assembled beforehand: resetting the h30 records does not touch them. The factors
// have to be stored before computeH30All, which takes them from the records.
int computeH30Stability() {
    resetH30Records();
    const int n = usedCheckPoints();
    for (int i = 0; i < kCaseCount; ++i) {
        if (!caseActive(i)) continue;
        const int a = (i % 6) / 2;
        StabilityForces& rec = stabilityForces[static_cast<std::size_t>(i)];
        for (int j = 0; j < n; ++j) {
            H30StabilityResult& h = rec.h30[static_cast<std::size_t>(j)];
            h.friction = checkPoints[static_cast<std::size_t>(j)].frictionCoefficient;
            // For each action, entry 0 holds the sliding factors and entry 1 the overturning
            // factors.
            const H30Factors& fs = condition.h30StabilityFactors[a][0];
            const H30Factors& fo = condition.h30StabilityFactors[a][1];
            h.resistFactorS = fs.gammaR;
            h.resistFactorO = fo.gammaR;
            h.loadFactorS = fs.gammaS;
            h.loadFactorO = fo.gammaS;
            h.adjustFactorS = fs.m;
            h.adjustFactorO = fo.m;
            h.limitS = h.limitO = 1.0;
        }
    }
    computeH30All();
    clearAnchorResults();
    if (condition.anchorCheck == 1) {
        for (int i = 0; i < kCaseCount; ++i) {
            if (!caseActive(i)) continue;
            // Keeps the results without anchors before the design and the second run replace them.
            for (auto& h : stabilityForces[static_cast<std::size_t>(i)].h30) {
                h.ratioSNoAnchor = h.ratioS;
                h.verdictSNoAnchor = h.verdictS;
                h.ratioONoAnchor = h.ratioO;
                h.verdictONoAnchor = h.verdictO;
            }
        }
        designAnchors(2);
        computeH30All();
    }
    // Written last, so that the file reflects the run with anchors whenever there is one.
    writeH30CaseForcesCsv();
    return 0;
}

}  // namespace engine
