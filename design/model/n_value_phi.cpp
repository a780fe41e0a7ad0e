// The worksheet of N values by layers.
#include "design/model/n_value_phi.h"

#include "design/model/data_rounding.h"

#include <algorithm>
#include <cmath>

namespace design {

FrictionAngleData frictionAngleDataOf(const GroundSection& g) { return {g.nLayers, g.nLayerSummary}; }

void storeFrictionAngleData(const FrictionAngleData& d, GroundSection& g) {
    g.nLayers = d.layers;
    g.nLayerSummary = d.summary;
}

void clearFrictionAngleData(FrictionAngleData& d) {
    // Count and mode are read out first, since the fresh tables assigned below would lose them.
    const int16_t count = d.layers.count, mode = d.summary.flag;
    d.layers = NValueLayerTable{};
    d.layers.count = count;
    d.layers.unitWeight.fill(10.0);
    d.summary = NValueLayerSummary{};
    d.summary.flag = mode;
    d.bulkUnitWeight() = 10.0;
}

FrictionAngleResult computeFrictionAngles(FrictionAngleData& d) {
    // The work is done on a copy that replaces `d` only after the last layer, so the early return
    // for a bad layer leaves the caller's sheet untouched.
    FrictionAngleData w = d;
    NValueLayerTable& t = w.layers;
    const int rows = std::clamp<int>(t.count, 0, static_cast<int>(kNValueLayerCapacity));
    double nSum = 0, phiSum = 0;
    // Row 0 has no layer above its level; its zero pvo' starts the running sum of layer 1.
    t.thickness[0] = t.overburden[0] = t.frictionAngle[0] = 0;
    for (int k = 1; k < rows; ++k) {
        t.thickness[k] = t.level[k - 1] - t.level[k];
        double step = 0.01;
        // The rounded pvo' is what the next layer adds to, so rounding carries down the profile.
        t.overburden[k] = roundValueToStep(t.thickness[k] * t.unitWeight[k] + t.overburden[k - 1], step, 0);
        const double ratio = 100 * t.nValue[k] / (t.overburden[k] + 70);
        // The negated comparisons are also true for NaN. With N = -5 the ratio is negative and the
        // layer is reported before a root is taken.
        if (!(t.overburden[k] > -70) || !(ratio >= 0) || !std::isfinite(ratio)) return {k};
        step = 0.1;
        t.frictionAngle[k] = roundValueToStep(3.2 * std::sqrt(ratio) + 25, step, 0);
        phiSum += t.frictionAngle[k];
        nSum += t.nValue[k];
    }
    w.nValueSum() = nSum;
    w.phiSum() = phiSum;
    // Without a layer, rows - 1 would be 0 or less as a divisor.
    if (rows < 2) {
        w.phiMean() = w.nValueMean() = 0;
    } else {
        double step = 0.1;
        w.phiMean() = roundValueToStep(phiSum / (rows - 1), step, 0);
        step = 0.1;
        w.nValueMean() = roundValueToStep(nSum / (rows - 1), step, 0);
    }
    d = w;
    return {};
}

}  // namespace design
