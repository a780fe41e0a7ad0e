// The sloping-top caisson's coefficients and forces with the inputs taken from the run's
// conditions.
#include "engine/core/engine_data.h"
#include "engine/water/wave_formulas.h"
#include "engine/water/wave_sloping_top.h"
#include "engine/water/wave_step.h"

namespace engine {

namespace {

SlopeGeometry runSlope() {
    SlopeGeometry g;
    g.x1 = waveConditions.slopingTopPointA[0];
    g.z1 = waveConditions.slopingTopPointA[1];
    g.x2 = waveConditions.slopingTopPointB[0];
    g.z2 = waveConditions.slopingTopPointB[1];
    return g;
}

}  // namespace

void computeSlopingTopCoefficients(int tide, WavePressureResult& r) {
    const SlopeGeometry g = runSlope();
    // A slope without height or width: the wall is treated as an ordinary one for the
    // rest of the run.
    if (slopeIsDegenerate(g)) {
        r.slopeToeHeight = g.z1 - condition.tideLevels[tide];
        waveConditions.slopingTopFormula = 0;
        return;
    }
    if (const char* zero = slopingTopCoefficients(waveConditions.slopingTopFormula, g, condition.tideLevels[tide], r))
        stopOnZeroQuantity(zero, 0, tide, 0);
}

void partitionSlopingTopForces(int, int checkPoint, WavePressureResult& r) {
    const CheckPointRecord& p = checkPoints[static_cast<std::size_t>(checkPoint)];
    slopingTopForces(runSlope(), p.checkX, p.checkLevel, r, r.slopingTop[static_cast<std::size_t>(checkPoint)]);
}

}  // namespace engine
