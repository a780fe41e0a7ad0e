#include "viewer/text.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

std::string shifts(const std::vector<Cell>& cells) {
    std::string s;
    for (const Cell& c : cells) s += c.shift == Shift::Sub ? 'd' : c.shift == Shift::Super ? 'u' : '.';
    return s;
}

TEST(ViewerText, CellsCountCp932Bytes) {
    // A kanji and a Greek letter take two cells, ASCII and half-width katakana one; "×" and
    // "∑" are two-byte characters of the code page whatever the font draws.
    struct Case {
        const char* text;
        int cells;
    } cases[] = {{"abc", 3}, {"自重", 4}, {"γ", 2}, {"ｱｲ", 2}, {"16.000×20.000", 14}, {"∑", 2}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(cellCount(cellsOf(c.text)), c.cells) << c.text;
}

TEST(ViewerText, PageMarksTakeNoCells) {
    const auto cells = pageTextCells("γ$SWL$Z・x");
    EXPECT_EQ(plainText(cells), "γWL・x");
    EXPECT_EQ(shifts(cells), ".dd..");
    EXPECT_EQ(cellCount(cells), 2 + 2 + 2 + 1);
    EXPECT_EQ(shifts(pageTextCells("m$U3$Z)")), ".u.");
    // A mark left open runs to the end of the line; a "$" before any other letter prints.
    EXPECT_EQ(shifts(pageTextCells("P$SBk")), ".dd");
    EXPECT_EQ(plainText(pageTextCells("$5 $")), "$5 $");
    EXPECT_EQ(withoutPageMarks("μ$SWL$Z/WL$Sk$Z = 1.00"), "μWL/WLk = 1.00");
}

TEST(ViewerText, FigureMarksShiftOneCharacter) {
    struct Case {
        const char* text;
        const char* plain;
        const char* shifts;
    } cases[] = {
        {"H\\D0'/L\\D0=0.005", "H0'/L0=0.005", ".d...d......"},
        {"(H\\D1\\D/\\D3≒ KsH\\D0')", "(H1/3≒ KsH0')", "..ddd.....d.."},
        {"λ\\D0\\Z", "λ0", ".d"},
        {"h/H\\d0\\Z'", "h/H0'", "...d."},
        {" 12.500 kN/m\\U2", " 12.500 kN/m2", "............u"},
        {"a\\b", "a\\b", "..."},
    };
    for (const auto& c : cases) {
        const auto cells = figureTextCells(c.text);
        EXPECT_EQ(plainText(cells), c.plain) << c.text;
        EXPECT_EQ(shifts(cells), c.shifts) << c.text;
    }
    // The figure writers count "h/H\D0\Z'" as the 5-byte text "h/Ho'".
    EXPECT_EQ(cellCount(figureTextCells("h/H\\D0\\Z'")), 5);
}

TEST(ViewerText, OverlayKeepsTheGrid) {
    struct Case {
        const char* base;
        const char* over;
        const char* result;
    } cases[] = {
        {"", "   1.200", "   1.200"},                       // empty form line
        {"  滑動          ", "            1.200", "  滑動      1.200"},   // blanks let the form show
        {"abcdef", "  X", "abXdef"},
        {"自重", " x", " x重"},   // the other half of a kanji under a character becomes a blank
        {"ab", "    自", "ab  自"},   // the line grows
        {"a自b", "  重", "a 重"},      // a kanji over the second half of another and the next
    };
    for (const auto& c : cases) {
        auto cells = cellsOf(c.base);
        overlayCells(cells, cellsOf(c.over));
        EXPECT_EQ(plainText(cells), c.result) << c.base << " + " << c.over;
    }
}

TEST(ViewerText, SpansGroupEqualShifts) {
    const auto spans = spansOf(pageTextCells("P$SBk$Z・y"));
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].text, "P");
    EXPECT_EQ(spans[1].text, "Bk");
    EXPECT_EQ(spans[1].shift, Shift::Sub);
    EXPECT_EQ(spans[2].text, "・y");
}

}  // namespace
}  // namespace viewer
