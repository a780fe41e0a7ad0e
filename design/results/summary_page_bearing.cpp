// The bearing capacity block of the summary page and table with the eccentric inclined load
// row, then the slip rows and the closing notes of each record and ground section.
#include "design/model/fixedtext.h"
#include "common/page_lines.h"
#include "design/results/summary_page_blocks.h"

namespace design {

namespace {

using Lines = SummaryLines;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

const char* const kUnitPressure = " kN/m$U2$Z";

// Bearing row k of a side: the reaction lines, then the qa line when there is a qa. Lines
// 05, 09, 11, 06 on the left side; 07, 10, 12, 08 on the right.
void bearingSideLines(Lines& page, const SummaryBlock& b, int k, int side) {
    const SummaryRecord& rec = b.rec;
    const SummaryPageSettings& s = b.settings;
    const auto K = at(k), S = at(side);
    const int p1Line = side == 0 ? 5 : 7, p2Line = side == 0 ? 9 : 10, widthLine = side == 0 ? 11 : 12;
    const int qaLine = side == 0 ? 6 : 8;
    const std::string unit = std::string(kUnitPressure) + "       ";
    const std::string p1 = pageRounded(s, rec.bearingPressure1[K][S], 8, 2);
    // In rows after the first, ground pressure kind 1 has a single reaction qG, held in
    // bearingPressure1. Such a side gets neither a P2 line nor a width line.
    if (rec.groundPressureKind[S] == 1 && k > 0) {
        page.push_back(pageContentLine(p1Line, "q$SG$Z=" + p1 + unit));
    } else {
        // The first row shows P1 and P2, later rows P1' and P2'. The blank takes the place of the
        // prime so that the values stay aligned.
        const std::string prime = k == 0 ? " " : "'";
        page.push_back(pageContentLine(p1Line, "P$S1$Z" + prime + "=" + p1 + unit));
        page.push_back(
            pageContentLine(p2Line, "P$S2$Z" + prime + "=" + pageRounded(s, rec.bearingPressure2[K][S], 8, 2) + unit));
        page.push_back(pageContentLine(
            widthLine, " b =" + pageNumber(s, rec.bearingWidth[K][S], 8) + (k == 0 ? " m       " : " m        ")));
    }
    // An allowable value of 0.0001 or less counts as none, and the line is left out. The sign is
    // decided on the stored values, not on the rounded ones printed; equal values give "≦".
    const double qa = rec.bearingAllowable[K][S];
    if (qa > 0.0001)
        page.push_back(
            pageContentLine(qaLine, std::string(rec.bearingPressure1[K][S] > qa ? "   ＞ qa =" : "   ≦ qa =") +
                                        pageRounded(s, qa, 8, 1) + kUnitPressure));
}

// The eccentric inclined load's value line of a side.
std::string eccentricLine(const SummaryBlock& b, int side) {
    const SummaryPageSettings& s = b.settings;
    const double f = b.rec.eccentricLoadF[at(side)], fa = b.rec.eccentricLoadFa[at(side)];
    // Method 2 holds the value against an upper limit, the other methods against a lower one, so
    // the rounding argument changes from 1 to 2 along with the sign. The reactions, which also
    // have an upper limit, are rounded with 2 as well.
    const std::string value = pageRounded(s, f, 6, s.method == 2 ? 2 : 1), limit = pageNumber(s, fa, 5);
    if (s.method == 0) return pageContentLine(3 + side, "   F=" + value + (f >= fa ? " ≧ Fa= " : " ＜ Fa= ") + limit);
    if (s.method == 1) return pageContentLine(3 + side, "     " + value + (f >= fa ? " ≧ " : " ＜ ") + limit);
    return pageContentLine(3 + side, "     " + value + (f > fa ? " ＞ " : " ≦ ") + limit);
}

// The table's text of a bearing row's side.
std::string bearingCell(const SummaryRecord& rec, int k, int side) {
    // Uses the same test as the page to choose between qG and the pair P1, P2, so both files name
    // the reaction alike. The names are plain here, without the "$" marks of the page texts.
    const auto K = at(k), S = at(side);
    const double p1 = rec.bearingPressure1[K][S], qa = rec.bearingAllowable[K][S];
    std::string text = rec.groundPressureKind[S] == 1 && k > 0
                           ? "qG=" + tableNumber(p1, 8)
                           : "P1=" + tableNumber(p1, 8) + " , P2=" + tableNumber(rec.bearingPressure2[K][S], 8);
    return text + (p1 > qa ? " ＞ qa=" : " ≦ qa=") + tableNumber(qa, 8);
}

// "F=", F, " ≧ Fa=" or " ＜ Fa=", Fa, each value in 7 bytes: the table's text of an F
// against its allowable value, under every method.
std::string factorCell(double f, double fa) {
    return "F=" + tableNumber(f, 7) + (f >= fa ? " ≧ Fa=" : " ＜ Fa=") + tableNumber(fa, 7);
}

// The first circular-slip row written carries the item.
bool slipRowHasItem(const SummaryRecord& rec, int row) { return row != 2 || slipPresence(rec, 1) == 0; }

}  // namespace

void writeBearingLines(Lines& page, const SummaryBlock& b) {
    const SummaryRecord& rec = b.rec;
    const bool two = b.twoCases();
    for (int k = 0; k < rec.bearingSurfaceCount; ++k) {
        const auto K = at(k);
        const bool composite = rec.groundPressureKind[0] == 1 && k > 0;
        // The last surface row ends the bearing item only when no eccentric load row follows;
        // otherwise that row is given the closing form line. With three surfaces and flags 0, k =
        // 2 is the last.
        const bool last = k == rec.bearingSurfaceCount - 1 && rec.eccentricLoadFlags == 0;
        // One side with a qa is enough, as both sides share the form: in a two-case record, 0 on
        // the left and 250 on the right still takes VEZ_MT14.PFM. The right side is not looked at
        // in a one-case record, and rows after the first count as having a qa whatever their
        // value.
        const bool withQa =
            rec.bearingAllowable[K][0] >= 0.0001 || k > 0 || (two && rec.bearingAllowable[K][1] >= 0.0001);
        // The composite form is tested first and needs k > 0, and every row with k > 0 also has
        // withQa set. The last choice, VEZ_MT16.PFM or VEZ_MT17.PFM, can therefore come up only
        // for the first surface.
        const char* form = two ? (composite ? "VEZ_MT02.PFM"
                                  : withQa  ? "VEZ_MT14.PFM"
                                            : "VEZ_MT16.PFM")
                               : (composite ? "VEZ_MT06.PFM"
                                  : withQa  ? "VEZ_MT15.PFM"
                                            : "VEZ_MT17.PFM");
        page.push_back(summaryFormLine(form, last));
        if (k == 0) page.push_back(pageContentLine(1, "支持力"));
        page.push_back(pageContentLine(3, padTextToBytes(rec.bearingSurfaceName[K], 16, 1)));
        page.push_back(pageContentLine(4, padTextToBytes(rec.bearingSurfaceLevelText[K], 16, 1)));
        bearingSideLines(page, b, k, 0);
        if (two) bearingSideLines(page, b, k, 1);
    }
    // The flags tell which sides have a result: 1 the left, 2 the right, 3 both. Zero or less
    // means there is no such row, and the bearing item has ended above.
    if (rec.eccentricLoadFlags <= 0) return;
    page.push_back(summaryFormLine(two ? "VEZ_MT01.PFM" : "VEZ_MT05.PFM", true));
    page.push_back(pageContentLine(2, padTextToBytes(rec.eccentricLoadTitle, 16, 1)));
    // A rule line stands in for a side without a result, so flags 2 give a rule on the left and a
    // value on the right, and flags 1 the reverse.
    page.push_back(rec.eccentricLoadFlags == 2 ? summaryRuleLine(0) : eccentricLine(b, 0));
    if (two) page.push_back(rec.eccentricLoadFlags >= 2 ? eccentricLine(b, 1) : summaryRuleLine(1));
}

void writeBearingRows(Lines& table, const SummaryBlock& b) {
    const SummaryRecord& rec = b.rec;
    const bool two = b.twoCases();
    for (int k = 0; k < rec.bearingSurfaceCount; ++k) {
        // Name and level share one cell without padding, whereas the page puts them on two content
        // lines of 16 bytes each. The item name stands in the first row alone.
        std::vector<SummaryCell> row{k == 0 ? SummaryCell("支持力") : SummaryCell(),
                                     rec.bearingSurfaceName[at(k)] + rec.bearingSurfaceLevelText[at(k)],
                                     bearingCell(rec, k, 0)};
        if (two) row.push_back(bearingCell(rec, k, 1));
        table.push_back(summaryTableRow(row, !two));
    }
    if (rec.eccentricLoadFlags <= 0) return;
    // The empty first cell keeps this row under the bearing item, with its title in the caption
    // column.
    std::vector<SummaryCell> row{SummaryCell(), rec.eccentricLoadTitle,
                                 factorCell(rec.eccentricLoadF[0], rec.eccentricLoadFa[0])};
    if (two) row.push_back(factorCell(rec.eccentricLoadF[1], rec.eccentricLoadFa[1]));
    table.push_back(summaryTableRow(row, !two));
}

void writeSlipLines(Lines& page, const SummaryBlock& b) {
    const SummaryRecord& rec = b.rec;
    const SummaryPageSettings& s = b.settings;
    const bool two = b.twoCases();
    for (int row = 0; row < kSlipRows; ++row) {
        // Presence follows the same scheme as the eccentric flags: 0 no result, 1 left, 2 right, 3
        // both. A row with 0 is skipped whole, form line included.
        const int presence = slipPresence(rec, row);
        if (presence == 0) continue;
        // The straight slip is an item of a single row, so row 0 closes itself; the two circular
        // rows are written as open ones.
        page.push_back(summaryFormLine(two ? "VEZ_MT03.PFM" : "VEZ_MT07.PFM", row == 0));
        if (row == 0)
            page.push_back(pageContentLine(1, "直線すべり"));
        else if (slipRowHasItem(rec, row))
            page.push_back(pageContentLine(1, "円形すべり"));
        page.push_back(pageContentLine(2, padTextToBytes(rec.slipRowCaption[at(row)], 12, 1)));
        // The rounding argument and the signs follow eccentricLine, with "Fmin=" as the label
        // under method 0. A change to how a factor is judged has to be made in both places.
        auto valueLine = [&](int side) {
            const double f = rec.slipFmin[at(row)][at(side)], fa = rec.slipFa[at(row)][at(side)];
            const std::string value = pageRounded(s, f, 6, s.method == 2 ? 2 : 1), limit = pageNumber(s, fa, 5);
            if (s.method == 0)
                return pageContentLine(3 + side, "Fmin=" + value + (f >= fa ? " ≧ Fa= " : " ＜ Fa= ") + limit);
            if (s.method == 1) return pageContentLine(3 + side, "     " + value + (f >= fa ? " ≧ " : " ＜ ") + limit);
            return pageContentLine(3 + side, "     " + value + (f > fa ? " ＞ " : " ≦ ") + limit);
        };
        page.push_back(presence == 2 ? summaryRuleLine(0) : valueLine(0));
        if (two) page.push_back(presence == 1 ? summaryRuleLine(1) : valueLine(1));
    }
    // The notes stand outside the row loop, so they are written even when the block has no slip
    // row at all.
    if (b.backFillNote) {
        page.push_back(summaryFormLine("1行.PFM", false));
        page.push_back(pageContentLine(0, "   *  裏込め抵抗による検討結果"));
    }
    if (b.pullOutNote) {
        page.push_back(summaryFormLine("1行.PFM", false));
        page.push_back(pageContentLine(0, "   ** セルラー中詰め抜け出しの検討結果"));
    }
}

void writeSlipRows(Lines& table, const SummaryBlock& b) {
    const SummaryRecord& rec = b.rec;
    for (int row = 0; row < kSlipRows; ++row) {
        const int presence = slipPresence(rec, row);
        if (presence == 0) continue;
        // The second circular row carries the item name only when the first has no result. With
        // both present, row 1 shows it and row 2 leaves the cell empty.
        const SummaryCell item = row == 0                   ? SummaryCell("直線すべり")
                                 : slipRowHasItem(rec, row) ? SummaryCell("円弧すべり")
                                                            : SummaryCell();
        auto side = [&](int s) { return factorCell(rec.slipFmin[at(row)][at(s)], rec.slipFa[at(row)][at(s)]); };
        // The dashes hold the left column when only the right side has a result; without them the
        // right value would move under the left case.
        std::vector<SummaryCell> cells{item, rec.slipRowCaption[at(row)],
                                       presence == 1 || presence == 3 ? side(0) : std::string("--------")};
        // The right cell is added only when that side has a result. Presence 1 thus ends the row
        // after the left value, even in a two-case record, and the row is passed on as one without
        // a right side.
        const bool right = presence == 2 || presence == 3;
        if (right) cells.push_back(side(1));
        table.push_back(summaryTableRow(cells, !right));
    }
    // As on the page, the notes follow the slip rows and the back-fill note comes before the
    // pull-out one.
    if (b.backFillNote) table.push_back(summaryTableRow({" *  裏込め抵抗による検討結果"}));
    if (b.pullOutNote) table.push_back(summaryTableRow({" ** セルラー中詰め抜け出しの検討結果"}));
}

}  // namespace design
