// The bearing capacity of every ground section for one load case: reads the section, the
// case's bottom reaction and the factors of the method, calls the formulas of bearing.h and
// stores their values in the case's bearing record.
#include <algorithm>
#include <cmath>

#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "engine/stability/bearing.h"
#include "engine/stability/bottom_reaction.h"

namespace engine {

namespace {

// Both helpers round to 0.001 and differ in the rule passed as the last argument. Cohesions and
// the two parts of the improved ground's capacity go through rnd, computed allowable capacities
// through rndDown.
double rnd(double v) { return roundToUnit(v, 0.001, 0); }
double rndDown(double v) { return roundToUnit(v, 0.001, 1); }

// Callers carry on without a return or an else after this call, so it must not come back;
// fatalError ends the run by throwing EngineExit.
[[noreturn]] void clayOutOfRange() {
    fatalError("実用式の範囲外のため処理を中止します", "粘性土許容支持力", platform::Icon::Error);
}

[[noreturn]] void zeroQuantity(const char* what, int caseIdx) {
    fatalError(std::string(what) + "が 0 です(" + caseName(caseIdx) + ")。\nデータを確認して下さい。処理を中止します。",
               "error", platform::Icon::Error);
}

// Filled by position in checkBearingCapacity, so the field order must match the initializer there.
// A name ending in Sub is the unit weight used below the water level, its partner the one used
// above it.
struct SectionInputs {
    const GroundSection& g;
    double ga, gaSub, gb, gbSub, gc, gcSub;
    // ds1 and dn1 are measured downwards, from the base and from the top of the first layer; ds2
    // and dn2 are the heights of the overburden columns standing on the bearing levels.
    double ds1, ds2, dn1, dn2;
    double waterLevel;
    int action;
};

// The divisor or multiplier of a layer kind (0 sandy, 1 clayey) under the method.
double bearingFactor(int soil, int action) {
    // The index order differs between the tables: h30BearingAdjustment takes the action first, the
    // other two take it second. The value from method 1 is multiplied into the capacity, as in 0.9
    // × 974.8, while methods 0 and 2 divide by theirs in the sand formula.
    switch (condition.calculationMethod) {
    case 1: return condition.bishopFactors[soil == 0 ? 5 : 6][action];
    case 2: return condition.h30BearingAdjustment[action][soil];
    default: return condition.safetyFactors[soil == 0 ? 2 : 3][action];
    }
}

void requireFactor(double f, int caseIdx) {
    // A magnitude below 0.0001 counts as zero, which stops the run before a formula can divide by
    // it.
    if (std::fabs(f) < 0.0001) zeroQuantity("支持力の安全率(係数)", caseIdx);
}

// The section's N-value table with its sums and adopted φ, as the page shows them.
void keepNValueTable(const GroundSection& g, NValueTableShown& t) {
    t.rowCount = std::clamp(g.layerCount, 0, kGroundLayers);
    // At least one row is kept. With layerCount 0 the loop still copies layers[0], while rowCount
    // stays 0.
    t.rows.assign(static_cast<std::size_t>(std::max(t.rowCount, 1)), {});
    for (std::size_t i = 0; i < t.rows.size(); ++i)
        std::copy(g.layers[i].values, g.layers[i].values + 6, t.rows[i].begin());
    t.formBase = g.averagingMode;
    // The carried lines: common unit weight, sum of N, mean N; sum of φ, mean φ, adopted φ.
    t.nValueTotal = g.averagingValues[1];
    t.phiTotal = g.averagingValues[3];
    t.adoptedPhi = g.averagingValues[5];
}

// Load of a sandy or fishing-port clayey layer: the finite layer's rectangle or the layer.
double layerLoadWidth(const GroundSectionBearing& s, const SpreadReaction& layer) {
    // The two equivalent widths lie on either side of one load, so their sum is the full loaded
    // width. s.finite must be filled beforehand; the layer argument is not read in this case.
    if (s.upperLayerFinite == 1) return s.finite.equivalentWidth1 + s.finite.equivalentWidth2;
    return layer.spreadWidth;
}

void sandLayer(const SectionInputs& in, GroundSectionBearing& s, int caseIdx) {
    const GroundSection& g = in.g;
    s.resistanceFactor = bearingFactor(0, in.action);
    requireFactor(s.resistanceFactor, caseIdx);
    // This φ is recorded and not used further here: the computed factors below take
    // g.frictionAngle instead.
    s.phiFromN = phiFromN(g.phiFormula, g.meanN, g.frictionAngle);
    keepNValueTable(g, s.nValueTable);
    // Computed factors are rounded to two decimals before use, so φ 30° enters the formula as Nq
    // 18.40 and Nγ 15.67. Entered factors are taken as they stand.
    if (g.bearingFactorMode == 1) {
        const BearingFactors f = sandBearingFactors(g.frictionAngle);
        s.nGamma = roundToUnit(f.nGamma, 0.01, 0);
        s.nQ = roundToUnit(f.nQ, 0.01, 0);
    } else {
        s.nGamma = g.bearingNgamma;
        s.nQ = g.bearingNq;
    }
    const double y = s.baseLevel;
    WaterSplit col1;
    // With verdict 1 or 2 the column multiplied by Nq is cut to the smaller of ds1 and ds2. For a
    // base at -10 and ds1 3, ds2 1 gives -13 to -12, and ds2 4 gives -13 to -10. Verdicts 0 and 3
    // keep the full height ds1.
    if (s.limitShoulderVerdict == 1 || s.limitShoulderVerdict == 2) {
        const double hi = in.ds1 >= in.ds2 ? y - in.ds1 + in.ds2 : y;
        // Mode 1 takes the gc pair when its submerged weight is the lower one; the weight above
        // water then follows the same choice, without a comparison of its own.
        const bool smaller = g.finiteLayerGammaMode == 1 && in.gcSub < in.gaSub;
        col1 = splitAtWater(y - in.ds1, hi, in.waterLevel, smaller ? in.gc : in.ga, smaller ? in.gcSub : in.gaSub);
    } else {
        col1 = splitAtWater(y - in.ds1, y, in.waterLevel, in.ga, in.gaSub);
    }
    // This column is added without Nq and outside the factor. It is ds2 high and uses the gc
    // weights, so with ds2 0 it adds nothing.
    const WaterSplit col2 = splitAtWater(y - in.ds1, y - in.ds1 + in.ds2, in.waterLevel, in.gc, in.gcSub);
    SandBearingTerms t;
    t.method = condition.calculationMethod;
    t.factor = s.resistanceFactor;
    t.shapeFactor = g.shapeFactor;
    // The submerged weight is used whatever the water level is.
    t.unitWeight = in.gbSub;
    t.loadWidth = layerLoadWidth(s, s.layer1);
    t.nGamma = s.nGamma;
    t.nQ = s.nQ;
    // The flag decides how Nq enters: computed factors are applied as Nq − 1, entered ones whole,
    // so 18.40 counts as 17.40 or as 18.40.
    t.factorsComputed = g.bearingFactorMode == 1 ? 1 : 0;
    t.overburdenNq = col1.weight();
    t.overburden = col2.weight();
    s.allowableBearing = rndDown(sandBearing(t));
    s.sand.factor = t.factor;
    s.sand.unitWeight = t.unitWeight;
    s.sand.loadWidth = t.loadWidth;
    s.sand.withNq = col1;
    s.sand.plain = col2;
    s.sand.bearing = s.allowableBearing;
}

void clayLayer(const SectionInputs& in, GroundSectionBearing& s, const SpreadReaction& layer, int caseIdx) {
    const GroundSection& g = in.g;
    s.resistanceFactor = bearingFactor(1, in.action);
    requireFactor(s.resistanceFactor, caseIdx);
    const double y = s.baseLevel;
    // Under kind 2 the clay lies below the sand, so both depths are subtracted. For kind 3 the
    // caller has copied dn1 into ds1, and y - dn1 is therefore also the top of the first layer.
    const double zc = g.groundKind == 2 ? y - in.ds1 - in.dn1 : y - in.dn1;
    // Cohesion grows with depth below the reference level: reference -10, top -13, increase 2 and
    // cohesion 30 give 3 · 2 + 30 = 36.
    s.topCohesion = rnd((g.cohesionReferenceLevel - zc) * g.cohesionIncrease + g.cohesion);
    const WaterSplit col = splitAtWater(zc, zc + in.dn2, in.waterLevel, in.gc, in.gcSub);
    ClayBearingTerms t;
    t.fishingPort = condition.designStandard == 1 ? 0 : 1;
    t.method = condition.calculationMethod;
    t.factor = s.resistanceFactor;
    t.cohesionIncrease = g.cohesionIncrease;
    t.topCohesion = s.topCohesion;
    // The finite rectangle can count here only under the fishing-port rules, since the caller
    // judges the shoulder under design standard 2 alone.
    t.loadWidth = t.fishingPort ? layerLoadWidth(s, layer) : layer.spreadWidth;
    t.overburden = col.weight();
    // With an increasing cohesion the fishing-port formula is chosen by c0/k/B, so a zero width
    // must stop the run first. An increase below 0.00001 is treated as none and needs no such
    // ratio.
    if (t.fishingPort && g.cohesionIncrease >= 0.00001 && std::fabs(t.loadWidth) < 0.0001)
        zeroQuantity("載荷幅", caseIdx);
    const ClayBearingValue v = clayBearing(t);
    // Must come before the values of v are stored. Under the port formula k 2, width 13.464 and c0
    // 1 give kB/c0 of about 26.9, above the limit of 4, and the run stops.
    if (!v.inRange) clayOutOfRange();
    s.clayFormulaKind = v.formulaKind;
    s.allowableBearing = rndDown(v.bearing);
    s.clay.factor = t.factor;
    s.clay.cohesionIncrease = t.cohesionIncrease;
    s.clay.loadWidth = t.loadWidth;
    s.clay.coefficientA = v.coefficientA;
    s.clay.coefficientB = v.coefficientB;
    s.clay.column = col;
}

// Adds three parts: the sand piles' share, the share of the clay between them, and the overburden.
// Kind 4 has this ground below a sand layer, kind 5 directly below the first depth ds1. Both
// safety factors are divisors here, whatever the calculation method.
void improvedLayer(const SectionInputs& in, GroundSectionBearing& s, const SpreadReaction& layer, int caseIdx) {
    const GroundSection& g = in.g;
    const double* scp = g.scpValues;   // αs, φs, γs, Nγs, Nqs, k, c, reference level
    const double fs = condition.safetyFactors[4][in.action];
    const double fc = condition.safetyFactors[5][in.action];
    if (std::fabs(fs) < 0.0001 || std::fabs(fc) < 0.0001) zeroQuantity("ＳＣＰ地盤の安全率", caseIdx);
    const double y = s.baseLevel, wl = in.waterLevel;
    const double t1 = y - in.ds1, t2 = t1 - in.dn1;
    const bool onSand = g.groundKind == 4;
    // h[0] and h[1] are the parts of ds1 above and below water, h[2] and h[3] those of dn1, paired
    // with w. With y 1, ds1 3, dn1 2 and water at 0, h is 1, 2, 0, 2 and layout is 2; weights of
    // 18 above and 10 below give a column of 58.
    double h[4] = {}, w[4] = {in.ga, in.gaSub, in.gb, in.gbSub};
    int layout = 0;   // which pairs are in use (the page's overburden line)
    if (onSand) {
        if (wl > y) { h[1] = in.ds1; h[3] = in.dn1; layout = 1; }
        else if (wl > t1) { h[0] = y - wl; h[1] = in.ds1 - (y - wl); h[3] = in.dn1; layout = 2; }
        else if (wl > t2) { h[0] = in.ds1; h[2] = t1 - wl; h[3] = in.dn1 - (t1 - wl); layout = 3; }
        else { h[0] = in.ds1; h[2] = in.dn1; layout = 4; }
    } else {
        if (wl > y) { h[1] = in.ds1; layout = 5; }
        else if (wl > t1) { h[0] = y - wl; h[1] = in.ds1 - (y - wl); layout = 6; }
        else { h[0] = in.ds1; layout = 7; }
    }
    double column = 0;
    for (int i = 0; i < 4; ++i) column += h[i] * w[i];
    const double b = layer.spreadWidth;
    // The piles carry the share αs. With αs 0.5, fs 2, γs 10, b 8, Nγs 15, Nqs 20 and a column of
    // 20 the result is 0.25 · (600 + 400) = 250.
    s.pileBearing = rnd(scp[0] / fs * (0.5 * scp[2] * b * scp[3] + column * scp[4]));
    const double zc = onSand ? t2 : t1;
    s.topCohesion = rnd(scp[6] + scp[5] * (scp[7] - zc));
    if (condition.designStandard != 1 && scp[5] >= 0.00001 && std::fabs(b) < 0.0001) zeroQuantity("載荷幅", caseIdx);
    // The clay gets the remaining share 1 − αs: for the port rule with k 2, c0 20, b 10, αs 0.7
    // and fc 1.3 this is 123.16 · 0.3 / 1.3, about 28.42.
    const ClayBearingValue v = pileClayBearing(condition.designStandard == 1 ? 0 : 1, scp[5], s.topCohesion, b,
                                               scp[0], fc);
    if (!v.inRange) clayOutOfRange();
    s.clayFormulaKind = v.formulaKind;
    s.clayBearing = rnd(v.bearing);
    // This overburden is added undivided and is separate from the column above, which acts through
    // Nqs. Below sand it is dn2 high with the gc weights, otherwise ds2 high with the ga weights.
    const WaterSplit ob = onSand ? splitAtWater(t2, t2 + in.dn2, wl, in.gc, in.gcSub)
                                 : splitAtWater(t1, t1 + in.ds2, wl, in.ga, in.gaSub);
    s.improvedOverburden = ob.weight();
    s.allowableBearing = rndDown(s.pileBearing + s.clayBearing + s.improvedOverburden);
    ImprovedShown& sh = s.improved;
    sh.sandFactor = fs;
    sh.clayFactor = fc;
    sh.replacementRatio = scp[0];
    sh.pileFrictionAngle = scp[1];
    sh.pileUnitWeight = scp[2];
    sh.nGamma = scp[3];
    sh.nQ = scp[4];
    sh.loadWidth = b;
    for (int i = 0; i < 4; ++i) {
        sh.height[i] = h[i];
        sh.unitWeight[i] = w[i];
    }
    sh.cohesionIncrease = scp[5];
    sh.coefficientA = v.coefficientA;
    sh.coefficientB = v.coefficientB;
    sh.column = ob;
    sh.layout = layout;
}

// Layer-2 reaction from the wall base through both layers.
bool secondLayerFromBase(const SectionInputs& in, const BottomReaction& r, double y, SpreadReaction& out,
                         OverburdenTerms& terms) {
    const double wl = in.waterLevel, t1 = y - in.ds1, t2 = t1 - in.dn1;
    // The count doubles as the write index of term, so leftovers from an earlier call would shift
    // the new entries.
    terms = OverburdenTerms{};
    auto term = [&](double gamma, double h) {
        terms.unitWeight[terms.count] = gamma;
        terms.height[terms.count] = h;
        ++terms.count;
    };
    // Neighbouring parts of equal weight are merged into one term, which shortens the shown sum
    // without changing it. With y 1, ds1 3, dn1 2, water 0, ga 18 and both submerged weights 10,
    // the terms are 18 · 1 and 10 · 4, together 58.
    if (wl >= y) {
        if (std::fabs(in.gaSub - in.gbSub) < 0.0001) term(in.gaSub, in.ds1 + in.dn1);
        else { term(in.gaSub, in.ds1); term(in.gbSub, in.dn1); }
    } else if (wl > t1) {
        if (std::fabs(in.gaSub - in.gbSub) < 0.0001) { term(in.ga, y - wl); term(in.gaSub, wl - t2); }
        else { term(in.ga, y - wl); term(in.gaSub, wl - t1); term(in.gbSub, in.dn1); }
    } else if (wl > t2) {
        if (std::fabs(in.ga - in.gb) < 0.0001) { term(in.ga, y - wl); term(in.gbSub, wl - t2); }
        else { term(in.ga, in.ds1); term(in.gb, t1 - wl); term(in.gbSub, wl - t2); }
    } else {
        if (std::fabs(in.ga - in.gb) < 0.0001) term(in.ga, in.ds1 + in.dn1);
        else { term(in.ga, in.ds1); term(in.gb, in.dn1); }
    }
    double ob = 0;
    for (int i = 0; i < terms.count; ++i) ob += terms.height[i] * terms.unitWeight[i];
    // The load spreads once over the combined depth, starting from the base pressures, so the
    // weight of both layers has to be in ob.
    return spreadLoad(r.reactionWidth, r.edgePressure1, r.edgePressure2, in.ds1 + in.dn1, r.frontSpreadAngle,
                      r.backSpreadAngle, ob, out);
}

}  // namespace

// Turns a split column into the terms shown on the page, leaving out the part that does not exist:
// case 0 lies wholly under water, case 2 wholly above it, and case 1 gives two terms, as 18 · 1 +
// 10 · 2 for a column from -2 to 1 with water at 0.
OverburdenTerms overburdenTerms(const WaterSplit& w) {
    OverburdenTerms t;
    if (w.waterCase != 0) {
        t.unitWeight[t.count] = w.unitWeightAbove;
        t.height[t.count] = w.heightAbove;
        ++t.count;
    }
    if (w.waterCase != 2) {
        t.unitWeight[t.count] = w.unitWeightBelow;
        t.height[t.count] = w.heightBelow;
        ++t.count;
    }
    return t;
}

// For each section the base pressures are first spread down to the bearing level, then the layer's
// formula turns that width into a capacity. Kinds are 1 sand, 2 sand over clay, 3 clay, 4 sand
// over improved ground, 5 improved ground, 6 rock. The reaction in result must be ready before the
// call.
void checkBearingCapacity(int caseIdx, int j, BearingResult& result) {
    // The index packs tide, action and direction: case 9 is tide 1, action 1, direction 1.
    const int tide = caseIdx / 6, action = (caseIdx % 6) / 2, d = caseIdx % 2;
    const BottomReaction& r = result.reaction;
    const int count = std::clamp(groundSectionCount, 0, kGroundSections);
    // Fresh records matter because the branches below rely on the verdict and the finite-layer
    // flag starting at 0.
    result.sections.assign(static_cast<std::size_t>(count), GroundSectionBearing{});
    const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(j)];
    for (int si = 0; si < count; ++si) {
        GroundSection& g = groundSections[static_cast<std::size_t>(si)];
        GroundSectionBearing& s = result.sections[static_cast<std::size_t>(si)];
        const int kind = g.groundKind;
        s.kind = kind;
        // An unknown kind keeps its place in the list with nothing but the kind set.
        if (kind < 1 || kind > 6) continue;
        // This writes to the shared ground section, not to a copy. Repeating it for another case
        // changes nothing, as slots 2 and 3 stay untouched, but it must precede the building of
        // in, which copies the depths.
        if (kind == 3) {
            g.embedmentDepths[0] = g.embedmentDepths[2];
            g.embedmentDepths[1] = g.embedmentDepths[3];
        }
        const double* u = g.foundationUnitWeights;
        const double* e = g.embedmentDepths;
        const SectionInputs in{g, u[0], u[1], u[2], u[3], u[4], u[5], e[0], e[1], e[2], e[3],
                               condition.tideLevels[tide], action};
        s.ds1 = in.ds1;
        s.ds2 = in.ds2;
        s.depthDifference = in.ds1 - in.ds2;
        const double y = d == 0 ? cp.checkLevel : cp.negativePressureLevel;
        s.baseLevel = y;
        s.layer1TopLevel = y - in.ds1;
        s.layer2TopLevel = (kind == 2 || kind == 4) ? s.layer1TopLevel - in.dn1 : s.layer1TopLevel;

        auto layer1 = [&]() {
            const WaterSplit ob = splitAtWater(y - in.ds1, y, in.waterLevel, in.ga, in.gaSub);
            s.overburden1 = ob.weight();
            s.spread1 = SpreadShown{r.reactionWidth, r.edgePressure1, r.edgePressure2, in.ds1, overburdenTerms(ob)};
            if (!spreadLoad(r.reactionWidth, r.edgePressure1, r.edgePressure2, in.ds1, r.frontSpreadAngle,
                            r.backSpreadAngle, s.overburden1, s.layer1))
                zeroQuantity("分散幅", caseIdx);
        };

        if (kind == 1 || kind == 3) {
            // Without this judgement the verdict stays 0, giving the ordinary spread and the full
            // column in sandLayer.
            const bool judged = condition.designStandard == 2 && g.bearingMethod != 0;
            if (judged) {
                const double halfWidth = r.loadHalfWidth;
                const double b = r.baseWidth;
                if (b < 0.0001) zeroQuantity("底面幅", caseIdx);
                // The limit shoulder takes φ in radians, whereas sandBearingFactors takes the same
                // angle in degrees.
                s.shoulder = kind == 1 ? limitShoulderSand(g.frictionAngle * 3.14159265358979323846 / 180.0,
                                                           r.frontSpreadTilt, r.backSpreadTilt, halfWidth, b, in.ds1,
                                                           r.rawDistributionKind)
                                       : limitShoulderClay(r.frontSpreadTilt, r.backSpreadTilt, halfWidth, b, in.ds1,
                                                           r.rawDistributionKind);
                const double* m = g.moundShoulders;   // l1, s1, l2, s2, tl1, ts1, tl2, ts2
                s.available = d == 1 ? availableShoulderWidth(m[0], m[1], m[4], m[5], in.ds1, in.ds2)
                                     : availableShoulderWidth(m[2], m[3], m[6], m[7], in.ds1, in.ds2);
                // A limit width of 10 against 8 available gives verdict 1 for ds1 3, ds2 0 and
                // verdict 2 for ds1 2, ds2 3; 8 against 8 gives 3. Only verdict 1 switches to the
                // finite layer.
                s.limitShoulderVerdict = limitShoulderVerdict(s.shoulder.limitWidth, s.available.availableWidth,
                                                              in.ds1, in.ds2);
                s.upperLayerFinite = s.limitShoulderVerdict == 1 ? 1 : 0;
            }
            // layer1() is skipped in this branch, so s.layer1 stays unset and the layer formulas
            // must take their width from s.finite.
            if (s.upperLayerFinite == 1) {
                const double* m = g.moundShoulders;
                const WaterSplit ob = splitAtWater(y - in.ds1, y, in.waterLevel, in.ga, in.gaSub);
                s.finiteOverburden = ob;
                // Direction 1 puts shoulder 1 first and direction 0 shoulder 2. The stored order
                // must stay the same as the order passed to finiteLayerLoad.
                const bool outsideFirst = d == 1;
                s.finiteShoulders[0] = outsideFirst ? m[0] : m[2];
                s.finiteShoulders[1] = outsideFirst ? m[1] : m[3];
                s.finiteShoulders[2] = outsideFirst ? m[2] : m[0];
                s.finiteShoulders[3] = outsideFirst ? m[3] : m[1];
                if (!finiteLayerLoad(r.frontSpreadAngle, r.backSpreadAngle, r.loadHalfWidth, r.equivalentLoad,
                                     r.loadEccentricity, r.baseWidth, in.ds1, ob.weight(),
                                     outsideFirst ? m[0] : m[2], outsideFirst ? m[1] : m[3],
                                     outsideFirst ? m[2] : m[0], outsideFirst ? m[3] : m[1], s.finite))
                    zeroQuantity("有限層の等価荷重", caseIdx);
            } else {
                layer1();
            }
            if (kind == 1) sandLayer(in, s, caseIdx);
            else clayLayer(in, s, s.layer1, caseIdx);
        } else if (kind == 2 || kind == 4) {
            layer1();
            sandLayer(in, s, caseIdx);
            // Saved now because the second layer's calculation overwrites allowableBearing.
            s.upperAllowableBearing = s.allowableBearing;
            // Mode 0 spreads in two steps: the pressures of layer 1 already contain the weight
            // above it, so only the sand of height dn1 is added. Any other mode starts again from
            // the wall base.
            if (condition.secondLayerReactionMode == 0) {
                const WaterSplit ob = splitAtWater(s.layer2TopLevel, s.layer1TopLevel, in.waterLevel, in.gb, in.gbSub);
                s.overburden2 = ob.weight();
                s.spread2 = SpreadShown{s.layer1.spreadWidth, s.layer1.pressure1, s.layer1.pressure2, in.dn1,
                                        overburdenTerms(ob)};
                if (!spreadLoad(s.layer1.spreadWidth, s.layer1.pressure1, s.layer1.pressure2, in.dn1,
                                r.frontSpreadAngle, r.backSpreadAngle, s.overburden2, s.layer2))
                    zeroQuantity("分散幅", caseIdx);
            } else {
                // The empty overburden is filled by the call below through its reference argument.
                s.spread2 = SpreadShown{r.reactionWidth, r.edgePressure1, r.edgePressure2, in.ds1 + in.dn1, {}};
                if (!secondLayerFromBase(in, r, y, s.layer2, s.spread2.overburden)) zeroQuantity("分散幅", caseIdx);
            }
            if (kind == 2) clayLayer(in, s, s.layer2, caseIdx);
            else improvedLayer(in, s, s.layer2, caseIdx);
        } else if (kind == 5) {
            layer1();
            improvedLayer(in, s, s.layer1, caseIdx);
        } else {
            // The spread is still worked out for the record, although the rock's entered capacity
            // is taken unrounded and does not depend on it.
            layer1();
            s.allowableBearing = g.rockBearing[action];
        }
    }
}

}  // namespace engine
