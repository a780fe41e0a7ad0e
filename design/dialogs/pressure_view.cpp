/*
 * Paints one tab's picture of the wall section: front and back pressure diagrams, blocks, check
 * points, uplift and the tide line, all in twips. layoutPressureView sets the column widths, row
 * heights and both scales in PressureView, and the painter turns metres and pressures into picture
 * coordinates from them. setPressureViewSize has to run before the layout, which shares out the
 * width, and the layout before painting. Coordinates are checked for 16 bits on the way to the
 * canvas and throw ViewOverflow when they do not fit. fitPressureView relies on that throw to try
 * the picture out and shrink the scales, while zooming and panning change the state without
 * painting.
 */
#include "design/dialogs/pressure_view.h"

#include "design/drawing/block_figures.h"
#include "design/drawing/section_view.h"
#include "design/model/fixedtext.h"
#include "design/shell/input_check.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace design {

namespace {

constexpr int kWhite = 15, kGrey = 8, kLightCyan = 11, kCyan = 3, kLightRed = 12, kRed = 4;
constexpr Rgb kGridColour{64, 64, 64};
// One shrink in fitPressureView undoes the scale change of one zoom, as both use this factor.
constexpr double kZoomStep = 1.25;
// Thirty shrinks divide the scales by 1.25^30, about 808, before a fit gives up.
constexpr int kMaxShrinks = 30;
// Serves both pressures and lengths in metres: a smaller value counts as zero, a smaller
// difference as equal.
constexpr double kTiny = 0.0001;
// Compared exactly, so a coordinate that has been through arithmetic no longer counts as unset.
constexpr double kUnset = 9999;

using Coord = long long;

// Coordinates are added up in long long and checked here before they are narrowed to int, so a sum
// too large is caught instead of wrapping. The exception is ordinary control flow: fitPressureView
// catches it and shrinks.
Coord check16(Coord v) {
    if (v < platform::kInt16Lowest || v > platform::kInt16Highest) throw ViewOverflow();
    return v;
}

// Fix(): towards zero, within the range truncTwips holds.
Coord fix(double v) { return truncTwips(v); }

int halfEven(double v) { return static_cast<int>(platform::roundHalfEven(v)); }

// A label that stands on its line stands a line of the picture font above the line's pixel
// row (textTopOnLine): about 195 twips, where the system puts it 180 above; its font is a
// pixel lower than ours, at whose 180 the line would run through the label's foot.
Coord aboveLine(Coord y) { return textTopOnLine(static_cast<int>(check16(y))); }

// The picture seen through its scale offsets: every coordinate checked for 16 bits, then
// moved to the canvas's own twips from the top-left corner.
class ViewCanvas : public Canvas {
public:
    ViewCanvas(Canvas& inner, double left, double top) : inner_(inner), left_(left), top_(top) {}
    int innerWidth() const override { return inner_.innerWidth(); }
    int innerHeight() const override { return inner_.innerHeight(); }
    // The check applies to the picture coordinate before the offset is taken off, so the limit
    // does not depend on where the canvas's corner lies.
    int dx(Coord x) const { return static_cast<int>(std::lround(check16(x) - left_)); }
    int dy(Coord y) const { return static_cast<int>(std::lround(check16(y) - top_)); }

protected:
    void drawLine(int x1, int y1, int x2, int y2) override {
        sync();
        inner_.line(dx(x1), dy(y1), dx(x2), dy(y2));
    }
    void drawDot(int x, int y, Rgb colour) override {
        sync();
        inner_.dot(dx(x), dy(y), colour);
    }
    // The radius is a length, not a position, so the offset is not taken off it.
    void drawCircle(int x, int y, int radius) override {
        sync();
        inner_.circle(dx(x), dy(y), radius);
    }
    void drawFill(int left, int top, int right, int bottom, Rgb colour) override {
        sync();
        inner_.fillBox(dx(left), dy(top), dx(right), dy(bottom), colour);
    }
    void drawText(int x, int y, const std::string& text) override {
        sync();
        inner_.setCurrentPosition(dx(x), dy(y));
        inner_.print(text);
    }
    void drawRotatedText(int x, int y, const std::string& text, int pointSize, int angle) override {
        sync();
        inner_.printRotated(dx(x), dy(y), text, pointSize, angle);
    }

private:
    // Colour, pen and role are set on this wrapper, so they are copied across before each drawing
    // call. Without this the inner canvas would draw with whatever state it had last.
    void sync() {
        inner_.setForeColour(foreColour());
        inner_.setPenStyle(penStyle());
        inner_.setPenWidth(penWidth());
        inner_.setRole(role());
    }
    Canvas& inner_;
    double left_, top_;
};

// A canvas that keeps nothing: the dry run of a fit.
class NullCanvas : public Canvas {
public:
    // The size must be that of the real picture. Nothing is drawn, but ViewCanvas still checks the
    // coordinates before it calls these empty methods, which is all a dry run needs.
    NullCanvas(int w, int h) : w_(w), h_(h) {}
    int innerWidth() const override { return w_; }
    int innerHeight() const override { return h_; }

protected:
    void drawLine(int, int, int, int) override {}
    void drawDot(int, int, Rgb) override {}
    void drawCircle(int, int, int) override {}
    void drawFill(int, int, int, int, Rgb) override {}
    void drawText(int, int, const std::string&) override {}
    void drawRotatedText(int, int, const std::string&, int, int) override {}

private:
    int w_, h_;
};

// Both coordinates must hold the mark; a point with just one of them at 9999 is taken as a real
// position.
bool isUnset(double x, double y) { return x == kUnset && y == kUnset; }

// The stored count is clamped because it bounds loops that index the records; a negative count
// gives no check points.
int checkPointsOf(const DataSet& ds) { return std::clamp<int>(ds.checkPoints.CheckPointCount, 0, kCheckPointsUsed); }

// Clamped like the check point count, so a stored count beyond the capacity cannot index past the
// rows.
int rowsOf(const PressureIntensityRecord& r, int side) {
    return std::clamp<int>(r.segmentCount[static_cast<std::size_t>(side)], 0,
                           static_cast<int>(kIntensitySegmentCapacity));
}

// The scales of all eight records; returns the lowest level.
double computeDiagramScales(PressureView& v, const PressureViewData& d, int sectionWidth, int diagramWidth) {
    // The wall's own top and bottom start the range, and the front rows of all records widen it,
    // so switching tabs does not change the scale. Back rows take no part.
    double top = d.wall.top, bottom = d.wall.bottom;
    for (const PressureIntensityRecord& r : d.records)
        for (int k = 0; k < rowsOf(r, 0); ++k) {
            const PressureSegment& s = r.segments[0][static_cast<std::size_t>(k)];
            top = std::max({top, s.upperLevel, s.lowerLevel});
            bottom = std::min({bottom, s.upperLevel, s.lowerLevel});
        }
    double span = top - bottom;
    // Written as a negation so that a span that is not a number also falls back to 10 m.
    if (!(span > 0)) span = 10;
    double m = 0;
    for (const PressureIntensityRecord& r : d.records) {
        // Starting low at 0 keeps the zero line in the range. With no value read, high - low is
        // -999 and the record leaves m alone. Front rows of 30 to 50 with no uplift give low 0,
        // high 50 and a range of 50.
        double low = 0, high = -999;
        auto widen = [&](double p) {
            low = std::min(low, p);
            high = std::max(high, p);
        };
        for (int k = 0; k < rowsOf(r, 0); ++k) {
            widen(r.segments[0][static_cast<std::size_t>(k)].upperIntensity);
            widen(r.segments[0][static_cast<std::size_t>(k)].lowerIntensity);
        }
        for (int c = 0; c < checkPointsOf(d.ds); ++c)
            for (int kind = 0; kind < 2; ++kind)
                for (int face = 0; face < 2; ++face) widen(upliftOf(r, c, kind, face));
        m = std::max(m, high - low);
    }
    // The widest range of any record fills the diagram column: 1530 twips over 50 kN/m2 is 30.6
    // twips per kN/m2. Without a range, 10 kN/m2 fill the column.
    v.pressureScale = m > 0 ? diagramWidth / m : diagramWidth / 10.0;
    v.lengthScale = sectionWidth / span;
    const double w = d.wall.right - d.wall.left;
    // The smaller scale wins so that the section fits both ways. With 4230 twips, a span of 15 m
    // allows 282 twips per metre and a wall 20 m wide 211.5, so 211.5 is used. A wall without
    // width is treated as 10 m wide to avoid dividing by zero.
    const double across = w < kTiny ? sectionWidth / 10.0 : sectionWidth / w;
    if (across < v.lengthScale) v.lengthScale = across;
    return bottom;
}

// The painter of one picture.
class ViewPainter {
public:
    // The painter keeps references to the view, the data and the canvas, so all three must outlive
    // it. Column and row positions are worked out once here, so the view must not change while
    // painting.
    ViewPainter(const PressureView& v, const PressureViewData& d, Canvas& c)
        : v_(v),
          d_(d),
          c_(c),
          vc_(c, v.scaleLeft, v.scaleTop),
          cs_(columnStarts(v)),
          rs_(rowStarts(v)),
          rec_(d.records[static_cast<std::size_t>(std::clamp(d.tab, 0, kIntensityTabs - 1))]),
          dir_(d.tab % 2),
          tsunami_(d.htSw != 0) {}

    // The captions "港外側" and "港内側" stand clear; every other text is a value at a point of
    // the diagrams, the section or the tide line, where the layout puts it over the drawing.
    void paint() {
        colour(kWhite);
        text(0, 0, "港外側", DrawRole::Plain);
        text(v_.width - 600, 0, "港内側", DrawRole::Plain);
        // The order sets what lies on top: the grid comes first, under the diagrams, and the tide
        // line last.
        gridLines();
        frontDiagram();
        backDiagram();
        colour(kWhite);
        text(cs_[2] + 15, aboveLine(Y(d_.wall.top)), formatNumberFixed(d_.wall.top, 7, 3, 1, 0));
        blocks();
        checkPoints();
        // rotated() reads rotation_, so it must be set before the first uplift value is written.
        rotation_ = currentRotation();
        bottomUplift();
        rotation_ = currentRotation();
        crownUplift();
        tideLevel();
    }

private:
    // The wall's left edge falls on the left edge of the section column.
    Coord X(double x) const { return cs_[2] + fix((x - d_.wall.left) * v_.lengthScale); }
    // Canvas y grows downwards, so higher levels get smaller values. The lowest level lies on the
    // foot of the section row: at y 4950 with reference -10 m and 211.5 twips per metre, level 0
    // is at 4950 - 2115 = 2835.
    Coord Y(double level) const { return rs_[1] - fix((level - v_.referenceLevel) * v_.lengthScale); }
    void colour(int index) { vc_.setForeColourIndex(index); }
    void line(Coord x1, Coord y1, Coord x2, Coord y2) {
        vc_.line(static_cast<int>(check16(x1)), static_cast<int>(check16(y1)), static_cast<int>(check16(x2)),
                 static_cast<int>(check16(y2)));
    }
    void text(Coord x, Coord y, const std::string& s, DrawRole role = DrawRole::PointLabel) {
        vc_.setCurrentPosition(static_cast<int>(check16(x)), static_cast<int>(check16(y)));
        RoleScope scope(vc_, role);
        vc_.print(s);
    }
    void polygon(Coord x0, Coord y0, Coord x1, Coord y1, Coord x2, Coord y2, Coord x3, Coord y3) {
        line(x0, y0, x1, y1);
        line(x1, y1, x2, y2);
        line(x2, y2, x3, y3);
        line(x3, y3, x0, y0);
    }
    // The head of an arrow from (x1, y1) to (x2, y2), at the second point.
    void arrow(Coord x1, Coord y1, Coord x2, Coord y2) {
        // Draws a head for horizontal and vertical arrows; a slanted pair of points gets none. The
        // two strokes run 120 twips back from the tip and 45 to either side.
        if (y1 == y2) {
            const Coord s = x1 < x2 ? -120 : 120;
            line(x2, y2, x2 + s, y2 - 45);
            line(x2, y2, x2 + s, y2 + 45);
        } else if (x1 == x2) {
            const Coord s = y1 < y2 ? -120 : 120;
            line(x2, y2, x2 - 45, y2 + s);
            line(x2, y2, x2 + 45, y2 + s);
        }
    }
    RotationScale currentRotation() const {
        return setRotationScale(v_.scaleLeft, v_.scaleTop, v_.width, v_.height, v_.width / kPictureTwipsPerPixel,
                                v_.height / kPictureTwipsPerPixel);
    }
    void rotated(Coord x, Coord y, double value) {
        // Rotated text goes straight to the outer canvas because drawRotatedText takes off the
        // offset itself; through vc_ it would be taken off twice. So colour and role have to be
        // set on c_ here.
        c_.setForeColour(vc_.foreColour());
        RoleScope label(c_, DrawRole::PointLabel);  // a value beside its arrow
        drawRotatedText(c_, rotation_, static_cast<int>(check16(x)), static_cast<int>(check16(y)), 9,
                        platform::formatRealGeneral(value), 90);
    }

    void gridLines() {
        vc_.setForeColour(kGridColour);
        RoleScope grid(vc_, DrawRole::Grid);  // the layout's frame, under the diagrams
        // Lines start at the view's offset so that they still cross the whole window after
        // panning. An offset near the 16-bit limit makes these ends overflow, which no shrinking
        // of the scales can cure.
        const Coord left = fix(v_.scaleLeft), top = fix(v_.scaleTop);
        for (int x : cs_) line(x, top, x, top + v_.height);
        for (int y : rs_) line(left, y, left + v_.width, y);
    }

    std::pair<double, double> range(int side) const {
        // Both ends start at 0, so lo <= 0 <= hi holds and the zero line lies within the diagram.
        double lo = 0, hi = 0;
        for (int k = 0; k < rowsOf(rec_, side); ++k) {
            const PressureSegment& s = rec_.segments[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)];
            lo = std::min({lo, s.upperIntensity, s.lowerIntensity});
            hi = std::max({hi, s.upperIntensity, s.lowerIntensity});
        }
        return {lo, hi};
    }

    // Pressure and level labels shared by both diagrams.
    void labels(int k, const PressureSegment& s, const PressureSegment* previous, Coord pressureX, Coord levelX,
                Coord y0, Coord y2) {
        colour(kLightCyan);
        // previous is null for the first row, and the k == 0 test keeps it from being read. A
        // value equal to the foot of the row above is left out: rows of 30 to 40 and 40 to 50 show
        // 40 once. Pressures of zero get no label, but levels of zero do.
        if ((k == 0 || std::abs(s.upperIntensity - previous->lowerIntensity) >= kTiny) &&
            std::abs(s.upperIntensity) >= kTiny)
            text(pressureX, y0 + 15, formatNumberFixed(s.upperIntensity, 7, 3, 0, 0));
        if (std::abs(s.lowerIntensity) > kTiny)
            text(pressureX, aboveLine(y2), formatNumberFixed(s.lowerIntensity, 7, 3, 0, 0));
        colour(kWhite);
        if (k == 0 || std::abs(s.upperLevel - previous->lowerLevel) >= kTiny)
            text(levelX, aboveLine(y0), formatNumberFixed(s.upperLevel, 7, 3, 1, 0));
        text(levelX, aboveLine(y2), formatNumberFixed(s.lowerLevel, 7, 3, 1, 0));
    }

    void frontDiagram() {
        const auto [lo, hi] = range(0);
        const Coord c = cs_[1];
        // Normally lo lies on the column edge c and pressure grows to the left; for the tsunami
        // pull hi lies on c and pressure grows to the right. With 0 to 50 at 30 twips per kN/m2,
        // zero is at c and 50 at c - 1500, or mirrored zero at c - 1500 and 50 at c. Either way
        // the diagram does not pass c.
        const bool mirrored = tsunami_ && dir_ == 1;
        const auto& segs = rec_.segments[0];
        for (int k = 0; k < rowsOf(rec_, 0); ++k) {
            const PressureSegment& s = segs[static_cast<std::size_t>(k)];
            const Coord y0 = Y(s.upperLevel), y2 = Y(s.lowerLevel);
            auto at = [&](double p) {
                return mirrored ? c + fix((p - hi) * v_.pressureScale) : c - fix((p - lo) * v_.pressureScale);
            };
            const Coord x0 = at(0), x1 = at(s.upperIntensity), x2 = at(s.lowerIntensity);
            colour(kLightCyan);
            polygon(x0, y0, x1, y0, x2, y2, x0, y2);
            // Inward means towards the zero line, not the wall. Mirroring puts the zero line on
            // the far side, so a positive tsunami pull also points away from the wall.
            const bool inward = tsunami_ || dir_ == 0;
            if (std::abs(s.upperIntensity) > kTiny) inward ? arrow(x1, y0, x0, y0) : arrow(x0, y0, x1, y0);
            if (std::abs(s.lowerIntensity) > kTiny) inward ? arrow(x2, y2, x0, y2) : arrow(x0, y2, x2, y2);
            labels(k, s, k > 0 ? &segs[static_cast<std::size_t>(k - 1)] : nullptr, x0 - 720, c + 30, y0, y2);
        }
    }

    void backDiagram() {
        const Coord b = cs_[4];
        const auto& segs = rec_.segments[1];
        for (int k = 0; k < rowsOf(rec_, 1); ++k) {
            const PressureSegment& s = segs[static_cast<std::size_t>(k)];
            const Coord y0 = Y(s.upperLevel), y2 = Y(s.lowerLevel);
            // The back diagram is drawn from the size of the pressure, always to the right of the
            // column edge; the sign shows in the arrows and labels alone.
            const Coord x0 = b, x1 = b + fix(std::abs(s.upperIntensity) * v_.pressureScale),
                        x2 = b + fix(std::abs(s.lowerIntensity) * v_.pressureScale);
            colour(kLightCyan);
            polygon(x0, y0, x1, y0, x2, y2, x0, y2);
            auto arrows = [&](double p, Coord xe, Coord y) {
                if (std::abs(p) <= kTiny) return;
                // Positive pressure in direction 1 and negative pressure in direction 0 point at
                // the wall, the other two cases away from it.
                if ((p > kTiny && dir_ == 1) || (p < -kTiny && dir_ == 0))
                    arrow(xe, y, x0, y);
                else
                    arrow(x0, y, xe, y);
            };
            arrows(s.upperIntensity, x1, y0);
            arrows(s.lowerIntensity, x2, y2);
            labels(k, s, k > 0 ? &segs[static_cast<std::size_t>(k - 1)] : nullptr, b + 150, b - 630, y0, y2);
        }
    }

    // Every block, the sloping-top caisson too, in grey with light red vertices; every point
    // truncated towards zero (the layer-volume block included).
    void blocks() {
        for (int slot = 0; slot < kBlockSlotsUsed; ++slot) {
            const BlockFigure f = blockFigure(d_.ds, slot);
            colour(kGrey);
            for (const FigureSegment& s : f.segments) {
                vc_.setPenStyle(s.dotted ? PenStyle::Dotted : PenStyle::Solid);
                // The cut is taken off both ends along x, which expects x1 to be the left end.
                const Coord cut = s.shorten > 0 ? fix(v_.lengthScale * s.shorten) : 0;
                line(X(s.x1) + cut, Y(s.y1), X(s.x2) - cut, Y(s.y2));
            }
            // Style and width belong to the shared canvas state, so both are put back to solid and
            // 1 for whatever is drawn next.
            vc_.setPenStyle(PenStyle::Solid);
            vc_.setPenWidth(2);
            for (const FigurePoint& p : f.dots)
                vc_.dot(static_cast<int>(check16(X(p.x))), static_cast<int>(check16(Y(p.y))),
                        standardColour(kLightRed));
            vc_.setPenWidth(1);
        }
    }

    void checkPoints() {
        const int n = checkPointsOf(d_.ds);
        for (int i = 0; i < n; ++i) {
            const CheckPointRecord& p = d_.ds.checkPoints.records[static_cast<std::size_t>(i)];
            const bool selected = i == v_.selectedCheckPoint;
            // The level label uses entry 0 in both directions, while the marker below follows the
            // tab's direction. A point may therefore have a label and no marker, or the reverse.
            if (p.pointLevel[0] != kUnset) {
                colour(selected ? kWhite : kGrey);
                text(cs_[2] + 90, Y(p.pointLevel[0]) - 180,
                     checkPointLabel(d_.ds, i) + "(" + formatNumberFixed(p.pointLevel[0], 7, 3, 1, 0) + "m)");
            }
            const std::size_t which = dir_ == 0 ? 0 : 1;
            const double mx = p.pointX[which], my = p.pointLevel[which];
            if (isUnset(mx, my)) continue;
            const Coord x = X(mx), y = Y(my);
            // A filled square of 60 twips: a dot four pixels wide.
            vc_.setPenWidth(4);
            vc_.dot(static_cast<int>(check16(x)), static_cast<int>(check16(y)),
                    standardColour(selected ? kLightRed : kRed));
            vc_.setPenWidth(1);
        }
    }

    // Uplift is drawn on the line between the toes, so both must be set and must not coincide.
    bool toesUsable(const CheckPointRecord& p) const {
        if (isUnset(p.frontToeX, p.frontToeY) || isUnset(p.rearToeX, p.rearToeY)) return false;
        return !(std::abs(p.frontToeX - p.rearToeX) < kTiny && std::abs(p.frontToeY - p.rearToeY) < kTiny);
    }

    // Uplift is drawn at 10/17 of the pressure scale: 45 kN/m2 at 30 twips gives 794. The sign is
    // kept, so a positive value reaches below its base line and a negative one above it.
    Coord upliftLength(double u) const { return fix(u * v_.pressureScale * 10 / 17); }

    void bottomUpliftOf(int i) {
        const CheckPointRecord& p = d_.ds.checkPoints.records[static_cast<std::size_t>(i)];
        const double uo = upliftOf(rec_, i, 0, 0), ui = upliftOf(rec_, i, 0, 1);
        if ((std::abs(uo) <= kTiny && std::abs(ui) <= kTiny) || !toesUsable(p)) return;
        const Coord x0 = X(p.frontToeX), y0 = Y(p.frontToeY), x3 = X(p.rearToeX), y3 = Y(p.rearToeY);
        const Coord x1 = x0, y1 = y0 + upliftLength(uo), x2 = x3, y2 = y3 + upliftLength(ui);
        colour(i == v_.selectedCheckPoint ? kLightCyan : kCyan);
        polygon(x0, y0, x1, y1, x2, y2, x3, y3);
        // Arrows end on the base line except for a wave trough, where they start from it.
        const bool trough = !tsunami_ && dir_ == 1;
        if (std::abs(uo) > kTiny) trough ? arrow(x0, y0, x1, y1) : arrow(x1, y1, x0, y0);
        if (std::abs(ui) > kTiny) trough ? arrow(x3, y3, x2, y2) : arrow(x2, y2, x3, y3);
        if (std::abs(uo) > kTiny) rotated(x1 - 225, y1, uo);
        // A negative ordinate ends above the base line, so its value is placed at the base instead
        // of at that end.
        if (std::abs(ui) > kTiny) rotated(x2 + 45, ui > kTiny ? y2 : y3, ui);
    }

    void bottomUplift() {
        const int n = checkPointsOf(d_.ds);
        for (int i = 0; i < n; ++i) bottomUpliftOf(i);
        // The selected point is drawn a second time so that its brighter lines lie over those of
        // its neighbours.
        if (v_.selectedCheckPoint >= 0 && v_.selectedCheckPoint < n) bottomUpliftOf(v_.selectedCheckPoint);
    }

    void crownUplift() {
        const int i = v_.selectedCheckPoint;
        if (i < 0 || i >= checkPointsOf(d_.ds)) return;
        const CheckPointRecord& p = d_.ds.checkPoints.records[static_cast<std::size_t>(i)];
        const double co = upliftOf(rec_, i, 1, 0), ci = upliftOf(rec_, i, 1, 1);
        if ((std::abs(co) <= kTiny && std::abs(ci) <= kTiny) || !toesUsable(p)) return;
        // The base line lies 1 m above the wall's top; the toes give just its two ends in x.
        const Coord x0 = X(p.frontToeX), x3 = X(p.rearToeX), y0 = Y(d_.wall.top + 1), y3 = y0;
        const Coord x1 = x0, y1 = y0 + upliftLength(co), x2 = x3, y2 = y3 + upliftLength(ci);
        colour(kLightCyan);
        polygon(x0, y0, x1, y1, x2, y2, x3, y3);
        if (std::abs(co) > kTiny) arrow(x1, y1, x0, y0);
        if (std::abs(ci) > kTiny) arrow(x2, y2, x3, y3);
        // Once either value counts, both are written, a zero included, and both at the base line.
        rotated(x1 - 225, y0, co);
        rotated(x2 + 45, y3, ci);
    }

    void tideLevel() {
        // Two tabs share a tide, one for each direction: tabs 2 and 3 both take level 1.
        const double level = d_.ds.tideLevels.levels[static_cast<std::size_t>(d_.tab / 2)];
        const Coord y = Y(level), xa = fix(v_.scaleLeft) + 90, xb = fix(v_.scaleLeft) + v_.width - 90;
        colour(kLightCyan);
        line(xa, y, xb, y);
        // The water level mark: a triangle with its tip on the line and three strokes below, each
        // shorter than the last. It hangs on the view's left offset and so stays in the window
        // when panning sideways.
        const Coord m = xa + 180;
        line(m - 75, y - 120, m + 75, y - 120);
        line(m + 75, y - 120, m, y);
        line(m, y, m - 75, y - 120);
        line(m - 90, y + 30, m + 90, y + 30);
        line(m - 60, y + 60, m + 60, y + 60);
        line(m - 30, y + 90, m + 30, y + 90);
        text(m + 135, aboveLine(y), formatNumberFixed(level, 1, 3, 1, 0));
    }

    const PressureView& v_;
    const PressureViewData& d_;
    Canvas& c_;
    ViewCanvas vc_;
    std::array<int, 7> cs_;
    std::array<int, 4> rs_;
    const PressureIntensityRecord& rec_;
    // 0 is the wave crest or tsunami push, 1 the wave trough or tsunami pull.
    int dir_;
    bool tsunami_;
    RotationScale rotation_;
};

}  // namespace

WallExtents wallExtentsOf(const DataSet& ds) {
    SectionViewState s;
    fitSectionExtents(ds, s);
    // The values are matched by position, so this order must follow the fields of WallExtents.
    return {s.blockXMin, s.blockXMax, s.blockYMin, s.blockYMax};
}

void setPressureViewSize(PressureView& v, int htSw) {
    v.width = htSw == 0 ? 8340 : 9330;
    v.height = htSw == 0 ? 6450 : 5010;
}

void layoutPressureView(PressureView& v, const PressureViewData& d) {
    const bool wave = d.htSw == 0;
    // Waves leave columns 4 and 5 without width and give the room to the section. Both kinds leave
    // 1320 twips for the margins at offset 0: 8340 - 7020 for waves, 9330 - 8010 for the tsunami.
    v.columnWidths = {630, 1530, wave ? 1260 : 900, wave ? 4230 : 3150, wave ? 0 : 900, wave ? 0 : 1530, 630};
    v.rowHeights = {wave ? 720 : 540, wave ? 4230 : 3150, 900, wave ? 540 : 360};
    auto& w = v.columnWidths;
    int rest =
        static_cast<int16_t>(std::clamp<Coord>(fix(v.width - v.scaleLeft), platform::kInt16Lowest, platform::kInt16Highest));
    for (int i = 1; i <= 5; ++i) rest -= w[static_cast<std::size_t>(i)];
    w[0] = halfEven(rest / 2.0);
    // The right margin takes what the rounding leaves, so no twip is lost: 1321 splits into 660
    // and 661.
    w[6] = rest - w[0];
    // This needs the full width of the section column, so it must come before the column is
    // narrowed below.
    v.referenceLevel = computeDiagramScales(v, d, w[3], w[1]);
    const Coord width = fix((d.wall.right - d.wall.left) * v.lengthScale);
    // A wall narrower than its column shrinks the column to fit and shares the rest between the
    // margins, so the total stays the same. For waves, a wall of 3000 twips frees 1230: each
    // margin goes from 660 to 1275. The back diagram then starts at the same distance from the
    // wall whatever its width.
    if (width < w[3]) {
        const int grow = halfEven((w[3] - width) / 2.0);
        w[0] += grow;
        w[6] += grow;
        w[3] = static_cast<int>(width);
    }
}

// Entry i is the right edge of column i and so the start of column i + 1. A wave layout before
// narrowing gives 660, 2190, 3450, 7680, 7680, 7680, 8340; entry 2 is the wall's left edge and
// entry 4 the zero line of the back diagram.
std::array<int, 7> columnStarts(const PressureView& v) {
    std::array<int, 7> s{};
    int sum = 0;
    for (std::size_t i = 0; i < 7; ++i) s[i] = sum += v.columnWidths[i];
    return s;
}

// Running sums as for the columns: 720, 4950, 5850 and 6390 for waves. Entry 1 carries the
// reference level.
std::array<int, 4> rowStarts(const PressureView& v) {
    std::array<int, 4> s{};
    int sum = 0;
    for (std::size_t i = 0; i < 4; ++i) s[i] = sum += v.rowHeights[i];
    return s;
}

// Throws ViewOverflow at the first coordinate that does not fit, with the earlier part already on
// the canvas; a fit beforehand tells whether that will happen.
void paintPressureView(const PressureView& v, const PressureViewData& d, Canvas& c) { ViewPainter(v, d, c).paint(); }

// Paints into a NullCanvas until nothing overflows, at most 31 tries with 30 shrinks between them.
// Just the two scales change; the column widths stay as they are.
bool fitPressureView(PressureView& v, const PressureViewData& d) {
    const double lengthScale = v.lengthScale, pressureScale = v.pressureScale;
    for (int shrinks = 0;; ++shrinks) {
        try {
            NullCanvas dry(v.width, v.height);
            paintPressureView(v, d, dry);
            return true;
        } catch (const ViewOverflow&) {
            if (shrinks == kMaxShrinks) break;
            v.lengthScale /= kZoomStep;
            v.pressureScale /= kZoomStep;
        }
    }
    // Shrinking did not help (an offset beyond 16 bits): the scales stay as they were.
    v.lengthScale = lengthScale;
    v.pressureScale = pressureScale;
    return false;
}

// Puts the coordinate (x, y) at the middle of the view. The new widths and offsets are all checked
// before the view is touched, so a false return leaves it as it was. Drawn points are not checked
// here and may still overflow when painting.
bool zoomPressureView(PressureView& v, const PressureViewData& d, double x, double y) {
    const double lengthScale = v.lengthScale * kZoomStep, pressureScale = v.pressureScale * kZoomStep;
    auto& w = v.columnWidths;
    const Coord width = fix((d.wall.right - d.wall.left) * lengthScale);
    // Negative when the wall grows, so the margins give up the room and the total width holds:
    // 3000 to 3750 twips takes 375 from each margin.
    const Coord grow = platform::roundHalfEven((w[3] - width) / 2.0);
    const Coord left = fix(x - v.width / 2.0), top = fix(y - v.height / 2.0);
    try {
        check16(width);
        check16(w[0] + grow);
        check16(w[6] + grow);
        check16(left);
        check16(top);
    } catch (const ViewOverflow&) {
        return false;
    }
    v.lengthScale = lengthScale;
    v.pressureScale = pressureScale;
    w[0] += static_cast<int>(grow);
    w[6] += static_cast<int>(grow);
    w[3] = static_cast<int>(width);
    v.scaleLeft = x - v.width / 2.0;
    v.scaleTop = y - v.height / 2.0;
    return true;
}

// One step is 150 twips. A positive dx moves the window to the right, so the drawing appears to
// move left. There is no range check here; an offset too large shows up when painting.
void panPressureView(PressureView& v, int dx, int dy) {
    v.scaleLeft += 150.0 * dx;
    v.scaleTop += 150.0 * dy;
}

void resetPressureView(PressureView& v, const PressureViewData& d) {
    // The offsets are cleared first because the layout takes scaleLeft off the width when it
    // shares out the margins.
    v.scaleLeft = 0;
    v.scaleTop = 0;
    layoutPressureView(v, d);
}

// Passing either end goes to the opposite end, however large the step: with five points, 4 + 1 and
// 3 + 3 both give 0, and 0 - 1 gives 4. Without check points the selection is kept.
void stepCheckPoint(PressureView& v, int step, int count) {
    if (count <= 0) return;
    int next = v.selectedCheckPoint + step;
    if (next < 0) next = count - 1;
    if (next > count - 1) next = 0;
    v.selectedCheckPoint = next;
}

std::string selectedCheckPointCaption(const DataSet& ds, int checkPoint) { return checkPointLabel(ds, checkPoint); }

RotationScale setRotationScale(double scaleLeft, double scaleTop, double scaleWidth, double scaleHeight, int pixelWidth,
                               int pixelHeight) {
    RotationScale s;
    // The offsets are narrowed to float, so large or fractional ones lose precision before text is
    // placed.
    s.scaleLeft = static_cast<float>(scaleLeft);
    s.scaleTop = static_cast<float>(scaleTop);
    // A view without size gets the factor 0 instead of a division by zero.
    s.pixelsPerUnitX = scaleWidth > 0 ? pixelWidth / scaleWidth : 0;
    s.pixelsPerUnitY = scaleHeight > 0 ? pixelHeight / scaleHeight : 0;
    return s;
}

void drawRotatedText(Canvas& c, const RotationScale& s, int x, int y, int pointSize, const std::string& text,
                     int angle) {
    // The position is rounded to a whole pixel and turned back into twips, so the text starts on a
    // pixel. At 15 twips a pixel, 1000 is 66.67 pixels, rounds to 67 and becomes 1005.
    const long long px = platform::roundHalfEven((x - s.scaleLeft) * s.pixelsPerUnitX);
    const long long py = platform::roundHalfEven((y - s.scaleTop) * s.pixelsPerUnitY);
    c.printRotated(static_cast<int>(px * kPictureTwipsPerPixel), static_cast<int>(py * kPictureTwipsPerPixel), text,
                   pointSize, angle);
}

}  // namespace design
