/*
 * Turns the trial data into canvas calls, in layers where later strokes cover earlier ones.
 * fitTrialView must run first on fresh extents: it replaces them with the scale and window that
 * the other functions read to turn metres into twips. paintTrialPicture then sets the order: grid,
 * levels and plain blocks, then the shown check point's elements over them, then marks and legend.
 * The canvas keeps its pen colour, width and style between calls, so helpers set what they need
 * and often put the width back to 1.
 */
#include "design/trials/trial_picture.h"

#include "design/drawing/block_figures.h"
#include "design/drawing/section_paint.h"
#include "design/drawing/section_view.h"
#include "design/model/geometry.h"
#include "design/model/number_rule.h"
#include "platform/notifier.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

// Indices of the 16-colour palette.
constexpr int kGreen = 2, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11, kLightRed = 12, kLightMagenta = 13,
              kYellow = 14, kWhite = 15;

// Does not check k; callers test or clamp it against kCheckPointsUsed first.
const CheckPointRecord& checkPoint(const DataSet& ds, int k) {
    return ds.checkPoints.records[static_cast<std::size_t>(k)];
}

// A negative type marks an empty slot.
bool drawnKind(int type) { return type >= 0 && type != kBlockUprightCatalogue; }

// The outline pen of a colour mode.
void outlineColour(Canvas& c, int mode) {
    // Differs from setTrialPenColour in normal mode alone, where the outline is white while the
    // block's letter is light magenta.
    if (mode == kTrialNormal)
        c.setForeColourIndex(kWhite);
    else if (mode == kTrialChosen)
        c.setForeColourIndex(kYellow);
    else
        setTrialPenColour(c, mode);
}

void rectangle(Canvas& c, int x1, int y1, int x2, int y2) {
    c.line(x1, y1, x2, y1);
    c.line(x2, y1, x2, y2);
    c.line(x2, y2, x1, y2);
    c.line(x1, y2, x1, y1);
}

// The four mark shapes around (x, y), as the marks set to move and the legend draw them.
void markShape(Canvas& c, int kind, int x, int y) {
    // The kind numbers are those of drawTrialMark: square for the check point, cross for the front
    // toe, plus for the rear toe, diamond for the negative check point. The legend relies on the
    // same numbering.
    switch (kind) {
    case 0: rectangle(c, x - 60, y - 60, x + 60, y + 60); break;
    case 1:
        c.line(x - 60, y - 60, x + 75, y + 75);
        c.line(x - 60, y + 60, x + 75, y - 75);
        break;
    case 2:
        c.line(x, y - 75, x, y + 90);
        c.line(x - 75, y, x + 90, y);
        break;
    case 3:
        c.line(x - 75, y, x, y - 75);
        c.line(x, y - 75, x + 75, y);
        c.line(x + 75, y, x, y + 75);
        c.line(x, y + 75, x - 75, y);
        break;
    default: break;
    }
}

// A rectangle filled in the pen colour, one line per pixel row of the picture.
void filledBox(Canvas& c, int left, int top, int right, int bottom) {
    // Both edges count: a box from Y - 30 to Y + 30 at 15 twips per pixel takes five lines. A
    // larger step would leave dark rows between them.
    for (int y = top; y <= bottom; y += kPictureTwipsPerPixel) c.line(left, y, right, y);
}

}  // namespace

std::string trialCheckPointLabel(const DataSet& ds, int k) {
    // k counts from 0, so the number shown is one higher.
    return ds.report.checkPointNotation != 0 ? "Sec." + std::to_string(k + 1) : checkPointLetter(k) + "点";
}

void fitTrialView(const DataSet& ds, TrialViewExtents& v, int innerWidth, int innerHeight) {
    v.drawAreaWidth = static_cast<int>(platform::roundHalfEven(0.9 * innerWidth));
    v.drawAreaHeight = static_cast<int>(platform::roundHalfEven(0.9 * innerHeight));
    const double W = v.drawAreaWidth, H = v.drawAreaHeight;
    // Width kept for the level labels, growing with the longest tide name: 10 bytes give 900 +
    // 1050 = 1950 twips.
    const double L = 90.0 * longestTideNameBytes(ds) + 1050;
    // Only the width gives up room for labels and margin. The smaller of the two scales is used so
    // that the extents fit both ways.
    const double sx = (W - L - 240) / (v.viewMaxX - v.viewMinX);
    const double sy = H / (v.viewMaxY - v.viewMinY);
    double s = sx < sy ? sx : sy;
    // The negated test also catches NaN and negative scales. A picture narrower than L + 240 makes
    // sx negative, for example W = 900 with L = 1770.
    if (!(s >= 1)) s = 1;  // also a view of no width
    v.viewScale = s;
    // Both centres must be taken before the lines below overwrite the extents they come from.
    const double cx = v.viewMinX + (v.viewMaxX - v.viewMinX) / 2;
    const double cy = v.viewMinY + (v.viewMaxY - v.viewMinY) / 2;
    // Puts the centre right of the middle, leaving the label band on the left. With W = 7142 and L
    // = 1770 it stands 2566 + 1770 - 240 = 4096 twips from the left edge.
    v.viewMinX = cx - (W - L - 240) * 0.5 / s - L / s + 240 / s;
    v.viewMinY = cy - H * 0.5 / s;
    // Derived from the new minimum, so the window spans exactly the drawing area at scale s. A
    // second call on the same v would take this wider window for the extents and shrink the scale
    // again.
    v.viewMaxX = W / s + v.viewMinX;
    v.viewMaxY = H / s + v.viewMinY;
}

int trialScreenX(const TrialViewExtents& v, double x) { return truncTwips((x - v.viewMinX) * v.viewScale); }
int trialScreenY(const TrialViewExtents& v, double level) { return truncTwips((v.viewMaxY - level) * v.viewScale); }

void setTrialPenColour(Canvas& c, int mode) {
    switch (mode) {
    case kTrialNormal: c.setForeColourIndex(kLightMagenta); break;
    case kTrialChosen: c.setForeColourIndex(kYellow); break;
    case kTrialPointsMoved: c.setForeColourIndex(kLightGreen); break;
    case kTrialBlockMoved: c.setForeColourIndex(kLightCyan); break;
    case kTrialMembersDeformed: c.setForeColourIndex(kLightMagenta); break;
    default: break;
    }
}

void drawTrialBlockLetter(const DataSet& ds, const TrialViewExtents& v, int slot, int mode, Canvas& c) {
    double x = 0, y = 0;
    if (!blockLabelPoint(ds, slot, x, y)) return;
    // Text runs right and down from the current position, so the start is moved up and left to
    // bring the letter over the label point.
    c.setCurrentPosition(trialScreenX(v, x) - 70, trialScreenY(v, y) - 75);
    setTrialPenColour(c, mode);
    RoleScope label(c, DrawRole::PointLabel);
    c.print(blockLetter(ds, slot));
}

void drawTrialBlock(const DataSet& ds, const TrialViewExtents& v, int slot, int mode, Canvas& c) {
    // The upper bound matters for the chosen block, which paintTrialPicture passes on after
    // testing only that it is not negative.
    if (slot < 0 || slot >= kTrialSlotsUsed) return;
    const BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
    if (!drawnKind(b.blockType)) return;
    double px = 0, py = 0;
    // Without a placement point the whole block is skipped, letter and outline included.
    if (!blockPlacementPoint(ds, slot, px, py)) return;
    c.setPenStyle(PenStyle::Solid);
    // The cross: light red normally, else in the colour of the block's outline.
    if (mode == kTrialNormal)
        c.setForeColourIndex(kLightRed);
    else
        outlineColour(c, mode);
    const int X = trialScreenX(v, px), Y = trialScreenY(v, py);
    c.line(X - 15, Y, X + 15, Y);
    c.line(X, Y - 15, X, Y + 15);
    drawTrialBlockLetter(ds, v, slot, mode, c);

    // The outline: offset y is the drawing area's height, the origin the view's bottom left.
    const double s = v.viewScale;
    auto sx = [&](double x) { return truncTwips(s * (x - v.viewMinX)); };
    // Truncates the height above the bottom, not the depth below the top, so it can differ from
    // trialScreenY by a twip. With a height of 6710 and a point 100.4 twips up, this gives 6610
    // and trialScreenY 6609.
    auto sy = [&](double y) { return v.drawAreaHeight - truncTwips(s * (y - v.viewMinY)); };
    BlockFigure f = blockFigure(ds, slot);
    if (b.blockType == kBlockLayered) {
        // The corners of a layer-volume block are its shape's points 1 to 4 (point 0 is
        // the shape's origin).
        const int si = b.layered.shapeIndex;
        // The figure's own dots are replaced by the shape's corners. When the shape index is out
        // of range no dots remain, but the segments are still drawn.
        f.dots.clear();
        if (si >= 0 && si < static_cast<int>(ds.shapes.entries.size())) {
            const BlockShape& shape = ds.shapes.entries[static_cast<std::size_t>(si)];
            const LayeredBlockPart& l = b.layered;
            for (std::size_t p = 1; p <= 4; ++p) {
                // A block facing right is mirrored within the shape's width: with width 4, a
                // corner at 1 lands 3 m from the placement point.
                const double x = l.facingRight != 0 ? l.placementX + (shape.width - shape.pointX[p])
                                                    : l.placementX + shape.pointX[p];
                f.dots.push_back({x, l.placementY + shape.pointY[p]});
            }
        }
    }
    // Must be set again here, because drawing the letter has changed the pen colour; in normal
    // mode the outline would otherwise come out light magenta.
    outlineColour(c, mode);
    c.setPenWidth(1);
    for (const FigureSegment& seg : f.segments) {
        c.setPenStyle(seg.dotted ? PenStyle::Dotted : PenStyle::Solid);
        // The cut is in metres and comes off both ends in x only, so it shortens segments that run
        // left to right. At 200 twips per metre a cut of 0.25 takes 50 twips from each end.
        const int cut = seg.shorten > 0 ? truncTwips(s * seg.shorten) : 0;
        c.line(sx(seg.x1) + cut, sy(seg.y1), sx(seg.x2) - cut, sy(seg.y2));
    }
    // The last segment may have left the pen dotted. The dots come after the segments to lie on
    // top, and stay light red in each colour mode.
    c.setPenStyle(PenStyle::Solid);
    c.setPenWidth(2);
    for (const FigurePoint& p : f.dots) c.dot(sx(p.x), sy(p.y), standardColour(kLightRed));
    c.setPenWidth(1);
}

void drawTrialVertexNumber(const DataSet& ds, const TrialViewExtents& v, int slot, int vertex, int mode, Canvas& c) {
    if (slot < 0 || slot >= kTrialSlotsUsed) return;
    const BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
    if (b.blockType != kBlockArbitrary) return;
    const PolygonBlockPart& p = b.polygon;
    // Clamping keeps a stored count outside the array's range from leading to reads past its end.
    const int n = std::clamp<int>(p.vertexCount, 0, kPolygonVertexMax);
    if (vertex < 0 || vertex >= n) return;
    c.setPenWidth(3);
    setTrialPenColour(c, mode);
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    // The polygon is closed, so the neighbours wrap round. With a single vertex both neighbours
    // are the vertex itself, and the number stays there.
    const int prev = vertex == 0 ? n - 1 : vertex - 1;
    const int next = vertex + 1 == n ? 0 : vertex + 1;
    const double x0 = p.vertexX[at(vertex)], y0 = p.vertexY[at(vertex)];
    const double x1 = p.vertexX[at(prev)], y1 = p.vertexY[at(prev)];
    const double x2 = p.vertexX[at(next)], y2 = p.vertexY[at(next)];
    const double s = v.viewScale;
    // A corner without two measurable edges keeps the number at the vertex itself.
    double bx = x0, by = y0;
    // Within 1 mm on both axes a neighbour counts as the same point and gives no usable edge
    // direction.
    auto close = [&](double x, double y) { return std::fabs(x - x0) <= 0.001 && std::fabs(y - y0) <= 0.001; };
    if (!close(x1, y1) && !close(x2, y2)) {
        // Collects the angle routine's messages instead of showing them during painting; one
        // recorded message is enough to keep the number at the vertex.
        platform::RecordingNotifier quiet;
        const double theta = angleBetweenDirections(x0, y0, x1, y1, x2, y2, quiet);
        const double t = std::tan(theta / 2);
        // Distance from the vertex, along the edge, to the foot of a point lying 75 twips off both
        // edges. At 100 twips per metre a 60 degree corner gives 0.75 / tan 30 = 1.30 m.
        const double d = 75 / s / t;
        double ax = 0, ay = 0, cx = 0, cy = 0;
        // Steps back d from the vertex towards the previous one, then 75 twips square to that
        // edge. For a corner at (0, 0) with previous (2, 0), next (0, 2) and scale 100, that is
        // (0.75, 0), then (0.75, 0.75). If either step fails, the number stays at the vertex.
        if (quiet.shown.empty() && t != 0 && std::isfinite(d) && pointAlongSegment(x1, y1, x0, y0, -d, ax, ay) == 0 &&
            perpendicularOffsetPoint(x1, y1, ax, ay, -75 / s, cx, cy) == 0) {
            bx = cx;
            by = cy;
        }
    }
    // Vertices are stored relative to the placement point, which is added only now.
    const int X = truncTwips((bx + p.placementX - v.viewMinX) * s);
    const int Y = truncTwips((v.viewMaxY - by - p.placementY) * s);
    c.setCurrentPosition(X - 105, Y - 75);
    {
        RoleScope label(c, DrawRole::PointLabel);
        c.print(" " + std::to_string(vertex + 1));
    }
    c.setPenWidth(1);
}

void drawTrialGrid(const TrialViewExtents& v, Canvas& c) {
    const double s = v.viewScale;
    if (!(s >= 1)) return;  // zoomed far out: the lines would fill the picture many times over
    // Above 75 twips per metre neighbouring lines stay more than 150 twips apart. Below that the 5
    // m step shrinks with the scale, down to 5 twips at scale 1.
    const double g = s > 450 ? 1.0 : (s > 75 ? 2.0 : 5.0);
    c.setPenWidth(1);
    c.setPenStyle(PenStyle::Dotted);
    c.setForeColour(Rgb{47, 79, 79});
    RoleScope grid(c, DrawRole::Grid);
    // Starts at the multiple of g at or before the left edge, so lines keep to round coordinates
    // wherever the view lies. With g = 5, a view from -7.3 to 12.4 gets lines from -10 to 15.
    for (double x = g * std::floor(v.viewMinX / g); x <= std::floor(g + v.viewMaxX); x += g) {
        const int X = trialScreenX(v, x);
        c.line(X, 0, X, c.innerHeight());
    }
    for (double y = g * std::floor(v.viewMinY / g); y <= std::floor(g + v.viewMaxY); y += g) {
        const int Y = trialScreenY(v, y);
        c.line(0, Y, c.innerWidth(), Y);
    }
}

void drawTrialLevels(DataSet& ds, const TrialViewExtents& v, Canvas& c) {
    // The section view draws its levels with the same leaders and labels.
    SectionViewState sv;
    sv.xMin = v.viewMinX;
    sv.xMax = v.viewMaxX;
    sv.yMin = v.viewMinY;
    sv.yMax = v.viewMaxY;
    sv.scale = v.viewScale;
    sv.blockXMin = v.sectionMinX;
    sv.blockXMax = v.sectionMaxX;
    sv.blockYMin = v.sectionMinY;
    sv.blockYMax = v.sectionMaxY;
    drawTideLevels(ds, sv, c);
}

void drawTrialMark(const DataSet& ds, const TrialViewExtents& v, int k, int mode, int kind, Canvas& c) {
    if (k < 0 || k >= kCheckPointsUsed) return;
    const CheckPointRecord& r = checkPoint(ds, k);
    // This mode is a separate numbering, not a TrialColourMode.
    c.setForeColourIndex(mode == 0 ? kGreen : (mode == 1 ? kLightGreen : kYellow));
    c.setPenWidth(1);
    double x = 0, y = 0;
    switch (kind) {
    case 0: x = r.pointX[0], y = r.pointLevel[0]; break;
    case 1: x = r.frontToeX, y = r.frontToeY; break;
    case 2: x = r.rearToeX, y = r.rearToeY; break;
    case 3: x = r.pointX[1], y = r.pointLevel[1]; break;
    default: return;
    }
    markShape(c, kind, trialScreenX(v, x), trialScreenY(v, y));
    c.setPenWidth(1);
}

void drawTrialCheckPoints(const DataSet& ds, const TrialViewExtents& v, const TrialElementSet& set, int cp, Canvas& c) {
    if (cp < 0 || cp >= kCheckPointsUsed) return;
    const CheckPointRecord& current = checkPoint(ds, cp);
    if (current.index < 0 || current.pointX[0] == kUnsetCoordinate || current.pointLevel[0] == kUnsetCoordinate) return;
    const int count = std::clamp<int>(ds.checkPoints.CheckPointCount, 0, kCheckPointsUsed);
    for (int k = 0; k < count; ++k) {
        const CheckPointRecord& r = checkPoint(ds, k);
        const int X = trialScreenX(v, r.pointX[0]), Y = trialScreenY(v, r.pointLevel[0]);
        c.setForeColourIndex(k == cp ? kLightGreen : kGreen);
        c.setCurrentPosition(X + 150, Y - 105);
        {
            RoleScope label(c, DrawRole::PointLabel);
            c.print(trialCheckPointLabel(ds, k));
        }
        c.setPenWidth(1);
        c.dot(X, Y, standardColour(k == cp ? kLightGreen : kLightBlue));
    }
    // Here the flags decide, not the count: the shown check point's set may move points of other
    // check points too. The marks follow the dots so that they lie over them.
    for (int k = 0; k < kCheckPointsUsed; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (set.moveCheckPoint[i] == 1) drawTrialMark(ds, v, k, 2, 0, c);
        if (set.moveFrontToe[i] == 1) drawTrialMark(ds, v, k, 2, 1, c);
        if (set.moveRearToe[i] == 1) drawTrialMark(ds, v, k, 2, 2, c);
        if (set.moveNegativeCheckPoint[i] == 1) drawTrialMark(ds, v, k, 2, 3, c);
    }
}

void drawTrialArrow(const DataSet& ds, const TrialViewExtents& v, int slot, int vertex, int mode,
                    const std::string& pitchText, Canvas& c) {
    if (slot < 0 || slot >= kTrialSlotsUsed) return;
    const BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
    if (!drawnKind(b.blockType)) return;
    setTrialPenColour(c, mode);
    double x = 0, y = 0;
    // A vertex of -1, or a block of another kind, anchors the arrow at the label point instead.
    const bool atVertex = b.blockType == kBlockArbitrary && vertex >= 0 && vertex < kPolygonVertexMax;
    if (atVertex) {
        x = b.polygon.placementX + b.polygon.vertexX[static_cast<std::size_t>(vertex)];
        y = b.polygon.placementY + b.polygon.vertexY[static_cast<std::size_t>(vertex)];
    } else if (!blockLabelPoint(ds, slot, x, y)) {
        return;
    }
    const int X = trialScreenX(v, x), Y = trialScreenY(v, y);
    if (atVertex) {
        c.setPenWidth(1);
        c.circle(X, Y, 75);
        drawTrialVertexNumber(ds, v, slot, vertex, mode, c);
    }
    c.setPenStyle(PenStyle::Solid);
    // Right end of the arrow in both directions. The gap of 135 clears the vertex circle, whose
    // radius is 75, by 60 twips.
    const int A = X - 135;
    // Head lines: half-heights 0, 15, ..., 75 and how far left of A each ends.
    static const int kRightEnds[6] = {0, 15, 45, 60, 90, 105};
    static const int kLeftEnds[6] = {195, 180, 150, 135, 105, 90};
    // Text that is not a number makes the arrow point left, as zero does.
    const bool right = controlNumber(pitchText) > 0.0001;
    // The head's upright base. Both arrows fill A - 195 to A: with X = 500, A is 365, so the right
    // tip is at 365 and the left tip at 170.
    const int from = right ? A - 120 : A - 75;
    if (right)
        filledBox(c, A - 195, Y - 30, A - 120, Y + 30);
    else
        filledBox(c, A - 75, Y - 30, A, Y + 30);
    for (int i = 0; i < 6; ++i) {
        const int to = A - (right ? kRightEnds[i] : kLeftEnds[i]);
        c.line(from, Y - 15 * i, to, Y - 15 * i);
        // The middle line is its own mirror image, so it is drawn once.
        if (i > 0) c.line(from, Y + 15 * i, to, Y + 15 * i);
    }
}

void paintTrialPicture(DataSet& ds, const TrialViewExtents& v, const TrialElementTable& table,
                       const TrialPaintState& state, Canvas& c) {
    drawTrialGrid(v, c);
    drawTrialLevels(ds, v, c);
    for (int slot = 0; slot < kTrialSlotsUsed; ++slot)
        if (ds.blocks.slots[static_cast<std::size_t>(slot)].blockType >= 0)
            drawTrialBlock(ds, v, slot, kTrialNormal, c);
    const int cp = state.currentCheckPoint;
    // Leaves before the marks and the legend, and keeps cp within the table for the lookup below.
    if (cp < 0 || cp >= kTrialSets) return;
    const TrialElementSet& set = table.sets[static_cast<std::size_t>(cp)];
    // Mode 30 also hides the chosen block's yellow outline; the check points and marks below are
    // still drawn.
    if (state.mouseMode != 30) {
        for (int slot = 0; slot < kTrialSlotsUsed; ++slot) {
            const auto s = static_cast<std::size_t>(slot);
            switch (set.blockElementKind[s]) {
            case kBlockMoved:
                drawTrialBlock(ds, v, slot, kTrialBlockMoved, c);
                drawTrialArrow(ds, v, slot, -1, kTrialBlockMoved, state.pitchText, c);
                break;
            case kMembersDeformed:
                drawTrialBlock(ds, v, slot, kTrialMembersDeformed, c);
                drawTrialArrow(ds, v, slot, -1, kTrialMembersDeformed, state.pitchText, c);
                break;
            case kPointsMoved: {
                drawTrialBlock(ds, v, slot, kTrialPointsMoved, c);
                // The flags are indexed by vertex first, then by slot, so the count is held to the
                // table's vertex limit.
                const int n = std::clamp<int>(ds.blocks.slots[s].polygon.vertexCount, 0, kTrialVertices);
                for (int k = 0; k < n; ++k)
                    if (set.pointMoveFlags[static_cast<std::size_t>(k)][s] == 1)
                        drawTrialArrow(ds, v, slot, k, kTrialPointsMoved, state.pitchText, c);
                break;
            }
            default: break;
            }
        }
        // Comes after the element colours so that yellow wins on a block that is also moved or
        // deformed.
        if (state.chosenBlock >= 0) drawTrialBlock(ds, v, state.chosenBlock, kTrialChosen, c);
    }
    drawTrialCheckPoints(ds, v, set, cp, c);

    // The legend. Its texts stand one pixel higher than the system's places: the line of our
    // picture font is 13 pixels, one more than the system's, and at those places the frames'
    // lower sides and the dotted separators would run through the foot of each text.
    const int W = c.innerWidth(), H = c.innerHeight();
    constexpr int kRaise = kPictureTwipsPerPixel;
    // What was painted before depends on the data, so the legend sets its own pen state.
    c.setDrawMode(DrawMode::CopyPen);
    c.setPenStyle(PenStyle::Solid);
    c.setPenWidth(1);
    auto text = [&](int x, int y, const char* t) {
        c.setCurrentPosition(x, y);
        c.print(t);
    };
    c.setForeColourIndex(kWhite);
    text(30, 30, "港外側");
    text(W - 630, 30, "港内側");
    const struct {
        int colour;
        const char* caption;
        int top;  // of the frame, above the picture's bottom
    } kElements[3] = {
        {kLightGreen, "構成点移動", 960}, {kLightCyan, "基準点移動", 645}, {kLightMagenta, "部材変形", 330}};
    for (const auto& e : kElements) {
        c.setForeColourIndex(e.colour);
        // For the second frame, top 645, the text starts at H - 630 inside a frame from H - 645 to
        // H - 435.
        text(90, H - e.top + 30 - kRaise, e.caption);
        rectangle(c, 60, H - e.top, 1000, H - e.top + 210);
    }
    // The same yellow that drawTrialCheckPoints gives the moving marks through mode 2.
    c.setForeColourIndex(kYellow);
    text(1600, H - 930 - kRaise, "検討点");
    markShape(c, 0, 1425, H - 855);
    text(1600, H - 720 - kRaise, "前趾点");
    markShape(c, 1, 1425, H - 645);
    text(1600, H - 510 - kRaise, "後趾点");
    markShape(c, 2, 1425, H - 435);
    text(1600, H - 300 - kRaise, "検討点負");
    markShape(c, 3, 1425, H - 225);
    rectangle(c, 1290, H - 960, 2400, H - 120);
    c.setPenStyle(PenStyle::Dotted);
    // Splits the frame, from H - 960 to H - 120, into four rows of 210 twips, one for each mark.
    for (int y : {H - 330, H - 540, H - 750}) c.line(1290, y, 2400, y);
    c.setPenStyle(PenStyle::Solid);
}

}  // namespace design
