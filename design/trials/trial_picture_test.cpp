// The dimension-trial picture drawn on the recording canvas: the fit of the view over the
// caisson example, the grid, the levels, blocks by colour mode, vertex numbers, marks,
// arrows and the legend; and the window's picture painted offscreen.
#include "design/trials/trial_picture.h"

#include "design/drawing/section_view.h"
#include "design/shell/page_test_support.h"
#include "design/trials/dimension_trial_window.h"

#include <QImage>

#include <cmath>

#include <gtest/gtest.h>

namespace design {
namespace {

constexpr Rgb kGridColour{47, 79, 79};
constexpr Rgb kLightGreen{0, 255, 0}, kLightCyan{0, 255, 255}, kLightMagenta{255, 0, 255}, kYellow{255, 255, 0},
    kLightRed{255, 0, 0}, kWhite{255, 255, 255}, kGreen{0, 128, 0};

// The example's picture: 7935 x 7455 twips, no border.
constexpr int kW = 7935, kH = 7455;

bool hasLine(const RecordingCanvas& c, int x1, int y1, int x2, int y2, Rgb colour) {
    for (const DrawOp& op : c.lines())
        if (op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2 && op.colour == colour) return true;
    return false;
}

const DrawOp* textOp(const RecordingCanvas& c, const std::string& text) {
    for (const DrawOp& op : c.ops)
        if (op.kind == DrawOp::Text && op.text == text) return &op;
    return nullptr;
}

class TrialPictureExample : public test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        loadExample("caisson_breakwater");
        convertRectanglesToShapes(ds);
        ds.report.checkPointNotation = 0;
        for (auto& used : ds.tideLevels.inUse) used = 0;
        v = computeTrialViewExtents(ds);
        fitTrialView(ds, v, kW, kH);
    }
    TrialViewExtents v;
};

TEST_F(TrialPictureExample, ViewFittedToTheCaisson) {
    // Blocks 0..18 m across, -16..5.5 m up; with the 15 % margins -3.105..20.7 and
    // -19.70875..8.725 (computeTrialViewExtents).
    EXPECT_DOUBLE_EQ(v.sectionMinX, 0);
    EXPECT_DOUBLE_EQ(v.sectionMinY, -16);
    EXPECT_DOUBLE_EQ(v.sectionMaxY, 5.5);
    // Drawing area 0.9 x 7935 = 7141.5 -> 7142 (half to even), 0.9 x 7455 = 6709.5 -> 6710.
    EXPECT_EQ(v.drawAreaWidth, 7142);
    EXPECT_EQ(v.drawAreaHeight, 6710);
    // No tide level in use: n = 8, L = 90 x 8 + 1050 = 1770.
    // sx = (7142 - 1770 - 240) / 23.805 = 215.58496; sy = 6710 / 28.43375 = 235.99 -> sx.
    EXPECT_NEAR(v.viewScale, 215.58496, 5e-6);
    // minX = 8.7975 - (2566 + 1770 - 240) / s = -10.20197, maxX = 7142 / s + minX = 22.92650;
    // minY = -5.491875 - 3355 / s = -21.05419, maxY = 6710 / s + minY = 10.07044.
    EXPECT_NEAR(v.viewMinX, -10.20197, 5e-6);
    EXPECT_NEAR(v.viewMaxX, 22.92650, 5e-6);
    EXPECT_NEAR(v.viewMinY, -21.05419, 5e-6);
    EXPECT_NEAR(v.viewMaxY, 10.07044, 5e-6);
    // The toe (0, -16): 10.20197 x s = 2199.4, 26.07044 x s = 5620.3.
    EXPECT_EQ(trialScreenX(v, 0), 2199);
    EXPECT_EQ(trialScreenY(v, -16), 5620);
}

TEST_F(TrialPictureExample, PaintShowsGridLevelsBlocksAndLegend) {
    ds.conditions.waveUpperLimitMode = 0;
    ds.conditions.waveUpperLimitLevel = 99;
    RecordingCanvas c(kW, kH);
    TrialElementTable table;
    resetAllTrialElements(table);
    paintTrialPicture(ds, v, table, TrialPaintState{0, -1, -1, "0.1"}, c);

    // 2 m grid (75 < s <= 450): x = 2 Int(-10.2/2) = -12 .. Int(2 + 22.93) = 24, 19 lines;
    // levels -22 .. Int(2 + 10.07) = 12, 18 lines; x = 0 stands at 2199.
    int vertical = 0, horizontal = 0;
    for (const DrawOp& op : c.lines()) {
        if (!(op.colour == kGridColour)) continue;
        EXPECT_EQ(op.style, PenStyle::Dotted);
        if (op.x1 == op.x2) {
            ++vertical;
            EXPECT_EQ(op.y2, kH);
        }
        if (op.y1 == op.y2) {
            ++horizontal;
            EXPECT_EQ(op.x2, kW);
        }
    }
    EXPECT_EQ(vertical, 19);
    EXPECT_EQ(horizontal, 18);
    EXPECT_TRUE(hasLine(c, 2199, 0, 2199, kH, kGridColour));

    // Automatic crest: the top of the blocks, 5.5. Labels padded to 8 bytes; w = 1365;
    // text at (2199 - 1365 - 245, y - 170), the leader from 2199 - 1365 - 260 to 2199 - 245.
    EXPECT_DOUBLE_EQ(ds.conditions.waveUpperLimitLevel, 5.5);
    const DrawOp* crest = textOp(c, "天端高   +5.500");
    ASSERT_NE(crest, nullptr);
    // 4.57044 x s = 985.3.
    EXPECT_EQ(crest->x1, 589);
    EXPECT_EQ(crest->y1, 985 - 170);
    EXPECT_EQ(crest->colour, kLightCyan);
    const DrawOp* placement = textOp(c, "設置高  -16.000");
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(placement->y1, 5620 - 170);
    EXPECT_TRUE(hasLine(c, 574, 5620, 1954, 5620, kLightRed));

    // Caisson A in white with its letter in light magenta; check point a labelled in
    // light green, b in green (label style 0).
    const DrawOp* letterA = textOp(c, "A");
    ASSERT_NE(letterA, nullptr);
    EXPECT_EQ(letterA->colour, kLightMagenta);
    int white = 0;
    for (const DrawOp& op : c.lines()) white += op.colour == kWhite;
    EXPECT_GT(white, 4);
    ASSERT_NE(textOp(c, "a点"), nullptr);
    EXPECT_EQ(textOp(c, "a点")->colour, kLightGreen);
    ASSERT_NE(textOp(c, "b点"), nullptr);
    EXPECT_EQ(textOp(c, "b点")->colour, kGreen);

    // The legend at the picture's corners.
    const DrawOp* outside = textOp(c, "港外側");
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->x1, 30);
    EXPECT_EQ(textOp(c, "港内側")->x1, kW - 630);
    // The legend's texts one pixel (15 twips) above the system's H - 930: at our font's line
    // of 195 twips the frame's lower side at H - 750 would cross the foot of the text.
    EXPECT_EQ(textOp(c, "構成点移動")->y1, kH - 945);
    EXPECT_TRUE(hasLine(c, 60, kH - 645, 1000, kH - 645, kLightCyan));
    EXPECT_TRUE(hasLine(c, 1290, kH - 960, 2400, kH - 960, kYellow));
    EXPECT_TRUE(hasLine(c, 1365, kH - 855 - 60, 1485, kH - 855 - 60, kYellow));  // the legend's square
}

TEST_F(TrialPictureExample, ElementsOfTheShownCheckPoint) {
    TrialElementTable table;
    resetAllTrialElements(table);
    // Check point b (1): caisson A deforms, b's rear toe moves.
    table.sets[1].blockElementKind[0] = kMembersDeformed;
    table.sets[1].moveRearToe[1] = 1;
    const CheckPointRecord& b = ds.checkPoints.records[1];
    const int rx = trialScreenX(v, b.rearToeX), ry = trialScreenY(v, b.rearToeY);
    double lx = 0, ly = 0;
    ASSERT_TRUE(blockLabelPoint(ds, 0, lx, ly));
    const int ax = trialScreenX(v, lx) - 135, ay = trialScreenY(v, ly);

    RecordingCanvas shown(kW, kH);
    paintTrialPicture(ds, v, table, TrialPaintState{1, -1, -1, "0.1"}, shown);
    // The plus of the rear toe in yellow; the arrow's tip left of A's label, pointing right.
    EXPECT_TRUE(hasLine(shown, rx, ry - 75, rx, ry + 90, kYellow));
    EXPECT_TRUE(hasLine(shown, ax - 120, ay, ax, ay, kLightMagenta));
    int magentaLines = 0;
    for (const DrawOp& op : shown.lines()) magentaLines += op.colour == kLightMagenta;

    // Mode 30 leaves the element colours out but keeps the marks; another check point
    // shows its own (empty) set.
    RecordingCanvas mode30(kW, kH);
    paintTrialPicture(ds, v, table, TrialPaintState{1, -1, 30, "0.1"}, mode30);
    EXPECT_TRUE(hasLine(mode30, rx, ry - 75, rx, ry + 90, kYellow));
    int magenta30 = 0;
    for (const DrawOp& op : mode30.lines()) magenta30 += op.colour == kLightMagenta;
    EXPECT_LT(magenta30, magentaLines);
    EXPECT_FALSE(hasLine(mode30, ax - 120, ay, ax, ay, kLightMagenta));

    RecordingCanvas other(kW, kH);
    paintTrialPicture(ds, v, table, TrialPaintState{0, -1, -1, "0.1"}, other);
    EXPECT_FALSE(hasLine(other, rx, ry - 75, rx, ry + 90, kYellow));

    // No check point shown: no legend.
    RecordingCanvas none(kW, kH);
    paintTrialPicture(ds, v, table, TrialPaintState{-1, -1, -1, "0.1"}, none);
    EXPECT_EQ(textOp(none, "港外側"), nullptr);
}

TEST_F(TrialPictureExample, FarZoomedOutRenderStaysBounded) {
    // At the zoom bound the grid would be some 10^8 lines; below 1 twip per metre none is drawn.
    v.viewScale = 0.00001;
    const double cx = 9, cy = -5;
    v.viewMinX = cx - v.drawAreaWidth / 2.0 / v.viewScale;
    v.viewMaxX = cx + v.drawAreaWidth / 2.0 / v.viewScale;
    v.viewMinY = cy - v.drawAreaHeight / 2.0 / v.viewScale;
    v.viewMaxY = cy + v.drawAreaHeight / 2.0 / v.viewScale;
    TrialElementTable table;
    resetAllTrialElements(table);
    RecordingCanvas c(kW, kH);
    paintTrialPicture(ds, v, table, TrialPaintState{0, -1, -1, "0.1"}, c);
    EXPECT_LT(c.ops.size(), 2000u);
    for (const DrawOp& op : c.lines()) EXPECT_FALSE(op.colour == kGridColour);
}

TEST_F(TrialPictureExample, WindowPaintsItsPicture) {
    test::TempFolder folder;
    DimensionTrialWindow w(parent.get(), ds, notifier, folder.path(), (folder.path() / "breakwater").string());
    w.load();
    EXPECT_NEAR(w.view().viewScale, 215.58496, 5e-6);
    const QImage image = w.picture()->grab().toImage();
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) lit += (image.pixel(x, y) & 0xffffff) != 0;
    EXPECT_GT(lit, 500) << "the section, grid and legend on black";
}

// ---- Single operations on a hand-made view ------------------------------------------

// A view with its top left at (-1.002, 3.002) and 100 twips per metre.
TrialViewExtents handView(double scale = 100) {
    TrialViewExtents v;
    v.viewMinX = -1.002;
    v.viewMaxY = 3.002;
    v.viewMinY = v.viewMaxY - 50;
    v.viewMaxX = v.viewMinX + 70;
    v.viewScale = scale;
    v.drawAreaHeight = static_cast<int>(std::lround(50 * scale));
    return v;
}

TEST(TrialPicture, FitKeepsRoomForLongTideNamesAndAtLeastOneTwipPerMetre) {
    DataSet ds;
    resetDataToDefaults(ds);
    struct Case {
        const char* name;
        double spanX;
        double expected;
    };
    // W = 7142, H = 6710, level span 1 m (sy = 6710). A 12-byte name: L = 90 x 12 + 1050 =
    // 2130, sx = (7142 - 2130 - 240) / 10 = 477.2; 8 bytes: (7142 - 1770 - 240) / 10 = 513.2.
    // 10^5 m across: 0.0513 -> 1.
    const Case cases[] = {{"ABCDEFGHIJKL", 10, 477.2}, {"H.W.L.", 10, 513.2}, {"H.W.L.", 1e5, 1}};
    for (const Case& k : cases) {
        ds.tideLevels.inUse = {1, 0, 0, 0};
        ds.tideLevels.names[0] = k.name;
        TrialViewExtents v;
        v.viewMaxX = k.spanX;
        v.viewMaxY = 1;
        fitTrialView(ds, v, 7935, 7455);
        EXPECT_NEAR(v.viewScale, k.expected, 1e-9) << k.name << " " << k.spanX;
    }
}

TEST(TrialPicture, GridSpacingByScale) {
    // Spacing 1 m above 450 twips per metre, 2 m above 75, else 5 m: the distance between
    // the first two vertical lines is spacing x scale.
    struct Case {
        double scale;
        int apart;
    };
    const Case cases[] = {{451, 451}, {450, 900}, {76, 152}, {75, 375}, {1, 5}};
    for (const Case& k : cases) {
        TrialViewExtents v = handView(k.scale);
        v.viewMaxX = v.viewMinX + 20;
        v.viewMinY = v.viewMaxY - 20;
        RecordingCanvas c(7935, 7455);
        drawTrialGrid(v, c);
        ASSERT_GE(c.lines().size(), 2u) << k.scale;
        const auto l = c.lines();
        EXPECT_NEAR(l[1].x1 - l[0].x1, k.apart, 1) << k.scale;
    }
    TrialViewExtents v = handView(0.99);
    RecordingCanvas c(7935, 7455);
    drawTrialGrid(v, c);
    EXPECT_TRUE(c.ops.empty());
}

TEST(TrialPicture, PenColourByMode) {
    const Rgb expected[] = {kLightMagenta, kYellow, kLightGreen, kLightCyan, kLightMagenta};
    for (int mode = 0; mode < 5; ++mode) {
        RecordingCanvas c(100, 100);
        c.setForeColour(Rgb{1, 2, 3});
        setTrialPenColour(c, mode);
        EXPECT_EQ(c.foreColour(), expected[mode]) << mode;
    }
    RecordingCanvas c(100, 100);
    c.setForeColour(Rgb{1, 2, 3});
    setTrialPenColour(c, 5);
    EXPECT_EQ(c.foreColour(), (Rgb{1, 2, 3}));
}

// A square arbitrary shape, clockwise: (0,0), (0,2), (2,2), (2,0), based at the origin.
DataSet squareBlock() {
    DataSet ds;
    resetDataToDefaults(ds);
    BlockRecord& b = ds.blocks.slots[0];
    b.blockType = kBlockArbitrary;
    b.polygon.vertexCount = 4;
    const double xs[4] = {0, 0, 2, 2}, ys[4] = {0, 2, 2, 0};
    for (int i = 0; i < 4; ++i) b.polygon.vertexX[i] = xs[i], b.polygon.vertexY[i] = ys[i];
    b.polygon.labelX = 1;
    b.polygon.labelY = 1;
    return ds;
}

TEST(TrialPicture, VertexNumberInsideItsCorner) {
    DataSet ds = squareBlock();
    const TrialViewExtents v = handView();
    struct Case {
        int vertex;
        double x, y;  // the reference point, 0.75 m inside both edges
        const char* text;
    };
    // Screen: X = Fix((x + 1.002) x 100), Y = Fix((3.002 - y) x 100); text from (X - 105, Y - 75).
    // Vertex 0 takes vertex 3 before it, vertex 3 takes vertex 0 after it.
    const Case cases[] = {{0, 0.75, 0.75, " 1"}, {1, 0.75, 1.25, " 2"}, {3, 1.25, 0.75, " 4"}};
    for (const Case& k : cases) {
        RecordingCanvas c(7935, 7455);
        drawTrialVertexNumber(ds, v, 0, k.vertex, kTrialPointsMoved, c);
        ASSERT_EQ(c.texts().size(), 1u);
        const DrawOp t = c.texts()[0];
        EXPECT_EQ(t.text, k.text);
        EXPECT_EQ(t.x1, static_cast<int>((k.x + 1.002) * 100) - 105) << k.vertex;
        EXPECT_EQ(t.y1, static_cast<int>((3.002 - k.y) * 100) - 75) << k.vertex;
        EXPECT_EQ(t.colour, kLightGreen);
    }
    // A neighbour on the vertex itself: the number stands by the vertex, no box.
    ds.blocks.slots[0].polygon.vertexX[2] = 0.0005;
    ds.blocks.slots[0].polygon.vertexY[2] = 2.0005;
    RecordingCanvas c(7935, 7455);
    drawTrialVertexNumber(ds, v, 0, 1, kTrialPointsMoved, c);
    ASSERT_EQ(c.texts().size(), 1u);
    EXPECT_EQ(c.texts()[0].x1, 100 - 105);  // Fix(1.002 x 100) = 100
    EXPECT_EQ(c.texts()[0].y1, 100 - 75);   // Fix(1.002 x 100) = 100
}

TEST(TrialPicture, ArrowPointsByThePitch) {
    DataSet ds = squareBlock();
    const TrialViewExtents v = handView();
    // Label point (1, 1): X = Fix(2.002 x 100) = 200, Y = 200; A = 200 - 135 = 65.
    const int A = 65, Y = 200;
    struct Case {
        const char* pitch;
        bool right;
    };
    const Case cases[] = {{"0.1", true}, {"0.0001", false}, {"0", false}, {"-0.1", false}, {"", false}, {"x", false}};
    for (const Case& k : cases) {
        RecordingCanvas c(7935, 7455);
        drawTrialArrow(ds, v, 0, -1, kTrialBlockMoved, k.pitch, c);
        // The head's middle line: from A - 120 to A pointing right, from A - 75 to A - 195 left;
        // its outermost lines 75 twips off the shaft's axis.
        if (k.right) {
            EXPECT_TRUE(hasLine(c, A - 120, Y, A, Y, kLightCyan)) << k.pitch;
            EXPECT_TRUE(hasLine(c, A - 120, Y + 75, A - 105, Y + 75, kLightCyan)) << k.pitch;
        } else {
            EXPECT_TRUE(hasLine(c, A - 75, Y, A - 195, Y, kLightCyan)) << k.pitch;
            EXPECT_TRUE(hasLine(c, A - 75, Y - 75, A - 90, Y - 75, kLightCyan)) << k.pitch;
        }
        for (const DrawOp& op : c.lines()) {
            EXPECT_GE(std::min(op.x1, op.x2), A - 195) << k.pitch;
            EXPECT_LE(std::max(op.x1, op.x2), A) << k.pitch;
        }
    }
    // At a vertex: a circle of 75 twips round it and its number.
    RecordingCanvas c(7935, 7455);
    drawTrialArrow(ds, v, 0, 2, kTrialPointsMoved, "0.1", c);
    ASSERT_EQ(c.texts().size(), 1u);
    EXPECT_EQ(c.texts()[0].text, " 3");
    bool circle = false;
    for (const DrawOp& op : c.ops)
        circle = circle || (op.kind == DrawOp::Circle && op.x1 == 300 && op.y1 == 100 && op.x2 == 75);
    EXPECT_TRUE(circle);
}

TEST(TrialPicture, CheckPointLabelsAndMarks) {
    DataSet ds;
    resetDataToDefaults(ds);
    ds.checkPoints.CheckPointCount = 2;
    for (int k = 0; k < 2; ++k) {
        CheckPointRecord& r = ds.checkPoints.records[static_cast<std::size_t>(k)];
        r.index = static_cast<int16_t>(k);
        r.pointX = {1.0 + k, 2.0 + k, 0};  // check point, negative check point
        r.pointLevel = {1.0, -1.0, 0};
        r.frontToeX = 0;
        r.frontToeY = 0;
        r.rearToeX = 2;
        r.rearToeY = 0;
    }
    const TrialViewExtents v = handView();
    TrialElementSet set;
    set.moveCheckPoint[0] = 1;
    set.moveFrontToe[1] = 1;
    set.moveNegativeCheckPoint[1] = 1;
    for (int style : {0, 1}) {
        ds.report.checkPointNotation = static_cast<int16_t>(style);
        RecordingCanvas c(7935, 7455);
        drawTrialCheckPoints(ds, v, set, 1, c);
        // Check point 0 at (1, 1): (200, 200); 1 at (2, 1): (300, 200); labels from (X + 150, Y - 105).
        const DrawOp* a = textOp(c, style == 0 ? "a点" : "Sec.1");
        const DrawOp* b = textOp(c, style == 0 ? "b点" : "Sec.2");
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->x1, 350);
        EXPECT_EQ(a->y1, 95);
        EXPECT_EQ(a->colour, kGreen);
        EXPECT_EQ(b->colour, kLightGreen);
        // Marks in yellow: check point 0's square; check point 1's front toe (0, 0) at
        // (100, 300) as a cross, its negative check point (3, -1) at (400, 400) as a diamond.
        EXPECT_TRUE(hasLine(c, 140, 140, 260, 140, kYellow));
        EXPECT_TRUE(hasLine(c, 40, 240, 175, 375, kYellow));
        EXPECT_TRUE(hasLine(c, 325, 400, 400, 325, kYellow));
        // No plus: no rear toe moves.
        EXPECT_FALSE(hasLine(c, 300, 225, 300, 390, kYellow));
    }
    // The shown check point not in use: nothing at all.
    ds.checkPoints.records[1].index = -1;
    RecordingCanvas c(7935, 7455);
    drawTrialCheckPoints(ds, v, set, 1, c);
    EXPECT_TRUE(c.ops.empty());
}

}  // namespace
}  // namespace design
