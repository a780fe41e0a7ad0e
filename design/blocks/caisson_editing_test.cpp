// The caisson and cellular editor's rules without widgets: room spreading, totals, checks,
// store and loading, by tables of hand-worked cases.
#include "design/blocks/caisson_editing.h"

#include <gtest/gtest.h>

#include "design/blocks/caisson_editor_layout.h"
#include "design/model/defaults.h"

namespace design {
namespace {

// ---------------------------------------------------------------------------------------
// Spreading

struct SpreadCase {
    const char* what;
    // Free size in metres of the caisson's own dimensions, already less walls and partitions; it
    // may be zero or negative, which is the case that must not fit.
    double freeSize;
    int rooms;
    // False when no positive free size is left; the texts are then empty instead of zeros.
    bool fits;
    const char* freeText;
    // One text per room even when nothing fits, so that two rooms give two empty texts and both
    // boxes are emptied, not just left as they were.
    std::vector<std::string> rooms_;
};

// Each share is the free size over the rooms, rounded to three decimals, and the last room takes
// the free size less the other shares, so the texts add up to the free size. A share can be off by
// up to 0.0005, so with ten rooms the last one can be off by up to 0.0045 and can even fall below
// zero.
TEST(CaissonRooms, SpreadingGivesSharesOfThreeDecimalsAndTheRestToTheLastRoom) {
    // The last two arguments of freeWidthAcross are the number of rooms and the side wall option:
    // 0 counts two side walls, 1 counts one.
    const std::vector<SpreadCase> cases = {
        // 10 / 3 = 3.3333 -> 3.333 twice, 10 - 6.666 = 3.334.
        {"three rooms", 10.0, 3, true, "10.000", {"3.333", "3.333", "3.334"}},
        // 12 - 2 x 0.5 - 3 x 0.25 = 10.25; 10.25 / 4 = 2.5625 -> 2.563 (tie away from zero);
        // 10.25 - 3 x 2.563 = 2.561.
        {"two side walls",
         freeWidthAcross(12, 0.5, 0.25, 4, 0),
         4,
         true,
         "10.250",
         {"2.563", "2.563", "2.563", "2.561"}},
        // 12 - 0.5 - 0.75 = 10.75; / 4 = 2.6875 -> 2.688; 10.75 - 8.064 = 2.686.
        {"one side wall",
         freeWidthAcross(12, 0.5, 0.25, 4, 1),
         4,
         true,
         "10.750",
         {"2.688", "2.688", "2.688", "2.686"}},
        // 0.005 / 10 = 0.0005 -> 0.001; 0.005 - 9 x 0.001 = -0.004.
        {"share rounds up",
         0.005,
         10,
         true,
         "0.005",
         {"0.001", "0.001", "0.001", "0.001", "0.001", "0.001", "0.001", "0.001", "0.001", "-0.004"}},
        {"one room", 5.5, 1, true, "5.500", {"5.500"}},
        // 1 - 2 x 0.5 = 0: nothing fits, label and boxes emptied.
        {"no free width", freeWidthAcross(1.0, 0.5, 0, 2, 0), 2, false, "", {"", ""}},
    };
    for (const auto& c : cases) {
        const RoomSpread s = spreadRooms(c.freeSize, c.rooms);
        // The comparisons are on texts, so a lost trailing zero fails as much as a wrong number:
        // 5.5 has to come out as "5.500".
        EXPECT_EQ(s.fits, c.fits) << c.what;
        EXPECT_EQ(s.freeText, c.freeText) << c.what;
        EXPECT_EQ(s.rooms, c.rooms_) << c.what;
    }
}

// Across, the free width is the width less one or two side walls and less one partition fewer than
// there are rooms. Along, two side walls are taken off and there is no option: five rooms have
// four partitions, 4 x 0.2 = 0.8.
TEST(CaissonRooms, FreeSizesCountTheWallsAndPartitions) {
    EXPECT_DOUBLE_EQ(freeWidthAcross(10, 0.5, 0.4, 2, 0), 8.6);  // 10 - 1 - 0.4
    // Option 2 takes off one side wall, just as option 1 does.
    EXPECT_DOUBLE_EQ(freeWidthAcross(10, 0.5, 0.4, 2, 2), 9.1);  // 10 - 0.5 - 0.4
    EXPECT_DOUBLE_EQ(freeLengthAlong(20, 0.4, 0.2, 5), 18.4);    // 20 - 0.8 - 0.8
    EXPECT_TRUE(roomTotalAgrees(8.6, 8.6));
    // The total may miss the free size slightly: 0.00009 off still agrees, while 0.1 off in the
    // next case does not.
    EXPECT_TRUE(roomTotalAgrees(8.60009, 8.6));
    EXPECT_FALSE(roomTotalAgrees(8.5, 8.6));
}

// ---------------------------------------------------------------------------------------
// Sums

TEST(CaissonSums, PitchSumColours) {
    struct Case {
        // The entries not listed in a case are zero, and a zero pitch counts as not entered.
        std::array<double, 8> pitches;
        double sum;
        SumColour colour;
    };
    const std::vector<Case> cases = {
        {{3, 5, 5, 5}, 18, SumColour::Blue},          // 3 + 5 + 5 + 5 = 18 = the height
        {{3, 5, 5, 4}, 17, SumColour::Red},           // 17 against 18
        {{}, 0, SumColour::Black},                    // nothing entered
        {{3, 5, 0.00005, 5, 5}, 18, SumColour::Blue}  // a value below 0.0001 is left out
    };
    for (const auto& c : cases) {
        // The height is 18 in all the cases, so blue and red depend on the pitches alone; with
        // nothing entered the sum stays black instead of turning red against 18.
        const PitchSum s = pitchSum(c.pitches, 18.0);
        // This comparison allows only a few units in the last place. A sum of 18.00005 would fail,
        // which proves that the tiny pitch is skipped and not merely tolerated by the colour rule.
        EXPECT_DOUBLE_EQ(s.sum, c.sum);
        EXPECT_EQ(s.colour, c.colour) << c.sum;
    }
}

// The sums come one per room column, and column 0 is the one examined. The difference passed to
// the agreement test is sum less depth, so its sign tells too little (negative) from too much.
TEST(CaissonSums, LayerSumsAgainstTheEffectiveDepth) {
    // Height 20, bottom slab 1.5: 18.5 to fill.
    const double depth = effectiveFillDepth(false, 20, 1.5);
    EXPECT_DOUBLE_EQ(depth, 18.5);
    // For the cellular kind the slab given is ignored: 15 stays 15 and does not become 13.5.
    EXPECT_DOUBLE_EQ(effectiveFillDepth(true, 15, 1.5), 15);
    FillLayerWork w;
    // Only the rows below the count are summed: 2.0 + 16.5 = 18.5. If the third row were taken in
    // as well, the sum would be 117.5.
    w.count = 2;
    w.rows[0].thickness[0] = 2.0;
    w.rows[1].thickness[0] = 16.5;
    w.rows[2].thickness[0] = 99;  // beyond the count
    EXPECT_DOUBLE_EQ(layerThicknessSums(w)[0], 18.5);
    EXPECT_TRUE(layerDifferenceAgrees(layerThicknessSums(w)[0] - depth));
    w.rows[1].thickness[0] = 16.4;
    EXPECT_FALSE(layerDifferenceAgrees(layerThicknessSums(w)[0] - depth));  // -0.100
}

// The first letter is a full-width Ｗ, not the ASCII one. After it, RC gives 0, NC gives 1 and
// other text gives 2. The mark alone, an empty text and a text without the mark give 3, so "sand"
// and "Ｗsand" differ.
TEST(CaissonSums, MaterialClassOfTheCellText) {
    EXPECT_EQ(materialClassOfText("ＷRC"), 0);
    EXPECT_EQ(materialClassOfText("ＷNC"), 1);
    EXPECT_EQ(materialClassOfText("Ｗsand"), 2);
    EXPECT_EQ(materialClassOfText("Ｗ"), 3);
    EXPECT_EQ(materialClassOfText(""), 3);
    EXPECT_EQ(materialClassOfText("sand"), 3);
}

// ---------------------------------------------------------------------------------------
// Checks

// A cellular block of two rooms across (width 10, side walls 0.5, partition 0.4: 8.6 free),
// one room along (length 10, side walls 0.5: 9.0), 6 high, no footing, one layer of 6.0.
CaissonEditorInput cellular() {
    // The base that the check cases alter. It has to pass all the checks unaltered, or a case
    // could get its text from a fault it did not make.
    CaissonEditorInput in = newCaissonInput(true, 0);
    in.footingIndex = kNoFootingIndex;
    in.roomsAcross = 2;
    in.roomsAlong = 1;
    in.dims[kDimWidth] = 10;
    in.dims[kDimSideWallAcross] = 0.5;
    in.dims[kDimPartitionAcross] = 0.4;
    in.dims[kDimLength] = 10;
    in.dims[kDimSideWallAlong] = 0.5;
    in.dims[kDimHeight] = 6;
    // 4.3 + 4.3 = 8.6 fills the free width exactly, so a change to a wall, the side wall option or
    // a single room breaks the agreement.
    in.roomWidths = {4.3, 4.3};
    in.roomLengths = {9.0};
    return in;
}

// Builds a table with one row per thickness, filling column 0 only, which is room A and also the
// common thickness.
FillLayerWork layers(std::initializer_list<double> thicknesses) {
    FillLayerWork w;
    // The count before the increment is the row to fill, so rows and count grow together and an
    // empty list leaves no layer. The list must not be longer than the table; the callers give two
    // values at most.
    for (double t : thicknesses) w.rows[static_cast<std::size_t>(w.count++)].thickness[0] = t;
    return w;
}

// The texts also pin down the order of the checks. With the partition missing, the free width is
// 9.0 against rooms of 8.6, yet the shape text comes, so the shape is checked before the room
// totals.
TEST(CaissonChecks, TheFirstFailingCheckGivesItsText) {
    struct Case {
        const char* what;
        // Applied to a fresh cellular() input, so that a case holds just its own difference from a
        // valid block.
        std::function<void(CaissonEditorInput&)> change;
        FillLayerWork work;
        // Turns the shape check off for a caisson only. A cellular block of width 0 is refused
        // even when this is true.
        bool skipShape;
        // The whole message, including the numbers printed in it; no value means that the input
        // passes.
        std::optional<std::string> text;
    };
    const std::vector<Case> cases = {
        {"all right", [](CaissonEditorInput&) {}, layers({6.0}), false, std::nullopt},
        {"unit weight", [](CaissonEditorInput& in) { in.unitWeightBelow = 0.00001; }, layers({6.0}), false,
         "入力に誤りがあります。(単位体積重量)"},
        {"rooms short of the free width", [](CaissonEditorInput& in) { in.roomWidths[1] = 4.2; }, layers({6.0}), false,
         "横断室寸法に誤りがあります。\n\n幅－側壁/隔壁厚=8.6  入力値合計=8.5"},
        // One side wall: 10 - 0.5 - 0.4 = 9.1.
        {"one side wall", [](CaissonEditorInput& in) { in.sideWallOption = 1; }, layers({6.0}), false,
         "横断室寸法に誤りがあります。\n\n幅－側壁/隔壁厚=9.1  入力値合計=8.6"},
        {"one side wall, rooms fit",
         [](CaissonEditorInput& in) {
             // Option 2 leaves 10 - 0.5 - 0.4 = 9.1 free, and 2 x 4.55 = 9.1 fills it.
             in.sideWallOption = 2;
             in.roomWidths = {4.55, 4.55};
         },
         layers({6.0}), false, std::nullopt},
        {"a room too small although the total fits",
         [](CaissonEditorInput& in) {
             // The sum is exactly the free 8.6, so only the check of the single rooms can refuse
             // this input.
             in.roomWidths = {0.00005, 8.59995};
         },
         layers({6.0}), false, "入力値に誤りがあります。(横断室寸法)"},
        {"nine shares and a negative last room",
         [](CaissonEditorInput& in) {
             // Ten rooms leave 10 - 1 - 9 x 0.4 = 5.4 while these add up to 0.005. The text is
             // nevertheless the one for a bad room value, so the single rooms are checked before
             // their total.
             in.roomsAcross = 10;
             in.roomWidths = {0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, -0.004};
         },
         layers({6.0}), false, "入力値に誤りがあります。(横断室寸法)"},
        {"room along too small", [](CaissonEditorInput& in) { in.roomLengths[0] = 0; }, layers({6.0}), false,
         "入力値に誤りがあります。(縦断室寸法)"},
        // 10 - 2 x 0.5 = 9.0 along.
        {"rooms along", [](CaissonEditorInput& in) { in.roomLengths[0] = 8.0; }, layers({6.0}), false,
         "縦断室寸法に誤りがあります。\n\n長さ－側壁/隔壁厚=9  入力値合計=8"},
        {"layers short of the height", [](CaissonEditorInput&) {}, layers({3.0, 2.9}), false,
         "層厚指定に誤りがあります。"},
        {"no layers", [](CaissonEditorInput&) {}, layers({}), false, "層厚指定に誤りがあります。"},
        {"cellular width 0 even with the switch", [](CaissonEditorInput& in) { in.dims[kDimWidth] = 0; }, layers({6.0}),
         true, "入力に誤りがあります。(形状寸法)"},
        {"partition across missing", [](CaissonEditorInput& in) { in.dims[kDimPartitionAcross] = 0; }, layers({6.0}),
         false, "入力に誤りがあります。(形状寸法)"},
        {"footing without its height", [](CaissonEditorInput& in) { in.footingIndex = 0; }, layers({6.0}), false,
         "入力に誤りがあります。(形状寸法)"},
    };
    for (const auto& c : cases) {
        // Made anew in each round, because the change writes into it and would otherwise carry
        // over to the next case.
        CaissonEditorInput in = cellular();
        c.change(in);
        EXPECT_EQ(checkCaissonInput(in, c.work, c.skipShape), c.text) << c.what;
    }
}

TEST(CaissonChecks, CaissonLayersFillHeightLessBottomSlabAndTheShapeSwitchSkipsOnlyTheShape) {
    CaissonEditorInput in = cellular();
    in.cellular = false;
    in.dims[kDimBottomSlab] = 0.5;  // 6 - 0.5 = 5.5 to fill
    // 3.0 + 2.5 = 5.5 passes, where the cellular rule would have asked for the full 6.
    EXPECT_EQ(checkCaissonInput(in, layers({3.0, 2.5}), false), std::nullopt);
    EXPECT_EQ(checkCaissonInput(in, layers({3.0, 2.4}), false), "層厚指定に誤りがあります。");
    // Per room: room B must fill too.
    in.layerMode = 1;
    // Room A fills its 5.5 from the start. Room B gets 3.0 + 2.0 = 5.0, so the refusal can come
    // only from the second column.
    FillLayerWork perRoom = layers({3.0, 2.5});
    perRoom.rows[0].thickness[1] = 3.0;
    perRoom.rows[1].thickness[1] = 2.0;
    EXPECT_EQ(checkCaissonInput(in, perRoom, false), "層厚指定に誤りがあります。");
    perRoom.rows[1].thickness[1] = 2.5;
    EXPECT_EQ(checkCaissonInput(in, perRoom, false), std::nullopt);

    // Without a bottom slab: a shape error, unless the switch turns the check off.
    in.dims[kDimBottomSlab] = 0;
    // Back to the common thickness, so that the columns of the other rooms no longer count.
    in.layerMode = 0;
    EXPECT_EQ(checkCaissonInput(in, layers({6.0}), false), "入力に誤りがあります。(形状寸法)");
    // Without a slab the depth to fill is the full 6, which the layer of 6.0 meets. The input
    // therefore passes all the remaining checks and shows that the switch took away the shape
    // check alone.
    EXPECT_EQ(checkCaissonInput(in, layers({6.0}), true), std::nullopt);
}

// ---------------------------------------------------------------------------------------
// Store

struct StoreTest : ::testing::Test {
    // Runs before each test, so no test sees a block stored by another.
    void SetUp() override { resetDataToDefaults(ds); }
    // A reference into ds, not a copy: a test may take it before storing and read the stored
    // values through it afterwards.
    CaissonBlockPart& stored(int slot = 0) { return ds.blocks.slots[static_cast<std::size_t>(slot)].caisson; }
    DataSet ds;
};

// The small caisson: 10 wide, 10 long, 6 high, walls and slab 0.5, no footing, one room
// of 9.000 each way, one layer of 5.5, placed at (0, -10).
CaissonEditorInput smallCaisson() {
    CaissonEditorInput in = newCaissonInput(false, 0);
    // Without a footing the placement point is the outer corner of the body itself, which keeps
    // the expected outline free of footing lengths.
    in.footingIndex = kNoFootingIndex;
    in.placementY = -10;
    in.dims[kDimWidth] = 10;
    in.dims[kDimSideWallAcross] = 0.5;
    in.dims[kDimLength] = 10;
    in.dims[kDimSideWallAlong] = 0.5;
    in.dims[kDimHeight] = 6;
    in.dims[kDimBottomSlab] = 0.5;
    // 10 - 2 x 0.5 = 9 in both directions, so the rooms agree with the walls and the block passes
    // the checks.
    in.roomWidths[0] = 9;
    in.roomLengths[0] = 9;
    return in;
}

TEST_F(StoreTest, ANewCaissonStandsInItsSlotWithOutlineAndLabel) {
    CaissonEditorInput in = smallCaisson();
    in.dims[kDimPartitionAcross] = 0.7;  // one room: not stored
    in.dims[kDimFootingHeight] = 1;      // no footing: not stored
    const FillLayerWork w = layers({5.5});
    // Storing does not check, so the test first makes sure that the input is one the editor would
    // let through; otherwise it stops here.
    ASSERT_EQ(checkCaissonInput(in, w, false), std::nullopt);
    // The last two arguments say that the block is new, which raises the block count, and that the
    // label goes to its default place.
    storeCaissonBlock(in, w, SlitEditBuffer{}, ds, 0, true, true);
    const CaissonBlockPart& k = stored();
    EXPECT_EQ(ds.blocks.slots[0].blockType, kBlockCaisson);
    EXPECT_EQ(ds.blocks.BlockCount, 1);
    // No footing is stored as footing type 5.
    EXPECT_EQ(k.footingType, 5);
    EXPECT_EQ(k.partitionThicknessTransverse, 0);
    EXPECT_EQ(k.footingHeight, 0);
    EXPECT_EQ(k.verticalReserve, 5.5);  // the cell height: 6 - 0.5
    EXPECT_EQ(k.unitWeights[0], 24.0);
    EXPECT_EQ(k.fillingLayerCount, 1);
    EXPECT_EQ(k.fillingLayerThickness[0][0], 5.5);
    // The outline runs clockwise from the placement point: (0, -10) up to (0, -4), across to
    // (10, -4) and down to (10, -10); the label stands in the middle, (5, -7).
    ASSERT_GE(k.outerOutlineCount, 4);
    const std::vector<std::pair<double, double>> corners = {{0, -10}, {0, -4}, {10, -4}, {10, -10}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_DOUBLE_EQ(k.outlineX[i], corners[i].first) << i;
        EXPECT_DOUBLE_EQ(k.outlineY[i], corners[i].second) << i;
    }
    EXPECT_DOUBLE_EQ(k.labelX, 5);
    EXPECT_DOUBLE_EQ(k.labelY, -7);
}

// Each case alters the small caisson, stores it and looks at the fields that the storing works out
// instead of copying.
TEST_F(StoreTest, TopBandPitchesAndDerivedFields) {
    struct Case {
        const char* what;
        std::function<void(CaissonEditorInput&)> change;
        std::function<void(const CaissonBlockPart&)> expect;
    };
    const std::vector<Case> cases = {
        {"pitches packed from the front",
         [](CaissonEditorInput& in) {
             // The gaps are closed in storing: 2.5 and 3.0 move to the first two places, and the
             // count covers only those that are not zero.
             in.pitches = {0, 2.5, 0, 3.0};
         },
         [](const CaissonBlockPart& k) {
             EXPECT_EQ(k.constructionPitchCount, 2);
             EXPECT_EQ(k.constructionPitches[0], 2.5);
             EXPECT_EQ(k.constructionPitches[1], 3.0);
             EXPECT_EQ(k.constructionPitches[2], 0);
         }},
        {"no band height, no band",
         [](CaissonEditorInput& in) {
             // The first value is the band's height and the last its depth from the top. A height
             // of 0 makes the storing drop all the others, though they are filled in.
             in.topBand = {0, 0.3, 0.8, 0.6, 1.0};
             in.partitionsLowered = true;
         },
         [](const CaissonBlockPart& k) {
             EXPECT_EQ(k.topBandPresent, 0);
             EXPECT_EQ(k.topBandLoweredPartitions, 0);
             EXPECT_EQ(k.topBandHaunchHeight, 0);
             EXPECT_EQ(k.topBandSideWallThickness, 0);
             EXPECT_EQ(k.topBandPartitionThickness, 0);
             EXPECT_EQ(k.topBandDepthFromTop, 0);
         }},
        {"lowered partitions need a depth",
         [](CaissonEditorInput& in) {
             // The band itself is kept, but with a depth of 0 the mark for lowered partitions is
             // not stored even though it was chosen.
             in.topBand = {1.0, 0.3, 0.8, 0.6, 0};
             in.partitionsLowered = true;
         },
         [](const CaissonBlockPart& k) {
             EXPECT_EQ(k.topBandPresent, 1);
             EXPECT_EQ(k.topBandHeight, 1.0);
             EXPECT_EQ(k.topBandLoweredPartitions, 0);
         }},
        {"lowered partitions with a depth",
         [](CaissonEditorInput& in) {
             in.topBand = {1.0, 0.3, 0.8, 0.6, 0.5};
             in.partitionsLowered = true;
         },
         [](const CaissonBlockPart& k) {
             EXPECT_EQ(k.topBandLoweredPartitions, 1);
             EXPECT_EQ(k.topBandDepthFromTop, 0.5);
         }},
        {"cellular: no slab, no haunch height",
         [](CaissonEditorInput& in) {
             // The small caisson's slab of 0.5 is still in the input and must not reach the block.
             // The cell height is then the full 6 instead of 5.5.
             in.cellular = true;
             in.dims[kDimHaunchWidth] = 0.3;
         },
         [](const CaissonBlockPart& k) {
             EXPECT_EQ(k.bottomSlabThickness, 0);
             EXPECT_EQ(k.haunchWidth, 0.3);
             EXPECT_EQ(k.haunchHeight, 0);
             EXPECT_EQ(k.verticalReserve, 6);
         }},
        {"caisson: haunch height is the haunch width", [](CaissonEditorInput& in) { in.dims[kDimHaunchWidth] = 0.3; },
         [](const CaissonBlockPart& k) { EXPECT_EQ(k.haunchHeight, 0.3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the test, not for each case, so the data has to be reset before
        // every storing.
        resetDataToDefaults(ds);
        CaissonEditorInput in = smallCaisson();
        c.change(in);
        // The cellular case stores layers of 5.5 against a depth of 6, which the check would
        // refuse: the storing itself takes the input as it is.
        storeCaissonBlock(in, layers({5.5}), SlitEditBuffer{}, ds, 3, false, true);
        c.expect(stored(3));
        EXPECT_EQ(ds.blocks.BlockCount, 0) << "changing does not count";
    }
}

TEST_F(StoreTest, CommonThicknessGoesToTheRoomsInUseAndEmptyLayersAreCleared) {
    CaissonBlockPart& k = stored(1);
    // Leftovers of an earlier block with three layers; one layer is stored over them.
    k.fillingLayerCount = 3;
    k.fillingLayerNames[2] = "old";
    k.fillingLayerThickness[0][3] = 7.7;  // room D, beyond the three rooms
    k.fillingPullOutSwitch[2] = 2;
    CaissonEditorInput in = smallCaisson();
    in.roomsAcross = 3;
    FillLayerWork w = layers({5.5});
    w.rows[0].name = "中詰砂";
    w.rows[0].thickness[1] = 1.0;  // hidden per-room value: not used in common mode
    w.rows[0].materialClass = 2;
    w.rows[0].pullOutSwitch = 1;
    storeCaissonBlock(in, w, SlitEditBuffer{}, ds, 1, false, true);
    EXPECT_EQ(k.fillingLayerCount, 1);
    EXPECT_EQ(k.fillingLayerNames[0], "中詰砂");
    for (int r = 0; r < 3; ++r) EXPECT_EQ(k.fillingLayerThickness[0][r], 5.5) << r;
    // Only the columns of the rooms in use are written, so what stood in room D survives.
    EXPECT_EQ(k.fillingLayerThickness[0][3], 7.7);
    EXPECT_EQ(k.fillingMaterialClass[0], 2);
    EXPECT_EQ(k.fillingPullOutSwitch[0], 1);
    // Layers beyond the new count lose their name and pull-out switch, so a later, higher count
    // does not bring back old entries.
    EXPECT_EQ(k.fillingLayerNames[2], "");
    EXPECT_EQ(k.fillingPullOutSwitch[2], 0);
}

TEST_F(StoreTest, SlitsAreCopiedWholeAndAMovedLabelStays) {
    // Two values far apart in the buffer; comparing the whole buffer afterwards also shows that
    // nothing else was altered.
    SlitEditBuffer slits;
    slits.spareSlit.depthFromTop = 1.25;
    slits.transverseSideWallSlit.openingWidths[7] = 0.5;
    CaissonBlockPart& k = stored(2);
    // Well away from the default (5, -7). Storing with the last argument false must leave this
    // place alone.
    k.labelX = 40;
    k.labelY = 3;
    storeCaissonBlock(smallCaisson(), layers({5.5}), slits, ds, 2, false, false);
    EXPECT_EQ(slitsOf(k), slits);
    EXPECT_EQ(k.labelX, 40);
    EXPECT_EQ(k.labelY, 3);
}

// ---------------------------------------------------------------------------------------
// Loading

TEST_F(StoreTest, StoredBlockReadsBackIntoTheSameInput) {
    // The values are chosen so that storing drops none of them: the pitches have no gaps, the band
    // has a height, and the lowered partitions have a depth. Otherwise the input read back would
    // rightly differ.
    CaissonEditorInput in = smallCaisson();
    in.name = "ケーソン";
    in.letterIndex = 4;
    in.pitches = {2.5, 3.0};
    in.topBand = {1.0, 0.3, 0.8, 0.6, 0.5};
    in.partitionsLowered = true;
    storeCaissonBlock(in, layers({5.5}), SlitEditBuffer{}, ds, 0, true, true);
    const CaissonEditorInput back = caissonInputOf(ds, 0);
    EXPECT_EQ(back.name, "ケーソン");
    EXPECT_EQ(back.letterIndex, 4);
    EXPECT_EQ(back.dims, in.dims);
    EXPECT_EQ(back.roomWidths, in.roomWidths);
    EXPECT_EQ(back.pitches, in.pitches);
    EXPECT_EQ(back.topBand, in.topBand);
    EXPECT_TRUE(back.partitionsLowered);
    EXPECT_TRUE(labelAtDefaultPlace(stored()));
}

TEST(CaissonLoading, LabelAtItsDefaultPlaceWithinATenThousandth) {
    CaissonBlockPart k;
    k.placementX = 1;
    k.width = 16;
    // With this footing type the footing length lies before the body, which shifts the middle by
    // 1.
    k.footingType = 1;
    k.footingLength = 1;
    k.height = 18;
    k.placementY = -16;
    // Default: x = 1 + 8 + 1 = 10, y = -16 + 9 = -7.
    struct Case {
        double x, y;
        bool atDefault;
    };
    // 0.00005 off in both directions still counts as the default place; 0.0002 off in just one of
    // them does not.
    for (const Case& c :
         std::vector<Case>{{10, -7, true}, {10.00005, -7.00005, true}, {10.0002, -7, false}, {10, -6.9998, false}}) {
        k.labelX = c.x;
        k.labelY = c.y;
        EXPECT_EQ(labelAtDefaultPlace(k), c.atDefault) << c.x << " " << c.y;
    }
    // The footing length of 1 is still in the block but no longer counts without a footing.
    k.footingType = 5;  // no footing: 1 + 8 = 9
    k.labelX = 9;
    k.labelY = -7;
    EXPECT_TRUE(labelAtDefaultPlace(k));
    // An odd width of millimetres: the middle 1 + 8.0005 = 9.0005 is placed at 9.001; a
    // label at 9.0005, as earlier versions placed it, is at its default place too.
    k.width = 16.001;
    // There are two accepted places, each with its own narrow tolerance, not a range. 9.0 misses
    // the nearer one by 0.0005, and 9.0012 misses 9.001 by 0.0002.
    for (const Case& c : std::vector<Case>{{9.001, -7, true}, {9.0005, -7, true}, {9.0, -7, false}, {9.0012, -7, false}}) {
        k.labelX = c.x;
        k.labelY = c.y;
        EXPECT_EQ(labelAtDefaultPlace(k), c.atDefault) << c.x << " " << c.y;
    }
}

TEST(CaissonLoading, AtMostFiveLayersReachTheWorkingTable) {
    CaissonBlockPart k;
    k.fillingLayerCount = 7;
    for (int j = 0; j < 7; ++j) {
        // Names "a" to "g" with thicknesses 1 to 7, so the fifth and last row taken over must be
        // "e" with 5.
        k.fillingLayerNames[j] = std::string(1, static_cast<char>('a' + j));
        k.fillingLayerThickness[j][0] = j + 1;
    }
    FillLayerWork w;
    // True reports that layers were left out; the editor tells the user so before it opens.
    EXPECT_TRUE(loadFillLayers(k, w));
    EXPECT_EQ(w.count, 5);
    EXPECT_EQ(w.rows[4].name, "e");
    EXPECT_EQ(w.rows[4].thickness[0], 5);
    k.fillingLayerCount = 2;
    // Marks a row beyond the next count, to show which of its fields the loading clears.
    w.rows[4].pullOutSwitch = 3;
    EXPECT_FALSE(loadFillLayers(k, w));
    EXPECT_EQ(w.count, 2);
    EXPECT_EQ(w.rows[4].name, "") << "rows beyond the count cleared";
    EXPECT_EQ(w.rows[4].pullOutSwitch, 3) << "a row's pull-out switch stays, as the loading leaves it";
    // Clears the switches too, which loading does not. A new block needs this, or it would start
    // with switches of the block edited before.
    clearFillLayers(w);
    EXPECT_EQ(w, FillLayerWork{});
}

// ---------------------------------------------------------------------------------------
// Layout

TEST(CaissonLayout, SizesListsAndFramesByKindAndSwitchFiles) {
    // The arguments are the cellular kind and the top-band switch. The switch widens the form and
    // moves the frames for a caisson only.
    EXPECT_EQ(caissonEditorWidth(false, false), 11100);
    EXPECT_EQ(caissonEditorWidth(false, true), 12000);
    EXPECT_EQ(caissonEditorWidth(true, true), 11100);
    EXPECT_EQ(dimensionFrameLefts(false, true).dimensions, 5820);
    EXPECT_EQ(dimensionFrameLefts(false, true).across, 5820);
    EXPECT_EQ(dimensionFrameLefts(false, true).along, 7920);
    EXPECT_EQ(dimensionFrameLefts(true, true).along, 8620);
    struct Case {
        bool cellular, adding, upTo10;
        int stored, length;
    };
    // Eight rooms are offered as a rule. Ten come for a new caisson with the switch on, or for a
    // stored caisson of more than eight rooms, so that its count can be shown. A cellular block
    // stays at eight.
    for (const Case& c : std::vector<Case>{{false, true, false, 0, 8},
                                           {false, true, true, 0, 10},
                                           {false, false, false, 9, 10},
                                           {false, false, false, 8, 8},
                                           {true, false, true, 9, 8}})
        EXPECT_EQ(roomListLength(c.cellular, c.adding, c.upTo10, c.stored), c.length)
            << c.cellular << c.adding << c.upTo10 << c.stored;
}

// The form's arrangements with the frames and pitches widened for room boxes of 780 twips.
TEST(CaissonLayout, RoomFrameArrangements) {
    // The tall arrangement puts five rooms in a column, so the sixth box starts the second column
    // at the height of the first.
    const RoomFrameArrangement tall = roomFrameArrangement(true, false, true);
    EXPECT_EQ(tall.boxes[0], (TwipPoint{240, 300}));
    EXPECT_EQ(tall.boxes[5], (TwipPoint{1320, 300}));
    EXPECT_EQ(tall.numbers[6], (TwipPoint{1200, 660}));
    EXPECT_EQ(tall.numbers[9], (TwipPoint{1320 - 240, 1560})) << "the 10 ends where its box starts";
    EXPECT_EQ(tall.across, (TwipBox{5820, 2880, 2160, 2520}));
    EXPECT_EQ(tall.along, (TwipBox{5820 + 2235, 2880, 2160, 2520}));
    // The wide arrangement puts four boxes in a row, 960 apart; index 9 = 2 x 4 + 1 is the second
    // box of the third row.
    const RoomFrameArrangement wide = roomFrameArrangement(false, true, true);
    EXPECT_EQ(wide.boxes[3], (TwipPoint{240 + 3 * 960, 240}));
    EXPECT_EQ(wide.boxes[9], (TwipPoint{240 + 960, 840}));
    EXPECT_EQ(wide.numbers[8], (TwipPoint{120, 900}));
    EXPECT_EQ(wide.across, (TwipBox{6520, 3240, 4065, 1080}));
    EXPECT_EQ(wide.along, (TwipBox{6520, 4380, 4065, 1080}));
    // Each number ends before its box, and a box before the next number of its row (boxes
    // 780 wide, a digit's label 120, the 10's 240); wide shows eight rooms at most.
    for (const auto& [a, rooms] : {std::pair{&tall, 10}, std::pair{&wide, 8}})
        for (int k = 0; k < rooms; ++k) {
            EXPECT_LE(a->numbers[k].x + (k == 9 ? 240 : 120), a->boxes[k].x) << k;
            for (int j = 0; j < rooms; ++j) {
                // Compares with all the boxes further right in the same row, so the two
                // arrangements need no separate rule for who is whose neighbour.
                if (a->boxes[j].y == a->boxes[k].y && a->boxes[j].x > a->boxes[k].x) {
                    EXPECT_LE(a->boxes[k].x + 780, a->numbers[j].x) << k << " " << j;
                }
            }
        }
    // Box places are relative to their frame, so they are compared with its width and not with its
    // right edge on the form.
    EXPECT_LE(tall.boxes[9].x + 780, tall.across.w) << "the second column inside its frame";
    EXPECT_LE(wide.boxes[3].x + 780, wide.across.w);
    EXPECT_LE(tall.across.x + tall.across.w, tall.along.x);
    EXPECT_LE(tall.along.x + tall.along.w, kTopBandLeft) << "clear of the top-band frames";
}

// The fields are pitch, left, top, right and bottom. For two rooms: 2 x 960 = 1920, left (5100 -
// 1920) / 2 + 480 = 2070, right 1920 + 2070 + 180 = 4170. Top and bottom both move by the second
// argument: 2260 + 2700 = 4960.
TEST(CaissonLayout, PreviewFrames) {
    // One room: (5100 - 1260) / 2 + 480 = 2400; right 1260 + 2400 + 180 = 3840.
    EXPECT_EQ(previewFrame(1, 0), (PreviewFrame{1260, 2400, 220, 3840, 2260}));
    // Ten rooms: 840 - 7 x 60 = 420; (5100 - 4200) / 2 + 480 = 930; 4200 + 930 + 180 = 5310.
    EXPECT_EQ(previewFrame(10, 0), (PreviewFrame{420, 930, 220, 5310, 2260}));
    // Two rooms along, below the middle of the picture's inner 5400: top 2700 + 220.
    EXPECT_EQ(previewFrame(2, 2700), (PreviewFrame{960, 2070, 2920, 4170, 4960}));
}

}  // namespace
}  // namespace design
