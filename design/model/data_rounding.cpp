/*
 * Forwards to the rounding functions of rounding.h, reading the data set's switches at each call,
 * so a change takes effect at once.
 */
#include "design/model/data_rounding.h"

#include "design/model/dataset.h"

namespace design {

double roundValueToStep(double value, double& step, int16_t mode) {
    return roundValueToStep(value, step, mode, data().report.RoundingSwitches);
}

double roundValueToDigits(double value, int16_t digits, int16_t mode) {
    return roundValueToDigits(value, digits, mode, data().report.RoundingSwitches);
}

}  // namespace design
