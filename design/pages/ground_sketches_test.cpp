// Tests of the ground page's sketches: what each picture shows, read from the recording
// canvas.
#include "design/pages/ground_sketches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace design {
namespace {

// Draws one picture on a canvas of its own size and returns its captions in drawing order, without
// their positions.
std::vector<std::string> textsOf(int picture) {
    RecordingCanvas c(kGroundSketchWidth, groundSketchHeight(picture));
    drawGroundSketch(c, picture);
    std::vector<std::string> t;
    for (const DrawOp& op : c.texts()) t.push_back(op.text);
    return t;
}

// Looks for `part` inside the captions, since some hold several names: "SCP改良地盤" is found in
// "SCP改良地盤  砂杭". For the same reason an absent "s1" also rules out "Ts1".
bool has(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// The absent lists matter as much as the shown ones: they catch a picture that draws the layers or
// widths of another kind.
TEST(GroundSketches, EachPictureShowsItsGroundAndDimensions) {
    struct Case {
        int picture;
        std::vector<std::string> shown, absent;
    };
    const Case cases[] = {
        {1, {"砂質土地盤", "ＤS1", "ＤS2", "海底面", "土かぶり用"}, {"ＤN1", "粘性土地盤", "s1"}},
        {2, {"砂質土地盤", "粘性土地盤", "ＤS1", "ＤN1", "ＤN2"}, {"岩盤"}},
        {3, {"粘性土地盤", "ＤN1", "ＤN2"}, {"ＤS1", "砂質土地盤"}},
        {4, {"砂質土地盤", "SCP改良地盤", "砂杭", "ＤN1"}, {"岩盤"}},
        {5, {"SCP改良地盤", "砂杭", "ＤS1", "ＤS2"}, {"ＤN1"}},
        {8, {"砂質土地盤", "s1", "l1", "l2", "s2", "Ts1", "Tl1", "Tl2", "Ts2"}, {"ＤN1"}},
        {9, {"粘性土地盤", "ＤN1", "Ts2"}, {"ＤS1"}},
        {10, {"岩盤", "ＤS1", "基礎捨石"}, {"ＤS2", "海底面"}},
    };
    for (const Case& c : cases) {
        const auto texts = textsOf(c.picture);
        for (const std::string& s : c.shown) EXPECT_TRUE(has(texts, s)) << c.picture << " " << s;
        for (const std::string& s : c.absent) EXPECT_FALSE(has(texts, s)) << c.picture << " " << s;
    }
    // Number 6 still gets a canvas height of 2625, but nothing is drawn on it.
    EXPECT_TRUE(textsOf(6).empty());
    EXPECT_EQ(groundSketchHeight(8), 2985);
    EXPECT_EQ(groundSketchHeight(1), 2625);
}

// Relies on the water level being the first line drawn; drawing anything before it breaks this
// test.
TEST(GroundSketches, WaterLevelInCyanAcrossThePicture) {
    RecordingCanvas c(kGroundSketchWidth, groundSketchHeight(1));
    drawGroundSketch(c, 1);
    const auto lines = c.lines();
    // front() on an empty list is undefined, so the test stops here if nothing was drawn.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().colour, (Rgb{0, 255, 255}));
    EXPECT_EQ(lines.front().x2 - lines.front().x1, kGroundSketchWidth);
}

}  // namespace
}  // namespace design
