/*
 * Turns numbers into column text, and measures, splits and checks strings. A number is formatted
 * first, then filled out and grouped where asked, then signed, and padded last, because each step
 * works on the text the one before it left. The digit count taken from the value steers the
 * grouped form: it sets the decimals in significant-digit mode and decides whether separators go
 * in.
 */
#include "design/model/fixedtext.h"

#include "design/model/data_rounding.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace design {
namespace {

std::string signAndPad(std::string text, double value, int16_t width, int16_t plus, int16_t left) {
    // Put in before the padding, so the sign counts towards the width. Zero and negative values
    // get none.
    if (value > 0 && plus == 1) text.insert(0, "+");
    return padTextToBytes(text, width, left);
}

// Inserts `separator` between groups of three digits of the integer part of a number text.
std::string groupDigits(const std::string& number, std::string_view separator) {
    std::size_t start = (!number.empty() && number[0] == '-') ? 1 : 0;
    std::size_t end = number.find('.');
    // A number without decimals may end in the blank that stands for its point, so the digits stop
    // there too.
    if (end == std::string::npos) end = number.find(' ');
    if (end == std::string::npos) end = number.size();
    std::string out = number.substr(0, start);
    for (std::size_t i = start; i < end; ++i) {
        out += number[i];
        std::size_t remaining = end - i - 1;
        // Counted from the right: in 1234567 a separator follows the 1 (6 digits remain) and the 4
        // (3 remain), none follows the last digit.
        if (remaining > 0 && remaining % 3 == 0) out += separator;
    }
    out += number.substr(end);
    return out;
}

}  // namespace

std::string formatNumberFixed(double value, int16_t width, int16_t decimals, int16_t plus,
                              int16_t left) {
    return signAndPad(platform::formatFixed(value, std::max<int>(decimals, 0)), value, width, plus, left);
}

std::string formatNumberGrouped(double value, int16_t width, int16_t decimals,
                                int16_t significantDigits, int16_t significantFlag, int16_t plus,
                                int16_t left, int16_t group, std::string_view separator) {
    int k = integerDigitCount(value);
    std::string text;
    if (significantFlag == 0) {
        text = platform::formatFixed(value, std::max<int>(decimals, 0));
    } else {
        // For 12.346 with 4 significant digits and 3 decimals, k is 2 and n is 2, giving "12.35"
        // plus one blank of fill.
        int n = std::max(significantDigits - k, 0);
        if (n > 0) {
            text = platform::formatFixed(value, n);
        } else {
            text = platform::formatFixed(value, 0) + " ";
        }
        text.append(static_cast<std::size_t>(std::max(decimals - n, 0)), ' ');
    }
    // The pattern carries separators only for a value of four or more integer digits.
    if (group == 1 && k >= 4) text = groupDigits(text, separator);
    // Sign and padding must follow the grouping: groupDigits skips only a leading minus and would
    // take a leading blank for the end of the digits.
    return signAndPad(text, value, width, plus, left);
}

std::string padTextToBytes(std::string_view text, int16_t width, int16_t left) {
    return platform::padToCp932Width(text, width, left != 0);
}

int16_t textByteLength(std::string& text) {
    std::string bytes = platform::utf8ToCp932(text);
    text = platform::cp932ToUtf8(bytes);
    // Capped before the cast, so a very long text cannot wrap to a negative length.
    return static_cast<int16_t>(std::min<std::size_t>(bytes.size(), platform::kInt16Highest));
}

int16_t integerDigitCount(double value) {
    if (value == 0) return 0;
    double a = std::fabs(value);
    // The nudge lifts a value lying a hair under a power of ten: 999.9999999999999 counts 4
    // digits, not 3.
    double s = a + roundingNudge(a, RoundingVariant::DesignProgram);
    return static_cast<int16_t>(std::floor(log10OrZero(s)) + 1);
}

bool nameHasInvalidCharacters(std::string_view text) {
    // Expects UTF-8, where no byte of a multi-byte character can equal one of these ASCII
    // characters.
    return text.find_first_of("\\/:*?\"<>|") != std::string_view::npos;
}

std::vector<std::string> commaItems(const std::string& line) {
    std::vector<std::string> items;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = line.find(',', from);
        // After a trailing comma `from` equals the line length, which substr accepts and answers
        // with an empty item.
        items.push_back(line.substr(from, comma == std::string::npos ? comma : comma - from));
        if (comma == std::string::npos) return items;
        from = comma + 1;
    }
}

}  // namespace design
