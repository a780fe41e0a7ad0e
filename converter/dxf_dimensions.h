// Dimensions and leaders: a DIMENSION entity in ENTITIES pointing at an anonymous block *Dn
// in BLOCKS that holds the drawn geometry. Each dimension record is read twice: its block in
// the table pass, its DIMENSION entity in the entity pass.
#pragma once
#include <string>
#include <vector>

#include "converter/dxf_document.h"

namespace converter {

// Arrowheads: the block of an arrow type, the handle of its BLOCK_RECORD (-1 for none) and
// its insertion scale for an arrow size; whether the dimension line is shortened for it.
const char* arrowheadBlockName(int type);
long long arrowheadBlockHandle(const DxfConversionState& st, int type);
double arrowheadScale(int type, double size);
double arrowheadTrim(int type, double size);

void writeArrowhead(DxfConversionState& st, const EntityStyle& style, Point tip, int type, int mode,
                    double size, double angle, Point base);

// Geometry of the dimension writers. Both leave `target` as it was when A and C coincide.
void pointBeyond(Point a, Point c, double e, Point& target);
void perpendicularOffset(Point a, Point c, double e, Point& target);
// Direction from a to b in degrees.
double directionDeg(Point a, Point b);

// One arrowhead of a dimension record: type, size (drawing units) and mode
// (0 none, 1 inside, 2 outside).
struct ArrowSpec {
    int type = 0;
    double size = 0.0;
    int mode = 0;
};

// The text of a dimension record.
struct DimensionText {
    double height = 0.0;
    double pitch = 0.0;
    double gap = 0.0;
    double angle = 0.0;
    std::string text;
};

// Linear dimension record "DS".
struct LinearDimension {
    EntityStyle style;
    Point p[5];                 // P0, P1 measured; P2, P3 dimension line; P4 text
    double e1 = 0, e2 = 0, f1 = 0, f2 = 0, g1 = 0, g2 = 0;
    int lineFlag = 0, ext1 = 0, ext2 = 0;
    ArrowSpec arrow1, arrow2;
    int decimals = 0;
    DimensionText text;
};

// Angular dimension records "DA" and "DK".
struct AngularDimension {
    EntityStyle style;
    Point p[6];                 // P0 vertex, P1 P2 measured, P3 P4 arc ends, P5 text
    double e1 = 0, e2 = 0, f1 = 0, f2 = 0, g1 = 0, g2 = 0;
    int arcFlag = 0, ext1 = 0, ext2 = 0;
    ArrowSpec arrow1, arrow2;
    int decimals = 0;           // "DA"
    int angleFormat = 0;        // "DA"
    int textFlag = 0;           // "DK"
    DimensionText text;
};

// Radial dimension record "DR".
struct RadialDimension {
    EntityStyle style;
    Point p[7];                 // P0 centre, P1 arrow point, P2-P5 segments, P6 text
    double g = 0;
    int seg1 = 0, seg2 = 0, seg3 = 0;
    ArrowSpec arrow;
    int decimals = 0;
    DimensionText text;
};

// Leader record "LD" with its points.
struct LeaderGroup {
    EntityStyle style;
    std::vector<double> xs, ys;
    std::vector<int> breaks;
    int count = 0;
    int lastPointFlag = 0;
    int arrowType = 0;
    double arrowSize = 0.0;
    int textFlag = 0;
    Point textPosition;
    DimensionText text;
};

void writeLinearDimensionBlock(DxfConversionState& st, int i, const LinearDimension& d);
void writeLinearDimension(DxfConversionState& st, int i, const LinearDimension& d);
int countLinearDimensionHandles(const LinearDimension& d);

void writeAngularDimensionBlock(DxfConversionState& st, int i, const AngularDimension& d);
void writeAngularDimension(DxfConversionState& st, int i, const AngularDimension& d);
void writeExplodedAngularDimension(DxfConversionState& st, const AngularDimension& d);
int countAngularDimensionHandles(const AngularDimension& d);
int countExplodedAngularHandles(const AngularDimension& d);

void writeRadialDimensionBlock(DxfConversionState& st, int i, const RadialDimension& d);
void writeRadialDimension(DxfConversionState& st, int i, const RadialDimension& d);
int countRadialDimensionHandles(const RadialDimension& d);

void writeLeaderGroup(DxfConversionState& st, const LeaderGroup& g);
void writeLeader(DxfConversionState& st, const EntityStyle& style, const std::vector<double>& xs,
                 const std::vector<double>& ys, int first, int count, int arrowType,
                 double arrowSize);
int countLeaderHandles(const std::vector<int>& breaks, int n, int lastPointFlag, int textFlag,
                       const std::string& text);

}  // namespace converter
