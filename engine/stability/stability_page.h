// The stability pages of the calculation report ("%02dSHOUSA.PDT"): per active load case
// and check point the table of external forces and the sliding and overturning checks of
// the calculation method in use. writeSafetyFactorStabilityPage and
// writePartialFactorStabilityPage are declared with the other steps in engine/core/steps.h.
#pragma once

#include "engine/core/page_file.h"
#include "engine/stability/stability_records.h"

namespace engine {

// Writes the external-force table of one load case at one check point: forces of
// `valueColumn`, moments of `momentColumn`, and the note of buoyancy kinds 2 to 8 (the
// back-fill earth pressure row belongs to the pages that show the back fill). Returns 0.
int writeExternalForceTable(PageWriter& w, int valueColumn, int momentColumn, int tide, int action,
                            int direction, int checkPoint, const CheckPointForces& forces,
                            int buoyancyNote);

// Number of other-force rows (horizontal plus vertical) of a case at a check point.
int otherForceRowCount(int caseIndex, int checkPoint);

}  // namespace engine
