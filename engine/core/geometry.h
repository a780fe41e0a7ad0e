// Plane geometry of the engine on the wall's cross-section (x horizontal, y the elevation,
// metres) and two solids. Points are passed as separate values; results come back through
// output arguments. Where an operation fails (-1) its outputs are not written.
#pragma once

namespace engine {

inline constexpr double kTwoPiEngine = 6.283185307179586;

// (x2 - x1)(x4 - x3) + (y2 - y1)(y4 - y3) and (x2 - x1)(y4 - y3) - (y2 - y1)(x4 - x3).
double dotProduct(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
double crossProduct(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

// Crossing of the lines A-B and C-D: -1 parallel; else 0 on both segments, 1 beyond A-B
// only, 2 beyond C-D only, 3 beyond both (end points count as on the segment).
int intersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double& x, double& y);

// Foot of the perpendicular from P on the line A-B: -1 when A and B coincide, 0 on the
// segment, 1 beyond it.
int footOfPerpendicular(double x1, double y1, double x2, double y2, double x, double y, double& fx,
                        double& fy);

// The point on the line A-B at `distance` beyond B (negative: back toward A).
int extendSegment(double x1, double y1, double x2, double y2, double distance, double& x, double& y);

// The point at `distance` from B at right angles to A-B, on the left of A->B when positive.
int perpendicularPoint(double x1, double y1, double x2, double y2, double distance, double& x,
                       double& y);

// Signed distance of P from the line A-B, positive on the left of A->B; |A-P| when A = B.
double distanceToLine(double x1, double y1, double x2, double y2, double x, double y);

// Counter-clockwise angle in [0, 2 pi) from ray A->B to ray A->C; 0 when B or C is at A.
double sweepAngle(double x0, double y0, double x1, double y1, double x2, double y2);

// 1 when P lies on the segment A-B (within 0.0001 of the length test), else 0.
int isPointOnSegment(double x1, double y1, double x2, double y2, double x, double y);

// Keeps the part of the polygon (n vertices) below (side 0) or above (side 1) the cutting
// line A-B (x1 < x2), which continues as horizontal half-lines at y1 left of A and at y2
// right of B. The output holds at most 2n points; points beyond `outCapacity` are dropped
// (a caller gives room for 2n). Returns 0.
int clipPolygonByLine(int n, const double* xs, const double* ys, double x1, double y1, double x2,
                      double y2, int& outCount, double* outX, double* outY, int side, int outCapacity);

// Volume and centroid of the tetrahedron P1..P4.
void tetrahedronVolumeCentroid(double x1, double y1, double z1, double x2, double y2, double z2,
                               double x3, double y3, double z3, double x4, double y4, double z4,
                               double& volume, double& cx, double& cy, double& cz);

// Volume and centroid of the prism with triangle P1 P2 P3 at one end and P4 P5 P6 at the
// other, as the tetrahedra (P1,P2,P3,P4), (P2,P3,P4,P5), (P3,P4,P5,P6).
void prismVolumeCentroid(const double p[6][3], double& volume, double& cx, double& cy, double& cz);

// Area and centroid of the quadrilateral P1 P2 P3 P4, as the triangles (P1,P2,P3), (P1,P3,P4).
void quadAreaCentroid(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double& area, double& cx, double& cy);

}  // namespace engine
