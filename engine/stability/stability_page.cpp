/*
 * Prints the stability report: for each active case in report order, and each check point in use,
 * the table of external forces followed by the sliding and overturning checks of the chosen
 * method, or by a note that they are skipped. writeStabilityPage drives the loop; it reads forces,
 * ratios and verdict codes from the stored case record and judges only what to print. Each block's
 * row count goes to the page writer before its first line, so the counting functions and the
 * writing functions have to be changed together. Layout choices come from the global condition,
 * which all the helpers read directly.
 */
#include "engine/stability/stability_page.h"

#include <cmath>
#include <string>

#include "engine/core/report_case_order.h"
#include "engine/body/buoyancy.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/other_forces.h"

namespace engine {

namespace {

// Five strokes stand in for a 10-column force and six for a 12-column moment, so at two columns a
// stroke the rules fill the number fields.
constexpr const char* kForceRule = "─────";
constexpr const char* kMomentRule = "──────";

// One VEY_AN01 row: a vertical or a horizontal force with its moment; the other pair ruled.
void forceRow(PageWriter& w, std::string_view name, bool vertical, double force, double moment) {
    w.line("$0  VEY_AN01.PFM");
    w.line("01  " + std::string(name));
    // Fields 02 and 04 are the vertical force and moment, 03 and 05 the horizontal pair. The pair
    // that does not apply is still written, as rules, so each row sets all four fields.
    if (vertical) {
        put(w, "02  %10.3f", {force});
        put(w, "04  %12.3f", {moment});
        w.line(std::string("03  ") + kForceRule);
        w.line(std::string("05  ") + kMomentRule);
    } else {
        put(w, "03  %10.3f", {force});
        put(w, "05  %12.3f", {moment});
        w.line(std::string("02  ") + kForceRule);
        w.line(std::string("04  ") + kMomentRule);
    }
}

// Returns null for an index outside the cases or the stored points, which callers treat as no
// other forces. The pointer refers into the global results and is not owned; it must not be kept
// across a change of the points vector.
const OtherForceCheckPoint* pointForces(int caseIndex, int checkPoint) {
    if (caseIndex < 0 || caseIndex >= kCaseCount) return nullptr;
    const OtherForceResult& r = otherForceResults[static_cast<std::size_t>(caseIndex)];
    if (checkPoint < 0 || checkPoint >= static_cast<int>(r.points.size())) return nullptr;
    return &r.points[static_cast<std::size_t>(checkPoint)];
}

// One note for each buoyancy kind from 2 to 8, in that order: kind 2 is entry 0 and kind 8 is
// entry 6. A new entry also needs the range test at the end of writeExternalForceTable widened.
constexpr const char* kBuoyancyNotes[] = {
    "00    ※津波-水工研提案式による検討のため浮力は考慮しない",
    "00    ※浮力は考慮しない",
    "00    ※津波-静水圧差式による検討のため全断面浮力とし揚圧力は考慮しない",
    "00    ※全断面浮力とする",
    "00    ※岩着式で越波するため全断面浮力とする",
    "00    ※岩着式で越波しないため、前面波圧作用高-背面水位による浮力とする",
    "00    ※岩着式で越流しないため、前背面水位による浮力とする",
};

// A force or a moment alone is enough, so a passive force acting at zero lever arm still selects
// the forms with a passive term.
bool hasPassive(const CheckPointForces& f, int column) {
    return std::fabs(f.passiveResistance[column]) > 0.0001 || std::fabs(f.passiveResistanceMoment[column]) > 0.0001;
}

// Page frame shared by the three methods.
using CaseKey = ReportCase;

CaseKey caseAt(int n) { return reportCaseAt(condition.headingOrder, n); }

int buoyancyKindOf(const CaseKey& c) {
    return BuoyancyKindTable[static_cast<std::size_t>(c.tide)][static_cast<std::size_t>(c.action)]
                            [static_cast<std::size_t>(c.direction)];
}

double checkPointLevel(int j, int direction) {
    const CheckPointRecord& p = checkPoints[static_cast<std::size_t>(j)];
    return direction == 0 ? p.checkLevel : p.negativePressureLevel;
}

// The order matches the title sets 0, 1 and 2 in condition.caseTitles. H19 keeps sliding and
// overturning in separate value columns; the other two methods read column 0 for both.
enum class Method { SafetyFactor, H19, H30 };

// Joins the method's title with the direction's title, both from the row of the action. For H19
// and direction 1 these are entries 1 and 7.
std::string caseTitle(const CaseKey& c, Method m) {
    const int set = m == Method::SafetyFactor ? 0 : m == Method::H19 ? 1 : 2;
    const auto& titles = condition.caseTitles[static_cast<std::size_t>(c.action)];
    return titles[static_cast<std::size_t>(set)] + "－" + titles[c.direction == 0 ? 6u : 7u];
}

// The sign of the horizontal anchor force or moment: "+" when the mode is 0 and the
// direction 0, or when the mode is not 0 and the direction 1.
bool anchorPlus(int mode, int direction) { return (mode == 0 && direction == 0) || (mode != 0 && direction == 1); }

// ---- safety-factor page -------------------------------------------------------------

void writeVerdictLines(PageWriter& w, int code, const char* factorNo, const char* requiredNo, const char* verdictNo,
                       const char* relationNo) {
    const std::string v(verdictNo), r(relationNo);
    switch (code) {
    case kVerdictOk: w.line(v + "  ... OK "); w.line(r + "  ≧ "); break;
    case kVerdictOut: w.line(v + "  ... OUT"); w.line(r + "  ＜ "); break;
    // The caller has already written the ratio and the requirement under these two field numbers.
    // They are written again as dashes and blanks, so this function has to run after the number
    // lines.
    case kVerdictNoAction:
        w.line(std::string(factorNo) + "     ----");
        w.line(std::string(requiredNo) + "      ");
        w.line(v + "  ");
        w.line(r + "  ");
        break;
    // The ratio of a negative action is kept, for example -3.000 for 300 / -100, so the relation
    // sign is printed but neither OK nor OUT is given.
    case kVerdictNegativeAction: w.line(v + "  ... ---"); w.line(r + "  ＜"); break;
    default: break;
    }
}

// Counts heading, force table and checks in one sum. An earthquake case swaps the wave and uplift
// rows for dynamic pressure and inertia, so that part is two rows either way. A first check point
// with no other forces, no anchor and kind 0 gives 4 + 2 + 1 + 1 + 1 + 10 = 19 rows, or 12 when
// skipped.
int safetyRows(const CaseKey& c, int j, const CheckPointForces& f, const SafetyFactorResult& s, bool skipped) {
    const int r = otherForceRowCount(c.tide * 6 + c.action * 2 + c.direction, j);
    const int a = f.anchorOn[0] == 1 ? 1 : 0;
    const int k = buoyancyKindOf(c) >= 2 ? 2 : 0;   // any kind from 2 up, as the row rule counts
    const bool quake = c.action == 1;
    (void)s;
    return (j == 0 ? 4 : 2) + (quake ? 1 : 2) + 1 + (quake ? 1 : 0) + 1 + r + a + 1 + (skipped ? 3 : 10) + k;
}

void writeSafetyChecks(PageWriter& w, const CaseKey& c, const CheckPointForces& f, const SafetyFactorResult& s) {
    const bool passive = hasPassive(f, 0);
    const bool anchor = f.anchorOn[0] == 1;
    const int hMode = condition.anchorHorizontalForceMode, mMode = condition.anchorMomentMode;
    const char* form = nullptr;
    // The order of the tests matters: the anchor mode counts only when there is an anchor, and an
    // anchor with practically no horizontal force has its own forms whatever the mode. Each case
    // has a second form for a passive term.
    if (!anchor) form = passive ? "VEY_AN24" : "VEY_AN03";
    else if (std::fabs(f.anchorH[0]) < 0.0001) form = passive ? "VEY_AN32" : "VEY_AN30";
    else if (hMode == 0) form = passive ? "VEY_AN28" : "VEY_AN26";
    else if (hMode == 1) form = passive ? "VEY_AN36" : "VEY_AN34";
    else form = passive ? "VEY_AN38" : "VEY_AN39";
    w.line(std::string("$0  ") + form + ".PFM");
    put(w, "00  %10.3f", {f.sumV[0]});
    put(w, "01  %10.3f", {f.sumH[0]});
    put(w, "02  %5.*f", {condition.frictionDigits, s.frictionDesign[0]});
    put(w, "03  %7.3f", {s.slidingFactor[0]});
    put(w, "04  %4.2f", {s.requiredSliding[0]});
    writeVerdictLines(w, s.slidingVerdict[0], "03", "04", "05", "06");
    // The anchor and passive fields are written whichever form was chosen, also without an anchor.
    put(w, "21  %10.3f", {f.anchorV[0]});
    {
        // The sign is literal text and the value keeps its own sign, so zero and negative values
        // go in parentheses: -5 with a plus sign reads +(    -5.000) rather than two signs in a
        // row.
        const bool plus = anchorPlus(hMode, c.direction);
        const bool paren = f.anchorH[0] <= 0.0001;
        put(w, plus ? (paren ? "22  +(%10.3f)" : "22  +%10.3f") : (paren ? "22  -(%10.3f)" : "22  -%10.3f"),
            {f.anchorH[0]});
    }
    put(w, "25  %10.3f", {f.passiveResistance[0]});
    // Only codes 0 and 1 come from a real comparison; with no action or a negative one the factor
    // without the anchor is left out.
    if (s.slidingVerdictNoAnchor[0] == 0 || s.slidingVerdictNoAnchor[0] == 1)
        put(w, "27  (%7.3f)", {s.slidingFactorNoAnchor[0]});

    // Chosen separately from the sliding form, by the anchor moment and the moment mode. There are
    // only two handlings here, since a moment has no friction bracket to enter, so any mode other
    // than 0 takes the last pair.
    if (!anchor) form = passive ? "VEY_AN25" : "VEY_AN04";
    else if (std::fabs(f.anchorHMoment[0]) < 0.0001) form = passive ? "VEY_AN33" : "VEY_AN31";
    else if (mMode == 0) form = passive ? "VEY_AN29" : "VEY_AN27";
    else form = passive ? "VEY_AN37" : "VEY_AN35";
    w.line(std::string("$0  ") + form + ".PFM");
    put(w, "07  %12.3f", {f.sumVMoment[0]});
    put(w, "08  %12.3f", {f.sumHMoment[0]});
    put(w, "09  %7.3f", {s.overturningFactor[0]});
    put(w, "10  %4.2f", {s.requiredOverturning[0]});
    writeVerdictLines(w, s.overturningVerdict[0], "09", "10", "11", "12");
    put(w, "23  %12.3f", {f.anchorVMoment[0]});
    {
        const bool plus = anchorPlus(mMode, c.direction);
        const bool paren = f.anchorHMoment[0] <= 0.0001;
        put(w, plus ? (paren ? "24  +(%12.3f)" : "24  +%12.3f") : (paren ? "24  -(%12.3f)" : "24  -%12.3f"),
            {f.anchorHMoment[0]});
    }
    put(w, "26  %12.3f", {f.passiveResistanceMoment[0]});
    if (s.overturningVerdictNoAnchor[0] == 0 || s.overturningVerdictNoAnchor[0] == 1)
        put(w, "28  (%7.3f)", {s.overturningFactorNoAnchor[0]});
    w.line("$0  2行.PFM");
}

// ---- 2007 page ----------------------------------------------------------------------

void verdictTail(std::string& line, int code) {
    // The limit 1.00 is fixed text, not read from the result, so these lines are true only for
    // verdicts formed against 1.0. Other codes leave the ratio standing without a judgement.
    if (code == kVerdictOk) line += "  ≧ 1.00 ... OK ";
    else if (code == kVerdictOut) line += "  ＜ 1.00 ... OUT";
    else line += "  ";
}

void writeH19Checks(PageWriter& w, const CaseKey& c, const CheckPointForces& f, const SafetyFactorResult& s) {
    // Sliding numbers must come from column S and overturning numbers from column O, because the
    // same force can have a different design value in each.
    const int S = kSliding, O = kOverturning;
    const int fd = condition.frictionDigits;
    const bool quake = c.action == 1;
    w.line("$0  6行.PFM");
    w.line("00   [滑 動] ");
    // Looks at the passive force only, while the overturning part below looks at the passive
    // moment only, so one check can show the term and the other not.
    const bool passiveS = std::fabs(f.passiveResistance[S]) >= 0.0001;
    const std::string mu = quake ? "μ$Sd$Z" : "f$Sd$Z";
    // Each %1.*f takes two arguments, the number of digits and then the value, which is why fd
    // stands before each coefficient. The product is read from the result, not multiplied here.
    if (quake)
        put(w, "01     摩擦係数 μ$Sd$Z = %1.*f", {fd, s.frictionDesign[S]});
    else
        put(w, "01     摩擦係数 f$Sd$Z = γ$Sf$Z・f$Sk$Z = %1.2f×%1.*f = %1.*f",
            {s.frictionFactor[S], fd, s.frictionChar[S], fd, s.frictionDesign[S]});
    if (passiveS)
        put(w, "02     耐力 " + mu + "・V + R = %1.*f×%1.3f + %1.3f  = %1.3f (kN/m)",
            {fd, s.frictionDesign[S], f.sumV[S], f.passiveResistance[S], f.slidingResistance[S]});
    else
        put(w, "02     耐力 " + mu + "・V = %1.*f×%1.3f = %1.3f (kN/m)",
            {fd, s.frictionDesign[S], f.sumV[S], f.slidingResistance[S]});
    // A structure factor of 1.0 is dropped from the formula outside earthquake cases, where H and
    // the design action then appear as one number. An earthquake case shows the product even at
    // 1.00.
    if (quake || std::fabs(s.structureFactor[S] - 1.0) >= 0.0001)
        put(w, "03     作用 γ$Sa$Z・H = %1.2f×%1.3f = %1.3f (kN/m)", {s.structureFactor[S], f.sumH[S], f.slidingAction[S]});
    else
        put(w, "03     作用     H = %1.3f (kN/m)", {f.slidingAction[S]});
    // Built as a string rather than put directly, because the verdict is appended to the same
    // output line.
    std::string line = cformat("04     耐力作用比   %1.3f / %1.3f = %1.3f",
                               {f.slidingResistance[S], f.slidingAction[S], s.slidingFactor[S]});
    verdictTail(line, s.slidingVerdict[S]);
    w.line(line);

    w.line("$0  6行.PFM");
    w.line("00   [転 倒] ");
    const bool passiveO = std::fabs(f.passiveResistance[O]) >= 0.0001;
    if (passiveO)
        put(w, "01     耐力 M$SV$Z + Rm = %1.3f + %1.3f = %1.3f (kN・m/m)",
            {f.sumVMoment[O], f.passiveResistanceMoment[O], f.overturningResistance[O]});
    else if (quake)
        put(w, "01     耐力      M$SV$Z = %1.3f (kN・m/m)", {f.overturningResistance[O]});
    else
        put(w, "01     耐力    M$SV$Z = %1.3f (kN・m/m)", {f.sumVMoment[O]});
    if (quake || std::fabs(s.structureFactor[O] - 1.0) >= 0.0001)
        put(w, "02     作用 γ$Sa$Z・M$SH$Z = %1.2f×%1.3f = %1.3f (kN・m/m)",
            {s.structureFactor[O], f.sumHMoment[O], f.overturningAction[O]});
    else
        put(w, "02     作用    M$SH$Z = %1.3f (kN・m/m)", {f.overturningAction[O]});
    line = cformat("03     耐力作用比   %1.3f / %1.3f = %1.3f",
                   {f.overturningResistance[O], f.overturningAction[O], s.overturningFactor[O]});
    verdictTail(line, s.overturningVerdict[O]);
    w.line(line);
}

// ---- 2018 page ----------------------------------------------------------------------

bool h30Passive(const CheckPointForces& f) {
    // One answer serves both checks: a passive force or moment in either place selects the passive
    // forms for sliding and overturning alike, unlike the 2007 page, which decides for each check.
    return std::fabs(f.passiveResistance[0]) >= 0.0001 || std::fabs(f.passiveResistanceMoment[0]) >= 0.0001;
}

// Leaves out the case heading and the buoyancy note, which the caller adds. Without anchor,
// passive term, other forces or eccentricity check the sum is 7 + 4 + 1 + 4 + 1 + 1 = 18; a
// skipped block in that state is 7 + 4 = 11.
int h30Rows(const CaseKey& c, int j, const CheckPointForces& f, bool skipped) {
    const int r = otherForceRowCount(c.tide * 6 + c.action * 2 + c.direction, j);
    const bool anchor = f.anchorOn[0] == 1;
    int rows = 7 + r + (anchor ? 1 : 0);
    if (skipped) {
        rows += 4;
    } else {
        const bool p = h30Passive(f);
        const int hMode = condition.anchorHorizontalForceMode, mMode = condition.anchorMomentMode;
        int sliding = 0, overturning = 0;
        // The passive term changes the counts only together with an anchor: sliding grows by one
        // row, overturning by one under moment mode 0 and not at all otherwise.
        if (p) {
            sliding = !anchor ? 4 : hMode == 0 ? 6 : 7;
            overturning = !anchor ? 4 : 6;
        } else {
            sliding = !anchor ? 4 : hMode == 0 ? 5 : 6;
            overturning = !anchor ? 4 : mMode == 0 ? 5 : 6;
        }
        // The last term is the second row of the two-line form that closes the checks in
        // writeH30Checks; the condition there and here must stay the same.
        rows += sliding + 1 + overturning + 1 + (!anchor && condition.eccentricOverturningCheck == 0 ? 1 : 0);
    }
    if (condition.eccentricOverturningCheck == 1) rows += 6;
    return rows;
}

void h30Verdict(PageWriter& w, int code) {
    switch (code) {
    case kVerdictOk: w.line("05  ≦ 1.00 ... OK "); break;
    case kVerdictOut: w.line("05  ＞ 1.00 ... OUT"); break;
    // A negative resistance makes the ratio negative, so it is truly below 1.00 and still fails.
    // The caller prints a note that explains this pairing.
    case kVerdictNegativeResistance: w.line("05  ≦ 1.00 ... OUT"); break;
    default: w.line("05  "); break;
    }
}

void writeH30Checks(PageWriter& w, const CaseKey& c, const CheckPointForces& f, const H30StabilityResult& h) {
    const bool p = h30Passive(f);
    const bool anchor = f.anchorOn[0] == 1;
    const int hMode = condition.anchorHorizontalForceMode, mMode = condition.anchorMomentMode;
    const char* form = !anchor ? (p ? "VEZ_AN15" : "VEZ_AN11")
                       : hMode == 0 ? (p ? "VEZ_AN16" : "VEZ_AN12")
                       : hMode == 1 ? (p ? "VEZ_AN17" : "VEZ_AN13")
                                    : (p ? "VEZ_AN18" : "VEZ_AN14");
    w.line(std::string("$0  ") + form + ".PFM");
    put(w, "01  %9.3f", {f.sumV[0]});
    put(w, "02  %9.3f", {f.sumH[0]});
    put(w, "03  %5.*f", {condition.frictionDigits, h.friction});
    put(w, "04  %4.2f", {h.resistFactorS});
    put(w, "05  %4.2f", {h.loadFactorS});
    put(w, "06  %9.3f", {h.resistanceS});
    put(w, "07  %9.3f", {h.actionS});
    put(w, "08  %8.3f", {f.anchorV[0]});
    {
        const bool plus = anchorPlus(hMode, c.direction);
        // Only clearly negative values get parentheses here; zero is printed plain. The plain
        // formats carry a blank in place of each parenthesis, so the digits stay in the same
        // columns.
        const bool paren = f.anchorH[0] < -0.0001;
        put(w, plus ? (paren ? "09  +(%8.3f)" : "09  + %8.3f ") : (paren ? "09  -(%8.3f)" : "09  - %8.3f "),
            {f.anchorH[0]});
        w.line(plus ? "00  +TH" : "00  -TH");
    }
    put(w, "10  %8.3f", {f.passiveResistance[0]});
    // Field numbers start again with the new form: 01 was the vertical sum above and is now the
    // adjustment factor.
    w.line(anchor ? "$2  VEZ_AN20.PFM" : "$2  VEZ_AN19.PFM");
    put(w, "01  %4.2f", {h.adjustFactorS});
    put(w, "02  %9.3f", {h.actionS});
    put(w, "03  %9.3f", {h.resistanceS});
    put(w, "04  %6.3f", {h.ratioS});
    h30Verdict(w, h.verdictS);
    put(w, "06  %6.3f", {h.ratioSNoAnchor});
    put(w, "10  %10s", {CheckRatioLabel});
    if (h.verdictS == kVerdictNegativeResistance) {
        w.line("$2  1行.PFM");
        w.line("00      ※ 抵抗項がマイナスのためOUT");
    }
    w.line("$2  1行.PFM");

    // The moment mode, not the horizontal force mode, decides here, so sliding and overturning of
    // one check point can show the anchor on different sides.
    form = !anchor ? (p ? "VEZ_AN34" : "VEZ_AN31") : mMode == 0 ? (p ? "VEZ_AN35" : "VEZ_AN32") : (p ? "VEZ_AN36" : "VEZ_AN33");
    w.line(std::string("$0  ") + form + ".PFM");
    put(w, "01  %10.3f", {f.sumVMoment[0]});
    put(w, "02  %10.3f", {f.sumHMoment[0]});
    put(w, "04  %4.2f", {h.resistFactorO});
    put(w, "05  %4.2f", {h.loadFactorO});
    put(w, "06  %10.3f", {h.resistanceO});
    put(w, "07  %10.3f", {h.actionO});
    put(w, "08  %9.3f", {f.anchorVMoment[0]});
    {
        const bool plus = anchorPlus(mMode, c.direction);
        const bool paren = f.anchorHMoment[0] < -0.0001;
        put(w, plus ? (paren ? "09  +(%9.3f)" : "09  + %9.3f ") : (paren ? "09  -(%9.3f)" : "09  - %9.3f "),
            {f.anchorHMoment[0]});
        w.line(plus ? "00  +MTH" : "00  -MTH");
    }
    put(w, "10  %9.3f", {f.passiveResistanceMoment[0]});
    w.line(anchor ? "$2  VEZ_AN38.PFM" : "$2  VEZ_AN37.PFM");
    put(w, "01  %4.2f", {h.adjustFactorO});
    put(w, "02  %10.3f", {h.actionO});
    put(w, "03  %10.3f", {h.resistanceO});
    put(w, "04  %6.3f", {h.ratioO});
    h30Verdict(w, h.verdictO);
    put(w, "06  %6.3f", {h.ratioONoAnchor});
    put(w, "10  %10s", {CheckRatioLabel});
    if (h.verdictO == kVerdictNegativeResistance) {
        w.line("$2  1行.PFM");
        w.line("00      ※ 抵抗項がマイナスのためOUT");
    }
    // One line when an anchor is present or the eccentricity block follows, two otherwise.
    w.line(anchor || condition.eccentricOverturningCheck == 1 ? "$2  1行.PFM" : "$2  2行.PFM");
    if (condition.eccentricOverturningCheck == 1) {
        w.line("$0  6行.PFM");
        w.line("00   [転 倒：偏心量による照査]");
        put(w, "01     d = (M$SV$Z-M$SH$Z)/V = (%10.3f -%10.3f) /%9.3f  = %7.3f (m)",
            {h.eccMomentV, h.eccMomentH, h.eccForceV, h.resultantDistance});
        put(w, "02     e = B/2 - d = %7.3f / 2 - %7.3f    = %7.3f (m)", {h.baseWidth, h.resultantDistance, h.eccentricity});
        // The relation printed is the one that holds, as on the sliding and overturning lines.
        const bool out = std::fabs(h.eccentricity - h.eccLimit) >= 0.0001 && h.eccentricity >= h.eccLimit;
        // Chooses only the printed label B/3 or B/6; the number beside it is the stored limit, so
        // both must stem from the same setting for this action.
        const bool third = condition.eccentricityLimitChoice[c.action] == 1;
        std::string line = cformat(out ? (third ? "03    |e| =%7.3f  ＞  B/3 =%7.3f " : "03    |e| =%7.3f  ＞  B/6 =%7.3f ")
                                       : (third ? "03    |e| =%7.3f  ≦  B/3 =%7.3f " : "03    |e| =%7.3f  ≦  B/6 =%7.3f "),
                                   {h.eccentricity, h.eccLimit});
        line += out ? "... OUT" : "... OK";
        w.line(line);
    }
}

// ---- the page -----------------------------------------------------------------------

int writeStabilityPage(Method m) {
    const bool safety = m == Method::SafetyFactor;
    const char* title = safety ? "壁体の安定検討" : "安定性の照査(滑動・転倒)";
    PageWriter w(safety ? kPageSafetyStability : kPagePartialStability, "SHOUSA");
    // A page that does not open is passed over and returns 0, the same value as a page that was
    // written.
    if (!w.isOpen()) return 0;
    w.header(title);
    w.heading(0, title);
    w.line("$1  1行.PFM");
    const int mHead = condition.headingPrint;
    const int points = usedCheckPoints();
    bool firstBlock = true, firstCase = true;
    int lastKey = -1;
    for (int n = 0; n < kCaseCount; ++n) {
        const CaseKey c = caseAt(n);
        // Position in the stored results, not in the report: tide 1, action 2, direction 1 gives 6
        // + 4 + 1 = 11. The loop counter n follows the heading order instead.
        const int ci = c.tide * 6 + c.action * 2 + c.direction;
        // Inactive cases leave before the group key is updated, so the group heading falls to the
        // first active case of a group.
        if (!caseActive(ci)) continue;
        // The key is the outer heading level, the tide for heading order 0 and the action
        // otherwise. Comparing it with the previous case finds a group start only as long as
        // caseAt keeps cases of one key next to each other.
        const int key = condition.headingOrder == 0 ? c.tide : c.action;
        const bool newGroup = firstCase || key != lastKey;
        lastKey = key;
        firstCase = false;
        const StabilityForces& rec = stabilityCase(ci);
        const int kind = buoyancyKindOf(c);
        const std::string& tideLabel = TideLabel[static_cast<std::size_t>(c.tide)];
        const double tideLevel = condition.tideLevels[c.tide];
        const std::string ct = caseTitle(c, m);
        // Bounded by the points in use and by the stored forces. The result list of the chosen
        // method is indexed with the same j without a check, so it must be at least as long as
        // checkPoints.
        for (int j = 0; j < points && j < static_cast<int>(rec.checkPoints.size()); ++j) {
            const CheckPointForces& f = rec.checkPoints[static_cast<std::size_t>(j)];
            const bool groupHead = newGroup && j == 0 && mHead == 1;
            // A block is skipped only when both checks report no action. If just one does, both
            // are printed and that one shows no judgement.
            bool skipped = false;
            if (m == Method::H30) {
                const H30StabilityResult& h = rec.h30[static_cast<std::size_t>(j)];
                skipped = h.verdictS == kVerdictNoAction && h.verdictO == kVerdictNoAction;
            } else {
                const SafetyFactorResult& s = rec.safety[static_cast<std::size_t>(j)];
                const int sc = safety ? 0 : kSliding, oc = safety ? 0 : kOverturning;
                skipped = s.slidingVerdict[sc] == kVerdictNoAction && s.overturningVerdict[oc] == kVerdictNoAction;
            }
            // K stands for the two lines of the buoyancy note and F for the case heading, which
            // only the first check point carries. safetyRows counts both by itself. On the 2007
            // page a first point inside a running group, with kind 0 and no other forces, gives 8
            // + 12 + 2 = 22 rows.
            const int K = kind >= 2 ? 2 : 0;
            const int F = j == 0 ? 2 : 0;
            const int G = newGroup ? 2 : 0;
            int rows = 0;
            if (m == Method::SafetyFactor)
                rows = safetyRows(c, j, f, rec.safety[static_cast<std::size_t>(j)], skipped);
            else if (m == Method::H19)
                rows = 8 + otherForceRowCount(ci, j) + (skipped ? 4 : 12) + G + F + K;
            else
                rows = h30Rows(c, j, f, skipped) + F + K;
            // Must come before any line of the block, headings included, since the count covers
            // them.
            w.blockSize(rows);
            if (groupHead) {
                if (condition.headingOrder != 0)
                    put(w, "$M1 %s", {condition.caseTitles[static_cast<std::size_t>(c.action)]
                                                          [static_cast<std::size_t>(safety ? 0 : m == Method::H19 ? 1 : 2)]});
                else
                    put(w, "$M1 %s%+7.3fm", {tideLabel, tideLevel});
                w.line(firstBlock ? "$0  1行.PFM" : "$1  1行.PFM");
            }
            // The case heading drops one level when group headings are printed: $M2 for
            // headingPrint 1, $M1 for 0. The two parts of its text swap with the heading order, so
            // the part that names the group comes first.
            if (j == 0) {
                if (condition.headingOrder != 0)
                    put(w, "$M%d %s %s%+7.3fm", {mHead + 1, ct, tideLabel, tideLevel});
                else
                    put(w, "$M%d %s%+7.3fm %s", {mHead + 1, tideLabel, tideLevel, ct});
                // $0 is used where the heading directly follows a group heading or opens the first
                // block; later case headings take $1.
                if (mHead == 1)
                    w.line(newGroup ? "$0  1行.PFM" : "$1  1行.PFM");
                else
                    w.line(firstBlock ? "$0  1行.PFM" : "$1  1行.PFM");
            }
            w.line("$0  1行.PFM");
            const double level = checkPointLevel(j, c.direction);
            // The same point is a letter in one notation and a number counted from 1 in the other:
            // j = 2 prints as c, or as the prefix followed by 3.
            if (condition.checkPointNotation == 0)
                put(w, safety ? "00   %c点 < %+7.3fm 面 >" : "00    %c点(%+7.3fm)", {static_cast<char>('a' + j), level});
            else
                put(w, safety ? "00   %s%d < %+7.3fm 面 >" : "00    %s%d(%+7.3fm)", {CheckPointLabelPrefix, j + 1, level});
            if (m == Method::H19)
                writeExternalForceTable(w, kSliding, kOverturning, c.tide, c.action, c.direction, j, f, kind);
            else
                writeExternalForceTable(w, 0, 0, c.tide, c.action, c.direction, j, f, kind);
            // Cleared before the skip below, so that a skipped block also counts as the first one.
            firstBlock = false;
            // The force table stays and only the checks are replaced. The form has three lines on
            // the safety-factor page and four on the others, the same numbers the row counts use
            // for a skipped block.
            if (skipped) {
                w.line(safety ? "$0  3行.PFM" : "$0  4行.PFM");
                w.line("01     水平力が作用しないので検討を省略する");
                continue;
            }
            if (m == Method::SafetyFactor)
                writeSafetyChecks(w, c, f, rec.safety[static_cast<std::size_t>(j)]);
            else if (m == Method::H19)
                writeH19Checks(w, c, f, rec.safety[static_cast<std::size_t>(j)]);
            else
                writeH30Checks(w, c, f, rec.h30[static_cast<std::size_t>(j)]);
        }
    }
    w.end();
    return 0;
}

}  // namespace

// An index out of range counts as no rows, in step with the table below, which writes none for it.
int otherForceRowCount(int caseIndex, int checkPoint) {
    const OtherForceCheckPoint* p = pointForces(caseIndex, checkPoint);
    return p ? p->horizontal.count() + p->vertical.count() : 0;
}

std::optional<BackFillEarthPressureRow> backFillEarthPressureRow(int, int, int, int) { return std::nullopt; }

int writeExternalForceTable(PageWriter& w, int valueColumn, int momentColumn, int tide, int action, int direction,
                            int checkPoint, const CheckPointForces& f, int buoyancyNote, int showBackFill) {
    const int v = valueColumn, mc = momentColumn;
    // Forces are read from column v and moments from column mc. The 2007 page passes two different
    // columns and gets its own heading form; the other pages pass 0 for both.
    w.line(v == mc ? "$0  VEY_AN00.PFM" : "$0  VEY_AN10.PFM");
    if (action != 1) {
        w.line("$0  VEY_AN01.PFM");
        w.line("01  波    力");
        put(w, "03  %10.3f", {f.waveH[v]});
        put(w, "05  %12.3f", {f.waveHMoment[mc]});
        // The wave row is written by hand because it can fill both pairs, which forceRow cannot. A
        // vertical wave force appears only with a sloping top formula and direction 0; otherwise
        // that pair is ruled.
        if (waveConditions.slopingTopFormula >= 1 && direction == 0) {
            put(w, "02  %10.3f", {f.waveV[v]});
            put(w, "04  %12.3f", {f.waveVMoment[mc]});
        } else {
            w.line(std::string("02  ") + kForceRule);
            w.line(std::string("04  ") + kMomentRule);
        }
        forceRow(w, "揚 圧 力", true, f.uplift[v], f.upliftMoment[mc]);
    } else {
        forceRow(w, "動 水 圧", false, f.dynamicPressure[v], f.dynamicPressureMoment[mc]);
    }
    forceRow(w, "壁体重量", true, f.weight[v], f.weightMoment[mc]);
    if (action == 1) forceRow(w, "壁体慣性力", false, f.inertiaH[v], f.inertiaHMoment[mc]);
    forceRow(w, "浮    力", true, f.buoyancy[v], f.buoyancyMoment[mc]);
    // Walks the same two lists that otherForceRowCount adds up, horizontal first, so the rows
    // written agree with the rows announced.
    if (const OtherForceCheckPoint* p = pointForces(tide * 6 + action * 2 + direction, checkPoint)) {
        // The other-force rows hold one force and moment per value column.
        for (const OtherForceEntry& e : p->horizontal.entries)
            forceRow(w, e.name, false, e.designForce[v], e.designMoment[mc]);
        for (const OtherForceEntry& e : p->vertical.entries)
            forceRow(w, e.name, true, e.designForce[v], e.designMoment[mc]);
    }
    // The totals come before passive resistance and anchor tension because the checks show those
    // two as separate terms beside V and H.
    w.line("$0  VEY_AN02.PFM");
    put(w, "01  %10.3f", {f.sumV[v]});
    put(w, "02  %10.3f", {f.sumH[v]});
    put(w, "03  %12.3f", {f.sumVMoment[mc]});
    put(w, "04  %12.3f", {f.sumHMoment[mc]});
    if (std::fabs(f.passiveResistance[v]) > 0.0001 || std::fabs(f.passiveResistanceMoment[mc]) > 0.0001)
        forceRow(w, "受働抵抗力", false, f.passiveResistance[v], f.passiveResistanceMoment[mc]);
    // An anchor has a vertical and a horizontal part in one row, so all four fields carry numbers
    // and no rules are needed.
    if (f.anchorOn[v] == 1) {
        w.line("$0  VEY_AN01.PFM");
        w.line("01  アンカー張力");
        put(w, "02  %10.3f", {f.anchorV[v]});
        put(w, "04  %12.3f", {f.anchorVMoment[mc]});
        put(w, "03  %10.3f", {f.anchorH[v]});
        put(w, "05  %12.3f", {f.anchorHMoment[mc]});
    }
    if (showBackFill == 1) {
        if (const auto row = backFillEarthPressureRow(tide, action, direction, checkPoint)) {
            w.line("$0  VEY_AN01.PFM");
            w.line("01  裏込め土圧");
            put(w, "03  %10.3f", {row->horizontal});
            put(w, "05  %12.3f", {row->horizontalMoment});
            if (direction == 1 && row->verticalUsed == 1) {
                put(w, "02  %10.3f", {row->vertical});
                put(w, "04  %12.3f", {row->verticalMoment});
            } else {
                w.line(std::string("02  ") + kForceRule);
                w.line(std::string("04  ") + kMomentRule);
            }
        }
    }
    // Kinds below 2 have no note. The test also keeps the table index within 0 to 6.
    if (buoyancyNote >= 2 && buoyancyNote <= 8) {
        w.line("$0  2行.PFM");
        w.line(kBuoyancyNotes[buoyancyNote - 2]);
    }
    return 0;
}

int writeSafetyFactorStabilityPage() { return writeStabilityPage(Method::SafetyFactor); }

// Any calculation method other than 2 gets the 2007 page; both variants share one page slot and
// one title.
int writePartialFactorStabilityPage() {
    return writeStabilityPage(condition.calculationMethod == 2 ? Method::H30 : Method::H19);
}

}  // namespace engine
