// Figures painted into an image: what a chain of line records and an upright text look like.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <functional>

#include "viewer/app/paint.h"

namespace viewer {
namespace {

class FigurePaint : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "paint_test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    static void TearDownTestSuite() { delete app_; }

    // The figure on a white image, one drawing unit a pixel.
    static QImage paint(const Figure& figure) {
        QImage image(120, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        setSheetTransform(p, 4);       // 4 pixels a millimetre
        paintFigure(p, figure, 0.25);  // 0.25 mm a unit
        p.end();
        return image;
    }
    // Pixels of the box [x0, x1) x [y0, y1) that `is` holds for.
    static int count(const QImage& image, int x0, int x1, int y0, int y1, const std::function<bool(QColor)>& is) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += is(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    }
    static bool ink(QColor c) { return c.lightness() < 160; }

    static QApplication* app_;
};
QApplication* FigurePaint::app_ = nullptr;

LineRecord line(int x1, int y1, int x2, int y2, Colour colour = {}, int type = 0) {
    return LineRecord{{x1, y1}, {x2, y2}, type, 3, colour};
}

// Curves come as chains of segments and are drawn as one line; segments that do not meet,
// or change colour or line type where they meet, stay what they are.
TEST_F(FigurePaint, LineChainsJoinOnlyWhereSegmentsMeetWithOnePen) {
    const Colour red{255, 0, 0}, blue{0, 0, 255};
    Figure f;
    f.records = {line(0, 10, 40, 10),          line(60, 10, 100, 10),           // a gap at x 40 .. 60
                 line(0, 30, 50, 30, red),     line(50, 30, 100, 30, blue),     // one point, two colours
                 line(10, 50, 50, 50),         line(50, 50, 50, 90),            // a corner
                 line(60, 50, 100, 50, {}, 1), line(100, 50, 100, 90, {}, 0)};  // dashed, then solid
    const QImage image = paint(f);

    EXPECT_GT(count(image, 10, 30, 9, 12, ink), 15);
    EXPECT_GT(count(image, 70, 90, 9, 12, ink), 15);
    EXPECT_EQ(count(image, 44, 56, 6, 14, ink), 0) << "the gap between two segments was drawn over";

    auto reddish = [](QColor c) { return c.red() > 150 && c.blue() < 100; };
    auto bluish = [](QColor c) { return c.blue() > 150 && c.red() < 100; };
    EXPECT_GT(count(image, 5, 45, 28, 32, reddish), 30);
    EXPECT_EQ(count(image, 55, 95, 28, 32, reddish), 0) << "the blue half took the red pen";
    EXPECT_GT(count(image, 55, 95, 28, 32, bluish), 30);

    EXPECT_GT(count(image, 15, 45, 49, 52, ink), 25);  // both legs of the corner
    EXPECT_GT(count(image, 49, 52, 55, 85, ink), 25);
    // The dashed leg keeps its gaps (dashes of 8 units, gaps of 4 at this scale); the solid
    // leg after it has none, so it did not take the dashed pen.
    int gapsAcross = 0, gapsDown = 0;
    for (int x = 64; x < 96; ++x) gapsAcross += count(image, x, x + 1, 48, 53, ink) == 0 ? 1 : 0;
    for (int y = 54; y < 86; ++y) gapsDown += count(image, 98, 103, y, y + 1, ink) == 0 ? 1 : 0;
    EXPECT_GT(gapsAcross, 4) << "the dashed leg is drawn solid";
    EXPECT_EQ(gapsDown, 0) << "the solid leg after the dashed one has gaps";
}

// An upright text: its cells are half its height wide, blanks included, and the bottom of
// its cells sits on its point.
TEST_F(FigurePaint, UprightTextKeepsItsCellsAndStandsOnItsPoint) {
    Figure f;
    // Height 20: cells of 10 units from x 10; "1" in cell 0 (10 .. 20), two blanks, "2" in
    // cell 3 (40 .. 50), one blank, "3" in cell 5 (60 .. 70).
    f.records = {TextRecord{{10, 80}, 20, 20, 0, 0, "1  2 3"}};
    const QImage image = paint(f);

    EXPECT_GT(count(image, 10, 20, 60, 80, ink), 5);
    EXPECT_EQ(count(image, 21, 39, 55, 85, ink), 0) << "a character was drawn in a blank cell";
    EXPECT_GT(count(image, 40, 50, 60, 80, ink), 5);
    EXPECT_EQ(count(image, 51, 59, 55, 85, ink), 0);
    EXPECT_GT(count(image, 60, 70, 60, 80, ink), 5);
    EXPECT_EQ(count(image, 0, 120, 82, 100, ink), 0) << "the text hangs below its point";
    EXPECT_EQ(count(image, 0, 120, 0, 55, ink), 0) << "the text stands too high";
}

}  // namespace
}  // namespace viewer
