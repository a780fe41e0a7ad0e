// The formula variants that the wave-pressure step dispatches to besides Goda, the trough
// and the given intensities: Tanimoto-Kojima, incomplete cover of wave-absorbing works,
// the sloping-top caisson, the fishing-port formulas and the tsunami formulas
// (computeTsunamiPressure, declared in engine/core/steps.h). Each fills the record of its
// case as the step expects (header values and front profile; for the fishing-port and
// tsunami entries the whole record).
#pragma once

#include "engine/water/wave_results.h"

namespace engine {

// Port standard, wave crest, port formula 1: header and front profile; sets formulaCode 1.
void computeTanimotoKojimaPressure(int tide, WavePressureResult& record);
// Port standard, wave crest, port formula 2: header, incompleteCover and front profile.
void computeIncompleteCoverPressure(int tide, WavePressureResult& record);
// Port standard, wave crest of a sloping-top caisson: λSL and λV into the header. May
// switch the sloping-top formula off for the rest of the run (degenerate slope).
void computeSlopingTopCoefficients(int tide, WavePressureResult& record);
// The sloping-top forces of check point k (in place of the ordinary force pieces).
void partitionSlopingTopForces(int tide, int checkPoint, WavePressureResult& record);
// Fishing-port standard: the whole record of one wave case. Returns 0.
int computeFishingPortWavePressure(int tide, int action, int direction);

}  // namespace engine
