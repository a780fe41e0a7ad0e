#include "engine/stability/case_forces_csv.h"

#include <string>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/stability_records.h"
#include "platform/textfile.h"

namespace engine {

namespace {

const char* const kCaseTitles[6] = {"波圧時－波の山", "波圧時－波の谷", "地震時－港外側",
                                    "地震時－港内側", "津波時－押し波", "津波時－引き波"};
const char* const kColumnTitles[kValueColumns] = {"【特性値】", "【滑  動】", "【転  倒】", "【平均値】",
                                                  "【支持力】"};

std::string caseLine(int i) {
    const int t = i / 6;
    return cformat(" %s %+7.3fm %s", {TideLabel[static_cast<std::size_t>(t)], condition.tideLevels[t],
                                       kCaseTitles[i % 6]});
}

std::string pointLabel(int j, double level) {
    return cformat("%c点(%+7.3fm 面)", {static_cast<char>('a' + j), level});
}

// The file of the program folder, replaced; one that cannot be written whole is told.
void writeLines(const char* name, const std::vector<std::string>& lines) {
    platform::TextWriter out;
    bool ok = out.openReplacing(programFile(name));
    if (ok) {
        for (const std::string& l : lines) out.line(l);
        ok = out.close();
    }
    outputWritten(ok, name);
}

void forceLines(std::vector<std::string>& lines, int i, int j, int k) {
    const StabilityForces& rec = stabilityCase(i);
    const auto ji = static_cast<std::size_t>(j);
    const auto ki = static_cast<std::size_t>(k);
    const CheckPointForces& f = rec.checkPoints[ji];
    const SafetyFactorResult& s = rec.safety[ji];
    const CheckPointRecord& cp = checkPoints[ji];
    const std::string label = ",," + pointLabel(j, i % 2 == 0 ? cp.checkLevel : cp.negativePressureLevel);
    if (k != kOverturning) {
        std::string l = label + cformat(",%f,%f,%f,%f,%f,%f,%f,,%f,%f,%f,%f,%f,%f,%f,%f,",
                                        {f.waveH[ki], f.inertiaH[ki], f.dynamicPressure[ki], f.otherH[ki], f.sumH[ki],
                                         s.structureFactor[ki], f.slidingAction[ki], f.waveV[ki], f.uplift[ki],
                                         f.weight[ki], f.buoyancy[ki], f.otherV[ki], f.sumV[ki],
                                         f.passiveResistance[ki], f.slidingResistance[ki]});
        if (k == kMean || k == kBearing)
            l += ",----,,---,---,---";
        else if (s.slidingVerdict[ki] == kVerdictNoAction)
            l += cformat(",----,,%f,%f,%f", {s.frictionChar[ki], s.frictionFactor[ki], s.frictionDesign[ki]});
        else
            l += cformat(",%f,,%f,%f,%f",
                         {s.slidingFactor[ki], s.frictionChar[ki], s.frictionFactor[ki], s.frictionDesign[ki]});
        lines.push_back(l);
    }
    if (k != kSliding) {
        std::string l = k == kOverturning ? label : std::string(",,");
        l += cformat(",%f,%f,%f,%f,%f,%f,%f,,%f,%f,%f,%f,%f,%f,%f,%f,",
                     {f.waveHMoment[ki], f.inertiaHMoment[ki], f.dynamicPressureMoment[ki], f.otherHMoment[ki],
                      f.sumHMoment[ki], s.structureFactor[ki], f.overturningAction[ki], f.waveVMoment[ki],
                      f.upliftMoment[ki], f.weightMoment[ki], f.buoyancyMoment[ki], f.otherVMoment[ki],
                      f.sumVMoment[ki], f.passiveResistanceMoment[ki], f.overturningResistance[ki]});
        if (k == kMean || k == kBearing || s.overturningVerdict[ki] == kVerdictNoAction)
            l += ",----,,---,---,---";
        else
            l += cformat(",%f,,---,---,---", {s.overturningFactor[ki]});
        lines.push_back(l);
    }
}

void eccentricLines(std::vector<std::string>& lines, int i) {
    const StabilityForces& rec = stabilityCase(i);
    if (condition.calculationMethod == 1) {
        const EccentricLoad2007& e = rec.eccentric2007;
        lines.push_back(",《偏心傾斜荷重(部分係数法)》");
        if (e.hasPassiveResistance == 1)
            lines.push_back(cformat(", 2b' = 2(∑V・x - ∑H・y + Rm)/∑V = 2.0*(%1.3f - %1.3f + %1.3f)/%1.3f = %1.3f (m)",
                                    {e.momentV, e.momentH, e.passiveMoment, e.meanV, e.twiceDistance}));
        else
            lines.push_back(cformat(", 2b' = 2(∑V・x - ∑H・y)/∑V = 2.0*(%1.3f - %1.3f)/%1.3f = %1.3f (m)",
                                    {e.momentV, e.momentH, e.meanV, e.twiceDistance}));
        lines.push_back(cformat(", q   = ∑V/2b' = %1.3f/%1.3f = %1.3f (kN/m2)", {e.meanV, e.loadedWidth, e.load}));
        lines.push_back(cformat(", qd  = γq・q = %1.3f * %1.3f = %1.3f (kN/m2)", {e.loadFactor, e.load, e.designLoad}));
        lines.push_back(cformat(", Hd  = %1.3f (kN/m)", {e.designHorizontal}));
        lines.push_back("");
        lines.push_back("");
    }
    const EccentricLoadCase& c = rec.eccentricLoad;
    const BottomReaction& r = c.reaction;
    lines.push_back(",《偏心傾斜荷重(安全率法)》");
    if (r.hasPassiveResistance == 1)
        lines.push_back(cformat(", x = (∑V・x - ∑H・y + Rm)/∑V = (%1.3f - %1.3f + %1.3f)/%1.3f = %1.3f (m)",
                                {r.resistingMoment, r.overturningMoment, r.passiveMoment, r.verticalForce,
                                 r.resultantPosition}));
    else
        lines.push_back(cformat(", x = (∑V・x - ∑H・y)/∑V = (%1.3f - %1.3f)/%1.3f = %1.3f (m)",
                                {r.resistingMoment, r.overturningMoment, r.verticalForce, r.resultantPosition}));
    lines.push_back(cformat(", e = B/2-x = %1.3f/2.0 - %1.3f = %1.3f (m)", {r.baseWidth, r.resultantPosition, r.eccentricity}));
    lines.push_back(r.distributionKind == 1 || r.distributionKind == 4 ? ", 三角形分布" : ", 台形分布");
    lines.push_back(cformat(", p1 = %1.3f (kN/m2)   p2 = %1.3f (kN/m2)   b' = %1.3f (m)",
                            {r.edgePressure1, r.edgePressure2, r.reactionWidth}));
    lines.push_back(cformat(", q  = (p1 + p2)*b'/(4*x) = (%1.3f + %1.3f) * %1.3f / (4 * %1.3f) = %1.3f (kN/m2)",
                            {r.edgePressure1, r.edgePressure2, r.reactionWidth, c.edgeDistance, c.load}));
    lines.push_back(cformat(", 2b'= 2x = 2.0 * %1.3f = %1.3f (m)", {c.edgeDistance, c.loadWidth}));
    lines.push_back(cformat(", H  = %1.3f (kN/m)", {c.horizontalLessPassive}));
    lines.push_back("");
}

}  // namespace

std::vector<std::string> caseForcesLines() {
    std::vector<std::string> lines;
    const int n = usedCheckPoints();
    for (int i = 0; i < kCaseCount; ++i) {
        if (!caseActive(i)) continue;
        lines.push_back(caseLine(i));
        for (int k = 0; k < kValueColumns; ++k) {
            lines.push_back(std::string(",") + kColumnTitles[k]);
            lines.push_back(",,,ph,wh,pdw,tgh,ΣH,γa,作用力・γa,,pv,pu,wv,wf,tgv,ΣV,R,耐力・fd,,F,,fk,γf,fd");
            for (int j = 0; j < n; ++j) forceLines(lines, i, j, k);
        }
        lines.push_back("");
        eccentricLines(lines, i);
    }
    return lines;
}

std::vector<std::string> h30CaseForcesLines() {
    std::vector<std::string> lines;
    const int n = usedCheckPoints();
    for (int i = 0; i < kCaseCount; ++i) {
        if (!caseActive(i)) continue;
        const StabilityForces& rec = stabilityCase(i);
        lines.push_back(caseLine(i));
        lines.push_back(",,ph,wh,pdw,tgH,ΣH,γS,Sd,,pv,wv,wf,pu,tgV,ΣV,μ,γR,Rd,,m,m･Sd/Rd,,AnkTV,AnkTH,m･Sd/Rd");
        for (int j = 0; j < n; ++j) {
            const auto ji = static_cast<std::size_t>(j);
            const CheckPointForces& f = rec.checkPoints[ji];
            const H30StabilityResult& h = rec.h30[ji];
            lines.push_back("," + pointLabel(j, checkPoints[ji].checkLevel) +
                            cformat(",%f,%f,%f,%f,%f,%f,%f,,%f,%f,%f,%f,%f,%f,%f,%f,%f,,%f,%f,,%f,%f,%f",
                                    {f.waveH[0], f.inertiaH[0], f.dynamicPressure[0], f.otherH[0], f.sumH[0],
                                     h.loadFactorS, h.actionS, f.waveV[0], f.weight[0], f.buoyancy[0], f.uplift[0],
                                     f.otherV[0], f.sumV[0], h.friction, h.resistFactorS, h.resistanceS,
                                     h.adjustFactorS, h.ratioS, f.anchorV[0], f.anchorH[0], h.ratioSNoAnchor}));
            lines.push_back(cformat(",,%f,%f,%f,%f,%f,%f,%f,,%f,%f,%f,%f,%f,%f,%s,%f,%f,,%f,%f,,%f,%f,%f",
                                    {f.waveHMoment[0], f.inertiaHMoment[0], f.dynamicPressureMoment[0],
                                     f.otherHMoment[0], f.sumHMoment[0], h.loadFactorO, h.actionO, f.waveVMoment[0],
                                     f.weightMoment[0], f.buoyancyMoment[0], f.upliftMoment[0], f.otherVMoment[0],
                                     f.sumVMoment[0], "---", h.resistFactorO, h.resistanceO, h.adjustFactorO,
                                     h.ratioO, f.anchorVMoment[0], f.anchorHMoment[0], h.ratioONoAnchor}));
        }
        lines.push_back("");
    }
    return lines;
}

int writeH30CaseForcesCsv() {
    const OutputScope scope("各ケースの外力(H30港湾).CSV");
    writeLines("各ケースの外力(H30港湾).CSV", h30CaseForcesLines());
    return 0;
}

int writeCaseForcesCsv() {
    const OutputScope scope("各ケースの外力.CSV");
    writeLines("各ケースの外力.CSV", caseForcesLines());
    return 0;
}

}  // namespace engine
