#include "platform/numtext.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <locale.h>
#include <stdlib.h>
#include <limits>
#include <optional>
#include <algorithm>
#include <vector>

#include <locale.h>

namespace platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Adds one unit in the last place to a string of decimal digits (which may carry into
// a new leading digit).
void incrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return;
        }
    }
    digits.insert(digits.begin(), '1');
}

// True when |a| lies exactly halfway between two numbers of `decimals` fraction digits. A
// double K * 2^-b with K odd and b > 0 has exactly b fraction digits, the last a 5: it is a
// tie exactly when b = decimals + 1. The lowest set bit of the double's significand, read
// from its bits, gives b.
bool isExactTie(double a, int decimals) {
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF || (biased == 0 && significand == 0)) return false;   // not finite, or zero
    // a = significand * 2^exp2; a subnormal has no hidden bit and the exponent of the smallest normal.
    int exp2 = -1074;
    if (biased != 0) {
        significand |= std::uint64_t{1} << 52;
        exp2 = biased - 1075;
    }
    const int lowestBit = exp2 + std::countr_zero(significand);
    return lowestBit < 0 && -lowestBit == decimals + 1;
}

// Integer digits and `decimals` fraction digits of |value| rounded to `decimals` places,
// an exact tie away from zero. The rounding works on the exact decimal expansion of the
// double, which std::to_chars gives (in every process locale) when asked for enough digits.
void roundedDigits(double value, int decimals, std::string& intPart, std::string& fracPart) {
    double a = std::fabs(value);
    if (!isExactTie(a, decimals)) {
        // Not a tie: the nearest number of `decimals` fraction digits, which to_chars gives,
        // is the one rounding the exact expansion gives.
        char local[400];
        auto res = std::to_chars(local, local + sizeof local, a, std::chars_format::fixed, decimals);
        if (res.ec == std::errc()) {
            const std::string_view s(local, static_cast<std::size_t>(res.ptr - local));
            const std::size_t point = s.find('.');
            intPart.assign(s.substr(0, point));
            fracPart.assign(point == std::string_view::npos ? std::string_view() : s.substr(point + 1));
            return;
        }
    }
    int exp2 = 0;
    std::frexp(a, &exp2);
    // A double has at most 53 - exp2 fraction digits (1074 for the smallest subnormals).
    int exact = std::max(decimals + 1, std::min(1100, 53 - exp2));
    // At most 309 integer digits, the point and the fraction digits.
    const std::size_t size = static_cast<std::size_t>(exact) + 400;
    char local[1536];
    std::vector<char> large(size > sizeof local ? size : 0);
    char* buf = size > sizeof local ? large.data() : local;
    auto res = std::to_chars(buf, buf + size, a, std::chars_format::fixed, exact);
    const std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t point = s.find('.');
    intPart.assign(s.substr(0, point));
    const std::string_view frac = point == std::string_view::npos ? std::string_view() : s.substr(point + 1);
    const bool up = static_cast<int>(frac.size()) > decimals && frac[static_cast<std::size_t>(decimals)] >= '5';
    fracPart.assign(frac.substr(0, std::min(frac.size(), static_cast<std::size_t>(decimals))));
    fracPart.resize(static_cast<std::size_t>(decimals), '0');
    if (up) {
        std::string all = intPart + fracPart;
        incrementDigits(all);
        intPart = all.substr(0, all.size() - fracPart.size());
        fracPart = all.substr(all.size() - fracPart.size());
    }
}

// The room quickFixed writes in: a sign, 16 digits (the product is below 2^50), a point.
constexpr std::size_t kQuickFixedRoom = 24;

// The common case of formatFixed without the exact expansion, written at the end of `buf`;
// empty when it cannot tell the text. |value| * 10^decimals is formed in doubles and rounded
// to an integer. Below 2^50 every half-integer is a double and rounding is monotonic, so the
// computed product lies on the same side of each half-integer as the exact one, or on it. An
// exact tie K * 2^-(decimals + 1) has the exact product K * 5^decimals / 2, a half-integer,
// which the product then is: it rounds away from zero. A product on a half-integer that is no
// tie cannot be told (nor one too large).
std::string_view quickFixed(char (&buf)[kQuickFixedRoom], double value, int decimals) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (decimals > 9) return {};
    const double scaled = std::fabs(value) * kPowers[decimals];
    if (!(scaled < 0x1p50)) return {};   // NaN and infinities too
    auto units = static_cast<std::uint64_t>(scaled);   // cut toward zero: the floor
    const double fraction = scaled - static_cast<double>(units);   // exact: both below 2^50
    if (fraction == 0.5 && !isExactTie(std::fabs(value), decimals)) return {};
    if (fraction >= 0.5) ++units;
    // From the end: the fraction digits (leading zeros included), the point, the integer
    // digits (at least one), the sign.
    char* const end = std::end(buf);
    char* p = end;
    for (int k = 0; k < decimals; ++k, units /= 10) *--p = static_cast<char>('0' + units % 10);
    if (decimals > 0) *--p = '.';
    do {
        *--p = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units != 0);
    if (std::signbit(value)) *--p = '-';
    return {p, static_cast<std::size_t>(end - p)};
}

// formatFixed where quickFixed cannot tell the text.
std::string fixedByExpansion(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (!isExactTie(std::fabs(value), decimals)) {
        // Not a tie: the nearest number of `decimals` fraction digits, as roundedDigits
        // takes it, written straight after the sign.
        char local[400];
        local[0] = '-';
        const auto res = std::to_chars(local + 1, local + sizeof local, std::fabs(value), std::chars_format::fixed, decimals);
        if (res.ec == std::errc()) return std::string(std::signbit(value) ? local : local + 1, res.ptr);
    }
    std::string ip, fp;
    roundedDigits(value, decimals, ip, fp);
    std::string out;
    if (std::signbit(value)) out += '-';
    out += ip;
    if (decimals > 0) {
        out += '.';
        out += fp;
    }
    return out;
}

bool allZero(const std::string& a, const std::string& b) {
    for (char c : a) if (c != '0') return false;
    for (char c : b) if (c != '0') return false;
    return true;
}

}  // namespace

std::string formatFixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    char buf[kQuickFixedRoom];
    if (const std::string_view quick = quickFixed(buf, value, decimals); !quick.empty()) return std::string(quick);
    return fixedByExpansion(value, decimals);
}

std::size_t formatFixedTo(char* out, std::size_t room, double value, int decimals) {
    if (decimals < 0) decimals = 0;
    char buf[kQuickFixedRoom];
    std::string_view text = quickFixed(buf, value, decimals);
    std::string exact;
    if (text.empty()) {
        exact = fixedByExpansion(value, decimals);
        text = exact;
    }
    if (text.size() <= room) std::copy(text.begin(), text.end(), out);
    return text.size();
}

std::string formatFixedWidth(double value, int width, int decimals) {
    std::string s = formatFixed(value, decimals);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

std::string formatInt(long long value, int width, bool left) {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < width) {
        std::size_t pad = static_cast<std::size_t>(width) - s.size();
        if (left) s.append(pad, ' ');
        else s.insert(0, pad, ' ');
    }
    return s;
}

std::string formatPattern(double value, std::string_view pattern) {
    std::size_t point = pattern.find('.');
    std::string_view intPat = pattern.substr(0, point);
    int decimals = 0;
    if (point != std::string_view::npos)
        for (char c : pattern.substr(point + 1))
            if (c == '0' || c == '#') ++decimals;
    std::size_t minInt = 0;
    for (char c : intPat)
        if (c == '0') ++minInt;
    std::string ip, fp;
    roundedDigits(value, decimals, ip, fp);
    bool zero = allZero(ip, fp);
    // Drop leading zeros down to the pattern's minimum count of integer digits.
    std::size_t firstNonZero = ip.find_first_not_of('0');
    std::string digits = firstNonZero == std::string::npos ? std::string() : ip.substr(firstNonZero);
    if (digits.size() < minInt) digits.insert(0, minInt - digits.size(), '0');
    std::string out;
    if (std::signbit(value) && !zero) out += '-';
    out += digits;
    if (decimals > 0) {
        out += '.';
        out += fp;
    }
    return out;
}

namespace {

// The decimal digits of a finite, non-zero value rounded to at most 15 significant digits:
// the shortest form that reads back to the same double, else 15 digits, trailing zeros
// dropped; `exp10` is the decimal exponent of the first digit.
void significantDigits15(double value, bool& negative, std::string& digits, int& exp10) {
    // std::to_chars and std::from_chars: the same text in every process locale.
    char buf[64];
    char* end = buf;
    for (int prec = 1; prec <= 15; ++prec) {
        end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, prec - 1).ptr;
        double back = 0;
        std::from_chars(buf, end, back);
        if (prec == 15 || back == value) break;
    }
    std::string s(buf, end);
    double back = 0;
    const auto readBack = std::from_chars(s.data(), s.data() + s.size(), back);
    if (readBack.ec == std::errc::result_out_of_range || !std::isfinite(back)) {
        // Rounded to 15 digits, a value near the largest double passes it and would read
        // back as an infinity: cut the 15th digit instead of rounding it.
        char wide[64];
        const std::string w(wide, std::to_chars(wide, wide + sizeof wide, value, std::chars_format::scientific, 16).ptr);
        s = w.substr(0, w.find('.') + 15) + w.substr(w.find('e'));
    }
    // s: [-]d.ddde[+-]xx -> mantissa digits and decimal exponent.
    negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    const std::size_t e = s.find('e');
    exp10 = std::atoi(s.c_str() + e + 1);
    digits.clear();
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') digits += s[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// The digits written without an exponent: "0.00123", "1200", "12.5".
std::string fixedNotation(const std::string& digits, int exp10) {
    const int n = static_cast<int>(digits.size());
    if (exp10 < 0) return "0." + std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
    if (n <= exp10 + 1) return digits + std::string(static_cast<std::size_t>(exp10 + 1 - n), '0');
    return digits.substr(0, static_cast<std::size_t>(exp10 + 1)) + "." + digits.substr(static_cast<std::size_t>(exp10 + 1));
}

// The digits as a mantissa with an exponent of at least `exponentDigits` digits: "1.5E+20".
std::string exponentNotation(const std::string& digits, int exp10, std::size_t exponentDigits) {
    std::string out = digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += exp10 < 0 ? "E-" : "E+";
    std::string e = std::to_string(std::abs(exp10));
    if (e.size() < exponentDigits) e.insert(0, exponentDigits - e.size(), '0');
    return out + e;
}

// A real with at most 15 significant digits: without exponent for decimal exponents from
// `lowestFixed` to 14, else with an exponent of at least `exponentDigits` digits.
std::string formatSignificant15(double value, int lowestFixed, std::size_t exponentDigits) {
    if (value == 0 || !std::isfinite(value)) return value == 0 ? "0" : (std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity"));
    bool neg = false;
    std::string digits;
    int exp10 = 0;
    significantDigits15(value, neg, digits, exp10);
    const bool exponent = exp10 < lowestFixed || exp10 > 14;
    return (neg ? "-" : "") + (exponent ? exponentNotation(digits, exp10, exponentDigits) : fixedNotation(digits, exp10));
}

}  // namespace

// Outside ordinary magnitudes: "1.5E+20", "1E-20".
std::string formatReal15(double value) { return formatSignificant15(value, -15, 1); }

std::string formatRealGeneral(double value) { return formatSignificant15(value, -4, 2); }

std::string formatRealShortest(double value) {
    if (value == 0) return "0";
    // Fixed notation of the smallest double needs about 330 characters, of the largest 310.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

bool ordinarySize(double value) { return std::fabs(value) < kOrdinaryMagnitude; }

std::string shortValueText(double value) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6).ptr);
}

std::string boxValueText(double value, const std::string& ordinary) {
    return ordinarySize(value) ? ordinary : shortValueText(value);
}

double readLeadingNumber(std::string_view text, bool* ok, std::size_t* consumed) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t start = i;
    std::string num;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') num += '-';
        ++i;
    }
    std::size_t mantissaDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') { num += text[i++]; ++mantissaDigits; }
    if (i < text.size() && text[i] == '.') {
        num += text[i++];
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') { num += text[i++]; ++mantissaDigits; }
    }
    if (mantissaDigits == 0) {
        if (ok) *ok = false;
        if (consumed) *consumed = 0;
        (void)start;
        return 0.0;
    }
    // Exponent, only when complete ("1e" reads as 1 and leaves the "e").
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string ex = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ex += text[j++];
        std::size_t expDigits = 0;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') { ex += text[j++]; ++expDigits; }
        if (expDigits > 0) {
            num += ex;
            i = j;
        }
    }
    double v = 0.0;
    auto res = std::from_chars(num.data(), num.data() + num.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large: the nearest infinity; too small: zero with its sign (strtod in the
        // "C" locale, whatever the process locale).
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        v = strtod_l(num.c_str(), nullptr, cLocale);
    }
    if (ok) *ok = true;
    if (consumed) *consumed = i;
    return v;
}

std::optional<double> parseReal(std::string_view text) {
    std::string t = trimAscii(text);
    if (t.empty()) return std::nullopt;
    bool ok = false;
    std::size_t used = 0;
    double v = readLeadingNumber(t, &ok, &used);
    if (!ok || used != t.size()) return std::nullopt;
    return v;
}

std::optional<long long> parseInt(std::string_view text) {
    std::string t = trimAscii(text);
    std::size_t i = 0;
    if (!t.empty() && t[0] == '+') i = 1;
    if (i >= t.size()) return std::nullopt;
    long long v = 0;
    auto res = std::from_chars(t.data() + i, t.data() + t.size(), v);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return std::nullopt;
    if (i == 1 && t.size() > 1 && t[1] == '-') return std::nullopt;  // "+-5"
    return v;
}

double leadingNumber(std::string_view text) {
    std::string packed;
    packed.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') packed += c;
    const double v = readLeadingNumber(packed);
    return std::isfinite(v) ? v : 0.0;
}

double atofC(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    return readLeadingNumber(text.substr(i));
}

long atoiC(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (isBlank(text[i]) || text[i] == '\v' || text[i] == '\f')) ++i;
    bool neg = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
    const unsigned long long cap = static_cast<unsigned long long>(std::numeric_limits<long>::max()) + 1ULL;
    unsigned long long v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        unsigned long long d = static_cast<unsigned long long>(text[i] - '0');
        v = v > (cap - d) / 10 ? cap : v * 10 + d;  // saturate instead of overflowing
        ++i;
    }
    if (neg) return v >= cap ? std::numeric_limits<long>::min() : -static_cast<long>(v);
    return v >= cap ? std::numeric_limits<long>::max() : static_cast<long>(v);
}

long long roundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    double r = std::nearbyint(value);  // the default rounding direction: ties to even
    if (r >= 9.2233720368547758e18) return std::numeric_limits<long long>::max();
    if (r <= -9.2233720368547758e18) return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

int truncatedInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(value), lo, hi));
}

std::optional<int16_t> roundToInt16(double value) {
    if (std::isnan(value)) return std::nullopt;
    double r = std::nearbyint(value);
    if (r < kInt16Lowest || r > kInt16Highest) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::string trimAsciiLeft(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    return std::string(text.substr(i));
}

std::string trimAsciiRight(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && isBlank(text[n - 1])) --n;
    return std::string(text.substr(0, n));
}

std::string trimAscii(std::string_view text) { return trimAsciiRight(trimAsciiLeft(text)); }

}  // namespace platform
