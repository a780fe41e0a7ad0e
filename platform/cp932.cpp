// CP932 conversion through glibc iconv ("CP932", the Windows code page: it holds
// "－", "～", "⊿" and "㎡", which plain Shift-JIS lacks).
#include "platform/cp932.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace platform {
namespace {

// One converter per direction and thread, reset before every use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as possible. Returns 0 when all input was used, EILSEQ or EINVAL
    // when it stopped at an invalid or incomplete sequence (`used` bytes consumed).
    int convert(std::string_view in, std::string& out, std::size_t& used) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char buf[1024];
        while (inLeft > 0) {
            char* outPtr = buf;
            std::size_t outLeft = sizeof buf;
            std::size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buf, static_cast<std::size_t>(outPtr - buf));
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                used = in.size() - inLeft;
                return errno;
            }
        }
        used = in.size();
        return 0;
    }
private:
    iconv_t cd_;
};

Converter& toUtf8() {
    thread_local Converter c("UTF-8", "CP932");
    return c;
}
Converter& fromUtf8() {
    thread_local Converter c("CP932", "UTF-8");
    return c;
}

// ASCII text is the same in CP932 and UTF-8 (0x00-0x7F map to U+0000-U+007F both ways):
// it needs no converter.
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

// The CP932 bytes of one character (its well-formed UTF-8 sequence and code point), empty
// when the code page has none. The converter is asked once per character and thread: CP932
// has no shift states, so a character's bytes do not depend on the text around it.
const std::string& cp932OfChar(std::string_view utf8Char, char32_t code) {
    thread_local std::unordered_map<char32_t, std::string> known;
    auto it = known.find(code);
    if (it != known.end()) return it->second;
    std::string out;
    std::size_t used = 0;
    if (fromUtf8().convert(utf8Char, out, used) != 0) out.clear();
    return known.emplace(code, std::move(out)).first->second;
}

// Length of the UTF-8 sequence that starts with `b` (1 for a stray byte).
std::size_t utf8SeqLength(std::string_view s, std::size_t i) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// CP932 byte width of one UTF-8 character; a character the code page cannot hold is
// written as "?" and so counts 1.
int charWidth(std::string_view ch) {
    unsigned char b = static_cast<unsigned char>(ch[0]);
    if (b < 0x80) return 1;
    if (ch.size() == 3) {
        // Half-width katakana U+FF61-U+FF9F: EF BD A1..EF BE 9F.
        unsigned char b1 = static_cast<unsigned char>(ch[1]), b2 = static_cast<unsigned char>(ch[2]);
        if (b == 0xEF && ((b1 == 0xBD && b2 >= 0xA1) || (b1 == 0xBE && b2 <= 0x9F))) return 1;
    }
    char32_t code = 0;
    if (decodeBmp(ch, 0, code) == ch.size()) {
        const std::string& bytes = cp932OfChar(ch, code);
        return bytes.empty() ? 1 : static_cast<int>(bytes.size());
    }
    std::string out;
    std::size_t used = 0;
    if (fromUtf8().convert(ch, out, used) != 0 || out.empty()) return 1;
    return static_cast<int>(out.size());
}

}  // namespace

std::string cp932ToUtf8(std::string_view bytes) {
    if (isAscii(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    while (!bytes.empty()) {
        std::size_t used = 0;
        int err = toUtf8().convert(bytes, out, used);
        if (err == 0) break;
        out += "\xEF\xBF\xBD";  // U+FFFD for the byte that does not decode
        bytes.remove_prefix(used + 1);
    }
    return out;
}

bool cp932ToUtf8Strict(std::string_view bytes, std::string& out) {
    out.clear();
    if (isAscii(bytes)) {
        out.assign(bytes);
        return true;
    }
    std::size_t used = 0;
    return toUtf8().convert(bytes, out, used) == 0;
}

void appendUtf8AsCp932(std::string& out, std::string_view utf8) {
    const std::size_t start = out.size();
    // Character by character from the bytes each character had before (runs of ASCII at
    // once); text with a sequence that is not a well-formed character of the basic plane,
    // or with a character the code page lacks, goes through the converter whole.
    bool whole = false;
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
        if (n == 0) {
            whole = true;
            break;
        }
        const std::string& bytes = cp932OfChar(utf8.substr(i, n), code);
        if (bytes.empty()) {
            whole = true;
            break;
        }
        out += bytes;
        i += n;
    }
    if (!whole) return;
    out.resize(start);
    while (!utf8.empty()) {
        std::size_t used = 0;
        int err = fromUtf8().convert(utf8, out, used);
        if (err == 0) break;
        out += '?';
        utf8.remove_prefix(used);
        utf8.remove_prefix(utf8.empty() ? 0 : utf8SeqLength(utf8, 0));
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
        std::size_t n = utf8SeqLength(utf8, i);
        w += charWidth(utf8.substr(i, n));
        i += n;
    }
    return w;
}

std::string cutToCp932Width(std::string_view utf8, int width) {
    int w = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t n = utf8SeqLength(utf8, i);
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
