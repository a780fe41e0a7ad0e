/*
 * Turns the rows of the eccentric load check into two lists of text records, the page and its
 * figures, and writes them to disk. fishingPortPageLines goes through the load cases in report
 * order, finds the rows of each switched-on case and appends their headings, values and verdict. A
 * row whose φ is not 0 also goes to writeFishingPortFigure, which has chartRecords draw one or two
 * charts. tanθ, |ε|, N, q and F are taken as the check rows hold them, so those rows must be
 * computed beforehand. Figure heights grow downwards, which is why chart heights are subtracted
 * from the origin.
 */
#include "design/checks/fishing_port_page.h"

#include "design/model/fixedtext.h"
#include "common/page_lines.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

// ---- Figure records -----------------------------------------------------------------------

int16_t coordinate(long long v) { return static_cast<int16_t>(v); }
// Halves go to the even neighbour: 3653.5 becomes 3654, but 2140.5 becomes 2140. The figure test
// expects exactly these positions, so ordinary rounding would shift some labels by one unit.
int16_t nearest(double v) { return coordinate(platform::roundHalfEven(v)); }

// A line: type 0, width 3 for chart curves, 2 for everything else.
void figureLine(std::vector<std::string>& out, int x1, int y1, int x2, int y2, int width) {
    // The coordinates stand in five-character fields with no separator between them; the gaps in
    // "L 2178 1188 2178 2700 0 3" are only padding.
    out.push_back("L" + padCoordinate(coordinate(x1)) + padCoordinate(coordinate(y1)) + padCoordinate(coordinate(x2)) +
                  padCoordinate(coordinate(y2)) + " 0 " + std::to_string(width));
}

// A text of width and height h at (x, y), angle 0, kind 2.
void figureText(std::vector<std::string>& out, int x, int y, int h, const std::string& text) {
    out.push_back("K" + padCoordinate(coordinate(x)) + padCoordinate(coordinate(y)) + padCoordinate(coordinate(h)) +
                  padCoordinate(coordinate(h)) + "    0 2");
    // The text is a record of its own and has to follow its K record directly.
    out.push_back(text);
}

// The box of four lines around a value text whose corner is (x, y).
void valueBox(std::vector<std::string>& out, int x, int y, int len, int h) {
    // Each character counts as half the text height wide, with a margin of a quarter height at the
    // sides and a tenth above and below. "0.566" of height 50 at (2808, 2830) gives left 2795.5 ->
    // 2796, right 2945.5 -> 2946, bottom 2835 and top 2775.
    const int left = nearest(x - h / 4.0), right = nearest(x + len * h / 2.0 + h / 4.0);
    const int bottom = nearest(y + h / 10.0), top = nearest(y - h - h / 10.0);
    figureLine(out, left, bottom, left, top, 2);
    figureLine(out, left, top, right, top, 2);
    figureLine(out, right, top, right, bottom, 2);
    figureLine(out, right, bottom, left, bottom, 2);
}

// Counts bytes, which equals characters only for ASCII. It is used for formatted numbers; the ε,
// tanθ and φ titles are placed with fixed offsets instead.
int textLength(const std::string& ascii) { return static_cast<int>(ascii.size()); }

// Indexed by the same chart number as the curve table, so both must keep the order 30, 35, 40, 45
// degrees.
constexpr const char* kChartTitles[kChartCount] = {"φ＝30ﾟ", "φ＝35ﾟ", "φ＝40ﾟ", "φ＝45ﾟ"};

// One chart of the figure with its origin at (x0, y0) and s drawing units per chart unit.
void chartRecords(std::vector<std::string>& out, int c, const ChartCheckRow& row, const ChartCurveTable& charts, int x0,
                  int y0, double s, int labelHeight) {
    // A computed point far off the chart (or no number at all) is held at the edge of what
    // a figure can hold, never converted beyond the range of int.
    auto px = [&](double x) { return platform::truncatedInt(std::clamp(x0 + std::trunc(s * x), -1e6, 1e6)); };
    // With y0 2700 and s 18.91, a chart height of 80 lands at 2700 - trunc(1512.8) = 1188.
    auto py = [&](double y) { return platform::truncatedInt(std::clamp(y0 - std::trunc(s * y), -1e6, 1e6)); };
    const auto& curves = charts.charts[static_cast<std::size_t>(c)];

    // The curves through every fifth point and the last.
    for (const ChartCurve& curve : curves) {
        const auto& p = curve.points;
        const int n = static_cast<int>(p.size());
        // An empty curve has no end point to index. A single point passes and gives a line of no
        // length.
        if (n < 1) continue;
        int prev = 0;
        // Draws to points 1, 6, 11 and so on, and the line after the loop closes the curve at its
        // last point. Stopping at n - 3 keeps that closing line at least two points long when the
        // loop has run: 8 points give 0-1-7 and 9 points give 0-1-6-8. With 2 or 3 points the loop
        // is skipped and one line joins the ends.
        for (int k = 1; k <= n - 3; k += 5) {
            figureLine(out, px(p[prev].x), py(p[prev].y), px(p[k].x), py(p[k].y), 3);
            prev = k;
        }
        figureLine(out, px(p[prev].x), py(p[prev].y), px(p[n - 1].x), py(p[n - 1].y), 3);
    }

    // The number of horizontal grid lines, 0.1 apart from 0: tanθ reaches 0.6 on chart 0, 0.7 on
    // chart 1 and 0.8 on the others.
    const int g = c == 0 ? 7 : c == 1 ? 8 : 9;
    const int ytop = y0 - static_cast<int>((g - 1) * 10 * s);

    // Vertical grid lines with the |ε| labels under every second one.
    {
        const int h = 50;
        for (int k = 0; k <= 10; ++k) {
            // The cast truncates just as px does, so the grid line at 20 units and a curve point
            // at x 20 both fall on 1800 + 378 = 2178.
            const int xk = x0 + static_cast<int>(k * 10 * s);
            figureLine(out, xk, y0, xk, ytop, 2);
            if (k % 2 == 0) {
                const std::string t = platform::formatPattern(k * 0.1, "0.0");
                // A quarter of length times height is half the text's width, which centres the
                // label: "1.0" under 3691 starts at 3691 - 37.5 = 3653.5, rounded to 3654.
                figureText(out, nearest(xk - textLength(t) * h / 4.0), y0 + static_cast<int>(1.5 * h), h, t);
            }
        }
    }
    // The |ε| axis title: ε between two bars.
    {
        const int h = 60;
        const int x = x0 + static_cast<int>(90 * s) - h / 2, y = y0 + static_cast<int>(2.6 * h);
        figureText(out, x, y, h, "ε");
        figureLine(out, x, y - h, x, y, 2);
        figureLine(out, x + h, y - h, x + h, y, 2);
    }
    // Horizontal grid lines with the tanθ labels.
    {
        const int h = 50;
        for (int j = 0; j < g; ++j) {
            const int yj = y0 - static_cast<int>(j * 10 * s);
            figureLine(out, x0, yj, x0 + static_cast<int>(100 * s), yj, 2);
            const std::string t = platform::formatPattern(j * 0.1, "0.0");
            // The label ends half a height left of the axis and is lowered by half a height to sit
            // level with its line: at 1800 and 1188, "0.8" starts at (1700, 1213).
            figureText(out, nearest(x0 - h / 2.0 - textLength(t) * h / 2.0), nearest(yj + h / 2.0), h, t);
        }
    }
    // The tanθ axis title and the chart's title.
    {
        const int h = 60;
        // The axis title goes midway between the two top grid lines; with 9 lines that is 75 units
        // up, 2700 - 1418 + 30 = 1312.
        figureText(out, x0 - 5 * h, y0 - static_cast<int>(((g - 1) * 10 - 5) * s) + h / 2, h, "tanθ");
        figureText(out, nearest(x0 + static_cast<int>(50 * s) - 7 * h / 4.0), ytop - h / 2, h, kChartTitles[c]);
    }
    // The curve labels and "N=" beside the last curve's label.
    {
        const int h = labelHeight;
        for (std::size_t j = 0; j < curves.size(); ++j) {
            // Only the label is left out; the curve itself is already drawn. The 45 degree chart
            // leaves out curve 2, yet "N=" below still takes its place from that curve's label
            // position.
            if (chartLabelSkipped(c, static_cast<int>(j))) continue;
            const std::string t = platform::formatRealGeneral(curves[j].n);
            figureText(out, px(curves[j].labelX) - nearest(textLength(t) * h / 4.0),
                       nearest(py(curves[j].labelY) + h / 2.0), h, t);
        }
        if (!curves.empty())
            figureText(out, nearest(px(curves.back().labelX) + h / 2.0), py(curves.back().labelY) - h, h, "N=");
    }
    // The row's point with its lines to both axes and its values in boxes.
    {
        const int h = 50;
        // The chart runs to 100 units for an |ε| of 1.0, hence the factor: 0.566 becomes 56.6
        // units and x = 1800 + 1070 = 2870.
        const int pointX = px(row.absEpsilon * 100), pointY = py(row.tanTheta * 100);
        figureLine(out, pointX, pointY, x0, pointY, 2);
        figureLine(out, pointX, pointY, pointX, y0, 2);
        const std::string e = platform::formatPattern(row.absEpsilon, "0.000");
        const int ex = nearest(pointX - textLength(e) * h / 4.0), ey = y0 + static_cast<int>(2.6 * h);
        figureText(out, ex, ey, h, e);
        valueBox(out, ex, ey, textLength(e), h);
        const std::string t = platform::formatPattern(row.tanTheta, "0.000");
        // Keeps the boxed value clear of the grid labels: with x0 1800 it starts at 1550 and its
        // box ends at 1688, while the labels start at 1700.
        const int tx = nearest(x0 - textLength(t) * h / 2.0 - 5 * h / 2.0), ty = nearest(pointY + h / 2.0);
        figureText(out, tx, ty, h, t);
        valueBox(out, tx, ty, textLength(t), h);
    }
}

// ---- The page -------------------------------------------------------------------------------

std::string title(const DataSet& ds, int action, int column) {
    return ds.caseTitles.titles[static_cast<std::size_t>(action)][static_cast<std::size_t>(column)];
}

// The long state title of an action under the data set's method.
std::string stateTitle(const DataSet& ds, int action) {
    const int method = ds.conditions.CalculationMethod;
    // Columns 0 to 2 hold the state title per calculation method; a method outside that range
    // falls back to column 0.
    return title(ds, action, method >= 0 && method <= 2 ? method : 0);
}

std::string fixed(double v, int width, int decimals, int plus = 0) {
    return formatNumberFixed(v, static_cast<int16_t>(width), static_cast<int16_t>(decimals), static_cast<int16_t>(plus),
                             0);
}

}  // namespace

std::string padCoordinate(int16_t value) {
    // Four blanks and at least one digit make five characters or more, so the start of the
    // substring cannot drop below zero.
    const std::string text = "    " + std::to_string(value);
    return text.substr(text.size() - 5);
}

std::string fishingPortFigureName(int tide, int pattern) {
    return "B_HSK" + std::to_string(tide) + std::to_string(pattern) + "A.PZK";
}

void writeFishingPortFigure(std::vector<std::string>& list, const std::string& name, const ChartCheckRow& row,
                            const ChartCurveTable& charts) {
    list.push_back(name);
    const bool one = row.chartCount == 1;
    // Two charts share the width one chart would fill, so they are drawn smaller. At 11.82 a grid
    // is 1182 wide, and the second chart, 2000 further right, starts at 2500, clear of the first,
    // which ends at 1682.
    const double s = one ? 18.91 : 11.82;
    const int x0 = one ? 1800 : 500, y0 = one ? 2700 : 1300;
    list.push_back(one ? "46  35" : "46  16");
    for (int e = 0; e < (one ? 1 : 2); ++e)
        chartRecords(list, row.chartIndex[static_cast<std::size_t>(e)], row, charts, x0 + e * 2000, y0, s,
                     one ? 55 : 50);
    list.push_back("$E");
}

FishingPortPageLines fishingPortPageLines(const FishingPortPageData& d) {
    const DataSet& ds = d.ds;
    const EccentricLoadFile& f = d.rows;
    const int order = ds.report.CaseOrder;
    const int headings = ds.report.headingSwitch;
    const double gammaA = ds.groundSections.sections[0].unitWeights[0][1];
    FishingPortPageLines out;
    auto& page = out.page;
    page.push_back("偏心荷重荷重の検討(漁港旧基準)");
    page.push_back(pageStampLine({f.date[0], f.date[1], f.date[2], f.time[0], f.time[1], f.time[2]}, f.title));
    page.push_back("$M0 偏心傾斜荷重の検討");
    page.push_back(pageFormLine(0, "1行.PFM"));

    int rememberedGroup = -1;
    bool anyBlock = false;
    for (int i = 0; i < 24; ++i) {
        int t = 0, a = 0, dir = 0;
        if (order == 0) {
            // Splits i into tide, action and direction, the slowest-changing part first. Order 0
            // runs tide, action, direction; order 1 action, direction, tide; any other value
            // action, tide, direction. For i = 13 this gives (t, a, dir) = (2, 0, 1), (1, 1, 1)
            // and (2, 1, 1).
            t = i / 6, a = (i % 6) / 2, dir = i % 2;
        } else if (order == 1) {
            t = i % 4, a = i / 8, dir = (i % 8) / 4;
        } else {
            t = (i % 8) / 2, a = i / 8, dir = i % 2;
        }
        if (ds.activeCases.caseSwitch[static_cast<std::size_t>(t)][static_cast<std::size_t>(a)]
                                     [static_cast<std::size_t>(dir)] != 1)
            continue;
        const int key = order == 0 ? t : a;
        const bool newGroup = key != rememberedGroup;
        rememberedGroup = key;
        bool groupHeadingWritten = false;

        // The search does not stop at a match, so rows sharing a case each get a block;
        // groupHeadingWritten keeps the group heading from being repeated among them.
        for (std::size_t r = 0; r < f.rows.size() && r < d.checks.size(); ++r) {
            const EccentricLoadRow& row = f.rows[r];
            if (row.tideIndex() * 6 + row.caseCode() != t * 6 + a * 2 + dir) continue;
            const ChartCheckRow& check = d.checks[r];
            const auto& c = row.columns;
            const int action = row.caseCode() / 2, direction = row.caseCode() % 2;
            const std::string tide =
                d.tideNames[static_cast<std::size_t>(row.tideIndex())] + fixed(c[kEclTideLevel], 7, 3, 1) + "m ";
            const std::string state = stateTitle(ds, action);
            const std::string directionTitle = title(ds, action, 6 + direction);

            if (newGroup && headings == 1 && !groupHeadingWritten) {
                page.push_back("$M1 " + (order == 0 ? tide : state));
                page.push_back(pageFormLine(anyBlock ? 1 : 0, "1行.PFM"));
                groupHeadingWritten = true;
            }
            page.push_back(
                "$M" + std::to_string(headings + 1) + " " +
                (order == 0 ? tide + state + "－" + directionTitle : state + "－" + directionTitle + " " + tide));
            // With group headings on, the case heading right below a new group heading gets 0;
            // without them only the page's first block does.
            const bool first = headings == 1 ? newGroup : !anyBlock;
            page.push_back(pageFormLine(first ? 0 : 1, "1行.PFM"));

            const std::string figure = fishingPortFigureName(row.tideIndex(), row.caseCode());
            // With one chart the figure is named on the form line itself. With two, the figure
            // follows the values further down, together with a second form for the two chart N
            // values.
            if (check.phi == 0)
                page.push_back(pageFormLine(0, "VEY_HKG0.PFM"));
            else if (check.chartCount == 1)
                page.push_back(pageFormLine(0, "VEY_HKG1.PFM", figure));
            else
                page.push_back(pageFormLine(0, "VEY_HKG2.PFM"));
            const double allowable = c[kEclAllowableF];
            page.push_back(pageContentLine(0, fixed(c[kEclH], 8, 3)));
            page.push_back(pageContentLine(1, fixed(c[kEclV], 8, 3)));
            page.push_back(pageContentLine(2, fixed(check.tanTheta, 6, 3)));
            page.push_back(pageContentLine(3, fixed(c[kEclE], 6, 3)));
            page.push_back(pageContentLine(4, fixed(c[kEclB], 6, 3)));
            page.push_back(pageContentLine(5, fixed(check.absEpsilon, 6, 3)));
            page.push_back(pageContentLine(6, fixed(check.n, 6, 2)));
            page.push_back(pageContentLine(7, fixed(allowable, 5, 3)));
            page.push_back(pageContentLine(8, fixed(check.q, 7, 3)));
            page.push_back(pageContentLine(9, fixed(check.f, 6, 3)));
            page.push_back(pageContentLine(13, fixed(gammaA, 6, 3)));
            // Compares the held numbers without tolerance: against an allowable 1.2, an F of 1.199
            // is OUT and 1.2 itself is OK.
            const bool ok = !(check.f < allowable);
            page.push_back(pageContentLine(10, ok ? "≧" : "＜"));
            page.push_back(pageContentLine(11, ok ? "OK" : "OUT"));
            if (check.phi != 0 && check.chartCount == 2) {
                page.push_back(pageFormLine(0, "", figure));
                page.push_back(pageFormLine(0, "VEY_HKG3.PFM"));
                // Field numbers start again at 0 because these two values belong to the form named
                // just above.
                page.push_back(pageContentLine(0, fixed(check.chartN[0], 6, 2)));
                page.push_back(pageContentLine(1, fixed(check.chartN[1], 6, 2)));
            }
            // Uses the same φ test as the form choice, so a figure named on the page is also in
            // the list.
            if (check.phi != 0) writeFishingPortFigure(out.figures, figure, check, d.charts);
            anyBlock = true;
        }
    }
    page.push_back("$E");
    // Ends the list as a whole, after each figure's own "$E"; it is written even when there are no
    // figures.
    out.figures.push_back("$E");
    return out;
}

std::string fishingPortStem(int pageNumber) { return pageNumberText(pageNumber) + "HSKKJ"; }

std::optional<std::filesystem::path> writeFishingPortPage(const std::filesystem::path& folder, int pageNumber,
                                                          const FishingPortPageData& data) {
    const FishingPortPageLines lines = fishingPortPageLines(data);
    const std::string stem = fishingPortStem(pageNumber);
    const auto list = platform::resolveNoCase(folder, stem + ".PZA");
    // The figure list goes first, and a failure here returns before the page file is touched. If
    // the page fails instead, the new list is already on disk.
    if (!platform::writeTextLines(list, lines.figures)) return list;
    const auto page = platform::resolveNoCase(folder, stem + ".PDT");
    if (!platform::writeTextLines(page, lines.page)) return page;
    return std::nullopt;
}

}  // namespace design
