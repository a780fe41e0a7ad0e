// Figures of the weight and buoyancy pages: frame and scale, the element overlays and which
// figures a list holds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/body/body_figures.h"
#include "engine/body/body_test_fixture.h"
#include "engine/body/weight_step.h"
#include "engine/core/engine_data.h"
#include "engine/core/section_drawing.h"
#include "platform/textfile.h"

namespace engine {
namespace {

TEST(BodyFigureFrame, SectionFitsASquareOf1800Units) {
    struct Case {
        double minX, maxX, minY, maxY;
        double s;
        int y0, height;
    };
    const Case cases[] = {
        // 20 m wide, 10 m high: the width governs, s = 1800 / 20 = 90, y0 = 900 + 450,
        // height line (1350 + 500) / 100 = 18.
        {0, 20, -5, 5, 90, 1350, 18},
        // 10 m wide, 20 m high: s = 90, y0 = 1800 + 450, height (2250 + 500) / 100 = 27.
        {-3, 7, -18, 2, 90, 2250, 27},
        // 30 m wide, 6 m high: s = 60, y0 = 360 + 450, height (810 + 500) / 100 = 13.
        {-10, 20, -4, 2, 60, 810, 13},
    };
    for (const Case& c : cases) {
        const BodyFigureFrame f = bodyFigureFrame(c.minX, c.maxX, c.minY, c.maxY);
        EXPECT_DOUBLE_EQ(f.s, c.s);
        EXPECT_EQ(f.y0, c.y0);
        EXPECT_EQ(f.heightHundreds, c.height);
    }
}

class BodyFiguresTest : public test::BodyTest {
protected:
    void SetUp() override {
        BodyTest::SetUp();
        resetElementLists();
        for (int k = 0; k < kPageNumbers; ++k) PageNumberTable[static_cast<std::size_t>(k)] = k;
        list_ = std::make_unique<ElementList>();
    }
    std::unique_ptr<ElementList> list_;
};

TEST_F(BodyFiguresTest, DivisionLinesAndElementNumbers) {
    blockTable.blocks[0].kind = kBlockRectangle;
    blockTable.blocks[1].kind = kBlockCaisson;
    ElementList& list = *list_;
    list.count = 2;
    ElementRecord& e = list.elements[0];
    e.blockSlot = 0;
    e.rowCount = 10;
    e.rows[0].x = 1.0;
    e.rows[0].y = 1.5;
    e.rows[9].x = 2.0;
    e.rows[9].y = 0.0;
    e.lineCount = 1;
    e.lines[0] = DivisionLine{0, 0, 2, 3};
    list.elements[1].blockSlot = 1;   // a caisson's members carry no numbers
    list.elements[1].rowCount = 3;
    list.designLevel = 2.0;
    list.lineFrontX = 0;
    list.lineFrontY = 1;
    list.lineBackX = 10;
    list.lineBackY = 2;

    // Mapping: x0 1100, y0 1350, 90 units a metre from (0, 0).
    FigureList fig;
    drawDivisionLines(list, fig, 1100, 1350, 90, 0, 0, 20, kDivisionDesignLevel);
    drawDivisionLines(list, fig, 1100, 1350, 90, 0, 0, 20, kDivisionRockSeated);
    drawDivisionLines(list, fig, 1100, 1350, 90, 0, 0, 20, kDivisionPlain);
    drawElementNumbers(list, fig, 1100, 1350, 90, 0, 0);
    const std::vector<std::string> expected = {
        "L 1100 1350 1280 1080 1 2",
        // design level 2.0 m at y 1350 - 180, from x0 - 50 to x0 + 1800 + 50
        "L 1050 1170 2950 1170 3 2",
        "L 1100 1350 1280 1080 1 2",
        // rock-seated line (0, 1) - (10, 2)
        "L 1100 1260 2000 1170 2 2",
        "L 1100 1350 1280 1080 1 2",
        // "1" at (1190 - 10, 1215 + 20); "10" of two bytes at (1280 - 20, 1350 + 20)
        "K 1180 1235   40   40    0 2",
        "1",
    };
    ASSERT_GE(fig.lines().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(fig.lines()[i], expected[i]) << i;
    const auto& lines = fig.lines();
    EXPECT_EQ(lines.size(), expected.size() + 2 * 9);   // ten numbers of the rectangle, none of the caisson
    EXPECT_EQ(lines[lines.size() - 2], "K 1260 1370   40   40    0 2");
    EXPECT_EQ(lines.back(), "10");
}

// A block of one piece has its number's centroid at its label point, where its letter
// stands: in a figure that places its free texts, the number leaves the letter, a fifth of
// the size apart at least, and stays near its centroid. The letter "A" (one byte, 20 units
// wide) of the label point (1, 1.5) stands from 1190 - 10 = 1180 to 1200 at y 1215 + 20. The
// number of a piece elsewhere stays.
TEST_F(BodyFiguresTest, ANumberAtItsBlocksLetterStandsBesideIt) {
    BlockRecord& b = blockTable.blocks[0];
    b.kind = kBlockRectangle;
    b.labelX = 1.0;
    b.labelY = 1.5;
    checkPointCount = 1;
    checkPoints[0].memberFlags[0] = 1;
    ElementList& list = *list_;
    list.count = 1;
    ElementRecord& e = list.elements[0];
    e.blockSlot = 0;
    e.rowCount = 2;
    e.rows[0].x = 1.0;
    e.rows[0].y = 1.5;
    e.rows[1].x = 4.0;
    e.rows[1].y = 1.5;
    FigureList fig;
    fig.beginFigure("BDV00.PZK", 30);
    fig.placeFreeTexts({0, 0, 4200, 3000});
    drawWallSection(fig, 1100, 1350, 90, 0, 0);
    drawElementNumbers(list, fig, 1100, 1350, 90, 0, 0);
    fig.endFigure();
    const auto lines = fig.lines();
    const auto letter = std::find(lines.begin(), lines.end(), "A");
    ASSERT_NE(letter, lines.end());
    EXPECT_EQ(*(letter - 1), "K 1180 1235   40   40    0 2");
    const auto one = std::find(letter, lines.end(), "1");
    ASSERT_NE(one, lines.end());
    int x, y;
    ASSERT_EQ(std::sscanf((one - 1)->c_str(), "K %d %d", &x, &y), 2);
    const bool apart = x >= 1200 + 8 || x + 20 <= 1180 - 8 || y <= 1195 - 8 || y - 40 >= 1235 + 8;
    EXPECT_TRUE(apart) << x << ", " << y;
    EXPECT_LE(std::hypot(std::max({0, 1190 - (x + 20), x - 1190}), std::max({0, 1215 - y, (y - 40) - 1215})), 100);
    const auto two = std::find(one, lines.end(), "2");
    ASSERT_NE(two, lines.end());
    EXPECT_EQ(*(two - 1), "K 1450 1235   40   40    0 2");
}

std::vector<std::string> figureNames(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const std::string& l : lines)
        if (l.size() > 4 && l.compare(l.size() - 4, 4, ".PZK") == 0) names.push_back(l);
    return names;
}

TEST_F(BodyFiguresTest, WhichFiguresAListHolds) {
    // One weight list for every tide level: BDV00 only, even with tide level 0 not in use.
    condition.tideInUse[0] = 2;
    condition.tideInUse[1] = 1;
    condition.tideInUse[2] = condition.tideInUse[3] = 2;
    WeightSingleListFlag = 1;
    writeWeightFigures();
    auto lines = platform::readTextLines(folder_ / "08JIJYU.PZA");
    ASSERT_TRUE(lines);
    EXPECT_EQ(figureNames(*lines), std::vector<std::string>{"BDV00.PZK"});
    EXPECT_EQ(lines->back(), "$E");

    WeightSingleListFlag = 0;
    writeWeightFigures();
    lines = platform::readTextLines(folder_ / "08JIJYU.PZA");
    EXPECT_EQ(figureNames(*lines), std::vector<std::string>{"BDV01.PZK"});

    // The buoyancy list ends with the whole section, also when no tide level has a figure;
    // a design column gets a figure only where its level differs from the tide level.
    writeBuoyancyFigures();
    lines = platform::readTextLines(folder_ / "09FURYOKUA.PZA");
    ASSERT_TRUE(lines);
    EXPECT_EQ(figureNames(*lines), std::vector<std::string>{"FDVA-ALL.PZK"});

    auto& table = checkPointLoadTables()[1];
    table.buoyancyActs = 1;
    table.levelFactorDiffers[10] = 1;
    writeBuoyancyFigures();
    lines = platform::readTextLines(folder_ / "09FURYOKUA.PZA");
    EXPECT_EQ(figureNames(*lines), (std::vector<std::string>{"FDVA10.PZK", "FDVA110.PZK", "FDVA-ALL.PZK"}));
}

}  // namespace
}  // namespace engine
