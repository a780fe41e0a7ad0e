// The figure list "%02dDOSUI.PZA": per computed dynamic-pressure record the wall section
// with Westergaard's pressure curve on the harbour-outside face (left) and the
// harbour-inside face (right), the pressures at the check points and the reduction band.
#pragma once

namespace engine {

int writeDynamicPressureFigures();

// The largest stored check-point pressure of all records in use, both faces (0 when none).
double findMaxDynamicPressure();

}  // namespace engine
