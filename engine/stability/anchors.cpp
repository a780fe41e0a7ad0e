#include "engine/stability/anchors.h"

#include "engine/core/steps.h"

namespace engine {

AnchorDesignResult anchorDesign;

void clearAnchorResults() { anchorDesign = AnchorDesignResult{}; }

int designAnchors(int) { return 0; }

int anchorNeededFlag() { return anchorDesign.anchorNeeded; }
double anchorBodyLength() { return anchorDesign.anchorBodyLength; }

}  // namespace engine
