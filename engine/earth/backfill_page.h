// The back-fill resistance page of the calculation report ("%02dURAGOME.PDT"): per load
// case with back-fill results and per check point, the back-fill geometry, the method's
// intermediate values and the sliding check with the resistance (the fishing-port earth
// pressure also the overturning check). writeBackFillPages is declared with the other steps
// in engine/core/steps.h; it writes nothing when no case has a back-fill result.
#pragma once

#include "engine/core/page_file.h"
#include "engine/stability/backfill_records.h"

namespace engine {

// The introduction of the page: the method's forms and fixed figures of the page kind
// (resultKind of the last result), with the fishing-port figures of the directions in
// `directionMask` (1 direction 0, 2 direction 1, 3 both).
int writeBackFillIntro(PageWriter& w, int pageKind, int directionMask);

// The bodies of one case and check point; `first` is 1 until a check point with a result
// has been written in the case.
int writeTrialWedgeSplitBody(PageWriter& w, int checkPoint, int caseIndex, const BackFillResult& r, int first);
int writeTrialWedgeSubmergedBody(PageWriter& w, int checkPoint, int caseIndex, const BackFillResult& r, int first);
int writeBlockBody(PageWriter& w, int checkPoint, int caseIndex, const BackFillResult& r, int first);
int writeRubbleBody(PageWriter& w, int checkPoint, int caseIndex, const BackFillResult& r, int first);
int writeBermBody(PageWriter& w, int checkPoint, int caseIndex, const BackFillResult& r, int first);
int writeFishingPortBody(PageWriter& w, int checkPoint, int direction, const BackFillResult& r, int first);

// The sliding check with the back-fill resistance, by calculation method.
int writeBackFillSlidingCheck(PageWriter& w, int checkPoint, int caseIndex, const BackFillResult& r);

}  // namespace engine
