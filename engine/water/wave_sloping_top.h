// Upper sloping-top caisson: the correction factors λSL (sloping part) and λV (upright
// part) of Hosoyamada (formula 1), Morihira (2) and Sato (3), and the split of the force
// pieces of a check point into the two parts with the horizontal and vertical components
// of the sloping part. Pure functions of named inputs.
#pragma once

#include "engine/water/wave_results.h"

namespace engine {

struct SlopeGeometry {
    double x1 = 0, z1 = 0;   // lower point (slope toe), m
    double x2 = 0, z2 = 0;   // upper point, m
};

// A slope with equal levels or equal x of its two points is degenerate (the formula is
// then switched off).
bool slopeIsDegenerate(const SlopeGeometry& g);

// θ of the slope (radians).
double slopeAngle(const SlopeGeometry& g);

// λSL, λV and their terms into the record header (slopeToeHeight, lambdaSloping…,
// lambdaUpright…, satoRule, satoHeightToDepth) for `formula` 1, 2 or 3; inserts the slope
// toe level into the front profile. The header's H_D, L, Hmax and h are used; `tideLevel`
// in m. Returns nullptr, or the name of a zero quantity.
const char* slopingTopCoefficients(int formula, const SlopeGeometry& g, double tideLevel, WavePressureResult& record);

// The sloping-top forces of one check point from every front segment at or above its
// level `checkLevel` (m), about the check point at x `checkX` (m). More than
// kMaxSlopingPieces pieces stop the run (fatal input error).
void slopingTopForces(const SlopeGeometry& g, double checkX, double checkLevel, const WavePressureResult& record,
                      SlopingTopForces& out);

}  // namespace engine
