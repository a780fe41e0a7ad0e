// The wave-pressure step (stage 1 of every calculation pass): for every active wave and
// tsunami case the record of wave_results.h, by the formula the conditions choose, then
// the profile operations and the uplift. It also leaves, per tide level, what the
// buoyancy step and the input conditions figure read of it.
//
// computeWavePressures and resetWavePressureResults are declared with the other steps in
// engine/core/steps.h.
#pragma once
#include <span>
#include <string>

#include "engine/core/wall_records.h"
#include "engine/water/uplift.h"
#include "engine/water/wave_results.h"

namespace engine {

// Port standard: one wave case (action 0) of a tide level and direction. Returns 0.
int computePortWavePressure(int tide, int action, int direction);

// Depths, L, H_D and Hmax of a wave record from the conditions of its tide level.
void prepareWaveData(int tide, int action, int direction, WavePressureResult& record);

// The formulas of the port standard on the record of the case, with the inputs taken
// from the run's conditions.
void computeGodaPressure(int tide, WavePressureResult& record);
void computeTroughPressure(int tide, int direction, WavePressureResult& record);
// Returns 1 without effect for the earthquake action, else 0.
int applyGivenPressureIntensities(int tide, int action, int direction, WavePressureResult& record);

// The profile operations on both faces in their order (split, reduction, ownership) and,
// when `withForces`, the force pieces.
void runProfileOperations(int direction, WavePressureResult& record, bool withForces);

// Uplift of a wave record with the run's settings.
void computeUpliftIntensity(int tide, int direction, WavePressureResult& record);
void computeUpliftForces(int tide, int direction, WavePressureResult& record);
UpliftSettings upliftSettingsOf(int tide, int direction);

// The check points of the run.
std::span<const CheckPointRecord> runCheckPoints();

// A division that the data make undefined: the box names the quantity and the case, then
// the run ends with status -1.
[[noreturn]] void stopOnZeroQuantity(const std::string& quantity, int kind, int tide, int direction);

// The case text of a box: "波圧時 H.W.L. +1.800m 波の山".
std::string waveCaseText(int kind, int tide, int direction);

}  // namespace engine
