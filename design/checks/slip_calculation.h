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
// without a slip line (L3 = 0), without a force along the line (T within 0.0001 of 0) or
// with values that are no finite numbers is `undefined`: F and both ratios 0, and the grid
// and the page show none of its results.
SlipCaseResult calcStraightSlip(const SlipLoadCase& c, const SlipInputs& in, const RoundingSwitches& sw);

// Fills the results of every case of the state; returns the indices of the undefined ones.
std::vector<int> calcStraightSlip(SlipState& state, const RoundingSwitches& sw);

}  // namespace design
