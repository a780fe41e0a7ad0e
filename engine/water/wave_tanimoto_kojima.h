// Tanimoto and Kojima's wave pressure with the reduction coefficient λ (port standard,
// port formula 1), as a pure function of named inputs. ρ0g = 1.03 × 9.81 kN/m3.
//
//   λ  = exp(−10 (h/L)^1.5 (1 − h'/h)^5)
//   η* = 0.75 (1 + cos β) λ H_D
//   p1 = 0.5 (1 + cos β) λ α1 ρ0g H_D,  p3 = α3 p1,  pu = p3
//   α3 = 1 − (h'/h)(1 − 1/cosh(2πh/L)) for h' > 0, else 1 + h'/η*
//   uplift width limit 0.2 (η* + h')² / |h'|
#pragma once

#include "engine/water/wave_results.h"

namespace engine {

struct TanimotoKojimaInputs {
    double tideLevel = 0;            // T0 (m)
    double crestLevel = 0;           // C (m)
    double uprightBottomLevel = 0;   // z' (m)
    double wallBottomLevel = 0;      // m
    double depthH = 0, depthHPrime = 0;   // h, h' (m)
    double waveLength = 0;           // L (m)
    double designWaveHeight = 0;     // H_D (m)
    double incidenceAngle = 0;       // β (degrees)
    int lambdaSwitch = 0;            // 0: the entered λ
    double enteredLambda = 0;
    int lowerLimit = 0;              // 1: the pressure ends at lowerLimitLevel (m)
    double lowerLimitLevel = 0;
};

// Warning state of a tide level.
enum TanimotoKojimaState : int {
    kTanimotoKojimaNormal = 0,
    kTanimotoKojimaLambdaZero = 1,   // λ computed as 0: no wave pressure or uplift
    kTanimotoKojimaAlpha3Zero = 2,   // α3 of 0 or less: η* ends at or below z'
};

// Fills the header (formulaCode 1, λ, η*, α1, α3, p1, p3, pu, bottomSubmerged,
// upliftWidthLimit, overtopping) and the front profile; `state` receives the warning
// state. Returns nullptr, or the name of the quantity that leaves the formula undefined.
const char* tanimotoKojimaPressure(const TanimotoKojimaInputs& in, WavePressureResult& record,
                                   PressureProfile& front, int& state);

}  // namespace engine
