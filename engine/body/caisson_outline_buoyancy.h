// Buoyancy of caissons and sloping-top caissons from their outline: the weight of the water
// displaced by the part of the cross-section below the water level (body, footing and
// footing haunch, each cut at the level), as one buoyancy element of rectangles and
// triangles whose totals give the buoyancy and the centre of buoyancy.
#pragma once
#include "engine/body/elements.h"

namespace engine {

// Caisson (block kind 2) in `slot`. Appends one element and returns 0, or appends nothing
// and returns -1 when `level` is at or below the caisson's base.
int computeCaissonBuoyancyByOutline(int slot, ElementList& list, double level);

// Sloping-top caisson (block kind 9), the same; the levels are compared with a tolerance of
// 0.0001.
int computeSlopingTopCaissonBuoyancyByOutline(int slot, ElementList& list, double level);

}  // namespace engine
