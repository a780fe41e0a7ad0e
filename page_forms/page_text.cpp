/*
 * Converts page text to cells and back, and lays one row of cells over another. pageTextCells
 * turns the marks "$S", "$U" and "$Z" into a shift held by the cells, and plainText joins the
 * characters without it. overlayCells works on a grid with one entry per column, so that positions
 * match whatever the character widths.
 */
#include "page_forms/page_text.h"

namespace page_forms {

using figure_geometry::cellsOf;
using figure_geometry::Shift;

std::vector<Cell> pageTextCells(std::string_view utf8) {
    std::vector<Cell> cells;
    Shift shift = Shift::None;
    std::size_t start = 0;
    // Must run before `shift` changes, as it gives the pending text the shift in force. In
    // "m$U3$Z" the "m" is unshifted and the "3" is Super.
    auto flush = [&](std::size_t end) {
        auto part = cellsOf(utf8.substr(start, end - start), shift);
        cells.insert(cells.end(), part.begin(), part.end());
    };
    for (std::size_t i = 0; i + 1 < utf8.size(); ++i) {
        if (utf8[i] != '$') continue;
        const char m = utf8[i + 1];
        // A "$" before any other character stays in the text.
        if (m != 'S' && m != 'U' && m != 'Z') continue;
        flush(i);
        shift = m == 'S' ? Shift::Sub : m == 'U' ? Shift::Super : Shift::None;
        start = i + 2;
        ++i;
    }
    flush(utf8.size());
    return cells;
}

namespace {

// Grid form: one entry per cell; the second cell of a two-cell character is a
// continuation (empty ch).
std::vector<Cell> toGrid(const std::vector<Cell>& cells) {
    std::vector<Cell> grid;
    for (const Cell& c : cells) {
        grid.push_back(c);
        if (c.width == 2) grid.push_back(Cell{"", 0, c.shift});
    }
    return grid;
}

std::vector<Cell> fromGrid(const std::vector<Cell>& grid) {
    std::vector<Cell> cells;
    for (const Cell& g : grid)
        if (!g.ch.empty()) cells.push_back(g);
    return cells;
}

void blankAt(std::vector<Cell>& grid, std::size_t p) {
    grid[p] = Cell{" ", 1, Shift::None};
}

}  // namespace

// Blanks in `over` let the base show through, though they still widen a shorter base. Laying " A"
// over one two-cell character gives " A": the "A" hits its second half, so the first is blanked.
void overlayCells(std::vector<Cell>& base, const std::vector<Cell>& over) {
    std::vector<Cell> grid = toGrid(base);
    std::size_t p = 0;
    for (const Cell& c : over) {
        const std::size_t w = static_cast<std::size_t>(c.width);
        if (grid.size() < p + w) grid.resize(p + w, Cell{" ", 1, Shift::None});
        if (c.ch != " ") {
            // A two-cell character of the base that starts before p or runs past p + w
            // loses its other half.
            if (grid[p].ch.empty() && p > 0) blankAt(grid, p - 1);
            if (p + w < grid.size() && grid[p + w].ch.empty()) blankAt(grid, p + w);
            grid[p] = c;
            if (w == 2) grid[p + 1] = Cell{"", 0, c.shift};
        }
        p += w;
    }
    base = fromGrid(grid);
}

std::string plainText(const std::vector<Cell>& cells) {
    std::string s;
    for (const Cell& c : cells) s += c.ch;
    return s;
}

std::string withoutPageMarks(std::string_view utf8) { return plainText(pageTextCells(utf8)); }

}  // namespace page_forms
