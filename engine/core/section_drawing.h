// The wall's cross-section in the report figures: the extent of the section, every block's
// outline and inner lines with its letter, and the hatching of blocks and their pieces by
// material, whole or below a cutting line.
#pragma once
#include "engine/core/figures.h"

namespace engine {

struct ExtentValues {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// The blocks' bounding box widened in y to every tide level in use (the frame of the
// section figures), and the blocks' bounding box alone.
extern ExtentValues SectionExtent;
extern ExtentValues BlockExtent;

// Sets SectionExtent and BlockExtent from the block outlines and the tide levels in use.
void computeSectionExtent();

// The outlines, inner lines and letters of all blocks. Returns 0.
int drawWallSection(FigureList& fig, int x0, int y0, double s, double minX, double minY);
// The size of a block's letter, and where drawWallSection writes the letter of the block in
// `slot` (false when it writes none: a block outside every check point's wall).
inline constexpr int kBlockLetterSize = 40;
bool blockLetterAt(int slot, const SectionMapping& m, int& x, int& y);
// One filled polygon per block outline and per hatch piece, in the material colours, in
// drawing order. Returns 0.
int drawHatchedBlocks(FigureList& fig, int x0, int y0, double s, double minX, double minY);
// The parts of the outlines and pieces below the cutting line (x1, y1)-(x2, y2), all in the
// colour of entry 10. Returns 0.
int drawHatchedBlocksCut(FigureList& fig, int x0, int y0, double s, double minX, double minY, double x1,
                         double y1, double x2, double y2);
// The fill colour of a unit weight (kN/m3) by the hatch colour table.
void hatchColourForUnitWeight(double unitWeight, int& r, int& g, int& b);

}  // namespace engine
