#include "engine/core/figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include "engine/core/checklist_format.h"
#include "figure_geometry/placing.h"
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

namespace fg = figure_geometry;

// The numbers of a record line after its letter, as many as stand there (a colour "0x..." ends
// them); false when a field is no number.
int readRecordInts(std::string_view line, int* out, int most, std::string_view* rest = nullptr) {
    int n = 0;
    std::size_t at = 1;
    while (n < most) {
        while (at < line.size() && line[at] == ' ') ++at;
        if (at >= line.size() || (line[at] == '0' && at + 1 < line.size() && (line[at + 1] == 'x' || line[at + 1] == 'X'))) break;
        const auto res = std::from_chars(line.data() + at, line.data() + line.size(), out[n]);
        if (res.ec != std::errc()) break;
        at = static_cast<std::size_t>(res.ptr - line.data());
        ++n;
    }
    if (rest) *rest = line.substr(std::min(at, line.size()));
    return n;
}

}  // namespace

// The records of a figure as the list writes them (of external linkage, as the list's
// placing state holds them).
namespace written_figure {

// The records of a figure as this list wrote them: their geometry and, for each, where its
// first line begins and its lines end in the list's text (the placing takes the records as
// they stand, without copying them).
struct Span {
    std::size_t begin = 0, end = 0;
};
struct WrittenRecords {
    std::vector<fg::FigureRecord> records;
    std::vector<Span> spans;
    void push(fg::FigureRecord record, std::size_t begin, std::size_t end) {
        records.push_back(std::move(record));
        spans.push_back({begin, end});
    }
    // The first record whose line begins at or after `at`.
    std::size_t firstFrom(std::size_t at) const {
        return static_cast<std::size_t>(
            std::lower_bound(spans.begin(), spans.end(), at, [](const Span& w, std::size_t a) { return w.begin < a; }) - spans.begin());
    }
};

// Reads the records of a figure's lines one line at a time, as they are written: lines, texts
// (their text on the next line), circles, arrows, angle marks, polygons (their vertex lines
// after them) and images (their file's name after them); comments and anything else carry no
// drawing.
class RecordReader {
public:
    explicit RecordReader(WrittenRecords& out) : out_(out) {}
    // The line that begins at `begin` and ends (with its line end) at `end`.
    void take(std::string_view line, std::size_t begin, std::size_t end) {
        if (pendingText_) {
            pendingText_ = false;
            std::get<fg::TextRecord>(out_.records.back()).text = std::string(line);
            out_.spans.back().end = end;
            return;
        }
        if (pendingImage_) {
            pendingImage_ = false;
            std::get<fg::ImageRecord>(out_.records.back()).fileName = std::string(line);
            out_.spans.back().end = end;
            return;
        }
        if (vertices_ > 0) {
            --vertices_;
            std::string padded = " ";
            padded += line;
            int xy[2];
            if (readRecordInts(padded, xy, 2) != 2 || !vertex(xy[0], xy[1], end)) out_.spans.back().end = end;
            return;
        }
        if (line.empty()) return;
        int v[8] = {};
        fg::FigureRecord r;
        switch (line[0]) {
        case 'L': {
            std::string_view rest;
            if (readRecordInts(line, v, 6, &rest) < 6) return;
            fg::LineRecord l{{v[0], v[1]}, {v[2], v[3]}, v[4], v[5], {}};
            const std::size_t hex = rest.find("0x");
            if (hex != std::string_view::npos && rest.size() >= hex + 8) {
                unsigned bgr = 0;
                std::from_chars(rest.data() + hex + 2, rest.data() + hex + 8, bgr, 16);
                l.colour = {static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>(bgr >> 16)};
            }
            r = l;
            break;
        }
        case 'K':
            if (readRecordInts(line, v, 6) < 5) return;
            r = fg::TextRecord{{v[0], v[1]}, v[2], v[3], v[4], v[5], {}};
            pendingText_ = true;
            break;
        case 'A':
            if (readRecordInts(line, v, 4) < 4) return;
            r = fg::CircleRecord{{v[0], v[1]}, v[2], v[3]};
            break;
        case 'Y':
            if (readRecordInts(line, v, 7) < 7) return;
            r = fg::ArrowRecord{{v[0], v[1]}, {v[2], v[3]}, v[4], v[5], v[6]};
            break;
        case 'P':
            if (readRecordInts(line, v, 7) < 7) return;
            r = fg::AngleRecord{{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, v[6]};
            break;
        case 'D': {
            if (readRecordInts(line, v, 3) < 3) return;
            fg::PolygonRecord d;
            d.lineType = v[1], d.lineWidth = v[2];
            d.points.reserve(static_cast<std::size_t>(std::max(0, v[0])));
            r = std::move(d);
            vertices_ = std::max(0, v[0]);
            break;
        }
        case 'B':
            if (readRecordInts(line, v, 6) < 6) return;
            r = fg::ImageRecord{{v[0], v[1]}, v[2], v[3], {v[4], v[5]}, {}};
            pendingImage_ = true;
            break;
        default: return;
        }
        out_.push(std::move(r), begin, end);
    }
    // A record written whole, as the list's own writers know it.
    void record(fg::FigureRecord record, std::size_t begin, std::size_t end) {
        out_.push(std::move(record), begin, end);
        vertices_ = 0;
        pendingText_ = pendingImage_ = false;
    }
    // A polygon whose `count` vertices follow.
    void polygon(fg::PolygonRecord polygon, int count, std::size_t begin, std::size_t end) {
        record(std::move(polygon), begin, end);
        vertices_ = count;
    }
    // Takes the next vertex of the open polygon, as its writer gives it.
    bool takeVertex(int x, int y, std::size_t end) {
        if (vertices_ <= 0) return false;
        --vertices_;
        return vertex(x, y, end);
    }
    // A vertex line of the open polygon; false when no polygon waits for one.
    bool vertex(int x, int y, std::size_t end) {
        if (out_.records.empty() || !std::holds_alternative<fg::PolygonRecord>(out_.records.back())) return false;
        std::get<fg::PolygonRecord>(out_.records.back()).points.push_back({x, y});
        out_.spans.back().end = end;
        return true;
    }

private:
    WrittenRecords& out_;
    int vertices_ = 0;
    bool pendingText_ = false, pendingImage_ = false;
};

// The records of the lines of a list's text from `from` to `to`.
WrittenRecords writtenRecords(const std::string& text, std::size_t from, std::size_t to) {
    WrittenRecords out;
    RecordReader reader(out);
    for (std::size_t at = from; at < to;) {
        const std::size_t stop = std::min(text.find("\r\n", at), to);
        const std::size_t end = std::min(stop + 2, to);
        reader.take(std::string_view(text).substr(at, stop - at), at, end);
        at = end;
    }
    return out;
}

}  // namespace written_figure

namespace {

// The "K" line `line` with the place and size of `t` instead of its own: its first four
// numbers written again as "%4d", the rest of the line (angle and kind, in the form it was
// written) as it stands.
void appendMovedTextHead(std::string& out, std::string_view line, const fg::TextRecord& t) {
    int v[4];
    std::string_view rest;
    readRecordInts(line, v, 4, &rest);
    appendIntRecord(out, "K ", {{t.at.x, 4}, {t.at.y, 4}, {t.w, 4}, {t.h, 4}}, rest);
}

// A blank text, and a text neither level nor upright, which stay as they are in their cells.
bool keptAsItStands(const fg::TextRecord& t) {
    return t.text.find_first_not_of(' ') == std::string::npos || (t.angle != 0 && t.angle != 90);
}

}  // namespace

fg::TextRecord fitInCell(fg::TextRecord t, const TableCell& c) {
    if (keptAsItStands(t)) return t;
    const double iL = c.left.at + c.left.pen + kCellAir, iR = c.right.at - c.right.pen - kCellAir;
    const double iT = c.top.at + c.top.pen + kCellAir, iB = c.bottom.at - c.bottom.pen - kCellAir;
    // The shift by whole units that brings [lo, hi] inside [in0, in1], if one does.
    const auto shift = [](double lo, double hi, double in0, double in1, int& by) {
        by = 0;
        if (hi - lo > in1 - in0) return false;
        if (lo < in0) by = static_cast<int>(std::ceil(in0 - lo));
        else if (hi > in1) by = static_cast<int>(std::floor(in1 - hi));
        return lo + by >= in0 && hi + by <= in1;
    };
    const bool level = t.angle == 0;
    // Each round either places it or makes it smaller; at a size of one unit it stays as it is.
    while (true) {
        double l, tp, r, b;
        fg::labelArea(t).bounds(l, tp, r, b);
        int dx, dy;
        const bool inX = shift(l, r, iL, iR, dx), inY = shift(tp, b, iT, iB, dy);
        if (inX && inY) {
            t.at.x += dx, t.at.y += dy;
            return t;
        }
        const bool tooLong = level ? !inX : !inY, tooHigh = level ? !inY : !inX;
        const double along = level ? r - l : b - tp, across = level ? b - tp : r - l;
        // Along its line it keeps its start where it stands inside the cell (a level text its
        // left end, a turned one its lower end).
        const double roomAlong = level ? iR - std::max(l, iL) : std::min(b, iB) - iT, roomAcross = level ? iB - iT : iR - iL;
        fg::TextRecord smaller = t;
        if (tooHigh && t.h > 1) {
            const double perUnit = across / t.h;
            smaller.h = std::clamp(static_cast<int>(std::floor(roomAcross / perUnit)), 1, t.h - 1);
            smaller.w = std::max(1, t.w * smaller.h / t.h);
        } else if (tooLong && t.w > 1) {
            const double perUnit = along / t.w;
            smaller.w = std::clamp(static_cast<int>(std::floor(roomAlong / perUnit)), 1, t.w - 1);
        } else {
            return t;
        }
        t = smaller;
    }
}

std::vector<TableLine> tableLines(const std::vector<fg::FigureRecord>& records, double unitsPerMm) {
    std::vector<TableLine> out;
    for (const fg::FigureRecord& record : records) {
        const auto* line = std::get_if<fg::LineRecord>(&record);
        if (!line) continue;
        const double pen = fg::halfPen(line->width, unitsPerMm);
        if (line->a.y == line->b.y && line->a.x != line->b.x)
            out.push_back({true, double(line->a.y), double(std::min(line->a.x, line->b.x)), double(std::max(line->a.x, line->b.x)), pen});
        else if (line->a.x == line->b.x && line->a.y != line->b.y)
            out.push_back({false, double(line->a.x), double(std::min(line->a.y, line->b.y)), double(std::max(line->a.y, line->b.y)), pen});
    }
    return out;
}

TableCell cellOf(const std::vector<TableLine>& lines, const fg::TextRecord& text) {
    double l, tp, r, b;
    fg::labelArea(text).bounds(l, tp, r, b);
    const double mx = (l + r) / 2, my = (tp + b) / 2;
    TableCell c;
    for (const TableLine& line : lines) {
        // A level line bounds the cell above or below where it passes the middle's x, an
        // upright one left or right where it passes its y.
        const double along = line.level ? mx : my, across = line.level ? my : mx;
        if (along < line.from || along > line.to) continue;
        CellSide& before = line.level ? c.top : c.left;
        CellSide& after = line.level ? c.bottom : c.right;
        if (line.at <= across && line.at > before.at) before = {line.at, line.pen};
        if (line.at >= across && line.at < after.at) after = {line.at, line.pen};
    }
    return c;
}

std::vector<std::optional<fg::TextRecord>> fitTableTexts(const std::vector<fg::FigureRecord>& records, double unitsPerMm) {
    std::vector<std::optional<fg::TextRecord>> out(records.size());
    const std::vector<TableLine> lines = tableLines(records, unitsPerMm);
    for (std::size_t i = 0; i < records.size(); ++i)
        if (const auto* t = std::get_if<fg::TextRecord>(&records[i]))
            out[i] = keptAsItStands(*t) ? *t : fitInCell(*t, cellOf(lines, *t));   // its cell not looked for
    return out;
}

namespace {

// How many records the last figure that took its records had: the next one's storage starts
// that large (the figures of a run are much alike) instead of growing a step at a time.
std::size_t& lastRecordCount() {
    thread_local std::size_t count = 0;
    return count;
}

}  // namespace

// The free texts and groups of the figure being drawn.
struct FigureList::Placing {
    Placing() {
        written.records.reserve(lastRecordCount());
        written.spans.reserve(lastRecordCount());
    }
    Placing(const Placing&) = delete;
    Placing& operator=(const Placing&) = delete;
    bool placed = false;   // whether the figure places its free texts
    double tableUnitsPerMm = 0;   // a table's pens (0: no table)
    fg::Bounds bounds;
    struct Free {
        std::size_t at;    // where its record begins
        fg::FreeText text;
        TextForm form;
        std::string tail;  // its line after the size, where its figure writes its own form
    };
    std::vector<Free> free;
    struct Group {
        std::size_t from, to;
        int group;
    };
    std::vector<Group> groups;
    int open = 0, count = 0;
    std::size_t openAt = 0;
    // The figure's records as they are written (while it places its texts or the tests note
    // its roles).
    written_figure::WrittenRecords written;
    written_figure::RecordReader reader{written};
    bool capturing = false;   // whether `written` holds every record from the figure's start
};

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

void FigureList::beginFigure(std::string_view name, int heightHundreds, int kind) {
    figure_.reset();
    figure_ = std::make_unique<OutputScope>(std::string(name));
    placing_.reset();
    figureName_ = std::string(name);
    heightHundreds_ = heightHundreds;
    add(name);
    add(cformat("%d  %d", {kind, heightHundreds}));
    figureBody_ = text_.size();
    if (fg::figureRoles) {
        placing_ = std::make_unique<Placing>();
        placing_->capturing = true;
    }
}

void FigureList::endFigure() {
    finishFigure();
    add("$E");
    figure_.reset();
    placing_.reset();
    figureName_.clear();
}

void FigureList::endFigureFile() {
    finishFigure();
    figure_.reset();
    placing_.reset();
    figureName_.clear();
}

void FigureList::placeFreeTexts(fg::Bounds bounds) {
    if (!placing_) {
        placing_ = std::make_unique<Placing>();
        // The records are taken as they are written from the figure's start on.
        placing_->capturing = text_.size() == figureBody_;
    }
    placing_->placed = true;
    placing_->bounds = bounds;
}

void FigureList::fitTableCells(double unitsPerMm) {
    if (!placing_) {
        placing_ = std::make_unique<Placing>();
        placing_->capturing = text_.size() == figureBody_;
    }
    placing_->tableUnitsPerMm = unitsPerMm;
}

int FigureList::beginGroup() {
    if (!placing_) placing_ = std::make_unique<Placing>();
    endGroup();
    placing_->open = ++placing_->count;
    placing_->openAt = text_.size();
    return placing_->open;
}

void FigureList::endGroup() {
    if (!placing_ || placing_->open == 0) return;
    placing_->groups.push_back({placing_->openAt, text_.size(), placing_->open});
    placing_->open = 0;
}

void FigureList::freeText(fg::FreeText free, TextForm form) {
    if (!placing_) placing_ = std::make_unique<Placing>();
    if (free.group == 0) free.group = placing_->open;
    const fg::TextRecord& t = free.text;
    const std::size_t at = text_.size();
    if (form == TextForm::Standard) {
        text(t.at.x, t.at.y, t.w, t.h, t.text, t.angle, t.style);
    } else {
        appendIntRecord(text_, "K ", {{t.at.x, 4}, {t.at.y, 4}, {t.w, 4}, {t.h, 4}, {t.angle, 3}}, "  " + std::to_string(t.style));
        text_.append(t.text);
        text_ += "\r\n";
        if (placing_->capturing) placing_->reader.record(t, at, text_.size());
    }
    placing_->free.push_back({at, std::move(free), form, {}});
}

void FigureList::freeText(fg::FreeText free, std::string_view tail) {
    if (!placing_) placing_ = std::make_unique<Placing>();
    if (free.group == 0) free.group = placing_->open;
    const fg::TextRecord& t = free.text;
    const std::size_t at = text_.size();
    appendIntRecord(text_, "K ", {{t.at.x, 4}, {t.at.y, 4}, {t.w, 4}, {t.h, 4}}, tail);
    text_.append(t.text);
    text_ += "\r\n";
    if (placing_->capturing) placing_->reader.record(t, at, text_.size());
    placing_->free.push_back({at, std::move(free), TextForm::Standard, std::string(tail)});
}

void FigureList::finishFigure() {
    const bool noting = fg::figureRoles != nullptr && !figureName_.empty();
    const bool placing = placing_ && placing_->placed && !placing_->free.empty();
    const bool table = placing_ && placing_->tableUnitsPerMm > 0;
    if (!noting && !placing && !table) return;
    endGroup();
    // The records as written; a figure begun without its records taken (its free texts or
    // groups began later) is read again.
    written_figure::WrittenRecords written;
    if (placing_ && placing_->capturing) written = std::move(placing_->written);
    else written = written_figure::writtenRecords(text_, figureBody_, text_.size());
    lastRecordCount() = written.records.size();
    const std::vector<fg::FigureRecord>& records = written.records;
    const std::vector<written_figure::Span>& spans = written.spans;
    std::vector<int> groups(records.size(), 0);
    if (placing_)
        for (const Placing::Group& g : placing_->groups)
            for (std::size_t i = written.firstFrom(g.from); i < spans.size() && spans[i].begin < g.to; ++i) groups[i] = g.group;
    // The free texts among the records.
    std::vector<fg::FreeTextOf> texts;
    std::vector<std::size_t> freeOf;   // the entry of each free text in placing_->free
    if (placing_) texts.reserve(placing_->free.size()), freeOf.reserve(placing_->free.size());
    if (placing_)
        for (std::size_t k = 0; k < placing_->free.size(); ++k) {
            auto& f = placing_->free[k];
            const std::size_t i = written.firstFrom(f.at);
            if (i == spans.size() || spans[i].begin != f.at) continue;
            texts.push_back({static_cast<int>(i), std::move(f.text)});
            freeOf.push_back(k);
        }
    std::vector<fg::Placement> placed;
    if (placing) {
        // At the scale the figure is drawn at: a figure too high for the sheet is drawn smaller,
        // its pens wider in its units.
        fg::Point extent;
        for (const fg::FigureRecord& r : records) fg::extendBy(extent, r);
        placed = fg::placeTexts(records, groups, texts, placing_->bounds, fg::figureUnitsPerMm(extent.x, 100 * heightHundreds_));
    }
    // The records' roles, as the viewer will read them (a leader right after its text).
    std::vector<fg::RecordRole> roles;
    if (noting) {
        roles.resize(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            roles[i].group = groups[i];
            roles[i].kind = std::holds_alternative<fg::TextRecord>(records[i]) ? fg::RecordRole::Text
                            : groups[i] != 0                                   ? fg::RecordRole::Own
                                                                               : fg::RecordRole::Drawing;
        }
        for (std::size_t k = 0; k < texts.size(); ++k) {
            fg::RecordRole& r = roles[static_cast<std::size_t>(texts[k].record)];
            r.kind = fg::RecordRole::Free;
            r.group = texts[k].text.group;
            r.names = texts[k].text.names;
            r.family = texts[k].text.family;
            if (!placed.empty()) r.way = placed[k].way, r.clear = placed[k].clear;
        }
    }
    // A table's texts in their cells.
    std::vector<std::optional<fg::TextRecord>> fitted;
    if (table) {
        fitted = fitTableTexts(records, placing_->tableUnitsPerMm);
        for (const fg::FreeTextOf& t : texts) fitted[static_cast<std::size_t>(t.record)].reset();
        for (std::size_t i = 0; i < fitted.size(); ++i) {
            const auto* t = std::get_if<fg::TextRecord>(&records[i]);
            if (fitted[i] && t && fitted[i]->at == t->at && fitted[i]->w == t->w && fitted[i]->h == t->h) fitted[i].reset();
        }
    }
    // The lines again, the moved texts in their new places.
    std::vector<std::size_t> leaderAfter;   // the records followed by a leader
    const bool anyFitted = std::any_of(fitted.begin(), fitted.end(), [](const auto& f) { return f.has_value(); });
    if (!placed.empty() || anyFitted) {
        std::string body;
        body.reserve(text_.size() - figureBody_ + 64 * placed.size());
        std::size_t copied = figureBody_;
        // The texts to write again, in the order of their records.
        std::vector<std::pair<std::size_t, std::size_t>> moved;   // (record, free text or npos)
        for (std::size_t k = 0; k < placed.size(); ++k) moved.push_back({static_cast<std::size_t>(texts[k].record), k});
        for (std::size_t i = 0; i < fitted.size(); ++i)
            if (fitted[i]) moved.push_back({i, std::string::npos});
        std::sort(moved.begin(), moved.end());
        for (const auto& [record, k] : moved) {
            const written_figure::Span& w = spans[record];
            if (k == std::string::npos) {
                body.append(text_, copied, w.begin - copied);
                const std::size_t end = text_.find("\r\n", w.begin);
                appendMovedTextHead(body, std::string_view(text_).substr(w.begin, end - w.begin), *fitted[record]);
                copied = end + 2;
                continue;
            }
            const fg::Placement& p = placed[k];
            const fg::TextRecord& wish = texts[k].text.text;
            if (p.text.at == wish.at && p.text.angle == wish.angle && !p.leader) continue;
            body.append(text_, copied, w.begin - copied);
            const TextForm form = placing_->free[freeOf[k]].form;
            const std::string& tail = placing_->free[freeOf[k]].tail;
            const fg::TextRecord& t = p.text;
            if (!tail.empty() && t.angle == wish.angle)
                appendIntRecord(body, "K ", {{t.at.x, 4}, {t.at.y, 4}, {t.w, 4}, {t.h, 4}}, tail);
            else if (form == TextForm::Standard)
                appendIntRecord(body, "K ", {{t.at.x, 4}, {t.at.y, 4}, {t.w, 4}, {t.h, 4}, {t.angle, 4}, {t.style, 0}});
            else
                appendIntRecord(body, "K ", {{t.at.x, 4}, {t.at.y, 4}, {t.w, 4}, {t.h, 4}, {t.angle, 3}}, "  " + std::to_string(t.style));
            body.append(t.text);
            body += "\r\n";
            if (p.leader) {
                const fg::LineRecord& l = *p.leader;
                appendIntRecord(body, "L ", {{l.a.x, 4}, {l.a.y, 4}, {l.b.x, 4}, {l.b.y, 4}, {l.type, 1}, {l.width, 1}});
                leaderAfter.push_back(static_cast<std::size_t>(texts[k].record));
            }
            copied = w.end;
        }
        body.append(text_, copied, std::string::npos);
        text_.resize(figureBody_);
        text_ += body;
    }
    if (!noting) return;
    std::sort(leaderAfter.begin(), leaderAfter.end());
    fg::FigureRoles entry;
    entry.name = figureName_;
    entry.roles.reserve(roles.size() + leaderAfter.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        entry.roles.push_back(roles[i]);
        if (next < leaderAfter.size() && leaderAfter[next] == i) {
            fg::RecordRole leader;
            leader.kind = fg::RecordRole::Leader;
            leader.text = static_cast<int>(entry.roles.size() - 1);
            entry.roles.push_back(leader);
            ++next;
        }
    }
    roleEntries_.push_back(fg::figureRoles->size());
    fg::figureRoles->push_back(std::move(entry));
}

void FigureList::line(int x1, int y1, int x2, int y2, int type, int width) {
    const std::size_t begin = text_.size();
    appendIntRecord(text_, "L ", {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {type, 1}, {width, 1}});
    if (placing_ && placing_->capturing) placing_->reader.record(fg::LineRecord{{x1, y1}, {x2, y2}, type, width, {}}, begin, text_.size());
}

void FigureList::text(int x, int y, int w, int h, std::string_view text, int angle, int style) {
    const std::size_t begin = text_.size();
    appendIntRecord(text_, "K ", {{x, 4}, {y, 4}, {w, 4}, {h, 4}, {angle, 4}, {style, 0}});
    text_.append(text);
    text_ += "\r\n";
    if (placing_ && placing_->capturing) placing_->reader.record(fg::TextRecord{{x, y}, w, h, angle, style, std::string(text)}, begin, text_.size());
}

void FigureList::circle(int x, int y, int radius, int style) {
    const std::size_t begin = text_.size();
    appendIntRecord(text_, "A ", {{x, 4}, {y, 4}, {radius, 4}, {style, 1}});
    if (placing_ && placing_->capturing) placing_->reader.record(fg::CircleRecord{{x, y}, radius, style}, begin, text_.size());
}

void FigureList::arrow(int x1, int y1, int x2, int y2, int headLength, int headWidth, int style) {
    const std::size_t begin = text_.size();
    appendIntRecord(text_, "Y ", {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {headLength, 4}, {headWidth, 4}, {style, 1}});
    if (placing_ && placing_->capturing) placing_->reader.record(fg::ArrowRecord{{x1, y1}, {x2, y2}, headLength, headWidth, style}, begin, text_.size());
}

void FigureList::triangle(int x1, int y1, int x2, int y2, int x3, int y3, int style) {
    const std::size_t begin = text_.size();
    appendIntRecord(text_, "P ", {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {x3, 4}, {y3, 4}, {style, 2}});
    if (placing_ && placing_->capturing) placing_->reader.record(fg::AngleRecord{{x1, y1}, {x2, y2}, {x3, y3}, style}, begin, text_.size());
}

void FigureList::outlinePolygon(const std::vector<int>& xs, const std::vector<int>& ys, FigureColour fill) {
    const std::size_t begin = text_.size();
    appendIntRecord(text_, "D ", {{static_cast<int>(xs.size()), 2}}, "  1  1  0xFFFFFF 1  " + colourText(fill) + " 1");
    if (placing_ && placing_->capturing) placing_->reader.polygon(fg::PolygonRecord{{}, 1, 1, {255, 255, 255}, 1, {}}, static_cast<int>(xs.size()), begin, text_.size());
    for (std::size_t i = 0; i < xs.size(); ++i) vertex(xs[i], ys[i]);
}

void FigureList::piecePolygon(const std::vector<int>& xs, const std::vector<int>& ys, FigureColour fill) {
    const std::size_t begin = text_.size();
    const std::string colour = colourText(fill);
    appendIntRecord(text_, "D ", {{static_cast<int>(xs.size()), 2}}, "  1  0  " + colour + " 1  " + colour + " 1");
    if (placing_ && placing_->capturing) placing_->reader.polygon(fg::PolygonRecord{{}, 1, 0, {}, 1, {}}, static_cast<int>(xs.size()), begin, text_.size());
    for (std::size_t i = 0; i < xs.size(); ++i) vertex(xs[i], ys[i]);
}

void FigureList::vertex(int x, int y) {
    appendIntRecord(text_, "", {{x, 4}, {y, 4}});
    if (placing_ && placing_->capturing) placing_->reader.takeVertex(x, y, text_.size());
}

void FigureList::comment(std::string_view text) {
    text_ += '#';
    add(text);
}

void FigureList::raw(std::string_view line) { add(line); }

void FigureList::intRecord(std::string_view head, std::initializer_list<std::pair<int, int>> fields,
                           std::string_view tail) {
    const std::size_t begin = text_.size();
    appendIntRecord(text_, head, fields, tail);
    if (placing_ && placing_->capturing) placing_->reader.take(std::string_view(text_).substr(begin, text_.size() - begin - 2), begin, text_.size());
}

void FigureList::add(std::string_view line) {
    const std::size_t begin = text_.size();
    text_.append(line);
    text_ += "\r\n";
    if (placing_ && placing_->capturing) placing_->reader.take(line, begin, text_.size());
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
    if (fg::figureRoles)
        for (const std::size_t e : roleEntries_)
            if (e < fg::figureRoles->size()) (*fg::figureRoles)[e].list = path.filename().string();
    platform::TextWriter out;
    if (!out.openReplacing(path)) return false;
    out.write(text_);
    return out.close();
}

}  // namespace engine
