#include "platform/replacement_batch.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <unistd.h>

namespace platform {
namespace {

class BatchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kz_batch_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "beside");
    }
    void TearDown() override {
        failWritesAfter(std::nullopt);
        pretendExchangeUnsupported(false);
        watchCommitSteps({});
        fs::remove_all(dir);
    }
    void put(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    std::string bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The names in the folders, the hidden ones of files written beside their targets too.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(dir)) out.push_back(fs::relative(e.path(), dir).string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Two files that stand and one that a set makes, in two folders.
    void writeSet() {
        ASSERT_TRUE(writeTextLines(dir / "page.pdt", {"new page"}));
        ASSERT_TRUE(writeTextLines(dir / "beside" / "rows.csv", {"new rows"}));
        TextWriter w;
        ASSERT_TRUE(w.openReplacing(dir / "beside" / "made.csv"));
        w.line("made");
        ASSERT_TRUE(w.close());
    }
    fs::path dir;
};

TEST_F(BatchFolder, ASetGoesInPlaceOnlyAtItsCommit) {
    put(dir / "page.pdt", "old page\r\n");
    put(dir / "beside" / "rows.csv", "old rows\r\n");
    const std::vector<std::string> before = names();
    ReplacementBatch batch;
    writeSet();
    EXPECT_EQ(batch.size(), 3u);
    EXPECT_EQ(bytes(dir / "page.pdt"), "old page\r\n") << "closed whole, not yet in place";
    EXPECT_EQ(bytes(dir / "beside" / "rows.csv"), "old rows\r\n");
    EXPECT_FALSE(fs::exists(dir / "beside" / "made.csv"));
    ASSERT_TRUE(batch.commit().ok());
    EXPECT_EQ(bytes(dir / "page.pdt"), "new page\r\n");
    EXPECT_EQ(bytes(dir / "beside" / "rows.csv"), "new rows\r\n");
    EXPECT_EQ(bytes(dir / "beside" / "made.csv"), "made\r\n");
    std::vector<std::string> after = before;
    after.push_back("beside/made.csv");
    std::sort(after.begin(), after.end());
    EXPECT_EQ(names(), after) << "nothing left beside the targets";
    // After the commit a file goes in place when it is closed, as without a batch.
    ASSERT_TRUE(writeTextLines(dir / "page.pdt", {"later"}));
    EXPECT_EQ(bytes(dir / "page.pdt"), "later\r\n");
}

// A set given up (its batch ends without a commit), or one whose file could not be written
// whole, leaves every target as it was and nothing beside them.
TEST_F(BatchFolder, ASetGivenUpOrWithAFailedFileLeavesEveryTarget) {
    for (const bool failOne : {false, true}) {
        SCOPED_TRACE(failOne ? "a file fails" : "no commit");
        put(dir / "page.pdt", "old page\r\n");
        put(dir / "beside" / "rows.csv", "old rows\r\n");
        fs::remove(dir / "beside" / "made.csv");
        const std::vector<std::string> before = names();
        {
            ReplacementBatch batch;
            TextWriter page, rows, made;
            ASSERT_TRUE(page.openReplacing(dir / "page.pdt"));
            ASSERT_TRUE(rows.openReplacing(dir / "beside" / "rows.csv"));
            ASSERT_TRUE(made.openReplacing(dir / "beside" / "made.csv"));
            page.line("new page");
            rows.line("new rows");
            made.line("made");
            // Room for the page alone: the rows fail, the last file is not written.
            if (failOne) failWritesAfter(10);
            const ReplaceResult closed = closeWriters({&page, &rows, &made});
            failWritesAfter(std::nullopt);
            if (failOne) {
                EXPECT_EQ(closed.error, ReplaceError::WriteFailed);
                EXPECT_EQ(closed.path, dir / "beside" / "rows.csv");
                EXPECT_FALSE(made.isOpen());
            } else {
                EXPECT_TRUE(closed.ok());
            }
        }
        EXPECT_EQ(bytes(dir / "page.pdt"), "old page\r\n");
        EXPECT_EQ(bytes(dir / "beside" / "rows.csv"), "old rows\r\n");
        EXPECT_EQ(names(), before);
    }
}

// A file that cannot be put in place at the commit (here its folder has gone) puts back those
// placed before it: the first target holds its old bytes again.
TEST_F(BatchFolder, ACommitThatFailsPutsBackWhatItPlaced) {
    put(dir / "page.pdt", "old page\r\n");
    ReplacementBatch batch;
    writeSet();
    fs::remove_all(dir / "beside");
    const ReplaceResult r = batch.commit();
    EXPECT_EQ(r.error, ReplaceError::WriteFailed);
    EXPECT_EQ(r.path, dir / "beside" / "rows.csv");
    EXPECT_EQ(bytes(dir / "page.pdt"), "old page\r\n");
    EXPECT_EQ(names(), std::vector<std::string>{"page.pdt"});
}

TEST_F(BatchFolder, AFileWrittenTwiceInASetKeepsTheLaterOne) {
    ReplacementBatch batch;
    ASSERT_TRUE(writeTextLines(dir / "page.pdt", {"first"}));
    ASSERT_TRUE(writeTextLines(dir / "page.pdt", {"second"}));
    EXPECT_EQ(batch.size(), 1u);
    ASSERT_TRUE(batch.commit().ok());
    EXPECT_EQ(bytes(dir / "page.pdt"), "second\r\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"beside", "page.pdt"}));
}

// A set of eight files in two folders (six that stand, two new) whose fifth file cannot go in
// place, at each step of it: where the file system exchanges two names (one step), and where
// it cannot (its old file is first given a second name beside it, then the new one takes the
// target's name: two steps). Every target holds its old bytes again, the new ones are not
// there, nothing is left beside them and no record of the commit stays; the result names the
// fifth file and why.
TEST_F(BatchFolder, ACommitThatCannotPlaceItsFifthFilePutsEveryFileBack) {
    const std::vector<fs::path> targets = {dir / "beside" / "a.csv", dir / "beside" / "b.csv", dir / "beside" / "new.csv",
                                           dir / "beside" / "c.csv", dir / "page.pdt",         dir / "fig1.pza",
                                           dir / "new.pza",          dir / "fig2.pza"};
    const struct {
        bool exchange;
        int failAt;  // the step of the fifth file that fails
    } cases[] = {{true, 1}, {false, 1}, {false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.exchange ? "exchange" : "no exchange") + ", step " + std::to_string(c.failAt));
        for (const fs::path& t : targets) fs::remove(t);
        std::map<fs::path, std::string> before;
        for (const fs::path& t : targets) {
            if (t.filename().string().rfind("new", 0) == 0) continue;
            put(t, "old " + t.filename().string() + "\r\n");
            before[t] = bytes(t);
        }
        const std::vector<std::string> names0 = names();
        pretendExchangeUnsupported(!c.exchange);
        int stepsOfFifth = 0;
        watchCommitSteps([&](const fs::path& target) { return target == targets[4] && ++stepsOfFifth == c.failAt ? EPERM : 0; });
        ReplaceResult r;
        {
            ReplacementBatch batch(dir);
            for (const fs::path& t : targets) ASSERT_TRUE(writeTextLines(t, {"new " + t.filename().string()}));
            r = batch.commit();
            EXPECT_TRUE(batch.notRestored().empty());
        }
        watchCommitSteps({});
        pretendExchangeUnsupported(false);
        EXPECT_EQ(stepsOfFifth, c.failAt);
        EXPECT_EQ(r.error, ReplaceError::WriteFailed);
        EXPECT_EQ(r.path, targets[4]);
        EXPECT_EQ(r.why.number, EPERM);
        for (const auto& [t, b] : before) EXPECT_EQ(bytes(t), b) << t;
        EXPECT_EQ(names(), names0) << "a file left beside, or a record";
    }
}

// Where the file system cannot exchange names, a set still goes in place whole: every target
// its new bytes, nothing beside them, the old files gone.
TEST_F(BatchFolder, WithoutExchangeASetGoesInPlaceWhole) {
    put(dir / "page.pdt", "old page\r\n");
    put(dir / "beside" / "rows.csv", "old rows\r\n");
    pretendExchangeUnsupported(true);
    {
        ReplacementBatch batch(dir);
        writeSet();
        ASSERT_TRUE(batch.commit().ok());
    }
    EXPECT_EQ(bytes(dir / "page.pdt"), "new page\r\n");
    EXPECT_EQ(bytes(dir / "beside" / "rows.csv"), "new rows\r\n");
    EXPECT_EQ(bytes(dir / "beside" / "made.csv"), "made\r\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"beside", "beside/made.csv", "beside/rows.csv", "page.pdt"}));
}

}  // namespace
}  // namespace platform
