/*
 * Holds the eccentric-load result rows and prepares them for the grid, the clipboard, the data
 * exports and the result file. takeEccentricLoadRows fills the table from a finished read, and the
 * label, head and cell functions then turn rows into text. The tide index and pattern code of a
 * row select its titles throughout. For the result file, eccentricLoadFileLines produces the text
 * that writeEccentricLoadFile stores, while bishopFactorLines and applyBishopFactorLines carry the
 * Bishop factors out of and back into the rows.
 */
#include "design/checks/bishop_rows.h"

#include "design/model/number_rule.h"
#include "design/model/projectfile_io.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <cmath>

namespace design {

namespace {

constexpr const char* kColumnLine =
    "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,qd,Hd,2b'd";

// The columns that VEXHSK.DAT holds as integers.
bool integerColumn(int c) {
    return c == kEclTide || c == kEclCaseCode || c == kEclSection || c == kBrDirection || c == kBrBermSwitch;
}

std::string fixed3(double v) { return platform::formatPattern(v, "0.000"); }
std::string general(double v) { return platform::formatRealGeneral(v); }

// Puts the separator only between items, so there is none at the end and an empty list gives an
// empty string.
std::string join(const std::vector<std::string>& items, char sep) {
    std::string out;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k) out += sep;
        out += items[k];
    }
    return out;
}

std::string actionTitle(const DataSet& ds, int action) {
    const int method = ds.conditions.CalculationMethod;
    // Columns 3 to 5 hold the action titles of methods 0 to 2, and any other method falls back to
    // column 3.
    const int column = 3 + (method >= 0 && method <= 2 ? method : 0);
    return ds.caseTitles.titles[static_cast<std::size_t>(action)][static_cast<std::size_t>(column)];
}

std::string directionTitle(const DataSet& ds, int action, int direction) {
    // Columns 9 and 10 hold the titles of directions 0 and 1, whatever the method.
    return ds.caseTitles.titles[static_cast<std::size_t>(action)][static_cast<std::size_t>(9 + direction)];
}

}  // namespace

void takeEccentricLoadRows(BishopRowTable& table, const EccentricLoadFileRead& read) {
    // Clearing the table first means a failed read leaves no rows of an earlier one behind, with
    // readOk false.
    table = BishopRowTable{};
    if (read.status != EccentricLoadFileRead::Ok) return;
    table.file = read.file;
    table.readOk = true;
    for (const BishopRow& row : table.file.rows)
        if (static_cast<int>(row.columns[kBrBermSwitch]) == 1) table.bermRowsPresent = true;
}

std::string eccentricLoadReadMessage(const EccentricLoadFileRead& read) {
    return fileReadMessage(read, "計算結果ファイル[VEXHSK.DAT]");
}

std::array<std::string, 4> bishopTideTitles(const DataSet& ds) {
    std::array<std::string, 4> out;
    for (std::size_t t = 0; t < 4; ++t) out[t] = ds.tideLevels.names[t];
    // Only the fourth tide has a substitute title; the first three are passed on even when empty.
    // The result also goes into the names of exported files.
    if (out[3].empty()) out[3] = "任意潮位";
    return out;
}

std::array<std::string, 6> bishopPatternTitles(int method) {
    // The order is action * 2 + direction, so index 3 is the second action with direction 1.
    // Methods 1 and 2 share one set of titles. The texts become part of exported file names, so a
    // change here renames those files.
    if (method == 0)
        return {"波圧時-波の山", "波圧時-波の谷", "地震時-港外側", "地震時-港内側", "津波時-押し波", "津波時-引き波"};
    return {"変動波浪-波の山",   "変動波浪-波の谷", "変動L1地震-港外側",
            "変動L1地震-港内側", "偶発津波-押し波", "偶発津波-引き波"};
}

// Uses the tide name as stored, without the substitute that bishopTideTitles supplies. Tide and
// pattern are not checked here, so the caller must pass indices within the title tables.
std::string bishopGridLabel(const DataSet& ds, int tide, int pattern) {
    const int action = pattern / 2, direction = pattern % 2;
    const std::string& t = ds.tideLevels.names[static_cast<std::size_t>(tide)];
    const std::string a = actionTitle(ds, action), d = directionTitle(ds, action, direction);
    if (ds.report.CaseOrder == 0) return t + " " + a + " " + d;
    return a + " " + d + " " + t;
}

std::string bishopClipboardLabel(const DataSet& ds, int tide, int pattern) {
    const int action = pattern / 2, direction = pattern % 2;
    const std::string t = bishopTideTitles(ds)[static_cast<std::size_t>(tide)];
    const std::string a = actionTitle(ds, action), d = directionTitle(ds, action, direction);
    // Three orders exist here: tide first, tide last, and for any other value the tide between
    // action and direction. bishopGridLabel puts the tide last for every value but 0.
    switch (ds.report.CaseOrder) {
    case 0: return t + " " + a + " " + d;
    case 1: return a + " " + d + " " + t;
    default: return a + " " + t + " " + d;
    }
}

bool bishopCaseExamined(double inclination, int smallInclinationSwitch) {
    // The tolerance lets an inclination that falls just short of 0.1 through rounding count as
    // 0.1: 0.09995 is examined, 0.0995 is not. Switch 1 examines every inclination.
    return std::fabs(inclination - 0.1) < 0.0001 || inclination > 0.1 || smallInclinationSwitch == 1;
}

std::array<std::string, kBishopGridColumns> bishopGridHeads(int method, std::string_view checkRatioName) {
    // Head 0 stays empty. The other positions must match the cells that bishopGridRow fills: 1 to
    // 3 for force, load and width, 4 for the inclination, 5 and 6 for the berm, 7 for the result.
    std::array<std::string, kBishopGridColumns> h;
    h[4] = "荷重傾\r\n斜率 i";
    h[5] = "PH2";
    h[6] = "PV";
    if (method == 1) {
        h[1] = "Hd\r\n(設計用値)";
        h[2] = "qd\r\n(設計用値)";
        h[3] = "2b'd\r\n(設計用値)";
        h[7] = "耐力\r\n作用比";
    } else {
        h[1] = "H";
        h[2] = "q";
        h[3] = "2b'";
        if (method == 2)
            h[7] = checkRatioName == "荷重抵抗比" ? "荷重\r\n抵抗比" : "作用\r\n耐力比";
        else
            h[7] = "安全率\r\nF";
    }
    return h;
}

std::array<std::string, kBishopGridColumns> bishopGridRow(const DataSet& ds, const BishopRow& row) {
    const auto& c = row.columns;
    std::array<std::string, kBishopGridColumns> cells;
    cells[0] = bishopGridLabel(ds, row.tideIndex(), row.caseCode());
    cells[1] = fixed3(c[kBrSlipH]);
    cells[2] = fixed3(c[kBrLoad]);
    cells[3] = fixed3(c[kBrWidth]);
    // A berm row shows its berm loads in place of the inclination, and its factor is shown without
    // asking bishopCaseExamined. Other rows do the reverse.
    if (static_cast<int>(c[kBrBermSwitch]) == 1) {
        cells[4] = kBishopNoValue;
        cells[5] = fixed3(c[kBrBermH]);
        cells[6] = fixed3(c[kBrBermPV]);
        cells[7] = fixed3(c[kEclBishopF]);
    } else {
        cells[4] = fixed3(c[kBrInclination]);
        cells[5] = kBishopNoValue;
        cells[6] = kBishopNoValue;
        cells[7] = bishopCaseExamined(c[kBrInclination], ds.conditions.smallInclinationReport)
                       ? fixed3(c[kEclBishopF])
                       : std::string(kBishopNotExamined);
    }
    return cells;
}

double bishopGridFactor(std::string_view cell) {
    // The marker for a case not examined is text, so it is turned into 0 before the cell is read
    // as a number.
    if (cell == kBishopNotExamined) return 0;
    return controlNumber(cell);
}

std::string bishopClipboardText(const DataSet& ds, const BishopRowTable& table) {
    const int method = ds.conditions.CalculationMethod;
    std::vector<std::vector<std::string>> lines;
    if (method == 1) {
        lines.push_back({"H19部分係数法"});
        lines.push_back({"検討パターン", "V(特性値)", "H(特性値)", "V(平均値)", "H(平均値)", "i(平均値)",
                         "Hd(設計用値)", "qd(設計用値)", "2b'd(設計用値)"});
    } else {
        lines.push_back({method == 0 ? "安全率法" : "H30部分係数法"});
        lines.push_back({"検討パターン", "V", "H", "i", "q", "2b'"});
        // The berm columns are decided for the whole table, so one berm row adds both to every
        // line and keeps the lines equally long.
        if (table.bermRowsPresent) {
            lines.back().push_back("PH2");
            lines.back().push_back("PV");
        }
    }
    for (const BishopRow& row : table.file.rows) {
        const auto& c = row.columns;
        std::vector<std::string> cells{bishopClipboardLabel(ds, row.tideIndex(), row.caseCode())};
        if (method == 1) {
            // The order of these columns must follow the heads pushed above: eight values after
            // the label for method 1, five for the others before the berm pair.
            for (int k : {kBrV, kBrH, kBrMeanV, kBrMeanH, kBrInclination, kBrSlipH, kBrLoad, kBrWidth})
                cells.push_back(general(c[static_cast<std::size_t>(k)]));
        } else {
            for (int k : {kBrV, kBrSlipH, kBrInclination, kBrLoad, kBrWidth})
                cells.push_back(general(c[static_cast<std::size_t>(k)]));
            if (table.bermRowsPresent) {
                cells.push_back(general(c[kBrBermH]));
                cells.push_back(general(c[kBrBermPV]));
            }
        }
        lines.push_back(std::move(cells));
    }
    std::string text;
    // Each line ends in CR LF, the last one included.
    for (const auto& l : lines) text += join(l, '\t') + "\r\n";
    return text;
}

std::vector<std::string> eccentricLoadFileLines(const EccentricLoadFile& file, EccentricLoadRewrite by) {
    // A rewrite keeps the factor of the calculation that asked for it and writes 0 for the other
    // one.
    const int zeroColumn = by == EccentricLoadRewrite::Bishop ? kEclFishingPortF : kEclBishopF;
    std::vector<std::string> lines{kColumnLine};
    // The second item is the number of rows that follow, taken from the list itself so that it
    // agrees with the lines written below.
    std::vector<std::string> head{std::to_string(file.standard), std::to_string(file.rows.size()), "1"};
    for (int16_t v : file.date) head.push_back(std::to_string(v));
    for (int16_t v : file.time) head.push_back(std::to_string(v));
    head.push_back("\"" + file.title + "\"");
    lines.push_back(join(head, ','));
    for (const BishopRow& row : file.rows) {
        std::vector<std::string> items;
        for (int c = 0; c < kEccentricLoadColumns; ++c) {
            double v = row.columns[static_cast<std::size_t>(c)];
            // The 0 goes only into the text; the row in memory keeps its factor.
            if (c == zeroColumn) v = 0;
            // Integer columns are kept as doubles in the row, so they are rounded to whole numbers
            // here, with a half going to the even neighbour.
            items.push_back(integerColumn(c) ? std::to_string(platform::roundHalfEven(v)) : platform::formatReal15(v));
        }
        lines.push_back(join(items, ','));
    }
    return lines;
}

bool writeEccentricLoadFile(const std::filesystem::path& folder, const EccentricLoadFile& file,
                            EccentricLoadRewrite by) {
    return platform::writeTextLines(platform::resolveNoCase(folder, "VEXHSK.DAT"), eccentricLoadFileLines(file, by));
}

std::vector<std::string> bishopFactorLines(const EccentricLoadFile& file) {
    std::vector<std::string> lines;
    for (const BishopRow& row : file.rows)
        lines.push_back(std::to_string(row.tideIndex()) + "," + std::to_string(row.caseCode()) + "," +
                        platform::formatReal15(row.columns[kEclBishopF]));
    return lines;
}

// Takes lines in the layout of bishopFactorLines: tide, pattern, factor. Rows are matched by tide
// and pattern, not by position, so their order may differ. A factor goes to all rows that match, a
// later line for the same pair replaces an earlier one, and rows without a line keep what they
// had.
void applyBishopFactorLines(EccentricLoadFile& file, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        pfile::ItemReader in({line});
        int16_t tide = 0, pattern = 0;
        double value = 0;
        try {
            in.i16(tide);
            in.i16(pattern);
            in.real(value);
        } catch (const pfile::FileFailure&) {
            // A line that cannot be read is passed over before any row is touched, and the
            // remaining lines still apply.
            continue;
        }
        for (BishopRow& row : file.rows)
            if (row.tideIndex() == tide && row.caseCode() == pattern) row.columns[kEclBishopF] = value;
    }
}

}  // namespace design
