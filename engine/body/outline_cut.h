// Two small operations of the block-kind weight routines: the part of a block's outline on
// one side of a cutting line (the water level, or the rock-seated buoyancy line), and the
// grouping of equal values with their multiplicities.
#pragma once

namespace engine {

// Keeps the part of the outline of the block in `slot` on or below (side 0) or on or above
// (side 1) the cutting line A (x1, y1) - B (x2, y2), x1 < x2, which continues to the left
// of A and to the right of B as horizontal half-lines at y1 and y2. `outX` and `outY` must
// have room for `capacity` points (twice the number of outline points suffices); a block
// wholly on the other side gives a count of 0. Returns 0.
int clipBlockOutlineByLine(int slot, double x1, double y1, double x2, double y2, int& outCount,
                           double outX[], double outY[], int side, int capacity);

// The distinct values of values[0..n-1] in the order of their first appearance, with the
// number of times each occurs (exact comparison). Returns 0.
int groupEqualValues(const double values[], int n, double distinct[], int multiplicity[],
                     int& distinctCount);

}  // namespace engine
