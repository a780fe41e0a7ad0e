// The geometry of a figure as the report viewer draws it: the pens of the width codes, the
// area a text covers, the heads of arrows, the arcs of angle marks, and what passes through
// what. The viewer paints with it; the engine places its free labels with it; the tests of
// the figures check with it.
#pragma once
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "figure_geometry/records.h"

namespace figure_geometry {

// The width of a figure in drawing units at the common scale of a report (the frames of
// whole-sheet figures reach 4100), and the width it is drawn at on the sheet (the text
// width of an A4 sheet, 210 mm less 15 mm on either side).
inline constexpr int kFigureWidthUnits = 4200;
inline constexpr double kFigureWidthMm = 180;
inline constexpr double kFigureUnitsPerMm = kFigureWidthUnits / kFigureWidthMm;
// The most height a figure takes on a sheet: the body of an A4 sheet (297 mm less its margins
// of 10 mm, a header of two rows of 4.6 mm and a rule, a footer of one row) less three rows for
// a heading above the figure.
inline constexpr double kFigureHeightMm = 297.0 - 10.0 - 10.0 - (2 * 4.6 + 2) - (4.6 + 1) - 3 * 4.6;
// The millimetres of the sheet per drawing unit at which a figure is drawn whose records reach
// `extentX` to the right and which is `heightUnits` high: its width (at least
// kFigureWidthUnits, else its extent and a margin of 100) fills kFigureWidthMm, unless its
// height would then take more than kFigureHeightMm.
double figureMmPerUnit(int extentX, int heightUnits);
// The drawing units per millimetre of the same figure: kFigureUnitsPerMm itself where the figure
// is drawn at the usual scale.
double figureUnitsPerMm(int extentX, int heightUnits);

// The pen of a line width code, in millimetres, and half of it in drawing units.
double penMm(int widthCode);
double halfPen(int widthCode, double unitsPerMm = kFigureUnitsPerMm);

// How a raised or lowered character of a figure text is set, in parts of the text's
// height: smaller, its base line shifted down or up; and how far it then reaches below the
// text's line or above its top.
inline constexpr double kShiftedSize = 0.7;
inline constexpr double kLoweredBy = 0.18, kRaisedBy = 0.38;
inline constexpr double kLoweredReach = 0.15, kRaisedReach = 0.12;

// The area a text covers: a rectangle in the text's own frame (x along the text from its
// anchor, y downwards, the text standing above y = 0: its cells, half its height each, one
// height high; a lowered character reaches below the line, a raised one above), turned
// about the anchor by the text's angle (counter-clockwise on the sheet, as painted).
struct LabelArea {
    double x = 0, y = 0;        // the anchor on the sheet
    double angle = 0;           // degrees
    double l = 0, t = 0, r = 0, b = 0;   // the rectangle in the text's frame
    // The four corners on the sheet.
    std::array<std::pair<double, double>, 4> corners() const;
    // The smallest upright box holding it: left, top, right, bottom.
    void bounds(double& left, double& top, double& right, double& bottom) const;
    LabelArea grown(double by) const { return {x, y, angle, l - by, t - by, r + by, b + by}; }
    LabelArea movedTo(double ax, double ay) const { return {ax, ay, angle, l, t, r, b}; }
};

LabelArea labelArea(const TextRecord& text);
// The area of a text of `w` by `h` cells at (x, y), turned by `angle`.
LabelArea labelArea(int x, int y, int w, int h, std::string_view text, int angle);
// The length of a text along its line, in drawing units.
int textLength(std::string_view text, int w);

// Whether std::hypot(dx, dy) <= limit, as hypot answers it: by the squared length where that
// lies off the squared limit by far more than the rounding of either (placing asks it of
// thousands of spots), else by hypot itself.
bool withinLength(double dx, double dy, double limit);

// Whether the two areas share more than an edge.
bool overlaps(const LabelArea& a, const LabelArea& b);

// Whether the segment passes through the inside of the area.
bool segmentCrosses(double ax, double ay, double bx, double by, const LabelArea& area);

// The part [t0, t1] of the segment from a to b (0 at a, 1 at b) inside the upright box;
// false when it does not pass through the box's inside.
inline bool clipToBox(double ax, double ay, double bx, double by, double l, double t, double r, double b, double& t0,
                      double& t1) {
    // Liang-Barsky (here, as a scene asks it of every line near a spot it tries).
    t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - l, r - ax, ay - t, b - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double v = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, v);
        else t1 = std::min(t1, v);
        if (t0 >= t1) return false;
    }
    return true;
}

using Corner = std::pair<double, double>;

// The head of an arrow with its tip at `tip`, its shaft coming from `from`: the tip and
// the two corners of its base; empty when the two points coincide.
std::vector<Corner> arrowHead(Point tip, Point from, int length, int width);

// The arc of an angle mark: its centre and radius, the angle of its first ray and the
// span to its second (radians, on the sheet: y downwards, the shorter way round).
struct Arc {
    double cx = 0, cy = 0, radius = 0, start = 0, span = 0;
};
Arc arcOf(const AngleRecord& mark);
// The chords that stand for an arc where it is measured against texts.
inline constexpr int kArcPieces = 32;
std::vector<std::array<double, 4>> arcChords(const Arc& arc);

// Extends `extent` to the farthest right and down that the record reaches, as a figure's extent
// is measured: its points (a text its anchor, a circle its centre and radius, an image its
// rectangle's corners).
void extendBy(Point& extent, const FigureRecord& record);

// The segments a record draws, with the half pen of each: a line or an arrow's shaft, the
// sides of arrow heads, the chords of an arc or a circle, a polygon's outline. `text` and
// `image` records draw none. `filled` tells the closed shapes (arrow heads, a filled circle)
// whose inside covers too.
struct Stroke {
    enum Kind { Line, Hatch, Outline, Arrow, ArrowHead, AngleMark, Circle } kind = Line;
    std::vector<Corner> points;   // a chain; a closed shape when `closed`
    bool closed = false, filled = false;
    double halfPen = 0;
};
std::vector<Stroke> strokesOf(const FigureRecord& record, double unitsPerMm = kFigureUnitsPerMm);
// The same, appended to `out`.
void appendStrokes(const FigureRecord& record, double unitsPerMm, std::vector<Stroke>& out);
// The stroke of a line record, set into `out` (the storage of its points kept).
void setLineStroke(const LineRecord& line, double unitsPerMm, Stroke& out);
// The outline of a polygon record, the same way.
void setPolygonStroke(const PolygonRecord& polygon, double unitsPerMm, Stroke& out);

// Whether the stroke passes through the area (or, filled, holds its centre).
bool strokeCrosses(const Stroke& stroke, const LabelArea& area);

}  // namespace figure_geometry
