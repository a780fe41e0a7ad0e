/*
 * Checks the grouping of equal values and pairs, the combining of two groupings into one row per
 * combination, and the rounding to thousandths. The grouping tests pass the result of one call
 * into the next, so a wrong combined count can come from either step. Counts multiply when
 * groupings are combined, which is what most of the expected figures rest on.
 */
#include "design/checks/floating_records.h"

#include <gtest/gtest.h>

using namespace design;

namespace {

constexpr RoundingSwitches kHalfUp{1, 0};

TEST(FloatingGrouping, EqualValuesInOrderOfFirstAppearanceThenEveryPair) {
    const double widths[] = {3.0, 3.5, 3.0, 3.0};
    const ValueGroups across = groupEqualValues(widths);
    ASSERT_EQ(across.values.size(), 2u);
    EXPECT_EQ(across.values[0], 3.0);
    EXPECT_EQ(across.counts[0], 3);
    EXPECT_EQ(across.values[1], 3.5);
    EXPECT_EQ(across.counts[1], 1);

    // Along: two rooms of 4.0. List B is the outer sequence, list A the inner one.
    const double lengths[] = {4.0, 4.0};
    // The counts multiply: three rooms of 3.0 by two of 4.0 give 6, and the single 3.5 gives 1 x 2
    // = 2.
    const CombinedGroups g = combineGroups(across, groupEqualValues(lengths));
    ASSERT_EQ(g.counts.size(), 2u);
    EXPECT_EQ(g.valuesA[0], 3.0);
    EXPECT_EQ(g.valuesB[0], 4.0);
    EXPECT_EQ(g.counts[0], 6);
    EXPECT_EQ(g.valuesA[1], 3.5);
    EXPECT_EQ(g.valuesB[1], 4.0);
    EXPECT_EQ(g.counts[1], 2);

    // Outer B: with two lengths along, the widths repeat inside each length.
    const double twoLengths[] = {4.0, 5.0, 4.0};
    // Length 4.0 occurs twice and 5.0 once, so the counts run 3 x 2, 1 x 2, 3 x 1, 1 x 1.
    const CombinedGroups h = combineGroups(across, groupEqualValues(twoLengths));
    ASSERT_EQ(h.counts.size(), 4u);
    const double expectA[] = {3.0, 3.5, 3.0, 3.5};
    const double expectB[] = {4.0, 4.0, 5.0, 5.0};
    const int16_t expectCount[] = {6, 2, 3, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(h.valuesA[i], expectA[i]) << i;
        EXPECT_EQ(h.valuesB[i], expectB[i]) << i;
        EXPECT_EQ(h.counts[i], expectCount[i]) << i;
    }
}

TEST(FloatingGrouping, ValuesCompareExactlyPairsWithinATenThousandth) {
    const double values[] = {3.0, 3.00001};
    EXPECT_EQ(groupEqualValues(values).values.size(), 2u);

    // The first two pairs differ by 0.00001 in both parts and merge; the group keeps the figures
    // of its first pair, 3.0 and 1.85.
    const double pairValues[] = {3.0, 3.00001, 3.0};
    const double pairDistances[] = {1.85, 1.85001, 1.86};
    const PairGroups kinds = groupEqualPairs(pairValues, pairDistances);
    ASSERT_EQ(kinds.values.size(), 2u);  // the third differs in its distance by 0.01
    EXPECT_EQ(kinds.counts[0], 2);
    EXPECT_EQ(kinds.distances[1], 1.86);

    // One kind with one kind: one row whose count is the product.
    const double one[] = {4.65};
    const double zero[] = {0.0};
    PairGroups along = groupEqualPairs(one, zero);
    // Sets the count by hand to stand for four equal pairs, so the products become 2 x 4 = 8 and 1
    // x 4 = 4.
    along.counts[0] = 4;
    const CombinedPairGroups g = combinePairGroups(kinds, along);
    ASSERT_EQ(g.counts.size(), 2u);
    EXPECT_EQ(g.valuesA[0], 3.0);
    EXPECT_EQ(g.valuesB[0], 4.65);
    EXPECT_EQ(g.distancesA[0], 1.85);
    EXPECT_EQ(g.distancesB[0], 0.0);
    EXPECT_EQ(g.counts[0], 8);
    EXPECT_EQ(g.counts[1], 4);

    const double single[] = {2.5};
    const ValueGroups s = groupEqualValues(single);
    ASSERT_EQ(s.counts.size(), 1u);
    EXPECT_EQ(s.counts[0], 1);
}

TEST(FloatingRounding, ThousandthsUnderTheDataSetsSwitches) {
    EXPECT_DOUBLE_EQ(roundThousandth(0.6125, kHalfUp), 0.613);
    // A negative half goes away from zero: -32.5 thousandths become -33, not -32.
    EXPECT_DOUBLE_EQ(roundThousandth(-0.0325, kHalfUp), -0.033);
    EXPECT_DOUBLE_EQ(roundThousandth(0.6125, RoundingSwitches{0, 0}), 0.612);  // half to even
    EXPECT_DOUBLE_EQ(roundThousandth(0.6125, RoundingSwitches{1, 1}), 0.61);   // step widened
}

}  // namespace
