// The straight-line slip calculation: for every load case one rubble wedge sliding along the
// straight line from the level of the wall bottom under the wall to the toe of the mound
// slope on the side the case pushes toward; its safety factor F, the ratio of the 2007
// port standard and the ratio m x Sd / Rd of the 2018 standard. No Qt.
#pragma once
#include "design/checks/slip_records.h"
#include "design/model/rounding.h"

#include <string>
#include <vector>

namespace design {

// The result of one case under the inputs, rounded under the data set's switches. A case
// without a slip angle (L3 = 0 and h = 0) or without a force along the line (T within
// 0.0001 of 0) is `undefined`: F and both ratios 0. L3 = 0 alone gives α = 90° with the sign
// of h.
SlipCaseResult calcStraightSlip(const SlipLoadCase& c, const SlipInputs& in, const RoundingSwitches& sw);

// Fills the results of every case of the state; returns the indices of the undefined ones.
std::vector<int> calcStraightSlip(SlipState& state, const RoundingSwitches& sw);

}  // namespace design
