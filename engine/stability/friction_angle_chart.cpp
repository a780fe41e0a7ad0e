// The chart of the friction angle against the level of a sandy section's N-value table:
// the φ of each layer row at its level, joined in row order, over a grid of 5 (degrees and
// metres), with the adopted φ as a dashed vertical line.
//
// Plot area: left 700, bottom 1800, 1100 wide and 1500 high (figure units, y downward).
#include <algorithm>
#include <cmath>
#include <string>

#include "common/phi_from_n.h"
#include "engine/core/checklist_format.h"
#include "engine/stability/bearing_page.h"
#include "platform/cp932.h"

namespace engine {

namespace {

constexpr int kLeft = 700, kBottom = 1800, kWidth = 1100, kHeight = 1500;
constexpr int kTop = kBottom - kHeight, kRight = kLeft + kWidth;
// Beyond this many grid steps on an axis the table's values are not a ground profile; the
// chart is left out rather than drawn with a grid line per step.
constexpr int kMaxGridSteps = 1000;

// Half the width of a text of `size` (n bytes are n·size/2 wide), truncated.
int halfWidth(const std::string& text, int size) {
    return drawingUnits(platform::cp932Width(text) / 2.0 * (size / 2));
}

std::string wholeNumber(double v) { return cformat("%1.0f", {v + 0.0}); }

struct ChartAxes {
    double xLow = 0, xHigh = 0, levelLow = 0, levelHigh = 0;
    int xSteps = 0, levelSteps = 0;
};

// The axes of the rows 1 .. last − 1; false when there is no row or an axis is no profile.
bool chartAxes(const NValueTableShown& t, int last, ChartAxes& a) {
    if (last < 2) return false;
    double xMin = t.rows[1][5], xMax = xMin, lMin = t.rows[1][0], lMax = lMin;
    for (int i = 2; i < last; ++i) {
        const auto& r = t.rows[static_cast<std::size_t>(i)];
        xMin = std::min(xMin, r[5]);
        xMax = std::max(xMax, r[5]);
        lMin = std::min(lMin, r[0]);
        lMax = std::max(lMax, r[0]);
    }
    a.xLow = design::chartAxisLowerEnd(xMin - 2.5);
    a.xHigh = design::chartAxisUpperEnd(xMax + 2.5);
    a.levelLow = design::chartAxisLowerEnd(lMin - 2.5);
    a.levelHigh = design::chartAxisUpperEnd(lMax + 2.5);
    const double xs = (a.xHigh - a.xLow) / 5, ls = (a.levelHigh - a.levelLow) / 5;
    if (!(xs >= 0.5 && xs <= kMaxGridSteps && ls >= 0.5 && ls <= kMaxGridSteps)) return false;
    a.xSteps = static_cast<int>(std::lround(xs));
    a.levelSteps = static_cast<int>(std::lround(ls));
    return true;
}

}  // namespace

int writeFrictionAngleChart(PageWriter& w, const NValueTableShown& t, int caseIndex, int section,
                            FigureList& f) {
    const int last = std::min(t.rowCount, static_cast<int>(t.rows.size()));
    ChartAxes a;
    if (!chartAxes(t, last, a)) {
        noteFrictionAngleChartLeftOut(section);
        return 0;
    }
    const std::string name = cformat("JIBF%02d%c.PZK", {caseIndex, static_cast<char>('A' + section)});
    const OutputScope figure(name);
    f.raw(name);
    f.raw("46 20");
    auto X = [&](double x) { return kLeft + drawingUnits((x - a.xLow) * kWidth / (a.xHigh - a.xLow)); };
    auto Y = [&](double level) {
        return kBottom - drawingUnits((level - a.levelLow) * kHeight / (a.levelHigh - a.levelLow));
    };
    // 1. Frame.
    f.line(kLeft, kBottom, kLeft, kTop, 0, 2);
    f.line(kLeft, kTop, kRight, kTop, 0, 2);
    f.line(kRight, kTop, kRight, kBottom, 0, 2);
    f.line(kRight, kBottom, kLeft, kBottom, 0, 2);
    // 2. φ grid and labels.
    for (int k = 1; k < a.xSteps; ++k) {
        const int x = X(a.xLow + 5.0 * k);
        f.line(x, kBottom, x, kTop, 0, 1);
    }
    for (int k = 0; k <= a.xSteps; ++k) {
        const QuantityScope label("φ の目盛");
        const double v = a.xLow + 5.0 * k;
        const std::string text = wholeNumber(v);
        f.text(X(v) - halfWidth(text, 50), 275, 50, 50, text);
    }
    // 3. Level grid and labels.
    for (int k = 1; k < a.levelSteps; ++k) {
        const int y = Y(a.levelLow + 5.0 * k);
        f.line(kLeft, y, kRight, y, 0, 1);
    }
    for (int k = 0; k <= a.levelSteps; ++k) {
        const QuantityScope label("標高の目盛");
        const double v = a.levelLow + 5.0 * k;
        const std::string text = wholeNumber(v);
        f.text(kLeft - 25 - platform::cp932Width(text) * 25, Y(v) + 25, 50, 50, text);
    }
    // 4. The layers' φ in row order, each point marked.
    for (int i = 2; i < last; ++i) {
        const auto& p = t.rows[static_cast<std::size_t>(i - 1)];
        const auto& q = t.rows[static_cast<std::size_t>(i)];
        f.line(X(p[5]), Y(p[0]), X(q[5]), Y(q[0]), 0, 2);
    }
    for (int i = 1; i < last; ++i) {
        const auto& p = t.rows[static_cast<std::size_t>(i)];
        f.raw(cformat("A %4d %4d %4d %2d", {X(p[5]), Y(p[0]), 10, 1}));
    }
    // 5. The adopted φ.
    const int xa = X(t.adoptedPhi);
    f.line(xa, kBottom, xa, kTop, 1, 2);
    const std::string adopted = cformat("採用φ=%1.1f", {t.adoptedPhi});
    f.text(xa - halfWidth(adopted, 50), 1875, 50, 50, adopted);
    // 6. Axis titles.
    f.text(1250 - halfWidth("φ", 80), 200, 80, 80, "φ");
    f.text(550, 1050 + halfWidth("標高", 80), 80, 80, "標高", 90);
    f.endFigure();
    w.figure(name);
    return 0;
}

}  // namespace engine
