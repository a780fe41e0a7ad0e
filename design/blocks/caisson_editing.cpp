// The rules of the caisson and cellular block editor (see the header).
#include "design/blocks/caisson_editing.h"

#include <algorithm>
#include <cmath>

#include "design/model/block_outline.h"
#include "platform/numtext.h"

namespace design {

namespace {

// In the units of the boxes: sizes and totals closer than this count as equal, and a pitch or band
// height no larger counts as not given.
constexpr double kTolerance = 0.0001;

// Does not check the slot; storeCaissonBlock tests the range before it calls this.
CaissonBlockPart& partOf(DataSet& ds, int slot) { return ds.blocks.slots[static_cast<std::size_t>(slot)].caisson; }

}  // namespace

// One table for all callers, built on the first call and kept until the program ends. Callers edit
// it through the reference, so its rows stay until loadFillLayers or clearFillLayers resets them.
FillLayerWork& fillLayerWork() {
    static FillLayerWork work;
    return work;
}

SlitEditBuffer& slitEditBuffer() {
    static SlitEditBuffer buffer;
    return buffer;
}

// The initialisers go by position, and all five members have the same type, so they must follow
// the declaration order of SlitEditBuffer; a swapped pair would still compile.
SlitEditBuffer slitsOf(const CaissonBlockPart& b) {
    return {b.outsideWallSlit, b.insideWallSlit, b.spareSlit, b.transversePartitionSlit, b.transverseSideWallSlit};
}

void putSlits(const SlitEditBuffer& s, CaissonBlockPart& b) {
    b.outsideWallSlit = s.outsideWallSlit;
    b.insideWallSlit = s.insideWallSlit;
    b.spareSlit = s.spareSlit;
    b.transversePartitionSlit = s.transversePartitionSlit;
    b.transverseSideWallSlit = s.transverseSideWallSlit;
}

// The order is fixed by the stored data: the list index plus 1 is the footing type. "5.なし" must
// stay at kNoFootingIndex, and labelAtDefaultPlace relies on types 1 to 4 being the ones with a
// footing on the sea side.
const std::array<const char*, 7>& footingItems() {
    static const std::array<const char*, 7> items = {"1.両側・水平",       "2.両側・台形", "3.片側・水平(海側)",
                                                     "4.片側・台形(海側)", "5.なし",       "6.片側・水平(陸側)",
                                                     "7.片側・台形(陸側)"};
    return items;
}

// ---------------------------------------------------------------------------------------
// Room sizes

double freeWidthAcross(double width, double sideWall, double partition, int rooms, int sideWallOption) {
    // Options 1 and 2 each leave one side wall. With width 10, side wall 0.4, partition 0.2 and
    // three rooms, option 0 gives 10 - 0.8 - 0.4 = 8.8 and option 1 gives 9.2.
    const double walls = sideWallOption != 0 ? 1.0 : 2.0;
    return width - walls * sideWall - (rooms - 1) * partition;
}

double freeLengthAlong(double length, double sideWall, double partition, int rooms) {
    return length - 2 * sideWall - (rooms - 1) * partition;
}

// Works on the rounded share, not the exact one, so that the texts add up: 10 over three rooms
// gives 3.333, 3.333 and 10 - 6.666 = 3.334.
RoomSpread spreadRooms(double freeSize, int rooms) {
    RoomSpread out;
    // Written as "not above 0" so that a NaN is turned away too. The result then has one empty
    // text per room, and a negative count is taken as 0 before the cast to an unsigned size.
    if (!(freeSize > 0) || rooms < 1) {
        out.rooms.assign(static_cast<std::size_t>(std::max(rooms, 0)), std::string());
        return out;
    }
    out.fits = true;
    out.freeText = platform::formatPattern(freeSize, "#0.000");
    if (rooms == 1) {
        out.rooms.push_back(out.freeText);
        return out;
    }
    // The share as its three-decimal text shows it, the last room taking the rest.
    const double share = platform::leadingNumber(platform::formatFixed(freeSize / rooms, 3));
    for (int i = 0; i + 1 < rooms; ++i) out.rooms.push_back(platform::formatPattern(share, "#0.000"));
    out.rooms.push_back(platform::formatPattern(freeSize - (rooms - 1) * share, "#0.000"));
    return out;
}

bool roomTotalAgrees(double total, double freeSize) { return std::fabs(total - freeSize) <= kTolerance; }

// ---------------------------------------------------------------------------------------
// Filling layers

double effectiveFillDepth(bool cellular, double height, double bottomSlab) {
    return cellular ? height : height - bottomSlab;
}

// Adds up entries 0..9 of the rows below the count, which is held within the table. In common mode
// only entry 0 of the result has a meaning.
std::array<double, kEditorRoomsMax> layerThicknessSums(const FillLayerWork& work) {
    std::array<double, kEditorRoomsMax> sums{};
    const int n = std::clamp<int>(work.count, 0, static_cast<int>(work.rows.size()));
    for (int j = 0; j < n; ++j)
        for (int r = 0; r < kEditorRoomsMax; ++r) sums[r] += work.rows[j].thickness[r];
    return sums;
}

// Judges the difference as the user sees it: 0.0004 reads "0.000" and agrees here, while
// checkCaissonInput compares the sums themselves within 0.0001.
bool layerDifferenceAgrees(double difference) { return platform::formatPattern(difference, "0.000") == "0.000"; }

int16_t materialClassOfText(const std::string& text) {
    const auto& items = materialClassItems();
    // Only the first three names need comparing, since the fourth has index 3, the same as the
    // fallback for unknown text.
    for (int16_t i = 0; i < 3; ++i)
        if (text == items[i]) return i;
    return 3;
}

// ---------------------------------------------------------------------------------------
// Construction pitches

PitchSum pitchSum(const std::array<double, 8>& pitches, double height) {
    // Pitches of 2, 3 and 3 against a height of 8 give 8 and blue; against a height of 9 they give
    // red. Black means that no pitch counts, as tiny ones are left out before the exact comparison
    // with 0.
    PitchSum out;
    for (double p : pitches)
        if (std::fabs(p) > kTolerance) out.sum += p;
    if (out.sum == 0)
        out.colour = SumColour::Black;
    else
        out.colour = std::fabs(out.sum - height) <= kTolerance ? SumColour::Blue : SumColour::Red;
    return out;
}

// ---------------------------------------------------------------------------------------
// Checks

namespace {

// Tests only the sizes the chosen shape uses: the footing when there is one, a partition from two
// rooms on, the bottom slab for a caisson. The haunch sizes are not tested. Each test is a negated
// "above 0", which also fails a NaN.
bool shapeWrong(const CaissonEditorInput& in) {
    const auto& d = in.dims;
    if (!(d[kDimWidth] > 0) || !(d[kDimSideWallAcross] > 0) || !(d[kDimLength] > 0) || !(d[kDimSideWallAlong] > 0) ||
        !(d[kDimHeight] > 0))
        return true;
    if (in.footingIndex != kNoFootingIndex && (!(d[kDimFootingHeight] > 0) || !(d[kDimFootingLength] > 0))) return true;
    if (in.roomsAcross >= 2 && !(d[kDimPartitionAcross] > 0)) return true;
    if (in.roomsAlong >= 2 && !(d[kDimPartitionAlong] > 0)) return true;
    return !in.cellular && !(d[kDimBottomSlab] > 0);
}

// Each of the n rooms at least 0.0001; their total into `total`.
bool roomsTooSmall(const std::array<double, kEditorRoomsMax>& rooms, int n, double& total) {
    total = 0;
    bool small = false;
    for (int i = 0; i < std::clamp(n, 0, kEditorRoomsMax); ++i) {
        if (rooms[i] < kTolerance) small = true;
        total += rooms[i];
    }
    return small;
}

}  // namespace

// The first failure ends the checks, so later ones can build on earlier ones: the room totals are
// compared only after each room has passed its minimum size. Nothing is changed here; the caller
// stores only what it decides to store.
std::optional<std::string> checkCaissonInput(const CaissonEditorInput& in, const FillLayerWork& work,
                                             bool skipShapeCheck) {
    using platform::formatRealGeneral;
    if (!(in.unitWeightAbove > 0.00001) || !(in.unitWeightBelow > 0.00001))
        return "入力に誤りがあります。(単位体積重量)";
    // The switch spares caissons alone; a cellular block has its shape checked whatever the switch
    // says.
    if ((in.cellular || !skipShapeCheck) && shapeWrong(in)) return "入力に誤りがあります。(形状寸法)";

    const auto& d = in.dims;
    double across = 0;
    if (roomsTooSmall(in.roomWidths, in.roomsAcross, across)) return "入力値に誤りがあります。(横断室寸法)";
    const double freeAcross =
        freeWidthAcross(d[kDimWidth], d[kDimSideWallAcross], d[kDimPartitionAcross], in.roomsAcross, in.sideWallOption);
    // The typed rooms must fill the free width exactly within the tolerance; the message shows
    // both figures so that the user can see the gap.
    if (std::fabs(freeAcross - across) > kTolerance)
        return "横断室寸法に誤りがあります。\n\n幅－側壁/隔壁厚=" + formatRealGeneral(freeAcross) +
               "  入力値合計=" + formatRealGeneral(across);

    double along = 0;
    if (roomsTooSmall(in.roomLengths, in.roomsAlong, along)) return "入力値に誤りがあります。(縦断室寸法)";
    const double freeAlong = freeLengthAlong(d[kDimLength], d[kDimSideWallAlong], d[kDimPartitionAlong], in.roomsAlong);
    if (std::fabs(freeAlong - along) > kTolerance)
        return "縦断室寸法に誤りがあります。\n\n長さ－側壁/隔壁厚=" + formatRealGeneral(freeAlong) +
               "  入力値合計=" + formatRealGeneral(along);

    const double depth = effectiveFillDepth(in.cellular, d[kDimHeight], d[kDimBottomSlab]);
    // In common mode the one thickness stands for all rooms, so column 0 alone is compared. With
    // height 8 and bottom slab 0.5, layers of 3 and 4.5 fill the depth of 7.5.
    const int columns = in.layerMode == 1 ? std::clamp(in.roomsAcross, 0, kEditorRoomsMax) : 1;
    const auto sums = layerThicknessSums(work);
    for (int c = 0; c < columns; ++c)
        if (std::fabs(sums[c] - depth) > kTolerance) return "層厚指定に誤りがあります。";
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------
// Store

void storeCaissonBlock(const CaissonEditorInput& in, const FillLayerWork& work, const SlitEditBuffer& slits,
                       DataSet& ds, int slot, bool adding, bool labelAtDefault) {
    // A slot outside the table leaves the data set untouched, BlockCount included.
    if (slot < 0 || slot >= kBlockSlotsUsed) return;
    CaissonBlockPart& k = partOf(ds, slot);
    const auto& d = in.dims;

    storeFillLayers(work, in.layerMode, in.roomsAcross, k);

    storeFirstPage(in, k, ds.blocks, slot);

    // Dimensions, with the derived cell height (the record's fourth height value) and haunch height.
    k.width = d[kDimWidth];
    k.sideWallThicknessTransverse = d[kDimSideWallAcross];
    // A single room has no partition, so whatever its box still holds is dropped; the bottom slab
    // and the footing sizes below are treated likewise.
    k.partitionThicknessTransverse = in.roomsAcross == 1 ? 0.0 : d[kDimPartitionAcross];
    k.length = d[kDimLength];
    k.sideWallThicknessLongitudinal = d[kDimSideWallAlong];
    k.partitionThicknessLongitudinal = in.roomsAlong == 1 ? 0.0 : d[kDimPartitionAlong];
    k.height = d[kDimHeight];
    k.bottomSlabThickness = in.cellular ? 0.0 : d[kDimBottomSlab];
    k.haunchWidth = d[kDimHaunchWidth];
    const bool noFooting = in.footingIndex == kNoFootingIndex;
    k.footingHeight = noFooting ? 0.0 : d[kDimFootingHeight];
    k.footingLength = noFooting ? 0.0 : d[kDimFootingLength];
    k.footingHaunch = noFooting ? 0.0 : d[kDimFootingHaunch];
    // Uses the slab thickness as just stored, already 0 for a cellular block, so it must come
    // after that line. Height 8 with a slab of 0.5 gives 7.5.
    k.verticalReserve = k.height - k.bottomSlabThickness;
    // The haunch is as high as it is wide; a cellular block gets height 0 but keeps its width
    // value.
    k.haunchHeight = in.cellular ? 0.0 : k.haunchWidth;

    // Rooms; entries beyond the counts keep their values.
    for (int i = 0; i < std::clamp(in.roomsAcross, 0, kEditorRoomsMax); ++i)
        k.roomWidthsTransverse[i] = in.roomWidths[i];
    for (int i = 0; i < std::clamp(in.roomsAlong, 0, kEditorRoomsMax); ++i)
        k.roomWidthsLongitudinal[i] = in.roomLengths[i];

    BlockRecord& record = ds.blocks.slots[static_cast<std::size_t>(slot)];
    record.blockType = in.cellular ? kBlockCellular : kBlockCaisson;
    k.sideWallMode = static_cast<int16_t>(in.sideWallOption);
    putSlits(slits, k);

    // Top band: none without a band height.
    const auto& band = in.topBand;
    // The band height alone decides. Without it the other band values are zeroed, so no leftovers
    // of an earlier band stay in the record.
    if (std::fabs(band[kBandHeight]) < kTolerance) {
        k.topBandPresent = 0;
        k.topBandLoweredPartitions = 0;
        k.topBandHeight = k.topBandHaunchHeight = k.topBandSideWallThickness = 0;
        k.topBandPartitionThickness = k.topBandDepthFromTop = 0;
    } else {
        k.topBandPresent = 1;
        k.topBandHeight = band[kBandHeight];
        k.topBandHaunchHeight = band[kBandHaunchHeight];
        k.topBandSideWallThickness = band[kBandSideWall];
        k.topBandPartitionThickness = band[kBandPartition];
        k.topBandDepthFromTop = band[kBandDepth];
        // Lowered partitions need a band that lies below the top; at depth 0 the option is stored
        // as 0 even when it is ticked.
        k.topBandLoweredPartitions = k.topBandDepthFromTop > kTolerance && in.partitionsLowered ? 1 : 0;
    }

    // Pitches: the non-zero ones packed from the front.
    k.constructionPitchCount = 0;
    // Cleared first, as packing may write fewer entries than the block held before: 2, 0, 3 is
    // stored as 2, 3 with a count of 2.
    k.constructionPitches.fill(0);
    for (double p : in.pitches)
        if (std::fabs(p) > kTolerance) k.constructionPitches[static_cast<std::size_t>(k.constructionPitchCount++)] = p;

    if (adding) ++ds.blocks.BlockCount;
    // Comes after every field is written, since the outline is rebuilt from the stored block. A
    // label the user has moved is left where it is.
    buildBlockOutline(ds, slot);
    if (labelAtDefault) computeBlockLabelPoint(ds, slot);
}

// ---------------------------------------------------------------------------------------
// Loading

CaissonEditorInput newCaissonInput(bool cellular, int blockCount) {
    // What is not set here keeps the defaults of the struct: one room each way, both side walls,
    // common layer thickness and sizes of 0.
    CaissonEditorInput in;
    in.cellular = cellular;
    in.unitWeightAbove = 24.0;
    in.unitWeightBelow = 13.9;
    // The index counts from 0, so the count of existing blocks is the index of the next one; with
    // a full table it stays at the last letter.
    in.letterIndex = std::clamp(blockCount, 0, kBlockSlotsUsed - 1);
    return in;
}

// The slot must be valid, as it is not checked here. The filling layers and slits are not part of
// the result; loadFillLayers and slitsOf fetch them.
CaissonEditorInput caissonInputOf(const DataSet& ds, int slot) {
    const BlockRecord& record = ds.blocks.slots[static_cast<std::size_t>(slot)];
    const CaissonBlockPart& k = record.caisson;
    CaissonEditorInput in;
    in.cellular = record.blockType == kBlockCellular;
    loadFirstPage(k, ds.blocks, slot, in);
    in.dims = {k.width,
               k.sideWallThicknessTransverse,
               k.partitionThicknessTransverse,
               k.length,
               k.sideWallThicknessLongitudinal,
               k.partitionThicknessLongitudinal,
               k.height,
               k.bottomSlabThickness,
               k.haunchWidth,
               k.footingHeight,
               k.footingLength,
               k.footingHaunch};
    for (int i = 0; i < kEditorRoomsMax; ++i) {
        // Storing leaves the entries beyond the room count as they were, so they are read as 0
        // here rather than shown as old sizes.
        in.roomWidths[i] = i < k.roomCountTransverse ? k.roomWidthsTransverse[i] : 0.0;
        in.roomLengths[i] = i < k.roomCountLongitudinal ? k.roomWidthsLongitudinal[i] : 0.0;
    }
    in.sideWallOption = std::clamp<int>(k.sideWallMode, 0, 2);
    in.layerMode = k.fillingThicknessPerRoom != 0 ? 1 : 0;
    in.topBand = {k.topBandHeight, k.topBandHaunchHeight, k.topBandSideWallThickness, k.topBandPartitionThickness,
                  k.topBandDepthFromTop};
    in.partitionsLowered = k.topBandLoweredPartitions != 0;
    for (int i = 0; i < 8; ++i) in.pitches[i] = k.constructionPitches[i];
    return in;
}

namespace {

// Resets the edited rows but carries each row's pull-out switch over, so rows beyond the loaded
// layers still hold the earlier switch. clearFillLayers resets the switch as well.
void clearEditedRows(FillLayerWork& work) {
    for (int j = 0; j < FillLayerWork::kEditedRows; ++j) {
        FillLayerRow& row = work.rows[j];
        const int16_t pullOut = row.pullOutSwitch;
        row = FillLayerRow{};
        row.pullOutSwitch = pullOut;
    }
}

}  // namespace

bool loadFillLayers(const RoomedBlockFields& k, FillLayerWork& work) {
    clearEditedRows(work);
    const int stored = std::clamp<int>(k.fillingLayerCount, 0, kFillingLayersMax);
    // A block with seven layers loads the first five and the function returns true; storing the
    // table afterwards sets the block's count to five at most.
    work.count = static_cast<int16_t>(std::min(stored, FillLayerWork::kEditedRows));
    for (int j = 0; j < work.count; ++j) {
        FillLayerRow& row = work.rows[j];
        row.name = k.fillingLayerNames[j];
        for (int r = 0; r < kEditorRoomsMax; ++r) row.thickness[r] = k.fillingLayerThickness[j][r];
        row.saturatedWeight = k.fillingSaturatedUnitWeight[j];
        row.wetWeight = k.fillingWetUnitWeight[j];
        row.submergedWeight = k.fillingSubmergedUnitWeight[j];
        row.materialClass = k.fillingMaterialClass[j];
        row.pullOutSwitch = k.fillingPullOutSwitch[j];
    }
    return stored > FillLayerWork::kEditedRows;
}

void storeFillLayers(const FillLayerWork& work, int layerMode, int roomsAcross, RoomedBlockFields& k) {
    // Index of the last room in use, at least 0, so common mode writes one room or more. With
    // three rooms it fills entries 0..2 and leaves the others as they were.
    const int lastRoom = std::clamp(roomsAcross, 1, kEditorRoomsMax) - 1;
    k.fillingThicknessPerRoom = static_cast<int16_t>(layerMode);
    // The loop below runs on this limited count, not on the table's own, so stored count and
    // stored rows agree.
    k.fillingLayerCount = std::clamp<int16_t>(work.count, 0, FillLayerWork::kEditedRows);
    for (int j = 0; j < FillLayerWork::kEditedRows; ++j) {
        if (j < k.fillingLayerCount) {
            const FillLayerRow& row = work.rows[j];
            k.fillingLayerNames[j] = row.name;
            if (layerMode == 1)
                for (int r = 0; r < kEditorRoomsMax; ++r) k.fillingLayerThickness[j][r] = row.thickness[r];
            else
                for (int r = 0; r <= lastRoom; ++r) k.fillingLayerThickness[j][r] = row.thickness[0];
            k.fillingSaturatedUnitWeight[j] = row.saturatedWeight;
            k.fillingWetUnitWeight[j] = row.wetWeight;
            k.fillingSubmergedUnitWeight[j] = row.submergedWeight;
            k.fillingMaterialClass[j] = row.materialClass;
            k.fillingPullOutSwitch[j] = row.pullOutSwitch;
        } else {
            // Layers past the count are emptied in all rooms, so a block that loses layers keeps
            // nothing of them within the first five.
            k.fillingLayerNames[j].clear();
            for (int r = 0; r < kEditorRoomsMax; ++r) k.fillingLayerThickness[j][r] = 0;
            k.fillingSaturatedUnitWeight[j] = 0;
            k.fillingWetUnitWeight[j] = 0;
            k.fillingSubmergedUnitWeight[j] = 0;
            k.fillingMaterialClass[j] = 0;
            k.fillingPullOutSwitch[j] = 0;
        }
    }
}

// Covers the five edited rows, pull-out switches included; the count of 0 takes the whole table
// out of the sums.
void clearFillLayers(FillLayerWork& work) {
    for (int j = 0; j < FillLayerWork::kEditedRows; ++j) work.rows[j] = FillLayerRow{};
    work.count = 0;
}

bool labelAtDefaultPlace(const CaissonBlockPart& k) {
    // The middle held to millimetres, or, as files of earlier versions hold it, not held.
    const double middle = k.placementX + k.width / 2 + (k.footingType < 5 ? k.footingLength : 0.0);
    // Half the height above the placement point. Across, footing types 1 to 4 shift the middle by
    // the footing length: placement 0, width 10 and footing 1.5 give 6.5. Either form of the
    // middle is accepted, but the height must agree as well.
    const double y = k.placementY + k.height / 2;
    return (std::fabs(caissonLabelX(k) - k.labelX) < kTolerance || std::fabs(middle - k.labelX) < kTolerance) &&
           std::fabs(y - k.labelY) < kTolerance;
}

}  // namespace design
