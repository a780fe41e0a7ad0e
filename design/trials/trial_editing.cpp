/*
 * Turns mouse clicks on the trial section picture into edits of a trial's element set and of the
 * view. trialMouseDown converts the click from screen twips to metres, and the mouse mode in the
 * edit state then decides whether it zooms, picks a block, toggles a polygon vertex or picks a
 * check point. The pick functions offer candidates to a nearest search and return a position, or
 * -1 when nothing is accepted. The data set is only read; steps left to the caller, such as asking
 * for marks, come back as a TrialClick.
 */
#include "design/trials/trial_editing.h"

#include "design/drawing/section_view.h"
#include "design/trials/trial_picture.h"

#include <algorithm>

namespace design {

namespace {

constexpr double kAnywhere = 9999.9;  // pick radius of modes 10 and 30, m
constexpr double kNear = 0.5;         // pick radius of modes 11 and 20, m
constexpr int kScrollTwips = 200;     // one scroll step on the screen

bool pickable(int type) {
    switch (type) {
    case kBlockArbitrary:
    case kBlockRectangle:
    case kBlockCaisson:
    case kBlockCellular:
    case kBlockUpright:
    case kBlockLayered: return true;
    default: return false;
    }
}

// Returns a reference, so assigning to it edits the set. The slot is not checked here: callers
// pass one found by pickTrialBlock or one they have range-checked.
int16_t& kindOf(TrialElementSet& set, int slot) { return set.blockElementKind[static_cast<std::size_t>(slot)]; }

int16_t& flagOf(TrialElementSet& set, int vertex, int slot) {
    return set.pointMoveFlags[static_cast<std::size_t>(vertex)][static_cast<std::size_t>(slot)];
}

// A slot out of range, such as a chosenBlock of -1, reads as empty, so pickTrialVertex can reject
// it before indexing the slots.
int blockType(const DataSet& ds, int slot) {
    return slot >= 0 && slot < kTrialSlotsUsed ? ds.blocks.slots[static_cast<std::size_t>(slot)].blockType
                                               : static_cast<int>(kBlockEmpty);
}

// The right button: back one step (mode 11) or out of the mode.
TrialClick rightButton(TrialElementSet& set, TrialEditState& state) {
    TrialClick click;
    switch (state.mouseMode) {
    case kTrialZoomIn:
    case kTrialZoomOut: click.what = TrialClick::ReleaseZoom; break;
    case kTrialChooseVertices: {
        // Steps back to block choosing and returns from inside this case; falling through to the
        // end would leave the editing mode altogether.
        state.mouseMode = kTrialChooseDeform;
        const int b = state.chosenBlock;
        if (b >= 0 && b < kTrialSlotsUsed && kindOf(set, b) == kPointsMoved) {
            // A shape without a chosen vertex loses the element it got on entering mode 11.
            bool any = false;
            for (int v = 0; v <= 119; ++v) any = any || flagOf(set, v, b) == 1;  // vertices 0..119
            if (!any) kindOf(set, b) = kNoElement;
        }
        state.chosenBlock = -1;
        return click;
    }
    // The number tells the caller which choosing mode has ended: 0 deform, 1 move, 2 marks.
    case kTrialChooseDeform: click = {TrialClick::ReleaseMode, 0}; break;
    case kTrialChooseMove: click = {TrialClick::ReleaseMode, 1}; break;
    case kTrialChooseMarks: click = {TrialClick::ReleaseMode, 2}; break;
    default: break;
    }
    state.mouseMode = kTrialNoMode;
    return click;
}

}  // namespace

std::string trialModeMessage(int mode) {
    switch (mode) {
    case kTrialZoomIn: return "[拡大] 拡大する位置を左クリックして下さい。(マウス右：拡大終了)";
    case kTrialZoomOut: return "[縮小] 縮小する位置を左クリックして下さい。(マウス右：縮小終了)";
    case kTrialChooseDeform:
        return "[変形] 構成点移動または部材変形させるブロックを選択して下さい。(マウス右：設定終了)";
    case kTrialChooseVertices: return "[変形] 移動させる構成点を選択してください。(マウス右：ブロック選択へ戻る)";
    case kTrialChooseMove: return "[移動] 移動させるブロックを選択して下さい。";
    case kTrialChooseMarks:
        return "[検討点] 移動させる検討点（前趾点、後趾点、検討点負）を設定します。検討点を選択して下さい。";
    default: return "";
    }
}

// Distance is measured to the block's label point, not its outline, so with a small radius a click
// inside a large block can still miss.
int pickTrialBlock(const DataSet& ds, double x, double level, double radius) {
    NearestSearch s(radius);
    int found = -1;
    for (int slot = 0; slot < kTrialSlotsUsed; ++slot) {
        double lx = 0, ly = 0;
        if (!pickable(blockType(ds, slot)) || !blockLabelPoint(ds, slot, lx, ly)) continue;
        if (s.offer(lx, ly, x, level)) found = slot;
    }
    return found;
}

// Vertices are stored relative to the block's placement, which is added before comparing with the
// click.
int pickTrialVertex(const DataSet& ds, double x, double level, double radius, int slot) {
    if (blockType(ds, slot) != kBlockArbitrary) return -1;
    const PolygonBlockPart& p = ds.blocks.slots[static_cast<std::size_t>(slot)].polygon;
    NearestSearch s(radius);
    int found = -1;
    const int n = std::clamp<int>(p.vertexCount, 0, kPolygonVertexMax);
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (s.offer(p.placementX + p.vertexX[at], p.placementY + p.vertexY[at], x, level)) found = i;
    }
    return found;
}

// Compares only the first point of each record and skips records with a negative index. The result
// is the record's position, not its index field.
int pickTrialCheckPoint(const DataSet& ds, double x, double level, double radius) {
    NearestSearch s(radius);
    int found = -1;
    for (int k = 0; k < kTrialSetsUsed; ++k) {
        const CheckPointRecord& r = ds.checkPoints.records[static_cast<std::size_t>(k)];
        if (r.index < 0) continue;
        if (s.offer(r.pointX[0], r.pointLevel[0], x, level)) found = k;
    }
    return found;
}

// Screen Y grows downwards while levels grow upwards, hence the subtraction from the top. At 100
// twips per metre with viewMaxY 10, Y 250 is level 7.5.
void trialScreenToWorld(const TrialViewExtents& v, int X, int Y, double& x, double& level) {
    x = X / v.viewScale + v.viewMinX;
    level = v.viewMaxY - Y / v.viewScale;
}

void zoomTrialView(TrialViewExtents& v, int mode, double x, double level) {
    v.viewScale *= mode == kTrialZoomIn ? 1.25 : 0.8;
    // The limits are applied before the half extents are computed, so the window matches the final
    // scale. At a limit the click still recentres the view. Example: width 7200, scale 80 to 100,
    // half width 36 m, so x 10 gives -26 to 46.
    if (v.viewScale > kTrialMaxScale) v.viewScale = kTrialMaxScale;
    if (v.viewScale < kTrialMinScale) v.viewScale = kTrialMinScale;
    const double halfW = v.drawAreaWidth / 2.0 / v.viewScale, halfH = v.drawAreaHeight / 2.0 / v.viewScale;
    v.viewMinX = x - halfW;
    v.viewMaxX = x + halfW;
    v.viewMinY = level - halfH;
    v.viewMaxY = level + halfH;
}

// Only the direction of the change counts: going from 3 to 7 moves one step, 2 m at scale 100. A
// refused view keeps both its extents and the stored value.
bool scrollTrialView(TrialViewExtents& v, bool across, int value, int& stored) {
    if (v.viewScale < kTrialMinScale) return false;
    const double step = kScrollTwips / v.viewScale;
    // Across, a greater value moves the view right; up and down, it moves the view down.
    const double by = value > stored ? step : (value < stored ? -step : 0);
    if (across) {
        v.viewMinX += by;
        v.viewMaxX += by;
    } else {
        v.viewMinY -= by;
        v.viewMaxY -= by;
    }
    stored = value;
    return true;
}

TrialClick trialMouseDown(const DataSet& ds, TrialViewExtents& v, TrialElementSet& set, TrialEditState& state,
                          int button, int X, int Y) {
    // Button 2 is handled before any picking; every other button acts as the left one.
    if (button == 2) return rightButton(set, state);
    double x = 0, level = 0;
    trialScreenToWorld(v, X, Y, x, level);
    switch (state.mouseMode) {
    case kTrialZoomIn:
    case kTrialZoomOut: zoomTrialView(v, state.mouseMode, x, level); break;
    case kTrialChooseDeform: {
        const int b = pickTrialBlock(ds, x, level, kAnywhere);
        if (b < 0) break;
        const int type = blockType(ds, b);
        int16_t& kind = kindOf(set, b);
        if (type == kBlockArbitrary) {
            // A kind 1 or 2 already there stays; the vertex choosing starts all the same.
            if (kind == kNoElement) kind = kPointsMoved;
            state.chosenBlock = b;
            state.mouseMode = kTrialChooseVertices;
        } else if (type == kBlockUpright || type == kBlockLayered) {
            // Refused before the element kind is touched, so the block keeps what it had.
            return {TrialClick::RefuseUpright, b};
        } else if (kind == kNoElement) {
            kind = kMembersDeformed;
        } else if (kind == kMembersDeformed) {
            kind = kNoElement;
        }
        break;
    }
    case kTrialChooseVertices: {
        const int i = pickTrialVertex(ds, x, level, kNear, state.chosenBlock);
        if (i >= 0) {
            // chosenBlock is a valid slot here, because a vertex is found only in a slot holding
            // an arbitrary block.
            int16_t& flag = flagOf(set, i, state.chosenBlock);
            flag = static_cast<int16_t>(1 - flag);
        }
        break;
    }
    case kTrialChooseMove: {
        const int b = pickTrialBlock(ds, x, level, kNear);
        if (b < 0) break;
        int16_t& kind = kindOf(set, b);
        if (kind == kNoElement)
            kind = kBlockMoved;
        else if (kind == kBlockMoved)
            kind = kNoElement;
        break;
    }
    case kTrialChooseMarks: {
        const int k = pickTrialCheckPoint(ds, x, level, kAnywhere);
        if (k >= 0) return {TrialClick::AskMarks, k};
        break;
    }
    default: break;
    }
    return {};
}

// An index out of range reads the nearest set, so -1 gives set 0, whereas applyTrialMarks ignores
// such an index and writes nothing.
TrialMarks trialMarksOf(const TrialElementSet& set, int k) {
    const auto i = static_cast<std::size_t>(std::clamp(k, 0, kTrialSets - 1));
    return {set.moveCheckPoint[i], set.moveFrontToe[i], set.moveRearToe[i], set.moveNegativeCheckPoint[i]};
}

void applyTrialMarks(const TrialMarks& marks, TrialElementSet& set, int k) {
    if (k < 0 || k >= kTrialSets) return;
    const auto i = static_cast<std::size_t>(k);
    set.moveCheckPoint[i] = marks.checkPoint;
    set.moveFrontToe[i] = marks.frontToe;
    set.moveRearToe[i] = marks.rearToe;
    set.moveNegativeCheckPoint[i] = marks.negativeCheckPoint;
}

std::string trialMarkFrameCaption(const DataSet& ds, int k) {
    return trialCheckPointLabel(ds, k) + "の中で移動する点の選択";
}

}  // namespace design
