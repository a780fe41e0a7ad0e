// What every block editor lists: the material classes of a block, in list order.
#pragma once

#include <array>

namespace design {

// "ＷRC", "ＷNC", "Ｗsand", "Ｗ": the class index of a block is its place in this list.
const std::array<const char*, 4>& materialClassItems();

}  // namespace design
