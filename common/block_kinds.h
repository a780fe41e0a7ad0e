// The kinds of wall blocks as the block records code them, and the largest number of rooms
// across a roomed block (caisson, cellular block, sloping-top caisson).
#pragma once
#include <cstdint>

namespace design {

inline constexpr int kRoomsMax = 10;

enum BlockKind : int16_t {
    kBlockEmpty = -1,
    kBlockArbitrary = 0,
    kBlockRectangle = 1,
    kBlockCaisson = 2,
    kBlockCellular = 3,
    kBlockUpright = 4,
    kBlockUprightCatalogue = 5,
    kBlockLayered = 8,
    kBlockSlopingTopCaisson = 9,
};

}  // namespace design
