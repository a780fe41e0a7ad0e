// The rules of the friction-angle dialog (frmFai, "内部摩擦角の設定"): the worksheet read
// from the input grid, the texts of both grids and the chart of φ against the level. No
// widgets here; the arithmetic of the worksheet is in design/model/n_value_phi.h.
#pragma once
#include "design/drawing/canvas.h"
#include "design/model/n_value_phi.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace design::friction {

inline constexpr int kInputRows = 50;  // data rows of the input grid

using GridRow = std::array<std::string, 3>;

// The worksheet after reading the input: cleared, then row r of the grid (r from 1) gives
// entry r - 1 (level, N value, unit weight) and the row count; the common unit weight from
// its box; unit-weight mode 0 gives every row the common unit weight.
FrictionAngleData readInput(FrictionAngleData d, const std::vector<GridRow>& rows, std::string_view commonText,
                            int mode);

// The texts of the input grid's rows 1 .. row count: row 1 the top level and "---", "---".
std::vector<GridRow> inputRows(const FrictionAngleData& d);
// The texts of the result grid's rows 1 .. row count: row 1 "---", row k + 1 layer k.
std::vector<GridRow> resultRows(const FrictionAngleData& d);

// The box that stops "計  算" at a layer without a φ (its input grid row).
std::string noPhiText(int gridRow);

// The chart's frame (Picture2) and plot area (Picture1) in twips.
inline constexpr int kChartWidth = 4815, kChartHeight = 6015;
inline constexpr int kPlotLeft = 480, kPlotTop = 360, kPlotWidth = 3855, kPlotHeight = 5295;

// Draws the chart of φ against the level on a canvas of the chart's frame: grid lines and
// their labels every 5, the profile, its points and the adopted φ. Nothing without two
// different φ.
void drawChart(Canvas& canvas, const FrictionAngleData& d);

}  // namespace design::friction
