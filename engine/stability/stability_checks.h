// Sliding and overturning of one check point: the resistance and action terms with the
// anchor force in the way the data set treats it, the safety factor (or 2007 ratio of
// design resistance to design action) and the 2018 ratio m·Sd/Rd with their verdict codes,
// and the eccentricity check of the 2018 standard. Pure functions of their inputs; the
// rounding is the engine's roundToUnit (unit 0.001).
//
// Units: forces kN/m, moments kN·m/m, lengths m. `direction` 0 is the wave crest, harbour
// outside or push case, 1 the opposite.
#pragma once

namespace engine {

// The anchor force of a check point (zero without anchors).
struct AnchorForces {
    double vertical = 0, horizontal = 0;             // TV, TH (kN/m)
    double verticalMoment = 0, horizontalMoment = 0; // kN·m/m
};

// The summed forces of a check point in one value column.
struct CheckPointSums {
    double sumV = 0, sumVMoment = 0, sumH = 0, sumHMoment = 0;
    double passive = 0, passiveMoment = 0;
};

// Sliding resistance (V + TV)·f + R with the anchor's horizontal force by
// `horizontalMode` (0 acting force: not here; 1 resistance: - TH for direction 0,
// + TH for 1; other values: inside the friction bracket). Not rounded.
double slidingResistanceTerm(int horizontalMode, int direction, const CheckPointSums& s,
                             const AnchorForces& a, double friction);
// Sliding action γ·(H ± TH) under horizontalMode 0, else γ·H. Not rounded.
double slidingActionTerm(int horizontalMode, int direction, const CheckPointSums& s,
                         const AnchorForces& a, double factor);
// Overturning resistance MV + MTV + MR, with ∓ MTH when momentMode is not 0. Not rounded.
double overturningResistanceTerm(int momentMode, int direction, const CheckPointSums& s,
                                 const AnchorForces& a);
// Overturning action γ·(MH ± MTH) under momentMode 0, else γ·MH. Not rounded.
double overturningActionTerm(int momentMode, int direction, const CheckPointSums& s,
                             const AnchorForces& a, double factor);

struct RatioVerdict {
    double ratio = 0;
    int verdict = 0;
};

// Safety factor or 2007 ratio F = resistance / action rounded down to 0.001 (in
// magnitude): |action| < 0.0001 gives 0 with code 2; a negative action keeps its ratio
// with code 3; else code 0 when F reaches `required` (or lies within 0.0001 of it), 1 not.
RatioVerdict safetyFactorVerdict(double resistance, double action, double required);

// 2018 ratio m·Sd/Rd rounded up to 0.001: code 2 no action (ratio 0), 3 negative action
// (ratio 0), 4 no resistance (ratio 0), 5 negative resistance (ratio computed), else 0
// when the ratio is below `limit` or within 0.0001 of it, 1 not.
RatioVerdict h30RatioVerdict(double resistance, double action, double adjustment, double limit);

// The eccentricity check of the 2018 standard at one check point.
struct EccentricityCheck {
    double momentV = 0, momentH = 0, forceV = 0;
    double resultantDistance = 0;   // d = (MV - MH) / V
    double baseWidth = 0;
    double eccentricity = 0;        // B/2 - d
    double limit = 0;               // B/6 or B/3
    int verdict = 2;                // 0 OK, 1 OUT, 2 not examined
};
// `baseWidth` is consulted only when the horizontal moment is 0.00001 or more;
// `thirdLimit` 1 selects B/3. Returns false when V is below 0.0001 in magnitude (the
// distance d cannot be formed): the caller stops the run.
bool eccentricityCheck(int horizontalMode, int momentMode, int direction, const CheckPointSums& s,
                       const AnchorForces& a, double baseWidth, int thirdLimit,
                       EccentricityCheck& out);

}  // namespace engine
