// printf-style formatting for the engine's listings, pages and figure records.
//
// The engine's writers build every line from fixed texts and printf formats ("%-16s",
// "%+8.3f", "%4d", "%1.*f", "%2x"). Two things differ from the C library: a text field's
// width is counted in CP932 bytes (a kanji is two columns on the printed page, whatever
// its UTF-8 length), and "%f" rounds an exact tie away from zero. Everything else follows
// printf: flags "-", "+", " ", "0", a width and a precision (either may be "*").
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// An argument of one formatting call. A text argument is viewed, not copied: it lives as
// long as the call's full expression (arguments are written in the call itself).
struct FmtArg {
    enum Kind { Int, Real, Text };
    Kind kind;
    long long i = 0;
    double d = 0;
    std::string_view s;

    FmtArg(int v) : kind(Int), i(v) {}
    FmtArg(long v) : kind(Int), i(v) {}
    FmtArg(long long v) : kind(Int), i(v) {}
    FmtArg(unsigned v) : kind(Int), i(v) {}
    FmtArg(char v) : kind(Int), i(static_cast<unsigned char>(v)) {}
    FmtArg(double v) : kind(Real), d(v) {}
    FmtArg(const char* v) : kind(Text), s(v ? v : "") {}
    FmtArg(const std::string& v) : kind(Text), s(v) {}
    FmtArg(std::string_view v) : kind(Text), s(v) {}
};

// Formats like snprintf with the conversions d, i, u, c, s, f, F, x, X and "%%". Missing
// arguments format as 0 or an empty text; surplus arguments are ignored.
std::string cformat(std::string_view format, std::initializer_list<FmtArg> args = {});

}  // namespace engine
