// The figure list of the fill pull-out page ("%02dSNAKA.PZA"): one figure "SNAKA%02d%1d.PZK"
// (case index, check point) per computed check point, showing the column of cellular
// blocks with their fill layers and pull-out planes, the check point, the fill pressure
// diagram with the interval thicknesses and the level labels.
#pragma once

#include <string>

#include "engine/core/figures.h"
#include "engine/core/wall_records.h"
#include "engine/earth/fill_pressure.h"

namespace engine {

// The drawn extent of one figure (m): x and y start at 999 (minimum) and -999 (maximum).
struct FillFigureExtent {
    double xMin = 999, xMax = -999, yMin = 999, yMax = -999;
};

// The mapping of one figure: a point (x, y) in metres to X = x0 + int((x - xMin) s),
// Y = y0 - int((y - yMin) s), y0 = int((yMax - yMin) s) + 200. s is 0 when the extent has
// no width or no height (nothing to scale: the figure is left empty).
struct FillFigureFrame {
    FillFigureExtent e;
    double s = 0;
    int y0 = 200;
    int X(double x, int x0) const;
    int Y(double y) const;
};
FillFigureFrame fillFigureFrame(const FillFigureExtent& e);

// Widens the extent by every outline point of the block.
int extendBlockExtents(const BlockRecord& b, FillFigureExtent& e);

// One column block at x0 = 1000: outline, cell walls, letter, fill layer tops, the 45°
// pull-out planes and the row of widths.
int drawFillColumnBlock(FigureList& f, const BlockRecord& b, char letter, const FillFigureFrame& m);

// The check point (x, level in m) with its label, right of it for direction 0, left for 1.
int drawPullOutCheckPoint(FigureList& f, const FillFigureFrame& m, double x, double level, const std::string& label,
                          int direction);

// The pressure profile against an axis at xa, its values and the interval thicknesses.
// Pressures all 0 draw the profile on the axis (no scale is derived from them).
int drawFillPressureDiagram(FigureList& f, const FillFigureFrame& m, int xa, const FillPressureProfile& p);

// The labelled levels at x = 800: the water level, the profile levels and the extent's top
// and bottom, each once, highest first.
int drawPullOutLevelLabels(FigureList& f, const FillFigureFrame& m, double tideLevel, const FillPressureProfile& p);

// Writes the whole figure list of the computed check points.
int writeFillPullOutFigures();

}  // namespace engine
