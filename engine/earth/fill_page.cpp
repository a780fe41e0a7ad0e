// The fill pull-out check file 中詰め抜け出し.TXT (all three methods side by side) and the
// report page "%02dSNAKA.PDT" (the method in use), from the fill earth-pressure records.
// writeFillPullOutCheckFile and writeFillPullOutPages are declared with the other steps in
// engine/core/steps.h.
#include "engine/core/report_case_order.h"
#include "engine/earth/fill_page.h"
#include "engine/earth/fill_figure.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/stability_records.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// Indexed by action * 2 + direction, so action 1 with direction 0 gives entry 2, the earthquake
// case acting from the seaward side. Only the check file uses these texts; the page builds its
// titles from condition.caseTitles.
constexpr const char* kCaseLabels[6] = {
    "波圧時－波の山が作用",   "波圧時－波の谷が作用", "地震時－港外側から作用",
    "地震時－港内側から作用", "津波時－押し波作用",   "津波時－引き波作用",
};

// Index of the action title that belongs to the calculation method; a value other than 1 or 2
// falls back to entry 0.
int titleSet() { return condition.calculationMethod == 1 ? 1 : condition.calculationMethod == 2 ? 2 : 0; }

// Direction 1 is labelled with the point's negative pressure level, the other direction with its
// check level, so one point can carry two different levels in its labels.
double levelOf(int k, int direction) {
    const CheckPointRecord& p = checkPoints[static_cast<std::size_t>(k)];
    return direction == 1 ? p.negativePressureLevel : p.checkLevel;
}

// "c点 < -5.000m 面 >" or "Sec.3 < -5.000m 面 >".
std::string pointLabel(int k, int direction) {
    // Notation 0 letters the points from 'a': k = 0 gives "a点" and k = 2 gives "c点".
    if (condition.checkPointNotation == 0)
        return cformat("%c点 < %+7.3fm 面 >", {static_cast<char>('a' + k), levelOf(k, direction)});
    // The other notations number the points from 1 while k counts from 0, hence k + 1.
    return cformat("%s%d < %+7.3fm 面 >", {CheckPointLabelPrefix, k + 1, levelOf(k, direction)});
}

// Turns a block table slot into the block's letter. The letter follows the drawing order, not the
// slot number, and starts again after Z: order 0 gives A, order 25 gives Z and order 26 gives A.
char blockLetter(int slot) {
    // A slot outside the table yields '?' instead of an index past its end.
    if (slot < 0 || slot >= kBlockSlots) return '?';
    return static_cast<char>('A' + blockTable.drawingOrder[static_cast<std::size_t>(slot)] % 26);
}

// These four counts come from the records and bound the loops over fixed-size arrays. Clamping
// keeps the loops within the arrays, and a negative count becomes 0, which leaves the loop without
// a pass. Loops over these arrays should take their bound from here, not from the raw count.
int columnBlocks(const FillPressurePoint& p) { return std::clamp(p.columnBlockCount, 0, kMaxColumnBlocks); }
int profilePoints(const FillPressurePoint& p) { return std::clamp(p.profile.pointCount, 0, kMaxProfilePoints); }
int surchargeTerms(const FillPressurePoint& p) { return std::clamp(p.surcharge.termCount, 0, kMaxSurchargeTerms); }
int armCount(const FillFrictionBlock& b) { return std::clamp(b.armCount, 0, kMaxFrictionArms); }

// A text that is written in pieces, broken into lines: the check file writes each line as
// it stands, the page writes each with its own continuation.
struct Lines {
    // Completed lines in writing order. The callers read only this list, so text still in
    // `current` is not written until finish() has moved it here.
    std::vector<std::string> done;
    std::string current;
    void add(const std::string& s) { current += s; }
    // The continuation goes into the new line at once, so text added afterwards follows the indent
    // or, on the page, the row number.
    void breakLine(const std::string& continuation) {
        done.push_back(current);
        current = continuation;
    }
    // Pushes whatever has been collected, even when a break has just happened and only the
    // continuation and the closing total stand in the line.
    void finish() { done.push_back(current); current.clear(); }
};

// Appends a number that its line does not name (a term of a fraction, a value after a term
// written apart), named by its writer.
void appendNamed(std::string& text, const char* name, std::string_view format, double value) {
    // The scope has to be alive while the value is formatted, so it is a named local that lasts to
    // the end of the function.
    const QuantityScope quantity(name);
    appendFormatted(text, format, {value});
}

// The surcharge "q = ..." with the terms broken after the third, sixth ... one. `unit` is
// the unit text, `lead` what begins the q line and `continuation` the next lines' start.
void surchargeLines(const FillPressurePoint& p, Lines& out, const std::string& lead, const std::string& cont,
                    const std::string& unit, bool page, std::vector<std::string>& omegaLines) {
    // The text takes one of three shapes: a plain zero, a single product on one line, or a sum of
    // products with line breaks. The uniform surcharge leads the sum when it is present. The total
    // is read from the record and not added up here.
    const SurchargeTerms& s = p.surcharge;
    const double q = s.surchargeTotal, w = s.uniformSurcharge;
    // A total of 0.0001 or less is printed as a fixed 0.000, and the early return also leaves
    // omegaLines empty, so the caller writes no ω line.
    if (q <= 0.0001) {
        out.add(lead + cformat(" q =  0.000 (%s)", {unit}));
        out.finish();
        return;
    }
    // The ω line goes into its own list because the callers write it ahead of the q lines. On the
    // page it needs the row number 00 in front.
    if (w > 0.0001) omegaLines.push_back(cformat(page ? "00   ω = %1.3f (%s)" : "  ω = %1.3f (%s)", {w, unit}));
    const int n = surchargeTerms(p);
    // Counts 0 and 1 both come here and print the first term slot; from two terms on the sum is
    // built piece by piece.
    if (n < 2) {
        if (w > 0.0001)
            out.add(lead + cformat(" q =  %1.3f + %1.3f × %1.3f  = %1.3f (%s)",
                                   {w, s.termThickness[0], s.termUnitWeight[0], q, unit}));
        else
            out.add(lead + cformat(" q =  %1.3f × %1.3f  = %1.3f (%s)", {s.termThickness[0], s.termUnitWeight[0], q, unit}));
        out.finish();
        return;
    }
    out.add(lead + (w > 0.0001 ? cformat(" q = %1.3f + ", {w}) : std::string(" q = ")));
    for (int i = 0; i < n; ++i) {
        out.add(cformat("%6.3f × %6.3f", {s.termThickness[i], s.termUnitWeight[i]}));
        if (i + 1 < n) out.add(" + ");
        // The break comes after the " + " has been added, so a broken line ends with its plus
        // sign. Four terms give three products and a plus, then the fourth product with the total.
        // Exactly three terms leave the total alone on the second line.
        if ((i + 1) % 3 == 0) out.breakLine(cont);
    }
    out.add(cformat(" = %6.3f (%s)", {q, unit}));
    out.finish();
}

// "1/2×(p0 + p1) × h" of every profile interval the block takes, broken after the second,
// fourth ... term.
void thrustLines(const FillPressurePoint& p, int b, Lines& out, const std::string& cont) {
    // Its terms are named by the thrust they make up.
    const QuantityScope name("中詰め土圧 P");
    // Interval j lies between profile points j - 1 and j and has the height pointThickness[j],
    // which is why the search starts at 1. Pressures 8 and 40 over 9 m give the term 1/2×(8 +
    // 40)×9 = 216.
    const FillPressureProfile& f = p.profile;
    std::vector<int> owned;
    // b is the position in the point's own list of column blocks, the same index as in
    // frictionBlocks, and not a block table slot.
    for (int j = 1; j < profilePoints(p); ++j)
        if (f.pointOwner[j] == b) owned.push_back(j);
    // The intervals are gathered first so that the number of terms is known and the last one gets
    // no plus sign.
    const int n = static_cast<int>(owned.size());
    for (int i = 0; i < n; ++i) {
        const int j = owned[static_cast<std::size_t>(i)];
        out.add(cformat("1/2×(%1.3f + %1.3f) × %1.3f", {f.pointPressure[j - 1], f.pointPressure[j], f.pointThickness[j]}));
        if (i + 1 < n) out.add(" + ");
        if ((i + 1) % 2 == 0) out.breakLine(cont);
    }
    // The thrust comes from the record, so a block that owns no interval still gets a line with
    // its total.
    out.add(cformat(" = %1.3f  (kN/m)", {p.frictionBlocks[b].fillThrust}));
    out.finish();
}

// Joins the arms with plus signs but without brackets; both callers put them inside "Mf = F × (
// ... )". With no arms the text is empty.
std::string armsText(const FillFrictionBlock& fb) {
    const QuantityScope name("抵抗モーメント Mf の腕 l");
    std::string s;
    for (int i = 0; i < armCount(fb); ++i) {
        if (i > 0) s += " + ";
        s += cformat("%1.3f", {fb.arms[i]});
    }
    return s;
}

// Gives only the left side of the sum, one moment per column block. The callers add the total from
// the record and call this only when there is more than one block.
std::string momentSum(const FillPressurePoint& p) {
    const QuantityScope name("抵抗モーメントの合計 ∑Mf");
    std::string s;
    for (int b = 0; b < columnBlocks(p); ++b) {
        if (b > 0) s += " + ";
        s += cformat("%1.3f", {p.frictionBlocks[b].frictionMoment});
    }
    return s;
}

using CaseKey = ReportCase;

// The heading order decides which case the n-th step of the page loop stands for, and with it
// which cases come next to each other.
CaseKey caseAt(int n) { return reportCaseAt(condition.headingOrder, n); }

}  // namespace

// Writes one check point of one case and prints all three methods whatever method is set. The
// per-method arrays hold the safety factor method in slot 0, H19 in slot 1 and H30 in slot 2.
// Results and verdicts are taken from the record as they are; nothing is recalculated, so the
// printed formulas have to match the step that filled it. It always returns 0.
int writeFillPullOutCheckBlock(platform::TextWriter& out, int tide, int action, int direction, int k,
                               const FillPressurePoint& p) {
    const std::string equals(90, '=');
    std::string dashes(90, '-');
    out.line(equals);
    // The label index combines action and direction: action 2 with direction 1 gives entry 5, the
    // drawback of the tsunami.
    out.line(cformat("%s  %+1.3f(m) [%s]   ", {TideLabel[static_cast<std::size_t>(tide)], condition.tideLevels[tide],
                                                  kCaseLabels[action * 2 + direction]}) +
             " " + pointLabel(k, direction));
    out.line(dashes);
    out.line("載荷重");
    {
        Lines q;
        std::vector<std::string> omega;
        surchargeLines(p, q, " ", "   ", "kN/m2", false, omega);
        for (const auto& l : omega) out.line(l);
        for (const auto& l : q.done) out.line(l);
    }
    const FillPressureProfile& f = p.profile;
    const double K = p.earthPressureCoefficient, q = p.surcharge.surchargeTotal;
    out.line();
    out.line("中詰め土圧強度");
    for (int j = 0; j < profilePoints(p); ++j) {
        // The first point has no interval above it, so its pressure comes from the surcharge
        // alone: q = 20 with K = 0.6 gives p = 12. When the pressure is practically zero only the
        // value is printed.
        if (j == 0) {
            if (f.pointPressure[0] > 0.0001)
                out.line(cformat("  DL = %+7.3f(m)    p = %6.3f × %4.2f = %7.3f (kN/m2)", {f.pointLevel[0], q, K, f.pointPressure[0]}));
            else
                out.line(cformat("  DL = %+7.3f(m)    p = %7.3f (kN/m2)", {f.pointLevel[0], f.pointPressure[0]}));
        } else if (f.pointKind[j] == 3) {
            // Kind 3 shows the full increase over the interval: 3 m × 10 × 0.6 on top of a
            // previous pressure of 12 gives 30. The previous pressure is at j - 1, which exists
            // because j = 0 was handled above.
            out.line(cformat("  DL = %+7.3f(m)    p = %6.3f × %6.3f × %4.2f + %7.3f = %7.3f (kN/m2)",
                             {f.pointLevel[j], f.pointThickness[j], f.pointUnitWeight[j], K, f.pointPressure[j - 1],
                              f.pointPressure[j]}));
        } else {
            // The other kinds print the pressure without a derivation.
            out.line(cformat("  DL = %+7.3f(m)    p = %7.3f (kN/m2)", {f.pointLevel[j], f.pointPressure[j]}));
        }
    }
    out.line();
    out.line();
    const int blocks = columnBlocks(p);
    for (int b = 0; b < blocks; ++b) {
        const FillFrictionBlock& fb = p.frictionBlocks[b];
        // The heading is needed only to tell several blocks apart. columnBlocks[b] supplies the
        // slot for the letter, while b itself selects the friction block.
        if (blocks > 1) out.line(cformat("ブロック%c部分", {blockLetter(p.columnBlocks[b])}));
        out.line("中詰め土圧");
        Lines t;
        t.add("  P = ");
        thrustLines(p, b, t, "   ");
        for (const auto& l : t.done) out.line(l);
        out.line();
        out.line("中詰めによる壁面摩擦によって生じる抵抗力");
        // The resisting force is the thrust times the wall friction coefficient: 216 × 0.6 =
        // 129.6. The next step multiplies this force by the sum of the arms.
        out.line(cformat("  F = %1.3f × %1.2f = %1.3f (kN/m)", {fb.fillThrust, p.wallFrictionCoefficient, fb.frictionForce}));
        out.line();
        out.line("中詰めによる壁面摩擦によって生じる抵抗モーメント");
        out.line(cformat("  Mf = %1.3f × (", {fb.frictionForce}) + armsText(fb) +
                 cformat(") = %1.3f (kN･m/m)", {fb.frictionMoment}));
        out.line();
    }
    if (blocks > 1) {
        out.line();
        out.line("抵抗モーメントの合計");
        out.line("  ∑Mf = " + momentSum(p) + cformat(" = %1.3f (kN･m/m)", {p.sumFrictionMoment}));
    }
    if (condition.calculationMethod == 1)
        out.line(cformat("  Mfd = %1.2f × %1.3f = %1.3f (kN･m/m)",
                         {p.frictionMomentFactor, p.sumFrictionMoment, p.designFrictionMoment}));
    out.line();
    // Prints the vertical moment for one method slot s. The fill's buoyancy is taken off its
    // weight before the deduction, so 500 - (300 - 100) leaves 300.
    auto moments = [&](int s) {
        out.line(cformat("  Wt = %1.3f - ( %1.3f - %1.3f ) = %1.3f  (kN･m/m)",
                         {p.verticalMoment[s], p.fillWeightMoment[s], p.fillBuoyancyMoment[s], p.netVerticalMoment[s]}));
        out.line(cformat("    壁体に作用する全鉛直力モーメント : %10.3f (kN･m/m)", {p.verticalMoment[s]}));
        out.line(cformat("    控除する中詰め材の重量モーメント : %10.3f (kN･m/m)", {p.fillWeightMoment[s]}));
        out.line(cformat("    控除する中詰め材の浮力モーメント : %10.3f (kN･m/m)", {p.fillBuoyancyMoment[s]}));
    };
    out.line("《安全率法》");
    out.line("中詰重量を除いた全鉛直力モーメント(特性値)");
    moments(0);
    out.line();
    out.line("全水平力モーメント(特性値)");
    out.line(cformat("  Ph = %1.3f  (kN･m/m)", {p.horizontalMoment[0]}));
    out.line();
    out.line("転倒に対する安全率");
    // This line, the one with the bar and the one with the horizontal moment form a fraction in
    // plain text. The leading spaces and number widths place the numerator and denominator over
    // and under the bar, so change them together.
    out.line(cformat("       %9.3f +%9.3f  ", {p.netVerticalMoment[0], p.sumFrictionMoment}));
    {
        std::string l = cformat("   F = ─────────── = %1.3f", {p.pullOutSafetyFactor});
        // Verdict 0 prints OK and 1 prints OUT, each with the required factor; another value
        // leaves the judgement blank.
        if (p.pullOutVerdict == 0) l += cformat("  ≧ %1.2f  ... OK", {p.requiredPullOutSafety});
        else if (p.pullOutVerdict == 1) l += cformat("  ＜ %1.2f  ... OUT", {p.requiredPullOutSafety});
        else l += "  ";
        out.line(l);
    }
    out.line(cformat("              %9.3f     ", {p.horizontalMoment[0]}));
    out.line();
    out.line();
    out.line("《H19部分係数法》");
    out.line("中詰重量を除いた全鉛直力モーメント(設計用値)");
    moments(1);
    out.line();
    out.line("全水平力モーメント(設計用値)");
    out.line(cformat("  Ph = %1.3f  (kN･m/m)", {p.horizontalMoment[1]}));
    out.line();
    out.line("照査");
    out.line(cformat("  耐力   Wt + Mfd = %8.3f + %8.3f  = %8.3f (kN・m/m)",
                     {p.netVerticalMoment[1], p.designFrictionMoment, p.h19Resistance}));
    out.line(cformat("  作用力 γa・Ph  = %4.2f × %8.3f     = %8.3f (kN・m/m)",
                     {p.h19StructureFactor, p.h19Action, p.h19DesignAction}));
    out.line("  耐力作用比");
    {
        std::string l = cformat("           %8.3f / %8.3f = %6.3f", {p.h19Resistance, p.h19DesignAction, p.h19Ratio});
        // Here the ratio is resistance over action, so a value of 1.0 or more passes.
        l += p.h19Verdict == 0 ? "  ≧ 1.0  ... OK" : p.h19Verdict == 1 ? "  ＜ 1.0  ... OUT" : "  ";
        out.line(l);
    }
    out.line();
    out.line();
    out.line("《H30部分係数法》");
    out.line("中詰重量を除いた全鉛直力モーメント(設計用値=特性値)");
    moments(2);
    out.line();
    out.line("全水平力モーメント(設計用値=特性値)");
    out.line(cformat("  Ph = %1.3f  (kN･m/m)", {p.horizontalMoment[2]}));
    out.line();
    out.line("照査");
    // H30 applies its factor to the sum of Wt and the unfactored friction moment, whereas the H19
    // resistance adds the design value Mfd.
    out.line(cformat("  抵抗項 Rd = γR（Wt + Mf）= %4.2f × (%8.3f + %8.3f)  = %8.3f (kN・m/m)",
                     {p.h30ResistFactor, p.netVerticalMoment[2], p.sumFrictionMoment, p.h30Resistance}));
    out.line(cformat("  荷重項 Sd = γS・Ph  = %4.2f × %8.3f     = %8.3f (kN・m/m)",
                     {p.h30LoadFactor, p.horizontalMoment[2], p.h30Action}));
    out.line(cformat("  %10s", {CheckRatioLabel}));
    {
        std::string l = cformat("      m・Sd/Rd = %4.2f × %8.3f / %8.3f = %6.3f",
                                {p.h30AdjustFactor, p.h30Action, p.h30Resistance, p.h30Ratio});
        // The ratio is action over resistance, the reverse of the H19 one, so here passing means
        // 1.0 or less.
        l += p.h30Verdict == 0 ? "  ≦ 1.0  ... OK" : p.h30Verdict == 1 ? "  ＞ 1.0  ... OUT" : "  ";
        out.line(l);
    }
    out.line(dashes);
    out.line();
    out.line();
    out.line();
    out.line();
    return 0;
}

// Writes the computed points in plain case index order, independent of the heading order used for
// the page. Returns 1 only when the file cannot be opened, after reporting it; the result of
// closing goes to outputWritten and does not change the return value.
int writeFillPullOutCheckFile() {
    const OutputScope scope("中詰め抜け出し.TXT");
    platform::TextWriter out;
    if (!out.openReplacing(programFile("中詰め抜け出し.TXT"))) {
        tellOutputNotWritten("中詰め抜け出し.TXT", "中詰め抜け出し CheckFile OPEN不可", platform::Icon::None);
        return 1;
    }
    const int points = usedCheckPoints();
    for (int c = 0; c < kCaseCount; ++c) {
        if (fillPressureCases[static_cast<std::size_t>(c)].caseComputed != 1) continue;
        for (int k = 0; k < points; ++k) {
            const FillPressurePoint& p = fillPressurePoint(c, k);
            if (p.pointComputed != 1) continue;
            // Takes the case index apart into six cases per tide and two directions per action: c
            // = 9 gives tide 1, action 1 and direction 1.
            writeFillPullOutCheckBlock(out, c / 6, (c % 6) / 2, c % 2, k, p);
        }
    }
    outputWritten(out.close(), "中詰め抜け出し.TXT");
    return 0;
}

// Writes the body of one check point for the method in use. Text rows follow a line that names
// their form and begin with a two-digit row number counted from 00 within that form. A row added
// to a block therefore needs a matching number and a form with room for it.
int writeFillPullOutPageBody(PageWriter& w, const FillPressurePoint& p) {
    const int blocks = columnBlocks(p);
    // With several blocks the texts move in by one space under their block heading.
    const std::string pre = blocks > 1 ? " " : "";
    // m selects the slot in the per-method arrays as well as the closing check. The clamp keeps an
    // unexpected method value inside those arrays.
    const int m = std::clamp(condition.calculationMethod, 0, kMethodSlots - 1);
    w.line("$0  1行.PFM");
    w.line("00   載荷重");
    w.line("$2  1行.PFM");
    {
        Lines q;
        std::vector<std::string> omega;
        surchargeLines(p, q, "00   ", "00     ", "kN/m$U2$Z", true, omega);
        for (const auto& l : omega) {
            w.line(l);
            // The form line written before this loop serves the first ω row; this one then serves
            // the row that follows, be it another ω row or the first q row.
            w.line("$2  1行.PFM");
        }
        for (std::size_t i = 0; i < q.done.size(); ++i) {
            // The first row already has its form line from above, so only continuation rows need
            // their own.
            if (i > 0) w.line("$2  1行.PFM");
            w.line(q.done[i]);
        }
    }
    const FillPressureProfile& f = p.profile;
    const double K = p.earthPressureCoefficient, q = p.surcharge.surchargeTotal;
    w.line("$2  1行.PFM");
    w.line("$0  1行.PFM");
    w.line(cformat("00   中詰め土圧強度 (土圧係数 K=%4.2f)", {K}));
    for (int j = 0; j < profilePoints(p); ++j) {
        w.line("$2  1行.PFM");
        if (j == 0) {
            if (f.pointPressure[0] > 0.0001)
                w.line(cformat("00    DL = %+7.3f (m)    p = %6.3f × %4.2f = %7.3f (kN/m$U2$Z)",
                               {f.pointLevel[0], q, K, f.pointPressure[0]}));
            else
                w.line(cformat("00    DL = %+7.3f (m)    p = %7.3f (kN/m$U2$Z)", {f.pointLevel[0], f.pointPressure[0]}));
        } else if (f.pointKind[j] == 3) {
            // Same derivation as in the check file, and the same kinds get it; only the row number
            // and the unit markup differ.
            w.line(cformat("00    DL = %+7.3f (m)    p = %6.3f × %6.3f × %4.2f + %7.3f = %7.3f (kN/m$U2$Z)",
                           {f.pointLevel[j], f.pointThickness[j], f.pointUnitWeight[j], K, f.pointPressure[j - 1],
                            f.pointPressure[j]}));
        } else {
            w.line(cformat("00    DL = %+7.3f (m)    p = %7.3f (kN/m$U2$Z)", {f.pointLevel[j], f.pointPressure[j]}));
        }
    }
    w.line("$2  1行.PFM");
    for (int b = 0; b < blocks; ++b) {
        const FillFrictionBlock& fb = p.frictionBlocks[b];
        if (blocks > 1) {
            w.line("$0  1行.PFM");
            w.line(cformat("00   ブロック%c部分", {blockLetter(p.columnBlocks[b])}));
        }
        w.line("$0  1行.PFM");
        w.line("00   " + pre + "中詰め土圧");
        w.line("$2  1行.PFM");
        Lines t;
        t.add("00     " + pre + "P = ");
        // Continuation rows also begin with 00, since each broken line is the first row of a new
        // one-row form.
        thrustLines(p, b, t, "00      " + pre);
        for (std::size_t i = 0; i < t.done.size(); ++i) {
            if (i > 0) w.line("$2  1行.PFM");
            w.line(t.done[i]);
        }
        w.line("$2  1行.PFM");
        w.line("$0  3行.PFM");
        w.line("00   " + pre + "中詰めによる壁面摩擦によって生じる抵抗力");
        w.line(cformat("01     %sF = P・f = %1.3f × %1.2f = %1.3f (kN/m)",
                       {pre, fb.fillThrust, p.wallFrictionCoefficient, fb.frictionForce}));
        w.line("$0  1行.PFM");
        w.line("00   " + pre + "中詰めによる壁面摩擦によって生じる抵抗モーメント");
        w.line("$2  1行.PFM");
        std::string moment = cformat("00     %sMf = F・l = %1.3f × (", {pre, fb.frictionForce}) + armsText(fb);
        // The result stands after the bracket with the arms, apart from the "Mf =" that names it,
        // so it is given its name here.
        appendNamed(moment, "抵抗モーメント Mf", ") = %1.3f (kN・m/m)", fb.frictionMoment);
        w.line(moment);
        w.line("$2  1行.PFM");
    }
    if (blocks > 1) {
        w.line("$0  1行.PFM");
        w.line("00   抵抗モーメントの合計");
        w.line("$2  1行.PFM");
        std::string sum = "00    ∑Mf = " + momentSum(p);
        appendNamed(sum, "抵抗モーメントの合計 ∑Mf", " = %1.3f (kN・m/m)", p.sumFrictionMoment);
        w.line(sum);
        w.line("$2  1行.PFM");
    }
    // Only method 1 works with a factored friction moment, which its check further down adds to
    // Wt.
    if (m == 1) {
        w.line("$2  2行.PFM");
        w.line("00   抵抗モーメントの設計用値(γ$SMf$Z=γ$SWSAND$Z)");
        w.line(cformat("01     Mf$Sd$Z = γ$SMf$Z × Mf = %1.2f × %1.3f = %1.3f (kN・m/m)",
                       {p.frictionMomentFactor, p.sumFrictionMoment, p.designFrictionMoment}));
        w.line("$2  1行.PFM");
    }
    w.line("$2  1行.PFM");
    w.line("$0  6行.PFM");
    w.line("00   中詰重量を除いた全鉛直力モーメント");
    w.line(cformat("01     Wt = %1.3f - ( %1.3f - %1.3f ) = %1.3f  (kN・m/m)",
                   {p.verticalMoment[m], p.fillWeightMoment[m], p.fillBuoyancyMoment[m], p.netVerticalMoment[m]}));
    w.line(cformat("02       壁体に作用する全鉛直力モーメント : %10.3f (kN・m/m)", {p.verticalMoment[m]}));
    w.line(cformat("03       控除する中詰め材の重量モーメント : %10.3f (kN・m/m)", {p.fillWeightMoment[m]}));
    w.line(cformat("04       控除する中詰め材の浮力モーメント : %10.3f (kN・m/m)", {p.fillBuoyancyMoment[m]}));
    w.line("$0  3行.PFM");
    w.line("00   全水平力モーメント");
    w.line(cformat("01     Ph = %1.3f  (kN・m/m)", {p.horizontalMoment[m]}));
    if (m == 0) {
        w.line("$0  6行.PFM");
        w.line("00   転倒に対する安全率");
        std::string above = "01         ";
        // The numbers of the fraction stand on rows without a symbol, so numerator and denominator
        // are each named as they are added. As in the check file, the spaces line them up with the
        // bar on row 02.
        appendNamed(above, "転倒に対する安全率 F の分子 Wt", "%9.3f", p.netVerticalMoment[0]);
        appendNamed(above, "転倒に対する安全率 F の分子 Mf", " +%9.3f  ", p.sumFrictionMoment);
        w.line(above);
        std::string l = cformat("02     F = ─────────── = %1.3f", {p.pullOutSafetyFactor});
        if (p.pullOutVerdict == 0) l += cformat("  ≧ %1.2f  ... OK", {p.requiredPullOutSafety});
        else if (p.pullOutVerdict == 1) l += cformat("  ＜ %1.2f  ... OUT", {p.requiredPullOutSafety});
        else l += "  ";
        w.line(l);
        std::string below = "03                ";
        appendNamed(below, "転倒に対する安全率 F の分母 Ph", "%9.3f     ", p.horizontalMoment[0]);
        w.line(below);
    } else if (m == 1) {
        w.line("$0  7行.PFM");
        w.line("00   転倒照査");
        w.line(cformat("01    耐力   Wt + Mf$Sd$Z = %8.3f + %8.3f  = %8.3f (kN・m/m)",
                       {p.netVerticalMoment[1], p.designFrictionMoment, p.h19Resistance}));
        w.line(cformat("02    作用力 γ$Sa$Z・Ph  = %4.2f × %8.3f     = %8.3f (kN・m/m)",
                       {p.h19StructureFactor, p.horizontalMoment[1], p.h19DesignAction}));
        w.line("03    耐力作用比");
        std::string l = "04             ";
        // The three numbers of the ratio share a row that has no symbols, hence one name for each.
        appendNamed(l, "耐力", "%8.3f", p.h19Resistance);
        appendNamed(l, "作用力", " / %8.3f", p.h19DesignAction);
        appendNamed(l, "耐力作用比", " = %6.3f", p.h19Ratio);
        l += p.h19Verdict == 0 ? "  ≧ 1.00  ... OK" : p.h19Verdict == 1 ? "  ＜ 1.00  ... OUT" : "  ";
        w.line(l);
    } else {
        w.line("$0  7行.PFM");
        w.line("00   転倒照査");
        w.line(cformat("01    抵抗項 Rd = γ$SR$Z(Wt+Mf) = %4.2f ×(%8.3f + %7.3f) = %8.3f (kN・m/m)",
                       {p.h30ResistFactor, p.netVerticalMoment[2], p.sumFrictionMoment, p.h30Resistance}));
        w.line(cformat("02    荷重項 Sd = γ$SS$Z・Ph    = %4.2f × %8.3f            = %8.3f (kN・m/m)",
                       {p.h30LoadFactor, p.horizontalMoment[2], p.h30Action}));
        w.line(cformat("03    %10s", {CheckRatioLabel}));
        std::string l = cformat("04            m・Sd/Rd = %4.2f ×%8.3f /%8.3f = %6.3f",
                                {p.h30AdjustFactor, p.h30Action, p.h30Resistance, p.h30Ratio});
        // Passing means at most 1.00 here, since the action stands above the resistance; in the
        // H19 branch it means at least 1.00.
        l += p.h30Verdict == 0 ? "  ≦ 1.00  ... OK" : p.h30Verdict == 1 ? "  ＞ 1.00  ... OUT" : "  ";
        w.line(l);
    }
    return 0;
}

// Returns 1 when no case has been computed and there is nothing to write. A page that cannot be
// opened returns 0, and then the figures are not written either.
int writeFillPullOutPages() {
    bool any = false;
    for (const FillPressureCase& c : fillPressureCases) any = any || c.caseComputed == 1;
    if (!any) return 1;
    const int points = usedCheckPoints();
    {
        // The writer lives in its own block so that it is gone before the figures are written.
        PageWriter w(kPageFillPullOut, "SNAKA");
        if (!w.isOpen()) return 0;
        w.header("中詰め抜け出しの検討");
        w.line("$M0 中詰め抜け出しの検討");
        w.line("$1  1行.PFM");
        const int headings = condition.headingPrint;
        bool firstWritten = true;
        int lastGroup = -1;
        for (int n = 0; n < kCaseCount; ++n) {
            const CaseKey key = caseAt(n);
            const int c = caseIndex(key.tide, key.action, key.direction);
            // Skipped cases leave before the group variables are touched, so the first heading
            // belongs to the first case actually written. Unlike the check file, the page also
            // requires the case to be active.
            if (!caseActive(c) || fillPressureCases[static_cast<std::size_t>(c)].caseComputed != 1) continue;
            const int group = condition.headingOrder == 0 ? key.tide : key.action;
            // A group is recognised only by its difference from the previous case, so the case
            // order has to keep the cases of one tide or one action together; otherwise a group
            // heading would appear twice.
            const bool newGroup = firstWritten || group != lastGroup;
            // Copied before the flag is cleared, because the form lines below still need to know
            // whether this is the first case.
            const bool first = firstWritten;
            firstWritten = false;
            lastGroup = group;
            const std::string& tideName = TideLabel[static_cast<std::size_t>(key.tide)];
            const double tideLevel = condition.tideLevels[key.tide];
            const auto& titles = condition.caseTitles[static_cast<std::size_t>(key.action)];
            if (newGroup && headings == 1) {
                if (condition.headingOrder == 0) w.line(cformat("$M1 %s%+7.3fm", {tideName, tideLevel}));
                else w.line(cformat("$M1 %s", {titles[static_cast<std::size_t>(titleSet())]}));
                w.line(first ? "$0  1行.PFM" : "$1  1行.PFM");
            }
            // The title joins the action's name for the current method with the direction text,
            // which the same title list keeps in entries 6 and 7.
            const std::string title = titles[static_cast<std::size_t>(titleSet())] + "－" + titles[key.direction == 0 ? 6u : 7u];
            if (condition.headingOrder == 0)
                w.line(cformat("$M%d %s%+7.3fm %s", {headings + 1, tideName, tideLevel, title}));
            else
                w.line(cformat("$M%d %s %s%+7.3fm", {headings + 1, title, tideName, tideLevel}));
            // A case right under its group heading takes the $0 form line and later cases of the
            // group take $1. Without group headings only the first case on the page takes $0.
            if (headings == 1) w.line(newGroup ? "$0  1行.PFM" : "$1  1行.PFM");
            else w.line(first ? "$0  1行.PFM" : "$1  1行.PFM");
            bool firstPoint = true;
            for (int k = 0; k < points; ++k) {
                const FillPressurePoint& p = fillPressurePoint(c, k);
                if (p.pointComputed != 1) continue;
                w.line(firstPoint ? "$0  2行.PFM" : "$1  2行.PFM");
                firstPoint = false;
                w.line("00   " + pointLabel(k, key.direction));
                writeFillPullOutPageBody(w, p);
                // The name is made of the two-digit case index and the point index: case 9, point
                // 2 gives SNAKA092.PZK. The page refers to the figure by this name, so a change
                // here has to be matched where the figure is written.
                w.figure(cformat("SNAKA%02d%1d.PZK", {c, k}));
            }
        }
        w.end();
    }
    writeFillPullOutFigures();
    return 0;
}

}  // namespace engine
