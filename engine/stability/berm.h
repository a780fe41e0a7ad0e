// The harbour-side berm of rubble stone: the horizontal force at the wall bottom split by
// the load-sharing ratio r* into the friction share PH1 under the wall and the berm's share
// PH2, both checked against their maxima, then the bottom reaction, the load intensity and
// the loaded width of the wall with the berm's share and its wall friction removed.
//
// Units: forces kN/m, moments kN·m/m, lengths and levels m, pressures kN/m2, δ in degrees.
#pragma once
#include <vector>

namespace engine {

struct BermInput {
    double v = 0, h = 0, mv = 0, mh = 0;      // column 0 at the wall bottom
    double maxBermResistance = 0;             // PH2max
    double bermFriction = 0;                  // PV
    double loadShare = 0;                     // r*
    double friction = 0;                      // μ of the wall bottom
    double wallFrictionDeg = 0;               // δ
    double crestLevel = 0;                    // crest of the berm
    double bottomLevel = 0;                   // level y of the wall bottom
    double baseWidth = 0;                     // B (not rounded)
    int reverseEccentricity = 0;              // 1 a reaction behind mid-base keeps its side
};

// The berm values of one case (page block and result file).
struct BermCase {
    int bermApplied = 0;
    double v = 0, h = 0, mv = 0, mh = 0;
    double maxBermResistance = 0, bermFriction = 0;
    double loadShare = 0;
    double share1 = 0, share2 = 0;            // PH1, PH2
    double friction = 0;
    double maxShare1 = 0;                     // PH1max
    int share1Over = 0, share2Over = 0;
    double wallFrictionDeg = 0;
    double verticalFriction = 0;              // Pv2
    double height = 0;                        // h = crest level − y
    double leverArm = 0;                      // yh = h / 3
    double bermMoment = 0;                    // M2
    double reducedMoment = 0;                 // MH2 = MH − M2
    double reducedV = 0;                      // V2 = V − Pv2
    double x = 0;                             // resultant distance from the rotation point
    double baseWidth = 0;
    double e = 0;                             // B/2 − x
    int triangular = 0;                       // 1 |e| ≥ B/6 (a triangle at one edge)
    int reverse = 0;                          // 1 the reaction is taken from the rear toe (e < 0)
    double p1 = 0, p2 = 0;
    double reactionWidth = 0;                 // b'
    double edgeDistance = 0;                  // distance of the resultant from the loaded edge
    double load = 0;                          // q
    double loadWidth = 0;                     // 2b'
    double copyShare1 = 0, copyShare2 = 0, copyVerticalFriction = 0;
};

enum class BermStatus {
    Valid,
    NoVerticalForce,   // V2 of 0: no resultant
    NoEdgeDistance,    // the resultant on the loaded edge: no load intensity
};

// Fills `out` for one case. The shape is taken by |e| as for the wall's bottom reaction:
// e ≥ B/6 a triangle at the toe over 3x; e ≤ −B/6 a triangle at the rear toe over
// 3(B − x) (uniform when reverse eccentricity is off); between them a trapezoid (uniform for
// e < 0 with reverse eccentricity off). q and 2b' use the distance from the loaded edge.
BermStatus bermFormula(const BermInput& in, BermCase& out);

// The run's berm records, one per load case; cleared when the check runs.
extern std::vector<BermCase> bermResults;
const BermCase& bermCase(int caseIndex);

}  // namespace engine
