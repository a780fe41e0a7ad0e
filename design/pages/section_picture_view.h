// The view maths of the cross-section picture that pages 3 to 5 share: the zoom about a
// clicked point, the scroll steps and the pointer's coordinates for the status bar. Pure
// functions of the view state, without Qt. Picture positions are twips from the picture's
// top-left corner (y downwards), section positions metres (y upwards).
#pragma once

#include <cstdint>
#include <string>

#include "design/drawing/section_view.h"
#include "design/model/dataset.h"

namespace design {

// The zoom mode of the picture (bs_mode): its clicks zoom while it is not 0.
enum ZoomMode : int16_t { kZoomNone = 0, kZoomIn = 1, kZoomOut = 2 };

// The limits of the zoomed scale, in twips per metre.
inline constexpr double kZoomScaleMax = 10000;
inline constexpr double kZoomScaleMin = 0.00001;
// One step of a scroll bar moves the view by this many twips of the picture.
inline constexpr double kScrollStepTwips = 200;

// Zooms about the clicked point (x, y twips): the point comes to the centre of the picture,
// the scale grows by 1.25 (zoom in) or by 0.8 (zoom out), held within the limits, and the
// extents span the picture at the new scale. Nothing for kZoomNone.
void zoomSectionView(SectionViewState& v, int16_t mode, double x, double y);

// A change of the horizontal scroll bar to `value`: a greater value than `last` moves the
// view right by one step, any other value left by one; `last` takes the value. Nothing (and
// false) while the scale is below kZoomScaleMin.
bool scrollSectionViewAcross(SectionViewState& v, int value, int16_t& last);
// The vertical scroll bar: a greater value moves the view down by one step, any other up.
bool scrollSectionViewUpDown(SectionViewState& v, int value, int16_t& last);

// The text of the status bar's second panel for a section point: "X:" and x, " Y:" and y,
// each held within -999.99 .. 999.99, written "0.00" and padded with blanks to 7 characters
// ("X:  12.50 Y:  -3.25").
std::string pointerCoordinateText(double x, double y);

// True when some slot 0-19 of the block table holds a block.
bool anyBlockInUse(const DataSet& ds);

}  // namespace design
