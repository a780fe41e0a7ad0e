/*
 * Turns the text of a number control into the forms and values the program works with. Raw text
 * first goes through halfWidthNumberText, which leftNumberText and controlValue call themselves;
 * numberInTheMaking and enteredNumber expect text already converted. The two readers differ on
 * purpose in what they accept: enteredNumber refuses blanks and very large values, controlValue
 * takes any finite number. The functions share no state.
 */
#include "design/model/number_rule.h"

#include "platform/cp932.h"
#include "platform/numtext.h"

#include <algorithm>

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
    // Where a long vowel mark stands as a sign: nothing but blanks before it, or the exponent's
    // letter just before it.
    auto signPlace = [&out] {
        // Looks at the output so far, where a full-width "Ｅ" is already "E". A digit must come
        // before the letter: "1eー3" becomes "1e-3", while "eー3" stays as it is.
        const std::size_t start = out.find_first_not_of(" \t\r\n");
        if (start == std::string::npos) return true;
        const char last = out.back();
        return (last == 'e' || last == 'E') && out.size() - start >= 2 &&
               out.find_first_of("0123456789", start) != std::string::npos;
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = platform::utf8CharLength(text, i);
        // The characters replaced here all lie in U+0800..U+FFFF, which UTF-8 writes in three
        // bytes, so other lengths are copied unchanged.
        if (n == 3 && i + 2 < text.size()) {
            const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
            const char32_t c = (char32_t(b(0) & 0x0F) << 12) | (char32_t(b(1) & 0x3F) << 6) | char32_t(b(2) & 0x3F);
            char h = halfWidthOfNumberChar(c);
            if (!h && ((c >= 0x2010 && c <= 0x2015) || c == 0x2212 || c == 0xFE63)) h = '-';
            if (!h && (c == 0x30FC || c == 0xFF70) && signPlace()) h = '-';
            if (h) {
                out += h;
                i += 3;
                continue;
            }
        }
        // At least one byte is taken, so the loop moves on even if the length comes back as 0.
        out.append(text.substr(i, std::max<std::size_t>(n, 1)));
        i += std::max<std::size_t>(n, 1);
    }
    return out;
}

std::string leftNumberText(std::string_view text) {
    std::string t = halfWidthNumberText(text);
    static constexpr std::string_view kFullWidthBlank = "\xE3\x80\x80";
    auto blankAt = [&t](std::size_t i) {
        const char c = t[i];
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    };
    // One blank goes per pass, from either end, so any mix of ASCII and full-width blanks is
    // peeled off.
    for (;;) {
        if (!t.empty() && blankAt(0)) t.erase(0, 1);
        else if (!t.empty() && blankAt(t.size() - 1)) t.pop_back();
        else if (t.size() >= 3 && t.compare(0, 3, kFullWidthBlank) == 0) t.erase(0, 3);
        else if (t.size() >= 3 && t.compare(t.size() - 3, 3, kFullWidthBlank) == 0) t.erase(t.size() - 3);
        else break;
    }
    return t;
}

bool numberInTheMaking(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    // Digits on both sides of the point count together: "1." and ".5" may take an exponent, ".e5"
    // may not.
    std::size_t digits = 0;
    while (i < t.size() && isDigitChar(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigitChar(t[i])) ++i, ++digits;
    }
    // Also reached by "", "-" and ".", which hold no digit yet.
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
    // Adding 0.0 turns -0.0 into 0.0 and changes no other value.
    return *v + 0.0;
}

std::optional<double> controlValue(std::string_view text) {
    const std::optional<double> v = platform::parseReal(halfWidthNumberText(text));
    // Only infinity and NaN are refused, so 1e15 is read here although enteredNumber rejects it.
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return *v + 0.0;
}

double controlNumber(std::string_view text, double empty) { return controlValue(text).value_or(empty); }

}  // namespace design
