#include "design/checks/floating_calculation.h"

#include <gtest/gtest.h>
#include <cmath>

#include "design/checks/floating_test_support.h"

using namespace design;
using design::testing::exampleCaisson;
using design::testing::Run;
using design::testing::runOn;
using design::testing::setRooms;

namespace {

constexpr const char* kManualBox = "指定層厚で計算できませんでした。設定を見直して下さい。";
constexpr const char* kAutomaticBox = "自動計算できませんでした。手動で計算して下さい。";

void run(Run& r) { calcFloatingOffCentre(r.inputs, r.state, r.services()); }

// A caisson of 6.0 x 6.0 x H with one room of 5.2 x 5.2 (walls and slab 0.4), no haunches,
// a footing of 1.0 x 0.4 on the land side (type 6, no footing haunch), 24.0 kN/m3; floated
// in water of 10.0 kN/m3.
//   H 5.0: slab 14.4, side walls 22.08, end walls 19.136, footing 2.4 m3; W 1392.384 kN,
//   moments x 1036.8 + 1589.76 + 1377.792 + 57.6 x 6.5 = 4378.752 -> Gx 3.145 (landward of
//   the middle 3.0), moments y 69.12 + 1430.784 + 1240.013 + 11.52 = 2751.437 -> Gy 1.976.
CaissonBlockPart smallCaisson(double height = 5.0) {
    CaissonBlockPart k;
    k.name = "片フーチング";
    k.footingType = 6;
    k.unitWeights[0] = 24.0;
    k.height = height;
    k.bottomSlabThickness = 0.4;
    k.footingHeight = 0.4;
    k.width = 6.0;
    k.footingLength = 1.0;
    k.sideWallThicknessTransverse = 0.4;
    k.length = 6.0;
    k.sideWallThicknessLongitudinal = 0.4;
    setRooms(k, {5.2}, {5.2});
    return k;
}

std::unique_ptr<Run> smallRun(double height = 5.0) { return runOn(smallCaisson(height), 10.0); }

void expectRow(const FloatingStabilityResult& got, const FloatingStabilityResult& want) {
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "entry " << i;
}

TEST(FloatingOffCentre, SingleManualPass) {
    // Ballast 0.2 of 20.0 in the sea-side half: 2.6 x 5.2 x 0.2 = 2.704 m3, 54.08 kN at
    // x 0.4 + 2.6 - 1.3 = 1.7, y 0.5. W 1446.464, Gx = R(4470.688 / W) = 3.091, Gy =
    // R(2778.477 / W) = 1.921; d = (1446.464 - 24) / 360 = 3.9512889 (not rounded).
    // Water: 6 x 6 x d -> 142.246 m3 at 3.0, R(d / 2) = 1.976, and the footing 2.4 at 6.5,
    // 0.2: V 144.646, Cx = R(4423.38 / 1446.46) = 3.058, Cy = R(2815.581 / 1446.46) = 1.947.
    // I = 6 x 6^3 / 12 = 108; GM = 108 / 144.646 + 0.026 = 0.7726504; 0.05 d = 0.1975644.
    // |Gx - Cx| = 0.033 > 0.005: no success, and a manual pass ends the search.
    auto r = smallRun();
    r->inputs.inputValues[kInBallastThickness] = 0.2;
    r->inputs.inputValues[kInBallastUnitWeight] = 20.0;
    run(*r);
    EXPECT_EQ(r->inputs.calculationStatus, kFloatingOffCentre);
    EXPECT_EQ(r->state.searchPasses, 1);
    const double d = 1422.464 / 360;
    expectRow(r->inputs.resultAfter,
              {108 / 144.646 + 0.026, 0.05 * d, d, 3.091, 1.921, 3.058, 1.947, 0.2, 0, 0, 5 - d, -d});
    EXPECT_EQ(r->state.settings.ballastRoom, 1);
    EXPECT_EQ(r->state.settings.halfRoomSide, 1);
    EXPECT_NEAR(r->state.record.displacedVolume, 144.646, 1e-9);
    EXPECT_NEAR(r->state.record.waterplaneInertia, 108.0, 1e-12);
    ASSERT_EQ(r->boxes.shown.size(), 1u);
    EXPECT_EQ(r->boxes.shown[0].text, kManualBox);
    EXPECT_EQ(r->boxes.shown[0].caption, "Morvane6");
    EXPECT_EQ(r->boxes.shown[0].icon, platform::Icon::None);
    ASSERT_EQ(r->pages.calls.size(), 1u);  // the pages are written after a failed search too
    EXPECT_EQ(r->pages.calls[0].pass, -1);
    EXPECT_NEAR(r->pages.calls[0].weight, 1446.464, 1e-9);
}

TEST(FloatingOffCentre, HalvesOfTheSingleRoom) {
    // Landward centre of gravity (footing on the land side): ballast in the sea-side half,
    // stabilisers in the land-side half.
    auto r = smallRun();
    r->inputs.inputValues[kInBallastThickness] = 0.1;
    r->inputs.inputValues[kInStabiliser1Thickness] = 0.1;
    run(*r);
    EXPECT_EQ(r->state.settings.ballastRoom, 1);
    EXPECT_EQ(r->state.settings.halfRoomSide, 1);
    EXPECT_NEAR(r->state.ballastTable.rows[0].memberCentreX, 1.7, 1e-12);
    EXPECT_NEAR(r->state.stabiliser1Table.rows[0].memberCentreX, 4.3, 1e-12);
    EXPECT_NEAR(r->state.stabiliser1Table.rows[0].memberCentreY, 0.45, 1e-12);  // on the slab

    // Seaward (footing on the sea side, x0 = 1.0, the room from 1.4 to 6.6): the reverse.
    CaissonBlockPart k = smallCaisson();
    k.footingType = 3;
    r = runOn(k, 10.0);
    r->inputs.inputValues[kInBallastThickness] = 0.1;
    r->inputs.inputValues[kInStabiliser1Thickness] = 0.1;
    run(*r);
    EXPECT_EQ(r->state.settings.ballastRoom, 1);  // the land-side room, the only one
    EXPECT_EQ(r->state.settings.halfRoomSide, 2);
    EXPECT_NEAR(r->state.ballastTable.rows[0].memberCentreX, 1.4 + 2.6 + 1.3, 1e-12);
    EXPECT_NEAR(r->state.stabiliser1Table.rows[0].memberCentreX, 1.4 + 2.6 - 1.3, 1e-12);
}

TEST(FloatingOffCentre, ThreeRoomsBallastOnTheLandSide) {
    // Three rooms of 1.6 (walls 0.4, partitions 0.2) behind a sea-side footing: the centre of
    // gravity lies seaward, the ballast goes into room 3 (centre 1.0 + 0.4 + 2 x 1.8 + 0.8).
    // W = 1622.016 (the small caisson and two partitions of 9.568 m3) + 18.803 of ballast +
    // 3 x 29.952 of stabiliser = 1730.675; d = 1706.675 / 360 = 4.7407639 > H - 1: the one
    // manual pass sets both thicknesses of the result to 0, its tables keep the given ones.
    CaissonBlockPart k = smallCaisson();
    k.footingType = 3;
    k.partitionThicknessTransverse = 0.2;
    setRooms(k, {1.6, 1.6, 1.6}, {5.2});
    auto r = runOn(k, 10.0);
    r->inputs.inputValues[kInBallastThickness] = 0.1;
    r->inputs.inputValues[kInStabiliser1Thickness] = 0.2;
    run(*r);
    EXPECT_EQ(r->state.settings.ballastRoom, 3);
    EXPECT_EQ(r->state.settings.halfRoomSide, 0);
    EXPECT_NEAR(r->state.ballastTable.gravityCentreX, 5.8, 1e-12);
    // Stabiliser 1: rooms A and B on the slab (two rows each, no haunches), room C on the
    // ballast.
    const CaissonMemberTable& s1 = r->state.stabiliser1Table;
    ASSERT_EQ(s1.memberCount, 6);
    EXPECT_EQ(s1.rows[0].memberName, "安定材A室   ");
    EXPECT_NEAR(s1.rows[0].memberCentreY, 0.5, 1e-12);
    EXPECT_NEAR(s1.rows[2].memberCentreY, 0.5, 1e-12);
    EXPECT_EQ(s1.rows[4].memberName, "安定材C室   ");
    EXPECT_NEAR(s1.rows[4].memberCentreY, 0.6, 1e-12);
    EXPECT_NEAR(s1.rows[4].memberCentreX, 5.8, 1e-12);
    EXPECT_NEAR(r->inputs.resultAfter[kResDraft], 1706.675 / 360, 1e-9);
    EXPECT_EQ(r->inputs.resultAfter[kResBallastThickness], 0.0);
    EXPECT_EQ(r->inputs.resultAfter[kResStabiliser1Thickness], 0.0);
    ASSERT_EQ(r->boxes.shown.size(), 1u);
    EXPECT_EQ(r->boxes.shown[0].text, kManualBox);
}

TEST(FloatingOffCentre, AutomaticSearchPlacesTheBallast) {
    // H 6.0, worked pass by pass outside the program: the ballast (22.6) grows from 0 by
    // 0.01; at 0.27 Gx and Cx still differ by more than 0.005, at 0.28 (pass 29) they agree
    // (3.053, 3.050) with GM 0.5749246 > 0.05 d = 0.2318039 (d 4.6360778).
    auto r = smallRun(6.0);
    run(*r);
    EXPECT_TRUE(r->boxes.shown.empty());
    EXPECT_EQ(r->state.searchPasses, 29);
    const FloatingStabilityResult& a = r->inputs.resultAfter;
    EXPECT_NEAR(a[kResBallastThickness], 0.28, 1e-9);
    EXPECT_EQ(a[kResStabiliser1Thickness], 0.0);
    EXPECT_NEAR(a[kResGx], 3.053, 1e-12);
    EXPECT_NEAR(a[kResCx], 3.050, 1e-12);
    EXPECT_NEAR(a[kResGy], 2.351, 1e-12);
    EXPECT_NEAR(a[kResCy], 2.288, 1e-12);
    EXPECT_NEAR(a[kResDraft], 4.6360778, 1e-6);
    EXPECT_NEAR(a[kResMetacentricHeight], 0.5749246, 1e-6);
    EXPECT_NEAR(a[kResGmCriterion], 0.2318039, 1e-6);
    EXPECT_NEAR(a[kResFreeboard], 6.0 - 4.6360778, 1e-6);
    EXPECT_LE(std::fabs(a[kResGx] - a[kResCx]), 0.005);

    // The pass before, evaluated alone: it did not succeed.
    auto before = smallRun(6.0);
    before->inputs.inputValues[kInBallastThickness] = a[kResBallastThickness] - 0.01;
    run(*before);
    EXPECT_GT(std::fabs(before->inputs.resultAfter[kResGx] - before->inputs.resultAfter[kResCx]), 0.005);
    ASSERT_EQ(before->boxes.shown.size(), 1u);
    EXPECT_EQ(before->boxes.shown[0].text, kManualBox);
}

TEST(FloatingOffCentre, AutomaticSearchThroughTheStabiliserPhase) {
    // H 7.4, worked pass by pass outside the program: at ballast 0.27 (pass 28) the centres
    // agree (3.047 against 3.042, within the tolerance as the rounded values stand) but GM
    // 0.232 <= 0.273; stabiliser 1 then grows in the land-side half, drawing Gx landwards
    // again, until the draft passes H - 1 = 6.4 (passes 167, 305 and 441), which each time
    // adds 0.01 of ballast and starts stabiliser 1 anew. Pass 445 succeeds: ballast 0.30,
    // stabiliser 0.04, Gx 3.047, Cx 3.042, GM 0.2763455 > 0.2758172, d 5.5163444.
    auto r = smallRun(7.4);
    run(*r);
    EXPECT_TRUE(r->boxes.shown.empty());
    EXPECT_EQ(r->state.searchPasses, 445);
    const FloatingStabilityResult& a = r->inputs.resultAfter;
    EXPECT_NEAR(a[kResBallastThickness], 0.30, 1e-9);
    EXPECT_NEAR(a[kResStabiliser1Thickness], 0.04, 1e-9);
    EXPECT_NEAR(a[kResGx], 3.047, 1e-12);
    EXPECT_NEAR(a[kResCx], 3.042, 1e-12);
    EXPECT_NEAR(a[kResMetacentricHeight], 0.2763455, 1e-6);
    EXPECT_NEAR(a[kResGmCriterion], 0.2758172, 1e-6);
    EXPECT_NEAR(a[kResDraft], 5.5163444, 1e-6);
}

TEST(FloatingOffCentre, TooDeepDraftsTakeTheThicknessesBack) {
    // H 5.0, worked pass by pass outside the program: at ballast 0.24 (pass 25) the draft
    // 4.0048 passes H - 1: both thicknesses go back to 0 and the stabiliser phase begins;
    // stabiliser 1 grows until the draft is too deep again, each time adding 0.01 of
    // ballast (one room across: the sea-side half) and starting stabiliser 1 anew. Pass 403
    // finds the draft too deep once more (d 4.0539694 with the tables of ballast 0.29), adds
    // 0.01 and succeeds on those tables: Gx 3.060, Cx 3.057, GM 0.8370424 > 0.2026985.
    auto r = smallRun(5.0);
    run(*r);
    EXPECT_TRUE(r->boxes.shown.empty());
    EXPECT_EQ(r->state.searchPasses, 403);
    const FloatingStabilityResult& a = r->inputs.resultAfter;
    EXPECT_NEAR(a[kResBallastThickness], 0.30, 1e-9);
    EXPECT_EQ(a[kResStabiliser1Thickness], 0.0);
    EXPECT_NEAR(a[kResDraft], 4.0539694, 1e-6);
    EXPECT_NEAR(a[kResGx], 3.060, 1e-12);
    EXPECT_NEAR(a[kResCx], 3.057, 1e-12);
    EXPECT_NEAR(a[kResMetacentricHeight], 0.8370424, 1e-6);
    EXPECT_NEAR(a[kResGmCriterion], 0.2026985, 1e-6);
}

TEST(FloatingOffCentre, DefaultsForZeroAndNegativeSettings) {
    auto r = smallRun();
    auto& v = r->inputs.inputValues;
    v[kInBallastThickness] = 0.1;  // one manual pass
    v[kInBallastUnitWeight] = v[kInStabiliser1UnitWeight] = v[kInStabiliser2UnitWeight] = 0;
    v[kInCentreTolerance] = 0;
    v[kInCalculationPitch] = 0;
    run(*r);
    const FloatingLayerSettings& s = r->state.settings;
    EXPECT_EQ(s.ballastUnitWeight, 22.6);
    EXPECT_EQ(s.stabiliser1UnitWeight, 18.0);
    EXPECT_EQ(s.stabiliser2UnitWeight, 22.6);
    EXPECT_EQ(s.centreTolerance, 0.005);
    EXPECT_EQ(s.calculationPitch, 0.01);
    EXPECT_EQ(r->state.ballastTable.rows[0].memberUnitWeight, 22.6);

    r = smallRun();
    r->inputs.inputValues[kInBallastThickness] = 0.1;
    r->inputs.inputValues[kInCalculationPitch] = -0.02;
    run(*r);
    EXPECT_EQ(r->state.settings.calculationPitch, 0.01);
}

TEST(FloatingOffCentre, SuccessNeedsGmAboveItsCriterion) {
    EXPECT_TRUE(offCentrePassSucceeds(3.05, 3.045, 0.005, 0.3, 0.2));  // the tolerance counts
    EXPECT_FALSE(offCentrePassSucceeds(3.05, 3.044, 0.005, 0.3, 0.2));
    EXPECT_FALSE(offCentrePassSucceeds(3.05, 3.05, 0.005, 0.25, 0.25));  // GM = 0.05 d goes on
    EXPECT_TRUE(offCentrePassSucceeds(3.05, 3.05, 0.005, 0.2501, 0.25));
}

// 67.2 kN at x 0 balances the land-side footing: Gx = 4378.752 / 1459.584 = 3.000 exactly,
// the middle of the body, so no ballast room is chosen; the centre of buoyancy stays at
// about 3.058 and never comes within 0.005.
std::unique_ptr<Run> balancedRun() {
    auto r = smallRun();
    r->inputs.inputValues[kInLoadWeight] = 67.2;
    r->inputs.inputValues[kInLoadX] = 0.0;
    return r;
}

TEST(FloatingOffCentre, NoBallastRoomEndsAfterTheLastPass) {
    auto r = balancedRun();
    run(*r);
    EXPECT_EQ(r->state.settings.ballastRoom, 0);
    EXPECT_EQ(r->state.settings.halfRoomSide, 0);
    EXPECT_EQ(r->state.searchPasses, 10001);
    EXPECT_EQ(r->state.ballastTable.memberCount, 0);
    EXPECT_NEAR(r->inputs.resultAfter[kResBallastThickness], 100.01, 1e-6);  // grown by the last pass
    EXPECT_NEAR(r->inputs.resultAfter[kResGx], 3.0, 1e-12);
    ASSERT_EQ(r->boxes.shown.size(), 1u);
    EXPECT_EQ(r->boxes.shown[0].text, kAutomaticBox);
    EXPECT_EQ(r->inputs.calculationStatus, kFloatingOffCentre);
    EXPECT_EQ(r->pages.calls.size(), 1u);

    // With seawater and ballast alone but no ballast room, no room has a free surface.
    r = balancedRun();
    r->inputs.seawaterSwitch = 1;
    run(*r);
    EXPECT_EQ(r->state.record.freeSurfaceApplied, 1);
    EXPECT_EQ(r->state.record.freeSurfaceGroupCount, 0);
    EXPECT_EQ(r->state.record.waterplaneInertia, 108.0);
    EXPECT_EQ(r->state.searchPasses, 10001);
}

TEST(FloatingOffCentre, FreeSurfaceOfTheBallastRoomOrOfEveryRoom) {
    // Three rooms across (1.6, 1.6, 1.6) and two along (2.5, 2.5), B 6 = L 6: the own
    // second moments l^3 x b / 12 (B >= L). A light concrete keeps the draft below H - 1.
    CaissonBlockPart k = smallCaisson();
    k.unitWeights[0] = 12.0;
    k.footingType = 3;
    k.partitionThicknessTransverse = k.partitionThicknessLongitudinal = 0.2;
    setRooms(k, {1.6, 1.6, 1.6}, {2.5, 2.5});
    // Ballast alone: the ballast room's width over both rooms along: one group of 2,
    // R(2.5^3 x 1.6 / 12 x 2) = 4.167.
    auto r = runOn(k, 10.0);
    r->inputs.seawaterSwitch = 1;
    r->inputs.inputValues[kInBallastThickness] = 0.1;
    run(*r);
    const FloatingStabilityRecord& rec = r->state.record;
    ASSERT_EQ(rec.freeSurfaceGroupCount, 1);
    EXPECT_EQ(rec.freeSurfaceGroups[0].groupWidth, 1.6);
    EXPECT_EQ(rec.freeSurfaceGroups[0].groupLength, 2.5);
    EXPECT_EQ(rec.freeSurfaceGroups[0].groupPieces, 2);
    EXPECT_NEAR(rec.freeSurfaceGroups[0].groupInertia, 4.167, 1e-12);
    EXPECT_NEAR(rec.waterplaneInertia, 108 - 4.167, 1e-9);
    EXPECT_EQ(rec.freeSurfaceGroups[0].groupOwnInertia, 0.0);  // centred calculation only

    // Ballast and stabiliser 1: every room, 6 of them: R(2.5^3 x 1.6 / 12 x 6) = 12.5.
    r = runOn(k, 10.0);
    r->inputs.seawaterSwitch = 1;
    r->inputs.inputValues[kInBallastThickness] = 0.1;
    r->inputs.inputValues[kInStabiliser1Thickness] = 0.1;
    run(*r);
    ASSERT_EQ(r->state.record.freeSurfaceGroupCount, 1);
    EXPECT_EQ(r->state.record.freeSurfaceGroups[0].groupPieces, 6);
    EXPECT_NEAR(r->state.record.freeSurfaceInertia, 12.5, 1e-12);
}

TEST(FloatingOffCentre, NoDisplacedVolume) {
    CaissonBlockPart k = smallCaisson();
    k.length = 0;
    auto r = runOn(k, 10.0);
    r->inputs.caissonSlot = 0;
    run(*r);
    EXPECT_EQ(r->inputs.calculationStatus, kFloatingNoResult);
    ASSERT_EQ(r->boxes.shown.size(), 1u);
    EXPECT_NE(r->boxes.shown[0].text.find("排水体積"), std::string::npos);
    EXPECT_NE(r->boxes.shown[0].text.find("片フーチング"), std::string::npos);
    EXPECT_TRUE(r->pages.calls.empty());
}

}  // namespace
