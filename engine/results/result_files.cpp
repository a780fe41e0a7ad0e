/*
 * Lays out the finished result tables as the comma-separated lines of VEXRES.DAT and VEXHSK.DAT
 * and writes both. For the first, resultFileLines puts a header before one caseBlock per active
 * case, and the small formatting functions build its formula code and bearing groups. For the
 * second, eccentricLoadResultLines gives one row per active case in the report's heading order.
 * The lines of VEXRES.DAT carry no labels, so their order and the zero fillers are part of the
 * layout. The tables must be complete beforehand; a file that cannot be written is reported and
 * the run goes on.
 */
#include "engine/results/result_files.h"

#include <string>

#include "engine/core/report_case_order.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/results/pending_records.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/stability_records.h"
#include "engine/water/wave_results.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// Matches the five fields of bearingGroup, trailing comma included, so an unused group keeps its
// columns.
constexpr const char* kZeroGroup = "   0.000,   0.000,   0.000,   0.000,   0.000,";

// A row of a check-point table, or a cleared one when the table is shorter (a case whose
// method did not size it).
template <typename T>
T rowOf(const std::vector<T>& rows, int j) {
    return j >= 0 && static_cast<std::size_t>(j) < rows.size() ? rows[static_cast<std::size_t>(j)] : T{};
}

double pointX(int j, int direction) {
    // Direction 0 takes the check point itself, the other direction the point for negative
    // pressure. j must lie within the table; caseBlock keeps it below usedCheckPoints().
    const CheckPointRecord& p = checkPoints[static_cast<std::size_t>(j)];
    return direction == 0 ? p.checkX : p.negativePressureX;
}
double pointLevel(int j, int direction) {
    const CheckPointRecord& p = checkPoints[static_cast<std::size_t>(j)];
    return direction == 0 ? p.checkLevel : p.negativePressureLevel;
}

// "%4d," formula code of the case line.
std::string formulaField(int tide, int action, int direction) {
    // The order of the tests matters: an earthquake case gives 0 even when intensities were
    // entered, and entered intensities give 9 before any stored formula is looked at.
    const bool entered = pressureIntensities.intensitySwitch == 1;
    if (action == 1) return "   0,";
    if (action == 2) {
        if (entered) return "   9,";
        // Slot 1 of the wave results holds the tsunami, although its action number is 2. Formula 2
        // prints as 12.
        return cformat("%4d,", {wavePressureResult(1, tide, direction).tsunami.formula + 10});
    }
    if (entered) return "   9,";
    const WavePressureResult& w = wavePressureResult(0, tide, direction);
    if (condition.designStandard == 1) return cformat("%4d,", {w.formulaCode});
    if (waveConditions.fishingPortFormula == 1) return "   9,";
    // The stored kind is shifted by 2, so kind 3 prints as 5.
    return cformat("%4d,", {w.fishingPortFormulaKind + 2});
}

// One "level, qa, p1, p2, width" group of a bearing line.
std::string bearingGroup(double level, double qa, double p1, double p2, double width) {
    return cformat("%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,", {level, qa, p1, p2, width});
}

// The group of a layer whose load may be the equivalent rectangle of a finite upper layer.
std::string layerGroup(const GroundSectionBearing& s, double level, double qa, const SpreadReaction& layer,
                       bool finiteRule) {
    // The rectangle has a single pressure, so p2 is 0 and the width is the sum of its two parts.
    // Both the caller's rule and the section's own flag must be set.
    if (finiteRule && s.upperLayerFinite == 1)
        return bearingGroup(level, qa, s.finite.equivalentPressure, 0.0,
                            s.finite.equivalentWidth1 + s.finite.equivalentWidth2);
    return bearingGroup(level, qa, layer.pressure1, layer.pressure2, layer.spreadWidth);
}

// The bearing line of a ground section, or an empty text for a kind outside 1..6.
std::string bearingLine(int kind, const GroundSectionBearing& s) {
    const bool fishing = condition.designStandard != 1;
    const std::string flag = cformat("%8d", {s.upperLayerFinite});
    const std::string zero = kZeroGroup;
    // Each line has three groups, unused ones zero, and its leading number is kind - 1; kind 4
    // fills groups 1 and 3. Where two layers are printed, the upper one takes
    // upperAllowableBearing and the lower one allowableBearing. The finite-layer rule holds for
    // kind 1 under any standard, for kind 3 and the lower layer of kind 2 only when the standard
    // is not 1, and for kinds 4 to 6 not at all.
    switch (kind) {
    case 1:
        return "0," + layerGroup(s, s.layer1TopLevel, s.allowableBearing, s.layer1, true) + zero + zero + flag;
    case 2:
        return "1," + layerGroup(s, s.layer1TopLevel, s.upperAllowableBearing, s.layer1, false) +
               layerGroup(s, s.layer2TopLevel, s.allowableBearing, s.layer2, fishing) + zero + flag;
    case 3:
        return "2," + zero + layerGroup(s, s.layer1TopLevel, s.allowableBearing, s.layer1, fishing) + zero + flag;
    case 4:
        return "3," + layerGroup(s, s.layer1TopLevel, s.upperAllowableBearing, s.layer1, false) + zero +
               layerGroup(s, s.layer2TopLevel, s.allowableBearing, s.layer2, false) + flag;
    case 5:
        return "4," + zero + zero + layerGroup(s, s.layer1TopLevel, s.allowableBearing, s.layer1, false) + flag;
    case 6:
        return "5," + layerGroup(s, s.layer1TopLevel, s.allowableBearing, s.layer1, false) + zero + zero + flag;
    default:
        return {};
    }
}

void caseBlock(std::vector<std::string>& lines, int tide, int j) {
    // j packs action and direction: j = 5 is action 2, direction 1. With n check points the block
    // has 4 + 6n lines plus one per bearing line, and n more for each of the two optional tables.
    // Two points and two sections without those tables give 18 lines.
    const int action = j / 2, direction = j % 2;
    const int i = caseIndex(tide, action, direction);
    const int n = usedCheckPoints();
    const int method = condition.calculationMethod;
    const StabilityForces& rec = stabilityCase(i);

    lines.push_back(cformat("%4d,%4d,", {tide, j}) + formulaField(tide, action, direction) +
                    cformat("%8.3f", {condition.tideLevels[tide]}));
    for (int k = 0; k < n; ++k) lines.push_back(cformat("%8.3f,%8.3f", {pointX(k, direction), pointLevel(k, direction)}));
    for (int k = 0; k < n; ++k) {
        const SafetyFactorResult s = rowOf(rec.safety, k);
        const H30StabilityResult h = rowOf(rec.h30, k);
        const char* f = "%8.3f,%8.3f,%4d,%8.3f,%8.3f,%4d";
        lines.push_back(cformat(f, {s.slidingFactor[kCharacteristic], s.requiredSliding[kCharacteristic],
                                    s.slidingVerdict[kCharacteristic], s.overturningFactor[kCharacteristic],
                                    s.requiredOverturning[kCharacteristic], s.overturningVerdict[kCharacteristic]}));
        // The 2007 line reads sliding and overturning from separate columns; the characteristic
        // column above serves both checks.
        lines.push_back(cformat(f, {s.slidingFactor[kSliding], s.requiredSliding[kSliding], s.slidingVerdict[kSliding],
                                    s.overturningFactor[kOverturning], s.requiredOverturning[kOverturning],
                                    s.overturningVerdict[kOverturning]}));
        lines.push_back(cformat(f, {h.ratioS, h.limitS, h.verdictS, h.ratioO, h.limitO, h.verdictO}));
    }

    const int backFill = resultBackFillCaseFlag(i);
    // The flag line is written even when it is not 1, since it tells a reader whether n rows
    // follow.
    lines.push_back(cformat("%4d", {backFill}));
    if (backFill == 1) {
        for (int k = 0; k < n; ++k) {
            const ResultBackFill b = resultBackFill(i, k);
            // The limit of the h30 ratio is the constant 1.0 here, as the record carries none.
            lines.push_back(cformat("%4d , %8.3f,%8.3f,%4d , %8.3f,%8.3f,%4d , %8.3f,%8.3f,%4d , %8.3f,%8.3f,%4d , "
                                    "%8.3f,%8.3f,%4d",
                                    {b.resultKind, b.slidingSafetyFactor, b.requiredSlidingFactor, b.slidingVerdictBF,
                                     b.capacityRatio, b.requiredRatio, b.capacityVerdict, b.overturningSafetyFactor,
                                     b.requiredOverturningFactor, b.overturningVerdictBF, b.overturningRatioReserved,
                                     b.requiredOverturningReserved, b.overturningVerdictReserved, b.h30Ratio, 1.0,
                                     b.h30Verdict}));
        }
    }
    const int fill = resultFillCaseComputed(i);
    lines.push_back(cformat("%4d", {fill}));
    if (fill == 1) {
        for (int k = 0; k < n; ++k) {
            const ResultFillPoint p = resultFillPoint(i, k);
            lines.push_back(cformat("%4d,%8.3f,%8.3f,%4d,%8.3f,%8.3f,%4d,%8.3f,%8.3f,%4d",
                                    {p.pointComputed, p.pullOutSafetyFactor, p.requiredPullOutSafety, p.pullOutVerdict,
                                     p.h19Ratio, 1.0, p.h19Verdict, p.h30Ratio, 1.0, p.h30Verdict}));
        }
    }

    // Results without anchors. The 2007 method takes its own no-anchor results (sliding
    // column and overturning column), not the 2018 records that it never fills.
    for (int k = 0; k < n; ++k) {
        const SafetyFactorResult s = rowOf(rec.safety, k);
        const H30StabilityResult h = rowOf(rec.h30, k);
        const int anchorOn = rowOf(rec.checkPoints, k).anchorOn[kCharacteristic];
        const char* f = "%8.3f,%8.3f,%8.3f,%8.3f,%d";
        if (method == 0)
            lines.push_back(cformat(f, {s.slidingFactorNoAnchor[kCharacteristic], s.requiredSliding[kCharacteristic],
                                        s.overturningFactorNoAnchor[kCharacteristic],
                                        s.requiredOverturning[kCharacteristic], anchorOn}));
        else if (method == 1)
            lines.push_back(cformat(f, {s.slidingFactorNoAnchor[kSliding], s.requiredSliding[kSliding],
                                        s.overturningFactorNoAnchor[kOverturning], s.requiredOverturning[kOverturning],
                                        anchorOn}));
        else
            lines.push_back(cformat(f, {h.ratioSNoAnchor, h.limitS, h.ratioONoAnchor, h.limitO, anchorOn}));
    }
    for (int k = 0; k < n; ++k) {
        // Eccentricity comes from the h30 record under every method, and the limit choice depends
        // on the action alone, so it repeats on each row.
        const H30StabilityResult h = rowOf(rec.h30, k);
        lines.push_back(cformat("%8.3f,%8.3f,%d,%d", {h.eccentricity, h.eccLimit, h.eccVerdict,
                                                      condition.eccentricityLimitChoice[action]}));
    }

    const BearingResult& b = bearingCase(i);
    // The level belongs to the last check point; without points 0.0 is printed, because n - 1
    // would then be no valid index.
    lines.push_back(cformat("%8.3f,%8.3f,%8.3f,%8.3f,%8.3f",
                            {n > 0 ? pointLevel(n - 1, direction) : 0.0, b.reaction.edgePressure1,
                             b.reaction.edgePressure2, condition.safetyFactors[6][action], b.reaction.reactionWidth}));
    for (int s = 0; s < groundSectionCount && s < kGroundSections; ++s) {
        const std::string l = bearingLine(groundSections[static_cast<std::size_t>(s)].groundKind, rowOf(b.sections, s));
        if (!l.empty()) lines.push_back(l);
    }
}

void writeLines(const char* name, const std::vector<std::string>& lines) {
    platform::TextWriter out;
    // Opening and closing both have to succeed. Otherwise the user is told and the caller carries
    // on, unlike the deep-mixing export, which ends the run.
    bool ok = out.openReplacing(programFile(name));
    if (ok) {
        for (const std::string& l : lines) out.line(l);
        ok = out.close();
    }
    if (!ok) tellOutputNotWritten(name, std::string("計算結果ファイル (") + name + ") が作成できません。");
}

}  // namespace

CasePosition reportCasePosition(int headingOrder, int n) {
    const ReportCase c = reportCaseAt(headingOrder, n);
    return {c.tide, c.action, c.direction};
}

std::vector<std::string> resultFileLines() {
    std::vector<std::string> lines;
    lines.push_back(cformat("%4d,%4d,%4d,%4d,\"%s\"", {usedCheckPoints(), groundSectionCount, condition.calculationMethod,
                                                      condition.eccentricOverturningCheck, condition.dataTitle}));
    // The tide-major order is fixed here and does not follow condition.headingOrder, unlike the
    // rows of VEXHSK.DAT.
    for (int t = 0; t < kTideCount; ++t)
        for (int j = 0; j < 6; ++j)
            if (caseActive(caseIndex(t, j / 2, j % 2))) caseBlock(lines, t, j);
    return lines;
}

std::vector<std::string> eccentricLoadResultLines() {
    std::vector<std::string> lines;
    // Counted in a pass of its own because the count stands in the second line, before the rows.
    int count = 0;
    for (int i = 0; i < kCaseCount; ++i)
        if (caseActive(i)) ++count;
    lines.push_back("潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b',偏心方向,"
                    "V平均値,H平均値,腹付工SW,PH2,y,PV");
    lines.push_back(std::string(condition.designStandard == 1 ? "   0," : "   1,") +
                    cformat("%4d,%4d,%4d,%4d,%4d,%4d,%4d,%4d,\"%s\"",
                            {count, 1, RunStamp.year, RunStamp.month, RunStamp.day, RunStamp.hour, RunStamp.minute,
                             RunStamp.second, condition.dataTitle}));
    const int method = condition.calculationMethod;
    for (int n = 0; n < kCaseCount; ++n) {
        const CasePosition p = reportCasePosition(condition.headingOrder, n);
        const int i = caseIndex(p.tide, p.action, p.direction);
        if (!caseActive(i)) continue;
        const StabilityForces& rec = stabilityCase(i);
        const EccentricLoadCase& c = rec.eccentricLoad;
        const BottomReaction& r = c.reaction;
        std::string l = cformat("%d,%d,%d,%1.3f,", {p.tide, p.action * 2 + p.direction, 0, condition.tideLevels[p.tide]});
        // These eight columns and the four above are common to the three methods; the sixteen
        // after them depend on the branch, making 28 as in the heading line.
        l += cformat("%1.3f,%1.3f,%1.3f,%1.3f,%1.4f,%1.3f,%1.3f,%1.3f,",
                     {r.verticalForce, c.horizontalLessPassive, r.baseWidth, r.reactionWidth, c.edgeDistance,
                      r.eccentricity, r.edgePressure1, r.edgePressure2});
        const char* sixteen = "%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%d,%1.3f,%1.3f,0,0.0,0.0,0.0";
        // Under the 2007 method the berm record is not consulted, so that branch comes first
        // whatever the berm check found.
        const ResultBerm berm = method == 1 ? ResultBerm{} : resultBerm(i);
        if (method == 1) {
            const EccentricLoad2007& e = rec.eccentric2007;
            l += cformat(sixteen, {1.0, 0.0, 0.0, 0.0, 45.0, e.inclination, e.designLoad, e.designHorizontal,
                                   e.loadedWidth, e.widthRule, e.meanV, e.meanH});
        } else if (berm.bermSwitch == 1) {
            // With a berm, load, horizontal force and width come from the berm record, but the
            // inclination is still that of the case. The last four fields carry the switch 1 and
            // the berm's own values.
            l += cformat("%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%d,%1.3f,%1.3f,%d,%1.3f,%1.3f,%1.3f",
                         {1.0, 0.0, 0.0, 0.0, 45.0, c.inclination, berm.load, berm.horizontal, berm.loadWidth, 0, 0.0,
                          0.0, 1, berm.ph2, berm.lever, berm.pv});
        } else {
            // The allowable factor is the condition's value for the action, where the two branches
            // above print 1.0. A distribution kind above 2 sets the eccentricity direction to 1,
            // so kind 4 prints 1.
            l += cformat(sixteen, {condition.safetyFactors[7][p.action], 0.0, 0.0, 0.0, 45.0, c.inclination, c.load,
                                   c.horizontalLessPassive, c.loadWidth, r.distributionKind > 2 ? 1 : 0, 0.0, 0.0});
        }
        lines.push_back(l);
    }
    return lines;
}

// Returns 0 even when the file could not be created, because writeLines has already reported it.
int writeResultFile() {
    const OutputScope scope("VEXRES.DAT");
    writeLines("VEXRES.DAT", resultFileLines());
    return 0;
}

int writeEccentricLoadResults() {
    const OutputScope scope("VEXHSK.DAT");
    writeLines("VEXHSK.DAT", eccentricLoadResultLines());
    return 0;
}

}  // namespace engine
