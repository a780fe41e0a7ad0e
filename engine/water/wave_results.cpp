#include "engine/water/wave_results.h"

namespace engine {

WavePressureResultTable WavePressureResults{};
std::array<FlagAndLevel, kTideCount> WaveCrestOvertopping{};
std::array<FlagAndLevel, kTideCount> TsunamiPressureTop{};

WavePressureResult& wavePressureResult(int kind, int tide, int direction) {
    return WavePressureResults[static_cast<std::size_t>(kind)][static_cast<std::size_t>(tide)]
                              [static_cast<std::size_t>(direction)];
}

void clearWavePressureResult(WavePressureResult& record) {
    // A value-initialised record is the cleared state: zeros, the tsunami λ of 1.0, empty
    // profiles and force tables.
    record = WavePressureResult{};
}

}  // namespace engine
