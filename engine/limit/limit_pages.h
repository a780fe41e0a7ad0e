// The limit-state force page (GENKAI) and its table figures.
#pragma once
#include <string>

namespace engine {

// The fatigue calm-sea figure.
extern const char* const kFatigueCalmFigure;   // VEX_CHK5.PZK

// The name of fatigue wave table `table` (0-based): VEX_CHK3.PZK, VEX_CHK4.PZK, then
// VEX_CHK6.PZK and on (5 is the calm-sea figure's).
std::string fatigueFigureName(int table);

}  // namespace engine
