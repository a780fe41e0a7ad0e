// The buoyancy step: the kind of buoyancy of every load case, the buoyancy lists at the
// tide level, the tsunami levels, the whole section and the rock-seated dividing line, and
// Archimedes' rule on polygon blocks. Expected values are worked out by hand beside them.
#include "engine/body/buoyancy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/body/body_test_fixture.h"
#include "engine/body/checkpoint_loads.h"
#include "engine/body/elements.h"
#include "engine/body/weight_step.h"
#include "engine/core/engine_data.h"
#include "engine/core/run_setup.h"
#include "engine/core/section_polygons.h"

namespace engine {
namespace {

constexpr double kGammaW = 10.1;   // saturated 20.1 - submerged 10.0

class BuoyancyTest : public test::BodyTest {
protected:
    void SetUp() override {
        BodyTest::SetUp();
        waveResultsForBuoyancy = WaveResultsForBuoyancy{};
        RockSeatedSwitch = 0;
        for (int t = 0; t < kTideCount; ++t) {
            condition.tideInUse[t] = 2;
            for (int c = 0; c < 6; ++c) condition.activeCases[t][c] = 2;
        }
        for (auto& row : condition.h19Factors)
            for (double& f : row) f = 1.0;
        condition.tideInUse[0] = 1;
        condition.tideLevels[0] = 1.0;
        TideLabel[0] = "H.W.L.";
        WorkingPressureTopLevel = 5.0;
        checkPointCount = 1;
        checkPoints[0].checkX = 10;
        checkPoints[0].checkLevel = -6;
    }

    // A rectangle of width w and height h with its lower left corner at (x0, y0), above
    // check point 0.
    void rectangle(int slot, double x0, double y0, double w, double h, int order) {
        BlockRecord& b = block(slot);
        b.kind = kBlockRectangle;
        b.name = "矩形";
        b.placementX = x0;
        b.placementY = y0;
        b.vertexX[0] = w;
        b.vertexY[0] = h;
        b.wetUnitWeight = b.saturatedUnitWeight = 20.1;
        b.submergedUnitWeight = 10.0;
        b.weightLength = 1.0;
        b.meterLength = 1.0;
        buildEngineBlockOutline(slot);
        blockTable.drawingOrder[static_cast<std::size_t>(slot)] = order;
        checkPoints[0].memberFlags[slot] = 1;
    }

    void run() {
        findWallBottomLevel();
        computeWallWeights();
        computeBuoyancy();
    }

    ElementListFamilies& lists() { return elementListFamilies(); }
    CheckPointLoadTable& loads(int t) { return checkPointLoadTables()[static_cast<std::size_t>(t)]; }
};

// ---------------------------------------------------------------------------------------
// Which buoyancy applies when: one case per row, on tide level 1 (so that a wrong index
// into the per-tide tables shows), the other tide levels holding contrary values.

struct KindCase {
    const char* what;
    int rockSeated;      // RockSeatedSwitch
    int intensities;     // entered intensities ("◎ 波圧強度")
    int buoyancySwitch;  // entered buoyancy switch of the case
    int formula;         // tsunami formula of the case
    int overtopping;     // wave-crest overtopping flag of the tide level
    int noOverflow;      // tsunami no-overflow flag of the tide level
    int action, direction;
    bool examined;
    int expected;
    bool reported;       // an invalid entered switch
};

TEST_F(BuoyancyTest, KindOfBuoyancyByCase) {
    const std::vector<KindCase> cases = {
        {"wave crest, port", 0, 0, 0, 0, 0, 0, 0, 0, true, 1, false},
        {"wave trough, port", 0, 0, 0, 0, 1, 0, 0, 1, true, 1, false},
        {"earthquake", 0, 0, 0, 0, 0, 0, 1, 0, true, 1, false},
        {"earthquake, rock-seated", 1, 0, 0, 0, 1, 0, 1, 1, true, 1, false},
        {"case not examined", 0, 0, 0, 0, 0, 0, 0, 0, false, -1, false},
        {"rock-seated crest, overtopped", 1, 0, 0, 0, 1, 0, 0, 0, true, 6, false},
        {"rock-seated crest, not overtopped", 1, 0, 0, 0, 0, 0, 0, 0, true, 7, false},
        {"rock-seated trough", 1, 0, 0, 0, 0, 0, 0, 1, true, 1, false},
        {"tsunami Tanimoto, port", 0, 0, 0, 0, 0, 0, 2, 0, true, 1, false},
        {"tsunami modified Tanimoto, port", 0, 0, 0, 1, 0, 0, 2, 1, true, 1, false},
        {"tsunami Tanimoto covered, port", 0, 0, 0, 5, 0, 0, 2, 0, true, 1, false},
        {"tsunami static difference, port", 0, 0, 0, 2, 0, 0, 2, 0, true, 4, false},
        {"tsunami research institute, port", 0, 0, 0, 3, 0, 0, 2, 1, true, 2, false},
        {"tsunami no overflow formula, push", 0, 0, 0, 4, 0, 0, 2, 0, true, 9, false},
        {"tsunami no overflow formula, pull", 0, 0, 0, 4, 0, 0, 2, 1, true, 10, false},
        {"rock-seated tsunami, no overflow", 1, 0, 0, 0, 0, 1, 2, 0, true, 8, false},
        {"rock-seated tsunami, overflowing", 1, 0, 0, 1, 0, 0, 2, 1, true, 6, false},
        {"rock-seated tsunami covered, no overflow", 1, 0, 0, 5, 0, 1, 2, 1, true, 8, false},
        {"rock-seated tsunami static difference", 1, 0, 0, 2, 0, 1, 2, 0, true, 4, false},
        {"rock-seated tsunami research institute", 1, 0, 0, 3, 0, 1, 2, 0, true, 2, false},
        {"rock-seated tsunami no overflow formula", 1, 0, 0, 4, 0, 1, 2, 1, true, 2, false},
        {"entered switch 0", 0, 1, 0, 3, 0, 0, 2, 0, true, 1, false},
        {"entered switch 1", 0, 1, 1, 0, 0, 0, 2, 1, true, 5, false},
        {"entered switch 2", 0, 1, 2, 0, 0, 0, 2, 0, true, 3, false},
        {"entered switch over rock-seated", 1, 1, 1, 0, 0, 1, 2, 0, true, 5, false},
        {"entered switch 3", 0, 1, 3, 0, 0, 0, 2, 1, true, -1, true},
        {"entered switch -1", 0, 1, -1, 0, 0, 0, 2, 0, true, -1, true},
        {"tsunami not examined", 0, 1, 7, 0, 0, 0, 2, 0, false, -1, false},
    };
    constexpr int t = 1;
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        RockSeatedSwitch = c.rockSeated;
        pressureIntensities.intensitySwitch = c.intensities;
        for (int tide = 0; tide < kTideCount; ++tide) {
            for (int d = 0; d < 2; ++d) {
                pressureIntensities.tsunami[static_cast<std::size_t>(tide * 2 + d)].tsunamiBuoyancyMode = 9;
                tsunamiConditions.sets[tide][d].tsunamiFormula = 3;
            }
            waveResultsForBuoyancy.overtopping[static_cast<std::size_t>(tide)] = 1 - c.overtopping;
            waveResultsForBuoyancy.tsunamiNoOverflow[static_cast<std::size_t>(tide)] = 1 - c.noOverflow;
            for (int k = 0; k < 6; ++k) condition.activeCases[tide][k] = 1;
        }
        pressureIntensities.tsunami[static_cast<std::size_t>(t * 2 + c.direction)].tsunamiBuoyancyMode = c.buoyancySwitch;
        tsunamiConditions.sets[t][c.direction].tsunamiFormula = c.formula;
        waveResultsForBuoyancy.overtopping[t] = c.overtopping;
        waveResultsForBuoyancy.tsunamiNoOverflow[t] = c.noOverflow;
        condition.activeCases[t][c.action * 2 + c.direction] = c.examined ? 1 : 2;

        const std::vector<InvalidBuoyancySwitch> invalid = decideBuoyancyKinds();
        EXPECT_EQ(BuoyancyKindTable[t][static_cast<std::size_t>(c.action)][static_cast<std::size_t>(c.direction)],
                  c.expected);
        bool reported = false;
        for (const InvalidBuoyancySwitch& i : invalid)
            if (i.tide == t && i.direction == c.direction) {
                reported = true;
                EXPECT_EQ(i.value, c.buoyancySwitch);
            }
        EXPECT_EQ(reported, c.reported);
    }
}

TEST_F(BuoyancyTest, InvalidEnteredSwitchIsToldToTheUser) {
    rectangle(0, 0, -6, 4, 8, 0);
    pressureIntensities.intensitySwitch = 1;
    condition.activeCases[0][4] = 1;
    condition.activeCases[0][5] = 1;
    pressureIntensities.tsunami[0].tsunamiBuoyancyMode = 0;
    pressureIntensities.tsunami[1].tsunamiBuoyancyMode = 7;
    run();
    EXPECT_EQ(BuoyancyKindTable[0][2][0], 1);
    EXPECT_EQ(BuoyancyKindTable[0][2][1], -1);
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0].caption, "浮力計算エラー");
    const std::string& text = notifier_.shown[0].text;
    EXPECT_NE(text.find("浮力を考慮していません"), std::string::npos) << text;
    EXPECT_NE(text.find("津波時 H.W.L. 1.000m 引き波  浮力SW = 7"), std::string::npos) << text;

    // Valid switches: no box.
    notifier_.shown.clear();
    pressureIntensities.tsunami[1].tsunamiBuoyancyMode = 2;
    run();
    EXPECT_EQ(BuoyancyKindTable[0][2][1], 3);
    EXPECT_TRUE(notifier_.shown.empty());
}

// ---------------------------------------------------------------------------------------
// Buoyancy lists

TEST_F(BuoyancyTest, RectangleDisplacesTheWaterBelowTheLevel) {
    // Rectangle 4 wide from -6 to +2. Tide level 1.0: 4 x 7 = 28 m3 below, 282.8 kN/m,
    // centre (2, -2.5). Column 1 with the level factor 1.05: level 1.05, 4 x 7.05 = 28.2 m3,
    // 284.82 kN/m. Whole section (level 105): the whole 32 m3, 323.2 kN/m.
    rectangle(0, 0, -6, 4, 8, 0);
    condition.activeCases[0][0] = 1;
    condition.h19Factors[4][1] = 1.05;
    run();
    EXPECT_EQ(loads(0).buoyancyActs, 1);
    const ElementList& l0 = lists().BuoyancyLists[0][0];
    ASSERT_EQ(l0.count, 1);
    EXPECT_NEAR(l0.elements[0].sumVolume, 28.0, 1e-9);
    EXPECT_NEAR(l0.elements[0].weightPerMetre, 28.0 * kGammaW, 1e-9);
    EXPECT_NEAR(l0.elements[0].centreX, 2.0, 1e-9);
    EXPECT_NEAR(l0.elements[0].centreY, -2.5, 1e-9);
    EXPECT_DOUBLE_EQ(l0.designLevel, 1.0);

    const ElementList& l1 = lists().BuoyancyLists[1][0];
    EXPECT_DOUBLE_EQ(l1.levelFactor, 1.05);
    EXPECT_DOUBLE_EQ(l1.baseLevel, 1.0);
    EXPECT_DOUBLE_EQ(l1.designLevel, 1.05);
    EXPECT_NEAR(l1.elements[0].sumVolume, 28.2, 1e-9);
    EXPECT_NEAR(l1.elements[0].weightPerMetre, 284.82, 1e-9);
    EXPECT_EQ(loads(0).levelFactorDiffers[1], 1);
    EXPECT_EQ(loads(0).levelFactorDiffers[0], 0);

    ASSERT_EQ(lists().WholeSectionList.count, 1);
    EXPECT_NEAR(lists().WholeSectionList.elements[0].sumVolume, 32.0, 1e-9);
    EXPECT_NEAR(lists().WholeSectionList.elements[0].weightPerMetre, 323.2, 1e-9);

    // Above the check point, without partial factors: about x = 10 the arm is 10 - 2 = 8.
    const CheckPointLoadRecord& r = loads(0).buoyancyGroups[1][0];
    EXPECT_EQ(r.count, 1);
    EXPECT_NEAR(r.sumWeight, 284.82, 1e-9);
    EXPECT_DOUBLE_EQ(r.entries[0].factor, 1.0);
    EXPECT_NEAR(r.sumMomentX1, 284.82 * 8, 1e-6);
    EXPECT_NEAR(loads(0).wholeSectionGroup[0].sumWeight, 323.2, 1e-9);
    // The tide levels not in use get no list.
    EXPECT_EQ(lists().BuoyancyLists[0][1].count, 0);
}

TEST_F(BuoyancyTest, SubmergedCaissonFromItsMembersOnlyWhenAsked) {
    // A one-room caisson 10 x 10 x 10 standing on -10 (top at 0).
    BlockRecord& b = block(0);
    b.kind = kBlockCaisson;
    b.name = "ケーソン";
    b.footingType = 5;
    b.placementX = 0;
    b.placementY = -10;
    b.roomsAcross = b.roomsAlong = 1;
    b.caissonHeight = 10;
    b.bottomSlabThickness = 1;
    b.caissonWidth = 10;
    b.sideWallThicknessAcross = 0.5;
    b.caissonLength = 10;
    b.sideWallThicknessAlong = 0.5;
    b.roomWidths[0] = b.roomLengths[0] = 9;
    b.aboveWaterUnitWeight = 24.0;
    b.caissonSubmergedUnitWeight = 13.9;
    ASSERT_EQ(buildEngineBlockOutline(0), 0);
    checkPoints[0].memberFlags[0] = 1;

    struct Case {
        int method;
        double level;
        int caltype;
    };
    const std::vector<Case> cases = {
        {1, 1.0, kCalcByMembers},   // under water and asked for: member volumes
        {1, 0.0, kCalcByMembers},   // the top at the level does not stand above it
        {0, 1.0, kCalcByOutline},   // not asked for
        {1, -1.0, kCalcByOutline},  // the top stands above the water
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        condition.caissonBuoyancyMethod = c.method;
        condition.tideLevels[0] = c.level;
        run();
        const ElementList& l = lists().BuoyancyLists[0][0];
        ASSERT_GE(l.count, 1);
        EXPECT_EQ(l.elements[0].caltype, c.caltype);
        if (c.caltype == kCalcByOutline) {
            // 10 x min(10, level + 10) m2 of water displaced.
            EXPECT_NEAR(l.elements[0].sumVolume, 10 * std::min(10.0, c.level + 10), 1e-9);
        }
    }
}

TEST_F(BuoyancyTest, TideLevelAtOrBelowTheWallBottomGivesNoBuoyancy) {
    rectangle(0, 0, -6, 4, 8, 0);
    for (double level : {-6.0, -6.00005, -7.0}) {
        SCOPED_TRACE(level);
        condition.tideLevels[0] = level;
        run();
        EXPECT_EQ(loads(0).buoyancyActs, 0);
        EXPECT_EQ(lists().BuoyancyLists[0][0].count, 0);
    }
}

TEST_F(BuoyancyTest, TsunamiLevelsOfPushAndPullWaves) {
    // Formula 4 (静水圧差式(非越流)) at a port: push and pull at their own water levels.
    // Push: 1.0 + 0.5 = 1.5 (column 0) and 1.5 x 1.1 = 1.65 (tsunami column 1 = factor
    // column 9); 4 x 7.5 = 30 m3. Pull: 1.0 - 0.5 = 0.5.
    rectangle(0, 0, -6, 4, 8, 0);
    condition.activeCases[0][4] = condition.activeCases[0][5] = 1;
    tsunamiConditions.sets[0][0].tsunamiFormula = 4;
    tsunamiConditions.sets[0][1].tsunamiFormula = 4;
    tsunamiConditions.sets[0][0].etaFront = 0.5;
    tsunamiConditions.sets[0][1].etaRear = -0.5;
    condition.h19Factors[4][9] = 1.1;
    run();
    const ElementList& push0 = lists().TsunamiPushLists[0][0];
    EXPECT_DOUBLE_EQ(push0.designLevel, 1.5);
    ASSERT_EQ(push0.count, 1);
    EXPECT_NEAR(push0.elements[0].sumVolume, 30.0, 1e-9);
    EXPECT_DOUBLE_EQ(lists().TsunamiPushLists[1][0].designLevel, 1.65);
    EXPECT_DOUBLE_EQ(lists().TsunamiPushLists[1][0].levelFactor, 1.1);
    EXPECT_DOUBLE_EQ(lists().TsunamiPullLists[0][0].designLevel, 0.5);
    EXPECT_NEAR(lists().TsunamiPullLists[0][0].elements[0].sumVolume, 26.0, 1e-9);
    EXPECT_NEAR(loads(0).pushGroups[0][0].sumWeight, 30.0 * kGammaW, 1e-9);
    EXPECT_NEAR(loads(0).pullGroups[0][0].sumWeight, 26.0 * kGammaW, 1e-9);
}

TEST_F(BuoyancyTest, RockSeatedBuoyancyBelowTheDividingLine) {
    // Block from x 0 to 10, -5 to +3; front action height 2.0, tide level 1.0: the line
    // runs from (0, 2) to (10, 1); below it 10 x (7 + 6) / 2 = 65 m3, 656.5 kN/m.
    rectangle(0, 0, -5, 10, 8, 0);
    RockSeatedSwitch = 1;
    condition.activeCases[0][0] = 1;
    waveResultsForBuoyancy.frontWaveActionHeight[0] = 2.0;
    run();
    EXPECT_EQ(BuoyancyKindTable[0][0][0], 7);
    const ElementList& l = lists().RockSeatedLists[0];
    EXPECT_DOUBLE_EQ(l.lineFrontX, 0);
    EXPECT_DOUBLE_EQ(l.lineFrontY, 2);
    EXPECT_DOUBLE_EQ(l.lineBackX, 10);
    EXPECT_DOUBLE_EQ(l.lineBackY, 1);
    ASSERT_EQ(l.count, 1);
    EXPECT_NEAR(l.elements[0].sumVolume, 65.0, 1e-9);
    EXPECT_NEAR(loads(0).rockSeatedGroup[0].sumWeight, 656.5, 1e-9);
    EXPECT_TRUE(notifier_.shown.empty());
}

TEST_F(BuoyancyTest, InvalidDividingLineIsToldAndGivesNoBuoyancy) {
    // The front action height above the wall meets no outline.
    rectangle(0, 0, -5, 10, 8, 0);
    RockSeatedSwitch = 1;
    condition.activeCases[0][0] = 1;
    waveResultsForBuoyancy.frontWaveActionHeight[0] = 4.0;
    run();
    EXPECT_EQ(lists().RockSeatedLists[0].count, 0);
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0].caption, "岩着・非越波時　浮力計算エラー");
    EXPECT_EQ(notifier_.shown[0].text,
              "波圧時 H.W.L. 1.000m\n浮力分割ラインが不正です。 \n 前面波圧作用高(9999.900,4.000)～背後検討潮位(10.000,1.000)"
              "\n\n岩着時の浮力計算について設定を見直して下さい。");
}

TEST_F(BuoyancyTest, RockSeatedTsunamiWithoutOverflow) {
    // Tanimoto, rock-seated, no overflow: line from (0, 2.5) to (10, 1); below it
    // 10 x (7.5 + 6) / 2 = 67.5 m3.
    rectangle(0, 0, -5, 10, 8, 0);
    RockSeatedSwitch = 1;
    condition.activeCases[0][4] = condition.activeCases[0][5] = 1;
    waveResultsForBuoyancy.tsunamiNoOverflow[0] = 1;
    waveResultsForBuoyancy.frontTsunamiActionHeight[0] = 2.5;
    run();
    EXPECT_EQ(BuoyancyKindTable[0][2][0], 8);
    const ElementList& l = lists().RockSeatedTsunamiLists[0];
    ASSERT_EQ(l.count, 1);
    EXPECT_NEAR(l.elements[0].sumVolume, 67.5, 1e-9);
    EXPECT_NEAR(loads(0).rockSeatedTsunamiGroup[0].sumWeight, 67.5 * kGammaW, 1e-9);
}

}  // namespace
}  // namespace engine
