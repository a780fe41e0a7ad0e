/*
 * Checks the weight step on small walls whose weights can be worked out by hand, mostly 2 m
 * squares weighing 2 x 2 x 20 = 80 per metre. The fixture sets neutral factors, a plain drawing
 * order and four tide levels; each test then adds blocks, assigns them to check points and sets
 * the number of check points in use. The step takes its input from global tables and leaves its
 * results there, so all of this has to be in place before the call. The CSV file of the
 * block-sharing check is read back from the test's folder.
 */
#include "engine/body/weight_step.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/body/body_test_fixture.h"
#include "platform/textfile.h"

namespace engine {
namespace {

class WeightStepTest : public test::BodyTest {
protected:
    void SetUp() override {
        test::BodyTest::SetUp();
        // With every factor at 1.0 all the flags come out as 1, so a test has to raise just the
        // factor it is about.
        for (int r = 0; r < kFactorRows; ++r)
            for (int c = 0; c < kFactorColumns; ++c) condition.h19Factors[r][c] = 1.0;
        for (int k = 0; k < kBlockSlots; ++k) blockTable.drawingOrder[static_cast<std::size_t>(k)] = k;
        // Chosen against squares standing from 0 to 2: halfway up, below the bottom, level with
        // the top and exactly at the bottom.
        const double levels[] = {1.0, -0.5, 2.0, 0.0};
        for (int t = 0; t < kTideCount; ++t) {
            condition.tideLevels[t] = levels[t];
            condition.tideInUse[t] = 1;
        }
        condition.designSeismicCoefficient = 0.1;
    }
    // A 2 m square rectangle block standing at (x, 0).
    BlockRecord& square(int slot, double x, double wet, double saturated) {
        BlockRecord& b = block(slot);
        b.kind = kBlockRectangle;
        b.name = "B" + std::to_string(slot);
        const double xs[] = {x, x, x + 2, x + 2}, ys[] = {0, 2, 2, 0};
        for (int i = 0; i < 4; ++i) {
            // The corners go in from index 10 on, starting at the lower left and running up,
            // across and down.
            b.vertexX[10 + i] = xs[i];
            b.vertexY[10 + i] = ys[i];
        }
        b.wetUnitWeight = wet;
        b.saturatedUnitWeight = saturated;
        // With both lengths at 1, the expected weight per metre is simply area times unit weight.
        b.weightLength = 1;
        b.meterLength = 1;
        return b;
    }
    // Sets the membership alone; the check point still counts for nothing until checkPointCount
    // includes it.
    void member(int checkPoint, int slot) { checkPoints[static_cast<std::size_t>(checkPoint)].memberFlags[slot] = 1; }
    std::vector<std::string> relatedBlockFile() {
        auto lines = platform::readTextLines(folder_ / "関連ブロックチェック.csv");
        // An unreadable file gives an empty list, so the comparison in the test fails instead of
        // the read.
        return lines ? *lines : std::vector<std::string>{};
    }
};

TEST_F(WeightStepTest, ElementsFollowTheDrawingOrder) {
    for (int slot : {0, 1, 3}) {
        square(slot, 2.0 * slot, 20, 20);
        member(0, slot);
    }
    // Slot 2 keeps position 2 and shares it with slot 1, but it belongs to no check point and adds
    // no element.
    blockTable.drawingOrder[3] = 0;
    blockTable.drawingOrder[0] = 1;
    blockTable.drawingOrder[1] = 2;
    checkPointCount = 1;
    computeWallWeights();
    const ElementList& l = elementListFamilies().WeightLists[0];
    ASSERT_EQ(l.count, 3);
    EXPECT_EQ(l.elements[0].blockSlot, 3);
    EXPECT_EQ(l.elements[1].blockSlot, 0);
    EXPECT_EQ(l.elements[2].blockSlot, 1);
    EXPECT_DOUBLE_EQ(l.elements[0].weightPerMetre, 80.0);   // completed: 2 x 2 x 20
}

TEST_F(WeightStepTest, OneListWhenTheWeightDoesNotDependOnTheTide) {
    // The unit weights differ by 0.00005, inside the tolerance of 0.0001, so they count as equal.
    square(0, 0, 20.0, 20.00005);
    member(0, 0);
    // Its 18 against 20 would turn the flag to 0 if blocks outside the check points were looked
    // at.
    square(1, 4, 18.0, 20.0);   // belongs to no check point: never weighed, never counted
    checkPointCount = 1;
    checkPoints[0].checkX = 2;
    computeWallWeights();
    const ElementListFamilies& f = elementListFamilies();
    EXPECT_EQ(WeightSingleListFlag, 1);
    EXPECT_EQ(f.WeightLists[0].count, 1);
    EXPECT_EQ(f.WeightLists[1].count, 0);
    // Exactly 80: weighing the lower half at 20.00005 would give 80.0001.
    EXPECT_DOUBLE_EQ(checkPointLoadTables()[0].weightGroups[0][0].sumWeight, 80.0);
    EXPECT_EQ(checkPointLoadTables()[1].weightGroups[0][0].count, 0);
}

TEST_F(WeightStepTest, OneListPerTideInUseWhenWetAndSaturatedDiffer) {
    square(0, 0, 18.0, 20.0);
    member(0, 0);
    checkPointCount = 1;
    // At this level of 2.0 the square would be wholly under water and weigh 2 x 2 x 20 = 80, so
    // the count of 0 shows that it was skipped.
    condition.tideInUse[2] = 2;
    computeWallWeights();
    const ElementListFamilies& f = elementListFamilies();
    EXPECT_EQ(WeightSingleListFlag, 0);
    EXPECT_EQ(f.WeightLists[2].count, 0);   // tide not in use
    // Tide 1.0: 2 x 1 x 18 + 2 x 1 x 20 = 76; tide -0.5: wholly dry, 2 x 2 x 18 = 72;
    // tide 0.0 (at the bottom): 72 as well.
    const double expected[] = {76.0, 72.0, 0.0, 72.0};
    for (int t : {0, 1, 3}) {
        ASSERT_EQ(f.WeightLists[static_cast<std::size_t>(t)].count, 1) << t;
        EXPECT_NEAR(f.WeightLists[static_cast<std::size_t>(t)].elements[0].weightPerMetre, expected[t], 1e-9) << t;
        EXPECT_NEAR(checkPointLoadTables()[static_cast<std::size_t>(t)].weightGroups[0][0].sumWeight, expected[t], 1e-9) << t;
    }
}

TEST_F(WeightStepTest, CatalogueBlockAddsNoElement) {
    block(6).kind = kBlockUprightByCatalogue;
    member(0, 6);
    checkPointCount = 1;
    // The block is a member, yet its kind falls to the default branch of the switch and is not
    // among those that clear the single-list flag.
    computeWallWeights();
    EXPECT_EQ(elementListFamilies().WeightLists[0].count, 0);   // no weight of its own
    EXPECT_EQ(WeightSingleListFlag, 1);
}

TEST_F(WeightStepTest, RelatedBlockCheckFindsABlockMissingBelow) {
    square(0, 0, 20, 20);
    square(1, 2, 20, 20);
    square(2, 4, 20, 20);
    checkPointCount = 3;
    member(0, 0); member(0, 1);
    member(1, 0);                          // lacks block B of the check point above
    member(2, 0); member(2, 1); member(2, 2);
    computeWallWeights();
    EXPECT_EQ(RelatedBlockCheckResult, 0);
    EXPECT_EQ(RelatedBlockTable[1][1], -99);
    // The sheet has 20 block columns: two filled cells leave 18 commas, three leave 17. In row c,
    // block A shows 1 because check point b holds it too, while B and C show 2, their own row,
    // because b has neither.
    const std::string tail18(18, ','), tail17(17, ',');
    const std::vector<std::string> expected = {
        ",A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T",
        "a点,0,0," + tail18,
        "b点,0,-99," + tail18,
        "c点,1,2,2," + tail17,
        "ブロックチェック  ＯＵＴ",
    };
    EXPECT_EQ(relatedBlockFile(), expected);
    // Read as raw bytes, since the list of lines no longer shows which line ending the file has.
    const auto bytes = platform::readFileBytes(folder_ / "関連ブロックチェック.csv");
    ASSERT_TRUE(bytes);
    EXPECT_NE(bytes->find("\r\n"), std::string::npos);
    // With the check failing every check point sums its own member blocks directly.
    EXPECT_DOUBLE_EQ(checkPointLoadTables()[0].weightGroups[0][1].sumWeight, 80.0);
    // Three member blocks of 80 each. Check point b above holds 80, from block A alone.
    EXPECT_DOUBLE_EQ(checkPointLoadTables()[0].weightGroups[0][2].sumWeight, 240.0);
}

TEST_F(WeightStepTest, RelatedBlockCheckPassesWhenSetsGrowDownwards) {
    square(0, 0, 20, 20);
    square(1, 2, 20, 20);
    checkPointCount = 2;
    member(0, 0);
    member(1, 0); member(1, 1);
    // The squares reach from x 0 to 2 and from 2 to 4, so their centres at 1 and 3 lie 3 and 1
    // from this point.
    checkPoints[1].checkX = 4;
    computeWallWeights();
    EXPECT_EQ(RelatedBlockCheckResult, 1);
    EXPECT_EQ(RelatedBlockTable[0][0], 0);
    // Block A is handed down from check point 0, so row 1 holds 0 for it; block B is new there and
    // holds 1.
    EXPECT_EQ(RelatedBlockTable[1][0], 0);
    EXPECT_EQ(RelatedBlockTable[1][1], 1);
    EXPECT_EQ(RelatedBlockTable[1][2], -1);
    const auto lines = relatedBlockFile();
    // The heading, one row for each of the two check points and the verdict.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "ブロックチェック  ＯＫ");
    // Cumulative sums: 80 + 80 below; moments about x 4: 80 x 3 + 80 x 1 = 320.
    const CheckPointLoadRecord& r = checkPointLoadTables()[0].weightGroups[0][1];
    EXPECT_EQ(r.count, 1);
    EXPECT_DOUBLE_EQ(r.sumWeight, 160.0);
    EXPECT_DOUBLE_EQ(r.sumMomentX1, 320.0);
}

TEST_F(WeightStepTest, UnwritableCheckFileIsToldAndTheStepGoesOn) {
    square(0, 0, 20, 20);
    member(0, 0);
    checkPointCount = 1;
    std::filesystem::create_directory(folder_ / "関連ブロックチェック.csv");   // cannot be opened as a file
    computeWallWeights();
    // A single check point has none above it to compare with, so the check passes even without its
    // file.
    EXPECT_EQ(RelatedBlockCheckResult, 1);
    // One message: a failed open returns before the close that could report a second.
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_NE(notifier_.shown[0].text.find("関連ブロックチェック.csv"), std::string::npos);
    EXPECT_DOUBLE_EQ(checkPointLoadTables()[0].weightGroups[0][0].sumWeight, 80.0);
}

TEST_F(WeightStepTest, PartialFactorFlags) {
    condition.h19Factors[11][1] = 1.1;   // "other" material is not looked at
    condition.h19Factors[9][2] = 1.1;    // plain concrete
    condition.h19Factors[12][5] = 1.2;   // seismic coefficient
    // Off by 0.00005, which still counts as 1.0, so column 6 keeps its flag.
    condition.h19Factors[10][6] = 1.00005;
    setPartialFactorFlags();
    for (int t = 0; t < kTideCount; ++t) {
        const CheckPointLoadTable& table = checkPointLoadTables()[static_cast<std::size_t>(t)];
        EXPECT_EQ(table.weightFactorIsOne[1], 1);
        EXPECT_EQ(table.weightFactorIsOne[2], 0);
        EXPECT_EQ(table.weightFactorIsOne[6], 1);
        // Row 12 decides the inertia flag alone; column 5 fails here through its 1.2, while column
        // 0 was left at 1.0.
        EXPECT_EQ(table.inertiaFactorIsOne[5], 0);
        EXPECT_EQ(table.inertiaFactorIsOne[0], 1);
    }
}

}  // namespace
}  // namespace engine
