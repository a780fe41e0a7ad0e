/*
 * Lists the formwork and concrete quantities of the blocks twice, as a print page and as a CSV
 * table, and writes both files. writeFormworkPages first warns about counterfort blocks, then lets
 * buildFormworkOutput call the writer for each block kind in drawing order. The lines gather in
 * one FormworkOutput and reach the disk only after the whole listing is built. The row and table
 * helpers send the same values to page and CSV, so a change of columns has to be made in both the
 * heading and the row text.
 */
#include "engine/earth/formwork.h"

#include <cmath>

#include "engine/body/elements.h"
#include "engine/body/weight_step.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/page_file.h"
#include "engine/core/rounding.h"
#include "engine/core/steps.h"
#include "platform/files.h"
#include "platform/textfile.h"

namespace engine {

namespace {

constexpr const char* kCsvName = "型枠の算定.CSV";

// The block kinds whose quantities the page lists (kind 9 only with triangular haunches
// that reach the ends).
bool listedKind(const BlockRecord& b) {
    // Counterfort blocks count as listed although no quantities are printed for them: that lets a
    // model with only such blocks still raise the warning in writeFormworkPages.
    // buildFormworkOutput leaves them out itself.
    return b.kind == kBlockCaisson || b.kind == kBlockCellular || b.kind == kCounterfortBlock ||
           (b.kind == kBlockSlopingTopCaisson && b.haunchKind == 0);
}

bool belongsToCheckPoint(int slot) {
    for (int k = 0; k < checkPointCount && k < kCheckPoints; ++k)
        if (checkPoints[static_cast<std::size_t>(k)].memberFlags[slot] == 1) return true;
    return false;
}

std::string blockLetter(int slot) {
    const int order = blockTable.drawingOrder[static_cast<std::size_t>(slot)];
    // An order outside the slot range falls back on the slot number, so the result is still a
    // letter counted from A.
    return std::string(1, static_cast<char>('A' + (order >= 0 && order < kBlockSlots ? order : slot)));
}

void tellCounterfortNotComputed(int slot) {
    showBox("型枠計算",
            "ブロック " + blockLetter(slot) +
                " (扶壁ブロック) の型枠・コンクリート数量は算定できません。\n"
                "条件設定ファイルに扶壁ブロックの寸法がないため、数量を出力しません。",
            platform::Icon::Warning);
}

}  // namespace

// Rows with the same formula kind and the same a, b and c within 0.0001 become one: counts 2 and 4
// of a 2.000 by 3.000 face give one row with count 6. The first row keeps its other fields, and a
// and b exchanged do not match.
void mergeQuantityRow(std::vector<QuantityRow>& rows, QuantityRow row) {
    for (QuantityRow& r : rows) {
        if (r.formulaKind == row.formulaKind && std::fabs(r.a - row.a) < 0.0001 && std::fabs(r.b - row.b) < 0.0001 &&
            std::fabs(r.c - row.c) < 0.0001) {
            r.count += row.count;
            return;
        }
    }
    rows.push_back(std::move(row));
}

// Strips the space character at both ends, not tabs, and returns how many were removed: "  ab "
// becomes "ab" and gives 3. Text of blanks alone becomes empty; a null pointer gives -1.
int trimBlanks(std::string* text) {
    if (!text) return -1;
    std::size_t end = text->size();
    while (end > 0 && (*text)[end - 1] == ' ') --end;
    std::size_t begin = 0;
    while (begin < end && (*text)[begin] == ' ') ++begin;
    const int removed = static_cast<int>(text->size() - (end - begin));
    *text = text->substr(begin, end - begin);
    return removed;
}

// These prefixes are the printed form of the factors in basicArea and must change together with
// them, or the printed formula no longer yields the printed quantity.
const char* formulaPrefix(int kind) {
    switch (kind) {
    case 2: return "√2×";
    case 3: return "1/2×√3×";
    case 4: return "1/2×";
    default: return "";
    }
}

// A single piece prints no multiplier, while a count of 4 prints ×4.
std::string countText(int count) { return count < 2 ? std::string() : cformat("×%d", {count}); }

// Kind 4 with a = 2, b = 3 and count 2 gives 0.5 x 2 x 3 x 2 = 6. Kinds outside 2 to 4 use the
// plain product, and nothing is rounded here.
double basicArea(int kind, double a, double b, int count) {
    double factor = 1;
    switch (kind) {
    case 2: factor = std::sqrt(2.0); break;
    case 3: factor = std::sqrt(3.0) / 2; break;
    case 4: factor = 0.5; break;
    default: break;
    }
    return factor * a * b * count;
}

// Three decimals, matching the %1.3f with which quantities and totals are printed.
double roundQuantity(double v) { return roundToUnit(v, 0.001, 0); }

FormworkOutput::FormworkOutput() : pageScope_(pageFileName(kPageFormwork, "KTWAKU")), csv_(kCsvName) {}

void FormworkOutput::pageLines(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) pageLine(std::string(line));
}

// `start` holds the fixed beginning of the line and build appends the values to it. The line is
// noted in the scope before it is moved into page_, because its text cannot be relied on after the
// move.
void FormworkOutput::pageLine(std::string start, const std::function<void(std::string&)>& build) {
    const ScopeInFront front(pageScope_);
    if (build) build(start);
    pageScope_.noteLine(start);
    page_.push_back(std::move(start));
}

void FormworkOutput::csvTitle(int level, std::string_view line) {
    const ScopeInFront front(csv_.scope());
    csv_.title(level, line);
}

void FormworkOutput::csvTitle(int level, std::string start, const std::function<void(std::string&)>& build) {
    const ScopeInFront front(csv_.scope());
    // The old titles of this level are ended before build runs, so the new text is formatted after
    // they are closed.
    csv_.endTitles(level);
    build(start);
    csv_.title(level, start);
}

void FormworkOutput::csvHeading(std::string_view line) {
    const ScopeInFront front(csv_.scope());
    csv_.heading(line);
}

void FormworkOutput::csvRow(std::string start, const std::function<void(std::string&)>& build) {
    const ScopeInFront front(csv_.scope());
    if (build) build(start);
    csv_.line(start);
}

void FormworkOutput::csvBlank() { csvRow({}); }

void FormworkOutput::endCsvTitles(int level) { csv_.endTitles(level); }

void writeLeftOutNotes(FormworkOutput& out, const std::vector<LeftOutRow>& leftOut, bool csvLeadingComma) {
    // Nothing left out means no output at all, not even the spacing line.
    if (leftOut.empty()) return;
    out.pageLines({"$0  1行.PFM"});
    for (const LeftOutRow& r : leftOut) {
        // One builder serves page and CSV, so both show the same name and area.
        const auto note = [&](std::string& text) {
            appendFormatted(text, "※%s は面積が負 (%1.3f) となるため数量から除きました。", {r.name, r.area});
        };
        out.pageLines({"$0  1行.PFM"});
        out.pageLine("00  ", note);
        out.csvRow(csvLeadingComma ? ",," : ",", note);
    }
}

// heading_ is built from name_, and members are initialised in the order of their declaration, so
// name_ has to be declared first in the class.
FormworkBlockTitle::FormworkBlockTitle(FormworkOutput& out, const BlockRecord& b, bool csvLeadingComma)
    : name_("〔" + b.name + "〕"), heading_(name_) {
    out.pageLines({"$0  2行.PFM", "00  " + name_});
    out.csvTitle(0, (csvLeadingComma ? "," : "") + name_);
}

// The formula builder runs twice, with true for the page and false for the CSV, so it may format
// the two differently but must not change any state that the second call depends on.
void writeQuantityRow(FormworkOutput& out, const std::string& name, std::string_view csvStart,
                      const std::function<void(std::string&, bool page)>& formula, double quantity) {
    const auto value = [&](std::string& text) { appendFormatted(text, "%1.3f", {quantity}); };
    out.pageLines({"$0  VEZ_WK01.PFM", "01  " + name});
    out.pageLine("02  ", [&](std::string& text) { formula(text, true); });
    out.pageLine("03  ", value);
    out.csvRow(std::string(csvStart) + name + ",", [&](std::string& text) {
        formula(text, false);
        text += ",";
        value(text);
    });
}

// The total is printed as given. csvStart carries the label and the commas that bring it under the
// quantity column: after ",,合計,," it lands in the fifth column, where writeQuantityRow puts its
// value when started with ",,".
void writeTotalRow(FormworkOutput& out, double total, std::string_view csvStart, std::string_view pageAfter) {
    const auto sum = [&](std::string& text) { appendFormatted(text, "%1.3f", {total}); };
    out.pageLines({"$0  VEZ_WK02.PFM"});
    out.pageLine("03  ", sum);
    out.pageLines({pageAfter});
    out.csvRow(std::string(csvStart), sum);
}

void writeFormworkTable(FormworkOutput& out, int formDigit, double total, const std::vector<LeftOutRow>& leftOut,
                        const std::function<void()>& rows) {
    const QuantityHeading table("[型  枠]");
    out.pageLines({cformat("$%d  1行.PFM", {formDigit}), "00    [型  枠]", "$0  VEZ_WK00.PFM", "03   数量 (m$U2$Z)"});
    out.csvTitle(1, ",, [型  枠]");
    out.csvHeading(",,名称,計算式,数量 (m2)");
    // The callback writes the body between heading and total. The total is not summed from those
    // rows, so the caller must pass one that agrees with them.
    rows();
    writeTotalRow(out, total, ",,合計,,", "$0  2行.PFM");
    writeLeftOutNotes(out, leftOut, true);
    out.csvBlank();
    out.csvBlank();
}

// Returns 1 and writes nothing when the slot has no element of part 0, otherwise 0. Unless a
// single weight list is in use, the list is that of the first tide whose tideInUse is not 2, or
// tide 0 if there is none.
int writeConcreteTable(int slot, FormworkOutput& out) {
    int tide = 0;
    if (WeightSingleListFlag != 1)
        for (int t = 0; t < kTideCount; ++t)
            if (condition.tideInUse[t] != 2) {
                tide = t;
                break;
            }
    const ElementList& list = elementListFamilies().WeightLists[static_cast<std::size_t>(tide)];
    const ElementRecord* element = nullptr;
    for (int i = 0; i < list.count && i < kMaxElements; ++i) {
        const ElementRecord& e = list.elements[static_cast<std::size_t>(i)];
        // The search does not stop at the first match, so the last matching element is the one
        // listed.
        if (e.blockSlot == slot && e.part == 0) element = &e;
    }
    if (!element) return 1;
    const QuantityHeading table("[コンクリート]");
    out.pageLines({"$0  1行.PFM", "00    [コンクリート]", "$0  VEZ_WK00.PFM", "03   V (m$U3$Z)"});
    out.csvTitle(1, ",, [コンクリート]");
    out.csvHeading(",,名称,計算式,V (m3)");
    for (int i = 0; i < element->rowCount && i < kMaxElementRows; ++i) {
        const ElementRow& r = element->rows[static_cast<std::size_t>(i)];
        // Divisor and pieces only shape the printed formula; the volume comes ready from the row.
        // Sides 2, 3 and 4 with divisor 2 and 2 pieces print as 2.000× 3.000× 4.000×1/2×2.
        const char* shape = r.divisor == 2 ? "×1/2" : r.divisor == 3 ? "×1/3" : "";
        const std::string count = r.pieces == 1 ? std::string() : cformat("×%d", {r.pieces});
        std::string name = r.name, sub = r.subName;
        trimBlanks(&name);
        trimBlanks(&sub);
        const auto formula = [&](std::string& text, bool) {
            appendFormatted(text, "%6.3f×%6.3f×%6.3f%s%s", {r.base, r.height, r.length, shape, count});
        };
        writeQuantityRow(out, name + " " + sub, ",,", formula, r.volume);
    }
    writeTotalRow(out, element->sumVolume, ",,合計,,", "$0  2行.PFM");
    out.csvBlank();
    return 0;
}

bool buildFormworkOutput(FormworkOutput& out) {
    bool any = false;
    for (int s = 0; s < kBlockSlots; ++s) {
        const BlockRecord& b = block(s);
        if (b.kind == kCounterfortBlock) continue;   // nothing of it can be listed
        if (b.kind >= 0 && listedKind(b) && belongsToCheckPoint(s)) any = true;
    }
    if (!any) return false;
    out.pageLines({"型枠の算定", pageStampLine(), "$M0 型枠の算定", "$1  1行.PFM"});
    // The outer loop runs over drawing orders, so blocks appear in the order of their letters, and
    // blocks sharing an order follow by slot.
    for (int i = 0; i < kBlockSlots; ++i)
        for (int s = 0; s < kBlockSlots; ++s) {
            const BlockRecord& b = block(s);
            if (b.kind < 0 || blockTable.drawingOrder[static_cast<std::size_t>(s)] != i) continue;
            if (b.kind == kBlockCaisson)
                writeCaissonFormwork(b, s, out);
            else if (b.kind == kBlockCellular)
                writeCellularFormwork(b, s, out);
            else if (b.kind == kBlockSlopingTopCaisson && b.haunchKind == 0)
                writeSlopingTopCaissonFormwork(b, s, out);
        }
    out.pageLines({"$E"});
    return true;
}

int writeFormworkPages() {
    bool anyListed = false;
    for (int s = 0; s < kBlockSlots; ++s)
        if (block(s).kind >= 0 && listedKind(block(s)) && belongsToCheckPoint(s)) anyListed = true;
    // The warnings come before the listing is built, so a model whose only listed blocks are
    // counterfort blocks shows its boxes although no file follows.
    if (anyListed)
        for (int s = 0; s < kBlockSlots; ++s)
            if (block(s).kind == kCounterfortBlock) tellCounterfortNotComputed(s);

    FormworkOutput out;
    // With nothing to list the function ends before any file is opened, so files from an earlier
    // run stay as they are.
    if (!buildFormworkOutput(out)) return 0;
    const std::string pageName = pageFileName(kPageFormwork, "KTWAKU");
    // The list holds pointers to the lines inside `out`, which therefore has to outlive this loop.
    for (const auto& [name, lines] : {std::pair<std::string, const std::vector<std::string>*>{kCsvName, &out.csv()},
                                      {pageName, &out.page()}})
        if (!platform::writeTextLines(platform::resolveNoCase(programFolder(), name), *lines))
            tellOutputNotWritten(name, "帳票ファイル (" + name + ") が作成できません。");
    return 0;
}

}  // namespace engine
