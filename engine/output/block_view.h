// The three views of a caisson, cellular block or sloping-top caisson that the block
// figures of the input-conditions page and the dimension drawing share: the section
// (across the wall, cross-section coordinates), the side view (along the wall, height
// above the block base) and the plan (x across from the body's sea-side face, y along).
// Everything here is in metres of the structure; the writers turn it into figure units
// or paper millimetres.
#pragma once
#include <string>
#include <vector>

#include "engine/core/wall_records.h"

namespace engine {

enum class BlockView { Section = 0, Side = 1, Plan = 2 };

// The smallest and largest x and y of a view's points (start values 9999.9 and -9999.9).
struct ViewBox {
    double minX = 9999.9, maxX = -9999.9, minY = 9999.9, maxY = -9999.9;
    void take(double x, double y);
    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
};

struct ViewExtents {
    ViewBox section, side, plan;
    const ViewBox& of(BlockView v) const {
        return v == BlockView::Section ? section : v == BlockView::Side ? side : plan;
    }
};

// Point lists of the side view and the plan: the body rectangle (points 0-3), the room
// points, and in the plan the footing points after the rooms.
struct BlockViewPoints {
    std::vector<double> sideX, sideY;
    std::vector<double> planX, planY;
    int firstFootingPoint = 0;   // plan index of the first footing point
};

// One entry of a view's line sets, in the order written.
struct ViewLine {
    enum Kind {
        Marker,     // the comment line that opens a line set (`marker`)
        Plain,      // (x1, y1)-(x2, y2)
        SplitAtX,   // a plan side under a sloped front wall: the part with x < splitX hidden
        Anchored,   // endpoints are (ax, ay) plus the offsets (x1, y1) and (x2, y2)
    };
    Kind kind = Plain;
    BlockView view = BlockView::Section;
    std::string marker;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool hidden = false;
    double ax = 0, ay = 0;
    double splitX = 0;
};

// True for the block kinds that get views (caisson, cellular block, sloping-top caisson).
bool hasBlockViews(int kind);

// The section points of a block: its built outline, each coordinate rounded to 0.001 as
// the outline reader gives it. Index 0 .. outerOutlineCount - 1 are the outer polygon.
double sectionPointX(const BlockRecord& b, int index);
double sectionPointY(const BlockRecord& b, int index);

BlockViewPoints buildCaissonViewPoints(const BlockRecord& b);
BlockViewPoints buildSlopingTopCaissonViewPoints(const BlockRecord& b);
BlockViewPoints buildBlockViewPoints(const BlockRecord& b);
ViewExtents computeBlockViewExtents(const BlockRecord& b, const BlockViewPoints& p);

// The line sets of the three views, markers included, in the order written.
std::vector<ViewLine> caissonViewLines(const BlockRecord& b, const BlockViewPoints& p);
std::vector<ViewLine> slopingTopCaissonViewLines(const BlockRecord& b, const BlockViewPoints& p);
std::vector<ViewLine> blockViewLines(const BlockRecord& b, const BlockViewPoints& p);

// The slope angle in radians (degrees x 3.141592653589793 / 180), the horizontal width C
// of the sloped wall and the plan x of the sloped wall's inner foot D = hs / tan + C.
double slopeRadians(const BlockRecord& b);
double slopedWallWidth(const BlockRecord& b);
double slopedWallFootX(const BlockRecord& b);

}  // namespace engine
