#include "engine/core/figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/core/checklist_format.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// The head and then each value as "%<width>d" (right-aligned, never cut), separated by one
// blank: the shape of the figure records, without going through the formatter.
std::string intRecord(std::string_view head, std::initializer_list<std::pair<int, int>> fields) {
    std::string out;
    out.reserve(head.size() + fields.size() * 6);
    out.append(head);
    bool first = true;
    for (const auto& [value, width] : fields) {
        if (!first) out += ' ';
        first = false;
        char digits[16];
        const auto res = std::to_chars(digits, digits + sizeof digits, value);
        const int count = static_cast<int>(res.ptr - digits);
        if (count < width) out.append(static_cast<std::size_t>(width - count), ' ');
        out.append(digits, static_cast<std::size_t>(count));
    }
    return out;
}

}  // namespace

int drawingUnits(double v) {
    constexpr double kLimit = 1e9;
    if (!(v > -kLimit)) return static_cast<int>(-kLimit);  // NaN saturates too
    if (v > kLimit) return static_cast<int>(kLimit);
    return static_cast<int>(std::trunc(v));
}

int mapSectionX(int x0, double s, double minX, double x) {
    return static_cast<int>(std::clamp<long long>(
        static_cast<long long>(x0) + drawingUnits(s * (x - minX)), -2000000000LL, 2000000000LL));
}

int mapSectionY(int y0, double s, double minY, double y) {
    return static_cast<int>(std::clamp<long long>(
        static_cast<long long>(y0) - drawingUnits(s * (y - minY)), -2000000000LL, 2000000000LL));
}

int SectionMapping::X(double x) const { return mapSectionX(x0, s, minX, x); }
int SectionMapping::Y(double y) const { return mapSectionY(y0, s, minY, y); }

std::string colourText(FigureColour c) { return cformat("0x%2x%2x%2x", {c.b, c.g, c.r}); }

void FigureList::beginFigure(std::string_view name, int heightHundreds) {
    lines_.emplace_back(name);
    lines_.push_back(cformat("46  %d", {heightHundreds}));
}

void FigureList::endFigure() { lines_.emplace_back("$E"); }

void FigureList::line(int x1, int y1, int x2, int y2, int type, int width) {
    lines_.push_back(intRecord("L ", {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {type, 1}, {width, 1}}));
}

void FigureList::text(int x, int y, int w, int h, std::string_view text, int angle, int style) {
    lines_.push_back(intRecord("K ", {{x, 4}, {y, 4}, {w, 4}, {h, 4}, {angle, 4}, {style, 0}}));
    lines_.emplace_back(text);
}

void FigureList::circle(int x, int y, int radius, int style) {
    lines_.push_back(intRecord("A ", {{x, 4}, {y, 4}, {radius, 4}, {style, 1}}));
}

void FigureList::arrow(int x1, int y1, int x2, int y2, int headLength, int headWidth, int style) {
    lines_.push_back(intRecord("Y ", {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {headLength, 4}, {headWidth, 4}, {style, 1}}));
}

void FigureList::triangle(int x1, int y1, int x2, int y2, int x3, int y3, int style) {
    lines_.push_back(intRecord("P ", {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {x3, 4}, {y3, 4}, {style, 2}}));
}

void FigureList::outlinePolygon(const std::vector<int>& xs, const std::vector<int>& ys, FigureColour fill) {
    lines_.push_back(cformat("D %2d  1  1  0xFFFFFF 1  ", {static_cast<int>(xs.size())}) + colourText(fill) + " 1");
    for (std::size_t i = 0; i < xs.size(); ++i) vertex(xs[i], ys[i]);
}

void FigureList::piecePolygon(const std::vector<int>& xs, const std::vector<int>& ys, FigureColour fill) {
    const std::string colour = colourText(fill);
    lines_.push_back(cformat("D %2d  1  0  ", {static_cast<int>(xs.size())}) + colour + " 1  " + colour + " 1");
    for (std::size_t i = 0; i < xs.size(); ++i) vertex(xs[i], ys[i]);
}

void FigureList::vertex(int x, int y) { lines_.push_back(intRecord("", {{x, 4}, {y, 4}})); }

void FigureList::comment(std::string_view text) { lines_.push_back("#" + std::string(text)); }

void FigureList::raw(std::string_view line) { lines_.emplace_back(line); }

bool FigureList::save(const std::filesystem::path& path) const { return platform::writeTextLines(path, lines_); }

}  // namespace engine
