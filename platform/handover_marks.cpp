/*
 * Writes a load-case index into a fixed-column line and reads it back from the same two columns,
 * splitting it into tide and pattern.
 */
#include "platform/handover_marks.h"

#include <cstdio>

namespace platform {

std::string eccentricLoadPlaceholder(int caseIndex) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "## HSK END   %2d", caseIndex);
    return buf;
}

std::optional<PlaceholderCase> findEccentricLoadPlaceholder(std::string_view line) {
    if (line.substr(0, kEccentricLoadPlaceholderStart.size()) != kEccentricLoadPlaceholderStart) return std::nullopt;
    if (line.size() < 15) return std::nullopt;
    const std::string_view digits = line.substr(13, 2);
    int n = 0;
    bool any = false;
    for (char ch : digits) {
        // Blanks pass only before the first digit: " 7" reads as 7, while "7 " gives nothing.
        if (ch == ' ' && !any) continue;
        if (ch < '0' || ch > '9') return std::nullopt;
        n = n * 10 + (ch - '0');
        any = true;
    }
    if (!any || n > 23) return std::nullopt;
    return PlaceholderCase{n, n / 6, n % 6};
}

}  // namespace platform
