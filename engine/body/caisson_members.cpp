// The member table of a caisson: the concrete of a horizontal slice of the caisson broken
// into prisms, triangular prisms and pyramids; and the merged piece tables in which equal
// pieces of many rooms and corners become one row with a count.
#include <cmath>
#include <string>

#include "engine/body/caisson.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/run_values.h"

namespace engine {

namespace {

// One threshold serves several tests: merged dimensions and heights count as equal below it, a
// merged piece lower than it is dropped, a slice bottom this near the slab's top counts as on it,
// and corner pieces with a smaller volume are left out.
constexpr double kTol = 0.0001;

// Text of a full member or piece table (a wall that would need more rows than a table has).
const char* const kTableFullText =
    "部材表の行数が上限(100)を超えました。\nブロック構成を確認して下さい。";

// Member names: with the top band off (16 bytes) and on (14 bytes, with a sub-name).
struct MemberName {
    const char* plain;
    const char* banded;
    const char* sub;
};

// The index is the member number passed to add in buildCaissonMemberTable. Numbers 7 and 13 to 20
// have no plain text because they are added only with the band on.
const MemberName kNames[21] = {
    {"", "", ""},
    {"底  版          ", "底版          ", "              "},
    {"側  壁    縦断側", "側壁  法平    ", "              "},
    {"側  壁    横断側", "側壁  法直    ", "              "},
    {"隔  壁    縦断側", "隔壁  法平    ", "              "},
    {"隔  壁    横断側", "隔壁  法直    ", "              "},
    {"垂直ハンチ      ", "垂直ハンチ    ", "              "},
    {"", "垂直ハンチ    ", "      (隔壁部)"},
    {"水平ハンチ縦断側", "水平ハンチ    ", "       法平   "},
    {"水平ハンチ横断側", "水平ハンチ    ", "       法直   "},
    {"隅角部ハンチ    ", "隅角部ハンチ  ", "              "},
    {"フーチング      ", "フーチング    ", "              "},
    {"フーチングハンチ", "フーチング    ", "       ハンチ "},
    {"", "鉢巻拡幅部    ", "      側壁法平"},
    {"", "鉢巻拡幅部    ", "      側壁法直"},
    {"", "鉢巻拡幅部    ", "      隔壁法平"},
    {"", "鉢巻拡幅部    ", "      隔壁法直"},
    {"", "鉢巻ハンチ    ", "      側壁法平"},
    {"", "鉢巻ハンチ    ", "      側壁法直"},
    {"", "鉢巻ハンチ    ", "      隔壁法平"},
    {"", "鉢巻ハンチ    ", "      隔壁法直"},
};

const char* const kBandWidening = "鉢巻拡幅部    ";
const char* const kBandHaunch = "鉢巻ハンチ    ";
const char* const kCornerA = "       隅角部A";
const char* const kCornerB = "       隅角部B";

// Plan centroid of a corner piece: the corner point moved inward by the offsets p, q, r, s
// (the corner-0 offsets turned by 0, 90, 180 and 270 degrees).
void cornerOffset(int corner, double p, double q, double r, double s, double& dx, double& dz) {
    // The four offsets let one call describe a piece at any corner. With ta = 0.3 and hh = 0.2, a
    // piece at p = 0.4 and q = 0.1 lies 0.4 right of corner 0 but 0.1 left of corner 1. The case
    // order must match the corner loop in buildCaissonMemberTable.
    switch (corner) {
    case 0: dx = p; dz = s; break;
    case 1: dx = -q; dz = r; break;
    case 2: dx = -p; dz = -s; break;
    default: dx = q; dz = -r; break;
    }
}

}  // namespace

// Wipes the rows as well as the count. The build functions reset only the count, so after them
// rows beyond it may hold old members and must not be read.
void clearCaissonMemberTable(CaissonMemberTable& table) {
    table.count = 0;
    for (auto& row : table.rows) row = CaissonMember{};
}

void appendCaissonMember(CaissonMemberTable& table, const CaissonMember& member,
                         const char* caption) {
    // The count is tested before it serves as an index, negative values included. The write below
    // relies on fatalError not returning.
    if (table.count < 0 || table.count >= kMemberTableRows) fatalError(kTableFullText, caption);
    table.rows[static_cast<std::size_t>(table.count)] = member;
    ++table.count;
}

// Adds the piece to the first row with the same code, B, L, H and centroid height, or else opens a
// new row. The name, divisor and unit weight are not compared, so pieces sharing a code must agree
// in them. B and L are not interchangeable: 0.3 by 0.2 and 0.2 by 0.3 stay two rows. Returns 1
// when the piece is dropped for a height that is negative or nearly zero, otherwise 0.
int addMergedPiece(MergedPieceTable& table, MergedPiece piece) {
    if (piece.H < kTol) return 1;
    for (int i = 0; i < table.count; ++i) {
        MergedPiece& row = table.rows[static_cast<std::size_t>(i)];
        if (row.pieceCode == piece.pieceCode && std::fabs(row.B - piece.B) < kTol &&
            std::fabs(row.L - piece.L) < kTol && std::fabs(row.H - piece.H) < kTol &&
            std::fabs(row.centroidY - piece.centroidY) < kTol) {
            row.count += piece.count;
            row.sumCount += piece.count;
            // Plan positions are summed by count rather than compared. Pieces of count 4 at x = 3
            // and x = 7 give 40 over 8, which averageMergedPieceCentroids turns into 5. Until then
            // the row keeps the first piece's position.
            row.sumCountX += piece.count * piece.centroidX;
            row.sumCountZ += piece.count * piece.centroidZ;
            return 0;
        }
    }
    if (table.count < 0 || table.count >= kMergedPieceRows) fatalError(kTableFullText, "error");
    piece.sumCountX = piece.count * piece.centroidX;
    piece.sumCountZ = piece.count * piece.centroidZ;
    piece.sumCount = piece.count;
    table.rows[static_cast<std::size_t>(table.count)] = std::move(piece);
    ++table.count;
    return 0;
}

// Call this after the last addMergedPiece and before reading plan centroids. The sums are left
// untouched, so a second call gives the same result, and pieces added later need another call.
void averageMergedPieceCentroids(MergedPieceTable& table) {
    for (int i = 0; i < table.count; ++i) {
        MergedPiece& row = table.rows[static_cast<std::size_t>(i)];
        if (row.sumCount != 0) {
            row.centroidX = row.sumCountX / row.sumCount;
            row.centroidZ = row.sumCountZ / row.sumCount;
        }
    }
}

// Variant for callers that hold a slot number: it takes the block and the corner haunch switch
// from shared state and unpacks the room positions. A slot out of range still returns 0, with an
// empty table and default positions.
int buildCaissonMemberTable(int slot, CaissonMemberTable& table, double zTop, double zBottom,
                            double& meanRoomCentre, double& widthWeightedRoomCentre,
                            double& haunchedRoomCentre, double& meanPartitionCentre,
                            double roomCentres[kMaxRooms]) {
    CaissonRoomPositions pos;
    table.count = 0;
    if (slot >= 0 && slot < kBlockSlots)
        buildCaissonMemberTable(block(slot), cornerHaunchSwitch, table, zTop, zBottom, pos);
    meanRoomCentre = pos.meanRoomCentre;
    widthWeightedRoomCentre = pos.widthWeightedRoomCentre;
    haunchedRoomCentre = pos.haunchedRoomCentre;
    meanPartitionCentre = pos.meanPartitionCentre;
    for (int i = 0; i < kMaxRooms; ++i) roomCentres[i] = pos.roomCentres[i];
    return 0;
}

namespace {
// Room counts outside the block record's tables cannot be computed.
void checkCaissonRooms(const BlockRecord& b) {
    // Must run before any room loop: the counts index arrays of kMaxRooms entries, and the mean
    // room centre divides by roomsAcross.
    if (b.roomsAcross < 1 || b.roomsAcross > kMaxRooms || b.roomsAlong < 1 ||
        b.roomsAlong > kMaxRooms)
        fatalError("ケーソンの室数が1～10の範囲外のため計算できません。", "ケーソン");
}
}  // namespace

int buildCaissonMemberTable(const BlockRecord& b, int cornerHaunchSwitchValue,
                            CaissonMemberTable& table, double zTop, double zBottom,
                            CaissonRoomPositions& pos) {
    checkCaissonRooms(b);
    table.count = 0;
    const int ft = b.footingType;
    const int NA = b.roomsAcross, NL = b.roomsAlong;
    const double H = b.caissonHeight, ts = b.bottomSlabThickness, hf = b.footingHeight;
    const double B = b.caissonWidth, lf = b.footingLength, tw = b.sideWallThicknessAcross;
    const double tp = b.partitionThicknessAcross, L = b.caissonLength;
    const double te = b.sideWallThicknessAlong, tq = b.partitionThicknessAlong;
    const double hv = b.verticalHaunch, hh = b.horizontalHaunch, hfh = b.footingHaunch;
    const double* a = b.roomWidths;
    const double* bl = b.roomLengths;
    // Footing types 1 to 4 have a footing on the x = 0 side, which pushes the caisson's left face
    // to lf. Types 6 and 7 have it beyond B, so the caisson starts at 0.
    const double xo = (ft >= 1 && ft <= 4) ? lf : 0.0;
    const bool band = b.topBandOn == 1;

    // Room positions across.
    pos = CaissonRoomPositions{};
    // Runs over the left inner faces. With xo = 0, tw = 0.4, tp = 0.2 and widths 2 and 4, the
    // faces are 0.4 and 2.6 and the centres 1.4 and 4.6.
    double run = xo + tw;
    for (int i = 0; i < NA; ++i) {
        pos.roomCentres[i] = run + a[i] / 2;
        run += a[i] + tp;
    }
    // Three means for three kinds of merged row: the plain one for pieces equal in every room, the
    // width-weighted one for members as long as the rooms are wide, and one weighted by the width
    // between haunches. Centres 1.4 and 4.6 with widths 2 and 4 give 3.0 and about 3.53 for the
    // first two.
    double sumC = 0, sumA = 0, sumAC = 0, sumH = 0, sumHC = 0;
    for (int i = 0; i < NA; ++i) {
        const double c = pos.roomCentres[i];
        sumC += c;
        sumA += a[i];
        sumAC += a[i] * c;
        sumH += a[i] - 2 * hv;
        sumHC += (a[i] - 2 * hv) * c;
    }
    pos.meanRoomCentre = sumC / NA;
    pos.widthWeightedRoomCentre = sumA != 0 ? sumAC / sumA : 0.0;
    pos.haunchedRoomCentre = sumH != 0 ? sumHC / sumH : 0.0;
    // A single room has no partition, so the centre keeps its default; the partition row that uses
    // it then has count 0.
    if (NA >= 2) {
        double sumP = 0, cum = 0;
        for (int i = 0; i < NA - 1; ++i) {
            cum += a[i];
            sumP += xo + tw + cum + i * tp + tp / 2;
        }
        pos.meanPartitionCentre = sumP / (NA - 1);
    }

    // What the slice holds.
    const double zt = zTop, zb = zBottom;
    const bool S = zt > ts + hv && (std::fabs(zb - ts) < kTol || zb < ts);
    // The footing goes in whole or not at all: the top of its haunch must lie strictly inside the
    // slice. Type 5 has no footing.
    const bool F = ft != 5 && zb < hf + hfh && hf + hfh < zt;
    const double db = b.bandDepthFromCrown, hb = b.bandHeight, hbh = b.bandHaunchHeight;
    const double zu = H - db - hb;
    // 1: the slice starts below the band haunch and ends above the band's underside; 2: it starts
    // above the underside; 0: no band pieces. With H = 10, db = 0.5, hb = 1 and hbh = 0.5, zu is
    // 8.5, so status 1 needs zb below 8.0 and zt above 8.5.
    int bandStatus = 0;
    if (zu < zt && zb < zu - hbh) bandStatus = 1;
    if (zu < zb) bandStatus = 2;
    const bool P = band && b.partitionsLowered == 1 && bandStatus == 1;
    // Walls stand on the slab when the slice holds it. For zb = 0, zt = 10 and ts = 0.6 they are
    // 9.4 high and start at 0.6.
    const double hw = S ? (zt - zb) - ts : zt - zb;
    const double yb = S ? zb + ts : zb;

    auto add = [&](int n, int d, int count, double mB, double mL, double mH, double cy,
                   double cx, double cz) {
        CaissonMember m;
        m.name = band ? kNames[n].banded : kNames[n].plain;
        m.subName = band ? kNames[n].sub : "";
        m.divisor = d;
        m.count = count;
        m.B = mB;
        m.L = mL;
        m.H = mH;
        m.centroidY = cy;
        m.centroidX = cx;
        m.centroidZ = cz;
        appendCaissonMember(table, m, "ケーソン");
    };

    const double xMid = xo + B / 2, zMid = L / 2;
    if (S) add(1, 1, 1, B, L, ts, ts / 2, xMid, zMid);
    // Crossings are counted once: these walls take the full length, the next pair fits between
    // them, and the partitions of member 5 are shortened by the thickness of those of member 4.
    add(2, 1, 2, tw, L, hw, yb + hw / 2, xMid, zMid);
    add(3, 1, 2, B - 2 * tw, te, hw, yb + hw / 2, xMid, zMid);
    const double hPart = P ? hw - db : hw;
    add(4, 1, NA - 1, tp, L - 2 * te, hPart, yb + hPart / 2, pos.meanPartitionCentre, zMid);
    add(5, 1, NL - 1, B - 2 * tw - (NA - 1) * tp, tq, hPart, yb + hPart / 2,
        pos.widthWeightedRoomCentre, zMid);
    // With lowered partitions only the four haunches in the caisson's outer corners run the full
    // height; the others end db lower with the partitions. For 3 by 2 rooms the 24 haunches split
    // into 4 and 20.
    add(6, 2, P ? 4 : 4 * NA * NL, hv, hv, hw, yb + hw / 2, pos.meanRoomCentre, zMid);
    if (P) add(7, 2, 4 * NA * NL - 4, hv, hv, hw - db, yb + (hw - db) / 2, pos.meanRoomCentre, zMid);
    if (S) {
        // Each row joins the haunch lengths of all rooms in one direction, less hh at both ends of
        // every room. Those ends are the corner pieces of member 10.
        add(8, 2, 2 * NA, hh, L - 2 * te - (NL - 1) * tq - 2 * NL * hh, hh, ts + hh / 3,
            pos.meanRoomCentre, zMid);
        add(9, 2, 2 * NL, B - 2 * tw - (NA - 1) * tp - 2 * NA * hh, hh, hh, ts + hh / 3,
            pos.haunchedRoomCentre, zMid);
        // The switch moves only the centroid height, not the volume: with ts = 0.6 and hh = 0.24
        // it is 0.68 for switch 0 and 0.69 otherwise.
        add(10, 3, 4 * NA * NL, hv, hv, hv,
            cornerHaunchSwitchValue == 0 ? ts + hh / 3 : ts + 3 * hh / 8, pos.meanRoomCentre,
            zMid);
    }
    if (F) {
        // Types 1 and 2 have a footing on both sides, merged into one row centred on the caisson.
        // For the others the triangular part has its centroid a third of its width from the wall:
        // with lf = 1.5 and hfh = 0.3, x is 1.4 for type 3 and 1.0 for type 4.
        const int n = (ft == 1 || ft == 2) ? 2 : 1;
        double cx11 = 0, cx12 = 0, b12 = 0;
        switch (ft) {
        case 1: cx11 = xMid; cx12 = xMid; b12 = hfh; break;
        case 2: cx11 = xMid; cx12 = xMid; b12 = lf; break;
        case 3: cx11 = lf / 2; cx12 = lf - hfh / 3; b12 = hfh; break;
        case 4: cx11 = lf / 2; cx12 = 2 * lf / 3; b12 = lf; break;
        case 6: cx11 = B + lf / 2; cx12 = B + hfh / 3; b12 = hfh; break;
        case 7: cx11 = B + lf / 2; cx12 = B + lf / 3; b12 = lf; break;
        default: break;
        }
        add(11, 1, n, lf, L, hf, hf / 2, cx11, zMid);
        add(12, 2, n, b12, L, hfh, hf + hfh / 3, cx12, zMid);
    }

    if (!band) return 0;

    // Top band: thicknesses at the faces of each room and the room faces.
    const double ws = b.bandSideWallWidening, wp = b.bandPartitionWidening;
    // The first and last faces lie on side walls and take ws, inner faces wp. A single room gets
    // ws on both sides.
    auto tLf = [&](int i) { return i == 0 ? ws : wp; };
    auto tRf = [&](int i) { return i == NA - 1 ? ws : wp; };
    auto tNf = [&](int j) { return j == 0 ? ws : wp; };
    auto tFf = [&](int j) { return j == NL - 1 ? ws : wp; };
    // One extra entry, because the loops also write the position after the last room. That entry
    // is not a room face and is not read later.
    double xf[kMaxRooms + 1], zf[kMaxRooms + 1];
    xf[0] = xo + tw;
    for (int i = 0; i < NA; ++i) xf[i + 1] = xf[i] + a[i] + tp;
    zf[0] = te;
    for (int j = 0; j < NL; ++j) zf[j + 1] = zf[j] + bl[j] + tq;

    // Clear lengths between the corner zones, each of which takes the widening plus hh. Their
    // weighted centres xc and zc place the band strips, whose merged length is the sum over the
    // rooms.
    double sw = 0, swx = 0, sv = 0, svz = 0;
    for (int i = 0; i < NA; ++i) {
        const double w = a[i] - 2 * hh - tLf(i) - tRf(i);
        sw += w;
        swx += w * (xf[i] + hh + tLf(i) + w / 2);
    }
    for (int j = 0; j < NL; ++j) {
        const double v = bl[j] - 2 * hh - tNf(j) - tFf(j);
        sv += v;
        svz += v * (zf[j] + hh + tNf(j) + v / 2);
    }
    const double xc = sw != 0 ? swx / sw : 0.0;
    const double zc = sv != 0 ? svz / sv : 0.0;
    double xp = 0, zp = 0;
    if (NA > 1) {
        for (int i = 0; i < NA - 1; ++i) xp += xf[i] + a[i] + tp / 2;
        xp /= NA - 1;
    }
    if (NL > 1) {
        for (int j = 0; j < NL - 1; ++j) zp += zf[j] + bl[j] + tq / 2;
        zp /= NL - 1;
    }
    const double Lb = L - 2 * te - (NL - 1) * tq - 2 * NL * hh - 2 * ws - 2 * (NL - 1) * wp;
    const double Bb = B - 2 * tw - (NA - 1) * tp - 2 * NA * hh - 2 * ws - 2 * (NA - 1) * wp;

    if (bandStatus == 1 || bandStatus == 2) {
        // The band's top is taken as zt - db, so the slice is expected to reach the crown H.
        // Status 1 then gives hB = hb.
        const double hB = bandStatus == 1 ? (zt - db) - zu : (zt - db) - zb;
        const double cy = bandStatus == 1 ? zu + hB / 2 : zb + hB / 2;
        add(13, 1, 2, ws, Lb, hB, cy, xMid, zc);
        add(14, 1, 2, Bb, ws, hB, cy, xc, zMid);
        add(15, 1, 2 * NA - 2, wp, Lb, hB, cy, xp, zc);
        add(16, 1, 2 * NL - 2, Bb, wp, hB, cy, xc, zp);
    }
    if (bandStatus != 1) return 0;
    // The haunch is a triangle with its wide side up against the band, so its centroid lies a
    // third of its height below zu.
    const double cyh = zu - hbh / 3;
    add(17, 2, 2, ws, Lb, hbh, cyh, xMid, zc);
    add(18, 2, 2, Bb, ws, hbh, cyh, xc, zMid);
    add(19, 2, 2 * NA - 2, wp, Lb, hbh, cyh, xp, zc);
    add(20, 2, 2 * NL - 2, Bb, wp, hbh, cyh, xc, zp);

    // Corner pieces of the band and of its haunch, merged over all rooms and corners.
    MergedPieceTable corners;
    const double r2 = std::sqrt(2.0);
    // Six pieces per corner make 144 for 3 by 2 rooms; merging equal ones keeps the member table
    // short. ta is the widening along x at the corner, tb the one along z.
    for (int i = 0; i < NA; ++i) {
        for (int j = 0; j < NL; ++j) {
            for (int k = 0; k < 4; ++k) {
                double px = 0, pz = 0, ta = 0, tb = 0;
                switch (k) {
                case 0: px = xf[i]; pz = zf[j]; ta = tLf(i); tb = tNf(j); break;
                case 1: px = xf[i] + a[i]; pz = zf[j]; ta = tRf(i); tb = tNf(j); break;
                case 2: px = xf[i] + a[i]; pz = zf[j] + bl[j]; ta = tRf(i); tb = tFf(j); break;
                default: px = xf[i]; pz = zf[j] + bl[j]; ta = tLf(i); tb = tFf(j); break;
                }
                auto piece = [&](int code, const char* name, const char* sub, int d, double pB,
                                 double pL, double pH, double cy, double p, double q, double r,
                                 double s) {
                    MergedPiece m;
                    m.name = name;
                    m.subName = sub;
                    m.divisor = d;
                    m.count = 1;
                    m.B = pB;
                    m.L = pL;
                    m.H = pH;
                    m.centroidY = cy;
                    double dx = 0, dz = 0;
                    cornerOffset(k, p, q, r, s, dx, dz);
                    m.centroidX = px + dx;
                    m.centroidZ = pz + dz;
                    m.pieceCode = code;
                    addMergedPiece(corners, m);
                };
                const double cyBand = H - db - hb / 2;
                // The corner zone in plan is this strip, of area hh * (ta + tb), plus the two
                // triangles below. With hh = 0.2, ta = 0.3 and tb = 0.2 that is 0.10 + 2 * 0.03 =
                // 0.16, equal to 0.5 * 0.4 less two haunch triangles of 0.02.
                piece(7, kBandWidening, kCornerA, 1, r2 * hh, (ta + tb) / r2, hb, cyBand,
                      (ta + hh) / 2, (ta + hh) / 2, (tb + hh) / 2, (tb + hh) / 2);
                piece(8, kBandWidening, kCornerB, 2, ta, tb, hb, cyBand, 2 * ta / 3 + hh, ta / 3,
                      2 * tb / 3 + hh, tb / 3);
                piece(8, kBandWidening, kCornerB, 2, ta, tb, hb, cyBand, ta / 3, 2 * ta / 3 + hh,
                      tb / 3, 2 * tb / 3 + hh);
                piece(11, kBandHaunch, kCornerA, 2, r2 * hh, (ta + tb) / r2, hbh, zu - hbh / 3,
                      ta / 3 + hh / 2, ta / 3 + hh / 2, tb / 3 + hh / 2, tb / 3 + hh / 2);
                // The haunch strips end at the full widening, so at a fraction s of the haunch
                // height the corner also holds ta * tb * (2s - s²). Over the height this gives two
                // thirds of ta * tb * hbh, hence two pieces with divisor 3, centred 3/8 of hbh
                // below zu.
                piece(12, kBandHaunch, kCornerB, 3, ta, tb, hbh, zu - 3 * hbh / 8,
                      5 * ta / 8 + hh, ta / 4, 5 * tb / 8 + hh, tb / 4);
                piece(12, kBandHaunch, kCornerB, 3, ta, tb, hbh, zu - 3 * hbh / 8, ta / 4,
                      5 * ta / 8 + hh, tb / 4, 5 * tb / 8 + hh);
            }
        }
    }
    // Needed before the copy below, since until now each row carries the plan position of its
    // first corner.
    averageMergedPieceCentroids(corners);
    // Scanning by code groups the rows by kind, whatever order the corners added them in. Pieces
    // without volume, as when a widening is 0, are skipped here, while the add calls above write
    // their rows even at count 0.
    for (int code = 0; code <= 12; ++code) {
        for (int r = 0; r < corners.count; ++r) {
            const MergedPiece& m = corners.rows[static_cast<std::size_t>(r)];
            if (m.pieceCode != code) continue;
            if (std::fabs(m.B * m.L * m.H * m.count / m.divisor) < kTol) continue;
            CaissonMember c;
            c.name = m.name;
            c.subName = m.subName;
            c.divisor = m.divisor;
            c.count = m.count;
            c.B = m.B;
            c.L = m.L;
            c.H = m.H;
            c.centroidY = m.centroidY;
            c.centroidX = m.centroidX;
            c.centroidZ = m.centroidZ;
            appendCaissonMember(table, c, "ケーソン");
        }
    }
    return 0;
}

}  // namespace engine
