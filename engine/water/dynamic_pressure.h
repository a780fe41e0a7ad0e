// The dynamic water pressure of a level-1 earthquake on the harbour-outside face (face 0)
// and the harbour-inside face (face 1) of the wall, per tide level, seismic-coefficient
// variant, loading direction and check point, by Westergaard's approximation
// (dynamic_pressure_formulas.h), less the part above a submerged crest and optionally
// reduced over a band of levels.
//
// Units: levels and depths m, intensities kN/m2, forces kN/m, moments kN·m/m. Directions:
// 0 the earthquake acts from the harbour outside (moments about the check point), 1 from
// the harbour inside (moments about the negative check point).
#pragma once
#include <array>
#include <vector>

#include "engine/core/condition_data.h"

namespace engine {

inline constexpr int kSeismicVariants = 5;   // 0 characteristic, 1 sliding, 2 overturning,
                                             // 3 mean value, 4 bearing capacity
inline constexpr int kFaces = 2;             // 0 harbour outside, 1 harbour inside

// Per variant, the column of the partial-factor row of the dynamic water pressure.
inline constexpr int kSeismicVariantColumn[kSeismicVariants] = {0, 5, 6, 7, 8};
// The row of the dynamic water pressure in the partial-factor table.
inline constexpr int kDynamicPressureFactorRow = 13;

// DynamicPressureStatus, per tide level and variant.
enum DynamicPressureStatusValue : int {
    kDynamicNone = 0,            // nothing computed
    kDynamicOutsideOnly = 1,     // only direction 0 computed
    kDynamicInsideOnly = 2,      // only direction 1 computed
    kDynamicOneForBoth = 3,      // both directions checked, the direction-0 record serves both
    kDynamicBothSeparate = 4,    // both directions computed separately
};

// DynamicPressureTideStatus.
enum DynamicPressureTideStatusValue : int {
    kDynamicTideNotChecked = 0,  // no earthquake case at this tide level
    kDynamicTideComputed = 1,
    kDynamicTideBelowWall = 2,   // the tide level lies at or below the wall bottom
};

// The values of one check point, per face.
struct DynamicPressurePoint {
    double deductionLever[kFaces] = {};        // deductionActionLevel - rotation level
    double deductionMoment[kFaces] = {};       // P0 x deductionLever
    double loadedDepth[kFaces] = {};           // y
    double lowerEndLevel[kFaces] = {};         // L - y
    double pressure[kFaces] = {};              // p at the lower end
    double force[kFaces] = {};                 // P, from L down to the lower end
    double arm[kFaces] = {};                   // h, depth of the line of action of P below L
    double actionLevel[kFaces] = {};           // L - h
    double lever[kFaces] = {};                 // actionLevel - rotation level
    double moment[kFaces] = {};                // P x lever
    double totalForce = 0;                     // both faces, force less deductionForce
    double totalMoment = 0;                    // both faces, moment less deductionMoment
};

struct DynamicPressureResult {
    double tideLevel = 0;                      // still water level L
    int tideIndex = 0;
    double crestLevel = 0;                     // the crest level that cuts the wave pressure
    double groundLevel[kFaces] = {};           // ground bounding the water depth of each face
    double depth[kFaces] = {};                 // H = L - groundLevel
    int crestSubmerged = 0;                    // 1 the crest lies below L
    int depthKind = 0;                         // 1 both faces the same depth, 2 different
    int depthPositive[kFaces] = {};            // 1 when H >= 0.0001
    double khd = 0;                            // design seismic coefficient of the variant
    double deductionDepth[kFaces] = {};        // y0 = L - crestLevel
    double deductionPressure[kFaces] = {};     // p0 at the crest
    double deductionForce[kFaces] = {};        // P0, from L down to the crest
    double deductionArm[kFaces] = {};          // h0 below L
    double deductionActionLevel[kFaces] = {};  // L - h0
    // One entry per check point in use (0 .. checkPointCount - 1); empty when cleared.
    std::vector<DynamicPressurePoint> points;
};

struct DynamicPressureCoefficient {
    double kh = 0;                    // design seismic coefficient of the conditions
    double gamma = 0;                 // partial factor of the variant
    double khd = 0;                   // kh x gamma, rounded
    int differsFromCharacteristic = 0;   // variants 1-4: 1 when gamma differs from variant 0's
};

struct DynamicPressureTideSet {
    DynamicPressureResult records[kSeismicVariants][kDirectionCount];   // [variant][direction]
    int status[kSeismicVariants] = {};
    DynamicPressureCoefficient coefficient[kSeismicVariants];
    int tideStatus = 0;
};

// The run's dynamic pressure table, one set per tide level.
extern std::array<DynamicPressureTideSet, kTideCount> dynamicPressureTable;

// The step of the calculation chain: clears the table, then fills it for every tide level
// with an earthquake case. Stops the run (status -1) when a submerged crest meets a face
// whose water depth is negative. Returns 0.
int computeDynamicWaterPressure();

// Clears the statuses and every record of the four tide levels (the coefficients stay).
int resetDynamicWaterPressure();

// Empties one record.
void clearDynamicPressureRecord(DynamicPressureResult& record);

// Fills `record` for direction 0 or 1 at tide level `tide`; khd is stored in the record
// before the call. Returns 0.
int computeDynamicPressureRecord(DynamicPressureResult& record, int direction, int tide);

// The record that serves a load case of `direction` at tide level `tide` and variant
// `variant`, by the status of the variant; nullptr when no dynamic water pressure acts.
const DynamicPressureResult* dynamicPressureFor(int tide, int variant, int direction);

}  // namespace engine
