// The friction angle of sandy ground from N values: the proposal from a section's mean N
// value by the formula the section names, and the axis ends of the N-value chart. The
// design program's ground page and friction-angle dialog and the engine's bearing step and
// chart use these one formulas.
#pragma once

namespace design {

// √(a·N) + b of the formulas 1 to 5 (a, b: 12, 15; 12, 20; 12, 25; 20, 15; 15, 15),
// unrounded; any other code takes the pair of formula 5. A negative a·N counts as 0.
double phiFromMeanN(int formula, double meanN);

// True for the formula codes that propose φ from the mean N value (1 to 5).
bool formulaProposesPhi(int formula);

// The ends of a chart axis as multiples of 5 around the values (lower end down, upper end
// up; the margin of 2.5 is the caller's).
double chartAxisLowerEnd(double v);
double chartAxisUpperEnd(double v);

}  // namespace design
