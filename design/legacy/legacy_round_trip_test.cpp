// The example data sets written as old data sets of version 4004 (main file and four side
// files, the readers' walks serving as writers) open equal to the examples in every value
// that the old layouts carry; every other value keeps the default of a new data set.
#include "design/legacy/legacy_data.h"

#include "design/legacy/legacy_test_support.h"
#include "design/legacy/legacy_writers.h"
#include "design/model/projectfile.h"
#include "platform/notifier.h"
#include "platform/numtext.h"

#include <gtest/gtest.h>

namespace design::legacy {
namespace {

using namespace test;

// Gives `x` the defaults `d` of a new data set in every value that an old data set of
// version 4004 does not carry (the layout tables of the main and side files name the rest).
void keepOnlyWhatOldFilesCarry(DataSet& x, const DataSet& d) {
    // The whole member is copied first and the version set after it; in the reverse order the copy
    // would overwrite 4004, and the comparison expects a read data set to hold that number.
    x.working = d.working;
    x.working.DataVersion = 4004;
    // The lists work in both directions. A field missing here must come back from the old files
    // with the example's value. A field listed here must come back with its default, so listing
    // one that the files do carry fails as soon as an example holds another value.
    DesignConditions& c = x.conditions;
    const DesignConditions& dc = d.conditions;
    c.backFillVerticalComponent = dc.backFillVerticalComponent;  // H47.3 to H47.5
    c.backFillResistanceLimit = dc.backFillResistanceLimit;
    c.backFillWaterSplitH19 = dc.backFillWaterSplitH19;
    c.submergedBuoyancyMethod = dc.submergedBuoyancyMethod;      // H49.2
    c.frictionCoefficientDigits = dc.frictionCoefficientDigits;  // later sections
    c.eccentricityOverturningCheck = dc.eccentricityOverturningCheck;
    c.incompleteCoverDpZero = dc.incompleteCoverDpZero;
    c.incompleteCoverLambdaMode = dc.incompleteCoverLambdaMode;
    c.reportHatching = dc.reportHatching;
    // Only element 8 falls back to its default; the other coefficients have to survive the round
    // trip.
    c.designSeismicCoefficients[8] = dc.designSeismicCoefficients[8];
    x.report.CaseOrder = d.report.CaseOrder;  // H60.6, H60.7
    x.report.headingSwitch = d.report.headingSwitch;
    // For tides from index 4 on, the whole row at middle index 2 takes the defaults; the other
    // rows of those tides keep the example's values at this point.
    for (int t = 4; t < static_cast<int>(kTideCapacity); ++t)
        x.activeCases.caseSwitch[t][2] = d.activeCases.caseSwitch[t][2];
    // Runs after the row copy above because it also covers those rows: last index 2 is expected to
    // be zero for every tide and every middle index, whatever the default holds there.
    for (auto& t : x.activeCases.caseSwitch)
        for (auto& a : t) a[2] = 0;
    x.safetyFactors.overturningCellularPullOut = d.safetyFactors.overturningCellularPullOut;
    x.safetyFactors.eccentricityLimitChoice = d.safetyFactors.eccentricityLimitChoice;
    WaveConditions& w = x.waves;
    const WaveConditions& dw = d.waves;
    w.fishingPortGoda = dw.fishingPortGoda;  // W24 to W27
    w.lambda0 = dw.lambda0;
    w.lambdaCalculation = dw.lambdaCalculation;
    w.equivalentDeepWaterHeight = dw.equivalentDeepWaterHeight;
    w.impulsiveDepthDLevel = dw.impulsiveDepthDLevel;
    w.satoLambdaBySection = dw.satoLambdaBySection;
    // Generic parameters let one body serve both the ultimate and the fatigue sets. The first is a
    // reference, so the defaults land in the expected data set itself.
    auto sets = [](auto& s, const auto& ds, int used) {
        // Options 3 to 6 take defaults, while 0 to 2 stay as in the example and are therefore
        // checked.
        for (int k = 3; k < 7; ++k) s.fishingPortOptions[k] = ds.fishingPortOptions[k];
        s.troughCheckMode = ds.troughCheckMode;
        s.overtopping = ds.overtopping;
        s.lambda0 = ds.lambda0;
        s.lambdaCalculation = ds.lambdaCalculation;
        s.equivalentDeepWaterHeight = ds.equivalentDeepWaterHeight;
        (void)used;
    };
    LimitStateWaveConditions& L = x.limitStateWaves;
    sets(L.ultimateSets, d.limitStateWaves.ultimateSets, 8);
    sets(L.fatigueSets, d.limitStateWaves.fatigueSets, 16);
    L.ultimateImpulsiveDepthDLevel = d.limitStateWaves.ultimateImpulsiveDepthDLevel;
    L.fatigueImpulsiveDepthDLevel = d.limitStateWaves.fatigueImpulsiveDepthDLevel;
    TsunamiConditions& T = x.tsunami;
    T.coveredTanimotoComputed = d.tsunami.coveredTanimotoComputed;
    T.coveredTanimotoAlpha = d.tsunami.coveredTanimotoAlpha;
    T.coveredTanimotoLambda = d.tsunami.coveredTanimotoLambda;
    T.coveredTanimotoLambdaFormula = d.tsunami.coveredTanimotoLambdaFormula;
    T.coveredTanimotoGroundLevel = d.tsunami.coveredTanimotoGroundLevel;
    x.h30Factors = d.h30Factors;
    AnchorConditions& a = x.anchor;
    const AnchorConditions& da = d.anchor;
    a.anchorKind = da.anchorKind;
    a.upliftConsidered = da.upliftConsidered;
    a.upliftParameter = da.upliftParameter;
    a.anchorBottomPointX = da.anchorBottomPointX;
    a.anchorBottomPointY = da.anchorBottomPointY;
    a.drillHoleDiameter = da.drillHoleDiameter;
    // Element 0 is left alone and must match the example.
    a.allowableBondStress[1] = da.allowableBondStress[1];
    a.allowableBondStress[2] = da.allowableBondStress[2];
    a.allowableLoadPartialFactor = da.allowableLoadPartialFactor;
    a.anchorResistanceFactor = da.anchorResistanceFactor;
    a.anchorLoadFactor = da.anchorLoadFactor;
    a.anchorAdjustmentFactor = da.anchorAdjustmentFactor;
    x.berm = d.berm;
    // The trial settings hold their own coveredTanimoto values, separate from those in x.tsunami,
    // so they need their own reset.
    WaterLevelTrialSettings& tr = x.waterLevelTrial;
    tr.coveredTanimotoComputed = d.waterLevelTrial.coveredTanimotoComputed;
    tr.coveredTanimotoAlpha = d.waterLevelTrial.coveredTanimotoAlpha;
    tr.coveredTanimotoLambda = d.waterLevelTrial.coveredTanimotoLambda;
    tr.coveredTanimotoLambdaFormula = d.waterLevelTrial.coveredTanimotoLambdaFormula;
    tr.coveredTanimotoGroundLevel = d.waterLevelTrial.coveredTanimotoGroundLevel;
    x.waterLevelHistory.timeStep = d.waterLevelHistory.timeStep;
    x.waveForceTrial = d.waveForceTrial;
    x.LoadedShapeRecord = d.LoadedShapeRecord;
    keepOnlyWhatOldWallFilesCarry(x, d, false);
    for (int s = 0; s < static_cast<int>(kGroundSectionCapacity); ++s) {
        GroundSection& g = x.groundSections.sections[s];
        const GroundSection& dg = d.groundSections.sections[s];
        g.rockBearing = dg.rockBearing;  // G13, G17
        // Past the used range the complete section is expected at its defaults, which also covers
        // the rockBearing copy just made.
        if (s >= kGroundSectionsUsed) g = dg;
        // The count comes from the example. With a count of 2, sections 0 and 1 keep their layers;
        // section 2, if below kGroundSectionsUsed, gets default nLayers and nLayerSummary, but its
        // remaining values must still match the example.
        if (s >= x.groundSections.GroundSectionCount) {  // soil layers: sections in use only
            g.nLayers = dg.nLayers;
            g.nLayerSummary = dg.nLayerSummary;
        }
    }
    // Works on the rows of one force table, with `cases` as the number of leading cases kept. The
    // loops take their sizes from t and index dt with them, so both tables must have the same
    // shape.
    auto forceRows = [](auto& t, const auto& dt, int cases) {
        for (int c = 0; c < static_cast<int>(t.rows.size()); ++c)
            for (int r = 0; r < static_cast<int>(t.rows[c].size()); ++r) {
                OtherForceRow& row = t.rows[c][r];
                // With cases = 2, as for the trial forces, cases 0 and 1 lose only the three
                // values below, and every row from case 2 on becomes a default row.
                if (c >= cases) {
                    row = dt.rows[c][r];
                    continue;
                }
                row.passiveResistance = dt.rows[c][r].passiveResistance;
                row.partialFactors[5] = dt.rows[c][r].partialFactors[5];
                row.checkPointFlags[15] = dt.rows[c][r].checkPointFlags[15];
            }
    };
    forceRows(x.otherForces, d.otherForces, kLoadCasesUsed);
    forceRows(x.limitStateForces, d.limitStateForces, kLimitStateCasesUsed);
    forceRows(x.trialForces, d.trialForces, 2);
    LimitStateForceTable& lf = x.limitStateForces;
    // These values lie outside the rows, so forceRows does not reach them.
    lf.caissonRangeCutMode = d.limitStateForces.caissonRangeCutMode;
    lf.reactionCutOutsideX = d.limitStateForces.reactionCutOutsideX;
    lf.reactionCutInsideX = d.limitStateForces.reactionCutInsideX;
    lf.upliftCutOutsideX = d.limitStateForces.upliftCutOutsideX;
    lf.upliftCutInsideX = d.limitStateForces.upliftCutInsideX;
    // Index 50 is expected to be a plain zero in each set, not the default of a new data set; the
    // other points must equal the example's.
    for (auto& set : x.dimensionPoints.pointX) set[50] = 0;
    for (auto& set : x.dimensionPoints.pointY) set[50] = 0;
}

// The parameter is an example's base name, used both to find its .QJ3 file and as the name handed
// to the old-format writer.
class RoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(RoundTrip, ExampleAsOldDataSetOfVersion4004) {
    Folder dir;
    auto example = defaultDataSet();
    const fs::path source = fs::path(KZ_SOURCE_DIR) / "examples" / (GetParam() + ".QJ3");
    // Stops the test on a failed load, since the later comparisons would otherwise say nothing
    // about the example.
    ASSERT_TRUE(loadProjectData(*example, source).ok());
    const fs::path path = writeOldDataSet(*example, 4004, dir.path(), GetParam());
    // Reading has to start from defaults: values the old files lack stay untouched, and the
    // expected set holds defaults in those places.
    auto read = defaultDataSet();
    platform::RecordingNotifier boxes;
    ASSERT_EQ(readLegacyDataFiles(*read, path, boxes), FileError::None);
    // A successful return is not enough; the reader must also have shown no message.
    EXPECT_TRUE(boxes.shown.empty());
    // The trimming is done on a copy made after writing, so the writer was given the full example
    // and values outside the old layouts are lost through the files, not beforehand.
    auto expected = std::make_unique<DataSet>(*example);
    keepOnlyWhatOldFilesCarry(*expected, *defaultDataSet());
    outlinesAsFileText(*expected);
    const DataSet& x = *expected;
    const DataSet& r = *read;
    // Expectations that do not stop the test let one run name every differing part. A failure
    // prints the compared expression, not the values.
    EXPECT_TRUE(r.header == x.header);
    EXPECT_TRUE(r.conditions == x.conditions);
    EXPECT_TRUE(r.tideLevels == x.tideLevels);
    EXPECT_TRUE(r.activeCases == x.activeCases);
    EXPECT_TRUE(r.safetyFactors == x.safetyFactors);
    EXPECT_TRUE(r.report == x.report);
    EXPECT_TRUE(r.caseTitles == x.caseTitles);
    EXPECT_TRUE(r.waves == x.waves);
    EXPECT_TRUE(r.limitStateWaves == x.limitStateWaves);
    EXPECT_TRUE(r.tsunami == x.tsunami);
    EXPECT_TRUE(r.intensities == x.intensities);
    EXPECT_TRUE(r.oldIntensities == x.oldIntensities);
    EXPECT_TRUE(r.h19Factors == x.h19Factors);
    EXPECT_TRUE(r.anchor == x.anchor);
    EXPECT_TRUE(r.waterLevelTrial == x.waterLevelTrial);
    EXPECT_TRUE(r.waterLevelHistory == x.waterLevelHistory);
    // Covers the used slots only; the whole-set comparison at the end is what is left for the
    // others.
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        const BlockRecord& rb = r.blocks.slots[s];
        const BlockRecord& xb = x.blocks.slots[s];
        EXPECT_TRUE(rb == xb) << "slot " << s;
        // The point listing is only for slots that differ. If the difference lies outside the
        // outline, no point is printed and the slot number is the only hint.
        if (rb == xb) continue;
        const CaissonBlockPart& a = rb.caisson;
        const CaissonBlockPart& b = xb.caisson;
        // Each line gives the read value before the expected one, x then y: "outline point 3: 1.5
        // 1.25, 0 0" means x was read as 1.5 instead of 1.25 and y agrees.
        for (std::size_t p = 0; p < kOutlinePointCapacity; ++p)
            if (a.outlineX[p] != b.outlineX[p] || a.outlineY[p] != b.outlineY[p])
                ADD_FAILURE() << "outline point " << p << ": " << a.outlineX[p] << " " << b.outlineX[p] << ", "
                              << a.outlineY[p] << " " << b.outlineY[p];
    }
    EXPECT_EQ(r.blocks.BlockCount, x.blocks.BlockCount);
    EXPECT_EQ(r.blocks.BlockLetterIndex, x.blocks.BlockLetterIndex);
    EXPECT_TRUE(r.shapes == x.shapes);
    EXPECT_TRUE(r.checkPoints == x.checkPoints);
    // Runs over the full capacity, so sections past the used range are checked too, against their
    // defaults.
    for (int s = 0; s < static_cast<int>(kGroundSectionCapacity); ++s)
        EXPECT_TRUE(r.groundSections.sections[s] == x.groundSections.sections[s]) << "section " << s;
    EXPECT_TRUE(r.otherForces == x.otherForces);
    EXPECT_TRUE(r.limitStateForces == x.limitStateForces);
    EXPECT_TRUE(r.trialForces == x.trialForces);
    EXPECT_TRUE(r.dimensionPoints == x.dimensionPoints);
    // Backs up the checks above for parts without a line of their own, such as h30Factors, berm
    // and waveForceTrial. If it alone fails, look among those.
    EXPECT_TRUE(r == x);
}

// Each name runs as a separate test and needs a matching .QJ3 file in the examples folder.
INSTANTIATE_TEST_SUITE_P(Examples, RoundTrip, ::testing::Values("caisson_breakwater", "block_wall"));

}  // namespace
}  // namespace design::legacy
