// The chart of Takahashi's impulsive breaking-pressure coefficient αI1 over BM/L and
// (h-d)/h: the installation file NAMI holds its contour curves (little-endian: per curve a
// 32-bit point count, then per point two 64-bit reals, the vertical value (h-d)/h × 100
// and the horizontal value 200 BM/L).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kChartCurves = 11;
inline constexpr int kChartCurvePoints = 1000;

struct ChartPoint {
    double a = 0;   // (h-d)/h in per cent
    double b = 0;   // 200 BM/L
};
using ChartCurve = std::vector<ChartPoint>;

// The curves of a NAMI image; nothing when it is short, has a count outside 0..1000 or
// bytes left over.
std::optional<std::vector<ChartCurve>> decodeChartCurves(std::string_view bytes);
std::string encodeChartCurves(const std::vector<ChartCurve>& curves);

// αI1 of Takahashi's formula at BM/L and (h-d)/h (both dimensionless).
double impulsiveAlphaI1(double bermWidthRatio, double depthRatio);

}  // namespace engine
