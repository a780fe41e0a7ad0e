/*
 * Computes the pressure, force and uplift records of the active wave and tsunami cases.
 * computeWavePressures clears the shared tables, sends each active case to the routine for its
 * action and design standard, then derives the overtopping table and hands results on to buoyancy
 * and the design-wave figure. For a port wave case, computePortWavePressure fills one record in a
 * fixed order: wave data, front pressure, sloping-top factors, profile operations, uplift. The
 * small functions between them copy the run's global conditions into input structs for the formula
 * code and stop the run when it names a zero quantity.
 */
#include "engine/water/wave_step.h"

#include <cmath>

#include "engine/body/buoyancy.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "engine/core/steps.h"
#include "engine/water/goda.h"
#include "engine/water/pressure_profile.h"
#include "engine/water/wave_formulas.h"
#include "engine/water/wave_length.h"
#include "engine/water/wave_trough.h"
#include "platform/numtext.h"

namespace engine {

namespace {

constexpr const char* kCaption = "波圧・揚圧力の算定";

double round3(double v) { return roundToUnit(v, 0.001, 0); }

const WaveSet& waveSet(int tide) { return waveConditions.perTide[static_cast<std::size_t>(tide)]; }
double tideLevel(int tide) { return condition.tideLevels[tide]; }
bool lowerLimitOn() { return condition.pressureBottomMode == 1; }
// Actions are 0 for waves and 2 for tsunamis, two columns each, so tsunami direction 1 is column
// 5. This differs from the record tables, where the tsunami kind is 1.
bool caseActive(int tide, int action, int direction) { return condition.activeCases[tide][action * 2 + direction] == 1; }

PressureReduction reductionSettings() {
    PressureReduction r;
    r.mode = condition.pressureReductionMode;
    r.rate = condition.pressureReductionRate;
    r.upperLevel = condition.pressureReductionTop;
    r.lowerLevel = condition.pressureReductionBottom;
    return r;
}

// Two rows per tide: tide 1 with direction 1 is row 3.
const IntensitySet& givenSet(int tide, int direction) {
    return pressureIntensities.wave[static_cast<std::size_t>(tide * 2 + direction)];
}

// The front-toe uplift values of the given table of a case, one per check point.
std::array<double, kCheckPoints> givenFrontToeUplift(int tide, int direction) {
    std::array<double, kCheckPoints> v{};
    const IntensitySet& set = givenSet(tide, direction);
    for (int k = 0; k < kCheckPoints; ++k) v[static_cast<std::size_t>(k)] = set.upliftIntensity[k][0];
    return v;
}

// Needs WaveCrestOvertopping and TsunamiPressureTop to be complete. Tides without an active wave
// crest hand over zeros, because both tables are cleared at the start of the pass.
void handOverToBuoyancy() {
    waveResultsForBuoyancy = WaveResultsForBuoyancy{};
    for (std::size_t t = 0; t < kTideCount; ++t) {
        waveResultsForBuoyancy.overtopping[t] = WaveCrestOvertopping[t].flag;
        waveResultsForBuoyancy.frontWaveActionHeight[t] = WaveCrestOvertopping[t].level;
        waveResultsForBuoyancy.tsunamiNoOverflow[t] = TsunamiPressureTop[t].flag;
        waveResultsForBuoyancy.frontTsunamiActionHeight[t] = TsunamiPressureTop[t].level;
    }
}

// The design wave of each tide level for the input conditions figure: the wave-crest
// record, or the wave-trough record when only that case is active.
void keepDesignWaves() {
    for (int t = 0; t < kTideCount; ++t) {
        DesignWaveValues& v = DesignWaveByTide[static_cast<std::size_t>(t)];
        // Reset first, so a tide without an active wave case keeps nothing from an earlier run.
        v = DesignWaveValues{};
        for (int d = 0; d < kDirectionCount; ++d) {
            if (!caseActive(t, 0, d)) continue;
            const WavePressureResult& r = wavePressureResult(0, t, d);
            v.height = r.designWaveHeight;
            v.length = r.waveLength;
            break;
        }
    }
}

}  // namespace

// A view into the global checkPoints, not a copy, with the count held to 0..kCheckPoints.
std::span<const CheckPointRecord> runCheckPoints() {
    const int n = checkPointCount < 0 ? 0 : (checkPointCount > kCheckPoints ? kCheckPoints : checkPointCount);
    return {checkPoints.data(), static_cast<std::size_t>(n)};
}

// Both kind and direction index the 2×2 label table, so each must be 0 or 1.
std::string waveCaseText(int kind, int tide, int direction) {
    static const char* const directions[2][2] = {{"波の山", "波の谷"}, {"押し波", "引き波"}};
    return std::string(kind == 0 ? "波圧時 " : "津波時 ") + TideLabel[static_cast<std::size_t>(tide)] + " " +
           platform::formatFixed(tideLevel(tide), 3) + "m " + directions[kind][direction];
}

// Callers have no error path of their own: if this came back, computePortWavePressure would carry
// on with an incomplete record.
void stopOnZeroQuantity(const std::string& quantity, int kind, int tide, int direction) {
    fatalError(waveCaseText(kind, tide, direction) + "\n" + quantity +
                   " が 0 となるため波圧を計算できません。\nデータを確認して下さい。",
               kCaption);
}

int resetWavePressureResults() {
    for (auto& byTide : WavePressureResults)
        for (auto& byDirection : byTide) byDirection.clear();
    return 0;
}

// Must run before the pressure formulas, which read these values from the record. Depths are tide
// level minus ground level: tide 1.0 over ground at −9.0 gives 10, and a level above the tide
// gives a negative depth.
void prepareWaveData(int tide, int, int, WavePressureResult& r) {
    const WaveSet& w = waveSet(tide);
    const double t0 = tideLevel(tide);
    r.depthH = t0 - w.groundLevelAtH;
    r.depthHb = t0 - w.groundLevelAtHb;
    r.depthHPrime = t0 - waveConditions.groundLevelAtHPrime;
    r.depthD = t0 - waveConditions.absorberCrestOrDLevel;
    r.impulsiveDepthD = t0 - waveConditions.impulsiveDLevel;
    // Without an entered length it is derived from the period and depthH, so depthH has to be set
    // above.
    r.waveLength = round3(w.waveLengthMode != 0 ? w.waveLength : waveLengthFromPeriod(w.period, r.depthH));
    // With breakingEffect 1 an h13 of 2.5 gives 4.5. maxWaveHeight below stays at hmax, unrounded,
    // in either case.
    r.designWaveHeight = round3(w.breakingEffect == 1 ? 1.8 * w.h13 : w.hmax);
    r.maxWaveHeight = w.hmax;
}

void computeGodaPressure(int tide, WavePressureResult& r) {
    const WaveSet& w = waveSet(tide);
    GodaInputs in;
    in.tideLevel = tideLevel(tide);
    in.crestLevel = WorkingPressureTopLevel;
    in.uprightBottomLevel = waveConditions.groundLevelAtHPrime;
    in.depthH = r.depthH;
    in.depthHb = r.depthHb;
    in.depthHPrime = r.depthHPrime;
    in.depthD = r.depthD;
    in.waveLength = r.waveLength;
    in.designWaveHeight = r.designWaveHeight;
    in.maxWaveHeight = r.maxWaveHeight;
    in.incidenceAngle = w.incidentAngle;
    in.lambdaSwitch = w.lambdaMode;
    for (int i = 0; i < 3; ++i) in.enteredLambda[i] = w.lambdas[i];
    in.godaDepthSwitch = GodaDepthSwitch;
    in.impulsive = w.impulsiveBreaking;
    in.impulsiveGiven = w.impulsiveDepthMode;
    in.impulsiveDepthH = w.impulsiveDepth;
    in.impulsiveWaveLength = w.impulsiveWaveLength;
    in.impulsiveDepthD = r.impulsiveDepthD;
    in.bermWidth = waveConditions.bermWidth;
    in.lowerLimit = lowerLimitOn() ? 1 : 0;
    in.lowerLimitLevel = condition.pressureBottomLevel;
    // Both the Sato formula and its own switch must be on.
    in.satoComposite = waveConditions.slopingTopFormula == 3 && waveConditions.satoLambdaSwitch == 1 ? 1 : 0;
    in.slopeToeLevel = waveConditions.slopingTopPointA[1];
    // Direction is fixed at 0 because trough cases go to computeTroughPressure.
    if (const char* zero = godaPressure(in, r, r.front)) stopOnZeroQuantity(zero, 0, tide, 0);
}

void computeTroughPressure(int tide, int direction, WavePressureResult& r) {
    TroughInputs in;
    in.tideLevel = tideLevel(tide);
    in.crestLevel = WorkingPressureTopLevel;
    in.uprightBottomLevel = waveConditions.groundLevelAtHPrime;
    in.wallBottomLevel = WallBottomLevel;
    in.designWaveHeight = r.designWaveHeight;
    in.lowerLimit = lowerLimitOn() ? 1 : 0;
    in.lowerLimitLevel = condition.pressureBottomLevel;
    if (const char* zero = troughPressure(in, r, r.front)) stopOnZeroQuantity(zero, 0, tide, direction);
}

// Returns 1 and leaves the record alone for action 1, otherwise 0. Action 2 reads the tsunami
// table, laid out by tide and direction like the wave one.
int applyGivenPressureIntensities(int tide, int action, int direction, WavePressureResult& r) {
    if (action == 1) return 1;
    const IntensitySet& set = action == 2 ? pressureIntensities.tsunami[static_cast<std::size_t>(tide * 2 + direction)]
                                          : givenSet(tide, direction);
    GivenIntensityInputs in;
    in.tideLevel = tideLevel(tide);
    in.crestLevel = WorkingPressureTopLevel;
    in.wallBottomLevel = WallBottomLevel;
    in.lowerLimit = lowerLimitOn() ? 1 : 0;
    in.lowerLimitLevel = condition.pressureBottomLevel;
    in.overtopsAtEqualTop = waveConditions.crownHeightMode;
    const int n = set.intensityRowCount[0];
    // A negative row count is treated as no rows.
    in.rows = std::span<const IntensityRow>(set.rows[0], static_cast<std::size_t>(n < 0 ? 0 : n));
    givenPressureIntensities(in, r, r.front);
    return 0;
}

// The order matters. Splitting first leaves no segment across a check plane, so each can be
// assigned to one check point, and the forces are built last from the reduced pressures.
// slopingTopForces relies on the same split.
void runProfileOperations(int direction, WavePressureResult& r, bool withForces) {
    const auto points = runCheckPoints();
    splitPressureAtCheckPoints(r.front, points);
    splitPressureAtCheckPoints(r.back, points);
    const PressureReduction reduction = reductionSettings();
    applyPressureReduction(r.front, reduction);
    applyPressureReduction(r.back, reduction);
    assignSegmentsToCheckPoints(r.front, r.back, points);
    if (withForces) buildCheckPointForces(direction, r.front, r.forces, r.back, points);
}

UpliftSettings upliftSettingsOf(int tide, int) {
    UpliftSettings s;
    s.tideLevel = tideLevel(tide);
    s.crestLevel = WorkingPressureTopLevel;
    s.wallBottomLevel = WallBottomLevel;
    s.upliftOption = condition.upliftMode;
    s.aboveTideOption = condition.upliftAboveTideMode;
    s.aboveTideHeight = condition.upliftAboveTideHeight;
    s.overtoppingDepthOption = condition.overtoppingDMode;
    s.depthLowerLimitOption = condition.dLowerLimitMode;
    s.given = pressureIntensities.intensitySwitch == 1 ? 1 : 0;
    s.reductionMode = condition.upliftReductionMode;
    s.reductionFactor = condition.upliftReductionFactor;
    s.reductionTarget = condition.upliftReductionTarget;
    return s;
}

// The given table is read whatever the intensity switch says; s.given carries the switch.
void computeUpliftIntensity(int tide, int direction, WavePressureResult& r) {
    UpliftSettings s = upliftSettingsOf(tide, direction);
    const auto given = givenFrontToeUplift(tide, direction);
    s.givenFrontToe = given;
    upliftIntensity(s, direction, r, runCheckPoints());
}

// Runs after computeUpliftIntensity on the same record, with settings rebuilt without the given
// front-toe values.
void computeUpliftForces(int tide, int direction, WavePressureResult& r) {
    const UpliftSettings s = upliftSettingsOf(tide, direction);
    if (const char* zero = upliftForces(s, direction, r, runCheckPoints())) stopOnZeroQuantity(zero, 0, tide, direction);
}

int computePortWavePressure(int tide, int action, int direction) {
    WavePressureResult& r = wavePressureResult(0, tide, direction);
    prepareWaveData(tide, action, direction, r);

    // The first match wins: given intensities replace every formula, and a trough case never looks
    // at waveFormulaKind.
    if (pressureIntensities.intensitySwitch == 1)
        applyGivenPressureIntensities(tide, action, direction, r);
    else if (direction == 1)
        computeTroughPressure(tide, direction, r);
    else if (waveConditions.waveFormulaKind == 0)
        computeGodaPressure(tide, r);
    else if (waveConditions.waveFormulaKind == 1)
        computeTanimotoKojimaPressure(tide, r);
    else
        computeIncompleteCoverPressure(tide, r);

    // Has to precede the profile operations, since it adds the slope toe as a segment boundary.
    if (direction == 0 && waveConditions.slopingTopFormula > 0) computeSlopingTopCoefficients(tide, r);

    // The formula is tested again on purpose: computeSlopingTopCoefficients sets it to 0 for a
    // degenerate slope, and the case then gets ordinary check-point forces.
    const bool slopingTop = direction == 0 && waveConditions.slopingTopFormula > 0;
    // Sloping-top crest cases skip the ordinary force tables; their forces go to r.slopingTop
    // instead.
    runProfileOperations(direction, r, !slopingTop);
    if (slopingTop)
        for (int k = 0; k < static_cast<int>(runCheckPoints().size()); ++k) partitionSlopingTopForces(tide, k, r);

    computeUpliftIntensity(tide, direction, r);
    computeUpliftForces(tide, direction, r);
    return 0;
}

int computeWavePressures() {
    resetWavePressureResults();
    WaveCrestOvertopping = {};
    TsunamiPressureTop = {};
    // A rate within 0.0001 of 1.0 switches the reduction off in the global condition itself, so
    // anything that reads the mode later sees 0 too.
    if (condition.pressureReductionMode != 0 && std::fabs(condition.pressureReductionRate - 1.0) < 0.0001)
        condition.pressureReductionMode = 0;

    for (int t = 0; t < kTideCount; ++t) {
        for (int action : {0, 2}) {
            for (int d = 0; d < kDirectionCount; ++d) {
                if (!caseActive(t, action, d)) continue;
                // Tsunami cases take the same route under every design standard; only wave cases
                // branch on it.
                if (action == 2)
                    computeTsunamiPressure(t, d);
                else if (condition.designStandard == 1)
                    computePortWavePressure(t, 0, d);
                else
                    computeFishingPortWavePressure(t, 0, d);
            }
        }
    }

    for (int t = 0; t < kTideCount; ++t) {
        if (!caseActive(t, 0, 0)) continue;
        const WavePressureResult& r = wavePressureResult(0, t, 0);
        FlagAndLevel& o = WaveCrestOvertopping[static_cast<std::size_t>(t)];
        o.flag = r.overtopping;
        // Segments run from the top down, so the first holds the top of the pressure; an empty
        // profile gives level 0.
        o.level = r.front.segments.empty() ? 0 : r.front.segments.front().topLevel;
    }
    // Comes after the loop above because it copies the table filled there.
    handOverToBuoyancy();
    keepDesignWaves();
    return 1;
}

}  // namespace engine
