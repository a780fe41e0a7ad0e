// The figures of the fill pull-out page ("%02dSNAKA.PZA").
#include "engine/earth/fill_figure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/marks.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/earth/figure_texts.h"
#include "engine/stability/stability_records.h"
#include "platform/cp932.h"

namespace engine {

namespace {

// Draws one picture per computed check point of a column of cellular blocks, with the planes on
// which fill pulls out, the fill pressure diagram and the level labels. The writer at the end
// first widens an extent by the column's blocks and the tide, then derives one frame (scale and
// origin) from it, and every drawing step maps metres through that frame. The extent must be
// complete before the frame is made, because the frame keeps its own copy. From left to right
// stand the labels (up to 800), the blocks (from this x) and the diagram, 400 units beyond the
// column.
constexpr int kBlockX0 = 1000;

// Counts half-width columns. One column is taken as half the text size, so a text of size 50 is 25
// units wide per column, and half the width of a size 40 text is 10 units per column.
int textLength(const std::string& s) { return platform::cp932Width(s); }

// The 45° plane of a deducted layer from (xR, top) down to the left, cut at the figure's
// bottom, with its angle mark and text at the start.
void pullOutPlane(FigureList& f, const FillFigureFrame& m, double xR, double top, double width) {
    // At 45° the drop equals the run, so one width serves both axes.
    double endX = xR - width, endY = top - width;
    // Shortens run and drop alike, which keeps the slope. From (5, 3) with width 4 and yMin 0 the
    // end would be (1, -1); it becomes (2, 0).
    if (endY < m.e.yMin) {
        endX = xR - (top - m.e.yMin);
        endY = m.e.yMin;
    }
    const int X = m.X(xR, kBlockX0), Y = m.Y(top);
    f.line(X, Y, m.X(endX, kBlockX0), m.Y(endY), 0, 1);
    // The third corner lies on the plane itself: 42 is about 60 x cos 45°, so both sides of the
    // mark are 60 units long.
    f.triangle(X - 60, Y, X, Y, X - 42, Y + 42, 1);
    // The angle's text names its mark, between the rays' ends.
    freeFigureText(f, X - 120, Y + 60, 40, "45°", 0, nullptr, {stretch(X - 60, Y, X - 42, Y + 42)}, kPlaneAngles);
}

}  // namespace

int FillFigureFrame::X(double x, int x0) const { return x0 + drawingUnits((x - e.xMin) * s); }
// Drawing y grows downwards, so the height above yMin is subtracted: yMin lands on y0 and higher
// levels get smaller values.
int FillFigureFrame::Y(double y) const { return y0 - drawingUnits((y - e.yMin) * s); }

// The smaller of the two scales is taken, so neither side exceeds 1300 units. An extent 10 m wide
// and 13 m high gives min(130, 100) = 100, y0 = 1500, and its top at 1500 - 1300 = 200. An extent
// that no block has widened has a negative width, so the scale stays 0.
FillFigureFrame fillFigureFrame(const FillFigureExtent& e) {
    FillFigureFrame m;
    m.e = e;
    const double w = e.xMax - e.xMin, h = e.yMax - e.yMin;
    if (w > 0 && h > 0) m.s = std::min(1300.0 / w, 1300.0 / h);
    m.y0 = drawingUnits(h > 0 ? h * m.s : 0.0) + 200;
    return m;
}

int extendBlockExtents(const BlockRecord& b, FillFigureExtent& e) {
    // Only the outer outline is measured; the cell wall points stored after it are not read here.
    const int n = std::clamp(b.outerOutlineCount, 0, kMaxOutlinePoints);
    for (int i = 0; i < n; ++i) {
        e.xMin = std::min(e.xMin, b.outlineX[i]);
        e.xMax = std::max(e.xMax, b.outlineX[i]);
        e.yMin = std::min(e.yMin, b.outlineY[i]);
        e.yMax = std::max(e.yMax, b.outlineY[i]);
    }
    return 0;
}

int drawFillColumnBlock(FigureList& f, const BlockRecord& b, char letter, const FillFigureFrame& m) {
    const int outer = std::clamp(b.outerOutlineCount, 0, kMaxOutlinePoints);
    auto X = [&](double x) { return m.X(x, kBlockX0); };
    for (int i = 0; i < outer; ++i) {
        // Wraps to the first point so that the outline closes. With no points the loop does not
        // run, so the remainder by 0 is never taken.
        const int j = (i + 1) % outer;
        f.line(X(b.outlineX[i]), m.Y(b.outlineY[i]), X(b.outlineX[j]), m.Y(b.outlineY[j]), 0, 1);
    }
    // The cell walls follow the outline: per cell its sea-side and land-side face, two
    // points each.
    const int cells = std::clamp(b.roomsAcross, 0, kMaxRooms);
    // Counts only cells whose four points are all present: 10 points after the outline make 2
    // cells, even where roomsAcross is 3.
    const int walls = std::min(cells, (b.outlineCount - outer) / 4);
    for (int k = 0; k < walls; ++k) {
        const int p = outer + 4 * k;
        f.line(X(b.outlineX[p]), m.Y(b.outlineY[p]), X(b.outlineX[p + 1]), m.Y(b.outlineY[p + 1]), 0, 1);
        f.line(X(b.outlineX[p + 2]), m.Y(b.outlineY[p + 2]), X(b.outlineX[p + 3]), m.Y(b.outlineY[p + 3]), 0, 1);
    }
    const std::string name(1, letter);
    freeFigureText(f, X(b.labelX) - textLength(name) * 10, m.Y(b.labelY) + 20, 40, name, 0, nullptr,
                   {stretch(X(b.labelX), m.Y(b.labelY), X(b.labelX), m.Y(b.labelY))}, kBlockNames);

    const double bottom = b.placementY;
    for (int k = 0; k < walls; ++k) {
        const int p = outer + 4 * k;
        const double xL = b.outlineX[p], xR = b.outlineX[p + 2], width = b.roomWidths[k];
        double level = bottom;
        bool anyPlane = false;
        // Layers are stored from the top down, so the walk starts at the last one and adds
        // thicknesses upwards from the block's bottom. After the addition, level is the top of
        // layer j. With 2 m over 3 m on a bottom at -5, the tops come out at -2 and then 0.
        for (int j = std::min(b.fillLayerCount, kMaxFillLayers) - 1; j >= 0; --j) {
            const FillLayer& layer = b.fillLayers[j];
            level += layer.layerThickness[0];
            // The uppermost layer's top gets no line.
            if (j > 0) f.line(X(xL), m.Y(level), X(xR), m.Y(level), 0, 1);
            if (layer.pullOutSwitch == 1) {
                pullOutPlane(f, m, xR, level, width);
                anyPlane = true;
            }
        }
        // When a plane was drawn in this cell, another starts at the block's bottom, but only
        // where the figure reaches lower. At the figure's bottom it would have no length.
        if (anyPlane && bottom - m.e.yMin > 0.0001) pullOutPlane(f, m, xR, bottom, width);
    }

    // The row of widths at a third of the height.
    const int ft = b.footingType;
    // Running x positions of the vertical faces; each neighbouring pair becomes one dimension
    // below. Types 1 and 2 have a footing on both sides, 3 and 4 only on the left, 6 and 7 only on
    // the right.
    std::vector<double> xs{b.placementX};
    if (ft >= 1 && ft <= 4) xs.push_back(xs.back() + b.footingLength);
    xs.push_back(xs.back() + b.sideWallThicknessAcross);
    for (int k = 0; k < cells; ++k) {
        if (k > 0) xs.push_back(xs.back() + b.partitionThicknessAcross);
        xs.push_back(xs.back() + b.roomWidths[k]);
    }
    xs.push_back(xs.back() + b.sideWallThicknessAcross);
    if (ft == 1 || ft == 2 || ft == 6 || ft == 7) xs.push_back(xs.back() + b.footingLength);
    const int y = m.Y(bottom + b.caissonHeight / 3.0);
    for (std::size_t i = 1; i < xs.size(); ++i) {
        const int x1 = X(xs[i - 1]), x2 = X(xs[i]);
        // The group ties the value to its own dimension line, which the text's placing rules refer
        // to.
        f.beginGroup();
        if (x2 - x1 < 75) f.line(x1, y, x2, y, 0, 1);
        else f.arrow(x1, y, x2, y, 30, 20, 2);
        const std::string t = cformat("%1.3f", {xs[i] - xs[i - 1]});
        // Above its arrow; below it is the first place of its form.
        const int tx = (x1 + x2) / 2 - textLength(t) * 10;
        freeFigureText(f, tx, y - 4, 40, t, 0, nullptr, {stretch(x1, y, x2, y)}, kDimensionValues, {{tx, y + 50}});
        f.endGroup();
    }
    return 0;
}

int drawPullOutCheckPoint(FigureList& f, const FillFigureFrame& m, double x, double level, const std::string& label,
                          int direction) {
    const int X = m.X(x, kBlockX0), Y = m.Y(level);
    f.circle(X, Y, 12, 2);
    // On the left the text's width is taken off as well, so that it ends 25 units before the
    // point: a label of 3 columns starts at X - 100.
    const int tx = direction == 0 ? X + 25 : X - textLength(label) * 25 - 25;
    freeFigureText(f, tx, Y + 25, 50, label, 0, nullptr, {stretch(X, Y, X, Y)}, kPointLabels);
    return 0;
}

int drawFillPressureDiagram(FigureList& f, const FillFigureFrame& m, int xa, const FillPressureProfile& p) {
    const int n = std::clamp(p.pointCount, 0, kMaxProfilePoints);
    if (n == 0) return 0;
    double largest = 0;
    // The largest pressure is drawn 400 units long. Starting from 0 means negative values cannot
    // set the scale.
    for (int j = 0; j < n; ++j) largest = std::max(largest, p.pointPressure[j]);
    // Pressures all 0: no scale, the profile lies on the axis.
    const double scale = largest > 0 ? 400.0 / largest : 0.0;
    auto PX = [&](int j) { return xa + drawingUnits(scale * p.pointPressure[j]); };
    const int yTop = m.Y(p.pointLevel[0]);
    int px = xa, py = yTop;
    int g = 0;
    for (int j = 0; j < n; ++j) {
        const int X = PX(j), Y = m.Y(p.pointLevel[j]);
        f.line(px, py, X, Y, 0, 1);
        if (j > 0) f.line(X, Y, xa, Y, 0, 1);
        px = X;
        py = Y;
        // Values keep at least 70 units between them by moving down, never up. Points at 200, 230
        // and 400 get their values at 200, 270 and 400, and the second one's leader is bent.
        g = std::max(Y, j == 0 ? 70 : g + 70);
        f.beginGroup();
        if (g == Y) {
            f.line(X + 30, Y, xa + 680, g, 0, 2);
        } else {
            f.line(X + 30, Y, xa + 455, Y, 0, 2);
            f.line(xa + 455, Y, xa + 480, g, 0, 2);
            f.line(xa + 480, g, xa + 680, g, 0, 2);
        }
        // The pressure's value on its leader's last stretch, which joins it to its point.
        freeFigureText(f, xa + 492, g - 5, 50, cformat("%7.3f", {p.pointPressure[j]}), 0, nullptr,
                       {g == Y ? stretch(X + 30, Y, xa + 680, g) : stretch(xa + 480, g, xa + 680, g)}, kPressureValues);
        f.endGroup();
    }
    f.line(xa, m.Y(p.pointLevel[n - 1]), xa, yTop, 0, 1);

    const int xd = xa - 80;
    // Lower end of the last thickness text on the left side. It starts far above the profile so
    // that the first text stays on the left.
    int lastC = yTop - 500;
    for (int j = 0; j < n; ++j) {
        const int Y2 = m.Y(p.pointLevel[j]);
        f.line(xd + 30, Y2, xd - 20, Y2, 0, 1);
        if (j == 0) continue;
        const int Y1 = m.Y(p.pointLevel[j - 1]);
        f.beginGroup();
        if (std::abs(Y2 - Y1) > 60) f.arrow(xd, Y1, xd, Y2, 30, 20, 2);
        else f.line(xd, Y1, xd, Y2, 0, 1);
        const std::string t = cformat("%1.3f", {p.pointThickness[j]});
        const int len = textLength(t);
        // The turned text runs upwards from c, so half its length is added to the interval's
        // middle to centre it.
        const int c = (Y1 + Y2) / 2 + (len * 50) / 4;
        // The interval's thickness beside its arrow, turned; the other side is the first
        // place of its form.
        const bool right = c - (len * 50) / 2 < lastC;
        if (!right) lastC = c;
        freeFigureText(f, right ? xd + 60 : xd - 10, c, 50, t, 90, nullptr, {stretch(xd, Y1, xd, Y2)}, kDimensionValues,
                       {{right ? xd - 10 : xd + 60, c}});
        f.endGroup();
    }
    return 0;
}

int drawPullOutLevelLabels(FigureList& f, const FillFigureFrame& m, double tideLevel, const FillPressureProfile& p) {
    struct Entry {
        std::string name;
        double level;
    };
    std::vector<Entry> entries;
    auto take = [&](const std::string& name, double level) {
        for (const Entry& e : entries)
            if (std::fabs(e.level - level) < 0.0001) return;
        entries.push_back({name, level});
    };
    // The tide is taken first, so where a profile level coincides with it within 0.0001 the named
    // entry is the one kept.
    take("  W.L.  ", tideLevel);
    for (int j = 0; j < std::clamp(p.pointCount, 0, kMaxProfilePoints); ++j) take("", p.pointLevel[j]);
    take("", m.e.yMax);
    take("", m.e.yMin);
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.level > b.level; });
    int previous = 0;
    bool first = true;
    for (const Entry& e : entries) {
        const std::string text = cformat(" %s%+7.3f ", {e.name, e.level});
        const int len = textLength(text);
        const int Y = m.Y(e.level);
        // Works from the highest level down, pushing each label at least 70 units below the
        // previous one; a pushed label gets a bent leader.
        const int h = std::max(Y, first ? 70 : previous + 70);
        first = false;
        previous = h;
        const bool water = !e.name.empty();
        // The water level's leader runs 120 units past its text to make room for the level symbol.
        const int end = 750 - 25 * len - (water ? 120 : 0);
        f.beginGroup();
        if (h == Y) {
            f.line(800, Y, end, h, 0, 2);
        } else {
            f.line(800, Y, 775, Y, 0, 2);
            f.line(775, Y, 750, h, 0, 2);
            f.line(750, h, end, h, 0, 2);
        }
        // The level's text on its leader, naming it.
        freeFigureText(f, 750 - 25 * len, h - 5, 50, text, 0, nullptr, {stretch(750, h, end, h)}, kLevelLabels);
        if (water) drawLevelSymbol(f, end + 85, h);
        f.endGroup();
    }
    return 0;
}

int writeFillPullOutFigures() {
    FigureList list;
    const int points = usedCheckPoints();
    for (int c = 0; c < kCaseCount; ++c) {
        if (fillPressureCases[static_cast<std::size_t>(c)].caseComputed != 1) continue;
        // Odd cases are direction 1 and take the check point's negative pressure position; even
        // ones take its ordinary position.
        const int direction = c % 2;
        for (int k = 0; k < points; ++k) {
            const FillPressurePoint& p = fillPressurePoint(c, k);
            if (p.pointComputed != 1) continue;
            FillFigureExtent e;
            const int blocks = std::clamp(p.columnBlockCount, 0, kMaxColumnBlocks);
            for (int i = 0; i < blocks; ++i) {
                const int slot = p.columnBlocks[i];
                if (slot >= 0 && slot < kBlockSlots) extendBlockExtents(block(slot), e);
            }
            // The tide may lie above or below the blocks, and its label needs a place inside the
            // frame.
            e.yMin = std::min(e.yMin, p.pointTideLevel);
            e.yMax = std::max(e.yMax, p.pointTideLevel);
            const FillFigureFrame m = fillFigureFrame(e);
            // The extra 500 units are the 200 above the column and 300 below it.
            const int height = drawingUnits((e.yMax - e.yMin) * m.s) + 500;
            list.beginFigure(cformat("SNAKA%02d%1d.PZK", {c, k}), height / 100);
            // The integer division comes first, so the area for texts matches the height given to
            // the figure in whole hundreds: 1750 gives 17 and 1700.
            list.placeFreeTexts({0, 0, double(figure_geometry::kFigureWidthUnits), height / 100 * 100.0});
            // Without a scale the figure is still begun and ended, so it stays in the list, empty.
            if (m.s > 0) {
                for (int i = 0; i < blocks; ++i) {
                    const int slot = p.columnBlocks[i];
                    if (slot < 0 || slot >= kBlockSlots) continue;
                    drawFillColumnBlock(list, block(slot),
                                        static_cast<char>('A' + blockTable.drawingOrder[static_cast<std::size_t>(slot)] % 26),
                                        m);
                }
                const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(k)];
                const std::string label = condition.checkPointNotation == 0
                                              ? cformat("%c点", {static_cast<char>('a' + k)})
                                              : cformat("%s%d", {CheckPointLabelPrefix, k + 1});
                drawPullOutCheckPoint(list, m, direction == 1 ? cp.negativePressureX : cp.checkX,
                                      direction == 1 ? cp.negativePressureLevel : cp.checkLevel, label, direction);
                drawFillPressureDiagram(list, m, drawingUnits((e.xMax - e.xMin) * m.s) + 1400, p.profile);
                drawPullOutLevelLabels(list, m, p.pointTideLevel, p.profile);
            }
            list.endFigure();
        }
    }
    const std::string name = pageFileName(kPageFillPullOut, "SNAKA", ".PZA");
    // The list is saved once, after all figures. A failed save is reported to the user, but the
    // return value is still 0.
    if (!list.save(programFile(name))) tellOutputNotWritten(name, "図ファイル (" + name + ") が作成できません。");
    return 0;
}

}  // namespace engine
