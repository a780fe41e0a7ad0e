// The eccentric inclined load of the 2007 partial-factor method: from the mean values of
// the wall bottom, the inclination, the loaded width 2b' and the load q over it, with the
// Bishop design values qd and Hd.
//
// Units: forces kN/m, moments kN·m/m, lengths m, pressures kN/m2.
#pragma once

#include "engine/stability/stability_records.h"

namespace engine {

struct EccentricLoadInput {
    double v = 0, h = 0, mv = 0, mh = 0;      // mean-value column
    double r = 0, mr = 0;                     // passive resistance and its moment
    double anchorV = 0, anchorH = 0, anchorVMoment = 0, anchorHMoment = 0;
    int direction = 0;
    double baseWidth = 0;                     // B, not rounded
    int reverseEccentricity = 0;              // 1 2b' = 2(B - x) when x >= B/2, 0 B
    double bishopFactor = 0;                  // γ
    // Bearing column: wave force, inertia, dynamic pressure, other horizontal, passive.
    double waveH = 0, inertiaH = 0, dynamicPressure = 0, otherH = 0, passiveDesign = 0;
};

// Fills `out`; false when V' is below 0.0001 in magnitude (no load can be formed). The
// eccentric position (1 x > B, 2 x < 0.0001, else 0) is returned in `position`.
bool eccentricLoad2007(const EccentricLoadInput& in, EccentricLoad2007& out, int& position);

}  // namespace engine
