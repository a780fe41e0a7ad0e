/*
 * Turns one wave-dissipating block into an element of an element list, either as its dead weight
 * (mode 0) or as the buoyancy at a water level (any other mode). Both compute functions check
 * their divisors first, so a fatal input error leaves the list as it was. They then express
 * buoyancy as the unit weight in air less the submerged one, and ask waterPosition how much of the
 * block counts. Only geometry and unit weights are stored here; the sums per metre are formed
 * later from the appended element.
 */
#include "engine/body/upright_block.h"

#include <cmath>
#include <string>

#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"

namespace engine {

// Levels within 0.0001 of an edge count as being on it. The top is tested first, so for a block
// from -5 to -2, level -2.0 is submerged and -5.0 is dry.
int waterPosition(double level, double bottom, double top) {
    if (std::fabs(level - top) < 0.0001 || level > top) return kSubmerged;
    if (std::fabs(level - bottom) < 0.0001 || level < bottom) return kDry;
    return kPartlySubmerged;
}

int computeDissipatingBlockWeight(int slot, ElementList& list, double level, int mode) {
    BlockRecord& b = block(slot);
    // The apparent unit weights divide by the volume of the box B x H x L.
    if (std::fabs(b.dimB) < 0.0001 || std::fabs(b.dimH) < 0.0001 || std::fabs(b.dimL) < 0.0001)
        fatalError("ブロック[" + b.name + "]の寸法 (B, H, L) に 0 があります。\n重量を算定できません。データを確認して下さい。");
    const double box = b.dimB * b.dimH * b.dimL;
    // Both values are rounded to 0.001 and kept in the block, in mode 0 and in buoyancy runs
    // alike. With 240 kN, 6 m3 of concrete and a 2 x 3 x 2 box, they are 20.000 and (240 - 10.1 x
    // 6) / 12 = 14.950.
    b.apparentUnitWeight = roundToUnit(b.blockWeight / box, 0.001, 0);
    b.apparentSubmergedUnitWeight =
        roundToUnit((b.blockWeight - condition.seawaterUnitWeight * b.concreteVolume) / box, 0.001, 0);

    ElementRecord& e = appendElement(list);
    e.blockSlot = slot;
    e.materialClass = b.partialFactorClass;
    e.caltype = kCalcByDimensions;
    e.meterLength = 1.0;
    e.name = elementName(b.name);

    double height = b.dimH;
    double unitWeight = b.apparentUnitWeight;
    if (mode != 0) {
        // The displaced water spread over the box.
        unitWeight = b.apparentUnitWeight - b.apparentSubmergedUnitWeight;
        const double bottom = b.placementY;
        switch (waterPosition(level, bottom, bottom + b.dimH)) {
        case kSubmerged: break;
        case kPartlySubmerged: height = level - bottom; break;
        // The element has already been appended, so a dry block still takes its place in the list.
        default: return 0;   // dry: an element without rows
        }
    }
    ElementRow& r = appendRow(e);
    r.base = b.dimB;
    r.height = height;
    // One metre of wall: 2 x 3 x 1 x 20 gives 120 kN/m, the same as 240 kN over L = 2.
    r.length = 1.0;
    r.pieces = 1;
    r.divisor = 1;
    r.unitWeight = unitWeight;
    r.x = b.centroidX;
    r.y = b.centroidY;
    return 0;
}

int computeLayerVolumeBlockWeight(int slot, ElementList& list, double level, int mode) {
    const BlockRecord& b = block(slot);
    // The weight per metre divides the block's volume by its length L.
    if (std::fabs(b.dimL) < 0.0001)
        fatalError("ブロック[" + b.name + "]の長さ L が 0 です。\n重量を算定できません。データを確認して下さい。");
    if (b.shapeIndex < 0 || b.shapeIndex >= blockShapeCount || b.shapeIndex >= kBlockShapes)
        fatalError("ブロック[" + b.name + "]の形状データ(" + std::to_string(b.shapeIndex) +
                   ")がありません。\nデータを確認して下さい。");
    const BlockShape& s = blockShapes[static_cast<std::size_t>(b.shapeIndex)];
    // The count is clamped to the table size because it bounds the indexing below.
    const int layers = s.layerCount < 0 ? 0 : (s.layerCount > kShapeLayers ? kShapeLayers : s.layerCount);

    double volume = s.shapeVolume;
    double unitWeight = b.unitWeight;
    double xg = s.shapeCentroidX;
    if (mode != 0) {
        unitWeight = b.unitWeight - b.submergedUnitWeight;
        const double bottom = b.placementY;
        const double top = bottom + (layers > 0 ? s.layers[static_cast<std::size_t>(layers - 1)].height : 0.0);
        switch (waterPosition(level, bottom, top)) {
        case kSubmerged: break;
        case kDry: volume = 0.0; break;
        default: {
            // The volume below the water line from the layer table, interpolated between
            // the layer heights (from zero below the first).
            const double d = level - bottom;
            // Starting from the first layer's centroid keeps xg constant below that layer, while
            // the volume grows from zero: d = 0.25 under a first row of 0.5 m and 1.5 m3 gives
            // 0.75.
            double hPrev = 0, vPrev = 0, gPrev = layers > 0 ? s.layers[0].centroidX : 0.0;
            for (int k = 0; k < layers; ++k) {
                const ShapeLayerRow& row = s.layers[static_cast<std::size_t>(k)];
                // A level on a layer height takes the tabulated values. This test also keeps d
                // clear of the previous height, so the divisor below stays above zero.
                if (std::fabs(d - row.height) < 0.0001) {
                    volume = roundToUnitPlain(row.volume, 0.001, 0);
                    if (s.layerCentroidSwitch != 0) xg = row.centroidX;
                    break;
                }
                if (d < row.height) {
                    // Row volumes are cumulative from the bottom. For d = 1.5 between 1.0 (3.2 m3)
                    // and 2.0 (8.0 m3), the volume is 3.2 + 0.5 x 4.8 = 5.6 and the centroid 1.15.
                    volume = roundToUnitPlain(vPrev + (d - hPrev) * (row.volume - vPrev) / (row.height - hPrev),
                                              0.001, 0);
                    if (s.layerCentroidSwitch != 0)
                        xg = roundToUnitPlain(
                            gPrev + (d - hPrev) * (row.centroidX - gPrev) / (row.height - hPrev), 0.001, 0);
                    break;
                }
                hPrev = row.height;
                vPrev = row.volume;
                gPrev = row.centroidX;
            }
            break;
        }
        }
    }

    ElementRecord& e = appendElement(list);
    e.blockSlot = slot;
    e.materialClass = b.partialFactorClass;
    e.caltype = kCalcByVolume;
    // The volume is that of the whole block, so the sum per metre divides by L: 8 / 4 x 23 = 46.
    e.meterLength = b.dimL;
    e.name = elementName(b.name);
    ElementRow& r = appendRow(e);
    r.volume = volume;
    r.unitWeight = unitWeight;
    r.length = s.shapeDepth;
    r.base = 0;
    r.height = 0;
    r.pieces = 1;
    r.divisor = 1;
    // A block facing the other way is mirrored within its width: 10 + 3 - 1.15 = 11.85.
    r.x = b.placementX + (b.facing == 0 ? xg : s.shapeWidth - xg);
    r.y = b.placementY + s.shapeCentroidY;
    return 0;
}

}  // namespace engine
