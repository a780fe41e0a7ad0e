// One increment of the dimension trial: what the element set of the check point under
// trial does to the data set (blocks moved, caissons widened with their rooms divided
// anew, vertices moved, check-point marks moved), each by the pitch along x. No Qt.
#pragma once
#include "design/model/dataset.h"
#include "design/trials/trial_state.h"

#include <array>

namespace design {

// The room widths of a caisson of n rooms across, width B, outer walls t1 and t2 and
// partitions p, in tenths of a metre: the inner width is shared equally and the tenths left
// over go to the middle rooms first, spreading outward in mirror pairs (an odd tenth left
// on an even count goes as two halves to the next pair). The part of the inner width below
// a tenth goes to the middle room, or to the middle pair as evenly as whole millimetres
// allow (an odd millimetre to the left room of the pair, room n/2 - 1), so that
// the rooms add up to the inner width. When B, t1, t2 and p are whole millimetres the rooms
// are counted in whole millimetres: no width has more than three decimals and they add up
// exactly. Other widths leave their own decimals to the middle.
// Widths 0..7 are cleared first.
// False, with `widths` untouched, when n lies outside 1..10 or the inner width is not above
// zero (in whole tenths) or beyond any caisson.
bool splitRoomWidths(int n, double B, double t1, double t2, double p, std::array<double, kRoomCapacity>& widths);

// True when another vertex 0..count-1 lies within 0.0001 m of vertex `index` in x and in y.
bool vertexCoincides(int count, const double* xs, const double* ys, int index);

// True when the edge from vertex 0 to vertex 1 meets an edge i..i+1 (i = 2..n-2) inside both
// (parallel edges never count).
bool firstEdgeCrossesPolygon(int n, const double* xs, const double* ys);

enum class StepRefusal {
    None,
    VertexMove,    // a vertex would coincide with another or make the first edge cross
    MemberDeform,  // the rooms of a widened caisson cannot be divided
};

// An x or width moved by the pitch: one of whole millimetres stays so, counted without the
// noise of adding decimals in binary; any other moves by the pitch as it is.
double movedByPitch(double metres, TrialPitch pitch);

// Applies the block elements of a set to slots 0..19 in slot order, each x and width moved
// by the pitch (movedByPitch). A refused vertex move goes back and stops that block's
// vertices; the other slots are still processed. Returns the first refusal; the caller then
// puts the block table back.
StepRefusal applyBlockElements(DataSet& ds, const TrialElementSet& set, TrialPitch pitch);

// Adds the pitch to the x of every mark of check points 0..CheckPointCount-1 that the set
// moves (movedByPitch).
void applyMarkMoves(DataSet& ds, const TrialElementSet& set, TrialPitch pitch);

// Rebuilds the outline and label point of every slot 0..19.
void rebuildAllOutlines(DataSet& ds);

}  // namespace design
