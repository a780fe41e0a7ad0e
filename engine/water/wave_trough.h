// Two sources of the front pressure that do not depend on the wave formula: the pressure
// of the wave trough (acting seaward, stored positive) and the user-given intensities.
#pragma once
#include <span>

#include "engine/core/wave_conditions.h"
#include "engine/water/wave_results.h"

namespace engine {

// ρ0g / 2 (kN/m3): the trough intensity is this times H_D.
inline constexpr double kHalfRho0g = 5.05215;

struct TroughInputs {
    double tideLevel = 0;            // T0 (m)
    double crestLevel = 0;           // C (m)
    double uprightBottomLevel = 0;   // z' (m)
    double wallBottomLevel = 0;      // m
    double designWaveHeight = 0;     // H_D (m)
    int lowerLimit = 0;              // 1: the pressure ends at lowerLimitLevel (m)
    double lowerLimitLevel = 0;
};

// Trough intensity pn = ρ0g H_D / 2 down from the trough level T0 − H_D/2 (linear from 0
// at T0 above it), to z'. Sets troughPressure and pu of the record and the front profile.
// Returns nullptr, or the name of the quantity whose zero value leaves a division
// undefined (the trough depth).
const char* troughPressure(const TroughInputs& in, WavePressureResult& record, PressureProfile& front);

struct GivenIntensityInputs {
    double tideLevel = 0;            // T0 (m)
    double crestLevel = 0;           // C (m)
    double wallBottomLevel = 0;      // m
    int lowerLimit = 0;              // 1: lowerLimitLevel (m) is switched on
    double lowerLimitLevel = 0;
    int overtopsAtEqualTop = 0;      // 1: a pressure top equal to the crest counts as overtopping
    std::span<const IntensityRow> rows;   // the front rows of the case, from the top down
};

// The front profile from the given rows, cut at the crest and at the lower end; sets
// pu (0), overtopping, etaStar and pressureTopHeight.
void givenPressureIntensities(const GivenIntensityInputs& in, WavePressureResult& record,
                              PressureProfile& front);

}  // namespace engine
