// The figures of the back-fill page ("%02dURAGOME.PZA"): per fishing-port, trial-wedge and
// harbour-side reinforcement result the wall face, the back fill (or berm) with its
// dimensions, the mound, the critical plane with its angle, the water level and the
// resulting force, beside the level marks of the case.
#include "engine/earth/backfill_figure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/marks.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/core/section_drawing.h"
#include "engine/earth/figure_texts.h"
#include "engine/stability/stability_records.h"
#include "platform/cp932.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Both the measuring pass and the writing pass ask this, so that a figure is never drawn from a
// result whose widths were left out of the common scale.
bool drawn(int kind) {
    return kind == kBackFillFishingPort || kind == kBackFillTrialWedge || kind == kBackFillBerm;
}

// Length in CP932 bytes, where a full-width character counts 2. The callers allow 25 units per
// byte, half the text size of 50.
int textLength(const std::string& s) { return platform::cp932Width(s); }

// The frame of one figure: levels to y, distances from the wall face to x.
struct Frame {
    int x0, yBase, side;
    double scale, zLow;
    // The page's y grows downward, so a higher level gets a smaller y. With yBase 1200, zLow -10
    // and scale 100, level -5 lies at 1200 - 500 = 700.
    int y(double z) const { return yBase - drawingUnits((z - zLow) * scale); }
    int x(double u) const { return x0 + side * drawingUnits(u * scale); }
};

// The outlines end in 3 where the dimension lines end in 1. Type 1 instead of 0 marks the water
// line and the critical plane.
void plain(FigureList& f, int x1, int y1, int x2, int y2, int type = 0) { f.line(x1, y1, x2, y2, type, 3); }

// The forms of the figure's text records after their size: a dimension's or the angle's text,
// a force's, a dimension's turned text.
constexpr const char* kLevelTail = "  0   2";
// Differs from the level tail only in its spacing. The tests compare whole records, so the blanks
// count.
constexpr const char* kForceTail = "   0  2";
constexpr const char* kTurnedTail = "  90  2";

}  // namespace

int drawBackFillHorizontalDimension(int x1, int y1, int x2, int y2, const std::string& text, FigureList& f,
                                    bool textBelow) {
    f.beginGroup();
    f.line(x1, y1 - 15, x1, y1 + 15, 0, 1);
    f.line(x2, y2 - 15, x2, y2 + 15, 0, 1);
    // A span of 150 units or less gets a bare line instead of an arrow.
    if (std::abs(x2 - x1) <= 150) f.line(x1, y1, x2, y2, 0, 1);
    else f.arrow(x1, y1, x2, y2, 50, 30, 2);
    // The signed difference centres the text also when x2 lies left of x1, as on the mirrored
    // side: from 1400 to 900 with 10 bytes, 1400 + (-500 - 250) / 2 = 1025, and the text ends at
    // 1275, around the middle 1150.
    const int tx = x1 + ((x2 - x1) - 25 * textLength(text)) / 2;
    const int ty = textBelow ? y1 + 60 : y1 - 10;
    // Off its line, the other side of it is the first place of its form.
    freeFigureText(f, tx, ty, 50, text, 0, kLevelTail, {stretch(x1, y1, x2, y2)}, kDimensionValues,
                     {{tx, textBelow ? y1 - 10 : y1 + 60}});
    f.endGroup();
    return 0;
}

// Expects y1 at the lower end, the larger y: the turned text starts there and runs upward.
int drawBackFillVerticalDimension(int x1, int y1, int x2, int y2, const std::string& text, FigureList& f) {
    f.beginGroup();
    f.line(x1 - 15, y1, x1 + 15, y1, 0, 1);
    f.line(x2 - 15, y2, x2 + 15, y2, 0, 1);
    if (std::abs(y1 - y2) > 150) f.arrow(x1, y1, x2, y2, 50, 30, 2);
    else f.line(x1, y1, x2, y2, 0, 1);
    // For 800 to 600 and 10 bytes this is 800 - (200 - 250) / 2 = 825: a text longer than its span
    // sticks out equally at both ends.
    const int ty = y1 - (std::abs(y1 - y2) - 25 * textLength(text)) / 2;
    // Turned, it stands left of its line; right of it is the first place of its form.
    freeFigureText(f, x1 - 10, ty, 50, text, 90, kTurnedTail, {stretch(x1, y1, x2, y2)}, kDimensionValues,
                     {{x1 + 60, ty}});
    f.endGroup();
    return 0;
}

BackFillFigureSize backFillFigureWidths() {
    BackFillFigureSize s;
    const int points = std::min(usedCheckPoints(), kBackFillPoints);
    for (int c = 0; c < kCaseCount; ++c) {
        // The result records of an unflagged case are not looked at, so they cannot stretch the
        // scale.
        if (backFillCases[static_cast<std::size_t>(c)].caseFlag == 0) continue;
        for (int k = 0; k < points; ++k) {
            const BackFillResult& r = backFillResult(c, k);
            if (!drawn(r.resultKind)) continue;
            ++s.drawnResults;
            // The first drawn result replaces the starting -999. Results whose widths are all 0
            // leave 0 here, which the caller takes as having no scale.
            s.width = std::max({s.width, r.bottomWidth, r.crestWidth, r.moundWidth});
            if (r.moundThickness > 0.00001)
                s.moundBottom = std::min(s.moundBottom, checkPoints[static_cast<std::size_t>(k)].checkLevel - r.moundThickness);
        }
    }
    return s;
}

// Draws from the wall outward: wall, fill, water split, mound, critical plane, angle and last the
// force. Everything hangs on the wall face x0 and the check level, and side mirrors the x offsets,
// so new parts must multiply their offsets by side as well.
int drawBackFillWedge(FigureList& f, int x0, int yBase, double scale, double zLow, double wallTop, double wallBottom,
                      int k, int direction, const BackFillResult& r, int side) {
    const Frame fr{x0, yBase, side, scale, zLow};
    const int rr = 50;
    // Has two uses on the mirrored side. Whole, it shifts the vertical dimensions by 50 units;
    // halved, it is the 25 units per byte by which a text moves left so that it ends beside its
    // mark. On side 1 it is 0 and both corrections vanish.
    const int tOff = side == -1 ? 50 : 0;
    const double level = checkPoints[static_cast<std::size_t>(k)].checkLevel;
    const double h1 = r.fillHeight, d1 = r.bottomWidth, d2 = r.crestWidth, d3 = r.moundWidth, d4 = r.exitDistance;
    // yF is the bottom of the fill at the check level and yC its crest, so yC is the smaller
    // number.
    const int yF = fr.y(level), yC = fr.y(level + h1);

    // The wall.
    plain(f, x0, fr.y(wallBottom), x0 - 300 * side, fr.y(wallBottom));
    // The wall is only its face with two stubs away from the fill, 300 units at the bottom and 200
    // at the top whatever the scale.
    plain(f, x0, fr.y(wallBottom), x0, fr.y(wallTop));
    plain(f, x0, fr.y(wallTop), x0 - 200 * side, fr.y(wallTop));

    // The back fill.
    const int p1x = fr.x(d1), p2x = fr.x(d2);
    // Three sides of the fill are drawn; the fourth is the wall face itself.
    plain(f, x0, yF, p1x, yF);
    plain(f, p1x, yF, p2x, yC);
    plain(f, p2x, yC, x0, yC);
    drawBackFillHorizontalDimension(x0, yF + 40, p1x, yF + 40, cformat("d1 = %1.3f", {d1}), f, true);
    drawBackFillHorizontalDimension(x0, yC - 50, p2x, yC - 50, cformat("d2 = %1.3f", {d2}), f, false);
    // A trial wedge keeps h1 close to the wall, as h3 and h4 take the column at 160. For the other
    // kinds the column at 40 belongs to the lever y, so h1 moves out to 160.
    const int hx = x0 + tOff - (r.resultKind == kBackFillTrialWedge ? 40 : 160) * side;
    drawBackFillVerticalDimension(hx, yF, hx, yC, cformat("h1 = %1.3f", {h1}), f);

    // A trial wedge split by the water.
    if (r.resultKind == kBackFillTrialWedge && (r.wedgeCase == 12 || r.wedgeCase == 22 || r.wedgeCase == 32)) {
        const int vx = x0 + tOff - 160 * side;
        // The water level splits the height: h4 runs from the fill's bottom up to it and h3 from
        // there to the crest.
        const int yW = fr.y(level + r.belowWaterHeight);
        drawBackFillVerticalDimension(vx, yF, vx, yW, cformat("h4 = %1.3f", {r.belowWaterHeight}), f);
        drawBackFillVerticalDimension(vx, yW, vx, yC, cformat("h3 = %1.3f", {r.aboveWaterHeight}), f);
        drawBackFillHorizontalDimension(x0, yW - 40, fr.x(r.waterLevelWidth), yW - 40,
                                        cformat("d5 = %1.3f", {r.waterLevelWidth}), f, false);
        plain(f, x0, yW, fr.x(r.waterLevelWidth), yW, 1);
        if (r.wedgeCase == 12 || r.wedgeCase == 22)
            drawBackFillHorizontalDimension(x0, yW + 40, fr.x(r.waterLevelDistance), yW + 40,
                                            cformat("d6 = %1.3f", {r.waterLevelDistance}), f, true);
    }

    // The mound.
    if (r.moundThickness > 0.00001) {
        // The mound lies under the check level, so its thickness is added to y.
        const int yM = yF + drawingUnits(scale * r.moundThickness);
        plain(f, x0 - 300 * side, yM, fr.x(d3), yM);
        plain(f, fr.x(d3), yM, p1x, yF);
        // When d3 and d4 agree within 0.0001 one text names both, and the plane's own line at ey -
        // 50 is left out further down.
        const std::string text =
            std::fabs(d3 - d4) < 0.0001 ? cformat("d3=d4 = %1.3f", {d3}) : cformat("d3 = %1.3f", {d3});
        drawBackFillHorizontalDimension(x0, yM + 40, fr.x(d3), yM + 40, text, f, true);
        // This column is also used by h1 or y, but those stand above yF and h2 below it.
        const int vx = x0 + tOff - 40 * side;
        drawBackFillVerticalDimension(vx, yM, vx, yF, cformat("h2 = %1.3f", {r.moundThickness}), f);
        // The plane leaving below the water line: its share at the level H' (no share when
        // the plane's height h5 is zero).
        if (r.wedgeCase == 41 && std::fabs(r.exitHeight) > 0.00001) {
            // Similar triangles: the plane falls h5 over the distance d4, so at the depth H' it is
            // d4 / h5 x H' from the wall. With d4 = 4, h5 = 2 and H' = 0.5 that is 1.0, and d7
            // starts there.
            const double u = d4 / std::fabs(r.exitHeight) * r.levelAboveWater;
            const int yu = yF + drawingUnits(scale * r.levelAboveWater);
            plain(f, fr.x(u), yu, fr.x(u + r.waterLevelDistance), yu, 1);
            drawBackFillHorizontalDimension(fr.x(u), yu + 40, fr.x(u + r.waterLevelDistance), yu + 40,
                                            cformat("d7 = %1.3f", {r.waterLevelDistance}), f, true);
        }
    }

    // The critical plane.
    const double t = r.planeTangent;
    // The exit distance is called d4 for trial wedges but d3 for the fishing-port method.
    const char* exitName = r.resultKind == kBackFillTrialWedge ? "d4" : "d3";
    // A level plane is skipped, which also keeps the division by t below away from zero.
    if (std::fabs(t) > 0.00001 && r.resultKind != kBackFillBerm) {
        // These planes end at the distance d4, at the height d4 x t. A negative t puts the end
        // below the fill's bottom.
        if (r.wedgeCase == 0 || r.wedgeCase >= 21) {
            const int ex = fr.x(d4), ey = yF - drawingUnits(d4 * t * scale);
            plain(f, x0, yF, ex, ey, 1);
            plain(f, ex, ey, x0, ey, 1);
            const std::string text = cformat("%s = %1.3f", {exitName, d4});
            // An exit within 100 units of the crest would put its dimension on top of the d2 line
            // at yC - 50, so it goes 100 units below the exit instead.
            if (std::abs(yC - ey) < 100)
                drawBackFillHorizontalDimension(x0, ey + 100, ex, ey + 100, text, f, false);
            else if (std::fabs(d3 - d4) > 0.0001)
                drawBackFillHorizontalDimension(x0, ey - 50, ex, ey - 50, text, f, false);
        } else if (r.wedgeCase == 1 || r.wedgeCase == 11 || r.wedgeCase == 12 || r.wedgeCase == 13) {
            // These planes come out through the crest, so the drawn width follows from the height:
            // h1 = 3 and t = 2 give 1.5. The exit distance d4 stands only in the parentheses.
            const double u = h1 / t;
            plain(f, x0, yF, fr.x(u), yC, 1);
            drawBackFillHorizontalDimension(x0, yC - 125, fr.x(u), yC - 125,
                                            cformat("%1.3f(%s=%1.3f)", {u, exitName, d4}), f, false);
        }
    }

    // The angle of the plane.
    const double zeta = std::atan(t);
    const double zetaDeg = zeta * 180.0 / kPi;
    const int hX = x0 + 100 * side, hY = yF;
    // The angle mark joins the ends of two rays 100 units long, one level and one along the plane.
    // Below about one degree a short line replaces the arc.
    const int qX = x0 + side * drawingUnits(std::cos(zeta) * 100), qY = yF - drawingUnits(std::sin(zeta) * 100);
    if (std::fabs(zetaDeg) >= 1.0001) {
        // The order of the two ray ends is swapped so that the arc runs counter-clockwise on the
        // page for either side and either sign of the angle.
        if ((zeta >= 0 && side == 1) || (zeta < 0 && side == -1))
            f.raw(cformat("P %4d %4d %4d %4d %4d %4d 2", {hX, hY, x0, yF, qX, qY}));
        else
            f.raw(cformat("P %4d %4d %4d %4d %4d %4d 2", {qX, qY, x0, yF, hX, hY}));
    } else {
        plain(f, hX, hY, qX, qY);
    }
    {
        // The angle's text names its mark between the two rays.
        const std::string text = cformat("θ=%7.3fﾟ", {zetaDeg});
        const int tx = hX + rr / 2 - tOff / 2 * (textLength(text) + 2);
        freeFigureText(f, tx, (yF + qY) / 2 + 20, rr, text, 0, kLevelTail, {stretch(hX, hY, qX, qY)}, 0);
    }

    if (r.resultKind == kBackFillFishingPort) {
        // The resultant acts at its lever above the fill's bottom; the arrow comes in from the
        // fill and its tip touches the wall.
        const int yP = yF - drawingUnits(scale * r.resistanceLever);
        f.arrow(x0 + 3 * rr * side, yP - rr, x0, yP, 50, 30, 1);
        std::string text;
        if (r.wedgeCase == 1)
            text = cformat(direction == 0 ? "Pp = %1.3f" : "Pa = %1.3f", {r.earthPressure});
        else
            text = cformat(direction == 0 ? "Pp'= %1.3f(%1.3f)" : "Pa'= %1.3f(%1.3f)", {r.earthPressure, r.fullWedgePressure});
        // On the mirrored side the text steps back by its length plus two bytes, so it ends before
        // the arrow's tail.
        const int tx = x0 + 3 * rr * side + rr / 2 - tOff / 2 * (textLength(text) + 2);
        freeFigureText(f, tx, yP - rr + rr / 2, rr, text, 0, kForceTail, {stretch(x0 + 3 * rr * side, yP - rr, x0, yP)}, 0);
        const int vx = x0 + tOff - 40 * side;
        drawBackFillVerticalDimension(vx, yF, vx, yP, cformat("y = %1.3f", {r.resistanceLever}), f);
    } else if (r.resultKind == kBackFillBerm) {
        // The berm's resistance is put at a third of the height: with h1 = 3.0 the dimension reads
        // y = 1.000.
        const int yP = yF - drawingUnits(scale * h1 / 3);
        f.arrow(x0 + 4 * rr * side, yP, x0, yP, 50, 30, 1);
        const std::string text = cformat("PH2max= %1.3f", {r.h30Resistance});
        const int tx = x0 + 4 * rr * side + rr / 2 - tOff / 2 * (textLength(text) + 2);
        freeFigureText(f, tx, yP + rr / 2, rr, text, 0, kForceTail, {stretch(x0 + 4 * rr * side, yP, x0, yP)}, 0);
        const int vx = x0 + tOff - 40 * side;
        drawBackFillVerticalDimension(vx, yF, vx, yP, cformat("y = %1.3f", {h1 / 3}), f);
        const int ax = x0 + side * rr / 2;
        const int ay1 = yF - drawingUnits(scale * h1 / 2);
        // The PV arrow has a length taken from h1, not from the size of the force, which stands
        // only in its text.
        const int ay2 = ay1 - drawingUnits(scale * h1 / 4);
        f.arrow(ax, ay1, ax, ay2, 50, 30, 1);
        const std::string pv = cformat("PV= %1.3f", {r.h30FrictionForce});
        const int px = ax + rr / 2 - tOff / 2 * (textLength(pv) + 2);
        freeFigureText(f, px, (ay1 + ay2) / 2 + rr / 2, rr, pv, 0, kForceTail, {stretch(ax, ay1, ax, ay2)}, 0);
        const double n = condition.bermSlope;
        // The angle is cut to whole degrees before 90 is taken off: a slope of 1.5 gives 56.3,
        // then 56 - 90 = -34.
        const int angle = static_cast<int>(std::atan(n) * 180.0 / kPi) - 90;
        const std::string tail = cformat(" %4d  2", {angle});
        freeFigureText(f, (p1x + p2x) / 2 - rr / 2, (yF + yC) / 2 - rr / 2, rr, cformat("1:%3.1f", {n}), angle, tail.c_str(),
                         {stretch(p1x, yF, p2x, yC)}, 0);
    }
    return 0;
}

// Works in two passes, since one scale serves all the figures: first the widths and mound bottoms
// of the results, then the drawing. The section's extent is computed before its levels are read.
int writeBackFillFigures() {
    computeSectionExtent();
    const BackFillFigureSize size = backFillFigureWidths();
    FigureList list;
    // Mounds reaching below the section widen the range downward. Without a mound the 999 loses
    // against the section's lowest level.
    const double zLow = std::min(SectionExtent.minY, size.moundBottom);
    const double zHigh = SectionExtent.maxY;
    // Guards both divisions of the scale below.
    const bool drawable = size.width > 0 && zHigh - zLow > 0;
    if (size.drawnResults > 0 && !drawable) {
        // No scale: the figures are left out and the user is told once.
        showBox("warning",
                size.width > 0 ? "裏込抵抗の図: 断面の高さの範囲が 0 のため、図を作成しません。"
                               : "裏込抵抗の図: 裏込の幅が 0 以下のため、図を作成しません。",
                platform::Icon::Warning);
    }
    if (drawable && size.drawnResults > 0) {
        // The tighter limit wins, 2500 units for the width or 1500 for the height. A width of 5 m
        // and a range of 12 m give min(500, 125) = 125, then yBase 1700, height 20 and wd 700.
        const double scale = std::min(2500 / size.width, 1500 / (zHigh - zLow));
        const int yBase = drawingUnits((zHigh - zLow) * scale) + 200;
        const int height = (yBase + 300) / 100;
        const int wd = drawingUnits(scale * size.width) / 100 * 100 + 100;
        const int points = std::min(usedCheckPoints(), kBackFillPoints);
        for (int t = 0; t < kTideCount; ++t)
            for (int j = 0; j < 6; ++j) {
                // The case index packs tide, action and direction, so its parity is the direction.
                const int c = 6 * t + j, d = j % 2;
                if (!caseActive(c) || backFillCases[static_cast<std::size_t>(c)].caseFlag == 0) continue;
                for (int k = 0; k < points; ++k) {
                    const BackFillResult& r = backFillResult(c, k);
                    if (!drawn(r.resultKind)) continue;
                    list.beginFigure(cformat("ZAN%02d%d.PZK", {c, k}), height);
                    // The area for free texts is set after the figure is begun and before anything
                    // is drawn in it.
                    list.placeFreeTexts({0, 0, double(std::max(figure_geometry::kFigureWidthUnits, wd + 2400)), height * 100.0});
                    if (BackFillLayoutSwitch == 0) {
                        drawCaseLevels(list, 1000, yBase, scale, zLow, k, 0, 0.0, 0);
                        drawBackFillWedge(list, 1400, yBase, scale, zLow, BlockExtent.maxY, BlockExtent.minY, k, d, r, 1);
                    } else {
                        drawCheckPointLevels(list, wd + 800, yBase, scale, zLow, k, 0, t, 0);
                        // The mirrored fill grows left from the wall face, so the face stands at
                        // wd + 300. As wd is at least the scaled width, the widest fill still
                        // starts right of x = 0.
                        drawBackFillWedge(list, wd + 300, yBase, scale, zLow, BlockExtent.maxY, BlockExtent.minY, k, d, r,
                                          -1);
                    }
                    list.endFigure();
                }
            }
    }
    const std::string name = pageFileName(kPageBackFill, "URAGOME", ".PZA");
    // The list is saved even when it holds no figure. A failed save is reported to the user, but
    // the return value stays 0.
    if (!list.save(programFile(name))) tellOutputNotWritten(name, "図ファイル (" + name + ") が作成できません。");
    return 0;
}

}  // namespace engine
