// The back-fill step: computeBackFillResistance (declared with the other steps in
// engine/core/steps.h) and the routines it dispatches to, one per back-fill kind. Each
// fills the BackFillResult of one case and check point (engine/stability/backfill_records.h)
// from the check point's inputs and the case's stability forces.
#pragma once

#include "engine/stability/backfill_records.h"
#include "engine/stability/stability_records.h"

namespace engine {

// The sliding check with R added, by calculation method (not used by the fishing-port kind).
void checkSlidingWithBackFill(int checkPoint, int action, BackFillResult& r, const CheckPointForces& f);

// Trial wedge, the back fill split at the tide level / all of it under water; both write
// their table of trials "裏込抵抗計算結果%02d%c.CSV".
void computeTrialWedgeSplit(int checkPoint, int caseIndex, int tide, int action, BackFillResult& r,
                            const CheckPointForces& f);
void computeTrialWedgeSubmerged(int checkPoint, int caseIndex, int action, BackFillResult& r,
                                const CheckPointForces& f);
// Concrete blocks (the tide is not used).
void computeBlockResistance(int checkPoint, int tide, int action, BackFillResult& r, const CheckPointForces& f);
// Rubble or blocks by a coefficient of H / h.
void computeRubbleResistance(int checkPoint, int tide, int action, BackFillResult& r, const CheckPointForces& f,
                             int caseIndex);
// Harbour-side reinforcement of the 2018 method.
void computeBermResistance(int checkPoint, int tide, int action, BackFillResult& r, const CheckPointForces& f);
// Fishing-port earth pressure with its own sliding and overturning check.
void computeFishingPortEarthPressure(int checkPoint, int tide, int action, int direction, BackFillResult& r,
                                     const CheckPointForces& f, int caseIndex);

}  // namespace engine
