#include "engine/water/wave_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/anchor_tables.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/figures.h"
#include "engine/core/marks.h"
#include "engine/core/page_file.h"
#include "engine/core/section_drawing.h"
#include "engine/water/wave_results.h"
#include "platform/cp932.h"

namespace engine {

namespace {

int tr(double v) { return drawingUnits(v); }

int bytes(const std::string& s) { return platform::cp932Width(s); }

FigureColour hatch8() {
    const HatchColour& c = hatchColours.colours[8];
    return FigureColour{c.r, c.g, c.b};
}

// "D  4  1  3  0x000000 1  0x..." (outline black) or with a white outline.
void filled(FigureList& f, bool whiteOutline, FigureColour colour, const int (&pts)[4][2]) {
    if (condition.HatchingSwitch != 1) return;
    f.raw(std::string("D  4  1  3  ") + (whiteOutline ? "0xFFFFFF" : "0x000000") + " 1  " + colourText(colour) + " 1");
    for (const auto& p : pts) f.vertex(p[0], p[1]);
}

void arrow(FigureList& f, int x1, int y1, int x2, int y2) { drawArrowHead(f, x1, y1, x2, y2, 2, 35, 12); }

bool caseActive(int tide, int action, int direction) { return condition.activeCases[tide][action * 2 + direction] == 1; }

int pointCount() { return checkPointCount < 0 ? 0 : (checkPointCount > kResultCheckPoints ? kResultCheckPoints : checkPointCount); }

double maxUpliftIntensity(int mode) {
    double m = 0;
    for (int t = 0; t < 4; ++t)
        for (int d = 0; d < 2; ++d) {
            if (!caseActive(t, mode == 0 ? 0 : 2, d)) continue;
            const WavePressureResult& r = wavePressureResult(mode, t, d);
            for (int k = 0; k < pointCount(); ++k) {
                const CheckPointUplift& u = r.uplift[static_cast<std::size_t>(k)];
                if (u.partWidth[0] >= 0.0001 && u.partIntensity[0] > m) m = u.partIntensity[0];
            }
        }
    return m;
}

// What a height text keeps off another along the arrow: a third of a character, so that two
// values never read as one ("2.0000.700").
constexpr int kHeightTextRoom = 10;

struct Placement {
    int lastLabelY = 0;
};

// The front (back = false) or back diagram; returns the next label number.
int drawProfile(FigureList& f, const PressureProfile& p, const PressureDiagramFrame& fr, int xBase, int direction,
                bool back, int label) {
    const int n = p.segmentCount();
    if (n == 0) return label;
    const double sp = fr.sp, sc = fr.sc;
    const int sign = back ? 1 : -1;
    const auto px = [&](double pressure) { return xBase + sign * tr((std::fabs(pressure) - fr.pmin) * sp); };
    const auto py = [&](double level) { return fr.h - tr((level - fr.bottom) * sc); };
    const bool regions = !back && p.hasRegions == 1;
    const int xd = xBase + sign * (tr((fr.pmax - fr.pmin) * sp) + 60);
    int lastLabelY = 0;
    int lastElbow = 0;
    bool sideLeft = false;
    int firstY = 0, lastY = 0;
    for (int i = 0; i < n; ++i) {
        const PressureSegment& s = p.segments[static_cast<std::size_t>(i)];
        const double pt = s.topPressure, pb = s.bottomPressure;
        const int x1 = px(pt), x2 = px(pb), y1 = py(s.topLevel), y2 = py(s.bottomLevel);
        if (i == 0) firstY = y1;
        lastY = y2;
        const bool owned = s.ownerCheckPoint >= 0;
        if (owned) {
            FigureColour c = hatch8();
            if (regions) c.r -= (2 - s.segmentRegion) * 48;
            const int pts[4][2] = {{xBase, y1}, {x1, y1}, {x2, y2}, {xBase, y2}};
            filled(f, false, c, pts);
        }
        const bool zero = std::fabs(pt) < 0.0001 && std::fabs(pb) < 0.0001;
        if (!zero) {
            f.line(xBase, y1, x1, y1, 0, 3);
            f.line(x1, y1, x2, y2, 0, 3);
            f.line(x2, y2, xBase, y2, 0, 3);
            // Front: direction 0 toward the base line; back: direction 1 toward the base line.
            const bool inward = back ? direction == 1 : direction == 0;
            if (inward) {
                arrow(f, x1, y1, xBase, y1);
                arrow(f, x2, y2, xBase, y2);
            } else {
                if (pt > 0.0001) arrow(f, xBase, y1, x1, y1); else arrow(f, x1, y1, xBase, y1);
                if (pb > 0.0001) arrow(f, xBase, y2, x2, y2); else arrow(f, x2, y2, xBase, y2);
            }
        }
        if (owned) {
            // An area's number names its triangle (or the segment's band): where its place
            // is not clear it moves to the nearest clear place nearer its own area than any
            // other's, or further off with a leader to it.
            const auto number = [&](int x, int y, figure_geometry::Part area) {
                const std::string t = cformat("%d", {label});
                figure_geometry::FreeText free = figure_geometry::freeTextAt(x - bytes(t) * 15, y, 60, t);
                free.names = std::move(area);
                free.family = kAreaNumbers;
                // Half a character off other texts, so that it never reads as a digit of a value;
                // off its area, on a leader.
                free.textRoom = 30;
                free.reach = 15;
                f.freeText(std::move(free));
                ++label;
            };
            using Corners = std::initializer_list<std::pair<int, int>>;
            const auto triangle = [](Corners corners) {
                figure_geometry::Part part;
                const auto* c = corners.begin();
                for (std::size_t k = 0; k < corners.size(); ++k) {
                    const auto& a = c[k];
                    const auto& b = c[(k + 1) % corners.size()];
                    part.push_back({double(a.first), double(a.second), double(b.first), double(b.second)});
                }
                return part;
            };
            const bool topLarger = std::fabs(pt) >= std::fabs(pb);
            if (s.segmentKind == 3 && std::fabs(pt) >= 0.00001) {
                if (topLarger) f.line(xBase, y1, x2, y2, 1, 1); else f.line(x1, y1, xBase, y2, 1, 1);
            }
            if (s.segmentKind == 4) {
                if (!zero) number((x1 + xBase) / 2, (y1 + y2) / 2 + 30, triangle({{xBase, y1}, {x1, y1}, {x2, y2}, {xBase, y2}}));
            } else {
                // The dividing diagonal runs from the base line's top to the outer bottom
                // corner when the top is larger, else from the outer top corner to the base
                // line's bottom.
                if (std::fabs(pt) >= 0.00001)
                    number(topLarger ? (xBase + x1 + x2) / 3 : (xBase + x1 + xBase) / 3, (2 * y1 + y2) / 3 + 30,
                           topLarger ? triangle({{xBase, y1}, {x1, y1}, {x2, y2}}) : triangle({{xBase, y1}, {x1, y1}, {xBase, y2}}));
                number(topLarger ? (xBase + x2 + xBase) / 3 : (xBase + x2 + x1) / 3, (y1 + 2 * y2) / 3 + 30,
                       topLarger ? triangle({{xBase, y1}, {x2, y2}, {xBase, y2}}) : triangle({{x1, y1}, {x2, y2}, {xBase, y2}}));
            }
        }
        const std::string unit = " kN/m\\U2";
        const int textX = back ? xd + 60 : xd - 420;
        // A pressure's value stands on its leader, which it names.
        // A value stacked below its corner keeps off its leader's bend (the front's runs down
        // and left to the value's end).
        const auto value = [&](int y, double pressure, int fromX, int fromY, int lineY, int bendTop) {
            const std::string text = cformat("%7.3f", {pressure}) + unit;
            const int shift = back ? 0
                                   : leftOfBend(textX + figure_geometry::textLength(text, 60), y, figure_geometry::halfPen(1) + 1,
                                                xd, bendTop, xd - 30, lineY);
            figure_geometry::FreeText free = figure_geometry::freeTextAt(textX - shift, y, 60, text);
            free.names = {{double(fromX), double(fromY), double(xd + sign * 450), double(lineY)}};
            free.family = kPressureValues;
            free.mayTouchOwnLines = false;
            free.lineRoom = 1;
            f.freeText(std::move(free));
        };
        if (i == 0) {
            f.beginGroup();
            f.line(x1 + sign * 30, y1, xd, y1, 0, 1);
            f.line(xd, y1, xd + sign * 30, y1, 0, 1);
            f.line(xd + sign * 30, y1, xd + sign * 450, y1, 0, 1);
            value(y1 - 12, pt, xd + sign * 30, y1, y1, y1);
            f.endGroup();
            lastLabelY = y1 - 12;
        } else if (pt != p.segments[static_cast<std::size_t>(i - 1)].bottomPressure) {
            value(lastElbow + 72, pt, xd + sign * 30, lastElbow + 84, lastElbow + 84, lastElbow + 84);
            lastLabelY = lastElbow + 72;
        }
        int start = x2 + sign * 30;
        if (i + 1 < n && pb < p.segments[static_cast<std::size_t>(i + 1)].topPressure)
            start = xBase + sign * tr(sp * p.segments[static_cast<std::size_t>(i + 1)].topPressure) + sign * 30;
        const int elbow = y2 - lastLabelY < 96 ? lastLabelY + 96 : y2;
        f.beginGroup();
        f.line(start, y2, xd, y2, 0, 1);
        f.line(xd, y2, xd + sign * 30, elbow, 0, 1);
        f.line(xd + sign * 30, elbow, xd + sign * 450, elbow, 0, 1);
        value(elbow - 12, pb, xd + sign * 30, elbow, elbow, y2);
        f.endGroup();
        lastLabelY = elbow;
        lastElbow = elbow;

        const int xm = back ? xBase - 96 : xBase + 150;
        f.beginGroup();
        if (y2 - y1 > 100) f.arrow(xm, y1, xm, y2, 50, 30, 2); else f.line(xm, y1, xm, y2, 0, 1);
        const std::string height = regions ? cformat("(%d)%1.3f", {s.segmentRegion + 1, s.topLevel - s.bottomLevel})
                                            : cformat("%1.3f", {s.topLevel - s.bottomLevel});
        const int w = bytes(height) * 30;
        const int ty = y2 - (y2 - y1 - w) / 2;
        int tx;
        if (y2 - y1 >= w) {
            tx = xm - 18;
            sideLeft = true;
        } else if (back) {
            tx = xm + 78;
        } else if (sideLeft) {
            tx = xm + 78;
            sideLeft = false;
        } else {
            tx = xm - 18;
            sideLeft = true;
        }
        // The height names its arrow; where another text or a line not its own stands over
        // it, it takes the other side of the arrow, else the nearest clear place.
        {
            figure_geometry::FreeText free = figure_geometry::freeTextAt(tx, ty, 60, height, 90);
            free.spots.push_back({{tx == xm - 18 ? xm + 78 : xm - 18, ty}, 90, false});
            free.names = {{double(xm), double(y1), double(xm), double(y2)}};
            free.family = kDimensionValues;
            free.textRoom = kHeightTextRoom;
            // Its arrow is its own only for its leader: the height stands beside it, never on it.
            free.mayTouchOwnLines = false;
            f.freeText(std::move(free));
        }
        f.endGroup();
        const auto extension = [&](int y) {
            if (back) f.line(xBase - 18, y, xBase - 174, y, 0, 1); else f.line(xBase + 30, y, xBase + 180, y, 0, 1);
        };
        if (i == 0) extension(y1);
        extension(y2);
    }
    f.line(xBase, firstY, xBase, lastY, 0, 3);
    if (!back) {
        for (const PressureSegment& s : p.segments) {
            const double qt = s.unreducedPressure[0], qb = s.unreducedPressure[1];
            const bool differs = std::fabs(qt - s.topPressure) >= 0.0001 || std::fabs(qb - s.bottomPressure) >= 0.0001;
            if (!differs || (std::fabs(qt) < 0.0001 && std::fabs(qb) < 0.0001)) continue;
            const int y1 = py(s.topLevel), y2 = py(s.bottomLevel);
            const int x1 = xBase - tr((qt - fr.pmin) * sp), x2 = xBase - tr((qb - fr.pmin) * sp);
            f.line(xBase, y1, x1, y1, 1, 1);
            f.line(x1, y1, x2, y2, 1, 1);
            f.line(x2, y2, xBase, y2, 1, 1);
        }
        if (regions) {
            const std::string note = "※ 層厚の()内は領域1～3を示す";
            // A note of the whole figure names no part: where a value stands over it, it goes
            // down by steps of half its height rather than off on a leader.
            const int noteX = xBase - (bytes(note) * 30 - 180), noteY = fr.h + 90;
            figure_geometry::FreeText free = figure_geometry::freeTextAt(noteX, noteY, 60, note);
            constexpr int kNoteStep = 30, kNoteSteps = 12;
            for (int k = 1; k <= kNoteSteps; ++k) free.spots.push_back({{noteX, noteY + k * kNoteStep}, 0, false});
            f.freeText(std::move(free), FigureList::TextForm::Narrow);
        }
    }
    return label;
}

// A value of the uplift diagram, turned up beside the corner (x, y) it names.
void upliftValue(FigureList& f, int x, int y, const std::string& text, int cornerX, int cornerY, bool crowded = false) {
    figure_geometry::FreeText free = figure_geometry::freeTextAt(x, y, 50, text, 90);
    free.names = {{double(cornerX), double(cornerY), double(cornerX), double(cornerY)}};
    free.family = kPressureValues;
    // Where the uplift diagrams of several check points lie close over each other (`crowded`:
    // the value stepped aside from the one before), an upright value may find no room beside
    // their front: it may stand level by its corner, below them.
    if (crowded) free.searchFrom = {{{x, y + 60}, 0, false}};
    f.freeText(std::move(free));
}

// A width of the uplift diagram on its arrow from x1 to x2 at y, which it names.
void upliftWidth(FigureList& f, int x, int y, const std::string& text, int x1, int x2, int arrowY) {
    figure_geometry::FreeText free = figure_geometry::freeTextAt(x, y, 50, text);
    free.names = {{double(x1), double(arrowY), double(x2), double(arrowY)}};
    free.family = kDimensionValues;
    // Its arrow and extension lines are its own only for its leader: a width wider than its
    // arrow leaves the arrow's heads and ends clear.
    free.mayTouchOwnLines = false;
    f.freeText(std::move(free), FigureList::TextForm::Narrow);
}

void drawUplift(FigureList& f, const WavePressureResult& r, const PressureDiagramFrame& fr, int xW, double xmin,
                int direction, int action) {
    const auto sx = [&](double x) { return xW + tr((x - xmin) * fr.sc); };
    const auto sy = [&](double y) { return fr.h - tr((y - fr.bottom) * fr.sc); };
    const std::string unit = " kN/m\\U2";
    int storedX = 0, storedY = 0, storedW = 0, heelY = 0;
    for (int k = pointCount() - 1; k >= 0; --k) {
        const CheckPointUplift& u = r.uplift[static_cast<std::size_t>(k)];
        const double p1 = u.frontToeIntensity, p2 = u.rearIntensity;
        if (u.partWidth[0] < 0.0001 || !(std::fabs(p1) > 0.0001 || std::fabs(p2) > 0.0001)) continue;
        const int xA = sx(u.frontEnd[0]), yA = sy(u.frontEnd[1]), xB = sx(u.rearEnd[0]), yB = sy(u.rearEnd[1]);
        const int yA2 = yA + tr(fr.sp * p1), yB2 = yB + tr(fr.sp * p2);
        const int pts[4][2] = {{xA, yA}, {xA, yA2}, {xB, yB2}, {xB, yB}};
        filled(f, true, hatch8(), pts);
        f.line(xA, yA, xA, yA2, 0, 3);
        f.line(xA, yA2, xB, yB2, 0, 3);
        f.line(xB, yB2, xB, yB, 0, 3);
        f.line(xB, yB, xA, yA, 0, 3);
        if (action == 0 && direction == 1) {
            arrow(f, xA, yA, xA, yA2);
            arrow(f, xB, yB, xB, yB2);
        } else {
            arrow(f, xA, yA2, xA, yA);
            arrow(f, xB, yB2, xB, yB);
        }
        const std::string front = cformat("%1.3f", {p1}) + unit;
        const int w = (bytes(front) - 2) * 25;
        int x = xA - 10;
        const int y = yA2;
        const bool xNear = (x - 50 >= storedX - 50 && x - 50 <= storedX) || (x >= storedX - 50 && x <= storedX);
        const bool yNear = (y - w >= storedY - storedW && y - w <= storedY) || (y >= storedY - storedW && y <= storedY);
        const bool crowded = xNear && yNear;
        if (crowded) {
            x -= 55;
        } else {
            storedX = x;
            storedY = y;
            storedW = w;
        }
        upliftValue(f, x, y, front, xA, yA2, crowded);
        if (std::fabs(p2) > 0.0001) {
            const std::string heel = cformat("%1.3f", {p2}) + unit;
            const int hw = (bytes(heel) - 2) * 25;
            int hx = xB + 60;
            const int hy = yB2 - 10;
            if (hy - hw < heelY) hx += 55; else heelY = hy;
            upliftValue(f, hx, hy, heel, xB, yB2);
        }
        if (u.widthLimited == 1) {
            f.beginGroup();
            f.line(xA, yA2 + 25, xA, yA2 + 100, 0, 1);
            f.line(xB, yB2 + 25, xB, yA2 + 100, 0, 1);
            f.arrow(xA, yA2 + 75, xB, yA2 + 75, 50, 30, 2);
            const std::string t = cformat("%1.3f m", {u.partWidth[0]});
            upliftWidth(f, (xA + xB - bytes(t) * 25) / 2, yA2 + 65, t, xA, xB, yA2 + 75);
            f.endGroup();
        } else if (u.widthLimited == 2) {
            const int xM = xA + tr(fr.sc * u.partWidth[0]);
            f.beginGroup();
            f.line(xA, yA2 + 25, xA, yA2 + 75, 0, 1);
            f.line(xM, yA + 25, xM, yA2 + 75, 0, 1);
            f.arrow(xA, yA2 + 50, xM, yA2 + 50, 30, 20, 2);
            const std::string t1 = cformat("%1.3f", {u.partWidth[0]});
            upliftWidth(f, (xA + xM - bytes(t1) * 25) / 2, yA2 + 40, t1, xA, xM, yA2 + 50);
            f.endGroup();
            f.beginGroup();
            f.line(xB, yB + 25, xB, yA2 + 75, 0, 1);
            f.arrow(xM, yA2 + 50, xB, yA2 + 50, 30, 20, 2);
            const std::string t2 = cformat("%1.3f", {u.partWidth[1]});
            upliftWidth(f, (xM + xB - bytes(t2) * 25) / 2, yA2 + 40, t2, xM, xB, yA2 + 50);
            f.endGroup();
        }
    }
    if (pointCount() == 0) return;
    const CheckPointUplift& c = r.uplift[0];
    if (!(std::fabs(c.crownFrontIntensity) > 0.0001 || std::fabs(c.crownRearIntensity) > 0.0001)) return;
    const int yc = sy(c.crownFrontEnd[1]) - 20;
    const int xa = sx(c.crownFrontEnd[0]), xb = sx(c.crownRearEnd[0]);
    const int ya = yc + tr(fr.sp * c.crownFrontIntensity), yb = yc + tr(fr.sp * c.crownRearIntensity);
    f.line(xa, yc, xa, ya, 0, 3);
    f.line(xa, ya, xb, yb, 0, 3);
    f.line(xb, yb, xb, yc, 0, 3);
    f.line(xb, yc, xa, yc, 0, 3);
    const int pts[4][2] = {{xa, yc}, {xa, ya}, {xb, yb}, {xb, yc}};
    filled(f, false, hatch8(), pts);
    arrow(f, xa, ya, xa, yc);
    arrow(f, xb, yb, xb, yc);
    upliftValue(f, xa - 10, yc - 10, cformat("%1.3f", {c.crownFrontIntensity}) + unit, xa, ya);
    upliftValue(f, xb + 60, yc - 10, cformat("%1.3f", {c.crownRearIntensity}) + unit, xb, yb);
}

int writeFigureList(int mode) {
    const int action = mode == 0 ? 0 : 2;
    const std::string name = pageFileName(kPageWavePressure, mode == 0 ? "HAATSU" : "TSUNAMI", ".PZA");
    FigureList f;
    bool any = false;
    for (int t = 0; t < 4; ++t)
        for (int d = 0; d < 2; ++d) any = any || caseActive(t, action, d);
    if (!any) {
        if (!f.save(programFile(name)))
            tellOutputNotWritten(name, "図ファイル (" + name + ") が作成できません。");
        return 0;
    }
    computeSectionExtent();
    const PressureDiagramFrame fr = pressureDiagramFrame(mode);
    const ExtentValues& e = BlockExtent;
    for (int t = 0; t < 4; ++t)
        for (int d = 0; d < 2; ++d) {
            if (!caseActive(t, action, d)) continue;
            const WavePressureResult& r = wavePressureResult(mode, t, d);
            const int index = (mode == 0 ? 0 : 8) + 2 * t + d;
            const int s = r.back.segmentCount() > 0 ? 1 : 0;
            const int width = tr((e.maxX - e.minX) * fr.sc);
            const int xF = s ? 1000 : 1100, xW = s ? 1300 : 1500;
            const int xMarks = width + (s ? 2600 : 1650), xB = width + 1600;
            const int n = pointCount();
            const bool noUplift = n == 0 || r.uplift[static_cast<std::size_t>(n - 1)].partCount == 0;
            int height = noUplift ? (fr.h + 300) / 100 : (fr.h + (s ? 600 : 700)) / 100;
            // A level below the diagrams' bottom (a wall standing above its water) is drawn
            // within the figure, its symbol and a row of air under it.
            double low = 1e300, high = -1e300;
            if (checkPointLevelRange(-1, d, t, r.front.hasRegions, low, high))
                height = std::max(height, (fr.h - tr((low - fr.bottom) * fr.sc) + 100 + 99) / 100);
            f.beginFigure(cformat("HZU%02d.PZK", {index}), height);
            // Its free texts stand inside the width of a report's figure and its height.
            f.placeFreeTexts({0, 0, double(figure_geometry::kFigureWidthUnits), height * 100.0});
            const int label = drawProfile(f, r.front, fr, xF, d, false, 1);
            if (condition.HatchingSwitch == 1) drawHatchedBlocks(f, xW, fr.h, fr.sc, e.minX, fr.bottom);
            drawWallSection(f, xW, fr.h, fr.sc, e.minX, fr.bottom);
            drawUplift(f, r, fr, xW, e.minX, d, action);
            drawCheckPointLevels(f, xMarks, fr.h, fr.sc, fr.bottom, -1, d, t, r.front.hasRegions);
            if (s) drawProfile(f, r.back, fr, xB, d, true, label);
            f.endFigure();
        }
    if (!f.save(programFile(name)))
        tellOutputNotWritten(name, "図ファイル (" + name + ") が作成できません。");
    return 0;
}

}  // namespace

PressureDiagramFrame pressureDiagramFrame(int mode) {
    PressureDiagramFrame fr;
    const int action = mode == 0 ? 0 : 2;
    if (mode == 1)
        for (int t = 0; t < 4; ++t)
            for (int d = 0; d < 2; ++d)
                if (wavePressureResult(1, t, d).back.segmentCount() > 0) fr.backSide = 1;
    double pmax = -999, lmin = 999, lmax = -999;
    for (int t = 0; t < 4; ++t)
        for (int d = 0; d < 2; ++d) {
            if (!caseActive(t, action, d)) continue;
            const WavePressureResult& r = wavePressureResult(mode, t, d);
            for (const PressureProfile* p : {&r.front, &r.back})
                for (const PressureSegment& s : p->segments) {
                    for (double v : {s.topPressure, s.bottomPressure, s.unreducedPressure[0], s.unreducedPressure[1]})
                        if (std::fabs(v) > pmax) pmax = std::fabs(v);
                    for (double l : {s.topLevel, s.bottomLevel}) {
                        if (l < lmin) lmin = l;
                        if (l > lmax) lmax = l;
                    }
                }
        }
    const double uplift = maxUpliftIntensity(mode);
    if (uplift > pmax) pmax = uplift;
    fr.pmin = 0;
    fr.pmax = pmax;
    fr.lmin = lmin;
    fr.lmax = lmax;
    const ExtentValues& e = BlockExtent;
    fr.top = e.maxY > lmax ? e.maxY : lmax;
    fr.bottom = e.minY < lmin ? e.minY : lmin;
    const double width = e.maxX - e.minX, height = fr.top - fr.bottom;
    if (width < 0.0001) fatalError("波圧分布図: 壁体の幅が 0 のため縮尺が求められません。");
    if (height < 0.0001) fatalError("波圧分布図: 壁体の高さが 0 のため縮尺が求められません。");
    const double sx = (fr.backSide ? 900.0 : 1600.0) / width, sy = 2000.0 / height;
    fr.sc = sx < sy ? sx : sy;
    // With no pressure anywhere (Pmax 0) the diagrams are empty: the scale stays 0.
    fr.sp = fr.pmax - fr.pmin > 0.0001 ? (fr.backSide ? 400.0 : 500.0) / (fr.pmax - fr.pmin) : 0.0;
    fr.h = tr(height * fr.sc) + 400;
    return fr;
}

int writeWavePressureFigures() { return writeFigureList(0); }
int writeTsunamiPressureFigures() { return writeFigureList(1); }

}  // namespace engine
