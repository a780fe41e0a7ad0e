/*
 * Prints each element of a list as a small table made of form selections and numbered text lines
 * sent to a PageWriter. writeElementTables clamps the list, skips elements of almost no weight,
 * then asks elementLayout for the layout and elementBlockSize for the size to announce before it
 * writes the title and calls the matching writer. Sums, centres and per-metre weights are printed
 * as the record holds them; nothing is recomputed here. The layout of member elements also depends
 * on the global blockTable, which must therefore be filled first and stay unchanged between sizing
 * and writing.
 */
#include "engine/body/element_tables.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "platform/numtext.h"

namespace engine {

namespace {

// Words that change between the weight and the buoyancy tables.
const char* unitWeightWord(int mode) { return mode == kTableBuoyancyMode ? "γ-γ'" : " γ   "; }
// Unpadded form of the unit weight sign, for a label line of its own; unitWeightWord pads the
// plain sign to the six bytes of the buoyancy one (1+2+3 against 2+1+2+1) so that both heads stay
// equally long.
const char* unitWeightLabel(int mode) { return mode == kTableBuoyancyMode ? "γ-γ'" : "γ"; }
const char* weightLabel(int mode) { return mode == kTableBuoyancyMode ? "Wf" : "W"; }

// The divisor of a row as five bytes: blanks for a prism, "1/2×" / "1/3×" before the
// dimensions (prefix) or "×1/2" / "×1/3" after them (suffix).
std::string divisorPrefix(int d) {
    // Only exactly 2 and 3 give a fraction. Any other value, a negative one included, gives
    // blanks, so callers that want the magnitude pass std::abs. The width is counted in bytes:
    // three ASCII characters plus a two-byte sign equal the five blanks, which keeps the
    // dimensions in the same byte column.
    if (d == 2) return "1/2×";
    if (d == 3) return "1/3×";
    return "     ";
}
std::string divisorSuffix(int d) {
    if (d == 2) return "×1/2";
    if (d == 3) return "×1/3";
    return "     ";
}

// The letter comes from the block's place in the drawing order, not from its slot: slot 0 with
// drawingOrder 2 gives 'C'. The slot is checked before the table is indexed, and one out of range
// gives '?'.
char elementLetter(const ElementRecord& e) {
    if (e.blockSlot < 0 || e.blockSlot >= kBlockSlots) return '?';
    return static_cast<char>('A' + blockTable.drawingOrder[static_cast<std::size_t>(e.blockSlot)]);
}

// Clamps the stored count to 0..kMaxElementRows, so loops bounded by it stay inside the rows
// array: -1 becomes 0 and a too large count stops at the last row.
int rowsOf(const ElementRecord& e) {
    return e.rowCount < 0 ? 0 : (e.rowCount > kMaxElementRows ? kMaxElementRows : e.rowCount);
}

// Does no range check: m must come from a loop bounded by rowsOf or be the fixed 0 of the
// single-piece writers. The reference points into the element and lives as long as it does.
const ElementRow& row(const ElementRecord& e, int m) { return e.rows[static_cast<std::size_t>(m)]; }

// One polygon piece (P1).
void writeP1(PageWriter& w, const ElementRecord& e, int mode) {
    // Row 0 is read whatever rowCount says, because elementLayout sends a count of 0 here as well
    // as a count of 1.
    const ElementRow& r = row(e, 0);
    w.form(0, mode == kTableBuoyancyMode ? "VEZ_BK14.PFM" : "VEZ_BK03.PFM");
    w.line(cformat("00        底辺 × 高さ ×%s", {unitWeightWord(mode)}));
    w.line(cformat("01  %d", {1}));
    w.line(cformat("02  %s%6.3f×%6.3f×%6.3f", {divisorPrefix(r.divisor), r.base, r.height, r.unitWeight}));
    w.line(cformat("03  %9.3f", {r.weight}));
    w.line(cformat("04  %8.3f", {r.x}));
    w.line(cformat("05  %8.3f", {r.y}));
}

// Polygon pieces (P2).
void writeP2(PageWriter& w, const ElementRecord& e, int mode) {
    const bool b = mode == kTableBuoyancyMode;
    // Built once because it is written twice below: under the form in place and again after the
    // running header is set.
    const std::string head = cformat("01        底辺 × 高さ ×%s", {unitWeightWord(mode)});
    w.form(0, b ? "VEZ_BK11.PFM" : "VEZ_BK00.PFM");
    w.line(head);
    w.runningHeader(b ? "VEZ_BK11.PFM" : "VEZ_BK00.PFM");
    w.line(head);
    // Each row selects its form anew before its numbered lines, since the numbers 01 to 07 start
    // over with every row.
    for (int m = 0; m < rowsOf(e); ++m) {
        const ElementRow& r = row(e, m);
        w.form(0, b ? "VEZ_BK12.PFM" : "VEZ_BK01.PFM");
        w.line(cformat("01  %d", {m + 1}));
        w.line(cformat("02  %s%6.3f×%6.3f×%6.3f", {divisorPrefix(r.divisor), r.base, r.height, r.unitWeight}));
        w.line(cformat("03  %9.3f", {r.weight}));
        w.line(cformat("04  %8.3f", {r.x}));
        w.line(cformat("05  %8.3f", {r.y}));
        w.line(cformat("06  %10.3f", {r.momentX}));
        w.line(cformat("07  %10.3f", {r.momentY}));
    }
    // The totals form has no dimensions, so its lines start at 03 and keep the numbers and widths
    // of the row columns above.
    w.form(0, b ? "VEZ_BK13.PFM" : "VEZ_BK02.PFM");
    w.line(cformat("03  %9.3f", {e.sumWeight}));
    w.line(cformat("04  %8.3f", {e.centreX}));
    w.line(cformat("05  %8.3f", {e.centreY}));
    w.line(cformat("06  %10.3f", {e.sumMomentX}));
    w.line(cformat("07  %10.3f", {e.sumMomentY}));
    // The call without a form name writes a bare "$H" line, which ends the running header set
    // before the rows.
    w.runningHeader();
}

// One piece taken over a length (P3).
void writeP3(PageWriter& w, const ElementRecord& e, int mode) {
    const ElementRow& r = row(e, 0);
    w.form(0, mode == kTableBuoyancyMode ? "VEZ_BK31.PFM" : "VEZ_BK30.PFM");
    w.line(cformat("00        底辺 × 高さ × 延長 ×%s", {unitWeightWord(mode)}));
    w.line(cformat("01  %d", {1}));
    w.line(cformat("02  %s%6.3f×%6.3f×%6.3f×%6.3f",
                   {divisorPrefix(r.divisor), r.base, r.height, r.length, r.unitWeight}));
    // The weight is one column wider here than in P1 (10 against 9), as are the weights and
    // moments of P4 against P2.
    w.line(cformat("03  %10.3f", {r.weight}));
    w.line(cformat("04  %8.3f", {r.x}));
    w.line(cformat("05  %8.3f", {r.y}));
    // The per-metre weight goes on the same form as the piece, under numbers 11 and 13; P4 selects
    // a separate form for it.
    w.line(cformat("11  1m当り重量 W(kN/m)  (L=%6.3fm)", {e.meterLength}));
    w.line(cformat("13  %9.3f", {e.weightPerMetre}));
}

// Pieces taken over a length (P4).
void writeP4(PageWriter& w, const ElementRecord& e, int mode) {
    const bool b = mode == kTableBuoyancyMode;
    const std::string head = cformat("01        底辺 × 高さ × 延長 ×%s", {unitWeightWord(mode)});
    w.form(0, b ? "VEZ_BK26.PFM" : "VEZ_BK22.PFM");
    w.line(head);
    w.runningHeader(b ? "VEZ_BK26.PFM" : "VEZ_BK22.PFM");
    w.line(head);
    for (int m = 0; m < rowsOf(e); ++m) {
        const ElementRow& r = row(e, m);
        // Weight and buoyancy use different row forms, and elementBlockSize counts a weight row
        // twice but a buoyancy row once.
        w.form(0, b ? "VEZ_BK27.PFM" : "VEZ_BK23.PFM");
        w.line(cformat("01  %d", {m + 1}));
        w.line(cformat("02  %s%6.3f×%6.3f×%6.3f×%6.3f",
                       {divisorPrefix(r.divisor), r.base, r.height, r.length, r.unitWeight}));
        w.line(cformat("03  %10.3f", {r.weight}));
        w.line(cformat("04  %8.3f", {r.x}));
        w.line(cformat("05  %8.3f", {r.y}));
        w.line(cformat("06  %11.3f", {r.momentX}));
        w.line(cformat("07  %11.3f", {r.momentY}));
    }
    w.form(0, b ? "VEZ_BK28.PFM" : "VEZ_BK24.PFM");
    w.line(cformat("03  %10.3f", {e.sumWeight}));
    w.line(cformat("04  %8.3f", {e.centreX}));
    w.line(cformat("05  %8.3f", {e.centreY}));
    w.line(cformat("06  %11.3f", {e.sumMomentX}));
    w.line(cformat("07  %11.3f", {e.sumMomentY}));
    w.form(0, b ? "VEZ_BK29.PFM" : "VEZ_BK25.PFM");
    w.line(cformat("01  1m当り重量 W(kN/m)  (L=%6.3fm)", {e.meterLength}));
    w.line(cformat("03  %9.3f", {e.weightPerMetre}));
    w.runningHeader();
}

// Member table of a caisson with a top band (M1); rows of the same member and second
// label show their names once.
void writeM1(PageWriter& w, const ElementRecord& e) {
    w.form(0, "VEZ_BK51.PFM");
    w.runningHeader("VEZ_BK51.PFM");
    for (int m = 0; m < rowsOf(e); ++m) {
        const ElementRow& r = row(e, m);
        // The m == 0 test must come first, as it keeps row(e, m - 1) from being called with -1.
        // Only the row directly above is compared, so a name that returns after a different one is
        // printed again. Rows A/x, A/x, A/y select forms 52, 53, 52.
        if (m == 0 || r.name != row(e, m - 1).name || r.subName != row(e, m - 1).subName) {
            w.form(0, "VEZ_BK52.PFM");
            w.line(cformat("01  %-12s", {r.name}));
            w.line(cformat("02  %-12s", {r.subName}));
        } else {
            w.form(0, "VEZ_BK53.PFM");
        }
        // The magnitude of the divisor is used, so -2 prints "×1/2". The order is base, length,
        // height, unlike the polygon tables, which put the length last.
        w.line(cformat("03  %6.3f×%6.3f×%6.3f%s", {r.base, r.length, r.height, divisorSuffix(std::abs(r.divisor))}));
        w.line(cformat("04  %3d", {r.pieces}));
        w.line(cformat("05  %9.3f", {r.volume}));
        w.line(cformat("06  %10.3f", {r.weight}));
        w.line(cformat("07  %7.3f", {r.x}));
        w.line(cformat("08  %11.3f", {r.momentX}));
        w.line(cformat("09  %7.3f", {r.y}));
        w.line(cformat("10  %11.3f", {r.momentY}));
    }
    w.form(0, "VEZ_BK54.PFM");
    w.line(cformat("01  %9.3f", {e.sumVolume}));
    w.line(cformat("02  %10.3f", {e.sumWeight}));
    w.line(cformat("03  %7.3f", {e.centreX}));
    w.line(cformat("04  %11.3f", {e.sumMomentX}));
    w.line(cformat("05  %7.3f", {e.centreY}));
    w.line(cformat("06  %11.3f", {e.sumMomentY}));
    w.form(0, "VEZ_BK55.PFM");
    w.line(cformat("01  1m当り重量 W(kN/m)   (L=%6.3fm)", {e.meterLength}));
    w.line(cformat("02  %10.3f", {e.weightPerMetre}));
    w.runningHeader();
}

// Member table in two parts (M2): volumes and weights, then lever arms.
void writeM2(PageWriter& w, const ElementRecord& e, int mode) {
    const bool b = mode == kTableBuoyancyMode;
    // The first part uses the same forms in both modes, so the mode shows only in the two label
    // lines; the second part switches forms instead.
    w.form(0, "VEZ_BK04.PFM");
    w.line(cformat("01  %s", {unitWeightLabel(mode)}));
    w.line(cformat("02  %s", {weightLabel(mode)}));
    for (int m = 0; m < rowsOf(e); ++m) {
        const ElementRow& r = row(e, m);
        w.form(0, "VEZ_BK05.PFM");
        w.line(cformat("01  %-16s", {r.name}));
        w.line(cformat("02  %6.3f×%6.3f×%6.3f%s", {r.base, r.length, r.height, divisorSuffix(std::abs(r.divisor))}));
        w.line(cformat("03  %3d", {r.pieces}));
        w.line(cformat("04  %9.3f", {r.volume}));
        w.line(cformat("05  %7.3f", {r.unitWeight}));
        w.line(cformat("06  %10.3f", {r.weight}));
    }
    w.form(0, "VEZ_BK06.PFM");
    w.line("01   計");
    w.line(cformat("02  %9.3f", {e.sumVolume}));
    w.line(cformat("03  %10.3f", {e.sumWeight}));
    w.form(0, "VEZ_BK07.PFM");
    w.line(cformat("01  1m当り重量 W(kN/m)  (L=%6.3fm)", {e.meterLength}));
    w.line(cformat("03  %10.3f", {e.weightPerMetre}));
    w.form(0, "1行.PFM");

    w.form(0, b ? "VEZ_BK15.PFM" : "VEZ_BK08.PFM");
    // Second pass over the same rows, in the same order, which is why elementBlockSize counts 2 *
    // rows for this layout.
    for (int m = 0; m < rowsOf(e); ++m) {
        const ElementRow& r = row(e, m);
        w.form(0, b ? "VEZ_BK16.PFM" : "VEZ_BK09.PFM");
        w.line(cformat("01  %-16s", {r.name}));
        w.line(cformat("02  %10.3f", {r.weight}));
        w.line(cformat("03  %7.3f", {r.x}));
        w.line(cformat("04  %7.3f", {r.y}));
        w.line(cformat("05  %11.3f", {r.momentX}));
        w.line(cformat("06  %11.3f", {r.momentY}));
    }
    w.form(0, b ? "VEZ_BK17.PFM" : "VEZ_BK10.PFM");
    w.line("01   計");
    w.line(cformat("02  %10.3f", {e.sumWeight}));
    w.line(cformat("03  %7.3f", {e.centreX}));
    w.line(cformat("04  %7.3f", {e.centreY}));
    w.line(cformat("05  %11.3f", {e.sumMomentX}));
    w.line(cformat("06  %11.3f", {e.sumMomentY}));
}

// Block by layer volume (V1).
void writeV1(PageWriter& w, const ElementRecord& e, int mode) {
    const ElementRow& r = row(e, 0);
    w.form(0, mode == kTableBuoyancyMode ? "VEZ_BK14.PFM" : "VEZ_BK03.PFM");
    w.line(cformat("00       V   /    L  × %s", {unitWeightWord(mode)}));
    w.line(cformat("01  %d", {1}));
    w.line(cformat("02    %6.3f / %6.3f×%6.3f  ", {r.volume, e.meterLength, r.unitWeight}));
    w.line(cformat("03  %9.3f", {r.weight}));
    w.line(cformat("04  %8.3f", {r.x}));
    w.line(cformat("05  %8.3f", {r.y}));
}

// Outline buoyancy pieces over a length (S1).
void writeS1(PageWriter& w, const ElementRecord& e) {
    w.form(0, "VEZ_BK36.PFM");
    for (int m = 0; m < rowsOf(e); ++m) {
        const ElementRow& r = row(e, m);
        w.form(0, "VEZ_BK37.PFM");
        w.line(cformat("01  %-16s", {r.name}));
        std::string l11 = cformat("11  %s%6.3f×%6.3f×%6.3f×%6.3f", {divisorPrefix(std::abs(r.divisor)), r.base,
                                                                    r.height, r.length, r.unitWeight});
        l11 += r.pieces < 2 ? std::string("    ") : cformat("×%2d", {r.pieces});
        w.line(l11);
        w.line(cformat("12  %10.3f", {r.weight}));
        w.line(cformat("13  %8.3f", {r.x}));
        w.line(cformat("14  %11.3f", {r.momentX}));
    }
    // With a single row the total would only repeat it, so the total form is left out; the
    // per-metre form below is written either way.
    if (rowsOf(e) > 1) {
        w.form(0, "VEZ_BK38.PFM");
        w.line(cformat("02  %10.3f", {e.sumWeight}));
        w.line(cformat("03  %8.3f", {e.centreX}));
        w.line(cformat("04  %11.3f", {e.sumMomentX}));
    }
    w.form(0, "VEZ_BK39.PFM");
    w.line(cformat("01  1m当り重量 W(kN/m)  (L=%6.3fm)", {e.meterLength}));
    w.line(cformat("02  %10.3f", {e.weightPerMetre}));
}

// One outline buoyancy piece (S2).
void writeS2(PageWriter& w, const ElementRecord& e) {
    // elementLayout picks this layout for exactly one row, so there is neither a loop nor a total
    // form.
    const ElementRow& r = row(e, 0);
    w.form(0, "VEZ_BK18.PFM");
    w.line(cformat("01  %6.3f×%6.3f×%6.3f", {r.base, r.height, r.unitWeight}));
    w.line(cformat("03  %10.3f", {r.weight}));
    w.line(cformat("04  %8.3f", {r.x}));
}

// Outline buoyancy pieces (S3).
void writeS3(PageWriter& w, const ElementRecord& e) {
    w.form(0, "VEZ_BK19.PFM");
    // A row count of 0 also leads to this layout; the loop then writes nothing and the head and
    // total forms follow each other.
    for (int m = 0; m < rowsOf(e); ++m) {
        const ElementRow& r = row(e, m);
        w.form(0, "VEZ_BK20.PFM");
        w.line(cformat("01  %-16s", {r.name}));
        w.line(cformat("02  %6.3f×%6.3f×%6.3f%s", {r.base, r.height, r.unitWeight, divisorSuffix(std::abs(r.divisor))}));
        w.line(cformat("03  %2d", {r.pieces}));
        w.line(cformat("04  %9.3f", {r.weight}));
        w.line(cformat("05  %8.3f", {r.x}));
        w.line(cformat("06  %10.3f", {r.momentX}));
    }
    w.form(0, "VEZ_BK21.PFM");
    w.line(cformat("04  %9.3f", {e.sumWeight}));
    w.line(cformat("05  %8.3f", {e.centreX}));
    w.line(cformat("06  %10.3f", {e.sumMomentX}));
}

}  // namespace

// The order of the tests matters: members and volume are matched exactly and ignore perLength,
// then every caltype from kCalcByOutline up counts as outline, and whatever remains is a polygon.
ElementLayout elementLayout(const ElementRecord& e) {
    const int rows = rowsOf(e);
    if (e.caltype == kCalcByMembers) {
        if (e.blockSlot >= 0 && e.blockSlot < kBlockSlots) {
            const BlockRecord& b = blockTable.blocks[static_cast<std::size_t>(e.blockSlot)];
            // Both conditions are needed for M1. Another kind of block, a caisson without the band
            // or a slot out of range falls through to M2.
            if (b.kind == kBlockCaisson && b.topBandOn == 1) return ElementLayout::M1;
        }
        return ElementLayout::M2;
    }
    if (e.caltype == kCalcByVolume) return ElementLayout::V1;
    if (e.caltype >= kCalcByOutline) {
        if (e.perLength != 0) return ElementLayout::S1;
        // Tests for exactly 1, so 0 rows gives S3, whereas the polygon branch below treats 0 like
        // 1.
        return rows == 1 ? ElementLayout::S2 : ElementLayout::S3;
    }
    if (e.perLength == 0) return rows < 2 ? ElementLayout::P1 : ElementLayout::P2;
    return rows < 2 ? ElementLayout::P3 : ElementLayout::P4;
}

int elementBlockSize(const ElementRecord& e, int mode, bool first) {
    const int rows = rowsOf(e);
    // Matches the title form chosen in writeElementTables: "1行Z" for the first table written,
    // "2行Z" for later ones.
    const int lead = first ? 1 : 2;
    const int many = rows > 1 ? 1 : 0;
    int n = -1;
    switch (elementLayout(e)) {
    case ElementLayout::P1:
    // P1 and P2 share the formula because many is 0 for one row. For a later table, 44 rows give
    // 44+2+1+2 = 49, which is announced; 45 rows give 50 and so -1.
    case ElementLayout::P2: n = rows + 2 + many + lead; return n < 50 ? n : -1;
    case ElementLayout::P3: n = rows + 3 + many + lead; return n < 50 ? n : -1;
    case ElementLayout::P4:
        // Ten rows in a later table give 20+3+1+2 = 26 for weight and 10+3+1+2 = 16 for buoyancy.
        n = (mode == kTableBuoyancyMode ? rows : 2 * rows) + 3 + many + lead;
        return n < 50 ? n : -1;
    case ElementLayout::M1: return -1;
    // Has no limit of 50, unlike the polygon layouts: 25 rows in the first table give 2*25+9 = 59,
    // which is announced.
    case ElementLayout::M2: return 2 * rows + (first ? 9 : 10);
    case ElementLayout::V1: return first ? 4 : 5;
    case ElementLayout::S1: return -1;
    case ElementLayout::S2: return first ? 4 : 5;
    case ElementLayout::S3: return rows + (first ? 4 : 5);
    }
    return -1;
}

int writeElementTables(PageWriter& w, const ElementList& list, int mode) {
    bool first = true;
    const int count = list.count < 0 ? 0 : (list.count > kMaxElements ? kMaxElements : list.count);
    for (int i = 0; i < count; ++i) {
        const ElementRecord& e = list.elements[static_cast<std::size_t>(i)];
        // Skips before first is cleared, so if the leading element is left out, the next one still
        // gets the title form and size of a first table. The test is on the magnitude, so negative
        // weights are kept.
        if (std::fabs(e.sumWeight) < 0.0001) continue;
        const ElementLayout layout = elementLayout(e);
        // Must use the same value of first as the title form below, and the size line has to come
        // before that form.
        const int size = elementBlockSize(e, mode, first);
        if (size >= 0) w.blockSize(size);
        w.form(0, first ? "1行Z.PFM" : "2行Z.PFM");
        const char letter = elementLetter(e);
        // The box of a value of the element's table names the element first.
        const QuantityHeading heading(cformat("《%c:%s》", {letter, platform::trimAscii(e.name)}));
        // Only M1 puts the unit weight in the title, taken from row 0, because its rows have no
        // column for it.
        if (layout == ElementLayout::M1)
            w.line(cformat("00  《%c:%s》  γ=%7.3f(kN/m$U3$Z)", {letter, e.name, row(e, 0).unitWeight}));
        else if (layout == ElementLayout::M2)
            w.line(cformat("00  《%c:%s》", {letter, e.name}));
        else
            w.line(cformat("00  《%c:%s》 ", {letter, e.name}));
        switch (layout) {
        case ElementLayout::P1: writeP1(w, e, mode); break;
        case ElementLayout::P2: writeP2(w, e, mode); break;
        case ElementLayout::P3: writeP3(w, e, mode); break;
        case ElementLayout::P4: writeP4(w, e, mode); break;
        case ElementLayout::M1: writeM1(w, e); break;
        case ElementLayout::M2: writeM2(w, e, mode); break;
        case ElementLayout::V1: writeV1(w, e, mode); break;
        case ElementLayout::S1: writeS1(w, e); break;
        case ElementLayout::S2: writeS2(w, e); break;
        case ElementLayout::S3: writeS3(w, e); break;
        }
        first = false;
    }
    return 0;
}

}  // namespace engine
