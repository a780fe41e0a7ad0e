// Sloping-top caissons (block kind 9): the weight of the members and of the filling layers.
#pragma once
#include "engine/body/elements.h"

namespace engine {

// Appends the caisson's body element and one element per filling layer to `list`. mode 0
// weight (the only mode used for this kind); `level` is not read. Returns 0.
int computeSlopingTopCaissonWeight(int slot, ElementList& list, double level, int mode);

}  // namespace engine
