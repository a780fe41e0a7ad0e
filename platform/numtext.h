// Number text in the "C" locale, whatever the process locale is.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Fixed-decimal text of a double ("%.3f"), an exact tie rounded away from zero
// (2.5625 -> "2.563"; glibc would give "2.562"). As printf, a negative value keeps its minus
// sign also when it formats as zero ("-0.0001" to 3 decimals -> "-0.000").
std::string formatFixed(double value, int decimals);
// The same text written to `out`, which has room for `room` characters, for a writer that
// builds its line in place: returns the length of the text, written only when it fits.
std::size_t formatFixedTo(char* out, std::size_t room, double value, int decimals);

// printf-style "%W.Df": formatFixed padded with blanks on the left to `width` characters.
std::string formatFixedWidth(double value, int width, int decimals);

// "%Wd" / "%-Wd".
std::string formatInt(long long value, int width = 0, bool left = false);

// The format "0.000" / "###0.000": `decimals` digits after the point, at least one digit
// before it ("0.000"), or none for a zero integer part ("#.000" -> ".500").
std::string formatPattern(double value, std::string_view pattern);

// Reals of the project data file: at most 15 significant digits, trailing zeros dropped,
// no exponent for ordinary magnitudes ("40.1", "0", "-1.5", "1E-20" style only when needed).
// A finite value always reads back as a finite value (near the largest double the 15th digit
// is cut rather than rounded up).
std::string formatReal15(double value);

// The general form of a real: at most 15 significant digits (the nearest such value),
// trailing zeros and point dropped; without exponent when the decimal exponent lies in
// -4..14 ("0.0001", "123456789012345"), else mantissa, "E", sign and at least two exponent
// digits ("1E-05", "1.23456789012346E+15"); a negative zero is "0".
std::string formatRealGeneral(double value);

// The shortest plain decimal text (no exponent, no padding, a period) that reads back as
// exactly the same double ("10.186", "0.1", "-16", "0.30000000000000004"); a negative zero
// is "0". Only for finite values.
std::string formatRealShortest(double value);

// The leading number of a field as the system reads it: leading blanks skipped, then an
// optional sign, digits, point, digits, exponent. Text that holds no number gives 0 and
// `ok` false. `consumed` (optional) receives the count of characters used.
double readLeadingNumber(std::string_view text, bool* ok = nullptr, std::size_t* consumed = nullptr);

// The number in a box or grid cell of the design program's pages and dialogs: blanks, tabs
// and line feeds are dropped wherever they stand ("1 2.5" reads 12.5), then the leading
// number is taken; a text without one reads 0, and so does a value beyond the range of a
// double ("1E400"), so that no infinity or NaN ever reaches the data set.
double leadingNumber(std::string_view text);

// The size of an ordinary number: finite and of a magnitude below 1e15. No quantity of a
// breakwater lies beyond it, and a double printed beyond it shows digits that are noise; the
// design program refuses such a value where it is typed, and the engine stops a run that
// would print one.
inline constexpr double kOrdinaryMagnitude = 1e15;
bool ordinarySize(double value);

// The short text of a value for a message box or a progress text: six significant digits in
// the "C" locale, with an exponent where the value needs one ("-1e+308", "1e+15", "12.5",
// "inf", "nan"), so that a value of any size shows whole in a line.
std::string shortValueText(double value);

// The text of a value in a box or a progress text: `ordinary` (the value in its usual form)
// for a value of ordinary size, else its short form.
std::string boxValueText(double value, const std::string& ordinary);

// Strict: the whole text (blanks around allowed) must be one number.
std::optional<double> parseReal(std::string_view text);
std::optional<long long> parseInt(std::string_view text);

// C-library style conversions of a field (atof / atoi): leading number, 0 when none.
double atofC(std::string_view text);
long atoiC(std::string_view text);

// Rounds a real to an integer, an exact half to the even neighbour (2.5 -> 2, 3.5 -> 4).
long long roundHalfEven(double value);
// The bounds of the whole numbers that a 16-bit field keeps (the design program's switches,
// counts and codes, and the coordinates of its drawings).
inline constexpr int kInt16Lowest = -32768, kInt16Highest = 32767;
// The same into 16 bits; values outside kInt16Lowest .. kInt16Highest give nullopt (an overflow).
std::optional<int16_t> roundToInt16(double value);

// A computed real cut toward zero into an int for a drawing coordinate or a size: a value
// beyond the range of int gives its nearer end, NaN 0. Unlike a plain conversion it is
// defined for every real.
int truncatedInt(double value);

// Trims ASCII blanks (space, tab, CR, LF) only; the full-width blank "　" stays.
std::string trimAscii(std::string_view text);
std::string trimAsciiRight(std::string_view text);
std::string trimAsciiLeft(std::string_view text);

}  // namespace platform
