/*
 * Compares what the drawing functions of the level columns, dimension lines and arrow heads record
 * in a FigureList with exact text lines, so coordinates, column widths and the order of output are
 * all pinned. The functions read shared engine data, which the fixture resets before a test fills
 * in the points, tide levels or check points it needs. A test then draws into a fresh list and
 * compares either the full list of lines or just its texts.
 */
#include "engine/core/marks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine_data.h"

namespace engine {
namespace {

class Marks : public ::testing::Test {
protected:
    // The engine data outlive a test, so they are reset here. Value 2 takes the four tide levels
    // out of the columns; a test that wants one sets its entry to 1.
    void SetUp() override {
        resetEngineData();
        for (int t = 0; t < 4; ++t) condition.tideInUse[t] = 2;
    }
    // A text takes two lines, a "K " record with position and size and then the string itself. The
    // loop stops one line early so that l[i + 1] exists.
    static std::vector<std::string> texts(const FigureList& f) {
        std::vector<std::string> out;
        const auto& l = f.lines();
        for (std::size_t i = 0; i + 1 < l.size(); ++i)
            if (l[i].rfind("K ", 0) == 0) out.push_back(l[i + 1]);
        return out;
    }
};

// From the tip (200, 100) each line runs 35 back along the shaft, to x 165, and 12 to one side, to
// y 88 or 112. Coincident points and an oblique shaft both draw nothing and differ only in the
// return value.
TEST_F(Marks, ArrowHeads) {
    FigureList right;
    EXPECT_EQ(drawArrowHead(right, 100, 100, 200, 100, 2, 35, 12), 0);
    EXPECT_EQ(right.lines(), (std::vector<std::string>{"L  200  100  165   88 0 2", "L  200  100  165  112 0 2"}));
    FigureList down;
    drawArrowHead(down, 100, 100, 100, 200, 2, 35, 12);
    EXPECT_EQ(down.lines(), (std::vector<std::string>{"L  100  200   88  165 0 2", "L  100  200  112  165 0 2"}));
    FigureList none;
    EXPECT_EQ(drawArrowHead(none, 100, 100, 100, 100, 2, 35, 12), 1);
    EXPECT_EQ(drawArrowHead(none, 100, 100, 200, 150, 2, 35, 12), 0);
    EXPECT_TRUE(none.lines().empty());
}

TEST_F(Marks, HorizontalDimensionSpansRowsAndOverall) {
    // Points given out of order; two spans of 100 units and an overall span of 200.
    const double xs[3] = {2, 0, 1};
    for (int variant = 0; variant < 2; ++variant) {
        // The first pass leaves the set sorted, so the second one starts again from the unsorted
        // points.
        resetEngineData();
        dimensionPoints.count[1] = 3;
        std::copy(xs, xs + 3, dimensionPoints.x[1]);
        if (variant == 1) {   // a point 0.00005 m from another counts as the same point
            dimensionPoints.count[1] = 4;
            dimensionPoints.x[1][3] = 2.00005;
        }
        FigureList fig;
        // At scale 100 the points 0, 1 and 2 land on x 1000, 1100 and 1200. The first text starts
        // at 988, 62 left of its span's middle 1050, and so reaches about 1112, past the 1088
        // where the second one starts.
        EXPECT_EQ(drawHorizontalDimension(fig, 1, 1000, 2000, 100, 0, 0, 5), 0);
        const std::vector<std::string> expected = {
            "L 1000 2140 1000 2160 0 2",
            "L 1100 2140 1100 2160 0 2", "L 1000 2150 1100 2150 0 2", "K  988 2135   50   50    0 2", "1.000",
            // the second text would overlap the first in row 1: it goes to row 2
            "L 1200 2140 1200 2160 0 2", "L 1100 2150 1200 2150 0 2", "K 1088 2215   50   50    0 2", "1.000",
            "L 1000 2265 1000 2285 0 2", "L 1200 2265 1200 2285 0 2", "Y 1000 2275 1200 2275   40   20 2",
            "K 1038 2255   50   50    0 2", "2.000",
        };
        EXPECT_EQ(fig.lines(), expected) << variant;
        EXPECT_DOUBLE_EQ(dimensionPoints.x[1][0], 0);   // the set is left sorted
        EXPECT_DOUBLE_EQ(dimensionPoints.x[1][2], 2);
    }
}

// One point and no point at all are both too few.
TEST_F(Marks, DimensionWithFewerThanTwoPointsDrawsNothing) {
    dimensionPoints.count[0] = 1;
    dimensionPoints.count[2] = 0;
    FigureList fig;
    EXPECT_EQ(drawHorizontalDimension(fig, 0, 0, 0, 1, 0, 0, 1), -1);
    EXPECT_EQ(drawVerticalDimension(fig, 2, 0, 0, 1, 0, 0, 1), -1);
    EXPECT_TRUE(fig.lines().empty());
}

TEST_F(Marks, VerticalDimensionTextsRunUpwards) {
    dimensionPoints.count[2] = 2;
    // The upper point comes first, so the expected order also shows the sorting. Figure y grows
    // downwards: level 3 lies at 2000 - 300 = 1700, and the text turned by 90 degrees starts at
    // 1912, 62 below the middle 1850.
    dimensionPoints.y[2][0] = 3;
    dimensionPoints.y[2][1] = 0;
    FigureList fig;
    EXPECT_EQ(drawVerticalDimension(fig, 2, 1000, 2000, 100, 0, 0, 4), 0);
    // Xd = 1000 + 400 + 250; lowest point first: ticks at y 2000 and 1700, an arrow of 300.
    const std::vector<std::string> expected = {
        "L 1640 2000 1660 2000 0 2", "L 1640 1700 1660 1700 0 2", "Y 1650 2000 1650 1700   40   20 2",
        "K 1630 1912   50   50   90 2", "3.000"};
    EXPECT_EQ(fig.lines(), expected);
}

TEST_F(Marks, CloseLevelsArePushedDownWithABentLeader) {
    condition.tideInUse[0] = condition.tideInUse[1] = 1;
    condition.tideLevels[0] = 1.0;
    condition.tideLevels[1] = 0.5;
    TideLabel = {"H.W.L.", "L.W.L.", "", ""};
    WorkingPressureTopLevel = 1.0;   // same level as a listed one: no entry of its own
    WallBottomLevel = 1.0;
    FigureList fig;
    // With k = -2 and c = 0 neither check points nor a case level join in, which leaves the two
    // tide levels. Level 1.0 lies at y 2600 - 100 = 2500 and level 0.5 at 2550.
    drawCaseLevels(fig, 1050, 2600, 100, 0, -2, 0, 0, 0);
    const std::vector<std::string> symbol1 = {"L  510 2500  490 2460 0 2", "L  490 2460  530 2460 0 2",
                                              "L  530 2460  510 2500 0 2", "L  450 2510  570 2510 0 2",
                                              "L  470 2520  550 2520 0 2", "L  490 2530  530 2530 0 2"};
    std::vector<std::string> expected = {"L 1050 2500  420 2500 0 2", "K  540 2488   60   60    0 2",
                                         " H.W.L.  +1.000"};
    expected.insert(expected.end(), symbol1.begin(), symbol1.end());
    // 0.5 m lower is only 50 units: the label moves to 96 units below the one above.
    const std::vector<std::string> second = {"L 1050 2550 1020 2550 0 2", "L 1020 2550  990 2596 0 2",
                                             "L  990 2596  420 2596 0 2", "K  540 2584   60   60    0 2",
                                             " L.W.L.  +0.500"};
    expected.insert(expected.end(), second.begin(), second.end());
    const std::vector<std::string> symbol2 = {"L  510 2596  490 2556 0 2", "L  490 2556  530 2556 0 2",
                                              "L  530 2556  510 2596 0 2", "L  450 2606  570 2606 0 2",
                                              "L  470 2616  550 2616 0 2", "L  490 2626  530 2626 0 2"};
    expected.insert(expected.end(), symbol2.begin(), symbol2.end());
    EXPECT_EQ(fig.lines(), expected);
}

TEST_F(Marks, TideEntriesAndCheckPointLabels) {
    condition.tideInUse[0] = condition.tideInUse[1] = condition.tideInUse[2] = 1;
    condition.tideLevels[0] = condition.tideLevels[1] = condition.tideLevels[2] = 1.0;
    TideLabel = {"H.W.L.", "H.W.L.", "任意", ""};
    WorkingPressureTopLevel = 1.0;
    WallBottomLevel = 1.0;
    checkPointCount = 3;
    checkPoints[2].checkLevel = -2.0;
    FigureList letters;
    // k is a zero-based index, so 2 picks the third check point, shown as letter c or as number 3
    // depending on checkPointNotation.
    drawCaseLevels(letters, 1050, 2600, 10, -10, 2, 0, 0, 0);
    // Same level and name once, same level with another name twice. The check-point label
    // " c点  " follows the leading blank of " %s%+8.3f".
    EXPECT_EQ(texts(letters), (std::vector<std::string>{" H.W.L.  +1.000", " 任意  +1.000", "  c点    -2.000"}));
    condition.checkPointNotation = 1;
    FigureList numbers;
    drawCaseLevels(numbers, 1050, 2600, 10, -10, 2, 0, 0, 0);
    EXPECT_EQ(texts(numbers).back(), "  Sec.3    -2.000");
    // The right-hand column aligns the labels to the longest one (" Sec.3 ", 7 bytes).
    FigureList right;
    // This column takes the single tide level t = 0, so the third tide entry, listed on the left,
    // does not appear here.
    drawCheckPointLevels(right, 0, 2600, 10, -10, 2, 0, 0, 0);
    EXPECT_EQ(texts(right), (std::vector<std::string>{" H.W.L.  +1.000", " Sec.3   -2.000"}));
}

}  // namespace
}  // namespace engine
