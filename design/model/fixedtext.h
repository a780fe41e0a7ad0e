// Fixed-width text for pages, figure records, lists and labels. Widths are counted in
// CP932 bytes (a full-width character 2, ASCII and half-width katakana 1); padding never
// cuts a text that is already as wide as the width or wider.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace design {

// The value with exactly `decimals` decimals (an exact tie rounded away from zero; a
// negative value that shows as zero has no minus sign), "+" in front of a positive value
// when `plus` is 1, padded with blanks to `width` bytes: after the text when `left` is not
// 0, before it otherwise.
std::string formatNumberFixed(double value, int16_t width, int16_t decimals, int16_t plus,
                              int16_t left);

// As formatNumberFixed, with digit grouping (when `group` is 1, `separator` between groups
// of three integer digits of a value of four or more integer digits) and, when
// `significantFlag` is not 0, `significantDigits` significant digits: the fraction then
// shows significantDigits - integerDigitCount(value) decimals (at least 0; a blank
// replaces the point when there are none) and is filled with blanks to 1 + decimals
// characters, so that the points of a column line up.
std::string formatNumberGrouped(double value, int16_t width, int16_t decimals,
                                int16_t significantDigits, int16_t significantFlag, int16_t plus,
                                int16_t left, int16_t group, std::string_view separator);

// Pads with blanks to `width` bytes: after the text when `left` is not 0, before it otherwise.
std::string padTextToBytes(std::string_view text, int16_t width, int16_t left);

// The CP932 byte length of the text. The text is replaced by its round trip through the
// code page: characters CP932 cannot hold come back as "?".
int16_t textByteLength(std::string& text);

// The count of integer digits of |value|: 0 for 0, 3 for 123.4, 0 for 0.5, -1 for 0.05.
int16_t integerDigitCount(double value);

// The items of a comma-separated line as they stand (a line ending with a comma ends with
// an empty item).
std::vector<std::string> commaItems(const std::string& line);

// True when the text holds one of \ / : * ? " < > | (characters a file name cannot hold).
bool nameHasInvalidCharacters(std::string_view text);

}  // namespace design
