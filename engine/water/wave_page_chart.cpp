// The figure "B_SH%02d.PZK" of the impulsive breaking-pressure coefficient: the αI1
// contours of NAMI, the axes, the case's point and the braces of the form beside it.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/checklist_format.h"
#include "engine/core/entry.h"
#include "engine/core/figures.h"
#include "engine/water/impulsive_chart.h"
#include "engine/water/wave_page.h"
#include "figure_geometry/geometry.h"
#include "platform/textfile.h"

namespace engine {

namespace {

constexpr int kX0 = 2500, kY0 = 500;
constexpr double kScale = 18.0;

int chartX(double b) { return kX0 + static_cast<int>(std::trunc(kScale * b)); }
int chartY(double a) { return kY0 + static_cast<int>(std::trunc(kScale * (100 - a))); }

void text(FigureList& f, int x, int y, int size, const std::string& s) { f.text(x, y, size, size, s); }

// An axis's value by its place on the axis (x, y): where the drawing rule puts it, unless the
// case's lines, drawn beyond the chart for a case outside it, pass there.
void axisText(FigureList& f, int x, int y, const std::string& s, int axisX, int axisY) {
    figure_geometry::FreeText t = figure_geometry::freeTextAt(x, y, 70, s);
    t.names = {{double(axisX), double(axisY), double(axisX), double(axisY)}};
    t.mayTouchOwnLines = false;
    t.lineRoom = 2;
    f.freeText(std::move(t));
}

// The family of the contour labels: each stands nearer its own curve than any other labelled one.
constexpr int kContourLabels = 1;

// The fraction line under "B\dM": the numerator's lowered "M" reaches 0.15 of its height below
// its line, so the numerator stands that, the line's pen and a unit above it.
constexpr int kFractionY = 2412, kFractionWidth = 2;
int numeratorY(int size) {
    return kFractionY - static_cast<int>(std::ceil(figure_geometry::kLoweredReach * size + figure_geometry::halfPen(kFractionWidth) + 1));
}

struct Label {
    const char* text;
    double b, a;
};
constexpr Label kLabels[10] = {{"0.0", 67.2, 33.9},   {"0.1", 45.7, 85.8},   {"0.2", 41.8, 78.85},
                               {"0.3", 39.06, 75.06}, {"0.4", 37.1, 72.2},   {"0.5", 35.68, 69.68},
                               {"0.6", 34.45, 67.45}, {"0.7", 33.2, 65.34},  {"0.8", 31.72, 63.22},
                               {"0.9", 30.0, 61.05}};

}  // namespace

bool writeImpulsiveCoefficientChart(int tide, const WavePressureResult& r) {
    const std::string name = cformat("B_SH%02d.PZK", {tide});
    const auto bytes = platform::readFileBytes(programFile("NAMI"));
    const auto curves = bytes ? decodeChartCurves(*bytes) : std::nullopt;
    if (!curves) {
        showBox("波圧計算", "衝撃砕波力係数の図表ファイル(NAMI)が読めないため、図(" + name + ")を作成しません。",
                platform::Icon::Warning);
        return false;
    }
    FigureList f;
    f.beginFigure(name, 30);
    f.placeFreeTexts({0, 0, double(figure_geometry::kFigureWidthUnits), 3000});
    // The curves, their pieces the figure's first records, curve by curve (`firstRecord`).
    std::vector<int> firstRecord{0};
    for (const ChartCurve& c : *curves) {
        for (std::size_t j = 1; j < c.size(); ++j)
            f.line(chartX(c[j - 1].b), chartY(c[j - 1].a), chartX(c[j].b), chartY(c[j].a), 0, 2);
        firstRecord.push_back(firstRecord.back() + static_cast<int>(c.size() > 1 ? c.size() - 1 : 0));
    }
    for (int i = 1; i <= 7; ++i) {
        const int x = kX0 + static_cast<int>(std::trunc(i * 0.05 * 200 * 18));
        f.line(x, 2300, x, 2264, 0, 2);
        f.line(x, 500, x, 536, 0, 2);
    }
    for (int i = 1; i <= 9; ++i) {
        const int y = kY0 + static_cast<int>(std::trunc((100 - 10 * i) * 18.0));
        f.line(2500, y, 2536, y, 0, 2);
        f.line(3940, y, 3904, y, 0, 2);
    }
    f.line(2500, 2300, 3940, 2300, 0, 2);
    f.line(3940, 500, 3940, 2300, 0, 2);
    f.line(3940, 500, 2500, 500, 0, 2);
    f.line(2500, 2300, 2500, 500, 0, 2);
    f.line(2500, 1760, 3940, 1760, 1, 2);
    for (int i = 0; i <= 4; ++i) {
        const std::string s = i == 0 ? "0" : cformat("%3.1f", {0.1 * i});
        const int len = static_cast<int>(s.size());
        const int x = kX0 + static_cast<int>(std::trunc(0.1 * i * 200 * 18));
        axisText(f, x - static_cast<int>(std::trunc(70 * len * 0.25)), 2405, s, x, 2300);
    }
    for (int i = 0; i <= 5; ++i) {
        const int y = kY0 + static_cast<int>(std::trunc((100 - 20 * i) * 18.0)) + 35;
        const std::string left = i == 0 ? "0" : cformat("%3.1f", {0.2 * i});
        axisText(f, 2500 - (70 * (static_cast<int>(left.size()) + 1)) / 2, y, left, 2500, y - 35);
        const std::string right = i == 5 ? "0" : cformat("%3.1f", {1 - 0.2 * i});
        axisText(f, 3975, y, right, 3940, y - 35);
    }
    text(f, 3365, numeratorY(70), 70, "B\\dM");
    text(f, 3383, 2489, 70, "L");
    f.line(3344, kFractionY, 3456, kFractionY, 0, kFractionWidth);
    text(f, 2325, 1393, 70, "h-d");
    text(f, 2360, 1477, 70, "h");
    f.line(2500 - 70 - static_cast<int>(std::trunc(70 * 1.7)), 1400, 2444, 1400, 0, 2);
    // The case's point, whose lines run down and left from it to the axes: beyond the chart's
    // right side, where its upright line passes the right axis's fraction (from the fraction's
    // top down) or its level line reaches it, the fraction stands beyond the point, by the
    // lines' room and pen.
    const int px = kX0 + static_cast<int>(std::trunc(r.bermWidthRatio * 200 * 18));
    const int py = kY0 + static_cast<int>(std::trunc((100 - 100 * r.impulsiveDepthRatio) * 18));
    constexpr int kFractionLeft = 4003, kFractionRight = 4066, kFractionTop = 1393 - 70, kFractionBottom = 1477, kCaseRoom = 4;
    const bool upright = px > kFractionLeft - kCaseRoom && px < kFractionRight + kCaseRoom && py < kFractionBottom + kCaseRoom;
    const bool level = px > kFractionLeft - kCaseRoom && py > kFractionTop - kCaseRoom && py < kFractionBottom + kCaseRoom;
    const int dx = upright || level ? px + kCaseRoom - kFractionLeft : 0;
    text(f, 4017 + dx, 1393, 70, "d");
    text(f, 4017 + dx, 1477, 70, "h");
    f.line(kFractionLeft + dx, 1400, kFractionRight + dx, 1400, 0, 2);
    // A contour's label names its curve, the one that passes nearest to the label's point: it
    // stands beside it, off every curve, and a leader to it crosses no other curve.
    for (int i = 0; i < 10; ++i) {
        const Label& l = kLabels[i];
        const int lx = kX0 + static_cast<int>(std::trunc(18 * l.b)), ly = kY0 + static_cast<int>(std::trunc((100 - l.a) * 18));
        figure_geometry::FreeText t = figure_geometry::freeTextAt(lx - 31, ly + 25, 50, cformat("%3.1f", {0.1 * i}));
        double nearest = 1e300;
        std::size_t curve = 0;
        for (std::size_t k = 0; k < curves->size(); ++k) {
            const figure_geometry::LabelArea point{double(lx), double(ly), 0, 0, 0, 0, 0};
            figure_geometry::Part part;
            const ChartCurve& c = (*curves)[k];
            for (std::size_t j = 1; j < c.size(); ++j)
                part.push_back({double(chartX(c[j - 1].b)), double(chartY(c[j - 1].a)), double(chartX(c[j].b)), double(chartY(c[j].a))});
            const double gap = part.empty() ? 1e300 : figure_geometry::gapToPart(point, part);
            if (gap < nearest) nearest = gap, curve = k, t.names = std::move(part);
        }
        t.family = kContourLabels;
        t.mayTouchOwnLines = false;
        t.lineRoom = 2;
        const int from = firstRecord[curve], to = firstRecord[curve + 1], curvesEnd = firstRecord.back();
        t.barrier = [from, to, curvesEnd](const figure_geometry::Scene::Item& item) {
            return item.owner >= 0 && item.owner < curvesEnd && (item.owner < from || item.owner >= to);
        };
        f.freeText(std::move(t));
    }
    // The chart's title where its rule puts it, unless the case's lines pass there.
    {
        figure_geometry::FreeText title = figure_geometry::freeTextAt(3328, 716, 70, "α\\dI\\d1");
        title.lineRoom = 2;
        f.freeText(std::move(title));
    }
    f.beginGroup();
    f.line(px, py, px, 2300, 0, 2);
    f.line(px, py, 2500, py, 0, 2);
    // The case's value names its point with the two lines that mark it on the axes: it stands
    // by them, off them and the curves.
    figure_geometry::FreeText value = figure_geometry::freeTextAt(px + 35, py + 35, 70, cformat("α\\dI\\d1=%6.4f", {r.alphaI1}));
    value.names = {{double(px), double(py), double(px), 2300}, {double(px), double(py), 2500, double(py)}};
    value.mayTouchOwnLines = false;
    value.lineRoom = 2;
    // A leader to it no longer than five heights of the figure's usual texts (11 mm on the
    // sheet), short enough to read at a glance as joining the value to its point.
    value.leaderReach = 250;
    f.freeText(std::move(value));
    f.endGroup();
    static constexpr int braces[5][2] = {{450, 300}, {1450, 300}, {2050, 700}, {2650, 300}, {3050, 300}};
    for (const auto& g : braces) {
        const int yc = g[0], top = yc - g[1] / 2, bottom = yc + g[1] / 2;
        f.triangle(560, top, 560, top + 30, 530, top + 30, 2);
        f.line(530, top + 30, 530, yc - 30, 0, 2);
        f.triangle(500, yc, 500, yc - 30, 530, yc - 30, 2);
        f.triangle(530, yc + 30, 500, yc + 30, 500, yc, 2);
        f.line(530, yc + 30, 530, bottom - 30, 0, 2);
        f.triangle(530, bottom - 30, 560, bottom - 30, 560, bottom, 2);
    }
    static constexpr int brackets[4][3] = {{750, 3300, 550}, {1700, 3300, 600}, {750, 3700, 550}, {1700, 3700, 600}};
    for (const auto& g : brackets) {
        const int x0 = g[0], y0 = g[1], w = g[2];
        f.triangle(x0, y0, x0 + 300, y0 + 150, x0, y0 + 300, 2);
        f.triangle(x0 + w, y0 + 300, x0 + w - 300, y0 + 150, x0 + w, y0, 2);
    }
    // The chart is a figure file of its own and ends without "$E".
    f.endFigureFile();
    if (!f.save(programFile(name)))
        tellOutputNotWritten(name, "図ファイル (" + name + ") が作成できません。");
    return true;
}

}  // namespace engine
