// The design program's block outlines: the outline and the label point of a BlockTable slot,
// built from its kind and dimensions by the construction of outline.h.
#pragma once

#include <cstdint>

#include "design/model/dataset.h"
#include "common/outline.h"

namespace design {

// Design program: rebuilds the outline of a BlockTable slot (0-19) from its kind and
// dimensions (kinds 1, 2, 3, 4, 8, 9; other kinds are left as they are). For footing
// type 5 the three footing values of the record are set to 0. Entries beyond the new
// counts keep their values.
OutlineStatus buildBlockOutline(DataSet& ds, int slot);
OutlineStatus buildBlockOutline(int16_t slot);

// Design program: sets the label point of the slot's part from its dimensions.
void computeBlockLabelPoint(DataSet& ds, int slot);

// The label x of a caisson or cellular block at its default place: the middle of its width
// beyond the footing, held to whole millimetres as its other lengths are (the half
// millimetre of an odd width rounded away from zero).
double caissonLabelX(const CaissonBlockPart& c);
void computeBlockLabelPoint(int16_t slot);

// The input of the caisson-family construction from a design block record part.
RoomedBlockDimensions roomedDimensions(int kind, const CaissonBlockPart& c);
RoomedBlockDimensions roomedDimensions(const SlopingTopCaissonPart& c);

}  // namespace design
