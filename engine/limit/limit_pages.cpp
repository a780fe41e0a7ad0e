// The limit-state force page "限界状態時外力一覧" (GENKAI) and its table figures: the wave
// crest and trough cases of the ultimate and serviceability states, their calm sea, the
// fatigue waves and the fatigue calm sea.
#include "engine/limit/limit_pages.h"

#include <algorithm>
#include <functional>

#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/figures.h"
#include "engine/core/page_file.h"
#include "engine/core/steps.h"
#include "engine/limit/limit_cases.h"
#include "figure_geometry/geometry.h"

namespace engine {

namespace {

using Field = std::function<double(const LimitStateCase&)>;
using Dash = std::function<bool(const LimitStateCase&)>;

// One row of a table: its three label texts, the field of the column's record and when
// the cell is a dash instead.
struct Row {
    std::string name, symbol, unit;
    Field field;
    // Left empty for a row that shows its figure in every column.
    Dash dash;
};

#define F(f) [](const LimitStateCase& r) { return r.f; }

// Five blanks and four full-width dashes, two columns each, make up the 13 columns of a formatted
// figure, so dashes and figures line up.
const std::string kDashCell = "     ────";
const char* const kPressureUnit = "(kN/m\\U2)";
const char* const kMomentUnit = "(kN･m/m)";

// Affects wording, not figures. The CSV tables use an identical test of their own, and the two
// must stay equal for both outputs to name the states alike.
bool h30Words() { return condition.designStandard == 1 && condition.calculationMethod == 2; }

// A row's name as a box names its values: its label and symbol, the marks of sub- and
// superscripts ("\\D", "\\U") left out.
std::string rowQuantity(const Row& row) {
    std::string symbol;
    for (std::size_t i = 0; i < row.symbol.size(); ++i) {
        // Drops the backslash together with the letter after it, so "Ｍ\\Dp\\Dh" becomes "Ｍph". A
        // lone backslash at the very end has no letter to drop and is kept.
        if (row.symbol[i] == '\\' && i + 1 < row.symbol.size()) ++i;
        else symbol += row.symbol[i];
    }
    // Either part may be missing: the tide row gives its name alone, the η* row its symbol alone,
    // and a row with both joins them with a blank.
    return row.name.empty() ? symbol : symbol.empty() ? row.name : row.name + " " + symbol;
}

std::string cell(const Row& row, const LimitStateCase& r) {
    // The emptiness check guards against calling an empty std::function, which throws. A dashed
    // cell returns before its field is read or formatted.
    if (row.dash && row.dash(r)) return kDashCell;
    return fixedTextWidth(row.field(r), 13, 3, rowQuantity(row));
}

// Twelve rows shared by the wave, calm-sea and fatigue tables. The flag changes nothing but the
// case of one subscript in the buoyancy moment's symbol. writeCalmTable draws its frame for
// exactly this number of rows, so adding or removing one here means changing the frame there.
std::vector<Row> weightBlock(bool troughSymbol) {
    return {
        {"壁体重量", "Ｗ", "(kN/m)", F(wallWeight), {}},
        {"壁体重量モーメント", "Ｍ\\DW", kMomentUnit, F(wallWeightMoment), {}},
        {"浮力", "Ｗ\\Df", "(kN/m)", F(buoyancy), {}},
        {"浮力モーメント", troughSymbol ? "Ｍ\\Dw\\Df" : "Ｍ\\DW\\Df", kMomentUnit, F(buoyancyMoment), {}},
        {"全鉛直力", "ΣＶ", "(kN/m)", F(totalVertical), {}},
        {"全水平力", "ΣＨ", "(kN/m)", F(totalHorizontal), {}},
        {"全鉛直力モーメント", "ΣＭ\\DV", kMomentUnit, F(totalVerticalMoment), {}},
        {"全水平力モーメント", "ΣＭ\\DH", kMomentUnit, F(totalHorizontalMoment), {}},
        {"偏心量", "ｅ", "(m)", F(eccentricity), {}},
        {"底面反力(港外側)", "Ｑ\\D1", kPressureUnit, F(reactionSea), {}},
        {"底面反力(港内側)", "Ｑ\\D2", kPressureUnit, F(reactionHarbour), {}},
        {"作用幅", "ｂ", "(m)", F(reactionWidth), {}},
    };
}

// Puts four wave and uplift rows in front of the weight block, 16 rows in all. The calm-sea tables
// take the weight block directly and so leave these four out.
std::vector<Row> forceBlock(bool troughSymbol) {
    std::vector<Row> rows = {
        {"波圧", "ｐ\\Dh", "(kN/m)", F(waveForceH), {}},
        {"波圧モーメント", "Ｍ\\Dp\\Dh", kMomentUnit, F(waveMomentH), {}},
        {"揚圧力", "ｐ\\Dy", "(kN/m)", F(upliftForce), {}},
        {"揚圧力モーメント", "Ｍ\\Dp\\Dy", kMomentUnit, F(upliftMoment), {}},
    };
    for (Row& r : weightBlock(troughSymbol)) rows.push_back(std::move(r));
    return rows;
}

// Takes its second list by value so that the rows can be moved out of it.
void append(std::vector<Row>& to, std::vector<Row> rows) {
    for (Row& r : rows) to.push_back(std::move(r));
}

// Named after the condition that produces the dash, not the one that shows the figure: a row with
// kFormNot0 has figures in form 0, and a row with kForm0 has them in the other forms.
const Dash kFormNot0 = [](const LimitStateCase& r) { return r.fishingPressureForm != 0; };
const Dash kForm0 = [](const LimitStateCase& r) { return r.fishingPressureForm == 0; };

Row tideRow() { return {"潮位", "", "(m)", F(tideLevel), {}}; }
Row designHeightRow() { return {"設計波高", "Ｈ\\DD", "(m)", F(designWaveHeight), {}}; }

std::vector<Row> harbourWaveRows() {
    return {
        {"周期", "Ｔ", "(s)", F(wavePeriod), {}},
        {"波長", "Ｌ", "(m)", F(waveLength), {}},
        {"水深", "ｈ", "(m)", F(depthH), {}},
        {"水深", "ｈ'", "(m)", F(depthHPrime), {}},
        {"水深", "ｈ\\Db", "(m)", F(depthHb), {}},
        {"水深", "ｄ", "(m)", F(depthD), {}},
        {"補正係数", "λ\\D1", "", F(lambda1), {}},
        {"補正係数", "λ\\D2", "", F(lambda2), {}},
        {"補正係数", "λ\\D3", "", F(lambda3), {}},
        {"", "η\\U*", "(m)", F(etaStar), {}},
        {"", "α\\D1", "", F(alpha1), {}},
        {"", "α\\D2", "", F(alpha2), {}},
        {"", "α\\D3", "", F(alpha3), {}},
        {"波圧強度", "ｐ\\D1", kPressureUnit, F(p1), {}},
        {"波圧強度", "ｐ\\D2", kPressureUnit, F(p2), {}},
        {"波圧強度", "ｐ\\D3", kPressureUnit, F(p3), {}},
        {"揚圧力強度", "ｐ\\Du", kPressureUnit, F(pu), {}},
    };
}

// The old fishing-port crest rows from the period to pu; `pbDash` the extra dash of pb.
std::vector<Row> fishingCrestRows(bool partialBreakingDash) {
    // The flag of the pb row is captured by value because the rows outlive this call. When it is
    // set, pb is dashed in every column, whatever the record's form.
    return {
        {"周期", "Ｔ", "(s)", F(wavePeriod), {}},
        {"波長", "Ｌ", "(m)", F(waveLength), {}},
        {"水深", "ｈ", "(m)", F(depthH), {}},
        {"水深", "ｄ", "(m)", F(depthD), {}},
        {"", "δ\\D0", "(m)", F(delta0), kFormNot0},
        {"波圧強度", "ｐ\\D1", kPressureUnit, F(p1), kFormNot0},
        {"波圧強度", "ｐ\\D2", kPressureUnit, F(p2), kFormNot0},
        {"波圧強度", "ｐ\\Db", kPressureUnit, F(pb),
         [partialBreakingDash](const LimitStateCase& r) { return r.fishingPressureForm != 0 || partialBreakingDash; }},
        {"波圧強度", "ｐ", kPressureUnit, F(pSingle), kForm0},
        {"揚圧力強度", "ｐ\\Du", kPressureUnit, F(pu), {}},
    };
}

// Together with fishingTroughRows this supplies only what differs under a wave trough. The fatigue
// table puts these rows below its crest part, where the wave data already stand.
std::vector<Row> harbourTroughRows() {
    return {
        {"波圧強度", "ｐ\\Dn", kPressureUnit, F(pn), {}},
        {"揚圧力強度", "ｐ\\Du", kPressureUnit, F(pu), {}},
    };
}

std::vector<Row> fishingTroughRows() {
    return {
        {"波圧強度", "ｐ\\D1'", kPressureUnit, F(p1Trough), kFormNot0},
        {"波圧強度", "ｐ\\D2'", kPressureUnit, F(p2Trough), kFormNot0},
        {"波圧強度", "ｐ'", kPressureUnit, F(pn), kForm0},
        {"揚圧力強度", "ｐ\\Du", kPressureUnit, F(pu), {}},
    };
}

#undef F

// An index outside the set yields a record of zeros instead of failing, so a short set still gives
// a complete table. The fallback is static because callers keep pointers to the result; pointers
// into the set hold as long as its vector is not resized.
const LimitStateCase& record(const LimitStateCaseSet& s, int index) {
    static const LimitStateCase empty;
    return index >= 0 && index < static_cast<int>(s.records.size()) ? s.records[static_cast<std::size_t>(index)]
                                                                     : empty;
}

// The label texts of rows `from` .. R - 1 on the standard grid, column by column.
void standardLabels(FigureList& f, const std::vector<Row>& rows, int from) {
    // Row i lies between the lines at 200 + 100i and 300 + 100i, and its text is placed at 290 +
    // 100i, 10 units above the lower line. A row with no name, symbol or unit gets empty texts.
    const int R = static_cast<int>(rows.size());
    for (int i = from; i < R; ++i) f.text(140, 290 + 100 * i, 80, 80, rows[static_cast<std::size_t>(i)].name);
    for (int i = from; i < R; ++i) f.text(940, 290 + 100 * i, 80, 80, rows[static_cast<std::size_t>(i)].symbol);
    for (int i = from; i < R; ++i) f.text(1260, 290 + 100 * i, 80, 80, rows[static_cast<std::size_t>(i)].unit);
}

// Columns start at 1620 and are 560 apart, which must agree with the vertical lines the callers
// draw. `from` has to skip the heading rows: they have no field, and calling an empty one throws.
void standardValues(FigureList& f, const std::vector<Row>& rows, int from,
                    const std::vector<const LimitStateCase*>& columns) {
    for (int i = from; i < static_cast<int>(rows.size()); ++i)
        for (std::size_t k = 0; k < columns.size(); ++k)
            f.text(1620 + 560 * static_cast<int>(k), 290 + 100 * i, 80, 80, cell(rows[static_cast<std::size_t>(i)], *columns[k]));
}

// A table's figure on the page and in the list: its name and height lines; its texts stand
// whole inside their cells (a lowered or raised character of a symbol or unit, a value that
// starts on its column's line or is wider than its column), its lines drawn as the viewer
// draws a figure `extentX` wide and `height` hundreds of units high.
void beginFigure(PageWriter& page, FigureList& list, int digit, const std::string& name, int heightTag, int height,
                 int extentX) {
    // The page line and the list entry must carry the same name, since the figure appears in both.
    page.line("$" + std::to_string(digit) + std::string(18, ' ') + name);
    list.beginFigure(name, height, heightTag);
    // `height` counts hundreds of units, hence the factor 100. The reciprocal turns millimetres
    // per unit into units per millimetre.
    list.fitTableCells(1 / figure_geometry::figureMmPerUnit(extentX, 100 * height));
}

// The four-column crest or trough table of the ultimate/serviceability set.
void writeWaveTable(PageWriter& page, FigureList& list, bool crest, bool harbour) {
    // Two heading rows without fields: the first carries the table's title, the second stays blank
    // beside the tide headings. Values therefore start at row 2.
    std::vector<Row> rows(2);
    rows[0].name = crest ? "波の山作用時" : "波の谷作用時";
    rows.push_back(tideRow());
    rows.push_back(designHeightRow());
    if (crest) {
        if (harbour) {
            rows.push_back({"有義波高", "Ｈ\\D1\\D/\\D3", "(m)", [](const LimitStateCase& r) { return r.significantWaveHeight; }, {}});
            append(rows, harbourWaveRows());
        } else {
            append(rows, fishingCrestRows(waveConditions.waveSwitches[4] == 1));
        }
    } else {
        append(rows, harbour ? harbourTroughRows() : fishingTroughRows());
    }
    append(rows, forceBlock(!crest));
    // The frame follows the number of rows. In the harbour form the crest table has 5 + 17 + 16 =
    // 38 rows, so its bottom line is at 4000 and its height is 41 hundreds; the trough table has
    // 22 rows and ends at 2400.
    const int R = static_cast<int>(rows.size());
    const int bottom = 200 + 100 * R;
    const std::string name = crest ? "VEX_CHK0.PZK" : "VEX_CHK1.PZK";
    beginFigure(page, list, crest ? 1 : 0, name, 46, R + 3, 3860);
    list.comment("横線");
    list.line(100, 200, 3860, 200, 0, 3);
    list.line(1620, 300, 3860, 300, 0, 3);
    // Starts at 2 because the line at 300 was drawn from 1620 only. That leaves the title cell on
    // the left two rows high.
    for (int i = 2; i <= R; ++i) list.line(100, 200 + 100 * i, 3860, 200 + 100 * i, 0, 3);
    list.comment("縦線");
    // Each pair is an x and the y where the line begins. The outer edges, the left edge of the
    // values and the divider between the two states start at 200, the tide dividers at 300 below
    // the state names, and the label dividers at 400 below the title.
    const std::pair<int, int> verticals[] = {{100, 200}, {900, 400}, {1220, 400}, {1620, 200},
                                             {2180, 300}, {2740, 200}, {3300, 300}, {3860, 200}};
    for (const auto& [x, from] : verticals) list.line(x, from, x, bottom, 0, 3);
    list.comment("定型文字");
    if (h30Words()) {
        list.text(1860, 290, 80, 80, "安全性(断面破壊)");
        list.text(3180, 290, 80, 80, "使用性");
    } else {
        list.text(1940, 290, 80, 80, "終局限界状態");
        list.text(3060, 290, 80, 80, "使用限界状態");
    }
    const int xs[] = {1800, 2360, 2920, 3480};
    for (int k = 0; k < 4; ++k) list.text(xs[k], 390, 80, 80, k % 2 == 0 ? "H.W.L." : "L.W.L.");
    standardLabels(list, rows, 0);
    std::vector<const LimitStateCase*> columns;
    // Crest and trough records alternate in the set, so the four columns read 0, 2, 4, 6 for the
    // crest and 1, 3, 5, 7 for the trough. The headings above rely on the order ultimate H.W.L.,
    // ultimate L.W.L., then the same for serviceability.
    for (int k = 0; k < 4; ++k) columns.push_back(&record(ultimateServiceabilityCaseSet, 2 * k + (crest ? 0 : 1)));
    standardValues(list, rows, 2, columns);
    list.endFigure();
}

// A calm-sea table: 14 rows, row 0 the header cell, row 1 the tide level, then the weight block.
void writeCalmTable(PageWriter& page, FigureList& list, bool fatigue) {
    std::vector<Row> rows(1);
    rows.push_back(tideRow());
    append(rows, weightBlock(false));
    // One value column of 560 ends at 2180, two end at 2740.
    const int right = fatigue ? 2180 : 2740;
    const std::string name = fatigue ? kFatigueCalmFigure : "VEX_CHK2.PZK";
    beginFigure(page, list, 0, name, 46, 17, right);
    list.comment("横線");
    // The 14 rows are the heading, the tide level and the 12 of the weight block. This count, the
    // bottom at 1600 below and the height of 17 above are fixed numbers and must change together
    // with the rows.
    for (int i = 0; i <= 14; ++i) list.line(100, 200 + 100 * i, right, 200 + 100 * i, 0, 3);
    list.comment("縦線");
    std::vector<std::pair<int, int>> verticals = {{100, 200}, {900, 300}, {1220, 300}};
    // The fatigue table has no tide headings, so its title cell runs the full width and the line
    // at 1620 starts below it. The other table needs its dividers from the top.
    if (fatigue)
        verticals.insert(verticals.end(), {{1620, 300}, {2180, 200}});
    else
        verticals.insert(verticals.end(), {{1620, 200}, {2180, 200}, {2740, 200}});
    for (const auto& [x, from] : verticals) list.line(x, from, x, 1600, 0, 3);
    list.comment("定型文字");
    std::vector<const LimitStateCase*> columns;
    if (fatigue) {
        rows[0].name = h30Words() ? "安全性(疲労破壊)：静穏時" : "疲労限界状態：静穏時";
        // The calm record stands right after the two records of each wave: with 5 waves it is
        // record 10. A negative count is taken as 0.
        columns.push_back(&record(fatigueCaseSet, 2 * std::max(limitStateWaves.fatigueWaveCount, 0)));
    } else {
        rows[0].name = "静穏時";
        list.text(1800, 290, 80, 80, "H.W.L.");
        list.text(2360, 290, 80, 80, "L.W.L.");
        // Records 8 and 9 follow the eight wave records and must stand in the order of the two
        // headings above.
        columns.push_back(&record(ultimateServiceabilityCaseSet, 8));
        columns.push_back(&record(ultimateServiceabilityCaseSet, 9));
    }
    standardLabels(list, rows, 0);
    standardValues(list, rows, 1, columns);
    list.endFigure();
}

// The fatigue wave tables: one upright table of five columns for fewer than six waves,
// otherwise turned tables of ten.
void writeFatigueTables(PageWriter& page, FigureList& list, bool harbour) {
    // Builds one long column holding both parts: heading, tide, height, crest rows and forces,
    // then trough rows and forces. Tide level and design height appear once, in the crest part.
    std::vector<Row> rows(1);
    rows.push_back(tideRow());
    rows.push_back(designHeightRow());
    if (harbour)
        append(rows, harbourWaveRows());
    else
        append(rows, fishingCrestRows(false));
    append(rows, forceBlock(false));
    // Index of the first trough row, and so also the border at which the values change from crest
    // to trough records. In the harbour form it is 3 + 17 + 16 = 36, and the whole table has 54
    // rows.
    const int B = static_cast<int>(rows.size());
    append(rows, harbour ? harbourTroughRows() : fishingTroughRows());
    append(rows, forceBlock(false));
    const int R = static_cast<int>(rows.size());

    const int n = std::max(limitStateWaves.fatigueWaveCount, 0);
    const bool turned = n >= 6;
    const int m = turned ? 10 : 5;
    // Rounds up to whole tables of ten: 6 waves give one, 23 give three. Without any wave a single
    // upright table is still drawn, with empty value columns.
    const int tables = turned ? (n + 9) / 10 : 1;
    const int right = 1470 + 490 * m;
    for (int c = 0; c < tables; ++c) {
        // The drawing below works in table coordinates, u across and v down, and these two
        // functions place them on the sheet. In a turned table v runs to the right and u runs
        // upward from 6500, so the right edge at 6370 comes out at y = 130.
        const auto X = [&](int u, int v) { return turned ? 100 + v : 100 + u; };
        const auto Y = [&](int u, int v) { return turned ? 6500 - u : 200 + v; };
        const auto line = [&](int u1, int v1, int u2, int v2, int width) {
            list.line(X(u1, v1), Y(u1, v1), X(u2, v2), Y(u2, v2), 0, width);
        };
        const auto text = [&](int u, int row, const std::string& s) {
            // Rows are 80 high and the text stands 5 units above the row's lower line; row 0 gives
            // 75. Turned tables rotate the text by 90 degrees to match.
            const int v = 80 * (row + 1) - 5;
            list.text(X(u, v), Y(u, v), 70, 70, s, turned ? 90 : 0);
        };
        // The width passed on is the extent on the sheet, so a turned table gives its row
        // direction (4420 for 54 rows) and an upright one its column direction (4020). The height
        // of 66 hundreds is the same for both.
        beginFigure(page, list, 1, fatigueFigureName(c), harbour ? 48 : 46, 6500 / 100 + 1, turned ? 100 + 80 * R : 100 + right);
        list.comment("横線");
        for (int k = 0; k <= R; ++k) {
            // The heading, the border between crest and trough and the two outer lines run the
            // full width. The others start at 140, which keeps the side column open for the words
            // written down it.
            const bool full = k == 0 || k == 1 || k == B || k == R;
            line(full ? 0 : 140, 80 * k, right, 80 * k, full ? 3 : 1);
        }
        list.comment("縦線");
        line(0, 0, 0, 80 * R, 3);
        for (int u : {140, 840, 1120}) line(u, 80, u, 80 * R, 3);
        for (int k = 0; k < m; ++k) line(1470 + 490 * k, 80, 1470 + 490 * k, 80 * R, 3);
        line(right, 0, right, 80 * R, 3);
        list.comment("定型文字");
        static const char* const crestWords[] = {"波", "の", "山", "作", "用", "時"};
        static const char* const troughWords[] = {"波", "の", "谷", "作", "用", "時"};
        for (int i = 0; i < 6; ++i) text(35, 2 + i, crestWords[i]);
        // Starts one row below the first trough row, as the crest words do in their own part.
        for (int i = 0; i < 6; ++i) text(35, B + 1 + i, troughWords[i]);
        text(35, 0, h30Words() ? "安全性(疲労破壊)" : "疲労限界状態");
        for (int i = 1; i < R; ++i) text(175, i, rows[static_cast<std::size_t>(i)].name);
        for (int i = 1; i < R; ++i) text(875, i, rows[static_cast<std::size_t>(i)].symbol);
        for (int i = 1; i < R; ++i) text(1155, i, rows[static_cast<std::size_t>(i)].unit);
        const int first = turned ? 10 * c : 0;
        // The last table may be partly filled: with 23 waves, table 2 covers waves 20 to 22. With
        // no waves the end is -1 and the loop does not run.
        const int last = turned ? std::min(10 * c + 9, n - 1) : n - 1;
        for (int i = 1; i < R; ++i)
            for (int j = first; j <= last; ++j) {
                // Each wave has two neighbouring records, crest then trough: wave 3 fills the rows
                // above the border from record 6 and the rest from record 7.
                const LimitStateCase& r = record(fatigueCaseSet, 2 * j + (i < B ? 0 : 1));
                // The remainder gives the column within the current table, so wave 12 stands in
                // column 2 of the second one.
                text(1470 + 490 * (j % 10), i, cell(rows[static_cast<std::size_t>(i)], r));
            }
        list.endFigure();
    }
}

}  // namespace

const char* const kFatigueCalmFigure = "VEX_CHK5.PZK";

std::string fatigueFigureName(int table) {
    // Tables 0 and 1 take the digits 3 and 4; the digit 5 belongs to the fatigue calm-sea
    // figure, so the third table and on continue with 6.
    const int digit = table < 2 ? 3 + table : 4 + table;
    // The number may have two digits: table 6 becomes VEX_CHK10.PZK.
    return "VEX_CHK" + std::to_string(digit) + ".PZK";
}

int writeLimitStatePages() {
    PageWriter page(kPageLimitState, "GENKAI");
    FigureList list;
    // Read once so that all tables of the page take the same form of rows.
    const bool harbour = limitStateHarbourForm();
    page.header("限界状態時外力一覧");
    page.summaryHeading(0, "限界状態時外力一覧");
    // Each call adds its figure to the page and to the list together, so this order is the order
    // in both.
    writeWaveTable(page, list, true, harbour);
    writeWaveTable(page, list, false, harbour);
    writeCalmTable(page, list, false);
    writeFatigueTables(page, list, harbour);
    writeCalmTable(page, list, true);
    page.end();
    // The end mark has to follow the last figure and precede the save.
    list.raw("$E");
    const std::filesystem::path listPath = programFolder() / pageFileName(kPageLimitState, "GENKAI", ".PZA");
    // A failed save of the list is reported and the function still returns 0, unlike the CSV
    // tables, whose failure goes to fatalError.
    if (!list.save(listPath))
        tellOutputNotWritten(listPath.filename().string(), "図ファイル (" + listPath.filename().string() + ") が作成できません。");
    return 0;
}

}  // namespace engine
