/*
 * Checks the element tables by completing small elements whose figures can be worked by hand,
 * filling each table past its limit, and resetting lists that hold data. Most tests share one
 * loose element that belongs to no list: the helper appends rows to it, then sumElementList
 * completes it. The reset test works on the shared list families instead.
 */
#include "engine/body/elements.h"

#include <gtest/gtest.h>

#include "engine/body/body_test_fixture.h"
#include "engine/body/checkpoint_loads.h"

namespace engine {
namespace {

class ElementsTest : public test::BodyTest {
protected:
    void SetUp() override {
        test::BodyTest::SetUp();
        resetElement(e);
    }
    // Fills only the inputs; volume, weight and moments stay 0 until sumElementList runs. The row
    // is returned so that a test can set the volume itself, as kCalcByVolume needs.
    ElementRow& row(double b, double h, double l, int n, int d, double gamma, double x = 0, double y = 0) {
        ElementRow& r = appendRow(e);
        r.base = b;
        r.height = h;
        r.length = l;
        r.pieces = n;
        r.divisor = d;
        r.unitWeight = gamma;
        r.x = x;
        r.y = y;
        return r;
    }
    ElementRecord e;
};

// One row completed by each way of computing, values worked by hand.
TEST_F(ElementsTest, RowVolumeAndWeightByCalcType) {
    // Height and length are 1 in each case, so the volume is b x pieces / divisor before rounding.
    struct Case {
        int caltype, pieces, divisor, widen;
        double b, gamma, volume, weight;
    };
    // 1.2345 x 24 separates the modes: the raw volume gives 29.628, rounding it first gives 1.235
    // x 24 = 29.64, and the wider step gives 1.23 x 24 = 29.52.
    const Case cases[] = {
        {kCalcByMembers, 1, 1, 0, 1.2345, 24, 1.235, 29.64},      // volume rounded first
        {kCalcByDimensions, 1, 1, 0, 1.2345, 24, 1.2345, 29.628}, // volume kept
        {kCalcByOutline, 1, 1, 0, 1.2345, 24, 1.2345, 29.628},
        {kCalcByDimensions, 1, 2, 0, 3.0, 20, 1.5, 30.0},         // triangular prism halves
        {kCalcByDimensions, 3, 1, 0, 1.0, 20, 3.0, 60.0},         // three pieces
        {kCalcByDimensions, 1, 1, 1, 1.2345, 24, 1.2345, 29.63},  // MARUME widening to 0.01
        {kCalcByMembers, 1, 1, 1, 1.2345, 24, 1.23, 29.52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "caltype " << c.caltype << " widen " << c.widen);
        resetElement(e);
        // Must be set before sumElementList, which rounds as it goes.
        RoundingWideningSwitch = c.widen;
        e.caltype = c.caltype;
        row(c.b, 1, 1, c.pieces, c.divisor, c.gamma);
        sumElementList(e);
        EXPECT_DOUBLE_EQ(e.rows[0].volume, c.volume);
        EXPECT_DOUBLE_EQ(e.rows[0].weight, c.weight);
        EXPECT_DOUBLE_EQ(e.sumWeight, c.weight);
    }
}

TEST_F(ElementsTest, TotalsCentreAndWeightPerMetre) {
    e.caltype = kCalcByDimensions;
    row(2, 3, 1, 1, 1, 24, 1.0, 1.5);       // V 6, W 144
    row(2, 3, 1, 1, 2, 24, 2.6667, 1.0);    // V 3, W 72, W x = 192.0024
    // Read only when the element is completed, so it may be set after the rows. It divides the
    // weight per metre (216 / 2) but leaves sumWeight whole.
    e.meterLength = 2.0;
    sumElementList(e);
    EXPECT_DOUBLE_EQ(e.sumVolume, 9.0);
    EXPECT_DOUBLE_EQ(e.sumWeight, 216.0);
    EXPECT_DOUBLE_EQ(e.rows[1].momentX, 192.002);
    EXPECT_NEAR(e.sumMomentX, 336.002, 1e-9);
    // 144 x 1.5 + 72 x 1.0 = 288, and 288 / 216 = 1.3333 gives the centre 1.333.
    EXPECT_DOUBLE_EQ(e.sumMomentY, 288.0);
    EXPECT_DOUBLE_EQ(e.centreX, 1.556);   // 336.002 / 216 = 1.55556
    EXPECT_DOUBLE_EQ(e.centreY, 1.333);
    EXPECT_DOUBLE_EQ(e.weightPerMetre, 108.0);   // per metre of a 2 m element
}

TEST_F(ElementsTest, OneRowKeepsItsCentroidUnrounded) {
    // The second coordinate shows the difference too: through the moment it would be 76.543 / 10,
    // rounded to 7.654.
    row(1, 1, 1, 1, 1, 10, 1.23456, 7.65432);
    sumElementList(e);
    EXPECT_DOUBLE_EQ(e.centreX, 1.23456);
    EXPECT_DOUBLE_EQ(e.centreY, 7.65432);
}

// Two rows keep the single-row shortcut out of play. Both weights and both moments are 0, so
// without the guard the centre would be 0 / 0.
TEST_F(ElementsTest, WeightlessElementHasCentreAtOrigin) {
    row(1, 1, 1, 1, 1, 0.00001, 3, 4);   // W rounds to 0
    row(2, 1, 1, 1, 1, 0.0, 5, 6);
    sumElementList(e);
    EXPECT_EQ(e.centreX, 0.0);
    EXPECT_EQ(e.centreY, 0.0);
}

TEST_F(ElementsTest, ByVolumeGivesWeightPerMetreDirectly) {
    e.caltype = kCalcByVolume;
    e.meterLength = 2.0;
    // Base and height are 0 and the length is 1.5 to show that this mode ignores the dimensions
    // and takes the volume as written.
    ElementRow& r = row(0, 0, 1.5, 1, 1, 23.0);
    r.volume = 4.0;
    sumElementList(e);
    EXPECT_DOUBLE_EQ(e.rows[0].volume, 4.0);
    EXPECT_DOUBLE_EQ(e.rows[0].weight, 46.0);     // 4 / 2 x 23
    EXPECT_DOUBLE_EQ(e.weightPerMetre, 46.0);     // not divided again
}

// Each table is filled exactly to its capacity, which must succeed, and then given one entry more.
// The unchanged counts show that the limit is checked before anything is stored.
TEST_F(ElementsTest, TableLimitsEndTheRunWithABox) {
    auto list = std::make_unique<ElementList>();
    for (int i = 0; i < kMaxElements; ++i) appendElement(*list);
    EXPECT_EQ(list->count, kMaxElements);
    EngineExit x = expectRunEnds([&] { appendElement(*list); });
    EXPECT_EQ(x.status, -1);
    EXPECT_EQ(list->count, kMaxElements);

    for (int i = 0; i < kMaxElementRows; ++i) appendRow(e);
    x = expectRunEnds([&] { appendRow(e); });
    EXPECT_EQ(x.status, -1);
    EXPECT_EQ(e.rowCount, kMaxElementRows);

    for (int i = 0; i < kMaxDivisionLines; ++i) appendDivisionLine(e, 0, 0, 1, 1);
    x = expectRunEnds([&] { appendDivisionLine(e, 0, 0, 1, 1); });
    EXPECT_EQ(x.status, -1);
    EXPECT_EQ(e.lineCount, kMaxDivisionLines);
    // One box for each of the three overflows, and none while the tables were being filled.
    ASSERT_EQ(notifier_.shown.size(), 3u);
    for (const auto& box : notifier_.shown) EXPECT_EQ(box.caption, "error");
}

// Puts data into three of the families and into the check-point loads, which the same call has to
// clear.
TEST_F(ElementsTest, ResetClearsEveryFamily) {
    ElementListFamilies& f = elementListFamilies();
    ElementRecord& a = appendElement(f.WeightLists[2]);
    a.blockSlot = 4;
    appendRow(a).weight = 5;
    appendElement(f.TsunamiPullLists[4][3]).meterLength = 3;
    f.BuoyancyLists[12][3].levelFactor = 1.2;
    checkPointLoadTables()[1].weightGroups[3][2].sumWeight = 7;
    resetElementLists();
    EXPECT_EQ(f.WeightLists[2].count, 0);
    // A count of 0 would hide stale data, so the old record and its row are read past the count.
    EXPECT_EQ(f.WeightLists[2].elements[0].blockSlot, -1);
    EXPECT_EQ(f.WeightLists[2].elements[0].rows[0].weight, 0.0);
    EXPECT_EQ(f.TsunamiPullLists[4][3].elements[0].meterLength, 1.0);
    EXPECT_EQ(f.BuoyancyLists[12][3].levelFactor, 1.0);
    EXPECT_EQ(checkPointLoadTables()[1].weightGroups[3][2].sumWeight, 0.0);
}

TEST(ElementName, CutToTwentyThreeBytesWithoutSplittingACharacter) {
    // 12 kanji are 24 CP932 bytes: the 12th does not fit.
    EXPECT_EQ(elementName("上部工上部工上部工上部工"), "上部工上部工上部工上部");
    // One byte for the letter and 22 for 11 kanji make exactly 23, so only the 12th kanji is
    // dropped.
    EXPECT_EQ(elementName("A上部工上部工上部工上部工"), "A上部工上部工上部工上部");
}

}  // namespace
}  // namespace engine
