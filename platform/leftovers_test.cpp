// What runs that ended before their files did leave: the files a live writer holds stay, on
// any machine and in any PID namespace; where the file system keeps no locks the names tell
// the machine; and a set killed at any step of its commit is found whole by the next run.
#include "platform/leftovers.h"
#include "platform/replacement_batch.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

class LeftoversFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kz_leftovers_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override {
        pretendLocksUnsupported(false);
        pretendExchangeUnsupported(false);
        watchCommitSteps({});
        fs::remove_all(dir);
    }
    static void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    static std::string bytes(const fs::path& p) { return readFileBytes(p).value_or("(none)"); }
    static std::set<std::string> names(const fs::path& in) {
        std::set<std::string> n;
        for (const auto& e : fs::directory_iterator(in)) n.insert(e.path().filename().string());
        return n;
    }
    // A process number that ran and no longer does.
    static pid_t endedProcess() {
        const pid_t gone = ::fork();
        if (gone == 0) _exit(0);
        ::waitpid(gone, nullptr, 0);
        return gone;
    }
    fs::path dir;
};

// A child that holds the lock of the file, as its writer does, until it is told to end.
class LockHolder {
public:
    explicit LockHolder(const fs::path& file) {
        if (::pipe(ready_) != 0 || ::pipe(end_) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(file.c_str(), O_WRONLY);
            struct flock whole {};
            whole.l_type = F_WRLCK;
            whole.l_whence = SEEK_SET;
            const char ok = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &whole) == 0 ? 'y' : 'n';
            if (::write(ready_[1], &ok, 1) != 1) _exit(1);
            char c;
            while (::read(end_[0], &c, 1) < 0 && errno == EINTR) {
            }
            _exit(0);
        }
        char ok = 'n';
        if (::read(ready_[0], &ok, 1) != 1) ok = 'n';
        holding_ = ok == 'y';
    }
    ~LockHolder() { end(); }
    bool holding() const { return holding_; }
    void end() {
        if (pid_ <= 0) return;
        const char c = 'x';
        if (::write(end_[1], &c, 1) != 1) ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        for (int fd : {ready_[0], ready_[1], end_[0], end_[1]}) ::close(fd);
    }

private:
    int ready_[2] = {-1, -1}, end_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool holding_ = false;
};

// A file beside its target of a process that does not run here (another machine's, or one of
// another PID namespace), whose lock another process holds, survives the start of a program in
// that folder and in the data file's folder; its twin that nobody holds goes. Once the holder
// has ended, it goes too.
TEST_F(LeftoversFolder, AFileWhoseLockAnotherProcessHoldsStays) {
    ASSERT_NE(::kill(3999999, 0), 0);
    put(dir / "DT_PATH", (dir / "data" / "caisson").string() + "\r\n");
    const std::string held = ".kz~3999999~0f3a9c4d2e1b7a65", free = ".kz~3999999~0f3a9c4d2e1b7a66";
    for (const fs::path& in : {dir, dir / "data"}) {
        put(in / held, "written now");
        put(in / free, "left by a killed run");
    }
    {
        LockHolder program(dir / held), data(dir / "data" / held);
        ASSERT_TRUE(program.holding() && data.holding());
        recoverInterruptedCommits(dir);
        removeKilledRunLeftovers(dir);
        EXPECT_EQ(names(dir), (std::set<std::string>{"DT_PATH", "data", held}));
        EXPECT_EQ(names(dir / "data"), (std::set<std::string>{held}));
        EXPECT_EQ(bytes(dir / held), "written now");
    }
    removeKilledRunLeftovers(dir);
    EXPECT_EQ(names(dir), (std::set<std::string>{"DT_PATH", "data"}));
    EXPECT_TRUE(names(dir / "data").empty());
}

// A program started in a PID namespace of its own, where the numbers of the processes
// outside (this one's) do not run, removes the leftovers of `dir`: its exit code (77: no
// such namespace can be made here).
int startInAnotherPidNamespace(const fs::path& dir) {
    const pid_t writer = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (::unshare(CLONE_NEWPID) != 0) _exit(77);
        const pid_t inside = ::fork();
        if (inside == 0) {
            // The writer's number does not run in here.
            if (::kill(writer, 0) == 0) _exit(78);
            removeKilledRunLeftovers(dir);
            _exit(0);
        }
        int status = 0;
        ::waitpid(inside, &status, 0);
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 2);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The case: a program started in a PID namespace of its own while a file is being
// written beside its target outside: the file stays, and the writer puts it in place.
TEST_F(LeftoversFolder, AFileBeingWrittenStaysForAProgramOfAnotherPidNamespace) {
    TextWriter w;
    ASSERT_TRUE(w.openReplacing(dir / "00HAKOU.PDT"));
    w.line("page");
    ASSERT_TRUE(w.good());
    const int started = startInAnotherPidNamespace(dir);
    if (started == 77) GTEST_SKIP() << "no PID namespace can be made here";
    ASSERT_EQ(started, 0);
    ASSERT_EQ(names(dir).size(), 2u) << "the file beside is gone";  // and the data folder
    EXPECT_TRUE(w.close()) << writeErrorText(w.error(), w.path());
    EXPECT_EQ(bytes(dir / "00HAKOU.PDT"), "page\r\n");
}

// So does a file of a set written whole and closed, that waits beside its target for the
// set's commit (over a file that stands and as a new one): the commit puts both in place.
TEST_F(LeftoversFolder, AFileWaitingForItsSetsCommitStaysForAProgramOfAnotherPidNamespace) {
    put(dir / "00HAKOU.PDT", "earlier");
    ReplacementBatch batch;
    ASSERT_TRUE(writeTextLines(dir / "00HAKOU.PDT", {"page"}));
    ASSERT_TRUE(writeTextLines(dir / "00KsZu.PZA", {"figure"}));
    ASSERT_EQ(batch.size(), 2u);
    const int started = startInAnotherPidNamespace(dir);
    if (started == 77) GTEST_SKIP() << "no PID namespace can be made here";
    ASSERT_EQ(started, 0);
    EXPECT_EQ(names(dir).size(), 4u) << "a file beside is gone";  // and the data folder
    const ReplaceResult r = batch.commit();
    EXPECT_TRUE(r.ok()) << writeErrorText(r.why, r.path);
    EXPECT_EQ(bytes(dir / "00HAKOU.PDT"), "page\r\n");
    EXPECT_EQ(bytes(dir / "00KsZu.PZA"), "figure\r\n");
    EXPECT_EQ(names(dir), (std::set<std::string>{"00HAKOU.PDT", "00KsZu.PZA", "data"}));
}

// Where the file system keeps no locks, a writer's file beside its target carries the machine
// in its name; only the files of this machine (and those named without one) whose process has
// ended go, never another machine's.
TEST_F(LeftoversFolder, WithoutLocksOnlyThisMachinesEndedRunsGo) {
    pretendLocksUnsupported(true);
    TextWriter w;
    ASSERT_TRUE(w.openReplacing(dir / "00HAKOU.PDT"));
    std::string made;
    for (const std::string& n : names(dir))
        if (n.rfind(".kz~", 0) == 0) made = n;
    const std::string self = ".kz~" + std::to_string(::getpid()) + "~";
    ASSERT_EQ(made.rfind(self, 0), 0u) << made;
    const std::size_t machineAt = made.find('~', self.size());
    ASSERT_NE(machineAt, std::string::npos) << "no machine in " << made;
    const std::string machine = made.substr(machineAt + 1);
    EXPECT_FALSE(machine.empty());
    w.line("page");
    ASSERT_TRUE(w.close());
    EXPECT_EQ(names(dir), (std::set<std::string>{"00HAKOU.PDT", "data"}));

    const std::string dead = ".kz~" + std::to_string(endedProcess()) + "~0123456789abcdef";
    const pid_t alive = ::fork();
    if (alive == 0) {
        ::pause();
        _exit(0);
    }
    const std::string live = ".kz~" + std::to_string(alive) + "~0123456789abcdef";
    const std::string ofHere = dead + "~" + machine, ofThere = dead + "~otherhost.4026531836",
                      liveHere = live + "~" + machine, older = dead;
    for (const std::string& n : {ofHere, ofThere, liveHere, older}) put(dir / n, "beside");
    removeKilledRunLeftovers(dir);
    EXPECT_EQ(names(dir), (std::set<std::string>{"00HAKOU.PDT", "data", ofThere, liveHere}));
    ::kill(alive, SIGKILL);
    ::waitpid(alive, nullptr, 0);
}

// The child of a fork that writes (after its parent has written) names its files with its
// own number: killed while writing, where the file system keeps no locks, its file goes with
// the next run, as its parent still runs.
TEST_F(LeftoversFolder, WithoutLocksAForkedWritersFileCarriesItsOwnNumber) {
    pretendLocksUnsupported(true);
    ASSERT_TRUE(writeTextLines(dir / "00HAKOU.PDT", {"the parent's page"}));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TextWriter w;
        if (!w.openReplacing(dir / "00KsZu.PZA")) _exit(3);
        w.line("figure");
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::string left;
    for (const std::string& n : names(dir))
        if (n.rfind(".kz~", 0) == 0) left = n;
    EXPECT_EQ(left.rfind(".kz~" + std::to_string(child) + "~", 0), 0u) << left;
    removeKilledRunLeftovers(dir);
    EXPECT_EQ(names(dir), (std::set<std::string>{"00HAKOU.PDT", "data"}));
}

// A set of eight files in two folders (six that stand, two new), its commit killed at every
// step, where the file system exchanges names and where it cannot: the next start of a
// program in the folder finds every file of the last set, or every file of the new one, and
// nothing beside them.
TEST_F(LeftoversFolder, ASetKilledAtAnyStepOfItsCommitIsFoundWhole) {
    put(dir / "DT_PATH", (dir / "data" / "caisson").string() + "\r\n");
    const std::vector<fs::path> targets = {dir / "data" / "a.csv", dir / "data" / "b.csv", dir / "data" / "new.csv",
                                           dir / "data" / "c.csv", dir / "page.pdt",       dir / "fig1.pza",
                                           dir / "new.pza",        dir / "fig2.pza"};
    for (const bool exchange : {true, false}) {
        bool finished = false;
        std::set<std::string> outcomes;
        for (int at = 1; !finished && at < 100; ++at) {
            SCOPED_TRACE(std::string(exchange ? "exchange" : "no exchange") + ", killed at step " + std::to_string(at));
            for (const fs::path& t : targets) {
                fs::remove(t);
                if (t.filename().string().rfind("new", 0) != 0) put(t, "old\r\n");
            }
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                pretendExchangeUnsupported(!exchange);
                int steps = 0;
                watchCommitSteps([&](const fs::path&) {
                    if (++steps == at) ::raise(SIGKILL);
                    return 0;
                });
                ReplacementBatch batch(dir);
                for (const fs::path& t : targets)
                    if (!writeTextLines(t, {"new"})) _exit(2);
                _exit(batch.commit().ok() ? 0 : 1);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            finished = WIFEXITED(status);
            if (finished) ASSERT_EQ(WEXITSTATUS(status), 0);
            else ASSERT_TRUE(WIFSIGNALED(status));
            recoverInterruptedCommits(dir);
            removeKilledRunLeftovers(dir);
            // A: the last set (a new file not there), B: the new one.
            std::string seen;
            for (const fs::path& t : targets) {
                const bool isNew = t.filename().string().rfind("new", 0) == 0;
                const std::string b = bytes(t);
                seen += b == "new\r\n" ? 'B' : b == (isNew ? "(none)" : "old\r\n") ? 'A' : '?';
            }
            EXPECT_TRUE(seen == "AAAAAAAA" || seen == "BBBBBBBB") << seen;
            outcomes.insert(seen);
            std::set<std::string> here = {"DT_PATH", "data", "page.pdt", "fig1.pza", "fig2.pza"};
            std::set<std::string> data = {"a.csv", "b.csv", "c.csv"};
            if (seen == "BBBBBBBB") {
                here.insert("new.pza");
                data.insert("new.csv");
            }
            EXPECT_EQ(names(dir), here);
            EXPECT_EQ(names(dir / "data"), data);
        }
        EXPECT_TRUE(finished);
        EXPECT_EQ(outcomes.size(), 2u) << "a kill both before and after the set went in place";
    }
}

// Records the next start does not act on: another user's (here of a set of two killed after
// its first file went in place), bytes that are no record, and a record cut short. Nothing
// moves, no file they name is removed, and they stay; the user's own record, once it is
// theirs again, makes the set whole.
TEST_F(LeftoversFolder, ARecordThatIsNotTheUsersOrNotWholeIsLeftAlone) {
    const fs::path first = dir / "page.pdt", second = dir / "data" / "rows.csv";
    put(first, "old\r\n");
    put(second, "old\r\n");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int steps = 0;
        // The record, the first exchange, then the kill.
        watchCommitSteps([&](const fs::path&) {
            if (++steps == 3) ::raise(SIGKILL);
            return 0;
        });
        ReplacementBatch batch(dir);
        if (!writeTextLines(first, {"new"}) || !writeTextLines(second, {"new"})) _exit(2);
        batch.commit();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(bytes(first), "new\r\n");
    std::string record;
    for (const std::string& n : names(dir))
        if (n.rfind(".kzc~", 0) == 0) record = n;
    ASSERT_FALSE(record.empty());
    const std::string whole = bytes(dir / record);
    const std::string dead = std::to_string(endedProcess());
    put(dir / (".kzc~" + dead + "~0123456789abcdef"), "not a record");
    put(dir / (".kzc~" + dead + "~0123456789abcdee"), whole.substr(0, whole.size() / 2));
    const std::set<std::string> here = names(dir), data = names(dir / "data");
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown((dir / record).c_str(), 65534, 65534), 0);
        recoverInterruptedCommits(dir);
        removeKilledRunLeftovers(dir);
        EXPECT_EQ(names(dir), here);
        EXPECT_EQ(names(dir / "data"), data);
        EXPECT_EQ(bytes(first), "new\r\n");
        EXPECT_EQ(bytes(second), "old\r\n");
        ASSERT_EQ(::chown((dir / record).c_str(), 0, 0), 0);
    }
    recoverInterruptedCommits(dir);
    removeKilledRunLeftovers(dir);
    EXPECT_EQ(bytes(first), "old\r\n");
    EXPECT_EQ(bytes(second), "old\r\n");
    EXPECT_EQ(names(dir), (std::set<std::string>{"data", "page.pdt", ".kzc~" + dead + "~0123456789abcdef",
                                                 ".kzc~" + dead + "~0123456789abcdee"}));
    EXPECT_EQ(names(dir / "data"), std::set<std::string>{"rows.csv"});
}

}  // namespace
}  // namespace platform
