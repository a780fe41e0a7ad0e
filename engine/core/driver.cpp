/*
 * Takes one run from reading the input to its last output. runCalculation() reads and derives the
 * settings, then branches on RunMode: the tide and tsunami trials hand over to runTrial() and
 * return, while the other modes go through the calculation chain, the writers and the closing
 * boxes. Most steps take no arguments and return nothing, so their results pass through shared
 * state such as `condition` and the flags tested here. The order of the calls is therefore part of
 * the logic.
 */
#include "engine/core/driver.h"

#include "engine/core/anchor_tables.h"
#include "engine/core/condition_reader.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/partial_factor_table.h"
#include "engine/core/run_setup.h"
#include "engine/core/steps.h"
#include "platform/files.h"
#include "platform/letter_case.h"

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace engine {

void removeOldOutputs() {
    static const char* const names[] = {
        "00CHKLST.PDT",   "00SKJKN.PDT",    "00ZMATOM.PDT",   "01HAATSU.PDT",   "02YOUATSU.PDT",
        "03JIJYU.PDT",    "04FURYOKU.PDT",  "04FURYOKUB.PDT", "05DOSUI.PDT",    "06GAIRYOKU.PDT",
        "07SHOUSA.PDT",   "08SHOUSA.PDT",   "09HENSIN.PDT",   "10URAGOME.PDT",  "11SHIJI.PDT",
        "12KEKA.PDT",     "12KEKB.PDT",     "13KEKA.PDT",     "13KEKB.PDT",     "14SUBERIL.PDT",
        "15GENKAI.PDT",   "16HSKKJ.PDT",    "19SNAKA.PDT",    "20KTWAKU.PDT",   "00SKJKN.PZA",
        "00SKJKNS.PZA",   "01HAATSU.PZA",   "03JIJYU.PZA",    "04FURYOKUA.PZA", "04FURYOKUB.PZA",
        "05DOSUI.PZA",    "10URAGOME.PZA",  "11SHIJI.PZA",    "12KEKA.PZA",     "12KEKB.PZA",
        "14SUBERIL.PZA",  "15GENKAI.PZA",   "16HSKKJ.PZA",    "19SNAKA.PZA",
        "地盤反力図構成点*.CSV", "合成地盤反力図構成点*.CSV", "裏込抵抗計算結果*.CSV",
    };
    // One listing of the folder; each file that matches one of the names goes.
    // Each name ends in a fixed extension: an entry whose extension none of them has is
    // passed over without trying each name (most of the folder).
    const auto extensionOf = [](std::string_view name) {
        // The text after the last dot, in upper case: "12keka.pdt" gives "PDT". A name without a
        // dot gives an empty text, which no listed name yields, so such an entry is passed over.
        const std::size_t dot = name.rfind('.');
        return platform::upper(dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1));
    };
    // The list comes down to PDT, PZA and CSV. The set is built from the names, so a name with a
    // new extension needs no change here.
    std::set<std::string> extensions;
    for (const char* name : names) extensions.insert(extensionOf(name));
    const auto mayMatch = [&](const std::string& entry) { return extensions.count(extensionOf(entry)) > 0; };
    const std::filesystem::path folder = programFolder();
    for (const std::string& entry : platform::fileNamesNoCase(folder, "*")) {
        if (!mayMatch(entry)) continue;
        for (const char* name : names) {
            if (!platform::wildcardMatchNoCase(name, entry)) continue;
            std::error_code ec;
            // With the error code overload a file that cannot be removed does not throw and the
            // loop goes on. The change is noted only when a file really went, which keeps the
            // platform's view of the folder in step with the disk.
            if (std::filesystem::remove(folder / entry, ec))
                platform::noteFolderChange(folder / entry, platform::FolderChange::Removed);
            // One matching name settles the entry; the rest of the list has nothing more to do
            // with it.
            break;
        }
    }
}

namespace {

void takeRunStamp() {
    // All fields come from a single reading of the clock, so they cannot straddle a change of
    // minute or day. The year keeps its last two digits as a number (tm_year 125 gives 2025, then
    // 25; 2005 gives 5), and tm_mon counts from 0, hence the 1 added.
    const std::tm t = clock().now();
    RunStamp.year = (t.tm_year + 1900) % 100;
    RunStamp.month = t.tm_mon + 1;
    RunStamp.day = t.tm_mday;
    RunStamp.hour = t.tm_hour;
    RunStamp.minute = t.tm_min;
    RunStamp.second = t.tm_sec;
}

// Runs the water level trial or the tide level trial. A result other than 0 ends the run as
// cancelled before the old outputs are touched, and kTrialNotAvailable first shows a box that says
// so.
void runTrial(bool tsunami) {
    const char* caption = tsunami ? "水位トライアル計算" : "潮位トライアル計算";
    const int result = tsunami ? runTsunamiTrial() : runTideLevelTrial();
    if (result == kTrialNotAvailable) {
        showBox(caption, std::string(caption) + "は、このバージョンでは実行できません。",
                platform::Icon::Warning);
        endWithStatus(kStatusCancelled);
    }
    if (result != 0) endWithStatus(kStatusCancelled);
    // The outputs of the last run go once the trial has put its own files in place.
    removeOldOutputs();
    // Only the tide level trial can add a note, which follows the normal-end text on a line of its
    // own.
    const std::string note = tsunami ? std::string() : tideTrialEndNote();
    showAtRunEnd(caption, note.empty() ? "正常終了しました。" : "正常終了しました。\n" + note, platform::Icon::None, true);
}

// The single forces are computed first, assembleStabilityForces() follows, and only then come the
// stability check and the steps behind it. A new force has to be computed before the assembly to
// have a chance of being counted there.
void runCalculationChain() {
    showProgressStage(0);
    computeWavePressures();
    showProgressStage(1);
    computeWallWeights();
    showProgressStage(2);
    computeBuoyancy();
    showProgressStage(3);
    computeDynamicWaterPressure();
    showProgressStage(4);
    computeOtherForces();
    showProgressStage(5);
    assembleStabilityForces();
    showProgressStage(6);
    // Method 2 has its own stability check and any other value takes the one with anchors. Method
    // 1 then also computes the eccentric load reaction, so it runs two steps here where method 2
    // runs one.
    if (condition.calculationMethod == 2)
        computeH30Stability();
    else
        checkStabilityWithAnchors();
    if (condition.calculationMethod == 1) computeEccentricLoadReaction();
    computeBackFillResistance();
    computeLoadedWidths();
    if (condition.bermCheck == 1 && condition.bermKind == 0) checkHarbourSideBerm();
    computeBottomReactions();
    showProgressStage(7);
    showProgressStage(8);
    // The pull-out check writes its file and pages here, straight after its pressure is computed,
    // and not among runWriters().
    if (condition.pullOutCheck == 1) {
        computeFillPressure();
        writeFillPullOutCheckFile();
        writeFillPullOutPages();
    }
}

// Needs the results of the whole chain. Only some writers are switched by a condition here; the
// others are called in every run that is not a tide or tsunami trial.
void runWriters() {
    writeWavePressureOutputs();
    writeWeightPage();
    writeBuoyancyPage();
    writeTsunamiBuoyancyPage();
    writeRockSeatedBuoyancyPage();
    writeRockSeatedTsunamiBuoyancyPage();
    writeCheckPointWeightCsv();
    writeWeightBuoyancyCsv();
    writeDynamicWaterPressurePage();
    writeCheckPointDynamicPressureCsv();
    writeCheckPointOtherForcesCsv();
    writeOtherForcesPage();
    writeCaseForcesCsv();
    if (condition.anchorCheck == 1) {
        writeAnchorPage();
        writeAnchorCsv();
    }
    // Methods 1 and 2 share this page, although the chain checks their stability by different
    // steps.
    if (condition.calculationMethod == 1 || condition.calculationMethod == 2)
        writePartialFactorStabilityPage();
    else
        writeSafetyFactorStabilityPage();
    writeEccentricLoadPage();
    writeCaseBearingCsv();
    writeBearingPage();
    writeBackFillPages();
    writeInputConditionsPage();
    if (condition.summaryFigureSwitch == 1) writeResultSummary(condition.calculationMethod);
    if (condition.summaryTableSwitch == 1) writeResultTablePage(condition.calculationMethod);
    writeResultFile();
    writeEccentricLoadResults();
    // The wave cases are collected and the record count set before the caisson file is written.
    if (CaissonInUse == 1) {
        collectLimitStateWaveCases(0, 0, 0);
        setLimitStateRecordCount(0, 4);
        writeCaissonDesignFile();
    }
    writeDeepMixingExport();
    writeFormworkPages();
}

// The closing boxes of the normal run, kept for the run's end: the limit-state pass, which
// overwrites the data they are told from, and its files come before them.
void keepClosingBoxes() {
    using platform::Icon;
    if (LambdaZeroFound == 1)
        showAtRunEnd("波圧計算[谷本・小島の式]",
                "谷本・小島の式における波圧低減係数λ計算が0.0となりました。\n"
                "波圧・揚圧力は作用しないものとして計算しています。\n",
                Icon::Warning);
    // The limit itself is still accepted: a length of exactly 10 gives no box.
    if (condition.anchorCheck == 1 && anchorNeededFlag() == 1 && anchorBodyLength() > 10)
        showAtRunEnd("Warning", "アンカー体長が10mを超えました。\n削孔径を変更するなどの対策が必要となります。",
                Icon::Warning);
    // A dimension trial keeps the two warnings above but gets neither the eccentricity boxes nor
    // the normal-end box.
    if (RunMode == kModeDimensionTrial) return;
    const char* caption = "支持力・偏心傾斜荷重";
    // Position 1 has two texts: with negativeEccentricityReaction 0 the reaction was taken as
    // evenly spread, which is a warning; otherwise negative values stand in the results, which is
    // an error.
    if (EccentricPosition == 1 && condition.negativeEccentricityReaction == 0)
        showAtRunEnd(caption,
                "偏心位置が底面幅より後(逆偏心方向)に位置する結果となりました。\n"
                "等分布として底面反力、偏心傾斜の載荷重を計算していますが値を確認して下さい。\n",
                Icon::Warning);
    else if (EccentricPosition == 1)
        showAtRunEnd(caption,
                "偏心位置が堤体幅より後(逆偏心方向)に位置する結果となりました。\n"
                "底面反力、偏心傾斜荷重(載荷重、載荷幅)の値がマイナスとなっています。\n"
                "データを確認して下さい。\n",
                Icon::Error);
    else if (EccentricPosition == 2)
        showAtRunEnd(caption,
                "偏心位置が堤体幅より前(偏心方向)に位置する結果となりました。\n"
                "底面反力、偏心傾斜荷重(載荷重、載荷幅)の値がマイナスとなっています。\n"
                "データを確認して下さい。\n",
                Icon::Error);
    // Normal end is told only when both flags are clear. With NegativeReactionFound 1 and
    // EccentricPosition 0 no box is added from here on.
    if (NegativeReactionFound == 0 && EccentricPosition == 0)
        showAtRunEnd("END", "安定計算 正常終了しました。", Icon::None, true);
}

}  // namespace

int runCalculation() {
    clearBlockShapes();
    {
        // The input and the settings files are read before the run writes anything (the run's
        // reading of the program folder serves the lookups of the optional ones).
        readConditionFile();
        readAnchorTables();
        // Copied only now because readConditionFile() fills `condition`.
        WorkingPressureTopLevel = condition.pressureTopLevel;
        findWallBottomLevel();
        readSwitchFiles();
    }
    writeCheckPointLabelFile();
    takeRunStamp();
    checkCheckPointLevels();
    findCaissonInUse();
    copyTideLabels();
    // The dimension trial does not count as a trial here: it removes the old outputs at once and
    // runs the full chain.
    const bool trial = RunMode == kModeTsunamiTrial || RunMode == kModeTideTrial;
    // A trial that does not end normally leaves the outputs of the last run as they were.
    if (!trial) removeOldOutputs();
    applySafetyFactorOverride();

    if (trial) {
        runTrial(RunMode == kModeTsunamiTrial);
        return 0;
    }

    deriveActiveCases();
    writeInputCheckList();
    writePartialFactorTable();
    // These flags are read by keepClosingBoxes() after the chain, so they start clear; a value
    // left at 1 would bring up a warning that this run did not earn.
    PassKind = 0;
    NegativeReactionFound = 0;
    EccentricPosition = 0;
    LambdaZeroFound = 0;
    LambdaZeroByTide = {};
    resetRunState();
    runCalculationChain();
    runWriters();
    keepClosingBoxes();
    if (condition.limitStateMode != 0 && CaissonInUse == 1) runLimitStatePass();
    return 0;
}

}  // namespace engine
