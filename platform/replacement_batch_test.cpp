#include "platform/replacement_batch.h"

#include <fstream>
#include <gtest/gtest.h>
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

}  // namespace
}  // namespace platform
