/*
 * Steps a trial tide level down through a range and, at each level, works out the design wave,
 * puts it into the shared conditions, runs the stability steps for wave crest and trough, and
 * writes the results. runTideLevelTrial drives it all; the other functions format rows, page lines
 * and figures, or open, close and discard the output files. Design-wave text and diagrams go to
 * the page as each level is done, while factors and bottom pressures are also ranked and appended
 * under the stability rows at the end. The steps communicate through global condition and wave
 * records, so the trial copies the settings it replaces first and writes them back once its files
 * are closed. The eight files are handled as one set, and a flag about a shortened range stays
 * available for the closing note.
 */
#include "engine/trials/tide_trial.h"

#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/core/csv_file.h"
#include "engine/core/dt_path.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/figures.h"
#include "engine/core/page_file.h"
#include "engine/core/rounding.h"
#include "engine/core/run_setup.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/stability_records.h"
#include "engine/trials/trial_files.h"
#include "engine/trials/trial_inputs.h"
#include "engine/trials/trial_records.h"
#include "engine/water/design_wave.h"
#include "engine/water/wave_diagrams.h"
#include "engine/water/wave_tables.h"
#include "platform/numtext.h"

namespace engine {

namespace {

// "%+1.3f"
std::string signed3(double v) {
    // The sign is added to the finished text, so zero reads "+0.000", 1.8 reads "+1.800" and a
    // text that already starts with a minus is left alone.
    std::string s = fixedText(v, 3);
    if (s.empty() || s[0] != '-') s.insert(s.begin(), '+');
    return s;
}


// The eight files of the trial as one set: the page and its figure lists in the program
// folder (the page, the shoaling, breaking and λ0 diagrams), the four CSV files beside the data
// file (design wave, breaking zone, stability at the wave crest and trough).
const char* const kTidePageFiles[4] = {"00HAKOU.PDT", "00KsSaihaZu.PZA", "00KsZu.PZA", "00Ramuda0Zu.PZA"};
// The order matters: runTideLevelTrial picks entries 0 and 1 for the design wave and the breaking
// zone, and 2 or 3 for the crest or trough stability file.
const char* const kTideCsvSuffixes[4] = {"_HtTrl_Hakou.CSV", "_HtTrl_Saiha.CSV", "_HtTrl_ShosaY.CSV",
                                         "_HtTrl_ShosaT.CSV"};

// One object for the whole program, so opening, write checks and closing all work on the same set.
// Its target list is empty until findTideSetTargets fills it.
TrialSet& tideSet() {
    static TrialSet set{"トライアル結果出力用ファイルがオープンできません。", "トライアル結果出力用ファイルが書き込めません。",
                        true, {}};
    return set;
}

// The files of the set, for its box: those of the data file only when DT_PATH names it.
void findTideSetTargets() {
    // The list outlives a trial, so it is cleared first; otherwise a second trial would append its
    // names to those of the first.
    std::vector<std::filesystem::path>& targets = tideSet().targets;
    targets.clear();
    for (const char* name : kTidePageFiles) targets.push_back(programFile(name));
    std::string stem;
    // A path that cannot be read only leaves the CSV names out here. The trial itself asks for the
    // same stem later through dataPathStemOrEnd, whose message covers that case.
    if (readDataPathStem(programFolder(), stem) == DataPathStatus::Ok)
        for (const char* suffix : kTideCsvSuffixes) targets.emplace_back(stem + suffix);
}

// Ties each opening to the tide set, so that the set's own messages apply to whichever of the
// eight files is being opened.
void openOrEnd(platform::TextWriter& w, const std::filesystem::path& file) { openTrialFile(tideSet(), w, file); }

// The levels computed when the count of levels cut the range short: the last one and the end
// level it did not reach.
struct TideLevelsCut {
    // The two levels have a meaning only while this flag is true; tideTrialEndNote tests it before
    // reading them.
    bool cut = false;
    double lastLevel = 0, endLevel = 0;
};
// Carries the result from runTideLevelTrial to tideTrialEndNote, which is called separately. It is
// cleared at the start of a trial and again when one fails.
TideLevelsCut& tideLevelsCut() {
    static TideLevelsCut c;
    return c;
}

// Builds one of three heading lines whose commas must match stabilityRow column for column. Two
// columns come first, then two factors per check point and a blank, then 19 columns per point: 17
// values and two blanks. With one point, ΣV stands in column 6 and p1 in column 25, counted from
// 1. A column added here has to be added to the row and to kStabilityColumns as well.
std::string stabilityHeader(int line, int n) {
    std::string s;
    if (line == 1) {
        s = ",,";
        for (int c = 0; c < n; ++c) s += trialCheckPointLabel(c) + ",,";
        s += ",";
        // 19 commas carry the label over the point's whole group, so the next label lands above
        // the next point's ΣV.
        for (int c = 0; c < n; ++c) s += trialCheckPointLabel(c) + std::string(19, ',');
    } else if (line == 2) {
        s = ",波の山or,";
        for (int c = 0; c < n; ++c) s += "滑動,転倒,";
        s += ",";
        for (int c = 0; c < n; ++c)
            s += "鉛直力,水平力,鉛直力Ｍ,水平力Ｍ,,,波力,他外力,揚圧力,壁体重量,浮力,他外力,波力,他外力,揚圧力,壁体重量,浮力,"
                 "他外力,,";
        s += "底面反力,底面反力,分布幅";
    } else {
        s = "潮位,波の谷,";
        for (int c = 0; c < n; ++c) s += "Fs,Fo,";
        s += ",";
        for (int c = 0; c < n; ++c) s += "ΣV,ΣH,ΣMV,ΣMH,μ,,PH,TgH,PU,W,Wf,TgV,MPH,MTgH,MPU,MW,MWf,MTgV,,";
        s += "p1,p2,b";
    }
    // None of the three lines ends in a line break; the table that receives them as headings ends
    // the lines.
    return s;
}

// The names of a stability row's columns after the check point's label, as the header has them.
const char* const kStabilityColumns[17] = {"ΣV", "ΣH", "ΣMV", "ΣMH", "μ",   "PH",  "TgH", "PU", "W",
                                           "Wf", "TgV", "MPH", "MTgH", "MPU", "MW", "MWf", "MTgV"};

// The headings of a stability file: the check points, the groups, the columns.
std::vector<std::string> stabilityHeadings(int n) { return {stabilityHeader(1, n), stabilityHeader(2, n), stabilityHeader(3, n)}; }

// Reads the records left by the latest run of the steps, so it has to be called before the next
// level overwrites them. The side serves directly as the case number: 0 for the crest, 1 for the
// trough.
std::string stabilityRow(int side, double level, int n) {
    const StabilityForces& rec = stabilityCase(side);
    // A box names each value by the row's tide level and side, the check point and the column.
    const std::string row = "潮位 " + signed3(level) + (side == 0 ? " 波の山 " : " 波の谷 ");
    // The full name of a value is joined only when the value cannot be printed. Each cell brings
    // its own leading comma, which is why the blank columns below need just one extra comma.
    const auto cell = [](double v, const std::string& where, std::string_view column) {
        if (!printableValue(v)) checkPrintable(v, where + std::string(column));
        return "," + platform::formatFixed(v, 3);
    };
    std::string s = cformat("%.3f", {level}) + (side == 0 ? ",波の山" : ",波の谷");
    for (int c = 0; c < n; ++c) {
        // The factors come from trialCheckPointResult, as they do for the ranking lists, so the
        // rows and the ranked tables show the same quantities.
        const TrialCheckPointResult r = trialCheckPointResult(side, c, 0);
        const std::string label = row + trialCheckPointLabel(c);
        // A point with no action on it has no meaningful factor, so dashes fill the cell and the
        // columns after it stay in place.
        s += r.sliding.verdict == kVerdictNoAction ? ",----" : cell(r.sliding.value, label, " Fs");
        s += r.overturning.verdict == kVerdictNoAction ? ",----" : cell(r.overturning.value, label, " Fo");
    }
    s += ",";
    for (int c = 0; c < n; ++c) {
        const auto j = static_cast<std::size_t>(c);
        // A check point without a record prints as zeros instead of being skipped, since a missing
        // group would shift p1, p2 and b to the left.
        static const CheckPointForces kNone{};
        const CheckPointForces& p = j < rec.checkPoints.size() ? rec.checkPoints[j] : kNone;
        const double friction = j < rec.safety.size() ? rec.safety[j].frictionDesign[0] : 0.0;
        const std::string label = row + trialCheckPointLabel(c) + " ";
        // The order must follow kStabilityColumns and the third heading line: the loop below pairs
        // value k with name k, so a swap here would mislabel numbers without any error.
        const double values[17] = {p.sumV[0],         p.sumH[0],         p.sumVMoment[0],     p.sumHMoment[0],
                                   friction,          p.waveH[0],        p.otherH[0],         p.uplift[0],
                                   p.weight[0],       p.buoyancy[0],     p.otherV[0],         p.waveHMoment[0],
                                   p.otherHMoment[0], p.upliftMoment[0], p.weightMoment[0],   p.buoyancyMoment[0],
                                   p.otherVMoment[0]};
        for (int k = 0; k < 17; ++k) {
            s += cell(values[k], label, kStabilityColumns[k]);
            // Leaves the blank column after μ, the fifth value, between the sums and the separate
            // loads.
            if (k == 4) s += ",";
        }
        s += ",";
    }
    const BottomReaction& r = bearingCase(side).reaction;
    // The reaction belongs to the side and not to a check point, so it is written once after all
    // the groups, named by the row alone.
    return s + cell(r.edgePressure1, row, "p1") + cell(r.edgePressure2, row, "p2") + cell(r.reactionWidth, row, "b") +
           ",";
}

// The name of a trial file as a box names it.
std::string fileNameOf(const platform::TextWriter& w) { return w.path().filename().string(); }

// One figure of the level into its figure list and its line on the page.
template <class Draw>
void putFigure(platform::TextWriter& list, platform::TextWriter& page, const std::string& name, Draw draw) {
    // The same name heads the figure in its list and stands in the page's reference line, so the
    // page can find the figure. The page line is written after the figure has been drawn and
    // stored, so a drawing that throws leaves no reference to it.
    const OutputScope scope(fileNameOf(list));
    FigureList figure;
    figure.raw(name);
    draw(figure);
    figure.endFigure();
    list.write(figure.contents());
    page.line("$0                  " + name);
}

// Chooses the diagram by the kind of shoaling coefficient the point was computed with. Both kinds
// plot h/L0 against Ks with the same decimals and differ in the curve and the last position value.
void ksDiagram(const DesignWavePoint& p, const int* dec, FigureList& f) {
    if (p.shoalingKind == 1)
        drawKsBishoDiagram(p.depthToWavelength, p.shoalingCoefficient, dec[4], dec[5], 600, 1800, f);
    else
        drawKsDiagram(p.depthToWavelength, p.shoalingCoefficient, dec[4], dec[5], 600, 1900, f);
}

// "%03d"
std::string numbered(int k) {
    // Pads with zeros to three digits, so 7 gives "007", while 1000 keeps its four digits.
    std::string digits = std::to_string(k);
    if (k >= 0 && digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

// The figures of a level (the table of the design-wave page, top to bottom).
void writeLevelFigures(int k, int slopeClass, const DesignWavePoint& wall, const DesignWavePoint& hb,
                       const DesignWavePoint& zone, const int* dec) {
    // Draws the figures that fit the state of the wall point. A deep point gets one, a point that
    // does not break gets three, and a breaking wall gets figures for three points, marked A, B
    // and C for the wall, hb and the highest wave in the zone. The number comes from the
    // zero-based level index, so the first level's figures carry 000 although the page calls it
    // 1).
    TideTrialFiles& f = tideTrialFiles();
    const std::string num = numbered(k);
    auto saiha = [&](const DesignWavePoint& p) {
        // The returned function refers to the caller's point and does not copy it. That holds
        // because putFigure calls it at once, before the next level changes the points.
        return [&, slopeClass](FigureList& fl) {
            drawKsSaihaDiagram(slopeClass, p.relativeDepth, p.breakingHeightRatio, dec[3], dec[6], 600, 1500, fl);
        };
    };
    auto lambda0 = [&](const DesignWavePoint& p) {
        return [&, slopeClass](FigureList& fl) {
            drawLambda0Diagram(slopeClass, p.relativeDepth, p.lambda0, dec[3], dec[8], 600, 1500, fl);
        };
    };
    auto ks = [&](const DesignWavePoint& p) { return [&](FigureList& fl) { ksDiagram(p, dec, fl); }; };

    // For a deep point, only the shoaling diagram is drawn; the breaking and λ0 diagrams are left
    // out, and the page text gives λ0 as a fixed value.
    if (wall.state == kDeepPoint) {
        putFigure(f.ksSaihaFigures, f.designWavePage, "KS_ZU" + num + ".PZK", ks(wall));
        return;
    }
    // Only the breaking case shows several points, so only here does the wall's own group need a
    // title with its depth.
    if (wall.state == kBreaking) {
        f.designWavePage.line("$0  2行.PFM");
        f.designWavePage.line(cformat("01    堤前 水深h = %.*f(m)", {dec[0], wall.depth}));
    }
    putFigure(f.ksFigures, f.designWavePage, "KS_SAIHA" + num + "A.PZK", saiha(wall));
    if (wall.state == kNotBreaking) {
        putFigure(f.ksSaihaFigures, f.designWavePage, "KS_ZU" + num + ".PZK", ks(wall));
        putFigure(f.lambda0Figures, f.designWavePage, "RAMU0_ZU" + num + "A.PZK", lambda0(wall));
        return;
    }
    // Reached only when the wall breaks, so it has no shoaling diagram. The points hb and zone are
    // tested for themselves below, as either may still be unbroken.
    putFigure(f.lambda0Figures, f.designWavePage, "RAMU0_ZU" + num + "A.PZK", lambda0(wall));
    f.designWavePage.line("$1  1行.PFM");
    f.designWavePage.line(cformat("00    5波高沖 水深hb = %.*f(m)", {dec[0], hb.depth}));
    putFigure(f.ksFigures, f.designWavePage, "KS_SAIHA" + num + "B.PZK", saiha(hb));
    if (hb.state == kNotBreaking) putFigure(f.ksSaihaFigures, f.designWavePage, "KS_ZU" + num + "B.PZK", ks(hb));
    putFigure(f.lambda0Figures, f.designWavePage, "RAMU0_ZU" + num + "B.PZK", lambda0(hb));
    f.designWavePage.line("$1  1行.PFM");
    f.designWavePage.line(cformat("00    5波高沖区間でλ$S0$Z・H$S1/3$Z最大  水深h = %.*fm", {dec[0], zone.depth}));
    putFigure(f.ksFigures, f.designWavePage, "KS_SAIHA" + num + "C.PZK", saiha(zone));
    if (zone.state == kNotBreaking) putFigure(f.ksSaihaFigures, f.designWavePage, "KS_ZU" + num + "C.PZK", ks(zone));
    putFigure(f.lambda0Figures, f.designWavePage, "RAMU0_ZU" + num + "C.PZK", lambda0(zone));
}

// A row of the table of the three points, each value named by the row and its column.
std::string pointLine(const char* head, const DesignWavePoint& p, const int* dec) {
    // Drops the four leading characters, the page code and two spaces, so that "02    堤前" names
    // its values as 堤前. Every head must therefore be at least four characters long, with nothing
    // but ASCII in those four.
    const std::string row = platform::trimAscii(std::string(head).substr(4)) + " ";
    const auto cell = [&](double v, int width, int decimals, const char* column) {
        return fixedTextWidth(v, width, decimals, row + column);
    };
    // The last column is a product, so its decimals are the sum of those of its factors: with two
    // for H1/3 and one for λ0, 5.25 × 1.8 is shown in full as 9.450.
    return std::string(head) + cell(p.depth, 7, dec[0], "h or hb") + "  " + cell(p.relativeDepth, 7, dec[3], "h/H0'") +
           "  " + cell(p.depthToWavelength, 7, dec[4], "h/L0") + "  " +
           cell(p.adoptedCoefficient, 7, dec[5], "Ks or H1/3/H0'") + "  " + cell(p.significantHeight, 7, dec[7], "H1/3") +
           "  " + cell(p.lambda0, 7, dec[8], "λ0") + "  " + cell(p.maximumHeight, 8, dec[7] + dec[8], "λ0・H1/3");
}

// Holds values and not references, so later changes to the global records cannot reach it. The
// wave conditions are kept whole because each level rewrites many of their fields.
struct KeptConditions {
    int designStandard = 0, anchorCheck = 0, intensitySwitch = 0;
    double tideLevels[kTideCount] = {};
    int tideInUse[kTideCount] = {};
    int activeCases[kTideCount][6] = {};
    WaveConditions waves;
};

}  // namespace

// Returns the text of one level without writing it; the caller sends the lines to the page. The
// index k counts from zero and is shown as k + 1. For a breaking wall the list stops after the
// deep-water line, and the caller continues with the table of three points.
std::vector<std::string> designWavePageLines(int k, double level, int breaking, const DesignWavePoint& wall,
                                             const DesignWaveConstants& c, double deepHeight, double deepPeriod,
                                             const int* dec) {
    std::vector<std::string> out;
    // Each line is built in line, so that a number is named by the text before it.
    const auto line = [&](std::string start, const std::function<void(std::string&)>& build) {
        // The builder appends to a string that already holds the start of the line, which is how
        // the formatting can see the words before a number.
        build(start);
        out.push_back(std::move(start));
    };
    const std::string mark = breaking == 1 ? " (砕波)" : " (非砕波)";
    line("$N1 検討潮位 ", [&](std::string& t) { appendFormatted(t, "%+1.3fm %s", {level, mark}); });
    // The first level follows directly on the page heading, and later ones use the other form of
    // the spacing line.
    out.push_back(k == 0 ? "$0  1行.PFM" : "$1  1行.PFM");
    line("00  " + std::to_string(k + 1) + ") 検討潮位 ", [&](std::string& t) { appendFormatted(t, "%+1.3fm %s", {level, mark}); });
    out.push_back("$0  1行.PFM");
    line("00    ", [&](std::string& t) {
        appendFormatted(t, "H$S0$Z'=%.3f(m) , T$S0$Z=%.3f(s) , L$S0$Z=%.*f(m) , ",
                        {deepHeight, deepPeriod, dec[1], c.deepWaterWaveLength});
        // When the steepness was clamped, both the computed and the adopted value are printed, so
        // a reader can see that h/L-type figures rest on the second one.
        if (c.steepnessClamped == 1)
            appendFormatted(t, "H$S0$Z'/L$S0$Z=%.*f ･･･ %.*f", {dec[2], c.computedSteepness, dec[2], c.adoptedSteepness});
        else
            appendFormatted(t, "H$S0$Z'/L$S0$Z=%.*f", {dec[2], c.adoptedSteepness});
    });
    if (wall.state == kBreaking) return out;   // the table of the three points follows
    out.push_back("$0  1行.PFM");
    line("00    堤前  ", [&](std::string& t) {
        appendFormatted(t, "h=%.*f(m) , h/H$S0$Z'=%.*f , h/L$S0$Z=%.*f ",
                        {dec[0], wall.depth, dec[3], wall.relativeDepth, dec[4], wall.depthToWavelength});
    });
    out.push_back("$0  1行.PFM");
    line("00    ", [&](std::string& t) {
        appendFormatted(t, "H$S1/3$Z = Ks・H$S0$Z' = %.*f×%.*f = %.*f(m)",
                        {dec[5], wall.adoptedCoefficient, dec[7], deepHeight, dec[7], wall.significantHeight});
    });
    out.push_back("$0  1行.PFM");
    // Above h/H0' = 4.0 the page gives the fixed 1.8 with its reason, and does not print the
    // point's own lambda0 field.
    if (wall.state == kDeepPoint)
        line("00    ", [&](std::string& t) {
            appendFormatted(t, "波高の補正係数λ$S0$Z   h/H$S0$Z'＞4.0のため、λ$S0$Z = %.*f とする。", {dec[8], 1.8});
        });
    else
        line("00    ", [&](std::string& t) { appendFormatted(t, "波高の補正係数λ$S0$Z = %.*f", {dec[8], wall.lambda0}); });
    return out;
}

// Builds the ranked tables of one side: smallest sliding factors, smallest overturning factors,
// then largest bottom pressures. In lists, the first index is the kind, 0 for sliding and 1 for
// overturning, and the second is the check point, so each vector needs at least n entries.
std::vector<std::string> tideRankingSections(int side, const std::vector<RankList<TideRankEntry>> lists[2],
                                             const RankList<TideRankEntry>& reactions, int n,
                                             const std::string& fileName, int linesBefore) {
    // A table of its file below the lines written before; each row is named by the section's
    // titles, its check point and the column's heading.
    CsvText table(fileName);
    table.continueAfter(linesBefore);
    const std::string head = side == 0 ? "【波の山】" : "【波の谷】";
    // hb itself is not stored in an entry. It is recovered as level minus ground level: at +1.800
    // with hb ground at -20.600 the column shows 22.400.
    const auto tail = [](CsvRow& row, const TideRankEntry& e) {
        row += cformat(",%.6f,%.6f,%.6f,%.6f", {e.value, e.level, e.hbLevel, e.level - e.hbLevel});
        row += e.breaking == 1 ? ",砕波" : ",非砕波";
        row += cformat(",%.6f,%.6f", {e.height, e.lambda0});
    };
    table.line();
    for (int kind = 0; kind < 2; ++kind) {
        // The side's title is written once for both factor tables; the second one gets a blank
        // line in its place.
        if (kind == 0) table.title(0, head);
        else table.line();
        table.title(1, kind == 0 ? "滑動 最小Fs" : "転倒 最小Fo");
        table.heading(std::string("検討点,") + (kind == 0 ? "Fs" : "Fo") + ",潮位,hb標高,hb,砕波,H1/3,λ0");
        for (int c = 0; c < n; ++c) {
            const RankList<TideRankEntry>& list = lists[kind][static_cast<std::size_t>(c)];
            // Stays in force for all rows of the point, which matters because only the first row
            // has the label in its own first cell.
            const QuantityHeading point(trialCheckPointLabel(c));
            // At most ten rows are taken, and fewer when the list holds fewer, so a short trial or
            // a point with no action gives a shorter table or an empty one.
            for (int i = 0; i < list.count(10); ++i) {
                CsvRow row(i == 0 ? trialCheckPointLabel(c) : std::string());
                tail(row, list.slots[static_cast<std::size_t>(i)]);
                table.line(row);
            }
        }
    }
    table.line();
    table.line();
    table.title(0, head);
    table.title(1, "地盤反力 最大");
    table.heading("p1,p2,b,潮位,hb標高,hb,砕波,H1/3,λ0");
    // The entry's three numbers are used differently here: value is p1, second is p2 and third is
    // b. The order is that of p1 alone.
    for (int i = 0; i < reactions.count(10); ++i) {
        const TideRankEntry& e = reactions.slots[static_cast<std::size_t>(i)];
        CsvRow row;
        row += cformat("%.6f,%.6f,%.6f", {e.value, e.second, e.third});
        row += cformat(",%.6f,%.6f,%.6f", {e.level, e.hbLevel, e.level - e.hbLevel});
        row += e.breaking == 1 ? ",砕波" : ",非砕波";
        row += cformat(",%.6f,%.6f", {e.height, e.lambda0});
        table.line(row);
    }
    table.line();
    return table.lines();
}

// Called before a trial to drop what an earlier one may have left open, and after a failure to
// give up what was written so far. A file added to the set must be added to this list and to the
// lists used for closing and for the write check.
void discardTideTrialFiles() {
    TideTrialFiles& f = tideTrialFiles();
    for (platform::TextWriter* w : {&f.designWaveCsv, &f.breakingCsv, &f.stabilityYCsv, &f.stabilityTCsv,
                                    &f.designWavePage, &f.ksFigures, &f.ksSaihaFigures, &f.lambda0Figures})
        w->discard();
}

// Closes the eight files in a single call, so that they are put in place as a set and not one by
// one.
int closeTideTrialFiles() {
    TideTrialFiles& f = tideTrialFiles();
    // A file that was never opened (a trial given up before it opened them) is passed over.
    closeTrialSet(tideSet(), {&f.designWaveCsv, &f.breakingCsv, &f.stabilityYCsv, &f.stabilityTCsv,
                              &f.designWavePage, &f.ksFigures, &f.ksSaihaFigures, &f.lambda0Figures});
    return 0;
}

std::string tideLevelsCutNote(double lastLevel, double endLevel) {
    // Short lines: a desktop box wraps a longer one wherever its width ends, in mid-word.
    return "ただし、計算する潮位の数が上限の " + std::to_string(kTideTrialMaxLevels) + " を超えるため、\n" +
           "計算範囲を打ち切りました。\n最後に計算した潮位は " + signed3(lastLevel) + "m です。\n(終了潮位 " +
           signed3(endLevel) + "m までは計算していません。)";
}

// Gives an empty text when the whole range was computed. It reflects the latest trial, so it
// should be read before another one starts.
std::string tideTrialEndNote() {
    const TideLevelsCut& c = tideLevelsCut();
    if (!c.cut) return {};
    return tideLevelsCutNote(c.lastLevel, c.endLevel);
}

// Returns 0 when every level has been computed and the files are in place; any failure leaves by
// an exception after the open files have been discarded. Inputs are checked and the pitch is
// tested before the first file is opened.
int runTideLevelTrial() {
    checkTideTrialInputs();
    discardTideTrialFiles();
    // Without this, a full-range trial would still report the shortened range of the one before.
    tideLevelsCut() = {};
    findTideSetTargets();
    // The levels step down by the pitch: without a positive pitch there is no series.
    if (!(waveForceTrial.levelPitch > 0))
        fatalError("潮位トライアルの潮位ピッチ (" + platform::formatFixed(waveForceTrial.levelPitch, 3) +
                   "m) が 0 以下です。\nデータを確認して下さい。");
    TideTrialFiles& f = tideTrialFiles();
    try {
        const WaveForceTrialSettings& w = waveForceTrial;
        const int* dec = w.trialDecimals;
        const int slopeClass = w.seabedSlopeIndex;

        // Set-up.
        openOrEnd(f.designWavePage, programFile(kTidePageFiles[0]));
        f.designWavePage.line("設計波の算定");
        f.designWavePage.line(pageStampLine());
        f.designWavePage.line("$M0 設計波の算定");
        f.designWavePage.line("$1  1行.PFM");
        openOrEnd(f.ksSaihaFigures, programFile(kTidePageFiles[1]));
        openOrEnd(f.ksFigures, programFile(kTidePageFiles[2]));
        openOrEnd(f.lambda0Figures, programFile(kTidePageFiles[3]));

        // The tables and diagram labels depend on the seabed slope class and not on the tide
        // level, so they are loaded once, ahead of the loop.
        readKsSaihaTable(slopeClass);
        readKsTables();
        readLambda0Table();
        readKsBishoTable();
        setKsSaihaDiagramLabels(slopeClass);
        setKsDiagramLabels();

        // The copy has to be made before the assignments below; taken any later, it would hold the
        // trial's settings instead of the user's.
        KeptConditions kept;
        kept.designStandard = condition.designStandard;
        kept.anchorCheck = condition.anchorCheck;
        kept.intensitySwitch = pressureIntensities.intensitySwitch;
        for (int t = 0; t < kTideCount; ++t) {
            kept.tideLevels[t] = condition.tideLevels[t];
            kept.tideInUse[t] = condition.tideInUse[t];
            for (int c = 0; c < 6; ++c) kept.activeCases[t][c] = condition.activeCases[t][c];
        }
        kept.waves = waveConditions;
        const int keptGoda = waveConditions.fishingPortFormula;
        condition.anchorCheck = 0;
        pressureIntensities.intensitySwitch = 0;
        condition.designStandard = 2;
        condition.calculationMethod = 0;
        // Column 0 of the safety-factor method carries unit factors, whatever method the data
        // set was saved with.
        applySafetyFactorOverride();
        waveConditions.fishingPortFormula = 1;
        // Every case is first set to 2, then the first two of tide 0 are set to 1. Those two are
        // the crest and trough whose results are read below as sides 0 and 1.
        for (auto& tide : condition.activeCases)
            for (int& c : tide) c = 2;
        condition.activeCases[0][0] = condition.activeCases[0][1] = 1;
        condition.tideInUse[0] = 1;
        for (int t = 1; t < kTideCount; ++t) condition.tideInUse[t] = 2;

        // Fixed once for the trial, because the headings, the rows and the ranking lists must all
        // agree on the number of check points.
        const int n = usedCheckPoints();
        std::vector<RankList<TideRankEntry>> lists[2][2];
        RankList<TideRankEntry> reactions[2];
        for (int side = 0; side < 2; ++side) {
            for (int kind = 0; kind < 2; ++kind) {
                lists[side][kind].assign(static_cast<std::size_t>(n), {});
                // The starting values lie at the losing end of each ranking. Where the smallest
                // wins, a factor of 1.2 goes ahead of 999.0; where the largest wins, a pressure
                // goes ahead of -99999.0.
                for (auto& l : lists[side][kind]) l.reset(999.0);
            }
            reactions[side].reset(-99999.0);
        }

        const std::string stem = dataPathStemOrEnd("データパスファイル (DT_PATH) がオープンできません。");
        // The CSV files are tables written in parts, a row at each level, under the headings
        // at their heads; the lines of each are counted for the rows' places.
        openOrEnd(f.designWaveCsv, stem + kTideCsvSuffixes[0]);
        {
            CsvOnWriter table(fileNameOf(f.designWaveCsv), f.designWaveCsv);
            for (const char* heading : kDesignWaveSummaryHeadings) table.heading(heading);
        }
        // The design-wave count starts at 2 for the headings already in the file, and the
        // breaking-zone count at 0 because nothing has been written there yet.
        int designWaveLines = 2, breakingLines = 0;
        openOrEnd(f.breakingCsv, stem + kTideCsvSuffixes[1]);
        const std::vector<std::string> stabilityHead = stabilityHeadings(n);
        for (platform::TextWriter* s : {&f.stabilityYCsv, &f.stabilityTCsv}) {
            openOrEnd(*s, stem + kTideCsvSuffixes[s == &f.stabilityYCsv ? 2 : 3]);
            CsvOnWriter table(fileNameOf(*s), *s);
            for (const std::string& heading : stabilityHead) table.heading(heading);
        }
        // One count serves both stability files, since each has the same headings and gains
        // exactly one row per level.
        int stabilityLines = static_cast<int>(stabilityHead.size());
        showTideTrialProgress(w.trialStartLevel, w.trialEndLevel, w.levelPitch, 0, 0);

        const std::vector<double> levels = tideTrialLevels(
            w.trialStartLevel, w.trialEndLevel, w.levelPitch,
            [](double v, double unit) { return roundToUnit(v, unit, 2); });
        // A last level within 0.0001 m of the end counts as having reached it, so a small rounding
        // difference raises no note. Stopping at +0.500 with an end level of 0.000 does. The list
        // must hold at least one level for back() to be valid.
        if (std::fabs(levels.back() - w.trialEndLevel) >= 0.0001)
            tideLevelsCut() = {true, levels.back(), w.trialEndLevel};
        DesignWavePoint wall, hb, zone;
        for (std::size_t k = 0; k < levels.size(); ++k) {
            const double level = levels[k];
            // The stability steps take the level from the shared conditions, so it is placed in
            // tide 0, the only tide in use, before any of them runs.
            condition.tideLevels[0] = level;
            showTideTrialProgress(w.trialStartLevel, w.trialEndLevel, w.levelPitch, level, 1);
            processPendingMessages();
            const std::string levelName = "検討潮位 " + signed3(level) + "m";
            int breaking = 0;
            {
                const QuantityHeading quantity(levelName + " の設計波");
                breaking = designWaveAtTide(level, wall, hb, zone, f.designWaveCsv, designWaveLines, f.breakingCsv,
                                            breakingLines);
            }
            // When waves break, the design uses the point with the highest λ0・H1/3 in the zone
            // offshore of the wall; otherwise it uses the wall point. The wave height and λ0 below
            // must both come from this one point.
            const DesignWavePoint& used = breaking == 1 ? zone : wall;

            WaveSet& set = waveConditions.perTide[0];
            set.h13 = used.significantHeight;
            set.lambda0 = used.lambda0;
            // Turns the depth at hb into a ground level: a tide of +1.8 m and a depth of 22.4 m
            // give -20.6 m. It changes with each level, unlike the seabed level on the next line,
            // which is an input.
            set.groundLevelAtHb = level - hb.depth;
            set.groundLevelAtH = w.seabedLevel;
            waveConditions.groundLevelAtHPrime = w.wallBottomLevel;
            waveConditions.absorberCrestOrDLevel = w.footCrownLevel;
            set.incidentAngle = w.incidenceAngle;
            set.waveLengthMode = w.waveLengthMode;
            set.period = w.trialPeriod;
            set.waveLength = w.trialWaveLength;
            set.lambdaCalcMode2 = w.trialLambdaSwitch;
            for (int i = 0; i < 3; ++i) set.lambdas[i] = w.trialLambdas[i];
            set.equivalentDeepwaterHeight = w.deepWaterHeight;

            {
                const OutputScope pageScope(fileNameOf(f.designWavePage));
                const QuantityHeading pageQuantity(levelName + " の設計波");
                for (const std::string& l : designWavePageLines(static_cast<int>(k), level, breaking, wall,
                                                                designWaveConstants(), w.deepWaterHeight,
                                                                w.deepWaterPeriod, dec))
                    f.designWavePage.line(l);
                // designWavePageLines stopped early for this state, so the table written here
                // takes the place of the wall-only lines. The figures follow in either case.
                if (wall.state == kBreaking) {
                    f.designWavePage.line("$0  5行.PFM");
                    f.designWavePage.line("00                      h or hb   h/H$S0$Z'    h/L$S0$Z    Ks or      "
                                          "H$S1/3$Z      λ$S0$Z  λ$S0$Z・H$S1/3$Z ");
                    f.designWavePage.line("01                        (m)                     H$S1/3$Z/H$S0$Z'    (m)   "
                                          "            (m)   ");
                    f.designWavePage.line(pointLine("02    堤前             ", wall, dec));
                    f.designWavePage.line(pointLine("03    5波高沖          ", hb, dec));
                    f.designWavePage.line(pointLine("04    5波高沖区間最大  ", zone, dec));
                }
                writeLevelFigures(static_cast<int>(k), slopeClass, wall, hb, zone, dec);
            }

            // The case flags and the run state are renewed at every level, so that nothing found
            // at the previous tide, such as a negative reaction, carries over.
            deriveActiveCases();
            PassKind = 0;
            NegativeReactionFound = 0;
            EccentricPosition = 0;
            resetRunState();
            processPendingMessages();
            // The steps run in the order listed. The wave, weight, buoyancy and other loads must
            // be ready before assembleStabilityForces sums them, and the sums before the stability
            // check.
            for (int (*step)() : {&computeWavePressures, &computeWallWeights, &computeBuoyancy,
                                  &computeDynamicWaterPressure, &computeOtherForces, &assembleStabilityForces,
                                  &checkStabilityWithAnchors, &computeBackFillResistance, &computeLoadedWidths}) {
                step();
                processPendingMessages();
            }
            // Has to come before the bearingCase reads below, which would otherwise pick up the
            // previous level's reaction.
            computeBottomReactions();

            // The fields that describe the level are filled once and shared by every insertion;
            // only value changes from one list to the next.
            TideRankEntry e;
            e.level = level;
            e.height = set.h13;
            e.lambda0 = set.lambda0;
            e.breaking = breaking;
            e.hbLevel = set.groundLevelAtHb;
            for (int side = 0; side < 2; ++side) {
                for (int c = 0; c < n; ++c) {
                    const TrialCheckPointResult r = trialCheckPointResult(side, c, 0);
                    const auto ci = static_cast<std::size_t>(c);
                    // A point without action is left out of the ranking, as its factor would be no
                    // real minimum. The stability row shows dashes for it.
                    if (r.sliding.verdict != kVerdictNoAction) {
                        e.value = r.sliding.value;
                        lists[side][0][ci].insert(e.value, e, true);
                    }
                    if (r.overturning.verdict != kVerdictNoAction) {
                        e.value = r.overturning.value;
                        lists[side][1][ci].insert(e.value, e, true);
                    }
                }
                const BottomReaction& r = bearingCase(side).reaction;
                // Works on a copy, so p2 and b do not end up in the entry that the other side's
                // factor lists use next.
                TideRankEntry re = e;
                re.value = r.edgePressure1;
                re.second = r.edgePressure2;
                re.third = r.reactionWidth;
                reactions[side].insert(re.value, re, false);
            }
            for (int side = 0; side < 2; ++side) {
                platform::TextWriter& out = side == 0 ? f.stabilityYCsv : f.stabilityTCsv;
                CsvOnWriter table(fileNameOf(out), out);
                table.continueAfter(stabilityLines);
                // The headings were written when the file was opened. This table object is new at
                // each level, so it is told their text for naming values without writing them
                // again.
                table.headingsNotWritten({stabilityHead[0], stabilityHead[1], stabilityHead[2]});
                CsvRow row;
                row += stabilityRow(side, level, n);
                table.line(row);
            }
            // Counted after both sides, so that the crest and trough rows of a level get the same
            // line number in their files.
            ++stabilityLines;
            // Tested at every level, so a full disk or similar failure stops the trial then and
            // not after the whole range has been computed.
            checkTrialFilesWritable(tideSet(), {&f.designWaveCsv, &f.breakingCsv, &f.stabilityYCsv, &f.stabilityTCsv,
                                                &f.designWavePage, &f.ksFigures, &f.ksSaihaFigures, &f.lambda0Figures});
        }

        // Runs after the last level, when the rankings are final. The line count now covers
        // headings and rows, for example 3 + 41 = 44 after 41 levels, and places the ranked tables
        // below them.
        for (int side = 0; side < 2; ++side) {
            platform::TextWriter& out = side == 0 ? f.stabilityYCsv : f.stabilityTCsv;
            for (const std::string& l :
                 tideRankingSections(side, lists[side], reactions[side], n, fileNameOf(out), stabilityLines))
                out.line(l);
        }
        closeTideTrialFiles();

        // Puts back the copied settings once the files are closed, so that later calculations see
        // the data set's own tides and waves and not the last trial level.
        condition.designStandard = kept.designStandard;
        condition.anchorCheck = kept.anchorCheck;
        pressureIntensities.intensitySwitch = kept.intensitySwitch;
        for (int t = 0; t < kTideCount; ++t) {
            condition.tideLevels[t] = kept.tideLevels[t];
            condition.tideInUse[t] = kept.tideInUse[t];
            for (int c = 0; c < 6; ++c) condition.activeCases[t][c] = kept.activeCases[t][c];
        }
        waveConditions = kept.waves;
        waveConditions.fishingPortFormula = keptGoda;
        return 0;
    } catch (...) {
        // A cancel has put the files in place with the levels written so far (before its
        // exit); a fatal stop leaves those of the last trial as they were.
        discardTideTrialFiles();
        // A trial that failed must not leave a note about its range for tideTrialEndNote to
        // return.
        tideLevelsCut() = {};
        throw;
    }
}

}  // namespace engine
