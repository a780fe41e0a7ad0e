// The pressure under incomplete cover of wave-absorbing works with the inputs taken from
// the run's conditions.
#include "engine/core/engine_data.h"
#include "engine/water/wave_formulas.h"
#include "engine/water/wave_incomplete_cover.h"
#include "engine/water/wave_step.h"

namespace engine {

// Copies the conditions of one tide case into plain inputs, so the calculation itself needs no run
// data. The tide index must be valid for both perTide and tideLevels, and WorkingPressureTopLevel
// must already hold the crest for this case.
void computeIncompleteCoverPressure(int tide, WavePressureResult& r) {
    const WaveSet& w = waveConditions.perTide[static_cast<std::size_t>(tide)];
    IncompleteCoverInputs in;
    in.tideLevel = condition.tideLevels[tide];
    in.crestLevel = WorkingPressureTopLevel;
    in.uprightBottomLevel = waveConditions.groundLevelAtHPrime;
    in.absorberCrestLevel = waveConditions.absorberCrestOrDLevel;
    in.absorberCrestWidth = waveConditions.bermWidth;
    in.groundLevelAtH = w.groundLevelAtH;
    in.groundLevelAtHb = w.groundLevelAtHb;
    in.significantWaveHeight = w.h13;
    in.maxWaveHeight = w.hmax;
    in.breakingEffect = w.breakingEffect;
    // Every non-zero mode counts as an entered length; only 0 derives it from the period.
    in.waveLengthGiven = w.waveLengthMode != 0 ? 1 : 0;
    in.enteredWaveLength = w.waveLength;
    in.period = w.period;
    in.incidenceAngle = w.incidentAngle;
    in.impulsive = w.impulsiveBreaking;
    in.impulsiveGiven = w.impulsiveDepthMode;
    in.impulsiveDepthH = w.impulsiveDepth;
    in.impulsiveWaveLength = w.impulsiveWaveLength;
    in.godaDepthSwitch = GodaDepthSwitch;
    in.dpOption = waveConditions.incompleteCoverValues[0];
    in.lambdaOption = waveConditions.incompleteCoverValues[1];
    // Modes other than 1 leave the profile uncut, whatever pressureBottomLevel holds.
    in.lowerLimit = condition.pressureBottomMode == 1 ? 1 : 0;
    in.lowerLimitLevel = condition.pressureBottomLevel;
    // A non-null result is the name of the zero quantity and is passed on with the tide.
    if (const char* zero = incompleteCoverPressure(in, r, r.front)) stopOnZeroQuantity(zero, 0, tide, 0);
}

}  // namespace engine
