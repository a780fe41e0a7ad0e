// The text of report pages as it prints: characters on the CP932 byte grid, with the marks
// that lower or raise characters ("$S" / "$U" ... "$Z"), and a text laid over another as a
// content line is laid over its form's field.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "figure_geometry/text_cells.h"

namespace page_forms {

using figure_geometry::Cell;

// Page text: "$S" starts a subscript and "$U" a superscript up to "$Z" (or the line end).
// The marks take no cells.
std::vector<Cell> pageTextCells(std::string_view utf8);

// Lays `over` onto `base` from cell 0: every character of `over` that is not an ASCII
// blank replaces the cells it covers (a two-cell character cut in half leaves a blank);
// `base` grows as needed.
void overlayCells(std::vector<Cell>& base, const std::vector<Cell>& over);

// The text of the cells, without marks.
std::string plainText(const std::vector<Cell>& cells);

// A page text without its marks ("γ$SWL$Z" -> "γWL").
std::string withoutPageMarks(std::string_view utf8);

}  // namespace page_forms
