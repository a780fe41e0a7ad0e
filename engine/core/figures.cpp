#include "engine/core/figures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/checklist_format.h"
#include "platform/textfile.h"

namespace engine {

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
    lines_.push_back(cformat("L %4d %4d %4d %4d %1d %1d", {x1, y1, x2, y2, type, width}));
}

void FigureList::text(int x, int y, int w, int h, std::string_view text, int angle, int style) {
    lines_.push_back(cformat("K %4d %4d %4d %4d %4d %d", {x, y, w, h, angle, style}));
    lines_.emplace_back(text);
}

void FigureList::circle(int x, int y, int radius, int style) {
    lines_.push_back(cformat("A %4d %4d %4d %1d", {x, y, radius, style}));
}

void FigureList::arrow(int x1, int y1, int x2, int y2, int headLength, int headWidth, int style) {
    lines_.push_back(cformat("Y %4d %4d %4d %4d %4d %4d %1d", {x1, y1, x2, y2, headLength, headWidth, style}));
}

void FigureList::triangle(int x1, int y1, int x2, int y2, int x3, int y3, int style) {
    lines_.push_back(cformat("P %4d %4d %4d %4d %4d %4d %2d", {x1, y1, x2, y2, x3, y3, style}));
}

void FigureList::outlinePolygon(const std::vector<int>& xs, const std::vector<int>& ys, FigureColour fill) {
    lines_.push_back(cformat("D %2d  1  1  0xFFFFFF 1  ", {static_cast<int>(xs.size())}) + colourText(fill) + " 1");
    for (std::size_t i = 0; i < xs.size(); ++i) lines_.push_back(cformat("%4d %4d", {xs[i], ys[i]}));
}

void FigureList::piecePolygon(const std::vector<int>& xs, const std::vector<int>& ys, FigureColour fill) {
    const std::string colour = colourText(fill);
    lines_.push_back(cformat("D %2d  1  0  ", {static_cast<int>(xs.size())}) + colour + " 1  " + colour + " 1");
    for (std::size_t i = 0; i < xs.size(); ++i) lines_.push_back(cformat("%4d %4d", {xs[i], ys[i]}));
}

void FigureList::comment(std::string_view text) { lines_.push_back("#" + std::string(text)); }

void FigureList::raw(std::string_view line) { lines_.emplace_back(line); }

bool FigureList::save(const std::filesystem::path& path) const { return platform::writeTextLines(path, lines_); }

}  // namespace engine
