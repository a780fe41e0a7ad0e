// The lines of a block on the cross-section, in metres: one generator for every consumer,
// so that the section view and the section plot draw the same segments in the same order.
//
// A consumer maps the segments through its own transform. Differences between consumers
// stay with them: the screen draws dotted segments dotted, draws the vertex dots and maps
// the layer-volume block rounding down; the plot writes every segment as a plain line of
// the block's layer and writes no dots.
#pragma once

#include <functional>
#include <vector>

#include "design/model/dataset.h"

namespace design {

struct FigureSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool dotted = false;
    // Shortening of both ends, in metres along x (a filling-layer boundary of a sloping-top
    // caisson that meets the 45-degree bottom haunches); each consumer converts it to its
    // own units.
    double shorten = 0;
};

struct FigurePoint {
    double x = 0, y = 0;
};

struct BlockFigure {
    std::vector<FigureSegment> segments;
    std::vector<FigurePoint> dots;  // vertex dots of the screen
    bool roundDown = false;         // the layer-volume block maps rounding down
};

// The figure of the block in a slot: empty for an empty slot, kind 5 and a layer-volume
// block whose shape is not in the table.
BlockFigure blockFigure(const DataSet& ds, int slot);

// The points that fit the view and set the plot origin: the outer outline of a block
// (stored offsets plus the placement point for an arbitrary shape, corners 10-13 of a
// rectangle, each skipping 9999; the outer outline of the caisson family; the four
// corners of kinds 4 and 8). Empty slots and kind 5 give none.
void forEachBlockExtentPoint(const DataSet& ds, int slot, const std::function<void(double, double)>& f);

}  // namespace design
