// Runs that write their outputs over those of an earlier run in a folder that others share:
// a link planted beside an output is never followed, each output is a new file with its own
// mode and group, a reader of an old page keeps reading it, the files a killed run left go
// with the next run, and the boxes of files that could not be written say why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine_test_support.h"
#include "platform/not_a_file_test_support.h"
#include "platform/textfile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The program folder of the build with the example's condition file, its data path in the
// folder.
void prepareExample(const test::ScratchFolder& folder, const std::string& example) {
    for (const auto& e : fs::directory_iterator(KZ_PROGRAM_DIR))
        if (e.is_regular_file()) fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / (example + ".QJ3"), folder.path() / "VEXJKN.CAL",
                  fs::copy_options::overwrite_existing);
    folder.write("DT_PATH", {(folder.path() / example).string()});
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

std::string bytesOf(const fs::path& file) { return platform::readFileBytes(file).value_or("(none)"); }

void put(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Links at every name the writers used to make beside their outputs (".kz~<pid>~<n>"),
// pointing at a file outside the folder: the run writes every output as a run without them
// does, and the file outside keeps its bytes and its mode.
TEST(ReplacedOutputs, ALinkPlantedBesideTheOutputsIsNeverFollowed) {
    test::ScratchFolder plain;
    prepareExample(plain, "caisson_breakwater");
    const std::set<std::string> before = namesIn(plain.path());
    test::EngineRun first;
    ASSERT_EQ(first.run(plain), 0);

    test::ScratchFolder folder;
    prepareExample(folder, "caisson_breakwater");
    const fs::path victim = folder.path().parent_path() / ("kz_victim_" + std::to_string(::getpid()));
    put(victim, "not the engine's");
    ::chmod(victim.c_str(), 0600);
    std::set<std::string> planted;
    for (int n = 1; n <= 3000; ++n) {
        const std::string name = ".kz~" + std::to_string(::getpid()) + "~" + std::to_string(n);
        fs::create_symlink(victim, folder.path() / name);
        planted.insert(name);
    }
    test::EngineRun run;
    EXPECT_EQ(run.run(folder), 0);
    EXPECT_EQ(bytesOf(victim), "not the engine's");
    struct stat st {};
    ASSERT_EQ(::stat(victim.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    fs::remove(victim);
    std::set<std::string> expected = namesIn(plain.path());
    expected.insert(planted.begin(), planted.end());
    EXPECT_EQ(namesIn(folder.path()), expected);
    for (const std::string& name : namesIn(plain.path())) {
        if (before.count(name)) continue;
        EXPECT_FALSE(fs::is_symlink(folder.path() / name)) << name;
        EXPECT_EQ(fs::file_size(folder.path() / name), fs::file_size(plain.path() / name)) << name;
    }
}

// The outputs of a first run given groups and modes of their own, and a reader holding the
// old pressure page: after the next run each output has its own group and mode (and no
// other name), and the reader still reads the old page.
TEST(ReplacedOutputs, EachOutputKeepsItsOwnGroupAndModeAndAReaderItsPage) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving the outputs other groups needs the superuser";
    test::ScratchFolder folder;
    prepareExample(folder, "caisson_breakwater");
    test::EngineRun first;
    ASSERT_EQ(first.run(folder), 0);
    const struct {
        const char* name;
        gid_t group;
        mode_t mode;
    } outputs[] = {
        {"06HAATSU.PDT", 100, 0640}, {"06HAATSU.PZA", 0, 0640}, {"08JIJYU.PDT", 1, 0600},
        {"壁体重量.CSV", 2, 0664},   {"KENTOH", 0, 0604},       {"VEXRES.DAT", 100, 0644},
        {"caisson_breakwater.SIN", 3, 0660},
    };
    for (const auto& o : outputs) {
        const fs::path file = folder.path() / o.name;
        ASSERT_TRUE(fs::exists(file)) << o.name;
        ASSERT_EQ(::chown(file.c_str(), 0, o.group), 0);
        ASSERT_EQ(::chmod(file.c_str(), o.mode), 0);
    }
    const fs::path page = folder.path() / "06HAATSU.PDT";
    put(page, "the page of the first run\r\n");
    const int reader = ::open(page.c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);
    test::EngineRun next;
    EXPECT_EQ(next.run(folder), 0);
    char held[64] = {};
    const ssize_t n = ::pread(reader, held, sizeof held - 1, 0);
    ::close(reader);
    EXPECT_EQ(std::string(held, n > 0 ? static_cast<std::size_t>(n) : 0), "the page of the first run\r\n");
    EXPECT_NE(bytesOf(page), "the page of the first run\r\n");
    for (const auto& o : outputs) {
        SCOPED_TRACE(o.name);
        struct stat st {};
        ASSERT_EQ(::stat((folder.path() / o.name).c_str(), &st), 0);
        EXPECT_EQ(st.st_gid, o.group);
        EXPECT_EQ(st.st_mode & 07777, o.mode);
        EXPECT_EQ(st.st_nlink, 1u);
    }
}

// What a killed run left beside its files, in the program folder and beside the data file:
// the next run of the engine, or of the converter, removes it; a link, a folder of the same
// pattern and the engine's outputs stay. So does a file of a process that does not run here
// (another machine's, or one of another PID namespace) whose lock a live writer holds.
TEST(ReplacedOutputs, TheNextRunOfAProgramRemovesAKilledRunsLeftovers) {
    ASSERT_NE(::kill(3999999, 0), 0);
    const std::string held = ".kz~3999999~0f3a9c4d2e1b7a65";
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string dead = ".kz~" + std::to_string(gone) + "~";
    for (const char* program : {"qmscal", "drawout"}) {
        SCOPED_TRACE(program);
        test::ScratchFolder folder;
        prepareExample(folder, "caisson_breakwater");
        const fs::path data = folder.path() / "data";
        fs::create_directory(data);
        folder.write("DT_PATH", {(data / "caisson_breakwater").string()});
        const std::set<std::string> before = namesIn(folder.path());
        for (const fs::path& in : {folder.path(), data}) {
            put(in / (dead + "1"), std::string(51 << 10, 'x'));
            put(in / (dead + "9a0c3f5e7b1d2468"), "left");
            fs::create_symlink(in / "VEXJKN.CAL", in / (dead + "2"));
            fs::create_directory(in / (dead + "3"));
            put(in / held, "being written");
        }
        // The writer's lock, held through descriptions of their own (the program's are others).
        std::vector<int> locks;
        for (const fs::path& in : {folder.path(), data}) {
            locks.push_back(::open((in / held).c_str(), O_WRONLY));
            struct flock whole {};
            whole.l_type = F_WRLCK;
            whole.l_whence = SEEK_SET;
            ASSERT_EQ(::fcntl(locks.back(), F_OFD_SETLK, &whole), 0);
        }
        test::runProgramIn(folder.path(), program);
        for (int fd : locks) ::close(fd);
        for (const fs::path& in : {folder.path(), data}) {
            SCOPED_TRACE(in.string());
            const std::set<std::string> names = namesIn(in);
            EXPECT_FALSE(names.count(dead + "1"));
            EXPECT_FALSE(names.count(dead + "9a0c3f5e7b1d2468"));
            EXPECT_TRUE(names.count(dead + "2"));
            EXPECT_TRUE(names.count(dead + "3"));
            EXPECT_EQ(bytesOf(in / held), "being written");
        }
        for (const std::string& name : before) EXPECT_TRUE(fs::exists(folder.path() / name)) << name;
    }
}

// The files of the example the run cannot write anew (a read-only weight table, a
// read-only deep-mixing export; another user's force table, which the superuser may
// write): every one that keeps its earlier bytes is named with the reason, in boxes with the
// error icon, and the run ends as a failure.
TEST(ReplacedOutputs, EveryFileLeftAsItWasIsNamedWithItsReason) {
    test::ScratchFolder folder;
    prepareExample(folder, "caisson_breakwater");
    const struct {
        const char* name;
        uid_t owner;
        mode_t mode;
    } stale[] = {{"壁体重量.CSV", 0, 0444}, {"各ケースの外力.CSV", 65534, 0644}, {"caisson_breakwater.SIN", 0, 0444}};
    for (const auto& s : stale) {
        const fs::path file = folder.path() / s.name;
        put(file, "stale\r\n");
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(file.c_str(), s.owner, 0), 0);
        }
        ASSERT_EQ(::chmod(file.c_str(), s.mode), 0);
    }
    test::EngineRun run;
    EXPECT_EQ(run.run(folder), 1);
    std::string boxes;
    for (const auto& b : run.notifier.shown) {
        EXPECT_EQ(b.icon, platform::Icon::Error) << b.text;
        boxes += b.text + "\n";
    }
    for (const auto& s : stale) {
        SCOPED_TRACE(s.name);
        if (bytesOf(folder.path() / s.name) != "stale\r\n") continue;  // written anew
        EXPECT_NE(boxes.find(s.name), std::string::npos) << boxes;
    }
    EXPECT_NE(boxes.find("深層混合システム用ファイル[" + (folder.path() / "caisson_breakwater").string() +
                         ".SIN]がオープンできません。\nファイルが読み取り専用です。"),
              std::string::npos)
        << boxes;
    EXPECT_NE(boxes.find("  壁体重量.CSV (ファイルが読み取り専用です)\n"), std::string::npos) << boxes;
    EXPECT_EQ(boxes.find("正常終了"), std::string::npos) << boxes;
}

// Something that is not a file at a page's name (a FIFO, a socket, a folder): the run does
// not wait on it and leaves it as it is; it tells the page with the reason, writes the other
// pages and ends as a failure.
TEST(ReplacedOutputs, APageNameThatIsNotAFileIsToldAndLeftAlone) {
    for (const std::string kind : {"FIFO", "socket", "folder"}) {
        SCOPED_TRACE(kind);
        test::ScratchFolder folder;
        prepareExample(folder, "caisson_breakwater");
        const platform::test::NotAFile page(kind, folder.path() / "06HAATSU.PDT");
        ASSERT_TRUE(page.made());
        test::EngineRun run;
        EXPECT_EQ(run.run(folder), 1);
        std::string boxes;
        for (const auto& b : run.notifier.shown) boxes += b.text + "\n";
        const std::string why = kind == "folder" ? "同じ名前のフォルダがあります。" : "ファイルではないものが同じ名前であります。";
        EXPECT_NE(boxes.find("06HAATSU.PDT) が作成できません。\n" + why), std::string::npos) << boxes;
        EXPECT_TRUE(page.stands());
        EXPECT_TRUE(fs::is_regular_file(folder.path() / "08JIJYU.PDT"));
    }
}

// A disk that fills up midway through the run: the first file that failed is told with the
// reason, and the closing list names every later one with it, the status file too, of which
// no earlier run's stays to be taken for this one's.
TEST(ReplacedOutputs, AFullDiskIsToldAsSuchForEveryFile) {
    test::ScratchFolder folder;
    prepareExample(folder, "caisson_breakwater");
    folder.write("VEXJKN.CAL", platform::readTextLines(folder.path() / "VEXJKN.CAL").value());
    folder.write("mode.flg", {"0"});
    platform::failWritesAfter(60000);
    test::EngineRun run;
    const int code = run.run(folder);
    platform::failWritesAfter(std::nullopt);
    EXPECT_EQ(code, 1);
    ASSERT_GE(run.notifier.shown.size(), 2u);
    const auto& first = run.notifier.shown.front();
    EXPECT_EQ(first.icon, platform::Icon::Error);
    EXPECT_NE(first.text.find("が作成できません。\nディスクの空き容量が不足しています。"), std::string::npos) << first.text;
    const auto& last = run.notifier.shown.back();
    EXPECT_EQ(last.icon, platform::Icon::Error);
    int full = 0;
    for (std::size_t at = last.text.find(" (ディスクの空き容量が不足しています)\n"); at != std::string::npos;
         at = last.text.find(" (ディスクの空き容量が不足しています)\n", at + 1))
        ++full;
    EXPECT_GE(full, 2) << last.text;
    EXPECT_NE(last.text.find("作成できませんでした。"), std::string::npos) << last.text;
    EXPECT_NE(last.text.find("\n  mode.flg (ディスクの空き容量が不足しています)\n"), std::string::npos) << last.text;
    EXPECT_FALSE(folder.exists("mode.flg"));
}

}  // namespace
}  // namespace engine
