#include "design/checks/floating_loads.h"

#include <gtest/gtest.h>
#include <string>

#include "design/checks/floating_test_support.h"

using namespace design;
using design::testing::exampleCaisson;
using design::testing::setRooms;

namespace {

constexpr RoundingSwitches kHalfUp{1, 0};

struct Summed {
    double volume;
    int pieces;
    double cy;
};

void expectSummed(const CaissonMemberTable& t, const Summed* rows, std::size_t n, int first = 0) {
    for (std::size_t i = 0; i < n; ++i) {
        const MemberRow& r = t.rows[static_cast<std::size_t>(first) + i];
        SCOPED_TRACE("row " + std::to_string(first + static_cast<int>(i)));
        EXPECT_NEAR(r.memberVolume, rows[i].volume, 1e-9);
        EXPECT_EQ(r.memberPieceCount, rows[i].pieces);
        EXPECT_NEAR(r.memberCentreY, rows[i].cy, 1e-9);
    }
}

// Rooms across of 4.0 (two of them, walls 0.5, partition 0.2, no footing), three rooms
// along of 5.0, haunches h = h2 = 0.3, bottom slab 0.5.
CaissonDimensions layerCaisson(int rooms = 2) {
    CaissonBlockPart k = exampleCaisson();
    k.footingType = 5;
    k.footingLength = k.footingHeight = k.footingHaunch = 0;
    k.bottomSlabThickness = 0.5;
    k.haunchWidth = k.haunchHeight = 0.3;
    k.sideWallThicknessTransverse = 0.5;
    k.partitionThicknessTransverse = 0.2;
    if (rooms == 1) {
        k.width = 5.0;
        setRooms(k, {4.0}, {5.0, 5.0, 5.0});
    } else {
        k.width = 9.2;
        setRooms(k, {4.0, 4.0}, {5.0, 5.0, 5.0});
    }
    return caissonDimensions(k);
}

std::array<double, kRoomsMax> centresOf(const CaissonDimensions& c) {
    CaissonMemberTable t;
    RoomCentres rooms;
    caissonMemberVolumes(c, t, rooms);
    return rooms.roomCentres;
}

TEST(FloatingLoads, ExampleCaissonWeightAndCentre) {
    CaissonMemberTable t;
    RoomCentres rooms;
    caissonMemberVolumes(caissonDimensions(exampleCaisson()), t, rooms);
    sumMemberTable(t, kHalfUp);
    // Volumes: slab 256, side walls 344, end walls 206.4, partitions 198.144 twice, vertical
    // haunches 27.52, horizontal 2.624 and 2.56, corners 0.2133 -> 0.213, footings 32 and
    // 1.8: 1269.405 m3, all x 24.
    const Summed rows[] = {
        {256.0, 1, 0.4},    {344.0, 2, 9.4},  {206.4, 2, 9.4},   {198.144, 3, 9.4},
        {198.144, 4, 9.4},  {27.52, 80, 9.4}, {2.624, 8, 0.867}, {2.56, 10, 0.867},
        {0.213, 80, 0.875}, {32.0, 2, 0.4},   {1.8, 2, 0.9},
    };
    expectSummed(t, rows, std::size(rows));
    EXPECT_NEAR(t.totalVolume, 1269.405, 1e-9);
    EXPECT_NEAR(t.totalWeight, 30465.720, 1e-9);
    EXPECT_EQ(t.gravityCentreX, 9.0);
    // Moments y: 2457.6 + 77606.4 + 46563.84 + 2 x 44701.286 + 6208.512 + 54.6 + 53.268 +
    // 4.473 + 307.2 + 38.88 = 222697.345; / 30465.72 = 7.30977 -> 7.310.
    EXPECT_NEAR(t.totalMomentY, 222697.345, 1e-6);
    EXPECT_NEAR(t.gravityCentreY, 7.310, 1e-12);
    const FootingRows foot = findFootingRows(t);
    EXPECT_NEAR(t.rows[static_cast<std::size_t>(foot.footing)].memberVolume +
                    t.rows[static_cast<std::size_t>(foot.haunch)].memberVolume,
                33.8, 1e-9);
}

TEST(FloatingLoads, BallastLayerInAWholeRoom) {
    const CaissonDimensions c = layerCaisson();
    CaissonMemberTable t;
    // 0.2 m: the haunch reaches c = 0.1 above it; the layer is 3.8 x 14.4 at its top.
    buildBallastTable(c, t, 0, 0.2, 22.6, centresOf(c), 0);
    ASSERT_EQ(t.memberCount, 5);
    sumMemberTable(t, kHalfUp);
    const Summed rows[] = {
        {10.944, 1, 0.6}, {-0.048, 12, 0.6}, {-0.408, 6, 0.567}, {-0.528, 2, 0.567}, {-0.032, 12, 0.575},
    };
    expectSummed(t, rows, std::size(rows));
    EXPECT_NEAR(t.totalVolume, 9.928, 1e-9);
    EXPECT_EQ(t.rows[0].memberName, "バラスト材  ");
    EXPECT_EQ(t.rows[1].memberName, "     垂直   ");
    EXPECT_EQ(t.rows[4].memberNote, "      ハンチ");
    EXPECT_EQ(t.gravityCentreX, 2.5);  // room 0: 0.5 + 2.0

    // 0.3 m and thicker: the full room less the full haunches.
    buildBallastTable(c, t, 0, 0.4, 22.6, centresOf(c), 0);
    sumMemberTable(t, kHalfUp);
    // 4.0 x 15 x 0.4 = 24; 0.3^2 x 0.4 / 2 x 12 = 0.216; 3.4 x 0.09 / 2 x 6 = 0.918;
    // 0.09 x 13.2 / 2 x 2 = 1.188; 0.027 / 3 x 12 = 0.108.
    const Summed thick[] = {
        {24.0, 1, 0.7}, {-0.216, 12, 0.7}, {-0.918, 6, 0.6}, {-1.188, 2, 0.6}, {-0.108, 12, 0.6125},
    };
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(t.rows[i].memberVolume, thick[i].volume, 1e-9) << i;

    // No room, or no thickness: an empty table.
    buildBallastTable(c, t, -1, 0.4, 22.6, centresOf(c), 0);
    EXPECT_EQ(t.memberCount, 0);
    buildBallastTable(c, t, 0, 0.0, 22.6, centresOf(c), 0);
    EXPECT_EQ(t.memberCount, 0);
}

TEST(FloatingLoads, StabiliserLayersOnTheBallastAndOnTheSlab) {
    const CaissonDimensions c = layerCaisson();
    CaissonMemberTable t;
    // Stabiliser 1 of 0.6 with 0.1 of ballast in room A: in A it lies 0.1 up (legs 0.2), in
    // B on the slab (legs 0.3).
    buildStabiliserTable(c, t, 0.6, 18.0, centresOf(c), 0, 0.1, 0, 0.0, 0);
    ASSERT_EQ(t.memberCount, 10);
    sumMemberTable(t, kHalfUp);
    const Summed rows[] = {
        // A: 4 x 15 x 0.6; 0.2^2 x 0.6 / 2 x 12; 3.6 x 0.04 / 2 x 6; 0.04 x 13.8 / 2 x 2;
        // 0.008 / 3 x 12
        {36.0, 1, 0.9},
        {-0.144, 12, 0.9},
        {-0.432, 6, 0.667},
        {-0.552, 2, 0.667},
        {-0.032, 12, 0.675},
        // B
        {36.0, 1, 0.8},
        {-0.324, 12, 0.8},
        {-0.918, 6, 0.6},
        {-1.188, 2, 0.6},
        {-0.108, 12, 0.613},
    };
    expectSummed(t, rows, std::size(rows));
    EXPECT_EQ(t.rows[0].memberName, "安定材A室   ");
    EXPECT_EQ(t.rows[5].memberName, "安定材B室   ");
    EXPECT_EQ(t.rows[5].memberCentreX, 6.7);  // 0.5 + 4.0 + 0.2 + 2.0

    // Ballast as thick as the haunch: room A keeps the layer and the vertical haunch only,
    // the latter of leg h - z0 = 0 (z0 is taken as 0 only above the haunch).
    buildStabiliserTable(c, t, 0.6, 18.0, centresOf(c), 0, 0.3, 0, 0.0, 0);
    EXPECT_EQ(t.memberCount, 7);
    EXPECT_EQ(t.rows[1].memberWidth, 0.0);
    buildStabiliserTable(c, t, 0.6, 18.0, centresOf(c), 0, 0.35, 0, 0.0, 0);
    EXPECT_NEAR(t.rows[1].memberWidth, 0.3, 1e-12);
    EXPECT_EQ(t.rows[2].memberName, "安定材B室   ");
    EXPECT_EQ(t.rows[4].memberPieceCount, 6);

    // Stabiliser 2 lies on stabiliser 1 (and on the ballast in room A).
    buildStabiliserTable(c, t, 0.2, 22.6, centresOf(c), 0, 0.1, 0, 0.1, 1);
    ASSERT_EQ(t.memberCount, 10);
    EXPECT_NEAR(t.rows[0].memberCentreY, 0.2 + 0.5 + 0.1, 1e-12);
    EXPECT_NEAR(t.rows[5].memberCentreY, 0.1 + 0.5 + 0.1, 1e-12);

    buildStabiliserTable(c, t, 0.0, 18.0, centresOf(c), 0, 0.1, 0, 0.0, 0);
    EXPECT_EQ(t.memberCount, 0);
}

TEST(FloatingLoads, HalvesOfASingleRoom) {
    // One room of 4.0 behind a sea-side wall of 0.5 (no footing): the room runs 0.5 to 4.5.
    const CaissonDimensions c = layerCaisson(1);
    CaissonMemberTable ballast, stab1, stab2;
    const auto centres = centresOf(c);
    // Ballast 0.2 in the sea-side half (c = 0.1): widths 1.9, 0.2, 1.7, 0.2, 0.2.
    buildBallastTable(c, ballast, 0, 0.2, 22.6, centres, 1);
    const double seaX[] = {0.5 + 2.0 - 0.95, 0.5 + 0.1 + 0.2 / 3, 0.5 + 2.0 - 0.85, 0.5 + 0.1 + 0.2 / 3,
                           0.5 + 0.1 + 5 * 0.2 / 8};
    const int halfPieces[] = {1, 6, 6, 1, 6};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(ballast.rows[static_cast<std::size_t>(i)].memberCentreX, seaX[i], 1e-12) << i;
        EXPECT_EQ(ballast.rows[static_cast<std::size_t>(i)].memberPieceCount, halfPieces[i]) << i;
    }
    EXPECT_NEAR(ballast.rows[0].memberWidth, 1.9, 1e-12);
    EXPECT_NEAR(ballast.rows[2].memberWidth, 1.7, 1e-12);

    // Stabiliser 1 of 0.6 in the land-side half, on the slab (legs 0.3): widths 2.0, 0.3,
    // 1.7, 0.3, 0.3.
    buildStabiliserTable(c, stab1, 0.6, 18.0, centres, 0, 0.2, 1, 0.0, 0);
    ASSERT_EQ(stab1.memberCount, 5);
    const double landX[] = {0.5 + 2.0 + 1.0, 4.5 - 0.1, 0.5 + 2.0 + 0.85, 4.5 - 0.1, 4.5 - 5 * 0.3 / 8};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(stab1.rows[static_cast<std::size_t>(i)].memberCentreX, landX[i], 1e-12) << i;
    EXPECT_NEAR(stab1.rows[0].memberCentreY, 0.5 + 0.3, 1e-12);

    // Stabiliser 2 on stabiliser 1 (0.6 >= h): above the haunches, two rows.
    buildStabiliserTable(c, stab2, 0.2, 22.6, centres, 0, 0.2, 1, 0.6, 1);
    EXPECT_EQ(stab2.memberCount, 2);
    EXPECT_NEAR(stab2.rows[0].memberCentreY, 0.6 + 0.5 + 0.1, 1e-12);

    // The reverse: ballast in the land-side half, stabilisers in the sea-side half.
    buildBallastTable(c, ballast, 0, 0.2, 22.6, centres, 2);
    EXPECT_NEAR(ballast.rows[0].memberCentreX, 0.5 + 2.0 + 0.95, 1e-12);
    EXPECT_NEAR(ballast.rows[4].memberCentreX, 4.5 - 0.1 - 5 * 0.2 / 8, 1e-12);
    buildStabiliserTable(c, stab1, 0.6, 18.0, centres, 0, 0.2, 2, 0.0, 0);
    EXPECT_NEAR(stab1.rows[0].memberCentreX, 0.5 + 2.0 - 1.0, 1e-12);
    EXPECT_NEAR(stab1.rows[1].memberCentreX, 0.5 + 0.1, 1e-12);
}

TEST(FloatingLoads, FrictionMatAndArbitraryLoad) {
    CaissonBlockPart k = exampleCaisson();  // B 16, b 1.0, L 20
    CaissonMemberTable mat;
    struct Case {
        int16_t type;
        double width;
    };
    for (const Case& c : {Case{1, 18.0}, Case{2, 18.0}, Case{3, 17.0}, Case{5, 16.0}, Case{7, 17.0}}) {
        k.footingType = c.type;
        buildFrictionMatTable(caissonDimensions(k), mat, 0.3, 20.0);
        ASSERT_EQ(mat.memberCount, 1);
        EXPECT_EQ(mat.rows[0].memberWidth, c.width) << c.type;
        EXPECT_EQ(mat.rows[0].memberCentreX, c.width / 2) << c.type;
    }
    EXPECT_EQ(mat.rows[0].memberName, "摩擦増大    ");
    EXPECT_EQ(mat.rows[0].memberNote, "     マット ");
    EXPECT_EQ(mat.rows[0].memberCentreY, 0.15);
    buildFrictionMatTable(caissonDimensions(k), mat, 0.3, 0.0);
    EXPECT_EQ(mat.memberCount, 0);
    EXPECT_EQ(mat.rows[0].memberHeight, 0.0);

    CaissonMemberTable load;
    setArbitraryLoad(load, "クレーン", 100.0, 6.6, 4.0);
    EXPECT_EQ(load.memberCount, 0);
    EXPECT_NEAR(load.totalMomentX, 660.0, 1e-9);
    EXPECT_NEAR(load.totalMomentY, 400.0, 1e-9);
    EXPECT_EQ(load.gravityCentreX, 6.6);
    setArbitraryLoad(load, "クレーン", 0.0, 6.6, 4.0);
    EXPECT_EQ(load.totalWeight, 0.0);
    EXPECT_EQ(load.rows[0].memberName, "");
}

TEST(FloatingLoads, LoadsCombineAndStandOnTheMat) {
    CaissonMemberTable caisson, ballast, stab1, stab2, mat, load;
    for (auto* t : {&caisson, &ballast, &stab1, &stab2, &mat, &load}) clearMemberTable(*t);
    caisson.totalWeight = 1000;
    caisson.gravityCentreX = 5.0;
    caisson.gravityCentreY = 3.0;
    caisson.totalMomentX = 5000;
    caisson.totalMomentY = 3000;
    setArbitraryLoad(load, "任意", 100.0, 6.6, 4.0);
    FloatingWeightSummary s;
    combineLoadCentres(caisson, ballast, stab1, s, mat, stab2, load, kHalfUp);
    EXPECT_EQ(s.loadName[kLoadCaisson], "ケーソン      ");
    EXPECT_EQ(s.loadName[kLoadMat], "摩擦増大マット");
    EXPECT_EQ(s.loadName[kLoadArbitrary], "任意");
    EXPECT_EQ(s.sumWeight, 1100.0);
    EXPECT_NEAR(s.centreX, 5.145, 1e-12);  // 5660 / 1100 = 5.14545
    EXPECT_NEAR(s.centreY, 3.091, 1e-12);  // 3400 / 1100 = 3.0909

    // A mat of 0.3 (20 kN/m3 over 10 x 10): the other loads stand 0.3 higher.
    CaissonBlockPart k = exampleCaisson();
    k.footingType = 5;
    k.width = 10;
    k.length = 10;
    buildFrictionMatTable(caissonDimensions(k), mat, 0.3, 20.0);
    sumMemberTable(mat, kHalfUp);  // 30 m3, 600 kN at 5.0, 0.15
    combineLoadCentres(caisson, ballast, stab1, s, mat, stab2, load, kHalfUp);
    EXPECT_NEAR(s.loadCentreY[kLoadCaisson], 3.3, 1e-12);
    EXPECT_NEAR(s.loadMomentY[kLoadCaisson], 3300.0, 1e-9);
    EXPECT_NEAR(s.loadCentreY[kLoadArbitrary], 4.3, 1e-12);
    EXPECT_NEAR(s.loadMomentY[kLoadArbitrary], 430.0, 1e-9);
    EXPECT_EQ(s.loadCentreY[kLoadMat], 0.15);
    EXPECT_EQ(s.loadMomentY[kLoadMat], 90.0);
    EXPECT_EQ(s.loadCentreY[kLoadBallast], 0.3);  // empty, lifted all the same
    EXPECT_EQ(s.loadMomentY[kLoadBallast], 0.0);
    // (3300 + 430 + 90) / 1700 = 2.24706
    EXPECT_NEAR(s.centreY, 2.247, 1e-12);

    // A mat of no weight lifts nothing.
    buildFrictionMatTable(caissonDimensions(k), mat, 0.3, 0.0);
    sumMemberTable(mat, kHalfUp);
    combineLoadCentres(caisson, ballast, stab1, s, mat, stab2, load, kHalfUp);
    EXPECT_EQ(s.loadCentreY[kLoadCaisson], 3.0);

    // Nothing at all: centres 0.
    clearMemberTable(caisson);
    clearMemberTable(load);
    combineLoadCentres(caisson, ballast, stab1, s, mat, stab2, load, kHalfUp);
    EXPECT_EQ(s.centreX, 0.0);
    EXPECT_EQ(s.centreY, 0.0);
    EXPECT_EQ(s.loadName[kLoadArbitrary], "");
}

TEST(FloatingLoads, DisplacedWater) {
    const CaissonDimensions c = caissonDimensions(exampleCaisson());
    CaissonMemberTable mat, water;
    clearMemberTable(mat);
    // The example caisson at d = 9.321: 16 x 20 x 9.321 = 2982.72, footings 32 and 1.8.
    buildDisplacementTable(c, water, 9.321, mat, 0, 10.1);
    ASSERT_EQ(water.memberCount, 3);
    sumMemberTable(water, kHalfUp);
    EXPECT_NEAR(water.totalVolume, 3016.52, 1e-9);
    EXPECT_EQ(water.gravityCentreX, 9.0);
    // Moments y: 30125.472 x 4.661 = 140414.825, 323.2 x 0.4 = 129.28, 18.18 x 0.9 =
    // 16.362; / 30466.852 = 4.61354.
    EXPECT_NEAR(water.gravityCentreY, 4.614, 1e-12);
    EXPECT_EQ(water.rows[0].memberName, "ケーソン    ");
    EXPECT_EQ(water.rows[2].memberNote, "     ハンチ ");

    // The mat under the footings (switch 1): a fourth row, the footings raised.
    CaissonBlockPart k = exampleCaisson();
    buildFrictionMatTable(c, mat, 0.3, 20.0);
    sumMemberTable(mat, kHalfUp);
    buildDisplacementTable(c, water, 9.0, mat, 1, 10.1);
    ASSERT_EQ(water.memberCount, 4);
    EXPECT_EQ(water.rows[3].memberName, "摩擦増大    ");
    EXPECT_EQ(water.rows[3].memberWidth, 1.0);
    EXPECT_EQ(water.rows[3].memberHeight, 0.3);
    EXPECT_EQ(water.rows[3].memberPieceCount, 2);
    EXPECT_EQ(water.rows[3].memberCentreY, 0.15);
    EXPECT_NEAR(water.rows[1].memberCentreY, 0.4 + 0.3, 1e-12);
    EXPECT_NEAR(water.rows[2].memberCentreY, 0.9 + 0.3, 1e-12);
    EXPECT_EQ(water.rows[0].memberCentreY, 4.5);
    buildDisplacementTable(c, water, 9.0, mat, 0, 10.1);
    EXPECT_EQ(water.memberCount, 3);

    // Without a footing only the body, also with the mat switch on.
    k.footingType = 5;
    buildDisplacementTable(caissonDimensions(k), water, 9.0, mat, 1, 10.1);
    EXPECT_EQ(water.memberCount, 1);
    EXPECT_EQ(water.rows[0].memberCentreX, 8.0);

    // Footing on one side: type 3 at the toe, type 6 beyond B (b 1.0, haunch 0.3).
    k.footingType = 3;
    buildDisplacementTable(caissonDimensions(k), water, 9.0, mat, 0, 10.1);
    EXPECT_EQ(water.rows[1].memberPieceCount, 1);
    EXPECT_EQ(water.rows[1].memberCentreX, 0.5);
    EXPECT_NEAR(water.rows[2].memberCentreX, 0.9, 1e-12);
    EXPECT_EQ(water.rows[0].memberCentreX, 9.0);
    k.footingType = 7;
    buildDisplacementTable(caissonDimensions(k), water, 9.0, mat, 0, 10.1);
    EXPECT_EQ(water.rows[2].memberWidth, 1.0);
    EXPECT_NEAR(water.rows[2].memberCentreX, 16 + 1.0 / 3, 1e-12);
}

TEST(FloatingLoads, DraftAndWaterplane) {
    EXPECT_NEAR(computeWaterplaneInertia(10, 20, kHalfUp), 1666.667, 1e-12);
    EXPECT_NEAR(computeWaterplaneInertia(20, 10, kHalfUp), 1666.667, 1e-12);
    EXPECT_NEAR(computeWaterplaneInertia(16, 20, kHalfUp), 6826.667, 1e-12);  // 16^3 x 20 / 12

    // (30465.72 - 341.38) / 3232 = 9.32064
    EXPECT_NEAR(computeDraft(30465.72, 341.38, 50.0, 16, 20, 10.1, 0), 30124.34 / 3232, 1e-12);
    EXPECT_NEAR(computeDraft(30465.72, 341.38, 50.0, 16, 20, 10.1, 1), 30074.34 / 3232, 1e-12);
    EXPECT_EQ(computeDraft(30465.72, 341.38, 0.0, 16, 0, 10.1, 0), 0.0);
}

TEST(FloatingLoads, ClearingAndSumsOfAnEmptyTable) {
    CaissonMemberTable t;
    t.memberCount = 3;
    t.totalWeight = 5;
    t.rows[1].memberShapeDivisor = -2;
    clearMemberTable(t);
    EXPECT_EQ(t.memberCount, 0);
    EXPECT_EQ(t.totalWeight, 0.0);
    EXPECT_EQ(t.rows[1].memberShapeDivisor, 1);
    sumMemberTable(t, kHalfUp);
    EXPECT_EQ(t.gravityCentreX, 0.0);
    EXPECT_EQ(t.gravityCentreY, 0.0);

    FloatingLayerSettings s;
    s.ballastRoom = 2;
    s.calculationPitch = 0.5;
    resetLayerSettings(s);
    EXPECT_EQ(s.ballastRoom, 0);
    EXPECT_EQ(s.calculationPitch, 0.01);
}

}  // namespace
