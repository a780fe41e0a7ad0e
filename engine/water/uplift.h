// The uplift under every check plane of a wave record: the intensity at the front toe
// (the record's pu, the face intensity at the plane or the hydrostatic value d·ρ0g, by the
// uplift options) and the triangular uplift from the front toe towards the rear toe with
// its force, lever and moment.
#pragma once
#include <span>

#include "engine/core/wall_records.h"
#include "engine/water/wave_results.h"

namespace engine {

struct UpliftSettings {
    double tideLevel = 0;            // T0 (m)
    double crestLevel = 0;           // C (m): upper limit of the wave pressure
    double wallBottomLevel = 0;      // m
    int upliftOption = 0;            // 0 pu at the wall bottom, face elsewhere; 1 pu; 2 face
    int aboveTideOption = 0;         // 1: hydrostatic at planes aboveTideHeight (m) above T0
    double aboveTideHeight = 0;
    int overtoppingDepthOption = 0;  // 0: d from the crest when overtopping; 1 from T0 + η*
    int depthLowerLimitOption = 0;   // 0: d down to the rotation level; 1 to the front toe
    int given = 0;                   // 1: given intensities (the front-toe value per check point)
    std::span<const double> givenFrontToe;   // kN/m2, per check point
    int reductionMode = 0;           // 0 none, 1 × n, otherwise / n
    double reductionFactor = 0;      // n
    int reductionTarget = 0;         // 0 all, 1 all but the last, 2 first and last, 3 last, 4 first
};

// The front-toe intensity (and the hydrostatic fields) of every check point.
void upliftIntensity(const UpliftSettings& s, int direction, WavePressureResult& record,
                     std::span<const CheckPointRecord> points);

// Width, reduction and the one triangular piece of every check point. Returns nullptr, or
// the name of the quantity whose zero value leaves a division undefined (the reduction n).
const char* upliftForces(const UpliftSettings& s, int direction, WavePressureResult& record,
                         std::span<const CheckPointRecord> points);

}  // namespace engine
