// The entries file VEXMTM.DAT: its lines for every record and section, the reading back
// (blanks at both ends, the straight slip of VEXSBL.DAT winning), and files cut or damaged
// outside the program, which are taken not at all. Also run under AddressSanitizer and
// UBSan: a damaged file must never read past its lines or write past the tables.
#include "design/results/summary_entries.h"

#include "design/results/summary_panels.h"
#include "design/shell/test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

namespace fs = std::filesystem;

// A table of `records` records in `sections` sections; record 2 holds one case. Entries:
// record i, section s, slot t, row r: Fmin = i + s/2 + t/4 + r/8 (slot 1 zero for a one-case
// record) and Fa = 1 + r/4, all exact in binary; texts "i s n" for text n.
std::unique_ptr<SummaryTable> table(int records, int sections) {
    auto t = std::make_unique<SummaryTable>();
    t->summaryRecordCount = static_cast<int16_t>(records);
    t->summarySectionCount = static_cast<int16_t>(sections);
    for (int i = 0; i < records; ++i)
        for (int s = 0; s < sections; ++s) {
            SummaryRecord& rec = t->record(s, i);
            rec.caseCode = {static_cast<int16_t>(2 * i), static_cast<int16_t>(i == 2 ? -1 : 2 * i + 1)};
            for (std::size_t slot = 0; slot < 2; ++slot)
                for (std::size_t r = 0; r < 3; ++r) {
                    if (i == 2 && slot == 1) continue;
                    rec.slipFmin[r][slot] = i + s / 2.0 + static_cast<double>(slot) / 4 + static_cast<double>(r) / 8;
                    rec.slipFa[r][slot] = 1 + static_cast<double>(r) / 4;
                }
            std::array<std::string, kSummaryEntryTexts> texts;
            for (std::size_t n = 0; n < texts.size(); ++n)
                texts[n] = std::to_string(i) + " " + std::to_string(s) + " " + std::to_string(n);
            setSummaryEntryTexts(rec, texts);
        }
    return t;
}

TEST(SummaryEntries, TheFileHoldsABlockPerRecordAndSectionInTheirOrder) {
    const auto t = table(3, 2);
    const std::vector<std::string> lines = summaryEntryLines(*t, "任意潮位");
    ASSERT_EQ(lines.size(), 79u) << "1 + 13 x 3 x 2";
    EXPECT_EQ(lines[0], "任意潮位");
    const char* const headers[6] = {"0,A断面", "0,B断面", "1,A断面", "1,B断面", "2,A断面", "2,B断面"};
    for (std::size_t b = 0; b < 6; ++b) EXPECT_EQ(lines[1 + 13 * b], headers[b]) << b;
    // Record 1, section B (block 3 at line 40): slot 0 Fmin 1.5, 1.625, 1.75 with Fa 1,
    // 1.25, 1.5; slot 1 a quarter more.
    EXPECT_EQ(lines[41], "1.5,1,1.625,1.25,1.75,1.5");
    EXPECT_EQ(lines[42], "1.75,1,1.875,1.25,2,1.5");
    EXPECT_EQ(lines[43], "1 1 0");
    EXPECT_EQ(lines[52], "1 1 9");
    // Record 2 holds one case: its slot-1 line is still written, six zeros.
    EXPECT_EQ(lines[1 + 13 * 4 + 2], "0,0,0,0,0,0");
    EXPECT_EQ(lines[1 + 13 * 5 + 2], "0,0,0,0,0,0");
}

TEST(SummaryEntries, WrittenInCp932WithCrLfAndReadBack) {
    test::TempFolder folder;
    auto t = table(3, 2);
    SummaryRecord& r = t->record(1, 0);
    r.bearingSurfaceName[0] = "壁 体 底 面";
    r.bearingSurfaceLevelText[0] = " (-5.200m)";
    r.slipRowCaption[2] = "  円弧 A  ";
    ASSERT_EQ(writeSummaryEntries(*t, "", folder.path()), "");
    const std::string bytes = test::readFile(folder.path() / "VEXMTM.DAT");
    // An empty line 1, then "0,A断面" in CP932 (断 92 66, 面 96 CA).
    EXPECT_EQ(bytes.substr(0, 11), std::string("\r\n0,A\x92\x66\x96\xca\r\n", 11));
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "9\r\n") << "the last text ends its line";

    // Read into a table of the same counts holding other values.
    auto back = table(3, 2);
    for (auto& section : back->summaryRecords)
        for (SummaryRecord& rec : section) {
            rec.slipFmin = {};
            rec.slipFa = {};
            setSummaryEntryTexts(rec, {});
        }
    ASSERT_EQ(readSummaryEntries(*back, folder.path()), "");
    for (int i = 0; i < 3; ++i)
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(back->record(s, i).slipFmin, t->record(s, i).slipFmin) << i << s;
            EXPECT_EQ(back->record(s, i).slipFa, t->record(s, i).slipFa) << i << s;
        }
    const SummaryRecord& b = back->record(1, 0);
    EXPECT_EQ(b.bearingSurfaceName[0], "壁 体 底 面") << "inner blanks stay";
    EXPECT_EQ(b.bearingSurfaceLevelText[0], "(-5.200m)") << "a leading blank goes";
    EXPECT_EQ(b.slipRowCaption[2], "円弧 A");
    EXPECT_EQ(back->record(0, 2).eccentricLoadTitle, "2 0 6");
}

TEST(SummaryEntries, TheStraightSlipOfVexsblWinsOverTheFile) {
    auto t = table(1, 1);
    std::vector<std::string> lines = summaryEntryLines(*t, "");
    lines[2] = "5.5,4.4,2.5,2.25,3,3.5";
    lines[3] = "6,6.5,7,7.5,8,8.5";
    // Without the straight-slip results every value of the file is taken.
    auto typed = table(1, 1);
    ASSERT_TRUE(summaryEntriesFrom(*typed, lines));
    EXPECT_EQ(typed->record(0, 0).slipFmin[0], (PerSlot<double>{5.5, 6}));
    EXPECT_EQ(typed->record(0, 0).slipFa[0], (PerSlot<double>{4.4, 6.5}));
    // With them, the first pair of each slot line is dropped; the circular slips are taken.
    auto read = table(1, 1);
    read->straightSlipFileRead = 1;
    read->record(0, 0).slipFmin[0] = {123.456, 1.3};
    read->record(0, 0).slipFa[0] = {1.2, 1.0};
    ASSERT_TRUE(summaryEntriesFrom(*read, lines));
    const SummaryRecord& r = read->record(0, 0);
    EXPECT_EQ(r.slipFmin[0], (PerSlot<double>{123.456, 1.3}));
    EXPECT_EQ(r.slipFa[0], (PerSlot<double>{1.2, 1.0}));
    EXPECT_EQ(r.slipFmin[1], (PerSlot<double>{2.5, 7}));
    EXPECT_EQ(r.slipFa[2], (PerSlot<double>{3.5, 8.5}));
}

TEST(SummaryEntries, ACutOrDamagedFileIsTakenNotAtAll) {
    const std::string box = "--- ERROR ---\n\n入力データファイル[VEXMTM.DAT]が正しく読めません!";
    const auto good = table(2, 2);
    const std::vector<std::string> written = summaryEntryLines(*good, "");
    struct Case {
        const char* what;
        int line;  // the line replaced (-1: none)
        std::string text;
        std::size_t keep;  // the lines kept (cut after)
    };
    const std::size_t all = written.size();
    const Case cases[] = {
        {"an empty file", -1, "", 0},
        {"only line 1", -1, "", 1},
        {"the last text missing", -1, "", all - 1},
        {"a slot line cut short", 28, "1,1,1,1,1", all},
        {"a seventh number", 28, "1,1,1,1,1,1,1", all},
        {"a word for a number", 29, "1,1,abc,1,1,1", all},
        {"an empty item", 29, "1,,1,1,1,1", all},
        {"a number beyond a double", 29, "1,1,1E400,1,1,1", all},
        {"a number with a tail", 2, "1,1,1.5x,1,1,1", all},
        {"a block of another record", 27, "0,B断面", all},
        {"a block of another section", 14, "0,A断面", all},
        {"an empty block header", 40, "", all},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(c.keep));
        if (c.line >= 0) lines[static_cast<std::size_t>(c.line)] = c.text;
        test::TempFolder folder;
        ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXMTM.DAT", lines));
        auto t = table(2, 2);
        t->record(0, 0).slipFmin[1][0] = 9.5;  // a value the good lines would replace
        const std::vector<std::string> before = summaryEntryLines(*t, "");
        EXPECT_EQ(readSummaryEntries(*t, folder.path()), box) << c.what;
        EXPECT_EQ(summaryEntryLines(*t, ""), before) << c.what << ": the table stays as it was";
        EXPECT_EQ(platform::readTextLines(folder.path() / "VEXMTM.DAT"), lines) << c.what << ": the file stays";
    }
    // Blanks around the numbers and the header, and any form of a number, are no damage.
    std::vector<std::string> lines = written;
    lines[14] = " 0,B断面 ";
    lines[15] = " 1.5 , 2E0,0.25,1,+1,-0 ";
    auto t = table(2, 2);
    ASSERT_TRUE(summaryEntriesFrom(*t, lines));
    EXPECT_EQ(t->record(1, 0).slipFmin[0][0], 1.5);
    EXPECT_EQ(t->record(1, 0).slipFa[0][0], 2.0);
    EXPECT_EQ(t->record(1, 0).slipFa[2][0], 0.0);
}

TEST(SummaryEntries, AMissingFileChangesNothingAndAFailedWriteNamesTheFile) {
    test::TempFolder folder;
    auto t = table(1, 1);
    const std::vector<std::string> before = summaryEntryLines(*t, "");
    EXPECT_EQ(readSummaryEntries(*t, folder.path()), "");
    EXPECT_EQ(summaryEntryLines(*t, ""), before);
    // A folder standing at the file's name: nothing to read, and the write fails.
    fs::create_directory(folder.path() / "VEXMTM.DAT");
    EXPECT_EQ(readSummaryEntries(*t, folder.path()), "");
    EXPECT_EQ(writeSummaryEntries(*t, "", folder.path()),
              "--- ERROR ---\n\n入力データファイル[VEXMTM.DAT]を書き込めません。\n" +
                  (folder.path() / "VEXMTM.DAT").string() + "\n同じ名前のフォルダがあります。");
    EXPECT_TRUE(fs::is_directory(folder.path() / "VEXMTM.DAT"));
}

}  // namespace
}  // namespace design
