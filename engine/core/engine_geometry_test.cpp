/*
 * Checks plane and solid geometry functions against values worked out by hand. Points go in as
 * bare coordinates, and computed points, areas and volumes come back through output arguments. The
 * functions for crossings, feet, extensions and offsets also return a code: -1 means that the
 * input has no answer and the outputs keep what they held. The tests load marker values before
 * such calls to prove it. They share no data but a constant, so their order is free.
 */
#include "engine/core/geometry.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

const double kPiExact = 3.14159265358979323846;

// The code tells which segment the crossing misses: 0 neither, 1 the first, 2 the second, 3 both.
// The point is written in each of these cases, as for (0,0)-(1,0) against x = 2, which gives code
// 1 and (2,0).
TEST(EngineGeometry, IntersectSegments) {
    struct Case { double s[8]; int result; double x, y; };
    const Case cases[] = {
        {{0, 0, 2, 0, 1, -1, 1, 1}, 0, 1, 0},
        {{0, 0, 1, 0, 2, -1, 2, 1}, 1, 2, 0},
        {{0, 0, 2, 0, 1, 1, 1, 2}, 2, 1, 0},
        {{0, 0, 1, 0, 2, 1, 2, 2}, 3, 2, 0},
        {{0, 0, 1, 1, 1, 1, 2, 0}, 0, 1, 1},   // end points count as on the segments
    };
    for (const auto& c : cases) {
        double x = -9, y = -9;
        EXPECT_EQ(intersectSegments(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7], x, y), c.result);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
    // One pair of markers serves all three calls, since parallel, collinear and zero-length input
    // must each leave x and y alone.
    double x = 11, y = 12;
    EXPECT_EQ(intersectSegments(0, 0, 2, 0, 0, 1, 2, 1, x, y), -1);
    EXPECT_EQ(intersectSegments(0, 0, 1, 1, 2, 2, 3, 3, x, y), -1);   // collinear
    EXPECT_EQ(intersectSegments(0, 0, 0, 0, 1, 1, 2, 3, x, y), -1);   // degenerate segment
    EXPECT_EQ(x, 11);
    EXPECT_EQ(y, 12);
}

// All three functions return -1 for a segment of zero length, as it has no direction. A foot
// beyond the segment is still written, with code 1: (3,1) over (0,0)-(2,0) gives x = 3.
TEST(EngineGeometry, FootExtendAndPerpendicular) {
    double x = 0, y = 0;
    EXPECT_EQ(footOfPerpendicular(0, 0, 2, 0, 1, 1, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_EQ(footOfPerpendicular(0, 0, 2, 0, 3, 1, x, y), 1);
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_EQ(footOfPerpendicular(0, 0, 2, 0, 2, 5, x, y), 0);  // t = 1 is on the segment
    x = 7, y = 7;
    EXPECT_EQ(footOfPerpendicular(1, 1, 1, 1, 3, 1, x, y), -1);
    EXPECT_EQ(x, 7);

    EXPECT_EQ(extendSegment(0, 0, 1, 0, 0.5, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 1.5);
    EXPECT_DOUBLE_EQ(y, 0);
    // The extension is a signed distance from the second point. The segment is 5 long, so -5 leads
    // from (3,4) back to (0,0).
    EXPECT_EQ(extendSegment(0, 0, 3, 4, -5, x, y), 0);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    x = 7;
    EXPECT_EQ(extendSegment(1, 1, 1, 1, 2, x, y), -1);
    EXPECT_EQ(x, 7);

    // The offset starts at the second point, and a positive one goes to the left of the direction
    // of travel: along +x, 2 gives (1,2) and -2 gives (1,-2).
    EXPECT_EQ(perpendicularPoint(0, 0, 1, 0, 2, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 2);
    EXPECT_EQ(perpendicularPoint(0, 0, 1, 0, -2, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, -2);
    x = 7;
    EXPECT_EQ(perpendicularPoint(0, 0, 0, 0, 1, x, y), -1);
    EXPECT_EQ(x, 7);
}

TEST(EngineGeometry, DistancesAnglesAndOnSegment) {
    // The sign is positive to the left of the line's direction. When both line points coincide,
    // the plain distance to that point comes back: 5 for (3,4).
    EXPECT_DOUBLE_EQ(distanceToLine(0, 0, 1, 0, 0, 1), 1);
    EXPECT_DOUBLE_EQ(distanceToLine(0, 0, 1, 0, 0, -1), -1);
    EXPECT_DOUBLE_EQ(distanceToLine(0, 0, 0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(dotProduct(0, 0, 1, 2, 0, 0, 3, 4), 11);
    EXPECT_DOUBLE_EQ(crossProduct(0, 0, 1, 2, 0, 0, 3, 4), -2);

    EXPECT_NEAR(sweepAngle(0, 0, 1, 0, 0, 1), kPiExact / 2, 1e-12);
    // The angle runs counterclockwise from the first arm to the second, so swapping the arms of a
    // quarter turn gives three quarters, not a negative angle. An arm of zero length gives 0.
    EXPECT_NEAR(sweepAngle(0, 0, 0, 1, 1, 0), 3 * kPiExact / 2, 1e-12);
    EXPECT_EQ(sweepAngle(0, 0, 0, 0, 0, 1), 0);
    EXPECT_EQ(sweepAngle(0, 0, 1, 0, 1, 0), 0);
    EXPECT_NEAR(sweepAngle(0, 0, -1, 0, 1, -1e-9), kPiExact, 1e-6);

    // A point slightly off the segment still counts: 0.00005 is accepted and 0.02 is not.
    EXPECT_EQ(isPointOnSegment(0, 0, 2, 0, 1, 0.00005), 1);
    EXPECT_EQ(isPointOnSegment(0, 0, 2, 0, 1, 0.02), 0);
    EXPECT_EQ(isPointOnSegment(0, 0, 2, 0, 3, 0), 0);
    EXPECT_EQ(isPointOnSegment(0, 0, 2, 0, 2, 0), 1);
}

// The line is held as ax, ay, bx, by. For a line running in +x, side 0 keeps the part below it and
// side 1 the part above. The expected points stand in output order, which follows the input
// polygon from its first kept point or crossing: "square above" drops (0,0) and (2,0) and so
// begins at (2,1).
struct ClipCase {
    const char* name;
    std::vector<double> xs, ys;
    double line[4];
    int side;
    std::vector<double> ex, ey;
};

TEST(EngineGeometry, ClipPolygonByLine) {
    const ClipCase cases[] = {
        {"square below", {0, 2, 2, 0}, {0, 0, 2, 2}, {-1, 1, 3, 1}, 0, {0, 2, 2, 0}, {0, 0, 1, 1}},
        {"square above", {0, 2, 2, 0}, {0, 0, 2, 2}, {-1, 1, 3, 1}, 1, {2, 2, 0, 0}, {1, 2, 2, 1}},
        {"wholly above the line", {0, 2, 2, 0}, {3, 3, 4, 4}, {-1, 1, 3, 1}, 0, {}, {}},
        {"wholly below the line", {0, 2, 2, 0}, {0, 0, 1, 1}, {-1, 2, 3, 2}, 0, {0, 2, 2, 0}, {0, 0, 1, 1}},
        {"line ending on the sides", {0, 4, 4, 0}, {0, 0, 2, 2}, {0, 1, 4, 1}, 0, {0, 4, 4, 0}, {0, 0, 1, 1}},
        // A crossing just beyond the line's end A is kept when within 0.001 of A ...
        {"crossing near A", {0, 4, 4, 0}, {0, 0, 2, 2}, {0.0005, 1, 4, 1}, 0, {0, 4, 4, 0}, {0, 0, 1, 1}},
        // ... and not when farther.
        {"crossing off A", {0, 4, 4, 0}, {0, 0, 2, 2}, {0.01, 1, 4, 1}, 0, {0, 4, 4}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        int n = static_cast<int>(c.xs.size());
        // The function is told of 2n places, and the one extra place keeps its -1 unless the
        // function writes too far.
        std::vector<double> ox(2 * n + 1, -1), oy(2 * n + 1, -1);
        // Starting at -1 makes the empty results prove that the count is really set to 0.
        int count = -1;
        EXPECT_EQ(clipPolygonByLine(n, c.xs.data(), c.ys.data(), c.line[0], c.line[1], c.line[2],
                                    c.line[3], count, ox.data(), oy.data(), c.side, 2 * n),
                  0);
        // This must stop the test, because the loop below indexes the expected points by count.
        ASSERT_EQ(count, static_cast<int>(c.ex.size())) << c.name;
        for (int i = 0; i < count; ++i) {
            EXPECT_NEAR(ox[i], c.ex[i], 1e-12) << c.name << " point " << i;
            EXPECT_NEAR(oy[i], c.ey[i], 1e-12) << c.name << " point " << i;
        }
        EXPECT_EQ(ox[2 * n], -1) << "no write past the room given";
    }
}

// The full result has four points but the room is two, so the count stops at 2 and the third place
// keeps its marker.
TEST(EngineGeometry, ClipNeverWritesPastTheGivenRoom) {
    const double xs[] = {0, 2, 2, 0}, ys[] = {0, 0, 2, 2};
    double ox[3] = {-1, -1, -1}, oy[3] = {-1, -1, -1};
    int count = 0;
    clipPolygonByLine(4, xs, ys, -1, 1, 3, 1, count, ox, oy, 0, 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(ox[2], -1);
}

TEST(EngineGeometry, SolidsAndQuadrilaterals) {
    double v, cx, cy, cz;
    // The volume is a sixth of the unit cube, and the centroid is the mean of the four corners: (0
    // + 1 + 0 + 0) / 4 = 0.25.
    tetrahedronVolumeCentroid(0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, v, cx, cy, cz);
    EXPECT_NEAR(v, 1.0 / 6.0, 1e-15);
    EXPECT_DOUBLE_EQ(cx, 0.25);

    // The first three rows are one end face and the last three the other, in matching order. The
    // volume is 0.5 * 1.
    const double prism[6][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
    prismVolumeCentroid(prism, v, cx, cy, cz);
    EXPECT_NEAR(v, 0.5, 1e-15);
    EXPECT_NEAR(cx, 1.0 / 3.0, 1e-15);
    EXPECT_NEAR(cy, 1.0 / 3.0, 1e-15);
    EXPECT_NEAR(cz, 0.5, 1e-15);

    double a, qx, qy;
    quadAreaCentroid(0, 0, 2, 0, 2, 2, 0, 2, a, qx, qy);
    EXPECT_DOUBLE_EQ(a, 4);
    EXPECT_DOUBLE_EQ(qx, 1);
    EXPECT_DOUBLE_EQ(qy, 1);
    // A trapezoid (0,0) (4,0) (3,2) (1,2): area (4 + 2) / 2 * 2 = 6, centroid height
    // h / 3 * (a + 2b) / (a + b) = 2 / 3 * 8 / 6 = 8/9.
    quadAreaCentroid(0, 0, 4, 0, 3, 2, 1, 2, a, qx, qy);
    EXPECT_DOUBLE_EQ(a, 6);
    EXPECT_NEAR(qx, 2, 1e-12);
    EXPECT_NEAR(qy, 8.0 / 9.0, 1e-12);
}

}  // namespace
