// The pressure-intensity section view on the recording canvas: layout and scales, the front
// diagram's baseline and mirror, the check-point marks, the rotated uplift values, zoom,
// stepping, the 16-bit overflow and its recovery.
//
// Without a block the wall spans 0 to 10 m both ways. Waves: columns 630, 1530, 1260, 4230,
// 0, 0, 630 with the margins recomputed from 8340 - 7020 = 1320 (660 each), so the right
// edges are 660, 2190, 3450, 7680, 7680, 7680, 8340; rows 720, 4230, 900, 540 end at 720,
// 4950, 5850, 6390; the length scale is 4230 / 10 = 423 twips per metre. Tsunami: 630,
// 1530, 900, 3150, 900, 1530, 630 with 9330 - 8010 = 1320 (660 each): edges 660, 2190,
// 3090, 6240, 7140, 8670, 9330; rows end at 540, 3690, 4590, 4950; 315 twips per metre.
#include "design/dialogs/pressure_view.h"

#include "design/model/defaults.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace design {
namespace {

class PressureViewTest : public ::testing::Test {
protected:
    void SetUp() override { resetDataToDefaults(ds); }
    PressureViewData data(int htSw, int tab) { return PressureViewData{ds, records, htSw, tab, wallExtentsOf(ds)}; }
    PressureView laidOut(int htSw, int tab) {
        PressureView v;
        setPressureViewSize(v, htSw);
        layoutPressureView(v, data(htSw, tab));
        return v;
    }
    RecordingCanvas paint(const PressureView& v, int htSw, int tab) {
        RecordingCanvas c(v.width, v.height);
        paintPressureView(v, data(htSw, tab), c);
        return c;
    }
    static bool hasLine(const RecordingCanvas& c, int x1, int y1, int x2, int y2) {
        for (const DrawOp& o : c.lines())
            if (o.x1 == x1 && o.y1 == y1 && o.x2 == x2 && o.y2 == y2) return true;
        return false;
    }
    DataSet ds;
    IntensityRecords records{};
};

TEST_F(PressureViewTest, LayoutOfTheEmptyCase) {
    const PressureView v = laidOut(0, 0);
    EXPECT_EQ(columnStarts(v), (std::array<int, 7>{660, 2190, 3450, 7680, 7680, 7680, 8340}));
    EXPECT_EQ(rowStarts(v), (std::array<int, 4>{720, 4950, 5850, 6390}));
    EXPECT_DOUBLE_EQ(v.pressureScale, 153.0) << "1530 / 10 without any pressure";
    EXPECT_DOUBLE_EQ(v.lengthScale, 423.0);
    EXPECT_DOUBLE_EQ(v.referenceLevel, 0.0);
    // Zero values draw nothing but the frame: the captions, the grid, the wall top and tide.
    const RecordingCanvas c = paint(v, 0, 0);
    const auto texts = c.texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "港外側");
    EXPECT_EQ(texts[1].text, "港内側");
    EXPECT_EQ(texts[1].x1, 8340 - 600);
    for (const DrawOp& t : texts) EXPECT_EQ(t.angle, 0) << "no uplift value: " << t.text;
}

// The labels that stand on a line end above the pixel row the line is drawn on: the wall top
// 10 m at Y = 4950 - 10 x 423 = 720, pixel row 48 from 720; its label "+10.000" at
// (3450 + 15, 720 - 195), a line of the picture font (13 pixels) above it. (The system puts it
// 180 above, where our font's last pixel row would lie on the line.) The still water at 0 m:
// Y = 4950, its value at 4950 - 195.
TEST_F(PressureViewTest, LabelsStandAboveTheirLines) {
    const PressureView v = laidOut(0, 0);
    const RecordingCanvas c = paint(v, 0, 0);
    const auto texts = c.texts();
    const auto top = std::find_if(texts.begin(), texts.end(), [](const DrawOp& o) { return o.text == "+10.000"; });
    ASSERT_NE(top, texts.end());
    EXPECT_EQ(top->x1, 3465);
    EXPECT_EQ(top->y1, 525);
    const auto tide = std::find_if(texts.begin(), texts.end(), [](const DrawOp& o) { return o.text == "0.000"; });
    ASSERT_NE(tide, texts.end());
    EXPECT_EQ(tide->y1, 4755);
}

TEST_F(PressureViewTest, ASlopingTopCaissonIsDrawn) {
    // Its outline 0 to 10 m both ways: the same extents as no block, so the same layout.
    BlockRecord& b = ds.blocks.slots[0];
    b.blockType = kBlockSlopingTopCaisson;
    b.slopingTop.outlineCount = b.slopingTop.outerOutlineCount = 4;
    const double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
    for (int i = 0; i < 4; ++i) {
        b.slopingTop.outlineX[i] = xs[i];
        b.slopingTop.outlineY[i] = ys[i];
    }
    const PressureView v = laidOut(0, 0);
    const RecordingCanvas c = paint(v, 0, 0);
    // The base from (3450, 4950) to (3450 + 4230, 4950), grey.
    const auto lines = c.lines();
    const auto base = std::find_if(lines.begin(), lines.end(), [](const DrawOp& o) {
        return std::min(o.x1, o.x2) == 3450 && std::max(o.x1, o.x2) == 7680 && o.y1 == 4950 && o.y2 == 4950;
    });
    ASSERT_NE(base, lines.end());
    EXPECT_EQ(base->colour, (Rgb{128, 128, 128}));
}

TEST_F(PressureViewTest, FrontDiagramBaselineAndMirror) {
    // Waves, one front row 2.0 to 0.0 m from -10 to 20 kN/m2: spread 30, 1530 / 30 = 51.
    records[0].segmentCount[0] = 1;
    records[0].segments[0][0] = {2.0, 0.0, -10.0, 20.0};
    PressureView v = laidOut(0, 0);
    EXPECT_DOUBLE_EQ(v.pressureScale, 51.0);
    // c = 2190; baseline x0 = 2190 - 10 x 51 = 1680 (left of the column edge);
    // x1 = 2190 - 0 = 2190, x2 = 2190 - 30 x 51 = 660; y0 = 4950 - 2 x 423 = 4104, y2 = 4950.
    RecordingCanvas c = paint(v, 0, 0);
    EXPECT_TRUE(hasLine(c, 1680, 4104, 2190, 4104));
    EXPECT_TRUE(hasLine(c, 2190, 4104, 660, 4950));
    EXPECT_TRUE(hasLine(c, 1680, 4950, 1680, 4104)) << "the baseline";
    // Crest: the arrows point at the baseline, heads at x0.
    EXPECT_TRUE(hasLine(c, 1680, 4104, 1680 + 120, 4104 - 45));
    EXPECT_TRUE(hasLine(c, 1680, 4950, 1680 - 120, 4950 - 45));

    // Tsunami pull, one front row 2.0 to 0.0 from 10 to 20: 1530 / 20 = 76.5; mirrored from
    // the largest value: x0 = 2190 - 20 x 76.5 = 660, x1 = 2190 - 10 x 76.5 = 1425, x2 = 2190;
    // y0 = 3690 - 2 x 315 = 3060, y2 = 3690.
    records[0] = PressureIntensityRecord{};
    records[1].segmentCount[0] = 1;
    records[1].segments[0][0] = {2.0, 0.0, 10.0, 20.0};
    v = laidOut(1, 1);
    EXPECT_DOUBLE_EQ(v.pressureScale, 76.5);
    c = paint(v, 1, 1);
    EXPECT_TRUE(hasLine(c, 660, 3060, 1425, 3060));
    EXPECT_TRUE(hasLine(c, 1425, 3060, 2190, 3690)) << "the largest ends at the column's right edge";
}

TEST_F(PressureViewTest, TroughMarksTheNegativeCheckPointAndUpliftIsRotated) {
    ds.checkPoints.CheckPointCount = 1;
    CheckPointRecord& p = ds.checkPoints.records[0];
    p.index = 0;
    p.pointX = {3, 4, 9999};
    p.pointLevel = {1, 2, 9999};
    p.frontToeX = 2;
    p.frontToeY = 0;
    p.rearToeX = 8;
    p.rearToeY = 0;
    records[1].uplift[0][0] = 17;  // bottom outside
    const PressureView v = laidOut(0, 1);
    // Spread 17 -> 1530 / 17 = 90 twips per kN/m2; uplift scale 90 x 10 / 17.
    EXPECT_DOUBLE_EQ(v.pressureScale, 90.0);
    const RecordingCanvas c = paint(v, 0, 1);
    // The negative check point (4, 2): X = 3450 + 4 x 423 = 5142, Y = 4950 - 2 x 423 = 4104,
    // a light red square of four pixels (60 twips).
    const auto dots = c.dots();
    const auto mark = std::find_if(dots.begin(), dots.end(), [](const DrawOp& o) { return o.penWidth == 4; });
    ASSERT_NE(mark, dots.end());
    EXPECT_EQ(mark->x1, 5142);
    EXPECT_EQ(mark->y1, 4104);
    EXPECT_EQ(mark->colour, (Rgb{255, 0, 0}));
    // Its label stays at its own level 1: (3450 + 90, 4950 - 423 - 180).
    const auto texts = c.texts();
    const auto label =
        std::find_if(texts.begin(), texts.end(), [](const DrawOp& o) { return o.text == "a点( +1.000m)"; });
    ASSERT_NE(label, texts.end());
    EXPECT_EQ(label->x1, 3540);
    EXPECT_EQ(label->y1, 4347);
    // The bottom uplift: front toe (2, 0) at X 3450 + 846 = 4296, Y 4950; its end 17 x 90 x
    // 10 / 17 = 900 below; the value upward at 90 degrees, 225 left of it at (4071, 5850),
    // placed on whole pixels: 4071 / 15 = 271.4 -> 271 -> 4065.
    EXPECT_TRUE(hasLine(c, 4296, 4950, 4296, 5850));
    const auto value = std::find_if(texts.begin(), texts.end(), [](const DrawOp& o) { return o.angle == 90; });
    ASSERT_NE(value, texts.end());
    EXPECT_EQ(value->text, "17");
    EXPECT_EQ(value->pointSize, 9);
    EXPECT_EQ(value->x1, 4065);
    EXPECT_EQ(value->y1, 5850);
}

TEST_F(PressureViewTest, UnsetPointsAreSkippedAndOverflowShrinks) {
    ds.checkPoints.CheckPointCount = 1;
    ds.checkPoints.records[0].index = 0;
    ds.checkPoints.records[0].pointX = {3, 9999, 9999};
    ds.checkPoints.records[0].pointLevel = {1, 9999, 9999};
    ds.checkPoints.records[0].frontToeX = ds.checkPoints.records[0].frontToeY = 9999;
    ds.checkPoints.records[0].rearToeX = ds.checkPoints.records[0].rearToeY = 9999;
    records[1].uplift[0][0] = 5;
    PressureView v = laidOut(0, 1);
    EXPECT_NO_THROW(paint(v, 0, 1)) << "the unset negative point and toes are not drawn";

    // A wall too tall for 16 bits at this scale: the fit shrinks by 1.25 until it fits.
    v.lengthScale *= 1.25 * 1.25 * 1.25 * 8;
    EXPECT_THROW(paint(v, 0, 1), ViewOverflow);
    const double before = v.lengthScale;
    EXPECT_TRUE(fitPressureView(v, data(0, 1)));
    EXPECT_LT(v.lengthScale, before);
    EXPECT_NO_THROW(paint(v, 0, 1));

    // An offset beyond 16 bits does not depend on the scales: the fit gives up.
    v.scaleLeft = 40000;
    const double scale = v.lengthScale;
    EXPECT_FALSE(fitPressureView(v, data(0, 1)));
    EXPECT_EQ(v.lengthScale, scale) << "shrinking did not help: the scale stays";
}

TEST_F(PressureViewTest, ZoomStepsAndTheirLimit) {
    PressureView v = laidOut(0, 0);
    // 10 m at 423 x 1.25^n: n = 9 gives 31 515 twips, n = 10 would give 39 394 > 32 767.
    for (int n = 1; n <= 9; ++n) ASSERT_TRUE(zoomPressureView(v, data(0, 0), 4170, 3225)) << n;
    const PressureView kept = v;
    EXPECT_FALSE(zoomPressureView(v, data(0, 0), 4170, 3225));
    EXPECT_EQ(v.lengthScale, kept.lengthScale);
    EXPECT_EQ(v.pressureScale, kept.pressureScale);
    EXPECT_EQ(v.columnWidths, kept.columnWidths);

    // One zoom from the start: the section column becomes Fix(10 x 528.75) = 5287, the
    // margins each change by (4230 - 5287) / 2 = -528.5 -> -528 (halves to even), the click
    // the centre.
    v = laidOut(0, 0);
    ASSERT_TRUE(zoomPressureView(v, data(0, 0), 5000, 4000));
    EXPECT_EQ(v.columnWidths[3], 5287);
    EXPECT_EQ(v.columnWidths[0], 660 - 528);
    EXPECT_DOUBLE_EQ(v.scaleLeft, 5000 - 4170);
    EXPECT_DOUBLE_EQ(v.scaleTop, 4000 - 3225);
    resetPressureView(v, data(0, 0));
    EXPECT_EQ(v.scaleLeft, 0);
    EXPECT_EQ(v.columnWidths[3], 4230);
}

TEST_F(PressureViewTest, SteppingAndCaptions) {
    PressureView v;
    stepCheckPoint(v, -1, 3);
    EXPECT_EQ(v.selectedCheckPoint, 2) << "< from the first goes to the last";
    stepCheckPoint(v, 1, 3);
    EXPECT_EQ(v.selectedCheckPoint, 0) << "> from the last to the first";
    EXPECT_EQ(selectedCheckPointCaption(ds, 2), "c点");
    ds.report.checkPointNotation = 1;
    EXPECT_EQ(selectedCheckPointCaption(ds, 2), "Sec.3");
}

TEST(RotatedText, AngleZeroWritesAtTheConvertedTopLeft) {
    // A picture of 8340 x 6450 twips (556 x 430 pixels) panned to (300, 150): (1000, 600)
    // lands (700 / 15, 450 / 15) = (46.67, 30) -> (47, 30) pixels = (705, 450) twips.
    const RotationScale s = setRotationScale(300, 150, 8340, 6450, 556, 430);
    RecordingCanvas c(8340, 6450);
    drawRotatedText(c, s, 1000, 600, 9, "揚圧力", 0);
    const auto texts = c.texts();
    ASSERT_EQ(texts.size(), 1u);
    const DrawOp& t = texts[0];
    EXPECT_EQ(t.x1, 705);
    EXPECT_EQ(t.y1, 450);
    EXPECT_EQ(t.angle, 0);
    EXPECT_EQ(t.text, "揚圧力");
}

}  // namespace
}  // namespace design
