/*
 * Checks the outline cut on one rectangle and the grouping of equal values on short arrays. The
 * cut cases cover level and sloping lines, both sides, and lines that miss the block.
 */
#include "engine/body/outline_cut.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/body/body_test_fixture.h"

namespace engine {
namespace {

// Block 3 is 10 m wide and 5 m high with its lower left corner at the origin, so expected points
// can be read off directly.
class OutlineCutTest : public test::BodyTest {
protected:
    void SetUp() override {
        test::BodyTest::SetUp();
        // A rectangle block: its absolute corners are vertices 10 to 13.
        BlockRecord& b = block(3);
        b.kind = kBlockRectangle;
        const double xs[] = {0, 10, 10, 0}, ys[] = {0, 0, 5, 5};
        for (int i = 0; i < 4; ++i) {
            b.vertexX[10 + i] = xs[i];
            b.vertexY[10 + i] = ys[i];
        }
    }
};

TEST_F(OutlineCutTest, KeepsThePartOnOneSide) {
    struct Case {
        double x1, y1, x2, y2;
        int side;
        std::vector<std::pair<double, double>> points;
    };
    // Points are compared index by index, so the order in which the cut delivers them counts as
    // well as their position.
    const Case cases[] = {
        {-1000, 2, 1000, 2, 0, {{0, 0}, {10, 0}, {10, 2}, {0, 2}}},
        {-1000, 2, 1000, 2, 1, {{10, 2}, {10, 5}, {0, 5}, {0, 2}}},
        // A sloping line ending on the block's faces: the crossings lie at its ends.
        {0, 3, 10, 1, 0, {{0, 0}, {10, 0}, {10, 1}, {0, 3}}},
        {-1000, 6, 1000, 6, 1, {}},   // wholly on the other side
        {-1000, 6, 1000, 6, 0, {{0, 0}, {10, 0}, {10, 5}, {0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line y " << c.y1 << "-" << c.y2 << " side " << c.side);
        // Eight places are twice the four corners, the room the cut asks for.
        double x[8], y[8];
        // Starting at -1 proves that the 0 of the empty case was written by the call.
        int n = -1;
        EXPECT_EQ(clipBlockOutlineByLine(3, c.x1, c.y1, c.x2, c.y2, n, x, y, c.side, 8), 0);
        ASSERT_EQ(n, static_cast<int>(c.points.size()));
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(x[i], c.points[static_cast<std::size_t>(i)].first, 1e-12) << i;
            EXPECT_NEAR(y[i], c.points[static_cast<std::size_t>(i)].second, 1e-12) << i;
        }
    }
}

// Counts are listed by first appearance, not by size or frequency: 1.5 twice, 2.0 twice, 3.0 once.
TEST(GroupEqualValues, DistinctValuesInFirstOrderWithCounts) {
    const double v[] = {1.5, 2.0, 1.5, 3.0, 2.0};
    double d[5];
    int m[5], n = 0;
    groupEqualValues(v, 5, d, m, n);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(d[0], 1.5); EXPECT_EQ(m[0], 2);
    EXPECT_EQ(d[1], 2.0); EXPECT_EQ(m[1], 2);
    EXPECT_EQ(d[2], 3.0); EXPECT_EQ(m[2], 1);

    const double close[] = {1.5, 1.5000001};   // no tolerance
    groupEqualValues(close, 2, d, m, n);
    EXPECT_EQ(n, 2);
}

}  // namespace
}  // namespace engine
