// The dimension line of the explanatory figures and rotated text, drawn through the
// recording canvas and on an image: the recording keeps angle and size; on an image, text at
// 90 degrees runs upward from its position with its characters to the right of it.
#include "design/drawing/canvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "design/drawing/drawing_test_support.h"

namespace design {
namespace {

using Segment = std::array<int, 4>;

std::vector<Segment> segments(const RecordingCanvas& c)
{
    std::vector<Segment> out;
    for (const DrawOp& op : c.lines()) out.push_back({op.x1, op.y1, op.x2, op.y2});
    return out;
}

TEST(DimensionLine, HeadsByTheirCode)
{
    // The line (1000, 500) to (1000, 2000); a head is 45 to either side and 105 back.
    const Segment line = {1000, 500, 1000, 2000};
    const Segment down1 = {1000, 2000, 955, 1895}, down2 = {1000, 2000, 1045, 1895};
    const Segment up1 = {1000, 500, 955, 605}, up2 = {1000, 500, 1045, 605};
    struct Case {
        int heads;
        std::vector<Segment> drawn;
    };
    const std::vector<Case> cases = {
        {3, {line, down1, down2, up1, up2}}, {1, {line, down1, down2}}, {2, {line, up1, up2}}, {0, {line}}, {4, {line}},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas(5760, 5460);
        canvas.setForeColour({255, 255, 0});
        drawDimensionLine(canvas, 1000, 500, 1000, 2000, c.heads);
        EXPECT_EQ(segments(canvas), c.drawn) << c.heads;
        for (const DrawOp& op : canvas.lines()) EXPECT_EQ(op.colour, (Rgb{255, 255, 0})) << "the canvas's colour";
    }
}

// The box around the lit pixels of a black image.
QRect litArea(const QImage& image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::black)) r |= QRect(x, y, 1, 1);
    return r;
}

TEST(CanvasRotatedText, RecordedWithItsAngle)
{
    RecordingCanvas c(3000, 3000);
    c.setForeColourIndex(11);
    c.printRotated(450, 600, "12.5", 9, 90);
    ASSERT_EQ(c.texts().size(), 1u);
    const DrawOp t = c.texts()[0];
    EXPECT_EQ(t.x1, 450);
    EXPECT_EQ(t.y1, 600);
    EXPECT_EQ(t.angle, 90);
    EXPECT_EQ(t.pointSize, 9);
    EXPECT_EQ(t.colour, (Rgb{0, 255, 255}));
}

TEST(CanvasRotatedText, NinetyDegreesRunUpwardRightOfThePosition)
{
    design::testing::testApplication();
    for (int angle : {0, 90}) {
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter p(&image);
            PainterCanvas c(p, 3000, 3000);
            c.setForeColourIndex(15);
            c.printRotated(1500, 1500, "ABCDEF", 9, angle);  // at pixel (100, 100)
        }
        const QRect lit = litArea(image);
        ASSERT_FALSE(lit.isEmpty()) << angle;
        EXPECT_GE(lit.left(), 100) << angle;
        if (angle == 0) {
            EXPECT_GE(lit.top(), 100);
            EXPECT_GT(lit.width(), lit.height()) << "horizontal";
        } else {
            EXPECT_LE(lit.bottom(), 100) << "upward from the position";
            EXPECT_GT(lit.height(), lit.width()) << "vertical";
            EXPECT_LE(lit.right(), 100 + 12) << "within a 9-point cell of 12 pixels";
        }
    }
}

}  // namespace
}  // namespace design
