// The eccentric-inclined-load page ("%02dHENSIN.PDT") with its hand-over copy
// ("%02dHENSIN.PPP"), and the two blocks it shares: the wall's bottom reaction (also on the
// bearing page) and the block of a case examined with the harbour-side berm.
// writeEccentricLoadPage is declared with the other steps in engine/core/steps.h.
#pragma once

#include "engine/core/page_file.h"
#include "engine/stability/berm.h"
#include "engine/stability/stability_records.h"

namespace engine {

// The bottom-reaction block of a reaction record; with `withHeading` 1 its heading first.
void writeBottomReactionBlock(PageWriter& w, const BottomReaction& r, int withHeading);

// The block of a case examined with the berm (external forces, shares, reaction, load).
void writeBermBlock(PageWriter& w, int caseIndex, int tide, int action, int direction, const BermCase& b);

// Case label of a page: the action's state title for the calculation method, "－" and the
// direction title.
std::string pageCaseLabel(int action, int direction);

}  // namespace engine
