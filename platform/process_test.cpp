/*
 * Runs real /bin/sh children in a temporary folder and checks what they leave behind: files they
 * write, their exit codes and their piped output. The scripts use short sleeps and the loops have
 * upper bounds, so a child that hangs fails a test instead of stalling its loop.
 */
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
        // The pid in the name keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("kz_proc_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(ChildProcessTest, RunsInTheWorkingFolderWithVerbatimArguments) {
    // The arguments reach the child as they are: no shell expands them.
    const std::string tricky = "a b;$(touch pwned)*";
    // After the script, "sh" fills $0, so the tricky text arrives as $1.
    int code = runAndWait("/bin/sh", {"-c", "pwd > where.txt; printf '%s' \"$1\" > arg.txt; exit 3", "sh", tricky}, dir);
    EXPECT_EQ(code, 3);
    // The temporary folder may be reached through a symbolic link, while the child's pwd gives the
    // resolved path.
    EXPECT_EQ(readFileBytes(dir / "where.txt").value(), fs::canonical(dir).string() + "\n");
    EXPECT_EQ(readFileBytes(dir / "arg.txt").value(), tricky);
    EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST_F(ChildProcessTest, TheGivenVariablesSetOverTheEnvironment) {
    ::setenv("KZ_PROC_KEPT", "kept", 1);
    ::setenv("KZ_PROC_GIVEN", "old", 1);
    ChildProcess p;
    // The value "a=b" shows that only the first '=' separates a name from its value.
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
    // This relies on the child's 0.2 second sleep outlasting the start.
    EXPECT_FALSE(p.poll().has_value());
    std::optional<int> code;
    // 500 rounds of 10 ms give the child at least 5 seconds.
    for (int i = 0; i < 500 && !code; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        code = p.poll();
    }
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 7);
    EXPECT_FALSE(p.running());
    // The last poll has already reaped the child, so wait must answer from the stored code.
    EXPECT_EQ(p.wait(), 7);
}

TEST_F(ChildProcessTest, FailuresAndSignals) {
    EXPECT_EQ(runAndWait(dir / "no-such-program", {}, dir), -1);
    EXPECT_EQ(runAndWait("/bin/sh", {"-c", "exit 0"}, dir / "missing-folder"), -1);
    EXPECT_EQ(runAndWait("/bin/sh", {"-c", "kill -9 $$"}, dir), 128 + 9);
}

}  // namespace

namespace {

// What a child writes on its standard output comes back whole, however much it is (more
// than a pipe holds), and its standard error stays this program's; a reading with a time
// limit returns when the time is up, and a child that does not end can be ended.
TEST_F(ChildProcessTest, StandardOutputIsReadAndALingeringChildEnded) {
    std::string said;
    EXPECT_EQ(runAndWait("/bin/sh", {"-c", "printf 'one\\ntwo'; head -c 200000 /dev/zero | tr '\\0' x; exit 4"}, dir,
                         said),
              4);
    // "one", a newline and "two" make the 7 bytes ahead of the filler.
    ASSERT_EQ(said.size(), 7u + 200000u);
    EXPECT_EQ(said.substr(0, 7), "one\ntwo");
    EXPECT_EQ(said.find_first_not_of('x', 7), std::string::npos);

    ChildProcess p;
    // With exec, sleep takes over the shell's pid, so the kill below reaches it directly and no
    // grandchild keeps the pipe open.
    ASSERT_TRUE(p.startReadingOutput("/bin/sh", {"-c", "echo started; exec sleep 60"}, dir));
    std::string out;
    const auto before = std::chrono::steady_clock::now();
    // The line may arrive in pieces or after several time limits, hence the search for its
    // newline.
    while (out.find('\n') == std::string::npos && p.readOutput(out, 100)) {
        ASSERT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(20));
    }
    EXPECT_EQ(out, "started\n");
    EXPECT_TRUE(p.readOutput(out, 50)) << "the output goes on while the child runs";
    p.kill();
    // kill only sends the signal; wait reaps the child and turns SIGKILL into 137.
    EXPECT_EQ(p.wait(), 128 + 9);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(20));
}

}  // namespace
