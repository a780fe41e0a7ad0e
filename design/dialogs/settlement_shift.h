// The settlement shift of the cross-section: every block and check point, and the levels and
// points tied to the wall, its mound and its ground, move down by a settlement and sideways by
// a horizontal shift. The tide levels and the other water levels stay where they are.
#pragma once
#include "design/model/dataset.h"

namespace design {

struct SettlementShift {
    double settlement = 0;       // m; positive moves everything down
    double horizontalShift = 0;  // m; positive moves everything towards larger x
    friend bool operator==(const SettlementShift&, const SettlementShift&) = default;
};

// Moves the data set by the shift, in place, and rebuilds every block outline. Nothing is
// rounded. A point with either coordinate at the "not set" mark 9999 (a check point, its
// negative and toe points, a vertex of an arbitrary shape) stays as it is, and so does a
// block of catalogue values (kind 5), which holds no placement.
void applySettlementShift(DataSet& ds, const SettlementShift& shift);

}  // namespace design
