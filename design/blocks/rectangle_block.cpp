/*
 * Turns a rectangle or upright block slot into a plain entry for editing and writes the entry
 * back. rectangleOf and uprightOf read the slot, or give starting values for a new block;
 * firstFault then checks the entry, and apply stores it. Each apply fills the slot's fields first,
 * then rebuilds the outline, and last places a label that follows the block.
 */
#include "design/blocks/rectangle_block.h"

#include "design/model/block_outline.h"
#include "platform/numtext.h"

#include <cmath>

namespace design {

namespace {

// Absolute and strict: a label 0.00005 off its default place counts as lying there, one 0.001 off
// does not.
bool near(double a, double b) { return std::fabs(a - b) < 0.0001; }

// A quotient as the editor stores it: written with three decimals and read back.
double toThousandths(double value) { return platform::leadingNumber(platform::formatPattern(value, "0.000")); }

}  // namespace

RectangleEntry rectangleOf(const DataSet& ds, int slot, bool adding) {
    RectangleEntry e;
    static_cast<PolygonBlockValues&>(e) = polygonBlockValuesOf(ds, slot, adding);
    if (adding) return e;
    const PolygonBlockPart& p = ds.blocks.slots[static_cast<std::size_t>(slot)].polygon;
    e.width = p.vertexX[0];
    e.height = p.vertexY[0];
    // Element 0 of the vertex arrays holds the size. With width 2 and placement X 10 the label
    // must lie at X 11, and likewise in Y, to count as following.
    e.labelFollowsBlock =
        near(p.vertexX[0] / 2 + p.placementX, p.labelX) && near(p.vertexY[0] / 2 + p.placementY, p.labelY);
    return e;
}

UprightEntry uprightOf(const DataSet& ds, int slot, bool adding) {
    UprightEntry e;
    if (adding) {
        e.letterIndex = ds.blocks.BlockCount;
        return e;
    }
    const auto s = static_cast<std::size_t>(slot);
    const UprightBlockPart& u = ds.blocks.slots[s].upright;
    e.name = u.name;
    e.weight = u.actualWeight;
    e.volume = u.concreteVolume;
    e.width = u.width;
    e.height = u.height;
    e.length = u.length;
    e.faceSlope = u.faceSlope;
    // The slot keeps the centre of gravity in absolute coordinates, the entry as a distance from
    // the placement: 10.5 - 10 gives 0.5, and apply adds it back.
    e.centreX = u.centroidX - u.placementX;
    e.centreY = u.centroidY - u.placementY;
    e.placementX = u.placementX;
    e.placementY = u.placementY;
    e.letterIndex = ds.blocks.BlockLetterIndex[s];
    e.materialClass = u.materialClass;
    e.labelFollowsBlock = near(u.centroidX, u.labelX) && near(u.centroidY, u.labelY);
    return e;
}

std::string firstFault(const RectangleEntry& e) {
    // The form !(x > 0) refuses NaN as well as zero and negative sizes.
    if (!(e.width > 0)) return "横断方向";
    if (!(e.height > 0)) return "高さ方向";
    return {};
}

std::string firstFault(const UprightEntry& e) {
    const std::pair<double, const char*> checks[] = {
        {e.weight, "実重量"},   {e.volume, "ｺﾝｸﾘｰﾄ体積"},  {e.width, "横断方向"},     {e.height, "高さ方向"},
        {e.length, "縦断方向"}, {e.centreX, "ﾌﾞﾛｯｸ重心X"}, {e.centreY, "ﾌﾞﾛｯｸ重心Y"},
    };
    for (const auto& [value, item] : checks)
        if (!(value > 0)) return item;
    return {};
}

// Divides by B H L, so firstFault must have passed. W 100 in a 2 x 2 x 2 block gives 12.5.
double uprightWeightInAir(const UprightEntry& e) { return toThousandths(e.weight / (e.width * e.height * e.length)); }

// Buoyancy takes the concrete volume, the divisor the full B H L: (100 - 10 x 4) / 8 = 7.5.
double uprightWeightInWater(const UprightEntry& e, double seawaterUnitWeight) {
    return toThousandths((e.weight - seawaterUnitWeight * e.volume) / (e.width * e.height * e.length));
}

void apply(const RectangleEntry& e, DataSet& ds, int slot, bool adding) {
    if (slot < 0 || slot >= kBlockSlotsUsed) return;
    const auto s = static_cast<std::size_t>(slot);
    BlockRecord& b = ds.blocks.slots[s];
    PolygonBlockPart& p = b.polygon;
    b.blockType = kBlockRectangle;
    storeNameWeightsLetterClass(e, ds, slot);
    p.vertexX[0] = e.width;
    p.vertexY[0] = e.height;
    // The label and auxiliary points move with the placement point.
    const double dx = e.placementX - p.placementX, dy = e.placementY - p.placementY;
    // dx and dy are taken from the old placement before it is overwritten: a move from X 1 to 3
    // carries a label at 5 to 7.
    p.centroidX += dx;
    p.labelX += dx;
    p.placementX = e.placementX;
    p.centroidY += dy;
    p.labelY += dy;
    p.placementY = e.placementY;
    p.weightLength = e.weightLength;
    p.mEquivalentLength = e.perMetreLength;
    if (adding) ++ds.blocks.BlockCount;
    buildBlockOutline(ds, slot);
    if (e.labelFollowsBlock) computeBlockLabelPoint(ds, slot);
}

void apply(const UprightEntry& e, DataSet& ds, int slot, bool adding) {
    if (slot < 0 || slot >= kBlockSlotsUsed) return;
    const auto s = static_cast<std::size_t>(slot);
    BlockRecord& b = ds.blocks.slots[s];
    UprightBlockPart& u = b.upright;
    b.blockType = kBlockUpright;
    u.name = e.name;
    u.actualWeight = e.weight;
    u.concreteVolume = e.volume;
    u.width = e.width;
    u.height = e.height;
    u.length = e.length;
    u.faceSlope = e.faceSlope;
    u.centroidX = e.centreX + e.placementX;
    u.centroidY = e.centreY + e.placementY;
    ds.blocks.BlockLetterIndex[s] = static_cast<int16_t>(e.letterIndex);
    u.materialClass = static_cast<int16_t>(e.materialClass);
    u.placementX = e.placementX;
    u.placementY = e.placementY;
    u.unitWeights[0] = uprightWeightInAir(e);
    u.unitWeights[1] = uprightWeightInWater(e, ds.conditions.SeawaterUnitWeight);
    if (adding) ++ds.blocks.BlockCount;
    buildBlockOutline(ds, slot);
    // Unlike the rectangle's, this overload does not itself shift a label that has been moved
    // away; it only places one that follows the block.
    if (e.labelFollowsBlock) computeBlockLabelPoint(ds, slot);
}

}  // namespace design
