#include "engine/core/checklist_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/entry.h"
#include "page_forms/forms.h"
#include "page_forms/page_file.h"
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

// The open output scopes, innermost last. What a scope's output holds is kept as written and
// read only when a box needs a caption: a run that prints every number pays for a copy of
// its page lines, not for reading them.
struct OpenOutput {
    unsigned long id;
    std::string name;
    bool message = false;
    std::string lines;                  // the page lines written so far, each ended by "\n"
    const std::string* text = nullptr;  // the text being built (TextInProgress)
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

std::vector<std::string>& openHeadings() {
    static std::vector<std::string> list;
    return list;
}

std::vector<WrittenForm> writtenFormsOf(const OpenOutput& o);

// A word of a line, as the caption of a number sees it.
enum class WordKind { Label, Number, Sign };

// The marks and punctuation of the system's pages, which name nothing by themselves.
bool isMarkCharacter(std::string_view ch) {
    static const std::string_view marks[] = {"◎", "◇", "◆", "○", "●", "・", "－", "＝", "（", "）", "【", "】",
                                             "［", "］", "「", "」", "、", "。", "：", "─", "―", "～", "×", "÷", "⏎"};
    for (std::string_view m : marks)
        if (ch == m) return true;
    return false;
}

// A word that holds a letter (ASCII or any character but a mark) names something; one of
// digits and signs alone is a number or a piece of a formula ("5.000,", "0.000+10.000*0.000",
// "(00001.000)"); one without either is a sign ("=", "+", "[").
WordKind kindOfWord(std::string_view w) {
    bool digit = false;
    for (std::size_t i = 0; i < w.size();) {
        const auto c = static_cast<unsigned char>(w[i]);
        std::size_t n = 1;
        if (c >= 0x80)
            while (i + n < w.size() && (static_cast<unsigned char>(w[i + n]) & 0xC0) == 0x80) ++n;
        if (c >= 0x80) {
            if (!isMarkCharacter(w.substr(i, n))) return WordKind::Label;
        } else if (std::isalpha(c)) {
            return WordKind::Label;
        } else if (std::isdigit(c)) {
            digit = true;
        }
        i += n;
    }
    return digit ? WordKind::Number : WordKind::Sign;
}

// The words of a line: blanks, tabs and the commas of a CSV row part them; brackets around
// a word ("[H.W.L." "]") and the marks that head a line ("◎") are left out.
std::vector<std::string> captionWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    const auto flush = [&] {
        std::size_t from = 0, to = word.size();
        // A parenthesis that the word opens and closes stays: "(m)", "H(m)".
        const auto unmatched = [&](char open, char close) {
            return std::count(word.begin() + static_cast<std::ptrdiff_t>(from), word.begin() + static_cast<std::ptrdiff_t>(to), open) >
                   std::count(word.begin() + static_cast<std::ptrdiff_t>(from), word.begin() + static_cast<std::ptrdiff_t>(to), close);
        };
        while (from < to && (word[from] == '[' || word[from] == '<' || (word[from] == '(' && unmatched('(', ')')))) ++from;
        while (to > from && (word[to - 1] == ']' || word[to - 1] == '>' || (word[to - 1] == ')' && unmatched(')', '('))))
            --to;
        std::string w = word.substr(from, to - from);
        word.clear();
        // A word of marks alone ("◎") names nothing and parts nothing.
        if (w.empty() || (kindOfWord(w) == WordKind::Sign && static_cast<unsigned char>(w[0]) >= 0x80)) return;
        words.push_back(std::move(w));
    };
    for (const char ch : line) {
        if (ch == ' ' || ch == '\t' || ch == ',') flush();
        else word += ch;
    }
    flush();
    return words;
}

// The words from..to joined by one blank, signs at either end left out, cut from the front
// to 40 CP932 bytes (never half a character).
std::string joinCaption(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    while (from < to && kindOfWord(words[from]) == WordKind::Sign) ++from;
    std::size_t end = to;
    while (end > from && kindOfWord(words[end - 1]) == WordKind::Sign && words[end - 1] != "=") --end;
    bool named = false;
    for (std::size_t i = from; i < end; ++i) named = named || kindOfWord(words[i]) == WordKind::Label;
    if (!named) return {};
    std::string q;
    for (std::size_t i = from; i < end; ++i) q += (q.empty() ? "" : " ") + words[i];
    constexpr int kQuantityBytes = 40;
    while (platform::cp932Width(q) > kQuantityBytes) {
        std::size_t n = 1;
        while (n < q.size() && (static_cast<unsigned char>(q[n]) & 0xC0) == 0x80) ++n;
        q.erase(0, n);
    }
    return q;
}

// The quantity of a number as the text of its line before it names it:
// - the words right before it back to a number ("DS1   4.000    DS2 " names DS2, "L = " L =);
// - in a formula ("p1' = b/b1*p1 = 1.0/2.0*3.0 = "), whose last terms are numbers, the name
//   before its first "=" (p1');
// - else the row's label, the words in front of the first number of the line.
// Empty when the words name nothing (signs, numbers, pieces of a formula).
std::string quantityBefore(std::string_view lineSoFar) {
    if (const std::size_t nl = lineSoFar.rfind('\n'); nl != std::string_view::npos) lineSoFar.remove_prefix(nl + 1);
    const std::vector<std::string> words = captionWords(lineSoFar);
    std::size_t from = words.size();
    while (from > 0 && kindOfWord(words[from - 1]) != WordKind::Number) --from;
    if (std::string q = joinCaption(words, from, words.size()); !q.empty()) return q;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] == "=") {
            if (std::string q = joinCaption(words, 0, i); !q.empty()) return q;
            break;
        }
    std::size_t to = 0;
    while (to < words.size() && kindOfWord(words[to]) != WordKind::Number) ++to;
    return joinCaption(words, 0, to);
}

// The quantity of a number on a numbered line of a page form ("03  " before it): the caption of
// the field in the form, else the form and the field's number.
std::string slotQuantity(std::string_view lineSoFar) {
    if (lineSoFar.size() < 3 || !std::isdigit(static_cast<unsigned char>(lineSoFar[0])) ||
        !std::isdigit(static_cast<unsigned char>(lineSoFar[1])) ||
        lineSoFar.find_first_not_of(' ', 2) != std::string_view::npos)
        return {};
    const std::vector<OpenOutput>& list = openOutputs();
    if (list.empty()) return {};
    const std::vector<WrittenForm> forms = writtenFormsOf(list.back());
    if (forms.empty()) return {};
    const int slot = (lineSoFar[0] - '0') * 10 + (lineSoFar[1] - '0');
    const std::string caption = formFieldCaption(forms, slot);
    if (!caption.empty()) return caption;
    return forms.back().name + " の " + std::string(lineSoFar.substr(0, 2)) + " 欄";
}

std::string lineInProgressOf(const std::vector<OpenOutput>& list);

// The quantity the box names for a number formatted after `formatted` (the call's text so
// far): the quantity its writer names (QuantityScope), else the text of its line before it,
// else the caption of its field in the page form.
std::string quantityOf(std::string_view formatted) {
    if (!openQuantities().empty()) return openQuantities().back();
    std::string line = lineInProgressOf(openOutputs());
    line.append(formatted);
    std::string_view own = line;
    if (const std::size_t nl = own.rfind('\n'); nl != std::string_view::npos) own.remove_prefix(nl + 1);
    std::string q = quantityBefore(own);
    return q.empty() ? slotQuantity(own) : q;
}

// The text of one call as it is built: in a buffer on the stack while it is short, as nearly
// every line is, in a string once it is longer. The call's result is made from it once.
class CallText {
public:
    // Room for `n` more characters at the end, which the caller fills.
    char* extend(std::size_t n) {
        if (!inString_) {
            if (n <= sizeof local_ - size_) {
                char* at = local_ + size_;
                size_ += n;
                return at;
            }
            long_.assign(local_, size_);
            inString_ = true;
        }
        const std::size_t at = long_.size();
        long_.resize(at + n);
        return long_.data() + at;
    }
    void append(std::string_view s) { std::copy(s.begin(), s.end(), extend(s.size())); }
    // The text so far.
    std::string_view view() const { return inString_ ? std::string_view(long_) : std::string_view(local_, size_); }
    std::string result() { return inString_ ? std::move(long_) : std::string(local_, size_); }

private:
    char local_[512];
    std::size_t size_ = 0;
    bool inString_ = false;
    std::string long_;
};

// Appends a number text with its sign, padded to the width; "0" pads after the sign.
void appendNumber(CallText& out, std::string_view sign, std::string_view body, const Conversion& sp) {
    const int len = static_cast<int>(sign.size() + body.size());
    const std::size_t fill = sp.width > len ? static_cast<std::size_t>(sp.width - len) : 0;
    char* o = out.extend(fill + static_cast<std::size_t>(len));
    if (!sp.left && !sp.zero) o = std::fill_n(o, fill, ' ');
    o = std::copy(sign.begin(), sign.end(), o);
    if (!sp.left && sp.zero) o = std::fill_n(o, fill, '0');
    o = std::copy(body.begin(), body.end(), o);
    if (sp.left) std::fill_n(o, fill, ' ');
}

// The digits of a non-negative number written from the front of `format` on (at most
// INT_MAX, as no field is wider); `p` is left after them.
int readCount(const char*& p, const char* end) {
    long long n = 0;
    for (; p != end && *p >= '0' && *p <= '9'; ++p) n = std::min<long long>(n * 10 + (*p - '0'), INT_MAX);
    return static_cast<int>(n);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string cformat(std::string_view format, std::initializer_list<FmtArg> args) {
    const FmtArg* next = args.begin();
    auto take = [&]() -> const FmtArg* { return next != args.end() ? next++ : nullptr; };

    CallText out;
    const char* p = format.data();
    const char* const end = p + format.size();
    while (p != end) {
        if (*p != '%') {
            // The fixed text up to the next conversion, at once.
            const void* percent = std::memchr(p, '%', static_cast<std::size_t>(end - p));
            const char* to = percent ? static_cast<const char*>(percent) : end;
            out.append(std::string_view(p, static_cast<std::size_t>(to - p)));
            p = to;
            continue;
        }
        const char* const start = p++;
        if (p != end && *p == '%') {
            out.append("%");
            ++p;
            continue;
        }
        Conversion sp;
        for (; p != end; ++p) {
            const char f = *p;
            if (f == '-') sp.left = true;
            else if (f == '+') sp.plus = true;
            else if (f == ' ') sp.space = true;
            else if (f == '0') sp.zero = true;
            else if (f != '#') break;
        }
        if (p != end && *p == '*') {
            long long w = argInt(take());
            if (w < 0) {
                sp.left = true;
                w = -w;
            }
            sp.width = static_cast<int>(w);
            ++p;
        } else if (p != end && isDigit(*p)) {
            sp.width = readCount(p, end);
        }
        if (p != end && *p == '.') {
            ++p;
            if (p != end && *p == '*') {
                const long long pr = argInt(take());
                sp.precision = pr < 0 ? -1 : static_cast<int>(pr);
                ++p;
            } else {
                sp.precision = readCount(p, end);
            }
        }
        while (p != end && (*p == 'l' || *p == 'h' || *p == 'z')) ++p;
        if (p == end) {
            out.append(std::string_view(start, static_cast<std::size_t>(end - start)));
            break;
        }
        const char conv = *p++;
        switch (conv) {
        case 'd':
        case 'i':
        case 'u': {
            const FmtArg* a = take();
            if (a && a->kind == FmtArg::Real && !printableValue(a->d)) failUnprintableValue(a->d, quantityOf(out.view()));
            if (a && a->kind == FmtArg::Int && !printableValue(static_cast<double>(a->i)))
                failUnprintableValue(static_cast<double>(a->i), quantityOf(out.view()));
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
            const char* digits = conv == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
            char body[16];
            char* first = std::end(body);
            unsigned long long m = v;
            do {
                *--first = digits[m % 16];
                m /= 16;
            } while (m != 0);
            appendNumber(out, "", std::string_view(first, static_cast<std::size_t>(std::end(body) - first)), sp);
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
            // The width counts CP932 bytes; a text as wide or wider stands as it is.
            const int pad = sp.width < 0 ? 0 : sp.width - platform::cp932Width(text);
            const std::size_t fill = pad > 0 ? static_cast<std::size_t>(pad) : 0;
            char* o = out.extend(fill + text.size());
            if (!sp.left) o = std::fill_n(o, fill, ' ');
            o = std::copy(text.begin(), text.end(), o);
            if (sp.left) std::fill_n(o, fill, ' ');
            break;
        }
        case 'f':
        case 'F': {
            const double v = argReal(take());
            if (!printableValue(v)) failUnprintableValue(v, quantityOf(out.view()));
            const int decimals = sp.precision < 0 ? 6 : sp.precision;
            char number[64];
            std::string longer;   // a text of more decimals than `number` holds
            std::string_view body(number, platform::formatFixedTo(number, sizeof number, v, decimals));
            if (body.size() > sizeof number) {
                longer = platform::formatFixed(v, decimals);
                body = longer;
            }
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
            out.append("%");
            out.append(std::string_view(&conv, 1));
            break;
        }
    }
    return out.result();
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

OutputScope::OutputScope(std::string name, Kind kind) : id_(g_nextOutputId++) {
    openOutputs().push_back({id_, std::move(name), kind == Kind::Message, {}, nullptr});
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

void OutputScope::noteLine(std::string_view line) {
    std::vector<OpenOutput>& list = openOutputs();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->id == id_) {
            it->lines.append(line);
            it->lines += '\n';
            return;
        }
}

TextInProgress::TextInProgress(const std::string& text) {
    std::vector<OpenOutput>& list = openOutputs();
    if (list.empty()) return;
    id_ = list.back().id;
    previous_ = list.back().text;
    list.back().text = &text;
}

TextInProgress::~TextInProgress() {
    if (id_ == 0) return;
    std::vector<OpenOutput>& list = openOutputs();
    if (!list.empty() && list.back().id == id_) list.back().text = previous_;
}

namespace {

// Notes one line written to an output: a form line ("$0  VEZ_DS06.PFM ...") begins an
// instance of its form, a numbered line ("03  text") fills line 03 of it.
void noteFormLine(std::vector<WrittenForm>& forms, std::string_view text) {
    constexpr std::size_t kFormsKept = 4;
    page_forms::PageLine p = page_forms::parsePageLine(text);
    if (p.kind == page_forms::LineKind::Form) {
        if (!forms.empty() && forms.back().name == p.name) {
            forms.back().contents.clear();
            return;
        }
        if (forms.size() == kFormsKept) forms.erase(forms.begin());
        forms.push_back({std::move(p.name), {}});
        return;
    }
    if (p.kind == page_forms::LineKind::Content && !forms.empty())
        forms.back().contents[p.number] = std::move(p.text);
}

// Notes every whole line of `text` ("\n" ends a line, a CR before it is dropped).
void noteFormLines(std::vector<WrittenForm>& forms, std::string_view text) {
    std::size_t from = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', from)) {
        std::string_view line = text.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        noteFormLine(forms, line);
        from = end + 1;
    }
}


std::vector<WrittenForm> writtenFormsOf(const OpenOutput& o) {
    std::vector<WrittenForm> forms;
    noteFormLines(forms, o.lines);
    if (o.text) noteFormLines(forms, *o.text);
    return forms;
}

std::string lineInProgressOf(const std::vector<OpenOutput>& list) {
    if (list.empty() || !list.back().text) return {};
    const std::string& text = *list.back().text;
    const std::size_t end = text.rfind('\n');
    return end == std::string::npos ? text : text.substr(end + 1);
}

}  // namespace

std::vector<WrittenForm> writtenForms() {
    const std::vector<OpenOutput>& list = openOutputs();
    return list.empty() ? std::vector<WrittenForm>{} : writtenFormsOf(list.back());
}

std::string lineInProgress() { return lineInProgressOf(openOutputs()); }

std::string formFieldCaption(const std::vector<WrittenForm>& forms, int slot) {
    if (forms.empty()) return {};
    page_forms::FormLibrary library(programFolder());
    std::vector<std::string> notes;
    std::vector<page_forms::FormInstance> instances;
    for (const WrittenForm& w : forms) instances.push_back({library.find(w.name, notes), w.contents});
    const page_forms::FormInstance current = instances.back();
    instances.pop_back();
    return page_forms::fieldCaption(current, slot, {instances.rbegin(), instances.rend()});
}

QuantityScope::QuantityScope(std::string name) { openQuantities().push_back(std::move(name)); }

QuantityScope::~QuantityScope() { openQuantities().pop_back(); }

std::string csvColumnHeading(std::string_view groupRow, std::string_view headRow, int column) {
    const auto cellsOf = [](std::string_view row) {
        std::vector<std::string_view> cells;
        for (std::size_t from = 0;;) {
            const std::size_t comma = row.find(',', from);
            cells.push_back(row.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
            if (comma == std::string_view::npos) return cells;
            from = comma + 1;
        }
    };
    const std::vector<std::string_view> groups = cellsOf(groupRow), heads = cellsOf(headRow);
    std::string heading;
    for (int c = std::min(column, static_cast<int>(groups.size()) - 1); c >= 0; --c)
        if (!groups[static_cast<std::size_t>(c)].empty()) {
            heading = groups[static_cast<std::size_t>(c)];
            break;
        }
    if (column >= 0 && column < static_cast<int>(heads.size()) && !heads[static_cast<std::size_t>(column)].empty())
        heading += (heading.empty() ? "" : " ") + std::string(heads[static_cast<std::size_t>(column)]);
    return heading;
}

QuantityHeading::QuantityHeading(std::string name) { openHeadings().push_back(std::move(name)); }

QuantityHeading::~QuantityHeading() { openHeadings().pop_back(); }

std::string currentQuantityHeading() {
    std::string joined;
    for (const std::string& h : openHeadings()) joined += (joined.empty() ? "" : " ") + h;
    return joined;
}

std::string currentQuantityName() {
    const std::vector<std::string>& list = openQuantities();
    return list.empty() ? std::string() : list.back();
}

bool currentOutputIsMessage() {
    const std::vector<OpenOutput>& list = openOutputs();
    return !list.empty() && list.back().message;
}

std::string currentOutputName() {
    const std::vector<OpenOutput>& list = openOutputs();
    return list.empty() ? std::string() : list.back().name;
}

}  // namespace engine
