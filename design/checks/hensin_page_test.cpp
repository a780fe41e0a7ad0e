// The completion of the eccentric inclined load page: the verdict blocks worked by hand
// ("%6.3f"-style values after "00  " and "01  "; the marks by the 0.0001 rule) and the
// rebuild of the page from the engine's copy.
#include "design/checks/hensin_page.h"

#include "design/shell/test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

TEST(HensinPage, VerdictBlocksByMethod) {
    struct Case {
        double f, fa;
        int method;
        Lines block;
    };
    const Case cases[] = {
        // Methods 0 and 1 pass when F reaches Fa: |0.99995 - 1| = 0.00005 < 0.0001.
        {0.99995, 1.0, 0, {"$0  VEZ_HKK4.PFM", "00   1.000", "01   1.000", "02  ≧", "03  OK"}},
        {0.9998, 1.0, 0, {"$0  VEZ_HKK4.PFM", "00   1.000", "01   1.000", "02  ＜", "03  OUT"}},
        {1.2, 1.0, 0, {"$0  VEZ_HKK4.PFM", "00   1.200", "01   1.000", "02  ≧", "03  OK"}},
        {0.9, 1.0, 1, {"$0  VEZ_HKK5.PFM", "00   0.900", "01   1.000", "02  ＜", "03  OUT"}},
        // Method 2 passes when F does not exceed Fa; the ratio's name follows.
        {1.00005, 1.0, 2, {"$0  VEZ_HKK6.PFM", "00   1.000", "01   1.000", "02  ≦", "03  OK", "10  作用耐力比"}},
        {1.0002, 1.0, 2, {"$0  VEZ_HKK6.PFM", "00   1.000", "01   1.000", "02  ＞", "03  OUT", "10  作用耐力比"}},
        {0.8, 1.0, 2, {"$0  VEZ_HKK6.PFM", "00   0.800", "01   1.000", "02  ≦", "03  OK", "10  作用耐力比"}},
        // Right-aligned in six bytes: 1.5 with one blank, 123.25 with none.
        {1.5, 1.3, 0, {"$0  VEZ_HKK4.PFM", "00   1.500", "01   1.300", "02  ≧", "03  OK"}},
        {123.25, 1.3, 0, {"$0  VEZ_HKK4.PFM", "00  123.250", "01   1.300", "02  ≧", "03  OK"}},
    };
    for (const Case& c : cases) EXPECT_EQ(hensinVerdictBlock(c.f, c.fa, c.method, "作用耐力比"), c.block) << c.f;
}

EccentricLoadFile rowsOf(std::initializer_list<std::tuple<int, int, double, double>> keysFaF) {
    EccentricLoadFile f;
    for (auto [tide, pattern, fa, value] : keysFaF) {
        BishopRow r;
        r.columns[kEclTide] = tide;
        r.columns[kEclCaseCode] = pattern;
        r.columns[kEclAllowableF] = fa;
        r.columns[kEclBishopF] = value;
        f.rows.push_back(r);
    }
    return f;
}

const Lines kCopy = {
    "## HSK END    0",  // the title line: copied even when it looks like a placeholder
    "  26  12  17   9   5   7        t",
    "$0  4行.PFM",
    "03     i<0.1のため偏心傾斜荷重に対する検討を省略する。",
    "## HSK END    0",
    "$1  1行.PFM",
    "## HSK END    7",
    "## HSK END   13",
    "## HSK END   x1",
    "$E",
};

TEST(HensinPage, PlaceholdersGiveWayToTheBlocksOfEnteredResults) {
    // Case 0 (tide 0, pattern 0) entered 1.3; case 7 (tide 1, pattern 1) has a row without a
    // result; case 13 (tide 2, pattern 1) has no row; "x1" names no case.
    const EccentricLoadFile rows = rowsOf({{0, 0, 1.0, 1.3}, {1, 1, 1.0, 0}, {0, 0, 1.0, 0.5}});
    EXPECT_EQ(completeHensinPage(kCopy, rows, 0, "作用耐力比"),
              (Lines{"## HSK END    0", "  26  12  17   9   5   7        t", "$0  4行.PFM",
                     "03     i<0.1のため偏心傾斜荷重に対する検討を省略する。", "$0  VEZ_HKK4.PFM", "00   1.300",
                     "01   1.000", "02  ≧", "03  OK", "$1  1行.PFM", "$E"}));
}

TEST(HensinPage, ThePageIsRebuiltFromTheCopyAndWithoutItNothingIsWritten) {
    test::TempFolder folder;
    const EccentricLoadFile rows = rowsOf({{0, 0, 1.0, 1.3}});
    EXPECT_EQ(hensinStem(7), "07HENSIN");
    EXPECT_EQ(hensinStem(123), "123HENSIN");
    EXPECT_EQ(makeHensinPage(folder.path(), 7, rows, 0, "作用耐力比"), HensinPageWrite::NoCopy);
    EXPECT_TRUE(fs::is_empty(folder.path()));

    ASSERT_TRUE(platform::writeTextLines(folder.path() / "07hensin.ppp", kCopy));
    const auto copyBytes = platform::readFileBytes(folder.path() / "07hensin.ppp");
    EXPECT_EQ(makeHensinPage(folder.path(), 7, rows, 0, "作用耐力比"), HensinPageWrite::Written);
    const auto first = platform::readFileBytes(folder.path() / "07HENSIN.PDT");
    ASSERT_TRUE(first);
    EXPECT_NE(first->find("00   1.300\r\n01   1.000\r\n02  \x81\x86\r\n03  OK\r\n"), std::string::npos)
        << "CP932 with CR LF (≧ is 81 86)";
    EXPECT_EQ(makeHensinPage(folder.path(), 7, rows, 0, "作用耐力比"), HensinPageWrite::Written);
    EXPECT_EQ(platform::readFileBytes(folder.path() / "07HENSIN.PDT"), first) << "a second completion, the same bytes";
    EXPECT_EQ(platform::readFileBytes(folder.path() / "07hensin.ppp"), copyBytes) << "the copy is never changed";

    // A page that cannot be written (a folder stands in its place) is told.
    fs::remove(folder.path() / "07HENSIN.PDT");
    fs::create_directory(folder.path() / "07HENSIN.PDT");
    EXPECT_EQ(makeHensinPage(folder.path(), 7, rows, 0, "作用耐力比"), HensinPageWrite::CannotWrite);
}

}  // namespace
}  // namespace design
