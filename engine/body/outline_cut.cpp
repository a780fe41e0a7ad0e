/*
 * Cuts a block's outline by a line and groups equal values. The cut copies the block's outline
 * points into plain arrays and leaves the geometry to clipPolygonByLine.
 */
#include "engine/body/outline_cut.h"

#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/run_setup.h"

namespace engine {

int clipBlockOutlineByLine(int slot, double x1, double y1, double x2, double y2, int& outCount,
                           double outX[], double outY[], int side, int capacity) {
    outCount = 0;
    const auto [first, end] = blockOutlineRange(slot);
    std::vector<double> xs, ys;
    for (int i = first; i < end; ++i) {
        const auto [px, py] = blockOutlinePoint(slot, i);
        xs.push_back(px);
        ys.push_back(py);
    }
    const int n = static_cast<int>(xs.size());
    // outCount is already 0 here, so a block without outline points reads like one wholly cut
    // away.
    if (n == 0) return 0;
    clipPolygonByLine(n, xs.data(), ys.data(), x1, y1, x2, y2, outCount, outX, outY, side, capacity);
    return 0;
}

// When all values differ, distinct and multiplicity each receive n entries, so both need room for
// n.
int groupEqualValues(const double values[], int n, double distinct[], int multiplicity[],
                     int& distinctCount) {
    distinctCount = 0;
    for (int i = 0; i < n; ++i) {
        int k = 0;
        while (k < distinctCount && distinct[k] != values[i]) ++k;
        if (k < distinctCount) {
            ++multiplicity[k];
        } else {
            distinct[distinctCount] = values[i];
            multiplicity[distinctCount] = 1;
            ++distinctCount;
        }
    }
    return 0;
}

}  // namespace engine
