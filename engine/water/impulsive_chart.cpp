/*
 * Converts the chart's contour curves between a packed byte image and vectors of points, and
 * evaluates αI1 from a closed formula. Decoding walks the image with one running offset and checks
 * the remaining length before each read, so any misfit gives an empty result instead of partial
 * curves. The formula uses none of the curves.
 */
#include "engine/water/impulsive_chart.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Goes from the highest byte down, so the result doesn't depend on the host's byte order. The
// caller must have checked that four bytes remain.
std::uint32_t readU32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

double readF64(std::string_view bytes, std::size_t at) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void putF64(std::string& out, double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof v);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

}  // namespace

std::optional<std::vector<ChartCurve>> decodeChartCurves(std::string_view bytes) {
    std::vector<ChartCurve> curves;
    std::size_t at = 0;
    for (int c = 0; c < kChartCurves; ++c) {
        if (bytes.size() - at < 4) return std::nullopt;
        const std::uint32_t n = readU32(bytes, at);
        at += 4;
        if (n > static_cast<std::uint32_t>(kChartCurvePoints)) return std::nullopt;
        // Dividing the remainder, instead of multiplying n, keeps the check free of overflow.
        if ((bytes.size() - at) / 16 < n) return std::nullopt;
        ChartCurve curve(n);
        for (auto& p : curve) {
            p.a = readF64(bytes, at);
            p.b = readF64(bytes, at + 8);
            at += 16;
            if (!std::isfinite(p.a) || !std::isfinite(p.b)) return std::nullopt;
        }
        curves.push_back(std::move(curve));
    }
    if (at != bytes.size()) return std::nullopt;
    return curves;
}

// Checks neither the number of curves nor their sizes; decodeChartCurves takes the result back
// only with exactly kChartCurves curves of finite points within its limit.
std::string encodeChartCurves(const std::vector<ChartCurve>& curves) {
    std::string out;
    for (const ChartCurve& c : curves) {
        putU32(out, static_cast<std::uint32_t>(c.size()));
        for (const ChartPoint& p : c) {
            putF64(out, p.a);
            putF64(out, p.b);
        }
    }
    return out;
}

// Nothing is rounded or clamped: 0.1 and 0.583 give d1 ≈ -0.494, d2 ≈ -0.042 and about 0.888,
// while d2 below -π/2 makes the result negative.
double impulsiveAlphaI1(double bermWidthRatio, double depthRatio) {
    const double d11 = 0.93 * (bermWidthRatio - 0.12) + 0.36 * (depthRatio - 0.6);
    const double d22 = -0.36 * (bermWidthRatio - 0.12) + 0.93 * (depthRatio - 0.6);
    const double d1 = d11 > 0 ? 15 * d11 : 20 * d11;
    const double d2 = d22 > 0 ? 3 * d22 : 4.9 * d22;
    return d2 > 0 ? 1.0 / (std::cosh(d1) * std::sqrt(std::cosh(d2))) : std::cos(d2) / std::cosh(d1);
}

}  // namespace engine
