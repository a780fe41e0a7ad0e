/*
 * Describes the port-standard wave grid and carries its values between the data set and the cells.
 * One table of choice columns supplies both the item lists of the layout and the texts shown for
 * the codes. PortColumns says which array element a column stands for; building the rows and
 * storing the cells hand the same map to the shared templates, so a column is read from and
 * written to the same field.
 */
#include "design/pages/port_wave_grids.h"

#include "design/pages/wave_conditions.h"

#include <algorithm>
#include <array>

namespace design {

namespace {

// The items of the choice columns: code 0 first, except column 2, whose first item is code 1.
struct ChoiceColumn {
    int column;
    const char* first;
    const char* second;
    // The code of the first item; the second item has this code plus one, so column 2 uses 1 and 2
    // and the others 0 and 1.
    int16_t firstCode;
};
// These texts are written again in choiceCode() and in the locks of portGridLayout(), so a changed
// wording has to be changed there too.
constexpr std::array<ChoiceColumn, 5> kChoiceColumns = {{
    {2, "受けない", "受ける", 1},
    {5, "Tより計算", "L直接入力", 0},
    {11, "考慮しない", "考慮する", 0},
    {12, "基本値", "専用値", 0},
    {15, "入力値", "自動計算", 0},
}};

const ChoiceColumn* choiceColumn(int column) {
    for (const ChoiceColumn& c : kChoiceColumns)
        if (c.column == column) return &c;
    return nullptr;
}

// Columns 2 to 18 of one entry of a table of wave values: a real or a code per column
// (null for a column of the other sort).
struct PortColumns {
    static constexpr int kColumns = kPortWaveColumns;

    // Arrays is deduced, so a const table gives pointers to const and a writable one gives
    // pointers that can be stored through. All cases must have the element type of wavePeriod,
    // because an auto return type allows one type.
    template <class Arrays>
    static auto* realOf(Arrays& a, int e, int column) {
        using Real = decltype(&a.wavePeriod[0]);
        switch (column) {
        case 3: return &a.significantWaveHeight[e];
        case 4: return &a.maximumWaveHeight[e];
        case 6: return &a.wavePeriod[e];
        case 7: return &a.waveLength[e];
        case 8: return &a.offshoreGroundLevel[e];
        case 9: return &a.frontGroundLevel[e];
        case 10: return &a.incidenceAngle[e];
        case 13: return &a.impulsiveDepth[e];
        case 14: return &a.impulsiveWaveLength[e];
        case 16:
        case 17:
        // Column 16 is λ1 at index 0, column 18 is λ3 at index 2.
        case 18: return &a.lambdaFactors[e][column - 16];
        default: return Real{};
        }
    }

    // Takes the columns that realOf() leaves null; together the two cover 2 to 18 with no column
    // in both.
    template <class Arrays>
    static auto* codeOf(Arrays& a, int e, int column) {
        using Code = decltype(&a.waveLengthMode[0]);
        switch (column) {
        case 2: return &a.breakingEffect[e];
        case 5: return &a.waveLengthMode[e];
        case 11: return &a.impulsivePressure[e];
        case 12: return &a.impulsiveDepthSource[e];
        case 15: return &a.lambdaMode[e];
        default: return Code{};
        }
    }

    // No item has an empty text, so an empty result can stand for a code without an item.
    static std::optional<std::string> codeText(int column, int16_t code) {
        std::string text = choiceText(column, code);
        if (text.empty()) return std::nullopt;
        return text;
    }
    static int16_t textCode(int column, std::string_view text) { return choiceCode(column, text); }
};

}  // namespace

// In column 2, code 2 is firstCode 1 plus one and gives "受ける", while code 0 matches neither item
// and gives "".
std::string choiceText(int column, int16_t code) {
    const ChoiceColumn* c = choiceColumn(column);
    if (!c) return {};
    if (code == c->firstCode) return c->first;
    if (code == c->firstCode + 1) return c->second;
    return {};
}

// Tests one item per column and gives any other text, an empty one included, the other code.
// Column 12 tests its second item, which makes the first one the fallback.
int16_t choiceCode(int column, std::string_view text) {
    switch (column) {
    case 2: return text == "受けない" ? 1 : 2;
    case 5: return text == "Tより計算" ? 0 : 1;
    case 11: return text == "考慮しない" ? 0 : 1;
    case 12: return text == "専用値" ? 1 : 0;
    case 15: return text == "入力値" ? 0 : 1;
    default: return 0;
    }
}

WaveGridLayout portGridLayout(int kind) {
    WaveGridLayout l = emptyWaveGridLayout(kind, kPortWaveColumns);
    l.headings = {kind == kFatigueWaves ? "No." : "",
                  kind == kFatigueWaves ? "" : "潮位(m)",
                  "砕波影響の\r\n有無",
                  "波高\r\nH1/3(m)",
                  "波高\r\nHmax(m)",
                  "波長SW",
                  "周期\r\nＴ(s)",
                  "波長\r\nＬ(m)",
                  "A位置\r\n標高(m)",
                  "B位置\r\n標高(m)",
                  "入射角\r\nβ(度)",
                  "衝撃砕波力\r\nの有無",
                  "衝撃砕波\r\n水深ｈ\r\n波長Ｌ",
                  "衝撃砕波\r\n水深ｈ",
                  "衝撃砕波\r\n波長Ｌ",
                  "λ計算\r\n(消波ブロック被覆時)",
                  "補正\r\n係数\r\nλ1",
                  "補正\r\n係数\r\nλ2",
                  "補正\r\n係数\r\nλ3"};
    // The first column holds a rank number in the fatigue grid, but names as long as "終局限界／H.W.L."
    // in the limit state grid.
    const int first = kind == kBasicWaves ? 1140 : kind == kLimitStateWaves ? 1500 : 420;
    // The two wave heights are wider than the form's 840, so that "H1/3(m)" and "Hmax(m)"
    // stand whole under "波高"; the tide level and the two ground levels too, so that a level
    // of "-999.999" does.
    l.widths = {first, kind == kFatigueWaves ? 0 : 900,
                1020,  990,
                990,   1140,
                840,   840,
                900,   900,
                720,   1140,
                960,   900,
                900,   1140,
                720,   720,
                720};
    // Column 5 becomes "Tより計算|L直接入力", the item with the lower code first.
    for (const ChoiceColumn& c : kChoiceColumns) l.choices[c.column] = std::string(c.first) + "|" + c.second;
    l.centred = {2, 5, 11};
    // The fatigue grid's rows vary in number: column 0 numbers the ranks.
    l.rowNumbering = kind == kFatigueWaves;
    // Each lock names the locked column, the choice column and the text that locks it. Columns 13
    // and 14 have two locks each, so they open when column 11 is "考慮する" and column 12 is "専用値".
    l.locks = {{6, 5, "L直接入力"},    {7, 5, "Tより計算"}, {12, 11, "考慮しない"}, {13, 11, "考慮しない"},
               {14, 11, "考慮しない"}, {13, 12, "基本値"},  {14, 12, "基本値"},     {16, 15, "自動計算"},
               {17, 15, "自動計算"},   {18, 15, "自動計算"}};
    l.hints[2] = kind == kBasicWaves ? "砕波影響を受けない場合「HD = 1.8･H1/3」、受ける場合「HD = Hmax」"
                 : kind == kLimitStateWaves
                     ? "使用限界時 「砕波影響を受ける」とし、「Hmax」に設計波高を入力して下さい。"
                     : "疲労限界時 「砕波影響を受ける」とし、「Hmax」に波高ランク毎の設計波高を入力して下さい。";
    l.hints[8] = "直立壁前面から沖側へ有義波高の５倍離れた地点での海底高さ";
    l.hints[9] = "直立壁の前面における水深ｈでの海底高さ";
    l.hints[12] = "衝撃砕波力で使用するｈ,Ｌ  基本値：波圧式で使用するｈ,Ｌを使用　専用値：入力したｈ,Ｌを使用";
    l.hints[15] = "自動計算：消波ブロック被覆時のλ計算を行います。λ1：Hmax/hの値より計算、λ2=0.0、λ3=λ1";
    for (int c = 16; c <= 18; ++c)
        l.hints[c] =
            "通常λ1～λ3=1.0  消波ブロック被覆時λ1=λ3=0.8,λ2=0  直立消波ケーソン/直立消波ブロックλ1=λ3=1.0,λ2=0";
    return l;
}

WaveGridRows portGridRows(int kind, const DataSet& ds) { return waveGridRows<PortColumns>(kind, ds); }

// The codes in kept are those that the build showed as empty cells; without them an empty choice
// cell is stored as the column's fallback.
void storePortGrid(int kind, const CellText& cell, int dataRows, const KeptCodes& kept, DataSet& ds) {
    storeWaveGrid<PortColumns>(kind, cell, dataRows, kept, ds);
}

}  // namespace design
