#include "viewer/figure.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <utility>

#include "figure_geometry/geometry.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/letter_case.h"
#include "platform/textfile.h"

namespace viewer {

namespace {

using platform::upper;

// Integers can be no larger than this in drawing units; larger values are damaged data.
constexpr long kMaxUnits = 100000000;
// A polygon has at most this many vertices.
constexpr long kMaxVertices = 100000;

// Splits a record line into fields (views into the line, in `out`); a colour "0x" takes the
// six characters after it (blanks included) as one field.
void recordFields(std::string_view s, std::vector<std::string_view>& out) {
    out.clear();
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i >= s.size()) break;
        if (s.compare(i, 2, "0x") == 0 || s.compare(i, 2, "0X") == 0) {
            const std::size_t end = std::min(s.size(), i + 8);
            out.push_back(s.substr(i, end - i));
            i = end;
            continue;
        }
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        out.push_back(s.substr(i, j - i));
        i = j;
    }
}

bool toInt(std::string_view s, int& v) {
    if (s.empty()) return false;
    std::size_t i = 0;
    bool neg = false;
    if (s[0] == '-' || s[0] == '+') {
        neg = s[0] == '-';
        i = 1;
    }
    if (i >= s.size()) return false;
    long n = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        n = n * 10 + (s[i] - '0');
        if (n > kMaxUnits) return false;
    }
    v = static_cast<int>(neg ? -n : n);
    return true;
}

bool ints(const std::vector<std::string_view>& f, std::size_t from, std::size_t count, int* out) {
    if (f.size() < from + count) return false;
    for (std::size_t k = 0; k < count; ++k)
        if (!toInt(f[from + k], out[k])) return false;
    return true;
}

// The line without its leading and trailing blanks and tabs.
std::string_view trimmedView(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

bool isEndLine(std::string_view line) { return trimmedView(line) == "$E"; }

bool isHeightLine(const std::string& line, int& kind, int& height) {
    std::vector<std::string_view> f;
    recordFields(line, f);
    return f.size() == 2 && toInt(f[0], kind) && toInt(f[1], height) && height >= 0;
}

bool isNameLine(const std::string& line) {
    std::string t = line;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
    return t.size() > 4 && upper(t.substr(t.size() - 4)) == ".PZK";
}

std::string trimmed(const std::string& s) { return std::string(trimmedView(s)); }

}  // namespace

std::optional<Colour> parseColour(std::string_view text) {
    if (text.size() != 8 || (text.substr(0, 2) != "0x" && text.substr(0, 2) != "0X")) return std::nullopt;
    int v[3] = {};
    for (int k = 0; k < 3; ++k) {
        int n = 0;
        for (int d = 0; d < 2; ++d) {
            const char c = text[static_cast<std::size_t>(2 + 2 * k + d)];
            int x = 0;
            if (c == ' ') x = 0;
            else if (c >= '0' && c <= '9') x = c - '0';
            else if (c >= 'a' && c <= 'f') x = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') x = c - 'A' + 10;
            else return std::nullopt;
            n = n * 16 + x;
        }
        v[k] = n;
    }
    // Blue, green, red.
    return Colour{v[2], v[1], v[0]};
}

namespace {

// The figures of lines [from, n) of a list or file, each handed to `take` with the line it
// begins on; `lines[i]` is asked for in rising order of i, but for one line of look-ahead.
// With `justOne` the first figure ends the reading.
template <class Lines, class Take>
void readFigures(const Lines& lines, std::size_t from, std::size_t n, const std::string& source, bool justOne,
                 bool keepRecords, Take take) {
    std::size_t i = from;
    std::vector<std::string_view> f, xyFields;
    while (i < n) {
        lines.release(i);
        // Find the next figure: a name line followed by a height line.
        int kind = 0, height = 0;
        if (!isNameLine(lines[i]) || i + 1 >= n || !isHeightLine(lines[i + 1], kind, height)) {
            ++i;
            continue;
        }
        const std::size_t first = i;
        Figure fig;
        fig.name = trimmed(lines[i]);
        fig.source = source;
        fig.kind = kind;
        fig.heightUnits = height > kMaxUnits / 100 ? static_cast<int>(kMaxUnits) : height * 100;
        // Without `keepRecords` only the extent of the records is kept.
        auto record = [&](auto&& r) {
            if (keepRecords) fig.records.emplace_back(std::move(r));
            else figure_geometry::extendBy(fig.extentOnFile, FigureRecord(std::move(r)));
        };
        i += 2;
        while (i < n) {
            const std::string& line = lines[i];
            if (isEndLine(line)) {
                ++i;
                break;
            }
            ++i;
            if (line.empty() || line[0] == '#') continue;
            recordFields(line, f);
            if (f.empty()) continue;
            const std::string_view k = f[0];
            bool ok = false;
            if (k == "L") {
                int v[6];
                if (ints(f, 1, 6, v)) {
                    LineRecord r{{v[0], v[1]}, {v[2], v[3]}, v[4], v[5], {}};
                    ok = true;
                    if (f.size() >= 8) {
                        auto c = parseColour(f[7]);
                        if (c) r.colour = *c;
                        else ok = false;
                    }
                    if (ok) record(r);
                }
            } else if (k == "D") {
                int count = 0, lt = 0, lw = 0, fill = 0;
                std::optional<Colour> lc, fc;
                if (f.size() >= 7 && toInt(f[1], count) && toInt(f[2], lt) && toInt(f[3], lw) &&
                    (lc = parseColour(f[4])) && toInt(f[5], fill) && (fc = parseColour(f[6])) && count >= 0 &&
                    count <= kMaxVertices && i + static_cast<std::size_t>(count) <= n) {
                    PolygonRecord r;
                    r.lineType = lt;
                    r.lineWidth = lw;
                    r.line = *lc;
                    r.fill = fill;
                    r.fillColour = *fc;
                    // The vertex lines belong to the record even when one is damaged; a
                    // polygon cut short by "$E" leaves the "$E" to end the figure.
                    ok = true;
                    std::size_t used = 0;
                    for (; used < static_cast<std::size_t>(count); ++used) {
                        const std::string& v = lines[i + used];
                        if (isEndLine(v)) break;
                        int xy[2];
                        recordFields(v, xyFields);
                        if (ints(xyFields, 0, 2, xy)) r.points.push_back({xy[0], xy[1]});
                        else ok = false;
                    }
                    ok = ok && used == static_cast<std::size_t>(count);
                    i += used;
                    if (ok) record(std::move(r));
                }
            } else if (k == "K") {
                int v[6];
                if (ints(f, 1, 6, v) && i < n) {
                    record(TextRecord{{v[0], v[1]}, v[2], v[3], v[4], v[5], lines[i]});
                    ++i;
                    ok = true;
                }
            } else if (k == "Y") {
                int v[7];
                if (ints(f, 1, 7, v)) {
                    record(ArrowRecord{{v[0], v[1]}, {v[2], v[3]}, v[4], v[5], v[6]});
                    ok = true;
                }
            } else if (k == "P") {
                int v[7];
                if (ints(f, 1, 7, v)) {
                    record(AngleRecord{{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, v[6]});
                    ok = true;
                }
            } else if (k == "B") {
                // The name line belongs to the record even when the name is not a bare one;
                // a missing name line ("$E" or the end) leaves the record unread.
                int v[6];
                if (ints(f, 1, 6, v) && i < n && !isEndLine(lines[i])) {
                    std::string name = trimmed(lines[i]);
                    ++i;
                    if (isBareFileName(name)) {
                        fig.imageFiles.push_back(name);
                        record(ImageRecord{{v[0], v[1]}, v[2], v[3], {v[4], v[5]}, std::move(name)});
                        ok = true;
                    }
                }
            } else if (k == "A") {
                int v[4];
                if (ints(f, 1, 4, v)) {
                    record(CircleRecord{{v[0], v[1]}, v[2], v[3]});
                    ok = true;
                }
            }
            if (!ok) ++fig.unreadRecords;
        }
        take(std::move(fig), first);
        if (justOne) return;
    }
}

// Lines held in memory.
struct LinesInMemory {
    const std::vector<std::string>& lines;
    const std::string& operator[](std::size_t i) const { return lines[i]; }
    void release(std::size_t) const {}
};

// The lines of a file read as they are asked for (CP932 to UTF-8, CR LF or LF ends, as
// readTextLines splits them): those before the last released line are dropped, so that
// memory holds a figure's lines and not the file's.
class LinesOnFile {
public:
    LinesOnFile(const fs::path& path, std::uint64_t offset, std::size_t firstLine)
        : in_(path, std::ios::binary), base_(firstLine), next_(offset) {
        in_.seekg(static_cast<std::streamoff>(offset));
    }
    bool good() const { return static_cast<bool>(in_); }
    const std::string& operator[](std::size_t i) const {
        while (base_ + held_.size() <= i) {
            held_.push_back({next_, {}});
            std::string& line = held_.back().second;
            bool ended = false;   // by a line feed
            if (!nextLine(line, ended)) continue;   // past the counted lines: an empty line
            next_ += line.size() + (ended ? 1 : 0);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Record lines are ASCII, the same in both encodings: only text is converted.
            if (!std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
                line = platform::cp932ToUtf8(line);
        }
        return held_[i - base_].second;
    }
    // Byte offset of line i (asked for already, and not released).
    std::uint64_t offsetOf(std::size_t i) const {
        (void)operator[](i);
        return held_[i - base_].first;
    }
    void release(std::size_t i) const {
        while (base_ < i && !held_.empty()) {
            held_.pop_front();
            ++base_;
        }
    }

private:
    // The next line's bytes without its line feed, read in blocks; false at the end of the
    // file with nothing read.
    bool nextLine(std::string& line, bool& ended) const {
        bool any = false;
        for (;;) {
            if (at_ == filled_) {
                if (!in_) return any;
                in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
                filled_ = static_cast<std::size_t>(in_.gcount());
                at_ = 0;
                if (filled_ == 0) return any;
            }
            const char* from = buffer_.data() + at_;
            const auto* feed = static_cast<const char*>(std::memchr(from, '\n', filled_ - at_));
            any = true;
            if (feed) {
                line.append(from, static_cast<std::size_t>(feed - from));
                at_ += static_cast<std::size_t>(feed - from) + 1;
                ended = true;
                return true;
            }
            line.append(from, filled_ - at_);
            at_ = filled_;
        }
    }

    mutable std::ifstream in_;
    mutable std::size_t base_;
    mutable std::uint64_t next_;
    mutable std::deque<std::pair<std::uint64_t, std::string>> held_;
    mutable std::vector<char> buffer_ = std::vector<char>(1 << 16);
    mutable std::size_t at_ = 0, filled_ = 0;
};

// The number of lines of a file as readTextLines counts them; nullopt when it cannot be read.
std::optional<std::size_t> countLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::size_t lines = 0;
    char last = '\n';
    std::vector<char> buf(1 << 16);
    while (in) {
        in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        lines += static_cast<std::size_t>(std::count(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(got), '\n'));
        last = buf[got - 1];
    }
    if (in.bad()) return std::nullopt;
    return lines + (last != '\n' ? 1 : 0);
}

}  // namespace

bool isBareFileName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

std::vector<Figure> parseFigures(const std::vector<std::string>& lines, const std::string& source) {
    std::vector<Figure> figures;
    readFigures(LinesInMemory{lines}, 0, lines.size(), source, false, true,
                [&](Figure&& f, std::size_t) { figures.push_back(std::move(f)); });
    return figures;
}

Point figureExtent(const Figure& figure) {
    if (figure.recordsOnFile) return figure.extentOnFile;
    Point e;
    for (const FigureRecord& r : figure.records) figure_geometry::extendBy(e, r);
    return e;
}

void FigureIndex::load(const fs::path& folder, std::vector<std::string>& notes) {
    folder_ = folder;
    for (const char* pattern : {"*.PZA", "*.PZK"}) {
        for (const fs::path& file : platform::globNoCase(folder, pattern)) {
            const auto count = countLines(file);
            const LinesOnFile lines(file, 0, 0);
            if (!count || !lines.good()) {
                notes.push_back("図ファイル " + file.filename().string() + " が読めません");
                continue;
            }
            const std::string source = file.filename().string();
            readFigures(lines, 0, *count, source, false, false, [&](Figure&& fig, std::size_t first) {
                if (fig.unreadRecords > 0)
                    notes.push_back("図 " + fig.name + " (" + fig.source + "): 読めないレコード " +
                                    std::to_string(fig.unreadRecords) + " 行");
                fig.recordsOnFile = true;
                fig.fileOffset = lines.offsetOf(first);
                fig.firstLine = first;
                fig.fileLines = *count;
                add(std::move(fig));
            });
        }
    }
}

void FigureIndex::add(Figure figure) {
    byName_.emplace(upper(figure.name), figures_.size());
    figures_.push_back(std::move(figure));
}

const Figure& FigureIndex::withRecords(const Figure& figure) const {
    if (!figure.recordsOnFile) return figure;
    if (loadedFor_ == &figure) return loaded_;
    loaded_ = Figure{};
    loadedFor_ = &figure;
    const LinesOnFile lines(folder_ / figure.source, figure.fileOffset, figure.firstLine);
    if (lines.good())
        readFigures(lines, figure.firstLine, figure.fileLines, figure.source, true, true,
                    [&](Figure&& f, std::size_t) { loaded_ = std::move(f); });
    if (loaded_.name != figure.name) {   // the file changed since it was read
        loaded_ = figure;
        loaded_.records.clear();
    }
    loaded_.recordsOnFile = false;
    return loaded_;
}

std::vector<std::string> FigureIndex::imageFiles() const {
    std::vector<std::string> names;
    for (const Figure& f : figures_)
        for (const std::string& name : f.imageFiles)
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    return names;
}

const Figure* FigureIndex::find(const std::string& name, const std::string& preferredSource) const {
    const auto range = byName_.equal_range(upper(name));
    const Figure* first = nullptr;
    for (auto it = range.first; it != range.second; ++it) {
        const Figure& f = figures_[it->second];
        if (!first) first = &f;
        if (!preferredSource.empty() && upper(f.source) == upper(preferredSource)) return &f;
    }
    return first;
}

}  // namespace viewer
