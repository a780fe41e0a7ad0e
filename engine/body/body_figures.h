// Figures of the weight and buoyancy pages: per tide level (and column) the wall's
// cross-section with an element list drawn over it — the hatched blocks (whole for the
// weight, the submerged part for buoyancy), the outlines and letters, the division lines
// and numbers of the elements, the labelled levels and the dimension lines.
#pragma once
#include "engine/body/elements.h"
#include "engine/core/figures.h"

namespace engine {

// Division-line modes of drawDivisionLines.
inline constexpr int kDivisionPlain = 0;          // the elements' division lines only
inline constexpr int kDivisionRockSeated = 1;     // and the list's rock-seated dividing line
inline constexpr int kDivisionDesignLevel = 2;    // and the list's design water level

// The division lines of every element (type 1, width 2), and by mode the rock-seated
// dividing line (type 2) or the design water level across the section (type 3). Returns 0.
int drawDivisionLines(const ElementList& list, FigureList& fig, int x0, int y0, double s, double minX,
                      double minY, double maxX, int mode);

// The piece numbers of the polygon blocks' elements, centred on each row's centroid; a
// number that would stand over a block's letter (or an earlier number) stands beside it.
// Returns 0.
int drawElementNumbers(const ElementList& list, FigureList& fig, int x0, int y0, double s, double minX,
                       double minY);

// Frame and scale of the section figures: the section fits a square of 1800 units, the
// highest level at y = 450 and the lowest at y0; the level labels stand left of x = 900
// and the section starts at x = 1100.
struct BodyFigureFrame {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    double s = 1;
    int y0 = 450;
    int heightHundreds = 9;   // the figures' height line "46  %d"
};
BodyFigureFrame bodyFigureFrame(double minX, double maxX, double minY, double maxY);

// The figure lists of the weight page and of the four buoyancy pages. Each returns 0.
int writeWeightFigures();                     // "%02dJIJYU.PZA"
int writeBuoyancyFigures();                   // "%02dFURYOKUA.PZA"
int writeTsunamiBuoyancyFigures();            // "%02dFURYOKUD.PZA"
int writeRockSeatedBuoyancyFigures();         // "%02dFURYOKUB.PZA"
int writeRockSeatedTsunamiBuoyancyFigures();  // "%02dFURYOKUC.PZA"

}  // namespace engine
