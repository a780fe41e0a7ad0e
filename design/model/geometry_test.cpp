/*
 * Checks the plane geometry functions on small figures whose answers can be worked out by hand.
 * Statuses are compared exactly and most computed values within a tolerance, while outputs are
 * preset to recognisable numbers to show whether a call wrote them. The angle tests pass a
 * recording notifier, which lets them check that ordinary vectors raise no warning and that a
 * short one raises exactly one.
 */
#include "design/model/geometry.h"

#include "platform/notifier.h"

#include <gtest/gtest.h>

using namespace design;

namespace {

TEST(DesignGeometry, SegmentIntersection) {
    // s holds x1, y1 to x4, y4 in argument order; status is the sum of 1 for outside segment 1 and
    // 2 for outside segment 2.
    struct Case { double s[8]; int16_t status; double x, y; };
    const Case cases[] = {
        {{0, 0, 2, 2, 0, 2, 2, 0}, 0, 1, 1},        // perpendicular, crossing in the middles
        {{0, 0, 1, 0, 2, -1, 2, 1}, 1, 2, 0},       // beyond the end of segment 1 only
        {{0, 0, 1, 0, 2, 1, 2, 2}, 3, 2, 0},        // beyond both
        {{0, 0, 2, 0, 1, 1, 1, 2}, 2, 1, 0},        // beyond segment 2 only
        {{0, 0, 1, 1, 1, 1, 2, 0}, 0, 1, 1},        // meeting at an end point
    };
    for (const auto& c : cases) {
        // No row expects -7, so an output left unwritten would fail the checks below.
        double x = -7, y = -7;
        EXPECT_EQ(segmentIntersection(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7], x, y),
                  c.status);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
    // Parallel and collinear: -1, outputs untouched.
    double x = 42, y = 43;
    EXPECT_EQ(segmentIntersection(0, 0, 1, 0, 0, 1, 1, 1, x, y), -1);
    // Both segments lie on the x axis without touching. Collinear lines have a zero cross product
    // too and count as parallel.
    EXPECT_EQ(segmentIntersection(0, 0, 1, 0, 2, 0, 3, 0, x, y), -1);
    EXPECT_EQ(x, 42);
    EXPECT_EQ(y, 43);
}

TEST(DesignGeometry, ProjectionAndOffsets) {
    double x = 5, y = 5;
    // The foot (2,0) lies beyond P2 at parameter 2, so the status is 1, yet the point is still
    // delivered.
    EXPECT_EQ(projectPointOnLine(0, 0, 1, 0, 2, 1, x, y), 1);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_EQ(projectPointOnLine(0, 0, 2, 0, 1, 1, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 1);
    // Reset, so that the next check can tell an untouched output from the earlier result.
    x = 5, y = 5;
    EXPECT_EQ(projectPointOnLine(1, 1, 1, 1, 0, 0, x, y), -1);
    EXPECT_EQ(x, 5);

    EXPECT_EQ(pointAlongSegment(0, 0, 3, 4, 5, x, y), 0);
    EXPECT_NEAR(x, 6, 1e-12);
    EXPECT_NEAR(y, 8, 1e-12);
    // A distance of minus the full length leads from P2 back to P1.
    EXPECT_EQ(pointAlongSegment(0, 0, 3, 4, -5, x, y), 0);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    x = 5, y = 5;
    EXPECT_EQ(pointAlongSegment(2, 2, 2, 2, 1, x, y), -1);
    EXPECT_EQ(x, 5);

    EXPECT_EQ(perpendicularOffsetPoint(0, 0, 1, 0, 2, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 2);
    // A negative distance puts the point on the right of P1->P2, here below the x axis.
    EXPECT_EQ(perpendicularOffsetPoint(0, 0, 1, 0, -2, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, -2);
    x = 5;
    EXPECT_EQ(perpendicularOffsetPoint(0, 0, 0, 0, 1, x, y), -1);
    EXPECT_EQ(x, 5);
}

TEST(DesignGeometry, FunAtn2) {
    platform::RecordingNotifier n;
    // The first row has one part just over the 0.001 limit, enough to be measured without a
    // warning. The rest take both the steep and the flat branch, with and without the half-turn
    // correction.
    const struct { double dx, dy, angle; } cases[] = {
        {0.002, 0, 0}, {-1, 0, kPi}, {0, -1, -kHalfPi}, {-1, -1, -3 * 3.14159265358979323846 / 4},
        {1, 1, 3.14159265358979323846 / 4}, {0, 1, kHalfPi}, {-1, 1, 3 * 3.14159265358979323846 / 4},
    };
    for (const auto& c : cases) EXPECT_NEAR(funAtn2(c.dx, c.dy, n), c.angle, 1e-13) << c.dx << "," << c.dy;
    EXPECT_TRUE(n.shown.empty());
    // The constants as written: pi = 3.14159265358979 and pi/2 = 1.570796326794895, not the
    // double nearest to pi (which differs in the last digits).
    EXPECT_EQ(funAtn2(-1, 0, n), 3.14159265358979);
    EXPECT_EQ(funAtn2(0, 1, n), 1.570796326794895);
    EXPECT_EQ(funAtn2(0, -1, n), 1.570796326794895 - 3.14159265358979);
    EXPECT_NE(3.14159265358979, 3.14159265358979323846);

    // Both parts are under 0.001 in size, so the call returns -100 and records one box.
    EXPECT_EQ(funAtn2(0.0005, -0.0009, n), -100);
    ASSERT_EQ(n.shown.size(), 1u);
    EXPECT_EQ(n.shown[0].caption, "Morvane6");
    EXPECT_EQ(n.shown[0].text, "in Function funAtn2 データが不正か座標が近すぎます");
    EXPECT_EQ(n.shown[0].icon, platform::Icon::Warning);
    EXPECT_EQ(n.shown[0].buttons, platform::Buttons::Ok);
}

TEST(DesignGeometry, AngleBetweenDirections) {
    platform::RecordingNotifier n;
    EXPECT_NEAR(angleBetweenDirections(0, 0, 1, 0, 0, 1, n), kHalfPi, 1e-13);
    // From straight up (pi/2) to the right (0) the difference is -pi/2, which becomes 3pi/2 after
    // a full turn is added.
    EXPECT_NEAR(angleBetweenDirections(0, 0, 0, 1, 1, 0, n), 3 * kHalfPi, 1e-13);
    EXPECT_EQ(angleBetweenDirections(0, 0, 1, 1, 2, 2, n), 0);
    // A corner away from the origin: the directions are left (pi) and down (-pi/2, raised to
    // 3pi/2), a quarter turn apart.
    EXPECT_NEAR(angleBetweenDirections(1, 1, 0, 1, 1, 0, n), kHalfPi, 1e-13);
    EXPECT_TRUE(n.shown.empty());
    // A direction too short: one warning, and a result outside [0, 2 pi).
    double r = angleBetweenDirections(0, 0, 0.0001, 0, 0, 1, n);
    EXPECT_EQ(n.shown.size(), 1u);
    // The short first direction gives -100 + 2 pi, about -93.7, and subtracting that from pi/2
    // leaves about 95.3.
    EXPECT_TRUE(r < 0 || r >= kTwoPi) << r;
}

}  // namespace
