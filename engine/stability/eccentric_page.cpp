/*
 * Prints the report page on the eccentric inclined load and then stores a byte-for-byte copy of it
 * in the program folder. writeEccentricLoadPage walks the active cases in report order and writes
 * for each its headings, the table of external forces and the load itself, in one of three forms:
 * the berm block, the 2007 partial-factor block or the safety-factor block. The figures are taken
 * from the stability, eccentric load and berm records, so those calculations must have run before.
 * Each value is written as a line number and a formatted number for the form named just before it,
 * which ties the order of the lines to the forms.
 */
#include "engine/stability/eccentric_page.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/report_case_order.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/stability_page.h"
#include "platform/handover_marks.h"
#include "platform/textfile.h"

namespace engine {

namespace {

using CaseKey = ReportCase;

CaseKey caseAt(int n) { return reportCaseAt(condition.headingOrder, n); }

int lastCheckPoint() { return usedCheckPoints() - 1; }

// Gives an empty record when no check point is in use (index -1) or the index lies beyond the
// array, so the table can still be written. The reference points into the case's record or to the
// static one, and nothing is copied.
const CheckPointForces& wallBottomForces(int caseIndex) {
    static const CheckPointForces kNone{};
    const StabilityForces& rec = stabilityCase(caseIndex);
    const int k = lastCheckPoint();
    if (k < 0 || k >= static_cast<int>(rec.checkPoints.size())) return kNone;
    return rec.checkPoints[static_cast<std::size_t>(k)];
}

// The column number is passed on twice, and the case index is rebuilt from tide, action and
// direction to find the forces at the wall bottom.
void externalForces(PageWriter& w, int column, const CaseKey& c, int level, const char* title) {
    put(w, "$M%d %s", {level, title});
    w.line("$0  1行.PFM");
    writeExternalForceTable(w, column, column, c.tide, c.action, c.direction, lastCheckPoint(),
                            wallBottomForces(c.tide * 6 + c.action * 2 + c.direction), 0, 1);
    w.line("$0  1行.PFM");
}

// Hd lines of the 2007 method.
void designHorizontalLines(PageWriter& w, int action, const EccentricLoad2007& m) {
    // Another horizontal force below 0.0001 in magnitude counts as absent and its term is left out
    // of the formula.
    const bool other = std::fabs(m.otherH) >= 0.0001;
    // The flag was set from the mean column, while the resistance subtracted in the formula,
    // passiveDesign, is the bearing column's value.
    const bool resist = m.hasPassiveResistance == 1;
    // The stored total is printed as it stands, not added up again from the terms shown. It also
    // contains the parts that a branch does not list, such as inertia and dynamic pressure for the
    // actions other than 1.
    const double hd = m.designHorizontal;
    if (action != 1) {
        w.line("$2  1行.PFM");
        if (!other && !resist)
            put(w, "00     H$Sd$Z  = P$SHd$Z = %1.3f (kN/m)", {hd});
        else if (!other)
            put(w, "00     H$Sd$Z  = P$SHd$Z - R$Sd$Z = %1.3f - %1.3f = %1.3f (kN/m)", {m.waveH, m.passiveDesign, hd});
        else if (!resist)
            put(w, "00     H$Sd$Z  = P$SHd$Z + P$STHd$Z = %1.3f + %1.3f = %1.3f (kN/m)", {m.waveH, m.otherH, hd});
        else
            put(w, "00     H$Sd$Z  = P$SHd$Z + P$STHd$Z - R$Sd$Z = %1.3f %+1.3f-%1.3f = %1.3f (kN/m)",
                {m.waveH, m.otherH, m.passiveDesign, hd});
        return;
    }
    // Action 1, the earthquake case, lists dynamic pressure and inertia in place of the wave
    // force. Without another force the formula fits on one line; with it the symbols and the
    // numbers take a line each.
    if (!other) {
        w.line("$2  1行.PFM");
        if (!resist)
            put(w, "00     H$Sd$Z  = P$Sdwd$Z + P$SFd$Z = %1.3f + %1.3f = %1.3f (kN/m)",
                {m.dynamicPressure, m.inertiaH, hd});
        else
            put(w, "00     H$Sd$Z  = P$Sdwd$Z + P$SFd$Z - R$Sd$Z = %1.3f + %1.3f - %1.3f = %1.3f (kN/m)",
                {m.dynamicPressure, m.inertiaH, m.passiveDesign, hd});
        return;
    }
    w.line("$2  2行.PFM");
    if (!resist) {
        w.line("00     H$Sd$Z  = P$Sdwd$Z + P$SFd$Z + P$STHd$Z");
        // %+1.3f brings its own sign, so 30, 20 and 40 read "30.000 + 20.000 +40.000 = 90.000",
        // and a negative third force reads as a subtraction.
        put(w, "01         = %1.3f + %1.3f %+1.3f = %1.3f (kN/m)", {m.dynamicPressure, m.inertiaH, m.otherH, hd});
    } else {
        w.line("00     H$Sd$Z  = P$Sdwd$Z + P$SFd$Z + P$STHd$Z - R$Sd$Z");
        put(w, "01         = %1.3f + %1.3f % + 1.3f - %1.3f = %1.3f (kN/m)",
            {m.dynamicPressure, m.inertiaH, m.otherH, m.passiveDesign, hd});
    }
}

}  // namespace

// Each action has three titles, chosen by calculation method (0 for any method but 1 and 2), and
// entries 6 and 7 of the same array name the two directions.
std::string pageCaseLabel(int action, int direction) {
    const int set = condition.calculationMethod == 1 ? 1 : condition.calculationMethod == 2 ? 2 : 0;
    const auto& titles = condition.caseTitles[static_cast<std::size_t>(action)];
    return titles[static_cast<std::size_t>(set)] + "－" + titles[direction == 0 ? 6u : 7u];
}

// Writes the position of the resultant and then the pressure diagram. The stored distribution kind
// and the sign of e choose the form of the diagram; the limit b/6 is only printed beside it and is
// not compared here.
void writeBottomReactionBlock(PageWriter& w, const BottomReaction& r, int withHeading) {
    if (withHeading == 1) put(w, "$M%d 壁体底面における地盤反力", {condition.headingPrint + 2});
    w.line(r.hasPassiveResistance == 1 ? "$0  VEZ_SJ80.PFM" : "$0  VEZ_SJ00.PFM");
    put(w, "00  %10.3f", {r.resistingMoment});
    put(w, "01  %10.3f", {r.overturningMoment});
    put(w, "02  %9.3f", {r.verticalForce});
    put(w, "03  %6.3f", {r.resultantPosition});
    put(w, "04  %6.3f", {r.baseWidth});
    put(w, "05  %6.3f", {r.eccentricity});
    put(w, "06  %10.3f", {r.passiveMoment});
    const int kind = r.distributionKind;
    const double e = r.eccentricity, b = r.baseWidth;
    // Trapezoidal reaction. Kind 3 is the reversed one, where e is negative, so the amount is
    // printed: B = 12 and x = 7 give e = -1, shown as 1.000 against the limit 2.000.
    if (kind == 0 || kind == 3) {
        w.form(0, "VEZ_SJ01.PFM", "VEZ_SJ01.PZK");
        put(w, "00  %6.3f", {std::fabs(e)});
        put(w, "01  %6.3f", {b});
        put(w, "02  %9.3f", {r.verticalForce});
        put(w, "03  %8.3f", {r.edgePressure1});
        put(w, "04  %8.3f", {r.edgePressure2});
        put(w, "10  %6.3f", {b / 6});
    } else if ((kind == 1 || kind == 4) && e < 0) {
        // Triangular reaction with the resultant behind mid-base: the form also needs B and the
        // distance from the rear toe, so x = 11 with B = 12 adds 1.000.
        w.line("$0  VEZ_SJ04.PFM");
        put(w, "00  %9.3f", {r.verticalForce});
        put(w, "01  %6.3f", {r.resultantPosition});
        put(w, "02  %8.3f", {r.edgePressure1});
        put(w, "03  %6.3f", {r.reactionWidth});
        put(w, "04  %6.3f", {b});
        put(w, "05  %6.3f", {b - r.resultantPosition});
        put(w, "10  %6.3f", {b / 6});
    } else if ((kind == 1 || kind == 4) && e > 0) {
        w.line("$0  VEZ_SJ02.PFM");
        put(w, "00  %9.3f", {r.verticalForce});
        put(w, "01  %6.3f", {r.resultantPosition});
        put(w, "02  %8.3f", {r.edgePressure1});
        put(w, "03  %6.3f", {r.reactionWidth});
        put(w, "10  %6.3f", {b / 6});
    } else {
        // Everything else, including a triangular kind with e exactly 0, is shown with a single
        // pressure, so only edgePressure1 is printed.
        w.line("$0  VEZ_SJ03.PFM");
        put(w, "00  %9.3f", {r.verticalForce});
        put(w, "01  %6.3f", {b});
        put(w, "02  %8.3f", {r.edgePressure1});
    }
}

// Prints a finished BermCase; apart from |e| and B/6 nothing is worked out here. The sequence is
// external forces, sharing between wall and berm, base reaction, and load for the Bishop method.
void writeBermBlock(PageWriter& w, int caseIndex, int tide, int action, int direction, const BermCase& b) {
    (void)caseIndex;
    const int level = condition.headingPrint + 2;
    externalForces(w, 0, CaseKey{tide, action, direction}, level, "外力一覧");
    w.line("$0  VEZ_HK21.PFM");
    put(w, "01  %9.3f", {b.v});
    put(w, "02  %9.3f", {b.h});
    put(w, "03  %10.3f", {b.mv});
    put(w, "04  %10.3f", {b.mh});
    put(w, "05  %9.3f", {b.maxBermResistance});
    put(w, "06  %4.2f", {b.loadShare});
    put(w, "07  %9.3f", {b.share1});
    put(w, "08  %9.3f", {b.share2});
    put(w, "09  %5.3f", {b.friction});
    put(w, "10  %9.3f", {b.maxShare1});
    put(w, "11  %4.1f", {b.wallFrictionDeg});
    put(w, "12  %9.3f", {b.verticalFriction});
    put(w, "13  %6.3f", {b.leverArm});
    put(w, "14  %10.3f", {b.bermMoment});
    put(w, "15  %10.3f", {b.reducedMoment});
    put(w, "16  %9.3f", {b.reducedV});
    put(w, "17  %6.3f", {b.height});
    // One flag picks both the comparison sign and the verdict, so the two lines cannot contradict
    // each other. The second share follows the same pattern with its own flag.
    w.line(b.share1Over == 1 ? "18  ＞ " : "18  ≦ ");
    w.line(b.share1Over == 1 ? "19  ... OUT" : "19  ... OK ");
    w.line(b.share2Over == 1 ? "20  ＞ " : "20  ≦ ");
    w.line(b.share2Over == 1 ? "21  ... OUT" : "21  ... OK ");
    put(w, "22  %8.3f", {b.bermFriction});
    put(w, "$M%d 壁体底面における地盤反力", {level});
    w.line("$0  VEZ_HK22.PFM");
    // The base reaction uses the full resisting moment together with the moment and vertical force
    // that the berm has reduced.
    put(w, "00  %10.3f", {b.mv});
    put(w, "01  %10.3f", {b.reducedMoment});
    put(w, "02  %9.3f", {b.reducedV});
    put(w, "03  %6.3f", {b.x});
    put(w, "04  %6.3f", {b.baseWidth});
    put(w, "05  %6.3f", {b.e});
    // The triangular flag chooses the form here and again for the load below; the two choices have
    // to agree, since both show the same p1 and p2.
    if (b.triangular == 1) w.line("$0  VEZ_HK24.PFM");
    else w.form(0, "VEZ_HK23.PFM", "VEZ_HK23.PZK");
    // Lines 05 of the reaction and 02 of the load show the distance of the resultant from
    // the loaded edge: x, or B − x when the reaction is taken from the rear toe.
    put(w, "00  %6.3f", {std::fabs(b.e)});
    put(w, "01  %6.3f", {b.baseWidth});
    put(w, "02  %9.3f", {b.reducedV});
    put(w, "03  %8.3f", {b.p1});
    put(w, "04  %8.3f", {b.p2});
    put(w, "05  %6.3f", {b.edgeDistance});
    put(w, "06  %6.3f", {b.reactionWidth});
    put(w, "10  %6.3f", {b.baseWidth / 6});
    put(w, "$M%d ビショップ法に用いる荷重", {level});
    w.line(b.triangular == 1 ? "$0  VEZ_HK26.PFM" : "$0  VEZ_HK25.PFM");
    put(w, "00  %8.3f", {b.p1});
    put(w, "01  %8.3f", {b.p2});
    // Four decimals here, against three for the same distance in the reaction block.
    put(w, "02  %7.4f", {b.edgeDistance});
    put(w, "03  %6.3f", {b.reactionWidth});
    put(w, "04  %8.3f", {b.load});
    put(w, "05  %6.3f", {b.loadWidth});
    w.line("$0  VEZ_HK27.PFM");
    // These come from the copy fields of the record, not from share1, share2 and verticalFriction
    // printed above.
    put(w, "01  %8.3f", {b.copyShare1});
    put(w, "02  %8.3f", {b.copyShare2});
    put(w, "03  %8.3f", {b.copyVerticalFriction});
}

// Returns 0 in every case, also when the page cannot be opened; then neither the page nor its copy
// is written.
int writeEccentricLoadPage() {
    const int method = condition.calculationMethod;
    const char* title = method != 0 ? "安定性の照査(偏心傾斜荷重)" : "偏心傾斜荷重に対する検討";
    // Kept outside the inner block because the writer is gone by the time the page is read back
    // for the copy.
    std::filesystem::path pagePath;
    {
        PageWriter w(kPageEccentricLoad, "HENSIN");
        if (!w.isOpen()) return 0;
        pagePath = w.path();
        w.header(title);
        w.heading(0, title);
        w.line("$1  1行.PFM");
        const int mHead = condition.headingPrint;
        const int level = mHead + 2;
        // This is only the general condition; a case takes the berm block only if its own
        // bermApplied is 1 as well.
        const bool bermOn = condition.bermCheck == 1 && condition.bermKind == 0;
        // Method 1 shows the mean values that its load was formed from, the other methods column
        // 0.
        const int column = method == 1 ? kMean : 0;
        bool first = true, anyPrinted = false;
        int lastKey = -1;
        for (int n = 0; n < kCaseCount; ++n) {
            const CaseKey c = caseAt(n);
            // Packs the case back into the index of the records: tide 1, action 2, direction 1
            // give 6 + 4 + 1 = 11.
            const int ci = c.tide * 6 + c.action * 2 + c.direction;
            // Skipped before the grouping below, so a tide or action without active cases leaves
            // no heading behind.
            if (!caseActive(ci)) continue;
            // The group is the tide or the action, whichever the report order puts first. A
            // heading is due when the key changes, which relies on caseAt giving the cases of one
            // group in succession.
            const int key = condition.headingOrder == 0 ? c.tide : c.action;
            const bool newGroup = !anyPrinted || key != lastKey;
            anyPrinted = true;
            lastKey = key;
            const std::string& tideLabel = TideLabel[static_cast<std::size_t>(c.tide)];
            const double tideLevel = condition.tideLevels[c.tide];
            if (newGroup && mHead == 1) {
                if (condition.headingOrder != 0)
                    put(w, "$M1 %s", {condition.caseTitles[static_cast<std::size_t>(c.action)]
                                                          [static_cast<std::size_t>(method == 1 ? 1 : method == 2 ? 2 : 0)]});
                else
                    put(w, "$M1 %s%+7.3fm", {tideLabel, tideLevel});
                w.line(first ? "$0  1行.PFM" : "$1  1行.PFM");
            }
            const std::string label = pageCaseLabel(c.action, c.direction);
            // The case heading names the group's own item first, so tide and case label change
            // places with the report order.
            if (condition.headingOrder != 0)
                put(w, "$M%d %s %s%+7.3fm", {mHead + 1, label, tideLabel, tideLevel});
            else
                put(w, "$M%d %s%+7.3fm %s", {mHead + 1, tideLabel, tideLevel, label});
            if (mHead == 1) w.line(newGroup ? "$0  1行.PFM" : "$1  1行.PFM");
            else w.line(first ? "$0  1行.PFM" : "$1  1行.PFM");

            const StabilityForces& rec = stabilityCase(ci);
            // Cases with the berm block skip the inclination and with it the omission rule below.
            if (bermOn && bermCase(ci).bermApplied == 1) {
                writeBermBlock(w, ci, c.tide, c.action, c.direction, bermCase(ci));
            } else {
                const char* tableTitle = method == 1 ? (c.action == 1 ? "外力一覧(特性値)" : "平均値の偏りを考慮した各外力の平均値")
                                                     : "外力一覧";
                externalForces(w, column, c, level, tableTitle);
                const EccentricLoad2007& m = rec.eccentric2007;
                const EccentricLoadCase& el = rec.eccentricLoad;
                const BottomReaction& r = el.reaction;
                w.line("$0  4行.PFM");
                w.line("00    荷重傾斜率 i");
                double i = 0;
                if (method == 1) {
                    i = m.inclination;
                    if (m.hasPassiveResistance == 1)
                        put(w, "01      i = (H-R)/V = (%1.3f - %1.3f) / %1.3f = %6.3f", {m.meanH, m.passive, m.meanV, i});
                    else
                        put(w, "01      i = H/V = %1.3f / %1.3f = %6.3f", {m.meanH, m.meanV, i});
                } else {
                    i = el.inclination;
                    if (r.hasPassiveResistance == 1)
                        put(w, "01      i = (H-R)/V = (%1.3f - %1.3f) / %1.3f = %6.3f",
                            {r.horizontalForce, r.passiveForce, r.verticalForce, i});
                    else
                        put(w, "01      i = H/V = %1.3f / %1.3f = %6.3f", {r.horizontalForce, r.verticalForce, i});
                }
                // Cases with a small inclination are left out unless bishopSmallInclination is
                // set. The tolerance keeps a value stored a hair under 0.1 from counting as
                // smaller: 0.099 is left out, while 0.1 is printed in full.
                if (i < 0.1 && std::fabs(i - 0.1) >= 0.0001 && condition.bishopSmallInclination == 0) {
                    w.line("03     i<0.1のため偏心傾斜荷重に対する検討を省略する。");
                    // The mark is written for an omitted case too; continue then passes over the
                    // one at the end of the loop, so each active case gets exactly one.
                    w.line(platform::eccentricLoadPlaceholder(ci));
                    continue;
                }
                if (method == 1) {
                    put(w, c.action == 1 ? "$M%d 載荷幅および載荷重" : "$M%d 載荷幅の平均値および載荷重の平均値", {level});
                    // The row is chosen by passive resistance and the column by widthRule: 0 for
                    // 2x, 1 for twice the rear distance, 2 for the full base width.
                    static const char* kForms[2][3] = {{"VEZ_HK00", "VEZ_HK04", "VEZ_HK05"},
                                                       {"VEZ_HK10", "VEZ_HK11", "VEZ_HK12"}};
                    // A width rule outside 0 to 2 falls back to the first form, which keeps the
                    // index inside the table.
                    const std::string form = kForms[m.hasPassiveResistance == 1 ? 1 : 0][m.widthRule < 0 || m.widthRule > 2 ? 0 : m.widthRule];
                    if (c.action == 1) w.form(0, form + ".PFM");
                    else w.form(0, form + ".PFM", form + ".PZK");
                    put(w, "01  %10.3f", {m.momentV});
                    put(w, "02  %10.3f", {m.momentH});
                    put(w, "03  %9.3f", {m.meanV});
                    put(w, "04  %6.3f", {m.twiceDistance});
                    put(w, "05  %8.3f", {m.load});
                    put(w, "06  %6.3f", {m.loadedWidth});
                    {
                        // Printed by the forms with the passive resistance only.
                        const QuantityScope name("受働抵抗力による抵抗モーメント MR");
                        put(w, "07  %9.3f", {m.passiveMoment});
                    }
                    put(w, "$M%d ビショップ法に用いる設計用値", {level});
                    if (c.action == 1) w.form(0, "VEZ_HK01.PFM");
                    else w.form(0, "VEZ_HK01.PFM", "VEZ_HK01.PZK");
                    // The factor, the load and their product stand together: 1.1 and 119.048 give
                    // 130.953, the product being rounded from the load as already rounded.
                    put(w, "01  %4.2f", {m.loadFactor});
                    put(w, "02  %8.3f", {m.load});
                    put(w, "03  %8.3f", {m.designLoad});
                    put(w, "04  %6.3f", {m.loadedWidth});
                    designHorizontalLines(w, c.action, m);
                } else {
                    writeBottomReactionBlock(w, r, 1);
                    w.line("$0  1行.PFM");
                    put(w, "$M%d ビショップ法に用いる荷重", {level});
                    // Looks at the raw kind, not distributionKind; 3 and 4 are the reversed
                    // trapezoid and triangle, for which the reader is told that x is measured from
                    // the rear toe.
                    if (r.rawDistributionKind == 3 || r.rawDistributionKind == 4) {
                        w.line("$0  2行.PFM");
                        w.line("01     逆偏心(e<0)するため壁体後趾からの距離(b'=b-x)を用いる。");
                    }
                    // A second edge pressure of practically 0 means a triangular diagram, which
                    // has its own form.
                    w.line(std::fabs(r.edgePressure2) >= 0.0001 ? "$0  VEZ_HK02.PFM" : "$0  VEZ_HK03.PFM");
                    put(w, "00  %8.3f", {r.edgePressure1});
                    put(w, "01  %8.3f", {r.edgePressure2});
                    put(w, "02  %6.3f", {el.edgeDistance});
                    put(w, "03  %6.3f", {r.reactionWidth});
                    put(w, "04  %8.3f", {el.load});
                    put(w, "05  %6.3f", {el.loadWidth});
                    put(w, "06  %8.3f", {el.horizontalLessPassive});
                }
            }
            // Reached by the berm cases and by those printed in full.
            w.line(platform::eccentricLoadPlaceholder(ci));
            first = false;
        }
        w.end();
    }
    // The copy is made only if the page can be read back; otherwise it is skipped and
    // outputWritten is not called for it.
    if (const auto bytes = platform::readFileBytes(pagePath)) {
        const std::string copyName = pageFileName(kPageEccentricLoad, "HENSIN", ".PPP");
        platform::RewrittenFile copy;
        bool ok = copy.openReplacing(programFile(copyName));
        if (ok) {
            copy.stream().write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
            // Success is decided by close(), so a write that fails only at the end is reported as
            // well.
            ok = copy.close();
        }
        outputWritten(ok, copyName);
    }
    return 0;
}

}  // namespace engine
