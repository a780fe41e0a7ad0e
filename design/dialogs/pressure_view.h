// The section view of the pressure-intensity dialog, without widgets: the wall's cross
// section with the pressure diagrams of one case beside it, the bottom uplift of every check
// point below its base, the crown uplift of the highlighted check point above the wall, the
// levels, the check points and the case's tide level; its layout in seven columns and four
// rows, its zoom, pans and check-point stepping.
//
// Coordinates are twips of the picture's scale (its top-left corner at scaleLeft,
// scaleTop). Every coordinate of a drawing must fit in 16 bits: one that does not stops the
// paint with ViewOverflow, and the view then shrinks until the drawing fits (at most 30
// shrinks, so that an offset alone never loops).
#pragma once
#include "design/dialogs/pressure_intensity.h"
#include "design/drawing/canvas.h"

#include <array>
#include <stdexcept>
#include <string>

namespace design {

// The extents of all blocks (0, 10, 0, 10 without a block).
struct WallExtents {
    double left = 0, right = 10, bottom = 0, top = 10;
};
WallExtents wallExtentsOf(const DataSet& ds);

// What the view shows: the dialog's working records, its action and current tab.
struct PressureViewData {
    const DataSet& ds;
    const IntensityRecords& records;
    int htSw = 0;
    int tab = 0;
    WallExtents wall;
};

struct PressureView {
    // The picture's size and its scale offsets (moved by pans and zoom clicks).
    int width = 8340, height = 6450;
    double scaleLeft = 0, scaleTop = 0;
    std::array<int, 7> columnWidths{};
    std::array<int, 4> rowHeights{};
    double pressureScale = 1;   // twips per kN/m2
    double lengthScale = 1;     // twips per metre
    double referenceLevel = 0;  // the level drawn at the bottom of row 1
    int selectedCheckPoint = 0;
    bool zoomMode = false;
};

struct ViewOverflow : std::range_error {
    ViewOverflow() : std::range_error("a drawing coordinate leaves 16 bits") {}
};

// The picture's size by action: 8340 x 6450 for waves, 9330 x 5010 for tsunami.
void setPressureViewSize(PressureView& v, int htSw);

// Column widths, row heights and the three scales of the data.
void layoutPressureView(PressureView& v, const PressureViewData& d);

// Right edges of the columns and bottom edges of the rows.
std::array<int, 7> columnStarts(const PressureView& v);
std::array<int, 4> rowStarts(const PressureView& v);

// Draws the view on a canvas cleared to black; ViewOverflow when a coordinate leaves 16
// bits (what was drawn up to then stays).
void paintPressureView(const PressureView& v, const PressureViewData& d, Canvas& c);

// Shrinks both scales by 1.25 until a paint fits (at most 30 times); false, with the scales
// as they were, when it still does not.
bool fitPressureView(PressureView& v, const PressureViewData& d);

// A zoom click at (x, y) of the picture's scale: both scales times 1.25, the section column
// to the wall's new width, the click the centre. A zoom that would take the layout beyond
// 16 bits is undone (false).
bool zoomPressureView(PressureView& v, const PressureViewData& d, double x, double y);

// The arrow buttons: dx, dy of -1, 0 or 1 steps of 150 twips.
void panPressureView(PressureView& v, int dx, int dy);

// The reset: offsets back to 0 and the layout again.
void resetPressureView(PressureView& v, const PressureViewData& d);

// "<" (-1) and ">" (+1) through check points 0 to count - 1, round at both ends.
void stepCheckPoint(PressureView& v, int step, int count);

// The caption of the stepper's label: "a点" or "Sec.1".
std::string selectedCheckPointCaption(const DataSet& ds, int checkPoint);

// The rotated text of the view (Part of the picture's services): the recorded scale of a
// surface and the text written with it. The position converts to device pixels (15 twips
// each) with the scale offsets recorded by the last setRotationScale.
struct RotationScale {
    double scaleLeft = 0, scaleTop = 0;
    double pixelsPerUnitX = 1.0 / 15, pixelsPerUnitY = 1.0 / 15;
};
RotationScale setRotationScale(double scaleLeft, double scaleTop, double scaleWidth, double scaleHeight, int pixelWidth,
                               int pixelHeight);
// Writes the text on a canvas whose coordinates are the surface's twips from its top-left.
void drawRotatedText(Canvas& c, const RotationScale& s, int x, int y, int pointSize, const std::string& text,
                     int angle);

}  // namespace design
