/*
 * Fits the blocks of a data set into a picture of given size and answers geometric questions about
 * them. A fit works on one SectionViewState in two steps: extents are gathered and widened by
 * margins, then a scale is chosen and the same extents are rewritten as the world rectangle the
 * picture shows. The transforms read that state, so their results hold only until the next fit.
 * The vertex picker and the wall-bottom search read outlines through blockVertexRange and
 * blockVertexCoordinates, which hide how each block kind stores them.
 */
#include "design/drawing/section_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/drawing/block_figures.h"
#include "design/model/fixedtext.h"

namespace design {

SectionViewState& sectionView()
{
    static SectionViewState state;
    return state;
}

// The limits come before the cast because converting a NaN or an out-of-range double to int32_t is
// undefined in C++. Stopping at 2^30 leaves a caller room to add an offset below 2^30 without
// overflow.
int32_t truncTwips(double value)
{
    constexpr double kLimit = 1073741824.0;  // 2^30
    if (std::isnan(value)) return 0;
    if (value > kLimit) return static_cast<int32_t>(kLimit);
    if (value < -kLimit) return -static_cast<int32_t>(kLimit);
    return static_cast<int32_t>(std::trunc(value));
}

// After the floor the value is whole, so truncTwips adds only the limits: -0.5 gives -1 here but 0
// there.
int32_t floorTwips(double value)
{
    if (std::isnan(value)) return 0;
    return truncTwips(std::floor(value));
}

int32_t worldToPictureX(const SectionViewState& v, double x) { return truncTwips((x - v.xMin) * v.scale); }
// Truncates the distance down from yMax, whereas DrawTransform::py truncates the height above its
// origin and then subtracts it. The two can therefore differ by one twip for the same y.
int32_t worldToPictureY(const SectionViewState& v, double y) { return truncTwips((v.yMax - y) * v.scale); }
double pictureToWorldX(const SectionViewState& v, double px) { return px / v.scale + v.xMin; }
double pictureToWorldY(const SectionViewState& v, double py) { return v.yMax - py / v.scale; }

int32_t DrawTransform::px(double x) const
{
    const double d = (x - originX) * scale;
    // The roundings differ only for fractional distances left of the origin: -0.5 twips gives 0
    // truncated and -1 floored.
    return offX + (roundDown ? floorTwips(d) : truncTwips(d));
}

int32_t DrawTransform::py(double y) const
{
    const double d = (y - originY) * scale;
    return offY - (roundDown ? floorTwips(d) : truncTwips(d));
}

DrawTransform sectionDrawTransform(const SectionViewState& v, int32_t innerHeight)
{
    DrawTransform t;
    t.scale = v.scale;
    t.originX = v.xMin;
    t.originY = v.yMin;
    t.offX = 0;
    t.offY = innerHeight;
    return t;
}

void fitSectionExtents(const DataSet& ds, SectionViewState& v)
{
    v.xMin = v.yMin = 9999.9;
    v.xMax = v.yMax = -9999.9;
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot) {
        forEachBlockExtentPoint(ds, slot, [&](double x, double y) {
            v.xMin = std::min(v.xMin, x);
            v.xMax = std::max(v.xMax, x);
            v.yMin = std::min(v.yMin, y);
            v.yMax = std::max(v.yMax, y);
        });
    }
    // A bound still at its start value was reached by no point, so without blocks both axes get 0
    // to 10.
    if (v.xMin == 9999.9) v.xMin = 0;
    if (v.xMax == -9999.9) v.xMax = 10;
    if (v.yMin == 9999.9) v.yMin = 0;
    if (v.yMax == -9999.9) v.yMax = 10;
    v.blockXMin = v.xMin;
    v.blockXMax = v.xMax;
    v.blockYMin = v.yMin;
    v.blockYMax = v.yMax;
    if (v.xMax - v.xMin < 10) {
        v.xMin -= 1;
        v.xMax += 1;
    } else {
        // xMax is widened first and the next line uses the new value, so the left margin is
        // larger. For 0 to 20, xMax = 20 + 3 = 23 and then xMin = 0 - 0.15 * 23 = -3.45. The y
        // pair below depends on its order in the same way.
        v.xMax = v.xMax + 0.15 * (v.xMax - v.xMin);
        v.xMin = v.xMin - 0.15 * (v.xMax - v.xMin);
    }
    if (v.yMax - v.yMin < 10) {
        v.yMin -= 1;
        v.yMax += 1;
    } else {
        v.yMax = v.yMax + 0.15 * (v.yMax - v.yMin);
        v.yMin = v.yMin - 0.15 * (v.yMax - v.yMin);
    }
}

void fitSectionView(const DataSet& ds, SectionViewState& v)
{
    fitSectionExtents(ds, v);
    computeSectionScale(ds, v);
}

void fitSectionView() { fitSectionView(data(), sectionView()); }

int16_t longestTideNameBytes(const DataSet& ds)
{
    int16_t n = 8;
    for (int i = 0; i < kTideLevelsUsed; ++i) {
        if (ds.tideLevels.inUse[static_cast<std::size_t>(i)] != 1) continue;
        std::string name = ds.tideLevels.names[static_cast<std::size_t>(i)];
        n = std::max(n, textByteLength(name));
    }
    return n;
}

int16_t sectionLabelRoom(const DataSet& ds)
{
    const int16_t n = longestTideNameBytes(ds);
    // Each byte of the longest name takes 90 twips: 8 bytes give 15 * 90 + 420 = 1770, 12 give
    // 2130.
    return static_cast<int16_t>((n + 7) * 90 + 180 + 240);
}

// Overwrites the extents it reads, so fitSectionExtents must run before each call. A second call
// on its own would take the whole picture rectangle as the area to fit and could zoom out further.
void computeSectionScale(const DataSet& ds, SectionViewState& v)
{
    const double cx = v.xMin + (v.xMax - v.xMin) / 2;
    const double cy = v.yMin + (v.yMax - v.yMin) / 2;
    const int16_t labelRoom = sectionLabelRoom(ds);
    const double usable = static_cast<double>(v.pictureWidth) - labelRoom - 240;
    const double fx = usable / (v.xMax - v.xMin);
    const double fy = static_cast<double>(v.pictureHeight) / (v.yMax - v.yMin);
    // The smaller factor lets both spans fit. With the default view, 4785 / 13.225 = 361.8 wins
    // over 6375 / 13.225 = 482.
    v.scale = fx < fy ? fx : fy;
    // Needed when the picture is narrower than the label room, as usable is then negative; it also
    // keeps the divisions by scale valid.
    if (v.scale < 1) v.scale = 1;
    // Places the centre of the extents usable / 2 + labelRoom - 240 twips from the left edge,
    // 3922.5 in the default view.
    v.xMin = cx - usable * 0.5 / v.scale - labelRoom / v.scale + 240 / v.scale;
    v.yMin = cy - v.pictureHeight * 0.5 / v.scale;
    v.xMax = v.xMin + v.pictureWidth / v.scale;
    v.yMax = v.yMin + v.pictureHeight / v.scale;
}

// ---------------------------------------------------------------------------

namespace {

const BlockRecord* recordOf(const DataSet& ds, int slot)
{
    if (slot < 0 || slot >= kBlockSlotsUsed) return nullptr;
    return &ds.blocks.slots[static_cast<std::size_t>(slot)];
}

// Holds a stored count to the array's size, so a negative or oversized count in the data cannot
// lead a vertex loop outside it.
template <typename Arr>
int capped(int count, const Arr& arr)
{
    return std::clamp(count, 0, static_cast<int>(arr.size()));
}

const BlockShape* shapeOf(const DataSet& ds, const LayeredBlockPart& l)
{
    if (l.shapeIndex < 0 || l.shapeIndex >= static_cast<int>(ds.shapes.entries.size())) return nullptr;
    return &ds.shapes.entries[static_cast<std::size_t>(l.shapeIndex)];
}

}  // namespace

bool blockVertexRange(const DataSet& ds, int slot, int& first, int& end)
{
    const BlockRecord* b = recordOf(ds, slot);
    if (!b) return false;
    switch (b->blockType) {
    case kBlockArbitrary:
        first = 0;
        end = capped(b->polygon.vertexCount, b->polygon.vertexX);
        return true;
    case kBlockRectangle:
        // Rectangles share the polygon arrays with arbitrary blocks but keep their corners at
        // indices 10 to 13.
        first = kRectangleCornerFirst;
        end = kRectangleCornerFirst + 4;
        return true;
    case kBlockCaisson:
    case kBlockCellular:
        first = 0;
        end = capped(b->caisson.outlineCount, b->caisson.outlineX);
        return true;
    case kBlockUpright:
        first = 0;
        end = 4;
        return true;
    case kBlockLayered: {
        const BlockShape* s = shapeOf(ds, b->layered);
        if (!s) return false;
        first = 1;
        // Shape points are numbered from 1, so four points give the range [1, 5).
        end = std::clamp<int>(s->pointCount, 0, kShapePointMax) + 1;
        return true;
    }
    case kBlockSlopingTopCaisson:
        first = 0;
        end = capped(b->slopingTop.outlineCount, b->slopingTop.outlineX);
        return true;
    default:
        return false;
    }
}

bool blockVertexCoordinates(const DataSet& ds, int slot, int index, double& x, double& y)
{
    int first = 0, end = 0;
    // Passing this check also proves the slot and, for a layered block, the shape index valid; the
    // dereferences of recordOf and shapeOf below rely on that.
    if (!blockVertexRange(ds, slot, first, end) || index < first || index >= end) return false;
    const BlockRecord& b = *recordOf(ds, slot);
    const auto i = static_cast<std::size_t>(index);
    switch (b.blockType) {
    case kBlockArbitrary: {
        const PolygonBlockPart& p = b.polygon;
        // Tested before the placement is added: 9999 plus an offset would no longer equal the
        // marker, and callers would take it for a real vertex.
        if (p.vertexX[i] == kUnsetCoordinate || p.vertexY[i] == kUnsetCoordinate) {
            x = y = kUnsetCoordinate;
        } else {
            x = p.vertexX[i] + p.placementX;
            y = p.vertexY[i] + p.placementY;
        }
        return true;
    }
    case kBlockRectangle: {
        const PolygonBlockPart& p = b.polygon;
        if (p.vertexX[i] == kUnsetCoordinate || p.vertexY[i] == kUnsetCoordinate) {
            x = y = kUnsetCoordinate;
        } else {
            x = p.vertexX[i];
            y = p.vertexY[i];
        }
        return true;
    }
    case kBlockCaisson:
    case kBlockCellular:
        x = b.caisson.outlineX[i];
        y = b.caisson.outlineY[i];
        return true;
    case kBlockUpright:
        x = b.upright.outlineX[i];
        y = b.upright.outlineY[i];
        return true;
    case kBlockLayered: {
        const LayeredBlockPart& l = b.layered;
        const BlockShape& s = *shapeOf(ds, l);
        // Facing right mirrors the outline within the shape width: placement 3, width 2 and point
        // 1.5 give 3 + 0.5 = 3.5.
        x = l.facingRight != 0 ? l.placementX + (s.width - s.pointX[i]) : l.placementX + s.pointX[i];
        y = l.placementY + s.pointY[i];
        return true;
    }
    case kBlockSlopingTopCaisson:
        x = b.slopingTop.outlineX[i];
        y = b.slopingTop.outlineY[i];
        return true;
    default:
        return false;
    }
}

const BlockPartHeader* blockPartHeader(const DataSet& ds, int slot)
{
    const BlockRecord* b = recordOf(ds, slot);
    if (!b) return nullptr;
    switch (b->blockType) {
    case kBlockArbitrary:
    case kBlockRectangle: return &b->polygon;
    case kBlockCaisson:
    case kBlockCellular: return &b->caisson;
    case kBlockUpright: return &b->upright;
    case kBlockLayered: return &b->layered;
    case kBlockSlopingTopCaisson: return &b->slopingTop;
    default: return nullptr;
    }
}

BlockPartHeader* blockPartHeader(DataSet& ds, int slot)
{
    // The cast to const selects the other overload; without it this function would call itself.
    // Dropping const again is allowed because ds came in non-const.
    return const_cast<BlockPartHeader*>(blockPartHeader(static_cast<const DataSet&>(ds), slot));
}

bool blockLabelPoint(const DataSet& ds, int slot, double& x, double& y)
{
    const BlockPartHeader* h = blockPartHeader(ds, slot);
    if (!h) return false;
    x = h->labelX;
    y = h->labelY;
    return true;
}

bool blockPlacementPoint(const DataSet& ds, int slot, double& x, double& y)
{
    const BlockPartHeader* h = blockPartHeader(ds, slot);
    if (!h) return false;
    x = h->placementX;
    y = h->placementY;
    return true;
}

bool NearestSearch::offer(double px, double py, double x, double y)
{
    const double dx = std::fabs(px - x), dy = std::fabs(py - y);
    // The strict comparisons let a candidate at exactly the current distance through, which is why
    // the later of two equals wins.
    if (dx > r || dy > r || dx * dx + dy * dy > r2) return false;
    r = std::sqrt(dx * dx + dy * dy);
    r2 = dx * dx + dy * dy;
    return true;
}

int findNearestBlockLabel(const DataSet& ds, double x, double y, double radius)
{
    NearestSearch s(radius);
    int result = -1;
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot) {
        double lx = 0, ly = 0;
        if (!blockLabelPoint(ds, slot, lx, ly)) continue;  // empty slots and kind 5
        if (s.offer(lx, ly, x, y)) result = slot;
    }
    return result;
}

int findNearestBlockVertex(const DataSet& ds, double x, double y, double radius, int onlySlot,
                           double& vx, double& vy)
{
    // One search spans all slots, so its shrinking radius compares vertices of different blocks.
    // The result is a flag, not a slot number.
    NearestSearch s(radius);
    int found = -1;
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot) {
        if (onlySlot >= 0 && slot != onlySlot) continue;
        int first = 0, end = 0;
        if (!blockVertexRange(ds, slot, first, end)) continue;
        for (int i = first; i < end; ++i) {
            double px = 0, py = 0;
            blockVertexCoordinates(ds, slot, i, px, py);
            if (px == kUnsetCoordinate || py == kUnsetCoordinate) continue;
            if (s.offer(px, py, x, y)) {
                found = 1;
                vx = px;
                vy = py;
            }
        }
    }
    return found;
}

int findNearestDimensionPoint(const DataSet& ds, double x, double y, double radius, int set)
{
    if (set < 0 || set >= kDimensionSetsUsed) return -1;
    const auto s = static_cast<std::size_t>(set);
    const DimensionPointTable& t = ds.dimensionPoints;
    const int count = std::clamp<int>(t.pointCounts[s], 0, static_cast<int>(kDimensionPointCapacity));
    NearestSearch search(radius);
    int result = -1;
    for (int j = 0; j < count; ++j) {
        if (search.offer(t.pointX[s][static_cast<std::size_t>(j)], t.pointY[s][static_cast<std::size_t>(j)], x, y))
            result = j;
    }
    return result;
}

void wallBottomExtentAtLastCheckPoint(const DataSet& ds, double& minX, double& maxX)
{
    minX = 9999.999;
    maxX = -9999.999;
    const int count = ds.checkPoints.CheckPointCount;
    // A count outside the table leaves the start values in place, with the minimum above the
    // maximum as the sign that nothing was found.
    if (count < 1 || count > kCheckPointsUsed) return;
    const CheckPointRecord& cp = ds.checkPoints.records[static_cast<std::size_t>(count - 1)];
    const double level = cp.pointLevel[0];
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot) {
        if (cp.relatedBlocks[static_cast<std::size_t>(slot)] != 1) continue;
        int first = 0, end = 0;
        if (!blockVertexRange(ds, slot, first, end)) continue;
        for (int i = first; i < end; ++i) {
            double vx = 0, vy = 0;
            blockVertexCoordinates(ds, slot, i, vx, vy);
            // The tolerance lets a computed vertex that differs from the check point's level only
            // by rounding still count as lying on it.
            if (std::fabs(vy - level) < 0.00001) {
                minX = std::min(minX, vx);
                maxX = std::max(maxX, vx);
            }
        }
    }
}

}  // namespace design
