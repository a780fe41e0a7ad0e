// The straight-line slip calculation: for every load case one rubble wedge sliding along the
// straight line from the level of the wall bottom under the wall to the toe of the mound
// slope on the side the case pushes toward; its safety factor F, the ratio of the 2007
// port standard and the ratio m x Sd / Rd of the 2018 standard. No Qt.
#pragma once
#include "design/checks/slip_records.h"
#include "design/model/data_rounding.h"

#include <string>
#include <vector>

namespace design {

// The result of one case under the inputs, rounded under the data set's switches. A case
// without a slip line (L3 = 0), without a force along the line (T within 0.0001 of 0) or
// with values that are not finite or of magnitude 1e15 or more is `undefined`: F and both
// ratios 0, and the grid and the page show "----" for what it cannot compute.
SlipCaseResult calcStraightSlip(const SlipLoadCase& c, const SlipInputs& in, const RoundingSwitches& sw);

// Whether the page and the grid can print a value of the result: `field` is a member of `r`
// (any other value, such as an input, always prints). Not in an undefined case: α, the N and
// T values when there is no slip line (L3 = 0), F and the ratios in every undefined case, and
// a value that is not finite or of magnitude 1e15 or more.
bool slipValueKnown(const SlipCaseResult& r, const double& field);

// The boxes of the inputs that a case of `pattern` takes whose values no mound can have (not
// finite, magnitude 1e15 or more), by their captions.
std::vector<std::string> slipInputsBeyondSize(const SlipInputs& in, int pattern);

// The width boxes (法肩幅, 根固ブロックB) holding a width below 0, by their captions.
std::vector<std::string> slipNegativeWidths(const SlipInputs& in);

// The inputs behind an undefined case, as the box names them.
std::string slipUndefinedCauseText(const SlipCaseResult& r, const SlipInputs& in, int pattern);

// Fills the results of every case of the state; returns the indices of the undefined ones.
std::vector<int> calcStraightSlip(SlipState& state, const RoundingSwitches& sw);

}  // namespace design
