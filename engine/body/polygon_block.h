// Weights and buoyancy of polygon blocks (arbitrary shape and rectangle), piece by piece:
// the outline is cut where needed by a line (the water level, or the buoyancy dividing
// line), each part is divided into rectangles and triangles, and the block becomes one
// element with one row per piece and the division lines drawn inside it.
#pragma once
#include "engine/body/elements.h"

namespace engine {

// Appends the element of the polygon block in `slot` to `list`. (x1, y1)-(x2, y2) is the
// cutting line; mode 0 weight (the part above the line with the wet unit weight, the part
// below with the saturated one, when they differ), 1 buoyancy (only the part below the
// line, with the unit weight of the displaced water). Returns 0.
int computePolygonBlockWeight(int slot, ElementList& list, double x1, double y1, double x2,
                              double y2, int mode);

// 0 when the segment lies along an edge of the outline (n vertices, closed), else 1.
int isLineOffOutline(double x1, double y1, double x2, double y2, const double ox[],
                     const double oy[], int n);

}  // namespace engine
