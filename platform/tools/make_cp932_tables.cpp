// Writes the CP932 code tables of the text conversion (a C++ source) from iconv's "CP932",
// at build time: every single byte and every byte pair decoded, and every character of the
// basic plane encoded, so that a run converts text by table instead of loading the
// converter module.
//   make_cp932_tables OUTPUT.cpp
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <iconv.h>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kNone = 0xFFFF;   // no character
constexpr std::uint16_t kLead = 0xFFFE;   // the first byte of a pair

// Decodes `in` whole to one code point; false with errno from iconv otherwise.
bool decodeOne(iconv_t cd, const std::string& in, std::uint32_t& code) {
    // A call without buffers puts the descriptor back in its initial state, so nothing left by the
    // previous, perhaps failed, input reaches this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    // Room for four code points, so a sequence that decodes to two is caught by the length test
    // below and doesn't fail for lack of space.
    std::uint32_t out[4];
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return false;
    // Anything but exactly one code point is turned into EILSEQ; it must not be EINVAL, which main
    // takes as the sign of a lead byte.
    if (inLeft != 0 || sizeof out - outLeft != 4) {
        errno = EILSEQ;
        return false;
    }
    // UTF-32LE output carries no byte order mark, and reading it as an integer needs a
    // little-endian build machine.
    code = out[0];
    return true;
}

// Takes code points up to 0xFFFF, as there is no four-byte form; the caller leaves out surrogates.
// U+3042 gives E3 81 82.
std::string utf8Of(std::uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// The CP932 code of a basic-plane character (one byte, or lead << 8 | trail); 0 when the
// code page has none.
std::uint16_t encodeOne(iconv_t cd, std::uint32_t cp) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string in = utf8Of(cp);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    unsigned char out[8];
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    // Only the error value is refused; a positive result, iconv's count of irreversible
    // conversions, passes.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) return 0;
    const std::size_t n = sizeof out - outLeft;
    if (n == 1) return out[0];
    // Bytes 82 A0 become 0x82A0.
    if (n == 2) return static_cast<std::uint16_t>(out[0] << 8 | out[1]);
    return 0;
}

void writeTable(std::FILE* f, const char* decl, const std::vector<std::uint16_t>& v, int rowLength) {
    std::fprintf(f, "%s = {", decl);
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i % 16 == 0) std::fprintf(f, "\n   ");
        // With rows of 256 this adds a second break after the one above, which sets the rows
        // apart; 0 turns it off. The values stay one flat list that the declared [256] divides
        // into rows.
        if (rowLength > 0 && i % static_cast<std::size_t>(rowLength) == 0 && i > 0) std::fprintf(f, "\n   ");
        std::fprintf(f, " 0x%04X,", v[i]);
    }
    std::fprintf(f, "\n};\n\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cp932_tables OUTPUT.cpp\n");
        return 2;
    }
    iconv_t dec = iconv_open("UTF-32LE", "CP932");
    iconv_t enc = iconv_open("CP932", "UTF-8");
    if (dec == reinterpret_cast<iconv_t>(-1) || enc == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "make_cp932_tables: iconv cannot convert CP932\n");
        return 1;
    }

    std::vector<std::uint16_t> single(256, kNone);
    std::vector<std::int16_t> pairRow(256, -1);
    std::vector<std::uint16_t> pairs;
    for (int b = 0; b < 256; ++b) {
        std::uint32_t code = 0;
        if (decodeOne(dec, std::string(1, static_cast<char>(b)), code)) {
            // Values from kLead up would be mistaken for the markers or not fit 16 bits, so the
            // run stops with status 1.
            if (code >= kLead) return std::fprintf(stderr, "make_cp932_tables: byte %02X decodes to U+%04X\n", b, code), 1;
            single[static_cast<std::size_t>(b)] = static_cast<std::uint16_t>(code);
        } else if (errno == EINVAL) {
            single[static_cast<std::size_t>(b)] = kLead;
        }
    }
    // Needs the finished single table, whose kLead entries choose the rows. Rows are numbered in
    // the order of their lead bytes, from 0.
    for (int lead = 0; lead < 256; ++lead) {
        if (single[static_cast<std::size_t>(lead)] != kLead) continue;
        pairRow[static_cast<std::size_t>(lead)] = static_cast<std::int16_t>(pairs.size() / 256);
        for (int trail = 0; trail < 256; ++trail) {
            std::uint32_t code = 0;
            std::string in{static_cast<char>(lead), static_cast<char>(trail)};
            const bool ok = decodeOne(dec, in, code);
            if (ok && (code >= kLead || code > 0xFFFF))
                return std::fprintf(stderr, "make_cp932_tables: %02X %02X decodes to U+%04X\n", lead, trail, code), 1;
            // Undecodable pairs are stored too, so each row keeps 256 entries and a pair is found
            // at pairRow[lead] * 256 + trail.
            pairs.push_back(ok ? static_cast<std::uint16_t>(code) : kNone);
        }
    }

    // Encoding in blocks of 256 code points; block 0 is the empty one.
    std::vector<std::uint16_t> blockOf(256, 0);
    // Starting with the zero block makes 1 the first number given out, and each range without any
    // code shares block 0.
    std::vector<std::uint16_t> blocks(256, 0);
    for (std::uint32_t hi = 0; hi < 256; ++hi) {
        std::vector<std::uint16_t> block(256, 0);
        bool any = false;
        for (std::uint32_t lo = 0; lo < 256; ++lo) {
            const std::uint32_t cp = hi << 8 | lo;
            // Surrogates are not characters and have no valid UTF-8 form; their entries stay 0.
            if (cp >= 0xD800 && cp <= 0xDFFF) continue;
            block[lo] = encodeOne(enc, cp);
            any = any || block[lo] != 0;
        }
        if (!any) continue;
        // Taken before the insert, the size gives the new block's number: 512 entries held means
        // block 2. U+3042 is then entry 0x42 of block blockOf[0x30].
        blockOf[hi] = static_cast<std::uint16_t>(blocks.size() / 256);
        blocks.insert(blocks.end(), block.begin(), block.end());
    }

    std::FILE* f = std::fopen(argv[1], "w");
    if (!f) {
        std::fprintf(stderr, "make_cp932_tables: cannot write %s\n", argv[1]);
        return 1;
    }
    std::fprintf(f, "// Written by make_cp932_tables from iconv's CP932 at build time.\n"
                    "#include \"platform/cp932_tables.h\"\n\nnamespace platform::cp932 {\n\n");
    writeTable(f, "const std::uint16_t kSingle[256]", single, 0);
    std::fprintf(f, "const std::int16_t kPairRow[256] = {");
    for (std::size_t i = 0; i < 256; ++i) std::fprintf(f, "%s%d,", i % 16 == 0 ? "\n   " : " ", pairRow[i]);
    std::fprintf(f, "\n};\n\n");
    std::fprintf(f, "const int kPairRows = %zu;\n\n", pairs.size() / 256);
    writeTable(f, "const std::uint16_t kPairs[][256]", pairs, 256);
    writeTable(f, "const std::uint16_t kEncodeBlock[256]", blockOf, 0);
    writeTable(f, "const std::uint16_t kEncode[][256]", blocks, 256);
    std::fprintf(f, "}  // namespace platform::cp932\n");
    // Closing writes out what is still buffered, so a failure here must reach the exit status.
    const bool ok = std::fclose(f) == 0;
    iconv_close(dec);
    iconv_close(enc);
    return ok ? 0 : 1;
}
