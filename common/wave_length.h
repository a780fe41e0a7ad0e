// The wave length of small-amplitude wave theory from the period and the water depth, shared
// by the engine and the design program's calculator.
#pragma once

namespace design {

struct WaveLengthSolution {
    double length = 0;  // L (m), not rounded
    int steps = 0;      // Newton steps taken
};

// The root of L = L0 tanh(2πh/L), L0 = g T² / (2π), by Newton's method from L = L0 until a
// step is at most 1e-6 of the new L; g and π are the caller's. The caller makes sure that
// T and h are positive. A root that cannot be formed (g ≤ 0, values beyond the range of a
// double) gives a length that is not finite; the iteration stops after 1000 steps at most,
// far more than any depth and period need.
WaveLengthSolution solveWaveLength(double period, double depth, double g, double pi);

}  // namespace design
