// Goda's wave pressure on an upright wall (port standard) with the correction factors
// λ1-λ3 and Takahashi's impulsive breaking-pressure coefficient αI, as pure functions of
// named inputs. ρ0g = 1.03 × 9.81 kN/m3 throughout.
//
//   η* = 0.75 (1 + cos β) λ1 H_D
//   p1 = 0.5 (1 + cos β)(α1 λ1 + α* λ2 cos² β) ρ0g H_D
//   p2 = p1 / cosh(2πh/L),  p3 = α3 p1,  pu = 0.5 (1 + cos β) λ3 α1 α3 ρ0g H_D
//   α1 = 0.6 + 0.5 (4πh/L / sinh(4πh/L))²
//   α2 = min((H_D/d)² (hb − d)/(3 hb), 2d/H_D)
//   α3 = 1 − (h'/h)(1 − 1/cosh(2πh/L))
//   α* = max(α2, αI),  αI = αI0 αI1
#pragma once

#include "engine/water/wave_results.h"

namespace engine {

inline constexpr double kRho0g = 1.03 * 9.81;   // kN/m3
inline constexpr double kWavePi = 3.141592653589793;

// Takahashi's impulsive breaking-pressure coefficient.
struct ImpulsiveInputs {
    double waveHeight = 0;    // H (m): the design wave height
    double depthH = 0;        // h (m): water depth in front of the mound
    double waveLength = 0;    // L (m)
    double depthD = 0;        // d (m): depth above the mound (armour) crest
    double bermWidth = 0;     // BM (m): width of the mound shoulder
};

struct ImpulsiveCoefficient {
    double bermWidthRatio = 0;      // BM/L (0.001)
    double depthRatio = 0;          // (h − d)/h (0.001)
    double delta11 = 0, delta22 = 0, delta1 = 0, delta2 = 0;   // (0.0001)
    double alphaI1 = 0;             // (0.0001)
    double heightToDepth = 0;       // H/d, not rounded; 0 when d is below 0.0001
    double alphaI0 = 0;             // (0.0001): H/d, at most 2.0; 2.0 when d is below 0.0001
    double alphaI = 0;              // αI0 αI1, 0 when αI1 < 0 (0.001)
};

// Returns nullptr, or the name of the quantity that is zero (h or L) when the coefficient
// cannot be formed.
const char* impulsiveCoefficient(const ImpulsiveInputs& in, ImpulsiveCoefficient& out);

// Inputs of Goda's pressure for the wave crest.
struct GodaInputs {
    double tideLevel = 0;            // T0 (m)
    double crestLevel = 0;           // C (m): upper limit of the wave pressure
    double uprightBottomLevel = 0;   // z' (m): level at h', bottom of the upright section
    double depthH = 0, depthHb = 0, depthHPrime = 0, depthD = 0;   // h, hb, h', d (m)
    double waveLength = 0;           // L (m)
    double designWaveHeight = 0;     // H_D (m)
    double maxWaveHeight = 0;        // Hmax (m)
    double incidenceAngle = 0;       // β (degrees)
    int lambdaSwitch = 0;            // 0: the entered λ1, λ2, λ3; otherwise by Hmax/h
    double enteredLambda[3] = {};
    int godaDepthSwitch = 0;         // non-zero: α2 and α3 also for a negative d or h'
    int impulsive = 0;               // 1: the impulsive coefficient is considered
    int impulsiveGiven = 0;          // 1: the entered hI and LI
    double impulsiveDepthH = 0;      // entered hI (m)
    double impulsiveWaveLength = 0;  // entered LI (m)
    double impulsiveDepthD = 0;      // dI (m)
    double bermWidth = 0;            // BM (m)
    int lowerLimit = 0;              // 1: the pressure ends at lowerLimitLevel
    double lowerLimitLevel = 0;      // m
    int satoComposite = 0;           // 1: λ = 1 above the slope toe, λ1 below (Sato, per part)
    double slopeToeLevel = 0;        // m
};

// Fills the Goda values of the record header (formulaCode, λ, η*, α, the impulsive values,
// p1-p3, pu, the unit-λ set, overtopping) and the front profile. The depths, L, H_D and
// Hmax of the header are the caller's. Returns nullptr, or the name of the quantity whose
// zero value leaves a division undefined.
const char* godaPressure(const GodaInputs& in, WavePressureResult& record, PressureProfile& front);

}  // namespace engine
