/*
 * Turns the dimensions of a block slot into the outline points and the label point stored in the
 * same record. The block kind selects the part of the record that is read and written; the
 * geometry itself comes from the construction functions of outline.h, and this code maps the
 * fields to their input and copies the result back. Outline and label are computed independently
 * of each other, but the labels of the upright and layered kinds copy or mirror the centroid, so
 * that must be up to date first. A slot or kind that cannot be handled leaves the record as it
 * was.
 */
#include "design/model/block_outline.h"

#include <algorithm>
#include <cmath>

namespace design {

// Serves both the caisson and the cellular block, which share one record part; the kind travels
// along so that the construction can tell them apart.
RoomedBlockDimensions roomedDimensions(int kind, const CaissonBlockPart& c)
{
    RoomedBlockDimensions d;
    d.kind = kind;
    d.footingType = c.footingType;
    d.placementX = c.placementX;
    d.placementY = c.placementY;
    d.roomCount = c.roomCountTransverse;
    for (int i = 0; i < kRoomsMax; ++i) d.roomWidths[i] = c.roomWidthsTransverse[i];
    d.height = c.height;
    d.bottomSlabThickness = c.bottomSlabThickness;
    d.width = c.width;
    d.footingHeight = c.footingHeight;
    d.footingLength = c.footingLength;
    d.footingHaunch = c.footingHaunch;
    d.partitionThickness = c.partitionThicknessTransverse;
    d.haunchWidth = c.haunchWidth;
    d.sideWallThickness = c.sideWallThicknessTransverse;
    d.haunchHeight = c.haunchHeight;
    // A cellular block keeps the initial top-band values of the input structure, even if its
    // record still carries some.
    if (kind == kBlockCaisson) {
        d.topBandDepthFromTop = c.topBandDepthFromTop;
        d.topBandHeight = c.topBandHeight;
        d.topBandHaunchHeight = c.topBandHaunchHeight;
        d.topBandSideWallThickness = c.topBandSideWallThickness;
        d.topBandPartitionThickness = c.topBandPartitionThickness;
    }
    d.sideWallMode = c.sideWallMode;
    return d;
}

// Fills the slope and wall fields particular to this kind. The top band, side-wall and
// haunch-height fields, which the other overload sets, stay at their initial values.
RoomedBlockDimensions roomedDimensions(const SlopingTopCaissonPart& c)
{
    RoomedBlockDimensions d;
    d.kind = kBlockSlopingTopCaisson;
    d.footingType = c.footingType;
    d.placementX = c.placementX;
    d.placementY = c.placementY;
    d.roomCount = c.roomCountTransverse;
    for (int i = 0; i < kRoomsMax; ++i) d.roomWidths[i] = c.roomWidthsTransverse[i];
    d.height = c.height;
    d.bottomSlabThickness = c.bottomSlabThickness;
    d.width = c.width;
    d.footingHeight = c.footingHeight;
    d.footingLength = c.footingLength;
    d.footingHaunch = c.footingHaunch;
    d.partitionThickness = c.partitionThicknessTransverse;
    d.haunchWidth = c.haunchWidth;
    d.slopeHeight = c.slopeHeight;
    d.slopeAngle = c.slopeAngle;
    d.firstPartitionDrop = c.firstPartitionDrop;
    d.frontWallThickness = c.frontWallThickness;
    d.slopingWallThickness = c.slopingWallThickness;
    return d;
}

namespace {

// Stores a built caisson-family outline into the record's part.
template <typename Part>
OutlineStatus storeRoomedOutline(Part& part, const RoomedBlockOutline& o)
{
    // Returning before the first write keeps the previous outline, its counts and the footing
    // values when the construction fails.
    if (o.status != OutlineStatus::Built) return o.status;
    if (o.footingZeroed) {
        part.footingHeight = 0;
        part.footingLength = 0;
        part.footingHaunch = 0;
    }
    // Points beyond the 201 entries of the record's arrays are dropped, and the stored count is
    // the number actually copied.
    const std::size_t count = std::min(o.points.size(), kOutlinePointCapacity);
    for (std::size_t i = 0; i < count; ++i) {
        part.outlineX[i] = o.points[i].x;
        part.outlineY[i] = o.points[i].y;
    }
    part.outerOutlineCount = static_cast<int16_t>(o.outerCount);
    part.outlineCount = static_cast<int16_t>(count);
    return OutlineStatus::Built;
}

// Writes entries 0-3 of the five the arrays hold; entry 4 keeps its value.
template <typename Part>
void storeSmallOutline(Part& part, const std::array<OutlinePoint, 4>& pts)
{
    for (int k = 0; k < 4; ++k) {
        part.outlineX[k] = pts[k].x;
        part.outlineY[k] = pts[k].y;
    }
}

}  // namespace

// Reads the dimensions from the slot and writes the derived points into the same part. The status
// tells whether anything was stored: on any value other than Built the slot is unchanged.
OutlineStatus buildBlockOutline(DataSet& ds, int slot)
{
    // Slot 20 exists in the array but is refused as well, since only slots 0-19 are in use.
    if (slot < 0 || slot >= kBlockSlotsUsed) return OutlineStatus::InvalidInput;
    BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
    switch (b.blockType) {
    case kBlockRectangle: {
        PolygonBlockPart& p = b.polygon;
        // Entry 0 holds width and height, not a vertex. The absolute corners go to entries 10-13,
        // so the input survives and the outline can be rebuilt after a change of placement.
        const auto c = rectangleCorners(p.placementX, p.placementY, p.vertexX[0], p.vertexY[0]);
        for (int k = 0; k < 4; ++k) {
            p.vertexX[kRectangleCornerFirst + k] = c[k].x;
            p.vertexY[kRectangleCornerFirst + k] = c[k].y;
        }
        return OutlineStatus::Built;
    }
    case kBlockCaisson:
    case kBlockCellular:
        return storeRoomedOutline(b.caisson,
                                  buildRoomedBlockOutline(roomedDimensions(b.blockType, b.caisson)));
    case kBlockSlopingTopCaisson:
        return storeRoomedOutline(b.slopingTop, buildRoomedBlockOutline(roomedDimensions(b.slopingTop)));
    case kBlockUpright: {
        UprightBlockPart& u = b.upright;
        storeSmallOutline(u, uprightBlockOutline(u.placementX, u.placementY, u.width, u.height, u.faceSlope));
        return OutlineStatus::Built;
    }
    case kBlockLayered: {
        LayeredBlockPart& l = b.layered;
        const int count = ds.shapes.shapeCount;
        // The index must lie below both the number of shapes in use and the table size; -1, the
        // mark for no shape, fails the first test.
        if (l.shapeIndex < 0 || l.shapeIndex >= count || l.shapeIndex >= static_cast<int>(kShapeTableCapacity))
            return OutlineStatus::InvalidInput;
        const BlockShape& s = ds.shapes.entries[static_cast<std::size_t>(l.shapeIndex)];
        std::array<OutlinePoint, 4> pts{};
        // Shape points are numbered from 1, so entry 0 is skipped and points 1-4 form the outline.
        for (int k = 0; k < 4; ++k) pts[k] = {s.pointX[k + 1], s.pointY[k + 1]};
        storeSmallOutline(l, layeredBlockOutline(l.placementX, l.placementY, l.width, l.facingRight, pts));
        return OutlineStatus::Built;
    }
    // Includes the arbitrary shape, whose vertices are entered directly, and the empty slot.
    default:
        return OutlineStatus::NotBuilt;
    }
}

OutlineStatus buildBlockOutline(int16_t slot) { return buildBlockOutline(data(), slot); }

// Footing types below 5 shift the middle by the footing length; from type 5 on the width starts at
// the placement point.
double caissonLabelX(const CaissonBlockPart& c) {
    const double x = c.placementX + c.width / 2 + (c.footingType < 5 ? c.footingLength : 0.0);
    // Written as a negated comparison so that NaN also returns here. The bound keeps the count of
    // half millimetres, at most 2e15, well inside a long long.
    if (!(std::fabs(x) < 1e12)) return x;
    // Counted in half millimetres first, so that a half millimetre held in binary as a little
    // less still rounds away from zero.
    const double halves = x * 2000;
    const double whole = std::round(halves);
    // An x of 15.0005 gives 30001 halves; being odd, it moves one away from zero to 30002, which
    // is 15001 mm or 15.001. Likewise -14.9995 gives -29999, then -30000 and -15.0. An even count
    // is already a whole millimetre.
    if (std::fabs(halves - whole) < 1e-6) {
        const auto h = static_cast<long long>(whole);
        return static_cast<double>(h % 2 == 0 ? h / 2 : (h + (h > 0 ? 1 : -1)) / 2) / 1000;
    }
    // Not a half millimetre, so ordinary rounding has no tie to decide: 15.0006 becomes 15.001.
    return std::round(x * 1000) / 1000;
}

void computeBlockLabelPoint(DataSet& ds, int slot)
{
    if (slot < 0 || slot >= kBlockSlotsUsed) return;
    BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
    switch (b.blockType) {
    case kBlockArbitrary: {
        PolygonBlockPart& p = b.polygon;
        const int n = p.vertexCount;
        // Also keeps the division below from meeting a count of zero; the old label stays.
        if (n < 1 || n > kPolygonVertexMax) return;
        // Unused vertices (9999) are left out of the sums; the divisor stays the count.
        double sx = 0, sy = 0;
        for (int i = 0; i < n; ++i) {
            // One unset coordinate is enough to leave out the whole vertex.
            if (p.vertexX[i] == kUnsetCoordinate || p.vertexY[i] == kUnsetCoordinate) continue;
            sx += p.placementX + p.vertexX[i];
            sy += p.placementY + p.vertexY[i];
        }
        p.labelX = sx / n;
        p.labelY = sy / n;
        return;
    }
    case kBlockRectangle: {
        PolygonBlockPart& p = b.polygon;
        p.labelX = p.placementX + p.vertexX[0] / 2;
        p.labelY = p.placementY + p.vertexY[0] / 2;
        return;
    }
    case kBlockCaisson:
    case kBlockCellular: {
        CaissonBlockPart& c = b.caisson;
        c.labelX = caissonLabelX(c);
        c.labelY = c.placementY + c.height / 2;
        return;
    }
    case kBlockUpright:
        b.upright.labelX = b.upright.centroidX;
        b.upright.labelY = b.upright.centroidY;
        return;
    case kBlockLayered: {
        LayeredBlockPart& l = b.layered;
        // The stored centroid is absolute and belongs to the unmirrored block, so facing right
        // reflects it about the middle of the width: placement 5, width 2 and centroid 5.8 give 5
        // + 2 - 0.8 = 6.2.
        l.labelX = l.facingRight != 0 ? l.placementX + l.width - (l.centroidX - l.placementX) : l.centroidX;
        l.labelY = l.centroidY;
        return;
    }
    case kBlockSlopingTopCaisson: {
        SlopingTopCaissonPart& c = b.slopingTop;
        // Same footing rule as caissonLabelX, but the result is not held to whole millimetres.
        c.labelX = c.placementX + c.width / 2 + (c.footingType < 5 ? c.footingLength : 0.0);
        c.labelY = c.placementY + c.height / 2;
        return;
    }
    default:
        return;
    }
}

void computeBlockLabelPoint(int16_t slot) { computeBlockLabelPoint(data(), slot); }

}  // namespace design
