/*
 * Works on a view state owned by the caller: zooming rewrites the scale and all four extents,
 * while scrolling shifts one pair of extents equally and keeps the scale. The scroll functions
 * also update the caller's last bar value, since direction comes from comparing it with the new
 * one. The other functions only read their input.
 */
#include "design/pages/section_picture_view.h"

#include <algorithm>

#include "platform/numtext.h"

namespace design {

void zoomSectionView(SectionViewState& v, int16_t mode, double x, double y) {
    if (mode != kZoomIn && mode != kZoomOut) return;
    const double s = v.scale;
    // Taken before the scale and extents are overwritten, because the conversion depends on the
    // old view.
    const double cx = pictureToWorldX(v, x), cy = pictureToWorldY(v, y);
    double zoomed = s * (mode == kZoomIn ? 1.25 : 0.8);
    if (zoomed > kZoomScaleMax) zoomed = kZoomScaleMax;
    if (zoomed < kZoomScaleMin) zoomed = kZoomScaleMin;
    v.scale = zoomed;
    v.xMin = cx - (v.pictureWidth / 2.0) / zoomed;
    v.xMax = cx + (v.pictureWidth / 2.0) / zoomed;
    v.yMin = cy - (v.pictureHeight / 2.0) / zoomed;
    v.yMax = cy + (v.pictureHeight / 2.0) / zoomed;
}

bool scrollSectionViewAcross(SectionViewState& v, int value, int16_t& last) {
    // Also keeps a scale of 0, as before any fit, out of the division below.
    if (v.scale < kZoomScaleMin) return false;
    const double d = (value > last ? 1 : -1) * kScrollStepTwips / v.scale;
    v.xMin += d;
    v.xMax += d;
    last = static_cast<int16_t>(value);
    return true;
}

bool scrollSectionViewUpDown(SectionViewState& v, int value, int16_t& last) {
    if (v.scale < kZoomScaleMin) return false;
    const double d = (value > last ? -1 : 1) * kScrollStepTwips / v.scale;
    v.yMin += d;
    v.yMax += d;
    last = static_cast<int16_t>(value);
    return true;
}

std::string pointerCoordinateText(double x, double y) {
    auto field = [](double value) {
        // Clamped first, so the longest result, "-999.99", just fills the 7 characters.
        std::string s = platform::formatPattern(std::clamp(value, -999.99, 999.99), "####0.00");
        if (s.size() < 7) s.insert(0, 7 - s.size(), ' ');
        return s;
    };
    return "X:" + field(x) + " Y:" + field(y);
}

bool anyBlockInUse(const DataSet& ds) {
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot)
        if (ds.blocks.slots[static_cast<std::size_t>(slot)].blockType != kBlockEmpty) return true;
    return false;
}

}  // namespace design
