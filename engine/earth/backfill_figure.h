// The figure list of the back-fill page ("%02dURAGOME.PZA"): one figure "ZAN%02d%d.PZK"
// (case index, check point) per fishing-port, trial-wedge or harbour-side reinforcement
// result, all at one scale. The layout switch BackFillLayoutSwitch (URAGOMEZ.DAT) puts the
// back fill right of the level marks (0) or mirrored to their left (any other value).
#pragma once

#include <string>

#include "engine/core/figures.h"
#include "engine/stability/backfill_records.h"

namespace engine {

// The frame of the figures over the drawn results: the largest width W (m, -999 when there
// is none), the lowest mound bottom (m, 999 when no result has a mound) and the count of
// drawn results.
struct BackFillFigureSize {
    double width = -999;
    double moundBottom = 999;
    int drawnResults = 0;
};
BackFillFigureSize backFillFigureWidths();

// Writes the whole figure list. Without a positive width or height range there is no scale:
// the figures are left out (the list is written empty) and the user is told once.
int writeBackFillFigures();

// The records of one figure: wall face at x0, levels by y = yBase - int((z - zLow) scale),
// the back fill on side +1 (right) or -1 (left) of the face.
int drawBackFillWedge(FigureList& f, int x0, int yBase, double scale, double zLow, double wallTop, double wallBottom,
                      int checkPoint, int direction, const BackFillResult& r, int side);

// Dimension lines with their ticks and text (lengths in CP932 bytes).
int drawBackFillHorizontalDimension(int x1, int y1, int x2, int y2, const std::string& text, FigureList& f,
                                    bool textBelow);
int drawBackFillVerticalDimension(int x1, int y1, int x2, int y2, const std::string& text, FigureList& f);

}  // namespace engine
