// Where a figure's texts stand as the viewer draws them, and what else of the figure meets
// them: the area a text covers (turned by its angle), whether two texts overlap, and which
// line, arrow, mark or outline passes through a text. The checks of the report's figures
// (the fixed figures and the engine's ground-reaction figures) read the figures through
// this.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "viewer/figure.h"
#include "viewer/layout.h"

namespace viewer {

// Drawing units per millimetre at the common scale: the figure's width fills the text width.
inline constexpr double kFigureUnitsPerMm = SheetGeometry::kFigureWidthUnits / SheetGeometry::kTextWidth;

// Half the pen of a width code as the viewer paints it, in drawing units at `unitsPerMm`.
double halfPen(int widthCode, double unitsPerMm = kFigureUnitsPerMm);

// The area a text covers: a rectangle in the text's own frame (x along the text from its
// anchor, y downwards, the text standing above y = 0: its cells, half its height each, one
// height high; a lowered character reaches below the line by its shift, a raised one above),
// turned about the anchor by the text's angle (counter-clockwise on the sheet, as painted).
struct LabelArea {
    double x = 0, y = 0;        // the anchor on the sheet
    double angle = 0;           // degrees
    double l = 0, t = 0, r = 0, b = 0;   // the rectangle in the text's frame
    // The four corners on the sheet.
    std::vector<std::pair<double, double>> corners() const;
    // The smallest upright box holding it: left, top, right, bottom.
    void bounds(double& left, double& top, double& right, double& bottom) const;
    LabelArea grown(double by) const { return {x, y, angle, l - by, t - by, r + by, b + by}; }
};

LabelArea labelArea(const TextRecord& text);

// Whether the two areas share more than an edge.
bool overlaps(const LabelArea& a, const LabelArea& b);

// Whether the segment passes through the inside of the area.
bool segmentCrosses(double ax, double ay, double bx, double by, const LabelArea& area);

// What of a record (not a text) passes through the area, its pen taken at `unitsPerMm`:
// "a line", "a hatch line", "an outline", "an arrow", "an arrow head", "an angle mark",
// "a circle"; empty when nothing does.
std::string crossing(const FigureRecord& record, const LabelArea& area, double unitsPerMm = kFigureUnitsPerMm);

// One fault of a figure's texts: the text `label` overlapped by the text `other`, or crossed
// by the record `other` (`what` tells which).
struct LabelClash {
    std::size_t label = 0, other = 0;
    std::string what;   // "a text" or what crossing() names
};

// Every text of the figure (blank ones left out) that another text overlaps (each pair once)
// or that a record crosses, except the records that `own` (text index, record index) names
// as the text's own and the pairs of texts it names.
std::vector<LabelClash> labelClashes(const Figure& figure, const std::function<bool(std::size_t, std::size_t)>& own,
                                     double unitsPerMm = kFigureUnitsPerMm);

}  // namespace viewer
