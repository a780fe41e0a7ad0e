// The hand-over file of the deep-mixing system, <data path>.SIN: per active wave and
// earthquake case the wave forces, the uplift or the dynamic water pressure at the last
// check point with their lever arms, and the bottom-reaction values of every wave and
// earthquake case. Tsunami cases are not exported.
#pragma once
#include <string>
#include <vector>

namespace engine {

// The lines of the file (without line ends).
std::vector<std::string> deepMixingLines();

}  // namespace engine
