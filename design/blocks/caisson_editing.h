// The rules of the caisson and cellular block editor, without widgets: the working copies it
// shares with its companion dialogs (filling layers, slits), what its boxes hold as numbers,
// the even spreading of the room sizes, the totals and their colours, the checks of "終了" and
// the store into the block table, and the loading of a block into the boxes.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "design/blocks/block_materials.h"

#include "design/model/dataset.h"

namespace design {

// ---------------------------------------------------------------------------------------
// Working copies shared with the other editors and dialogs; they outlive the editor.

// One filling layer as the layer grid edits it.
struct FillLayerRow {
    std::string name;
    std::array<double, 11> thickness{};  // per room across (A..J = 0..9); entry 0 alone in common mode
    double saturatedWeight = 0;
    double wetWeight = 0;
    double submergedWeight = 0;
    int16_t materialClass = 0;  // 0 ＷRC, 1 ＷNC, 2 Ｗsand, 3 Ｗ
    int16_t pullOutSwitch = 0;  // 0..3
    friend bool operator==(const FillLayerRow&, const FillLayerRow&) = default;
};

// The filling layers of the block being edited: six rows, of which the grids use 0..4.
struct FillLayerWork {
    static constexpr int kEditedRows = 5;
    std::array<FillLayerRow, 6> rows{};
    int16_t count = 0;
    friend bool operator==(const FillLayerWork&, const FillLayerWork&) = default;
};
FillLayerWork& fillLayerWork();

// The five slit records of the block being edited, in the record's order. The slit-shape
// dialog edits four of them (never the spare one); the editor copies all five whole.
struct SlitEditBuffer {
    SlitShape outsideWallSlit;          // side wall, harbour outside
    SlitShape insideWallSlit;           // side wall, harbour inside
    SlitShape spareSlit;                // carried unchanged
    SlitShape transversePartitionSlit;  // partitions across
    SlitShape transverseSideWallSlit;   // side walls across
    friend bool operator==(const SlitEditBuffer&, const SlitEditBuffer&) = default;
};
// All zero when the program starts.
SlitEditBuffer& slitEditBuffer();
SlitEditBuffer slitsOf(const CaissonBlockPart& block);
void putSlits(const SlitEditBuffer& slits, CaissonBlockPart& block);

// ---------------------------------------------------------------------------------------
// What the editor's boxes, lists and options hold, read as numbers.

// The dimension boxes txt_KS2(0..11).
enum CaissonDimension : int {
    kDimWidth = 0,
    kDimSideWallAcross = 1,
    kDimPartitionAcross = 2,
    kDimLength = 3,
    kDimSideWallAlong = 4,
    kDimPartitionAlong = 5,
    kDimHeight = 6,
    kDimBottomSlab = 7,
    kDimHaunchWidth = 8,
    kDimFootingHeight = 9,
    kDimFootingLength = 10,
    kDimFootingHaunch = 11,
};
inline constexpr int kDimensionBoxes = 12;
inline constexpr int kFirstRoomWidthBox = 12;
inline constexpr int kFirstRoomLengthBox = 22;
inline constexpr int kEditorRoomsMax = 10;
inline constexpr int kNoFootingIndex = 4;  // "5.なし"

// The top-band boxes txt_KSH(0..4).
enum TopBandBox : int {
    kBandHeight = 0,
    kBandHaunchHeight = 1,
    kBandSideWall = 2,
    kBandPartition = 3,
    kBandDepth = 4,
};

struct CaissonEditorInput {
    bool cellular = false;
    std::string name;
    int footingIndex = 0;  // list index: footing type - 1
    double unitWeightAbove = 0, unitWeightBelow = 0;
    int roomsAcross = 1, roomsAlong = 1;
    double placementX = 0, placementY = 0;
    int letterIndex = 0;
    int materialClass = 0;
    double equivalentLength = 0;
    std::array<double, kDimensionBoxes> dims{};
    std::array<double, kEditorRoomsMax> roomWidths{}, roomLengths{};
    int sideWallOption = 0;  // 0 both side walls, 1 harbour outside only, 2 harbour inside only
    int layerMode = 0;       // 0 one thickness for all rooms, 1 per room
    std::array<double, 5> topBand{};
    bool partitionsLowered = false;  // "隔壁下げる"
    std::array<double, 8> pitches{};
};

// The footing list in list order (the material classes: block_materials.h).
const std::array<const char*, 7>& footingItems();

// ---------------------------------------------------------------------------------------
// Room sizes.

// The width the rooms across must fill: width − k side walls − (n − 1) partitions, k = 1 with
// one side wall (side-wall option 1 or 2), else 2.
double freeWidthAcross(double width, double sideWall, double partition, int rooms, int sideWallOption);
// Along: always two side walls.
double freeLengthAlong(double length, double sideWall, double partition, int rooms);

// The even spreading of a free size over n rooms, as the boxes show it: `fits` false (label
// and room boxes emptied) when the free size is not above 0; otherwise the free size in
// "#0.000" and the n room texts: n − 1 shares rounded to three decimals (ties away from zero)
// and the last room taking the rest.
struct RoomSpread {
    bool fits = false;
    std::string freeText;
    std::vector<std::string> rooms;
};
RoomSpread spreadRooms(double freeSize, int rooms);

// A total compared with the free size it must fill: agrees within 0.0001.
bool roomTotalAgrees(double total, double freeSize);

// ---------------------------------------------------------------------------------------
// Filling layers.

// The height the layers must fill: height − bottom slab for a caisson, height for a cellular block.
double effectiveFillDepth(bool cellular, double height, double bottomSlab);
// The sum of each room's thickness over the layers in use.
std::array<double, kEditorRoomsMax> layerThicknessSums(const FillLayerWork& work);
// A difference cell agrees when its "0.000" text is exactly "0.000".
bool layerDifferenceAgrees(double difference);
// The class of a class cell's text: the four names, anything else 3.
int16_t materialClassOfText(const std::string& text);

// ---------------------------------------------------------------------------------------
// Construction pitches.

enum class SumColour { Black, Blue, Red };
struct PitchSum {
    double sum = 0;
    SumColour colour = SumColour::Black;
};
// The sum of the pitches whose magnitude is above 0.0001: black when it is 0, blue within
// 0.0001 of the height, else red.
PitchSum pitchSum(const std::array<double, 8>& pitches, double height);

// ---------------------------------------------------------------------------------------
// The checks of "終了" and the store.

// The text of the first check that fails, or nullopt. `work` is the filling-layer table after
// the grid was read; `skipShapeCheck` is the SETKSNZR.DAT switch (caissons only).
std::optional<std::string> checkCaissonInput(const CaissonEditorInput& in, const FillLayerWork& work,
                                             bool skipShapeCheck);

// Writes the block into its slot, raises BlockCount when adding, rebuilds the outline and,
// when `labelAtDefault`, the label point.
void storeCaissonBlock(const CaissonEditorInput& in, const FillLayerWork& work, const SlitEditBuffer& slits,
                       DataSet& ds, int slot, bool adding, bool labelAtDefault);

// ---------------------------------------------------------------------------------------
// Loading.

// The fields of the first page that both caisson editors store alike: name, footing type,
// unit weights, room counts, placement, letter, material class and per-metre length.
template <class Input, class Part>
void storeFirstPage(const Input& in, Part& k, BlockTable& blocks, int slot) {
    k.name = in.name;
    k.footingType = static_cast<int16_t>(in.footingIndex + 1);
    k.unitWeights[0] = in.unitWeightAbove;
    k.unitWeights[1] = in.unitWeightBelow;
    k.roomCountTransverse = static_cast<int16_t>(in.roomsAcross);
    k.roomCountLongitudinal = static_cast<int16_t>(in.roomsAlong);
    k.placementX = in.placementX;
    k.placementY = in.placementY;
    blocks.BlockLetterIndex[static_cast<std::size_t>(slot)] = static_cast<int16_t>(in.letterIndex);
    k.materialClass = static_cast<int16_t>(in.materialClass);
    k.mEquivalentLength = in.equivalentLength;
}

// And back: the first page's fields of a stored block (room counts taken into 1..10, the
// letter into "A".."T", the class into 0..3).
template <class Input, class Part>
void loadFirstPage(const Part& k, const BlockTable& blocks, int slot, Input& in) {
    in.name = k.name;
    in.footingIndex = std::clamp<int>(k.footingType, 1, 7) - 1;
    in.unitWeightAbove = k.unitWeights[0];
    in.unitWeightBelow = k.unitWeights[1];
    in.roomsAcross = std::clamp<int>(k.roomCountTransverse, 1, kEditorRoomsMax);
    in.roomsAlong = std::clamp<int>(k.roomCountLongitudinal, 1, kEditorRoomsMax);
    in.placementX = k.placementX;
    in.placementY = k.placementY;
    in.letterIndex = std::clamp<int>(blocks.BlockLetterIndex[static_cast<std::size_t>(slot)], 0, kBlockSlotsUsed - 1);
    in.materialClass = std::clamp<int>(k.materialClass, 0, 3);
    in.equivalentLength = k.mEquivalentLength;
}

// What the boxes of a new block hold: the letter is the next block's (BlockCount).
CaissonEditorInput newCaissonInput(bool cellular, int blockCount);
// What the boxes of the block in the slot hold. Room counts outside 1..10 are taken to the
// nearest of them, a letter outside "A".."T" to "A".."T" likewise.
CaissonEditorInput caissonInputOf(const DataSet& ds, int slot);
// The layers of the block into the working table (rows 0..4 cleared first, as the loading
// does): at most five; true when the block holds more than the editor edits.
bool loadFillLayers(const RoomedBlockFields& block, FillLayerWork& work);
// The layers of the table into the block's first five (the rest is not written): per room
// in per-room mode (1), else the common thickness in rooms 1..roomsAcross; the layers from
// the count to the fifth emptied.
void storeFillLayers(const FillLayerWork& work, int layerMode, int roomsAcross, RoomedBlockFields& block);
// A new block: no layers, every row cleared.
void clearFillLayers(FillLayerWork& work);
// Whether the block's label point stands at its default place (within 0.0001 both ways).
bool labelAtDefaultPlace(const CaissonBlockPart& block);

}  // namespace design
