// The picture of the dimension-trial window: the fit of the view to the blocks, the blocks
// by kind in the colour of what a trial step does to them, the vertex numbers, the grid,
// the tide, crest and placement levels, the check points with the marks that move, the
// direction arrows and the legend, drawn through a canvas in twips of the picture (origin
// top left, y downwards; the world in metres, levels upwards). No Qt.
//
// Nothing here changes the data set but the crest level: in automatic crest mode the level
// drawing keeps it at the top of the blocks.
#pragma once
#include "design/drawing/canvas.h"
#include "design/model/dataset.h"
#include "design/trials/trial_state.h"

#include <string>

namespace design {

// Colour modes of the block operations.
enum TrialColourMode : int {
    kTrialNormal = 0,          // every block in use
    kTrialChosen = 1,          // the block whose vertices are being chosen
    kTrialPointsMoved = 2,     // its flagged vertices move
    kTrialBlockMoved = 3,      // it moves
    kTrialMembersDeformed = 4  // its members deform
};

// Fits the scale and the view window to the extents with margins that
// computeTrialViewExtents left in `v`, for a picture of the given inner size in twips. The
// drawing area is 0.9 of that size; the band on the left keeps room for the level labels.
// The scale never falls below 1 twip per metre.
void fitTrialView(const DataSet& ds, TrialViewExtents& v, int innerWidth, int innerHeight);

// The label of check point k: "a点", "b点", ... or, in the other label style, "Sec.1", ...
std::string trialCheckPointLabel(const DataSet& ds, int k);

// Screen x and y of a world point (truncated towards zero).
int trialScreenX(const TrialViewExtents& v, double x);
int trialScreenY(const TrialViewExtents& v, double level);

// The pen colour of a colour mode (0 light magenta, 1 yellow, 2 light green, 3 light cyan,
// 4 light magenta); any other mode leaves it as it is.
void setTrialPenColour(Canvas& c, int mode);

// One block: its reference cross, letter and outline. Kind 5 and empty slots draw nothing.
void drawTrialBlock(const DataSet& ds, const TrialViewExtents& v, int slot, int mode, Canvas& c);
void drawTrialBlockLetter(const DataSet& ds, const TrialViewExtents& v, int slot, int mode, Canvas& c);
// The number of vertex `vertex` of an arbitrary-shape block, inside its corner.
void drawTrialVertexNumber(const DataSet& ds, const TrialViewExtents& v, int slot, int vertex, int mode, Canvas& c);
// The background grid (none below 1 twip per metre, where it would be millions of lines).
void drawTrialGrid(const TrialViewExtents& v, Canvas& c);
// Tide levels in use, crest level and placement level with their labels and leaders.
void drawTrialLevels(DataSet& ds, const TrialViewExtents& v, Canvas& c);
// One mark of check point k: kind 0 check point, 1 front toe, 2 rear toe, 3 negative check
// point; colour mode 0 green, 1 light green, else yellow.
void drawTrialMark(const DataSet& ds, const TrialViewExtents& v, int k, int mode, int kind, Canvas& c);
// The labels and dots of all check points and the marks that move in check point
// `checkPoint`'s element set; nothing when that check point is not in use or unset.
void drawTrialCheckPoints(const DataSet& ds, const TrialViewExtents& v, const TrialElementSet& set, int checkPoint,
                          Canvas& c);
// The direction arrow of a trial element left of its anchor (the block's label point, or
// vertex `vertex` of an arbitrary shape with its circle and number); it points right when
// the pitch box's text is a number above 0.0001.
void drawTrialArrow(const DataSet& ds, const TrialViewExtents& v, int slot, int vertex, int mode,
                    const std::string& pitchText, Canvas& c);

// What the paint follows besides the data set and the view.
struct TrialPaintState {
    int currentCheckPoint = -1;
    int chosenBlock = -1;
    int mouseMode = -1;
    std::string pitchText;  // the pitch box as typed
};

// The whole picture on a canvas already cleared to black: grid, levels, every block, the
// elements of the shown check point's set (unless the mode is 30), the chosen block, the
// check points and marks, and the legend.
void paintTrialPicture(DataSet& ds, const TrialViewExtents& v, const TrialElementTable& table,
                       const TrialPaintState& state, Canvas& c);

}  // namespace design
