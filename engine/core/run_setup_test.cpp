/*
 * Checks run set-up against the shared engine globals: switch files, wall bottom, check-point
 * levels, caisson cut ranges, active cases, factor override and tide labels. The tests create a
 * ScratchFolder and then an EngineContextScope on its path, so the files a step reads or writes
 * lie in that folder. Data is put straight into the globals or the folder, one set-up function is
 * called, and the globals or files it leaves are compared. A refused data set shows up as an
 * EngineExit, one notifier box and a mode.flg holding -1.
 */
#include "engine/core/run_setup.h"

#include <gtest/gtest.h>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"

namespace engine {
namespace {

using test::EngineContextScope;
using test::ScratchFolder;

TEST(SwitchFiles, DefaultsAndFirstCharacters) {
    {
        // With an empty folder the defaults must stand, and the page table is the identity: page k
        // maps to k. The braces end this context before the next one is opened.
        ScratchFolder folder;
        EngineContextScope scope(folder.path());
        readSwitchFiles();
        EXPECT_EQ(cornerHaunchSwitch, 1);
        EXPECT_EQ(BackFillLayoutSwitch, 0);
        EXPECT_EQ(GodaDepthSwitch, 0);
        EXPECT_EQ(RoundingWideningSwitch, 0);
        EXPECT_EQ(CheckRatioLabel, "作用耐力比");
        for (int k = 0; k < kPageNumbers; ++k) EXPECT_EQ(PageNumberTable[static_cast<std::size_t>(k)], k);
    }
    ScratchFolder folder;
    folder.write("KESON", {"12345"});
    folder.write("URAGOMEZ.DAT", {"x", "  7"});
    folder.write("MARUME.DAT", {"0", "1"});
    folder.write("SETGOUDA.DAT", {});                      // no line 1: the default
    folder.write("SETSHOSANM.DAT", {"耐力作用比"});
    folder.write("PDT_NO.DAT", {"3", "x", "7"});
    EngineContextScope scope(folder.path());
    readSwitchFiles();
    // Just the first four characters count, so "12345" gives 1234.
    EXPECT_EQ(cornerHaunchSwitch, 1234);
    EXPECT_EQ(BackFillLayoutSwitch, 7);
    EXPECT_EQ(RoundingWideningSwitch, 1);
    EXPECT_EQ(GodaDepthSwitch, 0);
    EXPECT_EQ(CheckRatioLabel, "耐力作用比");
    EXPECT_EQ(PageNumberTable[0], 3);
    // Once PDT_NO.DAT exists the identity default is gone: the unreadable line "x" gives 0, and so
    // do entries past the last line, up to index 63.
    EXPECT_EQ(PageNumberTable[1], 0);
    EXPECT_EQ(PageNumberTable[2], 7);
    EXPECT_EQ(PageNumberTable[3], 0);
    EXPECT_EQ(PageNumberTable[63], 0);
}

TEST(CheckPointLabelFile, TwoLeftAlignedLines) {
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    condition.checkPointNotation = 1;
    writeCheckPointLabelFile();
    // Both lines are padded with blanks to eight characters, the number as well as the prefix.
    EXPECT_EQ(folder.read("KENTOH"), (std::vector<std::string>{"1       ", "Sec.    "}));
}

TEST(WallBottom, CheckPointLevels) {
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    findWallBottomLevel();
    // 999.999 is the result when no block supplies a level. It lies far above real levels, so a
    // lowest-level search can start from it.
    EXPECT_DOUBLE_EQ(WallBottomLevel, 999.999);   // no blocks

    BlockRecord& r = block(0);
    r.kind = kBlockRectangle;
    // A rectangle keeps its corners at vertex indices 10 to 13, as absolute coordinates.
    r.vertexX[10] = 0, r.vertexY[10] = -10.0;
    r.vertexX[11] = 0, r.vertexY[11] = -8.0;
    r.vertexX[12] = 2, r.vertexY[12] = -8.0;
    r.vertexX[13] = 2, r.vertexY[13] = -10.0;
    findWallBottomLevel();
    EXPECT_DOUBLE_EQ(WallBottomLevel, -10.0);

    checkPointCount = 1;
    // 0.00005 below the bottom of -10.0 still passes, while 0.0002 below is refused, so the
    // comparison carries a small tolerance. The negative-pressure level is tested as well as the
    // check level.
    checkPoints[0].checkLevel = -10.00005;
    checkPoints[0].negativePressureLevel = -9;
    EXPECT_NO_THROW(checkCheckPointLevels());
    checkPoints[0].negativePressureLevel = -10.0002;
    EXPECT_THROW(checkCheckPointLevels(), EngineExit);
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    EXPECT_EQ(scope.notifier.shown[0].caption, "error");
    EXPECT_EQ(scope.notifier.shown[0].text, "検討面が壁体底面より下にあるので波圧計算が出来ません。\n");
    EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"});
}

// A data set without a check point is refused once, before any step, as a fatal input
// error with its box.
TEST(WallBottom, DataSetWithoutCheckPointIsRefused) {
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    checkPointCount = 0;
    EXPECT_THROW(checkCheckPointLevels(), EngineExit);
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    EXPECT_EQ(scope.notifier.shown[0].caption, "error");
    EXPECT_EQ(scope.notifier.shown[0].text, "検討点が設定されていません。\n検討点を設定してから計算して下さい。\n");
    EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"});
}

TEST(CaissonInUse, LowerSlotAndCutRanges) {
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    for (int slot : {3, 5}) {
        block(slot).kind = kBlockCaisson;
        block(slot).placementX = 10;
        block(slot).caissonWidth = 20;
        block(slot).footingLength = 1.5;
    }
    checkPointCount = 2;
    // Check point 0 holds slot 5 and check point 1 holds slot 3. Slot 3 must win, so the slot
    // number decides and not the order of the check points.
    checkPoints[0].memberFlags[5] = 1;
    checkPoints[1].memberFlags[3] = 1;
    condition.caissonCutMode = 1;
    struct Case { int footing; double rs, rh, us, uh; };
    // With placement 10, width 20 and footing 1.5, types 1 and 2 have footings on both sides: the
    // reaction range ends at 10 + 1.5 + 20 + 1.5 = 33 and uplift spans the body, 11.5 to 31.5.
    // Type 3 has the sea side alone, type 7 the harbour side alone (10 + 20 + 1.5 = 31.5), type 5
    // neither.
    const Case cases[] = {
        {2, 10, 33, 11.5, 31.5}, {1, 10, 33, 11.5, 31.5}, {3, 10, 31.5, 11.5, 31.5},
        {7, 10, 31.5, 10, 30},   {5, 10, 30, 10, 30},
    };
    for (const Case& c : cases) {
        block(3).footingType = c.footing;
        findCaissonInUse();
        EXPECT_EQ(CaissonInUse, 1);
        EXPECT_EQ(caissonSlot, 3);
        EXPECT_EQ(CaissonCutRange.valid, 1);
        EXPECT_DOUBLE_EQ(CaissonCutRange.reactionSea, c.rs) << c.footing;
        EXPECT_DOUBLE_EQ(CaissonCutRange.reactionHarbour, c.rh) << c.footing;
        EXPECT_DOUBLE_EQ(CaissonCutRange.upliftSea, c.us) << c.footing;
        EXPECT_DOUBLE_EQ(CaissonCutRange.upliftHarbour, c.uh) << c.footing;
    }
    // Mode 2 copies the ranges entered in the condition data instead of deriving them from the
    // caisson; mode 0 leaves the range invalid.
    condition.caissonCutMode = 2;
    condition.caissonCutReactionX[0] = 1, condition.caissonCutReactionX[1] = 2;
    condition.caissonCutUpliftX[0] = 3, condition.caissonCutUpliftX[1] = 4;
    findCaissonInUse();
    EXPECT_EQ(CaissonCutRange.valid, 1);
    EXPECT_DOUBLE_EQ(CaissonCutRange.upliftHarbour, 4);
    condition.caissonCutMode = 0;
    findCaissonInUse();
    EXPECT_EQ(CaissonCutRange.valid, 0);
}

TEST(ActiveCases, OnlyTheWaveCrestOfTideOne) {
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    for (auto& row : condition.activeCases)
        for (int& v : row) v = 2;
    // The first index is the tide and 1 means on, while the 2 filled in above means off. Column 0
    // is action 0 in direction 0.
    condition.activeCases[1][0] = 1;
    deriveActiveCases();
    EXPECT_EQ(ActiveActions.any, (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(ActiveActions.byTide[0], (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(ActiveActions.byTide[1], (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(DirectionsUsed, 1);
    EXPECT_EQ(DirectionsUsedByTide, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(RockSeatedSwitch, 0);

    condition.activeCases[3][5] = 1;   // tsunami, pull, tide 3
    condition.designStandard = 2;
    waveConditions.waveSwitches[2] = 1;
    deriveActiveCases();
    // Direction bits add up over the cases: 1 from tide 1 and 2 from tide 3 make 3, while tide 3
    // by itself holds 2.
    EXPECT_EQ(DirectionsUsed, 3);
    EXPECT_EQ(DirectionsUsedByTide[3], 2);
    EXPECT_EQ(ActiveActions.byTide[2][3], 1);
    EXPECT_EQ(RockSeatedSwitch, 1);
}

TEST(SafetyFactorOverride, OnlyColumnZeroUnderTheSafetyFactorMethod) {
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    condition.h19Factors[3][0] = 0.9;
    condition.h19Factors[3][1] = 1.2;
    otherForces.rows[23][19].forceFactors[0] = 0.8;
    // Method 1 must leave the factors alone; method 0 is the one that overrides them.
    condition.calculationMethod = 1;
    applySafetyFactorOverride();
    EXPECT_DOUBLE_EQ(condition.h19Factors[3][0], 0.9);
    condition.calculationMethod = 0;
    applySafetyFactorOverride();
    EXPECT_DOUBLE_EQ(condition.h19Factors[3][0], 1.0);
    EXPECT_DOUBLE_EQ(condition.h19Factors[15][0], 1.0);
    EXPECT_DOUBLE_EQ(condition.h19Factors[3][1], 1.2);
    EXPECT_DOUBLE_EQ(otherForces.rows[23][19].forceFactors[0], 1.0);
}

TEST(TideLabels, NameAndSignedLevel) {
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    condition.tideNames = {"H.W.L.", "L.W.L.", "H.H.W.L.", ""};
    condition.tideLevels[0] = 1.5;
    condition.tideLevels[1] = -0.25;
    // The copy has to come first, because the level labels are built from TideLabel and not from
    // the condition data.
    copyTideLabels();
    buildTideLabels();
    EXPECT_EQ(TideLabel[0], "H.W.L.");
    // The blank before the sign comes from the field width: "+1.500" has six characters in a field
    // of seven. An empty name therefore still yields " +0.000".
    EXPECT_EQ(TideLevelLabel[0], "H.W.L. +1.500");
    EXPECT_EQ(TideLevelLabel[1], "L.W.L. -0.250");
    EXPECT_EQ(TideLevelLabel[3], " +0.000");
}

}  // namespace
}  // namespace engine
