/*
 * Writes the dead-weight page as a sequence of headings, forms and tables, in one section for all
 * tides or one for each tide in use. Every section starts with the element tables and
 * characteristic weights; the active actions then decide which design-weight and inertia tables
 * follow. Where the factors of a check are 1.0, the earthquake and tsunami parts print a note in
 * place of a table that would repeat the characteristic values. The code only reads the element
 * lists, check point load tables, factor flags and active actions, so these must be computed
 * before the page is written.
 */
#include "engine/body/weight_page.h"

#include <cmath>
#include <string>

#include "engine/body/body_figures.h"
#include "engine/body/checkpoint_tables.h"
#include "engine/body/element_tables.h"
#include "engine/body/weight_step.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/page_file.h"
#include "engine/core/steps.h"

namespace engine {

namespace {

// Row of condition.h19Factors that holds the weight factors of the other materials, one per factor
// column.
constexpr int kOtherMaterialRow = 11;   // "自重 その他"
constexpr int kOtherMaterialClass = 3;

bool nearOne(double v) { return std::fabs(v - 1.0) < 0.0001; }

// Actions are numbered as in ActiveActions: 1 is the earthquake, 2 the tsunami.
const std::string& secondTitle(int action) { return condition.caseTitles[static_cast<std::size_t>(action)][4]; }

// One section of the page: a tide level, or the single weight list of every tide level.
struct WeightSection {
    // Selects the load table, the weight list and the number in the figure's file name.
    int tide = 0;
    int q = 1;                 // heading level of the section's parts
    int t = 1;                 // direction mask
    bool wave = false, quake = false, tsunami = false;
};

void writeSection(PageWriter& w, const WeightSection& sec) {
    const CheckPointLoadTable& table = checkPointLoadTables()[static_cast<std::size_t>(sec.tide)];
    // A group's index is its factor column: 0 holds characteristic values, 1 to 3 serve waves, 5,
    // 6 and 8 the earthquake, and 9 to 11 the tsunami.
    const auto group = [&](int c) -> const CheckPointLoadGroup& { return table.weightGroups[static_cast<std::size_t>(c)]; };
    const int q = sec.q, t = sec.t;

    w.heading(q, "各ブロックの重量、重心");
    w.form(0, "1行.PFM");
    writeElementTables(w, elementListFamilies().WeightLists[static_cast<std::size_t>(sec.tide)], kTableWeightMode);
    w.form(0, "2行.PFM");
    w.figure(cformat("BDV%02d.PZK", {sec.tide}));

    writeCheckPointTable(w, group(0), t, kTableWeightMode, q);

    const bool h19 = condition.calculationMethod == 1;
    if (h19) {
        if (sec.wave) {
            writeSlidingDesignTable(w, group(1), q, 0);
            writeDesignLeverTable(w, group(2), t, 1);
            writeDesignLeverTable(w, group(3), t, 0);
        }
        // Sliding (column 5) and overturning (column 6) are judged separately, so a note can stand
        // for one while the other still gets its table. If the other materials' factor is 1.1 in
        // column 5 only, the note names overturning and the sliding table follows.
        if (sec.quake) {
            const bool sliding = designWeightIsCharacteristic(table, 5);
            const bool overturning = designWeightIsCharacteristic(table, 6);
            const std::string heading = "重量およびモーメント(設計用値:" + secondTitle(1) + ")";
            if (sliding && overturning) {
                w.heading(q, heading);
                w.form(0, "3行.PFM");
                w.line("00    ※ 滑動、転倒照査時の部分係数は1.0のため、設計用値として特性値を使用する。");
            } else if (sliding) {
                w.heading(q, heading);
                w.form(0, "3行.PFM");
                w.line("00    ※ 滑動照査時の部分係数は1.0のため、設計用値として特性値を使用する。");
                writeDesignLeverTable(w, group(6), t, 1);
            } else if (overturning) {
                w.heading(2, heading);
                w.form(0, "3行.PFM");
                w.line("00    ※ 転倒照査時の部分係数は1.0のため、設計用値として特性値を使用する。");
                // Level 0 leaves out the table's heading, since the note above has already written
                // it.
                writeSlidingDesignTable(w, group(5), 0, 1);
            } else {
                writeSlidingDesignTable(w, group(5), q, 1);
                writeDesignLeverTable(w, group(6), t, 1);
            }
        }
        if (sec.tsunami) {
            // The tsunami note speaks for all three columns at once, so a single column off 1.0
            // brings back all three tables.
            if (designWeightIsCharacteristic(table, 9) && designWeightIsCharacteristic(table, 10) &&
                designWeightIsCharacteristic(table, 11)) {
                w.heading(q, "重量およびモーメント(設計用値:" + secondTitle(2) + ")");
                w.form(0, "3行.PFM");
                w.line("00    ※ 滑動、転倒、平均値の係数は1.0のため、設計用値として特性値を使用する。");
            } else {
                writeSlidingDesignTable(w, group(9), q, 2);
                writeDesignLeverTable(w, group(10), t, 1);
                writeDesignLeverTable(w, group(11), t, 0);
            }
        }
    }

    // The characteristic inertia table belongs to every earthquake section; the design columns
    // after it only to the partial-factor method.
    if (sec.quake) {
        writeInertiaTable(w, group(0), t, q, 0);
        if (h19) {
            // A design column of the inertia force is at 1.0 when both its weight factors
            // and its seismic-coefficient factor are.
            const auto atOne = [&](int c) {
                return designWeightIsCharacteristic(table, c) &&
                       table.inertiaFactorIsOne[static_cast<std::size_t>(c)] == 1;
            };
            // Columns 5, 6 and 8 are sliding, overturning and bearing capacity. The checks named
            // here are exactly the columns the loop below skips, so each one appears either in the
            // note or as a table.
            const std::string checks = joinUnitFactorChecks(atOne(5), atOne(6), atOne(8));
            const bool note = !checks.empty();
            if (note) {
                w.heading(q, "慣性力およびモーメント(設計用値:" + secondTitle(1) + ")");
                w.form(0, "2行.PFM");
                w.line("00    ※ " + checks + "照査時の部分係数は1.0のため、設計用値として特性値を使用する。");
            }
            bool firstTable = true;
            for (int c : {5, 6, 8}) {
                if (atOne(c)) continue;
                // The heading is written once: by the note if there is one, otherwise by the first
                // table. Later tables get level 0.
                writeInertiaTable(w, group(c), t, (firstTable && !note) ? q : 0, c);
                firstTable = false;
            }
        }
    }
}

}  // namespace

std::string joinUnitFactorChecks(bool sliding, bool overturning, bool bearing) {
    std::string text;
    // The separator goes in only when text already holds a name, so a check left out in the middle
    // leaves no gap: sliding and bearing give "滑動、支持力".
    const auto add = [&](bool on, const char* name) {
        if (!on) return;
        if (!text.empty()) text += "、";
        text += name;
    };
    add(sliding, "滑動");
    add(overturning, "転倒");
    add(bearing, "支持力");
    return text;
}

bool designWeightIsCharacteristic(const CheckPointLoadTable& table, int c) {
    // The range test must come first, as c indexes the flags, the factor row and the groups below.
    if (c < 0 || c >= kFactorColumns) return false;
    if (table.weightFactorIsOne[static_cast<std::size_t>(c)] != 1) return false;
    // With this factor at 1.0 too, the materials present make no difference and the scan can be
    // skipped.
    if (nearOne(condition.h19Factors[kOtherMaterialRow][c])) return true;
    // The factor of the other materials is not 1.0: the note holds only when no such
    // element is counted above a check point.
    const int points = checkPointCount < 0 ? 0 : (checkPointCount > kCheckPoints ? kCheckPoints : checkPointCount);
    // The scan reads the material classes stored in the load entries, not the element list, so the
    // load tables must be summed again after an element's class changes.
    const CheckPointLoadGroup& g = table.weightGroups[static_cast<std::size_t>(c)];
    for (int i = 0; i < points; ++i) {
        const CheckPointLoadRecord& r = g[static_cast<std::size_t>(i)];
        const int n = r.count < 0 ? 0 : (r.count > kMaxLoadEntries ? kMaxLoadEntries : r.count);
        // One entry at any check point is enough. A class 3 block of 20 kN at factor 1.1 weighs 22
        // in the design column, so the characteristic value cannot stand in for it.
        for (int j = 0; j < n; ++j)
            if (r.entries[static_cast<std::size_t>(j)].materialClass == kOtherMaterialClass) return false;
    }
    return true;
}

int writeWeightPage() {
    // Runs before the page is opened, so the figures are attempted even when the page cannot be
    // opened. That case returns 0 as well, and the caller cannot tell the two apart.
    writeWeightFigures();

    PageWriter w(kPageWeight, "JIJYU");
    if (!w.isOpen()) return 0;
    w.header("自重の算定");
    w.heading(0, "自重の算定");
    w.form(1, "1行.PFM");

    // The single list is kept in tide slot 0 and stands for all tides, so directions and actions
    // are taken over all of them rather than from slot 0.
    if (WeightSingleListFlag == 1) {
        WeightSection sec;
        sec.tide = 0;
        sec.q = 1;
        sec.t = DirectionsUsed;
        sec.wave = ActiveActions.any[0] != 0;
        sec.quake = ActiveActions.any[1] != 0;
        sec.tsunami = ActiveActions.any[2] != 0;
        writeSection(w, sec);
    } else {
        bool firstSection = true;
        for (int tide = 0; tide < kTideCount; ++tide) {
            // A tide marked 2 is left out entirely, heading included.
            if (condition.tideInUse[tide] == 2) continue;
            w.heading(1, cformat("%s%+7.3fm ", {TideLabel[static_cast<std::size_t>(tide)], condition.tideLevels[tide]}));
            // The flag is cleared only after a tide is really written, so skipped tides at the
            // start do not use up the first section's form argument.
            w.form(firstSection ? 0 : 1, "1行.PFM");
            firstSection = false;
            WeightSection sec;
            sec.tide = tide;
            // The tide heading occupies level 1, which moves the section's parts down to level 2.
            sec.q = 2;
            sec.t = DirectionsUsedByTide[static_cast<std::size_t>(tide)];
            sec.wave = ActiveActions.byTide[0][static_cast<std::size_t>(tide)] != 0;
            sec.quake = ActiveActions.byTide[1][static_cast<std::size_t>(tide)] != 0;
            sec.tsunami = ActiveActions.byTide[2][static_cast<std::size_t>(tide)] != 0;
            writeSection(w, sec);
        }
    }
    w.end();
    return 0;
}

}  // namespace engine
