/*
 * Draws each sketch on a recording canvas and checks the recorded operations instead of pixels:
 * first the letters and depth names, then the colour, position and bounds of the lines.
 */
#include "design/pages/wave_sketches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace design {
namespace {

std::vector<std::string> textsOf(int picture) {
    RecordingCanvas c(kWaveSketchTwips, kWaveSketchTwips);
    drawWaveSketch(c, picture);
    std::vector<std::string> t;
    for (const DrawOp& op : c.texts()) t.push_back(op.text);
    // Sorting frees the expected lists from the drawing order; capitals come before small letters,
    // and "h'" before "hb".
    std::sort(t.begin(), t.end());
    return t;
}

TEST(WaveSketches, TheSeaBedPositionsAndDepthsOfEachPicture) {
    EXPECT_EQ(textsOf(6), (std::vector<std::string>{"A", "B", "C", "D", "S.W.L.", "d", "h", "h'", "hb"}));
    EXPECT_EQ(textsOf(7), (std::vector<std::string>{"A", "B", "S.W.L.", "d", "h"}));
}

TEST(WaveSketches, TheStillWaterLevelCrossesThePictureInsideIt) {
    for (int picture : {6, 7}) {
        RecordingCanvas c(kWaveSketchTwips, kWaveSketchTwips);
        drawWaveSketch(c, picture);
        const auto lines = c.lines();
        const bool water = std::any_of(lines.begin(), lines.end(), [](const DrawOp& l) {
            return l.y1 == l.y2 && l.x1 == 0 && l.x2 == kWaveSketchTwips && l.colour == Rgb{0, 0, 255};
        });
        EXPECT_TRUE(water) << picture;
        // Both ends of each line count, and the edges 0 and kWaveSketchTwips are still inside.
        for (const DrawOp& l : lines)
            for (int v : {l.x1, l.y1, l.x2, l.y2}) EXPECT_TRUE(v >= 0 && v <= kWaveSketchTwips) << picture;
    }
}

}  // namespace
}  // namespace design
