// Files written anew beside their targets: made exclusively under a name nobody can make
// beforehand, each a new file with the mode and group of the one it replaces, and what a
// killed run left beside them removed by the next run.
#include "platform/files.h"
#include "platform/leftovers.h"
#include "platform/not_a_file_test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <thread>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

class BesideFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kz_beside_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "program");
        folder = dir / "program";
    }
    void TearDown() override {
        tryBesideNamesFirst({});
        failWritesAfter(std::nullopt);
        fs::remove_all(dir);
    }
    std::set<std::string> names(const fs::path& in) const {
        std::set<std::string> n;
        for (const auto& e : fs::directory_iterator(in)) n.insert(e.path().filename().string());
        return n;
    }
    static void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    static mode_t modeOf(const fs::path& p) {
        struct stat st {};
        ::lstat(p.c_str(), &st);
        return st.st_mode & 07777;
    }
    fs::path dir, folder;
};

// Links planted at every name the writer used to make beside its targets (".kz~<pid>~<n>"),
// pointing at a file outside the folder: every file is still written, and the file outside
// keeps its bytes and its mode.
TEST_F(BesideFiles, ALinkPlantedAtANameOfTheOldPatternIsNeverFollowed) {
    const fs::path victim = dir / "victim.txt";
    put(victim, "secret");
    ::chmod(victim.c_str(), 0600);
    const std::string pid = std::to_string(::getpid());
    for (int n = 1; n <= 400; ++n) fs::create_symlink("../victim.txt", folder / (".kz~" + pid + "~" + std::to_string(n)));
    for (int i = 0; i < 40; ++i) {
        const fs::path file = folder / ("OUT" + std::to_string(i % 8) + ".PDT");
        ASSERT_TRUE(writeTextLines(file, {"page " + std::to_string(i)})) << file;
        EXPECT_EQ(readFileBytes(file).value(), "page " + std::to_string(i) + "\r\n");
        EXPECT_FALSE(fs::is_symlink(file));
    }
    EXPECT_EQ(readFileBytes(victim).value(), "secret");
    EXPECT_EQ(modeOf(victim), 0600u);
    for (int n = 1; n <= 400; ++n) EXPECT_TRUE(fs::is_symlink(folder / (".kz~" + pid + "~" + std::to_string(n))));
}

// A name that stands (a link to a file outside, a link to nothing, a file, a folder) is never
// opened: the writer passes on to a name of its own, and when every name it may try stands
// it writes nothing and says why.
TEST_F(BesideFiles, ANameThatStandsIsNeverOpened) {
    const fs::path victim = dir / "victim.txt";
    put(victim, "secret");
    ::chmod(victim.c_str(), 0600);
    fs::create_symlink("../victim.txt", folder / ".kz~1~a1");
    fs::create_symlink("../made-by-the-link.txt", folder / ".kz~1~a2");
    put(folder / ".kz~1~a3", "someone's");
    fs::create_directory(folder / ".kz~1~a4");
    const fs::path page = folder / "01PAGE.PDT";
    put(page, "old");
    tryBesideNamesFirst({".kz~1~a1", ".kz~1~a2", ".kz~1~a3", ".kz~1~a4"});
    ASSERT_TRUE(writeTextLines(page, {"new"}));
    EXPECT_EQ(readFileBytes(page).value(), "new\r\n");
    EXPECT_EQ(readFileBytes(victim).value(), "secret");
    EXPECT_EQ(modeOf(victim), 0600u);
    EXPECT_FALSE(fs::exists(dir / "made-by-the-link.txt"));
    EXPECT_EQ(readFileBytes(folder / ".kz~1~a3").value(), "someone's");

    std::vector<std::string> planted(40, ".kz~1~a1");
    tryBesideNamesFirst(planted);
    const ReplaceResult r = replaceFile(page, [](TextWriter& w) {
        w.line("newer");
        return true;
    });
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.why.at, WriteError::At::Folder);
    EXPECT_EQ(r.why.number, EEXIST);
    EXPECT_EQ(readFileBytes(page).value(), "new\r\n");
    EXPECT_EQ(readFileBytes(victim).value(), "secret");
    EXPECT_EQ(names(folder), (std::set<std::string>{".kz~1~a1", ".kz~1~a2", ".kz~1~a3", ".kz~1~a4", "01PAGE.PDT"}));
}

// Files of different groups and modes written anew one after the other, twice: each is a
// new file with its own mode and group, never another's; a reader that holds the old file
// keeps reading its bytes.
TEST_F(BesideFiles, EachFileKeepsItsOwnModeAndGroupAndAReaderItsBytes) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving files other groups needs the superuser";
    const struct {
        const char* name;
        gid_t group;
        mode_t mode;
    } files[] = {
        {"06HAATSU.PDT", 100, 0640}, {"06HAATSU.PZA", 0, 0640}, {"07A.PDT", 1, 0600},
        {"07B.CSV", 100, 0664},      {"07C.CSV", 2, 0604},      {"KENTOH", 0, 0644},
    };
    for (const auto& f : files) {
        put(folder / f.name, std::string("first ") + f.name);
        ASSERT_EQ(::chown((folder / f.name).c_str(), 0, f.group), 0);
        ASSERT_EQ(::chmod((folder / f.name).c_str(), f.mode), 0);
    }
    const int reader = ::open((folder / "06HAATSU.PDT").c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);
    for (int round = 0; round < 2; ++round)
        for (const auto& f : files) ASSERT_TRUE(writeTextLines(folder / f.name, {"run " + std::to_string(round)}));
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        struct stat st {};
        ASSERT_EQ(::stat((folder / f.name).c_str(), &st), 0);
        EXPECT_EQ(st.st_gid, f.group);
        EXPECT_EQ(st.st_mode & 07777, f.mode);
        EXPECT_EQ(st.st_nlink, 1u);
        EXPECT_EQ(readFileBytes(folder / f.name).value(), "run 1\r\n");
    }
    char held[64] = {};
    const ssize_t n = ::pread(reader, held, sizeof held - 1, 0);
    ::close(reader);
    EXPECT_EQ(std::string(held, n > 0 ? static_cast<std::size_t>(n) : 0), "first 06HAATSU.PDT");
    EXPECT_EQ(names(folder).size(), std::size(files)) << "a file left beside";
}

// A user who may not give the file its group: the new file's group gets no more than others
// have on the old one, so that no other group reads what only the old group could.
TEST_F(BesideFiles, AGroupThatCannotBeKeptGetsNoMoreThanOthers) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's view needs the superuser to set up";
    const fs::path file = folder / "04A.PDT";
    put(file, "old");
    ::chmod(folder.c_str(), 0777);
    ASSERT_EQ(::chown(file.c_str(), 65534, 0), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // A user (nobody) outside group 0.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(3);
        _exit(writeTextLines(file, {"new"}) ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// A killed run's files beside their targets go with the next run: only regular files of
// the writer's pattern of this user made by a process that no longer runs; a link, a
// folder, another user's file, a live process's file and other names stay. So do those of
// the data file's folder that DT_PATH names. The same holds where the run's reading of the
// program folder stands (the engine and the converter take the names from it), and that
// reading no longer names what went.
TEST_F(BesideFiles, AKilledRunsLeftoversGoWithTheNextRun) {
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const pid_t alive = ::fork();
    ASSERT_GE(alive, 0);
    if (alive == 0) {
        ::pause();
        _exit(0);
    }
    const std::string dead = ".kz~" + std::to_string(gone) + "~";
    const std::string live = ".kz~" + std::to_string(alive) + "~";
    const fs::path data = dir / "data";
    const fs::path outside = dir / "outside.txt";
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "with the run's reading of the folder" : "reading the folder");
        fs::remove_all(folder);
        fs::remove_all(data);
        fs::create_directory(folder);
        fs::create_directory(data);
        put(folder / "DT_PATH", (data / "caisson").string() + "\r\n");
        put(outside, "kept");
        for (const fs::path& in : {folder, data}) {
            put(in / (dead + "1"), "left by a killed run");           // old pattern
            put(in / (dead + "0f3a9c4d2e1b7a65"), "left as well");
            fs::create_symlink(outside, in / (dead + "2"));
            fs::create_directory(in / (dead + "3"));
            put(in / (live + "4"), "written now");
            put(in / (dead + "x5"), "not of the pattern");
            put(in / "KENTOH", "an output");
            if (::geteuid() == 0) {
                put(in / (dead + "6"), "another user's");
                ASSERT_EQ(::chown((in / (dead + "6")).c_str(), 65534, 65534), 0);
            }
        }
        std::optional<FolderListing> reading;
        if (listed) reading.emplace(folder);
        removeKilledRunLeftovers(folder);
        for (const fs::path& in : {folder, data}) {
            SCOPED_TRACE(in.string());
            std::set<std::string> expected = {dead + "2", dead + "3", live + "4", dead + "x5", "KENTOH"};
            if (::geteuid() == 0) expected.insert(dead + "6");
            if (in == folder) expected.insert("DT_PATH");
            EXPECT_EQ(names(in), expected);
            if (reading && in == folder) {
                EXPECT_EQ(std::set<std::string>(reading->names().begin(), reading->names().end()), expected);
            }
        }
        EXPECT_EQ(readFileBytes(outside).value(), "kept");
    }
    ::kill(alive, SIGKILL);
    ::waitpid(alive, nullptr, 0);
}

// What a writer made beside its target goes when the write fails; the failure says why
// (the disk is full), and the target stays.
TEST_F(BesideFiles, AFailedWriteSaysWhyAndLeavesNothingBeside) {
    const fs::path file = folder / "壁体重量.CSV";
    put(file, "earlier");
    failWritesAfter(3);
    const ReplaceResult full = replaceFile(file, [](TextWriter& w) {
        w.line("a new table, longer than the room left");
        return true;
    });
    failWritesAfter(std::nullopt);
    EXPECT_EQ(full.why.at, WriteError::At::Writing);
    EXPECT_EQ(writeErrorText(full.why, full.path), "ディスクの空き容量が不足しています。");
    EXPECT_EQ(lastWriteFailure().target, file);
    EXPECT_EQ(readFileBytes(file).value(), "earlier");
    EXPECT_EQ(names(folder), (std::set<std::string>{"壁体重量.CSV"}));

    ::chmod(file.c_str(), 0444);
    const ReplaceResult readOnly = replaceFile(file, [](TextWriter&) { return true; });
    EXPECT_EQ(readOnly.why.at, WriteError::At::Target);
    EXPECT_EQ(writeErrorText(readOnly.why, readOnly.path), "ファイルが読み取り専用です。");
    EXPECT_EQ(readFileBytes(file).value(), "earlier");
}

// While a reading of the folder stands (the engine's run), the files written anew there are
// found by another spelling, and a file removed by a pattern is no longer found.
TEST_F(BesideFiles, AStandingReadingOfTheFolderKnowsTheFilesWrittenSince) {
    const FolderListing names(folder);
    EXPECT_FALSE(findFileNoCase(folder, "06haatsu.pdt").has_value());
    ASSERT_TRUE(writeTextLines(folder / "06HAATSU.PDT", {"page"}));
    EXPECT_EQ(findFileNoCase(folder, "06haatsu.pdt"), folder / "06HAATSU.PDT");
    EXPECT_EQ(removeMatching(folder, "*.pdt"), 1);
    EXPECT_FALSE(findFileNoCase(folder, "06haatsu.pdt").has_value());
    EXPECT_EQ(names.names(), std::vector<std::string>{});
}

// Runs `attempt` in a child process: its exit code, or -1 when it had not ended after ten
// seconds (it waits, for a reader say) and was killed.
int endsOnItsOwn(const std::function<int()>& attempt) {
    const pid_t pid = ::fork();
    if (pid == 0) _exit(attempt());
    for (int step = 0; step < 2000; ++step) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

// Something that is not a regular file at a file's name (a FIFO, one a reader holds open, a
// socket, a folder): every writer of this layer, and the reader, refuse it at once without
// opening it for good or waiting, and say why; it stays what it was.
TEST_F(BesideFiles, ATargetThatIsNotAFileIsRefusedWithoutWaiting) {
    const fs::path source = dir / "source.txt";
    put(source, "bytes");
    const char* const notAFile = "ファイルではないものが同じ名前であります。";
    const struct {
        const char* kind;
        const char* why;
    } kinds[] = {{"FIFO", notAFile}, {"FIFO a reader holds", notAFile}, {"socket", notAFile}, {"folder", "同じ名前のフォルダがあります。"}};
    // Each writer: 0 when it refused with the reason expected.
    const struct {
        const char* name;
        std::function<int(const fs::path&, const std::string&)> attempt;
    } writers[] = {
        {"writeTextLines",
         [](const fs::path& p, const std::string& why) {
             return !writeTextLines(p, {"x"}) && writeErrorText(lastWriteFailure().error, p) == why ? 0 : 1;
         }},
        {"replaceFile",
         [](const fs::path& p, const std::string& why) {
             const ReplaceResult r = replaceFile(p, [](TextWriter& w) {
                 w.line("x");
                 return true;
             });
             return !r.ok() && writeErrorText(r.why, r.path) == why ? 0 : 1;
         }},
        {"copyFileReplacing", [&](const fs::path& p, const std::string&) { return copyFileReplacing(source, p) ? 1 : 0; }},
        {"RewrittenFile::open (in place)",
         [](const fs::path& p, const std::string& why) {
             RewrittenFile f;
             return !f.open(p) && writeErrorText(f.error(), p) == why ? 0 : 1;
         }},
        {"readFileBytes", [](const fs::path& p, const std::string&) { return readFileBytes(p) ? 1 : 0; }},
    };
    for (const auto& k : kinds) {
        for (const auto& w : writers) {
            SCOPED_TRACE(std::string(k.kind) + ", " + w.name);
            const fs::path target = folder / "00HAKOU.PDT";
            const test::NotAFile thing(k.kind, target);
            ASSERT_TRUE(thing.made());
            EXPECT_EQ(endsOnItsOwn([&] { return w.attempt(target, k.why); }), 0) << "-1: it waited";
            EXPECT_TRUE(thing.stands());
            EXPECT_EQ(names(folder), std::set<std::string>{"00HAKOU.PDT"});
        }
    }
}

// A file beside its target that another program removed while it was being written: the
// writer says so (never that the folder is missing), and the target stays as it was.
TEST_F(BesideFiles, AFileThatVanishedUnderItsWriterIsToldAsSuch) {
    const fs::path page = folder / "00HAKOU.PDT";
    put(page, "earlier");
    TextWriter w;
    ASSERT_TRUE(w.openReplacing(page));
    w.line("new");
    for (const std::string& n : names(folder))
        if (n != "00HAKOU.PDT") fs::remove(folder / n);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(writeErrorText(w.error(), w.path()), "書き込み中のファイルがなくなりました (ほかのプログラムに削除されました)。");
    EXPECT_EQ(readFileBytes(page).value(), "earlier");
    EXPECT_EQ(names(folder), std::set<std::string>{"00HAKOU.PDT"});
}

// Another user's file in a folder where each user may replace only their own (a sticky
// folder): a user who may write the file cannot give its name to a new one, alone or as part
// of a set; the reason says whose file it is, and the set's other file is as it was.
TEST_F(BesideFiles, AnotherUsersFileInAStickyFolderIsToldAsSuch) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's view needs the superuser to set up";
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
    const fs::path theirs = folder / "00HAKOU.PDT", mine = folder / "00KsZu.PZA";
    put(theirs, "root's");
    ASSERT_EQ(::chmod(theirs.c_str(), 0666), 0);
    put(mine, "nobody's");
    ASSERT_EQ(::chown(mine.c_str(), 65534, 65534), 0);
    const std::string why = "ファイルがほかのユーザーのもので、このフォルダでは置き換えられません。";
    const int code = endsOnItsOwn([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) return 3;
        const ReplaceResult alone = replaceFile(theirs, [](TextWriter& w) {
            w.line("new");
            return true;
        });
        if (alone.ok() || writeErrorText(alone.why, alone.path) != why) return 4;
        ReplacementBatch batch;
        if (!writeTextLines(mine, {"new"}) || !writeTextLines(theirs, {"new"})) return 5;
        const ReplaceResult set = batch.commit();
        if (set.ok() || set.path != theirs || writeErrorText(set.why, set.path) != why) return 6;
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readFileBytes(theirs).value(), "root's");
    EXPECT_EQ(readFileBytes(mine).value(), "nobody's");
    EXPECT_EQ(names(folder), (std::set<std::string>{"00HAKOU.PDT", "00KsZu.PZA"}));
}

// Files the user may not write although some write bit is set: another user's file that only
// its owner may write, the user's own file whose owner bits forbid writing (whatever the
// others may), and a file nobody may change (immutable). Each is refused before anything is
// made beside it, says so, and keeps its bytes; the same user's own writable file is replaced.
TEST_F(BesideFiles, AFileTheUserMayNotWriteIsRefusedAndKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's view needs the superuser to set up";
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    const std::string mayNot = "ファイルに書き込む権限がありません。";
    const struct {
        const char* name;
        uid_t owner;
        mode_t mode;
    } cases[] = {{"00HAKOU.PDT", 0, 0644}, {"壁体重量.CSV", 65534, 0066}, {"00KsZu.PZA", 65534, 0644}};
    for (const auto& c : cases) {
        put(folder / c.name, "earlier");
        ASSERT_EQ(::chown((folder / c.name).c_str(), c.owner, c.owner), 0);
        ASSERT_EQ(::chmod((folder / c.name).c_str(), c.mode), 0);
    }
    const int code = endsOnItsOwn([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) return 3;
        for (int i = 0; i < 2; ++i) {
            const ReplaceResult r = replaceFile(folder / cases[i].name, [](TextWriter& w) {
                w.line("new");
                return true;
            });
            if (r.ok() || r.why.at != WriteError::At::Target || writeErrorText(r.why, r.path) != mayNot) return 4 + i;
        }
        return writeTextLines(folder / cases[2].name, {"new"}) ? 0 : 6;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readFileBytes(folder / cases[0].name).value(), "earlier");
    EXPECT_EQ(readFileBytes(folder / cases[1].name).value(), "earlier");
    EXPECT_EQ(readFileBytes(folder / cases[2].name).value(), "new\r\n");

    // Immutable: also the superuser may not write it, its owner bits notwithstanding.
    const fs::path fixed = folder / "06HAATSU.PDT";
    put(fixed, "earlier");
    const int fd = ::open(fixed.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    int flags = 0;
    const bool settable = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                          (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    ::close(fd);
    if (!settable) {
        std::cout << "(no immutable files here: that case is passed over)\n";
    } else {
        const ReplaceResult r = replaceFile(fixed, [](TextWriter& w) {
            w.line("new");
            return true;
        });
        const int back = ::open(fixed.c_str(), O_RDONLY | O_CLOEXEC);
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(back, FS_IOC_SETFLAGS, &flags);
        ::close(back);
        EXPECT_EQ(r.why.at, WriteError::At::Target);
        EXPECT_EQ(writeErrorText(r.why, r.path), mayNot);
        EXPECT_EQ(readFileBytes(fixed).value(), "earlier");
    }
    std::set<std::string> expected{"06HAATSU.PDT"};
    for (const auto& c : cases) expected.insert(c.name);
    EXPECT_EQ(names(folder), expected) << "a file left beside";
}

// The reason told for each error the system gives.
TEST(WriteErrorText, SaysWhyInTheUsersWords) {
    using At = WriteError::At;
    const struct {
        WriteError error;
        const char* text;
    } cases[] = {
        {{At::Writing, ENOSPC}, "ディスクの空き容量が不足しています。"},
        {{At::Writing, EDQUOT}, "ディスクの使用量が上限 (クォータ) に達しています。"},
        {{At::Folder, EROFS}, "ディスクが読み取り専用です (書き込みできないドライブです)。"},
        {{At::Folder, EACCES}, "フォルダ [/no/such] に書き込めません (書き込む権限がありません)。"},
        {{At::Target, EACCES}, "ファイルに書き込む権限がありません。"},
        {{At::Folder, ENOENT}, "フォルダ [/no/such] がありません。"},
        {{At::Writing, ENOENT}, "フォルダ [/no/such] がありません。"},
        {{At::Target, EISDIR}, "同じ名前のフォルダがあります。"},
        {{At::Writing, EIO}, "ディスクの読み書きでエラーが発生しました。"},
        {{At::Writing, EXDEV}, "書き込み中にエラーが発生しました (エラー番号 18)。"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(writeErrorText(c.error, "/no/such/FILE.CSV"), c.text);
}

}  // namespace
}  // namespace platform
