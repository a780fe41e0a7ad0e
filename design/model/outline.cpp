/*
 * Computes the corner points of wall blocks from their dimensions and stores them, with a label
 * point, in the block records of a data set. buildBlockOutline picks the geometry by block type:
 * caisson-like blocks are first copied into one common set of dimensions, built as a point list
 * and then stored, while the simpler blocks give four corners directly. The geometry functions
 * work on plain values and touch no record. computeBlockLabelPoint reads dimensions and centroids,
 * not the stored outline, but upright and layered blocks need their centroids set beforehand.
 */
#include "design/model/outline.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

// Types 1 and 2 have a footing on both sides, 3 and 4 on the sea side only, 6 and 7 on the land
// side only, and 5 none.
bool hasFrontFooting(int t) { return t >= 1 && t <= 4; }

}  // namespace

// Points are appended in a fixed order: the outer contour from the sea-side bottom corner up, over
// the crest and down the land side, then the rooms from sea to land. outerCount marks where the
// rooms begin, so a point added to the contour must stay before that count is taken.
RoomedBlockOutline buildRoomedBlockOutline(const RoomedBlockDimensions& d)
{
    RoomedBlockOutline out;
    const int n = d.roomCount;
    // Zero rooms has a status of its own, apart from the invalid input that a negative count
    // gives.
    if (n == 0) {
        out.status = OutlineStatus::NoRooms;
        return out;
    }
    const bool kindOk = d.kind == kBlockCaisson || d.kind == kBlockCellular ||
                        d.kind == kBlockSlopingTopCaisson;
    if (!kindOk || n < 0 || n > kRoomsMax || d.footingType < 1 || d.footingType > 7) {
        out.status = OutlineStatus::InvalidInput;
        return out;
    }
    // Stays 0 for the other kinds, which never reach the divisions by its sine and tangent.
    double theta = 0;
    if (d.kind == kBlockSlopingTopCaisson) {
        // The slope must rise: the sloping wall is divided by sin and tan of its angle.
        if (!(d.slopeAngle > 0 && d.slopeAngle < 90)) {
            out.status = OutlineStatus::InvalidInput;
            return out;
        }
        theta = d.slopeAngle * d.pi / 180;
    }

    const int ft = d.footingType;
    const double x0 = d.placementX, y0 = d.placementY;
    const double H = d.height, B = d.width;
    double tf = d.footingHeight, bf = d.footingLength, fh = d.footingHaunch;
    // Type 5 has no footing, so leftover footing sizes are ignored here, and the flag makes
    // storeRoomedOutline clear them in the record too.
    if (ft == 5) {
        tf = bf = fh = 0;
        out.footingZeroed = true;
    }
    // Width B is that of the body without footings: with x0 = 10, a sea-side footing of 1.5 and B
    // = 8, the body runs from 11.5 to 19.5.
    const double xf = hasFrontFooting(ft) ? x0 + bf : x0;  // sea-side face of the body
    const double xr = xf + B;                              // land-side face

    std::vector<OutlinePoint>& p = out.points;
    auto add = [&p](double x, double y) { p.push_back({x, y}); };

    // Sea-side footing.
    add(x0, y0);
    // Types 1 and 3 have a level top that ends in a haunch fh wide and fh high at the body; types
    // 2 and 4 rise by fh evenly over the whole footing length.
    if (ft == 1 || ft == 3) {
        add(x0, y0 + tf);
        add(x0 + bf - fh, y0 + tf);
        add(x0 + bf, y0 + tf + fh);
    } else if (ft == 2 || ft == 4) {
        add(x0, y0 + tf);
        add(x0 + bf, y0 + tf + fh);
    }

    // Crest.
    const double hs = d.slopeHeight;
    if (d.kind == kBlockSlopingTopCaisson) {
        add(xf, y0 + H - hs);
        // The slope starts hs below the crest and runs inward by hs / tan(theta): 3 m of height at
        // 45 degrees moves the crest's edge 3 m landward.
        add(xf + hs / std::tan(theta), y0 + H);
        add(xr, y0 + H);
    } else {
        add(xf, y0 + H);
        add(xr, y0 + H);
    }

    // Land-side footing.
    if (ft == 1 || ft == 6) {
        // The land-side footing mirrors the sea-side one but is walked downwards, from the body's
        // face to the outer bottom corner and back along the bottom.
        add(xr, y0 + tf + fh);
        add(xr + fh, y0 + tf);
        add(xr + bf, y0 + tf);
        add(xr + bf, y0);
        add(xr, y0);
    } else if (ft == 2 || ft == 7) {
        add(xr, y0 + tf + fh);
        add(xr + bf, y0 + tf);
        add(xr + bf, y0);
        add(xr, y0);
    } else {
        add(xr, y0);
    }

    // Closing point on the bottom line.
    const bool closing = d.kind == kBlockCellular ? ft != 5 : hasFrontFooting(ft);
    // With a sea-side footing this is the foot of the body's sea-side face. A caisson of footing
    // type 1 then has 4 + 2 + 5 + 1 = 12 outer points.
    if (closing) add(x0 + bf, y0);
    out.outerCount = static_cast<int>(p.size());

    const double tp = d.partitionThickness;
    const double ts = d.bottomSlabThickness;
    const double hw = d.haunchWidth;
    auto w = [&d](int i) { return d.roomWidths[static_cast<std::size_t>(i)]; };

    if (d.kind == kBlockCaisson) {
        const double bd = d.topBandDepthFromTop, bh = d.topBandHeight, bhh = d.topBandHaunchHeight;
        const double bs = d.topBandSideWallThickness, bp = d.topBandPartitionThickness;
        const double hh = d.haunchHeight;
        // s is the sea-side wall face of the current room and moves on by the room's width plus
        // one partition.
        double s = xf + d.sideWallThickness;
        for (int i = 0; i < n; ++i) {
            // The band has the side-wall thickness at the two outer walls and the partition
            // thickness between rooms; a single room gets the side-wall value on both sides.
            const double eL = i == 0 ? bs : bp;
            const double eR = i == n - 1 ? bs : bp;
            const double wi = w(i);
            // Each room gives 14 points: down the sea-side wall past the band, across the floor
            // with its haunches, and up the land-side wall. Three rooms add 42 points to the
            // contour.
            add(s, y0 + H);
            add(s, y0 + H - bd);
            add(s + eL, y0 + H - bd);
            add(s + eL, y0 + H - bd - bh);
            add(s, y0 + H - bd - bh - bhh);
            add(s, y0 + ts + hh);
            add(s + hw, y0 + ts);
            add(s + wi - hw, y0 + ts);
            add(s + wi, y0 + ts + hh);
            add(s + wi, y0 + H - bd - bh - bhh);
            add(s + wi - eR, y0 + H - bd - bh);
            add(s + wi - eR, y0 + H - bd);
            add(s + wi, y0 + H - bd);
            add(s + wi, y0 + H);
            s += wi + tp;
        }
    } else if (d.kind == kBlockCellular) {
        // In side-wall mode 2 the first cell starts directly at the body's sea-side face, with no
        // wall thickness before it.
        const double s0 = x0 + (hasFrontFooting(ft) ? bf : 0.0) +
                          (d.sideWallMode == 2 ? 0.0 : d.sideWallThickness);
        // Wall faces of every cell, then the haunch lines of every cell.
        double s = s0;
        // These points are pairs, top then bottom, each pair one vertical line, not a ring around
        // the cell. The two loops give 4 points per cell each, so the haunch lines start 4·n
        // points after the wall faces.
        for (int i = 0; i < n; ++i) {
            add(s, y0 + H);
            add(s, y0);
            add(s + w(i), y0 + H);
            add(s + w(i), y0);
            s += w(i) + tp;
        }
        s = s0;
        for (int i = 0; i < n; ++i) {
            add(s + hw, y0 + H);
            add(s + hw, y0);
            add(s + w(i) - hw, y0 + H);
            add(s + w(i) - hw, y0);
            s += w(i) + tp;
        }
    } else {
        const double tfw = d.frontWallThickness;
        const double dr = d.firstPartitionDrop;
        // The thickness is measured square to the slope, so its horizontal width is larger: 0.5 m
        // at 30 degrees gives 0.5 / 0.5 = 1.0 m.
        const double Bl = d.slopingWallThickness / std::sin(theta);  // horizontal wall thickness
        const double By = hs / std::tan(theta);                      // run of the slope
        // The inner face runs parallel to the slope and meets the front wall's inner face Bq below
        // the slope's foot. At 45 degrees with Bl = 0.7 and a front wall of 0.4, Bq is 0.3; a
        // front wall thicker than Bl makes it negative and the point lies above the foot.
        const double Bq = std::tan(theta) * (Bl - tfw);
        // The first room has 7 points, because the sloping wall is its roof on the sea side; the
        // later ones have 6 each.
        add(xf + By + Bl, y0 + H);
        add(xf + tfw, y0 + H - hs - Bq);
        add(xf + tfw, y0 + ts + hw);
        add(xf + tfw + hw, y0 + ts);
        add(xf + tfw + w(0) - hw, y0 + ts);
        add(xf + tfw + w(0), y0 + ts + hw);
        add(xf + tfw + w(0), y0 + H - dr);
        double x = xf + tfw + w(0) + tp;
        for (int i = 1; i < n; ++i) {
            // The partition between the first two rooms ends dr below the crest, so its far face
            // starts at the same lowered height as its near face above.
            add(x, i == 1 ? y0 + H - dr : y0 + H);
            add(x, y0 + ts + hw);
            add(x + hw, y0 + ts);
            add(x + w(i) - hw, y0 + ts);
            add(x + w(i), y0 + ts + hw);
            add(x + w(i), y0 + H);
            x += w(i) + tp;
        }
    }
    out.status = OutlineStatus::Built;
    return out;
}

// The four-corner functions here share one order: sea-side bottom, sea-side top, land-side top,
// land-side bottom.
std::array<OutlinePoint, 4> rectangleCorners(double x0, double y0, double w, double h)
{
    return {{{x0, y0}, {x0, y0 + h}, {x0 + w, y0 + h}, {x0 + w, y0}}};
}

std::array<OutlinePoint, 4> uprightBlockOutline(double x0, double y0, double width, double height,
                                                double faceSlope)
{
    // The slope is horizontal run per unit of height: 0.1 over 5 m shifts the top edge by 0.5 m,
    // and the width stays the same at top and bottom.
    const double run = faceSlope * height;
    return {{{x0, y0}, {x0 + run, y0 + height}, {x0 + run + width, y0 + height}, {x0 + width, y0}}};
}

std::array<OutlinePoint, 4> layeredBlockOutline(double x0, double y0, double width, int facingRight,
                                                const std::array<OutlinePoint, 4>& shapePoints)
{
    std::array<OutlinePoint, 4> out{};
    for (int k = 0; k < 4; ++k) {
        if (facingRight == 0) {
            out[k] = {x0 + shapePoints[k].x, y0 + shapePoints[k].y};
        } else {
            // Mirroring swaps the sides, so the points are also taken in reverse to keep the
            // corner order. In a block 4 wide, a point at x = 4 lands on x0 and becomes the first
            // corner.
            const OutlinePoint& q = shapePoints[3 - k];  // shape point 4 - k
            out[k] = {x0 + width - q.x, y0 + q.y};
        }
    }
    return out;
}

// Serves both the caisson and the cellular block, which share one record part; `kind` tells them
// apart. The field `pi` is not filled here and keeps its default.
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
    // The cellular branch draws no band, so for that kind these fields keep their defaults.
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

// The side-wall, haunch-height and top-band fields stay at their defaults, as the sloping-top
// branch does not read them.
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
    // A failed build returns before anything is written, so the record keeps the outline and
    // counts it had.
    if (o.status != OutlineStatus::Built) return o.status;
    if (o.footingZeroed) {
        part.footingHeight = 0;
        part.footingLength = 0;
        part.footingHaunch = 0;
    }
    // Points beyond the record's arrays are dropped. Entries past the stored count keep their old
    // values, so readers must go by outlineCount.
    const std::size_t count = std::min(o.points.size(), kOutlinePointCapacity);
    for (std::size_t i = 0; i < count; ++i) {
        part.outlineX[i] = o.points[i].x;
        part.outlineY[i] = o.points[i].y;
    }
    part.outerOutlineCount = static_cast<int16_t>(o.outerCount);
    part.outlineCount = static_cast<int16_t>(count);
    return OutlineStatus::Built;
}

template <typename Part>
void storeSmallOutline(Part& part, const std::array<OutlinePoint, 4>& pts)
{
    for (int k = 0; k < 4; ++k) {
        part.outlineX[k] = pts[k].x;
        part.outlineY[k] = pts[k].y;
    }
}

}  // namespace

// The return value tells whether the record was written: on any status but Built it is unchanged.
OutlineStatus buildBlockOutline(DataSet& ds, int slot)
{
    if (slot < 0 || slot >= kBlockSlotsUsed) return OutlineStatus::InvalidInput;
    BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
    switch (b.blockType) {
    case kBlockRectangle: {
        PolygonBlockPart& p = b.polygon;
        // Vertex 0 of a rectangle holds its width and height, not a corner. The corners go into
        // the entries from kRectangleCornerFirst on.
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
        // The index is checked against the table's capacity as well as the count, because the
        // count is itself data and could exceed the array.
        if (l.shapeIndex < 0 || l.shapeIndex >= count || l.shapeIndex >= static_cast<int>(kShapeTableCapacity))
            return OutlineStatus::InvalidInput;
        const BlockShape& s = ds.shapes.entries[static_cast<std::size_t>(l.shapeIndex)];
        std::array<OutlinePoint, 4> pts{};
        // Shape points are stored from index 1, while the corner array starts at 0.
        for (int k = 0; k < 4; ++k) pts[k] = {s.pointX[k + 1], s.pointY[k + 1]};
        storeSmallOutline(l, layeredBlockOutline(l.placementX, l.placementY, l.width, l.facingRight, pts));
        return OutlineStatus::Built;
    }
    default:
        // Arbitrary polygons, among others, end here: their vertices are entered, not derived.
        return OutlineStatus::NotBuilt;
    }
}

OutlineStatus buildBlockOutline(int16_t slot) { return buildBlockOutline(data(), slot); }

// The middle of the body's width, shifted by the sea-side footing and rounded to whole
// millimetres.
double caissonLabelX(const CaissonBlockPart& c) {
    const double x = c.placementX + c.width / 2 + (c.footingType < 5 ? c.footingLength : 0.0);
    // NaN and huge values go back unrounded. Below the limit, x * 2000 stays under 2e15 and fits a
    // long long.
    if (!(std::fabs(x) < 1e12)) return x;
    // Counted in half millimetres first, so that a half millimetre held in binary as a little
    // less still rounds away from zero.
    const double halves = x * 2000;
    const double whole = std::round(halves);
    if (std::fabs(halves - whole) < 1e-6) {
        const auto h = static_cast<long long>(whole);
        // h counts half millimetres. An odd count is moved one away from zero before halving:
        // 1.0005 m gives 2001, then 2002 / 2 = 1001, so 1.001 m; -1.0005 gives -1.001.
        return static_cast<double>(h % 2 == 0 ? h / 2 : (h + (h > 0 ? 1 : -1)) / 2) / 1000;
    }
    return std::round(x * 1000) / 1000;
}

// Writes only the label fields. A slot out of range, an unlisted block type or a polygon with a
// vertex count out of range leaves the old label in place.
void computeBlockLabelPoint(DataSet& ds, int slot)
{
    if (slot < 0 || slot >= kBlockSlotsUsed) return;
    BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
    switch (b.blockType) {
    case kBlockArbitrary: {
        PolygonBlockPart& p = b.polygon;
        const int n = p.vertexCount;
        if (n < 1 || n > kPolygonVertexMax) return;
        // Unused vertices (9999) are left out of the sums; the divisor stays the count.
        double sx = 0, sy = 0;
        for (int i = 0; i < n; ++i) {
            if (p.vertexX[i] == kUnsetCoordinate || p.vertexY[i] == kUnsetCoordinate) continue;
            // Vertices are relative to the placement, so it is added to each one that counts.
            sx += p.placementX + p.vertexX[i];
            sy += p.placementY + p.vertexY[i];
        }
        p.labelX = sx / n;
        p.labelY = sy / n;
        return;
    }
    case kBlockRectangle: {
        PolygonBlockPart& p = b.polygon;
        // Vertex 0 holds width and height here, so half of each gives the centre.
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
        // Copies the stored centroid, which must be up to date before this call.
        b.upright.labelX = b.upright.centroidX;
        b.upright.labelY = b.upright.centroidY;
        return;
    case kBlockLayered: {
        LayeredBlockPart& l = b.layered;
        // The stored centroid belongs to the block before mirroring, so a block facing right has
        // it reflected across its width: placement 10, width 4 and centroid 11.5 give 14 - 1.5 =
        // 12.5.
        l.labelX = l.facingRight != 0 ? l.placementX + l.width - (l.centroidX - l.placementX) : l.centroidX;
        l.labelY = l.centroidY;
        return;
    }
    case kBlockSlopingTopCaisson: {
        SlopingTopCaissonPart& c = b.slopingTop;
        // The same middle of the body as in caissonLabelX, but without the rounding to
        // millimetres.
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
