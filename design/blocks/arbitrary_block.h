// The arbitrary-shape block (kind 0) as its editor FrmBlkNin edits it, without widgets: the
// values of one block read from its slot, the length confirmation, the clockwise order of the
// vertices and the store into the slot. The unit-weight presets and the length confirmation
// are shared with the rectangle editor.
#pragma once
#include "design/blocks/block_materials.h"
#include "design/model/dataset.h"
#include "platform/notifier.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace design {

struct Vertex {
    double x = 0;
    double y = 0;
    friend bool operator==(const Vertex&, const Vertex&) = default;
};

// The vertex grid's data rows: the most vertices the editor edits.
inline constexpr int kEditableVertices = 100;

// A preset button's unit weights (as the boxes show them) and material class.
struct UnitWeightPreset {
    const char* caption;
    const char* saturated;
    const char* wet;
    const char* submerged;
    int16_t materialClass;
};
// "無筋C", "鉄筋C", "土ブロック" (Btn_Tn(0..2)).
const std::array<UnitWeightPreset, 3>& unitWeightPresets();

// The items of the block-letter lists (the material classes: block_materials.h).
inline constexpr int kBlockLetters = 20;  // "A" .. "T"

// Whether "終了" asks "登録確認" first: a length other than 1 while the per-metre length is 1.
bool lengthsNeedConfirmation(double length, double perMetreLength);
// A weight length or per-metre length of an arbitrary-shape block as its slot keeps it: a
// length below 0.0001 (zero and negative ones included) is 1.0.
double keptBlockLength(double entered);
// The three lines of that box, for the length's name as the box writes it ("重量計算用延長",
// "縦断方向の寸法").
std::string lengthConfirmationText(std::string_view lengthName);
inline constexpr const char* kConfirmationCaption = "登録確認";

// What arbitrary-shape blocks and rectangles share of their record, as their editors show it.
struct PolygonBlockValues {
    std::string name;
    double saturated = 0, wet = 0, submerged = 0;
    double placementX = 0, placementY = 0;
    double weightLength = 1, perMetreLength = 1;  // a rectangle's: its dimension along the wall
    int letterIndex = 0;
    int materialClass = -1;  // -1: none chosen
};

// The shared values of the block of `slot` (adding: those of a new block, lettered BlockCount).
PolygonBlockValues polygonBlockValuesOf(const DataSet& ds, int slot, bool adding);
// Writes the name, the unit weights, the letter and the material class into `slot`.
void storeNameWeightsLetterClass(const PolygonBlockValues& v, DataSet& ds, int slot);

// One arbitrary-shape block as the editor shows it.
struct ArbitraryBlockEntry : PolygonBlockValues {
    std::vector<Vertex> vertices;  // relative to the placement point, in grid order
    // The label point follows the vertices (a new block, or one whose label point lies at the
    // mean of its vertices); otherwise a label point the user moved stays.
    bool labelFollowsVertices = true;
    // The stored block had more vertices than the grid holds; only the first are edited.
    bool truncated = false;
};

// The block of `slot` (adding: the defaults of a new block, lettered BlockCount).
ArbitraryBlockEntry arbitraryBlockOf(const DataSet& ds, int slot, bool adding);

// Whether a label point lies at the mean of the absolute vertices (entries holding 9999 left
// out of the sums, kept in the divisor).
bool labelAtVertexMean(const PolygonBlockPart& p);

// The vertices in the order they are stored: clockwise. A counter-clockwise list is told in
// a box and reversed behind its first vertex. The orientation is read at the lowest vertex
// (the first of equally low ones) from the directions to the vertices after and before it;
// a neighbour that repeats the lowest vertex (within 0.001 in x and y) is passed over for
// the next one that does not.
std::vector<Vertex> clockwiseVertices(const std::vector<Vertex>& vertices, platform::Notifier& notifier);
inline constexpr const char* kCounterClockwiseText = "入力順が左回りになっています。\n右回りに変換します。";

// Writes the block into `slot` (type 0), clockwise, lengths below 0.0001 stored as 1.0; raises
// BlockCount when adding; puts the label point at the vertex mean when it follows the vertices.
// An entry without vertices is not stored (the editor refuses it before).
void apply(const ArbitraryBlockEntry& entry, DataSet& ds, int slot, bool adding, platform::Notifier& notifier);

}  // namespace design
