// Placeholder until the sloping-top caisson routine is in: such a block adds no element.
#include "engine/body/sloping_caisson.h"

namespace engine {

int computeSlopingTopCaissonWeight(int, ElementList&, double, int) { return 0; }

}  // namespace engine
