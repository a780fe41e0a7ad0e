/*
 * Runs the breakwater calculation once for each water-level history row inside the trial window
 * and keeps the worst results. Each row is classified as push or pull, written into the global
 * conditions as case 4 or 5, computed by the engine's steps, ranked, and appended to the step file
 * and the slope file. After the loop the ranked lists go to the end of the step file and to a
 * summary file. The open writers and the file set are shared through function-local statics,
 * because the cancel hook takes no arguments; the global conditions are put back at the normal
 * end.
 */
#include "engine/trials/tsunami_trial.h"

#include <cmath>
#include <filesystem>

#include "engine/body/weight_step.h"
#include "engine/core/checklist_format.h"
#include "engine/core/csv_file.h"
#include "engine/core/dt_path.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/run_setup.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/stability_records.h"
#include "engine/trials/trial_files.h"
#include "engine/trials/trial_inputs.h"
#include "engine/trials/trial_records.h"
#include "engine/water/wave_results.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {

std::string f6(double v) { return fixedText(v, 6); }
std::string f3(double v) { return fixedText(v, 3); }

// The two files that stay open over the loop; the cancel closes them.
struct TsunamiTrialFiles {
    platform::TextWriter steps;   // _TUTRL.CSV
    platform::TextWriter slope;   // _TUBSP.CSV
    std::filesystem::path summary;   // _TURES.CSV, written at the normal end
};
// One object for the whole process, so its writers outlive a run. That is why runTsunamiTrial
// discards them before it starts and again when it fails.
TsunamiTrialFiles& trialFiles() {
    static TsunamiTrialFiles files;
    return files;
}

// The three files of the trial as one set.
TrialSet& tsunamiSet() {
    static TrialSet set{"トライアル結果ファイルがオープンできません。", "トライアル結果ファイルが書き込めません。", false, {}};
    return set;
}

void discardTsunamiTrialFiles() {
    TsunamiTrialFiles& f = trialFiles();
    f.steps.discard();
    f.slope.discard();
}

// A confirmed cancel: the step file and the slope-stability step file go in place with the
// steps done so far, and the summary of the last trial goes, which does not belong to them.
void cancelTsunamiTrialFiles() {
    TsunamiTrialFiles& f = trialFiles();
    closeTrialSet(tsunamiSet(), {&f.steps, &f.slope});
    // With the error code, remove does not throw when there is no summary to delete. The name is
    // empty until a trial has set it.
    std::error_code ec;
    if (!f.summary.empty()) std::filesystem::remove(f.summary, ec);
}

// The name of a trial file as a box names it.
std::string fileNameOf(const platform::TextWriter& w) { return w.path().filename().string(); }

void openOrEnd(platform::TextWriter& w, const std::string& file) {
    openTrialFile(tsunamiSet(), w, std::filesystem::path(file));
}

int groundKind(int g) { return groundSections[static_cast<std::size_t>(g)].groundKind; }
// These two tests decide how many columns a ground section takes, 4 for one layer and 8 for two.
// The headings and the rows both use them and so stay aligned; a kind in neither group gets no
// columns.
bool twoLayerKind(int kind) { return kind == 2 || kind == 4; }
bool oneLayerKind(int kind) { return kind == 1 || kind == 3 || kind == 5 || kind == 6; }

// The first heading row puts each group's name over its first column and fills the rest with
// commas. The 19 commas after a check point are its 17 values, the empty column after μ and the
// one after the last value.
std::string headerLine1(int n) {
    std::string s = ",,,,,,,,,,";
    for (int c = 0; c < n; ++c) s += trialCheckPointLabel(c) + ",,";
    s += ",";
    for (int c = 0; c < n; ++c) s += trialCheckPointLabel(c) + std::string(19, ',');
    s += "底面反力,,,,";
    for (int g = 0; g < groundSectionCount; ++g) {
        const std::string letter(1, static_cast<char>('A' + g));
        if (oneLayerKind(groundKind(g))) s += "支持層 " + letter + "断面,,,,";
        else if (twoLayerKind(groundKind(g)))
            s += "支持層 " + letter + "断面1層目,,,,支持層 " + letter + "断面2層目,,,,";
    }
    return s + ",Bishop用,,,";
}

// The second heading row names the single columns. Its groups must have the same widths as in
// headerLine1 and in writeStepRow, so a column added in one has to be added in all three.
std::string headerLine2(int n) {
    std::string s = "時刻,前面水位,背面水位,水位差,静水位,,,,,,";
    for (int c = 0; c < n; ++c) s += "Fs,Fo,";
    s += ",";
    for (int c = 0; c < n; ++c) s += "ΣV,ΣH,ΣMV,ΣMH,μ,,ph,th,pu,wv,wf,tv,mph,mth,mpu,mwv,mwf,mtv,,";
    s += "p1,p2,b,,";
    for (int g = 0; g < groundSectionCount; ++g) {
        if (oneLayerKind(groundKind(g))) s += "p1,p2,b,qa,";
        else if (twoLayerKind(groundKind(g))) s += "p1,p2,b,qa,p1,p2,b,qa,";
    }
    return s + ",H,q,X,B,i";
}

// H, q, X, B, i of the eccentric inclined load of a case; false when X is below 0.0001.
struct LoadValues {
    double h = 0, q = 0, x = 0, b = 0, i = 0;
};
// The 2007 method has its own record, from which the passive part is still to be subtracted; the
// other record holds the horizontal load with it already taken off. The values are filled in even
// when the result is false.
bool eccentricLoadValues(int caseIndex, LoadValues& v) {
    const StabilityForces& rec = stabilityCase(caseIndex);
    if (condition.calculationMethod == 1) {
        const EccentricLoad2007& e = rec.eccentric2007;
        v = {e.meanH - e.passive, e.load, e.loadedWidth, e.baseWidth, e.inclination};
    } else {
        const EccentricLoadCase& e = rec.eccentricLoad;
        v = {e.horizontalLessPassive, e.load, e.loadWidth, e.reaction.baseWidth, e.inclination};
    }
    return v.x >= 0.0001;
}

// The text of a value of a step row; a box names it by `row` (the row's time, the check point)
// and `column`, put together only for the box.
std::string cell3(double v, const std::string& row, std::string_view column) {
    if (!printableValue(v)) checkPrintable(v, row + std::string(column));
    return "," + platform::formatFixed(v, 3);
}

std::string layerCells(const GroundSectionBearing& s, const SpreadReaction& layer, double qa, bool finite,
                       const std::string& row) {
    // A finite upper layer has one equivalent pressure, so p2 is dashed and b is the sum of the
    // two equivalent widths. Both forms give four cells.
    if (finite)
        return cell3(s.finite.equivalentPressure, row, "p1") + ",----" +
               cell3(s.finite.equivalentWidth1 + s.finite.equivalentWidth2, row, "b") + cell3(qa, row, "qa");
    return cell3(layer.pressure1, row, "p1") + cell3(layer.pressure2, row, "p2") +
           cell3(layer.spreadWidth, row, "b") + cell3(qa, row, "qa");
}

// The names of a step row's columns after the check point's label, as the header has them.
const char* const kStepColumns[17] = {"ΣV", "ΣH", "ΣMV", "ΣMH", "μ",   "ph",  "th",  "pu", "wv",
                                      "wf", "tv", "mph", "mth", "mpu", "mwv", "mwf", "mtv"};

// The columns of the slope file's rows (the file, read by the slip check, holds no headings).
constexpr const char* kSlopeColumns = "時刻,前面水位,背面水位,押し波0・引き波1,Bishop用の有無,H,q,X,B,i";

// The row of a step in the step file; its numbers are named by their columns under the step's
// time.
void writeStepRow(CsvTable& table, const TsunamiStepKind& kind, double t, double front, double back, double swl,
                  int code, int n) {
    // Case 4 is push and case 5 is pull, the same numbering under which the loop activates the
    // step.
    const int caseIndex = 4 + kind.side;
    const int method = condition.calculationMethod;
    const auto sc = static_cast<std::size_t>(slidingColumn(method));
    const auto oc = static_cast<std::size_t>(overturningColumn(method));
    const std::string row = "時刻 " + fixedText(t, 1) + " ";
    const QuantityHeading at(row.substr(0, row.size() - 1));
    CsvRow s(fixedText(t, 1));
    for (double v : {front, back}) {
        s += ",";
        s += f6(v);
    }
    s += ",";
    s += fixedText(front - back, 6, row + "水位差");
    s += ",";
    s += f6(swl);
    s += ",";
    s += kind.side == 0 ? ",押し波" : ",引き波";
    s += kind.overflow ? ",越流" : ",非越流";
    s += std::string(",") + tsunamiFormulaName(code) + ",";
    // Method 2 prints dashes for a verdict above 1, the other methods only for kVerdictNoAction.
    // The dash is a cell of its own, so the columns do not shift.
    const int dashAbove = method == 2 ? 1 : -1;
    for (int c = 0; c < n; ++c) {
        const TrialCheckPointResult r = trialCheckPointResult(caseIndex, c, method);
        const std::string label = row + trialCheckPointLabel(c);
        auto cell = [&](const TrialCheckValue& v, const char* name) {
            const bool dash = dashAbove > 0 ? v.verdict > 1 : v.verdict == kVerdictNoAction;
            return dash ? std::string(",----") : cell3(v.value, label, name);
        };
        s += cell(r.sliding, " Fs") + cell(r.overturning, " Fo");
    }
    s += ",";
    const StabilityForces& rec = stabilityCase(caseIndex);
    for (int c = 0; c < n; ++c) {
        const auto j = static_cast<std::size_t>(c);
        // A check point without a record prints from an empty one, and its friction as 0, so that
        // the row keeps its full width.
        static const CheckPointForces kNone{};
        const CheckPointForces& p = j < rec.checkPoints.size() ? rec.checkPoints[j] : kNone;
        const double friction = j < rec.safety.size() ? rec.safety[j].frictionDesign[sc] : 0.0;
        const std::string label = row + trialCheckPointLabel(c) + " ";
        // Forces and friction come from the sliding column, moments from the overturning column.
        // These differ only when the method is 1. The order must match kStepColumns, which names
        // the cells by the same index.
        const double values[17] = {p.sumV[sc],         p.sumH[sc],         p.sumVMoment[oc],   p.sumHMoment[oc],
                                   friction,           p.waveH[sc],        p.otherH[sc],       p.uplift[sc],
                                   p.weight[sc],       p.buoyancy[sc],     p.otherV[sc],       p.waveHMoment[oc],
                                   p.otherHMoment[oc], p.upliftMoment[oc], p.weightMoment[oc], p.buoyancyMoment[oc],
                                   p.otherVMoment[oc]};
        for (int k = 0; k < 17; ++k) {
            s += cell3(values[k], label, kStepColumns[k]);
            // Index 4 is μ, after which the headings have an empty column.
            if (k == 4) s += ",";
        }
        s += ",";
    }
    const BearingResult& bearing = bearingCase(caseIndex);
    const BottomReaction& r = bearing.reaction;
    s += cell3(r.edgePressure1, row, "底面反力 p1") + cell3(r.edgePressure2, row, "底面反力 p2") +
         cell3(r.reactionWidth, row, "底面反力 b") + ",";
    for (int g = 0; g < groundSectionCount; ++g) {
        const int k = groundKind(g);
        const auto gi = static_cast<std::size_t>(g);
        // With a negative reaction, or without a record for the section, the cells stay empty: 4
        // for a one-layer kind, 8 for a two-layer kind. The columns that follow thus stay under
        // their headings.
        if (r.negativeReaction != 0 || gi >= bearing.sections.size()) {
            if (oneLayerKind(k)) s += ",,,,";
            else if (twoLayerKind(k)) s += ",,,,,,,,";
            continue;
        }
        const GroundSectionBearing& sec = bearing.sections[gi];
        const std::string section = row + "支持層 " + std::string(1, static_cast<char>('A' + g)) + "断面";
        // Only kinds 1 and 3 can take the finite-layer form; kinds 5 and 6 are one-layer too but
        // print both edge pressures. For two layers the first uses the upper allowable bearing and
        // the second the section's own.
        if (k == 1 || k == 3)
            s += layerCells(sec, sec.layer1, sec.allowableBearing, sec.upperLayerFinite != 0, section + " ");
        else if (k == 5 || k == 6)
            s += layerCells(sec, sec.layer1, sec.allowableBearing, false, section + " ");
        else if (twoLayerKind(k))
            s += layerCells(sec, sec.layer1, sec.upperAllowableBearing, false, section + "1層目 ") +
                 layerCells(sec, sec.layer2, sec.allowableBearing, false, section + "2層目 ");
    }
    s += ",";
    LoadValues lv;
    // Without a usable load the five cells are left blank here, while the slope file writes zeros
    // and a flag.
    if (eccentricLoadValues(caseIndex, lv))
        s += cell3(lv.h, row, "Bishop用 H") + cell3(lv.q, row, "Bishop用 q") + cell3(lv.x, row, "Bishop用 X") +
             cell3(lv.b, row, "Bishop用 B") + cell3(lv.i, row, "Bishop用 i");
    else
        s += ",,,,,";
    table.line(s);
}

// The row of a step in the slope file.
void writeSlopeRow(CsvTable& table, const TsunamiStepKind& kind, double t, double front, double back) {
    const std::string row = "時刻 " + fixedText(t, 1) + " ";
    const QuantityHeading at(row.substr(0, row.size() - 1));
    CsvRow s(fixedText(t, 1));
    for (double v : {front, back}) {
        s += ",";
        s += f3(v);
    }
    s += "," + std::to_string(kind.side);
    LoadValues lv;
    // The flag after the side tells whether a load follows. Without one the five values are
    // written as 0.000, so a row has ten columns either way.
    if (eccentricLoadValues(4 + kind.side, lv))
        s += ",1" + cell3(lv.h, row, "H") + cell3(lv.q, row, "q") + cell3(lv.x, row, "X") + cell3(lv.b, row, "B") +
             cell3(lv.i, row, "i");
    else
        s += ",0,0.000,0.000,0.000,0.000,0.000";
    table.line(s);
}

// The values of a row of the lists, each after its comma: "," and the number, so that the
// number is named by its column.
void appendValues(CsvRow& row, std::initializer_list<double> values) {
    for (double v : values) {
        row += ",";
        row += f6(v);
    }
}

// The tail for the lists in the step file, with overflow and formula as words. The leading comma
// of the first cell belongs to this function, not to the caller.
void appendEntryTail(CsvRow& row, const TsunamiRankEntry& e) {
    row += e.overflow ? ",越流" : ",非越流";
    row += std::string(",") + tsunamiFormulaName(e.formulaCode);
    appendValues(row, {e.amplitude, e.etaFront, e.etaRear, e.alphaFront, e.alphaRear, e.alpha, e.lambda});
}

// The same tail for the summary file, with overflow and formula as numbers instead of words, since
// a program reads that file.
void appendSummaryTail(CsvRow& row, const TsunamiRankEntry& e) {
    row += "," + std::to_string(e.overflow) + "," + std::to_string(e.formulaCode);
    appendValues(row, {e.amplitude, e.etaFront, e.etaRear, e.alphaFront, e.alphaRear, e.alpha, e.lambda});
}

// The condition data the trial rewrites, kept for the restore at its normal end.
struct KeptConditions {
    int anchorCheck = 0;
    double tideLevels[kTideCount] = {};
    int tideInUse[kTideCount] = {};
    int activeCases[kTideCount][6] = {};
    WaveConditions waves;
    TsunamiConditions tsunami;
    WaterLevelTrialSettings trial;
    int intensitySwitch = 0;
};

// Must run before the set-up changes the first of these globals, or restore would bring back trial
// values. The structures are copied whole, the tide levels and case switches one by one.
void keep(KeptConditions& k) {
    k.anchorCheck = condition.anchorCheck;
    for (int t = 0; t < kTideCount; ++t) {
        k.tideLevels[t] = condition.tideLevels[t];
        k.tideInUse[t] = condition.tideInUse[t];
        for (int c = 0; c < 6; ++c) k.activeCases[t][c] = condition.activeCases[t][c];
    }
    k.waves = waveConditions;
    k.tsunami = tsunamiConditions;
    k.trial = waterLevelTrial;
    k.intensitySwitch = pressureIntensities.intensitySwitch;
}

void restore(const KeptConditions& k) {
    condition.anchorCheck = k.anchorCheck;
    for (int t = 0; t < kTideCount; ++t) {
        condition.tideLevels[t] = k.tideLevels[t];
        condition.tideInUse[t] = k.tideInUse[t];
        for (int c = 0; c < 6; ++c) condition.activeCases[t][c] = k.activeCases[t][c];
    }
    waveConditions = k.waves;
    tsunamiConditions = k.tsunami;
    waterLevelTrial = k.trial;
    pressureIntensities.intensitySwitch = k.intensitySwitch;
}

int runTsunamiTrialSteps();

}  // namespace

// Code 5 has no label of its own and takes the default, as does a code outside 0 to 4.
const char* tsunamiFormulaName(int code) {
    switch (code) {
    case 0: return "谷本式";
    case 1: return "修正谷本式";
    case 2: return "静水圧差式";
    case 3: return "水工研提案式";
    case 4: return "静水圧差式(非越流)";
    default: return "谷本式(消波被覆時)";
    }
}

// Appends the lists to the step file: for each side the sliding lists and then the overturning
// lists of the check points, and after both sides the reaction lists. Only the filled part of a
// list is printed, so an empty list leaves its headings without rows.
void writeTsunamiRankingSections(CsvTable& table, const TsunamiRanking& ranking, int n) {
    for (int side = 0; side < 2; ++side) {
        for (int kind = 0; kind < 2; ++kind) {
            if (kind == 0) table.title(0, side == 0 ? "押し波時" : "引き波時");
            table.title(1, kind == 0 ? "滑動 最小Fs" : "転倒 最小Fo");
            table.heading(std::string("検討点,") + (kind == 0 ? "Fs" : "Fo") +
                          ",時刻,前面水位,背面水位,,越流,津波式,ai,ηf,ηr,αf,αr,α,λ");
            for (int c = 0; c < n; ++c) {
                // The check point stands on its first row only.
                const QuantityHeading point(trialCheckPointLabel(c));
                const RankList<TsunamiRankEntry>& list = ranking.lists[side][kind][static_cast<std::size_t>(c)];
                for (int i = 0; i < list.count(); ++i) {
                    const TsunamiRankEntry& e = list.slots[static_cast<std::size_t>(i)];
                    CsvRow row(i == 0 ? trialCheckPointLabel(c) : std::string());
                    appendValues(row, {e.value, e.time, e.front, e.back});
                    // Makes the empty column between the water levels and the overflow text; the
                    // tail then starts with a comma of its own.
                    row += ",";
                    appendEntryTail(row, e);
                    table.line(row);
                }
            }
            table.line();
        }
    }
    table.line();
    for (int side = 0; side < 2; ++side) {
        table.title(0, side == 0 ? "押し波時" : "引き波時");
        table.title(1, "地盤反力 最大");
        table.heading("p1,p2,b,時刻,前面水位,背面水位,,越流,津波式,ai,ηf,ηr,αf,αr,α,λ");
        const RankList<TsunamiRankEntry>& list = ranking.reactions[side];
        for (int i = 0; i < list.count(); ++i) {
            const TsunamiRankEntry& e = list.slots[static_cast<std::size_t>(i)];
            // For a reaction entry the ranked value is p1, with p2 in second and b in third.
            CsvRow row(f6(e.value));
            appendValues(row, {e.second, e.third, e.time, e.front, e.back});
            row += ",";
            appendEntryTail(row, e);
            table.line(row);
        }
        table.line();
    }
}

// Builds the summary in memory in the order the rankings are nested: side, check, check point, and
// after them the two reaction lists. Each list is preceded by its number of rows, 0 for an empty
// one, so a reader knows where the next begins. The titles and headings passed along do not become
// lines of the file.
std::vector<std::string> tsunamiSummaryLines(const TsunamiRanking& ranking, int n, const std::string& fileName) {
    // The file is read by the design program and holds no headings: its rows are named by the
    // columns of the step file's lists, under their list.
    CsvText table(fileName);
    table.line("#0004");
    const RunStampValues& s = RunStamp;
    table.line(std::to_string(s.year) + "," + std::to_string(s.month) + "," + std::to_string(s.day) + "," +
               std::to_string(s.hour) + "," + std::to_string(s.minute) + "," + std::to_string(s.second));
    table.line(std::to_string(n));
    for (int side = 0; side < 2; ++side)
        for (int kind = 0; kind < 2; ++kind)
            for (int c = 0; c < n; ++c) {
                const RankList<TsunamiRankEntry>& list = ranking.lists[side][kind][static_cast<std::size_t>(c)];
                table.line(std::to_string(list.count()));
                table.titleNotWritten(0, std::string(side == 0 ? "押し波時 " : "引き波時 ") +
                                             (kind == 0 ? "滑動 最小Fs " : "転倒 最小Fo ") + trialCheckPointLabel(c));
                table.headingsNotWritten({kind == 0 ? "Fs,Fs 裏込考慮,時刻,前面水位,背面水位,越流,津波式,ai,ηf,ηr,αf,αr,α,λ"
                                                    : "Fo,Fo 裏込考慮,時刻,前面水位,背面水位,越流,津波式,ai,ηf,ηr,αf,αr,α,λ"});
                for (int i = 0; i < list.count(); ++i) {
                    const TsunamiRankEntry& e = list.slots[static_cast<std::size_t>(i)];
                    CsvRow row(f6(e.value));
                    // The 0 fills the second column, Fs or Fo with 裏込考慮, for which the trial keeps
                    // no value.
                    appendValues(row, {0, e.time, e.front, e.back});
                    appendSummaryTail(row, e);
                    table.line(row);
                }
            }
    for (int side = 0; side < 2; ++side) {
        const RankList<TsunamiRankEntry>& list = ranking.reactions[side];
        table.line(std::to_string(list.count()));
        table.titleNotWritten(0, std::string(side == 0 ? "押し波時" : "引き波時") + " 地盤反力 最大");
        table.headingsNotWritten({"p1,p2,b,時刻,前面水位,背面水位,越流,津波式,ai,ηf,ηr,αf,αr,α,λ"});
        for (int i = 0; i < list.count(); ++i) {
            const TsunamiRankEntry& e = list.slots[static_cast<std::size_t>(i)];
            CsvRow row(f6(e.value));
            appendValues(row, {e.second, e.third, e.time, e.front, e.back});
            appendSummaryTail(row, e);
            table.line(row);
        }
    }
    return table.lines();
}

// Checks the inputs before it touches a writer or a global, then runs the steps. An exception is
// passed on after the writers and the hook are cleared.
int runTsunamiTrial() {
    checkTsunamiTrialInputs();
    discardTsunamiTrialFiles();
    try {
        return runTsunamiTrialSteps();
    } catch (...) {
        // A cancel has put the files in place with the steps written so far (its hook); a
        // fatal stop leaves those of the last trial as they were.
        discardTsunamiTrialFiles();
        // Without this the hook would stay set after the trial is over, and a later cancel could
        // act on its files.
        setTsunamiTrialCancelHook(nullptr);
        throw;
    }
}

namespace {

// Does the trial in three parts: it sets up the globals, lists and files, computes the rows of the
// window, and then writes the lists and the summary. The part in the middle depends on the set-up
// having switched off all tides but the first and all cases, since a step only switches its own
// two.
int runTsunamiTrialSteps() {
    // Set-up.
    deriveActiveCases();
    KeptConditions kept;
    keep(kept);
    // Both switches stay 0 for the whole loop and get their former values back from restore.
    condition.anchorCheck = 0;
    pressureIntensities.intensitySwitch = 0;

    const WaterLevelTrialSettings& trial = waterLevelTrial;
    const double swl = trial.trialStillWaterLevel;
    // The still water level is the only tide of the trial. In these tables 1 marks a tide or case
    // in use and 2 one that is not, so after the set-up no case is active until a step sets one.
    condition.tideLevels[0] = swl;
    for (int t = 1; t < kTideCount; ++t) condition.tideLevels[t] = 0;
    for (auto& tide : condition.activeCases)
        for (int& c : tide) c = 2;
    condition.tideInUse[0] = 1;
    for (int t = 1; t < kTideCount; ++t) condition.tideInUse[t] = 2;

    // The cast limits the copy to the base part of the set. The formula, amplitude, rises and
    // coefficients in the rest are written anew at each step.
    static_cast<TsunamiCoveredValues&>(tsunamiConditions.sets[0][0]) = tsunamiConditions.trialCoveredValues;

    // Copies the trial's own force rows to the cases it computes: side 0 to case 4, side 1 to case
    // 5.
    for (int side = 0; side < 2; ++side) {
        const auto c = static_cast<std::size_t>(4 + side);
        const auto s = static_cast<std::size_t>(side);
        const int rows = std::min(trialForces.rowCount[s], kTrialForceRows);
        otherForces.rowCount[c] = rows;
        for (int i = 0; i < rows; ++i) {
            OtherForceRow& row = otherForces.rows[c][static_cast<std::size_t>(i)];
            row = trialForces.rows[s][static_cast<std::size_t>(i)];
            // The safety-factor method's unit factor of column 0, as every other row has it.
            if (condition.calculationMethod == 0) row.forceFactors[0] = 1.0;
        }
    }

    const int method = condition.calculationMethod;
    const int n = usedCheckPoints();
    TsunamiRanking ranking;
    // Must agree with the order used at the insertion. Method 2 ranks its ratios largest first and
    // starts from a very small number; the safety factors are ranked smallest first and start from
    // a very large one.
    const double startValue = method == 2 ? -999999.0 : 999999.0;
    for (int side = 0; side < 2; ++side) {
        for (int kind = 0; kind < 2; ++kind) {
            ranking.lists[side][kind].assign(static_cast<std::size_t>(n), {});
            for (auto& list : ranking.lists[side][kind]) list.reset(startValue);
        }
        // Reactions are ranked largest first under all methods, so their start value is negative
        // regardless of the method.
        ranking.reactions[side].reset(-99999.0);
    }

    const std::string stem = dataPathStemOrEnd("データパスファイル (DT_PATH) がオープンできません。");
    const std::string summaryName = stem + "_TURES.CSV";
    TsunamiTrialFiles& files = trialFiles();
    files.summary = summaryName;
    tsunamiSet().targets = {stem + "_TUTRL.CSV", stem + "_TUBSP.CSV", summaryName};
    // Set once the summary's name and the targets are known, because the hook uses both.
    setTsunamiTrialCancelHook(&cancelTsunamiTrialFiles);
    openOrEnd(files.steps, stem + "_TUTRL.CSV");
    // The step files are tables written in parts, a row at each step, between which the
    // trial computes.
    const std::string head1 = headerLine1(n), head2 = headerLine2(n);
    // The number of lines already in each file. The step file begins with its two heading rows,
    // the slope file has none.
    int stepLines = 2, slopeLines = 0;
    {
        CsvOnWriter table(fileNameOf(files.steps), files.steps);
        table.heading(head1);
        table.heading(head2);
    }
    showTsunamiTrialProgress(trial.trialStartTime, trial.trialEndTime, 0, 0, 0, 0);
    openOrEnd(files.slope, stem + "_TUBSP.CSV");

    // Time loop. The tide levels stay as set above: the weights and the buoyancy at them are
    // computed by the first step and reused by the others.
    const StepReuse reuse;
    const WaterLevelHistory& history = waterLevelHistory;
    for (int k = 0; k < history.historyCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const double t = history.historyTime[i], front = history.historyFront[i], back = history.historyBack[i];
        const WindowPlace place = trialWindowPlace(t, trial.trialStartTime, trial.trialEndTime);
        // The rows are taken to be in ascending time. With a window of 10 to 20 s and rows at 5,
        // 10, 20 and 30 s, the first is skipped, two are computed and the last ends the loop,
        // whatever follows it.
        if (place == WindowPlace::Before) continue;
        if (place == WindowPlace::After) break;
        showTsunamiTrialProgress(trial.trialStartTime, trial.trialEndTime, t, front, back, 1);
        processPendingMessages();

        const TsunamiStepKind kind = classifyTsunamiStep(front, back, swl, WorkingPressureTopLevel);
        const int side = kind.side, other = 1 - side;
        // Switches the step's case on and, below, the opposite one off. For example, front 0.5 and
        // back 2.5 at a still water level of 1.0, without overflow, is pull in set 3: case 5 is
        // on, case 4 off, and the amplitude is 1.5, or 0.75 when the rise is halved.
        condition.activeCases[0][4 + side] = 1;
        const auto set = static_cast<std::size_t>(kind.formulaSet);
        // The formula code and both coefficients are taken at the same set index, so they belong
        // together.
        const int code = trial.trialFormulaSwitches[set];
        const TsunamiStepValues values = tsunamiStepValues(kind, front, back, swl, trial.riseIsAmplitude, code);
        TsunamiSet& ts = tsunamiConditions.sets[0][side];
        ts.tsunamiFormula = code;
        ts.tsunamiAmplitude = values.amplitude;
        ts.etaFront = values.etaFront;
        ts.etaRear = values.etaRear;
        ts.alphaFront = trial.trialFormulaValueA[set];
        ts.alphaRear = trial.trialFormulaValueB[set];
        condition.activeCases[0][4 + other] = 2;
        TsunamiSet& os = tsunamiConditions.sets[0][other];
        os.tsunamiFormula = 0;
        // Clears what an earlier step of the opposite side left in its set.
        os.tsunamiAmplitude = os.etaFront = os.etaRear = os.alphaFront = os.alphaRear = 0;
        // Has to follow both changes to activeCases, so that the derived data matches the case of
        // this step.
        deriveActiveCases();
        const int caseIndex = 4 + side;

        // Clears the results and flags of the previous row, so that the pass starts as a run of
        // its own.
        PassKind = 0;
        NegativeReactionFound = 0;
        EccentricPosition = 0;
        resetRunState();
        processPendingMessages();
        // The order matters: the single loads come first and assembleStabilityForces last, then
        // the stability check, then the reactions. Messages are processed after each step and not
        // just once a row.
        for (int (*step)() : {&computeWavePressures, &computeWallWeights, &computeBuoyancy,
                              &computeDynamicWaterPressure, &computeOtherForces, &assembleStabilityForces}) {
            step();
            processPendingMessages();
        }
        if (method == 2) computeH30Stability();
        else checkStabilityWithAnchors();
        processPendingMessages();
        for (int (*step)() : {&computeEccentricLoadReaction, &computeLoadedWidths, &computeBottomReactions}) {
            step();
            processPendingMessages();
        }

        TsunamiRankEntry entry;
        entry.time = t;
        entry.front = front;
        entry.back = back;
        entry.overflow = kind.overflow;
        entry.formulaCode = code;
        // Read back from the set after the computation, so the entry shows what the set holds
        // then.
        entry.amplitude = ts.tsunamiAmplitude;
        entry.etaFront = ts.etaFront;
        entry.etaRear = ts.etaRear;
        entry.alphaFront = ts.alphaFront;
        entry.alphaRear = ts.alphaRear;
        // Only formula code 5 takes α and λ from the pressure result; for the other codes the
        // entry keeps its initial values.
        if (code == 5) {
            const WavePressureResult& wp = wavePressureResult(1, 0, side);
            entry.alpha = wp.tsunami.alpha;
            entry.lambda = wp.tsunami.lambda;
        }
        const bool smallestFirst = method != 2;
        for (int c = 0; c < n; ++c) {
            const TrialCheckPointResult r = trialCheckPointResult(caseIndex, c, method);
            const auto ci = static_cast<std::size_t>(c);
            // Results with a verdict above 1 are not ranked. One entry serves all lists: insert
            // copies it, so its value can be overwritten for the next check. With 1.2 and 1.5
            // listed, a safety factor of 1.3 goes between them.
            if (r.sliding.verdict <= 1) {
                entry.value = r.sliding.value;
                ranking.lists[side][0][ci].insert(entry.value, entry, smallestFirst);
            }
            if (r.overturning.verdict <= 1) {
                entry.value = r.overturning.value;
                ranking.lists[side][1][ci].insert(entry.value, entry, smallestFirst);
            }
        }
        const BottomReaction& reaction = bearingCase(caseIndex).reaction;
        // Comes after the check-point insertions, so that second and third are set only for the
        // reaction list. The key is p1 alone; p2 and b are carried along.
        entry.value = reaction.edgePressure1;
        entry.second = reaction.edgePressure2;
        entry.third = reaction.reactionWidth;
        ranking.reactions[side].insert(entry.value, entry, false);

        {
            CsvOnWriter table(fileNameOf(files.steps), files.steps);
            // Tells the table how many lines precede this row, 2 for the first step and 3 for the
            // next. The headings are given again for naming the cells, not to be written.
            table.continueAfter(stepLines++);
            table.headingsNotWritten({head1, head2});
            writeStepRow(table, kind, t, front, back, swl, code, n);
        }
        {
            CsvOnWriter table(fileNameOf(files.slope), files.slope);
            table.continueAfter(slopeLines++);
            table.headingsNotWritten({kSlopeColumns});
            writeSlopeRow(table, kind, t, front, back);
        }
        // Tested after each row, so a file that cannot be written is noticed at that step and not
        // after the whole history.
        checkTrialFilesWritable(tsunamiSet(), {&files.steps, &files.slope});
    }

    // End of the run.
    {
        CsvOnWriter table(fileNameOf(files.steps), files.steps);
        // The count now includes all the step rows; the empty line sets the lists apart from them.
        table.continueAfter(stepLines);
        table.line();
        writeTsunamiRankingSections(table, ranking, n);
    }
    // From here on a cancel must not run the hook, which would close the set early and delete the
    // summary.
    setTsunamiTrialCancelHook(nullptr);
    // The lines are complete before the set is closed, so the callback has only to write them out.
    const std::vector<std::string> summary =
        tsunamiSummaryLines(ranking, n, std::filesystem::path(summaryName).filename().string());
    closeTrialSet(tsunamiSet(), {&files.steps, &files.slope}, [&] {
        return platform::replaceFile(std::filesystem::path(summaryName), [&](platform::TextWriter& w) {
            for (const std::string& l : summary) w.line(l);
            return true;
        });
    });
    // Comes last, after the lists and files that are written under the trial's settings.
    restore(kept);
    return 0;
}

}  // namespace

}  // namespace engine
