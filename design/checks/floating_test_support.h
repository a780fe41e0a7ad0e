// Caissons shared by the tests of the floating examination.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "design/model/dataset.h"

namespace design::testing {

// The caisson of the caisson-breakwater example: B 16, H 18, L 20, footings of 1.0 x 0.8 on
// both sides with a haunch of 0.3, bottom slab 0.8, side walls 0.5, end walls 0.4,
// partitions 0.2, haunches 0.2, 4 x 5 rooms of 3.6 x 3.68, unit weight 24.0.
inline CaissonBlockPart exampleCaisson() {
    CaissonBlockPart k;
    k.name = "ケーソン";
    k.footingType = 1;
    k.unitWeights[0] = 24.0;
    k.unitWeights[1] = 13.9;
    k.height = 18.0;
    k.bottomSlabThickness = 0.8;
    k.footingHeight = 0.8;
    k.width = 16.0;
    k.footingLength = 1.0;
    k.sideWallThicknessTransverse = 0.5;
    k.partitionThicknessTransverse = 0.2;
    k.length = 20.0;
    k.sideWallThicknessLongitudinal = 0.4;
    k.partitionThicknessLongitudinal = 0.2;
    k.haunchWidth = 0.2;
    k.haunchHeight = 0.2;
    k.footingHaunch = 0.3;
    k.roomCountTransverse = 4;
    k.roomCountLongitudinal = 5;
    for (int r = 0; r < 4; ++r) k.roomWidthsTransverse[static_cast<std::size_t>(r)] = 3.6;
    for (int r = 0; r < 5; ++r) k.roomWidthsLongitudinal[static_cast<std::size_t>(r)] = 3.68;
    return k;
}

inline void setRooms(CaissonBlockPart& k, std::initializer_list<double> across,
                     std::initializer_list<double> along) {
    k.roomWidthsTransverse = {};
    k.roomWidthsLongitudinal = {};
    std::size_t i = 0;
    for (double w : across) k.roomWidthsTransverse[i++] = w;
    k.roomCountTransverse = static_cast<int16_t>(i);
    i = 0;
    for (double l : along) k.roomWidthsLongitudinal[i++] = l;
    k.roomCountLongitudinal = static_cast<int16_t>(i);
}

// A data set whose slot holds the caisson, seawater 10.1 kN/m3, rounding half up.
inline DataSet dataSetWith(const CaissonBlockPart& caisson, int slot = 0) {
    DataSet ds;
    ds.conditions.SeawaterUnitWeight = 10.1;
    ds.report.RoundingSwitches = {1, 0};
    BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
    b.blockType = kBlockCaisson;
    b.caisson = caisson;
    ds.blocks.BlockCount = 1;
    return ds;
}

}  // namespace design::testing
