// The back-fill step of the calculation chain: for every active case and check point the
// resistance of the provisional back fill by the check point's kind (or, under the 2018
// method, of the harbour-side reinforcement), the sliding check that adds it, and the
// table of trials of the trial-wedge kind. The formulas live in backfill_resistance.cpp and
// backfill_wedge.cpp; this file reads the run state and stores the records.
#include "engine/earth/backfill_step.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/checklist_format.h"
#include "engine/core/csv_file.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "engine/core/steps.h"
#include "engine/earth/backfill_resistance.h"
#include "engine/earth/backfill_wedge.h"
#include "engine/stability/backfill_records.h"
#include "engine/stability/stability_records.h"
#include "platform/textfile.h"

namespace engine {
namespace {

// Rounds to the nearest 0.001. The wave height goes through it before it is divided by the depth.
double rnd(double v) { return roundToUnit(v, 0.001, 0); }

// Cases and check points whose trial wedges gave no positive resistance in this call.
std::vector<std::string> noWedgeNames;

BackFillResult& resultAt(int caseIdx, int k) {
    return backFillCases[static_cast<std::size_t>(caseIdx)].points[static_cast<std::size_t>(k)];
}

const CheckPointRecord& pointRecord(int k) { return checkPoints[static_cast<std::size_t>(k)]; }

// Callers carry on after their checks as if the bad value could not occur, so this must not
// return. It relies on fatalError ending the run; the attribute makes a return undefined
// behaviour.
[[noreturn]] void stopOnBackFill(int caseIdx, int k, const std::string& what) {
    fatalError(caseName(caseIdx) + "  " + checkPointName(k) + "\n" + what +
               "\n裏込抵抗を計算できません。データを確認して下さい。");
}

// The inputs of the check point's back fill by field name.
struct FillInputs {
    // The order of these fields is the order of the stored values, because fillInputs fills them
    // by position. Moving one without the other swaps inputs with no compile error, as they are
    // all doubles.
    double fillCrest, fillBottomWidth, fillCrestWidth, unitWeight, submergedWeight, fillFriction,
        fillWallFriction;
};
FillInputs fillInputs(const CheckPointRecord& p) {
    const double* v = p.backFillValues;
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

// A finite number, for the results of formulas whose denominators the data can make vanish.
bool finite(double v) { return std::isfinite(v); }

}  // namespace

// Applies the upper limit and runs the sliding check of the current calculation method, writing
// inputs and outcome to r. The caller must have stored the resistance and result kind first, since
// both are read here. Each method fills its own set of fields: plain names for method 0, the
// factored sums and capacity for 1, and the h30 names for the rest. The fishing port kind does not
// come through here, because its own check does the limit and the sliding.
void checkSlidingWithBackFill(int checkPoint, int action, BackFillResult& r, const CheckPointForces& f) {
    const CheckPointRecord& p = pointRecord(checkPoint);
    const double mu = p.frictionCoefficient;
    const auto a = static_cast<std::size_t>(action);
    const int limitSwitch = condition.backFillResistanceLimit;
    if (condition.calculationMethod == 0) {
        r.sumVertical = f.sumV[kCharacteristic];
        r.sumHorizontal = f.sumH[kCharacteristic];
        const LimitedResistance l = limitResistance(r.resistance, r.sumHorizontal, limitSwitch);
        // From here r.resistance is the cut value and is what the check uses. A resistance of 300
        // against a horizontal force of 250 is stored as 250, with 300 kept in
        // resistanceBeforeLimit.
        if (l.applied == 1) {
            r.resistanceBeforeLimit = l.before;
            r.resistance = l.resistance;
            r.limitApplied = 1;
        }
        r.frictionCoefficient = mu;
        // Row 8 holds the required sliding factors and the column is the action. The fishing port
        // check reads the same row, and row 9 for overturning.
        r.requiredSlidingFactor = condition.safetyFactors[8][a];
        const FactorCheck c = slidingWithBackFill(mu, r.sumVertical, r.sumHorizontal, r.resistance,
                                                  r.requiredSlidingFactor);
        r.slidingSafetyFactor = c.factor;
        r.slidingVerdictBF = c.verdict;
    } else if (condition.calculationMethod == 1) {
        // Action 2 takes sums from the sliding column and the other actions take characteristic
        // sums. The limit below compares with the same sum that the check uses.
        const int column = action == 2 ? kSliding : kCharacteristic;
        r.sumVerticalFactored = f.sumV[static_cast<std::size_t>(column)];
        r.sumHorizontalFactored = f.sumH[static_cast<std::size_t>(column)];
        const LimitedResistance l = limitResistance(r.resistance, r.sumHorizontalFactored, limitSwitch);
        if (l.applied == 1) {
            r.resistanceBeforeLimit = l.before;
            r.resistance = l.resistance;
            r.limitApplied = 1;
        }
        r.frictionCoefficient = mu;
        // Only recorded: slidingWithBackFill2007 has its own constant 1.0 for this factor and for
        // the ratio limit, so a change here alone would make the record disagree with the
        // calculation.
        r.frictionFactorBF = 1.0;
        r.requiredRatio = 1.0;
        if (action == 2) {
            // The factors must come from the column that belongs to action 2, matching the sums
            // chosen above. Row 15 is the resistance side and row 14 the action side.
            const int m = factorColumn(kSliding, 2);
            r.resistanceFactor = condition.h19Factors[15][m];
            r.actionFactor = condition.h19Factors[14][m];
        } else {
            // The other actions do not use the factor table but one pair of values, whichever of
            // them is being checked.
            r.resistanceFactor = condition.backFillSlidingResistanceFactor;
            r.actionFactor = condition.backFillAnalysisFactor;
        }
        const PartialCheck2007 c =
            slidingWithBackFill2007(mu, condition.frictionDigits, r.sumVerticalFactored, r.sumHorizontalFactored,
                                    r.resistance, r.resistanceFactor, r.actionFactor);
        r.designFriction = c.designFriction;
        r.designResistance = c.designResistance;
        r.capacity = c.capacity;
        r.action = c.action;
        r.capacityRatio = c.ratio;
        r.capacityVerdict = c.verdict;
    } else {
        r.h30SumVertical = f.sumV[kCharacteristic];
        r.h30SumHorizontal = f.sumH[kCharacteristic];
        const LimitedResistance l = limitResistance(r.resistance, r.h30SumHorizontal, limitSwitch);
        if (l.applied == 1) {
            r.resistanceBeforeLimit = l.before;
            r.resistance = l.resistance;
            r.limitApplied = 1;
        }
        // Result kinds up to 4 deliver their resistance in r.resistance, so it is copied after the
        // limit has been applied and no friction force is deducted. For higher kinds the h30
        // resistance and friction force stay as the caller set them.
        if (r.resultKind <= 4) {
            r.h30Resistance = r.resistance;
            r.h30FrictionForce = 0;
        }
        // The first index is the action, so each action has its own resistance, load and
        // adjustment factors.
        const H30Factors& g = condition.h30BermFactors[a][0];
        r.h30ResistanceFactor = g.gammaR;
        r.h30LoadFactor = g.gammaS;
        r.h30AdjustmentFactor = g.m;
        r.h30Friction = mu;
        // The resistance argument is h30Resistance, not r.resistance, so the assignment above has
        // to come first.
        const PartialCheck2018 c = slidingWithBackFill2018(mu, r.h30SumVertical, r.h30FrictionForce,
                                                           r.h30SumHorizontal, r.h30Resistance, g.gammaR,
                                                           g.gammaS, g.m);
        r.h30DesignResistance = c.designResistance;
        r.h30DesignLoad = c.designLoad;
        r.h30Ratio = c.ratio;
        r.h30Verdict = c.verdict;
    }
}

namespace {

// Collects the inputs shared by both wedge searches from the check point and the run conditions. A
// negative tide means that the search has no water level, and the tide level is then passed as 0.
TrialWedgeInputs wedgeInputs(int caseIdx, int k, int tide) {
    const CheckPointRecord& p = pointRecord(k);
    const FillInputs fi = fillInputs(p);
    TrialWedgeInputs in;
    in.fillCrest = fi.fillCrest;
    in.checkLevel = p.checkLevel;
    in.fillHeight = fi.fillCrest - p.checkLevel;
    in.bottomWidth = fi.fillBottomWidth;
    in.crestWidth = fi.fillCrestWidth;
    in.unitWeight = fi.unitWeight;
    in.submergedWeight = fi.submergedWeight;
    in.friction = fi.fillFriction;
    in.moundWidth = p.moundWidth;
    in.moundThickness = p.moundThickness;
    in.tideLevel = tide >= 0 ? condition.tideLevels[tide] : 0;
    // The negated test catches a NaN height as well as zero and negative ones, before the height
    // reaches a search. A crest at 2 and a check level at -4 give 6.
    if (!(in.fillHeight > 0))
        stopOnBackFill(caseIdx, k, cformat("裏込め高さ h1 = 天端高 - 検討点の標高 = %1.3f (m) が 0 以下です。",
                                           {in.fillHeight}));
    return in;
}

// The search's numbers must all be finite (a back slope that turns over makes d4 infinite).
void checkSearchFinite(int caseIdx, int k, const TrialWedgeSearch& s) {
    // All trials are tested, not just the governing one, so a single bad trial stops the run. The
    // message names the angle of the first one found.
    for (const WedgeTrial& w : s.trials)
        if (!finite(w.resistance) || !finite(w.exitDistance) || !finite(w.weight) || !finite(w.resistanceWall))
            stopOnBackFill(caseIdx, k,
                           cformat("試行くさび θ = %1.3f°で裏込めの形状(底面幅 d1, 天端幅 d2)から幅 d4 が求まりません。",
                                   {w.angle}));
}

// Writes one file per case and check point, named by the case index in two digits and a letter for
// the point: case 7 and point 2 give 07C. An existing file of that name is replaced.
void writeTrialTable(int caseIdx, int k, const TrialWedgeInputs& in, const TrialWedgeSearch& s, bool split) {
    const std::string name = cformat("裏込抵抗計算結果%02d%c.CSV", {caseIdx, static_cast<char>('A' + k)});
    platform::TextWriter out;
    // If the file cannot be opened the table is skipped, and the callers still go on to the
    // sliding check.
    if (!outputWritten(out.openReplacing(programFile(name)), name)) return;
    {
        // The block ends the life of the table object before the writer below it is closed.
        // Without it the object would outlive the close.
        CsvOnWriter table(name, out);
        table.line(cformat("裏込め高さ h1,%1.8f", {in.fillHeight}));
        table.line(cformat("底面幅 d1,%1.8f", {in.bottomWidth}));
        table.line(cformat("天端幅 d2,%1.8f", {in.crestWidth}));
        table.line(cformat("マウンド厚 h2,%1.8f", {in.moundThickness}));
        table.line(cformat("マウンド底面幅 d3,%1.8f", {in.moundWidth}));
        table.line(cformat("γ',%1.8f", {in.submergedWeight}));
        table.line();
        if (split) {
            // The heading, the format and the argument list are matched by position only, so a
            // column has to be added to all three. d6 comes from the search, not from the trial,
            // and repeats in each row.
            table.heading("θ,R,SW,A1,A2,Ws,d4,d5,d6,d7,h5");
            for (const WedgeTrial& w : s.trials)
                table.line(cformat("%1.8f,%1.8f,%d,%1.8f,%1.8f,%1.8f,%1.8f,%1.8f,%1.8f,%1.8f,%1.8f",
                                   {w.angle, w.resistance, w.code, w.areaAbove, w.areaBelow, w.weight, w.exitDistance,
                                    w.crestExit, s.waterLevelWidth, w.waterExit, w.exitHeight}));
        } else {
            // This form has a single area, taken from areaAbove, and adds the wall resistance as
            // the last column.
            table.heading("θ,A,R,d4,背面or天端,Rδ");
            for (const WedgeTrial& w : s.trials)
                table.line(cformat("%1.8f,%1.8f,%1.8f,%1.8f,%d,%1.8f",
                                   {w.angle, w.areaAbove, w.resistance, w.exitDistance, w.code, w.resistanceWall}));
        }
    }
    outputWritten(out.close(), name);
}

// The common fields of both trial-wedge forms. Without a positive resistance the
// resistance is 0 (the back fill is not counted) and the user is told.
void storeWedge(int caseIdx, int k, const TrialWedgeInputs& in, const TrialWedgeSearch& s, BackFillResult& r) {
    // The geometry and unit weights are stored before the outcome is known, so the record shows
    // the inputs even when no wedge governs.
    r.resultKind = kBackFillTrialWedge;
    r.bottomWidth = in.bottomWidth;
    r.crestWidth = in.crestWidth;
    r.moundWidth = in.moundWidth;
    r.fillHeight = in.fillHeight;
    r.moundThickness = in.moundThickness;
    r.unitWeight = in.unitWeight;
    r.submergedUnitWeight = in.submergedWeight;
    r.frictionAngle = s.frictionAngle;
    // A negative index means that no trial governs. Returning here keeps the index from being used
    // below, and the callers still run the sliding check with a resistance of 0. The name is kept
    // for the single warning shown at the end of the step.
    if (s.minimum < 0) {
        r.resistance = 0;
        noWedgeNames.push_back(caseName(caseIdx) + "  " + checkPointName(k));
        return;
    }
    const WedgeTrial& w = s.trials[static_cast<std::size_t>(s.minimum)];
    r.criticalAngle = w.angle;
    r.planeTangent = w.tangent;
    r.exitDistance = w.exitDistance;
    r.crestExitDistance = w.crestExit;
    // The split search reports the wedge in two parts, above and below the water level, and the
    // record keeps their sum.
    r.wedgeArea = w.areaAbove + w.areaBelow;
    r.wedgeWeight = w.weight;
    r.wedgeCase = w.code;
    r.resistance = w.resistance;
}

}  // namespace

// Runs the wedge search with the fill divided at the tide level. The order matters: the trials are
// checked to be finite before any are stored, and the sliding check comes last because it reads,
// and may cut, the resistance that storeWedge has written.
void computeTrialWedgeSplit(int checkPoint, int caseIdx, int tide, int action, BackFillResult& r,
                            const CheckPointForces& f) {
    const TrialWedgeInputs in = wedgeInputs(caseIdx, checkPoint, tide);
    const TrialWedgeSearch s = trialWedgeSplit(in);
    checkSearchFinite(caseIdx, checkPoint, s);
    storeWedge(caseIdx, checkPoint, in, s, r);
    r.waterLevelWidth = s.waterLevelWidth;
    r.aboveWaterHeight = s.aboveWater;
    r.belowWaterHeight = s.belowWater;
    // These fields describe the governing wedge, so they are left untouched when there is none.
    // The water level values above belong to the section as a whole and are stored in either case.
    if (s.minimum >= 0) {
        const WedgeTrial& w = s.trials[static_cast<std::size_t>(s.minimum)];
        r.waterLevelDistance = w.waterExit;
        r.exitHeight = w.exitHeight;
        r.levelAboveWater = w.levelAbove;
    }
    // The table is written even when no wedge governs, so the user can look at the trials behind
    // the warning.
    writeTrialTable(caseIdx, checkPoint, in, s, true);
    checkSlidingWithBackFill(checkPoint, action, r, f);
}

// Follows the same sequence as the split form, but treats the fill as one submerged body. It
// therefore passes no tide and stores no water level fields.
void computeTrialWedgeSubmerged(int checkPoint, int caseIdx, int action, BackFillResult& r,
                                const CheckPointForces& f) {
    const TrialWedgeInputs in = wedgeInputs(caseIdx, checkPoint, -1);
    const TrialWedgeSearch s = trialWedgeSubmerged(in);
    checkSearchFinite(caseIdx, checkPoint, s);
    storeWedge(caseIdx, checkPoint, in, s, r);
    writeTrialTable(caseIdx, checkPoint, in, s, false);
    checkSlidingWithBackFill(checkPoint, action, r, f);
}

// Stores the block resistance and runs the sliding check. The second parameter is unnamed because
// the tide does not enter this kind: blocks are weighed under water throughout.
void computeBlockResistance(int checkPoint, int, int action, BackFillResult& r, const CheckPointForces& f) {
    const FillInputs fi = fillInputs(pointRecord(checkPoint));
    // The block kind reuses the general input fields with other meanings: the crest width holds
    // the number of blocks, the crest level their width and the bottom width their height. Reading
    // these fields by name elsewhere for this kind would give wrong dimensions.
    const double n = fi.fillCrestWidth, b = fi.fillCrest, h = fi.fillBottomWidth, mu2 = fi.fillFriction;
    const BlockResistance br = blockResistance(n, b, h, fi.submergedWeight, mu2);
    r.resultKind = kBackFillBlocks;
    r.wedgeArea = br.area;
    r.wedgeWeight = br.weight;
    r.resistance = br.resistance;
    r.unitWeight = fi.unitWeight;
    r.submergedUnitWeight = fi.submergedWeight;
    r.blockCount = n;
    r.blockWidth = b;
    r.blockHeight = h;
    r.blockFriction = mu2;
    checkSlidingWithBackFill(checkPoint, action, r, f);
}

// Finds the wave height and water depth for the coefficient formula, stores its result and runs
// the sliding check. The case index is the last argument here, is needed only for error messages,
// and is an int like the others, so a swapped call would still compile.
void computeRubbleResistance(int checkPoint, int tide, int action, BackFillResult& r, const CheckPointForces& f,
                             int caseIdx) {
    const CheckPointRecord& p = pointRecord(checkPoint);
    const FillInputs fi = fillInputs(p);
    const WaveSet& w = waveConditions.perTide[static_cast<std::size_t>(tide)];
    double height = 0;
    // Standard 2 uses H13, multiplied by lambda0 when the formula switch is 1. The other standards
    // use 1.8 times H13 when the breaking effect is set and Hmax otherwise.
    if (condition.designStandard == 2)
        height = waveConditions.fishingPortFormula == 1 ? w.lambda0 * w.h13 : w.h13;
    else
        height = w.breakingEffect == 1 ? 1.8 * w.h13 : w.hmax;
    // Rounding first makes the recorded height the one used in the ratio: 1.8 x 1.667 = 3.0006
    // becomes 3.001.
    height = rnd(height);
    // The depth is taken at the ground level stored with the wave, not at the check level: tide
    // 1.5 over ground at -8 gives 9.5.
    const double depth = condition.tideLevels[tide] - w.groundLevelAtH;
    if (!(depth > 0))
        stopOnBackFill(caseIdx, checkPoint,
                       cformat("水深 h = 潮位 - 海底面の標高 = %1.3f (m) が 0 以下です。", {depth}));
    // The depth has been checked above and that is the formula's only condition, so valid is not
    // tested again.
    const RubbleResistance rr = rubbleResistance(height, depth, p.moundMaterial, fi.fillCrest, p.checkLevel,
                                                 fi.fillBottomWidth, fi.fillCrestWidth, fi.submergedWeight);
    r.resultKind = kBackFillByCoefficient;
    r.bottomWidth = fi.fillBottomWidth;
    r.crestWidth = fi.fillCrestWidth;
    r.fillHeight = rr.fillHeight;
    r.wedgeArea = rr.area;
    r.wedgeWeight = rr.weight;
    r.resistance = rr.resistance;
    r.unitWeight = fi.unitWeight;
    r.submergedUnitWeight = fi.submergedWeight;
    r.rubbleOrBlocks = p.moundMaterial;
    r.waveHeightC = height;
    r.waterDepthC = depth;
    r.resistanceCoefficient = rr.coefficient;
    r.ratioClamped = rr.ratioClamped;
    r.heightDepthRatio = rr.ratio;
    checkSlidingWithBackFill(checkPoint, action, r, f);
}

// Stores the section of the reinforcement and takes its resistance from the values held for this
// tide and check point. Those values must be filled before this step. The height and widths
// computed here only go to the record and do not enter the resistance.
void computeBermResistance(int checkPoint, int tide, int action, BackFillResult& r, const CheckPointForces& f) {
    const CheckPointRecord& p = pointRecord(checkPoint);
    r.fillHeight = condition.bermCrownLevel - p.checkLevel;
    // The slope adds width on one side only: a height of 4, a slope of 2 and a crown of 5 give 13.
    r.bottomWidth = r.fillHeight * condition.bermSlope + condition.bermCrownWidth;
    r.crestWidth = condition.bermCrownWidth;
    r.bermKind = condition.bermKind;
    const double ph2max = condition.bermMaxResistance[tide][checkPoint];
    const double pv = condition.bermFriction[tide][checkPoint];
    // A magnitude below 0.0001 counts as no resistance. The friction force is then dropped as
    // well, so that the sliding check does not deduct a force without its matching resistance.
    if (std::fabs(ph2max) >= 0.0001) {
        r.h30Resistance = ph2max;
        r.h30FrictionForce = pv;
        r.resultKind = kBackFillBerm;
    } else {
        r.h30Resistance = 0;
        r.h30FrictionForce = 0;
        r.resultKind = kBackFillNone;
    }
    // Comes after both branches so that it overrides the friction force just stored. For kind 1
    // the whole vertical sum then counts for friction.
    if (r.bermKind == 1) r.h30FrictionForce = 0;
    checkSlidingWithBackFill(checkPoint, action, r, f);
}

// Gathers the inputs for fishingPortCheck, stops on data it cannot solve, and copies its outcome
// to the record. That function covers the upper limit, sliding and overturning in one go, so
// checkSlidingWithBackFill is not called afterwards.
void computeFishingPortEarthPressure(int checkPoint, int tide, int action, int direction, BackFillResult& r,
                                     const CheckPointForces& f, int caseIdx) {
    const CheckPointRecord& p = pointRecord(checkPoint);
    const FillInputs fi = fillInputs(p);
    FishingPortInputs in;
    in.fillCrest = fi.fillCrest;
    in.checkLevel = p.checkLevel;
    in.tideLevel = condition.tideLevels[tide];
    in.unitWeight = fi.unitWeight;
    in.submergedWeight = fi.submergedWeight;
    in.bottomWidth = fi.fillBottomWidth;
    in.crestWidth = fi.fillCrestWidth;
    in.fillFriction = fi.fillFriction;
    in.wallFriction = fi.fillWallFriction;
    // The seismic coefficient applies only to action 1; the other actions get 0 whatever the check
    // point holds.
    in.seismic = action == 1 ? p.apparentSeismicCoefficient : 0;
    in.direction = direction;
    in.splitNoConversion = condition.fishingBackFillSplitMode;
    in.activeVertical = condition.fishingBackFillVertical;
    in.checkX = p.checkX;
    in.negativePressureX = p.negativePressureX;
    in.sumV = f.sumV[kCharacteristic];
    in.sumH = f.sumH[kCharacteristic];
    in.sumVMoment = f.sumVMoment[kCharacteristic];
    in.sumHMoment = f.sumHMoment[kCharacteristic];
    in.friction = p.frictionCoefficient;
    in.requiredSliding = condition.safetyFactors[8][action];
    in.requiredOverturning = condition.safetyFactors[9][action];
    in.upperLimit = condition.backFillResistanceLimit;

    // This is the height before any conversion for the water level. The converted height is tested
    // separately after the check has run.
    const double realHeight = in.fillCrest - in.checkLevel;
    if (!(realHeight > 0))
        stopOnBackFill(caseIdx, checkPoint,
                       cformat("裏込め高さ h = 天端高 - 検討点の標高 = %1.3f (m) が 0 以下です。", {realHeight}));
    // The height is converted only when the tide lies above the check level and not above the
    // crest, and the split mode is 0. With check level -4 and crest 2, a tide of 1 needs a
    // positive submerged weight, while a tide of 3 does not.
    const bool converts = in.tideLevel > in.checkLevel && in.tideLevel <= in.fillCrest && in.splitNoConversion == 0;
    if (converts && !(in.submergedWeight > 0))
        stopOnBackFill(caseIdx, checkPoint,
                       cformat("単位体積重量γ' = %1.3f (kN/m3) が 0 以下のため h を換算できません。",
                               {in.submergedWeight}));
    const FishingPortOutcome o = fishingPortCheck(in);
    if (!o.valid) {
        // The height is tested first so that the message names the actual cause. Other failures
        // are put down to the angles and the seismic coefficient.
        if (!(o.height > 0))
            stopOnBackFill(caseIdx, checkPoint, cformat("換算した裏込め高さ h = %1.3f (m) が 0 以下です。", {o.height}));
        stopOnBackFill(caseIdx, checkPoint,
                       cformat("内部摩擦角φ = %1.3f°、壁面摩擦角δ = %1.3f°、見かけの震度 k' = %1.3f では"
                               "すべり面と土圧係数が求まりません。",
                               {in.fillFriction, in.wallFriction, in.seismic}));
    }
    // A valid outcome can still hold an infinite or NaN value when the widths make a denominator
    // vanish, so these results are tested before anything is copied to the record.
    const double checks[] = {o.coefficient.planeTangent, o.coefficient.coefficient, o.exitDistance, o.pressure,
                             o.resistance, o.moment};
    for (double v : checks)
        if (!finite(v))
            stopOnBackFill(caseIdx, checkPoint, "裏込めの形状(底面幅 d1, 天端幅 d2)からすべり面の位置が求まりません。");

    // The inputs are recorded next to the results so that the record shows the values the check
    // really used.
    r.resultKind = kBackFillFishingPort;
    r.planeTangent = o.coefficient.planeTangent;
    r.bottomWidth = in.bottomWidth;
    r.crestWidth = in.crestWidth;
    r.exitDistance = o.exitDistance;
    r.fillHeight = o.height;
    r.heightConverted = o.heightConverted;
    r.heightAboveWaterFP = o.heightAbove;
    r.heightBelowWaterFP = o.heightBelow;
    r.fullWedgePressure = o.fullPressure;
    r.earthPressure = o.pressure;
    r.resistance = o.resistance;
    r.resistanceLever = o.lever;
    r.resistanceMoment = o.moment;
    r.wedgeCase = o.wedgeCase;
    r.verticalComponentUsed = o.verticalUsed;
    r.verticalComponent = o.verticalForce;
    r.verticalLever = o.verticalLever;
    r.verticalMoment = o.verticalMoment;
    r.wallFrictionAngle = o.wallFrictionDeg;
    r.wedgeAngleTerm = o.coefficient.planeX;
    r.seismicAngle = o.seismicAngle;
    r.earthPressureCoefficient = o.coefficient.coefficient;
    r.appliedUnitWeight = o.appliedUnitWeight;
    r.frictionAngle = in.fillFriction;
    r.unitWeight = in.unitWeight;
    r.submergedUnitWeight = in.submergedWeight;
    r.sumVertical = in.sumV;
    r.sumHorizontal = in.sumH;
    r.sumVerticalMoment = in.sumVMoment;
    r.sumHorizontalMoment = in.sumHMoment;
    r.frictionCoefficient = in.friction;
    r.requiredSlidingFactor = in.requiredSliding;
    r.requiredOverturningFactor = in.requiredOverturning;
    r.limitApplied = o.limitApplied;
    r.resistanceBeforeLimit = o.resistanceBeforeLimit;
    r.momentBeforeLimit = o.momentBeforeLimit;
    r.slidingSafetyFactor = o.slidingFactor;
    r.slidingVerdictBF = o.slidingVerdict;
    r.overturningSafetyFactor = o.overturningFactor;
    r.overturningVerdictBF = o.overturningVerdict;
}

int resetBackFillResults() {
    for (BackFillCase& c : backFillCases) {
        c.caseFlag = 0;
        c.points.clear();
    }
    return 0;
}

// Walks through the active cases of each tide and sends each check point to the calculation of its
// kind, then reports the wedges without resistance in one message. It reads the forces from the
// stability records, so those must be complete before this step runs.
int computeBackFillResistance() {
    resetBackFillResults();
    noWedgeNames.clear();
    const int n = usedCheckPoints();
    for (int t = 0; t < kTideCount; ++t) {
        for (int j = 0; j < 6; ++j) {
            // Each tide has six cases, made of three actions with two directions each. Tide 1 with
            // j 4 is case 10, action 2, direction 0.
            const int a = j / 2, d = j % 2, c = 6 * t + j;
            if (condition.activeCases[t][j] != 1) continue;
            BackFillCase& bc = backFillCases[static_cast<std::size_t>(c)];
            bc.caseFlag = 0;
            // These are actions 0 and 2 in direction 0. Action 1 is never included, so only the
            // fishing port kind is calculated for it.
            const bool crestOrPush = j == 0 || j == 4;
            for (int k = 0; k < n; ++k) {
                const CheckPointForces& f = stabilityCase(c).checkPoints[static_cast<std::size_t>(k)];
                // Method 2 ignores the back-fill kind of the check point. The continue skips the
                // switch below even when no reinforcement is checked.
                if (condition.calculationMethod == 2) {
                    if (condition.bermCheck == 1 && crestOrPush) {
                        BackFillResult& r = resultAt(c, k);
                        computeBermResistance(k, t, a, r, f);
                        // One check point with a resistance is enough to flag the case, and a
                        // later one without does not clear it.
                        if (r.resultKind > 0) bc.caseFlag = 1;
                    }
                    continue;
                }
                switch (pointRecord(k).backFillKind) {
                case 3:
                    // This break leaves the switch, not the loop, so the remaining check points
                    // are still handled and the case flag is not set.
                    if (!crestOrPush) break;
                    // Any nonzero mode divides the fill at the tide level. Mode 0 takes the whole
                    // fill as submerged and so does not pass the tide.
                    if (condition.h19BackFillSplitMode != 0)
                        computeTrialWedgeSplit(k, c, t, a, resultAt(c, k), f);
                    else
                        computeTrialWedgeSubmerged(k, c, a, resultAt(c, k), f);
                    bc.caseFlag = 1;
                    break;
                case 4:
                    if (!crestOrPush) break;
                    computeBlockResistance(k, t, a, resultAt(c, k), f);
                    bc.caseFlag = 1;
                    break;
                case 5:
                    if (!crestOrPush) break;
                    computeRubbleResistance(k, t, a, resultAt(c, k), f, c);
                    bc.caseFlag = 1;
                    break;
                case 2:
                    // The only kind that runs for all six cases, which is why the direction is
                    // passed on.
                    computeFishingPortEarthPressure(k, t, a, d, resultAt(c, k), f, c);
                    bc.caseFlag = 1;
                    break;
                default: break;
                }
            }
        }
    }
    // A missing wedge resistance is a warning, not an error: the results are kept with 0, and the
    // affected cases are listed once after all of them are done.
    if (!noWedgeNames.empty()) {
        std::string text = "試行くさびで正の抵抗力が得られないため、次のケースの裏込抵抗力を 0 としました。\n";
        for (const std::string& s : noWedgeNames) text += s + "\n";
        text += "データを確認して下さい。";
        showBox("裏込抵抗", text, platform::Icon::Warning);
    }
    return 0;
}

}  // namespace engine
