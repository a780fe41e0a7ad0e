// The number rule of the design program's number controls (the boxes and the number cells of
// the grids), without a widget: what typing or a paste may leave in a control, the number that
// a control left with a text stands for, and the number a reader takes from a control.
//
// A number is written in the "C" form: an optional sign, digits with at most one point, and
// an exponent after a digit ("-1.5", ".5", "1e-3"). While a control is edited it may hold the
// start of one ("-", ".", "1e", "1e-"); once it is left it holds a whole number of ordinary
// size (platform::ordinarySize), or nothing, or the text it held before.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace design {

// The text with the full-width digits, signs, point and exponent letters that an input method
// types ("１２．５", "－３", "１ｅ５") in their half-width forms, and with "-" for the minus signs
// and dashes that an input method or a copy from a page gives: "−" (U+2212), the dashes
// U+2010..U+2015 and "﹣" (U+FE63) wherever they stand, the long vowel marks "ー" (U+30FC) and
// "ｰ" (U+FF70) where they stand as a sign (first, after blanks only, or just after the
// exponent's letter). Every other character stays.
std::string halfWidthNumberText(std::string_view text);

// The text a number control takes when it is left: halfWidthNumberText's, without the blanks
// around it (ASCII blanks, tabs, line ends and the full-width blank of a pasted number).
std::string leftNumberText(std::string_view text);

// True when typing may leave `text` (half-width) in a number control: the empty text, a
// number in the "C" form, or the start of one. A blank, a comma, a letter other than the
// exponent's, a second point or sign is never part of one.
bool numberInTheMaking(std::string_view text);

// The number that a control left with `text` (half-width) stands for: the whole text is one
// number in the "C" form and of ordinary size. Anything else gives nullopt: the start of a
// number ("1e", "-", ".", "+"), a value beyond a double ("1e999") or of magnitude 1e15 or
// more, the empty text.
std::optional<double> enteredNumber(std::string_view text);

// The number a reader takes from a control's text: the whole text read as one number
// (full-width forms as half-width, blanks around it ignored). An empty text, and a text that
// holds no such number (only a text the program itself put there can), give `empty`: the
// meaning that the control gives to an empty entry. A negative zero reads as 0.
double controlNumber(std::string_view text, double empty = 0.0);
// The same, nullopt where controlNumber gives `empty`.
std::optional<double> controlValue(std::string_view text);

}  // namespace design
