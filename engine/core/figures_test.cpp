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

// A table's texts in their cells, worked out by hand: a character of a text w wide takes w / 2
// per byte; a lowered character reaches 0.15 h below the text's line, a raised one 0.12 h
// above its top; texts keep kCellAir (1) off the pens of their cell's lines.
TEST(TableCells, ATextMovesTheLeastOrShrinksToStandWholeInItsCell) {
    namespace fg = figure_geometry;
    // A row 100 high (y 200 to 300) of lines whose half pen is 4.6667 (0.4 mm at 23.333 units a
    // millimetre): inside 205.667 to 294.333; columns 900 to 1220 and 1620 to 2180.
    const double pen = 0.2 * 70.0 / 3;
    const TableCell symbol{{900, pen}, {200, pen}, {1220, pen}, {300, pen}};
    const TableCell value{{1620, pen}, {200, pen}, {2180, pen}, {300, pen}};
    struct Case {
        const char* what;
        fg::TextRecord text;
        TableCell cell;
        fg::TextRecord expected;
    } cases[] = {
        // 210 to 290 high, 940 to 1100 long: clear, it stays.
        {"clear", {{940, 290}, 80, 80, 0, 2, "ΣＭ"}, symbol, {{940, 290}, 80, 80, 0, 2, "ΣＭ"}},
        // On its column's left line: 1620 + 4.667 + 1 = 1625.667, the next whole unit 6 right.
        {"on its left line", {{1620, 290}, 80, 80, 0, 2, "        0.000"}, value, {{1626, 290}, 80, 80, 0, 2, "        0.000"}},
        // 13 bytes of 40 cannot stand in 560 - 2 x 5.667 = 548.667 from 1620 + ... once they are
        // 15: 600 long, narrowed to floor(2 x 548.667 / 15) = 73 (547.5), then 6 right.
        {"longer than its cell", {{1620, 290}, 80, 80, 0, 2, "-1234567890.000"}, value,
         {{1626, 290}, 73, 80, 0, 2, "-1234567890.000"}},
        // A raised character reaches 9.6 above 210: 200.4, into the top line. 89.6 high it fits
        // in 88.667 no longer: 79 (88.48) leaves no whole place; 78 (87.36): its line between
        // 293.03 and 294.333, moved 4 down to 294.
        {"a raised character", {{1260, 290}, 80, 80, 0, 2, "(kN/m\\U2)"}, {{1220, pen}, {200, pen}, {1620, pen}, {300, pen}},
         {{1260, 294}, 78, 78, 0, 2, "(kN/m\\U2)"}},
        // A lowered character reaches 12 below 290: 302, over the bottom line. 92 high: 77
        // (88.55) leaves no whole place, 76 (87.4) stands 8 up, from 206 to 293.4.
        {"a lowered character", {{940, 290}, 80, 80, 0, 2, "ｐ\\D1"}, symbol, {{940, 282}, 76, 76, 0, 2, "ｐ\\D1"}},
        // Turned a quarter turn, a text runs upwards with its box left of its anchor: 5 off the
        // lines at x 100 and 180 on either side of a text 70 high, whose pens of 5.36 (0.4 mm at
        // 26.79 units a millimetre) cross both: inside 106.36 to 173.64 (67.28). At 67 its box,
        // 108 to 175, moved 2 left starts at 106, 1 left ends at 174: no whole place; at 66, 109
        // to 175 moved 2 left, 107 to 173.
        {"turned", {{175, 6465}, 70, 70, 90, 2, "疲労限界状態"}, {{100, 5.36}, {130, 0}, {180, 5.36}, {6500, 0}},
         {{173, 6465}, 66, 66, 90, 2, "疲労限界状態"}},
        // Blanks draw nothing: a blank cell stays where it is.
        {"blank", {{1620, 290}, 80, 80, 0, 2, "     "}, value, {{1620, 290}, 80, 80, 0, 2, "     "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fg::TextRecord t = fitInCell(c.text, c.cell);
        EXPECT_EQ(t.at, c.expected.at);
        EXPECT_EQ(t.w, c.expected.w);
        EXPECT_EQ(t.h, c.expected.h);
        EXPECT_EQ(t.text, c.expected.text);
    }
}

// A text's cell among a table's lines: the nearest line on each side that passes its middle;
// a line that ends short of it bounds another cell. As a table ends, a text that moves is
// written again in the form it was written, only its place and size changed.
TEST(TableCells, ATableFigureWritesAMovedTextInItsOwnForm) {
    FigureList fig;
    fig.beginFigure("T.PZK", 10);
    fig.fitTableCells(1.0);   // a half pen of 0.065 units for width 1
    fig.raw("L    0  100 1000  100  0  1");
    fig.raw("L    0  200 1000  200  0  1");
    fig.raw("L  400  100  400  200  0  1");
    fig.raw("L  200  150  200  200  0  1");   // below the middle of the first text, 150: no side of it
    fig.raw("K  100  190   80   80    0  2");
    fig.raw("AB");
    fig.raw("K  400  190   80   80    0  2");   // on the line at x 400: 1.065 right, 2 whole units
    fig.raw("CD");
    fig.endFigure();
    const std::vector<std::string> lines = fig.lines();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[6], "K  100  190   80   80    0  2");
    EXPECT_EQ(lines[8], "K  402  190   80   80    0  2");
    EXPECT_EQ(lines[9], "CD");
}

}  // namespace
}  // namespace engine
