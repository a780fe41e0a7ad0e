/*
 * Works out crossings, feet, offsets, distances and angles in the plane, cuts polygons, and finds
 * the volume or area and centroid of simple shapes. The two vector products carry the line work:
 * crossings and signed distances come from the cross product, projections from the dot product.
 * The polygon cut builds on both of the former, testing vertices by signed distance and edges by
 * crossing. No state is kept between calls, so the functions can be called in any order.
 */
#include "engine/core/geometry.h"

#include <cmath>

namespace engine {

double dotProduct(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    return (x2 - x1) * (x4 - x3) + (y2 - y1) * (y4 - y3);
}

// Positive when the second vector points counter-clockwise of the first, zero when they are
// parallel; distanceToLine takes its sign from here.
double crossProduct(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    return (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
}

int intersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double& x, double& y) {
    double d = crossProduct(x1, y1, x2, y2, x3, y3, x4, y4);
    // The limit applies to the product of both lengths and the sine of the angle, so very short
    // segments also count as parallel.
    if (std::fabs(d) < 1e-10) return -1;
    double t = crossProduct(x1, y1, x3, y3, x3, y3, x4, y4) / d;
    double u = crossProduct(x3, y3, x1, y1, x1, y1, x2, y2) / crossProduct(x3, y3, x4, y4, x1, y1, x2, y2);
    // The point is measured along the line with the smaller parameter, which keeps rounding from
    // being magnified by a far crossing. For A (0,0), B (4,0), C (6,-1), D (6,3): t = 1.5, u =
    // 0.25, so it is taken from C as (6,0), and the result is 1.
    if (std::fabs(u) >= std::fabs(t)) {
        x = x1 + t * (x2 - x1);
        y = y1 + t * (y2 - y1);
    } else {
        x = x3 + u * (x4 - x3);
        y = y3 + u * (y4 - y3);
    }
    int result = 0;
    if (t < 0 || t > 1) result += 1;
    if (u < 0 || u > 1) result += 2;
    return result;
}

int footOfPerpendicular(double x1, double y1, double x2, double y2, double x, double y, double& fx,
                        double& fy) {
    double s = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
    // s is a squared length, so ends closer than 0.00001 count as coinciding.
    if (s < 1e-10) return -1;
    double t = dotProduct(x1, y1, x2, y2, x1, y1, x, y) / s;
    fx = x1 * (1 - t) + x2 * t;
    fy = y1 * (1 - t) + y2 * t;
    return (t >= 0 && t <= 1) ? 0 : 1;
}

int extendSegment(double x1, double y1, double x2, double y2, double distance, double& x, double& y) {
    double len = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    if (len < 1e-10) return -1;
    double f = (len + distance) / len;
    x = x1 + (x2 - x1) * f;
    y = y1 + (y2 - y1) * f;
    return 0;
}

int perpendicularPoint(double x1, double y1, double x2, double y2, double distance, double& x,
                       double& y) {
    double len = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    if (len < 1e-10) return -1;
    // (y1 - y2, x2 - x1) is A->B turned a quarter turn counter-clockwise. From (0,0) to (4,0) with
    // distance 1 the point is (4,1).
    x = x2 + (distance / len) * (y1 - y2);
    y = y2 + (distance / len) * (x2 - x1);
    return 0;
}

double distanceToLine(double x1, double y1, double x2, double y2, double x, double y) {
    double len = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    if (len < 1e-10) return std::sqrt((x1 - x) * (x1 - x) + (y1 - y) * (y1 - y));
    return crossProduct(x1, y1, x2, y2, x1, y1, x, y) / len;
}

double sweepAngle(double x0, double y0, double x1, double y1, double x2, double y2) {
    if (std::hypot(x1 - x0, y1 - y0) < 1e-10 || std::hypot(x2 - x0, y2 - y0) < 1e-10) return 0;
    double a = std::atan2(y1 - y0, x1 - x0);
    double c = std::atan2(y2 - y0, x2 - x0);
    // atan2 gives negative angles below the x axis; both are raised to start from 0 so that one
    // more turn suffices for the difference: 350 to 10 degrees gives -340, then 20.
    if (a < 0) a += kTwoPiEngine;
    if (c < 0) c += kTwoPiEngine;
    double r = c - a;
    if (r < 0) r += kTwoPiEngine;
    return r;
}

int isPointOnSegment(double x1, double y1, double x2, double y2, double x, double y) {
    double ab = std::hypot(x1 - x2, y1 - y2);
    double ap = std::hypot(x1 - x, y1 - y);
    double pb = std::hypot(x - x2, y - y2);
    // The detour through P grows slowly sideways: on a segment 10 long, a point 0.02 off the
    // middle adds only about 0.00008 and still counts.
    return std::fabs(ab - (ap + pb)) < 0.0001 ? 1 : 0;
}

namespace {
bool near(double ax, double ay, double bx, double by, double tol) {
    return std::fabs(ax - bx) < tol && std::fabs(ay - by) < tol;
}
}  // namespace

// Walks the edges in order, writing a kept vertex before the crossing on the edge leaving it, so
// the output follows the polygon's order. The output arrays must not overlap the input, which is
// still read after writing starts; the last edge returns to vertex 0.
int clipPolygonByLine(int n, const double* xs, const double* ys, double x1, double y1, double x2,
                      double y2, int& outCount, double* outX, double* outY, int side, int outCapacity) {
    outCount = 0;
    auto append = [&](double x, double y) {
        if (outCount < outCapacity) {
            outX[outCount] = x;
            outY[outCount] = y;
            ++outCount;
        }
    };
    auto keptAgainstLevel = [&](double py, double level) {
        return std::fabs(py - level) < 0.0001 || (side == 0 && py < level) || (side == 1 && py > level);
    };
    for (int i = 0; i < n; ++i) {
        double px = xs[i], py = ys[i];
        double qx = xs[(i + 1) % n], qy = ys[(i + 1) % n];
        bool kept;
        if (px < x1 + 0.0001) {
            kept = keptAgainstLevel(py, y1);
        } else if (px > x2 - 0.0001) {
            kept = keptAgainstLevel(py, y2);
        } else {
            double d = distanceToLine(x1, y1, x2, y2, px, py);
            kept = side == 0 ? d < 1e-9 : d > -1e-9;
        }
        if (kept) append(px, py);

        double cx = 0, cy = 0;
        int r = intersectSegments(x1, y1, x2, y2, px, py, qx, qy, cx, cy);
        // A crossing at an end of the edge is left out, so that a kept vertex on the line is not
        // written twice.
        bool atVertex = near(cx, cy, px, py, 0.0001) || near(cx, cy, qx, qy, 0.0001);
        if (r == 0 && !atVertex) {
            // Code 1 means the crossing is on the edge but past A or B; within 0.001 of that end
            // it is still taken.
            append(cx, cy);
        } else if (r == 1 && !atVertex &&
                   (near(cx, cy, x1, y1, 0.001) || near(cx, cy, x2, y2, 0.001))) {
            append(cx, cy);
        }
    }
    return 0;
}

void tetrahedronVolumeCentroid(double x1, double y1, double z1, double x2, double y2, double z2,
                               double x3, double y3, double z3, double x4, double y4, double z4,
                               double& volume, double& cx, double& cy, double& cz) {
    double ax = x2 - x1, ay = y2 - y1, az = z2 - z1;
    double bx = x3 - x1, by = y3 - y1, bz = z3 - z1;
    double qx = x4 - x1, qy = y4 - y1, qz = z4 - z1;
    double det = ax * (by * qz - bz * qy) - ay * (bx * qz - bz * qx) + az * (bx * qy - by * qx);
    // The absolute value makes the volume independent of the order of the corners.
    volume = std::fabs(det) / 6.0;
    cx = (x1 + x2 + x3 + x4) / 4.0;
    cy = (y1 + y2 + y3 + y4) / 4.0;
    cz = (z1 + z2 + z3 + z4) / 4.0;
}

// Weights each tetrahedron's centroid by its volume. Corners must correspond in order, P1 to P4,
// P2 to P5, P3 to P6, for the three parts to fill the prism, and the total volume must not be zero
// because the sums are divided by it.
void prismVolumeCentroid(const double p[6][3], double& volume, double& cx, double& cy, double& cz) {
    static const int parts[3][4] = {{0, 1, 2, 3}, {1, 2, 3, 4}, {2, 3, 4, 5}};
    double v = 0, sx = 0, sy = 0, sz = 0;
    for (const auto& t : parts) {
        double tv, tx, ty, tz;
        tetrahedronVolumeCentroid(p[t[0]][0], p[t[0]][1], p[t[0]][2], p[t[1]][0], p[t[1]][1], p[t[1]][2],
                                  p[t[2]][0], p[t[2]][1], p[t[2]][2], p[t[3]][0], p[t[3]][1], p[t[3]][2],
                                  tv, tx, ty, tz);
        v += tv;
        sx += tv * tx;
        sy += tv * ty;
        sz += tv * tz;
    }
    volume = v;
    cx = sx / v;
    cy = sy / v;
    cz = sz / v;
}

// The diagonal P1-P3 must lie inside the quadrilateral, since both triangle areas count as
// positive. P4 equal to P3 gives a plain triangle; the total area must not be zero.
void quadAreaCentroid(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double& area, double& cx, double& cy) {
    auto triArea = [](double ax, double ay, double bx, double by, double qx, double qy) {
        return std::fabs(0.5 * (ax * (by - qy) + bx * (qy - ay) + qx * (ay - by)));
    };
    double a1 = triArea(x1, y1, x2, y2, x3, y3);
    double a2 = triArea(x1, y1, x3, y3, x4, y4);
    area = a1 + a2;
    cx = (a1 * (x1 + x2 + x3) / 3.0 + a2 * (x1 + x3 + x4) / 3.0) / area;
    cy = (a1 * (y1 + y2 + y3) / 3.0 + a2 * (y1 + y3 + y4) / 3.0) / area;
}

}  // namespace engine
