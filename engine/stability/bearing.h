// Bearing capacity of the supporting ground: the spread of the bottom reaction through the
// rubble mound (and a first soil layer) with the overburden split at the water level, the
// limit shoulder width of sandy and clayey ground (fishing-port standard) with the
// available shoulder width, the equivalent rectangle of a finite upper layer, and the
// allowable bearing capacity of sandy, clayey, SCP-improved ground and rock.
//
// Units: lengths and levels m, unit weights kN/m3, pressures kN/m2, angles as named.
// Rounding is the engine's roundToUnit with unit 0.001 unless said.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace engine {

// A soil column from level `lo` up to `hi` split at the water level: case 0 all under
// water, 1 split, 2 all above.
struct WaterSplit {
    int waterCase = 0;
    double heightAbove = 0, heightBelow = 0;
    double unitWeightAbove = 0, unitWeightBelow = 0;
    double weight() const { return heightAbove * unitWeightAbove + heightBelow * unitWeightBelow; }
};
WaterSplit splitAtWater(double lo, double hi, double waterLevel, double gamma, double gammaSub);

// Nq = e^(π tan φ)·(1 + sin φ)/(1 − sin φ) and Nγ = (Nq − 1)·tan(1.4 φ), φ in degrees
// limited to 40°; not rounded.
struct BearingFactors {
    double nGamma = 0, nQ = 0;
};
BearingFactors sandBearingFactors(double phiDeg);

// Allowable bearing capacity of sandy ground before its rounding down:
// method 0 (β γ B Nγ + Σ1 Nq*) / F + Σ2; method 1 F (0.5 β γ B Nγ + Σ1 Nq*) + Σ2;
// method 2 (0.5 β γ B Nγ + Σ1 Nq*) / F + Σ2, with Nq* = Nq − 1 for computed factors.
struct SandBearingTerms {
    int method = 0;                 // 0 safety factors, 1 2007 partial factors, 2 2018
    double factor = 0;              // F, γR or mB
    double shapeFactor = 0;         // β
    double unitWeight = 0;          // γ of the bearing layer (kN/m3)
    double loadWidth = 0;           // B″ (m)
    double nGamma = 0, nQ = 0;
    int factorsComputed = 0;
    double overburdenNq = 0;        // Σ1 (kN/m2)
    double overburden = 0;          // Σ2 (kN/m2)
};
double sandBearing(const SandBearingTerms& t);

// Clayey ground. Port standard: G (1.018 k B″ + 5.14 c0) + column with G = F (method 1)
// or 1/F; out of range (the run stops) when c0 < 0, or k B″ / c0 > 4 (c0 = 0 with k > 0).
// Fishing port: k < 0.00001 gives 5.52 c0 / F; otherwise c0/k/B″ ≥ 0.4 takes (1.84, 5.52),
// else (1.18, 6.94): (a k B″ + b c0) / F.
struct ClayBearingTerms {
    int fishingPort = 0;
    int method = 0;
    double factor = 0;              // F, γR or mB
    double cohesionIncrease = 0;    // k (kN/m3)
    double topCohesion = 0;         // c0 (kN/m2)
    double loadWidth = 0;           // B″
    double overburden = 0;          // weight of the column (kN/m2)
};
struct ClayBearingValue {
    bool inRange = true;
    int formulaKind = 0;            // 0..3
    double coefficientA = 0, coefficientB = 0;
    double bearing = 0;             // not rounded
};
ClayBearingValue clayBearing(const ClayBearingTerms& t);
// The practical formula's part of the clay between sand piles, (a k B″ + b c0)·(1 − αs)/Fc
// (or 5.52 c0 (1 − αs)/Fc); same range rule.
ClayBearingValue pileClayBearing(int fishingPort, double k, double c0, double loadWidth,
                                 double replacementRatio, double clayFactor);

// Spread of a load (width b, edge pressures p1, p2) through a layer of thickness `depth`
// with spread angles α1, α2 (radians), plus the overburden (kN/m2).
struct SpreadReaction {
    double spreadWidth = 0;         // rounded
    double pressure1 = 0, pressure2 = 0;   // rounded up
};
// Returns false when the spread width is below 0.0001 (no pressure can be formed).
bool spreadLoad(double loadWidth, double p1, double p2, double depth, double alpha1, double alpha2,
                double overburden, SpreadReaction& out);

// Limit shoulder width of sandy ground (ratio and width) and of clayey ground; b, B, DS1 m,
// θ1, θ2, φ in radians.
struct LimitShoulder {
    double spiralRatio = 0;         // sandy
    double clayBaseWidth = 0;       // clayey
    double widthRatio = 0;
    double limitWidth = 0;
};
LimitShoulder limitShoulderSand(double phi, double theta1, double theta2, double halfWidth, double baseWidth,
                                double ds1, int rawKind);
LimitShoulder limitShoulderClay(double theta1, double theta2, double halfWidth, double baseWidth, double ds1,
                                int rawKind);

// Available shoulder width of one side: mound (l, s) and excavation (tl, ts).
struct AvailableShoulder {
    double availableWidth = 0, shoulderUsed = 0, slopeUsed = 0;
};
AvailableShoulder availableShoulderWidth(double l, double s, double tl, double ts, double ds1, double ds2);
// 1 limit width exceeded with DS1 > DS2 (finite upper layer), 2 exceeded otherwise, 3 not.
int limitShoulderVerdict(double limitWidth, double availableWidth, double ds1, double ds2);

// Equivalent rectangle of a finite upper layer.
struct FiniteLayer {
    double lowerLoad = 0;           // q'
    double spreadWidth1 = 0, spreadWidth2 = 0;
    double upperOverburden = 0;     // σ
    double reachOut1 = 0, reachOut2 = 0;
    double totalLoad = 0, moment1 = 0, moment2 = 0;
    double equivalentPressure = 0, equivalentWidth1 = 0, equivalentWidth2 = 0;
};
// `shoulder1`, `slope1` the side of the spread width 1. Returns false when a divisor is 0.
bool finiteLayerLoad(double alpha1, double alpha2, double halfWidth, double load, double eccentricity,
                     double baseWidth, double ds1, double overburden, double shoulder1, double slope1,
                     double shoulder2, double slope2, FiniteLayer& out);

// The weight terms of an overburden as the pages and the sheet show them: up to three
// products unit weight (kN/m3) × height (m).
struct OverburdenTerms {
    int count = 0;
    double unitWeight[3] = {}, height[3] = {};
};
// The terms of a water split: the part above water first, then the part below; a column
// wholly on one side has one term.
OverburdenTerms overburdenTerms(const WaterSplit& s);

// The reaction reaching a surface as it was spread: the loaded width and the edge pressures
// that were spread, the thickness spread through and the overburden added.
struct SpreadShown {
    double loadWidth = 0;           // b
    double edge1 = 0, edge2 = 0;    // p1, p2
    double thickness = 0;
    OverburdenTerms overburden;
};

// The operands of a sandy layer's bearing capacity.
struct SandShown {
    double factor = 0;              // F, γR or mB
    double unitWeight = 0;          // γ1 of the bearing layer
    double loadWidth = 0;           // B'
    WaterSplit withNq, plain;       // the column multiplied by Nq, and the one added
    double bearing = 0;             // qa of the sandy layer
};

// The operands of a clayey layer's bearing capacity.
struct ClayShown {
    double factor = 0;
    double cohesionIncrease = 0;    // k
    double loadWidth = 0;           // B
    double coefficientA = 0, coefficientB = 0;
    WaterSplit column;
};

// The operands of SCP-improved ground: the sand-pile part and the clay part.
struct ImprovedShown {
    double sandFactor = 0, clayFactor = 0;
    double replacementRatio = 0;    // αs
    double pileUnitWeight = 0, pileFrictionAngle = 0;
    double nGamma = 0, nQ = 0;
    double loadWidth = 0;           // B'
    double height[4] = {};          // above and below water over the mound, then over the upper layer
    double unitWeight[4] = {};
    double cohesionIncrease = 0;    // k
    double coefficientA = 0, coefficientB = 0;
    WaterSplit column;              // the column added to both parts
    int layout = 0;                 // 1-4 on sand, 5-7 on the mound alone (pairs in use)
};

// The N-value table of a sandy section as the section holds it, kept for the page's table
// and chart: per row the level, N value, thickness, unit weight, pvo' and φ (row 0 carries
// only the level), the unit-weight mode (0 one unit weight, 1 one per layer) that picks the
// table's forms, the sums of N and of φ over rows 1.., and the φ adopted from the table.
struct NValueTableShown {
    int rowCount = 0;
    std::vector<std::array<double, 6>> rows;   // rowCount rows, at least row 0
    int formBase = 0;
    double nValueTotal = 0, phiTotal = 0;
    double adoptedPhi = 0;
};

// The records of one ground section for one case.
struct GroundSectionBearing {
    int kind = 0;
    double ds1 = 0, ds2 = 0, depthDifference = 0;
    int limitShoulderVerdict = 0;
    int upperLayerFinite = 0;
    double baseLevel = 0, layer1TopLevel = 0, layer2TopLevel = 0;
    SpreadReaction layer1, layer2;
    double overburden1 = 0, overburden2 = 0;
    LimitShoulder shoulder;
    AvailableShoulder available;
    FiniteLayer finite;
    double resistanceFactor = 0;
    double nGamma = 0, nQ = 0;
    double phiFromN = 0;
    int clayFormulaKind = 0;
    double topCohesion = 0;
    double pileBearing = 0, clayBearing = 0, improvedOverburden = 0;
    double allowableBearing = 0;        // qa of the layer checked (layer 2 for kinds 2, 4)
    double upperAllowableBearing = 0;   // qa of the sandy layer 1 for kinds 2 and 4
    // Operands kept for the bearing page and sheet.
    SpreadShown spread1, spread2;
    SandShown sand;
    ClayShown clay;
    ImprovedShown improved;
    NValueTableShown nValueTable;
    WaterSplit finiteOverburden;        // the column over the finite upper layer
    double finiteShoulders[4] = {};     // l1, s1, l2, s2 as the finite layer took them
};

// φ from N by formulas 1..5 (sqrt(a N) + b rounded to 0.1); formula 6 the entered φ.
double phiFromN(int formula, double meanN, double enteredPhi);

}  // namespace engine
