// Text of report pages and figures: characters on the CP932 byte grid, and the marks that
// raise or lower characters ("$S" / "$U" ... "$Z" in pages, "\D" / "\U" in figure texts).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "figure_geometry/text_cells.h"

namespace viewer {

using figure_geometry::Cell;
using figure_geometry::cellCount;
using figure_geometry::cellsOf;
using figure_geometry::figureTextCells;
using figure_geometry::Shift;

// A run of characters with the same shift; its width is the sum of its cells.
struct TextSpan {
    std::string text;
    Shift shift = Shift::None;
};

// Page text: "$S" starts a subscript and "$U" a superscript up to "$Z" (or the line end).
// The marks take no cells.
std::vector<Cell> pageTextCells(std::string_view utf8);

// Lays `over` onto `base` from cell 0: every character of `over` that is not an ASCII
// blank replaces the cells it covers (a two-cell character cut in half leaves a blank);
// `base` grows as needed.
void overlayCells(std::vector<Cell>& base, const std::vector<Cell>& over);

// Consecutive cells of equal shift as spans (a two-cell character is one character).
std::vector<TextSpan> spansOf(const std::vector<Cell>& cells);

// The text of the cells, without marks.
std::string plainText(const std::vector<Cell>& cells);

// A page text without its marks ("γ$SWL$Z" -> "γWL").
std::string withoutPageMarks(std::string_view utf8);

}  // namespace viewer
