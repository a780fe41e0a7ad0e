// Input check list: the wall-composition table (every block in letter order, then the
// layer-volume shapes the blocks use), as page markup and as plain text.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/checklist.h"
#include "engine/core/engine_data.h"
#include "platform/numtext.h"

namespace engine {

namespace {

// Slots in listing order: by letter number, and within one letter by slot.
std::vector<int> listedSlots() {
    std::vector<int> slots;
    // The outer loop runs over letter numbers, so the result comes out sorted without a sort call.
    // Two slots with the same number both appear, lower slot first. Slots with a negative kind are
    // skipped, and a drawingOrder outside 0..kBlockSlots-1 matches no pass, so such a block is
    // left out of the list.
    for (int n = 0; n < kBlockSlots; ++n)
        for (int s = 0; s < kBlockSlots; ++s)
            if (block(s).kind >= 0 && blockTable.drawingOrder[static_cast<std::size_t>(s)] == n) slots.push_back(s);
    return slots;
}

// Shapes used by some kind-8 block, in shape order.
std::vector<int> listedShapes() {
    std::vector<int> shapes;
    // The count is clamped because the indices returned here go straight into blockShapes; a count
    // beyond the table would otherwise read past its end, and a negative one gives an empty list.
    const int count = std::clamp(blockShapeCount, 0, kBlockShapes);
    for (int i = 0; i < count; ++i) {
        for (int s = 0; s < kBlockSlots; ++s) {
            if (block(s).kind == kBlockUprightByLayers && block(s).shapeIndex == i) {
                shapes.push_back(i);
                // Stopping at the first user of the shape keeps it in the list once, however many
                // blocks refer to it.
                break;
            }
        }
    }
    return shapes;
}

// Turns the drawing order into a letter, 0 giving A and 2 giving C. Callers pass slots from
// listedSlots, which has already limited the number to 0..kBlockSlots-1.
char blockLetter(int slot) { return static_cast<char>('A' + blockTable.drawingOrder[static_cast<std::size_t>(slot)]); }

// These three limit the stored counts to the array sizes before they serve as loop bounds over
// room widths, room lengths, layer thicknesses and fill layers. The printed room counts and the
// test in uniformLayers use the stored values instead.
int roomsAcross(const BlockRecord& b) { return std::clamp(b.roomsAcross, 0, kMaxRooms); }
int roomsAlong(const BlockRecord& b) { return std::clamp(b.roomsAlong, 0, kMaxRooms); }
int layerCount(const BlockRecord& b) { return std::clamp(b.fillLayerCount, 0, kMaxFillLayers); }

// The m-equivalent length, or the length when none is given.
double meterOrLength(const BlockRecord& b) {
    // The test is on the magnitude, so a negative m-equivalent length still counts as given, while
    // a value such as 0.00005 counts as absent and the caisson length takes its place.
    return std::abs(b.meterLength) >= 0.0001 ? b.meterLength : b.caissonLength;
}

// "NN  %6.3f" for a dimension, or dashes when it is not positive.
void dimLine(std::string& out, int number, double value) {
    // The limit is 0.0001 rather than zero, so a tiny remainder also shows as dashes. Number 5
    // with 12.5 gives "05  12.500"; number 5 with 0.00005 gives "05  ------".
    if (value >= 0.0001) emit(out, "%02d  %6.3f\n", {number, value});
    else emit(out, "%02d  ------\n", {number});
}

// Tells whether one thickness per layer is enough. Switch 0 means the same thickness in every
// room; switch 1 with a single room across comes to the same thing. Otherwise, for example switch
// 1 with three rooms, each room across gets its own thickness column.
bool uniformLayers(const BlockRecord& b) {
    return b.caissonCheckListSwitch == 0 || (b.caissonCheckListSwitch == 1 && b.roomsAcross == 1);
}

// ---- page variant ----

void pageKind0(std::string& out, const BlockRecord& b) {
    // A line starting with $0 names a form, and the numbered lines after it are the fields of that
    // form. A field must therefore follow its own form line and come before the next one.
    out += "$0  VEY_IB00.PFM\n";
    emit(out, "01  %6.3f\n", {b.saturatedUnitWeight});
    emit(out, "02  %6.3f\n", {b.wetUnitWeight});
    emit(out, "03  %6.3f\n", {b.submergedUnitWeight});
    emit(out, "04  %8.3f\n", {b.placementX});
    emit(out, "05  %8.3f\n", {b.placementY});
    emit(out, "06  %7.3f\n", {b.weightLength});
    emit(out, "07  %7.3f\n", {b.meterLength});
    emit(out, "08  %s\n", {materialClassPageName(b.partialFactorClass)});
    const int n = std::clamp(b.vertexCount, 0, kMaxVertices);
    // Each form holds three vertices. With n = 4 the first pass writes vertices 1 to 3, the second
    // writes vertex 4 and fills the other two places with dashes, so no field of the form is left
    // out.
    for (int j = 0; j < n; j += 3) {
        out += "$0  VEY_IB01.PFM\n";
        emit(out, "00  %2d\n", {j + 1});
        emit(out, "01  %8.3f\n", {b.vertexX[j]});
        emit(out, "02  %8.3f\n", {b.vertexY[j]});
        for (int k = 1; k <= 2; ++k) {
            // The vertex at offset k takes fields 3k to 3k+2: offset 1 uses 03 to 05 and offset 2
            // uses 06 to 08, after the first vertex in 00 to 02.
            const int base = 3 * k;
            if (j + k < n) {
                emit(out, "%02d  %2d\n", {base, j + k + 1});
                emit(out, "%02d  %8.3f\n", {base + 1, b.vertexX[j + k]});
                emit(out, "%02d  %8.3f\n", {base + 2, b.vertexY[j + k]});
            } else {
                emit(out, "%02d  -\n", {base});
                emit(out, "%02d  -----\n", {base + 1});
                emit(out, "%02d  -----\n", {base + 2});
            }
        }
    }
}

// For a rectangle the first vertex entry holds the size, not a corner: vertexX[0] is the
// cross-wise dimension and vertexY[0] the vertical one, as the captions in textKind1 show. The
// third dimension comes from weightLength.
void pageKind1(std::string& out, const BlockRecord& b) {
    out += "$0  VEY_IB02.PFM\n";
    emit(out, "01  %8.3f\n", {b.vertexX[0]});
    emit(out, "02  %8.3f\n", {b.vertexY[0]});
    emit(out, "03  %8.3f\n", {b.weightLength});
    emit(out, "04  %8.3f\n", {b.meterLength});
    emit(out, "05  %8.3f\n", {b.placementX});
    emit(out, "06  %8.3f\n", {b.placementY});
    emit(out, "07  %7.3f\n", {b.saturatedUnitWeight});
    emit(out, "08  %7.3f\n", {b.wetUnitWeight});
    emit(out, "09  %7.3f\n", {b.submergedUnitWeight});
    emit(out, "10  %s\n", {materialClassPageName(b.partialFactorClass)});
}

// The centroid is printed exactly as stored here, unlike pageKind8, which first takes the
// placement off. Keep that difference in mind when moving code between the two.
void pageKind4(std::string& out, const BlockRecord& b) {
    out += "$0  VEY_IB03.PFM\n";
    emit(out, "02  %9.3f\n", {b.blockWeight});
    emit(out, "03  %8.3f\n", {b.concreteVolume});
    emit(out, "04  %8.3f\n", {b.dimB});
    emit(out, "05  %8.3f\n", {b.dimH});
    emit(out, "06  %8.3f\n", {b.dimL});
    emit(out, "07  %4.2f\n", {b.verticalFaceSlope});
    emit(out, "08  %8.3f\n", {b.centroidX});
    emit(out, "09  %8.3f\n", {b.centroidY});
    emit(out, "10  %8.3f\n", {b.apparentUnitWeight});
    emit(out, "11  %8.3f\n", {b.apparentSubmergedUnitWeight});
    emit(out, "12  %8.3f\n", {b.placementX});
    emit(out, "13  %8.3f\n", {b.placementY});
    emit(out, "15  %s\n", {materialClassPageName(b.partialFactorClass)});
}

void pageKind8(std::string& out, const BlockRecord& b) {
    out += "$0  VEY_IB04.PFM\n";
    emit(out, "03  %8.3f\n", {b.concreteVolume});
    emit(out, "04  %8.3f\n", {b.dimB});
    emit(out, "05  %8.3f\n", {b.dimH});
    emit(out, "06  %8.3f\n", {b.dimL});
    // The placement is subtracted so that the centroid is shown relative to the block's own
    // reference point. A stored centroidX of 7.5 with placementX 5.0 prints as 2.500. textKind8
    // does the same, so both variants have to change together.
    emit(out, "08  %8.3f\n", {b.centroidX - b.placementX});
    emit(out, "09  %8.3f\n", {b.centroidY - b.placementY});
    emit(out, "10  %8.3f\n", {b.unitWeight});
    emit(out, "12  %8.3f\n", {b.placementX});
    emit(out, "13  %8.3f\n", {b.placementY});
    out += b.facing != 0 ? "14  右向き\n" : "14  左向き\n";
    emit(out, "15  %s\n", {materialClassPageName(b.partialFactorClass)});
}

void pageRoomSizes(std::string& out, const BlockRecord& b) {
    const int across = roomsAcross(b);
    const int along = roomsAlong(b);
    // Across and along sizes share rows, so the number of rows is the larger count. With 3 rooms
    // across and 2 along there are three forms, and the last has dashes in field 01.
    const int m = std::max(across, along);
    out += "$0  VEY_IB06.PFM\n";
    // The first row is written whatever the counts are, because it carries the captions. Even a
    // block with no rooms gets one row, made of the entries at index 0.
    emit(out, "00  室寸法  %6.3f\n", {b.roomWidths[0]});
    emit(out, "01  室寸法  %6.3f\n", {b.roomLengths[0]});
    for (int k = 1; k < m; ++k) {
        out += "$0  VEY_IB06.PFM\n";
        if (k < across) emit(out, "00          %6.3f\n", {b.roomWidths[k]});
        else out += "00          ------\n";
        if (k < along) emit(out, "01          %6.3f\n", {b.roomLengths[k]});
        else out += "01          ------\n";
    }
}

// Filling layers; `cellular` chooses the cellular forms (kind 3), otherwise the caisson ones.
void pageFillLayers(std::string& out, const BlockRecord& b, bool cellular) {
    const int layers = layerCount(b);
    // Returning before the heading means a block without layers shows no fill table at all, not an
    // empty one.
    if (layers <= 0) return;
    out += "$0  1行.PFM\n";
    out += "00     中詰め材\n";
    if (uniformLayers(b)) {
        out += cellular ? "$0  VEY_IB20.PFM\n" : "$0  VEY_IB09.PFM\n";
        for (int l = 0; l < layers; ++l) {
            const FillLayer& f = b.fillLayers[l];
            out += cellular ? "$0  VEY_IB21.PFM\n" : "$0  VEY_IB10.PFM\n";
            // With uniform layers the thickness of the first room stands for all rooms.
            emit(out, "10  %6.3f\n", {f.layerThickness[0]});
            emit(out, "01  %-16s\n", {f.layerName});
            emit(out, "02  %6.3f\n", {f.saturatedUnitWeight});
            emit(out, "03  %6.3f\n", {f.wetUnitWeight});
            emit(out, "04  %6.3f\n", {f.submergedUnitWeight});
            emit(out, "05  %s\n", {materialClassPageName(f.partialFactorClass)});
            emit(out, "06  %1d\n", {f.pullOutSwitch});
        }
        return;
    }
    const int r = roomsAcross(b);
    // The form number follows the number of rooms across. The caisson heading for 2 rooms is 2*2+7
    // = 11 and for 4 rooms 15; the cellular ones are 22 and 26. Above four rooms one fixed wide
    // form is used, 17 or 28.
    if (r > 4) out += cellular ? "$0  VEY_IB28.PFM\n" : "$0  VEY_IB17.PFM\n";
    else emit(out, "$0  VEY_IB%02d.PFM\n", {cellular ? 2 * r + 18 : 2 * r + 7});
    for (int l = 0; l < layers; ++l) {
        const FillLayer& f = b.fillLayers[l];
        if (r > 4) out += cellular ? "$0  VEY_IB29.PFM\n" : "$0  VEY_IB18.PFM\n";
        else emit(out, "$0  VEY_IB%02d.PFM\n", {cellular ? 2 * r + 19 : 2 * r + 8});
        emit(out, "01  %-16s\n", {f.layerName});
        emit(out, "02  %6.3f\n", {f.saturatedUnitWeight});
        emit(out, "03  %6.3f\n", {f.wetUnitWeight});
        emit(out, "04  %6.3f\n", {f.submergedUnitWeight});
        emit(out, "05  %s\n", {materialClassPageName(f.partialFactorClass)});
        emit(out, "06  %1d  \n", {f.pullOutSwitch});
        if (r > 4) {
            // The wide form has eight thickness cells in fields 10 to 17, so all eight are
            // written. With 6 rooms, fields 10 to 15 hold values and 16 and 17 hold dashes.
            for (int c = 0; c < 8; ++c) {
                if (c < r) emit(out, "%02d  %6.3f\n", {c + 10, f.layerThickness[c]});
                else emit(out, "%02d  ---\n", {c + 10});
            }
        } else {
            // The narrow forms are chosen by room count, so they have exactly r thickness cells
            // and need no dashes.
            for (int c = 0; c < r; ++c) emit(out, "%02d  %6.3f\n", {c + 10, f.layerThickness[c]});
        }
    }
}

const char* footingPageLabel(int footingType) {
    // Codes 1 to 4, 6 and 7 have a label; 0, 5 and any other value read as no footing. Catalogue
    // blocks use the same field with other meanings, so pageCatalogue has its own labels.
    switch (footingType) {
    case 1: return "02  水平形状、両側\n";
    case 2: return "02  台形形状、両側\n";
    case 3: return "02  水平形状、片側\n";
    case 4: return "02  台形形状、片側\n";
    case 6: return "02  水平形状、片側(陸側)\n";
    case 7: return "02  台形形状、片側(陸側)\n";
    default: return "02  フーチングなし\n";
    }
}

// The head of a caisson-type block's table (form, footing, unit weights, dimensions, rooms,
// placement, haunch, class, length), shared by caissons, cellular blocks and sloping-top
// caissons; they differ in the form, the second width and the haunch shown.
void pageRoomedBlockHead(std::string& out, const BlockRecord& b, const char* form,
                         double secondWidth, double haunch) {
    out += "$0  ";
    out += form;
    out += "\n";
    out += footingPageLabel(b.footingType);
    emit(out, "03  %7.3f\n", {b.aboveWaterUnitWeight});
    emit(out, "04  %7.3f\n", {b.caissonSubmergedUnitWeight});
    // The position in this array decides the field number, since entry i is printed as field 5 +
    // i: caissonWidth is 05 and footingHaunch, at index 10, is 15. Inserting or reordering an
    // entry shifts the values to other fields of the form.
    const double dims[11] = {b.caissonWidth,  secondWidth,              b.partitionThicknessAcross,
                             b.caissonLength, b.sideWallThicknessAlong, b.partitionThicknessAlong,
                             b.caissonHeight, b.bottomSlabThickness,    b.footingLength,
                             b.footingHeight, b.footingHaunch};
    for (int i = 0; i < 11; ++i) dimLine(out, 5 + i, dims[i]);
    // The room counts are printed as stored, not clamped, so the list shows what the input holds
    // even where the room loops stop earlier.
    emit(out, "16  %3d\n", {b.roomsAcross});
    emit(out, "17  %3d\n", {b.roomsAlong});
    emit(out, "20  %8.3f\n", {b.placementX});
    emit(out, "21  %8.3f\n", {b.placementY});
    emit(out, "22  %6.3f\n", {haunch});
    emit(out, "23  %s\n", {materialClassPageName(b.partialFactorClass)});
    emit(out, "24  %6.3f\n", {meterOrLength(b)});
}

void pageCaisson(std::string& out, const BlockRecord& b) {
    const bool cellular = b.kind == kBlockCellular;
    pageRoomedBlockHead(out, b, "VEY_IB05.PFM", b.sideWallThicknessAcross, b.verticalHaunch);
    pageRoomSizes(out, b);
    pageFillLayers(out, b, cellular);
    // The closing note explains the pull-out switch values 0 to 2 and belongs to cellular blocks.
    // It depends on the kind alone, so it appears even when the block has no fill layers.
    if (cellular) {
        out += "$0  1行.PFM\n";
        out += "00     ※ 抜出SW  0:控除しない  1:控除する、載荷重としない  2:控除する、載荷重とする\n";
    }
}

void pageSlopingTop(std::string& out, const BlockRecord& b) {
    pageRoomedBlockHead(out, b, "VEY_IB32.PFM", b.frontWallThickness, b.haunchLeg);
    // This field still belongs to the form opened by pageRoomedBlockHead, so it must be written
    // before pageRoomSizes opens the next form.
    emit(out, "25  %6.3f\n", {b.rearWallThickness});
    pageRoomSizes(out, b);
    out += "$0  1行.PFM\n";
    out += "00     傾斜部\n";
    out += "$0  VEY_IB31.PFM\n";
    emit(out, "01  %6.3f\n", {b.slopedWallThickness});
    emit(out, "02  %6.3f\n", {b.slopeHeight});
    emit(out, "03  %6.3f\n", {b.firstPartitionDrop});
    emit(out, "04  %6.3f\n", {b.slopeAngle});
    // The haunch kind combines two properties: 1 and 3 are quadrilateral, 0 and 2 triangular; 1
    // and 2 have no end part, 0 and 3 have one. Any value outside 0 to 2 gets the last label.
    switch (b.haunchKind) {
    case 0: out += "05  三角形、端部あり\n"; break;
    case 1: out += "05  四角形、端部なし\n"; break;
    case 2: out += "05  三角形、端部なし\n"; break;
    default: out += "05  四角形、端部あり\n"; break;
    }
    // The haunch width applies to the quadrilateral kinds and the end haunch length to the kinds
    // without an end part. Kind 1 therefore prints both values, kind 2 the length alone, kind 3
    // the width alone, and kind 0 two rows of dashes.
    if (b.haunchKind == 1 || b.haunchKind == 3) emit(out, "06  傾斜部ハンチ幅  %6.3f\n", {b.slopedHaunchThickness});
    else out += "06  傾斜部ハンチ幅  ------\n";
    if (b.haunchKind == 1 || b.haunchKind == 2) emit(out, "07  端部ハンチ長さ  %6.3f\n", {b.endHaunchLength});
    else out += "07  端部ハンチ長さ  ------\n";
    out += "$0  1行.PFM\n";
    // Passing false selects the caisson fill forms, as a sloping-top caisson is not cellular. The
    // function writes nothing when there are no layers, which leaves the one-line form above it
    // empty.
    pageFillLayers(out, b, false);
}

// A block of the catalogue kind carries no values in the condition file: every value
// prints as zero, its name and its back-fill layer list stay empty.
void pageCatalogue(std::string& out, const BlockRecord& b) {
    out += "$0  VEY_IB07.PFM\n";
    // For this kind the footing type has its own meaning: 1 horizontal footing, 2 trapezoidal
    // footing, 3 sloped front wall. It also decides field 13 and which of the detail forms below
    // are written.
    switch (b.footingType) {
    case 1: out += "02  フーチング水平\n"; break;
    case 2: out += "02  フーチング台形\n"; break;
    case 3: out += "02  前 壁 傾 斜   \n"; break;
    default: out += "02  フーチングなし\n"; break;
    }
    for (int i = 3; i <= 6; ++i) emit(out, "%02d  %7.3f\n", {i, 0.0});
    for (int i = 7; i <= 12; ++i) emit(out, "%02d  %6.3f\n", {i, 0.0});
    if (b.footingType == 3) out += "13  ---\n";
    else emit(out, "13  %d\n", {0});
    emit(out, "14  %s\n", {materialClassPageName(b.partialFactorClass)});
    out += "$0  VEY_IB08.PFM\n";
    if (b.footingType == 2) {
        emit(out, "01  前壁水平長さ %6.3f\n", {0.0});
        emit(out, "02  前壁鉛直部高  %6.3f\n", {0.0});
        emit(out, "03  ハンチ幅        %6.3f\n", {0.0});
    } else {
        emit(out, "01  扶壁頂長     %6.3f\n", {0.0});
        emit(out, "02  扶壁背面高    %6.3f\n", {0.0});
        emit(out, "03  ハンチ幅        %6.3f\n", {0.0});
    }
    // Types up to 2, including 0, get a footing form, type 3 a form for the buttress deduction,
    // and anything higher no further form. The `footingType <= 3` term in wallCompositionRowCount
    // counts this extra row, so the two conditions must stay in step.
    if (b.footingType <= 2) {
        out += "$0  VEY_IB08.PFM\n";
        emit(out, "01  フーチング長 %6.3f\n", {0.0});
        emit(out, "02  フーチング高  %6.3f\n", {0.0});
        emit(out, "03  フーチングハンチ%6.3f\n", {0.0});
    } else if (b.footingType == 3) {
        out += "$0  VEY_IB08.PFM\n";
        emit(out, "01  扶壁控除長さ %6.3f\n", {0.0});
        emit(out, "02  扶壁控除高さ  %6.3f\n", {0.0});
        out += "03  ----------------\n";
    }
    // No back-fill layers are carried for this kind.
}

void pageShape(std::string& out, const BlockShape& s, bool first) {
    // Each shape opens with one $1 form. For the first shape that form carries the section title
    // and the name goes into a $0 form after it; for later shapes the name sits directly in the $1
    // form.
    if (first) {
        out += "$1  2行.PFM\n";
        out += "00  【直立消波ブロック諸元】\n";
        out += "$0  2行.PFM\n";
    } else {
        out += "$1  2行.PFM\n";
    }
    emit(out, "00     名称[%s]\n", {s.shapeName});
    emit(out, "01     種別[%s]\n", {s.shapeKind});
    out += "$0  5行.PFM\n";
    emit(out, "00     幅  :%7.3f (m)        重心位置 X %6.3f (m)\n", {s.shapeWidth, s.shapeCentroidX});
    emit(out, "01     奥行:%7.3f (m)                 Y %6.3f (m)\n", {s.shapeDepth, s.shapeCentroidY});
    emit(out, "02     高さ:%7.3f (m)        重心位置 X Sw ", {s.shapeHeight});
    out += s.layerCentroidSwitch != 0 ? "  層毎に設定\n" : "  各層一定\n";
    emit(out, "03     体積:%7.3f (m$U3$Z)\n", {s.shapeVolume});
    out += "$0  2行.PFM\n";
    out += "00     層別体積\n";
    out += s.layerCentroidSwitch != 0
               ? "01      No  高さ(m)   ⊿V       V       Gx         No  高さ(m)   ⊿V       V       Gx\n"
               : "01      No  高さ(m)   ⊿V       V          No  高さ(m)   ⊿V       V\n";
    // Decides for both the value cells and the dash filler whether a Gx column is written, so full
    // and half-filled rows keep the same columns.
    const bool gx = s.layerCentroidSwitch == 1;
    const int layers = std::clamp(s.layerCount, 0, kShapeLayers);
    // The box of a value of the tables names the shape, the table, the row and the column.
    const QuantityHeading shape("直立消波ブロック 《" + platform::trimAscii(s.shapeName) + "》");
    // Writes one layer as number, height, volume step, volume and, if wanted, centroid. The lead
    // is a format string with one integer in it, which lets the left and right halves of a line
    // start with different spacing.
    const auto layerCells = [&](const char* lead, int no, const ShapeLayerRow& a) {
        emit(out, lead, {no});
        const std::string row = "層別体積 No " + std::to_string(no) + " ";
        const struct {
            const char* format;
            const char* column;
            double value;
        } cells[] = {{"  %6.3f", "高さ(m)", a.height}, {"  %6.3f", "⊿V", a.deltaVolume}, {"  %7.3f", "V", a.volume},
                     {"  %6.3f", "Gx", a.centroidX}};
        for (const auto& c : cells) {
            // Wrapping one side in a string_view compares the text; comparing the two char
            // pointers directly would compare addresses.
            if (c.column == std::string_view("Gx") && !gx) continue;
            // Built inside the loop so that it ends with each pass and its caption covers a single
            // value. It has to exist before the emit that prints that value.
            const QuantityScope quantity(row + c.column);
            emit(out, c.format, {c.value});
        }
    };
    // Two layers share a line. Storage starts at 0 but the printed number at 1, so three layers
    // give one line with 1 and 2 and a second with 3 and dashes.
    for (int k = 0; k < layers; k += 2) {
        out += "$0  1行.PFM\n";
        layerCells("00      %2d", k + 1, s.layers[k]);
        if (k + 1 < layers) {
            layerCells("        %2d", k + 2, s.layers[k + 1]);
        } else {
            out += "        --    ----    ----     ----";
            if (gx) out += "    ----";
        }
        out += "\n";
    }
    out += "$0  3行.PFM\n";
    out += "01     構成点座標\n";
    out += "02      No      X        Y        No      X        Y        No      X        Y\n";
    const int points = std::clamp(s.shapePointCount, 0, kShapePoints);
    const auto pointCells = [&](const char* lead, int no) {
        emit(out, lead, {no});
        const std::string row = "構成点座標 No " + std::to_string(no) + " ";
        {
            // The surrounding braces end this scope before the one for Y is created, so the
            // captions for X and Y do not overlap.
            const QuantityScope quantity(row + "X");
            emit(out, "  %7.3f", {s.pointX[no]});
        }
        const QuantityScope quantity(row + "Y");
        emit(out, "  %7.3f", {s.pointY[no]});
    };
    // Points are numbered from 1 and the number is also the array index, so entry 0 is not read.
    // With 7 points the lines hold 1 to 3, 4 to 6, and 7 followed by two dashed places.
    for (int p = 1; p <= points; p += 3) {
        out += "$0  1行.PFM\n";
        pointCells("00      %2d", p);
        for (int q = p + 1; q <= p + 2; ++q) {
            if (q <= points) pointCells("      %2d", q);
            else out += "      --    -----    -----";
        }
        out += "\n";
    }
    out += "$0  3行.PFM\n";
    out += "01     構成線分\n";
    out += "02      No   Ps   Pe       No   Ps   Pe       No   Ps   Pe       No   Ps   Pe\n";
    const int rows = std::clamp(s.shapeRowCount, 0, kShapeRows);
    // Segments also count from 1, four to a line. Six rows give one full line and a second with 5,
    // 6 and two dashed places; each entry shows the start and end point numbers.
    for (int g = 1; g <= rows; g += 4) {
        out += "$0  1行.PFM\n";
        emit(out, "00      %2d %4d %4d", {g, s.shapeRows[g].segmentStart, s.shapeRows[g].segmentEnd});
        for (int q = g + 1; q <= g + 3; ++q) {
            if (q <= rows) emit(out, "       %2d %4d %4d", {q, s.shapeRows[q].segmentStart, s.shapeRows[q].segmentEnd});
            else out += "       --  ---  ---";
        }
        out += "\n";
    }
}

// ---- text variant ----

void textUnitWeights(std::string& out, const BlockRecord& b) {
    emit(out, "     単位体積重量(kN/m3)  飽和   %8.3f\n", {b.saturatedUnitWeight});
    emit(out, "                          湿潤   %8.3f\n", {b.wetUnitWeight});
    emit(out, "                          水中   %8.3f\n", {b.submergedUnitWeight});
}

// The caller supplies the whole caption of the x line, so block kinds can word it differently. The
// y line is fixed, and a new caption must be equally wide to keep the two values in one column.
void textPlacement(std::string& out, const BlockRecord& b, const char* firstLabel) {
    out += firstLabel;
    emit(out, "%8.3f\n", {b.placementX});
    emit(out, "                          y      %8.3f\n", {b.placementY});
}

void textClass(std::string& out, const BlockRecord& b) {
    // A class outside 0 to 3 has an empty name, so the caption is still printed with nothing after
    // it.
    emit(out, "     部分係数(H19)                 %s\n", {materialClassTextName(b.partialFactorClass)});
}

void textKind0(std::string& out, const BlockRecord& b) {
    textUnitWeights(out, b);
    textPlacement(out, b, "     配置基準             x      ");
    emit(out, "     延長 (重量算定)             %8.3f\n", {b.weightLength});
    emit(out, "     延長 (m換算)                %8.3f\n", {b.meterLength});
    textClass(out, b);
    out += "     構成点座標\n";
    out += "        No      X       Y        No      X       Y        No      X       Y\n";
    const int n = std::clamp(b.vertexCount, 0, kMaxVertices);
    // Three vertices per line as on the page, but here the dashes fill columns rather than form
    // fields. With 5 vertices the second line shows 4, 5 and one dashed place.
    for (int j = 0; j < n; j += 3) {
        emit(out, "        %2d  %7.3f %7.3f", {j + 1, b.vertexX[j], b.vertexY[j]});
        for (int k = j + 1; k <= j + 2; ++k) {
            if (k < n) emit(out, "      %2d  %7.3f %7.3f", {k + 1, b.vertexX[k], b.vertexY[k]});
            else out += "      --    -----   -----";
        }
        out += "\n";
    }
}

void textKind1(std::string& out, const BlockRecord& b) {
    textUnitWeights(out, b);
    textPlacement(out, b, "     配置基準             x      ");
    emit(out, "     寸法             横断方向   %8.3f\n", {b.vertexX[0]});
    emit(out, "                      鉛直方向   %8.3f\n", {b.vertexY[0]});
    emit(out, "                      縦断方向   %8.3f\n", {b.weightLength});
    emit(out, "     延長 (m換算)                %8.3f\n", {b.meterLength});
    textClass(out, b);
}

void textDimensions(std::string& out, const BlockRecord& b) {
    emit(out, "     寸法(m)          横断方向   %8.3f\n", {b.dimB});
    emit(out, "                      鉛直方向   %8.3f\n", {b.dimH});
    emit(out, "                      縦断方向   %8.3f\n", {b.dimL});
}

void textKind4(std::string& out, const BlockRecord& b) {
    emit(out, "     実重量(kN/個)              %9.3f\n", {b.blockWeight});
    emit(out, "     コンクリート体積(m3)        %8.3f\n", {b.concreteVolume});
    textDimensions(out, b);
    emit(out, "     鉛直面勾配                    %4.2f\n", {b.verticalFaceSlope});
    emit(out, "     ブロック重心         x      %8.3f\n", {b.centroidX});
    emit(out, "                          y      %8.3f\n", {b.centroidY});
    textPlacement(out, b, "     ブロック配置基準     x      ");
    textClass(out, b);
}

void textKind8(std::string& out, const BlockRecord& b) {
    emit(out, "     コンクリート体積(m3)        %8.3f\n", {b.concreteVolume});
    textDimensions(out, b);
    emit(out, "     単位体積重量(kN/m3)  γ     %8.3f\n", {b.unitWeight});
    emit(out, "                          γ'    %8.3f\n", {b.submergedUnitWeight});
    // Relative to the placement, as in pageKind8; textKind4 prints the stored centroid unchanged.
    emit(out, "     ブロック重心         x      %8.3f\n", {b.centroidX - b.placementX});
    emit(out, "                          y      %8.3f\n", {b.centroidY - b.placementY});
    textPlacement(out, b, "     ブロック配置基準     x      ");
    out += "     ブロックの向き              ";
    out += b.facing != 0 ? "右向き\n" : "左向き\n";
    textClass(out, b);
}

// Caissons and cellular blocks. A sloping-top caisson and a catalogue block are shown in
// the same layout: the sloping-top caisson with its front wall in the side-wall column and
// its ordinary haunch, the catalogue block with the zeros it holds.
void textCaisson(std::string& out, const BlockRecord& b) {
    const bool cellular = b.kind == kBlockCellular;
    const bool sloping = b.kind == kBlockSlopingTopCaisson;
    out += "     フーチング種類";
    switch (b.footingType) {
    case 1: out += "  水平形状、両側\n"; break;
    case 2: out += "  台形形状、両側\n"; break;
    case 3: out += "  水平形状、片側(海側)\n"; break;
    case 4: out += "  台形形状、片側(海側)\n"; break;
    case 6: out += "  水平形状、片側(陸側)\n"; break;
    case 7: out += "  台形形状、片側(陸側)\n"; break;
    default: out += "  フーチングなし\n"; break;
    }
    emit(out, "     配置基準               x    %8.3f\n", {b.placementX});
    emit(out, "                            y    %8.3f\n", {b.placementY});
    emit(out, "     単位体積重量 (kN/m3)  γ     %7.3f\n", {b.aboveWaterUnitWeight});
    emit(out, "                           γ'    %7.3f\n", {b.caissonSubmergedUnitWeight});
    emit(out, "     m換算延長                     %6.3f\n", {meterOrLength(b)});
    emit(out, "     部分係数(H19)                  %s\n", {materialClassTextName(b.partialFactorClass)});
    out += "\n";
    // For a sloping-top caisson the front wall thickness takes the side-wall column and, below,
    // haunchLeg takes the haunch line. The rear wall and the sloped part are not shown in this
    // layout.
    emit(out, "     幅                %6.3f      側壁厚(横断方向)  %6.3f      隔壁厚(横断方向)  %6.3f\n",
         {b.caissonWidth, sloping ? b.frontWallThickness : b.sideWallThicknessAcross, b.partitionThicknessAcross});
    emit(out, "     延長              %6.3f      側壁厚(縦断方向)  %6.3f      隔壁厚(縦断方向)  %6.3f\n",
         {b.caissonLength, b.sideWallThicknessAlong, b.partitionThicknessAlong});
    emit(out, "     高さ              %6.3f      底版厚            %6.3f\n", {b.caissonHeight, b.bottomSlabThickness});
    emit(out, "     ハンチ            %6.3f\n", {sloping ? b.haunchLeg : b.verticalHaunch});
    emit(out, "     フーチング幅      %6.3f      フーチング高      %6.3f      フーチングハンチ  %6.3f\n",
         {b.footingLength, b.footingHeight, b.footingHaunch});
    out += "\n";
    const int across = roomsAcross(b);
    const int along = roomsAlong(b);
    const int m = std::max(across, along);
    emit(out, "     室数  (横断方向)  %3d         室数  (縦断方向)  %3d\n", {b.roomsAcross, b.roomsAlong});
    emit(out, "     室寸法(横断方向)  %6.3f      室寸法(縦断方向)  %6.3f\n", {b.roomWidths[0], b.roomLengths[0]});
    for (int k = 1; k < m; ++k) {
        if (k < across) emit(out, "                       %6.3f", {b.roomWidths[k]});
        else out += std::string(29, ' ');
        if (k < along) emit(out, "                        %6.3f", {b.roomLengths[k]});
        else out += std::string(29, ' ');
        out += "\n";
    }
    out += "\n";
    const int layers = layerCount(b);
    if (layers > 0) {
        out += "     中詰め材\n";
        // The same test as in pageFillLayers picks the table form, so page and text agree on
        // whether thickness is shown once or per room.
        if (uniformLayers(b)) {
            out += "      名称              層厚    飽和   湿潤   水中     部分係数  ";
            out += cellular ? "抜出SW\n" : "\n";
            for (int l = 0; l < layers; ++l) {
                const FillLayer& f = b.fillLayers[l];
                emit(out, "      %-16s  %6.3f  %6.3f %6.3f %6.3f   %s  ",
                     {f.layerName, f.layerThickness[0], f.saturatedUnitWeight, f.wetUnitWeight,
                      f.submergedUnitWeight, materialClassTextName(f.partialFactorClass)});
                if (cellular) emit(out, "%1d\n", {f.pullOutSwitch});
                else out += "\n";
            }
        } else {
            out += "      名称              ";
            // The thickness columns are lettered by room, A for the first room across. The row
            // loop below uses the same clamped count, which keeps heading and values aligned.
            for (int c = 0; c < across; ++c) emit(out, "層厚%c  ", {'A' + c});
            out += "  飽和   湿潤   水中     部分係数  ";
            out += cellular ? "抜出SW\n" : "\n";
            for (int l = 0; l < layers; ++l) {
                const FillLayer& f = b.fillLayers[l];
                emit(out, "      %-16s  ", {f.layerName});
                for (int c = 0; c < across; ++c) emit(out, "%6.3f ", {f.layerThickness[c]});
                emit(out, "  %6.3f", {f.saturatedUnitWeight});
                emit(out, " %6.3f", {f.wetUnitWeight});
                emit(out, " %6.3f", {f.submergedUnitWeight});
                emit(out, "   %s ", {materialClassTextName(f.partialFactorClass)});
                if (cellular) emit(out, "  %1d  \n", {f.pullOutSwitch});
                else out += "\n";
            }
        }
    }
    if (cellular) out += "     ※ 抜出SW  0:控除しない  1:控除する、載荷重としない  2:控除する、載荷重とする\n";
}

void textShape(std::string& out, const BlockShape& s, bool first) {
    // The section title goes above the first shape alone; later shapes are set apart by a blank
    // line. The rest follows the tables of pageShape in the same order, so a change to a table
    // there usually needs one here too.
    if (first) {
        out += "【直立消波ブロック諸元】\n";
        out += "\n";
    } else {
        out += "\n";
    }
    emit(out, "     名称[%s]\n", {s.shapeName});
    emit(out, "     種別[%s]\n", {s.shapeKind});
    emit(out, "     幅  :%7.3f (m)        重心位置 X %6.3f (m)\n", {s.shapeWidth, s.shapeCentroidX});
    emit(out, "     奥行:%7.3f (m)                 Y %6.3f (m)\n", {s.shapeDepth, s.shapeCentroidY});
    emit(out, "     高さ:%7.3f (m)        重心位置 X Sw ", {s.shapeHeight});
    out += s.layerCentroidSwitch != 0 ? "  層毎に設定\n" : "  各層一定\n";
    emit(out, "     体積:%7.3f (m3)\n", {s.shapeVolume});
    out += "\n";
    out += "     層別体積\n";
    out += s.layerCentroidSwitch != 0
               ? "      No  高さ(m)   ⊿V       V       Gx         No  高さ(m)   ⊿V       V       Gx\n"
               : "      No  高さ(m)   ⊿V       V          No  高さ(m)   ⊿V       V\n";
    const bool gx = s.layerCentroidSwitch == 1;
    const int layers = std::clamp(s.layerCount, 0, kShapeLayers);
    for (int k = 0; k < layers; k += 2) {
        const ShapeLayerRow& a = s.layers[k];
        emit(out, "      %2d  %6.3f  %6.3f  %7.3f", {k + 1, a.height, a.deltaVolume, a.volume});
        if (gx) emit(out, "  %6.3f", {a.centroidX});
        // With an odd number of layers the right half of the last line is filled with dashes
        // instead of reading the entry after the last one.
        if (k + 1 < layers) {
            const ShapeLayerRow& c = s.layers[k + 1];
            emit(out, "        %2d  %6.3f  %6.3f  %7.3f", {k + 2, c.height, c.deltaVolume, c.volume});
            if (gx) emit(out, "  %6.3f", {c.centroidX});
        } else {
            out += "        --    ----    ----     ----";
            if (gx) out += "    ----";
        }
        out += "\n";
    }
    out += "     構成点座標\n";
    out += "      No      X        Y        No      X        Y        No      X        Y\n";
    const int points = std::clamp(s.shapePointCount, 0, kShapePoints);
    // Numbers from 1 double as array indices here as well, so the loop runs up to and including
    // the point count.
    for (int p = 1; p <= points; p += 3) {
        emit(out, "      %2d  %7.3f  %7.3f", {p, s.pointX[p], s.pointY[p]});
        for (int q = p + 1; q <= p + 2; ++q) {
            if (q <= points) emit(out, "      %2d  %7.3f  %7.3f", {q, s.pointX[q], s.pointY[q]});
            else out += "      --    -----    -----";
        }
        out += "\n";
    }
    out += "     構成線分\n";
    out += "      No   Ps   Pe       No   Ps   Pe       No   Ps   Pe       No   Ps   Pe\n";
    const int rows = std::clamp(s.shapeRowCount, 0, kShapeRows);
    for (int g = 1; g <= rows; g += 4) {
        emit(out, "      %2d %4d %4d", {g, s.shapeRows[g].segmentStart, s.shapeRows[g].segmentEnd});
        for (int q = g + 1; q <= g + 3; ++q) {
            if (q <= rows) emit(out, "       %2d %4d %4d", {q, s.shapeRows[q].segmentStart, s.shapeRows[q].segmentEnd});
            else out += "       --  ---  ---";
        }
        out += "\n";
    }
}

}  // namespace

std::string materialClassPageName(int materialClass) {
    // The suffix sits between $S and $Z, which are page markup; materialClassTextName gives the
    // same names without it. A class outside 0 to 3 gives an empty string, and the field is then
    // printed blank.
    switch (materialClass) {
    case 0: return "γ$SRC$Z";
    case 1: return "γ$SNC$Z";
    case 2: return "γ$SSAND$Z";
    case 3: return "γ$Setc$Z";
    default: return "";
    }
}

std::string materialClassTextName(int materialClass) {
    switch (materialClass) {
    case 0: return "γRC";
    case 1: return "γNC";
    case 2: return "γsand";
    case 3: return "γetc";
    default: return "";
    }
}

// Computes the row count that writeWallCompositionPage announces before each block. It works from
// the record alone, not from the page text, so it has to be kept in step by hand with the page
// functions. Any nonzero `first` adds one row for the section title.
int wallCompositionRowCount(int slot, int first) {
    const BlockRecord& b = block(slot);
    const int f = first ? 1 : 0;
    switch (b.kind) {
    // Adding 2 before dividing by 3 rounds up to whole vertex rows. Seven vertices in the first
    // block give (7+2)/3 = 3, plus 1 for the title and 7 fixed rows, 11 in all.
    case kBlockArbitrary: return (std::clamp(b.vertexCount, 0, kMaxVertices) + 2) / 3 + f + 7;
    case kBlockRectangle: return f + 8;
    case kBlockUprightByDimensions: return f + 9;
    case kBlockUprightByLayers: return f + 8;
    case kBlockUprightByCatalogue: return 0 + f + 11 + (b.footingType <= 3 ? 1 : 0);   // no back-fill layers
    case kBlockCaisson:
    case kBlockCellular:
    case kBlockSlopingTopCaisson: {
        const int m = std::max(roomsAcross(b), roomsAlong(b));
        const int l = layerCount(b);
        // Above four rooms across each layer counts as two rows and the fixed part grows by one.
        // With 3 rooms across, 2 along and 2 layers, a later caisson needs 3+2+13 = 18 rows; with
        // 6 across it needs 6+4+14 = 24.
        int n = b.roomsAcross <= 4 ? m + l + 13 + f : m + 2 * l + 14 + f;
        // One more row for the note on the pull-out switch that pageCaisson adds for cellular
        // blocks.
        if (b.kind == kBlockCellular) n += 1;
        return n;
    }
    default: return 0;
    }
}

int writeWallCompositionPage(std::string& page) {
    bool first = true;
    for (int slot : listedSlots()) {
        const BlockRecord& b = block(slot);
        // The row count goes out ahead of the block's forms and must see `first` before it is
        // cleared below, so that the title row is counted for the same block that prints it.
        emit(page, "$R  %2d\n", {wallCompositionRowCount(slot, first ? 1 : 0)});
        if (first) {
            page += "$0  1行.PFM\n";
            page += "00  【壁体構成】\n";
        }
        first = false;
        page += "$0  2行.PFM\n";
        emit(page, "01     %cブロック 《%s》\n", {blockLetter(slot), b.name});
        // The box of a value of the block names the block before the value's caption.
        const QuantityHeading heading(std::string(1, blockLetter(slot)) + "ブロック 《" + platform::trimAscii(b.name) + "》");
        switch (b.kind) {
        case kBlockArbitrary: pageKind0(page, b); break;
        case kBlockRectangle: pageKind1(page, b); break;
        case kBlockCaisson:
        case kBlockCellular: pageCaisson(page, b); break;
        case kBlockUprightByDimensions: pageKind4(page, b); break;
        case kBlockUprightByCatalogue: pageCatalogue(page, b); break;
        case kBlockUprightByLayers: pageKind8(page, b); break;
        case kBlockSlopingTopCaisson: pageSlopingTop(page, b); break;
        default: break;
        }
    }
    // The shapes follow after all blocks, with their own first flag, so their section title
    // appears once and not at all when no block uses a shape.
    bool firstShape = true;
    for (int i : listedShapes()) {
        pageShape(page, blockShapes[static_cast<std::size_t>(i)], firstShape);
        firstShape = false;
    }
    return 0;
}

int writeWallCompositionText(std::string& text) {
    // The title is written before the loop, so the text has it even with no blocks; on the page it
    // comes with the first block.
    text += "【壁体構成】\n";
    text += "\n";
    for (int slot : listedSlots()) {
        const BlockRecord& b = block(slot);
        emit(text, "  ◎ %cブロック 《%s》\n", {blockLetter(slot), b.name});
        switch (b.kind) {
        case kBlockArbitrary: textKind0(text, b); break;
        case kBlockRectangle: textKind1(text, b); break;
        case kBlockUprightByDimensions: textKind4(text, b); break;
        case kBlockUprightByLayers: textKind8(text, b); break;
        case kBlockCaisson:
        case kBlockCellular:
        case kBlockUprightByCatalogue:
        // Four kinds share this layout, whereas the page gives catalogue and sloping-top blocks
        // functions of their own. A change to textCaisson therefore has to be checked against all
        // four.
        case kBlockSlopingTopCaisson: textCaisson(text, b); break;
        default: break;
        }
        text += "\n";
    }
    text += "\n";
    bool firstShape = true;
    for (int i : listedShapes()) {
        textShape(text, blockShapes[static_cast<std::size_t>(i)], firstShape);
        firstShape = false;
    }
    return 0;
}

}  // namespace engine
