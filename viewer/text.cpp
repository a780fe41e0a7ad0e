#include "viewer/text.h"

#include <unordered_map>

#include "platform/cp932.h"

namespace viewer {

namespace {

std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

int widthOf(const std::string& ch) {
    if (static_cast<unsigned char>(ch[0]) < 0x80) return 1;
    thread_local std::unordered_map<std::string, int> cache;
    auto it = cache.find(ch);
    if (it != cache.end()) return it->second;
    const int w = platform::cp932Width(ch) >= 2 ? 2 : 1;
    cache.emplace(ch, w);
    return w;
}

}  // namespace

std::vector<Cell> cellsOf(std::string_view utf8, Shift shift) {
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = utf8Length(utf8, i);
        Cell c;
        c.ch = std::string(utf8.substr(i, n));
        c.width = widthOf(c.ch);
        c.shift = shift;
        cells.push_back(std::move(c));
        i += n;
    }
    return cells;
}

std::vector<Cell> pageTextCells(std::string_view utf8) {
    std::vector<Cell> cells;
    Shift shift = Shift::None;
    std::size_t start = 0;
    auto flush = [&](std::size_t end) {
        auto part = cellsOf(utf8.substr(start, end - start), shift);
        cells.insert(cells.end(), part.begin(), part.end());
    };
    for (std::size_t i = 0; i + 1 < utf8.size(); ++i) {
        if (utf8[i] != '$') continue;
        const char m = utf8[i + 1];
        if (m != 'S' && m != 'U' && m != 'Z') continue;
        flush(i);
        shift = m == 'S' ? Shift::Sub : m == 'U' ? Shift::Super : Shift::None;
        start = i + 2;
        ++i;
    }
    flush(utf8.size());
    return cells;
}

std::vector<Cell> figureTextCells(std::string_view utf8) {
    std::vector<Cell> cells;
    Shift next = Shift::None;
    for (std::size_t i = 0; i < utf8.size();) {
        if (utf8[i] == '\\' && i + 1 < utf8.size()) {
            const char m = utf8[i + 1];
            if (m == 'D' || m == 'd' || m == 'U' || m == 'Z') {
                next = m == 'U' ? Shift::Super : m == 'Z' ? Shift::None : Shift::Sub;
                i += 2;
                continue;
            }
        }
        const std::size_t n = utf8Length(utf8, i);
        auto one = cellsOf(utf8.substr(i, n), next);
        cells.insert(cells.end(), one.begin(), one.end());
        next = Shift::None;
        i += n;
    }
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

std::vector<TextSpan> spansOf(const std::vector<Cell>& cells) {
    std::vector<TextSpan> spans;
    for (const Cell& c : cells) {
        if (spans.empty() || spans.back().shift != c.shift) spans.push_back(TextSpan{"", c.shift});
        spans.back().text += c.ch;
    }
    return spans;
}

std::string plainText(const std::vector<Cell>& cells) {
    std::string s;
    for (const Cell& c : cells) s += c.ch;
    return s;
}

int cellCount(const std::vector<Cell>& cells) {
    int n = 0;
    for (const Cell& c : cells) n += c.width;
    return n;
}

std::string withoutPageMarks(std::string_view utf8) { return plainText(pageTextCells(utf8)); }

}  // namespace viewer
