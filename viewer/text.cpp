/*
 * Folds a line's cells into runs in one pass, keeping their order.
 */
#include "viewer/text.h"

namespace viewer {

std::vector<TextSpan> spansOf(const std::vector<Cell>& cells) {
    std::vector<TextSpan> spans;
    for (const Cell& c : cells) {
        // The empty() test comes first because back() on an empty vector is undefined.
        if (spans.empty() || spans.back().shift != c.shift) spans.push_back(TextSpan{"", c.shift});
        spans.back().text += c.ch;
    }
    return spans;
}

}  // namespace viewer
