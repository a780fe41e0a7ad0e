// Each formula family yields its wave or tsunami force page with the sections it names, in
// order, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/water/wave_page.h"
#include "engine/water/wave_results.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Gives each test its own folder and engine context. The folder must stay declared before the
// scope: the scope is built from its path, and members are destroyed in reverse order, so the
// folder outlives it.
struct PageFixture : ::testing::Test {
    test::ScratchFolder folder;
    test::EngineContextScope scope{folder.path()};

    // The engine data are globals that outlive a test, so results, flags and λ states are cleared
    // here. The reset runs before the assignments so that these have the last word.
    void SetUp() override {
        resetEngineData();
        for (auto& kind : WavePressureResults)
            for (auto& tide : kind) tide.clear();
        ActiveActions = ActiveActionFlags{};
        LambdaZeroByTide = {};
        condition.designStandard = 1;
        condition.calculationMethod = 0;
        condition.headingOrder = 0;
        condition.headingPrint = 0;
        for (int t = 0; t < 4; ++t) {
            // All cases start with 2, which stands for off here; use() sets the ones a test wants
            // to 1.
            for (int c = 0; c < 6; ++c) condition.activeCases[t][c] = 2;
            condition.tideNames[static_cast<std::size_t>(t)] = t == 0 ? "H.W.L." : "L.W.L.";
        }
        condition.tideLevels[0] = 1.8;
        for (int a = 0; a < 3; ++a) {
            condition.caseTitles[static_cast<std::size_t>(a)][0] = a == 0 ? "波圧作用時" : "津波作用時";
            condition.caseTitles[static_cast<std::size_t>(a)][6] = "方向0";
            condition.caseTitles[static_cast<std::size_t>(a)][7] = "方向1";
        }
        checkPointCount = 1;
        // This level reappears in the page text, as in "a点(-10.000m)" of the uplift reduction
        // test.
        checkPoints[0].checkLevel = -10.0;
        checkPoints[0].negativePressureLevel = -10.0;
        pressureIntensities.intensitySwitch = 0;
    }
    // Switches a case on and returns its record.
    WavePressureResult& use(int action, int tide, int direction) {
        // Each action has two neighbouring columns, one per direction: action 0 in direction 1 is
        // column 1, and action 2 in direction 0 is column 4.
        condition.activeCases[tide][action * 2 + direction] = 1;
        ActiveActions.any[static_cast<std::size_t>(action)] = 1;
        // Action 0 uses the wave results; the other actions share the tsunami results, kind 1.
        WavePressureResult& r = wavePressureResult(action == 0 ? 0 : 1, tide, direction);
        r.uplift[0].partCount = 1;
        return r;
    }
    // Writes the page and reads it back from the folder. A test may change the data and call it
    // again to get the page for the new state.
    Lines wavePage() {
        writeWaveForcePage();
        return folder.read(pageFileName(kPageWavePressure, "HAATSU"));
    }
    Lines tsunamiPage() {
        writeTsunamiForcePage();
        return folder.read(pageFileName(kPageWavePressure, "TSUNAMI"));
    }
};

// The section headings of a page below the case headings.
Lines sections(const Lines& page) {
    Lines out;
    // Looking for the mark at position 0 makes this a prefix test, and substr(4) removes "$M2 ".
    // Headings of other levels are dropped.
    for (const std::string& l : page)
        if (l.rfind("$M2 ", 0) == 0) out.push_back(l.substr(4));
    return out;
}

// Compares whole lines, blanks included, so a changed field width in a format makes these checks
// fail.
bool has(const Lines& page, const std::string& line) { return std::find(page.begin(), page.end(), line) != page.end(); }
int count(const Lines& page, const std::string& line) {
    return static_cast<int>(std::count(page.begin(), page.end(), line));
}

// The headings of an ordinary wave case in page order. Tests whose formulas rename or drop a
// section spell out their own list.
const Lines kWaveSections = {"波  長", "設計波高", "波圧強度", "波圧合力およびモーメント", "揚圧力強度",
                             "揚圧力およびモーメント"};

TEST_F(PageFixture, PortGodaWithAndWithoutImpulsiveCoefficient) {
    use(0, 0, 0);
    Lines page = wavePage();
    EXPECT_EQ(sections(page), kWaveSections);
    EXPECT_TRUE(has(page, "$0  VEZ_HT06.PFM    VEZ_HT06.PZK"));
    EXPECT_TRUE(has(page, "$0  VEZ_HT07.PFM    VEZ_HT07.PZK"));
    EXPECT_FALSE(has(page, "$0  VEX_SH00.PFM    B_SH00.PZK"));
    EXPECT_TRUE(has(page, "$0                  HZU00.PZK"));
    EXPECT_TRUE(scope.notifier.shown.empty());

    // Just the wave condition changes; the record from use() stays, so the differences between the
    // two pages come from this switch.
    waveConditions.perTide[0].impulsiveBreaking = 1;
    page = wavePage();
    EXPECT_EQ(sections(page), kWaveSections);
    EXPECT_TRUE(has(page, "$0  VEZ_HT08.PFM    VEZ_HT08.PZK"));
    EXPECT_TRUE(has(page, "$0  VEZ_HT09.PFM    VEZ_HT07.PZK"));
    EXPECT_TRUE(has(page, "$0  VEX_SH00.PFM    B_SH00.PZK"));
    // αI1 is still 0 in the record. Zero is not negative, so the form with values is expected and
    // not VEX_SH07.
    EXPECT_TRUE(has(page, "$0  VEX_SH06.PFM"));
    // No NAMI in the folder: the chart is skipped with a box, the page stays whole.
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    // The page still names the chart image, as checked above, although the file was not created.
    EXPECT_FALSE(folder.exists("B_SH00.PZK"));
    EXPECT_EQ(page.back(), "$E");
}

TEST_F(PageFixture, TanimotoKojimaStates) {
    // The three states differ in what they suppress: 0 prints everything, 1 replaces the pressures
    // by a note, and 2 prints them with a note.
    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        WavePressureResult& r = use(0, 0, 0);
        r.formulaCode = 1;
        r.lambdaRule = 1;
        LambdaZeroByTide[0] = state;
        const Lines page = wavePage();
        EXPECT_TRUE(has(page, "$0  VEZ_HTB31.PFM   VEZ_HTB31.PZK"));
        EXPECT_TRUE(has(page, "$0  VEZ_HTB36.PFM"));
        EXPECT_EQ(has(page, "02    ※ 波圧低減係数λ=0.0のため、波圧は作用しない"), state == 1);
        EXPECT_EQ(has(page, "$0  VEZ_HTB32.PFM   VEZ_HTB32.PZK"), state != 1);
        // p1 is 0 in the record, which gives this exact line. State 1 skips the pressure forms,
        // hence no match at all.
        EXPECT_EQ(count(page, "12    0.000"), state != 1 ? 2 : 0);   // p1 printed twice
        EXPECT_EQ(has(page, "01     ※ 波圧作用高(η$U*$Z)が底面より低いため、波圧は作用しない"), state == 2);
        if (state == 0) {
            EXPECT_EQ(sections(page), kWaveSections);
            EXPECT_TRUE(has(page, "$0  VEZ_HTB37.PFM   VEZ_HTB37.PZK"));
        } else {
            // In states 1 and 2 no uplift acts, so its two sections shrink to a single one that
            // holds the reason.
            EXPECT_EQ(sections(page), (Lines{"波  長", "設計波高", "波圧強度", "波圧合力およびモーメント", "揚圧力"}));
            EXPECT_TRUE(has(page, state == 1 ? "00    ※ 波圧低減係数λ=0.0のため、揚圧力は作用しない"
                                             : "00     ※ 波圧作用高(η$U*$Z)が底面より低いため、揚圧力は作用しない"));
        }
    }
}

TEST_F(PageFixture, WaveTroughAndUpliftReduction) {
    WavePressureResult& r = use(0, 0, 1);
    r.troughPressure = -12.5;
    r.uplift[0].unreducedIntensity = 40.0;
    // Chosen to agree with the reduction set below: 40.0 divided by the factor 2.0 is 20.0, as the
    // expected line shows.
    r.uplift[0].frontToeIntensity = 20.0;
    condition.upliftReductionMode = 2;
    condition.upliftReductionFactor = 2.0;
    const Lines page = wavePage();
    EXPECT_EQ(sections(page), kWaveSections);
    EXPECT_TRUE(has(page, "$0  VEZ_HT10.PFM"));
    EXPECT_TRUE(has(page, "01  -12.500"));
    EXPECT_FALSE(has(page, "$0  VEZ_HT07.PFM    VEZ_HT07.PZK"));
    EXPECT_TRUE(has(page, "$0                  HZU01.PZK"));
    EXPECT_TRUE(has(page, "00    揚圧力強度の低減"));
    EXPECT_TRUE(has(page, "00      a点(-10.000m)   p$Su$Z = 1/2.0 ×  40.000 =  20.000 (kN/m$U2$Z)"));
}

TEST_F(PageFixture, IncompleteCoverHasItsExplanationAndSection) {
    waveConditions.waveFormulaKind = 2;
    use(0, 0, 0);
    const Lines page = wavePage();
    ASSERT_GT(page.size(), 12u);
    EXPECT_EQ(page[4], "$0  VEX_HTF00.PFM");
    EXPECT_EQ(page[11], "$0  VEX_SH00.PFM    VEX_SH00.PZK");
    EXPECT_EQ(page[13], "$1  1行.PFM");   // the first case heading follows the explanation
    // Differs from the ordinary list in the third heading alone, which names the incomplete cover.
    EXPECT_EQ(sections(page), (Lines{"波  長", "設計波高", "波圧強度(消波工不完全被覆時)", "波圧合力およびモーメント",
                                     "揚圧力強度", "揚圧力およびモーメント"}));
}

TEST_F(PageFixture, IncompleteCoverUpliftShowsTheFactorsOfItsIntensity) {
    // pu is region 3's: 0.5 (1 + cos 0°) α1 α3 λ1 ρg H_D = 0.95 × 0.8 × 0.75 × 10.1043 × 10
    // = 57.5945 → 57.595 with α1 0.950, α3 0.800 and region 3's λ1 0.750 (the record's own α1, α3
    // and λ3 stay 0 under incomplete cover).
    waveConditions.waveFormulaKind = 2;
    WavePressureResult& r = use(0, 0, 0);
    r.designWaveHeight = 10;
    // The test supplies the finished intensity. It checks which factors are printed beside it, not
    // the multiplication.
    r.pu = 57.595;
    r.incompleteCover.alpha1 = 0.95;
    r.incompleteCover.alpha3 = 0.8;
    r.incompleteCover.regionLambda1[2] = 0.75;
    const Lines page = wavePage();
    const auto at = std::find(page.begin(), page.end(), "$0  VEZ_HT23.PFM");
    ASSERT_NE(at, page.end());
    // The range takes the six lines right after the form header, so a missing, extra or reordered
    // line fails the comparison.
    EXPECT_EQ(Lines(at + 1, at + 7), (Lines{"01   0.000", "02   0.950", "03   0.800", "04  0.750", "05  10.000",
                                            "06  57.595"}));
}

TEST_F(PageFixture, SlopingTopCaissonTable) {
    waveConditions.slopingTopFormula = 1;
    WavePressureResult& r = use(0, 0, 0);
    // The unclamped 0.6 lies below the limit and the value used is 1.0, which is what brings out
    // the lower-limit note.
    r.lambdaUpright = 1.0;
    r.lambdaUprightUnclamped = 0.6;
    const Lines page = wavePage();
    EXPECT_TRUE(has(page, "$0  VEX_RMV3.PFM"));
    EXPECT_TRUE(has(page, "08   → 1.000 (=λ$SV$Zの下限値)"));
    EXPECT_TRUE(has(page, "$0  VEX_RMP5.PFM"));
    EXPECT_TRUE(has(page, "$0  VEX_RMP1.PFM"));
    // No pieces: both subtotals, the sloping one first.
    EXPECT_TRUE(has(page, "01  斜面部に作用する波力 P$S2$Z"));
    EXPECT_TRUE(has(page, "01  直立部に作用する波力 P$S1$Z"));
    // This table writes its fourth heading with 及び instead of および, so kWaveSections cannot be used
    // here.
    EXPECT_EQ(sections(page), (Lines{"波  長", "設計波高", "波圧強度", "波圧合力及びモーメント", "揚圧力強度",
                                     "揚圧力およびモーメント"}));
}

TEST_F(PageFixture, FishingPortOldFormulasWriteTheLongFormOnce) {
    condition.designStandard = 2;
    waveConditions.fishingPortFormula = 0;
    // Two tides in direction 0 and one case in direction 1. A form that is written once per page
    // can be told from a repeated one only if further cases follow.
    use(0, 0, 0);
    use(0, 1, 0);
    use(0, 0, 1);
    const Lines page = wavePage();
    EXPECT_EQ(count(page, "$0  VEZ_HTB07.PFM    VEZ_HTB07.PZK"), 1);
    EXPECT_EQ(count(page, "$0  VEZ_HTB08.PFM    VEZ_HTB08.PZK"), 2);
    EXPECT_EQ(count(page, "$0  VEZ_HTB23.PFM    VEZ_HTB23.PZK"), 1);
    EXPECT_EQ(count(page, "$0  VEZ_HTB24.PFM    VEZ_HTB24.PZK"), 1);
    EXPECT_EQ(count(page, "$0  VEZ_HT26.PFM"), 2);
    EXPECT_EQ(count(page, "$0  VEZ_HT28.PFM"), 1);
}

TEST_F(PageFixture, FishingPortGoda2015) {
    condition.designStandard = 2;
    waveConditions.fishingPortFormula = 1;
    WavePressureResult& r = use(0, 0, 0);
    // The values fit together: -0.4×1.500+1.8 = 1.200, so the printed equation holds with the λ1
    // given here.
    r.fishingPortLambdaRule = 12;
    r.depthToDeepWaterRatio = 1.5;
    r.lambda1 = 1.2;
    const Lines page = wavePage();
    EXPECT_EQ(sections(page), kWaveSections);
    EXPECT_TRUE(has(page, "$0  VEZ_HTG01.PFM   VEZ_HTG01.PZK"));
    EXPECT_TRUE(has(page, "01          λ$S1$Z = -0.4×1.500+1.8 = 1.200"));
    EXPECT_TRUE(has(page, "$0  VEZ_HTG06.PFM"));
    // The design wave height heading is still in the list above, but the form of the older
    // formulas must not follow it.
    EXPECT_FALSE(has(page, "$0  VEZ_HT03.PFM"));
}

TEST_F(PageFixture, EachTsunamiFormula) {
    // Indexed by formula number; 2 and 4 share a heading.
    const char* headings[6] = {"波圧強度 [谷本式]", "波圧強度 [修正谷本式]", "波圧強度 [静水圧差式]",
                               "波圧強度 [水工研提案式]", "波圧強度 [静水圧差式]", "波圧強度 [谷本式：消波被覆時]"};
    for (int formula = 0; formula < 6; ++formula) {
        SCOPED_TRACE(formula);
        WavePressureResult& r = use(2, 0, 0);
        r.tsunami.formula = formula;
        r.tsunami.effectiveCrestHeight = -1.0;
        r.uplift[0].upliftStatus = formula == 2 ? 3 : 0;
        const Lines page = tsunamiPage();
        Lines expected = {headings[formula], "波圧合力およびモーメント"};
        if (formula == 2) {
            expected.push_back("揚圧力");
        } else {
            expected.push_back("揚圧力強度");
            expected.push_back("揚圧力およびモーメント");
        }
        EXPECT_EQ(sections(page), expected);
        // Formula 5 also fills slot 06 with a zero, but in a field one character narrower, so the
        // exact comparison matches formula 3 alone.
        EXPECT_EQ(has(page, "06    0.000"), formula == 3);
        EXPECT_EQ(has(page, "16  -( -1.000)"), formula == 2 || formula == 3 || formula == 4);
        EXPECT_EQ(has(page, "00     静水圧差式のため揚圧力は考慮しない"), formula == 2);
        EXPECT_TRUE(has(page, "$0                  HZU08.PZK"));
    }
}

TEST_F(PageFixture, NoWaveCaseNoWavePage) {
    // Only a tsunami case is on. The wave writer is called directly because wavePage() would go on
    // to read a file that must not exist.
    use(2, 0, 0);
    writeWaveForcePage();
    EXPECT_FALSE(folder.exists(pageFileName(kPageWavePressure, "HAATSU")));
}

}  // namespace
}  // namespace engine
