// Fishing-port wave pressure by Goda's formula of the 2015 standard: λ1 by h/Ho' (normal
// or under wave-absorbing cover), the crest distribution and the uplift intensity, as pure
// functions of named inputs. ρ0g = 1.03 × 9.81 kN/m3.
#pragma once
#include <span>

#include "engine/core/wall_records.h"
#include "engine/water/wave_results.h"

namespace engine {

struct FishingPortGodaInputs {
    double tideLevel = 0;            // L (m)
    double crestLevel = 0;           // C (m)
    double hPrimeLevel = 0;          // ground level at h' (m): the profile ends there
    double depthH = 0, depthHb = 0, depthHPrime = 0, depthD = 0;   // h, hb, h', d (m)
    double waveLength = 0;           // m (rounded)
    double waveHeight = 0;           // H = λ0 H1/3 (m)
    double incidenceAngle = 0;       // β (degrees)
    int lambdaSwitch = 0;            // 0 entered, 1 computed (normal), other computed (covered)
    double enteredLambda[3] = {};
    double deepWaterWaveHeight = 0;  // Ho' (m)
    int lowerLimit = 0;              // 1: the pressure ends at lowerLimitLevel (m)
    double lowerLimitLevel = 0;
};

// λ1 (with λ2, λ3 and the rule 0, 11-13, 21-25) into the record, then η*, α, p1-p3, pu,
// overtopping and the front profile. Returns nullptr, or the name of the quantity whose
// zero value leaves a division undefined.
const char* fishingPortGodaPressure(const FishingPortGodaInputs& in, WavePressureResult& record,
                                    PressureProfile& front);

struct FishingPortGodaUpliftSettings {
    double wallBottomLevel = 0;      // W (m)
    int upliftOption = 0;            // 0 pu at the wall bottom, face elsewhere; 1 pu; 2 face
    int rockSeated = 0;              // 1: no uplift
    int given = 0;                   // 1: the given front-toe intensities
    std::span<const double> givenFrontToe;
};

void fishingPortGodaUpliftIntensity(const FishingPortGodaUpliftSettings& s, int direction,
                                    WavePressureResult& record, std::span<const CheckPointRecord> points);

}  // namespace engine
