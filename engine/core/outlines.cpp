// Block outlines of the engine: the outline construction shared with the design program,
// then the polygons of the hatched section figures (section outlines, traced library-shape
// outlines and fill pieces).
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/outline.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/geometry.h"
#include "engine/core/rounding.h"
#include "engine/core/section_polygons.h"

namespace engine {

namespace {

// Also handed to the shared outline construction, so that both sides turn the slope angle into
// radians with the same value.
constexpr double kEnginePi = 3.141592653589793;

struct Pt {
    double x = 0, y = 0;
};

// Names the block by a letter from its place in the drawing order: 0 gives A, 25 gives Z and 26
// starts again at A. It does not return, so callers go on to use the checked data without another
// test.
[[noreturn]] void blockDataError(int slot) {
    fatalError("条件設定ファイル (VEXJKN.CAL) の内容が正しくありません。\nブロック " +
               std::string(1, static_cast<char>('A' + blockTable.drawingOrder[static_cast<std::size_t>(slot)] % 26)) +
               " の形状データが正しくありません。\nデータを確認して下さい。");
}

// Ends the run in spite of its title; traceShapeOutline relies on that when it uses point numbers
// as indexes after its check.
[[noreturn]] void shapeWarning() {
    fatalError("直立消波ブロックのデータに不具合があります。\n結線情報などを確認して下さい。", "Warning",
               platform::Icon::Error);
}

// Rounds to a multiple of 0.001. It serves the arbitrary and upright outlines computed in
// buildSectionOutline; the roomed outlines are stored unrounded.
double r3(double v) { return roundToUnit(v, 0.001, 0); }

void clearPolygon(SectionPolygon& p) { p = SectionPolygon{}; }

// Points beyond kSectionPolygonVertices are dropped. Weight, owner and vertices past the new count
// stay as they were, so callers clear the polygon first and set the weight afterwards.
void storePolygon(SectionPolygon& p, const std::vector<Pt>& pts) {
    const std::size_t n = std::min<std::size_t>(pts.size(), kSectionPolygonVertices);
    for (std::size_t i = 0; i < n; ++i) {
        p.x[i] = pts[i].x;
        p.y[i] = pts[i].y;
    }
    p.count = static_cast<int>(n);
}

// Translates a block record into the input of the shared construction. Fields that do not apply to
// the block's kind are left at their defaults.
design::RoomedBlockDimensions roomedDimensions(const BlockRecord& b) {
    design::RoomedBlockDimensions d;
    d.kind = b.kind;
    d.footingType = b.footingType;
    d.placementX = b.placementX;
    d.placementY = b.placementY;
    d.roomCount = b.roomsAcross;
    for (int i = 0; i < kMaxRooms; ++i) d.roomWidths[static_cast<std::size_t>(i)] = b.roomWidths[i];
    d.height = b.caissonHeight;
    d.bottomSlabThickness = b.bottomSlabThickness;
    d.width = b.caissonWidth;
    d.footingHeight = b.footingHeight;
    d.footingLength = b.footingLength;
    d.footingHaunch = b.footingHaunch;
    d.partitionThickness = b.partitionThicknessAcross;
    if (b.kind == kBlockSlopingTopCaisson) {
        d.haunchWidth = b.haunchLeg;
        d.slopeHeight = b.slopeHeight;
        d.slopeAngle = b.slopeAngle;
        d.firstPartitionDrop = b.firstPartitionDrop;
        d.frontWallThickness = b.frontWallThickness;
        d.slopingWallThickness = b.slopedWallThickness;
    } else {
        // The names cross over here: verticalHaunch is the haunch's extent along x and
        // horizontalHaunch its extent along y. buildSectionOutline reads them the same way as hw
        // and hh, and the two must agree or the fill pieces will not fit the section.
        d.haunchWidth = b.verticalHaunch;
        d.sideWallThickness = b.sideWallThicknessAcross;
        d.haunchHeight = b.horizontalHaunch;
        // A cellular block shares the fields above but has no band, so its band values stay at
        // their defaults.
        if (b.kind == kBlockCaisson) {
            d.topBandDepthFromTop = b.bandDepthFromCrown;
            d.topBandHeight = b.bandHeight;
            d.topBandHaunchHeight = b.bandHaunchHeight;
            d.topBandSideWallThickness = b.bandSideWallWidening;
            d.topBandPartitionThickness = b.bandPartitionWidening;
        }
        d.sideWallMode = b.sideWallOption;
    }
    d.pi = kEnginePi;
    return d;
}

}  // namespace

// The outline of one block by the construction of the design program. Returns 1 for a
// caisson, cellular block or sloping-top caisson without rooms, else 0.
int buildEngineBlockOutline(int slot) {
    BlockRecord& b = block(slot);
    switch (b.kind) {
    case kBlockRectangle: {
        // The four corners go to vertex places 10 to 13, behind the input in place 0.
        // buildSectionOutline reads them from there, so this has to run first.
        const auto c = design::rectangleCorners(b.placementX, b.placementY, b.vertexX[0], b.vertexY[0]);
        for (int i = 0; i < 4; ++i) {
            b.vertexX[10 + i] = c[static_cast<std::size_t>(i)].x;
            b.vertexY[10 + i] = c[static_cast<std::size_t>(i)].y;
        }
        return 0;
    }
    case kBlockCaisson:
    case kBlockCellular:
    case kBlockSlopingTopCaisson: {
        const auto o = design::buildRoomedBlockOutline(roomedDimensions(b));
        // Checked before the general status test, because a block without rooms is reported to the
        // caller and must not end the run. The record's outline is left untouched.
        if (o.status == design::OutlineStatus::NoRooms) return 1;
        if (o.status != design::OutlineStatus::Built || o.points.size() > kMaxOutlinePoints)
            blockDataError(slot);
        // Written back to the record, since buildSectionOutline and the fill pieces read the
        // footing from there and have to see the same zero values.
        if (o.footingZeroed) {
            b.footingHeight = 0;
            b.footingLength = 0;
            b.footingHaunch = 0;
        }
        for (std::size_t i = 0; i < o.points.size(); ++i) {
            b.outlineX[i] = o.points[i].x;
            b.outlineY[i] = o.points[i].y;
        }
        // The outer contour comes first and the room lines follow it. outerOutlineCount is
        // therefore the index of the first room point, from which the fill-piece functions count.
        b.outerOutlineCount = o.outerCount;
        b.outlineCount = static_cast<int>(o.points.size());
        return 0;
    }
    case kBlockUprightByDimensions: {
        const auto c = design::uprightBlockOutline(b.placementX, b.placementY, b.dimB, b.dimH,
                                                   b.verticalFaceSlope);
        for (int i = 0; i < 4; ++i) {
            b.outlineX[i] = c[static_cast<std::size_t>(i)].x;
            b.outlineY[i] = c[static_cast<std::size_t>(i)].y;
        }
        return 0;
    }
    case kBlockUprightByLayers: {
        // Has to come before the lookup in blockShapes. The shape's points are numbered from 1,
        // hence the i + 1 below.
        if (b.shapeIndex < 0 || b.shapeIndex >= blockShapeCount) blockDataError(slot);
        const BlockShape& s = blockShapes[static_cast<std::size_t>(b.shapeIndex)];
        std::array<design::OutlinePoint, 4> shapePoints{};
        for (int i = 0; i < 4; ++i) shapePoints[static_cast<std::size_t>(i)] = {s.pointX[i + 1], s.pointY[i + 1]};
        const auto c = design::layeredBlockOutline(b.placementX, b.placementY, b.dimB, b.facing, shapePoints);
        for (int i = 0; i < 4; ++i) {
            b.outlineX[i] = c[static_cast<std::size_t>(i)].x;
            b.outlineY[i] = c[static_cast<std::size_t>(i)].y;
        }
        return 0;
    }
    default:
        return 0;
    }
}

namespace {

// Sea-side footing vertices of kinds 2, 3 and 9.
void seaFooting(std::vector<Pt>& v, int ft, double x0, double y0, double tf, double bf, double fh) {
    // Types 1 and 3 have a level top with a haunch at the wall, types 2 and 4 one straight slope;
    // other types add no point. With tf 1, bf 2 and fh 0.5 the level top runs to x0 + 1.5 and the
    // haunch ends at (x0 + 2, y0 + 1.5). The last point then lies on the wall face, and
    // buildSectionOutline takes that x from v.back().
    if (ft == 1 || ft == 3) {
        v.push_back({x0, y0 + tf});
        v.push_back({x0 + bf - fh, y0 + tf});
        v.push_back({x0 + bf, y0 + tf + fh});
    } else if (ft == 2 || ft == 4) {
        v.push_back({x0, y0 + tf});
        v.push_back({x0 + bf, y0 + tf + fh});
    }
}

// Land-side end of kinds 2 and 3 from (xb, y0 + H).
void landFooting(std::vector<Pt>& v, int ft, double xb, double y0, double tf, double bf, double fh) {
    // Types 1 and 6 mirror the haunched form and types 2 and 7 the plain slope. The remaining
    // types drop straight to the base. In each case the last point is on y0, so the closing edge
    // back to the start runs along the base.
    if (ft == 1 || ft == 6) {
        v.push_back({xb, y0 + tf + fh});
        v.push_back({xb + fh, y0 + tf});
        v.push_back({xb + bf, y0 + tf});
        v.push_back({xb + bf, y0});
    } else if (ft == 2 || ft == 7) {
        v.push_back({xb, y0 + tf + fh});
        v.push_back({xb + bf, y0 + tf});
        v.push_back({xb + bf, y0});
    } else {
        v.push_back({xb, y0});
    }
}

// Sea-side face of cell k of a cellular block.
double cellFace(const BlockRecord& b, int k) {
    const int ft = b.footingType;
    // Footing types up to 4 push the body landwards by the footing length, and side wall option 2
    // leaves out the outer wall. With footing 1, wall 0.4, partition 0.2 and a first room of 3,
    // cell 1 starts at x0 + 1 + 0.4 + 3 + 0.2 = x0 + 4.6.
    double xc = b.placementX + (ft <= 4 ? b.footingLength : 0.0) +
                (b.sideWallOption != 2 ? b.sideWallThicknessAcross : 0.0);
    for (int i = 0; i < k; ++i) xc += b.roomWidths[i] + b.partitionThicknessAcross;
    return xc;
}

// One of the three unit weights above 0.0001 in size is enough. A layer with none of them counts
// as empty and gets no piece, though it still takes up its thickness.
bool layerHasWeight(const FillLayer& l) {
    return std::fabs(l.saturatedUnitWeight) > 0.0001 || std::fabs(l.wetUnitWeight) > 0.0001 ||
           std::fabs(l.submergedUnitWeight) > 0.0001;
}

// Keeps the message below to one per rebuild; buildBlockOutlines resets it.
bool g_pieceOverflowTold = false;

// `counter` is the next free place in FillPieceTable and is shared by the blocks of one rebuild.
// With the table full it stays unchanged, which is how cutIntoLayers can tell that nothing was
// stored.
void storePiece(int slot, const std::vector<Pt>& pts, double unitWeight, int& counter) {
    if (counter < 0 || counter >= kFillPieces) {
        if (!g_pieceOverflowTold) {
            g_pieceOverflowTold = true;
            showBox("Warning",
                    "中詰めの区分数が上限(" + std::to_string(kFillPieces) +
                        ")を超えたため、一部の中詰めは図に塗り分けられません。",
                    platform::Icon::Warning);
        }
        return;
    }
    SectionPolygon& p = FillPieceTable[static_cast<std::size_t>(counter)];
    clearPolygon(p);
    storePolygon(p, pts);
    p.unitWeight = unitWeight;
    p.owner = slot;
    ++counter;
}

// Cuts a polygon along a horizontal line, given by two points at x -100 and 100. cutIntoLayers
// uses side 1 for the part above the level and side 0 for the part below.
std::vector<Pt> clipAtLevel(const std::vector<Pt>& poly, double level, int side) {
    const int n = static_cast<int>(poly.size());
    std::vector<double> xs(poly.size()), ys(poly.size());
    for (std::size_t i = 0; i < poly.size(); ++i) {
        xs[i] = poly[i].x;
        ys[i] = poly[i].y;
    }
    // Room for two output points per vertex, and at least one so that an empty polygon still gets
    // a buffer. The copy loop also stops at this capacity, whatever count comes back.
    const int capacity = std::max(2 * n, 1);
    std::vector<double> ox(static_cast<std::size_t>(capacity)), oy(static_cast<std::size_t>(capacity));
    int outCount = 0;
    clipPolygonByLine(n, xs.data(), ys.data(), -100, level, 100, level, outCount, ox.data(), oy.data(),
                      side, capacity);
    std::vector<Pt> out;
    for (int i = 0; i < outCount && i < capacity; ++i)
        out.push_back({ox[static_cast<std::size_t>(i)], oy[static_cast<std::size_t>(i)]});
    return out;
}

// Cuts a room polygon into the block's fill layers from the top level T downwards.
// `afterTopLayer` runs right after the layer-0 piece has been stored.
template <class AfterTop>
void cutIntoLayers(int slot, const BlockRecord& b, std::vector<Pt> P, int room, double T, int& counter,
                   AfterTop afterTopLayer) {
    const int L = b.fillLayerCount;
    if (L <= 0) return;
    double level = T;
    // The last layer is left out here because it takes whatever remains, so its thickness is not
    // read. With T 10 and thicknesses 3 and 4 the cuts lie at 7 and 3, and the third layer fills
    // everything below 3.
    for (int j = 0; j <= L - 2; ++j) {
        const FillLayer& layer = b.fillLayers[j];
        // The level drops and the polygon is cut even for a layer without weight; otherwise the
        // layers beneath it would move up into its place.
        level -= layer.layerThickness[room];
        if (layerHasWeight(layer)) {
            const int before = counter;
            storePiece(slot, clipAtLevel(P, level, 1), layer.saturatedUnitWeight, counter);
            // Skipped when the table was full, so the extra piece does not appear without the top
            // layer it belongs to.
            if (j == 0 && counter > before) afterTopLayer();
        }
        P = clipAtLevel(P, level, 0);
    }
    const FillLayer& last = b.fillLayers[L - 1];
    if (layerHasWeight(last)) storePiece(slot, P, last.saturatedUnitWeight, counter);
}

Pt outlinePt(const BlockRecord& b, int index) {
    return {b.outlineX[index], b.outlineY[index]};
}

// The room-line points of a caisson-family block from `first`, `n` of them, reversed.
std::vector<Pt> reversedRoomLine(const BlockRecord& b, int first, int n) {
    std::vector<Pt> p;
    for (int i = n - 1; i >= 0; --i) p.push_back(outlinePt(b, first + i));
    return p;
}

}  // namespace

int buildSectionOutline(int slot) {
    SectionPolygon& out = SectionOutlineTable[static_cast<std::size_t>(slot)];
    // Cleared before the kind is looked at, so a block without rooms or of an unhandled kind
    // leaves an empty polygon and not the one from an earlier build.
    clearPolygon(out);
    BlockRecord& b = block(slot);
    const double x0 = b.placementX, y0 = b.placementY;
    std::vector<Pt> v;
    switch (b.kind) {
    case kBlockArbitrary:
        // The vertices are offsets from the placement point. The count is clamped because it comes
        // from the record and bounds the index.
        for (int i = 0; i < std::clamp(b.vertexCount, 0, kMaxVertices); ++i) v.push_back({r3(x0 + b.vertexX[i]), r3(y0 + b.vertexY[i])});
        storePolygon(out, v);
        out.unitWeight = b.wetUnitWeight;
        return 0;
    case kBlockRectangle:
        // These corners are absolute already, so the placement is not added again.
        for (int i = 10; i < 14; ++i) v.push_back({b.vertexX[i], b.vertexY[i]});
        storePolygon(out, v);
        out.unitWeight = b.wetUnitWeight;
        return 0;
    case kBlockUprightByDimensions: {
        const double B = b.dimB, H = b.dimH, m = b.verticalFaceSlope;
        // The top edge is shifted landwards by m * H: a slope of 0.1 over a height of 4 moves it
        // by 0.4, while its length stays B.
        v = {{r3(x0), r3(y0)}, {r3(x0 + m * H), r3(y0 + H)}, {r3(x0 + m * H + B), r3(y0 + H)}, {r3(x0 + B), r3(y0)}};
        storePolygon(out, v);
        out.unitWeight = 22.6;
        return 0;
    }
    case kBlockUprightByLayers:
        // No vertices are stored for this kind, just weight and owner; traceShapeOutline puts the
        // contour into ShapeOutlineTable, one per shape.
        out.unitWeight = b.unitWeight;
        out.owner = slot;
        return 0;
    case kBlockUprightByCatalogue:
        // The condition file carries no values of this kind: its outline collapses to the origin.
        v.assign(9, Pt{0, 0});
        storePolygon(out, v);
        out.unitWeight = 0;
        return 0;
    case kBlockCaisson:
    case kBlockCellular: {
        const int N = b.roomsAcross;
        if (N <= 0) return 1;
        // Changes the record and not just the local copies, so it has to precede the reads below.
        if (b.footingType == 5) b.footingHeight = b.footingLength = b.footingHaunch = 0;
        const int ft = b.footingType;
        const double H = b.caissonHeight, S = b.bottomSlabThickness, tf = b.footingHeight, B = b.caissonWidth,
                     bf = b.footingLength, tw = b.sideWallThicknessAcross, tp = b.partitionThicknessAcross,
                     hw = b.verticalHaunch, hh = b.horizontalHaunch, fh = b.footingHaunch;
        // The section is one closed contour without holes: up the sea side, along the crown with a
        // dip into each room, then down the land side. The order of the points matters, since
        // consecutive ones are joined.
        v.push_back({x0, y0});
        seaFooting(v, ft, x0, y0, tf, bf, fh);
        v.push_back({v.back().x, y0 + H});
        if (b.kind == kBlockCaisson) {
            const double bh = b.bandHeight, bd = b.bandDepthFromCrown, bq = b.bandHaunchHeight,
                         bs = b.bandSideWallWidening, bp = b.bandPartitionWidening;
            // Both switches are needed: partitions end below the crown only where there is a band
            // to end at.
            const bool lowered = b.topBandOn == 1 && b.partitionsLowered == 1;
            double xr = v.back().x + tw;
            for (int k = 0; k < N; ++k) {
                const double wk = b.roomWidths[k];
                // The faces on the outer walls take the side wall widening and those on partitions
                // the partition widening. A single room has outer walls on both sides and uses bs
                // twice.
                const double e1 = k == 0 ? bs : bp, e2 = k == N - 1 ? bs : bp;
                // With lowered partitions the faces next to a partition start at H - bd, for
                // example 9 with H 10 and bd 1, while the outer walls still reach the crown. The
                // next point then repeats this one, which keeps 14 points per room in either case.
                v.push_back({xr, (lowered && k >= 1) ? y0 + H - bd : y0 + H});
                v.push_back({xr, y0 + H - bd});
                v.push_back({xr + e1, y0 + H - bd});
                v.push_back({xr + e1, y0 + H - bd - bh});
                v.push_back({xr, y0 + H - bd - bh - bq});
                v.push_back({xr, y0 + S + hh});
                v.push_back({xr + hw, y0 + S});
                v.push_back({xr + wk - hw, y0 + S});
                v.push_back({xr + wk, y0 + S + hh});
                v.push_back({xr + wk, y0 + H - bd - bh - bq});
                v.push_back({xr + wk - e2, y0 + H - bd - bh});
                v.push_back({xr + wk - e2, y0 + H - bd});
                v.push_back({xr + wk, y0 + H - bd});
                v.push_back({xr + wk, (lowered && k < N - 1) ? y0 + H - bd : y0 + H});
                xr = xr + wk + tp;
            }
        } else {
            for (int k = 0; k < N; ++k) {
                // Cells have no bottom slab: the contour goes down to y0, along the base and up
                // again, leaving just the walls as area.
                const double xc = cellFace(b, k), wk = b.roomWidths[k];
                v.push_back({xc, y0 + H});
                v.push_back({xc, y0});
                v.push_back({xc + wk, y0});
                v.push_back({xc + wk, y0 + H});
            }
        }
        // For footing types up to 4 the body starts bf landwards of the placement point, so its
        // far face moves by the same amount.
        const double xb = ft <= 4 ? x0 + bf + B : x0 + B;
        v.push_back({xb, y0 + H});
        landFooting(v, ft, xb, y0, tf, bf, fh);
        storePolygon(out, v);
        out.unitWeight = b.aboveWaterUnitWeight;
        return 0;
    }
    case kBlockSlopingTopCaisson: {
        const int N = b.roomsAcross;
        if (N <= 0) return 1;
        if (b.footingType == 5) b.footingHeight = b.footingLength = b.footingHaunch = 0;
        const int ft = b.footingType;
        const double H = b.caissonHeight, S = b.bottomSlabThickness, B = b.caissonWidth, bf = b.footingLength,
                     tf = b.footingHeight, fh = b.footingHaunch, tp = b.partitionThicknessAcross,
                     R = b.slopeHeight, D = b.firstPartitionDrop, c = b.frontWallThickness,
                     s = b.slopedWallThickness, e = b.haunchLeg;
        const double theta = b.slopeAngle * kEnginePi / 180.0;
        // K is the sloped wall's thickness measured horizontally, Y the run of the slope, and Q
        // how far the inner face drops below the slope's foot at the front wall. With 30 degrees,
        // s 0.4, c 0.3 and R 2 they are 0.8, 3.464 and 0.577 * 0.5 = 0.289. The angle must not be
        // 0, as it is divided by.
        const double K = s / std::sin(theta), Q = std::tan(theta) * (K - c), Y = R / std::tan(theta);
        const double G = H - R - S - Q;
        const double xs = ft <= 4 ? x0 + bf : x0;
        v.push_back({x0, y0});
        seaFooting(v, ft, x0, y0, tf, bf, fh);
        v.push_back({xs, y0 + H - R});
        v.push_back({xs + Y, y0 + H});
        v.push_back({xs + Y + K, y0 + H});
        const double w0 = b.roomWidths[0];
        // Here the sloped wall's inner face meets the front wall's. S + G equals H - R - Q, the
        // height at which a line of slope theta through (xs + Y + K, y0 + H) crosses x = xs + c.
        v.push_back({xs + c, y0 + S + G});
        v.push_back({xs + c, y0 + S + e});
        v.push_back({xs + c + e, y0 + S});
        v.push_back({xs + c + w0 - e, y0 + S});
        v.push_back({xs + c + w0, y0 + S + e});
        // The first partition stops D below the crown. Its other face, at k == 1 below, has to
        // start at the same height or the partition's top would slant.
        v.push_back({xs + c + w0, y0 + H - D});
        double xr = xs + c + w0 + tp;
        for (int k = 1; k < N; ++k) {
            const double wk = b.roomWidths[k];
            v.push_back({xr, k == 1 ? y0 + H - D : y0 + H});
            v.push_back({xr, y0 + S + e});
            v.push_back({xr + e, y0 + S});
            v.push_back({xr + wk - e, y0 + S});
            v.push_back({xr + wk, y0 + S + e});
            v.push_back({xr + wk, y0 + H});
            xr = xr + wk + tp;
        }
        v.push_back({xs + B, y0 + H});
        if (ft == 1 || ft == 6) {
            v.push_back({xs + B, y0 + tf + fh});
            v.push_back({xs + B + fh, y0 + tf});
            v.push_back({xs + B + bf, y0 + tf});
            v.push_back({xs + B + bf, y0});
            v.push_back({xs + B, y0});
        } else if (ft == 2 || ft == 7) {
            v.push_back({xs + B, y0 + tf + fh});
            v.push_back({xs + B + bf, y0 + tf});
            v.push_back({xs + B + bf, y0});
            v.push_back({xs + B, y0});
        } else {
            v.push_back({xs + B, y0});
        }
        // The point where the sea-side footing joins the body. It lies on the base, so it does not
        // change the shape.
        if (ft <= 4) v.push_back({x0 + bf, y0});
        storePolygon(out, v);
        out.unitWeight = b.aboveWaterUnitWeight;
        return 0;
    }
    default:
        return 0;
    }
}

int traceShapeOutline(int shapeIndex) {
    BlockShape& s = blockShapes[static_cast<std::size_t>(shapeIndex)];
    SectionPolygon& out = ShapeOutlineTable[static_cast<std::size_t>(shapeIndex)];
    clearPolygon(out);
    const int pointCount = s.shapePointCount;
    auto validPoint = [&](int p) { return p >= 1 && p <= pointCount; };
    // Rows and points are numbered from 1. All line ends are checked before the first one is used
    // as an index.
    for (int i = 1; i <= s.shapeRowCount; ++i)
        if (!validPoint(s.shapeRows[i].segmentStart) || !validPoint(s.shapeRows[i].segmentEnd)) shapeWarning();

    // 1. Split every line at the vertices of other lines that lie on it.
    std::vector<ShapeRow> split;
    // The walk in step 4 changes lines only at their ends, so a vertex in the middle of another
    // line would be passed unnoticed. A line with two such vertices becomes three lines.
    for (int si = 1; si <= s.shapeRowCount; ++si) {
        const ShapeRow& seg = s.shapeRows[si];
        const int a = seg.segmentStart, e = seg.segmentEnd;
        std::vector<int> onIt;
        std::vector<double> dist;
        for (int ti = 1; ti <= s.shapeRowCount; ++ti) {
            if (ti == si) continue;
            const ShapeRow& t = s.shapeRows[ti];
            // A line that already shares an end with this one is passed over with both its
            // vertices.
            if (t.segmentStart == a || t.segmentStart == e || t.segmentEnd == a || t.segmentEnd == e) continue;
            for (int p : {t.segmentStart, t.segmentEnd}) {
                // Several lines can meet at one vertex; taking it twice would produce a line of no
                // length.
                if (std::find(onIt.begin(), onIt.end(), p) != onIt.end()) continue;
                if (isPointOnSegment(s.pointX[a], s.pointY[a], s.pointX[e], s.pointY[e], s.pointX[p], s.pointY[p])) {
                    onIt.push_back(p);
                    dist.push_back(std::hypot(s.pointX[p] - s.pointX[a], s.pointY[p] - s.pointY[a]));
                }
            }
        }
        // Sorts by the distance from the line's start so that the pieces join end to end. Both
        // lists are swapped together, since entry i of one belongs to entry i of the other.
        for (std::size_t i = 0; i < onIt.size(); ++i)
            for (std::size_t j = i + 1; j < onIt.size(); ++j)
                if (dist[j] < dist[i]) {
                    std::swap(dist[i], dist[j]);
                    std::swap(onIt[i], onIt[j]);
                }
        int from = a;
        for (int p : onIt) {
            split.push_back({from, p, seg.segmentKind});
            from = p;
        }
        split.push_back({from, e, seg.segmentKind});
    }
    if (static_cast<int>(split.size()) > kShapeRows) shapeWarning();
    // The split lines replace the shape's own rows, so later steps and later readers of the shape
    // see the longer list. The limit is checked first because the rows have a fixed size.
    s.shapeRowCount = static_cast<int>(split.size());
    for (int i = 0; i < s.shapeRowCount; ++i) s.shapeRows[i + 1] = split[static_cast<std::size_t>(i)];

    // 2. The start line: the leftmost crossing of the mid-height line.
    const double h2 = s.shapeHeight / 2;
    int start = 0;
    double bestX = 999;
    for (int i = 1; i <= s.shapeRowCount; ++i) {
        const ShapeRow& r = s.shapeRows[i];
        double x = 0, y = 0;
        const int res = intersectSegments(s.pointX[r.segmentStart], s.pointY[r.segmentStart], s.pointX[r.segmentEnd],
                                          s.pointY[r.segmentEnd], -100, h2, 100, h2, x, y);
        // The comparison is strict, so of two lines crossing at the same x the one listed first is
        // kept.
        if (res == 0 && x < bestX) {
            bestX = x;
            start = i;
        }
    }
    // No line crosses mid-height. The shape's outline stays empty, as it was cleared above.
    if (start == 0) return 1;

    // 3. Direction of the walk.
    const int S = s.shapeRows[start].segmentStart, E = s.shapeRows[start].segmentEnd;
    const double cx = s.shapeCentroidX, cy = s.shapeCentroidY;
    // The angles at the two ends of the start line, between the centroid and the other end, decide
    // which end the walk leaves from. Equal angles leave from S.
    const double a1 = sweepAngle(s.pointX[S], s.pointY[S], cx, cy, s.pointX[E], s.pointY[E]);
    const double a2 = sweepAngle(s.pointX[E], s.pointY[E], cx, cy, s.pointX[S], s.pointY[S]);
    const int begin = a2 <= a1 ? S : E;
    const int stop = a2 <= a1 ? E : S;

    // 4. Walk: at every vertex take the line that turns furthest counter-clockwise.
    std::vector<int> outline{begin};
    // The walk acts as if it had just come along the start line from `stop` to `begin`. Reaching
    // `stop` again therefore completes the contour, and the start line itself is the closing edge.
    int current = begin, previous = stop, last = start;
    while (true) {
        double best = 0;
        int winner = 0, winnerEnd = 0;
        for (int i = 1; i <= s.shapeRowCount; ++i) {
            // Leaves out the line just walked, which would lead straight back.
            if (i == last) continue;
            const ShapeRow& r = s.shapeRows[i];
            int other = 0;
            if (r.segmentStart == current)
                other = r.segmentEnd;
            else if (r.segmentEnd == current)
                other = r.segmentStart;
            else
                continue;
            const double angle = sweepAngle(s.pointX[current], s.pointY[current], s.pointX[previous],
                                            s.pointY[previous], s.pointX[other], s.pointY[other]);
            if (angle > best) {
                best = angle;
                winner = i;
                winnerEnd = other;
            }
        }
        if (winner != 0) {
            outline.push_back(winnerEnd);
            previous = current;
            current = winnerEnd;
            last = winner;
        } else {
            // At a dead end the vertex is repeated. The list then grows until the size limit below
            // ends the run, so the loop cannot go on for ever.
            outline.push_back(outline.back());
        }
        // Tested before the size, so a contour that closes exactly at the limit is still accepted
        // and storePolygon has nothing to drop.
        if (outline.back() == stop) break;
        if (static_cast<int>(outline.size()) >= kSectionPolygonVertices) shapeWarning();
    }
    std::vector<Pt> pts;
    for (int p : outline) pts.push_back({s.pointX[p], s.pointY[p]});
    storePolygon(out, pts);
    return 0;
}

int buildCaissonFillPieces(int slot, int& counter) {
    const BlockRecord& b = block(slot);
    const int N = b.roomsAcross;
    // Needs the outline from buildEngineBlockOutline with 14 points per room, so two rooms take 28
    // after the outer contour. With fewer there are no pieces, and the indexes below stay within
    // the points in use.
    if (N <= 0 || b.outlineCount < b.outerOutlineCount + 14 * N) return 0;
    const double top = b.placementY + b.caissonHeight;
    for (int k = 0; k < N; ++k) {
        const int first = b.outerOutlineCount + 14 * k;
        // Fills the gap above a lowered partition, from the last two points of this room to the
        // first two of the next, with the top layer's weight. The last room has no partition
        // behind it, hence k < N - 1.
        auto band = [&]() {
            if (b.topBandOn == 1 && b.partitionsLowered == 1 && k < N - 1) {
                const int next = first + 14;
                storePiece(slot, {outlinePt(b, first + 12), outlinePt(b, first + 13), outlinePt(b, next),
                                  outlinePt(b, next + 1)},
                           b.fillLayers[0].saturatedUnitWeight, counter);
            }
        };
        cutIntoLayers(slot, b, reversedRoomLine(b, first, 14), k, top, counter, band);
    }
    return 0;
}

int buildCellularFillPieces(int slot, int& counter) {
    const BlockRecord& b = block(slot);
    const double y0 = b.placementY, H = b.caissonHeight;
    for (int k = 0; k < b.roomsAcross; ++k) {
        // The same cellFace as in buildSectionOutline, so the pieces fit between the drawn walls.
        // Like the cells they reach down to y0.
        const double xc = cellFace(b, k), wk = b.roomWidths[k];
        cutIntoLayers(slot, b, {{xc + wk, y0 + H}, {xc + wk, y0}, {xc, y0}, {xc, y0 + H}}, k, y0 + H, counter,
                      [] {});
    }
    return 0;
}

int buildCatalogueBlockFillPieces(int, int&) {
    // The condition file carries no catalogue layers: no piece.
    return 0;
}

int buildSlopingTopCaissonFillPieces(int slot, int& counter) {
    const BlockRecord& b = block(slot);
    const int N = b.roomsAcross;
    // Room 0 has 7 points, one more than the others for the sloped wall; three rooms need 7 + 12 =
    // 19.
    if (N <= 0 || b.outlineCount < b.outerOutlineCount + 7 + 6 * (N - 1)) return 0;
    const double y0 = b.placementY, H = b.caissonHeight, D = b.firstPartitionDrop;
    int first = b.outerOutlineCount;
    for (int k = 0; k < N; ++k) {
        const int n = k == 0 ? 7 : 6;
        std::vector<Pt> line;
        for (int i = 0; i < n; ++i) line.push_back(outlinePt(b, first + i));
        // The first partition ends D below the crown, so the points on its two faces are raised to
        // the crown. The cuts then start from a level top in both rooms.
        if (k == 0) line[6].y = y0 + H;   // top of room 0's land-side face
        if (k == 1) line[0].y = y0 + H;   // top of room 1's sea-side face
        // Reversed to run from the land-side top down and round to the sea side, the order that
        // the cellular pieces use.
        std::reverse(line.begin(), line.end());
        cutIntoLayers(slot, b, line, k, y0 + H, counter, [] {});
        first += n;
    }
    const double xa = b.placementX + b.frontWallThickness + b.roomWidths[0] +
                      (b.footingType <= 4 ? b.footingLength : 0.0);
    const double tp = b.partitionThicknessAcross;
    // The space above the first partition, tp wide and D high, belongs to neither room. It is cut
    // with the layer thicknesses of room 0, starting from the crown.
    cutIntoLayers(slot, b, {{xa, y0 + H}, {xa + tp, y0 + H}, {xa + tp, y0 + H - D}, {xa, y0 + H - D}}, 0, y0 + H,
                  counter, [] {});
    return 0;
}

// Rebuilds the outline tables and fill pieces for the whole data set. Return values of the steps
// are ignored: a block without rooms simply stays without outline and pieces.
int buildBlockOutlines() {
    SectionOutlineTable.clear();
    ShapeOutlineTable.clear();
    FillPieceTable.clear();
    g_pieceOverflowTold = false;
    // Runs over all slots before the other steps, which read the rectangle corners, room lines and
    // zeroed footings it leaves in the records.
    for (int slot = 0; slot < kBlockSlots; ++slot) buildEngineBlockOutline(slot);
    for (int slot = 0; slot < kBlockSlots; ++slot) buildSectionOutline(slot);
    for (int k = 0; k < blockShapeCount; ++k) traceShapeOutline(k);
    // One counter runs through all slots, so the pieces of the blocks follow each other without
    // gaps and their owner tells them apart.
    int counter = 0;
    for (int slot = 0; slot < kBlockSlots; ++slot) {
        switch (block(slot).kind) {
        case kBlockCaisson: buildCaissonFillPieces(slot, counter); break;
        case kBlockCellular: buildCellularFillPieces(slot, counter); break;
        case kBlockUprightByCatalogue: buildCatalogueBlockFillPieces(slot, counter); break;
        case kBlockSlopingTopCaisson: buildSlopingTopCaissonFillPieces(slot, counter); break;
        default: break;
        }
    }
    return 0;
}

}  // namespace engine
