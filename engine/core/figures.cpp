#include "engine/core/figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include "engine/core/checklist_format.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// Writes `value` as "%<width>d" at `o` (right-aligned, never cut); returns the end.
char* putIntField(char* o, int value, int width) {
    char digits[12];
    char* first = std::end(digits);
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--first = '-';
    const int count = static_cast<int>(std::end(digits) - first);
    if (count < width) o = std::fill_n(o, width - count, ' ');
    return std::copy(first, std::end(digits), o);
}

// Appends the head and then each value as "%<width>d", separated by one blank, the tail and
// the line end: the shape of the figure records, without going through the formatter. The
// line is built on the stack (a value takes at most eleven characters or its width) and
// appended at once.
void appendIntRecord(std::string& out, std::string_view head, std::initializer_list<std::pair<int, int>> fields,
                     std::string_view tail = {}) {
    std::size_t most = head.size() + tail.size() + 2;
    for (const auto& field : fields) most += 1 + static_cast<std::size_t>(std::max(field.second, 11));
    char local[256];
    std::string large;   // for a record wider than `local`
    if (most > sizeof local) large.resize(most);
    char* const line = most > sizeof local ? large.data() : local;
    char* o = std::copy(head.begin(), head.end(), line);
    bool first = true;
    for (const auto& [value, width] : fields) {
        if (!first) *o++ = ' ';
        first = false;
        o = putIntField(o, value, width);
    }
    o = std::copy(tail.begin(), tail.end(), o);
    *o++ = '\r';
    *o++ = '\n';
    out.append(line, static_cast<std::size_t>(o - line));
}

// Appends a component of a colour as "%2x": its hexadecimal digits, right-aligned in two.
void appendHex2(std::string& out, int component) {
    char body[16];
    const auto res = std::to_chars(body, std::end(body), static_cast<unsigned long long>(static_cast<long long>(component)), 16);
    if (res.ptr - body < 2) out += ' ';
    out.append(body, res.ptr);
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

std::string colourText(FigureColour c) {
    std::string text = "0x";
    for (const int component : {c.b, c.g, c.r}) appendHex2(text, component);
    return text;
}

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
    appendIntRecord(text_, "D ", {{static_cast<int>(xs.size()), 2}}, "  1  1  0xFFFFFF 1  " + colourText(fill) + " 1");
    for (std::size_t i = 0; i < xs.size(); ++i) vertex(xs[i], ys[i]);
}

void FigureList::piecePolygon(const std::vector<int>& xs, const std::vector<int>& ys, FigureColour fill) {
    const std::string colour = colourText(fill);
    appendIntRecord(text_, "D ", {{static_cast<int>(xs.size()), 2}}, "  1  0  " + colour + " 1  " + colour + " 1");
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
