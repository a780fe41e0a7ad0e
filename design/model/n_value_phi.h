// The friction angle of sandy ground from N values: the proposal from a section's mean N
// value by the formula the section names, and the worksheet of N values by layers
// (effective overburden, φ of every layer, the means) with the axis ends of its chart.
// The design program's ground page and friction-angle dialog and the engine's bearing step
// and chart use these one formulas.
#pragma once
#include "design/model/dataset.h"

namespace design {

// √(a·N) + b of the formulas 1 to 5 (a, b: 12, 15; 12, 20; 12, 25; 20, 15; 15, 15),
// unrounded; any other code takes the pair of formula 5. A negative a·N counts as 0.
double phiFromMeanN(int formula, double meanN);

// True for the formula codes that propose φ from the mean N value (1 to 5).
bool formulaProposesPhi(int formula);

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

// The ends of a chart axis as multiples of 5 around the values (lower end down, upper end
// up; the margin of 2.5 is the caller's).
double chartAxisLowerEnd(double v);
double chartAxisUpperEnd(double v);

}  // namespace design
