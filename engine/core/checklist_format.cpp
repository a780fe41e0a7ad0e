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

// The open output scopes, innermost last.
struct OpenOutput {
    unsigned long id;
    std::string name;
    std::vector<WrittenForm> forms;   // the page forms named, the one in use last
    const std::string* text = nullptr;  // the text being built (noteOutputText)
    std::size_t noted = 0;              // its bytes whose lines were noted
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
    // The marks that head a line of a listing ("◎", "◇") name nothing.
    const auto mark = [](const std::string& w) { return w == "◎" || w == "◇" || w == "◆" || w == "○" || w == "●"; };
    while (from < to && mark(words[from])) ++from;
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
    const std::vector<WrittenForm>& forms = list.back().forms;
    const int slot = (lineSoFar[0] - '0') * 10 + (lineSoFar[1] - '0');
    const std::string caption = formFieldCaption(forms, slot);
    if (!caption.empty()) return caption;
    return forms.back().name + " の " + std::string(lineSoFar.substr(0, 2)) + " 欄";
}

// The quantity the box names for a number after `lineSoFar`.
std::string quantityOf(std::string_view lineSoFar) {
    std::string q = quantityBefore(lineSoFar);
    return q.empty() ? slotQuantity(lineSoFar) : q;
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

namespace {

// Notes one line written to the output of scope `o`: a form line ("$0  VEZ_DS06.PFM ...")
// begins an instance of its form, a numbered line ("03  text") fills line 03 of it.
void noteLineOf(OpenOutput& o, std::string_view text) {
    constexpr std::size_t kFormsKept = 4;
    page_forms::PageLine p = page_forms::parsePageLine(text);
    if (p.kind == page_forms::LineKind::Form) {
        if (!o.forms.empty() && o.forms.back().name == p.name) {
            o.forms.back().contents.clear();
            return;
        }
        if (o.forms.size() == kFormsKept) o.forms.erase(o.forms.begin());
        o.forms.push_back({std::move(p.name), {}});
        return;
    }
    if (p.kind == page_forms::LineKind::Content && !o.forms.empty())
        o.forms.back().contents[p.number] = std::move(p.text);
}

}  // namespace

void OutputScope::noteLine(std::string_view line) {
    for (OpenOutput& o : openOutputs())
        if (o.id == id_) noteLineOf(o, line);
}

void noteOutputText(const std::string& text) {
    std::vector<OpenOutput>& list = openOutputs();
    if (list.empty()) return;
    OpenOutput& o = list.back();
    if (o.text != &text || o.noted > text.size()) {
        o.text = &text;
        o.noted = 0;
    }
    for (std::size_t end = text.find('\n', o.noted); end != std::string::npos; end = text.find('\n', o.noted)) {
        std::string_view line(text.data() + o.noted, end - o.noted);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        noteLineOf(o, line);
        o.noted = end + 1;
    }
}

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

std::string currentQuantityName() {
    const std::vector<std::string>& list = openQuantities();
    return list.empty() ? std::string() : list.back();
}

std::string currentOutputName() {
    const std::vector<OpenOutput>& list = openOutputs();
    return list.empty() ? std::string() : list.back().name;
}

}  // namespace engine
