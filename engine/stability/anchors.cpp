/*
 * Finds the anchor tension the wall needs, picks a product that carries it and sizes the anchor
 * lengths. For each active case and check point, designAnchors builds one AnchorCheckInput, solves
 * sliding and then overturning in closed form, and confirms each answer against the rounded check.
 * An optional uplift condition adds its own demand. The largest tension per action then gives the
 * components, the load per anchor, the product and the lengths. Results collect in the global
 * anchorDesign, and the anchor forces are written back into the stability records, so those
 * records must be filled beforehand.
 */
#include "engine/stability/anchors.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "engine/core/anchor_tables.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "engine/core/steps.h"
#include "engine/stability/stability_records.h"

namespace engine {

// Shared result of the last run. designAnchors resets it on entry and fills it step by step, so
// the accessors below mean something only after that call.
AnchorDesignResult anchorDesign;

namespace {

constexpr double kPi = 3.141592653589793;
// Tolerance for zero and equality tests. Forces and ratios here are mostly rounded to 0.001, so
// 0.0001 lies below their smallest nonzero step and absorbs only floating-point noise.
constexpr double kTiny = 0.0001;
const char* const kCaption = "アンカー工法による検討";
// The order must match the action index (caseIndex % 6) / 2 used in designAnchors.
const char* const kActionNames[kActionCount] = {"波圧時", "地震時", "津波時"};

double rnd(double v, double unit, int mode) { return roundToUnit(v, unit, mode); }

// A failing check that no anchor tension can make pass.
struct Unhelped {
    int caseIndex;
    int checkPoint;   // -1: the uplift check at the last check point
    int check;        // 0 sliding, 1 overturning, 2 uplift
};

// Callers divide by the tested quantity straight after this call, so it must not return.
[[noreturn]] void zeroQuantity(const std::string& what) {
    fatalError(what + "が 0 です。アンカーの検討ができません。\nデータを確認して下さい。", kCaption,
               platform::Icon::Error);
}

}  // namespace

// Tension-free part of the limit equation "factored resistance = required ratio x factored
// action", solved for T. Zero or less means the check holds without an anchor. With both factors
// 1, required 1.2, h 100, friction 0.6, v 120 and r 0, it gives 120 - 72 = 48.
double anchorTensionNumerator(const AnchorCheckInput& in) {
    if (in.check == 0)
        return in.actFactor * in.required * in.h - in.resistFactor * in.friction * in.v - in.resistFactor * in.r;
    return in.actFactor * in.required * in.mh - in.resistFactor * in.mv - in.resistFactor * in.mr;
}

// Gain in margin per unit of tension, the coefficient of T in the same equation. It must mirror
// how anchorCheckPasses places each component, or the closed form and the check would disagree.
double anchorTensionDenominator(const AnchorCheckInput& in) {
    const double s = std::sin(in.alphaRad), c = std::cos(in.alphaRad);
    const double gr = in.resistFactor, gs = in.actFactor, f = in.required, mu = in.friction;
    // In direction 0 the horizontal component works against the wall, so its cosine term is
    // subtracted and the result can be zero or negative. In the other direction both components
    // help.
    const bool first = in.direction == 0;
    if (in.check == 0) {
        // Mode 0 takes the horizontal component off the acting force, mode 1 adds it to the
        // resistance in full, and any other mode adds it multiplied by friction. For the numerator
        // 48 above at 60 degrees in direction 1, mode 0 gives 1.2 x 0.5 + 0.6 x 0.866 = 1.12, so T
        // is about 42.9; mode 1 gives 1.02 and about 47.1.
        switch (in.horizontalMode) {
        case 0: return first ? gr * mu * s - gs * f * c : gs * f * c + gr * mu * s;
        case 1: return first ? gr * mu * s - gr * c : gr * c + gr * mu * s;
        default: return first ? gr * mu * s - gr * mu * c : gr * mu * c + gr * mu * s;
        }
    }
    // Same choice for moments: mode 0 changes the overturning moment, otherwise the resisting one.
    // The vertical component acts on leverA and the horizontal one on leverL.
    if (in.momentMode == 0) return first ? gr * in.leverA * s - gs * f * in.leverL * c : gs * f * in.leverL * c + gr * in.leverA * s;
    return first ? gr * in.leverA * s - gr * in.leverL * c : gr * in.leverL * c + gr * in.leverA * s;
}

// Repeats the check with components, moments and ratio rounded as it goes, so its verdict can
// differ slightly from the unrounded closed form.
bool anchorCheckPasses(const AnchorCheckInput& in, double tension) {
    const double tv = rnd(tension * std::sin(in.alphaRad), 0.001, 0);
    const double th = rnd(tension * std::cos(in.alphaRad), 0.001, 0);
    const bool first = in.direction == 0;
    const double gr = in.resistFactor, gs = in.actFactor;
    double resisting, acting;
    if (in.check == 0) {
        const double s = in.r + in.friction * (in.v + tv);
        switch (in.horizontalMode) {
        case 0:
            resisting = gr * s;
            acting = gs * (first ? in.h + th : in.h - th);
            break;
        case 1:
            resisting = gr * (first ? s - th : s + th);
            acting = gs * in.h;
            break;
        default:
            resisting = gr * (in.r + in.friction * (in.v + tv + (first ? -th : th)));
            acting = gs * in.h;
            break;
        }
        // Only source 2 rounds the sliding resistance before forming the ratio; the moment branch
        // rounds both sides for every source.
        if (in.source == 2) resisting = rnd(resisting, 0.001, 0);
        acting = rnd(acting, 0.001, 0);
    } else {
        const double mtv = rnd(tv * in.leverA, 0.001, 0);
        const double mth = rnd(th * in.leverL, 0.001, 0);
        if (in.momentMode == 1) {
            resisting = rnd(gr * (in.mv + in.mr + mtv + (first ? -mth : mth)), 0.001, 0);
            acting = rnd(gs * in.mh, 0.001, 0);
        } else {
            resisting = rnd(gr * (in.mv + in.mr + mtv), 0.001, 0);
            acting = rnd(gs * (first ? in.mh + mth : in.mh - mth), 0.001, 0);
        }
    }
    if (in.source == 2) {
        // Must come before the resistance test: with no action left the check passes even if the
        // resistance is also zero. This also covers an action turned negative by the anchor in
        // mode 0.
        if (acting < kTiny) return true;        // nothing to resist
        if (resisting < kTiny) return false;    // nothing resists
        // Source 2 compares required x action / resistance with 1, so smaller is better. The other
        // sources compare resistance / action with the required factor, so larger is better.
        const double ratio = rnd(in.required * acting / resisting, 0.001, 2);
        return ratio < 1 || std::fabs(ratio - 1) < kTiny;
    }
    if (acting < kTiny) return true;
    const double ratio = rnd(resisting / acting, 0.001, 1);
    return ratio > in.required || std::fabs(ratio - in.required) < kTiny;
}

// Steps up by 0.001 from the closed-form value until the rounded check passes. The step count is
// capped, so the result stays within about 1.0 of start.
double findRequiredAnchorTension(const AnchorCheckInput& in, double start) {
    double t = start;
    for (int n = 0; n < 1000; ++n) {
        if (anchorCheckPasses(in, t)) break;
        t += 0.001;
    }
    return t;
}

AnchorTension requiredAnchorTension(const AnchorCheckInput& in) {
    const double d = anchorTensionDenominator(in);
    AnchorTension r;
    // Also catches negative values, where dividing would give a meaningless tension.
    if (d < kTiny) {
        // The anchor does not raise the margin of this check: a wall that passes needs no
        // tension, one that fails cannot be helped.
        if (anchorCheckPasses(in, 0)) return r;
        r.outcome = AnchorTensionOutcome::CannotHelp;
        return r;
    }
    double t = anchorTensionNumerator(in) / d;
    // A negative solution means the check already holds with margin, so it counts as no tension
    // and the outcome keeps its initial value.
    if (t < 0.00001) t = 0;
    t = rnd(t, 0.01, 2);
    if (t > kTiny) {
        r.outcome = AnchorTensionOutcome::Tension;
        r.tension = findRequiredAnchorTension(in, t);
    }
    return r;
}

void clearAnchorResults() { anchorDesign = AnchorDesignResult{}; }

int anchorNeededFlag() { return anchorDesign.anchorNeeded; }
double anchorBodyLength() { return anchorDesign.anchorBodyLength; }

// Each demand must be known before the per-action maximum is rounded, and the product must be
// chosen before the lengths, which use its dimensions. Both normal exits return 0, with or without
// an anchor; anchorNeeded tells them apart.
int designAnchors(int source) {
    clearAnchorResults();
    AnchorDesignResult& res = anchorDesign;
    const ConditionData& c = condition;
    const int n = usedCheckPoints();
    // Sized for every case, so inactive cases and skipped check points stay at zero.
    res.slidingTension.assign(kCaseCount, std::vector<double>(static_cast<std::size_t>(n), 0.0));
    res.overturningTension = res.slidingTension;
    res.upliftTension.assign(kCaseCount, 0.0);
    const double alpha = c.anchorAngle * kPi / 180.0;
    std::vector<Unhelped> unhelped;

    // Tension mode 0 applies the anchor at every check point; otherwise only the flagged ones take
    // it.
    auto takesAnchor = [&](int j) { return c.tensionMode == 0 || c.tensionCheckPoints[j] != 0; };
    auto rotation = [&](int j, int d) {
        const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(j)];
        // The rotation point changes with direction: direction 1 turns about the negative-pressure
        // point.
        return d == 0 ? std::pair{cp.checkX, cp.checkLevel} : std::pair{cp.negativePressureX, cp.negativePressureLevel};
    };
    auto levers = [&](int j, int d) {
        const auto [xr, yr] = rotation(j, d);
        // The horizontal arm is measured towards the anchor from either side, so it is positive
        // while the head lies between the two rotation points. With the head at x = 1, points at x
        // = 5 and x = 0 give arms of 4 and 1.
        return std::pair{d == 0 ? xr - c.anchorX : c.anchorX - xr, c.anchorY - yr};
    };

    for (int i = 0; i < kCaseCount; ++i) {
        if (!caseActive(i)) continue;
        // Cases repeat in blocks of six: pairs select the action, and odd or even selects the
        // direction. Case 9 gives 9 % 6 = 3, so action 1 (earthquake) and direction 1.
        const int a = (i % 6) / 2, d = i % 2;
        const StabilityForces& rec = stabilityCase(i);
        for (int j = 0; j < n; ++j) {
            if (!takesAnchor(j)) continue;
            const auto ji = static_cast<std::size_t>(j);
            const CheckPointForces& f = rec.checkPoints[ji];
            AnchorCheckInput in;
            in.direction = d;
            in.horizontalMode = c.anchorHorizontalForceMode;
            in.momentMode = c.anchorMomentMode;
            in.source = source;
            in.alphaRad = alpha;
            // Demand is worked out from value column 0 only, although the resulting anchor forces
            // are later written to all columns.
            in.v = f.sumV[0];
            in.h = f.sumH[0];
            in.mv = f.sumVMoment[0];
            in.mh = f.sumHMoment[0];
            in.r = f.passiveResistance[0];
            in.mr = f.passiveResistanceMoment[0];
            std::tie(in.leverA, in.leverL) = levers(j, d);
            // Overturning factors are held back because the same input is used for sliding first.
            // Outside source 2 the resistance and load factors stay at 1 for overturning.
            double requiredO = 1, grO = 1, gsO = 1;
            if (source == 2) {
                const H30StabilityResult& h = rec.h30[ji];
                in.friction = h.friction;
                in.resistFactor = h.resistFactorS;
                in.actFactor = h.loadFactorS;
                in.required = h.adjustFactorS;
                requiredO = h.adjustFactorO;
                grO = h.resistFactorO;
                gsO = h.loadFactorO;
            } else {
                const SafetyFactorResult& s = rec.safety[ji];
                in.friction = s.frictionDesign[0];
                in.required = s.requiredSliding[0];
                requiredO = s.requiredOverturning[0];
            }
            in.check = 0;
            const AnchorTension ts = requiredAnchorTension(in);
            // Only the check and its factors change; forces, moments and arms are shared by both
            // checks.
            in.check = 1;
            in.required = requiredO;
            in.resistFactor = grO;
            in.actFactor = gsO;
            const AnchorTension to = requiredAnchorTension(in);
            if (ts.outcome == AnchorTensionOutcome::CannotHelp) unhelped.push_back({i, j, 0});
            if (to.outcome == AnchorTensionOutcome::CannotHelp) unhelped.push_back({i, j, 1});
            res.slidingTension[static_cast<std::size_t>(i)][ji] = ts.tension;
            res.overturningTension[static_cast<std::size_t>(i)][ji] = to.tension;
            // Both directions and all check points of an action share one tension, so the worst of
            // them governs.
            res.tension[static_cast<std::size_t>(a)] = std::max({res.tension[static_cast<std::size_t>(a)], ts.tension, to.tension});
        }
    }

    if (c.upliftConsidered == 1 && n > 0) {
        const int j = n - 1;
        for (int i = 0; i < kCaseCount; ++i) {
            if (!caseActive(i)) continue;
            const int a = (i % 6) / 2, d = i % 2;
            const CheckPointForces& f = stabilityCase(i).checkPoints[static_cast<std::size_t>(j)];
            const auto [leverA, leverL] = levers(j, d);
            const double tanAlpha = std::tan(alpha);
            if (std::fabs(tanAlpha) < kTiny) zeroQuantity("アンカー傾角 α の tan α");
            // Distance from the rotation point to where the anchor line, falling at the anchor
            // angle, meets that point's level. With arms 1 and 5 at 45 degrees, direction 1 gives
            // 1 + 5 = 6.
            double b = d == 0 ? leverA - leverL / tanAlpha : leverA + leverL / tanAlpha;
            b = rnd(b + c.anchorLengthAddition, 0.01, 2);
            // Solves for the tension that puts the resultant b/3 from the rotation point: (Mv - Mh
            // + T x arm) / (V + T sin) = b/3. With b 6.5, V 300, Mv 600 and Mh 300 the numerator
            // is 1950 - 1800 + 900 = 1050; a value of zero or less needs no anchor.
            const double num = b * f.sumV[0] - 3 * f.sumVMoment[0] + 3 * f.sumHMoment[0];
            const double den = d == 0 ? 3 * (leverA * std::sin(alpha) - leverL * std::cos(alpha) - b * std::sin(alpha) / 3)
                                      : 3 * (leverA * std::sin(alpha) + leverL * std::cos(alpha) - b * std::sin(alpha) / 3);
            double tu = 0;
            if (den < kTiny) {
                // The anchor cannot move the resultant far enough here, so the case is reported
                // only if it fails without tension.
                if (num > 0) unhelped.push_back({i, -1, 2});
            } else {
                tu = rnd(num / den, 0.01, 2);
                if (tu < 0.00001) tu = 0;
            }
            res.upliftTension[static_cast<std::size_t>(i)] = tu;
            res.tension[static_cast<std::size_t>(a)] = std::max(res.tension[static_cast<std::size_t>(a)], tu);
        }
    }

    // The message does not end the design; the steps below go on with the tensions that were
    // found.
    if (!unhelped.empty()) {
        static const char* const kChecks[3] = {"滑動", "転倒", "浮き上り"};
        std::string text = "アンカー張力を増しても安全率を満足できないケースがあります。\n";
        for (const Unhelped& u : unhelped) {
            text += "   " + caseName(u.caseIndex);
            if (u.checkPoint >= 0) text += " " + checkPointName(u.checkPoint);
            text += std::string(" ") + kChecks[u.check] + "\n";
        }
        text += "\nアンカー諸元、壁体構成等を見直して下さい。";
        showBox(kCaption, text, platform::Icon::Error);
    }

    for (int a = 0; a < kActionCount; ++a) {
        auto& t = res.tension[static_cast<std::size_t>(a)];
        t = rnd(t, 1, 2);
        // An entered design tension replaces the computed one, whether larger or smaller, and is
        // not rounded.
        if (c.designTension[a] > kTiny) t = c.designTension[a];
        if (t > kTiny) res.anchorNeeded = 1;
    }
    for (int a = 0; a < kActionCount; ++a) {
        const auto ai = static_cast<std::size_t>(a);
        res.tensionV[ai] = rnd(res.tension[ai] * std::sin(alpha), 0.001, 0);
        res.tensionH[ai] = rnd(res.tension[ai] * std::cos(alpha), 0.001, 0);
        // Tension is per metre of wall, so the spacing turns it into load per anchor: 43 at 2.5 m
        // spacing gives 107.5 kN.
        res.perAnchor[ai] = rnd(c.anchorSpacing * res.tension[ai], 0.001, 2);
    }
    res.tensionInUse = res.anchorNeeded;
    // Leaves before the stability records are touched, so no anchor forces are written in this
    // case.
    if (res.anchorNeeded == 0) {
        // Only a wall that passes every check on its own is said to do so.
        if (unhelped.empty())
            showBox(kCaption, "壁体自重で安全率を満足するため、アンカー張力を考慮した検討をキャンセルします。");
        return 0;
    }

    // The first product that carries the tension per anchor of every action.
    const auto& products = anchorProducts.products;
    // Takes the smaller of the stated count and the real list size, so the index stays inside the
    // list.
    const int count = std::min(anchorProducts.anchorProductCount, static_cast<int>(products.size()));
    // Stops at the first match, so the order of the product table decides which one is chosen.
    for (int p = 0; p < count && res.product < 0; ++p) {
        bool ok = true;
        for (int a = 0; a < kActionCount; ++a) {
            const double need = res.perAnchor[static_cast<std::size_t>(a)];
            const double tas = products[static_cast<std::size_t>(p)].allowableLoads[a];
            if (!(std::fabs(need - tas) < kTiny || need < tas)) ok = false;
        }
        if (ok) res.product = p;
    }
    if (res.product < 0) {
        std::string text = "必要張力を満足するアンカーが見つかりませんでした。";
        const OutputScope box(kCaption, OutputScope::Kind::Message);
        for (int a = 0; a < kActionCount; ++a) {
            const double need = res.perAnchor[static_cast<std::size_t>(a)];
            const QuantityScope quantity(std::string("1本あたりの必要張力 ") + kActionNames[a]);
            text += need >= kTiny ? cformat("\n   %s %8.3f(kN)", {kActionNames[a], need})
                                  : cformat("\n   %s    ----- (kN)", {kActionNames[a]});
        }
        text += "\n\nアンカー諸元、壁体構成等を見直して下さい。";
        showBox(kCaption, text);
        // The product index is still negative here and the next statement uses it, so control must
        // not pass this point.
        endWithStatus(-1);
    }
    const AnchorProduct& chosen = products[static_cast<std::size_t>(res.product)];
    std::string text = cformat("選択されたアンカー[%s]\n", {chosen.productName});
    for (int a = 0; a < kActionCount; ++a) {
        const OutputScope box("アンカー種別", OutputScope::Kind::Message);
        const double need = res.perAnchor[static_cast<std::size_t>(a)];
        if (need < kTiny) {
            text += cformat("\n   %s    ----- (kN)", {kActionNames[a]});
            continue;
        }
        {
            const QuantityScope quantity(std::string("1本あたりの必要張力 ") + kActionNames[a]);
            text += cformat("\n   %s %8.3f(kN)", {kActionNames[a], need});
        }
        const QuantityScope quantity(std::string("許容荷重 Tas ") + kActionNames[a]);
        text += cformat(a < 2 ? "      Tas=%6.1f(kN)    " : "      Tas=%6.1f(kN)", {chosen.allowableLoads[a]});
    }
    showBox("アンカー種別", text);

    // The anchor forces of every case and check point that takes the anchor, in every
    // value column (the 2007 ratios read the sliding and overturning columns).
    for (int i = 0; i < kCaseCount; ++i) {
        if (!caseActive(i)) continue;
        const int a = (i % 6) / 2, d = i % 2;
        const auto ai = static_cast<std::size_t>(a);
        StabilityForces& rec = stabilityCase(i);
        for (int j = 0; j < n; ++j) {
            if (!takesAnchor(j)) continue;
            const auto [leverA, leverL] = levers(j, d);
            CheckPointForces& f = rec.checkPoints[static_cast<std::size_t>(j)];
            // Moments are stored without a direction sign; as in anchorCheckPasses, whoever uses
            // them must apply the direction.
            const double mtv = rnd(leverA * res.tensionV[ai], 0.001, 0);
            const double mth = rnd(leverL * res.tensionH[ai], 0.001, 0);
            for (int k = 0; k < kValueColumns; ++k) {
                const auto ki = static_cast<std::size_t>(k);
                // An action without tension gets the flag off and zero forces, which overwrites
                // values from an earlier run.
                f.anchorOn[ki] = res.tension[ai] > kTiny ? 1 : 0;
                f.anchorV[ki] = res.tensionV[ai];
                f.anchorH[ki] = res.tensionH[ai];
                f.anchorVMoment[ki] = mtv;
                f.anchorHMoment[ki] = mth;
            }
        }
    }

    // Lengths.
    res.drillDiameter = c.drillDiameter > kTiny ? c.drillDiameter : chosen.catalogueDrillDiameter;
    // Starts below any real length, so the first action always replaces it.
    double longest = -99;
    for (int a = 0; a < kActionCount; ++a) {
        const auto ai = static_cast<std::size_t>(a);
        double lb = 0, ls = 0;
        if (c.bondStress[a] >= kTiny) {
            if (chosen.bondDimension < kTiny) zeroQuantity("テンドンの径(周長)");
            // For anchor kind 0 the bond dimension is a diameter and needs pi; for other kinds it
            // is already a perimeter. The factor 1000 turns kN into N, giving mm: 107.5 kN on a
            // diameter of 30 at 1.5 N/mm2 needs about 760 mm.
            lb = c.anchorKind == 0 ? res.perAnchor[ai] * 1000 / (kPi * chosen.bondDimension * c.bondStress[a])
                                   : res.perAnchor[ai] * 1000 / (chosen.bondDimension * c.bondStress[a]);
        }
        if (c.frictionResistance >= kTiny) {
            if (res.drillDiameter < kTiny) zeroQuantity("削孔径 dA");
            // The safety factor of the action enters only here, in the ground friction length, and
            // not in the tendon bond length.
            ls = res.perAnchor[ai] * 1000 * c.anchorSafetyFactors[a] / (kPi * res.drillDiameter * c.frictionResistance);
        }
        res.bondLength[ai] = rnd(lb, 0.1, 0);
        res.bodyLength[ai] = rnd(ls, 0.1, 0);
        longest = std::max({longest, res.bondLength[ai], res.bodyLength[ai]});
    }
    if (c.lengthRoundingUnit < kTiny) zeroQuantity("アンカー体長丸め単位");
    // Lengths are in mm and the rounding unit in m, so the unit is scaled up and the result
    // brought back to m.
    res.longest = rnd(longest, c.lengthRoundingUnit * 1000, 2) / 1000;
    // The minimum is applied after rounding, so a governing minimum is used exactly as entered.
    res.anchorBodyLength = res.longest > c.minimumAnchorLength ? res.longest : c.minimumAnchorLength;
    return 0;
}

}  // namespace engine
