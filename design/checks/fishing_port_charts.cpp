/*
 * Loads the N charts from their files, reads N for a load row from its |ε| and tanθ, interpolates
 * between charts over φ, and derives the bearing values q and F from it. computeChartRow runs the
 * whole chain for one row: ratios first, then computeRowN, then computeBearing, which needs the N
 * just found. The last two functions carry φ, N and F between the rows of VEXHSK.DAT and the check
 * table, matched by position alone, so both must keep the same order.
 */
#include "design/checks/fishing_port_charts.h"

#include "design/model/geometry.h"
#include "design/model/projectfile_io.h"
#include "design/results/result_file.h"
#include "platform/numtext.h"

#include <cmath>

namespace design {

namespace {

using pfile::FileError;
using pfile::FileFailure;
using pfile::ItemReader;

// parseChartFile catches this itself and turns it into the Damaged status with the line.
[[noreturn]] void damaged(int line, const char* what) { throw FileFailure{FileError::CountOutOfRange, line, what}; }

double roundTo(double value, double step, int16_t mode, const RoundingSwitches& sw) {
    return roundValueToStep(value, step, mode, sw);
}

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// The least distance from the point to the polyline of the curve: to the foot of the
// perpendicular on a segment where it falls on it, else to the segment's first point (and
// to its second point for the last segment).
double curveDistance(const ChartCurve& curve, double x, double y) {
    // Larger than any distance inside a chart of 100 by 80; a curve of a single point has no
    // segment and returns it unchanged.
    double d = 999;
    const auto& p = curve.points;
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        double fx = 0, fy = 0;
        double candidate = 0;
        if (projectPointOnLine(p[k].x, p[k].y, p[k + 1].x, p[k + 1].y, x, y, fx, fy) == 0) {
            candidate = distance(x, y, fx, fy);
        } else {
            // The segment's second point starts the next segment, which is never farther away than
            // that point, so only the last segment has to test its own end.
            candidate = distance(x, y, p[k].x, p[k].y);
            if (k + 2 == p.size()) candidate = std::min(candidate, distance(x, y, p[k + 1].x, p[k + 1].y));
        }
        d = std::min(d, candidate);
    }
    return d;
}

}  // namespace

bool chartLabelSkipped(int chart, int curve) {
    if (chart == 2) return curve == 2 || curve == 6;
    if (chart == 3) return curve == 2 || curve == 4 || curve == 6 || curve == 8;
    return false;
}

ChartFileRead parseChartFile(const std::vector<std::string>& lines) {
    ChartFileRead out;
    ItemReader in(lines);
    try {
        int16_t count = 0;
        // Taken before the read, so that a count out of range is reported at the line where it was
        // looked for.
        const int countLine = in.currentLine();
        in.i16(count);
        // A count of 0 passes and gives an empty chart, from which readNFromChart returns 0.
        if (count < 0 || count > kChartCurveCapacity) damaged(countLine, "curve count");
        for (int j = 0; j < count; ++j) {
            ChartCurve c;
            int16_t points = 0;
            in.real(c.n);
            const int pointsLine = in.currentLine();
            in.i16(points);
            // Must come before the resize: a negative count would turn into a huge size there.
            if (points < 1 || points > kChartPointCapacity) damaged(pointsLine, "point count");
            in.real(c.labelX);
            in.real(c.labelY);
            c.points.resize(static_cast<std::size_t>(points));
            for (ChartPoint& p : c.points) {
                in.real(p.x);
                in.real(p.y);
            }
            out.curves.push_back(std::move(c));
        }
    } catch (const FileFailure& e) {
        // Replaces the whole result, so curves read before the damage are dropped rather than
        // passed on as a short chart.
        out = ChartFileRead{ChartFileRead::Damaged, e.line > 0 ? e.line : in.currentLine(), {}};
    }
    return out;
}

ChartFilesRead readChartFiles(const std::filesystem::path& folder) {
    ChartFilesRead out;
    for (int c = 0; c < kChartCount; ++c) {
        const std::string name(kChartFileNames[static_cast<std::size_t>(c)]);
        const auto lines = folderFileLines(folder, name.c_str());
        if (!lines) {
            out.message = "--- ERROR ---\n\nデータファイル" + name + "が開けません!\n";
            return out;
        }
        ChartFileRead read = parseChartFile(*lines);
        if (read.status != ChartFileRead::Ok) {
            out.message = fileReadMessage(false, true, read.line, "データファイル" + name);
            return out;
        }
        out.table.charts[static_cast<std::size_t>(c)] = std::move(read.curves);
    }
    // Set only after every chart has been read; an early return can leave earlier charts in the
    // table, so callers must go by this flag.
    out.whole = true;
    return out;
}

// Finds the two curves around the point along a horizontal line, then weighs their N values by the
// point's shortest distances to them. The curves must stand in the table from left to right, as
// the search compares each crossing with the one before.
double readNFromChart(const ChartCurveTable& charts, int c, double absEpsilon, double tanTheta,
                      const RoundingSwitches& sw) {
    const auto& curves = charts.charts[static_cast<std::size_t>(c)];
    const int count = static_cast<int>(curves.size());
    const double x = absEpsilon * 100, y = tanTheta * 100;

    // Where a horizontal line through the point meets each curve that reaches its height.
    std::vector<bool> hit(curves.size(), false);
    std::vector<double> hitX(curves.size(), 0);
    for (std::size_t j = 0; j < curves.size(); ++j) {
        const auto& p = curves[j].points;
        // Only the first point is compared, so a curve must start at its highest point to be found
        // at every height it reaches.
        if (p.empty() || p[0].y < y) continue;
        for (std::size_t k = 0; k + 1 < p.size(); ++k) {
            double mx = 0, my = 0;
            // The line runs past 0 and 100 on both sides so that crossings at the chart's edges
            // lie within it. The first crossing counts.
            if (segmentIntersection(p[k].x, p[k].y, p[k + 1].x, p[k + 1].y, -10, y, 110, y, mx, my) == 0) {
                hit[j] = true;
                hitX[j] = mx;
                break;
            }
        }
    }

    // The pair of curves around the point, and how N follows from them.
    enum Kind { BeforeFirst, Between, BeyondLast } kind = Between;
    int a = -1, b = -1, last = -1;
    // Just below 0, so that a point at x = 0 still passes the strict comparison with the first
    // crossing.
    double previous = -0.001;
    for (int j = 0; j < count && a < 0; ++j) {
        if (!hit[static_cast<std::size_t>(j)]) continue;
        last = j;
        const double at = hitX[static_cast<std::size_t>(j)];
        // With crossings at 20, 35 and 50, x = 40 fails the first two and stops at the third,
        // giving curves 1 and 2.
        if (previous < x && x <= at) {
            if (j == 0) {
                a = 0, b = 1, kind = BeforeFirst;
            } else {
                a = j - 1, b = j, kind = Between;
            }
        } else {
            previous = at;
        }
    }
    if (a < 0) {
        // No crossing lies at or right of the point. The last curve crossed is paired with its
        // successor, which does not reach this height; if it has none, N is extrapolated from the
        // last two curves.
        const int m = last < 0 ? 0 : last;
        if (m < count - 1) {
            a = m, b = m + 1, kind = Between;
        } else {
            a = m - 1, b = m, kind = BeyondLast;
        }
    }
    // A chart of fewer than two curves has no pair: it reads 0, like a point off the charts.
    if (a < 0 || b >= count) return 0;

    const ChartCurve& ca = curves[static_cast<std::size_t>(a)];
    const ChartCurve& cb = curves[static_cast<std::size_t>(b)];
    const double da = curveDistance(ca, x, y), db = curveDistance(cb, x, y);
    const double na = ca.n, nb = cb.n;
    double n = 0;
    switch (kind) {
    case Between:
        if (db + da == 0) return 0;
        // With na 10, nb 20, da 1 and db 3 this gives 10 + 10 * 1 / 4 = 12.5.
        n = na - (na - nb) * da / (db + da);
        break;
    case BeyondLast:
        if (da - db == 0) return 0;
        // Extrapolates past the second curve: na 10, nb 20, da 6 and db 2 give 20 + 10 * 2 / 4 =
        // 25.
        n = nb - (na - nb) * db / (da - db);
        break;
    case BeforeFirst:
        if (db - da == 0) return 0;
        n = na + (na - nb) * da / (db - da);
        break;
    }
    // The step follows the pair's second curve: 0.1 from N = 1 upwards, 0.01 below.
    return roundTo(n, nb >= 1 ? 0.1 : 0.01, 0, sw);
}

void computeRowN(ChartCheckRow& row, const ChartCurveTable& charts, int keepFlag, const RoundingSwitches& sw) {
    // The charts of the angle: one when φ is a chart's angle, else the two around it (the
    // first two below 30 degrees, the last two above 45).
    const double phi = row.phi;
    int low = -1;
    bool exact = false;
    for (int c = 0; c < kChartCount; ++c)
        if (phi == kChartPhi[static_cast<std::size_t>(c)]) low = c, exact = true;
    // An angle outside the charts still gets the nearest pair, so N is extrapolated over φ there.
    if (!exact) low = phi < 35 ? 0 : phi < 40 ? 1 : 2;
    if (exact) {
        row.chartCount = 1;
        row.chartIndex[0] = static_cast<int16_t>(low);
    } else {
        row.chartCount = 2;
        row.chartIndex = {static_cast<int16_t>(low), static_cast<int16_t>(low + 1)};
        row.phiLow = kChartPhi[static_cast<std::size_t>(low)];
        row.phiHigh = kChartPhi[static_cast<std::size_t>(low + 1)];
    }

    const double limit = phi <= 30 ? 0.6 : phi <= 35 ? 0.7 : 0.8;
    // Off the charts N becomes 0 even if the row held a value, and keepFlag is not consulted.
    if (row.absEpsilon < 0 || row.absEpsilon > 1 || row.tanTheta < 0 || row.tanTheta > limit) {
        row.n = 0;
        return;
    }
    for (int e = 0; e < row.chartCount; ++e)
        row.chartN[static_cast<std::size_t>(e)] =
            readNFromChart(charts, row.chartIndex[static_cast<std::size_t>(e)], row.absEpsilon, row.tanTheta, sw);
    // With keepFlag 0 an N already in the row stands, though the chart readings above are
    // refreshed; any other flag overwrites it.
    if (keepFlag == 0 && row.n != 0) return;
    // Between two charts N is linear in φ and not rounded again: φ 37 with phiLow 35 and readings
    // 10 and 14 gives 10 + 2 / 5 * 4 = 11.6.
    if (row.chartCount == 1)
        row.n = row.chartN[0];
    else
        row.n = row.chartN[0] + (phi - row.phiLow) / 5 * (row.chartN[1] - row.chartN[0]);
}

void computeBearing(ChartCheckRow& row, double v, double b, double gammaA, const RoundingSwitches& sw) {
    row.q = roundTo(gammaA * b * row.n / 2, 0.001, 0, sw);
    // Uses the rounded q, and v must not be 0. With gammaA 10, b 4, N 5 and v 200, q is 100 and F
    // is 2.
    row.f = roundTo(row.q * b / v, 0.001, 1, sw);
}

std::optional<std::string> computeChartRow(ChartCheckRow& row, const EccentricLoadRow& loads,
                                           const ChartRowInputs& in) {
    const auto& c = loads.columns;
    const double v = c[kEclV], h = c[kEclH], b = c[kEclB], e = c[kEclE];
    // Both divisors are tested before the row is touched, so a refused row keeps its former
    // values.
    if (v == 0) return std::string("鉛直力(t)が不正です！");
    if (b == 0) return std::string("壁体底面幅(m)が不正です！");
    row.tanTheta = roundTo(h / v, 0.001, 0, in.sw);
    // The sign of e is dropped here, while tanθ keeps its sign and a negative one leads
    // computeRowN to N = 0.
    row.absEpsilon = std::fabs(roundTo(2 * e / b, 0.001, 0, in.sw));
    // Without charts every reading is 0, so only an N already in the row survives.
    static const ChartCurveTable kNoCharts;
    computeRowN(row, in.charts ? *in.charts : kNoCharts, 0, in.sw);
    computeBearing(row, v, b, in.gammaA, in.sw);
    return std::nullopt;
}

bool chartRowRefused(const ChartCheckRow& row) {
    // Not finite, or of magnitude 1e15 or more: no value of a mound, and none a page can print.
    for (double v : {row.tanTheta, row.absEpsilon, row.phi, row.n, row.q, row.f})
        if (!platform::ordinarySize(v)) return true;
    // N = 0, as a point off the charts gets, is accepted.
    return row.n < 0;
}

std::string chartRowRefusalText(const std::vector<std::string>& labels) {
    std::string text = "Ｎ値が不正です！（負の値、または大きすぎる値）\nφまたはＮを確認して下さい。";
    for (const std::string& l : labels) text += "\n" + l;
    return text;
}

void takeChartColumns(ChartCheckTable& table, const EccentricLoadFile& file) {
    // Cleared first, so that rows beyond the file's last keep nothing of an earlier table.
    table = ChartCheckTable{};
    for (std::size_t i = 0; i < file.rows.size() && i < table.size(); ++i) {
        const auto& c = file.rows[i].columns;
        table[i].phi = c[kEclPhi];
        table[i].n = c[kEclN];
        table[i].f = c[kEclFishingPortF];
    }
}

// The reverse of takeChartColumns, on a copy: the other columns, and rows beyond the table's size,
// stay as in the file.
EccentricLoadFile withChartColumns(const EccentricLoadFile& file, const ChartCheckTable& table) {
    EccentricLoadFile out = file;
    for (std::size_t i = 0; i < out.rows.size() && i < table.size(); ++i) {
        auto& c = out.rows[i].columns;
        c[kEclPhi] = table[i].phi;
        c[kEclN] = table[i].n;
        c[kEclFishingPortF] = table[i].f;
    }
    return out;
}

}  // namespace design
