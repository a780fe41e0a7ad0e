// The formula variants that this build does not compute yet. A data set that selects one
// of them ends with a box that names the formula and the case (status -1), never with a
// record left empty as if no pressure acted.
#include "engine/core/steps.h"
#include "engine/water/wave_formulas.h"
#include "engine/water/wave_step.h"

namespace engine {

int computeTsunamiPressure(int tide, int side) {
    stopOnMissingFormula("津波波圧式", 1, tide, side);
}

}  // namespace engine
