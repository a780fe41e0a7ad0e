// The fishing-port standard's entry of the wave-pressure step: one wave case of a tide
// level, with the inputs taken from the run's conditions.
#include <cmath>

#include "engine/core/engine_data.h"
#include "engine/core/rounding.h"
#include "engine/water/wave_fishing_port.h"
#include "engine/water/wave_fishing_port_goda.h"
#include "engine/water/wave_formulas.h"
#include "engine/water/wave_length.h"
#include "engine/water/wave_step.h"

namespace engine {

namespace {

// The values are matched to the fields by position, so the field order of FishingPortSwitches and
// the order of waveSwitches must change together.
FishingPortSwitches fishingPortSwitches() {
    const int* w = waveConditions.waveSwitches;
    return {w[0], w[1], w[2], w[3], w[4], w[5], w[6]};
}

// Depths, wave length, wave height and kind of a fishing-port record.
void prepareFishingPortWaveData(int tide, int direction, WavePressureResult& r) {
    const WaveSet& w = waveConditions.perTide[static_cast<std::size_t>(tide)];
    const double level = condition.tideLevels[tide];
    r.depthD = level - waveConditions.absorberCrestOrDLevel;
    r.depthH = level - w.groundLevelAtH;
    // A mode other than 0 takes the entered wave length; mode 0 derives it from the period and
    // depthH, which therefore has to be set first.
    r.waveLength =
        roundToUnit(w.waveLengthMode != 0 ? w.waveLength : waveLengthFromPeriod(w.period, r.depthH), 0.001, 0);
    // H1/3 is used as it stands here, whereas the Goda preparation multiplies it by λ0.
    r.designWaveHeight = w.h13;
    r.formulaWaveHeight = r.designWaveHeight;
    // The kind depends on the wave height and depthD stored just above, and on the direction, so
    // this has to come last.
    r.fishingPortFormulaKind = fishingPortKind(r.designWaveHeight, r.depthD, fishingPortSwitches(), direction,
                                               waveConditions.troughCheckMode);
}

// Depths, wave length and H = λ0 H1/3 of the 2015 Goda formula.
void prepareFishingPortGodaData(int tide, WavePressureResult& r) {
    const WaveSet& w = waveConditions.perTide[static_cast<std::size_t>(tide)];
    const double level = condition.tideLevels[tide];
    r.depthH = level - w.groundLevelAtH;
    r.depthHb = level - w.groundLevelAtHb;
    r.depthHPrime = level - waveConditions.groundLevelAtHPrime;
    r.depthD = level - waveConditions.absorberCrestOrDLevel;
    r.waveLength =
        roundToUnit(w.waveLengthMode != 0 ? w.waveLength : waveLengthFromPeriod(w.period, r.depthH), 0.001, 0);
    // For example, λ0 = 1.8 and H1/3 = 2.0 give H = 3.6, which the pressure formula then uses
    // without further scaling.
    r.designWaveHeight = w.lambda0 * w.h13;
}

// Gathers the inputs of the crest formula. Depths, wave length and H come from the record, so
// prepareFishingPortGodaData must have run for the same tide; levels, angle and λ settings come
// from the conditions.
void computeFishingPortGodaPressure(int tide, WavePressureResult& r) {
    const WaveSet& w = waveConditions.perTide[static_cast<std::size_t>(tide)];
    FishingPortGodaInputs in;
    in.tideLevel = condition.tideLevels[tide];
    in.crestLevel = WorkingPressureTopLevel;
    in.hPrimeLevel = waveConditions.groundLevelAtHPrime;
    in.depthH = r.depthH;
    in.depthHb = r.depthHb;
    in.depthHPrime = r.depthHPrime;
    in.depthD = r.depthD;
    in.waveLength = r.waveLength;
    in.waveHeight = r.designWaveHeight;
    in.incidenceAngle = w.incidentAngle;
    in.lambdaSwitch = w.lambdaCalcMode2;
    for (int i = 0; i < 3; ++i) in.enteredLambda[i] = w.lambdas[i];
    in.deepWaterWaveHeight = w.equivalentDeepwaterHeight;
    in.lowerLimit = condition.pressureBottomMode == 1 ? 1 : 0;
    in.lowerLimitLevel = condition.pressureBottomLevel;
    // A returned name means that a divisor was zero and the results are incomplete, so it is
    // reported together with the tide; the direction is 0 because only crests come here.
    if (const char* zero = fishingPortGodaPressure(in, r, r.front)) stopOnZeroQuantity(zero, 0, tide, 0);
}

}  // namespace

// Runs one wave case in a fixed order: front pressure, profile operations, front-toe uplift,
// uplift forces. Given intensities replace the pressure formulas, but the choice of standard still
// decides which uplift routine follows. Direction 0 is the crest and 1 the trough; action matters
// only for given intensities. The result is left in the shared record, and the return value is 0
// on either path.
int computeFishingPortWavePressure(int tide, int action, int direction) {
    WavePressureResult& r = wavePressureResult(0, tide, direction);
    const bool given = pressureIntensities.intensitySwitch == 1;
    if (given) {
        applyGivenPressureIntensities(tide, action, direction, r);
    } else if (waveConditions.fishingPortFormula == 1) {
        prepareFishingPortGodaData(tide, r);
        // The Goda function covers the crest only, so a trough takes the separate trough routine
        // after the same preparation.
        if (direction == 0)
            computeFishingPortGodaPressure(tide, r);
        else
            computeTroughPressure(tide, direction, r);
    } else {
        prepareFishingPortWaveData(tide, direction, r);
        const WaveSet& w = waveConditions.perTide[static_cast<std::size_t>(tide)];
        FishingPortInputs in;
        in.tideLevel = condition.tideLevels[tide];
        in.wallBottomLevel = WallBottomLevel;
        in.crestLevel = WorkingPressureTopLevel;
        in.groundLevelAtH = w.groundLevelAtH;
        in.unitWeight = condition.seawaterUnitWeight;
        in.waveHeight = r.designWaveHeight;
        in.waveLength = r.waveLength;
        in.incidenceAngle = w.incidentAngle;
        in.alpha1 = w.alpha1;
        in.alpha2 = w.alpha2;
        in.kind = r.fishingPortFormulaKind;
        // The sense is reversed: switch value 0 means that partial breaking is considered, so it
        // becomes 1 here.
        in.partialBreakingConsidered = waveConditions.waveSwitches[4] == 0 ? 1 : 0;
        in.overtopsAtEqualTop = waveConditions.crownHeightMode;
        in.lowerLimit = condition.pressureBottomMode == 1 ? 1 : 0;
        in.lowerLimitLevel = condition.pressureBottomLevel;
        // Crest and trough share one set of inputs; the kind in it was already chosen for this
        // direction.
        const char* zero = direction == 0 ? fishingPortCrestPressure(in, r, r.front)
                                          : fishingPortTroughPressure(in, r, r.front);
        if (zero) stopOnZeroQuantity(zero, 0, tide, direction);
    }

    // Must come before the uplift, which reads the front segments of the record to find the
    // pressure top and the face intensity at each check point.
    runProfileOperations(direction, r, true);

    std::array<double, kCheckPoints> givenUplift{};
    // Each tide holds two neighbouring sets, crest then trough: tide 1 with direction 1 reads
    // index 3.
    const IntensitySet& set = pressureIntensities.wave[static_cast<std::size_t>(tide * 2 + direction)];
    // Copied on every run but used only when the given flag is set. The settings hold just a span
    // over this local array, so it has to outlive the uplift calls below.
    for (int k = 0; k < kCheckPoints; ++k) givenUplift[static_cast<std::size_t>(k)] = set.upliftIntensity[k][0];
    // Read once for both standards, so that rock seating suppresses uplift whichever formula is
    // chosen.
    const int rockSeated = waveConditions.waveSwitches[2] == 1 ? 1 : 0;

    if (waveConditions.fishingPortFormula == 1) {
        FishingPortGodaUpliftSettings g;
        g.wallBottomLevel = WallBottomLevel;
        g.upliftOption = condition.upliftMode;
        g.rockSeated = rockSeated;
        // With the flag set, the given values take the place of both pu and the face intensity, so
        // upliftOption has no effect.
        g.given = given ? 1 : 0;
        g.givenFrontToe = givenUplift;
        fishingPortGodaUpliftIntensity(g, direction, r, runCheckPoints());
        computeUpliftForces(tide, direction, r);
        return 0;
    }

    // From here on only the earlier standard applies. Its uplift needs more than the Goda version:
    // levels, unit weight and wave height, because intensities can depend on the wave kind, the
    // partial-breaking band and planes above the tide.
    const WaveSet& w = waveConditions.perTide[static_cast<std::size_t>(tide)];
    FishingPortUpliftSettings s;
    s.tideLevel = condition.tideLevels[tide];
    s.crestLevel = WorkingPressureTopLevel;
    s.wallBottomLevel = WallBottomLevel;
    s.groundLevelAtH = w.groundLevelAtH;
    s.unitWeight = condition.seawaterUnitWeight;
    s.waveHeight = r.designWaveHeight;
    s.byWaveKind = condition.fishingUpliftMode;
    s.upliftOption = condition.upliftMode;
    s.partialBreakingOption = condition.partialBreakingUpliftMode;
    s.aboveTideOption = condition.upliftAboveTideMode;
    s.aboveTideHeight = condition.upliftAboveTideHeight;
    s.overtoppingDepthOption = condition.overtoppingDMode;
    s.depthLowerLimitOption = condition.dLowerLimitMode;
    s.rockSeated = rockSeated;
    s.given = given ? 1 : 0;
    s.givenFrontToe = givenUplift;
    fishingPortUpliftIntensity(s, direction, r, runCheckPoints());
    // Kept after the intensity step, as in the Goda branch, so that the forces follow the
    // front-toe values of this case.
    computeUpliftForces(tide, direction, r);
    return 0;
}

}  // namespace engine
