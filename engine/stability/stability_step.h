// The stability steps that the chain calls by name are declared in engine/core/steps.h;
// this header adds the verdict computation that the anchor method repeats.
#pragma once

namespace engine {

// Resistance and action rows, ratios and verdicts of every active case, check point and
// value column from the assembled forces (with the anchor forces written so far).
int computeSafetyFactors();

}  // namespace engine
