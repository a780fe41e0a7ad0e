// Sea-side loading conditions of a run: design waves per tide level, tsunami conditions,
// limit-state and fatigue wave sets, user-given pressure intensities and the settings and
// time history of the two trials.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/condition_data.h"

namespace engine {

inline constexpr int kLimitStateWaveSets = 8;
inline constexpr int kFatigueWaveSets = 25;
inline constexpr int kFatigueSetsInLimitSection = 16;
inline constexpr int kIntensitySets = 8;        // tide * 2 + direction
inline constexpr int kIntensityRows = 8;
inline constexpr int kHistoryTitleBytes = 1024;

// The per-tide fields of a design wave (one set).
struct WaveSet {
    double tideLevel = 0;            // limit-state and fatigue sets only
    int breakingEffect = 0;          // 1 not affected by breaking waves
    double h13 = 0, hmax = 0;
    int waveLengthMode = 0;          // 0 computed from the period, 1 given
    double period = 0, waveLength = 0;
    double incidentAngle = 0;
    double groundLevelAtH = 0, groundLevelAtHb = 0;
    int impulsiveBreaking = 0;
    int impulsiveDepthMode = 0;
    double impulsiveDepth = 0, impulsiveWaveLength = 0;
    int lambdaMode = 0;
    double lambdas[3] = {};
    double alpha1 = 0, alpha2 = 0, alphaThird = 0;
    double lambda0 = 0;
    int lambdaCalcMode2 = 0;
    double equivalentDeepwaterHeight = 0;
};

// Single values shared by the sets of one group.
struct WaveGroupValues {
    double groundLevelAtHPrime = 0;
    double absorberCrestOrDLevel = 0;
    double bermWidth = 0;
    int waveSwitches[7] = {};        // absorber, along the wall, rock-founded, upright block
                                     // formula, partial breaking, water chamber, submerged
                                     // breakwater
    int troughCheckMode = 0;
    int crownHeightMode = 0;
    double impulsiveDLevel = 0;
};

struct WaveConditions : WaveGroupValues {
    std::array<WaveSet, kTideCount> perTide;
    int waveFormulaKind = 0;         // 0 Goda family, 1 Tanimoto-Kojima, 2 incomplete cover
    int slopingTopFormula = 0;       // 0 Goda, 1 Hosoyamada, 2 Morihira, 3 Sato
    double slopingTopPointA[2] = {}; // x, y
    double slopingTopPointB[2] = {};
    int fishingPortFormula = 0;
    int satoLambdaSwitch = 0;
    int incompleteCoverValues[2] = {};
};

// Tanimoto with a wave-absorber cover.
struct TsunamiCoveredValues {
    int coveredAlphaLambdaMode = 0;
    double coveredAlpha = 0;
    double coveredLambda = 0;
    int coveredLambdaFormula = 0;
    double coveredDepthLevel = 0;
};

struct TsunamiSet : TsunamiCoveredValues {
    int tsunamiFormula = 0;
    double tsunamiAmplitude = 0;     // push only
    double etaFront = 0, etaRear = 0;
    double alphaFront = 0, alphaRear = 0;
};

struct TsunamiConditions {
    TsunamiSet sets[kTideCount][kDirectionCount];   // [tide][0 push, 1 pull]
    TsunamiCoveredValues trialCoveredValues;
};

struct LimitStateWaveConditions {
    std::array<WaveSet, kLimitStateWaveSets> limitStateWaveSets;
    WaveGroupValues limitStateGroup;
    int fatigueWaveCount = 0;
    std::array<WaveSet, kFatigueWaveSets> fatigueWaveSets;
    WaveGroupValues fatigueGroup;
};

struct IntensityRow {
    double upperLevel = 0, lowerLevel = 0, upperIntensity = 0, lowerIntensity = 0;
};

struct IntensitySet {
    int intensityRowCount[2] = {};
    IntensityRow rows[2][kIntensityRows] = {};
    double upliftIntensity[15][4] = {};
    int tsunamiBuoyancyMode = 0;     // tsunami table only
};

struct PressureIntensityTable {
    int intensitySwitch = 0;
    std::array<IntensitySet, kIntensitySets> wave;
    std::array<IntensitySet, kIntensitySets> tsunami;
};

// Tsunami water-level trial.
struct WaterLevelTrialSettings {
    // trialSettings (first line of the trial section)
    int trialSwitchA = 0;
    double trialStillWaterLevel = 0;
    int trialSwitchB = 0;
    int riseIsAmplitude = 0;
    double trialStartTime = 0, trialEndTime = 0;
    double trialLevels[4] = {};
    int trialFormulaSwitches[6] = {};
    double trialFormulaValueA[6] = {};
    double trialFormulaValueB[6] = {};
};

struct WaterLevelHistory {
    std::string historyTitle;
    int historyCount = 0;
    std::vector<double> historyTime, historyFront, historyBack;   // historyCount + 1 each
};

// Tide-level wave-force trial (nine lines of its section).
struct WaveForceTrialSettings {
    double trialStartLevel = 0, trialEndLevel = 0, levelPitch = 0, zoneDepthPitch = 0;
    double deepWaterHeight = 0, deepWaterPeriod = 0;
    int seabedSlopeDenominator = 0, hbSlope = 0;
    int hbLevelGiven = 0;
    double hbLevel = 0;
    double seabedLevel = 0, wallBottomLevel = 0, footCrownLevel = 0, incidenceAngle = 0;
    int waveLengthMode = 0;
    double trialPeriod = 0, trialWaveLength = 0;
    int trialLambdaSwitch = 0;
    double trialLambdas[3] = {};
    int trialDecimals[10] = {};
    int steepnessClamp = 0;
    int shoalingMethod = 0;
    int seabedSlopeIndex = 0;        // 10 -> 0, 15 -> 1, 20 -> 2, 30 -> 3, 50 -> 4, else 5
};

}  // namespace engine
