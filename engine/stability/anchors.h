// Ground anchors: the anchor tension per metre of wall that makes sliding and overturning
// pass at every check point taken into account (and, optionally, keeps the anchor's
// crossing of the wall bottom inside the reaction width), the design tension of each
// action, the product chosen from the product table and the anchor body length; the
// anchor forces are written into the stability record so that the checks can run again.
//
// Units: forces kN/m, tension per anchor kN, moments kN·m/m, lengths m (bond and body
// lengths per action in mm), α degrees.
#pragma once
#include <array>
#include <vector>

#include "engine/core/condition_data.h"

namespace engine {

struct AnchorDesignResult {
    int anchorNeeded = 0;
    std::vector<std::vector<double>> slidingTension;       // Ts [case][check point]
    std::vector<std::vector<double>> overturningTension;   // To [case][check point]
    std::vector<double> upliftTension;                     // Tu [case]
    std::array<double, kActionCount> tension{};            // T
    std::array<double, kActionCount> tensionV{}, tensionH{};
    std::array<double, kActionCount> perAnchor{};          // P
    int product = -1;
    double drillDiameter = 0;                              // mm
    std::array<double, kActionCount> bondLength{}, bodyLength{};   // Lb, Ls (mm)
    double longest = 0;                                    // Lmax (m)
    double anchorBodyLength = 0;                           // m
    int tensionInUse = 0;                                  // some action's T above 0.0001
};
extern AnchorDesignResult anchorDesign;

// The check of one case and check point with the anchor factors and values.
struct AnchorCheckInput {
    int check = 0;                 // 0 sliding, 1 overturning
    int direction = 0;
    int horizontalMode = 0;        // 0 acting force, 1 resisting force, 2 inside μ
    int momentMode = 0;            // 0 overturning moment, 1 resisting moment
    int source = 0;                // 0 safety factors / 2007, 2 the 2018 standard
    double alphaRad = 0;
    double friction = 0;           // μ
    double v = 0, h = 0, mv = 0, mh = 0, r = 0, mr = 0;
    double leverA = 0;             // A, horizontal lever of the anchor head (m)
    double leverL = 0;             // l, height of the head above the rotation level (m)
    double required = 1;           // Fsa / Foa, or γa of the 2018 source
    double resistFactor = 1;       // γR
    double actFactor = 1;          // γS
};

// The closed form of the required tension is N / D: N the shortfall of the check without
// anchors, D the gain of the check per unit of tension (by handling and direction).
double anchorTensionNumerator(const AnchorCheckInput& in);
double anchorTensionDenominator(const AnchorCheckInput& in);
// The ratio of the check with tension T and whether it passes.
bool anchorCheckPasses(const AnchorCheckInput& in, double tension);
// Raises the tension from `start` in steps of 0.001 until the check passes (1000 steps at most).
double findRequiredAnchorTension(const AnchorCheckInput& in, double start);

enum class AnchorTensionOutcome { NotNeeded, Tension, CannotHelp };
struct AnchorTension {
    AnchorTensionOutcome outcome = AnchorTensionOutcome::NotNeeded;
    double tension = 0;
};
// The required tension of one check: 0 when the wall passes on its own; the refined
// closed form when D > 0; CannotHelp when the wall fails and D ≤ 0.
AnchorTension requiredAnchorTension(const AnchorCheckInput& in);

// Clears the result (anchor-needed 0, product -1).
void clearAnchorResults();
// The anchor method (source 0 or 2); ends the run when no product carries the tension or
// a failing check cannot be helped by anchors.
int designAnchors(int source);

}  // namespace engine
