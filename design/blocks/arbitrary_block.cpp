/*
 * Moves one arbitrary-shape block between its slot in the DataSet and the plain values that an
 * editor works on. arbitraryBlockOf builds an entry on top of polygonBlockValuesOf, and apply
 * writes an edited entry back, passing its vertices through clockwiseVertices on the way. Vertices
 * stay relative to the placement point in both directions, while the label point is absolute, so
 * the two can be compared only after the placement is added.
 */
#include "design/blocks/arbitrary_block.h"

#include "design/model/geometry.h"
#include "design/model/block_outline.h"
#include "design/shell/installation.h"

#include <cmath>
#include <cstdlib>

namespace design {

namespace {

// Vertex entries that the store writes: 0 .. 117 (entry 118 is never written).
constexpr int kStoredVertexEntries = 118;

// Two vertices closer than funAtn2 can measure.
bool repeats(const Vertex& a, const Vertex& b) {
    return std::fabs(a.x - b.x) <= 0.001 && std::fabs(a.y - b.y) <= 0.001;
}

}  // namespace

const std::array<UnitWeightPreset, 3>& unitWeightPresets() {
    static const std::array<UnitWeightPreset, 3> presets = {{
        {"無筋C", "22.600", "22.600", "12.500", kMaterialPlainConcrete},
        {"鉄筋C", "24.000", "24.000", "13.900", kMaterialReinforcedConcrete},
        {"土ブロック", "20.000", "18.000", "10.000", kMaterialFillingSand},
    }};
    return presets;
}

// A length of 2.5 with a per-metre length of 1 asks; 2.5 with 2.5 does not, nor does 1 with 1.
bool lengthsNeedConfirmation(double length, double perMetreLength) {
    return std::fabs(length - 1) > 0.0001 && std::fabs(perMetreLength - 1) < 0.0001;
}

double keptBlockLength(double entered) { return entered < 0.0001 ? 1.0 : entered; }

std::string lengthConfirmationText(std::string_view lengthName) {
    const std::string name(lengthName);
    return "[" + name +
           "]が設定されていますが、[m換算用延長]が1.0mとなっています。\nこのまま登録しますか？\n通常、[m換算用延長]"
           "は[" +
           name + "]と同じ値を設定します。";
}

// Vertices (0,0), (0,2), (2,2), (2,0) placed at (10,5) sum to 44 and 24; divided by 4 that is
// (11,6), so a label point there gives true.
bool labelAtVertexMean(const PolygonBlockPart& p) {
    const int n = p.vertexCount;
    if (n < 1) return false;
    double sx = 0, sy = 0;
    for (int k = 0; k < n && k < kPolygonVertexMax; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (p.vertexX[i] == kUnsetCoordinate || p.vertexY[i] == kUnsetCoordinate) continue;
        sx += p.vertexX[i] + p.placementX;
        sy += p.vertexY[i] + p.placementY;
    }
    return std::fabs(sx / n - p.labelX) < 0.0001 && std::fabs(sy / n - p.labelY) < 0.0001;
}

// When adding, the slot is not read and the struct's defaults stand (lengths 1, no material
// class). Otherwise the slot must be a valid index; it is not checked here.
PolygonBlockValues polygonBlockValuesOf(const DataSet& ds, int slot, bool adding) {
    PolygonBlockValues v;
    if (adding) {
        v.letterIndex = ds.blocks.BlockCount;
        return v;
    }
    const auto s = static_cast<std::size_t>(slot);
    const PolygonBlockPart& p = ds.blocks.slots[s].polygon;
    v.name = p.name;
    // The record keeps the weights as wet, submerged, saturated, not in the order the editor shows
    // them; storeNameWeightsLetterClass uses the same indices.
    v.saturated = p.unitWeights[2];
    v.wet = p.unitWeights[0];
    v.submerged = p.unitWeights[1];
    v.placementX = p.placementX;
    v.placementY = p.placementY;
    v.weightLength = p.weightLength;
    v.perMetreLength = p.mEquivalentLength;
    v.letterIndex = ds.blocks.BlockLetterIndex[s];
    v.materialClass = p.materialClass;
    return v;
}

void storeNameWeightsLetterClass(const PolygonBlockValues& v, DataSet& ds, int slot) {
    const auto s = static_cast<std::size_t>(slot);
    PolygonBlockPart& p = ds.blocks.slots[s].polygon;
    p.name = v.name;
    p.unitWeights[0] = v.wet;
    p.unitWeights[1] = v.submerged;
    p.unitWeights[2] = v.saturated;
    ds.blocks.BlockLetterIndex[s] = static_cast<int16_t>(v.letterIndex);
    p.materialClass = static_cast<int16_t>(v.materialClass);
}

ArbitraryBlockEntry arbitraryBlockOf(const DataSet& ds, int slot, bool adding) {
    ArbitraryBlockEntry e;
    // The cast assigns the shared base part alone and leaves the entry's own members at their
    // defaults.
    static_cast<PolygonBlockValues&>(e) = polygonBlockValuesOf(ds, slot, adding);
    if (adding) {
        e.vertices = {Vertex{}};
        return e;
    }
    const PolygonBlockPart& p = ds.blocks.slots[static_cast<std::size_t>(slot)].polygon;
    const int n = std::max(0, std::min<int>(p.vertexCount, kPolygonVertexMax));
    e.truncated = n > kEditableVertices;
    for (int k = 0; k < std::min(n, kEditableVertices); ++k)
        e.vertices.push_back({p.vertexX[static_cast<std::size_t>(k)], p.vertexY[static_cast<std::size_t>(k)]});
    // Judged on the stored block with its full vertex count, not on the vertices cut to the grid's
    // size.
    e.labelFollowsVertices = labelAtVertexMean(p);
    return e;
}

std::vector<Vertex> clockwiseVertices(const std::vector<Vertex>& v, platform::Notifier& notifier) {
    const int n = static_cast<int>(v.size());
    if (n == 0) return {};
    // The lowest vertex: the first of equally low ones.
    int low = 0;
    double bound = 999999.9;
    for (int k = 0; k < n; ++k) {
        if (v[static_cast<std::size_t>(k)].y < bound) {
            bound = v[static_cast<std::size_t>(k)].y;
            low = k;
        }
    }
    const Vertex& L = v[static_cast<std::size_t>(low)];
    // The neighbours along the list each way: the first that does not repeat the lowest
    // vertex, or the adjacent one when all of them repeat it.
    auto neighbour = [&](int step) {
        for (int i = 1; i < n; ++i) {
            // The second "+ n" keeps the index from going negative: from vertex 0 of 4 one step
            // back, -1 becomes 3.
            const int k = ((low + step * i) % n + n) % n;
            if (!repeats(v[static_cast<std::size_t>(k)], L)) return k;
        }
        return ((low + step) % n + n) % n;
    };
    const Vertex& N = v[static_cast<std::size_t>(neighbour(1))];
    const Vertex& P = v[static_cast<std::size_t>(neighbour(-1))];
    // Bearings of the two edges from +y towards +x.
    const double aN = funAtn2(N.y - L.y, N.x - L.x, notifier);
    const double aP = funAtn2(P.y - L.y, P.x - L.x, notifier);
    // For (0,0), (0,1), (1,1), (1,0) the lowest is the first; the next vertex lies along +y
    // (bearing 0) and the previous along +x (a quarter turn), so the list is clockwise and
    // returned as it is.
    if (aN < aP) return v;
    notifier.show(std::string(kAppTitle), kCounterClockwiseText, platform::Buttons::Ok, platform::Icon::Warning);
    std::vector<Vertex> out{v.front()};
    // The first vertex keeps its place: 0, 1, 2, 3 becomes 0, 3, 2, 1.
    for (int k = n - 1; k >= 1; --k) out.push_back(v[static_cast<std::size_t>(k)]);
    return out;
}

void apply(const ArbitraryBlockEntry& e, DataSet& ds, int slot, bool adding, platform::Notifier& notifier) {
    if (slot < 0 || slot >= kBlockSlotsUsed || e.vertices.empty()) return;
    const auto s = static_cast<std::size_t>(slot);
    BlockRecord& b = ds.blocks.slots[s];
    PolygonBlockPart& p = b.polygon;
    const int n = std::min<int>(static_cast<int>(e.vertices.size()), kEditableVertices);
    p.vertexCount = static_cast<int16_t>(n);
    storeNameWeightsLetterClass(e, ds, slot);
    p.placementX = e.placementX;
    p.placementY = e.placementY;
    p.weightLength = keptBlockLength(e.weightLength);
    p.mEquivalentLength = keptBlockLength(e.perMetreLength);
    // The orientation is read from the n vertices that are kept, so ones cut off beyond the limit
    // have no say in it.
    const std::vector<Vertex> stored =
        clockwiseVertices(std::vector<Vertex>(e.vertices.begin(), e.vertices.begin() + n), notifier);
    // Entries past the last vertex are overwritten too, so none of a longer earlier polygon
    // remains in the slot.
    for (int k = 0; k < kStoredVertexEntries; ++k) {
        const auto i = static_cast<std::size_t>(k);
        p.vertexX[i] = k < n ? stored[i].x : kUnsetCoordinate;
        p.vertexY[i] = k < n ? stored[i].y : kUnsetCoordinate;
    }
    b.blockType = kBlockArbitrary;
    if (adding) ++ds.blocks.BlockCount;
    // Comes last, once the slot holds the new vertices and placement.
    if (e.labelFollowsVertices) computeBlockLabelPoint(ds, slot);
}

}  // namespace design
