#include "design/model/projectfile_io.h"

#include "platform/numtext.h"

#include <cmath>
#include <stdexcept>

namespace design::pfile {

namespace {

// What an item of a line is, in the words of the read error.
constexpr const char* kRealItem = "実数の値";
constexpr const char* kIntegerItem = "整数の値";

}  // namespace

int SectionIO::count(int16_t& n, int max, const char* what) {
    int line = currentLine();
    i16(n);
    // Checked in both directions: reading never fills past a table, and writing never
    // walks past one when memory holds a count that no page can produce.
    if (n < 0 || n > max)
        throw FileFailure{FileError::CountOutOfRange,
                          reading() ? line : 0,
                          std::string(what) + "（0～" + std::to_string(max) + "）",
                          {},
                          std::to_string(n)};
    return n;
}

int SectionIO::count32(int32_t& n, int itemsPerRow, const char* what) {
    int line = currentLine();
    i32(n);
    bool bad = n < 0;
    if (!bad && reading())
        bad = static_cast<std::size_t>(n) * static_cast<std::size_t>(itemsPerRow) > itemsLeftBound();
    if (bad) throw FileFailure{FileError::CountOutOfRange, reading() ? line : 0, what, {}, std::to_string(n)};
    return n;
}

void SectionIO::reals(double* values, int n) {
    for (int i = 0; i < n; ++i) real(values[i]);
    endLine();
}

void SectionIO::ints(int16_t* values, int n) {
    for (int i = 0; i < n; ++i) i16(values[i]);
    endLine();
}

void SectionIO::realRows(double* values, int rows, int columns, int stride) {
    for (int r = 0; r < rows; ++r) reals(values + static_cast<std::ptrdiff_t>(r) * stride, columns);
}

// ---------------------------------------------------------------------------------------
// Writing

void ItemWriter::item(const std::string& text) {
    if (open_) current_ += ',';
    current_ += text;
    open_ = true;
    ++items_;
}

void ItemWriter::text(std::string& s) { textConst(s); }

void ItemWriter::textConst(std::string_view s) {
    // A whole-text line never shares a line with items.
    if (open_) throw std::logic_error("project file: text line inside an item line");
    if (!s.empty() && s[0] == '#') section_ = std::string(s);
    lines_.emplace_back(s);
}

void ItemWriter::i16(int16_t& v) { item(std::to_string(v)); }
void ItemWriter::i32(int32_t& v) { item(std::to_string(v)); }
void ItemWriter::real(double& v) {
    // NaN and the infinities have no text that the reader takes back: such a value is not
    // written, and the failure names where it stands.
    if (!std::isfinite(v)) {
        const int line = currentLine();
        throw FileFailure{FileError::BadNumber, line, kRealItem,
                          (section_.empty() ? std::string("ヘッダー") : section_) + " (" + std::to_string(line) +
                              " 行目の " + std::to_string(items_ + 1) + " 番目の値)",
                          platform::formatReal15(v)};
    }
    item(platform::formatReal15(v));
}

void ItemWriter::stringItem(std::string& s) {
    if (s.find('"') != std::string::npos)
        throw std::logic_error("project file: a string item cannot hold a quote");
    item('"' + s + '"');
}

void ItemWriter::endLine() {
    lines_.push_back(std::move(current_));
    current_.clear();
    open_ = false;
    items_ = 0;
}

// ---------------------------------------------------------------------------------------
// Reading

bool ItemReader::atEnd() const { return !inLine_ && line_ >= lines_.size(); }

void ItemReader::text(std::string& s) {
    if (inLine_) {
        // The rest of a line whose items were partly taken (never in a well-formed file).
        s = lines_[line_].substr(col_);
        inLine_ = false;
        ++line_;
        return;
    }
    if (line_ >= lines_.size()) throw FileFailure{FileError::UnexpectedEnd, currentLine(), "文字列の行"};
    s = lines_[line_++];
}

std::string ItemReader::nextItem(int& itemLine, const char* what) {
    if (!inLine_) {
        if (line_ >= lines_.size()) throw FileFailure{FileError::UnexpectedEnd, currentLine(), what};
        inLine_ = true;
        col_ = 0;
    }
    itemLine = currentLine();
    const std::string& l = lines_[line_];
    std::size_t comma = l.find(',', col_);
    std::string out;
    if (comma != std::string::npos) {
        out = l.substr(col_, comma - col_);
        col_ = comma + 1;
    } else {
        out = l.substr(col_);
        inLine_ = false;
        ++line_;
    }
    return out;
}

void ItemReader::real(double& v) {
    int line = 0;
    std::string t = nextItem(line, kRealItem);
    auto r = platform::parseReal(t);
    if (!r || !std::isfinite(*r)) throw FileFailure{FileError::BadNumber, line, kRealItem, {}, t};
    v = *r;
}

void ItemReader::i16(int16_t& v) {
    int line = 0;
    std::string t = nextItem(line, kIntegerItem);
    auto r = platform::parseReal(t);
    std::optional<int16_t> n;
    if (r) n = platform::roundToInt16(*r);
    if (!n) throw FileFailure{FileError::BadNumber, line, kIntegerItem, {}, t};
    v = *n;
}

void ItemReader::i32(int32_t& v) {
    int line = 0;
    std::string t = nextItem(line, kIntegerItem);
    auto r = platform::parseReal(t);
    bool ok = r && std::isfinite(*r);
    double x = ok ? std::nearbyint(*r) : 0.0;
    if (!ok || x < -2147483648.0 || x > 2147483647.0)
        throw FileFailure{FileError::BadNumber, line, kIntegerItem, {}, t};
    v = static_cast<int32_t>(x);
}

void ItemReader::stringItem(std::string& s) {
    if (!inLine_) {
        if (line_ >= lines_.size()) throw FileFailure{FileError::UnexpectedEnd, currentLine(), "文字列の値"};
        inLine_ = true;
        col_ = 0;
    }
    const std::string& l = lines_[line_];
    const std::size_t first = l.find_first_not_of(" \t", col_);
    if (first == std::string::npos || l[first] != '"') {
        int line = 0;
        s = platform::trimAscii(nextItem(line, "文字列の値"));
        return;
    }
    // A quoted item runs to the closing quote (or the line end); what follows it up to the
    // next comma belongs to no item.
    const std::size_t close = l.find('"', first + 1);
    s = l.substr(first + 1, close == std::string::npos ? std::string::npos : close - first - 1);
    const std::size_t comma = close == std::string::npos ? std::string::npos : l.find(',', close + 1);
    if (comma != std::string::npos) {
        col_ = comma + 1;
    } else {
        inLine_ = false;
        ++line_;
    }
}

std::size_t ItemReader::itemsLeftBound() const {
    // Every item ends at a comma or a line end: commas plus lines bound the items left.
    std::size_t n = 0;
    for (std::size_t i = line_; i < lines_.size(); ++i) {
        std::size_t from = (i == line_ && inLine_) ? col_ : 0;
        n += 1;
        for (std::size_t k = from; k < lines_[i].size(); ++k)
            if (lines_[i][k] == ',') ++n;
    }
    return n;
}

}  // namespace design::pfile
