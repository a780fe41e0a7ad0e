// The calculation driver: reads the input, sets up the run and either hands over to a trial
// (modes 1 and 2) or runs the calculation chain once (modes 0 and 3).
#pragma once

namespace engine {

int runCalculation();
// The fixed list of old outputs removed at the start of every run.
void removeOldOutputs();

}  // namespace engine
