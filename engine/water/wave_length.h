// The wave length of small-amplitude wave theory from the period and the water depth.
#pragma once

namespace engine {

// L (m) from the period T (s) and the depth h (m): the root of L = L0 tanh(2πh/L) with
// L0 = 9.81 T² / (2π), by Newton's method from L = L0 until a step is at most 1e-6 of L.
// Not rounded. 0 when h or T is below 0.0001.
double waveLengthFromPeriod(double period, double depth);

}  // namespace engine
