#include "design/checks/floating_calculation.h"

#include <gtest/gtest.h>

#include "design/checks/floating_test_support.h"

using namespace design;
using design::testing::dataSetWith;
using design::testing::exampleCaisson;
using design::testing::setRooms;

namespace {

constexpr RoundingSwitches kHalfUp{1, 0};

using design::testing::PageCall;
using design::testing::Run;

void run(Run& r) { calcFloatingCentred(r.inputs, r.state, r.services()); }

std::unique_ptr<Run> exampleRun() { return design::testing::runOn(exampleCaisson()); }

void expectRow(const FloatingStabilityResult& got, const FloatingStabilityResult& want) {
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "entry " << i;
}

// The example caisson: W 30465.720 kN at Gx 9.000, Gy 7.310; footings 33.800 m3.
// Bare: d = R((30465.72 - 33.8 x 10.1) / (16 x 20 x 10.1)) = R(9.32064) = 9.321;
// V = 2982.72 + 33.8 = 3016.520, Cy 4.614 (the displaced water's moments), I = 16^3 x 20 /
// 12 = 6826.667; GM = R(6826.667 / 3016.52 - (7.310 - 4.614)) = -0.433 <= R(0.466) = 0.466.
// With stabiliser 1 (18.0) of t in every room (one group of 20 rooms, legs 0.2, the haunch
// top 1.0 below the layer's top for t >= 0.2), worked step by step outside the program:
//   t 0.77: W 34018.740, Gy 6.671, d 10.420, V 3368.200, Cy 5.162, GM 0.518 <= 0.521
//   t 0.78: W 34066.152, Gy 6.664, d 10.435, V 3373.000, Cy 5.170, GM 0.530 >  0.522
TEST(FloatingCentred, ExampleCaissonSearchesTheStabiliser) {
    auto r = exampleRun();
    run(*r);
    EXPECT_EQ(r->inputs.calculationStatus, kFloatingStabiliserLoaded);
    expectRow(r->inputs.resultBefore, {-0.433, 0.466, 9.321, 9.0, 7.310, 9.0, 4.614, 0, 0, 0, 18 - 9.321, -9.321});
    expectRow(r->inputs.resultAfter, {0.530, 0.522, 10.435, 9.0, 6.664, 9.0, 5.170, 0, 0.78, 0, 18 - 10.435, -10.435});
    EXPECT_EQ(r->state.searchPasses, 79);  // 0, 0.01, ..., 0.78
    EXPECT_NEAR(r->state.summary.sumWeight, 34066.152, 1e-6);
    EXPECT_NEAR(r->state.record.displacedVolume, 3373.0, 1e-9);
    EXPECT_NEAR(r->state.record.waterplaneInertia, 6826.667, 1e-9);
    EXPECT_EQ(r->state.record.freeSurfaceApplied, 0);
    EXPECT_TRUE(r->boxes.shown.empty());

    // The report: the bare caisson, then the loaded one.
    ASSERT_EQ(r->pages.calls.size(), 2u);
    const PageCall& before = r->pages.calls[0];
    EXPECT_EQ(before.pass, 0);
    EXPECT_NEAR(before.record.displacedVolume, 3016.52, 1e-9);
    EXPECT_NEAR(before.record.metacentricHeight, -0.433, 1e-12);
    EXPECT_NEAR(before.record.freeboardAllowable, 1.0, 1e-12);
    EXPECT_NEAR(before.weight, 30465.72, 1e-6);
    EXPECT_EQ(before.stabiliser1Rows, 0);
    EXPECT_EQ(before.settings.stabiliser1UnitWeight, 0.0);
    const PageCall& after = r->pages.calls[1];
    EXPECT_EQ(after.pass, 1);
    EXPECT_NEAR(after.record.draft, 10.435, 1e-12);
    EXPECT_NEAR(after.settings.stabiliser1Thickness, 0.78, 1e-9);
    EXPECT_EQ(after.settings.stabiliser1UnitWeight, 18.0);
    EXPECT_EQ(after.stabiliser1Rows, 5);
}

TEST(FloatingCentred, PitchAndFixedThickness) {
    // Pitch 0.05: 0.75 gives GM 0.495 <= 0.520, 0.80 gives 0.552 > 0.523 (worked as above).
    auto r = exampleRun();
    r->inputs.inputValues[kInCalculationPitch] = 0.05;
    run(*r);
    EXPECT_EQ(r->state.searchPasses, 17);
    EXPECT_NEAR(r->inputs.resultAfter[kResStabiliser1Thickness], 0.80, 1e-9);
    EXPECT_NEAR(r->inputs.resultAfter[kResMetacentricHeight], 0.552, 1e-12);
    EXPECT_NEAR(r->inputs.resultAfter[kResGmCriterion], 0.523, 1e-12);

    // 0.77 leaves GM at 0.518 <= 0.521, so the default pitch goes on to 0.78.
    r = exampleRun();
    r->inputs.inputValues[kInStabiliser1Thickness] = 0.77;
    run(*r);
    EXPECT_NEAR(r->inputs.resultAfter[kResMetacentricHeight], 0.518, 1e-12);
    EXPECT_NEAR(r->inputs.resultAfter[kResGmCriterion], 0.521, 1e-12);

    // A given thickness is taken once, also when the caisson stays unstable with it (0.75).
    r = exampleRun();
    r->inputs.inputValues[kInStabiliser1Thickness] = 0.75;
    run(*r);
    EXPECT_EQ(r->inputs.calculationStatus, kFloatingStabiliserLoaded);
    EXPECT_EQ(r->state.searchPasses, 1);
    EXPECT_EQ(r->inputs.resultAfter[kResStabiliser1Thickness], 0.75);
    EXPECT_NEAR(r->inputs.resultAfter[kResMetacentricHeight], 0.495, 1e-12);
    EXPECT_NEAR(r->inputs.resultAfter[kResGmCriterion], 0.520, 1e-12);
    EXPECT_TRUE(r->boxes.shown.empty());
}

TEST(FloatingCentred, DefaultsForZeroAndNegativeSettings) {
    // Tolerance and pitch 0, stabiliser unit weight 0: 0.005, 0.01 and 18.0; the search
    // ends as with the defaults. A ballast thickness is carried into the result, not placed.
    auto r = exampleRun();
    r->inputs.inputValues[kInCentreTolerance] = 0;
    r->inputs.inputValues[kInCalculationPitch] = 0;
    r->inputs.inputValues[kInStabiliser1UnitWeight] = 0;
    r->inputs.inputValues[kInStabiliser2UnitWeight] = 0;
    r->inputs.inputValues[kInBallastUnitWeight] = 0;
    r->inputs.inputValues[kInBallastThickness] = 0.4;
    run(*r);
    EXPECT_EQ(r->state.settings.centreTolerance, 0.005);
    EXPECT_EQ(r->state.settings.calculationPitch, 0.01);
    EXPECT_EQ(r->state.settings.stabiliser1UnitWeight, 18.0);
    EXPECT_EQ(r->state.settings.stabiliser2UnitWeight, 22.6);
    EXPECT_EQ(r->state.settings.ballastUnitWeight, 22.6);
    EXPECT_NEAR(r->inputs.resultAfter[kResStabiliser1Thickness], 0.78, 1e-9);
    EXPECT_EQ(r->inputs.resultAfter[kResBallastThickness], 0.4);
    EXPECT_EQ(r->state.ballastTable.memberCount, 0);

    // A negative pitch would run the thickness down without end: 0.01 as well.
    r = exampleRun();
    r->inputs.inputValues[kInCalculationPitch] = -0.05;
    run(*r);
    EXPECT_EQ(r->state.settings.calculationPitch, 0.01);
    EXPECT_NEAR(r->inputs.resultAfter[kResStabiliser1Thickness], 0.78, 1e-9);
}

TEST(FloatingCentred, StableBareCaisson) {
    // 20000 kN at the middle of the bottom: W 50465.72, Gy = 222697.345 / 50465.72 = 4.413,
    // d = R(50124.34 / 3232) = 15.509, Cy about 7.71: GM about 4.66 > 0.775.
    auto r = exampleRun();
    r->inputs.inputValues[kInLoadWeight] = 20000;
    r->inputs.inputValues[kInLoadX] = 9.0;
    r->inputs.inputValues[kInLoadY] = 0.0;
    r->inputs.resultAfter.fill(-7);
    run(*r);
    EXPECT_EQ(r->inputs.calculationStatus, kFloatingStableBefore);
    EXPECT_NEAR(r->inputs.resultBefore[kResGy], 4.413, 1e-12);
    EXPECT_NEAR(r->inputs.resultBefore[kResDraft], 15.509, 1e-12);
    EXPECT_GT(r->inputs.resultBefore[kResMetacentricHeight], 4.5);
    EXPECT_EQ(r->inputs.resultAfter[0], -7);  // untouched
    ASSERT_EQ(r->pages.calls.size(), 1u);
    EXPECT_EQ(r->pages.calls[0].pass, 0);
    EXPECT_EQ(r->state.searchPasses, 0);
}

TEST(FloatingCentred, GmEqualToTheCriterionBeforeLoadingStillSearches) {
    // 10000 kN at x 9.0, y 7.035: W 40465.72, Gy = R(293047.345 / 40465.72) = 7.242;
    // d = R(40124.34 / 3232) = 12.415, V = 3972.8 + 33.8 = 4006.6, Cy = 6.159;
    // GM = R(6826.667 / 4006.6 - (7.242 - 6.159)) = R(0.62086) = 0.621 = R(0.62075).
    auto r = exampleRun();
    r->inputs.inputValues[kInLoadWeight] = 10000;
    r->inputs.inputValues[kInLoadX] = 9.0;
    r->inputs.inputValues[kInLoadY] = 7.035;
    run(*r);
    expectRow(r->inputs.resultBefore, {0.621, 0.621, 12.415, 9.0, 7.242, 9.0, 6.159, 0, 0, 0, 18 - 12.415, -12.415});
    EXPECT_EQ(r->inputs.calculationStatus, kFloatingStabiliserLoaded);
    EXPECT_EQ(r->pages.calls.size(), 2u);
}

TEST(FloatingCentred, FreeSurfaceOfSeawaterInTheRooms) {
    // B 8 x L 20, walls 0.4, partitions 0.2, two rooms across of 3.5 and four along of 4.65.
    CaissonBlockPart k = exampleCaisson();
    k.width = 8.0;
    k.sideWallThicknessTransverse = k.sideWallThicknessLongitudinal = 0.4;
    k.partitionThicknessTransverse = k.partitionThicknessLongitudinal = 0.2;
    setRooms(k, {3.5, 3.5}, {4.65, 4.65, 4.65, 4.65});
    FloatingStabilityRecord rec;
    rec.waterplaneInertia = computeWaterplaneInertia(8, 20, kHalfUp);  // 853.333
    applyCentredFreeSurface(caissonDimensions(k), rec, kHalfUp);
    // B < L: the distances across count (|4 - 2.15| = |4 - 5.85| = 1.85), those along not.
    ASSERT_EQ(rec.freeSurfaceGroupCount, 1);
    const FreeSurfaceGroup& g = rec.freeSurfaceGroups[0];
    EXPECT_EQ(g.groupWidth, 3.5);
    EXPECT_EQ(g.groupLength, 4.65);
    EXPECT_NEAR(g.groupDistanceAcross, 1.85, 1e-12);
    EXPECT_EQ(g.groupDistanceAlong, 0.0);
    EXPECT_EQ(g.groupPieces, 8);
    EXPECT_NEAR(g.groupOwnInertia, 16.614, 1e-12);    // 3.5^3 x 4.65 / 12 = 16.6141
    EXPECT_NEAR(g.groupParallelTerm, 55.701, 1e-12);  // 1.85^2 x 3.5 x 4.65 = 55.7012
    EXPECT_NEAR(g.groupInertia, 578.520, 1e-9);       // (16.614 + 55.701) x 8
    EXPECT_NEAR(rec.freeSurfaceInertia, 578.52, 1e-9);
    EXPECT_NEAR(rec.waterplaneInertia, 274.813, 1e-9);
    EXPECT_EQ(rec.freeSurfaceApplied, 1);

    // Wider than long (B 20 x L 8, the same rooms turned): the distances along count and
    // the own term is l^3 x b / 12, groups along (inner) within kinds across (outer).
    k = exampleCaisson();
    k.width = 20.0;
    k.length = 8.0;
    k.sideWallThicknessTransverse = k.sideWallThicknessLongitudinal = 0.4;
    k.partitionThicknessTransverse = k.partitionThicknessLongitudinal = 0.2;
    setRooms(k, {4.65, 4.65, 4.65, 4.65}, {3.5, 3.5});
    rec = FloatingStabilityRecord{};
    rec.waterplaneInertia = 853.333;
    applyCentredFreeSurface(caissonDimensions(k), rec, kHalfUp);
    ASSERT_EQ(rec.freeSurfaceGroupCount, 1);
    EXPECT_EQ(rec.freeSurfaceGroups[0].groupWidth, 4.65);
    EXPECT_EQ(rec.freeSurfaceGroups[0].groupLength, 3.5);
    EXPECT_NEAR(rec.freeSurfaceGroups[0].groupDistanceAlong, 1.85, 1e-12);
    EXPECT_NEAR(rec.freeSurfaceGroups[0].groupOwnInertia, 16.614, 1e-12);
    EXPECT_NEAR(rec.waterplaneInertia, 274.813, 1e-9);
}

TEST(FloatingCentred, TenByTenDistinctRoomsMakeAHundredGroups) {
    CaissonBlockPart k = exampleCaisson();
    setRooms(k, {1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9}, {2.0, 2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.7, 2.8, 2.9});
    FloatingStabilityRecord rec;
    applyCentredFreeSurface(caissonDimensions(k), rec, kHalfUp);
    ASSERT_EQ(rec.freeSurfaceGroupCount, 100);
    // B < L: lengths outer, widths inner; the last group is the last width of the last length.
    EXPECT_EQ(rec.freeSurfaceGroups[99].groupWidth, 1.9);
    EXPECT_EQ(rec.freeSurfaceGroups[99].groupLength, 2.9);
    EXPECT_EQ(rec.freeSurfaceGroups[1].groupWidth, 1.1);
    EXPECT_EQ(rec.freeSurfaceGroups[1].groupLength, 2.0);
}

TEST(FloatingCentred, SeawaterSearchTakesTheReducedWaterplane) {
    // The example caisson with water (10.1) let in: across, kinds (3.6, 5.7) and (3.6, 1.9)
    // of two rooms each, along one kind of 5: io = R(3.6^3 x 3.68 / 12) = 14.308, e^2 A =
    // 430.428 and 47.825, i = 4447.360 and 621.330; I = 6826.667 - 5068.690 = 1757.977.
    // Worked step by step outside the program: at t = 4.23 GM equals 0.05 d (0.639), which
    // does not end the search; GM first exceeds it at 4.24: d 12.793, GM 0.643 > 0.640.
    auto r = exampleRun();
    r->inputs.seawaterSwitch = 1;
    r->inputs.inputValues[kInStabiliser1UnitWeight] = 10.1;
    run(*r);
    EXPECT_NEAR(r->inputs.resultBefore[kResMetacentricHeight], -0.433, 1e-12);  // no deduction
    EXPECT_EQ(r->inputs.calculationStatus, kFloatingStabiliserLoaded);
    const FloatingStabilityRecord& rec = r->state.record;
    EXPECT_EQ(rec.freeSurfaceApplied, 1);
    ASSERT_EQ(rec.freeSurfaceGroupCount, 2);
    EXPECT_NEAR(rec.freeSurfaceGroups[0].groupDistanceAcross, 5.7, 1e-12);
    EXPECT_EQ(rec.freeSurfaceGroups[0].groupPieces, 10);
    EXPECT_NEAR(rec.freeSurfaceGroups[0].groupInertia, 4447.36, 1e-9);
    EXPECT_NEAR(rec.freeSurfaceGroups[1].groupInertia, 621.33, 1e-9);
    EXPECT_NEAR(rec.waterplaneInertia, 1757.977, 1e-9);
    EXPECT_NEAR(r->inputs.resultAfter[kResStabiliser1Thickness], 4.24, 1e-9);
    EXPECT_NEAR(r->inputs.resultAfter[kResDraft], 12.793, 1e-12);
    EXPECT_NEAR(r->inputs.resultAfter[kResMetacentricHeight], 0.643, 1e-12);
    EXPECT_NEAR(r->inputs.resultAfter[kResGmCriterion], 0.640, 1e-12);
    ASSERT_EQ(r->pages.calls.size(), 2u);
    EXPECT_EQ(r->pages.calls[0].record.freeSurfaceApplied, 0);

    r = exampleRun();
    r->inputs.seawaterSwitch = 1;
    r->inputs.inputValues[kInStabiliser1UnitWeight] = 10.1;
    r->inputs.inputValues[kInStabiliser1Thickness] = 4.23;
    run(*r);
    EXPECT_NEAR(r->inputs.resultAfter[kResMetacentricHeight], 0.639, 1e-12);
    EXPECT_NEAR(r->inputs.resultAfter[kResGmCriterion], 0.639, 1e-12);
}

TEST(FloatingCentred, RoomsFilledWithoutStabilityEndTheSearch) {
    // 5000 kN a hundred metres up over a stabiliser of 1 kN/m3, so that the caisson floats
    // whatever the fill: the bare caisson (about 30 450 kN, draft 9.321) with the rooms full
    // (20 x 3.6 x 3.68 x 17.2 x 1 = 4 557 kN) and the load weighs about 40 000 kN, well below
    // the 58 499 kN that the whole caisson displaces. Gy stays above 19 m (the load alone
    // gives 500 000 kNm over at most 40 000 kN = 12.5 m above the caisson's own 7.3 m) while
    // Cy stays below 7 m and I / V = 20 x 16^3 / 12 / 3 000 below 2.3, so GM never exceeds
    // 0.05 d.
    auto r = exampleRun();
    r->inputs.inputValues[kInLoadWeight] = 5000;
    r->inputs.inputValues[kInLoadX] = 9.0;
    r->inputs.inputValues[kInLoadY] = 100.0;
    r->inputs.inputValues[kInStabiliser1UnitWeight] = 1.0;
    r->inputs.inputValues[kInCalculationPitch] = 0.1;
    run(*r);
    EXPECT_EQ(r->inputs.calculationStatus, kFloatingStabiliserLoaded);
    // 0, 0.1, ..., 17.1, then 17.2 = H - slab: the rooms full.
    EXPECT_EQ(r->state.searchPasses, 173);
    EXPECT_NEAR(r->inputs.resultAfter[kResStabiliser1Thickness], 17.2, 1e-9);
    EXPECT_LT(r->inputs.resultAfter[kResMetacentricHeight], r->inputs.resultAfter[kResGmCriterion]);
    ASSERT_EQ(r->boxes.shown.size(), 1u);
    EXPECT_EQ(r->boxes.shown[0].caption, "Morvane6");
    EXPECT_NE(r->boxes.shown[0].text.find("満たしても"), std::string::npos);
    EXPECT_EQ(r->pages.calls.size(), 2u);

    // With stabiliser 2 the two layers fill the rooms together.
    r = exampleRun();
    r->inputs.inputValues[kInLoadWeight] = 5000;
    r->inputs.inputValues[kInLoadX] = 9.0;
    r->inputs.inputValues[kInLoadY] = 100.0;
    r->inputs.inputValues[kInStabiliser1UnitWeight] = 1.0;
    r->inputs.inputValues[kInStabiliser2UnitWeight] = 1.0;
    r->inputs.inputValues[kInCalculationPitch] = 5.0;
    r->inputs.inputValues[kInStabiliser2Thickness] = 2.0;
    run(*r);
    EXPECT_EQ(r->state.searchPasses, 5);  // 0, 5, 10, 15, 15.2
    EXPECT_NEAR(r->inputs.resultAfter[kResStabiliser1Thickness], 15.2, 1e-9);
    EXPECT_EQ(r->inputs.resultAfter[kResStabiliser2Thickness], 2.0);
    EXPECT_EQ(r->boxes.shown.size(), 1u);
}

TEST(FloatingCentred, NoDisplacedVolume) {
    // No length and no footing: no waterplane, a draft of 0, nothing displaced.
    CaissonBlockPart k = exampleCaisson();
    k.footingType = 5;
    k.footingLength = k.footingHeight = k.footingHaunch = 0;
    k.length = 0;
    auto r = exampleRun();
    *r->data = dataSetWith(k, 3);
    r->inputs.caissonSlot = 3;
    run(*r);
    EXPECT_EQ(r->inputs.calculationStatus, kFloatingNoResult);
    ASSERT_EQ(r->boxes.shown.size(), 1u);
    EXPECT_EQ(r->boxes.shown[0].caption, "エラー");
    EXPECT_NE(r->boxes.shown[0].text.find("排水体積"), std::string::npos);
    EXPECT_NE(r->boxes.shown[0].text.find("ケーソン[D] ケーソン"), std::string::npos);
    EXPECT_TRUE(r->pages.calls.empty());
    for (double v : r->inputs.resultBefore) EXPECT_EQ(v, 0.0);
}

TEST(FloatingCentred, FootingRowsFoundBehindLoweredPartitions) {
    // A top band with lowered partitions puts one more row before the footing rows; the
    // draft still takes the footings (33.8 m3): d = R((W - 33.8 x 10.1) / 3232).
    CaissonBlockPart k = exampleCaisson();
    k.topBandPresent = 1;
    k.topBandLoweredPartitions = 1;
    k.topBandHeight = 0.5;
    k.topBandDepthFromTop = 1.0;
    k.topBandHaunchHeight = 0.3;
    k.topBandSideWallThickness = 0.3;
    k.topBandPartitionThickness = 0.3;
    auto r = exampleRun();
    *r->data = dataSetWith(k);
    run(*r);
    const FootingRows foot = findFootingRows(r->state.caissonTable);
    ASSERT_EQ(foot.footing, 10);
    const double w = r->state.caissonTable.totalWeight;
    double step = 0.001;
    EXPECT_EQ(r->inputs.resultBefore[kResDraft], roundValueToStep((w - 33.8 * 10.1) / 3232, step, 0, kHalfUp));
}

TEST(FloatingCentred, NotACaissonSlot) {
    auto r = exampleRun();
    r->inputs.caissonSlot = 5;  // empty
    run(*r);
    EXPECT_EQ(r->inputs.calculationStatus, kFloatingNoResult);
    EXPECT_TRUE(r->pages.calls.empty());
}

}  // namespace
