// The earth pressure of the fill inside cellular blocks and the pull-out check: per load
// case and check point on which a cellular block stands, the column of stacked cellular
// blocks, the fill levels, the surcharge on the fill, the pressure profile against the
// cell walls, the friction of the fill on the cell walls with its moment, and the
// overturning check with the deductible fill left out, by all three methods.
//
// Units: levels and lengths m, unit weights kN/m3, pressures kN/m2, forces kN/m, moments
// kN·m/m.
#pragma once
#include <array>
#include <span>

#include "engine/core/condition_data.h"
#include "engine/core/growing_table.h"
#include "engine/core/wall_records.h"

namespace engine {

inline constexpr int kMaxSurchargeTerms = 5;
inline constexpr int kMaxFrictionArms = 10;
inline constexpr int kMaxProfilePoints = 64;
inline constexpr int kMaxFillLevels = 20;
inline constexpr int kMaxColumnBlocks = 20;
inline constexpr int kMethodSlots = 3;   // 0 safety factors, 1 the 2007 method, 2 the 2018 method

struct SurchargeTerms {
    int termCount = 0;
    double termThickness[kMaxSurchargeTerms] = {};
    double termUnitWeight[kMaxSurchargeTerms] = {};
    double termSum = 0;            // sum of thickness x unit weight (kN/m2)
    double uniformSurcharge = 0;   // omega
    double surchargeTotal = 0;     // q = omega + termSum
};

// Points from the top down. pointKind: 3 the pressure grows over the interval ending at the
// point, 4 it stays constant.
struct FillPressureProfile {
    int pointCount = 0;
    int pointKind[kMaxProfilePoints] = {};
    double pointLevel[kMaxProfilePoints] = {};
    double pointUnitWeight[kMaxProfilePoints] = {};
    double pointThickness[kMaxProfilePoints] = {};
    double pointPressure[kMaxProfilePoints] = {};
    double pointResultant[kMaxProfilePoints] = {};
    double totalResultant = 0;
    int pointOwner[kMaxProfilePoints];   // index in the column of the block taking the interval
    FillPressureProfile() {
        for (int& o : pointOwner) o = -1;
    }
};

struct FillFrictionBlock {
    double fillThrust = 0;      // P
    double frictionForce = 0;   // F = P f
    int armCount = 0;
    double arms[kMaxFrictionArms] = {};
    double armMoments[kMaxFrictionArms] = {};
    double frictionMoment = 0;  // Mf
};

struct FillPressurePoint {
    int pointComputed = 0;
    int columnBlockCount = 0;
    int columnBlocks[kMaxColumnBlocks] = {};   // block slots, topmost first
    double pointTideLevel = 0;
    double earthPressureCoefficient = 0.6;     // K
    double wallFrictionCoefficient = 0.7;      // f
    int fillLevelCount = 0;
    double fillLevels[kMaxFillLevels] = {};
    double intervalCellWidth[kMaxFillLevels] = {};
    double intervalThickness[kMaxFillLevels] = {};
    double intervalWetUnitWeight[kMaxFillLevels] = {};
    double intervalSubmergedUnitWeight[kMaxFillLevels] = {};
    SurchargeTerms surcharge;
    FillPressureProfile profile;
    FillFrictionBlock frictionBlocks[kMaxColumnBlocks];
    double sumFrictionMoment = 0;      // sum Mf
    double designFrictionMoment = 0;   // Mfd = gamma_Mf sum Mf
    double frictionMomentFactor = 0;   // gamma_Mf
    double verticalMoment[kMethodSlots] = {};
    double horizontalMomentSource[kMethodSlots] = {};
    double fillWeightMoment[kMethodSlots] = {};
    double fillBuoyancyMoment[kMethodSlots] = {};
    double netVerticalMoment[kMethodSlots] = {};   // Wt
    double horizontalMoment[kMethodSlots] = {};    // Ph
    double pullOutSafetyFactor = 0;
    double requiredPullOutSafety = 0;
    int pullOutVerdict = 0;            // 0 OK, 1 OUT, 2 not checked
    double h19Resistance = 0;
    double h19Action = 0;
    double h19StructureFactor = 0;
    double h19DesignAction = 0;
    double h19Ratio = 0;
    int h19Verdict = 0;
    double h30ResistFactor = 1.0;
    double h30LoadFactor = 1.0;
    double h30AdjustFactor = 1.0;
    double h30Resistance = 0;
    double h30Action = 0;
    double h30Ratio = 0;
    int h30Verdict = 0;
};

struct FillPressureCase {
    int caseComputed = 0;
    GrowingTable<FillPressurePoint, kCheckPoints> points;   // a point not written reads cleared
};

// The run's table, 24 cases.
extern std::array<FillPressureCase, kCaseCount> fillPressureCases;

inline const FillPressurePoint& fillPressurePoint(int caseIndex, int checkPoint) {
    const FillPressureCase& c = fillPressureCases[static_cast<std::size_t>(caseIndex)];
    return c.points[static_cast<std::size_t>(checkPoint)];
}

inline void resetFillPressurePoint(FillPressurePoint& p) { p = FillPressurePoint{}; }

// --- The formulas (pure functions of their arguments). ---

// 0 wholly above the water, 1 straddling it, 2 wholly at or below it.
int classifyAgainstWater(double top, double bottom, double waterLevel);

// Why a formula could not finish: a table limit was reached or a block has no fill.
enum class FillStatus { Ok, TooManyTerms, TooManyPoints, TooManyLevels, TooManyArms, NoFillLayer };

// Load layers on the fill (at most 3) and the lid layers (switch 2) of the top block.
FillStatus computeSurcharge(const BlockRecord& top, std::span<const PullOutLoad> loads, double omega,
                            double waterLevel, SurchargeTerms& s);

// The fill levels of a column (block records topmost first) into the point.
FillStatus computeFillLevels(std::span<const BlockRecord* const> column, FillPressurePoint& p);

// Inserts a point before the first point lower than it (after points of the same level).
FillStatus insertPressurePoint(FillPressureProfile& profile, double level, int kind);

// The pressure profile of the point's fill levels under q, with K and the water level w.
FillStatus computeFillPressureProfile(const FillPressurePoint& levels, FillPressureProfile& profile, double w,
                                      double q, double k);

// Friction of the fill on the cell walls of each column block and its moment about the
// check point (direction 0: checkX; direction 1: the negative-pressure point x).
FillStatus computeFillFriction(std::span<const BlockRecord* const> column, FillPressureProfile& profile,
                               FillFrictionBlock* blocks, double f, int direction, double checkX,
                               double negativePressureX);

// The three checks from Wt, Ph, sum Mf and Mfd of the point (fills F, the 2007 and 2018
// ratios and verdicts). requiredSafety F0, structureFactor gamma_a of the 2007 method.
void checkFillPullOut(FillPressurePoint& p, double requiredSafety, double structureFactor, const H30Factors& h30);

}  // namespace engine
