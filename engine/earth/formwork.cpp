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

const char* formulaPrefix(int kind) {
    switch (kind) {
    case 2: return "√2×";
    case 3: return "1/2×√3×";
    case 4: return "1/2×";
    default: return "";
    }
}

std::string countText(int count) { return count < 2 ? std::string() : cformat("×%d", {count}); }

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

double roundQuantity(double v) { return roundToUnit(v, 0.001, 0); }

void writeLeftOutNotes(FormworkOutput& out, const std::vector<LeftOutRow>& leftOut, bool csvLeadingComma) {
    if (leftOut.empty()) return;
    out.page.push_back("$0  1行.PFM");
    for (const LeftOutRow& r : leftOut) {
        const std::string note = cformat("※%s は面積が負 (%1.3f) となるため数量から除きました。", {r.name, r.area});
        out.page.push_back("$0  1行.PFM");
        out.page.push_back("00  " + note);
        out.csv.push_back((csvLeadingComma ? ",," : ",") + note);
    }
}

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
        if (e.blockSlot == slot && e.part == 0) element = &e;
    }
    if (!element) return 1;
    out.page.insert(out.page.end(), {"$0  1行.PFM", "00    [コンクリート]", "$0  VEZ_WK00.PFM", "03   V (m$U3$Z)"});
    out.csv.insert(out.csv.end(), {",, [コンクリート]", ",,名称,計算式,V (m3)"});
    for (int i = 0; i < element->rowCount && i < kMaxElementRows; ++i) {
        const ElementRow& r = element->rows[static_cast<std::size_t>(i)];
        const char* shape = r.divisor == 2 ? "×1/2" : r.divisor == 3 ? "×1/3" : "";
        const std::string count = r.pieces == 1 ? std::string() : cformat("×%d", {r.pieces});
        std::string name = r.name, sub = r.subName;
        trimBlanks(&name);
        trimBlanks(&sub);
        const std::string formula =
            cformat("%6.3f×%6.3f×%6.3f%s%s", {r.base, r.height, r.length, std::string(shape), count});
        const std::string volume = cformat("%1.3f", {r.volume});
        out.page.push_back("$0  VEZ_WK01.PFM");
        out.page.push_back("01  " + name + " " + sub);
        out.page.push_back("02  " + formula);
        out.page.push_back("03  " + volume);
        out.csv.push_back(",," + name + " " + sub + "," + formula + "," + volume);
    }
    out.page.insert(out.page.end(), {"$0  VEZ_WK02.PFM", "03  " + cformat("%1.3f", {element->sumVolume}), "$0  2行.PFM"});
    out.csv.insert(out.csv.end(), {",,合計,," + cformat("%1.3f", {element->sumVolume}), ""});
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
    out.page.push_back("型枠の算定");
    out.page.push_back(pageStampLine());
    out.page.push_back("$M0 型枠の算定");
    out.page.push_back("$1  1行.PFM");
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
    out.page.push_back("$E");
    return true;
}

int writeFormworkPages() {
    bool anyListed = false;
    for (int s = 0; s < kBlockSlots; ++s)
        if (block(s).kind >= 0 && listedKind(block(s)) && belongsToCheckPoint(s)) anyListed = true;
    if (anyListed)
        for (int s = 0; s < kBlockSlots; ++s)
            if (block(s).kind == kCounterfortBlock) tellCounterfortNotComputed(s);

    const OutputScope scope(std::string(kCsvName) + ", " + pageFileName(kPageFormwork, "KTWAKU"));
    FormworkOutput out;
    if (!buildFormworkOutput(out)) return 0;
    const std::string pageName = pageFileName(kPageFormwork, "KTWAKU");
    for (const auto& [name, lines] : {std::pair<std::string, const std::vector<std::string>*>{kCsvName, &out.csv},
                                      {pageName, &out.page}})
        if (!platform::writeTextLines(platform::resolveNoCase(programFolder(), name), *lines))
            tellOutputNotWritten(name, "帳票ファイル (" + name + ") が作成できません。");
    return 0;
}

}  // namespace engine
