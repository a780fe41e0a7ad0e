/*
 * Checks number formatting, parsing, rounding and trimming against tables of hand-written results,
 * chosen mostly where binary rounding, a limit or odd input decides the outcome. Most tests walk a
 * local table with EXPECT, so one run reports every bad row; ASSERT stands where the next step
 * needs the value, or where one mismatch is enough. The fixed formatter is also held against
 * exactFixed, which rounds the complete decimal expansion digit by digit, over random values and
 * over ties at extreme exponents. The tests are independent of each other: the one that changes
 * the process locale puts it back at its end.
 */
#include "platform/numtext.h"

#include <charconv>
#include <clocale>
#include <random>
#include <string>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct FixedCase { double value; int decimals; const char* text; };

// The rows separate true ties from values that only look like ties in source text. 9.9995 is
// stored below the half and stays "9.999", while 0.9995 is stored above it and becomes "1.000".
// Scaling first and rounding afterwards fails here: 0.15 * 10 is exactly 1.5 in doubles and would
// give "0.2" for the right "0.1".
TEST(NumText, FormatFixedRoundsExactTiesAwayFromZero) {
    // Expected texts come from the exact binary values: 2.5625 and 0.125 are exact ties;
    // 1.0005 is stored as 1.000499999..., 0.9995 as 0.999500000...055, 2.675 as 2.67499...
    const FixedCase cases[] = {
        {2.5625, 3, "2.563"},   {-2.5625, 3, "-2.563"}, {0.125, 2, "0.13"},
        {1.0005, 3, "1.000"},   {0.9995, 3, "1.000"},   {9.9995, 3, "9.999"},
        {2.675, 2, "2.67"},     {0.5, 0, "1"},          {-0.5, 0, "-1"},
        {1.5, 0, "2"},          {2.5, 0, "3"},          {-0.0001, 3, "-0.000"},
        {-0.0, 2, "-0.00"},     {0.0, 3, "0.000"},      {999.9996, 3, "1000.000"},
        {-0.4, 0, "-0"},        {-0.00049, 3, "-0.000"}, {0.0004, 3, "0.000"},
        {1e20, 2, "100000000000000000000.00"},          {123.4, 0, "123"},
        {0.0005, 3, "0.001"},   {-9.99951, 3, "-10.000"},
        // Ties K * 2^-(d + 1) at d places: 2^-10 = 0.0009765625 at 9, 2^-11 = 0.00048828125 at 10.
        {-0.125, 2, "-0.13"},   {0.0009765625, 9, "0.000976563"}, {0.00048828125, 10, "0.0004882813"},
        {2.25, 1, "2.3"},
        // Stored a little off the half, but 10 times each lies on it in doubles: no tie.
        {0.15, 1, "0.1"},       {0.35, 1, "0.3"},       {0.45, 1, "0.5"},
        // Ties near 2^50 = 1125899906842624: 2^49 + 0.5; 2^50 + 0.5; at 3 places 1125899906842.0625
        // (times 1000 below 2^50) and 1125899906843.0625 (above it).
        {562949953421312.5, 0, "562949953421313"},      {1125899906842624.5, 0, "1125899906842625"},
        {1125899906842.0625, 3, "1125899906842.063"},   {1125899906843.0625, 3, "1125899906843.063"},
        // Near 1e15: 0.5 and 0.875 (7/8) are ties at 0 and 2 places.
        {999999999999999.5, 0, "1000000000000000"},     {-999999999999999.5, 0, "-1000000000000000"},
        {999999999999999.5, 1, "999999999999999.5"},    {999999999999999.875, 2, "999999999999999.88"},
        // Many places: the exact expansions 0.1000000000000000055511151..., 0.3333333333333333148...
        {0.1, 20, "0.10000000000000000555"},            {1.0 / 3.0, 17, "0.33333333333333331"},
        // A negative zero, a tiny negative and the smallest subnormal; fewer than no places is none.
        {-0.0, 0, "-0"},        {-1e-300, 3, "-0.000"}, {4.9406564584124654e-324, 3, "0.000"},
        {-4.9406564584124654e-324, 0, "-0"},            {2.5, -1, "3"},
    };
    // The message prints the value with the stream's default six digits, so 562949953421312.5
    // appears as 5.6295e+14; the expected text is what identifies such a row.
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
}

// Room counts characters alone, with no place for a terminator: "2.563" fits in 5 and not in 4.
// The 70-place rows check that a long text obeys the same rule, 72 characters fitting in 80 but
// not in 64.
TEST(NumText, FormatFixedToWritesOnlyWhatFits) {
    struct Case { double value; int decimals; std::size_t room; std::string text; bool fits; };
    const Case cases[] = {
        {2.5625, 3, 5, "2.563", true},    {2.5625, 3, 4, "2.563", false},
        {-0.5, 0, 64, "-1", true},         {-0.0, 2, 5, "-0.00", true},
        {1e20, 2, 64, "100000000000000000000.00", true}, {1e20, 2, 23, "100000000000000000000.00", false},
        {0.1, 20, 22, "0.10000000000000000555", true},
        {0.5, 70, 80, "0.5" + std::string(69, '0'), true}, {0.5, 70, 64, "0.5" + std::string(69, '0'), false},
    };
    for (const auto& c : cases) {
        // The '#' filling makes every write visible. The buffer is longer than the longest text
        // (72) and the largest room (80), so a write past the room lands inside it and shows up in
        // the comparison.
        std::string buf(100, '#');
        // The full length comes back even when nothing was written; comparing it with the room is
        // how a caller learns that the text is absent.
        EXPECT_EQ(formatFixedTo(buf.data(), c.room, c.value, c.decimals), c.text.size()) << c.value << " to " << c.decimals;
        // A text that does not fit must leave the buffer wholly untouched, with no partial text;
        // one that fits must leave everything after its last character alone.
        const std::string expected = c.fits ? c.text + std::string(100 - c.text.size(), '#') : std::string(100, '#');
        EXPECT_EQ(buf, expected) << c.value << " to " << c.decimals << " in " << c.room;
    }
}

// The reference rounds the double's whole exact decimal expansion by hand: up when the
// first dropped digit is 5 or more (which is half away from zero on the exact value).
std::string exactFixed(double value, int decimals) {
    // Large enough for any finite double: at most 309 integer digits, the point and 1100 decimals
    // make 1410 characters.
    static char buf[1600];
    // No double has more than 1074 digits after the point, so 1100 places give the exact value and
    // to_chars has nothing to round. The digit after the last kept one is read below, so
    // `decimals` must lie in 0..1099.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, 1100);
    std::string all(buf, res.ptr);
    const std::size_t point = all.find('.');
    // The point is left out so that a carry can run from the decimals into the integer part
    // without a special case.
    std::string digits = all.substr(0, point) + all.substr(point + 1, static_cast<std::size_t>(decimals));
    // One digit is enough to decide, because the expansion is exact and unsigned: 0.45 is stored
    // as 0.4500000000000000111..., so at 1 place the dropped digit is 5 and it goes up; 0.15 is
    // stored as 0.1499999..., the digit is 4 and it stays.
    const bool up = all[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    if (up) {
        // Carries by hand: trailing nines turn to zeros and the digit before them goes up by one.
        // 999.9996 to 3 places has the digits "999999", which become "000000".
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        // With nothing but nines the carry leaves the front, so the number gains a digit: "000000"
        // becomes "1000000", later split into "1000.000".
        if (i == 0) digits.insert(digits.begin(), '1');
        else ++digits[i - 1];
    }
    // The sign comes from the sign bit and not from a comparison with zero, so -0.0 and values
    // that round to zero keep their minus, as formatFixed promises.
    std::string out = std::signbit(value) ? "-" : "";
    // The point is placed by counting from the right, which stays correct when the carry has added
    // a digit in front.
    out += digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) out += "." + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    return out;
}

TEST(NumText, FormatFixedAgreesWithTheExactExpansionOverManyValues) {
    // The fixed seed repeats the same sequence on every run with a given standard library; the
    // distributions may draw other values from it in another library.
    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<double> exponent(-7.0, 12.0), unit(0.0, 1.0);
    std::uniform_int_distribution<int> places(0, 9);
    std::uniform_int_distribution<long long> integer(0, 99999999);
    int checked = 0;
    for (int i = 0; i < 300000; ++i) {
        const int d = places(rng);
        double v = 0;
        // Three kinds of value take turns: arbitrary magnitudes below 1e12, exact ties, and near
        // ties. The second kind is a tie because an odd n times 2^-(d + 1), scaled by 10^d, is n *
        // 5^d / 2, an odd number halved. For d = 3 and n = 41 the value is 2.5625, and 2562.5 lies
        // midway.
        if (i % 3 == 0) {
            v = std::pow(10.0, exponent(rng)) * unit(rng);
        } else if (i % 3 == 1) {
            // An exact tie: an odd multiple of 2^-(d + 1).
            v = std::ldexp(static_cast<double>(2 * integer(rng) + 1), -(d + 1));
        } else {
            // Values a few units in the last place from a half-way point of `d` places.
            v = (static_cast<double>(integer(rng)) + 0.5) / std::pow(10.0, d);
            // Moves v by -3 to 3 neighbouring doubles, one per pass, with k running to zero. With
            // d = 2 and v = 0.125, no step leaves the tie and gives 0.13, one step down must give
            // 0.12 and one step up 0.13.
            for (int k = static_cast<int>(rng() % 7) - 3; k != 0; k += k > 0 ? -1 : 1)
                v = std::nextafter(v, k > 0 ? 1e300 : -1e300);
        }
        if (rng() % 2) v = -v;
        // Stops at the first mismatch so that a broken formatter does not print thousands of
        // lines. Hexfloat shows the exact double, which can be pasted back as a literal.
        ASSERT_EQ(formatFixed(v, d), exactFixed(v, d)) << std::hexfloat << v << " to " << d;
        ++checked;
    }
    EXPECT_EQ(checked, 300000);
}

// Ties far from one, where the fast path does not reach: K * 2^-b at b - 1 places for
// subnormals (b up to 1074) and for values beyond 2^50, against the hand-rounded expansion.
TEST(NumText, FormatFixedRoundsTiesOfTinyAndLargeValuesAwayFromZero) {
    // The value odd * 2^-b has exactly b decimals, the last of them a 5, so cutting at b - 1
    // places drops that single 5. In small numbers, 3 * 2^-2 = 0.75 at 1 place gives 0.8. An even
    // factor would end sooner and be no tie.
    struct Case { double odd; int b; };
    // 2^52 + 1 and 2^53 - 1 are odd: 2^51 + 0.5, 2^52 - 0.5 and 2^50 - 0.125 are ties.
    const Case cases[] = {{1, 1074}, {3, 1074}, {1, 1073}, {5, 1060}, {1, 1023}, {7, 60},
                          {1, 11},   {0x1p52 + 1, 1}, {0x1p53 - 1, 1}, {0x1p53 - 1, 3}};
    for (const auto& c : cases) {
        const double v = std::ldexp(c.odd, -c.b);
        for (const double s : {v, -v}) EXPECT_EQ(formatFixed(s, c.b - 1), exactFixed(s, c.b - 1)) << c.odd << " * 2^-" << c.b;
    }
}

// Width is a minimum: "3.142" gets three blanks to fill 8, while the eight characters of
// "-12345.5" pass whole through a width of 4.
TEST(NumText, FixedWidthAndIntegerFields) {
    EXPECT_EQ(formatFixedWidth(3.14159, 8, 3), "   3.142");
    EXPECT_EQ(formatFixedWidth(-12345.5, 4, 1), "-12345.5");  // never cut
    EXPECT_EQ(formatInt(42, 5), "   42");
    EXPECT_EQ(formatInt(42, 5, true), "42   ");
    EXPECT_EQ(formatInt(-7), "-7");
}

// Each 0 before the point forces a digit, so 7 in "00.00" gives "07.00", while # adds no padding.
// Ties go away from zero as in formatFixed, but a negative value that rounds to zero loses its
// minus here: -0.0001 gives "0.000", not "-0.000".
TEST(NumText, FormatPatterns) {
    struct Case { double value; const char* pattern; const char* text; };
    const Case cases[] = {
        {0.5, "0.000", "0.500"},          {0.5, "#.000", ".500"},
        {1234.5678, "###0.000", "1234.568"}, {0.0625, "###0.000", "0.063"},
        {-1.25, "0.0", "-1.3"},           {2.5, "0", "3"},
        {7, "00.00", "07.00"},            {-0.0001, "0.000", "0.000"},
        {12.3456, "##0.00", "12.35"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPattern(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

// Fifteen digits do not always identify a double: 0.1 + 0.2 is written "0.3" and reads back as a
// different value. What must hold is that the text no longer changes after the first save. Note
// that 0.00001 stays plain here, where formatRealGeneral writes "1E-05".
TEST(NumText, FormatReal15ShortestAndStable) {
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {40.1, "40.1"}, {0.0, "0"}, {-0.0, "0"}, {-1.5, "-1.5"}, {2.0, "2"}, {35.25, "35.25"},
        {10.1, "10.1"}, {100.0, "100"}, {0.00001, "0.00001"}, {1.0 / 3.0, "0.333333333333333"},
        {0.1 + 0.2, "0.3"}, {-123456.789, "-123456.789"}, {1e-20, "1E-20"},
        {123456789012345678.0, "1.23456789012346E+17"}, {99999999999999.9, "99999999999999.9"},
        // Rounded to 15 digits the largest double would pass itself (1.79769313486232E+308
        // reads as an infinity): its 15th digit is cut instead.
        {1.7976931348623157e308, "1.79769313486231E+308"}, {-1.7976931348623157e308, "-1.79769313486231E+308"},
    };
    for (const auto& c : cases) {
        std::string once = formatReal15(c.value);
        EXPECT_EQ(once, c.text) << c.value;
        // save -> load -> save gives the same text
        auto back = parseReal(once);
        // Dereferencing an empty optional is undefined, so the row must stop here when its text
        // does not parse.
        ASSERT_TRUE(back.has_value()) << once;
        EXPECT_EQ(formatReal15(*back), once);
    }
}

// The rows sit on both sides of the switch in notation: 123456789012345 has decimal exponent 14
// and stays plain, 1e15 becomes "1E+15"; 0.0001 stays plain, 0.00001 becomes "1E-05".
TEST(NumText, FormatRealGeneralFifteenDigitsAndTwoDigitExponents) {
    struct Case { double value; const char* text; };
    const Case cases[] = {
        // Fixed notation for decimal exponents -4 to 14.
        {10.0, "10"}, {2.5, "2.5"}, {0.8, "0.8"}, {0.0001, "0.0001"}, {123456789012345.0, "123456789012345"},
        {-0.0, "0"}, {0.0, "0"}, {-2.5, "-2.5"}, {1.0 / 3.0, "0.333333333333333"}, {-1.0 / 3.0, "-0.333333333333333"},
        {0.1 + 0.2, "0.3"}, {55.98076211353316, "55.9807621135332"},
        // Otherwise mantissa, "E", sign, at least two digits.
        {0.00001, "1E-05"}, {-0.000012345, "-1.2345E-05"}, {1234567890123456.0, "1.23456789012346E+15"},
        {1e15, "1E+15"}, {1e100, "1E+100"}, {2.5e-300, "2.5E-300"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatRealGeneral(c.value), c.text) << c.value;
}

TEST(NumText, FormatRealShortestReadsBackExactly) {
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {10.186, "10.186"}, {18.0 - 7.814, "10.186"}, {-16.0, "-16"}, {0.0, "0"}, {-0.0, "0"}, {0.1, "0.1"},
        {1630.475, "1630.475"}, {0.1 + 0.2, "0.30000000000000004"}, {1.0 / 3.0, "0.3333333333333333"},
        {1e-5, "0.00001"}, {1e17, "100000000000000000"}, {-7311296.0, "-7311296"}, {24.2965, "24.2965"},
    };
    for (const auto& c : cases) {
        const std::string text = formatRealShortest(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        const auto back = parseReal(text);
        ASSERT_TRUE(back) << text;
        // Compares with ==, since EXPECT_DOUBLE_EQ accepts a value up to 4 units in the last place
        // away and would miss a text that is one digit too short.
        EXPECT_EQ(*back, c.value == 0 ? 0.0 : c.value) << text;
    }
}

TEST(NumText, FormatsIgnoreTheProcessLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The string returned by setlocale may be overwritten by the next call, so the name is copied
    // before the locale changes.
    std::string saved = old ? old : "C";
    // German number text uses a decimal comma, so a conversion that followed the locale would
    // write "1,50" and stop reading "2.5" at the point. A failed setlocale changes nothing, so
    // skipping here needs no restore.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE locale";
    EXPECT_EQ(formatFixed(1.5, 2), "1.50");
    EXPECT_EQ(formatFixed(-2.5625, 3), "-2.563");   // exact tie away from zero
    EXPECT_EQ(formatReal15(40.1), "40.1");
    EXPECT_EQ(formatReal15(-1.5e20), "-1.5E+20");
    EXPECT_EQ(formatRealGeneral(-2.5e-5), "-2.5E-05");
    EXPECT_DOUBLE_EQ(readLeadingNumber("2.5"), 2.5);
    // readLeadingNumber lets an overflow through as infinity; leadingNumber is the one that turns
    // it into 0.
    EXPECT_EQ(readLeadingNumber("1.5e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(readLeadingNumber("-1.5e-999"), 0.0);
    // Reached even after a failed check, because EXPECT does not leave the test. An ASSERT added
    // above would skip this line and pass the German locale on to later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumText, ReadLeadingNumber) {
    struct Case { const char* text; double value; bool ok; std::size_t used; };
    // The used count includes the skipped blanks, so "  12.5abc" gives 2 + 4 = 6, and it is 0 when
    // no number is found. An exponent mark without digits is not consumed: "1e" uses 1. The
    // full-width blank is a separate literal because a hex escape takes every hex digit that
    // follows, and "\x805" would be one escape.
    const Case cases[] = {
        {"  12.5abc", 12.5, true, 6}, {"-3", -3, true, 2},     {"+.5", 0.5, true, 3},
        {"abc", 0, false, 0},         {"", 0, false, 0},       {"1e3x", 1000, true, 3},
        {"1e", 1, true, 1},           {"2.5E-1,7", 0.25, true, 6}, {".", 0, false, 0},
        {"-", 0, false, 0},           {"7.", 7, true, 2},      {"\xE3\x80\x80" "5", 0, false, 0},
        {"\t42 ,1", 42, true, 3},     {"1,2", 1, true, 1},
    };
    for (const auto& c : cases) {
        // Both outputs start with a wrong value, the opposite flag and a count that no row
        // expects, so a call that leaves either unwritten fails.
        bool ok = !c.ok;
        std::size_t used = 99;
        EXPECT_DOUBLE_EQ(readLeadingNumber(c.text, &ok, &used), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(used, c.used) << c.text;
    }
}

TEST(NumText, LeadingNumberOfAPageField) {
    struct Case { const char* text; double value; };
    // Blanks go before the number is read, which is why "- 4" is -4 and "1 E 2" is 100. A carriage
    // return is not among the dropped characters and is no leading blank either, so "\r5" reads 0.
    const Case cases[] = {
        {"12.5m", 12.5},           {"1 2.5", 12.5},          {"\t-3\n.25", -3.25},
        {"- 4", -4},               {"1 E 2", 100},           {"abc", 0},
        {"", 0},                   {"   ", 0},                {"1E400", 0},
        {"-1E400", 0},             {"1e-400", 0},            {"10.1abc", 10.1},
        {"1.25abc", 1.25},         {"\r5", 0},               {"\xE3\x80\x80" "5", 0},
        {"0.000", 0},              {"1,5", 1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
    // The table cannot see this, as -0.0 and 0.0 compare equal: a negative overflow must give a
    // plain zero, or a later formatFixed would print it with a minus.
    EXPECT_FALSE(std::signbit(leadingNumber("-1E400")));
}

// The strict parsers refuse leftovers ("1.25x", "1.5" as an integer) and a second sign, while the
// C-style ones take what they can: " -12.9" stops at the point and gives -12, and too many digits
// give the largest long instead of wrapping.
TEST(NumText, StrictParsesAndCConversions) {
    EXPECT_EQ(parseReal(" 1.25 "), 1.25);
    EXPECT_FALSE(parseReal("1.25x").has_value());
    EXPECT_FALSE(parseReal("").has_value());
    EXPECT_EQ(parseInt("-17"), -17);
    EXPECT_EQ(parseInt("+17"), 17);
    EXPECT_FALSE(parseInt("1.5").has_value());
    EXPECT_FALSE(parseInt("+-5").has_value());
    EXPECT_DOUBLE_EQ(atofC("  3.5kN"), 3.5);
    EXPECT_DOUBLE_EQ(atofC("x"), 0.0);
    EXPECT_EQ(atoiC(" -12.9"), -12);
    EXPECT_EQ(atoiC("abc"), 0);
    EXPECT_EQ(atoiC("99999999999999999999999"), std::numeric_limits<long>::max());
}

TEST(NumText, RoundHalfEven) {
    struct Case { double value; long long r; };
    const Case cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
                          {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {7.0, 7}};
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.r) << c.value;

    // The range applies to the rounded number, not to the input: -32768.5 lies below the lowest
    // value but rounds to the even -32768 and is accepted.
    EXPECT_EQ(roundToInt16(32767.4), int16_t{32767});
    EXPECT_FALSE(roundToInt16(32767.5).has_value());  // even neighbour 32768 overflows
    EXPECT_EQ(roundToInt16(-32768.5), int16_t{-32768});
    EXPECT_FALSE(roundToInt16(-32769.0).has_value());
    EXPECT_EQ(roundToInt16(4.5), int16_t{4});
}

TEST(NumText, TruncatedIntHoldsEveryReal) {
    struct Case { double value; int r; };
    const double inf = std::numeric_limits<double>::infinity();
    // The cut comes before the range test: 2147483647.9 and -2147483648.9 still become the two
    // ends of int by truncation, and only from 2147483648.0 and -2147483649.0 on does the clamp
    // decide.
    const Case cases[] = {{2.9, 2}, {-2.9, -2}, {0.0, 0}, {2147483647.9, 2147483647}, {2147483648.0, 2147483647},
                          {-2147483648.9, -2147483648}, {-2147483649.0, -2147483648}, {1e308, 2147483647},
                          {-1e308, -2147483648}, {inf, 2147483647}, {-inf, -2147483648},
                          {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(truncatedInt(c.value), c.r) << c.value;
}

TEST(NumText, TrimAsciiOnly) {
    struct Case { const char* in; const char* both; const char* left; const char* right; };
    // Blanks inside the text stay, and a text of nothing but blanks becomes empty from either
    // side. The three bytes of the full-width blank must survive whole, since removing one of them
    // would leave broken UTF-8.
    const Case cases[] = {
        {"  a b \t\r\n", "a b", "a b \t\r\n", "  a b"},
        {"\xE3\x80\x80" "a" "\xE3\x80\x80", "\xE3\x80\x80" "a" "\xE3\x80\x80",
         "\xE3\x80\x80" "a" "\xE3\x80\x80", "\xE3\x80\x80" "a" "\xE3\x80\x80"},
        {"", "", "", ""},
        {" \t ", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimAscii(c.in), c.both);
        EXPECT_EQ(trimAsciiLeft(c.in), c.left);
        EXPECT_EQ(trimAsciiRight(c.in), c.right);
    }
}

}  // namespace

TEST(NumText, OrdinarySizeAndTheShortFormOfAValue) {
    struct Case { double value; bool ordinary; const char* shortText; };
    // The limit itself is excluded: 9.99e14 is ordinary and 1e15 is not, with the same rule for
    // negative values, and infinities and NaN are never ordinary. An exponent in the short text
    // does not mark a value as too large, as 9.99e14 shows.
    const Case cases[] = {
        {0, true, "0"},                 {12.5, true, "12.5"},         {-1234.5678, true, "-1234.57"},
        {9.99e14, true, "9.99e+14"},    {-9.99e14, true, "-9.99e+14"}, {1e15, false, "1e+15"},
        {-1e15, false, "-1e+15"},       {-1e308, false, "-1e+308"},   {HUGE_VAL, false, "inf"},
        {-HUGE_VAL, false, "-inf"},     {NAN, false, "nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ordinarySize(c.value), c.ordinary) << c.shortText;
        EXPECT_EQ(shortValueText(c.value), c.shortText);
        // The text "usual" is unlike any short form, so the check proves which of the two was
        // returned: the caller's text unchanged for an ordinary value, the short form otherwise.
        EXPECT_EQ(boxValueText(c.value, "usual"), c.ordinary ? "usual" : c.shortText);
    }
}
