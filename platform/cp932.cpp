// CP932 conversion by the code tables written at build time from iconv's "CP932" (the
// Windows code page: it holds "－", "～", "⊿" and "㎡", which plain Shift-JIS lacks).
#include "platform/cp932.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/cp932_tables.h"

namespace platform {
namespace {

// The length of the ASCII head of s[0..n). ASCII text is the same in CP932 and UTF-8
// (0x00-0x7F map to U+0000-U+007F both ways): it needs no table. Eight bytes are tested at
// once; in a word that holds a byte of 0x80 or more, the first such byte is the lowest set
// high bit (on a little-endian machine) or looked for byte by byte.
std::size_t asciiLength(const char* s, std::size_t n) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::size_t i = 0;
    for (; n - i >= 8; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, s + i, 8);
        if (const std::uint64_t high = word & kHighBits) {
            if constexpr (std::endian::native == std::endian::little)
                return i + static_cast<std::size_t>(std::countr_zero(high)) / 8;
            break;
        }
    }
    while (i < n && static_cast<unsigned char>(s[i]) < 0x80) ++i;
    return i;
}

// A character read from UTF-8: its code point and the length of its sequence (0 when the
// bytes there are no well-formed character).
struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0;
};

// The well-formed two- or three-byte UTF-8 sequence at s[i] (no overlong form, no surrogate).
Utf8Char decodeBmp(std::string_view s, std::size_t i) {
    const auto* b = reinterpret_cast<const unsigned char*>(s.data()) + i;
    const std::size_t left = s.size() - i;
    const auto cont = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    if (b[0] >= 0xC2 && b[0] <= 0xDF) {
        if (left < 2 || !cont(b[1])) return {};
        return {(static_cast<char32_t>(b[0] & 0x1F) << 6) | (b[1] & 0x3F), 2};
    }
    if (b[0] >= 0xE0 && b[0] <= 0xEF) {
        if (left < 3 || !cont(b[1]) || !cont(b[2])) return {};
        if (b[0] == 0xE0 && b[1] < 0xA0) return {};
        if (b[0] == 0xED && b[1] >= 0xA0) return {};
        return {(static_cast<char32_t>(b[0] & 0x0F) << 12) | (static_cast<char32_t>(b[1] & 0x3F) << 6) | (b[2] & 0x3F), 3};
    }
    return {};
}

// The CP932 code of a basic-plane character (one byte, or lead << 8 | trail); 0 when the
// code page has none.
std::uint16_t codeOf(char32_t code) {
    if (code > 0xFFFF) return 0;
    return cp932::kEncode[cp932::kEncodeBlock[code >> 8]][code & 0xFF];
}

char* putCode(char* out, std::uint16_t code) {
    if (code >= 0x100) *out++ = static_cast<char>(code >> 8);
    *out++ = static_cast<char>(code & 0xFF);
    return out;
}

// The code point of the CP932 character at bytes[i] and its length in bytes; 0 when the
// bytes there are no character (a byte that is none, a lead byte without a valid second).
std::size_t decodeAt(std::string_view bytes, std::size_t i, char32_t& code) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    const std::uint16_t single = cp932::kSingle[b];
    if (single < cp932::kLead) {
        code = single;
        return 1;
    }
    if (single != cp932::kLead || i + 1 >= bytes.size()) return 0;
    const std::uint16_t pair = cp932::kPairs[cp932::kPairRow[b]][static_cast<unsigned char>(bytes[i + 1])];
    if (pair == cp932::kNone) return 0;
    code = pair;
    return 2;
}

char* putUtf8(char* out, char32_t cp) {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// The longest UTF-8 text of a CP932 text of n bytes: one byte (a half-width katakana, or one
// that decodes to U+FFFD) can give three.
constexpr std::size_t utf8Room(std::size_t n) { return 3 * n; }

// Decodes CP932 bytes after their ASCII head into `out`, which is made large enough first and
// cut to the text at the end. A byte that is no character becomes U+FFFD, or (strict) ends the
// decoding with false.
bool decodeInto(std::string_view bytes, std::size_t head, std::string& out, bool strict) {
    out.resize(utf8Room(bytes.size()));
    char* o = std::copy(bytes.data(), bytes.data() + head, out.data());
    for (std::size_t i = head; i < bytes.size();) {
        char32_t code = 0;
        const std::size_t n = decodeAt(bytes, i, code);
        if (n == 0) {
            if (strict) return false;
            o = putUtf8(o, 0xFFFD);   // for the byte that does not decode
            ++i;
            continue;
        }
        o = putUtf8(o, code);
        i += n;
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return true;
}

// CP932 byte width of one UTF-8 character; a character the code page cannot hold is
// written as "?" and so counts 1.
int charWidth(std::string_view ch) {
    if (static_cast<unsigned char>(ch[0]) < 0x80) return 1;
    const Utf8Char u = decodeBmp(ch, 0);
    if (u.length != ch.size()) return 1;
    const std::uint16_t c = codeOf(u.code);
    return c >= 0x100 ? 2 : 1;
}

}  // namespace

std::size_t utf8CharLength(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

std::string cp932ToUtf8(std::string_view bytes) {
    const std::size_t head = asciiLength(bytes.data(), bytes.size());
    if (head == bytes.size()) return std::string(bytes);
    std::string out;
    decodeInto(bytes, head, out, false);
    return out;
}

bool cp932ToUtf8Strict(std::string_view bytes, std::string& out) {
    const std::size_t head = asciiLength(bytes.data(), bytes.size());
    if (head == bytes.size()) {
        out.assign(bytes);
        return true;
    }
    return decodeInto(bytes, head, out, true);
}

void appendUtf8AsCp932(std::string& out, std::string_view utf8) {
    // A text that is ASCII throughout (as most lines are) is appended as it stands.
    std::size_t i = asciiLength(utf8.data(), utf8.size());
    if (i == utf8.size()) {
        out.append(utf8);
        return;
    }
    // A CP932 text is never longer than its UTF-8 (a character of two or three bytes gives
    // at most two, a "?" stands for at least one byte): room for it all is made at once and
    // the rest cut off at the end.
    const std::size_t start = out.size();
    out.resize(start + utf8.size());
    char* o = std::copy(utf8.data(), utf8.data() + i, out.data() + start);
    // A character the code page lacks, or a sequence that is not a well-formed character,
    // becomes "?" (the sequence skipped as a whole where it looks like one).
    while (i < utf8.size()) {
        if (const std::size_t run = asciiLength(utf8.data() + i, utf8.size() - i)) {
            o = std::copy(utf8.data() + i, utf8.data() + i + run, o);
            i += run;
            continue;
        }
        const Utf8Char u = decodeBmp(utf8, i);
        const std::uint16_t c = u.length == 0 ? 0 : codeOf(u.code);
        if (c == 0) {
            *o++ = '?';
            i += utf8CharLength(utf8, i);
            continue;
        }
        o = putCode(o, c);
        i += u.length;
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
}

std::string utf8ToCp932(std::string_view utf8) {
    std::string out;
    appendUtf8AsCp932(out, utf8);
    return out;
}

int cp932Width(std::string_view utf8) {
    int w = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = utf8CharLength(utf8, i);
        w += charWidth(utf8.substr(i, n));
        i += n;
    }
    return w;
}

std::string cutToCp932Width(std::string_view utf8, int width) {
    int w = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t n = utf8CharLength(utf8, i);
        int cw = charWidth(utf8.substr(i, n));
        if (w + cw > width) break;
        w += cw;
        i += n;
    }
    return std::string(utf8.substr(0, i));
}

std::string padToCp932Width(std::string_view utf8, int width, bool left) {
    int pad = width - cp932Width(utf8);
    if (pad < 1) return std::string(utf8);
    std::string blanks(static_cast<std::size_t>(pad), ' ');
    return left ? std::string(utf8) + blanks : blanks + std::string(utf8);
}

std::string fitToCp932Width(std::string_view utf8, int width) {
    if (width <= 0) return {};
    return padToCp932Width(cutToCp932Width(utf8, width), width, true);
}

bool isCp932LeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace platform
