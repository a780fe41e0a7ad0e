#include "design/trials/trial_charts.h"

#include "design/model/fixedtext.h"
#include "design/trials/trial_state.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kLevelGrid{220, 220, 220};
constexpr Rgb kTimeGrid{191, 191, 191};

// A small allowance for the steps of an axis that are reached by repeated subtraction or
// addition of the pitch, so that the last label at the axis end is not lost to the last bit.
double slack(double pitch) { return std::fabs(pitch) * 1e-9; }

int toTwips(double v) { return static_cast<int>(platform::roundHalfEven(std::clamp(v, -1e9, 1e9))); }

// The user scale of the plot area: time to the right, values upwards.
struct Scale {
    const ChartAxes& a;
    ChartSize s;
    int x(double t) const { return toTwips((t - a.timeMin) / (a.timeMax - a.timeMin) * s.width); }
    int y(double v) const { return toTwips((a.valueMax - v) / (a.valueMax - a.valueMin) * s.height); }
};

void line(Canvas& c, Rgb colour, int width, int x1, int y1, int x2, int y2, DrawRole role = DrawRole::Plain) {
    c.setForeColour(colour);
    c.setPenWidth(width);
    RoleScope scope(c, role);
    c.line(x1, y1, x2, y2);
}

void text(Canvas& c, Rgb colour, int x, int y, const std::string& t) {
    c.setForeColour(colour);
    c.setCurrentPosition(x, y);
    c.print(t);
}

// A label on the plot, on a ground of the plot's white a pixel wider than the text at its
// sides and top: the curves and lines drawn before it pass under it.
constexpr Rgb kPlotGround{255, 255, 255};
void plotLabel(Canvas& plot, Rgb colour, int x, int y, const std::string& t) {
    plot.fillBox(x - kPictureTwipsPerPixel, y - kPictureTwipsPerPixel, x + chartTextWidth(t) + kPictureTwipsPerPixel,
                 y + kPictureLineTwips, kPlotGround);
    text(plot, colour, x, y, t);
}

bool drawable(ChartSize size, const ChartAxes& axes) {
    return size.width > 0 && size.height > 0 && chartAxesUsable(axes);
}

// The grid lines strictly inside the value range, the value labels in the left margin, the
// time grid from the least time, and the time labels with their minutes under the plot. A
// value label wider than the margin starts at the frame's left edge. Where the labels of every
// step would run into each other (a long history, a wide range of values) only every second,
// third ... step has its label, counted from the first; every grid line stays.
template <class LabelText>
void drawAxes(Canvas& frame, Canvas& plot, const Scale& sc, LabelText label) {
    const ChartAxes& a = sc.a;
    for (double v = a.valueMax - a.valuePitch; v > a.valueMin + slack(a.valuePitch); v -= a.valuePitch)
        line(plot, kLevelGrid, 1, 0, sc.y(v), sc.s.width, sc.y(v), DrawRole::Grid);
    // The steps between labels: the labels' room over the room of one step.
    auto stride = [](int room, int step) { return step <= 0 ? 1 : std::max(1, (room + step - 1) / step); };
    const int valueStride = stride(kChartLineHeight, sc.y(a.valueMax - a.valuePitch) - sc.y(a.valueMax));
    int n = 0;
    for (double v = a.valueMax; v >= a.valueMin - slack(a.valuePitch); v -= a.valuePitch, ++n) {
        if (n % valueStride != 0) continue;
        const std::string t = label(v);
        text(frame, kBlack, std::max(0, kChartLeft - chartTextWidth(t)), kChartTop + sc.y(v) - kChartLineHeight / 2, t);
    }
    for (double t = a.timeMin; t < a.timeMax - slack(a.timePitch); t += a.timePitch)
        line(plot, kTimeGrid, 1, sc.x(t), 0, sc.x(t), sc.s.height, DrawRole::Grid);
    const int bottom = kChartTop + sc.s.height;
    auto seconds = [](double t) { return platform::formatPattern(t, "0"); };
    auto minutes = [](double t) { return "(" + platform::formatPattern(t / 60, "0") + ")"; };
    int widest = 0;
    for (double t = a.timeMin; t <= a.timeMax + slack(a.timePitch); t += a.timePitch)
        widest = std::max({widest, chartTextWidth(seconds(t)), chartTextWidth(minutes(t))});
    const int timeStride = stride(widest + kChartCharWidth, sc.x(a.timeMin + a.timePitch) - sc.x(a.timeMin));
    n = 0;
    for (double t = a.timeMin; t <= a.timeMax + slack(a.timePitch); t += a.timePitch, ++n) {
        if (n % timeStride != 0) continue;
        const int x = kChartLeft + sc.x(t);
        text(frame, kBlack, x - chartTextWidth(seconds(t)) / 2, bottom + kChartLineHeight / 2, seconds(t));
        text(frame, kBlack, x - chartTextWidth(minutes(t)) / 2, bottom + kChartLineHeight * 3 / 2, minutes(t));
    }
}

// The segments between neighbouring rows that both have a value.
void drawCurve(Canvas& plot, const Scale& sc, Rgb colour, const std::vector<double>& times,
               const std::vector<double>& values, int rows, const std::vector<bool>* missing = nullptr) {
    for (int i = 1; i < rows; ++i) {
        const auto p = static_cast<std::size_t>(i - 1), q = static_cast<std::size_t>(i);
        if (missing && ((*missing)[p] || (*missing)[q])) continue;
        line(plot, colour, 1, sc.x(times[p]), sc.y(values[p]), sc.x(times[q]), sc.y(values[q]));
    }
}

// A legend row r: the name from 2w left of the right edge, r lines down, and a sample line
// 2 pixels wide from 0.8w to 0.2w left of the edge, half a line lower; w the width of `ruler`.
void legendRow(Canvas& plot, ChartSize size, const std::string& ruler, int r, const std::string& name, Rgb colour) {
    const int w = chartTextWidth(ruler);
    text(plot, kBlack, size.width - 2 * w, r * kChartLineHeight, name);
    const int y = r * kChartLineHeight + kChartLineHeight / 2;
    line(plot, colour, 2, size.width - w * 8 / 10, y, size.width - w * 2 / 10, y);
}

// The ground of a legend of `rows` rows, drawn after the curves so that they pass under it.
void legendGround(Canvas& plot, ChartSize size, const std::string& ruler, int rows) {
    plot.fillBox(size.width - 2 * chartTextWidth(ruler) - kPictureTwipsPerPixel, 0, size.width,
                 (rows - 1) * kChartLineHeight + kPictureLineTwips + kPictureTwipsPerPixel, kPlotGround);
}

// timeMax up to a multiple of 5 s, as the system rounds it (up in both branches).
double roundTimeUp(double t, const RoundingSwitches& sw) {
    double step = 5.0;
    return roundValueToStep(t, step, t > 0.0001 ? 2 : 1, sw);
}

}  // namespace

int chartTextWidth(const std::string& t) {
    std::string copy = t;
    return textByteLength(copy) * kChartCharWidth;
}

bool chartAxesUsable(const ChartAxes& a) {
    if (!(a.timePitch > 0) || !(a.valuePitch > 0) || !(a.timeMax > a.timeMin) || !(a.valueMax > a.valueMin))
        return false;
    return (a.timeMax - a.timeMin) / a.timePitch <= kChartMaxGridLines &&
           (a.valueMax - a.valueMin) / a.valuePitch <= kChartMaxGridLines;
}

// ---- Water-level chart ------------------------------------------------------------------

ChartAxes waterLevelAxes(const WaterLevelHistory& h, const RoundingSwitches& sw) {
    ChartAxes a;
    const auto rows = static_cast<std::size_t>(std::max(h.rowCount, 0));
    if (rows == 0) return a;
    a.timeMin = *std::min_element(h.times.begin(), h.times.begin() + static_cast<long>(rows));
    a.timeMax = *std::max_element(h.times.begin(), h.times.begin() + static_cast<long>(rows));
    a.valueMin = a.valueMax = h.frontLevels[0];
    for (const std::vector<double>* s : {&h.frontLevels, &h.backLevels, &h.frontMinusBack})
        for (std::size_t i = 0; i < rows; ++i) {
            a.valueMin = std::min(a.valueMin, (*s)[i]);
            a.valueMax = std::max(a.valueMax, (*s)[i]);
        }
    if (std::fabs(a.timeMax - a.timeMin) < 0.0001)
        a.timeMax = a.timeMin + 5.0;
    else
        a.timeMax = roundTimeUp(a.timeMax, sw);
    a.valueMin -= a.valuePitch / 2;
    a.valueMax += a.valuePitch / 2;
    double step = a.valuePitch;
    a.valueMin = roundValueToStep(a.valueMin, step, a.valueMin > 0.0001 ? 1 : 2, sw);
    step = a.valuePitch;
    a.valueMax = roundValueToStep(a.valueMax, step, a.valueMax > 0.0001 ? 2 : 1, sw);
    return a;
}

std::string chartNumberText(double v) {
    std::string t = platform::formatRealGeneral(v);
    if (t.rfind("0.", 0) == 0) t.erase(0, 1);
    if (t.rfind("-0.", 0) == 0) t.erase(1, 1);
    return v < 0 ? t : " " + t;
}

void drawWaterLevelChart(Canvas& frame, Canvas& plot, ChartSize size, const WaterLevelHistory& h,
                         const WaterLevelChartState& st) {
    if (h.rowCount <= 0 || !drawable(size, st.axes)) return;
    const Scale sc{st.axes, size};
    drawAxes(frame, plot, sc, [](double v) { return platform::formatPattern(v, "0.0") + " "; });
    // Curves and legend.
    const std::string ruler = "前面水位";
    const std::array<const std::vector<double>*, 3> series{&h.frontLevels, &h.backLevels, &h.frontMinusBack};
    const std::array<Rgb, 3> colours{kBlue, kRed, kGreen};
    const std::array<const char*, 3> names{"前面水位", "背面水位", "水位差"};
    bool any = false;
    int legendRows = 0;
    for (std::size_t s = 0; s < 3; ++s) {
        if (!st.shown[s]) continue;
        any = true;
        drawCurve(plot, sc, colours[s], h.times, *series[s], h.rowCount);
        legendRows = static_cast<int>(s) + 1;
    }
    // The calculation window and the crest level.
    const int width = any ? 2 : 1;
    // Each line carries its label at its foot or left end: the line is the label's leader.
    line(plot, kMagenta, width, sc.x(st.calcStart), 0, sc.x(st.calcStart), size.height, DrawRole::Leader);
    line(plot, kMagenta, width, sc.x(st.calcEnd), 0, sc.x(st.calcEnd), size.height, DrawRole::Leader);
    line(plot, kCyan, width, 0, sc.y(st.crestLevel), size.width, sc.y(st.crestLevel), DrawRole::Leader);
    // The labels of the window's ends stand at the foot of their lines, two pixels right of
    // them or, where the plot ends, left of them, and inside the plot where a line lies outside
    // it; the end's label goes a line higher where it would run into the start's. The crest's
    // stands on its line, or under it at the top of the plot; a crest outside the plot has none.
    const int labelTop = size.height - kPictureLineTwips;
    constexpr int gap = 2 * kPictureTwipsPerPixel;
    auto labelX = [&](int x, int w) {
        return std::clamp(x + gap + w > size.width ? x - gap - w : x + gap, 0, std::max(0, size.width - w));
    };
    const std::string start = "開始" + chartNumberText(st.calcStart) + "s";
    const int startX = labelX(sc.x(st.calcStart), chartTextWidth(start));
    plotLabel(plot, kMagenta, startX, labelTop, start);
    const std::string end = "終了" + chartNumberText(st.calcEnd) + "s";
    const int endX = labelX(sc.x(st.calcEnd), chartTextWidth(end));
    const bool clash = endX < startX + chartTextWidth(start) && startX < endX + chartTextWidth(end);
    plotLabel(plot, kMagenta, endX, clash ? labelTop - kPictureLineTwips : labelTop, end);
    const int crestY = sc.y(st.crestLevel);
    if (crestY >= 0 && crestY <= size.height)
        plotLabel(plot, kCyan, 0, crestY < kPictureLineTwips ? crestY + 30 : textTopOnLine(crestY), "天端高");
    // The legend last, over every line.
    if (any) legendGround(plot, size, ruler, legendRows);
    for (std::size_t s = 0; s < 3; ++s)
        if (st.shown[s]) legendRow(plot, size, ruler, static_cast<int>(s), names[s], colours[s]);
}

std::string waterLevelExtremesText(const WaterLevelHistory& h) {
    auto time = [&](int32_t row) {
        return row >= 0 && row < static_cast<int32_t>(h.times.size()) ? h.times[static_cast<std::size_t>(row)] : 0.0;
    };
    auto pair = [&](const char* name, double level, int32_t row) {
        return std::string(name) + formatNumberFixed(level, 7, 3, 1, 0) + " (" +
               formatNumberFixed(time(row), 7, 1, 0, 0) + ")";
    };
    const std::string blanks22(22, ' ');
    return "前面" + blanks22 + "\n" + pair(" 最高水位  ", h.maxFrontLevel, h.maxFrontRow) + "\n" +
           pair(" 最低水位  ", h.minFrontLevel, h.minFrontRow) + "\n" + std::string(26, ' ') + "\n" + "背面" +
           blanks22 + "\n" + pair(" 最高水位  ", h.maxBackLevel, h.maxBackRow) + "\n" +
           pair(" 最低水位  ", h.minBackLevel, h.minBackRow);
}

std::string waterLevelDifferenceTable(const WaterLevelHistory& h, bool push) {
    std::string t = std::string(push ? "押し波時" : "引き波時") + "\n 水位差    時刻    前面    背面 ";
    for (std::size_t k = 0; k < 10; ++k) {
        const double diff = push ? h.pushDifferences[k] : h.pullDifferences[k];
        const int32_t row = push ? h.pushRows[k] : h.pullRows[k];
        const auto r = static_cast<std::size_t>(row >= 0 && row < static_cast<int32_t>(h.times.size()) ? row : 0);
        t += "\n" + formatNumberFixed(diff, 7, 3, 0, 0) + formatNumberFixed(h.times[r], 9, 1, 0, 0) +
             formatNumberFixed(h.frontLevels[r], 8, 3, 1, 0) + formatNumberFixed(h.backLevels[r], 8, 3, 1, 0);
    }
    return t;
}

// ---- Safety-factor chart -----------------------------------------------------------------

TrialDetailRows parseTrialDetails(const std::vector<std::string>& lines) {
    TrialDetailRows d;
    std::size_t i = 0;
    while (i < lines.size() && commaItems(lines[i])[0] != "時刻") ++i;
    if (i == lines.size()) return d;
    // The value pairs: "Fs,Fo" from field 11 of the heading on.
    const std::vector<std::string> head = commaItems(lines[i]);
    for (std::size_t f = 10; f + 1 < head.size() && head[f] == "Fs" && head[f + 1] == "Fo"; f += 2) ++d.pairs;
    const auto pairs = static_cast<std::size_t>(d.pairs);
    d.sliding.resize(pairs);
    d.overturning.resize(pairs);
    d.slidingMissing.resize(pairs);
    d.overturningMissing.resize(pairs);
    for (++i; i < lines.size(); ++i) {
        const std::vector<std::string> f = commaItems(lines[i]);
        if (f[0].empty()) break;
        d.times.push_back(platform::leadingNumber(f[0]));
        for (std::size_t j = 0; j < pairs; ++j)
            for (std::size_t c = 0; c < 2; ++c) {
                const std::size_t at = 10 + 2 * j + c;
                const std::string cell = at < f.size() ? f[at] : std::string();
                const bool none = cell == "----";
                (c == 0 ? d.sliding : d.overturning)[j].push_back(none ? 0.0 : platform::leadingNumber(cell));
                (c == 0 ? d.slidingMissing : d.overturningMissing)[j].push_back(none);
            }
    }
    return d;
}

ChartAxes factorChartAxes(const TrialDetailRows& d, const RoundingSwitches& sw) {
    ChartAxes a;
    if (d.rowCount() == 0) return a;
    a.timeMin = *std::min_element(d.times.begin(), d.times.end());
    a.timeMax = *std::max_element(d.times.begin(), d.times.end());
    bool found = false;
    for (int j = 0; j < d.pairs; ++j)
        for (int i = 0; i < d.rowCount(); ++i)
            for (int c = 0; c < 2; ++c) {
                const auto uj = static_cast<std::size_t>(j), ui = static_cast<std::size_t>(i);
                if ((c == 0 ? d.slidingMissing : d.overturningMissing)[uj][ui]) continue;
                const double v = (c == 0 ? d.sliding : d.overturning)[uj][ui];
                a.valueMin = found ? std::min(a.valueMin, v) : v;
                a.valueMax = found ? std::max(a.valueMax, v) : v;
                found = true;
            }
    a.valueMax = std::min(a.valueMax, 100.0);
    if (std::fabs(a.timeMax - a.timeMin) < 0.0001) {
        a.timeMax = a.timeMin + 5.0;
        return a;
    }
    a.timeMax = roundTimeUp(a.timeMax, sw);
    // Steps 0.1, 0.2, 0.25, 0.5, 1, 2, 2.5, 5, ...: the first whose span from the top, in
    // whole steps, is 3, 4 or 5. Counted in whole steps, so that no rounding of the pitch
    // times a count can push a span over its limit.
    const double multipliers[4] = {10, 20, 25, 50};
    double decade = 0.01;
    for (int cycle = 0; cycle < 400; ++cycle, decade *= 10)
        for (double m : multipliers) {
            const double s = m * decade;
            const double top = std::trunc(a.valueMax / s) + 1, bottom = std::trunc(a.valueMin / s);
            const double span = top - bottom;
            if (span <= 5) {
                const double n = span <= 3 ? 3 : span <= 4 ? 4 : 5;
                a.valueMax = top * s;
                a.valueMin = (top - n) * s;
                a.valuePitch = s;
                return a;
            }
        }
    return a;
}

void drawFactorChart(Canvas& frame, Canvas& plot, ChartSize size, const TrialDetailRows& d, const ChartAxes& axes) {
    if (d.rowCount() == 0 || !drawable(size, axes)) return;
    const Scale sc{axes, size};
    // The labels carry as many decimals as the pitch's own text.
    const std::string pitch = platform::formatRealGeneral(axes.valuePitch);
    const std::size_t point = pitch.find('.');
    const auto decimals = static_cast<int16_t>(point == std::string::npos ? 0 : pitch.size() - point - 1);
    drawAxes(frame, plot, sc, [decimals](double v) { return formatNumberFixed(v, 0, decimals, 0, 0) + " "; });
    if (d.pairs == 0) return;
    const auto last = static_cast<std::size_t>(d.pairs - 1);
    const std::string ruler = "滑動";
    drawCurve(plot, sc, kBlue, d.times, d.sliding[last], d.rowCount(), &d.slidingMissing[last]);
    drawCurve(plot, sc, kRed, d.times, d.overturning[last], d.rowCount(), &d.overturningMissing[last]);
    legendGround(plot, size, ruler, 2);
    legendRow(plot, size, ruler, 0, "滑動", kBlue);
    legendRow(plot, size, ruler, 1, "転倒", kRed);
}

}  // namespace design
