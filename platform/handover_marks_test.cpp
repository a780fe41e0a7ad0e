// The placeholder lines of the eccentric-load hand-over copy: written and found again.
#include "platform/handover_marks.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(HandoverMarks, PlaceholderTextAndItsCase) {
    struct Row {
        int index;
        const char* text;
        int tide, pattern;
    };
    // Both ends of the range and both digit widths; 23 = 3 × 6 + 5 gives tide 3, pattern 5.
    const Row rows[] = {
        {0, "## HSK END    0", 0, 0},
        {7, "## HSK END    7", 1, 1},
        {13, "## HSK END   13", 2, 1},
        {23, "## HSK END   23", 3, 5},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(eccentricLoadPlaceholder(r.index), r.text);
        const auto found = findEccentricLoadPlaceholder(r.text);
        // Ends the test on an empty result, which the lines below would dereference.
        ASSERT_TRUE(found.has_value()) << r.text;
        EXPECT_EQ(found->caseIndex, r.index);
        EXPECT_EQ(found->tide, r.tide);
        EXPECT_EQ(found->pattern, r.pattern);
    }
}

TEST(HandoverMarks, OtherLinesAreNotPlaceholders) {
    // "## HSK END 7" has twelve characters, but the last is not a blank; "x7" stops at the x, 24
    // is past the range, and the last line, 14 characters long, ends before the second index
    // column.
    for (const char* line : {"$0  1行.PFM", "## HSK END", "## HSK END 7", "#  HSK END    7", "## HSK END   x7",
                             "## HSK END   24", "## HSK END    "})
        EXPECT_FALSE(findEccentricLoadPlaceholder(line).has_value()) << line;
}

}  // namespace
}  // namespace platform
