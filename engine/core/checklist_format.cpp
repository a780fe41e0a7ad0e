#include "engine/core/checklist_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cp932.h"
#include "platform/numtext.h"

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

constexpr double kUnprintableMagnitude = 1e15;

// The open output scopes, innermost last.
struct OpenOutput {
    unsigned long id;
    std::string name;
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
            if (a && a->kind == FmtArg::Real && !printableValue(a->d)) failUnprintableValue(a->d, quantityBefore(out));
            if (a && a->kind == FmtArg::Int && !printableValue(static_cast<double>(a->i)))
                failUnprintableValue(static_cast<double>(a->i), quantityBefore(out));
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
            if (!printableValue(v)) failUnprintableValue(v, quantityBefore(out));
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

bool printableValue(double value) { return std::fabs(value) < kUnprintableMagnitude; }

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

OutputScope::OutputScope(std::string name) : id_(g_nextOutputId++) { openOutputs().push_back({id_, std::move(name)}); }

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
