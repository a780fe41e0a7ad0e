// The records that the result files read from steps of the chain that other parts of the
// engine fill: the back-fill resistance per case and check point, the fill earth pressure
// with the cellular pull-out check, and the harbour-side berm check of a case. Each
// accessor below is the only place the result writers read these values from; a case or
// check point that the check did not reach gives the cleared record (every value 0, every
// flag 0).
#pragma once

namespace engine {

// Back-fill resistance of one case and check point (result kind 0 no result, 1 sliding
// and overturning, 2 to 4 sliding only, 5 the 2018 method).
struct ResultBackFill {
    int resultKind = 0;
    double slidingSafetyFactor = 0, requiredSlidingFactor = 0;
    int slidingVerdictBF = 0;
    double capacityRatio = 0, requiredRatio = 0;
    int capacityVerdict = 0;
    double overturningSafetyFactor = 0, requiredOverturningFactor = 0;
    int overturningVerdictBF = 0;
    double overturningRatioReserved = 0, requiredOverturningReserved = 0;
    int overturningVerdictReserved = 0;
    double h30Ratio = 0;
    int h30Verdict = 0;
    // the values the summary pages print
    double resistance = 0, resistanceMoment = 0;              // R, Rm
    int verticalComponentUsed = 0;
    double verticalComponent = 0, verticalMoment = 0;         // Rv, Rvm
    double designResistance = 0, sumVerticalFactored = 0, action = 0, designFriction = 0;
    double h30Resistance = 0, h30FrictionForce = 0;           // PH2max, PV
    double h30ResistanceFactor = 0, h30LoadFactor = 0, h30AdjustmentFactor = 0;
};

// Cellular pull-out check of one case and check point.
struct ResultFillPoint {
    int pointComputed = 0;
    double pullOutSafetyFactor = 0, requiredPullOutSafety = 0;
    int pullOutVerdict = 0;
    double h19Ratio = 0;
    int h19Verdict = 0;
    double h30Ratio = 0;
    int h30Verdict = 0;
    // the values the summary pages print; [0] safety factors, [1] 2007, [2] 2018
    double sumFrictionMoment = 0, designFrictionMoment = 0, h19DesignAction = 0;
    double netVerticalMoment[3] = {}, horizontalMoment[3] = {};
    double h30ResistFactor = 0, h30LoadFactor = 0, h30AdjustFactor = 0;
};

// Harbour-side berm check of one case (switch 1 when the check ran for the case).
struct ResultBerm {
    int bermSwitch = 0;
    double load = 0;          // q (kN/m2)
    double horizontal = 0;    // H (kN/m)
    double loadWidth = 0;     // 2b' (m)
    double ph2 = 0;           // PH2 (kN/m)
    double lever = 0;         // y (m)
    double pv = 0;            // PV (kN/m)
};

// The back-fill case flag of the case.
int resultBackFillCaseFlag(int caseIndex);
// The back-fill result of a case and check point.
ResultBackFill resultBackFill(int caseIndex, int checkPoint);
// 1 when the fill earth pressure was computed for the case.
int resultFillCaseComputed(int caseIndex);
// The pull-out check of a case and check point.
ResultFillPoint resultFillPoint(int caseIndex, int checkPoint);
// The harbour-side berm record of a case (q, H, 2b', PH2, its lever y and PV).
ResultBerm resultBerm(int caseIndex);

}  // namespace engine
