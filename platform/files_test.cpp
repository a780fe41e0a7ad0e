#include "platform/files.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

class FilesFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kz_files_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void touch(const std::string& name) { std::ofstream(dir / name) << "x"; }
    fs::path dir;
};

TEST_F(FilesFolder, OpensFileWhateverTheCaseOfItsName) {
    touch("VEXJKN.CAL");
    auto f = findFileNoCase(dir, "vexjkn.cal");
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->filename(), "VEXJKN.CAL");
    EXPECT_EQ(resolveNoCase(dir, "Vexjkn.Cal").filename(), "VEXJKN.CAL");
    EXPECT_EQ(resolvePathNoCase(dir / "vexjkn.CAL").filename(), "VEXJKN.CAL");
    // A missing file resolves to the spelling given, for creating it.
    EXPECT_FALSE(findFileNoCase(dir, "VEXRES.DAT").has_value());
    EXPECT_EQ(resolveNoCase(dir, "VEXRES.DAT"), dir / "VEXRES.DAT");
}

TEST_F(FilesFolder, ExactSpellingWins) {
    touch("mode.flg");
    touch("MODE.FLG");
    EXPECT_EQ(findFileNoCase(dir, "MODE.FLG")->filename(), "MODE.FLG");
    EXPECT_EQ(findFileNoCase(dir, "mode.flg")->filename(), "mode.flg");
}

TEST_F(FilesFolder, DeletesMatchingPagesOnly) {
    for (const char* n : {"01a.pdt", "02B.PDT", "03C.PZA", "keep.txt", "PDT"}) touch(n);
    auto found = globNoCase(dir, "*.PDT");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].filename(), "01a.pdt");
    EXPECT_EQ(found[1].filename(), "02B.PDT");
    EXPECT_EQ(removeMatching(dir, "*.PDT"), 2);
    EXPECT_FALSE(fs::exists(dir / "01a.pdt"));
    EXPECT_FALSE(fs::exists(dir / "02B.PDT"));
    EXPECT_TRUE(fs::exists(dir / "03C.PZA"));
    EXPECT_TRUE(fs::exists(dir / "keep.txt"));
    EXPECT_TRUE(fs::exists(dir / "PDT"));
    EXPECT_EQ(removeMatching(dir, "*.PDT"), 0);
}

TEST_F(FilesFolder, FolderScanTakesFilesAndLinksToFilesOnly) {
    touch("Mode.Flg");
    touch("MODE.flg");
    // Neither spelling is exact: the first in name order, whatever the folder's order.
    EXPECT_EQ(findFileNoCase(dir, "mode.flg")->filename(), "MODE.flg");
    touch("target.txt");
    fs::create_directory(dir / "SUB.PDT");
    fs::create_symlink(dir / "target.txt", dir / "LINK.PDT");
    fs::create_symlink(dir / "SUB.PDT", dir / "DIRLINK.PDT");
    fs::create_symlink(dir / "gone.txt", dir / "DANGLING.PDT");
    touch("00.pdt");
    auto found = globNoCase(dir, "*.pdt");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], dir / "00.pdt");
    EXPECT_EQ(found[1], dir / "LINK.PDT");
    // A folder is still found by name, as before.
    EXPECT_EQ(findFileNoCase(dir, "sub.pdt")->filename(), "SUB.PDT");
    EXPECT_EQ(globNoCase(dir / "missing", "*").size(), 0u);
}

// A listing of the folder answers the lookups made while it stands, as a reading of the
// folder would have at its making: names in any case, the first spelling in name order, none
// for a missing name; a name spelt as on disk is found however new. Other folders, and the
// folder once the listing is gone, are read as before.
TEST_F(FilesFolder, ListingAnswersLookupsWhileItStands) {
    // The name found, "" for none.
    auto found = [](const fs::path& folder, const char* name) {
        const auto f = findFileNoCase(folder, name);
        return f ? f->filename().string() : std::string();
    };
    touch("SETGOUDA.DAT");
    touch("Mode.Flg");
    touch("MODE.flg");
    const fs::path other = dir / "other";
    fs::create_directory(other);
    {
        const FolderListing listing(dir);
        EXPECT_EQ(found(dir, "setgouda.dat"), "SETGOUDA.DAT");
        EXPECT_EQ(found(dir, "mode.flg"), "MODE.flg");
        EXPECT_EQ(found(dir, "MARUME.DAT"), "");

        touch("Late.Dat");
        std::ofstream(other / "Late.Dat") << "x";
        EXPECT_EQ(found(dir, "Late.Dat"), "Late.Dat");     // spelt as on disk
        EXPECT_EQ(found(dir, "LATE.DAT"), "");             // not in the listing
        EXPECT_EQ(found(other, "LATE.DAT"), "Late.Dat");   // another folder
    }
    EXPECT_EQ(found(dir, "LATE.DAT"), "Late.Dat");
}

// The files a pattern names are the same whether the folder is read for it or a standing
// reading answers: regular files and links to them, in name order, never a folder or a link
// to one; a file removed or written since through this layer is left out or named.
TEST_F(FilesFolder, APatternNamesTheSameFilesFromAStandingReading) {
    touch("b.pdt");
    touch("A.PDT");
    touch("x.txt");
    fs::create_directory(dir / "C.PDT");
    fs::create_symlink(dir / "b.pdt", dir / "d.pdt");
    fs::create_symlink(dir / "C.PDT", dir / "e.pdt");
    const std::vector<std::string> regular = {"A.PDT", "b.pdt", "d.pdt"};
    EXPECT_EQ(fileNamesNoCase(dir, "*.pdt"), regular);
    const FolderListing listing(dir);
    fs::remove(dir / "x.txt");
    touch("Late.PDT");  // made by someone else: a standing reading does not know it
    EXPECT_EQ(fileNamesNoCase(dir, "*.pdt"), regular);
    EXPECT_EQ(removeMatching(dir, "a.*"), 1);
    noteFileMade(dir / "Late.PDT");
    EXPECT_EQ(fileNamesNoCase(dir, "*.PDT"), (std::vector<std::string>{"Late.PDT", "b.pdt", "d.pdt"}));
}

TEST(Wildcard, Table) {
    struct Case { const char* pattern; const char* name; bool match; };
    const Case cases[] = {
        {"*.PDT", "01a.pdt", true},  {"*.PDT", "01a.pdtx", false}, {"??SKJKN.PZA", "12skjkn.pza", true},
        {"??SKJKN.PZA", "1skjkn.pza", false}, {"*", "", true},     {"a*b*c", "aXXbYc", true},
        {"a*b*c", "aXXbY", false},   {"*.csv", "重量.CSV", true},   {"KE*ON", "keson", true},
    };
    for (const auto& c : cases) EXPECT_EQ(wildcardMatchNoCase(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(FilesFolder, FindsProgramsWithoutExe) {
    fs::path exe = dir / "qmscal";
    std::ofstream(exe) << "#!/bin/sh\n";
    fs::permissions(exe, fs::perms::owner_all);
    auto p = findProgram(dir, "QMSCAL.EXE");
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->filename(), "qmscal");
    EXPECT_FALSE(findProgram(dir, "Drawout.exe").has_value());
    touch("drawout");  // not executable
    EXPECT_FALSE(findProgram(dir, "Drawout.exe").has_value());
}

TEST(ExecutableFolder, IsTheFolderOfThisTest) {
    fs::path f = executableFolder();
    EXPECT_TRUE(fs::exists(f / "platform_tests"));
}

}  // namespace
