// The statements of the scene script that make solids, and the solids of the simple block
// kinds (arbitrary shape, rectangle, upright wave-dissipating block by dimensions and by
// layer volumes).
//
// Every statement calls a function of the page's geometry script (Extrude_Geometry.js)
// and adds the mesh it returns to the group Block<suffix>. Points are given in the
// statement frame: (x, y, z) = (section x, position along the wall from 0, level), metres.
// Within a statement the items are separated by "," without blanks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "design/export/scene_frame.h"
#include "design/model/dataset.h"

namespace design {

struct ScenePoint {
    double x = 0, y = 0, z = 0;
};

// How a solid is drawn: its colour, the display flag (1 draws the edges: the simple blocks;
// 0 the members of caisson-type blocks) and the display value (the opacity: 0.8 for simple
// blocks and shells, 1.0 for fillings), and the suffix of its group.
struct SceneStyle {
    SceneColour colour;
    int16_t displayFlag = 1;
    double displayValue = 0.8;
    std::string suffix;
};

// The extrusion axis of a prism: the points lie in a level plane and are swept up (0), in a
// plane of constant y and swept along the wall (1), in a plane of constant x and swept
// across (2). A negative length sweeps towards smaller coordinates.
inline constexpr int16_t kSweepUp = 0, kSweepAlong = 1, kSweepAcross = 2;

// The prism of a quadrilateral or a triangle.
void writeExtrude4x(SceneLines& out, const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3,
                    const ScenePoint& p4, double length, int16_t axis, const SceneStyle& style);
void writeExtrude3x(SceneLines& out, const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3, double length,
                    int16_t axis, const SceneStyle& style);

// One triangle (Set_Polygon), corners in the order given.
void writeTriangle(SceneLines& out, const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3,
                   const SceneStyle& style);

// A closed pyramid on the base p1 p2 p3 p4 with the apex p5, as six triangles; the two
// writers differ in the order of the side triangles.
void writeQuadFaces(SceneLines& out, const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3,
                    const ScenePoint& p4, const ScenePoint& p5, const SceneStyle& style);
void writePentagonFaces(SceneLines& out, const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3,
                        const ScenePoint& p4, const ScenePoint& p5, const SceneStyle& style);

// A closed wedge as eight triangles: faces p1 p2 p3 p4, p1 p5 p6 p2 and p3 p6 p5 p4, ends
// p1 p4 p5 and p2 p3 p6.
void writeHexagonFaces(SceneLines& out, const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3,
                       const ScenePoint& p4, const ScenePoint& p5, const ScenePoint& p6, const SceneStyle& style);

// The prism of a polygon of the first `count` points: a point equal to the one before it in
// the list is left out; the first point always stays (also for a count of 0 or 1).
void writeExtrudeXx(SceneLines& out, int count, std::span<const ScenePoint> points, double length, int16_t axis,
                    const SceneStyle& style);

// The convex solid of the first `count` points, every one of them written.
void writeConvexGeo(SceneLines& out, int count, std::span<const ScenePoint> points, const SceneStyle& style);

// One statement of the member runs of a caisson-type block, kept apart from its text: a
// member's comment line, or a solid with the points its writer takes (in that order), the
// length and axis of a prism, and how it is drawn. The runs are built first and printed
// into their group afterwards.
enum class SolidKind : int8_t {
    Comment,        // "  //  " and the member's name
    Extrude4x,      // 4 points, length, axis
    Extrude3x,      // 3 points, length, axis
    QuadFaces,      // pyramid: 4 base points, apex
    PentagonFaces,  // pyramid: 4 base points, apex
    HexagonFaces,   // wedge: 6 points
    ExtrudeXx,      // prism of a polygon: every point, length, axis
    ConvexGeo,      // convex solid of every point
};

struct SolidStatement {
    SolidKind kind = SolidKind::Comment;
    std::string comment;
    std::vector<ScenePoint> points;
    double length = 0;
    int16_t axis = kSweepUp;
    SceneColour colour;
    int16_t displayFlag = 0;
    double displayValue = 0.8;
};
using SolidRun = std::vector<SolidStatement>;

// Prints a run: its comment lines, and each solid through its statement writer into the
// group Block<suffix>.
void printSolidRun(SceneLines& out, const SolidRun& run, const std::string& suffix);

// Whether every number of a run is finite: a statement must never carry an infinity or a
// NaN.
bool solidRunFinite(const SolidRun& run);

// The simple-block solids: each declares the block's group and sweeps the block's section
// along the wall. Arbitrary shapes, rectangles and layer-volume blocks take the scene
// length; an upright wave-dissipating block by dimensions its own length. A layer-volume
// block repeats its unit along the wall with equal gaps, the last unit ending at the
// scene length. The result is false when the block got its group without a solid (a
// layer-volume block whose units cannot be counted: a unit length of 0 or less).
bool writeArbitraryBlockSolid(SceneLines& out, const DataSet& ds, int slot, double sceneLength, int16_t blockNumber,
                              GroupNameList& groups);
bool writeRectangleBlockSolid(SceneLines& out, const DataSet& ds, int slot, double sceneLength, int16_t blockNumber,
                              GroupNameList& groups);
bool writeUprightDissipatingBlockSolid(SceneLines& out, const DataSet& ds, int slot, int16_t blockNumber,
                                       GroupNameList& groups);
bool writeLayerVolumeBlockSolid(SceneLines& out, const DataSet& ds, int slot, double sceneLength, int16_t blockNumber,
                                GroupNameList& groups);

// The positions along the wall at which the units of a layer-volume block start: as many
// units of length `unit` as fit in `sceneLength`, the first at 0 and, with two or more, the
// last ending at the scene length. Empty when the units cannot be counted.
std::vector<double> layerVolumeUnitStarts(double unit, double sceneLength);

}  // namespace design
