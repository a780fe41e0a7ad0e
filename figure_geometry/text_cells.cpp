#include "figure_geometry/text_cells.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/cp932.h"

namespace figure_geometry {

namespace {

int cp932CellsOf(std::string_view ch) {
    if (static_cast<unsigned char>(ch[0]) < 0x80) return 1;
    // One character is at most four bytes: their number as the key of a cache of widths, found
    // at the slot its hash names (a character met again, as most are, finds its width there).
    if (ch.size() > 4) return platform::cp932Width(ch) >= 2 ? 2 : 1;
    std::uint32_t key = 0;
    for (const char c : ch) key = key << 8 | static_cast<unsigned char>(c);
    struct Slot {
        std::uint32_t key = 0;   // 0: empty (no character's bytes are all zero)
        int width = 0;
    };
    constexpr std::size_t kSlots = 1024;
    thread_local std::array<Slot, kSlots> cache{};
    Slot& slot = cache[(key * 2654435761u) >> 22];
    if (slot.key != key) slot = {key, platform::cp932Width(ch) >= 2 ? 2 : 1};
    return slot.width;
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
    // Most texts are plain ASCII (values, units, letters): a cell each.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != '\\'; })) {
        e.cells = static_cast<int>(utf8.size());
        return e;
    }
    walkFigureText(utf8, [&](std::string_view ch, Shift shift) {
        e.cells += cp932CellsOf(ch);
        e.lowered = e.lowered || shift == Shift::Sub;
        e.raised = e.raised || shift == Shift::Super;
    });
    return e;
}

}  // namespace figure_geometry
