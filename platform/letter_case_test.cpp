#include "platform/letter_case.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterCase, UpperTurnsOnlyTheAsciiLetters) {
    struct Case {
        const char* text;
        const char* upper;
    };
    const Case cases[] = {
        {"", ""},
        {"b_kzpn.pfm", "B_KZPN.PFM"},
        {"/f", "/F"},
        {"Az@[`{09", "AZ@[`{09"},          // the neighbours of the letters stay
        {"帳票a.pzk", "帳票A.PZK"},        // UTF-8 bytes beyond ASCII stay
        {"ａｂ é", "ａｂ é"},             // full-width and accented letters are no ASCII letters
    };
    for (const Case& c : cases) EXPECT_EQ(platform::upper(c.text), c.upper) << c.text;
}

}  // namespace
