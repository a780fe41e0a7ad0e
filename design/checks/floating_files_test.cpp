// The files of the floating-stability examination: the input file with its older, shorter
// forms and its bad lines, the result file, the side-file names and the page head lines.
#include "design/checks/floating_files.h"

#include <gtest/gtest.h>

#include "design/shell/test_support.h"
#include "platform/textfile.h"

namespace design {
namespace {

namespace fs = std::filesystem;

// The numbers, names and switches compared group by group below all differ from the defaults, so a
// group that was dropped cannot pass for one that was kept.
FloatingDialogInputs sample() {
    FloatingDialogInputs in;
    in.values = {0.5, 23, 1.25, 19, 0.002, 0.02, 0.3, 20, 0.4, 24, 1.5, 0.8, 7.5, 100, 6.5, 3.25};
    in.names = {"鉄鉱石", "砂利", "ｺﾝｸﾘｰﾄ2", "クレーン"};
    in.matUnderFootingSwitch = 1;
    in.seawaterSwitch = 1;
    return in;
}

TEST(FloatingFiles, TheInputFileHoldsTwentyTwoLinesAndReadsBackWhole) {
    const std::vector<std::string> lines = floatingInputLines(sample());
    const std::vector<std::string> expected = {"0.5", "23",       "鉄鉱石", "1.25", "19",   "砂利",    "0.002", "0.02",
                                               "0.3", "20",       "1",      "0.4",  "24",   "ｺﾝｸﾘｰﾄ2", "1.5",   "0.8",
                                               "7.5", "クレーン", "100",    "6.5",  "3.25", "1"};
    EXPECT_EQ(lines, expected);

    test::TempFolder folder;
    const fs::path path = folder.path() / "a.KFD";
    ASSERT_TRUE(platform::writeTextLines(path, lines));
    const auto read = readFloatingInputFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->badLine, 0);
    EXPECT_EQ(read->inputs.values, sample().values);
    EXPECT_EQ(read->inputs.names, sample().names);
    EXPECT_EQ(read->inputs.matUnderFootingSwitch, 1);
    EXPECT_EQ(read->inputs.seawaterSwitch, 1);
    EXPECT_FALSE(readFloatingInputFile(folder.path() / "none.KFD"));
}

TEST(FloatingFiles, OlderFilesAndBadLinesKeepTheGroupsReadWhole) {
    const std::vector<std::string> full = floatingInputLines(sample());
    const FloatingDialogInputs d = defaultFloatingInputs();
    auto firstLines = [&](std::size_t n) { return std::vector<std::string>(full.begin(), full.begin() + n); };
    // The line is counted from 1, as badLine is, hence the l[line - 1].
    auto withLine = [&](std::size_t line, const char* text) {
        std::vector<std::string> l = full;
        l[line - 1] = text;
        return l;
    };
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int badLine;
        int groupsKept;  // of the five groups, counted from the first
    };
    const std::vector<Case> cases = {
        {"11 lines: an older file of the first group", firstLines(11), 0, 1},
        {"15 lines", firstLines(15), 0, 2},
        {"17 lines", firstLines(17), 0, 3},
        {"21 lines", firstLines(21), 0, 4},
        {"ends inside the second group", firstLines(13), 14, 1},
        {"ends inside the first group", firstLines(10), 11, 0},
        {"an empty file", {}, 1, 0},
        {"no number on line 16", withLine(16, "abc"), 16, 2},
        {"no number on the seawater switch", withLine(22, ""), 22, 4},
        {"a switch beyond 16 bits", withLine(11, "40000"), 11, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FloatingInputFileRead r = readFloatingInputLines(c.lines);
        EXPECT_EQ(r.badLine, c.badLine);
        const FloatingDialogInputs& in = r.inputs;
        // The groups are kept from the front without gaps, so one count settles which of them hold
        // the sample's values.
        const bool g1 = c.groupsKept >= 1, g2 = c.groupsKept >= 2, g3 = c.groupsKept >= 3, g4 = c.groupsKept >= 4,
                   g5 = c.groupsKept >= 5;
        EXPECT_EQ(in.values[0], g1 ? 0.5 : 0.0);
        EXPECT_EQ(in.names[0], g1 ? "鉄鉱石" : "コンクリート");
        EXPECT_EQ(in.values[7], g1 ? 20.0 : 0.0);
        EXPECT_EQ(in.matUnderFootingSwitch, g1 ? 1 : 0);
        EXPECT_EQ(in.values[9], g2 ? 24.0 : 22.6);
        EXPECT_EQ(in.names[2], g2 ? "ｺﾝｸﾘｰﾄ2" : "押さえｺﾝｸﾘｰﾄ");
        EXPECT_EQ(in.values[10], g2 ? 1.5 : 1.0);
        EXPECT_EQ(in.values[11], g3 ? 0.8 : 1.0);
        EXPECT_EQ(in.values[12], g3 ? 7.5 : 0.0);
        EXPECT_EQ(in.names[3], g4 ? "クレーン" : "");
        EXPECT_EQ(in.values[15], g4 ? 3.25 : 0.0);
        EXPECT_EQ(in.seawaterSwitch, g5 ? 1 : 0);
    }
    // These defaults are checked apart from the table, whose cases do not look at these fields.
    EXPECT_EQ(d.values[4], 0.005);
    EXPECT_EQ(d.values[5], 0.01);
    EXPECT_EQ(d.values[3], 18.0);
    EXPECT_EQ(d.names[1], "砂");
}

TEST(FloatingFiles, ResultFileNamesAndHeadLines) {
    // The shown draft is rounded to 0.001 and written without trailing zeros.
    EXPECT_EQ(floatingResultLines(10.4346, 0, 0), (std::vector<std::string>{"1", "10.435", "0", "0"}));
    EXPECT_EQ(floatingResultLines(3.25, 0.3, 20), (std::vector<std::string>{"1", "3.25", "0.3", "20"}));

    // The position counts from 0, so 01 is the second caisson of the list.
    EXPECT_EQ(floatingPageFileName(31, 1), "31FYJ01.PDT");
    EXPECT_EQ(floatingPageFileName(22, 0), "22FYJ00.PDT");

    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 must come out as 26 and 12.
    t.tm_year = 126;  // 2026
    t.tm_mon = 11;    // December
    t.tm_mday = 17;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    const auto head = floatingPageHeadLines(t);
    EXPECT_EQ(head[0], "浮遊時安定計算");
    // Six fields of two blanks and two digits make 24 characters, and the eight blanks at the end
    // bring the line to 32.
    EXPECT_EQ(head[1], "  26  12  17  09  05  07        ");
    EXPECT_EQ(head[1].size(), 32u);

    DataSet ds;
    ds.working.ProgramFolder = "/prog";
    ds.working.DataName = std::string(kUntitled);
    // The stem is set although the data set is untitled: the name alone must decide that the file
    // goes to the program folder.
    ds.working.DataPathStem = "/data/x";
    EXPECT_FALSE(readsFloatingInputFile(ds));
    EXPECT_EQ(floatingSideFile(ds, ".KFD"), fs::path("/prog/UNTITLED.KFD"));
    ds.working.DataName = "x";
    EXPECT_TRUE(readsFloatingInputFile(ds));
    EXPECT_EQ(floatingSideFile(ds, ".KFU"), fs::path("/data/x.KFU"));
}

}  // namespace
}  // namespace design
