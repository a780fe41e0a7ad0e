/*
 * Pins down the fixed-width text functions through tables of inputs and exact expected strings.
 * The number tables vary width, decimals and flags together, so a row checks the order of
 * formatting, grouping, sign and padding as well as the digits. The other tests cover byte
 * counting in CP932, the digit count near powers of ten, file name characters and comma splitting.
 */
#include "design/model/fixedtext.h"

#include <gtest/gtest.h>

using namespace design;

namespace {

TEST(FixedText, FormatNumberFixed) {
    // The fields follow the argument order of formatNumberFixed, with the expected text last.
    struct Case { double value; int16_t width, decimals, plus, left; const char* text; };
    const Case cases[] = {
        {3.14159, 8, 3, 0, 0, "   3.142"},
        {3.14159, 8, 3, 0, 1, "3.142   "},
        {3.14159, 8, 3, 1, 0, "  +3.142"},
        {0.0, 8, 3, 1, 0, "   0.000"},      // no plus sign on zero
        {-0.5, 6, 2, 0, 0, " -0.50"},
        {-0.5, 6, 2, 1, 0, " -0.50"},
        {123456.7, 4, 1, 0, 0, "123456.7"},  // wider than the width: whole
        {2.5625, 0, 3, 0, 0, "2.563"},       // an exact tie goes away from zero
        {-2.5625, 7, 3, 0, 0, " -2.563"},
        {-0.0001, 6, 3, 0, 0, "-0.000"},     // negative: the minus sign stays, as printf keeps it
        {0.75, 5, 0, 0, 0, "    1"},         // no point without decimals
        {5.0, 4, 1, 2, 1, "5.0 "},           // the plus flag is on only when exactly 1
    };
    // The value is streamed into the message because a failure inside the loop would not otherwise
    // tell which row it came from.
    for (const auto& c : cases)
        EXPECT_EQ(formatNumberFixed(c.value, c.width, c.decimals, c.plus, c.left), c.text) << c.value;
}

TEST(FixedText, FormatNumberGrouped) {
    // sig and sigFlag matter together: with sigFlag 0 the sig column is ignored and decimals alone
    // sets the fraction.
    struct Case {
        double value; int16_t width, decimals, sig, sigFlag, plus, left, group; const char* sep;
        const char* text;
    };
    const Case cases[] = {
        {1234567.891, 12, 2, 0, 0, 0, 0, 1, ",", "1,234,567.89"},
        {1234567.891, 12, 2, 0, 0, 0, 0, 0, ",", "  1234567.89"},
        {12.346, 0, 3, 4, 1, 0, 0, 0, ",", "12.35 "},     // two decimals and one blank
        {1234.4, 0, 3, 4, 1, 0, 0, 0, ",", "1234    "},   // blank for the point, three blanks
        {1234.4, 10, 3, 4, 1, 0, 0, 0, ",", "  1234    "},
        {-9876.5, 0, 1, 0, 0, 0, 0, 1, ",", "-9,876.5"},
        {123.456, 0, 2, 0, 0, 0, 0, 1, ",", "123.46"},    // three digits: no separator
        {1234.5, 10, 1, 0, 0, 1, 1, 1, " ", "+1 234.5  "},
        {0.5, 0, 2, 3, 1, 0, 0, 0, ",", "0.500"},         // no integer digit: three decimals
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumberGrouped(c.value, c.width, c.decimals, c.sig, c.sigFlag, c.plus, c.left,
                                      c.group, c.sep),
                  c.text)
            << c.value;
}

TEST(FixedText, PaddingCountsCp932Bytes) {
    // Three full-width characters take 6 bytes, so two blanks fill the width of 8. Counting UTF-8
    // bytes would give 9 and no padding.
    EXPECT_EQ(padTextToBytes("重力式", 8, 1), "重力式  ");
    EXPECT_EQ(padTextToBytes("重力式", 8, 0), "  重力式");
    // Five half-width characters, with the voiced mark counted as one of its own, take 5 bytes and
    // leave three blanks.
    EXPECT_EQ(padTextToBytes("ﾌﾞﾛｯｸ", 8, 1), "ﾌﾞﾛｯｸ   ");
    EXPECT_EQ(padTextToBytes("ケーソン本体", 8, 1), "ケーソン本体");  // never cut
    // The text is exactly as wide as the width, the boundary at which no blank is added.
    EXPECT_EQ(formatNumberFixed(1.5, 3, 1, 0, 0), "1.5");
}

TEST(FixedText, TextByteLengthRoundTrips) {
    struct Case { const char* in; int16_t bytes; const char* out; };
    const Case cases[] = {
        {"ﾌﾞﾛｯｸ", 5, "ﾌﾞﾛｯｸ"}, {"㎡", 2, "㎡"}, {"H.W.L.", 6, "H.W.L."},
        {"a\xF0\x9F\x98\x80", 2, "a?"},  // outside the code page: "?"
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        // A fresh copy for each row, since textByteLength writes the round-tripped text back into
        // its argument.
        std::string text = c.in;
        EXPECT_EQ(textByteLength(text), c.bytes) << c.in;
        EXPECT_EQ(text, c.out);
    }
}

TEST(FixedText, IntegerDigitCount) {
    // Covers both sides of a power of ten: 99.99 stays at 2 digits, while 999.9999999999999 is
    // counted like 1000. Below 1 the count goes to 0 and then negative.
    const struct { double v; int16_t n; } cases[] = {
        {123.4, 3}, {1, 1}, {999.9999999999999, 4}, {0.5, 0}, {0.05, -1}, {-45.6, 2}, {0, 0},
        {1000, 4}, {99.99, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(integerDigitCount(c.v), c.n) << c.v;
}

TEST(FixedText, InvalidFileNameCharacters) {
    EXPECT_FALSE(nameHasInvalidCharacters("H.W.L."));
    EXPECT_FALSE(nameHasInvalidCharacters("朔望平均満潮位"));
    EXPECT_FALSE(nameHasInvalidCharacters(""));
    // One string for each forbidden character, so dropping any of the nine from the set fails
    // here.
    for (const char* bad : {"a\\b", "a/b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b"})
        EXPECT_TRUE(nameHasInvalidCharacters(bad)) << bad;
}

TEST(FixedText, CommaItems) {
    using Items = std::vector<std::string>;
    // The blank before the last item is kept: items are not trimmed.
    EXPECT_EQ(commaItems("12.0,3.500, 1"), (Items{"12.0", "3.500", " 1"}));
    EXPECT_EQ(commaItems("a,"), (Items{"a", ""}));
    // An empty line gives one empty item, not an empty list.
    EXPECT_EQ(commaItems(""), (Items{""}));
}

}  // namespace
