#include "engine/core/checklist_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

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
            const long long v = argInt(take());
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
            const int decimals = sp.precision < 0 ? 6 : sp.precision;
            std::string text;
            std::string_view body;
            std::string_view sign;
            if (std::isnan(v)) {
                body = "nan";
            } else if (std::isinf(v)) {
                body = "inf";
                if (v < 0) sign = "-";
            } else {
                text = platform::formatFixed(v, decimals);
                body = text;
                if (!body.empty() && body[0] == '-') {
                    sign = "-";
                    body.remove_prefix(1);
                }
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

}  // namespace engine
