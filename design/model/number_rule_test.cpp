#include "design/model/number_rule.h"

#include <gtest/gtest.h>

#include <cmath>

namespace design {
namespace {

// What typing takes, what a left control stands for, and what a reader takes, text by text
// (std::nullopt: refused; NaN in `read`: the reader's empty value).
struct RuleCase {
    const char* typed;  // what the user typed or pasted (UTF-8)
    const char* half;   // as the control takes it
    bool taken;         // typing may leave it
    std::optional<double> left;
    double read;
};

TEST(NumberRule, TypingLeavingAndReadingATable) {
    const double none = -777;  // a reader's value of an empty control, told apart from 0
    const RuleCase cases[] = {
        {"12.5", "12.5", true, 12.5, 12.5},
        {"１２．５", "12.5", true, 12.5, 12.5},
        {"－３", "-3", true, -3.0, -3.0},
        {"＋１ｅ５", "+1e5", true, 1e5, 1e5},
        {"１Ｅ－２", "1E-2", true, 0.01, 0.01},
        {"-.5", "-.5", true, -0.5, -0.5},
        {"1.", "1.", true, 1.0, 1.0},
        {"9.99e14", "9.99e14", true, 9.99e14, 9.99e14},
        {"-1e308", "-1e308", true, std::nullopt, -1e308},  // taken while typed, not stored
        {"1e15", "1e15", true, std::nullopt, 1e15},
        {"-999999999999999", "-999999999999999", true, -999999999999999.0, -999999999999999.0},
        {"1e999", "1e999", true, std::nullopt, none},
        {"1e", "1e", true, std::nullopt, none},
        {"1e-", "1e-", true, std::nullopt, none},
        {"-", "-", true, std::nullopt, none},
        {"+", "+", true, std::nullopt, none},
        {".", ".", true, std::nullopt, none},
        {"", "", true, std::nullopt, none},
        {"-0", "-0", true, 0.0, 0.0},
        {"1,5", "1,5", false, std::nullopt, none},
        {"--1", "--1", false, std::nullopt, none},
        {"abc", "abc", false, std::nullopt, none},
        {"1.2.3", "1.2.3", false, std::nullopt, none},
        {"e5", "e5", false, std::nullopt, none},
        {".e5", ".e5", false, std::nullopt, none},
        {"1e5e", "1e5e", false, std::nullopt, none},
        {"1 2", "1 2", false, std::nullopt, none},
        {" 2.5", " 2.5", false, std::nullopt, 2.5},  // a reader ignores blanks around
        {"0x10", "0x10", false, std::nullopt, none},
        {"inf", "inf", false, std::nullopt, none},
        {"１２，５", "12，5", false, std::nullopt, none},  // the full-width comma stays a comma
        {"１２。５", "12。5", false, std::nullopt, none},
        {"1.25abc", "1.25abc", false, std::nullopt, none},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string half = halfWidthNumberText(c.typed);
        EXPECT_EQ(half, c.half);
        EXPECT_EQ(numberInTheMaking(half), c.taken);
        const std::optional<double> left = enteredNumber(half);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(controlNumber(c.typed, none), c.read);
    }
    // A negative zero is stored and read as zero.
    EXPECT_FALSE(std::signbit(*enteredNumber("-0")));
    EXPECT_FALSE(std::signbit(controlNumber("-0.000")));
    EXPECT_EQ(controlNumber(""), 0.0) << "0 unless the control gives an empty entry a meaning of its own";
    EXPECT_FALSE(controlValue("").has_value());
    EXPECT_FALSE(controlValue("1e999").has_value());
}

// The minus signs and dashes that an input method or a copy from a page gives are "-"; the long
// vowel marks only where they stand as a sign; blanks around a number go when a control is left.
TEST(NumberRule, MinusSignsDashesAndBlanksATable) {
    struct Case {
        const char* text;
        const char* half;
        const char* left;
        std::optional<double> number;
    };
    const Case cases[] = {
        {"ー2.5", "-2.5", "-2.5", -2.5},
        {"ｰ2.5", "-2.5", "-2.5", -2.5},
        {"−2.5", "-2.5", "-2.5", -2.5},
        {"‐1", "-1", "-1", -1.0},    // U+2010
        {"‑1", "-1", "-1", -1.0},    // U+2011
        {"‒1", "-1", "-1", -1.0},    // U+2012
        {"–1", "-1", "-1", -1.0},    // U+2013
        {"—1", "-1", "-1", -1.0},    // U+2014
        {"―1", "-1", "-1", -1.0},    // U+2015
        {"﹣1", "-1", "-1", -1.0},    // U+FE63
        {"1eー3", "1e-3", "1e-3", 0.001},
        {"１Ｅｰ３", "1E-3", "1E-3", 0.001},
        {" ー2", " -2", "-2", -2.0},
        {"2ー", "2ー", "2ー", std::nullopt},   // no sign there: the mark stays, and is no number
        {"ーー2", "-ー2", "-ー2", std::nullopt},
        {"eー3", "eー3", "eー3", std::nullopt},
        {"1−2", "1-2", "1-2", std::nullopt},
        {" 1.5", " 1.5", "1.5", 1.5},
        {"1.5 ", "1.5 ", "1.5", 1.5},
        {"\t1.5\r\n", "\t1.5\r\n", "1.5", 1.5},
        {"\u30001.5\u3000", "\u30001.5\u3000", "1.5", 1.5},
        {"1 5", "1 5", "1 5", std::nullopt},
        {"1,5", "1,5", "1,5", std::nullopt},
        {"ア", "ア", "ア", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(halfWidthNumberText(c.text), c.half);
        EXPECT_EQ(leftNumberText(c.text), c.left);
        EXPECT_EQ(enteredNumber(leftNumberText(c.text)), c.number);
    }
}

}  // namespace
}  // namespace design
