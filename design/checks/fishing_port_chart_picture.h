// What the chart windows of the fishing-port check show, without widgets: one N chart drawn
// on a canvas scaled to |ε| 0 to 1 across and tanθ 0 to 0.8 upwards, with the row's point,
// and the texts of the windows' labels.
#pragma once
#include "design/checks/fishing_port_charts.h"
#include "design/drawing/canvas.h"

#include <array>
#include <string>

namespace design {

// Draws chart c on the canvas, whose inner area stands for 0 to 100 across and 0 to 80
// upwards in chart units: white grid lines at every 10, the curves in yellow, the red lines
// from the row's point to both axes, and the curves' N values in white with their upper
// left corner at the label position. The background is the caller's (black).
void drawChartPicture(Canvas& canvas, int c, const ChartCheckRow& row, const ChartCurveTable& charts);

// lblT(1): the load pattern of the row ("波圧時－波の山" ... "津波時-引き波").
std::string graphPatternTitle(int pattern);
// lblT(2): the section ("Ａ断面" ... "Ｅ断面").
std::string graphSectionTitle(int section);

// The value labels: in frmGraph1 lblD(4) to lblD(7) (φ, tanθ, |ε|, N); in frmGraph2 lblD(4)
// to lblD(13) (the lower chart's φ, tanθ, |ε| and reading, the row's φ and N, the upper
// chart's φ, tanθ, |ε| and reading).
std::array<std::string, 4> graph1Values(const ChartCheckRow& row);
std::array<std::string, 10> graph2Values(const ChartCheckRow& row);

}  // namespace design
