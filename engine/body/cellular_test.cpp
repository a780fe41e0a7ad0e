// Cellular blocks: member table (cut at the water level for the buoyancy) and elements.
// Expected values are worked out by hand in the comments beside them.
#include "engine/body/cellular.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/body/body_test_fixture.h"
#include "engine/body/elements.h"
#include "engine/core/engine_data.h"
#include "engine/core/run_values.h"

namespace engine {
namespace {

constexpr double kEps = 1e-9;

class CellularTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRule = condition.RoundingRuleSwitch;
        savedWiden = RoundingWideningSwitch;
        condition.RoundingRuleSwitch = 1;
        RoundingWideningSwitch = 0;
    }
    void TearDown() override {
        condition.RoundingRuleSwitch = savedRule;
        RoundingWideningSwitch = savedWiden;
    }
    int savedRule = 0, savedWiden = 0;
};

// The block worked by hand below: bottom at Y = -10, height 10, box 6 x 5, walls 0.5,
// partitions 0.3, two rooms across (2.2 and 2.5: 6 - 1 - 0.3 = 4.7) and two along (2.0 and
// 1.7: 5 - 1 - 0.3 = 3.7), haunch 0.2, sea-side horizontal footing 1.0 x 0.5 with a haunch
// of 0.4; concrete 23.0 / 13.1; one sand layer from the top to the bottom (10 m).
//   room centres: c0 = 1.0 + 0.5 + 1.1 = 2.6; c1 = 1.0 + 0.5 + 2.2 + 0.3 + 1.25 = 5.25
BlockRecord handBlock() {
    BlockRecord b;
    b.kind = kBlockCellular;
    b.name = "セルラー";
    b.partialFactorClass = 1;
    b.placementX = 0;
    b.placementY = -10;
    b.footingType = 3;
    b.caissonHeight = 10;
    b.footingHeight = 0.5;
    b.footingHaunch = 0.4;
    b.caissonWidth = 6;
    b.footingLength = 1.0;
    b.sideWallThicknessAcross = 0.5;
    b.partitionThicknessAcross = 0.3;
    b.caissonLength = 5;
    b.sideWallThicknessAlong = 0.5;
    b.partitionThicknessAlong = 0.3;
    b.verticalHaunch = 0.2;
    b.roomsAcross = 2;
    b.roomsAlong = 2;
    b.roomWidths[0] = 2.2;
    b.roomWidths[1] = 2.5;
    b.roomLengths[0] = 2.0;
    b.roomLengths[1] = 1.7;
    b.aboveWaterUnitWeight = 23.0;
    b.caissonSubmergedUnitWeight = 13.1;
    b.fillLayerCount = 1;
    FillLayer& f = b.fillLayers[0];
    f.layerName = "中詰砂";
    f.layerThickness[0] = f.layerThickness[1] = 10;
    f.saturatedUnitWeight = 20.0;
    f.wetUnitWeight = 18.0;
    f.submergedUnitWeight = 10.0;
    f.partialFactorClass = 2;
    f.pullOutSwitch = 2;
    return b;
}

// One room 4 x 4 in a 5 x 5 x 8 box, no footing, no haunch.
BlockRecord simpleBlock() {
    BlockRecord b;
    b.kind = kBlockCellular;
    b.name = "S";
    b.placementY = 0;
    b.footingType = 5;
    b.caissonHeight = 8;
    b.caissonWidth = 5;
    b.sideWallThicknessAcross = 0.5;
    b.caissonLength = 5;
    b.sideWallThicknessAlong = 0.5;
    b.roomsAcross = 1;
    b.roomsAlong = 1;
    b.roomWidths[0] = 4;
    b.roomLengths[0] = 4;
    b.aboveWaterUnitWeight = 24.0;
    b.caissonSubmergedUnitWeight = 14.0;
    return b;
}

double rowVolume(const CaissonMember& m) { return m.B * m.L * m.H * m.count / m.divisor; }

TEST_F(CellularTest, MemberTableOfTheHandBlock) {
    CaissonMemberTable t;
    clearCaissonMemberTable(t);
    double c[kCellularMaxRooms] = {};
    CellularRoomPositions pos;
    buildCellularMemberTable(handBlock(), 0.0, 0, t, c, &pos);
    ASSERT_EQ(t.count, 12);
    EXPECT_NEAR(c[0], 2.6, kEps);
    EXPECT_NEAR(c[1], 5.25, kEps);
    struct Want { const char* name; int d; int n; double volume; double cx; double cy; };
    //   0 side walls along  0.5*5*10*2 = 50     at f + B/2 = 4
    //   1 end walls          5*0.5*10*2 = 50    at 1 + 0.5 + 5/2 = 4
    //   2 partitions along   0.3*4*10 = 12      at 1 + 0.5 + 2.2 + 0.15 = 3.85
    //   3 partitions across  4.7*0.3*10 = 14.1  at (2.2*2.6 + 2.5*5.25) / 4.7 = 18.845/4.7
    //   4 haunches           0.2*0.2*10*16/2 = 3.2  at (2.6 + 5.25)/2 = 3.925
    //   5 footing            1*5*0.5 = 2.5      at 0.5, height 0.25
    //   6 footing haunch     0.4*5*0.4/2 = 0.4  at 1 - 0.4/3, height 0.5 + 0.4/3
    const Want want[] = {
        {"側 壁   縦断側  ", 1, 2, 50, 4, 5},
        {"側 壁   横断側  ", 1, 2, 50, 4, 5},
        {"隔 壁   縦断側  ", 1, 1, 12, 3.85, 5},
        {"隔 壁   横断側  ", 1, 1, 14.1, 18.845 / 4.7, 5},
        {"垂直ハンチ      ", 2, 16, 3.2, 3.925, 5},
        {"フーチング      ", 1, 1, 2.5, 0.5, 0.25},
        {"フーチングハンチ", 2, 1, 0.4, 1 - 0.4 / 3, 0.5 + 0.4 / 3},
    };
    for (int r = 0; r < 7; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(t.rows[r].name, want[r].name);
        EXPECT_EQ(t.rows[r].divisor, want[r].d);
        EXPECT_EQ(t.rows[r].count, want[r].n);
        EXPECT_NEAR(rowVolume(t.rows[r]), want[r].volume, 1e-9);
        EXPECT_NEAR(t.rows[r].centroidX, want[r].cx, 1e-9);
        EXPECT_NEAR(t.rows[r].centroidY, want[r].cy, 1e-9);
        EXPECT_DOUBLE_EQ(t.rows[r].unitWeight, 23.0);
    }
    for (int r = 7; r < 12; ++r) EXPECT_EQ(t.rows[r].count, 0);
}

TEST_F(CellularTest, WaterLevelCutsTheMembers) {
    // Hand block, bottom -10: footing top -9.5, footing haunch top -9.1.
    struct Case {
        const char* what;
        double level;
        double wallH;            // H of rows 0-4
        int footingCount;        // row 5
        double footingH;
        int haunch1, haunch2;    // counts of rows 6 and 7
        const char* name6;
        double B6, B7, H67;
    };
    const std::vector<Case> cases = {
        // state 1: walls to the level (5 m), footing and whole haunch unchanged
        {"level halfway up the walls", -5.0, 5.0, 1, 0.5, 1, 0, "フーチングハンチ", 0.4, 0.0, 0.4},
        // state 2: the level 0.1 below the haunch top: e = 0.1; triangle 0.3 wide and a
        // rectangle 0.1 wide, both 0.3 high
        {"level in the footing haunch", -9.2, 0.8, 1, 0.5, 1, 1, "ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     ", 0.3, 0.1, 0.3},
        // state 3: level 0.2 above the bottom: no haunch rows, footing 0.2 high
        {"level in the footing", -9.8, 0.2, 1, 0.2, 0, 0, "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaissonMemberTable t;
        clearCaissonMemberTable(t);
        double rc[kCellularMaxRooms] = {};
        buildCellularMemberTable(handBlock(), c.level, 1, t, rc);
        for (int r = 0; r <= 4; ++r) {
            EXPECT_NEAR(t.rows[r].H, c.wallH, 1e-9);
            EXPECT_NEAR(t.rows[r].centroidY, c.wallH / 2, 1e-9);
        }
        EXPECT_EQ(t.rows[5].count, c.footingCount);
        EXPECT_NEAR(t.rows[5].H, c.footingH, 1e-9);
        EXPECT_EQ(t.rows[6].count, c.haunch1);
        EXPECT_EQ(t.rows[7].count, c.haunch2);
        if (c.haunch1) {
            EXPECT_EQ(t.rows[6].name, c.name6);
            EXPECT_NEAR(t.rows[6].B, c.B6, 1e-9);
            EXPECT_NEAR(t.rows[6].H, c.H67, 1e-9);
        }
        if (c.haunch2) {
            EXPECT_EQ(t.rows[7].name, "ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     ");
            EXPECT_NEAR(t.rows[7].B, c.B7, 1e-9);
            // the rectangle lies against the wall at x = 1.0: centre 1.0 - 0.05
            EXPECT_NEAR(t.rows[7].centroidX, 0.95, 1e-9);
            // the triangle's vertical side at 1.0 - 0.1: centre 0.9 - 0.3/3 = 0.8
            EXPECT_NEAR(t.rows[6].centroidX, 0.8, 1e-9);
        }
        EXPECT_NEAR(t.rows[0].unitWeight, 9.9, 1e-12);   // 23.0 - 13.1
    }
}

TEST_F(CellularTest, SideWallOptionsAndSlitsMeasuredFromTheSameOrigin) {
    // Hand block (sea-side footing: the box begins at f = 1.0), slits 1 m below the top,
    // 2 m high: bottom of the opening at 10 - 1 - 2 = 7 above the block's bottom.
    BlockRecord b = handBlock();
    for (SlitOpening* s : {&b.insideSideWallSlit, &b.outsideSideWallSlit, &b.partitionSlit,
                           &b.crossSideWallSlit}) {
        s->present = 1;
        s->distanceFromTop = 1.0;
        s->openingHeight = 2.0;
    }
    b.insideSideWallSlit.openingWidths[0] = 1.0;
    b.insideSideWallSlit.openingWidths[1] = 0.7;
    b.outsideSideWallSlit.openingWidths[0] = 0.5;
    b.outsideSideWallSlit.openingWidths[1] = 0.5;
    b.partitionSlit.openingWidths[0] = 1.0;
    b.partitionSlit.openingWidths[1] = 1.2;
    b.crossSideWallSlit.openingWidths[0] = 1.0;
    b.crossSideWallSlit.openingWidths[1] = 1.0;
    CaissonMemberTable t;
    clearCaissonMemberTable(t);
    double c[kCellularMaxRooms] = {};
    buildCellularMemberTable(b, 0, 0, t, c);
    // Inside side wall: t x (1.0 + 0.7) x 2 deducted, centre across in the land-side wall
    // f + B - t/2 = 1 + 6 - 0.25 = 6.75, height 7 + 1 = 8.
    EXPECT_EQ(t.rows[8].name, " 側壁港内側 控除");
    EXPECT_EQ(t.rows[8].divisor, -1);
    EXPECT_NEAR(t.rows[8].L, 1.7, 1e-12);
    EXPECT_NEAR(t.rows[8].centroidX, 6.75, 1e-12);
    EXPECT_NEAR(t.rows[8].centroidY, 8.0, 1e-12);
    EXPECT_NEAR(t.rows[8].centroidX, t.rows[0].centroidX + 2.75, 1e-12);
    // Outside side wall: in the sea-side wall at f + t/2 = 1.25.
    EXPECT_EQ(t.rows[9].name, " 側壁港外側 控除");
    EXPECT_NEAR(t.rows[9].centroidX, 1.25, 1e-12);
    // Partitions across: count nL - 1 = 1, width 2.2, at (2.6*1.0 + 5.25*1.2)/2.2.
    EXPECT_EQ(t.rows[10].count, 1);
    EXPECT_NEAR(t.rows[10].B, 2.2, 1e-12);
    EXPECT_NEAR(t.rows[10].L, 0.3, 1e-12);
    EXPECT_NEAR(t.rows[10].centroidX, 8.9 / 2.2, 1e-12);
    // End walls: count 2, width 2.0, at (2.6 + 5.25)/2.
    EXPECT_EQ(t.rows[11].count, 2);
    EXPECT_NEAR(t.rows[11].centroidX, 3.925, 1e-12);

    // One side wall only (inside, option 2): the rooms start right at f; wall at
    // f + B - t/2; no outside slit.
    b.sideWallOption = 2;
    clearCaissonMemberTable(t);
    buildCellularMemberTable(b, 0, 0, t, c);
    EXPECT_EQ(t.rows[0].count, 1);
    EXPECT_NEAR(t.rows[0].centroidX, 6.75, 1e-12);
    EXPECT_NEAR(c[0], 1.0 + 1.1, 1e-12);
    EXPECT_NEAR(t.rows[1].B, 5.5, 1e-12);
    EXPECT_EQ(t.rows[9].count, 0);
    EXPECT_EQ(t.rows[8].count, 1);

    // Buoyancy with the level below the opening: the slit rows have height 0.
    b.sideWallOption = 0;
    clearCaissonMemberTable(t);
    buildCellularMemberTable(b, -5.0, 1, t, c);
    EXPECT_EQ(t.rows[8].H, 0.0);
    // Level 1 m into the opening (bottom at -3): 1 m of it deducted, centred at 7.5.
    clearCaissonMemberTable(t);
    buildCellularMemberTable(b, -2.0, 1, t, c);
    EXPECT_NEAR(t.rows[9].H, 1.0, 1e-12);
    EXPECT_NEAR(t.rows[9].centroidY, 7.5, 1e-12);
}

TEST_F(CellularTest, TrapezoidFootingWithoutHaunchHasNoHaunchRows) {
    BlockRecord b = handBlock();
    b.footingType = 4;
    b.footingHaunch = 0;
    CaissonMemberTable t;
    clearCaissonMemberTable(t);
    double c[kCellularMaxRooms] = {};
    buildCellularMemberTable(b, 0, 0, t, c);
    EXPECT_EQ(t.rows[5].count, 1);
    EXPECT_EQ(t.rows[6].count, 0);
    EXPECT_EQ(t.rows[7].count, 0);
    for (int r = 0; r < 12; ++r) {
        EXPECT_TRUE(std::isfinite(t.rows[r].B));
        EXPECT_TRUE(std::isfinite(t.rows[r].centroidX));
    }
}

TEST_F(CellularTest, PlainBlockInWeightMode) {
    CaissonMemberTable t;
    clearCaissonMemberTable(t);
    double c[kCellularMaxRooms] = {};
    buildCellularMemberTable(simpleBlock(), 3.0, 0, t, c);
    const int counts[12] = {2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(t.rows[r].count, counts[r]) << r;
        EXPECT_DOUBLE_EQ(t.rows[r].unitWeight, 24.0);
    }
    EXPECT_DOUBLE_EQ(t.rows[0].H, 8.0);
    EXPECT_DOUBLE_EQ(t.rows[1].H, 8.0);
}

TEST_F(CellularTest, WeightOfTheHandBlock) {
    // Tide level -4: the sand layer (0 .. 10 above the bottom) has its part above the
    // water from 6 to 10 (4 m, centre 8) and below from 0 to 6 (6 m, centre 3).
    // Concrete 132.2 m3 * 23 = 3040.6 kN -> / 5 m = 608.12 kN/m
    // Sand above, wet 18: fills 4*(2.2+2.5)*(2.0+1.7) = 69.56, haunches
    //   16 * 0.2*0.2/2 * 4 = 1.28 -> 68.28 m3 -> 1229.04 kN -> 245.808 kN/m
    //   (rows 316.8 + 360 + 269.28 + 306 - 23.04)
    // Sand below, saturated 20: 6*4.7*3.7 = 104.34 - 1.92 = 102.42 -> 2048.4 -> 409.68
    // Total 1263.608 kN/m. Volumes: 132.2 + 68.28 + 102.42 = 302.9 = 6*5*10 + 2.5 + 0.4.
    auto list = std::make_unique<ElementList>();
    ASSERT_EQ(computeCellularBlockWeight(4, handBlock(), *list, -4.0, 0), 0);
    ASSERT_EQ(list->count, 3);
    for (int e = 0; e < 3; ++e) sumElementList(list->elements[e]);
    const ElementRecord& concrete = list->elements[0];
    const ElementRecord& above = list->elements[1];
    const ElementRecord& below = list->elements[2];
    EXPECT_EQ(concrete.name, "セルラー");
    EXPECT_EQ(concrete.materialClass, 1);
    EXPECT_EQ(concrete.part, 0);
    EXPECT_EQ(concrete.blockSlot, 4);
    EXPECT_EQ(concrete.rowCount, 7);
    EXPECT_NEAR(concrete.sumVolume, 132.2, 1e-9);
    EXPECT_NEAR(concrete.weightPerMetre, 608.12, 1e-9);
    EXPECT_EQ(above.name, "中詰砂-水上");
    EXPECT_EQ(above.rows[0].name, "中詰砂-水上");
    EXPECT_EQ(above.part, 1);
    EXPECT_EQ(above.deductFlag, 2);
    EXPECT_EQ(above.materialClass, 2);
    EXPECT_DOUBLE_EQ(above.rows[0].unitWeight, 18.0);
    EXPECT_NEAR(above.sumWeight, 1229.04, 1e-6);
    EXPECT_NEAR(above.weightPerMetre, 245.808, 1e-9);
    EXPECT_EQ(below.name, "中詰砂-水中");
    EXPECT_DOUBLE_EQ(below.rows[0].unitWeight, 20.0);
    EXPECT_NEAR(below.weightPerMetre, 409.68, 1e-9);
    EXPECT_NEAR(concrete.weightPerMetre + above.weightPerMetre + below.weightPerMetre, 1263.608,
                1e-9);
    EXPECT_NEAR(concrete.sumVolume + above.sumVolume + below.sumVolume, 302.9, 1e-9);
    // Rows of the part above: four filling bodies (two room widths by two lengths), the
    // first named, then one merged haunch row of 16 pieces at the mean room centre.
    ASSERT_EQ(above.rowCount, 5);
    EXPECT_EQ(above.rows[1].name, "");
    EXPECT_EQ(above.rows[4].name, "      垂直ハンチ");
    EXPECT_EQ(above.rows[4].pieces, 16);
    EXPECT_EQ(above.rows[4].divisor, -2);
    EXPECT_DOUBLE_EQ(above.rows[4].x, 3.925);
    EXPECT_DOUBLE_EQ(above.rows[4].y, -2.0);   // -10 + 8
    // concrete positions: the footing haunch at 1 - 0.4/3 = 0.8667, -10 + 0.6333 = -9.3667
    EXPECT_DOUBLE_EQ(concrete.rows[6].x, 0.867);
    EXPECT_DOUBLE_EQ(concrete.rows[6].y, -9.367);
}

TEST_F(CellularTest, EqualUnitWeightsKeepTheLayerWhole) {
    BlockRecord b = handBlock();
    b.fillLayers[0].wetUnitWeight = 20.0;
    auto list = std::make_unique<ElementList>();
    computeCellularBlockWeight(0, b, *list, -4.0, 0);
    ASSERT_EQ(list->count, 2);
    EXPECT_EQ(list->elements[1].name, "中詰砂");
    sumElementList(list->elements[1]);
    // whole layer 10 m: 10*4.7*3.7 - 16*0.02*10 = 173.9 - 3.2 = 170.7 m3
    EXPECT_NEAR(list->elements[1].sumVolume, 170.7, 1e-9);
}

TEST_F(CellularTest, BuoyancyMode) {
    // Level halfway (-5): the concrete with walls 5 m high and 9.9 kN/m3; the layer's
    // submerged part only (0 .. 5), named plainly, 20 - 10 = 10 kN/m3.
    auto list = std::make_unique<ElementList>();
    ASSERT_EQ(computeCellularBlockWeight(0, handBlock(), *list, -5.0, 1), 0);
    ASSERT_EQ(list->count, 2);
    EXPECT_EQ(list->elements[1].name, "中詰砂");
    EXPECT_DOUBLE_EQ(list->elements[1].rows[0].unitWeight, 10.0);
    EXPECT_NEAR(list->elements[1].rows[0].height, 5.0, 1e-12);
    EXPECT_NEAR(list->elements[0].rows[0].unitWeight, 9.9, 1e-12);
    // Level at (or below) the bottom: nothing listed.
    auto empty = std::make_unique<ElementList>();
    EXPECT_EQ(computeCellularBlockWeight(0, handBlock(), *empty, -10.0, 1), -1);
    EXPECT_EQ(computeCellularBlockWeight(0, handBlock(), *empty, -10.5, 1), -1);
    EXPECT_EQ(empty->count, 0);
}

TEST_F(CellularTest, RoomGroupsAndMergedRooms) {
    // Rooms along 4.0, 4.0 and 5.0: two groups, counts 2 and 1. Two equal rooms across
    // (2.0 each, centres 0.5 + 1 = 1.5 and 0.5 + 2 + 0.3 + 1 = 3.8): one filling row
    // per group with the summed count and x = (1.5 + 3.8)/2 = 2.65.
    BlockRecord b = simpleBlock();
    b.roomsAcross = 2;
    b.roomsAlong = 3;
    b.caissonWidth = 5.3;
    b.partitionThicknessAcross = 0.3;
    b.roomWidths[0] = b.roomWidths[1] = 2.0;
    b.caissonLength = 14.6;
    b.partitionThicknessAlong = 0.3;
    b.roomLengths[0] = 4.0;
    b.roomLengths[1] = 4.0;
    b.roomLengths[2] = 5.0;
    b.verticalHaunch = 0;   // still listed, with B = L = 0
    b.fillLayerCount = 1;
    b.fillLayers[0].layerName = "砂";
    b.fillLayers[0].layerThickness[0] = b.fillLayers[0].layerThickness[1] = 8;
    b.fillLayers[0].saturatedUnitWeight = 20;
    b.fillLayers[0].wetUnitWeight = 18;
    auto list = std::make_unique<ElementList>();
    computeCellularBlockWeight(0, b, *list, -1.0, 0);
    ASSERT_EQ(list->count, 2);
    const ElementRecord& e = list->elements[1];
    // filling rows: group 4.0 (count 2 per room, 4 merged) and 5.0 (2 merged), then the
    // haunch pieces, equal in both groups: one row of 4 * 2 * 3 = 24.
    ASSERT_EQ(e.rowCount, 3);
    EXPECT_NEAR(e.rows[0].length, 4.0, 1e-12);
    EXPECT_EQ(e.rows[0].pieces, 4);
    EXPECT_NEAR(e.rows[1].length, 5.0, 1e-12);
    EXPECT_EQ(e.rows[1].pieces, 2);
    EXPECT_DOUBLE_EQ(e.rows[0].x, 2.65);
    EXPECT_EQ(e.rows[1].name, "");
    EXPECT_EQ(e.rows[2].pieces, 24);
    EXPECT_EQ(e.rows[2].base, 0.0);
    EXPECT_EQ(e.rows[2].name, "      垂直ハンチ");
}

// Rooms beyond the eight that the slit widths and room centres hold are refused.
class CellularBoundsTest : public test::BodyTest {};

TEST_F(CellularBoundsTest, MoreThanEightRoomsEndTheRun) {
    BlockRecord b = simpleBlock();
    b.roomsAcross = 9;
    auto list = std::make_unique<ElementList>();
    const EngineExit exit = expectRunEnds([&] { computeCellularBlockWeight(0, b, *list, 0, 0); });
    EXPECT_EQ(exit.status, -1);
    EXPECT_EQ(list->count, 0);
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0].caption, "セルラー");
}

}  // namespace
}  // namespace engine
