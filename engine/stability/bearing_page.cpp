/*
 * Writes the bearing-capacity page: for each active load case it prints the reaction under the
 * wall base and then, section by section, the check of the supporting ground. Values arrive
 * already computed in BearingResult; the code here mostly picks forms, fills their fields and
 * compares pressure with capacity. writeBearingPage drives the loop, the case and
 * supporting-ground writers lay out one case, and the sand, clay, improved-ground and rock writers
 * each end in an OK or OUT verdict. Figures gather in one FigureList that is saved after the page
 * is closed, and chartsLeftOut collects section letters for a closing warning.
 */
#include "engine/stability/bearing_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/report_case_order.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/eccentric_page.h"
#include "engine/stability/reaction_figure.h"
#include "engine/stability/stability_page.h"
#include "engine/stability/stability_records.h"

namespace engine {


namespace {

using CaseKey = ReportCase;

// Maps a running number to a case in print order. The order follows headingOrder, so that cases
// sharing a group heading should arrive one after another; writeBearingPage starts a new heading
// whenever the group key changes.
CaseKey caseAt(int n) { return reportCaseAt(condition.headingOrder, n); }

// Folds every setting other than 1 and 2 into 0. The result is used directly as an array index, in
// caseTitles and in the clay form table, so it has to stay within 0 to 2.
int methodNo() { return condition.calculationMethod == 1 ? 1 : condition.calculationMethod == 2 ? 2 : 0; }
const char* bearingWord() { return methodNo() == 0 ? "許容支持力" : "支持力"; }

// The stored count is clamped to the array size, which keeps section(i) in range for every loop
// that runs to sectionCount(). A negative count becomes 0, the case writeBearingPage handles
// separately.
int sectionCount() { return std::clamp(groundSectionCount, 0, kGroundSections); }
const GroundSection& section(int i) { return groundSections[static_cast<std::size_t>(i)]; }

// The pressure compared with the bearing capacity of a layer: the equivalent pressure of
// a finite upper layer, else the larger edge pressure at the layer top.
double comparedPressure(const GroundSectionBearing& g, const SpreadReaction& at, bool firstLayer) {
    return firstLayer && g.upperLayerFinite == 1 ? g.finite.equivalentPressure : at.pressure1;
}

// Only a strictly larger reaction fails, so equality prints ≦ and OK. The unrounded values are
// compared: 250.0004 against 250.0001 gives OUT although both print as 250.000. With spaced set,
// OK gets a trailing blank and is as long as OUT.
void verdict(PageWriter& w, const char* relNo, const char* verdictNo, double reaction, double qa, bool spaced) {
    const bool out = reaction > qa;
    w.line(std::string(relNo) + (out ? "  ＞" : "  ≦"));
    w.line(std::string(verdictNo) + (out ? "  OUT" : spaced ? "  OK " : "  OK"));
}

// ---- ground reaction, critical berm width, mound bottom --------------------------------

void thetaBlock(PageWriter& w, const BottomReaction& r, bool critical) {
    // An evenly distributed reaction under this setting has θ fixed at 0°, so a one-line note
    // replaces the whole derivation and no force is printed.
    if (r.distributionKind == 2 && condition.negativeEccentricitySpread == 1) {
        w.line("$0  1行.PFM");
        w.line("00    反力は等分布とするため、θは 0°とする。");
        return;
    }
    // The berm-width variant uses the form without passive resistance whatever
    // hasPassiveResistance says, and prints the forces one character narrower than the general
    // variant below.
    if (critical) {
        w.form(0, "VEZ_SJ11.PFM", "VEZ_SJ11.PZK");
        put(w, "02  %8.3f", {r.horizontalForce});
        put(w, "03  %8.3f", {r.verticalForce});
        put(w, "04  %5.1f", {r.inclinationDeg});
        return;
    }
    if (r.hasPassiveResistance == 1) w.form(0, "VEZ_SJ81.PFM", "VEZ_SJ81.PZK");
    else w.form(0, "VEZ_SJ11.PFM", "VEZ_SJ11.PZK");
    put(w, "02  %9.3f", {r.horizontalForce});
    put(w, "03  %9.3f", {r.verticalForce});
    put(w, "04  %5.1f", {r.inclinationDeg});
    // Printed by the form with the passive resistance only.
    const QuantityScope name("受働抵抗力 R");
    put(w, "05  %8.3f", {r.passiveForce});
}

// Serves both layers: the caller passes spread1 with layer1, or spread2 with layer2, and the two
// must belong together. The boundary flag only selects the level in the heading, and only when no
// berm-width verdict exists; otherwise the heading names the layer boundary without a level.
// withTheta is false where the θ block has already been printed for the section.
void writeGroundReactionSection(PageWriter& w, const BottomReaction& r, const SpreadShown& sp, const SpreadReaction& at,
                                const GroundSectionBearing& g, bool withTheta, bool boundary) {
    w.line("$0  1行.PFM");
    // Any non-zero berm-width verdict means a two-layer check has been printed above, and its
    // closing sentence refers to the reaction at the boundary by this title.
    if (g.limitShoulderVerdict != 0) w.line("00   ** 二層地盤の境界面に作用する地盤反力 **");
    else put(w, "00   ** 検討面における地盤反力(%+1.3fm) **", {boundary ? g.layer2TopLevel : g.layer1TopLevel});
    if (withTheta) thetaBlock(w, r, false);
    w.line("$0  VEZ_SJ12.PFM");
    put(w, "04  %5.1f", {r.frontSpreadTiltDeg});
    put(w, "13  %5.1f", {r.backSpreadTiltDeg});
    put(w, "05  %6.3f", {sp.loadWidth});
    put(w, "06  %6.3f", {sp.thickness});
    put(w, "07  %6.3f", {at.spreadWidth});
    put(w, "08  %7.3f", {sp.edge1});
    const OverburdenTerms& t = sp.overburden;
    if (t.count == 1) put(w, "09  %6.3f×%6.3f", {t.unitWeight[0], t.height[0]});
    else if (t.count == 2)
        put(w, "09  %6.3f×%6.3f + %6.3f×%6.3f", {t.unitWeight[0], t.height[0], t.unitWeight[1], t.height[1]});
    else if (t.count == 3) {
        // Three terms do not share one field: the first two go on 09 and the third continues on 14
        // with its own plus sign. With a count of 0 nothing is written to 09.
        put(w, "09  %6.3f×%6.3f + %6.3f×%6.3f", {t.unitWeight[0], t.height[0], t.unitWeight[1], t.height[1]});
        put(w, "14  + %6.3f×%6.3f", {t.unitWeight[2], t.height[2]});
    }
    put(w, "10  %7.3f", {at.pressure1});
    put(w, "11  %7.3f", {sp.edge2});
    put(w, "12  %7.3f", {at.pressure2});
}

// Explains which reaction the section is checked with. The caller prints it only for a verdict
// above 0, ahead of the reaction section that its last sentence announces.
void writeCriticalBermWidthSection(PageWriter& w, const BottomReaction& r, const GroundSection& gs,
                                   const GroundSectionBearing& g, bool clay) {
    w.line("$0  1行.PFM");
    w.line(clay ? "00   ** 下層が粘性土地盤の場合の限界法肩幅 **" : "00   ** 下層が砂質土地盤の場合の限界法肩幅 **");
    thetaBlock(w, r, true);
    // Raw distribution kinds above 2 select the mirrored set of forms. The clayey check has a
    // separate figure for each direction, while the sandy one uses VEZ_SJ23.PZK for both.
    const bool reverse = r.rawDistributionKind > 2;
    if (clay) w.form(0, reverse ? "VEZ_SJ26.PFM" : "VEZ_SJ25.PFM", reverse ? "VEZ_SJ26.PZK" : "VEZ_SJ25.PZK");
    else w.form(0, reverse ? "VEZ_SJ24.PFM" : "VEZ_SJ23.PFM", "VEZ_SJ23.PZK");
    put(w, "04  %5.1f", {r.frontSpreadTiltDeg});
    put(w, "13  %5.1f", {r.backSpreadTiltDeg});
    // φ and the factor from φ belong to the sandy check; the clayey one prints them as 0.
    put(w, "05  %3.0f", {clay ? 0.0 : gs.frictionAngle});
    put(w, "06  %6.3f", {g.shoulder.spiralRatio});
    put(w, "07  %6.3f", {r.loadHalfWidth});
    put(w, "08  %6.3f", {g.ds1});
    put(w, "09  %6.3f", {r.baseWidth});
    put(w, "10  %7.3f", {g.shoulder.widthRatio});
    put(w, "11  %7.3f", {g.shoulder.limitWidth});
    put(w, "12  %7.3f", {g.available.availableWidth});
    put(w, "16  %6.3f", {g.available.shoulderUsed});
    put(w, "17  %6.3f", {g.available.slopeUsed});
    // The verdict number decides both the relation sign and the sentence. 1 leads to the reaction
    // at the mound bottom; 2 also prints ＞ but still uses the boundary reaction because of the
    // foundation shape; every other value prints ≦ and uses the boundary reaction. The comparison
    // itself is not repeated here, so the sign depends wholly on the stored verdict.
    if (g.limitShoulderVerdict == 1) {
        w.line("14  ＞ ");
        w.line("15  よって、「捨石マウンド底面に作用する地盤反力」より算定する。");
    } else if (g.limitShoulderVerdict == 2) {
        w.line("14  ＞ ");
        w.line("15  よって、上層地盤は有限となるが、基礎形状より「二層地盤の境界面に");
        w.line("20  作用する地盤反力」を用いて算定する。");
    } else {
        w.line("14  ≦ ");
        w.line("15  よって、「二層地盤の境界面に作用する地盤反力」より算定する。");
    }
}

// Prints the finite-upper-layer calculation in order: the reaction at the base, its spread through
// the mound, the overburden with the shoulder widths, and last the equivalent pressure that
// comparedPressure later uses for the first layer. Field numbers start afresh with each form,
// which is why the spread widths, lower load and reaches are written twice.
void writeMoundBottomReactionSection(PageWriter& w, const BottomReaction& r, const GroundSectionBearing& g) {
    const FiniteLayer& f = g.finite;
    const int kind = r.distributionKind;
    // Kinds 3 and 4 share the forms of 0 and 1; everything else takes the third form.
    w.line(kind == 0 || kind == 3 ? "$0  VEZ_SJ27.PFM" : kind == 1 || kind == 4 ? "$0  VEZ_SJ28.PFM" : "$0  VEZ_SJ29.PFM");
    put(w, "00  %6.3f", {r.reactionWidth});
    put(w, "01  %6.3f", {r.loadHalfWidth});
    put(w, "02  %7.3f", {r.edgePressure1});
    put(w, "03  %7.3f", {r.edgePressure2});
    put(w, "04  %7.3f", {r.equivalentLoad});
    put(w, "05  %6.3f", {r.equivalentWidth});
    w.line("$0  VEZ_SJ30.PFM");
    put(w, "04  %5.1f", {r.frontSpreadTiltDeg});
    put(w, "13  %5.1f", {r.backSpreadTiltDeg});
    put(w, "06  %6.3f", {g.ds1});
    put(w, "20  %6.3f", {r.loadHalfWidth});
    put(w, "21  %6.3f", {f.spreadWidth1});
    put(w, "22  %6.3f", {f.spreadWidth2});
    put(w, "23  %7.3f", {r.equivalentLoad});
    put(w, "24  %7.3f", {f.lowerLoad});
    w.line("$0  VEZ_SJ31.PFM");
    put(w, "05  %6.3f", {r.baseWidth});
    const WaterSplit& ob = g.finiteOverburden;
    // Water case 0 has only the part below water, 2 only the part above, and the remaining case
    // prints both products. The same coding is used for each WaterSplit on this page.
    if (ob.waterCase == 0) put(w, "09  %6.3f ×%6.3f", {ob.unitWeightBelow, ob.heightBelow});
    else if (ob.waterCase == 2) put(w, "09  %6.3f ×%6.3f", {ob.unitWeightAbove, ob.heightAbove});
    else put(w, "09  %6.3f×%6.3f＋%6.3f×%6.3f", {ob.unitWeightAbove, ob.heightAbove, ob.unitWeightBelow, ob.heightBelow});
    put(w, "25  %7.3f", {f.upperOverburden});
    put(w, "26  %6.3f", {g.finiteShoulders[0]});
    put(w, "27  %6.3f", {g.finiteShoulders[1]});
    put(w, "28  %6.3f", {f.reachOut1});
    put(w, "29  %6.3f", {g.finiteShoulders[2]});
    put(w, "30  %6.3f", {g.finiteShoulders[3]});
    put(w, "31  %6.3f", {f.reachOut2});
    w.form(0, "VEZ_SJ32.PFM", "VEZ_SJ32.PZK");
    put(w, "21  %6.3f", {f.spreadWidth1});
    put(w, "22  %6.3f", {f.spreadWidth2});
    put(w, "24  %7.3f", {f.lowerLoad});
    put(w, "25  %7.3f", {f.upperOverburden});
    put(w, "28  %6.3f", {f.reachOut1});
    put(w, "31  %6.3f", {f.reachOut2});
    put(w, "32  %8.3f", {f.totalLoad});
    put(w, "33  %9.3f", {f.moment1});
    put(w, "34  %9.3f", {f.moment2});
    put(w, "35  %7.3f", {f.equivalentPressure});
    put(w, "36  %6.3f", {f.equivalentWidth1});
    put(w, "37  %6.3f", {f.equivalentWidth2});
    put(w, "38  %6.3f", {f.equivalentWidth1 + f.equivalentWidth2});
    // The sign is part of the printed text, so a negative eccentricity swaps the two signs and
    // prints its magnitude. For e = -0.25, field 07 shows "+ 0.250" and 08 shows "- 0.250";
    // without fabs the text would carry two signs.
    const double e = r.loadEccentricity;
    if (e >= 0) {
        put(w, "07  -%6.3f", {e});
        put(w, "08  +%6.3f", {e});
    } else {
        put(w, "07  +%6.3f", {std::fabs(e)});
        put(w, "08  -%6.3f", {std::fabs(e)});
    }
}

// ---- explanatory forms ------------------------------------------------------------------

void writeBearingMethodForms(PageWriter& w) {
    // Scans all sections first, because the explanatory forms appear once and must cover every
    // kind of ground in use. Two-layer kinds set two flags: kind 2 is sand over clay and kind 4
    // sand over improved ground, so each brings in both explanations.
    bool sand = false, clay = false, improved = false, rock = false, sandFormula = false;
    bool bermMode = false, sandBerm = false, clayBerm = false;
    for (int i = 0; i < sectionCount(); ++i) {
        const GroundSection& g = section(i);
        const int k = g.groundKind;
        sand |= k == 1 || k == 2 || k == 4;
        clay |= k == 2 || k == 3;
        improved |= k == 4 || k == 5;
        rock |= k == 6;
        // Only kind 1 sections count here, and a single one with factor mode 1 switches the common
        // sand form to its formula variant.
        sandFormula |= k == 1 && g.bearingFactorMode == 1;
        // One qualifying section is enough to move the whole explanation to the berm forms below.
        // Two-layer, improved and rock sections never trigger it.
        if (condition.designStandard == 2 && (k == 1 || k == 3) && g.bearingMethod > 0) bermMode = true;
        sandBerm |= k == 1 && g.bearingMethod == 1;
        clayBerm |= k == 3 && g.bearingMethod == 1;
    }
    const int m = methodNo();
    const bool port = condition.designStandard == 1;
    auto stars = [&](const char* a, const char* b) {
        w.line(a);
        w.line(b);
    };
    if (!bermMode) {
        w.form(0, "VEY_JBK0.PFM", "VEY_JBK0.PZK");
        // When rock is the only kind present, the opening form is all there is to explain and the
        // soil forms are skipped.
        if (!sand && !clay && !improved && rock) return;
        w.line("$0  VEY_JBK1.PFM");
        if (sand) {
            if (m == 1) w.line(sandFormula ? "$0  VEZ_SJ51.PFM" : "$0  VEZ_SJ52.PFM");
            else if (m == 2) w.line(sandFormula ? "$0  VEZ_SJ54.PFM" : "$0  VEZ_SJ55.PFM");
            else w.line("$0  VEY_JBK2.PFM");
            stars("00  * ", "01   *");
        }
        if (clay) {
            if (!port) w.line("$0  VEY_JBK3.PFM");
            else w.line(m == 1 ? "$0  VEZ_SJ53.PFM" : m == 2 ? "$0  VEZ_SJ56.PFM" : "$0  VEY_JBK5.PFM");
            stars("00  * ", "01   *");
        }
        if (improved) {
            w.line(port ? "$0  VEY_JBK6.PFM" : "$0  VEY_JBK4.PFM");
            stars("00  * ", "01   *");
        }
        return;
    }
    char letter = 'a';
    // Letters the entries in call order, writing to the form opened just before, so each call has
    // to follow its own form. With both berm forms present the sequence runs a and b for them, c
    // for JG23, d for JG24, e for JG25, then f for sand and g for clay. Without berm forms JG24
    // starts at a.
    auto item = [&] { put(w, "01  %c) ", {letter++}); };
    const bool anyBerm = sandBerm || clayBerm;
    if (anyBerm) {
        w.line("$0  VEY_JG20.PFM");
        if (sandBerm) { w.form(0, "VEY_JG21.PFM", "VEY_JG21.PZK"); item(); }
        if (clayBerm) { w.form(0, "VEY_JG22.PFM", "VEY_JG22.PZK"); item(); }
        w.line("$0  VEY_JG23.PFM");
        item();
    } else {
        w.line("$1  VEY_JG30.PFM");
    }
    w.line("$0  VEY_JG24.PFM");
    item();
    w.line("$0  VEY_JG25.PFM");
    item();
    w.line("$0  VEY_JG26.PFM");
    w.form(0, "VEY_JG27.PFM", "VEY_JG27.PZK");
    w.figure("VEY_JG28.PZK");
    if (sand) {
        w.line("$0  VEY_JG28.PFM");
        item();
        w.line(anyBerm ? "$0  VEY_JG32.PFM" : "$0  VEY_JG33.PFM");
    }
    if (clay) {
        w.line("$0  VEY_JG29.PFM");
        item();
    }
    if (improved) {
        w.line(port ? "$0  VEY_JBK6.PFM" : "$0  VEY_JBK4.PFM");
        stars("00  ** ", "01   **");
    }
    w.line("$2  2行.PFM");
}

// ---- supporting ground ------------------------------------------------------------------

void writeSupportingGroundSection(PageWriter& w, FigureList& figures, int caseIndex, int direction, bool& firstCall,
                                  const BearingResult& br) {
    // Headings nest below headingPrint: the case title sits at level n + 1, this title at n + 2
    // and the section titles at n + 3.
    const int n = condition.headingPrint;
    put(w, "$M%d 支持地盤の検討", {n + 2});
    w.line("$1  1行.PFM");
    const bool first = firstCall;
    // The method forms are printed once per page. firstCall belongs to writeBearingPage and is
    // cleared here, so later cases skip them, and the local copy keeps the spacing choice for the
    // first section.
    if (first) writeBearingMethodForms(w);
    firstCall = false;
    const BottomReaction& r = br.reaction;
    bool firstSection = true;
    for (int i = 0; i < sectionCount(); ++i) {
        const GroundSection& gs = section(i);
        const int kind = gs.groundKind;
        // Unknown kinds are passed over without closing the gap in the letters: if the second of
        // three sections is skipped, the others are still A and C, matching the letters in the
        // figure names and the chart warning.
        if (kind < 1 || kind > 6) continue;
        static const GroundSectionBearing kEmpty{};
        // A result list shorter than the section list falls back to a default record instead of
        // reading past its end. Both sides are const lvalues, so g refers to the stored record
        // itself, which the address comparison in the clay and improved-ground writers relies on.
        const GroundSectionBearing& g =
            i < static_cast<int>(br.sections.size()) ? br.sections[static_cast<std::size_t>(i)] : kEmpty;
        std::string head = cformat("$M%d %c断面 ", {n + 3, static_cast<char>('A' + i)});
        const double top = g.layer1TopLevel, lower = g.layer2TopLevel;
        switch (kind) {
        case 1: head += cformat("［ 砂質土地盤(%+1.3fm) ］", {top}); break;
        case 2: head += cformat("［ 砂質土地盤(%+1.3fm)＋粘性土地盤(%+1.3fm) ］", {top, lower}); break;
        case 3: head += cformat("［ 粘性土地盤(%+1.3fm) ］", {top}); break;
        case 4: head += cformat("［ 砂質土地盤(%+1.3fm)＋改良地盤(%+1.3fm) ］", {top, lower}); break;
        case 5: head += cformat("［ 改良地盤(%+1.3fm) ］", {top}); break;
        default: head += cformat("［ 岩盤(%+1.3fm) ］", {top}); break;
        }
        w.line(head);
        w.line(first && firstSection ? "$0  1行.PFM" : "$1  1行.PFM");
        firstSection = false;
        const bool critical = g.limitShoulderVerdict > 0;
        if (critical) writeCriticalBermWidthSection(w, r, gs, g, kind == 3);
        // A finite upper layer is checked with the equivalent pressure, so its derivation replaces
        // the plain reaction block. Otherwise the reaction at the first layer top is printed, with
        // the θ block only if the berm-width section has not already shown it.
        if (g.upperLayerFinite == 1) writeMoundBottomReactionSection(w, r, g);
        else writeGroundReactionSection(w, r, g.spread1, g.layer1, g, !critical, false);
        switch (kind) {
        case 1: case 2: case 4: writeSandBearingSection(w, gs, g, caseIndex, i, figures); break;
        case 3: writeClayBearingSection(w, g, g.layer1); break;
        case 5: writeImprovedGroundBearingSection(w, g, g.layer1); break;
        default: writeRockBearingSection(w, g); break;
        }
        // Kinds 2 and 4 have a second layer to check. The upper sand has been judged above; now
        // the reaction at the lower layer top is printed and compared with the clay or improved
        // ground.
        if (kind == 2 || kind == 4) {
            writeGroundReactionSection(w, r, g.spread2, g.layer2, g, false, true);
            if (kind == 2) writeClayBearingSection(w, g, g.layer2);
            else writeImprovedGroundBearingSection(w, g, g.layer2);
        }
        // Combines the case index with the section letter, so every figure of the page has its own
        // name: case 11, section 0 gives JIB11A.PZK. The page must refer to the same name under
        // which the figure was drawn.
        const std::string figure = cformat("JIB%02d%c.PZK", {caseIndex, static_cast<char>('A' + i)});
        {
            // The figure's texts are named by the figure, not by the page.
            const OutputScope drawn(figure);
            writeGroundReactionFigure(figures, caseIndex, direction, i, br.reaction, g);
        }
        w.figure(figure);
    }
}

// Prints the headings of a case and the reaction at the wall base. headingOrder decides the
// nesting: with 0 the tide is the group and the action label follows, otherwise the action is the
// group and the tide follows.
void writeBearingCaseSection(PageWriter& w, const CaseKey& c, const BearingResult& br, bool groupChanged,
                             bool firstCase) {
    const int n = condition.headingPrint;
    const std::string label = pageCaseLabel(c.action, c.direction);
    const std::string& tideLabel = TideLabel[static_cast<std::size_t>(c.tide)];
    const double tideLevel = condition.tideLevels[c.tide];
    // The group heading exists only when headingPrint is 1; at other values the case heading alone
    // carries both tide and action.
    if (groupChanged && n == 1) {
        if (condition.headingOrder == 0) put(w, "$M1 %s%+7.3fm", {tideLabel, tideLevel});
        else put(w, "$M1 %s", {condition.caseTitles[static_cast<std::size_t>(c.action)][static_cast<std::size_t>(methodNo())]});
        w.line(firstCase ? "$0  1行.PFM" : "$1  1行.PFM");
    }
    if (condition.headingOrder == 0) put(w, "$M%d %s%+7.3fm %s", {n + 1, tideLabel, tideLevel, label});
    else put(w, "$M%d %s %s%+7.3fm", {n + 1, label, tideLabel, tideLevel});
    if (n == 1) w.line(groupChanged ? "$0  1行.PFM" : "$1  1行.PFM");
    else w.line(firstCase ? "$0  1行.PFM" : "$1  1行.PFM");
    put(w, "$M%d 壁体底面における地盤反力", {n + 2});
    // Packs the case into one index, with direction as the fastest-changing part: tide 1, action
    // 2, direction 1 gives 6 + 4 + 1 = 11. writeBearingPage uses the same formula to fetch
    // results, so the two must stay in step.
    const int ci = c.tide * 6 + c.action * 2 + c.direction;
    if (condition.calculationMethod == 1) {
        w.line("$0  2行.PFM");
        w.line("01    外力一覧(特性値)");
        const StabilityForces& rec = stabilityCase(ci);
        // The last check point in use supplies the external forces. When there is none, k is -1
        // and the table is filled from an empty record rather than an invalid element.
        const int k = usedCheckPoints() - 1;
        static const CheckPointForces kNone{};
        const CheckPointForces& f =
            k >= 0 && k < static_cast<int>(rec.checkPoints.size()) ? rec.checkPoints[static_cast<std::size_t>(k)] : kNone;
        writeExternalForceTable(w, 0, 0, c.tide, c.action, c.direction, k, f, 0, 1);
    }
    const BottomReaction& r = br.reaction;
    writeBottomReactionBlock(w, r, 0);
    const double allowable = condition.safetyFactors[6][c.action];
    // Row 6 of safetyFactors is used here as an allowable pressure, one per action. A value of
    // practically zero on either side suppresses the whole comparison, so an unset limit does not
    // print OUT.
    if (allowable > 0.0001 && r.edgePressure1 > 0.0001) {
        w.line("$0  VEZ_SJ05.PFM");
        put(w, "00  %8.3f", {r.edgePressure1});
        {
            // Its caption, the line after it, names the allowable bearing it is.
            const QuantityScope name(RockSeatedSwitch == 1 ? "岩盤の許容支持力" : "基礎捨石の許容支持力");
            put(w, "01  %8.3f", {allowable});
        }
        if (r.edgePressure1 > allowable) {
            w.line("02  ＞");
            w.line("03  OUT");
        } else {
            w.line("02  ≦");
            w.line("03  OK ");
        }
        w.line(RockSeatedSwitch == 1 ? "04  岩盤の許容支持力　ならば　OK" : "04  基礎捨石の許容支持力　ならば　OK");
    }
}

// ---- kind sections ----------------------------------------------------------------------

void sandOverburden(PageWriter& w, const SandShown& a, double nq, bool formula) {
    // Prints the overburden terms of the sand formula across fields 11 and 12. In formula mode the
    // weight is multiplied by (Nq - 1.0), otherwise by Nq. With water case 1 the two products fill
    // field 11 and the multiplier moves to the start of 12; in the other cases it fits on 11 and
    // 12 begins with blanks. The plain overburden is then appended to 12.
    const WaterSplit& s = a.withNq;
    if (s.waterCase == 1) {
        put(w, "11  (%6.3f×%6.3f+%6.3f×%6.3f)", {s.unitWeightAbove, s.heightAbove, s.unitWeightBelow, s.heightBelow});
    } else {
        const double gm = s.waterCase == 0 ? s.unitWeightBelow : s.unitWeightAbove;
        const double h = s.waterCase == 0 ? s.heightBelow : s.heightAbove;
        put(w, formula ? "11  %6.3f×%6.3f×(%6.2f-1.0) }" : "11  %6.3f×%6.3f×%6.2f)", {gm, h, nq});
    }
    std::string line12;
    if (s.waterCase == 1) line12 = cformat(formula ? "12  ×(%6.2f-1.0) } " : "12  ×%6.2f) ", {nq});
    else line12 = formula ? "12           " : "12   ";
    // The line is built in pieces: the numbers of the pieces after its start are named on it.
    const TextInProgress building(line12);
    const WaterSplit& b = a.plain;
    if (b.waterCase == 0) line12 += cformat("+ %6.3f×%6.3f", {b.unitWeightBelow, b.heightBelow});
    else if (b.waterCase == 1)
        line12 += cformat("+ %6.3f×%6.3f+%6.3f×%6.3f", {b.unitWeightAbove, b.heightAbove, b.unitWeightBelow, b.heightBelow});
    else line12 += cformat("+ %6.3f×%6.3f", {b.unitWeightAbove, b.heightAbove});
    w.line(line12);
}

// The sections whose friction-angle chart was left out on this page ('A' + section).
std::string chartsLeftOut;

}  // namespace

// Records a section once however many load cases print it, so the closing warning lists each
// letter a single time. The string lives across calls and is emptied at the start of
// writeBearingPage.
void noteFrictionAngleChartLeftOut(int section) {
    const char letter = static_cast<char>('A' + section);
    if (chartsLeftOut.find(letter) == std::string::npos) chartsLeftOut += letter;
}

double clayDisplayRatio(int rule, double k, double b, double c0) {
    if (rule == 1 || rule == 2) {
        const double d = k * b;
        return std::fabs(d) < 1e-12 ? 0.0 : c0 / k / b;
    }
    return std::fabs(c0) < 1e-12 ? 0.0 : k * b / c0;
}

// Shows where φ comes from, then the bearing factors, then the capacity and verdict. phiFormula 1
// to 5 derives φ from the mean N value, 6 takes it as given, and anything else prints the N-value
// table.
void writeSandBearingSection(PageWriter& w, const GroundSection& gs, const GroundSectionBearing& g, int caseIndex,
                             int sectionIndex, FigureList& figures) {
    const bool formula = gs.bearingFactorMode == 1;
    const int phiMethod = gs.phiFormula;
    // These pairs are only printed, indexed by phiFormula - 1; formula 4 shows 20 and 15. φ itself
    // comes from g.phiFromN and gs.frictionAngle, so editing the table changes the text and not
    // the result.
    static const int kPhi[5][2] = {{12, 15}, {12, 20}, {12, 25}, {20, 15}, {15, 15}};
    const std::string line05 = std::string("05  ") + bearingWord() + " **";
    if (phiMethod >= 1 && phiMethod <= 5) {
        w.form(0, "VEZ_SJ13.PFM", "VEZ_SJ13.PZK");
        put(w, "00  %5.1f", {gs.meanN});
        put(w, "01  %3d", {kPhi[phiMethod - 1][0]});
        put(w, "02  %3d", {kPhi[phiMethod - 1][1]});
        put(w, "03  %4.1f", {g.phiFromN});
        // Formula mode keeps a decimal of φ, the other mode prints whole degrees: 32.6 appears as
        // 32.6 or as 33.
        put(w, formula ? "04  %4.1f" : "04  %4.0f", {gs.frictionAngle});
        w.line(line05);
    } else if (phiMethod == 6) {
        w.line("$0  VEZ_SJ14.PFM");
        put(w, formula ? "04  %4.1f" : "04  %4.0f", {gs.frictionAngle});
        w.line(line05);
    } else {
        // φ from the N-value table: the table's forms follow its unit-weight mode.
        const NValueTableShown& t = g.nValueTable;
        w.form(0, "VEZ_SJ61.PFM", "VEZ_SJ61.PZK");
        w.line(line05);
        // Builds the form number from the table's base, so header, rows and total stay in one
        // family: base 0 gives forms 62, 64 and 66, base 1 gives 63, 65 and 67.
        auto tableForm = [&](int offset) { put(w, "$0  VEZ_SJ%02d.PFM", {t.formBase + offset}); };
        tableForm(62);
        tableForm(64);
        // The first row supplies only its level, as the starting boundary, and the remaining
        // columns are filled from row 1 on. An empty table prints 0 here and skips the loop, which
        // is bounded by both rowCount and the actual size.
        put(w, "01  %+7.2f", {t.rows.empty() ? 0.0 : t.rows[0][0]});
        for (int i = 1; i < t.rowCount && i < static_cast<int>(t.rows.size()); ++i) {
            const auto& row = t.rows[static_cast<std::size_t>(i)];
            tableForm(64);
            put(w, "01  %+7.2f", {row[0]});
            put(w, "02  %7.1f", {row[1]});
            put(w, "03  %7.2f", {row[2]});
            put(w, "04  %7.2f", {row[3]});
            put(w, "05  %7.2f", {row[4]});
            put(w, "06  %7.1f", {row[5]});
        }
        tableForm(66);
        put(w, "02  %7.1f", {t.nValueTotal});
        put(w, "06  %7.1f", {t.phiTotal});
        w.line("$0  2行.PFM");
        put(w, "01     よって、φ=%4.1f とする。", {t.adoptedPhi});
        writeFrictionAngleChart(w, t, caseIndex, sectionIndex, figures);
    }
    if (formula) {
        w.line("$0  VEZ_SJ33.PFM");
        put(w, "01  %4.1f", {gs.frictionAngle});
        put(w, "02  %6.2f", {g.nQ});
        put(w, "03  %6.2f", {g.nGamma});
    }
    const int m = methodNo();
    if (m == 0) w.line(formula ? "$0  VEZ_SJ35.PFM" : "$0  VEZ_SJ15.PFM");
    else if (m == 1) w.line(formula ? "$0  VEZ_SJ34.PFM" : "$0  VEZ_SJ36.PFM");
    else w.line(formula ? "$0  VEZ_SJ45.PFM" : "$0  VEZ_SJ46.PFM");
    const SandShown& a = g.sand;
    put(w, "05  %6.2f", {g.nGamma});
    put(w, "06  %6.2f", {g.nQ});
    put(w, "08  %4.2f", {a.factor});
    put(w, "04  %3.0f", {gs.frictionAngle});
    put(w, "07  %4.2f", {gs.shapeFactor});
    put(w, "09  %6.3f", {a.unitWeight});
    put(w, "10  %6.3f", {a.loadWidth});
    sandOverburden(w, a, g.nQ, formula);
    // Sand is the top layer in every kind that reaches this writer, so the first-layer flag is
    // fixed at true and a finite layer is judged by its equivalent pressure.
    const double reaction = comparedPressure(g, g.layer1, true);
    put(w, "14  %8.3f", {a.bearing});
    put(w, "15  %7.3f", {reaction});
    verdict(w, "16", "17", reaction, a.bearing, true);
}

// Used for clay as the only layer and as the layer under sand. The argument at must be g.layer1 or
// g.layer2 itself, not a copy, because its address tells which layer is being checked.
void writeClayBearingSection(PageWriter& w, const GroundSectionBearing& g, const SpreadReaction& at) {
    const int rule = g.clayFormulaKind;
    const int m = methodNo();
    static const char* kForms[3][2] = {{"VEZ_SJ16", "VEZ_SJ17"}, {"VEZ_SJ37", "VEZ_SJ38"}, {"VEZ_SJ47", "VEZ_SJ48"}};
    // The row follows methodNo() and the column the formula: rule 0 has its own form, while rules
    // 1 and 2 share the second one and differ only in the caption on field 00.
    w.line(std::string("$0  ") + kForms[m][rule == 0 ? 0 : 1] + ".PFM");
    const ClayShown& c = g.clay;
    const double ratio = clayDisplayRatio(rule, c.cohesionIncrease, c.loadWidth, g.topCohesion);
    if (rule == 1) put(w, "00  (H/B≧0.4の場合)  H/B = c$So$Z/(k・B) =%6.3f", {ratio});
    else if (rule == 2) put(w, "00  (H/B＜0.4の場合)  H/B = c$So$Z/(k・B) =%6.3f", {ratio});
    else put(w, "00  (k・B/c$So$Z≦4.0)  k・B/c$So$Z =%6.3f", {ratio});
    put(w, "01  %5.3f", {c.coefficientA});
    put(w, "02  %4.2f", {c.coefficientB});
    put(w, "03  %4.2f", {c.factor});
    put(w, "04  %6.3f", {c.cohesionIncrease});
    put(w, "05  %6.3f", {c.loadWidth});
    put(w, "06  %7.3f", {g.topCohesion});
    const WaterSplit& s = c.column;
    if (s.waterCase == 0) put(w, "07  %6.3f×%6.3f", {s.unitWeightBelow, s.heightBelow});
    else if (s.waterCase == 1) {
        put(w, "07  %6.3f×%6.3f", {s.unitWeightAbove, s.heightAbove});
        put(w, "08  +%6.3f×%6.3f", {s.unitWeightBelow, s.heightBelow});
    } else put(w, "07  %6.3f×%6.3f", {s.unitWeightAbove, s.heightAbove});
    const double qa = g.allowableBearing;
    put(w, "09  %8.3f", {qa});
    // The address test limits the equivalent pressure to the first layer. For clay under sand it
    // is false, and the edge pressure at the lower layer top is compared even when the upper layer
    // is finite.
    const double reaction = comparedPressure(g, at, &at == &g.layer1);
    w.line("$0  VEZ_SJ18.PFM");
    put(w, "00  %7.3f", {reaction});
    put(w, "01  %8.3f", {qa});
    verdict(w, "02", "03", reaction, qa, false);
    w.line(std::string("05  ") + bearingWord() + "  ならば  OK");
}

// Prints the capacity in two parts, the piles with the sand-type formula and the clay between them
// with the cohesion formula, then the resulting capacity and verdict. As in the clay writer, at
// has to be a member of g, since its address selects the compared pressure.
void writeImprovedGroundBearingSection(PageWriter& w, const GroundSectionBearing& g, const SpreadReaction& at) {
    const ImprovedShown& i = g.improved;
    w.line("$0  VEZ_SJ19.PFM");
    put(w, "00  %5.1f", {i.pileFrictionAngle});
    put(w, "01  %6.2f", {i.nGamma});
    put(w, "02  %6.2f", {i.nQ});
    put(w, "03  %4.2f", {0.5});
    put(w, "04  %4.1f", {i.sandFactor});
    put(w, "05  %4.2f", {i.replacementRatio});
    put(w, "06  %6.3f", {i.pileUnitWeight});
    put(w, "07  %6.3f", {i.loadWidth});
    put(w, "10  %8.3f", {g.pileBearing});
    // Pairs: 0 above water over the mound, 1 below it, 2 above water over the upper layer, 3 below it.
    auto pair = [&](int k) { return std::pair<double, double>{i.unitWeight[k], i.height[k]}; };
    auto line09 = [&](int a, int b) {
        put(w, "09  (%6.3f×%6.3f+%6.3f×%6.3f)×%6.2f)", {pair(a).first, pair(a).second, pair(b).first, pair(b).second, i.nQ});
    };
    // The layout says which weight pairs take part, depending on the water level and on whether an
    // upper layer exists. 5, 7 and 6 involve the mound only: below water, above water, or cut by
    // it. 1 and 4 add an upper layer with everything below or above water. 2 has the water surface
    // inside the mound and 3 inside the upper layer, which needs three products and therefore
    // spreads over fields 08 and 09.
    switch (i.layout) {
    case 5: put(w, "08  %6.3f×%6.3f×%6.2f)", {pair(1).first, pair(1).second, i.nQ}); break;
    case 7: put(w, "08  %6.3f×%6.3f×%6.2f)", {pair(0).first, pair(0).second, i.nQ}); break;
    case 1: line09(1, 3); break;
    case 4: line09(0, 2); break;
    case 6: line09(0, 1); break;
    case 2:
        put(w, "08  %6.3f×%6.3f", {pair(0).first, pair(0).second});
        put(w, "09  +%6.3f×%6.3f+%6.3f×%6.3f)×%6.2f)", {pair(1).first, pair(1).second, pair(3).first, pair(3).second, i.nQ});
        break;
    case 3:
        put(w, "08  %6.3f×%6.3f", {pair(0).first, pair(0).second});
        put(w, "09  +%6.3f×%6.3f+%6.3f×%6.3f)×%6.2f)", {pair(2).first, pair(2).second, pair(3).first, pair(3).second, i.nQ});
        break;
    default: break;
    }
    const int rule = g.clayFormulaKind;
    w.line(rule != 0 ? "$0  VEZ_SJ21.PFM" : "$0  VEZ_SJ20.PFM");
    const double ratio = clayDisplayRatio(rule, i.cohesionIncrease, i.loadWidth, g.topCohesion);
    if (rule == 1) put(w, "00  (H/B≧0.4の場合)  H/B = c$So$Z/(k・B) =%6.3f", {ratio});
    else if (rule == 2) put(w, "00  (H/B＜0.4の場合)  H/B = c$So$Z/(k・B) =%6.3f", {ratio});
    else put(w, "00  (k・B/c$So$Z≦4.0)  k・B/c$So$Z =%6.3f", {ratio});
    put(w, "01  %5.3f", {i.coefficientA});
    put(w, "02  %4.2f", {i.coefficientB});
    put(w, "03  %4.1f", {i.clayFactor});
    put(w, "04  %6.3f", {i.cohesionIncrease});
    put(w, "05  %6.3f", {i.loadWidth});
    put(w, "06  %7.3f", {g.topCohesion});
    put(w, "07  %5.3f", {i.replacementRatio});
    put(w, "08  %8.3f", {g.clayBearing});
    w.line("$0  VEZ_SJ22.PFM");
    put(w, "00  %8.3f", {g.pileBearing});
    put(w, "01  %8.3f", {g.clayBearing});
    const WaterSplit& s = i.column;
    if (s.waterCase == 0) put(w, "02  %6.3f×%6.3f", {s.unitWeightBelow, s.heightBelow});
    else if (s.waterCase == 1)
        put(w, "02  %6.3f×%6.3f + %6.3f×%6.3f", {s.unitWeightAbove, s.heightAbove, s.unitWeightBelow, s.heightBelow});
    else put(w, "02  %6.3f×%6.3f", {s.unitWeightAbove, s.heightAbove});
    const double qa = g.allowableBearing;
    const double reaction = comparedPressure(g, at, &at == &g.layer1);
    put(w, "04  %8.3f", {qa});
    put(w, "05  %7.3f", {reaction});
    verdict(w, "06", "07", reaction, qa, false);
}

// Writes the rock check as plain text lines. The edge pressure at the first layer top is compared
// directly, without comparedPressure, and equality counts as OK.
void writeRockBearingSection(PageWriter& w, const GroundSectionBearing& g) {
    const bool allowable = methodNo() == 0;
    w.line("$0  6行.PFM");
    w.line(allowable ? "00   ** 岩盤の許容支持力 **" : "00   ** 岩盤の支持力 **");
    put(w, "01    qa =  %8.3f (kN/m$U2$Z)", {g.allowableBearing});
    w.line(allowable ? "03    岩盤位置の反力  ≦  岩盤の許容支持力  ならば  OK" : "03    岩盤位置の反力  ≦  岩盤の支持力  ならば  OK");
    const double reaction = g.layer1.pressure1;
    if (reaction > g.allowableBearing)
        put(w, "04     %7.3f(kN/m$U2$Z) ＞  %8.3f(kN/m$U2$Z)  ..........  OUT", {reaction, g.allowableBearing});
    else
        put(w, "04     %7.3f(kN/m$U2$Z) ≦  %8.3f(kN/m$U2$Z)  ..........  OK", {reaction, g.allowableBearing});
}

// Entry point of the page. It clears the chart notes, writes the active cases, closes the page,
// and only then saves the figures and shows the warning. A failed figure save is reported to the
// user, and the return value is 0 in every case.
int writeBearingPage() {
    PageWriter w(kPageBearing, "SHIJI");
    FigureList figures;
    chartsLeftOut.clear();
    if (w.isOpen()) {
        w.header("支持力の検討");
        w.heading(0, "支持力の検討");
        w.line("$1  1行.PFM");
        bool firstCase = true, firstSupport = true, anyWritten = false;
        int lastKey = -1;
        for (int n = 0; n < kCaseCount; ++n) {
            const CaseKey c = caseAt(n);
            const int ci = c.tide * 6 + c.action * 2 + c.direction;
            if (!caseActive(ci)) continue;
            const int key = condition.headingOrder == 0 ? c.tide : c.action;
            // The first active case opens a group whatever its key; after that a change of tide or
            // action does. Inactive cases are skipped before this point, so they neither open nor
            // end a group.
            const bool groupChanged = !anyWritten || key != lastKey;
            anyWritten = true;
            lastKey = key;
            const BearingResult& br = bearingCase(ci);
            writeBearingCaseSection(w, c, br, groupChanged, firstCase);
            // With a negative reaction the case ends after its base reaction block: no
            // supporting-ground check and no figure follow.
            if (br.reaction.negativeReaction == 1) continue;
            // Without ground sections there is nothing to check, but the reaction figure is still
            // drawn, from an empty section record and under letter A.
            if (sectionCount() == 0) {
                const std::string figure = cformat("JIB%02d%c.PZK", {ci, 'A'});
                {
                    const OutputScope drawn(figure);
                    writeGroundReactionFigure(figures, ci, c.direction, 0, br.reaction, GroundSectionBearing{});
                }
                w.figure(figure);
            } else {
                writeSupportingGroundSection(w, figures, ci, c.direction, firstSupport, br);
            }
            firstCase = false;
        }
        w.end();
    }
    const std::string name = pageFileName(kPageBearing, "SHIJI", ".PZA");
    if (!figures.save(programFile(name))) tellOutputNotWritten(name, "図ファイル (" + name + ") が作成できません。");
    // Joins the collected letters into one message, so A and C read as "A断面、C断面". It appears once
    // after all cases, not once for each chart.
    if (!chartsLeftOut.empty()) {
        std::string sections;
        for (char c : chartsLeftOut) sections += std::string(sections.empty() ? "" : "、") + c + "断面";
        showBox("Warning", sections + "のN値→φの表に図にできる層がないため、内部摩擦角の図は作成しません。",
                platform::Icon::Warning);
    }
    return 0;
}

}  // namespace engine
