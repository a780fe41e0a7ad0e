// Ground-reaction figures of the bearing page: for one load case and ground section the
// wall base, the bottom-reaction diagram with p1 and p2, its spread through the mound to
// the top of the first (and second) layer with the ground-reaction diagrams there, the
// dimensions x, e, b', b, the load inclination θ and the levels.
//
// Figure units: X = trunc((x - xmin)·scale) + x origin, Y = trunc((levelmax - levelmin)·scale)
// + 200 - trunc((level - levelmin)·scale) (y grows downward); lengths in m, pressures kN/m2.
#pragma once
#include <vector>

#include "engine/core/figures.h"
#include "engine/stability/bearing.h"
#include "engine/stability/stability_records.h"

namespace engine {

// Appends the figure "JIB%02d%c.PZK" (case index, section letter 'A' + section) to the
// bearing page's figure list: its height line, records and "$E". `section` holds the
// section's levels, layer reactions and finite-layer values (a default record when the data
// set has no ground section). Returns 0.
int writeGroundReactionFigure(FigureList& list, int caseIndex, int direction, int section,
                              const BottomReaction& reaction, const GroundSectionBearing& bearing);

// The arrows of a reaction diagram between drawing x `left` and `right`: base line y
// `baseY`, diagram edge y `leftY` and `rightY` at the two ends. Returns -1 (nothing drawn)
// when the width is below 1.5 spacings, else 0.
int drawReactionArrows(int left, int right, int baseY, int leftY, int rightY, int spacing, FigureList& list);

// The drawing state of the ordinary figure: points in metres (x, level) and in drawing
// units, the number of points in use, which layers are shown and the mapping.
struct ReactionFigureSetup {
    std::vector<double> x, level;
    std::vector<int> X, Y;
    int count = 0;
    bool layer1 = false, layer2 = false;
    bool p1Left = true;            // p1 drawn at the left end of the diagrams
    double pressureScale = 1;      // kN/m2 per metre of drawing
    double xmin = 0, xmax = 0, levelMin = 0, levelMax = 0;
    double scale = 1;
    int xOrigin = 0;
    int heightLine = 0;
};

// Points, extent and scale of the ordinary figure (limit shoulder verdict 0).
ReactionFigureSetup setupReactionFigure(int direction, const BottomReaction& reaction,
                                        const GroundSectionBearing& bearing);

}  // namespace engine
