/*
 * Writes the back-fill page as form lines and numbered values, then has its figures written.
 * writeBackFillPages settles one page kind, writes the introduction and walks the cases in
 * printing order, where the kind of each result picks the body for its check point. The wedge,
 * block, rubble and berm bodies call a shared sliding check; the fishing-port body writes its own
 * sliding and overturning part. Values and verdicts come ready from BackFillResult, so this code
 * chooses forms and formats but does not decide a check.
 */
#include "engine/earth/backfill_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/report_case_order.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/earth/backfill_figure.h"
#include "engine/stability/stability_page.h"
#include "engine/stability/stability_records.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Calculation methods 1 and 2 have their own title sets; any other method falls back to set 0.
int titleSet() { return condition.calculationMethod == 1 ? 1 : condition.calculationMethod == 2 ? 2 : 0; }

std::string caseTitle(int action, int direction) {
    const auto& titles = condition.caseTitles[static_cast<std::size_t>(action)];
    // Joins the action's title in the current set with a direction title: entry 6 for direction 0,
    // entry 7 otherwise.
    return titles[static_cast<std::size_t>(titleSet())] + "－" + titles[direction == 0 ? 6u : 7u];
}

// "a点 < -5.000m 面 >" or "Sec.1 < -5.000m 面 >".
std::string pointLabel(int k, double level) {
    // Notation 0 names the points by letter, so k = 2 gives "c点"; otherwise they are numbered from
    // 1 behind the prefix.
    if (condition.checkPointNotation == 0) return cformat("%c点 < %+7.3fm 面 >", {static_cast<char>('a' + k), level});
    return cformat("%s%d < %+7.3fm 面 >", {CheckPointLabelPrefix, k + 1, level});
}

double checkLevelOf(int k) { return checkPoints[static_cast<std::size_t>(k)].checkLevel; }

// R as the bodies show it: before the cut when the upper limit applied.
double shownResistance(const BackFillResult& r) { return r.limitApplied == 1 ? r.resistanceBeforeLimit : r.resistance; }

using CaseKey = ReportCase;

// Turns the n-th place in printing order into tide, action and direction, following the chosen
// heading order.
CaseKey caseAt(int n) { return reportCaseAt(condition.headingOrder, n); }

bool caseFlagged(int c) { return backFillCases[static_cast<std::size_t>(c)].caseFlag != 0; }

// The wedge lines shared by both trial-wedge bodies: heading and geometry.
void wedgeHead(PageWriter& w, int k, const BackFillResult& r, int first) {
    // The $ line names a form and the numbered lines after it carry its values. The numbers start
    // again with each form, so they must fit the .PFM file named just before.
    w.line(first ? "$0  VEX_ZN13.PFM" : "$1  VEX_ZN13.PFM");
    w.line("10  " + pointLabel(k, checkLevelOf(k)));
    put(w, "01  %7.3f", {r.criticalAngle});
    put(w, "02  %6.3f", {r.bottomWidth});
    put(w, "03  %6.3f", {r.crestWidth});
    put(w, "04  %6.3f", {r.fillHeight});
    put(w, "05  %6.3f", {r.exitDistance});
}

// Common end of both wedge bodies before the sliding check. It shows the resistance before the
// upper limit; the limited value follows in the check.
void wedgeResistance(PageWriter& w, const BackFillResult& r) {
    w.line("$0  VEX_ZN16.PFM");
    put(w, "01  %8.3f", {r.wedgeWeight});
    put(w, "02  %7.3f", {r.criticalAngle});
    put(w, "03  %6.3f", {r.frictionAngle});
    put(w, "04  %8.3f", {shownResistance(r)});
}

// δ on line 17: the passive side (negative) in parentheses with one decimal.
void deltaAgain(PageWriter& w, double delta) {
    // Both formats fill seven characters, so the column stays aligned: 15 prints as " 15.00 " and
    // -15 as "(-15.0)".
    if (delta >= 0) put(w, "17   %5.2f ", {delta});
    else put(w, "17  (%5.1f)", {delta});
}

}  // namespace

// For the fishing-port kind the mask selects the explanations: 1 the first set, 2 the second, 3
// both in that order, and 0 none. The other kinds ignore the mask and go by calculation method and
// page kind.
int writeBackFillIntro(PageWriter& w, int pageKind, int directionMask) {
    if (pageKind == kBackFillFishingPort) {
        if (directionMask == 1 || directionMask == 3) {
            w.line("$0  VEX_ZN00.PFM");
            w.figure("VEX_ZN00.PZK");
            w.line("$0  VEX_ZN04.PFM    VEX_ZN04.PZK");
        }
        if (directionMask == 2 || directionMask == 3) {
            w.line("$0  VEX_ZN01.PFM");
            w.figure("VEX_ZN01.PZK");
            w.line("$0  VEX_ZN05.PFM    VEX_ZN04.PZK");
        }
        return 0;
    }
    switch (condition.calculationMethod) {
    case 0: w.line("$0  VEX_ZN10.PFM"); break;
    case 1: w.line("$0  VEX_ZN22.PFM"); break;
    default: w.line(pageKind == kBackFillBerm ? "$0  VEX_ZN72.PFM" : "$0  VEX_ZN71.PFM"); break;
    }
    // Compares by the number of the kind, so that number decides whether a kind ends here or goes
    // on to the method's explanations below.
    if (pageKind >= kBackFillBerm) {
        w.line("$2  2行.PFM");
        return 0;
    }
    w.line("$0  VEX_ZN11.PFM");
    if (pageKind == kBackFillTrialWedge) {
        w.figure("VEX_ZN11.PZK");
        w.line("$0  VEX_ZN12.PFM    VEX_ZN12.PZK");
    } else if (pageKind == kBackFillBlocks) {
        w.figure("VEX_ZN13.PZK");
        w.line("$0  VEX_ZN17.PFM");
    } else if (pageKind == kBackFillByCoefficient) {
        w.figure("VEX_ZN14.PZK");
        w.line("$0  VEX_ZN19.PFM");
    }
    return 0;
}

// Body for a wedge divided at the water level. The wedge case picks the form that explains the
// weight, while the head, the resistance and the sliding check are the same for every case.
int writeTrialWedgeSplitBody(PageWriter& w, int k, int caseIndex, const BackFillResult& r, int first) {
    wedgeHead(w, k, r, first);
    switch (r.wedgeCase) {
    case 11: w.line("$0  VEX_ZN31.PFM"); break;
    case 12: w.line("$0  VEX_ZN32.PFM"); break;
    case 13: w.line("$0  VEX_ZN33.PFM"); break;
    case 21: w.line("$0  VEX_ZN34.PFM"); break;
    case 22: w.line("$0  VEX_ZN35.PFM"); break;
    case 23: w.line("$0  VEX_ZN36.PFM"); break;
    case 32: w.line("$0  VEX_ZN38.PFM"); break;
    case 41: w.line("$0  VEX_ZN40.PFM"); break;
    default: break;
    }
    // One numbering serves the forms of all eight wedge cases, so the full set is written
    // whichever was chosen. A changed number would have to be changed in all of those forms.
    put(w, "01  %6.3f", {r.unitWeight});
    put(w, "02  %6.3f", {r.submergedUnitWeight});
    put(w, "03  %6.3f", {r.crestWidth});
    put(w, "04  %6.3f", {r.exitDistance});
    put(w, "05  %6.3f", {r.waterLevelWidth});
    put(w, "06  %6.3f", {r.fillHeight});
    put(w, "07  %6.3f", {r.aboveWaterHeight});
    put(w, "08  %6.3f", {r.belowWaterHeight});
    put(w, "09  %7.3f", {r.criticalAngle});
    put(w, "10  %8.3f", {r.wedgeWeight});
    put(w, "11  %6.3f", {r.bottomWidth});
    put(w, "12  %6.3f", {r.waterLevelDistance});
    // Only the size of h5 is shown, since the height may be negative: -1.5 prints as 1.500.
    put(w, "13  %6.3f", {std::fabs(r.exitHeight)});
    put(w, "14  %6.3f", {r.levelAboveWater});
    wedgeResistance(w, r);
    return writeBackFillSlidingCheck(w, k, caseIndex, r);
}

int writeTrialWedgeSubmergedBody(PageWriter& w, int k, int caseIndex, const BackFillResult& r, int first) {
    wedgeHead(w, k, r, first);
    // In case 0 the plane leaves through the back slope, so the weight also depends on the crest
    // width and the exit distance. Otherwise the height and the angle are enough to describe the
    // wedge.
    if (r.wedgeCase == 0) {
        w.line("$0  VEX_ZN14.PFM");
        put(w, "01  %6.3f", {r.submergedUnitWeight});
        put(w, "02  %6.3f", {r.crestWidth});
        put(w, "03  %6.3f", {r.exitDistance});
        put(w, "04  %6.3f", {r.fillHeight});
        put(w, "05  %7.3f", {r.criticalAngle});
        put(w, "06  %8.3f", {r.wedgeWeight});
    } else {
        w.line("$0  VEX_ZN15.PFM");
        put(w, "01  %6.3f", {r.submergedUnitWeight});
        put(w, "02  %6.3f", {r.fillHeight});
        put(w, "03  %7.3f", {r.criticalAngle});
        put(w, "04  %8.3f", {r.wedgeWeight});
    }
    wedgeResistance(w, r);
    return writeBackFillSlidingCheck(w, k, caseIndex, r);
}

// The unnamed last parameter is the first-in-case flag. This body has the same form line either
// way, but keeps the parameter so that the bodies are called alike.
int writeBlockBody(PageWriter& w, int k, int caseIndex, const BackFillResult& r, int) {
    w.line("$0  VEX_ZN18.PFM");
    w.line("01  " + pointLabel(k, checkLevelOf(k)));
    put(w, "02  %6.3f", {r.submergedUnitWeight});
    // Printed with one decimal, so a count such as 2.5 blocks stays visible.
    put(w, "03  %4.1f", {r.blockCount});
    put(w, "04  %6.3f", {r.blockWidth});
    put(w, "05  %6.3f", {r.blockHeight});
    put(w, "06  %8.3f", {r.wedgeWeight});
    put(w, "07  %4.2f", {r.blockFriction});
    put(w, "12  %8.3f", {shownResistance(r)});
    writeBackFillSlidingCheck(w, k, caseIndex, r);
    w.line("$2  1行.PFM");
    return 0;
}

int writeRubbleBody(PageWriter& w, int k, int caseIndex, const BackFillResult& r, int) {
    // A clamped height-depth ratio gets its own form; the values and their numbers are the same
    // for both.
    w.line(r.ratioClamped == 1 ? "$0  VEX_ZN23.PFM" : "$0  VEX_ZN20.PFM");
    w.line("01  " + pointLabel(k, checkLevelOf(k)));
    put(w, "02  %6.3f", {r.submergedUnitWeight});
    put(w, "03  %7.3f", {r.crestWidth});
    put(w, "04  %7.3f", {r.bottomWidth});
    put(w, "05  %7.3f", {r.fillHeight});
    put(w, "06  %8.3f", {r.wedgeWeight});
    // The material name and its 0.9 or 0.4 are fixed texts, not read from the result. A change of
    // these values in the calculation would not show up here.
    if (r.rubbleOrBlocks == 0) {
        w.line("07  割石");
        w.line("08  0.9");
    } else {
        w.line("07  方塊");
        w.line("08  0.4");
    }
    put(w, "09  %7.3f", {r.waveHeightC});
    put(w, "10  %7.3f", {r.waterDepthC});
    put(w, "11  %6.3f", {r.resistanceCoefficient});
    put(w, "12  %8.3f", {shownResistance(r)});
    put(w, "13  %7.3f", {r.heightDepthRatio});
    writeBackFillSlidingCheck(w, k, caseIndex, r);
    w.line("$2  1行.PFM");
    return 0;
}

int writeBermBody(PageWriter& w, int k, int caseIndex, const BackFillResult& r, int) {
    // This form comes without texts of its own for the berm, so the lines below carry label, value
    // and unit together.
    w.line("$0  5行.PFM");
    w.line("00   " + pointLabel(k, checkLevelOf(k)));
    put(w, "02    最大抵抗力 PH2max = %8.3f (kN/m)", {r.h30Resistance});
    put(w, "03    摩擦力     PV     = %8.3f (kN/m)", {r.h30FrictionForce});
    writeBackFillSlidingCheck(w, k, caseIndex, r);
    w.line("$2  1行.PFM");
    return 0;
}

// Has one branch per calculation method: 0 compares a safety factor, 1 a ratio of capacity to
// action, and any other method a ratio of design load to design resistance. In each of them the
// note on the upper limit comes first, because the bodies have shown the resistance before it was
// cut.
int writeBackFillSlidingCheck(PageWriter& w, int k, int caseIndex, const BackFillResult& r) {
    if (condition.calculationMethod == 0) {
        if (r.limitApplied == 1) {
            w.line("$2  3行.PFM");
            w.line("00     裏込抵抗の上限値を水平力の合計値とする");
            put(w, "01      R = %8.3f  (kN/m)   ", {r.resistance});
        }
        w.line("$2  VEX_ZN21.PFM");
        put(w, "01  %5.3f", {r.frictionCoefficient});
        put(w, "02  %10.3f", {r.sumVertical});
        put(w, "03  %10.3f", {r.sumHorizontal});
        // From here on the resistance is the limited one, so it can be smaller than the value
        // printed in the body above.
        put(w, "04  %8.3f", {r.resistance});
        put(w, "05  %8.3f", {r.slidingSafetyFactor});
        // The sign follows the stored verdict and is not worked out again from the rounded
        // numbers. With no action the field is written blank.
        switch (r.slidingVerdictBF) {
        case kVerdictOk: put(w, "06  ≧ %5.3f ... OK ", {r.requiredSlidingFactor}); break;
        case kVerdictOut: put(w, "06  ＜ %5.3f ... OUT", {r.requiredSlidingFactor}); break;
        case kVerdictNoAction: w.line("06  "); break;
        default: break;
        }
        return 0;
    }
    if (condition.calculationMethod == 1) {
        // Takes the case index apart again: 15 gives tide 15 / 6 = 2, action (15 % 6) / 2 = 1 and
        // direction 15 % 2 = 1.
        const int action = (caseIndex % 6) / 2, direction = caseIndex % 2, tide = caseIndex / 6;
        // Action 0 uses the characteristic values in column 0; the other actions use column 1, the
        // values for sliding.
        const int column = action == 0 ? 0 : 1;
        w.line("$0  1行.PFM");
        w.line(action == 0 ? "00    外力一覧(設計用値:特性値)" : "00    外力一覧(設計用値:滑動)");
        const auto& rows = stabilityCase(caseIndex).checkPoints;
        const CheckPointForces none{};
        // A check point without a stability row gets a table of zero forces instead of a read past
        // the end. The reference may point to the local record, which lives until the table is
        // written.
        const CheckPointForces& f = k >= 0 && k < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(k)] : none;
        writeExternalForceTable(w, column, column, tide, action, direction, k, f, 0, 0);
        if (r.limitApplied == 1) {
            w.line("$0  3行.PFM");
            w.line("01    裏込抵抗の上限値を水平力の合計値とする");
            put(w, "02     R = %8.3f  (kN/m)   ", {r.resistance});
        }
        w.line("$0  7行.PFM");
        w.line("01   [滑 動]");
        put(w, "02     抵抗力 Rd = γr・R = %1.2f×%1.3f = %1.3f (kN/m)",
            {r.resistanceFactor, r.resistance, r.designResistance});
        // The %1.*f takes two arguments, first the number of decimals and then the friction: with
        // frictionDigits 2, a friction of 0.6 prints as 0.60.
        put(w, "03     耐力   = fd・∑V + Rd = %1.*f×%1.3f + %1.3f = %1.3f (kN/m)",
            {condition.frictionDigits, r.designFriction, r.sumVerticalFactored, r.designResistance, r.capacity});
        put(w, "04     作用力 = γa・∑H = %1.2f×%1.3f = %1.3f (kN/m)", {r.actionFactor, r.sumHorizontalFactored, r.action});
        // The line is built in a string first, because the verdict adds its ending before the line
        // is written.
        std::string line = cformat("05     耐力作用比 = %1.3f/%1.3f = %1.3f", {r.capacity, r.action, r.capacityRatio});
        switch (r.capacityVerdict) {
        case kVerdictOk: line += cformat(" ≧ %4.2f ... OK", {r.requiredRatio}); break;
        case kVerdictOut: line += cformat(" ＜ %4.2f ... OUT", {r.requiredRatio}); break;
        case kVerdictNoAction: line += " "; break;
        default: break;
        }
        w.line(line);
        return 0;
    }
    if (r.limitApplied == 1) {
        w.line("$2  3行.PFM");
        w.line("01    裏込抵抗の上限値を水平力の合計値とする");
        put(w, "02     R = %8.3f  (kN/m)   ", {r.resistance});
    }
    w.line("$0  7行.PFM");
    w.line("01   [滑 動]");
    // For the berm, PV is taken off the vertical force before friction and PH2max is added. With
    // factor 0.8, f = 0.6, ΣV = 1000, PV = 100 and PH2max = 50: 0.8 x (0.6 x 900 + 50) = 472. The
    // other kinds simply add R to the friction.
    if (r.resultKind == kBackFillBerm) {
        w.line("02     抵抗項 Rd = γ$SR$Z・{f・(ΣV-PV)+PH2max}");
        put(w, "03               = %1.2f×{%1.3f×(%1.3f-%1.3f) + %1.3f} = %1.3f (kN/m)",
            {r.h30ResistanceFactor, r.h30Friction, r.h30SumVertical, r.h30FrictionForce, r.h30Resistance,
             r.h30DesignResistance});
    } else {
        w.line("02     抵抗項 Rd = γ$SR$Z・(f・ΣV + R)");
        put(w, "03               = %1.2f×(%1.3f×%1.3f + %1.3f) = %1.3f (kN/m)",
            {r.h30ResistanceFactor, r.h30Friction, r.h30SumVertical, r.h30Resistance, r.h30DesignResistance});
    }
    put(w, "04     荷重項 Sd = γ$SS$Z・∑H = %1.2f×%1.3f = %1.3f (kN/m)",
        {r.h30LoadFactor, r.h30SumHorizontal, r.h30DesignLoad});
    // A negative resistance has no ratio (it stays 0): the check is not satisfied, as on
    // the stability page.
    if (r.h30Verdict == kVerdictNegativeResistance) {
        w.line(cformat("05     %10s m・Sd/Rd = %1.2f× %1.3f / %1.3f ... OUT",
                       {CheckRatioLabel, r.h30AdjustmentFactor, r.h30DesignLoad, r.h30DesignResistance}));
        w.line("06      ※ 抵抗項がマイナスのためOUT");
        return 0;
    }
    std::string line = cformat("05     %10s m・Sd/Rd = %1.2f× %1.3f / %1.3f = %1.3f",
                               {CheckRatioLabel, r.h30AdjustmentFactor, r.h30DesignLoad, r.h30DesignResistance,
                                r.h30Ratio});
    // This ratio is load over resistance, so OK means at most 1.00, the reverse of the capacity
    // ratio of method 1.
    switch (r.h30Verdict) {
    case kVerdictOk: line += " ≦ 1.00 ... OK"; break;
    case kVerdictOut: line += " ＞ 1.00 ... OUT"; break;
    default: line += " "; break;
    }
    w.line(line);
    return 0;
}

// Writes the pressure coefficient, then the pressure with its resistance and lever, and last the
// sliding and overturning checks. Notes on the converted height, the seismic angle, the vertical
// component and the upper limit are put in only where they apply.
int writeFishingPortBody(PageWriter& w, int k, int direction, const BackFillResult& r, int first) {
    const CheckPointRecord& p = checkPoints[static_cast<std::size_t>(k)];
    w.line(first ? "$0  2行.PFM" : "$1  2行.PFM");
    // Direction 1 is labelled with the level for the negative pressure, not with the check level.
    w.line("00   " + pointLabel(k, direction == 1 ? p.negativePressureLevel : p.checkLevel));
    // The part above water is converted to an equal weight of submerged fill: 2 m below, 1 m
    // above, γ = 18 and γ' = 10 give 2 + 1 x 18 / 10 = 3.8 m.
    if (r.heightConverted == 1) {
        w.line("$2  2行.PFM");
        put(w, "00    水上部の高さはγ/γ'で換算する h = %1.3f + %1.3f×%1.3f/%1.3f = %1.3f (m)",
            {r.heightBelowWaterFP, r.heightAboveWaterFP, r.unitWeight, r.submergedUnitWeight, r.fillHeight});
    }
    const double thetaDeg = r.seismicAngle * 180.0 / kPi;
    if (r.seismicAngle > 0.00001) {
        w.line("$2  2行.PFM");
        // The result holds only the angle, so k' is recovered as its tangent: a stored angle of
        // 11.310 degrees prints k' = 0.200.
        put(w, "00    θ' = tan$U-1$Zk' = tan$U-1$Z(%5.3f) = %6.3f (度)", {std::tan(r.seismicAngle), thetaDeg});
    }
    // Wedge case 1 is the plane that comes out through the crest. Together with the direction it
    // selects one of four forms here and one of four again for the pressure.
    const bool full = r.wedgeCase == 1;
    const double delta = r.wallFrictionAngle;
    if (direction == 0) w.line(full ? "$2  VEX_ZN07.PFM    VEX_ZN06.PZK" : "$2  VEX_ZN06.PFM    VEX_ZN06.PZK");
    else w.line(full ? "$2  VEX_ZN09.PFM    VEX_ZN06.PZK" : "$2  VEX_ZN08.PFM    VEX_ZN06.PZK");
    put(w, "00  %5.2f", {r.frictionAngle});
    put(w, "01  %5.2f", {delta});
    put(w, "02  %6.3f", {thetaDeg});
    put(w, "03  %7.3f", {r.wedgeAngleTerm});
    put(w, "04  %6.3f", {r.bottomWidth});
    put(w, "05  %6.3f", {r.crestWidth});
    put(w, "06  %6.3f", {r.fillHeight});
    put(w, "07  %5.3f", {r.planeTangent});
    put(w, "08  %6.3f", {r.exitDistance});
    put(w, "09  %7.3f", {r.earthPressureCoefficient});
    // The angle δ goes out a second time as number 17, where its sign changes the format.
    deltaAgain(w, delta);

    if (direction == 0) w.line(full ? "$0  VEX_ZN42.PFM" : "$0  VEX_ZN41.PFM");
    else w.line(full ? "$0  VEX_ZN44.PFM" : "$0  VEX_ZN43.PFM");
    // Numbers shared with the form above keep their meaning here, which is why 02 to 04 are left
    // out.
    put(w, "01  %5.2f", {delta});
    put(w, "05  %6.3f", {r.crestWidth});
    put(w, "06  %6.3f", {r.fillHeight});
    put(w, "07  %5.3f", {r.planeTangent});
    put(w, "08  %6.3f", {r.exitDistance});
    put(w, "09  %7.3f", {r.earthPressureCoefficient});
    put(w, "10  %6.3f", {r.appliedUnitWeight});
    put(w, "11  %8.3f", {r.fullWedgePressure});
    put(w, "12  %8.3f", {r.earthPressure});
    put(w, "13  %8.3f", {shownResistance(r)});
    // The moment must match the resistance two lines of output earlier: if the upper limit
    // applied, both are the values before the cut.
    put(w, "15  %8.3f", {r.limitApplied == 1 ? r.momentBeforeLimit : r.resistanceMoment});
    put(w, "14  %6.3f", {r.resistanceLever});
    deltaAgain(w, delta);

    // The vertical component counts only in direction 1, and only when the calculation used it.
    // The same flag later picks the form of the check.
    const bool vertical = direction == 1 && r.verticalComponentUsed == 1;
    if (vertical) {
        w.line("$0  3行.PFM");
        // Rv is the pressure times the sine of δ: 100 and 15 degrees give 25.882. Its moment
        // follows with its own lever.
        put(w, "01    Rv = %8.3f × sin%5.2f  = %8.3f  (kN/m)", {r.earthPressure, delta, r.verticalComponent});
        put(w, "02    Rvm= %8.3f × %6.3f    = %8.3f  (kN・m/m)", {r.verticalComponent, r.verticalLever, r.verticalMoment});
    }
    // Gives the cut R and Rm, the values that enter the checks below.
    if (r.limitApplied == 1) {
        w.line("$0  4行.PFM");
        w.line("01   裏込抵抗の上限値を水平力の合計値とする");
        put(w, "02    R = %8.3f  (kN/m)   ", {r.resistance});
        put(w, "03    Rm= %8.3f  (kN・m/m)", {r.resistanceMoment});
    }
    // Without a horizontal force there is nothing to divide by in the safety factors, so the body
    // ends with a note instead of a check.
    if (r.slidingVerdictBF == kVerdictNoAction || r.overturningVerdictBF == kVerdictNoAction) {
        w.line("$0  2行.PFM");
        w.line("01     水平力が作用しないので検討を省略する");
        return 0;
    }
    if (direction == 0) w.line("$0  VEX_ZN02.PFM");
    else w.line(vertical ? "$0  VEX_ZN30.PFM" : "$0  VEX_ZN03.PFM");
    put(w, "00  %10.3f", {r.sumVertical});
    put(w, "01  %10.3f", {r.sumHorizontal});
    put(w, "02  %5.3f", {r.frictionCoefficient});
    put(w, "03  %7.3f", {r.slidingSafetyFactor});
    put(w, "04  %5.3f", {r.requiredSlidingFactor});
    // Numbers 13 and 14 are the resistance and moment after the limit, unlike the pair shown with
    // the pressure.
    put(w, "13  %8.3f", {r.resistance});
    // A verdict other than OK or OUT leaves 05 and 06 unwritten. The overturning verdict below
    // treats 11 and 12 in the same way.
    if (r.slidingVerdictBF == kVerdictOk) {
        w.line("05  OK ");
        w.line("06  ≧ ");
    } else if (r.slidingVerdictBF == kVerdictOut) {
        w.line("05  OUT");
        w.line("06  ＜ ");
    }
    put(w, "07  %12.3f", {r.sumVerticalMoment});
    put(w, "08  %12.3f", {r.sumHorizontalMoment});
    put(w, "09  %7.3f", {r.overturningSafetyFactor});
    put(w, "10  %5.3f", {r.requiredOverturningFactor});
    put(w, "14  %8.3f", {r.resistanceMoment});
    if (r.overturningVerdictBF == kVerdictOk) {
        w.line("11  OK ");
        w.line("12  ≧ ");
    } else if (r.overturningVerdictBF == kVerdictOut) {
        w.line("11  OUT");
        w.line("12  ＜ ");
    }
    // Written for both directions and all forms of the check, also where no note on Rv came
    // before.
    put(w, "15  %8.3f", {r.verticalComponent});
    put(w, "16  %8.3f", {r.verticalMoment});
    return 0;
}

// Writes the page and then the figure file. If no case has its flag at 1, neither is produced.
int writeBackFillPages() {
    bool any = false;
    for (int c = 0; c < kCaseCount; ++c) any = any || backFillCases[static_cast<std::size_t>(c)].caseFlag == 1;
    if (!any) return 0;
    const int points = std::min(usedCheckPoints(), kBackFillPoints);
    // The page has one title and one introduction, so one kind must stand for the whole run. The
    // last positive kind found, in order of case and check point, is taken.
    int pageKind = 0;
    for (int c = 0; c < kCaseCount; ++c) {
        if (!caseFlagged(c)) continue;
        for (int k = 0; k < points; ++k)
            if (backFillResult(c, k).resultKind > 0) pageKind = backFillResult(c, k).resultKind;
    }
    const int mask = pageKind == kBackFillFishingPort ? DirectionsUsed : 0;

    PageWriter w(kPageBackFill, "URAGOME");
    // If the page cannot be opened the figures are not written either.
    if (!w.isOpen()) return 0;
    w.header("裏込抵抗の検討");
    const int method = condition.calculationMethod;
    if (pageKind == kBackFillFishingPort)
        w.line(method == 0 ? "$M0 壁体の安定検討(暫定裏込時)" : "$M0 裏込抵抗による照査");
    else
        w.line(method == 0 ? "$M0 壁体の安定検討(裏込抵抗時)"
                           : method == 1 ? "$M0 裏込抵抗による滑動の照査" : "$M0 港内補強による滑動の照査");
    writeBackFillIntro(w, pageKind, mask);

    // With 1 a group heading comes at level 1 and the case headings move down to level 2; with 0
    // the cases stand at level 1 themselves.
    const int headings = condition.headingPrint;
    bool firstWritten = true;
    int lastGroup = -1;
    for (int p = 0; p < kCaseCount; ++p) {
        const CaseKey key = caseAt(p);
        // Here p counts in printing order while c is the stored index. The results, flags and
        // figure names go by c.
        const int c = caseIndex(key.tide, key.action, key.direction);
        if (!caseActive(c) || !caseFlagged(c)) continue;
        const int group = condition.headingOrder == 0 ? key.tide : key.action;
        // The group is remembered only for cases that are really written, so a skipped case cannot
        // use up its group's heading.
        const bool newGroup = firstWritten || group != lastGroup;
        firstWritten = false;
        lastGroup = group;
        const std::string& tideName = TideLabel[static_cast<std::size_t>(key.tide)];
        const double tideLevel = condition.tideLevels[key.tide];
        if (newGroup && headings == 1) {
            if (condition.headingOrder == 0)
                put(w, "$M1 %s%+7.3fm", {tideName, tideLevel});
            else
                put(w, "$M1 %s",
                    {condition.caseTitles[static_cast<std::size_t>(key.action)][static_cast<std::size_t>(titleSet())]});
            w.line("$1  1行.PFM");
        }
        const std::string title = caseTitle(key.action, key.direction);
        if (condition.headingOrder == 0)
            put(w, "$M%d %s%+7.3fm %s", {headings + 1, tideName, tideLevel, title});
        else
            put(w, "$M%d %s %s%+7.3fm", {headings + 1, title, tideName, tideLevel});
        if (headings != 1) w.line("$1  1行.PFM");
        else w.line(newGroup ? "$0  1行.PFM" : "$1  1行.PFM");

        // Stays 1 until a check point with a result has been written, so points without one do not
        // take the opening form of the case from the first real body.
        int first = 1;
        for (int k = 0; k < points; ++k) {
            const BackFillResult& r = backFillResult(c, k);
            // Must be formed exactly as in writeBackFillFigures, which names its figures by the
            // same case index and check point: case 7, point 1 is ZAN071.PZK in both.
            const std::string figure = cformat("ZAN%02d%d.PZK", {c, k});
            switch (r.resultKind) {
            case kBackFillTrialWedge:
                if (condition.h19BackFillSplitMode != 0) writeTrialWedgeSplitBody(w, k, c, r, first);
                else writeTrialWedgeSubmergedBody(w, k, c, r, first);
                w.figure(figure);
                break;
            // Blocks and rubble have no figure in the list, so no figure line follows their
            // bodies.
            case kBackFillBlocks: writeBlockBody(w, k, c, r, first); break;
            case kBackFillByCoefficient: writeRubbleBody(w, k, c, r, first); break;
            case kBackFillBerm:
                writeBermBody(w, k, c, r, first);
                w.figure(figure);
                break;
            case kBackFillFishingPort:
                writeFishingPortBody(w, k, key.direction, r, first);
                w.figure(figure);
                break;
            default: break;
            }
            if (r.resultKind > 0) first = 0;
        }
    }
    w.end();
    // Runs after the page has been ended, and finds the results to draw by itself from the same
    // case records.
    writeBackFillFigures();
    return 0;
}

}  // namespace engine
