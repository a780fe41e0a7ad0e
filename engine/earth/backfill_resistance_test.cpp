/*
 * Checks the back-fill formulas against hand-worked numbers, with no run state or input files. The
 * kinds of back fill are tested first, then the upper limit and the three sliding checks. The rows
 * are chosen at the edges where a verdict, a clamp or a rounding direction changes, so a changed
 * comparison or rounding mode shows up as a failed row.
 */
#include "engine/earth/backfill_resistance.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(BackFillKinds, BlocksUnderWater) {
    // 2 blocks of 1.5 x 2.0 m, gamma' 10, mu2 0.6: A 6, W 60, R 36.
    const BlockResistance b = blockResistance(2, 1.5, 2.0, 10, 0.6);
    EXPECT_DOUBLE_EQ(b.area, 6.0);
    EXPECT_DOUBLE_EQ(b.weight, 60.0);
    EXPECT_NEAR(b.resistance, 36.0, 1e-9);
}

// The geometry is the same for all rows, so the differences in resistance come from the
// coefficient alone, as 300 x 0.95 = 285.
TEST(BackFillKinds, RubbleAndBlocksByCoefficient) {
    // Crest +2, check -4: h1 6; d1 8, d2 2: A 30; gamma' 10: W 300.
    struct Row { double h, depth; int material; double c; int clamped; double r; };
    const Row rows[] = {
        {3.0, 4.0, 0, 0.95, 0, 285.0},   // H/h 0.75: (0.75 - 0.5) x 0.2 + 0.9
        {3.0, 4.0, 1, 0.45, 0, 135.0},
        {1.6, 4.0, 0, 0.9, 1, 270.0},    // 0.4 is clamped to 0.5
        {2.0, 4.0, 1, 0.4, 1, 120.0},    // exactly 0.5
    };
    for (const Row& row : rows) {
        const RubbleResistance r = rubbleResistance(row.h, row.depth, row.material, 2, -4, 8, 2, 10);
        ASSERT_TRUE(r.valid);
        // The reported ratio must stay unclamped: the third row expects 0.4 here although 0.5 was
        // used for the coefficient.
        EXPECT_NEAR(r.ratio, row.h / row.depth, 1e-12);
        EXPECT_NEAR(r.coefficient, row.c, 1e-12) << row.h << " " << row.material;
        EXPECT_EQ(r.ratioClamped, row.clamped);
        EXPECT_DOUBLE_EQ(r.area, 30.0);
        EXPECT_NEAR(r.resistance, row.r, 1e-9);
    }
    // A zero depth must be refused before the division by it.
    EXPECT_FALSE(rubbleResistance(3, 0, 0, 2, -4, 8, 2, 10).valid);
}

TEST(BackFillSliding, UpperLimitCutsAtTheHorizontalForce) {
    const LimitedResistance on = limitResistance(300, 250, 1);
    EXPECT_DOUBLE_EQ(on.resistance, 250.0);
    EXPECT_DOUBLE_EQ(on.before, 300.0);
    EXPECT_EQ(on.applied, 1);
    const LimitedResistance off = limitResistance(300, 250, 0);
    EXPECT_DOUBLE_EQ(off.resistance, 300.0);
    EXPECT_EQ(off.applied, 0);
    // A resistance below the horizontal force is left alone even with the limit on.
    EXPECT_EQ(limitResistance(200, 250, 1).applied, 0);
}

TEST(BackFillSliding, SafetyFactor) {
    // (0.6 x 500 + 60) / 250 = 1.44
    struct Row { double sumH, required, factor; int verdict; };
    // The second row requires exactly the computed 1.44 and must pass. The last has no horizontal
    // force, so the factor stays 0 with verdict 2.
    const Row rows[] = {{250, 1.2, 1.44, 0}, {250, 1.44, 1.44, 0}, {250, 1.5, 1.44, 1},
                        {260, 1.2, 1.384, 0},   // 360 / 260 = 1.38461, down
                        {0, 1.2, 0, 2}};
    for (const Row& row : rows) {
        const FactorCheck c = slidingWithBackFill(0.6, 500, row.sumH, 60, row.required);
        EXPECT_NEAR(c.factor, row.factor, 1e-9) << row.sumH;
        EXPECT_EQ(c.verdict, row.verdict) << row.sumH << " " << row.required;
    }
}

TEST(BackFillSliding, PartialFactors2007) {
    // fd 0.6, Rd 0.9 x 60 = 54, capacity 354, action 1.2 x 250 = 300, ratio 1.18.
    PartialCheck2007 c = slidingWithBackFill2007(0.6, 2, 500, 250, 60, 0.9, 1.2);
    EXPECT_NEAR(c.designResistance, 54.0, 1e-9);
    EXPECT_NEAR(c.capacity, 354.0, 1e-9);
    EXPECT_NEAR(c.action, 300.0, 1e-9);
    EXPECT_NEAR(c.ratio, 1.18, 1e-9);
    EXPECT_EQ(c.verdict, 0);
    c = slidingWithBackFill2007(0.6, 2, 400, 250, 60, 0.9, 1.2);   // 294 / 300 = 0.98
    EXPECT_NEAR(c.ratio, 0.98, 1e-9);
    EXPECT_EQ(c.verdict, 1);
    // The same friction with two and three digits shows that frictionDigits selects the rounding
    // unit.
    EXPECT_NEAR(slidingWithBackFill2007(0.657, 2, 500, 250, 60, 1, 1).designFriction, 0.66, 1e-12);
    EXPECT_NEAR(slidingWithBackFill2007(0.657, 3, 500, 250, 60, 1, 1).designFriction, 0.657, 1e-12);
    // The capacity uses fd: 0.66 x 500 + 54 = 384, ratio 384 / 300 = 1.28.
    EXPECT_NEAR(slidingWithBackFill2007(0.657, 2, 500, 250, 60, 0.9, 1.2).capacity, 384.0, 1e-9);
    // With sumH 0 the action is 0, so the function must return before dividing and leave the ratio
    // at 0.
    c = slidingWithBackFill2007(0.6, 2, 500, 0, 60, 0.9, 1.2);
    EXPECT_EQ(c.verdict, 2);
    EXPECT_DOUBLE_EQ(c.ratio, 0.0);
}

TEST(BackFillSliding, PartialFactors2018) {
    // f 0.6, sumV 500, PV 50, gamma_R 1, gamma_S 1, m 1.2.
    struct Row { double sumH, r, rd, sd, ratio; int verdict; };
    // The friction part is 0.6 x (500 - 50) = 270, so r of 60, -270 and -300 gives a design
    // resistance of 330, 0 and -30. The last four rows reach verdicts 2 to 5 in turn.
    const Row rows[] = {
        {250, 60, 330, 250, 0.91, 0},     // 1.2 x 250 / 330 = 0.90909, up
        {300, 60, 330, 300, 1.091, 1},    // 360 / 330 = 1.0909, up
        {0, 60, 330, 0, 0, 2},
        {-10, 60, 330, -10, 0, 3},
        {250, -270, 0, 250, 0, 4},
        {250, -300, -30, 250, 0, 5},
    };
    for (const Row& row : rows) {
        const PartialCheck2018 c = slidingWithBackFill2018(0.6, 500, 50, row.sumH, row.r, 1, 1, 1.2);
        // The design values are expected for the rows without a ratio too, because they are
        // computed before the verdict is chosen.
        EXPECT_NEAR(c.designResistance, row.rd, 1e-9) << row.sumH << " " << row.r;
        EXPECT_NEAR(c.designLoad, row.sd, 1e-9);
        EXPECT_NEAR(c.ratio, row.ratio, 1e-9) << row.sumH << " " << row.r;
        EXPECT_EQ(c.verdict, row.verdict) << row.sumH << " " << row.r;
    }
}

}  // namespace
}  // namespace engine
