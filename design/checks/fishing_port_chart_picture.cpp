/*
 * Paints one N chart with its grid, curves, row point and curve labels, and forms the texts that
 * stand beside it. All positions are worked in chart units and pass through one scale, so grid,
 * curves and point stay aligned at whatever inner size the canvas has. Nothing is kept between
 * calls: the row and the curve table are read as they stand, so N has to be computed beforehand.
 */
#include "design/checks/fishing_port_chart_picture.h"

#include "platform/numtext.h"

namespace design {

namespace {

constexpr Rgb kWhite{255, 255, 255}, kYellow{255, 255, 0}, kRed{255, 0, 0};

// Chart units to the canvas's twips: 0 to 100 across, 80 at the top and 0 at the bottom.
struct ChartScale {
    const Canvas& canvas;
    int x(double u) const { return static_cast<int>(platform::roundHalfEven(u * canvas.innerWidth() / 100.0)); }
    // Turned over because canvas y grows downwards: with an inner height of 4000, v = 60 gives (80
    // - 60) * 4000 / 80 = 1000.
    int y(double v) const { return static_cast<int>(platform::roundHalfEven((80 - v) * canvas.innerHeight() / 80.0)); }
};

std::string pattern(double v, const char* p) { return platform::formatPattern(v, p); }

}  // namespace

void drawChartPicture(Canvas& canvas, int c, const ChartCheckRow& row, const ChartCurveTable& charts) {
    const ChartScale s{canvas};
    canvas.setForeColour(kWhite);
    canvas.setRole(DrawRole::Grid);
    for (int j = 1; j <= 7; ++j) canvas.line(s.x(0), s.y(10 * j), s.x(100), s.y(10 * j));
    for (int k = 1; k <= 9; ++k) canvas.line(s.x(10 * k), s.y(0), s.x(10 * k), s.y(80));
    canvas.setRole(DrawRole::Plain);

    const auto& curves = charts.charts[static_cast<std::size_t>(c)];
    canvas.setForeColour(kYellow);
    for (const ChartCurve& curve : curves)
        for (std::size_t k = 0; k + 1 < curve.points.size(); ++k)
            canvas.line(s.x(curve.points[k].x), s.y(curve.points[k].y), s.x(curve.points[k + 1].x),
                        s.y(curve.points[k + 1].y));

    // The row holds plain ratios, the curves hundredths: tanθ 0.418 becomes 41.8.
    const double x = row.absEpsilon * 100, y = row.tanTheta * 100;
    canvas.setForeColour(kRed);
    canvas.line(s.x(0), s.y(y), s.x(x), s.y(y));
    canvas.line(s.x(x), s.y(0), s.x(x), s.y(y));

    canvas.setForeColour(kWhite);
    // The N values stand beside their curves, where the chart table puts them.
    RoleScope labels(canvas, DrawRole::PointLabel);
    for (std::size_t j = 0; j < curves.size(); ++j) {
        // A skipped curve is still drawn above; only its number is left out.
        if (chartLabelSkipped(c, static_cast<int>(j))) continue;
        // The label position rounded to whole chart units first, as the picture's scale does.
        canvas.setCurrentPosition(s.x(static_cast<double>(platform::roundHalfEven(curves[j].labelX))),
                                  s.y(static_cast<double>(platform::roundHalfEven(curves[j].labelY))));
        canvas.print(platform::formatRealGeneral(curves[j].n));
    }
}

std::string graphPatternTitle(int p) {
    static const char* const kTitles[6] = {"波圧時－波の山", "波圧時－波の谷", "地震時－港外側",
                                           "地震時－港内側", "津波時-押し波",  "津波時-引き波"};
    return p >= 0 && p < 6 ? kTitles[p] : "";
}

std::string graphSectionTitle(int section) {
    static const char* const kTitles[5] = {"Ａ断面", "Ｂ断面", "Ｃ断面", "Ｄ断面", "Ｅ断面"};
    // Anything outside 0 to 3, negative included, falls to the fifth title.
    return kTitles[section >= 0 && section < 4 ? section : 4];
}

std::array<std::string, 4> graph1Values(const ChartCheckRow& row) {
    return {pattern(row.phi, "0.0"), pattern(row.tanTheta, "0.000"), pattern(row.absEpsilon, "0.000"),
            pattern(row.n, "0.00")};
}

std::array<std::string, 10> graph2Values(const ChartCheckRow& row) {
    // tanθ and |ε| appear twice since both charts are read at the same point. computeRowN sets
    // phiLow and phiHigh only when φ is not a chart's own angle, so these texts suit rows with two
    // charts.
    return {pattern(row.phiLow, "0.0"),     pattern(row.tanTheta, "0.000"), pattern(row.absEpsilon, "0.000"),
            pattern(row.chartN[0], "0.00"), pattern(row.phi, "0.0"),        pattern(row.n, "0.00"),
            pattern(row.phiHigh, "0.0"),    pattern(row.tanTheta, "0.000"), pattern(row.absEpsilon, "0.000"),
            pattern(row.chartN[1], "0.00")};
}

}  // namespace design
