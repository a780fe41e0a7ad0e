// The rules of the layer-volume block editor (see the header).
#include "design/blocks/layered_block.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "design/model/block_outline.h"
#include "design/model/data_rounding.h"
#include "design/model/shapes.h"

namespace design {

namespace {

// Turns a block between the form stored in the data set and the entry a dialog shows, and stores
// an edited entry back. The stored centroid is absolute while the entry's counts from the
// placement point, so layeredBlockEntryOf subtracts the placement and storeLayeredBlock adds it
// again; the two must change together. Storing works on a copy of the data set, so an early return
// leaves the caller's tables as they were.
constexpr double kTolerance = 0.0001;
// The unit weight of the block weight, whatever γ is entered.
constexpr double kBlockWeightFactor = 22.6;

}  // namespace

LayeredBlockEntry newLayeredBlockEntry(int blockCount) {
    LayeredBlockEntry e;
    e.unitWeight = 22.6;
    e.submergedUnitWeight = 12.5;
    // The count serves as the zero-based index of the next letter: one block present gives index
    // 1, and a count beyond the slots stays on the last letter.
    e.letterIndex = std::clamp(blockCount, 0, kBlockSlotsUsed - 1);
    e.materialClass = kMaterialPlainConcrete;
    return e;
}

LayeredBlockEntry layeredBlockEntryOf(const DataSet& ds, int slot) {
    const LayeredBlockPart& b = ds.blocks.slots[static_cast<std::size_t>(slot)].layered;
    LayeredBlockEntry e;
    e.name = b.name;
    e.volume = b.concreteVolume;
    e.width = b.width;
    e.height = b.height;
    e.length = b.length;
    e.centroidX = b.centroidX - b.placementX;
    e.centroidY = b.centroidY - b.placementY;
    e.placementX = b.placementX;
    e.placementY = b.placementY;
    e.unitWeight = b.unitWeights[0];
    e.submergedUnitWeight = b.unitWeights[1];
    e.facingRight = b.facingRight != 0;
    e.letterIndex = std::clamp<int>(ds.blocks.BlockLetterIndex[static_cast<std::size_t>(slot)], 0, kBlockSlotsUsed - 1);
    e.materialClass = std::clamp<int>(b.materialClass, 0, 3);
    return e;
}

void showShape(const BlockShape& s, LayeredBlockEntry& e) {
    e.name = s.name;
    e.volume = s.volume;
    e.width = s.width;
    e.height = s.height;
    e.length = s.depth;
    e.centroidX = s.centroidX;
    e.centroidY = s.centroidY;
}

bool layeredLabelAtCentroid(const LayeredBlockPart& b) {
    // For a right-facing block the centroid's distance from the left edge is laid off from the
    // right edge: placement 5, width 2 and centroid 5.5 give 5 + 2 - 0.5 = 6.5.
    const double x = b.facingRight != 0 ? b.placementX + b.width - (b.centroidX - b.placementX) : b.centroidX;
    return std::fabs(x - b.labelX) < kTolerance && std::fabs(b.centroidY - b.labelY) < kTolerance;
}

LayeredStore storeLayeredBlock(const LayeredBlockEntry& e, const std::string& chosenShape, DataSet& ds, int slot,
                               bool adding, bool labelAtCentroid) {
    if (slot < 0 || slot >= kBlockSlotsUsed) return LayeredStore::NoShape;
    if (adding && chosenShape.empty()) return LayeredStore::NoShape;
    // The work is done on a copy of the data set, which replaces the tables only at the end.
    auto work = std::make_unique<DataSet>(ds);
    BlockRecord& record = work->blocks.slots[static_cast<std::size_t>(slot)];
    LayeredBlockPart& b = record.layered;
    if (!chosenShape.empty()) {
        if (!adding) {
            // The block no longer uses its old shape, which goes unless another block does.
            const int16_t previous = b.shapeIndex;
            record.blockType = kBlockEmpty;
            removeUnusedShape(*work, previous);
        }
        const int16_t k = addShapeFromFile(*work, chosenShape);
        // By now the old shape is gone from the copy only, so this return still leaves the
        // caller's block and its shape intact.
        if (k < 0) return LayeredStore::ShapeUnreadable;
        const BlockShape& s = work->shapes.entries[static_cast<std::size_t>(k)];
        record.blockType = kBlockLayered;
        b.shapeIndex = k;
        b.name = s.name;
        double step = 0.001;
        b.actualWeight = roundValueToStep(s.volume * kBlockWeightFactor, step, 0, work->report.RoundingSwitches);
        b.concreteVolume = s.volume;
        b.width = s.width;
        b.height = s.height;
        b.length = s.depth;
        b.faceSlope = 0;
        b.centroidX = e.placementX + s.centroidX;
        b.centroidY = e.placementY + s.centroidY;
    } else {
        // Without a new choice the shape index, sizes, volume and weight stay as stored. The
        // centroid moves with the placement: with Gx 1, a placement moved from 1 to 3 takes it
        // from 2 to 4.
        b.name = e.name;
        b.centroidX = e.centroidX + e.placementX;
        b.centroidY = e.centroidY + e.placementY;
    }
    b.placementX = e.placementX;
    b.placementY = e.placementY;
    b.facingRight = e.facingRight ? 1 : 0;
    b.unitWeights[0] = e.unitWeight;
    b.unitWeights[1] = e.submergedUnitWeight;
    work->blocks.BlockLetterIndex[static_cast<std::size_t>(slot)] = static_cast<int16_t>(e.letterIndex);
    b.materialClass = static_cast<int16_t>(e.materialClass);
    if (adding) ++work->blocks.BlockCount;
    buildBlockOutline(*work, slot);
    if (labelAtCentroid) computeBlockLabelPoint(*work, slot);

    // Only these three members go back to the caller. A step above that changes another member of
    // the copy needs it copied here too, or the change is lost.
    ds.blocks = work->blocks;
    ds.shapes = work->shapes;
    ds.LoadedShapeRecord = work->LoadedShapeRecord;
    return LayeredStore::Stored;
}

}  // namespace design
