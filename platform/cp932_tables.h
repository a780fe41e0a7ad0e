// The CP932 code tables (written at build time from iconv's "CP932" by make_cp932_tables).
#pragma once
#include <cstdint>

namespace platform::cp932 {

inline constexpr std::uint16_t kNone = 0xFFFF;   // no character
inline constexpr std::uint16_t kLead = 0xFFFE;   // the first byte of a pair

// Per byte: the code point of the byte alone, kLead for the first byte of a pair, kNone
// for a byte that is no character.
extern const std::uint16_t kSingle[256];
// Per lead byte its row of kPairs (-1 for other bytes); a row holds per second byte the
// code point of the pair, kNone when the pair is no character.
extern const std::int16_t kPairRow[256];
extern const int kPairRows;
extern const std::uint16_t kPairs[][256];
// Per high byte of a basic-plane code point its block of kEncode (block 0 holds nothing);
// a block holds per low byte the CP932 code of the character (one byte, or lead << 8 |
// trail), 0 when the code page has none.
extern const std::uint16_t kEncodeBlock[256];
extern const std::uint16_t kEncode[][256];

}  // namespace platform::cp932
