/*
 * Draws the section picture on a canvas: it turns block figures and data set points from metres
 * into twips through the view and issues lines, dots and texts. The painting function calls the
 * single drawers from the grid upwards, so the order of calls decides what lies on top. Canvas
 * state such as pen width, pen style and colour is shared by them and carries over from one to the
 * next, so a drawer sets what it depends on. The tide level drawer also writes the automatic crest
 * height into the data set.
 */
#include "design/drawing/section_paint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/drawing/block_figures.h"
#include "design/model/fixedtext.h"
#include "design/model/geometry.h"
#include "platform/numtext.h"

namespace design {

namespace {

constexpr int kBlack = 0, kGreen = 2, kRed = 4, kGrey = 8, kLightBlue = 9, kLightGreen = 10,
              kLightCyan = 11, kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15;

// The top of the side captions "港外側" and "港内側".
constexpr int kSideCaptionTop = 30;

int32_t PX(const SectionViewState& v, double x) { return worldToPictureX(v, x); }
int32_t PY(const SectionViewState& v, double y) { return worldToPictureY(v, y); }

// A negative type marks an empty slot; 0 is already a kind. The slot is not range-checked here, so
// callers test it first or loop within the used slots.
bool blockInUse(const DataSet& ds, int slot)
{
    return ds.blocks.slots[static_cast<std::size_t>(slot)].blockType >= 0;
}

// Three horizontal strokes 30 twips long and 15 apart, centred on the point.
void threeLineMark(Canvas& c, int px, int py)
{
    c.line(px - 15, py - 15, px + 15, py - 15);
    c.line(px - 15, py, px + 15, py);
    c.line(px - 15, py + 15, px + 15, py + 15);
}

}  // namespace

void drawBlockByType(const DataSet& ds, int slot, ColourMode mode, const DrawTransform& t0, Canvas& c)
{
    const BlockFigure f = blockFigure(ds, slot);
    DrawTransform t = t0;
    // The figure decides how its coordinates are rounded, so the caller's transform is copied and
    // only this flag is replaced. Rounding down differs from truncation for negative values: -0.5
    // becomes -1 instead of 0.
    t.roundDown = f.roundDown;
    c.setPenStyle(PenStyle::Solid);
    if (mode == 0) c.setForeColourIndex(kWhite);
    else if (mode == 1) c.setForeColourIndex(kYellow);
    else if (mode == 2) c.setForeColourIndex(kGrey);
    for (const FigureSegment& s : f.segments) {
        c.setPenStyle(s.dotted ? PenStyle::Dotted : PenStyle::Solid);
        // The shortening is given in metres and cut to whole twips: 0.125 at a scale of 100 gives
        // 12. Both ends move inwards by it, which requires x1 to be the left end of the segment.
        const int32_t v = s.shorten > 0 ? truncTwips(t.scale * s.shorten) : 0;
        c.line(t.px(s.x1) + v, t.py(s.y1), t.px(s.x2) - v, t.py(s.y2));
    }
    c.setPenStyle(PenStyle::Solid);
    // The wide pen is meant for the dots alone; it goes back to 1 below because later drawers may
    // rely on it.
    c.setPenWidth(2);
    for (const FigurePoint& p : f.dots) c.dot(t.px(p.x), t.py(p.y), standardColour(kLightRed));
    c.setPenWidth(1);
}

void drawBlockOnSection(const DataSet& ds, const SectionViewState& v, int slot, ColourMode mode, Canvas& c)
{
    // The range test must come first, since the test for use indexes the slot array directly.
    if (slot < 0 || slot >= kBlockSlotsUsed || !blockInUse(ds, slot)) return;
    double x = 0, y = 0;
    if (!blockPlacementPoint(ds, slot, x, y)) return;  // kind 5 has no drawer
    // The grid leaves the pen dotted, so the cross needs its style set again.
    c.setPenStyle(PenStyle::Solid);
    if (mode == 0) c.setForeColourIndex(kLightRed);
    else if (mode == 1) c.setForeColourIndex(kYellow);
    const int px = PX(v, x), py = PY(v, y);
    // A cross of 30 twips marks the placement point; the letter and then the block's figure are
    // drawn after it and lie over it.
    c.line(px - 15, py, px + 15, py);
    c.line(px, py - 15, px, py + 15);
    drawBlockLabel(ds, v, slot, mode, c);
    drawBlockByType(ds, slot, mode, sectionDrawTransform(v, c.innerHeight()), c);
}

void drawBlockLabel(const DataSet& ds, const SectionViewState& v, int slot, ColourMode mode, Canvas& c)
{
    double x = 0, y = 0;
    if (slot < 0 || slot >= kBlockSlotsUsed || !blockInUse(ds, slot)) return;
    if (!blockLabelPoint(ds, slot, x, y)) return;
    c.setDrawMode(DrawMode::CopyPen);
    // The text position is offset from the label point: a point mapped to (400, 800) puts the
    // letter at (330, 725).
    c.setCurrentPosition(PX(v, x) - 70, PY(v, y) - 75);
    c.setForeColourIndex(mode != 0 ? kYellow : kLightMagenta);
    RoleScope label(c, DrawRole::PointLabel);
    c.print(blockLetter(ds, slot));
}

void drawReferenceMark(const SectionViewState& v, int mode, Canvas& c)
{
    // Any mode but 1 draws in black, which does not show on a picture cleared to black.
    c.setForeColourIndex(mode == 1 ? kLightBlue : kBlack);
    threeLineMark(c, PX(v, v.refX), PY(v, v.refY));
}

void drawCheckPointBlocks(const DataSet& ds, const SectionViewState& v, int cp, Canvas& c)
{
    // Covers the value -1 for no check point as well as an index past the table.
    if (cp < 0 || cp >= static_cast<int>(kCheckPointCapacity)) return;
    const CheckPointRecord& r = ds.checkPoints.records[static_cast<std::size_t>(cp)];
    // Related blocks are drawn again in the highlight mode over their normal figure; a flag other
    // than 1 counts as not related.
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot)
        if (r.relatedBlocks[static_cast<std::size_t>(slot)] == 1) drawBlockOnSection(ds, v, slot, 1, c);
}

void drawCheckPointMark(const DataSet& ds, const SectionViewState& v, int cp, int mode, int lastMark, Canvas& c)
{
    // Each mark below is tested on its own, so an unset point leaves out its own mark and the
    // others still appear.
    if (cp < 0 || cp >= static_cast<int>(kCheckPointCapacity)) return;
    const CheckPointRecord& r = ds.checkPoints.records[static_cast<std::size_t>(cp)];
    // Modes other than 0, 1 and 2 leave the canvas's colour as it is.
    auto markColour = [&] {
        if (mode == 0) c.setForeColourIndex(kLightCyan);
        else if (mode == 1) c.setForeColourIndex(kYellow);
        else if (mode == 2) c.setForeColourIndex(kLightBlue);
    };
    auto textColour = [&] {
        if (mode == 0) c.setForeColourIndex(kLightGreen);
        else if (mode == 1) c.setForeColourIndex(kYellow);
        else if (mode == 2) c.setForeColourIndex(kGreen);
    };
    // One unset coordinate is enough to drop the point. The comparison is exact, so the marker
    // value has to be stored as it is and not computed.
    auto set = [](double x, double y) { return x != kUnsetCoordinate && y != kUnsetCoordinate; };
    if (lastMark >= 0 && set(r.pointX[0], r.pointLevel[0])) {
        const int px = PX(v, r.pointX[0]), py = PY(v, r.pointLevel[0]);
        markColour();
        c.line(px - 45, py - 45, px + 45, py - 45);
        c.line(px + 45, py - 45, px + 45, py + 45);
        c.line(px + 45, py + 45, px - 45, py + 45);
        c.line(px - 45, py + 45, px - 45, py - 45);
        // Check point index 2 is labelled "Sec.3" in the numbered notation and "c" otherwise.
        const std::string label = ds.report.checkPointNotation != 0
                                      ? "Sec." + std::to_string(cp + 1)
                                      : std::string(1, static_cast<char>('a' + cp));
        c.setDrawMode(DrawMode::CopyPen);
        textColour();
        RoleScope labels(c, DrawRole::PointLabel);
        c.setCurrentPosition(px + 80, py - 100);
        c.print(label);
        c.setCurrentPosition(px, py + 60);
        c.print(" μ=" + platform::formatReal15(r.frictionCoefficient));
    }
    if (lastMark >= 1 && set(r.frontToeX, r.frontToeY)) {
        const int px = PX(v, r.frontToeX), py = PY(v, r.frontToeY);
        markColour();
        c.setDrawMode(DrawMode::CopyPen);
        c.line(px - 45, py - 45, px + 60, py + 60);
        c.line(px - 45, py + 45, px + 60, py - 60);
    }
    if (lastMark >= 2 && set(r.rearToeX, r.rearToeY)) {
        const int px = PX(v, r.rearToeX), py = PY(v, r.rearToeY);
        markColour();
        c.setDrawMode(DrawMode::CopyPen);
        c.line(px, py - 45, px, py + 60);
        c.line(px - 45, py, px + 60, py);
    }
    if (lastMark >= 3 && set(r.pointX[1], r.pointLevel[1])) {
        const int px = PX(v, r.pointX[1]), py = PY(v, r.pointLevel[1]);
        markColour();
        c.setDrawMode(DrawMode::CopyPen);
        c.line(px - 60, py, px, py - 60);
        // The diamond goes on from the end of the previous line, so nothing that moves the current
        // position may be put between these calls.
        c.lineTo(px + 60, py);
        c.lineTo(px, py + 60);
        c.lineTo(px - 60, py);
    }
}

void drawDimensionPoints(const DataSet& ds, const SectionViewState& v, Canvas& c)
{
    // One colour for each dimension set, indexed by the set number; a further set in use would
    // need a further entry.
    static const int kSetColour[5] = {kLightCyan, kLightGreen, kLightMagenta, kYellow, kWhite};
    const DimensionPointTable& t = ds.dimensionPoints;
    for (int s = 0; s < kDimensionSetsUsed; ++s) {
        const auto si = static_cast<std::size_t>(s);
        c.setForeColourIndex(kSetColour[s]);
        // The stored count is held to the table's capacity, so a bad count cannot lead the loop
        // past the arrays.
        const int count = std::clamp<int>(t.pointCounts[si], 0, static_cast<int>(kDimensionPointCapacity));
        for (int j = 0; j < count; ++j) {
            const int px = PX(v, t.pointX[si][static_cast<std::size_t>(j)]);
            const int py = PY(v, t.pointY[si][static_cast<std::size_t>(j)]);
            threeLineMark(c, px, py);
            // Width allowed for the label with its leading blank: 190 twips for one digit, 290 for
            // two.
            const int w = j + 1 <= 9 ? 190 : 290;
            int x = 0, y = 0;
            // Set 0 is numbered above its points, 1 below, 2 to the left, 3 to the right and the
            // last to the upper left. In set 0 a point at (200, 600) has its " 1" at (200 - 95,
            // 600 - 225) = (105, 375).
            switch (s) {
            case 0: x = px - w / 2; y = py - 225; break;
            case 1: x = px - w / 2; y = py + 75; break;
            case 2: x = px - w - 20; y = py - 75; break;
            case 3: x = px + 75; y = py - 75; break;
            default: x = px - w - 20; y = py - 210; break;
            }
            c.setDrawMode(DrawMode::CopyPen);
            c.setCurrentPosition(x, y);
            RoleScope label(c, DrawRole::PointLabel);
            c.print(" " + std::to_string(j + 1));
        }
    }
}

void drawTideLevels(DataSet& ds, const SectionViewState& v, Canvas& c)
{
    bool any = false;
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot) any = any || blockInUse(ds, slot);
    // Leaving here also keeps the stored crest height, since the automatic value further down is
    // not reached.
    if (!any) return;
    const int16_t L = longestTideNameBytes(ds);
    // Width of a caption in twips, 90 for each byte of the name column and 645 for the rest: 8
    // bytes give 720 + 645 = 1365. The 16-bit result holds for names up to 356 bytes.
    const int16_t W = static_cast<int16_t>(L * 90 + 645);
    // Names are padded to a common byte length, so that the numbers, 7 characters with 3 decimals,
    // stand under each other.
    auto caption = [&](const std::string& name, double level) {
        return padTextToBytes(name, L, 1) + formatNumberFixed(level, 7, 3, 1, 0);
    };
    // Tide levels in use, highest first (of equal levels the lower tide index first).
    double levels[4] = {-999.0, -999.0, -999.0, -999.0};
    std::string texts[4];
    // Insertion into a list sorted downwards. Running from index 3 to 0 and inserting before an
    // equal level puts the lower index first: with T1 and T2 both at 12, T2 takes place 0 and T1
    // then pushes it to place 1.
    for (int i = 3; i >= 0; --i) {
        const auto ii = static_cast<std::size_t>(i);
        if (ds.tideLevels.inUse[ii] != 1) continue;
        const double level = ds.tideLevels.levels[ii];
        for (int k = 0; k < 4; ++k) {
            if (levels[k] > level) continue;
            // Entries move down from the bottom, so none is overwritten before it is copied. Four
            // tides at most fill the four places, so no used entry is lost.
            for (int m = 3; m > k; --m) {
                levels[m] = levels[m - 1];
                texts[m] = texts[m - 1];
            }
            levels[k] = level;
            texts[k] = caption(ds.tideLevels.names[ii], level);
            break;
        }
    }
    // The crest and installation captions join the stack of the tide labels at their levels
    // (the crest before a tide of the same level, the installation after one), so that no two
    // labels lie closer than 210 twips.
    if (ds.conditions.waveUpperLimitMode == 0) ds.conditions.waveUpperLimitLevel = v.blockYMax;
    const double crest = ds.conditions.waveUpperLimitLevel, base = v.blockYMin;
    // y0 is the picture height of the level itself, y2 the height at which the label's line is
    // drawn. A label is pushed downwards if at all, so y2 is not less than y0.
    struct StackedLabel {
        int y0 = 0, y2 = 0;
    };
    StackedLabel tideLabels[4], crestLabel, baseLabel;
    {
        // The stack starts below the side captions ("港外側" at the top left), so that a level
        // at or above the picture's top keeps its label clear of them.
        int prev = kSideCaptionTop + kPictureLineTwips + 180 - 210;  // the next text 180 above its y2
        // Must be called from the top label to the bottom one, since it keeps just the previous
        // y2. With the previous label at 700, a level at 710 is too close and moves to 910; one at
        // 910 or lower stays.
        auto stack = [&prev](StackedLabel& l, int y0) {
            l.y0 = y0;
            l.y2 = y0 - prev >= 210 ? y0 : prev + 210;
            prev = l.y2;
        };
        bool crestDone = false, baseDone = false;
        // The fifth pass has no tide of its own; it places the crest and installation captions
        // that no tide level has triggered, the crest first.
        for (int k = 0; k <= 4; ++k) {
            // Used entries fill the list from the front, so an empty text means that no tide
            // follows.
            const bool tide = k < 4 && !texts[k].empty();
            if (!crestDone && (k == 4 || (tide && levels[k] <= crest))) {
                stack(crestLabel, PY(v, crest));
                crestDone = true;
            }
            if (!baseDone && (k == 4 || (tide && levels[k] < base))) {
                stack(baseLabel, PY(v, base));
                baseDone = true;
            }
            if (tide) stack(tideLabels[k], PY(v, levels[k]));
        }
    }
    // Picture x of the blocks' left edge: (20 - 0) * 100 = 2000. The labels and their leaders are
    // laid out leftwards from it.
    const int h = truncTwips((v.blockXMin - v.xMin) * v.scale);
    for (int k = 0; k < 4; ++k) {
        if (texts[k].empty()) continue;
        const int y0 = tideLabels[k].y0;
        const int y2 = tideLabels[k].y2;
        c.setForeColourIndex(kLightRed);
        c.setPenStyle(PenStyle::Solid);
        {
            RoleScope leader(c, DrawRole::Leader);
            // A label still at its level gets one straight line. A moved one gets a short stub at
            // the level, a slanted piece down to y2 and the line under the text.
            if (y2 == y0) {
                c.line(h - 420 - W, y2, h - 240, y0);
            } else {
                c.line(h - 240, y0, h - 330, y0);
                c.line(h - 330, y0, h - 420, y2);
                c.line(h - 420, y2, h - 420 - W, y2);
            }
        }
        c.setDrawMode(DrawMode::CopyPen);
        c.setForeColourIndex(kLightGreen);
        // The text starts 180 twips above its line; the start value of the stack counts on this
        // distance to clear the side captions.
        c.setCurrentPosition(h - 405 - W, y2 - 180);
        c.print(texts[k]);
    }
    // Same shape as a tide label, with its own offsets and colour: the text sits 170 twips above
    // the line and the line starts at h - W - 260.
    auto levelCaption = [&](const std::string& name, double level, const StackedLabel& l) {
        c.setDrawMode(DrawMode::CopyPen);
        c.setForeColourIndex(kLightCyan);
        c.setCurrentPosition(h - W - 245, l.y2 - 170);
        c.print(caption(name, level));
        c.setForeColourIndex(kLightRed);
        c.setPenStyle(PenStyle::Solid);
        RoleScope leader(c, DrawRole::Leader);
        if (l.y2 == l.y0) {
            c.line(h - W - 260, l.y0, h - 245, l.y0);
        } else {
            // Moved off its level: joined to it by a slanted jog, as a tide label.
            c.line(h - 245, l.y0, h - 330, l.y0);
            c.line(h - 330, l.y0, h - 420, l.y2);
            c.line(h - 420, l.y2, h - W - 260, l.y2);
        }
    };
    // These come after the tide labels in drawing order, although their heights were settled
    // together in the stack.
    levelCaption("天端高", crest, crestLabel);
    levelCaption("設置高", base, baseLabel);
}

void drawSlopePoints(const DataSet& ds, const SectionViewState& v, Canvas& c)
{
    // Formula 0 means no sloping top, so there are no end points to show.
    if (ds.waves.slopingTopFormula == 0) return;
    c.setForeColourIndex(kLightGreen);
    {
        // A square of 80 twips marks the lower end and a diamond the upper one, each with its
        // letter 235 twips to the left.
        const int px = PX(v, ds.waves.slopeLowerEnd[0]), py = PY(v, ds.waves.slopeLowerEnd[1]);
        c.line(px - 40, py - 40, px + 40, py - 40);
        c.line(px + 40, py - 40, px + 40, py + 40);
        c.line(px + 40, py + 40, px - 40, py + 40);
        c.line(px - 40, py + 40, px - 40, py - 40);
        c.setCurrentPosition(px - 235, py - 90);
        RoleScope label(c, DrawRole::PointLabel);
        c.print("Ａ");
    }
    c.setForeColourIndex(kLightGreen);
    {
        const int px = PX(v, ds.waves.slopeUpperEnd[0]), py = PY(v, ds.waves.slopeUpperEnd[1]);
        c.line(px - 60, py, px, py - 60);
        c.line(px, py - 60, px + 60, py);
        c.line(px + 60, py, px, py + 60);
        c.line(px, py + 60, px - 60, py);
        c.setCurrentPosition(px - 235, py - 90);
        RoleScope label(c, DrawRole::PointLabel);
        c.print("Ｂ");
    }
}

void drawAnchorOnSection(const DataSet& ds, const SectionViewState& v, Canvas& c)
{
    if (ds.blocks.BlockCount <= 0) return;
    const AnchorConditions& a = ds.anchor;
    const int px = PX(v, a.anchorX), py = PY(v, a.anchorY);
    c.setPenWidth(1);
    c.setForeColourIndex(kLightCyan);
    c.setPenStyle(PenStyle::Solid);
    c.circle(px, py, 60);
    c.circle(px, py, 30);
    // An angle of 0 (which the conditions page never stores) has no line to draw.
    const double tangent = std::tan(a.anchorAngle * kPi / 180);
    if (tangent != 0 && std::isfinite(tangent)) {
        // The line runs down to half a metre below the lowest block, so that it passes out of the
        // wall.
        const double ye = v.blockYMin - 0.5;
        // The horizontal run is the drop divided by the tangent: from (2, 5) at 45 degrees with
        // blockYMin -1, ye is -1.5, the drop 6.5 and xe 8.5. At 90 degrees the tangent is huge but
        // finite, so the line comes out vertical.
        const double xe = a.anchorX + (a.anchorY - ye) / tangent;
        c.setPenWidth(3);
        c.setForeColourIndex(kRed);
        c.setPenStyle(PenStyle::Solid);
        c.line(px, py, PX(v, xe), PY(v, ye));
    }
    // The thick pen must not carry over to whatever is drawn next.
    c.setPenWidth(1);
}

void drawSectionGrid(const SectionViewState& v, Canvas& c)
{
    // The limits belong to the coarser step: a scale of exactly 450 gives 2 m and exactly 75 gives
    // 5 m.
    const double step = v.scale > 450 ? 1.0 : (v.scale > 75 ? 2.0 : 5.0);
    c.setPenWidth(1);
    c.setPenStyle(PenStyle::Dotted);
    c.setForeColour(Rgb{47, 79, 79});
    RoleScope grid(c, DrawRole::Grid);
    constexpr int kMaxLines = 20000;  // a view zoomed far out would otherwise never end
    int lines = 0;
    // Starting at a multiple of the step keeps the lines on round coordinates wherever the view
    // begins. With xMin 3 and a step of 2 the first line is at 2, left of the view.
    for (double x = step * std::floor(v.xMin / step); x <= std::floor(v.xMax) && lines < kMaxLines; x += step, ++lines) {
        const int px = PX(v, x);
        c.line(px, 0, px, c.innerHeight());
    }
    // Both directions have their own allowance of lines, so the counter starts again.
    lines = 0;
    for (double y = step * std::floor(v.yMin / step); y <= std::floor(v.yMax) && lines < kMaxLines; y += step, ++lines) {
        const int py = PY(v, y);
        c.line(0, py, c.innerWidth(), py);
    }
}

void paintSection(DataSet& ds, const SectionViewState& v, const SectionPaintModes& m, Canvas& c)
{
    drawSectionGrid(v, c);
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot)
        if (blockInUse(ds, slot)) drawBlockOnSection(ds, v, slot, 0, c);
    drawTideLevels(ds, v, c);
    // The selected block was already drawn in white; this second pass puts the highlight over it.
    if (m.editMode == 1 && m.selectedBlock >= 0) drawBlockOnSection(ds, v, m.selectedBlock, 1, c);
    if ((m.editMode == 3 || m.editMode == 4) && m.selectedBlock >= 0) {
        drawBlockOnSection(ds, v, m.selectedBlock, 1, c);
        drawReferenceMark(v, 1, c);
    }
    if (m.checkPointSubPageVisible && m.checkPointSubPage == 1) {
        drawCheckPointBlocks(ds, v, m.currentCheckPoint, c);
        for (int k = 0; k <= 3; ++k) drawCheckPointMark(ds, v, m.currentCheckPoint, 0, k, c);
    }
    if (m.checkPointSubPageVisible && m.checkPointSubPage == 2) drawSlopePoints(ds, v, c);
    // The visibility flag is not asked for sub-page 0; the mode and the current check point decide
    // instead.
    if (m.checkPointSubPage == 0) {
        if (m.checkPointMode == 0 && m.currentCheckPoint >= 0) {
            drawCheckPointBlocks(ds, v, m.currentCheckPoint, c);
            const int count = std::clamp<int>(ds.checkPoints.CheckPointCount, 0, kCheckPointsUsed);
            // The check points in use are drawn in the background colours first, then the current
            // one in the normal colours, so that it stays on top.
            for (int i = 0; i < count; ++i) drawCheckPointMark(ds, v, i, 2, 3, c);
            drawCheckPointMark(ds, v, m.currentCheckPoint, 0, 3, c);
        }
        // Modes 6, 7 and 8 become last marks 0, 1 and 2, so the marks placed so far show in
        // yellow.
        if (m.checkPointMode >= 6 && m.checkPointMode <= 8)
            drawCheckPointMark(ds, v, m.currentCheckPoint, 1, m.checkPointMode - 6, c);
    }
    if (m.dimensionMode == 0) drawDimensionPoints(ds, v, c);
    c.setForeColourIndex(kWhite);
    c.setDrawMode(DrawMode::CopyPen);
    c.setCurrentPosition(30, kSideCaptionTop);
    c.print("港外側");
    // Measured from the right edge, so the caption follows the width of the picture.
    c.setCurrentPosition(c.innerWidth() - 630, kSideCaptionTop);
    c.print("港内側");
    if (ds.anchor.anchorCheck == 1) drawAnchorOnSection(ds, v, c);
}

}  // namespace design
