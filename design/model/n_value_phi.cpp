// The friction angle from N values: the mean-N proposal, the layer worksheet and its chart
// axes.
#include "design/model/n_value_phi.h"

#include "design/model/rounding.h"

#include <algorithm>
#include <cmath>

namespace design {

double phiFromMeanN(int formula, double meanN) {
    int a = 15, b = 15;
    switch (formula) {
    case 1:
        a = 12;
        b = 15;
        break;
    case 2:
        a = 12;
        b = 20;
        break;
    case 3:
        a = 12;
        b = 25;
        break;
    case 4:
        a = 20;
        b = 15;
        break;
    default: break;
    }
    return std::sqrt(std::max(0.0, a * meanN)) + b;
}

bool formulaProposesPhi(int formula) { return formula >= 1 && formula <= 5; }

FrictionAngleData frictionAngleDataOf(const GroundSection& g) { return {g.nLayers, g.nLayerSummary}; }

void storeFrictionAngleData(const FrictionAngleData& d, GroundSection& g) {
    g.nLayers = d.layers;
    g.nLayerSummary = d.summary;
}

void clearFrictionAngleData(FrictionAngleData& d) {
    const int16_t count = d.layers.count, mode = d.summary.flag;
    d.layers = NValueLayerTable{};
    d.layers.count = count;
    d.layers.unitWeight.fill(10.0);
    d.summary = NValueLayerSummary{};
    d.summary.flag = mode;
    d.bulkUnitWeight() = 10.0;
}

FrictionAngleResult computeFrictionAngles(FrictionAngleData& d) {
    FrictionAngleData w = d;
    NValueLayerTable& t = w.layers;
    const int rows = std::clamp<int>(t.count, 0, static_cast<int>(kNValueLayerCapacity));
    double nSum = 0, phiSum = 0;
    t.thickness[0] = t.overburden[0] = t.frictionAngle[0] = 0;
    for (int k = 1; k < rows; ++k) {
        t.thickness[k] = t.level[k - 1] - t.level[k];
        double step = 0.01;
        t.overburden[k] = roundValueToStep(t.thickness[k] * t.unitWeight[k] + t.overburden[k - 1], step, 0);
        const double ratio = 100 * t.nValue[k] / (t.overburden[k] + 70);
        if (!(t.overburden[k] > -70) || !(ratio >= 0) || !std::isfinite(ratio)) return {k};
        step = 0.1;
        t.frictionAngle[k] = roundValueToStep(3.2 * std::sqrt(ratio) + 25, step, 0);
        phiSum += t.frictionAngle[k];
        nSum += t.nValue[k];
    }
    w.nValueSum() = nSum;
    w.phiSum() = phiSum;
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

double chartAxisLowerEnd(double v) {
    const int mode = v > 0.0001 ? 1 : 2;
    const double m = roundMagnitude(std::fabs(v / 5), mode, true, RoundingVariant::DesignProgram);
    return (v < 0 ? -m : m) * 5;
}

double chartAxisUpperEnd(double v) {
    const int mode = v > 0.0001 ? 2 : 1;
    const double m = roundMagnitude(std::fabs(v / 5), mode, true, RoundingVariant::DesignProgram);
    return (v < 0 ? -m : m) * 5;
}

}  // namespace design
