#include "engine/core/checklist_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/entry.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {

struct Conversion {
    bool left = false, plus = false, space = false, zero = false;
    int width = -1;
    int precision = -1;
};

long long argInt(const FmtArg* a) {
    if (!a) return 0;
    if (a->kind == FmtArg::Int) return a->i;
    if (a->kind == FmtArg::Real) return static_cast<long long>(a->d);
    return 0;
}

double argReal(const FmtArg* a) {
    if (!a) return 0;
    if (a->kind == FmtArg::Real) return a->d;
    if (a->kind == FmtArg::Int) return static_cast<double>(a->i);
    return 0;
}

// The open output scopes, innermost last.
struct OpenOutput {
    unsigned long id;
    std::string name;
    std::vector<std::string> forms;  // the page forms named, the one in use last
};
std::vector<OpenOutput>& openOutputs() {
    static std::vector<OpenOutput> list;
    return list;
}
unsigned long g_nextOutputId = 1;

std::vector<std::string>& openQuantities() {
    static std::vector<std::string> list;
    return list;
}

// The quantity of a number: the text of its line before it, blank runs made one. In a row
// of numbers ("DS1   4.000    DS2 ") it is the text after the last number before it, or the
// row's label when numbers stand right before it.
std::string quantityBefore(std::string_view lineSoFar) {
    std::vector<std::string> words;
    std::string word;
    for (const char ch : lineSoFar) {
        if (ch == ' ' || ch == '\t') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += ch;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    const auto isNumber = [](const std::string& w) { return platform::parseReal(w).has_value(); };
    std::size_t from = 0, to = words.size();
    for (std::size_t i = words.size(); i > 0; --i)
        if (isNumber(words[i - 1])) {
            from = i;
            break;
        }
    if (from == words.size()) {
        // Numbers right before it: the label in front of the first of them.
        from = 0;
        to = 0;
        while (to < words.size() && !isNumber(words[to])) ++to;
    }
    std::string q;
    for (std::size_t i = from; i < to; ++i) q += (q.empty() ? "" : " ") + words[i];
    constexpr int kQuantityBytes = 40;
    while (platform::cp932Width(q) > kQuantityBytes) {
        // Drop characters from the front, never half of one.
        std::size_t n = 1;
        while (n < q.size() && (static_cast<unsigned char>(q[n]) & 0xC0) == 0x80) ++n;
        q.erase(0, n);
    }
    return q;
}

// The quantity of a number on a numbered line of a page form ("03  " before it): the caption of
// the field in the form, else the form and the field's number.
std::string slotQuantity(std::string_view lineSoFar) {
    if (lineSoFar.size() < 3 || !std::isdigit(static_cast<unsigned char>(lineSoFar[0])) ||
        !std::isdigit(static_cast<unsigned char>(lineSoFar[1])) ||
        lineSoFar.find_first_not_of(' ', 2) != std::string_view::npos)
        return {};
    const std::vector<OpenOutput>& list = openOutputs();
    if (list.empty() || list.back().forms.empty()) return {};
    const std::vector<std::string>& forms = list.back().forms;
    const int slot = (lineSoFar[0] - '0') * 10 + (lineSoFar[1] - '0');
    const std::string caption =
        formFieldCaption(forms.back(), slot, std::vector<std::string>(forms.rbegin() + 1, forms.rend()));
    if (!caption.empty()) return caption;
    return forms.back() + " の " + std::string(lineSoFar.substr(0, 2)) + " 欄";
}

// The quantity the box names for a number after `lineSoFar`.
std::string quantityOf(std::string_view lineSoFar) {
    std::string q = quantityBefore(lineSoFar);
    return q.empty() ? slotQuantity(lineSoFar) : q;
}

// One piece of a line of a page form: a text run or a field, at the cells it takes.
struct FormPiece {
    std::string text;
    int from = 0, to = 0;  // cells [from, to)
    int slot = -1;         // a field's number, -1 for text
};

// The pieces of a line of a form (UTF-8): marks ("$S", "$Z", "$U2"...) take no cells and are
// left out; a field "{04____}" takes its width, braces included; "{05-}" takes none.
std::vector<FormPiece> formPieces(const std::string& line) {
    std::vector<FormPiece> pieces;
    int cell = 0;
    std::size_t i = 0;
    auto text = [&](std::string ch, int width) {
        if (pieces.empty() || pieces.back().slot >= 0) pieces.push_back({std::string(), cell, cell, -1});
        pieces.back().text += ch;
        cell += width;
        pieces.back().to = cell;
    };
    while (i < line.size()) {
        const char c = line[i];
        if (c == '$' && i + 1 < line.size() && std::isalpha(static_cast<unsigned char>(line[i + 1]))) {
            i += 2;
            continue;
        }
        if (c == '{' && i + 2 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1])) &&
            std::isdigit(static_cast<unsigned char>(line[i + 2]))) {
            const std::size_t close = line.find('}', i);
            if (close != std::string::npos) {
                const std::string token = line.substr(i, close + 1 - i);
                const int width = token.find('-') != std::string::npos ? 0 : platform::cp932Width(token);
                pieces.push_back({token, cell, cell + width, (line[i + 1] - '0') * 10 + (line[i + 2] - '0')});
                cell += width;
                i = close + 1;
                continue;
            }
        }
        std::size_t n = 1;
        while (i + n < line.size() && (static_cast<unsigned char>(line[i + n]) & 0xC0) == 0x80) ++n;
        const std::string ch = line.substr(i, n);
        text(ch, platform::cp932Width(ch));
        i += n;
    }
    return pieces;
}

// The lines of a form of the program folder after its name and count, in UTF-8.
std::vector<std::string> formLines(std::string_view form) {
    std::vector<std::string> lines;
    if (form.empty()) return lines;
    const auto bytes = platform::readFileBytes(programFile(form));
    if (!bytes) return lines;
    const std::string text = platform::cp932ToUtf8(*bytes);
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string l = text.substr(at, end - at);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(std::move(l));
        at = end + 1;
    }
    lines.erase(lines.begin(), lines.begin() + std::min<std::size_t>(2, lines.size()));
    return lines;
}

// Blank runs made one, no blanks at either end.
std::string collapsedBlanks(std::string_view s) {
    std::string out;
    for (const char c : s) {
        if (c == ' ' || c == '\t') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The words of `line` that reach into the cells [from, to).
std::string wordsOver(const std::string& line, int from, int to) {
    std::string words, word;
    int cell = 0;
    bool overlaps = false;
    auto flush = [&] {
        if (!word.empty() && overlaps) words += (words.empty() ? "" : " ") + word;
        word.clear();
        overlaps = false;
    };
    for (const FormPiece& p : formPieces(line)) {
        if (p.slot >= 0) {
            flush();
            continue;
        }
        cell = p.from;
        std::size_t i = 0;
        while (i < p.text.size()) {
            std::size_t n = 1;
            while (i + n < p.text.size() && (static_cast<unsigned char>(p.text[i + n]) & 0xC0) == 0x80) ++n;
            const std::string ch = p.text.substr(i, n);
            const int w = platform::cp932Width(ch);
            if (ch == " " || ch == "\t") {
                flush();
            } else {
                word += ch;
                if (cell < to && cell + w > from) overlaps = true;
            }
            cell += w;
            i += n;
        }
    }
    flush();
    return words;
}

// Appends a number text with its sign, padded to the width; "0" pads after the sign.
void appendNumber(std::string& out, std::string_view sign, std::string_view body, const Conversion& sp) {
    const int len = static_cast<int>(sign.size() + body.size());
    const std::size_t fill = sp.width > len ? static_cast<std::size_t>(sp.width - len) : 0;
    if (fill > 0 && !sp.left && !sp.zero) out.append(fill, ' ');
    out.append(sign);
    if (fill > 0 && !sp.left && sp.zero) out.append(fill, '0');
    out.append(body);
    if (fill > 0 && sp.left) out.append(fill, ' ');
}

}  // namespace

std::string cformat(std::string_view format, std::initializer_list<FmtArg> args) {
    const FmtArg* next = args.begin();
    auto take = [&]() -> const FmtArg* { return next != args.end() ? next++ : nullptr; };

    std::string out;
    out.reserve(format.size() + 32);
    for (std::size_t p = 0; p < format.size(); ++p) {
        if (format[p] != '%') {
            // The fixed text up to the next conversion, at once.
            const std::size_t end = std::min(format.find('%', p), format.size());
            out.append(format.substr(p, end - p));
            p = end - 1;
            continue;
        }
        if (p + 1 < format.size() && format[p + 1] == '%') {
            out += '%';
            ++p;
            continue;
        }
        Conversion sp;
        std::size_t q = p + 1;
        for (; q < format.size(); ++q) {
            const char f = format[q];
            if (f == '-') sp.left = true;
            else if (f == '+') sp.plus = true;
            else if (f == ' ') sp.space = true;
            else if (f == '0') sp.zero = true;
            else if (f == '#') {}
            else break;
        }
        if (q < format.size() && format[q] == '*') {
            long long w = argInt(take());
            if (w < 0) {
                sp.left = true;
                w = -w;
            }
            sp.width = static_cast<int>(w);
            ++q;
        } else {
            while (q < format.size() && format[q] >= '0' && format[q] <= '9') {
                sp.width = (sp.width < 0 ? 0 : sp.width) * 10 + (format[q] - '0');
                ++q;
            }
        }
        if (q < format.size() && format[q] == '.') {
            ++q;
            sp.precision = 0;
            if (q < format.size() && format[q] == '*') {
                const long long pr = argInt(take());
                sp.precision = pr < 0 ? -1 : static_cast<int>(pr);
                ++q;
            } else {
                while (q < format.size() && format[q] >= '0' && format[q] <= '9') {
                    sp.precision = sp.precision * 10 + (format[q] - '0');
                    ++q;
                }
            }
        }
        while (q < format.size() && (format[q] == 'l' || format[q] == 'h' || format[q] == 'z'))
            ++q;
        if (q >= format.size()) {
            out.append(format.substr(p));
            break;
        }
        const char conv = format[q];
        p = q;
        switch (conv) {
        case 'd':
        case 'i':
        case 'u': {
            const FmtArg* a = take();
            if (a && a->kind == FmtArg::Real && !printableValue(a->d)) failUnprintableValue(a->d, quantityOf(out));
            if (a && a->kind == FmtArg::Int && !printableValue(static_cast<double>(a->i)))
                failUnprintableValue(static_cast<double>(a->i), quantityOf(out));
            const long long v = argInt(a);
            const char* sign = v < 0 ? "-" : (sp.plus ? "+" : (sp.space ? " " : ""));
            const unsigned long long mag =
                v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
            char digits[24];
            const auto res = std::to_chars(digits, digits + sizeof digits, mag);
            appendNumber(out, sign, std::string_view(digits, static_cast<std::size_t>(res.ptr - digits)), sp);
            break;
        }
        case 'x':
        case 'X': {
            const auto v = static_cast<unsigned long long>(argInt(take()));
            static const char* lower = "0123456789abcdef";
            static const char* upper = "0123456789ABCDEF";
            const char* digits = conv == 'x' ? lower : upper;
            std::string body;
            unsigned long long m = v;
            do {
                body.insert(body.begin(), digits[m % 16]);
                m /= 16;
            } while (m != 0);
            appendNumber(out, "", body, sp);
            break;
        }
        case 'c': {
            const long long v = argInt(take());
            Conversion cs = sp;
            cs.zero = false;
            const char ch = static_cast<char>(v);
            appendNumber(out, "", std::string_view(&ch, 1), cs);
            break;
        }
        case 's': {
            const FmtArg* a = take();
            std::string_view text = (a && a->kind == FmtArg::Text) ? a->s : std::string_view();
            std::string cut;
            if (sp.precision >= 0) {
                cut = platform::cutToCp932Width(text, sp.precision);
                text = cut;
            }
            if (sp.width < 0) out.append(text);
            else out += platform::padToCp932Width(text, sp.width, sp.left);
            break;
        }
        case 'f':
        case 'F': {
            const double v = argReal(take());
            if (!printableValue(v)) failUnprintableValue(v, quantityOf(out));
            const int decimals = sp.precision < 0 ? 6 : sp.precision;
            const std::string text = platform::formatFixed(v, decimals);
            std::string_view body = text;
            std::string_view sign;
            if (!body.empty() && body[0] == '-') {
                sign = "-";
                body.remove_prefix(1);
            }
            if (sign.empty()) sign = sp.plus ? "+" : (sp.space ? " " : "");
            appendNumber(out, sign, body, sp);
            break;
        }
        default:
            // An unknown conversion is copied as it stands.
            out += '%';
            out += conv;
            break;
        }
    }
    return out;
}

bool printableValue(double value) { return platform::ordinarySize(value); }

void checkPrintable(double value, std::string_view quantity) {
    if (!printableValue(value)) failUnprintableValue(value, quantity);
}

std::string fixedText(double value, int decimals, std::string_view quantity) {
    checkPrintable(value, quantity);
    return platform::formatFixed(value, decimals);
}

std::string fixedTextWidth(double value, int width, int decimals, std::string_view quantity) {
    checkPrintable(value, quantity);
    return platform::formatFixedWidth(value, width, decimals);
}

OutputScope::OutputScope(std::string name) : id_(g_nextOutputId++) {
    openOutputs().push_back({id_, std::move(name), {}});
}

OutputScope::~OutputScope() {
    std::vector<OpenOutput>& list = openOutputs();
    for (auto it = list.end(); it != list.begin();) {
        --it;
        if (it->id == id_) {
            list.erase(it);
            break;
        }
    }
}

void OutputScope::setForm(std::string_view formName) {
    constexpr std::size_t kFormsKept = 4;
    for (OpenOutput& o : openOutputs())
        if (o.id == id_ && (o.forms.empty() || o.forms.back() != formName)) {
            if (o.forms.size() == kFormsKept) o.forms.erase(o.forms.begin());
            o.forms.emplace_back(formName);
        }
}

std::string formFieldCaption(std::string_view form, int slot, const std::vector<std::string>& formsBefore) {
    const std::vector<std::string> lines = formLines(form);
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const std::vector<FormPiece> pieces = formPieces(lines[row]);
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            if (pieces[k].slot != slot) continue;
            // The text before the field on its line, the other fields left out.
            std::string before;
            for (std::size_t j = 0; j < k; ++j)
                if (pieces[j].slot < 0) before += pieces[j].text + " ";
            std::string caption = collapsedBlanks(before);
            if (!caption.empty()) return caption;
            // Else the column heading over the field: the lines of text above it in its form,
            // else those of the nearest form before it that has text over the field's cells.
            const int from = pieces[k].from, to = std::max(pieces[k].to, pieces[k].from + 1);
            const auto headingOf = [from, to](const std::vector<std::string>& rows) {
                std::string h;
                for (const std::string& l : rows) {
                    bool hasField = false;
                    for (const FormPiece& piece : formPieces(l)) hasField = hasField || piece.slot >= 0;
                    const std::string w = wordsOver(l, from, to);
                    if (hasField || w.find_first_not_of("-=_ ") == std::string::npos) continue;
                    h += (h.empty() ? "" : " ") + w;
                }
                return collapsedBlanks(h);
            };
            caption =
                headingOf(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(row)));
            for (std::size_t f = 0; caption.empty() && f < formsBefore.size(); ++f)
                caption = headingOf(formLines(formsBefore[f]));
            return caption;
        }
    }
    return {};
}

QuantityScope::QuantityScope(std::string name) { openQuantities().push_back(std::move(name)); }

QuantityScope::~QuantityScope() { openQuantities().pop_back(); }

std::string currentQuantityName() {
    const std::vector<std::string>& list = openQuantities();
    return list.empty() ? std::string() : list.back();
}

std::string currentOutputName() {
    const std::vector<OpenOutput>& list = openOutputs();
    return list.empty() ? std::string() : list.back().name;
}

}  // namespace engine
