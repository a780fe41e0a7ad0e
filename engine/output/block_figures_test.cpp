#include "engine/output/block_figures.h"
#include "engine/output/block_figure_draft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/body/body_test_fixture.h"
#include "engine/core/engine_data.h"
#include "engine/core/section_polygons.h"
#include "platform/textfile.h"

namespace engine {
namespace {

class BlockFiguresTest : public test::BodyTest {
protected:
    void cellular(int slot, const char* name) {
        BlockRecord& b = block(slot);
        b.kind = kBlockCellular;
        b.name = name;
        b.footingType = 5;
        b.caissonHeight = 3.0;
        b.caissonWidth = 7.0;
        b.caissonLength = 5.0;
        b.sideWallThicknessAcross = b.sideWallThicknessAlong = 0.4;
        b.partitionThicknessAcross = b.partitionThicknessAlong = 0.3;
        b.verticalHaunch = 0.15;
        b.roomsAcross = b.roomsAlong = 2;
        b.roomWidths[0] = b.roomWidths[1] = 2.95;
        b.roomLengths[0] = b.roomLengths[1] = 1.95;
        ASSERT_EQ(buildEngineBlockOutline(slot), 0);
    }
};

TEST_F(BlockFiguresTest, NoCaissonLikeBlockWritesNothing) {
    std::vector<std::string> names;
    EXPECT_EQ(writeBlockFigures(names), -1);
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(std::filesystem::exists(folder_ / "01SKJKNS.PZA"));
}

TEST_F(BlockFiguresTest, OneFigurePerBlockNamedBySlot) {
    cellular(0, "セル1");
    cellular(3, "セル2");
    std::vector<std::string> names;
    ASSERT_EQ(writeBlockFigures(names), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"BLKSNP00.PZK", "BLKSNP03.PZK"}));
    const auto lines = platform::readTextLines(folder_ / "01SKJKNS.PZA");
    ASSERT_TRUE(lines);
    const std::vector<std::string> head = {"BLKSNP00.PZK",
                                           "46  65",
                                           "L  100  100 4000  100 0 3",
                                           "L 4000  100 4000 6000 0 3",
                                           "L 4000 6000  100 6000 0 3",
                                           "L  100 6000  100  100 0 3",
                                           "L  100  300 4000  300 0 3",
                                           "K  300  250  100  100    0 2",
                                           " 〈 セル1 〉",
                                           "#断面図-本体"};
    ASSERT_GT(lines->size(), head.size());
    EXPECT_EQ(std::vector<std::string>(lines->begin(), lines->begin() + static_cast<long>(head.size())), head);
    int ends = 0;
    for (const auto& l : *lines) ends += l == "$E";
    EXPECT_EQ(ends, 2);
    EXPECT_NE(std::find(lines->begin(), lines->end(), "BLKSNP03.PZK"), lines->end());
}

// Views 7.0 + 5.0 wide and 3.0 + 5.0 high: 3000 / 12 = 250 against 4200 / 8 = 525, so the
// width sets the scale; the section stands at y = 3.0 x 250 + 300 + 600.
TEST_F(BlockFiguresTest, LayoutTakesTheSmallerScale) {
    ViewExtents e;
    e.section = {0, 7, -5, -2};
    e.side = {0, 5, 0, 3};
    e.plan = {0, 7, 0, 5};
    const FigureLayout l = layoutBlockFigure(e, "x");
    EXPECT_DOUBLE_EQ(l.s, 250);
    EXPECT_EQ(l.sectionX, 200);
    EXPECT_EQ(l.sectionY, 750 + 300 + 600);
    EXPECT_EQ(l.sideX, 200 + 1750 + 300 + 100);
    EXPECT_EQ(l.sideY, l.sectionY);
    EXPECT_EQ(l.planY, l.sectionY + 300 + 1250 + 300);
}

// A cell 7 m wide (no footing), 20 m high and 10 m long: 3000 / 17 = 176 across against
// 4200 / 30 = 140 down, so the height sets the scale, and the plan's title, at y = 2800 + 300 +
// 600 + 300 + 1400 + 300 + 300 + 100 = 6100, would stand under the frame's lower line (y
// 6000). Its box must end 3 above that line's half pen, 5.28 units in this figure of 6500
// drawn at 26.38 a millimetre: the title rises by 25 units at a time, 5 times, to 5975.
TEST_F(BlockFiguresTest, APlanTitleUnderTheFrameRisesIntoIt) {
    cellular(0, "セル");
    BlockRecord& b = block(0);
    b.caissonHeight = 20.0;
    b.caissonLength = 10.0;
    b.roomLengths[0] = b.roomLengths[1] = 4.45;
    ASSERT_EQ(buildEngineBlockOutline(0), 0);
    std::vector<std::string> names;
    ASSERT_EQ(writeBlockFigures(names), 0);
    const auto lines = platform::readTextLines(folder_ / "01SKJKNS.PZA");
    ASSERT_TRUE(lines);
    const auto title = std::find(lines->begin(), lines->end(), "平  面  図");
    ASSERT_NE(title, lines->end());
    EXPECT_EQ(*(title - 1), "K  490 5975   80   80    0 2");
}

TEST_F(BlockFiguresTest, ZeroSizedViewsAreAnInputError) {
    ViewExtents e;
    e.section = {0, 0, 0, 0};
    e.side = {0, 0, 0, 0};
    e.plan = {0, 0, 0, 0};
    const EngineExit end = expectRunEnds([&] { layoutBlockFigure(e, "ケーソン"); });
    EXPECT_EQ(end.status, -1);
}

// The lines of a draft written into a figure that places its free texts, without its end.
std::vector<std::string> placedLines(const BlockFigureDraft& draft) {
    FigureList fig;
    fig.placeFreeTexts(kBlockFigureBounds);
    draft.write(fig);
    fig.endFigure();
    std::vector<std::string> lines = fig.lines();
    lines.pop_back();
    return lines;
}

// Labels by hand, scale 100 units per metre, m = 50, labels 5 characters (125 units):
//   2.000 fits its 200 units: centred (1000 + 1200) / 2 - 62 = 1038, above (480);
//   0.100 (10 units) does not fit; next 0.5 gives 60, the previous counts as 210: it goes
//   before its end, 1210 - 125 = 1085, below (570);
//   0.500 (50 units): next counts as 250, so it starts at the previous end 1210, above.
TEST(DimensionChains, LabelsGoWhereTheyFit) {
    FigureLayout l;
    l.s = 100;
    BlockFigureDraft draft;
    writeDimensionChain(draft, l, 1000, 500, {2.0, 0.1, 0.5}, -1);
    const std::vector<std::string> expected = {
        "L 1200  490 1200  510 0 2", "K 1038  480   50   50    0 2", "2.000", "L 1210  490 1210  510 0 2",
        "K 1085  570   50   50    0 2", "0.100",                        "K 1210  480   50   50    0 2", "0.500"};
    EXPECT_EQ(placedLines(draft), expected);
}

// A zero segment gets neither tick nor label and does not flip the side: 1.000 (100 units)
// does not fit, its neighbour counts 100, the previous 300: it ends at 1100 - 125 = 975;
// the last 1.000 then starts at 1100, below the line.
TEST(DimensionChains, ZeroSegmentIsSkipped) {
    FigureLayout l;
    l.s = 100;
    BlockFigureDraft draft;
    writeDimensionChain(draft, l, 1000, 500, {1.0, 0, 1.0}, -1);
    const std::vector<std::string> expected = {"L 1100  490 1100  510 0 2", "K  975  480   50   50    0 2", "1.000",
                                               "K 1100  570   50   50    0 2", "1.000"};
    EXPECT_EQ(placedLines(draft), expected);
    BlockFigureDraft upright;
    writeVerticalDimensionChain(upright, l, 300, 2000, {0.5}, -1);
    EXPECT_EQ(placedLines(upright), (std::vector<std::string>{"K  280 2000   50   50   90 2", "0.500"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The plan of a sloping-top caisson in figure units. Views 10 + 8 wide and 10 + 8 high:
// s = 3000 / 18 = 166.67. Section y = 1666 + 300 + 600 = 2566, plan y = 2566 + 300 + 1333
// + 300 = 4499. The slope foot D = 3 / tan 45 + 0.8 / sin 45 = 4.131371 m lies at
// E = 200 + 688 = 888. The near side of room (0, 0), x 0.8 to 4.9 at y 0.4, runs from 333
// to 1016 at 4499 - 66 = 4433 and is cut at E, the part left of it hidden.
TEST_F(BlockFiguresTest, SlopingTopPlanIsCutAtTheSlopeFoot) {
    BlockRecord& b = block(0);
    b.kind = kBlockSlopingTopCaisson;
    b.footingType = 5;
    b.caissonHeight = 10;
    b.bottomSlabThickness = 0.6;
    b.slopeHeight = 3;
    b.caissonWidth = 10;
    b.frontWallThickness = 0.6;
    b.rearWallThickness = 0.5;
    b.partitionThicknessAcross = 0.25;
    b.slopedWallThickness = 0.8;
    b.caissonLength = 8;
    b.sideWallThicknessAlong = 0.4;
    b.partitionThicknessAlong = 0.3;
    b.haunchLeg = 0.2;
    b.slopeAngle = 45;
    b.roomsAcross = 2;
    b.roomsAlong = 2;
    b.roomWidths[0] = 4.5;
    b.roomWidths[1] = 4.15;
    b.roomLengths[0] = b.roomLengths[1] = 3.45;
    ASSERT_EQ(buildEngineBlockOutline(0), 0);
    FigureList fig;
    writeBlockFigure(fig, b, 0);
    const auto& lines = fig.lines();
    const std::vector<std::string> cut = {"L  333 4433  888 4433 1 2", "L  888 4433 1016 4433 0 2"};
    EXPECT_NE(std::search(lines.begin(), lines.end(), cut.begin(), cut.end()), lines.end());
    // The full-length line at x = D, from the plan's near edge (4499) to its far edge
    // (4499 - 1333).
    EXPECT_NE(std::find(lines.begin(), lines.end(), "L  888 4499  888 3166 0 2"), lines.end());
    // The slope angle mark and its label.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "45.00度"), lines.end());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct WrittenText {
    int x, y, angle;
    std::string text;
};

// The texts of written records, and the lines that follow a text (its leader, or the next
// dimension's tick).
std::vector<WrittenText> textsOf(const std::vector<std::string>& lines, std::vector<std::string>* leaders = nullptr) {
    std::vector<WrittenText> out;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].rfind("K ", 0) != 0) continue;
        int x, y, w, h, a;
        std::sscanf(lines[i].c_str(), "K %d %d %d %d %d", &x, &y, &w, &h, &a);
        out.push_back({x, y, a, lines[i + 1]});
        if (leaders && i + 2 < lines.size() && lines[i + 2].rfind("L ", 0) == 0) leaders->push_back(lines[i + 2]);
    }
    return out;
}

// A value whose every place on its side of the line a fixed text takes goes to the other
// side, at the rule's x: 2.000 over its 200 units centred at 1038, above the line at 500
// (480), where the text "XXXXXXXX" stands from 1000 to 1200; below the line it stands at 570.
TEST(BlockFigureDraft, AValueUnderATextGoesToTheOtherSideOfItsLine) {
    FigureLayout l;
    l.s = 100;
    BlockFigureDraft draft;
    draft.text(1000, 480, 50, 50, "XXXXXXXX");
    writeDimensionChain(draft, l, 1000, 500, {2.0}, -1);
    const auto lines = placedLines(draft);
    EXPECT_EQ(lines.back(), "2.000");
    EXPECT_EQ(lines[lines.size() - 2], "K 1038  570   50   50    0 2");
}

// Six dimensions of 10 units in a row of labels that all stand above the line (d = +1):
// by the rule the first two both end at their dimension's end (885 and 895) and the third
// starts at 1020, over each other. Placed, no two values stand nearer than 10 units; those
// that left the rule's row above the line have a leader from the line; each stands within
// reach of it.
TEST(BlockFigureDraft, CrowdedValuesTakeFurtherRowsWithLeaders) {
    FigureLayout l;
    l.s = 100;
    BlockFigureDraft draft;
    draft.beginRow();
    draft.line(1000, 1000, 1060, 1000, 0, 2);
    writeDimensionChain(draft, l, 1000, 1000, std::vector<double>(6, 0.1), +1);
    draft.endRow();
    std::vector<std::string> leaders;
    const auto texts = textsOf(placedLines(draft), &leaders);
    ASSERT_EQ(texts.size(), 6u);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t k = i + 1; k < texts.size(); ++k) {
            const bool apart = texts[i].x + 125 + 10 <= texts[k].x || texts[k].x + 125 + 10 <= texts[i].x ||
                               std::abs(texts[i].y - texts[k].y) >= 60;
            EXPECT_TRUE(apart) << i << " and " << k << " at " << texts[i].x << ", " << texts[i].y << " and "
                               << texts[k].x << ", " << texts[k].y;
        }
    int offRow = 0;
    for (const auto& t : texts) {
        offRow += t.y != 980 && t.y != 1070;
        EXPECT_LE(std::abs(t.y - 1000), kValueReach) << t.x << ", " << t.y;
    }
    EXPECT_GT(offRow, 0);
    // A leader starts on the line within the row (1000 to 1060); a tick runs across the line
    // from 990.
    int fromTheLine = 0;
    for (const std::string& s : leaders) {
        int x1, y1;
        std::sscanf(s.c_str(), "L %d %d", &x1, &y1);
        if (y1 == 990) continue;
        ++fromTheLine;
        EXPECT_EQ(y1, 1000) << s;
        EXPECT_GE(x1, 1000) << s;
        EXPECT_LE(x1, 1060) << s;
    }
    EXPECT_GT(fromTheLine, 0);
}

// Twenty-four dimensions of 30 units under a view (a caisson of many rooms and partitions at
// a small scale): 24 values of 125 units, more than the rule's two rows hold along 720 units.
// Placed, none stands over another (10 units apart), the values that left the rows stand below
// the line, away from the view, turned across it, each on a leader from its own dimension no
// longer than the reach; no two leaders cross.
TEST(BlockFigureDraft, ARowOfMoreValuesThanItsRowsHoldFansOutAwayFromItsView) {
    FigureLayout l;
    l.s = 100;
    BlockFigureDraft draft;
    draft.view({1000, 500, 1720, 950});
    draft.beginRow();
    draft.line(1000, 1000, 1720, 1000, 0, 2);
    writeDimensionChain(draft, l, 1000, 1000, std::vector<double>(24, 0.3), -1);
    draft.endRow();
    std::vector<std::string> leaders;
    const auto texts = textsOf(placedLines(draft), &leaders);
    ASSERT_EQ(texts.size(), 24u);
    struct Box {
        int l, t, r, b;
    };
    const auto box = [](const WrittenText& t) {
        return t.angle == 90 ? Box{t.x - 50, t.y - 125, t.x, t.y} : Box{t.x, t.y - 50, t.x + 125, t.y};
    };
    int turned = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Box a = box(texts[i]);
        if (texts[i].angle == 90) {
            ++turned;
            EXPECT_GT(a.t, 1000) << texts[i].x << ", " << texts[i].y;
        }
        for (std::size_t k = i + 1; k < texts.size(); ++k) {
            const Box b = box(texts[k]);
            const bool apart = a.r + 10 <= b.l || b.r + 10 <= a.l || a.b + 10 <= b.t || b.b + 10 <= a.t;
            EXPECT_TRUE(apart) << i << " at " << texts[i].x << ", " << texts[i].y << " and " << k << " at " << texts[k].x
                               << ", " << texts[k].y;
        }
    }
    EXPECT_GT(turned, 8);
    struct Seg {
        double x1, y1, x2, y2;
    };
    std::vector<Seg> own;
    for (const std::string& s : leaders) {
        int x1, y1, x2, y2;
        std::sscanf(s.c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2);
        if (y1 == 990 && y2 == 1010) continue;   // a tick
        EXPECT_EQ(y1, 1000) << s;
        EXPECT_GE(x1, 1000) << s;
        EXPECT_LE(x1, 1720) << s;
        EXPECT_LE(std::hypot(x2 - x1, y2 - y1), kValueReach) << s;
        own.push_back({double(x1), double(y1), double(x2), double(y2)});
    }
    const auto side = [](const Seg& s, double x, double y) { return (s.x2 - s.x1) * (y - s.y1) - (s.y2 - s.y1) * (x - s.x1); };
    for (std::size_t i = 0; i < own.size(); ++i)
        for (std::size_t k = i + 1; k < own.size(); ++k) {
            const Seg &a = own[i], &b = own[k];
            const bool cross = side(a, b.x1, b.y1) * side(a, b.x2, b.y2) < 0 && side(b, a.x1, a.y1) * side(b, a.x2, a.y2) < 0;
            EXPECT_FALSE(cross) << a.x1 << " " << a.x2 << " and " << b.x1 << " " << b.x2;
        }
}

}  // namespace
}  // namespace engine
