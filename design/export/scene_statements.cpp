#include "design/export/scene_statements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "platform/numtext.h"

namespace design {

namespace {

std::string coordinates(std::initializer_list<const ScenePoint*> points) {
    std::string s;
    for (const ScenePoint* p : points) s += sceneReal(p->x) + "," + sceneReal(p->y) + "," + sceneReal(p->z) + ",";
    return s;
}

// "red,green,blue,flag,value);  Block<suffix>.add(<variable>);"
std::string styleAndGroup(const SceneStyle& st, const char* variable) {
    return sceneInt(st.colour.red) + "," + sceneInt(st.colour.green) + "," + sceneInt(st.colour.blue) + "," +
           sceneInt(st.displayFlag) + "," + sceneReal(st.displayValue) + ");  Block" + st.suffix + ".add(" + variable +
           ");";
}

void pointLine(SceneLines& out, int j, const ScenePoint& p) {
    const std::string i = sceneInt(j);
    out.push_back("  px[" + i + "] = " + sceneReal(p.x) + ";    py[" + i + "] = " + sceneReal(p.y) + ";    pz[" + i +
                  "] = " + sceneReal(p.z) + ";");
}

// A block name as it may stand in a comment line of the script: a line break (or any other
// control character) would end the comment and let the rest of the name run as script.
std::string commentText(const std::string& name) {
    std::string s = name;
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return s;
}

void nameComment(SceneLines& out, const std::string& name) {
    out.emplace_back();
    out.push_back("  //  " + commentText(name));
}

const BlockRecord& slotRecord(const DataSet& ds, int slot) { return ds.blocks.slots[static_cast<std::size_t>(slot)]; }

SceneStyle simpleStyle(SceneColour colour, int16_t blockNumber) {
    return SceneStyle{colour, 1, 0.8, blockGroupName(blockNumber, 0)};
}

// The section of a simple block in the plane y = 0, swept along the wall.
void writeSection(SceneLines& out, const std::string& name, int count, std::span<const ScenePoint> points,
                  double length, const SceneStyle& style) {
    nameComment(out, name);
    writeExtrudeXx(out, count, points, length, kSweepAlong, style);
}

std::array<ScenePoint, 4> corners(const std::array<double, kSmallOutlineCapacity>& x,
                                  const std::array<double, kSmallOutlineCapacity>& y) {
    std::array<ScenePoint, 4> p{};
    for (std::size_t j = 0; j < 4; ++j) p[j] = {x[j], 0, y[j]};
    return p;
}

}  // namespace

void writeExtrude4x(SceneLines& out, const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3,
                    const ScenePoint& p4, double length, int16_t axis, const SceneStyle& style) {
    out.push_back("  var exrudegeo = Set_Extrude4x(" + coordinates({&p1, &p2, &p3, &p4}) + sceneReal(length) + "," +
                  sceneInt(axis) + "," + styleAndGroup(style, "exrudegeo"));
}

void writeExtrude3x(SceneLines& out, const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3, double length,
                    int16_t axis, const SceneStyle& style) {
    out.push_back("  var exrudegeo = Set_Extrude3x(" + coordinates({&p1, &p2, &p3}) + sceneReal(length) + "," +
                  sceneInt(axis) + "," + styleAndGroup(style, "exrudegeo"));
}

void writeTriangle(SceneLines& out, const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3,
                   const SceneStyle& style) {
    out.push_back("  var exrudegeo = Set_Polygon(" + coordinates({&p1, &p2, &p3}) + styleAndGroup(style, "exrudegeo"));
}

namespace {

// Triangles of a solid, each given by three of the corners (numbered from 1).
void writeTriangles(SceneLines& out, std::initializer_list<const ScenePoint*> corners,
                    std::initializer_list<std::array<int, 3>> triangles, const SceneStyle& style) {
    const ScenePoint* const* p = corners.begin();
    for (const auto& t : triangles) writeTriangle(out, *p[t[0] - 1], *p[t[1] - 1], *p[t[2] - 1], style);
}

}  // namespace

void writeQuadFaces(SceneLines& out, const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3,
                    const ScenePoint& p4, const ScenePoint& p5, const SceneStyle& style) {
    writeTriangles(out, {&p1, &p2, &p3, &p4, &p5}, {{1, 2, 3}, {3, 4, 1}, {2, 1, 5}, {4, 3, 5}, {1, 4, 5}, {2, 5, 3}},
                   style);
}

void writePentagonFaces(SceneLines& out, const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3,
                        const ScenePoint& p4, const ScenePoint& p5, const SceneStyle& style) {
    writeTriangles(out, {&p1, &p2, &p3, &p4, &p5}, {{1, 2, 3}, {3, 4, 1}, {1, 4, 5}, {4, 3, 5}, {2, 1, 5}, {3, 2, 5}},
                   style);
}

void writeHexagonFaces(SceneLines& out, const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3,
                       const ScenePoint& p4, const ScenePoint& p5, const ScenePoint& p6, const SceneStyle& style) {
    writeTriangles(out, {&p1, &p2, &p3, &p4, &p5, &p6},
                   {{1, 2, 3}, {3, 4, 1}, {1, 5, 6}, {6, 2, 1}, {3, 6, 5}, {5, 4, 3}, {3, 2, 6}, {1, 4, 5}}, style);
}

void writeExtrudeXx(SceneLines& out, int count, std::span<const ScenePoint> points, double length, int16_t axis,
                    const SceneStyle& style) {
    const ScenePoint first = points.empty() ? ScenePoint{} : points[0];
    pointLine(out, 0, first);
    int kept = 1;
    const int n = std::min<int>(count, static_cast<int>(points.size()));
    for (int i = 1; i < n; ++i) {
        const ScenePoint& p = points[static_cast<std::size_t>(i)];
        const ScenePoint& before = points[static_cast<std::size_t>(i - 1)];
        if (p.x == before.x && p.y == before.y && p.z == before.z) continue;
        pointLine(out, kept++, p);
    }
    out.push_back("  np = " + sceneInt(kept) + ";");
    out.push_back("  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ," + sceneReal(length) + "," + sceneInt(axis) + "," +
                  styleAndGroup(style, "exrudegeo"));
    out.emplace_back();
}

void writeConvexGeo(SceneLines& out, int count, std::span<const ScenePoint> points, const SceneStyle& style) {
    const int n = std::clamp<int>(count, 0, static_cast<int>(points.size()));
    for (int j = 0; j < n; ++j) pointLine(out, j, points[static_cast<std::size_t>(j)]);
    out.push_back("  np = " + sceneInt(n) + ";");
    out.push_back("  var convexgeo = Set_ConvexGeo( np , px,py,pz ," + styleAndGroup(style, "convexgeo"));
    out.emplace_back();
}

void printSolidRun(SceneLines& out, const SolidRun& run, const std::string& suffix) {
    for (const SolidStatement& st : run) {
        if (st.kind == SolidKind::Comment) {
            out.push_back("  //  " + st.comment);
            continue;
        }
        const SceneStyle style{st.colour, st.displayFlag, st.displayValue, suffix};
        // A point the statement lacks stands at the origin (the runs give every writer its
        // full count).
        auto p = [&st](std::size_t i) { return i < st.points.size() ? st.points[i] : ScenePoint{}; };
        const int count = static_cast<int>(st.points.size());
        switch (st.kind) {
        case SolidKind::Extrude4x: writeExtrude4x(out, p(0), p(1), p(2), p(3), st.length, st.axis, style); break;
        case SolidKind::Extrude3x: writeExtrude3x(out, p(0), p(1), p(2), st.length, st.axis, style); break;
        case SolidKind::QuadFaces: writeQuadFaces(out, p(0), p(1), p(2), p(3), p(4), style); break;
        case SolidKind::PentagonFaces: writePentagonFaces(out, p(0), p(1), p(2), p(3), p(4), style); break;
        case SolidKind::HexagonFaces: writeHexagonFaces(out, p(0), p(1), p(2), p(3), p(4), p(5), style); break;
        case SolidKind::ExtrudeXx: writeExtrudeXx(out, count, st.points, st.length, st.axis, style); break;
        case SolidKind::ConvexGeo: writeConvexGeo(out, count, st.points, style); break;
        case SolidKind::Comment: break;
        }
    }
}

bool solidRunFinite(const SolidRun& run) {
    for (const SolidStatement& st : run) {
        if (!std::isfinite(st.length) || !std::isfinite(st.displayValue)) return false;
        for (const ScenePoint& q : st.points)
            if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z)) return false;
    }
    return true;
}

bool writeArbitraryBlockSolid(SceneLines& out, const DataSet& ds, int slot, double sceneLength, int16_t blockNumber,
                              GroupNameList& groups) {
    const PolygonBlockPart& p = slotRecord(ds, slot).polygon;
    const SceneStyle style = simpleStyle(colourForUnitWeight(p.unitWeights[0]), blockNumber);
    declareBlockGroup(out, style.suffix, groups);
    const int count = std::clamp<int>(p.vertexCount, 0, kPolygonVertexMax);
    std::array<ScenePoint, kPolygonVertexCapacity> points{};
    for (std::size_t j = 0; j < static_cast<std::size_t>(count); ++j)
        points[j] = {p.vertexX[j] + p.placementX, 0, p.vertexY[j] + p.placementY};
    writeSection(out, p.name, count, points, sceneLength, style);
    return true;
}

bool writeRectangleBlockSolid(SceneLines& out, const DataSet& ds, int slot, double sceneLength, int16_t blockNumber,
                              GroupNameList& groups) {
    const PolygonBlockPart& p = slotRecord(ds, slot).polygon;
    const SceneStyle style = simpleStyle(colourForUnitWeight(p.unitWeights[0]), blockNumber);
    declareBlockGroup(out, style.suffix, groups);
    std::array<ScenePoint, 4> points{};
    for (std::size_t j = 0; j < 4; ++j)
        points[j] = {p.vertexX[kRectangleCornerFirst + j], 0, p.vertexY[kRectangleCornerFirst + j]};
    writeSection(out, p.name, 4, points, sceneLength, style);
    return true;
}

bool writeUprightDissipatingBlockSolid(SceneLines& out, const DataSet& ds, int slot, int16_t blockNumber,
                                       GroupNameList& groups) {
    const UprightBlockPart& u = slotRecord(ds, slot).upright;
    // Always the colour of the unit weight 22.6.
    const SceneStyle style = simpleStyle({217, 217, 217}, blockNumber);
    declareBlockGroup(out, style.suffix, groups);
    writeSection(out, u.name, 4, corners(u.outlineX, u.outlineY), u.length, style);
    return true;
}

std::vector<double> layerVolumeUnitStarts(double unit, double sceneLength) {
    std::vector<double> starts;
    if (!(unit > 0)) return starts;
    // The greatest whole number of units not above L / u; more than a 16-bit count of units
    // cannot be counted either.
    const double whole = std::floor(sceneLength / unit);
    if (!(whole >= 0 && whole <= platform::kInt16Highest)) return starts;
    const int n = static_cast<int>(whole);
    const double gap = n >= 2 ? (sceneLength - unit * n) / (n - 1) : 0;
    double offset = 0;
    for (int i = 0; i < n; ++i) {
        starts.push_back(offset);
        offset += unit + gap;
    }
    return starts;
}

bool writeLayerVolumeBlockSolid(SceneLines& out, const DataSet& ds, int slot, double sceneLength, int16_t blockNumber,
                                GroupNameList& groups) {
    const LayeredBlockPart& l = slotRecord(ds, slot).layered;
    const SceneStyle style = simpleStyle(colourForUnitWeight(l.unitWeights[0]), blockNumber);
    const std::vector<double> starts = layerVolumeUnitStarts(l.length, sceneLength);
    declareBlockGroup(out, style.suffix, groups);
    std::array<ScenePoint, 4> points = corners(l.outlineX, l.outlineY);
    for (double start : starts) {
        for (ScenePoint& p : points) p.y = start;
        writeSection(out, l.name, 4, points, l.length, style);
    }
    return !starts.empty();
}

}  // namespace design
