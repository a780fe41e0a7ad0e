// The result blocks of the summary page and table (used by summary_page.cpp and its tests):
// each step writes the lines of one record and ground section, on the page or in the table,
// and may set the flags of the closing notes. No Qt.
#pragma once
#include "design/results/summary_page.h"

#include <optional>
#include <string>
#include <vector>

namespace design {

using SummaryLines = std::vector<std::string>;

// One record of one ground section while its lines are written.
struct SummaryBlock {
    const SummaryRecord& rec;
    const SummaryPageSettings& settings;
    int checkPoints = 0;
    int16_t eccentricitySwitch = 0;  // 1: the overturning check by the eccentricity e
    bool backFillNote = false;       // a back-fill row was written (" *")
    bool pullOutNote = false;        // a pull-out row was written (" **")

    bool twoCases() const { return rec.caseCode[1] != -1; }
};

// The pieces that the blocks share.
// "$0  <form>", with " /F" after it on the last row of a table.
std::string summaryFormLine(const char* form, bool total);
// The marks between a result and its allowable value: " ≧ " / " ＜ " under the safety
// factors and the 2007 partial factors, " ≦ " / " ＞ " under the 2018 partial factors.
std::string withinMark(int method);
std::string beyondMark(int method);
// A page value rounded to the page's decimals by the mode (1 down, 2 up), then formatted.
std::string pageRounded(const SummaryPageSettings& s, double value, int width, int16_t mode);
// A page value formatted to the page's decimals as stored.
std::string pageNumber(const SummaryPageSettings& s, double value, int width);
// A table value: three decimals as stored.
std::string tableNumber(double value, int width);
// "03      ────────" or "04      ────────": a side without a result.
std::string summaryRuleLine(int side);
// A result line of side 0 (line 03) or 1 (line 04) by the verdict: 0 the value, the within
// mark and the allowable value, then the suffix; 1 the same with the beyond mark; any other
// verdict the rule line. The value is rounded towards the safe side (up under the 2018
// method, down otherwise).
std::string summaryResultLine(const SummaryPageSettings& s, int side, double value, double limit, int16_t verdict,
                              const char* suffix);

// A table cell: a text in double quotes, or nothing between the commas (nullopt).
using SummaryCell = std::optional<std::string>;
// The cells joined by commas; an open row ends in the comma after its last cell.
std::string summaryTableRow(const std::vector<SummaryCell>& cells, bool open = false);

// 1 when the left side has F and Fa above 0.0001, plus 2 when the record has a right case
// whose F and Fa are above 0.0001.
int slipPresence(const SummaryRecord& rec, int slipRow);
// The number on the block's "$R" line: the printed rows its forms take.
int blockLineCount(const SummaryBlock& b);

void writeSlidingLines(SummaryLines& page, SummaryBlock& b);
void writeSlidingRows(SummaryLines& table, SummaryBlock& b);
void writeOverturningLines(SummaryLines& page, SummaryBlock& b);  // with the eccentricity rows
void writeOverturningRows(SummaryLines& table, SummaryBlock& b);
void writeBearingLines(SummaryLines& page, const SummaryBlock& b);  // with the eccentric inclined load
void writeBearingRows(SummaryLines& table, const SummaryBlock& b);
void writeSlipLines(SummaryLines& page, const SummaryBlock& b);  // with the closing notes
void writeSlipRows(SummaryLines& table, const SummaryBlock& b);

}  // namespace design
