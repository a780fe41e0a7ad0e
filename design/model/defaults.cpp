/*
 * Puts a data set into the state of a new one and supplies the cleared records that callers use to
 * empty single entries. The full reset runs three steps, for general groups, calculation
 * conditions and tables, and none of them reads what another wrote. Within a step most groups are
 * first assigned a value-initialised struct, which wipes old contents, and then receive their
 * non-zero defaults, so the assignment has to stay ahead of the individual values. Table entries
 * are filled from the record builders further down, which the single-entry clearing functions
 * share. The overloads without a DataSet argument act on the global data set returned by data().
 */
#include "design/model/defaults.h"

#include <algorithm>

#include "design/model/shapes.h"

namespace design {

namespace {

// Overwrites the full capacity of the container, not just the part a count marks as used. Integer
// arrays are passed int16_t values, so no narrowing takes place inside the fill.
template <typename Array, typename Value>
void fillAll(Array& a, const Value& v)
{
    std::fill(a.begin(), a.end(), v);
}

// Sets elements 0.. of an array from a list.
template <typename T, std::size_t N>
void setLeading(std::array<T, N>& a, std::initializer_list<T> values)
{
    // T is deduced from both the array and the list, so the two element types must match exactly.
    // That is why lists for int16_t arrays spell out int16_t{...}; plain integers would not
    // compile.
    std::size_t i = 0;
    for (const T& v : values) {
        // Surplus list values are dropped. In the other direction, elements beyond the end of the
        // list are not written and keep what the preceding group assignment gave them.
        if (i >= N) break;
        a[i++] = v;
    }
}

void resetGeneralGroups(DataSet& ds)
{
    // The working group is not replaced as a whole, because most of its values must outlive a
    // reset. A new working field is therefore kept unless it is cleared here by name.
    ds.working.FloatingPagesWritten = 0;
    ds.working.WaterLevelChartFile.clear();
    ds.working.WaterLevelChartSize = {0, 0};

    ds.header = ProjectHeader{};

    DesignConditions& c = ds.conditions;
    // Everything not named below takes the struct's initial value, for example CalculationMethod
    // and upliftMode, which end up 0.
    c = DesignConditions{};
    c.DesignStandard = 1;
    c.SeawaterUnitWeight = 10.1;
    for (int i = 0; i <= 7; ++i) c.designSeismicCoefficients[i] = 0.1;
    c.pressureReductionRate = 1.0;
    c.upliftReductionFactor = 1.0;
    c.partialBreakingUpliftMode = 1;
    c.negativeEccentricitySpread = 1;
    c.secondLayerReactionMode = 1;
    c.backFillWaterSplitFishing = 1;
    c.pullOutEarthPressureK = 0.6;
    c.pullOutFrictionF = 0.7;
    c.frictionCoefficientDigits = 2;
    c.reportHatching = 1;

    // Switch tables: all "not examined" (2) first, then the single entry in use.
    TideLevelTable& t = ds.tideLevels;
    t = TideLevelTable{};
    t.names[0] = "H.W.L.";
    t.names[1] = "L.W.L.";
    t.names[2] = "H.H.W.L.";
    t.names[3] = "";
    // The loop covers elements 0 to 7; anything the arrays hold beyond that keeps its initial
    // value.
    for (int i = 0; i <= 7; ++i) {
        t.levels[i] = 0;
        t.inUse[i] = 2;
    }
    // Has to follow the loop, which has just set this element to 2 as well.
    t.inUse[0] = 1;

    ds.activeCases = ActiveCaseTable{};
    // Runs over every tide entry the table holds, including those that no ordinary load case
    // reaches, while actions and directions stop at the used bounds.
    for (auto& tide : ds.activeCases.caseSwitch)
        for (int a = 0; a < kActionsUsed; ++a)
            for (int d = 0; d < kDirectionsUsed; ++d) tide[a][d] = 2;
    // Tide 0, action 0, direction 0 is load case 0, the one case examined in a new data set.
    ds.activeCases.caseSwitch[0][0][0] = 1;

    RequiredSafetyFactorTable& f = ds.safetyFactors;
    f = RequiredSafetyFactorTable{};
    // In these lists the position is the action: 0 wave, 1 earthquake, 2 tsunami. Sliding thus
    // needs 1.2 under waves but 1.0 under an earthquake.
    setLeading(f.sliding, {1.2, 1.0, 1.2});
    setLeading(f.overturning, {1.2, 1.1, 1.2});
    setLeading(f.bearingSandy, {2.5, 2.5, 2.5});
    setLeading(f.bearingClayey, {2.5, 2.5, 2.5});
    setLeading(f.bearingScpSand, {2.5, 2.5, 2.5});
    setLeading(f.bearingScpClay, {2.5, 2.5, 2.5});
    setLeading(f.allowableToePressure, {400.0, 400.0, 400.0});
    setLeading(f.eccentricInclinedLoad, {1.0, 1.0, 1.0});
    setLeading(f.slidingWithBackFill, {1.2, 1.0, 1.0});
    setLeading(f.overturningWithBackFill, {1.2, 1.1, 1.0});
    setLeading(f.overturningCellularPullOut, {1.2, 1.1, 1.2});
    setLeading(f.eccentricityLimitChoice, {int16_t{0}, int16_t{1}, int16_t{0}});

    // The second rounding switch is a working value and survives the reset.
    const int16_t stepWidening = ds.report.RoundingSwitches[1];
    // Replaces the whole group, so the switch saved above would be lost if it were read after this
    // line.
    ds.report = ReportSettings{};
    ds.report.RoundingSwitches[0] = 1;
    ds.report.RoundingSwitches[1] = stepWidening;
    ds.report.resultListFigure = 1;

    // The reference stays valid across the next assignment, because that overwrites the same
    // object in place instead of creating another one.
    auto& titles = ds.caseTitles.titles;
    ds.caseTitles = CaseTitleTable{};
    // Each row is one kind of title and each column an action, the reverse of the index order in
    // titles. The copy loop below swaps the two.
    const char* const table[8][3] = {
        {"波圧作用時", "地震動作用時", "津波作用時"},
        {"波浪に関する変動状態", "Lv1地震動に関する変動状態", "津波に関する偶発状態"},
        {"波圧時", "地震時", "津波時"},
        {"変動状態(波浪)", "変動状態(L1地震動)", "偶発状態(津波)"},
        {"波の山が作用する場合", "港外側から作用する場合", "押し波が作用する場合"},
        {"波の谷が作用する場合", "港内側から作用する場合", "引き波が作用する場合"},
        {"波の山", "港外側", "押し波"},
        {"波の谷", "港内側", "引き波"},
    };
    // Target column of each table row. Columns 2, 5, 8 and 11 are skipped and stay empty. Row 2,
    // for instance, goes to column 3, so its third text is stored in titles[2][3].
    const int columns[8] = {0, 1, 3, 4, 6, 7, 9, 10};
    for (int row = 0; row < 8; ++row)
        for (int action = 0; action < 3; ++action) titles[action][columns[row]] = table[row][action];
}

// Shared by the ordinary waves and both limit-state groups, whatever their number of sets. It
// leaves lambdaCalculation alone because that default differs: 1 for the ordinary waves, 0 for the
// limit-state sets.
template <std::size_t N>
void setWaveArrayDefaults(WaveParameterArrays<N>& w)
{
    fillAll(w.breakingEffect, int16_t{1});
    for (auto& l : w.lambdaFactors) setLeading(l, {1.0, 1.0, 1.0});
    fillAll(w.pressureAlpha1, 1.5);
    fillAll(w.pressureAlpha2, 0.75);
}

void resetConditionGroups(DataSet& ds)
{
    WaveConditions& w = ds.waves;
    w = WaveConditions{};
    setWaveArrayDefaults(w);
    fillAll(w.lambdaCalculation, int16_t{1});
    w.fishingPortOptions = {2, 2, 2, 0, 0, 0, 0};

    LimitStateWaveConditions& ls = ds.limitStateWaves;
    ls = LimitStateWaveConditions{};
    setWaveArrayDefaults(ls.ultimateSets);
    setWaveArrayDefaults(ls.fatigueSets);
    ls.ultimateSets.fishingPortOptions = {2, 2, 2, 0, 0, 0, 0};
    ls.fatigueSets.fishingPortOptions = {2, 2, 2, 0, 0, 0, 0};

    TsunamiConditions& ts = ds.tsunami;
    ts = TsunamiConditions{};
    // Each entry is a pair, with element 0 for the push wave and element 1 for the pull wave.
    for (auto& f : ts.formula) f = {0, 2};
    fillAll(ts.coveredTanimotoAlpha, 2.2);
    fillAll(ts.coveredTanimotoLambda, 1.0);

    ds.intensities = PressureIntensityTable{};
    ds.oldIntensities = OldIntensityTable{};

    // 2007 partial factors: every column a row does not name is 1.0.
    H19PartialFactorTable& h = ds.h19Factors;
    h = H19PartialFactorTable{};
    // Must run before the named columns of a row are set, since it overwrites all used columns.
    // Leaving it out would give the unnamed columns the factor 0 instead of 1.0.
    auto ones = [](H19FactorRow& r) {
        for (int i = 0; i < kH19ColumnsUsed; ++i) r[i] = 1.0;
    };
    ones(h.frictionCoefficient);
    h.frictionCoefficient[1] = 0.79;
    ones(h.horizontalWaveForce);
    h.horizontalWaveForce[1] = 1.04;
    h.horizontalWaveForce[2] = 1.15;
    h.horizontalWaveForce[3] = 0.74;
    h.horizontalWaveForce[4] = 1.12;
    // Both rows share columns 1 to 3 with the horizontal force, but column 4 stays 1.0 here where
    // the horizontal force has 1.12.
    for (H19FactorRow* r : {&h.verticalWaveForce, &h.uplift}) {
        ones(*r);
        (*r)[1] = 1.04;
        (*r)[2] = 1.15;
        (*r)[3] = 0.74;
    }
    for (int i = 0; i < 4; ++i) {
        ones(h.tideLevel[i]);
        ones(h.unitWeight[i]);
    }
    // Only tide rows 0 and 1 depart from 1.0; rows 2 and 3 keep the ones set above.
    for (int i = 0; i < 2; ++i) {
        h.tideLevel[i][1] = 1.03;
        h.tideLevel[i][2] = 1.04;
    }
    for (int col = 1; col <= 3; ++col) {
        h.unitWeight[0][col] = 0.98;
        h.unitWeight[1][col] = 1.02;
    }
    h.unitWeight[2][1] = 1.01;
    h.unitWeight[2][2] = 1.0;
    h.unitWeight[2][3] = 1.02;
    ones(h.structuralAnalysisFactor);
    h.structuralAnalysisFactor[5] = 1.2;
    h.structuralAnalysisFactor[6] = 1.1;
    h.structuralAnalysisFactor[9] = 1.2;
    h.structuralAnalysisFactor[10] = 1.2;
    // This row must be final before the copy below. A value changed after the copy would not reach
    // the dynamic water pressure row.
    ones(h.seismicCoefficient);
    ones(h.slidingResistance);
    // The dynamic water pressure row follows the seismic coefficient row.
    for (int i = 0; i < kH19ColumnsUsed; ++i) h.dynamicWaterPressure[i] = h.seismicCoefficient[i];
    setLeading(h.surchargeQ, {0.91, 1.0, 1.0});
    setLeading(h.sliceWeight, {1.0, 1.0, 1.0});
    setLeading(h.tanPhi, {0.96, 1.0, 1.0});
    setLeading(h.cohesion, {0.99, 1.0, 1.0});
    setLeading(h.slipStructuralFactor, {1.0, 1.0, 1.0});
    setLeading(h.sandyBearingResistance, {0.4, 0.4, 0.4});
    setLeading(h.clayeyBearingResistance, {0.66, 0.66, 0.66});
    h.backFillStructuralFactor = 1.2;
    h.backFillSlidingResistance = 1.0;
    h.pullOutStructuralFactor = 1.0;

    H30PartialFactorTable& p = ds.h30Factors;
    p = H30PartialFactorTable{};
    // The first index is 0 for sliding and 1 for overturning, the list position again the action.
    // For waves the margin sits in the resistance and load factors with an adjustment of 1.0; for
    // the other two actions those factors are 1.0 and the adjustment carries it.
    setLeading(p.stabilityResistance[0], {0.83, 1.0, 1.0});
    setLeading(p.stabilityResistance[1], {0.95, 1.0, 1.0});
    setLeading(p.stabilityLoad[0], {1.08, 1.0, 1.0});
    setLeading(p.stabilityLoad[1], {1.14, 1.0, 1.0});
    setLeading(p.stabilityAdjustment[0], {1.0, 1.2, 1.2});
    setLeading(p.stabilityAdjustment[1], {1.0, 1.1, 1.2});
    for (int k = 0; k < 2; ++k) {
        setLeading(p.bermResistance[k], {1.0, 1.0, 1.0});
        setLeading(p.bermLoad[k], {1.0, 1.0, 1.0});
    }
    setLeading(p.bermAdjustment[0], {1.2, 1.2, 1.2});
    setLeading(p.bermAdjustment[1], {1.2, 1.1, 1.2});
    setLeading(p.pullOutResistance, {1.0, 1.0, 1.0});
    setLeading(p.pullOutLoad, {1.0, 1.0, 1.0});
    setLeading(p.pullOutAdjustment, {1.2, 1.1, 1.2});
    setLeading(p.bearingSandyAdjustment, {2.5, 2.5, 2.5});
    setLeading(p.bearingClayeyAdjustment, {1.5, 1.5, 1.5});
    setLeading(p.bishopResistance, {1.0, 1.0, 1.0});
    setLeading(p.bishopLoad, {1.0, 1.0, 1.0});
    setLeading(p.bishopAdjustment, {1.0, 1.0, 1.0});

    AnchorConditions& a = ds.anchor;
    a = AnchorConditions{};
    a.anchorAngle = 90.0;
    a.peripheralFriction = 0.1;
    a.lengthRoundingUnit = 0.5;
    a.minimumLength = 3.0;
    setLeading(a.safetyFactor, {2.5, 2.0, 2.5});
    setLeading(a.allowableLoadFactor, {3.8, 2.5, 3.8});
    a.horizontalForceMode = 1;
    a.horizontalMomentMode = 1;
    setLeading(a.allowableLoadPartialFactor, {0.5, 0.6, 0.5});
    setLeading(a.anchorResistanceFactor, {0.64, 1.0, 0.64});
    setLeading(a.anchorLoadFactor, {1.29, 1.0, 1.29});
    setLeading(a.anchorAdjustmentFactor, {1.0, 1.67, 1.0});

    BermConditions& b = ds.berm;
    b = BermConditions{};
    b.slopeGradient = 2.0;
    b.wallFrictionAngle = 15.0;
    b.loadSharingRatio = 0.5;

    WaterLevelTrialSettings& wt = ds.waterLevelTrial;
    wt = WaterLevelTrialSettings{};
    wt.legacyCorrectionFactors = {1.1, 0.9, 0.9, 1.1};
    fillAll(wt.patternFormula, int16_t{3});
    // Front and back mirror each other: patterns 0 to 2 raise the front to 1.1 and lower the back
    // to 0.9, and patterns 3 to 5 do the opposite.
    wt.frontFactors = {1.1, 1.1, 1.1, 0.9, 0.9, 0.9};
    wt.backFactors = {0.9, 0.9, 0.9, 1.1, 1.1, 1.1};

    ds.waterLevelHistory = WaterLevelHistory{};  // row arrays hold row 0 only
    ds.waterLevelHistory.timeStep = 1.0;

    WaveForceTrialSettings& wf = ds.waveForceTrial;
    wf = WaveForceTrialSettings{};
    wf.tideStep = 0.1;
    wf.depthStep = 0.1;
    wf.chartSlope = 10;
    wf.hbSlope = 10;
    wf.lambdaMode = 1;
    setLeading(wf.lambdaFactors, {1.0, 1.0, 1.0});
    setLeading(wf.roundingDigits, {int16_t{2}, int16_t{2}, int16_t{3}, int16_t{3}, int16_t{3},
                                   int16_t{2}, int16_t{2}, int16_t{2}, int16_t{2}, int16_t{2}});
    wf.steepnessAdjusted = 1;
}

// Resets counts and rows over the full capacity of a table of any size. Other members of a table
// derived from this type are not touched, so the caller resets them.
template <std::size_t C, std::size_t R>
void clearForceTable(ForceRowTable<C, R>& t)
{
    const OtherForceRow cleared = clearedOtherForceRow();
    fillAll(t.rowCounts, int16_t{0});
    for (auto& caseRows : t.rows) fillAll(caseRows, cleared);
}

void resetTableGroups(DataSet& ds)
{
    // Block slots first, the shape table afterwards.
    BlockTable& bt = ds.blocks;
    bt.BlockCount = 0;
    for (int16_t s = 0; s < kBlockSlotsUsed; ++s) clearBlockSlot(ds, s);
    // Needed separately, because clearing a slot leaves its letter index as it was.
    for (int s = 0; s < kBlockSlotsUsed; ++s) bt.BlockLetterIndex[s] = 0;

    ds.shapes.shapeCount = 0;
    // The whole table is cleared, so that no shape of the previous data set remains.
    for (auto& e : ds.shapes.entries) clearBlockShape(e);
    // Has to come after the loop, so that the staging record receives a cleared entry and not a
    // shape of the previous data set.
    ds.LoadedShapeRecord = ds.shapes.entries[0];

    ds.checkPoints.CheckPointCount = 0;
    fillAll(ds.checkPoints.records, clearedCheckPointRecord());

    // Ground sections get their defaults, then the page's working copy follows them.
    ds.groundSections.GroundSectionCount = 0;
    const GroundSection g = defaultGroundSection();
    fillAll(ds.groundSections.sections, g);
    ds.working.GroundSectionWorkingCopy = ds.groundSections.sections;

    clearOtherForceRows(ds);
    clearForceTable(ds.limitStateForces);
    ds.limitStateForces.caissonRangeCutMode = 0;
    ds.limitStateForces.reactionCutOutsideX = 0;
    ds.limitStateForces.reactionCutInsideX = 0;
    ds.limitStateForces.upliftCutOutsideX = 0;
    ds.limitStateForces.upliftCutInsideX = 0;
    clearForceTable(ds.trialForces);

    ds.dimensionPoints = DimensionPointTable{};
}

}  // namespace

OtherForceRow clearedOtherForceRow()
{
    OtherForceRow r{};
    for (int i = 0; i <= 4; ++i) r.partialFactors[i] = 1.0;
    return r;
}

// The parts for the different block kinds lie side by side in one record, and each gets its
// starting values although the type is empty.
BlockRecord clearedBlockRecord()
{
    BlockRecord b{};  // every field 0 or empty; unit weights cleared before their first elements
    b.blockType = kBlockEmpty;
    b.caisson.footingType = 1;
    b.caisson.unitWeights[0] = 24.0;
    b.caisson.unitWeights[1] = 13.9;
    b.polygon.materialClass = -1;
    b.polygon.weightLength = 1.0;
    b.polygon.mEquivalentLength = 1.0;
    b.upright.materialClass = 1;
    b.layered.materialClass = 1;
    b.layered.unitWeights[0] = 22.6;
    b.layered.unitWeights[1] = 12.5;
    // The value -1 refers to no entry, whereas 0 would be the index of the first shape.
    b.layered.shapeIndex = -1;
    b.slopingTop.footingType = 1;
    b.slopingTop.unitWeights[0] = 24.0;
    b.slopingTop.unitWeights[1] = 13.9;
    return b;
}

CheckPointRecord clearedCheckPointRecord()
{
    CheckPointRecord r{};
    r.index = -1;
    r.relatedBlockCount = 0;
    for (int i = 0; i <= 1; ++i) {
        // Zero is a possible coordinate, so unset positions carry the marker value 9999 instead.
        r.pointX[i] = kUnsetCoordinate;
        r.pointLevel[i] = kUnsetCoordinate;
    }
    r.frontToeX = r.frontToeY = r.rearToeX = r.rearToeY = kUnsetCoordinate;
    r.frictionCoefficient = 0.6;
    r.provisionalBackfillMethod = 1;
    r.provisionalBackfillValues[3] = 18.0;
    r.provisionalBackfillValues[4] = 10.0;
    r.provisionalBackfillValues[6] = 15.0;
    return r;
}

GroundSection defaultGroundSection()
{
    GroundSection g{};
    for (auto& pair : g.unitWeights) pair = {18.0, 10.0};
    g.bearing.shapeFactor = 0.5;
    g.bearing.phiFormula = 1;
    g.scp[2] = 10.0;
    // Sets every layer row, including those beyond the layer count, so a row taken into use later
    // already has its unit weight.
    fillAll(g.nLayers.unitWeight, 10.0);
    g.nLayerSummary.values[0] = 10.0;
    return g;
}

void clearOtherForceRows(DataSet& ds)
{
    const OtherForceRow cleared = clearedOtherForceRow();
    for (int c = 0; c < kLoadCasesUsed; ++c) {
        ds.otherForces.rowCounts[c] = 0;
        for (int r = 0; r < kForceRowsUsed; ++r) ds.otherForces.rows[c][r] = cleared;
    }
}

void clearOtherForceRows() { clearOtherForceRows(data()); }

// The range test comes before the cast to an unsigned type, which would turn a negative slot into
// a huge index.
void clearBlockSlot(DataSet& ds, int16_t slot)
{
    if (slot < 0 || slot >= kBlockSlotsUsed) return;
    ds.blocks.slots[static_cast<std::size_t>(slot)] = clearedBlockRecord();
}

void clearBlockSlot(int16_t slot) { clearBlockSlot(data(), slot); }

void resetDataToDefaults(DataSet& ds)
{
    resetGeneralGroups(ds);
    resetConditionGroups(ds);
    resetTableGroups(ds);
}

void resetDataToDefaults() { resetDataToDefaults(data()); }

}  // namespace design
