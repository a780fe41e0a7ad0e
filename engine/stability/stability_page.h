// The stability pages of the calculation report ("%02dSHOUSA.PDT"): per active load case
// and check point the table of external forces and the sliding and overturning checks of
// the calculation method in use. writeSafetyFactorStabilityPage and
// writePartialFactorStabilityPage are declared with the other steps in engine/core/steps.h.
#pragma once

#include <optional>

#include "engine/core/page_file.h"
#include "engine/stability/stability_records.h"

namespace engine {

// The back-fill earth pressure row of the external-force table: the fishing-port earth
// pressure of the back fill (kN/m, kN·m/m) with, when it is used, its vertical component.
struct BackFillEarthPressureRow {
    double horizontal = 0, horizontalMoment = 0;
    int verticalUsed = 0;
    double vertical = 0, verticalMoment = 0;
};

// The back-fill earth pressure row of a case and check point: present when the back-fill
// result there is a fishing-port earth pressure and the condition switch takes it into the
// bearing check (fishingBackFillInBearing 1). HOOK: the back-fill result record is not part
// of this tree yet, so this yields nothing; it is the one place to read that record
// (resultKind 1, resistance, resistanceMoment, verticalComponentUsed, verticalComponent,
// verticalMoment) once it is.
std::optional<BackFillEarthPressureRow> backFillEarthPressureRow(int tide, int action, int direction,
                                                                 int checkPoint);

// Writes the external-force table of one load case at one check point: forces of
// `valueColumn`, moments of `momentColumn`, the back-fill earth pressure row when
// `showBackFill` is 1 and backFillEarthPressureRow yields one, and the note of buoyancy
// kinds 2 to 8. Returns 0.
int writeExternalForceTable(PageWriter& w, int valueColumn, int momentColumn, int tide, int action,
                            int direction, int checkPoint, const CheckPointForces& forces,
                            int buoyancyNote, int showBackFill = 0);

// Number of other-force rows (horizontal plus vertical) of a case at a check point.
int otherForceRowCount(int caseIndex, int checkPoint);

}  // namespace engine
