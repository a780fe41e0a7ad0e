// The solids of a sloping-top caisson (kind 9) in the scene script: its shell (base slab,
// the front wall with its sloped part, rear and side walls, partitions, haunches and
// footings) in the block's group, and the filling of its cells in its second group.
//
// Points are (x, s, y) as for the caisson (caisson_solids.h). The front wall rises from the
// slab to the foot of the sloped part and leans back from there to the crest; the first
// across partition may stop below the crest, so that above it the first two cell columns
// form one space.
#pragma once

#include <cstdint>
#include <string>

#include "design/export/scene_statements.h"
#include "design/model/dataset.h"

namespace design {

// The member runs: the shell from its first comment line, the filling from "中詰材".
SolidRun slopingTopShellRun(const SlopingTopCaissonPart& k);
SolidRun slopingTopFillingRun(const SlopingTopCaissonPart& k);

// Writes the block in slot `slot`: its group with the shell, then its filling group with
// an empty line, the comment line and the fillings. A block that is left out writes
// nothing: the result is false and `reason` says why: a haunch along the sloped part of
// another form than a triangle with end (form 0, judged from the form the block holds
// now), more than ten cells across or along, a slope angle not strictly between 0 and 90
// degrees, a knee level at or above the crest, or dimensions from which no finite point
// follows.
bool writeSlopingTopCaissonSolids(SceneLines& out, const DataSet& ds, int slot, int16_t blockNumber,
                                  GroupNameList& groups, std::string& reason);

}  // namespace design
