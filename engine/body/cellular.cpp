// Cellular blocks: the concrete members (walls, partitions, vertical haunches, footing and
// footing haunch, slit openings deducted), cut at the water level for the buoyancy, and the
// block's elements: the concrete and each filling layer split at the water level.
#include "engine/body/cellular.h"

#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "engine/body/elements.h"
#include "engine/body/outline_cut.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"

namespace engine {

namespace {

// Heights, levels and weights closer than this count as equal, and fill pieces thinner than this
// are dropped, so floating-point noise does not create sliver rows.
constexpr double kTol = 0.0001;
const char* const kCaption = "セルラー";

// Applied only to the centroid coordinates written to element rows; bases, heights and lengths go
// through unrounded.
double round3(double v) { return roundToUnit(v, 0.001, 0); }

// Both counts index fixed-size arrays here and in the block record, and the across count is also a
// divisor for the mean room centre, so this must run before any room loop.
void checkCellularRooms(const BlockRecord& b) {
    if (b.roomsAcross < 1 || b.roomsAcross > kCellularMaxRooms || b.roomsAlong < 1 ||
        b.roomsAlong > kCellularMaxRooms)
        fatalError("セルラーの室数が1～8の範囲外のため計算できません。", kCaption);
    if (b.fillLayerCount < 0 || b.fillLayerCount > kMaxFillLayers)
        fatalError("セルラーの中詰め層数が0～8の範囲外のため計算できません。", kCaption);
}

// Centroids are relative to the placement point, and cy comes before cx in the argument list. The
// unit weight is not set here; the builder fills it for all twelve rows at the end.
void setRow(CaissonMemberTable& t, int row, const char* name, int divisor, int count, double B,
            double L, double H, double cy, double cx) {
    CaissonMember& m = t.rows[static_cast<std::size_t>(row)];
    m.name = name;
    m.divisor = divisor;
    m.count = count;
    m.B = B;
    m.L = L;
    m.H = H;
    m.centroidY = cy;
    m.centroidX = cx;
}

}  // namespace

// Looks the block up by slot and forwards without positions. An out-of-range slot returns 0 and
// leaves table and roomCentres as they were passed in.
int buildCellularMemberTable(int slot, double level, int mode, CaissonMemberTable& table,
                             double roomCentres[kCellularMaxRooms]) {
    if (slot < 0 || slot >= kBlockSlots) return 0;
    return buildCellularMemberTable(block(slot), level, mode, table, roomCentres, nullptr);
}

// Mode 0 measures the whole block; any other mode measures only the part below level, for
// buoyancy. Rows 8 to 11 are written only when their slit is present, so the table must arrive
// cleared, as computeCellularBlockWeight does. Pass nullptr for positions when the room averages
// are not wanted.
int buildCellularMemberTable(const BlockRecord& b, double level, int mode,
                             CaissonMemberTable& table, double roomCentres[kCellularMaxRooms],
                             CellularRoomPositions* positions) {
    checkCellularRooms(b);
    const double Y = b.placementY, H = b.caissonHeight, fh = b.footingHeight;
    const double fhh = b.footingHaunch, B = b.caissonWidth, fw = b.footingLength;
    const double t = b.sideWallThicknessAcross, p = b.partitionThicknessAcross;
    const double L = b.caissonLength, t2 = b.sideWallThicknessAlong;
    const double p2 = b.partitionThicknessAlong, hv = b.verticalHaunch;
    const int nA = b.roomsAcross, nL = b.roomsAlong, ft = b.footingType;
    const int side = b.sideWallOption;
    const double* w = b.roomWidths;

    // The box stands fw from the placement point when there is a sea-side footing.
    const double f = ft < 5 ? fw : 0.0;
    // With option 2 there is no wall ahead of the first room, so the rooms start directly at f.
    const double tIn = side == 2 ? 0.0 : t;   // the sea-side wall before the first room

    double c[kCellularMaxRooms] = {};
    // The running x stays at the left face of the next room. With f = 1, tIn = 0.4, p = 0.2 and
    // two rooms 3 wide, the centres are 1 + 0.4 + 1.5 = 2.9 and 4.6 + 1.5 = 6.1.
    double run = f + tIn;
    for (int i = 0; i < nA; ++i) {
        c[i] = run + w[i] / 2;
        run += w[i] + p;
    }
    double sumC = 0, sumW = 0, sumWC = 0, sumH = 0, sumHC = 0;
    for (int i = 0; i < nA; ++i) {
        sumC += c[i];
        sumW += w[i];
        sumWC += w[i] * c[i];
        // Room width left between the vertical haunches on both sides, used as the weight for
        // haunchedRoomCentre.
        sumH += w[i] - 2 * hv;
        sumHC += (w[i] - 2 * hv) * c[i];
    }
    const double xRooms = sumC / nA;
    const double xRoomsWeighted = sumW != 0 ? sumWC / sumW : 0.0;
    double xPartitions = 0;
    if (nA >= 2) {
        double cum = 0, sum = 0;
        for (int i = 0; i < nA - 1; ++i) {
            // cum holds the widths of the rooms before partition i, and i * p the partitions
            // already passed. In the example above the single partition lies at 1 + 0.4 + 3 + 0.1
            // = 4.5.
            cum += w[i];
            sum += f + tIn + cum + i * p + p / 2;
        }
        xPartitions = sum / (nA - 1);
    }
    if (positions) {
        positions->meanRoomCentre = xRooms;
        positions->widthWeightedRoomCentre = xRoomsWeighted;
        positions->meanPartitionCentre = xPartitions;
        positions->haunchedRoomCentre = sumH != 0 ? sumHC / sumH : 0.0;
    }

    // Where the water level cuts the block (weight mode: the whole block).
    int state = 4;
    if (mode != 0) {
        if (level > Y + H) state = 0;
        else if (level > Y + fh + fhh) state = 1;
        else if (level > Y + fh) state = 2;
        else if (level > Y) state = 3;
        else state = 4;
    }
    // Number of leading rows kept among 0 to 7: water within the footing leaves no haunch at all,
    // and only a cut haunch needs the second haunch row.
    const int inUse = state == 2 ? 8 : state == 3 ? 6 : 7;
    const double h = (state == 0 || state == 4) ? H : level - Y;
    const double hf = state == 3 ? level - Y : fh;
    // Height of haunch standing above the water. It is zero outside state 2, so the haunch
    // formulas below then give the full haunch.
    const double e = state == 2 ? Y + fh + fhh - level : 0.0;

    // Walls, partitions and haunches.
    const double Bi = side == 0 ? B - 2 * t : B - t;
    const double x0 = side == 0 ? f + B / 2 : side == 1 ? f + t / 2 : f + B - t / 2;
    setRow(table, 0, "側 壁   縦断側  ", 1, side == 0 ? 2 : 1, t, L, h, h / 2, x0);
    setRow(table, 1, "側 壁   横断側  ", 1, 2, Bi, t2, h, h / 2, f + tIn + Bi / 2);
    setRow(table, 2, "隔 壁   縦断側  ", 1, nA - 1, p, L - 2 * t2, h, h / 2, xPartitions);
    // The longitudinal partitions are already counted in row 2 at their full length, so their
    // thickness is taken out here to avoid counting the crossings twice. What remains lies in the
    // rooms, hence the width-weighted centre.
    setRow(table, 3, "隔 壁   横断側  ", 1, nL - 1, Bi - (nA - 1) * p, p2, h, h / 2,
           xRoomsWeighted);
    // Four corner prisms per room, each hv * hv / 2 in section through the divisor 2. A haunch
    // size below the tolerance sets the count to zero and the row is later skipped.
    setRow(table, 4, "垂直ハンチ      ", 2, hv < kTol ? 0 : 4 * nA * nL, hv, hv, h, h / 2, xRooms);

    // Footing and footing haunch; in state 2 the submerged part of the haunch is a
    // triangle (row 6) and a rectangle (row 7).
    const int F = (ft == 1 || ft == 2) ? 2 : (ft == 3 || ft == 4 || ft == 6 || ft == 7) ? 1 : 0;
    const bool horizontal = ft == 1 || ft == 3 || ft == 6;
    const bool trapezoid = ft == 2 || ft == 4 || ft == 7;
    // A trapezoidal footing without a haunch height has no haunch rows.
    const bool haunchEmpty = trapezoid && std::fabs(fhh) < kTol;
    double B6 = 0, B7 = 0;
    if (horizontal) {
        // The horizontal types have a 45-degree haunch, so its base equals its height and the
        // width at the water level equals e.
        B6 = fhh - e;
        B7 = e;
    } else if (trapezoid && !haunchEmpty) {
        // Here the slope runs over the whole footing length. With fw = 2, fhh = 0.5 and e = 0.2
        // the rectangle is 2 * 0.2 / 0.5 = 0.8 wide, the triangle 1.2, and both are 0.3 high.
        B6 = fw - fw * e / fhh;
        B7 = fw * e / fhh;
    }
    double cx5 = 0, cx6 = 0, cx7 = 0;
    switch (ft) {
    // Two equal footings balance about the middle of the box, which starts at fw, so all three
    // rows share one centroid.
    case 1: case 2: cx5 = cx6 = cx7 = B / 2 + fw; break;
    case 3:
        cx5 = fw / 2;
        // The rectangle lies against the box and the triangle outside it. The triangle's centroid
        // is a third of its base from its upright side, here at fw - e.
        cx6 = (fw - e) - (fhh - e) / 3;
        cx7 = fw - e / 2;
        break;
    case 4:
        cx5 = fw / 2;
        if (!haunchEmpty) {
            // Measured from the toe at x = 0, so the centroid is two thirds of the triangle's
            // base.
            cx6 = 2 * ((fhh - e) * fw / fhh) / 3;
            cx7 = fw - (fw * e / fhh) / 2;
        }
        break;
    case 6:
        cx5 = B + fw / 2;
        // Mirror image of type 3: the box ends at B, the rectangle comes first and the triangle
        // starts after it.
        cx6 = B + e + (fhh - e) / 3;
        cx7 = B + e / 2;
        break;
    case 7:
        cx5 = B + fw / 2;
        if (!haunchEmpty) {
            cx6 = B + fw * e / fhh + ((fhh - e) * fw / fhh) / 3;
            cx7 = B + (fw * e / fhh) / 2;
        }
        break;
    default: break;
    }
    // With no haunch height the trapezoid formulas, which divide by fhh, were skipped; a zero
    // count keeps the unfilled rows out of the elements.
    const int Fh = haunchEmpty ? 0 : F;
    setRow(table, 5, "フーチング      ", 1, F, fw, L, hf, hf / 2, cx5);
    setRow(table, 6, state == 2 ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     " : "フーチングハンチ", 2, Fh, B6, L, fhh - e,
           fh + (fhh - e) / 3, cx6);
    setRow(table, 7, state == 2 ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     " : "フーチングハンチ", 1, Fh, B7, L, fhh - e,
           fh + (fhh - e) / 2, cx7);
    // Clears the haunch rows the current state does not use. This must follow the setRow calls,
    // which have just written their counts.
    for (int r = inUse; r <= 7; ++r) table.rows[static_cast<std::size_t>(r)].count = 0;

    // Slit openings, deducted. The side-wall slits sit in the side walls, measured from
    // the placement point like every other member (the box begins at f).
    auto slitHeight = [&](const SlitOpening& s, double& Hd, double& cy) {
        const double bottom = Y + H - s.distanceFromTop - s.openingHeight;
        Hd = s.openingHeight;
        if (mode != 0) {
            Hd = level - bottom;
            if (Hd > s.openingHeight) Hd = s.openingHeight;
            if (Hd < 0.00001) Hd = 0;
        }
        cy = Hd / 2 + (bottom - Y);
    };
    auto alongSum = [&](const SlitOpening& s) {
        double sum = 0;
        for (int k = 0; k < nL; ++k) sum += s.openingWidths[k];
        return sum;
    };
    // Combines the openings of all rooms across into one row, so its centroid is weighted by
    // opening width. No opening width gives a centre of 0 instead of a division by zero.
    auto acrossSums = [&](const SlitOpening& s, double& sum, double& cx) {
        sum = 0;
        double sc = 0;
        for (int i = 0; i < nA; ++i) {
            sum += s.openingWidths[i];
            sc += c[i] * s.openingWidths[i];
        }
        cx = sum != 0 ? sc / sum : 0.0;
    };
    double Hd = 0, cy = 0;
    // A slit is deducted only if its wall exists: option 1 has no wall at the far end, option 2
    // none at the near end. The divisor -1 makes the row a deduction.
    if (b.insideSideWallSlit.present == 1 && side != 1) {
        slitHeight(b.insideSideWallSlit, Hd, cy);
        setRow(table, 8, " 側壁港内側 控除", -1, 1, t, alongSum(b.insideSideWallSlit), Hd, cy,
               f + B - t / 2);
    }
    if (b.outsideSideWallSlit.present == 1 && side != 2) {
        slitHeight(b.outsideSideWallSlit, Hd, cy);
        setRow(table, 9, " 側壁港外側 控除", -1, 1, t, alongSum(b.outsideSideWallSlit), Hd, cy,
               f + t / 2);
    }
    if (b.partitionSlit.present == 1) {
        double sum = 0, cx = 0;
        slitHeight(b.partitionSlit, Hd, cy);
        acrossSums(b.partitionSlit, sum, cx);
        setRow(table, 10, " 隔壁横断側 控除", -1, nL - 1, sum, p2, Hd, cy, cx);
    }
    if (b.crossSideWallSlit.present == 1) {
        double sum = 0, cx = 0;
        slitHeight(b.crossSideWallSlit, Hd, cy);
        acrossSums(b.crossSideWallSlit, sum, cx);
        setRow(table, 11, " 側壁横断側 控除", -1, 2, sum, t2, Hd, cy, cx);
    }

    table.count = 12;
    // For buoyancy the difference between the two weights is the uplift per unit volume of
    // submerged concrete; the full block takes the above-water weight.
    const double gamma = state == 4 ? b.aboveWaterUnitWeight
                                    : b.aboveWaterUnitWeight - b.caissonSubmergedUnitWeight;
    for (int r = 0; r < 12; ++r) table.rows[static_cast<std::size_t>(r)].unitWeight = gamma;
    for (int i = 0; i < kCellularMaxRooms; ++i) roomCentres[i] = c[i];
    return 0;
}

// Appends one concrete element, then up to two elements per filling layer. In buoyancy mode a
// level at or below the base returns -1 before anything is appended; otherwise the result is 0.
int computeCellularBlockWeight(int slot, const BlockRecord& b, ElementList& list, double level,
                               int mode) {
    const double X = b.placementX, Y = b.placementY;
    if (mode != 0 && (std::fabs(level - Y) < kTol || level < Y)) return -1;
    checkCellularRooms(b);

    CaissonMemberTable members;
    clearCaissonMemberTable(members);
    double c[kCellularMaxRooms] = {};
    buildCellularMemberTable(b, level, mode, members, c, nullptr);

    // Two piece tables per layer: the part above the water and the part below.
    const int nLayers = b.fillLayerCount;
    std::vector<MergedPieceTable> tables;
    try {
        // Layer j uses table 2 * j above the water and 2 * j + 1 below it; the output loop
        // recovers both from the index.
        tables.resize(static_cast<std::size_t>(2 * nLayers));
    } catch (const std::bad_alloc&) {
        fatalError("メモリー(nkbhl)が確保できません", kCaption);
    }

    // Rooms along of equal length are one group.
    double lengths[kCellularMaxRooms] = {};
    int multiplicity[kCellularMaxRooms] = {};
    int groups = 0;
    // Lengths 4, 4 and 5 become two groups with multiplicities 2 and 1, so equal rooms share a
    // piece with a higher count.
    groupEqualValues(b.roomLengths, b.roomsAlong, lengths, multiplicity, groups);

    const int nA = b.roomsAcross;
    const double hv = b.verticalHaunch;
    double top[kCellularMaxRooms] = {};
    // Layers are stacked downward from the top of the box, and heights are measured from the base.
    // Each room keeps its own top because layer thickness can differ per room.
    for (int i = 0; i < nA; ++i) top[i] = b.caissonHeight;
    const double lv = level - Y;
    for (int j = 0; j < nLayers; ++j) {
        const FillLayer& fl = b.fillLayers[j];
        MergedPieceTable& above = tables[static_cast<std::size_t>(2 * j)];
        MergedPieceTable& below = tables[static_cast<std::size_t>(2 * j + 1)];
        double hAbove[kCellularMaxRooms] = {}, baseAbove[kCellularMaxRooms] = {};
        double hBelow[kCellularMaxRooms] = {}, baseBelow[kCellularMaxRooms] = {};
        for (int i = 0; i < nA; ++i) {
            const double t0 = top[i], b0 = t0 - fl.layerThickness[i];
            top[i] = b0;
            // Water at the layer's top counts as submerged and water at its bottom as dry, within
            // the tolerance, so only a real cut reaches the split.
            const bool submerged = std::fabs(t0 - lv) < kTol || lv > t0;
            const bool dry = !submerged && (std::fabs(b0 - lv) < kTol || lv <= b0);
            if (submerged) {
                hBelow[i] = t0 - b0;
                baseBelow[i] = b0;
            } else if (dry) {
                hAbove[i] = t0 - b0;
                // For weight, a cut layer stays in one piece when its wet and saturated weights
                // agree, since splitting would not change the result.
                baseAbove[i] = b0;
            } else if (mode == 0 && std::fabs(fl.saturatedUnitWeight - fl.wetUnitWeight) < kTol) {
                hAbove[i] = t0 - b0;
                baseAbove[i] = b0;
            } else {
                // With the top at 10, the bottom at 4 and water at 6, this gives 4 above resting
                // on 6, and 2 below resting on 4.
                hAbove[i] = t0 - lv;
                baseAbove[i] = lv;
                hBelow[i] = lv - b0;
                baseBelow[i] = b0;
            }
            // Only submerged filling contributes to buoyancy, so the above tables stay empty in
            // that mode.
            if (mode != 0) hAbove[i] = 0;
        }
        const double gAbove = mode == 0 ? fl.wetUnitWeight : 0.0;
        const double gBelow =
            mode == 0 ? fl.saturatedUnitWeight : fl.saturatedUnitWeight - fl.submergedUnitWeight;
        auto piece = [&](MergedPieceTable& t, const char* name, int code, int d, int n, double pB,
                         double pL, double pH, double cy, double cx, double g) {
            MergedPiece m;
            m.name = name;
            m.divisor = d;
            m.count = n;
            m.B = pB;
            m.L = pL;
            m.H = pH;
            m.centroidY = cy;
            m.centroidX = cx;
            m.unitWeight = g;
            m.pieceCode = code;
            m.materialClass = fl.partialFactorClass;
            addMergedPiece(t, m);
        };
        for (int k = 0; k < groups; ++k) {
            const double lk = lengths[k];
            const int nk = multiplicity[k];
            for (int i = 0; i < nA; ++i) {
                if (hAbove[i] >= kTol)
                    piece(above, fl.layerName.c_str(), 0, 1, nk, b.roomWidths[i], lk, hAbove[i],
                          hAbove[i] / 2 + baseAbove[i], c[i], gAbove);
                if (hBelow[i] >= kTol)
                    piece(below, fl.layerName.c_str(), 0, 1, nk, b.roomWidths[i], lk, hBelow[i],
                          hBelow[i] / 2 + baseBelow[i], c[i], gBelow);
                // The corner haunches are concrete, already counted with the members, so the
                // filling gives up the same volume: four triangles per room through the divisor
                // -2. The four corners are symmetric about the room, so its centre serves as their
                // centroid.
                if (hAbove[i] >= kTol)
                    piece(above, "      垂直ハンチ", 3, -2, 4 * nk, hv, hv, hAbove[i],
                          hAbove[i] / 2 + baseAbove[i], c[i], gAbove);
                if (hBelow[i] >= kTol)
                    piece(below, "      垂直ハンチ", 3, -2, 4 * nk, hv, hv, hBelow[i],
                          hBelow[i] / 2 + baseBelow[i], c[i], gBelow);
            }
        }
    }
    // Runs once, after the last piece has been added and before any centroid is copied into the
    // element rows.
    for (MergedPieceTable& t : tables) averageMergedPieceCentroids(t);

    // A meter length of practically zero falls back to the full caisson length.
    const double meterLength =
        std::fabs(b.meterLength) >= 0.0001 ? b.meterLength : b.caissonLength;

    // The concrete element.
    {
        ElementRecord& e = appendElement(list);
        e.name = elementName(b.name);
        e.materialClass = b.partialFactorClass;
        e.blockSlot = slot;
        e.part = 0;
        e.deductFlag = 0;
        e.caltype = kCalcByMembers;
        e.meterLength = meterLength;
        for (int r = 0; r < members.count; ++r) {
            const CaissonMember& m = members.rows[static_cast<std::size_t>(r)];
            // Drops members that do not occur, such as partitions in a single-room block or haunch
            // rows cleared for the current state.
            if (m.count == 0) continue;
            ElementRow& row = appendRow(e);
            row.name = m.name;
            row.divisor = m.divisor;
            row.pieces = m.count;
            row.base = m.B;
            row.height = m.H;
            row.length = m.L;
            row.unitWeight = m.unitWeight;
            row.x = round3(X + m.centroidX);
            row.y = round3(Y + m.centroidY);
        }
    }

    // The filling elements: layer 0 above, layer 0 below, layer 1 above, ...
    for (int ti = 0; ti < 2 * nLayers; ++ti) {
        const MergedPieceTable& t = tables[static_cast<std::size_t>(ti)];
        if (t.count == 0) continue;
        const int j = ti / 2;
        const bool isAbove = ti % 2 == 0;
        const FillLayer& fl = b.fillLayers[j];
        // The other half of the same layer; the water suffix is added to the name only when both
        // halves hold pieces.
        const MergedPieceTable& other = tables[static_cast<std::size_t>(isAbove ? ti + 1 : ti - 1)];
        std::string name = fl.layerName;
        if (other.count > 0) name = elementName(fl.layerName + (isAbove ? "-水上" : "-水中"));
        else name = elementName(name);

        ElementRecord& e = appendElement(list);
        e.name = name;
        e.materialClass = fl.partialFactorClass;
        e.blockSlot = slot;
        e.part = 1;
        e.deductFlag = fl.pullOutSwitch;
        e.caltype = kCalcByMembers;
        e.meterLength = meterLength;
        // Groups the rows by piece code, so the filling prisms (0) come before the haunch
        // deductions (3). Only the first row of each group carries a name.
        for (int code = 0; code <= 6; ++code) {
            bool first = true;
            for (int r = 0; r < t.count; ++r) {
                const MergedPiece& p = t.rows[static_cast<std::size_t>(r)];
                if (p.pieceCode != code) continue;
                ElementRow& row = appendRow(e);
                if (first) row.name = elementName(p.name);
                first = false;
                row.divisor = p.divisor;
                row.pieces = p.count;
                row.base = p.B;
                row.height = p.H;
                row.length = p.L;
                row.unitWeight = p.unitWeight;
                row.x = round3(X + p.centroidX);
                row.y = round3(Y + p.centroidY);
            }
        }
        // Replaces the plain layer name on the first row with the suffixed one, so it has to come
        // after the rows are appended.
        if (e.rowCount > 0 && other.count > 0) e.rows[0].name = name;
    }
    return 0;
}

}  // namespace engine
