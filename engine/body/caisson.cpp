// A caisson in an element list: one element for its concrete, from the member table of the
// whole caisson, and one element per filling layer, from the layer's filling pieces.
#include "engine/body/caisson.h"

#include <cmath>
#include <new>
#include <vector>

#include "engine/body/elements.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "engine/core/run_values.h"

namespace engine {

namespace {

double round3(double v) { return roundToUnit(v, 0.001, 0); }

}  // namespace


// Expects `layers` already averaged: the centroids are read as they stand and only shifted by the
// block's placement point.
void appendFillLayerElements(ElementList& list, const BlockRecord& blk, int slot,
                             const std::vector<MergedPieceTable>& layers, double meterLength,
                             bool nameEveryRow, bool roundSizes) {
    // A zero divisor gives volume 0 instead of a division by zero, so such a piece drops out
    // below. Example: 1 x 2 x 3, 4 pieces, divisor 2 gives 12.
    auto volumeOf = [](double B, double L, double H, int n, int d) {
        return d == 0 ? 0.0 : B * L * H * n / d;
    };
    auto size = [&](double v) { return roundSizes ? round3(v) : v; };
    // The second bound keeps the index inside `layers` when the caller passes fewer tables than
    // the block has layers.
    for (int k = 0; k < blk.fillLayerCount && k < static_cast<int>(layers.size()); ++k) {
        const FillLayer& fl = blk.fillLayers[k];
        const MergedPieceTable& t = layers[static_cast<std::size_t>(k)];
        ElementRecord& e = appendElement(list);
        e.name = elementName(fl.layerName);
        e.materialClass = fl.partialFactorClass;
        e.blockSlot = slot;
        e.caltype = kCalcByMembers;
        e.meterLength = meterLength;
        e.part = 1;
        // One pass over the table per code groups the rows by code while keeping table order
        // within a code. A piece whose code lies outside 0 to 12 would get no row.
        for (int code = 0; code <= 12; ++code) {
            bool first = true;
            for (int r = 0; r < t.count; ++r) {
                const MergedPiece& p = t.rows[static_cast<std::size_t>(r)];
                if (p.pieceCode != code) continue;
                // Tested on the unrounded sizes and by absolute value, so a deducted piece with
                // its negative volume stays. Skipping before `first` is cleared leaves the name to
                // the first row really written.
                if (std::fabs(volumeOf(p.B, p.L, p.H, p.count, p.divisor)) < 0.0001) continue;
                ElementRow& row = appendRow(e);
                if (nameEveryRow || first) {
                    row.name = elementName(p.name);
                    row.subName = p.subName;
                }
                first = false;
                row.divisor = p.divisor;
                row.pieces = p.count;
                row.base = size(p.B);
                row.height = size(p.H);
                row.length = size(p.L);
                row.unitWeight = p.unitWeight;
                row.x = round3(blk.placementX + p.centroidX);
                row.y = round3(blk.placementY + p.centroidY);
            }
        }
    }
}

int computeCaissonWeight(int slot, const BlockRecord& blk, ElementList& list, double /*level*/,
                         int mode) {
    // Must come before the resize below, where a negative count cast to size_t would become a huge
    // size.
    if (blk.fillLayerCount < 0 || blk.fillLayerCount > kMaxFillLayers)
        fatalError("ケーソンの中詰め層数が0～8の範囲外のため計算できません。", "ケーソン");

    // Concrete members of the whole caisson.
    CaissonMemberTable members;
    clearCaissonMemberTable(members);
    CaissonRoomPositions positions;
    // Also fills `positions`, which the filling pieces read, so it has to run before the layer
    // loop.
    buildCaissonMemberTable(blk, cornerHaunchSwitch, members, blk.caissonHeight, 0.0, positions);
    // For buoyancy the difference of the two weights remains: 24.0 - 13.9 = 10.1.
    const double concreteGamma = mode == 0 ? blk.aboveWaterUnitWeight
                                           : blk.aboveWaterUnitWeight - blk.caissonSubmergedUnitWeight;
    for (int r = 0; r < members.count; ++r) members.rows[static_cast<std::size_t>(r)].unitWeight = concreteGamma;

    // Filling pieces of every layer, stacked from the crown downwards.
    std::vector<MergedPieceTable> layers;
    try {
        layers.resize(static_cast<std::size_t>(blk.fillLayerCount));
    } catch (const std::bad_alloc&) {
        fatalError("メモリー(nkbhl)が確保できません", "ケーソン");
    }
    double top[kMaxRooms] = {}, bottom[kMaxRooms] = {};
    // Each layer starts at the bottom of the one before, so the first starts at the caisson's full
    // height. The layers must be built in ascending order: if layer 0 ends at 8, layer 1 begins
    // there.
    for (double& v : bottom) v = blk.caissonHeight;
    for (int k = 0; k < blk.fillLayerCount; ++k) {
        MergedPieceTable& t = layers[static_cast<std::size_t>(k)];
        buildCaissonFillPieces(blk, k, mode, positions, cornerHaunchSwitch, top, bottom, t);
        // Only after all rooms are merged are the count-weighted sums complete. Two pieces at x 2
        // and one at x 5 give (2 x 2 + 5) / 3 = 3.
        averageMergedPieceCentroids(t);
    }

    // A block without a metre length of its own falls back on the caisson's length.
    const double meterLength =
        std::fabs(blk.meterLength) >= 0.0001 ? blk.meterLength : blk.caissonLength;
    auto volumeOf = [](double B, double L, double H, int n, int d) {
        return d == 0 ? 0.0 : B * L * H * n / d;
    };

    // The concrete element.
    {
        // Appended before the layers, so the concrete precedes its filling in the list; `part` is
        // 0 here and 1 for filling.
        ElementRecord& e = appendElement(list);
        e.name = elementName(blk.name);
        e.materialClass = blk.partialFactorClass;
        e.blockSlot = slot;
        e.caltype = kCalcByMembers;
        e.meterLength = meterLength;
        e.part = 0;
        for (int r = 0; r < members.count; ++r) {
            const CaissonMember& m = members.rows[static_cast<std::size_t>(r)];
            if (m.count == 0 || std::fabs(volumeOf(m.B, m.L, m.H, m.count, m.divisor)) < 0.0001)
                continue;
            ElementRow& row = appendRow(e);
            row.name = m.name;
            row.subName = m.subName;
            row.divisor = m.divisor;
            row.pieces = m.count;
            row.base = m.B;
            row.height = m.H;
            row.length = m.L;
            row.unitWeight = m.unitWeight;
            row.x = round3(blk.placementX + m.centroidX);
            row.y = round3(blk.placementY + m.centroidY);
        }
    }

    // With the top band on every row carries its names; the sizes stay unrounded.
    appendFillLayerElements(list, blk, slot, layers, meterLength, blk.topBandOn == 1, false);
    return 0;
}

}  // namespace engine
