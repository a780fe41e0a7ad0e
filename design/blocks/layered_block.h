// The rules of the layer-volume block editor ("直立消波ブロック", kind 8), without widgets:
// what the dialog shows of a new or a stored block and of a chosen shape, and the
// registration of "登録" with the shape table.
#pragma once

#include <cstdint>
#include <string>

#include "design/model/dataset.h"

namespace design {

// What the dialog's boxes, labels, option and lists hold, read as numbers.
struct LayeredBlockEntry {
    std::string name;
    double volume = 0, width = 0, height = 0, length = 0;  // V, B, H, L as shown
    double centroidX = 0, centroidY = 0;                   // Gx, Gy as shown (from the placement)
    double placementX = 0, placementY = 0;
    double unitWeight = 0, submergedUnitWeight = 0;  // γ, γ'
    bool facingRight = false;
    int letterIndex = 0;
    int materialClass = 0;
};

// A new block: nothing chosen, γ 22.6 and γ' 12.5, left-facing, the next letter, class ＷNC.
LayeredBlockEntry newLayeredBlockEntry(int blockCount);
// The stored block of the slot (Gx, Gy from the placement).
LayeredBlockEntry layeredBlockEntryOf(const DataSet& ds, int slot);
// The shape's name and sizes into the entry (placement, direction, weights, letter and
// class keep theirs).
void showShape(const BlockShape& shape, LayeredBlockEntry& entry);
// Whether the stored label point lies where the default puts it (the centroid, mirrored
// about the block's width when it faces right), within 0.0001 both ways.
bool layeredLabelAtCentroid(const LayeredBlockPart& block);

enum class LayeredStore {
    Stored,
    NoShape,         // adding without a chosen shape: nothing stored
    ShapeUnreadable  // the chosen file could not be read again: nothing stored
};

// "登録": with `chosenShape` (a file stem of the shape folder, empty when none was chosen in
// this opening) the old shape of a changed block is released, the chosen one registered
// (an equal entry reused) and the block takes its name, sizes, volume and weight (V x 22.6,
// whatever γ); the placement, centroid, direction, weights, letter and class come from the
// entry. The tables change only when everything succeeded; then a new block is counted, the
// outline rebuilt and, with `labelAtCentroid`, the label point put at its default place.
LayeredStore storeLayeredBlock(const LayeredBlockEntry& entry, const std::string& chosenShape, DataSet& ds, int slot,
                               bool adding, bool labelAtCentroid);

}  // namespace design
