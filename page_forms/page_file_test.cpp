/*
 * Checks the page reader on lines written in the tests, without touching the disk. Single markup
 * lines go through parsePageLine, whole pages through parsePage for the stamp, the control lines
 * and the end line, and a shuffled list of names is sorted with pageOrderLess.
 */
#include "page_forms/page_file.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace page_forms {
namespace {

// Each row states the fields its kind does not use as well, so a value leaking into the wrong
// field fails. A form line keeps its whole line as text, while a figure line has an empty text.
TEST(PageFiles, MarkupLines) {
    struct Case {
        const char* line;
        LineKind kind;
        int digit;
        int number;
        const char* name;
        const char* figure;
        bool total;
        const char* text;
    } cases[] = {
        {"$M0 自重の算定", LineKind::Heading, 0, 0, "", "", false, "自重の算定"},
        {"$M2 各ブロックの浮力、浮心", LineKind::Heading, 2, 0, "", "", false, "各ブロックの浮力、浮心"},
        {"$N1 検討条件図", LineKind::Heading, 1, 0, "", "", false, "検討条件図"},
        {"$0  VEZ_BK01.PFM", LineKind::Form, 0, 0, "VEZ_BK01.PFM", "", false, "$0  VEZ_BK01.PFM"},
        {"$1  1行.PFM", LineKind::Form, 1, 0, "1行.PFM", "", false, "$1  1行.PFM"},
        {"$0  VEZ_HK00.PFM    VEZ_HK00.PZK", LineKind::Form, 0, 0, "VEZ_HK00.PFM", "VEZ_HK00.PZK", false,
         "$0  VEZ_HK00.PFM    VEZ_HK00.PZK"},
        {"$2  VEZ_HTB31.PFM   VEZ_HTB31.PZK /F", LineKind::Form, 2, 0, "VEZ_HTB31.PFM", "VEZ_HTB31.PZK", true,
         "$2  VEZ_HTB31.PFM   VEZ_HTB31.PZK /F"},
        {"$0  VEZ_SJ03.PFM /F", LineKind::Form, 0, 0, "VEZ_SJ03.PFM", "", true, "$0  VEZ_SJ03.PFM /F"},
        {"$0                  BDV00.PZK", LineKind::Figure, 0, 0, "", "BDV00.PZK", false, ""},
        {"$1                  KENTO.PZK", LineKind::Figure, 1, 0, "", "KENTO.PZK", false, ""},
        {"$H  VEZ_BK00.PFM", LineKind::RunningHeader, 0, 0, "VEZ_BK00.PFM", "", false, "$H  VEZ_BK00.PFM"},
        {"$H  ", LineKind::RunningHeader, 0, 0, "", "", false, "$H  "},
        {"$R  31", LineKind::BlockSize, 0, 31, "", "", false, "$R  31"},
        {"$R   8", LineKind::BlockSize, 0, 8, "", "", false, "$R   8"},
        {"00  《A:ケーソン》", LineKind::Content, 0, 0, "", "", false, "《A:ケーソン》"},
        {"01     Aブロック 《ケーソン》", LineKind::Content, 0, 1, "", "", false, "   Aブロック 《ケーソン》"},
        {"38  x", LineKind::Content, 0, 38, "", "", false, "x"},
        {"00", LineKind::Content, 0, 0, "", "", false, ""},
        // The sliding design table's totals put a tab after the number.
        {"05\t  7330.399", LineKind::Content, 0, 5, "", "", false, "  7330.399"},
        {"$E", LineKind::End, 0, 0, "", "", false, "$E"},
        {"ただの行", LineKind::Text, 0, 0, "", "", false, "ただの行"},
        {"2026 年", LineKind::Text, 0, 0, "", "", false, "2026 年"},
    };
    for (const auto& c : cases) {
        const PageLine p = parsePageLine(c.line);
        EXPECT_EQ(p.kind, c.kind) << c.line;
        EXPECT_EQ(p.digit, c.digit) << c.line;
        EXPECT_EQ(p.number, c.number) << c.line;
        EXPECT_EQ(p.name, c.name) << c.line;
        EXPECT_EQ(p.figure, c.figure) << c.line;
        EXPECT_EQ(p.total, c.total) << c.line;
        EXPECT_EQ(p.text, c.text) << c.line;
    }
    // The table has no column for `summary`, so the "$N" and "$M" headings are told apart here.
    EXPECT_TRUE(parsePageLine("$N0 入力チェックリスト").summary);
    EXPECT_FALSE(parsePageLine("$M0 入力チェックリスト").summary);
}

TEST(PageFiles, StampLine) {
    // 09:05:07 on 3 April 2026; a run in 2007 writes the year as a single digit; an empty
    // data title leaves the eight blanks.
    auto page = parsePage({"自重の算定", "  26   4   3   9   5   7        例題 1", "$M0 自重の算定", "$E"}, "08JIJYU.PDT");
    // The six columns fill 24 characters and eight blanks follow; what remains is the data title,
    // whose inner blank must survive.
    ASSERT_TRUE(page.stamp.valid);
    EXPECT_EQ(page.stamp.display(), "26/04/03 09:05:07");
    EXPECT_EQ(page.stamp.dataTitle, "例題 1");
    EXPECT_EQ(page.title, "自重の算定");
    EXPECT_EQ(page.number, 8);
    EXPECT_EQ(page.stem, "JIJYU");

    // The year column "   7" is trimmed to 7 and shown with two digits as "07". Nothing is left
    // after the eight blanks, so the data title is empty.
    page = parsePage({"t", "   7  12  31  23  59  59        "}, "08JIJYU.PDT");
    ASSERT_TRUE(page.stamp.valid);
    EXPECT_EQ(page.stamp.display(), "07/12/31 23:59:59");
    EXPECT_EQ(page.stamp.dataTitle, "");

    // Thirteen characters are too short for six columns, so display() falls back to the raw line.
    page = parsePage({"t", "no stamp here"}, "x.PDT");
    EXPECT_FALSE(page.stamp.valid);
    EXPECT_EQ(page.stamp.display(), "no stamp here");
}

TEST(PageFiles, ControlLinesAndEnd) {
    const auto page = parsePage({"偏心傾斜荷重", "  26   4   3   9   5   7        t", "$M0 偏心傾斜荷重", "$0  1行.PFM",
                                 "00  case 1", "## HSK END    1", "$E", "00  after the end"},
                                "15HENSIN.PDT");
    // The heading, the form and "case 1" remain: the "##" line is dropped, "$E" is not stored and
    // the line after it is not read. The assertion stops the test before index 2 could run past a
    // shorter list.
    ASSERT_EQ(page.lines.size(), 3u);
    EXPECT_EQ(page.lines[2].text, "case 1");
}

// The list covers each step of the order: stems by table within a number, 09ZZZ after the listed
// stems of page 9, 100 after 26 because numbers are compared as numbers, a lower-case name among
// upper-case ones, and a name without a number last.
TEST(PageFiles, ReportOrder) {
    const std::vector<std::string> expected = {
        "00CHKLST.PDT", "00HAKOU.PDT",   "01SKJKN.PDT",   "06HAATSU.PDT",  "06TSUNAMI.PDT", "08JIJYU.PDT",
        "09FURYOKU.PDT", "09FURYOKUA.PDT", "09furyokub.pdt", "09FURYOKUC.PDT", "09ZZZ.PDT", "13SHOUSA.PDT",
        "13ANCHOR.PDT", "26KEKB.PDT",    "100JIJYU.PDT",  "ABC.PDT"};
    std::vector<std::string> names = expected;
    // Reversing and swapping makes sure the sort has real work to do.
    std::reverse(names.begin(), names.end());
    std::swap(names[3], names[9]);
    std::sort(names.begin(), names.end(), pageOrderLess);
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace page_forms
