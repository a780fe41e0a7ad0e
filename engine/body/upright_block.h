// Weights and buoyancy of upright wave-dissipating blocks: precast units whose concrete
// fills only part of their outline. By dimensions (kind 4) the block is a box of uniform
// apparent unit weight; by layer volumes (kind 8) the volume and centroid below a water
// level come from the library shape's layer table. Each block becomes one element of one
// row.
#pragma once
#include "engine/body/elements.h"

namespace engine {

// Position of a water level on a block from `bottom` to `top`.
enum WaterPosition : int { kSubmerged = 0, kPartlySubmerged = 1, kDry = 2 };
int waterPosition(double level, double bottom, double top);

// Kind 4. mode 0 weight (level not used), 1 buoyancy at `level`. Recomputes and stores the
// block's apparent unit weights. Returns 0.
int computeDissipatingBlockWeight(int slot, ElementList& list, double level, int mode);

// Kind 8, the same arguments. Returns 0.
int computeLayerVolumeBlockWeight(int slot, ElementList& list, double level, int mode);

}  // namespace engine
