// Rounding under the switches of the design program's data set
// (data().report.RoundingSwitches), by the rule of rounding.h.
#pragma once
#include "common/rounding.h"

#include <cstdint>

namespace design {

double roundValueToStep(double value, double& step, int16_t mode);
double roundValueToDigits(double value, int16_t digits, int16_t mode);

}  // namespace design
