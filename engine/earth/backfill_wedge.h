// Back-fill resistance by trial wedges and by the fishing-port earth pressure: the pure
// formulas. Lengths in m, unit weights in kN/m3, forces in kN/m, angles in degrees unless
// a name says radians. The frame has its origin at the wall's harbour-side face at the
// check level, x towards the harbour, y upwards; the back slope runs from (d1, 0) to
// (d2, h1).
#pragma once
#include <vector>

namespace engine {

// The search starts from the value a wedge can never reach.
inline constexpr double kNoWedgeResistance = 100000.0;

struct TrialWedgeInputs {
    double fillHeight = 0;        // h1 = fill crest - check level, m
    double bottomWidth = 0;       // d1, m
    double crestWidth = 0;        // d2, m
    double unitWeight = 0;        // gamma, kN/m3 (above the tide)
    double submergedWeight = 0;   // gamma', kN/m3
    double friction = 0;          // mu2 of the plane (tan phi2)
    double moundWidth = 0;        // d3, m
    double moundThickness = 0;    // h2, m
    double tideLevel = 0;         // T, m
    double checkLevel = 0;        // m
    double fillCrest = 0;         // m
};

// One trial plane.
struct WedgeTrial {
    double angle = 0;          // theta, degrees
    double tangent = 0;        // t = tan theta
    double exitDistance = 0;   // d4, m
    double crestExit = 0;      // d5, m
    double waterExit = 0;      // d7, m
    double exitHeight = 0;     // h5, m
    double levelAbove = 0;     // H', m
    double areaAbove = 0;      // A1, m2 (the whole area in the submerged form)
    double areaBelow = 0;      // A2, m2
    double weight = 0;         // Ws, kN/m
    double resistance = 0;     // R, kN/m
    double resistanceWall = 0; // R with a wall friction of -15 degrees (submerged form)
    int code = 0;              // split: 11..41; submerged: 0 back slope, 1 crest
};

struct TrialWedgeSearch {
    int waterState = 0;            // 0 above water, 1 split, 2 under water (split form)
    double aboveWater = 0;         // m
    double belowWater = 0;         // m
    double waterLevelWidth = 0;    // d6, m
    double frictionAngle = 0;      // phi2, degrees
    std::vector<WedgeTrial> trials;
    int minimum = -1;              // index of the least positive R, -1 when none is positive
};

// The trial angles: theta0 = atan(-h2/d3) when both exceed 0.0001 (else 0), then whole
// degrees from the next one towards 90 up to 90 inclusive.
std::vector<double> trialWedgeAngles(double moundThickness, double moundWidth);

// Trial wedge with the back fill split at the tide level. Requires h1 > 0 (the caller
// guards it).
TrialWedgeSearch trialWedgeSplit(const TrialWedgeInputs& in);

// Trial wedge with all of the back fill under water. Requires h1 > 0.
TrialWedgeSearch trialWedgeSubmerged(const TrialWedgeInputs& in);

// Fishing-port earth-pressure coefficient and failure plane.
struct EarthPressureCoefficient {
    bool valid = false;      // false when a root or a denominator fails for these angles
    double planeX = 0;       // X
    double planeTangent = 0; // tan zeta = 1 / X, rounded
    double coefficient = 0;  // K, rounded
};

// direction 0: passive (wall friction -|delta|); direction 1: active (+|delta|).
// frictionDeg phi, wallFrictionDeg |delta|, seismic k' (0 outside the earthquake).
EarthPressureCoefficient fishingPortCoefficient(double frictionDeg, double wallFrictionDeg,
                                                double seismic, int direction);

// Earth pressure reduced to the share of the wedge that the back fill fills: P' from the
// full-wedge pressure P (kN/m), h (m), d1, d2 (m) and tan zeta. wedgeCase 1 when the whole
// wedge lies in the back fill, else 0. Returns P', rounded; d4 (rounded) into exitDistance.
double fishingPortFilledPressure(double fullPressure, double height, double bottomWidth,
                                 double crestWidth, double planeTangent, int& wedgeCase,
                                 double& exitDistance);

}  // namespace engine

namespace engine {

// The fishing-port earth pressure of one case and check point with its sliding and
// overturning check. Levels in m, unit weights kN/m3, angles in degrees, forces kN/m,
// moments kNm/m. Direction 0 (wave crest, push) takes the back fill as passive, 1 (wave
// trough, pull) as active.
struct FishingPortInputs {
    double fillCrest = 0, checkLevel = 0, tideLevel = 0;   // C, L, T
    double unitWeight = 0, submergedWeight = 0;            // gamma, gamma'
    double bottomWidth = 0, crestWidth = 0;                // d1, d2
    double fillFriction = 0, wallFriction = 0;             // phi, |delta|, degrees
    double seismic = 0;                                    // k' (earthquake cases), else 0
    int direction = 0;
    int splitNoConversion = 0;                             // 1: no height conversion at the tide
    int activeVertical = 0;                                // 1: the vertical component on the active side
    double checkX = 0, negativePressureX = 0;              // m, lever of the vertical component
    double sumV = 0, sumH = 0, sumVMoment = 0, sumHMoment = 0;
    double friction = 0;                                   // mu of the check point
    double requiredSliding = 0, requiredOverturning = 0;
    int upperLimit = 0;                                    // cut R at sum H (passive side)
};

struct FishingPortOutcome {
    bool valid = false;            // false: no height or no real failure plane
    int heightConverted = 0;
    double heightAbove = 0, heightBelow = 0;
    double height = 0, appliedUnitWeight = 0;
    double wallFrictionDeg = 0;    // signed
    double seismicAngle = 0;       // radians
    EarthPressureCoefficient coefficient;
    double exitDistance = 0;       // d4
    double fullPressure = 0, pressure = 0;   // P, P'
    int wedgeCase = 0;
    double resistance = 0, lever = 0, moment = 0;   // R, lever, Rm
    int verticalUsed = 0;
    double verticalForce = 0, verticalLever = 0, verticalMoment = 0;
    int limitApplied = 0;
    double resistanceBeforeLimit = 0, momentBeforeLimit = 0;
    double slidingFactor = 0, overturningFactor = 0;
    int slidingVerdict = 0, overturningVerdict = 0;
};

FishingPortOutcome fishingPortCheck(const FishingPortInputs& in);

}  // namespace engine
