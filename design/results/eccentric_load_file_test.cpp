// The reading of VEXHSK.DAT. Also run under AddressSanitizer and UBSan: a damaged file must
// never read or write past a table.
#include "design/results/eccentric_load_file.h"

#include "design/shell/test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;

// Names the 28 columns in file order, so 許容F is at index 12, matching kEclAllowableF. The parser
// keeps this line without checking it, which is why the made-up files below can all share it.
const char* const kColumnLine =
    "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b',"
    "偏心方向,V平均値,H平均値,腹付工SW,PH2,y,PV";

// A row of 28 items: the keys, then column c holding c + 0.5.
std::string row(const std::string& keys = "0,0,0", int items = 28) {
    // keys must hold three comma-separated fields, because the loop numbers the columns from 3.
    // With items at 27 or 29 the row comes out one item short or one too long.
    std::string s = keys;
    for (int c = 3; c < items; ++c) s += "," + std::to_string(c) + ".5";
    return s;
}

std::vector<std::string> file(const std::string& line2, std::vector<std::string> rows) {
    std::vector<std::string> lines{kColumnLine, line2};
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}

// Most columns of the stored file hold a base number plus their own index, so a skipped or swapped
// column shows up as a wrong value.
TEST(EccentricLoadFile, KeepsLine2AndAllColumnsOfEveryRow) {
    const auto lines = platform::readTextLines(fs::path(KZ_TESTDATA_DIR) / "summary" / "hsk_worked.DAT");
    ASSERT_TRUE(lines);
    const EccentricLoadFileRead read = parseEccentricLoadFile(*lines);
    ASSERT_EQ(read.status, EccentricLoadFileRead::Ok) << read.line;
    const EccentricLoadFile& f = read.file;
    EXPECT_EQ(f.columnLine, kColumnLine);
    EXPECT_EQ(f.standard, 1);
    EXPECT_EQ(f.rowCount, 7);
    EXPECT_EQ(f.factor, 1);
    EXPECT_EQ(f.date, (std::array<int16_t, 3>{2026, 12, 17}));
    EXPECT_EQ(f.time, (std::array<int16_t, 3>{13, 5, 9}));
    EXPECT_EQ(f.title, "まとめ, 試験") << "the title is the rest of line 2, commas and all";
    ASSERT_EQ(f.rows.size(), 7u);
    // Row 4 of the fixture: "0,2,0,1.500", 100 + c in columns 4 to 11, 1.00000, 0.00005,
    // 0.000, 0.00000, 200 + c in 16 to 20, "1", 300 + c in 22 to 27.
    const EccentricLoadRow& r = f.rows[2];
    EXPECT_EQ(r.tideIndex(), 0);
    EXPECT_EQ(r.caseCode(), 2);
    EXPECT_EQ(r.section(), 0);
    EXPECT_DOUBLE_EQ(r.columns[3], 1.5);
    for (int c = 4; c < 12; ++c) EXPECT_DOUBLE_EQ(r.columns[static_cast<std::size_t>(c)], 100 + c) << c;
    EXPECT_DOUBLE_EQ(r.columns[12], 1.0);
    EXPECT_DOUBLE_EQ(r.columns[13], 0.00005);
    EXPECT_DOUBLE_EQ(r.columns[15], 0.0);
    for (int c = 16; c < 21; ++c) EXPECT_DOUBLE_EQ(r.columns[static_cast<std::size_t>(c)], 200 + c) << c;
    EXPECT_DOUBLE_EQ(r.columns[21], 1.0);
    for (int c = 22; c < 28; ++c) EXPECT_DOUBLE_EQ(r.columns[static_cast<std::size_t>(c)], 300 + c) << c;
    // The first row has case code 3 and the third has 2 at tide 0, so a reader that sorted the
    // rows by their keys would fail here.
    EXPECT_EQ(f.rows[0].caseCode(), 3) << "rows in file order";
    EXPECT_EQ(f.rows[6].tideIndex(), 3);
}

TEST(EccentricLoadFile, CountsRowsAndDamage) {
    // %N marks the place of the row count. The factor after it is 1, so the number put in is also
    // the number of rows announced.
    const std::string line2 = "   0,%N,   1,2026,   1,   2,   3,   4,   5,\"t\"";
    auto head = [&](const std::string& n) {
        std::string s = line2;
        return s.replace(s.find("%N"), 2, n);
    };
    // 24 rows are the most the parser accepts. The list of 25 really holds that many rows, so
    // those cases can fail only on the announced count, not on missing rows.
    const std::vector<std::string> rows24(24, row());
    std::vector<std::string> rows25 = rows24;
    rows25.push_back(row());
    // One input and its expected outcome. line is compared only for Damaged and rows only for Ok,
    // so the member that does not apply is left at 0.
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        EccentricLoadFileRead::Status status;
        int line;          // Damaged
        std::size_t rows;  // Ok
    };
    const Case cases[] = {
        {"count 0", file(head("0"), {}), EccentricLoadFileRead::Ok, 0, 0},
        {"count 24", file(head("24"), rows24), EccentricLoadFileRead::Ok, 0, 24},
        {"rows past the count are not read", file(head("1"), {row(), "x"}), EccentricLoadFileRead::Ok, 0, 1},
        {"blank lines at the end", file(head("1"), {row(), "", " "}), EccentricLoadFileRead::Ok, 0, 1},
        {"count 25", file(head("25"), rows25), EccentricLoadFileRead::Damaged, 2, 0},
        {"count times factor 25", file("0,5,5,2026,1,2,3,4,5,\"t\"", rows25), EccentricLoadFileRead::Damaged, 2, 0},
        {"a negative count", file(head("-1"), {}), EccentricLoadFileRead::Damaged, 2, 0},
        {"fewer rows than said", file(head("3"), {row(), row()}), EccentricLoadFileRead::Damaged, 5, 0},
        {"a row of 27 items", file(head("2"), {row(), row("0,0,0", 27)}), EccentricLoadFileRead::Damaged, 4, 0},
        {"a row of 29 items", file(head("1"), {row("0,0,0", 29)}), EccentricLoadFileRead::Damaged, 3, 0},
        {"a non-number", file(head("1"), {row("0,x,0")}), EccentricLoadFileRead::Damaged, 3, 0},
        {"an empty item", file(head("1"), {row("0,,0")}), EccentricLoadFileRead::Damaged, 3, 0},
        {"tide 4", file(head("1"), {row("4,0,0")}), EccentricLoadFileRead::Damaged, 3, 0},
        {"case code 6", file(head("1"), {row("0,6,0")}), EccentricLoadFileRead::Damaged, 3, 0},
        {"case code -1", file(head("1"), {row("0,-1,0")}), EccentricLoadFileRead::Damaged, 3, 0},
        {"a section beyond 16 bits", file(head("1"), {row("0,0,1e300")}), EccentricLoadFileRead::Damaged, 3, 0},
        {"line 2 short of items", file("0,1,1,2026", {row()}), EccentricLoadFileRead::Damaged, 2, 0},
        {"line 2 with a non-number", file(head("z"), {row()}), EccentricLoadFileRead::Damaged, 2, 0},
        {"the column line alone", {kColumnLine}, EccentricLoadFileRead::Damaged, 2, 0},
        {"empty", {}, EccentricLoadFileRead::Damaged, 1, 0},
    };
    for (const Case& c : cases) {
        const EccentricLoadFileRead read = parseEccentricLoadFile(c.lines);
        EXPECT_EQ(read.status, c.status) << c.what;
        if (c.status == EccentricLoadFileRead::Damaged) {
            EXPECT_EQ(read.line, c.line) << c.what;
            // Rows read before the damage must be gone too: in the 27-item case the sound first
            // row has already been stored when the second one fails.
            EXPECT_TRUE(read.file.rows.empty()) << c.what;
        } else {
            EXPECT_EQ(read.file.rows.size(), c.rows) << c.what;
        }
    }
    // Keys by their integer part, the fraction cut off toward zero.
    const EccentricLoadFileRead cut = parseEccentricLoadFile(file(head("1"), {row("3.9,-0.5,0.99")}));
    ASSERT_EQ(cut.status, EccentricLoadFileRead::Ok);
    // 3.9 is below the limit of 4 and -0.5 above -1, so both pass the range check. Rounding
    // instead of cutting would turn 3.9 into tide 4, which does not exist.
    EXPECT_EQ(cut.file.rows[0].tideIndex(), 3);
    EXPECT_EQ(cut.file.rows[0].caseCode(), 0);
    EXPECT_EQ(cut.file.rows[0].section(), 0);
}

// The folder is tried empty first, then with a file named in small letters. That file announces 0
// rows, so its two head lines are enough for Ok.
TEST(EccentricLoadFile, AMissingFileCannotBeOpened) {
    test::TempFolder folder;
    EXPECT_EQ(readEccentricLoadFile(folder.path()).status, EccentricLoadFileRead::CannotOpen);
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "vexhsk.dat", {kColumnLine, "0,0,1,2026,1,2,3,4,5,\"t\""}));
    EXPECT_EQ(readEccentricLoadFile(folder.path()).status, EccentricLoadFileRead::Ok) << "any case of the name";
}

}  // namespace
}  // namespace design
