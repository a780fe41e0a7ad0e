#include "engine/core/figures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/engine_test_support.h"

namespace engine {
namespace {

TEST(FigureMapping, TruncatesTowardZeroAndGrowsDownwards) {
    const SectionMapping m{1300, 2600, 100, -2.5, -10};
    struct Case {
        double x, y;
        int X, Y;
    };
    const Case cases[] = {
        {-2.5, -10, 1300, 2600},        // the reference corner lands on the origin
        {1.2345, -9.0, 1673, 2500},     // 373.45 units: the fraction is cut
        {-2.5055, -10.0049, 1300, 2600}, // -0.55 and -0.49 units cut toward zero, not down
        {-3.0, -11.0, 1250, 2700},      // left of and below the corner
        {0.0, 0.0, 1550, 1600},         // a higher level lies higher on the sheet
        // A coordinate far off the section saturates instead of overflowing.
        {1e300, -1e300, 1300 + 1000000000, 2600 + 1000000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m.X(c.x), c.X) << c.x;
        EXPECT_EQ(m.Y(c.y), c.Y) << c.y;
    }
}

TEST(FigureLists, AFigureTooHighForTheSheetPlacesItsTextsAtTheScaleItIsDrawnAt) {
    // A line of width 8 along y 1000 and a free text 15 above it (see the placing's tests): in a
    // figure 4000 high, drawn at the usual scale, it stays; in one 6500 high, drawn smaller, the
    // line's pen is wider in its units and the text moves 25 up.
    for (const int hundreds : {40, 65}) {
        SCOPED_TRACE(hundreds);
        FigureList fig;
        fig.beginFigure("X.PZK", hundreds);
        fig.placeFreeTexts({0, 0, 4200, hundreds * 100.0});
        fig.line(0, 1000, 4000, 1000, 0, 8);
        fig.freeText(figure_geometry::freeTextAt(1000, 985, 50, "1.000"));
        fig.endFigure();
        const std::vector<std::string> lines = fig.lines();
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[3], hundreds == 40 ? "K 1000  985   50   50    0 2" : "K 1000  960   50   50    0 2");
    }
}

TEST(FigureRecords, FieldWidthsAndColours) {
    FigureList fig;
    fig.beginFigure("BDV00.PZK", 30);
    fig.line(12345, -5, 0, 1, 0, 1);
    fig.text(200, 300, 100, 100, "《 検 討 条 件 図 》");
    fig.text(10, 20, 50, 50, "1.500", 90);
    fig.circle(1300, 2600, 12, 2);
    fig.arrow(1000, 2150, 1300, 2150, 40, 20, 2);
    fig.outlinePolygon({10, 20, 30}, {40, 50, 60}, {226, 226, 226});
    fig.piecePolygon({1, 2, 3}, {4, 5, 6}, {1, 2, 3});
    fig.endFigure();
    const std::vector<std::string> expected = {
        "BDV00.PZK",
        "46  30",
        "L 12345   -5    0    1 0 1",
        "K  200  300  100  100    0 2",
        "《 検 討 条 件 図 》",
        "K   10   20   50   50   90 2",
        "1.500",
        "A 1300 2600   12 2",
        "Y 1000 2150 1300 2150   40   20 2",
        "D  3  1  1  0xFFFFFF 1  0xe2e2e2 1",
        "  10   40",
        "  20   50",
        "  30   60",
        // red 1, green 2, blue 3: blue first, each "%2x" with a leading blank
        "D  3  1  0  0x 3 2 1 1  0x 3 2 1 1",
        "   1    4",
        "   2    5",
        "   3    6",
        "$E",
    };
    EXPECT_EQ(fig.lines(), expected);
}

// Each value right-aligned in its width, never cut; a record wider than a usual line; the
// colour components blue, green, red as "%2x" each.
TEST(FigureRecords, ValuesOfAnySizeAndColourComponents) {
    FigureList fig;
    fig.intRecord("X ", {{-2147483647 - 1, 4}, {5, 0}, {7, 12}, {-3, 2}}, " tail");
    fig.intRecord("W", {{1, 300}, {-12, 1}});
    fig.vertex(-999, 10000);
    fig.outlinePolygon(std::vector<int>(12, 0), std::vector<int>(12, 0), {255, 0, 16});
    const std::vector<std::string> lines = fig.lines();
    ASSERT_EQ(lines.size(), 3u + 1 + 12);
    EXPECT_EQ(lines[0], "X -2147483648 5            7 -3 tail");
    EXPECT_EQ(lines[1], "W" + std::string(299, ' ') + "1 -12");
    EXPECT_EQ(lines[2], "-999 10000");
    EXPECT_EQ(lines[3], "D 12  1  1  0xFFFFFF 1  0x10 0ff 1");

    struct Colour { FigureColour c; const char* text; };
    const Colour colours[] = {
        {{255, 255, 255}, "0xffffff"}, {{0, 0, 0}, "0x 0 0 0"},      {{255, 16, 15}, "0x f10ff"},
        {{1, 0, 256}, "0x100 0 1"},    {{0, 0, -1}, "0xffffffffffffffff 0 0"},
    };
    for (const Colour& c : colours) EXPECT_EQ(colourText(c.c), c.text) << c.text;
}

TEST(FigureRecords, EmptyFigureAndFileBytes) {
    FigureList fig;
    fig.beginFigure("KENTO.PZK", 30);
    fig.endFigure();
    EXPECT_EQ(fig.lines(), (std::vector<std::string>{"KENTO.PZK", "46  30", "$E"}));

    test::ScratchFolder folder;
    FigureList text;
    text.text(1, 2, 3, 3, "検討");
    ASSERT_TRUE(text.save(folder.path() / "01SKJKN.PZA"));
    std::ifstream in(folder.path() / "01SKJKN.PZA", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // CP932 with CR LF: 検 is 0x8C 0x9F, 討 is 0x93 0xA2.
    EXPECT_EQ(bytes.str(), "K    1    2    3    3    0 2\r\n\x8C\x9F\x93\xA2\r\n");
}

}  // namespace
}  // namespace engine
