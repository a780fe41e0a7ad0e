#include "engine/results/pending_records.h"

namespace engine {

// STAND-IN: cleared until the back-fill step keeps its case flags.
int resultBackFillCaseFlag(int) { return 0; }
// STAND-IN: cleared until the back-fill step keeps its records.
ResultBackFill resultBackFill(int, int) { return {}; }
// STAND-IN: cleared until the fill earth-pressure step keeps its records.
int resultFillCaseComputed(int) { return 0; }
// STAND-IN: cleared until the fill earth-pressure step keeps its records.
ResultFillPoint resultFillPoint(int, int) { return {}; }
// STAND-IN: cleared until the harbour-side berm check keeps its records.
ResultBerm resultBerm(int) { return {}; }

}  // namespace engine
