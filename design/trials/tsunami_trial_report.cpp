/*
 * Builds the text lines of the tsunami trial report page and of its figure list, then writes both
 * to disk. A dispatcher picks one of three page layouts by the version of the trial data. Each
 * layout creates a Writer and calls its section methods in page order, since every section simply
 * appends lines to the shared page. The Writer takes trial results and water history through
 * pointers in the inputs, which have to stay valid until the report is returned. Row counts
 * announced in "$R" lines come from the same limit as the row loops, so the two must change
 * together.
 */
#include "design/trials/tsunami_trial_report.h"

#include "design/model/fixedtext.h"
#include "common/page_lines.h"
#include "design/trials/tsunami_trial_view.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace fs = std::filesystem;

namespace {

// Fixed-point text of width w with d decimals. Fp differs only in the fourth argument, which puts
// a plus before values above zero; levels use Fp, while times, ratios and differences use F.
std::string F(double v, int w, int d) {
    return formatNumberFixed(v, static_cast<int16_t>(w), static_cast<int16_t>(d), 0, 0);
}
std::string Fp(double v, int w, int d) {
    return formatNumberFixed(v, static_cast<int16_t>(w), static_cast<int16_t>(d), 1, 0);
}
std::string shortest(double v) { return platform::formatRealGeneral(v); }
std::string form(const char* name) { return pageFormLine(0, name); }

// Splits the formulas by the coefficients they print: kinds 0, 1 and 5 show aI and dashes for ηf,
// the others show ηf and dashes for aI. An index outside 0 to 5 falls into the second group.
bool tanimotoKind(int16_t formula) { return formula == 0 || formula == 1 || formula == 5; }

// Indexed by the formula number. Each name is filled with blanks to 18 columns, a kanji counting
// as two, so the text after the comma keeps one width.
const char* const kFormulaNames[6] = {"谷本式            ", "修正谷本式        ", "静水圧差式        ",
                                      "水工研提案式      ", "静水圧差式(非越流)", "谷本式(消波被覆時)"};
const char* const kDirections[2] = {"00   [押し波時]", "00   [引き波時]"};
constexpr char kTrialForm[] = "VEX_TRL03.PFM";

// The range check guards the table lookup: a formula such as 9 gives only the overflow text and
// its comma.
std::string formulaNameLine(const TrialStepConditions& s) {
    std::string t = s.overflow != 0 ? "越流  ," : "非越流,";
    if (s.formula >= 0 && s.formula <= 5) t += kFormulaNames[s.formula];
    return t;
}

// The 16-bit count of a "$R" line.
std::string repeatLine(int n) { return "$R  " + std::to_string(static_cast<int16_t>(n)); }

// Collects the lines of one report. It keeps references to the inputs and copies nothing from
// them, so it is used within one call and the finished report is returned by value.
class Writer {
public:
    // Dereferences both pointers at once, so trial and history must be set before a Writer is
    // made.
    explicit Writer(const TrialReportInputs& in) : in_(in), d_(*in.trial), h_(*in.history) {}

    TrialReport report;

    void line(std::string s) { report.page.push_back(std::move(s)); }

    // Rows printed of a list: the asked count, never more than the list holds.
    int rows(int count) const {
        // With 5 asked and 3 held the result is 3; with 25 asked and 25 held it is 20; a negative
        // request gives 0. The "$R" counts and the row loops both rely on this value.
        return std::clamp<int>(std::min<int>(d_.reportRankCount, count), 0, kTrialReportRankLimit);
    }

    // A row index outside the table, such as a negative one, reads as 0.0 instead of running past
    // the vector, so extremes and differences can still be printed for an empty history.
    double time(int32_t row) const { return at(h_.times, row); }
    static double at(const std::vector<double>& v, int32_t row) {
        return row >= 0 && static_cast<std::size_t>(row) < v.size() ? v[static_cast<std::size_t>(row)] : 0.0;
    }

    // Steps 1 to 4: title, stamp, the history's headings and the chart.
    void head(bool version1) {
        line("水位トライアル結果");
        line(pageStampLine({d_.runDate[0], d_.runDate[1], d_.runDate[2], d_.runTime[0], d_.runTime[1], d_.runTime[2]},
                           in_.dataName));
        line("$M0 水位トライアル結果");
        line(form("1行.PFM"));
        line("$M1 時刻歴水位");
        line(form("2行.PFM"));
        // Without a title, a bitmap name or a positive bitmap size the page goes straight on to
        // the extremes. The figure list then stays empty, which tells writeTrialReport to write no
        // .PZA file.
        if (h_.fileTitle.empty() || in_.bitmapName.empty() || in_.bitmapWidth <= 0 || in_.bitmapHeight <= 0) return;
        line(pageContentLine(1, "  File [" + h_.fileTitle + "]"));
        // The page refers to the chart by the same name that opens the figure list below, so both
        // have to change together.
        line(pageFormLine(0, "", "TRIAL.PZK"));
        const TrialFigurePlacement p = trialFigurePlacement(in_.bitmapWidth, in_.bitmapHeight, version1);
        // The size fields are 5 wide: a chart of 760 x 400 pixels gives "45  14" and "B   50    0
        // 2470 1300 1 0" in the version 2 to 4 layouts.
        report.figureList = {"TRIAL.PZK", "45  " + F(p.lines, 2, 0),
                             "B   50    0" + F(p.width, 5, 0) + F(p.height, 5, 0) + " 1 0", in_.bitmapName};
    }

    // Step 5: the highest and lowest levels; times in `timeWidth` with `timeDecimals`.
    void extremes(const char* heading0, const char* heading1, int timeWidth, int timeDecimals) {
        line(form("4行.PFM"));
        line(heading0);
        line(heading1);
        // Front levels stand on the left and back levels on the right. Each time is looked up by
        // the row of its extreme; the headings passed in have to suit the time width.
        line("02       最高" + Fp(h_.maxFrontLevel, 9, 3) + "  " + F(time(h_.maxFrontRow), timeWidth, timeDecimals) +
             std::string(18, ' ') + "最高" + Fp(h_.maxBackLevel, 9, 3) + "  " +
             F(time(h_.maxBackRow), timeWidth, timeDecimals));
        line("03       最低" + Fp(h_.minFrontLevel, 9, 3) + "  " + F(time(h_.minFrontRow), timeWidth, timeDecimals) +
             std::string(18, ' ') + "最低" + Fp(h_.minBackLevel, 9, 3) + "  " +
             F(time(h_.minBackRow), timeWidth, timeDecimals));
    }

    // Step 6: the five largest differences per direction.
    void differences(const char* h1, const char* h2, const char* h3, int timeWidth, int timeDecimals) {
        line(form("4行.PFM"));
        line(h1);
        line(h2);
        line(h3);
        // One half of a line: the difference, then time, front and back level read from the
        // history at the same row. A difference of 3.360 at the row of 1200 s therefore stands
        // beside +4.560 and +1.200.
        auto half = [&](double diff, int32_t row) {
            return F(diff, 7, 3) + F(time(row), timeWidth, timeDecimals) + Fp(at(h_.frontLevels, row), 10, 3) +
                   Fp(at(h_.backLevels, row), 10, 3);
        };
        // Five lines are printed even if fewer differences exist; push and pull of the same rank
        // share a line.
        for (std::size_t k = 0; k < 5; ++k) {
            line(pageFormLine(2, "1行.PFM"));
            line("00   " + half(h_.pushDifferences[k], h_.pushRows[k]) + "     " +
                 half(h_.pullDifferences[k], h_.pullRows[k]));
        }
    }

    // Step 7: the heading of the results and the calculation window (with the tide level).
    void resultHeading(bool sliding, bool withTide) {
        line(form("2行.PFM"));
        line(sliding ? "$M1 トライアル結果－滑動、転倒" : "$M1 トライアル結果");
        line(form("2行.PFM"));
        const std::string window =
            "    計算時刻 " + shortest(in_.startTime) + "(sec) ～ " + shortest(in_.endTime) + "(sec)";
        // Width 1 is narrower than the number, so the tide level takes just the room it needs, as
        // in "+1.300(m)", with no leading blanks.
        line(withTide ? "00    検討潮位 " + Fp(in_.tideLevel, 1, 3) + "(m)" + window : "00" + window);
    }

    // Looks at what the lists hold, not at how many rows are asked for. With 0 rows asked a
    // direction that has data still prints its headings.
    bool directionPresent(int d) const {
        for (int k = 0; k < d_.checkPointCount; ++k)
            for (int c = 0; c < 2; ++c)
                if (d_.list(d, k, c).count > 0) return true;
        return false;
    }
    // Rows printed of one check over all check points.
    int checkRows(int d, int c) const {
        int n = 0;
        for (int k = 0; k < d_.checkPointCount; ++k) n += rows(d_.list(d, k, c).count);
        return n;
    }
    // Decides whether a block needs the backfill heading. Row 0 of each check point is the only
    // one examined, and a value within 0.0001 of zero counts as no backfill value.
    bool backFill(int d, int c) const {
        for (int k = 0; k < d_.checkPointCount; ++k)
            if (std::fabs(d_.list(d, k, c).rows[0].valueWithBackfill) > 0.0001) return true;
        return false;
    }
    // Pads by bytes, not characters: the ranked rows pass 7 and the direction tables 6, and the
    // value columns that follow depend on it.
    std::string label(int k, int width) const {
        return padTextToBytes(trialCheckPointLabel(k, in_.labelStyle), static_cast<int16_t>(width), 1);
    }
    // Method 0 heads the column with the safety factor, 1 with the action-to-resistance ratio, and
    // any other value with the name given in the inputs.
    std::string methodHeading(bool trailingBlank) const {
        if (in_.method == 0) return "01   検討点    安全率  ";
        if (in_.method == 1) return "01   検討点 耐力作用比 ";
        return "01   検討点 " + in_.checkRatioName + (trailingBlank ? " " : "");
    }

    // Step 8: the ranked rows, version 4 (v4) or versions 2 and 3.
    void rankedResults(bool v4) {
        for (int d = 0; d < 2; ++d) {
            if (!directionPresent(d)) continue;
            // Two for each ranked row plus a fixed part for the headings and the closing form. Two
            // points with 3 rows each give 2 * 6 + 5 = 17. Overturning below adds 4 instead of 5,
            // because the direction heading belongs to the sliding block alone.
            line(repeatLine(2 * checkRows(d, 0) + 5));
            line(form("1行.PFM"));
            line(kDirections[d]);
            for (int c = 0; c < 2; ++c) {
                if (c == 1) line(repeatLine(2 * checkRows(d, 1) + 4));
                line(form("1行.PFM"));
                line(c == 0 ? "00    [滑動]" : "00    [転倒]");
                // One flag for the whole block, so heading and rows agree. Version 4 pages have no
                // backfill line.
                const bool flag = !v4 && backFill(d, c);
                line(form(kTrialForm));
                line(methodHeading(v4));
                if (flag) line("11            (裏込時) ");
                stepHeadings(v4);
                for (int k = 0; k < d_.checkPointCount; ++k) {
                    const TrialRankList& l = d_.list(d, k, c);
                    for (int t = 0; t < rows(l.count); ++t) {
                        const TrialRankRow& r = l.rows[static_cast<std::size_t>(t)];
                        line(form(kTrialForm));
                        // Only the first row of a check point carries its label; later ranks get 7
                        // blanks so that the values stay aligned.
                        line("01   " + (t == 0 ? label(k, 7) : std::string(7, ' ')) + F(r.value, 8, 3));
                        if (!v4) {
                            const bool has = std::fabs(r.valueWithBackfill) > 0.0001;
                            // All three cases are 8 columns wide: blanks when no point of the
                            // block has a backfill value, the number when this row has one, and
                            // dashes when only other rows do.
                            line("11          " + (!flag ? std::string(8, ' ')
                                                   : has ? F(r.valueWithBackfill, 8, 3)
                                                         : "   ---- "));
                        }
                        stepLines(r.step, v4);
                    }
                }
                line(form("1行.PFM"));
            }
        }
        // Written even when both directions were left out, so the page then ends with this line
        // after the calculation window, unless bottom reactions follow.
        line(pageFormLine(2, "1行.PFM"));
    }

    // Headings for the columns that stepLines fills; the widths and the line numbers 02, 12, 03
    // and 13 must be kept in step between the two methods.
    void stepHeadings(bool v4) {
        line("02     時刻  前面水位 背面水位");
        line("12    (sec)      (m)      (m)");
        if (v4) {
            line("03      aI(m)   ηf(m)   ηr(m)");
            line("13       αf      αr        α      λ ");
        } else {
            line("03   津波式諸元          ");
            line("13      ai(m)  ηf(m)  ηr(m)   αf   αr");
        }
    }

    // Version 4 spreads the formula over three lines: name, then aI and the η values, then the
    // coefficients. The older layout has no α and λ and fits everything after the name on one
    // line.
    void stepLines(const TrialStepConditions& s, bool v4) {
        line("02  " + F(s.time, 8, 1) + " " + Fp(s.frontLevel, 8, 3) + " " + Fp(s.backLevel, 8, 3));
        if (v4) {
            line("12   " + formatTrialFormulaColumns(0, true, s));
            line("03  " + formatTrialFormulaColumns(1, true, s));
            line("13  " + formatTrialFormulaColumns(2, true, s));
        } else {
            line("03   " + formatTrialFormulaColumnsCompact(0, false, s));
            line("13   " + formatTrialFormulaColumnsCompact(1, false, s));
        }
    }

    // Step 9: the bottom reactions.
    void bottomReactions(bool v4) {
        const std::array<int, 2> counts{d_.bottom[0].count, d_.bottom[1].count};
        if (counts[0] < 1 && counts[1] < 1) return;
        bool first = true;
        for (int d = 0; d < 2; ++d) {
            const TrialBottomReactionList& l = d_.bottom[static_cast<std::size_t>(d)];
            if (l.count < 1) continue;
            // The section title goes with the first list that has rows, so the pull list receives
            // it when the push list is empty. Its count is 2 higher than that of a later list: 3
            // rows give 12 here and 10 otherwise.
            if (first) {
                line(repeatLine(2 * rows(l.count) + 6));
                line("$M1 トライアル結果－底面反力");
                line(form("1行.PFM"));
            } else {
                line(repeatLine(2 * rows(l.count) + 4));
            }
            first = false;
            line(form("1行.PFM"));
            line(kDirections[d]);
            line(form(kTrialForm));
            line("01    p1(kN/m$U2$Z)   b(m)");
            line("11    p2(kN/m$U2$Z) ");
            stepHeadings(v4);
            for (int t = 0; t < rows(l.count); ++t) {
                const TrialBottomReactionRow& r = l.rows[static_cast<std::size_t>(t)];
                line(form(kTrialForm));
                line("01   " + F(r.p1, 9, 3) + "  " + F(r.b, 6, 3));
                line("11   " + F(r.p2, 9, 3));
                stepLines(r.step, v4);
            }
            line(form("1行.PFM"));
        }
    }

    // The direction tables of versions 0 and 1: slot 0 of sliding and overturning.
    void directionTables() {
        // Only row 0 of each list is printed here, so the asked rank count has no influence on
        // these tables.
        for (int d = 0; d < 2; ++d) {
            if (!directionPresent(d)) continue;
            line(form("3行.PFM"));
            line(kDirections[d]);
            // The backfill heading is chosen for each check separately, giving four variants of
            // the second heading line.
            const bool s = backFill(d, 0), o = backFill(d, 1);
            line(s && o ? "01              滑動   時刻  前面水位  背面水位     転倒   時刻  前面水位  背面水位"
                        : "01               滑動  時刻  前面水位  背面水位      転倒  時刻  前面水位  背面水位");
            line(s && o ? "02            (裏込時) (sec)     (m)       (m)    (裏込時) (sec)     (m)       (m)"
                 : s    ? "02            (裏込時) (sec)     (m)       (m)             (sec)     (m)       (m)"
                 : o    ? "02                     (sec)     (m)       (m)    (裏込時) (sec)     (m)       (m)"
                        : "02                     (sec)     (m)       (m)             (sec)     (m)       (m)");
            for (int k = 0; k < d_.checkPointCount; ++k) {
                const TrialRankList &sl = d_.list(d, k, 0), &ov = d_.list(d, k, 1);
                // A check point is left out only if both of its lists are empty, because sliding
                // and overturning share one line.
                if (sl.count + ov.count <= 0) continue;
                auto half = [](const TrialRankRow& r) {
                    return F(r.value, 8, 3) + F(r.step.time, 6, 0) + Fp(r.step.frontLevel, 10, 3) +
                           Fp(r.step.backLevel, 10, 3);
                };
                line(pageFormLine(2, "1行.PFM"));
                line("00     " + label(k, 6) + half(sl.rows[0]) + "  " + half(ov.rows[0]));
                const double sb = sl.rows[0].valueWithBackfill, ob = ov.rows[0].valueWithBackfill;
                if (std::fabs(sb) > 0.0001 || std::fabs(ob) > 0.0001) {
                    line(pageFormLine(2, "1行.PFM"));
                    // The bracketed number is 9 wide and 25 blanks follow, which together equal
                    // the 34 columns of one half (8 + 6 + 10 + 10). The overturning value thus
                    // lands under its own column.
                    line("00           " + (std::fabs(sb) > 0.0001 ? "(" + F(sb, 7, 3) + ")" : std::string(9, ' ')) +
                         std::string(25, ' ') + "  " + (std::fabs(ob) > 0.0001 ? "(" + F(ob, 7, 3) + ")" : ""));
                }
            }
            // Separates the push table from the pull table; it is skipped together with the push
            // table when that direction has no rows.
            if (d == 0) line(pageFormLine(2, "2行.PFM"));
        }
    }

private:
    const TrialReportInputs& in_;
    const TsunamiTrialData& d_;
    const WaterLevelHistory& h_;
};

// Headings shared by the version 2 to 4 layouts, spaced for times with one decimal. The version 1
// layout passes its own texts, spaced for whole seconds.
const char* const kExtremes0 = "00   [前面]       水位    時刻               [背面]       水位    時刻";
const char* const kExtremes1 = "01                 (m)    (sec)                            (m)    (sec)";
const char* const kDifferences1 = "01   [押し波時]                              [引き波時]";
const char* const kDifferences2 = "02    水位差    時刻   前面水位  背面水位     水位差     時刻   前面水位  背面水位";
const char* const kDifferences3 = "03      (m)    (sec)      (m)       (m)          (m)    (sec)      (m)       (m)";

}  // namespace

// Every coefficient takes 9 columns, and one that does not apply is replaced by dashes of the same
// width. α and λ have numbers for formula 5 only: 0.6 and 0.7 print as "      0.6     0.70".
std::string formatTrialFormulaColumns(int mode, bool alphaLambda, const TrialStepConditions& s) {
    if (mode == 0) return formulaNameLine(s);
    const bool tanimoto = tanimotoKind(s.formula);
    if (mode == 1)
        return (tanimoto ? F(s.ai, 9, 3) + "     ----" : "     ----" + Fp(s.etaFront, 9, 3)) + Fp(s.etaRear, 9, 3);
    std::string t = tanimoto ? "      ---      ---" : F(s.alphaFront, 9, 2) + F(s.alphaRear, 9, 2);
    if (alphaLambda) t += s.formula == 5 ? F(s.alpha, 9, 1) + F(s.lambda, 9, 2) : "      ---      ---";
    return t;
}

// Same choice of coefficients as above in narrower columns: 8 for aI and the η values, 6 for αf
// and αr, then 5 for α and 6 for λ.
std::string formatTrialFormulaColumnsCompact(int mode, bool alphaLambda, const TrialStepConditions& s) {
    if (mode == 0) return formulaNameLine(s);
    const bool tanimoto = tanimotoKind(s.formula);
    std::string t = (tanimoto ? F(s.ai, 8, 3) + "    ----" : "    ----" + Fp(s.etaFront, 8, 3)) + Fp(s.etaRear, 8, 3);
    t += tanimoto ? "   ---   ---" : F(s.alphaFront, 6, 2) + F(s.alphaRear, 6, 2);
    if (alphaLambda) t += s.formula == 5 ? F(s.alpha, 5, 1) + F(s.lambda, 6, 2) : "  ---   ---";
    return t;
}

TrialFigurePlacement trialFigurePlacement(int w, int h, bool version1) {
    TrialFigurePlacement p;
    // An empty bitmap keeps the zero placement and avoids dividing by zero below.
    if (w <= 0 || h <= 0) return p;
    if (version1) {
        p.width = 3200;
        // The height follows the fixed width of 3200: 760 x 400 gives 1684.2, plus 1 and cut to
        // 1685. The limit of 1e6 is applied before the conversion, because a larger double might
        // not fit an int.
        p.height = platform::truncatedInt(std::min(3200.0 * h / w + 1, 1e6));
    } else {
        const double sx = 3800.0 / w, sy = 1300.0 / h;
        // The smaller scale keeps both sides inside the frame. For 760 x 400 the scales are 5 and
        // 3.25, so 3.25 gives 2470 x 1300.
        const double s = sx >= sy ? sy : sx;
        p.width = static_cast<int>(platform::roundHalfEven(s * w));
        p.height = static_cast<int>(platform::roundHalfEven(s * h));
    }
    // Integer division: a height of 1300 gives 14 and 1685 gives 17.
    p.lines = p.height / 100 + 1;
    return p;
}

TrialReportInputs trialReportInputs(const TsunamiTrialData& trial, const DataSet& ds,
                                    const std::string& checkRatioName) {
    TrialReportInputs in;
    // The inputs point to the trial and to the history inside the data set, so both must outlive
    // them; the names and numbers are held in the inputs themselves.
    in.trial = &trial;
    in.history = &ds.waterLevelHistory;
    in.tideLevel = ds.waterLevelTrial.stillWaterLevel;
    in.startTime = ds.waterLevelTrial.startTime;
    in.endTime = ds.waterLevelTrial.endTime;
    in.method = ds.conditions.CalculationMethod;
    in.labelStyle = ds.report.checkPointNotation;
    in.checkRatioName = checkRatioName;
    in.dataName = ds.working.DataName;
    in.bitmapName = ds.working.WaterLevelChartFile;
    in.bitmapWidth = ds.working.WaterLevelChartSize[0];
    in.bitmapHeight = ds.working.WaterLevelChartSize[1];
    return in;
}

// Version 3 or higher names sliding and overturning in the results title, since the bottom
// reactions follow under a title of their own.
TrialReport trialReportV4(const TrialReportInputs& in) {
    Writer w(in);
    w.head(false);
    w.extremes(kExtremes0, kExtremes1, 7, 1);
    w.differences(kDifferences1, kDifferences2, kDifferences3, 9, 1);
    w.resultHeading(in.trial->version >= 3, true);
    w.rankedResults(true);
    if (in.trial->version > 2) w.bottomReactions(true);
    return w.report;
}

// Same history part as version 4, but with the compact formula lines and the backfill values.
// Version 3 adds the bottom reactions, while a version 2 page ends after the ranked rows.
TrialReport trialReportV2(const TrialReportInputs& in) {
    Writer w(in);
    w.head(false);
    w.extremes(kExtremes0, kExtremes1, 7, 1);
    w.differences(kDifferences1, kDifferences2, kDifferences3, 9, 1);
    w.resultHeading(in.trial->version >= 3, true);
    w.rankedResults(false);
    if (in.trial->version == 3) w.bottomReactions(false);
    return w.report;
}

// Whole seconds in the history tables, no tide level, a chart always 3200 wide, and one table per
// direction in place of the ranked rows.
TrialReport trialReportV1(const TrialReportInputs& in) {
    Writer w(in);
    w.head(true);
    w.extremes("00   [前面]       水位    時刻              [背面]       水位    時刻",
               "01                 (m)    (sec)                           (m)    (sec)", 6, 0);
    w.differences("01   [押し波時]                             [引き波時]",
                  "02    水位差   時刻  前面水位  背面水位      水位差   時刻  前面水位  背面水位",
                  "03      (m)    (sec)     (m)       (m)         (m)    (sec)     (m)       (m)", 7, 0);
    w.resultHeading(false, false);
    w.directionTables();
    return w.report;
}

TrialReport trialReport(const TrialReportInputs& in) {
    if (in.trial->version < 2) return trialReportV1(in);
    if (in.trial->version == 4) return trialReportV4(in);
    return trialReportV2(in);
}

fs::path writeTrialReport(const fs::path& folder, int pageNumber, const TrialReport& report) {
    const std::string stem = pageNumberText(pageNumber) + "TRIAL";
    const fs::path page = platform::resolveNoCase(folder, stem + ".PDT");
    // A failed page ends the work before the figure list is tried. If only the list fails, the
    // page has already been written.
    if (!platform::writeTextLines(page, report.page)) return page;
    if (report.figureList.empty()) return {};
    const fs::path list = platform::resolveNoCase(folder, stem + ".PZA");
    if (!platform::writeTextLines(list, report.figureList)) return list;
    return {};
}

}  // namespace design
