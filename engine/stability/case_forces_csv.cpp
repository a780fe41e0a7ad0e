/*
 * Turns the stability records of the active cases into two comma-separated tables, one with five
 * value columns per case and one with the H30 ratios. The line builders only read: forces, factors
 * and verdicts must already stand in the records that stabilityCase returns, and the levels in
 * checkPoints. caseForcesLines walks case, then value column, then check point, and closes each
 * case with its eccentric load text, while h30CaseForcesLines walks case and check point only. The
 * write functions pass the finished lines to writeLines, which replaces the file in the program
 * folder.
 */
#include "engine/stability/case_forces_csv.h"

#include <string>

#include "engine/core/checklist_format.h"
#include "engine/core/csv_file.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/stability_records.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// Indexed by i % 6, so the order must stay action by action, with the even direction before the
// odd one.
const char* const kCaseTitles[6] = {"波圧時－波の山", "波圧時－波の谷", "地震時－港外側",
                                    "地震時－港内側", "津波時－押し波", "津波時－引き波"};
const char* const kColumnTitles[kValueColumns] = {"【特性値】", "【滑  動】", "【転  倒】", "【平均値】",
                                                  "【支持力】"};

// The case index holds tide, action and direction in one number: i = 13 gives t = 2 and title 13 %
// 6 = 1, the wave trough at the third tide level.
std::string caseLine(int i) {
    const int t = i / 6;
    return cformat(" %s %+7.3fm %s", {TideLabel[static_cast<std::size_t>(t)], condition.tideLevels[t],
                                       kCaseTitles[i % 6]});
}

// Check points are lettered from their index, so j = 0 at -16.0 gives "a点(-16.000m 面)"; the sign
// is printed for positive levels too.
std::string pointLabel(int j, double level) {
    return cformat("%c点(%+7.3fm 面)", {static_cast<char>('a' + j), level});
}

// The file of the program folder, replaced; one that cannot be written whole is told.
void writeLines(const char* name, const std::vector<std::string>& lines) {
    platform::TextWriter out;
    bool ok = out.openReplacing(programFile(name));
    if (ok) {
        for (const std::string& l : lines) out.line(l);
        // The result of close() replaces that of opening, so a failure that shows only when the
        // file is finished is also passed to outputWritten.
        ok = out.close();
    }
    outputWritten(ok, name);
}

// The value column decides the rows: kSliding gives the force row only, kOverturning the moment
// row only, and the other columns give both, force row first.
void forceLines(CsvText& lines, int i, int j, int k) {
    const StabilityForces& rec = stabilityCase(i);
    const auto ji = static_cast<std::size_t>(j);
    const auto ki = static_cast<std::size_t>(k);
    const CheckPointForces& f = rec.checkPoints[ji];
    const SafetyFactorResult& s = rec.safety[ji];
    const CheckPointRecord& cp = checkPoints[ji];
    // Even cases (direction 0) are labelled with checkLevel and odd ones with
    // negativePressureLevel, so the same check point can show two levels in one table.
    const double level = i % 2 == 0 ? cp.checkLevel : cp.negativePressureLevel;
    if (k != kOverturning) {
        CsvRow l(",,");
        l += pointLabel(j, level);
        l += cformat(",%f,%f,%f,%f,%f,%f,%f,,%f,%f,%f,%f,%f,%f,%f,%f,",
                                        {f.waveH[ki], f.inertiaH[ki], f.dynamicPressure[ki], f.otherH[ki], f.sumH[ki],
                                         s.structureFactor[ki], f.slidingAction[ki], f.waveV[ki], f.uplift[ki],
                                         f.weight[ki], f.buoyancy[ki], f.otherV[ki], f.sumV[ki],
                                         f.passiveResistance[ki], f.slidingResistance[ki]});
        // The mean and bearing columns carry no safety factor, so factor and friction cells are
        // filled with dashes. A sliding verdict of kVerdictNoAction dashes the factor alone and
        // keeps the three friction values. Each branch writes the same number of cells, which
        // keeps the columns under the heading.
        if (k == kMean || k == kBearing)
            l += ",----,,---,---,---";
        else if (s.slidingVerdict[ki] == kVerdictNoAction)
            l += cformat(",----,,%f,%f,%f", {s.frictionChar[ki], s.frictionFactor[ki], s.frictionDesign[ki]});
        else
            l += cformat(",%f,,%f,%f,%f",
                         {s.slidingFactor[ki], s.frictionChar[ki], s.frictionFactor[ki], s.frictionDesign[ki]});
        lines.line(l);
    }
    if (k != kSliding) {
        // The moments under the forces of the check point's row above.
        const QuantityHeading moments(k == kOverturning ? std::string() : std::string(1, static_cast<char>('a' + j)) + "点 モーメント");
        CsvRow l(",,");
        // Only the overturning column needs the label here, because its force row is left out;
        // elsewhere the cell stays empty and the row starts with three commas.
        if (k == kOverturning) l += pointLabel(j, level);
        l += cformat(",%f,%f,%f,%f,%f,%f,%f,,%f,%f,%f,%f,%f,%f,%f,%f,",
                     {f.waveHMoment[ki], f.inertiaHMoment[ki], f.dynamicPressureMoment[ki], f.otherHMoment[ki],
                      f.sumHMoment[ki], s.structureFactor[ki], f.overturningAction[ki], f.waveVMoment[ki],
                      f.upliftMoment[ki], f.weightMoment[ki], f.buoyancyMoment[ki], f.otherVMoment[ki],
                      f.sumVMoment[ki], f.passiveResistanceMoment[ki], f.overturningResistance[ki]});
        // Friction has no part in overturning, so the last three cells are dashes in both
        // branches.
        if (k == kMean || k == kBearing || s.overturningVerdict[ki] == kVerdictNoAction)
            l += ",----,,---,---,---";
        else
            l += cformat(",%f,,---,---,---", {s.overturningFactor[ki]});
        lines.line(l);
    }
}

void eccentricLines(CsvText& lines, int i) {
    const StabilityForces& rec = stabilityCase(i);
    // Method 1 gets this section in addition to the safety-factor one below, not in place of it.
    if (condition.calculationMethod == 1) {
        const EccentricLoad2007& e = rec.eccentric2007;
        lines.line(",《偏心傾斜荷重(部分係数法)》");
        if (e.hasPassiveResistance == 1)
            lines.line(cformat(", 2b' = 2(∑V・x - ∑H・y + Rm)/∑V = 2.0*(%1.3f - %1.3f + %1.3f)/%1.3f = %1.3f (m)",
                                    {e.momentV, e.momentH, e.passiveMoment, e.meanV, e.twiceDistance}));
        else
            lines.line(cformat(", 2b' = 2(∑V・x - ∑H・y)/∑V = 2.0*(%1.3f - %1.3f)/%1.3f = %1.3f (m)",
                                    {e.momentV, e.momentH, e.meanV, e.twiceDistance}));
        // The divisor is loadedWidth, which equals the 2b' of the line above only while the
        // resultant lies in front of mid-base. With x = 7 and B = 12 that line shows 14.000, but q
        // is formed with 10.000 or 12.000, depending on the reverse eccentricity switch.
        lines.line(cformat(", q   = ∑V/2b' = %1.3f/%1.3f = %1.3f (kN/m2)", {e.meanV, e.loadedWidth, e.load}));
        lines.line(cformat(", qd  = γq・q = %1.3f * %1.3f = %1.3f (kN/m2)", {e.loadFactor, e.load, e.designLoad}));
        lines.line(cformat(", Hd  = %1.3f (kN/m)", {e.designHorizontal}));
        lines.line("");
        lines.line("");
    }
    const EccentricLoadCase& c = rec.eccentricLoad;
    const BottomReaction& r = c.reaction;
    lines.line(",《偏心傾斜荷重(安全率法)》");
    if (r.hasPassiveResistance == 1)
        lines.line(cformat(", x = (∑V・x - ∑H・y + Rm)/∑V = (%1.3f - %1.3f + %1.3f)/%1.3f = %1.3f (m)",
                                {r.resistingMoment, r.overturningMoment, r.passiveMoment, r.verticalForce,
                                 r.resultantPosition}));
    else
        lines.line(cformat(", x = (∑V・x - ∑H・y)/∑V = (%1.3f - %1.3f)/%1.3f = %1.3f (m)",
                                {r.resistingMoment, r.overturningMoment, r.verticalForce, r.resultantPosition}));
    lines.line(cformat(", e = B/2-x = %1.3f/2.0 - %1.3f = %1.3f (m)", {r.baseWidth, r.resultantPosition, r.eccentricity}));
    // Kinds 1 and 4 are the triangular reactions; any other kind is named trapezoidal.
    lines.line(r.distributionKind == 1 || r.distributionKind == 4 ? ", 三角形分布" : ", 台形分布");
    lines.line(cformat(", p1 = %1.3f (kN/m2)   p2 = %1.3f (kN/m2)   b' = %1.3f (m)",
                            {r.edgePressure1, r.edgePressure2, r.reactionWidth}));
    // The area of the reaction diagram, (p1 + p2)*b'/2, is spread evenly over the width 2x. With
    // p1 = 200, p2 = 100, b' = 12 and x = 5 this is 1800 / 10 = 180. The x used is edgeDistance, a
    // field apart from the resultantPosition printed above.
    lines.line(cformat(", q  = (p1 + p2)*b'/(4*x) = (%1.3f + %1.3f) * %1.3f / (4 * %1.3f) = %1.3f (kN/m2)",
                            {r.edgePressure1, r.edgePressure2, r.reactionWidth, c.edgeDistance, c.load}));
    lines.line(cformat(", 2b'= 2x = 2.0 * %1.3f = %1.3f (m)", {c.edgeDistance, c.loadWidth}));
    lines.line(cformat(", H  = %1.3f (kN/m)", {c.horizontalLessPassive}));
    lines.line("");
}

}  // namespace

std::vector<std::string> caseForcesLines() {
    CsvText lines("各ケースの外力.CSV");
    const int n = usedCheckPoints();
    for (int i = 0; i < kCaseCount; ++i) {
        if (!caseActive(i)) continue;
        lines.title(0, [&] { return caseLine(i); });
        // With one check point the five columns give 2, 1, 1, 2 and 2 value rows, each group under
        // its own title and heading.
        for (int k = 0; k < kValueColumns; ++k) {
            lines.title(1, std::string(",") + kColumnTitles[k]);
            lines.heading(",,,ph,wh,pdw,tgh,ΣH,γa,作用力・γa,,pv,pu,wv,wf,tgv,ΣV,R,耐力・fd,,F,,fk,γf,fd");
            for (int j = 0; j < n; ++j) forceLines(lines, i, j, k);
        }
        lines.title(1, "");
        eccentricLines(lines, i);
    }
    return lines.lines();
}

std::vector<std::string> h30CaseForcesLines() {
    CsvText lines("各ケースの外力(H30港湾).CSV");
    const int n = usedCheckPoints();
    for (int i = 0; i < kCaseCount; ++i) {
        if (!caseActive(i)) continue;
        const StabilityForces& rec = stabilityCase(i);
        lines.title(0, [&] { return caseLine(i); });
        // The same symbols stand in a different order from the other table: uplift (pu) follows
        // weight and buoyancy here, so the argument lists of the two tables cannot be exchanged.
        lines.heading(",,ph,wh,pdw,tgH,ΣH,γS,Sd,,pv,wv,wf,pu,tgV,ΣV,μ,γR,Rd,,m,m･Sd/Rd,,AnkTV,AnkTH,m･Sd/Rd");
        for (int j = 0; j < n; ++j) {
            const auto ji = static_cast<std::size_t>(j);
            const CheckPointForces& f = rec.checkPoints[ji];
            const H30StabilityResult& h = rec.h30[ji];
            CsvRow force(",");
            force += pointLabel(j, checkPoints[ji].checkLevel);
            // Index 0 is the characteristic value column; the factors come from the H30 record of
            // the same check point.
            force += cformat(",%f,%f,%f,%f,%f,%f,%f,,%f,%f,%f,%f,%f,%f,%f,%f,%f,,%f,%f,,%f,%f,%f",
                                    {f.waveH[0], f.inertiaH[0], f.dynamicPressure[0], f.otherH[0], f.sumH[0],
                                     h.loadFactorS, h.actionS, f.waveV[0], f.weight[0], f.buoyancy[0], f.uplift[0],
                                     f.otherV[0], f.sumV[0], h.friction, h.resistFactorS, h.resistanceS,
                                     h.adjustFactorS, h.ratioS, f.anchorV[0], f.anchorH[0], h.ratioSNoAnchor});
            lines.line(force);
            // The moment row has no friction coefficient, so "---" fills that cell through %s and
            // the cells after it stay in line with the force row.
            lines.line(cformat(",,%f,%f,%f,%f,%f,%f,%f,,%f,%f,%f,%f,%f,%f,%s,%f,%f,,%f,%f,,%f,%f,%f",
                                    {f.waveHMoment[0], f.inertiaHMoment[0], f.dynamicPressureMoment[0],
                                     f.otherHMoment[0], f.sumHMoment[0], h.loadFactorO, h.actionO, f.waveVMoment[0],
                                     f.weightMoment[0], f.buoyancyMoment[0], f.upliftMoment[0], f.otherVMoment[0],
                                     f.sumVMoment[0], "---", h.resistFactorO, h.resistanceO, h.adjustFactorO,
                                     h.ratioO, f.anchorVMoment[0], f.anchorHMoment[0], h.ratioONoAnchor}));
        }
        lines.line("");
    }
    return lines.lines();
}

int writeH30CaseForcesCsv() {
    writeLines("各ケースの外力(H30港湾).CSV", h30CaseForcesLines());
    return 0;
}

// Returns 0 whether or not the file could be written; the outcome goes only to outputWritten.
int writeCaseForcesCsv() {
    writeLines("各ケースの外力.CSV", caseForcesLines());
    return 0;
}

}  // namespace engine
