// Run-wide values of one engine run: run mode and status, the run stamp, per-pass flags,
// the switch files, the page-number table, the wall bottom and the caisson in use.
#pragma once
#include <array>
#include <string>

namespace engine {

// RunMode: set once from the command word before anything else.
enum RunModeValue : int {
    kModeNormal = 0,          // no word
    kModeTsunamiTrial = 1,    // "TRIAL"
    kModeTideTrial = 2,       // "TRIAL_HAT"
    kModeDimensionTrial = 3,  // "SPTRIAL"
};

// RunStatus: the argument of endWithStatus.
enum RunStatusValue : int {
    kStatusDone = 0,
    kStatusCancelled = 1,
    kStatusFatal = -1,
};

extern int RunMode;

struct RunStampValues {
    int year = 0;    // year modulo 100
    int month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
extern RunStampValues RunStamp;

extern int PassKind;                          // 0 normal run, 1 limit-state waves, 2 calm sea
extern std::array<std::string, 4> TideLabel;  // tide names as page headings show them
extern double WorkingPressureTopLevel;
extern int LambdaZeroFound;
extern std::array<int, 4> LambdaZeroByTide;
extern int NegativeReactionFound;
extern int EccentricPosition;                 // 0 within the base, 1 behind it, 2 in front

// Switch files of the program folder (each with its default when the file is missing).
extern int cornerHaunchSwitch;       // KESON line 1, default 1
extern int BackFillLayoutSwitch;     // URAGOMEZ.DAT line 2, default 0
extern int GodaDepthSwitch;          // SETGOUDA.DAT line 1, default 0
extern int RoundingWideningSwitch;   // MARUME.DAT line 2, default 0
extern std::string CheckRatioLabel;  // SETSHOSANM.DAT line 1, default "作用耐力比"
inline constexpr int kCheckRatioLabelWidth = 31;

inline constexpr int kPageNumbers = 64;
extern std::array<int, kPageNumbers> PageNumberTable;

extern std::string CheckPointLabelPrefix;   // "Sec."
extern double WallBottomLevel;
extern int CaissonInUse;
extern int caissonSlot;                     // the caisson in use, -1 none

struct CaissonCutRangeValues {
    int valid = 0;
    double reactionSea = 0, reactionHarbour = 0;   // bottom-reaction range (x)
    double upliftSea = 0, upliftHarbour = 0;       // uplift range (x)
};
extern CaissonCutRangeValues CaissonCutRange;

struct ActiveActionFlags {
    std::array<int, 3> any{};                       // per action: some case is on
    std::array<std::array<int, 4>, 3> byTide{};     // [action][tide]
};
extern ActiveActionFlags ActiveActions;
extern int DirectionsUsed;                          // 1 direction 0, + 2 direction 1
extern std::array<int, 4> DirectionsUsedByTide;
extern int RockSeatedSwitch;

// Per tide the tide label followed by the tide level ("%+7.3f"), cut to 32 bytes; made by
// buildTideLabels from TideLabel and the tide levels of the condition data.
extern std::array<std::string, 4> TideLevelLabel;
inline constexpr int kTideLabelBytes = 32;

// Per tide level the design wave height and wave length (m) of the wave-pressure step's
// record of that tide level: the wave-crest case, or the wave-trough case when only that
// one is active; 0 when the tide level has no active wave case or before the step.
struct DesignWaveValues {
    double height = 0;
    double length = 0;
};
extern std::array<DesignWaveValues, 4> DesignWaveByTide;

}  // namespace engine
