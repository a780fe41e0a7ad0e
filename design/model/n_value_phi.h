// The worksheet of N values by layers of a ground section (effective overburden, φ of every
// layer, the means), for the design program's ground page and friction-angle dialog; the
// formulas it shares with the engine are in common/phi_from_n.h.
#pragma once
#include "design/model/dataset.h"
#include "common/phi_from_n.h"

namespace design {

// The worksheet of N values by layers of one ground section: the layer table and the values
// carried with it. Row 0 holds only the top level; layer k (1 .. count - 1) the level at
// which N value k was taken.
struct FrictionAngleData {
    NValueLayerTable layers;
    NValueLayerSummary summary;  // flag: unit-weight mode; values: see the accessors
    friend bool operator==(const FrictionAngleData&, const FrictionAngleData&) = default;

    int16_t& unitWeightMode() { return summary.flag; }
    double& bulkUnitWeight() { return summary.values[0]; }
    double& nValueSum() { return summary.values[1]; }
    double& nValueMean() { return summary.values[2]; }
    double& phiSum() { return summary.values[3]; }
    double& phiMean() { return summary.values[4]; }
    double& adoptedPhi() { return summary.values[5]; }
    double adoptedPhi() const { return summary.values[5]; }
    double phiMean() const { return summary.values[4]; }
    double nValueMean() const { return summary.values[2]; }
    double bulkUnitWeight() const { return summary.values[0]; }
};

FrictionAngleData frictionAngleDataOf(const GroundSection& g);
void storeFrictionAngleData(const FrictionAngleData& d, GroundSection& g);

// Every array entry 0 except the unit weights (10.0); the common unit weight 10.0; sums,
// means and the adopted φ 0. The row count and the unit-weight mode stay.
void clearFrictionAngleData(FrictionAngleData& d);

// The layer whose 100·N / (pvo' + 70) has no root (negative, or pvo' at or below -70), as the
// worksheet's row number (1 = the first layer); 0 when every layer has its φ.
struct FrictionAngleResult {
    int badLayer = 0;
};

// Thickness, pvo' (rounded to 0.01) and φ (to 0.1) of layers 1 .. count - 1, the sums and
// the means (to 0.1) under the data set's rounding rule. A layer without a φ stops the
// calculation with `d` unchanged.
FrictionAngleResult computeFrictionAngles(FrictionAngleData& d);

}  // namespace design
