// Tests of opening data files and of the upgrades of older versions. Expected values are
// worked out by hand: unit weights 2.4 tf/m3 * 9.81 = 23.544 -> 23.5, 1.4 * 9.81 = 13.734
// -> 13.7, 1.8 * 9.8 = 17.64 -> 18, and so on as noted at each case.
#include "design/model/upgrades.h"

#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/projectfile.h"
#include "platform/notifier.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace design;

namespace {

// The reset comes first, since the open entry expects a data set already at its defaults. Several
// expectations rest on these defaults: the OpenEntry tests never set horizontalMomentMode, yet
// expect 1 wherever no upgrade has reset it to 0.
std::unique_ptr<DataSet> newDataSet() {
    auto d = std::make_unique<DataSet>();
    resetDataToDefaults(*d);
    return d;
}

// Compared as a whole with the box text, so any change of wording or line break in the upgrade
// code has to be repeated here.
const char* const kGravityNotice =
    "Morvaneより波長計算時の重力加速度を9.8→9.81に変更しています。\n"
    "そのため旧データと若干結果が異なります。\n"
    "結果を合わせる場合は波長を直接入力して下さい。";

// ---------------------------------------------------------------------------------------
// Material classes and case maps

TEST(MaterialClass, FromUnitWeights) {
    // The order is that of the function's parameters: saturated, wet, submerged. The unitWeights
    // arrays of the blocks hold wet, submerged, saturated instead.
    struct Case { double sat, wet, sub; int16_t cls; };
    // Saturated and wet match within a tolerance: 24.00005 against 24 still gives class 0, while
    // 24.001 gives 3. Class 3 is the result when no combination fits, so a single weight that is
    // off is enough (13.8 instead of 13.9), as are the weights of class 2 with saturated and wet
    // exchanged (18, 20, 10).
    const Case cases[] = {
        {24.00005, 24, 13.9, 0}, {24, 24, 13.9, 0},   {22.6, 22.6, 12.5, 1},
        {20, 18, 10, 2},         {23, 23, 13, 3},     {24, 24, 13.8, 3},
        {24.001, 24, 13.9, 3},   {18, 20, 10, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(materialClassFromUnitWeights(c.sat, c.wet, c.sub), c.cls)
            << c.sat << "," << c.wet << "," << c.sub;
}

TEST(MaterialClass, DerivedPerBlockKind) {
    auto d = newDataSet();
    auto& s = d->blocks.slots;
    s[0].blockType = kBlockRectangle;
    s[0].polygon.unitWeights = {18, 10, 20};  // wet, submerged, saturated -> sand
    s[1].blockType = kBlockCaisson;
    s[1].caisson.unitWeights = {20, 10, 20};  // saturated taken as the wet 20 -> not sand
    // Two layers are in use, so indices 0 and 1 are derived and the 3 entered at index 2 has to
    // survive.
    s[1].caisson.fillingLayerCount = 2;
    s[1].caisson.fillingSaturatedUnitWeight = {20, 22.6};
    s[1].caisson.fillingWetUnitWeight = {18, 22.6};
    s[1].caisson.fillingSubmergedUnitWeight = {10, 12.5};
    s[1].caisson.fillingMaterialClass[2] = 3;  // beyond the layers in use: kept
    s[2].blockType = kBlockUpright;
    // By weight alone 24, 24, 13.9 would be class 0, but an upright block is expected to get class
    // 1, so its class does not follow from these weights.
    s[2].upright.unitWeights = {24, 13.9, 24};
    s[3].blockType = kBlockLayered;
    s[4].blockType = kBlockSlopingTopCaisson;
    // The saturated entry is 0 and still class 0 is expected: the wet 24 stands in for it, which
    // gives the 24, 24, 13.9 of that class.
    s[4].slopingTop.unitWeights = {24, 13.9, 0};
    s[4].slopingTop.fillingLayerCount = 1;
    s[4].slopingTop.fillingSaturatedUnitWeight[0] = 20;
    s[4].slopingTop.fillingWetUnitWeight[0] = 18;
    s[4].slopingTop.fillingSubmergedUnitWeight[0] = 10;
    deriveMaterialClasses(*d);
    EXPECT_EQ(s[0].polygon.materialClass, 2);
    EXPECT_EQ(s[1].caisson.materialClass, 3);
    EXPECT_EQ(s[1].caisson.fillingMaterialClass[0], 2);
    EXPECT_EQ(s[1].caisson.fillingMaterialClass[1], 1);
    EXPECT_EQ(s[1].caisson.fillingMaterialClass[2], 3);
    EXPECT_EQ(s[2].upright.materialClass, 1);
    EXPECT_EQ(s[3].layered.materialClass, 1);
    EXPECT_EQ(s[4].slopingTop.materialClass, 0);
    EXPECT_EQ(s[4].slopingTop.fillingMaterialClass[0], 2);
}

TEST(OldCaseMaps, SevenAndFifteenCases) {
    // Indexed by the old case number; the first and last entries lie just outside the old range of
    // 1 to 7. No old case maps to index 0, so a result of 0 can only mean an unknown number.
    const int16_t seven[] = {0, 2, 6, 8, 12, 14, 18, 20, 0};
    for (int16_t k = 0; k <= 8; ++k) EXPECT_EQ(mapOldSevenCaseIndex(k), seven[k]) << k;
    // Old cases 1-3 keep their numbers, then each group of four moves up by two more: 4-7 become
    // 6-9, 8-11 become 12-15 and 12-15 become 18-21.
    const int16_t fifteen[] = {0, 1, 2, 3, 6, 7, 8, 9, 12, 13, 14, 15, 18, 19, 20, 21, 0};
    for (int16_t k = 0; k <= 16; ++k) EXPECT_EQ(mapOldFifteenCaseIndex(k), fifteen[k]) << k;
    // Negative numbers, down to the lowest int16_t, must be caught before they are used as an
    // index.
    EXPECT_EQ(mapOldSevenCaseIndex(-1), 0);
    EXPECT_EQ(mapOldFifteenCaseIndex(-32768), 0);
}

// ---------------------------------------------------------------------------------------
// Gravitational units

TEST(GravitationalUnits, UnitWeightsForcesAndGround) {
    auto d = newDataSet();
    // 1.03 * 9.81 = 10.1043, rounded to tenths: 10.1.
    d->conditions.SeawaterUnitWeight = 1.03;
    // The first two pressures are converted and rounded to whole numbers; the third is expected to
    // stay 7.
    d->safetyFactors.allowableToePressure = {40, 50.2, 7, 0};  // * 9.81: 392.4 -> 392, 492.462 -> 492
    auto& b = d->blocks.slots;
    b[0].blockType = kBlockCaisson;
    // One weight of the set picks factor and rounding for all three. The submerged 1.4 by itself
    // would count as light and give 1.4 * 9.8 = 13.72 -> 14, but next to 2.4 it is converted as
    // heavy: 13.734 -> 13.7.
    b[0].caisson.unitWeights = {2.4, 1.4, 2.4};
    b[0].caisson.fillingWetUnitWeight[0] = 1.8;      // * 9.8 = 17.64 -> 18
    b[0].caisson.fillingSubmergedUnitWeight[0] = 1.0;
    b[0].caisson.fillingSaturatedUnitWeight[0] = 2.0;
    // Layer 7 is expected to be converted although this test sets no layer count. Each layer is
    // classed separately: layer 0 is light and layer 7 heavy within the same caisson.
    b[0].caisson.fillingWetUnitWeight[7] = 2.3;      // heavy: * 9.81 = 22.563 -> 22.6
    b[0].caisson.fillingSubmergedUnitWeight[7] = 1.3;  // 12.753 -> 12.8
    b[1].blockType = kBlockRectangle;
    b[1].polygon.unitWeights = {1.8, 1.0, 2.0};      // 18, 9.8 -> 10, 19.6 -> 20
    b[2].blockType = kBlockUpright;
    b[2].upright.unitWeights = {2.3, 1.3, 2.3};
    // The weights of this block are heavy, and with their factor the result would be 1.5 * 9.81 =
    // 14.715 -> 14.7. The expected 15 shows that actualWeight is classed by its own value.
    b[2].upright.actualWeight = 1.5;                 // by itself: 14.7 -> 15
    b[3].blockType = kBlockLayered;
    b[3].layered.unitWeights = {2.3, 1.3, 2.3};      // not converted
    // The class boundary: a test value of exactly 2 is light (9.8, whole numbers), above 2
    // heavy (9.81, tenths).
    b[4].blockType = kBlockRectangle;
    b[4].polygon.unitWeights = {2.0, 1.0, 2.0};      // 19.6 -> 20, 9.8 -> 10
    b[5].blockType = kBlockRectangle;
    b[5].polygon.unitWeights = {2.01, 1.01, 2.01};   // 19.7181 -> 19.7, 9.9081 -> 9.9
    auto& g = d->groundSections.sections[0];
    g.unitWeights = {{{1.8, 1.0}, {2.0, 1.1}, {1.6, 0.9}}};
    // Cohesion uses the full factor 9.80665 and is rounded to thousandths. A negative value is
    // left as it is: -3.0 stays -3.0 and does not become -29.42, unlike the negative horizontal
    // force further down, which is converted.
    g.cohesion = {0.5, 2.0, -3.0};                   // 4.903325 -> 4.903, 19.6133 -> 19.613
    // The entries differ in kind: index 2 is converted like a light unit weight, indices 5 and 6
    // with 9.80665 to thousandths, and index 1 has to stay 30.
    g.scp = {0.3, 30, 1.9, 5, 6, 0.25, 1.5, -2};      // 18.62 -> 19; 2.4516625 -> 2.452, 14.709975 -> 14.71
    d->groundSections.sections[5].unitWeights[0][0] = 1.7;  // section 5 too: 16.66 -> 17
    // Of these seven values indices 3 and 4 are treated as unit weights (1.8 -> 17.64 -> 18 and
    // 1.0 -> 9.8 -> 10); the neighbour at index 2 keeps its 3. Record 14 is converted without a
    // check point count being set here.
    d->checkPoints.records[14].provisionalBackfillValues = {1, 2, 3, 1.8, 1.0, 6, 7};
    d->otherForces.rows[2][2].verticalForce = 2;     // 19.6133 -> 19.613
    d->otherForces.rows[2][2].horizontalForce = -1;  // -9.80665 -> -9.807
    d->otherForces.rows[3][0].verticalForce = 2;     // case 3: not converted

    // The conversion works in place, so the references b and g taken above show the converted
    // values below.
    convertGravitationalUnits(*d);

    EXPECT_DOUBLE_EQ(d->conditions.SeawaterUnitWeight, 10.1);
    EXPECT_DOUBLE_EQ(d->safetyFactors.allowableToePressure[0], 392);
    EXPECT_DOUBLE_EQ(d->safetyFactors.allowableToePressure[1], 492);
    EXPECT_DOUBLE_EQ(d->safetyFactors.allowableToePressure[2], 7);
    const auto& c = b[0].caisson;
    EXPECT_DOUBLE_EQ(c.unitWeights[0], 23.5);
    EXPECT_DOUBLE_EQ(c.unitWeights[1], 13.7);
    EXPECT_DOUBLE_EQ(c.unitWeights[2], 23.5);
    EXPECT_DOUBLE_EQ(c.fillingWetUnitWeight[0], 18);
    EXPECT_DOUBLE_EQ(c.fillingSubmergedUnitWeight[0], 10);
    EXPECT_DOUBLE_EQ(c.fillingSaturatedUnitWeight[0], 20);
    EXPECT_DOUBLE_EQ(c.fillingWetUnitWeight[7], 22.6);
    EXPECT_DOUBLE_EQ(c.fillingSubmergedUnitWeight[7], 12.8);
    EXPECT_DOUBLE_EQ(b[1].polygon.unitWeights[0], 18);
    EXPECT_DOUBLE_EQ(b[1].polygon.unitWeights[1], 10);
    EXPECT_DOUBLE_EQ(b[1].polygon.unitWeights[2], 20);
    EXPECT_DOUBLE_EQ(b[2].upright.unitWeights[0], 22.6);
    EXPECT_DOUBLE_EQ(b[2].upright.actualWeight, 15);
    EXPECT_DOUBLE_EQ(b[3].layered.unitWeights[0], 2.3);
    EXPECT_DOUBLE_EQ(b[4].polygon.unitWeights[0], 20);
    EXPECT_DOUBLE_EQ(b[4].polygon.unitWeights[1], 10);
    EXPECT_DOUBLE_EQ(b[4].polygon.unitWeights[2], 20);
    EXPECT_DOUBLE_EQ(b[5].polygon.unitWeights[0], 19.7);
    EXPECT_DOUBLE_EQ(b[5].polygon.unitWeights[1], 9.9);
    EXPECT_DOUBLE_EQ(b[5].polygon.unitWeights[2], 19.7);
    const double ground[3][2] = {{18, 10}, {20, 11}, {16, 9}};  // 10.78 -> 11, 8.82 -> 9
    for (int p = 0; p < 3; ++p)
        for (int w = 0; w < 2; ++w) EXPECT_DOUBLE_EQ(g.unitWeights[p][w], ground[p][w]);
    EXPECT_DOUBLE_EQ(g.cohesion[0], 4.903);
    EXPECT_DOUBLE_EQ(g.cohesion[1], 19.613);
    EXPECT_DOUBLE_EQ(g.cohesion[2], -3.0);
    EXPECT_DOUBLE_EQ(g.scp[2], 19);
    EXPECT_DOUBLE_EQ(g.scp[5], 2.452);
    EXPECT_DOUBLE_EQ(g.scp[6], 14.71);
    EXPECT_DOUBLE_EQ(g.scp[1], 30);
    EXPECT_DOUBLE_EQ(d->groundSections.sections[5].unitWeights[0][0], 17);
    const auto& v = d->checkPoints.records[14].provisionalBackfillValues;
    EXPECT_DOUBLE_EQ(v[3], 18);
    EXPECT_DOUBLE_EQ(v[4], 10);
    EXPECT_DOUBLE_EQ(v[2], 3);
    EXPECT_DOUBLE_EQ(d->otherForces.rows[2][2].verticalForce, 19.613);
    EXPECT_DOUBLE_EQ(d->otherForces.rows[2][2].horizontalForce, -9.807);
    EXPECT_DOUBLE_EQ(d->otherForces.rows[3][0].verticalForce, 2);
}

TEST(GravitationalUnits, StepWideningTurnsThousandthsIntoHundredths) {
    auto d = newDataSet();
    // With this switch at 1 the values that are otherwise rounded to thousandths are rounded to
    // hundredths: cohesion 2.0 gives 19.61 here but 19.613 in the test above, which leaves the
    // switch at its default.
    d->report.RoundingSwitches[1] = 1;
    d->groundSections.sections[0].cohesion[1] = 2.0;  // 19.6133 -> 19.61
    d->otherForces.rows[0][0].verticalForce = 1;      // 9.80665 -> 9.81
    convertGravitationalUnits(*d);
    EXPECT_DOUBLE_EQ(d->groundSections.sections[0].cohesion[1], 19.61);
    EXPECT_DOUBLE_EQ(d->otherForces.rows[0][0].verticalForce, 9.81);
}

// ---------------------------------------------------------------------------------------
// Early fixes

TEST(EarlyVersionFixes, ByVersion) {
    // "first" stands for the corrections up to version 1120, "second" for those up to 1130. They
    // are independent groups, so version 1121 gets the second without the first.
    struct Case { int16_t version; bool first, second; };
    // Both limits are inclusive, hence the pairs 1120/1121 and 1130/1131.
    const Case cases[] = {{1000, true, true}, {1120, true, true}, {1121, false, true},
                          {1130, false, true}, {1131, false, false}, {2000, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.version);
        auto d = newDataSet();
        d->working.DataVersion = k.version;
        auto& g = d->groundSections.sections[4];
        // The third pair is empty and takes over the second, 19 and 11, when the first group runs.
        g.unitWeights = {{{18, 10}, {19, 11}, {0, 0}}};
        auto& c = d->blocks.slots[19].caisson;
        d->blocks.slots[19].blockType = kBlockCellular;
        // Old layout: the upper level of a layer where the saturated weight now stands,
        // its lower level where the thickness stands; listed from the top.
        c.fillingLayerCount = 2;
        c.fillingLayerNames = {"上層", "下層"};
        // The upper levels 5 and 3 lie in the field that later holds the saturated weight. The
        // thicknesses 5 - 3 = 2 and 3 - 0 = 3 must therefore be taken before the wet weights 18
        // and 20 are written over them.
        c.fillingSaturatedUnitWeight = {5, 3};
        c.fillingLayerThickness[0][0] = 3;
        c.fillingLayerThickness[1][0] = 0;
        // The layers are also turned round, to be listed from the bottom. The weights must move
        // with the names: 下層 with 20 and 11 goes to index 0, 上層 with 18 and 10 to index 1.
        c.fillingWetUnitWeight = {18, 20};
        c.fillingSubmergedUnitWeight = {10, 11};
        d->blocks.slots[3].blockType = kBlockArbitrary;
        // The saturated weight is missing; the first group fills it with the wet 22.6.
        d->blocks.slots[3].polygon.unitWeights = {22.6, 12.5, 0};
        // The first group copies 500 over the second value; the third is expected to stay 700 for
        // each version.
        d->safetyFactors.allowableToePressure = {500, 600, 700, 0};
        // Nine different periods, so that the loop below can tell that the second group gave each
        // of them the first one, 8.
        d->waves.wavePeriod = {8, 9, 10, 11, 12, 13, 14, 15, 16};
        // An entered length belongs to its own period. When the second group replaces the period
        // 10 at this index by 8, both the mode and the length 100 have to go back to 0.
        d->waves.waveLengthMode[2] = 1;
        d->waves.waveLength[2] = 100;
        // The second group sets the first two factors to fixed values, 1.5 for clayey ground and
        // 2.5 for the SCP sand factors, whatever was entered; the third keeps 1.1.
        d->safetyFactors.bearingClayey = {1.2, 1.0, 1.1, 0};
        d->safetyFactors.bearingScpSand = {1.2, 1.0, 1.1, 0};

        applyEarlyVersionFixes(*d);

        if (k.first) {
            EXPECT_DOUBLE_EQ(g.unitWeights[2][0], 19);
            EXPECT_DOUBLE_EQ(g.unitWeights[2][1], 11);
            EXPECT_EQ(c.fillingLayerNames[0], "下層");
            EXPECT_DOUBLE_EQ(c.fillingLayerThickness[0][0], 3);   // 3 - 0
            EXPECT_DOUBLE_EQ(c.fillingSaturatedUnitWeight[0], 20);
            EXPECT_DOUBLE_EQ(c.fillingWetUnitWeight[0], 20);
            EXPECT_DOUBLE_EQ(c.fillingSubmergedUnitWeight[0], 11);
            EXPECT_EQ(c.fillingLayerNames[1], "上層");
            EXPECT_DOUBLE_EQ(c.fillingLayerThickness[1][0], 2);   // 5 - 3
            EXPECT_DOUBLE_EQ(c.fillingSaturatedUnitWeight[1], 18);
            EXPECT_DOUBLE_EQ(c.fillingSubmergedUnitWeight[1], 10);
            EXPECT_DOUBLE_EQ(d->blocks.slots[3].polygon.unitWeights[2], 22.6);
            EXPECT_DOUBLE_EQ(d->safetyFactors.allowableToePressure[1], 500);
        } else {
            // Above version 1120 the filling fields already have their present meaning, so
            // reordering or subtracting here would damage good data: 5 has to stay a saturated
            // weight and 3 a thickness.
            EXPECT_DOUBLE_EQ(g.unitWeights[2][0], 0);
            EXPECT_EQ(c.fillingLayerNames[0], "上層");
            EXPECT_DOUBLE_EQ(c.fillingLayerThickness[0][0], 3);
            EXPECT_DOUBLE_EQ(c.fillingSaturatedUnitWeight[0], 5);
            EXPECT_DOUBLE_EQ(d->blocks.slots[3].polygon.unitWeights[2], 0);
            EXPECT_DOUBLE_EQ(d->safetyFactors.allowableToePressure[1], 600);
        }
        EXPECT_DOUBLE_EQ(d->safetyFactors.allowableToePressure[2], 700);
        if (k.second) {
            for (double t : d->waves.wavePeriod) EXPECT_DOUBLE_EQ(t, 8);
            EXPECT_EQ(d->waves.waveLengthMode[2], 0);
            EXPECT_DOUBLE_EQ(d->waves.waveLength[2], 0);
            EXPECT_DOUBLE_EQ(d->safetyFactors.bearingClayey[0], 1.5);
            EXPECT_DOUBLE_EQ(d->safetyFactors.bearingClayey[1], 1.5);
            EXPECT_DOUBLE_EQ(d->safetyFactors.bearingScpSand[1], 2.5);
        } else {
            EXPECT_DOUBLE_EQ(d->waves.wavePeriod[3], 11);
            EXPECT_EQ(d->waves.waveLengthMode[2], 1);
            EXPECT_DOUBLE_EQ(d->safetyFactors.bearingClayey[0], 1.2);
        }
        EXPECT_DOUBLE_EQ(d->safetyFactors.bearingClayey[2], 1.1);
    }
}

// ---------------------------------------------------------------------------------------
// Old tsunami data stored as wave cases

TEST(OldTideCaseValues, WaveCasesBecomeTsunamiCases) {
    auto d = newDataSet();
    auto& ts = d->tsunami;
    // For index 0 the front correction 2.5 is expected to move into the amplitude, replacing the
    // 9, and to be cleared afterwards. Index 1 has to keep both its amplitude 7 and its correction
    // 1.5.
    ts.formula[0][0] = 1;
    ts.frontCorrection[0][0] = 2.5;
    ts.amplitude[0] = 9;
    // The formula numbers 4 and 5 both become 3, while 1 and 2 keep their value.
    ts.formula[1][0] = 4;
    ts.frontCorrection[1][0] = 1.5;
    ts.amplitude[1] = 7;
    ts.formula[2][0] = 5;
    ts.formula[3][0] = 2;
    // The middle index is the kind of case, 0 for waves and 2 for tsunami; a value of 1 means on
    // and 2 means off.
    auto& sw = d->activeCases.caseSwitch;
    sw[0][0][0] = 1;
    sw[1][0][0] = 2;
    // The tsunami switch takes over the value of the wave switch instead of being combined with
    // it: the wave case of this index is off (2), so the 1 entered here has to become 2 as well.
    sw[1][2][0] = 1;
    // The value for the wave case at index 0 is copied to index 2 in place of the 9, so a tsunami
    // case is checked with the factor its wave case had.
    d->safetyFactors.sliding = {1.2, 1.0, 9, 0};
    d->safetyFactors.overturningWithBackFill = {1.3, 1.1, 9, 0};
    d->safetyFactors.overturningCellularPullOut = {1.4, 1.1, 9, 0};
    auto& h = d->h19Factors;
    // Values equal to their own index show where a copy came from: indices 1 to 4 are expected
    // again at 9 to 12. Row 3 of unitWeight is copied the same way, with 11 to 14.
    h.horizontalWaveForce = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0};
    h.unitWeight[3] = {0, 11, 12, 13, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Filled like the wave force but not copied: indices 9 to 12 have to stay 0.
    h.slidingResistance = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0};
    // Here the copy goes from index 0 to index 2, so 0.8 is expected there.
    h.clayeyBearingResistance = {0.8, 0.9, 0, 0};
    // The force rows of case 6 go to case 10 with their count. They replace what was there and are
    // not appended: "old" in row 0 has to give way to the empty row 0 of case 6.
    d->otherForces.rows[6][1].name = "牽引力";
    d->otherForces.rowCounts[6] = 2;
    d->otherForces.rows[10][0].name = "old";
    d->otherForces.rowCounts[10] = 1;
    d->waves.portPressureFormula = 2;

    upgradeOldTideCaseValues(*d);

    EXPECT_DOUBLE_EQ(ts.amplitude[0], 2.5);
    EXPECT_DOUBLE_EQ(ts.frontCorrection[0][0], 0);
    EXPECT_DOUBLE_EQ(ts.amplitude[1], 7);
    EXPECT_DOUBLE_EQ(ts.frontCorrection[1][0], 1.5);
    EXPECT_EQ(ts.formula[0][0], 1);
    EXPECT_EQ(ts.formula[1][0], 3);
    EXPECT_EQ(ts.formula[2][0], 3);
    EXPECT_EQ(ts.formula[3][0], 2);
    EXPECT_EQ(sw[0][2][0], 1);
    EXPECT_EQ(sw[0][0][0], 2);
    EXPECT_EQ(sw[1][2][0], 2);
    EXPECT_DOUBLE_EQ(d->safetyFactors.sliding[2], 1.2);
    EXPECT_DOUBLE_EQ(d->safetyFactors.overturningWithBackFill[2], 1.3);
    EXPECT_DOUBLE_EQ(d->safetyFactors.overturningCellularPullOut[2], 9);  // not one of the ten
    for (int k = 1; k <= 4; ++k) {
        EXPECT_DOUBLE_EQ(h.horizontalWaveForce[8 + k], k);
        EXPECT_DOUBLE_EQ(h.unitWeight[3][8 + k], 10 + k);
        EXPECT_DOUBLE_EQ(h.slidingResistance[8 + k], 0);
    }
    EXPECT_DOUBLE_EQ(h.clayeyBearingResistance[2], 0.8);
    EXPECT_EQ(d->otherForces.rowCounts[10], 2);
    EXPECT_EQ(d->otherForces.rows[10][1].name, "牽引力");
    EXPECT_EQ(d->otherForces.rows[10][0].name, "");
    EXPECT_EQ(d->waves.portPressureFormula, 0);
}

// ---------------------------------------------------------------------------------------
// Entered intensities of the older layout

TEST(StrengthInputLayout, SegmentsUpliftAndTsunamiCopies) {
    auto d = newDataSet();
    // Uplift is set for the check points in use, so the entry of a fifth point, index 4, has to
    // stay 0.
    d->checkPoints.CheckPointCount = 4;
    // The toe levels cover the four situations against segments reaching from 5 down to -10:
    // inside the lower segment, above the top, inside the upper segment and below the bottom.
    const double toe[] = {-5, 6, 2.5, -20};
    for (int j = 0; j < 4; ++j) d->checkPoints.records[j].frontToeY = toe[j];
    auto& old = d->oldIntensities.records;
    // Three records with the same segments and the same entered uplift 7, so that their results
    // differ through upliftSwitch alone.
    for (int i : {0, 1, 2}) {
        old[i].segmentCount = 2;
        // A segment holds upper level, lower level, intensity at the upper level and intensity at
        // the lower level.
        old[i].segments[0] = {5, 0, 10, 20};
        old[i].segments[1] = {0, -10, 20, 30};
        old[i].upliftIntensity = 7;
    }
    old[0].upliftSwitch = 1;
    old[1].upliftSwitch = 0;
    old[2].upliftSwitch = 2;
    // A segment without height must not divide by zero.
    old[3].segmentCount = 2;
    old[3].segments[0] = {5, 3, 10, 20};
    old[3].segments[1] = {2.5, 2.5, 20, 25};
    old[3].upliftSwitch = 1;
    // Index 0 has its tsunami case on, so its converted wave record is expected again as a whole
    // in the tsunami records.
    d->activeCases.caseSwitch[0][2][0] = 1;
    d->activeCases.caseSwitch[1][2][0] = 2;
    // A mark that would be lost if a wave record were copied over this tsunami record.
    d->intensities.tsunamiRecords[2].buoyancyMode = 3;

    platform::RecordingNotifier n;
    convertStrengthInputLayout(*d, n);

    const auto& w = d->intensities.waveRecords;
    EXPECT_EQ(w[0].segmentCount[0], 2);
    EXPECT_EQ(w[0].segments[0][1], (PressureSegment{0, -10, 20, 30}));
    // At -5: 20 + (-5 - 0)(30 - 20)/(-10 - 0) = 25; at 2.5: 10 + (2.5 - 5)(20 - 10)/(0 - 5) = 15.
    const double switch1[] = {25, 0, 15, 0};
    // Switch 2 interpolates too, but a toe below the lowest segment gets the entered 7; above the
    // top it is still 0. Switch 0 ignores the segments and gives 7 at every check point in use.
    const double switch2[] = {25, 0, 15, 7};
    for (int j = 0; j < 4; ++j) {
        EXPECT_DOUBLE_EQ(w[0].uplift[j][0], switch1[j]) << j;
        EXPECT_DOUBLE_EQ(w[1].uplift[j][0], 7) << j;
        EXPECT_DOUBLE_EQ(w[2].uplift[j][0], switch2[j]) << j;
        EXPECT_TRUE(std::isfinite(w[3].uplift[j][0])) << j;
    }
    // The toe 2.5 lies exactly on the segment without height, where the intensity at its upper
    // level, 20, is taken and not the 25 of the lower one.
    EXPECT_DOUBLE_EQ(w[3].uplift[2][0], 20);
    EXPECT_DOUBLE_EQ(w[0].uplift[4][0], 0);  // beyond the check points in use
    EXPECT_EQ(d->intensities.tsunamiRecords[0], w[0]);
    EXPECT_EQ(d->intensities.tsunamiRecords[2].buoyancyMode, 3);
    // One box for the whole conversion, however many records it changed.
    ASSERT_EQ(n.shown.size(), 1u);
    EXPECT_EQ(n.shown[0].caption, "Morvane6");
    EXPECT_EQ(n.shown[0].text,
              "【強度入力】\n   Morvane Ver2より各検討点の揚圧力を設定する仕様となります。\n\n"
              "   揚圧力用SW、前面波圧より揚圧力強度を設定しましたが数値を見直して下さい。");
}

// ---------------------------------------------------------------------------------------
// Version upgrades after the read

struct UpgradeCase {
    int16_t version;
    // Each flag tells whether that upgrade is expected to run. By the table below the steps apply
    // under version 5004 (impulsive), 6004 (momentMode), 6005 (forceMode and bond) and 6009
    // (atSign).
    bool impulsive, momentMode, forceMode, bond, atSign;
};

class VersionUpgrades : public ::testing::TestWithParam<UpgradeCase> {};

TEST_P(VersionUpgrades, ApplyBelowTheirThresholds) {
    const UpgradeCase k = GetParam();
    auto d = newDataSet();
    d->working.DataVersion = k.version;
    d->intensities.intensitySource = 1;  // keeps the gravity notice out of these cases
    d->waves.depthDLevel = -12.5;
    // The three targets start with different values, so a step that misses one of them or runs for
    // too new a version shows which one. When it runs, all three take the D level of the waves,
    // -12.5.
    d->waves.impulsiveDepthDLevel = 1;
    d->limitStateWaves.ultimateImpulsiveDepthDLevel = 2;
    d->limitStateWaves.fatigueImpulsiveDepthDLevel = 3;
    // Both modes start at 1 because the upgrades reset them to 0; starting at 0 would hide a step
    // that did not run.
    d->anchor.horizontalForceMode = 1;
    d->anchor.horizontalMomentMode = 1;
    // The upgrade spreads the first stress, 0.6, over the second and third.
    d->anchor.allowableBondStress = {0.6, 0.9, 1.2, 0};
    // Older data marked a passive resistance by a leading "@" in the name. The upgrade turns the
    // mark into passiveResistance = 1 and removes it from the name.
    d->otherForces.rows[23][1].name = "@受働";
    d->otherForces.rowCounts[23] = 2;
    d->otherForces.rows[23][2].name = "@beyond";  // not in use
    d->limitStateForces.rows[12][0].name = "@L";
    d->limitStateForces.rowCounts[12] = 1;
    // A name that is nothing but the mark becomes empty, and the row still gets its flag.
    d->trialForces.rows[1][0].name = "@";
    d->trialForces.rowCounts[1] = 1;
    // The mark counts at the start of the name alone, so this row must keep both its name and a
    // flag of 0.
    d->trialForces.rows[0][0].name = "a@";
    d->trialForces.rowCounts[0] = 1;

    platform::RecordingNotifier n;
    applyVersionUpgrades(*d, n);

    EXPECT_TRUE(n.shown.empty());
    // The version must stay as read: each step compares against it, and raising it along the way
    // would switch off later steps.
    EXPECT_EQ(d->working.DataVersion, k.version);
    EXPECT_DOUBLE_EQ(d->waves.impulsiveDepthDLevel, k.impulsive ? -12.5 : 1);
    EXPECT_DOUBLE_EQ(d->limitStateWaves.ultimateImpulsiveDepthDLevel, k.impulsive ? -12.5 : 2);
    EXPECT_DOUBLE_EQ(d->limitStateWaves.fatigueImpulsiveDepthDLevel, k.impulsive ? -12.5 : 3);
    EXPECT_EQ(d->anchor.horizontalMomentMode, k.momentMode ? 0 : 1);
    EXPECT_EQ(d->anchor.horizontalForceMode, k.forceMode ? 0 : 1);
    EXPECT_DOUBLE_EQ(d->anchor.allowableBondStress[1], k.bond ? 0.6 : 0.9);
    EXPECT_DOUBLE_EQ(d->anchor.allowableBondStress[2], k.bond ? 0.6 : 1.2);
    const auto& of = d->otherForces.rows[23][1];
    EXPECT_EQ(of.name, k.atSign ? "受働" : "@受働");
    EXPECT_EQ(of.passiveResistance, k.atSign ? 1 : 0);
    EXPECT_EQ(d->otherForces.rows[23][2].name, "@beyond");
    EXPECT_EQ(d->otherForces.rows[23][2].passiveResistance, 0);
    EXPECT_EQ(d->limitStateForces.rows[12][0].name, k.atSign ? "L" : "@L");
    EXPECT_EQ(d->limitStateForces.rows[12][0].passiveResistance, k.atSign ? 1 : 0);
    EXPECT_EQ(d->trialForces.rows[1][0].name, k.atSign ? "" : "@");
    EXPECT_EQ(d->trialForces.rows[1][0].passiveResistance, k.atSign ? 1 : 0);
    EXPECT_EQ(d->trialForces.rows[0][0].name, "a@");
    EXPECT_EQ(d->trialForces.rows[0][0].passiveResistance, 0);
}

// The versions stand in pairs on both sides of each threshold, and 6013 is the newest version. A
// new upgrade step needs its own flag and its own pair here.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, VersionUpgrades,
    ::testing::Values(UpgradeCase{5003, true, true, true, true, true},
                      UpgradeCase{5004, false, true, true, true, true},
                      UpgradeCase{6003, false, true, true, true, true},
                      UpgradeCase{6004, false, false, true, true, true},
                      UpgradeCase{6005, false, false, false, false, true},
                      UpgradeCase{6008, false, false, false, false, true},
                      UpgradeCase{6009, false, false, false, false, false},
                      UpgradeCase{6013, false, false, false, false, false}));

TEST(GravityNotice, ShownOnlyForWaveLengthsFromThePeriod) {
    struct Case {
        const char* what;
        int16_t version;
        int16_t standard, goda, source, lengthMode;
        std::array<int16_t, 7> options;
        bool shown;
    };
    // The two option sets differ in the first entry alone: 2 there selects the Goda formula in
    // this test, 1 another one.
    const std::array<int16_t, 7> goda{2, 2, 1, 0, 0, 0, 0};
    const std::array<int16_t, 7> other{1, 2, 1, 0, 0, 0, 0};
    // Each case without a notice differs in one setting from a case that shows it. Version 6000 is
    // the last one to get the notice, so 6001 is the nearest that does not.
    const Case cases[] = {
        {"port standard", 6000, 1, 0, 0, 0, other, true},
        {"version 6001", 6001, 1, 0, 0, 0, other, false},
        {"entered intensities", 6000, 1, 0, 1, 0, other, false},
        {"entered wave lengths", 6000, 1, 0, 0, 1, other, false},
        {"fishing port, Goda switch", 5000, 2, 1, 0, 0, other, true},
        {"fishing port, Goda options", 5000, 2, 0, 0, 0, goda, true},
        {"fishing port, other formula", 5000, 2, 0, 0, 0, other, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = newDataSet();
        d->working.DataVersion = c.version;
        d->conditions.DesignStandard = c.standard;
        d->waves.fishingPortGoda = c.goda;
        d->waves.fishingPortOptions = c.options;
        d->intensities.intensitySource = c.source;
        // The crest cases of all four indices are switched off first, so that the one at index 2
        // alone decides.
        for (int t = 0; t < 4; ++t) d->activeCases.caseSwitch[t][0][0] = 2;
        d->activeCases.caseSwitch[2][0][0] = 1;
        // The length mode varies at index 2, the case that is on. With 1 there no notice may
        // appear, although the other entries are still 0: lengths of cases that are off do not
        // count.
        d->waves.waveLengthMode = {0, 0, c.lengthMode, 0, 0, 0, 0, 0, 0};
        platform::RecordingNotifier n;
        applyVersionUpgrades(*d, n);
        ASSERT_EQ(n.shown.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(n.shown[0].caption, "Morvane6");
            EXPECT_EQ(n.shown[0].text, kGravityNotice);
            EXPECT_EQ(n.shown[0].buttons, platform::Buttons::Ok);
        }
    }
}

TEST(GravityNotice, NotShownWhenNoWaveCrestCaseIsOn) {
    auto d = newDataSet();
    d->working.DataVersion = 6000;
    // With the four crest cases off no wave length is used, so the notice has to stay away even
    // though version 6000 would still allow it.
    for (int t = 0; t < 4; ++t) d->activeCases.caseSwitch[t][0][0] = 2;
    d->activeCases.caseSwitch[0][0][1] = 1;  // the trough case does not count
    platform::RecordingNotifier n;
    applyVersionUpgrades(*d, n);
    EXPECT_TRUE(n.shown.empty());
}

// ---------------------------------------------------------------------------------------
// The open entry

class OpenEntry : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name gives each test a directory of its own. It is removed before it is created
        // because files left by an earlier run could otherwise be opened; removing a directory
        // that does not exist is no error.
        dir_ = fs::temp_directory_path() /
               ("kz_upg_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The installed reader is shared by the whole program and not part of a data set. It is
        // cleared before and after each test, otherwise a reader left by one test would change
        // what the next one gets.
        setLegacyDataReader(nullptr);
    }
    void TearDown() override {
        setLegacyDataReader(nullptr);
        fs::remove_all(dir_);
    }
    // A current-generation file of the given version holding a force named "@F".
    fs::path writeFile(const std::string& name, int16_t version) {
        auto d = newDataSet();
        d->otherForces.rows[0][0].name = "@F";
        d->otherForces.rowCounts[0] = 1;
        // The content is written in the current layout, and the version in the first line is then
        // replaced. The open entry therefore sees an older version number, while every setting
        // after it is what the current writer produced.
        auto lines = projectDataLines(*d, kSaveDataFile);
        lines[0] = std::to_string(version);
        fs::path p = dir_ / name;
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a path.
        EXPECT_TRUE(platform::writeTextLines(p, lines));
        return p;
    }
    fs::path dir_;
};

TEST_F(OpenEntry, CurrentGenerationByVersion) {
    struct Case { int16_t version; bool atConverted; bool notice; };
    // 6013 gets no upgrade, 6008 just the "@" step, 6004 also the force mode, and 6000 in addition
    // the moment mode and the notice.
    const Case cases[] = {{6013, false, false}, {6008, true, false}, {6004, true, false},
                          {6000, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        fs::path p = writeFile("data" + std::to_string(c.version) + ".QJ3", c.version);
        auto d = newDataSet();
        platform::RecordingNotifier n;
        ProjectFileResult r = loadDataFileWithUpgrades(*d, p, n);
        ASSERT_TRUE(r.ok()) << r.describe();
        EXPECT_EQ(d->working.DataVersion, c.version);
        const OtherForceRow& row = d->otherForces.rows[0][0];
        EXPECT_EQ(row.name, c.atConverted ? "F" : "@F");
        EXPECT_EQ(row.passiveResistance, c.atConverted ? 1 : 0);
        // Version 6004 resets the force mode only; the moment mode keeps its value (1).
        EXPECT_EQ(d->anchor.horizontalForceMode, c.version < 6005 ? 0 : 1);
        EXPECT_EQ(d->anchor.horizontalMomentMode, c.version < 6004 ? 0 : 1);
        ASSERT_EQ(n.shown.size(), c.notice ? 1u : 0u);
        if (c.notice) {
            EXPECT_EQ(n.shown[0].text, kGravityNotice);
        }
    }
}

TEST_F(OpenEntry, UnreadableCurrentFileRunsNoUpgrade) {
    fs::path bad = dir_ / "broken.QJ3";
    // The version, title and comment can be read and the fourth line fails, so the data set
    // already holds version 6000 when the read stops. An upgrade run in spite of the failure would
    // find its threshold met.
    ASSERT_TRUE(platform::writeTextLines(bad, {"6000", "title", "comment", "not a number"}));
    for (const fs::path& p : {dir_ / "missing.QJ3", bad}) {
        SCOPED_TRACE(p.filename().string());
        auto d = newDataSet();
        // Set before the copy is taken, so that the comparison for the missing file includes it.
        // For the broken file, 6000 in its place shows that the first line was read.
        d->working.DataVersion = 0;
        auto before = std::make_unique<DataSet>(*d);
        platform::RecordingNotifier n;
        ProjectFileResult r = loadDataFileWithUpgrades(*d, p, n);
        EXPECT_FALSE(r.ok());
        // For the current generation the failure is reported through the result alone; showing it
        // is left to the caller.
        EXPECT_TRUE(n.shown.empty());
        if (p == bad) {
            // The lines read before the failure keep their values; no upgrade runs on them.
            EXPECT_EQ(d->working.DataVersion, 6000);
            EXPECT_EQ(d->header.DataTitle, "title");
            EXPECT_EQ(d->anchor.horizontalMomentMode, before->anchor.horizontalMomentMode);
            EXPECT_EQ(d->anchor.horizontalForceMode, before->anchor.horizontalForceMode);
        } else {
            EXPECT_TRUE(*d == *before);
        }
    }
}

TEST_F(OpenEntry, OlderGenerationsWithoutTheirReader) {
    // A current-generation file under a name that does not end in "3" goes to the legacy
    // reader too.
    writeFile("old.QJ2", 6013);
    struct Case { const char* name; const char* marker; };
    // The box names the generation by the ending: QJ2 in either case of letters, and QJK for
    // whatever else does not end in "3", such as data.txt.
    const Case cases[] = {{"old.QJ2", "QJ2"}, {"older.QJK", "QJK"}, {"data.txt", "QJK"},
                          {"missing.qj2", "QJ2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = newDataSet();
        auto before = std::make_unique<DataSet>(*d);
        platform::RecordingNotifier n;
        ProjectFileResult r = loadDataFileWithUpgrades(*d, dir_ / c.name, n);
        EXPECT_EQ(r.error, FileError::CannotOpen);
        ASSERT_EQ(n.shown.size(), 1u);
        EXPECT_EQ(n.shown[0].caption, "ロードエラー");
        EXPECT_NE(n.shown[0].text.find(c.marker), std::string::npos) << n.shown[0].text;
        EXPECT_TRUE(*d == *before);
    }
}

// Stands in for the legacy reader without opening the path. It fills the data set before it
// reports a failure, as a real reader does that stops at a later file, and sets entered
// intensities so that the gravity notice stays away.
FileError fakeLegacyReader(DataSet& ds, const fs::path& path, platform::Notifier&) {
    ds.working.DataVersion = 4003;
    ds.trialForces.rows[0][0].name = "@T";
    ds.trialForces.rowCounts[0] = 1;
    ds.intensities.intensitySource = 1;
    return path.filename() == "broken.QJ2" ? FileError::BadNumber : FileError::None;
}

TEST_F(OpenEntry, OlderGenerationsWithTheirReaderAreUpgraded) {
    setLegacyDataReader(&fakeLegacyReader);
    auto d = newDataSet();
    platform::RecordingNotifier n;
    // old.QJ2 does not exist in this test's directory: the open entry must leave the path to the
    // reader and not check it beforehand.
    ProjectFileResult r = loadDataFileWithUpgrades(*d, dir_ / "old.QJ2", n);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(n.shown.empty());
    EXPECT_EQ(d->working.DataVersion, 4003);
    EXPECT_EQ(d->trialForces.rows[0][0].name, "T");
    EXPECT_EQ(d->trialForces.rows[0][0].passiveResistance, 1);
    EXPECT_EQ(d->anchor.horizontalMomentMode, 0);
    // A reader that could not read every file: its failure, and no upgrade on what it read.
    auto e = newDataSet();
    // The version 4003 and the "@T" are already in the data set at this point, so just the
    // returned failure keeps the upgrades from running.
    r = loadDataFileWithUpgrades(*e, dir_ / "broken.QJ2", n);
    EXPECT_EQ(r.error, FileError::BadNumber);
    EXPECT_EQ(e->trialForces.rows[0][0].name, "@T");
    EXPECT_EQ(e->anchor.horizontalMomentMode, 1);
}

}  // namespace
