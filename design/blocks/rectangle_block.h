// The rectangle (kind 1) and the upright wave-dissipating block by dimensions (kind 4) as
// their editor FrmBlkKuk edits them, without widgets: the values read from the slot, the
// ordered checks of "終了", and the store with the outline and label point.
#pragma once
#include "design/blocks/arbitrary_block.h"
#include "design/model/dataset.h"

#include <string>

namespace design {

struct RectangleEntry : PolygonBlockValues {
    double width = 0, height = 0;
    // The label point follows the rectangle's centre (a new block, or one whose label point
    // lies there); otherwise a label point the user moved moves with the placement.
    bool labelFollowsBlock = true;
};

struct UprightEntry {
    std::string name;
    double weight = 0, volume = 0;             // W (kN) and V (m3) of one block
    double width = 0, height = 0, length = 0;  // B, H, L
    double faceSlope = 0;
    double centreX = 0, centreY = 0;  // centre of gravity from the lower-left corner
    double placementX = 0, placementY = 0;
    int letterIndex = 0;
    int materialClass = kMaterialPlainConcrete;
    bool labelFollowsBlock = true;  // the label point lies at the centre of gravity
};

// The block of `slot` (adding: the defaults of a new block, lettered BlockCount).
RectangleEntry rectangleOf(const DataSet& ds, int slot, bool adding);
UprightEntry uprightOf(const DataSet& ds, int slot, bool adding);

// The item of the first check that fails ("横断方向", "実重量" ...), empty when all pass; the
// box shows it followed by kEntryFaultText.
std::string firstFault(const RectangleEntry& e);
std::string firstFault(const UprightEntry& e);
inline constexpr const char* kEntryFaultText = "入力に誤りがあります。";

// The unit weights of an upright block: W / (B H L) and (W - γw V) / (B H L), each rounded
// to 0.001 (a tie away from zero).
double uprightWeightInAir(const UprightEntry& e);
double uprightWeightInWater(const UprightEntry& e, double seawaterUnitWeight);

// Writes the block into `slot`, raises BlockCount when adding, rebuilds the outline and, when
// the label point follows the block, puts it at its default place. Call after the checks.
void apply(const RectangleEntry& e, DataSet& ds, int slot, bool adding);
void apply(const UprightEntry& e, DataSet& ds, int slot, bool adding);

}  // namespace design
