// The anchor page of the calculation report ("%02dANCHOR.PDT") and the anchor table
// アンカー検討.CSV: the tension each case and check point requires, the design tension of
// each action with its components and moments, the tension per anchor, the chosen product
// and the tendon bond and anchor body lengths. writeAnchorPage and writeAnchorCsv are
// declared with the other steps in engine/core/steps.h.
#pragma once

namespace engine {

// Moment arms of the anchor head about check point j for a direction (m): ax horizontal,
// ay vertical (the head above the check point's level).
struct AnchorArms {
    double ax = 0, ay = 0;
};
AnchorArms anchorArms(int checkPoint, int direction);

}  // namespace engine
