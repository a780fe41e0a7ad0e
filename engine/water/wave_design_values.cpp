#include "engine/water/wave_design_values.h"

#include "engine/core/condition_data.h"
#include "engine/core/engine_data.h"

namespace engine {

// Replaced by the stability library's definition wherever it is linked.
__attribute__((weak)) bool waveDesignValues(int, int, WaveDesignValues&) { return false; }

double waveFactor(int row, int action, int k) {
    return condition.h19Factors[row][k + 4 * action];
}

}  // namespace engine
