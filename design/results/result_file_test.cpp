// The reading of VEXRES.DAT and the results window's records made from it. Also run under
// AddressSanitizer and UBSan: a damaged file must never read or write past a table.
#include "design/results/result_file.h"
#include "design/results/result_cases.h"

#include "design/shell/test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> fixture(const std::string& name) {
    auto lines = platform::readTextLines(fs::path(KZ_TESTDATA_DIR) / "results" / name);
    EXPECT_TRUE(lines) << name;
    return lines ? *lines : std::vector<std::string>{};
}

TEST(ResultFile, KeepsEveryMethodAndGroupOfTheFile) {
    const ResultFileRead read = parseResultFile(fixture("checks.DAT"));
    // An ASSERT, because the checks below index into blocks, which a failed reading leaves empty.
    ASSERT_EQ(read.status, ResultFileRead::Ok) << read.line;
    const ResultFile& f = read.file;
    EXPECT_EQ(f.checkPointCount, 3);
    EXPECT_EQ(f.groundSectionCount, 2);
    EXPECT_EQ(f.method, 1);
    EXPECT_EQ(f.eccentricOverturnSwitch, 0);
    // Only the outer pair of quotes is dropped; the comma and the inner quotes belong to the
    // title.
    EXPECT_EQ(f.title, "防波堤, \"第2\" 断面") << "a comma or quote in the title shifts nothing";
    ASSERT_EQ(f.blocks.size(), 3u);
    const ResultFileBlock& b = f.blocks[0];
    EXPECT_EQ(b.tideIndex, 0);
    EXPECT_EQ(b.caseCode, 0);
    EXPECT_DOUBLE_EQ(b.tideLevel, 1.5);
    const ResultFilePoint& a = b.points[0];
    EXPECT_DOUBLE_EQ(a.x, 10.0);
    EXPECT_DOUBLE_EQ(a.level, -2.0);
    EXPECT_DOUBLE_EQ(a.sliding[0].value, 1.3);
    EXPECT_DOUBLE_EQ(a.sliding[1].value, 1.234);
    EXPECT_DOUBLE_EQ(a.overturning[1].limit, 1.125);
    EXPECT_EQ(a.overturning[1].judgement, 1);
    // The last point and last method of the stability rows: a wrong nesting of points, methods and
    // checks would put another number here.
    EXPECT_DOUBLE_EQ(b.points[2].overturning[2].value, -0.5);
    EXPECT_EQ(b.points[2].overturning[2].judgement, 3);
    EXPECT_EQ(b.backFillRowsFlag, 1);
    EXPECT_EQ(b.points[1].backFillCode, 3);
    EXPECT_DOUBLE_EQ(b.points[1].backFill[1].value, 1.05);
    EXPECT_EQ(b.points[1].backFill[1].judgement, 5);
    // The fifth triple of the row, so all five have been taken in step.
    EXPECT_DOUBLE_EQ(b.points[1].backFill[4].value, 0.7);
    EXPECT_EQ(b.fillRowsFlag, 0);
    EXPECT_DOUBLE_EQ(a.beforeAnchorOverturningValue, 11.0);
    EXPECT_EQ(a.anchorFlag, 1);
    EXPECT_EQ(b.points[1].eccentricityJudgement, 1);
    EXPECT_EQ(b.points[1].eccentricityLimitKind, 1);
    // The wall bottom is level, P1, P2, allowable, b in the file.
    EXPECT_DOUBLE_EQ(b.bottom.level, -5.5);
    // Read in the order of a ground group, the 300, 80, 300 of the file would give a P1 of 80 and
    // a P2 of 300.
    EXPECT_DOUBLE_EQ(b.bottom.pressure1, 300.0);
    EXPECT_DOUBLE_EQ(b.bottom.pressure2, 80.0);
    EXPECT_DOUBLE_EQ(b.bottom.allowable, 300.0);
    EXPECT_DOUBLE_EQ(b.bottom.width, 12.0);
    // A ground group is level, qa, P1, P2, b.
    EXPECT_EQ(b.grounds[0].kindCode, 1);
    EXPECT_DOUBLE_EQ(b.grounds[0].groups[0].allowable, 250.0);
    // Just above the allowable 250.0 of the same group, so the third decimal has to survive the
    // reading.
    EXPECT_DOUBLE_EQ(b.grounds[0].groups[0].pressure1, 250.001);
    EXPECT_DOUBLE_EQ(b.grounds[0].groups[1].level, -10.0);
    EXPECT_EQ(b.grounds[1].pressureKind, 1);
    // The flags are the other way round from the first block: the back-fill rows are absent and
    // the fill rows present, so both ways through each condition are taken.
    const ResultFileBlock& trough = f.blocks[1];
    EXPECT_EQ(trough.backFillRowsFlag, 0);
    EXPECT_EQ(trough.fillRowsFlag, 1);
    EXPECT_EQ(trough.points[2].fillFlag, 1);
    EXPECT_DOUBLE_EQ(trough.points[2].fill[1].value, 0.8);
    EXPECT_EQ(trough.points[2].fill[1].judgement, 5);
    // The last group of the last section: it is right only if the skipped back-fill rows took no
    // items from what follows.
    EXPECT_DOUBLE_EQ(trough.grounds[1].groups[2].allowable, 350.0);
    EXPECT_EQ(f.blocks[2].caseCode, 5);
}

TEST(ResultFile, CasesTakeTheirRowsByMethodAndLayer) {
    ResultFileRead read = parseResultFile(fixture("checks.DAT"));
    ASSERT_EQ(read.status, ResultFileRead::Ok);
    const ResultCaseSet set = resultCasesOf(read.file);
    EXPECT_EQ(set.resultCaseCount, 3);
    EXPECT_EQ(set.resultMethod, 1);
    EXPECT_EQ(set.rockGroundPresent, 0.0);
    // The index is the place in file order, so tide 0 with case code 1 is the second record.
    EXPECT_EQ(set.caseIndex(0, 1), 1);
    EXPECT_EQ(set.caseIndex(0, 2), -1);
    // No block has tide index 1, which must give -1 and not the record of another tide.
    EXPECT_EQ(set.caseIndex(1, 0), -1);
    EXPECT_EQ(set.firstCaseCode(0), 0);
    EXPECT_EQ(set.firstCaseCode(1), -1);
    const ResultCase& crest = set.cases[0];
    EXPECT_EQ(crest.anchorUsed, 1);
    EXPECT_EQ(set.cases[1].anchorUsed, 0);
    // Back-fill triples in file order: sliding [0], sliding [1], overturning [0],
    // overturning [1], sliding [2].
    const ResultCheckPointRow& a = crest.checkPoints[0];
    // Each of the five values differs, so a triple put under the wrong check or method shows up.
    EXPECT_DOUBLE_EQ(a.backFillSlidingValue[0], 1.4);
    EXPECT_DOUBLE_EQ(a.backFillSlidingValue[1], 1.35);
    EXPECT_DOUBLE_EQ(a.backFillSlidingValue[2], 0.8);
    EXPECT_DOUBLE_EQ(a.backFillOverturningValue[0], 2.1);
    EXPECT_DOUBLE_EQ(a.backFillOverturningValue[1], 1.9);
    EXPECT_EQ(a.backFillOverturningJudgement[1], 1);
    EXPECT_DOUBLE_EQ(a.backFillOverturningValue[2], 0.0) << "the file has none for the 2018 method";
    EXPECT_DOUBLE_EQ(crest.groundRows[0].sandy.pressure1, 250.001);
    // The clayey layer keeps its own group of the same line, although the kind code of this
    // section is 1.
    EXPECT_DOUBLE_EQ(crest.groundRows[0].clayey.pressure1, 250.0);
    EXPECT_DOUBLE_EQ(crest.groundRows[0].rock.allowable, 0.0);
    EXPECT_DOUBLE_EQ(set.cases[1].groundRows[1].improved.pressure1, 190.0);
    // A rock row sets the flag of the whole set and fills the rock layer, not the sandy one.
    read = parseResultFile(fixture("tide_d_rock.DAT"));
    ASSERT_EQ(read.status, ResultFileRead::Ok);
    const ResultCaseSet rock = resultCasesOf(read.file);
    EXPECT_EQ(rock.rockGroundPresent, 1.0);
    EXPECT_DOUBLE_EQ(rock.cases[0].groundRows[0].rock.allowable, 1000.0);
    // The first group of a ground line serves either layer, so it must not be left in sandy as
    // well when the section is rock.
    EXPECT_DOUBLE_EQ(rock.cases[0].groundRows[0].sandy.allowable, 0.0);
    // The only tide of this record has index 3 but its case sits at position 0: records are not
    // placed by tide.
    EXPECT_EQ(rock.cases[0].tideIndex, 3);
    EXPECT_EQ(rock.cases[0].formulaCode, 10);
}

TEST(ResultFile, AHeaderAloneHoldsNoCase) {
    const ResultFileRead read = parseResultFile(fixture("header_only.DAT"));
    ASSERT_EQ(read.status, ResultFileRead::Ok);
    EXPECT_EQ(read.file.checkPointCount, 2);
    EXPECT_EQ(read.file.title, "見出しだけ");
    EXPECT_TRUE(read.file.blocks.empty());
    EXPECT_EQ(resultCasesOf(read.file).resultCaseCount, 0);
    // Without a title, and with blank lines after the last block.
    EXPECT_EQ(parseResultFile({"   0,   0,   2,   1"}).status, ResultFileRead::Ok);
    std::vector<std::string> trailing = fixture("two_tides.DAT");
    // Left in place, these lines would make the reader begin a fifth block and fail on an empty
    // item.
    trailing.insert(trailing.end(), {"", "  "});
    EXPECT_EQ(parseResultFile(trailing).file.blocks.size(), 4u);
}

// A block of the arbitrary tide level without check points and one rock ground section:
// case line, two flags, wall bottom, ground line.
std::vector<std::string> smallBlock(int tide, int code) {
    // Five lines a block, which the expected line of the 25-block case relies on. The ground line
    // has 17 items: kind code 5, three groups of five and the pressure kind.
    return {std::to_string(tide) + "," + std::to_string(code) + ",10,1.000", "0", "0",
            "-3.000,120.000,40.000,600.000,8.000", "5,-3,1000,300,100,12,0,0,0,0,0,0,0,0,0,0,0"};
}

TEST(ResultFile, ADamagedFileIsToldWithItsLineAndKeepsNothing) {
    const std::vector<std::string> base = fixture("two_tides.DAT");
    ASSERT_EQ(base.size(), 41u);
    // Replaces one line, counted from 1 like the line numbers of the reader.
    auto with = [&](std::size_t line, const std::string& text) {
        std::vector<std::string> l = base;
        l[line - 1] = text;
        return l;
    };
    // Keeps the first lines only. The expected fault is one line further on, where the next item
    // was due.
    auto cut = [&](std::size_t lines) { return std::vector<std::string>(base.begin(), base.begin() + lines); };
    // 24 blocks fill the table; a 25th is beyond it.
    std::vector<std::string> full{"0,1,0,0,\"full\""};
    for (int t = 0; t < 4; ++t)
        for (int j = 0; j < 6; ++j)
            for (const std::string& l : smallBlock(t, j)) full.push_back(l);
    std::vector<std::string> over = full;
    for (const std::string& l : smallBlock(0, 0)) over.push_back(l);
    std::vector<std::string> blankInside = base;
    blankInside.insert(blankInside.begin() + 5, "");
    const struct {
        const char* what;
        std::vector<std::string> lines;
        int line;
    } cases[] = {
        {"an empty file", {}, 1},
        {"a header short of an item", {"1,0,0"}, 1},
        {"16 check points", with(1, "16,0,0,0,\"t\""), 1},
        {"a negative check-point count", with(1, "-1,0,0,0,\"t\""), 1},
        {"6 ground sections", with(1, "1,6,0,0,\"t\""), 1},
        {"method 3", with(1, "1,0,3,0,\"t\""), 1},
        {"a count that is no number", with(1, "x,0,0,0,\"t\""), 1},
        {"tide index 4", with(2, "4,0,9,-0.250"), 2},
        {"a negative tide index", with(2, "-1,0,9,-0.250"), 2},
        {"case code 6", with(12, "1,6,0,-0.250"), 12},
        {"a case given twice", with(12, "1,0,0,-0.250"), 12},
        {"a word for a value", with(4, "1.500,abc,0,2.000,1.200,0"), 4},
        {"an empty item", with(4, "1.500,,0,2.000,1.200,0"), 4},
        {"not a number", with(4, "nan,1.200,0,2.000,1.200,0"), 4},
        {"a value beyond a double", with(11, "-2.000,1e400,50.000,500.000,10.000"), 11},
        {"a judgement beyond 16 bits", with(4, "1.500,1.200,70000,2.000,1.200,0"), 4},
        {"a word for a flag", with(7, "x"), 7},
        {"a blank line inside a block", blankInside, 6},
        {"an end inside the stability lines", cut(4), 5},
        {"an end before the wall bottom", cut(10), 11},
        {"an end after the case line", cut(12), 13},
        {"25 case blocks", over, 122},
    };
    // Shows that the 25-block case fails because of its last block and not because of the blocks
    // before it.
    ASSERT_EQ(parseResultFile(full).status, ResultFileRead::Ok) << "24 blocks are a full table, not an error";
    EXPECT_EQ(parseResultFile(full).file.blocks.size(), 24u);
    for (const auto& c : cases) {
        const ResultFileRead read = parseResultFile(c.lines);
        EXPECT_EQ(read.status, ResultFileRead::Damaged) << c.what;
        EXPECT_EQ(read.line, c.line) << c.what;
        EXPECT_TRUE(read.file.blocks.empty()) << c.what;
        EXPECT_EQ(read.file.checkPointCount, 0) << c.what;
    }
    // Built by hand, since the message depends on nothing but the status and the line.
    ResultFileRead damaged;
    damaged.status = ResultFileRead::Damaged;
    damaged.line = 12;
    EXPECT_EQ(resultFileMessage(damaged), "--- ERROR ---\n\n計算結果ファイル[VEXRES.DAT]が正しく読めません!\n12 行目");
}

TEST(ResultFile, AMissingOrUnreadableFileCannotBeOpened) {
    test::TempFolder folder;
    ResultFileRead read = readResultFile(folder.path());
    EXPECT_EQ(read.status, ResultFileRead::CannotOpen);
    EXPECT_EQ(resultFileMessage(read), "--- ERROR ---\n\n計算結果ファイル[VEXRES.DAT]が開けません!");
    // A name that exists but cannot be read as text must end like a missing file, not as a damaged
    // one.
    fs::create_directory(folder.path() / "VEXRES.DAT");
    EXPECT_EQ(readResultFile(folder.path()).status, ResultFileRead::CannotOpen) << "a folder of that name";
    // Has to go before the copy below, which on a file system that ignores case would meet the
    // same name.
    fs::remove(folder.path() / "VEXRES.DAT");
    // Any case of the name; the file's text is CP932.
    fs::copy_file(fs::path(KZ_TESTDATA_DIR) / "results" / "header_only.DAT", folder.path() / "vexres.dat");
    read = readResultFile(folder.path());
    EXPECT_EQ(read.status, ResultFileRead::Ok);
    EXPECT_EQ(read.file.title, "見出しだけ");
    // An empty message is the sign that no box is needed.
    EXPECT_EQ(resultFileMessage(read), "");
}

}  // namespace
}  // namespace design
