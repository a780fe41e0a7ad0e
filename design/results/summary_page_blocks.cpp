// The sliding and overturning blocks of the summary page and table (with the overturning
// check by the eccentricity e), the table's rows and the "$R" count.
#include "design/results/summary_page_blocks.h"

#include "design/model/fixedtext.h"
#include "common/page_lines.h"

#include <functional>

namespace design {

namespace {

using Lines = SummaryLines;

// Casts an int index for container subscripts. The index must not be negative, because -1 would
// turn into a huge subscript.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Line 02 of a check point's row: " a点 ( +2.000m) ", or "Sec. 1( +2.000m)" with the
// label switch set.
std::string checkPointLabelLine(const SummaryBlock& b, int cp) {
    const std::string level = formatNumberFixed(b.rec.checkPointLevel[at(cp)], 7, 3, 1, 0);
    // The letter is computed from the index, so cp 0 gives "a" and cp 1 gives "b".
    if (b.settings.checkPointLabelSwitch == 0)
        return pageContentLine(2, " " + std::string(1, static_cast<char>('a' + cp)) + "点 (" + level + "m) ");
    // The numbered label counts from one, hence cp + 1, in a field two characters wide.
    return pageContentLine(
        2, b.settings.checkPointLabelPrefix + formatNumberFixed(cp + 1, 2, 0, 0, 0) + "(" + level + "m)");
}

// The check-point cell of the table: always the letter.
std::string checkPointLabelCell(const SummaryBlock& b, int cp) {
    return std::string(1, static_cast<char>('a' + cp)) + "点(" +
           formatNumberFixed(b.rec.checkPointLevel[at(cp)], 7, 3, 1, 0) + "m)";
}

// The base form of a check point's row, " /F" at the last check point.
std::string baseForm(const SummaryBlock& b, bool last) {
    return summaryFormLine(b.twoCases() ? "VEZ_MT01.PFM" : "VEZ_MT05.PFM", last);
}

// Takes no `last` argument because a base form follows within the same check point, and that later
// form carries " /F".
std::string backFillForm(const SummaryBlock& b) {
    return summaryFormLine(b.twoCases() ? "VEZ_MT21.PFM" : "VEZ_MT25.PFM", false);
}

// A result of a main row: the engine's verdict 5 (negative design resistance under the
// 2018 method) fails the check, so it is shown with its value and the beyond mark.
int16_t mainVerdict(int16_t verdict) { return verdict == 5 ? int16_t{1} : verdict; }

// A result cell of the table: verdict 0 or 1 with the value, otherwise "  ---- ".
std::string resultCell(const SummaryBlock& b, double value, double limit, int16_t verdict) {
    const int method = b.settings.method;
    if (verdict == 0) return tableNumber(value, 7) + withinMark(method) + tableNumber(limit, 5);
    if (verdict == 1) return tableNumber(value, 7) + beyondMark(method) + tableNumber(limit, 5);
    // Without a usable verdict the value is dropped, but the mark and the allowable value stay, so
    // the reader still sees what was required.
    return "  ---- " + withinMark(method) + tableNumber(limit, 5);
}

// A back-fill or pull-out cell of the table: the two values compared, whatever the method.
std::string comparisonCell(double value, double limit, const char* suffix) {
    // The mark comes from the stored numbers and not from a verdict. Equal values count as
    // satisfied: 1.2 against 1.2 gives " ≧ ".
    return tableNumber(value, 7) + (value >= limit ? " ≧ " : " ＜ ") + tableNumber(limit, 5) + suffix;
}

bool eitherSide(const PerSlot<int16_t>& flags, bool (*test)(int16_t)) { return test(flags[0]) || test(flags[1]); }
// Sliding accepts every back-fill flag from 1 upwards, while overturning and pull-out need exactly
// 1. A flag of 2 therefore yields a back-fill row for sliding and none for overturning.
bool atLeastOne(int16_t f) { return f >= 1; }
bool isOne(int16_t f) { return f == 1; }

}  // namespace

std::string summaryTableRow(const std::vector<SummaryCell>& cells, bool open) {
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The separator is written even when the cell is nullopt, so later cells keep their
        // columns. An empty string differs from nullopt: it prints as a pair of quotes. For
        // example, {nullopt, "x"} as an open row gives ,"x",
        if (i > 0) row += ",";
        if (cells[i]) row += "\"" + *cells[i] + "\"";
    }
    if (open) row += ",";
    return row;
}

std::string summaryFormLine(const char* form, bool total) { return pageFormLine(0, form) + (total ? " /F" : ""); }

std::string withinMark(int method) { return method == 2 ? " ≦ " : " ≧ "; }
std::string beyondMark(int method) { return method == 2 ? " ＞ " : " ＜ "; }

std::string pageRounded(const SummaryPageSettings& s, double value, int width, int16_t mode) {
    // Rounding comes before formatting and uses the same number of decimals, so the direction
    // given by the mode decides the last digit. With two decimals, 1.065 in mode 1 prints as 1.06.
    return formatNumberFixed(roundValueToDigits(value, s.decimals, mode, s.rounding), static_cast<int16_t>(width),
                             s.decimals, 0, 0);
}

std::string pageNumber(const SummaryPageSettings& s, double value, int width) {
    return formatNumberFixed(value, static_cast<int16_t>(width), s.decimals, 0, 0);
}

std::string tableNumber(double value, int width) {
    // Takes no page settings, so the user's choice of decimals does not reach the table: a factor
    // of 1.553 stays 1.553 there while the page shows 1.55.
    return formatNumberFixed(value, static_cast<int16_t>(width), 3, 0, 0);
}

std::string summaryRuleLine(int side) { return pageContentLine(3 + side, "    ────────"); }

std::string summaryResultLine(const SummaryPageSettings& s, int side, double value, double limit, int16_t verdict,
                              const char* suffix) {
    // Verdict 5 would also end here as a rule, so a caller that wants its value printed must
    // convert it first, as mainLines() does.
    if (verdict != 0 && verdict != 1) return summaryRuleLine(side);
    const int16_t mode = s.method == 2 ? 2 : 1;
    // Only the result is rounded in a direction; the allowable value is formatted as stored. The
    // mark follows the verdict, not the printed digits, so under method 2 a passing 0.999 against
    // 1.0 prints as 1.00 ≦ 1.00 with two decimals.
    return pageContentLine(3 + side, "   " + pageRounded(s, value, 8, mode) +
                                         (verdict == 0 ? withinMark(s.method) : beyondMark(s.method)) +
                                         pageNumber(s, limit, 5) + suffix);
}

int slipPresence(const SummaryRecord& rec, int slipRow) {
    const auto& f = rec.slipFmin[at(slipRow)];
    const auto& fa = rec.slipFa[at(slipRow)];
    int presence = 0;
    // Both numbers are needed: a factor without its allowable value, or the reverse, counts as no
    // result.
    if (f[0] > 0.0001 && fa[0] > 0.0001) presence += 1;
    // The case code is tested first so that values in the right slot are ignored when the record
    // has no second case. With 1.553 against 1.2 on the left and 1.838 against 1 on the right, the
    // sum is 3.
    if (rec.caseCode[1] != -1 && f[1] > 0.0001 && fa[1] > 0.0001) presence += 2;
    return presence;
}

int blockLineCount(const SummaryBlock& b) {
    const SummaryRecord& rec = b.rec;
    // The last term is one sliding row and one overturning row per check point. Two points under
    // method 0 start at 2 + 1 + 4 = 7; two bearing surfaces of four rows then bring the count to
    // 15. The conditions below have to stay in step with the functions that write the rows, or the
    // "$R" number no longer matches the block.
    int n = 2 + (b.settings.method == 0 ? 1 : 2) + 2 * b.checkPoints;
    bool anyBackFill = false, anyPullOut = false;
    for (int cp = 0; cp < b.checkPoints; ++cp) {
        // Counts the extra sliding row that writeSlidingLines() adds, once per check point even
        // when both sides have back fill.
        if (eitherSide(rec.backFillFlag[at(cp)], atLeastOne)) {
            ++n;
            anyBackFill = true;
        }
        // The extra overturning row needs a flag of exactly 1, so a flag of 1 adds two rows in
        // total and a flag of 2 adds one.
        if (eitherSide(rec.backFillFlag[at(cp)], isOne)) ++n;
        if (eitherSide(rec.pullOutFlag[at(cp)], isOne)) {
            ++n;
            anyPullOut = true;
        }
    }
    // With ground pressure kind 1 the first surface takes four rows and each further one three, so
    // three surfaces give 4 + 3 + 3 = 10; for other kinds they give 12.
    for (int k = 0; k < rec.bearingSurfaceCount; ++k) n += rec.groundPressureKind[0] == 1 && k > 0 ? 3 : 4;
    if (rec.eccentricLoadFlags > 0) ++n;
    for (int row = 0; row < kSlipRows; ++row)
        if (slipPresence(rec, row) > 0) ++n;
    // A closing note takes one row per block, however many check points refer to it.
    if (anyBackFill) ++n;
    if (anyPullOut) ++n;
    // Matches the second loop of writeOverturningLines(), which writes one form per check point
    // under the same switch.
    if (b.eccentricitySwitch == 1) n += b.checkPoints;
    return n;
}

// ---- Result rows of the check points --------------------------------------------------

namespace {

// One kind of result per check point and side.
struct ResultFields {
    // These are references into the record, not copies, so the record must outlive this object.
    const PerPointSlot<double>& value;
    const PerPointSlot<double>& limit;
    const PerPointSlot<int16_t>& verdict;
};

using SideShown = std::function<bool(int side)>;

// The main result lines of a check point, one per side.
void mainLines(Lines& page, const SummaryBlock& b, int cp, const ResultFields& f) {
    for (int side = 0; side < (b.twoCases() ? 2 : 1); ++side) {
        const auto c = at(cp), s = at(side);
        page.push_back(
            summaryResultLine(b.settings, side, f.value[c][s], f.limit[c][s], mainVerdict(f.verdict[c][s]), ""));
    }
}

// The back-fill or pull-out lines of a check point: per side the result with its suffix
// where `shown`, else the rule.
void extraLines(Lines& page, const SummaryBlock& b, int cp, const ResultFields& f, const SideShown& shown,
                const char* suffix) {
    for (int side = 0; side < (b.twoCases() ? 2 : 1); ++side) {
        const auto c = at(cp), s = at(side);
        // The verdict is passed on unconverted, unlike in mainLines(). A side can thus end as a
        // rule in two ways: `shown` refuses it, or its verdict is neither 0 nor 1.
        page.push_back(shown(side)
                           ? summaryResultLine(b.settings, side, f.value[c][s], f.limit[c][s], f.verdict[c][s], suffix)
                           : summaryRuleLine(side));
    }
}

// The table's main row of a check point: the title at the first one.
void mainRow(Lines& table, const SummaryBlock& b, int cp, const char* title, const ResultFields& f) {
    std::vector<SummaryCell> row{cp == 0 ? SummaryCell(title) : SummaryCell(), checkPointLabelCell(b, cp)};
    for (int side = 0; side < (b.twoCases() ? 2 : 1); ++side) {
        const auto c = at(cp), s = at(side);
        row.push_back(resultCell(b, f.value[c][s], f.limit[c][s], mainVerdict(f.verdict[c][s])));
    }
    // A one-case row is left open so that it has as many commas as a two-case row: three cells
    // with a trailing comma, or four cells, both give three.
    table.push_back(summaryTableRow(row, !b.twoCases()));
}

// The table's back-fill or pull-out row: two empty cells, then per side the comparison
// where `shown`, else an empty text.
void extraRow(Lines& table, const SummaryBlock& b, int cp, const ResultFields& f, const SideShown& shown,
              const char* suffix) {
    std::vector<SummaryCell> row{SummaryCell(), SummaryCell()};
    for (int side = 0; side < (b.twoCases() ? 2 : 1); ++side) {
        const auto c = at(cp), s = at(side);
        // comparisonCell() knows no verdict, so `shown` alone keeps a side without a result from
        // being printed as a comparison.
        row.push_back(shown(side) ? comparisonCell(f.value[c][s], f.limit[c][s], suffix) : std::string());
    }
    table.push_back(summaryTableRow(row, !b.twoCases()));
}

// The order is value, limit, verdict. Value and limit share a type, so swapping them would still
// compile and reverse the comparison.
ResultFields sliding(const SummaryRecord& r) { return {r.slidingValue, r.slidingLimit, r.slidingJudgement}; }
ResultFields backFillSliding(const SummaryRecord& r) {
    return {r.backFillSlidingValue, r.backFillSlidingLimit, r.backFillSlidingJudgement};
}
ResultFields overturning(const SummaryRecord& r) {
    return {r.overturningValue, r.overturningLimit, r.overturningJudgement};
}
ResultFields backFillOverturning(const SummaryRecord& r) {
    return {r.backFillOverturningValue, r.backFillOverturningLimit, r.backFillOverturningJudgement};
}
ResultFields pullOut(const SummaryRecord& r) { return {r.pullOutValue, r.pullOutLimit, r.pullOutJudgement}; }

// Whether a side shows its back-fill sliding, back-fill overturning or pull-out result.
// Under the 2018 method the records hold no overturning result with back fill.
SideShown slidingWithBackFill(const SummaryBlock& b, int cp) {
    // The block is captured by reference and the check point by value, so the returned function
    // must not be kept longer than the block.
    return [&b, cp](int side) { return b.rec.backFillFlag[at(cp)][at(side)] >= 1; };
}
SideShown overturningWithBackFill(const SummaryBlock& b, int cp) {
    // Under method 2 this refuses both sides, yet the row itself still depends on the flag: the
    // page then shows rules and the table empty texts.
    return [&b, cp](int side) { return b.settings.method != 2 && b.rec.backFillFlag[at(cp)][at(side)] == 1; };
}
SideShown pullOutOnPage() {
    return [](int) { return true; };  // by its verdict alone
}
SideShown pullOutInTable(const SummaryBlock& b, int cp) {
    // The table needs the flag because its comparison cell ignores the verdict, which is what
    // filters the sides on the page.
    return [&b, cp](int side) { return b.rec.pullOutFlag[at(cp)][at(side)] == 1; };
}

}  // namespace

void writeSlidingLines(Lines& page, SummaryBlock& b) {
    for (int cp = 0; cp < b.checkPoints; ++cp) {
        const bool last = cp == b.checkPoints - 1;
        const bool backFill = eitherSide(b.rec.backFillFlag[at(cp)], atLeastOne);
        // With back fill the point takes two forms, and the base form comes second. That keeps "
        // /F" on the final form of the last point.
        page.push_back(backFill ? backFillForm(b) : baseForm(b, last));
        if (cp == 0) page.push_back(pageContentLine(1, "滑  動"));
        page.push_back(checkPointLabelLine(b, cp));
        mainLines(page, b, cp, sliding(b.rec));
        if (!backFill) continue;
        // The note flags are the reason the block is passed as non-const. They must be set before
        // the closing notes are written, so this step has to run ahead of those.
        b.backFillNote = true;
        page.push_back(baseForm(b, last));
        extraLines(page, b, cp, backFillSliding(b.rec), slidingWithBackFill(b, cp), " *");
    }
}

void writeSlidingRows(Lines& table, SummaryBlock& b) {
    for (int cp = 0; cp < b.checkPoints; ++cp) {
        mainRow(table, b, cp, "滑  動", sliding(b.rec));
        if (!eitherSide(b.rec.backFillFlag[at(cp)], atLeastOne)) continue;
        b.backFillNote = true;
        extraRow(table, b, cp, backFillSliding(b.rec), slidingWithBackFill(b, cp), " *");
    }
}

void writeOverturningLines(Lines& page, SummaryBlock& b) {
    const SummaryRecord& rec = b.rec;
    const bool two = b.twoCases();
    for (int cp = 0; cp < b.checkPoints; ++cp) {
        const auto c = at(cp);
        const bool last = cp == b.checkPoints - 1;
        // The right flag counts only when the record has a second case.
        const bool backFill = rec.backFillFlag[c][0] == 1 || (two && rec.backFillFlag[c][1] == 1);
        const bool pullOutRow = rec.pullOutFlag[c][0] == 1 || (two && rec.pullOutFlag[c][1] == 1);
        // Each form but the last of a point is the back-fill form. With two cases, back fill and
        // pull-out together give VEZ_MT21, VEZ_MT21, then VEZ_MT01.
        page.push_back(backFill || pullOutRow ? backFillForm(b) : baseForm(b, last));
        if (cp == 0) page.push_back(pageContentLine(1, "転  倒"));
        page.push_back(checkPointLabelLine(b, cp));
        mainLines(page, b, cp, overturning(rec));
        if (backFill) {
            b.backFillNote = true;
            page.push_back(pullOutRow ? backFillForm(b) : baseForm(b, last));
            extraLines(page, b, cp, backFillOverturning(rec), overturningWithBackFill(b, cp), " *");
        }
        if (pullOutRow) {
            b.pullOutNote = true;
            page.push_back(baseForm(b, last));
            extraLines(page, b, cp, pullOut(rec), pullOutOnPage(), " **");
        }
    }
    const int sides = two ? 2 : 1;
    // The eccentricity rows come as a run of their own after all the factor rows, with the title
    // repeated and " /F" again at the last check point.
    if (b.eccentricitySwitch != 1) return;
    const int d = b.settings.decimals;
    for (int cp = 0; cp < b.checkPoints; ++cp) {
        const auto c = at(cp);
        page.push_back(baseForm(b, cp == b.checkPoints - 1));
        if (cp == 0) page.push_back(pageContentLine(1, "転  倒"));
        page.push_back(checkPointLabelLine(b, cp));
        for (int side = 0; side < sides; ++side) {
            const auto s = at(side);
            const int16_t verdict = rec.eccentricityJudgement[c][s];
            if (verdict != 0 && verdict != 1) {
                page.push_back(summaryRuleLine(side));
                continue;
            }
            // Uses mode 0, not the directed modes 1 and 2 of the other result lines.
            const double e =
                roundValueToDigits(rec.eccentricity[c][s], static_cast<int16_t>(d), 0, b.settings.rounding);
            // The marks are written out here because withinMark() changes direction with the
            // method, whereas an eccentricity always passes by being at most its limit. Limit kind
            // 1 is labelled B/3, any other kind B/6.
            page.push_back(pageContentLine(
                3 + side,
                std::string(side == 0 ? "|e|=" : "|e|") + formatNumberFixed(e, 6, static_cast<int16_t>(d), 0, 0) + " " +
                    (verdict == 0 ? "≦" : "＞") + " " + (rec.eccentricityLimitKind[c][s] == 1 ? "B/3=" : "B/6=") +
                    formatNumberFixed(rec.eccentricityLimit[c][s], 6, static_cast<int16_t>(d), 0, 0)));
        }
    }
}

// Writes no eccentricity rows, whatever the switch says; those appear only on the page.
void writeOverturningRows(Lines& table, SummaryBlock& b) {
    for (int cp = 0; cp < b.checkPoints; ++cp) {
        mainRow(table, b, cp, "転  倒", overturning(b.rec));
        if (eitherSide(b.rec.backFillFlag[at(cp)], isOne)) {
            b.backFillNote = true;
            extraRow(table, b, cp, backFillOverturning(b.rec), overturningWithBackFill(b, cp), " *");
        }
        // Pull-out is tested apart from back fill, so a check point can get either extra row, both
        // or neither, with back fill first as on the page.
        if (eitherSide(b.rec.pullOutFlag[at(cp)], isOne)) {
            b.pullOutNote = true;
            extraRow(table, b, cp, pullOut(b.rec), pullOutInTable(b, cp), " **");
        }
    }
}

}  // namespace design
