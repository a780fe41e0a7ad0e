// The caisson's own member rows and room centres (see floating_members.h).
#include "design/checks/floating_members.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "design/model/geometry.h"

namespace design {

// Tables are reused between builds, so the row is emptied before it is handed out and nothing of
// an earlier build survives in it. A negative count is treated as an empty table.
MemberRow* CaissonMemberTable::append() {
    if (memberCount < 0) memberCount = 0;
    if (memberCount >= static_cast<int>(rows.size())) return nullptr;
    MemberRow& r = rows[static_cast<std::size_t>(memberCount)];
    r = MemberRow{};
    ++memberCount;
    return &r;
}

void setMemberRow(MemberRow& r, const std::string& name, const std::string& note, double width, double length,
                  double height, int divisor, int pieces, double centreX, double centreY, double unitWeight) {
    r = MemberRow{};
    r.memberName = name;
    r.memberNote = note;
    r.memberWidth = width;
    r.memberLength = length;
    r.memberHeight = height;
    r.memberShapeDivisor = static_cast<int16_t>(divisor);
    r.memberPieceCount = static_cast<int16_t>(pieces);
    r.memberCentreX = centreX;
    r.memberCentreY = centreY;
    r.memberUnitWeight = unitWeight;
}

double CaissonDimensions::x0() const { return hasSeaSideFooting() ? b : 0.0; }

CaissonDimensions caissonDimensions(const CaissonBlockPart& c) {
    CaissonDimensions d;
    d.footingType = c.footingType;
    d.gamma = c.unitWeights[0];
    d.H = c.height;
    d.s = c.bottomSlabThickness;
    d.f = c.footingHeight;
    d.B = c.width;
    d.b = c.footingLength;
    d.t = c.sideWallThicknessTransverse;
    d.p = c.partitionThicknessTransverse;
    d.L = c.length;
    d.tL = c.sideWallThicknessLongitudinal;
    d.pL = c.partitionThicknessLongitudinal;
    d.h = c.haunchWidth;
    d.g = c.haunchHeight;
    d.k = c.footingHaunch;
    // The room loops index W by nA with no further check, so this clamp is what keeps them inside
    // the arrays. The loop below copies the full tables, so entries past the counts may hold
    // values that must not be read as rooms.
    d.nA = std::clamp<int>(c.roomCountTransverse, 0, kRoomsMax);
    d.nL = std::clamp<int>(c.roomCountLongitudinal, 0, kRoomsMax);
    for (int i = 0; i < kRoomsMax; ++i) {
        d.W[static_cast<std::size_t>(i)] = c.roomWidthsTransverse[static_cast<std::size_t>(i)];
        d.V[static_cast<std::size_t>(i)] = c.roomWidthsLongitudinal[static_cast<std::size_t>(i)];
    }
    d.hasTopBand = c.topBandPresent;
    d.partitionsLowered = c.topBandLoweredPartitions;
    d.Hb = c.topBandHeight;
    d.D = c.topBandDepthFromTop;
    d.Hh = c.topBandHaunchHeight;
    d.Ts = c.topBandSideWallThickness;
    d.Tp = c.topBandPartitionThickness;
    return d;
}

void mergeCornerHaunchPiece(CornerPieceList& list, const CornerPiece& piece) {
    // Only the height is tested here, so a band or band haunch of zero height leaves no entries. A
    // piece with no width or length still enters the list and is dropped by the volume test in
    // addTopBand.
    if (piece.height < 0.0001) return;
    for (CornerPieceEntry& e : list) {
        const CornerPiece& q = e.piece;
        // The centre x is deliberately not compared: equal pieces in different rooms fall into one
        // entry. Each comparison is with the first piece of the entry, whose sizes never change
        // afterwards.
        if (q.kind == piece.kind && std::fabs(q.width - piece.width) < 0.0001 &&
            std::fabs(q.length - piece.length) < 0.0001 && std::fabs(q.height - piece.height) < 0.0001 &&
            std::fabs(q.centreY - piece.centreY) < 0.0001) {
            e.piece.pieces = static_cast<int16_t>(e.piece.pieces + piece.pieces);
            // The x centres are only summed here; the mean is taken once every piece is in. Two
            // pieces at 2.7 and 6.9 give 9.6 over a count of 2, so 4.8.
            e.centreXSum += piece.centreX;
            ++e.mergedCount;
            return;
        }
    }
    // The count starts at 1 with the piece's own centre as the sum, so the later division by
    // mergedCount cannot be by zero.
    list.push_back({piece, piece.centreX, 1});
}

FootingRows findFootingRows(const CaissonMemberTable& table) {
    constexpr std::string_view kFooting = "フーチング";
    FootingRows found;
    for (int i = 0; i < table.memberCount; ++i) {
        // Labels are padded with blanks to different lengths with and without a top band; trimming
        // them lets one name match both forms.
        std::string_view name = table.rows[static_cast<std::size_t>(i)].memberName;
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (name != kFooting) continue;
        if (found.footing < 0) {
            found.footing = i;
        } else {
            // The second match is taken as the haunch purely by position, so the footing row must
            // be added before the footing-haunch row and both must carry the same first label.
            found.haunch = i;
            break;
        }
    }
    return found;
}

namespace {

// The texts of a row: without a top band 12 bytes, with one 14 bytes.
struct RowLabels {
    const char* name;
    const char* note;
    const char* bandName;
    const char* bandNote;
};

constexpr const char* kBlank12 = "            ";
constexpr const char* kBlank14 = "              ";

constexpr RowLabels kSlab{"底  版      ", kBlank12, "底版          ", kBlank14};
constexpr RowLabels kSideWalls{"側  壁      ", "     縦断側 ", "側壁  法平    ", kBlank14};
constexpr RowLabels kEndWalls{"側  壁      ", "     横断側 ", "側壁  法直    ", kBlank14};
constexpr RowLabels kPartitionsAlong{"隔  壁      ", "     縦断側 ", "隔壁  法平    ", kBlank14};
constexpr RowLabels kPartitionsAcross{"隔  壁      ", "     横断側 ", "隔壁  法直    ", kBlank14};
constexpr RowLabels kVerticalHaunch{"垂直ハンチ  ", kBlank12, "垂直ハンチ    ", kBlank14};
// The plain labels stay empty because this row is written only for lowered partitions, which
// require a top band, so the band labels are the ones used.
constexpr RowLabels kLoweredHaunch{"", "", "垂直ハンチ    ", "      (隔壁部)"};
constexpr RowLabels kHaunchAlong{"水平ハンチ  ", "     縦断側 ", "水平ハンチ    ", "       法平   "};
constexpr RowLabels kHaunchAcross{"水平ハンチ  ", "     横断側 ", "水平ハンチ    ", "       法直   "};
constexpr RowLabels kCornerHaunch{"隅角部ハンチ", kBlank12, "隅角部ハンチ  ", kBlank14};
constexpr RowLabels kFooting{"フーチング  ", kBlank12, "フーチング    ", kBlank14};
constexpr RowLabels kFootingHaunch{"フーチング  ", "     ハンチ ", "フーチング    ", "       ハンチ "};

constexpr const char* kBandName = "鉢巻拡幅部    ";
constexpr const char* kBandHaunchName = "鉢巻ハンチ    ";

// The footing and footing-haunch rows by footing type.
struct FootingLayout {
    int16_t pieces = 0;
    double footingCentreX = 0;
    double haunchWidth = 0;
    double haunchCentreX = 0;
};

FootingLayout footingLayout(const CaissonDimensions& c) {
    const double B = c.B, b = c.b, k = c.k;
    switch (c.footingType) {
    // With footings on both sides the body starts at x = b, and the pair shares the body's middle
    // as centre: B 16 and b 1.0 give 9.0. Types 1 and 2 differ only in the haunch width, k or the
    // whole footing length b.
    case 1: return {2, B / 2 + b, k, B / 2 + b};
    case 2: return {2, B / 2 + b, b, B / 2 + b};
    // The haunch is a triangle highest at the wall face x = b, so its centroid lies a third of its
    // width seawards of it: b 1.0 and k 0.3 give 0.9.
    case 3: return {1, b / 2, k, b - k / 3};
    case 4: return {1, b / 2, b, 2 * b / 3};
    // With a land-side footing x starts at the body's sea face, so the footing begins at B and the
    // haunch centroid lies a third of its width beyond it.
    case 6: return {1, B + b / 2, k, B + k / 3};
    case 7: return {1, B + b / 2, b, B + b / 3};
    // Zero pieces make the volume of both footing rows zero, but the rows are still written.
    default: return {};  // 5: no footing
    }
}

class RowWriter {
public:
    RowWriter(CaissonMemberTable& table, bool band) : table_(table), band_(band) {}
    void add(const RowLabels& labels, double w, double l, double h, int divisor, int pieces, double cx, double cy) {
        add(band_ ? labels.bandName : labels.name, band_ ? labels.bandNote : labels.note, w, l, h, divisor, pieces, cx,
            cy);
    }
    // When the table is full, append returns nullptr and the row is skipped.
    void add(const std::string& name, const std::string& note, double w, double l, double h, int divisor, int pieces,
             double cx, double cy) {
        // The unit weight follows once all rows stand.
        if (MemberRow* r = table_.append()) setMemberRow(*r, name, note, w, l, h, divisor, pieces, cx, cy, 0);
    }
private:
    CaissonMemberTable& table_;
    bool band_;
};

RoomCentres roomStatistics(const CaissonDimensions& c) {
    RoomCentres r;
    const int nA = c.nA;
    double sumX = 0, sumW = 0, sumWX = 0, sumClear = 0, sumClearX = 0, sumP = 0;
    double before = 0;  // the rooms and partitions before room i
    for (int i = 0; i < nA; ++i) {
        const double w = c.W[static_cast<std::size_t>(i)];
        // Sea-side inner face of room i. Without a sea-side footing, walls of 0.5, rooms of 4.0
        // and a partition of 0.2 put room 1 at 0.5 + 4.2 = 4.7 and its centre at 6.7.
        const double xL = c.x0() + c.t + before;
        const double X = xL + w / 2;
        r.roomCentres[static_cast<std::size_t>(i)] = X;
        sumX += X;
        sumW += w;
        sumWX += w * X;
        sumClear += w - 2 * c.h;
        sumClearX += (w - 2 * c.h) * X;
        // Each room but the last is followed by a partition, whose centre is half its thickness
        // past the room: 0.5 + 4.0 + 0.1 = 4.6 in the same example.
        if (i < nA - 1) sumP += xL + w + c.p / 2;
        before += w + c.p;
    }
    // A sum of zero (no room, or haunches that fill the rooms) gives the centre 0.
    r.roomCentreMean = nA > 0 ? sumX / nA : 0.0;
    // Members that span the rooms weigh in proportion to room width, so their common centre
    // differs from the plain mean when widths differ. Rooms of 4 and 2 centred at 2.5 and 5.7 give
    // 21.4 / 6 = 3.567, not 4.1.
    r.roomCentreByWidth = sumW != 0 ? sumWX / sumW : 0.0;
    r.roomCentreByClearWidth = sumClear != 0 ? sumClearX / sumClear : 0.0;
    r.partitionCentreMean = nA >= 2 ? sumP / (nA - 1) : 0.0;
    return r;
}

// The band's rows and its corner rows.
void addTopBand(const CaissonDimensions& c, const RoomCentres& rooms, RowWriter& out) {
    const int nA = c.nA, nL = c.nL;
    const double H = c.H, D = c.D, Hb = c.Hb, Hh = c.Hh, Ts = c.Ts, Tp = c.Tp, g = c.g;
    const double x0 = c.x0();
    const double Yb = H - D - Hb / 2;
    // The band haunch tapers downwards from the band's underside, so its centroid is a third of
    // its height below that face.
    const double Yh = H - D - Hb - Hh / 3;
    // Total straight band length over all rooms along: walls, partitions, the haunch leg g at both
    // ends of each room and the band thickness on every face are taken off. What is removed at the
    // corners returns as corner pieces.
    const double Lc = c.L - 2 * c.tL - (nL - 1) * c.pL - 2 * nL * g - 2 * Ts - 2 * (nL - 1) * Tp;
    const double Bc = c.B - 2 * c.t - (nA - 1) * c.p - 2 * nA * g - 2 * Ts - 2 * (nA - 1) * Tp;
    // Band thickness on the four faces of a room: Ts where the face belongs to an outer wall, Tp
    // where it belongs to a partition. With a single room both opposite faces get Ts.
    auto aL = [&](int i) { return i == 0 ? Ts : Tp; };
    auto aR = [&](int i) { return i == nA - 1 ? Ts : Tp; };
    auto aF = [&](int j) { return j == 0 ? Ts : Tp; };
    auto aB = [&](int j) { return j == nL - 1 ? Ts : Tp; };

    // Left inner faces of the rooms.
    std::array<double, kRoomsMax> xL{};
    double before = 0;
    for (int i = 0; i < nA; ++i) {
        xL[static_cast<std::size_t>(i)] = x0 + c.t + before;
        before += c.W[static_cast<std::size_t>(i)] + c.p;
    }
    double sumC = 0, sumCU = 0;
    for (int i = 0; i < nA; ++i) {
        const double ci = c.W[static_cast<std::size_t>(i)] - 2 * g - aL(i) - aR(i);
        // The free stretch is off the room centre when the two faces carry different thicknesses.
        // For a room of 4.0 with g 0.3, Ts 0.4 and Tp 0.2, ci is 2.8 and its centre lies 2.1 from
        // the left face instead of 2.0.
        const double ui = xL[static_cast<std::size_t>(i)] + g + aL(i) + ci / 2;
        sumC += ci;
        sumCU += ci * ui;
    }
    const double xBand = sumC != 0 ? sumCU / sumC : 0.0;
    const double xPart = rooms.partitionCentreMean;
    const double xMid = x0 + c.B / 2;

    out.add(kBandName, "      側壁法平", Ts, Lc, Hb, 1, 2, xMid, Yb);
    out.add(kBandName, "      側壁法直", Bc, Ts, Hb, 1, 2, xBand, Yb);
    // Both faces of each partition carry the band, hence two pieces per partition; with one room
    // the count is 0.
    out.add(kBandName, "      隔壁法平", Tp, Lc, Hb, 1, 2 * (nA - 1), xPart, Yb);
    out.add(kBandName, "      隔壁法直", Bc, Tp, Hb, 1, 2 * (nL - 1), xBand, Yb);
    out.add(kBandHaunchName, "      側壁法平", Ts, Lc, Hh, 2, 2, xMid, Yh);
    out.add(kBandHaunchName, "      側壁法直", Bc, Ts, Hh, 2, 2, xBand, Yh);
    out.add(kBandHaunchName, "      隔壁法平", Tp, Lc, Hh, 2, 2 * (nA - 1), xPart, Yh);
    out.add(kBandHaunchName, "      隔壁法直", Bc, Tp, Hh, 2, 2 * (nL - 1), xBand, Yh);

    // Corner pieces of every room corner, merged by kind and size.
    const double root2 = std::sqrt(2.0);
    const double yCornerB = H - D - Hb - 3 * Hh / 8;
    CornerPieceList list;
    for (int i = 0; i < nA; ++i) {
        const double xLi = xL[static_cast<std::size_t>(i)];
        const double xRi = xLi + c.W[static_cast<std::size_t>(i)];
        for (int j = 0; j < nL; ++j) {
            for (int corner = 0; corner < 4; ++corner) {
                const double a = corner == 0 || corner == 3 ? aL(i) : aR(i);
                const double e = corner <= 1 ? aF(j) : aB(j);
                const double xc = corner == 0 || corner == 3 ? xLi : xRi;
                // Corners run round the room: 0 and 3 on its left face, 1 and 2 on its right. The
                // angle turns the offsets so that they always point into the room: C - S is +1 at
                // corners 0 and 3 and -1 at 1 and 2.
                const double theta = corner == 0 ? 0.0 : corner == 1 ? kPi / 2 : corner == 2 ? kPi : 3 * kPi / 2;
                const double C = std::cos(theta), S = std::sin(theta);
                auto piece = [&](int16_t kind, const char* name, const char* note, double w, double l, double ht,
                                 int16_t div, double cx, double cy) {
                    mergeCornerHaunchPiece(list, {name, note, w, l, ht, cx, cy, 1, div, kind});
                };
                // The strip along the 45-degree haunch face. The roots cancel in the volume,
                // leaving g x (a + e) x Hb.
                piece(7, kBandName, "       隅角部A", root2 * g, (a + e) / root2, Hb, 1, xc + (g / 2 + a / 2) * (C - S),
                      Yb);
                // Two triangles close the ends of the strip, one at 2a/3 + g from the wall face
                // and one at a/3. At corners 1 and 3 the two calls swap these offsets, so both are
                // needed at each corner.
                piece(8, kBandName, "       隅角部B", a, e, Hb, 2, xc + (2 * a / 3 + g) * C - (a / 3) * S, Yb);
                piece(8, kBandName, "       隅角部B", a, e, Hb, 2, xc + (a / 3) * C - (2 * a / 3 + g) * S, Yb);
                piece(11, kBandHaunchName, "       隅角部A", root2 * g, (a + e) / root2, Hh, 2,
                      xc + (g / 2 + a / 3) * (C - S), Yh);
                piece(12, kBandHaunchName, "       隅角部B", a, e, Hh, 3, xc + (5 * a / 8 + g) * C - (a / 4) * S,
                      yCornerB);
                piece(12, kBandHaunchName, "       隅角部B", a, e, Hh, 3, xc + (a / 4) * C - (5 * a / 8 + g) * S,
                      yCornerB);
            }
        }
    }
    // This must follow the last merge and precede the rows. Every gathered piece counts as one, so
    // the plain mean is the group's centre.
    for (CornerPieceEntry& e : list) e.piece.centreX = e.centreXSum / e.mergedCount;
    // Going through the kinds in ascending order groups the rows by kind, whatever order the rooms
    // produced them in; within a kind the order of first appearance is kept.
    for (int kind = 0; kind <= 12; ++kind) {
        for (const CornerPieceEntry& e : list) {
            const CornerPiece& q = e.piece;
            if (q.kind != kind) continue;
            const double volume = q.width * q.length * q.height / q.divisor * q.pieces;
            if (std::fabs(volume) > 0.0001)
                out.add(q.memberName, q.memberNote, q.width, q.length, q.height, q.divisor, q.pieces, q.centreX,
                        q.centreY);
        }
    }
}

}  // namespace

void caissonMemberVolumes(const CaissonDimensions& c, CaissonMemberTable& table, RoomCentres& rooms) {
    // Only the count is reset; the table's totals are left as they were.
    table.memberCount = 0;
    rooms = roomStatistics(c);

    const int nA = c.nA, nL = c.nL;
    const double B = c.B, L = c.L, s = c.s, h = c.h, g = c.g, x0 = c.x0();
    const bool lowered = c.hasTopBand == 1 && c.partitionsLowered == 1;
    const double Hw = c.H - s;
    // Lowered partitions end D below the caisson top, level with the top of the band, while the
    // outer walls keep the height Hw.
    const double Hp = lowered ? Hw - c.D : Hw;
    const double xMid = x0 + B / 2;

    RowWriter out(table, c.hasTopBand != 0);
    out.add(kSlab, B, L, s, 1, 1, xMid, s / 2);
    out.add(kSideWalls, c.t, L, Hw, 1, 2, xMid, s + Hw / 2);
    // The side walls take the full length, so the end walls fit between them and the corners are
    // not counted twice. The partitions across are likewise cut by those along.
    out.add(kEndWalls, B - 2 * c.t, c.tL, Hw, 1, 2, xMid, s + Hw / 2);
    out.add(kPartitionsAlong, c.p, L - 2 * c.tL, Hp, 1, nA - 1, rooms.partitionCentreMean, s + Hp / 2);
    out.add(kPartitionsAcross, B - 2 * c.t - (nA - 1) * c.p, c.pL, Hp, 1, nL - 1, rooms.roomCentreByWidth, s + Hp / 2);
    // With lowered partitions only the four outer corners of the caisson have haunches of full
    // wall height; the rest stop with the partitions. Four by five rooms give 4 and 76 instead of
    // 80.
    out.add(kVerticalHaunch, h, h, Hw, 2, lowered ? 4 : 4 * nA * nL, rooms.roomCentreMean, s + Hw / 2);
    if (lowered) out.add(kLoweredHaunch, h, h, Hp, 2, 4 * nA * nL - 4, rooms.roomCentreMean, s + Hp / 2);
    // One piece stands for a whole line of rooms, with the partitions and corner legs taken out. L
    // 20, tL 0.4, five rooms, pL 0.2 and g 0.2 leave 16.4; eight such pieces make 2.624 m3.
    out.add(kHaunchAlong, g, L - 2 * c.tL - (nL - 1) * c.pL - 2 * nL * g, g, 2, 2 * nA, rooms.roomCentreMean,
            s + g / 3);
    out.add(kHaunchAcross, B - 2 * c.t - (nA - 1) * c.p - 2 * nA * g, g, g, 2, 2 * nL, rooms.roomCentreByClearWidth,
            s + g / 3);
    out.add(kCornerHaunch, h, h, h, 3, 4 * nA * nL, rooms.roomCentreMean, s + 3 * g / 8);
    const FootingLayout foot = footingLayout(c);
    out.add(kFooting, c.b, L, c.f, 1, foot.pieces, foot.footingCentreX, c.f / 2);
    // The haunch stands on the footing's top face, with its centroid a third of its rise above it:
    // f 0.8 and k 0.3 give 0.9.
    out.add(kFootingHaunch, foot.haunchWidth, L, c.k, 2, foot.pieces, foot.haunchCentreX, c.f + c.k / 3);

    if (c.hasTopBand == 1) addTopBand(c, rooms, out);

    // RowWriter leaves the unit weight at 0, so this pass must come after the band rows to reach
    // them too.
    for (int i = 0; i < table.memberCount; ++i) table.rows[static_cast<std::size_t>(i)].memberUnitWeight = c.gamma;
}

}  // namespace design
