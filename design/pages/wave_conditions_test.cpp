/*
 * Checks the wave-condition rules without widgets, from the choice of page variant to the values
 * copied for the limit states. Most of the store tests fill a fresh data set with telltale values,
 * run a store on text fields and list indices, and then check both what changed and what had to
 * stay. Where the limit-state copies matter, copyCommonWaveValues runs after the store, because it
 * reads the values the store has just written. The remaining tests feed small tables or single
 * inputs to functions that need no data set, including input outside the listed codes.
 */
#include "design/pages/wave_conditions.h"

#include "design/model/defaults.h"

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

// Each test, and in some tests each loop pass, builds its own instance, so a value set in one case
// cannot leak into the next. The data set lives on the heap and is already reset to the defaults
// when the constructor returns.
struct Defaults {
    Defaults() : ds(std::make_unique<DataSet>()) { resetDataToDefaults(*ds); }
    std::unique_ptr<DataSet> ds;
};

TEST(WaveConditionsRules, VariantsOfStandardAndSwitch) {
    struct Case {
        int16_t standard, godaSwitch;
        std::optional<WaveVariant> variant;
        int set;
    };
    // Standard 1 gives Port whatever the switch holds, even 7. Standard 2 lets the switch decide,
    // with 0 for OldFishing and 1 for Goda. Any other pair tested has no variant but still gets
    // grid set 2, the same set as Goda, so a set number alone does not tell whether a variant
    // exists.
    const Case cases[] = {
        {1, 0, WaveVariant::Port, 0}, {1, 1, WaveVariant::Port, 0},
        {1, 7, WaveVariant::Port, 0}, {2, 0, WaveVariant::OldFishing, 1},
        {2, 1, WaveVariant::Goda, 2}, {2, 2, std::nullopt, 2},
        {0, 0, std::nullopt, 2},      {3, 1, std::nullopt, 2},
        {2, -1, std::nullopt, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(waveVariant(c.standard, c.godaSwitch), c.variant) << c.standard << "/" << c.godaSwitch;
        EXPECT_EQ(waveGridSet(c.standard, c.godaSwitch), c.set) << c.standard << "/" << c.godaSwitch;
    }
}

TEST(WaveConditionsRules, NumbersAreShownInThreeDecimalsAndReadByTheNumberRule) {
    EXPECT_EQ(waveNumberText(10), "10.000");
    EXPECT_EQ(waveNumberText(-0.5), "-0.500");
    EXPECT_EQ(waveNumberText(1.23456), "1.235");
    EXPECT_EQ(waveNumberText(0), "0.000");
    EXPECT_EQ(waveNumber("12.5"), 12.5);
    // Full-width digits and a full-width point read as the same number as their ASCII forms.
    EXPECT_EQ(waveNumber("１２．５"), 12.5);
    EXPECT_EQ(waveNumber(""), 0);
    EXPECT_EQ(waveNumber("12.5m"), 0) << "no whole number: only a text the program set can hold one";
    // The fatigue tide level: only a text that is a number is reformatted.
    EXPECT_EQ(fatigueTideLevelText("12.3451"), "12.345");
    // Blanks around a number do not stop it from counting as one, so the text is reformatted and
    // the blanks go. A trailing unit as in "12.5m" does stop it, and that text stays as typed.
    EXPECT_EQ(fatigueTideLevelText(" 4 "), "4.000");
    EXPECT_EQ(fatigueTideLevelText("abc"), "abc");
    EXPECT_EQ(fatigueTideLevelText("12.5m"), "12.5m");
}

TEST(WaveConditionsRules, WallLevelLabel) {
    // formatNumberFixed to 7 bytes with a plus sign: "+10.000", " -6.500", "  0.000".
    EXPECT_EQ(wallLevelCaption(10, -6.5, false), "壁体天端高 +10.000m   壁体底面高  -6.500m");
    // Zero carries no plus sign, so it is padded to the same width as the signed values and the
    // caption keeps its length.
    EXPECT_EQ(wallLevelCaption(10, 0, false), "壁体天端高 +10.000m   壁体底面高   0.000m");
    // The flag replaces the three-space gap between the two parts by a line break; the padding
    // inside the numbers stays.
    EXPECT_EQ(wallLevelCaption(10, -6.5, true), "壁体天端高 +10.000m\n壁体底面高  -6.500m");
}

TEST(WaveConditionsRules, TheFormulaOptionOfTheTwoCodes) {
    struct Case {
        int16_t slopingTop, pressure;
        int option;
    };
    // A sloping-top code of 1 to 3 decides first and the pressure code is then ignored: {2, 2}
    // gives 6 and {3, 1} gives 7. Otherwise pressure 1 and 2 give 8 and 9, and the rest fall back
    // to 4. Sloping-top codes outside the range, such as 4 and -1, behave like 0.
    const Case cases[] = {{0, 0, 4}, {1, 0, 5}, {2, 2, 6}, {3, 1, 7}, {0, 1, 8},
                          {0, 2, 9}, {0, 3, 4}, {4, 0, 4}, {-1, 1, 8}};
    for (const Case& c : cases) EXPECT_EQ(formulaOptionOf(c.slopingTop, c.pressure), c.option);
    for (const FormulaOption& o : formulaOptions())
        EXPECT_EQ(formulaOptionOf(o.slopingTop, o.pressure), o.index) << "each option selects itself";
    EXPECT_STREQ(formulaLabels(9).levelC, "消波工天端の標高 (m)");
    EXPECT_STREQ(formulaLabels(7).moundWidth, "ﾏｳﾝﾄﾞ前肩幅BM (m)\n(衝撃砕波力用)");
}

TEST(WaveConditionsRules, DefaultsAsTheVariantsShowThem) {
    Defaults d;
    const PortCommonFields port = portCommonFieldsOf(*d.ds);
    EXPECT_EQ(port, (PortCommonFields{"0.000", "0.000", "0.000", "0.000", "0.000", 4, false}));
    // なし, いいえ, いいえ, 考慮する, 使用しない, 計算キャンセル, 使用しない, 使用しない; 越波しない.
    const OldFishingCommonFields old = oldFishingCommonFieldsOf(*d.ds);
    EXPECT_EQ(old, (OldFishingCommonFields{"0.000", "0.000", {1, 1, 1, 0, 0, 0, 0, 0}, 0}));
    const auto& combos = oldFishingCombos();
    const char* shown[kFishingCombos] = {"なし",       "いいえ",         "いいえ",     "考慮する",
                                         "使用しない", "計算キャンセル", "使用しない", "使用しない"};
    // Comparing the item text as well as the index catches a reordered list, which would change
    // what the user reads while the stored codes stay the same.
    for (int k = 0; k < kFishingCombos; ++k) EXPECT_STREQ(combos[k].items[old.combos[k]], shown[k]) << k;
    EXPECT_EQ(godaCommonFieldsOf(*d.ds), (GodaCommonFields{"0.000", "0.000", "0.000", 1, 0}));
}

TEST(WaveConditionsRules, ThePortStoreForcesTheFishingPortCodes) {
    Defaults d;
    WaveConditions& w = d.ds->waves;
    // Starting from 1 everywhere makes the forced entries visible, since the port store writes 2
    // or 0 to the first five and leaves the last two at 1.
    w.fishingPortOptions = {1, 1, 1, 1, 1, 1, 1};
    w.troughCheckMode = 1;
    w.overtopping = 1;
    w.slopingTopFormula = 2;
    w.portPressureFormula = 1;
    // The empty third text must be stored as 0, and the formula option of -1 stands for no
    // selection, which must leave both formula codes as they were.
    PortCommonFields f{"12.5", "-16", "", "3.25", "50", -1, true};
    storePortCommonFields(f, false, *d.ds);
    EXPECT_EQ(w.depthDLevel, 12.5);
    EXPECT_EQ(w.depthHPrimeLevel, -16);
    EXPECT_EQ(w.moundShoulderWidth, 0);
    EXPECT_EQ(w.seaBedSlope, 50);
    EXPECT_EQ(w.fishingPortOptions, (std::array<int16_t, 7>{2, 2, 2, 0, 0, 1, 1}))
        << "absorber, along, rock 2; upright and partial breaking 0; chamber and submerged kept";
    EXPECT_EQ(w.troughCheckMode, 1);
    EXPECT_EQ(w.overtopping, 1);
    EXPECT_EQ(w.slopingTopFormula, 2) << "no option selected: both codes kept";
    EXPECT_EQ(w.portPressureFormula, 1);
    EXPECT_EQ(w.satoLambdaBySection, 1);
    // Option 7 maps back to sloping top 3 and pressure 0, so the second store must replace both
    // codes that the first one kept.
    f.formulaOption = 7;
    f.satoSplit = false;
    storePortCommonFields(f, false, *d.ds);
    EXPECT_EQ(w.slopingTopFormula, 3);
    EXPECT_EQ(w.portPressureFormula, 0);
    EXPECT_EQ(w.satoLambdaBySection, 0);
}

TEST(WaveConditionsRules, TheImpulsiveDepthLevelWithAndWithoutItsBox) {
    // Without the box the impulsive level follows the first field, -14.5; with it the fourth
    // field, -13.25, is used. The starting value 7 must vanish in both cases, also from the two
    // limit-state copies.
    for (const bool input : {false, true}) {
        Defaults d;
        d.ds->waves.impulsiveDepthDLevel = 7;
        storePortCommonFields({"-14.5", "-16", "10", "-13.25", "50", 4, false}, input, *d.ds);
        copyCommonWaveValues(input, *d.ds);
        const double expected = input ? -13.25 : -14.5;
        EXPECT_EQ(d.ds->waves.impulsiveDepthDLevel, expected) << input;
        EXPECT_EQ(d.ds->limitStateWaves.ultimateImpulsiveDepthDLevel, expected) << input;
        EXPECT_EQ(d.ds->limitStateWaves.fatigueImpulsiveDepthDLevel, expected) << input;
    }
    // A fishing-port store leaves the impulsive level alone; the copies take level C
    // without the box and the stored level with it.
    for (const bool input : {false, true}) {
        Defaults d;
        d.ds->waves.impulsiveDepthDLevel = 7;
        // These fields carry no impulsive level, so the 7 set above has to survive the store. The
        // copy then yields 7 with the box and -14.5 without it.
        storeGodaCommonFields({"-14.5", "-16", "50", 1, 0}, *d.ds);
        copyCommonWaveValues(input, *d.ds);
        EXPECT_EQ(d.ds->waves.impulsiveDepthDLevel, 7);
        EXPECT_EQ(d.ds->limitStateWaves.fatigueImpulsiveDepthDLevel, input ? 7 : -14.5);
    }
}

TEST(WaveConditionsRules, TheOlderFishingPortStore) {
    Defaults d;
    WaveConditions& w = d.ds->waves;
    w.portPressureFormula = 2;
    w.slopingTopFormula = 3;
    // The store fills entries 0 to 7 with the one front ground level; this marker in entry 8 shows
    // that it stops there.
    w.frontGroundLevel[8] = 99;
    OldFishingCommonFields f{"-20", "-14.5", {2, 0, 0, 1, 1, 1, 1, 0}, 1};
    storeOldFishingCommonFields(f, *d.ds);
    for (int t = 0; t < 8; ++t) EXPECT_EQ(w.frontGroundLevel[t], -20) << t;
    EXPECT_EQ(w.frontGroundLevel[8], 99);
    EXPECT_EQ(w.depthDLevel, -14.5);
    // absorber 2 + 1, along 0 + 1, rock 0 + 1, upright 1, partial breaking 1, chamber 1, submerged 0.
    EXPECT_EQ(w.fishingPortOptions, (std::array<int16_t, 7>{3, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(w.troughCheckMode, 1);
    EXPECT_EQ(w.overtopping, 1);
    EXPECT_EQ(w.slopingTopFormula, 0);
    EXPECT_EQ(w.portPressureFormula, 2) << "kept";
    // No item selected keeps the code; no option selected stores 1.
    f.combos = {-1, -1, -1, -1, -1, -1, -1, -1};
    // The overtopping option differs from the lists: nothing selected there is stored as 1, which
    // is why the code is set to 0 before the second store.
    f.overtopping = -1;
    w.overtopping = 0;
    storeOldFishingCommonFields(f, *d.ds);
    EXPECT_EQ(w.fishingPortOptions, (std::array<int16_t, 7>{3, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(w.overtopping, 1);
    // A code outside the items shows no item, and is then kept.
    w.fishingPortOptions[0] = 7;
    EXPECT_EQ(oldFishingCommonFieldsOf(*d.ds).combos[0], -1);
}

TEST(WaveConditionsRules, TheGodaStore) {
    Defaults d;
    WaveConditions& w = d.ds->waves;
    w.portPressureFormula = 1;
    w.slopingTopFormula = 1;
    // Nine ones let the last check show that the store clears entries 0 to 7 and leaves entry 8
    // alone.
    w.impulsivePressure = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    w.fishingPortOptions[0] = 1;
    storeGodaCommonFields({"-14.5", "-16", "30", 0, 0}, *d.ds);
    EXPECT_EQ(w.depthDLevel, -14.5);
    EXPECT_EQ(w.depthHPrimeLevel, -16);
    EXPECT_EQ(w.seaBedSlope, 30);
    EXPECT_EQ(w.fishingPortOptions[2], 1) << "はい";
    EXPECT_EQ(w.fishingPortOptions[0], 1) << "not the Goda variant's";
    EXPECT_EQ(w.overtopping, 0);
    EXPECT_EQ(w.portPressureFormula, 0);
    EXPECT_EQ(w.slopingTopFormula, 0);
    EXPECT_EQ(w.impulsivePressure, (std::array<int16_t, 9>{0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(WaveConditionsRules, TheCopiesOfTheStore) {
    Defaults d;
    DataSet& ds = *d.ds;
    ds.waves.depthDLevel = -14.5;
    ds.waves.depthHPrimeLevel = -16;
    ds.waves.moundShoulderWidth = 10;
    // Only the first three codes are carried into the limit-state sets; the other four must arrive
    // as 0 although they are 1 here.
    ds.waves.fishingPortOptions = {1, 3, 1, 1, 1, 1, 1};
    ds.report.caissonDesignMethod = 1;
    LimitStateWaveConditions& ls = ds.limitStateWaves;
    ls.fatigueSetCount = 3;
    ls.fatigueSets.setLevel = {};
    ls.fatigueSets.setLevel[0] = 12.345;
    // With three ranks in use, entry 3 is the first one past them, so its 5 must outlast the copy.
    ls.fatigueSets.setLevel[3] = 5;
    copyCommonWaveValues(false, ds);
    EXPECT_EQ(ls.fatigueSets.depthDLevel, -14.5);
    EXPECT_EQ(ls.fatigueSets.depthHPrimeLevel, -16);
    EXPECT_EQ(ls.fatigueSets.moundShoulderWidth, 10);
    EXPECT_EQ(ls.fatigueSets.fishingPortOptions, (std::array<int16_t, 7>{1, 3, 1, 0, 0, 0, 0}));
    EXPECT_EQ(ls.ultimateSets.depthDLevel, -14.5);
    EXPECT_EQ(ls.ultimateSets.depthHPrimeLevel, -16);
    EXPECT_EQ(ls.ultimateSets.moundShoulderWidth, 10);
    EXPECT_EQ(ls.ultimateSets.fishingPortOptions, (std::array<int16_t, 7>{1, 3, 1, 0, 0, 0, 0}));
    EXPECT_EQ(ls.limitStateSwitch, 1);
    // The fatigue tide level reaches the ranks in use: 0 to 2.
    EXPECT_EQ(ls.fatigueSets.setLevel[1], 12.345);
    EXPECT_EQ(ls.fatigueSets.setLevel[2], 12.345);
    EXPECT_EQ(ls.fatigueSets.setLevel[3], 5);
    // No rank: only entry 0 holds the level.
    ls.fatigueSetCount = 0;
    // Entry 0 now differs from entry 1, so a copy made despite the zero count would turn the
    // 12.345 below into 1.
    ls.fatigueSets.setLevel[0] = 1;
    copyCommonWaveValues(false, ds);
    EXPECT_EQ(ls.fatigueSets.setLevel[1], 12.345);
}

TEST(WaveConditionsRules, Hints) {
    EXPECT_EQ(textBoxHint(2, false), "根固め工、又はマウンド天端(水深d)のいずれか高い方の海底高さ (m)");
    EXPECT_EQ(textBoxHint(2, true), "消波工天端の標高 (m)  消波工不完全被覆時の波力計算用");
    // The flag changes the hint of box 2 but not that of box 13, which keeps the sea-bed text even
    // when the flag is set.
    EXPECT_EQ(textBoxHint(13, true), "根固め工、又はマウンド天端(水深d)のいずれか高い方の海底高さ (m)");
    EXPECT_EQ(textBoxHint(7, true), "Bm:消波工天端の幅 (m)  消波工不完全被覆時の衝撃砕波力係数計算用");
    EXPECT_EQ(textBoxHint(11, false), std::nullopt) << "the panel keeps its text";
    // An empty text and no value mean different things to the caller: the first clears the panel,
    // the second leaves its present text standing.
    EXPECT_EQ(comboHint(6), "") << "clears the panel";
    EXPECT_EQ(comboHint(10), comboHint(2));
    EXPECT_EQ(comboHint(5), std::nullopt);
}

}  // namespace
}  // namespace design
