/*
 * Defines the shared result tables and the accessor that picks one record.
 */
#include "engine/water/wave_results.h"

namespace engine {

WavePressureResultTable WavePressureResults{};
std::array<FlagAndLevel, kTideCount> WaveCrestOvertopping{};
std::array<FlagAndLevel, kTideCount> TsunamiPressureTop{};

// Indices must be in range: a negative int becomes a huge size_t.
WavePressureResult& wavePressureResult(int kind, int tide, int direction) {
    return WavePressureResults[static_cast<std::size_t>(kind)][static_cast<std::size_t>(tide)]
                              [static_cast<std::size_t>(direction)];
}

}  // namespace engine
