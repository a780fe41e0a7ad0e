#include "figure_geometry/text_cells.h"

#include <unordered_map>

#include "platform/cp932.h"

namespace figure_geometry {

namespace {

int cp932CellsOf(std::string_view ch) {
    if (static_cast<unsigned char>(ch[0]) < 0x80) return 1;
    thread_local std::unordered_map<std::string, int> cache;
    const std::string key(ch);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    const int w = platform::cp932Width(key) >= 2 ? 2 : 1;
    cache.emplace(key, w);
    return w;
}

// Walks the characters of a figure text: `take` gets each character with its shift.
template <class Take>
void walkFigureText(std::string_view utf8, Take take) {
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
        // Mostly ASCII, one byte each.
        const std::size_t n = static_cast<unsigned char>(utf8[i]) < 0x80 ? 1 : platform::utf8CharLength(utf8, i);
        take(utf8.substr(i, n), next);
        next = Shift::None;
        i += n;
    }
}

}  // namespace

std::vector<Cell> cellsOf(std::string_view utf8, Shift shift) {
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = platform::utf8CharLength(utf8, i);
        Cell c;
        c.ch = std::string(utf8.substr(i, n));
        c.width = cp932CellsOf(c.ch);
        c.shift = shift;
        cells.push_back(std::move(c));
        i += n;
    }
    return cells;
}

std::vector<Cell> figureTextCells(std::string_view utf8) {
    std::vector<Cell> cells;
    walkFigureText(utf8, [&](std::string_view ch, Shift shift) {
        cells.push_back(Cell{std::string(ch), cp932CellsOf(ch), shift});
    });
    return cells;
}

int cellCount(const std::vector<Cell>& cells) {
    int n = 0;
    for (const Cell& c : cells) n += c.width;
    return n;
}

TextExtent figureTextExtent(std::string_view utf8) {
    TextExtent e;
    walkFigureText(utf8, [&](std::string_view ch, Shift shift) {
        e.cells += cp932CellsOf(ch);
        e.lowered = e.lowered || shift == Shift::Sub;
        e.raised = e.raised || shift == Shift::Super;
    });
    return e;
}

}  // namespace figure_geometry
