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

// Appends the head and then each value as "%<width>d" (right-aligned, never cut), separated
// by one blank, the tail and the line end: the shape of the figure records, without going
// through the formatter.
void appendIntRecord(std::string& out, std::string_view head, std::initializer_list<std::pair<int, int>> fields,
                     std::string_view tail = {}) {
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
    out.append(tail);
    out += "\r\n";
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

FigureList::FigureList() = default;
FigureList::~FigureList() = default;
FigureList::FigureList(FigureList&&) noexcept = default;
FigureList& FigureList::operator=(FigureList&&) noexcept = default;

void FigureList::beginFigure(std::string_view name, int heightHundreds) {
    figure_.reset();
    figure_ = std::make_unique<OutputScope>(std::string(name));
    add(name);
    add(cformat("46  %d", {heightHundreds}));
}

void FigureList::endFigure() {
    add("$E");
    figure_.reset();
}

void FigureList::line(int x1, int y1, int x2, int y2, int type, int width) {
    appendIntRecord(text_, "L ", {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {type, 1}, {width, 1}});
}

void FigureList::text(int x, int y, int w, int h, std::string_view text, int angle, int style) {
    appendIntRecord(text_, "K ", {{x, 4}, {y, 4}, {w, 4}, {h, 4}, {angle, 4}, {style, 0}});
    add(text);
}

void FigureList::circle(int x, int y, int radius, int style) {
    appendIntRecord(text_, "A ", {{x, 4}, {y, 4}, {radius, 4}, {style, 1}});
}

void FigureList::arrow(int x1, int y1, int x2, int y2, int headLength, int headWidth, int style) {
    appendIntRecord(text_, "Y ", {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {headLength, 4}, {headWidth, 4}, {style, 1}});
}

void FigureList::triangle(int x1, int y1, int x2, int y2, int x3, int y3, int style) {
    appendIntRecord(text_, "P ", {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {x3, 4}, {y3, 4}, {style, 2}});
}

void FigureList::outlinePolygon(const std::vector<int>& xs, const std::vector<int>& ys, FigureColour fill) {
    add(cformat("D %2d  1  1  0xFFFFFF 1  ", {static_cast<int>(xs.size())}) + colourText(fill) + " 1");
    for (std::size_t i = 0; i < xs.size(); ++i) vertex(xs[i], ys[i]);
}

void FigureList::piecePolygon(const std::vector<int>& xs, const std::vector<int>& ys, FigureColour fill) {
    const std::string colour = colourText(fill);
    add(cformat("D %2d  1  0  ", {static_cast<int>(xs.size())}) + colour + " 1  " + colour + " 1");
    for (std::size_t i = 0; i < xs.size(); ++i) vertex(xs[i], ys[i]);
}

void FigureList::vertex(int x, int y) { appendIntRecord(text_, "", {{x, 4}, {y, 4}}); }

void FigureList::comment(std::string_view text) {
    text_ += '#';
    add(text);
}

void FigureList::raw(std::string_view line) { add(line); }

void FigureList::intRecord(std::string_view head, std::initializer_list<std::pair<int, int>> fields,
                           std::string_view tail) {
    appendIntRecord(text_, head, fields, tail);
}

void FigureList::add(std::string_view line) {
    text_.append(line);
    text_ += "\r\n";
}

std::vector<std::string> FigureList::lines() const {
    std::vector<std::string> out;
    for (std::size_t start = 0; start < text_.size();) {
        const std::size_t end = text_.find("\r\n", start);
        out.emplace_back(text_, start, end - start);
        start = end + 2;
    }
    return out;
}

bool FigureList::save(const std::filesystem::path& path) const {
    platform::TextWriter out;
    if (!out.openReplacing(path)) return false;
    out.write(text_);
    return out.close();
}

}  // namespace engine
