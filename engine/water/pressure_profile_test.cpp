// The profile operations: cut at check planes, reduction, ownership and force pieces.
#include "engine/water/pressure_profile.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"

namespace engine {
namespace {

// Each test begins with freshly reset engine data and the rounding switch at 1. The expected
// pressures rely on rounding being in force, as the 49.9999 that must come out as 50 shows.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngineData();
        // Set after the reset, so the value stands whatever the reset leaves in the condition
        // data.
        condition.RoundingRuleSwitch = 1;
    }
    // A check point with its plane (front-toe level) and both rotation levels at `level`.
    static CheckPointRecord plane(double level, double checkX = 10.0) {
        // One number serves as cut plane and as rotation level in both directions, so levers in
        // these tests can be read straight from the level. A test that needs them apart shifts
        // negativePressureLevel afterwards.
        CheckPointRecord p;
        p.frontToeY = p.backToeY = p.checkLevel = p.negativePressureLevel = level;
        p.checkX = checkX;
        p.backToeX = checkX;
        return p;
    }
    static PressureProfile profile(std::initializer_list<PressureSegment> segs) {
        PressureProfile p;
        p.segments = segs;
        return p;
    }
    static PressureSegment seg(double top, double pTop, double bottom, double pBottom, int kind = kSegmentLinear) {
        PressureSegment s;
        s.topLevel = top;
        s.topPressure = pTop;
        s.bottomLevel = bottom;
        s.bottomPressure = pBottom;
        s.segmentKind = kind;
        return s;
    }
};

TEST_F(ProfileTest, SplitAtCheckPlanes) {
    // Level 3 is halfway down the first segment, so the cut there carries 30. In the second
    // segment the pressure falls 2 per metre, and 5.00005 m down it is 60 - 10.0001 = 49.9999. Two
    // cuts inside two segments give four.
    PressureProfile p = profile({seg(6, 0, 0, 60), seg(0, 60, -10, 40)});
    const std::vector<CheckPointRecord> points = {plane(8), plane(3), plane(0), plane(-5.00005), plane(-12)};
    splitPressureAtCheckPoints(p, points);
    // 8 above the top, 0 on a boundary and -12 below the end add nothing.
    ASSERT_EQ(p.segmentCount(), 4);
    EXPECT_DOUBLE_EQ(p.segments[0].bottomLevel, 3);
    EXPECT_DOUBLE_EQ(p.segments[0].bottomPressure, 30);
    EXPECT_DOUBLE_EQ(p.segments[1].topLevel, 3);
    EXPECT_DOUBLE_EQ(p.segments[1].topPressure, 30);
    EXPECT_DOUBLE_EQ(p.segments[2].bottomLevel, -5.00005);
    EXPECT_DOUBLE_EQ(p.segments[2].bottomPressure, 50);   // 49.9999 rounded
    EXPECT_DOUBLE_EQ(p.segments[3].topPressure, 50);
    EXPECT_DOUBLE_EQ(p.segments[3].bottomLevel, -10);
}

// Triangle 6 → 0 (0 → 60) over check point 0 at level 0, a rectangle of 60 down to −10
// over check point 1 at −10. By hand: k0 F = 180, lever 2, M = 360; k1 F = 600 at 5,
// M = 3000; accumulated F = 780, M = 3000 + 360 + 180 × 10 = 5160.
TEST_F(ProfileTest, ForcePiecesAndAccumulationWorkedByHand) {
    PressureProfile front = profile({seg(6, 0, 0, 60), seg(0, 60, -10, 60, kSegmentUniform)});
    PressureProfile back;
    const std::vector<CheckPointRecord> points = {plane(0), plane(-10)};
    // Ownership must be stored in the segments before the force tables are built, because the
    // builder collects the pieces of a check point by their owner.
    assignSegmentsToCheckPoints(front, back, points);
    EXPECT_EQ(front.segments[0].ownerCheckPoint, 0);
    EXPECT_EQ(front.segments[1].ownerCheckPoint, 1);
    std::array<CheckPointForceTable, kResultCheckPoints> forces{};
    buildCheckPointForces(0, front, forces, back, points);
    ASSERT_EQ(forces[0].pieceCount(), 1);   // the zero top triangle is left out
    // Piece numbers run on through the whole profile and do not restart at each check point: the
    // rectangle below gets number 2 although it is the first piece of its own table.
    EXPECT_EQ(forces[0].pieces[0].pieceNumber, 1);
    // The lower triangle of a linear segment is stored as kind 3, and the rectangle of a uniform
    // segment as kind 4.
    EXPECT_EQ(forces[0].pieces[0].pieceKind, 3);
    EXPECT_DOUBLE_EQ(forces[0].pieces[0].pieceForce, 180);
    EXPECT_DOUBLE_EQ(forces[0].pieces[0].pieceLever, 2);
    EXPECT_DOUBLE_EQ(forces[0].pieces[0].pieceMoment, 360);
    // The planes at 0 and -10 are 10 apart, so the 180 gathered at the first adds 180 × 10 = 1800
    // to the moment about the second.
    EXPECT_DOUBLE_EQ(forces[0].leverToNext, 10);
    EXPECT_DOUBLE_EQ(forces[0].transferMoment, 1800);
    ASSERT_EQ(forces[1].pieceCount(), 1);
    EXPECT_EQ(forces[1].pieces[0].pieceNumber, 2);
    EXPECT_EQ(forces[1].pieces[0].pieceKind, 4);
    EXPECT_DOUBLE_EQ(forces[1].pieces[0].pieceLever, 5);
    EXPECT_DOUBLE_EQ(forces[1].totalForce, 780);
    EXPECT_DOUBLE_EQ(forces[1].totalMoment, 5160);

    // Direction 1 takes the negative check points: 1 m higher here.
    std::vector<CheckPointRecord> shifted = points;
    // Only the rotation levels move; the owners already stored in the segments stay as they are.
    // Each lever loses 1 m (2 becomes 1, 5 becomes 4), while the distance between the two levels
    // stays 10, so the transferred moment is unchanged.
    for (auto& p : shifted) p.negativePressureLevel += 1;
    std::array<CheckPointForceTable, kResultCheckPoints> f1{};
    buildCheckPointForces(1, front, f1, back, shifted);
    EXPECT_DOUBLE_EQ(f1[0].pieces[0].pieceLever, 1);
    EXPECT_DOUBLE_EQ(f1[1].totalMoment, 600 * 4 + 180 * 1 + 180 * 10);
}

TEST_F(ProfileTest, TwoCheckPointsOnOneLevelAndAProfileBelowTheLowestPlane) {
    PressureProfile front = profile({seg(2, 10, -2, 10, kSegmentUniform), seg(-2, 10, -4, 0)});
    PressureProfile back;
    const std::vector<CheckPointRecord> points = {plane(-2), plane(-2)};
    splitPressureAtCheckPoints(front, points);
    EXPECT_EQ(front.segmentCount(), 2);
    assignSegmentsToCheckPoints(front, back, points);
    // With two planes on the same level, the segment that ends there belongs to the first of them.
    EXPECT_EQ(front.segments[0].ownerCheckPoint, 0);
    EXPECT_EQ(front.segments[1].ownerCheckPoint, -1);   // below the lowest plane
    std::array<CheckPointForceTable, kResultCheckPoints> forces{};
    buildCheckPointForces(0, front, forces, back, points);
    EXPECT_EQ(forces[1].pieceCount(), 0);
    // The second point owns nothing but still takes over what the first accumulated: 10 × 4 = 40
    // at lever 2. The distance between the two is zero, so no transfer moment is added to the 80.
    EXPECT_DOUBLE_EQ(forces[1].totalForce, 40);
    EXPECT_DOUBLE_EQ(forces[1].totalMoment, 80);

    // This profile starts below both planes, so no check point owns it and the totals stay at
    // zero.
    PressureProfile deep = profile({seg(-5, 10, -8, 10)});
    std::array<CheckPointForceTable, kResultCheckPoints> none{};
    assignSegmentsToCheckPoints(deep, back, points);
    buildCheckPointForces(0, deep, none, back, points);
    EXPECT_EQ(none[0].pieceCount() + none[1].pieceCount(), 0);
    EXPECT_EQ(none[1].totalForce, 0);
}

TEST_F(ProfileTest, BackFaceFollowsTheFrontInNumbering) {
    // The front trapezoid splits into two triangles, 10 × 2 / 2 = 10 and 20 × 2 / 2 = 20, which
    // take numbers 1 and 2 before the back face is reached.
    PressureProfile front = profile({seg(0, 10, -2, 20)});
    PressureProfile back = profile({seg(0, -5, -2, -5, kSegmentUniform)});
    const std::vector<CheckPointRecord> points = {plane(-2)};
    assignSegmentsToCheckPoints(front, back, points);
    std::array<CheckPointForceTable, kResultCheckPoints> forces{};
    buildCheckPointForces(0, front, forces, back, points);
    ASSERT_EQ(forces[0].pieceCount(), 3);
    EXPECT_EQ(forces[0].pieces[2].pieceNumber, 3);
    EXPECT_DOUBLE_EQ(forces[0].pieces[2].pieceForce, -10);   // signed as stored
    EXPECT_DOUBLE_EQ(forces[0].totalForce, 10 + 20 - 10);
}

TEST_F(ProfileTest, ReductionBetweenTwoLevelsOfOneSegment) {
    PressureProfile p = profile({seg(10, 0, 0, 100)});
    // The braces hold the switch, the factor, and the upper and lower level of the reduced range.
    // Both levels fall inside the segment, which is therefore cut into three.
    applyPressureReduction(p, {1, 0.8, 7.5, 2.5});
    ASSERT_EQ(p.segmentCount(), 3);
    EXPECT_DOUBLE_EQ(p.segments[0].bottomPressure, 25);        // above: not reduced
    EXPECT_DOUBLE_EQ(p.segments[1].topPressure, 20);           // 25 × 0.8
    EXPECT_DOUBLE_EQ(p.segments[1].bottomPressure, 60);        // 75 × 0.8
    // The pressure before reduction is kept beside the reduced one; index 1 is the bottom of the
    // segment.
    EXPECT_DOUBLE_EQ(p.segments[1].unreducedPressure[1], 75);
    EXPECT_DOUBLE_EQ(p.segments[2].topPressure, 75);           // below: not reduced

    PressureProfile off = profile({seg(10, 0, 0, 100)});
    applyPressureReduction(off, {0, 0.8, 7.5, 2.5});
    ASSERT_EQ(off.segmentCount(), 1);
    // With the switch at 0 nothing is cut, yet the unreduced pressure is still filled in.
    EXPECT_DOUBLE_EQ(off.segments[0].unreducedPressure[1], 100);
}

TEST_F(ProfileTest, CapacitiesStopTheRunInsteadOfGrowing) {
    test::ScratchFolder folder;
    test::EngineContextScope scope(folder.path());
    condition.RoundingRuleSwitch = 1;
    PressureProfile p;
    // Slices 1 m high, stacked down from 20, fill the profile exactly to its capacity.
    for (int i = 0; i < kMaxProfileSegments; ++i) appendSegment(p, 20.0 - i, 10, 19.0 - i, 10);
    // Level 19.5 lies inside the first slice, so inserting it would need one segment more than
    // fits.
    EXPECT_THROW(insertProfileLevel(p, 19.5, false), EngineExit);
    EXPECT_THROW(appendSegment(p, 0, 0, -1, 0), EngineExit);
    // Both refusals leave the number of segments as it was.
    EXPECT_EQ(p.segmentCount(), kMaxProfileSegments);

    // 21 rectangles owned by one check point.
    PressureProfile front;
    for (int i = 0; i < 20; ++i) appendSegment(front, 20.0 - i, 10, 19.0 - i, 10, kSegmentUniform);
    PressureProfile back = profile({seg(20, 10, 19, 10, kSegmentUniform)});
    const std::vector<CheckPointRecord> points = {plane(-5)};
    // All the slices lie above the plane at -5, so front and back pieces go into the same table.
    assignSegmentsToCheckPoints(front, back, points);
    std::array<CheckPointForceTable, kResultCheckPoints> forces{};
    EXPECT_THROW(buildCheckPointForces(0, front, forces, back, points), EngineExit);
    // The table is filled to its limit before the run stops, and the piece that does not fit is
    // not stored.
    EXPECT_EQ(forces[0].pieceCount(), kMaxForcePieces);
    ASSERT_FALSE(scope.notifier.shown.empty());
    EXPECT_EQ(scope.notifier.shown.back().caption, "波圧・揚圧力の算定");
}

}  // namespace
}  // namespace engine
