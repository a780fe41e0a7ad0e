// Wave pressure on a wall whose wave-absorbing works do not reach the crest (port
// standard, port formula 2): three vertical regions, each with a Goda-type distribution of
// its own λ1, λ2 (region 1 from the crest down to the absorber crest with λ1 = 1, region 2
// a band of depth dp below it, region 3 down to the bottom of the upright section with
// λ2 = 0). Pure function of named inputs; ρ0g = 1.03 × 9.81 kN/m3.
#pragma once

#include "engine/water/wave_results.h"

namespace engine {

struct IncompleteCoverInputs {
    double tideLevel = 0;            // T0 (m)
    double crestLevel = 0;           // C (m)
    double uprightBottomLevel = 0;   // z' (m)
    double absorberCrestLevel = 0;   // m (the level at d of the conditions)
    double absorberCrestWidth = 0;   // BM (m)
    double groundLevelAtH = 0, groundLevelAtHb = 0;   // m
    double significantWaveHeight = 0, maxWaveHeight = 0;   // H1/3, Hmax (m)
    int breakingEffect = 0;          // 1: H_D = 1.8 H1/3, else Hmax
    int waveLengthGiven = 0;         // 1: enteredWaveLength, else from the period
    double enteredWaveLength = 0, period = 0;   // m, s
    double incidenceAngle = 0;       // β (degrees)
    int impulsive = 0;               // 1: the impulsive coefficient
    int impulsiveGiven = 0;          // 1: the entered h and L of the impulsive coefficient
    double impulsiveDepthH = 0, impulsiveWaveLength = 0;   // m
    int godaDepthSwitch = 0;
    int dpOption = 0;                // 1: dp = 0 when the absorber crest is at or below T0
    int lambdaOption = 0;            // 1: region 3 takes λ10 then
    int lowerLimit = 0;              // 1: the pressure ends at lowerLimitLevel (m)
    double lowerLimitLevel = 0;
};

// Fills the record's incompleteCover block, the depths, L, H_D and Hmax of the header, pu
// (region 3's) and the front profile with its regions. Returns nullptr, or the name of the
// quantity whose zero value leaves a division undefined.
const char* incompleteCoverPressure(const IncompleteCoverInputs& in, WavePressureResult& record,
                                    PressureProfile& front);

}  // namespace engine
