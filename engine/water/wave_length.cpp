/*
 * Adapts the shared wave length solver to the engine's gravity and π, answering 0 for tiny inputs.
 */
#include "engine/water/wave_length.h"

#include "common/wave_length.h"

namespace engine {

double waveLengthFromPeriod(double period, double depth) {
    if (depth < 0.0001 || period < 0.0001) return 0;
    return design::solveWaveLength(period, depth, 9.81, 3.141592653589793).length;
}

}  // namespace engine
