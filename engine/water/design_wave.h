// The design wave of one tide level of the tide-level trial: the wave in front of the
// wall, at the depth hb five significant heights seaward, and (for a breaking wave) the
// largest wave between the two, found by walking seaward in fixed depth steps. Its rows
// go into the trial's summary and detail CSV files; the driver prints the points on the
// design-wave page and uses them for the stability chain.
//
// computeDesignWavePoint and designWaveOfTide are pure (inputs by argument, results by
// value); designWaveAtTide is the step on the run's trial settings and open files.
#pragma once
#include <string>
#include <vector>

#include "platform/textfile.h"

namespace engine {

// State of a wave point.
enum BreakingState : int {
    kNotBreaking = 0,
    kBreaking = 1,
    kDeepPoint = 2,   // h/H0' above 4: the breaking model is not run
};

// The wave at one depth.
struct DesignWavePoint {
    double depth = 0;                 // still-water depth h (m)
    double relativeDepth = 0;         // h/H0'
    double depthToWavelength = 0;     // h/L0
    double breakingHeightRatio = 0;   // H1/3/H0' of the breaking model (0 for a deep point)
    double shoalingCoefficient = 0;   // Ks
    double adoptedCoefficient = 0;    // Ks, or H1/3/H0' when breaking
    double significantHeight = 0;     // H1/3 = H0' x adoptedCoefficient (m)
    double lambda0 = 0;               // Hmax/H1/3
    double maximumHeight = 0;         // lambda0 x H1/3 (m)
    int state = kNotBreaking;         // BreakingState
    int shoalingKind = 0;             // 1: small-amplitude Ks taken for a steep wave
};

// Wave constants of a tide level, for the page.
struct DesignWaveConstants {
    double deepWaterWaveLength = 0;   // L0 (m)
    double computedSteepness = 0;     // H0'/L0 as computed
    double adoptedSteepness = 0;      // H0'/L0 used
    int steepnessClamped = 0;         // 1 when clamped to 0.005..0.05
};

// Decimal counts of the trial's quantities (the first nine of its decimal settings).
struct DesignWaveDecimals {
    int depth = 2, waveLength = 2, steepness = 3, relativeDepth = 3, depthToWavelength = 3, shoaling = 2,
        breakingRatio = 2, height = 2, lambda0 = 2;
};

// The trial settings the design wave reads.
struct DesignWaveInputs {
    double seabedLevel = 0;        // m
    double deepWaterHeight = 0;    // H0' (m)
    double deepWaterPeriod = 0;    // T0 (s)
    int slope = 0;                 // s, tan(theta) = 1/s
    int hbSlope = 0;               // s_hb
    int hbLevelGiven = 0;          // 0: hb = h + 5 H1/3 / s_hb; 1: hb = tide - hbLevel
    double hbLevel = 0;            // m
    double depthStep = 0;          // dz of the walk (m)
    DesignWaveDecimals decimals;
    int steepnessClamp = 0;        // 1: clamp H0'/L0 to 0.005..0.05
    int smallAmplitudeSwitch = 0;  // 1: small-amplitude Ks for H0'/L0 above 0.04001
    void (*betweenSteps)() = nullptr;   // called before each point of the walk (the cancel)
};

// The most points the walk between the front point and the hb point takes at one tide
// level: a depth step that needs more is out of proportion to the depth range.
inline constexpr double kMaxZoneSteps = 10000;

// Everything one tide level gives.
struct DesignWaveOutcome {
    DesignWavePoint front, hb, maximum;
    DesignWaveConstants constants;
    int breaking = 0;                        // 1 when the front point is breaking
    std::vector<std::string> summaryLines;   // one row of _HtTrl_Hakou.CSV
    std::vector<std::string> detailLines;    // the block of _HtTrl_Saiha.CSV (breaking only)
};

// The text of a state in the CSV rows.
const char* breakingStateText(int state);

// The two heading rows at the head of _HtTrl_Hakou.CSV: the groups, then the columns.
extern const char* const kDesignWaveSummaryHeadings[2];

// The trial's two files that a level's rows go into, as the box of a value that cannot be
// written names them, and the lines each holds before the rows of the level (its rows are
// named by the columns' headings and stand below those lines).
struct DesignWaveFiles {
    std::string summary, detail;
    int summaryLines = 0, detailLines = 0;
};

// Fills the point whose depth is set; 1 for a deep point, else 0. Throws RandomWaveError
// when the model cannot be computed for the point.
int computeDesignWavePoint(DesignWavePoint& point, double deepWaterHeight, double deepWaterWaveLength,
                           double steepness, int slope, const DesignWaveDecimals& decimals,
                           int smallAmplitudeSwitch);

// The design wave of the tide level (m). `maximumBefore` is kept as the maximum point when
// the front point does not break. Throws RandomWaveError for inputs that make it undefined
// (H0', T0, s, s_hb, dz not above 0, a depth not above 0, a walk that cannot advance or
// that would take more than kMaxZoneSteps points).
DesignWaveOutcome designWaveOfTide(double tideLevel, const DesignWaveInputs& inputs,
                                   const DesignWavePoint& maximumBefore = {}, const DesignWaveFiles& files = {});

// The inputs from the run's trial settings.
DesignWaveInputs designWaveInputsFromSettings();

// The constants of the last tide level computed by designWaveAtTide.
const DesignWaveConstants& designWaveConstants();

// The step: fills the three points, writes the rows into the summary and detail files (whose
// lines so far `summaryLines` and `detailLines` count, and go on counting) and returns 1 when
// the front point is breaking, else 0. An undefined design wave is a fatal input error (box
// naming the quantity and the tide level, status -1).
int designWaveAtTide(double tideLevel, DesignWavePoint& front, DesignWavePoint& hb, DesignWavePoint& maximum,
                     platform::TextWriter& summaryFile, int& summaryLines, platform::TextWriter& detailFile,
                     int& detailLines);

// The eight files of the tide-level trial, opened by the trial and closed by
// closeTideTrialFiles (declared with the steps), which puts them in place as one set.
struct TideTrialFiles {
    platform::TextWriter designWaveCsv;     // <data path>_HtTrl_Hakou.CSV
    platform::TextWriter breakingCsv;       // <data path>_HtTrl_Saiha.CSV
    platform::TextWriter stabilityYCsv;     // <data path>_HtTrl_ShosaY.CSV
    platform::TextWriter stabilityTCsv;     // <data path>_HtTrl_ShosaT.CSV
    platform::TextWriter designWavePage;    // 00HAKOU.PDT
    platform::TextWriter ksFigures;         // 00KsZu.PZA
    platform::TextWriter ksSaihaFigures;    // 00KsSaihaZu.PZA
    platform::TextWriter lambda0Figures;    // 00Ramuda0Zu.PZA
};
TideTrialFiles& tideTrialFiles();

}  // namespace engine
