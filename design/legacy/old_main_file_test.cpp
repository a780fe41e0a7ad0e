// The old main data file: every item into its target, every version gate on both sides,
// files that end early, counts at and beyond their tables. Each file is built item by item
// from the layout tables (legacy_fixtures.h), with a value of its own per item.
#include "design/legacy/old_main_file.h"

#include "design/legacy/legacy_fixtures.h"
#include "design/legacy/legacy_test_support.h"
#include "platform/notifier.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace design::legacy {
namespace {

using namespace test;

// One result of reading a file: the data set, error and message boxes that the tests take from
// Outcome, plus the extras, which carry values the reader hands back outside the data set, such as
// the old triple, the keep-sign marks and the take-levels flag. A test needs both halves, because
// the targets look into either one.
struct Read : Outcome {
    OldMainExtras extras;
};

class OldMainFileTest : public ::testing::Test {
protected:
    // Reads the lines as an old main file named `name` over a data set at its defaults.
    std::unique_ptr<Read> read(const std::vector<std::string>& lines, const std::string& name = "old.QJ2") {
        // The result lives on the heap and is returned by pointer, so a test can hold several
        // reads side by side, as the gate test does with the file at a version and the file one
        // short of it.
        auto r = std::make_unique<Read>();
        const fs::path p = dir / name;
        // EXPECT and not ASSERT, because a fatal gtest assertion needs a function that returns
        // void. After a failed write the read below still runs, and its error then shows up in the
        // test as well.
        EXPECT_TRUE(platform::writeTextLines(p, lines));
        // The reader fills the data set, the extras and the boxes in place and returns just the
        // error code. The data set therefore has to be at its defaults beforehand: many checks
        // here compare what a file leaves untouched with those defaults.
        r->error = readOldMainFile(*r->ds, p, r->extras, r->boxes);
        return r;
    }
    // Takes a built file and passes on its lines alone. The expected values stay with the caller
    // in f.values, so the reader cannot see them.
    std::unique_ptr<Read> read(const OldFile& f, const std::string& name = "old.QJ2") { return read(f.lines, name); }
    // Builds the fixture file for a version. The setup is optional: an empty std::function
    // converts to false and is skipped, whereas calling it would throw std::bad_function_call.
    static OldFile build(int version, std::function<void(OldFile&)> setup = {}) {
        OldFile f;
        // The setup has to run before the build, since it puts overrides into f.set that the
        // builder is to use while it lays out the items. Set afterwards, they would come too late
        // for the lines.
        if (setup) setup(f);
        buildOldMainFile(f, version);
        return f;
    }
    // The folder the old files are written to. gtest makes a new fixture object for each TEST_F,
    // so tests do not share this member; reads within one test that use the same name go to the
    // same path.
    Folder dir;
};

using Target = std::function<Values(const DataSet&, const OldMainExtras&)>;

// The targets of the items, by the fixture's labels.
const std::map<std::string, Target>& targets() {
    // Built once, on the first call, and then shared by reference. The lambdas capture nothing and
    // get the data set and extras as arguments, so one table serves different reads. Each returns
    // its values in the order in which the item stores them, because the result is compared with
    // the fixture's list as a whole.
    static const std::map<std::string, Target> t = {
        {"A1", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.working.DataVersion)}; }},
        {"A6", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.DesignStandard)}; }},
        {"A7", [](const DataSet& d, const OldMainExtras&) { return first(d.tideLevels.inUse, 8); }},
        {"A8", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.breakingEffect, 8); }},
        {"A9", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.fishingPortOptions, 3); }},
        {"A10", [](const DataSet& d, const OldMainExtras&) {
             // Per tide level the two switches of column 0 and then the two of column 1, so 32
             // values for eight levels. The switches of column 2 come from item F29.2.
             return each(8, [&](int t) { return cat({first(d.activeCases.caseSwitch[t][0], 2),
                                                     first(d.activeCases.caseSwitch[t][1], 2)}); });
         }},
        {"A11", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.significantWaveHeight, 8); }},
        {"A12", [](const DataSet& d, const OldMainExtras&) { return first(d.tideLevels.levels, 8); }},
        {"A13", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.incidenceAngle, 1); }},
        {"A14", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.wavePeriod, 8); }},
        {"A15", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.frontGroundLevel, 1); }},
        {"A16", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.offshoreGroundLevel, 8); }},
        {"A17", [](const DataSet& d, const OldMainExtras&) { return Values{d.waves.depthHPrimeLevel, d.waves.depthDLevel}; }},
        {"A18", [](const DataSet&, const OldMainExtras& x) { return first(x.singleTriple, 3); }},
        {"A19", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.pressureAlpha1, 8); }},
        {"A20", [](const DataSet& d, const OldMainExtras&) { return first(d.conditions.designSeismicCoefficients, 8); }},
        {"A21", [](const DataSet& d, const OldMainExtras&) { return Values{d.conditions.SeawaterUnitWeight}; }},
        {"A22.W4", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.waveLengthMode, 8); }},
        {"A22.W6", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.waveLength, 8); }},
        {"A22.W10", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.impulsivePressure, 8); }},
        {"A22.W18", [](const DataSet& d, const OldMainExtras&) { return Values{d.waves.moundShoulderWidth}; }},
        {"A23", [](const DataSet& d, const OldMainExtras&) {
             // The order is sections, blocks, check points. CountsAtAndBeyondTheirTables relies on
             // it: {5, 20, 15} means 5 sections, 20 blocks and 15 check points.
             return Values{double(d.groundSections.GroundSectionCount), double(d.blocks.BlockCount),
                           double(d.checkPoints.CheckPointCount)};
         }},
        {"A24", [](const DataSet& d, const OldMainExtras&) { return first(d.otherForces.rowCounts, 2); }},
        {"A25", [](const DataSet& d, const OldMainExtras&) {
             // Seven pairs, 14 values. Sliding is at 0 and 1, overturning at 2 and 3, sandy
             // bearing at 4 and 5, clayey at 6 and 7, SCP sand at 8 and 9, toe pressure at 10 and
             // 11, eccentric load at 12 and 13. Other tests index the item by these positions, so
             // a change of order here has to be followed there.
             const auto& s = d.safetyFactors;
             return cat({first(s.sliding, 2), first(s.overturning, 2), first(s.bearingSandy, 2),
                         first(s.bearingClayey, 2), first(s.bearingScpSand, 2), first(s.allowableToePressure, 2),
                         first(s.eccentricInclinedLoad, 2)});
         }},
        {"A26.G1", [](const DataSet& d, const OldMainExtras&) {
             // The ground items cover five sections whatever GroundSectionCount says; the items
             // from F7 on go by the count instead.
             return each(5, [&](int s) { return Values{double(d.groundSections.sections[s].groundKind)}; });
         }},
        {"A26.G2", [](const DataSet& d, const OldMainExtras&) {
             return each(5, [&](int s) { return first(d.groundSections.sections[s].unitWeights[0], 2); });
         }},
        {"A26.G3", [](const DataSet& d, const OldMainExtras&) {
             return each(5, [&](int s) { return first(d.groundSections.sections[s].unitWeights[1], 2); });
         }},
        {"A26.G5", [](const DataSet& d, const OldMainExtras&) {
             // Embedment is split over two items: this one gives entries 0 and 1, and G6 below
             // gives entries 2 and 3 by starting at index 2.
             return each(5, [&](int s) { return first(d.groundSections.sections[s].embedment, 2); });
         }},
        {"A26.G6", [](const DataSet& d, const OldMainExtras&) {
             return each(5, [&](int s) { return first(d.groundSections.sections[s].embedment, 2, 2); });
         }},
        {"A26.G7", [](const DataSet& d, const OldMainExtras&) {
             return each(5, [&](int s) {
                 // Five real values per section. The formula switch of the same structure is an
                 // integer item of its own, G7.7, so it is left out here.
                 const GroundBearing& b = d.groundSections.sections[s].bearing;
                 return Values{b.shapeFactor, b.nGamma, b.nQ, b.frictionAngle, b.meanN};
             });
         }},
        {"A26.G7.7", [](const DataSet& d, const OldMainExtras&) {
             // The integer is widened to double because Values holds doubles for reals and
             // switches alike. The same cast appears wherever a switch or a count is listed by
             // name.
             return each(5, [&](int s) { return Values{double(d.groundSections.sections[s].bearing.phiFormula)}; });
         }},
        {"A26.G8", [](const DataSet& d, const OldMainExtras&) {
             return each(5, [&](int s) { return first(d.groundSections.sections[s].cohesion, 2); });
         }},
        {"A26.G9", [](const DataSet& d, const OldMainExtras&) {
             return each(5, [&](int s) { return first(d.groundSections.sections[s].scp, 7); });
         }},
        {"A27", [](const DataSet& d, const OldMainExtras&) {
             return each(6, [&](int k) {
                 // Six rows in one run, three for each of the cases 0 and 1. k / 3 gives the case
                 // and k % 3 the row: k = 5 is row 2 of case 1.
                 const OtherForceRow& r = d.otherForces.rows[k / 3][k % 3];
                 return Values{r.verticalForce, r.horizontalForce, r.positionX, r.positionY};
             });
         }},
        {"A28", [](const DataSet& d, const OldMainExtras&) { return first(d.dimensionPoints.pointCounts, 2); }},
        {"A29", [](const DataSet& d, const OldMainExtras&) {
             // Fifty x values for each of the sections 0 and 1, independent of the point counts in
             // A28. Sections 2 to 4 follow in D6.
             return each(2, [&](int s) { return first(d.dimensionPoints.pointX[s], 50); });
         }},
        {"A30", [](const DataSet& d, const OldMainExtras&) {
             return each(2, [&](int s) { return first(d.dimensionPoints.pointY[s], 50); });
         }},
        {"A31", [](const DataSet& d, const OldMainExtras&) {
             return each(5, [&](int s) { return first(d.groundSections.sections[s].unitWeights[2], 2); });
         }},
        {"B1", [](const DataSet& d, const OldMainExtras&) {
             // One value, kept in both places.
             const int16_t m = d.report.caissonDesignMethod;
             // A mismatch between the two places gives -1 in place of the value, so a reader that
             // stores the method in just one of them fails the comparison.
             return Values{m == d.limitStateWaves.caissonDesignMethod ? double(m) : -1.0};
         }},
        {"B4", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.setLevel, 8); }},
        {"B5", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.breakingEffect, 8); }},
        {"B6", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.significantWaveHeight, 8); }},
        {"B7", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.maximumWaveHeight, 8); }},
        {"B8", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.wavePeriod, 8); }},
        {"B9", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.waveLength, 8); }},
        {"B10", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.waveLengthMode, 8); }},
        {"B11", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.impulsivePressure, 8); }},
        {"B12", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.offshoreGroundLevel, 8); }},
        {"B13", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.pressureAlpha1, 8); }},
        {"B14", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.incidenceAngle, 1); }},
        {"B15", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.frontGroundLevel, 1); }},
        {"B16", [](const DataSet& d, const OldMainExtras&) {
             // Three single values of the ultimate sets in one item. B35 has the same three for
             // the fatigue sets.
             const auto& u = d.limitStateWaves.ultimateSets;
             return Values{u.depthHPrimeLevel, u.depthDLevel, u.moundShoulderWidth};
         }},
        {"B17", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.lambdaFactors[0], 3); }},
        {"B18", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.fishingPortOptions, 3); }},
        {"B19", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.limitStateWaves.limitStateSwitch)}; }},
        {"B20", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.limitStateWaves.fatigueSetCount)}; }},
        {"B23", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.setLevel, 16); }},
        {"B24", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.breakingEffect, 16); }},
        {"B25", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.significantWaveHeight, 16); }},
        {"B26", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.maximumWaveHeight, 16); }},
        {"B27", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.wavePeriod, 16); }},
        {"B28", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.waveLength, 16); }},
        {"B29", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.waveLengthMode, 16); }},
        {"B30", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.impulsivePressure, 16); }},
        {"B31", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.offshoreGroundLevel, 16); }},
        {"B32", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.pressureAlpha1, 16); }},
        {"B33", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.incidenceAngle, 1); }},
        {"B34", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.frontGroundLevel, 1); }},
        {"B35", [](const DataSet& d, const OldMainExtras&) {
             const auto& f = d.limitStateWaves.fatigueSets;
             return Values{f.depthHPrimeLevel, f.depthDLevel, f.moundShoulderWidth};
         }},
        {"B36", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.lambdaFactors[0], 3); }},
        {"B37", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.fishingPortOptions, 3); }},
        {"C.W21", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.pressureAlpha2, 8); }},
        {"C.L21", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.pressureAlpha2, 8); }},
        {"C.L49", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.pressureAlpha2, 16); }},
        {"D1", [](const DataSet& d, const OldMainExtras&) { return Values{d.conditions.dynamicPressureGroundOutside}; }},
        {"D2", [](const DataSet& d, const OldMainExtras&) { return Values{d.conditions.waveUpperLimitLevel}; }},
        {"D3", [](const DataSet& d, const OldMainExtras&) {
             // The third cohesion value of each section. The first two come from A26.G8, and D4
             // completes G9 in the same way with the eighth scp value.
             return each(5, [&](int s) { return Values{d.groundSections.sections[s].cohesion[2]}; });
         }},
        {"D4", [](const DataSet& d, const OldMainExtras&) {
             return each(5, [&](int s) { return Values{d.groundSections.sections[s].scp[7]}; });
         }},
        {"D5", [](const DataSet& d, const OldMainExtras&) { return first(d.dimensionPoints.pointCounts, 3, 2); }},
        {"D6", [](const DataSet& d, const OldMainExtras&) {
             // Index s runs over 0 to 2 and is shifted by 2, so these are the points of sections 2
             // to 4. A29 and A30 hold sections 0 and 1.
             return each(3, [&](int s) { return first(d.dimensionPoints.pointX[s + 2], 50); });
         }},
        {"D7", [](const DataSet& d, const OldMainExtras&) {
             return each(3, [&](int s) { return first(d.dimensionPoints.pointY[s + 2], 50); });
         }},
        {"D8", [](const DataSet& d, const OldMainExtras&) {
             const auto& c = d.conditions;
             // Four integer switches of the conditions in file order. D9 takes four more of the
             // same structure.
             return Values{double(c.upliftMode), double(c.partialBreakingUpliftMode), double(c.backFillInBearing),
                           double(c.backFillWaterSplitFishing)};
         }},
        {"D9", [](const DataSet& d, const OldMainExtras&) {
             const auto& c = d.conditions;
             return Values{double(c.negativeEccentricitySpread), double(c.backSpreadAngleMode),
                           double(c.negativeEccentricityReaction), double(c.secondLayerReactionMode)};
         }},
        {"D10.i", [](const DataSet& d, const OldMainExtras&) {
             // Options 3 and 4 continue the three options of A9, and F5 later adds two more from
             // index 5. The third value of this item belongs to another structure, the conditions.
             return Values{double(d.waves.fishingPortOptions[3]), double(d.waves.fishingPortOptions[4]),
                           double(d.conditions.upliftAboveTideMode)};
         }},
        {"D10.f", [](const DataSet& d, const OldMainExtras&) { return Values{d.conditions.upliftAboveTideHeight}; }},
        {"D11", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.dynamicPressureGroundMode)}; }},
        {"D12", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.intensities.intensitySource)}; }},
        {"D13", [](const DataSet& d, const OldMainExtras&) {
             // Three factors for each of 16 fatigue sets, set after set, 48 values. B36 fills set
             // 0 alone; from this item on, every set has factors of its own.
             return each(16, [&](int k) { return first(d.limitStateWaves.fatigueSets.lambdaFactors[k], 3); });
         }},
        {"D14", [](const DataSet& d, const OldMainExtras&) {
             return each(8, [&](int k) { return first(d.limitStateWaves.ultimateSets.lambdaFactors[k], 3); });
         }},
        {"D16", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.waves.slopingTopFormula)}; }},
        {"D17", [](const DataSet& d, const OldMainExtras&) { return cat({first(d.waves.slopeLowerEnd, 2), first(d.waves.slopeUpperEnd, 2)}); }},
        {"D18", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.maximumWaveHeight, 8); }},
        {"D19", [](const DataSet& d, const OldMainExtras&) { return Values{d.waves.seaBedSlope}; }},
        {"D20", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.incidenceAngle, 8); }},
        {"D21", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.incidenceAngle, 16); }},
        {"D22", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.waveUpperLimitMode)}; }},
        {"D23.i", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.waveLowerLimitMode)}; }},
        {"D23.f", [](const DataSet& d, const OldMainExtras&) { return Values{d.conditions.waveLowerLimitLevel}; }},
        {"D24.i", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.reactionWidthMode)}; }},
        {"D24.f", [](const DataSet& d, const OldMainExtras&) { return Values{d.conditions.reactionWidth}; }},
        {"E1", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.incidenceAngle, 8); }},
        {"E2", [](const DataSet& d, const OldMainExtras&) {
             // One item that feeds two structures: the first value goes to the report, the second
             // to the conditions.
             return Values{double(d.report.checkPointNotation), double(d.conditions.upliftFishingPortRule)};
         }},
        {"E3.counts", [](const DataSet& d, const OldMainExtras&) {
             // The eight old cases land on the load cases 0, 2, 6, 8, 12, 14, 18 and 20, which is
             // 6 * t and 6 * t + 2 for the tide levels t = 0 to 3. The load cases between them are
             // not touched by this item.
             return Values{double(d.otherForces.rowCounts[0]), double(d.otherForces.rowCounts[2]),
                           double(d.otherForces.rowCounts[6]), double(d.otherForces.rowCounts[8]),
                           double(d.otherForces.rowCounts[12]), double(d.otherForces.rowCounts[14]),
                           double(d.otherForces.rowCounts[18]), double(d.otherForces.rowCounts[20])};
         }},
        {"E3", [](const DataSet& d, const OldMainExtras&) {
             // The same eight load cases as kEightCases, here as an array because the lambda below
             // needs to index it. Being static, it needs no capture.
             static const int cases[8] = {0, 2, 6, 8, 12, 14, 18, 20};
             // Ten rows per old case, whatever its count, so 80 rows of four values. k = 37 is
             // cases[3] = 8 and row 7; k = 10 is load case 2, row 0.
             return each(80, [&](int k) {
                 const OtherForceRow& r = d.otherForces.rows[cases[k / 10]][k % 10];
                 return Values{r.verticalForce, r.horizontalForce, r.positionX, r.positionY};
             });
         }},
        {"E4", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.waves.troughCheckMode)}; }},
        {"E5.i", [](const DataSet& d, const OldMainExtras&) {
             // This label is not in the list of surviving items, because the reader changes a
             // stored 2 to 1. EveryItemReachesItsTarget checks it by hand instead.
             return each(5, [&](int s) { return Values{double(d.groundSections.sections[s].bearingMethod[0])}; });
         }},
        {"E5.f", [](const DataSet& d, const OldMainExtras&) {
             return each(5, [&](int s) { return first(d.groundSections.sections[s].moundGeometry, 4); });
         }},
        {"E6.f", [](const DataSet& d, const OldMainExtras&) {
             // Entries 4 to 7 of the mound geometry; E5.f holds entries 0 to 3.
             return each(5, [&](int s) { return first(d.groundSections.sections[s].moundGeometry, 4, 4); });
         }},
        {"E6.i", [](const DataSet& d, const OldMainExtras&) {
             return each(5, [&](int s) { return Values{double(d.groundSections.sections[s].bearingMethod[1])}; });
         }},
        {"E7", [](const DataSet& d, const OldMainExtras&) { return Values{d.conditions.dynamicPressureGroundInside}; }},
    };
    return t;
}

// Force rows of the listed cases, rows 0 .. count - 1 of each, one list per row field.
template <class Table, class F>
Values rowsOf(const Table& t, std::initializer_list<int> cases, F field, int fromRow = 0) {
    Values v;
    // The cases are visited in the order of the list, so the list has to follow the order in which
    // the file stores them. With the counts {2, 0, 1} the result has two rows of the first case,
    // none of the second and one of the third.
    for (int c : cases)
        for (int r = fromRow; r < t.rowCounts[c]; ++r) {
            // The field function also gets the case and row numbers. The keep-sign targets need
            // them, because those marks are not in the row but in the extras under the same two
            // indices.
            Values p = field(t.rows[c][r], c, r);
            v.insert(v.end(), p.begin(), p.end());
        }
    // The length depends on the counts in the data set, so a wrong count fails the comparison even
    // where the rows themselves are right. A case with a count at or below fromRow adds nothing.
    return v;
}
// The four real values of a force row in file order. The two unnamed numbers are there to fit the
// call in rowsOf; callers that have a row at hand pass zeros.
Values forces(const OtherForceRow& r, int, int) {
    return {r.verticalForce, r.horizontalForce, r.positionX, r.positionY};
}
// Five partial factors per row. The eight-case form has no such item; they come with the sixteen
// cases of F28.
Values factors(const OtherForceRow& r, int, int) { return first(r.partialFactors, 5); }
// Fifteen flags per row, one for each check point the table can hold, independent of how many
// check points are in use.
Values flags(const OtherForceRow& r, int, int) { return first(r.checkPointFlags, 15); }
Values moments(const OtherForceRow& r, int, int) { return {r.verticalMoment, r.horizontalMoment}; }
// A single switch per row, kept apart from the moments because the file stores switches and
// moments as separate items. The limit-state and trial rows have a moment item but no switch item.
Values momentSwitch(const OtherForceRow& r, int, int) { return {double(r.momentEntered)}; }

// Load cases of the old eight-case form, in file order. Old case 6, for example, is load case 18.
// A list object like this just points at its elements; here they live as long as the constant
// itself, so passing it by value is fine.
const std::initializer_list<int> kEightCases = {0, 2, 6, 8, 12, 14, 18, 20};
// Load cases of the sixteen-case form: 6 * t + 0 to 3 for the tide levels t = 0 to 3. Old case 5
// is t = 1 with offset 1, so load case 7, and old case 15 is load case 21.
const std::initializer_list<int> kSixteenCases = {0, 1, 2, 3, 6, 7, 8, 9, 12, 13, 14, 15, 18, 19, 20, 21};
// The twenty-four-case form uses the load case numbers directly. It adds 4, 5, 10, 11, 16, 17, 22
// and 23, the last two of each tide level.
const std::initializer_list<int> kAllCases = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                              12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
// Thirteen limit-state cases, numbered 0 to 12 in a force table of their own, separate from the
// load cases above.
const std::initializer_list<int> kLimitCases = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Row counts of the listed cases in list order. A template, because the load-case, limit-state and
// trial tables are different types that share the member rowCounts.
template <class Table>
Values counts(const Table& t, std::initializer_list<int> cases) {
    Values v;
    for (int c : cases) v.push_back(t.rowCounts[c]);
    return v;
}

// Takes n entries starting at index from out of each listed row. The rows are passed as pointers
// to members, so a target names the rows in file order and leaves the data set to the call. With
// three rows, n = 2 and from = 0 the result has six values.
Values h19(const DataSet& d, std::initializer_list<const H19FactorRow H19PartialFactorTable::*> rows, int n, int from) {
    Values v;
    for (auto m : rows) {
        Values p = first(d.h19Factors.*m, n, from);
        v.insert(v.end(), p.begin(), p.end());
    }
    return v;
}

// The same for the two factor tables that have several rows. The flag picks unit weight or tide
// level, and rows limits how many lines are taken: F1.H11 takes three lines of unit weight, F8 and
// F29 take four.
Values h19Matrix(const DataSet& d, bool unitWeight, int rows, int n, int from) {
    const auto& m = unitWeight ? d.h19Factors.unitWeight : d.h19Factors.tideLevel;
    return each(rows, [&](int r) { return first(m[r], n, from); });
}

// One entry from each of several rows, that is, a column of the table. F1 asks for entry 0 and F29
// for entry 2.
Values actionEntry(std::initializer_list<const ActionValues*> rows, int k) {
    Values v;
    for (const ActionValues* r : rows) v.push_back((*r)[k]);
    return v;
}

// One direction of a tsunami table for four tide levels. The table is indexed by tide level first,
// so one direction is picked out across the rows. Direction 0 is filled by the items F22 to F27,
// direction 1 by F29.15.
Values tsunamiEntry(const TsunamiDirectionReals& t, int dir) {
    return each(4, [&](int k) { return Values{t[k][dir]}; });
}
// The integer form for the formula codes, with the same order of values and a cast to double.
Values tsunamiEntry(const TsunamiDirectionInts& t, int dir) {
    return each(4, [&](int k) { return Values{double(t[k][dir])}; });
}

// The targets of block F. Several labels share a target on purpose: F22.T1 and F27.T1 both look at
// the formula codes, and F1.i and F8.method both at the calculation method. A later item
// overwrites the earlier one, so a value can be checked only in a file that ends before that
// happens.
const std::map<std::string, Target>& laterTargets() {
    using H = H19PartialFactorTable;
    static const std::map<std::string, Target> t = {
        {"F1.i", [](const DataSet& d, const OldMainExtras&) {
             return Values{double(d.report.RoundingSwitches[0]), double(d.conditions.CalculationMethod)};
         }},
        {"F1.H6", [](const DataSet& d, const OldMainExtras&) { return Values{d.h19Factors.frictionCoefficient[0]}; }},
        {"F1.H7to9", [](const DataSet& d, const OldMainExtras&) {
             // The first two entries of three rows, six values. The third entries of the same rows
             // are in F1.col2, and F8 later gives nine entries per row.
             return h19(d, {&H::horizontalWaveForce, &H::verticalWaveForce, &H::uplift}, 2, 0);
         }},
        {"F1.H10", [](const DataSet& d, const OldMainExtras&) { return h19Matrix(d, false, 4, 2, 0); }},
        {"F1.H11", [](const DataSet& d, const OldMainExtras&) { return h19Matrix(d, true, 3, 2, 0); }},
        {"F1.H16to20", [](const DataSet& d, const OldMainExtras&) {
             const auto& h = d.h19Factors;
             // The addresses point into the data set that was passed in, which outlives the call.
             return actionEntry({&h.surchargeQ, &h.sliceWeight, &h.tanPhi, &h.cohesion, &h.slipStructuralFactor}, 0);
         }},
        {"F1.col2", [](const DataSet& d, const OldMainExtras&) {
             const auto& h = d.h19Factors;
             // The third entry, index 2, of seven rows: three wave rows, the first tide-level line
             // and three unit-weight lines. The early layout stores this column apart from the
             // first two.
             return Values{h.horizontalWaveForce[2], h.verticalWaveForce[2], h.uplift[2], h.tideLevel[0][2],
                           h.unitWeight[0][2], h.unitWeight[1][2], h.unitWeight[2][2]};
         }},
        {"F2", [](const DataSet& d, const OldMainExtras&) {
             return each(5, [&](int s) { return Values{double(d.groundSections.sections[s].bearing.factorSource)}; });
         }},
        {"F3.W11", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.impulsiveDepthSource, 8); }},
        {"F3.W12", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.impulsiveDepth, 8); }},
        {"F3.W13", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.impulsiveWaveLength, 8); }},
        {"F3.W14", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.lambdaMode, 8); }},
        {"F3.W15", [](const DataSet& d, const OldMainExtras&) {
             // Stored column by column: first factor 0 of eight tide levels, then factor 1, then
             // factor 2. Value 9 is therefore lambdaFactors[1][1]. D13 and D14 go set by set
             // instead.
             return each(3, [&](int col) { return each(8, [&](int t) { return Values{d.waves.lambdaFactors[t][col]}; }); });
         }},
        {"F3.L13", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.impulsiveDepthSource, 8); }},
        {"F3.L14", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.impulsiveDepth, 8); }},
        {"F3.L15", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.impulsiveWaveLength, 8); }},
        {"F3.L16", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.lambdaMode, 8); }},
        {"F3.L41", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.impulsiveDepthSource, 16); }},
        {"F3.L42", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.impulsiveDepth, 16); }},
        {"F3.L43", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.impulsiveWaveLength, 16); }},
        {"F3.L44", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.lambdaMode, 16); }},
        {"F4", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.waves.portPressureFormula)}; }},
        {"F5", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.fishingPortOptions, 2, 5); }},
        {"F6.KF", [](const DataSet& d, const OldMainExtras&) {
             return Values{d.conditions.pullOutEarthPressureK, d.conditions.pullOutFrictionF};
         }},
        {"F6.n", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.pullOutLoadLayerCount)}; }},
        {"F6.rows", [](const DataSet& d, const OldMainExtras&) {
             const auto& l = d.conditions.pullOutLoadLayers;
             // As many rows as the data set says it has, four values each. A count that was read
             // wrongly shows as a list of the wrong length.
             return each(d.conditions.pullOutLoadLayerCount, [&](int r) {
                 return Values{l.upperLevel[r], l.lowerLevel[r], l.unitWeightAboveWater[r], l.unitWeightUnderWater[r]};
             });
         }},
        {"F6.H48.4", [](const DataSet& d, const OldMainExtras&) { return Values{d.conditions.pullOutSurcharge}; }},
        {"F7.count", [](const DataSet& d, const OldMainExtras&) {
             // Sections in use, not the five the table can hold. F7 has entries for as many
             // sections as item A23 announces.
             return each(d.groundSections.GroundSectionCount,
                         [&](int s) { return Values{double(d.groundSections.sections[s].nLayers.count)}; });
         }},
        {"F7.rows", [](const DataSet& d, const OldMainExtras&) {
             return each(d.groundSections.GroundSectionCount, [&](int s) {
                 // Rows within sections: the outer loop runs over the sections in use, the inner
                 // over the layers of each. With 2 layers in the first section and 1 in the second
                 // the result has 18 values.
                 const NValueLayerTable& L = d.groundSections.sections[s].nLayers;
                 return each(L.count, [&](int r) {
                     return Values{L.level[r], L.nValue[r], L.thickness[r], L.unitWeight[r], L.overburden[r],
                                   L.frictionAngle[r]};
                 });
             });
         }},
        {"F7.G15.i", [](const DataSet& d, const OldMainExtras&) {
             return each(d.groundSections.GroundSectionCount,
                         [&](int s) { return Values{double(d.groundSections.sections[s].nLayerSummary.flag)}; });
         }},
        {"F7.G15.f", [](const DataSet& d, const OldMainExtras&) {
             return each(d.groundSections.GroundSectionCount,
                         [&](int s) { return first(d.groundSections.sections[s].nLayerSummary.values, 3); });
         }},
        {"F7.G16", [](const DataSet& d, const OldMainExtras&) {
             // The summary values 3 to 5; F7.G15.f holds 0 to 2. The file keeps the two halves in
             // separate items.
             return each(d.groundSections.GroundSectionCount,
                         [&](int s) { return first(d.groundSections.sections[s].nLayerSummary.values, 3, 3); });
         }},
        {"F8.method", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.CalculationMethod)}; }},
        {"F8.H6to9", [](const DataSet& d, const OldMainExtras&) {
             // Nine entries per row from index 0, 36 values for the four rows. F29.3 continues the
             // same rows with entries 9 to 12.
             return h19(d, {&H::frictionCoefficient, &H::horizontalWaveForce, &H::verticalWaveForce, &H::uplift}, 9, 0);
         }},
        {"F8.H10H11", [](const DataSet& d, const OldMainExtras&) {
             // Tide-level lines come first and unit-weight lines second. F29.4 has them the other
             // way round, so the two targets must not be merged.
             return cat({h19Matrix(d, false, 4, 9, 0), h19Matrix(d, true, 4, 9, 0)});
         }},
        {"F8.H12to14", [](const DataSet& d, const OldMainExtras&) {
             // The order of these three rows differs from F29.5, where the structural analysis
             // factor comes last. It follows the item, not the table.
             return h19(d, {&H::structuralAnalysisFactor, &H::seismicCoefficient, &H::dynamicWaterPressure}, 9, 0);
         }},
        {"F8.H16to20", [](const DataSet& d, const OldMainExtras&) {
             const auto& h = d.h19Factors;
             // Two entries of each row here; the third entries follow in F29.7.
             return cat({first(h.surchargeQ, 2), first(h.sliceWeight, 2), first(h.tanPhi, 2), first(h.cohesion, 2),
                         first(h.slipStructuralFactor, 2)});
         }},
        {"F8.H23", [](const DataSet& d, const OldMainExtras&) {
             const auto& h = d.h19Factors;
             return Values{h.backFillSlidingResistance, h.backFillStructuralFactor, h.pullOutStructuralFactor};
         }},
        {"F9", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.overtoppingDepthMode)}; }},
        {"F10", [](const DataSet& d, const OldMainExtras&) {
             return cat({first(d.safetyFactors.slidingWithBackFill, 2), first(d.safetyFactors.overturningWithBackFill, 2)});
         }},
        {"F11", [](const DataSet& d, const OldMainExtras& x) {
             // The marks sit in the extras, so the row argument is unused and the lambda indexes
             // by case and row. It captures x by reference, which is fine since rowsOf runs within
             // this call.
             return rowsOf(d.otherForces, kEightCases, [&](const OtherForceRow&, int c, int r) { return Values{double(x.keepSign[c][r])}; });
         }},
        {"F12", [](const DataSet& d, const OldMainExtras&) { return first(d.safetyFactors.bearingScpClay, 2); }},
        {"F13", [](const DataSet& d, const OldMainExtras&) {
             // A pair for sandy and a pair for clayey bearing. Their third entries come from F29.7
             // together with five other rows.
             return cat({first(d.h19Factors.sandyBearingResistance, 2), first(d.h19Factors.clayeyBearingResistance, 2)});
         }},
        {"F14", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.reservedMethodSwitch)}; }},
        {"F15", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.otherForces, kEightCases, flags); }},
        {"F16.W22", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.maximumHeightWithin5H, 8); }},
        {"F16.L22", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.maximumHeightWithin5H, 8); }},
        {"F16.L50", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.maximumHeightWithin5H, 16); }},
        {"F17", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.cellularPullOutCheck)}; }},
        {"F18", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.otherForces, kEightCases, forces, 10); }},
        {"F18.keep", [](const DataSet& d, const OldMainExtras& x) {
             // The last argument starts at row 10, so this covers rows beyond the ten that E3
             // stores per case. A case with 12 rows adds rows 10 and 11, one with 10 or fewer adds
             // nothing.
             return rowsOf(d.otherForces, kEightCases, [&](const OtherForceRow&, int c, int r) { return Values{double(x.keepSign[c][r])}; }, 10);
         }},
        {"F18.flags", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.otherForces, kEightCases, flags, 10); }},
        {"F19.W8", [](const DataSet& d, const OldMainExtras&) { return first(d.waves.frontGroundLevel, 8); }},
        {"F19.L10", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.ultimateSets.frontGroundLevel, 8); }},
        {"F19.L38", [](const DataSet& d, const OldMainExtras&) { return first(d.limitStateWaves.fatigueSets.frontGroundLevel, 16); }},
        {"F20.1", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.upliftReductionMode)}; }},
        {"F20.2", [](const DataSet& d, const OldMainExtras&) { return Values{d.conditions.upliftReductionFactor}; }},
        {"F20.3", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.upliftReductionTarget)}; }},
        {"F21", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.blockDivisionDirection)}; }},
        {"F22.T1", [](const DataSet& d, const OldMainExtras&) { return tsunamiEntry(d.tsunami.formula, 0); }},
        {"F22.T3", [](const DataSet& d, const OldMainExtras&) { return tsunamiEntry(d.tsunami.frontCorrection, 0); }},
        {"F23", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.waves.overtopping)}; }},
        {"F24", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.depthLowerLimitMode)}; }},
        {"F25", [](const DataSet& d, const OldMainExtras&) { return tsunamiEntry(d.tsunami.backRise, 0); }},
        {"F27.T1", [](const DataSet& d, const OldMainExtras&) { return tsunamiEntry(d.tsunami.formula, 0); }},
        {"F27.T3to6", [](const DataSet& d, const OldMainExtras&) {
             // Four tables for direction 0, four tide levels each, 16 values. F29.15.f has the
             // same tables for direction 1 in another order: the two rises first, then the two
             // corrections.
             const auto& T = d.tsunami;
             return cat({tsunamiEntry(T.frontCorrection, 0), tsunamiEntry(T.backCorrection, 0),
                         tsunamiEntry(T.frontRise, 0), tsunamiEntry(T.backRise, 0)});
         }},
        {"F27.H41.3", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.backUpperLimitMode)}; }},
        {"F27.H41.4", [](const DataSet& d, const OldMainExtras&) { return Values{d.conditions.backUpperLimitLevel}; }},
        {"F27.H41.1", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.backLowerLimitMode)}; }},
        {"F27.H41.2", [](const DataSet& d, const OldMainExtras&) { return Values{d.conditions.backLowerLimitLevel}; }},
        {"F28.count", [](const DataSet& d, const OldMainExtras&) { return counts(d.otherForces, kSixteenCases); }},
        {"F28.f", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.otherForces, kSixteenCases, forces); }},
        {"F28.keep", [](const DataSet& d, const OldMainExtras& x) {
             return rowsOf(d.otherForces, kSixteenCases, [&](const OtherForceRow&, int c, int r) { return Values{double(x.keepSign[c][r])}; });
         }},
        {"F28.pf", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.otherForces, kSixteenCases, factors); }},
        {"F28.flags", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.otherForces, kSixteenCases, flags); }},
        {"F29.2", [](const DataSet& d, const OldMainExtras&) {
             // Column 2 of the case switches for four tide levels, where A10 covers columns 0 and
             // 1 for eight.
             return each(4, [&](int t) { return first(d.activeCases.caseSwitch[t][2], 2); });
         }},
        {"F29.3", [](const DataSet& d, const OldMainExtras&) {
             return h19(d, {&H::frictionCoefficient, &H::horizontalWaveForce, &H::verticalWaveForce, &H::uplift}, 4, 9);
         }},
        {"F29.4", [](const DataSet& d, const OldMainExtras&) {
             // Entries 9 to 12 of four lines per table. Together with the nine entries of F8 this
             // fills thirteen per line.
             return cat({h19Matrix(d, true, 4, 4, 9), h19Matrix(d, false, 4, 4, 9)});
         }},
        {"F29.5", [](const DataSet& d, const OldMainExtras&) {
             return h19(d, {&H::seismicCoefficient, &H::dynamicWaterPressure, &H::structuralAnalysisFactor}, 4, 9);
         }},
        {"F29.6", [](const DataSet& d, const OldMainExtras&) { return first(d.h19Factors.slidingResistance, 13); }},
        {"F29.7", [](const DataSet& d, const OldMainExtras&) {
             const auto& h = d.h19Factors;
             // Entry 2 of seven rows. Entries 0 and 1 of these rows come from F8.H16to20 and F13.
             return actionEntry({&h.surchargeQ, &h.sliceWeight, &h.tanPhi, &h.cohesion, &h.slipStructuralFactor,
                                 &h.sandyBearingResistance, &h.clayeyBearingResistance}, 2);
         }},
        {"F29.8", [](const DataSet& d, const OldMainExtras&) {
             const auto& s = d.safetyFactors;
             // Entry 2 of ten rows of safety factors. The pairs at 0 and 1 come from A25, and from
             // F10 and F12 for the rows that A25 lacks.
             return actionEntry({&s.sliding, &s.overturning, &s.bearingSandy, &s.bearingClayey, &s.bearingScpSand,
                                 &s.bearingScpClay, &s.allowableToePressure, &s.eccentricInclinedLoad,
                                 &s.slidingWithBackFill, &s.overturningWithBackFill}, 2);
         }},
        {"F29.9.count", [](const DataSet& d, const OldMainExtras&) { return counts(d.otherForces, kAllCases); }},
        {"F29.9.f", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.otherForces, kAllCases, forces); }},
        {"F29.9.keep", [](const DataSet& d, const OldMainExtras& x) {
             return rowsOf(d.otherForces, kAllCases, [&](const OtherForceRow&, int c, int r) { return Values{double(x.keepSign[c][r])}; });
         }},
        {"F29.9.pf", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.otherForces, kAllCases, factors); }},
        {"F29.9.flags", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.otherForces, kAllCases, flags); }},
        {"F29.10", [](const DataSet& d, const OldMainExtras&) { return first(d.tsunami.amplitude, 4); }},
        {"F29.12", [](const DataSet& d, const OldMainExtras&) {
             return Values{double(d.report.resultListFigure), double(d.report.resultListTable),
                           double(d.conditions.smallInclinationReport)};
         }},
        {"F29.13.count", [](const DataSet& d, const OldMainExtras&) { return counts(d.limitStateForces, kLimitCases); }},
        {"F29.13.f", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.limitStateForces, kLimitCases, forces); }},
        {"F29.13.pf", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.limitStateForces, kLimitCases, factors); }},
        {"F29.13.flags", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.limitStateForces, kLimitCases, flags); }},
        {"F29.14.i", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.conditions.pressureReductionMode)}; }},
        {"F29.14.f", [](const DataSet& d, const OldMainExtras&) {
             const auto& c = d.conditions;
             return Values{c.pressureReductionRate, c.pressureReductionUpperLevel, c.pressureReductionLowerLevel};
         }},
        {"F29.15.i", [](const DataSet& d, const OldMainExtras&) { return tsunamiEntry(d.tsunami.formula, 1); }},
        {"F29.15.f", [](const DataSet& d, const OldMainExtras&) {
             const auto& T = d.tsunami;
             // Direction 1 with rises ahead of corrections. Swapping the groups to match F27.T3to6
             // would compare values with the wrong tables.
             return cat({tsunamiEntry(T.frontRise, 1), tsunamiEntry(T.backRise, 1), tsunamiEntry(T.frontCorrection, 1),
                         tsunamiEntry(T.backCorrection, 1)});
         }},
        {"F29.16.i", [](const DataSet& d, const OldMainExtras&) {
             const auto& w = d.waterLevelTrial;
             return Values{double(w.legacySwitchA), double(w.legacySwitchB), double(w.amplitudeIsFullHeight)};
         }},
        {"F29.16.f", [](const DataSet& d, const OldMainExtras&) {
             const auto& w = d.waterLevelTrial;
             return Values{w.stillWaterLevel, w.startTime, w.endTime};
         }},
        {"F29.17", [](const DataSet& d, const OldMainExtras&) { return first(d.waterLevelTrial.legacyCorrectionFactors, 4); }},
        {"F29.18.count", [](const DataSet& d, const OldMainExtras&) { return counts(d.trialForces, {0, 1}); }},
        {"F29.18.f", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.trialForces, {0, 1}, forces); }},
        {"F29.18.flags", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.trialForces, {0, 1}, flags); }},
        {"F30.cases.sw", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.otherForces, kAllCases, momentSwitch); }},
        {"F30.cases.m", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.otherForces, kAllCases, moments); }},
        {"F30.limit.m", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.limitStateForces, kLimitCases, moments); }},
        {"F30.trial.m", [](const DataSet& d, const OldMainExtras&) { return rowsOf(d.trialForces, {0, 1}, moments); }},
        {"F31.codes", [](const DataSet& d, const OldMainExtras&) { return first(d.waterLevelTrial.patternFormula, 6); }},
        {"F31.first", [](const DataSet& d, const OldMainExtras&) { return first(d.waterLevelTrial.frontFactors, 6); }},
        {"F31.second", [](const DataSet& d, const OldMainExtras&) { return first(d.waterLevelTrial.backFactors, 6); }},
        {"F32.H50", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.anchor.anchorCheck)}; }},
        {"F32.H51.f", [](const DataSet& d, const OldMainExtras&) {
             const auto& a = d.anchor;
             return Values{a.anchorAngle, a.anchorX, a.anchorY, a.anchorSpacing};
         }},
        {"F32.H51.i", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.anchor.anchorReserved)}; }},
        {"F32.7", [](const DataSet& d, const OldMainExtras&) {
             const auto& a = d.anchor;
             // Only entry 0 of the bond stresses is listed, followed by six single and grouped
             // values, seven in total, in the order of the item.
             return cat({Values{a.allowableBondStress[0], a.peripheralFriction}, first(a.safetyFactor, 3),
                         Values{a.lengthRoundingUnit, a.minimumLength}});
         }},
        {"F32.H54", [](const DataSet& d, const OldMainExtras&) { return first(d.anchor.designTension, 3); }},
        {"F32.H55", [](const DataSet& d, const OldMainExtras&) { return Values{double(d.anchor.tensionPerCheckPoint)}; }},
        {"F32.15", [](const DataSet& d, const OldMainExtras&) { return first(d.anchor.checkPointTension, 15); }},
        {"F32.H58", [](const DataSet& d, const OldMainExtras&) { return first(d.anchor.allowableLoadFactor, 3); }},
        {"F32.H59", [](const DataSet& d, const OldMainExtras&) {
             return Values{double(d.anchor.horizontalForceMode), double(d.anchor.horizontalMomentMode)};
         }},
    };
    return t;
}

// Looks a label up in the first table and then in the second. The labels do not overlap: the first
// table holds blocks A to E, the second block F.
Values target(const std::string& label, const DataSet& d, const OldMainExtras& x) {
    auto it = targets().find(label);
    if (it != targets().end()) return it->second(d, x);
    // at() throws std::out_of_range for a label that neither table knows, so a misspelt label
    // fails the test instead of passing unchecked.
    return laterTargets().at(label)(d, x);
}

// The labels whose values a file of version 4004 leaves in their targets (the others are
// read again by later items).
const char* const kSurvivingAt4004[] = {
    "A1",           "A6",        "A7",           "A8",           "A9",          "A11",         "A12",
    "A14",          "A16",       "A17",          "A18",          "A19",         "A20",         "A21",
    "A22.W4",       "A22.W6",    "A22.W10",      "A22.W18",      "A23",         "A26.G1",      "A26.G2",
    "A26.G3",       "A26.G5",    "A26.G6",       "A26.G7",       "A26.G7.7",    "A26.G8",      "A26.G9",
    "A28",          "A29",       "A30",          "A31",          "B1",          "B4",          "B5",
    "B6",           "B7",        "B8",           "B9",           "B10",         "B11",         "B12",
    "B13",          "B16",       "B18",          "B19",          "B20",         "B23",         "B24",
    "B25",          "B26",       "B27",          "B28",          "B29",         "B30",         "B31",
    "B32",          "B35",       "B37",          "C.W21",        "C.L21",       "C.L49",       "D1",
    "D2",           "D3",        "D4",           "D5",           "D6",          "D7",          "D8",
    "D9",           "D10.i",     "D10.f",        "D11",          "D12",         "D13",         "D14",
    "D16",          "D17",       "D18",          "D19",          "D20",         "D21",         "D22",
    "D23.i",        "D23.f",     "D24.i",        "D24.f",        "E1",          "E2",          "E4",
    "E5.f",         "E6.f",      "E6.i",         "E7",           "F2",          "F3.W11",      "F3.W12",
    "F3.W13",       "F3.W14",    "F3.W15",       "F3.L13",       "F3.L14",      "F3.L15",      "F3.L16",
    "F3.L41",       "F3.L42",    "F3.L43",       "F3.L44",       "F4",          "F5",          "F6.KF",
    "F6.n",         "F6.rows",   "F6.H48.4",     "F7.count",     "F7.rows",     "F7.G15.i",    "F7.G15.f",
    "F7.G16",       "F8.method", "F8.H6to9",     "F8.H10H11",    "F8.H12to14",  "F8.H16to20",  "F8.H23",
    "F9",           "F10",       "F12",          "F13",          "F14",         "F16.W22",     "F16.L22",
    "F16.L50",      "F17",       "F19.W8",       "F19.L10",      "F19.L38",     "F20.1",       "F20.2",
    "F20.3",        "F21",       "F23",          "F24",          "F27.T1",      "F27.T3to6",   "F27.H41.3",
    "F27.H41.4",    "F27.H41.1", "F27.H41.2",    "F29.2",        "F29.3",       "F29.4",       "F29.5",
    "F29.6",        "F29.7",     "F29.8",        "F29.9.count",  "F29.9.f",     "F29.9.keep",  "F29.9.pf",
    "F29.9.flags",  "F29.10",    "F29.12",       "F29.13.count", "F29.13.f",    "F29.13.pf",   "F29.13.flags",
    "F29.14.i",     "F29.14.f",  "F29.15.i",     "F29.15.f",     "F29.16.i",    "F29.16.f",    "F29.17",
    "F29.18.count", "F29.18.f",  "F29.18.flags", "F30.cases.sw", "F30.cases.m", "F30.limit.m", "F30.trial.m",
    "F31.codes",    "F31.first", "F31.second",   "F32.H50",      "F32.H51.f",   "F32.H51.i",   "F32.7",
    "F32.H54",      "F32.H55",   "F32.15",       "F32.H58",      "F32.H59"};

// Reads a complete file of version 4004, the highest version built here. Just the labels in the
// list above can be compared with the fixture; for the others a later item has already replaced
// the value. What the lists of numbers cannot show, such as names, titles and a converted code, is
// checked below by hand.
TEST_F(OldMainFileTest, EveryItemReachesItsTarget) {
    const OldFile f = build(4004);
    auto r = read(f);
    // Fatal, because the comparisons that follow would give a long list of misleading failures
    // after a read that broke off.
    ASSERT_EQ(r->error, FileError::None);
    EXPECT_TRUE(r->boxes.shown.empty());
    for (const char* label : kSurvivingAt4004) {
        SCOPED_TRACE(label);
        // The comparison is exact, with no tolerance. at() also throws if the fixture did not
        // write the label into this version, so an entry that has gone stale in the list is
        // noticed.
        EXPECT_EQ(target(label, *r->ds, r->extras), f.values.at(label));
    }
    const DataSet& d = *r->ds;
    // Lines: the title and job name lose their blanks, the name of the fourth tide level
    // (block D) is read again by item F22, which keeps its blanks.
    EXPECT_EQ(d.header.DataTitle, "旧データ");
    EXPECT_EQ(d.header.DataComment, "旧コメント");
    // Compared with the text as the fixture wrote it, blanks included, for the four tide levels
    // that F22 names.
    for (int t = 0; t < 4; ++t) EXPECT_EQ(d.tideLevels.names[t], f.textAt("F22.names", t));
    EXPECT_EQ(d.tideLevels.names[3], " 潮位3 ");
    // A stored bearing method of 2 becomes 1; 0, 1, 3 and 5 stay.
    EXPECT_EQ(targets().at("E5.i")(d, r->extras), (Values{1, 0, 1, 3, 5}));
    // The flag is 0 in a file of version 4004. Files of version 2199 set it to 1, as the entry for
    // version 2200 in gates() and the test for version 2199 check.
    EXPECT_EQ(r->extras.takeLevelsFromSection, 0);
    // Names of the force rows: trimmed for the load cases, as read for limit states and trials.
    EXPECT_EQ(d.otherForces.rows[0][0].name, "F29.9 行0");
    EXPECT_EQ(d.limitStateForces.rows[1][0].name, f.textAt("F29.13.name", 0));
    // The literal repeats the line above on purpose: it shows that the fixture's own text really
    // has blanks on both sides, without which the check for untrimmed names would prove nothing.
    EXPECT_EQ(d.limitStateForces.rows[1][0].name, "  F29.13 行0  ");
    EXPECT_EQ(d.trialForces.rows[0][0].name, "  F29.18 行0  ");
    // Case titles: rows 0 to 2 of the columns 0, 3, 1, 4, 6, 9, 7 and 10 in turn, as read.
    EXPECT_EQ(d.caseTitles.titles[0][0], " 標題0 ");
    EXPECT_EQ(d.caseTitles.titles[2][3], " 標題5 ");
    EXPECT_EQ(d.caseTitles.titles[1][1], " 標題7 ");
    // Title k goes to row k % 3 of column number k / 3 in that sequence. Title 23 gives row 2 and
    // the eighth column, which is 10; title 5 gives row 2 and the second column, 3.
    EXPECT_EQ(d.caseTitles.titles[2][10], " 標題23 ");
}

}  // namespace
}  // namespace design::legacy

namespace design::legacy {
namespace {

using namespace test;

// What a group gives its targets when the file's version lacks it, checked on the data set
// read from a file one version short (its fixture at hand).
using Skipped = std::function<void(const DataSet&, const OldMainExtras&, const OldFile&)>;

// The targets keep the values of a data set at its defaults.
Skipped unchanged(std::vector<std::string> labels) {
    // The labels are captured by copy, since the function is kept in the static gate table long
    // after the argument is gone.
    return [labels](const DataSet& d, const OldMainExtras& x, const OldFile&) {
        // A new default data set for each call, so the expectation follows the defaults of the
        // program and needs no numbers here. Targets that go by a count use the count of their own
        // data set on each side.
        auto fresh = defaultDataSet();
        OldMainExtras none;
        // The label is printed with a failure because one call checks several of them.
        for (const std::string& l : labels) EXPECT_EQ(target(l, d, x), target(l, *fresh, none)) << l;
    };
}

// One version step of the file format. EachGroupFromItsVersionOnAndItsDefaultsBefore reads two
// files for it: at the version the labels must match the fixture, and one version below, skipped
// states what the targets hold instead.
struct Gate {
    int version;                      // the first version that has the group
    std::vector<std::string> labels;  // its items
    Skipped skipped;
};

// The steps in ascending order. Since each entry is tested with the file just below its own
// version, that file still holds the groups of the entries before it, and the fallbacks can refer
// to values of those groups.
const std::vector<Gate>& gates() {
    static const std::vector<Gate> g = {
        {2120,
         {"B1",  "B4",  "B5",  "B6",  "B7",  "B8",  "B9",  "B10", "B11", "B12", "B13",
          "B14", "B15", "B16", "B17", "B18", "B19", "B20", "B23", "B24", "B25", "B26",
          "B27", "B28", "B29", "B30", "B31", "B32", "B33", "B34", "B35", "B36", "B37"},
         [](const DataSet& d, const OldMainExtras&, const OldFile&) {
             // Without block B the limit-state data are not simply zero: the breaking effect is 1,
             // the first pressure coefficient 1.5, the lambda factors 1.0 and the fishing port
             // options 2. The switch and the number of fatigue sets are 0.
             const auto& L = d.limitStateWaves;
             EXPECT_EQ(d.report.caissonDesignMethod, 0);
             EXPECT_EQ(first(L.ultimateSets.breakingEffect, 8), repeat(8, 1));
             EXPECT_EQ(first(L.ultimateSets.pressureAlpha1, 8), repeat(8, 1.5));
             EXPECT_EQ(first(L.ultimateSets.setLevel, 8), repeat(8, 0));
             EXPECT_EQ(first(L.ultimateSets.lambdaFactors[0], 3), repeat(3, 1.0));
             EXPECT_EQ(first(L.ultimateSets.fishingPortOptions, 3), repeat(3, 2));
             EXPECT_EQ(first(L.fatigueSets.breakingEffect, 16), repeat(16, 1));
             EXPECT_EQ(first(L.fatigueSets.pressureAlpha1, 16), repeat(16, 1.5));
             EXPECT_EQ(first(L.fatigueSets.lambdaFactors[0], 3), repeat(3, 1.0));
             EXPECT_EQ(first(L.fatigueSets.fishingPortOptions, 3), repeat(3, 2));
             EXPECT_EQ(L.limitStateSwitch, 0);
             EXPECT_EQ(L.fatigueSetCount, 0);
         }},
        {2134,
         {"C.W21", "C.L21", "C.L49"},
         [](const DataSet& d, const OldMainExtras&, const OldFile&) {
             // The second pressure coefficient is 0.75 in the wave data and in both limit-state
             // sets when block C is absent.
             EXPECT_EQ(first(d.waves.pressureAlpha2, 8), repeat(8, 0.75));
             EXPECT_EQ(first(d.limitStateWaves.ultimateSets.pressureAlpha2, 8), repeat(8, 0.75));
             EXPECT_EQ(first(d.limitStateWaves.fatigueSets.pressureAlpha2, 16), repeat(16, 0.75));
         }},
        {2200,
         {"D1",  "D2",  "D3",  "D4",  "D5",  "D6",  "D7",  "D8",  "D9",  "D10.i", "D10.f", "D11",   "D12",
          "D13", "D14", "D16", "D17", "D18", "D19", "D20", "D21", "D22", "D23.i", "D23.f", "D24.i", "D24.f"},
         [](const DataSet& d, const OldMainExtras& x, const OldFile& f) {
             // Port standard: W3 = W2 where W1 is 2 (tide levels 1 and 3 of the fixture); one
             // set of limit-state lambda factors and angles for tides 1-3 and fatigue entries
             // 1 to L29 - 1 (L29 is 4).
             EXPECT_EQ(x.takeLevelsFromSection, 1);
             // Tide levels 0 and 2 stay 0, so the copy is made level by level and not for the
             // whole table.
             EXPECT_EQ(first(d.waves.maximumWaveHeight, 4), (Values{0, f.at("A11", 1), 0, f.at("A11", 3)}));
             const auto& u = d.limitStateWaves.ultimateSets;
             const auto& fa = d.limitStateWaves.fatigueSets;
             for (int t = 1; t <= 3; ++t) {
                 // Entry 0 comes from the file itself through B17 and B14; the loop looks at the
                 // entries that are copied from it.
                 EXPECT_EQ(first(u.lambdaFactors[t], 3), f.values.at("B17"));
                 EXPECT_EQ(u.incidenceAngle[t], f.at("B14"));
             }
             // The first entry past the copied range keeps its default of 1.0, which pins down
             // where the copying stops.
             EXPECT_EQ(first(u.lambdaFactors[4], 3), repeat(3, 1.0));
             for (int k = 1; k <= 3; ++k) {
                 // The fatigue sets follow their own count: with 4 sets the entries 1 to 3 repeat
                 // entry 0, and entry 4 checked below is still 0.
                 EXPECT_EQ(first(fa.lambdaFactors[k], 3), f.values.at("B36"));
                 EXPECT_EQ(fa.incidenceAngle[k], f.at("B33"));
             }
             EXPECT_EQ(fa.incidenceAngle[4], 0);
         }},
        {2201,
         {"E1"},
         [](const DataSet& d, const OldMainExtras&, const OldFile& f) {
             // The single angle of block A applies to all eight tide levels until E1 brings one
             // for each.
             EXPECT_EQ(first(d.waves.incidenceAngle, 8), repeat(8, f.at("A13")));
         }},
        {2202, {"E2"}, unchanged({"E2"})},
        {2203,
         {"E3.counts", "E3"},
         [](const DataSet& d, const OldMainExtras&, const OldFile&) {
             // Looks at load cases 0 to 7 with ten rows each. Cases 0 and 1 are also the targets
             // of A24 and A27, so the zeros and empty names show that the rows of block A do not
             // stay in a file without E3.
             for (int c = 0; c < 8; ++c) {
                 EXPECT_EQ(d.otherForces.rowCounts[c], 0);
                 for (int r = 0; r < 10; ++r) {
                     EXPECT_EQ(d.otherForces.rows[c][r].name, "");
                     EXPECT_EQ(forces(d.otherForces.rows[c][r], 0, 0), repeat(4, 0));
                 }
             }
         }},
        {2206, {"E4"}, unchanged({"E4"})},
        {2300, {"E5.f"}, unchanged({"E5.f", "E5.i"})},
        {2301, {"E6.f", "E6.i"}, unchanged({"E6.f", "E6.i"})},
        {2312,
         {"E7"},
         [](const DataSet& d, const OldMainExtras&, const OldFile& f) {
             // The inside level takes the outside level read by D1, not a default.
             // FilesEndingAtAGroupWithAndWithoutItsEndTest checks the same rule for a file that
             // ends before E7.
             EXPECT_EQ(d.conditions.dynamicPressureGroundInside, f.at("D1"));
         }},
        {3002,
         {"F1.i", "F1.H6", "F1.H7to9", "F1.H10", "F1.H11", "F1.H16to20", "F1.col2"},
         unchanged({"F1.i", "F1.H6", "F1.H7to9", "F1.H10", "F1.H11", "F1.H16to20", "F1.col2"})},
        {3003, {"F2"}, unchanged({"F2"})},
        {3004,
         {"F3.W11", "F3.W12", "F3.W13", "F3.W14", "F3.W15", "F3.L13", "F3.L14", "F3.L15", "F3.L16", "F3.L41", "F3.L42",
          "F3.L43", "F3.L44"},
         [](const DataSet& d, const OldMainExtras& x, const OldFile& f) {
             // unchanged() returns a function, which is called at once. F3.W15 is missing from the
             // list because the lambda factors do not keep their defaults here.
             unchanged({"F3.W11", "F3.W12", "F3.W13", "F3.W14", "F3.L13", "F3.L14", "F3.L15", "F3.L16", "F3.L41",
                        "F3.L42", "F3.L43", "F3.L44"})(d, x, f);
             // The one triple of A18, which the reader keeps in the extras, is spread over the
             // eight tide levels of the wave data.
             for (int t = 0; t < 8; ++t) EXPECT_EQ(first(d.waves.lambdaFactors[t], 3), f.values.at("A18"));
         }},
        {3005, {"F4"}, unchanged({"F4"})},
        {3006, {"F5"}, unchanged({"F5"})},
        {3008,
         {"F6.KF", "F6.n", "F6.rows", "F6.H48.4"},
         [](const DataSet& d, const OldMainExtras&, const OldFile&) {
             // Two of these fallbacks are not zero: 0.6 for the earth pressure value and 0.7 for
             // the friction value. There are no load layers.
             EXPECT_EQ(d.conditions.pullOutEarthPressureK, 0.6);
             EXPECT_EQ(d.conditions.pullOutFrictionF, 0.7);
             EXPECT_EQ(d.conditions.pullOutSurcharge, 0);
             EXPECT_EQ(d.conditions.pullOutLoadLayerCount, 0);
         }},
        {3010,
         {"F7.count", "F7.rows", "F7.G15.i", "F7.G15.f", "F7.G16"},
         [](const DataSet& d, const OldMainExtras&, const OldFile&) {
             // Five sections, including those not in use, and 52 layers each. The unit weight is
             // 10.0 in every layer, as is the first summary value, while the levels and the count
             // are 0.
             for (int s = 0; s < 5; ++s) {
                 const GroundSection& g = d.groundSections.sections[s];
                 EXPECT_EQ(g.nLayers.count, 0);
                 EXPECT_EQ(first(g.nLayers.unitWeight, 52), repeat(52, 10.0));
                 EXPECT_EQ(first(g.nLayers.level, 52), repeat(52, 0));
                 EXPECT_EQ(g.nLayerSummary.flag, 0);
                 EXPECT_EQ(first(g.nLayerSummary.values, 6), (Values{10.0, 0, 0, 0, 0, 0}));
             }
         }},
        {3012,
         {"F8.method", "F8.H6to9", "F8.H10H11", "F8.H12to14", "F8.H16to20", "F8.H23"},
         [](const DataSet& d, const OldMainExtras& x, const OldFile& f) {
             // The values of the early layout stand.
             EXPECT_EQ(target("F1.i", d, x), f.values.at("F1.i"));
             // The entries that F8 would overwrite still hold what F1 stored, here checked on the
             // two switches and the tide-level lines.
             EXPECT_EQ(target("F1.H10", d, x), f.values.at("F1.H10"));
             // These rows and single values have no item in F1, so they are still at their
             // defaults.
             unchanged({"F8.H12to14", "F8.H23"})(d, x, f);
         }},
        {3014, {"F9"}, unchanged({"F9"})},
        {3016, {"F10"}, unchanged({"F10"})},
        {3017,
         {"F11"},
         [](const DataSet& d, const OldMainExtras& x, const OldFile&) {
             // One mark for each of the 28 rows in the eight cases. F15 below spells the same
             // total out as 2 + 10 + 1 + 12 + 3.
             EXPECT_EQ(target("F11", d, x), repeat(28, 0));
         }},
        {3018,
         {"F12"},
         [](const DataSet& d, const OldMainExtras&, const OldFile& f) {
             // bearingScpSand is pair 5 of A25 (values 8 and 9).
             EXPECT_EQ(first(d.safetyFactors.bearingScpClay, 2), (Values{f.at("A25", 8), f.at("A25", 9)}));
         }},
        {3019, {"F13"}, unchanged({"F13"})},
        {3020, {"F14"}, unchanged({"F14"})},
        {3021,
         {"F15"},
         [](const DataSet& d, const OldMainExtras&, const OldFile&) {
             // Every row of the eight cases acts at the two check points in use.
             Values one = cat({repeat(2, 1), repeat(13, 0)});
             // 28 rows of 15 flags, 420 values. The rows beyond the tenth are included, although
             // E3 does not bring them, because rowsOf goes by the counts.
             EXPECT_EQ(rowsOf(d.otherForces, kEightCases, flags), each(2 + 10 + 1 + 12 + 3, [&](int) { return one; }));
         }},
        {3022,
         {"F16.W22", "F16.L22", "F16.L50"},
         [](const DataSet& d, const OldMainExtras& x, const OldFile& f) {
             // The maximum height within 5H falls back to the significant wave height of the same
             // set: wave data from A11, ultimate sets from B6, fatigue sets from B25.
             EXPECT_EQ(target("F16.W22", d, x), f.values.at("A11"));
             EXPECT_EQ(target("F16.L22", d, x), f.values.at("B6"));
             EXPECT_EQ(target("F16.L50", d, x), f.values.at("B25"));
         }},
        {3023,
         {"F17"},
         [](const DataSet& d, const OldMainExtras&, const OldFile&) {
             // The value for older files is 1 and not 0, so the pull-out check is switched on for
             // them.
             EXPECT_EQ(d.conditions.cellularPullOutCheck, 1);
         }},
        {3024,
         {"F18", "F18.keep", "F18.flags"},
         [](const DataSet& d, const OldMainExtras&, const OldFile&) {
             // Rows 10 and 11 of old case 6 (load case 18) keep their defaults.
             EXPECT_EQ(d.otherForces.rows[18][10].name, "");
             EXPECT_EQ(forces(d.otherForces.rows[18][11], 0, 0), repeat(4, 0));
         }},
        {3025,
         {"F19.W8", "F19.L10", "F19.L38"},
         [](const DataSet& d, const OldMainExtras&, const OldFile& f) {
             // One ground level per set is spread over the whole table: eight entries for waves
             // and ultimate sets, sixteen for fatigue. Unlike the fatigue angles of block B, the
             // copy does not stop at the number of sets in use.
             EXPECT_EQ(first(d.waves.frontGroundLevel, 8), repeat(8, f.at("A15")));
             EXPECT_EQ(first(d.limitStateWaves.ultimateSets.frontGroundLevel, 8), repeat(8, f.at("B15")));
             EXPECT_EQ(first(d.limitStateWaves.fatigueSets.frontGroundLevel, 16), repeat(16, f.at("B34")));
         }},
        {3026,
         {"F20.1", "F20.2", "F20.3"},
         [](const DataSet& d, const OldMainExtras&, const OldFile&) {
             EXPECT_EQ(d.conditions.upliftReductionMode, 0);
             // A factor of 1.0 with mode 0, so the uplift is not reduced.
             EXPECT_EQ(d.conditions.upliftReductionFactor, 1.0);
             EXPECT_EQ(d.conditions.upliftReductionTarget, 0);
         }},
        {3027, {"F21"}, unchanged({"F21"})},
        {3032, {"F22.T1", "F22.T3"}, unchanged({"F22.T1", "F22.T3"})},
        {3034, {"F23"}, unchanged({"F23"})},
        {3035, {"F24"}, unchanged({"F24"})},
        {3036, {"F25"}, unchanged({"F25"})},
        {3037,
         {"F27.T1", "F27.T3to6", "F27.H41.3", "F27.H41.4", "F27.H41.1", "F27.H41.2"},
         [](const DataSet& d, const OldMainExtras&, const OldFile& f) {
             // Version 3036 takes T5 as T6 + T3.
             for (int t = 0; t < 4; ++t) EXPECT_EQ(d.tsunami.frontRise[t][0], f.at("F25", t) + f.at("F22.T3", t));
         }},
        {3038,
         {"F28.count", "F28.f", "F28.keep", "F28.pf", "F28.flags"},
         [](const DataSet& d, const OldMainExtras& x, const OldFile& f) {
             // The eight cases stay as blocks E and F gave them.
             EXPECT_EQ(target("E3.counts", d, x), f.values.at("E3.counts"));
             EXPECT_EQ(target("F18.keep", d, x), f.values.at("F18.keep"));
             EXPECT_EQ(target("F18.flags", d, x), f.values.at("F18.flags"));
         }},
        {4000,
         {"F29.2",        "F29.3",    "F29.4",      "F29.5",        "F29.6",        "F29.7",    "F29.8",
          "F29.9.count",  "F29.9.f",  "F29.9.keep", "F29.9.pf",     "F29.9.flags",  "F29.10",   "F29.12",
          "F29.13.count", "F29.13.f", "F29.13.pf",  "F29.13.flags", "F29.14.i",     "F29.14.f", "F29.15.i",
          "F29.15.f",     "F29.16.i", "F29.16.f",   "F29.17",       "F29.18.count", "F29.18.f", "F29.18.flags"},
         [](const DataSet& d, const OldMainExtras& x, const OldFile& f) {
             // The sixteen-case rows of F28 stay when the twenty-four-case group is absent, so the
             // load cases that F28 does not store need no check here.
             EXPECT_EQ(target("F28.f", d, x), f.values.at("F28.f"));
         }},
        {4001,
         {"F30.cases.sw", "F30.cases.m", "F30.limit.m", "F30.trial.m"},
         [](const DataSet& d, const OldMainExtras& x, const OldFile&) {
             // The fixture has three load-case rows, one limit-state row and one trial row at
             // version 4000. That gives three switches, and two moments per row: 6, 2 and 2 zeros.
             EXPECT_EQ(target("F30.cases.sw", d, x), repeat(3, 0));
             EXPECT_EQ(target("F30.cases.m", d, x), repeat(6, 0));
             EXPECT_EQ(target("F30.limit.m", d, x), repeat(2, 0));
             EXPECT_EQ(target("F30.trial.m", d, x), repeat(2, 0));
         }},
        {4002, {"F31.codes", "F31.first", "F31.second"}, unchanged({"F31.codes", "F31.first", "F31.second"})},
        {4004,
         {"F32.H50", "F32.H51.f", "F32.H51.i", "F32.7", "F32.H54", "F32.H55", "F32.15", "F32.H58", "F32.H59"},
         unchanged(
             {"F32.H50", "F32.H51.f", "F32.H51.i", "F32.7", "F32.H54", "F32.H55", "F32.15", "F32.H58", "F32.H59"})},
    };
    return g;
}

// Walks through the gate table and tests both sides of each step. At its own version a group is
// the newest one in the file, so even the items that do not survive to version 4004 can be
// compared with the fixture here.
TEST_F(OldMainFileTest, EachGroupFromItsVersionOnAndItsDefaultsBefore) {
    for (const Gate& g : gates()) {
        SCOPED_TRACE(g.version);
        const OldFile at = build(g.version);
        auto r = read(at);
        ASSERT_EQ(r->error, FileError::None);
        // Shows that the version stored in the file reached the data set; the gates depend on that
        // number.
        EXPECT_EQ(r->ds->working.DataVersion, g.version);
        for (const std::string& l : g.labels) EXPECT_EQ(target(l, *r->ds, r->extras), at.values.at(l)) << l;
        // The file one version short goes on after its last group, so that a group read
        // from too early a version takes the items that follow instead of its end test.
        OldFile before = build(g.version - 1);
        std::string tail;
        // One line of 400 numbers, 7000.5 to 7399.5, with a comma before each but the first. The
        // range is easy to recognise in a failure message, and the count leaves plenty for a group
        // that is read too early.
        for (int k = 0; k < 400; ++k) tail += (k ? "," : "") + std::to_string(7000 + k) + ".5";
        // Added after the build, so the fixture's expected values know nothing of it. The read
        // must still succeed, which means leftover content after the last group is no error.
        before.raw(tail);
        auto s = read(before);
        ASSERT_EQ(s->error, FileError::None);
        EXPECT_EQ(s->ds->working.DataVersion, g.version - 1);
        // The expectation gets the shorter file too, because many fallbacks are taken from values
        // of earlier items and not from fixed defaults.
        g.skipped(*s->ds, s->extras, before);
    }
}

// Covers the files before block B. In the oldest form the version has to be worked out from the
// content, while version 2000 stores it and has the full first block.
TEST_F(OldMainFileTest, GenerationsAndTheirFirstItems) {
    // The oldest generation has no version item and holds one period and one value of the
    // old triple; where it ends tells 1120 from 1130.
    struct Case {
        const char* name;
        // Whether the file goes on to item A31. This is the one difference between 1120 and 1130
        // in the files built here.
        bool a31;
        int16_t version;
    };
    // The longer file is read under two names and must give the same version each time.
    for (const Case c : {Case{"old.QJK", false, 1120}, Case{"old.QJK", true, 1130}, Case{"old.txt", true, 1130}}) {
        SCOPED_TRACE(std::string(c.name) + std::to_string(c.version));
        OldFile f;
        // Calls the builder directly, since build() has no argument for leaving out A31.
        buildOldMainFile(f, 1000, c.a31);
        auto r = read(f, c.name);
        ASSERT_EQ(r->error, FileError::None);
        // The file has no version item, so this number is the reader's own conclusion from where
        // the file ended.
        EXPECT_EQ(r->ds->working.DataVersion, c.version);
        EXPECT_EQ(r->ds->waves.wavePeriod[0], f.at("A14"));
        EXPECT_EQ(r->ds->waves.wavePeriod[1], 0);
        // The oldest form stores one value of the triple; the other two stay 0 in the extras.
        EXPECT_EQ(r->extras.singleTriple, (std::array<double, 3>{f.at("A18"), 0, 0}));
        // Only five pairs of allowable factors: no clayey and no SCP sand pair.
        EXPECT_EQ(first(r->ds->safetyFactors.allowableToePressure, 2), (Values{f.at("A25", 6), f.at("A25", 7)}));
        // The pair that the file lacks keeps its default of 2.5 and does not receive a
        // neighbouring value.
        EXPECT_EQ(first(r->ds->safetyFactors.bearingClayey, 2), (Values{2.5, 2.5}));
        auto fresh = defaultDataSet();
        // With A31 the values come from the file, without it from a default data set. The empty
        // braces make default extras, which this target does not look at.
        EXPECT_EQ(target("A31", *r->ds, r->extras), c.a31 ? f.values.at("A31") : target("A31", *fresh, {}));
    }
    // A second-generation file of version 2000 reads its whole first block and may end there.
    const OldFile f = build(2000);
    auto r = read(f);
    ASSERT_EQ(r->error, FileError::None);
    EXPECT_EQ(r->ds->working.DataVersion, 2000);
    // Items whose size or presence differs between the oldest form and this one, for example three
    // values of the triple instead of one.
    for (const char* l : {"A14", "A18", "A22.W4", "A22.W6", "A22.W10", "A22.W18", "A25", "A31"})
        EXPECT_EQ(target(l, *r->ds, r->extras), f.values.at(l)) << l;
}

// The counterpart to the 2200 entry of the gate table: the same version, but with another design
// standard. The copies of wave heights and angles must not happen, while the take-levels flag is
// set for both standards.
TEST_F(OldMainFileTest, PortStandardRuleOfVersion2199OnlyForThePortStandard) {
    // The f inside the braces is the setup's parameter, the file under construction, and not the
    // constant being initialised on this line.
    const OldFile f = build(2199, [](OldFile& f) { f.set["A6"] = {2}; });
    auto r = read(f);
    ASSERT_EQ(r->error, FileError::None);
    EXPECT_EQ(r->extras.takeLevelsFromSection, 1);
    // The heights stay at 0 for all eight levels, including levels 1 and 3, which the port
    // standard fills from A11.
    EXPECT_EQ(first(r->ds->waves.maximumWaveHeight, 8), repeat(8, 0));
    EXPECT_EQ(r->ds->limitStateWaves.ultimateSets.incidenceAngle[1], 0);
}

// Cuts files off after a chosen item. Whether that is an error depends on the place: an end
// between groups is accepted where the next group tests for it, and an end elsewhere is reported.
TEST_F(OldMainFileTest, FilesEndingAtAGroupWithAndWithoutItsEndTest) {
    struct Case {
        int version;
        // Label of the last item that stays in the file.
        const char* cutAfter;
        FileError error;
    };
    const Case cases[] = {
        // Block D is followed by E1, which has no end-of-file test.
        {2200, "D24.f", FileError::None},
        {2210, "D24.f", FileError::UnexpectedEnd},
        // E2 onwards skip their groups when the file has ended; H43.3 then takes H43.2.
        {2312, "E1", FileError::None},
        {4004, "E7", FileError::None},
        {4004, "F27.H41.2", FileError::None},
        // Inside a group, or in the groups without a gate, an end is a read error.
        {4004, "A12", FileError::UnexpectedEnd},
        {4004, "B20", FileError::UnexpectedEnd},
        {4004, "F29.10", FileError::UnexpectedEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cutAfter) + " " + std::to_string(c.version));
        const OldFile f = build(c.version);
        // Reads a shortened copy. f itself stays complete, so its values and line positions can
        // still be used for the expectations.
        auto r = read(f.cutAfter(c.cutAfter));
        EXPECT_EQ(r->error, c.error);
        if (c.error != FileError::None) {
            // Fatal, as the next line indexes the first box. Exactly one message must appear for a
            // broken read.
            ASSERT_EQ(r->boxes.shown.size(), 1u);
            EXPECT_EQ(r->boxes.shown[0].caption, "ReadError");
            // After an error nothing is expected of the data set, so the checks below are skipped.
            continue;
        }
        EXPECT_TRUE(r->boxes.shown.empty());
        EXPECT_EQ(r->ds->working.DataVersion, c.version);
        // H43.3 read, or H43.2 when the file ended before E7.
        const auto e7 = f.linesAfter.find("E7");
        // E7 was read if the cut lies at or after the end of that item. Cutting 2312 after E1
        // gives false, so the D1 value is expected; cutting 4004 after E7 gives equal positions,
        // so true; a 2200 file has no E7 and gives false.
        const bool readE7 = e7 != f.linesAfter.end() && f.linesAfter.at(c.cutAfter) >= e7->second;
        EXPECT_EQ(r->ds->conditions.dynamicPressureGroundInside, readE7 ? f.at("E7") : f.at("D1"));
    }
    // A file of version 3038 that ends before its sixteen cases keeps the first cases of
    // block A, and the load case 2 rows of block E.
    const OldFile f = build(3038);
    auto r = read(f.cutAfter("F27.H41.2"));
    ASSERT_EQ(r->error, FileError::None);
    // Load case 1 is the one to look at, because E3 does not store it. The count of load case 0
    // has been read again by E3 and would not show whether the rows of block A were kept.
    EXPECT_EQ(r->ds->otherForces.rowCounts[1], f.at("A24", 1));
    // The names are numbered through like the rows of A27: number 5 is row 2 of case 1.
    EXPECT_EQ(r->ds->otherForces.rows[1][2].name, "力5");
    // Number 10 is the first row of the second old case, and that is load case 2.
    EXPECT_EQ(r->ds->otherForces.rows[2][0].name, "旧外力10");
}

// Follows the force rows through the three forms of the case table, with eight, sixteen and
// twenty-four cases, and checks where each form puts its rows and what it leaves of the form
// before.
TEST_F(OldMainFileTest, ForceRowsOfTheOldCaseForms) {
    // Eight old cases (E3): a count of 15 still reads ten rows, and F18 the five beyond.
    {
        // Version 3037 is the last one without the sixteen cases, so the eight-case rows are still
        // in place at the end of the read.
        const OldFile f = build(3037, [](OldFile& f) { f.set["E3.counts"] = {15, 0, 0, 0, 0, 0, 0, 0}; });
        auto r = read(f);
        ASSERT_EQ(r->error, FileError::None);
        EXPECT_EQ(r->ds->otherForces.rowCounts[0], 15);
        EXPECT_EQ(r->ds->otherForces.rows[0][9].name, "旧外力9");
        EXPECT_EQ(r->ds->otherForces.rows[0][10].name, "超過行10");
        EXPECT_EQ(r->ds->otherForces.rows[0][14].name, "超過行14");
        // This case has a count of 0, yet its name was read. The ten rows per case are stored
        // whatever the count, and a reader that went by the count would lose its place in the
        // file.
        EXPECT_EQ(r->ds->otherForces.rows[2][0].name, "旧外力10");
    }
    // Sixteen old cases (F28): old case 5 is load case 7 (tide level 1, wave trough); 21
    // rows fill the table.
    {
        // Two entries are not zero: the sixth, old case 5 with one row, and the sixteenth, old
        // case 15 with 21 rows. They go to load cases 7 and 21.
        const OldFile f =
            build(3999, [](OldFile& f) { f.set["F28.count"] = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 21}; });
        auto r = read(f);
        ASSERT_EQ(r->error, FileError::None);
        EXPECT_EQ(r->ds->otherForces.rowCounts[7], 1);
        EXPECT_EQ(r->ds->otherForces.rows[7][0].name, "F28 行0");
        EXPECT_EQ(r->ds->otherForces.rowCounts[21], 21);
        // Rows are numbered across the cases: one row of old case 5, then 21 rows, so the last
        // row, index 20, carries number 21.
        EXPECT_EQ(r->ds->otherForces.rows[21][20].name, "F28 行21");
        EXPECT_EQ(r->ds->otherForces.rowCounts[0], 0) << "the eight-case rows are gone";
        // The old rows are emptied and not just hidden by a count of 0; otherwise a larger count
        // entered later would bring them back.
        EXPECT_EQ(r->ds->otherForces.rows[0][0].name, "");
    }
    // Twenty-four cases: moments stay 0 at 4000 and follow the counts read again at 4001.
    for (int version : {4000, 4001}) {
        // The override belongs to a group that starts at 4001, so at 4000 the setting does not
        // reach the data set.
        const OldFile f = build(version, [](OldFile& f) { f.set["F30.cases.count"] = {1}; });
        auto r = read(f);
        ASSERT_EQ(r->error, FileError::None);
        const OtherForceRow& row = r->ds->otherForces.rows[0][0];
        // Two rows according to F29.9 at version 4000, one after F30 has read the count again at
        // 4001.
        EXPECT_EQ(r->ds->otherForces.rowCounts[0], version == 4000 ? 2 : 1);
        // The value of the moment item is looked up only at 4001, since a file of version 4000
        // does not hold that item.
        EXPECT_EQ(row.verticalMoment, version == 4000 ? 0 : f.at("F30.cases.m", 0));
        EXPECT_EQ(row.momentEntered, version == 4000 ? 0 : f.at("F30.cases.sw", 0));
    }
}

// Tries counts at the size of a table and one above it. Load-case rows go up to 21, limit-state
// rows up to 11, pull-out layers up to 4, ground layers up to 52, sections up to 5, check points
// up to 15, dimension points up to 51 and fatigue sets up to 26. A negative count is refused as
// well.
TEST_F(OldMainFileTest, CountsAtAndBeyondTheirTables) {
    struct Case {
        const char* label;
        // Values that take the place of the item's own in the fixture, for A23 in the order
        // sections, blocks, check points.
        std::vector<double> counts;
        FileError error;
    };
    const Case cases[] = {
        {"F29.9.count", {21}, FileError::None},
        {"F29.9.count", {22}, FileError::CountOutOfRange},
        {"F28.count", {22}, FileError::CountOutOfRange},
        {"E3.counts", {22}, FileError::CountOutOfRange},
        {"F29.13.count", {11}, FileError::None},
        {"F29.13.count", {12}, FileError::CountOutOfRange},
        {"F29.18.count", {12}, FileError::CountOutOfRange},
        {"F6.n", {4}, FileError::None},
        {"F6.n", {5}, FileError::CountOutOfRange},
        {"F7.count", {52}, FileError::None},
        {"F7.count", {53}, FileError::CountOutOfRange},
        {"A23", {5, 20, 15}, FileError::None},
        {"A23", {6, 20, 2}, FileError::CountOutOfRange},
        {"A23", {2, 20, 16}, FileError::CountOutOfRange},
        {"A28", {51, 0}, FileError::None},
        {"A28", {52, 0}, FileError::CountOutOfRange},
        {"B20", {26}, FileError::None},
        {"B20", {27}, FileError::CountOutOfRange},
        {"F30.cases.count", {-1}, FileError::CountOutOfRange},
    };
    for (const Case& c : cases) {
        // The trace shows the first count, which with the label is enough to find most entries in
        // the table.
        SCOPED_TRACE(c.label + std::string(" ") + std::to_string(c.counts[0]));
        // The setup captures the case by reference; it runs inside build(), while the case is
        // still there.
        const OldFile f = build(4004, [&](OldFile& f) { f.set[c.label] = c.counts; });
        auto r = read(f);
        EXPECT_EQ(r->error, c.error);
        // A refused count brings up exactly one message box, an accepted one brings up none.
        EXPECT_EQ(r->boxes.shown.size(), c.error == FileError::None ? 0u : 1u);
    }
}

// The toe pressure pair holds the wave value first and the earthquake value second. A zero in
// second place is replaced by the wave value, any other number stays as it is.
TEST_F(OldMainFileTest, ToePressureOfTheEarthquakeTakesTheWaveValueWhenZero) {
    for (double earthquake : {0.0, 350.0}) {
        const OldFile f = build(4004, [&](OldFile& f) {
            Values a25;
            // Fourteen distinct fillers, 1.5 to 14.5, so that a value taken from the wrong
            // position would not match 420 or 350.
            for (int k = 0; k < 14; ++k) a25.push_back(k + 1.5);
            // Positions 10 and 11 are the sixth pair of A25, the allowable toe pressure.
            a25[10] = 420;
            a25[11] = earthquake;
            f.set["A25"] = a25;
        });
        auto r = read(f);
        ASSERT_EQ(r->error, FileError::None);
        // A stored 0 gives 420 for the earthquake, a stored 350 stays 350. The values are whole
        // numbers that a double holds exactly, so the comparison needs no tolerance.
        EXPECT_EQ(r->ds->safetyFactors.allowableToePressure[1], earthquake == 0 ? 420 : 350);
    }
}

}  // namespace
}  // namespace design::legacy
