/*
 * Turns linear, angular and radial dimensions, and leaders, into DXF group records. A dimension is
 * written twice under the same index i: first as a block *D(i+1) holding its drawn lines,
 * arrowheads and text, then as a DIMENSION entity that refers to that block by name and carries
 * style overrides. Blocks have to come first and in index order, because ending the last one
 * closes their section and opens ENTITIES. The count functions repeat the writers' conditions to
 * tell how many records will take a handle, so a changed condition must be changed in both places.
 */
#include "converter/dxf_dimensions.h"

#include <algorithm>
#include <cmath>

#include "converter/dxf_entities.h"
#include "converter/dxf_text.h"

namespace converter {

namespace {

// Coordinates no further apart than this are treated as equal, and arrow trims no longer than this
// are not applied.
constexpr double kEps = 0.000001;
constexpr double kPi = 3.141592653589793;

bool differs(Point p, Point q) { return std::fabs(p.x - q.x) > kEps || std::fabs(p.y - q.y) > kEps; }

double dist(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

void line(DxfConversionState& st, const EntityStyle& s, Point a, Point b) {
    writeLine(st, s, a.x, a.y, b.x, b.y);
}

// Positive degrees turn counter-clockwise: (1,0) about the origin by 90 gives (0,1).
Point rotateAbout(Point p, Point c, double degrees) {
    const double t = degrees * kRadiansPerDegree;
    const double dx = p.x - c.x, dy = p.y - c.y;
    return {c.x + dx * std::cos(t) - dy * std::sin(t), c.y + dx * std::sin(t) + dy * std::cos(t)};
}

// The point reached from p along the circle about c by the arc length given (sense +1
// counter-clockwise, -1 clockwise); target unchanged when the circle has no radius.
void pointOnArc(Point p, Point c, int sense, double length, Point& target) {
    const double r = dist(p, c);
    if (r < 0.00001) return;
    // Arc length divided by radius is already in radians, so no degree conversion is needed:
    // length 5 on radius 10 turns by 0.5.
    const double a = std::atan2(p.y - c.y, p.x - c.x) + sense * length / r;
    target = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

// The angle in degrees of a chord of the given length on a circle of radius r.
double chordAngle(double chord, double r) {
    if (r < 0.00001) return 0.0;
    // A chord of 10 on radius 10 gives 0.5, asin 30 degrees, result 60. The clamp turns a chord
    // longer than the diameter into 180 degrees instead of NaN.
    const double s = std::clamp(chord / 2 / r, -1.0, 1.0);
    return 2 * std::asin(s) / kRadiansPerDegree;
}

// The name is one-based while i is zero-based, and must stay equal to the one writeDimensionFrame
// builds, or the DIMENSION would point at another block. BLOCK uses up one handle, as ENDBLK does
// in writeBlockEnd.
void writeBlockBegin(DxfConversionState& st, int i, const EntityStyle& style) {
    const std::string name = "*D" + std::to_string(i + 1);
    st.group(0, "BLOCK");
    st.groupHandle(5, st.E);
    st.group(100, "AcDbEntity");
    st.group(8, st.layerName(style.layer));
    st.groups("100 AcDbBlockBegin|2 %1|70 1|10 0.0|20 0.0|30 0.0|3 %1|1 ", {name});
    ++st.E;
}

void writeBlockEnd(DxfConversionState& st, int i, const EntityStyle& style) {
    st.group(0, "ENDBLK");
    st.groupHandle(5, st.E);
    st.group(100, "AcDbEntity");
    st.group(8, st.layerName(style.layer));
    st.group(100, "AcDbBlockEnd");
    ++st.E;
    // Only the block with index D - 1 switches sections; a block written after it would land among
    // the entities.
    if (i == st.D - 1) st.groups("0 ENDSEC|0 SECTION|2 ENTITIES");
}

void writeBlockText(DxfConversionState& st, int i, const EntityStyle& style, Point at,
                    const DimensionText& t) {
    writeDimensionText(st, i, style, at, t.height, t.pitch, t.gap, t.angle, t.text);
}

Point textPoint(const DxfConversionState& st, int i) {
    // An index outside the stored text points yields a default point instead of reading past the
    // vector.
    if (i >= 0 && static_cast<std::size_t>(i) < st.textPoints.size())
        return st.textPoints[static_cast<std::size_t>(i)];
    return {};
}

// [100 AcDbDimension / 2 *Dn / 10 def / 11 text point / 70 kind]
void writeDimensionFrame(DxfConversionState& st, int i, Point def, int kind) {
    const Point t = textPoint(st, i);
    st.groups("100 AcDbDimension|2 %1|10 %2|20 %3|30 0.0|11 %4|21 %5|31 0.0|70 %6",
              {"*D" + std::to_string(i + 1), dxfReal(def.x), dxfReal(def.y), dxfReal(t.x),
               dxfReal(t.y), std::to_string(kind)});
}

// A negative handle means there is no block for the arrow type. The whole pair is dropped then,
// since a variable number without its value would break the pairing of the override list.
void overrideHandle(DxfConversionState& st, int variable, long long handle) {
    if (handle < 0) return;
    st.groupInt(1070, variable);
    st.groupHandle(1005, handle);
}

void overrideReal(DxfConversionState& st, int variable, double value) {
    st.groupInt(1070, variable);
    st.groupReal(1040, value);
}

void overrideInt(DxfConversionState& st, int variable, int value) {
    st.groupInt(1070, variable);
    st.groupInt(1070, value);
}

// Overrides shared by the linear and the angular dimension, up to the text height.
void writeCommonOverrides(DxfConversionState& st, const ArrowSpec& a1, const ArrowSpec& a2,
                          int lineFlag, int ext1, int ext2, double f1, double e1, double height) {
    // The list is left open so that callers can append their own overrides; each caller must close
    // it with "1002 }".
    st.groups("1001 ACAD|1000 DSTYLE|1002 {");
    overrideHandle(st, 343, arrowheadBlockHandle(st, a1.type));
    overrideHandle(st, 344, arrowheadBlockHandle(st, a2.type));
    // One arrow size serves the whole entity and comes from a1, just as f1 and e1 come from the
    // first side. The second side's own values appear only in the block geometry.
    overrideReal(st, 41, arrowheadScale(a1.type, a1.size));
    if (lineFlag == 0) {
        overrideInt(st, 281, 1);
        overrideInt(st, 282, 1);
    }
    if (ext1 == 0) overrideInt(st, 75, 1);
    if (ext2 == 0) overrideInt(st, 76, 1);
    overrideReal(st, 44, f1);
    overrideReal(st, 42, e1);
    overrideReal(st, 140, height);
}

// Same type range and mode test as the early return in writeArrowhead, so type 0 or an unknown
// type takes no handle.
bool countsArrow(const ArrowSpec& a) { return a.mode != 0 && a.type >= 1 && a.type <= 11; }

// The five steps of the angular geometry shared by the block and the exploded writer.
void writeAngularGeometry(DxfConversionState& st, const AngularDimension& d) {
    const EntityStyle& s = d.style;
    const Point P0 = d.p[0], P1 = d.p[1], P2 = d.p[2], P3 = d.p[3], P4 = d.p[4];
    if (d.ext1 != 0) {
        // Starts e1 away from P1 towards P3 and ends f1 past P3. If the two points coincide,
        // pointBeyond leaves the preset ends alone and a zero-length line is still written, which
        // the count relies on.
        Point from = P1, to = P3;
        pointBeyond(P3, P1, -d.e1, from);
        pointBeyond(P1, P3, d.f1, to);
        line(st, s, from, to);
    }
    if (d.ext2 != 0) {
        Point from = P2, to = P4;
        pointBeyond(P4, P2, -d.e2, from);
        pointBeyond(P2, P4, d.f2, to);
        line(st, s, from, to);
    }
    if (d.arcFlag == 0) return;

    const double B1 = arrowheadScale(d.arrow1.type, d.arrow1.size);
    const double B2 = arrowheadScale(d.arrow2.type, d.arrow2.size);
    const double a1 = arrowheadTrim(d.arrow1.type, d.arrow1.size);
    const double a2 = arrowheadTrim(d.arrow2.type, d.arrow2.size);
    // The mean radius evens out ends that are not equally far from the centre; it is used only to
    // turn arrow lengths into trim angles.
    const double R = (dist(P3, P0) + dist(P4, P0)) / 2;
    const double t1 = chordAngle(a1, R);
    const double t2 = chordAngle(a2, R);

    Point q = P3, r = P4;
    // The arc runs counter-clockwise from P3 to P4, so an inside arrow (mode 1) moves the start
    // forward by t1 and the end back by t2. This keeps the arc from running through the arrowhead.
    if (d.arrow1.mode == 1 && a1 > kEps) q = rotateAbout(P3, P0, t1);
    if (d.arrow2.mode == 1 && a2 > kEps) r = rotateAbout(P4, P0, -t2);
    writeCircleOrArc(st, s, q.x, q.y, P0.x, P0.y, r.x, r.y, 1, 0);

    Point q1 = P3, q2 = P4;
    // Mode 2 puts the arrow outside the measured arc. A tail arc then runs clockwise from behind
    // the arrowhead to the point g1 along the circle from P3. Unlike the linear tail it is written
    // whatever g1 is, and countAngularGeometry counts it without a length test too.
    if (d.arrow1.mode == 2) {
        if (a1 > kEps) q1 = rotateAbout(P3, P0, -t1);
        Point u1 = P3;
        pointOnArc(P3, P0, -1, d.g1, u1);
        writeCircleOrArc(st, s, q1.x, q1.y, P0.x, P0.y, u1.x, u1.y, -1, 0);
    }
    if (d.arrow2.mode == 2) {
        if (a2 > kEps) q2 = rotateAbout(P4, P0, t2);
        Point u2 = P4;
        pointOnArc(P4, P0, +1, d.g2, u2);
        writeCircleOrArc(st, s, q2.x, q2.y, P0.x, P0.y, u2.x, u2.y, 1, 0);
    }

    auto clearlyDiffers = [](Point a, Point b) {
        return std::fabs(a.x - b.x) >= kEps || std::fabs(a.y - b.y) >= kEps;
    };
    // The arrow points along the chord from its trimmed end to the tip, which fits a curved line
    // better than the tangent. With no trim, as for types 8 and 10, both points coincide and have
    // no direction, so the tangent passed as fallback is used. Type 6 needs no angle because it is
    // drawn from its base point.
    auto arrowAt = [&](Point tip, const ArrowSpec& a, double B, Point from, double fallback) {
        double angle = 0.0;
        if (a.type != 6) angle = clearlyDiffers(from, tip) ? directionDeg(from, tip) : fallback;
        writeArrowhead(st, s, tip, a.type, a.mode, B, angle, from);
    };
    // Tangents are the radius direction turned by 90 degrees. With P3 due east of P0, an inside
    // arrow points at -90, which writeArrowhead turns into 270, and an outside arrow points at
    // +90.
    if (d.arrow1.mode == 1)
        arrowAt(P3, d.arrow1, B1, q, directionDeg(P0, P3) - 90);
    else if (d.arrow1.mode == 2)
        arrowAt(P3, d.arrow1, B1, q1, directionDeg(P0, P3) + 90);
    if (d.arrow2.mode == 1)
        arrowAt(P4, d.arrow2, B2, r, directionDeg(P0, P4) + 90);
    else if (d.arrow2.mode == 2)
        arrowAt(P4, d.arrow2, B2, q2, directionDeg(P0, P4) - 90);
}

// Must follow the branches of writeAngularGeometry; the 1 stands for the main arc, which is
// written whenever arcFlag is set.
int countAngularGeometry(const AngularDimension& d) {
    int h = (d.ext1 != 0) + (d.ext2 != 0);
    if (d.arcFlag != 0) {
        h += 1 + (d.arrow1.mode == 2) + (d.arrow2.mode == 2);
        h += countsArrow(d.arrow1) + countsArrow(d.arrow2);
    }
    return h;
}

}  // namespace

// Entries are indexed by type and must stay in step with the offsets in arrowheadBlockHandle. Type
// 6 has no name because writeArrowhead draws it as a SOLID rather than inserting a block.
const char* arrowheadBlockName(int type) {
    static const char* const names[] = {"_NONE",      "_CLOSEDBLANK", "_BOXBLANK", "_DOTBLANK",
                                        "_ORIGIN",    "_BOXFILLED",   "",          "_DOT",
                                        "_INTEGRAL",  "_OPEN",        "_OBLIQUE",  "_CLOSED"};
    if (type < 0 || type > 11) return "";
    return names[type];
}

// Handles are fixed offsets from st.H, so type 7 gives H + 0x29. Type 6 and types outside 0 to 11
// give -1, which overrideHandle skips.
long long arrowheadBlockHandle(const DxfConversionState& st, int type) {
    static const int offsets[] = {0x23, 0x24, 0x25, 0x26, 0x27, 0x28, -1,
                                  0x29, 0x2a, 0x2b, 0x2c, 0x2d};
    if (type < 0 || type > 11 || offsets[type] < 0) return -1;
    return st.H + offsets[type];
}

// Converts a nominal size to the drawn one: size 2 becomes 15 for type 1, 5 for type 2 and about
// 7.07 for type 10. Type 0 and unknown types give 0.
double arrowheadScale(int type, double size) {
    switch (type) {
    case 1:
    case 6:
    case 9:
    case 11:
        return 7.5 * size;
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
        return 2.5 * size;
    case 8:
        return 5 * size;
    case 10:
        return 2.5 * std::sqrt(2.0) * size;
    default:
        return 0.0;
    }
}

// How much of a line the arrowhead covers. For types 8 and 10 the line must reach the tip itself,
// so nothing is cut off.
double arrowheadTrim(int type, double size) {
    if (type == 8 || type == 10) return 0.0;
    return arrowheadScale(type, size);
}

// Moves along the line from a through c to a point e past c, or before c when e is negative: a
// (0,0), c (10,0) gives (12,0) for e = 2 and (8,0) for e = -2. When a and c coincide there is no
// direction and target keeps its value, so callers preset it.
void pointBeyond(Point a, Point c, double e, Point& target) {
    const double len = dist(a, c);
    if (len < 1e-10) return;
    const double k = (len + e) / len;
    target = {a.x + (c.x - a.x) * k, a.y + (c.y - a.y) * k};
}

// Steps sideways from c at a right angle to a-c; positive e goes to the left when looking from a
// to c. With a (0,0), c (10,0) and e = 1 the result is (10,1). Target is unchanged when the points
// coincide.
void perpendicularOffset(Point a, Point c, double e, Point& target) {
    const double len = dist(a, c);
    if (len < 1e-10) return;
    target = {c.x + e * (a.y - c.y) / len, c.y + e * (c.x - a.x) / len};
}

double directionDeg(Point a, Point b) { return std::atan2(b.y - a.y, b.x - a.x) / kRadiansPerDegree; }

// Expects a size already passed through arrowheadScale. Type 6 uses base and ignores angle; the
// other types use angle and ignore base.
void writeArrowhead(DxfConversionState& st, const EntityStyle& style, Point tip, int type, int mode,
                    double size, double angle, Point base) {
    if (type < 1 || type > 11 || mode == 0) return;
    if (type == 6) {
        Point c1 = base, c2 = base;
        // Half the width is a sixth of the length, so a length of 7.5 gives a triangle 2.5 wide.
        // The tip is written as both third and fourth corner, since a SOLID takes four.
        perpendicularOffset(tip, base, -size / 6, c1);
        perpendicularOffset(tip, base, size / 6, c2);
        writeEntityHead(st, style, "SOLID");
        st.groups("100 AcDbTrace|10 %1|20 %2|30 0.0|11 %3|21 %4|31 0.0|12 %5|22 %6|32 0.0|"
                  "13 %5|23 %6|33 0.0",
                  {dxfReal(c1.x), dxfReal(c1.y), dxfReal(c2.x), dxfReal(c2.y), dxfReal(tip.x),
                   dxfReal(tip.y)});
        return;
    }
    writeEntityHead(st, style, "INSERT");
    st.groups("100 AcDbBlockReference|2 %1|10 %2|20 %3|30 0.0|41 %4|42 %4|43 %4",
              {arrowheadBlockName(type), dxfReal(tip.x), dxfReal(tip.y), dxfReal(size)});
    // Brings the angle into 0 to 360 with a single turn, which is enough because callers pass a
    // directionDeg result shifted by at most 90. A rotation of zero is left out, being the DXF
    // default.
    if (angle > 359.9999999999) angle -= 360.0;
    if (angle < -1e-10) angle += 360.0;
    if (std::fabs(angle) > 0.000001) st.groupReal(50, angle);
}

// ---- linear dimension ----

void writeLinearDimensionBlock(DxfConversionState& st, int i, const LinearDimension& d) {
    const EntityStyle& s = d.style;
    const Point P0 = d.p[0], P1 = d.p[1], P2 = d.p[2], P3 = d.p[3], P4 = d.p[4];
    const double B1 = arrowheadScale(d.arrow1.type, d.arrow1.size);
    const double B2 = arrowheadScale(d.arrow2.type, d.arrow2.size);
    const double a1 = arrowheadTrim(d.arrow1.type, d.arrow1.size);
    const double a2 = arrowheadTrim(d.arrow2.type, d.arrow2.size);

    writeBlockBegin(st, i, s);
    writeBlockText(st, i, s, P4, d.text);
    if (d.ext1 != 0) {
        // Each extension line leaves a gap of e at the measured point and overshoots the dimension
        // line by f.
        Point from = P0, to = P2;
        pointBeyond(P2, P0, -d.e1, from);
        pointBeyond(P0, P2, d.f1, to);
        line(st, s, from, to);
    }
    if (d.ext2 != 0) {
        Point from = P1, to = P3;
        pointBeyond(P3, P1, -d.e2, from);
        pointBeyond(P1, P3, d.f2, to);
        line(st, s, from, to);
    }
    if (d.lineFlag == 0) {
        // With the dimension line switched off, a plain connecting line remains only if both
        // arrows are outside; no arrowheads or tails are written in this branch.
        if (d.arrow1.mode == 2 && d.arrow2.mode == 2) line(st, s, P2, P3);
    } else {
        // A tail is drawn only where it would stick out behind the arrowhead. With a trim of 7.5,
        // g1 = 10 gives a line from 7.5 to 10 past P2, and g1 = 7 gives none.
        if (d.arrow1.mode == 2 && d.g1 - a1 > 0) {
            Point from = P2, to = P2;
            if (a1 > kEps) pointBeyond(P3, P2, a1, from);
            pointBeyond(P3, P2, d.g1, to);
            line(st, s, from, to);
        }
        // Inside arrows shorten the line at their own end: 50 between the points with a trim of
        // 7.5 on both sides leaves 35.
        Point q = P2, r = P3;
        if (d.arrow1.mode == 1 && a1 > kEps) pointBeyond(P3, P2, -a1, q);
        if (d.arrow2.mode == 1 && a2 > kEps) pointBeyond(P2, P3, -a2, r);
        line(st, s, q, r);
        if (d.arrow2.mode == 2 && d.g2 - a2 > 0) {
            Point from = P3, to = P3;
            if (a2 > kEps) pointBeyond(P2, P3, a2, from);
            pointBeyond(P2, P3, d.g2, to);
            line(st, s, from, to);
        }
        // An inside arrow points outwards along the line with its base between P2 and P3; an
        // outside arrow is reversed, with its base beyond the tip.
        if (d.arrow1.mode != 0) {
            Point base{0, 0};
            double angle = 0;
            if (d.arrow1.type == 6)
                pointBeyond(P3, P2, d.arrow1.mode == 1 ? -B1 : B1, base);
            else
                angle = d.arrow1.mode == 1 ? directionDeg(P3, P2) : directionDeg(P2, P3);
            writeArrowhead(st, s, P2, d.arrow1.type, d.arrow1.mode, B1, angle, base);
        }
        if (d.arrow2.mode != 0) {
            Point base{0, 0};
            double angle = 0;
            if (d.arrow2.type == 6)
                pointBeyond(P2, P3, d.arrow2.mode == 1 ? -B2 : B2, base);
            else
                angle = d.arrow2.mode == 1 ? directionDeg(P2, P3) : directionDeg(P3, P2);
            writeArrowhead(st, s, P3, d.arrow2.type, d.arrow2.mode, B2, angle, base);
        }
    }
    writeBlockEnd(st, i, s);
}

// Covers BLOCK, ENDBLK and what lies between them, but not the DIMENSION entity itself. The tests
// must match writeLinearDimensionBlock; empty text counts as nothing.
int countLinearDimensionHandles(const LinearDimension& d) {
    const double a1 = arrowheadTrim(d.arrow1.type, d.arrow1.size);
    const double a2 = arrowheadTrim(d.arrow2.type, d.arrow2.size);
    int h = 1 + !d.text.text.empty() + (d.ext1 != 0) + (d.ext2 != 0);
    if (d.lineFlag == 0) {
        h += (d.arrow1.mode == 2 && d.arrow2.mode == 2);
    } else {
        h += (d.arrow1.mode == 2 && d.g1 > a1) + 1 + (d.arrow2.mode == 2 && d.g2 > a2);
        h += countsArrow(d.arrow1) + countsArrow(d.arrow2);
    }
    return h + 1;
}

void writeLinearDimension(DxfConversionState& st, int i, const LinearDimension& d) {
    const Point P2 = d.p[2], P3 = d.p[3];
    const bool vertical = std::fabs(P2.x - P3.x) < kEps;
    const bool horizontal = std::fabs(P2.y - P3.y) < kEps;
    writeEntityHead(st, d.style, "DIMENSION");
    // A slanted dimension line stays aligned (161). Vertical and horizontal ones use 160 and get
    // the AcDbRotatedDimension subclass below.
    writeDimensionFrame(st, i, P3, (!vertical && !horizontal) ? 161 : 160);
    // Negative decimals mean the text is fixed and is written out. Otherwise it is omitted and the
    // precision is sent as an override near the end.
    if (d.decimals < 0) st.group(1, d.text.text);
    st.groups("71 5|53 %1|3 DIM1|100 AcDbAlignedDimension|13 %2|23 %3|33 0.0|14 %4|24 %5|34 0.0",
              {dxfReal(d.text.angle), dxfReal(d.p[0].x), dxfReal(d.p[0].y), dxfReal(d.p[1].x),
               dxfReal(d.p[1].y)});
    // If P2 and P3 coincide both flags are true, and the dimension is written as vertical. The
    // angle has to precede the subclass marker.
    if (vertical) st.groups("50 90.0");
    if (vertical || horizontal) st.groups("100 AcDbRotatedDimension");
    writeCommonOverrides(st, d.arrow1, d.arrow2, d.lineFlag, d.ext1, d.ext2, d.f1, d.e1,
                         d.text.height);
    if (d.decimals >= 0) overrideInt(st, 271, d.decimals);
    st.groups("1002 }");
}

// ---- angular dimension ----

void writeAngularDimensionBlock(DxfConversionState& st, int i, const AngularDimension& d) {
    writeBlockBegin(st, i, d.style);
    writeBlockText(st, i, d.style, d.p[5], d.text);
    writeAngularGeometry(st, d);
    writeBlockEnd(st, i, d.style);
}

// Draws the same geometry as loose entities, with no block around it and no DIMENSION entity, so
// it needs no index.
void writeExplodedAngularDimension(DxfConversionState& st, const AngularDimension& d) {
    if (d.textFlag != 0)
        writeFreeText(st, d.style, d.p[5], d.text.height, d.text.pitch, d.text.gap, d.text.angle,
                      d.text.text);
    writeAngularGeometry(st, d);
}

int countAngularDimensionHandles(const AngularDimension& d) {
    return 1 + !d.text.text.empty() + countAngularGeometry(d) + 1;
}

// No BLOCK and ENDBLK to add here, and the text also depends on textFlag, unlike in
// countAngularDimensionHandles.
int countExplodedAngularHandles(const AngularDimension& d) {
    return (d.textFlag != 0 && !d.text.text.empty()) + countAngularGeometry(d);
}

void writeAngularDimension(DxfConversionState& st, int i, const AngularDimension& d) {
    const Point P0 = d.p[0], P3 = d.p[3], P4 = d.p[4];
    const double R = (dist(P3, P0) + dist(P4, P0)) / 2;
    double a1 = std::atan2(P3.y - P0.y, P3.x - P0.x);
    double a2 = std::atan2(P4.y - P0.y, P4.x - P0.x);
    if (a1 < 0) a1 += 2 * kPi;
    if (a2 < 0) a2 += 2 * kPi;
    // Makes the sweep from P3 to P4 counter-clockwise before averaging. For 350 and 10 degrees the
    // end becomes 370 and the middle 360, which lies on the arc; a plain average would give 180,
    // on the opposite side.
    if (a1 >= a2) a2 += 2 * kPi;
    // Coinciding ends mean a full turn. Tested by tolerance, because rounding could leave a1 just
    // below a2 and the average would then fall on P3 itself instead of opposite it.
    const bool fullCircle = std::fabs(P3.x - P4.x) < kEps && std::fabs(P3.y - P4.y) < kEps;
    const double beta = fullCircle ? a1 + kPi : (a1 + a2) / 2;
    const Point p{P0.x + R * std::cos(beta), P0.y + R * std::sin(beta)};

    writeEntityHead(st, d.style, "DIMENSION");
    writeDimensionFrame(st, i, p, 165);
    if (d.decimals < 0) st.group(1, d.text.text);
    st.groups("71 5|53 %1|3 DIM1|100 AcDb3PointAngularDimension|13 %2|23 %3|33 0.0|14 %4|24 %5|"
              "34 0.0|15 %6|25 %7|35 0.0",
              {dxfReal(d.text.angle), dxfReal(d.p[1].x), dxfReal(d.p[1].y), dxfReal(d.p[2].x),
               dxfReal(d.p[2].y), dxfReal(P0.x), dxfReal(P0.y)});
    writeCommonOverrides(st, d.arrow1, d.arrow2, d.arcFlag, d.ext1, d.ext2, d.f1, d.e1,
                         d.text.height);
    if (d.decimals >= 0) {
        overrideInt(st, 275, d.angleFormat == 0 ? 0 : 1);
        // Summed in 64 bits: a huge decimals value read from the record must still give 8.
        long long k = d.decimals;
        // The other angle formats need extra digits: 2 decimals become 4 in format 1 and 6 in
        // format 2. Five decimals in format 2 make 9 and are cut to 8.
        if (d.angleFormat == 1) k += 2;
        if (d.angleFormat == 2) k += 4;
        if (k > 8) k = 8;
        overrideInt(st, 179, static_cast<int>(k));
    }
    st.groups("1002 }");
}

// ---- radial dimension ----

void writeRadialDimensionBlock(DxfConversionState& st, int i, const RadialDimension& d) {
    const EntityStyle& s = d.style;
    const Point P1 = d.p[1], P2 = d.p[2], P3 = d.p[3], P4 = d.p[4], P5 = d.p[5];
    const int mode = d.arrow.mode;
    const double B = arrowheadScale(d.arrow.type, d.arrow.size);
    const double a = arrowheadTrim(d.arrow.type, d.arrow.size);

    writeBlockBegin(st, i, s);
    writeBlockText(st, i, s, d.p[6], d.text);
    if (d.seg1 != 0) {
        // As in the linear block, the tail beyond P1 appears only when g is longer than the part
        // the arrowhead covers.
        if (mode == 2 && d.g - a > 0) {
            Point from = P1, to = P1;
            if (a > kEps) pointBeyond(P2, P1, a, from);
            pointBeyond(P2, P1, d.g, to);
            line(st, s, from, to);
        }
        // When P2 and P4 coincide this piece is skipped, and the second segment, if present, takes
        // over the trimming for an inside arrow.
        if (differs(P2, P4)) {
            Point q = P1;
            if (mode == 1 && a > kEps) pointBeyond(P2, P1, -a, q);
            line(st, s, P2, q);
        }
    }
    if (d.seg2 != 0 && differs(P3, P4)) {
        Point q = P3;
        // The second segment is shortened at P3 in two cases: an outside arrow at P1 whose tip
        // lies on P3, so the line would run through it, or an inside arrow when the first segment
        // was skipped above.
        if (d.seg1 != 0 && a > kEps) {
            const bool p1AtP3 = std::fabs(P1.x - P3.x) < kEps && std::fabs(P1.y - P3.y) < kEps;
            if (differs(P2, P4) && mode == 2 && p1AtP3) pointBeyond(P4, P3, -a, q);
            if (!differs(P2, P4) && mode == 1) pointBeyond(P4, P3, -a, q);
        }
        line(st, s, P4, q);
    }
    if (d.seg3 != 0 && differs(P4, P5)) line(st, s, P4, P5);
    // The arrowhead belongs to the first segment and is dropped with it, even if the other
    // segments are drawn.
    if (mode != 0 && d.seg1 != 0) {
        Point base{0, 0};
        double angle = 0;
        if (d.arrow.type == 6)
            pointBeyond(P2, P1, mode == 1 ? -B : B, base);
        else
            angle = mode == 1 ? directionDeg(P2, P1) : directionDeg(P1, P2);
        writeArrowhead(st, s, P1, d.arrow.type, mode, B, angle, base);
    }
    writeBlockEnd(st, i, s);
}

// Trimming moves line ends but adds or removes no entity, so the trim cases of the second segment
// need no counterpart here.
int countRadialDimensionHandles(const RadialDimension& d) {
    const double a = arrowheadTrim(d.arrow.type, d.arrow.size);
    const Point P2 = d.p[2], P3 = d.p[3], P4 = d.p[4], P5 = d.p[5];
    int h = 1 + !d.text.text.empty();
    if (d.seg1 != 0) h += (d.arrow.mode == 2 && d.g > a) + differs(P2, P4);
    if (d.seg2 != 0) h += differs(P3, P4);
    if (d.seg3 != 0) h += differs(P4, P5);
    if (d.seg1 != 0) h += countsArrow(d.arrow);
    return h + 1;
}

void writeRadialDimension(DxfConversionState& st, int i, const RadialDimension& d) {
    writeEntityHead(st, d.style, "DIMENSION");
    writeDimensionFrame(st, i, d.p[0], 164);
    if (d.decimals < 0) st.group(1, d.text.text);
    st.groups("71 5|53 %1|3 DIM1|100 AcDbRadialDimension|15 %2|25 %3|35 0.0|40 0.0",
              {dxfReal(d.text.angle), dxfReal(d.p[1].x), dxfReal(d.p[1].y)});
    st.groups("1001 ACAD|1000 DSTYLE|1002 {");
    overrideHandle(st, 344, arrowheadBlockHandle(st, d.arrow.type));
    overrideReal(st, 41, arrowheadScale(d.arrow.type, d.arrow.size));
    // The two line overrides are written only when all three segments are off; a single visible
    // one keeps them out.
    if (d.seg1 == 0 && d.seg2 == 0 && d.seg3 == 0) {
        overrideInt(st, 281, 1);
        overrideInt(st, 282, 1);
    }
    overrideReal(st, 140, d.text.height);
    if (d.decimals >= 0) overrideInt(st, 271, d.decimals);
    overrideInt(st, 172, 0);
    st.groups("1002 }");
}

// ---- leaders ----

void writeLeader(DxfConversionState& st, const EntityStyle& style, const std::vector<double>& xs,
                 const std::vector<double>& ys, int first, int count, int arrowType,
                 double arrowSize) {
    // Fewer than two points make no line. Returning before the head is written keeps the output
    // and the count in step, and lets callers pass zero or negative counts.
    if (count < 2) return;
    writeEntityHead(st, style, "LEADER");
    st.groups("100 AcDbLeader|3 DIM1|71 1|73 3|74 1|75 0|76 %1", {std::to_string(count)});
    for (int k = first; k < first + count; ++k) {
        const std::size_t idx = static_cast<std::size_t>(k);
        // The checked access throws if first and count reach past either vector, so callers must
        // limit the range beforehand.
        st.groups("10 %1|20 %2|30 0.0", {dxfReal(xs.at(idx)), dxfReal(ys.at(idx))});
    }
    st.groups("1001 ACAD|1000 DSTYLE|1002 {");
    overrideHandle(st, 341, arrowheadBlockHandle(st, arrowType));
    overrideReal(st, 41, arrowheadScale(arrowType, arrowSize));
    st.groups("1002 }");
}

void writeLeaderGroup(DxfConversionState& st, const LeaderGroup& g) {
    if (g.textFlag == 1)
        writeFreeText(st, g.style, g.textPosition, g.text.height, g.text.pitch, g.text.gap,
                      g.text.angle, g.text.text);
    // Limited to the shorter coordinate vector, so a count larger than the stored points cannot
    // lead writeLeader out of range.
    const int n = std::min<int>(g.count, static_cast<int>(std::min(g.xs.size(), g.ys.size())));
    int start = 0;
    for (int k = 1; k <= n - 2; ++k) {
        // A break ends one leader and starts the next at the same point. With 6 points, a break at
        // 2 and lastPointFlag 1, the leaders cover points 0 to 2 and 2 to 5. Breaks on the first
        // or last point are not looked at.
        if (static_cast<std::size_t>(k) < g.breaks.size() && g.breaks[static_cast<std::size_t>(k)] == 1) {
            writeLeader(st, g.style, g.xs, g.ys, start, k - start + 1, g.arrowType, g.arrowSize);
            start = k;
        }
    }
    // Unless lastPointFlag is 1 the final point is left out. A break at n - 2 then leaves a single
    // point, which writeLeader ignores.
    const int last = g.lastPointFlag == 1 ? n - 1 : n - 2;
    writeLeader(st, g.style, g.xs, g.ys, start, last - start + 1, g.arrowType, g.arrowSize);
}

// Repeats the splitting of writeLeaderGroup, so n must be the point count after that function's
// limiting. Each break adds exactly one leader, because k is greater than start and the piece
// therefore has at least two points; only the remainder needs a length test.
int countLeaderHandles(const std::vector<int>& breaks, int n, int lastPointFlag, int textFlag,
                       const std::string& text) {
    int h = (textFlag == 1 && !text.empty()) ? 1 : 0;
    int start = 0;
    for (int k = 1; k <= n - 2; ++k) {
        if (static_cast<std::size_t>(k) < breaks.size() && breaks[static_cast<std::size_t>(k)] == 1) {
            ++h;
            start = k;
        }
    }
    const int last = lastPointFlag == 1 ? n - 1 : n - 2;
    if (last - start + 1 >= 2) ++h;
    return h;
}

}  // namespace converter
