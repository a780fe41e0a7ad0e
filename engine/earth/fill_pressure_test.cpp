// The fill earth pressure inside cellular blocks: the profile of a deep fill, a shallow
// fill, a tide level inside the fill and two stacked blocks, the friction moments, the
// pull-out checks, and the stop of a column that cannot be stacked. Every expected value is
// worked by hand in the comments.
#include "engine/earth/fill_pressure.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"

namespace engine {
namespace {

// A cellular block without footing; layers listed from the top down.
struct Layer { double thickness, wet, submerged; int pullOut; };
BlockRecord cellular(double x, double bottom, double height, std::vector<double> rooms, std::vector<Layer> layers) {
    BlockRecord b;
    b.kind = kBlockCellular;
    b.footingType = 5;
    b.placementX = x;
    b.placementY = bottom;
    b.caissonHeight = height;
    b.sideWallThicknessAcross = 0.4;
    b.partitionThicknessAcross = 0.3;
    b.roomsAcross = static_cast<int>(rooms.size());
    for (std::size_t i = 0; i < rooms.size(); ++i) b.roomWidths[i] = rooms[i];
    b.fillLayerCount = static_cast<int>(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        FillLayer& l = b.fillLayers[i];
        l.layerThickness[0] = layers[i].thickness;
        l.wetUnitWeight = layers[i].wet;
        l.submergedUnitWeight = layers[i].submerged;
        l.pullOutSwitch = layers[i].pullOut;
    }
    return b;
}

struct ProfileCase {
    const char* name;
    std::vector<BlockRecord> column;   // topmost first
    double water, omega;
    std::vector<double> levels, pressures, resultants;
    std::vector<int> kinds;
};

void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }

class FillProfile : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(FillProfile, AgreesWithHandValues) {
    const ProfileCase& c = GetParam();
    condition.RoundingRuleSwitch = 1;
    RoundingWideningSwitch = 0;
    std::vector<const BlockRecord*> column;
    for (const BlockRecord& b : c.column) column.push_back(&b);
    FillPressurePoint p;
    ASSERT_EQ(computeFillLevels(column, p), FillStatus::Ok);
    ASSERT_EQ(computeSurcharge(*column.front(), {}, c.omega, c.water, p.surcharge), FillStatus::Ok);
    ASSERT_EQ(computeFillPressureProfile(p, p.profile, c.water, p.surcharge.surchargeTotal, 0.6), FillStatus::Ok);
    const FillPressureProfile& pr = p.profile;
    ASSERT_EQ(pr.pointCount, static_cast<int>(c.levels.size())) << c.name;
    double total = 0;
    for (int j = 0; j < pr.pointCount; ++j) {
        const auto u = static_cast<std::size_t>(j);
        EXPECT_NEAR(pr.pointLevel[j], c.levels[u], 1e-9) << c.name << " point " << j;
        EXPECT_NEAR(pr.pointPressure[j], c.pressures[u], 1e-9) << c.name << " point " << j;
        EXPECT_EQ(pr.pointKind[j], c.kinds[u]) << c.name << " point " << j;
        if (j == 0) continue;
        EXPECT_NEAR(pr.pointResultant[j], c.resultants[u - 1], 1e-9) << c.name << " point " << j;
        total += c.resultants[u - 1];
    }
    EXPECT_NEAR(pr.totalResultant, total, 1e-9) << c.name;
}

// Fill of 3.0 m (switch 1; 18 / 10 kN/m3) in one block whose bottom is at -5.0; K = 0.6.
// Deep (cell 2.0 m): the pressure grows to -4.0 (2 x 18 x 0.6 = 21.6) and stays; resultants
// 21.6 / 2 x 2 = 21.6 and 21.6 x 1 = 21.6.
// Shallow (cell 4.0 m): the growing point at -6.0 lies below the bottom and is dropped; the
// bottom takes the growth: 3 x 18 x 0.6 = 32.4, resultant 32.4 / 2 x 3 = 48.6.
// Tide at -3.0 inside the deep fill: a point at -3.0, 18 above it and 10 below: 10.8,
// 10.8 + 1 x 10 x 0.6 = 16.8, constant to -5.0; resultants 5.4, 13.8, 16.8.
// With a uniform surcharge of 10 kN/m2: p0 = 6.0, then 6 + 21.6 = 27.6; resultants
// (6 + 27.6) / 2 x 2 = 33.6 and 27.6.
// Two stacked blocks: the upper one (bottom -2.0, 2.0 m high, cell 3.0 m) has a lid of
// 0.5 m (switch 2, 23 kN/m3) over 1.5 m of fill (switch 1, 20 / 11); the lower one is the
// deep block. Levels -0.5, -2.0, -5.0; q = 0.5 x 23 = 11.5, p0 = 6.9; the upper growth runs
// to -3.5 (-0.5 - 3.0), across the boundary, with 20 above -2.0 and 18 below:
// 6.9 + 1.5 x 20 x 0.6 = 24.9, 24.9 + 1.5 x 18 x 0.6 = 41.1, then constant to -5.0 (the
// lower cell 2.0 m is narrower). Resultants (6.9 + 24.9) / 2 x 1.5 = 23.85,
// (24.9 + 41.1) / 2 x 1.5 = 49.5, 41.1 x 1.5 = 61.65.
const BlockRecord kDeep = cellular(0, -5, 3, {2.0, 2.0}, {{3.0, 18, 10, 1}});
const BlockRecord kShallow = cellular(0, -5, 3, {4.0}, {{3.0, 18, 10, 1}});
const BlockRecord kUpper = cellular(0, -2, 2, {3.0}, {{0.5, 23, 13, 2}, {1.5, 20, 11, 1}});

INSTANTIATE_TEST_SUITE_P(
    Fills, FillProfile,
    ::testing::Values(
        ProfileCase{"deep", {kDeep}, -10, 0, {-2, -4, -5}, {0, 21.6, 21.6}, {21.6, 21.6}, {0, 3, 4}},
        ProfileCase{"shallow", {kShallow}, -10, 0, {-2, -5}, {0, 32.4}, {48.6}, {0, 3}},
        ProfileCase{"tide inside", {kDeep}, -3, 0, {-2, -3, -4, -5}, {0, 10.8, 16.8, 16.8}, {5.4, 13.8, 16.8},
                    {0, 3, 3, 4}},
        ProfileCase{"surcharge", {kDeep}, -10, 10, {-2, -4, -5}, {6, 27.6, 27.6}, {33.6, 27.6}, {0, 3, 4}},
        ProfileCase{"stacked", {kUpper, kDeep}, -10, 0, {-0.5, -2, -3.5, -5}, {6.9, 24.9, 41.1, 41.1},
                    {23.85, 49.5, 61.65}, {0, 3, 3, 4}}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(FillLevels, BottomSlabUnderTheFillAndNoFillLayer) {
    // A bottom slab of 0.5 m (switch 3) under 2.5 m of fill: the fill starts at -4.5.
    const BlockRecord b = cellular(0, -5, 3, {2.0}, {{2.5, 18, 10, 1}, {0.5, 24, 14, 3}});
    const BlockRecord* col[] = {&b};
    FillPressurePoint p;
    ASSERT_EQ(computeFillLevels(col, p), FillStatus::Ok);
    EXPECT_EQ(p.fillLevelCount, 2);
    EXPECT_DOUBLE_EQ(p.fillLevels[0], -2.0);
    EXPECT_DOUBLE_EQ(p.fillLevels[1], -4.5);
    EXPECT_DOUBLE_EQ(p.intervalThickness[0], 2.5);
    const BlockRecord none = cellular(0, -5, 3, {2.0}, {{3.0, 18, 10, 2}});
    const BlockRecord* col2[] = {&none};
    EXPECT_EQ(computeFillLevels(col2, p), FillStatus::NoFillLayer);
}

TEST(FillSurcharge, LoadLayerAcrossTheTideGivesTwoTermsAndTheLimitHolds) {
    const BlockRecord b = cellular(0, -5, 3, {2.0}, {{3.0, 18, 10, 1}});
    // Load layer +1.0 to -1.0 across a tide at 0.0: 1 x 19 + 1 x 9 = 28; omega 5: q = 33.
    const PullOutLoad one[] = {{1.0, -1.0, 19, 9}};
    SurchargeTerms s;
    ASSERT_EQ(computeSurcharge(b, one, 5, 0.0, s), FillStatus::Ok);
    EXPECT_EQ(s.termCount, 2);
    EXPECT_DOUBLE_EQ(s.termSum, 28);
    EXPECT_DOUBLE_EQ(s.surchargeTotal, 33);
    // Three layers across the tide need six terms: beyond the five the record holds.
    const PullOutLoad three[] = {{3, 1, 19, 9}, {1, -1, 19, 9}, {2, -2, 19, 9}};
    const PullOutLoad threeAcross[] = {{1, -1, 19, 9}, {1, -1, 19, 9}, {1, -1, 19, 9}};
    EXPECT_EQ(computeSurcharge(b, three, 0, 0.0, s), FillStatus::Ok);
    EXPECT_EQ(computeSurcharge(b, threeAcross, 0, 0.0, s), FillStatus::TooManyTerms);
    EXPECT_EQ(classifyAgainstWater(0.0, -1.0, 0.0), 2);
    EXPECT_EQ(classifyAgainstWater(1.0, 0.0, 0.0), 0);
}

TEST(FillFriction, MomentsOfTheStackedColumn) {
    condition.RoundingRuleSwitch = 1;
    RoundingWideningSwitch = 0;
    const BlockRecord* col[] = {&kUpper, &kDeep};
    FillPressurePoint p;
    ASSERT_EQ(computeFillLevels(col, p), FillStatus::Ok);
    ASSERT_EQ(computeSurcharge(kUpper, {}, 0, -10, p.surcharge), FillStatus::Ok);
    ASSERT_EQ(computeFillPressureProfile(p, p.profile, -10, p.surcharge.surchargeTotal, 0.6), FillStatus::Ok);
    ASSERT_EQ(computeFillFriction(col, p.profile, p.frictionBlocks, 0.7, 0, 7.0, 0.0), FillStatus::Ok);
    // Upper block: the interval ending at -2.0: 23.85, F = 16.695; faces at 0.4 and 3.4
    // from x = 0: arms 6.6 and 3.6, Mf = 16.695 x 10.2 = 170.289.
    EXPECT_DOUBLE_EQ(p.frictionBlocks[0].fillThrust, 23.85);
    EXPECT_DOUBLE_EQ(p.frictionBlocks[0].frictionForce, 16.695);
    EXPECT_EQ(p.frictionBlocks[0].armCount, 2);
    EXPECT_NEAR(p.frictionBlocks[0].arms[1], 3.6, 1e-12);
    EXPECT_DOUBLE_EQ(p.frictionBlocks[0].frictionMoment, 170.289);
    // Lower block: 49.5 + 61.65 = 111.15, F = 77.805; faces 0.4, 2.4, 2.7, 4.7: arms 6.6,
    // 4.6, 4.3, 2.3 (sum 17.8), Mf = 1384.929.
    EXPECT_DOUBLE_EQ(p.frictionBlocks[1].fillThrust, 111.15);
    EXPECT_DOUBLE_EQ(p.frictionBlocks[1].frictionForce, 77.805);
    EXPECT_EQ(p.frictionBlocks[1].armCount, 4);
    EXPECT_DOUBLE_EQ(p.frictionBlocks[1].frictionMoment, 1384.929);
    // The other direction turns about x = 0 (negative-pressure point -1.0): arms 1.4, 4.4.
    ASSERT_EQ(computeFillFriction(col, p.profile, p.frictionBlocks, 0.7, 1, 7.0, -1.0), FillStatus::Ok);
    EXPECT_DOUBLE_EQ(p.frictionBlocks[0].frictionMoment, 96.831);   // 16.695 x 5.8
    // Six cells across need twelve arms: beyond the ten the record holds.
    const BlockRecord wide = cellular(0, -5, 3, {1, 1, 1, 1, 1, 1}, {{3.0, 18, 10, 1}});
    const BlockRecord* col2[] = {&wide};
    EXPECT_EQ(computeFillFriction(col2, p.profile, p.frictionBlocks, 0.7, 0, 7.0, 0.0), FillStatus::TooManyArms);
}

TEST(FillPullOut, ChecksOfTheThreeMethods) {
    condition.RoundingRuleSwitch = 1;
    RoundingWideningSwitch = 0;
    const struct {
        double wt, mf, mfd, ph;
        double f;
        int verdict;
        double ratio07;
        int verdict07;
        double ratio18;
        int verdict18;
    } rows[] = {
        // F = (1000 + 200) / 1000 = 1.2 = the required 1.2: OK. 2007: gamma_a 1.1:
        // 1100, (1000 + 210) / 1100 = 1.1; 2018: Rd = 1200 x 0.9 = 1080, Sd = 1000,
        // 1.0 x 1000 / 1080 = 0.9259.. up 0.926.
        {1000, 200, 210, 1000, 1.2, 0, 1.1, 0, 0.926, 0},
        // F = 900 / 1000 = 0.9 < 1.2 OUT; (700 + 200) / 1100 = 0.81818 down 0.818 OUT;
        // Rd = 810, 1000 / 810 = 1.2345.. up 1.235 OUT.
        {700, 200, 200, 1000, 0.9, 1, 0.818, 1, 1.235, 1},
        // No overturning moment: no check.
        {1000, 200, 200, 0, 0, 2, 0, 2, 0, 2},
    };
    for (const auto& r : rows) {
        FillPressurePoint p;
        for (int s = 0; s < kMethodSlots; ++s) {
            p.netVerticalMoment[s] = r.wt;
            p.horizontalMoment[s] = r.ph;
        }
        p.sumFrictionMoment = r.mf;
        p.designFrictionMoment = r.mfd;
        checkFillPullOut(p, 1.2, 1.1, H30Factors{0.9, 1.0, 1.0});
        EXPECT_DOUBLE_EQ(p.pullOutSafetyFactor, r.f) << r.wt << " " << r.ph;
        EXPECT_EQ(p.pullOutVerdict, r.verdict) << r.wt << " " << r.ph;
        EXPECT_DOUBLE_EQ(p.h19Ratio, r.ratio07) << r.wt << " " << r.ph;
        EXPECT_EQ(p.h19Verdict, r.verdict07) << r.wt << " " << r.ph;
        EXPECT_DOUBLE_EQ(p.h30Ratio, r.ratio18) << r.wt << " " << r.ph;
        EXPECT_EQ(p.h30Verdict, r.verdict18) << r.wt << " " << r.ph;
    }
}

// The step on a check point: a column of two blocks computes; a cellular block beside the
// base block cannot be stacked and ends the run with its box, exit code 1 and no status file.
class FillStepTest : public ::testing::Test {
protected:
    test::ScratchFolder folder;
    void setUp(bool besideBase) {
        condition.RoundingRuleSwitch = 1;
        RoundingWideningSwitch = 0;
        condition.calculationMethod = 0;
        condition.tideLevels[0] = -10;
        condition.activeCases[0][0] = 1;
        condition.pullOutCheck = 1;
        condition.pullOutEarthPressureCoefficient = 0.6;
        condition.pullOutFrictionCoefficient = 0.7;
        condition.safetyFactors[10][0] = 1.2;
        checkPointCount = 1;
        checkPoints[0].checkX = 7.0;
        checkPoints[0].checkLevel = -5.0;
        block(0) = kDeep;
        block(1) = kUpper;
        if (besideBase) block(1).placementY = -4.0;   // neither on the level nor on the column
        checkPoints[0].memberFlags[0] = checkPoints[0].memberFlags[1] = 1;
        for (int s = 0; s < kBlockSlots; ++s) blockTable.drawingOrder[static_cast<std::size_t>(s)] = s;
    }
};

TEST_F(FillStepTest, StackedColumnIsComputed) {
    test::EngineContextScope scope(folder.path());
    setUp(false);
    computeFillPressure();
    const FillPressurePoint& p = fillPressurePoint(0, 0);
    EXPECT_EQ(fillPressureCases[0].caseComputed, 1);
    EXPECT_EQ(p.pointComputed, 1);
    ASSERT_EQ(p.columnBlockCount, 2);
    EXPECT_EQ(p.columnBlocks[0], 1);
    EXPECT_EQ(p.columnBlocks[1], 0);
    EXPECT_EQ(p.fillLevelCount, 3);
    // 170.289 + 1384.929
    EXPECT_DOUBLE_EQ(p.sumFrictionMoment, 1555.218);
    EXPECT_EQ(fillPressureCases[1].caseComputed, 0);   // an inactive case
}

TEST_F(FillStepTest, BlockBesideTheBaseStopsTheRunWithoutStatusFile) {
    test::EngineContextScope scope(folder.path());
    setUp(true);
    try {
        computeFillPressure();
        FAIL() << "the run went on";
    } catch (const EngineExit& e) {
        EXPECT_EQ(e.exitCode, 1);
    }
    ASSERT_FALSE(scope.notifier.shown.empty());
    EXPECT_EQ(scope.notifier.shown.back().caption, "Warning");
    EXPECT_EQ(scope.notifier.shown.back().text, "中詰め土圧計算不可能");
    EXPECT_EQ(scope.notifier.shown.back().icon, platform::Icon::Warning);
    EXPECT_FALSE(folder.exists("mode.flg"));
}

}  // namespace
}  // namespace engine
