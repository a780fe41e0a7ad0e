/*
 * Pins the positions and sizes that frameLayout gives for a window of a given width and height, in
 * twips, and the limits at which it gives no layout. The first two tests take the window of 12120
 * by 9225 apart in detail, the table repeats the main areas at other sizes, and the last test
 * covers the limits. Each test calls frameLayout afresh, so they share no state.
 */
#include "design/shell/layout.h"

#include <gtest/gtest.h>

namespace design {
namespace {

TEST(FrameLayout, DesignSizeOfTheWindow) {
    auto l = frameLayout(12120, 9225);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->picture, (TwipRect{300, 1260, 6855, 6435}));
    EXPECT_EQ(l->widePage, (TwipRect{60, 1020, 11775, 6915}));
    EXPECT_EQ(l->narrowPage, (TwipRect{7470, 1060, 4335, 6855}));
    EXPECT_EQ(l->vScroll, (TwipRect{300, 1020, 6855, 6915}));
    EXPECT_EQ(l->hScroll, (TwipRect{60, 1260, 7335, 6435}));
    EXPECT_EQ(l->sectionDrawing, (TwipSize{6795, 6375}));
    // The scroll bars reach 240 twips beyond the picture on each side.
    EXPECT_EQ(l->picture.top - l->vScroll.top, 240);
    // In numbers, the vertical bar ends at 1020 + 6915 = 7935 and the picture at 1260 + 6435 =
    // 7695.
    EXPECT_EQ(l->vScroll.top + l->vScroll.height - (l->picture.top + l->picture.height), 240);
    EXPECT_EQ(l->picture.left - l->hScroll.left, 240);
    EXPECT_EQ(l->hScroll.left + l->hScroll.width - (l->picture.left + l->picture.width), 240);
}

TEST(FrameLayout, OtherForcesAndWavesAtTheDesignSize) {
    auto l = frameLayout(12120, 9225);
    ASSERT_TRUE(l);
    const auto& f = l->otherForces;
    EXPECT_EQ(f.subTabFrame, (TwipSize{11415, 6255}));
    EXPECT_EQ(f.upperGridFrame, (TwipRect{60, 60, 11235, 2895}));
    // The upper frame ends at 60 + 2895 = 2955, which leaves 105 before this one.
    EXPECT_EQ(f.lowerGridFrame, (TwipRect{60, 3060, 11235, 2895}));
    EXPECT_EQ(f.grid, (TwipSize{10935, 2535}));
    EXPECT_EQ(f.noteTop, 6020);
    const auto& w = l->waves;
    EXPECT_EQ(w.designFrame.width, 11535);
    EXPECT_EQ(w.tsunamiFrame.width, 11655);
    EXPECT_EQ(w.fatigueFrame, (TwipSize{11535, 6435}));
    EXPECT_EQ(w.designGrid0Width, 10935);
    EXPECT_EQ(w.designGrid2Width, 11115);
    EXPECT_EQ(w.limitGrid0Width, 10965);
    EXPECT_EQ(w.limitGrid2Width, 10935);
    EXPECT_EQ(w.fatigueGridWidth, 7755);
    EXPECT_EQ(w.fatigueGridHeight, 4695);
    EXPECT_EQ(w.fatigueButtonTop, 5580);
    EXPECT_EQ(w.fatigueLabelTop, 5700);
    EXPECT_EQ(w.fatigueNoteTop, 6060);
    // The summary grids 3180 wide (three columns of 1020 and 120): 11655 - 3180, and the
    // tsunami grids 75 short of them, 11655 - 3255.
    EXPECT_EQ(w.tsunamiReadOnlyGridLeft, 8475);
    EXPECT_EQ(w.tsunamiGridWidth, 8400);
    EXPECT_EQ(w.tsunamiLevelLabelLeft, 9240);
}

TEST(FrameLayout, TableOfSizes) {
    // The members follow the order of the rows: window size, picture, wide page, narrow page,
    // drawing.
    struct Case { int W, H; TwipRect picture, wide, narrow; TwipSize drawing; };
    // The picture is 5265 narrower and 2790 lower than the window, so 15000 by 10000 gives 9735 by
    // 7210. At 5201 by 2801 the same rule gives a width of -64: sizes are not held at zero.
    const Case cases[] = {
        {15000, 10000, {300, 1260, 9735, 7210}, {60, 1020, 14655, 7690}, {10350, 1060, 4335, 7630}, {9675, 7150}},
        {5201, 2801, {300, 1260, -64, 11}, {60, 1020, 4856, 491}, {551, 1060, 4335, 431}, {-124, -49}},
        {9000, 6000, {300, 1260, 3735, 3210}, {60, 1020, 8655, 3690}, {4350, 1060, 4335, 3630}, {3675, 3150}},
    };
    for (const auto& c : cases) {
        auto l = frameLayout(c.W, c.H);
        ASSERT_TRUE(l) << c.W << "x" << c.H;
        EXPECT_EQ(l->picture, c.picture) << c.W << "x" << c.H;
        EXPECT_EQ(l->widePage, c.wide) << c.W << "x" << c.H;
        EXPECT_EQ(l->narrowPage, c.narrow) << c.W << "x" << c.H;
        EXPECT_EQ(l->sectionDrawing, c.drawing) << c.W << "x" << c.H;
    }
}

// The width must exceed 5200 and the height 2800. Falling short in one of them is enough for an
// empty result, and the limits themselves are already too small.
TEST(FrameLayout, TooSmallMovesNothing) {
    EXPECT_FALSE(frameLayout(12120, 2800));
    EXPECT_FALSE(frameLayout(5200, 9225));
    EXPECT_FALSE(frameLayout(5000, 2000));
    EXPECT_TRUE(frameLayout(5201, 2801));
}

}  // namespace
}  // namespace design
