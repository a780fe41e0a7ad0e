/*
 * Turns the wave data of a DataSet into the texts, list indices and option numbers that the page's
 * controls hold, and turns them back, without touching a widget. The design standard and the
 * fishing-port switch pick a variant, and each variant has a reader and a store that must agree on
 * the offsets between list index and code. copyCommonWaveValues then takes its values from
 * ds.waves, so it has to run after the variant's store. The other functions are lookups by
 * variant, option or control number, and their tables depend on row order.
 */
#include "design/pages/wave_conditions.h"

#include "design/model/fixedtext.h"
#include "design/model/number_rule.h"
#include "platform/numtext.h"

#include <algorithm>

namespace design {

// The switch counts only for standard 2: (1, 5) is still Port, while (2, 2) and (3, 0) give
// nullopt. Callers have to deal with the empty result before they use the variant as an index.
std::optional<WaveVariant> waveVariant(int16_t standard, int16_t godaSwitch) {
    if (standard == 1) return WaveVariant::Port;
    if (standard == 2 && godaSwitch == 0) return WaveVariant::OldFishing;
    if (standard == 2 && godaSwitch == 1) return WaveVariant::Goda;
    return std::nullopt;
}

// The enum's value serves as the grid index, so the two numberings must stay equal. Unlike
// waveVariant this gives an index for any pair: (3, 0) gives 2.
int waveGridSet(int16_t standard, int16_t godaSwitch) {
    auto v = waveVariant(standard, godaSwitch);
    return v ? static_cast<int>(*v) : static_cast<int>(WaveVariant::Goda);
}

// Decimals beyond the third are lost once a shown text is stored again.
std::string waveNumberText(double value) { return platform::formatPattern(value, "0.000"); }

double waveNumber(std::string_view text) { return controlNumber(text); }

// controlValue tells a missing number from a zero. Going through waveNumber instead would turn the
// empty text into 0.000.
std::string fatigueTideLevelText(std::string_view text) {
    auto n = controlValue(text);
    return n ? waveNumberText(*n) : std::string(text);
}

const WaveVariantLook& waveVariantLook(WaveVariant v) {
    static const char* const kPortNote =
        "※ 水深 ｈ’、ｄ における地盤高等は、基本設計波浪条件で設定した値を使用します。";
    // Indexed by the enum's value, so the rows must stay in the order Port, OldFishing, Goda.
    static const WaveVariantLook looks[3] = {
        {6, "【港湾基準】", 360, kPortNote, 3780, true, false},
        {7, "【漁港基準(2003年版以前)】", 780,
         "※ 水深 ｈ、ｄ における地盤高等は、基本設計波浪条件で設定した値を使用します。", 3000, false, true},
        {6, "【漁港基準(2015年)】", 360, kPortNote, 3780, true, false},
    };
    return looks[static_cast<int>(v)];
}

std::string wallLevelCaption(double crest, double bottom, bool twoLines) {
    return "壁体天端高 " + formatNumberFixed(crest, 7, 3, 1, 0) + "m" + (twoLines ? "\n" : "   ") + "壁体底面高 " +
           formatNumberFixed(bottom, 7, 3, 1, 0) + "m";
}

// ---------------------------------------------------------------------------------------
// Formula options

const std::array<FormulaOption, 6>& formulaOptions() {
    // The page finds a row by position, as option number minus 4, so the rows must run from 4 to 9
    // without a gap. At most one of the two codes in a row is non-zero, which lets formulaOptionOf
    // find the row again from the codes.
    static const std::array<FormulaOption, 6> options = {{
        {4, "合田式", 0, 0, "通常の合田式。消波ブロック完全被覆時。"},
        {5, "上部斜面堤式（細山田）", 1, 0, "上部斜面堤に作用する波圧式。消波ブロックで被覆していない場合。"},
        {6, "上部斜面堤式（森平）", 2, 0,
         "上部斜面堤に作用する波圧式。消波ブロックで被覆していない場合。（λSL'=λV=0.0とする簡便な方法）"},
        {7, "上部斜面堤式（佐藤）", 3, 0,
         "上部斜面堤に作用する波圧式。消波ブロックで被覆している場合。補正係数λ1=λ3=0.8、λ2=0.0として下さい。"},
        {8, "谷本・小島の式", 0, 1, "消波工で被覆され、基面高が静水面付近にある上部工に作用する波圧式。"},
        {9, "消波工不完全被覆時", 0, 2,
         "消波工の天端が水面上にあり、消波工の被覆が不十分な状態の直立壁に作用する波圧式。"},
    }};
    return options;
}

// The sloping-top code wins over the pressure code: (2, 1) gives 6, not 8. Codes outside the known
// ranges fall back to 4, and storing that option writes the pair (0, 0).
int formulaOptionOf(int16_t slopingTop, int16_t pressure) {
    if (slopingTop >= 1 && slopingTop <= 3) return 4 + slopingTop;
    if (pressure == 1) return 8;
    if (pressure == 2) return 9;
    return 4;
}

// Option 9 uses the same two boxes for other quantities, so only the captions change. Every other
// value, -1 included, gets the ordinary captions.
FormulaLabels formulaLabels(int option) {
    if (option == kIncompleteCoverOption) return {"消波工天端の標高 (m)", "消波工天端の幅 (m)\n(衝撃砕波力用 BM)"};
    return {"Ｃ位置（水深d）の標高 (m)", "ﾏｳﾝﾄﾞ前肩幅BM (m)\n(衝撃砕波力用)"};
}

// ---------------------------------------------------------------------------------------
// Common fields

const std::array<FishingCombo, kFishingCombos>& oldFishingCombos() {
    // A row's position, its control number and its data field are three separate numberings:
    // position 5 is control 6 and holds troughCheckMode. The row order must match the cases of
    // fishingComboField.
    static const std::array<FishingCombo, kFishingCombos> combos = {{
        {0, "消波工の有無", {"あり(無条件)", "なし", "砕波領域で使用"}, 1},
        {1, "沿い波ですか？", {"はい", "いいえ"}, 1},
        {2, "岩着構造物ですか？", {"はい", "いいえ"}, 1},
        {3, "重複波の部分砕波", {"考慮する", "考慮しない"}, 0},
        {4, "直立消波ﾌﾞﾛｯｸ波圧式", {"使用しない", "使用する"}, 0},
        {6,
         "消波工あり、沿い波、直立消波、遊水部付き、潜堤の波圧式での「波の谷」検討",
         {"計算キャンセル", "重複波、砕波の負圧式使用"},
         0},
        {8, "遊水部付き消波工を有する場合の波圧式", {"使用しない", "使用する"}, 0},
        {9, "潜堤を有する場合の波圧式", {"使用しない", "使用する"}, 0},
    }};
    return combos;
}

namespace {

// The field behind each list of the older fishing-port variant, in the order of the lists.
template <class W>
auto& fishingComboField(W& w, int k) {
    // Positions 3 and 4 are crossed against the array: list 3 uses element 4 and list 4 uses
    // element 3. The deduced return type gives a read-only reference for const waves and a
    // writable one otherwise, so the reader and the store share this one mapping.
    switch (k) {
    case 0: return w.fishingPortOptions[0];  // absorber
    case 1: return w.fishingPortOptions[1];  // waves along the wall
    case 2: return w.fishingPortOptions[2];  // rock-founded
    case 3: return w.fishingPortOptions[4];  // partial breaking
    case 4: return w.fishingPortOptions[3];  // upright wave-dissipating block formula
    case 5: return w.troughCheckMode;
    case 6: return w.fishingPortOptions[5];   // chamber-type absorber formula
    default: return w.fishingPortOptions[6];  // submerged breakwater formula
    }
}

// A code as a list index: -1 when no item stands for it.
int indexOfCode(int16_t code, int offset, std::size_t items) {
    // With offset 1 and two items, code 2 gives index 1, while codes 0 and 3 fall outside and give
    // -1.
    const int i = code - offset;
    return i >= 0 && i < static_cast<int>(items) ? i : -1;
}

// The counterpart of indexOfCode: a code that was read as -1 stays in the field through a fill and
// a store, as long as the user selects nothing.
void storeIndex(int index, int offset, int16_t& field) {
    if (index >= 0) field = static_cast<int16_t>(index + offset);
}

}  // namespace

PortCommonFields portCommonFieldsOf(const DataSet& ds) {
    const WaveConditions& w = ds.waves;
    PortCommonFields f;
    f.levelC = waveNumberText(w.depthDLevel);
    f.levelD = waveNumberText(w.depthHPrimeLevel);
    f.moundWidth = waveNumberText(w.moundShoulderWidth);
    f.impulsiveLevel = waveNumberText(w.impulsiveDepthDLevel);
    f.slopeX = waveNumberText(w.seaBedSlope);
    // Never -1 here, because formulaOptionOf has a default; -1 can only come from the controls.
    f.formulaOption = formulaOptionOf(w.slopingTopFormula, w.portPressureFormula);
    f.satoSplit = w.satoLambdaBySection == 1;
    return f;
}

OldFishingCommonFields oldFishingCommonFieldsOf(const DataSet& ds) {
    const WaveConditions& w = ds.waves;
    OldFishingCommonFields f;
    // One box stands for all eight tide levels, so the first element represents them; the store
    // writes the box to all eight.
    f.levelA = waveNumberText(w.frontGroundLevel[0]);
    f.levelB = waveNumberText(w.depthDLevel);
    const auto& combos = oldFishingCombos();
    for (int k = 0; k < kFishingCombos; ++k)
        f.combos[k] = indexOfCode(fishingComboField(w, k), combos[k].offset, combos[k].items.size());
    f.overtopping = w.overtopping == 0 ? 0 : 1;
    return f;
}

GodaCommonFields godaCommonFieldsOf(const DataSet& ds) {
    const WaveConditions& w = ds.waves;
    GodaCommonFields f;
    f.levelC = waveNumberText(w.depthDLevel);
    f.levelD = waveNumberText(w.depthHPrimeLevel);
    f.slopeX = waveNumberText(w.seaBedSlope);
    // Offset 1 as in the older variant's list for the same field: code 1 is index 0, code 2 is
    // index 1.
    f.rockFounded = indexOfCode(w.fishingPortOptions[2], 1, kYesNo.size());
    f.overtopping = w.overtopping == 0 ? 0 : 1;
    return f;
}

void storePortCommonFields(const PortCommonFields& f, bool impulsiveLevelInput, DataSet& ds) {
    WaveConditions& w = ds.waves;
    w.depthDLevel = waveNumber(f.levelC);
    w.depthHPrimeLevel = waveNumber(f.levelD);
    w.moundShoulderWidth = waveNumber(f.moundWidth);
    // The two codes change together or not at all: an option without a row, such as -1, leaves
    // both as they were.
    for (const FormulaOption& o : formulaOptions())
        if (o.index == f.formulaOption) {
            w.slopingTopFormula = o.slopingTop;
            w.portPressureFormula = o.pressure;
        }
    w.seaBedSlope = waveNumber(f.slopeX);
    // The port standard has no absorber, waves-along or rock-founded choice, and neither
    // partial breaking nor the upright-block formula.
    w.fishingPortOptions[0] = 2;
    w.fishingPortOptions[1] = 2;
    w.fishingPortOptions[2] = 2;
    w.fishingPortOptions[4] = 0;
    w.fishingPortOptions[3] = 0;
    // Without the box the impulsive level follows level C, so this line needs depthDLevel to be
    // set already, as it is at the top.
    w.impulsiveDepthDLevel = impulsiveLevelInput ? waveNumber(f.impulsiveLevel) : w.depthDLevel;
    w.satoLambdaBySection = f.satoSplit ? 1 : 0;
}

void storeOldFishingCommonFields(const OldFishingCommonFields& f, DataSet& ds) {
    WaveConditions& w = ds.waves;
    const double levelA = waveNumber(f.levelA);
    for (int t = 0; t < 8; ++t) w.frontGroundLevel[t] = levelA;
    w.depthDLevel = waveNumber(f.levelB);
    const auto& combos = oldFishingCombos();
    for (int k = 0; k < kFishingCombos; ++k) storeIndex(f.combos[k], combos[k].offset, fishingComboField(w, k));
    w.overtopping = f.overtopping == 0 ? 0 : 1;
    // This variant has no sloping-top list, so a code left over from the port variant is cleared
    // here.
    w.slopingTopFormula = 0;
}

void storeGodaCommonFields(const GodaCommonFields& f, DataSet& ds) {
    WaveConditions& w = ds.waves;
    w.depthDLevel = waveNumber(f.levelC);
    w.depthHPrimeLevel = waveNumber(f.levelD);
    w.seaBedSlope = waveNumber(f.slopeX);
    storeIndex(f.rockFounded, 1, w.fishingPortOptions[2]);
    w.overtopping = f.overtopping == 0 ? 0 : 1;
    w.portPressureFormula = 0;
    w.slopingTopFormula = 0;
    // The page stores the basic grid before the common fields, so these zeros replace whatever the
    // elements held by then.
    for (int t = 0; t < 8; ++t) w.impulsivePressure[t] = 0;
}

void copyCommonWaveValues(bool impulsiveLevelInput, DataSet& ds) {
    const WaveConditions& w = ds.waves;
    LimitStateWaveConditions& ls = ds.limitStateWaves;
    // A generic lambda, so the ultimate and the fatigue sets get the same members by the same
    // code.
    auto copyTo = [&](auto& set) {
        set.depthHPrimeLevel = w.depthHPrimeLevel;
        set.depthDLevel = w.depthDLevel;
        set.moundShoulderWidth = w.moundShoulderWidth;
        for (int k = 0; k < 3; ++k) set.fishingPortOptions[k] = w.fishingPortOptions[k];
    };
    copyTo(ls.ultimateSets);
    copyTo(ls.fatigueSets);
    ls.limitStateSwitch = ds.report.caissonDesignMethod;
    // The clamp keeps the loop inside the array whatever count the data holds. Rank 0 is the
    // source, so a count of 0 or 1 copies nothing and a count of 3 fills ranks 1 and 2.
    const int ranks = std::clamp<int>(ls.fatigueSetCount, 0, static_cast<int>(kFatigueSetCapacity));
    for (int r = 1; r < ranks; ++r) ls.fatigueSets.setLevel[r] = ls.fatigueSets.setLevel[0];
    // The same choice as in storePortCommonFields, made again here because the other two stores do
    // not set impulsiveDepthDLevel.
    const double levelD = impulsiveLevelInput ? w.impulsiveDepthDLevel : w.depthDLevel;
    ls.ultimateImpulsiveDepthDLevel = levelD;
    ls.fatigueImpulsiveDepthDLevel = levelD;
}

// ---------------------------------------------------------------------------------------
// Hints

std::optional<std::string> textBoxHint(int index, bool incompleteCover) {
    static const char* const kLevelC = "根固め工、又はマウンド天端(水深d)のいずれか高い方の海底高さ (m)";
    switch (index) {
    // Boxes 2 and 7 are the ones whose meaning changes with option 9, in step with formulaLabels.
    case 2: return incompleteCover ? "消波工天端の標高 (m)  消波工不完全被覆時の波力計算用" : kLevelC;
    case 10:
    case 13: return kLevelC;
    case 3:
    case 14: return "直立壁底面(水深h')における海底高さ (m)";
    case 9: return "直立壁前面(水深h)における海底高さ (m)";
    case 7:
        return incompleteCover ? "Bm:消波工天端の幅 (m)  消波工不完全被覆時の衝撃砕波力係数計算用"
                               : "マウンド前肩幅 Bm (m)  衝撃砕波力係数αIを計算する際に使用します。";
    case 15: return "衝撃砕波力係数αI 計算時に使用する水深ｄの海底高さ (m)";
    default: return std::nullopt;
    }
}

std::optional<std::string> comboHint(int index) {
    switch (index) {
    case 0: return "｢あり｣は、p=1.0･w･H･cosβ or p=0.7･w･H を無条件に使用。｢砕波領域で使用｣は、砕波領域のみ使用。";
    case 1: return "「はい」の場合、波圧式 p=1.0･w･H を使用します。";
    case 2:
    case 10: return "岩着時　揚圧力－考慮しない　浮力－越波：全断面浮力、非越波：前面波圧作用高～背面水位の浮力";
    case 3: return "重複波の部分砕波を考慮する or 考慮しない";
    case 4:
        return "波圧式 p=1.25･w･H･cosβ^2 "
               "(砕波領域)を使用します。揚圧力は「揚圧力その１,２」SW参照。重複波領域では重複波の波圧式を使用します。";
    // An empty text, not nullopt: it clears the panel, where nullopt would leave the previous hint
    // standing.
    case 6: return std::string();
    case 8: return "波圧式 p=1.30･w･H を使用します。";
    case 9: return "波圧式 p=1.0･w･H を使用します。";
    default: return std::nullopt;
    }
}

}  // namespace design
