// The limit-state pass of the driver: the calculation chain run again on limit-state data
// (the ultimate and serviceability waves, their calm sea, the fatigue waves in groups of
// four tide slots and the fatigue calm sea), each chain's results copied into the
// limit-state records, then the limit-state CSVs, page and design file.
//
// The pass overwrites the condition data in place: nothing after it reads the normal data.
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/run_setup.h"
#include "engine/core/steps.h"
#include "engine/limit/limit_cases.h"

namespace engine {

namespace {

void copyWaveSet(const WaveSet& s, int slot) {
    const auto t = static_cast<std::size_t>(slot);
    condition.tideLevels[slot] = s.tideLevel;
    WaveSet& w = waveConditions.perTide[t];
    w.breakingEffect = s.breakingEffect;
    w.h13 = s.h13;
    w.waveLengthMode = s.waveLengthMode;
    w.period = s.period;
    w.waveLength = s.waveLength;
    w.incidentAngle = s.incidentAngle;
    w.groundLevelAtH = s.groundLevelAtH;
    w.groundLevelAtHb = s.groundLevelAtHb;
    w.impulsiveBreaking = s.impulsiveBreaking;
    w.impulsiveDepthMode = s.impulsiveDepthMode;
    w.impulsiveDepth = s.impulsiveDepth;
    w.impulsiveWaveLength = s.impulsiveWaveLength;
    w.lambdaMode = s.lambdaMode;
    for (int i = 0; i < 3; ++i) w.lambdas[i] = s.lambdas[i];
    w.alpha1 = s.alpha1;
    w.alpha2 = s.alpha2;
    w.lambda0 = s.lambda0;
    w.lambdaCalcMode2 = s.lambdaCalcMode2;
    w.equivalentDeepwaterHeight = s.equivalentDeepwaterHeight;
    if (condition.designStandard == 1) w.hmax = s.hmax;
    carriedWaveHeights[t] = {s.h13, s.hmax};
}

void copyGroupValues(const WaveGroupValues& g) {
    static_cast<WaveGroupValues&>(waveConditions) = g;
}

void copyForceCase(int limitCase, int loadCase) {
    const auto c = static_cast<std::size_t>(limitCase);
    const auto k = static_cast<std::size_t>(loadCase);
    const int n = limitStateForces.rowCount[c];
    otherForces.rowCount[k] = n;
    for (int i = 0; i < n && i < kLimitStateForceRows; ++i)
        otherForces.rows[k][static_cast<std::size_t>(i)] = limitStateForces.rows[c][static_cast<std::size_t>(i)];
}

void clearLambdaFlags() {
    LambdaZeroFound = 0;
    LambdaZeroByTide = {};
}

void clearCarriedHeights() { carriedWaveHeights.fill({}); }

// Case switches of tide slot t: wave crest and trough `wave`, earthquake and tsunami off.
void setSlotCases(int t, int wave) {
    condition.activeCases[t][0] = wave;
    condition.activeCases[t][1] = wave;
    for (int col = 2; col < 6; ++col) condition.activeCases[t][col] = 2;
}

void runWaveChain() {
    computeWavePressures();
    computeWallWeights();
    computeBuoyancy();
    computeOtherForces();
    assembleStabilityForces();
    checkStabilityWithAnchors();
    computeBottomReactions();
}

void runCalmChain() {
    computeWallWeights();
    computeBuoyancy();
    computeOtherForces();
    assembleStabilityForces();
    checkStabilityWithAnchors();
    computeBottomReactions();
}

}  // namespace

int runLimitStatePass() {
    // Preparation
    condition.anchorCheck = 0;
    NegativeReactionFound = 0;
    EccentricPosition = 0;
    clearLambdaFlags();
    resetRunState();
    resetLimitStateRecords();
    condition.negativeEccentricityReaction = 1;
    pressureIntensities.intensitySwitch = 0;
    groundSectionCount = 0;
    setLimitStateRecordCount(kUltimateServiceabilitySet, 0);
    PassKind = 1;

    // Phase 1: ultimate and serviceability waves.
    TideLabel = {"終局限界 H.W.L.", "終局限界 L.W.L.", "使用限界 H.W.L.", "使用限界 L.W.L."};
    for (int t = 0; t < kTideCount; ++t) {
        condition.tideInUse[t] = 1;
        setSlotCases(t, 1);
        copyWaveSet(limitStateWaves.limitStateWaveSets[static_cast<std::size_t>(t)], t);
    }
    copyGroupValues(limitStateWaves.limitStateGroup);
    for (int r = 0; r < 8; ++r) copyForceCase(r, (r / 2) * 6 + r % 2);
    runWaveChain();
    collectLimitStateWaveCases(0, kUltimateServiceabilitySet, kUltimateServiceabilitySet);
    setLimitStateRecordCount(kUltimateServiceabilitySet, 8);

    // Phase 2: calm sea of the ultimate and serviceability states.
    clearLambdaFlags();
    resetRunState();
    PassKind = 2;
    clearCarriedHeights();
    for (int t = 0; t < kTideCount; ++t)
        for (int col = 0; col < 6; ++col) condition.activeCases[t][col] = 2;
    condition.activeCases[0][0] = 1;
    condition.activeCases[1][0] = 1;
    condition.tideInUse[0] = 1;
    condition.tideInUse[1] = 1;
    condition.tideInUse[2] = 2;
    condition.tideInUse[3] = 2;
    copyForceCase(10, 0);
    copyForceCase(11, 6);
    runCalmChain();
    collectLimitStateCalmCases(ultimateServiceabilityCaseSet.count, kUltimateServiceabilitySet,
                               kUltimateServiceabilitySet);
    writeUltimateServiceabilityCsv();

    // Phase 3: fatigue waves in groups of four tide slots.
    PassKind = 1;
    setLimitStateRecordCount(kFatigueSet, 0);
    copyGroupValues(limitStateWaves.fatigueGroup);
    const int n = limitStateWaves.fatigueWaveCount;
    for (int g = 0; g < (n + 3) / 4; ++g) {
        clearLambdaFlags();
        resetRunState();
        for (int t = 0; t < kTideCount; ++t) {
            const int i = 4 * g + t;
            const int s = i < n ? 1 : 2;
            condition.tideInUse[t] = s;
            setSlotCases(t, s);
            if (i < n) copyWaveSet(limitStateWaves.fatigueWaveSets[static_cast<std::size_t>(i)], t);
        }
        for (int r = 0; r < 8; ++r) copyForceCase(r % 2 == 0 ? 8 : 9, (r / 2) * 6 + r % 2);
        runWaveChain();
        collectLimitStateWaveCases(8 * g, kFatigueSet, kFatigueSet);
    }
    setLimitStateRecordCount(kFatigueSet, 2 * n);

    // Phase 4: calm sea of the fatigue state.
    clearLambdaFlags();
    resetRunState();
    PassKind = 2;
    clearCarriedHeights();
    for (int t = 0; t < kTideCount; ++t)
        for (int col = 0; col < 6; ++col) condition.activeCases[t][col] = 2;
    condition.activeCases[0][0] = 1;
    condition.tideInUse[0] = 1;
    for (int t = 1; t < kTideCount; ++t) condition.tideInUse[t] = 2;
    copyForceCase(12, 0);
    runCalmChain();
    collectLimitStateCalmCases(2 * n, kFatigueSet, kFatigueSet);

    // Completion
    writeFatigueCsv();
    writeLimitStatePages();
    writeLimitStateDesignFile();
    if (NegativeReactionFound == 1)
        showAtRunEnd("error", "《限界状態時外力計算》\n\n底面反力値がマイナスとなるケースがありました。    \nデータを確認して下さい。");
    else
        showAtRunEnd("END", "《限界状態用外力計算》  \n正常終了しました。", platform::Icon::None, true);
    return 0;
}

}  // namespace engine
