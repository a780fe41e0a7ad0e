// The sloping-top caisson editor's rules without widgets: free sizes and spreading, the
// haunch code, the checks of "終了", the store and the loading, by hand-worked cases.
#include "design/blocks/sloping_caisson_editing.h"

#include <gtest/gtest.h>

#include <functional>

namespace design {
namespace {

TEST(SlopingCaissonRooms, FreeSizesAndSpreading) {
    // 20 - 0.6 - 0.4 - 2 x 0.25 = 18.5; 18.5 / 3 = 6.1667 -> 6.167 twice, 18.5 - 12.334 = 6.166.
    const double across = slopingFreeWidth(20, 0.6, 0.4, 0.25, 3);
    EXPECT_DOUBLE_EQ(across, 18.5);
    RoomSpread s = spreadRooms(across, 3);
    EXPECT_EQ(s.freeText, "18.500");
    EXPECT_EQ(s.rooms, (std::vector<std::string>{"6.167", "6.167", "6.166"}));
    // A rear wall thicker than the front wall counts once: 20 - 0.4 - 0.6 - 0.5 = 18.5 again.
    EXPECT_DOUBLE_EQ(slopingFreeWidth(20, 0.4, 0.6, 0.25, 3), 18.5);
    // 15 - 2 x 0.5 - 2 x 0.3 = 13.4; 13.4 / 3 = 4.4667 -> 4.467 twice, 13.4 - 8.934 = 4.466.
    SlopingCaissonInput in;
    in.roomsAlong = 3;
    in.dims[kSlpLength] = 15;
    in.dims[kSlpSideWall] = 0.5;
    in.dims[kSlpPartitionAlong] = 0.3;
    EXPECT_DOUBLE_EQ(slopingFreeLength(in), 13.4);
    s = spreadRooms(slopingFreeLength(in), 3);
    EXPECT_EQ(s.freeText, "13.400");
    EXPECT_EQ(s.rooms, (std::vector<std::string>{"4.467", "4.467", "4.466"}));
    // No free width (1 - 0.5 - 0.5 = 0): the label and the rooms in use are emptied.
    s = spreadRooms(slopingFreeWidth(1, 0.5, 0.5, 0, 2), 2);
    EXPECT_FALSE(s.fits);
    EXPECT_EQ(s.freeText, "");
    EXPECT_EQ(s.rooms, (std::vector<std::string>{"", ""}));
}

TEST(SlopingCaissonHaunch, CodeAndOptionsBothWays) {
    struct Case {
        bool square, end;
        int code;
    };
    for (const Case c : {Case{false, true, 0}, Case{true, false, 1}, Case{false, false, 2}, Case{true, true, 3}}) {
        EXPECT_EQ(haunchShapeCode(c.square, c.end), c.code);
        bool square = !c.square, end = !c.end;
        haunchOptionsOf(c.code + 0.00005, square, end);
        EXPECT_EQ(square, c.square) << c.code;
        EXPECT_EQ(end, c.end) << c.code;
    }
    bool square = false, end = false;
    haunchOptionsOf(7, square, end);  // any other code: 四角 with 端部あり
    EXPECT_TRUE(square);
    EXPECT_TRUE(end);
}

// A caisson that passes every check: 20 wide, front, rear and partition walls 0.5, three
// rooms of 6 (20 - 0.5 - 0.5 - 1.0 = 18); 10 long, side walls 0.5, one room of 9; 20 high
// on a slab of 1; sloping part 0.5 thick and 5 high at 45 degrees; haunch 0.3 (三角, 端部あり);
// layers 5 and 14 (20 - 1 = 19).
SlopingCaissonInput passing() {
    SlopingCaissonInput in = newSlopingCaissonInput(0);
    in.roomsAcross = 3;
    auto& d = in.dims;
    d[kSlpWidth] = 20;
    d[kSlpFrontWall] = 0.5;
    d[kSlpRearWall] = 0.5;
    d[kSlpPartitionAcross] = 0.5;
    for (int i = 0; i < 3; ++i) d[kFirstRoomWidthBox + i] = 6;
    d[kSlpLength] = 10;
    d[kSlpSideWall] = 0.5;
    d[kFirstRoomLengthBox] = 9;
    d[kSlpHeight] = 20;
    d[kSlpBottomSlab] = 1;
    d[kSlpSlopeThickness] = 0.5;
    d[kSlpSlopeHeight] = 5;
    d[kSlpHaunch] = 0.3;
    d[kSlpFootingHeight] = 1;
    d[kSlpFootingLength] = 2;
    return in;
}

FillLayerWork layers(std::vector<double> thickness) {
    FillLayerWork w;
    w.count = static_cast<int16_t>(thickness.size());
    for (std::size_t j = 0; j < thickness.size(); ++j) w.rows[j].thickness.fill(thickness[j]);
    return w;
}

TEST(SlopingCaissonChecks, TheFirstFaultInOrder) {
    // The slope at 45 degrees with t 0.5, tf 0.5, H 20, hs 5 and the haunch 0.3:
    // a = 0.5 / sin 45 = 0.70711, k = (0.70711 - 0.5) x tan 45 = 0.20711,
    // upper = 20 - 5 - 0.20711 = 14.79289, lower = upper - 0.3 / cos 45 = 14.36863.
    struct Case {
        const char* what;
        std::function<void(SlopingCaissonInput&, FillLayerWork&)> change;
        const char* fault;  // nullptr: passes
    };
    const char* angle = "入力に誤りがあります。(傾斜部の角度)";
    const std::vector<Case> cases = {
        {"passing", [](auto&, auto&) {}, nullptr},
        {"unit weight 0", [](auto& in, auto&) { in.unitWeightBelow = 0; }, "入力に誤りがあります。(単位体積重量)"},
        {"no front wall", [](auto& in, auto&) { in.dims[kSlpFrontWall] = 0; }, "入力に誤りがあります。(形状寸法)"},
        {"no footing needs no footing sizes",
         [](auto& in, auto&) {
             in.footingIndex = kNoFootingIndex;
             in.dims[kSlpFootingHeight] = in.dims[kSlpFootingLength] = 0;
         },
         nullptr},
        {"a room of 0", [](auto& in, auto&) { in.dims[kFirstRoomWidthBox + 2] = 0; },
         "入力値に誤りがあります。(横断室寸法)"},
        // 20 - 1 - 0.8 - 2 x 0.4 = 17.4: three rooms of 5.8 fill it (the layers 4 and 15 keep
        // the boundary 16 away from the slope of this front wall: upper 15.293, lower 14.869).
        {"rooms 5.8 x 3 fill 17.4",
         [](auto& in, auto& w) {
             in.dims[kSlpFrontWall] = 1;
             in.dims[kSlpRearWall] = 0.8;
             in.dims[kSlpPartitionAcross] = 0.4;
             for (int i = 0; i < 3; ++i) in.dims[kFirstRoomWidthBox + i] = 5.8;
             w = layers({4, 15});
         },
         nullptr},
        {"rooms 5.8, 5.8, 5.7",
         [](auto& in, auto&) {
             in.dims[kSlpFrontWall] = 1;
             in.dims[kSlpRearWall] = 0.8;
             in.dims[kSlpPartitionAcross] = 0.4;
             in.dims[kFirstRoomWidthBox] = in.dims[kFirstRoomWidthBox + 1] = 5.8;
             in.dims[kFirstRoomWidthBox + 2] = 5.7;
         },
         "横断室寸法に誤りがあります。\n\n幅－側壁/隔壁厚=17.4  入力値合計=17.3"},
        // 10 - 1 = 9 along; 8.5 leaves 0.5.
        {"room along 8.5", [](auto& in, auto&) { in.dims[kFirstRoomLengthBox] = 8.5; },
         "縦断室寸法に誤りがあります。\n\n長さ－側壁/隔壁厚=9  入力値合計=8.5"},
        {"layers 5 + 13.9",
         [](auto&, auto& w) {
             w = layers({5, 13.9});
         },
         "層厚指定に誤りがあります。"},
        {"no layer", [](auto&, auto& w) { w = layers({}); }, "層厚指定に誤りがあります。"},
        {"per room, room C adds up to 18.9",
         [](auto& in, auto& w) {
             in.layerMode = 1;
             w.rows[1].thickness[2] = 13.9;
         },
         "層厚指定に誤りがあります。"},
        {"angle 0", [](auto& in, auto&) { in.dims[kSlpSlopeAngle] = 0; }, angle},
        {"angle 90", [](auto& in, auto&) { in.dims[kSlpSlopeAngle] = 90; }, angle},
        {"angle 120", [](auto& in, auto&) { in.dims[kSlpSlopeAngle] = 120; }, angle},
        // The boundary 20 - 5.2 = 14.8 lies between lower - 0.1 = 14.269 and upper + 0.1 = 14.893.
        {"boundary 14.8",
         [](auto&, auto& w) {
             w = layers({5.2, 13.8});
         },
         "層の境界は傾斜部下端付近 14.9～14.3 に設定しないでください。"},
        // The same boundary with a 四角 haunch of 0 (lower = upper): 14.8 still within 0.1 of 14.793.
        {"boundary 14.8, square haunch 0",
         [](auto& in, auto& w) {
             in.squareHaunch = true;
             w = layers({5.2, 13.8});
         },
         "層の境界は傾斜部下端付近 14.9～14.7 に設定しないでください。"},
        // tf + w1 - hn = 0.5 + 3.0 - 0.3 = 3.2 < hs / tan 45 + a + hh / sin 45 = 5 + 0.70711 + 0.42426 = 6.131.
        {"first room 3.0 without a first partition",
         [](auto& in, auto&) {
             in.dims[kFirstRoomWidthBox] = 3;
             in.dims[kFirstRoomWidthBox + 1] = in.dims[kFirstRoomWidthBox + 2] = 7.5;
         },
         "第1隔壁は傾斜部より後ろに位置するようにして下さい。"},
        {"first room 3.0 with a first partition",
         [](auto& in, auto&) {
             in.dims[kFirstRoomWidthBox] = 3;
             in.dims[kFirstRoomWidthBox + 1] = in.dims[kFirstRoomWidthBox + 2] = 7.5;
             in.dims[kSlpFirstPartition] = 2;
         },
         nullptr},
        // s + e = 1 + 14 = 15 > upper 14.793; upper - s = 13.79.
        {"end haunch 14 without 端部あり",
         [](auto& in, auto&) {
             in.haunchEnd = false;
             in.dims[kSlpHaunchEnd] = 14;
         },
         "端部ハンチの長さは、前壁傾斜下端より下に位置するようにして下さい。\n設定値 13.79m以下"},
        {"end haunch 14 with 端部あり", [](auto& in, auto&) { in.dims[kSlpHaunchEnd] = 14; }, nullptr},
    };
    for (const Case& c : cases) {
        SlopingCaissonInput in = passing();
        FillLayerWork w = layers({5, 14});
        c.change(in, w);
        const auto fault = checkSlopingCaissonInput(in, w, false);
        if (c.fault)
            EXPECT_EQ(fault.value_or("passed"), c.fault) << c.what;
        else
            EXPECT_FALSE(fault) << c.what << ": " << *fault;
    }
    // SETKSNZR.DAT: a width of 0 passes the shape check; the free width -2 then fails.
    SlopingCaissonInput zero = passing();
    zero.dims[kSlpWidth] = 0;
    EXPECT_EQ(checkSlopingCaissonInput(zero, layers({5, 14}), true).value_or(""),
              "横断室寸法に誤りがあります。\n\n幅－側壁/隔壁厚=-2  入力値合計=18");
}

TEST(SlopingCaissonStore, ANewBlockWithOneRoomEachWayAndNoFooting) {
    DataSet ds;
    ds.blocks.BlockCount = 1;
    SlopingCaissonInput in = passing();
    in.name = "SK1";
    in.roomsAcross = 1;
    in.dims[kSlpPartitionAcross] = 0.4;  // not used by one room
    in.dims[kFirstRoomWidthBox] = 19;
    in.dims[kFirstRoomWidthBox + 1] = 7;  // beyond the count: not stored
    in.footingIndex = kNoFootingIndex;
    in.dims[kSlpSlopeHaunch] = 0.9;  // 三角: the sloping part takes the normal haunch
    in.letterIndex = 1;
    in.placementX = 3;
    in.placementY = -20;
    ds.blocks.slots[2].slopingTop.roomWidthsTransverse[1] = 4.5;
    const FillLayerWork w = layers({5, 14});
    storeSlopingCaisson(in, w, ds, 2, true, SlopingLabelAtOpen{});
    const BlockRecord& b = ds.blocks.slots[2];
    const SlopingTopCaissonPart& k = b.slopingTop;
    EXPECT_EQ(b.blockType, kBlockSlopingTopCaisson);
    EXPECT_EQ(ds.blocks.BlockCount, 2);
    EXPECT_EQ(ds.blocks.BlockLetterIndex[2], 1);
    EXPECT_EQ(k.name, "SK1");
    EXPECT_EQ(k.footingType, 5);
    EXPECT_EQ(k.partitionThicknessTransverse, 0);
    EXPECT_EQ(k.roomWidthsTransverse[0], 19);
    EXPECT_EQ(k.roomWidthsTransverse[1], 4.5);
    EXPECT_EQ(k.footingLength, 0);
    EXPECT_EQ(k.footingHeight, 0);
    EXPECT_EQ(k.slopingHaunchShape, 0);
    EXPECT_EQ(k.slopingHaunchWidth, 0.3);
    EXPECT_EQ(k.slopeAngle, 45);
    EXPECT_EQ(k.fillingLayerCount, 2);
    EXPECT_EQ(k.fillingLayerThickness[1][0], 14);
    EXPECT_EQ(k.fillingLayerThickness[1][1], 0) << "common thickness in the rooms in use only";
    // The label at its default place: (3 + 20 / 2, -20 + 20 / 2).
    EXPECT_EQ(k.labelX, 13);
    EXPECT_EQ(k.labelY, -10);
    EXPECT_GT(k.outlineCount, 0);
}

TEST(SlopingCaissonStore, AMovedLabelMovesWithThePlacement) {
    DataSet ds;
    ds.blocks.BlockCount = 1;
    SlopingTopCaissonPart& k = ds.blocks.slots[0].slopingTop;
    ds.blocks.slots[0].blockType = kBlockSlopingTopCaisson;
    SlopingCaissonInput in = passing();
    in.placementX = 2;
    in.placementY = -5;
    storeSlopingCaisson(in, layers({5, 14}), ds, 0, false, SlopingLabelAtOpen{});
    // Footing type 1 puts the default label 2 further: (2 + 2 + 10, -5 + 10).
    EXPECT_EQ(k.labelX, 14);
    EXPECT_EQ(k.labelY, 5);
    EXPECT_TRUE(slopingLabelAtOpen(k).followsBlock);
    k.labelX = 30;
    k.labelY = 1;
    const SlopingLabelAtOpen moved = slopingLabelAtOpen(k);
    EXPECT_FALSE(moved.followsBlock);
    storeSlopingCaisson(in, layers({5, 14}), ds, 0, false, moved);
    EXPECT_EQ(k.labelX, 30) << "placement unchanged";
    in.placementX = 3;
    in.placementY = -7;
    storeSlopingCaisson(in, layers({5, 14}), ds, 0, false, moved);
    EXPECT_EQ(k.labelX, 31);
    EXPECT_EQ(k.labelY, -1);
    EXPECT_EQ(ds.blocks.BlockCount, 1) << "a changed block is not counted again";
}

TEST(SlopingCaissonLoad, StoredBlockBackIntoTheBoxes) {
    DataSet ds;
    SlopingCaissonInput in = passing();
    in.haunchEnd = false;
    in.dims[kSlpHaunchEnd] = 2;
    in.dims[kSlpSlopeHaunch] = 0.3;  // 三角 stores the normal part's haunch here
    in.layerMode = 1;
    storeSlopingCaisson(in, layers({5, 14}), ds, 0, true, SlopingLabelAtOpen{});
    const SlopingCaissonInput back = slopingCaissonInputOf(ds, 0);
    EXPECT_EQ(back.dims, in.dims);
    EXPECT_FALSE(back.squareHaunch);
    EXPECT_FALSE(back.haunchEnd) << "code 2";
    EXPECT_EQ(back.layerMode, 1);
    EXPECT_EQ(back.roomsAcross, 3);
    const SlopingCaissonInput fresh = newSlopingCaissonInput(4);
    EXPECT_EQ(fresh.letterIndex, 4);
    EXPECT_EQ(fresh.dims[kSlpSlopeAngle], 45);
    EXPECT_FALSE(fresh.squareHaunch);
    EXPECT_TRUE(fresh.haunchEnd);
    EXPECT_EQ(fresh.unitWeightAbove, 24);
    EXPECT_EQ(fresh.unitWeightBelow, 13.9);
}

}  // namespace
}  // namespace design
