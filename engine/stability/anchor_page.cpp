/*
 * Turns the finished anchor design into two outputs: a printed page, made of form names followed
 * by numbered field lines, and a CSV table. Both writers only read the shared records (the input
 * condition, the anchor design, the product list, the check points and the stability cases), so
 * the design has to be computed before either is called. The page starts with the required
 * tensions of each case and ends there if no anchor is needed; otherwise it goes on to the design
 * tension, moments, tension per anchor, product and lengths. The CSV doesn't depend on the page
 * and covers the same design with the results before and after the anchor.
 */
#include "engine/stability/anchor_page.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/anchor_tables.h"
#include "engine/core/checklist_format.h"
#include "engine/core/csv_file.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/page_file.h"
#include "engine/core/rounding.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/anchors.h"
#include "engine/stability/stability_records.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// Chooses which wording of the action titles applies: methods 1 and 2 have their own, and any
// other value falls back to the first.
int titleSet() { return condition.calculationMethod == 1 ? 1 : condition.calculationMethod == 2 ? 2 : 0; }

const std::string& actionTitle(int a) {
    return condition.caseTitles[static_cast<std::size_t>(a)][static_cast<std::size_t>(titleSet())];
}
// The direction titles stand in slots 6 and 7 of the action's row, apart from the slots titleSet
// can choose, so they don't change with the calculation method.
const std::string& directionTitle(int a, int d) {
    return condition.caseTitles[static_cast<std::size_t>(a)][d == 0 ? 6u : 7u];
}

bool tideUsed(int t) { return condition.tideInUse[t] == 1; }
bool active(int t, int a, int d) { return caseActive(caseIndex(t, a, d)); }

// Check points that the anchor acts at: all, or the flagged ones.
bool listed(int j) { return condition.tensionMode == 0 || condition.tensionCheckPoints[j] != 0; }

// Takes the zero-based index: j = 2 gives "c点" with notation 0, and otherwise the prefix followed
// by 3.
std::string pointLabel(int j) {
    if (condition.checkPointNotation == 0) return cformat("%c点", {static_cast<char>('a' + j)});
    return cformat("%s%d", {CheckPointLabelPrefix, j + 1});
}

// The directions present at a tide: 1 only the first, 2 only the second, 3 both.
bool directionAt(int t, int d) { return (DirectionsUsedByTide[static_cast<std::size_t>(t)] & (d == 0 ? 1 : 2)) != 0; }

// An action's case in a direction is active at some tide.
bool actionDirectionActive(int a, int d) {
    for (int t = 0; t < kTideCount; ++t)
        if (active(t, a, d)) return true;
    return false;
}

// Width (CP932 bytes) of the longest title among the actions that have active cases.
int titleWidth() {
    // Measured in bytes because the result is used as a "%-*s" width, and a full-width character
    // takes two bytes in CP932 and two columns in print. It stays 0 if no action has an active
    // case.
    int w = 0;
    for (int a = 0; a < kActionCount; ++a)
        if (ActiveActions.any[static_cast<std::size_t>(a)]) w = std::max(w, platform::cp932Width(actionTitle(a)));
    return w;
}

// The table has a row per case and a column per check point. A missing row or column reads as 0,
// so a case for which no tension was stored is shown like one that needs none. The negative tests
// come first because a negative index would become huge in the cast.
double tensionAt(const std::vector<std::vector<double>>& table, int c, int j) {
    if (c < 0 || c >= static_cast<int>(table.size())) return 0;
    const auto& row = table[static_cast<std::size_t>(c)];
    return j >= 0 && j < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(j)] : 0;
}

// Returns null if the product index lies outside the list, which the callers treat as no product
// chosen. The pointer leads into the shared list, so it must not be kept across a change of that
// list.
const AnchorProduct* chosenProduct() {
    const int p = anchorDesign.product;
    if (p < 0 || p >= static_cast<int>(anchorProducts.products.size())) return nullptr;
    return &anchorProducts.products[static_cast<std::size_t>(p)];
}

// Writes one table per tide in use and direction present, with a row per listed check point and a
// sliding and an overturning tension for each action.
void requiredTensionTables(PageWriter& w) {
    const int points = usedCheckPoints();
    for (int t = 0; t < kTideCount; ++t) {
        if (!tideUsed(t)) continue;
        for (int d = 0; d < 2; ++d) {
            if (!directionAt(t, d)) continue;
            w.line("$0  1行.PFM");
            put(w, "00     %s時", {TideLabel[static_cast<std::size_t>(t)]});
            w.line("$0  VEZ_TBL25.PFM");
            // Each action owns two neighbouring columns, so its title goes to field 1, 3 or 5 and
            // its direction title to 11, 13 or 15.
            for (int a = 0; a < kActionCount; ++a) put(w, "%02d  %s", {2 * a + 1, actionTitle(a)});
            for (int a = 0; a < kActionCount; ++a) put(w, "%02d  %s", {11 + 2 * a, directionTitle(a, d)});
            for (int j = 0; j < points; ++j) {
                if (!listed(j)) continue;
                w.line("$0  VEZ_TBL33.PFM");
                w.line("00  " + pointLabel(j));
                for (int a = 0; a < kActionCount; ++a) {
                    // An inactive case writes no field at all and its cells stay blank. Dashes are
                    // kept for an active case that needs no tension.
                    if (!active(t, a, d)) continue;
                    const int c = caseIndex(t, a, d);
                    const double ts = tensionAt(anchorDesign.slidingTension, c, j);
                    const double to = tensionAt(anchorDesign.overturningTension, c, j);
                    // Both formats get the same arguments; the one with dashes uses just the field
                    // number. For a = 1 a sliding tension of 12.5 goes to field 03 as "12.50", and
                    // the overturning tension goes to 04.
                    put(w, ts > 0.0001 ? "%02d  %8.2f" : "%02d   ----", {2 * a + 1, ts});
                    put(w, to > 0.0001 ? "%02d  %8.2f" : "%02d   ----", {2 * a + 2, to});
                }
            }
            w.line("$0  1行.PFM");
        }
    }
}

// Here the tension is held per case and not per check point, so each tide takes a single row with
// six cells, one for each action and direction.
void upliftTensionTable(PageWriter& w) {
    w.line("$0  1行.PFM");
    w.line("00    浮き上りを考慮した必要アンカー張力");
    w.line("$0  VEZ_TBL55.PFM");
    for (int a = 0; a < kActionCount; ++a) put(w, "%02d  %s", {2 * a + 1, actionTitle(a)});
    // Fields 11 to 16 in pairs: action 2 in direction 1 is 11 + 4 + 1 = 16.
    for (int a = 0; a < kActionCount; ++a)
        for (int d = 0; d < 2; ++d) put(w, "%02d  %s", {11 + 2 * a + d, directionTitle(a, d)});
    for (int t = 0; t < kTideCount; ++t) {
        if (!tideUsed(t)) continue;
        w.line("$0  VEZ_TBL65.PFM");
        put(w, "00  %s", {TideLabel[static_cast<std::size_t>(t)]});
        for (int a = 0; a < kActionCount; ++a)
            for (int d = 0; d < 2; ++d) {
                if (!active(t, a, d)) continue;
                const int c = caseIndex(t, a, d);
                // The list may be shorter than the case numbers. A missing entry reads as 0 and is
                // printed as dashes.
                const double tu = c < static_cast<int>(anchorDesign.upliftTension.size())
                                      ? anchorDesign.upliftTension[static_cast<std::size_t>(c)]
                                      : 0.0;
                // The cells count from 1 with the direction running fastest, so action 2 in
                // direction 1 is field 06.
                put(w, tu > 0.0001 ? "%02d  %8.2f" : "%02d      ----", {a * 2 + d + 1, tu});
            }
    }
    w.line("$0  1行.PFM");
}

// The moment block of one action: per direction with active cases and per listed check
// point the arms and the moments of TV and TH.
void momentBlock(PageWriter& w, int a) {
    const AnchorDesignResult& r = anchorDesign;
    const auto ai = static_cast<std::size_t>(a);
    const int points = usedCheckPoints();
    int listedPoints = 0;
    for (int j = 0; j < points; ++j)
        if (listed(j)) ++listedPoints;
    // The number of rows has to be known before the first line is written, so the directions and
    // points are counted ahead. With three listed points and both directions it is 6 + 3 + 3 + 1 =
    // 13, the last 1 being the separator between the directions. This count and the loops below
    // must be changed together.
    int rows = 6, directions = 0;
    for (int d = 0; d < 2; ++d)
        if (actionDirectionActive(a, d)) {
            rows += listedPoints;
            ++directions;
        }
    if (directions == 2) ++rows;
    w.blockSize(rows);
    w.line("$0  3行.PFM");
    put(w, "00    [%s]", {actionTitle(a)});
    put(w, "01      TV = T・sinα = %8.3f × sin%6.3f   =  %8.3f (kN/m)", {r.tension[ai], condition.anchorAngle, r.tensionV[ai]});
    put(w, "02      TH = T・cosα = %8.3f × cos%6.3f   =  %8.3f (kN/m)", {r.tension[ai], condition.anchorAngle, r.tensionH[ai]});
    w.line("$0  VEZ_TBL41.PFM");
    int shown = 0;
    for (int d = 0; d < 2; ++d) {
        if (!actionDirectionActive(a, d)) continue;
        // Counts the directions already shown instead of testing d, so an action with cases in the
        // second direction only gets no separator above its first row.
        if (shown++ > 0) w.line("$2  VEZ_TBL43.PFM");
        for (int j = 0; j < points; ++j) {
            if (!listed(j)) continue;
            // The arms depend on the point and the direction, while the tension components are the
            // same for every row of the action.
            const AnchorArms arms = anchorArms(j, d);
            // The vertical component acts on the horizontal arm and the horizontal component on
            // the vertical arm. Both products are brought to units of 0.001, the precision in
            // which they are printed.
            const double mtv = roundToUnit(arms.ax * r.tensionV[ai], 0.001, 0);
            const double mth = roundToUnit(arms.ay * r.tensionH[ai], 0.001, 0);
            w.line("$2  VEZ_TBL42.PFM");
            w.line("01  " + pointLabel(j));
            w.line("02  " + directionTitle(a, d));
            put(w, "03  %9.3f", {r.tensionV[ai]});
            put(w, "04  %9.3f", {r.tensionH[ai]});
            put(w, "05  %7.3f", {arms.ax});
            put(w, "06  %7.3f", {arms.ay});
            put(w, "07  %11.3f", {mtv});
            put(w, "08  %11.3f", {mth});
        }
    }
    w.line("$0  1行.PFM");
}

void productSection(PageWriter& w, int width) {
    const AnchorDesignResult& r = anchorDesign;
    const AnchorProduct* p = chosenProduct();
    const AnchorProduct none{};
    // With no product chosen an empty one takes its place, so the lines below can be written
    // without testing the pointer each time.
    const AnchorProduct& product = p ? *p : none;
    w.line("$M1 アンカーの選定");
    w.line("$0  1行.PFM");
    w.line("$2  2行.PFM");
    put(w, "00    アンカーを[%s]と仮定する。", {product.productName});
    const bool h30 = condition.calculationMethod == 2;
    const bool ehd = condition.anchorKind != 0;
    bool any = false;
    // The load lines are written only if some action has a tension above the threshold. Without
    // one, the section goes straight on to the list of tensions per anchor.
    for (int a = 0; a < kActionCount; ++a) any = any || r.tension[static_cast<std::size_t>(a)] > 0.0001;
    if (any) {
        // The anchor kind matters only under method 2: there one kind starts from the yield load
        // and the other from the factored formula. All other methods start from the ultimate load.
        // Padding an empty string to width lines the value up with those below, which have a title
        // in that place.
        if (h30 && ehd)
            put(w, "01       降伏点荷重%-*s  Tys            = %4.0f   (kN/本)", {width, "", product.yieldLoad});
        else if (h30) {
            w.line("01     許容荷重    Ta  = γ$SR$Z/(m・γ$SS$Z)・Tys");
            w.line("$2  1行.PFM");
            put(w, "00     降伏点荷重  Tys = %4.0f   (kN/本)", {product.yieldLoad});
        } else
            put(w, "01       引張荷重  %-*s  Tus              = %4.0f   (kN/本)", {width, "", product.ultimateLoad});
        for (int a = 0; a < kActionCount; ++a) {
            if (r.tension[static_cast<std::size_t>(a)] <= 0.0001) continue;
            // The formula has to match the branch taken for the heading above. The factors are
            // only printed here and the result is the product's stored allowable load, so the line
            // adds up only if the design used these same factors and the same order of actions.
            w.line("$2  1行.PFM");
            if (h30 && ehd)
                put(w, "00       許容荷重 [%-*s] Tas = %3.1f・Tys = %6.1f (kN/本)",
                    {width, actionTitle(a), condition.ehdYieldFactors[a], product.allowableLoads[a]});
            else if (h30)
                put(w, "00      許容荷重 [%-*s] Ta = %4.2f/(%4.2f×%4.2f)×%4.0f = %6.1f (kN/本)",
                    {width, actionTitle(a), condition.anchorResistanceFactors[a], condition.anchorAdjustmentFactors[a],
                     condition.anchorLoadFactors[a], product.yieldLoad, product.allowableLoads[a]});
            else
                put(w, "00       許容荷重 [%-*s] Tas = 1/%3.1f・Tus = %6.1f (kN/本)",
                    {width, actionTitle(a), condition.allowableLoadSafetyFactors[a], product.allowableLoads[a]});
        }
    }
    w.line("$2  1行.PFM");
    for (int a = 0; a < kActionCount; ++a) {
        const auto ai = static_cast<std::size_t>(a);
        if (r.tension[ai] < 0.0001) continue;
        w.line("$2  1行.PFM");
        put(w, "00      [%-*s]     %8.3f (kN/本)   <  %6.1f (kN/本)  ...  OK",
            {width, actionTitle(a), r.perAnchor[ai], product.allowableLoads[a]});
    }
    w.line("$2  2行.PFM");
}

// Prints the tendon bond length and then the anchor body length for each action that has a tension
// per anchor. The lengths are read from the design and not worked out here, so the printed inputs
// must be the ones it used.
void lengthSections(PageWriter& w) {
    const AnchorDesignResult& r = anchorDesign;
    const AnchorProduct* p = chosenProduct();
    const bool ehd = condition.anchorKind != 0;
    w.blockSize(11);
    w.line("$M1 アンカー体長");
    w.line("$0  1行.PFM");
    w.line("$M2 テンドン付着長");
    // The two anchor kinds have different forms, for the head here and for the rows below, so the
    // same test has to choose both.
    w.line(ehd ? "$0  VEY_ANK4.PFM" : "$0  VEY_ANK0.PFM");
    for (int a = 0; a < kActionCount; ++a) {
        const auto ai = static_cast<std::size_t>(a);
        // Tests the tension per anchor and not the tension per metre, and by its absolute value,
        // so a negative one would be listed too. The body-length table below uses the same test,
        // which keeps the rows of both tables alike.
        if (std::fabs(r.perAnchor[ai]) < 0.0001) continue;
        w.line(ehd ? "$0  VEY_ANK5.PFM" : "$0  VEY_ANK1.PFM");
        put(w, "00  [%s]", {actionTitle(a)});
        put(w, "01  %8.3f", {r.perAnchor[ai]});
        // The number of decimals follows the anchor kind, two or one. Without a chosen product the
        // dimension is printed as 0.
        put(w, ehd ? "02  %5.2f" : "02  %5.1f", {p ? p->bondDimension : 0.0});
        put(w, "03  %5.2f", {condition.bondStress[a]});
        put(w, "04  %8.1f", {r.bondLength[ai]});
    }
    w.line("$M2 アンカー体長");
    w.line("$0  VEY_ANK2.PFM");
    for (int a = 0; a < kActionCount; ++a) {
        const auto ai = static_cast<std::size_t>(a);
        if (std::fabs(r.perAnchor[ai]) < 0.0001) continue;
        w.line("$0  VEY_ANK3.PFM");
        put(w, "00  [%s]", {actionTitle(a)});
        put(w, "01  %8.3f", {r.perAnchor[ai]});
        put(w, "02  %4.1f", {condition.anchorSafetyFactors[a]});
        // The drill-hole diameter the lengths were computed with (the entered one, or the
        // product's catalogue value when none was entered).
        put(w, "03  %5.1f", {r.drillDiameter});
        put(w, "04  %5.2f", {condition.frictionResistance});
        put(w, "05  %8.1f", {r.bodyLength[ai]});
    }
    w.line("$0  4行.PFM");
    // Field numbers start at 01 here, after the form name: the longest length, the entered minimum
    // and the length finally adopted, each as stored.
    put(w, "01     アンカー体長      %4.1f (m)", {r.longest});
    put(w, "02     最小アンカー体長  %4.1f (m)", {condition.minimumAnchorLength});
    put(w, "03     したがって、アンカー体長 %4.1f (m)", {r.anchorBodyLength});
}

}  // namespace

// Lever arms of the anchor head about check point j. The horizontal arm changes sides with the
// direction: with the anchor at x = 1, a point at x = 4 gives 3 in direction 0, and a
// negative-pressure point at x = 0 gives 1 in direction 1. The vertical arm is the height of the
// anchor above the point. Neither is rounded or limited, so an arm may be negative. The index is
// not tested and must be that of an existing check point.
AnchorArms anchorArms(int j, int d) {
    const CheckPointRecord& p = checkPoints[static_cast<std::size_t>(j)];
    AnchorArms a;
    a.ax = d == 0 ? p.checkX - condition.anchorX : condition.anchorX - p.negativePressureX;
    a.ay = condition.anchorY - (d == 0 ? p.checkLevel : p.negativePressureLevel);
    return a;
}

// Returns 1 only if no anchor is needed and the page ends early with a note. It returns 0 when the
// page is complete, and also when the page file could not be opened and nothing was written.
int writeAnchorPage() {
    const char* title = "アンカー張力の算定";
    PageWriter w(kPagePartialStability, "ANCHOR");
    if (!w.isOpen()) return 0;
    w.header(title);
    w.heading(0, title);
    w.line("$1  1行.PFM");
    w.line("$M1 各検討ケースでの必要アンカー張力");
    w.line("$0  1行.PFM");
    // Comes before the test for anchorNeeded so that the page shows the tensions of each case even
    // when the anchor calculation is then cancelled.
    requiredTensionTables(w);
    if (condition.upliftConsidered == 1) upliftTensionTable(w);
    const AnchorDesignResult& r = anchorDesign;
    if (r.anchorNeeded == 0) {
        w.line("$0  3行.PFM");
        w.line("01    ※ 壁体自重で安全率を満足するため、アンカー張力を考慮した検討をキャンセルします。");
        // This early way out has to end the page itself, because the call at the end of the
        // function is not reached.
        w.end();
        return 1;
    }
    // Taken once and passed on, so that the bracketed titles line up here and in the product
    // section.
    const int width = titleWidth();
    w.line("$0  1行.PFM");
    w.line("00    ※ 設計アンカー張力を以下とする。");
    for (int a = 0; a < kActionCount; ++a) {
        if (r.tension[static_cast<std::size_t>(a)] < 0.0001) continue;
        w.line("$2  1行.PFM");
        put(w, "00      [%-*s]     %8.2f (kN/m)", {width, actionTitle(a), r.tension[static_cast<std::size_t>(a)]});
    }
    w.line("$2  2行.PFM");

    w.line("$M1 設計アンカー張力およびモーメント");
    w.line("$0  1行.PFM");
    w.line("$0  2行.PFM");
    put(w, "00    アンカー設置角度  %6.3f (度)    アンカー設置位置( x=%1.3f , y=%1.3f )",
        {condition.anchorAngle, condition.anchorX, condition.anchorY});
    // The same threshold as in the list above, so an action gets a moment block exactly when its
    // design tension is listed.
    for (int a = 0; a < kActionCount; ++a)
        if (r.tension[static_cast<std::size_t>(a)] >= 0.0001) momentBlock(w, a);

    w.line("$0  1行.PFM");
    w.line("$M1 1本あたりの必要張力");
    w.line("$0  1行.PFM");
    w.line("$2  1行.PFM");
    put(w, "00    アンカー設置間隔 %6.3f (m)", {condition.anchorSpacing});
    for (int a = 0; a < kActionCount; ++a) {
        const auto ai = static_cast<std::size_t>(a);
        if (r.tension[ai] < 0.0001) continue;
        w.line("$2  1行.PFM");
        // Tension per metre times spacing: 50 kN/m at 2 m gives 100 kN per anchor. The product
        // itself is the stored perAnchor and is not multiplied again here.
        put(w, "00      [%-*s]     %8.3f ×%6.3f  =   %8.3f (kN/本)",
            {width, actionTitle(a), r.tension[ai], condition.anchorSpacing, r.perAnchor[ai]});
    }
    w.line("$2  2行.PFM");
    productSection(w, width);
    lengthSections(w);
    w.end();
    return 0;
}

// Collects the whole table in memory first and opens the file only at the end, so the old file is
// left alone until all rows are ready.
int writeAnchorCsv() {
    const AnchorDesignResult& r = anchorDesign;
    CsvText table("アンカー検討.CSV");
    table.line("");
    table.title(0, "アンカー諸元");
    table.line(cformat(",取付位置,x,(m),%1.3f", {condition.anchorX}));
    {
        // The y row leaves its name cell empty because it belongs to the x row above. The braces
        // end the life of the heading object right after that one row.
        const QuantityHeading place("取付位置");
        table.line(cformat(",,y,(m),%1.3f", {condition.anchorY}));
    }
    table.line(cformat(",傾角,α,(度),%1.3f", {condition.anchorAngle}));
    table.line(cformat(",間隔,L,(m),%1.4f", {condition.anchorSpacing}));
    table.line("");
    table.title(0, "必要アンカー引張力");
    table.heading(",,Tmax,TV,TH,Tmax");
    table.heading(",,(kN/m),(kN/m),(kN/m),(kN/本)");
    // Fixed names, unlike the titles on the page, which come from the input and change with the
    // calculation method.
    const char* const actionNames[kActionCount] = {"波圧時", "地震時", "津波時"};
    for (int a = 0; a < kActionCount; ++a) {
        const auto ai = static_cast<std::size_t>(a);
        table.line(cformat(",%s,%1.3f,%1.3f,%1.3f,%1.3f",
                           {actionNames[a], r.tension[ai], r.tensionV[ai], r.tensionH[ai], r.perAnchor[ai]}));
    }
    table.line("");
    table.title(0, "対応アンカー");
    // The three loads are in the order of the actions: 0, 1 and 2. Without a chosen product a
    // single line says so instead.
    if (const AnchorProduct* p = chosenProduct()) {
        table.line(cformat(",種別,,%s", {p->productName}));
        table.line(cformat(",常時許容荷重,,%f", {p->allowableLoads[0]}));
        table.line(cformat(",地震時許容荷重,,%f", {p->allowableLoads[1]}));
        table.line(cformat(",津波時許容荷重,,%f", {p->allowableLoads[2]}));
    } else {
        table.line(",必要張力を満足するアンカーなし");
    }
    table.line("");
    // Under the 2018 method the factor columns hold that method's ratios m·Sd/Rd (before
    // and after the anchor) and its adjustment factors m in place of Fsa and Foa.
    const bool h30 = condition.calculationMethod == 2;
    table.title(0, "各ケース結果");
    // The three heading rows and the data rows below are tied together by their commas alone. A
    // new column has to be added to all of them, and to both wordings of the second heading.
    table.heading(",,,,,アンカー考慮前外力集計,,,,,アンカー考慮前結果,,,,,,必要アンカー張力,,,設計アンカー張力,,,,,アンカー考慮後結果,");
    table.heading(h30 ? ",,,,,V,H,MV,MH,,滑動 m・Sd/Rd,転倒 m・Sd/Rd,μ,滑動 m,転倒 m,,Ｔ滑動,Ｔ転倒,,TV,TH,MTV,MTH,,滑動 m・Sd/Rd,転倒 m・Sd/Rd"
                      : ",,,,,V,H,MV,MH,,Fs,Fo,μ,Fsa,Foa,,Ｔ滑動,Ｔ転倒,,TV,TH,MTV,MTH,,Fs,Fo");
    table.heading(",,,,,(kN/m),(kN/m),(kN・m/m),(kN・m/m),,,,,,,,(kN/m),(kN/m),,(kN/m),(kN/m),(kN・m/m),(kN・m/m)");
    const int points = usedCheckPoints();
    for (int c = 0; c < kCaseCount; ++c) {
        if (!caseActive(c)) continue;
        // Takes the case number apart again: c = 15 gives tide 2, action 1 and direction 1.
        const int t = c / 6, a = (c % 6) / 2, d = c % 2;
        // The rows of the further check points name their case on the first row only.
        const QuantityHeading caseName(platform::trimAscii(TideLabel[static_cast<std::size_t>(t)]) + " " + actionNames[a] +
                                       " " + directionTitle(a, d));
        const StabilityForces& rec = stabilityCase(c);
        // Stops at the shorter of the used check points and the points held in the record. Points
        // not flagged for the anchor are included here, whereas the page leaves them out.
        for (int j = 0; j < points && j < static_cast<int>(rec.checkPoints.size()); ++j) {
            const auto ji = static_cast<std::size_t>(j);
            const CheckPointForces& f = rec.checkPoints[ji];
            const SafetyFactorResult& s = rec.safety[ji];
            const CheckPointRecord& cp = checkPoints[ji];
            // The two commas stand for the three name cells left empty from the second point on,
            // so the following columns keep their place.
            CsvRow row(j > 0 ? std::string(",,")
                             : cformat("%s,%s,%s", {TideLabel[static_cast<std::size_t>(t)], actionNames[a], directionTitle(a, d)}));
            // The point is named by its letter here whatever notation is set for the page, and
            // with the level that belongs to the direction.
            row += cformat(",%c点(%+7.3fm 面),",
                           {static_cast<char>('a' + j), d == 0 ? cp.checkLevel : cp.negativePressureLevel});
            row += cformat(",%1.3f,%1.3f,%1.3f,%1.3f,", {f.sumV[0], f.sumH[0], f.sumVMoment[0], f.sumHMoment[0]});
            double before[2] = {s.slidingFactorNoAnchor[0], s.overturningFactorNoAnchor[0]};
            double required[2] = {s.requiredSliding[0], s.requiredOverturning[0]};
            double after[2] = {s.slidingFactor[0], s.overturningFactor[0]};
            // The size test keeps the values from the safety record if the case has no 2018 entry
            // for this point. Otherwise all six values are replaced together, so a row never mixes
            // factors with ratios.
            if (h30 && ji < rec.h30.size()) {
                const H30StabilityResult& h = rec.h30[ji];
                before[0] = h.ratioSNoAnchor;
                before[1] = h.ratioONoAnchor;
                required[0] = h.adjustFactorS;
                required[1] = h.adjustFactorO;
                after[0] = h.ratioS;
                after[1] = h.ratioO;
            }
            // The friction value comes from the safety record under every method; only the values
            // around it are exchanged.
            row += cformat(",%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,",
                           {before[0], before[1], s.frictionDesign[0], required[0], required[1]});
            // A tension that isn't stored is written as 0.000 here, not as dashes as on the page.
            row += cformat(",%1.3f,%1.3f,", {tensionAt(r.slidingTension, c, j), tensionAt(r.overturningTension, c, j)});
            row += cformat(",%1.3f,%1.3f,%1.3f,%1.3f,", {f.anchorV[0], f.anchorH[0], f.anchorVMoment[0], f.anchorHMoment[0]});
            row += cformat(",%1.3f,%1.3f", {after[0], after[1]});
            table.line(row);
        }
        table.line("");
    }
    platform::TextWriter out;
    bool ok = out.openReplacing(programFile(table.name()));
    if (ok) {
        for (const std::string& l : table.lines()) out.line(l);
        // The result of closing replaces the one of opening, so a failure that shows only when the
        // file is finished counts as well.
        ok = out.close();
    }
    // Success or failure is passed on through this call. The return value is 0 in both cases and
    // tells the caller nothing about the file.
    outputWritten(ok, table.name());
    return 0;
}

}  // namespace engine
