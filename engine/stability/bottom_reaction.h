// The bottom reaction of the wall: resultant position, eccentricity, the shape of the
// reaction (trapezoid, triangle or uniform), the edge pressures, the load inclination with
// the spread angles through the rubble mound, and the equivalent load q over 2b' of the
// eccentric inclined load; the step of the chain that computes it for every active case
// and hands the valid ones to the bearing capacity check.
//
// Units: forces kN/m, moments kN·m/m, lengths m, pressures kN/m2, angles as named.
#pragma once
#include <vector>

#include "engine/stability/bearing.h"
#include "engine/stability/stability_records.h"

namespace engine {

// The forces and switches of one bottom reaction.
struct BottomReactionInput {
    double verticalForce = 0;       // V
    double horizontalForce = 0;     // H (anchor included with the direction's sign)
    double resistingMoment = 0;     // moment of the vertical forces
    double overturningMoment = 0;   // moment of the horizontal forces
    double passiveForce = 0;        // R
    double passiveMoment = 0;       // R·y
    double baseWidth = 0;           // B
    int direction = 0;
    int negativeEccentricityReaction = 0;   // 1 kinds 3 and 4 stay; 0 they become uniform
    int negativeEccentricitySpread = 0;     // 1 θ1 = θ2 = 0 for the uniform kind
    int backSpreadAngleMode = 0;            // 1 θ2 = 0
};

enum class ReactionStatus {
    Valid,              // both edge pressures 0 or more
    Negative,           // p1 or p2 below 0
    NoVerticalForce,    // |V| below 0.0001: no reaction can be formed
    NoEdgeDistance,     // the resultant lies on the loaded edge (distance below 0.0001)
};

// Fills `out` (all fields of the reaction) and the eccentric-position code (0 inside,
// 1 x > B, 2 x < 0.0001). With NoVerticalForce or NoEdgeDistance only the forces, B, x
// and e are set.
ReactionStatus bottomReactionFormula(const BottomReactionInput& in, BottomReaction& out,
                                     int& eccentricPosition);

// Width of the wall base at the level of check point j for the direction (the blocks of
// the check point in use, outline points within 0.0001 of the level); a negative width
// when no point lies at the level.
double wallBaseWidthAtLevel(int checkPoint, int direction);

// The bearing records of the run: one per load case, each with the sub-records of every
// ground section in use.
struct BearingResult {
    BottomReaction reaction;
    std::vector<GroundSectionBearing> sections;
};
extern std::vector<BearingResult> bearingResults;
BearingResult& bearingCase(int caseIndex);

// The bottom reaction of a case (the step's own call and the loaded widths): value
// column k of the case's check point j. Returns 0, or -1 when an edge pressure is negative.
// Stops the run when no base width or no vertical force is found.
int computeBottomReaction(int caseIndex, int checkPoint, int column, BottomReaction& out);

// The bearing capacity of every ground section for a case with a valid reaction at check
// point j. Stops the run when a clay formula is out of its range.
void checkBearingCapacity(int caseIndex, int checkPoint, BearingResult& result);

}  // namespace engine
