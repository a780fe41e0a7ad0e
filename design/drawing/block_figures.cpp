/*
 * Turns one block of the data set into lines and dots for drawing, and lists the points by which a
 * block counts towards the drawing's extent. blockFigure starts from an empty figure and hands it,
 * by block type, to one function that appends segments and dots, mostly from outline points
 * already stored in the record. Counts from the data are clamped before they bound an index, so a
 * damaged or half-filled record gives a smaller figure and not a read past an array. The data set
 * is only read.
 */
#include "design/drawing/block_figures.h"

#include <algorithm>
#include <cmath>

#include "design/model/geometry.h"

namespace design {

namespace {

// Brings a stored count into the range of its array: with 20 elements, -3 becomes 0 and 25 becomes
// 20.
template <typename Arr>
int capped(int count, const Arr& arr)
{
    return std::clamp(count, 0, static_cast<int>(arr.size()));
}

// Lines along a point list: from point first + i - 1 to point first + i, i = 1 .. count - 1,
// then from the last back to the first.
template <typename XS, typename YS>
void closedOutline(BlockFigure& f, const XS& xs, const YS& ys, int first, int count)
{
    // With a count of 0 the closing line would read point first - 1. A count of 1 passes and gives
    // one line of no length; a count of 4 gives 0-1, 1-2, 2-3 and 3-0.
    if (count < 1) return;
    auto at = [&](int i) { return static_cast<std::size_t>(first + i); };
    for (int i = 1; i < count; ++i)
        f.segments.push_back({xs[at(i - 1)], ys[at(i - 1)], xs[at(i)], ys[at(i)]});
    f.segments.push_back({xs[at(count - 1)], ys[at(count - 1)], xs[at(0)], ys[at(0)]});
}

// Takes an end index, not a count as closedOutline does: points first to end - 1 get a dot.
template <typename XS, typename YS>
void dotsOf(BlockFigure& f, const XS& xs, const YS& ys, int first, int end)
{
    for (int i = first; i < end; ++i)
        f.dots.push_back({xs[static_cast<std::size_t>(i)], ys[static_cast<std::size_t>(i)]});
}

// The vertices are stored relative to the placement point, so they are shifted into copies first;
// the record itself stays as it is.
void arbitraryFigure(BlockFigure& f, const PolygonBlockPart& p)
{
    const int n = capped(p.vertexCount, p.vertexX);
    std::vector<double> xs(static_cast<std::size_t>(n)), ys(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        xs[static_cast<std::size_t>(i)] = p.vertexX[static_cast<std::size_t>(i)] + p.placementX;
        ys[static_cast<std::size_t>(i)] = p.vertexY[static_cast<std::size_t>(i)] + p.placementY;
    }
    closedOutline(f, xs, ys, 0, n);
    dotsOf(f, xs, ys, 0, n);
}

// Unlike the arbitrary polygon, the four corners are used as stored, with no placement added. They
// start at kRectangleCornerFirst within the vertex arrays.
void rectangleFigure(BlockFigure& f, const PolygonBlockPart& p)
{
    closedOutline(f, p.vertexX, p.vertexY, kRectangleCornerFirst, 4);
    dotsOf(f, p.vertexX, p.vertexY, kRectangleCornerFirst, kRectangleCornerFirst + 4);
}

void uprightFigure(BlockFigure& f, const UprightBlockPart& u)
{
    closedOutline(f, u.outlineX, u.outlineY, 0, 4);
    dotsOf(f, u.outlineX, u.outlineY, 0, 4);
}

// Draws the shape's segments at the block's placement. A block facing right is mirrored within the
// shape's width: with placement 10, width 4 and a point at 1, x is 10 + (4 - 1) = 13 in place of
// 11.
void layeredFigure(BlockFigure& f, const LayeredBlockPart& l, const BlockShape& s)
{
    auto wx = [&](int v) {
        const double sx = s.pointX[static_cast<std::size_t>(v)];
        return l.facingRight != 0 ? l.placementX + (s.width - sx) : l.placementX + sx;
    };
    auto wy = [&](int v) { return l.placementY + s.pointY[static_cast<std::size_t>(v)]; };
    const int segments = std::clamp<int>(s.segmentCount, 0, kShapeSegmentMax);
    const int lastPoint = static_cast<int>(kShapePointCapacity) - 1;
    // Segments are numbered from 1; entry 0 of the segment arrays is not read.
    for (int i = 1; i <= segments; ++i) {
        const int a = s.segmentStart[static_cast<std::size_t>(i)];
        const int b = s.segmentEnd[static_cast<std::size_t>(i)];
        if (a < 0 || a > lastPoint || b < 0 || b > lastPoint) continue;  // not a vertex
        FigureSegment seg{wx(a), wy(a), wx(b), wy(b)};
        seg.dotted = s.segmentKind[static_cast<std::size_t>(i)] != 0;
        f.segments.push_back(seg);
    }
    // Only the first four points of the shape get dots, whichever points the segments use.
    for (int v = 0; v < 4; ++v) f.dots.push_back({wx(v), wy(v)});
    f.roundDown = true;
}

// The outline arrays hold the n outer points first, then 14 points for each room. The outer line
// is closed, while each room is an open line through its 14 points.
void caissonFigure(BlockFigure& f, const CaissonBlockPart& c)
{
    const int total = capped(c.outlineCount, c.outlineX);
    const int n = std::clamp<int>(c.outerOutlineCount, 0, total);
    const auto& X = c.outlineX;
    const auto& Y = c.outlineY;
    closedOutline(f, X, Y, 0, n);
    // Rooms whose 14 points all exist.
    int rooms = std::clamp<int>(c.roomCountTransverse, 0, kRoomsMax);
    while (rooms > 0 && n + 14 * rooms > total) --rooms;
    // Point j (0 to 13) of room k. With n = 8, point 2 of room 1 is entry 8 + 14 + 2 = 24. The
    // loop above has dropped rooms not fully stored: 40 points leave 32 for rooms, so 3 rooms
    // become 2.
    auto pt = [&](int k, int j) { return static_cast<std::size_t>(n + 14 * k + j); };
    // With lowered partitions the end segments next to a partition (12-13 on its left side, 0-1 on
    // its right) are left out, and one line across the partition joins point 12 of a room to point
    // 1 of the next. The outermost ends, in the first and last room, are kept.
    const bool lowered = c.topBandPresent == 1 && c.topBandLoweredPartitions == 1;
    for (int k = 0; k < rooms; ++k) {
        for (int j = 1; j <= 13; ++j) {
            if (lowered && j == 13 && k != rooms - 1) continue;
            if (lowered && j == 1 && k != 0) continue;
            f.segments.push_back({X[pt(k, j - 1)], Y[pt(k, j - 1)], X[pt(k, j)], Y[pt(k, j)]});
        }
    }
    if (lowered) {
        for (int k = 0; k + 1 < rooms; ++k)
            f.segments.push_back({X[pt(k, 12)], Y[pt(k, 12)], X[pt(k + 1, 1)], Y[pt(k + 1, 1)]});
    }
    // Filling-layer boundaries, each from the first left-wall and the first right-wall
    // segment that its level crosses (the steps into the top band are never tried).
    static const int kLeft[5][2] = {{0, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 6}};
    static const int kRight[5][2] = {{7, 8}, {8, 9}, {9, 10}, {10, 11}, {12, 13}};
    const int layers = std::clamp<int>(c.fillingLayerCount, 0, kFillingLayersMax);
    // The level line used for the intersections runs over the width and the footing on both sides.
    const double hx1 = c.placementX, hx2 = c.placementX + c.width + 2 * c.footingLength;
    // Gives the x of the first segment in the list that the level meets, counting return values 0
    // and 1 of segmentIntersection as a hit. Without a hit x is left alone, so the caller must
    // test the result.
    auto crossing = [&](int k, const int (*segs)[2], double y, double& x) {
        for (int s = 0; s < 5; ++s) {
            double cx = 0, cy = 0;
            const int16_t r = segmentIntersection(hx1, y, hx2, y, X[pt(k, segs[s][0])], Y[pt(k, segs[s][0])],
                                                  X[pt(k, segs[s][1])], Y[pt(k, segs[s][1])], cx, cy);
            if (r == 0 || r == 1) {
                x = cx;
                return true;
            }
        }
        return false;
    };
    for (int k = 0; k < rooms; ++k) {
        double y = c.placementY + c.height;
        // The last layer has no boundary below it, so 3 layers give 2 lines. With the top at 10
        // and thicknesses 2 and 3 these lie at 8 and 5. A level that misses a wall draws nothing
        // but still counts for the next one.
        for (int j = 0; j + 1 < layers; ++j) {
            y -= c.fillingLayerThickness[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
            double xl = 0, xr = 0;
            if (crossing(k, kLeft, y, xl) && crossing(k, kRight, y, xr)) f.segments.push_back({xl, y, xr, y});
        }
    }
    dotsOf(f, X, Y, 0, n);
    dotsOf(f, X, Y, n, n + 14 * rooms);
}

// Here each cell has 4 points after the n outer ones, and only the sides 0-1 and 2-3 are drawn for
// it. Dotted lines then show the slits, and full lines the filling layers.
void cellularFigure(BlockFigure& f, const CaissonBlockPart& c)
{
    const int total = capped(c.outlineCount, c.outlineX);
    const int n = std::clamp<int>(c.outerOutlineCount, 0, total);
    const auto& X = c.outlineX;
    const auto& Y = c.outlineY;
    closedOutline(f, X, Y, 0, n);
    int cells = std::clamp<int>(c.roomCountTransverse, 0, kRoomsMax);
    while (cells > 0 && n + 4 * cells > total) --cells;
    auto pt = [&](int k, int j) { return static_cast<std::size_t>(n + 4 * k + j); };
    for (int k = 0; k < cells; ++k) {
        f.segments.push_back({X[pt(k, 0)], Y[pt(k, 0)], X[pt(k, 1)], Y[pt(k, 1)]});
        f.segments.push_back({X[pt(k, 2)], Y[pt(k, 2)], X[pt(k, 3)], Y[pt(k, 3)]});
    }
    auto dotted = [&](double x1, double y1, double x2, double y2) {
        FigureSegment s{x1, y1, x2, y2};
        s.dotted = true;
        f.segments.push_back(s);
    };
    const SlitShape& part = c.transversePartitionSlit;
    if (part.present == 1) {
        // Limited by the size of openingWidths as well, which is separate from the limit on rooms.
        for (int k = 0; k < cells && k < static_cast<int>(kSlitWidthCapacity); ++k) {
            const double w = part.openingWidths[static_cast<std::size_t>(k)];
            // Written as a negation so that a width that is not a number is skipped too.
            if (!(w > 0.0001)) continue;
            // Centres the opening in the cell: a cell 4 wide with an opening of 1 starts it (4 -
            // 1) / 2 = 1.5 from the cell's point 0.
            const double xL = (c.roomWidthsTransverse[static_cast<std::size_t>(k)] - w) / 2 + X[pt(k, 0)];
            const double xR = xL + w;
            const double yT = Y[pt(k, 0)] - part.depthFromTop;
            const double yB = yT - part.openingHeight;
            dotted(xL, yT, xR, yT);
            dotted(xR, yT, xR, yB);
            dotted(xR, yB, xL, yB);
            dotted(xL, yB, xL, yT);
        }
    }
    // For footing types 5 and up the stored footing length is ignored, so the walls start at the
    // placement point itself.
    const double footing = c.footingType < 5 ? c.footingLength : 0.0;
    const double tw = c.sideWallThicknessTransverse;
    // Marks a slit by two dotted lines across the wall, at the top and bottom of the opening; x0
    // is the wall's left face. Depths are measured down from the top of the caisson.
    auto sideWall = [&](const SlitShape& s, double x0) {
        if (s.present != 1) return;
        const double y0 = c.placementY + c.height - s.depthFromTop;
        const double y1 = y0 - s.openingHeight;
        dotted(x0, y0, x0 + tw, y0);
        dotted(x0, y1, x0 + tw, y1);
    };
    sideWall(c.insideWallSlit, c.placementX + footing + c.width - tw);
    sideWall(c.outsideWallSlit, c.placementX + footing);
    const int layers = std::clamp<int>(c.fillingLayerCount, 0, kFillingLayersMax);
    for (int k = 0; k < cells; ++k) {
        double y = c.placementY + c.height;
        for (int j = 0; j + 1 < layers; ++j) {
            y -= c.fillingLayerThickness[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
            // Points 0 and 2 give the x of the two sides, so no intersection is needed as it is in
            // caissonFigure.
            f.segments.push_back({X[pt(k, 0)], y, X[pt(k, 2)], y});
        }
    }
    dotsOf(f, X, Y, 0, n);
    dotsOf(f, X, Y, n, n + 4 * cells);
}

// After the n outer points come 7 points for the front room, then 6 for each further room. The
// layer lines are not taken from these points but worked out from the dimensions.
void slopingTopFigure(BlockFigure& f, const SlopingTopCaissonPart& c)
{
    const int total = capped(c.outlineCount, c.outlineX);
    const int n = std::clamp<int>(c.outerOutlineCount, 0, total);
    const auto& X = c.outlineX;
    const auto& Y = c.outlineY;
    closedOutline(f, X, Y, 0, n);
    auto at = [](int i) { return static_cast<std::size_t>(i); };
    // Draws an open line; it reads segments + 1 points, so the callers must check that the last
    // one, first + segments, exists.
    auto open = [&](int first, int segments) {
        for (int i = 1; i <= segments; ++i)
            f.segments.push_back({X[at(first + i - 1)], Y[at(first + i - 1)], X[at(first + i)], Y[at(first + i)]});
    };
    const int rooms = std::clamp<int>(c.roomCountTransverse, 0, kRoomsMax);
    // The front room's line ends on the top of the first partition, joining room 1's first
    // point; with a single room there is no such point and the line ends at the partition.
    if (n + 7 < total && rooms >= 2)
        open(n, 7);
    else if (n + 6 < total)
        open(n, 6);
    for (int i = 1; i < rooms; ++i) {
        // Room 1 starts at n + 7, room 2 at n + 13. The first room whose sixth point is missing
        // ends the loop.
        const int first = n + 7 + 6 * (i - 1);
        if (first + 5 >= total) break;
        open(first, 5);
    }
    // Filling-layer boundaries (only for a slope angle within (0, 90) degrees, the range
    // the outline is built for).
    const double a = c.slopeAngle * kPi / 180;
    const int layers = std::clamp<int>(c.fillingLayerCount, 0, kFillingLayersMax);
    if (c.slopeAngle > 0 && c.slopeAngle < 90 && std::sin(a) != 0 && std::tan(a) != 0) {
        const double x0 = c.placementX + (c.footingType < 5 ? c.footingLength : 0.0);
        const double xf = x0 + c.frontWallThickness;
        const double yt = c.placementY + c.height;
        const double yf = c.placementY + c.bottomSlabThickness;
        const double yh = yf + c.haunchWidth;
        const double yp = yt - c.firstPartitionDrop;
        // The sloping wall measured horizontally: a thickness of 0.5 at 30 degrees is 0.5 / 0.5 =
        // 1.0 wide.
        const double w = c.slopingWallThickness / std::sin(a);
        // The wall's inner face is a sloping line from (xs, yt) at the top down to (xf, yk), where
        // it meets the inner face of the front wall.
        const double yk = yt - c.slopeHeight - (w - c.frontWallThickness) * std::tan(a);
        const double xs = x0 + c.slopeHeight / std::tan(a) + w;
        // Left and right inner faces of each room. With xf = 0.5, widths of 4 and a partition of
        // 0.2, room 0 runs from 0.5 to 4.5 and room 1 from 4.7 to 8.7.
        std::vector<double> L(static_cast<std::size_t>(rooms)), R(static_cast<std::size_t>(rooms));
        double left = xf;
        for (int k = 0; k < rooms; ++k) {
            L[at(k)] = left;
            R[at(k)] = left + c.roomWidthsTransverse[at(k)];
            left = R[at(k)] + c.partitionThicknessTransverse;
        }
        for (int k = 0; k < rooms; ++k) {
            double y = yt;
            for (int j = 0; j + 1 < layers; ++j) {
                y -= c.fillingLayerThickness[at(j)][at(k)];
                double xl = 0, xr = 0;
                if (k == 0) {
                    // Above yk the left end follows the sloping face, by interpolation that gives
                    // xs at yt and xf at yk; below it the face is upright. The test against yt
                    // keeps the divisor from being 0.
                    xl = (y > yk && yk != yt) ? xs + (xf - xs) * (y - yt) / (yk - yt) : xf;
                    // Above the top of the first partition the front two rooms are one space, so
                    // the front room's line runs on to the right face of room 1.
                    xr = (y > yp && rooms >= 2) ? R[1] : R[0];
                } else if (k == 1) {
                    // The front room has already drawn this level across both rooms. y is lowered
                    // before the jump, so the levels below stay right.
                    if (y > yp) continue;
                    xl = L[1];
                    xr = R[1];
                } else {
                    xl = L[at(k)];
                    xr = R[at(k)];
                }
                // A level at or below the top of the bottom slab is not drawn; 0.0001 is the
                // tolerance.
                if (!(y - yf >= 0.0001)) continue;
                FigureSegment s{xl, y, xr, y};
                // Within the haunch the line has to be shorter. haunchWidth also serves as its
                // height, so a level 0.2 below the haunch's top gets 0.2.
                s.shorten = yh - y >= 0.0001 ? yh - y : 0.0;
                f.segments.push_back(s);
            }
        }
    }
    dotsOf(f, X, Y, 0, total);
}

}  // namespace

// A slot out of range, or a type not listed here, gives an empty figure and no error.
BlockFigure blockFigure(const DataSet& ds, int slot)
{
    BlockFigure f;
    if (slot < 0 || slot >= kBlockSlotsUsed) return f;
    const BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
    switch (b.blockType) {
    case kBlockArbitrary: arbitraryFigure(f, b.polygon); break;
    case kBlockRectangle: rectangleFigure(f, b.polygon); break;
    case kBlockCaisson: caissonFigure(f, b.caisson); break;
    case kBlockCellular: cellularFigure(f, b.caisson); break;
    case kBlockUpright: uprightFigure(f, b.upright); break;
    case kBlockLayered: {
        // The shape is looked up by an index stored in the block; an index outside the table
        // leaves the figure empty.
        const int si = b.layered.shapeIndex;
        if (si >= 0 && si < static_cast<int>(ds.shapes.entries.size()))
            layeredFigure(f, b.layered, ds.shapes.entries[static_cast<std::size_t>(si)]);
        break;
    }
    case kBlockSlopingTopCaisson: slopingTopFigure(f, b.slopingTop); break;
    default: break;
    }
    return f;
}

// Calls fn at once, in stored order, for each outer point of the block; room points are not passed
// on. A slot out of range or another type gives no call, so the caller must cope with no points.
void forEachBlockExtentPoint(const DataSet& ds, int slot, const std::function<void(double, double)>& fn)
{
    if (slot < 0 || slot >= kBlockSlotsUsed) return;
    const BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
    auto at = [](int i) { return static_cast<std::size_t>(i); };
    switch (b.blockType) {
    case kBlockArbitrary: {
        const PolygonBlockPart& p = b.polygon;
        // A vertex with either coordinate unset is passed over. The test is made on the stored
        // values, since after adding the placement they would no longer equal the marker.
        for (int i = 0; i < capped(p.vertexCount, p.vertexX); ++i)
            if (p.vertexX[at(i)] != kUnsetCoordinate && p.vertexY[at(i)] != kUnsetCoordinate)
                fn(p.vertexX[at(i)] + p.placementX, p.vertexY[at(i)] + p.placementY);
        break;
    }
    case kBlockRectangle: {
        const PolygonBlockPart& p = b.polygon;
        for (int i = kRectangleCornerFirst; i < kRectangleCornerFirst + 4; ++i)
            if (p.vertexX[at(i)] != kUnsetCoordinate && p.vertexY[at(i)] != kUnsetCoordinate)
                fn(p.vertexX[at(i)], p.vertexY[at(i)]);
        break;
    }
    case kBlockCaisson:
    case kBlockCellular:
        for (int i = 0; i < std::clamp<int>(b.caisson.outerOutlineCount, 0, kOutlinePointCapacity); ++i)
            fn(b.caisson.outlineX[at(i)], b.caisson.outlineY[at(i)]);
        break;
    case kBlockUpright:
        for (int i = 0; i < 4; ++i) fn(b.upright.outlineX[at(i)], b.upright.outlineY[at(i)]);
        break;
    case kBlockLayered:
        // Uses the outline kept in the block record, so unlike layeredFigure it does not need the
        // shape table.
        for (int i = 0; i < 4; ++i) fn(b.layered.outlineX[at(i)], b.layered.outlineY[at(i)]);
        break;
    case kBlockSlopingTopCaisson:
        for (int i = 0; i < std::clamp<int>(b.slopingTop.outerOutlineCount, 0, kOutlinePointCapacity); ++i)
            fn(b.slopingTop.outlineX[at(i)], b.slopingTop.outlineY[at(i)]);
        break;
    default:
        break;
    }
}

}  // namespace design
