/*
 * Checks the readers of the program folder's files against folders filled by the tests themselves.
 * Most tests start from an empty TempFolder, check the fallback where there is one, then write a
 * file and read again; this works because the readers look at the disk on every call. Two tests
 * read the program folder of the source tree instead, so they depend on the files kept there.
 */
#include "design/shell/installation.h"
#include "design/shell/test_support.h"

#include "platform/textfile.h"

#include <gtest/gtest.h>

namespace design {
namespace {

using test::TempFolder;

// ASSERT_TRUE needs a function returning void, and a failure leaves this helper alone: the calling
// test is marked failed but runs on.
void writeLines(const fs::path& file, const std::vector<std::string>& lines) {
    ASSERT_TRUE(platform::writeTextLines(file, lines));
}

TEST(IntegerField, TakesTheNumberAtTheStartOfTheFirstEightCharacters) {
    struct Case { const char* line; int expected; };
    const Case cases[] = {
        {"12", 12},
        {"7abc", 7},
        {" 3", 3},
        {"15      page", 15},       // blanks and a word after the number
        {"\t 4", 4},
        {"1 5", 15},               // blanks inside are ignored
        {"", 0},
        {"abc", 0},
        {"2.5", 2},                // half to the even neighbour
        {"3.5", 4},
        {"-2.5", -2},
        {"        99", 0},         // the number lies beyond the first eight characters
    };
    for (const auto& c : cases) {
        auto v = integerField(c.line);
        // Must stay an ASSERT, since the next line dereferences v.
        ASSERT_TRUE(v.has_value()) << c.line;
        EXPECT_EQ(*v, c.expected) << "line \"" << c.line << "\"";
    }
    // All eight digits lie within the field, so the whole number is read and exceeds 32767.
    EXPECT_FALSE(integerField("12345678").has_value()) << "does not fit 16 bits";
}

TEST(PageNumbers, MissingFileGivesEachEntryItsIndex) {
    TempFolder dir;
    auto t = readPageNumbers(dir.path());
    for (int k = 0; k < kPageNumberEntries; ++k) EXPECT_EQ(t[k], k);
}

// Tells the two fallbacks apart: with the file present, entry 3 is 0, whereas without the file it
// would be 3.
TEST(PageNumbers, ShortFileLeavesLaterEntriesZero) {
    TempFolder dir;
    writeLines(dir.path() / "PDT_NO.DAT", {"12", "7abc", " 3"});
    auto t = readPageNumbers(dir.path());
    EXPECT_EQ(t[0], 12);
    EXPECT_EQ(t[1], 7);
    EXPECT_EQ(t[2], 3);
    for (int k = 3; k < kPageNumberEntries; ++k) EXPECT_EQ(t[k], 0) << k;
}

TEST(PageNumbers, OnlyTheFirstEightCharactersCountAndOutOfRangeKeepsTheIndex) {
    TempFolder dir;
    // The lower-case name also exercises the lookup that ignores case. In the first line, 15 and
    // six blanks fill the eight characters, so the word after them is never seen.
    writeLines(dir.path() / "pdt_no.dat", {"15      summary", "150", "-1", "99999"});
    auto t = readPageNumbers(dir.path());
    EXPECT_EQ(t[0], 15);
    EXPECT_EQ(t[1], 1);   // page files carry two digits
    EXPECT_EQ(t[2], 2);
    // Here integerField gives nullopt, while 150 and -1 are valid 16-bit numbers refused by the 0
    // to 99 test; both routes end at the index.
    EXPECT_EQ(t[3], 3);   // does not fit 16 bits
}

TEST(PageNumbers, LinesAfterTheSixtyFourthAreNotRead) {
    TempFolder dir;
    // Six lines more than the table has entries: the reader must stop at the table's size, or it
    // would write past the array.
    std::vector<std::string> lines(70, "5");
    writeLines(dir.path() / "PDT_NO.DAT", lines);
    auto t = readPageNumbers(dir.path());
    for (int k = 0; k < kPageNumberEntries; ++k) EXPECT_EQ(t[k], 5);
}

TEST(RoundingSwitch, SecondLineOnly) {
    TempFolder dir;
    EXPECT_EQ(readRoundingSwitch(dir.path()), 0);
    // The single line holds 1, so a reader that took the wrong line would return 1 here instead of
    // 0.
    writeLines(dir.path() / "MARUME.DAT", {"1"});
    EXPECT_EQ(readRoundingSwitch(dir.path()), 0) << "a first line alone is not the switch";
    writeLines(dir.path() / "MARUME.DAT", {"0", "1"});
    EXPECT_EQ(readRoundingSwitch(dir.path()), 1);
}

TEST(CheckRatioName, LineOneOrTheDefault) {
    TempFolder dir;
    EXPECT_EQ(readCheckRatioName(dir.path()), "作用耐力比");
    // The file exists now but its first line is empty, which must give the same default as no
    // file.
    writeLines(dir.path() / "SETSHOSANM.DAT", {""});
    EXPECT_EQ(readCheckRatioName(dir.path()), "作用耐力比");
    writeLines(dir.path() / "SETSHOSANM.DAT", {"荷重抵抗比"});
    EXPECT_EQ(readCheckRatioName(dir.path()), "荷重抵抗比");
}

TEST(VersionText, FirstFieldWithoutQuotes) {
    TempFolder dir;
    EXPECT_EQ(readVersionText(dir.path()), std::string(kUnknownVersion));
    writeLines(dir.path() / "SYSVER.DAT", {"\"6.1.2\",2026/12/01"});
    EXPECT_EQ(readVersionText(dir.path()), "6.1.2");
    // The unquoted field runs up to the comma and is "6.1.3 " with a blank, which the trim
    // removes.
    writeLines(dir.path() / "SYSVER.DAT", {"6.1.3 , extra"});
    EXPECT_EQ(readVersionText(dir.path()), "6.1.3");
    writeLines(dir.path() / "SYSVER.DAT", {""});
    EXPECT_EQ(readVersionText(dir.path()), std::string(kUnknownVersion));
}

// Pins no particular number, so a new version in the file needs no change here.
TEST(VersionText, TheShippedFileHoldsAVersion) {
    const std::string v = readVersionText(fs::path(KZ_SOURCE_DIR) / "program");
    EXPECT_NE(v, std::string(kUnknownVersion));
    EXPECT_FALSE(v.empty());
}

TEST(FeatureSwitches, PresenceAloneCounts) {
    TempFolder dir;
    FeatureSwitches none = readFeatureSwitches(dir.path());
    EXPECT_FALSE(none.waveForceTrialPage);
    EXPECT_FALSE(none.dimensionTrial);
    // On even in an empty folder, because the reader sets it without looking for a file.
    EXPECT_TRUE(none.satoLambdaSplit);
    EXPECT_FALSE(none.soilCoverFrame);
    test::writeFile(dir.path() / "SETHATTRIAL.DAT", "");   // empty: still on
    // Lower case again, this time through findFileNoCase.
    test::writeFile(dir.path() / "sp_trial.dat", "x");
    FeatureSwitches some = readFeatureSwitches(dir.path());
    EXPECT_TRUE(some.waveForceTrialPage);
    EXPECT_TRUE(some.dimensionTrial);
    EXPECT_FALSE(some.caissonNonPositiveDims);
}

// Adding or removing one of these switch files in the source tree's program folder changes the
// result, so the expectations must be kept in step with it.
TEST(FeatureSwitches, TheShippedFilesTurnOnFeaturesButNoCheckIsSwitchedOff) {
    FeatureSwitches s = readFeatureSwitches(fs::path(KZ_SOURCE_DIR) / "program");
    EXPECT_TRUE(s.cellularSideWall);
    EXPECT_TRUE(s.caissonTopBand);
    EXPECT_TRUE(s.depthLevelInput);
    EXPECT_TRUE(s.waveForceTrialPage);
    EXPECT_TRUE(s.caissonRoomsUpTo10);
    EXPECT_TRUE(s.slopingTopCaisson);
    EXPECT_TRUE(s.bishopTrialExport);
    EXPECT_TRUE(s.dimensionTrial);
    EXPECT_FALSE(s.caissonNonPositiveDims);
    EXPECT_FALSE(s.incompleteCoverAnyCrest);
}

TEST(Companions, TheFirstMissingInTheTableOrderIsNamed) {
    TempFolder dir;
    // The scripts get lower-case names without .exe, and findProgram is expected to accept them
    // for names such as QMSCAL.EXE.
    auto put = [&](const char* name) { test::writeScript(dir.path() / name, "exit 0"); };
    EXPECT_EQ(firstMissingCompanion(dir.path()).value_or(""), "QMSCAL.EXE");
    put("qmscal");
    put("viewplk2007");
    put("doccast");
    // Both the update checker and the drawing converter are missing: only the first counts.
    EXPECT_EQ(firstMissingCompanion(dir.path()).value_or(""), "Uprelay.exe");
    put("uprelay");
    EXPECT_EQ(firstMissingCompanion(dir.path()).value_or(""), "Drawout.exe");
    put("drawout");
    EXPECT_FALSE(firstMissingCompanion(dir.path()).has_value());
    // Removing a program that was found before shows that the folder is searched afresh on each
    // call.
    fs::remove(dir.path() / "doccast");
    EXPECT_EQ(firstMissingCompanion(dir.path()).value_or(""), "Doccast.exe");
    EXPECT_EQ(missingCompanionText("Doccast.exe"),
              "実行ファイル[Doccast.exe]が見つかりません。\n"
              "セットアップが正常に行われていない可能性があります。\n"
              "システムを終了します。");
}

}  // namespace
}  // namespace design
