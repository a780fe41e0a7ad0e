/*
 * Describes the wave-condition grids of the older formulas and of the Goda formula, and moves
 * their values between grid and data set. For each formula a struct maps a column number to the
 * array element behind it; the shared templates waveGridRows and storeWaveGrid take that struct,
 * so reading and storing follow the same map. The layout functions give headings, widths, lists,
 * locks and hints by the same column numbers, so a column that moves must move in the map and in
 * the layout together.
 */
#include "design/pages/fishing_wave_grids.h"

#include <array>

namespace design {

namespace {

// Only the Goda number makes a difference in fishingCodeText, where it allows the spare entry of
// the wave-length list.
constexpr int kOldSet = 1, kGodaSet = 2;
constexpr int kWaveLengthColumn = 4, kLambdaSourceColumn = 10;

// An item's position is its stored code, so reordering the items would change the meaning of
// existing data. The same texts serve as list entries and as the conditions of the locks.
constexpr std::array<const char*, 2> kWaveLengthItems = {"Tより計算", "L直接入力"};
constexpr std::array<const char*, 3> kLambdaSourceItems = {"入力値", "計算値(通常)", "計算値(消波被覆)"};

// Joins the items into one choice list, the two wave-length items giving "Tより計算|L直接入力". The bar
// goes in only once the string has text, so the first item must not be empty.
template <std::size_t N>
std::string joined(const std::array<const char*, N>& items) {
    std::string s;
    for (const char* item : items) s += (s.empty() ? "" : "|") + std::string(item);
    return s;
}

// The item of a code, "" for the list's spare entry after the items, nullopt beyond it.
template <std::size_t N>
std::optional<std::string> itemOf(const std::array<const char*, N>& items, int16_t code, bool spareEntry) {
    // For the two wave-length items, codes 0 and 1 give their texts, 2 gives "" only with the
    // spare entry, and -1 or 3 gives nullopt.
    if (code >= 0 && code < static_cast<int>(N)) return items[static_cast<std::size_t>(code)];
    if (spareEntry && code == static_cast<int>(N)) return std::string();
    return std::nullopt;
}

// Column map of the older formulas. A null from realOf or codeOf says that the column has no value
// of that kind: column 4 has only a code, and columns 0 and 1 have neither.
struct OldFishingColumns {
    static constexpr int kColumns = kOldFishingWaveColumns;

    // Arrays is deduced with its constness, so one function serves both reading and storing. Each
    // array named here needs the element type of wavePeriod, and the default returns a typed null,
    // because an auto return allows only one type.
    template <class Arrays>
    static auto* realOf(Arrays& a, int e, int column) {
        using Real = decltype(&a.wavePeriod[0]);
        switch (column) {
        case 2: return &a.significantWaveHeight[e];
        case 3: return &a.maximumHeightWithin5H[e];
        case 5: return &a.wavePeriod[e];
        case 6: return &a.waveLength[e];
        case 7: return &a.pressureAlpha1[e];
        case 8: return &a.pressureAlpha2[e];
        case 9: return &a.incidenceAngle[e];
        default: return Real{};
        }
    }
    template <class Arrays>
    static auto* codeOf(Arrays& a, int e, int column) {
        using Code = decltype(&a.waveLengthMode[0]);
        return column == kWaveLengthColumn ? &a.waveLengthMode[e] : Code{};
    }
    static std::optional<std::string> codeText(int column, int16_t code) {
        return fishingCodeText(kOldSet, column, code);
    }
    static int16_t textCode(int column, std::string_view text) { return fishingTextCode(column, text); }
};

// Column map of the Goda formula. Columns 2, 5, 6 and 9 match the older map, but 3, 7 and 8 lead
// to other arrays, and column 10 holds a second code.
struct GodaColumns {
    static constexpr int kColumns = kGodaWaveColumns;

    template <class Arrays>
    static auto* realOf(Arrays& a, int e, int column) {
        using Real = decltype(&a.wavePeriod[0]);
        switch (column) {
        case 2: return &a.significantWaveHeight[e];
        case 3: return &a.lambda0[e];
        case 5: return &a.wavePeriod[e];
        case 6: return &a.waveLength[e];
        case 7: return &a.offshoreGroundLevel[e];
        case 8: return &a.frontGroundLevel[e];
        case 9: return &a.incidenceAngle[e];
        case 11:
        case 12:
        // Columns 11 to 13 are factors 0 to 2 of one set: column 12 is lambdaFactors[e][1].
        case 13: return &a.lambdaFactors[e][column - 11];
        case 14: return &a.equivalentDeepWaterHeight[e];
        default: return Real{};
        }
    }
    template <class Arrays>
    static auto* codeOf(Arrays& a, int e, int column) {
        using Code = decltype(&a.waveLengthMode[0]);
        switch (column) {
        case kWaveLengthColumn: return &a.waveLengthMode[e];
        case kLambdaSourceColumn: return &a.lambdaCalculation[e];
        default: return Code{};
        }
    }
    static std::optional<std::string> codeText(int column, int16_t code) {
        return fishingCodeText(kGodaSet, column, code);
    }
    static int16_t textCode(int column, std::string_view text) { return fishingTextCode(column, text); }
};

// Columns 0 and 1 of a kind: the label column and the tide level (hidden in the fatigue
// grid).
void labelColumns(WaveGridLayout& l, int kind, const std::array<int, 3>& labelWidths) {
    l.headings[0] = kind == kFatigueWaves ? "No." : "";
    l.headings[1] = kind == kFatigueWaves ? "" : "潮位(m)";
    // The kind is used directly as the index into the three widths, so it must be 0, 1 or 2.
    l.widths[0] = labelWidths[static_cast<std::size_t>(kind)];
    // The tide level wider than the form's 840: "-999.999" stands whole.
    l.widths[1] = kind == kFatigueWaves ? 0 : 900;
}

}  // namespace

// Every column other than 10 is read as the wave-length switch. Code 2 in column 4 is therefore ""
// for the Goda set and nullopt for the older one, while code 3 in column 10 is "" for either.
std::optional<std::string> fishingCodeText(int set, int column, int16_t code) {
    if (column == kLambdaSourceColumn) return itemOf(kLambdaSourceItems, code, true);
    return itemOf(kWaveLengthItems, code, set == kGodaSet);
}

// Text that matches no earlier item gives the last code, 2 in column 10 and 1 elsewhere. An empty
// text therefore becomes 2 or 1, not the code of the spare entry.
int16_t fishingTextCode(int column, std::string_view text) {
    if (column == kLambdaSourceColumn) return text == kLambdaSourceItems[0] ? 0 : text == kLambdaSourceItems[1] ? 1 : 2;
    return text == kWaveLengthItems[0] ? 0 : 1;
}

// ---------------------------------------------------------------------------------------
// Older formulas

WaveGridLayout oldFishingGridLayout(int kind) {
    WaveGridLayout l = emptyWaveGridLayout(kind, kOldFishingWaveColumns);
    labelColumns(l, kind, {1140, 1500, 420});
    const char* const headings[] = {"有義波高\r\nH1/3 (m)",
                                    "5波高沖の区間の最大波高 (m)",
                                    "波長SW",
                                    "周期\r\nＴ(s)",
                                    "波長\r\nＬ(m)",
                                    "波圧式\r\n係数α1",
                                    "波圧式\r\n係数α2",
                                    "入射角\r\nβ(度)"};
    // The headings begin at column 2, so column 4 takes headings[2]; the array needs an entry for
    // each column from 2 to the last.
    for (int c = 2; c < kOldFishingWaveColumns; ++c) {
        l.headings[c] = headings[c - 2];
        l.widths[c] = c == kWaveLengthColumn ? 1200 : 900;
    }
    l.centred = {kWaveLengthColumn};
    l.choices[kWaveLengthColumn] = joined(kWaveLengthItems);
    // Each lock gives the locked column, the column it depends on and the text that locks it. The
    // period is locked while the length is typed in, and the length while it is calculated from
    // the period, so one of the two is open under either item.
    l.locks = {{5, kWaveLengthColumn, kWaveLengthItems[1]}, {6, kWaveLengthColumn, kWaveLengthItems[0]}};
    l.hints[2] = "直立壁前面水深における進行波としての有義波高";
    l.hints[3] =
        "壁体前面から5波高沖までの区間の最大波高  砕波、消波工で被覆、直立消波、遊水部付き、潜堤の場合に使用します。";
    l.hints[7] = "砕波帯での波圧式の係数α  pb＝α･ω･H (重複波) 及び p＝α･ω･Ｈ･cosβ^2 (砕波:β＜45°)";
    l.hints[8] = "砕波帯での波圧式の係数α  p＝α･ω･Ｈ (砕波:β≧45°)";
    l.shown[3] = false;  // written and read, never shown
    return l;
}

WaveGridRows oldFishingGridRows(int kind, const DataSet& ds) { return waveGridRows<OldFishingColumns>(kind, ds); }

// This grid has no column for the front ground level, so after the cells are stored the first
// level of the ordinary waves is copied into the limit-state or fatigue sets.
void storeOldFishingGrid(int kind, const CellText& cell, int dataRows, const KeptCodes& kept, DataSet& ds) {
    storeWaveGrid<OldFishingColumns>(kind, cell, dataRows, kept, ds);
    LimitStateWaveConditions& ls = ds.limitStateWaves;
    const double levelB = ds.waves.frontGroundLevel[0];
    // All four ultimate sets get the level whatever dataRows is; the fatigue sets get it only up
    // to fatigueSetCount as it stands after the grid is stored.
    if (kind == kLimitStateWaves)
        for (int c = 0; c < 4; ++c) ls.ultimateSets.frontGroundLevel[c] = levelB;
    if (kind == kFatigueWaves)
        for (int r = 0; r < ls.fatigueSetCount; ++r) ls.fatigueSets.frontGroundLevel[r] = levelB;
}

// ---------------------------------------------------------------------------------------
// Goda formula

WaveGridLayout godaGridLayout(int kind) {
    WaveGridLayout l = emptyWaveGridLayout(kind, kGodaWaveColumns);
    labelColumns(l, kind, {1200, 1560, 480});
    const char* const headings[] = {"設計波高\r\nH (m)",
                                    "波高の\r\n補正係数\r\nλ0",
                                    "波長SW",
                                    "周期\r\nＴ(s)",
                                    "波長\r\nＬ(m)",
                                    "A位置\r\n(水深hb)\r\n標高(m)",
                                    "B位置\r\n(水深h)\r\n標高(m)",
                                    "入射角\r\nβ(度)",
                                    "λ1～λ3計算",
                                    "補正\r\n係数\r\nλ1",
                                    "補正\r\n係数\r\nλ2",
                                    "補正\r\n係数\r\nλ3",
                                    "換算沖波波高\r\nHo'"};
    // Like the headings, the widths begin at column 2: column 10 takes widths[8], 1620, the
    // widest, for its long list texts.
    const int widths[] = {840, 840, 1080, 900, 900, 900, 900, 900, 1620, 780, 780, 780, 900};
    for (int c = 2; c < kGodaWaveColumns; ++c) {
        l.headings[c] = headings[c - 2];
        l.widths[c] = widths[c - 2];
    }
    l.centred = {kWaveLengthColumn};
    l.choices[kWaveLengthColumn] = joined(kWaveLengthItems);
    l.choices[kLambdaSourceColumn] = joined(kLambdaSourceItems);
    l.locks = {{5, kWaveLengthColumn, kWaveLengthItems[1]}, {6, kWaveLengthColumn, kWaveLengthItems[0]}};
    // Either calculated item locks all three factor columns, which adds six locks. They must
    // follow the assignment above, which replaces the whole list.
    for (const char* computed : {kLambdaSourceItems[1], kLambdaSourceItems[2]})
        for (int c = 11; c <= 13; ++c) l.locks.push_back({c, kLambdaSourceColumn, computed});
    // The opposite case: the deep-water height serves only the calculation of the factors, so it
    // is locked while they are typed in.
    l.locks.push_back({14, kLambdaSourceColumn, kLambdaSourceItems[0]});
    l.hints[2] =
        "砕波の影響を受けない場合は堤前の有義波高。受ける場合は5波高(堤前H1/3)沖区間の最大λ0・H1/3の有義波高。";
    l.hints[3] = "砕波の影響を受けない場合は堤前のλ0。受ける場合は5波高(堤前H1/3)沖区間の最大λ0・H1/3のλ0。";
    l.hints[7] = "直立壁の前面から沖側へ有義波高の5倍の距離の地点での海底高さ";
    l.hints[8] = "直立壁の前面における水深hでの海底高さ";
    l.hints[10] = "計算値(通常)：通常の波圧作用時のλ計算   計算値(消波被覆)：消波ブロック被覆時のλ計算";
    for (int c = 11; c <= 13; ++c) l.hints[c] = "直立消波ブロック堤に作用する場合  λ1=1.0 , λ2=0.0 , λ3=1.0";
    l.hints[14] = "補正係数λ1～λ3を内部計算する際の換算沖波波高";
    return l;
}

WaveGridRows godaGridRows(int kind, const DataSet& ds) { return waveGridRows<GodaColumns>(kind, ds); }

// No level is copied afterwards as for the older formulas, because column 8 stores each set's own
// front ground level.
void storeGodaGrid(int kind, const CellText& cell, int dataRows, const KeptCodes& kept, DataSet& ds) {
    storeWaveGrid<GodaColumns>(kind, cell, dataRows, kept, ds);
}

}  // namespace design
