#include "platform/process.h"

#include "platform/textfile.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

class ChildProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kz_proc_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(ChildProcessTest, RunsInTheWorkingFolderWithVerbatimArguments) {
    // The arguments reach the child as they are: no shell expands them.
    const std::string tricky = "a b;$(touch pwned)*";
    int code = runAndWait("/bin/sh", {"-c", "pwd > where.txt; printf '%s' \"$1\" > arg.txt; exit 3", "sh", tricky}, dir);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(readFileBytes(dir / "where.txt").value(), fs::canonical(dir).string() + "\n");
    EXPECT_EQ(readFileBytes(dir / "arg.txt").value(), tricky);
    EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST_F(ChildProcessTest, TheGivenVariablesSetOverTheEnvironment) {
    ::setenv("KZ_PROC_KEPT", "kept", 1);
    ::setenv("KZ_PROC_GIVEN", "old", 1);
    ChildProcess p;
    ASSERT_TRUE(p.start("/bin/sh", {"-c", "printf '%s %s %s' \"$KZ_PROC_KEPT\" \"$KZ_PROC_GIVEN\" \"$KZ_PROC_NEW\" > env.txt"},
                        dir, {"KZ_PROC_GIVEN=new", "KZ_PROC_NEW=a=b"}));
    EXPECT_EQ(p.wait(), 0);
    EXPECT_EQ(readFileBytes(dir / "env.txt").value(), "kept new a=b");
    EXPECT_STREQ(::getenv("KZ_PROC_GIVEN"), "old") << "this program's own environment stays";
}

TEST_F(ChildProcessTest, PollsUntilTheEnd) {
    ChildProcess p;
    ASSERT_TRUE(p.start("/bin/sh", {"-c", "sleep 0.2; exit 7"}, dir));
    EXPECT_TRUE(p.running());
    EXPECT_FALSE(p.poll().has_value());
    std::optional<int> code;
    for (int i = 0; i < 500 && !code; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        code = p.poll();
    }
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 7);
    EXPECT_FALSE(p.running());
    EXPECT_EQ(p.wait(), 7);
}

TEST_F(ChildProcessTest, FailuresAndSignals) {
    EXPECT_EQ(runAndWait(dir / "no-such-program", {}, dir), -1);
    EXPECT_EQ(runAndWait("/bin/sh", {"-c", "exit 0"}, dir / "missing-folder"), -1);
    EXPECT_EQ(runAndWait("/bin/sh", {"-c", "kill -9 $$"}, dir), 128 + 9);
}

}  // namespace
