/*
 * Hands the trial pages' numbers one by one to checkInputSize, each with a text made of the page
 * name and the input's caption. The tide trial packs its settings into one structure and lets the
 * design library pair them with captions. The tsunami trial walks its settings, history rows and
 * force rows itself and then counts the history rows inside the time window. Both functions only
 * read the global settings, so they must run before a trial starts to rewrite them.
 */
#include "engine/trials/trial_inputs.h"

#include <algorithm>
#include <string>

#include "common/trial_captions.h"
#include "common/trial_window.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/trials/trial_ranking.h"
#include "platform/numtext.h"

namespace engine {

namespace {

// A time of the window as given, or its short form.
std::string timeText(double t) { return platform::boxValueText(t, design::trialWindowTimeText(t)); }

}  // namespace

void checkTideTrialInputs() {
    const WaveForceTrialSettings& w = waveForceTrial;
    const design::WaveForceTrialBoxes boxes{.startTideLevel = w.trialStartLevel, .endTideLevel = w.trialEndLevel,
                                            .tideStep = w.levelPitch, .depthStep = w.zoneDepthPitch,
                                            .deepWaterHeight = w.deepWaterHeight, .deepWaterPeriod = w.deepWaterPeriod,
                                            .hbLevel = w.hbLevel, .frontGroundLevel = w.seabedLevel,
                                            .wallBottomLevel = w.wallBottomLevel, .footProtectionLevel = w.footCrownLevel,
                                            .incidenceAngle = w.incidenceAngle, .wavePeriod = w.trialPeriod,
                                            .waveLength = w.trialWaveLength,
                                            .lambdas = {w.trialLambdas[0], w.trialLambdas[1], w.trialLambdas[2]}};
    for (const auto& in : design::captionedWaveForceTrialValues(boxes))
        checkInputSize(in.value, std::string(design::kWaveForceTrialPage) + " " + in.caption);
}

void checkTsunamiTrialInputs() {
    namespace cap = design::tsunami_caption;
    const std::string page = std::string(design::kTsunamiTrialPage) + " ";
    const WaterLevelTrialSettings& t = waterLevelTrial;
    checkInputSize(t.trialStillWaterLevel, page + cap::kTideLevel);
    // The index is the formula set that classifyTsunamiStep returns: 0 to 2 for push, 3 to 5 for
    // pull. A becomes the front coefficient of a step and B the rear one.
    for (int set = 0; set < 6; ++set) {
        const std::string pattern = page + cap::kPatterns[static_cast<std::size_t>(set)] + " ";
        checkInputSize(t.trialFormulaValueA[set], pattern + cap::kFront);
        checkInputSize(t.trialFormulaValueB[set], pattern + cap::kBack);
    }
    const TsunamiCoveredValues& cover = tsunamiConditions.trialCoveredValues;
    checkInputSize(cover.coveredAlpha, page + cap::kCoverAlpha);
    checkInputSize(cover.coveredLambda, page + cap::kCoverLambda);
    checkInputSize(cover.coveredDepthLevel, page + cap::kCoverGroundLevel);
    checkInputSize(t.trialStartTime, page + cap::kStartTime);
    checkInputSize(t.trialEndTime, page + cap::kEndTime);
    const WaterLevelHistory& h = waterLevelHistory;
    // Each column is tested against its own length, because historyCount can be larger than a
    // column. Rows are numbered from 1 in the text, so index 0 is named "1行目".
    for (int k = 0; k < h.historyCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const std::string row = page + cap::kHistoryRow + " " + std::to_string(k + 1) + "行目 ";
        if (i < h.historyTime.size()) checkInputSize(h.historyTime[i], row + cap::kHistoryTime);
        if (i < h.historyFront.size()) checkInputSize(h.historyFront[i], row + cap::kHistoryFront);
        if (i < h.historyBack.size()) checkInputSize(h.historyBack[i], row + cap::kHistoryBack);
    }
    for (int side = 0; side < 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        // The count is clipped as in the trial's own copy of these rows, so the rows checked are
        // the rows used.
        const int rows = std::min(trialForces.rowCount[s], kTrialForceRows);
        for (int r = 0; r < rows; ++r) {
            const OtherForceRow& f = trialForces.rows[s][static_cast<std::size_t>(r)];
            const std::string row = std::string(cap::kForceSides[s]) + " " + std::to_string(r + 1) + "行目 ";
            // The order must follow cap::kForceColumns, which names the values by index.
            // forceFactors[0] is not among them.
            const double values[10] = {f.verticalForce,   f.horizontalForce,  f.forceX,          f.forceY,
                                       f.verticalMoment,  f.horizontalMoment, f.forceFactors[1], f.forceFactors[2],
                                       f.forceFactors[3], f.forceFactors[4]};
            for (std::size_t v = 0; v < 10; ++v) checkInputSize(values[v], row + cap::kForceColumns[v]);
        }
    }
    // Comes after the size checks, so that the times compared and printed here have passed them.
    // With a window of 10 to 20 s and rows at 0, 5 and 25 s the count is 0 and the run ends.
    if (trialWindowRowCount(h.historyTime, h.historyCount, t.trialStartTime, t.trialEndTime) == 0)
        fatalError("水位トライアルの計算時間 [" + timeText(t.trialStartTime) + "]～[" + timeText(t.trialEndTime) +
                   "] に時刻歴水位データがありません。\n計算する時刻がないため、計算を中止します。\n"
                   "計算時間 (開始時刻、終了時刻) を確認して下さい。");
}

}  // namespace engine
