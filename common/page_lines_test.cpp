// The shared page lines, against their formats worked by hand ("%4d" six times, 8 blanks,
// the title; "$d  form" with the figure at byte 21; "%02d  text").
#include "common/page_lines.h"

#include <gtest/gtest.h>

namespace design {
namespace {

TEST(PageLines, StampFormAndNumberedLines) {
    // "%4d" of 26, 12, 17, 9, 5, 7: "  26", "  12", "  17", "   9", "   5", "   7".
    EXPECT_EQ(pageStampLine({26, 12, 17, 9, 5, 7}, "堤防 A"), "  26  12  17   9   5   7        堤防 A");
    EXPECT_EQ(pageStampLine({0, 0, 0, 0, 0, 0}, ""), "   0   0   0   0   0   0        ");
    struct Form {
        int digit;
        const char* form;
        const char* figure;
        const char* line;
    };
    const Form forms[] = {
        {0, "VEZ_HKK4.PFM", "", "$0  VEZ_HKK4.PFM"},
        // "$0  VEZ_HK00.PFM" is 16 bytes: four blanks up to byte 20, the figure from byte 21.
        {0, "VEZ_HK00.PFM", "VEZ_HK00.PZK", "$0  VEZ_HK00.PFM    VEZ_HK00.PZK"},
        // "$1  4行.PFM": "4" 1 byte, "行" 2 bytes, ".PFM" 4: 11 bytes, nine blanks to 20.
        {1, "4行.PFM", "F.PZK", "$1  4行.PFM         F.PZK"},
        // A form line of exactly 20 bytes: the figure straight after it, at byte 21; a longer
        // one gets one blank before the figure.
        {0, "ABCDEFGHIJKLMNOP", "F", "$0  ABCDEFGHIJKLMNOPF"},
        {0, "ABCDEFGHIJKLMNOPQ", "F", "$0  ABCDEFGHIJKLMNOPQ F"},
    };
    for (const Form& f : forms) EXPECT_EQ(pageFormLine(f.digit, f.form, f.figure), f.line);
    EXPECT_EQ(pageContentLine(0, "  1.300"), "00    1.300");
    EXPECT_EQ(pageContentLine(3, "OK"), "03  OK");
    EXPECT_EQ(pageContentLine(10, "作用耐力比"), "10  作用耐力比");
    EXPECT_EQ(pageNumberText(7), "07");
    EXPECT_EQ(pageNumberText(15), "15");
    EXPECT_EQ(pageNumberText(123), "123");
}

}  // namespace
}  // namespace design
