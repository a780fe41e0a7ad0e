/*
 * Builds the whole text of PSF.CSV in memory from the factors in condition and then writes it in
 * one call. The factors are printed as they stand, so any override of them has to be applied
 * first.
 */
#include "engine/core/partial_factor_table.h"

#include <string>
#include <vector>

#include "engine/core/checklist_format.h"
#include "engine/core/csv_file.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {
// The comma goes before the value, so a label needs none at its end and a row closes without an
// empty cell.
void addFactorCell(CsvRow& row, double v) {
    row += ",";
    row += fixedText(v, 3);
}
}  // namespace

void writePartialFactorTable() {
    static const char* const rowLabels[15] = {
        ",摩擦係数",     ",水平波力",     ",鉛直波力",       ",揚圧力",     ",潮位 H.W.L.",
        ",潮位 L.W.L.",  ",潮位 H.H.W.L.", ",潮位 任意",      ",自重 鉄筋C", ",自重 無筋C",
        ",自重 中詰砂",  ",自重 その他",   ",照査用震度",     ",動水圧",     ",構造解析係数",
    };
    static const char* const bishopLabels[5] = {
        ",上載荷重q", ",分割片重量w'", ",tanφ'", ",粘着力c'", ",構造解析係数γa",
    };
    const ConditionData& c = condition;
    CsvText lines("PSF.CSV");
    // Makes one line from a label, its values with three decimals and an optional tail; the tail
    // must bring its own comma.
    const auto row = [&lines](const std::string& label, std::initializer_list<double> values, const char* tail = "") {
        CsvRow r(label);
        for (double v : values) addFactorCell(r, v);
        r += tail;
        lines.line(r);
    };
    lines.line("");
    lines.heading(",,,波圧時,,,,地震時,,,");
    lines.heading(",,特性値,滑  動,転  倒,平均値,支持力,滑  動,転  倒,平均値,支持力");
    // Takes the first 15 rows and the first nine columns; rowLabels must stay in the row order of
    // h19Factors.
    for (int r = 0; r < 15; ++r) {
        const double* f = c.h19Factors[r];
        row(rowLabels[r], {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]});
    }
    lines.title(0, "");
    // Rows 0 to 4 go here, while rows 5 and 6 follow below the blank line under their own labels.
    for (int g = 0; g < 5; ++g) row(bishopLabels[g], {c.bishopFactors[g][0], c.bishopFactors[g][1]});
    lines.line("");
    row(",砂質土地盤のγR", {c.bishopFactors[5][0], c.bishopFactors[5][1]});
    row(",粘性土地盤のγR", {c.bishopFactors[6][0], c.bishopFactors[6][1]});
    lines.line("");
    row(",滑動抵抗γr    (裏込)", {c.backFillSlidingResistanceFactor});
    row(",構造解析係数γa(裏込)", {c.backFillAnalysisFactor});
    row(",構造解析係数γa(抜出)", {c.pullOutAnalysisFactor}, ",※←これは波圧作用時で使用、地震時は地震時の転倒γaを使用");
    outputWritten(platform::writeTextLines(programFile("PSF.CSV"), lines.lines()), "PSF.CSV");
}

}  // namespace engine
