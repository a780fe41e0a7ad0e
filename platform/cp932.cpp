// CP932 conversion by the code tables written at build time from iconv's "CP932" (the
// Windows code page: it holds "－", "～", "⊿" and "㎡", which plain Shift-JIS lacks).
#include "platform/cp932.h"

#include <cstdint>
#include <string>

#include "platform/cp932_tables.h"

namespace platform {
namespace {

// ASCII text is the same in CP932 and UTF-8 (0x00-0x7F map to U+0000-U+007F both ways):
// it needs no table.
bool isAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The code point of the well-formed two- or three-byte UTF-8 sequence at s[i] (no
// overlong form, no surrogate) and its length; 0 when there is none there.
std::size_t decodeBmp(std::string_view s, std::size_t i, char32_t& code) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    auto cont = [&](std::size_t k) { return i + k < s.size() && (byte(k) & 0xC0) == 0x80; };
    const unsigned char b0 = byte(0);
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (!cont(1)) return 0;
        code = (static_cast<char32_t>(b0 & 0x1F) << 6) | (byte(1) & 0x3F);
        return 2;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        if (b0 == 0xE0 && byte(1) < 0xA0) return 0;
        if (b0 == 0xED && byte(1) >= 0xA0) return 0;
        code = (static_cast<char32_t>(b0 & 0x0F) << 12) | (static_cast<char32_t>(byte(1) & 0x3F) << 6) |
               (byte(2) & 0x3F);
        return 3;
    }
    return 0;
}


// The CP932 code of a basic-plane character (one byte, or lead << 8 | trail); 0 when the
// code page has none.
std::uint16_t codeOf(char32_t code) {
    if (code > 0xFFFF) return 0;
    return cp932::kEncode[cp932::kEncodeBlock[code >> 8]][code & 0xFF];
}

void appendCode(std::string& out, std::uint16_t code) {
    if (code >= 0x100) out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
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

void appendUtf8Of(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// CP932 byte width of one UTF-8 character; a character the code page cannot hold is
// written as "?" and so counts 1.
int charWidth(std::string_view ch) {
    char32_t code = 0;
    if (static_cast<unsigned char>(ch[0]) < 0x80 || decodeBmp(ch, 0, code) != ch.size()) return 1;
    const std::uint16_t c = codeOf(code);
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
    if (isAscii(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t code = 0;
        const std::size_t n = decodeAt(bytes, i, code);
        if (n == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD for the byte that does not decode
            ++i;
            continue;
        }
        appendUtf8Of(out, code);
        i += n;
    }
    return out;
}

bool cp932ToUtf8Strict(std::string_view bytes, std::string& out) {
    out.clear();
    if (isAscii(bytes)) {
        out.assign(bytes);
        return true;
    }
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t code = 0;
        const std::size_t n = decodeAt(bytes, i, code);
        if (n == 0) return false;
        appendUtf8Of(out, code);
        i += n;
    }
    return true;
}

void appendUtf8AsCp932(std::string& out, std::string_view utf8) {
    // Runs of ASCII at once; a character the code page lacks, or a sequence that is not a
    // well-formed character, becomes "?" (the sequence skipped as a whole where it looks
    // like one).
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t j = i;
        while (j < utf8.size() && static_cast<unsigned char>(utf8[j]) < 0x80) ++j;
        if (j > i) {
            out.append(utf8.substr(i, j - i));
            i = j;
            continue;
        }
        char32_t code = 0;
        const std::size_t n = decodeBmp(utf8, i, code);
        const std::uint16_t c = n == 0 ? 0 : codeOf(code);
        if (c == 0) {
            out += '?';
            i += utf8CharLength(utf8, i);
            continue;
        }
        appendCode(out, c);
        i += n;
    }
}

std::string utf8ToCp932(std::string_view utf8) {
    if (isAscii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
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
