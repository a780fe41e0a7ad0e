/*
 * Turns the records of the blocks that have views into dimensioned figures and saves them as one
 * page file. For each block, view points and extents are computed first, the extents fix a common
 * scale and the three view origins, and the mapped view lines and dimensions gather in a draft.
 * The draft is written into the list only once it is complete, because moving a value depends on
 * the view boxes and on the other values.
 */
#include "engine/output/block_figures.h"

#include <cmath>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/page_file.h"
#include "engine/output/block_figure_draft.h"
#include "platform/files.h"

namespace engine {

namespace {

// Maps block coordinates to drawing units. (ox, oy) is where the box's minX, minY corner lands;
// block y grows upward and drawing y downward, hence the minus in Y().
struct FigureMapper {
    int ox, oy;
    double s;
    const ViewBox* box;
    int X(double x) const { return ox + drawingUnits((x - box->minX) * s); }
    int Y(double y) const { return oy - drawingUnits((y - box->minY) * s); }
};

// The mapper keeps a pointer into `e`, so the extents must outlive it.
FigureMapper mapperOf(const FigureLayout& l, const ViewExtents& e, BlockView v) {
    switch (v) {
    case BlockView::Section: return {l.sectionX, l.sectionY, l.s, &e.section};
    case BlockView::Side: return {l.sideX, l.sideY, l.s, &e.side};
    default: return {l.planX, l.planY, l.s, &e.plan};
    }
}

constexpr int kSolid = 0;
constexpr int kHidden = 1;
constexpr int kViewLineWidth = 2;

void figureLine(BlockFigureDraft& fig, const FigureMapper& m, const ViewLine& l) {
    switch (l.kind) {
    case ViewLine::Marker:
        fig.raw(l.marker);
        return;
    case ViewLine::Plain:
        fig.line(m.X(l.x1), m.Y(l.y1), m.X(l.x2), m.Y(l.y2), l.hidden ? kHidden : kSolid, kViewLineWidth);
        return;
    // Only the anchor goes through the box origin; the end points are offsets from it, so they are
    // just scaled, with y still flipped.
    case ViewLine::Anchored: {
        const int X = m.X(l.ax), Y = m.Y(l.ay);
        fig.line(X + drawingUnits(l.x1 * m.s), Y - drawingUnits(l.y1 * m.s), X + drawingUnits(l.x2 * m.s),
                 Y - drawingUnits(l.y2 * m.s), kSolid, kViewLineWidth);
        return;
    }
    // Hidden left of the split, solid from it on, decided in drawing units after mapping.
    case ViewLine::SplitAtX: {
        const int E = m.X(l.splitX);
        const int X1 = m.X(l.x1), Y1 = m.Y(l.y1), X2 = m.X(l.x2), Y2 = m.Y(l.y2);
        if (X1 < E && X2 < E) {
            fig.line(X1, Y1, X2, Y2, kHidden, kViewLineWidth);
        } else if (X1 >= E && X2 >= E) {
            fig.line(X1, Y1, X2, Y2, kSolid, kViewLineWidth);
        } else {
            // Here the ends lie on different sides of E, so X2 - X1 is never zero. From (100, 200)
            // to (300, 400) with E = 150, Yc = 200 + 50 * 200 / 200 = 250: hidden as far as 150,
            // solid beyond.
            const long long Yc = Y1 + static_cast<long long>(E - X1) * (Y2 - Y1) / (X2 - X1);
            fig.line(X1, Y1, E, static_cast<int>(Yc), X1 < E ? kHidden : kSolid, kViewLineWidth);
            fig.line(E, static_cast<int>(Yc), X2, Y2, X2 < E ? kHidden : kSolid, kViewLineWidth);
        }
        return;
    }
    }
}

}  // namespace

FigureLayout layoutBlockFigure(const ViewExtents& e, const std::string& blockName) {
    FigureLayout l;
    const int m = l.m;
    const double across = e.section.width() + e.side.width();
    const double down = e.section.height() + e.plan.height();
    // Written as a negated test so that a NaN extent is caught too, before either sum is used as a
    // divisor.
    if (!(across > 0) || !(down > 0))
        fatalError("ブロック〔" + blockName + "〕の寸法図が描けません。\n断面図・側面図・平面図の幅または高さが 0 です。\n"
                   "データを確認して下さい。");
    // The smaller scale wins so that both directions fit. With m = 50, across = 30 and down = 40:
    // 3000 / 30 = 100 against 4200 / 40 = 105, so s = 100.
    const double byWidth = (3600.0 - 12 * m) / across;
    const double byHeight = (5100.0 - 18 * m) / down;
    l.s = byWidth < byHeight ? byWidth : byHeight;
    l.sectionX = 200;
    // An origin is a view's lower edge, so the view's own height is added to reach it; the side
    // view shares the section's and stands level with it.
    l.sectionY = drawingUnits(e.section.height() * l.s) + 6 * m + 600;
    l.sideX = 200 + drawingUnits(e.section.width() * l.s) + 6 * m + 100;
    l.sideY = l.sectionY;
    l.planX = 200;
    l.planY = l.sectionY + 6 * m + drawingUnits(e.plan.height() * l.s) + 300;
    return l;
}

void writeBlockViews(BlockFigureDraft& fig, const BlockRecord& b, const BlockViewPoints& p, const ViewExtents& e,
                     const FigureLayout& l) {
    for (const ViewLine& line : blockViewLines(b, p)) figureLine(fig, mapperOf(l, e, line.view), line);
    for (const BlockView v : {BlockView::Section, BlockView::Side, BlockView::Plan}) {
        const FigureMapper m = mapperOf(l, e, v);
        // maxY gives the top and minY the bottom, since Y() flips the axis and the box is wanted
        // as left, top, right, bottom.
        fig.view({double(m.X(m.box->minX)), double(m.Y(m.box->maxY)), double(m.X(m.box->maxX)), double(m.Y(m.box->minY))});
    }
}

void writeBlockFigure(FigureList& list, const BlockRecord& b, int slot) {
    list.beginFigure(cformat("BLKSNP%02d.PZK", {slot}), 65);
    list.placeFreeTexts(kBlockFigureBounds);
    BlockFigureDraft fig;
    fig.line(100, 100, 4000, 100, 0, 3);
    fig.line(4000, 100, 4000, 6000, 0, 3);
    fig.line(4000, 6000, 100, 6000, 0, 3);
    fig.line(100, 6000, 100, 100, 0, 3);
    fig.line(100, 300, 4000, 300, 0, 3);
    fig.text(300, 250, 100, 100, " 〈 " + b.name + " 〉");
    const BlockViewPoints points = buildBlockViewPoints(b);
    const ViewExtents extents = computeBlockViewExtents(b, points);
    const FigureLayout layout = layoutBlockFigure(extents, b.name);
    writeBlockViews(fig, b, points, extents, layout);
    if (b.kind == kBlockSlopingTopCaisson)
        writeSlopingTopCaissonDimensions(fig, b, extents, layout);
    else
        writeCaissonDimensions(fig, b, extents, layout);
    fig.write(list);
    list.endFigure();
}

// Returns 0 once the file is saved, and -1 both when no block has views and when saving fails.
int writeBlockFigures(std::vector<std::string>& figureNames) {
    bool any = false;
    for (int slot = 0; slot < kBlockSlots; ++slot) any = any || hasBlockViews(block(slot).kind);
    if (!any) return -1;
    FigureList fig;
    std::vector<std::string> names;
    for (int slot = 0; slot < kBlockSlots; ++slot) {
        const BlockRecord& b = block(slot);
        if (!hasBlockViews(b.kind)) continue;
        writeBlockFigure(fig, b, slot);
        // Must be formed as in writeBlockFigure(), so that the name matches the figure's: slot 3
        // gives BLKSNP03.PZK.
        names.push_back(cformat("BLKSNP%02d.PZK", {slot}));
    }
    const std::string name = pageFileName(kPageDesignConditions, "SKJKNS", ".PZA");
    if (!fig.save(platform::resolveNoCase(programFolder(), name))) {
        tellOutputNotWritten(name, "帳票ファイル (" + name + ") が作成できません。\n入力条件のブロック形状図は出力されません。");
        return -1;
    }
    // Handed over only after the save, so a failure leaves the caller's list as it was.
    figureNames.insert(figureNames.end(), names.begin(), names.end());
    return 0;
}

}  // namespace engine
