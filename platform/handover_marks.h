// Marks of the hand-over copy of the eccentric-load page ("%02dHENSIN.PPP"): the engine
// ends every load-case block with a placeholder line, and the design program replaces each
// one by the Bishop safety-factor block that the user entered for the case.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// "## HSK END" and three blanks, then the load-case index (tide × 6 + action × 2 +
// direction, 0..23) right-aligned in two characters: "## HSK END    7", "## HSK END   13".
std::string eccentricLoadPlaceholder(int caseIndex);

// The twelve characters that start a placeholder line and no other line of the page.
inline constexpr std::string_view kEccentricLoadPlaceholderStart = "## HSK END  ";

struct PlaceholderCase {
    int caseIndex = 0;
    int tide = 0;       // caseIndex / 6
    int pattern = 0;    // caseIndex mod 6 (action × 2 + direction)
};

// The case of a placeholder line (characters 14 and 15, 1-based), or nothing when the
// line does not start with the twelve characters or its index is not a number 0..23.
std::optional<PlaceholderCase> findEccentricLoadPlaceholder(std::string_view line);

}  // namespace platform
