/*
 * Turns a polygon block into one element of a list. The outline is read once, cut by the given
 * line where the mode needs it, divided into rectangles and triangles, and each part is added as
 * rows and inner lines by addPart. Volumes and weights are still 0 on return, so the caller has to
 * run sumElementList afterwards. The split direction comes from the shared condition data.
 */
#include "engine/body/polygon_block.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/body/division.h"
#include "engine/body/outline_cut.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/geometry.h"
#include "engine/core/rounding.h"
#include "engine/core/run_setup.h"

namespace engine {

namespace {

double round3(double v) { return roundToUnit(v, 0.001, 0); }

// The pieces of one part become rows with the part's unit weight; its lines are kept when
// they do not lie on the block's outline.
void addPart(ElementRecord& e, const BlockDivision& d, double unitWeight, double length,
             const std::vector<double>& ox, const std::vector<double>& oy, bool dropOnLevel,
             double level) {
    // Both parts of a block cut at the water level go into one element: it must hold the
    // pieces and lines of both, or the division's own limits stop the run.
    checkPieceCount(e.rowCount + d.pieceCount);
    for (int i = 0; i < d.pieceCount; ++i) {
        const BlockPiece& p = d.pieces[static_cast<std::size_t>(i)];
        ElementRow& r = appendRow(e);
        // Dimensions are rounded here, before sumElementList multiplies them, so the volume
        // follows from the figures stored in the row.
        r.base = round3(p.firstDim);
        r.height = round3(p.secondDim);
        r.length = length;
        r.pieces = 1;
        // Any piece that is not a rectangle counts as a triangle, with half of base x height.
        r.divisor = p.shape == kPieceRectangle ? 1 : 2;
        r.unitWeight = unitWeight;
        r.x = round3(p.centroidX);
        r.y = round3(p.centroidY);
    }
    const int n = static_cast<int>(ox.size());
    for (int i = 0; i < d.lineCount; ++i) {
        const DivisionLine& l = d.lines[static_cast<std::size_t>(i)];
        // The test uses the whole block's outline, not the cut part's, so a cut running through
        // the block counts as an inner line.
        if (isLineOffOutline(l.x1, l.y1, l.x2, l.y2, ox.data(), oy.data(), n) != 1) continue;
        if (dropOnLevel && std::fabs(l.y1 - level) < 0.0001 && std::fabs(l.y2 - level) < 0.0001)
            continue;
        checkDivisionLineCount(e.lineCount + 1);
        appendDivisionLine(e, l.x1, l.y1, l.x2, l.y2);
    }
}

}  // namespace

// An edge matches when it is parallel to the segment, lies on the same line, and takes the
// perpendicular feet of both ends. With a right edge from (6, 4) to (6, 0), the segment (6, 5)-(6,
// 3) passes the first two checks, but the foot of (6, 5) falls beyond the edge, so the result is
// 1.
int isLineOffOutline(double x1, double y1, double x2, double y2, const double ox[],
                     const double oy[], int n) {
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double ax = ox[i], ay = oy[i], bx = ox[j], by = oy[j];
        if (std::fabs(crossProduct(x1, y1, x2, y2, ax, ay, bx, by)) >= 1e-7) continue;
        // One end near the edge's line is enough, because the segment is already known to be
        // parallel to it.
        if (!(std::fabs(distanceToLine(ax, ay, bx, by, x1, y1)) < 0.0001 ||
              std::fabs(distanceToLine(ax, ay, bx, by, x2, y2)) < 0.0001))
            continue;
        double fx = 0, fy = 0;
        if (footOfPerpendicular(ax, ay, bx, by, x1, y1, fx, fy) != 0) continue;
        if (footOfPerpendicular(ax, ay, bx, by, x2, y2, fx, fy) != 0) continue;
        return 0;
    }
    return 1;
}

int computePolygonBlockWeight(int slot, ElementList& list, double x1, double y1, double x2,
                              double y2, int mode) {
    const BlockRecord& b = block(slot);
    // The weight per metre divides by the m-equivalent length.
    if (std::fabs(b.meterLength) < 0.0001)
        fatalError("ブロック[" + b.name + "]のｍ換算長が 0 です。\n重量を算定できません。データを確認して下さい。");
    std::vector<double> ox, oy;
    const auto [first, end] = blockOutlineRange(slot);
    for (int i = first; i < end; ++i) {
        const auto [px, py] = blockOutlinePoint(slot, i);
        ox.push_back(px);
        oy.push_back(py);
    }
    const int n = static_cast<int>(ox.size());
    const int direction = condition.arbitraryBlockSplitDirection;
    const int capacity = 2 * n + 2;
    std::vector<double> cx(static_cast<std::size_t>(capacity)), cy(static_cast<std::size_t>(capacity));
    // Large: kept off the stack.
    auto division = std::make_unique<BlockDivision>();

    // Appended before any cutting, so a block wholly above the buoyancy line still gets its
    // element, with no rows.
    ElementRecord& e = appendElement(list);
    e.blockSlot = slot;
    e.materialClass = b.partialFactorClass;
    e.caltype = kCalcByDimensions;
    e.meterLength = b.meterLength;
    // Either length differing from 1 m sets the mark, even when the two are equal and cancel in
    // the weight per metre.
    e.perLength = (std::fabs(b.meterLength - 1.0) >= 0.0001 || std::fabs(b.weightLength - 1.0) >= 0.0001) ? 1 : 0;
    e.name = elementName(b.name);

    // Only a level cut has one height for addPart to compare lines with; on a sloping cut y1 holds
    // for one end only.
    const bool horizontalCut = std::fabs(y1 - y2) < 0.0001;
    if (mode == 0) {
        // With equal unit weights the water level does not change the weight, so the block is
        // divided whole.
        if (std::fabs(b.wetUnitWeight - b.saturatedUnitWeight) >= 0.0001) {
            // Above the line first, so the wet rows come before the saturated ones.
            for (int side : {1, 0}) {
                int count = 0;
                clipBlockOutlineByLine(slot, x1, y1, x2, y2, count, cx.data(), cy.data(), side, capacity);
                // A block wholly on one side of the line has nothing on the other.
                if (count < 1) continue;
                divideBlocks(cx.data(), cy.data(), count, *division, direction);
                // The division and the cut arrays are reused for the second side, so this part
                // must be copied into the element before the loop goes on. The water line is kept,
                // and each part contributes its own copy.
                addPart(e, *division, side == 1 ? b.wetUnitWeight : b.saturatedUnitWeight,
                        b.weightLength, ox, oy, false, y1);
            }
        } else {
            divideBlocks(ox.data(), oy.data(), n, *division, direction);
            addPart(e, *division, b.wetUnitWeight, b.weightLength, ox, oy, false, y1);
        }
    } else {
        int count = 0;
        clipBlockOutlineByLine(slot, x1, y1, x2, y2, count, cx.data(), cy.data(), 0, capacity);
        divideBlocks(cx.data(), cy.data(), count, *division, direction);
        // The difference of the two unit weights is that of the displaced water: 20 - 10 = 10, so
        // 6 m x 1.5 m under water gives 90 kN per metre.
        addPart(e, *division, b.saturatedUnitWeight - b.submergedUnitWeight, b.weightLength, ox, oy,
                horizontalCut, y1);
    }
    return 0;
}

}  // namespace engine
