// The block figures of the input-conditions page: one figure per caisson, cellular block
// and sloping-top caisson in "%02dSKJKNS.PZA", each with the block's section, side view
// and plan, their titles and dimension chains.
#pragma once
#include <string>
#include <vector>

#include "engine/core/figures.h"
#include "engine/core/wall_records.h"
#include "engine/output/block_view.h"

namespace engine {

class BlockFigureDraft;

// Character size of the block figures (figure units).
inline constexpr int kBlockFigureCharSize = 50;

// Scale and view origins of one figure (figure units, y down; each origin is the lower
// left corner of its view).
struct FigureLayout {
    int m = kBlockFigureCharSize;
    double s = 1;
    int sectionX = 0, sectionY = 0;
    int sideX = 0, sideY = 0;
    int planX = 0, planY = 0;
};

// The scale from the view sizes and the three origins. A view set of no width or no
// height cannot be scaled: that is a fatal input error naming the block.
FigureLayout layoutBlockFigure(const ViewExtents& e, const std::string& blockName);

// The records of one block figure (name line to "$E") for the block in `slot`, its
// dimension values placed by the figure's placing where they would stand over a text or
// under a line (see BlockFigureDraft).
void writeBlockFigure(FigureList& fig, const BlockRecord& b, int slot);

// The view lines of a block in figure units, each opened by its marker line.
void writeBlockViews(BlockFigureDraft& fig, const BlockRecord& b, const BlockViewPoints& p, const ViewExtents& e,
                     const FigureLayout& l);

// The view titles and dimension chains of a block (after its views).
void writeCaissonDimensions(BlockFigureDraft& fig, const BlockRecord& b, const ViewExtents& e, const FigureLayout& l);
void writeSlopingTopCaissonDimensions(BlockFigureDraft& fig, const BlockRecord& b, const ViewExtents& e,
                                      const FigureLayout& l);

// One row of dimensions: the inner ticks and the labels of its segments (metres).
// Horizontal: the row starts at x0 on the line at level y. Vertical: the row starts at y0
// and runs upwards along the line at x. d = -1 alternates the labels' side, +1 keeps them
// above (left of) the line.
void writeDimensionChain(BlockFigureDraft& fig, const FigureLayout& l, int x0, int y, const std::vector<double>& segments,
                         int d);
void writeVerticalDimensionChain(BlockFigureDraft& fig, const FigureLayout& l, int x, int y0,
                                 const std::vector<double>& segments, int d);

// Writes the figure list of every caisson, cellular block and sloping-top caisson and
// appends the figure names ("BLKSNP%02d.PZK" with the slot); -1 when there is none.
int writeBlockFigures(std::vector<std::string>& figureNames);

}  // namespace engine
