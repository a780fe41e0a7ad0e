// Caisson member table, merged pieces, filling pieces and the caisson's elements.
// Expected values are worked out by hand in the comments beside them.
#include "engine/body/caisson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/body/body_test_fixture.h"
#include "engine/body/elements.h"
#include "engine/core/engine_data.h"
#include "engine/core/run_values.h"
#include "platform/cp932.h"

namespace engine {
namespace {

constexpr double kEps = 1e-9;

// Keeps the switches that the rounding and the corner haunches read, and restores them.
class CaissonTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRule = condition.RoundingRuleSwitch;
        savedWiden = RoundingWideningSwitch;
        savedKeson = cornerHaunchSwitch;
        condition.RoundingRuleSwitch = 1;   // half up
        RoundingWideningSwitch = 0;
        cornerHaunchSwitch = 1;             // 3/8 rule, the default without KESON
    }
    void TearDown() override {
        condition.RoundingRuleSwitch = savedRule;
        RoundingWideningSwitch = savedWiden;
        cornerHaunchSwitch = savedKeson;
    }
    int savedRule = 0, savedWiden = 0, savedKeson = 1;
};

// A one-room box 10 x 10 x 10 with a 1 m slab and 0.5 m walls: rooms 9 x 9.
BlockRecord plainBox(double haunch) {
    BlockRecord b;
    b.kind = kBlockCaisson;
    b.name = "ケーソン";
    b.footingType = 5;
    b.roomsAcross = 1;
    b.roomsAlong = 1;
    b.caissonHeight = 10;
    b.bottomSlabThickness = 1;
    b.caissonWidth = 10;
    b.sideWallThicknessAcross = 0.5;
    b.caissonLength = 10;
    b.sideWallThicknessAlong = 0.5;
    b.verticalHaunch = haunch;
    b.horizontalHaunch = haunch;
    b.roomWidths[0] = 9;
    b.roomLengths[0] = 9;
    b.aboveWaterUnitWeight = 24.0;
    b.caissonSubmergedUnitWeight = 13.9;
    return b;
}

FillLayer sandLayer(const std::string& name, std::vector<double> thickness) {
    FillLayer f;
    f.layerName = name;
    for (std::size_t i = 0; i < thickness.size(); ++i) f.layerThickness[i] = thickness[i];
    f.saturatedUnitWeight = 20.0;
    f.wetUnitWeight = 18.0;
    f.submergedUnitWeight = 10.0;
    f.partialFactorClass = 2;
    return f;
}

double memberVolume(const CaissonMember& m) { return m.B * m.L * m.H * m.count / m.divisor; }

const CaissonMember* findMember(const CaissonMemberTable& t, const std::string& name,
                                const std::string& sub = "") {
    for (int i = 0; i < t.count; ++i)
        if (t.rows[i].name == name && t.rows[i].subName == sub) return &t.rows[i];
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// addMergedPiece

MergedPiece piece(int code, double B, double L, double H, double cy, double cx, double cz,
                  int count = 1) {
    MergedPiece p;
    p.name = "p";
    p.divisor = 1;
    p.count = count;
    p.B = B;
    p.L = L;
    p.H = H;
    p.centroidY = cy;
    p.centroidX = cx;
    p.centroidZ = cz;
    p.pieceCode = code;
    return p;
}

TEST_F(CaissonTest, MergedPiecesJoinEqualPiecesAndKeepOthersApart) {
    MergedPieceTable t;
    // Low or negative pieces are refused and leave the table alone.
    EXPECT_EQ(addMergedPiece(t, piece(0, 1, 1, 0.00009, 0, 0, 0)), 1);
    EXPECT_EQ(addMergedPiece(t, piece(0, 1, 1, -2.0, 0, 0, 0)), 1);
    EXPECT_EQ(t.count, 0);
    // Two equal pieces at x 2 and 6 (counts 1 and 3) become one row of count 4 whose
    // centre is (1*2 + 3*6) / 4 = 5 across and (1*1 + 3*3) / 4 = 2.5 along.
    EXPECT_EQ(addMergedPiece(t, piece(0, 2, 3, 4, 1, 2, 1)), 0);
    EXPECT_EQ(addMergedPiece(t, piece(0, 2.00005, 3, 4, 1, 6, 3, 3)), 0);
    // Height differing by more than 0.0001, or another piece code: new rows.
    EXPECT_EQ(addMergedPiece(t, piece(0, 2, 3, 4.00011, 1, 2, 1)), 0);
    EXPECT_EQ(addMergedPiece(t, piece(1, 2, 3, 4, 1, 2, 1)), 0);
    ASSERT_EQ(t.count, 3);
    EXPECT_EQ(t.rows[0].count, 4);
    EXPECT_DOUBLE_EQ(t.rows[0].B, 2.0);   // the first piece's values stay
    averageMergedPieceCentroids(t);
    EXPECT_NEAR(t.rows[0].centroidX, 5.0, kEps);
    EXPECT_NEAR(t.rows[0].centroidZ, 2.5, kEps);
    EXPECT_EQ(t.rows[1].count, 1);
    EXPECT_EQ(t.rows[2].pieceCode, 1);
}

// ---------------------------------------------------------------------------------------
// Member table

TEST_F(CaissonTest, PlainBoxGivesSlabWallsAndZeroRows) {
    const BlockRecord b = plainBox(0.0);
    CaissonMemberTable t;
    CaissonRoomPositions pos;
    buildCaissonMemberTable(b, 1, t, 10, 0, pos);
    // Slab, side walls, end walls, both partition rows, vertical, both horizontal and
    // the corner haunches: nine rows, no footing (type 5), no band.
    ASSERT_EQ(t.count, 9);
    const CaissonMember& slab = t.rows[0];
    EXPECT_EQ(slab.name, "底  版          ");
    EXPECT_EQ(slab.subName, "");
    EXPECT_DOUBLE_EQ(slab.B, 10);
    EXPECT_DOUBLE_EQ(slab.L, 10);
    EXPECT_DOUBLE_EQ(slab.H, 1);
    EXPECT_DOUBLE_EQ(slab.centroidX, 5);
    EXPECT_DOUBLE_EQ(slab.centroidY, 0.5);
    EXPECT_DOUBLE_EQ(slab.centroidZ, 5);
    const CaissonMember& side = t.rows[1];
    EXPECT_EQ(side.name, "側  壁    縦断側");
    EXPECT_EQ(side.count, 2);
    EXPECT_DOUBLE_EQ(side.B, 0.5);
    EXPECT_DOUBLE_EQ(side.L, 10);
    EXPECT_DOUBLE_EQ(side.H, 9);
    EXPECT_DOUBLE_EQ(side.centroidY, 5.5);
    const CaissonMember& end = t.rows[2];
    EXPECT_EQ(end.name, "側  壁    横断側");
    EXPECT_DOUBLE_EQ(end.B, 9);
    EXPECT_DOUBLE_EQ(end.L, 0.5);
    EXPECT_DOUBLE_EQ(end.H, 9);
    EXPECT_EQ(t.rows[3].count, 0);   // partitions of a one-room caisson
    EXPECT_EQ(t.rows[4].count, 0);
    EXPECT_DOUBLE_EQ(pos.meanPartitionCentre, 0);
    // 100 + 90 + 81 = 271 = 10^3 - 9^3; the haunch rows have no size.
    double v = 0;
    for (int i = 0; i < t.count; ++i) v += memberVolume(t.rows[i]);
    EXPECT_NEAR(v, 271.0, 1e-9);
}

TEST_F(CaissonTest, RoomPositionsAcross) {
    // Footing type 4 puts the body's face at xo = lf = 1.5. Rooms 3.6 and 3.4, walls 0.4,
    // partition 0.2, haunch 0.3:
    //   c0 = 1.5 + 0.4 + 1.8 = 3.7;  c1 = 1.5 + 0.4 + 3.6 + 0.2 + 1.7 = 7.4
    //   mean 5.55; width-weighted (3.6*3.7 + 3.4*7.4) / 7 = (13.32 + 25.16) / 7 = 5.497142857
    //   haunched (3.0*3.7 + 2.8*7.4) / 5.8 = (11.1 + 20.72) / 5.8 = 5.486206897
    //   partition centre 1.5 + 0.4 + 3.6 + 0.1 = 5.6
    BlockRecord b = plainBox(0.3);
    b.footingType = 4;
    b.footingLength = 1.5;
    b.roomsAcross = 2;
    b.caissonWidth = 8;
    b.sideWallThicknessAcross = 0.4;
    b.partitionThicknessAcross = 0.2;
    b.roomWidths[0] = 3.6;
    b.roomWidths[1] = 3.4;
    CaissonMemberTable t;
    CaissonRoomPositions pos;
    buildCaissonMemberTable(b, 1, t, 10, 0, pos);
    EXPECT_NEAR(pos.roomCentres[0], 3.7, kEps);
    EXPECT_NEAR(pos.roomCentres[1], 7.4, kEps);
    EXPECT_EQ(pos.roomCentres[2], 0.0);
    EXPECT_NEAR(pos.meanRoomCentre, 5.55, kEps);
    EXPECT_NEAR(pos.widthWeightedRoomCentre, 38.48 / 7, kEps);
    EXPECT_NEAR(pos.haunchedRoomCentre, 31.82 / 5.8, kEps);
    EXPECT_NEAR(pos.meanPartitionCentre, 5.6, kEps);
}

struct SliceCase {
    const char* what;
    std::function<void(BlockRecord&)> shape;
    int keson;
    double zTop, zBottom;
    std::function<void(const CaissonMemberTable&)> check;
};

TEST_F(CaissonTest, MemberTableSlices) {
    const std::vector<SliceCase> cases = {
        {"corner haunch at 3/8 of its leg", [](BlockRecord&) {}, 1, 10, 0,
         [](const CaissonMemberTable& t) {
             const CaissonMember* m = findMember(t, "隅角部ハンチ    ");
             ASSERT_TRUE(m);
             EXPECT_NEAR(m->centroidY, 1 + 3 * 0.5 / 8, kEps);   // 1.1875
             EXPECT_EQ(m->divisor, 3);
             EXPECT_EQ(m->count, 4);
         }},
        {"corner haunch at 1/3 with KESON 0", [](BlockRecord&) {}, 0, 10, 0,
         [](const CaissonMemberTable& t) {
             const CaissonMember* m = findMember(t, "隅角部ハンチ    ");
             ASSERT_TRUE(m);
             EXPECT_NEAR(m->centroidY, 1 + 0.5 / 3, kEps);
             // nothing else moves: the horizontal haunches stay at ts + hh/3
             EXPECT_NEAR(findMember(t, "水平ハンチ縦断側")->centroidY, 1 + 0.5 / 3, kEps);
         }},
        {"slice above the slab: no slab, walls the full slice", [](BlockRecord&) {}, 1, 8, 2,
         [](const CaissonMemberTable& t) {
             EXPECT_FALSE(findMember(t, "底  版          "));
             EXPECT_FALSE(findMember(t, "水平ハンチ縦断側"));
             EXPECT_FALSE(findMember(t, "隅角部ハンチ    "));
             const CaissonMember* w = findMember(t, "側  壁    縦断側");
             ASSERT_TRUE(w);
             EXPECT_DOUBLE_EQ(w->H, 6);
             EXPECT_DOUBLE_EQ(w->centroidY, 5);
         }},
        {"footing type 5 ignores footing dimensions",
         [](BlockRecord& b) {
             b.footingLength = 1;
             b.footingHeight = 0.5;
             b.footingHaunch = 0.3;
         },
         1, 10, 0,
         [](const CaissonMemberTable& t) {
             EXPECT_FALSE(findMember(t, "フーチング      "));
             EXPECT_FALSE(findMember(t, "フーチングハンチ"));
         }},
        {"footing type 1: two footings on the centre line",
         [](BlockRecord& b) {
             b.footingType = 1;
             b.footingLength = 1;
             b.footingHeight = 0.5;
             b.footingHaunch = 0.3;
         },
         1, 10, 0,
         [](const CaissonMemberTable& t) {
             const CaissonMember* f = findMember(t, "フーチング      ");
             const CaissonMember* h = findMember(t, "フーチングハンチ");
             ASSERT_TRUE(f && h);
             EXPECT_EQ(f->count, 2);
             EXPECT_DOUBLE_EQ(f->centroidX, 6);   // xo + B/2 = 1 + 5
             EXPECT_DOUBLE_EQ(f->centroidY, 0.25);
             EXPECT_EQ(h->divisor, 2);
             EXPECT_DOUBLE_EQ(h->B, 0.3);         // horizontal: the haunch leg
             EXPECT_NEAR(h->centroidY, 0.6, kEps);
             // the slab is under the body only: slab centre 1 + 5
             EXPECT_DOUBLE_EQ(findMember(t, "底  版          ")->centroidX, 6);
         }},
        {"footing type 7: land side, trapezoid",
         [](BlockRecord& b) {
             b.footingType = 7;
             b.footingLength = 1.2;
             b.footingHeight = 0.5;
             b.footingHaunch = 0.3;
         },
         1, 10, 0,
         [](const CaissonMemberTable& t) {
             const CaissonMember* f = findMember(t, "フーチング      ");
             const CaissonMember* h = findMember(t, "フーチングハンチ");
             ASSERT_TRUE(f && h);
             EXPECT_EQ(f->count, 1);
             EXPECT_NEAR(f->centroidX, 10.6, kEps);   // B + lf/2
             EXPECT_DOUBLE_EQ(h->B, 1.2);
             EXPECT_NEAR(h->centroidX, 10.4, kEps);   // B + lf/3
         }},
        {"footing above the lift: no footing rows",
         [](BlockRecord& b) {
             b.footingType = 3;
             b.footingLength = 1;
             b.footingHeight = 0.5;
             b.footingHaunch = 0.3;
         },
         1, 10, 2,
         [](const CaissonMemberTable& t) { EXPECT_FALSE(findMember(t, "フーチング      ")); }},
    };
    for (const SliceCase& c : cases) {
        SCOPED_TRACE(c.what);
        BlockRecord b = plainBox(0.5);
        c.shape(b);
        CaissonMemberTable t;
        CaissonRoomPositions pos;
        buildCaissonMemberTable(b, c.keson, t, c.zTop, c.zBottom, pos);
        c.check(t);
    }
}

// A banded caisson of 2 x 2 rooms 3.0 x 3.5: B 7, L 8, H 12, walls 0.4, partitions 0.2,
// haunches 0.3; band 1.0 high, 0.5 below the crown, haunch 0.6, widenings 0.3 and 0.2.
// Band underside zu = 12 - 0.5 - 1.0 = 10.5; haunch bottom 9.9; band top 11.5.
BlockRecord bandedCaisson(int lowered) {
    BlockRecord b;
    b.kind = kBlockCaisson;
    b.name = "鉢巻ケーソン";
    b.footingType = 5;
    b.roomsAcross = 2;
    b.roomsAlong = 2;
    b.caissonHeight = 12;
    b.bottomSlabThickness = 0.6;
    b.caissonWidth = 7;
    b.sideWallThicknessAcross = 0.4;
    b.partitionThicknessAcross = 0.2;
    b.caissonLength = 8;
    b.sideWallThicknessAlong = 0.4;
    b.partitionThicknessAlong = 0.2;
    b.verticalHaunch = 0.3;
    b.horizontalHaunch = 0.3;
    b.roomWidths[0] = b.roomWidths[1] = 3.0;
    b.roomLengths[0] = b.roomLengths[1] = 3.5;
    b.topBandOn = 1;
    b.partitionsLowered = lowered;
    b.bandHeight = 1.0;
    b.bandDepthFromCrown = 0.5;
    b.bandHaunchHeight = 0.6;
    b.bandSideWallWidening = 0.3;
    b.bandPartitionWidening = 0.2;
    b.aboveWaterUnitWeight = 24.0;
    b.caissonSubmergedUnitWeight = 13.9;
    return b;
}

TEST_F(CaissonTest, TopBandRowsAndCorners) {
    const BlockRecord b = bandedCaisson(0);
    CaissonMemberTable t;
    CaissonRoomPositions pos;
    buildCaissonMemberTable(b, 1, t, 12, 0, pos);
    // Band widening along the side walls: ws x Lb x hb with
    // Lb = 8 - 0.8 - 0.2 - 2*2*0.3 - 0.6 - 2*1*0.2 = 4.8.
    const CaissonMember* w = findMember(t, "鉢巻拡幅部    ", "      側壁法平");
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->L, 4.8, kEps);
    EXPECT_NEAR(w->H, 1.0, kEps);
    EXPECT_NEAR(w->centroidY, 11.0, kEps);
    EXPECT_EQ(findMember(t, "鉢巻拡幅部    ", "      隔壁法平")->count, 2);   // 2*NA - 2
    const CaissonMember* h = findMember(t, "鉢巻ハンチ    ", "      側壁法平");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->divisor, 2);
    EXPECT_NEAR(h->centroidY, 10.5 - 0.2, kEps);
    // Corner pieces: with widenings 0.3 (walls) and 0.2 (partitions) the corners meet
    // (0.3, 0.3), (0.3, 0.2), (0.2, 0.3) and (0.2, 0.2): four rooms x four corners.
    // Code 7 by ta + tb (0.6: 4 corners, 0.5: 8, 0.4: 4) -> three rows.
    int code7 = 0, count7 = 0, code8 = 0, count8 = 0;
    for (int i = 0; i < t.count; ++i) {
        if (t.rows[i].name == "鉢巻拡幅部    " && t.rows[i].subName == "       隅角部A") {
            ++code7;
            count7 += t.rows[i].count;
        }
        if (t.rows[i].name == "鉢巻拡幅部    " && t.rows[i].subName == "       隅角部B") {
            ++code8;
            count8 += t.rows[i].count;
        }
    }
    EXPECT_EQ(code7, 3);
    EXPECT_EQ(count7, 16);
    // Code 8 by (ta, tb): (0.3,0.3), (0.3,0.2), (0.2,0.3), (0.2,0.2): four rows, two
    // pieces per corner.
    EXPECT_EQ(code8, 4);
    EXPECT_EQ(count8, 32);
    EXPECT_LE(t.count, 34);
}

TEST_F(CaissonTest, TopBandSliceAboveTheUnderside) {
    const BlockRecord b = bandedCaisson(0);
    CaissonMemberTable t;
    CaissonRoomPositions pos;
    // zBottom 10.8 lies above the band's underside (10.5): status 2, widening height
    // (12 - 0.5) - 10.8 = 0.7, centred at 10.8 + 0.35; no band haunch, no corners.
    buildCaissonMemberTable(b, 1, t, 12, 10.8, pos);
    int widening = 0;
    for (int i = 0; i < t.count; ++i) {
        EXPECT_NE(t.rows[i].name, "鉢巻ハンチ    ");
        EXPECT_NE(t.rows[i].subName, "       隅角部A");
        if (t.rows[i].name == "鉢巻拡幅部    ") {
            ++widening;
            EXPECT_NEAR(t.rows[i].H, 0.7, kEps);
            EXPECT_NEAR(t.rows[i].centroidY, 11.15, kEps);
        }
    }
    EXPECT_EQ(widening, 4);
}

TEST_F(CaissonTest, LoweredPartitionsStopAtTheBand) {
    const BlockRecord b = bandedCaisson(1);
    CaissonMemberTable t;
    CaissonRoomPositions pos;
    buildCaissonMemberTable(b, 1, t, 12, 0, pos);
    // Walls stand on the slab: hw = 12 - 0.6 = 11.4; partitions 11.4 - 0.5 = 10.9 high,
    // centred at 0.6 + 5.45.
    const CaissonMember* p = findMember(t, "隔壁  法平    ", "              ");
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->H, 10.9, kEps);
    EXPECT_NEAR(p->centroidY, 6.05, kEps);
    const CaissonMember* outer = findMember(t, "垂直ハンチ    ", "              ");
    const CaissonMember* inner = findMember(t, "垂直ハンチ    ", "      (隔壁部)");
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(outer->count, 4);
    EXPECT_NEAR(outer->H, 11.4, kEps);
    EXPECT_EQ(inner->count, 12);   // 4 * 2 * 2 - 4
    EXPECT_NEAR(inner->H, 10.9, kEps);
}

// ---------------------------------------------------------------------------------------
// Filling pieces

TEST_F(CaissonTest, OneLayerFromCrownToSlab) {
    // One room 9 x 9, H 10, slab 1, haunches 0.5; one layer 9 thick: case 4.
    //   B1 9 x 9 x 9 = 729 at 5.5; B2 4 x 0.5*0.5*9/2 = 4.5 at 5.5;
    //   F 2 x 8*0.5*0.5/2 = 2 and G likewise at 1 + 0.5/3;
    //   H3 4 x 0.5^3/3 = 1/6 at 1 + 3*0.5/8 = 1.1875 (or 1 + 0.5/3 with KESON 0).
    //   729 - 4.5 - 2 - 2 - 1/6 = 720.3333...
    for (int keson : {1, 0}) {
        SCOPED_TRACE(keson);
        BlockRecord b = plainBox(0.5);
        b.fillLayerCount = 1;
        b.fillLayers[0] = sandLayer("中詰砂", {9});
        CaissonMemberTable mt;
        CaissonRoomPositions pos;
        buildCaissonMemberTable(b, keson, mt, 10, 0, pos);
        double top[kMaxRooms] = {}, bottom[kMaxRooms] = {};
        for (double& v : bottom) v = 10;
        MergedPieceTable t;
        buildCaissonFillPieces(b, 0, 0, pos, keson, top, bottom, t);
        ASSERT_EQ(t.count, 5);
        struct Want { int code; int d; int n; double B, L, H, cy, volume; };
        const Want want[] = {
            {0, 1, 1, 9, 9, 9, 5.5, 729},
            {1, -2, 4, 0.5, 0.5, 9, 5.5, -4.5},
            {2, -2, 2, 8, 0.5, 0.5, 1 + 0.5 / 3, -2},
            {3, -2, 2, 0.5, 8, 0.5, 1 + 0.5 / 3, -2},
            {4, -3, 4, 0.5, 0.5, 0.5, keson == 0 ? 1 + 0.5 / 3 : 1.1875, -1.0 / 6},
        };
        double total = 0;
        for (int i = 0; i < 5; ++i) {
            const MergedPiece& p = t.rows[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(p.pieceCode, want[i].code);
            EXPECT_EQ(p.divisor, want[i].d);
            EXPECT_EQ(p.count, want[i].n);
            EXPECT_NEAR(p.B, want[i].B, kEps);
            EXPECT_NEAR(p.L, want[i].L, kEps);
            EXPECT_NEAR(p.H, want[i].H, kEps);
            EXPECT_NEAR(p.centroidY, want[i].cy, kEps);
            EXPECT_NEAR(p.B * p.L * p.H * p.count / p.divisor, want[i].volume, kEps);
            EXPECT_NEAR(p.centroidX, 5, kEps);
            EXPECT_NEAR(p.centroidZ, 5, kEps);
            EXPECT_DOUBLE_EQ(p.unitWeight, 20.0);
            EXPECT_EQ(p.materialClass, 2);
            total += p.B * p.L * p.H * p.count / p.divisor;
        }
        EXPECT_NEAR(total, 720 + 1.0 / 3, 1e-9);
        EXPECT_EQ(t.rows[0].name, "中詰砂");
        EXPECT_EQ(t.rows[1].name, "      垂直ハンチ");
        EXPECT_EQ(t.rows[2].name, "    水平横ハンチ");
        EXPECT_EQ(t.rows[3].name, "    水平縦ハンチ");
        EXPECT_EQ(t.rows[4].name, "   隅角部ハンチ");
    }
}

TEST_F(CaissonTest, LayerBoundariesAtTheHaunchZone) {
    // Slab top 1, haunch zone up to 1.5.
    struct Case {
        const char* what;
        std::vector<double> layers;   // thicknesses from the crown
        int layer;                    // the layer looked at
        std::vector<int> codes;       // piece codes expected, in table order
    };
    const std::vector<Case> cases = {
        // bottom exactly on the haunch top: case 1, no slab haunches
        {"bottom at ts + hv", {8.5}, 0, {0, 1}},
        // bottom inside the haunch zone: case 2, H1 and H2 instead of H3
        {"bottom inside the zone", {8.8}, 0, {0, 1, 2, 3, 5, 6}},
        // below it, from 1.2 to the slab: case 3
        {"top inside the zone", {8.8, 0.2}, 1, {0, 1, 2, 3, 4}},
        // bottom 0.0001 or more below the slab top: no pieces in that room
        {"bottom below the slab", {9.001}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BlockRecord b = plainBox(0.5);
        b.fillLayerCount = static_cast<int>(c.layers.size());
        for (std::size_t k = 0; k < c.layers.size(); ++k)
            b.fillLayers[k] = sandLayer("L", {c.layers[k]});
        CaissonMemberTable mt;
        CaissonRoomPositions pos;
        buildCaissonMemberTable(b, 1, mt, 10, 0, pos);
        double top[kMaxRooms] = {}, bottom[kMaxRooms] = {};
        for (double& v : bottom) v = 10;
        MergedPieceTable t;
        for (int k = 0; k <= c.layer; ++k) buildCaissonFillPieces(b, k, 0, pos, 1, top, bottom, t);
        std::vector<int> codes;
        for (int i = 0; i < t.count; ++i) codes.push_back(t.rows[i].pieceCode);
        EXPECT_EQ(codes, c.codes);
    }
}

TEST_F(CaissonTest, EqualRoomsMergeUnequalRoomsStayApart) {
    // Two rooms across, band off. Equal widths (4.0): one filling row of count 2 at the
    // mean of the room centres 0.5 + 2 = 2.5 and 0.5 + 4 + 0.2 + 2 = 6.7, i.e. 4.6;
    // different widths (3.5 and 4.5): two filling rows.
    for (bool equal : {true, false}) {
        SCOPED_TRACE(equal);
        BlockRecord b = plainBox(0.0);
        b.roomsAcross = 2;
        b.caissonWidth = 9.2;
        b.partitionThicknessAcross = 0.2;
        b.roomWidths[0] = equal ? 4.0 : 3.5;
        b.roomWidths[1] = equal ? 4.0 : 4.5;
        b.fillLayerCount = 1;
        b.fillLayers[0] = sandLayer("L", {9, 9});
        CaissonMemberTable mt;
        CaissonRoomPositions pos;
        buildCaissonMemberTable(b, 1, mt, 10, 0, pos);
        double top[kMaxRooms] = {}, bottom[kMaxRooms] = {};
        for (double& v : bottom) v = 10;
        MergedPieceTable t;
        buildCaissonFillPieces(b, 0, 0, pos, 1, top, bottom, t);
        averageMergedPieceCentroids(t);
        std::vector<const MergedPiece*> fills;
        for (int i = 0; i < t.count; ++i)
            if (t.rows[i].pieceCode == 0) fills.push_back(&t.rows[i]);
        if (equal) {
            ASSERT_EQ(fills.size(), 1u);
            EXPECT_EQ(fills[0]->count, 2);
            EXPECT_NEAR(fills[0]->centroidX, 4.6, kEps);
        } else {
            EXPECT_EQ(fills.size(), 2u);
        }
    }
}

// ---------------------------------------------------------------------------------------
// The caisson's elements

// Volume of a row as the member table rounds it: B*H*L*n/d to 0.001.
double roundedRowVolume(const ElementRow& r) {
    const double v = r.base * r.height * r.length * r.pieces / r.divisor;
    return std::floor(std::fabs(v) * 1000 + 0.5 + 1e-9) / 1000 * (v < 0 ? -1 : 1);
}

struct ClosureCase {
    const char* what;
    std::function<BlockRecord()> make;
    double outlineVolume;   // worked out by hand
};

// The concrete of the member rows plus the filling of layers that fill the rooms from the
// crown to the slab is the volume of the caisson's outline.
TEST_F(CaissonTest, MembersAndFillingMakeUpTheOutline) {
    const std::vector<ClosureCase> cases = {
        {"one room, footings both sides",
         [] {
             BlockRecord b = plainBox(0.5);
             b.footingType = 1;
             b.footingLength = 1.0;
             b.footingHeight = 0.5;
             b.footingHaunch = 0.3;
             b.fillLayerCount = 2;
             b.fillLayers[0] = sandLayer("上", {3});
             b.fillLayers[1] = sandLayer("下", {6});
             return b;
         },
         // body 10*10*10 + footings 2*1*0.5*10 + haunches 2*0.3*0.3/2*10
         1000 + 10 + 0.9},
        {"2 x 3 rooms of several sizes, sea-side trapezoid footing, layers in the haunch zone",
         [] {
             BlockRecord b;
             b.kind = kBlockCaisson;
             b.name = "C2";
             b.footingType = 4;
             b.roomsAcross = 2;
             b.roomsAlong = 3;
             b.caissonHeight = 11;
             b.bottomSlabThickness = 0.6;
             b.footingHeight = 0.7;
             b.caissonWidth = 8;
             b.footingLength = 1.5;
             b.sideWallThicknessAcross = 0.4;
             b.partitionThicknessAcross = 0.2;
             b.caissonLength = 12;
             b.sideWallThicknessAlong = 0.4;
             b.partitionThicknessAlong = 0.2;
             b.verticalHaunch = b.horizontalHaunch = 0.3;
             b.footingHaunch = 0.5;
             b.roomWidths[0] = 3.6;   // 8 - 0.8 - 0.2 = 3.6 + 3.4
             b.roomWidths[1] = 3.4;
             b.roomLengths[0] = 4.0;  // 12 - 0.8 - 0.4 = 4.0 + 3.6 + 3.2
             b.roomLengths[1] = 3.6;
             b.roomLengths[2] = 3.2;
             b.fillLayerCount = 4;
             // room A: 11 -> 9 -> 0.75 -> 0.65 -> 0.6 (cases 1, 2, 5, 3)
             // room B: 11 -> 10 -> 0.8 -> 0.6 -> 0.6 (cases 1, 2, 3, none)
             b.fillLayers[0] = sandLayer("1", {2.0, 1.0});
             b.fillLayers[1] = sandLayer("2", {8.25, 9.2});
             b.fillLayers[2] = sandLayer("3", {0.1, 0.2});
             b.fillLayers[3] = sandLayer("4", {0.05, 0.0});
             return b;
         },
         // body 8*12*11 + footing 1.5*0.7*12 + haunch 1.5*0.5/2*12
         1056 + 12.6 + 4.5},
        {"top band, partitions standing; layers ending in the band and in its haunch",
         [] {
             BlockRecord b = bandedCaisson(0);
             b.fillLayerCount = 3;
             // 12 -> 11 (in the band) -> 10.2 (in the band haunch) -> 0.6 (slab)
             b.fillLayers[0] = sandLayer("1", {1.0, 1.0});
             b.fillLayers[1] = sandLayer("2", {0.8, 0.8});
             b.fillLayers[2] = sandLayer("3", {9.6, 9.6});
             return b;
         },
         7.0 * 8 * 12},
        {"top band, one layer from the crown to the slab",
         [] {
             BlockRecord b = bandedCaisson(0);
             b.fillLayerCount = 1;
             b.fillLayers[0] = sandLayer("1", {11.4, 11.4});
             return b;
         },
         7.0 * 8 * 12},
        {"top band, partitions lowered, one layer from the crown to the slab",
         [] {
             BlockRecord b = bandedCaisson(1);
             b.fillLayerCount = 1;
             b.fillLayers[0] = sandLayer("1", {11.4, 11.4});
             return b;
         },
         7.0 * 8 * 12},
        {"top band, partitions lowered",
         [] {
             BlockRecord b = bandedCaisson(1);
             b.fillLayerCount = 2;
             // 12 -> 10.2 -> 0.6
             b.fillLayers[0] = sandLayer("1", {1.8, 1.8});
             b.fillLayers[1] = sandLayer("2", {9.6, 9.6});
             return b;
         },
         7.0 * 8 * 12},
    };
    for (const ClosureCase& c : cases) {
        SCOPED_TRACE(c.what);
        const BlockRecord b = c.make();
        auto list = std::make_unique<ElementList>();
        computeCaissonWeight(0, b, *list, 0.0, 0);
        ASSERT_EQ(list->count, 1 + b.fillLayerCount);
        double volume = 0;
        int rows = 0;
        for (int e = 0; e < list->count; ++e) {
            const ElementRecord& el = list->elements[e];
            EXPECT_EQ(el.part, e == 0 ? 0 : 1);
            for (int r = 0; r < el.rowCount; ++r) volume += roundedRowVolume(el.rows[r]);
            rows += el.rowCount;
        }
        EXPECT_NEAR(volume, c.outlineVolume, 0.0005 * rows + 1e-9);
    }
}

TEST_F(CaissonTest, WeightPerMetreByHand) {
    // One room 9 x 9 in a 10 x 10 x 10 box, slab 1, walls 0.5, haunches 0.5, footings
    // both sides 1.0 x 0.5 with haunch 0.3, concrete 24 kN/m3; one sand layer 9 m from
    // the crown to the slab, saturated 20 kN/m3; m-equivalent length 0: L = 10 m.
    //
    // Concrete rows (V rounded to 0.001, W = V * 24):
    //   slab        10*10*1              = 100      -> 2400
    //   side walls  0.5*10*9*2           =  90      -> 2160
    //   end walls   9*0.5*9*2            =  81      -> 1944
    //   vertical    0.5*0.5*9*4/2        =   4.5    ->  108
    //   horiz along 0.5*8*0.5*2/2        =   2      ->   48
    //   horiz acr.  8*0.5*0.5*2/2        =   2      ->   48
    //   corner      0.5^3*4/3 = 0.1667   ->  0.167  ->    4.008
    //   footing     1*10*0.5*2           =  10      ->  240
    //   f. haunch   0.3*10*0.3*2/2       =   0.9    ->   21.6
    //   sum 6973.608 kN -> 697.3608 -> 697.361 kN/m
    // Sand pieces (W = V * 20):
    //   729 -> 14580; -4.5 -> -90; -2 -> -40; -2 -> -40; -0.167 -> -3.34
    //   sum 14406.66 kN -> 1440.666 kN/m
    BlockRecord b = plainBox(0.5);
    b.footingType = 1;
    b.footingLength = 1.0;
    b.footingHeight = 0.5;
    b.footingHaunch = 0.3;
    b.placementX = 2.0;
    b.placementY = -5.0;
    b.partialFactorClass = 0;
    b.fillLayerCount = 1;
    b.fillLayers[0] = sandLayer("中詰砂", {9});
    auto list = std::make_unique<ElementList>();
    computeCaissonWeight(3, b, *list, 1.5, 0);
    ASSERT_EQ(list->count, 2);
    for (int e = 0; e < 2; ++e) sumElementList(list->elements[e]);
    const ElementRecord& concrete = list->elements[0];
    const ElementRecord& sand = list->elements[1];
    EXPECT_EQ(concrete.name, "ケーソン");
    EXPECT_EQ(concrete.blockSlot, 3);
    EXPECT_EQ(concrete.materialClass, 0);
    EXPECT_EQ(concrete.caltype, kCalcByMembers);
    EXPECT_DOUBLE_EQ(concrete.meterLength, 10.0);
    ASSERT_EQ(concrete.rowCount, 9);   // the partitions of one room are left out
    EXPECT_NEAR(concrete.sumVolume, 290.567, 1e-9);
    EXPECT_NEAR(concrete.sumWeight, 6973.608, 1e-6);
    EXPECT_NEAR(concrete.weightPerMetre, 697.361, 1e-9);
    EXPECT_EQ(sand.name, "中詰砂");
    EXPECT_EQ(sand.part, 1);
    EXPECT_EQ(sand.materialClass, 2);
    ASSERT_EQ(sand.rowCount, 5);
    EXPECT_NEAR(sand.sumWeight, 14406.66, 1e-6);
    EXPECT_NEAR(sand.weightPerMetre, 1440.666, 1e-9);
    EXPECT_NEAR(concrete.weightPerMetre + sand.weightPerMetre, 2138.027, 1e-9);
    // Row positions: the placement point added and rounded to 0.001.
    //   slab (1 + 5, 0.5) -> (8, -4.5); corner haunch height 1.1875 -> -3.8125 -> -3.813
    EXPECT_DOUBLE_EQ(concrete.rows[0].x, 8.0);
    EXPECT_DOUBLE_EQ(concrete.rows[0].y, -4.5);
    EXPECT_EQ(concrete.rows[6].name, "隅角部ハンチ    ");
    EXPECT_DOUBLE_EQ(concrete.rows[6].y, -3.813);
    EXPECT_EQ(concrete.rows[8].name, "フーチングハンチ");
    EXPECT_DOUBLE_EQ(concrete.rows[8].y, -4.4);
    // The concrete centre by hand: x at 8.0 for every row (symmetric section);
    EXPECT_DOUBLE_EQ(concrete.centreX, 8.0);
}

TEST_F(CaissonTest, ExampleBreakwaterCaissonPerMetre) {
    // The caisson of the example breakwater (examples/caisson_breakwater.QJ3): 16 m wide,
    // 18 m high, 20 m long, slab 0.8, outer walls 0.5 / 0.4, partitions 0.2, haunches 0.2,
    // horizontal footings 1.0 x 0.8 with a 0.3 haunch on both sides, 4 x 5 rooms of
    // 3.6 x 3.68, concrete 24 kN/m3; filling layers from the crown down as the file lists
    // them: layer 1 lid concrete 0.5 m (22.6 kN/m3), layer 2 sand 16.7 m down to the slab
    // (saturated 20 kN/m3; at H.W.L. +1.8 m the sand, whose top is at +1.5 m, lies below the
    // water); m-equivalent length 0.
    //
    // Concrete rows (V to 0.001, W = 24 V), walls hw = 18 - 0.8 = 17.2:
    //   slab 16*20*0.8 = 256; side walls 0.5*20*17.2*2 = 344; end walls 15*0.4*17.2*2 = 206.4
    //   partitions along 0.2*19.2*17.2*3 = 198.144; across 14.4*0.2*17.2*4 = 198.144
    //   vertical haunches 0.2*0.2*17.2*80/2 = 27.52
    //   horizontal along 0.2*16.4*0.2*8/2 = 2.624; across 12.8*0.2*0.2*10/2 = 2.56
    //   corner 0.2^3*80/3 = 0.21333 -> 0.213; footings 1*20*0.8*2 = 32; haunch 0.3*20*0.3*2/2 = 1.8
    //   V 1269.405, W 30465.72 kN -> 1523.286 kN/m
    // Lid (at the crown, 1.3 m and more above the haunch zone): 3.6*3.68*0.5*20 = 132.48
    //   (W 2994.048), vertical haunches -0.2*0.2*0.5*80/2 = -0.8 (-18.08);
    //   V 131.68, W 2975.968 -> 148.7984 -> 148.798 kN/m
    // Sand (on the slab): 3.6*3.68*16.7*20 = 4424.832 (W 88496.64),
    //   vertical haunches -0.2*0.2*16.7*80/2 = -26.72 (-534.4),
    //   across -3.2*0.2*0.2*40/2 = -2.56 (-51.2), along -0.2*3.28*0.2*40/2 = -2.624 (-52.48),
    //   corners -0.2^3*80/3 -> -0.213 (-4.26); V 4392.715, W 87854.3 -> 4392.715 kN/m
    // The three volumes add up to the outline: 16*20*18 + 32 + 1.8 = 5793.8.
    BlockRecord b;
    b.kind = kBlockCaisson;
    b.name = "ケーソン";
    b.partialFactorClass = 0;
    b.footingType = 1;
    b.roomsAcross = 4;
    b.roomsAlong = 5;
    b.caissonHeight = 18.0;
    b.bottomSlabThickness = 0.8;
    b.footingHeight = 0.8;
    b.caissonWidth = 16.0;
    b.footingLength = 1.0;
    b.sideWallThicknessAcross = 0.5;
    b.partitionThicknessAcross = 0.2;
    b.caissonLength = 20.0;
    b.sideWallThicknessAlong = 0.4;
    b.partitionThicknessAlong = 0.2;
    b.verticalHaunch = 0.2;
    b.horizontalHaunch = 0.2;
    b.footingHaunch = 0.3;
    for (int i = 0; i < 4; ++i) b.roomWidths[i] = 3.6;
    for (int j = 0; j < 5; ++j) b.roomLengths[j] = 3.68;
    b.aboveWaterUnitWeight = 24.0;
    b.caissonSubmergedUnitWeight = 13.9;
    b.placementX = 0.0;
    b.placementY = -16.0;
    b.fillLayerCount = 2;
    b.fillLayers[0] = sandLayer("蓋コンクリート", {0.5, 0.5, 0.5, 0.5});
    b.fillLayers[0].saturatedUnitWeight = 22.6;
    b.fillLayers[0].wetUnitWeight = 22.6;
    b.fillLayers[0].submergedUnitWeight = 12.5;
    b.fillLayers[0].partialFactorClass = 1;
    b.fillLayers[1] = sandLayer("中詰砂", {16.7, 16.7, 16.7, 16.7});

    auto list = std::make_unique<ElementList>();
    computeCaissonWeight(0, b, *list, 1.8, 0);
    ASSERT_EQ(list->count, 3);
    for (int e = 0; e < 3; ++e) sumElementList(list->elements[e]);
    struct Expected { const char* name; int rows; double volume, weight, perMetre; };
    const Expected expected[] = {
        {"ケーソン", 11, 1269.405, 30465.72, 1523.286},
        {"蓋コンクリート", 2, 131.68, 2975.968, 148.798},
        {"中詰砂", 5, 4392.715, 87854.3, 4392.715},
    };
    double volume = 0, perMetre = 0;
    for (int e = 0; e < 3; ++e) {
        const ElementRecord& el = list->elements[e];
        SCOPED_TRACE(expected[e].name);
        EXPECT_EQ(el.name, expected[e].name);
        EXPECT_DOUBLE_EQ(el.meterLength, 20.0);
        ASSERT_EQ(el.rowCount, expected[e].rows);
        EXPECT_NEAR(el.sumVolume, expected[e].volume, 1e-9);
        EXPECT_NEAR(el.sumWeight, expected[e].weight, 1e-6);
        EXPECT_NEAR(el.weightPerMetre, expected[e].perMetre, 1e-9);
        EXPECT_DOUBLE_EQ(el.centreX, 9.0);   // the section is symmetric about x = 1 + 8
        volume += el.sumVolume;
        perMetre += el.weightPerMetre;
    }
    EXPECT_NEAR(volume, 5793.8, 1e-9);
    EXPECT_NEAR(perMetre, 6064.799, 1e-9);
}

TEST_F(CaissonTest, ElementsOrderNamesAndUnitWeightsByMode) {
    BlockRecord b = plainBox(0.5);
    b.fillLayerCount = 3;
    b.fillLayers[0] = sandLayer("砂1", {3});
    b.fillLayers[1] = sandLayer("砂2", {3});
    b.fillLayers[2] = sandLayer("砂3", {3});
    b.meterLength = 2.5;
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        auto list = std::make_unique<ElementList>();
        computeCaissonWeight(1, b, *list, 0, mode);
        ASSERT_EQ(list->count, 4);
        EXPECT_EQ(list->elements[0].name, "ケーソン");
        EXPECT_EQ(list->elements[1].name, "砂1");
        EXPECT_EQ(list->elements[3].name, "砂3");
        for (int e = 0; e < 4; ++e) {
            EXPECT_DOUBLE_EQ(list->elements[e].meterLength, 2.5);
            EXPECT_EQ(list->elements[e].perLength, 0);
            EXPECT_EQ(list->elements[e].deductFlag, 0);
        }
        // concrete 24.0 / 10.1 (24.0 - 13.9); sand 20.0 / 10.0 (20.0 - 10.0)
        EXPECT_NEAR(list->elements[0].rows[0].unitWeight, mode == 0 ? 24.0 : 10.1, 1e-12);
        EXPECT_NEAR(list->elements[1].rows[0].unitWeight, mode == 0 ? 20.0 : 10.0, 1e-12);
        // Band off: the layer at the slab lists its piece names once per piece code.
        const ElementRecord& bottomLayer = list->elements[3];
        ASSERT_GE(bottomLayer.rowCount, 2);
        EXPECT_EQ(bottomLayer.rows[0].name, "砂3");
        EXPECT_EQ(bottomLayer.rows[1].name, "      垂直ハンチ");
    }
}

TEST_F(CaissonTest, BandOnRepeatsNamesOnEveryRow) {
    BlockRecord b = bandedCaisson(0);
    b.roomWidths[1] = 2.8;   // two different rooms: code 0 and 1 give two rows each
    b.caissonWidth = 6.8;
    b.fillLayerCount = 1;
    b.fillLayers[0] = sandLayer("砂", {3.0, 3.0});   // 12 -> 9 (below the band haunch)
    auto list = std::make_unique<ElementList>();
    computeCaissonWeight(0, b, *list, 0, 0);
    const ElementRecord& layer = list->elements[1];
    int named = 0;
    for (int r = 0; r < layer.rowCount; ++r)
        if (!layer.rows[r].name.empty()) ++named;
    EXPECT_EQ(named, layer.rowCount);
    EXPECT_GT(layer.rowCount, 4);
}

// ---------------------------------------------------------------------------------------
// Bounds: a wall that would overrun a table ends the run with a box.

class CaissonBoundsTest : public test::BodyTest {};

TEST_F(CaissonBoundsTest, FullPieceTableEndsTheRun) {
    MergedPieceTable t;
    for (int i = 0; i < kMergedPieceRows; ++i)
        ASSERT_EQ(addMergedPiece(t, piece(0, 1.0 + i, 1, 1, 0.5, 0, 0)), 0);
    // An equal piece still merges into its row ...
    EXPECT_EQ(addMergedPiece(t, piece(0, 1.0, 1, 1, 0.5, 3, 0)), 0);
    EXPECT_EQ(t.rows[0].count, 2);
    // ... a new one has no room.
    const EngineExit exit = expectRunEnds([&] { addMergedPiece(t, piece(0, 500, 1, 1, 0.5, 0, 0)); });
    EXPECT_EQ(exit.status, -1);
    EXPECT_EQ(t.count, kMergedPieceRows);
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_NE(notifier_.shown[0].text.find("100"), std::string::npos);
}

TEST_F(CaissonBoundsTest, FullMemberTableEndsTheRun) {
    CaissonMemberTable t;
    CaissonMember m;
    for (int i = 0; i < kMemberTableRows; ++i) appendCaissonMember(t, m, "ケーソン");
    const EngineExit exit = expectRunEnds([&] { appendCaissonMember(t, m, "ケーソン"); });
    EXPECT_EQ(exit.status, -1);
    EXPECT_EQ(t.count, kMemberTableRows);
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0].caption, "ケーソン");
}

TEST_F(CaissonBoundsTest, TenByTenRoomsOfAllSizesEndTheRun) {
    // 10 different widths x 10 different lengths: 100 distinct filling bodies plus the
    // vertical haunch row of a layer from the crown: 101 rows do not fit.
    BlockRecord b = plainBox(0.2);
    b.roomsAcross = b.roomsAlong = 10;
    double width = 0, length = 0;
    for (int i = 0; i < 10; ++i) {
        b.roomWidths[i] = 1.0 + 0.1 * i;
        b.roomLengths[i] = 2.0 + 0.1 * i;
        width += b.roomWidths[i];
        length += b.roomLengths[i];
    }
    b.partitionThicknessAcross = b.partitionThicknessAlong = 0.2;
    b.caissonWidth = width + 1.0 + 9 * 0.2;
    b.caissonLength = length + 1.0 + 9 * 0.2;
    b.fillLayerCount = 1;
    b.fillLayers[0] = sandLayer("砂", std::vector<double>(10, 9.0));
    auto list = std::make_unique<ElementList>();
    const EngineExit exit = expectRunEnds([&] { computeCaissonWeight(0, b, *list, 0, 0); });
    EXPECT_EQ(exit.status, -1);
    EXPECT_EQ(list->count, 0);
}

TEST_F(CaissonBoundsTest, RoomCountsOutsideTheTablesEndTheRun) {
    for (int rooms : {0, 11}) {
        SCOPED_TRACE(rooms);
        notifier_.shown.clear();
        BlockRecord b = plainBox(0.5);
        b.roomsAlong = rooms;
        CaissonMemberTable t;
        CaissonRoomPositions pos;
        const EngineExit exit =
            expectRunEnds([&] { buildCaissonMemberTable(b, 1, t, 10, 0, pos); });
        EXPECT_EQ(exit.status, -1);
        ASSERT_EQ(notifier_.shown.size(), 1u);
        EXPECT_EQ(notifier_.shown[0].caption, "ケーソン");
    }
}

}  // namespace
}  // namespace engine
