// The characters of a text on the CP932 byte grid, and the marks of a figure text that
// raise or lower the character after them ("\D" / "\U", back with "\Z").
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace figure_geometry {

enum class Shift { None, Sub, Super };

// One character with the number of CP932 bytes (cells) it takes on the grid.
struct Cell {
    std::string ch;   // one UTF-8 character; " " for a blank cell
    int width = 1;    // 1 or 2 cells
    Shift shift = Shift::None;
};

// The characters of a UTF-8 text with their CP932 widths (a kanji 2, ASCII and half-width
// katakana 1).
std::vector<Cell> cellsOf(std::string_view utf8, Shift shift = Shift::None);

// Figure text: "\D" (or "\d") lowers and "\U" raises the one character after it; "\Z"
// returns to normal text. The marks take no cells. A backslash before any other
// character is printed.
std::vector<Cell> figureTextCells(std::string_view utf8);

// The width in cells.
int cellCount(const std::vector<Cell>& cells);

// What a figure text takes on the grid: its cells, and whether a character of it is
// lowered or raised.
struct TextExtent {
    int cells = 0;
    bool lowered = false, raised = false;
};
TextExtent figureTextExtent(std::string_view utf8);

}  // namespace figure_geometry
