// Plane geometry on the cross-section (x across the section, y the level, metres, y up).
// Points are passed as separate x and y values; results come back in output variables
// with a status. On a status of -1 the outputs are left as they were.
#pragma once
#include <cstdint>

namespace platform { class Notifier; }

namespace design {

// The constants of the design program, used as written.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kHalfPi = 1.570796326794895;
inline constexpr double kTwoPi = 6.28318530717958;

// (x2 - x1)(y4 - y3) - (y2 - y1)(x4 - x3): cross product of P1->P2 and P3->P4.
double crossOfSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4);
// (x2 - x1)(x4 - x3) + (y2 - y1)(y4 - y3).
double dotOfSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4);

// The crossing of the lines of two segments. -1 parallel; else 0, plus 1 when the crossing
// lies outside segment 1, plus 2 when it lies outside segment 2 (end points count as inside).
int16_t segmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4, double& x, double& y);

// The foot of the perpendicular from (px, py) on the line P1-P2: -1 degenerate line,
// 1 foot outside the segment, 0 inside.
int16_t projectPointOnLine(double x1, double y1, double x2, double y2, double px, double py,
                           double& x, double& y);

// The point on the line of the segment at the signed distance d beyond P2 (away from P1).
int16_t pointAlongSegment(double x1, double y1, double x2, double y2, double d, double& x, double& y);

// P2 moved by the signed distance d at right angles to P1->P2, to its left for d > 0.
int16_t perpendicularOffsetPoint(double x1, double y1, double x2, double y2, double d, double& x,
                                 double& y);

// The direction angle of (dx, dy) in (-pi, pi]. A vector with both parts within 0.001 gives
// a warning box and -100.
double funAtn2(double dx, double dy, platform::Notifier& notifier);

// The counter-clockwise angle in [0, 2 pi) that turns the direction p0->p1 onto p0->p2.
// A direction too short to measure gives funAtn2's warning and a result outside that range.
double angleBetweenDirections(double x0, double y0, double x1, double y1, double x2, double y2,
                              platform::Notifier& notifier);

}  // namespace design
