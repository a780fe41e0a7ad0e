#include "design/pages/section_picture_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace design {
namespace {

SectionViewState view(double scale, double xMin, double yMax, int width = 6795, int height = 6375) {
    SectionViewState v;
    v.pictureWidth = width;
    v.pictureHeight = height;
    v.scale = scale;
    v.xMin = xMin;
    v.yMax = yMax;
    v.xMax = xMin + width / scale;
    v.yMin = yMax - height / scale;
    return v;
}

TEST(SectionPictureZoom, BringsTheClickedPointToTheCentreAtTheNewScale) {
    struct Case {
        const char* what;
        SectionViewState before;
        int16_t mode;
        double x, y;  // twips
        double scale, xMin, xMax, yMin, yMax;
    };
    const Case cases[] = {
        // At (0, 0) twips the point (-10, 20) m; s' = 125; half widths 3397.5 / 125 = 27.18 and
        // 3187.5 / 125 = 25.5.
        {"zoom in at the corner", view(100, -10, 20), kZoomIn, 0, 0, 125, -37.18, 17.18, -5.5, 45.5},
        // The centre (3000, 2000) twips is (30, -20) m; s' = 80: half widths 37.5 and 25.
        {"zoom out at the centre", view(100, 0, 0, 6000, 4000), kZoomOut, 3000, 2000, 80, -7.5, 67.5, -45, 5},
        // 9000 x 1.25 = 11250 is held at 10000; the view is centred on (-10, 20) all the same:
        // half widths 0.33975 and 0.31875.
        {"largest scale", view(9000, -10, 20), kZoomIn, 0, 0, 10000, -10.33975, -9.66025, 19.68125, 20.31875},
        // 0.000011 x 0.8 = 0.0000088 is held at 0.00001 (half widths 339 750 000 and 318 750 000 m).
        {"smallest scale", view(0.000011, 0, 0, 6795, 6375), kZoomOut, 0, 0, 0.00001, -339750000, 339750000, -318750000,
         318750000},
    };
    for (const Case& c : cases) {
        SectionViewState v = c.before;
        zoomSectionView(v, c.mode, c.x, c.y);
        const double tolerance = 1e-9 * std::max(1.0, std::fabs(c.xMin));
        EXPECT_DOUBLE_EQ(v.scale, c.scale) << c.what;
        EXPECT_NEAR(v.xMin, c.xMin, tolerance) << c.what;
        EXPECT_NEAR(v.xMax, c.xMax, tolerance) << c.what;
        EXPECT_NEAR(v.yMin, c.yMin, tolerance) << c.what;
        EXPECT_NEAR(v.yMax, c.yMax, tolerance) << c.what;
    }
    SectionViewState v = view(100, -10, 20), before = v;
    zoomSectionView(v, kZoomNone, 100, 100);
    EXPECT_EQ(v.scale, before.scale);
    EXPECT_EQ(v.xMin, before.xMin);
}

TEST(SectionPictureZoom, RepeatedClicksStopAtTheLimitsButStillRecentre) {
    SectionViewState v = view(100, 0, 0);
    for (int i = 0; i < 60; ++i) zoomSectionView(v, kZoomIn, 3397.5, 3187.5);
    EXPECT_EQ(v.scale, kZoomScaleMax);
    // A click 1000 twips right of the centre moves the centre by 0.1 m at 10000 twips a metre.
    const double centre = (v.xMin + v.xMax) / 2;
    zoomSectionView(v, kZoomIn, 3397.5 + 1000, 3187.5);
    EXPECT_EQ(v.scale, kZoomScaleMax);
    EXPECT_NEAR((v.xMin + v.xMax) / 2, centre + 0.1, 1e-9);
    for (int i = 0; i < 200; ++i) zoomSectionView(v, kZoomOut, 0, 0);
    EXPECT_EQ(v.scale, kZoomScaleMin);
}

TEST(SectionPictureScroll, EachChangeMovesTheViewOneStepInItsDirection) {
    // At 100 twips a metre one step of 200 twips is 2 m.
    SectionViewState v = view(100, -10, 20);
    int16_t last = 0;
    ASSERT_TRUE(scrollSectionViewAcross(v, 1, last));
    EXPECT_DOUBLE_EQ(v.xMin, -8);
    EXPECT_DOUBLE_EQ(v.xMax, -10 + 67.95 + 2);
    EXPECT_EQ(last, 1);
    // A jump to the end of the bar is one step too; a smaller value steps back.
    scrollSectionViewAcross(v, 32767, last);
    EXPECT_DOUBLE_EQ(v.xMin, -6);
    scrollSectionViewAcross(v, 0, last);
    EXPECT_DOUBLE_EQ(v.xMin, -8);
    EXPECT_EQ(last, 0);
    // A greater vertical value moves the view down: both levels fall by 2 m.
    int16_t lastV = 0;
    ASSERT_TRUE(scrollSectionViewUpDown(v, 5, lastV));
    EXPECT_DOUBLE_EQ(v.yMax, 18);
    EXPECT_DOUBLE_EQ(v.yMin, 20 - 63.75 - 2);
    scrollSectionViewUpDown(v, -3, lastV);
    EXPECT_DOUBLE_EQ(v.yMax, 20);
    EXPECT_EQ(lastV, -3);
    // Before any fit (scale 0) nothing moves and the value is not taken.
    SectionViewState unfitted = view(100, -10, 20);
    unfitted.scale = 0;
    int16_t kept = 4;
    EXPECT_FALSE(scrollSectionViewAcross(unfitted, 9, kept));
    EXPECT_FALSE(scrollSectionViewUpDown(unfitted, 9, kept));
    EXPECT_EQ(kept, 4);
    EXPECT_EQ(unfitted.xMin, -10);
}

TEST(SectionPictureCoordinates, TwoDecimalsPaddedToSevenAndHeldWithin999_99) {
    const std::pair<std::pair<double, double>, const char*> cases[] = {
        {{12.5, -3.25}, "X:  12.50 Y:  -3.25"},
        {{1234.5, 0}, "X: 999.99 Y:   0.00"},
        {{-1234.5, -999.995}, "X:-999.99 Y:-999.99"},
        {{0.125, 100.004}, "X:   0.13 Y: 100.00"},  // an exact tie rounds away from zero
    };
    for (const auto& [point, text] : cases) EXPECT_EQ(pointerCoordinateText(point.first, point.second), text);
}

}  // namespace
}  // namespace design
