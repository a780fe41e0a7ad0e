#include "engine/core/marks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/run_values.h"
#include "figure_geometry/geometry.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

namespace engine {

namespace {

struct LevelEntry {
    double level = 0;
    int kind = 0;   // 1 water level (with symbol), 2 check point, 3 unlabelled, 4 case level
    std::string label;
};

bool sameLevel(double a, double b) { return std::fabs(a - b) < 0.0001; }

bool listed(const std::vector<LevelEntry>& e, double level) {
    for (const LevelEntry& x : e)
        if (sameLevel(x.level, level)) return true;
    return false;
}

// The next gap of the comb sort: gap / 1.3, never 0, and 11 in place of 9 and 10.
int nextGap(int gap) {
    gap = static_cast<int>(gap / 1.3);
    if (gap == 0) gap = 1;
    if (gap == 9 || gap == 10) gap = 11;
    return gap;
}

// Highest level first.
void sortLevels(std::vector<LevelEntry>& e) {
    const int count = static_cast<int>(e.size());
    int gap = count;
    bool swapped = true;
    while (gap > 1 || swapped) {
        gap = nextGap(gap);
        swapped = false;
        for (int i = 0; i + gap < count; ++i) {
            if (e[static_cast<std::size_t>(i)].level < e[static_cast<std::size_t>(i + gap)].level) {
                std::swap(e[static_cast<std::size_t>(i)], e[static_cast<std::size_t>(i + gap)]);
                swapped = true;
            }
        }
        if (count < 2) break;
    }
}

// Sorts a dimension set ascending by x (byY false) or by y (byY true), moving x and y
// together.
void sortDimensionSet(int set, bool byY) {
    double* xs = dimensionPoints.x[set];
    double* ys = dimensionPoints.y[set];
    const int count = std::clamp(dimensionPoints.count[static_cast<std::size_t>(set)], 0, kDimensionPoints);
    int gap = count;
    bool swapped = true;
    while (gap > 1 || swapped) {
        gap = nextGap(gap);
        swapped = false;
        for (int i = 0; i + gap < count; ++i) {
            const double a = byY ? ys[i] : xs[i];
            const double b = byY ? ys[i + gap] : xs[i + gap];
            if (a > b) {
                std::swap(xs[i], xs[i + gap]);
                std::swap(ys[i], ys[i + gap]);
                swapped = true;
            }
        }
        if (count < 2) break;
    }
}

double checkPointLevel(int j, int f) {
    const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(j)];
    return f == 1 ? cp.negativePressureLevel : cp.checkLevel;
}

void addCheckPoints(std::vector<LevelEntry>& e, int k, int f, bool caseColumn) {
    if (k < -1) return;
    const int n = std::clamp(checkPointCount, 0, kCheckPoints);
    for (int j = 0; j < n; ++j) {
        if (k >= 0 && j != k) continue;
        std::string label;
        if (condition.checkPointNotation == 0)
            label = cformat(caseColumn ? " %c点  " : " %c点 ", {'a' + j});
        else
            label = cformat(caseColumn ? " %s%d  " : " %s%d ", {CheckPointLabelPrefix, j + 1});
        e.push_back({checkPointLevel(j, f), 2, label});
    }
}

void addUnlabelled(std::vector<LevelEntry>& e, double level) {
    if (!listed(e, level)) e.push_back({level, 3, ""});
}

void addMarkedLevels(std::vector<LevelEntry>& e) {
    const int n = std::clamp(dimensionPoints.count[4], 0, kDimensionPoints);
    for (int i = 0; i < n; ++i) addUnlabelled(e, dimensionPoints.y[4][i]);
}

bool tideInUse(int t) { return t >= 0 && t < kTideCount && condition.tideInUse[t] != 2; }

// A dimension's value as a free text naming its span (from a to b), with the places of its
// form after its own: `others` (the other row or column at the same place along the line).
// Where the chain's rule spreads it along its row off its own span (a crowded row), it does
// not stay there nor go to `others`: it goes over its span in either row (`over`) where that
// is clear, else to the nearest clear place near its span (nearer it than any other span of
// the chain), else on a leader from it.
void freeDimensionText(FigureList& fig, int x, int y, const std::string& text, int angle, figure_geometry::Segment span,
                       std::initializer_list<figure_geometry::Point> others, std::initializer_list<figure_geometry::Point> over = {}) {
    figure_geometry::FreeText t = figure_geometry::freeTextAt(x, y, 50, text, angle);
    t.names = {span};
    t.family = kDimensionValues;
    // Off its line and the ticks by their pens and a little air (the rule's rows stand 5
    // off the ticks).
    t.mayTouchOwnLines = false;
    t.lineRoom = 2;
    const int length = figure_geometry::textLength(text, 50);
    const bool overSpan = angle == 90 ? y - length < std::max(span.ay, span.by) && y > std::min(span.ay, span.by)
                                      : x < std::max(span.ax, span.bx) && x + length > std::min(span.ax, span.bx);
    if (!overSpan) t.mayStayAtWish = false;
    for (const figure_geometry::Point p : overSpan ? others : over) t.spots.push_back({p, angle, false});
    fig.freeText(std::move(t));
}

// A dimension span: a "Y" arrow when the ticks lie more than 120 units apart, else a line.
void span(FigureList& fig, int x1, int y1, int x2, int y2) {
    if (std::abs(x2 - x1) > 120 || std::abs(y2 - y1) > 120) fig.arrow(x1, y1, x2, y2, 40, 20, 2);
    else fig.line(x1, y1, x2, y2, 0, 2);
}

// The text of a level line: its label and level (`format` with the width first when it is
// not negative); the box of a level beyond any size names it by its label.
std::string levelText(const char* format, int width, const LevelEntry& entry) {
    const QuantityScope quantity(platform::trimAscii(entry.label) + " の標高");
    if (width >= 0) return cformat(format, {width, entry.label, entry.level});
    return cformat(format, {entry.label, entry.level});
}

std::vector<LevelEntry> caseLevelEntries(int k, int c, double caseLevel, int f) {
    std::vector<LevelEntry> e;
    for (int i = 0; i < kTideCount; ++i) {
        if (!tideInUse(i)) continue;
        const std::string& name = TideLabel[static_cast<std::size_t>(i)];
        bool dup = false;
        for (const LevelEntry& x2 : e)
            if (sameLevel(x2.level, condition.tideLevels[i]) && x2.label == name) dup = true;
        if (!dup) e.push_back({condition.tideLevels[i], 1, name});
    }
    addCheckPoints(e, k, f, true);
    if (c != 0) {
        struct CaseLabel {
            int code;
            const char* label;
            int kind;
        };
        static const CaseLabel labels[] = {
            {1, "波圧作用高", 4},      {-1, "前面水位", 4},       {-2, "背面水位", 4},
            {2, "滑動(波浪)用", 1},    {3, "転倒(波浪)用 ", 1},   {4, "平均値(波浪)用", 1},
            {5, "支持力(波浪)用", 1},  {6, "滑動(地震)用 ", 1},   {7, "転倒(地震)用 ", 1},
            {8, "平均値(地震)用", 1},  {9, "支持力(地震)用", 1},  {10, "滑動(引波)用 ", 1},
            {11, "転倒(引波)用 ", 1},  {12, "平均値(引波)用", 1}, {13, "支持力(引波)用", 1},
        };
        for (const CaseLabel& l : labels)
            if (l.code == c) e.push_back({caseLevel, l.kind, l.label});
    }
    addUnlabelled(e, WorkingPressureTopLevel);
    addUnlabelled(e, WallBottomLevel);
    addMarkedLevels(e);
    return e;
}

std::vector<LevelEntry> checkPointLevelEntries(int k, int f, int t, int absorberCrest) {
    std::vector<LevelEntry> e;
    if (tideInUse(t)) e.push_back({condition.tideLevels[t], 1, TideLabel[static_cast<std::size_t>(t)]});
    addCheckPoints(e, k < 0 ? -1 : k, f, false);
    addUnlabelled(e, WorkingPressureTopLevel);
    addUnlabelled(e, WallBottomLevel);
    if (absorberCrest == 1) e.push_back({waveConditions.absorberCrestOrDLevel, 3, "消波工天端"});
    addMarkedLevels(e);
    return e;
}

bool levelRange(const std::vector<LevelEntry>& e, double& low, double& high) {
    for (const LevelEntry& entry : e) low = std::min(low, entry.level), high = std::max(high, entry.level);
    return !e.empty();
}

// The pen of a level's lines, and the air its text keeps off them.
constexpr int kLevelLinePen = 2;
constexpr double kLevelTextAir = 0.5;

// A level's text as a free text of the level's group, naming its leader (from the column to
// the leader's end at the level's line): it moves off its line where another text or a line
// not its own stands over it.
void freeLevelText(FigureList& fig, int x, int y, const std::string& text, int lineX, int lineY, int endX) {
    figure_geometry::FreeText t = figure_geometry::freeTextAt(x, y, 60, text);
    t.names = {{double(lineX), double(lineY), double(endX), double(lineY)}};
    t.family = kLevelLabels;
    // It keeps above its leader; the rule stacks the levels 96 apart, so that a text's top
    // comes 4 below the lines of the symbol above it, and a text pushed down ends 4 across
    // from its leader's bend: half a unit of air besides the pens.
    t.mayTouchOwnLines = false;
    t.lineRoom = kLevelTextAir;
    fig.freeText(std::move(t));
}

// How far left of the column's bends a level text whose foot stands at `foot` moves: a bend
// runs from (x - 30, Y) down to (x - 60, Ys). A text pushed down one step just keeps off its
// own at the column's x - 60; a steeper bend (the level pushed further, or a lower level's
// reaching up past the foot) or a foot nearer the line passes nearer.
int bendRoom(const std::vector<std::pair<int, int>>& at, int x, int foot) {
    const double room = figure_geometry::halfPen(kLevelLinePen) + kLevelTextAir;
    int shift = 0;
    for (const auto& [Y, Ys] : at) shift = std::max(shift, leftOfBend(x - 60, foot, room, x - 30, Y, x - 60, Ys));
    return shift;
}

}  // namespace

int leftOfBend(int right, int foot, double room, int x1, int y1, int x2, int y2) {
    const double y = foot + room;
    if (!(y1 < y && y < y2) || x2 >= x1) return 0;
    const double bendX = x1 - (x1 - x2) * (y - y1) / (y2 - y1);
    return std::max(0, static_cast<int>(std::ceil(right + room - bendX - 1e-9)));
}

bool caseLevelRange(int k, int c, double caseLevel, int f, double& low, double& high) {
    return levelRange(caseLevelEntries(k, c, caseLevel, f), low, high);
}

bool checkPointLevelRange(int k, int f, int t, int absorberCrest, double& low, double& high) {
    return levelRange(checkPointLevelEntries(k, f, t, absorberCrest), low, high);
}

int drawCaseLevels(FigureList& fig, int x, int y0, double s, double minY, int k, int c, double caseLevel, int f) {
    std::vector<LevelEntry> e = caseLevelEntries(k, c, caseLevel, f);
    sortLevels(e);

    const int T = 60;
    // Each level's line and where it stands in the column: a level within a step of the one
    // above steps down, its leader bending from x - 30 to x - 60.
    std::vector<std::pair<int, int>> at;
    int p = 0;
    for (const LevelEntry& entry : e) {
        const int Y = mapSectionY(y0, s, minY, entry.level);
        p = Y - p >= (16 * T) / 10 ? Y : p + (16 * T) / 10;
        at.emplace_back(Y, p);
    }
    bool symbolAbove = false;   // the level above has a symbol, its apex at (symbolX, symbolY)
    int symbolX = 0, symbolY = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const LevelEntry& entry = e[i];
        const auto [Y, Ys] = at[i];
        const std::string text = levelText(" %s%+8.3f", -1, entry);
        const int b = platform::cp932Width(text);
        int xE = x - T - (T / 2) * b;
        if (entry.kind == 1) xE -= 120;
        fig.beginGroup();
        if (Ys == Y) {
            fig.line(x, Y, xE, Ys, 0, 2);
        } else {
            fig.line(x, Y, x - 30, Y, 0, 2);
            fig.line(x - 30, Y, x - 60, Ys, 0, 2);
            fig.line(x - 60, Ys, xE, Ys, 0, 2);
        }
        // A text wider than the one above reaches under the lowest bar of that level's symbol
        // (20 either side of its apex, 30 below its line): it drops below the bar, 3 units
        // (a pen and a half unit of air) off it and off its own line, which a step of 96 leaves.
        int foot = Ys - T / 5;
        const int left = x - 60 - (T / 2) * b;
        if (symbolAbove && left < symbolX + 20 + 3 && foot - T < symbolY + 30 + 3) foot = symbolY + 30 + 3 + T;
        freeLevelText(fig, left - bendRoom(at, x, foot), foot, text, x - 60, Ys, xE);
        if (entry.kind == 1) drawLevelSymbol(fig, xE + 90, Ys);
        fig.endGroup();
        symbolAbove = entry.kind == 1, symbolX = xE + 90, symbolY = Ys;
    }
    return 0;
}

int drawCheckPointLevels(FigureList& fig, int x, int y0, double s, double minY, int k, int f, int t,
                         int absorberCrest) {
    std::vector<LevelEntry> e = checkPointLevelEntries(k, f, t, absorberCrest);
    int longest = 0;
    for (const LevelEntry& entry : e) longest = std::max(longest, platform::cp932Width(entry.label));
    sortLevels(e);

    const int T = 60;
    int p = 0;
    for (const LevelEntry& entry : e) {
        const int Y = mapSectionY(y0, s, minY, entry.level);
        const int Ys = Y - p >= (16 * T) / 10 ? Y : p + (16 * T) / 10;
        p = Ys;
        const int xE = x + 60 + (T / 2) * (longest + 10) + 120;
        fig.beginGroup();
        if (Ys == Y) {
            fig.line(x, Y, xE, Ys, 0, 2);
        } else {
            fig.line(x, Y, x + 30, Y, 0, 2);
            fig.line(x + 30, Y, x + 60, Ys, 0, 2);
            fig.line(x + 60, Ys, xE, Ys, 0, 2);
        }
        freeLevelText(fig, x + 210, Ys - T / 10, levelText("%*s%+8.3f", longest, entry), x + 60, Ys, xE);
        if (entry.kind == 1) drawLevelSymbol(fig, x + 120, Ys);
        fig.endGroup();
    }
    return 0;
}

void drawLevelSymbol(FigureList& fig, int x, int y) {
    fig.line(x, y, x - 20, y - 40, 0, 2);
    fig.line(x - 20, y - 40, x + 20, y - 40, 0, 2);
    fig.line(x + 20, y - 40, x, y, 0, 2);
    fig.line(x - 60, y + 10, x + 60, y + 10, 0, 2);
    fig.line(x - 40, y + 20, x + 40, y + 20, 0, 2);
    fig.line(x - 20, y + 30, x + 20, y + 30, 0, 2);
}

int drawHorizontalDimension(FigureList& fig, int set, int x0, int y0, double s, double minX, double minY,
                            double maxY) {
    const int count = std::clamp(dimensionPoints.count[static_cast<std::size_t>(set)], 0, kDimensionPoints);
    if (count < 2) return -1;
    sortDimensionSet(set, false);
    const double* xs = dimensionPoints.x[set];
    const int H = 50;
    const int tick = static_cast<int>(0.2 * H);
    const int Yd = set == 0 ? y0 - drawingUnits(s * (maxY - minY)) - 150 : y0 + 150;
    const int first = mapSectionX(x0, s, minX, xs[0]);
    fig.line(first, Yd - tick, first, Yd + tick, 0, 2);
    const int row1Y = Yd - 15, row2Y = Yd + 65;
    int row1End = first - 150, row2End = first - 150;
    int last = first;
    double lastX = xs[0];
    int spans = 0;
    for (int i = 1; i < count; ++i) {
        if (std::fabs(xs[i] - xs[i - 1]) < 0.0001) continue;
        const int Xb = mapSectionX(x0, s, minX, xs[i]);
        fig.beginGroup();
        fig.line(Xb, Yd - tick, Xb, Yd + tick, 0, 2);
        span(fig, last, Yd, Xb, Yd);
        const std::string text = cformat("%1.3f", {xs[i] - xs[i - 1]});
        const int b = platform::cp932Width(text);
        const int h = (b * H) / 4;
        int xt = (last + Xb) / 2 - h;
        int y = row1Y;
        if (row1End + 25 < xt) {
            row1End = xt + 2 * h;
        } else if (row2End + 25 < xt) {
            y = row2Y;
            row2End = xt + 2 * h;
        } else {
            xt = row1End + 25;
            row1End = xt + 2 * h;
        }
        const int centred = (last + Xb) / 2 - h;
        freeDimensionText(fig, xt, y, text, 0, {double(last), double(Yd), double(Xb), double(Yd)},
                          {{xt, y == row1Y ? row2Y : row1Y}}, {{centred, row1Y}, {centred, row2Y}});
        fig.endGroup();
        last = Xb;
        lastX = xs[i];
        ++spans;
    }
    if (spans > 1) {
        const int Yo = set == 0 ? Yd - 125 : Yd + 125;
        fig.beginGroup();
        fig.line(first, Yo - tick, first, Yo + tick, 0, 2);
        fig.line(last, Yo - tick, last, Yo + tick, 0, 2);
        span(fig, first, Yo, last, Yo);
        const std::string text = cformat("%1.3f", {lastX - xs[0]});
        const int h = (platform::cp932Width(text) * H) / 4;
        freeDimensionText(fig, (first + last) / 2 - h, Yo - 20, text, 0, {double(first), double(Yo), double(last), double(Yo)},
                          {});
        fig.endGroup();
    }
    return 0;
}

int drawVerticalDimension(FigureList& fig, int set, int x0, int y0, double s, double minX, double minY,
                          double maxX) {
    const int count = std::clamp(dimensionPoints.count[static_cast<std::size_t>(set)], 0, kDimensionPoints);
    if (count < 2) return -1;
    sortDimensionSet(set, true);
    const double* ys = dimensionPoints.y[set];
    const int H = 50;
    const int tick = static_cast<int>(0.2 * H);
    const int Xd = x0 + drawingUnits(s * (maxX - minX)) + (set == 2 ? 250 : 400);
    const int first = mapSectionY(y0, s, minY, ys[0]);
    fig.line(Xd - tick, first, Xd + tick, first, 0, 2);
    const int col1X = Xd - 20, col2X = Xd + 70;
    int col1End = first + 150, col2End = first + 150;
    int last = first;
    for (int i = 1; i < count; ++i) {
        if (std::fabs(ys[i] - ys[i - 1]) < 0.0001) continue;
        const int Yb = mapSectionY(y0, s, minY, ys[i]);
        fig.beginGroup();
        fig.line(Xd - tick, Yb, Xd + tick, Yb, 0, 2);
        span(fig, Xd, last, Xd, Yb);
        const std::string text = cformat("%1.3f", {std::fabs(ys[i] - ys[i - 1])});
        const int b = platform::cp932Width(text);
        const int h = (b * H) / 4;
        int yt = (last + Yb) / 2 + h;
        int x = col1X;
        if (col1End - 25 > yt) {
            col1End = yt - 2 * h;
        } else if (col2End - 25 > yt) {
            x = col2X;
            col2End = yt - 2 * h;
        } else {
            yt = col1End - 25;
            col1End = yt - 2 * h;
        }
        const int centred = (last + Yb) / 2 + h;
        freeDimensionText(fig, x, yt, text, 90, {double(Xd), double(last), double(Xd), double(Yb)},
                          {{x == col1X ? col2X : col1X, yt}}, {{col1X, centred}, {col2X, centred}});
        fig.endGroup();
        last = Yb;
    }
    return 0;
}

int drawArrowHead(FigureList& fig, int x1, int y1, int x2, int y2, int width, int length, int halfWidth) {
    if (x1 == x2 && y1 == y2) return 1;
    if (y1 == y2) {
        const int back = x1 < x2 ? x2 - length : x2 + length;
        fig.line(x2, y2, back, y2 - halfWidth, 0, width);
        fig.line(x2, y2, back, y2 + halfWidth, 0, width);
    } else if (x1 == x2) {
        const int back = y1 < y2 ? y2 - length : y2 + length;
        fig.line(x2, y2, x2 - halfWidth, back, 0, width);
        fig.line(x2, y2, x2 + halfWidth, back, 0, width);
    }
    return 0;
}

}  // namespace engine
