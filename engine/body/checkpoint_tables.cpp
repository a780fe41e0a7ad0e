/*
 * Writes the load tables of the check points to a page: weights or buoyancy with their moments,
 * design weights with their factors, and inertia forces. Each table function first works out its
 * number of lines for w.blockSize, then writes a heading and column titles, then walks the check
 * points, giving entry rows, a totals row and whatever stands between two points. No load is
 * computed here; the figures come from an already filled CheckPointLoadGroup, while labels, levels
 * and titles come from the global checkPoints and condition. RelatedBlockCheckResult decides
 * between separators and carry rows, so it must still have the value under which the group was
 * summed.
 */
#include "engine/body/checkpoint_tables.h"

#include <cmath>
#include <string>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"

namespace engine {

namespace {

// Clamps the global count to 0..kCheckPoints, so the loops below never index past the checkPoints
// array, and a negative count gives a table without rows.
int pointsInUse() {
    return checkPointCount < 0 ? 0 : (checkPointCount > kCheckPoints ? kCheckPoints : checkPointCount);
}

// Clamps the record's count to 0..kMaxLoadEntries. The counting loops and the writing loops both
// go through this, so they agree on the number of entry rows.
int entriesOf(const CheckPointLoadRecord& r) {
    return r.count < 0 ? 0 : (r.count > kMaxLoadEntries ? kMaxLoadEntries : r.count);
}

// Hands out a reference into the group, not a copy. The index is not checked here; the loops keep
// it below pointsInUse().
const CheckPointLoadRecord& rec(const CheckPointLoadGroup& g, int i) { return g[static_cast<std::size_t>(i)]; }
const CheckPointLoadEntry& entry(const CheckPointLoadRecord& r, int j) { return r.entries[static_cast<std::size_t>(j)]; }

// Tests the magnitude, because carried moments may be negative: -100 counts as much as 100, while
// 0.00005 is treated as zero and gets no carry row.
bool exceeds(double v) { return std::fabs(v) > 0.0001; }

// True when the group was summed cumulatively: a record then lists only the blocks new at its
// check point, and its totals include what came from above. Otherwise each record lists all its
// blocks again.
bool chained() { return RelatedBlockCheckResult == 1; }

// The label line of a check point's totals, with a level.
std::string labelLine(int i, double level) {
    // The level is printed with its sign and three decimals, so 3 at the first check point in
    // letter notation gives "a点( +3.000m)".
    return cformat("01   %s(%+7.3fm)", {checkPointLabel(i), level});
}

// The action indexes caseTitles unchecked, so callers must pass a valid row; title 4 of that row
// goes into the headings.
std::string secondTitle(int action) {
    return condition.caseTitles[static_cast<std::size_t>(action)][4];
}

// The fields of the direction a one-column table shows.
struct DirectionFields {
    // With t == 3 this is false, so the accessors give the 1-fields and the writers add the
    // 2-fields themselves in their "both" branches.
    bool second;   // true: the 2-fields (negative-pressure point)
    double arm(const CheckPointLoadEntry& e) const { return second ? e.armX2 : e.armX1; }
    double moment(const CheckPointLoadEntry& e) const { return second ? e.momentX2 : e.momentX1; }
    double sum(const CheckPointLoadRecord& r) const { return second ? r.sumMomentX2 : r.sumMomentX1; }
    double carryArm(const CheckPointLoadRecord& r) const { return second ? r.carryArmX2 : r.carryArmX1; }
    double carryMoment(const CheckPointLoadRecord& r) const { return second ? r.carryMomentX2 : r.carryMomentX1; }
    double armY(const CheckPointLoadEntry& e) const { return second ? e.armY2 : e.armY1; }
    double momentY(const CheckPointLoadEntry& e) const { return second ? e.momentY2 : e.momentY1; }
    double sumY(const CheckPointLoadRecord& r) const { return second ? r.sumMomentY2 : r.sumMomentY1; }
    double carryArmY(const CheckPointLoadRecord& r) const { return second ? r.carryArmY2 : r.carryArmY1; }
    double carryMomentY(const CheckPointLoadRecord& r) const { return second ? r.carryMomentY2 : r.carryMomentY1; }
};

// The body of the general table and of the tsunami table.
void writeGeneralBody(PageWriter& w, const CheckPointLoadGroup& g, int t) {
    // t selects the columns: 1 for the check point, 2 for the negative-pressure point, 3 for both
    // side by side on the wider forms.
    const bool both = t == 3;
    const DirectionFields d{t == 2};
    const int n = pointsInUse();
    for (int i = 0; i < n; ++i) {
        const CheckPointLoadRecord& r = rec(g, i);
        for (int j = 0; j < entriesOf(r); ++j) {
            const CheckPointLoadEntry& e = entry(r, j);
            w.form(0, both ? "VEZ_BV06.PFM" : "VEZ_BV02.PFM");
            w.line(cformat("01  %s", {e.letter}));
            w.line(cformat("02  %s", {e.name}));
            w.line(cformat("04  %10.3f", {e.weightDesign}));
            w.line(cformat("05  %7.3f", {d.arm(e)}));
            w.line(cformat("06  %10.3f", {d.moment(e)}));
            if (both) {
                w.line(cformat("07  %7.3f", {e.armX2}));
                w.line(cformat("08  %10.3f", {e.momentX2}));
            }
        }
        // With cumulative sums the total can exceed the rows above it: if block A (100) was listed
        // one check point higher and only B (50) is listed here, the total still reads 150.
        w.form(0, both ? "VEZ_BV07.PFM" : "VEZ_BV03.PFM");
        w.line(labelLine(i, checkPoints[static_cast<std::size_t>(i)].checkLevel));
        w.line(cformat("04  %10.3f", {r.sumWeight}));
        w.line(cformat("06  %10.3f", {d.sum(r)}));
        if (both) w.line(cformat("08  %10.3f", {r.sumMomentX2}));
        // Nothing follows the last check point, so it gets neither a separator nor a carry row.
        if (i == n - 1) continue;
        if (!chained()) {
            // With direct sums the next check point starts afresh and lists its blocks again, so
            // only a separator is needed.
            w.form(0, both ? "VEZ_BV08.PFM" : "VEZ_BV04.PFM");
        } else if (exceeds(d.carryMoment(r)) || (both && exceeds(r.carryMomentX2))) {
            // The carry row reuses the entry form but fills only arm and moment. Example: 100 kN/m
            // with moment 800 about x 10 moves to a point at x 12; arm 2 gives 200, and the next
            // total starts from 800 + 200 = 1000.
            w.form(0, both ? "VEZ_BV06.PFM" : "VEZ_BV02.PFM");
            w.line(cformat("05  %8.3f", {d.carryArm(r)}));
            w.line(cformat("06  %10.3f", {d.carryMoment(r)}));
            if (both) {
                w.line(cformat("07  %8.3f", {r.carryArmX2}));
                w.line(cformat("08  %10.3f", {r.carryMomentX2}));
            }
        }
    }
}

// Lines of the general table: (t == 3 ? 5 : 4), then per check point its entries and the
// totals, and the separator or carry row between check points.
int generalBlockSize(const CheckPointLoadGroup& g, int t) {
    // Example for t 3: two check points with one entry each and a carry row between them give 5 +
    // (1 + 1) + 1 + (1 + 1) = 10. A row added to writeGeneralBody must be counted here too.
    int size = t == 3 ? 5 : 4;
    const int n = pointsInUse();
    for (int i = 0; i < n; ++i) {
        const CheckPointLoadRecord& r = rec(g, i);
        size += entriesOf(r) + 1;
        if (i == n - 1) continue;
        if (!chained() || exceeds(r.carryMomentX1) || exceeds(r.carryMomentX2)) ++size;
    }
    return size;
}

}  // namespace

// Turns a 0-based index into a label: index 0 becomes the prefix with "1", or "a点" in letter
// notation. The letter form runs on from 'a' by character code, so it yields letters only up to
// index 25.
std::string checkPointLabel(int index) {
    if (condition.checkPointNotation != 0) return CheckPointLabelPrefix + std::to_string(index + 1);
    return std::string(1, static_cast<char>('a' + index)) + "点";
}

// Takes the symbols and closing space from mode (1 for buoyancy) and the heading from code. The
// two are independent arguments, so the caller has to pass a matching pair.
int writeCheckPointTable(PageWriter& w, const CheckPointLoadGroup& g, int t, int mode, int code) {
    const bool buoyancy = mode == 1;
    const int size = generalBlockSize(g, t);
    // The added one or two lines stand for the closing form at the end of the function, which
    // differs in the same way between buoyancy and weight.
    w.blockSize(buoyancy ? size + 1 : size + 2);

    const bool h19 = condition.calculationMethod == 1;
    switch (code) {
    case 1: w.heading(1, h19 ? "検討点毎の重量(特性値)" : "検討点毎の重量"); break;
    case 2: w.heading(2, h19 ? "検討点毎の重量(特性値)" : "検討点毎の重量"); break;
    case 3: w.heading(2, h19 ? "検討点毎の浮力(特性値)" : "検討点毎の浮力"); break;
    case 4: w.heading(2, h19 ? "検討点毎の浮力(特性値)(岩着)" : "検討点毎の浮力(岩着)"); break;
    case 5: w.heading(3, "浮力およびモーメント(特性値)"); break;
    default:
        if (code >= 6 && code <= 17) {
            static const char* const kChecks[4] = {"滑動用", "転倒用", "平均値", "支持力"};
            // Codes 6 to 17 pack three actions of four checks each. Code 11 gives (11 - 6) / 4 = 1
            // and (11 - 6) % 4 = 1, so the title of action 1 with "転倒用". A code outside 1 to 17
            // writes no heading.
            const int action = (code - 6) / 4;
            w.heading(3, cformat("浮力およびモーメント(%s:%s)", {kChecks[(code - 6) % 4], secondTitle(action)}));
        }
        break;
    }
    w.form(0, "1行.PFM");

    w.form(0, t == 3 ? "VEZ_BV05.PFM" : "VEZ_BV01.PFM");
    // Design symbols depend on the code alone; only below 6 does the calculation method choose
    // between characteristic and plain symbols.
    if (code >= 6) {
        w.line(buoyancy ? "01  P$SBd$Z" : "01  W$Sd$Z");
        w.line(buoyancy ? "02  P$SBd$Z・x" : "02  W$Sd$Z・x");
    } else if (h19) {
        w.line(buoyancy ? "01  P$SBk$Z" : "01  W$Sk$Z");
        w.line(buoyancy ? "02  P$SBk$Z・x" : "02  W$Sk$Z・x");
    } else {
        w.line(buoyancy ? "01  P$SB$Z" : "01  W");
        w.line(buoyancy ? "02  P$SB$Z・x" : "02  W・x");
    }
    writeGeneralBody(w, g, t);
    w.form(0, buoyancy ? "1行.PFM" : "2行.PFM");
    return 0;
}

// Shows one direction at a time: 2 selects the negative-pressure point, and every other value
// falls back to the check point.
int writeTsunamiCheckPointTable(PageWriter& w, const CheckPointLoadGroup& g, int direction, int column) {
    const int t = direction == 2 ? 2 : 1;
    w.blockSize(generalBlockSize(g, t) + 1);
    if (condition.calculationMethod != 0)
        w.heading(3, "浮力およびモーメント");
    else
        w.heading(2, "検討点毎の浮力");
    w.form(0, "1行.PFM");
    w.form(0, "VEZ_BV01.PFM");
    // A column of 1 or more takes the design symbol whatever the calculation method; column 0 or
    // below follows the method.
    if (column >= 1) {
        w.line("01  P$SBd$Z");
        w.line("02  P$SBd$Z・x");
    } else if (condition.calculationMethod == 1) {
        w.line("01  P$SBk$Z");
        w.line("02  P$SBk$Z・x");
    } else {
        w.line("01  P$SB$Z");
        w.line("02  P$SB$Z・x");
    }
    writeGeneralBody(w, g, t);
    w.form(0, "1行.PFM");
    return 0;
}

// Shows how each design weight arises, weightBase times factor, for example 123.457 x 1.1 =
// 135.803. There are no moments here, so cumulative sums get no carry row and the weight from
// above appears only in the totals.
int writeSlidingDesignTable(PageWriter& w, const CheckPointLoadGroup& g, int headingLevel, int action) {
    const int n = pointsInUse();
    int size = headingLevel > 0 ? 5 : 3;
    // Each check point takes its entries, one totals row and, with direct sums, one separator. Two
    // points with 1 and 2 entries under a heading give 5 + 3 + 4 = 12, plus 1 for the closing
    // form.
    for (int i = 0; i < n; ++i) size += entriesOf(rec(g, i)) + 1 + (chained() ? 0 : 1);
    w.blockSize(size + 1);
    if (headingLevel > 0)
        w.line(cformat("$M%1d 重量およびモーメント(設計用値:", {headingLevel}) + cformat("%s)", {secondTitle(action)}));
    w.form(0, "1行.PFM");
    w.form(0, "1行.PFM");
    w.line("00  ［滑動］");
    w.form(0, "VEZ_BV09.PFM");
    for (int i = 0; i < n; ++i) {
        const CheckPointLoadRecord& r = rec(g, i);
        for (int j = 0; j < entriesOf(r); ++j) {
            const CheckPointLoadEntry& e = entry(r, j);
            w.form(0, "VEZ_BV10.PFM");
            w.line(cformat("01  %s", {e.letter}));
            w.line(cformat("02  %s", {e.name}));
            w.line(cformat("03  %10.3f", {e.weightBase}));
            w.line(cformat("04  %4.2f", {e.factor}));
            w.line(cformat("05  %10.3f", {e.weightDesign}));
        }
        w.form(0, "VEZ_BV11.PFM");
        w.line(labelLine(i, checkPoints[static_cast<std::size_t>(i)].checkLevel));
        w.line(cformat("05\t%10.3f", {r.sumWeight}));
        // Under the direct sums every check point closes with its separator, the last too.
        if (!chained()) w.form(0, "VEZ_BV12.PFM");
    }
    w.form(0, "1行.PFM");
    return 0;
}

// Check 1 writes the overturning table, and any other value the bearing table with mean factors.
// The check changes titles, forms and spacing only; the caller must pass the group summed with the
// matching factors.
int writeDesignLeverTable(PageWriter& w, const CheckPointLoadGroup& g, int t, int check) {
    const bool both = t == 3;
    const bool overturning = check == 1;
    const DirectionFields d{t == 2};
    const int n = pointsInUse();
    int size = (both || !overturning) ? 4 : 3;
    for (int i = 0; i < n; ++i) {
        const CheckPointLoadRecord& r = rec(g, i);
        size += entriesOf(r) + 1 + (chained() ? 0 : 1);
        if (chained() && i < n - 1 && (exceeds(r.carryMomentX1) || exceeds(r.carryMomentX2))) ++size;
    }
    w.blockSize(overturning ? size + 1 : size + 2);
    w.form(0, "1行.PFM");
    w.line(overturning ? "00  ［転倒］" : "00  ［支持力:平均値］");
    if (overturning)
        w.form(0, both ? "VEZ_BV18.PFM" : "VEZ_BV13.PFM");
    else
        w.form(0, both ? "VEZ_BV22.PFM" : "VEZ_BV17.PFM");
    for (int i = 0; i < n; ++i) {
        const CheckPointLoadRecord& r = rec(g, i);
        for (int j = 0; j < entriesOf(r); ++j) {
            const CheckPointLoadEntry& e = entry(r, j);
            w.form(0, both ? "VEZ_BV19.PFM" : "VEZ_BV14.PFM");
            w.line(cformat("01  %s", {e.letter}));
            w.line(cformat("02  %s", {e.name}));
            w.line(cformat("03  %10.3f", {e.weightBase}));
            w.line(cformat("04  %4.2f", {e.factor}));
            w.line(cformat("05  %10.3f", {e.weightDesign}));
            w.line(cformat("06  %7.3f", {d.arm(e)}));
            w.line(cformat("07  %10.3f", {d.moment(e)}));
            if (both) {
                w.line(cformat("08  %7.3f", {e.armX2}));
                w.line(cformat("09  %10.3f", {e.momentX2}));
            }
        }
        w.form(0, both ? "VEZ_BV20.PFM" : "VEZ_BV15.PFM");
        w.line(labelLine(i, checkPoints[static_cast<std::size_t>(i)].checkLevel));
        w.line(cformat("05  %10.3f", {r.sumWeight}));
        w.line(cformat("07  %10.3f", {d.sum(r)}));
        if (both) w.line(cformat("09  %10.3f", {r.sumMomentX2}));
        if (i == n - 1) continue;
        if (!chained()) {
            w.form(0, both ? "VEZ_BV21.PFM" : "VEZ_BV16.PFM");
        } else if (exceeds(r.carryMomentX1) || exceeds(r.carryMomentX2)) {
            w.form(0, both ? "VEZ_BV19.PFM" : "VEZ_BV14.PFM");
            w.line(cformat("06  %7.3f", {d.carryArm(r)}));
            w.line(cformat("07  %10.3f", {d.carryMoment(r)}));
            if (both) {
                w.line(cformat("08  %7.3f", {r.carryArmX2}));
                w.line(cformat("09  %10.3f", {r.carryMomentX2}));
            }
        }
    }
    w.form(0, overturning ? "1行.PFM" : "2行.PFM");
    return 0;
}

int writeInertiaTable(PageWriter& w, const CheckPointLoadGroup& g, int t, int headingLevel, int column) {
    // An unknown direction leaves before anything reaches the page, not even a block size.
    if (t < 1 || t > 3) return 0;
    const int n = pointsInUse();
    bool both = t == 3;
    if (both) {
        // Both directions need their own column only where a negative-pressure point lies
        // at another level than its check point.
        bool differ = false;
        for (int i = 0; i < n; ++i) {
            const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(i)];
            if (std::fabs(cp.checkLevel - cp.negativePressureLevel) > 0.0001) differ = true;
        }
        // With equal levels the vertical arms, and so the moments, are the same in both
        // directions, and t 3 shrinks to a single column taken from the 1-fields.
        both = differ;
    }
    const DirectionFields d{t == 2};

    // b counts the lines ahead of the column titles: heading and spacing for column 0, heading,
    // spacing and coefficient line for a headed design table, the coefficient line alone without a
    // heading.
    const int b = column == 0 ? 2 : (headingLevel > 0 ? 3 : 1);
    int size = both ? b + 3 : b + 2;
    // Every gap between check points takes a line, since it holds either a separator or an
    // unconditional carry row.
    for (int i = 0; i < n; ++i) size += entriesOf(rec(g, i)) + 1 + (i < n - 1 ? 1 : 0);
    w.blockSize(size + 1);

    // The coefficient line is taken from the first record. Without check points in use this reads
    // as a cleared record, so the line shows zeros and a factor of 1.00.
    const CheckPointLoadRecord& first = rec(g, 0);
    const bool h19 = condition.calculationMethod == 1;
    if (column == 0) {
        w.heading(headingLevel, condition.calculationMethod == 0 ? "検討点毎の慣性力" : "慣性力およびモーメント(特性値)");
        w.form(0, "1行.PFM");
        if (both) w.line(cformat("00    Kh = %1.3f", {first.khDesign}));
    } else {
        if (headingLevel > 0) {
            w.heading(headingLevel, cformat("慣性力およびモーメント(設計用値:%s)", {secondTitle(1)}));
            w.form(0, "1行.PFM");
        }
        w.form(0, "1行.PFM");
        const char* check = column == 5 ? "[滑動]" : (column == 6 ? "[転倒]" : "[支持力]");
        // Prints the product in full: factor 2.0 and Kh 0.1 give "2.00 × 0.100 = 0.200".
        w.line(cformat("00   %s  γ$SKh$Z・Kh = %1.2f × %1.3f = %1.3f",
                       {check, first.khFactor, first.kh, first.khDesign}));
    }

    w.form(0, both ? "VEZ_BH06.PFM" : "VEZ_BH01.PFM");
    if (column == 0) {
        w.line(h19 ? "01  W$Sk$Z" : "01  W");
        w.line(h19 ? "02  P$SFk$Z" : "02  P$SF$Z");
        w.line(h19 ? "03  P$SFk$Z・y" : "03  P$SF$Z・y");
    } else {
        // Only the weight symbol changes for column 8; the figure beneath it is the entry's
        // weightDesign for every column.
        w.line(column == 8 ? "01  W$Sk$Z" : "01  W$Sd$Z");
        w.line("02  P$SFd$Z");
        w.line("03  P$SFd$Z・y");
    }

    for (int i = 0; i < n; ++i) {
        const CheckPointLoadRecord& r = rec(g, i);
        for (int j = 0; j < entriesOf(r); ++j) {
            const CheckPointLoadEntry& e = entry(r, j);
            w.form(0, both ? "VEZ_BH07.PFM" : "VEZ_BH02.PFM");
            w.line(cformat("01  %s", {e.letter}));
            w.line(cformat("02  %s", {e.name}));
            w.line(cformat("03  %10.3f", {e.weightDesign}));
            w.line(cformat("04  %5.3f", {r.khDesign}));
            w.line(cformat("05  %10.3f", {e.inertia}));
            w.line(cformat("06  %8.3f", {d.armY(e)}));
            w.line(cformat("07  %10.3f", {d.momentY(e)}));
            if (both) {
                w.line(cformat("08  %8.3f", {e.armY2}));
                w.line(cformat("09  %10.3f", {e.momentY2}));
            }
        }
        const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(i)];
        w.form(0, both ? "VEZ_BH08.PFM" : "VEZ_BH03.PFM");
        // With two columns the moments refer to two different levels, so the label names none. A
        // single column shows the level its arms are measured from, which for t 2 is that of the
        // negative-pressure point.
        if (both)
            w.line("01   " + checkPointLabel(i));
        else
            w.line(labelLine(i, t == 2 ? cp.negativePressureLevel : cp.checkLevel));
        w.line(cformat("05  %10.3f", {r.sumInertia}));
        w.line(cformat("07  %10.3f", {d.sumY(r)}));
        if (both) w.line(cformat("09  %10.3f", {r.sumMomentY2}));
        if (i == n - 1) continue;
        if (!chained()) {
            w.form(0, both ? "VEZ_BH09.PFM" : "VEZ_BH04.PFM");
        } else {
            // The inertia moments are always carried down, whatever their size.
            w.form(0, both ? "VEZ_BH07.PFM" : "VEZ_BH02.PFM");
            // The vertical arm is the drop to the next level. Inertia 10 with moment 20 about
            // level 3 carries 10 x 3 = 30 down to level 0; with a new block's 5 x 1 the next total
            // is 55.
            w.line(cformat("06  %8.3f", {d.carryArmY(r)}));
            w.line(cformat("07  %10.3f", {d.carryMomentY(r)}));
            if (both) {
                w.line(cformat("08  %8.3f", {r.carryArmY2}));
                w.line(cformat("09  %10.3f", {r.carryMomentY2}));
            }
        }
    }
    w.form(0, "1行.PFM");
    return 0;
}

}  // namespace engine
