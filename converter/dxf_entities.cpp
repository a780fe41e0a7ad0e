/*
 * Turns geometric figures into DXF groups, each figure becoming one or more entities that all
 * begin in writeEntityHead. That function stamps the entity with the running handle st.E and
 * advances it, so the order of calls fixes the handles. Point marks and arrow lines are composed
 * from the line, polyline and circle writers, and filled figures add a hatch entity after their
 * outline. The count functions at the end predict, without writing, how many handles a record
 * takes; they repeat the writers' branching and tolerances, so a change to one side needs the same
 * change on the other.
 */
#include "converter/dxf_entities.h"

#include <cmath>

namespace converter {

namespace {

// Opens a solid-filled hatch with a single boundary path. The caller must write that path's groups
// next and then call writeHatchTail; the three parts form one entity and take one handle.
void writeHatchHead(DxfConversionState& st, const EntityStyle& style) {
    writeEntityHead(st, style, "HATCH");
    st.groups("100 AcDbHatch|10 0.0|20 0.0|30 0.0|210 0.0|220 0.0|230 1.0|2 SOLID|70 1|71 1|91 1");
}

void writeHatchTail(DxfConversionState& st) { st.groups("97 0|75 0|76 1|98 1|10 0.0|20 0.0"); }

// Uses the same per-axis tolerance as the circle test in writeCircleOrArc. If the two differed, a
// filled figure could be counted as a circle but written as an arc, and the handle count would be
// off by one.
bool sameXY(double ax, double ay, double bx, double by) {
    return std::fabs(ax - bx) < 0.000001 && std::fabs(ay - by) < 0.000001;
}

}  // namespace

void writeEntityHead(DxfConversionState& st, const EntityStyle& style, const char* type) {
    st.group(0, type);
    st.groupHandle(5, st.E);
    st.group(100, "AcDbEntity");
    st.group(8, st.layerName(style.layer));
    if (style.lineType >= 0) st.group(6, st.lineTypeName(style.lineType));
    if (style.colour >= 0) st.groupInt(62, style.colour);
    if (style.weight >= 0) st.groupInt(370, style.weight);
    // Advances only after group 5 has used the value, so st.E always holds the next free handle.
    ++st.E;
}

void writeLine(DxfConversionState& st, const EntityStyle& style, double x1, double y1, double x2,
               double y2) {
    writeEntityHead(st, style, "LINE");
    st.groups("100 AcDbLine|10 %1|20 %2|30 0.0|11 %3|21 %4|31 0.0",
              {dxfReal(x1), dxfReal(y1), dxfReal(x2), dxfReal(y2)});
}

// Writes a polyline one vertex per call: flag 0 opens it and writes the first vertex, flag 2
// writes the last vertex and the closing SEQEND, and other values write a vertex in between. The
// calls must follow one another with no other entity written between them. closedFlag matters only
// on the opening call, since it goes into the POLYLINE entity.
void writePolylineVertex(DxfConversionState& st, const EntityStyle& style, double x, double y,
                         int vertexFlag, int closedFlag) {
    if (vertexFlag == 0) {
        writeEntityHead(st, style, "POLYLINE");
        st.groups("100 AcDb2dPolyline|10 0.0|20 0.0|30 0.0");
        if (closedFlag == 1) st.groupInt(70, 1);
    }
    writeEntityHead(st, style, "VERTEX");
    st.groups("100 AcDbVertex|100 AcDb2dVertex|10 %1|20 %2|30 0.0", {dxfReal(x), dxfReal(y)});
    if (vertexFlag == 2) writeEntityHead(st, style, "SEQEND");
}

void writeSolidHatch(DxfConversionState& st, const EntityStyle& style, const std::vector<double>& xs,
                     const std::vector<double>& ys, int count) {
    writeHatchHead(st, style);
    // Group 93 announces the number of points before they are written, so count must not exceed
    // the length of either vector.
    st.groups("92 2|72 0|73 1|93 %1", {std::to_string(count)});
    for (int k = 0; k < count && static_cast<std::size_t>(k) < xs.size() &&
                    static_cast<std::size_t>(k) < ys.size();
         ++k) {
        st.groupReal(10, xs[static_cast<std::size_t>(k)]);
        st.groupReal(20, ys[static_cast<std::size_t>(k)]);
    }
    writeHatchTail(st);
}

// The sweep is taken as an absolute value, so 0 to 360 and 360 to 0 both count as full, while
// equal angles give a sweep of 0 and do not.
bool isFullEllipse(double startAngle, double endAngle) {
    const double sweep = std::fabs(endAngle - startAngle);
    return sweep > 359.999999 && sweep < 360.000001;
}

void writeEllipse(DxfConversionState& st, const EntityStyle& style, double cx, double cy, double a,
                  double b, double rotation, double startAngle, double endAngle, int fill) {
    const double rot = rotation * kRadiansPerDegree;
    // The major axis is written as a vector from the centre, not as a point: a = 10 with a
    // rotation of 90 degrees gives (0, 10), and b = 5 then gives the ratio 0.5.
    const double mx = a * std::cos(rot);
    const double my = a * std::sin(rot);
    // A degenerate ellipse without a major axis gets the ratio 0 rather than a division by 0.
    const double ratio = a != 0.0 ? b / a : 0.0;
    writeEntityHead(st, style, "ELLIPSE");
    st.groups("100 AcDbEllipse|10 %1|20 %2|30 0.0|11 %3|21 %4|31 0.0|210 0.0|220 0.0|230 1.0|"
              "40 %5|41 %6|42 %7",
              {dxfReal(cx), dxfReal(cy), dxfReal(mx), dxfReal(my), dxfReal(ratio),
               dxfReal(startAngle * kRadiansPerDegree), dxfReal(endAngle * kRadiansPerDegree)});
    if (isFullEllipse(startAngle, endAngle) && fill == 1) {
        writeHatchHead(st, style);
        // The hatch boundary takes its angles in degrees, whereas groups 41 and 42 of the ellipse
        // above take radians.
        st.groups("92 0|93 1|72 3|10 %1|20 %2|11 %3|21 %4|40 %5|50 %6|51 %7|73 1",
                  {dxfReal(cx), dxfReal(cy), dxfReal(mx), dxfReal(my), dxfReal(ratio),
                   dxfReal(startAngle), dxfReal(endAngle)});
        writeHatchTail(st);
    }
}

// Coinciding start and end points mean a full circle, for which direction is irrelevant. Otherwise
// an arc is written, and fill is ignored.
void writeCircleOrArc(DxfConversionState& st, const EntityStyle& style, double sx, double sy,
                      double cx, double cy, double ex, double ey, int direction, int fill) {
    // Averages the centre's distances to the start and end points, so slightly unequal distances
    // still give one radius.
    const double r = (std::hypot(sx - cx, sy - cy) + std::hypot(ex - cx, ey - cy)) / 2.0;
    if (std::fabs(sx - ex) < 0.000001 && std::fabs(sy - ey) < 0.000001) {
        writeEntityHead(st, style, "CIRCLE");
        st.groups("100 AcDbCircle|10 %1|20 %2|30 0.0|40 %3", {dxfReal(cx), dxfReal(cy), dxfReal(r)});
        if (fill == 1) {
            writeHatchHead(st, style);
            st.groups("92 0|93 1|72 2|10 %1|20 %2|40 %3|50 0.0|51 360.0|73 1",
                      {dxfReal(cx), dxfReal(cy), dxfReal(r)});
            writeHatchTail(st);
        }
        return;
    }
    // A DXF arc runs counter-clockwise from start to end, so an arc of the other direction is
    // written with its ends exchanged.
    if (direction != 1) {
        std::swap(sx, ex);
        std::swap(sy, ey);
    }
    auto angleOf = [&](double px, double py) {
        // A point within 0.001 of the centre on both axes has no usable direction and gets the
        // angle 0.
        if (std::fabs(px - cx) > 0.001 || std::fabs(py - cy) > 0.001) {
            double a = std::atan2(py - cy, px - cx) / kRadiansPerDegree;
            if (a < 0) a += 360.0;
            return a;
        }
        return 0.0;
    };
    const double start = angleOf(sx, sy);
    double end = angleOf(ex, ey);
    // Keeps the end angle above the start angle when the arc crosses 0 degrees: 270 to 90 is
    // written as 270 to 450.
    if (start >= end) end += 360.0;
    writeEntityHead(st, style, "ARC");
    st.groups("100 AcDbCircle|10 %1|20 %2|30 0.0|40 %3|100 AcDbArc|50 %4|51 %5",
              {dxfReal(cx), dxfReal(cy), dxfReal(r), dxfReal(start), dxfReal(end)});
}

// The tens digit of code picks the outline and the units digit the inner mark, so 34 is a square
// with a diagonal cross. The outline also sets how far the inner strokes reach from the centre: q
// for upright and level ones, s for diagonal ones.
void writePointMark(DxfConversionState& st, const EntityStyle& style, double x, double y,
                    double size, int code) {
    const double r = size * 0.5;
    const int tens = code / 10;
    const int units = code % 10;
    double q = r;
    double s = r;
    switch (tens) {
    case 0:
        break;
    case 1:
        writeCircleOrArc(st, style, x - r, y, x, y, x - r, y, 1, 0);
        break;
    case 2:
        writeCircleOrArc(st, style, x - r, y, x, y, x - r, y, 1, 0);
        writeCircleOrArc(st, style, x - r / 2, y, x, y, x - r / 2, y, 1, 0);
        q = s = r / 2;
        break;
    case 3:
        writePolylineVertex(st, style, x - r, y - r, 0, 1);
        writePolylineVertex(st, style, x - r, y + r, 1, 1);
        writePolylineVertex(st, style, x + r, y + r, 1, 1);
        writePolylineVertex(st, style, x + r, y - r, 2, 1);
        // The diagonal strokes reach the corners of the square: dividing s by the square root of 2
        // below gives back r on each axis.
        s = r * std::sqrt(2.0);
        break;
    case 4: {
        // Half the base of an equilateral triangle whose corners lie at distance r from the
        // centre.
        const double t = r * std::sqrt(3.0) / 2;
        writePolylineVertex(st, style, x - t, y - r / 2, 0, 1);
        writePolylineVertex(st, style, x, y + r, 1, 1);
        writePolylineVertex(st, style, x + t, y - r / 2, 2, 1);
        q = r / 2;
        // About 0.518 r, which makes d below about 0.366 r: there the upper ends of the diagonal
        // cross meet the slanting sides of the triangle.
        s = std::sqrt((r - t) * (r - t) + (r / 2) * (r / 2));
        break;
    }
    default:
        return;   // no figure of its own and no inner mark
    }
    switch (units) {
    case 2:
        // This circle has a fixed radius of 0.1 and does not scale with size.
        writeCircleOrArc(st, style, x - 0.1, y, x, y, x - 0.1, y, 1, 0);
        break;
    case 3:
        writeLine(st, style, x - q, y, x + q, y);
        writeLine(st, style, x, y + q, x, y - q);
        break;
    case 4: {
        const double d = s / std::sqrt(2.0);
        writeLine(st, style, x - d, y - d, x + d, y + d);
        writeLine(st, style, x - d, y + d, x + d, y - d);
        break;
    }
    case 5:
        writeLine(st, style, x, y + q, x, y - q);
        break;
    case 6:
        writeLine(st, style, x - q, y, x + q, y);
        break;
    default:
        break;
    }
}

// Each head is an open three-point polyline, and the one at (x2, y2) is drawn for every style.
// Styles above 9 add the shaft, and styles above 19 also add a head at (x1, y1).
void writeArrowLine(DxfConversionState& st, const EntityStyle& style, double x1, double y1,
                    double x2, double y2, double headLength, double headWidth, int arrowStyle) {
    const double len = std::hypot(x2 - x1, y2 - y1);
    // An arrow of no length has no direction: its heads then shrink to its points.
    const double ux = len > 0.0 ? (x2 - x1) / len : 0.0;
    const double uy = len > 0.0 ? (y2 - y1) / len : 0.0;
    const double l = headLength;
    const double hw = headWidth / 2;
    if (arrowStyle > 19) {
        writePolylineVertex(st, style, x1 + ux * l + uy * hw, y1 + uy * l - ux * hw, 0, 0);
        writePolylineVertex(st, style, x1, y1, 1, 0);
        writePolylineVertex(st, style, x1 + ux * l - uy * hw, y1 + uy * l + ux * hw, 2, 0);
    }
    if (arrowStyle > 9) writeLine(st, style, x1, y1, x2, y2);
    // Steps back from the tip by the head length, then sideways by half the width along the normal
    // (uy, -ux). For a line from (0, 0) to (10, 0) with length 2 and width 1, the head runs (8,
    // -0.5), (10, 0), (8, 0.5).
    writePolylineVertex(st, style, x2 - ux * l + uy * hw, y2 - uy * l - ux * hw, 0, 0);
    writePolylineVertex(st, style, x2, y2, 1, 0);
    writePolylineVertex(st, style, x2 - ux * l - uy * hw, y2 - uy * l + ux * hw, 2, 0);
}

int countPolylineVertexHandles(int vertexFlag, int closedFlag, int fillFlag) {
    // The first call also writes POLYLINE and the last one SEQEND, hence two handles each.
    int h = (vertexFlag == 0 || vertexFlag == 2) ? 2 : 1;
    // A closed, filled polyline takes one more handle for its hatch, counted with the last vertex.
    if (vertexFlag == 2 && closedFlag == 1 && fillFlag == 1) ++h;
    return h;
}

int countEllipseHandles(double startAngle, double endAngle, int fill) {
    return (isFullEllipse(startAngle, endAngle) && fill == 1) ? 2 : 1;
}

int countCircleOrArcHandles(double sx, double sy, double ex, double ey, int fill) {
    return (sameXY(sx, sy, ex, ey) && fill == 1) ? 2 : 1;
}

int countPointMarkHandles(int code) {
    // Indexed by the tens digit: the square takes 6 handles (POLYLINE, four vertices, SEQEND) and
    // the triangle 5. Code 34 thus counts 6 + 2 = 8, the 2 being the lines of the cross.
    static const int byTens[] = {0, 1, 2, 6, 5};
    static const int byUnits[] = {0, 0, 1, 2, 2, 1, 1};
    const int tens = code / 10;
    const int units = code % 10;
    int h = 0;
    if (tens >= 0 && tens <= 4) h += byTens[tens];
    if (units >= 0 && units <= 6) h += byUnits[units];
    return h;
}

int countArrowLineHandles(int arrowStyle) {
    // One head takes five handles: POLYLINE, three vertices and SEQEND. Style 20 therefore gives 5
    // + 1 + 5 = 11.
    int h = 5;
    if (arrowStyle > 9) h += 1;
    if (arrowStyle > 19) h += 5;
    return h;
}

}  // namespace converter
