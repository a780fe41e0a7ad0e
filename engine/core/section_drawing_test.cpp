/*
 * Tests for the section extent, the wall outlines and the hatching. They fill the engine's global
 * tables by hand, call a drawing or extent function, then compare the text lines gathered in a
 * FigureList, or the extent globals, with worked values. The outline builder is not run, so a test
 * must supply the corner points or polygons itself. Figure y runs downward: a point is placed at
 * y0 minus its scaled height.
 */
#include "engine/core/section_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine_data.h"

namespace engine {
namespace {

class SectionDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        // GoogleTest calls SetUp before each test, and the tables are global, so the reset comes
        // first; the colours and tide switches set afterwards must survive it.
        resetEngineData();
        // The built-in hatch colours.
        hatchColours.colours[1] = {226, 226, 226};
        hatchColours.colours[2] = {242, 242, 242};
        hatchColours.colours[3] = {252, 213, 180};
        hatchColours.colours[4] = {192, 255, 255};
        hatchColours.colours[10] = {221, 255, 255};
        // With 2 a tide level is not in use, so a test that wants one has to set its switch to 1.
        for (int t = 0; t < 4; ++t) condition.tideInUse[t] = 2;
    }
    // A rectangle with its absolute corners as the outline builder stores them.
    BlockRecord& rectangle(int slot, double x, double y, double w, double h) {
        BlockRecord& b = block(slot);
        b.kind = kBlockRectangle;
        b.placementX = x;
        b.placementY = y;
        // Corner order is lower left, upper left, upper right, lower right; the expected outline
        // lines follow it.
        const double xs[4] = {x, x, x + w, x + w}, ys[4] = {y, y + h, y + h, y};
        for (int i = 0; i < 4; ++i) {
            b.vertexX[10 + i] = xs[i];
            b.vertexY[10 + i] = ys[i];
        }
        return b;
    }
    static int count(const FigureList& f, char kind) {
        const auto lines = f.lines();
        // Testing l[1] is valid even for a one-character line such as a letter, because
        // std::string yields a null character at its size.
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return !l.empty() && l[0] == kind && l[1] == ' '; }));
    }
};

// The values sit on both sides of each limit: 22.6 takes entry 2 while 22.59 falls to entry 3.
// 10.0 and 10.1 match entry 4, yet 10.05 between them gives white, so these are single values and
// not a range.
TEST_F(SectionDrawing, HatchColourByUnitWeight) {
    struct Case {
        double w;
        int r, g, b;
    };
    const Case cases[] = {
        {23.99995, 226, 226, 226},   // 24 within the tolerance
        {24.0, 226, 226, 226},      {30.0, 226, 226, 226}, {22.6, 242, 242, 242}, {22.59, 252, 213, 180},
        {12.0, 252, 213, 180},      {10.0, 192, 255, 255}, {10.1, 192, 255, 255}, {10.05, 255, 255, 255},
        {9.0, 255, 255, 255},
    };
    for (const Case& c : cases) {
        // No expected component is 0, so a colour left unwritten fails the test.
        int r = 0, g = 0, b = 0;
        hatchColourForUnitWeight(c.w, r, g, b);
        EXPECT_EQ(r, c.r) << c.w;
        EXPECT_EQ(g, c.g) << c.w;
        EXPECT_EQ(b, c.b) << c.w;
    }
}

TEST_F(SectionDrawing, RectangleIsDrawnFromRoundedCornersAndLetteredWhenChecked) {
    BlockRecord& b = rectangle(0, 0, 0, 1.23456, 1);
    b.labelX = 0.5;
    b.labelY = 0.5;
    // Place 2 in the drawing order gives the letter "C", as 0 is "A".
    blockTable.drawingOrder[0] = 2;
    FigureList fig;
    drawWallSection(fig, 0, 1000, 1000, 0, 0);
    // 1.23456 m is drawn from 1.235 m: 1235 units, where the plain value would give 1234.
    const std::vector<std::string> outline = {"L    0 1000    0    0 0 1", "L    0    0 1235    0 0 1",
                                              "L 1235    0 1235 1000 0 1", "L 1235 1000    0 1000 0 1"};
    EXPECT_EQ(fig.lines(), outline);   // belongs to no check point: no letter

    checkPointCount = 1;
    checkPoints[0].memberFlags[0] = 1;
    FigureList lettered;
    drawWallSection(lettered, 0, 1000, 1000, 0, 0);
    // Four outline lines plus two for the letter; the assertion stops the test before entries 4
    // and 5 are read from a shorter list.
    ASSERT_EQ(lettered.lines().size(), 6u);
    EXPECT_EQ(lettered.lines()[4], "K  490  520   40   40    0 2");
    EXPECT_EQ(lettered.lines()[5], "C");
}

TEST_F(SectionDrawing, CaissonRoomSegmentsWithLoweredPartitions) {
    BlockRecord& b = block(0);
    b.kind = kBlockCaisson;
    b.roomsAcross = 3;
    b.outerOutlineCount = 4;
    b.outlineCount = 4 + 3 * 14;
    // At scale 1 with origin 0, each point's x equals its index, so an L line shows directly which
    // points it joins.
    for (int i = 0; i < b.outlineCount; ++i) b.outlineX[i] = i;
    FigureList plain;
    drawWallSection(plain, 0, 0, 1, 0, 0);
    EXPECT_EQ(count(plain, 'L'), 4 + 3 * 13);

    b.topBandOn = 1;
    b.partitionsLowered = 1;
    FigureList band;
    drawWallSection(band, 0, 0, 1, 0, 0);
    // The outer outline keeps its 4 lines. The end rooms lose one of their 13 segments and the
    // middle room two, and 2 joins link the three rooms: 41 in all.
    EXPECT_EQ(count(band, 'L'), 4 + 12 + 11 + 12 + 2);
    // Point 12 of room 0 (index 16) is joined to point 1 of room 1 (index 19).
    const auto& l = band.lines();
    EXPECT_NE(std::find(l.begin(), l.end(), "L   16    0   19    0 0 1"), l.end());
    EXPECT_EQ(std::find(l.begin(), l.end(), "L   16    0   17    0 0 1"), l.end());
}

TEST_F(SectionDrawing, HatchingWholeAndCutAtALevel) {
    rectangle(0, 0, 0, 2, 1);
    SectionPolygon& p = SectionOutlineTable[0];
    p.count = 4;
    const double xs[4] = {0, 0, 2, 2}, ys[4] = {0, 1, 1, 0};
    std::copy(xs, xs + 4, p.x);
    std::copy(ys, ys + 4, p.y);
    p.unitWeight = 24;
    FigureList whole;
    drawHatchedBlocks(whole, 0, 100, 10, 0, 0);
    EXPECT_EQ(whole.lines(), (std::vector<std::string>{"D  4  1  1  0xFFFFFF 1  0xe2e2e2 1", "   0  100", "   0   90",
                                                       "  20   90", "  20  100"}));
    // A cutting line above the section keeps every polygon, in the submerged colour.
    FigureList above;
    drawHatchedBlocksCut(above, 0, 100, 10, 0, 0, -10, 5, 10, 5);
    ASSERT_FALSE(above.lines().empty());
    // Entry 10 is (221, 255, 255) but prints as ffffdd: red is the lowest byte, which the grey of
    // the whole drawing cannot show.
    EXPECT_EQ(above.lines()[0], "D  4  1  1  0xFFFFFF 1  0xffffdd 1");
    // One below the section writes nothing.
    FigureList below;
    drawHatchedBlocksCut(below, 0, 100, 10, 0, 0, -10, -5, 10, -5);
    EXPECT_TRUE(below.lines().empty());
}

TEST_F(SectionDrawing, ExtentOfBlocksAndTideLevels) {
    BlockRecord& b = block(0);
    b.kind = kBlockArbitrary;
    b.placementX = 1;
    b.placementY = 2;
    b.vertexCount = 3;
    const double vx[3] = {0.5, 3, 3}, vy[3] = {0.5, 0.5, 4};
    std::copy(vx, vx + 3, b.vertexX);
    std::copy(vy, vy + 3, b.vertexY);
    condition.tideInUse[0] = 1;
    condition.tideLevels[0] = 7;
    condition.tideInUse[1] = 2;   // not in use: ignored
    // If this level counted, SectionExtent.minY would be -9 instead of 2.
    condition.tideLevels[1] = -9;
    computeSectionExtent();
    // The placement point itself counts for an arbitrary block.
    EXPECT_DOUBLE_EQ(BlockExtent.minX, 1);
    EXPECT_DOUBLE_EQ(BlockExtent.maxX, 4);
    EXPECT_DOUBLE_EQ(BlockExtent.minY, 2);
    EXPECT_DOUBLE_EQ(BlockExtent.maxY, 6);
    EXPECT_DOUBLE_EQ(SectionExtent.minY, 2);
    EXPECT_DOUBLE_EQ(SectionExtent.maxY, 7);
}

}  // namespace
}  // namespace engine
