// CP932 (Windows-31J) text at the file boundary. In memory every string is UTF-8;
// widths are counted in CP932 bytes (a kanji 2, ASCII and half-width katakana 1).
#pragma once
#include <string>
#include <string_view>

namespace platform {

// File bytes -> UTF-8. Bytes that are not valid CP932 become U+FFFD.
std::string cp932ToUtf8(std::string_view bytes);

// Strict decode: false when the bytes are not valid CP932 (out is then unspecified).
bool cp932ToUtf8Strict(std::string_view bytes, std::string& out);

// UTF-8 -> file bytes. A character CP932 cannot hold becomes "?" (the code page's
// replacement character), as the system's own conversion does.
std::string utf8ToCp932(std::string_view utf8);
// The same, appended to `out` (which `utf8` must not view).
void appendUtf8AsCp932(std::string& out, std::string_view utf8);

// The CP932 byte width of a UTF-8 text.
int cp932Width(std::string_view utf8);

// The bytes of the UTF-8 character that starts at byte `i` of `s` (i < s.size()): 1 for a
// byte that starts none, or a sequence cut short or broken.
std::size_t utf8CharLength(std::string_view s, std::size_t i);

// The longest head of the text that fits in `width` CP932 bytes, never splitting a character.
std::string cutToCp932Width(std::string_view utf8, int width);

// Pads with blanks to `width` CP932 bytes: after the text when `left`, before it otherwise.
// A text already as wide or wider comes back unchanged (never cut).
std::string padToCp932Width(std::string_view utf8, int width, bool left);

// Pads or cuts to exactly `width` CP932 bytes (left-aligned); a double-byte character that
// would be split is dropped and the gap filled with a blank.
std::string fitToCp932Width(std::string_view utf8, int width);

// 1 for the lead byte of a double-byte CP932 character (0x81-0x9F, 0xE0-0xFC).
bool isCp932LeadByte(unsigned char b);

}  // namespace platform
