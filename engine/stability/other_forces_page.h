// The other external forces of a run on the page "%02dGAIRYOKU.PDT" and in the table
// "検討点毎の他外力.CSV": per load case and check point the horizontal forces, vertical
// forces and passive resistances with their factor columns. writeOtherForcesPage and
// writeCheckPointOtherForcesCsv are declared with the other steps in engine/core/steps.h.
#pragma once

namespace engine {

// Rows of a check point's table: none for no entry, one for one, one per entry and a
// total row for several.
int otherForceTableRows(int entries);

}  // namespace engine
