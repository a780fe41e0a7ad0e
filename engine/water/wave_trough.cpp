/*
 * Builds the front profile for a wave trough at the wall and for a table of given intensities. The
 * trough pressure grows linearly from zero at the tide level to its full value half a wave height
 * lower, then stays constant down to the upright bottom. The table rows are instead clipped one by
 * one to the span between the crest and the lower end. Both functions empty the front before
 * appending to it.
 */
#include "engine/water/wave_trough.h"

#include <cmath>

#include "engine/core/rounding.h"
#include "engine/water/pressure_profile.h"

namespace engine {

namespace {

constexpr double kTol = 0.0001;

double round3(double v) { return roundToUnit(v, 0.001, 0); }

}  // namespace

const char* troughPressure(const TroughInputs& in, WavePressureResult& r, PressureProfile& front) {
    const double t0 = in.tideLevel, c = in.crestLevel, zb = in.uprightBottomLevel;
    const double pn = round3(kHalfRho0g * in.designWaveHeight);
    r.troughPressure = pn;
    r.pu = pn;
    const double t = round3(0.5 * in.designWaveHeight);
    const double depth = t0 - zb;   // D'
    front.segments.clear();

    // The bend lies above the upright bottom: H = 4, tide level 1 and bottom -5 put it at -1. A t
    // of 0 is never a divisor here, as no crest fits between the tide level and the bend.
    if (t < depth - kTol) {
        const double zt = t0 - t;
        if (c >= t0 - kTol) {
            appendSegment(front, t0, 0, zt, pn);
            appendSegment(front, zt, pn, zb, pn);
        } else if (c <= zt + kTol) {
            appendSegment(front, c, pn, zb, pn);
        } else {
            appendSegment(front, c, round3(pn * (t0 - c) / t), zt, pn);
            appendSegment(front, zt, pn, zb, pn);
        }
    } else {
        if (std::fabs(t) < kTol) return "波の谷の深さ(0.5H)";
        if (c >= t0 - kTol)
            appendSegment(front, t0, 0, zb, round3(pn * depth / t));
        else
            appendSegment(front, c, round3(pn * (t0 - c) / t), zb, round3(pn * depth / t));
    }

    if (in.lowerLimit == 1) cutProfileAtLowerLimit(front, in.lowerLimitLevel);
    if (t0 <= in.wallBottomLevel + kTol) front.segments.clear();
    // Runs after the cut, so the kinds go by position among the segments that remain.
    for (std::size_t i = 0; i < front.segments.size(); ++i)
        front.segments[i].segmentKind = i == 0 ? kSegmentLinear : kSegmentUniform;
    return nullptr;
}

void givenPressureIntensities(const GivenIntensityInputs& in, WavePressureResult& r, PressureProfile& front) {
    const double c = in.crestLevel;
    double zl = in.wallBottomLevel;
    // The limit can only raise the lower end; one below the wall bottom is ignored.
    if (in.lowerLimit == 1 && in.lowerLimitLevel >= in.wallBottomLevel - kTol) zl = in.lowerLimitLevel;

    front.segments.clear();
    for (const IntensityRow& row : in.rows) {
        const double a = row.upperLevel, b = row.lowerLevel, pa = row.upperIntensity, pb = row.lowerIntensity;
        if (!(b < c - kTol)) continue;
        double topLevel = a, topPressure = pa;
        if (a > c + kTol) {
            topLevel = c;
            // Interpolates on the uncut row: 10 at level 4 and 30 at level 0 give 15 at a crest of
            // 3.
            topPressure = round3((c - b) * (pa - pb) / (a - b) + pb);
        }
        if (!(a > zl + kTol)) continue;
        double bottomLevel = b, bottomPressure = pb;
        if (b < zl - kTol) {
            bottomLevel = zl;
            bottomPressure = round3((zl - a) * (pb - pa) / (b - a) + pa);
        }
        const int kind = std::fabs(topPressure - bottomPressure) >= 0.00001 ? kSegmentLinear : kSegmentUniform;
        appendSegment(front, topLevel, topPressure, bottomLevel, bottomPressure, kind);
    }
    r.pu = 0;

    // The first row's upper level serves as the top of the pressure, so row order matters; an
    // empty table uses level 0.
    const double a0 = in.rows.empty() ? 0 : in.rows.front().upperLevel;
    if (c < a0 - kTol)
        r.overtopping = 1;
    else if (c > a0 + kTol)
        r.overtopping = 0;
    else
        r.overtopping = in.overtopsAtEqualTop == 1 ? 1 : 0;
    r.etaStar = a0 - in.tideLevel;
    r.pressureTopHeight = r.etaStar;
}

}  // namespace engine
