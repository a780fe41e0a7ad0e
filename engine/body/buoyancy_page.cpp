/*
 * Prints the stored buoyancy results as report pages; the buoyancies themselves are read from
 * shared engine state, not calculated here. Each page writer scans BuoyancyKindTable and returns
 * before writing a figure list or page when no load case has one of its kinds. Otherwise it writes
 * the figure list, opens a PageWriter, adds its sections and ends the page. The kinds, element
 * lists, check-point tables and wave flags must therefore be filled before these functions run. A
 * form flag passes by reference through the tide sections, so the order in which they are written
 * changes the output.
 */
#include "engine/body/buoyancy_page.h"

#include <cmath>
#include <string>

#include "engine/body/body_figures.h"
#include "engine/body/buoyancy.h"
#include "engine/body/checkpoint_loads.h"
#include "engine/body/checkpoint_tables.h"
#include "engine/body/element_tables.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/steps.h"

namespace engine {

namespace {

// The indices are not range-checked, so callers must stay below kTideCount, kActionCount and
// kDirectionCount.
int kindOf(int tide, int action, int direction) {
    return BuoyancyKindTable[static_cast<std::size_t>(tide)][static_cast<std::size_t>(action)]
                            [static_cast<std::size_t>(direction)];
}

// One matching load case is enough: a kind held by a single direction of a single action already
// gives the tide level its section.
bool tideHasKind(int tide, int kind) {
    for (int a = 0; a < kActionCount; ++a)
        for (int d = 0; d < kDirectionCount; ++d)
            if (kindOf(tide, a, d) == kind) return true;
    return false;
}

bool anyCaseHasKind(int kind) {
    for (int t = 0; t < kTideCount; ++t)
        if (tideHasKind(t, kind)) return true;
    return false;
}

// Either direction suffices, because a factor column belongs to an action and is shared by its two
// directions.
bool actionHasKind(int tide, int action, int kind) {
    return kindOf(tide, action, 0) == kind || kindOf(tide, action, 1) == kind;
}

// The notes take state name 1 and the design-level headings take state name 4 of the same action.
const std::string& title(int action, int column) {
    return condition.caseTitles[static_cast<std::size_t>(action)][static_cast<std::size_t>(column)];
}

std::string tideHeading(int tide) {
    return cformat("%s%+7.3fm ", {TideLabel[static_cast<std::size_t>(tide)], condition.tideLevels[tide]});
}

// The tolerance absorbs rounding in the factor: 1.00005 counts as one, 1.0002 does not.
bool nearOne(double v) { return std::fabs(v - 1.0) < 0.0001; }

// The note under the characteristic column of a tide level: design water levels that
// equal the tide level, so that the characteristic buoyancy serves as the design value.
void writeDesignLevelNote(PageWriter& w, int tide, const CheckPointLoadTable& table, const ElementList& base) {
    // A factor times a level of zero is still zero, so every design level equals the
    // characteristic one and the per-check list below is not needed. The test uses the level
    // stored in the list, not condition.tideLevels.
    if (std::fabs(base.baseLevel) < 0.0001) {
        w.form(2, "3行.PFM");
        w.line("00   ※ 検討潮位が±0.000mのため、部分係数を考慮した滑動、転倒、支持力照査時における");
        w.line("01      潮位の設計用値は±0.000mとなる。よって、各照査時の浮力の設計用値として特性値");
        w.line("02      を使用する。");
        return;
    }
    // Per action the columns that the note lists: sliding, overturning, mean value.
    static const int kColumns[kActionCount][3] = {{1, 2, 3}, {5, 6, -1}, {9, 10, 11}};
    // Index k runs parallel to the second index of kColumns, so both must keep the order sliding,
    // overturning, mean value.
    static const char* const kChecks[3] = {"滑動 γ$SWL$Z = 1.00", "転倒 γ$SWL$Z = 1.00",
                                           "支持力(平均値) μ$SWL$Z/WL$Sk$Z = 1.00"};
    // The -1 entry marks a check without a listed column. It must be rejected first, since the
    // cast to size_t would turn it into a huge index.
    const auto atCharacteristic = [&](int c) {
        return c >= 0 && table.levelFactorDiffers[static_cast<std::size_t>(c)] != 1;
    };
    // The introductory lines come before the list, so a first pass finds out whether the list will
    // have an entry at all.
    bool any = false;
    for (int a = 0; a < kActionCount; ++a) {
        // byTide is indexed by action first and tide second, the reverse of BuoyancyKindTable.
        if (ActiveActions.byTide[static_cast<std::size_t>(a)][static_cast<std::size_t>(tide)] == 0) continue;
        for (int k = 0; k < 3; ++k)
            if (atCharacteristic(kColumns[a][k])) any = true;
    }
    if (!any) return;
    w.form(2, "2行.PFM");
    w.line("00   ※ 以下のケースでは各係数が1.0のため、潮位の設計用値は特性値と同値となる。");
    w.line("01      よって、各照査時の浮力の設計用値として特性値を使用する。");
    for (int a = 0; a < kActionCount; ++a) {
        if (ActiveActions.byTide[static_cast<std::size_t>(a)][static_cast<std::size_t>(tide)] == 0) continue;
        for (int k = 0; k < 3; ++k) {
            if (!atCharacteristic(kColumns[a][k])) continue;
            w.form(2, "1行.PFM");
            w.line("00        " + title(a, 1) + "  " + kChecks[k]);
        }
    }
}

// One tide level of the normal buoyancy page.
void writeNormalTide(PageWriter& w, int p, int columns, int& sectionFlag) {
    const auto pi = static_cast<std::size_t>(p);
    const CheckPointLoadTable& table = checkPointLoadTables()[pi];
    const auto& lists = elementListFamilies().BuoyancyLists;
    w.heading(1, tideHeading(p));
    w.form(sectionFlag, "1行.PFM");
    // Returns before sectionFlag is raised, so a tide level without buoyancy does not change the
    // form digit of the next section.
    if (table.buoyancyActs == 0) {
        w.form(0, "3行.PFM");
        w.line("00   検討潮位は堤体底面以下に位置するため浮力は作用しない");
        return;
    }
    sectionFlag = 1;
    // Form digit of the column headings: 0 for the first column written, 1 for the later ones.
    int f = 0;
    for (int h = 0; h < columns; ++h) {
        const ElementList& list = lists[static_cast<std::size_t>(h)][pi];
        if (h >= 1) {
            // Inverts column = 1 + 4 * action + check. Column 6 gives action (6-1)/4 = 1 and check
            // (6-1)%4 = 1, the overturning check under earthquake.
            const int action = (h - 1) / 4;
            // A design column is printed only if its level differs from the tide level and its
            // action really has water at the tide level in this tide. The skipped equal levels are
            // covered by the note under column 0.
            if (table.levelFactorDiffers[static_cast<std::size_t>(h)] != 1 ||
                !actionHasKind(p, action, kBuoyancyTideLevel))
                continue;
            writeDesignLevelHeading(w, list.designLevel, list.baseLevel, list.levelFactor, action, (h - 1) % 4, f);
        } else if (columns > 1) {
            w.heading(2, cformat("基本潮位(特性値) %+7.3fm", {list.designLevel}));
            w.form(f, "1行.PFM");
        }
        f = 1;
        // With a single column there is no level heading above this one, so it moves up from depth
        // 3 to depth 2.
        w.heading(columns == 1 ? 2 : 3, "各ブロックの浮力、浮心");
        w.form(0, "1行.PFM");
        writeElementTables(w, list, kTableBuoyancyMode);
        w.form(0, "2行.PFM");
        w.figure(cformat("FDVA%1d%1d.PZK", {p, h}));
        // The last argument is 3 for the single column; otherwise it follows the column, 5 for the
        // characteristic level and 11 for column 6.
        writeCheckPointTable(w, table.buoyancyGroups[static_cast<std::size_t>(h)], DirectionsUsedByTide[pi],
                             kTableBuoyancyMode, columns == 1 ? 3 : h + 5);
        // The note stands under the characteristic column because that column then serves for the
        // design columns left out.
        if (condition.calculationMethod == 1 && h == 0) writeDesignLevelNote(w, p, table, list);
        w.form(2, "2行.PFM");
    }
}

// One direction of a tide level on the tsunami water-level page.
void writeTsunamiPart(PageWriter& w, int p, int direction, int columns, int& sectionFlag) {
    const auto pi = static_cast<std::size_t>(p);
    const bool push = direction == 0;
    const auto& family = push ? elementListFamilies().TsunamiPushLists : elementListFamilies().TsunamiPullLists;
    const CheckPointLoadTable& table = checkPointLoadTables()[pi];
    const auto& groups = push ? table.pushGroups : table.pullGroups;

    // Column 0 holds the characteristic tsunami level, which names the whole section whatever
    // design columns follow.
    w.heading(1, cformat(push ? "押し波時 津波水位 %+7.3fm " : "引き波時 津波水位 %+7.3fm ",
                         {family[0][pi].designLevel}));
    w.form(sectionFlag, "1行.PFM");
    sectionFlag = 1;
    static const char* const kTitles[kTsunamiColumns] = {"特性値", "滑動照査用", "転倒照査用", "支持力照査用(平均値)",
                                                         "支持力照査用"};
    for (int s = 0; s < columns; ++s) {
        const ElementList& list = family[static_cast<std::size_t>(s)][pi];
        // A factor of one would repeat the characteristic section, so the column is dropped; the
        // note written after column 0 accounts for it.
        if (s >= 1 && nearOne(list.levelFactor)) continue;
        if (columns > 1) {
            w.line(cformat("$M2 %s", {kTitles[s]}) + cformat(" %+7.3fm", {list.designLevel}));
            w.form(0, "1行.PFM");
        }
        w.heading(columns == 1 ? 2 : 3, "各ブロックの浮力、浮心");
        w.form(0, "1行.PFM");
        writeElementTables(w, list, kTableBuoyancyMode);
        w.form(0, "2行.PFM");
        // The first digit is the tide and the second the column: tide 0, sliding, push wave gives
        // FDVDA01.PZK.
        w.figure(cformat(push ? "FDVDA%1d%1d.PZK" : "FDVDB%1d%1d.PZK", {p, s}));
        writeTsunamiCheckPointTable(w, groups[static_cast<std::size_t>(s)], push ? 1 : 2, s);
        if (s != 0) continue;
        bool unit[4] = {false, false, false, false};
        // Entry 0 stays unused so that k matches the list columns and kNotes. Column 4 is not
        // looked at here, so the note does not name it even when the loop skips it.
        for (int k = 1; k <= 3; ++k) unit[k] = nearOne(family[static_cast<std::size_t>(k)][pi].levelFactor);
        if (!(unit[1] || unit[2] || unit[3])) continue;
        w.form(2, "2行.PFM");
        w.line("00   ※ 以下のケースでは各係数が1.0のため、潮位の設計用値は特性値と同値となる。");
        w.line("01      よって、各照査時の浮力の設計用値として特性値を使用する。");
        static const char* const kNotes[4] = {"", "00        滑動 γ$SWL$Z = 1.00", "00        転倒 γ$SWL$Z = 1.00",
                                              "00        支持力(平均値) μ$SWL$Z/WL$Sk$Z = 1.00"};
        for (int k = 1; k <= 3; ++k) {
            if (!unit[k]) continue;
            w.form(2, "1行.PFM");
            w.line(kNotes[k]);
        }
    }
}

// The two rock-seated pages differ only in their texts, lists and groups.
struct RockSeatedPage {
    int kind;
    const char* stem;
    const char* title;
    const char* heading;
    // Selects the figure routine, element lists, check-point group, explanatory text and figure
    // name together, so it has to agree with `kind`.
    bool tsunami;
};

// Returns without output if no tide level has page.kind; otherwise writes one section for each
// tide level that has it.
void writeRockSeatedPage(const RockSeatedPage& page) {
    bool any = false;
    for (int t = 0; t < kTideCount; ++t)
        if (tideHasKind(t, page.kind)) any = true;
    if (!any) return;
    if (page.tsunami)
        writeRockSeatedTsunamiBuoyancyFigures();
    else
        writeRockSeatedBuoyancyFigures();

    PageWriter w(kPageBuoyancy, page.stem);
    if (!w.isOpen()) return;
    w.header(page.title);
    w.heading(0, page.title);
    w.form(1, "1行.PFM");
    // Form digit of the tide sections: 0 for the first one written, then 1, even if that first
    // section is not tide 0.
    int d = 0;
    const ElementListFamilies& fam = elementListFamilies();
    for (int p = 0; p < kTideCount; ++p) {
        if (!tideHasKind(p, page.kind)) continue;
        const auto pi = static_cast<std::size_t>(p);
        const CheckPointLoadTable& table = checkPointLoadTables()[pi];
        w.heading(1, tideHeading(p));
        w.form(d, "1行.PFM");
        d = 1;
        w.heading(2, page.heading);
        w.form(0, "2行.PFM");
        if (page.tsunami)
            w.line("00   岩着式構造物で越流しないため、前面水位、背面水位を結んだラインで浮力を求める。");
        else if (waveResultsForBuoyancy.overtopping[pi] != 0)
            w.line("00   岩着式構造物で越波するため、壁全体に浮力が作用するものとする。");
        else
            w.line("00   岩着式構造物で越波しないため、前面波圧作用高、背面水位を結んだラインで浮力を求める。");
        writeElementTables(w, page.tsunami ? fam.RockSeatedTsunamiLists[pi] : fam.RockSeatedLists[pi],
                           kTableBuoyancyMode);
        w.form(0, "2行.PFM");
        w.figure(cformat(page.tsunami ? "FDVC%02d.PZK" : "FDVB%02d.PZK", {p}));
        writeCheckPointTable(w, page.tsunami ? table.rockSeatedTsunamiGroup : table.rockSeatedGroup, 1,
                             kTableBuoyancyMode, 4);
    }
    w.end();
}

}  // namespace

void writeDesignLevelHeading(PageWriter& w, double designLevel, double baseLevel, double levelFactor, int action,
                             int check, int formFlag) {
    static const char* const kLabels[4] = {"滑動用", "転倒用", "平均値", "支持力用"};
    static const char* const kSymbols[4] = {"γ$SWL$Z", "γ$SWL$Z", "μ$SWL$Z/WL$Sk$Z", "γ$SWL$Z"};
    // An index out of range falls back to the first entry, sliding or wave, which keeps the table
    // lookups within bounds.
    const int k = check < 0 || check > 3 ? 0 : check;
    const int a = action < 0 || action >= kActionCount ? 0 : action;
    w.heading(2, cformat("%s(%s)潮位 %+7.3fm", {kLabels[k], "設計用値:" + title(a, 4), designLevel}));
    w.form(formFlag, "2行.PFM");
    // Prints the three values as passed, without multiplying again: 1.05, 3.0 and 3.15 give "1.05
    // ×3.000 = +3.150 (m)". The caller must pass a consistent set.
    w.line(cformat("00     %s・WL = %1.2f ×%1.3f = %+1.3f (m)", {kSymbols[k], levelFactor, baseLevel, designLevel}));
}

int writeBuoyancyPage() {
    bool normal[kTideCount] = {};
    bool anyNormal = false;
    for (int t = 0; t < kTideCount; ++t) {
        normal[t] = tideHasKind(t, kBuoyancyTideLevel);
        anyNormal = anyNormal || normal[t];
    }
    const bool staticDifference = anyCaseHasKind(kBuoyancyWholeTsunami);
    const bool rockOvertopped = anyCaseHasKind(kBuoyancyWholeRockSeated);
    const bool whole = staticDifference || rockOvertopped || anyCaseHasKind(kBuoyancyWholeEntered);
    if (!anyNormal && !whole) return 0;

    writeBuoyancyFigures();
    PageWriter w(kPageBuoyancy, "FURYOKU");
    if (!w.isOpen()) return 0;
    w.header("浮力の算定");
    w.heading(0, "浮力の算定");
    w.form(1, "1行.PFM");
    // Only method 1 has design columns; the others show the characteristic column alone.
    const int columns = condition.calculationMethod == 1 ? kFactorColumns : 1;
    int d = 0;
    for (int p = 0; p < kTideCount; ++p)
        if (normal[p]) writeNormalTide(w, p, columns, d);

    if (whole) {
        w.heading(1, "全断面浮力");
        if (pressureIntensities.intensitySwitch == 1) {
            w.form(d, "1行.PFM");
        } else {
            // The form name carries its line count: one base line plus one for each note, so both
            // notes give "3行.PFM". The count must stay in step with the notes written below.
            const int lines = (staticDifference ? 1 : 0) + (rockOvertopped ? 1 : 0) + 1;
            w.line(cformat("$%1d  %1d行.PFM", {d, lines}));
            // Numbers the notes as they are written, so the rock-seated note is 00 when it stands
            // alone and 01 after the tsunami note.
            int n = 0;
            if (staticDifference) w.line(cformat("%02d   ※静水圧差式による津波検討では全断面に浮力を考慮する", {n++}));
            if (rockOvertopped) w.line(cformat("%02d   ※岩着式構造物で越波する場合は全断面に浮力を考慮する", {n++}));
        }
        w.heading(2, "各ブロックの浮力、浮心");
        w.form(0, "1行.PFM");
        writeElementTables(w, elementListFamilies().WholeSectionList, kTableBuoyancyMode);
        w.form(0, "2行.PFM");
        w.figure("FDVA-ALL.PZK");
        // The whole-section buoyancy does not depend on the water level, so one section serves all
        // tide levels and the group is read from tide 0.
        writeCheckPointTable(w, checkPointLoadTables()[0].wholeSectionGroup, DirectionsUsed, kTableBuoyancyMode, 3);
    }
    w.end();
    return 0;
}

int writeTsunamiBuoyancyPage() {
    bool part[kTideCount] = {};
    bool any = false;
    for (int t = 0; t < kTideCount; ++t) {
        part[t] = tideHasKind(t, kBuoyancyTsunamiPush) || tideHasKind(t, kBuoyancyTsunamiPull);
        any = any || part[t];
    }
    if (!any) return 0;

    writeTsunamiBuoyancyFigures();
    PageWriter w(kPageBuoyancy, "FURYOKUA");
    if (!w.isOpen()) return 0;
    w.header("浮力の算定");
    w.heading(0, "津波水位による浮力の算定");
    w.form(1, "1行.PFM");
    // Unlike the normal page, method 2 also gets the design columns here.
    const int columns = (condition.calculationMethod == 1 || condition.calculationMethod == 2) ? kTsunamiColumns : 1;
    int d = 0;
    for (int p = 0; p < kTideCount; ++p) {
        if (!part[p]) continue;
        // Push is looked up in direction 0 and pull in direction 1 of the tsunami action. Each
        // gets its section independently, and both share the form digit d.
        if (kindOf(p, 2, 0) == kBuoyancyTsunamiPush) writeTsunamiPart(w, p, 0, columns, d);
        if (kindOf(p, 2, 1) == kBuoyancyTsunamiPull) writeTsunamiPart(w, p, 1, columns, d);
    }
    w.end();
    return 0;
}

int writeRockSeatedBuoyancyPage() {
    writeRockSeatedPage({kBuoyancyRockSeatedWave, "FURYOKUB", "浮力(岩着式)の算定", "各ブロックの浮力、浮心(岩着)", false});
    return 0;
}

int writeRockSeatedTsunamiBuoyancyPage() {
    writeRockSeatedPage({kBuoyancyRockSeatedTsunami, "FURYOKUC", "浮力(岩着式-津波)の算定",
                         "各ブロックの浮力、浮心(岩着式-津波)", true});
    return 0;
}

}  // namespace engine
