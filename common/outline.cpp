/*
 * Builds the cross-section polygons of wall blocks from plain dimensions, keeping no state between
 * calls. The roomed kinds share one builder, which refuses unusable input first and then appends
 * points in a fixed order: sea-side footing, crest, land-side footing, closing point, and after
 * those the room lines. Nothing but that order marks where a room begins, so a changed point count
 * in any branch shifts everything behind it. The plain kinds come from small functions that return
 * four corners in the same clockwise sense.
 */
#include "common/outline.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

// These types push the body landward of the placement point by the footing length; with 5 to 7 the
// body starts at the placement point.
bool hasFrontFooting(int t) { return t >= 1 && t <= 4; }

}  // namespace

RoomedBlockOutline buildRoomedBlockOutline(const RoomedBlockDimensions& d)
{
    RoomedBlockOutline out;
    const int n = d.roomCount;
    // Tested before kind and footing type, so a block without rooms gives NoRooms even if those
    // are out of range.
    if (n == 0) {
        out.status = OutlineStatus::NoRooms;
        return out;
    }
    const bool kindOk = d.kind == kBlockCaisson || d.kind == kBlockCellular ||
                        d.kind == kBlockSlopingTopCaisson;
    // The room limit also keeps w(i) inside roomWidths, which is indexed without a check of its
    // own.
    if (!kindOk || n < 0 || n > kRoomsMax || d.footingType < 1 || d.footingType > 7) {
        out.status = OutlineStatus::InvalidInput;
        return out;
    }
    // Stays 0 for the other kinds; the divisions by its sine and tangent occur in the sloping-top
    // branches alone.
    double theta = 0;
    if (d.kind == kBlockSlopingTopCaisson) {
        // The slope must rise: the sloping wall is divided by sin and tan of its angle.
        if (!(d.slopeAngle > 0 && d.slopeAngle < 90)) {
            // The range test is negated so that a NaN angle, which fails the comparisons, ends
            // here too.
            out.status = OutlineStatus::InvalidInput;
            return out;
        }
        theta = d.slopeAngle * d.pi / 180;
    }

    const int ft = d.footingType;
    const double x0 = d.placementX, y0 = d.placementY;
    const double H = d.height, B = d.width;
    double tf = d.footingHeight, bf = d.footingLength, fh = d.footingHaunch;
    if (ft == 5) {
        tf = bf = fh = 0;
        out.footingZeroed = true;
    }
    // With x0 = 10, bf = 2 and B = 6, type 1 puts the body at 12 to 18 and type 6 at 10 to 16.
    const double xf = hasFrontFooting(ft) ? x0 + bf : x0;  // sea-side face of the body
    const double xr = xf + B;                              // land-side face

    std::vector<OutlinePoint>& p = out.points;
    auto add = [&p](double x, double y) { p.push_back({x, y}); };

    // Sea-side footing.
    add(x0, y0);
    // Types 1 and 3 have a level top and a 45-degree haunch at the body; types 2 and 4 rise in one
    // line from tf at the toe to tf + fh at the body.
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
        add(xf + hs / std::tan(theta), y0 + H);
        add(xr, y0 + H);
    } else {
        add(xf, y0 + H);
        add(xr, y0 + H);
    }

    // Land-side footing.
    if (ft == 1 || ft == 6) {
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
    if (closing) add(x0 + bf, y0);
    // Must be taken before the first room point is appended.
    out.outerCount = static_cast<int>(p.size());

    const double tp = d.partitionThickness;
    const double ts = d.bottomSlabThickness;
    const double hw = d.haunchWidth;
    auto w = [&d](int i) { return d.roomWidths[static_cast<std::size_t>(i)]; };

    if (d.kind == kBlockCaisson) {
        const double bd = d.topBandDepthFromTop, bh = d.topBandHeight, bhh = d.topBandHaunchHeight;
        const double bs = d.topBandSideWallThickness, bp = d.topBandPartitionThickness;
        const double hh = d.haunchHeight;
        double s = xf + d.sideWallThickness;
        for (int i = 0; i < n; ++i) {
            // Outer walls take the band's side wall thickness and partitions the other one; a
            // single room takes bs on both sides.
            const double eL = i == 0 ? bs : bp;
            const double eR = i == n - 1 ? bs : bp;
            const double wi = w(i);
            // Down the left face, across the slab, up the right face: 14 points per room, with or
            // without a band.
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
        const double s0 = x0 + (hasFrontFooting(ft) ? bf : 0.0) +
                          (d.sideWallMode == 2 ? 0.0 : d.sideWallThickness);
        // Wall faces of every cell, then the haunch lines of every cell.
        double s = s0;
        for (int i = 0; i < n; ++i) {
            // The lines run down to y0, not to a slab top; this kind does not use the slab
            // thickness.
            add(s, y0 + H);
            add(s, y0);
            add(s + w(i), y0 + H);
            add(s + w(i), y0);
            s += w(i) + tp;
        }
        // Back to the first cell, so n cells give 4n face points followed by 4n haunch points.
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
        const double Bl = d.slopingWallThickness / std::sin(theta);  // horizontal wall thickness
        const double By = hs / std::tan(theta);                      // run of the slope
        // Drop of the slope's inner face between the level H - hs and the front wall's inner face:
        // at 45 degrees, Bl = 1 and tfw = 0.5 it is 0.5.
        const double Bq = std::tan(theta) * (Bl - tfw);
        add(xf + By + Bl, y0 + H);
        add(xf + tfw, y0 + H - hs - Bq);
        add(xf + tfw, y0 + ts + hw);
        add(xf + tfw + hw, y0 + ts);
        add(xf + tfw + w(0) - hw, y0 + ts);
        add(xf + tfw + w(0), y0 + ts + hw);
        add(xf + tfw + w(0), y0 + H - dr);
        double x = xf + tfw + w(0) + tp;
        for (int i = 1; i < n; ++i) {
            // The partition between the first two rooms stops dr below the crest on both faces;
            // later ones reach the crest.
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

std::array<OutlinePoint, 4> rectangleCorners(double x0, double y0, double w, double h)
{
    return {{{x0, y0}, {x0, y0 + h}, {x0 + w, y0 + h}, {x0 + w, y0}}};
}

std::array<OutlinePoint, 4> uprightBlockOutline(double x0, double y0, double width, double height,
                                                double faceSlope)
{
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
            // Mirroring alone would turn the outline anticlockwise; reading the points backwards
            // restores the order.
            const OutlinePoint& q = shapePoints[3 - k];  // shape point 4 - k
            out[k] = {x0 + width - q.x, y0 + q.y};
        }
    }
    return out;
}

}  // namespace design
