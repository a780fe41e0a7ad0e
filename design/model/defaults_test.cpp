/*
 * Checks the state that a reset leaves behind, mostly on data sets created for one test each. A
 * table of getters compares single numeric defaults, and further tests cover texts, switch tables
 * and values that depend on the order of the reset steps. Another group dirties a data set first
 * and then resets it, to show that old contents disappear while the working values meant to
 * survive do so. The last tests exercise the partial clearing functions and the global data set,
 * which is shared state and is therefore reset at the start and end of its test.
 */
#include "design/model/defaults.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "design/model/shapes.h"

namespace design {
namespace {

// Each call returns an independent data set on the heap, so a test can alter its own copy without
// affecting the others. It also serves as the reference value in whole-object comparisons.
std::unique_ptr<DataSet> freshReset()
{
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    return ds;
}

// One row of the table test. The getter returns double for integer fields too; the small integers
// involved convert exactly, so one comparison serves both kinds. The field text is used solely to
// identify the row in a failure message.
struct DefaultCase {
    const char* field;
    std::function<double(const DataSet&)> get;
    double expected;
};

// Samples single elements rather than whole arrays. Where a default is set for a range, the rows
// tend to pick an edge, such as coefficient 0 and 7 or the last layer row 51, because a wrong loop
// bound shows up there.
TEST(Defaults, TableOfFieldDefaults)
{
    // Several rows expect 0 or 1.0 next to an element with a special value. They guard against a
    // default spilling into its neighbour: uplift[3] is 0.74 but uplift[4] must be 1.0, and
    // provisionalBackfillValues[5] must stay 0 between 10.0 and 15.0. To cover a new default, add
    // a row with a getter that does not modify the data set.
    const std::vector<DefaultCase> cases = {
        {"DesignStandard", [](const DataSet& d) { return d.conditions.DesignStandard; }, 1},
        {"CalculationMethod", [](const DataSet& d) { return d.conditions.CalculationMethod; }, 0},
        {"SeawaterUnitWeight", [](const DataSet& d) { return d.conditions.SeawaterUnitWeight; }, 10.1},
        {"designSeismicCoefficients[0]", [](const DataSet& d) { return d.conditions.designSeismicCoefficients[0]; }, 0.1},
        {"designSeismicCoefficients[7]", [](const DataSet& d) { return d.conditions.designSeismicCoefficients[7]; }, 0.1},
        {"pressureReductionRate", [](const DataSet& d) { return d.conditions.pressureReductionRate; }, 1.0},
        {"upliftReductionFactor", [](const DataSet& d) { return d.conditions.upliftReductionFactor; }, 1.0},
        {"partialBreakingUpliftMode", [](const DataSet& d) { return d.conditions.partialBreakingUpliftMode; }, 1},
        {"negativeEccentricitySpread", [](const DataSet& d) { return d.conditions.negativeEccentricitySpread; }, 1},
        {"secondLayerReactionMode", [](const DataSet& d) { return d.conditions.secondLayerReactionMode; }, 1},
        {"backFillWaterSplitFishing", [](const DataSet& d) { return d.conditions.backFillWaterSplitFishing; }, 1},
        {"pullOutEarthPressureK", [](const DataSet& d) { return d.conditions.pullOutEarthPressureK; }, 0.6},
        {"pullOutFrictionF", [](const DataSet& d) { return d.conditions.pullOutFrictionF; }, 0.7},
        {"pullOutLoadLayerCount", [](const DataSet& d) { return d.conditions.pullOutLoadLayerCount; }, 0},
        {"frictionCoefficientDigits", [](const DataSet& d) { return d.conditions.frictionCoefficientDigits; }, 2},
        {"reportHatching", [](const DataSet& d) { return d.conditions.reportHatching; }, 1},
        {"upliftMode", [](const DataSet& d) { return d.conditions.upliftMode; }, 0},
        {"RoundingSwitches[0]", [](const DataSet& d) { return d.report.RoundingSwitches[0]; }, 1},
        {"resultListFigure", [](const DataSet& d) { return d.report.resultListFigure; }, 1},
        {"CaseOrder", [](const DataSet& d) { return d.report.CaseOrder; }, 0},
        {"eccentricityLimitChoice[1]", [](const DataSet& d) { return d.safetyFactors.eccentricityLimitChoice[1]; }, 1},
        {"sliding[1]", [](const DataSet& d) { return d.safetyFactors.sliding[1]; }, 1.0},
        {"overturning[1]", [](const DataSet& d) { return d.safetyFactors.overturning[1]; }, 1.1},
        {"allowableToePressure[2]", [](const DataSet& d) { return d.safetyFactors.allowableToePressure[2]; }, 400},
        {"slidingWithBackFill[2]", [](const DataSet& d) { return d.safetyFactors.slidingWithBackFill[2]; }, 1.0},
        {"overturningWithBackFill[1]", [](const DataSet& d) { return d.safetyFactors.overturningWithBackFill[1]; }, 1.1},
        {"overturningCellularPullOut[2]", [](const DataSet& d) { return d.safetyFactors.overturningCellularPullOut[2]; }, 1.2},
        // waves
        {"breakingEffect[3]", [](const DataSet& d) { return d.waves.breakingEffect[3]; }, 1},
        {"lambdaCalculation[0]", [](const DataSet& d) { return d.waves.lambdaCalculation[0]; }, 1},
        {"lambdaFactors[2][2]", [](const DataSet& d) { return d.waves.lambdaFactors[2][2]; }, 1.0},
        {"pressureAlpha1[0]", [](const DataSet& d) { return d.waves.pressureAlpha1[0]; }, 1.5},
        {"pressureAlpha2[3]", [](const DataSet& d) { return d.waves.pressureAlpha2[3]; }, 0.75},
        {"fishingPortOptions[2]", [](const DataSet& d) { return d.waves.fishingPortOptions[2]; }, 2},
        {"fishingPortOptions[3]", [](const DataSet& d) { return d.waves.fishingPortOptions[3]; }, 0},
        {"ultimate breakingEffect[7]", [](const DataSet& d) { return d.limitStateWaves.ultimateSets.breakingEffect[7]; }, 1},
        {"ultimate lambdaCalculation[0]", [](const DataSet& d) { return d.limitStateWaves.ultimateSets.lambdaCalculation[0]; }, 0},
        {"fatigue pressureAlpha1[25]", [](const DataSet& d) { return d.limitStateWaves.fatigueSets.pressureAlpha1[25]; }, 1.5},
        {"fatigue fishingPortOptions[0]", [](const DataSet& d) { return d.limitStateWaves.fatigueSets.fishingPortOptions[0]; }, 2},
        // tsunami
        {"formula push", [](const DataSet& d) { return d.tsunami.formula[1][0]; }, 0},
        {"formula pull", [](const DataSet& d) { return d.tsunami.formula[1][1]; }, 2},
        {"coveredTanimotoAlpha", [](const DataSet& d) { return d.tsunami.coveredTanimotoAlpha[3]; }, 2.2},
        {"coveredTanimotoLambda", [](const DataSet& d) { return d.tsunami.coveredTanimotoLambda[0]; }, 1.0},
        // anchor
        {"anchorAngle", [](const DataSet& d) { return d.anchor.anchorAngle; }, 90.0},
        {"peripheralFriction", [](const DataSet& d) { return d.anchor.peripheralFriction; }, 0.1},
        {"lengthRoundingUnit", [](const DataSet& d) { return d.anchor.lengthRoundingUnit; }, 0.5},
        {"minimumLength", [](const DataSet& d) { return d.anchor.minimumLength; }, 3.0},
        {"safetyFactor[1]", [](const DataSet& d) { return d.anchor.safetyFactor[1]; }, 2.0},
        {"allowableLoadFactor[2]", [](const DataSet& d) { return d.anchor.allowableLoadFactor[2]; }, 3.8},
        {"horizontalMomentMode", [](const DataSet& d) { return d.anchor.horizontalMomentMode; }, 1},
        {"allowableLoadPartialFactor[1]", [](const DataSet& d) { return d.anchor.allowableLoadPartialFactor[1]; }, 0.6},
        {"anchorLoadFactor[0]", [](const DataSet& d) { return d.anchor.anchorLoadFactor[0]; }, 1.29},
        {"anchorAdjustmentFactor[1]", [](const DataSet& d) { return d.anchor.anchorAdjustmentFactor[1]; }, 1.67},
        {"anchorCheck", [](const DataSet& d) { return d.anchor.anchorCheck; }, 0},
        // berm
        {"slopeGradient", [](const DataSet& d) { return d.berm.slopeGradient; }, 2.0},
        {"wallFrictionAngle", [](const DataSet& d) { return d.berm.wallFrictionAngle; }, 15.0},
        {"loadSharingRatio", [](const DataSet& d) { return d.berm.loadSharingRatio; }, 0.5},
        // trials
        {"legacyCorrectionFactors[3]", [](const DataSet& d) { return d.waterLevelTrial.legacyCorrectionFactors[3]; }, 1.1},
        {"patternFormula[5]", [](const DataSet& d) { return d.waterLevelTrial.patternFormula[5]; }, 3},
        {"frontFactors[3]", [](const DataSet& d) { return d.waterLevelTrial.frontFactors[3]; }, 0.9},
        {"backFactors[3]", [](const DataSet& d) { return d.waterLevelTrial.backFactors[3]; }, 1.1},
        {"history timeStep", [](const DataSet& d) { return d.waterLevelHistory.timeStep; }, 1.0},
        {"history rows held", [](const DataSet& d) { return double(d.waterLevelHistory.times.size()); }, 1},
        {"tideStep", [](const DataSet& d) { return d.waveForceTrial.tideStep; }, 0.1},
        {"chartSlope", [](const DataSet& d) { return d.waveForceTrial.chartSlope; }, 10},
        {"hbSlope", [](const DataSet& d) { return d.waveForceTrial.hbSlope; }, 10},
        {"waveForce lambdaMode", [](const DataSet& d) { return d.waveForceTrial.lambdaMode; }, 1},
        {"roundingDigits[2]", [](const DataSet& d) { return d.waveForceTrial.roundingDigits[2]; }, 3},
        {"roundingDigits[9]", [](const DataSet& d) { return d.waveForceTrial.roundingDigits[9]; }, 2},
        {"steepnessAdjusted", [](const DataSet& d) { return d.waveForceTrial.steepnessAdjusted; }, 1},
        // 2007 partial factors
        {"h19 frictionCoefficient[1]", [](const DataSet& d) { return d.h19Factors.frictionCoefficient[1]; }, 0.79},
        {"h19 frictionCoefficient[0]", [](const DataSet& d) { return d.h19Factors.frictionCoefficient[0]; }, 1.0},
        {"h19 horizontalWaveForce[4]", [](const DataSet& d) { return d.h19Factors.horizontalWaveForce[4]; }, 1.12},
        {"h19 uplift[3]", [](const DataSet& d) { return d.h19Factors.uplift[3]; }, 0.74},
        {"h19 uplift[4]", [](const DataSet& d) { return d.h19Factors.uplift[4]; }, 1.0},
        {"h19 tideLevel[1][2]", [](const DataSet& d) { return d.h19Factors.tideLevel[1][2]; }, 1.04},
        {"h19 tideLevel[2][1]", [](const DataSet& d) { return d.h19Factors.tideLevel[2][1]; }, 1.0},
        {"h19 unitWeight[2][1]", [](const DataSet& d) { return d.h19Factors.unitWeight[2][1]; }, 1.01},
        {"h19 unitWeight[2][3]", [](const DataSet& d) { return d.h19Factors.unitWeight[2][3]; }, 1.02},
        {"h19 structuralAnalysisFactor[6]", [](const DataSet& d) { return d.h19Factors.structuralAnalysisFactor[6]; }, 1.1},
        {"h19 structuralAnalysisFactor[7]", [](const DataSet& d) { return d.h19Factors.structuralAnalysisFactor[7]; }, 1.0},
        {"h19 tanPhi[0]", [](const DataSet& d) { return d.h19Factors.tanPhi[0]; }, 0.96},
        {"h19 clayeyBearingResistance[2]", [](const DataSet& d) { return d.h19Factors.clayeyBearingResistance[2]; }, 0.66},
        {"h19 backFillStructuralFactor", [](const DataSet& d) { return d.h19Factors.backFillStructuralFactor; }, 1.2},
        // 2018 partial factors
        {"h30 stabilityResistance overturning wave", [](const DataSet& d) { return d.h30Factors.stabilityResistance[1][0]; }, 0.95},
        {"h30 stabilityAdjustment overturning eq", [](const DataSet& d) { return d.h30Factors.stabilityAdjustment[1][1]; }, 1.1},
        {"h30 bermAdjustment sliding tsunami", [](const DataSet& d) { return d.h30Factors.bermAdjustment[0][2]; }, 1.2},
        {"h30 pullOutAdjustment eq", [](const DataSet& d) { return d.h30Factors.pullOutAdjustment[1]; }, 1.1},
        {"h30 bearingClayeyAdjustment", [](const DataSet& d) { return d.h30Factors.bearingClayeyAdjustment[0]; }, 1.5},
        // tables
        {"BlockCount", [](const DataSet& d) { return d.blocks.BlockCount; }, 0},
        {"blockType slot 19", [](const DataSet& d) { return d.blocks.slots[19].blockType; }, -1},
        {"caisson footingType", [](const DataSet& d) { return d.blocks.slots[0].caisson.footingType; }, 1},
        {"caisson unitWeights[1]", [](const DataSet& d) { return d.blocks.slots[0].caisson.unitWeights[1]; }, 13.9},
        {"caisson unitWeights[2]", [](const DataSet& d) { return d.blocks.slots[0].caisson.unitWeights[2]; }, 0},
        {"polygon materialClass", [](const DataSet& d) { return d.blocks.slots[0].polygon.materialClass; }, -1},
        {"polygon weightLength", [](const DataSet& d) { return d.blocks.slots[0].polygon.weightLength; }, 1.0},
        {"upright materialClass", [](const DataSet& d) { return d.blocks.slots[0].upright.materialClass; }, 1},
        {"layered unitWeights[0]", [](const DataSet& d) { return d.blocks.slots[0].layered.unitWeights[0]; }, 22.6},
        {"layered shapeIndex", [](const DataSet& d) { return d.blocks.slots[0].layered.shapeIndex; }, -1},
        {"slopingTop unitWeights[0]", [](const DataSet& d) { return d.blocks.slots[0].slopingTop.unitWeights[0]; }, 24.0},
        {"shapeCount", [](const DataSet& d) { return d.shapes.shapeCount; }, 0},
        {"CheckPointCount", [](const DataSet& d) { return d.checkPoints.CheckPointCount; }, 0},
        {"checkpoint index", [](const DataSet& d) { return d.checkPoints.records[14].index; }, -1},
        {"checkpoint pointLevel[1]", [](const DataSet& d) { return d.checkPoints.records[0].pointLevel[1]; }, 9999},
        {"checkpoint rearToeY", [](const DataSet& d) { return d.checkPoints.records[3].rearToeY; }, 9999},
        {"checkpoint frictionCoefficient", [](const DataSet& d) { return d.checkPoints.records[0].frictionCoefficient; }, 0.6},
        {"checkpoint provisionalBackfillMethod", [](const DataSet& d) { return d.checkPoints.records[0].provisionalBackfillMethod; }, 1},
        {"checkpoint provisionalBackfillValues[4]", [](const DataSet& d) { return d.checkPoints.records[0].provisionalBackfillValues[4]; }, 10.0},
        {"checkpoint provisionalBackfillValues[6]", [](const DataSet& d) { return d.checkPoints.records[0].provisionalBackfillValues[6]; }, 15.0},
        {"checkpoint provisionalBackfillValues[5]", [](const DataSet& d) { return d.checkPoints.records[0].provisionalBackfillValues[5]; }, 0},
        {"GroundSectionCount", [](const DataSet& d) { return d.groundSections.GroundSectionCount; }, 0},
        {"ground unitWeights c'", [](const DataSet& d) { return d.groundSections.sections[4].unitWeights[2][1]; }, 10.0},
        {"ground shape factor", [](const DataSet& d) { return d.groundSections.sections[0].bearing.shapeFactor; }, 0.5},
        {"ground phi formula", [](const DataSet& d) { return d.groundSections.sections[0].bearing.phiFormula; }, 1},
        {"ground sand-pile gamma", [](const DataSet& d) { return d.groundSections.sections[0].scp[2]; }, 10.0},
        {"ground layer unit weight row 51", [](const DataSet& d) { return d.groundSections.sections[0].nLayers.unitWeight[51]; }, 10.0},
        {"ground layer summary first real", [](const DataSet& d) { return d.groundSections.sections[0].nLayerSummary.values[0]; }, 10.0},
        {"other force partialFactors[4]", [](const DataSet& d) { return d.otherForces.rows[23][19].partialFactors[4]; }, 1.0},
        {"other force partialFactors[0]", [](const DataSet& d) { return d.otherForces.rows[0][0].partialFactors[0]; }, 1.0},
        {"limit-state force partialFactors[2]", [](const DataSet& d) { return d.limitStateForces.rows[12][9].partialFactors[2]; }, 1.0},
        {"trial force partialFactors[1]", [](const DataSet& d) { return d.trialForces.rows[1][9].partialFactors[1]; }, 1.0},
    };
    auto ds = freshReset();
    // All rows read the same data set, which works because the getters receive it as const.
    // EXPECT_DOUBLE_EQ tolerates a difference of a few units in the last place, and a failing row
    // does not stop the remaining ones.
    for (const DefaultCase& c : cases) EXPECT_DOUBLE_EQ(c.get(*ds), c.expected) << c.field;
}

// Texts need their own test because the table of numeric defaults can hold nothing but values
// convertible to double.
TEST(Defaults, TextDefaults)
{
    auto ds = freshReset();
    EXPECT_EQ(ds->tideLevels.names[0], "H.W.L.");
    EXPECT_EQ(ds->tideLevels.names[1], "L.W.L.");
    EXPECT_EQ(ds->tideLevels.names[2], "H.H.W.L.");
    EXPECT_EQ(ds->tideLevels.names[3], "");
    EXPECT_EQ(ds->header.DataTitle, "");
    const auto& t = ds->caseTitles.titles;
    // The first index is the action and the second the title column, so these samples also prove
    // that the source table was transposed correctly.
    EXPECT_EQ(t[0][0], "波圧作用時");
    EXPECT_EQ(t[1][1], "Lv1地震動に関する変動状態");
    // Comes from table row 2, action 2: the row is mapped to column 3, so the text must not appear
    // in column 2.
    EXPECT_EQ(t[2][3], "津波時");
    EXPECT_EQ(t[1][4], "変動状態(L1地震動)");
    // Row 5 of the source table lands in column 7, because two columns have been skipped by then.
    EXPECT_EQ(t[2][7], "引き波が作用する場合");
    EXPECT_EQ(t[1][9], "港外側");
    EXPECT_EQ(t[0][10], "波の谷");
    // These are the four columns that the reset skips. A shifted column mapping would put a title
    // into at least one of them.
    for (int a = 0; a < 3; ++a)
        for (int col : {2, 5, 8, 11}) EXPECT_EQ(t[a][col], "") << a << "," << col;
}

// In both tables 1 means in use and 2 means not examined, so a plain zero-initialised table would
// fail here. The test guards the sequence of filling with 2 first and then setting the single 1.
TEST(Defaults, SwitchTablesHoldOneEntryInUse)
{
    auto ds = freshReset();
    // Only the first tide level is in use.
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(ds->tideLevels.inUse[i], i == 0 ? 1 : 2) << i;
    // Only the wave crest at the first tide level is examined; load case 13 is
    // tide 2, action 0, direction 1.
    for (int c = 0; c < kLoadCasesUsed; ++c) {
        // Splits the flat load case number into the three table indices, so the check goes through
        // the same mapping as other users of case numbers.
        const int16_t v = ds->activeCases.caseSwitch[caseTide(c)][caseAction(c)][caseDirection(c)];
        EXPECT_EQ(v, c == 0 ? 1 : 2) << c;
    }
    // The 24 load cases cover tide levels 0 to 3. The remaining levels of the table are read
    // directly, at the highest action and direction, to show that the fill reached them as well.
    for (int tide = 4; tide <= 8; ++tide) EXPECT_EQ(ds->activeCases.caseSwitch[tide][2][1], 2);
    // With six cases to a tide level and two directions to an action, 13 = 2*6 + 0*2 + 1, which
    // gives tide 2, action 0, direction 1.
    EXPECT_EQ(caseTide(13), 2);
    EXPECT_EQ(caseAction(13), 0);
    EXPECT_EQ(caseDirection(13), 1);
}

// Covers values that come out right only if the reset performs its steps in a certain order:
// copies taken after their source is final, and whole records cleared before single elements are
// set.
TEST(Defaults, OrderRules)
{
    auto ds = freshReset();
    // The dynamic water pressure row is a copy of the seismic coefficient row.
    for (int col = 0; col < kH19ColumnsUsed; ++col)
        EXPECT_EQ(ds->h19Factors.dynamicWaterPressure[col], ds->h19Factors.seismicCoefficient[col]) << col;
    // The ground page's working copy follows the reset sections.
    for (int i = 0; i < kGroundSectionsUsed; ++i)
        EXPECT_TRUE(ds->working.GroundSectionWorkingCopy[i] == ds->groundSections.sections[i]) << i;
    // The staging shape equals the cleared entry 0.
    BlockShape cleared;
    // The expected value is built with the same function the reset uses, so this compares against
    // the definition of a cleared shape instead of repeating its fields.
    clearBlockShape(cleared);
    EXPECT_TRUE(ds->LoadedShapeRecord == ds->shapes.entries[0]);
    EXPECT_TRUE(ds->LoadedShapeRecord == cleared);
    // Unit weights cleared before their first elements are set.
    const BlockRecord& b = ds->blocks.slots[5];
    // Elements 0 and 1 carry real defaults such as 24.0 and 13.9, so the loop starts at 2. Slot 5
    // stands for the others, since all slots receive the same record.
    for (int i = 2; i < 7; ++i) {
        EXPECT_EQ(b.caisson.unitWeights[i], 0) << i;
        EXPECT_EQ(b.layered.unitWeights[i], 0) << i;
        EXPECT_EQ(b.slopingTop.unitWeights[i], 0) << i;
    }
    // These two parts have no default unit weights at all, so even their first element must be 0.
    EXPECT_EQ(b.polygon.unitWeights[0], 0);
    EXPECT_EQ(b.upright.unitWeights[0], 0);
}

// Fills every table of the data set to its capacity with non-default values.
void fillToCapacity(DataSet& d)
{
    // Deliberately touches the last element of many tables, for example check point flag 14 and
    // force row 19, because a reset loop that ends one short would leave exactly those behind.
    // When a table gains a field with a default, setting it to something else here extends the
    // reset test to it.
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        BlockRecord& b = d.blocks.slots[s];
        b.blockType = kBlockCaisson;
        b.caisson.roomCountTransverse = 10;
        b.caisson.name = "ケーソン";
        for (int i = 0; i < 10; ++i) b.caisson.roomWidthsTransverse[i] = 3;
        b.caisson.outsideWallSlit.present = 1;
        b.caisson.outlineCount = 152;
        b.polygon.vertexCount = 119;
        b.layered.shapeIndex = 3;
        // Gives each slot a different letter index; slot 0 gets 0, which equals the default, so
        // slots 1 to 19 are the ones that can reveal a missing reset.
        d.blocks.BlockLetterIndex[s] = static_cast<int16_t>(s);
    }
    d.blocks.BlockCount = 20;
    d.shapes.shapeCount = 21;
    for (auto& e : d.shapes.entries) {
        e.name = "形状";
        e.layerCount = 51;
        e.pointCount = 100;
        e.segmentCount = 200;
    }
    // The staging record is dirtied apart from the table, because the reset restores it in a step
    // of its own.
    d.LoadedShapeRecord.name = "staged";
    d.checkPoints.CheckPointCount = 15;
    for (int i = 0; i < 15; ++i) {
        d.checkPoints.records[i].index = static_cast<int16_t>(i);
        d.checkPoints.records[i].pointX[0] = 1.5;
        d.checkPoints.records[i].relatedBlockCount = 20;
        d.checkPoints.records[i].relatedBlocks[19] = 1;
    }
    d.groundSections.GroundSectionCount = 5;
    for (auto& g : d.groundSections.sections) {
        g.groundKind = 3;
        g.nLayers.count = 52;
    }
    // Uses a kind different from the 3 given to the sections, so the working copy and its source
    // disagree before the reset. Afterwards both must hold the default section.
    d.working.GroundSectionWorkingCopy[2].groundKind = 6;
    for (int c = 0; c < kLoadCasesUsed; ++c) {
        d.otherForces.rowCounts[c] = 20;
        for (int r = 0; r < 20; ++r) {
            d.otherForces.rows[c][r].name = "力";
            d.otherForces.rows[c][r].verticalForce = 10;
            // Has to differ from the cleared value of a partial factor, which is 1.0 and not 0.
            d.otherForces.rows[c][r].partialFactors[2] = 1.3;
            d.otherForces.rows[c][r].checkPointFlags[14] = 1;
        }
    }
    for (int c = 0; c < kLimitStateCasesUsed; ++c) d.limitStateForces.rowCounts[c] = 10;
    d.limitStateForces.rows[12][9].horizontalForce = 5;
    // This setting lies outside the counts and rows that the shared table clearing handles, so it
    // needs its own non-default value.
    d.limitStateForces.caissonRangeCutMode = 2;
    d.trialForces.rowCounts = {10, 10};
    d.trialForces.rows[1][9].name = "x";
    d.dimensionPoints.pointCounts = {51, 51, 51, 51, 51, 51};
    d.dimensionPoints.pointX[4][50] = 7;
    d.limitStateWaves.fatigueSetCount = 26;
    // Covers all 26 fatigue sets. The values chosen differ from the defaults, for instance
    // breakingEffect 2 against 1 and lambdaCalculation 1 against 0.
    for (int s = 0; s < 26; ++s) {
        d.limitStateWaves.fatigueSets.significantWaveHeight[s] = 5;
        d.limitStateWaves.fatigueSets.breakingEffect[s] = 2;
        d.limitStateWaves.fatigueSets.lambdaCalculation[s] = 1;
        d.limitStateWaves.fatigueSets.setLevel[s] = 1.2;
    }
    d.limitStateWaves.ultimateSets.pressureAlpha2[7] = 3;
    d.limitStateWaves.limitStateSwitch = 1;
    d.waterLevelHistory.rowCount = 3;
    // Grows the row array to four elements, so the reset has to shrink it again and not just set
    // the row count to 0.
    d.waterLevelHistory.times = {0, 1, 2, 3};
    d.waterLevelHistory.pushDifferences[10] = 4;
    // Marks nine levels as in use, while the reset must leave 1 in the first one alone.
    d.tideLevels.inUse = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    d.activeCases.caseSwitch[3][2][1] = 1;
    d.conditions.CalculationMethod = 2;
    d.header.DataTitle = "題名";
    d.intensities.waveRecords[7].segmentCount[1] = 8;
    // The row is overwritten by the copy of the seismic coefficient row during the reset, so a
    // leftover 3 would show that the copy stopped early.
    d.h19Factors.dynamicWaterPressure[12] = 3;
    // Only working values that a reset clears or rebuilds may be changed in this function. Any
    // other working value, or the second rounding switch, would survive the reset and break the
    // comparison with a fresh data set.
    d.working.FloatingPagesWritten = -1;
    d.working.WaterLevelChartFile = "TSUWTL.BMP";
    d.working.WaterLevelChartSize = {640, 480};
}

// Resets, fills and resets again, so that every default has to be restored over foreign contents
// and not merely left over from construction.
TEST(Defaults, ResetAfterFullDataSetRestoresEveryCount)
{
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    fillToCapacity(*ds);
    resetDataToDefaults(*ds);

    // The single checks come before the comparison of whole objects, because a failure there would
    // not tell which member differs.
    EXPECT_EQ(ds->blocks.BlockCount, 0);
    EXPECT_EQ(ds->shapes.shapeCount, 0);
    EXPECT_EQ(ds->checkPoints.CheckPointCount, 0);
    EXPECT_EQ(ds->groundSections.GroundSectionCount, 0);
    EXPECT_EQ(ds->limitStateWaves.fatigueSetCount, 0);
    for (int c = 0; c < kLoadCasesUsed; ++c) EXPECT_EQ(ds->otherForces.rowCounts[c], 0) << c;
    for (int c = 0; c < kLimitStateCasesUsed; ++c) EXPECT_EQ(ds->limitStateForces.rowCounts[c], 0) << c;
    EXPECT_EQ(ds->trialForces.rowCounts[0], 0);
    EXPECT_EQ(ds->trialForces.rowCounts[1], 0);
    for (int s = 0; s < kDimensionSetsUsed; ++s) EXPECT_EQ(ds->dimensionPoints.pointCounts[s], 0) << s;
    EXPECT_EQ(ds->waterLevelHistory.rowCount, 0);
    // An empty data set still holds one history row, row 0, so the size is 1 while the row count
    // is 0.
    EXPECT_EQ(ds->waterLevelHistory.times.size(), 1u);
    for (int s = 0; s < kBlockSlotsUsed; ++s) EXPECT_EQ(ds->blocks.slots[s].blockType, kBlockEmpty) << s;
    // Every field of the limit-state wave sets is back at its default.
    EXPECT_TRUE(ds->limitStateWaves == freshReset()->limitStateWaves);
    EXPECT_EQ(ds->working.FloatingPagesWritten, 0);
    EXPECT_EQ(ds->working.WaterLevelChartFile, "");
    EXPECT_EQ(ds->working.WaterLevelChartSize[0], 0);
    // The whole data set equals a freshly reset one: resetting twice equals resetting once.
    EXPECT_TRUE(*ds == *freshReset());
}

// The counterpart of the full reset test: these values describe the program session or the user's
// selections, and a reset must not touch them. Each is set to a recognisable value first, since an
// untouched default would prove nothing.
TEST(Defaults, ResetKeepsWorkingValues)
{
    auto ds = freshReset();
    ds->working.ProgramFolder = "/opt/kz";
    ds->working.DataFilePath = "/data/a.QJ3";
    ds->working.DataName = "a";
    ds->working.DataVersion = 6013;
    ds->working.PageNumberTable[64] = 64;
    // Set to 1 so that it can be told apart from the value a new report group would give it. The
    // group is replaced as a whole during the reset, and the switch survives because it is saved
    // and written back.
    ds->report.RoundingSwitches[1] = 1;
    ds->working.SelectedBlockSlot = 3;
    ds->working.SelectedCheckPoint = 2;
    ds->working.CustomCaseTitles[23] = "独自";
    ds->working.ShapeFolder = "/lib/";
    resetDataToDefaults(*ds);
    EXPECT_EQ(ds->working.ProgramFolder, "/opt/kz");
    EXPECT_EQ(ds->working.DataFilePath, "/data/a.QJ3");
    EXPECT_EQ(ds->working.DataName, "a");
    EXPECT_EQ(ds->working.DataVersion, 6013);
    EXPECT_EQ(ds->working.PageNumberTable[64], 64);
    EXPECT_EQ(ds->report.RoundingSwitches[1], 1);
    // Element 0 of the same array is a normal default and is set to 1 by the reset; only its
    // neighbour is carried over.
    EXPECT_EQ(ds->report.RoundingSwitches[0], 1);
    EXPECT_EQ(ds->working.SelectedBlockSlot, 3);
    EXPECT_EQ(ds->working.SelectedCheckPoint, 2);
    EXPECT_EQ(ds->working.CustomCaseTitles[23], "独自");
    EXPECT_EQ(ds->working.ShapeFolder, "/lib/");
}

// The function must replace the whole record of one slot but leave the count, the letter index and
// the other slots to the caller. The test therefore dirties the slot thoroughly and also prepares
// values around it that must not change.
TEST(Defaults, ClearBlockSlotClearsOneSlotOnly)
{
    auto ds = freshReset();
    BlockRecord& b = ds->blocks.slots[4];
    b.blockType = kBlockCaisson;
    b.caisson.roomCountTransverse = 10;
    // Fills all ten rooms, so a partial clearing that follows the room count or stops early would
    // leave widths behind.
    for (int i = 0; i < 10; ++i) {
        b.caisson.roomWidthsTransverse[i] = 2.5;
        b.caisson.fillingLayerThickness[8][i] = 1.0;
    }
    // Visits the five slit descriptions of a caisson through pointers, setting the flag and the
    // last opening width of each.
    for (SlitShape* s : {&b.caisson.outsideWallSlit, &b.caisson.insideWallSlit, &b.caisson.spareSlit,
                         &b.caisson.transversePartitionSlit, &b.caisson.transverseSideWallSlit}) {
        s->present = 1;
        s->openingWidths[7] = 0.3;
    }
    ds->blocks.slots[5].blockType = kBlockRectangle;
    // The count and the letter index get non-default values so that an unwanted reset of either
    // becomes visible below.
    ds->blocks.BlockCount = 2;
    ds->blocks.BlockLetterIndex[4] = 4;

    clearBlockSlot(*ds, 4);
    // Compares the complete record, which covers all five slits and the parts for the other block
    // kinds. The two checks after it name typical fields to make a failure easier to read.
    EXPECT_TRUE(ds->blocks.slots[4] == clearedBlockRecord());
    EXPECT_EQ(ds->blocks.slots[4].caisson.roomWidthsTransverse[9], 0);
    EXPECT_EQ(ds->blocks.slots[4].caisson.transverseSideWallSlit.present, 0);
    EXPECT_EQ(ds->blocks.BlockCount, 2);
    EXPECT_EQ(ds->blocks.BlockLetterIndex[4], 4);
    EXPECT_EQ(ds->blocks.slots[5].blockType, kBlockRectangle);

    // Slots outside 0-19 are ignored.
    ds->blocks.slots[20].blockType = kBlockRectangle;
    // The array has an element 20 behind the used slots, so a missing upper bound check would
    // overwrite the type set just above. For slot -1 the call must simply return.
    clearBlockSlot(*ds, 20);
    clearBlockSlot(*ds, -1);
    EXPECT_EQ(ds->blocks.slots[20].blockType, kBlockRectangle);
}

// Clears the ordinary load cases alone. The last case, 23, is used to test the loop bound.
TEST(Defaults, ClearOtherForceRowsLeavesOtherTables)
{
    auto ds = freshReset();
    ds->otherForces.rowCounts[23] = 3;
    // Row 2 lies within the count of 3. After clearing it must equal the builder's result, whose
    // partial factors are 1.0, and not an all-zero row.
    ds->otherForces.rows[23][2].horizontalForce = 12;
    ds->limitStateForces.rowCounts[0] = 2;
    clearOtherForceRows(*ds);
    EXPECT_EQ(ds->otherForces.rowCounts[23], 0);
    EXPECT_TRUE(ds->otherForces.rows[23][2] == clearedOtherForceRow());
    // The limit-state table has the same kind of rows but is cleared by a different function, so
    // its count of 2 has to remain.
    EXPECT_EQ(ds->limitStateForces.rowCounts[0], 2);
}

// Works on the one data set that the whole program shares, unlike the other tests here. It leaves
// that data set in its reset state at the end, so later tests in the same process find no
// leftovers.
TEST(Defaults, GlobalInstanceAndLetters)
{
    resetDataToDefaults();
    EXPECT_EQ(data().blocks.BlockCount, 0);
    data().blocks.BlockLetterIndex[2] = 2;
    EXPECT_EQ(blockLetter(data(), 2), "C");
    // The letters repeat after 26: index 2 gives C, and index 27 gives B because 27 - 26 = 1 and
    // index 0 is A.
    data().blocks.BlockLetterIndex[2] = 27;
    EXPECT_EQ(blockLetter(data(), 2), "B");
    // One global data set: what is set through one call is seen through the next, and the
    // reset without argument clears that very data set.
    data().blocks.BlockCount = 3;
    data().header.DataTitle = "試験";
    // Reads through a second reference obtained by a new call, which would show the old values if
    // data() handed out copies.
    const DataSet& seen = data();
    EXPECT_EQ(seen.blocks.BlockCount, 3);
    EXPECT_EQ(seen.header.DataTitle, "試験");
    resetDataToDefaults();
    EXPECT_EQ(data().blocks.BlockCount, 0);
    EXPECT_EQ(data().header.DataTitle, "");
    // The index was still 27 before this reset, so the check proves that the table reset also
    // clears letter indices of slots that are empty.
    EXPECT_EQ(data().blocks.BlockLetterIndex[2], 0);
}

}  // namespace
}  // namespace design
