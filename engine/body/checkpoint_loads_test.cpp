#include "engine/body/checkpoint_loads.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/body/body_test_fixture.h"
#include "engine/body/weight_step.h"

namespace engine {
namespace {

class CheckPointLoadsTest : public test::BodyTest {
protected:
    void SetUp() override {
        test::BodyTest::SetUp();
        list = std::make_unique<ElementList>();
        resetElementList(*list);
        group = std::make_unique<CheckPointLoadGroup>();
        resetCheckPointLoadGroup(*group);
        for (int r = 0; r < kFactorRows; ++r)
            for (int c = 0; c < kFactorColumns; ++c) condition.h19Factors[r][c] = 1.0;
        for (int k = 0; k < kBlockSlots; ++k) blockTable.drawingOrder[static_cast<std::size_t>(k)] = k;
        condition.designSeismicCoefficient = 0.1;
    }
    ElementRecord& element(int slot, double w, double cx, double cy, int materialClass = 0, int deduct = 0) {
        ElementRecord& e = appendElement(*list);
        e.blockSlot = slot;
        e.materialClass = materialClass;
        e.deductFlag = deduct;
        e.name = "block" + std::to_string(slot);
        e.sumWeight = w;
        e.weightPerMetre = w;
        e.centreX = cx;
        e.centreY = cy;
        return e;
    }
    void checkPoint(int i, double x, double level, double npX, double npLevel, std::initializer_list<int> members) {
        CheckPointRecord& p = checkPoints[static_cast<std::size_t>(i)];
        p.checkX = x;
        p.checkLevel = level;
        p.negativePressureX = npX;
        p.negativePressureLevel = npLevel;
        for (int s : members) p.memberFlags[s] = 1;
    }
    void relate() { RelatedBlockCheckResult = writeRelatedBlockCheck(); }

    std::unique_ptr<ElementList> list;
    std::unique_ptr<CheckPointLoadGroup> group;
};

// Block A (100 kN/m at (2, 5)) above both check points, block B (50 kN/m at (3, 1)) above
// the lower one only; check points at x 10, level 3 and x 12, level 0; negative-pressure
// points at x 0, level 3 and x 1, level 0; Kh 0.1.
TEST_F(CheckPointLoadsTest, DirectAndCumulativeGiveTheSameTotals) {
    element(0, 100, 2, 5);
    element(1, 50, 3, 1);
    checkPointCount = 2;
    checkPoint(0, 10, 3, 0, 3, {0});
    checkPoint(1, 12, 0, 1, 0, {0, 1});
    relate();
    ASSERT_EQ(RelatedBlockCheckResult, 1);

    for (int cumulative : {0, 1}) {
        SCOPED_TRACE(cumulative ? "cumulative" : "direct");
        resetCheckPointLoadGroup(*group);
        if (cumulative)
            sumCheckPointLoadsCumulative(*list, *group, RelatedBlockTable, 0, 0);
        else
            sumCheckPointLoadsDirect(*list, *group, 0, 0);
        const CheckPointLoadRecord& upper = (*group)[0];
        const CheckPointLoadRecord& lower = (*group)[1];
        EXPECT_DOUBLE_EQ(upper.sumWeight, 100);
        EXPECT_DOUBLE_EQ(upper.sumMomentX1, 800);   // 100 x (10 - 2)
        EXPECT_DOUBLE_EQ(lower.sumWeight, 150);
        EXPECT_DOUBLE_EQ(lower.sumMomentX1, 1450);  // 100 x 10 + 50 x 9
        EXPECT_DOUBLE_EQ(lower.sumMomentX2, 200);   // 100 x (2 - 1) + 50 x (3 - 1)
        EXPECT_DOUBLE_EQ(lower.khDesign, 0.1);
        EXPECT_DOUBLE_EQ(lower.sumInertia, 15);     // 10 + 5
        EXPECT_DOUBLE_EQ(lower.sumMomentY1, 55);    // 10 x 5 + 5 x 1
        EXPECT_DOUBLE_EQ(lower.sumMomentY2, 55);
        if (cumulative) {
            // The lower record lists only B; A comes with the carried sums.
            ASSERT_EQ(lower.count, 1);
            EXPECT_EQ(lower.entries[0].blockSlot, 1);
            EXPECT_DOUBLE_EQ(upper.carryArmX1, 2);
            EXPECT_DOUBLE_EQ(upper.carryMomentX1, 200);
            EXPECT_DOUBLE_EQ(upper.carryMomentX2, -100);
            EXPECT_DOUBLE_EQ(upper.carryMomentY1, 30);   // 10 x (3 - 0)
        } else {
            ASSERT_EQ(lower.count, 2);
            EXPECT_EQ(lower.entries[0].letter, "A");
            EXPECT_EQ(lower.entries[1].letter, "B");
            EXPECT_DOUBLE_EQ(lower.entries[1].armX1, 9);
            EXPECT_DOUBLE_EQ(lower.entries[1].momentX1, 450);
        }
    }
}

// Three check points with nested block sets: each total equals the sum of the member
// elements worked out directly.
TEST_F(CheckPointLoadsTest, TotalsEqualTheSumsOfTheMemberElements) {
    element(0, 120.5, 4.0, 9.0);    // crown
    element(1, 300.25, 5.0, 5.5);   // body
    element(2, 80.0, 2.5, 1.0);     // footing
    checkPointCount = 3;
    checkPoint(0, 8, 7, 0, 7, {0});
    checkPoint(1, 9, 3, 1, 3, {0, 1});
    checkPoint(2, 10, 0, 0, 0, {0, 1, 2});
    relate();
    ASSERT_EQ(RelatedBlockCheckResult, 1);
    // Hand sums about x 10 at check point 2: 120.5 x 6 + 300.25 x 5 + 80 x 7.5 = 2824.25;
    // about the negative-pressure point x 0: 120.5 x 4 + 300.25 x 5 + 80 x 2.5 = 2183.25;
    // inertia 12.05 + 30.025 (30.025 to 0.001) + 8 = 50.075; its moment about level 0:
    // 12.05 x 9 + 30.025 x 5.5 + 8 x 1 = 108.45 + 165.1375 + 8.
    const double mY = 108.45 + 165.138 + 8;   // each moment rounded to 0.001
    for (int cumulative : {0, 1}) {
        SCOPED_TRACE(cumulative ? "cumulative" : "direct");
        resetCheckPointLoadGroup(*group);
        if (cumulative)
            sumCheckPointLoadsCumulative(*list, *group, RelatedBlockTable, 0, 0);
        else
            sumCheckPointLoadsDirect(*list, *group, 0, 0);
        EXPECT_NEAR((*group)[0].sumWeight, 120.5, 1e-9);
        EXPECT_NEAR((*group)[1].sumWeight, 420.75, 1e-9);
        EXPECT_NEAR((*group)[2].sumWeight, 500.75, 1e-9);
        EXPECT_NEAR((*group)[2].sumMomentX1, 2824.25, 0.002);
        EXPECT_NEAR((*group)[2].sumMomentX2, 2183.25, 0.002);
        EXPECT_NEAR((*group)[2].sumInertia, 50.075, 0.002);
        EXPECT_NEAR((*group)[2].sumMomentY1, mY, 0.003);
    }
}

TEST_F(CheckPointLoadsTest, FactorsSkippedElementsAndFillDeduction) {
    element(0, 123.457, 1, 1, 1);         // plain concrete
    element(0, 0.00005, 1, 1, 1);          // weightless: never counted
    element(1, 40, 2, 2, 2, 2);            // fill layer deducted in the pull-out check
    element(1, 60, 2, 2, 2, 0);            // fill layer kept
    checkPointCount = 1;
    checkPoint(0, 5, 0, 0, 0, {0, 1});
    condition.h19Factors[9][1] = 1.1;     // plain concrete, wave sliding column
    condition.h19Factors[12][1] = 2.0;    // seismic coefficient in that column

    struct Case { int column, deducted, count; double first, khDesign; };
    const Case cases[] = {
        {0, 0, 3, 123.457, 0.1},
        {1, 0, 3, 135.803, 0.2},   // 1.1 x 123.457 = 135.8027
        {-1, 0, 3, 123.457, 0.1},  // no factors (buoyancy)
        {1, 1, 2, 135.803, 0.2},   // the deducted layer is left out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " deducted " << c.deducted);
        resetCheckPointLoadGroup(*group);
        sumCheckPointLoadsDirect(*list, *group, c.column, c.deducted);
        const CheckPointLoadRecord& r = (*group)[0];
        ASSERT_EQ(r.count, c.count);
        EXPECT_DOUBLE_EQ(r.entries[0].weightDesign, c.first);
        EXPECT_DOUBLE_EQ(r.entries[0].weightChar, 123.457);
        EXPECT_DOUBLE_EQ(r.khDesign, c.khDesign);
        for (int j = 0; j < r.count; ++j) EXPECT_NE(r.entries[static_cast<std::size_t>(j)].weightChar, 0.00005);
        if (c.deducted) {
            for (int j = 0; j < r.count; ++j) EXPECT_EQ(r.entries[static_cast<std::size_t>(j)].deductFlag, 0);
        }
    }
}

TEST_F(CheckPointLoadsTest, EntriesFollowTheDrawingOrder) {
    element(0, 10, 0, 0);
    element(3, 30, 0, 0);
    element(0, 11, 0, 0);
    blockTable.drawingOrder[0] = 4;
    blockTable.drawingOrder[3] = 1;
    checkPointCount = 1;
    checkPoint(0, 0, 0, 0, 0, {0, 3});
    sumCheckPointLoadsDirect(*list, *group, 0, 0);
    const CheckPointLoadRecord& r = (*group)[0];
    ASSERT_EQ(r.count, 3);
    EXPECT_EQ(r.entries[0].letter, "B");   // slot 3 draws second
    EXPECT_DOUBLE_EQ(r.entries[1].weightChar, 10);
    EXPECT_DOUBLE_EQ(r.entries[2].weightChar, 11);
    EXPECT_EQ(r.entries[2].letter, "E");
}

}  // namespace
}  // namespace engine
