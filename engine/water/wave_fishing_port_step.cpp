// The fishing-port standard's entry of the wave-pressure step: one wave case of a tide
// level, with the inputs taken from the run's conditions.
#include <cmath>

#include "engine/core/engine_data.h"
#include "engine/core/rounding.h"
#include "engine/water/wave_fishing_port.h"
#include "engine/water/wave_formulas.h"
#include "engine/water/wave_length.h"
#include "engine/water/wave_step.h"

namespace engine {

namespace {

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
    r.waveLength =
        roundToUnit(w.waveLengthMode != 0 ? w.waveLength : waveLengthFromPeriod(w.period, r.depthH), 0.001, 0);
    r.designWaveHeight = w.h13;
    r.formulaWaveHeight = r.designWaveHeight;
    r.fishingPortFormulaKind = fishingPortKind(r.designWaveHeight, r.depthD, fishingPortSwitches(), direction,
                                               waveConditions.troughCheckMode);
}

}  // namespace

int computeFishingPortWavePressure(int tide, int action, int direction) {
    WavePressureResult& r = wavePressureResult(0, tide, direction);
    const bool given = pressureIntensities.intensitySwitch == 1;
    if (given) {
        applyGivenPressureIntensities(tide, action, direction, r);
    } else if (waveConditions.fishingPortFormula == 1) {
        stopOnMissingFormula("漁港基準(合田式)", 0, tide, direction);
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
        in.partialBreakingConsidered = waveConditions.waveSwitches[4] == 0 ? 1 : 0;
        in.overtopsAtEqualTop = waveConditions.crownHeightMode;
        in.lowerLimit = condition.pressureBottomMode == 1 ? 1 : 0;
        in.lowerLimitLevel = condition.pressureBottomLevel;
        const char* zero = direction == 0 ? fishingPortCrestPressure(in, r, r.front)
                                          : fishingPortTroughPressure(in, r, r.front);
        if (zero) stopOnZeroQuantity(zero, 0, tide, direction);
    }

    runProfileOperations(direction, r, true);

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
    s.rockSeated = waveConditions.waveSwitches[2] == 1 ? 1 : 0;
    s.given = given ? 1 : 0;
    std::array<double, kCheckPoints> givenUplift{};
    const IntensitySet& set = pressureIntensities.wave[static_cast<std::size_t>(tide * 2 + direction)];
    for (int k = 0; k < kCheckPoints; ++k) givenUplift[static_cast<std::size_t>(k)] = set.upliftIntensity[k][0];
    s.givenFrontToe = givenUplift;
    fishingPortUpliftIntensity(s, direction, r, runCheckPoints());
    computeUpliftForces(tide, direction, r);
    return 0;
}

}  // namespace engine
