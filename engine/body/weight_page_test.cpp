// The weight page of a small wall, line by line: two blocks of one piece each above one
// check point, the 2007 partial-factor method with only the level-1 earthquake examined.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/body/body_test_fixture.h"
#include "engine/body/checkpoint_loads.h"
#include "engine/body/weight_page.h"
#include "engine/body/weight_step.h"
#include "engine/core/engine_data.h"
#include "platform/textfile.h"

namespace engine {
namespace {

// One element of one rectangular piece (B x H, unit weight g) with its centroid; the
// totals are filled in by hand so that the page shows exactly these values.
void addPiece(ElementList& list, int slot, int materialClass, const char* name, double b, double h, double g,
              double x, double y) {
    ElementRecord& e = list.elements[static_cast<std::size_t>(list.count++)];
    resetElement(e);
    e.blockSlot = slot;
    e.materialClass = materialClass;
    e.name = name;
    e.rowCount = 1;
    ElementRow& r = e.rows[0];
    r.divisor = 1;
    r.base = b;
    r.height = h;
    r.length = 1;
    r.pieces = 1;
    r.unitWeight = g;
    r.x = x;
    r.y = y;
    r.volume = b * h;
    r.weight = b * h * g;
    r.momentX = r.weight * x;
    r.momentY = r.weight * y;
    e.sumVolume = r.volume;
    e.sumWeight = r.weight;
    e.sumMomentX = r.momentX;
    e.sumMomentY = r.momentY;
    e.centreX = x;
    e.centreY = y;
    e.weightPerMetre = r.weight;
}

class WeightPageTest : public test::BodyTest {
protected:
    void SetUp() override {
        BodyTest::SetUp();
        resetElementLists();
        for (int k = 0; k < kPageNumbers; ++k) PageNumberTable[static_cast<std::size_t>(k)] = k;
        RunStamp = RunStampValues{26, 4, 3, 9, 5, 7};
        condition.dataTitle = "小さな壁";
        condition.calculationMethod = 1;
        condition.designSeismicCoefficient = 0.1;
        condition.caseTitles[1][4] = "変動状態(L1地震動)";
        condition.tideInUse[0] = 1;
        for (int t = 1; t < kTideCount; ++t) condition.tideInUse[t] = 2;
        condition.tideLevels[0] = 1.5;
        TideLabel[0] = "H.W.L.";
        ActiveActions.any = {0, 1, 0};
        ActiveActions.byTide[1][0] = 1;
        DirectionsUsed = 1;
        DirectionsUsedByTide = {1, 0, 0, 0};
        for (int r = 0; r < kFactorRows; ++r)
            for (int c = 0; c < kFactorColumns; ++c) condition.h19Factors[r][c] = 1.0;
        // The other materials weigh 1.1 times their characteristic weight in the
        // earthquake's sliding column; every other factor is 1.0.
        condition.h19Factors[11][5] = 1.1;

        // A: a 2 m x 3 m concrete body; B: a 1 m x 1 m part of other material on it.
        blockTable.blocks[0].kind = kBlockRectangle;
        blockTable.blocks[1].kind = kBlockRectangle;
        blockTable.drawingOrder[0] = 0;
        blockTable.drawingOrder[1] = 1;
        ElementList& list = elementListFamilies().WeightLists[0];
        addPiece(list, 0, 0, "本体", 2.0, 3.0, 24.0, 1.0, 1.5);
        addPiece(list, 1, 3, "付属物", 1.0, 1.0, 20.0, 0.5, 3.5);

        checkPointCount = 1;
        CheckPointRecord& cp = checkPoints[0];
        cp.memberFlags[0] = cp.memberFlags[1] = 1;
        cp.checkX = 2.0;
        cp.checkLevel = 0.0;
        cp.negativePressureX = 0.0;
        cp.negativePressureLevel = 0.0;

        WeightSingleListFlag = 0;
        RelatedBlockCheckResult = 0;
        recompute();
    }

    void recompute() {
        CheckPointLoadTable& table = checkPointLoadTables()[0];
        for (int c = 0; c < kFactorColumns; ++c)
            sumCheckPointLoadsDirect(elementListFamilies().WeightLists[0], table.weightGroups[static_cast<std::size_t>(c)],
                                     c, 0);
        setPartialFactorFlags();
    }

    std::vector<std::string> page() {
        writeWeightPage();
        const auto lines = platform::readTextLines(folder_ / "08JIJYU.PDT");
        EXPECT_TRUE(lines.has_value());
        return lines ? *lines : std::vector<std::string>{};
    }
};

TEST_F(WeightPageTest, SmallWallLineByLine) {
    // Hand values: A W = 2*3*24 = 144 at x 1.0, y 1.5; B W = 20 at x 0.5, y 3.5. About a
    // (x 2.0, level 0): arms 1.0 and 1.5, moments 144 and 30, sum 164 / 174. Kh 0.1:
    // inertia 14.4 and 2.0 with arms 1.5 and 3.5, moments 21.6 and 7.0. In column 5 B's
    // design weight is 1.1 * 20 = 22, sum 166; its inertia 2.2, moment 7.7; sums 16.6 and
    // 29.3.
    const std::vector<std::string> expected = {
        "自重の算定",
        "  26   4   3   9   5   7        小さな壁",
        "$M0 自重の算定",
        "$1  1行.PFM",
        "$M1 H.W.L. +1.500m ",
        "$0  1行.PFM",
        "$M2 各ブロックの重量、重心",
        "$0  1行.PFM",
        // P1, first element: 1 row + 2 + first 1 = 4
        "$R  4",
        "$0  1行Z.PFM",
        "00  《A:本体》 ",
        "$0  VEZ_BK03.PFM",
        "00        底辺 × 高さ × γ   ",
        "01  1",
        "02        2.000× 3.000×24.000",
        "03    144.000",
        "04     1.000",
        "05     1.500",
        // later element: 1 + 2 + 2 = 5
        "$R  5",
        "$0  2行Z.PFM",
        "00  《B:付属物》 ",
        "$0  VEZ_BK03.PFM",
        "00        底辺 × 高さ × γ   ",
        "01  1",
        "02        1.000× 1.000×20.000",
        "03     20.000",
        "04     0.500",
        "05     3.500",
        "$0  2行.PFM",
        "$0                  BDV00.PZK",
        // one direction: 4 + (2 elements + 1) = 7, weight mode + 2
        "$R  9",
        "$M2 検討点毎の重量(特性値)",
        "$0  1行.PFM",
        "$0  VEZ_BV01.PFM",
        "01  W$Sk$Z",
        "02  W$Sk$Z・x",
        "$0  VEZ_BV02.PFM",
        "01  A",
        "02  本体",
        "04     144.000",
        "05    1.000",
        "06     144.000",
        "$0  VEZ_BV02.PFM",
        "01  B",
        "02  付属物",
        "04      20.000",
        "05    1.500",
        "06      30.000",
        "$0  VEZ_BV03.PFM",
        "01   a点( +0.000m)",
        "04     164.000",
        "06     174.000",
        "$0  2行.PFM",
        // Overturning at 1.0, sliding not (the other material's 1.1): the note names
        // overturning only and the sliding table follows without its own heading.
        "$M2 重量およびモーメント(設計用値:変動状態(L1地震動))",
        "$0  3行.PFM",
        "00    ※ 転倒照査時の部分係数は1.0のため、設計用値として特性値を使用する。",
        // no heading: 3 + (2 + 1 + 1 separator) = 7, + 1
        "$R  8",
        "$0  1行.PFM",
        "$0  1行.PFM",
        "00  ［滑動］",
        "$0  VEZ_BV09.PFM",
        "$0  VEZ_BV10.PFM",
        "01  A",
        "02  本体",
        "03     144.000",
        "04  1.00",
        "05     144.000",
        "$0  VEZ_BV10.PFM",
        "01  B",
        "02  付属物",
        "03      20.000",
        "04  1.10",
        "05      22.000",
        "$0  VEZ_BV11.PFM",
        "01   a点( +0.000m)",
        "05\t   166.000",
        "$0  VEZ_BV12.PFM",
        "$0  1行.PFM",
        // characteristic inertia: 2 + 2 + (2 + 1) = 7, + 1
        "$R  8",
        "$M2 慣性力およびモーメント(特性値)",
        "$0  1行.PFM",
        "$0  VEZ_BH01.PFM",
        "01  W$Sk$Z",
        "02  P$SFk$Z",
        "03  P$SFk$Z・y",
        "$0  VEZ_BH02.PFM",
        "01  A",
        "02  本体",
        "03     144.000",
        "04  0.100",
        "05      14.400",
        "06     1.500",
        "07      21.600",
        "$0  VEZ_BH02.PFM",
        "01  B",
        "02  付属物",
        "03      20.000",
        "04  0.100",
        "05       2.000",
        "06     3.500",
        "07       7.000",
        "$0  VEZ_BH03.PFM",
        "01   a点( +0.000m)",
        "05      16.400",
        "07      28.600",
        "$0  1行.PFM",
        "$M2 慣性力およびモーメント(設計用値:変動状態(L1地震動))",
        "$0  2行.PFM",
        "00    ※ 転倒、支持力照査時の部分係数は1.0のため、設計用値として特性値を使用する。",
        // design column after the note, no heading: 1 + 2 + (2 + 1) = 6, + 1
        "$R  7",
        "$0  1行.PFM",
        "00   [滑動]  γ$SKh$Z・Kh = 1.00 × 0.100 = 0.100",
        "$0  VEZ_BH01.PFM",
        "01  W$Sd$Z",
        "02  P$SFd$Z",
        "03  P$SFd$Z・y",
        "$0  VEZ_BH02.PFM",
        "01  A",
        "02  本体",
        "03     144.000",
        "04  0.100",
        "05      14.400",
        "06     1.500",
        "07      21.600",
        "$0  VEZ_BH02.PFM",
        "01  B",
        "02  付属物",
        "03      22.000",
        "04  0.100",
        "05       2.200",
        "06     3.500",
        "07       7.700",
        "$0  VEZ_BH03.PFM",
        "01   a点( +0.000m)",
        "05      16.600",
        "07      29.300",
        "$0  1行.PFM",
        "$E",
    };
    const auto lines = page();
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

// The weight step marks a column at 1.0 from the factors of reinforced concrete, plain
// concrete and sand only; the page states "characteristic values serve as design values"
// only when the other materials' factor is 1.0 too, or when no such element is counted.
TEST_F(WeightPageTest, UnitFactorNoteLooksAtTheOtherMaterials) {
    ASSERT_EQ(checkPointLoadTables()[0].weightFactorIsOne[5], 1);   // the step's flag as it stands
    const CheckPointLoadTable& table = checkPointLoadTables()[0];
    EXPECT_FALSE(designWeightIsCharacteristic(table, 5));
    EXPECT_TRUE(designWeightIsCharacteristic(table, 6));

    const std::string both = "00    ※ 滑動、転倒照査時の部分係数は1.0のため、設計用値として特性値を使用する。";
    auto lines = page();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), both), 0);

    // Without an element of the other materials the factor 1.1 concerns nothing shown.
    elementListFamilies().WeightLists[0].elements[1].materialClass = 2;
    recompute();
    EXPECT_TRUE(designWeightIsCharacteristic(checkPointLoadTables()[0], 5));
    lines = page();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), both), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "00  ［滑動］"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "00    ※ 滑動、転倒、支持力照査時の部分係数は1.0のため、設計用値として特性値を使用する。"),
              1);
}

TEST(JoinUnitFactorChecks, AllEightCombinations) {
    struct Case {
        bool s, o, b;
        const char* text;
    };
    const Case cases[] = {
        {true, true, true, "滑動、転倒、支持力"}, {true, true, false, "滑動、転倒"}, {true, false, true, "滑動、支持力"},
        {false, true, true, "転倒、支持力"},       {true, false, false, "滑動"},     {false, true, false, "転倒"},
        {false, false, true, "支持力"},            {false, false, false, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(joinUnitFactorChecks(c.s, c.o, c.b), c.text);
}

}  // namespace
}  // namespace engine
