// Wave pressure of the fishing-port standard (the formulas of the 2003 and earlier
// standard): the kind of wave or structure, the crest and trough distributions on the
// front face and the uplift intensity at the front toe of every check point, as pure
// functions of named inputs. w0 is the seawater unit weight of the conditions.
#pragma once
#include <span>

#include "engine/core/wall_records.h"
#include "engine/water/wave_results.h"

namespace engine {

// FishingPortFormulaKind.
enum FishingPortKind : int {
    kFishingStanding = 0,         // 重複波 (d > 2H)
    kFishingBreaking = 1,         // 砕波 (d ≤ 2H)
    kFishingAlongWall = 2,        // 沿い波
    kFishingAbsorbingCover = 3,   // 消波工で被覆
    kFishingUprightBlock = 4,     // 直立消波ブロック
    kFishingWaterChamber = 5,     // 遊水部付き消波工
    kFishingSubmerged = 6,        // 潜堤
};

// The seven switches of FishingPortWaveSettings, in the order of the conditions.
struct FishingPortSwitches {
    int absorbingWorks = 0;       // 1 always, 2 none, 3 in the breaking zone only
    int alongWall = 0;            // 1 yes
    int rockSeated = 0;           // 1 yes (no uplift)
    int uprightBlock = 0;         // 1 the upright wave-dissipating block formula
    int partialBreaking = 0;      // 0 partial breaking of standing waves considered
    int waterChamber = 0;         // 1 yes
    int submerged = 0;            // 1 yes
};

// Kind of the crest (direction 0) or trough (direction 1) case; for the trough with the
// trough switch 1 the depth alone decides (standing or breaking).
int fishingPortKind(double waveHeight, double depthD, const FishingPortSwitches& sw, int direction, int troughSwitch);

struct FishingPortInputs {
    double tideLevel = 0;            // L (m): still water level
    double wallBottomLevel = 0;      // W (m)
    double crestLevel = 0;           // C (m)
    double groundLevelAtH = 0;       // Gh (m)
    double unitWeight = 0;           // w0 (kN/m3)
    double waveHeight = 0;           // H (m)
    double waveLength = 0;           // m (rounded)
    double incidenceAngle = 0;       // β (degrees)
    double alpha1 = 0, alpha2 = 0;   // coefficients of the conditions
    int kind = 0;
    int partialBreakingConsidered = 0;
    int overtopsAtEqualTop = 0;      // 1: a pressure top equal to the crest overtops
    int lowerLimit = 0;              // 1: the pressure ends at lowerLimitLevel (m)
    double lowerLimitLevel = 0;
};

// The crest and the trough distributions: header values (p1, p2, pu, troughPressure,
// pressureTopHeight, partialBreakingPressure, overtopping) and the front profile. Return
// nullptr, or the name of the quantity whose zero value leaves a division undefined.
const char* fishingPortCrestPressure(const FishingPortInputs& in, WavePressureResult& record, PressureProfile& front);
const char* fishingPortTroughPressure(const FishingPortInputs& in, WavePressureResult& record,
                                      PressureProfile& front);

struct FishingPortUpliftSettings {
    double tideLevel = 0, crestLevel = 0, wallBottomLevel = 0, groundLevelAtH = 0;   // m
    double unitWeight = 0;           // w0 (kN/m3)
    double waveHeight = 0;           // H (m)
    int byWaveKind = 0;              // 1: standing waves the face intensity, breaking waves pu
    int upliftOption = 0;            // 0 pu at the wall bottom, face elsewhere; 1 pu; 2 face
    int partialBreakingOption = 0;   // 0 proportional from p1 in the band, 1 the face intensity
    int aboveTideOption = 0;         // 1: hydrostatic at planes aboveTideHeight (m) above L
    double aboveTideHeight = 0;
    int overtoppingDepthOption = 0;  // 0: d from the crest when overtopping
    int depthLowerLimitOption = 0;   // 0: down to the check-point level; 1 to the front toe
    int rockSeated = 0;              // 1: no uplift
    int given = 0;                   // 1: the given front-toe intensities
    std::span<const double> givenFrontToe;
};

// The front-toe intensity (with the hydrostatic fields) of every check point.
void fishingPortUpliftIntensity(const FishingPortUpliftSettings& s, int direction, WavePressureResult& record,
                                std::span<const CheckPointRecord> points);

}  // namespace engine
