// The rules of the sloping-top caisson editor (see the header).
#include "design/blocks/sloping_caisson_editing.h"

#include <algorithm>
#include <cmath>

#include "design/model/block_outline.h"
#include "platform/numtext.h"

namespace design {

namespace {

// Lengths, codes and positions closer than this count as equal, so sums of decimal inputs are not
// refused for binary rounding; it is also the smallest room size accepted.
constexpr double kTolerance = 0.0001;
// The value of π of the slope checks.
constexpr double kPi = 3.14159265358979;

// The comparisons are written as !(x > 0) so that a NaN is refused along with zero and negative
// sizes.
bool shapeWrong(const SlopingCaissonInput& in) {
    const auto& d = in.dims;
    if (!(d[kSlpWidth] > 0) || !(d[kSlpFrontWall] > 0) || !(d[kSlpLength] > 0) || !(d[kSlpSideWall] > 0) ||
        !(d[kSlpHeight] > 0))
        return true;
    if (in.footingIndex != kNoFootingIndex && (!(d[kSlpFootingHeight] > 0) || !(d[kSlpFootingLength] > 0))) return true;
    // A partition thickness matters only from two rooms on, because the free size subtracts rooms
    // − 1 partitions.
    if (in.roomsAcross >= 2 && !(d[kSlpPartitionAcross] > 0)) return true;
    if (in.roomsAlong >= 2 && !(d[kSlpPartitionAlong] > 0)) return true;
    return !(d[kSlpBottomSlab] > 0);
}

// Each of the n room boxes from `first` at least 0.0001; their total into `total`.
bool roomsTooSmall(const SlopingCaissonInput& in, int first, int n, double& total) {
    total = 0;
    bool small = false;
    // The clamp keeps the index inside the room boxes whatever the count says. The loop goes on
    // after a small room, so the total always covers each room in use.
    for (int i = 0; i < std::clamp(n, 0, kEditorRoomsMax); ++i) {
        const double room = in.dims[static_cast<std::size_t>(first + i)];
        if (room < kTolerance) small = true;
        total += room;
    }
    return small;
}

// The layer columns that are checked: every room across in per-room mode, else the common one.
int checkedColumns(const SlopingCaissonInput& in) {
    // In common mode column 0 stands for all rooms, so the other columns are not looked at.
    return in.layerMode == 1 ? std::clamp(in.roomsAcross, 0, kEditorRoomsMax) : 1;
}

}  // namespace

double slopingFreeWidth(double width, double frontWall, double rearWall, double partition, int rooms) {
    // With one room the partition term vanishes. The result may be negative: width 0 with walls of
    // 0.5 and three rooms parted by 0.5 gives -2, which the comparison with the room total then
    // refuses.
    return width - frontWall - rearWall - (rooms - 1) * partition;
}

double slopingFreeWidth(const SlopingCaissonInput& in) {
    const auto& d = in.dims;
    return slopingFreeWidth(d[kSlpWidth], d[kSlpFrontWall], d[kSlpRearWall], d[kSlpPartitionAcross], in.roomsAcross);
}

double slopingFreeLength(const SlopingCaissonInput& in) {
    const auto& d = in.dims;
    return freeLengthAlong(d[kSlpLength], d[kSlpSideWall], d[kSlpPartitionAlong], in.roomsAlong);
}

int haunchShapeCode(bool square, bool end) {
    if (square) return end ? 3 : 1;
    return end ? 0 : 2;
}

// Code 3 needs no pass of its own: the loop tries 0 to 2, and whatever matches none of them falls
// through to the last two assignments. A stored 1.00005 still reads as 1.
void haunchOptionsOf(double code, bool& square, bool& end) {
    for (int c = 0; c <= 2; ++c)
        if (std::fabs(code - c) <= kTolerance) {
            square = c == 1;
            end = c == 0;
            return;
        }
    square = true;
    end = true;
}

// The order matters: the first failure is the one reported, and the slope geometry comes last
// because it builds on sizes and an angle that were tested before it.
std::optional<std::string> checkSlopingCaissonInput(const SlopingCaissonInput& in, const FillLayerWork& work,
                                                    bool skipShapeCheck) {
    using platform::formatPattern;
    using platform::formatReal15;
    const auto& d = in.dims;
    if (!(in.unitWeightAbove > 0.00001) || !(in.unitWeightBelow > 0.00001))
        return "入力に誤りがあります。(単位体積重量)";
    // The switch drops only this test; the room, layer and slope checks still run on the same
    // sizes.
    if (!skipShapeCheck && shapeWrong(in)) return "入力に誤りがあります。(形状寸法)";

    double across = 0;
    if (roomsTooSmall(in, kFirstRoomWidthBox, in.roomsAcross, across)) return "入力値に誤りがあります。(横断室寸法)";
    const double freeAcross = slopingFreeWidth(in);
    if (std::fabs(freeAcross - across) > kTolerance)
        return "横断室寸法に誤りがあります。\n\n幅－側壁/隔壁厚=" + formatReal15(freeAcross) +
               "  入力値合計=" + formatReal15(across);
    double along = 0;
    if (roomsTooSmall(in, kFirstRoomLengthBox, in.roomsAlong, along)) return "入力値に誤りがあります。(縦断室寸法)";
    const double freeAlong = slopingFreeLength(in);
    if (std::fabs(freeAlong - along) > kTolerance)
        return "縦断室寸法に誤りがあります。\n\n長さ－側壁/隔壁厚=" + formatReal15(freeAlong) +
               "  入力値合計=" + formatReal15(along);

    const double height = d[kSlpHeight];
    // The filling stands on the bottom slab and must reach the top in each checked column: height
    // 20 on a slab of 1 needs 19, so layers of 5 and 14 pass and 5 and 13.9 do not.
    const double depth = height - d[kSlpBottomSlab];
    const int columns = checkedColumns(in);
    const auto sums = layerThicknessSums(work);
    for (int c = 0; c < columns; ++c)
        if (std::fabs(sums[static_cast<std::size_t>(c)] - depth) > kTolerance) return "層厚指定に誤りがあります。";

    // The slope checks divide by its sine, cosine and tangent: the slope must rise.
    const double angle = d[kSlpSlopeAngle];
    if (!(angle > 0 && angle < 90)) return "入力に誤りがあります。(傾斜部の角度)";
    const double r = angle * kPi / 180;
    // The same choice is made in storeSlopingCaisson, so the haunch checked here is the one
    // stored; change both together.
    const double haunch = in.squareHaunch ? d[kSlpSlopeHaunch] : d[kSlpHaunch];
    const double a = d[kSlpSlopeThickness] / std::sin(r);  // horizontal thickness of the sloping wall
    // The height by which the inner face of the slope runs on below its outer foot. At 45 degrees
    // with thickness 0.5 and front wall 0.5, a is 0.7071 and k 0.2071; a front wall of 1 makes k
    // -0.2929, and the meeting point rises instead.
    const double k = (a - d[kSlpFrontWall]) * std::tan(r);
    const double upper = height - d[kSlpSlopeHeight] - k;  // the inside of the slope meets the front wall
    const double lower = upper - haunch / std::cos(r);     // the lower end of the haunch there

    // No layer boundary near the lower end of the slope (the bottom of the last layer is none).
    const int layers = std::clamp<int>(work.count, 0, static_cast<int>(work.rows.size()));
    for (int c = 0; c < columns; ++c) {
        // Levels are measured down from the top of the caisson, afresh for each column. With
        // height 20 and a first layer of 5.2 the boundary is 14.8; if upper is 14.793 and lower
        // 14.369, the barred band is 14.269 to 14.893 and the input is refused.
        double level = height;
        for (int j = 0; j + 1 < layers; ++j) {
            level -= work.rows[static_cast<std::size_t>(j)].thickness[static_cast<std::size_t>(c)];
            if (level > lower - 0.1 && level < upper + 0.1)
                return "層の境界は傾斜部下端付近 " + formatPattern(upper + 0.1, "0.0") + "～" +
                       formatPattern(lower - 0.1, "0.0") + " に設定しないでください。";
        }
    }

    // Compares horizontal distances from the front, and only when the first partition has no drop.
    // With front wall 0.5, first room 6 and haunch 0.3 the left side is 6.2; a slope 5 high at 45
    // degrees reaches 5 + 0.707 + 0.424 = 6.131, so it just passes.
    if (d[kSlpFirstPartition] < kTolerance && d[kSlpFrontWall] + d[kFirstRoomWidthBox] - d[kSlpHaunch] <
                                                  d[kSlpSlopeHeight] / std::tan(r) + a + haunch / std::sin(r))
        return "第1隔壁は傾斜部より後ろに位置するようにして下さい。";

    // The end length counts only without 端部あり. On a slab of 1 with upper 14.793, a length of 14
    // reaches 15 and is refused, and the message gives 13.79 as the limit.
    if (!in.haunchEnd && d[kSlpBottomSlab] + d[kSlpHaunchEnd] > upper)
        return "端部ハンチの長さは、前壁傾斜下端より下に位置するようにして下さい。\n設定値 " +
               formatPattern(upper - d[kSlpBottomSlab], "0.00") + "m以下";
    return std::nullopt;
}

// Call this before the block is stored again: it compares the label with the sizes and placement
// still in the record. The default place is the middle of the body, shifted by the footing length
// for types 1 to 4.
SlopingLabelAtOpen slopingLabelAtOpen(const SlopingTopCaissonPart& k) {
    const double x = k.width / 2 + k.placementX + (k.footingType >= 1 && k.footingType <= 4 ? k.footingLength : 0.0);
    const double y = k.height / 2 + k.placementY;
    SlopingLabelAtOpen out;
    out.followsBlock = std::fabs(x - k.labelX) <= kTolerance && std::fabs(y - k.labelY) <= kTolerance;
    out.placementX = k.placementX;
    out.placementY = k.placementY;
    return out;
}

void storeSlopingCaisson(const SlopingCaissonInput& in, const FillLayerWork& work, DataSet& ds, int slot, bool adding,
                         const SlopingLabelAtOpen& label) {
    // A slot out of range leaves the data untouched, BlockCount included.
    if (slot < 0 || slot >= kBlockSlotsUsed) return;
    BlockRecord& record = ds.blocks.slots[static_cast<std::size_t>(slot)];
    SlopingTopCaissonPart& k = record.slopingTop;
    const auto& d = in.dims;
    storeFillLayers(work, in.layerMode, in.roomsAcross, k);

    // The new placement must be in the record before the label is settled below, which compares it
    // with the one at opening.
    storeFirstPage(in, k, ds.blocks, slot);

    k.width = d[kSlpWidth];
    k.frontWallThickness = d[kSlpFrontWall];
    k.rearWallThickness = d[kSlpRearWall];
    // A single room has no partition, so a value left in the box is stored as 0.
    k.partitionThicknessTransverse = in.roomsAcross == 1 ? 0.0 : d[kSlpPartitionAcross];
    k.slopingWallThickness = d[kSlpSlopeThickness];
    k.length = d[kSlpLength];
    k.sideWallThicknessLongitudinal = d[kSlpSideWall];
    k.partitionThicknessLongitudinal = in.roomsAlong == 1 ? 0.0 : d[kSlpPartitionAlong];
    k.height = d[kSlpHeight];
    k.bottomSlabThickness = d[kSlpBottomSlab];
    k.slopeHeight = d[kSlpSlopeHeight];
    k.firstPartitionDrop = d[kSlpFirstPartition];
    k.haunchWidth = d[kSlpHaunch];
    k.slopingHaunchWidth = in.squareHaunch ? d[kSlpSlopeHaunch] : d[kSlpHaunch];
    k.slopingHaunchEndLength = d[kSlpHaunchEnd];
    k.slopingHaunchShape = haunchShapeCode(in.squareHaunch, in.haunchEnd);
    k.slopingHaunchFlag = k.slopingHaunchShape != 0 ? 1 : 0;  // as the data file's reading derives it
    k.slopeAngle = d[kSlpSlopeAngle];
    const bool noFooting = in.footingIndex == kNoFootingIndex;
    k.footingLength = noFooting ? 0.0 : d[kSlpFootingLength];
    k.footingHeight = noFooting ? 0.0 : d[kSlpFootingHeight];
    k.footingHaunch = noFooting ? 0.0 : d[kSlpFootingHaunch];
    // Only the rooms in use are written; widths beyond the count keep their old values in the
    // record, and slopingCaissonInputOf shows them as 0.
    for (int i = 0; i < std::clamp(in.roomsAcross, 0, kEditorRoomsMax); ++i)
        k.roomWidthsTransverse[static_cast<std::size_t>(i)] = d[static_cast<std::size_t>(kFirstRoomWidthBox + i)];
    for (int i = 0; i < std::clamp(in.roomsAlong, 0, kEditorRoomsMax); ++i)
        k.roomWidthsLongitudinal[static_cast<std::size_t>(i)] = d[static_cast<std::size_t>(kFirstRoomLengthBox + i)];
    record.blockType = kBlockSlopingTopCaisson;

    if (adding) ++ds.blocks.BlockCount;
    // The outline is built from the record in the slot, so it comes after all sizes are stored.
    buildBlockOutline(ds, slot);
    if (label.followsBlock) {
        computeBlockLabelPoint(ds, slot);
    } else if (std::fabs(k.placementX - label.placementX) > kTolerance ||
               std::fabs(k.placementY - label.placementY) > kTolerance) {
        // A label the user moved moves with the block.
        k.labelX += k.placementX - label.placementX;
        // The label shifts by the change of placement since opening: from (2, -5) to (3, -7) a
        // label at (30, 1) goes to (31, -1). With an unchanged placement it stays put.
        k.labelY += k.placementY - label.placementY;
    }
}

SlopingCaissonInput newSlopingCaissonInput(int blockCount) {
    SlopingCaissonInput in;
    in.unitWeightAbove = 24.0;
    in.unitWeightBelow = 13.9;
    // The clamp keeps the letter on the last slot's index when the table is full.
    in.letterIndex = std::clamp(blockCount, 0, kBlockSlotsUsed - 1);
    in.dims[kSlpSlopeAngle] = 45.0;
    return in;
}

// The slot is used as an index directly, so the caller must pass a valid one.
SlopingCaissonInput slopingCaissonInputOf(const DataSet& ds, int slot) {
    const SlopingTopCaissonPart& k = ds.blocks.slots[static_cast<std::size_t>(slot)].slopingTop;
    SlopingCaissonInput in;
    loadFirstPage(k, ds.blocks, slot, in);
    auto& d = in.dims;
    d[kSlpWidth] = k.width;
    d[kSlpFrontWall] = k.frontWallThickness;
    d[kSlpRearWall] = k.rearWallThickness;
    d[kSlpPartitionAcross] = k.partitionThicknessTransverse;
    d[kSlpSlopeThickness] = k.slopingWallThickness;
    d[kSlpLength] = k.length;
    d[kSlpSideWall] = k.sideWallThicknessLongitudinal;
    d[kSlpPartitionAlong] = k.partitionThicknessLongitudinal;
    d[kSlpHeight] = k.height;
    d[kSlpBottomSlab] = k.bottomSlabThickness;
    d[kSlpSlopeHeight] = k.slopeHeight;
    d[kSlpFirstPartition] = k.firstPartitionDrop;
    d[kSlpHaunch] = k.haunchWidth;
    d[kSlpSlopeHaunch] = k.slopingHaunchWidth;
    d[kSlpHaunchEnd] = k.slopingHaunchEndLength;
    d[kSlpSlopeAngle] = k.slopeAngle;
    d[kSlpFootingHeight] = k.footingHeight;
    d[kSlpFootingLength] = k.footingLength;
    d[kSlpFootingHaunch] = k.footingHaunch;
    for (int i = 0; i < kEditorRoomsMax; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // All room boxes are filled, not just those in use, so that old widths left in the record
        // do not reappear.
        d[kFirstRoomWidthBox + s] = i < k.roomCountTransverse ? k.roomWidthsTransverse[s] : 0.0;
        d[kFirstRoomLengthBox + s] = i < k.roomCountLongitudinal ? k.roomWidthsLongitudinal[s] : 0.0;
    }
    haunchOptionsOf(k.slopingHaunchShape, in.squareHaunch, in.haunchEnd);
    in.layerMode = k.fillingThicknessPerRoom != 0 ? 1 : 0;
    return in;
}

}  // namespace design
