// The weight page "%02dJIJYU.PDT": per tide level the element tables of the wall's blocks,
// the figure of the elements, the weights and moments per check point and, under the 2007
// partial-factor method, the design weights of each action and the seismic inertia forces.
#pragma once
#include <string>

#include "engine/body/checkpoint_loads.h"

namespace engine {

// Writes the weight figures, then the weight page. Returns 0.
int writeWeightPage();

// The checks named in the note on the design inertia forces: "滑動", "転倒", "支持力" joined
// by "、" for the checks whose factors are at 1.0 (empty when none is).
std::string joinUnitFactorChecks(bool sliding, bool overturning, bool bearing);

// True when the design weights of factor column c equal the characteristic weights: the
// weight factors of reinforced concrete, plain concrete and filling sand are 1.0 (the
// weight step's flag) and so is that of the other materials, unless no element of the
// other materials stands above any check point in the column's group.
bool designWeightIsCharacteristic(const CheckPointLoadTable& table, int column);

}  // namespace engine
