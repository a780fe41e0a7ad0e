// The formula variants that this build does not compute yet. A data set that selects one
// of them ends with a box that names the formula and the case (status -1), never with a
// record left empty as if no pressure acted.
#include "engine/core/engine_data.h"
#include "engine/core/steps.h"
#include "engine/water/wave_formulas.h"
#include "engine/water/wave_step.h"

namespace engine {

namespace {

const char* slopingTopName() {
    switch (waveConditions.slopingTopFormula) {
    case 1: return "上部斜面堤(細山田の式)";
    case 2: return "上部斜面堤(森平の式)";
    default: return "上部斜面堤(佐藤の式)";
    }
}

}  // namespace

void computeTanimotoKojimaPressure(int tide, WavePressureResult&) {
    stopOnMissingFormula("谷本・小島の式", 0, tide, 0);
}

void computeIncompleteCoverPressure(int tide, WavePressureResult&) {
    stopOnMissingFormula("消波工不完全被覆時の式", 0, tide, 0);
}

void computeSlopingTopCoefficients(int tide, WavePressureResult&) {
    stopOnMissingFormula(slopingTopName(), 0, tide, 0);
}

void partitionSlopingTopForces(int tide, int, WavePressureResult&) {
    stopOnMissingFormula(slopingTopName(), 0, tide, 0);
}

int computeTsunamiPressure(int tide, int side) {
    stopOnMissingFormula("津波波圧式", 1, tide, side);
}

}  // namespace engine
