// The dimension line of the explanatory figures, drawn through the recording canvas.
#include "design/drawing/canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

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

}  // namespace
}  // namespace design
