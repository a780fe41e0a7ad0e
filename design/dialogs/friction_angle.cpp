// The friction-angle dialog's rules: reading the input, grid texts and the chart.
#include "design/dialogs/friction_angle.h"

#include "design/model/number_rule.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace design::friction {

namespace {

std::string fixed(double v, const char* pattern) { return platform::formatPattern(v, pattern); }

// The stored count is held to 0 .. 50, so that the loops over the rows stay within the input rows:
// a count of -3 gives 0 and one of 60 gives 50.
int rowsOf(const FrictionAngleData& d) { return std::clamp<int>(d.layers.count, 0, kInputRows); }

// Beyond this many steps of 5 an axis is no ground profile: the chart is left empty.
constexpr double kMaxSteps = 1000;

}  // namespace

// Works on its own copy of the worksheet, so the caller's stays as it was until the result is
// assigned. That lets a failed calculation be dropped.
FrictionAngleData readInput(FrictionAngleData d, const std::vector<GridRow>& rows, std::string_view commonText,
                            int mode) {
    clearFrictionAngleData(d);
    d.layers.count = 0;
    // Rows after the 50th are ignored.
    const int n = std::min<int>(static_cast<int>(rows.size()), kInputRows);
    for (int r = 1; r <= n; ++r) {
        const GridRow& row = rows[static_cast<std::size_t>(r - 1)];
        d.layers.level[r - 1] = controlNumber(row[0]);
        d.layers.nValue[r - 1] = controlNumber(row[1]);
        d.layers.unitWeight[r - 1] = controlNumber(row[2]);
        d.layers.count = static_cast<int16_t>(r);
    }
    d.bulkUnitWeight() = controlNumber(commonText);
    d.unitWeightMode() = mode == 0 ? 0 : 1;
    // Has to follow the reading of both the rows and the common weight, as it replaces the weights
    // just read from the grid: with a common weight of 18 and three rows, all three entries become
    // 18.
    if (mode == 0)
        for (int k = 0; k < d.layers.count; ++k) d.layers.unitWeight[k] = d.bulkUnitWeight();
    return d;
}

std::vector<GridRow> inputRows(const FrictionAngleData& d) {
    std::vector<GridRow> rows;
    for (int r = 1; r <= rowsOf(d); ++r) {
        const int k = r - 1;
        // Entry 0 is only the top level. The layers start at entry 1, so this row has no N value
        // or weight to show.
        if (r == 1)
            rows.push_back({fixed(d.layers.level[0], "0.00"), "---", "---"});
        else
            rows.push_back({fixed(d.layers.level[k], "0.00"), fixed(d.layers.nValue[k], "0.0"),
                            fixed(d.layers.unitWeight[k], "0.00")});
    }
    return rows;
}

// The row of dashes is there even when the count is 0, so the result is not empty. Three levels
// give the dashes, layer 1 and layer 2.
std::vector<GridRow> resultRows(const FrictionAngleData& d) {
    std::vector<GridRow> rows{{"---", "---", "---"}};
    for (int k = 1; k < rowsOf(d); ++k)
        rows.push_back({fixed(d.layers.thickness[k], "0.00"), fixed(d.layers.overburden[k], "0.00"),
                        fixed(d.layers.frictionAngle[k], "0.0")});
    return rows;
}

std::string noPhiText(int gridRow) {
    return "入力項目の " + std::to_string(gridRow) +
           " 行目の層はφを算定できません。\n"
           "100N/(有効土被り圧+70) が負になるか、有効土被り圧が -70 kN/m2 以下です。\n"
           "標高・N値・単位体積重量を確認して下さい。";
}

void drawChart(Canvas& c, const FrictionAngleData& d) {
    // One layer fewer than there are levels: three levels give two points.
    const int n = rowsOf(d) - 1;
    if (n < 1) return;
    const auto& t = d.layers;
    // φ starts from entry 1, as entry 0 has none, while the levels start from entry 0 so that the
    // axis also takes in the top level.
    double phiMin = t.frictionAngle[1], phiMax = phiMin, low = t.level[0], high = low;
    for (int k = 1; k <= n; ++k) {
        phiMin = std::min(phiMin, t.frictionAngle[k]);
        phiMax = std::max(phiMax, t.frictionAngle[k]);
        low = std::min(low, t.level[k]);
        high = std::max(high, t.level[k]);
    }
    // Written as a negated comparison so that a NaN spread returns too. A single layer has a
    // spread of 0 and draws nothing.
    if (!(phiMax - phiMin >= 0.0001)) return;
    // The range is widened by 2.5 on both sides before the axis ends are taken from it: φ from 31
    // to 38 is passed on as 28.5 and 40.5.
    const double left = chartAxisLowerEnd(phiMin - 2.5), right = chartAxisUpperEnd(phiMax + 2.5);
    const double bottom = chartAxisLowerEnd(low - 2.5), top = chartAxisUpperEnd(high + 2.5);
    // X and Y divide by these spans, so they must be finite and above zero. The step limit keeps
    // the loops for lines and labels short.
    if (!std::isfinite(right - left) || !std::isfinite(top - bottom) || (right - left) / 5 > kMaxSteps ||
        (top - bottom) / 5 > kMaxSteps || !(right > left) || !(top > bottom))
        return;
    // On an axis from 25 to 45, φ = 30 lies at 480 + 3855 x 5/20, rounded to 1444.
    auto X = [&](double phi) {
        return kPlotLeft + static_cast<int>(std::lround((phi - left) * kPlotWidth / (right - left)));
    };
    // Levels grow upwards but twips downwards, so the distance is taken from the top: on an axis
    // from 10 to -20, level 0 lies at 360 + 5295 x 10/30 = 2125.
    auto Y = [&](double level) {
        return kPlotTop + static_cast<int>(std::lround((top - level) * kPlotHeight / (top - bottom)));
    };
    // Reckons 90 twips for each half-width character; "-10" with its blank comes to 4 x 90 = 360.
    auto width = [](double v, bool blank) { return platform::cp932Width(fixed(v, "0") + (blank ? " " : "")) * 90; };
    const int plotRight = kPlotLeft + kPlotWidth, plotBottom = kPlotTop + kPlotHeight;
    c.setPenWidth(1);
    // Horizontal grid lines and the level labels.
    c.setForeColour({220, 220, 220});
    c.setRole(DrawRole::Grid);
    // The loop stops short of the bottom edge. The test for i == 1 still draws one line when the
    // axis is a single step of 5 high.
    for (int i = 1; top - 5.0 * i > bottom || i == 1; ++i)
        c.line(kPlotLeft, Y(top - 5.0 * i), plotRight, Y(top - 5.0 * i));
    c.setRole(DrawRole::Plain);
    c.setForeColour({0, 0, 0});
    // Each level is worked out from i, so rounding errors do not add up, and the small tolerance
    // keeps the label at the bottom end itself.
    for (int i = 0; top - 5.0 * i >= bottom - 1e-9; ++i) {
        const double v = top - 5.0 * i;
        // A label wider than the margin (a level of -1000 or below) starts at the frame's edge.
        c.setCurrentPosition(std::max(0, kPlotLeft - width(v, true)), Y(v) - 90);
        c.print(fixed(v, "0") + " ");
    }
    // Vertical grid lines and the φ labels.
    c.setForeColour({191, 191, 191});
    c.setRole(DrawRole::Grid);
    for (int i = 1; left + 5.0 * i < right; ++i) c.line(X(left + 5.0 * i), kPlotTop, X(left + 5.0 * i), plotBottom);
    c.setRole(DrawRole::Plain);
    c.setForeColour({0, 0, 0});
    for (int i = 0; left + 5.0 * i <= right + 1e-9; ++i) {
        const double v = left + 5.0 * i;
        // Centres the label on its grid line: "30" is 180 wide and starts 90 to the left.
        c.setCurrentPosition(X(v) - width(v, false) / 2, kPlotTop - 270);
        c.print(fixed(v, "0"));
    }
    // The profile and its points.
    for (int k = 2; k <= n; ++k)
        c.line(X(t.frictionAngle[k - 1]), Y(t.level[k - 1]), X(t.frictionAngle[k]), Y(t.level[k]));
    c.setPenWidth(4);
    // Drawn after the profile so that the points lie on top of its lines.
    for (int k = 1; k <= n; ++k) c.dot(X(t.frictionAngle[k]), Y(t.level[k]), {0, 0, 255});
    // The adopted φ, where it falls within the plot.
    if (d.adoptedPhi() >= left && d.adoptedPhi() <= right) {
        c.setPenWidth(2);
        c.setForeColour({255, 0, 255});
        c.line(X(d.adoptedPhi()), kPlotTop, X(d.adoptedPhi()), plotBottom);
    }
    c.setPenWidth(1);
}

}  // namespace design::friction
