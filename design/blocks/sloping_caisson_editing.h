// The rules of the sloping-top caisson editor, without widgets: what its boxes hold as
// numbers, the free sizes of the rooms, the haunch shape code, the checks of "終了", the store
// into the block table and the loading of a block into the boxes. The room spreading, the
// totals and the filling layers are those of the caisson editor (caisson_editing.h).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "design/blocks/caisson_editing.h"
#include "design/model/dataset.h"

namespace design {

// The dimension boxes txt_KS2(0..38); 12..21 are the rooms across, 22..31 along.
enum SlopingDimension : int {
    kSlpWidth = 0,
    kSlpFrontWall = 1,
    kSlpPartitionAcross = 2,
    kSlpLength = 3,
    kSlpSideWall = 4,
    kSlpPartitionAlong = 5,
    kSlpHeight = 6,
    kSlpBottomSlab = 7,
    kSlpHaunch = 8,
    kSlpFootingHeight = 9,
    kSlpFootingLength = 10,
    kSlpFootingHaunch = 11,
    kSlpSlopeThickness = 32,
    kSlpSlopeHeight = 33,
    kSlpFirstPartition = 34,
    kSlpSlopeAngle = 35,
    kSlpRearWall = 36,
    kSlpSlopeHaunch = 37,
    kSlpHaunchEnd = 38,
};
inline constexpr int kSlopingBoxes = 39;

struct SlopingCaissonInput {
    std::string name;
    int footingIndex = 0;  // list index: footing type - 1
    double unitWeightAbove = 0, unitWeightBelow = 0;
    int roomsAcross = 1, roomsAlong = 1;
    double placementX = 0, placementY = 0;
    int letterIndex = 0;
    int materialClass = 0;
    double equivalentLength = 0;  // m換算延長, 0 for the length itself
    std::array<double, kSlopingBoxes> dims{};
    bool squareHaunch = false;  // "四角" (else "三角")
    bool haunchEnd = true;      // "端部あり"
    int layerMode = 0;          // 0 one thickness for all rooms, 1 per room
};

// The width the rooms across must fill: width − front wall − rear wall − (n − 1) partitions.
double slopingFreeWidth(double width, double frontWall, double rearWall, double partition, int rooms);
double slopingFreeWidth(const SlopingCaissonInput& in);
double slopingFreeLength(const SlopingCaissonInput& in);

// The haunch shape code of the options: 0 三角 with 端部あり, 1 四角 without, 2 三角 without,
// 3 四角 with; and back (within 0.0001 of 0, 1 or 2, else 四角 with 端部あり).
int haunchShapeCode(bool square, bool end);
void haunchOptionsOf(double code, bool& square, bool& end);

// The text of the first check of "終了" that fails, or nullopt. `work` is the filling-layer
// table after the grid was read; `skipShapeCheck` is the SETKSNZR.DAT switch.
std::optional<std::string> checkSlopingCaissonInput(const SlopingCaissonInput& in, const FillLayerWork& work,
                                                    bool skipShapeCheck);

// Where the label point stood when the editor opened: at its default place (it then follows
// the block), or moved by the user (it then moves with the placement).
struct SlopingLabelAtOpen {
    bool followsBlock = true;
    double placementX = 0, placementY = 0;
};
SlopingLabelAtOpen slopingLabelAtOpen(const SlopingTopCaissonPart& block);

// Writes the block into its slot, raises BlockCount when adding, rebuilds the outline and
// settles the label point.
void storeSlopingCaisson(const SlopingCaissonInput& in, const FillLayerWork& work, DataSet& ds, int slot, bool adding,
                         const SlopingLabelAtOpen& label);

// What the boxes of a new block hold: the letter is the next block's (BlockCount).
SlopingCaissonInput newSlopingCaissonInput(int blockCount);
// What the boxes of the block in the slot hold (rooms beyond the counts 0).
SlopingCaissonInput slopingCaissonInputOf(const DataSet& ds, int slot);

}  // namespace design
