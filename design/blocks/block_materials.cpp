/*
 * Keeps one fixed list of material class names, in class index order.
 */
#include "design/blocks/block_materials.h"

namespace design {

const std::array<const char*, 4>& materialClassItems() {
    static const std::array<const char*, 4> items = {"ＷRC", "ＷNC", "Ｗsand", "Ｗ"};
    return items;
}

}  // namespace design
