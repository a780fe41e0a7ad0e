/*
 * Prints the computed other forces in two forms, a formatted page and a CSV table. Both read
 * otherForceResults together with the run's condition, check points and tide labels, so
 * computeOtherForces has to run first. writeOtherForcesPage walks the 24 cases in the chosen
 * heading order and passes those with entries to writeCasePage, which writes the headings and lets
 * writeKindTables print the tables of each kind of force. writeCheckPointOtherForcesCsv walks
 * tide, action and direction in fixed order and writes one table per case through writeCaseCsv.
 * The helpers for lists, labels and point counts are shared, which keeps the two outputs in step.
 */
#include "engine/stability/other_forces_page.h"

#include <string>

#include "engine/core/checklist_format.h"
#include "engine/core/csv_file.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/other_forces.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// The values index kKinds, so the order here and the order of that table must change together.
enum Kind { kHorizontal, kVertical, kPassive };

const OtherForceList& listOf(const OtherForceCheckPoint& p, int kind) {
    return kind == kHorizontal ? p.horizontal : kind == kVertical ? p.vertical : p.passive;
}

struct KindText {
    const char* csvHead1;
    const char* csvHead2;
    const char* name;            // 水平力 ...
    const char* k0[3];           // column 0 heads under method 1
    const char* plain[3];        // column 0 heads otherwise
    const char* arm;             // "04  y" / "04  x"
    const char* design[3];       // columns 1, 2, 4
    const char* mean[3];         // column 3
};

// The comma counts of the CSV heads must match the cells of writeCaseCsv: name in column 1, force,
// arm and moment in 2 to 4, then groups of an empty cell, factor, force and moment, the first
// factor landing in column 6.
constexpr KindText kKinds[3] = {
    {",水平力,,,,,特性値,,,,滑動,,,,転倒,,,,平均値,,,,支持力,,",
     ",,Hk,y,Hk・y,,γH,Hd,Hd・y,,γH,Hd,Hd・y,,γH,Hd,Hd・y,,μH/Hk,H,H・y,,γH,Hd,Hd・y", "水平力",
     {"03  Hk", "04  y", "05  Hk・y"}, {"03  H", "04  y", "05  H・y"}, "04  y",
     {"03  Hd", "05  Hd・y", "07  γ$SH$Z"}, {"03  H", "05  H・y", "07  μ$SH$Z/Hk"}},
    {",鉛直力,,,,,特性値,,,,滑動,,,,転倒,,,,平均値,,,,支持力,,",
     ",,Vk,x,Vk・x,,γV,Vd,Vd・x,,γV,Vd,Vd・x,,γV,Vd,Vd・x,,μv/Vk,V,V・x,,γV,Vd,Vd・x", "鉛直力",
     {"03  Vk", "04  x", "05  Vk・x"}, {"03  V", "04  x", "05  V・x"}, "04  x",
     {"03  Vd", "05  Vd・x", "07  γ$SV$Z"}, {"03  V", "05  V・x", "07  μ$SV$Z/Vk"}},
    {",受働抵抗力,,,,,特性値,,,,滑動,,,,転倒,,,,平均値,,,,支持力,,",
     ",,Rk,y,Rk・y,,γR,Rd,Rd・y,,γR,Rd,Rd・y,,γR,Rd,Rd・y,,μR/Rk,R,R・y,,γR,Rd,Rd・y", "受働抵抗力",
     {"03  Rk", "04  y", "05  Rk・y"}, {"03  R", "04  y", "05  R・y"}, "04  y",
     {"03  Rd", "05  Rd・y", "07  γ$SR$Z"}, {"03  R", "05  R・y", "07  μ$SR$Z/Rk"}},
};

// Indexed by factor column. The first text is empty because writeKindTables writes the title of
// column 0 itself.
constexpr const char* kColumnTitle[5] = {"", "[滑動用]", "[転倒用]", "[支持力用:平均値]", "[支持力用]"};
// Indexed by action x 2 + direction, so action 1 with direction 0 takes the third name.
constexpr const char* kCaseNames[6] = {"波圧時-波の山", "波圧時-波の谷", "地震時-港外側",
                                       "地震時-港内側", "津波時-押し波", "津波時-引き波"};

// Takes the smaller of the run's count and the records stored for the case, and 0 for a negative
// count, so that neither checkPoints nor r.points is indexed past what both hold.
int pointCount(const OtherForceResult& r) {
    const int n = checkPointCount < 0 ? 0 : checkPointCount;
    return n < static_cast<int>(r.points.size()) ? n : static_cast<int>(r.points.size());
}

double levelFor(int k, int direction) {
    const CheckPointRecord& p = checkPoints[static_cast<std::size_t>(k)];
    return direction == 0 ? p.checkLevel : p.negativePressureLevel;
}

// Builds a check point's name in the chosen notation: prefix and number from 1, or a letter from
// 'a', so k = 1 gives number 2 or letter b. The level comes last in the arguments, and a format
// may leave it out, as the row heading in writeCaseCsv does.
std::string label(int k, int direction, std::string_view numbered, std::string_view letter) {
    if (condition.checkPointNotation != 0) return cformat(numbered, {CheckPointLabelPrefix, k + 1, levelFor(k, direction)});
    return cformat(letter, {static_cast<char>('a' + k), levelFor(k, direction)});
}

std::string stateTitle(int action) {
    // A method outside 0 to 2 falls back to title 0 instead of indexing beyond the method titles.
    const int m = condition.calculationMethod >= 0 && condition.calculationMethod <= 2 ? condition.calculationMethod : 0;
    return condition.caseTitles[static_cast<std::size_t>(action)][static_cast<std::size_t>(m)];
}

// The table of a case: a title with the tide and the case, then per kind of force its two
// heading rows and per check point a row of each force and the row of their sums, which names
// the check point (the rows of the forces are named by it too).
void writeCaseCsv(CsvTable& out, const OtherForceResult& r, int tide, int action, int direction) {
    out.title(0, [&] {
        return cformat(" %s %+7.3fm %s", {TideLabel[static_cast<std::size_t>(tide)], condition.tideLevels[tide],
                                          kCaseNames[action * 2 + direction]});
    });
    for (int kind : {kHorizontal, kVertical, kPassive}) {
        out.heading(kKinds[kind].csvHead1);
        out.heading(kKinds[kind].csvHead2);
        for (int k = 0; k < pointCount(r); ++k) {
            const OtherForceList& list = listOf(r.points[static_cast<std::size_t>(k)], kind);
            const QuantityHeading point(platform::trimAscii(label(k, direction, "%s%d", "%c点")));
            for (const OtherForceEntry& e : list.entries) {
                CsvRow row(cformat(",%s", {e.name}));
                row += cformat(",%f", {e.force});
                // The arm had no part in an entered moment, so a dash stands in its place.
                row += e.momentGiven == 1 ? std::string(",――") : cformat(",%f", {e.arm});
                row += cformat(",%f", {e.moment});
                for (int q = 0; q < kFactorColumnCount; ++q)
                    row += cformat(",,%f,%f,%f", {e.factor[q], e.designForce[q], e.designMoment[q]});
                out.line(row);
            }
            // The three trailing commas and the three before each sum skip the force, arm, moment,
            // blank and factor cells, which puts the sums under the design values: the first sum
            // falls in column 7. The row is written for an empty list too and then shows zeros.
            CsvRow sum(label(k, direction, ",%s%d %+7.3fm", ",%c点 %+7.3fm") + ",,,");
            for (int q = 0; q < kFactorColumnCount; ++q) sum += cformat(",,,%f,%f", {list.sumForce[q], list.sumMoment[q]});
            out.line(sum);
        }
        out.line("");
    }
}

// One kind's tables of a case; true when at least one table was written.
bool writeKindTables(PageWriter& w, const OtherForceResult& r, int kind, int direction) {
    const KindText& text = kKinds[kind];
    const int n = pointCount(r);
    const bool m1 = condition.calculationMethod == 1;
    bool written = false;
    // Method 1 prints a table for each factor column; the other methods print column 0 alone.
    for (int q = 0; q < (m1 ? kFactorColumnCount : 1); ++q) {
        // The mean value and bearing capacity tables cover just the last check point: with n = 3
        // they start at 2. For n = 0 this would be -1, so the break has to come before first is
        // used.
        const int first = q >= 3 ? n - 1 : 0;
        if (n <= 0) break;
        int total = 0;
        // Counts entries from first on, so a force that acts only at an earlier check point
        // appears in columns 0 to 2 but yields no table for 3 and 4.
        for (int k = first; k < n; ++k) total += listOf(r.points[static_cast<std::size_t>(k)], kind).count();
        if (total <= 0) continue;
        written = true;
        // The size is announced before the lines are written. Four fixed rows plus the point rows:
        // one point with one entry and one with two give 4 + 1 + 3 = 8.
        int rows = 4;
        for (int k = first; k < n; ++k) rows += otherForceTableRows(listOf(r.points[static_cast<std::size_t>(k)], kind).count());
        w.blockSize(rows);
        w.line("$0  1行.PFM");
        if (q == 0) {
            w.line(std::string("00   ") + text.name + (m1 ? "[特性値]" : ""));
            w.line("$0  VEZ_GA21.PFM");
            for (const char* head : m1 ? text.k0 : text.plain) w.line(head);
        } else {
            w.line(std::string("00   ") + text.name + kColumnTitle[q]);
            w.line("$0  VEZ_GA24.PFM");
            w.line(text.arm);
            for (const char* head : q == 3 ? text.mean : text.design) w.line(head);
        }
        for (int k = first; k < n; ++k) {
            const OtherForceList& list = listOf(r.points[static_cast<std::size_t>(k)], kind);
            // A lone entry carries the check point label itself and gets no total. With several
            // entries the label moves to the total row, and a different form is used for the entry
            // rows.
            const bool single = list.count() == 1;
            const std::string labelLine = label(k, direction, "01  %s%d(%+7.3fm)", "01  %c点(%+7.3fm)");
            for (const OtherForceEntry& e : list.entries) {
                if (q == 0)
                    w.line(single ? "$0  VEZ_GA22.PFM" : "$0  VEZ_GA23.PFM");
                else
                    w.line(single ? "$0  VEZ_GA25.PFM" : "$0  VEZ_GA26.PFM");
                if (single) w.line(labelLine);
                w.line("02  " + e.name);
                put(w, "03  %8.3f", {e.designForce[q]});
                if (e.momentGiven == 1)
                    w.line("04  -----");
                else
                    put(w, "04  %7.3f", {e.arm});
                put(w, "05  %10.3f", {e.designMoment[q]});
                put(w, q == 3 ? "07  %6.3f" : "07  %6.2f", {e.factor[q]});
            }
            if (list.count() > 1) {
                // The total row fills only the label, force and moment fields, as a sum has no
                // single name, arm or factor.
                w.line(q == 0 ? "$0  VEZ_GA23.PFM /F" : "$0  VEZ_GA26.PFM /F");
                w.line(labelLine);
                put(w, "03  %8.3f", {list.sumForce[q]});
                put(w, "05  %10.3f", {list.sumMoment[q]});
            }
        }
        w.line("$0  1行.PFM");
    }
    return written;
}

// Writes the headings of one case and then its tables. newGroup asks for the upper heading of a
// new tide level or action, and first marks the first case on the page.
void writeCasePage(PageWriter& w, const OtherForceResult& r, int tide, int action, int direction, bool newGroup, bool first) {
    const std::string caseLabel = stateTitle(action) + "－" +
                                  condition.caseTitles[static_cast<std::size_t>(action)][direction == 0 ? 6u : 7u];
    const int n = pointCount(r);
    int rows = 0;
    // Finds the first kind that has entries, because its first table follows the headings
    // directly. That table's rows are added to the heading rows, so the block announced covers
    // both: a table of 8 and a case heading of 2 give 10.
    for (int kind : {kHorizontal, kVertical, kPassive}) {
        int sum = 0, entries = 0;
        for (int k = 0; k < n; ++k) {
            const int c = listOf(r.points[static_cast<std::size_t>(k)], kind).count();
            entries += c;
            sum += otherForceTableRows(c);
        }
        if (entries > 0) {
            rows = 4 + sum;
            break;
        }
    }
    const bool groupHeading = newGroup && condition.headingPrint == 1;
    if (groupHeading) rows += 2;
    rows += 2;
    w.blockSize(rows);
    const std::string& tideLabel = TideLabel[static_cast<std::size_t>(tide)];
    const double tideLevel = condition.tideLevels[tide];
    if (groupHeading) {
        if (condition.headingOrder == 0)
            put(w, "$M1 %s%+7.3fm", {tideLabel, tideLevel});
        else
            put(w, "$M1 %s", {stateTitle(action)});
        w.line(first ? "$0  1行.PFM" : "$1  1行.PFM");
    }
    // The level depends on whether group headings are printed at all, not on whether this case
    // opened one, so cases of one group share the same level.
    const int h = (condition.headingPrint == 1 ? 1 : 0) + 1;
    if (condition.headingOrder == 0)
        put(w, "$M%d %s%+7.3fm %s", {h, tideLabel, tideLevel, caseLabel});
    else
        put(w, "$M%d %s %s%+7.3fm", {h, caseLabel, tideLabel, tideLevel});
    w.line("$0  1行.PFM");
    // The spacing line follows only a kind that printed something, so an absent kind leaves no
    // gap.
    if (writeKindTables(w, r, kHorizontal, direction)) w.line("$2  1行.PFM");
    if (writeKindTables(w, r, kVertical, direction)) w.line("$2  1行.PFM");
    writeKindTables(w, r, kPassive, direction);
}

}  // namespace

// The extra row is the total, which a single entry does not need: 2 entries take 3 rows.
int otherForceTableRows(int entries) { return entries <= 0 ? 0 : entries == 1 ? 1 : entries + 1; }

int writeCheckPointOtherForcesCsv() {
    CsvFile out("検討点毎の他外力.CSV");
    if (!out.isOpen()) return 0;
    for (int t = 0; t < kTideCount; ++t) {
        // A level marked 2 is left out completely; the others get their closing empty line even
        // when no table was written.
        if (condition.tideInUse[t] == 2) continue;
        for (int a = 0; a < 3; ++a)
            for (int d = 0; d < 2; ++d) {
                // Tide x 6 + action x 2 + direction: tide 1, action 1, direction 1 is record 9.
                const OtherForceResult& r = otherForceResults[static_cast<std::size_t>(t * 6 + a * 2 + d)];
                if (r.hasAny != 0) writeCaseCsv(out, r, t, a, d);
            }
        out.line("");
    }
    return 0;
}

int writeOtherForcesPage() {
    bool any = false;
    // Checked before the writer is created, so a run without entries returns 1 and makes no page
    // file.
    for (const OtherForceResult& r : otherForceResults) any = any || r.hasAny == 1;
    if (!any) return 1;
    PageWriter w(kPageOtherForces, "GAIRYOKU");
    if (!w.isOpen()) return 0;
    w.header("その他外力の算定");
    w.heading(0, "その他外力の算定");
    w.line("$1  1行.PFM");
    bool first = true;
    int lastKey = -1;
    for (int c = 0; c < 24; ++c) {
        int t = 0, a = 0, d = 0;
        // Decodes the counter so that the outer heading changes slowest. For c = 13, order 1 gives
        // tide 1, action 1, direction 1; order 2 gives tide 2, action 1, direction 1; the default
        // gives tide 2, action 0, direction 1.
        switch (condition.headingOrder) {
        case 1: t = c % 4; a = c / 8; d = (c % 8) / 4; break;
        case 2: t = (c % 8) / 2; a = c / 8; d = c % 2; break;
        default: t = c / 6; a = (c % 6) / 2; d = c % 2; break;
        }
        const OtherForceResult& r = otherForceResults[static_cast<std::size_t>(t * 6 + a * 2 + d)];
        if (condition.activeCases[t][a * 2 + d] != 1 || r.hasAny != 1) continue;
        // The key is the quantity of the upper heading. It is updated for printed cases only, so a
        // group whose cases are all skipped gets no heading.
        const int key = condition.headingOrder == 0 ? t : a;
        writeCasePage(w, r, t, a, d, first || key != lastKey, first);
        lastKey = key;
        first = false;
    }
    w.end();
    return 0;
}

}  // namespace engine
