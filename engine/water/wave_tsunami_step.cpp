// The tsunami entry of the wave-pressure step: one tsunami case (tide level, push or pull
// wave) with the inputs taken from the run's conditions.
#include "engine/core/engine_data.h"
#include "engine/core/steps.h"
#include "engine/water/wave_step.h"
#include "engine/water/wave_tsunami.h"

namespace engine {

// Whichever source fills the profiles, the steps after the branch are the same and run in a fixed
// order: profile operations, uplift intensities, uplift forces.
int computeTsunamiPressure(int tide, int direction) {
    WavePressureResult& r = wavePressureResult(1, tide, direction);
    // Push and pull of one tide level sit side by side: tide 1 with a pull wave reads entry 3.
    const IntensitySet& given = pressureIntensities.tsunami[static_cast<std::size_t>(tide * 2 + direction)];
    const bool useGiven = pressureIntensities.intensitySwitch == 1;
    const double crest = WorkingPressureTopLevel;
    if (useGiven) {
        GivenTsunamiInputs in;
        in.crestLevel = crest;
        in.wallBottomLevel = WallBottomLevel;
        in.lowerLimit = condition.pressureBottomMode == 1 ? 1 : 0;
        in.lowerLimitLevel = condition.pressureBottomLevel;
        auto rows = [&given](int face) {
            // A negative count is taken as no rows, because the cast to size_t would turn it into
            // a huge span.
            const int n = given.intensityRowCount[face];
            return std::span<const IntensityRow>(given.rows[face], static_cast<std::size_t>(n < 0 ? 0 : n));
        };
        in.frontRows = rows(0);
        in.backRows = rows(1);
        givenTsunamiIntensities(in, r);
    } else {
        const TsunamiSet& set = tsunamiConditions.sets[tide][direction];
        TsunamiInputs in;
        in.formula = set.tsunamiFormula;
        in.tideLevel = condition.tideLevels[tide];
        in.wallBottomLevel = WallBottomLevel;
        in.crestLevel = crest;
        // Only formulas 3 to 5 can take the separate level behind the wall; the others use the
        // same crest on both faces.
        in.backCrestLevel = set.tsunamiFormula >= 3 && condition.backPressureTopMode == 1
                                ? condition.backPressureTopLevel
                                : crest;
        in.amplitude = set.tsunamiAmplitude;
        in.frontFactor = set.alphaFront;
        in.backFactor = set.alphaRear;
        in.frontRise = set.etaFront;
        in.backRise = set.etaRear;
        in.coefficientSwitch = set.coveredAlphaLambdaMode;
        in.lambdaFormula = set.coveredLambdaFormula;
        in.enteredAlpha = set.coveredAlpha;
        in.enteredLambda = set.coveredLambda;
        in.depthHLevel = set.coveredDepthLevel;
        in.lowerLimit = condition.pressureBottomMode == 1 ? 1 : 0;
        in.lowerLimitLevel = condition.pressureBottomLevel;
        in.backLowerLimit = condition.backPressureBottomMode == 1 ? 1 : 0;
        in.backLowerLimitLevel = condition.backPressureBottomLevel;
        FlagAndLevel top;
        // A non-null result names the zero quantity, and both profiles are still empty at that
        // point.
        if (const char* zero = tsunamiPressure(in, direction, r, top)) stopOnZeroQuantity(zero, 1, tide, direction);
        // top is new in each call, so the stored entry changes only when a push wave's top stays
        // at or below the crest.
        if (direction == 0 && top.flag == 1) TsunamiPressureTop[static_cast<std::size_t>(tide)] = top;
    }

    // Has to precede the uplift intensities, which look up the check point that owns each segment.
    runProfileOperations(direction, r, true);
    const auto points = runCheckPoints();
    // With entered rows this call has not filled r.tsunami, so the given table supplies the uplift
    // and the formula code is not consulted.
    tsunamiUpliftIntensity(direction, RockSeatedSwitch == 1, crest, r, points, useGiven ? given.upliftIntensity : nullptr);
    tsunamiUpliftForces(direction, r, points);
    return 0;
}

}  // namespace engine
