#include "engine/core/partial_factor_table.h"

#include <string>
#include <vector>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {
std::string cell(double v) { return "," + fixedText(v, 3); }
}  // namespace

void writePartialFactorTable() {
    const OutputScope scope("PSF.CSV");
    static const char* const rowLabels[15] = {
        ",摩擦係数",     ",水平波力",     ",鉛直波力",       ",揚圧力",     ",潮位 H.W.L.",
        ",潮位 L.W.L.",  ",潮位 H.H.W.L.", ",潮位 任意",      ",自重 鉄筋C", ",自重 無筋C",
        ",自重 中詰砂",  ",自重 その他",   ",照査用震度",     ",動水圧",     ",構造解析係数",
    };
    static const char* const bishopLabels[5] = {
        ",上載荷重q", ",分割片重量w'", ",tanφ'", ",粘着力c'", ",構造解析係数γa",
    };
    const ConditionData& c = condition;
    std::vector<std::string> lines;
    lines.push_back("");
    lines.push_back(",,,波圧時,,,,地震時,,,");
    lines.push_back(",,特性値,滑  動,転  倒,平均値,支持力,滑  動,転  倒,平均値,支持力");
    for (int row = 0; row < 15; ++row) {
        std::string line = rowLabels[row];
        for (int col = 0; col < 9; ++col) line += cell(c.h19Factors[row][col]);
        lines.push_back(line);
    }
    lines.push_back("");
    for (int g = 0; g < 5; ++g)
        lines.push_back(std::string(bishopLabels[g]) + cell(c.bishopFactors[g][0]) + cell(c.bishopFactors[g][1]));
    lines.push_back("");
    lines.push_back(",砂質土地盤のγR" + cell(c.bishopFactors[5][0]) + cell(c.bishopFactors[5][1]));
    lines.push_back(",粘性土地盤のγR" + cell(c.bishopFactors[6][0]) + cell(c.bishopFactors[6][1]));
    lines.push_back("");
    lines.push_back(",滑動抵抗γr    (裏込)" + cell(c.backFillSlidingResistanceFactor));
    lines.push_back(",構造解析係数γa(裏込)" + cell(c.backFillAnalysisFactor));
    lines.push_back(",構造解析係数γa(抜出)" + cell(c.pullOutAnalysisFactor) +
                    ",※←これは波圧作用時で使用、地震時は地震時の転倒γaを使用");
    outputWritten(platform::writeTextLines(programFile("PSF.CSV"), lines), "PSF.CSV");
}

}  // namespace engine
