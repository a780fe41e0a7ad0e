// The editing of the dimension-trial picture: the mouse modes with their instruction line,
// the picking of blocks, vertices and check points, what a click does to the element set
// of the check point on display, zoom and scrolling of the view, and the four moving marks
// of one check point that the mark dialog (FrmTrialSpKnt) edits. No Qt.
//
// The mouse moves nothing: a click marks or unmarks an element, and the trial loop moves
// the marked items by the pitch at every step.
#pragma once
#include "design/model/dataset.h"
#include "design/trials/trial_state.h"

#include <cstdint>
#include <string>

namespace design {

// The mouse modes of the picture.
enum TrialMouseMode : int {
    kTrialNoMode = -1,
    kTrialZoomIn = 1,
    kTrialZoomOut = 2,
    kTrialChooseDeform = 10,    // a block to deform, or an arbitrary shape whose vertices move
    kTrialChooseVertices = 11,  // vertices of the chosen block
    kTrialChooseMove = 20,      // a block to move
    kTrialChooseMarks = 30,     // a check point whose marks move
};

// The instruction line of a mode (empty for no mode and any unknown value).
std::string trialModeMessage(int mode);

// ---- Picking: the nearest candidate within `radius` m; of equally near ones the higher
// index; -1 when none -------------------------------------------------------------------

// Blocks of kinds 0, 1, 2, 3, 4 and 8 at their label points (never a catalogue upright
// block or a sloping-top caisson, which this window neither draws as such nor changes).
int pickTrialBlock(const DataSet& ds, double x, double level, double radius);
// The vertices of the arbitrary-shape block in `slot`.
int pickTrialVertex(const DataSet& ds, double x, double level, double radius, int slot);
// The check points 0..14 in use, at (checkPointX, checkPointLevel).
int pickTrialCheckPoint(const DataSet& ds, double x, double level, double radius);

// The world point under a mouse position in twips of the picture.
void trialScreenToWorld(const TrialViewExtents& v, int X, int Y, double& x, double& level);

// The zoom bounds in twips per metre.
inline constexpr double kTrialMaxScale = 10000, kTrialMinScale = 0.00001;

// Zooms in (mode 1, x 1.25) or out (mode 2, x 0.8) within the bounds and centres the
// drawing area on (x, level).
void zoomTrialView(TrialViewExtents& v, int mode, double x, double level);

// One change of a scroll bar to `value`: 200 twips of the picture in the direction of the
// change (across: a greater value moves the view right; up and down: a greater value moves
// it down), whatever the size of the change. `stored` is the bar's value last taken. False,
// with nothing taken, while the scale is below the zoom bound.
bool scrollTrialView(TrialViewExtents& v, bool across, int value, int& stored);

// The picture's editing state.
struct TrialEditState {
    int mouseMode = kTrialNoMode;
    int chosenBlock = -1;  // the arbitrary shape whose vertices are being chosen
};

// What the window does after a click besides writing the instruction line and repainting.
struct TrialClick {
    enum What {
        Nothing,
        ReleaseZoom,    // Option2(0) and (1) released, the default pointer back
        ReleaseMode,    // Option1(index) released
        RefuseUpright,  // "直立消波ブロックは変形の対象外となります。"
        AskMarks,       // the mark dialog for check point `index`
    };
    What what = Nothing;
    int index = -1;
};

// A mouse press on the picture: `button` 2 is the right button, anything else acts as the
// left; (X, Y) in twips of the picture. Changes the mode, the chosen block, the view (zoom)
// and the element set of the check point on display.
TrialClick trialMouseDown(const DataSet& ds, TrialViewExtents& v, TrialElementSet& set, TrialEditState& state,
                          int button, int X, int Y);

// ---- The mark dialog ----------------------------------------------------------------

// The four moving marks of one check point: 1 = it moves.
struct TrialMarks {
    int16_t checkPoint = 0, frontToe = 0, rearToe = 0, negativeCheckPoint = 0;
    friend bool operator==(const TrialMarks&, const TrialMarks&) = default;
};
TrialMarks trialMarksOf(const TrialElementSet& set, int k);
void applyTrialMarks(const TrialMarks& marks, TrialElementSet& set, int k);

// The dialog's frame caption: check point k's label ("c点" or "Sec.3") and
// "の中で移動する点の選択".
std::string trialMarkFrameCaption(const DataSet& ds, int k);

}  // namespace design
