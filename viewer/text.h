// Text of report pages and figures: characters on the CP932 byte grid, and the marks that
// raise or lower characters ("$S" / "$U" ... "$Z" in pages, "\D" / "\U" in figure texts),
// drawn in runs of equal shift.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "figure_geometry/text_cells.h"
#include "page_forms/page_text.h"

namespace viewer {

using figure_geometry::Cell;
using figure_geometry::cellCount;
using figure_geometry::cellsOf;
using figure_geometry::figureTextCells;
using figure_geometry::Shift;
// Page text, and text laid over text, as the page forms have it.
using page_forms::overlayCells;
using page_forms::pageTextCells;
using page_forms::plainText;
using page_forms::withoutPageMarks;

// A run of characters with the same shift; its width is the sum of its cells.
struct TextSpan {
    std::string text;
    Shift shift = Shift::None;
};

// Consecutive cells of equal shift as spans (a two-cell character is one character).
std::vector<TextSpan> spansOf(const std::vector<Cell>& cells);

}  // namespace viewer
