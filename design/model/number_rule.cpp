#include "design/model/number_rule.h"

#include "platform/numtext.h"

#include <cmath>

namespace design {

namespace {

// The half-width character of a full-width one of a number (U+FF0B "＋", U+FF0D "－",
// U+FF0E "．", U+FF10..U+FF19 "０".."９", U+FF25 "Ｅ", U+FF45 "ｅ"), or 0.
char halfWidthOfNumberChar(char32_t c) {
    if (c >= 0xFF10 && c <= 0xFF19) return static_cast<char>('0' + (c - 0xFF10));
    switch (c) {
    case 0xFF0B: return '+';
    case 0xFF0D: return '-';
    case 0xFF0E: return '.';
    case 0xFF25: return 'E';
    case 0xFF45: return 'e';
    default: return 0;
    }
}

bool isDigitChar(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string halfWidthNumberText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // The characters above are the three-byte UTF-8 sequences EF BC 8B .. EF BD 85.
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        if (i + 2 < text.size() && b(0) == 0xEF && (b(1) == 0xBC || b(1) == 0xBD) && (b(2) & 0xC0) == 0x80) {
            const char32_t c = (char32_t(b(0) & 0x0F) << 12) | (char32_t(b(1) & 0x3F) << 6) | char32_t(b(2) & 0x3F);
            if (const char h = halfWidthOfNumberChar(c)) {
                out += h;
                i += 3;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

bool numberInTheMaking(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && isDigitChar(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigitChar(t[i])) ++i, ++digits;
    }
    if (i == t.size()) return true;
    // An exponent stands only after a digit of the mantissa.
    if (digits == 0 || (t[i] != 'e' && t[i] != 'E')) return false;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    while (i < t.size() && isDigitChar(t[i])) ++i;
    return i == t.size();
}

std::optional<double> enteredNumber(std::string_view text) {
    // parseReal takes exactly the "C" form; a blank is never part of an entered number.
    for (char c : text)
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') return std::nullopt;
    const std::optional<double> v = platform::parseReal(text);
    if (!v || !platform::ordinarySize(*v)) return std::nullopt;
    return *v + 0.0;
}

std::optional<double> controlValue(std::string_view text) {
    const std::optional<double> v = platform::parseReal(halfWidthNumberText(text));
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return *v + 0.0;
}

double controlNumber(std::string_view text, double empty) { return controlValue(text).value_or(empty); }

}  // namespace design
