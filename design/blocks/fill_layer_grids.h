// The filling-layer grids of the caisson editors: the editable grid of up to five layers
// (Pflg_Ks) and under it the read-only grid of the sums per room and their differences from
// the effective layer thickness (MSFlexGrid1), built from and read back into the working
// table of the layers, scrolled sideways together.
#pragma once

#include <array>

#include "design/blocks/caisson_editing.h"

namespace design {

class EditGrid;
class ViewGrid;

inline constexpr int kLayerGridColumns = 17;

// The text of the box that tells that a block holds more layers than the editors edit.
inline constexpr const char* kFillLayersCutText =
    "このブロックの中詰め材は5層を超えています。\n最初の5層を表示します。「終了」で登録すると6層目以降は削除されます。"
    "\n"
    "（「取消」ではブロックはそのまま残ります。）";

class FillLayerGrids {
public:
    // `pullOutShown`: the pull-out switch column of the layer grid is shown; `sumWidths`: the
    // column widths of the sum grid (twips).
    FillLayerGrids(EditGrid* layers, ViewGrid* sums, bool pullOutShown,
                   const std::array<int, kLayerGridColumns>& sumWidths);

    // Both grids anew from the table, the differences against `depth`; then the thickness
    // columns of the mode (0 common, 1 per room) and the rooms across (list index).
    void build(const FillLayerWork& work, double depth, int mode, int roomIndexAcross);
    // The layer rows in use into the table (at most five).
    void read(FillLayerWork& work) const;
    // One thickness column in common mode, one per room across otherwise; nothing before the
    // first build.
    void showColumns(int mode, int roomIndexAcross);
    // The sums from the cells of the layer grid (after each edit).
    void refreshSums();

    EditGrid* layers() const { return layers_; }
    ViewGrid* sums() const { return sums_; }
    bool ready() const { return ready_; }

private:
    void writeSums(const std::array<double, kEditorRoomsMax>& sums);
    int sumWidth(int column) const;  // twips

    EditGrid* layers_;
    ViewGrid* sums_;
    bool pullOutShown_;
    std::array<int, kLayerGridColumns> sumWidths_;
    std::array<int, kLayerGridColumns> widths_;  // of the layer grid, twips
    double depth_ = 0;
    bool ready_ = false;
};

}  // namespace design
