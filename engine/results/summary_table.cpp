#include "engine/results/summary_table.h"

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/results/pending_records.h"
#include "engine/results/result_files.h"
#include "engine/results/summary_common.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/water/wave_results.h"
#include "platform/numtext.h"

namespace engine {

namespace {

const char* const kMethodTitles[3] = {"安全率法", "H19部分係数法", "H30部分係数法"};
const char* const kTsunamiFormulas[5] = {" (谷本式)", " (修正谷本式)", " (静水圧差式)", " (水工研提案式)",
                                         " (静水圧差式:非越流時)"};

std::string numbered(int n, const std::string& text) { return cformat("%02d  ", {n}) + text; }

void conditionLines(PageLines& out, int tide, int action, int direction) {
    int n = 12;
    if (action == 0) {
        const WavePressureResult& w = wavePressureResult(0, tide, direction);
        const WaveSet& set = waveConditions.perTide[static_cast<std::size_t>(tide)];
        out.push_back("11  波浪条件");
        out.push_back(cformat("12    H$SD$Z  = %7.3f (m)", {w.designWaveHeight}));
        n = 13;
        if (set.waveLengthMode == 0) out.push_back(numbered(n++, cformat("  T   = %7.3f (s)", {set.period})));
        out.push_back(numbered(n++, cformat("  L   = %7.3f (m)", {w.waveLength})));
        out.push_back(numbered(n++, cformat("  β  = %7.3f (度)", {set.incidentAngle})));
    } else if (action == 1) {
        out.push_back("11  設計震度");
        out.push_back(cformat("12          %7.3f ", {condition.designSeismicCoefficient}));
    } else {
        const TsunamiSet& t = tsunamiConditions.sets[tide][direction];
        const int code = t.tsunamiFormula;
        out.push_back(std::string("11  津波諸元") + (code >= 0 && code <= 4 ? kTsunamiFormulas[code] : ""));
        if (code == 0 || code == 1) out.push_back(numbered(n++, cformat("  ai  = %7.3f (m)", {t.tsunamiAmplitude})));
        if (code >= 2 && code <= 4) out.push_back(numbered(n++, cformat("  ηf = %7.3f (m)", {t.etaFront})));
        out.push_back(numbered(n++, cformat("  ηr = %7.3f (m)", {t.etaRear})));
        if (code >= 2 && code <= 4) {
            out.push_back(numbered(n++, cformat("  αf = %7.3f ", {t.alphaFront})));
            out.push_back(numbered(n++, cformat("  αr = %7.3f ", {t.alphaRear})));
        }
    }
}

// The value columns of the table: the item over two lines, its symbol.
struct SummaryColumn {
    const char* item;
    const char* below;
    const char* symbol;
};
const SummaryColumn kWaveColumns[7] = {{"波力水平", "", "P$SH$Z"}, {"波力鉛直", "", "P$SV$Z"}, {"揚圧力", "", "P$SU$Z"},
                                       {"壁体重量", "", "W"},      {"浮力", "", "P$SB$Z"},     {"他外力", "(鉛直)", "PK"},
                                       {"他外力", "(水平)", "PKH"}};
const SummaryColumn kQuakeColumns[6] = {{"動水圧", "", "Pdw"},  {"壁体重量", "", "W"},         {"地震力", "", "WH"},
                                        {"浮力", "", "P$SB$Z"}, {"他外力", "(鉛直)", "PK"}, {"他外力", "(水平)", "PKH"}};

std::vector<SummaryColumn> summaryColumns(int action) {
    if (action == 1) return {std::begin(kQuakeColumns), std::end(kQuakeColumns)};
    return {std::begin(kWaveColumns), std::end(kWaveColumns)};
}

// The name of a column's value in a row ("力", "ﾓｰﾒﾝﾄ"): the row, the item and its symbol.
std::string columnValueName(const char* row, const SummaryColumn& c) {
    std::string name = std::string(row) + " " + c.item;
    if (*c.below) name += std::string(" ") + c.below;
    return name + " " + c.symbol;
}

// The name of the ratio of the method.
std::string ratioName(int method) {
    return method == 0 ? "安全率" : method == 1 ? "耐力作用比" : platform::trimAscii(CheckRatioLabel);
}

// A ratio of the sliding (02) or the overturning (03) of a line of the sums form, after `what`
// the line checks ("" for the sums of the forces).
void ratioLine(PageLines& out, int line, const std::string& what, int method, const char* format, double value) {
    const QuantityScope name(what + (line == 2 ? "滑動 " : "転倒 ") + ratioName(method));
    out.push_back(cformat(format, {value}));
}

void headLines(PageLines& out, int method, int action) {
    const std::vector<SummaryColumn> columns = summaryColumns(action);
    for (std::size_t c = 0; c < columns.size(); ++c) out.push_back(numbered(static_cast<int>(c) + 1, columns[c].item));
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (*columns[c].below) out.push_back(numbered(static_cast<int>(c) + 11, columns[c].below));
    if (method == 0) {
        out.push_back("18  安全率");
    } else if (method == 1) {
        out.push_back("18  耐力作用比");
    } else {
        out.push_back(cformat("18  %10s", {CheckRatioLabel}));
        out.push_back("28  m･Sd/Rd≦1.0");
    }
    for (std::size_t c = 0; c < columns.size(); ++c) out.push_back(numbered(static_cast<int>(c) + 21, columns[c].symbol));
    for (std::size_t c = 0; c < columns.size(); ++c) out.push_back(numbered(static_cast<int>(c) + 31, "kN/m"));
    for (std::size_t c = 0; c < columns.size(); ++c) out.push_back(numbered(static_cast<int>(c) + 41, "kN・m/m"));
    const double reqS = method == 0 ? condition.safetyFactors[0][action] : 1.0;
    const double reqO = method == 0 ? condition.safetyFactors[1][action] : 1.0;
    ratioLine(out, 2, "所要値 ", method, "48  %7.3f", reqS);
    ratioLine(out, 3, "所要値 ", method, "49  %7.3f", reqO);
}

std::string sumsLine(int method, const SummarySums& s) {
    const int d = condition.frictionDigits;
    if (method == 0)
        return cformat("01  ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f  μ=%1.*f", {s.sumV, s.sumH, s.sumMV, s.sumMH, d, s.friction});
    if (method == 1)
        return cformat(s.gammaA ? "01  ΣV=%1.3f γaΣH=%1.3f ΣMV=%1.3f γaΣMH=%1.3f fd=%1.*f"
                                : "01  ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f  fd=%1.*f",
                       {s.sumV, s.sumH, s.sumMV, s.sumMH, d, s.friction});
    return cformat("01  ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f  f=%1.*f", {s.sumV, s.sumH, s.sumMV, s.sumMH, d, s.friction});
}

void backFillLines(PageLines& out, int method, const ResultBackFill& b) {
    const int d = condition.frictionDigits;
    std::string text;
    double sliding = 0;
    if (b.resultKind == 1 && method != 2) {
        text = b.verticalComponentUsed != 0
                   ? cformat("01  [暫定裏込時] R=%1.3f  Rm=%1.3f  Rv=%1.3f  Rvm=%1.3f",
                             {b.resistance, b.resistanceMoment, b.verticalComponent, b.verticalMoment})
                   : cformat("01  [暫定裏込時] R=%1.3f  Rm=%1.3f", {b.resistance, b.resistanceMoment});
        sliding = method == 0 ? b.slidingSafetyFactor : b.capacityRatio;
    } else if (method == 0) {
        text = cformat("01  [裏込抵抗時] R=%1.3f", {b.resistance});
        sliding = b.slidingSafetyFactor;
    } else if (method == 1) {
        text = cformat("01  [裏込抵抗時] Rd=%1.3f  ∑V=%1.3f  γa∑H=%1.3f  fd=%1.*f",
                       {b.designResistance, b.sumVerticalFactored, b.action, d, b.designFriction});
        sliding = b.capacityRatio;
    } else {
        text = condition.bermKind != 0
                   ? cformat("01  [港内補強時] PH2max=%1.3f  (γ$SR$Z=%1.2f,γ$SS$Z=%1.2f,m=%1.2f)",
                             {b.h30Resistance, b.h30ResistanceFactor, b.h30LoadFactor, b.h30AdjustmentFactor})
                   : cformat("01  [港内補強時] PH2max=%1.3f PV=%1.3f (γ$SR$Z=%1.2f,γ$SS$Z=%1.2f,m=%1.2f)",
                             {b.h30Resistance, b.h30FrictionForce, b.h30ResistanceFactor, b.h30LoadFactor,
                              b.h30AdjustmentFactor});
        sliding = b.h30Ratio;
    }
    const std::string what = b.resultKind == 1 && method != 2 ? "暫定裏込時 " : method == 2 ? "港内補強時 " : "裏込抵抗時 ";
    out.push_back("$0  VEX_KE03.PFM");
    out.push_back(text);
    ratioLine(out, 2, what, method, "02  %7.3f", sliding);
    if (b.resultKind == 1 && method != 2)
        ratioLine(out, 3, what, method, "03  %7.3f", method == 0 ? b.overturningSafetyFactor : b.overturningRatioReserved);
    else
        out.push_back(cformat("03  %s", {"  -----"}));
}

void pullOutLines(PageLines& out, int method, const ResultFillPoint& p) {
    out.push_back("$0  VEX_KE03.PFM");
    if (method == 0)
        out.push_back(cformat("01  [抜出検討] Mf=%1.3f  ∑MV=%1.3f  ∑MH=%1.3f",
                              {p.sumFrictionMoment, p.netVerticalMoment[0], p.horizontalMoment[0]}));
    else if (method == 1)
        out.push_back(cformat("01  [抜出検討] Mfd=%1.3f  ∑MV=%1.3f  γa∑MH=%1.3f",
                              {p.designFrictionMoment, p.netVerticalMoment[1], p.h19DesignAction}));
    else
        out.push_back(cformat("01  [抜出検討] Mf=%1.3f ΣMV=%1.3f (γ$SR$Z=%1.2f,γ$SS$Z=%1.2f,m=%1.2f)",
                              {p.sumFrictionMoment, p.netVerticalMoment[2], p.h30ResistFactor, p.h30LoadFactor,
                               p.h30AdjustFactor}));
    out.push_back(cformat("02  %s", {"  -----"}));
    const QuantityScope name("抜出検討 " + ratioName(method));
    out.push_back(cformat("03  %7.3f", {method == 0 ? p.pullOutSafetyFactor : method == 1 ? p.h19Ratio : p.h30Ratio}));
}

void checkPointLines(PageLines& out, int method, int i, int j, int action) {
    const StabilityForces& rec = stabilityCase(i);
    const auto ji = static_cast<std::size_t>(j);
    const CheckPointForces p = ji < rec.checkPoints.size() ? rec.checkPoints[ji] : CheckPointForces{};
    const H30StabilityResult h = ji < rec.h30.size() ? rec.h30[ji] : H30StabilityResult{};
    out.push_back("$0  VEX_KE02.PFM");
    std::string title;
    {
        const QuantityScope name("検討面 標高");
        title = cformat("00  %+1.3f m 面  ", {checkPoints[ji].checkLevel});
    }
    if (method == 2)
        title += cformat("    滑動(γ$SR$Z=%1.2f,γ$SS$Z=%1.2f,m=%1.2f)  転倒(γ$SR$Z=%1.2f,γ$SS$Z=%1.2f,m=%1.2f)",
                         {h.resistFactorS, h.loadFactorS, h.adjustFactorS, h.resistFactorO, h.loadFactorO,
                          h.adjustFactorO});
    out.push_back(title);
    // The check point's face names the values of its rows.
    const double level = checkPoints[ji].checkLevel;
    const QuantityHeading face("検討面 " + std::string(level >= 0 ? "+" : "") + platform::formatFixed(level, 3) + "m");
    const auto kf = static_cast<std::size_t>(summaryForceColumn(method));
    const auto km = static_cast<std::size_t>(summaryMomentColumn(method));
    std::vector<double> forces, moments;
    if (action == 1) {
        forces = {p.dynamicPressure[kf], p.weight[kf], p.inertiaH[kf], p.buoyancy[kf], p.otherV[kf], p.otherH[kf]};
        moments = {p.dynamicPressureMoment[km], p.weightMoment[km], p.inertiaHMoment[km], p.buoyancyMoment[km],
                   p.otherVMoment[km], p.otherHMoment[km]};
    } else {
        forces = {p.waveH[kf], p.waveV[kf], p.uplift[kf], p.weight[kf], p.buoyancy[kf], p.otherV[kf], p.otherH[kf]};
        moments = {p.waveHMoment[km], p.waveVMoment[km], p.upliftMoment[km], p.weightMoment[km],
                   p.buoyancyMoment[km], p.otherVMoment[km], p.otherHMoment[km]};
    }
    const std::vector<SummaryColumn> columns = summaryColumns(action);
    for (std::size_t c = 0; c < forces.size(); ++c) {
        const QuantityScope name(columnValueName("力", columns[c]));
        out.push_back(cformat("%02d  %10.3f", {static_cast<int>(c) + 1, forces[c]}));
    }
    for (std::size_t c = 0; c < moments.size(); ++c) {
        const QuantityScope name(columnValueName("ﾓｰﾒﾝﾄ", columns[c]));
        out.push_back(cformat("%02d  %10.3f", {static_cast<int>(c) + 11, moments[c]}));
    }
    const SummarySums s = summarySums(method, i, j);
    out.push_back("$0  VEX_KE03.PFM");
    out.push_back(sumsLine(method, s));
    ratioLine(out, 2, "", method, "02  %7.3f", s.sliding);
    ratioLine(out, 3, "", method, "03  %7.3f", s.overturning);
    const ResultBackFill b = resultBackFill(i, j);
    if (b.resultKind >= 1) backFillLines(out, method, b);
    const ResultFillPoint fp = resultFillPoint(i, j);
    if (fp.pointComputed == 1) pullOutLines(out, method, fp);
}

const char* surfaceFormat(int kind) {
    return kind == 3 ? "00     粘性土面(%+7.3fm)" : kind == 5 ? "00     SCP改良面(%+7.3fm)"
           : kind == 6 ? "00     岩盤面(%+7.3fm)" : "00     砂質土面(%+7.3fm)";
}

void bottomAndBearingLines(PageLines& out, int i) {
    const BearingResult& b = bearingCase(i);
    const BottomReaction& r = b.reaction;
    out.push_back("$0  6行.PFM");
    out.push_back("01   壁体底面反力");
    out.push_back(cformat("02      P1 =%8.3f (kN/m$U2$Z)    偏心量 e =%6.3f (m)", {r.edgePressure1, r.eccentricity}));
    out.push_back(cformat("03      P2 =%8.3f (kN/m$U2$Z)           x =%6.3f (m)", {r.edgePressure2, r.resultantPosition}));
    out.push_back(cformat("04       b =%8.3f (m)               θ=%6.1f (度)", {r.reactionWidth, r.inclinationDeg}));
    if (groundSectionCount < 1) return;
    out.push_back("$0  1行.PFM");
    out.push_back("00   地盤支持力");
    for (int q = 0; q < groundSectionCount && q < kGroundSections; ++q) {
        const int kind = groundSections[static_cast<std::size_t>(q)].groundKind;
        const auto qi = static_cast<std::size_t>(q);
        const GroundSectionBearing g = qi < b.sections.size() ? b.sections[qi] : GroundSectionBearing{};
        if (groundSectionCount >= 2) {
            out.push_back("$0  1行.PFM");
            out.push_back(cformat("00     %c断面", {static_cast<char>('A' + q)}));
        }
        out.push_back("$0  4行.PFM");
        out.push_back(cformat(surfaceFormat(kind), {g.layer1TopLevel}));
        if (g.upperLayerFinite != 0) {
            out.push_back(cformat("01       L1 =%8.3f (m)       L2 = %8.3f (m)", {g.finite.equivalentWidth1, g.finite.equivalentWidth2}));
            out.push_back(cformat("02       q$SG$Z =%8.3f (kN/m$U2$Z)", {g.finite.equivalentPressure}));
        } else {
            out.push_back(cformat("01       b' =%8.3f (m)", {g.layer1.spreadWidth}));
            out.push_back(cformat("02       P1'=%8.3f (kN/m$U2$Z)   P2'=%8.3f(kN/m$U2$Z)", {g.layer1.pressure1, g.layer1.pressure2}));
        }
        const bool twoLayers = kind == 2 || kind == 4;
        out.push_back(cformat("03       qa =%8.3f (kN/m$U2$Z)", {twoLayers ? g.upperAllowableBearing : g.allowableBearing}));
        if (twoLayers) {
            out.push_back("$0  4行.PFM");
            out.push_back(cformat(kind == 2 ? "00     粘性土面(%+7.3fm)" : "00     SCP改良面(%+7.3fm)", {g.layer2TopLevel}));
            out.push_back(cformat("01       b' =%8.3f (m)", {g.layer2.spreadWidth}));
            out.push_back(cformat("02       P1'=%8.3f (kN/m$U2$Z)   P2'=%8.3f(kN/m$U2$Z)", {g.layer2.pressure1, g.layer2.pressure2}));
            out.push_back(cformat("03       qa =%8.3f (kN/m$U2$Z)", {g.allowableBearing}));
        }
        out.push_back("$0  1行.PFM");
    }
}

}  // namespace

std::vector<std::string> summaryTableLines(int method) {
    const int m = method >= 0 && method <= 2 ? method : 0;
    OutputScope scope(pageFileName(kPageSummaryTable, "KEKB"));
    PageLines out(scope);
    out.push_back(std::string("結果一覧(表形式:") + kMethodTitles[m] + ")");
    out.push_back(pageStampLine());
    out.push_back(std::string("$N0 結果一覧表(表形式:") + kMethodTitles[m] + ")");
    const int width = summaryTideWidth();
    for (int n = 0; n < kCaseCount; ++n) {
        const CasePosition c = reportCasePosition(condition.headingOrder, n);
        const int i = caseIndex(c.tide, c.action, c.direction);
        if (!caseActive(i)) continue;
        const std::string caseName = platform::trimAscii(TideLabel[static_cast<std::size_t>(c.tide)]) + " " +
                                     summaryCaseTitle(c.action, c.direction);
        const QuantityHeading named(caseName);
        out.push_back("$1  VEX_KE00.PFM");
        out.push_back("01  潮  位");
        int line = 2;
        for (int t = 0; t < kTideCount; ++t) {
            if (condition.tideInUse[t] != 1) continue;
            const QuantityScope name("潮位 " + platform::trimAscii(TideLabel[static_cast<std::size_t>(t)]));
            out.push_back(cformat("%02d  %*s %+8.3f (m)", {line++, width, TideLabel[static_cast<std::size_t>(t)],
                                                           condition.tideLevels[t]}));
        }
        if (pressureIntensities.intensitySwitch == 0) conditionLines(out, c.tide, c.action, c.direction);
        out.push_back("$0  VEX_KE01.PFM");
        out.push_back(cformat("00  検討潮位：%s  %s", {TideLabel[static_cast<std::size_t>(c.tide)],
                                                       summaryCaseTitle(c.action, c.direction)}));
        headLines(out, m, c.action);
        for (int j = 0; j < usedCheckPoints(); ++j) checkPointLines(out, m, i, j, c.action);
        bottomAndBearingLines(out, i);
    }
    out.push_back("$E");
    return out.lines();
}

int writeResultTablePage(int calculationMethod) {
    const std::string name = pageFileName(kPageSummaryTable, "KEKB");
    // A page that cannot be created is told in a box naming it.
    if (!platform::writeTextLines(programFile(name), summaryTableLines(calculationMethod)))
        tellOutputNotWritten(name, "帳票ファイル (" + name + ") が作成できません。");
    return 0;
}

}  // namespace engine
