// Tanimoto-Kojima's formula with the inputs taken from the run's conditions; a λ of 0
// raises the run's warning (shown by the driver after the pages).
#include "engine/core/engine_data.h"
#include "engine/water/wave_formulas.h"
#include "engine/water/wave_step.h"
#include "engine/water/wave_tanimoto_kojima.h"

namespace engine {

void computeTanimotoKojimaPressure(int tide, WavePressureResult& r) {
    const WaveSet& w = waveConditions.perTide[static_cast<std::size_t>(tide)];
    TanimotoKojimaInputs in;
    in.tideLevel = condition.tideLevels[tide];
    in.crestLevel = WorkingPressureTopLevel;
    in.uprightBottomLevel = waveConditions.groundLevelAtHPrime;
    in.wallBottomLevel = WallBottomLevel;
    in.depthH = r.depthH;
    in.depthHPrime = r.depthHPrime;
    in.waveLength = r.waveLength;
    in.designWaveHeight = r.designWaveHeight;
    in.incidenceAngle = w.incidentAngle;
    in.lambdaSwitch = w.lambdaMode;
    in.enteredLambda = w.lambdas[0];
    in.lowerLimit = condition.pressureBottomMode == 1 ? 1 : 0;
    in.lowerLimitLevel = condition.pressureBottomLevel;
    int state = 0;
    if (const char* zero = tanimotoKojimaPressure(in, r, r.front, state)) stopOnZeroQuantity(zero, 0, tide, 0);
    LambdaZeroByTide[static_cast<std::size_t>(tide)] = state;
    if (state == kTanimotoKojimaLambdaZero) LambdaZeroFound = 1;
}

}  // namespace engine
