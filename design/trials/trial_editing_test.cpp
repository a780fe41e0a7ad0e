// The editing of the dimension-trial picture without a window: picking, what each click does
// in each mouse mode, zoom, scrolling, the instruction line and the mark dialog's texts.
#include "design/trials/trial_editing.h"

#include "design/model/defaults.h"

#include <cmath>

#include <gtest/gtest.h>

namespace design {
namespace {

// A hand-made section:
//   slot 0 caisson, label (1, 0); slot 1 caisson, label (-1, 0);
//   slot 2 sloping-top caisson, label (0, 0.1); slot 3 upright block, label (5, 5);
//   slot 4 layer-volume block, label (7, 5);
//   slot 5 arbitrary shape based at (10, 0): vertices (0,0), (0,2), (2,2), (2,0), label (11, 1);
//   check points a (0, 5) and b (2, 5); c (1, 5) not in use.
DataSet section() {
    DataSet ds;
    resetDataToDefaults(ds);
    auto put = [&](int slot, int16_t type, BlockPartHeader& h, double x, double y) {
        ds.blocks.slots[static_cast<std::size_t>(slot)].blockType = type;
        h.labelX = x;
        h.labelY = y;
    };
    auto& s = ds.blocks.slots;
    put(0, kBlockCaisson, s[0].caisson, 1, 0);
    put(1, kBlockCaisson, s[1].caisson, -1, 0);
    put(2, kBlockSlopingTopCaisson, s[2].slopingTop, 0, 0.1);
    put(3, kBlockUpright, s[3].upright, 5, 5);
    put(4, kBlockLayered, s[4].layered, 7, 5);
    put(5, kBlockArbitrary, s[5].polygon, 11, 1);
    PolygonBlockPart& p = s[5].polygon;
    p.placementX = 10;
    p.placementY = 0;
    p.vertexCount = 4;
    const double xs[4] = {0, 0, 2, 2}, ys[4] = {0, 2, 2, 0};
    for (std::size_t i = 0; i < 4; ++i) p.vertexX[i] = xs[i], p.vertexY[i] = ys[i];
    ds.checkPoints.CheckPointCount = 3;
    const double cx[3] = {0, 2, 1};
    for (std::size_t k = 0; k < 3; ++k) {
        CheckPointRecord& r = ds.checkPoints.records[k];
        r.index = k == 2 ? -1 : static_cast<int16_t>(k);
        r.pointX[0] = cx[k];
        r.pointLevel[0] = 5;
    }
    return ds;
}

// 100 twips per metre, top left at (0, 10): a point (x, level) lies at (100 x, 100 (10 - level)).
TrialViewExtents hundred() {
    TrialViewExtents v;
    v.viewMinX = 0;
    v.viewMaxY = 10;
    v.viewMaxX = 71.42;
    v.viewMinY = 10 - 67.1;
    v.viewScale = 100;
    v.drawAreaWidth = 7142;
    v.drawAreaHeight = 6710;
    return v;
}

TEST(TrialEditing, PickingTakesTheNearestWithinTheRadiusAndTheHigherIndexOnTies) {
    const DataSet ds = section();
    struct Case {
        double x, y, radius;
        int block;
    };
    const Case blocks[] = {
        {0, 0, 9999.9, 1},    // slots 0 and 1 both 1 m away; the sloping-top caisson nearer
        {0.9, 0, 0.5, 0},     // 0.1 m from slot 0
        {1.51, 0, 0.5, -1},   // beyond in x
        {1, 0.51, 0.5, -1},   // beyond in level
        {1.4, 0.4, 0.5, -1},  // within in x and level, 0.566 m away
        {1.25, 0.4, 0.5, 0},  // 0.472 m away
        {5.2, 5, 0.5, 3},     // an upright block can be picked
        {0, 0.1, 0.5, -1},    // on the sloping-top caisson's label: none within 0.5 m
        {100, 1, 9999.9, 5},  // anywhere: the nearest, (11, 1)
    };
    for (const Case& k : blocks) EXPECT_EQ(pickTrialBlock(ds, k.x, k.y, k.radius), k.block) << k.x << " " << k.y;

    // Vertices of slot 5 at (10, 0), (10, 2), (12, 2), (12, 0): the centre is equally far
    // from all four.
    const Case vertices[] = {{11, 1, 9999.9, 3}, {10.1, 0.1, 0.5, 0}, {12, 1.6, 0.5, 2}, {11, 1, 0.5, -1}};
    for (const Case& k : vertices) EXPECT_EQ(pickTrialVertex(ds, k.x, k.y, k.radius, 5), k.block) << k.x << " " << k.y;
    EXPECT_EQ(pickTrialVertex(ds, 10, 0, 0.5, 0), -1) << "a caisson has no vertices to pick";

    // Check points a (0, 5) and b (2, 5), c (1, 5) not in use: from (1, 5) the tie goes to b.
    EXPECT_EQ(pickTrialCheckPoint(ds, 1, 5, 9999.9), 1);
    EXPECT_EQ(pickTrialCheckPoint(ds, -3, 0, 9999.9), 0);
}

TEST(TrialEditing, SlopingTopCaissonIsNeverChosen) {
    DataSet ds = section();
    for (std::size_t s = 0; s < 20; ++s)
        if (s != 2) ds.blocks.slots[s].blockType = kBlockEmpty;
    EXPECT_EQ(pickTrialBlock(ds, 0, 0.1, 9999.9), -1);
    TrialViewExtents v = hundred();
    TrialElementSet set;
    for (int mode : {kTrialChooseDeform, kTrialChooseMove}) {
        TrialEditState st{mode, -1};
        trialMouseDown(ds, v, set, st, 1, 0, 990);  // on its label (0, 0.1)
        EXPECT_EQ(set.blockElementKind[2], kNoElement) << mode;
    }
}

// A left click at world point (x, level) of the view `hundred()`.
TrialClick click(const DataSet& ds, TrialElementSet& set, TrialEditState& st, double x, double level, int button = 1) {
    TrialViewExtents v = hundred();
    return trialMouseDown(ds, v, set, st, button, static_cast<int>(std::lround(100 * x)),
                          static_cast<int>(std::lround(100 * (10 - level))));
}

TEST(TrialEditing, BlocksToMoveAndToDeform) {
    const DataSet ds = section();
    TrialElementSet set;
    TrialEditState st{kTrialChooseMove, -1};
    // Mode 20: a caisson clicked twice is marked to move and unmarked.
    click(ds, set, st, 1.1, 0);
    EXPECT_EQ(set.blockElementKind[0], kBlockMoved);
    // Mode 10 leaves a block that moves as it is.
    st.mouseMode = kTrialChooseDeform;
    click(ds, set, st, 1.1, 0);
    EXPECT_EQ(set.blockElementKind[0], kBlockMoved);
    st.mouseMode = kTrialChooseMove;
    click(ds, set, st, 1.1, 0);
    EXPECT_EQ(set.blockElementKind[0], kNoElement);
    // Beyond 0.5 m of every label nothing is chosen.
    click(ds, set, st, 1.6, 0);
    click(ds, set, st, 3, 3);
    EXPECT_TRUE(set == TrialElementSet{});
    // An upright block may move.
    click(ds, set, st, 5, 5);
    EXPECT_EQ(set.blockElementKind[3], kBlockMoved);
    EXPECT_EQ(st.mouseMode, kTrialChooseMove);

    // Mode 10 picks the nearest anywhere: a caisson deforms, and no longer on a second click.
    st.mouseMode = kTrialChooseDeform;
    EXPECT_EQ(click(ds, set, st, 2, -3).what, TrialClick::Nothing);
    EXPECT_EQ(set.blockElementKind[0], kMembersDeformed);
    click(ds, set, st, 2, -3);
    EXPECT_EQ(set.blockElementKind[0], kNoElement);
    // Mode 20 leaves a deforming caisson as it is.
    click(ds, set, st, 2, -3);
    st.mouseMode = kTrialChooseMove;
    click(ds, set, st, 1, 0);
    EXPECT_EQ(set.blockElementKind[0], kMembersDeformed);

    // Upright blocks, also by layer volumes, are refused in mode 10; nothing changes.
    for (const double x : {5.0, 7.0}) {
        TrialElementSet before = set;
        TrialEditState deform{kTrialChooseDeform, -1};
        const TrialClick c = click(ds, set, deform, x, 5);
        EXPECT_EQ(c.what, TrialClick::RefuseUpright) << x;
        EXPECT_TRUE(set == before);
        EXPECT_EQ(deform.mouseMode, kTrialChooseDeform);
    }
}

TEST(TrialEditing, VerticesOfAnArbitraryShape) {
    const DataSet ds = section();
    TrialElementSet set;
    TrialEditState st{kTrialChooseDeform, -1};
    // Mode 10 on the shape: kind 0, the shape chosen, mode 11.
    click(ds, set, st, 11, 1.2);
    EXPECT_EQ(set.blockElementKind[5], kPointsMoved);
    EXPECT_EQ(st.chosenBlock, 5);
    EXPECT_EQ(st.mouseMode, kTrialChooseVertices);
    // The right button without a vertex chosen takes the element away again.
    EXPECT_EQ(click(ds, set, st, 0, 0, 2).what, TrialClick::Nothing);
    EXPECT_EQ(set.blockElementKind[5], kNoElement);
    EXPECT_EQ(st.chosenBlock, -1);
    EXPECT_EQ(st.mouseMode, kTrialChooseDeform);

    // With vertex 3 (12, 0) chosen it keeps it; vertex 2 clicked twice is not moved; a click
    // beyond 0.5 m of every vertex changes nothing.
    click(ds, set, st, 11, 1.2);
    click(ds, set, st, 11.9, 0.1);
    click(ds, set, st, 12, 2);
    click(ds, set, st, 12, 2);
    click(ds, set, st, 11, 1);
    EXPECT_EQ(set.pointMoveFlags[3][5], 1);
    EXPECT_EQ(set.pointMoveFlags[2][5], 0);
    EXPECT_EQ(set.pointMoveFlags[0][5], 0);
    click(ds, set, st, 0, 0, 2);
    EXPECT_EQ(set.blockElementKind[5], kPointsMoved);
    EXPECT_EQ(set.pointMoveFlags[3][5], 1);

    // A shape that moves keeps its kind when its vertices are chosen.
    TrialElementSet moving;
    moving.blockElementKind[5] = kBlockMoved;
    TrialEditState again{kTrialChooseDeform, -1};
    click(ds, moving, again, 11, 1);
    EXPECT_EQ(moving.blockElementKind[5], kBlockMoved);
    EXPECT_EQ(again.mouseMode, kTrialChooseVertices);
    click(ds, moving, again, 0, 0, 2);
    EXPECT_EQ(moving.blockElementKind[5], kBlockMoved) << "only a kind 0 without vertices goes";
}

TEST(TrialEditing, RightButtonEndsTheMode) {
    const DataSet ds = section();
    struct Case {
        int mode;
        TrialClick::What what;
        int index;
        int after;
    };
    const Case cases[] = {{kTrialZoomIn, TrialClick::ReleaseZoom, -1, kTrialNoMode},
                          {kTrialZoomOut, TrialClick::ReleaseZoom, -1, kTrialNoMode},
                          {kTrialChooseDeform, TrialClick::ReleaseMode, 0, kTrialNoMode},
                          {kTrialChooseMove, TrialClick::ReleaseMode, 1, kTrialNoMode},
                          {kTrialChooseMarks, TrialClick::ReleaseMode, 2, kTrialNoMode},
                          {kTrialChooseVertices, TrialClick::Nothing, -1, kTrialChooseDeform},
                          {kTrialNoMode, TrialClick::Nothing, -1, kTrialNoMode}};
    for (const Case& k : cases) {
        TrialElementSet set;
        TrialEditState st{k.mode, -1};
        const TrialClick c = click(ds, set, st, 0, 0, 2);
        EXPECT_EQ(c.what, k.what) << k.mode;
        EXPECT_EQ(c.index, k.index) << k.mode;
        EXPECT_EQ(st.mouseMode, k.after) << k.mode;
    }
    // The middle button acts as the left.
    TrialElementSet set;
    TrialEditState st{kTrialChooseMove, -1};
    click(ds, set, st, 1, 0, 4);
    EXPECT_EQ(set.blockElementKind[0], kBlockMoved);
}

TEST(TrialEditing, CheckPointClickAsksForItsMarks) {
    const DataSet ds = section();
    TrialElementSet set;
    TrialEditState st{kTrialChooseMarks, -1};
    const TrialClick c = click(ds, set, st, 1.5, -20);  // nearest: b (2, 5)
    EXPECT_EQ(c.what, TrialClick::AskMarks);
    EXPECT_EQ(c.index, 1);
    EXPECT_TRUE(set == TrialElementSet{}) << "the dialog sets the marks";

    set.moveFrontToe[1] = 1;
    set.moveNegativeCheckPoint[1] = 1;
    EXPECT_EQ(trialMarksOf(set, 1), (TrialMarks{0, 1, 0, 1}));
    applyTrialMarks(TrialMarks{1, 0, 1, 0}, set, 1);
    EXPECT_EQ(set.moveCheckPoint[1], 1);
    EXPECT_EQ(set.moveFrontToe[1], 0);
    EXPECT_EQ(set.moveRearToe[1], 1);
    EXPECT_EQ(set.moveNegativeCheckPoint[1], 0);
    EXPECT_EQ(trialMarksOf(set, 0), TrialMarks{});
}

TEST(TrialEditing, ZoomAboutTheClickedPointWithinItsBounds) {
    struct Case {
        int mode;
        double scale, expected;
    };
    // x 1.25 in, x 0.8 out; 9000 x 1.25 = 11250 is bounded to 10000, 0.0000101 x 0.8 to 0.00001.
    const Case cases[] = {{kTrialZoomIn, 100, 125},
                          {kTrialZoomOut, 100, 80},
                          {kTrialZoomIn, 9000, 10000},
                          {kTrialZoomOut, 0.0000101, 0.00001}};
    for (const Case& k : cases) {
        TrialViewExtents v = hundred();
        v.viewScale = k.scale;
        zoomTrialView(v, k.mode, 2, 7);
        EXPECT_DOUBLE_EQ(v.viewScale, k.expected) << k.scale;
    }
    // Zooming out again and again stops at the bound.
    TrialViewExtents far = hundred();
    for (int i = 0; i < 200; ++i) zoomTrialView(far, kTrialZoomOut, 0, 0);
    EXPECT_DOUBLE_EQ(far.viewScale, 0.00001);

    // A click in mode 1 at (200, 300) twips: the point (2, 7) goes to the middle of the
    // drawing area, 3571 and 3355 twips at 125 twips per metre: 28.568 and 26.84 m.
    const DataSet ds = section();
    TrialViewExtents v = hundred();
    TrialElementSet set;
    TrialEditState st{kTrialZoomIn, -1};
    trialMouseDown(ds, v, set, st, 1, 200, 300);
    EXPECT_DOUBLE_EQ(v.viewScale, 125);
    EXPECT_NEAR(v.viewMinX, 2 - 28.568, 1e-12);
    EXPECT_NEAR(v.viewMaxX, 2 + 28.568, 1e-12);
    EXPECT_NEAR(v.viewMinY, 7 - 26.84, 1e-12);
    EXPECT_NEAR(v.viewMaxY, 7 + 26.84, 1e-12);
    EXPECT_EQ(st.mouseMode, kTrialZoomIn) << "every further click zooms again";
}

TEST(TrialEditing, OneScrollChangeIs200Twips) {
    // At 100 twips per metre a step is 2 m, whatever the size of the change.
    struct Case {
        bool across;
        int stored, value;
        double dx, dy;
    };
    const Case cases[] = {{true, 0, 1, 2, 0},   {true, 1, 5, 2, 0},   {true, 5, 3, -2, 0},          {true, 3, 3, 0, 0},
                          {false, 0, 1, 0, -2}, {false, 0, -7, 0, 2}, {false, -32767, 32767, 0, -2}};
    for (const Case& k : cases) {
        TrialViewExtents v = hundred();
        const TrialViewExtents before = v;
        int stored = k.stored;
        EXPECT_TRUE(scrollTrialView(v, k.across, k.value, stored));
        EXPECT_EQ(stored, k.value);
        EXPECT_DOUBLE_EQ(v.viewMinX - before.viewMinX, k.dx) << k.stored << " " << k.value;
        EXPECT_DOUBLE_EQ(v.viewMaxX - before.viewMaxX, k.dx);
        EXPECT_DOUBLE_EQ(v.viewMinY - before.viewMinY, k.dy);
        EXPECT_DOUBLE_EQ(v.viewMaxY - before.viewMaxY, k.dy);
    }
    // Below the zoom bound nothing moves and the value is not taken.
    TrialViewExtents v = hundred();
    v.viewScale = 0.000009;
    int stored = 0;
    EXPECT_FALSE(scrollTrialView(v, true, 1, stored));
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(v.viewMinX, 0);
}

TEST(TrialEditing, InstructionLineByMode) {
    const std::pair<int, const char*> cases[] = {
        {-1, ""},
        {1, "[拡大] 拡大する位置を左クリックして下さい。(マウス右：拡大終了)"},
        {2, "[縮小] 縮小する位置を左クリックして下さい。(マウス右：縮小終了)"},
        {10, "[変形] 構成点移動または部材変形させるブロックを選択して下さい。(マウス右：設定終了)"},
        {11, "[変形] 移動させる構成点を選択してください。(マウス右：ブロック選択へ戻る)"},
        {20, "[移動] 移動させるブロックを選択して下さい。"},
        {30, "[検討点] 移動させる検討点（前趾点、後趾点、検討点負）を設定します。検討点を選択して下さい。"},
        {3, ""}};
    for (const auto& [mode, text] : cases) EXPECT_EQ(trialModeMessage(mode), text) << mode;
}

TEST(TrialEditing, MarkDialogTexts) {
    DataSet ds = section();
    ds.report.checkPointNotation = 0;
    EXPECT_EQ(trialMarkFrameCaption(ds, 2), "c点の中で移動する点の選択");
    ds.report.checkPointNotation = 1;
    EXPECT_EQ(trialMarkFrameCaption(ds, 2), "Sec.3の中で移動する点の選択");
    EXPECT_EQ(trialPointText(18.3, -16), "( 18.300,-16.000)");
}

}  // namespace
}  // namespace design
