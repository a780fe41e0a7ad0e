// The calculations of the wave-length and wave-pressure calculator (FrmCalL): the wave
// length for a period and depth, and Goda's coefficients and pressures for given values,
// each as the texts its result boxes show. Nothing of the data set is read or changed but
// the rounding rule that the caller passes.
//
//   α1 = 0.6 + 0.5 (x / sinh x)², x = 4πh/L
//   α2 = min((hb − d)/(3 hb) (HD/d)², 2d/HD)          (no lower bound)
//   α3 = 1 − (h'/h)(1 − 1/cosh(2πh/L))
//   η* = 0.75 (1 + cos β) λ1 HD
//   p1 = 0.5 (1 + cos β)(λ1 α1 + λ2 α2 cos² β) w0 HD
//   p2 = p1 / cosh(2πh/L),  p3 = α3 p1,  pu = 0.5 (1 + cos β) α1 α3 λ3 w0 HD
//
// α1-α3 and η* are rounded to nα decimals, the pressures to np decimals, each later step
// working on the rounded values. π is 3.14159265358979. std::sinh and std::cosh stand for
// the exponential forms: they saturate where those overflow (x above about 709 gives
// α1 = 0.600), and any result that is still not finite is refused as an input error.
#pragma once
#include "design/model/data_rounding.h"

#include <array>
#include <cstdint>
#include <string>

namespace design {

inline constexpr double kCalculatorPi = 3.14159265358979;

// The message of a refused calculation (caption "Error"), empty when it ran.
inline constexpr const char* kDepthError = "水深エラー";
inline constexpr const char* kPeriodError = "周期エラー";
inline constexpr const char* kInputError = "入力値エラー";

struct WaveLengthResult {
    std::string error;  // kDepthError, kPeriodError, kInputError or empty
    std::string shown;  // the result box: L as "0.000", "0.000" after an error
    double length = 0;  // L (m), 0 after an error
};

// Refuses a depth below 0.0001 (first) or a period below 0.0001, then g ≤ 0 or a length
// that is not finite.
WaveLengthResult calculateWaveLength(double period, double depth, double g);

struct GodaInput {
    double waveHeight = 0;           // HD (m)
    double waveLength = 0;           // L (m)
    double depthH = 0;               // h (m)
    double depthHPrime = 0;          // h' (m)
    double depthHb = 0;              // hb (m)
    double depthD = 0;               // d (m)
    std::array<double, 3> lambda{};  // λ1, λ2, λ3
    double incidenceAngle = 0;       // β (degrees)
    double unitWeight = 10.1;        // w0 (kN/m3)
    double alphaDigits = 3;          // nα as entered (rounded and clamped here)
    double pressureDigits = 2;       // np as entered
};

// w0 by the option: 9.81 × 1.03 ("ρ0g = 9.81*1.03"), else 10.1.
double calculatorUnitWeight(bool rho0g);

// A digit count as entered: rounded to the nearest whole number (halves to even) and kept
// within 0 to 15 (the digit boxes take no other count).
inline constexpr int kCalculatorDigitsHighest = 15;
int16_t calculatorDigits(double entered);

struct GodaResult {
    std::string error;                 // kInputError or empty
    std::array<std::string, 8> shown;  // α1, α2, α3, η*, p1, p2, p3, pu (empty after an error)
};

// Refuses |HD|, |L|, |d|, |hb| or |h| below 0.0001, and results that are not finite.
GodaResult calculateGoda(const GodaInput& in, const RoundingSwitches& rounding);

}  // namespace design
