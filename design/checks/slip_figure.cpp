/*
 * Draws the cross-section of one slip case as text records in a figure list: the mound, the foot
 * block, the wall, the slip line, and the dimensions and loads around them. The two public
 * functions pick the side and hand one case row to a SlipFigure, whose constructor turns the metre
 * geometry into 14 integer points. write() then emits lines, arrows and texts from those points
 * alone, so placing comes first. In the drawing y grows downward, and the outside figure is the
 * mirror image of the inside one.
 */
#include "design/checks/slip_figure.h"

#include "design/drawing/figure_records.h"
#include "design/model/fixedtext.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace design {

namespace {

constexpr double kSlipFigurePi = 3.14159265358979;
constexpr int16_t kTextSize = 60, kTextKind = 2, kHeadLength = 30, kHeadWidth = 18;

// A drawing coordinate from a real: cut toward zero, or rounded half to even, kept within
// 16 bits.
int16_t clamped(double v) {
    // NaN is the one value unequal to itself. std::clamp would pass it through, and casting it to
    // an integer is undefined, so it becomes 0.
    if (!(v == v)) return 0;
    return static_cast<int16_t>(
        std::clamp(v, double(platform::kInt16Lowest), double(platform::kInt16Highest)));
}
int16_t cut(double v) { return clamped(std::trunc(v)); }
int16_t rnd(double v) { return clamped(std::nearbyint(v)); }

// The number of characters of a text (its code points).
int characters(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so α counts once although
    // it takes two bytes.
    int n = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

std::string fixed(double v, int decimals) { return formatNumberFixed(v, 1, static_cast<int16_t>(decimals), 0, 0); }

// Holds references to the writer and the case result, so both must outlive it; writeFigure uses it
// as a temporary within one statement.
class SlipFigure {
public:
    SlipFigure(platform::TextWriter& out, const SlipCaseResult& r, double wallWidth, bool outside)
        : out_(out), r_(r), outside_(outside) {
        place(wallWidth);
    }

    void write(std::string_view name);

private:
    void line(int a, int b, int16_t type = 0) { figLine(out_, x_[a], y_[a], x_[b], y_[b], type, 2); }
    void line(double x1, double y1, double x2, double y2, int16_t type = 0) {
        figLine(out_, rnd(x1), rnd(y1), rnd(x2), rnd(y2), type, 2);
    }
    void arrow(double x1, double y1, double x2, double y2, int16_t kind) {
        figArrow(out_, rnd(x1), rnd(y1), rnd(x2), rnd(y2), kHeadLength, kHeadWidth, kind);
    }
    void text(double x, double y, double angle, const std::string& t) {
        figText(out_, rnd(x), rnd(y), kTextSize, kTextSize, rnd(angle), kTextKind, t);
    }
    void place(double wallWidth);

    platform::TextWriter& out_;
    const SlipCaseResult& r_;
    bool outside_;
    std::array<int16_t, 14> x_{}, y_{};
};

void SlipFigure::place(double wallWidth) {
    const SlipCaseResult& r = r_;
    // Model points in metres; every horizontal step goes away from the toe (d) on the
    // inside figure's left.
    const double d = outside_ ? 1 : -1;
    const double yw = r.wallBottomLevel, yc = r.crestLevel, yb = r.bottomLevel;
    // Point 0 is the toe, 1 and 2 the ends of the shoulder, 3 and 13 the block's bottom, 11 and 12
    // its top, 4 the wall's far bottom corner, 7 and 8 the wall's top, 5 and 6 the section's far
    // end, 9 the upper end of the slip line. write() addresses them by these numbers.
    std::array<double, 14> X{}, Y{};
    X[0] = 0, Y[0] = yb;
    X[1] = d * (yc - yb) * r.slope, Y[1] = yc;
    X[2] = X[1] + d * r.b1, Y[2] = yc;
    X[3] = X[2], Y[3] = yw;
    X[11] = X[2], Y[11] = yw + r.blockHeight;
    X[12] = X[11] + d * r.blockWidth, Y[12] = yw + r.blockHeight;
    X[13] = X[12], Y[13] = yw;
    X[4] = X[13] + d * wallWidth, Y[4] = yw;
    X[5] = X[4] + d * 2, Y[5] = yw;
    X[6] = X[5], Y[6] = yb;
    X[7] = X[13], Y[7] = yw;
    X[8] = X[4], Y[8] = yw;
    X[9] = X[0] + d * r.L3, Y[9] = yw;
    // L1 measured back from the shoulder's end meets the slope face at wall bottom level. With
    // slope 2, bottom -15, wall bottom -10, crest -9, shoulder 5 and L1 = 7, the inside figure
    // gives -17 + 7 = -10, which is 5 x 2 from the toe.
    X[10] = X[3] - d * r.L1, Y[10] = yw;
    const auto [xmin, xmax] = std::minmax_element(X.begin(), X.end());
    const auto [ymin, ymax] = std::minmax_element(Y.begin(), Y.end());
    // One scale serves both directions, so angles stay true. A section 41 m wide and 6.5 m high
    // gets min(60.98, 307.7) = 60.98 units a metre.
    double s = std::min(2500 / (*xmax - *xmin), 2000 / (*ymax - *ymin));
    // A section without extent in either direction still draws, at one unit a metre.
    if (!std::isfinite(s) || s <= 0) s = 1;
    // The outside figure has its toe on the left, and the level lines reach 700 units beyond it,
    // so it needs the wider margin.
    const int ox = outside_ ? 1000 : 600;
    for (std::size_t k = 0; k < X.size(); ++k) {
        // Clamped a second time because adding the margin to a coordinate already at the 16-bit
        // limit would pass that limit.
        x_[k] = clamped(cut((X[k] - *xmin) * s) + double(ox));
        y_[k] = clamped(cut((*ymax - Y[k]) * s) + 800.0);
    }
    // The wall stands at a fixed height.
    y_[7] = clamped(y_[11] - 500.0);
    y_[8] = y_[7];
}

void SlipFigure::write(std::string_view name) {
    const SlipCaseResult& r = r_;
    const auto& x = x_;
    const auto& y = y_;
    const double m = outside_ ? -1 : 1;  // mirrors the offsets fixed to the inside figure
    out_.line(name);
    // Integer division: a toe at y 1196 gives 1396 / 100 + 1 = 14.
    out_.line("45  " + platform::formatInt((y[0] + 200) / 100 + 1, 2));

    // The wall's top between 7 and 8 gets no line. Without a block, points 3, 11, 12 and 13
    // coincide and its lines shrink to nothing.
    for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {0, 6}, {13, 7}, {4, 8}, {2, 11}, {11, 12}})
        line(a, b);
    line(0, 9, 1);
    line(10, 3, 1);
    line(11, 13);
    line(3, 12);

    // L3 below the toe.
    line(x[0], y[0] + 20, x[0], y[0] + 150);
    line(x[9], y[0] + 20, x[9], y[0] + 150);
    arrow(x[0], y[0] + 100, x[9], y[0] + 100, 2);
    // Without a raised crest there is no L1 row, so the names move down by one: L3 is labelled L2,
    // and L2 below is labelled L1.
    std::string t = (r.raisedCrest != 0 ? "L3=" : "L2=") + fixed(r.L3, 3);
    // A character is taken as 30 units wide, so 15 per character moves the start back by half the
    // text.
    text((x[0] + x[9]) / 2.0 - characters(t) * 15, y[0] + 90, 0, t);

    // The shoulder and the block above their first dimension row.
    const double yD = std::min(y[2], y[11]) - 70;
    line(x[1], y[1] - 20, x[1], yD - 30);
    arrow(x[1], yD, x[2], yD, 2);
    t = "b1=" + fixed(r.b1, 3);
    int len = characters(t);
    // A label wider than its dimension moves toward the toe, while the block's label below moves
    // toward the wall, so the two part at the shoulder's end. "b1=5.000" needs 8 x 30 = 240 units.
    if (len * 30 > std::abs(x[2] - x[1]))
        text(outside_ ? x[2] - len * 30 - 30 : x[2] + 30, yD - 10, 0, t);
    else
        text((x[1] + x[2]) / 2.0 - len * 15, yD - 10, 0, t);
    if (r.blockWidth > 0.0001) {
        line(x[11], yD + 50, x[11], yD - 30);
        arrow(x[11], yD, x[12], yD, 2);
        t = "B=" + fixed(r.blockWidth, 2);
        len = characters(t);
        if (len * 30 > std::abs(x[11] - x[12]))
            text(outside_ ? x[11] + 30 : x[11] - len * 30 - 30, yD - 10, 0, t);
        else
            text((x[11] + x[12]) / 2.0 - len * 15, yD - 10, 0, t);
        if (outside_) {
            line(x[12] + 20, y[12], x[12] + 100, y[12]);
            arrow(x[12] + 80, y[13], x[12] + 80, y[12], 2);
        } else {
            line(x[12] - 20, y[12], x[12] - 80, y[12]);
            arrow(x[12] - 50, y[13], x[12] - 50, y[12], 2);
        }
        t = "H=" + fixed(r.blockHeight, 2);
        text(outside_ ? x[12] + 70 : x[12] - 60, (y[12] + y[13]) / 2.0 + characters(t) * 15, 90, t);
    }
    arrow(x[13], yD, x[9], yD, 2);
    t = "b2=" + fixed(r.b2, 3);
    text((x[13] + x[9]) / 2.0 - characters(t) * 15, yD - 10, 0, t);

    // L1 above a raised crest, then the slip length at the wall bottom.
    double yE = yD - 110;
    if (r.raisedCrest == 1) {
        line(x[10], y[10] - 20, x[10], yD - 140);
        line(x[2], yD, x[2], yD - 140);
        arrow(x[10], yD - 110, x[2], yD - 110, 2);
        t = "L1=" + fixed(r.L1, 3);
        text((x[10] + x[2]) / 2.0 - characters(t) * 15, yD - 120, 0, t);
        yE = yD - 220;
    }
    line(x[10], y[10] - 20, x[10], yE - 30);
    line(x[9], y[9] - 20, x[9], yE - 30, 1);
    arrow(x[10], yE, x[9], yE, 2);
    t = (r.raisedCrest != 0 ? "L2=" : "L1=") + fixed(r.L2, 3);
    text((x[10] + x[9]) / 2.0 - characters(t) * 15, yE - 10, 0, t);

    // Levels beside the toe.
    for (auto [level, ly] : {std::pair{r.bottomLevel, y[0]}, {r.crestLevel, y[1]}, {r.wallBottomLevel, y[3]}}) {
        line(x[0] + m * 700, ly, x[0] + m * 20, ly);
        text(outside_ ? x[0] - 650 : x[0] + 470, ly - 6, 0, formatNumberFixed(level, 6, 3, 0, 0));
    }
    const double xh = x[0] + m * 200;
    arrow(xh, y[0], xh, y[3], 2);
    t = "h=" + fixed(r.h, 3);
    text(xh - 10, (y[0] + y[3]) / 2.0 + characters(t) * 15, 90, t);
    if (r.h2 > 0) {
        // Under 90 units the arrow heads would crowd each other, so the arrows come from 60 units
        // above and below instead. A 1 m rise at 61 units a metre takes this branch.
        if (std::abs(y[3] - y[1]) >= 90) {
            arrow(xh, y[3], xh, y[1], 2);
        } else {
            line(xh, y[3], xh, y[1]);
            arrow(xh, y[1] - 60, xh, y[1], 1);
            arrow(xh, y[3] + 60, xh, y[3], 1);
        }
        t = "h2=" + fixed(r.h2, 3);
        text(xh + 80, (y[3] + y[1]) / 2.0 + characters(t) * 15, 90, t);
    }

    // The slope, along its face; a slope of 0 stands upright.
    const double theta = r.slope != 0 ? std::atan(1 / r.slope) : kSlipFigurePi / 2;
    const double xm = rnd((x[0] + x[10]) / 2.0), ym = rnd((y[0] + y[10]) / 2.0);
    t = "1:" + fixed(r.slope, 1);
    len = characters(t);
    const double degrees = theta * 180 / kSlipFigurePi;
    text(xm - len * 15 * std::cos(theta), ym - m * len * 15 * std::sin(theta), -m * degrees, t);

    // The slip angle at the toe.
    const int16_t ax = rnd(x[0] + m * -400 * std::cos(r.alpha)), ay = rnd(y[0] - 400 * std::sin(r.alpha));
    // The ends swap with the side so that both marks run in the same turning sense about the toe.
    if (outside_)
        figAngleMark(out_, rnd(x[0] + 400.0), y[0], x[0], y[0], ax, ay, 2);
    else
        figAngleMark(out_, ax, ay, x[0], y[0], rnd(x[0] - 400.0), y[0], 2);
    t = "α=" + fixed(r.alphaDegrees, 3) + (outside_ ? "(度)" : "(度)  ");
    const double ty = (y[0] + ay) / 2.0 + 30;
    if (outside_) {
        text(x[0] + 420, ty, 0, t);
    } else {
        std::string bytes = t;
        // The text is set to end 420 units left of the toe, its width taken from textByteLength at
        // 30 units each, not from characters().
        text(x[0] - 420 - textByteLength(bytes) * 30, ty, 0, t);
    }

    // The wall's loads.
    const double xw = rnd((x[7] + x[8]) / 2.0);
    arrow(xw, y[7] - 50, xw, y[7] + 50, 1);
    t = "W1=" + fixed(r.W1, 3) + " (kN/m)";
    text(xw - characters(t) * 15, y[7] - 70, 0, t);
    const double yw = rnd((y[4] + y[8]) / 2.0);
    // The arrow starts on the wall's far side and runs toward the toe, the way the wall slides.
    arrow(x[4] - m * 220, yw, x[4] - m * 20, yw, 1);
    t = "H1=" + fixed(r.H1, 3) + " (kN/m)";
    text(outside_ ? x[4] + 100 : x[4] - 100 - characters(t) * 30, yw - 10, 0, t);
    out_.line("$E");
}

// The row indexes results and cases alike and must name a calculated case; a negative row would
// turn into a huge index.
void writeFigure(const SlipState& state, int row, std::string_view name, platform::TextWriter& list, bool outside) {
    const auto k = static_cast<std::size_t>(row);
    SlipFigure(list, state.results[k], state.cases[k].B, outside).write(name);
}

}  // namespace

void writeSlipFigureInside(const SlipState& state, int row, std::string_view name, platform::TextWriter& list) {
    writeFigure(state, row, name, list, false);
}

void writeSlipFigureOutside(const SlipState& state, int row, std::string_view name, platform::TextWriter& list) {
    writeFigure(state, row, name, list, true);
}

}  // namespace design
