#include "viewer/figure.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/files.h"
#include "platform/textfile.h"

namespace viewer {

namespace {

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// Integers can be no larger than this in drawing units; larger values are damaged data.
constexpr long kMaxUnits = 100000000;
// A polygon has at most this many vertices.
constexpr long kMaxVertices = 100000;

// Splits a record line into fields; a colour "0x" takes the six characters after it
// (blanks included) as one field.
std::vector<std::string> recordFields(std::string_view s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i >= s.size()) break;
        if (s.compare(i, 2, "0x") == 0 || s.compare(i, 2, "0X") == 0) {
            const std::size_t end = std::min(s.size(), i + 8);
            out.emplace_back(s.substr(i, end - i));
            i = end;
            continue;
        }
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        out.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

bool toInt(const std::string& s, int& v) {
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

bool ints(const std::vector<std::string>& f, std::size_t from, std::size_t count, int* out) {
    if (f.size() < from + count) return false;
    for (std::size_t k = 0; k < count; ++k)
        if (!toInt(f[from + k], out[k])) return false;
    return true;
}

bool isHeightLine(const std::string& line, int& kind, int& height) {
    const auto f = recordFields(line);
    return f.size() == 2 && toInt(f[0], kind) && toInt(f[1], height) && height >= 0;
}

bool isNameLine(const std::string& line) {
    std::string t = line;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
    return t.size() > 4 && upper(t.substr(t.size() - 4)) == ".PZK";
}

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i);
}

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

std::vector<Figure> parseFigures(const std::vector<std::string>& lines, const std::string& source) {
    std::vector<Figure> figures;
    std::size_t i = 0;
    const std::size_t n = lines.size();
    while (i < n) {
        // Find the next figure: a name line followed by a height line.
        int kind = 0, height = 0;
        if (!isNameLine(lines[i]) || i + 1 >= n || !isHeightLine(lines[i + 1], kind, height)) {
            ++i;
            continue;
        }
        Figure fig;
        fig.name = trimmed(lines[i]);
        fig.source = source;
        fig.kind = kind;
        fig.heightUnits = height > kMaxUnits / 100 ? static_cast<int>(kMaxUnits) : height * 100;
        i += 2;
        while (i < n) {
            const std::string& line = lines[i];
            if (trimmed(line) == "$E") {
                ++i;
                break;
            }
            ++i;
            if (line.empty() || line[0] == '#') continue;
            const auto f = recordFields(line);
            if (f.empty()) continue;
            const std::string& k = f[0];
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
                    if (ok) fig.records.emplace_back(r);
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
                        if (trimmed(v) == "$E") break;
                        int xy[2];
                        if (ints(recordFields(v), 0, 2, xy)) r.points.push_back({xy[0], xy[1]});
                        else ok = false;
                    }
                    ok = ok && used == static_cast<std::size_t>(count);
                    i += used;
                    if (ok) fig.records.emplace_back(std::move(r));
                }
            } else if (k == "K") {
                int v[6];
                if (ints(f, 1, 6, v) && i < n) {
                    fig.records.emplace_back(TextRecord{{v[0], v[1]}, v[2], v[3], v[4], v[5], lines[i]});
                    ++i;
                    ok = true;
                }
            } else if (k == "Y") {
                int v[7];
                if (ints(f, 1, 7, v)) {
                    fig.records.emplace_back(ArrowRecord{{v[0], v[1]}, {v[2], v[3]}, v[4], v[5], v[6]});
                    ok = true;
                }
            } else if (k == "P") {
                int v[7];
                if (ints(f, 1, 7, v)) {
                    fig.records.emplace_back(AngleRecord{{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, v[6]});
                    ok = true;
                }
            } else if (k == "A") {
                int v[4];
                if (ints(f, 1, 4, v)) {
                    fig.records.emplace_back(CircleRecord{{v[0], v[1]}, v[2], v[3]});
                    ok = true;
                }
            }
            if (!ok) ++fig.unreadRecords;
        }
        figures.push_back(std::move(fig));
    }
    return figures;
}

Point figureExtent(const Figure& figure) {
    Point e;
    auto take = [&](Point p) {
        e.x = std::max(e.x, p.x);
        e.y = std::max(e.y, p.y);
    };
    for (const FigureRecord& r : figure.records) {
        if (auto l = std::get_if<LineRecord>(&r)) {
            take(l->a);
            take(l->b);
        } else if (auto p = std::get_if<PolygonRecord>(&r)) {
            for (Point q : p->points) take(q);
        } else if (auto t = std::get_if<TextRecord>(&r)) {
            take(t->at);
        } else if (auto a = std::get_if<ArrowRecord>(&r)) {
            take(a->a);
            take(a->b);
        } else if (auto g = std::get_if<AngleRecord>(&r)) {
            take(g->a);
            take(g->vertex);
            take(g->b);
        } else if (auto c = std::get_if<CircleRecord>(&r)) {
            take({c->centre.x + c->radius, c->centre.y + c->radius});
        }
    }
    return e;
}

void FigureIndex::load(const fs::path& folder, std::vector<std::string>& notes) {
    for (const char* pattern : {"*.PZA", "*.PZK"}) {
        for (const fs::path& file : platform::globNoCase(folder, pattern)) {
            auto lines = platform::readTextLines(file);
            if (!lines) {
                notes.push_back("図ファイル " + file.filename().string() + " が読めません");
                continue;
            }
            for (const Figure& fig : parseFigures(*lines, file.filename().string())) {
                if (fig.unreadRecords > 0)
                    notes.push_back("図 " + fig.name + " (" + fig.source + "): 読めないレコード " +
                                    std::to_string(fig.unreadRecords) + " 行");
                add(fig);
            }
        }
    }
}

void FigureIndex::add(const Figure& figure) {
    byName_.emplace(upper(figure.name), figures_.size());
    figures_.push_back(figure);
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
