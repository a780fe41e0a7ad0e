/*
 * Turns the finished stability and bottom-reaction tables into the text of the deep-mixing
 * hand-over and writes it beside the data file. deepMixingLines goes through the case numbers
 * twice: the first pass gives force lines for active cases alone, the second gives one reaction
 * row per wave or earthquake case, active or not. writeDeepMixingExport finds the path, writes
 * those lines and ends the run on failure. The tables must be filled beforehand, since nothing is
 * computed here but the lever arms.
 */
#include "engine/results/deep_mixing.h"

#include <cmath>

#include "engine/core/checklist_format.h"
#include "engine/core/dt_path.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/stability_records.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// "k,t,j,|F|,arm": the arm is moment / force (signed) when |F| is 0.0001 or more, else 0.
std::string forceLine(int code, int tide, int j, double force, double moment) {
    // The threshold keeps a vanishing force from giving a huge arm or a division by zero. Force
    // -542.583 with moment -6510.996 prints as 542.5830 and 12.0000.
    const double arm = std::fabs(force) >= 0.0001 ? moment / force : 0.0;
    return cformat("%d,%d,%d,%1.4f,%1.4f", {code, tide, j, std::fabs(force), arm});
}

}  // namespace

std::vector<std::string> deepMixingLines() {
    std::vector<std::string> lines{"#1"};
    // The run set-up refuses a data set without check points; the guard keeps this
    // function safe on its own.
    const int n = usedCheckPoints();
    if (n < 1) return lines;
    const int last = n - 1;
    for (int i = 0; i < kCaseCount; ++i) {
        // Case numbers run by tide, action and direction: i = 9 is tide 1, j = 3, hence action 1
        // and direction 1.
        const int tide = i / 6, action = (i % 6) / 2, j = i % 6;
        if (action == 2 || !caseActive(i)) continue;
        const CheckPointForces& f = stabilityCase(i).checkPoints[static_cast<std::size_t>(last)];
        if (action == 0) {
            lines.push_back(forceLine(1, tide, j, f.waveH[kCharacteristic], f.waveHMoment[kCharacteristic]));
            lines.push_back(forceLine(4, tide, j, f.waveV[kCharacteristic], f.waveVMoment[kCharacteristic]));
            lines.push_back(forceLine(2, tide, j, f.uplift[kCharacteristic], f.upliftMoment[kCharacteristic]));
        } else {
            lines.push_back(forceLine(3, tide, j, f.dynamicPressure[kCharacteristic],
                                      f.dynamicPressureMoment[kCharacteristic]));
        }
    }
    // γa' of ground section A; a data set without ground sections gives the cleared 0.
    const double gammaASub = groundSectionCount > 0 ? groundSections[0].foundationUnitWeights[1] : 0.0;
    const CheckPointRecord& p = checkPoints[static_cast<std::size_t>(last)];
    for (int i = 0; i < kCaseCount; ++i) {
        const int action = (i % 6) / 2, direction = i % 2;
        if (action == 2) continue;
        // An inactive case still takes a row, so a row's place tells its case: tide * 4 + j,
        // counted from 0.
        if (!caseActive(i)) {
            lines.push_back("0.0000,0.0000,0.0000,0.0000,0.0000,0.0000");
            continue;
        }
        const BottomReaction& r = bearingCase(i).reaction;
        lines.push_back(cformat("%1.4f,%1.4f,%1.4f,%1.4f,%1.4f,%1.4f",
                                {direction == 0 ? p.checkX : p.negativePressureX,
                                 direction == 0 ? p.checkLevel : p.negativePressureLevel, r.reactionWidth,
                                 r.inclinationDeg, r.edgePressure1, gammaASub}));
    }
    return lines;
}

int writeDeepMixingExport() {
    const std::string stem = dataPathStemOrEnd("データパスファイル[DT_PATH]がオープンできません。");
    const std::string name = stem + ".SIN";
    const OutputScope scope(std::filesystem::path(name).filename().string());
    platform::TextWriter out;
    bool ok = out.openReplacing(std::filesystem::path(name));
    if (ok) {
        for (const std::string& l : deepMixingLines()) out.line(l);
        // The result of closing counts too, so a failure met after opening also leads to the
        // message below.
        ok = out.close();
    }
    if (!ok)
        fatalError("深層混合システム用ファイル[" + name + "]がオープンできません。" +
                       writeFailureReason(std::filesystem::path(name).filename().string()),
                   "error", platform::Icon::Error);
    return 0;
}

}  // namespace engine
