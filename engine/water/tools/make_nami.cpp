// Writes the installation file NAMI: the contour curves of Takahashi's coefficient αI1 at
// 0.0, 0.1, ... 0.9 and 0.95 over the chart's plot area (BM/L 0..0.4, (h-d)/h 0..1).
//
// Each curve is traced by rays from the peak of the coefficient (BM/L 0.12, (h-d)/h 0.6,
// αI1 = 1): on every ray the first place where αI1 falls to the level inside the plot area
// is found by bisection. The curve starts after the widest run of rays without such a
// place, so that the polyline never bridges a stretch outside the plot area.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

#include "engine/water/impulsive_chart.h"

namespace {

using engine::ChartCurve;
using engine::ChartPoint;

constexpr int kRays = 900;
constexpr double kCentreB = 24.0, kCentreA = 60.0;   // chart units (200 BM/L, per cent)

double valueAt(double b, double a) { return engine::impulsiveAlphaI1(b / 200.0, a / 100.0); }

bool inside(double b, double a) { return b >= 0 && b <= 80 && a >= 0 && a <= 100; }

// The first crossing of `level` along the ray of angle t from the peak, if inside the area.
bool crossing(double level, double t, ChartPoint& out) {
    const double db = std::cos(t), da = std::sin(t);
    const double step = 0.05;
    double r0 = 0;
    for (double r = step; r < 200; r += step) {
        const double b = kCentreB + r * db, a = kCentreA + r * da;
        if (!inside(b, a)) return false;
        if (valueAt(b, a) <= level) {
            double lo = r0, hi = r;
            for (int i = 0; i < 60; ++i) {
                const double mid = 0.5 * (lo + hi);
                if (valueAt(kCentreB + mid * db, kCentreA + mid * da) <= level) hi = mid; else lo = mid;
            }
            out.b = kCentreB + hi * db;
            out.a = kCentreA + hi * da;
            return true;
        }
        r0 = r;
    }
    return false;
}

ChartCurve contour(double level) {
    std::vector<bool> found(kRays);
    std::vector<ChartPoint> points(kRays);
    for (int i = 0; i < kRays; ++i)
        found[static_cast<std::size_t>(i)] =
            crossing(level, 2 * std::numbers::pi * i / kRays, points[static_cast<std::size_t>(i)]);
    // Start after the widest gap (or anywhere when there is none).
    int start = 0, bestGap = 0;
    for (int i = 0; i < kRays; ++i) {
        if (found[static_cast<std::size_t>(i)]) continue;
        int len = 0;
        while (len < kRays && !found[static_cast<std::size_t>((i + len) % kRays)]) ++len;
        if (len > bestGap) {
            bestGap = len;
            start = (i + len) % kRays;
        }
    }
    ChartCurve curve;
    const int count = bestGap == 0 ? kRays + 1 : kRays;   // a closed curve returns to its start
    for (int k = 0; k < count; ++k) {
        const int i = (start + k) % kRays;
        if (!found[static_cast<std::size_t>(i)]) break;
        curve.push_back(points[static_cast<std::size_t>(i)]);
    }
    return curve;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_nami <output file>\n");
        return 2;
    }
    std::vector<ChartCurve> curves;
    for (int i = 0; i < 10; ++i) curves.push_back(contour(0.1 * i));
    curves.push_back(contour(0.95));
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    const std::string bytes = engine::encodeChartCurves(curves);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}
