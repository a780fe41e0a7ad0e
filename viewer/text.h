// Text of report pages and figures: characters on the CP932 byte grid, and the marks that
// raise or lower characters ("$S" / "$U" ... "$Z" in pages, "\D" / "\U" in figure texts).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace viewer {

enum class Shift { None, Sub, Super };

// One character with the number of CP932 bytes (cells) it takes on the grid.
struct Cell {
    std::string ch;   // one UTF-8 character; " " for a blank cell
    int width = 1;    // 1 or 2 cells
    Shift shift = Shift::None;
};

// A run of characters with the same shift; its width is the sum of its cells.
struct TextSpan {
    std::string text;
    Shift shift = Shift::None;
};

// The characters of a UTF-8 text with their CP932 widths (a kanji 2, ASCII and half-width
// katakana 1).
std::vector<Cell> cellsOf(std::string_view utf8, Shift shift = Shift::None);

// Page text: "$S" starts a subscript and "$U" a superscript up to "$Z" (or the line end).
// The marks take no cells.
std::vector<Cell> pageTextCells(std::string_view utf8);

// Figure text: "\D" (or "\d") lowers and "\U" raises the one character after it; "\Z"
// returns to normal text. The marks take no cells. A backslash before any other
// character is printed.
std::vector<Cell> figureTextCells(std::string_view utf8);

// Lays `over` onto `base` from cell 0: every character of `over` that is not an ASCII
// blank replaces the cells it covers (a two-cell character cut in half leaves a blank);
// `base` grows as needed.
void overlayCells(std::vector<Cell>& base, const std::vector<Cell>& over);

// Consecutive cells of equal shift as spans (a two-cell character is one character).
std::vector<TextSpan> spansOf(const std::vector<Cell>& cells);

// The text of the cells, without marks; the width in cells.
std::string plainText(const std::vector<Cell>& cells);
int cellCount(const std::vector<Cell>& cells);

// A page text without its marks ("γ$SWL$Z" -> "γWL").
std::string withoutPageMarks(std::string_view utf8);

}  // namespace viewer
