#include "design/checks/floating_stabiliser.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

#include "design/checks/floating_loads.h"
#include "design/checks/floating_test_support.h"

using namespace design;
using design::testing::exampleCaisson;
using design::testing::setRooms;

namespace {

constexpr RoundingSwitches kHalfUp{1, 0};

struct Member {
    const char* name;
    double width, length, height;
    int divisor, pieces;
    double cy;
};

void expectMembers(const CaissonMemberTable& t, const Member* m, std::size_t n) {
    ASSERT_EQ(t.memberCount, static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const MemberRow& r = t.rows[i];
        SCOPED_TRACE("member " + std::to_string(i));
        EXPECT_EQ(r.memberName, m[i].name);
        EXPECT_NEAR(r.memberWidth, m[i].width, 1e-12);
        EXPECT_NEAR(r.memberLength, m[i].length, 1e-12);
        EXPECT_NEAR(r.memberHeight, m[i].height, 1e-12);
        EXPECT_EQ(r.memberShapeDivisor, m[i].divisor);
        EXPECT_EQ(r.memberPieceCount, m[i].pieces);
        EXPECT_NEAR(r.memberCentreY, m[i].cy, 1e-12);
        EXPECT_EQ(r.memberUnitWeight, 18.0);
    }
}

// Two rooms across of 3.0 (walls 0.5, partition 0.2, no footing) and three along of 4.0;
// bottom slab 0.5, haunches h = h2 = 0.3.
struct Caisson {
    CaissonDimensions dims;
    RoomCentres rooms;
};

Caisson twoByThree(std::initializer_list<double> across = {3.0, 3.0},
                   std::initializer_list<double> along = {4.0, 4.0, 4.0}) {
    CaissonBlockPart k = exampleCaisson();
    k.footingType = 5;
    k.footingLength = k.footingHeight = k.footingHaunch = 0;
    k.bottomSlabThickness = 0.5;
    k.haunchWidth = k.haunchHeight = 0.3;
    setRooms(k, across, along);
    Caisson c{caissonDimensions(k), {}};
    CaissonMemberTable t;
    caissonMemberVolumes(c.dims, t, c.rooms);
    return c;
}

TEST(FloatingStabiliser, LayerCases) {
    const CaissonDimensions c = twoByThree().dims;  // slab top 0.5, haunch top 0.8
    struct Case {
        double t, below;
        int expected;
    };
    const Case cases[] = {
        {0.6, 0.0, 4},      // slab top to above the haunch top
        {0.3, 0.0, 4},      // slab top to the haunch top
        {0.2, 0.0, 3},      // slab top into the zone
        {0.4, 0.1, 2},      // from inside the zone to above it
        {0.2, 0.1, 2},      // from inside the zone to its top
        {0.1, 0.05, 5},     // wholly inside
        {0.2, 0.3, 1},      // on the haunch top
        {0.2, 0.29995, 1},  // the haunch top within 0.0001 counts as reached
        {0.2, 0.5, 1},      // wholly above
        {0.2, -0.3, 0},     // below the slab top: none of the cases
    };
    for (const Case& k : cases) EXPECT_EQ(centredLayerCase(c, k.t, k.below), k.expected) << k.t << " on " << k.below;

    CaissonDimensions flat = c;
    flat.h = 0;  // the slab top is the haunch top: a layer on the slab is case 1
    EXPECT_EQ(centredLayerCase(flat, 0.6, 0.0), 1);
}

TEST(FloatingStabiliser, LayerThickerThanTheHaunch) {
    Caisson c = twoByThree();
    CaissonMemberTable t;
    buildStabiliserTableCentred(c.dims, c.rooms, t, 0.6, "砂", 18.0, 0.0);
    const Member m[] = {
        {"砂", 3.0, 4.0, 0.6, 1, 6, 0.8},
        {"    垂直ハンチ", 0.3, 0.3, 0.6, -2, 24, 0.8},
        {"  水平横ハンチ", 2.4, 0.3, 0.3, -2, 12, 0.6},
        {"  水平縦ハンチ", 0.3, 3.4, 0.3, -2, 12, 0.6},
        {"  隅角部ハンチ", 0.3, 0.3, 0.3, -3, 24, 0.6125},
    };
    expectMembers(t, m, std::size(m));
    sumMemberTable(t, kHalfUp);
    const double volumes[] = {43.2, -0.648, -1.296, -1.836, -0.216};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(t.rows[i].memberVolume, volumes[i], 1e-9) << i;
    EXPECT_NEAR(t.totalVolume, 39.204, 1e-9);
    EXPECT_EQ(t.rows[0].memberNote, "              ");
    // Rooms at 0.5 + 1.5 = 2.0 and 0.5 + 3.2 + 1.5 = 5.2: every centre at their mean 3.6.
    EXPECT_EQ(t.gravityCentreX, 3.6);
}

TEST(FloatingStabiliser, LayerThinnerThanTheHaunch) {
    Caisson c = twoByThree();
    CaissonMemberTable t;
    buildStabiliserTableCentred(c.dims, c.rooms, t, 0.2, "砂", 18.0, 0.0);
    const Member m[] = {
        {"砂", 2.8, 3.8, 0.2, 1, 6, 0.6},
        {"    垂直ハンチ", 0.2, 0.2, 0.2, -2, 24, 0.6},
        {"  水平横ハンチ", 2.4, 0.2, 0.2, -2, 12, 0.5 + 0.2 / 3},
        {"  水平縦ハンチ", 0.2, 3.4, 0.2, -2, 12, 0.5 + 0.2 / 3},
        {"  隅角部ハンチ", 0.2, 0.2, 0.2, -3, 24, 0.575},
    };
    expectMembers(t, m, std::size(m));
    sumMemberTable(t, kHalfUp);
    const double volumes[] = {12.768, -0.096, -0.576, -0.816, -0.064};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(t.rows[i].memberVolume, volumes[i], 1e-9) << i;
    EXPECT_NEAR(t.totalVolume, 11.216, 1e-9);
}

TEST(FloatingStabiliser, SecondLayerAcrossOrInsideTheHaunchTop) {
    Caisson c = twoByThree();
    CaissonMemberTable t;
    const double r2 = std::sqrt(2.0);
    // 0.4 on 0.1: from 0.6 to 1.0 across the haunch top 0.8 (case 2), legs 0.2.
    buildStabiliserTableCentred(c.dims, c.rooms, t, 0.4, "砂", 18.0, 0.1);
    const Member across[] = {
        {"砂", 3.0, 4.0, 0.4, 1, 6, 0.8},
        {"    垂直ハンチ", 0.3, 0.3, 0.4, -2, 24, 0.8},
        {"  水平横ハンチ", 2.4, 0.2, 0.2, -2, 12, 0.6 + 0.2 / 3},
        {"  水平縦ハンチ", 0.2, 3.4, 0.2, -2, 12, 0.6 + 0.2 / 3},
        {" 隅角部ハンチA", 0.2, 0.2 / r2, 0.2 / r2, -3, 48, 0.675},
        // k = sqrt2 x 0.3 - 2 x 0.2 / sqrt2 = 0.14142
        {" 隅角部ハンチB", 0.2, 0.2 / r2, r2 * 0.3 - 0.4 / r2, -2, 24, 0.6 + 0.2 / 3},
    };
    expectMembers(t, across, std::size(across));

    // 0.1 on 0.05: from 0.55 to 0.65, inside the zone (case 5), legs 0.1; the rooms are
    // taken 2 x 0.15 - 0.6 narrower at the top.
    buildStabiliserTableCentred(c.dims, c.rooms, t, 0.1, "砂", 18.0, 0.05);
    const Member inside[] = {
        {"砂", 2.7, 3.7, 0.1, 1, 6, 0.6},
        {"    垂直ハンチ", 0.15, 0.15, 0.1, -2, 24, 0.6},
        {"  水平横ハンチ", 2.4, 0.1, 0.1, -2, 12, 0.55 + 0.1 / 3},
        {"  水平縦ハンチ", 0.1, 3.4, 0.1, -2, 12, 0.55 + 0.1 / 3},
        {" 隅角部ハンチA", 0.1, 0.1 / r2, 0.1 / r2, -3, 48, 0.5875},
        {" 隅角部ハンチB", 0.1, 0.1 / r2, r2 * 0.15 - 0.2 / r2, -2, 24, 0.55 + 0.1 / 3},
    };
    expectMembers(t, inside, std::size(inside));

    // On a first layer that reaches the haunch top (within 0.0001): rooms and the vertical
    // haunch only.
    buildStabiliserTableCentred(c.dims, c.rooms, t, 0.2, "砂", 18.0, 0.29995);
    EXPECT_EQ(t.memberCount, 2);
    EXPECT_EQ(t.rows[1].memberName, "    垂直ハンチ");
}

TEST(FloatingStabiliser, NoLayerNoHaunchAndRoomGroups) {
    Caisson c = twoByThree();
    CaissonMemberTable t;
    buildStabiliserTableCentred(c.dims, c.rooms, t, 0.00009, "砂", 18.0, 0.0);
    EXPECT_EQ(t.memberCount, 0);

    // Haunches of at most 0.0001: the slab top counts as the haunch top, case 1, and no
    // vertical haunch is written.
    for (double h : {0.0, 0.00005}) {
        c.dims.h = c.dims.g = h;
        buildStabiliserTableCentred(c.dims, c.rooms, t, 0.6, "砂", 18.0, 0.0);
        EXPECT_EQ(t.memberCount, 1) << h;
    }

    // Widths 3.0, 3.5, 3.0 and lengths 4.0, 4.0: 3.0 x 4.0 for 4 rooms, 3.5 x 4.0 for 2.
    // Rooms at 2.0, 5.45, 8.9 (walls 0.5, partitions 0.2): the 3.0 rooms average 5.45.
    c = twoByThree({3.0, 3.5, 3.0}, {4.0, 4.0});
    buildStabiliserTableCentred(c.dims, c.rooms, t, 0.6, "砂", 18.0, 0.0);
    ASSERT_EQ(t.memberCount, 2 + 1 + 2 + 1 + 1);
    EXPECT_EQ(t.rows[0].memberWidth, 3.0);
    EXPECT_EQ(t.rows[0].memberPieceCount, 4);
    EXPECT_NEAR(t.rows[0].memberCentreX, 5.45, 1e-12);
    EXPECT_EQ(t.rows[1].memberWidth, 3.5);
    EXPECT_EQ(t.rows[1].memberPieceCount, 2);
    EXPECT_NEAR(t.rows[1].memberCentreX, 5.45, 1e-12);
    EXPECT_EQ(t.rows[2].memberPieceCount, 24);  // vertical haunch: 4 corners of 3 x 2 rooms
    EXPECT_EQ(t.rows[3].memberPieceCount, 8);   // across, width 3.0: 2 rooms x 2 along x 2
    EXPECT_EQ(t.rows[4].memberPieceCount, 4);   // across, width 3.5
    EXPECT_EQ(t.rows[5].memberPieceCount, 12);  // along: 2 lengths alike x 3 across x 2
}

TEST(FloatingStabiliser, TopBandLabels) {
    Caisson c = twoByThree();
    c.dims.hasTopBand = 1;
    CaissonMemberTable t;
    buildStabiliserTableCentred(c.dims, c.rooms, t, 0.6, "砂", 18.0, 0.0);
    EXPECT_EQ(t.rows[2].memberName, "    水平ハンチ");
    EXPECT_EQ(t.rows[2].memberNote, "          法直");
    EXPECT_EQ(t.rows[3].memberName, "    水平ハンチ");
    EXPECT_EQ(t.rows[3].memberNote, "          法平");
}

TEST(FloatingStabiliser, TenByTenDistinctRoomsFitTheTable) {
    // Ten distinct widths and ten distinct lengths: 100 groups and 23 haunch members for a
    // layer across the haunch top (case 2: slab 0.8, haunch top 1.0, 0.6 on 0.1).
    CaissonBlockPart k = exampleCaisson();
    setRooms(k, {1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9}, {2.0, 2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.7, 2.8, 2.9});
    const CaissonDimensions d = caissonDimensions(k);
    CaissonMemberTable t;
    RoomCentres rooms;
    caissonMemberVolumes(d, t, rooms);
    buildStabiliserTableCentred(d, rooms, t, 0.6, "砂", 18.0, 0.1);
    EXPECT_EQ(t.memberCount, kMemberRowCapacity);
    EXPECT_EQ(t.rows[99].memberWidth, 1.9);
    EXPECT_EQ(t.rows[99].memberLength, 2.9);
    EXPECT_EQ(t.rows[99].memberPieceCount, 1);
    EXPECT_EQ(t.rows[122].memberName, " 隅角部ハンチB");
}

}  // namespace
