// The stabiliser layer of a centred caisson: a layer laid to the same depth into every
// room, on the slab or on the layer below it, as one box per group of rooms of equal plan
// size less the parts of the room haunches inside it (the vertical haunches in the room
// corners, the horizontal haunches at the foot of the walls and their corner pieces).
#pragma once
#include <cstdint>
#include <string>

#include "design/checks/floating_members.h"

namespace design {

// Where a layer lies against the haunch zone just above the bottom slab:
//   1 wholly above it; 2 bottom inside, top above (or at) its top; 3 from the slab top to a
//   level inside it; 4 from the slab top to its top or above; 5 wholly inside it;
//   0 any other (treated like 1 for the room groups and the vertical haunch only).
int centredLayerCase(const CaissonDimensions& caisson, double thickness, double below);

// Rebuilds the table from row 0 for a layer of the given thickness lying on `below` m of
// other layers; every row takes the layer's unit weight, the groups its name. A thickness
// below 0.0001 leaves the table empty. The room centres come from caissonMemberVolumes.
void buildStabiliserTableCentred(const CaissonDimensions& caisson, const RoomCentres& rooms, CaissonMemberTable& table,
                                 double thickness, const std::string& name, double unitWeight, double below);

}  // namespace design
