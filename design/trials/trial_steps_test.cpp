// One increment of the dimension trial: room division, vertex checks, element kinds, marks.
#include "design/trials/trial_steps.h"

#include "design/model/defaults.h"
#include "common/outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace design {
namespace {

TEST(SplitRoomWidths, TheTenthsLeftOverGoToTheMiddleInMirrorPairs) {
    struct Case {
        int n;
        double B, wall, partition;
        std::vector<double> widths;
    };
    // Worked by hand: inner width = B - 2 x wall - (n - 1) x partition, in tenths f;
    // h = f div n, r = f - n h.
    const Case cases[] = {
        // 20.0 - 1.0 - 0.9 = 18.1: f 181, h 45, r 1 -> the middle pair gets 0.05 each.
        {4, 20.0, 0.5, 0.3, {4.5, 4.55, 4.55, 4.5}},
        // 20.0 - 1.0 - 0.6 = 18.4: f 184, h 61, r 1 -> the middle room.
        {3, 20.0, 0.5, 0.3, {6.1, 6.2, 6.1}},
        // 20.0 - 1.0 - 1.2 = 17.8: f 178, h 35, r 3 -> the middle room and rooms 1 and 3.
        {5, 20.0, 0.5, 0.3, {3.5, 3.6, 3.6, 3.6, 3.5}},
        // f 179, h 35, r 4: rooms 1 and 3, then 0 and 4; the middle keeps 3.5.
        {5, 20.1, 0.5, 0.3, {3.6, 3.6, 3.5, 3.6, 3.6}},
        // The example caisson widened: 16.0 - 1.0 - 0.6 = 14.4 -> 3.6 each; 16.1: f 145,
        // h 36, r 1; 16.2: r 2; 16.3: r 3 (the middle pair 0.1, the next pair out 0.05).
        {4, 16.0, 0.5, 0.2, {3.6, 3.6, 3.6, 3.6}},
        {4, 16.1, 0.5, 0.2, {3.6, 3.65, 3.65, 3.6}},
        {4, 16.2, 0.5, 0.2, {3.6, 3.7, 3.7, 3.6}},
        {4, 16.3, 0.5, 0.2, {3.65, 3.7, 3.7, 3.65}},
        // One room takes the whole inner width.
        {1, 5.0, 0.4, 0.3, {4.2}},
        // Inner widths that are no whole number of tenths: the rest below a tenth goes to the
        // middle. 16.05 - 1.0 - 0.6 = 14.45: 4 x 3.6 = 14.40 (or, had 144.5 tenths rounded up,
        // 3.6 + 3.65 + 3.65 + 3.6 = 14.50), the middle pair takes the rest: 3.625 each.
        {4, 16.05, 0.5, 0.2, {3.6, 3.625, 3.625, 3.6}},
        // 20.03 - 1.0 - 0.6 = 18.43: 184 tenths as 6.1 6.2 6.1, the middle +0.03.
        {3, 20.03, 0.5, 0.3, {6.1, 6.23, 6.1}},
        // 20.07 - 1.0 - 1.2 = 17.87: 179 tenths as 3.6 3.6 3.5 3.6 3.6 (17.9), the middle -0.03.
        {5, 20.07, 0.5, 0.3, {3.6, 3.6, 3.47, 3.6, 3.6}},
        // 16.02 - 1.0 - 0.6 = 14.42: 144 tenths as 3.6 each, the middle pair +0.01 each.
        {4, 16.02, 0.5, 0.2, {3.6, 3.61, 3.61, 3.6}},
        {1, 5.03, 0.4, 0.3, {4.23}},
        // Inner widths of an odd number of millimetres on an even count: the middle pair
        // shares the rest in whole millimetres, the left room taking the odd one.
        // 16.001 - 1.0 - 0.6 = 14.401: 4 x 3.6 = 14.4, 1 mm left.
        {4, 16.001, 0.5, 0.2, {3.6, 3.601, 3.6, 3.6}},
        // 16.101: 14.501 m, 145 tenths as 3.6 3.65 3.65 3.6 (14.5), 1 mm left.
        {4, 16.101, 0.5, 0.2, {3.6, 3.651, 3.65, 3.6}},
        // 16.063: 14.463 m, 145 tenths (14.5) less 37 mm: -18 left, -19 right.
        {4, 16.063, 0.5, 0.2, {3.6, 3.632, 3.631, 3.6}},
        // Two rooms in 16.001 - 1.0 - 0.2 = 14.801: 7.4 each and 1 mm.
        {2, 16.001, 0.5, 0.2, {7.401, 7.4}},
        // Ten rooms in 16.001 - 1.0 - 1.8 = 13.201: 132 tenths, 13 a room and 2 left to the
        // middle pair (rooms 4 and 5), then 1 mm to room 4.
        {10, 16.001, 0.5, 0.2, {1.3, 1.3, 1.3, 1.3, 1.401, 1.4, 1.3, 1.3, 1.3, 1.3}},
        // On an odd count the middle room takes every millimetre: 20.001 - 1.0 - 0.6 = 18.401.
        {3, 20.001, 0.5, 0.3, {6.1, 6.201, 6.1}},
    };
    for (const Case& c : cases) {
        std::array<double, kRoomCapacity> w{};
        w.fill(9.0);
        ASSERT_TRUE(splitRoomWidths(c.n, c.B, c.wall, c.wall, c.partition, w)) << c.n << " in " << c.B;
        for (int i = 0; i < c.n; ++i) EXPECT_NEAR(w[i], c.widths[i], 1e-9) << c.n << " in " << c.B << " room " << i;
        for (int i = c.n; i < 8; ++i) EXPECT_EQ(w[i], 0.0) << "cleared " << i;
        if (c.n <= 8) {
            EXPECT_EQ(w[8], 9.0) << "rooms beyond 8 are not cleared";
        }
    }
}

TEST(SplitRoomWidths, TheRoomsFillTheInnerWidthOfAnyCaisson) {
    // Random caissons, to the millimetre and of arbitrary reals alike: the rooms add up to the
    // inner width, stay symmetric about the middle and are all wider than zero. To the
    // millimetre (every other caisson) they are whole millimetres that add up exactly, the
    // middle pair of an even count differing by the odd millimetre at most.
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> rooms(1, 10);
    std::uniform_real_distribution<double> share(0.2, 8.0), wall(0.2, 0.8), partition(0.15, 0.5);
    auto toMillimetres = [](double v) { return std::round(v * 1000) / 1000; };
    int divided = 0, oddMillimetres = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        const bool millimetres = trial % 2 == 0;
        const int n = rooms(random);
        double t = wall(random), p = partition(random);
        double inner = share(random) * n;
        if (millimetres) t = toMillimetres(t), p = toMillimetres(p), inner = toMillimetres(inner);
        double B = inner + 2 * t + p * (n - 1);
        if (millimetres) B = toMillimetres(B);
        std::array<double, kRoomCapacity> w{};
        if (!splitRoomWidths(n, B, t, t, p, w)) continue;
        ++divided;
        const double expectedInner = B - t - t - p * (n - 1);
        const long long innerMm = std::llround(expectedInner * 1000);
        double sum = 0;
        long long sumMm = 0;
        for (int i = 0; i < n; ++i) {
            sum += w[i];
            EXPECT_GT(w[i], 0.0) << n << " rooms in " << B << ", room " << i;
            const bool middlePair = n % 2 == 0 && (i == n / 2 - 1 || i == n / 2);
            if (millimetres && middlePair) {
                // The left room of the pair takes the odd millimetre.
                EXPECT_NEAR(w[n / 2 - 1] - w[n / 2], innerMm % 2 != 0 ? 0.001 : 0.0, 1e-9) << n << " rooms in " << B;
                if (i == n / 2 && innerMm % 2 != 0) ++oddMillimetres;
            } else {
                EXPECT_NEAR(w[i], w[n - 1 - i], 1e-9) << n << " rooms in " << B << ", room " << i;
            }
            if (millimetres) {
                const long long mm = std::llround(w[i] * 1000);
                EXPECT_EQ(w[i], static_cast<double>(mm) / 1000) << n << " rooms in " << B << ": whole millimetres";
                sumMm += mm;
            }
        }
        if (millimetres) {
            ASSERT_EQ(sumMm, innerMm) << n << " rooms in B " << B << ", walls " << t << ", partitions " << p;
        }
        ASSERT_NEAR(sum, expectedInner, 1e-9) << n << " rooms in B " << B << ", walls " << t << ", partitions " << p;
    }
    EXPECT_EQ(divided, 20000) << "every inner width here is at least 0.2 m a room";
    EXPECT_GT(oddMillimetres, 1000) << "even counts in odd millimetres are common here";
}

TEST(SplitRoomWidths, RefusesRoomCountsAndInnerWidthsItCannotDivide) {
    const struct {
        int n;
        double B;
    } refused[] = {{0, 10}, {11, 40}, {-1, 10}, {4, 1.6}, {4, 1.0}, {2, 1.04}};
    for (const auto& c : refused) {
        std::array<double, kRoomCapacity> w{};
        w.fill(7.0);
        EXPECT_FALSE(splitRoomWidths(c.n, c.B, 0.5, 0.5, 0.2, w)) << c.n << " in " << c.B;
        EXPECT_EQ(w[0], 7.0) << "untouched";
    }
}

TEST(TrialVertexChecks, CoincidingVerticesAndTheCrossingFirstEdge) {
    // A square 0..4.
    const double xs[4] = {0, 4, 4, 0}, ys[4] = {0, 0, 4, 4};
    EXPECT_FALSE(vertexCoincides(4, xs, ys, 1));
    const double near[4] = {0, 0.00005, 4, 0};
    const double nearY[4] = {0, 0.00005, 4, 4};
    EXPECT_TRUE(vertexCoincides(4, near, nearY, 1)) << "within 0.0001 of vertex 0";
    EXPECT_FALSE(firstEdgeCrossesPolygon(4, xs, ys));
    // Vertex 1 moved to (4, 5): edge 0-1 crosses edge 2-3 from (4, 4) to (0, 4).
    const double crossedY[4] = {0, 5, 4, 4};
    EXPECT_TRUE(firstEdgeCrossesPolygon(4, xs, crossedY));
    // Parallel edges never count: a degenerate polygon with edge 2-3 along edge 0-1.
    const double px[4] = {0, 4, 1, 3}, py[4] = {0, 0, 0, 0};
    EXPECT_FALSE(firstEdgeCrossesPolygon(4, px, py));
}

class TrialStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetDataToDefaults(ds);
        resetAllTrialElements(table);
        // Slot 0: a caisson of 4 rooms, 16.0 m, walls 0.5, partitions 0.2, at x 1.0.
        BlockRecord& c = ds.blocks.slots[0];
        c.blockType = kBlockCaisson;
        c.caisson.placementX = 1.0;
        c.caisson.width = 16.0;
        c.caisson.height = 18.0;
        c.caisson.footingType = 5;
        c.caisson.sideWallThicknessTransverse = 0.5;
        c.caisson.partitionThicknessTransverse = 0.2;
        c.caisson.roomCountTransverse = 4;
        // Slot 1: a triangle (0,0) (4,0) (0,3) at (2, 5).
        BlockRecord& t = ds.blocks.slots[1];
        t.blockType = kBlockArbitrary;
        t.polygon.placementX = 2;
        t.polygon.placementY = 5;
        t.polygon.vertexCount = 3;
        const double xs[3] = {0, 4, 0}, ys[3] = {0, 0, 3};
        for (int j = 0; j < 3; ++j) t.polygon.vertexX[j] = xs[j], t.polygon.vertexY[j] = ys[j];
        // Slot 2: an upright block at x 20.
        ds.blocks.slots[2].blockType = kBlockUpright;
        ds.blocks.slots[2].upright.placementX = 20;
        ds.blocks.BlockCount = 3;
        ds.checkPoints.CheckPointCount = 2;
        for (int k = 0; k < 2; ++k) {
            CheckPointRecord& r = ds.checkPoints.records[k];
            r.index = static_cast<int16_t>(k);
            r.pointX = {1.0 + k, 2.0 + k, 0};
            r.frontToeX = 3.0 + k;
            r.rearToeX = 4.0 + k;
        }
    }
    DataSet ds;
    TrialElementTable table;
};

TEST_F(TrialStepTest, EachElementKindAddsThePitchToItsField) {
    TrialElementSet& s = table.sets[0];
    s.blockElementKind[0] = kMembersDeformed;
    s.blockElementKind[1] = kPointsMoved;
    s.pointMoveFlags[1][1] = 1;
    s.blockElementKind[2] = kBlockMoved;
    s.moveRearToe[1] = 1;
    s.moveNegativeCheckPoint[0] = 1;
    EXPECT_EQ(applyBlockElements(ds, s, TrialPitch{300}), StepRefusal::None);
    applyMarkMoves(ds, s, TrialPitch{300});
    const CaissonBlockPart& c = ds.blocks.slots[0].caisson;
    EXPECT_NEAR(c.width, 16.3, 1e-12);
    EXPECT_NEAR(c.roomWidthsTransverse[0], 3.65, 1e-12);
    EXPECT_NEAR(c.roomWidthsTransverse[1], 3.7, 1e-12);
    EXPECT_EQ(c.placementX, 1.0) << "a widened caisson keeps its placement";
    EXPECT_NEAR(ds.blocks.slots[1].polygon.vertexX[1], 4.3, 1e-12);
    EXPECT_EQ(ds.blocks.slots[1].polygon.vertexX[0], 0.0);
    EXPECT_NEAR(ds.blocks.slots[2].upright.placementX, 20.3, 1e-12);
    const auto& r = ds.checkPoints.records;
    EXPECT_NEAR(r[1].rearToeX, 5.3, 1e-12);
    EXPECT_EQ(r[0].rearToeX, 4.0);
    EXPECT_NEAR(r[0].pointX[1], 2.3, 1e-12);
    EXPECT_EQ(r[0].pointX[0], 1.0);
    EXPECT_EQ(r[1].frontToeX, 4.0);
}

TEST_F(TrialStepTest, AWidenedCaissonsRoomsFillItAfterEveryStep) {
    // 16.0 widened by 0.05 a step: inner 14.45, 14.50, 14.55 m (walls 2 x 0.5, partitions
    // 3 x 0.2); the tenths spread as before and the middle pair takes what is left.
    TrialElementSet s;
    s.blockElementKind[0] = kMembersDeformed;
    const struct {
        double inner;
        double outer, middle;
    } steps[] = {{14.45, 3.6, 3.625}, {14.50, 3.6, 3.65}, {14.55, 3.6, 3.675}};
    const CaissonBlockPart& c = ds.blocks.slots[0].caisson;
    for (const auto& step : steps) {
        ASSERT_EQ(applyBlockElements(ds, s, TrialPitch{50}), StepRefusal::None);
        const auto& w = c.roomWidthsTransverse;
        EXPECT_NEAR(w[0], step.outer, 1e-9) << step.inner;
        EXPECT_NEAR(w[1], step.middle, 1e-9) << step.inner;
        EXPECT_NEAR(w[2], step.middle, 1e-9) << step.inner;
        EXPECT_NEAR(w[3], step.outer, 1e-9) << step.inner;
        EXPECT_NEAR(w[0] + w[1] + w[2] + w[3], c.width - 1.6, 1e-9) << step.inner;
    }
}

TEST_F(TrialStepTest, RefusedMovesAndDeformsAreReported) {
    // Vertex 0 (0, 0) moved by 4 lands on vertex 1 (4, 0): refused, it goes back, and the
    // flagged vertex 2 of the same block does not move.
    TrialElementSet& s = table.sets[0];
    s.blockElementKind[1] = kPointsMoved;
    s.pointMoveFlags[0][1] = 1;
    s.pointMoveFlags[2][1] = 1;
    s.blockElementKind[2] = kBlockMoved;
    EXPECT_EQ(applyBlockElements(ds, s, TrialPitch{4000}), StepRefusal::VertexMove);
    EXPECT_EQ(ds.blocks.slots[1].polygon.vertexX[0], 0.0);
    EXPECT_EQ(ds.blocks.slots[1].polygon.vertexX[2], 0.0) << "no further vertex of the block moves";
    EXPECT_EQ(ds.blocks.slots[2].upright.placementX, 24.0) << "later slots are still processed";

    TrialElementSet d;
    d.blockElementKind[0] = kMembersDeformed;
    ds.blocks.slots[0].caisson.roomCountTransverse = 11;
    EXPECT_EQ(applyBlockElements(ds, d, TrialPitch{100}), StepRefusal::MemberDeform);
    // 16.0 - 15.0 = 1.0 m wide: 1.0 - 2 x 0.5 - 3 x 0.2 leaves no inner width.
    ds.blocks.slots[0].caisson.roomCountTransverse = 4;
    ds.blocks.slots[0].caisson.width = 16.0;
    EXPECT_EQ(applyBlockElements(ds, d, TrialPitch{-15000}), StepRefusal::MemberDeform);
}

}  // namespace
}  // namespace design
