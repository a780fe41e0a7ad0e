// The bearing calculation sheet "各ケースの支持力.CSV": per active load case the wall's
// bottom reaction and, per supporting-ground section, the reaction reaching the ground and
// the bearing capacity, each as a worked formula with the stored values filled in.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/checklist_format.h"
#include "engine/core/csv_file.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/bearing.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/stability_records.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// Prints the stored results of the bearing calculation as worked formulas, one block per active
// load case. writeCaseBearingCsv walks the tides and their six cases, prints the wall's bottom
// reaction through reactionLines and hands each ground section to sectionLines, which picks the
// line writers for its kind of ground. They add text to one Sheet, and the file is written only
// after the last case. The results come from the records, so these must be filled beforehand under
// the same calculation method that the formulas read from condition.
constexpr const char* kSheetCaseTitles[6] = {"波圧時－波の山", "波圧時－波の谷", "地震時－港外側",
                                             "地震時－港内側", "津波時－押し波", "津波時－引き波"};

// The table's lines: a line of a formula names its values by the text before their "=".
struct Sheet {
    CsvText table{"各ケースの支持力.CSV"};
    // The values must come in the order and number of the placeholders in the format; a formula
    // whose text varies has to keep both the same in each variant.
    void put(std::string_view format, std::initializer_list<FmtArg> args = {}) { table.line(cformat(format, args)); }
};

// The first two terms of an overburden (zeros for a missing one).
struct TwoTerms {
    double g1 = 0, h1 = 0, g2 = 0, h2 = 0;
};
// A missing term stays in the line as 0.000*0.000, so the formats in spreadLines need no variant
// for one layer: 4 m at 10 kN/m3 alone prints as 10.000*4.000+0.000*0.000.
TwoTerms twoTerms(const OverburdenTerms& t) {
    TwoTerms r;
    if (t.count > 0) { r.g1 = t.unitWeight[0]; r.h1 = t.height[0]; }
    if (t.count > 1) { r.g2 = t.unitWeight[1]; r.h2 = t.height[1]; }
    return r;
}

// The distribution kind and the sign of e choose the block. Kinds 0 and 3 print alike, as do 1 and
// 4, and a triangular kind with e exactly 0 falls through to the uniform block.
void reactionLines(Sheet& s, const BottomReaction& r) {
    s.put(",, x = (Mv-Mh)/V = (%1.3f-%1.3f)/%1.3f = %1.3f (m)",
          {r.resistingMoment, r.overturningMoment, r.verticalForce, r.resultantPosition});
    s.put(",, e = b/2-x = %1.3f/2.0-%1.3f = %1.3f (m)", {r.baseWidth, r.resultantPosition, r.eccentricity});
    const int kind = r.distributionKind;
    const double e = r.eccentricity, B = r.baseWidth, V = r.verticalForce;
    if (kind == 0 || kind == 3) {
        s.put(",,台形分布");
        // |e| keeps p1 the larger edge pressure whichever way the resultant leans. With e = 1, B =
        // 16 and V = 4000 the mean is 250, giving p1 = 1.375 * 250 = 343.750 and p2 = 0.625 * 250
        // = 156.250.
        s.put(",,p1 = (1+6*e/b)*(v/b) = (1.0+6.0*%1.3f/%1.3f)*(%1.3f/%1.3f) = %1.3f (kN/m2)",
              {std::fabs(e), B, V, B, r.edgePressure1});
        s.put(",,p2 = (1-6*e/b)*(v/b) = (1.0-6.0*%1.3f/%1.3f)*(%1.3f/%1.3f) = %1.3f (kN/m2)",
              {std::fabs(e), B, V, B, r.edgePressure2});
        s.put(",, b = %1.3f (m)", {r.reactionWidth});
    } else if ((kind == 1 || kind == 4) && e < 0) {
        // With e < 0 the resultant lies past the middle, so the triangle is measured from the far
        // edge. For B = 16 and x = 14 the distance is 2, the loaded width 3 * 2 = 6, and V = 4000
        // gives p1 = 2/3 * 4000 / 2 = 1333.333; the triangle 1333.333 * 6 / 2 returns V.
        const double xr = r.resultantEdgeDistance;   // B − x
        s.put(",,三角形分布(逆偏心)");
        s.put(",,x' = b-x = %1.3f - %1.3f = %1.3f (m)", {B, r.resultantPosition, xr});
        s.put(",,p1 = 2/3*v/x = 2.0/3.0* %1.3f / %1.3f = %1.3f (kN/m2)", {V, xr, r.edgePressure1});
        s.put(",,p2 = 0.000 (kN/m2)");
        s.put(",,b' = 3*x' = 3.0 * %1.3f = %1.3f (m)", {xr, r.reactionWidth});
    } else if ((kind == 1 || kind == 4) && e > 0) {
        s.put(",,三角形分布(通常偏心)");
        s.put(",,p1 = 2/3*v/x = 2.0/3.0* %1.3f / %1.3f = %1.3f (kN/m2)", {V, r.resultantPosition, r.edgePressure1});
        s.put(",,p2 = 0.000 (kN/m2)");
        s.put(",,b' = 3*x' = 3.0 * %1.3f = %1.3f (m)", {r.resultantPosition, r.reactionWidth});
    } else {
        s.put(",,等分布");
        s.put(",,p1 = p2 = v/b = %1.3f / %1.3f = %1.3f (kN/m2)", {V, B, r.edgePressure1});
    }
}

// Serves both the rubble bottom and the second layer: sp holds the inputs to show, at the results,
// while the force inclination comes from the wall's reaction in either case.
void spreadLines(Sheet& s, const BottomReaction& r, const SpreadShown& sp, const SpreadReaction& at) {
    const TwoTerms t = twoTerms(sp.overburden);
    s.put(",,θ = tan-1(H/V) = tan-1(%1.3f/%1.3f) = %1.1f (度)", {r.horizontalForce, r.verticalForce, r.inclinationDeg});
    // The two tangents take their own stored angles, not the θ printed above, so a change to one
    // must not be assumed to reach the other. With b = 16, D = 4 and both angles 16.7, b1 = 16 + 4
    // * (tan 46.7° + tan 13.3°), about 21.19.
    s.put(",,b1 = b + D*{tan(30+θ)+tan(30-θ)} = %1.3f + %1.3f*{tan(30+%1.1f)+tan(30-%1.1f)} = %1.3f (m)",
          {sp.loadWidth, sp.thickness, r.frontSpreadTiltDeg, r.backSpreadTiltDeg, at.spreadWidth});
    // Spreading thins the edge pressure by b/b1, then the overburden is added in full: 16/21.19 *
    // 343.75 + 40 is about 299.6.
    s.put(",,p1' = b/b1*p1+γ'D = %1.3f/%1.3f*%1.3f + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2) ",
          {sp.loadWidth, at.spreadWidth, sp.edge1, t.g1, t.h1, t.g2, t.h2, at.pressure1});
    s.put(",,p2' = b/b1*p2+γ'D = %1.3f/%1.3f*%1.3f + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2) ",
          {sp.loadWidth, at.spreadWidth, sp.edge2, t.g1, t.h1, t.g2, t.h2, at.pressure2});
}

void moundBottomLines(Sheet& s, const BottomReaction& r, const GroundSectionBearing& g) {
    const FiniteLayer& f = g.finite;
    const WaterSplit& ob = g.finiteOverburden;
    const double e = r.loadEccentricity, B = r.baseWidth, b = r.loadHalfWidth;
    // The four entries are shoulder and slope width of side 1, then shoulder and slope width of
    // side 2. Half the slope counts towards the reach: 16/2 + 10 + 8/2 = 22 for side 1.
    const double* m = g.finiteShoulders;
    s.put(",,合成地盤反力");
    s.put(",,θ = tan-1(H/V) = tan-1(%1.3f/%1.3f) = %1.1f (度)", {r.horizontalForce, r.verticalForce, r.inclinationDeg});
    s.put(",,Lf1 = x+D・tan(30°+θ) = %1.3f + %1.3f*tan(30°+%1.1f) = %1.3f (m)",
          {b, g.ds1, r.frontSpreadTiltDeg, f.spreadWidth1});
    s.put(",,Lf2 = x+D・tan(30°-θ) = %1.3f + %1.3f*tan(30°-%1.1f) = %1.3f (m)",
          {b, g.ds1, r.backSpreadTiltDeg, f.spreadWidth2});
    s.put(",,q' = 2・x/(Lf1+Lf2)・q = 2.0*%1.3f/(%1.3f+%1.3f)*%1.3f = %1.3f (kN/m2)",
          {b, f.spreadWidth1, f.spreadWidth2, r.equivalentLoad, f.lowerLoad});
    s.put(",,qR = γ2・D = %1.3f*%1.3f + %1.3f*%1.3f = %1.3f (kN/m2)",
          {ob.unitWeightAbove, ob.heightAbove, ob.unitWeightBelow, ob.heightBelow, f.upperOverburden});
    // Lengths in m, the total load in kN/m and the moments in kN・m/m.
    s.put(",,LR1 = B/2 + l1 + s1/2 = %1.3f/2 + %1.3f + %1.3f/2 = %1.3f (m)", {B, m[0], m[1], f.reachOut1});
    s.put(",,LR2 = B/2 + l2 + s2/2 = %1.3f/2 + %1.3f + %1.3f/2 = %1.3f (m)", {B, m[2], m[3], f.reachOut2});
    s.put(",,P = q'(Lf1+Lf2) + qR(LR1+LR2) = %1.3f*(%1.3f+%1.3f) + %1.3f*(%1.3f+%1.3f) = %1.3f (kN/m)",
          {f.lowerLoad, f.spreadWidth1, f.spreadWidth2, f.upperOverburden, f.reachOut1, f.reachOut2, f.totalLoad});
    // The moments are taken about the load's centre, which lies e off the wall's middle: side 1
    // loses e and side 2 gains it, so their sum in P is unchanged. With q' = 150, Lf1 = 10, qR =
    // 40, LR1 = 22 and e = 1, M1 = 75 * 100 + 20 * 21^2 = 16320.
    s.put(",,M1 = 1/2・q'・Lf1^2 + 1/2・qR(LR1-e)^2 = 1/2*%1.3f*%1.3f^2 + 1/2*%1.3f*(%1.3f-%1.3f)^2 = %1.3f (kN・m/m)",
          {f.lowerLoad, f.spreadWidth1, f.upperOverburden, f.reachOut1, e, f.moment1});
    s.put(",,M2 = 1/2・q'・Lf2^2 + 1/2・qR(LR2+e)^2 = 1/2*%1.3f*%1.3f^2 + 1/2*%1.3f*(%1.3f+%1.3f)^2 = %1.3f (kN・m/m)",
          {f.lowerLoad, f.spreadWidth2, f.upperOverburden, f.reachOut2, e, f.moment2});
    s.put(",,qG = P^2/( 2(√M1 + √M2)^2 ) = %1.3f^2 / 2*(sqrt(%1.3f)+sqrt(%1.3f))^2 = %1.3f (kN/m2)",
          {f.totalLoad, f.moment1, f.moment2, f.equivalentPressure});
    // L1 and L2 are the widths over which the uniform pressure qG gives back the total P and both
    // moments, as qG * L1^2 / 2 = M1 and qG * L2^2 / 2 = M2. For P = 3920, M1 = 16320 and M2 =
    // 8480, qG is about 158.98, L1 about 14.33 and L2 about 10.33; 158.98 * 24.66 returns P to
    // rounding.
    s.put(",,L1 = 2/P・√M1・( √M1 + √M2 ) = 2/%1.3f * sqrt(%1.3f) * ( sqrt(%1.3f) + sqrt(%1.3f) ) = %1.3f (m)",
          {f.totalLoad, f.moment1, f.moment1, f.moment2, f.equivalentWidth1});
    s.put(",,L2 = 2/P・√M2・( √M1 + √M2 ) = 2/%1.3f * sqrt(%1.3f) * ( sqrt(%1.3f) + sqrt(%1.3f) ) = %1.3f (m)",
          {f.totalLoad, f.moment2, f.moment1, f.moment2, f.equivalentWidth2});
    // The sum is formed here from the stored widths, so its last digit can differ from adding the
    // two printed ones.
    s.put(",,L1+L2 = %1.3f + %1.3f = %1.3f (m)",
          {f.equivalentWidth1, f.equivalentWidth2, f.equivalentWidth1 + f.equivalentWidth2});
}

// The factor of a bearing formula as the method applies it: 1/F of the safety factor
// (method 0) or of the 2018 adjustment factor (method 2), the 2007 partial factor γR as a
// product (method 1); the text of the formula and of its worked form.
const char* factorSymbol() { return condition.calculationMethod == 1 ? "γR(" : "1/F("; }
const char* factorFormat() {
    return condition.calculationMethod == 0 ? "1/%1.1f*(" : condition.calculationMethod == 1 ? "%1.2f*(" : "1/%1.2f*(";
}

void sandLines(Sheet& s, const GroundSection& gs, const GroundSectionBearing& g) {
    const SandShown& a = g.sand;
    // The formula the value comes from, as the bearing page prints it: the partial-factor
    // methods take half the width term, and factors computed from φ take Nq − 1.
    const bool half = condition.calculationMethod != 0;
    // This must follow the way nQ was applied in the stored result; otherwise the worked line no
    // longer evaluates to the qa printed at its end.
    const bool computed = gs.bearingFactorMode == 1;
    s.put(",,砂のqa");
    // The half and Nq-1 choices change literal text only, so one argument list of 15 values fits
    // each variant. The overburden appears twice from separate records: withNq inside the factor's
    // parentheses, plain added outside them.
    s.put(std::string(",,qa = ") + factorSymbol() + (half ? "0.5・" : "") + "β・γ1・B・Nγ + γ2・D・" +
              (computed ? "(Nq-1)" : "Nq") + ")+γ2・D = " + factorFormat() + (half ? "0.5*" : "") +
              "%1.2f*%1.3f*%1.3f*%1.2f + (%1.3f*%1.3f+%1.3f*%1.3f)*" + (computed ? "(%1.2f-1)" : "%1.2f") +
              ") + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2)",
          {a.factor, gs.shapeFactor, a.unitWeight, a.loadWidth, g.nGamma, a.withNq.unitWeightAbove, a.withNq.heightAbove,
           a.withNq.unitWeightBelow, a.withNq.heightBelow, g.nQ, a.plain.unitWeightAbove, a.plain.heightAbove,
           a.plain.unitWeightBelow, a.plain.heightBelow, a.bearing});
}

// Prints the section's final allowableBearing, whereas sandLines prints the sand's own value; in a
// two-layer section the two lines can therefore differ.
void clayLines(Sheet& s, const GroundSectionBearing& g) {
    const ClayShown& c = g.clay;
    const WaterSplit& w = c.column;
    s.put(",,粘土のqa");
    // Kind 0 has the fixed 5.52 Co term and no width term. The other form passes both coefficients
    // twice, first for the symbolic formula and again for the worked one, so the first two values
    // come before the factor. Coefficients 1.018 and 5.14 print as 1.018・k・B+5.14・Co.
    if (g.clayFormulaKind == 0)
        s.put(std::string(",,qa = ") + factorSymbol() + "5.52・Co)+γ2・D = " + factorFormat() +
                  "5.52*%1.3f) + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2) ",
              {c.factor, g.topCohesion, w.unitWeightAbove, w.heightAbove, w.unitWeightBelow, w.heightBelow,
               g.allowableBearing});
    else
        s.put(std::string(",,qa = ") + factorSymbol() + "%1.3f・k・B+%1.2f・Co)+γ2・D = " + factorFormat() +
                  "%1.3f*%1.3f*%1.3f+%1.2f*%1.3f) + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2) ",
              {c.coefficientA, c.coefficientB, c.factor, c.coefficientA, c.cohesionIncrease, c.loadWidth, c.coefficientB,
               g.topCohesion, w.unitWeightAbove, w.heightAbove, w.unitWeightBelow, w.heightBelow, g.allowableBearing});
}

void improvedLines(Sheet& s, const GroundSectionBearing& g) {
    const ImprovedShown& i = g.improved;
    const WaterSplit& w = i.column;
    s.put(",,SCPのqa");
    // This formula runs over two lines: the parenthesis opened here closes in the next line, which
    // also carries the result. The shape factor is the constant 0.5, not the section's own.
    s.put(",,qas = 1/F・αs・(β・γ1・B・Nγ + γ2・D・Nq) = 1/%1.1f*%1.2f*(%1.2f*%1.3f*%1.3f*%1.2f ",
          {i.sandFactor, i.replacementRatio, 0.5, i.pileUnitWeight, i.loadWidth, i.nGamma});
    // The empty string fills %48s with blanks to indent the continuation. The overburden is four
    // height and unit weight pairs, height first, the reverse of the other formulas.
    s.put(",,%48s+ (%1.3f*%1.3f+%1.3f*%1.3f + %1.3f*%1.3f+%1.3f*%1.3f)*%1.2f) = %1.3f (kN/m2)",
          {"", i.height[0], i.unitWeight[0], i.height[1], i.unitWeight[1], i.height[2], i.unitWeight[2], i.height[3],
           i.unitWeight[3], i.nQ, g.pileBearing});
    s.put(",,qac = 1/F(%1.3f・k・B+%1.2f・Co)+(1-αs) = 1/%1.1f*(%1.3f*%1.3f*%1.3f+%1.2f*%1.3f)*(1-%1.2f) = %1.3f (kN/m2) ",
          {i.coefficientA, i.coefficientB, i.clayFactor, i.coefficientA, i.cohesionIncrease, i.loadWidth, i.coefficientB,
           g.topCohesion, i.replacementRatio, g.clayBearing});
    s.put(",,qa = qas + qac + γ2・D = %1.3f + %1.3f + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2) ",
          {g.pileBearing, g.clayBearing, w.unitWeightAbove, w.heightAbove, w.unitWeightBelow, w.heightBelow,
           g.allowableBearing});
}

// Lines go in the order of the calculation: limit shoulder, reaction on the ground, bearing of the
// upper layer, then the second layer where there is one.
void sectionLines(Sheet& s, const BottomReaction& r, const GroundSection& gs, const GroundSectionBearing& g,
                  int index) {
    const int kind = gs.groundKind;
    s.put(",,%c断面", {static_cast<char>('A' + index)});
    // The verdict chooses only whether the shoulder lines appear and which sentence closes them; 0
    // or less leaves them out. The reaction block below depends on upperLayerFinite instead, so
    // the two fields have to agree for the text to match the numbers.
    const int choice = g.limitShoulderVerdict;
    if (choice > 0) {
        s.put(kind == 3 ? ",,限界法肩幅（粘土）" : ",,限界法肩幅（砂）");
        s.put(",,Ln/B=%1.3f    Ln=%1.3f (m)", {g.shoulder.widthRatio, g.shoulder.limitWidth});
        s.put(",,上層地盤の水平幅 = l+s/2 = %1.3f+%1.3f/2 = %1.3f (m)",
              {g.available.shoulderUsed, g.available.slopeUsed, g.available.availableWidth});
        if (choice == 1) s.put(",,「捨石マウンド底面に作用する地盤反力」より算定する");
        else if (choice == 2)
            s.put(",,上層地盤は有限となるが、基礎形状より「二層地盤の境界面に作用する地盤反力」を用いて算定する");
        else s.put(",,「二層地盤の境界面に作用する地盤反力」より算定する");
    }
    if (g.upperLayerFinite == 0) {
        s.put(",,捨石底面の反力");
        spreadLines(s, r, g.spread1, g.layer1);
    } else {
        moundBottomLines(s, r, g);
    }
    // Kinds 2 and 4 start with sand lines because sand is their upper layer. The caller admits
    // only kinds 1 to 6, so the default branch is reached by kind 6 alone.
    switch (kind) {
    case 1: case 2: case 4: sandLines(s, gs, g); break;
    case 3: clayLines(s, g); break;
    case 5: improvedLines(s, g); break;
    default:
        s.put(",,岩盤のqa");
        s.put(",,qa = %1.3f (kN/m2)", {g.allowableBearing});
        break;
    }
    // The lower layer is clay for kind 2 and improved ground for kind 4, and it is checked with
    // its own spread reaction, spread2 and layer2.
    if (kind == 2 || kind == 4) {
        s.put(",,2層目の反力");
        spreadLines(s, r, g.spread2, g.layer2);
        if (kind == 2) clayLines(s, g);
        else improvedLines(s, g);
    }
    s.put("");
}

}  // namespace

int writeCaseBearingCsv() {
    Sheet s;
    // The clamp keeps the section index inside groundSections, whatever count the input holds.
    const int sections = std::clamp(groundSectionCount, 0, kGroundSections);
    for (int t = 0; t < kTideCount; ++t) {
        for (int j = 0; j < 6; ++j) {
            // Cases are numbered through all tides, six to a tide: tide 1, case 2 is number 8.
            const int c = 6 * t + j;
            if (!caseActive(c)) continue;
            const BearingResult& br = bearingCase(c);
            const BottomReaction& r = br.reaction;
            s.table.title(0, [&] {
                return cformat(" %s %+7.3fm %s",
                               {TideLabel[static_cast<std::size_t>(t)], condition.tideLevels[t], kSheetCaseTitles[j]});
            });
            // The case's title names its values; the ground section's heading those of the section.
            s.put(",【底面反力】");
            reactionLines(s, r);
            s.put("");
            s.put(",【支持地盤】");
            for (int i = 0; i < sections; ++i) {
                const GroundSection& gs = groundSections[static_cast<std::size_t>(i)];
                // A skipped section keeps its letter, because letters come from the index: if B is
                // left out, the next one is still C.
                if (gs.groundKind < 1 || gs.groundKind > 6) continue;
                // A case with a negative reaction has no bearing records: its lines show zeros.
                static const GroundSectionBearing kEmpty{};
                const GroundSectionBearing& g =
                    i < static_cast<int>(br.sections.size()) ? br.sections[static_cast<std::size_t>(i)] : kEmpty;
                // Held in a named object so that it lasts until sectionLines has returned; a
                // temporary would be gone before the first line is added.
                const QuantityHeading sectionHeading(std::string(1, static_cast<char>('A' + i)) + "断面");
                sectionLines(s, r, gs, g, i);
            }
            s.put("");
        }
    }
    const auto path = programFile("各ケースの支持力.CSV");
    platform::TextWriter out;
    // A failed open skips both writing and closing, and the result of close decides whether the
    // output counts as written.
    bool ok = out.openReplacing(path);
    if (ok) {
        for (const std::string& l : s.table.lines()) out.line(l);
        ok = out.close();
    }
    // Success and failure are both reported here. The function returns 0 either way, so a caller
    // can't detect a failed write from the return value.
    outputWritten(ok, path.filename().string());
    return 0;
}

}  // namespace engine
