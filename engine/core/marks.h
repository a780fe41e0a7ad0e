// Levels, dimension lines and marks of the section figures: a column of labelled levels
// (tide levels, check points, case levels, the wave-pressure limit, the wall bottom, marked
// levels) with the water-level symbol, horizontal and vertical dimension lines from the
// dimension points of the data set, and arrow heads.
#pragma once
#include "engine/core/figures.h"

namespace engine {

// The level column left of x: tide levels in use, the check points chosen by k (-1 all,
// 0 or more one, below -1 none) at level f (0 the check point, 1 its negative-pressure
// point), the case level with the label of code c (0 none), the wave-pressure top, the
// wall bottom and the marked levels. Returns 0.
// Each level's leader, text and symbol form a group; its text is a free text of the group
// that names its leader (family kLevelLabels).
int drawCaseLevels(FigureList& fig, int x, int y0, double s, double minY, int k, int c, double caseLevel, int f);
// The lowest and highest level that drawCaseLevels with the same arguments marks, taken into
// `low` and `high`; false when it marks none.
bool caseLevelRange(int k, int c, double caseLevel, int f, double& low, double& high);
// The level column right of x: tide level t, the check points chosen by k (negative all)
// at level f, the wave-pressure top, the wall bottom, the absorber crest (switch 1) and
// the marked levels. Returns 0.
int drawCheckPointLevels(FigureList& fig, int x, int y0, double s, double minY, int k, int f, int t,
                         int absorberCrest);
// The lowest and highest level that drawCheckPointLevels with the same arguments marks, taken
// into `low` and `high`; false when it marks none.
bool checkPointLevelRange(int k, int f, int t, int absorberCrest, double& low, double& high);
// How far left a text ending at `right`, its foot at `foot`, moves so that its box grown by
// `room` keeps off a leader's bend running from (x1, y1) down and left to (x2, y2) (a label
// stacked below its part, its text left of the bend): 0 where it does already.
int leftOfBend(int right, int foot, double room, int x1, int y1, int x2, int y2);
// The water-level symbol with its apex at (x, y).
void drawLevelSymbol(FigureList& fig, int x, int y);
// Horizontal dimension line of point set 0 (above the section) or 1 (below). Returns -1
// when the set has fewer than 2 points, else 0. The set is left sorted by x.
int drawHorizontalDimension(FigureList& fig, int set, int x0, int y0, double s, double minX, double minY,
                            double maxY);
// Vertical dimension line of set 2 or 3 right of the section. Returns -1 when the set has
// fewer than 2 points, else 0. The set is left sorted by y.
int drawVerticalDimension(FigureList& fig, int set, int x0, int y0, double s, double minX, double minY,
                          double maxX);
// Two lines of an arrow head at the tip (x2, y2) of a horizontal or vertical shaft. Returns
// 1 when the two points coincide (nothing drawn), else 0 (an oblique shaft draws nothing).
int drawArrowHead(FigureList& fig, int x1, int y1, int x2, int y2, int width, int length, int halfWidth);

}  // namespace engine
