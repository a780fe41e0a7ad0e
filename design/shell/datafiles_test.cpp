/*
 * Checks the path splitting, the save-path rules and the file copies and deletions against real
 * files in temporary folders. The tests on files first write names that must be handled next to
 * near misses that must be left alone, then call the function once or twice and look at what
 * stands in the folder. One test also limits how many bytes can be written, a setting outside its
 * own folder that it has to take back before it ends.
 */
#include "design/shell/datafiles.h"
#include "platform/textfile.h"
#include "design/shell/test_support.h"

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;

// Each row gives a path and the stem, folder and name expected from it. The rows with dotted
// folders show that only a dot inside the file name cuts, and "b.c.QJ2" that only its last dot
// does. In "/a/.hidden" the dot stands at 3, exactly where the name starts, so the name stays
// whole.
TEST(SplitDataPath, TableOfPaths) {
    struct Case { const char* path; const char* stem; const char* folder; const char* name; };
    const Case cases[] = {
        {"/home/u/データ/防波堤.QJ3", "/home/u/データ/防波堤", "/home/u/データ/", "防波堤"},
        {"/data/v1.2/case.QJ3", "/data/v1.2/case", "/data/v1.2/", "case"},
        {"/data/v1.2/case", "/data/v1.2/case", "/data/v1.2/", "case"},
        {"/data/old.gen/b.c.QJ2", "/data/old.gen/b.c", "/data/old.gen/", "b.c"},
        {"/data/x.qjk", "/data/x", "/data/", "x"},
        {"case.QJ3", "case", "", "case"},
        {"港外.QJ3", "港外", "", "港外"},
        {"/a/.hidden", "/a/.hidden", "/a/", ".hidden"},
        {"/a/long.extension", "/a/long", "/a/", "long"},
    };
    for (const auto& c : cases) {
        CurrentFile f;
        splitDataPath(f, c.path);
        // The path itself must come back unchanged, extension included.
        EXPECT_EQ(f.path, c.path);
        EXPECT_EQ(f.stem, c.stem) << c.path;
        EXPECT_EQ(f.folder, c.folder) << c.path;
        EXPECT_EQ(f.name, c.name) << c.path;
    }
}

// The same object is split twice, so that the values of the first path are there to be kept when
// the empty one follows.
TEST(SplitDataPath, EmptyPathOnlyMakesTheDataSetUntitled) {
    CurrentFile f;
    splitDataPath(f, "/d/a.QJ3");
    splitDataPath(f, "");
    EXPECT_EQ(f.name, "無題");
    EXPECT_EQ(f.path, "/d/a.QJ3");
    EXPECT_EQ(f.stem, "/d/a");
    EXPECT_EQ(f.folder, "/d/");
}

TEST(DataPathLength, TwoHundredFiftyFiveBytesAreRefused) {
    EXPECT_FALSE(dataPathTooLong(std::string(254, 'a')));
    EXPECT_TRUE(dataPathTooLong(std::string(255, 'a')));
    // A kanji takes two bytes in the system code page but three in UTF-8. The string therefore
    // holds 381 bytes while its width is 254, and a check on size() would wrongly refuse it.
    std::string kanji;
    for (int i = 0; i < 127; ++i) kanji += "堤";
    EXPECT_FALSE(dataPathTooLong(kanji)) << "127 kanji are 254 bytes";
    EXPECT_TRUE(dataPathTooLong(kanji + "a"));
}

// Another extension is kept and added to, not replaced: "wall.txt" becomes "wall.txt.QJ3". A path
// that already ends with the extension keeps its own letter case.
TEST(CompleteSavePath, AddsTheExtensionWhenItIsNotThere) {
    EXPECT_EQ(completeSavePath("/d/wall"), "/d/wall.QJ3");
    EXPECT_EQ(completeSavePath("/d/wall.QJ3"), "/d/wall.QJ3");
    EXPECT_EQ(completeSavePath("/d/wall.qj3"), "/d/wall.qj3");
    EXPECT_EQ(completeSavePath("/d/wall.txt"), "/d/wall.txt.QJ3");
    EXPECT_EQ(completeSavePath("/d.v2/wall"), "/d.v2/wall.QJ3");
}

TEST(DeleteOldResults, MatchesNamesWhateverTheirCase) {
    test::TempFolder dir;
    const std::vector<std::string> outputs = {
        "01abc.pdt", "02X.PDT", "Bpage.pfm", "f1.PFM", "b_fig.pzk", "M_1.Pzk", "chklst01.PFM", "chkcnt.tmp",
        "CHKLIST.TMP", "vexres.dat", "VEXHSK.DAT", "vexsbl.DAT", "VEXMTM.dat", "99skjkn.pza", "Xskjkns.PZA",
        "1haatsu.pza", "tsunami.PZA", "2JIJYU.pza", "3furyokua.PZA", "furyokud.pza", "DOSUI.PZA", "4uragome.pza",
        "shiji.pza", "kekA.pza", "KEKB.PZA", "genkai.pza", "SUBERIL.pza", "hskkj.PZA", "snaka.pza", "trial.pza",
        "地盤反力図構成点1.csv", "合成地盤反力図構成点.CSV", "裏込抵抗計算結果A.csv"};
    // Near misses of the patterns: "C_1.PZK" and "Apage.PFM" start with the wrong letter,
    // "SKJKN.PZA.bak" goes on after the pattern ends, and "a.PZA" has the extension but none of
    // the listed endings.
    const std::vector<std::string> kept = {"VEXJKN.CAL", "VEXJKN.ORG", "wall.QJ3", "a.PZA", "SKJKN.PZA.bak",
                                           "C_1.PZK", "Apage.PFM", "TIBULANK.DAT", "図.CSV"};
    for (const auto& f : outputs) test::writeFile(dir.path() / f, "x");
    for (const auto& f : kept) test::writeFile(dir.path() / f, "x");
    EXPECT_EQ(deleteOldResults(dir.path()), static_cast<int>(outputs.size()));
    for (const auto& f : outputs) EXPECT_FALSE(fs::exists(dir.path() / f)) << f;
    for (const auto& f : kept) EXPECT_TRUE(fs::exists(dir.path() / f)) << f;
    // The cleanup leaves the process in the program folder, and this holds callers to that effect.
    EXPECT_EQ(fs::current_path(), dir.path());
    EXPECT_EQ(deleteOldResults(dir.path()), 0) << "nothing left: nothing happens";
}

TEST(CopySideFiles, ListedSuffixesOnly) {
    test::TempFolder dir;
    const std::string oldStem = (dir.path() / "old").string();
    const std::string newStem = (dir.path() / "新しい").string();
    for (const char* s : {"_TURES.CSV", ".KFD", "_HtTrl_ShosaT.CSV", ".KFU", ".SBF", ".SPT"})
        test::writeFile(oldStem + s, std::string("old") + s);
    // Stands in the way of a copy, to show that an existing target is replaced.
    test::writeFile(newStem + ".KFD", "stale");
    const SideFileCopies copies = copySideFiles(oldStem, newStem);
    EXPECT_EQ(copies.copied, 3);
    EXPECT_TRUE(copies.failed.empty());
    EXPECT_EQ(test::readFile(newStem + "_TURES.CSV"), "old_TURES.CSV");
    EXPECT_EQ(test::readFile(newStem + ".KFD"), "old.KFD") << "an older side file of the new name is replaced";
    EXPECT_EQ(test::readFile(newStem + "_HtTrl_ShosaT.CSV"), "old_HtTrl_ShosaT.CSV");
    // The first three exist under the old stem but are not on the suffix list; "_TUTRL.CSV" is on
    // the list but was never written for the old stem.
    for (const char* s : {".KFU", ".SBF", ".SPT", "_TUTRL.CSV"}) EXPECT_FALSE(fs::exists(newStem + s)) << s;
}

// A disk that fills up during the copies: the side file being copied is not cut, the
// earlier file of the new name stays whole, nothing unfinished is left, and the side files
// that did not come along are named in order.
TEST(CopySideFiles, FullDiskKeepsEarlierFilesWholeAndNamesWhatWasNotCopied) {
    test::TempFolder dir;
    const std::string oldStem = (dir.path() / "A").string();
    const std::string newStem = (dir.path() / "B").string();
    // The sizes decide where the space runs out: the first copy uses its 10 bytes, the second
    // stops after 20,480 of its 79,699, and the third finds no room for its 300.
    test::writeFile(oldStem + "_TURES.CSV", std::string(10, 'r'));
    test::writeFile(oldStem + "_TUTRL.CSV", std::string(79699, 't'));
    test::writeFile(oldStem + "_TUBSP.CSV", std::string(300, 's'));
    test::writeFile(newStem + "_TUTRL.CSV", "earlier B trial");
    // Room for the first file (10 bytes) and 20 480 bytes of the second.
    platform::failWritesAfter(10 + 20480);
    const SideFileCopies copies = copySideFiles(oldStem, newStem);
    // Lifted before anything else is done, since the limit would also hit writes of later tests.
    platform::failWritesAfter(std::nullopt);
    EXPECT_EQ(copies.copied, 1);
    // The failed files are listed under their old names, in the order of the suffix list. The
    // third one appears too, which shows that the loop went on after the second failed.
    EXPECT_EQ(copies.failed, (std::vector<std::string>{oldStem + "_TUTRL.CSV", oldStem + "_TUBSP.CSV"}));
    EXPECT_EQ(test::readFile(newStem + "_TURES.CSV"), std::string(10, 'r'));
    EXPECT_EQ(test::readFile(newStem + "_TUTRL.CSV"), "earlier B trial");
    EXPECT_FALSE(fs::exists(newStem + "_TUBSP.CSV"));
    // Counting every entry catches a leftover under a name the test could not predict.
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 5) << "three of A, two of B, nothing unfinished";
}

// Five names with three extensions make the fifteen. Both parts must match: "VEXJKN.CAL" goes
// while "VEXJKN.STR" stays.
TEST(StaleWorkFiles, FifteenNamesInAnyCase) {
    test::TempFolder dir;
    for (const char* f : {"VEXJKN.CAL", "vexblk.org", "VEXTSU.EDT", "VEXKNT.STR", "VEXJKN.STR", "VEXHAP.DAT"})
        test::writeFile(dir.path() / f, "x");
    deleteStaleWorkFiles(dir.path());
    for (const char* f : {"VEXJKN.CAL", "vexblk.org", "VEXTSU.EDT"}) EXPECT_FALSE(fs::exists(dir.path() / f)) << f;
    for (const char* f : {"VEXKNT.STR", "VEXJKN.STR", "VEXHAP.DAT"}) EXPECT_TRUE(fs::exists(dir.path() / f)) << f;
}

}  // namespace
}  // namespace design
