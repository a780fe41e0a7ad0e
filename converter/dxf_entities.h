// DXF entity writers: lines, 2D polylines, solid hatches, ellipses, circles and arcs, point
// marks and arrow lines; each with the count of handles it takes.
#pragma once
#include <vector>

#include "converter/dxf_document.h"

namespace converter {

// Degrees per radian as the drawing writers use it.
constexpr double kRadiansPerDegree = 0.017453292519943295;

// The entity head: [0 type / 5 E / 100 AcDbEntity / 8 layer] and the 6, 62 and 370 groups
// of the style that are not negative. E rises by one.
void writeEntityHead(DxfConversionState& st, const EntityStyle& style, const char* type);

void writeLine(DxfConversionState& st, const EntityStyle& style, double x1, double y1, double x2,
               double y2);
void writePolylineVertex(DxfConversionState& st, const EntityStyle& style, double x, double y,
                         int vertexFlag, int closedFlag);
void writeSolidHatch(DxfConversionState& st, const EntityStyle& style, const std::vector<double>& xs,
                     const std::vector<double>& ys, int count);
void writeEllipse(DxfConversionState& st, const EntityStyle& style, double cx, double cy, double a,
                  double b, double rotation, double startAngle, double endAngle, int fill);
void writeCircleOrArc(DxfConversionState& st, const EntityStyle& style, double sx, double sy,
                      double cx, double cy, double ex, double ey, int direction, int fill);
void writePointMark(DxfConversionState& st, const EntityStyle& style, double x, double y,
                    double size, int code);
void writeArrowLine(DxfConversionState& st, const EntityStyle& style, double x1, double y1,
                    double x2, double y2, double headLength, double headWidth, int arrowStyle);

// Handle counts of the plot's drawing records.
int countPolylineVertexHandles(int vertexFlag, int closedFlag, int fillFlag);
int countEllipseHandles(double startAngle, double endAngle, int fill);
int countCircleOrArcHandles(double sx, double sy, double ex, double ey, int fill);
int countPointMarkHandles(int code);
int countArrowLineHandles(int arrowStyle);

// True for an ellipse that runs the full turn.
bool isFullEllipse(double startAngle, double endAngle);

}  // namespace converter
