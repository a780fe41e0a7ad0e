/*
 * Computes crossings, feet of perpendiculars, offset points and direction angles from plain
 * coordinates. The point functions share one pattern: reject a degenerate input with -1 before
 * writing any output, find a parameter that is 0 at the first point and 1 at the second, then
 * interpolate. The angle functions build on funAtn2, which reports a vector too short to measure
 * through the caller's notifier.
 */
#include "design/model/geometry.h"

#include "design/model/app_title.h"
#include "platform/notifier.h"

#include <cmath>
#include <string>

namespace design {

double crossOfSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
    return (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
}

double dotOfSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4) {
    return (x2 - x1) * (x4 - x3) + (y2 - y1) * (y4 - y3);
}

int16_t segmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4, double& x, double& y) {
    double d = crossOfSegments(x1, y1, x2, y2, x3, y3, x4, y4);
    // d is the product of both lengths and the sine of the angle between them, so a segment of no
    // length also ends here.
    if (std::fabs(d) < 1e-10) return -1;
    // t along segment 1, u along segment 2.
    double t = crossOfSegments(x1, y1, x3, y3, x3, y3, x4, y4) / d;
    // This divisor is d with its sign reversed, so the test on d covers both divisions.
    double u = crossOfSegments(x3, y3, x1, y1, x1, y1, x2, y2) / crossOfSegments(x3, y3, x4, y4, x1, y1, x2, y2);
    // The point from the segment whose parameter is smaller: the better-conditioned one.
    if (std::fabs(u) < std::fabs(t)) {
        x = (1 - u) * x3 + u * x4;
        y = (1 - u) * y3 + u * y4;
    } else {
        x = (1 - t) * x1 + t * x2;
        y = (1 - t) * y1 + t * y2;
    }
    int16_t status = 0;
    // The two bits add up: a crossing outside both segments gives 3.
    if (t < 0 || t > 1) status += 1;
    if (u < 0 || u > 1) status += 2;
    return status;
}

int16_t projectPointOnLine(double x1, double y1, double x2, double y2, double px, double py,
                           double& x, double& y) {
    double c = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
    // c is the squared length, so the limit corresponds to a length of 1e-5.
    if (std::fabs(c) < 1e-10) return -1;
    double t = dotOfSegments(x1, y1, x2, y2, x1, y1, px, py) / c;
    x = (1 - t) * x1 + t * x2;
    y = (1 - t) * y1 + t * y2;
    return (t > 1 || t < 0) ? 1 : 0;
}

int16_t pointAlongSegment(double x1, double y1, double x2, double y2, double d, double& x, double& y) {
    double len = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    if (len < 1e-10) return -1;
    // From (0,0) to (3,4) with d = 5, t is 2 and the point is (6,8). With d = -5, t is 0, which is
    // P1.
    double t = (len + d) / len;
    x = (1 - t) * x1 + t * x2;
    y = (1 - t) * y1 + t * y2;
    return 0;
}

int16_t perpendicularOffsetPoint(double x1, double y1, double x2, double y2, double d, double& x,
                                 double& y) {
    double len = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    if (len < 1e-10) return -1;
    double s = d / len;
    // (-(y2 - y1), x2 - x1) is the direction turned a quarter turn counter-clockwise, and s scales
    // it to length d.
    x = x2 + s * -(y2 - y1);
    y = y2 + s * (x2 - x1);
    return 0;
}

double funAtn2(double dx, double dy, platform::Notifier& notifier) {
    // Past this test at least one part exceeds 0.001, and the larger part is the divisor below, so
    // neither division meets a zero.
    if (std::fabs(dx) <= 0.001 && std::fabs(dy) <= 0.001) {
        notifier.show(std::string(kAppTitle), "in Function funAtn2 データが不正か座標が近すぎます",
                      platform::Buttons::Ok, platform::Icon::Warning);
        return -100;
    }
    double r;
    if (std::fabs(dy) > std::fabs(dx)) {
        r = kHalfPi - std::atan(dx / dy);
        if (dy >= 0) return r;
    } else {
        r = std::atan(dy / dx);
        if (dx >= 0) return r;
    }
    // Here the vector points opposite to the angle found, so half a turn is added or taken off to
    // stay in range: (-1,-1) gives pi/4, then -3pi/4.
    return r > 0 ? r - kPi : r + kPi;
}

double angleBetweenDirections(double x0, double y0, double x1, double y1, double x2, double y2,
                              platform::Notifier& notifier) {
    double a = funAtn2(x1 - x0, y1 - y0, notifier);
    double b = funAtn2(x2 - x0, y2 - y0, notifier);
    // Brings a negative angle into [0, 2 pi). The -100 of a short vector stays far below zero even
    // after this.
    if (a < 0) a += kTwoPi;
    if (b < 0) b += kTwoPi;
    double r = b - a;
    if (r < 0) r += kTwoPi;
    return r;
}

}  // namespace design
