#include "design/checks/floating_members.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

#include "design/checks/floating_test_support.h"
#include "design/model/fixedtext.h"

using namespace design;
using design::testing::exampleCaisson;
using design::testing::setRooms;

namespace {

// Expected geometry of one row.
struct Row {
    const char* name;
    const char* note;
    double width, length, height;
    int divisor, pieces;
    double cx, cy;
};

void expectRows(const CaissonMemberTable& t, const Row* rows, std::size_t n, int first = 0) {
    for (std::size_t i = 0; i < n; ++i) {
        const MemberRow& r = t.rows[static_cast<std::size_t>(first) + i];
        const Row& e = rows[i];
        SCOPED_TRACE("row " + std::to_string(first + static_cast<int>(i)));
        EXPECT_EQ(r.memberName, e.name);
        EXPECT_EQ(r.memberNote, e.note);
        EXPECT_NEAR(r.memberWidth, e.width, 1e-9);
        EXPECT_NEAR(r.memberLength, e.length, 1e-9);
        EXPECT_NEAR(r.memberHeight, e.height, 1e-9);
        EXPECT_EQ(r.memberShapeDivisor, e.divisor);
        EXPECT_EQ(r.memberPieceCount, e.pieces);
        EXPECT_NEAR(r.memberCentreX, e.cx, 1e-9);
        EXPECT_NEAR(r.memberCentreY, e.cy, 1e-9);
    }
}

int bytes(std::string text) { return textByteLength(text); }

// Two rooms across of 3.0 m between walls of 0.4 and a partition of 0.2: B = 7.0.
CaissonBlockPart twoRoomCaisson(int16_t footingType) {
    CaissonBlockPart k = exampleCaisson();
    k.footingType = footingType;
    k.width = 7.0;
    k.footingLength = 1.0;
    k.sideWallThicknessTransverse = 0.4;
    k.partitionThicknessTransverse = 0.2;
    k.haunchWidth = k.haunchHeight = 0.3;
    setRooms(k, {3.0, 3.0}, {3.68, 3.68, 3.68, 3.68, 3.68});
    return k;
}

TEST(FloatingMembers, RoomCentresAndTheirMeans) {
    CaissonMemberTable t;
    RoomCentres rooms;
    // Footing type 1: toe x0 = b = 1.0; room 0 from 1.4 to 4.4, room 1 from 4.6 to 7.6.
    caissonMemberVolumes(caissonDimensions(twoRoomCaisson(1)), t, rooms);
    EXPECT_NEAR(rooms.roomCentres[0], 2.9, 1e-12);
    EXPECT_NEAR(rooms.roomCentres[1], 6.1, 1e-12);
    for (int i = 2; i < kRoomsMax; ++i) EXPECT_EQ(rooms.roomCentres[static_cast<std::size_t>(i)], 0.0);
    EXPECT_NEAR(rooms.roomCentreMean, 4.5, 1e-12);
    EXPECT_NEAR(rooms.roomCentreByWidth, 4.5, 1e-12);
    EXPECT_NEAR(rooms.roomCentreByClearWidth, 4.5, 1e-12);
    EXPECT_NEAR(rooms.partitionCentreMean, 4.5, 1e-12);  // 1.0 + 0.4 + 3.0 + 0.1
    EXPECT_NEAR(t.rows[0].memberCentreX, 4.5, 1e-12);    // the bottom slab: the middle of the body

    // Footing type 6 (land side): the body starts at x = 0; the footing lies beyond B.
    caissonMemberVolumes(caissonDimensions(twoRoomCaisson(6)), t, rooms);
    EXPECT_NEAR(rooms.roomCentres[0], 1.9, 1e-12);
    EXPECT_NEAR(rooms.roomCentres[1], 5.1, 1e-12);
    const FootingRows foot = findFootingRows(t);
    EXPECT_EQ(foot.footing, 9);
    EXPECT_NEAR(t.rows[9].memberCentreX, 7.5, 1e-12);  // B + b/2
    EXPECT_EQ(t.rows[9].memberPieceCount, 1);

    // Unequal rooms weight the centres: widths 2.0 and 4.0 (t 0.4, p 0.2, no footing):
    // centres 1.4 and 4.6; by width (2 x 1.4 + 4 x 4.6) / 6 = 3.5333; by clear width with
    // h 0.3: (1.4 x 1.4 + 3.4 x 4.6) / 4.8 = 3.6667.
    CaissonBlockPart k = twoRoomCaisson(5);
    setRooms(k, {2.0, 4.0}, {3.68});
    caissonMemberVolumes(caissonDimensions(k), t, rooms);
    EXPECT_NEAR(rooms.roomCentreMean, 3.0, 1e-12);
    EXPECT_NEAR(rooms.roomCentreByWidth, 21.2 / 6, 1e-12);
    EXPECT_NEAR(rooms.roomCentreByClearWidth, 17.6 / 4.8, 1e-12);
    EXPECT_NEAR(rooms.partitionCentreMean, 2.5, 1e-12);  // 0.4 + 2.0 + 0.1

    // Haunches that fill the rooms: the clear-width sum is 0 and that centre is 0.
    k.haunchWidth = 1.5;
    setRooms(k, {3.0, 3.0}, {3.68});
    caissonMemberVolumes(caissonDimensions(k), t, rooms);
    EXPECT_EQ(rooms.roomCentreByClearWidth, 0.0);
    EXPECT_FALSE(std::isnan(rooms.roomCentreByClearWidth));
}

TEST(FloatingMembers, ExampleCaissonWithoutTopBand) {
    CaissonMemberTable t;
    RoomCentres rooms;
    caissonMemberVolumes(caissonDimensions(exampleCaisson()), t, rooms);
    ASSERT_EQ(t.memberCount, 11);
    // B 16, L 20, H 18, s 0.8 (Hw 17.2), x0 = 1.0, middle 9.0; rooms across at 3.3, 7.1,
    // 10.9, 14.7 (mean 9.0), partitions at 5.2, 9.0, 12.8 (mean 9.0).
    const Row rows[] = {
        {"底  版      ", "            ", 16.0, 20.0, 0.8, 1, 1, 9.0, 0.4},
        {"側  壁      ", "     縦断側 ", 0.5, 20.0, 17.2, 1, 2, 9.0, 9.4},
        {"側  壁      ", "     横断側 ", 15.0, 0.4, 17.2, 1, 2, 9.0, 9.4},
        {"隔  壁      ", "     縦断側 ", 0.2, 19.2, 17.2, 1, 3, 9.0, 9.4},
        {"隔  壁      ", "     横断側 ", 14.4, 0.2, 17.2, 1, 4, 9.0, 9.4},
        {"垂直ハンチ  ", "            ", 0.2, 0.2, 17.2, 2, 80, 9.0, 9.4},
        // 20 - 0.8 - 4 x 0.2 - 2 x 5 x 0.2 = 16.4; 16 - 1.0 - 3 x 0.2 - 2 x 4 x 0.2 = 12.8
        {"水平ハンチ  ", "     縦断側 ", 0.2, 16.4, 0.2, 2, 8, 9.0, 0.8 + 0.2 / 3},
        {"水平ハンチ  ", "     横断側 ", 12.8, 0.2, 0.2, 2, 10, 9.0, 0.8 + 0.2 / 3},
        {"隅角部ハンチ", "            ", 0.2, 0.2, 0.2, 3, 80, 9.0, 0.8 + 0.075},
        {"フーチング  ", "            ", 1.0, 20.0, 0.8, 1, 2, 9.0, 0.4},
        {"フーチング  ", "     ハンチ ", 0.3, 20.0, 0.3, 2, 2, 9.0, 0.9},
    };
    expectRows(t, rows, std::size(rows));
    for (int i = 0; i < t.memberCount; ++i) {
        const MemberRow& r = t.rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(bytes(r.memberName), 12) << i;
        EXPECT_EQ(bytes(r.memberNote), 12) << i;
        EXPECT_EQ(r.memberUnitWeight, 24.0) << i;
        EXPECT_EQ(r.memberVolume, 0.0) << i;  // the sums are left to sumMemberTable
    }
    const FootingRows foot = findFootingRows(t);
    EXPECT_EQ(foot.footing, 9);
    EXPECT_EQ(foot.haunch, 10);
}

TEST(FloatingMembers, SingleRoomsAndNoFooting) {
    CaissonBlockPart k = exampleCaisson();
    k.footingType = 5;
    k.footingLength = k.footingHeight = k.footingHaunch = 0;
    k.width = 4.6;
    setRooms(k, {3.6}, {19.2});
    CaissonMemberTable t;
    RoomCentres rooms;
    caissonMemberVolumes(caissonDimensions(k), t, rooms);
    ASSERT_EQ(t.memberCount, 11);
    EXPECT_EQ(rooms.partitionCentreMean, 0.0);
    EXPECT_EQ(t.rows[3].memberPieceCount, 0);  // partitions along
    EXPECT_EQ(t.rows[3].memberCentreX, 0.0);
    EXPECT_EQ(t.rows[3].memberWidth, 0.2);     // as stored
    EXPECT_EQ(t.rows[4].memberPieceCount, 0);  // partitions across
    for (int i : {9, 10}) {
        EXPECT_EQ(t.rows[static_cast<std::size_t>(i)].memberPieceCount, 0) << i;
        EXPECT_EQ(t.rows[static_cast<std::size_t>(i)].memberCentreX, 0.0) << i;
    }
    EXPECT_EQ(t.rows[10].memberWidth, 0.0);
    EXPECT_NEAR(t.rows[0].memberCentreX, 2.3, 1e-12);  // no toe: B / 2
}

TEST(FloatingMembers, FootingRowsByType) {
    // b 1.0, k 0.3, B 16.
    struct Case {
        int16_t type;
        int pieces;
        double footX, haunchWidth, haunchX;
    };
    const Case cases[] = {
        {1, 2, 9.0, 0.3, 9.0},     {2, 2, 9.0, 1.0, 9.0},   {3, 1, 0.5, 0.3, 0.9},
        {4, 1, 0.5, 1.0, 2.0 / 3}, {6, 1, 16.5, 0.3, 16.1}, {7, 1, 16.5, 1.0, 16 + 1.0 / 3},
    };
    for (const Case& c : cases) {
        CaissonBlockPart k = exampleCaisson();
        k.footingType = c.type;
        CaissonMemberTable t;
        RoomCentres rooms;
        caissonMemberVolumes(caissonDimensions(k), t, rooms);
        SCOPED_TRACE(c.type);
        EXPECT_EQ(t.rows[9].memberPieceCount, c.pieces);
        EXPECT_NEAR(t.rows[9].memberCentreX, c.footX, 1e-12);
        EXPECT_EQ(t.rows[10].memberPieceCount, c.pieces);
        EXPECT_NEAR(t.rows[10].memberWidth, c.haunchWidth, 1e-12);
        EXPECT_NEAR(t.rows[10].memberCentreX, c.haunchX, 1e-12);
        EXPECT_NEAR(t.rows[0].memberCentreX, c.type <= 4 ? 9.0 : 8.0, 1e-12);
    }
}

// One room of 4.2 x 5.2 in a body of 5.0 x 6.0 x 10.0 (walls 0.4, slab 0.5, no footing,
// haunches 0.2), top band 0.5 high from 1.0 below the top, band haunch 0.3, Ts 0.3.
CaissonBlockPart oneRoomWithTopBand() {
    CaissonBlockPart k = exampleCaisson();
    k.footingType = 5;
    k.footingLength = k.footingHeight = k.footingHaunch = 0;
    k.width = 5.0;
    k.length = 6.0;
    k.height = 10.0;
    k.bottomSlabThickness = 0.5;
    k.sideWallThicknessTransverse = 0.4;
    k.sideWallThicknessLongitudinal = 0.4;
    setRooms(k, {4.2}, {5.2});
    k.topBandPresent = 1;
    k.topBandHeight = 0.5;
    k.topBandDepthFromTop = 1.0;
    k.topBandHaunchHeight = 0.3;
    k.topBandSideWallThickness = 0.3;
    k.topBandPartitionThickness = 0.25;
    return k;
}

TEST(FloatingMembers, OneRoomWithTopBand) {
    CaissonMemberTable t;
    RoomCentres rooms;
    caissonMemberVolumes(caissonDimensions(oneRoomWithTopBand()), t, rooms);
    ASSERT_EQ(t.memberCount, 11 + 8 + 4);
    for (int i = 0; i < t.memberCount; ++i) {
        EXPECT_EQ(bytes(t.rows[static_cast<std::size_t>(i)].memberName), 14) << i;
        EXPECT_EQ(bytes(t.rows[static_cast<std::size_t>(i)].memberNote), 14) << i;
    }
    EXPECT_EQ(t.rows[0].memberName, "底版          ");
    EXPECT_EQ(t.rows[3].memberHeight, 9.5);  // partitions keep the wall height
    EXPECT_EQ(t.rows[5].memberPieceCount, 4);
    // Band: Yb = 10 - 1 - 0.25 = 8.75, Yh = 10 - 1 - 0.5 - 0.1 = 8.4; Lc = 6 - 0.8 - 0.4 -
    // 0.6 = 4.2, Bc = 5 - 0.8 - 0.4 - 0.6 = 3.2; the clear span 4.2 - 0.4 - 0.6 = 3.2 is
    // centred at 0.4 + 0.2 + 0.3 + 1.6 = 2.5 (xBand); no partitions (xPart 0).
    const Row band[] = {
        {"鉢巻拡幅部    ", "      側壁法平", 0.3, 4.2, 0.5, 1, 2, 2.5, 8.75},
        {"鉢巻拡幅部    ", "      側壁法直", 3.2, 0.3, 0.5, 1, 2, 2.5, 8.75},
        {"鉢巻拡幅部    ", "      隔壁法平", 0.25, 4.2, 0.5, 1, 0, 0.0, 8.75},
        {"鉢巻拡幅部    ", "      隔壁法直", 3.2, 0.25, 0.5, 1, 0, 2.5, 8.75},
        {"鉢巻ハンチ    ", "      側壁法平", 0.3, 4.2, 0.3, 2, 2, 2.5, 8.4},
        {"鉢巻ハンチ    ", "      側壁法直", 3.2, 0.3, 0.3, 2, 2, 2.5, 8.4},
        {"鉢巻ハンチ    ", "      隔壁法平", 0.25, 4.2, 0.3, 2, 0, 0.0, 8.4},
        {"鉢巻ハンチ    ", "      隔壁法直", 3.2, 0.25, 0.3, 2, 0, 2.5, 8.4},
    };
    expectRows(t, band, std::size(band), 11);
    // Every corner has a = e = Ts = 0.3; the corner centres 0.65, 4.35, 4.35, 0.65 (band
    // corner A: xc +- (0.1 + 0.15)) average to the room's middle 2.5.
    const double r2 = std::sqrt(2.0);
    const Row corners[] = {
        {"鉢巻拡幅部    ", "       隅角部A", r2 * 0.2, 0.6 / r2, 0.5, 1, 4, 2.5, 8.75},
        {"鉢巻拡幅部    ", "       隅角部B", 0.3, 0.3, 0.5, 2, 8, 2.5, 8.75},
        {"鉢巻ハンチ    ", "       隅角部A", r2 * 0.2, 0.6 / r2, 0.3, 2, 4, 2.5, 8.4},
        {"鉢巻ハンチ    ", "       隅角部B", 0.3, 0.3, 0.3, 3, 8, 2.5, 10 - 1 - 0.5 - 0.1125},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const MemberRow& r = t.rows[19 + i];
        EXPECT_EQ(r.memberNote, corners[i].note) << i;
        EXPECT_EQ(r.memberPieceCount, corners[i].pieces) << i;
        EXPECT_NEAR(r.memberWidth, corners[i].width, 1e-12) << i;
        EXPECT_NEAR(r.memberLength, corners[i].length, 1e-12) << i;
        EXPECT_EQ(r.memberShapeDivisor, corners[i].divisor) << i;
        EXPECT_NEAR(r.memberCentreX, corners[i].cx, 1e-9) << i;  // cos and sin are 0 only nearly
        EXPECT_NEAR(r.memberCentreY, corners[i].cy, 1e-12) << i;
    }
}

TEST(FloatingMembers, TopBandWithoutHaunchOrThickness) {
    CaissonBlockPart k = oneRoomWithTopBand();
    k.topBandHaunchHeight = 0;  // band-haunch rows of height 0, band-haunch corners dropped
    CaissonMemberTable t;
    RoomCentres rooms;
    caissonMemberVolumes(caissonDimensions(k), t, rooms);
    ASSERT_EQ(t.memberCount, 11 + 8 + 2);
    EXPECT_EQ(t.rows[15].memberHeight, 0.0);
    EXPECT_EQ(t.rows[19].memberNote, "       隅角部A");
    EXPECT_EQ(t.rows[20].memberNote, "       隅角部B");
    EXPECT_EQ(t.rows[20].memberName, "鉢巻拡幅部    ");

    k = oneRoomWithTopBand();
    k.topBandSideWallThickness = k.topBandPartitionThickness = 0;  // corners of no volume
    caissonMemberVolumes(caissonDimensions(k), t, rooms);
    EXPECT_EQ(t.memberCount, 11 + 8);
}

TEST(FloatingMembers, LoweredPartitionsAndCornerEntriesByBandThickness) {
    // 2 x 2 rooms of 3.5 in 8.0 x 8.0 x 10.0 (walls 0.4, partitions 0.2, slab 0.5), footing
    // type 1 (1.0 x 0.5, haunch 0.2); band 0.5 high, 1.0 below the top, haunch 0.3,
    // Ts 0.3, Tp 0.25, partitions lowered to the band: Hw = 9.5, Hp = 8.5.
    CaissonBlockPart k = oneRoomWithTopBand();
    k.footingType = 1;
    k.footingLength = 1.0;
    k.footingHeight = 0.5;
    k.footingHaunch = 0.2;
    k.width = k.length = 8.0;
    k.partitionThicknessTransverse = k.partitionThicknessLongitudinal = 0.2;
    setRooms(k, {3.5, 3.5}, {3.5, 3.5});
    k.topBandLoweredPartitions = 1;
    CaissonMemberTable t;
    RoomCentres rooms;
    caissonMemberVolumes(caissonDimensions(k), t, rooms);
    ASSERT_EQ(t.memberCount, 34);  // 12 caisson rows, 8 band rows, 14 corner entries
    EXPECT_EQ(t.rows[1].memberHeight, 9.5);
    EXPECT_EQ(t.rows[3].memberHeight, 8.5);
    EXPECT_EQ(t.rows[4].memberHeight, 8.5);
    EXPECT_NEAR(t.rows[3].memberCentreY, 0.5 + 4.25, 1e-12);
    EXPECT_EQ(t.rows[5].memberPieceCount, 4);
    EXPECT_EQ(t.rows[5].memberHeight, 9.5);
    EXPECT_EQ(t.rows[6].memberName, "垂直ハンチ    ");
    EXPECT_EQ(t.rows[6].memberNote, "      (隔壁部)");
    EXPECT_EQ(t.rows[6].memberPieceCount, 12);
    EXPECT_EQ(t.rows[6].memberHeight, 8.5);
    const FootingRows foot = findFootingRows(t);
    EXPECT_EQ(foot.footing, 10);
    EXPECT_EQ(foot.haunch, 11);
    EXPECT_EQ(t.rows[11].memberNote, "       ハンチ ");

    // Corner entries from row 20: band corner A by a + e (0.6, 0.55, 0.5), band corner B by
    // (a, e) in the order first met in room (0, 0): (Ts, Ts), (Tp, Ts), (Tp, Tp), (Ts, Tp);
    // then the band-haunch corners the same way.
    const double r2 = std::sqrt(2.0);
    struct Entry {
        const char* name;
        const char* note;
        double width, length;
        int pieces;
    };
    const Entry entries[] = {
        {"鉢巻拡幅部    ", "       隅角部A", 0.2 * r2, 0.6 / r2, 4},
        {"鉢巻拡幅部    ", "       隅角部A", 0.2 * r2, 0.55 / r2, 8},
        {"鉢巻拡幅部    ", "       隅角部A", 0.2 * r2, 0.5 / r2, 4},
        {"鉢巻拡幅部    ", "       隅角部B", 0.3, 0.3, 8},
        {"鉢巻拡幅部    ", "       隅角部B", 0.25, 0.3, 8},
        {"鉢巻拡幅部    ", "       隅角部B", 0.25, 0.25, 8},
        {"鉢巻拡幅部    ", "       隅角部B", 0.3, 0.25, 8},
        {"鉢巻ハンチ    ", "       隅角部A", 0.2 * r2, 0.6 / r2, 4},
        {"鉢巻ハンチ    ", "       隅角部A", 0.2 * r2, 0.55 / r2, 8},
        {"鉢巻ハンチ    ", "       隅角部A", 0.2 * r2, 0.5 / r2, 4},
        {"鉢巻ハンチ    ", "       隅角部B", 0.3, 0.3, 8},
        {"鉢巻ハンチ    ", "       隅角部B", 0.25, 0.3, 8},
        {"鉢巻ハンチ    ", "       隅角部B", 0.25, 0.25, 8},
        {"鉢巻ハンチ    ", "       隅角部B", 0.3, 0.25, 8},
    };
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        const MemberRow& r = t.rows[20 + i];
        SCOPED_TRACE(i);
        EXPECT_EQ(r.memberName, entries[i].name);
        EXPECT_EQ(r.memberNote, entries[i].note);
        EXPECT_NEAR(r.memberWidth, entries[i].width, 1e-12);
        EXPECT_NEAR(r.memberLength, entries[i].length, 1e-12);
        EXPECT_EQ(r.memberPieceCount, entries[i].pieces);
    }
}

TEST(FloatingMembers, CornerPiecesMergeByKindAndSize) {
    CornerPieceList list;
    CornerPiece p{"n", "m", 0.3, 0.3, 0.5, 1.0, 8.75, 1, 2, 8};
    mergeCornerHaunchPiece(list, p);
    CornerPiece q = p;
    q.centreX = 3.0;
    q.width = 0.30009;  // within 0.0001: merged, the first piece's sizes stay
    mergeCornerHaunchPiece(list, q);
    q.kind = 12;  // another kind: a new entry
    mergeCornerHaunchPiece(list, q);
    q.kind = 8;
    q.centreY = 8.7502;  // centre y 0.0002 away: a new entry
    mergeCornerHaunchPiece(list, q);
    q.height = 0.00009;  // too low: dropped
    mergeCornerHaunchPiece(list, q);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].piece.pieces, 2);
    EXPECT_EQ(list[0].mergedCount, 2);
    EXPECT_EQ(list[0].centreXSum, 4.0);
    EXPECT_EQ(list[0].piece.width, 0.3);
    EXPECT_EQ(list[1].piece.kind, 12);
}

TEST(FloatingMembers, RoomCountsBeyondTheTablesAreCut) {
    CaissonBlockPart k = exampleCaisson();
    k.roomCountTransverse = 40;
    k.roomCountLongitudinal = -3;
    const CaissonDimensions d = caissonDimensions(k);
    EXPECT_EQ(d.nA, kRoomsMax);
    EXPECT_EQ(d.nL, 0);
}

}  // namespace
